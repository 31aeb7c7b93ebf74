// The whole editor program in this process, offline and then connected to the unit program: a
// login made on the editor's own login page (the UI user profile manager's LoginUser, with the
// typed password's hash) chooses the current user, and the surface's user identification, whose
// permissions the surface takes, follows it both times. Only other writers of the current user are
// refused (tst_peerrights). The connect's password check takes the Admin profile from the unit
// alone: a peer on the editor's object port that writes another profile while the Login dialog
// is open is refused once, and the unit's password still logs in.
#include "console/managers/uiuserprofilemanager.h"
#include "editor/remote/greetedpeer.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/remote/remoteuserloginmanager.h"
#include "model/surface/kivsurface.h"
#include "model/surface/kivsurfaceuseridentification.h"
#include "support/testregistry.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"

#include <QTest>
#include <memory>

namespace tst_ownlogin {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

cUIUserProfileManager* Users()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetUIUserProfileManager() : nullptr;
}

const cKivSurfaceUserIdentification* SurfaceUsers()
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    const cKivSurface* surface = application ? application->GetSurface() : nullptr;
    const cKivSurfaceUserIdentification* users = surface ? surface->GetUserIdentification() : nullptr;
    return users && users->HaveAllProfilesArrived() ? users : nullptr;
}

// The user the surface's user identification holds (0xFFFF while it has none or is not made).
UWORD SurfaceUser()
{
    const cKivSurfaceUserIdentification* users = SurfaceUsers();
    return users ? users->GetCurrentUserID() : cUIUserProfileManager::kLoggedOutId;
}

class tst_OwnLogin : public QObject
{
    Q_OBJECT

private slots:
    void ownLoginChoosesTheUserOfflineAndConnected();
    void aPeerDoesNotChooseThePasswordOfTheConnect();
};

void tst_OwnLogin::ownLoginChoosesTheUserOfflineAndConnected()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    const ULONG password = cKivUIUtility::EncryptPassword(QStringLiteral("mix1"));
    UWORD offline = cUIUserProfileManager::kLoggedOutId;
    UWORD connected = cUIUserProfileManager::kLoggedOutId;
    int step = 0;
    // Offline, before the connect: the engineer's profile is made on the profiles page, then the
    // engineer logs in. The pages are there once every enquiry of the start is complete: the UI
    // user profile manager then holds what its links to the profile manager brought, where a
    // profile set before its link would be replaced by the profile manager's own.
    editor.mConnectWhen = [&] {
        const cKivApplication* application = cKivApplication::ExistingInstance();
        cUIUserProfileManager* users = Users();
        if (!users || !application || !application->AreAllEnquiriesComplete() || SurfaceUser() != 0)
            return step == 2;
        if (step == 0) {
            cUserProfile engineer = users->GetUserProfile(1);
            engineer.SetName("Engineer");
            engineer.SetPasswordHash(password);
            engineer.SetActive(true);
            users->SetUserProfile(1, engineer);
            step = 1;
        } else if (step == 1 && SurfaceUsers()->GetProfile(1).IsActive() && users->LoginUser(1, password, nullptr)) {
            step = 2;
        }
        return false;
    };
    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            offline = SurfaceUser();
            // Connected: the administrator logs in again (no password).
            if (!Users()->LoginUser(0, cKivUIUtility::EncryptPassword(QString()), nullptr))
                return;
            phase = 4;
            return;
        case 4:
            if (SurfaceUser() != 0)
                return;
            connected = SurfaceUser();
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(offline, UWORD(1));
    QCOMPARE(connected, UWORD(0));
}

void tst_OwnLogin::aPeerDoesNotChooseThePasswordOfTheConnect()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));
    const quint16 editorPort = FreeLoopbackPort();
    cInProcessEditor editor(unit, QStringLiteral("secret"), nullptr, editorPort);
    // An Admin profile whose password is the peer's.
    cUserProfile forged;
    forged.SetName("Admin");
    forged.SetActive(true);
    forged.SetPasswordHash(cKivUIUtility::EncryptPassword(QStringLiteral("peer")));
    cVXNetMessage form;
    forged.ToMessage(form);
    const QByteArray forgedBytes(reinterpret_cast<const char*>(form.GetPayloadPointer(0)), form.GetLength());
    std::unique_ptr<cGreetedPeer> peer;
    UWORD loginManager = 0;
    // While the Login dialog asks, the peer writes its profile to the editor's login manager; the
    // user then types the unit's password.
    editor.Watcher().SetOneShot(QStringLiteral("Login"), [&](QDialog* dialog) {
        peer = std::make_unique<cGreetedPeer>(editorPort);
        loginManager = peer->Find(cRemoteUserLoginManager::kObjectName);
        if (loginManager != 0) {
            peer->Send(loginManager, cRemoteUserLoginManager::M_ADMIN_USER_PROFILE, forgedBytes);
            peer->Find(cRemoteUserLoginManager::kObjectName); // answered once the write is handled
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("mPasswordEdit"))->setText(QStringLiteral("secret"));
        dialog->accept();
    });
    bool connected = false;
    int result = -1;
    const QByteArray output = vxtest::CaptureStdout([&] {
        result = editor.Run([&](int& phase) {
            if (phase != 3)
                return;
            // Connected, or the password refused (the dialog asks again).
            connected = cInProcessEditor::IsConnectedWithDialogShut();
            if (connected || editor.Watcher().Count(QStringLiteral("Login")) > 1)
                editor.Finish();
        });
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QVERIFY(loginManager != 0);
    QVERIFY(connected);
    QCOMPARE(editor.Watcher().Count(QStringLiteral("Login")), 1);
    const QStringList refusals = QString::fromLatin1(output).split('\n').filter(QStringLiteral(" refused"));
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().contains(QStringLiteral("Editor User Login Manager: Admin user profile from connection ")),
             qPrintable(refusals.first()));
}

VX_TEST_CLASS(tst_OwnLogin)

} // namespace tst_ownlogin

#include "tst_ownlogin.moc"
