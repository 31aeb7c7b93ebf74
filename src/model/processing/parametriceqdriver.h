// The driver of a parametric equaliser: creates and owns the cParametricEQ and loads its bands
// through the DSP's coefficient mailbox (X 0xB00): band b goes to destination + 5 b. The creators
// give the destinations (an input channel's EQ at X 0x8F0 + 20 slot, its side-chain filters at
// X 0x8A0 + 10 slot and X 0x850 + 10 slot, the talkback high-pass filter at X 0x94D).
#pragma once

#include "model/processing/processingdriver.h"

class cBatteryBackedSRAMManager;
class cParametricEQ;

class cParametricEQDriver : public cProcessingDriver
{
public:
    cParametricEQDriver(const char* name, UBYTE bands, cDSPM5637x* dsp, ULONG mailbox, ULONG destination,
                        cBatteryBackedSRAMManager* sramManager);

    cParametricEQ* GetEQ() const;
    // The five words of band `band` in the block's order b0, b1, b2, a1, a2; the DSP takes them
    // as a2, a1, b2, b1, b0.
    void LoadBand(UBYTE band, const SLONG words[5]);

private:
    ULONG mMailbox;
    ULONG mDestination;
};
