// The services the scene pages work with: the play-list manager, the patch intermediate, the
// preferences and the user-profile manager. The pages take them from the UI manager holder unless
// they are given (a page of a test, or a holder not yet through its second phase). Not owned.
#pragma once

class cPatchIntermediate;
class cPreferencesManager;
class cScenePlaylistManager;
class cUIUserProfileManager;

struct sScenePageServices
{
    cScenePlaylistManager* mPlaylists = nullptr;
    cPatchIntermediate* mPatches = nullptr;
    cPreferencesManager* mPreferences = nullptr;
    cUIUserProfileManager* mUsers = nullptr;

    // The UI manager holder's (nulls before its second phase or without one).
    static sScenePageServices FromHolder();
};
