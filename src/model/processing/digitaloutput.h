// The driver of the digital output port: a USB driver that registers with its manager (priority
// 21, never polled), asks the manager to service its drivers, and takes exactly one service
// turn. The register byte is kept; what the port's register means lies in the hardware.
#pragma once

#include "model/devices/usbdriverbase.h"

class cDigitalOutput : public cUSBDriverBase
{
public:
    static constexpr UBYTE kPriority = 21;

    cDigitalOutput(cUSBManager* manager, UBYTE registerNumber);
    ~cDigitalOutput() override;

    // True the first time it is asked, then false.
    bool USBSetup() override;

    UBYTE GetRegister() const { return mRegister; }
    bool IsServed() const { return mServed; }

private:
    UBYTE mRegister;
    bool mServed = false;
};
