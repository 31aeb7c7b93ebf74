// Ties the user keys of the surface ("Surface Soft Controls"). With U user switches and L user LEDs
// of the console model the manager's first 1 + U + L parameters stay local; the two runs
// 0x1001+U+L to 0x1000+2U+L and 0x1001+2U+L to 0x1000+2U+2L are tied both ways with the present
// values. A model without user keys ties nothing.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/surfacesoftcontrolsparameters.h"

class cSoftkeyRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = sSurfaceSoftControlsParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
