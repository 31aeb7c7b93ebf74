// Ties the surface's bank switchers: parameter 0x1001 of the switcher of every bank of the console
// model (the surface hardware discovery's bank list), then the "Bank Switcher Manager"'s 0x1001 to
// 0x1003, 0x1007 and 0x100E to 0x1011, both ways with the present values.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/surface/bankswitchermanagerparameters.h"

class cBankSwitcherRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kManagerName = sBankSwitcherManagerParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
