// The process-wide registrations through which the scene memory reaches the engine container and
// the surface, either of which may be absent (a console builds both; a test may build neither).
// Owners register while they live and take themselves away (nullptr) before they go. Read and
// written on the message pump or under the registry lock.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/mixerconfigurationsettings.h"

class cSceneEngineInterface;
class cSceneSafeAudioConsumer;
class cSceneSafeSurfaceConsumer;

void SetSceneEngine(cSceneEngineInterface* engine);
cSceneEngineInterface* GetSceneEngine();
void SetSceneSafeSurfaceConsumer(cSceneSafeSurfaceConsumer* surface);
cSceneSafeSurfaceConsumer* GetSceneSafeSurfaceConsumer();

// Shortcuts over the registered engine: without one the configuration is all zero (no mix buses,
// no FX sends), no pair is linked and there is no audio core.
sMixerConfigurationSettings SceneMixerConfiguration();
bool IsSceneInputPairLinked(UBYTE pair);
cSceneSafeAudioConsumer* GetSceneSafeAudioConsumer();
