// What the processing pages' tests share: a logged-in user holding every permission but some.
#pragma once

#include "console/managers/uiuserprofilemanager.h"
#include "net/records/userprofile.h"

#include <initializer_list>

namespace processingtest {

inline constexpr ULONG kEngineerHash = 0x77;

// Makes user 1 "Engineer" with every permission but `withheld` (log in with kEngineerHash).
inline void AddEngineer(cUIUserProfileManager& users, std::initializer_list<eUserPermissions> withheld = {})
{
    cUserProfile profile;
    profile.SetName("Engineer");
    profile.SetPasswordHash(kEngineerHash);
    profile.SetActive(true);
    for (int i = 0; i < cUserProfile::kNumberOfPermissions; ++i)
        profile.SetPermission(true, eUserPermissions(i));
    for (eUserPermissions permission : withheld)
        profile.SetPermission(false, permission);
    users.SetUserProfile(1, profile);
}

// Makes user 1 "Engineer" with every permission but `withheld` and logs it in.
inline void LogInEngineer(cUIUserProfileManager& users, std::initializer_list<eUserPermissions> withheld = {})
{
    AddEngineer(users, withheld);
    users.LoginUser(1, kEngineerHash, nullptr);
}

} // namespace processingtest
