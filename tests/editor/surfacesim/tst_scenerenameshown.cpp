// The running editor program (in-process, with the surface window main.cpp registers), offline: a
// scene stored and recalled, then renamed. The touch screen's bottom bar names the current scene
// by its new name at once ("Current: 1" over it), not only after the next recall.
#include "editor/program/programseams.h"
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

class tst_SceneRenameShown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramSeams(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW); }
    void renamedCurrentSceneShowsItsNewName();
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
            if (CurrentSceneShown() != QStringLiteral("Current: 1 Intro"))
                return false;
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

VX_TEST_CLASS(tst_SceneRenameShown)

} // namespace tst_scenerenameshown

#include "tst_scenerenameshown.moc"
