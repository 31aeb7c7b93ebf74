#include "model/devices/quorlmasternodedriver.h"

#include "model/devices/fpgaimages.h"
#include "model/devices/fpgaloader.h"
#include "model/devices/preampcontrolword.h"
#include "model/devices/quorlmasternode.h"
#include "model/devices/usbmanager.h"
#include "net/core/errorreport.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstdio>

namespace {

constexpr ULONG kMACWritePauseMs = 5;
constexpr UBYTE kReadRequestBit = 0x80;

} // namespace

cQuorlMasterNodeDriver::cQuorlMasterNodeDriver(cUSBManager* manager, cBatteryBackedSRAMManager* sram)
    : cAnalogueInputDriverBase(manager)
    , mDeviceManager(this)
{
    mControlWords.fill(kInitialControlWord);
    mPortOpen.store(manager && manager->IsDeviceOpen());
    mMasterNode = std::make_unique<cQuorlMasterNode>(sram, this);
    // Each input passes its stored settings to this driver as it is made (nothing is sent before
    // the FPGA is ready).
    for (UBYTE port = 0; port < kNumberOfPorts; ++port) {
        char name[64];
        std::snprintf(name, sizeof name, kInputNameFormat, port + 1);
        mInputs[port] = std::make_unique<cAnalogueInput>(sram, this, port, name);
    }
    {
        cFPGALoader loader(manager, 21, gMasterNodeFPGAImage, kLargeFPGAImageSize, false, 0, 0, 6, 2, 4, 0);
        mFPGAReady = loader.IsSuccessful();
    }
    AddToManager(kPriority, kPollPeriod);
}

cQuorlMasterNodeDriver::~cQuorlMasterNodeDriver()
{
    for (std::unique_ptr<cAnalogueInput>& input : mInputs)
        input.reset();
    RemoveFromManager();
    mMasterNode.reset();
}

cAnalogueInput* cQuorlMasterNodeDriver::GetAnalogueInput(UBYTE port) const
{
    if (port >= kNumberOfPorts) {
        VX_REPORT_ERROR("Invalid Port Number %d", port);
        return nullptr;
    }
    return mInputs[port].get();
}

// --- Settings (message pump) -------------------------------------------------------------------

void cQuorlMasterNodeDriver::SetLinkMaskByte(int index, UBYTE value)
{
    if (index < 0 || index > 2)
        return;
    QMutexLocker locker(&mStateLock);
    mMask[static_cast<std::size_t>(index)] = value;
    if (index != 0)
        return;
    for (int slot = 0; slot < 2; ++slot) {
        const sQuorlDeviceStatus device = mDeviceManager.GetDeviceStatus(slot);
        if (device.mPresent)
            mDeviceManager.SendSetDeviceConfig(device.mAssignedId, 36, value);
    }
}

void cQuorlMasterNodeDriver::SetLinkConfigurationByte(UBYTE value)
{
    QMutexLocker locker(&mStateLock);
    if (value != mConfiguration) {
        mConfiguration = value;
        for (UBYTE slot = 0; slot < 2; ++slot)
            mDeviceManager.SendSetDeviceConfig(slot, 12, value);
    }
    mReReadRequest = true;
}

void cQuorlMasterNodeDriver::SetPortMACAddress(int port, const UBYTE* mac)
{
    if (port < 0 || port > 1)
        return;
    QMutexLocker locker(&mStateLock);
    std::copy_n(mac, 6, mPortMACs[static_cast<std::size_t>(port)].begin());
    mState = STATE_WRITE_MACS;
    mMACWriteStep = 0;
}

std::array<UBYTE, 6> cQuorlMasterNodeDriver::GetPortMACAddress(int port) const
{
    QMutexLocker locker(&mStateLock);
    return mPortMACs[port == 0 ? 0 : 1];
}

std::array<UBYTE, 6> cQuorlMasterNodeDriver::GetLastConfiguredMAC() const
{
    QMutexLocker locker(&mStateLock);
    return mLastConfiguredMAC;
}

bool cQuorlMasterNodeDriver::GetLinkState(int link) const
{
    QMutexLocker locker(&mStateLock);
    return IsLinkUp(link);
}

sQuorlDeviceStatus cQuorlMasterNodeDriver::GetDeviceStatus(int slot) const
{
    QMutexLocker locker(&mStateLock);
    return mDeviceManager.GetDeviceStatus(slot);
}

UBYTE cQuorlMasterNodeDriver::GetState() const
{
    QMutexLocker locker(&mStateLock);
    return mState;
}

ULONG cQuorlMasterNodeDriver::GetReadLength() const
{
    QMutexLocker locker(&mStateLock);
    return mReadLength;
}

void cQuorlMasterNodeDriver::StoreControlWord(UBYTE port, UWORD word)
{
    if (port >= kNumberOfPorts)
        return;
    QMutexLocker locker(&mStateLock);
    mControlWords[port] = word;
    if (mFPGAReady)
        mDeviceManager.SendMicPreSettings(static_cast<UBYTE>(port / 8));
}

UWORD cQuorlMasterNodeDriver::ControlWordWithGain(UWORD word, SWORD gain)
{
    return PreampControlWordWithGain(word, gain);
}

void cQuorlMasterNodeDriver::SetGain(UBYTE port, SWORD gain)
{
    if (port < kNumberOfPorts)
        StoreControlWord(port, ControlWordWithGain(ControlWord(port), gain));
}

void cQuorlMasterNodeDriver::SetPad(UBYTE port, bool on)
{
    if (port < kNumberOfPorts)
        StoreControlWord(port, PreampControlWordWithBit(ControlWord(port), kPreampPadBit, on));
}

void cQuorlMasterNodeDriver::SetPhantomPower(UBYTE port, bool on)
{
    if (port < kNumberOfPorts)
        StoreControlWord(port, PreampControlWordWithBit(ControlWord(port), kPreampPhantomPowerBit, on));
}

bool cQuorlMasterNodeDriver::GetPad(UBYTE port) const
{
    return (ControlWord(port) & kPreampPadBit) != 0;
}

bool cQuorlMasterNodeDriver::GetPhantomPower(UBYTE port) const
{
    return (ControlWord(port) & kPreampPhantomPowerBit) != 0;
}

UWORD cQuorlMasterNodeDriver::ControlWord(UBYTE port) const
{
    QMutexLocker locker(&mStateLock);
    return port < kNumberOfPorts ? mControlWords[port] : 0;
}

// --- cQuorlLinkPort (state lock held by the caller's path) -------------------------------------

bool cQuorlMasterNodeDriver::IsLinkUp(int link) const
{
    return link >= 0 && link < kNumberOfLinks && mLinkUp[static_cast<std::size_t>(link)];
}

UBYTE cQuorlMasterNodeDriver::GetLinkMaskByte(int index) const
{
    return index >= 0 && index < 3 ? mMask[static_cast<std::size_t>(index)] : 0;
}

UBYTE cQuorlMasterNodeDriver::GetLinkConfiguration() const
{
    return mConfiguration;
}

UWORD cQuorlMasterNodeDriver::GetPreampControlWord(UBYTE port) const
{
    return port < kNumberOfPorts ? mControlWords[port] : 0;
}

void cQuorlMasterNodeDriver::RequestLinkRead()
{
    mLinkReadRequest = true;
}

void cQuorlMasterNodeDriver::SetLastConfiguredMAC(const UBYTE* mac)
{
    std::copy_n(mac, 6, mLastConfiguredMAC.begin());
    if (mMasterNode)
        mMasterNode->MarkMACsChanged();
}

void cQuorlMasterNodeDriver::DeviceStatusChanged(int slot)
{
    if (mMasterNode)
        mMasterNode->MarkDeviceChanged(slot);
}

void cQuorlMasterNodeDriver::SendQuorlMessage(const sQuorlMessage& message)
{
    const int n = std::min<int>(message.mLength, sQuorlMessage::kMaxSent);
    std::vector<UBYTE> frame { static_cast<UBYTE>((n + 11) >> 8),
                               static_cast<UBYTE>((n + 11) & 0xFF),
                               2,
                               0,
                               0,
                               0,
                               static_cast<UBYTE>(n + 1),
                               0x14,
                               4,
                               0 };
    frame.insert(frame.end(), message.mFrame.begin(), message.mFrame.begin() + n);
    frame.push_back((message.mFrame[0] & kReadRequestBit) ? 0x55 : 0xAA);
    mReadLength = static_cast<ULONG>(n + 1);
    if (mUSBManager)
        mUSBManager->WriteBytes(frame.data(), static_cast<ULONG>(frame.size()));
}

// --- Service steps (USB manager's mutex held) --------------------------------------------------

std::vector<UBYTE> cQuorlMasterNodeDriver::MACWriteFrame(UBYTE step) const
{
    std::vector<UBYTE> payload;
    switch (step) {
    case 0:
    case 2:
        payload = { 0x06 };
        break;
    case 1:
        payload = { 0x01, 0x00 };
        break;
    default:
        payload = { 0x02, 0x00, 0x00 };
        payload.insert(payload.end(), mPortMACs[0].begin(), mPortMACs[0].end());
        payload.insert(payload.end(), mPortMACs[1].begin(), mPortMACs[1].end());
        break;
    }
    const std::size_t length = 11 + payload.size();
    std::vector<UBYTE> frame { static_cast<UBYTE>(length >> 8),
                               static_cast<UBYTE>(length & 0xFF),
                               2,
                               0,
                               0,
                               0,
                               static_cast<UBYTE>(length - 10),
                               0x13,
                               0x11,
                               0,
                               0x80 };
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

bool cQuorlMasterNodeDriver::USBSetup()
{
    QMutexLocker locker(&mStateLock);
    mPortOpen.store(mUSBManager && mUSBManager->IsDeviceOpen());
    switch (mState) {
    case STATE_READ_MACS:
    case STATE_START:
    case STATE_READ_LINKS:
        return true;
    case STATE_PROTOCOL:
        return mDeviceManager.SetupUSBMessageIfRequired(TakePollDue());
    case STATE_WRITE_MACS: {
        const std::vector<UBYTE> frame = MACWriteFrame(mMACWriteStep);
        if (mUSBManager)
            mUSBManager->WriteBytes(frame.data(), static_cast<ULONG>(frame.size()));
        return true;
    }
    default:
        return false;
    }
}

void cQuorlMasterNodeDriver::Service()
{
    QMutexLocker locker(&mStateLock);
    std::array<UBYTE, kReadBufferSize> buffer {};
    switch (mState) {
    case STATE_READ_MACS:
        if (mUSBManager)
            mUSBManager->ReadBytes(buffer.data(), kReadBufferSize);
        std::copy_n(buffer.begin() + 4, 6, mPortMACs[0].begin());
        std::copy_n(buffer.begin() + 10, 6, mPortMACs[1].begin());
        if (mMasterNode)
            mMasterNode->MarkMACsChanged();
        mState = STATE_START;
        break;
    case STATE_START:
        mState = STATE_PROTOCOL;
        break;
    case STATE_PROTOCOL:
        if (mUSBManager)
            mUSBManager->ReadBytes(buffer.data(), std::min<ULONG>(mReadLength, kReadBufferSize));
        mDeviceManager.Receive(buffer.data());
        if (mLinkReadRequest) {
            mLinkReadRequest = false;
            mState = STATE_READ_LINKS;
        } else if (mReReadRequest) {
            mReReadRequest = false;
            mState = STATE_START;
        }
        break;
    case STATE_WRITE_MACS:
        if (mMACWriteStep > 0 && mUSBManager)
            mUSBManager->Pause(kMACWritePauseMs);
        if (mMACWriteStep == 3) {
            mMACWriteStep = 0;
            mState = STATE_READ_MACS;
        } else {
            ++mMACWriteStep;
        }
        break;
    case STATE_READ_LINKS: {
        if (mUSBManager)
            mUSBManager->ReadBytes(buffer.data(), kReadBufferSize);
        bool changed = false;
        for (int link = 0; link < kNumberOfLinks; ++link) {
            const bool up = (buffer[1] >> link) & 1;
            changed = changed || up != mLinkUp[static_cast<std::size_t>(link)];
            mLinkUp[static_cast<std::size_t>(link)] = up;
        }
        if (changed && mMasterNode)
            mMasterNode->MarkLinkStatesChanged();
        mState = STATE_PROTOCOL;
        break;
    }
    default:
        break;
    }
}
