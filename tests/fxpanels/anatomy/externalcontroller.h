// The console's TFT rotary as the effect panels see it, for the panel tests of every effect.
#pragma once

#include "support/fakemodelobject.h"
#include "ui/controls/externalcontrollermanagerbase.h"

namespace vxpaneltest {

// An external controller that is available (installed for its life; made after the fixture and
// before the panel), with a stand-in of the controller object its links reach.
class cExternalController : public cExternalControllerManagerBase
{
public:
    cExternalController() { Install(this); }
    ~cExternalController() override { Install(nullptr); }
    bool IsExternalControlAvailable() const override { return true; }
    const char* GetControllerObjectName() const override { return "Control Surface TFT Rotary"; }

    vxtest::cFakeModelObject mObject { "Control Surface TFT Rotary", 8 };
};

} // namespace vxpaneltest
