/*
 * Places equaliser band words and the in and bypass gains at their DSP addresses for the
 * cGraphicEq it creates.
 */
#include "model/processing/graphiceqdriver.h"

#include "model/processing/graphiceq.h"
#include "model/processing/ramps.h"
#include "net/core/errorreport.h"

cGraphicEqDriver::cGraphicEqDriver(const char* name, UBYTE bands, cDSPM5637x* dsp, ULONG mailbox, ULONG bandBase,
                                   ULONG inGainAddress, cBatteryBackedSRAMManager* sramManager)
    : cProcessingDriver(dsp)
    , mBands(bands)
    , mMailbox(mailbox)
    , mBandBase(bandBase)
    , mInGainAddress(inGainAddress)
{
    // The block's constructor already writes its bands and in state through this driver, so the
    // addresses and band count must be set before this.
    mAudioObject = new cGraphicEq(name, this, bands, sramManager);
}

void cGraphicEqDriver::LoadDefaults()
{
    if (cGraphicEq* eq = GetGraphicEq()) {
        eq->ClearFlags();
        eq->LoadDefaults(true);
    }
}

cGraphicEq* cGraphicEqDriver::GetGraphicEq() const
{
    return static_cast<cGraphicEq*>(mAudioObject);
}

void cGraphicEqDriver::SetIn(bool in)
{
    WriteY(mInGainAddress, in ? vxramp::kImmediate : 0);
    WriteY(mInGainAddress + 1, in ? 0 : vxramp::kImmediate);
}

void cGraphicEqDriver::SetBandCoefficients(UBYTE band, const SLONG words[5])
{
    // With 28 bands, band 28 would land at base + 140, which is band 0 of the next mix.
    if (band >= mBands) {
        VX_REPORT_ERROR("Graphic EQ band %d out of range", band);
        return;
    }
    // Reversed for the mailbox; band 3 then goes to base + 15.
    const SLONG ordered[5] = { words[4], words[3], words[2], words[1], words[0] };
    LoadSection(mMailbox, mBandBase + 5u * band, ordered);
}
