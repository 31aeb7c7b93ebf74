#include "model/devices/usbdeviceport.h"

#include "net/core/sleep.h"

cUSBDevicePort::~cUSBDevicePort() = default;

void cUSBDevicePort::Pause(ULONG milliseconds)
{
    SleepMilliseconds(milliseconds);
}
