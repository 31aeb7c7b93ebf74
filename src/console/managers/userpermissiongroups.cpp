/*
 * Maps a permission group to its translated name and to the permissions shown under it. Both
 * lookups first pass the group through the same range check, then read a fixed table or switch; no
 * state is kept between calls.
 */
#include "console/managers/userpermissiongroups.h"

#include "net/core/errorreport.h"

#include <QCoreApplication>

namespace {

// The enum's underlying type is int, so a cast can carry a value outside the eight groups; both
// ends are tested, and -1 or 8 is reported and refused.
bool IsValidGroup(eUserPermissionGroups group)
{
    if (group >= 0 && group < kNumberOfPermissionGroups)
        return true;
    VX_REPORT_ERROR("Invalid pemission %d", static_cast<int>(group));
    return false;
}

} // namespace

QString cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups group)
{
    // Indexed by the enum value, so the order must follow eUserPermissionGroups. The macro only
    // marks the texts for the translation tools and leaves them in the source language.
    static const char* const kNames[kNumberOfPermissionGroups] = {
        QT_TRANSLATE_NOOP("User Permission Groups", "Setup"),
        QT_TRANSLATE_NOOP("User Permission Groups", "Memories"),
        QT_TRANSLATE_NOOP("User Permission Groups", "Routing"),
        QT_TRANSLATE_NOOP("User Permission Groups", "Input/Grp"),
        QT_TRANSLATE_NOOP("User Permission Groups", "Mix"),
        QT_TRANSLATE_NOOP("User Permission Groups", "FX"),
        QT_TRANSLATE_NOOP("User Permission Groups", "DCA"),
        QT_TRANSLATE_NOOP("User Permission Groups", "MIDI Strips"),
    };
    if (!IsValidGroup(group))
        return QString();
    // Translated at each call, so a newly installed translator takes effect the next time the name
    // is asked for. The context must match the one in the table.
    return QCoreApplication::translate("User Permission Groups", kNames[group]);
}

QList<eUserPermissions> cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups group)
{
    if (!IsValidGroup(group))
        return {};
    switch (group) {
    case PERMISSION_GROUP_SETUP:
        // The eight lists share no permission: 9 + 6 + 3 + 6 + 7 + 2 + 3 + 2 gives 38 different
        // ones.
        return { PERMISSION_UTILITY, PERMISSION_CONFIGURATION, PERMISSION_CONTROL_SETUP, PERMISSION_ROTARY_FUNCTION_KEYS,
                 PERMISSION_SEL_KEYS, PERMISSION_MIX_KEYS, PERMISSION_AUDIO_SETTINGS, PERMISSION_LANGUAGE,
                 PERMISSION_AMM };
    case PERMISSION_GROUP_MEMORIES:
        return { PERMISSION_SHOW_MANAGER, PERMISSION_LIBRARY_MANAGER, PERMISSION_LIBRARIES, PERMISSION_SCENE_EDIT,
                 PERMISSION_SCENE_STORE, PERMISSION_SCENE_RECALL };
    case PERMISSION_GROUP_ROUTING:
        return { PERMISSION_INPUT_PATCHBAY, PERMISSION_OUTPUT_AND_FX_PATCHBAY, PERMISSION_CHANNEL_ROUTING };
    case PERMISSION_GROUP_INPUT_GROUP:
        return { PERMISSION_INPUT_NAME_AND_COLOUR, PERMISSION_PREAMP, PERMISSION_EQ, PERMISSION_DYNAMICS,
                 PERMISSION_INPUT_DELAY, PERMISSION_INPUT_GANGING };
    case PERMISSION_GROUP_MIX:
        return { PERMISSION_MIX_NAME_AND_COLOUR, PERMISSION_EXT_IP, PERMISSION_PEQ, PERMISSION_GEQ,
                 PERMISSION_COMPRESSOR, PERMISSION_MIX_DELAY, PERMISSION_MIX_GANGING };
    case PERMISSION_GROUP_FX:
        return { PERMISSION_FX_NAME_AND_COLOUR, PERMISSION_FX_PARAMETERS };
    case PERMISSION_GROUP_DCA:
        return { PERMISSION_DCA_NAME_AND_COLOUR, PERMISSION_ASSIGNMENTS, PERMISSION_DCA_MUTE_OPTION };
    case PERMISSION_GROUP_MIDI_STRIPS:
        return { PERMISSION_MIDI, PERMISSION_MIDI_NAME_AND_COLOUR };
    }
    // Each valid group returns inside the switch; this covers the path after it, which a new group
    // without a case would take.
    return {};
}
