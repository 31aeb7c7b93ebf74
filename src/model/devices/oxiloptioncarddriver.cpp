#include "model/devices/oxiloptioncarddriver.h"

#include "model/devices/fpgaimages.h"
#include "model/devices/oxiloptioncardstatus.h"
#include "model/devices/usbmanager.h"
#include "net/core/errorreport.h"

#include <QMutexLocker>
#include <cstring>

namespace {

constexpr UBYTE kRead = 0x10;
constexpr UBYTE kWrite = 0x11;
constexpr UBYTE kConfigure = 0x15;
constexpr ULONG kSettleMilliseconds = 10;

ULONG BigEndian24(const std::vector<UBYTE>& bytes, int at)
{
    return (ULONG(bytes[at]) << 16) | (ULONG(bytes[at + 1]) << 8) | ULONG(bytes[at + 2]);
}

} // namespace

cOXILOptionCardDriver::cOXILOptionCardDriver(cUSBManager* manager)
    : cOptionCardDriverWithSetup(manager, 1)
{
    mMACAddress.fill(0xFF);
    mConfiguration = 0xC0;
    if (ProgramFPGA(gOXILCardFPGAImage, kLargeFPGAImageSize, 2)) {
        mState = STATE_READ_MAC;
        mPending = true;
    }
    mConfiguration = static_cast<UBYTE>((mConfiguration | 0x01) & ~0x22);
    mInputRouting = 0;
    AddToManager(kPriority, kPollPeriod);
    ServiceUSBManager();
}

cOXILOptionCardDriver::~cOXILOptionCardDriver()
{
    DestroySetupObject();
    RemoveFromManager();
}

// --- Setters (message pump) -------------------------------------------------------------------

void cOXILOptionCardDriver::StoreConfigBits(UBYTE mask, UBYTE bits)
{
    QMutexLocker locker(&mStateLock);
    mConfiguration = static_cast<UBYTE>((mConfiguration & ~mask) | (bits & mask));
    mState = STATE_WRITE_CONFIGURATION;
    mPending = true;
}

void cOXILOptionCardDriver::SetConfigBits0To1(UBYTE value)
{
    StoreConfigBits(0x03, value & 3);
}

void cOXILOptionCardDriver::SetConfigBits2To3(UBYTE value)
{
    StoreConfigBits(0x0C, static_cast<UBYTE>((value & 3) << 2));
}

void cOXILOptionCardDriver::SetConfigBit4(bool on)
{
    StoreConfigBits(0x10, on ? 0x10 : 0);
}

void cOXILOptionCardDriver::SetConfigBit5(UBYTE value)
{
    StoreConfigBits(0x20, static_cast<UBYTE>((value & 1) << 5));
}

void cOXILOptionCardDriver::SetConfigBit6(UBYTE value)
{
    StoreConfigBits(0x40, static_cast<UBYTE>((value & 1) << 6));
}

void cOXILOptionCardDriver::SetRedundancyEnable(bool on)
{
    StoreConfigBits(0x80, on ? 0x80 : 0);
}

void cOXILOptionCardDriver::SetInputRouting(UBYTE routing)
{
    QMutexLocker locker(&mStateLock);
    mInputRouting = routing;
    mState = STATE_WRITE_CONFIGURATION;
    mPending = true;
}

void cOXILOptionCardDriver::SetMACAddress(ULONG first, UWORD last)
{
    std::array<UBYTE, 6> address {};
    std::memcpy(address.data(), &first, 4);
    std::memcpy(address.data() + 4, &last, 2);
    {
        QMutexLocker locker(&mStateLock);
        mMACAddress = address;
        mState = STATE_MAC_PREPARE;
        mPending = true;
    }
    if (mSetupObject)
        mSetupObject->PublishMACAddress(address);
}

sOXILCardStatus cOXILOptionCardDriver::GetStatus()
{
    QMutexLocker locker(&mStateLock);
    const sOXILCardStatus status = mStatus;
    mState = STATE_READ_STATUS;
    mPending = true;
    return status;
}

UBYTE cOXILOptionCardDriver::GetConfiguration() const
{
    QMutexLocker locker(&mStateLock);
    return mConfiguration;
}

UBYTE cOXILOptionCardDriver::GetInputRouting() const
{
    QMutexLocker locker(&mStateLock);
    return mInputRouting;
}

std::array<UBYTE, 6> cOXILOptionCardDriver::GetMACAddress() const
{
    QMutexLocker locker(&mStateLock);
    return mMACAddress;
}

UBYTE cOXILOptionCardDriver::GetState() const
{
    QMutexLocker locker(&mStateLock);
    return mState;
}

bool cOXILOptionCardDriver::IsStatusValid() const
{
    QMutexLocker locker(&mStateLock);
    return mStatusValid;
}

// --- Service passes (USB manager's mutex held) -----------------------------------------------

bool cOXILOptionCardDriver::USBSetup()
{
    QMutexLocker locker(&mStateLock);
    mAwaitingReply = false;
    return mPending ? UpdateHardwareSetup() : false;
}

void cOXILOptionCardDriver::Service()
{
    QMutexLocker locker(&mStateLock);
    if (!mAwaitingReply)
        return;
    UpdateHardwareReturn();
    mAwaitingReply = false;
}

std::vector<UBYTE> cOXILOptionCardDriver::FrameOfState(UBYTE state) const
{
    switch (state) {
    case STATE_READ_MAC:
        return ComposeFrame(kCardAddress, kRead, 0x04, { 0x00, 0x03, 0, 0, 0, 0, 0, 0, 0, 0 });
    case STATE_MAC_PREPARE:
    case STATE_MAC_ERASE_DONE:
        return ComposeFrame(kCardAddress, kWrite, 0x04, { 0x00, 0x06 });
    case STATE_MAC_ERASE:
        return ComposeFrame(kCardAddress, kWrite, 0x04, { 0x00, 0x01, 0x00 });
    case STATE_WRITE_MAC:
        return ComposeFrame(kCardAddress, kWrite, 0x04,
                            { 0x00, 0x02, 0x00, 0x00, mMACAddress[0], mMACAddress[1], mMACAddress[2], mMACAddress[3],
                              mMACAddress[4], mMACAddress[5] });
    case STATE_MAC_COMMIT:
        return ComposeFrame(kCardAddress, kWrite, 0x04, { 0x00, 0x04 });
    case STATE_WRITE_CONFIGURATION:
        return ComposeFrame(kCardAddress, kConfigure, 0x01,
                            { 0x00, mConfiguration, mInputRouting, mMACAddress[3], mMACAddress[4], mMACAddress[5] });
    case STATE_READ_STATUS:
        return ComposeFrame(kCardAddress, kRead, 0x00, std::vector<UBYTE>(16, 0));
    default:
        return {};
    }
}

bool cOXILOptionCardDriver::UpdateHardwareSetup()
{
    mPending = false;
    const std::vector<UBYTE> frame = FrameOfState(mState);
    if (frame.empty())
        return false;
    WriteFrame(frame, "Error Tx File ");
    mAwaitingReply = true;
    return true;
}

void cOXILOptionCardDriver::UpdateHardwareReturn()
{
    switch (mState) {
    case STATE_READ_MAC: {
        const std::vector<UBYTE> reply = ReadReply(kMACReplyLength);
        std::memcpy(mMACAddress.data(), reply.data() + 5, 6);
        if (mMACAddress[3] == 0xFF && mMACAddress[4] == 0xFF && mMACAddress[5] == 0xFF)
            VX_REPORT_ERROR("OXIL MAC address not set");
        mState = STATE_WRITE_CONFIGURATION;
        mPending = true;
        break;
    }
    case STATE_MAC_PREPARE:
        mState = STATE_MAC_ERASE;
        mPending = true;
        break;
    case STATE_MAC_ERASE:
        if (mUSBManager)
            mUSBManager->Pause(kSettleMilliseconds);
        mState = STATE_MAC_ERASE_DONE;
        mPending = true;
        break;
    case STATE_MAC_ERASE_DONE:
        mState = STATE_WRITE_MAC;
        mPending = true;
        break;
    case STATE_WRITE_MAC:
        if (mUSBManager)
            mUSBManager->Pause(kSettleMilliseconds);
        mState = STATE_MAC_COMMIT;
        mPending = true;
        break;
    case STATE_MAC_COMMIT:
        mState = STATE_READ_MAC;
        mPending = true;
        break;
    case STATE_WRITE_CONFIGURATION:
        if (!mStatusValid) {
            mState = STATE_READ_STATUS;
            mPending = true;
        }
        break;
    case STATE_READ_STATUS: {
        const std::vector<UBYTE> reply = ReadReply(kStatusReplyLength);
        mStatus.s0 = reply[3];
        mStatus.s1 = reply[4];
        mStatus.s2 = reply[5];
        mStatus.s3 = reply[6];
        mStatus.s4 = BigEndian24(reply, 7);
        mStatus.s5 = static_cast<UWORD>((reply[10] << 8) | reply[11]);
        mStatus.s6 = BigEndian24(reply, 12);
        mCardStatus[0] = reply[15];
        mCardStatus[1] = reply[16];
        mStatusValid = true;
        break;
    }
    default:
        break;
    }
}
