/*
 * Takes whole device status messages from the master node, splits them into single parameters and
 * sends out the parts that changed, then passes the full message on. The constructor requests the
 * links, and EntrypointMessage hands each status to HandleStatusMessage, which keeps the last
 * values in mStatus. UpdateNewObject answers a new subscriber from that same stored state, without
 * asking the master node.
 */
#include "net/identity/quorldevicestatusrepeater.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

namespace {

// Null marks an unknown link type, which the caller can tell from the valid answer "No Link".
const char* QuorlDeviceLinkTypeText(UBYTE linkType)
{
    switch (linkType) {
    case 0:
        return "No Link";
    case 1:
        return "Quorl";
    case 2:
        return "Expander";
    default:
        return nullptr;
    }
}

// The ids have a gap: 3 gives null like any other unknown id. 0xFF is also what a record holds
// before its first status.
const char* QuorlDeviceBoardText(UBYTE boardId)
{
    switch (boardId) {
    case 0:
        return "QN5307";
    case 1:
        return "QN39";
    case 2:
        return "QK507";
    case 4:
        return "Dravo50";
    case 0xFF:
        return "No Device";
    default:
        return nullptr;
    }
}

// Status message byte offsets.
constexpr UWORD kQuorlStatusLink = 0;
// Bytes 1 to 6 and 9 have no offset here: they reach subscribers in the message passed on as it
// came, while PackDeviceStatus sends them as 0.
constexpr UWORD kQuorlStatusConnected = 7;
constexpr UWORD kQuorlStatusBoardId = 8;
constexpr UWORD kQuorlStatusLinkType = 10;
constexpr UWORD kQuorlStatusPosition = 11;
constexpr UWORD kQuorlStatusFirmware = 12;
constexpr UWORD kQuorlStatusAudioSync = 13;
constexpr UWORD kQuorlStatusFlags = 14;

// A flag of byte 15, 17 or 19 coming on is a quality-of-service error.
constexpr bool QuorlFlagIsQoSError(int flag)
{
    return flag == 1 || flag == 3 || flag == 5;
}

// The system builder calls this in place of retrying when an object of a master-node link does
// not exist when the link is made. The master node is built with the engine, before the repeater,
// so a node that is missing then will not come: the link is given up instead of holding up every
// later link. One report for the four links (the one of device 0).
void QuorlDeviceStatusRepeaterLinkGivenUp(const sParameterLinkingCommand& command)
{
    if (command.mDestinationMethod != cQuorlDeviceStatusRepeater::kStatusMethod)
        return;
    VX_REPORT_ERROR("Device status links of \"%s\" given up: no \"%s\"", command.mDestinationPath,
                    command.mSourcePath);
}

} // namespace

cQuorlDeviceStatusRepeater::cQuorlDeviceStatusRepeater(const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
{
    // A quality-of-service error is an event, told each time a flag comes on; the rest are values.
    MarkParameterKinds({ { IndexOf(M_DEVICE_QOS_ERROR), kNumberOfDevices } });
    LinkToMasterNode(false);
}

cQuorlDeviceStatusRepeater::~cQuorlDeviceStatusRepeater()
{
    Unregister();
}

// The same commands serve for linking and unlinking; only the unlink argument differs.
void cQuorlDeviceStatusRepeater::LinkToMasterNode(bool unlink)
{
    cSystemBuilder* builder = GetSystemBuilder();
    if (!builder) {
        VX_REPORT_ERROR("No system builder for the device status links of \"%s\"", mObjectName);
        return;
    }
    for (UWORD d = 0; d < kNumberOfDevices; ++d) {
        // Device d's status at the master node feeds status parameter d here, one command per
        // device.
        sParameterLinkingCommand command = CreateParameterLinkingCommand(
            kMasterNodeName, kMasterNodeStatusMethod + d, mObjectName, kStatusMethod + d, false, unlink ? 1 : 0, 1);
        command.mCallBackFunction = &QuorlDeviceStatusRepeaterLinkGivenUp;
        builder->AddLinkCommandToList(command, false);
    }
}

void cQuorlDeviceStatusRepeater::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // Only the status group is input. The single parameters derived from it are outputs, so
    // messages to their methods go to the base class.
    if (method >= kStatusMethod && method < kStatusMethod + kNumberOfDevices) {
        // A status is passed on as well: a longer one is cut to its record.
        if (message.GetLength() > kStatusMessageLength)
            CheckRecordPayload(mObjectName, message, kStatusMessageLength, {});
        // The range test keeps the difference below kNumberOfDevices, so the handler can index its
        // arrays with it unchecked.
        HandleStatusMessage(message, static_cast<UBYTE>(method - kStatusMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Sends one part through the shared mOutgoing, replacing what that held. The bytes are copied into
// it first, so callers can pass the address of a local variable.
void cQuorlDeviceStatusRepeater::InformStatusPart(cParameterMethod method, const UBYTE* data, UWORD length)
{
    PrepareInform(mOutgoing, method, length);
    for (UWORD i = 0; i < length; ++i)
        mOutgoing.SetUBYTE(data[i], i);
    InformValue(mOutgoing);
}

void cQuorlDeviceStatusRepeater::HandleStatusMessage(const cVXNetMessage& message, UBYTE d)
{
    // A short status is dropped before anything is stored, so the last good values stay and
    // nothing is sent.
    if (message.GetLength() < kStatusMessageLength) {
        VX_REPORT_ERROR("Device %d status of %u bytes dropped", d, message.GetLength());
        return;
    }
    sQuorlDeviceStatus& status = mStatus[d];
    // False until the first complete status, which makes each comparison below count as a change.
    // Without it, a first status that equals the defaults, such as board id 0xFF, would never be
    // sent as a part.
    const bool valid = mValid[d];
    bool descriptionDue = false;

    // Stored without a comparison, as the link number has no parameter of its own to send.
    status.mAssignedId = message.GetUBYTE(kQuorlStatusLink);

    const bool connected = UBYTEToBool(message.GetUBYTE(kQuorlStatusConnected));
    if (!valid || connected != status.mPresent) {
        status.mPresent = connected;
        const UBYTE value = BoolToUBYTE(connected);
        InformStatusPart(kConnectedMethod + d, &value, 1);
    }
    const UBYTE boardId = message.GetUBYTE(kQuorlStatusBoardId);
    if (!valid || boardId != status.mDeviceType) {
        status.mDeviceType = boardId;
        InformStatusPart(kBoardIdMethod + d, &boardId, 1);
        descriptionDue = true;
    }
    const UBYTE linkType = message.GetUBYTE(kQuorlStatusLinkType);
    if (!valid || linkType != status.mPort) {
        status.mPort = linkType;
        InformStatusPart(kLinkTypeMethod + d, &linkType, 1);
        descriptionDue = true;
    }
    const UBYTE position = message.GetUBYTE(kQuorlStatusPosition);
    if (!valid || position != status.mPosition) {
        status.mPosition = position;
        InformStatusPart(kPositionMethod + d, &position, 1);
        descriptionDue = true;
    }
    const UBYTE firmware = message.GetUBYTE(kQuorlStatusFirmware);
    // The record holds a ULONG but the message one byte; the byte is widened for the comparison,
    // and casting the stored value back loses nothing.
    if (!valid || firmware != status.mFirmwareUpdateState) {
        status.mFirmwareUpdateState = firmware;
        InformStatusPart(kFirmwareUpdateStateMethod + d, &firmware, 1);
    }
    const bool audioSync = UBYTEToBool(message.GetUBYTE(kQuorlStatusAudioSync));
    if (!valid || audioSync != status.mStatusFlag) {
        status.mStatusFlag = audioSync;
        const UBYTE value = BoolToUBYTE(audioSync);
        InformStatusPart(kAudioSyncLockMethod + d, &value, 1);
    }
    bool qosError = false;
    for (int i = 0; i < sQuorlDeviceStatus::kNumberOfStatusFlags; ++i) {
        const bool flag = message.GetUBYTE(static_cast<UWORD>(kQuorlStatusFlags + i)) != 0;
        // Must run before the flag is stored, since it compares with the previous message. A flag
        // that stays on gives no second event; off and on again does. The record starts with its
        // flags off, so one already on in the first status counts too.
        if (QuorlFlagIsQoSError(i) && flag && !status.mStatusFlags[i])
            qosError = true;
        status.mStatusFlags[i] = flag;
    }
    // One event for the device, even when flags 1, 3 and 5 all come on in the same message.
    if (qosError) {
        // An event: told each time a flag comes on.
        PrepareInform(mOutgoing, M_DEVICE_QOS_ERROR + d, 0);
        InformEvent(mOutgoing);
    }
    // Sent once all parts are stored, so the text pairs the new link type with the new board id,
    // and a status that changes both sends it once.
    if (descriptionDue) {
        const QByteArray text = DescriptionBytes(d);
        // One byte longer than the longest text and zero-filled, so the text always ends in a
        // zero.
        UBYTE payload[kMaxDescriptionLength + 1] = {};
        for (int i = 0; i < text.size(); ++i)
            payload[i] = static_cast<UBYTE>(text[i]);
        InformStatusPart(kDescriptionMethod + d, payload, kMaxDescriptionLength + 1);
    }
    mValid[d] = true;
    // The status goes on as it came (its link address and MAC too), once for each change.
    InformValue(message, &message);
}

QString cQuorlDeviceStatusRepeater::GetDeviceDescription(UBYTE d) const
{
    if (d >= kNumberOfDevices) {
        VX_REPORT_ERROR("Unknown device %d", d);
        return {};
    }
    const sQuorlDeviceStatus& status = mStatus[d];
    const char* link = QuorlDeviceLinkTypeText(status.mPort);
    // An unknown link type does not return yet, so a record with both values unknown gets both
    // reports.
    if (!link)
        VX_REPORT_ERROR("Unhandled device link number: %d", status.mPort);
    const char* board = QuorlDeviceBoardText(status.mDeviceType);
    if (!board)
        VX_REPORT_ERROR("Unhandled board id: %d", status.mDeviceType);
    if (!link || !board)
        return {};
    // Link type 1 with board id 1 gives "Quorl (QN39)"; the defaults before any status, 0 and
    // 0xFF, give "No Link (No Device)".
    return QStringLiteral("%1 (%2)").arg(QLatin1String(link), QLatin1String(board));
}

// Latin-1 uses one byte per character, so size() here is the number of payload bytes. The cut
// keeps callers' fixed buffers of kMaxDescriptionLength + 1 bytes from overflowing.
QByteArray cQuorlDeviceStatusRepeater::DescriptionBytes(UBYTE d) const
{
    QByteArray text = GetDeviceDescription(d).toLatin1();
    if (text.size() > kMaxDescriptionLength) {
        VX_REPORT_ERROR("Device %d description '%s' is too long, truncating", d, text.constData());
        text.truncate(kMaxDescriptionLength);
    }
    return text;
}

void cQuorlDeviceStatusRepeater::PackDeviceStatus(cVXNetMessage& message, UBYTE d) const
{
    // The remainder keeps the index inside the array: with four devices, 5 reads record 1.
    const sQuorlDeviceStatus& status = mStatus[d % kNumberOfDevices];
    message.SetLength(kStatusMessageLength);
    // Clears the payload first, so bytes without a stored value go out as 0 and not as leftovers.
    for (UWORD i = 0; i < kStatusMessageLength; ++i)
        message.SetUBYTE(0, i);
    message.SetUBYTE(status.mAssignedId, kQuorlStatusLink);
    message.SetUBYTE(BoolToUBYTE(status.mPresent), kQuorlStatusConnected);
    message.SetUBYTE(status.mDeviceType, kQuorlStatusBoardId);
    message.SetUBYTE(status.mPort, kQuorlStatusLinkType);
    message.SetUBYTE(status.mPosition, kQuorlStatusPosition);
    message.SetUBYTE(static_cast<UBYTE>(status.mFirmwareUpdateState), kQuorlStatusFirmware);
    message.SetUBYTE(BoolToUBYTE(status.mStatusFlag), kQuorlStatusAudioSync);
    for (int i = 0; i < sQuorlDeviceStatus::kNumberOfStatusFlags; ++i)
        message.SetUBYTE(BoolToUBYTE(status.mStatusFlags[i]), static_cast<UWORD>(kQuorlStatusFlags + i));
}

void cQuorlDeviceStatusRepeater::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                                 cParameterMethod parameterMethod)
{
    if (parameterMethod < kStatusMethod || parameterMethod >= kStatusMethod + kNumberOfParameters) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    // Parameters lie in groups of one entry per device. With four devices, offset 9 is group 2,
    // device 1, and groupBase is kStatusMethod + 8, the method of device 0 in that group, which
    // the tests below compare with.
    const UWORD group = static_cast<UWORD>((parameterMethod - kStatusMethod) / kNumberOfDevices);
    const UBYTE d = static_cast<UBYTE>((parameterMethod - kStatusMethod) % kNumberOfDevices);
    const UWORD groupBase = static_cast<UWORD>(kStatusMethod + group * kNumberOfDevices);
    // mValid is not consulted: before the first status a subscriber gets the defaults, such as
    // position 0xFF, and the real values follow as changes.
    const sQuorlDeviceStatus& status = mStatus[d];

    // An event has no current value to send, so a new subscriber hears nothing until a flag next
    // comes on.
    if (groupBase == M_DEVICE_QOS_ERROR) {
        VX_REPORT_ERROR("Sync to source not implemented for M_DEVICE_QOS_ERROR");
        return;
    }
    if (groupBase == kStatusMethod) {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kStatusMessageLength);
        PackDeviceStatus(reply, d);
        SendNetMessage(reply);
        return;
    }
    if (groupBase == kDescriptionMethod) {
        const QByteArray text = DescriptionBytes(d);
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kMaxDescriptionLength + 1);
        // Fills the reply to the same fixed length as a description change. The last index lies
        // past the longest text, so that byte is 0.
        for (UWORD i = 0; i <= kMaxDescriptionLength; ++i)
            reply.SetUBYTE(i < text.size() ? static_cast<UBYTE>(text[i]) : 0, i);
        SendNetMessage(reply);
        return;
    }
    // The remaining groups each answer with a single byte.
    UBYTE value = 0;
    switch (groupBase) {
    case kConnectedMethod:
        value = BoolToUBYTE(status.mPresent);
        break;
    case kLinkTypeMethod:
        value = status.mPort;
        break;
    case kPositionMethod:
        value = status.mPosition;
        break;
    case kBoardIdMethod:
        value = status.mDeviceType;
        break;
    case kAudioSyncLockMethod:
        value = BoolToUBYTE(status.mStatusFlag);
        break;
    case kFirmwareUpdateStateMethod:
        value = static_cast<UBYTE>(status.mFirmwareUpdateState);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(value, 0);
    SendNetMessage(reply);
}
