/*
 * Keeps a position, a raw position and a calibration record per fader, and marks in bit sets which
 * faders wait to be moved. A network value enters through NewValue, which stores it in the USB
 * driver and sets the fader's pending bit; HasWork later copies the pending set into the send set.
 * Calibration runs in order: begin, capture points 0 to 4, restore the old records if wanted, end.
 * The position setters and getters take the mutex themselves and it is not recursive, so they must
 * not be called with it held.
 */
#include "model/surface/motorfaderusbdriver.h"

#include "model/surface/surfacecontrolnames.h"
#include "net/core/registryrouter.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

cMotorFaderDriver::cMotorFaderDriver(const char* name, cMotorFaderUSBDriver* usbDriver, UBYTE fader)
    : cContinuousControllerDriver(name, 0, 255, true)
    , mUSBDriver(usbDriver)
    , mFader(fader)
{
}

cMotorFaderDriver::~cMotorFaderDriver()
{
    DestroyAudioObject();
}

UWORD cMotorFaderDriver::GetValue()
{
    return mUSBDriver->GetFaderPosition(mFader);
}

void cMotorFaderDriver::NewValue(UWORD value)
{
    // Only the low byte is kept, so a value above the controller's range wraps: 256 would become
    // 0.
    mUSBDriver->SetFaderPosition(mFader, UBYTE(value & 0xFF));
}

// The strip count is capped at kMaxFaders because the arrays have that size and each fader needs
// its own bit in a ULONG set. Without a discovery there are no faders, and every index is then out
// of range.
cMotorFaderUSBDriver::cMotorFaderUSBDriver(const cKivSurfaceHardwareDiscoveryBase* discovery, cUSBManager* manager,
                                           cBatteryBackedSRAMManager* sram)
    : cUSBDriverBase(manager)
    , mNumberOfFaders(discovery ? UBYTE(std::min<int>(discovery->GetTotalNumberOfStrips(), kMaxFaders)) : 0)
    , mRegion(sram, kMaxFaders * kRecordSize, kStartMarker, kEndMarker)
{
    // Only a fresh region gets the default records; otherwise the stored calibration stays as it
    // is.
    if (mRegion.IsFresh())
        for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
            WriteRecord(fader, kDefaultRecord);
    mKeptRecords.fill(kDefaultRecord);
    {
        cRegistryLocker locker;
        char name[64];
        for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader) {
            std::snprintf(name, sizeof name, sSurfaceControlNames::kMotorFaderFormat, fader + 1);
            mFaders.push_back(std::make_unique<cMotorFaderDriver>(name, this, fader));
        }
    }
    // Joins the manager last: its thread may call HasWork from then on, so the members and fader
    // controllers must already exist.
    AddToManager(kDriverPriority, 1);
}

cMotorFaderUSBDriver::~cMotorFaderUSBDriver()
{
    // Leaves the manager before anything is torn down, then drops the controllers under the
    // registry lock, as they were created.
    RemoveFromManager();
    cRegistryLocker locker;
    mFaders.clear();
}

// The caller holds mPositionLock and has checked the index. Fader 3 maps to mask 8.
void cMotorFaderUSBDriver::SetBit(ULONG& set, UBYTE fader, bool on)
{
    if (on)
        set |= ULONG(1) << fader;
    else
        set &= ~(ULONG(1) << fader);
}

bool cMotorFaderUSBDriver::HasWork()
{
    std::lock_guard<std::mutex> locker(mPositionLock);
    // The lock flag is tested first, so TakePollDue is not called while the surface is locked.
    if (mSurfaceLocked || !TakePollDue())
        return false;
    // This is a snapshot: the pending bits stay set until SetPositionPending or
    // SetRawPositionPending clears them. The result is true even when the set is empty.
    mSendSet = mCalibrating ? mPendingRawPositions : mPendingPositions;
    return true;
}

UBYTE cMotorFaderUSBDriver::GetFaderPosition(UBYTE fader) const
{
    std::lock_guard<std::mutex> locker(mPositionLock);
    return IsValid(fader) ? mPositions[fader] : 0;
}

void cMotorFaderUSBDriver::SetFaderPosition(UBYTE fader, UBYTE position)
{
    if (!IsValid(fader))
        return;
    std::lock_guard<std::mutex> locker(mPositionLock);
    // Value and bit change under one lock, so a service pass cannot latch the bit before the new
    // value is stored. An unchanged position is marked too, which EndCalibration relies on.
    mPositions[fader] = position;
    SetBit(mPendingPositions, fader, true);
}

UBYTE cMotorFaderUSBDriver::GetRawFaderPosition(UBYTE fader) const
{
    std::lock_guard<std::mutex> locker(mPositionLock);
    return IsValid(fader) ? mRawPositions[fader] : 0;
}

void cMotorFaderUSBDriver::SetRawFaderPosition(UBYTE fader, UBYTE position)
{
    if (!IsValid(fader))
        return;
    std::lock_guard<std::mutex> locker(mPositionLock);
    mRawPositions[fader] = position;
    SetBit(mPendingRawPositions, fader, true);
}

bool cMotorFaderUSBDriver::IsFaderInSet(UBYTE fader, ULONG set) const
{
    // The range check comes first and keeps the shift below the width of the set. For fader 2, a
    // set of 4 shifts down to 1, so it is a member.
    return IsValid(fader) && (set >> fader & 1) != 0;
}

bool cMotorFaderUSBDriver::IsSendPending(UBYTE fader) const
{
    return IsFaderInSet(fader, GetSendSet());
}

bool cMotorFaderUSBDriver::IsPositionPending(UBYTE fader) const
{
    return IsFaderInSet(fader, GetPendingPositions());
}

bool cMotorFaderUSBDriver::IsRawPositionPending(UBYTE fader) const
{
    return IsFaderInSet(fader, GetPendingRawPositions());
}

void cMotorFaderUSBDriver::SetPositionPending(UBYTE fader, bool pending)
{
    if (!IsValid(fader))
        return;
    std::lock_guard<std::mutex> locker(mPositionLock);
    SetBit(mPendingPositions, fader, pending);
}

void cMotorFaderUSBDriver::SetRawPositionPending(UBYTE fader, bool pending)
{
    if (!IsValid(fader))
        return;
    std::lock_guard<std::mutex> locker(mPositionLock);
    SetBit(mPendingRawPositions, fader, pending);
}

ULONG cMotorFaderUSBDriver::GetPendingPositions() const
{
    std::lock_guard<std::mutex> locker(mPositionLock);
    return mPendingPositions;
}

ULONG cMotorFaderUSBDriver::GetPendingRawPositions() const
{
    std::lock_guard<std::mutex> locker(mPositionLock);
    return mPendingRawPositions;
}

ULONG cMotorFaderUSBDriver::GetSendSet() const
{
    std::lock_guard<std::mutex> locker(mPositionLock);
    return mSendSet;
}

void cMotorFaderUSBDriver::SetSurfaceLocked(bool locked)
{
    std::lock_guard<std::mutex> locker(mPositionLock);
    mSurfaceLocked = locked;
    // Sets all 32 bits, including those of faders that do not exist; IsFaderInSet filters these
    // out. Locking leaves the pending set alone, so moves requested meanwhile are kept.
    if (!locked)
        mPendingPositions = 0xFFFFFFFFu;
}

bool cMotorFaderUSBDriver::IsCalibrating() const
{
    std::lock_guard<std::mutex> locker(mPositionLock);
    return mCalibrating;
}

cMotorFaderUSBDriver::tRecord cMotorFaderUSBDriver::GetCalibrationRecord(UBYTE fader) const
{
    tRecord record {};
    if (IsValid(fader))
        std::memcpy(record.data(), mRegion.Bytes() + fader * kRecordSize, kRecordSize);
    return record;
}

void cMotorFaderUSBDriver::WriteRecord(UBYTE fader, const tRecord& record)
{
    // The index is not checked here, so callers must pass an existing fader. Fader 2's record
    // starts at byte 16.
    std::memcpy(mRegion.Bytes() + fader * kRecordSize, record.data(), kRecordSize);
}

cMotorFaderDriver* cMotorFaderUSBDriver::GetFaderDriver(UBYTE fader) const
{
    return IsValid(fader) ? mFaders[fader].get() : nullptr;
}

void cMotorFaderUSBDriver::SetTuning(int index, ULONG value)
{
    if (index >= 0 && index < int(mTuning.size()))
        mTuning[index] = value;
}

ULONG cMotorFaderUSBDriver::GetTuning(int index) const
{
    return index >= 0 && index < int(mTuning.size()) ? mTuning[index] : 0;
}

void cMotorFaderUSBDriver::BeginCalibration()
{
    {
        // The block releases the mutex before the loop, because SetRawFaderPosition locks it again
        // and would deadlock.
        std::lock_guard<std::mutex> locker(mPositionLock);
        mCalibrating = true;
    }
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader) {
        // The old record must be saved before the default overwrites it: it supplies the drive
        // targets for the later points and the data for RestoreCalibration.
        mKeptRecords[fader] = GetCalibrationRecord(fader);
        WriteRecord(fader, kDefaultRecord);
        SetRawFaderPosition(fader, mKeptRecords[fader][0]);
    }
}

void cMotorFaderUSBDriver::CaptureCalibrationPoint(int point)
{
    // Per point: the record byte of the raw reading, the scale byte and its value (none for the
    // ends), and the kept reading of the next point the fader is driven to.
    struct sPoint
    {
        int mRawByte;
        int mScaleByte;
        UBYTE mScale;
        int mNextRawByte;
    };
    // Point 1, for example, stores the raw reading in byte 1 and 0xC4 in byte 2, then drives the
    // fader to its kept byte 3. An index of -1 skips that step.
    static constexpr sPoint kPoints[5] = {
        { 0, -1, 0, 1 }, { 1, 2, 0xC4, 3 }, { 3, 4, 0x7C, 5 }, { 5, 6, 0x3E, 7 }, { 7, -1, 0, -1 },
    };
    if (point < 0 || point > 4)
        return;
    const sPoint& p = kPoints[point];
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader) {
        UBYTE* record = mRegion.Bytes() + fader * kRecordSize;
        record[p.mRawByte] = GetRawFaderPosition(fader);
        if (p.mScaleByte >= 0)
            record[p.mScaleByte] = p.mScale;
    }
    if (p.mNextRawByte < 0)
        return;
    // Targets come from the kept records, since the region now holds defaults and fresh readings.
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        SetRawFaderPosition(fader, mKeptRecords[fader][p.mNextRawByte]);
}

// Only the records are put back; calibration mode stays on until EndCalibration.
void cMotorFaderUSBDriver::RestoreCalibration()
{
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        WriteRecord(fader, mKeptRecords[fader]);
}

void cMotorFaderUSBDriver::EndCalibration()
{
    {
        std::lock_guard<std::mutex> locker(mPositionLock);
        mCalibrating = false;
    }
    // Storing each position again marks it pending, so the faders return from their raw positions
    // to the ones last set.
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        SetFaderPosition(fader, GetFaderPosition(fader));
}
