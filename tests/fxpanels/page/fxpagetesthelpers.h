// What the FX page tests share: the rack fixture of the panel tests with the page's services.
#pragma once

#include "fxpanels/page/fxpageservices.h"
#include "fxpanels/panels/fxpanelstesthelpers.h"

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

} // namespace fxpagetest
