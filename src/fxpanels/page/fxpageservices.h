// What the FX page, the FX unit tab and their parts work with: the rack, points, names and
// external controller of the back panels, the channel manager, the library manager, the user
// profiles and the effect pictures. FromHolder takes them from the UI manager holder.
#pragma once

#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"

class cChannelManager;
class cFXImages;
class cLibraryManager;
class cUIUserProfileManager;

struct sFXPageServices
{
    sFXBackPanelServices mBack;
    cChannelManager* mChannels = nullptr;
    cLibraryManager* mLibraries = nullptr;
    cUIUserProfileManager* mUsers = nullptr;
    cFXImages* mImages = nullptr;

    static sFXPageServices FromHolder();
};

