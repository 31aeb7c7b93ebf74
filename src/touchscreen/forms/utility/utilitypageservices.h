// What the utility pages share of the system around them.
#pragma once

// Whether the unit's discovery object reports a boot failure (false while there is none).
bool DiscoveryReportsBootFailure();
