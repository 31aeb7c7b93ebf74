/*
 * Turns one switch bit into a key state and shows that state on an LED bit. Poll reads the key,
 * and its calls also clock the hold time; SetState and SetEnabled act on the same state between
 * polls. The stand-alone LED keeps its requested state apart from its enable value.
 */
#include "model/surface/switchdriver.h"

#include "model/surface/switchledusbdriver.h"
#include "net/core/convert.h"

cSwitchDriver::cSwitchDriver(const char* name, cSwitchLEDUSBDriver* device, UBYTE switchByte, UBYTE switchMask,
                             UBYTE ledByte, UBYTE ledMask, bool latching, bool setOnly, bool ledInverted,
                             UBYTE holdTicks)
    : cSwitchBaseDriver(name)
    , mDevice(device)
    , mSwitchByte(switchByte)
    , mSwitchMask(switchMask)
    , mLEDByte(ledByte)
    , mLEDMask(ledMask)
    , mLatching(latching)
    , mLEDInverted(ledInverted)
    , mSetOnly(setOnly)
    , mHoldTicks(holdTicks)
{
}

cSwitchDriver::~cSwitchDriver()
{
    DestroyAudioObject();
}

void cSwitchDriver::WriteLED(bool lit)
{
    if (mDevice)
        mDevice->SetLEDState(mLEDByte, mLEDMask, lit);
}

void cSwitchDriver::UpdateLED()
{
    if (mEnabled)
        WriteLED(mLEDInverted ? !mState : mState);
}

UBYTE cSwitchDriver::Poll()
{
    // A disabled key keeps reporting its last state, and its contact isn't read.
    if (!mEnabled)
        return BoolToUBYTE(mState);
    const bool pressed = mDevice && mDevice->IsSwitchPressed(mSwitchByte, mSwitchMask);
    if (!mLatching) {
        mState = pressed;
        if (mLEDByte != kNoLED)
            UpdateLED();
        return BoolToUBYTE(mState);
    }
    if (!pressed) {
        mPreviousPressed = false;
        return BoolToUBYTE(mState);
    }
    if (!mPreviousPressed) {
        // Covers the first poll of a press only, so a held key doesn't toggle again on each tick.
        if (mState && mSetOnly) {
            // a radio key that is on stays on
        } else if (mHoldTicks == 0) {
            mState = !mState;
            UpdateLED();
        } else {
            // With 3 hold ticks, this poll loads 3 and the third further pressed poll toggles the
            // key.
            mHoldCounter = mHoldTicks;
        }
        mPreviousPressed = true;
        return BoolToUBYTE(mState);
    }
    // Once at 0 the counter stays there, so one long hold toggles once.
    if (mHoldCounter != 0 && --mHoldCounter == 0) {
        mState = !mState;
        UpdateLED();
    }
    return BoolToUBYTE(mState);
}

void cSwitchDriver::SetState(UBYTE value)
{
    if (!mLatching)
        return;
    mState = UBYTEToBool(value);
    // While disabled this writes nothing; the new state shows when SetEnabled turns the key on.
    UpdateLED();
}

void cSwitchDriver::SetEnabled(bool enabled)
{
    // Set first, because UpdateLED tests it.
    mEnabled = enabled;
    if (enabled)
        UpdateLED();
    else
        WriteLED(false);
}

cSurfaceLEDDriver::cSurfaceLEDDriver(const char* name, cSwitchLEDUSBDriver* device, UBYTE ledByte, UBYTE ledMask)
    : cLEDBaseDriver(name)
    , mDevice(device)
    , mLEDByte(ledByte)
    , mLEDMask(ledMask)
{
    if (mDevice)
        mDevice->SetLEDState(mLEDByte, mLEDMask, false);
}

cSurfaceLEDDriver::~cSurfaceLEDDriver()
{
    DestroyAudioObject();
}

void cSurfaceLEDDriver::SetState(bool on)
{
    // Kept even while disabled, so that SetEnabled can bring it back.
    mOn = on;
    if (mEnableValue != 0 && mDevice)
        mDevice->SetLEDState(mLEDByte, mLEDMask, on);
}

void cSurfaceLEDDriver::SetEnabled(UBYTE value)
{
    mEnableValue = value;
    if (mDevice)
        mDevice->SetLEDState(mLEDByte, mLEDMask, mOn && value != 0);
}
