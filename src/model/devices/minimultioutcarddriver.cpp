/*
 * Keeps the card configured and its two links polled through a pair of calls that share state
 * under mStateLock: USBSetup picks and writes the next frame, Service reads the answer that
 * belongs to it. SetAviomMask only marks work, and the next USBSetup sends it. Link frames wait
 * until a configuration has been followed by a status read.
 */
#include "model/devices/minimultioutcarddriver.h"

#include "model/devices/fpgaimages.h"
#include "model/devices/minimultioutput.h"

#include <QMutexLocker>

namespace {

constexpr char kShortWriteError[] = "Error Tx File";

} // namespace

cMiniMultiOutCardDriver::cMiniMultiOutCardDriver(cUSBManager* manager)
    : cOptionCardDriverWithSetup(manager, 1)
    , mLinks { cTorvLink(0, 3), cTorvLink(1, 4) }
{
    // The FPGA is programmed before the driver joins the manager. In the pass below nothing is
    // pending and no status is valid, so USBSetup would return false.
    ProgramFPGA(gMiniMultiOutCardFPGAImage, kLargeFPGAImageSize, 3);
    AddToManager(kPriority, kPollPeriod);
    ServiceUSBManager();
}

cMiniMultiOutCardDriver::~cMiniMultiOutCardDriver()
{
    // The set-up object holds a plain pointer to this driver and calls SetAviomMask through it, so
    // it must go first, while the mutex and state still exist.
    DestroySetupObject();
    RemoveFromManager();
}

void cMiniMultiOutCardDriver::SetAviomMask(UBYTE mask)
{
    QMutexLocker locker(&mStateLock);
    // For example, mask 0x2C is stored as 0xC2; the cast drops the bits shifted above the byte.
    mAviomByte = static_cast<UBYTE>((mask << 4) | (mask >> 4));
    mConfigurationPending = true;
}

UBYTE cMiniMultiOutCardDriver::GetAviomByte() const
{
    QMutexLocker locker(&mStateLock);
    return mAviomByte;
}

bool cMiniMultiOutCardDriver::IsStatusValid() const
{
    QMutexLocker locker(&mStateLock);
    return mStatusValid;
}

int cMiniMultiOutCardDriver::GetCurrentLink() const
{
    QMutexLocker locker(&mStateLock);
    return mCurrentLink;
}

bool cMiniMultiOutCardDriver::USBSetup()
{
    QMutexLocker locker(&mStateLock);
    mAwaitingStatus = false;
    // Configuration goes ahead of link traffic. mAwaitingStatus records the choice, so that
    // Service does not hand a status reply to a link.
    if (mConfigurationPending) {
        mConfigurationPending = false;
        mAwaitingStatus = true;
        // Settings travel two to a byte, the last pair with the lower index in the high nibble:
        // the defaults give 0x00, 0xF0 and 0xFD.
        WriteFrame(ComposeFrame(kCardAddress, 0x10, 0x01,
                                { mAviomByte, static_cast<UBYTE>((mSettings[1] << 4) | mSettings[0]),
                                  static_cast<UBYTE>((mSettings[3] << 4) | mSettings[2]),
                                  static_cast<UBYTE>((mSettings[4] << 4) | mSettings[5]), 0x00, mSpare }),
                   kShortWriteError);
        return true;
    }
    // The order of the test matters: TakePollDue is not called before the status is valid.
    if (mStatusValid && TakePollDue()) {
        UBYTE message[kMaxLinkMessage] = {};
        const UBYTE length = mLinks[mCurrentLink].BuildFrame(message);
        // The reply is read as one byte longer than the link message, so 20 bytes sent means 21
        // read.
        mExpectedReplyLength = ULONG(length) + 1;
        WriteFrame(ComposeFrame(kCardAddress, 0x10, static_cast<UBYTE>(mCurrentLink == 0 ? 2 : 3),
                                std::vector<UBYTE>(message, message + length)),
                   kShortWriteError);
        return true;
    }
    return false;
}

void cMiniMultiOutCardDriver::Service()
{
    QMutexLocker locker(&mStateLock);
    if (mAwaitingStatus) {
        // ReadReply returns the full seven bytes even after a short answer, which keeps indexes 2
        // and 3 in range.
        const std::vector<UBYTE> reply = ReadReply(kStatusReplyLength);
        mStatusValid = true;
        mCardStatus[0] = reply[2];
        mCardStatus[1] = reply[3];
        return;
    }
    if (!mStatusValid)
        return;
    const std::vector<UBYTE> reply = ReadReply(mExpectedReplyLength);
    mLinks[mCurrentLink].ParseReply(reply.data(), static_cast<int>(reply.size()));
    // The switch comes after parsing, because mCurrentLink must still name the link whose frame
    // was sent.
    mCurrentLink = 1 - mCurrentLink;
}
