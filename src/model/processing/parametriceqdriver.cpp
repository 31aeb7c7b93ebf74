/*
 * Creates the equaliser block and turns each of its band loads into one section load for the DSP.
 */
#include "model/processing/parametriceqdriver.h"

#include "model/processing/parametriceq.h"

cParametricEQDriver::cParametricEQDriver(const char* name, UBYTE bands, cDSPM5637x* dsp, ULONG mailbox,
                                         ULONG destination, cBatteryBackedSRAMManager* sramManager)
    : cProcessingDriver(dsp)
    , mMailbox(mailbox)
    , mDestination(destination)
{
    // The block's constructor already calls LoadBand on this driver, so the mailbox and
    // destination must be set before it is created.
    mAudioObject = new cParametricEQ(name, bands, this, sramManager);
}

cParametricEQ* cParametricEQDriver::GetEQ() const
{
    return static_cast<cParametricEQ*>(mAudioObject);
}

void cParametricEQDriver::LoadBand(UBYTE band, const SLONG words[5])
{
    const SLONG ordered[5] = { words[4], words[3], words[2], words[1], words[0] };
    LoadSection(mMailbox, mDestination + 5u * band, ordered);
}
