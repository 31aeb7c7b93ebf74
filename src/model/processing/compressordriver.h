// The driver of a compressor: creates and owns the cCompressor and writes its words into DSP Y
// memory: the compressor block of 25 words at the coefficient base and the pair of path gains
// (uncompressed, compressed) at the gain base. For DSP slot s of an input or mix channel the
// channel holder gives the coefficient base 0x1200 + 25 s and the gain base 0x400 + 2 s.
#pragma once

#include "model/processing/processingdriver.h"

class cBatteryBackedSRAMManager;
class cCompressor;

class cCompressorDriver : public cProcessingDriver
{
public:
    cCompressorDriver(const char* name, cDSPM5637x* dsp, ULONG coefficientBase, ULONG gainBase,
                      cBatteryBackedSRAMManager* sramManager);

    // Loads the block's defaults; the flags stay as they are.
    void LoadDefaults() override;

    cCompressor* GetCompressor() const;

    // Word `offset` of the compressor block.
    void WriteWord(UBYTE offset, SLONG word);
    // Path gains as levels in 1/256 dB (0x8001 off, 0 dB and above full scale).
    void WritePathGains(SWORD uncompressed, SWORD compressed);

private:
    ULONG mCoefficientBase;
    ULONG mGainBase;
};
