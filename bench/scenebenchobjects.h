// The scene benchmarks' engine and objects: the configuration they store scenes under (1 stereo
// group, 8 mono FX, 6 mono and 3 stereo aux, LR main, 1 stereo matrix: 775 objects of the console's
// object list) and one stand-in per object that answers a store request with a status of a typical
// size (48 bytes; the input mixer, mix mixer and DCA object 6,000 bytes) and counts the statuses
// handed back.
#pragma once

#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/sceneengineinterface.h"
#include "net/core/netobject.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vxbenchscenes {

class cBenchSceneEngine : public cSceneEngineInterface
{
public:
    sMixerConfigurationSettings GetSceneMixerConfiguration() const override
    {
        sMixerConfigurationSettings c;
        c.mNumberOfStereoGroups = 1;
        c.mNumberOfMonoFXSends = 8;
        c.mNumberOfMonoAuxes = 6;
        c.mNumberOfStereoAuxes = 3;
        c.mMainMixMode = 1;
        c.mNumberOfStereoMatrices = 1;
        return c;
    }
    bool IsSceneInputPairLinked(UBYTE) const override { return false; }
    cSceneSafeAudioConsumer* GetSceneSafeAudioConsumer() const override { return nullptr; }
    std::string GetOptionCardObjectName() const override { return {}; }
    void SetSceneCrossfadeTicks(UWORD) override {}
};

class cStandInObject : public cNetObject
{
public:
    // A status of `statusSize` bytes of `fill`, every seventh one counting up when `varied` (as the
    // values of a console's objects differ).
    cStandInObject(const char* name, UWORD statusSize, UBYTE fill = 0x11, bool varied = false)
        : cNetObject(name, 1, false, false)
        , mStatus(statusSize, fill)
    {
        for (size_t index = 0; varied && index < mStatus.size(); index += 7)
            mStatus[index] = static_cast<UBYTE>(fill + index / 7);
    }
    ~cStandInObject() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == M_ALL_GET_CURRENT_STORE) {
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                                static_cast<UWORD>(mStatus.size()));
            std::memcpy(reply.GetPayloadPointer(0), mStatus.data(), mStatus.size());
            SendNetMessage(reply);
        } else if (message.GetMethod() == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED
                   || message.GetMethod() == M_ALL_SET_CURRENT_STORE) {
            ++mApplied;
        } else {
            cNetObject::EntrypointMessage(message);
        }
    }
    std::vector<UBYTE> mStatus;
    long mApplied = 0;
};

// One stand-in per object of the engine's list (made under the registry lock by the caller).
inline std::vector<std::unique_ptr<cStandInObject>> MakeStandIns(const cSceneEngineInterface& engine, bool varied)
{
    std::vector<std::unique_ptr<cStandInObject>> objects;
    UBYTE fill = 0x11;
    for (const std::string& name : cKivPatchManager::BuildObjectList(engine.GetSceneMixerConfiguration(), std::string())) {
        const bool mixer = name == "Input Mixer" || name == "Mix Mixer" || name == "DCA Levels and Mutes";
        objects.push_back(std::make_unique<cStandInObject>(name.c_str(), mixer ? 6000 : 48, fill, varied));
        if (varied)
            ++fill;
    }
    return objects;
}

} // namespace vxbenchscenes
