// The permission blocker against the real user-profile manager on the test router: a logged-in
// user without the guarded permission, the manager's announcements, the check switch and a
// hidden control.
#include "console/managers/uiuserprofilemanager.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/frameworktesthelpers.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <thread>

namespace tst_permissionblocking {

using frameworktest::sPageOnScreen;

constexpr ULONG kHash = 0x1234;

// Users 1 (without the EQ permission) and 2 (with everything), both active.
struct sUsers
{
    sUsers()
    {
        for (UWORD id : { 1, 2 }) {
            cUserProfile profile;
            profile.SetPasswordHash(kHash);
            profile.SetActive(true);
            profile.SetPermission(id == 2, PERMISSION_EQ);
            mManager.SetUserProfile(id, profile);
        }
    }
    void LogIn(UWORD id) { QVERIFY(mManager.LoginUser(id, kHash, nullptr)); }

    vxtest::cTestRuntime mRuntime;
    cUIUserProfileManager mManager { "" };
};

// A page with one button guarded by the EQ permission.
struct sGuardedButton
{
    explicit sGuardedButton(cUIUserProfileManager* users)
    {
        QVERIFY(QTest::qWaitForWindowExposed(&mScreen.mHolder));
        mButton = new QPushButton(QStringLiteral("EQ In"), mScreen.mPage);
        mButton->setGeometry(100, 100, 80, 40);
        mButton->show();
        mBlocker = new cPermissionBlockingWidget(mButton, mScreen.mPage, PERMISSION_EQ, users);
        mClicks = std::make_unique<QSignalSpy>(mButton, &QPushButton::clicked);
    }
    // A click where the user would press: on the overlay while it covers the button.
    void Click()
    {
        QWidget* target = mBlocker->isVisible() ? static_cast<QWidget*>(mBlocker) : mButton;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    cPopupMessage* Popup() const { return mBlocker->GetPopup(); }

    sPageOnScreen mScreen;
    QPushButton* mButton = nullptr;
    cPermissionBlockingWidget* mBlocker = nullptr;
    std::unique_ptr<QSignalSpy> mClicks;
};

class tst_PermissionBlocking : public QObject
{
    Q_OBJECT

private slots:
    void UserWithoutThePermissionIsBlockedUntilOneWithItLogsIn()
    {
        sUsers users;
        users.LogIn(1);
        sGuardedButton guarded(&users.mManager);
        QVERIFY(!guarded.mBlocker->IsPermitted());
        QVERIFY(guarded.mBlocker->IsBlockingInput());
        QVERIFY(guarded.mBlocker->isVisible());

        guarded.Click();
        QCOMPARE(guarded.mClicks->count(), 0);
        cPopupMessage* popup = guarded.Popup();
        QVERIFY(popup != nullptr);
        QVERIFY(popup->IsDisplayed());
        QCOMPARE(popup->findChild<cTextDisplay*>(QStringLiteral("Title Label"))->GetText(),
                 QStringLiteral("User Permissions"));
        QCOMPARE(popup->findChild<cTextDisplay*>(QStringLiteral("Message Label Line 1"))->GetText(),
                 QStringLiteral("Current user does not have permission to modify these settings"));

        // A user with the permission: free at once, no page action.
        users.LogIn(2);
        QVERIFY(!guarded.mBlocker->IsBlockingInput());
        QVERIFY(guarded.mBlocker->isHidden());
        guarded.Click();
        QCOMPARE(guarded.mClicks->count(), 1);

        // Back to the user without it: the manager announces the change, the control blocks again.
        users.LogIn(1);
        QVERIFY(guarded.mBlocker->IsBlockingInput());
    }

    void AnnouncementsForTheGuardedPermissionOnlyAndTheCheckSwitch()
    {
        sUsers users;
        users.LogIn(1);
        sGuardedButton guarded(&users.mManager);
        cPermissionBlockingWidget& blocker = *guarded.mBlocker;

        emit users.mManager.PermissionChanged(true, PERMISSION_DYNAMICS);
        QVERIFY(blocker.IsBlockingInput());
        emit users.mManager.PermissionChanged(true, PERMISSION_EQ);
        QVERIFY(!blocker.IsBlockingInput());
        emit users.mManager.PermissionChanged(false, PERMISSION_EQ);
        QVERIFY(blocker.IsBlockingInput());

        // Check off: never blocks, whatever arrives; on again: blocks at once.
        blocker.SetPermissionCheckEnabled(false);
        QVERIFY(!blocker.IsBlockingInput());
        QVERIFY(blocker.isHidden());
        emit users.mManager.PermissionChanged(false, PERMISSION_EQ);
        guarded.Click();
        QCOMPARE(guarded.mClicks->count(), 1);
        QVERIFY(guarded.Popup() == nullptr);
        blocker.SetPermissionCheckEnabled(true);
        QVERIFY(blocker.IsBlockingInput());
        blocker.SetPermissionCheckEnabled(true);
        QVERIFY(blocker.IsBlockingInput());

        // A permission the user holds frees it; the next user change re-evaluates only on a change.
        blocker.SetPermission(PERMISSION_DYNAMICS);
        QVERIFY(!blocker.IsBlockingInput());
        users.LogIn(2);
        QVERIFY(!blocker.IsBlockingInput());
    }

    // An announcement from the message pump reaches the widget on the GUI thread.
    void AnnouncementFromAnotherThreadIsQueued()
    {
        sUsers users;
        sGuardedButton guarded(&users.mManager);
        QVERIFY(!guarded.mBlocker->IsBlockingInput());
        std::thread pump([&users] { emit users.mManager.PermissionChanged(false, PERMISSION_EQ); });
        pump.join();
        QVERIFY(!guarded.mBlocker->IsBlockingInput());
        QTRY_VERIFY(guarded.mBlocker->IsBlockingInput());
    }

    void HiddenControlKeepsTheOverlayHidden()
    {
        sUsers users;
        users.LogIn(1);
        QWidget area;
        area.resize(100, 30);
        // The covered widget hosts the popup; it is no page, so a blocked press is reported.
        vxtest::cReportCapture reports;
        cPermissionBlockingWidget blocker(&area, PERMISSION_EQ, &users.mManager);
        QVERIFY(blocker.IsBlockingInput());
        QVERIFY(blocker.isHidden());
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(blocker.isVisible());
        QCOMPARE(blocker.size(), QSize(100, 30));
        QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(reports.HasError(QStringLiteral("Parent form has not been set yet, cannot display popup")));
        area.hide();
        QVERIFY(blocker.isHidden());
    }

    void NoUserProfileManagerBlocksNothing()
    {
        QWidget area;
        cPermissionBlockingWidget blocker(&area, PERMISSION_EQ);
        QVERIFY(blocker.IsPermitted());
        QVERIFY(!blocker.IsBlockingInput());
    }
};

VX_TEST_CLASS(tst_PermissionBlocking)
} // namespace tst_permissionblocking
#include "tst_permissionblocking.moc"
