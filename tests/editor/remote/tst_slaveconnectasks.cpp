// The whole editor program in this process against the unit program: a scene made in the editor
// while offline makes "Connect" (as slave, which replaces the editor's settings with the unit's)
// ask first, as "Connect as master" does. No (the default) starts nothing and keeps the scene; Yes
// connects.
#include "editor/app/kivapplication.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteendtoend.h"
#include "model/engine/torvbox.h"
#include "model/scenes/kivpatchmanager.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace tst_slaveconnectasks {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

constexpr UWORD kOfflineScene = 7;

cKivPatchManager* EditorPatchManager()
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    return application && application->GetTorvBox() ? application->GetTorvBox()->GetPatchManager() : nullptr;
}

// Makes a scene in the editor's own scene memory (an empty one, as its recall filter page does for
// a scene not yet stored).
void MakeSceneInEditor(UWORD patch)
{
    cRegistryLocker locker;
    cKivPatchManager* patches = EditorPatchManager();
    if (patches && !patches->GetAllocationTable().IsInUse(patch))
        patches->CreateEmptyPatchFile(patch);
}

bool EditorHoldsScene(UWORD patch)
{
    cRegistryLocker locker;
    const cKivPatchManager* patches = EditorPatchManager();
    return patches && patches->GetAllocationTable().IsInUse(patch);
}

class tst_SlaveConnectAsks : public QObject
{
    Q_OBJECT

private slots:
    void offlineSceneMakesTheSlaveConnectAsk();
};

void tst_SlaveConnectAsks::offlineSceneMakesTheSlaveConnectAsk()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    QStringList questions;
    bool noIsDefault = false;
    editor.Watcher().SetHandler([&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box || box->windowTitle() != QStringLiteral("Warning"))
            return false;
        questions << box->text();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::mouseClick(box->button(questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes), Qt::LeftButton);
        return true;
    });
    editor.mConnectWhen = [] {
        MakeSceneInEditor(kOfflineScene);
        return EditorHoldsScene(kOfflineScene);
    };

    bool sceneKeptAfterNo = false;
    int requestsAfterNo = -1;
    const int result = editor.Run([&](int& phase) {
        const tManager* manager = tManager::ExistingInstance();
        switch (phase) {
        case 3: // answered No: nothing started; then Connect again, answered Yes
            if (questions.isEmpty() || QApplication::activeModalWidget() != GetRemoteConnectionDialog())
                return;
            sceneKeptAfterNo = manager->GetState() == tManager::IDLE_STATE && EditorHoldsScene(kOfflineScene);
            requestsAfterNo = unit.CountLines(QStringLiteral("Editor Connection Manager: request 0x100"));
            phase = 4;
            QTest::mouseClick(GetRemoteConnectionDialog()->findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton")),
                              Qt::LeftButton);
            return;
        case 4:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            phase = 5;
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(questions.size(), 2);
    QVERIFY2(questions[0].startsWith(QStringLiteral("All of the current settings in the Editor")), qPrintable(questions[0]));
    QVERIFY(noIsDefault);
    QVERIFY(sceneKeptAfterNo);
    QCOMPARE(requestsAfterNo, 0);
    QCOMPARE(unit.CountLines(QStringLiteral("Editor Connection Manager: request 0x100")), 1);
}

VX_TEST_CLASS(tst_SlaveConnectAsks)

} // namespace tst_slaveconnectasks

#include "tst_slaveconnectasks.moc"
