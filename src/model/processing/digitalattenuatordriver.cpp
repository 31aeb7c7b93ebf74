/*
 * Turns a gain in 1/256 dB into a coefficient and writes it to one Y memory address. The three
 * setters differ only in the level they hand to Word and in whether floor and polarity apply.
 */
#include "model/processing/digitalattenuatordriver.h"

#include "model/processing/digitalattenuator.h"
#include "net/core/coefflookup.h"

#include <algorithm>

namespace {

// The word is the coefficient of gain - offset - 3082; below offset - 29685 it is 0.
constexpr int kAttenuatorHeadroom = 3082;
constexpr int kAttenuatorFloor = 29685;

} // namespace

cDigitalAttenuatorDriver::cDigitalAttenuatorDriver(const char* name, cDSPM5637x* dsp, ULONG address,
                                                   cBatteryBackedSRAMManager* sramManager, SWORD gainOffset)
    : cProcessingDriver(dsp)
    , mAddress(address)
    , mGainOffset(gainOffset)
{
    // Created in the body, after the address and offset are set, because the attenuator's
    // constructor already calls back into SetGain.
    mAudioObject = new cDigitalAttenuator(name, this, sramManager);
}

cDigitalAttenuator* cDigitalAttenuatorDriver::GetAttenuator() const
{
    return static_cast<cDigitalAttenuator*>(mAudioObject);
}

SLONG cDigitalAttenuatorDriver::Word(int level, UBYTE polarity) const
{
    // The int level can leave the SWORD range: a temporary gain of -32767 with offset 3082 gives
    // -38931, which would wrap in the cast if it were not clamped.
    const int clamped = std::clamp(level, -32767, 32767);
    return cCoeffLookup::Shared().GetCoefficient(static_cast<SWORD>(clamped), polarity, 0);
}

void cDigitalAttenuatorDriver::SetGain(SWORD gain, UBYTE polarity)
{
    // The floor is where the level reaches -32767. With offset 3082, a gain of -26603 still goes
    // through the lookup as -32767, while -26604 writes 0.
    if (gain < mGainOffset - kAttenuatorFloor) {
        WriteY(mAddress, 0);
        return;
    }
    WriteY(mAddress, Word(gain - mGainOffset - kAttenuatorHeadroom, polarity));
}

void cDigitalAttenuatorDriver::SetTemporaryGain(SWORD gain)
{
    WriteY(mAddress, Word(gain - mGainOffset - kAttenuatorHeadroom, 0));
}

void cDigitalAttenuatorDriver::SetUnityGain()
{
    WriteY(mAddress, Word(-mGainOffset - kAttenuatorHeadroom, 0));
}
