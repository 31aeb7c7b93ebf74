/*
 * Keeps two process-wide atomic pointers, one to the engine and one to the surface, and answers
 * scene queries through the engine, with defaults while none is registered.
 */
#include "model/scenes/sceneenvironment.h"

#include "model/scenes/sceneengineinterface.h"

#include <atomic>

namespace {

std::atomic<cSceneEngineInterface*> gSceneEngine { nullptr };
std::atomic<cSceneSafeSurfaceConsumer*> gSceneSafeSurface { nullptr };

} // namespace

void SetSceneEngine(cSceneEngineInterface* engine)
{
    gSceneEngine.store(engine);
}

cSceneEngineInterface* GetSceneEngine()
{
    return gSceneEngine.load();
}

void SetSceneSafeSurfaceConsumer(cSceneSafeSurfaceConsumer* surface)
{
    gSceneSafeSurface.store(surface);
}

cSceneSafeSurfaceConsumer* GetSceneSafeSurfaceConsumer()
{
    return gSceneSafeSurface.load();
}

sMixerConfigurationSettings SceneMixerConfiguration()
{
    // Loaded once into a local, so the null test and the call use the same pointer even if the
    // registration changes between them.
    const cSceneEngineInterface* engine = GetSceneEngine();
    return engine ? engine->GetSceneMixerConfiguration() : sMixerConfigurationSettings();
}

bool IsSceneInputPairLinked(UBYTE pair)
{
    const cSceneEngineInterface* engine = GetSceneEngine();
    return engine && engine->IsSceneInputPairLinked(pair);
}

cSceneSafeAudioConsumer* GetSceneSafeAudioConsumer()
{
    const cSceneEngineInterface* engine = GetSceneEngine();
    // Null can mean no engine or an engine without an audio core.
    return engine ? engine->GetSceneSafeAudioConsumer() : nullptr;
}
