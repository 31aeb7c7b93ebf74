// The engine-side keeper of the ten user profiles: the network object "User Profile Manager"
// with one parameter per user (0x1000 + id) that carries the profile in its message form. Each
// profile lives in a text file of its own in the user-profiles folder ("Admin.prof",
// "User 002.prof" to "User 010.prof"); every start resets the folder to the ten default files
// (anything else in it is removed, a file that differs from its default is rewritten).
//
// Profile file (8-bit text, one value a line, 46 lines): "3"; the name; the password hash in
// decimal; "1" or "0" for active; the comment; the login scene in decimal; then the 40
// permissions as "1" or "0" in permission order. Versions 1 to 3 are read; a missing or empty
// permission line grants the permission.
//
// User 0 is the built-in administrator: only its password hash, login scene and comment can be
// changed; its name "Admin", active flag and permissions stay.
#pragma once

#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "net/files/userprofilemanagerparameters.h"
#include "net/records/userprofile.h"

#include <QMutex>
#include <QString>

class cUserProfileManager : public cNetObject, public sUserProfileManagerParameters
{
public:
    static constexpr UWORD kNumberOfUsers = 10;
    static constexpr UWORD kAdminUserId = 0;
    static constexpr UBYTE kProfileFileVersion = 3;
    static constexpr int kProfileFileLines = 6 + cUserProfile::kNumberOfPermissions;

    // Creates the object, empties the user-profiles folder of all but the ten profile files,
    // writes each default file that is missing or differs, and loads them.
    cUserProfileManager();
    ~cUserProfileManager() override;

    // Stores a profile (user 0: hash, login scene and comment only). Does not write the file.
    // An id above 9 is reported and changes nothing.
    void SetUserProfile(const cUserProfile& profile, UWORD id);
    // A copy of the stored profile; an id above 9 is reported and gives a blank profile.
    cUserProfile GetUserProfile(UWORD id) const;

    // Reads one profile file into `profile`; false (reported) when the file manager hands out no
    // file or the version is not 1 to 3.
    bool ReadUserProfile(const QString& path, cUserProfile& profile);
    // Writes one profile file (whole, replacing the old one); false when the file manager hands
    // out no file or the file could not be written (it keeps the previous profile, reported).
    bool WriteUserProfile(const QString& path, const cUserProfile& profile);
    // Deletes the administrator's file; the next start writes a fresh default one.
    void ResetAdminProfile();

    // The profile file of a user: the user-profiles folder, then "Admin" or "User " and id + 1 in
    // three digits, then ".prof", with "/" separators.
    static QString GetUserProfileFileName(UWORD id);
    // The default profile of a user: the administrator for 0, an inactive "User <id + 1>" else.
    static cUserProfile GetDefaultUserProfile(UWORD id);

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

private:
    void LoadUserProfile(UWORD id);
    void StoreAndWriteDefault(UWORD id);
    void RemoveAllButProfileFiles(const QString& folder);
    // The 46 lines of a profile file.
    static QByteArray ProfileFileContent(const cUserProfile& profile);

    mutable QMutex mProfilesLock;
    cUserProfile mProfiles[kNumberOfUsers];
};
