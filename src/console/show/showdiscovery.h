// What the show reads and changes of the local unit's discovery object ("KT Surface Discovery
// Object"): its mixer configuration, its MIDI setting (parameter 0) and its object-name prefix.
// Each call takes the registry lock, since the pump changes these fields. False, or an empty
// prefix, while no discovery object exists.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/mixerconfigurationsettings.h"

#include <QByteArray>

bool ShowDiscoveryMixerConfiguration(sMixerConfigurationSettings& configuration);
// Asks the unit to take the configuration.
bool ShowDiscoverySendMixerConfiguration(const sMixerConfigurationSettings& configuration);
bool ShowDiscoveryMIDISetting(UBYTE& setting);
// Stores the byte and informs the subscribers of parameter 0.
bool ShowDiscoverySetMIDISetting(UBYTE setting);
QByteArray ShowDiscoveryNamePrefix();
