// One USB device node of the console and the drivers that talk to it. Drivers register under a
// priority (lower numbers are serviced first; equal priorities in registration order) and a poll
// period in 40 ms timer ticks (0: serviced only on demand). The manager counts the poll periods
// down on each TimerTick and services the drivers that want it, one step at a time.
//
// The device itself is reached only through the manager's port (cUSBDevicePort); the product
// uses the null port, as no console device exists on a desktop machine.
//
// Threads: TimerTick runs on the action-tick thread; drivers are added and removed on the GUI
// thread; service requests, register accesses and DSP reads come from the message pump. Every
// one of these takes the manager's recursive mutex, so the table, the countdowns, the port and a
// driver's USBSetup/Service never run on two threads at once. Lock order: registry lock -> USB
// manager -> DSP driver. A service step never takes the registry lock.
//
// Drivers leave the table in their destructors, so every driver is destroyed before its manager.
#pragma once

#include "net/core/vxtypes.h"

#include <QRecursiveMutex>
#include <memory>

class cUSBDevicePort;
class cUSBDriverBase;

struct sUSBDriverSlot
{
    cUSBDriverBase* mDriver = nullptr;
    UBYTE mPriority = 0xFF;
    UBYTE mPollPeriod = 0;
    UBYTE mCountdown = 0;
};

class cUSBManager
{
public:
    static constexpr int kMaxDrivers = 64;
    static constexpr int kNameSize = 256;
    static constexpr int kVersionSize = 12;

    // A manager of the named device node on the null port.
    explicit cUSBManager(const char* name);
    // A manager on the given port (tests hand in a scripted port).
    cUSBManager(const char* name, std::unique_ptr<cUSBDevicePort> port);
    virtual ~cUSBManager();
    cUSBManager(const cUSBManager&) = delete;
    cUSBManager& operator=(const cUSBManager&) = delete;

    void AddDriver(cUSBDriverBase* driver, UBYTE priority, UBYTE pollPeriod);
    void RemoveDriver(cUSBDriverBase* driver);
    // Removes the driver when it is still registered; nothing is reported otherwise.
    void RemoveDriverIfPresent(cUSBDriverBase* driver);
    bool HoldsDriver(const cUSBDriverBase* driver) const;

    void TimerTick();
    void ServiceDrivers();

    void SetActive(bool active);
    bool IsActive() const;

    UBYTE ReadRegister(UBYTE reg);
    void WriteRegister(UBYTE reg, UBYTE value);
    // Frames and answers of the drivers.
    ULONG WriteBytes(const UBYTE* bytes, ULONG count);
    ULONG ReadBytes(UBYTE* buffer, ULONG count);
    // The text of the last failed transfer (copied into the caller's buffer of `size` bytes).
    void GetErrorText(char* buffer, int size) const;

    // Gives the hardware time between the steps of a device sequence. With no device open there
    // is no hardware to wait for and the pause is skipped.
    void Pause(ULONG milliseconds);

    bool IsDeviceOpen() const;
    bool HasDeviceFailed() const { return mDeviceFailed != 0; }
    ULONG GetDeviceHandle() const { return mDeviceHandle; }
    const char* GetName() const { return mName; }
    const char* GetVersionString() const { return mVersion; }

    // The mutex of the service passes. A driver whose state the pump writes and a service pass
    // reads holds it around those writes (cUSBDriverStateGuard).
    QRecursiveMutex& GetServiceLock() const { return mDeviceLock; }

    // Views of the table for the container and for tests.
    UBYTE GetDriverCount() const;
    sUSBDriverSlot GetSlot(int index) const;

private:
    char mName[kNameSize] {};
    ULONG mDeviceHandle = 0;
    UBYTE mDeviceFailed = 0;
    sUSBDriverSlot mSlots[kMaxDrivers];
    UBYTE mDriverCount = 0;
    bool mActive = false;
    // guards the driver table, the port and the device state (service passes and the pump)
    mutable QRecursiveMutex mDeviceLock;
    char mVersion[kVersionSize] {};
    std::unique_ptr<cUSBDevicePort> mPort;
};
