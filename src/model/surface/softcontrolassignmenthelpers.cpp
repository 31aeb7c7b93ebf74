/*
 * Translates a channel strip key into what a soft control needs to reach that channel: the name of
 * the network object that holds it and the number of its level, mute, PAFL, send or talkback
 * parameter. The answers depend on copies of the mixer and input configurations, which are taken
 * from the discovery object and guarded by one mutex. Most lookups first ask DoesChannelExist,
 * then combine a base for the strip type with an offset for the strip number. A missing or
 * unsupported channel gives an empty name or parameter 0, so callers can test for these. Object
 * name and parameter belong together and must be asked for with the same key.
 */
#include "model/surface/softcontrolassignmenthelpers.h"

#include "model/fx/fxmanagername.h"
#include "model/fx/fxtaputility.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/processinstance.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/meteringutility.h"

#include <cstdio>
#include <string>

namespace {

vx::cProcessInstance<cSoftControlAssignmentHelpers> gHelpers;

constexpr UBYTE kInputs = 48;
constexpr UBYTE kFXReturns = 16;
constexpr UBYTE kDCAs = 16;
// The mix number that GetTalkbackAssignParameter takes as no mix.
constexpr UBYTE kNoMix = 255;

} // namespace

cSoftControlAssignmentHelpers* cSoftControlAssignmentHelpers::Instance()
{
    return gHelpers.Instance([] { return new cSoftControlAssignmentHelpers; },
                             [](cSoftControlAssignmentHelpers* helpers) {
                                 // Loads both configurations from the discovery object. If there
                                 // is none yet, the helpers keep what they hold until an Update or
                                 // Set call brings a configuration.
                                 helpers->UpdateMixerConfiguration();
                                 helpers->UpdateInputConfiguration();
                             });
}

void cSoftControlAssignmentHelpers::DestroyInstance()
{
    gHelpers.DestroyInstance();
}

void cSoftControlAssignmentHelpers::UpdateMixerConfiguration()
{
    // Without a discovery object the last known configuration stays in force.
    if (const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject())
        SetMixerConfiguration(discovery->GetMixerConfiguration());
}

void cSoftControlAssignmentHelpers::UpdateInputConfiguration()
{
    if (const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject())
        SetInputConfiguration(discovery->GetInputConfiguration());
}

void cSoftControlAssignmentHelpers::PrefixedName(char* out, const char* name)
{
    const cDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    // The buffer must hold kNameSize bytes; a longer name is cut. Without a discovery object the
    // name is written without a prefix.
    std::snprintf(out, kNameSize, "%s%s", discovery ? discovery->GetNamePrefix() : "", name);
}

void cSoftControlAssignmentHelpers::SetMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    QMutexLocker lock(&mConfigurationLock);
    mMixerConfiguration = configuration;
}

void cSoftControlAssignmentHelpers::SetInputConfiguration(const sInputConfigurationSettings& configuration)
{
    QMutexLocker lock(&mConfigurationLock);
    mInputConfiguration = configuration;
}

sMixerConfigurationSettings cSoftControlAssignmentHelpers::GetMixerConfiguration() const
{
    // The copy is made under the lock, so a caller can work on it afterwards without seeing a
    // half-written configuration. A calculation that needs several values should take one copy and
    // use it throughout.
    QMutexLocker lock(&mConfigurationLock);
    return mMixerConfiguration;
}

UBYTE cSoftControlAssignmentHelpers::GetFirstChannelOfPair(UBYTE input) const
{
    // Even inputs are the first of their pair already. Numbers of 48 and above go back unchanged
    // too, which keeps the index into the stereo links below 24.
    if (input >= kInputs || input % 2 == 0)
        return input;
    QMutexLocker lock(&mConfigurationLock);
    // There is one link entry per pair: input 5 looks at entry 2 and becomes input 4 when linked,
    // or stays 5 when not.
    return mInputConfiguration.mStereoLinks[input / 2] != 0 ? UBYTE(input - 1) : input;
}

sChannelStripKey cSoftControlAssignmentHelpers::ResolveStereoLinkedChannel(sChannelStripKey key) const
{
    // Other strip types pass through unchanged; the stereo links concern inputs alone.
    if (key.mStripType == STRIP_INPUT)
        key.mStripNumber = GetFirstChannelOfPair(key.mStripNumber);
    return key;
}

// Gives the channel's place within its own mixer object, to be added to a base parameter. It has
// to agree with NetObjectName, which picks the object: for FX channels the number is split between
// the two. An error also gives 0, which is a valid offset, so ChannelParameter checks that the
// channel exists beforehand.
UWORD cSoftControlAssignmentHelpers::GetChannelParameterOffset(sChannelStripKey key) const
{
    switch (key.mStripType) {
    case STRIP_INPUT:
        return GetFirstChannelOfPair(key.mStripNumber);
    case STRIP_MONO_FX_SEND:
        // Two sends share an object, so the lowest bit picks the one within it and the remaining
        // bits pick the object.
        return key.mStripNumber & 1;
    case STRIP_STEREO_FX_SEND:
        // Stereo sends are counted on after the mono ones. With 3 mono sends, stereo send 2 is
        // send 5 overall: offset 1 in the object numbered 3.
        return UWORD((key.mStripNumber + GetMixerConfiguration().mNumberOfMonoFXSends) & 1);
    case STRIP_FX_RETURN:
        // Each return takes two parameters, and two returns share an object: return 5 has offset 2
        // in the object numbered 3.
        return UWORD((key.mStripNumber & 1) * 2);
    case STRIP_DCA:
        return key.mStripNumber;
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        // The two monitor channels have a mute parameter each, chosen in ChannelParameter, so no
        // offset is needed.
        return 0;
    default:
        if (IsBusType(key.mStripType)) {
            const sMixerConfigurationSettings configuration = GetMixerConfiguration();
            // Checked against the same copy that supplies the number, so a configuration change in
            // between cannot mix the two.
            if (configuration.DoesMixChannelExist(key))
                return configuration.GetNumberOfMixChannel(key);
            VX_REPORT_ERROR("Channel is not in current mixer config");
            return 0;
        }
        VX_REPORT_ERROR("Unsupported channel type");
        return 0;
    }
}

std::string cSoftControlAssignmentHelpers::NetObjectName(sChannelStripKey key) const
{
    // A channel outside the current configuration gives an empty name, without a report from here.
    if (!DoesChannelExist(key))
        return {};
    char name[kNameSize] {};
    switch (key.mStripType) {
    case STRIP_INPUT:
        PrefixedName(name, sInputMixerParameters::kObjectName);
        break;
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND: {
        int n = key.mStripNumber;
        // The same count as in GetChannelParameterOffset; the two must change together, or the
        // name and the parameter would point to different sends.
        if (key.mStripType == STRIP_STEREO_FX_SEND)
            n += GetMixerConfiguration().mNumberOfMonoFXSends;
        // Object numbers start at 1: sends 0 and 1 are in object 1, sends 2 and 3 in object 2. The
        // FX mixer names are used without the discovery prefix that the other mixers get.
        std::snprintf(name, sizeof name, sFXSendMixerParameters::kObjectNameFormat, n / 2 + 1);
        break;
    }
    case STRIP_FX_RETURN:
        std::snprintf(name, sizeof name, sFXReturnMixerParameters::kObjectNameFormat, key.mStripNumber / 2 + 1);
        break;
    case STRIP_DCA:
        PrefixedName(name, sDCALevelsAndMutesParameters::kObjectName);
        break;
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        PrefixedName(name, sMonitorMixerParameters::kObjectName);
        break;
    default:
        if (IsBusType(key.mStripType))
            PrefixedName(name, sMixMixerParameters::kObjectName);
        else
            VX_REPORT_ERROR("Unsupported channel type");
        break;
    }
    return name;
}

void cSoftControlAssignmentHelpers::GetNetObjectName(char* out, sChannelStripKey key) const
{
    // The buffer must hold kNameSize bytes. It receives an empty string when the channel has no
    // object.
    std::snprintf(out, kNameSize, "%s", NetObjectName(key).c_str());
}

UWORD cSoftControlAssignmentHelpers::ChannelParameter(sChannelStripKey key, eParameterKind kind) const
{
    // A result of 0 means that there is no such parameter.
    if (!DoesChannelExist(key))
        return 0;
    // The level, mute and PAFL bases of a channel's mixer object.
    const auto pick = [kind](UWORD level, UWORD mute, UWORD pafl) {
        // Gain is the kind that falls through to the level, so GetGainParameter answers with the
        // channel's fader.
        return kind == KIND_MUTE ? mute : kind == KIND_PAFL ? pafl : level;
    };
    UWORD base = 0;
    switch (key.mStripType) {
    case STRIP_INPUT:
        base = pick(sInputMixerParameters::kFaderBase, sInputMixerParameters::kMuteBase,
                    sInputMixerParameters::kListenBase);
        break;
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        base = pick(sFXSendMixerParameters::kLevelParam, sFXSendMixerParameters::kMuteParam,
                    sFXSendMixerParameters::kListenParam);
        break;
    case STRIP_FX_RETURN:
        base = pick(sFXReturnMixerParameters::kFaderBase, sFXReturnMixerParameters::kMuteBase,
                    sFXReturnMixerParameters::kListenBase);
        break;
    case STRIP_DCA:
        // The DCA constants are parameter indexes, so the picked one is turned into a method
        // before the offset is added; the other bases are used as they stand.
        base = UWORD(MethodOf(cParameterIndex(pick(sDCALevelsAndMutesParameters::kLevelParam, sDCALevelsAndMutesParameters::kMuteParam,
                            sDCALevelsAndMutesParameters::kListenParam))));
        break;
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        // Only mute is left for the monitor channels after these two checks. The return below
        // skips the common offset step, as each channel has its own mute parameter.
        if (kind == KIND_PAFL) {
            VX_REPORT_ERROR("Cannot PAFL a monitor channel");
            return 0;
        }
        if (kind == KIND_GAIN) {
            VX_REPORT_ERROR("Cannot set the level of a monitor channel");
            return 0;
        }
        return UWORD(MethodOf(cParameterIndex(key.mStripType == STRIP_MONO_WEDGE ? sMonitorMixerParameters::MONITOR_1_MUTE
                                                          : sMonitorMixerParameters::MONITOR_2_MUTE)));
    default:
        if (!IsBusType(key.mStripType)) {
            VX_REPORT_ERROR("Unsupported channel type");
            return 0;
        }
        base = pick(sMixMixerParameters::kFaderBase, sMixMixerParameters::kMuteBase, sMixMixerParameters::kListenBase);
        break;
    }
    // For the mute of FX return 3 this is kMuteBase + 2, in the object numbered 2.
    return UWORD(base + GetChannelParameterOffset(key));
}

UWORD cSoftControlAssignmentHelpers::GetMuteParameter(sChannelStripKey key) const
{
    return ChannelParameter(key, KIND_MUTE);
}

UWORD cSoftControlAssignmentHelpers::GetPAFLParameter(sChannelStripKey key) const
{
    return ChannelParameter(key, KIND_PAFL);
}

UWORD cSoftControlAssignmentHelpers::GetGainParameter(sChannelStripKey key) const
{
    return ChannelParameter(key, KIND_GAIN);
}

// Tells whether the channel can send to the mix at all. A pair of types that do not go together is
// reported, while a channel or mix that does not exist gives false without a report from here. The
// send functions below rely on this check to limit the types they handle.
bool cSoftControlAssignmentHelpers::IsSendGainConfigurationValid(sChannelStripKey channel, sChannelStripKey mix) const
{
    if (!DoesChannelExist(channel) || !DoesChannelExist(mix))
        return false;
    const eChannelStripType source = channel.mStripType;
    switch (mix.mStripType) {
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        if (source == STRIP_INPUT || source == STRIP_MONO_GROUP || source == STRIP_STEREO_GROUP
            || source == STRIP_FX_RETURN)
            return true;
        VX_REPORT_ERROR("Cannot send channel type %d to Aux/FX Send channel", int(source));
        return false;
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        // The range depends on the order of the strip type enumerators; a type inserted between
        // these two would be accepted as a matrix source unless excluded like the FX sends.
        if (source >= STRIP_MONO_GROUP && source <= STRIP_MAIN_LR && source != STRIP_MONO_FX_SEND
            && source != STRIP_STEREO_FX_SEND)
            return true;
        VX_REPORT_ERROR("Cannot send channel type %d to Matrix channel", int(source));
        return false;
    default:
        VX_REPORT_ERROR("Cannot send to channel type %d", int(mix.mStripType));
        return false;
    }
}

UWORD cSoftControlAssignmentHelpers::GetSendGainParameter(sChannelStripKey channel, sChannelStripKey mix) const
{
    if (!IsSendGainConfigurationValid(channel, mix))
        return 0;
    // One copy supplies all the mix and bus numbers in the sums below.
    const sMixerConfigurationSettings configuration = GetMixerConfiguration();
    // Matrix sends come first because their sources share one layout, with 20 parameters per
    // source: source mix 3 to matrix number 5 is the base plus 20 * 3 + 5 = 65.
    if (mix.mStripType == STRIP_MONO_MATRIX || mix.mStripType == STRIP_STEREO_MATRIX)
        return UWORD(sMixMixerParameters::kMatrixSendLevelBase + 20 * configuration.GetNumberOfMixChannel(channel)
                     + configuration.GetNumberOfMixChannel(mix));
    switch (channel.mStripType) {
    case STRIP_INPUT:
        // Each input has 30 sends, one per bus. A linked input uses those of the first of its
        // pair: input 5 linked to 4, bus 7, is the base plus 30 * 4 + 7 = 127.
        return UWORD(sInputMixerParameters::kSendLevelBase + 30 * GetFirstChannelOfPair(channel.mStripNumber)
                     + configuration.GetBusNumberForMix(mix));
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        // Group sends have 20 parameters per group and count the target by its mix number, not by
        // the bus number that inputs and FX returns use.
        return UWORD(sMixMixerParameters::kGroupSendLevelBase + 20 * configuration.GetNumberOfMixChannel(channel)
                     + configuration.GetNumberOfMixChannel(mix));
    case STRIP_FX_RETURN:
        // The second return of an object has its sends 60 parameters further on: return 3 to bus 7
        // is the base plus 67.
        return UWORD(sFXReturnMixerParameters::kSendLevelBase + configuration.GetBusNumberForMix(mix)
                     + (channel.mStripNumber & 1 ? 60 : 0));
    // The validity check admits just the sources above for aux and FX sends, so this is reached
    // only if the two lists no longer agree.
    default:
        VX_REPORT_ERROR("Invalid send gain parameter request");
        return 0;
    }
}

std::string cSoftControlAssignmentHelpers::SendGainNetObjectName(sChannelStripKey channel, sChannelStripKey mix) const
{
    // The send belongs to the sending channel's object, so the mix is needed for the check alone.
    return IsSendGainConfigurationValid(channel, mix) ? NetObjectName(channel) : std::string();
}

void cSoftControlAssignmentHelpers::GetTalkbackAssignNetObjectName(char* out, sChannelStripKey key) const
{
    // Cleared first, so that a channel without a talkback assign leaves an empty string.
    out[0] = '\0';
    if (GetTalkbackAssignParameter(key) != 0)
        std::snprintf(out, kNameSize, "%s", sChannelMapperParameters::kObjectName);
}

UWORD cSoftControlAssignmentHelpers::GetTalkbackAssignParameter(sChannelStripKey key) const
{
    if (!IsBusType(key.mStripType) || !DoesChannelExist(key))
        return 0;
    // The configuration is read anew after the existence check, and a mix number of 255 gives 0
    // instead of being added to the base.
    const UBYTE mix = GetMixerConfiguration().GetNumberOfMixChannel(key);
    return mix == kNoMix ? 0 : UWORD(MethodOf(sChannelMapperParameters::P_TALKBACK_ASSIGNS) + mix);
}

bool cSoftControlAssignmentHelpers::DoesChannelExist(sChannelStripKey key) const
{
    // Inputs, FX returns and DCAs have fixed counts; the mixes depend on the mixer configuration.
    // Other types do not exist, and no report is made, so this can be used as a plain question.
    switch (key.mStripType) {
    case STRIP_INPUT:
        return key.mStripNumber < kInputs;
    case STRIP_FX_RETURN:
        return key.mStripNumber < kFXReturns;
    case STRIP_DCA:
        return key.mStripNumber < kDCAs;
    default:
        if (IsMixType(key.mStripType))
            return GetMixerConfiguration().DoesMixChannelExist(key);
        // One wedge and one IEM mix, whatever the bus configuration.
        if (key.mStripType == STRIP_MONO_WEDGE || key.mStripType == STRIP_STEREO_IEM)
            return key.mStripNumber == 0;
        return false;
    }
}

UBYTE cSoftControlAssignmentHelpers::GetSelectChannelNumber(sChannelStripKey key) const
{
    if (IsMixType(key.mStripType))
        return GetMixerConfiguration().GetNumberOfMixChannel(key);
    // FX returns count in steps of two here: return 3 gives 6.
    if (key.mStripType == STRIP_FX_RETURN)
        return UBYTE(key.mStripNumber * 2);
    return key.mStripNumber;
}

UBYTE cSoftControlAssignmentHelpers::GetMixChannelNumber(sChannelStripKey key) const
{
    // The range depends on the enumerator order. Unlike GetSelectChannelNumber, these types give
    // their bus number, not their mix number; matrices give the mix number in both.
    if (key.mStripType >= STRIP_MONO_GROUP && key.mStripType <= STRIP_MAIN_MC)
        return GetMixerConfiguration().GetBusNumberForMix(key);
    if (key.mStripType == STRIP_MAIN_LR)
        return 0;
    if (key.mStripType == STRIP_MONO_MATRIX || key.mStripType == STRIP_STEREO_MATRIX)
        return GetMixerConfiguration().GetNumberOfMixChannel(key);
    if (key.mStripType == STRIP_FX_RETURN)
        return UBYTE(key.mStripNumber * 2);
    return key.mStripNumber;
}

// In main mix modes 2 and 4 the two main strip types count as one mix, whatever their strip
// numbers. In other modes, and for any other pair, the keys themselves must be equal.
bool cSoftControlAssignmentHelpers::IsSameMix(sChannelStripKey a, sChannelStripKey b) const
{
    const auto isMain = [](eChannelStripType type) { return type == STRIP_MAIN_MC || type == STRIP_MAIN_LR; };
    if (isMain(a.mStripType) && isMain(b.mStripType)) {
        const UBYTE mode = GetMixerConfiguration().mMainMixMode;
        if (mode == 2 || mode == 4)
            return true;
    }
    return a == b;
}

sChannelStripKey cSoftControlAssignmentHelpers::GetDefaultMix() const
{
    sChannelStripKey key;
    // With main mix mode 0 the key stays as default constructed; otherwise its type alone is set
    // to the LR main.
    if (GetMixerConfiguration().mMainMixMode != 0)
        key.mStripType = STRIP_MAIN_LR;
    return key;
}

void cSoftControlAssignmentHelpers::GetFXUnitNetObjectName(char* out, UBYTE unit) const
{
    // Units are counted from 0 here and from 1 in the object names, so unit 0 asks for name 1. For
    // a unit of 8 or more the buffer is left as it was.
    if (unit >= 8) {
        VX_REPORT_ERROR("FXUnit %d is not valid", unit);
        return;
    }
    PrefixedName(out, sFXManagerName::ObjectName(unit + 1).c_str());
}

UWORD cSoftControlAssignmentHelpers::GetTapDelayMeterParameter(ULONG programType, UBYTE unit, bool first) const
{
    // A program without tap delay gives 0 before the unit is looked at, so it causes no report. 0
    // therefore means that there is no meter to link to.
    if (!cFXTapUtility::IsTapDelayProgram(programType))
        return 0;
    if (unit > 7) {
        VX_REPORT_ERROR("FXUnit %d is not valid", unit);
        return 0;
    }
    return cMeteringUtility::GetParamPoint(first ? METER_TYPE_FX_TAP_1 : METER_TYPE_FX_TAP_2, unit);
}
