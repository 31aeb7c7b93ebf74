// What the engine container and the box identification ask of the audio core device manager (the
// owner of the mixing model, cAudioCoreDM). A container or identification without an audio core
// skips every call below.
#pragma once

class cSceneSafeManagerSet;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cAudioCoreDMInterface
{
public:
    virtual ~cAudioCoreDMInterface() = default;

    // Rebuilds the mix side after the box identification took a new mixer configuration; `old`
    // is the configuration before the change.
    virtual void ApplyMixerConfigurationChange(const sMixerConfigurationSettings& old) = 0;
    // Applies a new stereo-link table of the inputs; `old` is the table before the change.
    virtual void ApplyStereoLinkChange(const sInputConfigurationSettings& old) = 0;
    // Has the scene safe manager push every stored scene safe to the model.
    virtual void InitialiseSafes() = 0;
    // The scene safe manager instances it made, or null while it makes none (the engine
    // container then makes them itself).
    virtual cSceneSafeManagerSet* GetSceneSafeManagers() const { return nullptr; }
};
