// The whole editor program in this process against the unit program: a scene stored in the editor
// while offline makes "Connect" (as slave, which replaces the editor's settings with the unit's)
// ask first, as "Connect as master" does. No (the default) starts nothing and keeps the scene and
// its file; Yes connects and the editor holds the unit's scenes. Every other kind of offline work
// (a fader on a page or the surface, an EQ gain, a channel name, a library entry, a setting the
// scenes do not hold) asks as well; an editor untouched since its start, or since its last
// connect, or one whose surface only changed its view (a layer, a selected channel, a press of a
// soft key with nothing assigned), does not. Scenes that came from the unit never make it
// ask, in this run or in a later start of the program; a scene made offline, or one no unit has
// (noted while connected), does, also after the program was started again.
#include "editor/app/kivapplication.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteendtoend.h"
#include "model/engine/torvbox.h"
#include "model/surface/bankswitcherparameters.h"
#include "model/surface/talkbacksettingsparameters.h"
#include "net/records/surfacesoftcontrolsparameters.h"
#include "console/libraries/librarymanager.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/parametriceqparameters.h"
#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/patch.h"
#include "model/scenes/patchintermediate.h"
#include "net/core/localchanges.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"
#include "net/services/datafolders.h"
#include "net/services/editorsettings.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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

cPatchIntermediate* EditorIntermediate()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetPatchIntermediate() : nullptr;
}

// The scene's file in the editor's own data folder (empty when there is none).
QByteArray EditorSceneFile(UWORD patch)
{
    QFile file(GetPatchesFolder() + QStringLiteral("Patch%1.dat").arg(patch));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

enum eOfflineEdit {
    NO_EDIT,
    FADER_EDIT,
    EQ_GAIN_EDIT,
    CHANNEL_NAME_EDIT,
    LIBRARY_EDIT,
    SCENE_EDIT,
    SURFACE_FADER_EDIT,
    TALKBACK_EDIT,
    SIDE_CHAIN_EDIT,
    LAYER_KEY,
    SELECT_KEY,
    SOFT_KEY,
};

// A write to the left bank of the surface, as its fader or key makes it.
void WriteToLeftBank(UWORD parameter, const QByteArray& payload)
{
    WriteAsControl(cKivSurfaceHardwareDiscoveryBase::kLeftBankSwitcherName, MethodOf(cParameterIndex(parameter)), payload);
}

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
            WriteAsControl(sNameColourManagerParameters::kInput.mObjectName, MethodOf(cParameterIndex(2)),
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
    case SURFACE_FADER_EDIT:
        if (first)
            WriteToLeftBank(sBankSwitcherParameters::P_FADER + 2, Word(100));
        return true;
    case TALKBACK_EDIT:
        if (first)
            WriteAsControl(sTalkbackSettingsParameters::kObjectName, MethodOf(sTalkbackSettingsParameters::P_LATCHING),
                           QByteArray(1, '\1'));
        return true;
    case SIDE_CHAIN_EDIT:
        // Input 2 keys the compressor of input 1.
        if (first)
            WriteAsControl(vx::NumberedName(sChannelProcessingNames::kInputCompressorKey, 1).c_str(),
                           MethodOf(cParameterIndex(0)), QByteArray("\1\1", 2));
        return true;
    case LAYER_KEY:
        if (first)
            WriteToLeftBank(sBankSwitcherParameters::P_LAYER, QByteArray(1, '\1'));
        return true;
    case SOFT_KEY:
        // The first soft key pressed and let go.
        if (first) {
            WriteAsControl(sSurfaceSoftControlsParameters::kObjectName, sSoftControlsLayout::SwitchStateMethod(0),
                           QByteArray(1, '\1'));
            WriteAsControl(sSurfaceSoftControlsParameters::kObjectName, sSoftControlsLayout::SwitchStateMethod(0),
                           QByteArray(1, '\0'));
        }
        return true;
    case SELECT_KEY:
        if (first) {
            WriteToLeftBank(sBankSwitcherParameters::P_SELECT + 3, QByteArray(1, '\1'));
            WriteToLeftBank(sBankSwitcherParameters::P_SELECT + 3, QByteArray(1, '\0'));
        }
        return true;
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
    void anOfflineStoreAsksFirst();
    void offlineWorkMakesTheSlaveConnectAsk_data();
    void offlineWorkMakesTheSlaveConnectAsk();
    void scenesFromTheUnitNeverMakeTheSlaveConnectAsk();
    void ownWorkIsAskedForAfterTheProgramStartsAgain_data();
    void ownWorkIsAskedForAfterTheProgramStartsAgain();
};

constexpr UWORD kUnitScene = 3;

// Stores a scene on the unit before the editor connects; true once the unit lists it.
bool StoreSceneOnUnit(vxunittest::cUnitProcess& unit, UWORD scene)
{
    unit.Command("store-scene " + QByteArray::number(scene));
    const QString listed = QStringLiteral("SCENES %1").arg(scene);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        const int before = unit.CountLines(QStringLiteral("SCENES"));
        unit.Command("scenes");
        if (!unit.WaitForLine(QStringLiteral("SCENES"), 5000, before + 1))
            return false;
        if (unit.LinesWith(QStringLiteral("SCENES")).last().endsWith(listed))
            return true;
        QTest::qWait(50);
    }
    return false;
}

// A fresh data tree for the editor, and the unit program holding scene 3.
struct sUnitWithScene
{
    vxtest::cTemporaryDataTree mData;
    vxunittest::cUnitProcess mUnit;
    bool Start() { return mData.IsValid() && mUnit.Start({}) && StoreSceneOnUnit(mUnit, kUnitScene); }
};

// The unit holds scene 3. Offline, the user stores scene 7 (the Scenes page's Store) and presses
// Connect: the question, No the default. No keeps scene 7 listed and its file as stored, and the
// unit is sent no connection request; Connect again, Yes: the editor holds the unit's scenes.
void tst_SlaveConnectAsks::anOfflineStoreAsksFirst()
{
    sUnitWithScene world;
    QVERIFY(world.Start());
    vxunittest::cUnitProcess& unit = world.mUnit;
    cInProcessEditor editor(unit, QString());
    QStringList questions;
    bool noIsDefault = false;
    AnswerWarnings(editor, questions, noIsDefault, [&] { return questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes; });
    bool storeSent = false;
    QByteArray stored;
    editor.mConnectWhen = [&] {
        cPatchIntermediate* patches = EditorIntermediate();
        // A store is sent once the intermediate has found its patch manager.
        if (!patches || !patches->IsPatchManagerFound() || patches->IsBusy() || !vx::AreLocalChangesCounted())
            return false;
        if (!storeSent) {
            storeSent = patches->StorePatch(kOfflineScene);
            return false;
        }
        stored = EditorSceneFile(kOfflineScene);
        return patches->IsPatchAllocated(kOfflineScene) && stored.size() > cPatch::kFileHeaderSize;
    };

    bool idleAfterNo = false;
    bool listedAfterNo = false;
    QByteArray fileAfterNo;
    int requestsAfterNo = -1;
    bool unitScenesAfterYes = false;
    QByteArray fileAfterYes = "not read";
    const int result = editor.Run([&](int& phase) {
        const tManager* manager = tManager::ExistingInstance();
        switch (phase) {
        case 3: // answered No: nothing started; then Connect again, answered Yes
            if (questions.isEmpty() && cInProcessEditor::IsConnectedWithDialogShut()) {
                // Connected without a question.
                phase = 5;
                editor.Finish();
                return;
            }
            if (questions.isEmpty() || QApplication::activeModalWidget() != GetRemoteConnectionDialog())
                return;
            idleAfterNo = manager->GetState() == tManager::IDLE_STATE;
            listedAfterNo = EditorIntermediate()->IsPatchAllocated(kOfflineScene);
            fileAfterNo = EditorSceneFile(kOfflineScene);
            requestsAfterNo = unit.CountLines(QStringLiteral("Editor Connection Manager: request 0x100"));
            phase = 4;
            QTest::mouseClick(GetRemoteConnectionDialog()->findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton")),
                              Qt::LeftButton);
            return;
        case 4:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            unitScenesAfterYes = EditorIntermediate()->IsPatchAllocated(kUnitScene)
                && !EditorIntermediate()->IsPatchAllocated(kOfflineScene);
            fileAfterYes = EditorSceneFile(kOfflineScene);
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
    QCOMPARE(questions[0], QStringLiteral("All of the current settings in the Editor, including Scenes, Libraries, "
                                          "Routing & Processing, will be erased and replaced with your Dravo "
                                          "settings.\nAre you sure you want to connect?"));
    QVERIFY(noIsDefault);
    QVERIFY(idleAfterNo);
    QVERIFY(listedAfterNo);
    QCOMPARE(fileAfterNo, stored);
    QCOMPARE(requestsAfterNo, 0);
    QCOMPARE(unit.CountLines(QStringLiteral("Editor Connection Manager: request 0x100")), 1);
    QVERIFY(unitScenesAfterYes);
    QCOMPARE(fileAfterYes, QByteArray());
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
    QTest::newRow("surface fader") << int(SURFACE_FADER_EDIT) << true;
    // Settings outside the scenes that the unit's replace.
    QTest::newRow("talkback latching") << int(TALKBACK_EDIT) << true;
    QTest::newRow("side-chain source") << int(SIDE_CHAIN_EDIT) << true;
    // Only the surface's view moves: nothing a connect takes away.
    QTest::newRow("layer key") << int(LAYER_KEY) << false;
    QTest::newRow("channel select key") << int(SELECT_KEY) << false;
    QTest::newRow("soft key (none assigned)") << int(SOFT_KEY) << false;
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

// A fresh editor against a unit that holds a scene: connected three times, the editor holds the
// unit's scene and is never asked; then one scene made offline: the next connect asks once, and No
// keeps the scene and starts nothing.
void tst_SlaveConnectAsks::scenesFromTheUnitNeverMakeTheSlaveConnectAsk()
{
    sUnitWithScene world;
    QVERIFY(world.Start());
    vxunittest::cUnitProcess& unit = world.mUnit;
    cInProcessEditor editor(unit, QString());
    QStringList questions;
    bool noIsDefault = false;
    AnswerWarnings(editor, questions, noIsDefault, [] { return QMessageBox::No; });
    editor.mConnectWhen = [] { return vx::AreLocalChangesCounted(); };

    int connects = 0;
    bool unitSceneHeld = false;
    QStringList questionsBeforeEdit;
    bool keptAfterNo = false;
    bool storedAfterNo = false;
    int requestsBeforeEdit = -1;
    int requestsAfterNo = -1;
    const int result = editor.Run([&](int& phase) {
        tManager* manager = tManager::ExistingInstance();
        switch (phase) {
        case 3: // connected: offline again
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            ++connects;
            unitSceneHeld = EditorHoldsScene(kUnitScene);
            phase = 4;
            manager->UserDisconnect();
            return;
        case 4: // offline, the touch-screen window rebuilt: connect again, or make a scene offline
            if (manager->GetState() != tManager::IDLE_STATE || !vx::AreLocalChangesCounted())
                return;
            if (connects < 3) {
                phase = 3;
                cInProcessEditor::ConnectAgainAsSlave();
                return;
            }
            questionsBeforeEdit = questions;
            requestsBeforeEdit = unit.CountLines(QStringLiteral("Editor Connection Manager: request 0x100"));
            MakeSceneInEditor(kOfflineScene);
            phase = 5;
            return;
        case 5:
            if (!EditorHoldsScene(kOfflineScene) || !vx::HasLocalChange())
                return;
            phase = 6;
            cInProcessEditor::ConnectAgainAsSlave();
            return;
        case 6: // answered No: nothing started, the scene kept
            if (questions.size() <= questionsBeforeEdit.size()
                || QApplication::activeModalWidget() != GetRemoteConnectionDialog())
                return;
            // The settle of the stored marker is queued to the event loop: one pass later.
            if (!GetOfflineWorkHeld())
                return;
            keptAfterNo = manager->GetState() == tManager::IDLE_STATE && EditorHoldsScene(kOfflineScene);
            storedAfterNo = HasOfflineWorkHeld() && GetOfflineWorkHeld();
            requestsAfterNo = unit.CountLines(QStringLiteral("Editor Connection Manager: request 0x100"));
            phase = 7;
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(connects, 3);
    QVERIFY(unitSceneHeld);
    QCOMPARE(questionsBeforeEdit, QStringList());
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions[0].startsWith(QStringLiteral("All of the current settings in the Editor")),
             qPrintable(questions[0]));
    QVERIFY(noIsDefault);
    QVERIFY(keptAfterNo);
    QVERIFY(storedAfterNo);
    QCOMPARE(requestsAfterNo, requestsBeforeEdit);
    QCOMPARE(requestsBeforeEdit, 3);
}

enum eOwnScene { NO_OWN_SCENE, SCENE_MADE_OFFLINE, SCENE_NO_UNIT_HAS };

void tst_SlaveConnectAsks::ownWorkIsAskedForAfterTheProgramStartsAgain_data()
{
    QTest::addColumn<int>("ownScene");
    QTest::newRow("scenes from the unit") << int(NO_OWN_SCENE);
    QTest::newRow("a scene made offline") << int(SCENE_MADE_OFFLINE);
    QTest::newRow("a scene no unit has, noted while connected") << int(SCENE_NO_UNIT_HAS);
}

// The program connects to a unit with a scene and ends (after the connect, a scene made offline,
// or while connected one noted as held by no unit, as a store the unit refused is, when the row
// says so); started again on the same data, its first connect asks only for a scene of its own.
void tst_SlaveConnectAsks::ownWorkIsAskedForAfterTheProgramStartsAgain()
{
    QFETCH(int, ownScene);
    const bool sceneMadeOffline = ownScene == SCENE_MADE_OFFLINE;
    sUnitWithScene world;
    QVERIFY(world.Start());
    vxunittest::cUnitProcess& unit = world.mUnit;
    QStringList questions;
    {
        cInProcessEditor first(unit, QString());
        bool noIsDefault = false;
        AnswerWarnings(first, questions, noIsDefault, [] { return QMessageBox::Yes; });
        const int result = first.Run([&](int& phase) {
            tManager* manager = tManager::ExistingInstance();
            switch (phase) {
            case 3:
                if (!cInProcessEditor::IsConnectedWithDialogShut())
                    return;
                if (ownScene == SCENE_NO_UNIT_HAS)
                    vx::NoteOwnScene();
                phase = 4;
                manager->UserDisconnect();
                return;
            case 4:
                if (manager->GetState() != tManager::IDLE_STATE || !vx::AreLocalChangesCounted())
                    return;
                if (sceneMadeOffline)
                    MakeSceneInEditor(kOfflineScene);
                phase = 5;
                return;
            case 5:
                if (sceneMadeOffline && !EditorHoldsScene(kOfflineScene))
                    return;
                phase = 6;
                first.Finish();
                return;
            default:
                return;
            }
        });
        QVERIFY2(first.Failures().isEmpty(), qPrintable(first.FailureReport()));
        QCOMPARE(result, 0);
        QCOMPARE(questions, QStringList());
    }
    const bool stored = HasOfflineWorkHeld();
    const bool held = GetOfflineWorkHeld();
    QVERIFY(stored);
    QCOMPARE(held, ownScene != NO_OWN_SCENE);

    // Started again: the editor keeps its settings (the test's editor clears them as it is made).
    cInProcessEditor second(unit, QString());
    SetOfflineWorkHeld(held);
    bool noIsDefault = false;
    AnswerWarnings(second, questions, noIsDefault, [] { return QMessageBox::Yes; });
    bool unitSceneHeld = false;
    const int result = second.Run([&](int& phase) {
        if (phase != 3 || !cInProcessEditor::IsConnectedWithDialogShut())
            return;
        unitSceneHeld = EditorHoldsScene(kUnitScene);
        phase = 4;
        second.Finish();
    });
    QVERIFY2(second.Failures().isEmpty(), qPrintable(second.FailureReport()));
    QCOMPARE(result, 0);
    QVERIFY(unitSceneHeld);
    QCOMPARE(questions.size(), ownScene != NO_OWN_SCENE ? 1 : 0);
}

VX_TEST_CLASS(tst_SlaveConnectAsks)

} // namespace tst_slaveconnectasks

#include "tst_slaveconnectasks.moc"
