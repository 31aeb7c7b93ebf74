// The network name of "User Profile Manager" (the stored user profiles), the one place it is
// written. cUserProfileManager derives from this table; the surface's login, the UI user profile
// manager and the editor's remote login name it from here.
#pragma once

struct sUserProfileManagerParameters
{
    static constexpr char kObjectName[] = "User Profile Manager";
};
