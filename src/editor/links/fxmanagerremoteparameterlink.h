// Ties the eight effect slots ("FX Manager 01" to "FX Manager 08": 0x1064 first, then 0x1001 to
// 0x1031, then 0x1062) and the global tap tempo ("FX Global Tap Tempo" 0x1000), both ways with the
// present values. The effect type (0x1064) comes first so that the unit's program is loaded before
// its parameters arrive.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/fx/fxglobaltaptempoparameters.h"
#include "model/fx/fxmanagername.h"

class cFXManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kManagerFormat = sFXManagerName::kObjectNameFormat;
    static constexpr UBYTE kNumberOfManagers = sFXManagerName::kNumberOfManagers;
    static constexpr auto& kTapTempoName = sFXGlobalTapTempoParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
