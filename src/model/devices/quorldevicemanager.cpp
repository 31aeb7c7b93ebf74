#include "model/devices/quorldevicemanager.h"

#include "model/devices/fpgaimages.h"
#include "net/core/errorreport.h"
#include "net/core/monotonicclock.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kCommandNames[] = { "Reserved, No Command", "Soft Reset", "Discovery", "Assign ID",
                                          "Unused", "Enter Update Mode", "Update Data", "Set Device Config",
                                          "Get Device Status", "Mic Pre Settings", "Channel Names",
                                          "Remote MIIM Command", "Discovery Reply", "Assign ID Reply",
                                          "Confirmation Message", "MIIM Reply", "Device Poke",
                                          "Device Status Message", "Channel Names Checksum", "Set MAC Address" };

constexpr cQuorlDeviceManager::sDeviceType kDeviceTypes[cQuorlDeviceManager::kNumberOfDeviceTypes] = {
    { "Dravo-QN5307", 24, 12, 1, 37 },          { "Dravo-QN39", 8, 4, 1, 37 }, { "Dravo-QK507", 16, 8, 1, 37 },
    { "Dravo-QN Comms Unknown", 0, 0, 0, 0 }, { "Dravo-50", 48, 48, 0, 0 },
};

constexpr UBYTE kEveryDevice = 255;
constexpr UBYTE kNoSequence = 255;
constexpr UBYTE kUpdateDataLength = 16;
constexpr ULONG kUpdateEndAddress = 0x61CE0;

UBYTE BitReversed(UBYTE b)
{
    UBYTE r = 0;
    for (int i = 0; i < 8; ++i)
        if (b & (1u << i))
            r = static_cast<UBYTE>(r | (0x80u >> i));
    return r;
}

} // namespace

cQuorlDeviceManager::cQuorlDeviceManager(cQuorlLinkPort* port)
    : mPort(port)
    , mClock([] { return static_cast<ULONG>(cMonotonicClock::Shared().NowMs()); })
{
}

const char* cQuorlDeviceManager::GetCommandName(UBYTE command)
{
    return command < std::size(kCommandNames) ? kCommandNames[command] : "Invalid Command";
}

const cQuorlDeviceManager::sDeviceType& cQuorlDeviceManager::GetDeviceType(UBYTE type)
{
    return kDeviceTypes[type < kNumberOfDeviceTypes ? type : 3];
}

bool cQuorlDeviceManager::MayTakeSlot(UBYTE type, int slot)
{
    switch (type) {
    case 0:
        return slot == 0;
    case 1:
        return slot == 1 || slot == 3;
    case 2:
        return slot == 0 || slot == 1;
    case 4:
        return slot == 1;
    default:
        return false;
    }
}

sQuorlDeviceStatus cQuorlDeviceManager::GetDeviceStatus(int slot) const
{
    return slot >= 0 && slot < kNumberOfSlots ? mSlots[static_cast<std::size_t>(slot)] : sQuorlDeviceStatus {};
}

void cQuorlDeviceManager::Changed(int slot)
{
    if (mPort)
        mPort->DeviceStatusChanged(slot);
}

// --- Messages ----------------------------------------------------------------------------------

UBYTE cQuorlDeviceManager::NextSequence()
{
    mSequence = static_cast<UBYTE>((mSequence + 1) % 255);
    return mSequence;
}

sQuorlMessage cQuorlDeviceManager::MakeMessage(UBYTE device, UBYTE command, std::initializer_list<UBYTE> data,
                                               ULONG timeout, UBYTE retries, bool reply)
{
    sQuorlMessage message;
    const std::size_t count = std::min<std::size_t>(data.size(), sQuorlMessage::kFrameSize - 4);
    message.mFrame[0] = static_cast<UBYTE>(3 + count);
    message.mFrame[1] = device;
    message.mFrame[2] = NextSequence();
    message.mFrame[3] = command;
    std::copy_n(data.begin(), count, message.mFrame.begin() + 4);
    message.mLength = static_cast<UBYTE>(4 + count);
    message.mReplyExpected = reply;
    message.mTimeout = timeout;
    message.mRetriesAllowed = retries;
    return message;
}

void cQuorlDeviceManager::AddMessageToQueue(const sQuorlMessage& message, bool)
{
    if (!mPort || !mPort->IsPortOpen())
        return;
    if (mQueue.size() >= kMaxMessages) {
        VX_REPORT_ERROR("mQuorlMessageQueue is full with %d elements.", int(kMaxMessages));
        return;
    }
    mQueue.push_back(message);
}

void cQuorlDeviceManager::SendToPort(const sQuorlMessage& message)
{
    if (mPort)
        mPort->SendQuorlMessage(message);
}

void cQuorlDeviceManager::SendMicPreSettings(UBYTE bank)
{
    if (bank > 5)
        return;
    std::array<UBYTE, 17> data {};
    data[0] = bank;
    for (int i = 0; i < 8; ++i) {
        const UWORD word = mPort ? mPort->GetPreampControlWord(static_cast<UBYTE>(8 * bank + 7 - i)) : 0;
        data[static_cast<std::size_t>(1 + 2 * i)] = static_cast<UBYTE>(word >> 8);
        data[static_cast<std::size_t>(2 + 2 * i)] = static_cast<UBYTE>(word & 0xFF);
    }
    sQuorlMessage message = MakeMessage(kEveryDevice, CMD_MIC_PRE_SETTINGS, {}, 100, 7);
    message.mFrame[0] = 20;
    std::copy(data.begin(), data.end(), message.mFrame.begin() + 4);
    message.mLength = 21;
    for (sQuorlMessage& waiting : mAwaiting)
        if (waiting.Command() == CMD_MIC_PRE_SETTINGS && waiting.mFrame[4] == bank)
            waiting.mRetriesAllowed = 0;
    for (sQuorlMessage& queued : mQueue) {
        if (queued.Command() == CMD_MIC_PRE_SETTINGS && queued.mFrame[4] == bank) {
            queued = message;
            return;
        }
    }
    AddMessageToQueue(message, false);
}

void cQuorlDeviceManager::SendSetDeviceConfig(UBYTE device, UBYTE item, UBYTE value)
{
    for (sQuorlMessage& waiting : mAwaiting)
        if (waiting.Command() == CMD_SET_DEVICE_CONFIG && waiting.Device() == device && waiting.mFrame[4] == item)
            waiting.mRetriesAllowed = 0;
    AddMessageToQueue(MakeMessage(device, CMD_SET_DEVICE_CONFIG, { item, value }, 250, 7), false);
}

void cQuorlDeviceManager::SendSetMACAddress(const UBYTE* mac)
{
    AddMessageToQueue(MakeMessage(kEveryDevice, CMD_SET_MAC_ADDRESS,
                                  { 0, 2, 7, 0xF0, 0, mac[0], mac[1], mac[2], mac[3], mac[4], mac[5] }, 250, 7, false),
                      false);
}

void cQuorlDeviceManager::SendChannelName()
{
    UBYTE name[8] = {};
    UBYTE type = 0;
    UBYTE number = 0;
    mChannelNames->GetChannelNameRecord(mChannelNameIndex, name, type, number);
    const int pair = mChannelNameIndex / 2;
    const UBYTE stereo = mPort ? static_cast<UBYTE>((mPort->GetLinkMaskByte(pair / 8) >> (pair % 8)) & 1) : 0;
    AddMessageToQueue(MakeMessage(kEveryDevice, CMD_CHANNEL_NAMES,
                                  { mChannelNameIndex, name[0], name[1], name[2], name[3], name[4], name[5], name[6],
                                    name[7], stereo, type, number },
                                  250, 0),
                      false);
    mChannelNameIndex = static_cast<UBYTE>((mChannelNameIndex + 1) % kNumberOfChannelNames);
}

// --- Send step ---------------------------------------------------------------------------------

bool cQuorlDeviceManager::SetupUSBMessageIfRequired(bool poll)
{
    if (poll) {
        if (mUpdating && mClock() - mUpdateStart > kUpdateTimeLimitMs)
            DeviceLost(mUpdateSlot);

        std::vector<sQuorlMessage> timedOut;
        for (auto it = mAwaiting.begin(); it != mAwaiting.end();) {
            it->mWaited += kPollMs;
            if (it->mWaited >= it->mTimeout) {
                timedOut.push_back(*it);
                it = mAwaiting.erase(it);
            } else {
                ++it;
            }
        }
        for (sQuorlMessage& message : timedOut) {
            if (message.mRetries < message.mRetriesAllowed) {
                ++message.mRetries;
                message.mWaited = 0;
                AddMessageToQueue(message, true);
            } else if (mUpdating &&
                       (message.Command() == CMD_ENTER_UPDATE_MODE || message.Command() == CMD_UPDATE_DATA)) {
                UpdateFailed();
            }
        }

        if (++mPoll25 >= 25) {
            mPoll25 = 0;
            if (!mUpdating)
                AddMessageToQueue(MakeMessage(kEveryDevice, CMD_DISCOVERY, {}, 250, 0), false);
            AddMessageToQueue(MakeMessage(kEveryDevice, CMD_DEVICE_POKE, {}, 250, 0), false);
            for (std::size_t i = 1; i < mRecentMACs.size(); ++i)
                mRecentMACs[i] = mRecentMACs[0];
            mRecentMACs[0] = {};
            for (int slot = 0; slot < kNumberOfSlots; ++slot) {
                sQuorlDeviceStatus& device = mSlots[static_cast<std::size_t>(slot)];
                if (!device.mPresent)
                    continue;
                if (device.mSilenceCounter > 3999)
                    DeviceLost(slot);
                else
                    device.mSilenceCounter += 1000;
            }
        }

        if (mPort && !mPort->IsLinkUp(0)) {
            DeviceLost(0);
            DeviceLost(1);
        }
        if (mPort && !mPort->IsLinkUp(2)) {
            DeviceLost(2);
            DeviceLost(3);
        }

        if (++mPoll12 >= 12) {
            mPoll12 = 0;
            for (const sQuorlDeviceStatus& device : mSlots)
                if (device.mPresent && device.mFirmwareUpdateState != 1)
                    AddMessageToQueue(MakeMessage(device.mAssignedId, CMD_GET_DEVICE_STATUS, {}, 250, 0), false);
            if (mPort)
                mPort->RequestLinkRead();
        }

        if (!mUpdating && mChannelNames)
            SendChannelName();

        if (++mKeepAliveCount >= mKeepAlivePeriod) {
            mKeepAliveCount = 0;
            sQuorlMessage keepAlive;
            keepAlive.mFrame[2] = kNoSequence;
            keepAlive.mLength = 1;
            AddMessageToQueue(keepAlive, false);
        }
    }

    if (mAwaiting.size() <= 2 && mUpdating && mQueue.size() <= 2 && mUpdateRemaining > 0)
        SendNextUpdateData();

    if (mPendingRead > 0) {
        sQuorlMessage request;
        const UBYTE length = std::min<UBYTE>(mPendingRead, sQuorlMessage::kMaxSent - 1);
        request.mFrame[0] = static_cast<UBYTE>(0x80 | length);
        request.mLength = static_cast<UBYTE>(length + 1);
        mPendingRead = 0;
        mReadOutstanding = true;
        SendToPort(request);
        return true;
    }

    if (mQueue.empty())
        return false;
    sQuorlMessage message = mQueue.front();
    mQueue.pop_front();
    SendToPort(message);
    if (message.mReplyExpected) {
        message.mWaited = 0;
        if (mAwaiting.size() >= kMaxMessages)
            VX_REPORT_ERROR("mQuorlMessagesAwaitingReply is full with %d elements.", int(kMaxMessages));
        else
            mAwaiting.push_back(message);
    }
    return true;
}

// --- Receive step ------------------------------------------------------------------------------

void cQuorlDeviceManager::Receive(const UBYTE* buffer)
{
    if (!mReadOutstanding) {
        mPendingRead = buffer[1];
        return;
    }
    mReadOutstanding = false;
    const UBYTE* m = buffer + 1;
    const UBYTE command = m[3];

    for (sQuorlDeviceStatus& device : mSlots)
        if (device.mPresent && device.mAssignedId == m[4])
            device.mSilenceCounter = 0;

    if (command == CMD_CONFIRMATION || command == CMD_DEVICE_STATUS) {
        std::vector<UBYTE> matched;
        for (auto it = mAwaiting.begin(); it != mAwaiting.end();) {
            if (it->Sequence() != m[2]) {
                ++it;
                continue;
            }
            matched.push_back(it->Command());
            if (it->Device() != kEveryDevice || it->Command() == CMD_MIC_PRE_SETTINGS || it->Command() == CMD_ASSIGN_ID)
                it = mAwaiting.erase(it);
            else
                ++it;
        }
        if (command == CMD_CONFIRMATION) {
            for (UBYTE answered : matched) {
                if (answered == CMD_ENTER_UPDATE_MODE && mUpdating) {
                    mUpdateRemaining = kQuorlDeviceFirmwareSize;
                    mKeepAlivePeriod = 1;
                } else if (answered == CMD_UPDATE_DATA && mUpdating) {
                    SendNextUpdateData();
                }
            }
        } else if (!matched.empty()) {
            for (int slot = 0; slot < kNumberOfSlots; ++slot) {
                sQuorlDeviceStatus& device = mSlots[static_cast<std::size_t>(slot)];
                if (!device.mPresent || device.mAssignedId != m[4])
                    continue;
                bool changed = device.mStatusFlag != ((m[6] & 0x40) != 0);
                device.mStatusFlag = (m[6] & 0x40) != 0;
                for (int bit = 0; bit < sQuorlDeviceStatus::kNumberOfStatusFlags; ++bit) {
                    const bool on = (m[6] >> bit) & 1;
                    changed = changed || device.mStatusFlags[bit] != on;
                    device.mStatusFlags[bit] = on;
                }
                if (changed)
                    Changed(slot);
            }
        }
        return;
    }
    if (command == CMD_DISCOVERY_REPLY && !mUpdating)
        HandleDiscoveryReply(m);
}

void cQuorlDeviceManager::HandleDiscoveryReply(const UBYTE* m)
{
    std::array<UBYTE, 6> mac {};
    std::copy_n(m + 4, 6, mac.begin());
    const UBYTE type = m[10];
    const UBYTE port = m[13];
    if (std::find(mRecentMACs.begin(), mRecentMACs.end(), mac) != mRecentMACs.end())
        return;
    if ((port == 1 && mPort && !mPort->IsLinkUp(0)) || (port == 2 && mPort && !mPort->IsLinkUp(2)))
        return;
    std::move_backward(mRecentMACs.begin(), mRecentMACs.end() - 1, mRecentMACs.end());
    mRecentMACs[0] = mac;
    if (type >= kNumberOfDeviceTypes)
        return;
    if ((port == 1 && mSlots[0].mPresent && mSlots[1].mPresent) || (port == 2 && mSlots[3].mPresent))
        return;

    int slot = 0;
    UBYTE position = sQuorlDeviceStatus::kNoPosition;
    if (port == 1) {
        if (type == 1) {
            slot = 1;
            position = 0;
        } else if (mSlots[0].mPresent) {
            slot = 1;
            position = 1;
        } else {
            position = 0;
        }
    } else if (port == 2) {
        slot = 3;
        position = 2;
    }
    const sDeviceType& deviceType = GetDeviceType(type);
    if (!MayTakeSlot(type, slot)) {
        VX_REPORT_ERROR("Device %s cannot be plugged in here. Please consult documentation for valid system "
                        "configurations.",
                        deviceType.mName);
        return;
    }

    sQuorlDeviceStatus& device = mSlots[static_cast<std::size_t>(slot)];
    device.mDeviceType = type;
    device.mAssignedId = static_cast<UBYTE>(slot);
    device.mPort = port;
    device.mPosition = position;
    for (int i = 0; i < 6; ++i)
        device.mMACAddress[i] = mac[static_cast<std::size_t>(5 - i)];
    device.mSilenceCounter = 0;
    device.mPresent = true;
    Changed(slot);
    AddMessageToQueue(MakeMessage(kEveryDevice, CMD_ASSIGN_ID,
                                  { mac[0], mac[1], mac[2], mac[3], mac[4], mac[5], static_cast<UBYTE>(slot) }, 1000, 7),
                      false);

    const bool current = m[11] == deviceType.mFirmwareMajor && m[12] == deviceType.mFirmwareMinor;
    if (current)
        ConfigureDevice(slot);
    else
        StartUpdate(slot);
    const bool allSet = mac[0] == 0xFF && mac[1] == 0xFF && mac[2] == 0xFF;
    const bool allClear = mac[0] == 0 && mac[1] == 0 && mac[2] == 0;
    if (allSet || allClear)
        VX_REPORT_ERROR("Discovered device MAC address is not set");
    if (current && mPort)
        mPort->SetLastConfiguredMAC(mac.data());
}

void cQuorlDeviceManager::ConfigureDevice(int slot)
{
    const sQuorlDeviceStatus& device = mSlots[static_cast<std::size_t>(slot)];
    const UBYTE type = device.mDeviceType;
    const UBYTE id = device.mAssignedId;
    const auto sendLinkSettings = [&] {
        SendSetDeviceConfig(id, 36, mPort ? mPort->GetLinkMaskByte(0) : 0);
        SendSetDeviceConfig(id, 12, mPort ? mPort->GetLinkConfiguration() : 1);
    };
    const char* kind = "Quorl";
    bool item48 = false;
    UBYTE item4 = 0;
    UBYTE item5 = 0;
    if (slot == 0) {
        const std::vector<UBYTE> banks = type == 0 ? std::vector<UBYTE> { 2, 0, 1 } : std::vector<UBYTE> { 0, 1 };
        for (UBYTE bank : banks)
            SendMicPreSettings(bank);
        sendLinkSettings();
    } else if (slot == 1) {
        kind = "Quorl Expander";
        if (type == 1) {
            SendMicPreSettings(3);
        } else if (type == 2) {
            SendMicPreSettings(3);
            SendMicPreSettings(5);
            sendLinkSettings();
        }
        item48 = true;
        item4 = 3;
        item5 = 3;
    } else {
        kind = "Surface Expander";
        if (type == 1) {
            SendMicPreSettings(4);
            item4 = 4;
            item5 = 15;
        }
    }
    const UBYTE* mac = device.mMACAddress; // last byte first
    VX_REPORT_EVENT("Found %s %s, MAC Address: %02x:%02x:%02x:%02x:%02x:%02x", kind, GetDeviceType(type).mName,
                    mac[5], mac[4], mac[3], mac[2], mac[1], mac[0]);
    if (item48)
        SendSetDeviceConfig(id, 48, 1);
    const UBYTE less = type == 1 ? 2 : 0;
    SendSetDeviceConfig(id, 4, static_cast<UBYTE>(item4 - less));
    SendSetDeviceConfig(id, 39, static_cast<UBYTE>(GetDeviceType(type).mInputs / 8 + (type == 1 ? 2 : 0)));
    SendSetDeviceConfig(id, 5, static_cast<UBYTE>(item5 - less));
}

// --- Firmware update ---------------------------------------------------------------------------

void cQuorlDeviceManager::StartUpdate(int slot)
{
    sQuorlDeviceStatus& device = mSlots[static_cast<std::size_t>(slot)];
    AddMessageToQueue(MakeMessage(device.mAssignedId, CMD_ENTER_UPDATE_MODE, { 0 }, 3000, 7), false);
    mUpdateStart = mClock();
    device.mFirmwareUpdateState = 1;
    Changed(slot);
    mUpdating = true;
    mUpdateSlot = slot;
    mUpdateRemaining = 0;
}

void cQuorlDeviceManager::SendNextUpdateData()
{
    const UBYTE device = mSlots[static_cast<std::size_t>(mUpdateSlot)].mAssignedId;
    if (mUpdateRemaining > 0) {
        const ULONG address = kUpdateEndAddress - mUpdateRemaining;
        const UBYTE* bytes = gQuorlDeviceFirmwareImage + (kQuorlDeviceFirmwareSize - mUpdateRemaining);
        sQuorlMessage message = MakeMessage(device, CMD_UPDATE_DATA,
                                            { 0, 2, static_cast<UBYTE>(address >> 16), static_cast<UBYTE>(address >> 8),
                                              static_cast<UBYTE>(address) },
                                            800, 7);
        for (int i = 0; i < kUpdateDataLength; ++i)
            message.mFrame[static_cast<std::size_t>(9 + i)] = BitReversed(bytes[i]);
        message.mFrame[0] = 24;
        message.mLength = 25;
        mUpdateRemaining -= kUpdateDataLength;
        AddMessageToQueue(message, false);
        return;
    }
    const auto isUpdateData = [](const sQuorlMessage& message) { return message.Command() == CMD_UPDATE_DATA; };
    if (std::any_of(mQueue.begin(), mQueue.end(), isUpdateData) ||
        std::any_of(mAwaiting.begin(), mAwaiting.end(), isUpdateData))
        return;
    AddMessageToQueue(MakeMessage(device, CMD_UPDATE_DATA, { 1 }, 800, 7), false);
    mUpdating = false;
    mSlots[static_cast<std::size_t>(mUpdateSlot)].mFirmwareUpdateState = 2;
    Changed(mUpdateSlot);
    mKeepAlivePeriod = 2;
}

void cQuorlDeviceManager::UpdateFailed()
{
    VX_REPORT_EVENT("Quorl Device Update Failed");
    mUpdating = false;
    mSlots[static_cast<std::size_t>(mUpdateSlot)].mFirmwareUpdateState = 3;
    Changed(mUpdateSlot);
    mKeepAlivePeriod = 2;
}

void cQuorlDeviceManager::DeviceLost(int slot)
{
    sQuorlDeviceStatus& device = mSlots[static_cast<std::size_t>(slot)];
    if (!device.mPresent)
        return;
    device.mPresent = false;
    device.mDeviceType = sQuorlDeviceStatus::kNoDevice;
    device.mPosition = sQuorlDeviceStatus::kNoPosition;
    if (mUpdating && mUpdateSlot == slot) {
        AddMessageToQueue(MakeMessage(device.mAssignedId, CMD_SOFT_RESET, { 0 }, 250, 7), false);
        UpdateFailed();
    }
    for (sQuorlMessage& waiting : mAwaiting)
        if (waiting.Device() == device.mAssignedId)
            waiting.mRetriesAllowed = 0;
    Changed(slot);
}
