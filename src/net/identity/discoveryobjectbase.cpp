#include "net/identity/discoveryobjectbase.h"

#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/seekobject.h"
#include "net/core/systembuilder.h"
#include "net/records/userprofile.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

enum eDiscoveryObjectAction : UBYTE
{
    DISCOVERY_ACTION_NONE,
    DISCOVERY_ACTION_REPORT,
    DISCOVERY_ACTION_STORE_ADDRESS_AND_ASK_TYPE,
    DISCOVERY_ACTION_SEEK_AGAIN,
    DISCOVERY_ACTION_STORE_TYPE_AND_LINK_NAME,
    DISCOVERY_ACTION_ASK_TYPE_AGAIN,
    DISCOVERY_ACTION_ASK_SECOND,
    DISCOVERY_ACTION_FINISH,
};

struct sDiscoveryObjectTransition
{
    UBYTE mNextState;
    UBYTE mAction;
};

// Indexed by state and event (reply ok, reply failed, countdown expired).
constexpr sDiscoveryObjectTransition kDiscoveryObjectTransitions[6][3] = {
    // 0 seeking
    { { 2, DISCOVERY_ACTION_STORE_ADDRESS_AND_ASK_TYPE }, { 1, DISCOVERY_ACTION_NONE }, { 0, DISCOVERY_ACTION_REPORT } },
    // 1 not found
    { { 1, DISCOVERY_ACTION_REPORT }, { 1, DISCOVERY_ACTION_REPORT }, { 0, DISCOVERY_ACTION_SEEK_AGAIN } },
    // 2 type asked
    { { 3, DISCOVERY_ACTION_STORE_TYPE_AND_LINK_NAME }, { 2, DISCOVERY_ACTION_ASK_TYPE_AGAIN }, { 2, DISCOVERY_ACTION_REPORT } },
    // 3 waiting for the unit name
    { { 4, DISCOVERY_ACTION_ASK_SECOND }, { 3, DISCOVERY_ACTION_NONE }, { 3, DISCOVERY_ACTION_REPORT } },
    // 4 second enquiry asked
    { { 5, DISCOVERY_ACTION_FINISH }, { 4, DISCOVERY_ACTION_NONE }, { 4, DISCOVERY_ACTION_REPORT } },
    // 5 identified
    { { 5, DISCOVERY_ACTION_REPORT }, { 5, DISCOVERY_ACTION_REPORT }, { 5, DISCOVERY_ACTION_REPORT } },
};

void DiscoveryObjectCopyText(char* dest, std::size_t size, const char* text)
{
    const char* source = text ? text : "";
    const std::size_t length = std::min(std::strlen(source), size - 1);
    std::memcpy(dest, source, length);
    dest[length] = '\0';
}

// Reads a run of up to three decimal digits; false when the text does not start with a digit.
bool DiscoveryObjectReadNumber(const char* text, int& value)
{
    if (!std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    value = 0;
    for (int i = 0; i < 3 && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + (text[i] - '0');
    return true;
}

} // namespace

cDiscoveryObjectBase::cDiscoveryObjectBase(const char* name, const char* namePrefix, const char* identificationName,
                                           UWORD numberOfParameters, bool inTickList)
    : cNetObject(name, numberOfParameters, inTickList, false)
{
    // The value byte, the unit name and what the derived objects mirror are values: no events.
    MarkParameterKinds();
    const char* prefix = namePrefix ? namePrefix : "";
    std::size_t prefixLength = std::strlen(prefix);
    if (prefixLength > kMaxNamePrefixLength) {
        VX_REPORT_ERROR("Name prefix too long (%d characters), cut to %d", static_cast<int>(prefixLength),
                        kMaxNamePrefixLength);
        prefixLength = kMaxNamePrefixLength;
    }
    std::memcpy(mNamePrefix, prefix, prefixLength);
    if (prefixLength > 0 && mNamePrefix[prefixLength - 1] != '/')
        mNamePrefix[prefixLength++] = '/';
    mNamePrefix[prefixLength] = '\0';

    if (std::strlen(identificationName ? identificationName : "") > kMaxIdentificationNameLength)
        VX_REPORT_ERROR("Identification object name too long: %s", identificationName);
    DiscoveryObjectCopyText(mIdentificationName, sizeof mIdentificationName, identificationName);
}

cDiscoveryObjectBase::~cDiscoveryObjectBase()
{
    Unregister();
}

std::string cDiscoveryObjectBase::GetIdentificationPath() const
{
    return std::string(mNamePrefix) + mIdentificationName;
}

void cDiscoveryObjectBase::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kValueMethod:
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("%s: empty value message dropped", mObjectName);
            return;
        }
        mValue = message.GetUBYTE(0);
        TellReceived(message, &mValue, 1);
        break;
    case kUnitNameMethod:
        // The copy of the box's name, which the pages show and this program's connect requests
        // carry, and a step of the identification: taken from the box it is linked with (or
        // another writer with the right the box asks); anyone else's changes nothing.
        if (!cConnectionRights::Instance().MayChange(message, mObjectName, PERMISSION_CONFIGURATION))
            break;
        NameReceived(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDiscoveryObjectBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                           cParameterMethod parameterMethod)
{
    switch (parameterMethod) {
    case kValueMethod: {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
        reply.SetUBYTE(mValue, 0);
        SendNetMessage(reply);
        break;
    }
    case kUnitNameMethod: {
        UBYTE padded[kUnitNameLength + 1];
        PadUnitName(padded);
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kUnitNameLength + 1);
        for (UWORD i = 0; i <= kUnitNameLength; ++i)
            reply.SetUBYTE(padded[i], i);
        SendNetMessage(reply);
        break;
    }
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        break;
    }
}

void cDiscoveryObjectBase::ActionTick()
{
    if (mState != STATE_NOT_FOUND)
        return;
    if (mCountdown > 0)
        --mCountdown;
    if (mCountdown == 0) {
        mCountdown = kSeekRepeatTicks;
        ProcessEvent(EVENT_COUNTDOWN_EXPIRED, nullptr);
    }
}

void cDiscoveryObjectBase::NameReceived(const cVXNetMessage& message)
{
    const UWORD length = message.GetLength();
    if (length == 0) {
        VX_REPORT_ERROR("%s: empty unit name message dropped", mObjectName);
        return;
    }
    const UWORD count = std::min<UWORD>(length, kUnitNameLength);
    if (!IsPrintableName(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), count)) {
        VX_REPORT_ERROR("%s: unit name holds a control character; dropped", mObjectName);
        return;
    }
    for (UWORD i = 0; i < count; ++i)
        mUnitName[i] = static_cast<char>(message.GetUBYTE(i));
    mUnitName[count] = '\0';
    // A name the identification object tells is the unit's own (renamed there, by an editor, say):
    // the pages that show it hear of it. A name anyone else writes here is kept, never passed on.
    if (IsFromIdentificationObject(message)) {
        UBYTE padded[kUnitNameLength + 1];
        PadUnitName(padded);
        TellReceived(message, padded, kUnitNameLength + 1);
    }
}

bool cDiscoveryObjectBase::IsFromIdentificationObject(const cVXNetMessage& message) const
{
    return mAddressKnown && message.GetConnectionId() == mIdentificationConnectionId
        && message.GetSource() == mIdentificationHandle;
}

void cDiscoveryObjectBase::PadUnitName(UBYTE (&payload)[kUnitNameLength + 1]) const
{
    const std::size_t length = std::strlen(mUnitName);
    for (std::size_t i = 0; i < std::size_t(kUnitNameLength); ++i)
        payload[i] = i < length ? static_cast<UBYTE>(mUnitName[i]) : ' ';
    payload[kUnitNameLength] = 0;
}

void cDiscoveryObjectBase::TellReceived(const cVXNetMessage& message, const UBYTE* stored, UWORD length)
{
    // Taken as written: the writer's form (its padding, a longer payload) reads as the stored one.
    cVXNetMessage taken(message);
    taken.SetLength(length);
    for (UWORD i = 0; i < length; ++i)
        taken.SetUBYTE(stored[i], i);
    InformValue(taken, &taken);
}

void cDiscoveryObjectBase::SetValue(UBYTE value)
{
    mValue = value;
    InformParameter(kValueMethod, &value, 1);
}

void cDiscoveryObjectBase::SetUnitName(const char* name)
{
    DiscoveryObjectCopyText(mUnitName, sizeof mUnitName, name);
    // The name mirrors the unit's, whose changes this object keeps without passing them on: what
    // the bus last told is not what the unit holds. A set is a request to rename the unit, told
    // again though unchanged.
    UBYTE padded[kUnitNameLength + 1];
    PadUnitName(padded);
    cVXNetMessage request(kUnitNameLength + 1);
    PrepareInform(request, kUnitNameMethod, kUnitNameLength + 1);
    for (UWORD i = 0; i <= kUnitNameLength; ++i)
        request.SetUBYTE(padded[i], i);
    RetellValue(request);
}

void cDiscoveryObjectBase::InformParameter(cParameterMethod method, const UBYTE* data, UWORD length)
{
    // A change of the object's own, told by the bus rule.
    InformValue(method, data, length);
}

void cDiscoveryObjectBase::SeekIdentification()
{
    const std::string path = GetIdentificationPath();
    if (path.size() >= sParameterLinkingCommand::kPathSize) {
        VX_REPORT_ERROR("Identification path too long: %s", path.c_str());
        return;
    }
    cVXNetMessage request(static_cast<UWORD>(path.size() + 1));
    request.SetConnectionId(kLocalConnection);
    request.SetDestination(0);
    request.SetSource(GetHandle());
    request.SetMethod(M_REG_FIND_OBJECT);
    request.SetString(path.c_str(), 0);
    SendNetMessage(request);
}

bool cDiscoveryObjectBase::StoreIdentificationAddress(const cVXNetMessage& reply)
{
    if (reply.GetLength() < 2) {
        VX_REPORT_ERROR("%s: find reply without a handle (%u bytes)", mObjectName, reply.GetLength());
        return false;
    }
    mIdentificationConnectionId = reply.GetConnectionId();
    mIdentificationHandle = reply.GetUWORD(0);
    mAddressKnown = true;
    return true;
}

bool cDiscoveryObjectBase::SendToIdentification(cVXNetMessage& message)
{
    if (!mAddressKnown) {
        VX_REPORT_ERROR("%s: the address of %s is not known, method 0x%X not sent", mObjectName,
                        mIdentificationName, message.GetMethod());
        return false;
    }
    message.SetConnectionId(mIdentificationConnectionId);
    message.SetDestination(mIdentificationHandle);
    message.SetSource(GetHandle());
    SendNetMessage(message);
    return true;
}

void cDiscoveryObjectBase::SendTypeEnquiry()
{
    cVXNetMessage message;
    message.SetMethod(kTypeEnquiryMethod);
    SendToIdentification(message);
}

void cDiscoveryObjectBase::SendSecondEnquiry()
{
    cVXNetMessage message;
    message.SetMethod(kSecondEnquiryMethod);
    SendToIdentification(message);
}

bool cDiscoveryObjectBase::ParseVersion(const char* text, UBYTE& major, UBYTE& minor, bool& letter)
{
    if (!text)
        return false;
    const char* v = std::strrchr(text, 'V');
    if (!v)
        return false;
    // The major digit, a separator and the minor digit must follow the "V" inside the text.
    const std::size_t after = std::strlen(v + 1);
    if (after < 3)
        return false;
    int majorValue = 0;
    int minorValue = 0;
    if (!DiscoveryObjectReadNumber(v + 1, majorValue) || !DiscoveryObjectReadNumber(v + 3, minorValue))
        return false;
    const bool hasLetter = after >= 4 && std::isalpha(static_cast<unsigned char>(v[4]));
    if (hasLetter)
        minorValue *= 10;
    if (majorValue > 0xFF || minorValue > 0xFF)
        return false;
    major = static_cast<UBYTE>(majorValue);
    minor = static_cast<UBYTE>(minorValue);
    letter = hasLetter;
    return true;
}

void cDiscoveryObjectBase::StoreUnitType(const cVXNetMessage& reply)
{
    reply.GetString(0, mUnitTypeText, sizeof mUnitTypeText);
    const eDiscoveredUnitType type = UnitTypeOfIdentification(mUnitTypeText);
    if (type == DISCOVERED_UNIT_UNKNOWN) {
        VX_REPORT_ERROR("Connection to unknown unit type '%s' is not supported", mUnitTypeText);
        return;
    }
    mUnitType = type;
    UBYTE major = 0;
    UBYTE minor = 0;
    bool letter = false;
    if (!ParseVersion(mUnitTypeText, major, minor, letter)) {
        VX_REPORT_ERROR("No firmware version in the identification '%s'", mUnitTypeText);
        return;
    }
    mMajorVersion = major;
    mMinorVersion = minor;
    mVersionLetter = letter ? 1 : 0;
}

void cDiscoveryObjectBase::LinkUnitName()
{
    AddParameterLinkingCommand(GetIdentificationPath().c_str(), kIdentificationUnitNameMethod, mObjectName,
                               kUnitNameMethod, true, 0, 1);
}

void cDiscoveryObjectBase::HandleIdentificationReply(const cVXNetMessage& message, bool ok)
{
    // Answers come from where the question went: the find from the router or the unit, the
    // enquiries from the identification object found.
    const bool fromTheUnit = mState == STATE_SEEKING
                                 ? FindAnswerComesFromTheSoughtPlace(GetIdentificationPath().c_str(),
                                                                     message.GetConnectionId())
                                 : !mAddressKnown || message.GetConnectionId() == mIdentificationConnectionId;
    if (!fromTheUnit) {
        VX_REPORT_ERROR("%s: answer from connection %u ignored", mObjectName, message.GetConnectionId());
        return;
    }
    if (!ok) {
        ProcessEvent(EVENT_REPLY_FAILED, &message);
        return;
    }
    if (mState == STATE_SEEKING && message.GetLength() < 2) {
        // A find reply without a handle found nothing.
        VX_REPORT_ERROR("%s: find reply without a handle (%u bytes)", mObjectName, message.GetLength());
        ProcessEvent(EVENT_REPLY_FAILED, &message);
        return;
    }
    if (mState == STATE_SECOND_ASKED && message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty answer to the second enquiry dropped", mObjectName);
        return;
    }
    ProcessEvent(EVENT_REPLY_OK, &message);
}

void cDiscoveryObjectBase::ProcessEvent(eIdentificationEvent event, const cVXNetMessage* message)
{
    if (mState < STATE_SEEKING || mState > STATE_IDENTIFIED || event < EVENT_REPLY_OK
        || event > EVENT_COUNTDOWN_EXPIRED) {
        VX_REPORT_ERROR("Unhandle action in Torv identification object, %d", mState);
        return;
    }
    const sDiscoveryObjectTransition transition = kDiscoveryObjectTransitions[mState][event];
    const bool needsReply = transition.mAction == DISCOVERY_ACTION_STORE_ADDRESS_AND_ASK_TYPE
                            || transition.mAction == DISCOVERY_ACTION_STORE_TYPE_AND_LINK_NAME
                            || transition.mAction == DISCOVERY_ACTION_FINISH;
    if (needsReply && !message) {
        // The unit name arrived where a reply was awaited: it does not fit the state.
        VX_REPORT_ERROR("ACTION_ERROR");
        return;
    }
    mState = transition.mNextState;
    switch (transition.mAction) {
    case DISCOVERY_ACTION_NONE:
        break;
    case DISCOVERY_ACTION_REPORT:
        VX_REPORT_ERROR("ACTION_ERROR");
        break;
    case DISCOVERY_ACTION_STORE_ADDRESS_AND_ASK_TYPE:
        if (StoreIdentificationAddress(*message))
            SendTypeEnquiry();
        break;
    case DISCOVERY_ACTION_SEEK_AGAIN:
        SeekIdentification();
        break;
    case DISCOVERY_ACTION_STORE_TYPE_AND_LINK_NAME:
        StoreUnitType(*message);
        LinkUnitName();
        break;
    case DISCOVERY_ACTION_ASK_TYPE_AGAIN:
        SendTypeEnquiry();
        break;
    case DISCOVERY_ACTION_ASK_SECOND:
        SendSecondEnquiry();
        break;
    case DISCOVERY_ACTION_FINISH:
        FinishIdentification(*message);
        break;
    default:
        VX_REPORT_ERROR("Unhandle action in Torv identification object, %d", transition.mAction);
        break;
    }
}
