#include "usbdeviceport.h"

#include "sleep.h"

cUSBDevicePort::~cUSBDevicePort() = default;

void cUSBDevicePort::Pause(ULONG milliseconds)
{
    SleepMilliseconds(milliseconds);
}
