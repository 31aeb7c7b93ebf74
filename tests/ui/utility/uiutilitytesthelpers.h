// The local unit's configuration for the UI utility tests: the editor's discovery object on a test
// runtime, given a mixer configuration and stereo input pairs as the unit would report them.
#pragma once

#include "net/identity/discovery.h"
#include "net/identity/identitytesthelpers.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "support/nettesthelpers.h"

#include <initializer_list>
#include <vector>

namespace uiutilitytest {

class cLocalUnitConfiguration
{
public:
    cLocalUnitConfiguration()
    {
        cDiscovery::Instance()->Create("", nullptr);
        mRuntime.Drain();
    }
    ~cLocalUnitConfiguration() { cDiscovery::DestroyInstance(); }

    void SetMixerConfiguration(const sMixerConfigurationSettings& configuration)
    {
        Deliver(cStageBoxDiscoveryObjectBase::kMixerConfigurationMethod,
                identitytest::ConfigurationPayload(configuration));
    }
    // The given input pairs work as stereo inputs, the others as two mono inputs.
    void SetStereoInputPairs(std::initializer_list<int> pairs)
    {
        std::vector<UBYTE> links(sInputConfigurationSettings::kNumberOfInputPairs, 0);
        for (int pair : pairs)
            links[static_cast<std::size_t>(pair)] = 1;
        Deliver(cStageBoxDiscoveryObjectBase::kInputConfigurationMethod, links);
    }

private:
    void Deliver(UWORD method, const std::vector<UBYTE>& payload)
    {
        mRuntime.Post(vxtest::MakeMessage(cDiscovery::Instance()->GetDiscoveryObject()->GetHandle(), method, payload));
        mRuntime.Drain();
    }

    vxtest::cTestRuntime mRuntime;
};

} // namespace uiutilitytest
