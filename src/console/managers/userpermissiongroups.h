// The eight groups in which the permissions page shows the 40 user permissions (permissions 11
// "Trim" and 29 "Channel Pan" belong to none). Group names are translated in the context "User
// Permission Groups".
//
// | group | name          | permissions, in list order     |
// | 0     | "Setup"       | 5, 4, 1, 6, 7, 8, 0, 38, 39    |
// | 1     | "Memories"    | 2, 3, 32, 33, 34, 35           |
// | 2     | "Routing"     | 30, 31, 27                     |
// | 3     | "Input/Grp"   | 9, 10, 12, 13, 14, 15          |
// | 4     | "Mix"         | 16, 17, 18, 19, 20, 21, 22     |
// | 5     | "FX"          | 25, 26                         |
// | 6     | "DCA"         | 23, 28, 24                     |
// | 7     | "MIDI Strips" | 36, 37                         |
#pragma once

#include "net/records/userprofile.h"

#include <QList>
#include <QString>

enum eUserPermissionGroups : int
{
    PERMISSION_GROUP_SETUP = 0,
    PERMISSION_GROUP_MEMORIES = 1,
    PERMISSION_GROUP_ROUTING = 2,
    PERMISSION_GROUP_INPUT_GROUP = 3,
    PERMISSION_GROUP_MIX = 4,
    PERMISSION_GROUP_FX = 5,
    PERMISSION_GROUP_DCA = 6,
    PERMISSION_GROUP_MIDI_STRIPS = 7,
};

inline constexpr int kNumberOfPermissionGroups = 8;

class cUserPermissionGroups
{
public:
    cUserPermissionGroups() = delete;

    // A group above 7 is reported ("Invalid pemission %d") and gives the empty text or list.
    static QString GetPermissionGroupName(eUserPermissionGroups group);
    static QList<eUserPermissions> GetPermissionListForGroup(eUserPermissionGroups group);
};
