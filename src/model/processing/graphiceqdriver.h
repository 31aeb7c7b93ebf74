// The driver of a mix channel's 28-band graphic equaliser: creates and owns the cGraphicEq,
// loads band coefficients through the DSP's coefficient mailbox (X memory) and writes the in and
// bypass path gains (Y memory). The mix channel holder gives, for the mix's index s within its
// DSP, the mailbox 0xB00, the band base 0x8A0 + 140 s and the in gain address 0x420 + 2 s (the
// bypass gain follows it).
#pragma once

#include "model/processing/processingdriver.h"

class cBatteryBackedSRAMManager;
class cGraphicEq;

class cGraphicEqDriver : public cProcessingDriver
{
public:
    cGraphicEqDriver(const char* name, UBYTE bands, cDSPM5637x* dsp, ULONG mailbox, ULONG bandBase,
                     ULONG inGainAddress, cBatteryBackedSRAMManager* sramManager);

    // Clears both flags and loads the block's defaults, the type included.
    void LoadDefaults() override;

    cGraphicEq* GetGraphicEq() const;
    // In: in gain full scale, then bypass gain 0; out: in gain 0, then bypass gain full scale.
    void SetIn(bool in);
    // Words 4, 3, 2, 1, 0 to X mailbox + 1 to + 5, then the band's address to the mailbox.
    void SetBandCoefficients(UBYTE band, const SLONG words[5]);

private:
    UBYTE mBands;
    ULONG mMailbox;
    ULONG mBandBase;
    ULONG mInGainAddress;
};
