/*
 * Keeps a packed, priority-sorted array of drivers and passes register and byte traffic on to the
 * port, with one recursive mutex around both. TimerTick turns expired countdowns into poll-due
 * marks and then runs ServiceDrivers, which walks the array from the front and goes back to slot 0
 * after a step, so an earlier driver that wants service again gets ahead of later ones. Insertion
 * and removal shift entries and leave no gaps, because the scans stop at mDriverCount.
 */
#include "model/devices/usbmanager.h"

#include "model/devices/nullusbport.h"
#include "model/devices/usbdriverbase.h"
#include "net/core/errorreport.h"
#include "net/core/stringutil.h"

#include <QMutexLocker>

namespace {

// A driver that keeps answering USBSetup with work would hold the manager for ever; a pass is cut
// off (and reported) after this many service steps.
constexpr ULONG kUSBManagerMaxStepsPerPass = 4000000;

} // namespace

cUSBManager::cUSBManager(const char* name)
    : cUSBManager(name, std::make_unique<cNullUSBPort>())
{
}

// A null port is replaced by the null port object, so mPort is never null and the forwarding
// methods need no check.
cUSBManager::cUSBManager(const char* name, std::unique_ptr<cUSBDevicePort> port)
    : mPort(port ? std::move(port) : std::make_unique<cNullUSBPort>())
{
    vx::strlcpy(mName, name, kNameSize);
    for (sUSBDriverSlot& slot : mSlots)
        slot = sUSBDriverSlot {};
    // The failure flag is sampled once, here; IsDeviceOpen asks the port again on each call.
    mDeviceFailed = mPort->HasOpenFailed() ? 1 : 0;
    if (mPort->IsOpen()) {
        mDeviceHandle = 1;
        vx::strlcpy(mVersion, mPort->VersionText(), kVersionSize);
    } else {
        vx::strlcpy(mVersion, "No Device", kVersionSize);
    }
}

cUSBManager::~cUSBManager() = default;

void cUSBManager::AddDriver(cUSBDriverBase* driver, UBYTE priority, UBYTE pollPeriod)
{
    if (!driver)
        return;
    QMutexLocker locker(&mDeviceLock);
    if (mDriverCount >= kMaxDrivers) {
        VX_REPORT_ERROR("%s - No room for USB Driver!", mName);
        return;
    }
    // Behind every driver of the same or a lower number: equal priorities keep their
    // registration order.
    int position = mDriverCount;
    // With priorities 1, 3, 3, 5 and a new driver of priority 3, the first larger number is the 5
    // at index 3: the new driver goes to index 3 and the 5 moves to index 4.
    for (int i = 0; i < mDriverCount; ++i) {
        if (mSlots[i].mPriority > priority) {
            position = i;
            break;
        }
    }
    // Runs from the back so that an entry is copied before it is overwritten. Index mDriverCount
    // is valid because a full table was turned away above.
    for (int i = mDriverCount; i > position; --i)
        mSlots[i] = mSlots[i - 1];
    mSlots[position].mDriver = driver;
    mSlots[position].mPriority = priority;
    mSlots[position].mPollPeriod = pollPeriod;
    // A full period passes before the first poll: with a period of 5 the driver is first due on
    // the fifth tick.
    mSlots[position].mCountdown = pollPeriod;
    ++mDriverCount;
}

void cUSBManager::RemoveDriver(cUSBDriverBase* driver)
{
    QMutexLocker locker(&mDeviceLock);
    // Both calls take the mutex again. Holding it here as well keeps the answer true until the
    // removal is done.
    if (!HoldsDriver(driver)) {
        VX_REPORT_ERROR("%s - USB Driver not in list!", mName);
        return;
    }
    RemoveDriverIfPresent(driver);
}

void cUSBManager::RemoveDriverIfPresent(cUSBDriverBase* driver)
{
    QMutexLocker locker(&mDeviceLock);
    for (int i = 0; i < mDriverCount; ++i) {
        if (mSlots[i].mDriver != driver)
            continue;
        for (int j = i; j + 1 < mDriverCount; ++j)
            mSlots[j] = mSlots[j + 1];
        --mDriverCount;
        // The vacated last slot is cleared because GetSlot also reads beyond mDriverCount and
        // would hand out the removed driver's pointer.
        mSlots[mDriverCount] = sUSBDriverSlot {};
        return;
    }
}

bool cUSBManager::HoldsDriver(const cUSBDriverBase* driver) const
{
    QMutexLocker locker(&mDeviceLock);
    if (!driver)
        return false;
    for (int i = 0; i < mDriverCount; ++i) {
        if (mSlots[i].mDriver == driver)
            return true;
    }
    return false;
}

void cUSBManager::TimerTick()
{
    QMutexLocker locker(&mDeviceLock);
    bool anyDue = false;
    for (int i = 0; i < mDriverCount; ++i) {
        sUSBDriverSlot& slot = mSlots[i];
        // Without the test for period 0, a countdown that rests at 0 would count as due on every
        // tick.
        if (!slot.mDriver || slot.mPollPeriod == 0)
            continue;
        if (slot.mCountdown > 0)
            --slot.mCountdown;
        if (slot.mCountdown == 0) {
            slot.mDriver->SetPollDue();
            slot.mCountdown = slot.mPollPeriod;
            anyDue = true;
        }
    }
    // One pass after the loop, so drivers due on the same tick are all marked before the first of
    // them is serviced.
    if (anyDue)
        ServiceDrivers();
}

void cUSBManager::ServiceDrivers()
{
    QMutexLocker locker(&mDeviceLock);
    ULONG steps = 0;
    int i = 0;
    // The table may change inside a step (a driver removing itself on this thread): the count is
    // read again on every round, and every step starts the scan again at slot 0.
    while (i < mDriverCount) {
        cUSBDriverBase* driver = mSlots[i].mDriver;
        if (driver && driver->USBSetup()) {
            driver->Service();
            if (++steps >= kUSBManagerMaxStepsPerPass) {
                VX_REPORT_ERROR("%s - USB service pass did not finish after %u steps", mName,
                                static_cast<unsigned>(steps));
                return;
            }
            i = 0;
            continue;
        }
        // Reached only for a slot without work, so a pass ends normally only after one whole scan
        // in which no driver wanted service.
        ++i;
    }
}

void cUSBManager::SetActive(bool active)
{
    QMutexLocker locker(&mDeviceLock);
    mActive = active;
}

bool cUSBManager::IsActive() const
{
    QMutexLocker locker(&mDeviceLock);
    return mActive;
}

UBYTE cUSBManager::ReadRegister(UBYTE reg)
{
    QMutexLocker locker(&mDeviceLock);
    return mPort->ReadRegister(reg);
}

void cUSBManager::WriteRegister(UBYTE reg, UBYTE value)
{
    QMutexLocker locker(&mDeviceLock);
    mPort->WriteRegister(reg, value);
}

ULONG cUSBManager::WriteBytes(const UBYTE* bytes, ULONG count)
{
    QMutexLocker locker(&mDeviceLock);
    return mPort->Write(bytes, count);
}

ULONG cUSBManager::ReadBytes(UBYTE* buffer, ULONG count)
{
    QMutexLocker locker(&mDeviceLock);
    return mPort->Read(buffer, count);
}

void cUSBManager::GetErrorText(char* buffer, int size) const
{
    // A negative size must be stopped here: the cast below would turn it into a huge unsigned one.
    if (!buffer || size <= 0)
        return;
    QMutexLocker locker(&mDeviceLock);
    vx::strlcpy(buffer, mPort->ErrorText(), static_cast<std::size_t>(size));
}

void cUSBManager::Pause(ULONG milliseconds)
{
    // Not under the mutex: a pause must not hold up the tick thread's service passes.
    if (!IsDeviceOpen())
        return;
    // IsDeviceOpen has given the mutex back by now, so other threads can use the port during the
    // pause.
    mPort->Pause(milliseconds);
}

bool cUSBManager::IsDeviceOpen() const
{
    QMutexLocker locker(&mDeviceLock);
    return mPort->IsOpen();
}

UBYTE cUSBManager::GetDriverCount() const
{
    QMutexLocker locker(&mDeviceLock);
    return mDriverCount;
}

sUSBDriverSlot cUSBManager::GetSlot(int index) const
{
    QMutexLocker locker(&mDeviceLock);
    // The limit is the table size, not the driver count: an unused slot gives its defaults, a null
    // driver and priority 0xFF.
    if (index < 0 || index >= kMaxDrivers)
        return sUSBDriverSlot {};
    return mSlots[index];
}
