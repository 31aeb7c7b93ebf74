/*
 * Gathers the pointers that FX pages need into one struct returned by value; when no UI manager
 * holder exists, the four pointers beside mBack stay null.
 */
#include "fxpanels/page/fxpageservices.h"

#include "ui/managers/kivuimanagerholder.h"

sFXPageServices sFXPageServices::FromHolder()
{
    sFXPageServices services;
    services.mBack = sFXBackPanelServices::FromHolder();
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance()) {
        services.mChannels = holder->GetChannelManager();
        services.mLibraries = holder->GetLibraryManager();
        services.mUsers = holder->GetUIUserProfileManager();
        services.mImages = holder->GetFXImages();
    }
    return services;
}
