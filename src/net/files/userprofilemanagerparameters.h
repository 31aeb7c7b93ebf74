// The network name of "User Profile Manager" (the stored user profiles), the one place it is
// written, and where its profiles are. cUserProfileManager derives from this table; the surface's login, the UI user profile
// manager and the editor's remote login name it from here.
#pragma once

#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"

struct sUserProfileManagerParameters
{
    static constexpr char kObjectName[] = "User Profile Manager";
    // The profile of user id n is parameter n (the method kFirstProfileMethod + n).
    static constexpr cParameterMethod kFirstProfileMethod = kFirstParameterMethod;
};
