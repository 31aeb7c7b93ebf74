/*
 * Asks for the discovery object anew on each call and falls back to an empty prefix or a default
 * configuration while there is none.
 */
#include "console/routing/discoveredunit.h"

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

std::string DiscoveredNamePrefix()
{
    const cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
    return unit ? std::string(unit->GetNamePrefix()) : std::string();
}

sMixerConfigurationSettings DiscoveredMixerConfiguration()
{
    const cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
    return unit ? unit->GetMixerConfiguration() : sMixerConfigurationSettings {};
}

sInputConfigurationSettings DiscoveredInputConfiguration()
{
    const cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
    return unit ? unit->GetInputConfiguration() : sInputConfigurationSettings {};
}

bool IsDiscoveredInputLinked(UBYTE inputNumber)
{
    // Inputs 6 and 7 both give pair 3. A pair past the last is caught by the bound before it
    // indexes the array, and counts as not linked.
    const int pair = inputNumber / 2;
    return pair < sInputConfigurationSettings::kNumberOfInputPairs
        && DiscoveredInputConfiguration().mStereoLinks[pair] != 0;
}
