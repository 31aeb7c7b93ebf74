// The rotary function select, the TFT key strips and the touch-screen window with stubs of the
// surface model and the real TFT switch and rotary manager: what each announces, the keys' own
// clicks never lighting them, the large strip's layout, and the window's size, flags, title,
// position and hiding.
#include "editor/app/editorseams.h"
#include "editor/surfacecontrols/surfacecontrolstesthelpers.h"
#include "editor/surfacesim/rotaryfunctionselectform.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/surfacesimtesthelpers.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "support/testregistry.h"
#include "touchscreen/shell/tftswitchrotarymanager.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuichannelselectlistener.h"
#include "ui/switches/switchwidget.h"
#include "ui_tftbuttonsimform.h"
#include "ui_touchscreensimformwindow.h"

#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace tst_surfacesimpanels {

using surfacecontrolstest::sSurfaceRun;
using surfacesimtest::Subscribed;

const sMixerConfigurationSettings kMixer = vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR, 1, 2);

struct sEncoderSwitches
{
    // The rows 01 to 04 stand in the order of the form's buttons, so button index 0 is Gain and
    // index 3 is Custom2.
    vxtest::cFakeModelObject mGain { "Control Surface Left Encoder Function 01 Switch", 1 };
    vxtest::cFakeModelObject mPan { "Control Surface Left Encoder Function 02 Switch", 1 };
    vxtest::cFakeModelObject mCustom1 { "Control Surface Left Encoder Function 03 Switch", 1 };
    vxtest::cFakeModelObject mCustom2 { "Control Surface Left Encoder Function 04 Switch", 1 };
};

// The UI managers with a TFT switch and rotary manager of their own.
struct sManagerRun
{
    // The body runs after the members are built, so mRun already has its holder, which is given a
    // plain pointer. Ownership stays with mManager. The manager is built under the registry lock.
    sManagerRun()
    {
        cRegistryLocker lock;
        mManager = std::make_unique<cTFTSwitchRotaryManager>(nullptr);
        mRun.mHolder->SetTFTSwitchRotaryManager(mManager.get());
    }
    // The order matters: the holder must let go of the manager before it is deleted, or it would
    // keep a dangling pointer. The deletion happens here and not in the member's own destructor so
    // that it runs under the lock.
    ~sManagerRun()
    {
        mRun.mHolder->SetTFTSwitchRotaryManager(nullptr);
        cRegistryLocker lock;
        mManager.reset();
    }
    // Declared before the manager, so the holder is still alive in the destructor's body and until
    // the manager is gone.
    sSurfaceRun mRun { 3, kMixer };
    std::unique_ptr<cTFTSwitchRotaryManager> mManager;
};

// Returns the indices of the lit keys in ascending order, or an empty list. The index of a button
// equals its TFT state value, which is why results are compared with lists such as { TFT_METERS }.
std::vector<int> LitKeys(const cTFTButtonSimForm& strip)
{
    std::vector<int> lit;
    for (int i = 0; i < strip.GetButtons().size(); ++i)
        if (strip.GetButtons()[i]->GetState() != 0)
            lit.push_back(i);
    return lit;
}

class tst_SurfaceSimPanels : public QObject
{
    Q_OBJECT

private slots:
    // Nothing announced while all are off; the lower index while two are lit; a refused
    // selection ends on the old function.
    void rotaryFunctionSelect()
    {
        sSurfaceRun run(3, kMixer);
        sEncoderSwitches model;
        // Stored before the form exists, so Gain comes on through the link and not through a
        // press.
        model.mGain.SetValue(0x1000, { 1 });
        cRotaryFunctionSelectForm form(nullptr);
        QCOMPARE(form.size(), QSize(76, 107));
        QSignalSpy announced(&form, &cRotaryFunctionSelectForm::SelectedFunctionIndexChanged);
        // Called while no button is lit, since the model's value has not been delivered yet.
        form.SelectedFunctionChaged();
        QCOMPARE(announced.size(), 0);
        run.Drain();
        const char* drivers[] = { "Control Surface Sim Encoder Gain Switch", "Control Surface Sim Encoder Pan Switch",
                                  "Control Surface Sim Encoder Custom1 Switch",
                                  "Control Surface Sim Encoder Custom2 Switch" };
        const vxtest::cFakeModelObject* switches[] = { &model.mGain, &model.mPan, &model.mCustom1, &model.mCustom2 };
        for (int i = 0; i < 4; ++i) {
            // Each button is linked both ways: a press goes to the model, and the model's answer
            // can light or darken the button.
            QVERIFY(Subscribed(switches[i]->GetObjectName(), 0x1000, drivers[i]));
            QVERIFY(Subscribed(drivers[i], 0x1000, switches[i]->GetObjectName()));
        }
        QTRY_COMPARE(int(form.GetButtons()[0]->GetState()), 1);
        QTRY_VERIFY(!announced.isEmpty());
        QCOMPARE(announced.last().at(0).toInt(), 0);
        run.mRuntime.TickPass();

        announced.clear();
        // Gain is still lit, so two buttons are on and index 0 wins over 2. The buttons do not
        // switch each other off here.
        form.GetButtons()[2]->SetState(1);
        QTRY_VERIFY(!announced.isEmpty());
        QCOMPARE(announced.last().at(0).toInt(), 0);
        // Custom1 is still lit from before, so once Gain is off the choice is between 1 and 2, and
        // 1 is announced.
        form.GetButtons()[0]->SetState(0);
        form.GetButtons()[1]->SetState(1);
        QTRY_COMPARE(announced.last().at(0).toInt(), 1);
        form.GetButtons()[1]->SetState(0);
        form.GetButtons()[2]->SetState(0);
        form.GetButtons()[0]->SetState(1);
        QTRY_COMPARE(announced.last().at(0).toInt(), 0);
        // Lets the states set above go out to the model, so that the count for Pan below starts
        // from the press alone.
        run.mRuntime.TickPass();

        // Pan pressed, refused by the model: Gain stays selected.
        model.mPan.Clear();
        QTest::mousePress(form.GetButtons()[1], Qt::LeftButton);
        QTest::mouseRelease(form.GetButtons()[1], Qt::LeftButton);
        // The button lights at once, before the model has agreed, so a refusal has to be able to
        // take it back.
        QCOMPARE(int(form.GetButtons()[1]->GetState()), 1);
        run.mRuntime.TickPass();
        QCOMPARE(model.mPan.Count(0x1000), 1);
        // The refusal: the model answers the press with 0. Gain was not darkened by the press, so
        // with Pan off the lowest lit index is 0 again.
        model.mPan.Send(0x1000, { 0 });
        run.Drain();
        QTRY_COMPARE(int(form.GetButtons()[1]->GetState()), 0);
        // Lets announcements that are still waiting in the event loop arrive before the last one
        // is read.
        QCoreApplication::processEvents();
        QCOMPARE(announced.last().at(0).toInt(), 0);
        QCOMPARE(int(form.GetButtons()[0]->GetState()), 1);

        // A press on the lit key changes nothing.
        announced.clear();
        // A click on the lit button must not toggle it off, which would leave no function
        // selected.
        QTest::mouseClick(form.GetButtons()[0], Qt::LeftButton);
        QCOMPARE(int(form.GetButtons()[0]->GetState()), 1);
    }

    // An unlit key hands its state over and lights alone; the lit Meters key returns to
    // Processing; the lit Processing key deselects the channel; clicks never light keys by
    // themselves; both strips follow the manager.
    void tftKeys()
    {
        sManagerRun m;
        cTFTButtonSimForm strip(nullptr);
        strip.SetupLooks();
        QCOMPARE(strip.size(), QSize(63, 211));
        QCOMPARE(strip.GetUi()->mProcessingLabel->GetText(), QStringLiteral("Processing"));
        QCOMPARE(int(strip.GetButtons()[0]->GetStyle()), int(SURFACE_PROCESSING_SMALL_STYLE));
        QCOMPARE(int(strip.GetButtons()[6]->GetStyle()), int(SURFACE_GRAY_GREEN_LED_STYLE));
        // The strip does not light itself on construction in this test; it is told to take over
        // the manager's state, which for a new manager is key 0.
        strip.FollowTFTSwitchState();
        QCOMPARE(LitKeys(strip), std::vector<int>({ 0 }));
        QSignalSpy changed(&strip, &cTFTButtonSimForm::StateChanged);

        // The press changes the manager and the strip follows: Meters is lit alone and the new
        // state is announced.
        QTest::mousePress(strip.GetButtons()[TFT_METERS], Qt::LeftButton);
        QTest::mouseRelease(strip.GetButtons()[TFT_METERS], Qt::LeftButton);
        QCOMPARE(int(m.mManager->GetTFTSwitchState()), int(TFT_METERS));
        QCOMPARE(LitKeys(strip), std::vector<int>({ TFT_METERS }));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).value<eTFTSwitchStates>(), TFT_METERS);

        // The same key again, now lit, leads back to Processing rather than staying or going dark.
        QTest::mousePress(strip.GetButtons()[TFT_METERS], Qt::LeftButton);
        QTest::mouseRelease(strip.GetButtons()[TFT_METERS], Qt::LeftButton);
        QCOMPARE(int(m.mManager->GetTFTSwitchState()), int(TFT_PROCESSING));
        QCOMPARE(LitKeys(strip), std::vector<int>({ TFT_PROCESSING }));

        cKivUIChannelSelectListener* listener = m.mRun.mHolder->GetChannelSelectListener();
        QVERIFY(listener);
        // A channel has to be selected first, or the deselection by the lit Processing key could
        // not be seen. The manager's state stays at Processing throughout.
        listener->SelectChannel(sChannelStripKey { STRIP_INPUT, 0 });
        QVERIFY(m.mRun.mHolder->GetSelectedChannel() != nullptr);
        QTest::mousePress(strip.GetButtons()[TFT_PROCESSING], Qt::LeftButton);
        QTest::mouseRelease(strip.GetButtons()[TFT_PROCESSING], Qt::LeftButton);
        QCOMPARE(m.mRun.mHolder->GetSelectedChannel(), nullptr);
        QCOMPARE(int(m.mManager->GetTFTSwitchState()), int(TFT_PROCESSING));

        // Without the strip's slot a click lights nothing (the keys are passive).
        disconnect(strip.GetButtons()[TFT_FX], nullptr, nullptr, nullptr);
        QTest::mouseClick(strip.GetButtons()[TFT_FX], Qt::LeftButton);
        QCOMPARE(LitKeys(strip), std::vector<int>({ TFT_PROCESSING }));

        // The manager's own changes relight the strip.
        m.mManager->TFTSwitchPressedFromUI(TFT_SCENES);
        QTRY_COMPARE(LitKeys(strip), std::vector<int>({ TFT_SCENES }));
        changed.clear();
        // Darkens the keys without announcing a state, since no key being lit is not a state of
        // the manager.
        strip.SwitchAllButtonsOff();
        QVERIFY(LitKeys(strip).empty());
        QCOMPARE(changed.size(), 0);
    }

    // With the setting off nothing; on, a Sel press through the surface window selects
    // Processing, and with Processing already lit the channel stays selected.
    void channelChangedOpensProcessing()
    {
        sManagerRun m;
        // The surface window exists before the strip is told that the enquiries are complete, and
        // the Sel presses below reach the strip with no other link made in the test.
        const std::unique_ptr<cEditorGUIDialog> surface = surfacesimtest::MakeBanklessSurfaceWindow(m.mRun.mHardware);
        cEditorGUIDialog& window = *surface;
        cTFTButtonSimForm strip(nullptr);
        strip.AllEnquiriesComplete();
        strip.FollowTFTSwitchState();
        // Moves away from Processing first, so that a jump back to it can be noticed.
        m.mManager->TFTSwitchPressedFromUI(TFT_FX);
        QTRY_COMPARE(LitKeys(strip), std::vector<int>({ TFT_FX }));

        SetOpenProcessingOnSurfaceChannelSelect(false);
        window.SurfaceSelButtonPressed();
        QCOMPARE(LitKeys(strip), std::vector<int>({ TFT_FX }));
        SetOpenProcessingOnSurfaceChannelSelect(true);
        window.SurfaceSelButtonPressed();
        QCOMPARE(LitKeys(strip), std::vector<int>({ TFT_PROCESSING }));
        QCOMPARE(int(m.mManager->GetTFTSwitchState()), int(TFT_PROCESSING));

        // Processing is already lit now. A click on its key would deselect the channel, as in
        // tftKeys(), so the Sel press must not be handled as such a click.
        m.mRun.mHolder->GetChannelSelectListener()->SelectChannel(sChannelStripKey { STRIP_INPUT, 1 });
        window.SurfaceSelButtonPressed();
        QVERIFY(m.mRun.mHolder->GetSelectedChannel() != nullptr);
        // The setting lies outside the fixture, so it is put back to off for the tests that
        // follow.
        SetOpenProcessingOnSurfaceChannelSelect(false);

        // No manager: the strip follows none and a click only relights it.
        m.mRun.mHolder->SetTFTSwitchRotaryManager(nullptr);
        cTFTButtonSimForm lone(nullptr);
        lone.FollowTFTSwitchState();
        QVERIFY(LitKeys(lone).empty());
        // With no manager to report back, the strip lights the pressed key by itself.
        lone.TFTButtonPressed(TFT_IO);
        QCOMPARE(LitKeys(lone), std::vector<int>({ TFT_IO }));
        // Put back so that the fixture ends in the state its constructor made.
        m.mRun.mHolder->SetTFTSwitchRotaryManager(m.mManager.get());
    }

    void largeStripLayout()
    {
        cLargeTFTButtonSimForm strip(nullptr);
        strip.SetupLooks();
        QVERIFY(strip.GetUi()->mLeftLine->isHidden());
        // After the first key the tops are 42 apart (84, 126, up to 294). The first gap is 53,
        // since the Processing key is taller, 29 against 24. Each label starts 15 above its key:
        // 31 - 16 and 294 - 279 both give 15.
        const int keyY[] = { 31, 84, 126, 168, 210, 252, 294 };
        const int labelY[] = { 16, 69, 111, 153, 195, 237, 279 };
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(strip.GetButtons()[i]->pos(), QPoint(72, keyY[i]));
            QCOMPARE(strip.GetButtons()[i]->size(), QSize(38, i == 0 ? 29 : 24));
        }
        QCOMPARE(strip.GetUi()->mProcessingLabel->pos(), QPoint(61, labelY[0]));
        QCOMPARE(strip.GetUi()->mSetupLabel->pos(), QPoint(61, labelY[6]));
        // The line ends at x = 72, where the keys begin, and lies at y = 138, half way down the
        // third key: 126 + 24 / 2.
        QCOMPARE(strip.GetUi()->mFXLine->geometry(), QRect(0, 138, 72, 2));
        QCOMPARE(int(strip.GetButtons()[0]->GetStyle()), int(SURFACE_PROCESSING_LARGE_STYLE));
        QCOMPARE(int(strip.GetButtons()[3]->GetStyle()), int(SURFACE_GRAY_GREEN_LARGE_LED_STYLE));
    }

    void touchScreenWindow()
    {
        // Removes a position left by an earlier run, which would otherwise decide where the first
        // window opens.
        QSettings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName()).clear();
        sManagerRun m;
        // Set before the window exists, so the window has to read the manager's present state and
        // cannot rely on a change being reported.
        m.mManager->TFTSwitchPressedFromUI(TFT_SETUP);
        {
            // The inner block ends this window's life before positions are written by hand below,
            // so it cannot interfere with them.
            cTouchScreenSimFormWindow window(nullptr);
            // Equal minimum and maximum sizes make the window impossible to resize.
            QCOMPARE(window.size(), QSize(1008, 709));
            QCOMPARE(window.minimumSize(), QSize(1008, 709));
            QCOMPARE(window.maximumSize(), QSize(1008, 709));
            // Window, title, minimise, customise and close (Qt adds the system menu these imply).
            QCOMPARE(int(window.windowFlags() & 0x0A005001), 0x0A005001);
            QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
            QCOMPARE(window.windowTitle(), QStringLiteral("Dravo-140 Editor"));
            QVERIFY(window.GetUserInterfaceDialog());
            QCOMPARE(window.GetUserInterfaceDialog()->parentWidget(), window.GetUi()->mTouchScreenSimForm);
            // The screen area sits 14 in from the left and the top of the window, measured through
            // all parents in between.
            QCOMPARE(window.GetUi()->mTouchScreenSimForm->mapTo(&window, QPoint()), QPoint(14, 14));
            window.FollowTFTSwitchState();
            QCOMPARE(LitKeys(*window.GetUi()->mTFTButtonSimForm), std::vector<int>({ TFT_SETUP }));

            QSignalSpy hidden(&window, &cTouchScreenSimFormWindow::HideSignal);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window) || QGuiApplication::platformName() == "offscreen");
            window.move(40, 30);
            // Closing reports hiding once and stores the position the window had. The comparison
            // uses pos() and not (40, 30), as a window manager may place the window differently.
            window.close();
            QCOMPARE(hidden.size(), 1);
            QVERIFY(HasTouchscreenWindowPosition());
            QCOMPARE(GetTouchscreenWindowPosition(), window.pos());
            window.show();
            window.hide();
            QCOMPARE(hidden.size(), 2);
        }
        // A stored position off every screen is ignored.
        SetTouchscreenWindowPosition(QPoint(-100000, -100000));
        // The stored position is read during construction, so each case needs a new window after
        // the setting was written.
        cTouchScreenSimFormWindow away(nullptr);
        QVERIFY(away.pos() != QPoint(-100000, -100000));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Taken relative to the usable area of the primary screen, which need not start at (0, 0).
        // With a 30 pixel bar at the top, the position would be (5, 36).
        SetTouchscreenWindowPosition(screen.topLeft() + QPoint(5, 6));
        cTouchScreenSimFormWindow onScreen(nullptr);
        QCOMPARE(onScreen.pos(), screen.topLeft() + QPoint(5, 6));
    }

    // The shell's hooks: made hidden on the manager's state, deleted.
    void touchScreenWindowHooks()
    {
        sManagerRun m;
        m.mManager->TFTSwitchPressedFromUI(TFT_IO);
        // Puts the hooks in place; they are held outside the fixture, and the window they make is
        // reached through GetSeamTouchScreenWindow().
        RegisterTouchScreenWindowSeams();
        const cEditorSeams::sTouchScreenWindowHooks& hooks = cEditorSeams::GetTouchScreenWindowHooks();
        QVERIFY(hooks.mCreate && hooks.mDestroy);
        hooks.mCreate();
        cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(LitKeys(*window->GetUi()->mTFTButtonSimForm), std::vector<int>({ TFT_IO }));
        // Creating again while a window exists keeps that window and does not make a second one.
        hooks.mCreate();
        QCOMPARE(GetSeamTouchScreenWindow(), window);
        window->show();
        hooks.mDestroy();
        // The window is deleted even while shown. The local pointer dangles from here on, so the
        // check asks the getter.
        QVERIFY(!GetSeamTouchScreenWindow());
        // The factory is static and would outlast this test, so it is cleared for whatever runs
        // next.
        cSimChannelStripBase::SetFactory({});
    }
};

VX_TEST_CLASS(tst_SurfaceSimPanels)
} // namespace tst_surfacesimpanels
#include "tst_surfacesimpanels.moc"
