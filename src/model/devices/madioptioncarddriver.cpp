/*
 * Packs four settings into a configuration byte, keeps the routing byte beside it and runs a
 * two-state exchange. Setters and GetStatus raise mPending, USBSetup turns it into mAwaitingReply,
 * and Service consumes that and moves the exchange on. After construction mStateLock guards these
 * members, since setters, getters and service passes share them.
 */
#include "model/devices/madioptioncarddriver.h"

#include "model/devices/fpgaimages.h"
#include "model/devices/madioptioncardstatus.h"

#include <QMutexLocker>

cMADIOptionCardDriver::cMADIOptionCardDriver(cUSBManager* manager)
    : cOptionCardDriverWithSetup(manager, 1)
{
    // With the field defaults (A 0, B 1, C 3, D 0) this gives 0x04 | 0x18 = 0x1C.
    Repack();
    // Repack has just raised the flag; it is dropped so that the defaults alone start no exchange.
    mPending = false;
    ProgramFPGA(gMADICardFPGAImage, kLargeFPGAImageSize, 3);
    AddToManager(kPriority, kPollPeriod);
}

cMADIOptionCardDriver::~cMADIOptionCardDriver()
{
    // The set-up object keeps a pointer to this driver and calls it from its action tick, so it
    // must go first.
    DestroySetupObject();
    RemoveFromManager();
}

void cMADIOptionCardDriver::InitialiseDriver()
{
    ServiceUSBManager();
}

UBYTE cMADIOptionCardDriver::Pack(ULONG a, UBYTE b, ULONG c, ULONG d)
{
    // The masks drop excess bits: an A of 5 packs as 1 and cannot spill into B's bit.
    return static_cast<UBYTE>((a & 3) | ((ULONG(b) << 2) & 0x04) | ((c << 3) & 0x18) | ((d << 5) & 0x20));
}

// Setters call this with mStateLock held; it takes no lock itself.
void cMADIOptionCardDriver::Repack()
{
    mPacked = Pack(mFieldA, mFieldB, mFieldC, mFieldD);
    mPending = true;
}

void cMADIOptionCardDriver::SetConfigBits0To1(ULONG value)
{
    QMutexLocker locker(&mStateLock);
    mFieldA = value;
    Repack();
}

void cMADIOptionCardDriver::SetRedundantLink(UBYTE value)
{
    QMutexLocker locker(&mStateLock);
    mFieldB = value;
    Repack();
}

void cMADIOptionCardDriver::SetAuxBNCMode(ULONG value)
{
    QMutexLocker locker(&mStateLock);
    mFieldC = value;
    Repack();
}

void cMADIOptionCardDriver::SetConfigBit5(ULONG value)
{
    QMutexLocker locker(&mStateLock);
    mFieldD = value;
    Repack();
}

void cMADIOptionCardDriver::SetInputRouting(UBYTE value)
{
    QMutexLocker locker(&mStateLock);
    mFieldE = value;
    // The routing is a separate byte in the frames and has no bits in mPacked, so no repacking is
    // needed.
    mPending = true;
}

std::array<UBYTE, 3> cMADIOptionCardDriver::GetStatus()
{
    QMutexLocker locker(&mStateLock);
    // Forces the status state even if set-up has not been answered. The bytes returned are those
    // already held; the request raised here is served by a later pass.
    mState = 1;
    mPending = true;
    return mStatus;
}

UBYTE cMADIOptionCardDriver::GetPackedConfiguration() const
{
    QMutexLocker locker(&mStateLock);
    return mPacked;
}

UBYTE cMADIOptionCardDriver::GetInputRouting() const
{
    QMutexLocker locker(&mStateLock);
    return mFieldE;
}

UBYTE cMADIOptionCardDriver::GetState() const
{
    QMutexLocker locker(&mStateLock);
    return mState;
}

bool cMADIOptionCardDriver::IsStatusValid() const
{
    QMutexLocker locker(&mStateLock);
    return mStatusValid;
}

std::vector<UBYTE> cMADIOptionCardDriver::ComposeSetupFrame() const
{
    QMutexLocker locker(&mStateLock);
    return ComposeFrame(kCardAddress, 0x11, 0x01, { mPacked, mFieldE });
}

std::vector<UBYTE> cMADIOptionCardDriver::ComposeStatusFrame() const
{
    QMutexLocker locker(&mStateLock);
    return ComposeFrame(kCardAddress, 0x10, 0x01, { 0x00, 0x00, 0x00, 0x00, mPacked, mFieldE });
}

bool cMADIOptionCardDriver::USBSetup()
{
    QMutexLocker locker(&mStateLock);
    // Cleared first, so that each early return below leaves Service with nothing to do.
    mAwaitingReply = false;
    if (!mPending)
        return false;
    mPending = false;
    if (mState > 1)
        return false;
    mAwaitingReply = true;
    return true;
}

void cMADIOptionCardDriver::Service()
{
    QMutexLocker locker(&mStateLock);
    if (!mAwaitingReply)
        return;
    // The first set-up pass moves to state 1 and raises mPending itself, so the next pass does a
    // status exchange without a setter call. That one marks the status valid and leaves mPending
    // down until a setter or GetStatus raises it.
    if (mState == 0) {
        if (!mStatusValid) {
            mState = 1;
            mPending = true;
        }
    } else {
        mStatus.fill(0);
        mCardStatus[0] = 0;
        mCardStatus[1] = 0;
        mStatusValid = true;
    }
    mAwaitingReply = false;
}
