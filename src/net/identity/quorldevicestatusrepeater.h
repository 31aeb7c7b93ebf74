// Turns the 20-byte device status messages of the remote-audio link master node ("Quorl Master
// Node", parameters 0x1008 to 0x100B) into separate change-only parameters per device d = 0 to 3,
// and adds a description made of the link port and the device type, such as "Quorl (QN5307)".
//
// | method      | payload  | meaning                                                       |
// | 0x1000 + d  | 20 bytes | the status message (input; passed on when it changed)          |
// | 0x1004 + d  | 1 byte   | connected                                                     |
// | 0x1008 + d  | 1 byte   | link type (0 no link, 1 Quorl port, 2 expander port)          |
// | 0x100C + d  | 1 byte   | device position                                               |
// | 0x1010 + d  | 1 byte   | board id                                                      |
// | 0x1014 + d  | 1 byte   | audio sync lock                                               |
// | 0x1018 + d  | 1 byte   | firmware update state                                         |
// | 0x101C + d  | none     | M_DEVICE_QOS_ERROR: a quality-of-service flag came on         |
// | 0x1020 + d  | 21 bytes | the description, at most 20 characters and a zero byte        |
//
// Every value is told when it changed from what the subscribers were last told (or answered).
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"
#include "net/identity/quorldevicestatus.h"
#include "net/records/quorlmasternodeparameters.h"

#include <QString>

class cQuorlDeviceStatusRepeater : public cNetObject
{
public:
    static constexpr int kNumberOfDevices = 4;
    static constexpr UWORD kNumberOfParameters = 36;
    static constexpr UWORD kStatusMessageLength = 20;
    static constexpr int kMaxDescriptionLength = 20;

    static constexpr char kObjectName[] = "Quorl Device Status Repeater";
    static constexpr cParameterMethod kStatusMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kConnectedMethod = MethodOf(cParameterIndex(4));
    static constexpr cParameterMethod kLinkTypeMethod = MethodOf(cParameterIndex(8));
    static constexpr cParameterMethod kPositionMethod = MethodOf(cParameterIndex(12));
    static constexpr cParameterMethod kBoardIdMethod = MethodOf(cParameterIndex(16));
    static constexpr cParameterMethod kAudioSyncLockMethod = MethodOf(cParameterIndex(20));
    static constexpr cParameterMethod kFirmwareUpdateStateMethod = MethodOf(cParameterIndex(24));
    static constexpr cParameterMethod M_DEVICE_QOS_ERROR = MethodOf(cParameterIndex(28));
    static constexpr cParameterMethod kDescriptionMethod = MethodOf(cParameterIndex(32));

    static constexpr auto& kMasterNodeName = sQuorlMasterNodeParameters::kObjectName;
    static constexpr cParameterMethod kMasterNodeStatusMethod
        = MethodOf(sQuorlMasterNodeParameters::P_DEVICE_STATUS_FIRST);

    // Builds the records and links the master node's four statuses to parameters 0x1000 to 0x1003.
    explicit cQuorlDeviceStatusRepeater(const char* name);
    ~cQuorlDeviceStatusRepeater() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Queues (or, with unlink, removes) the links from the master node, each sending its present
    // status at once. The node is built before the repeater: when it does not exist as the links
    // are made, they are given up with one report rather than waited for (the system builder
    // would otherwise hold every later link behind them).
    void LinkToMasterNode(bool unlink);
    // "<link type> (<board>)"; empty, with a report, for a link type or board id outside the tables.
    QString GetDeviceDescription(UBYTE device) const;
    // Fills a 20-byte status message from the record of the device.
    void PackDeviceStatus(cVXNetMessage& message, UBYTE device) const;

    const sQuorlDeviceStatus& GetDeviceStatus(UBYTE device) const { return mStatus[device % kNumberOfDevices]; }
    bool IsDeviceValid(UBYTE device) const { return device < kNumberOfDevices && mValid[device]; }

private:
    void HandleStatusMessage(const cVXNetMessage& message, UBYTE device);
    // Tells one value taken from a status by the bus rule: a value the subscribers were last told
    // is not told again (a first message of a device, or a moved device's description, may repeat
    // one).
    void InformStatusPart(cParameterMethod method, const UBYTE* data, UWORD length);
    // The description as sent: Latin-1, cut to 20 characters (reported).
    QByteArray DescriptionBytes(UBYTE device) const;

    sQuorlDeviceStatus mStatus[kNumberOfDevices];
    bool mValid[kNumberOfDevices] = {};
    cVXNetMessage mOutgoing;
};
