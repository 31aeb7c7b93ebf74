// The whole editor program in this process against the unit program: a scene made in the editor
// while offline makes "Connect" (as slave, which replaces the editor's settings with the unit's)
// ask first, as "Connect as master" does. No (the default) starts nothing and keeps the scene; Yes
// connects. Every other kind of offline work (a fader, an EQ gain, a channel name, a library entry)
// asks as well; an editor untouched since its start, or since its last connect, does not.
#include "editor/app/kivapplication.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteendtoend.h"
#include "model/engine/torvbox.h"
#include "console/libraries/librarymanager.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/parametriceqparameters.h"
#include "model/scenes/kivpatchmanager.h"
#include "net/core/localchanges.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <cstring>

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

// A write to a model object as a page's control makes it: from a local source, on the pump.
void WriteAsControl(const char* object, UWORD method, const QByteArray& payload)
{
    cRegistryLocker locker;
    const cNetObject* target = GetRegistryRouter()->FindObject(object);
    if (!target)
        return;
    cVXNetMessage message(static_cast<UWORD>(payload.size()));
    std::memcpy(message.GetPayloadPointer(0), payload.constData(), static_cast<std::size_t>(payload.size()));
    message.SetConnectionId(kLocalConnection);
    message.SetDestination(target->GetHandle());
    message.SetSource(kNoHandle);
    message.SetMethod(method);
    GetRegistryRouter()->PostNetMessage(message);
}

QByteArray Word(UWORD value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value >> 8);
    bytes[1] = char(value & 0xFF);
    return bytes;
}

cLibraryManager* EditorLibraryManager()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetLibraryManager() : nullptr;
}

const sLibraryKey kOfflineLibrary { QStringLiteral("Offline Gate"), LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_GATE };

enum eOfflineEdit { NO_EDIT, FADER_EDIT, EQ_GAIN_EDIT, CHANNEL_NAME_EDIT, LIBRARY_EDIT, SCENE_EDIT };

// Makes the edit once; true when it has been made.
bool MakeOfflineEdit(eOfflineEdit edit, bool& started)
{
    const bool first = !started;
    started = true;
    switch (edit) {
    case NO_EDIT:
        return true;
    case FADER_EDIT:
        if (first)
            WriteAsControl(sInputMixerParameters::kObjectName, sInputMixerParameters::kFaderBase + 2,
                           Word(static_cast<UWORD>(SWORD(-1280))));
        return true;
    case EQ_GAIN_EDIT: {
        // The first band's gain of input 1, +3 dB, through the intermediate the PEQ page drives.
        const std::string intermediate = vx::NumberedName(sChannelProcessingNames::kInputPEQ, 1)
            + sChannelProcessingNames::kIntermediateSuffix;
        if (first)
            WriteAsControl(intermediate.c_str(),
                           sParametricEqIntermediateParameters::M_FIRST_BAND_PARAMETER
                               + sParametricEqIntermediateParameters::BAND_GAIN * 4,
                           Word(0x8000 + 768));
        return true;
    }
    case CHANNEL_NAME_EDIT:
        if (first)
            WriteAsControl(sNameColourManagerParameters::kInput.mObjectName, PARAMETER_BASE + 2,
                           QByteArray("Vox", 4));
        return true;
    case LIBRARY_EDIT: {
        cLibraryManager* libraries = EditorLibraryManager();
        if (!libraries)
            return false;
        if (first)
            libraries->CreateLibrary(kOfflineLibrary, { QString::fromLatin1(vx::NumberedName(sChannelProcessingNames::kInputGate, 1).c_str()) },
                                     nullptr);
        QList<sLibraryKey> keys;
        libraries->GetLibraryKeys(&keys, LIBRARY_LOCATION_INTERNAL);
        return libraries->GetNumberOfQueuedCommands() == 0 && keys.contains(kOfflineLibrary);
    }
    case SCENE_EDIT:
        MakeSceneInEditor(kOfflineScene);
        return EditorHoldsScene(kOfflineScene);
    }
    return false;
}

// Records the text of every "Warning" box, whether No is its default, and answers it.
void AnswerWarnings(cInProcessEditor& editor, QStringList& questions, bool& noIsDefault,
                    std::function<QMessageBox::StandardButton()> answer)
{
    editor.Watcher().SetHandler([&questions, &noIsDefault, answer](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box || box->windowTitle() != QStringLiteral("Warning"))
            return false;
        questions << box->text();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::mouseClick(box->button(answer()), Qt::LeftButton);
        return true;
    });
}

class tst_SlaveConnectAsks : public QObject
{
    Q_OBJECT

private slots:
    void offlineSceneMakesTheSlaveConnectAsk();
    void offlineWorkMakesTheSlaveConnectAsk_data();
    void offlineWorkMakesTheSlaveConnectAsk();
};

void tst_SlaveConnectAsks::offlineSceneMakesTheSlaveConnectAsk()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    QStringList questions;
    bool noIsDefault = false;
    AnswerWarnings(editor, questions, noIsDefault, [&] { return questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes; });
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

void tst_SlaveConnectAsks::offlineWorkMakesTheSlaveConnectAsk_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("asks");
    QTest::newRow("untouched") << int(NO_EDIT) << false;
    QTest::newRow("fader") << int(FADER_EDIT) << true;
    QTest::newRow("EQ gain") << int(EQ_GAIN_EDIT) << true;
    QTest::newRow("channel name") << int(CHANNEL_NAME_EDIT) << true;
    QTest::newRow("library entry") << int(LIBRARY_EDIT) << true;
    QTest::newRow("scene") << int(SCENE_EDIT) << true;
}

// The edit is made once the editor has started (its own set-up done) and before the first connect;
// the question is answered Yes. After the connect the editor holds the unit's settings: a
// disconnect and a second connect ask nothing.
void tst_SlaveConnectAsks::offlineWorkMakesTheSlaveConnectAsk()
{
    QFETCH(int, edit);
    QFETCH(bool, asks);
    // A fresh editor: no scene of an earlier case in its data.
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    QStringList questions;
    bool noIsDefault = false;
    AnswerWarnings(editor, questions, noIsDefault, [] { return QMessageBox::Yes; });
    bool started = false;
    int settledPolls = 0;
    editor.mConnectWhen = [&] {
        // The start-up's own set-up is over when changes are counted.
        if (!vx::AreLocalChangesCounted())
            return false;
        if (!MakeOfflineEdit(eOfflineEdit(edit), started))
            return false;
        // The edit's messages delivered, and time for anything the program does by itself (one
        // second of polls of 20 ms).
        return ++settledPolls > 50;
    };
    QStringList questionsAtFirstConnect;
    const int result = editor.Run([&](int& phase) {
        tManager* manager = tManager::ExistingInstance();
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            questionsAtFirstConnect = questions;
            phase = 4;
            manager->UserDisconnect();
            return;
        case 4: // offline again, the touch-screen window rebuilt: connect again
            if (manager->GetState() != tManager::IDLE_STATE || !vx::AreLocalChangesCounted())
                return;
            phase = 5;
            cInProcessEditor::ConnectAgainAsSlave();
            return;
        case 5:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            phase = 6;
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(questionsAtFirstConnect.size(), asks ? 1 : 0);
    if (asks) {
        QVERIFY2(questions[0].startsWith(QStringLiteral("All of the current settings in the Editor")),
                 qPrintable(questions[0]));
        QVERIFY(noIsDefault);
    }
    // Nothing changed since the first connect: the second asks nothing.
    QCOMPARE(questions.size(), questionsAtFirstConnect.size());
    QCOMPARE(unit.CountLines(QStringLiteral("Editor Connection Manager: request 0x100")), 2);
}

VX_TEST_CLASS(tst_SlaveConnectAsks)

} // namespace tst_slaveconnectasks

#include "tst_slaveconnectasks.moc"
