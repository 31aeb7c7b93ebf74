/*
 * Collects the pages' four service pointers from the UI manager holder in one go; without a holder
 * the struct goes back with its null defaults.
 */
#include "touchscreen/forms/scenes/scenepageservices.h"

#include "ui/managers/kivuimanagerholder.h"

sScenePageServices sScenePageServices::FromHolder()
{
    sScenePageServices services;
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance()) {
        services.mPlaylists = holder->GetScenePlaylistManager();
        services.mPatches = holder->GetPatchIntermediate();
        services.mPreferences = holder->GetPreferencesManager();
        services.mUsers = holder->GetUIUserProfileManager();
    }
    return services;
}
