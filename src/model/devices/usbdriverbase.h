// Base of every driver of a console USB device. A driver registers with its device's manager in
// its constructor (AddToManager) and leaves it in its destructor (RemoveFromManager); a derived
// destructor removes the driver first, so that no service pass reaches a half-destroyed object.
//
// The manager asks USBSetup (prepare the next transfer; true when there is one) and, only after
// a true answer, Service (complete it). Both run under the manager's mutex and must never take
// the registry lock.
#pragma once

#include "net/core/vxtypes.h"

#include <atomic>

class QRecursiveMutex;
class cUSBManager;

class cUSBDriverBase
{
public:
    // The manager may be null: every manager call is then skipped.
    explicit cUSBDriverBase(cUSBManager* manager);
    virtual ~cUSBDriverBase();
    cUSBDriverBase(const cUSBDriverBase&) = delete;
    cUSBDriverBase& operator=(const cUSBDriverBase&) = delete;

    virtual bool USBSetup() = 0;
    virtual void Service();

    void AddToManager(UBYTE priority, UBYTE pollPeriod);
    void RemoveFromManager();
    void ServiceUSBManager();

    cUSBManager* GetUSBManager() const { return mUSBManager; }
    ULONG GetDeviceHandle() const { return mDeviceHandle; }

    // Set by the manager when the poll period has run out.
    void SetPollDue() { mPollDue.store(1); }
    bool IsPollDue() const { return mPollDue.load() != 0; }
    // Clears the flag and answers whether it was set (a polled driver's USBSetup).
    bool TakePollDue() { return mPollDue.exchange(0) != 0; }

protected:
    ULONG mDeviceHandle = 0;
    cUSBManager* mUSBManager = nullptr;
    std::atomic<UBYTE> mPollDue { 0 };
};

// Held by the message pump around writes of driver state that a service pass reads (patch-bay
// entries, control words): it takes the driver's manager's service mutex, so a pass on the
// action-tick thread never sees half of a change. Nothing is locked for a driver without a manager.
// Lock order: registry lock -> this -> DSP driver.
class cUSBDriverStateGuard
{
public:
    explicit cUSBDriverStateGuard(const cUSBDriverBase& driver);
    ~cUSBDriverStateGuard();
    cUSBDriverStateGuard(const cUSBDriverStateGuard&) = delete;
    cUSBDriverStateGuard& operator=(const cUSBDriverStateGuard&) = delete;

private:
    QRecursiveMutex* mLock = nullptr;
};
