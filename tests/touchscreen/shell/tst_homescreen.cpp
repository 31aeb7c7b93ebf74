// The home screen: the device buttons and the sliding status panel, the choice of the most severe
// device on activation, the user and scene texts, the meters tabs made on demand, and the lock,
// password and unlock flows with the power-down question.
#include "net/services/editorversion.h"
#include "support/testregistry.h"
#include "touchscreen/forms/meters/custommeteringform.h"
#include "ui/keyboards/keyboardform.h"
#include "touchscreen/login/loginformholder.h"
#include "touchscreen/shell/homescreen.h"
#include "touchscreen/shell/shelltesthelpers.h"
#include "touchscreen/shell/surfacelockpopup.h"
#include "ui/constants/namedtexts.h"
#include "ui/devicestatus/devicestatuswidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/southtoolbar.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui/widgets/styledpanel.h"
#include "ui_homescreen.h"

#include <QParallelAnimationGroup>
#include <QStackedWidget>
#include <QTest>

namespace tst_homescreen {

// A home screen in a form holder of a console dialog (or the editor's), with its own toolbar
// whose unread flag activation reads; user 1 ("Engineer") has a password, user 2 none.
struct sHomeFixture
{
    // The mode goes to sDialogFixture as its third argument, with boot-failure code 0 and no rack.
    // That member is complete before this body runs, so the users can be stored here before the
    // page that reads them is made.
    explicit sHomeFixture(int hostMode = cUserInterfaceDialog::kHostModeConsole)
        : mDialog(0, nullptr, hostMode)
    {
        cUserProfile open;
        open.SetName("Guest");
        // This hash marks a user without a password; tests log user 2 in by passing the same
        // constant.
        open.SetPasswordHash(EMPTY_PASSWORD_HASH);
        open.SetActive(true);
        mDialog.mUsers.SetUserProfile(2, open);
        // sDialogFixture stored user 1 with the bare number kHash, which no typed text is known to
        // match. The profile is read, given the hash of "secret" and stored back, so its name and
        // active flag stay while the keyboard tests can type a real password.
        cUserProfile engineer = mDialog.mUsers.GetUserProfile(1);
        engineer.SetPasswordHash(cKivUIUtility::EncryptPassword(QStringLiteral("secret")));
        mDialog.mUsers.SetUserProfile(1, engineer);
        mToolbar = new cSouthToolbar(mDialog.mDialog.get(), mDialog.mDialog.get(), false);
        // The page keeps using the user manager and the toolbar, so both have to exist before it
        // and outlive it.
        mPage = new cHomeScreen(nullptr, &mDialog.mUsers, nullptr, nullptr, mToolbar);
        // The holder takes the page over: resetting mHolder also ends the page, and mPage must not
        // be used afterwards.
        mHolder = std::make_unique<cFormHolder>(mDialog.mDialog.get(), mPage);
        mHolder->resize(800, 600);
    }
    // The order matters. The holder goes first, taking the page that still refers to the toolbar,
    // then the toolbar. Both go before the mDialog member, which is destroyed only after this body
    // and supplies their dialog and users.
    ~sHomeFixture()
    {
        mHolder.reset();
        delete mToolbar;
    }
    // The hash must be the one stored for that user. The events are processed because part of a
    // login is queued, and the page's texts and locks are checked right after this call.
    void LogIn(UWORD id, ULONG hash)
    {
        mDialog.mUsers.LoginUser(id, hash, nullptr);
        QCoreApplication::processEvents();
    }
    // Shows the holder without activating the form, so that a test can prepare notifications first
    // and activate when it is ready.
    void Show()
    {
        mHolder->show();
        QCoreApplication::processEvents();
    }
    // The page takes its keyboard and popups to its holder's layers only while active.
    void ShowActive()
    {
        Show();
        mHolder->ActivateForm();
    }
    // Stands in for a device on the network by emitting the status widget's own signal, which
    // makes the page show that device's button. DEVICE_STATUS_OK adds no note, so the device is
    // connected with nothing to report.
    void ConnectDevice(int index, eDeviceStatus status)
    {
        cQuorlDeviceStatusWidget* widget = mPage->GetQuorlStatusWidget(index);
        emit widget->IsConnectedChanged(true);
        if (status != DEVICE_STATUS_OK)
            widget->AddNotification(QStringLiteral("note"), status, true);
    }
    // Gives the layer in the dialog's layout, which holds what must cover the whole screen, such
    // as the lock cover and the login. The result is -1 for a widget that is in no layer.
    int DialogLayerOf(QWidget* widget) const { return mDialog.mDialog->GetLayeredLayout()->FindLayerOf(widget); }
    // The same lookup in the holder's own layout, where the page puts its keyboard and popups.
    int LocalLayerOf(QWidget* widget) const { return mHolder->GetLayeredLayout()->FindLayerOf(widget); }
    Ui::cHomeScreen& Ui() const { return *mPage->GetUi(); }

    // Declared first so that it is built first and destroyed last; everything below depends on its
    // dialog and users.
    shelltest::sDialogFixture mDialog;
    cSouthToolbar* mToolbar = nullptr;
    cHomeScreen* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

// Each test builds its own sHomeFixture, so no login, lock or selection carries over. Touches are
// replaced by emitted signals or by direct calls to the page's result handlers, which makes most
// effects visible without waiting; only the sliding panel needs QTRY_COMPARE.
class tst_HomeScreen : public QObject
{
    Q_OBJECT

private slots:
    void BuildsTheDevicesAndTheFirstMeterScreen()
    {
        sHomeFixture home;
        cHomeScreen* page = home.mPage;
        QCOMPARE(page->objectName(), QStringLiteral("cHomeScreen"));
        QCOMPARE(page->GetFirstHelpLink(), QStringLiteral("HomeScreen"));
        QCOMPARE(cKivUIManagerHolder::Instance()->GetHomeScreen(), page);
        // The pages that post device notes (the USB recorder) find the surface list through the holder.
        QCOMPARE(cKivUIManagerHolder::Instance()->GetSurfaceStatusList(), page->GetSurfaceStatusWidget());
        QCOMPARE(page->GetDeviceStatusStack()->count(), 5);
        QCOMPARE(page->GetDeviceStatusStack()->widget(0), page->GetSurfaceStatusWidget());
        QCOMPARE(home.Ui().mSurfaceDeviceButton->GetLabelText(), QStringLiteral("Surface"));
        // Page 0 of the stack belongs to the surface, so device i sits at page i + 1: device 2 is
        // page 3.
        for (int i = 0; i < cHomeScreen::kNumberOfDevices; ++i) {
            QCOMPARE(page->GetDeviceStatusStack()->widget(i + 1), page->GetQuorlStatusWidget(i));
            QVERIFY(page->GetQuorlDeviceButton(i)->isHidden());
        }
        QVERIFY(page->GetCustomMeteringForm(0) != nullptr);
        QCOMPARE(page->GetCustomMeteringTab(0)->GetPage(), page->GetCustomMeteringForm(0));
        QCOMPARE(page->GetCustomMeteringTab(0)->objectName(), page->GetCustomMeteringTab(0)->GetLabel() + " Tab");
        QCOMPARE(page->GetRTATab()->objectName(), QStringLiteral("RTA Tab"));
        // Only the first meters form exists from the start. The RTA form and the other custom
        // forms stay null until their tab is requested, so callers have to expect null.
        QVERIFY(page->GetRTAForm() == nullptr);
        QVERIFY(page->GetCustomMeteringForm(1) == nullptr);
        // The holder is not shown in this test, so isVisible() would be false for every button.
        // isHidden() tells only whether a widget was hidden explicitly.
        QVERIFY(!home.Ui().mLockButton->isHidden());
        QVERIFY(!home.Ui().mPowerDownButton->isHidden());
        // The device panel lies under every other widget but the information panel.
        QCOMPARE(page->children().indexOf(home.Ui().mSystemInfoPanel), 0);
        // Qt keeps sibling widgets in stacking order in children(), lowest first, so index 1 lies
        // directly above the information panel at index 0.
        QCOMPARE(page->children().indexOf(page->GetDeviceStatusPanel()), 1);
        // A page gone leaves no list behind for the recorder to post to.
        home.mHolder.reset();
        // The local page pointer dangles from here on. The manager holder lives in the dialog
        // fixture and is still there to be asked.
        QCOMPARE(cKivUIManagerHolder::Instance()->GetSurfaceStatusList(), nullptr);
        QCOMPARE(cKivUIManagerHolder::Instance()->GetHomeScreen(), nullptr);
    }

    void RTAPageIsMadeOnceAndReused()
    {
        sHomeFixture home;
        cTabWidget* tabs = home.Ui().mMetersTabWidget;
        // The form is made within this call, since the checks that follow run without processing
        // events.
        tabs->RequestTabChangeToTab(home.mPage->GetRTATab());
        cFormBase* rta = home.mPage->GetRTAForm();
        QVERIFY(rta != nullptr);
        QCOMPARE(rta->GetFirstHelpLink(), QStringLiteral("RTA"));
        QCOMPARE(home.mPage->GetCurrentSubForm(), rta);
        tabs->RequestTabChangeToTab(home.mPage->GetCustomMeteringTab(2));
        QVERIFY(home.mPage->GetCustomMeteringForm(2) != nullptr);
        tabs->RequestTabChangeToTab(home.mPage->GetRTATab());
        // Comparing pointers shows that coming back to the tab finds the same form, so whatever
        // state it holds survives a visit to another tab.
        QCOMPARE(home.mPage->GetRTAForm(), rta);
        QCOMPARE(home.mPage->GetCurrentSubForm(), rta);
    }

    void PanelGeometryIsFixedAtTheFirstResize()
    {
        sHomeFixture home;
        home.Show();
        cStyledPanel* panel = home.mPage->GetDeviceStatusPanel();
        const int statusWidth = home.Ui().mSystemStatusPanel->width();
        // Closed, the panel is a strip 10 wide that ends at the right edge of the status panel:
        // with a status width of 300 it starts at 290.
        QCOMPARE(panel->geometry(), QRect(statusWidth - 10, 0, 10, home.Ui().mSystemStatusPanel->height()));
        QCOMPARE(home.mPage->GetDevicePanelOpenWidth(), home.Ui().mSystemInfoPanel->width() + 15);
        // The stack starts shifted left so that it slides in with the panel. With an open width of
        // 315 it begins at 20 - 315 = -295; opening moves it by the 305 the panel gains, which
        // ends at the x of 10 checked in the next test.
        QCOMPARE(home.mPage->GetDeviceStatusStack()->x(), 20 - home.mPage->GetDevicePanelOpenWidth());
        const QRect before = panel->geometry();
        // Only the first resize sets the geometry. A later one must leave it alone, or it would
        // overwrite the panel's place while the panel is open or sliding.
        home.mPage->resize(home.mPage->width() + 40, home.mPage->height() + 30);
        QCoreApplication::processEvents();
        QCOMPARE(panel->geometry(), before);
    }

    void ButtonPressesOpenSwitchAndCloseThePanel()
    {
        sHomeFixture home;
        home.Show();
        cHomeScreen* page = home.mPage;
        home.ConnectDevice(1, DEVICE_STATUS_OK);
        QVERIFY(page->GetQuorlDeviceButton(1)->isVisible());
        emit home.Ui().mSurfaceDeviceButton->Pressed();
        QCOMPARE(page->GetSelectedStatusWidget(), page->GetSurfaceStatusWidget());
        QCOMPARE(page->GetDeviceStatusStack()->currentWidget(), page->GetSurfaceStatusWidget());
        QVERIFY(page->GetPanelAnimation() != nullptr);
        // The selection changes at once but the width is animated, so this check waits for the end
        // of the slide.
        QTRY_COMPARE(page->GetDeviceStatusPanel()->width(), page->GetDevicePanelOpenWidth());
        QCOMPARE(page->GetDeviceStatusStack()->x(), 10);

        // Set by hand so that the 0 expected below can only come from the page releasing the old
        // button when another one is pressed.
        home.Ui().mSurfaceDeviceButton->SetState(1);
        emit page->GetQuorlDeviceButton(1)->Pressed();
        QCOMPARE(home.Ui().mSurfaceDeviceButton->GetState(), UBYTE(0));
        QCOMPARE(page->GetDeviceStatusStack()->currentWidget(), page->GetQuorlStatusWidget(1));

        // Pressing the button that is already selected clears the selection and slides the panel
        // back to its strip of 10.
        emit page->GetQuorlDeviceButton(1)->Pressed();
        QVERIFY(page->GetSelectedDeviceButton() == nullptr);
        QTRY_COMPARE(page->GetDeviceStatusPanel()->width(), 10);

        // A device that disconnects while selected is deselected and its panel closes.
        emit page->GetQuorlDeviceButton(1)->Pressed();
        emit page->GetQuorlStatusWidget(1)->IsConnectedChanged(false);
        QVERIFY(page->GetQuorlDeviceButton(1)->isHidden());
        QVERIFY(page->GetSelectedDeviceButton() == nullptr);
        // The button is hidden by now, yet it still takes the new description, so its label is
        // right when the device returns.
        emit page->GetQuorlStatusWidget(1)->DescriptionChanged(QStringLiteral("Stage Rack"));
        QCOMPARE(page->GetQuorlDeviceButton(1)->GetLabelText(), QStringLiteral("Stage Rack"));
    }

    void ActivationPicksTheMostSevereDevice_data()
    {
        // Both status columns hold numbers that are cast to eDeviceStatus, a higher one being more
        // severe. For the surface, 0 means that no note is added.
        QTest::addColumn<int>("surface");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("chosen"); // -1 none, 0 surface, 1 the device
        QTest::newRow("nothing to show") << 0 << 0 << true << -1;
        // A device has to be strictly worse to replace the surface: 2 against 2 keeps the surface,
        // while 3 against 2 in the next row picks the device.
        QTest::newRow("tie keeps the surface") << 2 << 2 << true << 0;
        QTest::newRow("worse device wins") << 2 << 3 << true << 1;
        // The device has the higher status, 3 against 1, but it never connected and its button is
        // hidden, so the surface is chosen.
        QTest::newRow("hidden device never") << 1 << 3 << false << 0;
    }
    void ActivationPicksTheMostSevereDevice()
    {
        QFETCH(int, surface);
        QFETCH(int, device);
        QFETCH(bool, connected);
        QFETCH(int, chosen);
        sHomeFixture home;
        cHomeScreen* page = home.mPage;
        // Raises the unread flag beforehand, so that the check after activation shows that opening
        // the home screen clears it.
        home.mToolbar->ReportStatusNotificationWaiting();
        QVERIFY(home.mToolbar->IsNotificationUnread());
        home.Show();
        if (surface != 0)
            page->GetSurfaceStatusWidget()->AddNotification(QStringLiteral("note"), eDeviceStatus(surface), true);
        if (connected)
            home.ConnectDevice(2, eDeviceStatus(device));
        else
            page->GetQuorlStatusWidget(2)->AddNotification(QStringLiteral("note"), eDeviceStatus(device), true);
        // Called on the page itself once all notes are in place, because the choice is made at
        // activation from the statuses present then.
        page->ActivateForm();
        QVERIFY(!home.mToolbar->IsNotificationUnread());
        cSwitchWidget* expected = chosen < 0 ? nullptr
                                  : chosen == 0 ? home.Ui().mSurfaceDeviceButton
                                                : page->GetQuorlDeviceButton(2);
        QCOMPARE(page->GetSelectedDeviceButton(), expected);
        if (expected != nullptr) {
            QCOMPARE(expected->GetState(), UBYTE(1));
            QTRY_COMPARE(page->GetDeviceStatusPanel()->width(), page->GetDevicePanelOpenWidth());
        } else {
            QCOMPARE(page->GetDeviceStatusPanel()->width(), 10);
        }
        // Deactivating closes the panel and keeps the selection.
        page->DeactivateForm();
        QCOMPARE(page->GetSelectedDeviceButton(), expected);
        // Waits in every row; where nothing was chosen the panel is already at 10 and the check
        // passes at once.
        QTRY_COMPARE(page->GetDeviceStatusPanel()->width(), 10);
    }

    void UserAndSceneTextsIgnoreOtherUsersAndSceneZero()
    {
        sHomeFixture home;
        home.LogIn(2, EMPTY_PASSWORD_HASH);
        QCOMPARE(home.Ui().mCurrentUserText->GetText(), QStringLiteral("Guest"));
        cUserProfile engineer = home.mDialog.mUsers.GetUserProfile(1);
        engineer.SetName("Renamed");
        home.mDialog.mUsers.SetUserProfile(1, engineer);
        // Lets any queued profile update arrive first; without it the unchanged text would prove
        // nothing.
        QCoreApplication::processEvents();
        QCOMPARE(home.Ui().mCurrentUserText->GetText(), QStringLiteral("Guest"));
        home.mPage->PatchRecalled(QStringLiteral("Verse"), 3);
        QCOMPARE(home.Ui().mLastSceneText->GetText(), QStringLiteral("Verse"));
        // A recall with number 0 must not replace the name of the last scene, even though it
        // brings a text of its own.
        home.mPage->PatchRecalled(QStringLiteral("Empty"), 0);
        QCOMPARE(home.Ui().mLastSceneText->GetText(), QStringLiteral("Verse"));
        QCOMPARE(home.Ui().mFirmwareVersionText->GetText(), QString::fromLatin1(kEditorVersionAndRevisionText));
    }
    void UserWithoutPasswordLocksAndUnlocksAtOnce()
    {
        sHomeFixture home;
        home.LogIn(2, EMPTY_PASSWORD_HASH);
        home.ShowActive();
        cHomeScreen* page = home.mPage;
        emit home.Ui().mLockButton->Released();
        QVERIFY(page->GetLockSurfacePopup()->IsDisplayed());
        // The handler is called as if the popup had been answered. A refusal must not reach the
        // lock service, so the record stays empty.
        page->ActionPopupResult(page->GetLockSurfacePopup(), MESSAGE_RESULT_NEGATIVE);
        QVERIFY(home.mDialog.mLocks.isEmpty());
        page->ActionPopupResult(page->GetLockSurfacePopup(), MESSAGE_RESULT_POSITIVE);
        QVERIFY(page->GetPasswordKeyboard() == nullptr);
        // mLocks records each call of the dialog's surface-lock service, so comparing the whole
        // list also catches a lock sent twice.
        QCOMPARE(home.mDialog.mLocks, QList<bool>({ true }));
        cSurfaceLockPopup* cover = page->GetSurfaceLockPopup();
        QCOMPARE(home.DialogLayerOf(cover), cHomeScreen::kSurfaceLockLayer);
        QCOMPARE(cover->geometry(), cHomeScreen::FullScreenRect());
        // User 2 has no password, so the cover's button unlocks directly: the cover leaves its
        // layer and no login holder is ever made.
        emit cover->UnlockSurfaceButtonPressed();
        QCOMPARE(home.DialogLayerOf(cover), -1);
        QVERIFY(page->GetLoginFormHolder() == nullptr);
        QCOMPARE(home.mDialog.mLocks, QList<bool>({ true, false }));
        // A second lock reuses the cover.
        page->ActionPopupResult(page->GetLockSurfacePopup(), MESSAGE_RESULT_POSITIVE);
        QCOMPARE(page->GetSurfaceLockPopup(), cover);
    }

    void PasswordGuardsTheLockAndALoginUnlocks()
    {
        sHomeFixture home;
        home.LogIn(1, cKivUIUtility::EncryptPassword(QStringLiteral("secret")));
        home.ShowActive();
        cHomeScreen* page = home.mPage;
        page->ActionPopupResult(page->GetLockSurfacePopup(), MESSAGE_RESULT_POSITIVE);
        cKeyboardForm* keyboard = page->GetPasswordKeyboard();
        QVERIFY(keyboard != nullptr);
        QVERIFY(keyboard->IsOpen());
        QVERIFY(home.LocalLayerOf(keyboard) >= 0);
        QCOMPARE(keyboard->geometry(), QRect(40, 135, 734, 347));
        // The surface stays unlocked while the password is being asked for; the lock is sent only
        // after a correct entry.
        QVERIFY(home.mDialog.mLocks.isEmpty());

        // "Cancel": closed, nothing else.
        page->KeyboardResult(keyboard, MESSAGE_RESULT_NO_ACTION);
        QVERIFY(!keyboard->IsOpen());
        QVERIFY(page->GetIncorrectPasswordPopup() == nullptr);
        QVERIFY(home.mDialog.mLocks.isEmpty());

        // A wrong password asks to try again; "Yes" reopens the keyboard empty.
        page->ActionPopupResult(page->GetLockSurfacePopup(), MESSAGE_RESULT_POSITIVE);
        // The page takes the entry from the keyboard when the result arrives, so the text has to
        // be set before KeyboardResult is called.
        keyboard->SetText(QStringLiteral("guess"));
        page->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
        QVERIFY(!keyboard->IsOpen());
        cPopupMessage* retry = page->GetIncorrectPasswordPopup();
        QVERIFY(retry != nullptr);
        QVERIFY(retry->IsDisplayed());
        QVERIFY(home.LocalLayerOf(retry) >= 0);
        QVERIFY(home.mDialog.mLocks.isEmpty());
        page->ActionPopupResult(retry, MESSAGE_RESULT_POSITIVE);
        QVERIFY(keyboard->IsOpen());
        // The wrong entry must be gone, or the next attempt would be typed after "guess".
        QCOMPARE(keyboard->GetText(), QString());
        QCOMPARE(page->GetPasswordKeyboard(), keyboard);

        keyboard->SetText(QStringLiteral("secret"));
        page->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
        QVERIFY(!keyboard->IsOpen());
        QCOMPARE(home.mDialog.mLocks, QList<bool>({ true }));
        QCOMPARE(home.DialogLayerOf(page->GetSurfaceLockPopup()), cHomeScreen::kSurfaceLockLayer);

        // Unlocking needs a login; any successful login unlocks.
        emit page->GetSurfaceLockPopup()->UnlockSurfaceButtonPressed();
        cLoginFormHolder* login = page->GetLoginFormHolder();
        QVERIFY(login != nullptr);
        QCOMPARE(home.DialogLayerOf(login), cHomeScreen::kLoginLayer);
        // Asking to unlock only brings up the login; the surface remains locked until somebody has
        // logged in.
        QCOMPARE(home.mDialog.mLocks, QList<bool>({ true }));
        // User 1 locked the surface and user 2 logs in here, which shows that the unlocking user
        // need not be the one who locked it.
        home.LogIn(2, EMPTY_PASSWORD_HASH);
        QCOMPARE(home.mDialog.mLocks, QList<bool>({ true, false }));
        QCOMPARE(home.DialogLayerOf(login), -1);
        // The next login unlocks nothing more.
        home.LogIn(1, cKivUIUtility::EncryptPassword(QStringLiteral("secret")));
        // The unlock belongs to the one pending request. Were the page still waiting for a login,
        // this list would gain a second false.
        QCOMPARE(home.mDialog.mLocks, QList<bool>({ true, false }));
    }

    void EditorHidesTheButtons()
    {
        sHomeFixture home(cUserInterfaceDialog::kHostModeEditor);
        QVERIFY(home.Ui().mLockButton->isHidden());
        QVERIFY(home.Ui().mPowerDownButton->isHidden());
        // Both popups are made in the editor too, although the buttons that open them are hidden,
        // so code that uses them needs no check of the host mode.
        QVERIFY(home.mPage->GetPowerDownPopup() != nullptr);
        QVERIFY(home.mPage->GetLockSurfacePopup() != nullptr);
    }
};

VX_TEST_CLASS(tst_HomeScreen)

} // namespace tst_homescreen

#include "tst_homescreen.moc"
