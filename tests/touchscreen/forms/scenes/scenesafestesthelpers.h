// The scene safes pages' test rig: the scene pages' rig, the local discovery object with a mixer
// and an input configuration, a channel mapper whose sources the test sets, and a two- or
// three-bank console for the banks and the soft keys.
#pragma once

#include "model/channels/channelmapperbase.h"
#include "net/core/registryrouter.h"
#include "net/identity/discovery.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "support/discoveredconfiguration.h"
#include "touchscreen/forms/scenes/scenepagestesthelpers.h"
#include "ui/managers/kivuimanagerholder.h"

#include <array>
#include <memory>

namespace scenesafestest {

// A channel mapper with tables of its own: input 0 is fed by stage-box input 5, input 2 by surface
// input 6 (no preamp), every other input c by stage-box input c; the external input of every mix
// entry by stage-box input 40 + entry.
class cTestChannelMapper : public cChannelMapperBase
{
public:
    explicit cTestChannelMapper(const sMixerConfigurationSettings& configuration)
        : cChannelMapperBase("Scene Safes Test Channel Mapper", 1, false)
    {
        mMixerConfiguration = configuration;
        for (int table = 0; table < kNumberOfMapperTables; ++table)
            mTables[std::size_t(table)].Attach(mMemory[std::size_t(table)].data(), 64);
        for (UBYTE channel = 0; channel < 48; ++channel)
            mTables[MAPPER_INPUT_CHANNELS].Set(channel, { SOURCE_REMOTE_INPUTS, channel });
        mTables[MAPPER_INPUT_CHANNELS].Set(0, { SOURCE_REMOTE_INPUTS, 5 });
        mTables[MAPPER_INPUT_CHANNELS].Set(2, { SOURCE_LOCAL_INPUTS, 6 });
        for (int type = 0; type < 7; ++type)
            for (UBYTE entry = 0; entry < 8; ++entry)
                mTables[MAPPER_MIX_EXTERNAL_FIRST + type].Set(entry, { SOURCE_REMOTE_INPUTS, UBYTE(40 + entry) });
    }
    void EntrypointMessage(cVXNetMessage&) override {}

private:
    std::array<std::array<UBYTE, 64 * cAudioSourceTable::kEntryBytes>, kNumberOfMapperTables> mMemory {};
};

// 1 mono and 1 stereo group, 2 mono and 3 stereo FX sends, 2 mono and 1 stereo aux, LR + M main,
// 1 stereo and 1 mono matrix.
inline sMixerConfigurationSettings DefaultConfiguration()
{
    return sMixerConfigurationSettings { 1, 1, 2, 3, 2, 1, MAIN_MIX_LR_M, 1, 1 };
}

inline sInputConfigurationSettings Links(bool all)
{
    sInputConfigurationSettings links;
    for (UBYTE& link : links.mStereoLinks)
        link = all ? 1 : 0;
    return links;
}

class cSafesRig : public scenepagestest::cScenePagesRig
{
public:
    explicit cSafesRig(ULONG consoleId = 2, const sMixerConfigurationSettings& mixer = DefaultConfiguration(),
                       const sInputConfigurationSettings& inputs = Links(false))
    {
        {
            cRegistryLocker locker;
            mMapper = std::make_unique<cTestChannelMapper>(mixer);
        }
        mSurface.SetConsoleID(consoleId);
        cKivUIManagerHolder::sApplicationHooks hooks;
        hooks.mSurfaceHardwareDiscovery = [this] { return &mSurface; };
        cKivUIManagerHolder::SetApplicationHooks(hooks);
        Configure(mixer, inputs);
    }
    ~cSafesRig()
    {
        cKivUIManagerHolder::SetApplicationHooks({});
        {
            cRegistryLocker locker;
            mMapper.reset();
        }
        cDiscovery::DestroyInstance();
    }
    void Configure(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs)
    {
        vxtest::SetDiscoveredConfiguration(mRuntime, mixer, inputs);
        Drain();
    }

    cKivSurfaceHardwareDiscoveryBase mSurface;
    std::unique_ptr<cTestChannelMapper> mMapper;
};

} // namespace scenesafestest
