// One key of the surface board (cSwitchDriver, with an optional LED of its own) and one stand-alone
// LED (cSurfaceLEDDriver), each bound to a bit of the switch/LED driver's images and published as
// a named switch or LED object. Keys are active low in the input image; an LED is lit when its
// bit in the output image is 0. An LED byte of 0xFF means the key has no LED.
#pragma once

#include "net/core/ledbasedriver.h"
#include "net/core/switchbasedriver.h"
#include "net/core/vxtypes.h"

class cSwitchLEDUSBDriver;

class cSwitchDriver : public cSwitchBaseDriver
{
public:
    static constexpr UBYTE kNoLED = 0xFF;

    cSwitchDriver(const char* name, cSwitchLEDUSBDriver* device, UBYTE switchByte, UBYTE switchMask, UBYTE ledByte,
                  UBYTE ledMask, bool latching, bool setOnly, bool ledInverted, UBYTE holdTicks);
    ~cSwitchDriver() override;

    // Called on every tick by the switch object; the state it returns is published when it changed.
    UBYTE Poll();
    // Parameter 0 written from the network: only a latching key takes it.
    void SetState(UBYTE value);
    void SetEnabled(bool enabled);
    void SetLatching(bool latching) { mLatching = latching; }

    bool IsLatching() const { return mLatching; }
    bool IsEnabled() const { return mEnabled; }
    bool GetState() const { return mState; }

    UBYTE GetSwitchState() override { return Poll(); }
    void SetSwitchState(UBYTE state) override { SetState(state); }

private:
    void UpdateLED();
    void WriteLED(bool lit);

    cSwitchLEDUSBDriver* mDevice;
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UBYTE mLEDByte;
    UBYTE mLEDMask;
    bool mLatching;
    bool mLEDInverted;
    bool mSetOnly;
    bool mState = false;
    bool mPreviousPressed = false;
    bool mEnabled = true;
    UBYTE mHoldTicks;
    UBYTE mHoldCounter = 0;
};

class cSurfaceLEDDriver : public cLEDBaseDriver
{
public:
    cSurfaceLEDDriver(const char* name, cSwitchLEDUSBDriver* device, UBYTE ledByte, UBYTE ledMask);
    ~cSurfaceLEDDriver() override;

    void SetState(bool on);
    // 0 darkens the LED; another value lets the requested state show.
    void SetEnabled(UBYTE value);

    void NewLEDState(UBYTE state) override { SetState(state != 0); }

private:
    cSwitchLEDUSBDriver* mDevice;
    UBYTE mLEDByte;
    UBYTE mLEDMask;
    UBYTE mEnableValue = 1;
    bool mOn = true;
};
