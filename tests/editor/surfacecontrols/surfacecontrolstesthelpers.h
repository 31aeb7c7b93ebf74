// What the surface-control tests share: the UI managers of a console model and mixer on the real
// router (the holder's run), the surface controls reading that console model, and the simulated
// surface's images released at the end.
#pragma once

#include "editor/surfacecontrols/simsurfaceimages.h"
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "support/mixerconfigurations.h"
#include "support/uimanagerholderrun.h"

namespace surfacecontrolstest {

struct sSurfaceRun : vxtest::sUIManagerHolderRun
{
    sSurfaceRun(int consoleID, const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs = {})
        : vxtest::sUIManagerHolderRun(consoleID, mixer, inputs)
    {
        cSurfaceControlsEnvironment::SetHardwareDiscoverySource([this] { return &mHardware; });
    }
    ~sSurfaceRun()
    {
        cSurfaceControlsEnvironment::SetHardwareDiscoverySource({});
        cSimSurfaceImages::DestroyInstance();
    }
    void Drain() { mRuntime.Drain(); }
};

// Every input pair stereo-linked: 24 active inputs.
inline sInputConfigurationSettings AllPairsLinked()
{
    sInputConfigurationSettings inputs;
    for (auto& link : inputs.mStereoLinks)
        link = 1;
    return inputs;
}

} // namespace surfacecontrolstest
