#include "model/devices/usbdriverdsp.h"

#include "model/devices/usbmanager.h"
#include "net/core/errorreport.h"

#include <QMutexLocker>
#include <cstring>

namespace {

constexpr UBYTE kUsbDriverDspControlRegister = 15;

void UsbDriverDspPutWord(UBYTE* where, ULONG word)
{
    where[0] = static_cast<UBYTE>((word >> 16) & 0xFF);
    where[1] = static_cast<UBYTE>((word >> 8) & 0xFF);
    where[2] = static_cast<UBYTE>(word & 0xFF);
}

ULONG UsbDriverDspGetWord(const UBYTE* where)
{
    return (static_cast<ULONG>(where[0]) << 16) | (static_cast<ULONG>(where[1]) << 8) | where[2];
}

UWORD UsbDriverDspNext(UWORD index)
{
    return static_cast<UWORD>((index + 1) % cUSBDriverDSP::kRingSize);
}

} // namespace

cUSBDriverDSP::cUSBDriverDSP(cUSBManager* manager)
    : cUSBDriverBase(manager)
    , mRings(new ULONG[static_cast<std::size_t>(kNumberOfDSPs) * kRingSize * 2]())
{
    AddToManager(kPriority, 0);
}

cUSBDriverDSP::~cUSBDriverDSP()
{
    RemoveFromManager();
}

bool cUSBDriverDSP::USBSetup()
{
    return false;
}

void cUSBDriverDSP::Service()
{
    QMutexLocker locker(&mRingLock);
    if (!mWaiting)
        return;
    if (!mFirstLatch) {
        mFirstLatch = 1;
        return;
    }
    if (!mSecondLatch) {
        mSecondLatch = 1;
        return;
    }
    ++mWaitCount;
    if (mWaitCount > (mLongWait ? kLongWaitSteps : kShortWaitSteps))
        mWaiting = 0;
}

bool cUSBDriverDSP::CheckDSPNumber(UBYTE dspNumber)
{
    if (dspNumber < kNumberOfDSPs)
        return true;
    VX_REPORT_ERROR("DSP number out-of-range, DSP Number = %d", dspNumber);
    return false;
}

int cUSBDriverDSP::Count(const sRingState& ring) const
{
    return (ring.mWriteIndex - ring.mReadIndex + kRingSize) % kRingSize;
}

void cUSBDriverDSP::QueueCommand(ULONG commandWord, ULONG dataWord, UBYTE dspNumber)
{
    if (!CheckDSPNumber(dspNumber))
        return;
    bool firstOverflow = false;
    {
        QMutexLocker locker(&mRingLock);
        sRingState& ring = mState[dspNumber];
        // A ring is empty when its indexes are equal: the write index must never catch the read
        // index, so a full ring makes room first.
        if (UsbDriverDspNext(ring.mWriteIndex) == ring.mReadIndex) {
            firstOverflow = !mOverflowReported;
            mOverflowReported = true;
            DropOldest(dspNumber, ring);
        }
        ULONG* command = Command(dspNumber, ring.mWriteIndex);
        command[0] = commandWord;
        command[1] = dataWord;
        ring.mWriteIndex = UsbDriverDspNext(ring.mWriteIndex);
        if (mObserver)
            mObserver(dspNumber, commandWord, dataWord);
    }
    // (Outside the ring lock: the device lock is never taken inside it.) Without a device nothing
    // drains the rings, so a full one is what a box without DSPs expects (the editor at every
    // start), not a fault: nothing to report. With a device open it is reported once until the
    // rings have emptied.
    if (firstOverflow) {
        if (mUSBManager && mUSBManager->IsDeviceOpen())
            VX_REPORT_ERROR("DSP %d command ring full - the oldest commands are dropped", dspNumber);
    }
}

void cUSBDriverDSP::DropOldest(UBYTE dsp, sRingState& ring)
{
    // Commands already on their way (the head's command word sent, or a read whose answer is due
    // with the next command's word sent behind it) stay at the head; the oldest command behind
    // them goes.
    const int inFlight = (ring.mAddressSent ? 1 : 0) + (ring.mReadPending ? 1 : 0);
    for (int k = inFlight; k > 0; --k) {
        const int from = (ring.mReadIndex + k - 1) % kRingSize;
        const int to = (ring.mReadIndex + k) % kRingSize;
        std::memcpy(Command(dsp, to), Command(dsp, from), 2 * sizeof(ULONG));
    }
    ring.mReadIndex = UsbDriverDspNext(ring.mReadIndex);
    ++ring.mDropped;
}

ULONG cUSBDriverDSP::GetLastReadValue(UBYTE dspNumber) const
{
    if (dspNumber >= kNumberOfDSPs)
        return 0;
    QMutexLocker locker(&mRingLock);
    return mState[dspNumber].mLastReadValue;
}

bool cUSBDriverDSP::BuildTransferFrame(UBYTE* frame)
{
    if (!frame)
        return false;
    QMutexLocker locker(&mRingLock);
    mAnyReadPending = 0;
    bool anyCommand = false;
    for (UBYTE dsp = 0; dsp < kNumberOfDSPs; ++dsp) {
        sRingState& ring = mState[dsp];
        UBYTE* slot = frame + kSlotAreaOffset + SlotOffset(dsp);
        if (ring.mReadIndex == ring.mWriteIndex) {
            ring.mInFrame = 0;
            UsbDriverDspPutWord(slot, 0);
            continue;
        }
        ring.mInFrame = 1;
        anyCommand = true;
        FillSlot(dsp, ring, slot);
        if (ring.mReadPending)
            mAnyReadPending = 1;
    }
    if (!anyCommand)
        return false;
    frame[0] = 0x00;
    frame[1] = kFrameLength;
    frame[2] = 0x02;
    frame[3] = 0x00;
    frame[4] = 0x00;
    frame[5] = 0x00;
    frame[6] = kSlotAreaLength;
    frame[7] = 0x02;
    frame[8] = mAnyReadPending ? 0x40 : 0x41;
    frame[9] = 0x00;
    return true;
}

void cUSBDriverDSP::FillSlot(UBYTE dsp, sRingState& ring, UBYTE* slot)
{
    const ULONG* command = Command(dsp, ring.mReadIndex);
    if (!ring.mAddressSent) {
        UsbDriverDspPutWord(slot, command[0]);
        ring.mAddressSent = 1;
        return;
    }
    if (command[0] & kDSPCommandRead) {
        // The read's answer comes with the reply to this frame; the next command's word can go
        // out meanwhile.
        ring.mReadPending = 1;
        if (Count(ring) >= 2) {
            UsbDriverDspPutWord(slot, Command(dsp, UsbDriverDspNext(ring.mReadIndex))[0]);
        } else {
            UsbDriverDspPutWord(slot, 0);
            ring.mAddressSent = 0;
        }
        return;
    }
    UsbDriverDspPutWord(slot, command[1]);
    ring.mAddressSent = 0;
}

void cUSBDriverDSP::ParseTransferReply(UBYTE dspNumber, const UBYTE* replySlotArea)
{
    if (!CheckDSPNumber(dspNumber) || !replySlotArea)
        return;
    QMutexLocker locker(&mRingLock);
    sRingState& ring = mState[dspNumber];
    if (!ring.mInFrame || ring.mReadIndex == ring.mWriteIndex)
        return;
    if (ring.mReadPending) {
        ring.mLastReadValue = UsbDriverDspGetWord(replySlotArea + SlotOffset(dspNumber));
        ring.mReadPending = 0;
        ring.mReadIndex = UsbDriverDspNext(ring.mReadIndex);
    } else if (!ring.mAddressSent) {
        ring.mReadIndex = UsbDriverDspNext(ring.mReadIndex);
    }
    if (ring.mReadIndex == ring.mWriteIndex) {
        bool allEmpty = true;
        for (const sRingState& other : mState)
            allEmpty = allEmpty && other.mReadIndex == other.mWriteIndex;
        if (allEmpty)
            mOverflowReported = false;
    }
}

void cUSBDriverDSP::SetDSPControlLine()
{
    if (mUSBManager)
        mUSBManager->WriteRegister(kUsbDriverDspControlRegister, 1);
}

void cUSBDriverDSP::ClearDSPControlLine()
{
    if (mUSBManager)
        mUSBManager->WriteRegister(kUsbDriverDspControlRegister, 0);
}

void cUSBDriverDSP::SetWaitMode(bool longWait)
{
    {
        QMutexLocker locker(&mRingLock);
        mLongWait = longWait ? 1 : 0;
        mWaiting = 1;
        if (!longWait) {
            mFirstLatch = 0;
            mSecondLatch = 0;
            mWaitCount = 0;
        }
    }
    ServiceUSBManager();
}

bool cUSBDriverDSP::IsWaiting() const
{
    QMutexLocker locker(&mRingLock);
    return mWaiting != 0;
}

void cUSBDriverDSP::RequestService()
{
    ServiceUSBManager();
}

void cUSBDriverDSP::SetCommandObserver(tCommandObserver observer)
{
    QMutexLocker locker(&mRingLock);
    mObserver = std::move(observer);
}

int cUSBDriverDSP::GetQueuedCommandCount(UBYTE dspNumber) const
{
    if (dspNumber >= kNumberOfDSPs)
        return 0;
    QMutexLocker locker(&mRingLock);
    return Count(mState[dspNumber]);
}

ULONG cUSBDriverDSP::GetDroppedCommandCount(UBYTE dspNumber) const
{
    if (dspNumber >= kNumberOfDSPs)
        return 0;
    QMutexLocker locker(&mRingLock);
    return mState[dspNumber].mDropped;
}
