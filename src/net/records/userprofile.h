// One user profile of a console: 40 permission flags, a name, the hash of the password, an
// active flag, a comment and the login scene. Passwords are never held or sent in clear, only as
// their hash (passwordhash.h). The profile travels between the unit's "User Profile Manager" and
// the editor in the message form of ToMessage / FromMessage.
#pragma once

#include "net/core/vxtypes.h"

#include <QMetaType>

class cVXNetMessage;

// The user permissions; their names, descriptions and groups belong to the user interface.
enum eUserPermissions : int
{
    PERMISSION_AUDIO_SETTINGS = 0,
    PERMISSION_CONTROL_SETUP = 1,
    PERMISSION_SHOW_MANAGER = 2,
    PERMISSION_LIBRARY_MANAGER = 3,
    PERMISSION_CONFIGURATION = 4,
    PERMISSION_UTILITY = 5,
    PERMISSION_ROTARY_FUNCTION_KEYS = 6,
    PERMISSION_SEL_KEYS = 7,
    PERMISSION_MIX_KEYS = 8,
    PERMISSION_INPUT_NAME_AND_COLOUR = 9,
    PERMISSION_PREAMP = 10,
    PERMISSION_TRIM = 11,
    PERMISSION_EQ = 12,
    PERMISSION_DYNAMICS = 13,
    PERMISSION_INPUT_DELAY = 14,
    PERMISSION_INPUT_GANGING = 15,
    PERMISSION_MIX_NAME_AND_COLOUR = 16,
    PERMISSION_EXT_IP = 17,
    PERMISSION_PEQ = 18,
    PERMISSION_GEQ = 19,
    PERMISSION_COMPRESSOR = 20,
    PERMISSION_MIX_DELAY = 21,
    PERMISSION_MIX_GANGING = 22,
    PERMISSION_DCA_NAME_AND_COLOUR = 23,
    PERMISSION_DCA_MUTE_OPTION = 24,
    PERMISSION_FX_NAME_AND_COLOUR = 25,
    PERMISSION_FX_PARAMETERS = 26,
    PERMISSION_CHANNEL_ROUTING = 27,
    PERMISSION_ASSIGNMENTS = 28,
    PERMISSION_CHANNEL_PAN = 29,
    PERMISSION_INPUT_PATCHBAY = 30,
    PERMISSION_OUTPUT_AND_FX_PATCHBAY = 31,
    PERMISSION_LIBRARIES = 32,
    PERMISSION_SCENE_EDIT = 33,
    PERMISSION_SCENE_STORE = 34,
    PERMISSION_SCENE_RECALL = 35,
    PERMISSION_MIDI = 36,
    PERMISSION_MIDI_NAME_AND_COLOUR = 37,
    PERMISSION_LANGUAGE = 38,
    PERMISSION_AMM = 39,
};

Q_DECLARE_METATYPE(eUserPermissions)

class cUserProfile
{
public:
    static constexpr int kNumberOfPermissions = 40;
    static constexpr int kMaxNameLength = 16;
    static constexpr int kMaxCommentLength = 154;
    // Message bytes besides the two texts: two terminators, hash, active flag, login scene and
    // the permission flags.
    static constexpr int kMessageOverhead = 49;

    // A blank profile: every permission granted, empty name and comment, the blank password's
    // hash, inactive, login scene 0.
    cUserProfile();

    bool operator==(const cUserProfile& other) const;
    bool operator!=(const cUserProfile& other) const { return !(*this == other); }

    // The built-in administrator: "Admin", every permission, blank password, active.
    void MakeAdminProfile();

    // A permission outside 0 to 39 is reported ("Unknown permission %d"): false, nothing set.
    bool HasPermission(eUserPermissions permission) const;
    void SetPermission(bool granted, eUserPermissions permission);
    void CopyPermissions(const cUserProfile& other);

    // 8-bit texts; longer ones are cut to 16 and 154 characters.
    const char* GetName() const { return mName; }
    void SetName(const char* name);
    const char* GetComment() const { return mComment; }
    void SetComment(const char* comment);

    ULONG GetPasswordHash() const { return mPasswordHash; }
    void SetPasswordHash(ULONG hash) { mPasswordHash = hash; }
    bool IsActive() const { return mActive; }
    void SetActive(bool active) { mActive = active; }
    // The scene recalled when the user logs in (0 = none); carried unchanged.
    UWORD GetLoginScene() const { return mLoginScene; }
    void SetLoginScene(UWORD scene) { mLoginScene = scene; }

    // Message form (n = name length, c = comment length), n + c + 49 bytes: the name and a zero,
    // the hash (big-endian), the active flag, the comment and a zero, the login scene
    // (big-endian), the 40 permission flags.
    void ToMessage(cVXNetMessage& message) const;
    // Reads the message form; texts longer than the fields are cut, the following fields are
    // still read where the message has them. A payload shorter than its layout, or a text without
    // its terminating zero, is reported and refused: the result is false and the profile is left
    // unchanged. Nothing beyond the payload is read.
    bool FromMessage(const cVXNetMessage& message);

private:
    UBYTE mPermissions[kNumberOfPermissions];
    char mName[kMaxNameLength + 1];
    ULONG mPasswordHash;
    bool mActive;
    char mComment[kMaxCommentLength + 1];
    UWORD mLoginScene;
};

Q_DECLARE_METATYPE(cUserProfile)
