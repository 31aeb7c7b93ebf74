// What the FX page tests share: the rack fixture of the panel tests with the page's services.
#pragma once

#include "fxpanels/page/fxpageservices.h"
#include "fxpanels/panels/fxpanelstesthelpers.h"
#include "fxpanels/reverb/smr1fxcontrolunit.h"
#include "ui/switches/switchwidget.h"

class cLibraryManager;

namespace fxpagetest {

inline sFXPageServices PageServices(fxpaneltest::sRackFixture& rack, cLibraryManager* libraries = nullptr)
{
    sFXPageServices services;
    services.mBack = rack.Services();
    services.mChannels = rack.mChannels.get();
    services.mLibraries = libraries;
    services.mImages = &rack.mImages;
    return services;
}

// Leaves a reverb panel as a user may: in expert mode on its third page. False for another panel.
inline bool LeaveOnExpertPage(cFXControlUnitBase* panel)
{
    auto* reverb = qobject_cast<cSMR1FXControlUnit*>(panel);
    if (!reverb)
        return false;
    reverb->GetExpertSwitch()->SetState(1);
    reverb->PagePressed();
    reverb->PagePressed();
    return reverb->IsExpertMode() && reverb->GetPage() == 2;
}

// A panel as made: a reverb in normal mode on its first page (other panels keep no such state).
inline bool IsFresh(const cFXControlUnitBase* panel)
{
    const auto* reverb = qobject_cast<const cSMR1FXControlUnit*>(panel);
    return !reverb || (!reverb->IsExpertMode() && reverb->GetPage() == 0);
}

} // namespace fxpagetest
