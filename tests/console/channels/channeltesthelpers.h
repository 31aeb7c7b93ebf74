// What the channel model's tests share: the channel manager on a test runtime with the discovery
// object's configurations, the UI name and colour manager and the point manager (English type
// names), and short ways to patch and read points.
#pragma once

#include "console/channels/channelmanager.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/routingtestdoubles.h"
#include "support/discoveredconfiguration.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace channeltest {

// Two mono and two stereo groups, two mono and one stereo aux, main mode LR, two mono and one
// stereo matrix, two mono and one stereo FX send: mix slots 0-1 mono groups, 2-5 stereo groups,
// 6-7 mono auxes, 8-9 the stereo aux, 10-11 the main, 12-13 mono matrices, 14-15 the stereo
// matrix, 16-19 nothing; FX send slots 0 and 2 mono, 4-5 stereo.
inline sMixerConfigurationSettings StandardMixer(UBYTE mainMode = MAIN_MIX_LR)
{
    return vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, mainMode, 1, 2);
}

inline sInputConfigurationSettings LinkedPairs(std::initializer_list<int> pairs)
{
    sInputConfigurationSettings inputs;
    for (int pair : pairs)
        inputs.mStereoLinks[pair] = 1;
    return inputs;
}

struct sChannelFixture
{
    explicit sChannelFixture(const sMixerConfigurationSettings& mixer = StandardMixer(),
                             const sInputConfigurationSettings& inputs = {})
    {
        Configure(mixer, inputs);
        mChannels = std::make_unique<cChannelManager>(&mPoints, &mNames);
        mRuntime.Drain();
    }
    ~sChannelFixture()
    {
        mChannels.reset();
        cDiscovery::DestroyInstance();
    }

    // The local unit's configurations change (the channel manager is told by the test).
    void Configure(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs = {})
    {
        vxtest::SetDiscoveredConfiguration(mRuntime, mixer, inputs);
    }

    cChannel* Channel(eChannelStripType type, UBYTE number) const { return mChannels->GetChannel(type, number); }
    // The channel of a slot.
    cChannel* Slot(eChannelSlotType type, int slot) const
    {
        const QList<cChannel*> lists[] = { mChannels->GetInputChannels(),    mChannels->GetMixChannels(),
                                           mChannels->GetFXSendChannels(),   mChannels->GetFXReturnChannels(),
                                           mChannels->GetDCAChannels(),      mChannels->GetMonitorChannels(),
                                           mChannels->GetMIDIChannels() };
        return lists[type][slot];
    }
    cAudioRecievePoint* Target(eAudioTargetType type, UBYTE number) const { return mPoints.GetRecievePoint(type, number); }
    cAudioSendPoint* Source(eAudioSourceType type, UBYTE number) const { return mPoints.GetSendPoint(type, number); }
    // The source patched to a target as (type, number).
    std::pair<int, int> SourceOf(eAudioTargetType type, UBYTE number) const
    {
        const cAudioSendPoint* source = Target(type, number)->GetSendPoint();
        return { int(source->GetSourceType()), int(source->GetSourceNumber()) };
    }

    vxtest::cTestRuntime mRuntime;
    routingtest::cFakeChannelTypeNames mTypeNames;
    cUINameColourManager mNames;
    cAudioSendRecievePointManager mPoints { cAudioSendRecievePointManager::kObjectName, &mNames, &mTypeNames };
    std::unique_ptr<cChannelManager> mChannels;
};

inline std::pair<int, int> Pair(int type, int number)
{
    return { type, number };
}

} // namespace channeltest
