#include "net/identity/stageboxdiscoveryobjectbase.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/midimanagerparameters.h"
#include "net/records/torvidentificationparameters.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr auto& kStageBoxIdentificationName = sTorvIdentificationParameters::kObjectName;
constexpr const char* kStageBoxChannelMapperName = sChannelMapperParameters::kObjectName;
constexpr auto& kStageBoxMIDIManagerName = sStageBoxMIDIManagerParameters::kObjectName;

// Parameters of the unit's identification object and channel mapper that the links use.
constexpr cParameterMethod kStageBoxIdentificationMixerConfiguration =
    sTorvIdentificationParameters::M_MIXER_CONFIGURATION;
constexpr cParameterMethod kStageBoxIdentificationInputConfiguration = sTorvIdentificationParameters::M_STEREO_LINKS;
constexpr cParameterMethod kStageBoxIdentificationLinkTrigger = sTorvIdentificationParameters::M_AUDIO_CORE_PRESENT;
constexpr cParameterMethod kStageBoxChannelMapperRowA = MethodOf(sChannelMapperParameters::P_TALKBACK_ASSIGNS);
constexpr cParameterMethod kStageBoxChannelMapperRowB = MethodOf(sChannelMapperParameters::P_SIGNAL_GENERATOR_ASSIGNS);
constexpr cParameterMethod kStageBoxMIDIManagerSetting = sMIDIManagerParameters::kChannelMethod;

// The system builder calls this in place of retrying when the MIDI manager of the MIDI-setting link
// does not exist. A box builds its MIDI manager with its engine, before it raises the link trigger,
// so a manager that is missing then will not come: the link is given up instead of holding up
// every later link of the builder.
void StageBoxMIDILinkGivenUp(const sParameterLinkingCommand& command)
{
    VX_REPORT_ERROR("MIDI setting link of \"%s\" given up: no \"%s\"", command.mDestinationPath, command.mSourcePath);
}

} // namespace

cStageBoxDiscoveryObjectBase::cStageBoxDiscoveryObjectBase(const char* name, const char* namePrefix, bool inTickList,
                                                           bool seekNow)
    : cDiscoveryObjectBase(name, namePrefix, kStageBoxIdentificationName, kNumberOfParameters, inTickList)
{
    if (seekNow)
        SeekIdentification();
}

cStageBoxDiscoveryObjectBase::~cStageBoxDiscoveryObjectBase()
{
    Unregister();
}

void cStageBoxDiscoveryObjectBase::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_REPLY_OK:
        HandleIdentificationReply(message, true);
        return;
    case M_REPLY_FAIL:
        HandleIdentificationReply(message, false);
        return;
    case kMixerConfigurationMethod:
        MixerConfigurationMessage(message);
        return;
    case kInputConfigurationMethod:
        InputConfigurationMessage(message);
        return;
    case kLinkTriggerMethod:
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("%s: empty link trigger dropped", mObjectName);
            return;
        }
        if (message.GetUBYTE(0) != 0)
            LinkAll();
        return;
    default:
        break;
    }
    if (method >= kRowAMethod && method < kRowBMethod + kRowLength) {
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("%s: empty value for parameter 0x%X dropped", mObjectName, method);
            return;
        }
        UBYTE& entry = method < kRowBMethod ? mRowA[method - kRowAMethod] : mRowB[method - kRowBMethod];
        entry = message.GetUBYTE(0);
        TellReceived(message, &entry, 1);
        return;
    }
    cDiscoveryObjectBase::EntrypointMessage(message);
}

void cStageBoxDiscoveryObjectBase::MixerConfigurationMessage(const cVXNetMessage& message)
{
    if (message.GetLength() < kMixerConfigurationMessageLength) {
        VX_REPORT_ERROR("%s: mixer configuration message of %u bytes dropped", mObjectName, message.GetLength());
        return;
    }
    sMixerConfigurationSettings configuration;
    configuration.UnpackMessage(message);
    if (!configuration.IsValid()) {
        VX_REPORT_ERROR("%s: Not a valid mixer configuration", mObjectName);
        return;
    }
    const UBYTE flag = message.GetUBYTE(sMixerConfigurationSettings::kMessageSize);
    // The configuration in force again (a link made anew, a subscriber writing back what it was
    // told) changes nothing: the surface and the pages are rebuilt only for another one.
    if (!mFirstConfiguration && configuration == mMixerConfiguration && flag == mMixerConfigurationFlag)
        return;
    mMixerConfiguration = configuration;
    mMixerConfigurationFlag = flag;
    cVXNetMessage stored(kMixerConfigurationMessageLength);
    PackMixerConfiguration(stored);
    TellReceived(message, stored.GetPayloadPointer(0), kMixerConfigurationMessageLength);
    if (mFirstConfiguration) {
        mFirstConfiguration = false;
        mIdentified = true;
        IdentificationComplete();
    } else {
        MixerConfigurationReceived();
    }
}

void cStageBoxDiscoveryObjectBase::InputConfigurationMessage(const cVXNetMessage& message)
{
    if (message.GetLength() < sizeof(sInputConfigurationSettings)) {
        VX_REPORT_ERROR("%s: input configuration message of %u bytes dropped", mObjectName, message.GetLength());
        return;
    }
    sInputConfigurationSettings configuration;
    for (int i = 0; i < sInputConfigurationSettings::kNumberOfInputPairs; ++i)
        configuration.mStereoLinks[i] = message.GetUBYTE(static_cast<UWORD>(i));
    // The stereo links in force again change nothing: no strip is made again for them.
    if (configuration == mInputConfiguration)
        return;
    mInputConfiguration = configuration;
    TellReceived(message, mInputConfiguration.mStereoLinks, sizeof(sInputConfigurationSettings));
    if (!mFirstConfiguration)
        InputConfigurationReceived();
}

void cStageBoxDiscoveryObjectBase::PackMixerConfiguration(cVXNetMessage& into) const
{
    mMixerConfiguration.PackMessage(into, 0);
    into.SetUBYTE(mMixerConfigurationFlag, sMixerConfigurationSettings::kMessageSize);
}

void cStageBoxDiscoveryObjectBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                                   cParameterMethod parameterMethod)
{
    if (parameterMethod == kMixerConfigurationMethod) {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kMixerConfigurationMessageLength);
        PackMixerConfiguration(reply);
        SendNetMessage(reply);
        return;
    }
    if (parameterMethod == kInputConfigurationMethod) {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, sizeof(sInputConfigurationSettings));
        for (int i = 0; i < sInputConfigurationSettings::kNumberOfInputPairs; ++i)
            reply.SetUBYTE(mInputConfiguration.mStereoLinks[i], static_cast<UWORD>(i));
        SendNetMessage(reply);
        return;
    }
    if (parameterMethod >= kRowAMethod && parameterMethod < kRowBMethod + kRowLength) {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
        reply.SetUBYTE(parameterMethod < kRowBMethod ? mRowA[parameterMethod - kRowAMethod]
                                                     : mRowB[parameterMethod - kRowBMethod],
                       0);
        SendNetMessage(reply);
        return;
    }
    cDiscoveryObjectBase::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}

void cStageBoxDiscoveryObjectBase::NameReceived(const cVXNetMessage& message)
{
    // Once identified, the name this object holds written again (a subscriber writing back what
    // it was told, padded with spaces as the answer is) is no step of the identification, nor is a
    // new name the identification object tells (the unit renamed, by an editor say).
    const auto trimmed = [](const char* text, std::size_t length) {
        while (length > 0 && text[length - 1] == ' ')
            --length;
        return std::string(text, length);
    };
    const auto* bytes = reinterpret_cast<const char*>(message.GetPayloadPointer(0));
    const UWORD count = std::min<UWORD>(message.GetLength(), kUnitNameLength);
    const bool held = mState == STATE_IDENTIFIED && count > 0
                      && trimmed(bytes, std::size_t(std::find(bytes, bytes + count, '\0') - bytes))
                             == trimmed(mUnitName, std::strlen(mUnitName));
    const bool renamed = mState == STATE_IDENTIFIED && IsFromIdentificationObject(message);
    cDiscoveryObjectBase::NameReceived(message);
    if (message.GetLength() > 0 && !held && !renamed)
        ProcessEvent(EVENT_REPLY_OK, nullptr);
}

void cStageBoxDiscoveryObjectBase::FinishIdentification(const cVXNetMessage& reply)
{
    mAnswerByte = reply.GetUBYTE(0);
    if (mAnswerByte == 0) {
        LinkTrigger();
        return;
    }
    mIdentified = true;
    IdentificationComplete();
}

void cStageBoxDiscoveryObjectBase::SendMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    cVXNetMessage message(kMixerConfigurationMessageLength);
    message.SetMethod(kMixerConfigurationRequestMethod);
    configuration.PackMessage(message, 0);
    message.SetUBYTE(0, sMixerConfigurationSettings::kMessageSize);
    SendToIdentification(message);
}

void cStageBoxDiscoveryObjectBase::SendInputConfiguration(const sInputConfigurationSettings& configuration)
{
    if (configuration == mInputConfiguration)
        return;
    cVXNetMessage message(sizeof(sInputConfigurationSettings));
    message.SetMethod(kInputConfigurationRequestMethod);
    for (int i = 0; i < sInputConfigurationSettings::kNumberOfInputPairs; ++i)
        message.SetUBYTE(configuration.mStereoLinks[i], static_cast<UWORD>(i));
    SendToIdentification(message);
}

void cStageBoxDiscoveryObjectBase::SetRowValue(UBYTE* row, cParameterMethod baseMethod, UBYTE index, UBYTE value)
{
    if (index >= kRowLength) {
        VX_REPORT_ERROR("%s: row index %d out of range", mObjectName, index);
        return;
    }
    row[index] = value;
    // The rows mirror the unit's channel mapper, which clears its talkback assigns without telling
    // anybody (a clear request, a repatch): what the bus last told may not be what the unit holds.
    // A set is a request to make the unit's entry this one, told again though unchanged.
    cVXNetMessage entry(1);
    PrepareInform(entry, baseMethod + index, 1).SetUBYTE(value, 0);
    RetellValue(entry);
}

void cStageBoxDiscoveryObjectBase::SetRowAValue(UBYTE index, UBYTE value)
{
    SetRowValue(mRowA, kRowAMethod, index, value);
}

void cStageBoxDiscoveryObjectBase::SetRowBValue(UBYTE index, UBYTE value)
{
    SetRowValue(mRowB, kRowBMethod, index, value);
}

void cStageBoxDiscoveryObjectBase::LinkTrigger()
{
    // The present trigger is sent at once, so a unit whose trigger is already set starts the links.
    AddParameterLinkingCommand(GetIdentificationPath().c_str(), cParameterMethod(kStageBoxIdentificationLinkTrigger),
                               mObjectName, kLinkTriggerMethod, false, 0, 1);
}

void cStageBoxDiscoveryObjectBase::LinkAll()
{
    const std::string identification = GetIdentificationPath();
    AddParameterLinkingCommand(identification.c_str(), cParameterMethod(kStageBoxIdentificationInputConfiguration),
                               mObjectName, kInputConfigurationMethod, false, 0, 1);
    AddParameterLinkingCommand(identification.c_str(), cParameterMethod(kStageBoxIdentificationMixerConfiguration),
                               mObjectName, kMixerConfigurationMethod, false, 0, 1);
    const std::string mapper = std::string(mNamePrefix) + kStageBoxChannelMapperName;
    for (UWORD i = 0; i < kRowLength; ++i)
        AddParameterLinkingCommand(mapper.c_str(), kStageBoxChannelMapperRowA + i, mObjectName, kRowAMethod + i, true,
                                   0, 1);
    for (UWORD i = 0; i < kRowLength; ++i)
        AddParameterLinkingCommand(mapper.c_str(), kStageBoxChannelMapperRowB + i, mObjectName, kRowBMethod + i, true,
                                   0, 1);
    const std::string midi = std::string(mNamePrefix) + kStageBoxMIDIManagerName;
    if (cSystemBuilder* builder = GetSystemBuilder()) {
        sParameterLinkingCommand command = CreateParameterLinkingCommand(
            midi.c_str(), cParameterMethod(kStageBoxMIDIManagerSetting), mObjectName, kValueMethod, true, 0, 1);
        command.mCallBackFunction = &StageBoxMIDILinkGivenUp;
        builder->AddLinkCommandToList(command, true);
    }
}
