// What the routing model reads of the local unit's discovery object, at the time of each use:
// its name prefix and its current mixer and input configurations. Before the discovery object
// exists: an empty prefix and empty configurations.
#pragma once

#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"

#include <string>

std::string DiscoveredNamePrefix();
sMixerConfigurationSettings DiscoveredMixerConfiguration();
sInputConfigurationSettings DiscoveredInputConfiguration();
// Whether the discovered input configuration links input pair number / 2 (inputs 0 to 47).
bool IsDiscoveredInputLinked(UBYTE inputNumber);
