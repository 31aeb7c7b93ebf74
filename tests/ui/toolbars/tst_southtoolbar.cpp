// The south toolbar on a recording dialog stand-in: its generated tree, the indicators built at
// the first login (order, packing, host modes), the mic mixer count from a fake model object on the
// router, the status line, the USB audio images, the notification rule and the buttons' pages.
#include "console/managers/uicopypasteresetmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/testregistry.h"
#include "net/core/vxnetmessage.h"
#include "net/identity/quorldevicestatusrepeater.h"
#include "ui/devicestatus/devicestatusnotification.h"
#include "ui/devicestatus/devicestatuswidget.h"
#include "ui/devicestatus/quorldevicestatusdriver.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/mixchannelindicationpanel.h"
#include "ui/toolbars/sceneindicationpanel.h"
#include "ui/toolbars/southtoolbar.h"
#include "ui/toolbars/warningnotificationbuttonwidget.h"
#include "ui/toolbars/toolbartesthelpers.h"
#include "ui_southtoolbar.h"

#include <QHBoxLayout>
#include <QTest>

namespace tst_southtoolbar {

using toolbartest::cRecordingDialog;
using toolbartest::sHolderRun;

// Stored in the fixture's profile and given again by LogIn(); the two have to agree for the login
// to succeed.
constexpr ULONG kHash = 0x77;

// What the device status repeater tells a driver about one link device's connection.
void SetDeviceConnected(cSouthToolbar& toolbar, int device, bool connected)
{
    // One byte of payload, 1 for connected and 0 for gone. The message goes straight to the
    // driver's entry point and not over the router, so callers can check the toolbar without
    // draining the runtime.
    cVXNetMessage message(1);
    message.SetUBYTE(connected ? 1 : 0, 0);
    message.SetMethod(0x1000);
    toolbar.GetDeviceStatusDriver(device)->EntrypointMessage(message);
}

// Members are built from top to bottom and destroyed in reverse. The report capture is thus in
// place before the managers are made, and the dialog goes first, while the managers and the
// runtime still exist. Keep this order when adding members.
struct sToolbarFixture
{
    explicit sToolbarFixture(int hostMode = 0)
    {
        // Set before the toolbar is made, so the toolbar gets the same answer from its constructor
        // onwards.
        mDialog.mHostMode = hostMode;
        cUserProfile profile;
        profile.SetPasswordHash(kHash);
        profile.SetActive(true);
        // The profile needs its hash and its active flag before it is stored, because the local
        // object is handed over here and not touched again. LogIn() uses the same number, 1.
        mUsers.SetUserProfile(1, profile);
        // The false stands for a boot that went well. With true, as in
        // BootFailureBuildsNoIndicators(), no indicators are built.
        mToolbar = new cSouthToolbar(&mDialog, &mDialog, false, { &mUsers, &mCopyPasteReset, nullptr });
        mToolbar->move(5, 560);
        // The tests ask isVisible(), which is false for any widget whose window is hidden, so the
        // dialog is shown from the start.
        mDialog.show();
    }
    // The first login is what makes the toolbar build its indicators, so a test calls this before
    // it touches their buttons.
    void LogIn() { QVERIFY(mUsers.LoginUser(1, kHash, nullptr)); }
    Ui::cSouthToolbar& Ui() const { return *mToolbar->GetUi(); }

    vxtest::cReportCapture mReports; // the managers' peers are missing
    sHolderRun mRun;
    // Carries the name the drivers look for and exists before the toolbar creates them.
    cQuorlDeviceStatusRepeater mDeviceStatus { cQuorlDeviceStatusDriver::kRepeaterName };
    cUIUserProfileManager mUsers { "" };
    cUICopyPasteResetManager mCopyPasteReset;
    cRecordingDialog mDialog;
    // Not deleted by the fixture: the toolbar is a child of mDialog, which deletes it.
    cSouthToolbar* mToolbar = nullptr;
};

class tst_SouthToolbar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void TreeHasItsNamesGeometryAndOrder()
    {
        sToolbarFixture fixture;
        cSouthToolbar& toolbar = *fixture.mToolbar;
        QCOMPARE(toolbar.objectName(), QStringLiteral("cSouthToolbar"));
        QCOMPARE(toolbar.size(), QSize(790, 40));
        QVERIFY(toolbar.windowTitle().isEmpty());
        // Qt lists children in stacking order, the lowest first, so this list gives both the order
        // of creation and what lies above what.
        const QList<QWidget*> children = toolbar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QStringList names;
        for (QWidget* child : children)
            names << child->objectName();
        // Only the first five are compared, which leaves room for children added after the
        // generated ones.
        QCOMPARE(names.mid(0, 5), (QStringList { "mHelpButton", "mNotificationsFrame", "mStatusTextDisplay",
                                                 "mMixChannelPanel", "mScenesPanel" }));
        QCOMPARE(fixture.Ui().mHelpButton->geometry(), QRect(750, 0, 40, 40));
        QCOMPARE(fixture.Ui().mNotificationsFrame->geometry(), QRect(420, 0, 321, 41));
        QCOMPARE(fixture.Ui().mStatusTextDisplay->geometry(), QRect(420, 0, 320, 41));
        QCOMPARE(fixture.Ui().mMixChannelPanel->geometry(), QRect(4, 4, 75, 33));
        QCOMPARE(fixture.Ui().mScenesPanel->geometry(), QRect(82, 4, 265, 33));
        QVERIFY(qobject_cast<cMixChannelIndicationPanel*>(fixture.Ui().mMixChannelPanel));
        QVERIFY(qobject_cast<cSceneIndicationPanel*>(fixture.Ui().mScenesPanel));
        // The status line lies above the frame where they overlap (x 420 to 739).
        QVERIFY(children.indexOf(fixture.Ui().mStatusTextDisplay) > children.indexOf(fixture.Ui().mNotificationsFrame));
        QHBoxLayout* layout = fixture.Ui().mNotificationsLayout;
        QCOMPARE(layout->spacing(), 5);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->count(), 1);
        // The only item at the start is a spacer that stretches. It takes all the free width,
        // which pushes the indicators added after it against the right edge.
        QVERIFY(layout->itemAt(0)->spacerItem() != nullptr);
        QCOMPARE(layout->stretch(0), 1);

        // A named owner keeps its name.
        cRecordingDialog other;
        auto* named = new cSouthToolbar(&other, &other, true);
        QCOMPARE(named->objectName(), QStringLiteral("cSouthToolbar"));
        auto* renamed = new QWidget(&other);
        renamed->setObjectName(QStringLiteral("Bottom Bar"));
        // Running setupUi() on a widget that already has a name shows that the generated code
        // fills in the name only when it is empty.
        Ui::cSouthToolbar ui;
        ui.setupUi(renamed);
        QCOMPARE(renamed->objectName(), QStringLiteral("Bottom Bar"));
    }

    void IndicatorsWaitForTheFirstLoginAndPackRight_data()
    {
        // One test body serves both rows. Where it checks hostMode == 0 it expects the USB audio
        // and notification buttons, which the editor window does not have.
        QTest::addColumn<int>("hostMode");
        QTest::newRow("console") << 0;
        QTest::newRow("editor window") << 1;
    }
    void IndicatorsWaitForTheFirstLoginAndPackRight()
    {
        QFETCH(int, hostMode);
        sToolbarFixture fixture(hostMode);
        cSouthToolbar& toolbar = *fixture.mToolbar;
        QVERIFY(!toolbar.AreIndicatorsBuilt());
        // The 1 is the spacer alone; no indicator has been added yet.
        QCOMPARE(fixture.Ui().mNotificationsLayout->count(), 1);
        fixture.LogIn();
        QVERIFY(toolbar.AreIndicatorsBuilt());
        QCOMPARE(toolbar.GetUSBAudioButton() != nullptr, hostMode == 0);

        // Everything shown: left to right TALK, link, USB audio (console), warning, logo, notification.
        toolbar.TalkbackStatusChanged(true);
        SetDeviceConnected(toolbar, 2, true);
        toolbar.GetWarningButton()->ErrorEventSlot();
        toolbar.AMMStatusChanged(48);
        emit fixture.mDialog.NotificationReported();
        QTRY_COMPARE(toolbar.IsNotificationUnread(), hostMode == 0);
        toolbar.NotificationsChecked();
        toolbar.QuorlDeviceIsConnectedChanged(true, 0);
        QVERIFY(toolbar.GetQuorlButton()->isVisible());
        // In the editor window no notification marks the bar; on the console show the button.
        if (hostMode == 0) {
            // A device status row's rise reaches the toolbar registered with the UI manager holder.
            cKivUIManagerHolder::Instance()->SetSouthToolbar(&toolbar);
            // The row takes a pointer to the list, so the list is declared first and outlives it.
            cDeviceStatusWidget list(QStringLiteral("Surface"), nullptr);
            cDeviceStatusNotificationWrapper row(QStringLiteral("note"), DEVICE_STATUS_OK, &list, nullptr);
            row.SetStatus(DEVICE_STATUS_ERROR);
            // Taken back while the toolbar is still alive, so the holder is not left with a
            // pointer to it once the test ends.
            cKivUIManagerHolder::Instance()->SetSouthToolbar(nullptr);
            QVERIFY(toolbar.GetNotificationButton()->isVisible());
        }
        // Showing and hiding widgets only marks the layout as out of date; Qt recalculates it on a
        // later event. Activating it here brings the geometries up to date before they are read.
        fixture.Ui().mNotificationsLayout->activate();
        QList<QWidget*> expected { toolbar.GetTalkbackLabel(), toolbar.GetQuorlButton() };
        if (hostMode == 0)
            expected << toolbar.GetUSBAudioButton();
        expected << toolbar.GetWarningButton() << toolbar.GetAMMButton();
        if (hostMode == 0)
            expected << toolbar.GetNotificationButton();
        QCOMPARE(toolbar.GetAMMButton()->size(), QSize(56, 30));
        // right() is x + width - 1, so adding 1 gives the first free pixel and 5 more the layout's
        // spacing. A widget at x 200 and 56 wide has its right at 255, and the next one starts at
        // 261.
        for (int i = 0; i + 1 < expected.size(); ++i)
            QCOMPARE(expected[i]->geometry().right() + 1 + 5, expected[i + 1]->x());
        // The frame is 321 wide, so the last indicator ends flush with its right edge.
        QCOMPARE(expected.last()->geometry().right() + 1, 321);

        // Talkback off and the link devices gone: hidden, the rest stays packed right.
        toolbar.TalkbackStatusChanged(false);
        // Devices 0 and 2 are both connected at this point. Losing device 0 leaves the link button
        // up for device 2; it goes when the last one is lost.
        toolbar.QuorlDeviceIsConnectedChanged(false, 0);
        QVERIFY(toolbar.GetQuorlButton()->isVisible());
        SetDeviceConnected(toolbar, 2, false);
        QVERIFY(!toolbar.GetQuorlButton()->isVisible());
        QVERIFY(!toolbar.GetTalkbackLabel()->isVisible());

        // Later logins build nothing more.
        const int count = fixture.Ui().mNotificationsLayout->count();
        // Called directly to stand for a second login. An unchanged item count shows that nothing
        // was added twice.
        toolbar.InitialLoginOccured();
        QCOMPARE(fixture.Ui().mNotificationsLayout->count(), count);
    }

    void MicMixerCountFromTheModelShowsTheLogo()
    {
        sToolbarFixture fixture;
        vxtest::cFakeModelObject mixer("AutoMicMixer", 249);
        // The value is in place before the login, so the count switch built at that moment finds
        // 48 waiting and needs no change message to show the logo.
        mixer.SetValue(cSouthToolbar::kAMMCountMethod, { 48 });
        fixture.LogIn();
        fixture.mRun.mRuntime.Drain();
        cSouthToolbar& toolbar = *fixture.mToolbar;
        QCOMPARE(toolbar.GetAMMCountSwitch()->objectName(), QString::fromLatin1(cSouthToolbar::kAMMDriverName));
        QTRY_VERIFY(toolbar.GetAMMButton()->isVisible());
        // This time the model sends a change to a switch that already exists. A count of 0 hides
        // the logo again.
        mixer.Send(cSouthToolbar::kAMMCountMethod, { 0 });
        fixture.mRun.mRuntime.Drain();
        QTRY_VERIFY(!toolbar.GetAMMButton()->isVisible());
    }

    void StatusLineReplacesTheIndicators()
    {
        sToolbarFixture fixture;
        fixture.LogIn();
        // The signal is emitted by hand, so no copy or paste has to run. A text brings up the
        // status line and hides the frame with the indicators; an empty text reverses that.
        emit fixture.mCopyPasteReset.StatusStringChanged(QStringLiteral("x"));
        QTRY_VERIFY(fixture.Ui().mStatusTextDisplay->isVisible());
        QVERIFY(!fixture.Ui().mNotificationsFrame->isVisible());
        QCOMPARE(fixture.Ui().mStatusTextDisplay->GetText(), QStringLiteral("x"));
        emit fixture.mCopyPasteReset.StatusStringChanged(QString());
        QTRY_VERIFY(fixture.Ui().mNotificationsFrame->isVisible());
        QVERIFY(!fixture.Ui().mStatusTextDisplay->isVisible());
    }

    void USBAudioImages_data()
    {
        QTest::addColumn<int>("play");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("image");
        // Little space alone gives no warning: with nothing recording, space state 1 still leads
        // to the idle image, and in the next row to the playing one.
        QTest::newRow("idle") << 1 << 0 << 1 << int(cSouthToolbar::USB_IMAGE_IDLE);
        QTest::newRow("playing, space low") << 2 << 0 << 1 << int(cSouthToolbar::USB_IMAGE_PLAYING);
        // Play state 4 does not count as playing, so recording alone decides the image.
        QTest::newRow("recording") << 4 << 2 << 0 << int(cSouthToolbar::USB_IMAGE_RECORDING);
        // Record state 1 is QProcess::Starting, so a recorder that is still starting up already
        // counts as recording.
        QTest::newRow("both") << 2 << 1 << 0 << int(cSouthToolbar::USB_IMAGE_PLAYING_AND_RECORDING);
        // While recording, low space takes precedence over the recording image, and in the next
        // row over playing and recording together.
        QTest::newRow("recording, low") << 1 << 2 << 1 << int(cSouthToolbar::USB_IMAGE_SPACE_LOW);
        QTest::newRow("both, empty") << 2 << 2 << 2 << int(cSouthToolbar::USB_IMAGE_SPACE_LOW);
        // Play state 6 and space state 3 are out of range and ignored, so both keep their starting
        // values. Record state 2 is valid, which leaves the recording image.
        QTest::newRow("bad values change nothing") << 6 << 2 << 3 << int(cSouthToolbar::USB_IMAGE_RECORDING);
    }
    void USBAudioImages()
    {
        QFETCH(int, play);
        QFETCH(int, record);
        QFETCH(int, space);
        QFETCH(int, image);
        sToolbarFixture fixture;
        cSouthToolbar& toolbar = *fixture.mToolbar;
        // Before the indicators exist only the flags are kept.
        toolbar.USBAudioPlayStateChange(eUSBAudioPlayState(play));
        toolbar.USBAudioRecordStateChange(QProcess::ProcessState(record));
        toolbar.USBAudioDiskSpaceStateChange(eUSBAudioDiskSpace(space));
        fixture.LogIn();
        QCOMPARE(int(toolbar.GetUSBAudioImage()), image);
        QVERIFY(toolbar.GetUSBAudioButton()->isVisible());
    }

    void ButtonsLeadToTheirPages()
    {
        sToolbarFixture fixture;
        fixture.LogIn();
        cSouthToolbar& toolbar = *fixture.mToolbar;
        cRecordingDialog& dialog = fixture.mDialog;
        toolbar.AMMButtonPressed();
        toolbar.USBPlaybackButtonPressed();
        toolbar.NotificationButtonPressed();
        toolbar.QuorlButtonPressed();
        // Each press makes two calls, the TFT page first and then the screen on it, so four
        // presses give eight entries. The notification and link buttons lead to the same page.
        QCOMPARE(dialog.mCalls, (QStringList { "TFT 6", "screen 5", "TFT 6", "screen 0", "TFT 0", "screen 3", "TFT 0",
                                               "screen 3" }));
        // Not while the home screen shows; a notification then leaves the bar read.
        dialog.mCalls.clear();
        dialog.mHomeScreenVisible = true;
        toolbar.NotificationButtonPressed();
        toolbar.QuorlButtonPressed();
        toolbar.ReportStatusNotificationWaiting();
        QVERIFY(dialog.mCalls.isEmpty());
        QVERIFY(!toolbar.IsNotificationUnread());
        // A real click and not a slot call, so the button's connection is covered too. The home
        // screen flag is still set, which shows that help does not depend on it.
        QTest::mouseClick(fixture.Ui().mHelpButton, Qt::LeftButton);
        QCOMPARE(dialog.mCalls, QStringList { "help" });
        QCOMPARE(cKivUIManagerHolder::Instance()->GetSouthToolbarHelpButton(), fixture.Ui().mHelpButton);
    }

    void BootFailureBuildsNoIndicators()
    {
        // Built without sToolbarFixture, which always makes a toolbar for a good boot. No managers
        // are passed here, so the toolbar has to cope without them.
        sHolderRun run;
        cRecordingDialog dialog;
        auto* toolbar = new cSouthToolbar(&dialog, &dialog, true);
        dialog.show();
        QVERIFY(!toolbar->AreIndicatorsBuilt());
        // The dialog is shown by now, so a false isVisible() means that the panels themselves are
        // hidden.
        QVERIFY(!toolbar->GetUi()->mMixChannelPanel->isVisible());
        QVERIFY(!toolbar->GetUi()->mScenesPanel->isVisible());
        // The buttons these calls would update do not exist. There is nothing to compare
        // afterwards; the test passes if both calls return without touching them.
        toolbar->USBAudioPlayStateChange(USB_AUDIO_PLAYING);
        toolbar->TalkbackStatusChanged(true);
    }
};

VX_TEST_CLASS(tst_SouthToolbar)
} // namespace tst_southtoolbar
#include "tst_southtoolbar.moc"
