// The surface window's mini home screen on the real router with the UI managers of a console run
// and a connection manager whose steps do nothing: its widget tree and looks, the status lines
// through every connection state of the real state table, the "Connection" button running the
// connect dialog without changing, and the user, show and scene lines following their managers.
#include "console/managers/uiuserprofilemanager.h"
#include "console/show/showmanager.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/surfacecontrols/surfacecontrolstesthelpers.h"
#include "editor/surfacesim/minihomescreenform.h"
#include "model/scenes/patchintermediate.h"
#include "net/services/editorversion.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/mixchannelindicationpanel.h"
#include "ui/toolbars/sceneindicationpanel.h"
#include "ui/toolbars/warningnotificationbuttonwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_minihomescreenform.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace tst_minihomescreen {

using surfacecontrolstest::sSurfaceRun;

// Shared by the runs of every slot, so what differs between them comes from the number beside it:
// with 3 the form reads "Dravo-140", with 2 it reads "Dravo-50".
const sMixerConfigurationSettings kMixer = vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR, 1, 2);

// The real state table with no step run: each event only moves the state and announces it.
class cQuietConnectionManager : public cRemoteConnectionManager
{
public:
    // Sends `event` until the state is `target` (at most once round the table).
    void RunTo(eEvent event, eState target)
    {
        // No event is sent when the state is already `target`. When `target` can't be reached the
        // loop gives up after kNumberOfStates events and reports nothing, so the caller has to see
        // from GetState() or the form that it got there.
        for (int step = 0; step < kNumberOfStates && GetState() != target; ++step)
            ProcessEvent(event);
    }

protected:
    // With the action dropped, no step can report its own success or failure. The state stays
    // where it is until a test sends the next event, which lets the form be checked in every state
    // on the way.
    void PerformAction(eAction) override {}
};

// One form with all it depends on. Members are built in the order declared and destroyed in
// reverse, so the form goes first, while the manager it was given by pointer and the surface run
// still exist. Keep mForm last.
struct sHomeRun
{
    // The form is made in the constructor's body, when mRun and mManager are complete. It gets no
    // parent, so mForm alone owns it.
    sHomeRun() { mForm = std::make_unique<cMiniHomeScreenForm>(nullptr, &mManager); }
    Ui::cMiniHomeScreenForm& Ui() const { return *mForm->GetUi(); }
    QList<cTextDisplay*> UnitLines() const
    {
        // Four displays: a title and a value for each of the two lines. UnitLinesShown() compares
        // its count with 4, so a display added here changes that number too.
        return { Ui().mUnitNameTitleText, Ui().mUnitNameStatusText, Ui().mUnitAddressTitleText,
                 Ui().mUnitAddressStatusText };
    }
    // 1 when the unit name and address lines are all shown, 0 when all hidden, -1 when mixed.
    int UnitLinesShown() const
    {
        // isHidden() tells whether a display was itself hidden, whereas isVisible() would be false
        // for all of them as long as the form isn't on screen, as in most slots. With both titles
        // shown and both values hidden, shown is 2 and the result is -1.
        int shown = 0;
        for (cTextDisplay* line : UnitLines())
            shown += line->isHidden() ? 0 : 1;
        return shown == 4 ? 1 : (shown == 0 ? 0 : -1);
    }
    int StatusLineY() const
    {
        // The title and its value have to sit on the same line. If they differ, -1 is returned,
        // which matches neither height the tests expect (22 and 7).
        const int y = Ui().mConnectedTitleText->y();
        return Ui().mConnectedStatusText->y() == y ? y : -1;
    }

    sSurfaceRun mRun { 3, kMixer };
    cQuietConnectionManager mManager;
    std::unique_ptr<cMiniHomeScreenForm> mForm;
};

// Runs `press`; returns the modal dialog it opened (closed at once), or null. The dialog opens
// without an event loop of its own: `press` returns while it is open.
QWidget* ModalDialogDuring(const std::function<void()>& press)
{
    // `press` has to return with the dialog still open, since only then can it be found as the
    // active modal widget. A dialog that ran its own loop inside `press` would block here until
    // somebody closed it.
    press();
    // The cast gives null both when nothing is modal and when the modal widget isn't a QDialog, so
    // callers see the two cases alike.
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog)
        dialog->reject();
    // The dialog has been rejected by now, so the caller gets it hidden. The pointer is usable
    // because the form keeps its dialog after closing, as the connection button's test relies on.
    return dialog;
}

// Each slot builds its own run, so no connection state, login or line of text carries over to the
// next. A failed check returns from the slot at once, and the locals' destructors then take the
// run down.
class tst_MiniHomeScreen : public QObject
{
    Q_OBJECT

private slots:
    // Checks the form as constructed, without showing it or sending an event. Texts that depend on
    // the connection are left to the slots below.
    void BuildsTheWidgetTreeWithItsLooks()
    {
        sHomeRun home;
        cMiniHomeScreenForm& form = *home.mForm;
        QCOMPARE(form.objectName(), QStringLiteral("cMiniHomeScreenForm"));
        QCOMPARE(form.size(), QSize(285, 197));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
        struct sRow
        {
            const char* mName;
            const char* mClass;
            const char* mParent;
            QRect mGeometry;
        };
        // Positions are relative to the parent named in the row: mConnectSwitch at (187, 14) in a
        // panel at (5, 5) is at (192, 19) on the form. mConnectedTitleText and
        // mConnectedStatusText have no row because their height changes with the connection;
        // StatusFollowsEveryConnectionState() checks them.
        const sRow rows[] = {
            { "mSouthPanel", "cStyledPanel", "cMiniHomeScreenForm", { 5, 164, 275, 39 } },
            { "mMixChannelPanel", "cMixChannelIndicationPanel", "mSouthPanel", { 5, 5, 55, 25 } },
            { "mScenesPanel", "cSceneIndicationPanel", "mSouthPanel", { 63, 5, 167, 25 } },
            { "mWarningsWidget", "QWidget", "mSouthPanel", { 232, -3, 33, 33 } },
            { "mSystemStatusPanel", "cStyledPanel", "cMiniHomeScreenForm", { 5, 70, 275, 90 } },
            { "mUnitTypeLabel", "cTextDisplay", "mSystemStatusPanel", { 10, 7, 75, 15 } },
            { "mUnitTypeText", "cTextDisplay", "mSystemStatusPanel", { 90, 7, 180, 15 } },
            { "mFirmwareVersionLabel", "cTextDisplay", "mSystemStatusPanel", { 10, 22, 75, 15 } },
            { "mFirmwareVersionText", "cTextDisplay", "mSystemStatusPanel", { 90, 22, 180, 15 } },
            { "mCurrentUserLabel", "cTextDisplay", "mSystemStatusPanel", { 10, 37, 75, 15 } },
            { "mCurrentUserText", "cTextDisplay", "mSystemStatusPanel", { 90, 37, 180, 15 } },
            { "mLastShowLabel", "cTextDisplay", "mSystemStatusPanel", { 10, 52, 75, 15 } },
            { "mLastShowText", "cTextDisplay", "mSystemStatusPanel", { 90, 52, 180, 15 } },
            { "mLastSceneLabel", "cTextDisplay", "mSystemStatusPanel", { 10, 67, 75, 15 } },
            { "mLastSceneText", "cTextDisplay", "mSystemStatusPanel", { 90, 67, 180, 15 } },
            { "mConnectionStatusPanel", "cStyledPanel", "cMiniHomeScreenForm", { 5, 5, 275, 60 } },
            { "mConnectSwitch", "cSwitchWidget", "mConnectionStatusPanel", { 187, 14, 85, 30 } },
            { "mUnitNameTitleText", "cTextDisplay", "mConnectionStatusPanel", { 10, 22, 75, 15 } },
            { "mUnitNameStatusText", "cTextDisplay", "mConnectionStatusPanel", { 90, 22, 100, 15 } },
            { "mUnitAddressTitleText", "cTextDisplay", "mConnectionStatusPanel", { 10, 37, 75, 15 } },
            { "mUnitAddressStatusText", "cTextDisplay", "mConnectionStatusPanel", { 90, 37, 100, 15 } },
        };
        for (const sRow& row : rows) {
            // findChild() searches all levels below the form, so the parent has to be compared
            // separately. inherits() also accepts a class derived from the one named.
            auto* widget = form.findChild<QWidget*>(QLatin1String(row.mName));
            QVERIFY2(widget != nullptr, row.mName);
            QVERIFY2(widget->inherits(row.mClass), row.mName);
            QCOMPARE(widget->parentWidget()->objectName(), QLatin1String(row.mParent));
            QCOMPARE(widget->geometry(), row.mGeometry);
        }
        // The three panels: preset 3, bottom up from dark to lighter grey.
        for (cStyledPanel* panel : { home.Ui().mConnectionStatusPanel, home.Ui().mSystemStatusPanel, home.Ui().mSouthPanel })
            QCOMPARE(panel->GetStyleIndex(), cMiniHomeScreenForm::kPanelStyle);

        const QList<QPair<cTextDisplay*, QString>> titles = {
            { home.Ui().mConnectedTitleText, "Status:" },       { home.Ui().mUnitNameTitleText, "Unit Name:" },
            { home.Ui().mUnitAddressTitleText, "Address:" },    { home.Ui().mUnitTypeLabel, "Unit Type:" },
            { home.Ui().mFirmwareVersionLabel, "Firmware:" },   { home.Ui().mCurrentUserLabel, "Current User:" },
            { home.Ui().mLastShowLabel, "Last Show:" },         { home.Ui().mLastSceneLabel, "Last Scene:" },
        };
        for (const auto& [title, text] : titles) {
            QCOMPARE(title->GetText(), text);
            // Pointers are compared, so the display must refer to this very constant; an equal
            // copy of the font and colour would fail.
            QCOMPARE(title->GetFontAndColour(), &FC_SWIS_BLKCN_10_180_180_180);
            QCOMPARE(int(title->GetAlignment()), 0x81);
        }
        for (cTextDisplay* value : { home.Ui().mConnectedStatusText, home.Ui().mUnitNameStatusText,
                                     home.Ui().mUnitAddressStatusText, home.Ui().mUnitTypeText,
                                     home.Ui().mFirmwareVersionText, home.Ui().mCurrentUserText,
                                     home.Ui().mLastShowText, home.Ui().mLastSceneText }) {
            QCOMPARE(value->GetFontAndColour(), &FC_SWIS_BLKCN_10_255_255_255);
            QCOMPARE(int(value->GetAlignment()), 0x81);
        }
        // The unit type follows from the 3 that sHomeRun passes to its surface run, so the two
        // change together.
        QCOMPARE(home.Ui().mUnitTypeText->GetText(), QStringLiteral("Dravo-140"));
        QCOMPARE(home.Ui().mFirmwareVersionText->GetText(), QString::fromLatin1(kEditorVersionAndRevisionText));

        cSwitchWidget* connect = home.Ui().mConnectSwitch;
        QCOMPARE(int(connect->GetStyle()), cMiniHomeScreenForm::kConnectSwitchStyle);
        QCOMPARE(connect->GetLabelText(), QStringLiteral("Connection"));
        QVERIFY(home.Ui().mScenesPanel->IsCompact());
        QVERIFY(!home.Ui().mScenesPanel->isHidden());
        // The button isn't in the table above: it is reached through the form, and it fills the 33
        // by 33 placeholder mWarningsWidget exactly.
        cWarningNotificationButtonWidget* warning = form.GetWarningNotificationButton();
        QCOMPARE(warning->parentWidget(), home.Ui().mWarningsWidget);
        QCOMPARE(warning->size(), QSize(33, 33));
    }

    // Offline: one centred status line, never "Not Connected"; every step of connecting reads
    // "Connecting..." with the unit lines hidden; online three lines with the unit's name and
    // address; disconnecting keeps them until the state is idle again.
    void StatusFollowsEveryConnectionState()
    {
        sHomeRun home;
        Ui::cMiniHomeScreenForm& ui = home.Ui();
        QCOMPARE(ui.mConnectedStatusText->GetText(), QStringLiteral("Offline"));
        // In the panel of height 60 a single line of height 15 is centred at 22, the place of the
        // hidden unit name line. Online the status moves up to 7, so that the three lines at 7, 22
        // and 37 are centred as a block.
        QCOMPARE(home.StatusLineY(), 22);
        QCOMPARE(ui.mConnectedTitleText->x(), 10);
        QCOMPARE(ui.mConnectedStatusText->x(), 90);
        QCOMPARE(home.UnitLinesShown(), 0);
        QCOMPARE(int(ui.mConnectSwitch->GetState()), 0);

        // The call itself must leave the idle state: the loop's first pass already expects
        // "Connecting..." before any event was sent.
        home.mManager.ConnectToUnit("Stage Left", "127.0.0.1", false);
        int connectingStates = 0;
        while (home.mManager.GetState() != cRemoteConnectionManager::CONNECTED_STATE) {
            const int state = int(home.mManager.GetState());
            // The range also ends the slot if the table leads out of the connecting states, for
            // instance back to idle, where the loop would otherwise go on without reaching
            // CONNECTED_STATE.
            QVERIFY(state >= 1 && state <= 13);
            ++connectingStates;
            QCOMPARE(ui.mConnectedStatusText->GetText(), QStringLiteral("Connecting..."));
            QCOMPARE(home.UnitLinesShown(), 0);
            QCOMPARE(home.StatusLineY(), 22);
            QCOMPARE(int(ui.mConnectSwitch->GetState()), 0);
            // The form is checked on the next pass without running the event loop, so it has to
            // update itself within this call.
            home.mManager.ProcessEvent(cRemoteConnectionManager::SUCCESS_EVENT);
        }
        // One pass for each success needed to get online. A step added to or taken from the state
        // table changes this number and the range above.
        QCOMPARE(connectingStates, 13);

        QCOMPARE(ui.mConnectedStatusText->GetText(), QStringLiteral("Online"));
        QCOMPARE(home.UnitLinesShown(), 1);
        QCOMPARE(ui.mUnitNameStatusText->GetText(), QStringLiteral("Stage Left"));
        QCOMPARE(ui.mUnitAddressStatusText->GetText(), QStringLiteral("127.0.0.1"));
        QCOMPARE(home.StatusLineY(), 7);
        QCOMPARE(int(ui.mConnectSwitch->GetState()), 1);

        // The button and the lines part ways here: the button drops to 0 as soon as the state
        // leaves CONNECTED_STATE, while the name, the address and the upper position stay.
        home.mManager.ProcessEvent(cRemoteConnectionManager::DISCONNECT_EVENT);
        QCOMPARE(home.mManager.GetState(), cRemoteConnectionManager::DISCONNECTING_STATE);
        QCOMPARE(ui.mConnectedStatusText->GetText(), QStringLiteral("Disconnecting..."));
        QCOMPARE(home.UnitLinesShown(), 1);
        QCOMPARE(ui.mUnitNameStatusText->GetText(), QStringLiteral("Stage Left"));
        QCOMPARE(ui.mUnitAddressStatusText->GetText(), QStringLiteral("127.0.0.1"));
        QCOMPARE(home.StatusLineY(), 7);
        QCOMPARE(int(ui.mConnectSwitch->GetState()), 0);

        home.mManager.RunTo(cRemoteConnectionManager::SUCCESS_EVENT, cRemoteConnectionManager::IDLE_STATE);
        // RunTo() doesn't say whether it arrived, so the state is checked before the texts.
        QCOMPARE(home.mManager.GetState(), cRemoteConnectionManager::IDLE_STATE);
        QCOMPARE(ui.mConnectedStatusText->GetText(), QStringLiteral("Offline"));
        QCOMPARE(home.UnitLinesShown(), 0);
        QCOMPARE(home.StatusLineY(), 22);
    }

    // A form made while connected starts online; one made without a manager starts offline.
    void StartsOnTheManagersState()
    {
        sSurfaceRun run(2, kMixer);
        cQuietConnectionManager manager;
        manager.ConnectToUnit("FOH", "127.0.0.2", true);
        manager.RunTo(cRemoteConnectionManager::SUCCESS_EVENT, cRemoteConnectionManager::CONNECTED_STATE);
        // Every state change happened before this form existed, so it can't have been told of
        // them. It has to read the state, the name and the address from the manager while it is
        // constructed.
        cMiniHomeScreenForm online(nullptr, &manager);
        QCOMPARE(online.GetUi()->mConnectedStatusText->GetText(), QStringLiteral("Online"));
        QCOMPARE(online.GetUi()->mUnitNameStatusText->GetText(), QStringLiteral("FOH"));
        QCOMPARE(online.GetUi()->mUnitTypeText->GetText(), QStringLiteral("Dravo-50"));

        cMiniHomeScreenForm alone(nullptr, nullptr);
        QCOMPARE(alone.GetUi()->mConnectedStatusText->GetText(), QStringLiteral("Offline"));
        // Nothing to connect with: a release runs no dialog.
        QVERIFY(ModalDialogDuring([&] { alone.ConnectionButtonPressed(); }) == nullptr);
        // Null means that no dialog was even created, which is more than none being open.
        QVERIFY(alone.GetConnectionDialog() == nullptr);
    }

    // Releasing the mouse over "Connection" runs the connect dialog, offline or online, and the
    // button keeps showing the connection.
    void ConnectionButtonRunsTheDialogAndKeepsItsState()
    {
        sHomeRun home;
        // This is the one slot that shows its form, because the button is pressed by mouse events
        // here and not by a direct call.
        home.mForm->show();
        cSwitchWidget* button = home.Ui().mConnectSwitch;
        QWidget* dialog = ModalDialogDuring([&] { QTest::mouseClick(button, Qt::LeftButton); });
        QVERIFY(qobject_cast<cRemoteConnectionDialog*>(dialog) != nullptr);
        // The form owns the dialog and hands out the same pointer, which is what allows it to be
        // compared again after the second click.
        QCOMPARE(dialog, static_cast<QWidget*>(home.mForm->GetConnectionDialog()));
        QCOMPARE(dialog->parentWidget(), home.mForm.get());
        QVERIFY(dialog->isHidden());
        // A click must not toggle the button: the state it shows comes from the manager, which is
        // still idle.
        QCOMPARE(int(button->GetState()), 0);

        home.mManager.ConnectToUnit("Stage Left", "127.0.0.1", false);
        home.mManager.RunTo(cRemoteConnectionManager::SUCCESS_EVENT, cRemoteConnectionManager::CONNECTED_STATE);
        QCOMPARE(int(button->GetState()), 1);
        // The same dialog again.
        QCOMPARE(ModalDialogDuring([&] { QTest::mouseClick(button, Qt::LeftButton); }), dialog);
        QCOMPARE(int(button->GetState()), 1);
    }

    // User, show and scene lines are empty until the enquiries are complete, then follow their
    // managers: another user's profile change and a recall of scene 0 leave them as they are.
    void SystemLinesFollowUsersShowsAndScenes()
    {
        sHomeRun home;
        Ui::cMiniHomeScreenForm& ui = home.Ui();
        cKivUIManagerHolder* holder = home.mRun.mHolder;
        QVERIFY(ui.mCurrentUserText->GetText().isEmpty());
        // The signal is emitted directly, so no show has to be stored or loaded. Before
        // AllEnquiriesComplete() the name must not reach the line.
        emit holder->GetShowManager()->ShowRecalled(QStringLiteral("Matinee"));
        QVERIFY(ui.mLastShowText->GetText().isEmpty());

        home.mForm->AllEnquiriesComplete();
        // A repeated call must do no harm; everything below is checked after both.
        home.mForm->AllEnquiriesComplete();
        cUIUserProfileManager* users = holder->GetUIUserProfileManager();
        // Both lines are filled from what the managers hold at that moment, without waiting for a
        // next login or recall.
        QCOMPARE(ui.mCurrentUserText->GetText(), QString::fromLatin1(users->GetCurrentUserProfile().GetName()));
        QCOMPARE(ui.mLastShowText->GetText(), holder->GetShowManager()->GetLastShowRecalled());

        // The profile's own stored hash is passed back, so the login succeeds whatever password
        // user 0 has.
        QVERIFY(users->LoginUser(0, users->GetUserProfile(0).GetPasswordHash(), nullptr));
        QCoreApplication::processEvents();
        QCOMPARE(ui.mCurrentUserText->GetText(), QStringLiteral("Admin"));
        // User 0 is logged in, so renaming user 3 must not touch the line. The profile is changed
        // as a copy and takes effect only through SetUserProfile().
        cUserProfile other = users->GetUserProfile(3);
        other.SetName("Monitors");
        users->SetUserProfile(3, other);
        QCOMPARE(ui.mCurrentUserText->GetText(), QStringLiteral("Admin"));
        cUserProfile admin = users->GetUserProfile(0);
        admin.SetName("Chief");
        users->SetUserProfile(0, admin);
        // Anything still queued from either profile change is delivered here, and the line must
        // end on the current user's new name, not on "Monitors".
        QCoreApplication::processEvents();
        QCOMPARE(ui.mCurrentUserText->GetText(), QStringLiteral("Chief"));

        emit holder->GetShowManager()->ShowRecalled(QStringLiteral("Evening"));
        QCOMPARE(ui.mLastShowText->GetText(), QStringLiteral("Evening"));

        cPatchIntermediate* patches = holder->GetPatchIntermediate();
        // The second argument decides: number 3 puts "Verse" on the line, while number 0 below is
        // ignored although it brings a name of its own, so "Start" never appears.
        emit patches->PatchRecalled(QStringLiteral("Verse"), 3);
        QCOMPARE(ui.mLastSceneText->GetText(), QStringLiteral("Verse"));
        emit patches->PatchRecalled(QStringLiteral("Start"), 0);
        QCOMPARE(ui.mLastSceneText->GetText(), QStringLiteral("Verse"));
    }
};

VX_TEST_CLASS(tst_MiniHomeScreen)

} // namespace tst_minihomescreen

#include "tst_minihomescreen.moc"
