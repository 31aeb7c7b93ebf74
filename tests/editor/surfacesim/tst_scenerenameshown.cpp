// The running editor program (in-process, with the surface window main.cpp registers), offline: a
// scene stored and recalled, then renamed. The touch screen's bottom bar names the current scene
// by its new name at once ("Current: 1" over it), not only after the next recall. And a scene stored
// and recalled offline, then a connect as master and a change of the editor's own mixer
// configuration while connected: the program restarts, brings back the settings through patch zero
// and reconnects; the scene that was current stays current, named in the bottom bar.
#include "editor/program/programseams.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "model/scenes/patchintermediate.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/toolbars/sceneindicationpanel.h"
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

// Stores scene 1, names it "Intro" and recalls it, a step per poll (step 0 to 2); true from
// the poll on which the bottom bar names it as current (step stays 2, later steps are the test's).
bool RecallIntro(int& step)
{
    cPatchIntermediate* patches = Patches();
    if (!patches || patches->IsBusy() || CurrentSceneShown().isEmpty())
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
    void renamedCurrentSceneShowsItsNewName();
    void currentSceneStaysOverAMixerConfigurationRestart();
};

void tst_SceneRenameShown::renamedCurrentSceneShowsItsNewName()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    int step = 0;
    QString beforeRename;
    QString afterRename;
    // Everything offline, before the connect the harness would make: the step ends the program.
    editor.mConnectWhen = [&] {
        cPatchIntermediate* patches = Patches();
        if (!patches || !RecallIntro(step))
            return false;
        switch (step) {
        case 2:
            beforeRename = CurrentSceneShown();
            patches->SetPatchName(1, "Opening");
            step = 3;
            return false;
        case 3:
            if (CurrentSceneShown() != QStringLiteral("Current: 1 Opening"))
                return false;
            afterRename = CurrentSceneShown();
            step = 4;
            editor.Finish();
            return false;
        default:
            return false;
        }
    };
    const int result = editor.Run([](int&) {});
    QVERIFY2(editor.Failures().isEmpty(),
             qPrintable(QStringLiteral("step %1, shown \"%2\"\n").arg(step).arg(CurrentSceneShown()) + editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(beforeRename, QStringLiteral("Current: 1 Intro"));
    QCOMPARE(afterRename, QStringLiteral("Current: 1 Opening"));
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
    UWORD currentAfterRestart = cPatchIntermediate::kNoPatch;
    // Offline first: scene 1 stored, named and recalled; then the harness connects as master.
    editor.mConnectWhen = [&] {
        if (step < 3 && RecallIntro(step)) {
            beforeRestart = CurrentSceneShown();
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
            if (CurrentSceneShown() != QStringLiteral("Current: 1 Intro") && ++waited < 250)
                return;
            afterRestart = CurrentSceneShown();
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
    QCOMPARE(currentAfterRestart, UWORD(1));
}

VX_TEST_CLASS(tst_SceneRenameShown)

} // namespace tst_scenerenameshown

#include "tst_scenerenameshown.moc"
