// The message protocol between the console's remote-audio port and the devices on it (stage boxes
// and expanders): discovery, id and slot assignment, configuration, preamp settings, channel
// names, presence and firmware update. A plain class owned by the master-node driver, which calls
// it from its service steps: SetupUSBMessageIfRequired once per step (with the poll flag every
// 40 ms) and Receive with every buffer read from the port.
//
// A frame: 0 the number of bytes that follow, 1 the device id (255 every device), 2 the sequence
// number (1..254, 0, ...; 255 none), 3 the command, 4.. data. Messages that expect a reply wait
// for a Confirmation or Device Status Message with their sequence number and are retried up to
// their allowance.
//
// Device slots: 0 and 1 the first and second device on the Quorl port, 3 the device on the
// expander port; slot 2 is never filled.
//
// Messages are queued only while the port's device is open: without a device (the desktop's null
// port) nothing is queued and nothing reaches the port.
#pragma once

#include "net/identity/quorldevicestatus.h"

#include <array>
#include <deque>
#include <functional>
#include <vector>

struct sQuorlMessage
{
    static constexpr int kFrameSize = 26;
    static constexpr int kMaxSent = 25;

    std::array<UBYTE, kFrameSize> mFrame {};
    UBYTE mLength = 0; // total frame length
    bool mReplyExpected = false;
    ULONG mWaited = 0;
    UBYTE mRetries = 0;
    ULONG mTimeout = 250;
    UBYTE mRetriesAllowed = 7;

    UBYTE Device() const { return mFrame[1]; }
    UBYTE Sequence() const { return mFrame[2]; }
    UBYTE Command() const { return mFrame[3]; }
};

// What the device manager needs of its driver.
class cQuorlLinkPort
{
public:
    virtual ~cQuorlLinkPort() = default;
    // Writes the message to the port (and sets the length of the next read).
    virtual void SendQuorlMessage(const sQuorlMessage& message) = 0;
    virtual bool IsPortOpen() const = 0;
    // Link 0 the Quorl port, link 2 the expander port.
    virtual bool IsLinkUp(int link) const = 0;
    virtual UBYTE GetLinkMaskByte(int index) const = 0;
    virtual UBYTE GetLinkConfiguration() const = 0;
    virtual UWORD GetPreampControlWord(UBYTE port) const = 0;
    virtual void RequestLinkRead() = 0;
    virtual void SetLastConfiguredMAC(const UBYTE* mac) = 0;
    // The record of a slot changed (informed at the next tick).
    virtual void DeviceStatusChanged(int slot) = 0;
};

// The channel names sent to the devices: the channel mapper's sources of the remote port's outputs
// 20-59 and the names of those channels. The engine hands in an implementation once the audio core
// is built; until then no names are sent.
class cQuorlChannelNames
{
public:
    virtual ~cQuorlChannelNames() = default;
    // The name (8 bytes, zero padded) and source of remote output `index` + 20 (index 0-39).
    virtual void GetChannelNameRecord(UBYTE index, UBYTE* name, UBYTE& sourceType, UBYTE& sourceNumber) const = 0;
};

class cQuorlDeviceManager
{
public:
    static constexpr int kNumberOfSlots = 4;
    static constexpr std::size_t kMaxMessages = 64;
    static constexpr int kNumberOfDeviceTypes = 5;
    static constexpr int kNumberOfChannelNames = 40;
    static constexpr ULONG kUpdateStartAddress = 0x40000;
    static constexpr ULONG kUpdateTimeLimitMs = 10000;
    static constexpr ULONG kPollMs = 40;

    enum eCommand : UBYTE {
        CMD_SOFT_RESET = 1,
        CMD_DISCOVERY = 2,
        CMD_ASSIGN_ID = 3,
        CMD_ENTER_UPDATE_MODE = 5,
        CMD_UPDATE_DATA = 6,
        CMD_SET_DEVICE_CONFIG = 7,
        CMD_GET_DEVICE_STATUS = 8,
        CMD_MIC_PRE_SETTINGS = 9,
        CMD_CHANNEL_NAMES = 10,
        CMD_DISCOVERY_REPLY = 12,
        CMD_CONFIRMATION = 14,
        CMD_DEVICE_POKE = 16,
        CMD_DEVICE_STATUS = 17,
        CMD_SET_MAC_ADDRESS = 19,
    };

    struct sDeviceType
    {
        const char* mName;
        UBYTE mInputs;
        UBYTE mOutputs;
        UBYTE mFirmwareMajor;
        UBYTE mFirmwareMinor;
    };

    explicit cQuorlDeviceManager(cQuorlLinkPort* port);

    // The send step: true when a frame went to the port.
    bool SetupUSBMessageIfRequired(bool poll);
    // The receive step with a buffer of 26 bytes read from the port.
    void Receive(const UBYTE* buffer);

    void SendMicPreSettings(UBYTE bank);
    void SendSetDeviceConfig(UBYTE device, UBYTE item, UBYTE value);
    // Nothing in the console calls it; kept for service tools.
    void SendSetMACAddress(const UBYTE* mac);
    // A copy of a slot's record (an empty record for a slot above 3).
    sQuorlDeviceStatus GetDeviceStatus(int slot) const;

    void SetChannelNames(const cQuorlChannelNames* names) { mChannelNames = names; }
    const cQuorlChannelNames* GetChannelNames() const { return mChannelNames; }
    void SetClock(std::function<ULONG()> clock) { mClock = std::move(clock); }

    static const char* GetCommandName(UBYTE command);
    static const sDeviceType& GetDeviceType(UBYTE type);
    static bool MayTakeSlot(UBYTE type, int slot);

    // Views for tests and diagnostics.
    std::size_t GetQueueSize() const { return mQueue.size(); }
    std::size_t GetAwaitingCount() const { return mAwaiting.size(); }
    const std::deque<sQuorlMessage>& GetQueue() const { return mQueue; }
    bool IsUpdating() const { return mUpdating; }
    ULONG GetUpdateBytesRemaining() const { return mUpdateRemaining; }
    UBYTE GetKeepAlivePeriod() const { return mKeepAlivePeriod; }

private:
    UBYTE NextSequence();
    sQuorlMessage MakeMessage(UBYTE device, UBYTE command, std::initializer_list<UBYTE> data, ULONG timeout,
                              UBYTE retries, bool reply = true);
    void AddMessageToQueue(const sQuorlMessage& message, bool resend);
    void SendToPort(const sQuorlMessage& message);
    void HandleDiscoveryReply(const UBYTE* m);
    void ConfigureDevice(int slot);
    void StartUpdate(int slot);
    void SendNextUpdateData();
    void UpdateFailed();
    void DeviceLost(int slot);
    void SendChannelName();
    void Changed(int slot);

    cQuorlLinkPort* mPort;
    const cQuorlChannelNames* mChannelNames = nullptr;
    std::function<ULONG()> mClock;
    UBYTE mSequence = 0;
    std::deque<sQuorlMessage> mQueue;
    std::vector<sQuorlMessage> mAwaiting;
    std::array<sQuorlDeviceStatus, kNumberOfSlots> mSlots {};
    UBYTE mPendingRead = 0;
    bool mReadOutstanding = false;
    int mPoll25 = 0;
    int mPoll12 = 0;
    int mKeepAliveCount = 0;
    UBYTE mKeepAlivePeriod = 2;
    bool mUpdating = false;
    int mUpdateSlot = 0;
    ULONG mUpdateStart = 0;
    ULONG mUpdateRemaining = 0;
    std::array<std::array<UBYTE, 6>, 4> mRecentMACs {};
    UBYTE mChannelNameIndex = 0;
};
