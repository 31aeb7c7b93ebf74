// The whole editor program in this process, offline and then connected to the unit program: a
// login made on the editor's own login page (the UI user profile manager's LoginUser, with the
// typed password's hash) chooses the current user, and the surface's user identification, whose
// permissions the surface takes, follows it both times. Only other writers of the current user are
// refused (tst_peerrights).
#include "console/managers/uiuserprofilemanager.h"
#include "editor/remote/remoteendtoend.h"
#include "model/surface/kivsurface.h"
#include "model/surface/kivsurfaceuseridentification.h"
#include "support/testregistry.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"

#include <QTest>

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
    // engineer logs in.
    editor.mConnectWhen = [&] {
        cUIUserProfileManager* users = Users();
        if (!users || SurfaceUser() != 0)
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

VX_TEST_CLASS(tst_OwnLogin)

} // namespace tst_ownlogin

#include "tst_ownlogin.moc"
