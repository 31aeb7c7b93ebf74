// The running editor program (in-process, with the surface window main.cpp registers), offline: a
// scene stored and recalled, then renamed. The touch screen's bottom bar keeps naming the current
// scene as it was recalled ("Current: 1" over "Intro") once the rename has reached it, and names it
// anew ("Opening") with the next recall. And a scene stored
// and recalled offline, then a connect as master and a change of the editor's own mixer
// configuration while connected: the program restarts, brings back the settings through patch zero
// and reconnects; the scene that was current stays current, named in the bottom bar. The Last Scene
// line of both home pages (the surface window's and the touch screen's) follows the recall and
// stays over that restart too. And connected as slave, a scene recalled on the unit and then the
// unit's own mixer configuration changed: after the restart the bottom bar and both home pages
// still name it.
#include "editor/program/programseams.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/minihomescreenform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "model/scenes/patchintermediate.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/shell/homescreen.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/toolbars/sceneindicationpanel.h"
#include "ui_homescreen.h"
#include "ui_minihomescreenform.h"
#include "ui_sceneindicationpanel.h"

#include <QTest>

namespace tst_scenerenameshown {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

cPatchIntermediate* Patches()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetPatchIntermediate() : nullptr;
}

// The current scene's title and name in the touch-screen window's bottom bar ("" without one).
QString CurrentSceneShown()
{
    const cEditorGUIDialog* surface = cEditorGUIDialog::Current();
    const QWidget* window = surface ? surface->GetTouchScreenWindow() : nullptr;
    if (!window)
        return QString();
    for (const cSceneIndicationPanel* panel : window->findChildren<cSceneIndicationPanel*>())
        if (!panel->IsCompact())
            return panel->GetUi()->mCurrentSceneTitle->GetText() + QLatin1Char(' ')
                + panel->GetUi()->mCurrentSceneLabel->GetText();
    return QString();
}

// The Last Scene texts of the surface window's home panel and of the touch screen's home page,
// "surface | touch screen" ("?" for a page not there).
QString LastSceneShown()
{
    const cEditorGUIDialog* surface = cEditorGUIDialog::Current();
    const QWidget* window = surface ? surface->GetTouchScreenWindow() : nullptr;
    const auto* mini = surface ? surface->findChild<cMiniHomeScreenForm*>() : nullptr;
    const auto* home = window ? window->findChild<cHomeScreen*>() : nullptr;
    return (mini ? mini->GetUi()->mLastSceneText->GetText() : QStringLiteral("?")) + QStringLiteral(" | ")
        + (home ? home->GetUi()->mLastSceneText->GetText() : QStringLiteral("?"));
}

// Stores scene 1, names it "Intro" and recalls it, a step per poll (step 0 to 2); true from
// the poll on which the bottom bar names it as current (step stays 2, later steps are the test's).
bool RecallIntro(int& step)
{
    cPatchIntermediate* patches = Patches();
    // A store is sent once the intermediate has found its patch manager (over the pump).
    if (!patches || !patches->IsPatchManagerFound() || patches->IsBusy() || CurrentSceneShown().isEmpty())
        return false;
    switch (step) {
    case 0:
        step = patches->StorePatch(1) ? 1 : 0;
        return false;
    case 1:
        if (!patches->IsPatchAllocated(1))
            return false;
        patches->SetPatchName(1, "Intro");
        patches->RecallPatch(1);
        step = 2;
        return false;
    case 2:
        return CurrentSceneShown() == QStringLiteral("Current: 1 Intro");
    default:
        return true;
    }
}

class tst_SceneRenameShown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramSeams(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW); }
    void renamedCurrentSceneKeepsItsNameUntilTheNextRecall();
    void currentSceneStaysOverAMixerConfigurationRestart();
    void scenesOverTheUnitsMixerConfigurationRestart();
};

void tst_SceneRenameShown::renamedCurrentSceneKeepsItsNameUntilTheNextRecall()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    int step = 0;
    QString beforeRename;
    QString afterRename;
    QString afterRecall;
    QString lastAfterRecall;
    // Set once the rename's signal reached the GUI thread: connected after the bottom bar's own
    // queued connection, so it arrives after the bar has handled the rename.
    bool renameHandled = false;
    // What the intermediate held at the last look of step 3, for the report of a run that ends there.
    QString heldName;
    bool busy = false;
    QObject receiver;
    // Everything offline, before the connect the harness would make: the step ends the program.
    editor.mConnectWhen = [&] {
        cPatchIntermediate* patches = Patches();
        if (!patches || !RecallIntro(step))
            return false;
        switch (step) {
        case 2:
            if (LastSceneShown() != QStringLiteral("Intro | Intro"))
                return false;
            beforeRename = CurrentSceneShown();
            lastAfterRecall = LastSceneShown();
            QObject::connect(
                patches, &cPatchIntermediate::PatchNameChanged, &receiver,
                [&renameHandled](UWORD number) { renameHandled = renameHandled || number == 1; }, Qt::QueuedConnection);
            patches->SetPatchName(1, "Opening");
            step = 3;
            return false;
        case 3:
            // The recall carries the name the intermediate holds: wait until it holds the new one
            // (a signal of the first naming can still be on its way when this one is connected).
            heldName = patches->GetPatchName(1);
            busy = patches->IsBusy();
            if (!renameHandled || heldName != QStringLiteral("Opening"))
                return false;
            afterRename = CurrentSceneShown();
            patches->RecallPatch(1);
            step = 4;
            return false;
        case 4:
            if (CurrentSceneShown() != QStringLiteral("Current: 1 Opening"))
                return false;
            afterRecall = CurrentSceneShown();
            step = 5;
            editor.Finish();
            return false;
        default:
            return false;
        }
    };
    const int result = editor.Run([](int&) {});
    QVERIFY2(editor.Failures().isEmpty(),
             qPrintable(QStringLiteral("step %1, shown \"%2\", last scene \"%3\"; scene 1 held as \"%4\", rename "
                                       "handled %5, busy %6\n")
                            .arg(step)
                            .arg(CurrentSceneShown(), LastSceneShown(), heldName)
                            .arg(renameHandled)
                            .arg(busy)
                        + editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(lastAfterRecall, QStringLiteral("Intro | Intro"));
    QCOMPARE(beforeRename, QStringLiteral("Current: 1 Intro"));
    // The rename alone leaves the current scene's label as recalled.
    QCOMPARE(afterRename, QStringLiteral("Current: 1 Intro"));
    QCOMPARE(afterRecall, QStringLiteral("Current: 1 Opening"));
}

void tst_SceneRenameShown::currentSceneStaysOverAMixerConfigurationRestart()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    // As master: the editor's own scenes go to the unit and stay the editor's.
    editor.mConnectAsMaster = true;
    int step = 0;
    QString beforeRestart;
    QString afterRestart;
    QString lastBeforeRestart;
    QString lastAfterRestart;
    UWORD currentAfterRestart = cPatchIntermediate::kNoPatch;
    // Offline first: scene 1 stored, named and recalled; then the harness connects as master.
    editor.mConnectWhen = [&] {
        if (step < 3 && RecallIntro(step) && LastSceneShown() == QStringLiteral("Intro | Intro")) {
            beforeRestart = CurrentSceneShown();
            lastBeforeRestart = LastSceneShown();
            step = 3;
        }
        return step >= 3;
    };
    int waited = 0;
    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            phase = 4;
            // As the mixer configuration link does when the editor's own configuration changes.
            tManager::ExistingInstance()->RestartForLocalMixerConfigChange();
            return;
        case 10: // the second run, reconnected after the patch zero recall
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            // The bottom bar is given up to 5 s to name the scene (the names are read at start).
            if ((CurrentSceneShown() != QStringLiteral("Current: 1 Intro")
                 || LastSceneShown() != QStringLiteral("Intro | Intro"))
                && ++waited < 250)
                return;
            afterRestart = CurrentSceneShown();
            lastAfterRestart = LastSceneShown();
            currentAfterRestart = Patches() ? Patches()->GetCurrentPatch() : cPatchIntermediate::kNoPatch;
            phase = 11;
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(),
             qPrintable(QStringLiteral("step %1, shown \"%2\"\n").arg(step).arg(CurrentSceneShown()) + editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(editor.Program().GetRunCount(), 2);
    QCOMPARE(beforeRestart, QStringLiteral("Current: 1 Intro"));
    QCOMPARE(afterRestart, QStringLiteral("Current: 1 Intro"));
    QCOMPARE(lastBeforeRestart, QStringLiteral("Intro | Intro"));
    QCOMPARE(lastAfterRestart, QStringLiteral("Intro | Intro"));
    QCOMPARE(currentAfterRestart, UWORD(1));
}

// Connected as slave, a scene stored and recalled on the unit, then the unit's own mixer
// configuration changes: the editor restarts and reconnects, and the bottom bar and both home pages
// still name the unit's current scene.
void tst_SceneRenameShown::scenesOverTheUnitsMixerConfigurationRestart()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    const QString current = QStringLiteral("Current: 4 Scene 4");
    const QString last = QStringLiteral("Scene 4 | Scene 4");
    const auto shown = [] { return CurrentSceneShown() + QStringLiteral(" / ") + LastSceneShown(); };
    int waited = 0;
    QString beforeRestart;
    QString afterRestart;
    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            phase = 4;
            unit.Command("store-all 4");
            return;
        case 4: // half a second for the store, then the recall
            if (++waited < 25)
                return;
            waited = 0;
            unit.Command("recall 4");
            phase = 5;
            return;
        case 5: // the editor names it (up to 5 s), then the unit's configuration changes
            if ((CurrentSceneShown() != current || LastSceneShown() != last) && ++waited < 250)
                return;
            waited = 0;
            beforeRestart = shown();
            unit.Command("mixer-config 2,0,4,0,4,0,1,0,1");
            phase = 6;
            return;
        case 10: // the second run, reconnected by itself; up to 5 s for the names
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            if ((CurrentSceneShown() != current || LastSceneShown() != last) && ++waited < 250)
                return;
            afterRestart = shown();
            phase = 11;
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(shown() + QLatin1Char('\n') + editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(editor.Program().GetRunCount(), 2);
    QCOMPARE(editor.FirstRunRestartReason(), int(RESTART_REASON_UNIT_MIXER_CONFIGURATION_CHANGED));
    QCOMPARE(beforeRestart, current + QStringLiteral(" / ") + last);
    QCOMPARE(afterRestart, current + QStringLiteral(" / ") + last);
}

VX_TEST_CLASS(tst_SceneRenameShown)

} // namespace tst_scenerenameshown

#include "tst_scenerenameshown.moc"
