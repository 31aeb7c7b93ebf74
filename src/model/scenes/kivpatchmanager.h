// The console's patch manager: the objects a scene covers, in a fixed order, named as the mixing
// model names them under the current mixer configuration:
//   1. mix processing: "Mix Delay", "Digital Attenuator", "Parametric EQ", "Graphic EQ",
//      "Compressor", "SCF Comp", "Insert" (", %s Channel %02d %s") of every group, aux, main and
//      matrix channel (stereo pairs as "Left" then "Right");
//   2. send source selects ("Send Source Select, %s %02d %s") of groups, aux, FX sends and mains;
//   3. effects: FX send mixer n and FX return mixer n (1-4, alternating), then per FX unit 1-8
//      its "FX Manager %02d" and the left and right "Parametric EQ, FX Return %02d %s";
//   4. the fitted option card's object, when there is one;
//   5. the console-wide and input-channel objects ("Input Mixer" ... "FX Global Tap Tempo").
// Every object has no key bytes. The configuration and the option card come from the engine
// (sceneengineinterface.h) at each restart of the list.
#pragma once

#include "model/scenes/patchmanager.h"
#include "net/records/mixerconfigurationsettings.h"

#include <string>
#include <vector>

class cSceneEngineInterface;

class cKivPatchManager : public cPatchManager
{
public:
    // `engine` may be null: the registered engine (sceneenvironment.h) is asked then.
    cKivPatchManager(const char* name, cSceneEngineInterface* engine);
    ~cKivPatchManager() override;

    bool GetNextObject(bool restart, char* name, UBYTE* keyBytes, UBYTE& keyCount) override;

    // The whole list under a configuration (and an option card object name, empty for none).
    static std::vector<std::string> BuildObjectList(const sMixerConfigurationSettings& configuration,
                                                    const std::string& optionCardObject);

private:
    cSceneEngineInterface* mEngine;
    std::vector<std::string> mObjects;
    std::size_t mNext = 0;
};
