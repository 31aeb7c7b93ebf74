// The password check of a connection, made in the editor: the manager subscribes to parameter 0 of
// the unit's "User Profile Manager", keeps the Admin profile that arrives there (with its password
// hash) and compares that hash with the hash of the password the user types into the "Login"
// dialog. The typed password never leaves the editor, and it is never logged. The profile is taken
// from the unit's user profile manager alone: another writer (any peer on the editor's object port)
// would choose the password the login asks for, so it is refused with one report.
//
// A typed password longer than 16 characters cannot be a profile's password: it is simply wrong,
// never hashed or compared.
//
// Made and deleted by the connection manager on the GUI thread under the registry lock. The
// profile arrives on the message pump (AdminUserProfileReceived is emitted there); Authorise runs
// on the GUI thread and opens its dialog, which stays until the user is through (the result comes
// from the dialog's answers, without an event loop of its own). Deleting the manager while the
// dialog is open deletes the dialog without a result.
#pragma once

#include "editor/remote/remotemessagehelpers.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/files/userprofilemanagerparameters.h"
#include "net/records/userprofile.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <string>

class cUserLoginDialog;

class cRemoteUserLoginManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "Editor User Login Manager";
    static constexpr auto& kUserProfileManagerName = sUserProfileManagerParameters::kObjectName;
    // Parameter 0 of the unit's user profile manager: the Admin profile in its message form.
    static constexpr cParameterMethod M_ADMIN_USER_PROFILE = MethodOf(cParameterIndex(0));
    static constexpr int kMaxPasswordLength = 16;

    explicit cRemoteUserLoginManager(QObject* parent = nullptr);
    ~cRemoteUserLoginManager() override;

    // Queues the link from parameter 0 of host + "/User Profile Manager" to this object's
    // parameter 0, with the current value (`unlink` 1 removes it instead).
    void CreateConnection(const std::string& hostAddress, UBYTE unlink);

    void EntrypointMessage(cVXNetMessage& message) override;

    // The check: true at once when the Admin profile has the empty password; otherwise the login
    // dialog until the password is right (true) or the user cancels (false). Ends with
    // AuthoriseResult.
    void Authorise();

    cUserProfile GetAdminProfile() const;
    // The hash of a typed password (Latin-1, padded with blanks to 16 characters). False, with
    // the report "Password is too long!", for a password of more than 16 characters.
    static bool HashTypedPassword(const QString& password, ULONG& hash);
    // The dialog while Authorise shows it (tests).
    cUserLoginDialog* GetLoginDialog() const { return mDialog; }

signals:
    void AdminUserProfileReceived();
    void AuthoriseResult(bool ok);

private:
    mutable QMutex mProfileLock;
    cUserProfile mAdminProfile;
    // The unit's user profile manager, learnt from the link's subscription reply: the only writer
    // of the Admin profile (pump only).
    cWatchedLinkSources mSources { kUserProfileManagerName };
    cUserLoginDialog* mDialog = nullptr;
};
