#include "model/surface/kt3900channelmapperdiscovery.h"

#include "net/core/errorreport.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

namespace {

// Parameters of the tables after which the strips refresh their sources.
constexpr UBYTE kInputSourcesParameter = 0;
constexpr UBYTE kLocalOutputsParameter = 1;
constexpr UBYTE kRemotePortOutputsParameter = 17;
constexpr UBYTE kIOPortOutputsParameter = 18;

} // namespace

cKT3900ChannelMapperDiscovery::cKT3900ChannelMapperDiscovery(const char* name, cStageBoxDiscoveryObjectBase* discovery,
                                                             cSurfaceSourceStrips* strips)
    : cChannelMapperDiscovery(name, discovery)
    , mStrips(strips)
{
}

cKT3900ChannelMapperDiscovery::~cKT3900ChannelMapperDiscovery() = default;

void cKT3900ChannelMapperDiscovery::SourceTableMessage(UBYTE parameter, const cVXNetMessage& message)
{
    cChannelMapperDiscovery::SourceTableMessage(parameter, message);
    if (!mStrips)
        return;
    if (parameter == kInputSourcesParameter)
        mStrips->RefreshInputStripSources();
    else if (parameter == kLocalOutputsParameter || parameter == kRemotePortOutputsParameter
             || parameter == kIOPortOutputsParameter)
        mStrips->RefreshMixStripSources();
}

void cKT3900ChannelMapperDiscovery::UpdateMixerConfiguration()
{
    if (mDiscovery)
        mMixerConfiguration = mDiscovery->GetMixerConfiguration();
}

void cKT3900ChannelMapperDiscovery::UpdateInputConfiguration()
{
    if (mDiscovery)
        mInputConfiguration = mDiscovery->GetInputConfiguration();
}

void cKT3900ChannelMapperDiscovery::AboutToChangeSource(UBYTE set, const sAudioSource*, UBYTE index,
                                                        eChannelStripType type)
{
    if (set > PATCH_EVENT_LAST) {
        VX_REPORT_ERROR("Unknown patching event!");
        return;
    }
    SourceChanged(set, index, type, true);
}

void cKT3900ChannelMapperDiscovery::HaveChangedSource(UBYTE set, const sAudioSource*, UBYTE index,
                                                      eChannelStripType type)
{
    if (set > PATCH_EVENT_LAST) {
        VX_REPORT_ERROR("Unknown patching event! Event = %d", set);
        return;
    }
    SourceChanged(set, index, type, false);
}

void cKT3900ChannelMapperDiscovery::SourceChanged(UBYTE set, UBYTE index, eChannelStripType type, bool aboutToChange)
{
    if (set == PATCH_EVENT_INPUT_SOURCE) {
        if (mStrips)
            mStrips->InputSourceChanged(index, aboutToChange);
        if (!aboutToChange && mSelector)
            mSelector->InputSourceChanged(index);
        return;
    }
    if (set != PATCH_EVENT_MIX_SOURCE)
        return;
    UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(type, index);
    const bool stereo = mix != sMixerConfigurationSettings::kInvalidNumber && mMixerConfiguration.IsBusStereo(mix);
    if (stereo && type == STRIP_MAIN_MC)
        type = STRIP_MAIN_LR;
    if (!mMixerConfiguration.DoesMixChannelExist(type, index))
        return;
    mix = mMixerConfiguration.GetNumberOfMixChannel(type, index);
    for (int side = 0; side < (stereo ? 2 : 1); ++side) {
        const UBYTE bus = UBYTE(mix + side);
        if (mStrips)
            mStrips->MixSourceChanged(bus, aboutToChange);
        if (!aboutToChange && mSelector)
            mSelector->MixSourceChanged(bus);
    }
}
