// The driver of an input channel's gate: creates and owns the cGate and writes the gate block and
// its pair of path gains in DSP Y memory. For input slot s the channel holder gives the
// coefficient base 0x1100 + 10 s and the gain base 0x420 + 2 s.
#pragma once

#include "model/processing/processingdriver.h"

class cBatteryBackedSRAMManager;
class cGate;

class cGateDriver : public cProcessingDriver
{
public:
    cGateDriver(const char* name, cDSPM5637x* dsp, ULONG coefficientBase, ULONG gainBase,
                cBatteryBackedSRAMManager* sramManager);

    cGate* GetGate() const;
    void WriteWord(UBYTE offset, SLONG word);
    // In: (0, full scale); out: (full scale, 0), raw words.
    void WritePathGains(bool in);

private:
    ULONG mCoefficientBase;
    ULONG mGainBase;
};
