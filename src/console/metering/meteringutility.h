// The metering utility lives in net/records (the surface model uses it too); this name is kept
// for the code that includes it from here.
#pragma once

#include "net/records/meteringutility.h"
