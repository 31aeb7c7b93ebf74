#include "model/surface/softcontrolassignmenthelpers.h"

#include "net/core/errorreport.h"
#include "net/core/processinstance.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

#include <cstdio>

namespace {

vx::cProcessInstance<cSoftControlAssignmentHelpers> gHelpers;

constexpr UBYTE kInputs = 48;
constexpr UBYTE kFXReturns = 16;
constexpr UBYTE kDCAs = 16;
constexpr UBYTE kNoMix = 255;

} // namespace

cSoftControlAssignmentHelpers* cSoftControlAssignmentHelpers::Instance()
{
    return gHelpers.Instance([] { return new cSoftControlAssignmentHelpers; }, [](cSoftControlAssignmentHelpers*) {});
}

void cSoftControlAssignmentHelpers::PrefixedName(char* out, const char* name)
{
    const cDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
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
    QMutexLocker lock(&mConfigurationLock);
    return mMixerConfiguration;
}

sChannelStripKey cSoftControlAssignmentHelpers::ResolveStereoLinkedChannel(sChannelStripKey key) const
{
    if (key.mStripType != STRIP_INPUT || key.mStripNumber >= kInputs || key.mStripNumber % 2 == 0)
        return key;
    QMutexLocker lock(&mConfigurationLock);
    if (mInputConfiguration.mStereoLinks[key.mStripNumber / 2] != 0)
        key.mStripNumber = UBYTE(key.mStripNumber - 1);
    return key;
}

void cSoftControlAssignmentHelpers::GetNetObjectName(char* out, sChannelStripKey key) const
{
    out[0] = '\0';
    if (!DoesChannelExist(key))
        return;
    if (key.mStripType == STRIP_INPUT)
        PrefixedName(out, "Input Mixer");
    else if (IsMixType(key.mStripType))
        PrefixedName(out, "Mix Mixer");
    else
        VX_REPORT_ERROR("Unsupported channel type");
}

UWORD cSoftControlAssignmentHelpers::GetMuteParameter(sChannelStripKey key) const
{
    if (!DoesChannelExist(key))
        return 0;
    if (key.mStripType == STRIP_INPUT)
        return UWORD(0x1690 + key.mStripNumber);
    const UBYTE mix = GetMixerConfiguration().GetNumberOfMixChannel(key);
    return IsMixType(key.mStripType) && mix != kNoMix ? UWORD(0x12A8 + mix) : 0;
}

UWORD cSoftControlAssignmentHelpers::GetPAFLParameter(sChannelStripKey key) const
{
    if (!DoesChannelExist(key))
        return 0;
    if (key.mStripType == STRIP_INPUT)
        return UWORD(0x16F0 + key.mStripNumber);
    const UBYTE mix = GetMixerConfiguration().GetNumberOfMixChannel(key);
    return IsMixType(key.mStripType) && mix != kNoMix ? UWORD(0x1F78 + mix) : 0;
}

UWORD cSoftControlAssignmentHelpers::GetGainParameter(sChannelStripKey key) const
{
    if (!DoesChannelExist(key))
        return 0;
    if (key.mStripType == STRIP_INPUT)
        return UWORD(0x1600 + key.mStripNumber);
    const UBYTE mix = GetMixerConfiguration().GetNumberOfMixChannel(key);
    return IsMixType(key.mStripType) && mix != kNoMix ? UWORD(0x1280 + mix) : 0;
}

bool cSoftControlAssignmentHelpers::IsSendGainConfigurationValid(sChannelStripKey channel, sChannelStripKey mix) const
{
    if (channel.mStripType != STRIP_INPUT) {
        VX_REPORT_ERROR("Cannot send channel type %d to Aux/FX Send channel", int(channel.mStripType));
        return false;
    }
    if (mix.mStripType < STRIP_MONO_GROUP || mix.mStripType > STRIP_STEREO_FX_SEND) {
        VX_REPORT_ERROR("Cannot send to channel type %d", int(mix.mStripType));
        return false;
    }
    return DoesChannelExist(channel) && GetMixerConfiguration().DoesMixChannelExist(mix);
}

UWORD cSoftControlAssignmentHelpers::GetSendGainParameter(sChannelStripKey channel, sChannelStripKey mix) const
{
    if (!IsSendGainConfigurationValid(channel, mix))
        return 0;
    const UBYTE bus = GetMixerConfiguration().GetBusNumberForMix(mix);
    return UWORD(0x2800 + 30 * channel.mStripNumber + bus);
}

void cSoftControlAssignmentHelpers::GetTalkbackAssignNetObjectName(char* out, sChannelStripKey key) const
{
    out[0] = '\0';
    if (GetTalkbackAssignParameter(key) != 0)
        std::snprintf(out, kNameSize, "Channel Mapper");
}

UWORD cSoftControlAssignmentHelpers::GetTalkbackAssignParameter(sChannelStripKey key) const
{
    if (!IsMixType(key.mStripType) || !DoesChannelExist(key))
        return 0;
    const UBYTE mix = GetMixerConfiguration().GetNumberOfMixChannel(key);
    return mix == kNoMix ? 0 : UWORD(0x1036 + mix);
}

bool cSoftControlAssignmentHelpers::DoesChannelExist(sChannelStripKey key) const
{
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
        return false;
    }
}

UBYTE cSoftControlAssignmentHelpers::GetSelectChannelNumber(sChannelStripKey key) const
{
    if (IsMixType(key.mStripType))
        return GetMixerConfiguration().GetNumberOfMixChannel(key);
    if (key.mStripType == STRIP_FX_RETURN)
        return UBYTE(key.mStripNumber * 2);
    return key.mStripNumber;
}

UBYTE cSoftControlAssignmentHelpers::GetMixChannelNumber(sChannelStripKey key) const
{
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
    if (GetMixerConfiguration().mMainMixMode != 0)
        key.mStripType = STRIP_MAIN_LR;
    return key;
}

void cSoftControlAssignmentHelpers::GetFXUnitNetObjectName(char* out, UBYTE unit) const
{
    if (unit >= 8) {
        VX_REPORT_ERROR("FXUnit %d is not valid", unit);
        return;
    }
    char name[32];
    std::snprintf(name, sizeof name, "FX Manager %02d", unit + 1);
    PrefixedName(out, name);
}

UWORD cSoftControlAssignmentHelpers::GetTapDelayMeterParameter(ULONG, UBYTE unit, bool) const
{
    if (unit > 7)
        VX_REPORT_ERROR("FXUnit %d is not valid", unit);
    return 0;
}
