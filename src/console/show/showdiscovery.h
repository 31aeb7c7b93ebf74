// What the show reads and changes of the local unit's discovery object ("KT Surface Discovery
// Object"): its mixer configuration, its MIDI setting (parameter 0), its object-name prefix and its
// talkback and signal-generator flags.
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
constexpr int kShowDiscoveryFlagCount = 20;
// The 20 talkback flags (row A) and the 20 signal-generator flags (row B); false while no discovery
// object exists. The setters store flag `index` (0 to 19) and inform its subscribers.
bool ShowDiscoveryTalkbackFlag(int index);
bool ShowDiscoverySetTalkbackFlag(int index, bool flag);
bool ShowDiscoverySignalGeneratorFlag(int index);
bool ShowDiscoverySetSignalGeneratorFlag(int index, bool flag);
