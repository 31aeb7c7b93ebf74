// Gives the local unit's discovery object (made once per run of the cDiscovery holder) a mixer
// and an input configuration, as the unit would. The caller destroys the holder
// (cDiscovery::DestroyInstance) before its runtime. Users link vxnetidentity and vxnetrecords.
#pragma once

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"
#include "support/nettesthelpers.h"

#include <iterator>
#include <vector>

namespace vxtest {

inline void SetDiscoveredConfiguration(cTestRuntime& runtime, const sMixerConfigurationSettings& mixer,
                                       const sInputConfigurationSettings& inputs)
{
    if (!cDiscovery::Instance()->GetDiscoveryObject())
        cDiscovery::Instance()->Create("", nullptr);
    const UWORD handle = cDiscovery::Instance()->GetDiscoveryObject()->GetHandle();
    cVXNetMessage configuration(cStageBoxDiscoveryObjectBase::kMixerConfigurationMessageLength);
    mixer.PackMessage(configuration, 0);
    std::vector<UBYTE> mixerBytes;
    for (UWORD i = 0; i < configuration.GetLength(); ++i)
        mixerBytes.push_back(configuration.GetUBYTE(i));
    runtime.Post(MakeMessage(handle, cStageBoxDiscoveryObjectBase::kMixerConfigurationMethod, mixerBytes));
    runtime.Post(MakeMessage(handle, cStageBoxDiscoveryObjectBase::kInputConfigurationMethod,
                             std::vector<UBYTE>(std::begin(inputs.mStereoLinks), std::end(inputs.mStereoLinks))));
    runtime.Drain();
}

} // namespace vxtest
