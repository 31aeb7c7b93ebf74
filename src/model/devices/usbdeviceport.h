// The way a USB manager reaches its device: byte registers, a byte stream for request frames and
// answers, and the text of the last system error. Every device access of the device layer goes
// through one port, so the product runs on the null port (no device on a desktop machine) and the
// tests on a scripted one.
//
// A port is called under its manager's mutex (cUSBManager), except Pause, which must not hold up
// the other threads' service passes.
#pragma once

#include "net/core/vxtypes.h"

class cUSBDevicePort
{
public:
    cUSBDevicePort() = default;
    virtual ~cUSBDevicePort();
    cUSBDevicePort(const cUSBDevicePort&) = delete;
    cUSBDevicePort& operator=(const cUSBDevicePort&) = delete;

    // True while a device is open behind the port.
    virtual bool IsOpen() const = 0;
    // True when the device node exists but could not be opened.
    virtual bool HasOpenFailed() const { return false; }

    virtual UBYTE ReadRegister(UBYTE reg) = 0;
    virtual void WriteRegister(UBYTE reg, UBYTE value) = 0;
    // Writes a request frame; returns the number of bytes the device took.
    virtual ULONG Write(const UBYTE* bytes, ULONG count) = 0;
    // Reads up to `count` bytes of the device's answer into `buffer`; returns the number read.
    virtual ULONG Read(UBYTE* buffer, ULONG count) = 0;
    // The text of the last failed transfer.
    virtual const char* ErrorText() const = 0;
    // The device's version text (shown as the firmware version of the USB device).
    virtual const char* VersionText() const { return "Unknown"; }

    // Gives the hardware time between two steps of a device sequence. Called only while the port
    // is open; the default really sleeps.
    virtual void Pause(ULONG milliseconds);
};
