// The network name of each effect unit's manager object, the one place it is written: the FX
// manager drivers build their objects under it; the FX units, the scenes, the soft controls, the
// FX pages and the editor's links name them from here. The name is the wire's.
#pragma once

#include "net/core/stringutil.h"

#include <string>

struct sFXManagerName
{
    static constexpr int kNumberOfManagers = 8;
    // The format takes the unit's number, from 1.
    static constexpr char kObjectNameFormat[] = "FX Manager %02d";

    static std::string ObjectName(int unit) { return vx::NumberedName(kObjectNameFormat, unit); }
};
