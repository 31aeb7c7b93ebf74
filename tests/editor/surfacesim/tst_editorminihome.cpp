// The mini home screen of the running editor program (run in-process with the seams main.cpp
// registers): offline on one line with the console model and the version, the user line filled
// once the start-up enquiries are complete, "Connection" running the program's one connect
// dialog (the main window has only its File and Help menus), the warning button opening Setup /
// Diagnostics of the touch-screen window in force, and its scene bar and last scene after the
// program restarts. The form's picture is probed (panel and background colours, a lit status
// text, an empty unit line) and, on a real X display (VX_SCREENSHOT_DIR set), written as
// editor-minihome.png.
#include "console/managers/uiuserprofilemanager.h"
#include "editor/app/editormainwindow.h"
#include "editor/app/kivapplication.h"
#include "editor/app/restartrecord.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteconnectionseams.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/minihomescreenform.h"
#include "model/scenes/patchintermediate.h"
#include "net/core/errorreport.h"
#include "net/services/editorversion.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "touchscreen/forms/utility/eventlogform.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/toolbars/warningnotificationbuttonwidget.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/sceneindicationpanel.h"
#include "ui/widgets/styledpanel.h"
#include "ui_minihomescreenform.h"
#include "ui_sceneindicationpanel.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace tst_editorminihome {

// Whether any pixel of `area` (in the picture) is near white.
bool HasLightPixel(const QImage& picture, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(picture.pixel(x, y)) > 200)
                return true;
    return false;
}

// The running program's surface window, shown, once the start-up enquiries are complete (null
// when they never complete).
cEditorGUIDialog* ShownSurfaceOnceStarted()
{
    cKivApplication* application = cKivApplication::ExistingInstance();
    if (application == nullptr
        || !QTest::qWaitFor([application] { return application->AreAllEnquiriesComplete(); }, 20000))
        return nullptr;
    cEditorGUIDialog* surface = application->GetEditorGUIDialog();
    if (surface == nullptr || !QTest::qWaitForWindowExposed(surface->window()))
        return nullptr;
    return surface;
}

class tst_EditorMiniHome : public QObject
{
    Q_OBJECT

private slots:
    // As main.cpp: the program makes its surface window (the run helpers leave it out).
    void initTestCase()
    {
        editorruntest::PrepareEditorRun(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW);
    }
    void showsTheRunAndRunsTheConnectDialog()
    {
        QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram&) { Check(); }));
    }

    // Power Down on the touch screen shuts the system down under the open surface window: the
    // window goes with it, so nothing paints from the managers the application took along.
    void powerDownClosesTheSurfaceWindow()
    {
        QVERIFY(editorruntest::RunEditorWith([](cEditorProgram&) {
            cEditorGUIDialog* surface = ShownSurfaceOnceStarted();
            QVERIFY(surface != nullptr);
            QVERIFY(QTest::qWaitFor([surface] { return surface->GetTouchScreenWindow() != nullptr; }, 20000));
            cTouchScreenSimFormWindow* touchScreen = surface->GetTouchScreenWindow();
            touchScreen->show();
            QVERIFY(QTest::qWaitForWindowExposed(touchScreen));
            cUserInterfaceDialog* dialog = touchScreen->GetUserInterfaceDialog();
            QVERIFY(dialog != nullptr);
            dialog->ShutDown();
            QTRY_VERIFY(cKivApplication::ExistingInstance() == nullptr);
            QVERIFY(!surface->isVisible());
            QVERIFY(!touchScreen->isVisible());
            surface->window()->repaint();
            QTest::qWait(100);
        }));
    }

    // The mini home's warning button, shown by a logged error, opens the touch-screen window at
    // Setup / Diagnostics (the event log) from whatever page it had, and hides; the window made
    // anew (as at every connect) is the one the next press reaches.
    void warningButtonOpensTheDiagnostics()
    {
        QVERIFY(editorruntest::RunEditorWith([](cEditorProgram&) {
            cEditorGUIDialog* surface = ShownSurfaceOnceStarted();
            QVERIFY(surface != nullptr);
            cWarningNotificationButtonWidget* warning = surface->GetUi()->mMiniHomeScreen->GetWarningNotificationButton();
            for (int round = 0; round < 2; ++round) {
                QVERIFY(QTest::qWaitFor([surface] { return surface->GetTouchScreenWindow() != nullptr; }, 20000));
                cTouchScreenSimFormWindow* touchScreen = surface->GetTouchScreenWindow();
                cUserInterfaceDialog* dialog = touchScreen->GetUserInterfaceDialog();
                QVERIFY(dialog != nullptr);
                QVERIFY(QTest::qWaitFor([dialog] { return dialog->GetSetupMenuHandler() != nullptr; }, 20000));
                dialog->TFTSwitchPressedFromUI(TFT_FX);
                QTRY_COMPARE(int(dialog->GetCurrentTFTState()), int(TFT_FX));
                touchScreen->hide();
                VX_REPORT_ERROR("a logged error for the warning button");
                QTRY_VERIFY(warning->isVisible());
                QTest::mouseClick(warning, Qt::LeftButton, Qt::NoModifier, warning->rect().center());
                QVERIFY(warning->isHidden());
                QTRY_VERIFY(touchScreen->isVisible());
                QTRY_COMPARE(int(dialog->GetCurrentTFTState()), int(TFT_SETUP));
                QTRY_VERIFY(dialog->findChild<cEventLogForm*>() != nullptr
                            && dialog->findChild<cEventLogForm*>()->isVisible());
                touchScreen->hide();
                surface->CreateTouchScreenWindow();
            }
        }));
    }

    // What the scene bar and the mini home show when the program starts again: the scene last
    // recalled is not kept over a restart (the patch manager starts with none current, and a show
    // recall leaves none current either), so Current and Last Scene are empty; Next is shown.
    void sceneBarAfterARestart_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("a restart") << int(RESTART_REASON_CONSOLE_MODEL_CHANGED);
        QTest::newRow("a show-recall restart") << int(RESTART_REASON_LOCAL_SHOW_RECALLED);
    }
    void sceneBarAfterARestart()
    {
        QFETCH(int, reason);
        vxtest::cTemporaryDataTree tree;
        QVERIFY(tree.IsValid());
        QStringList before;
        QStringList after;
        int runs = 0;
        cEditorProgram program;
        QObject::connect(&program, &cEditorProgram::RunStarted, &program, [&](int run) {
            runs = run;
            QTimer::singleShot(0, &program, [&, run] {
                if (run == 1) {
                    [&] { before = RecallAScene(3); }();
                    GetRestartRecord().Reset();
                    GetRestartRecord().SetRestartReason(reason);
                    QCoreApplication::exit(0);
                    return;
                }
                [&] { after = SceneTextsAfterTheStart(); }();
                program.GetMainWindow()->close();
            });
        });
        program.Run();
        GetRestartRecord().Reset();
        QCOMPARE(runs, 2);
        // Before: scene 3 current on the bar, its name the last scene.
        QCOMPARE(before.value(0), QStringLiteral("Current: 3"));
        QVERIFY(!before.value(1).isEmpty());
        QCOMPARE(before.value(2), before.value(1));
        // After the restart.
        QCOMPARE(after.value(0), QStringLiteral("Current"));
        QCOMPARE(after.value(1), QString());
        QCOMPARE(after.value(2), QString());
        QVERIFY2(after.value(3).startsWith(QStringLiteral("Next")), qPrintable(after.value(3)));
    }

    // A restart for a change of the editor's own mixer configuration recalls patch zero and then
    // reconnects. The main window closed as the recall completes ends the program: the
    // reconnection that follows is not started, so no connect dialog keeps the event loop running.
    void closedDuringThePatchZeroRecallTheProgramEnds_data()
    {
        QTest::addColumn<int>("passes");
        // The close comes from the event loop that many passes after the recall completed; the
        // reconnection is queued one pass after it.
        QTest::newRow("as the recall completes") << 0;
        QTest::newRow("before the reconnection") << 1;
    }
    void closedDuringThePatchZeroRecallTheProgramEnds()
    {
        QFETCH(int, passes);
        vxtest::cTemporaryDataTree tree;
        QVERIFY(tree.IsValid());
        QStringList before;
        bool recalled = false;
        QStringList leftOpen;
        int runs = 0;
        cEditorProgram program;
        // Ends a run that goes on 10 s after the close (or 60 s after its start without a recall),
        // noting the windows that kept it.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &program, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    leftOpen << QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(' ')
                                    + window->windowTitle();
            QCoreApplication::exit(0);
        });
        QObject::connect(&program, &cEditorProgram::RunStarted, &program, [&](int run) {
            runs = run;
            if (run == 2) {
                watchdog.start(60000);
                // Queued ahead of the application's own wait for the recall, which starts once the
                // start-up enquiries are complete.
                WhenPatchIntermediate(&program, [&, passes](cPatchIntermediate* patches) {
                    if (!patches) {
                        program.GetMainWindow()->close();
                        return;
                    }
                    QObject::connect(
                        patches, &cPatchIntermediate::PatchRecallComplete, &program,
                        [&, passes] {
                            recalled = true;
                            CloseAfter(passes, [&] {
                                program.GetMainWindow()->close();
                                watchdog.start(10000);
                            });
                        },
                        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
                });
                return;
            }
            QTimer::singleShot(0, &program, [&] {
                before = RecallAScene(3);
                // As the mixer configuration link does when the editor's own configuration changes.
                cRemoteConnectionManager::ExistingInstance()->RestartForLocalMixerConfigChange();
            });
        });
        program.Run();
        watchdog.stop();
        GetRestartRecord().Reset();
        QCOMPARE(before.value(0), QStringLiteral("Current: 3"));
        QCOMPARE(runs, 2);
        QVERIFY2(recalled, "no patch zero recall after the restart");
        QVERIFY2(leftOpen.isEmpty(), qPrintable(leftOpen.join(QStringLiteral(", "))));
    }

private:
    // The mini home of the running program once its start-up enquiries are complete.
    static cMiniHomeScreenForm* MiniHome()
    {
        cKivApplication* application = cKivApplication::ExistingInstance();
        if (!application || !QTest::qWaitFor([application] { return application->AreAllEnquiriesComplete(); }, 20000))
            return nullptr;
        if (!QTest::qWaitFor([application] { return application->GetEditorGUIDialog() != nullptr; }, 20000))
            return nullptr;
        return application->GetEditorGUIDialog()->findChild<cMiniHomeScreenForm*>(QStringLiteral("mMiniHomeScreen"));
    }
    // The scene bar's current title and name, the mini home's last scene and the bar's next title.
    static QStringList SceneTexts(cMiniHomeScreenForm* form)
    {
        const Ui::cSceneIndicationPanel& bar = *form->GetUi()->mScenesPanel->GetUi();
        return { bar.mCurrentSceneTitle->GetText(), bar.mCurrentSceneLabel->GetText(),
                 form->GetUi()->mLastSceneText->GetText(), bar.mNextSceneTitle->GetText() };
    }
    // Stores the current settings as scene `scene`, recalls it and waits until the bar shows it
    // (its title and its name) and the mini home its name.
    static QStringList RecallAScene(UWORD scene)
    {
        cMiniHomeScreenForm* form = MiniHome();
        cPatchIntermediate* patches = cKivUIManagerHolder::Instance()->GetPatchIntermediate();
        if (!form || !patches)
            return {};
        // The intermediate finds its patch manager over the pump, on a loaded machine after the
        // start-up enquiries are complete: a store before that is not sent.
        const auto ready = [patches] { return patches->IsPatchManagerFound() && !patches->IsBusy(); };
        if (!QTest::qWaitFor(ready, 20000) || !patches->StorePatch(scene))
            return {};
        if (!QTest::qWaitFor([&] { return patches->IsPatchAllocated(scene) && !patches->IsBusy(); }, 20000))
            return {};
        patches->RecallPatch(scene);
        const QString title = QStringLiteral("Current: %1").arg(scene);
        const auto shown = [&] {
            const QStringList texts = SceneTexts(form);
            return texts.value(0) == title && !texts.value(1).isEmpty() && !texts.value(2).isEmpty();
        };
        QTest::qWaitFor(shown, 20000);
        return SceneTexts(form);
    }
    // Calls `then` with the run's patch intermediate as soon as the holder has it (looking on every
    // pass of the event loop, for at most 20 s; nullptr when it never came).
    static void WhenPatchIntermediate(QObject* context, std::function<void(cPatchIntermediate*)> then,
                                      int looksLeft = 20000)
    {
        const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
        if (cPatchIntermediate* patches = holder ? holder->GetPatchIntermediate() : nullptr) {
            then(patches);
            return;
        }
        if (looksLeft <= 0) {
            then(nullptr);
            return;
        }
        QTimer::singleShot(1, context, [context, then = std::move(then), looksLeft]() mutable {
            WhenPatchIntermediate(context, std::move(then), looksLeft - 1);
        });
    }
    // Calls `then` from the event loop `passes` passes later (0: at once).
    static void CloseAfter(int passes, std::function<void()> then)
    {
        if (passes <= 0) {
            then();
            return;
        }
        QTimer::singleShot(0, qApp,
                           [passes, then = std::move(then)]() mutable { CloseAfter(passes - 1, std::move(then)); });
    }
    // The texts once the intermediate has taken the patch manager's current patch (none).
    // The bar's current title stays empty until the bar itself has taken the end of the start-up
    // enquiries (after the application has), so that is waited for too.
    static QStringList SceneTextsAfterTheStart()
    {
        cMiniHomeScreenForm* form = MiniHome();
        cPatchIntermediate* patches = nullptr;
        const auto made = [&] {
            patches = cKivUIManagerHolder::Instance()->GetPatchIntermediate();
            return patches != nullptr;
        };
        if (!form || !QTest::qWaitFor(made, 20000))
            return { QStringLiteral("no mini home or no patch intermediate") };
        const auto settled = [&] {
            const UWORD current = patches->GetCurrentPatch();
            return (current == 0 || current == cPatchIntermediate::kNoPatch) && !patches->IsBusy()
                   && !SceneTexts(form).value(0).isEmpty();
        };
        QTest::qWaitFor(settled, 20000);
        // The queued signals of the intermediate reach the bar and the mini home.
        QCoreApplication::processEvents();
        return SceneTexts(form);
    }

    void Check();
    void Probe(cMiniHomeScreenForm* form);
};

void tst_EditorMiniHome::Check()
{
    cKivApplication* application = cKivApplication::ExistingInstance();
    QVERIFY(application != nullptr);
    QVERIFY(QTest::qWaitFor([application] { return application->GetEditorGUIDialog() != nullptr; }, 20000));
    auto* form = application->GetEditorGUIDialog()->findChild<cMiniHomeScreenForm*>(QStringLiteral("mMiniHomeScreen"));
    QVERIFY(form != nullptr);
    Ui::cMiniHomeScreenForm& ui = *form->GetUi();
    QVERIFY(QTest::qWaitForWindowExposed(form->window()));

    QCOMPARE(ui.mConnectedStatusText->GetText(), QStringLiteral("Offline"));
    QCOMPARE(ui.mConnectedStatusText->pos(), QPoint(90, 22));
    QVERIFY(ui.mUnitNameStatusText->isHidden() && ui.mUnitAddressTitleText->isHidden());
    QCOMPARE(ui.mUnitTypeText->GetText(), application->GetConsoleString());
    QVERIFY(!ui.mUnitTypeText->GetText().isEmpty());
    QCOMPARE(ui.mFirmwareVersionText->GetText(), QString::fromLatin1(kEditorVersionAndRevisionText));

    QVERIFY(QTest::qWaitFor([application] { return application->AreAllEnquiriesComplete(); }, 20000));
    cUIUserProfileManager* users = cKivUIManagerHolder::Instance()->GetUIUserProfileManager();
    QVERIFY(users != nullptr);
    QTRY_COMPARE(ui.mCurrentUserText->GetText(), QString::fromLatin1(users->GetCurrentUserProfile().GetName()));

    // The main window's menus are File and Help alone: the connect dialog is this key's, the
    // touch-screen window the TFT keys'.
    QStringList menus;
    for (const QAction* menu : application->GetMainWindow()->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, QStringList({ QStringLiteral("&File"), QStringLiteral("&Help") }));

    // "Connection" runs the program's one connect dialog, made when first opened, and the button
    // stays off.
    QVERIFY(GetRemoteConnectionDialog() == nullptr);
    QVERIFY(form->GetConnectionDialog() == nullptr);
    // It opens without an event loop of its own: the click returns with the dialog open.
    QTest::mouseClick(ui.mConnectSwitch, Qt::LeftButton);
    auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(shown != nullptr);
    QCOMPARE(static_cast<QWidget*>(shown), static_cast<QWidget*>(GetRemoteConnectionDialog()));
    QCOMPARE(form->GetConnectionDialog(), GetRemoteConnectionDialog());
    shown->reject();
    QCOMPARE(int(ui.mConnectSwitch->GetState()), 0);
    // Opened again: the same dialog.
    QTest::mouseClick(ui.mConnectSwitch, Qt::LeftButton);
    QCOMPARE(static_cast<QWidget*>(QApplication::activeModalWidget()), static_cast<QWidget*>(shown));
    shown->reject();

    Probe(form);
}

void tst_EditorMiniHome::Probe(cMiniHomeScreenForm* form)
{
    Ui::cMiniHomeScreenForm& ui = *form->GetUi();
    QTest::qWait(100);
    const QImage picture = form->grab().toImage();
    QCOMPARE(picture.size(), form->size() * picture.devicePixelRatio());
    // Between the panels the form's own dark fill; inside a panel its lighter grey gradient.
    QCOMPARE(QColor(picture.pixel(2, 67)), QColor(28, 28, 28));
    const QColor panel(picture.pixel(ui.mSystemStatusPanel->geometry().center().x(), 72 + 2));
    QVERIFY2(panel.red() > 40 && panel.red() < 100 && panel.red() == panel.blue(), qPrintable(panel.name()));
    // "Offline" is lit on the single status line; the address line beneath it is empty.
    const QPoint status = ui.mConnectedStatusText->mapTo(form, QPoint(0, 0));
    QVERIFY(HasLightPixel(picture, QRect(status, ui.mConnectedStatusText->size())));
    const QPoint address = ui.mUnitAddressStatusText->mapTo(form, QPoint(0, 0));
    QVERIFY(!HasLightPixel(picture, QRect(address.x() - 80, address.y(), 170, 15)));

    const QString folder = qEnvironmentVariable("VX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(picture.save(QDir(folder).filePath(QStringLiteral("editor-minihome.png"))));
}

VX_TEST_CLASS(tst_EditorMiniHome)
} // namespace tst_editorminihome
#include "tst_editorminihome.moc"
