// The port of a desktop machine: no console device is present. Nothing opens, register reads
// give 1, register writes and frames are dropped, reads deliver zeros, and pauses never happen
// (the manager skips them while no device is open).
#pragma once

#include "model/devices/usbdeviceport.h"

class cNullUSBPort : public cUSBDevicePort
{
public:
    bool IsOpen() const override { return false; }
    UBYTE ReadRegister(UBYTE reg) override;
    void WriteRegister(UBYTE reg, UBYTE value) override;
    ULONG Write(const UBYTE* bytes, ULONG count) override;
    ULONG Read(UBYTE* buffer, ULONG count) override;
    const char* ErrorText() const override { return "No Device"; }
    const char* VersionText() const override { return "No Device"; }
};
