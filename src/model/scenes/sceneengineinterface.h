// What the scene memory reads of the engine it lives in: the current mixer configuration and
// input stereo links (which decide the pairs of the safe flags and the objects of a scene), the
// audio core device manager that takes the scene-safe pushes, the option card object that a
// scene covers, and the shared crossfade time of the scene being recalled. The engine container
// implements it and registers itself with SetSceneEngine (sceneenvironment.h) while it exists.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/mixerconfigurationsettings.h"

#include <string>

class cSceneSafeAudioConsumer;

class cSceneEngineInterface
{
public:
    virtual ~cSceneEngineInterface() = default;

    virtual sMixerConfigurationSettings GetSceneMixerConfiguration() const = 0;
    // Whether inputs 2p and 2p + 1 are stereo-linked.
    virtual bool IsSceneInputPairLinked(UBYTE pair) const = 0;
    // The audio core device manager, or null while there is none.
    virtual cSceneSafeAudioConsumer* GetSceneSafeAudioConsumer() const = 0;
    // The network name of the fitted option card's object; empty without a card.
    virtual std::string GetOptionCardObjectName() const = 0;
    // The crossfade time of the scene about to be recalled, in action ticks (0: at once); the
    // mixers read it while they apply the recalled statuses.
    virtual void SetSceneCrossfadeTicks(UWORD ticks) = 0;
};
