// The unit's own link keeps its rights: the whole editor program in this process, connected as
// slave to the unit program, takes the unit's library changes at location 1 (an addition into its
// Library.dat, a clear), and the unit takes the editor's own change (the editor's connection logged in), while a greeted
// peer on the editor's server, without a login, has its clear and addition refused with one report
// each and changes nothing. The same peer cannot drive the editor's scene transfer: its notices to
// "Online Patch Transfer Manager" that all scenes were deleted or that a scene changed are dropped,
// and the unit's scenes stay.
#include "console/libraries/librarymanager.h"
#include "editor/remote/greetedpeer.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "model/scenes/onlinepatchtransfermanager.h"
#include "model/scenes/patchintermediate.h"
#include "net/core/netobject.h"
#include "net/services/datafolders.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

namespace tst_unitlinkrights {

using namespace vxremotetest;

QByteArray FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The unit's Library.dat in its data folder.
QByteArray UnitLibraryFile(const QString& dataFolder)
{
    QDirIterator files(dataFolder, { QStringLiteral("Library.dat") }, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? FileText(files.next()) : QByteArray();
}

// A library change made on the editor itself, as its pages' operations do (a local message).
void ChangeEditorLibraries(UWORD method, const QByteArray& payload)
{
    const cLibraryManager* libraries = cKivUIManagerHolder::ExistingInstance()->GetLibraryManager();
    cVXNetMessage message(static_cast<UWORD>(payload.size()));
    message.SetConnectionId(kLocalConnection);
    message.SetDestination(libraries->GetHandle());
    message.SetSource(kNoHandle);
    message.SetMethod(method);
    std::memcpy(message.GetPayloadPointer(0), payload.constData(), static_cast<size_t>(payload.size()));
    SendNetMessage(message);
}

// The number of the editor's libraries at location 1.
int EditorLibraries()
{
    return cKivUIManagerHolder::ExistingInstance()->GetLibraryManager()->GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL);
}

class tst_UnitLinkRights : public QObject
{
    Q_OBJECT

private slots:
    void unitsLinkChangesLibrariesBothWaysAPeerDoesNot();
    void aPeerDrivesNoSceneTransfer();
};

void tst_UnitLinkRights::unitsLinkChangesLibrariesBothWaysAPeerDoesNot()
{
    constexpr UWORD kClear = cLibraryManager::M_LIBRARY_CLEAR;
    constexpr UWORD kAdded = cLibraryManager::M_LIBRARY_ADDED;
    QTemporaryDir unitData;
    QVERIFY(unitData.isValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret", "--data-dir", unitData.path() }));
    // The editor starts without libraries of its own (none left by an earlier run).
    QFile::remove(GetLibraryFile());
    const quint16 editorPort = FreeLoopbackPort();
    cInProcessEditor editor(unit, QStringLiteral("secret"), nullptr, editorPort);
    std::unique_ptr<cGreetedPeer> peer;

    QByteArray editorLibraryAfterPeer;
    QByteArray unitLibraryWithEditorChange;
    const QByteArray captured = vxtest::CaptureStdout([&] {
        const int result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3: // connected as slave: the unit adds a library of its own
                if (!cInProcessEditor::IsConnectedWithDialogShut())
                    return;
                peer = std::make_unique<cGreetedPeer>(editorPort);
                peer->StartFind(cLibraryManager::kObjectName);
                unit.Command("set Library_Manager 1002 " + LibraryPayload(LibraryKey("VoxUnit", 1), { "\x01\x02" }).toHex());
                phase = 4;
                return;
            case 4: { // it reached the editor's file over the editor's link; the peer clears and adds
                if (!FileText(GetLibraryFile()).contains("VoxUnit"))
                    return;
                const UWORD handle = peer->FoundHandle();
                if (handle == 0)
                    return;
                peer->Send(handle, kClear, QByteArray(1, char(1)));
                peer->Send(handle, kAdded, LibraryPayload(LibraryKey("Peer Gate", 1), { "\x01\x02" }));
                peer->StartFind("Editor Connection Manager"); // answered once both are handled
                phase = 5;
                return;
            }
            case 5: // the editor's own change goes to the unit over the editor's link
                if (peer->FoundHandle() == 0)
                    return;
                editorLibraryAfterPeer = FileText(GetLibraryFile());
                ChangeEditorLibraries(kAdded, LibraryPayload(LibraryKey("VoxEditor", 1), { "\x01\x03" }));
                phase = 6;
                return;
            case 6: // then the unit clears its libraries, and the editor's with them
                unitLibraryWithEditorChange = UnitLibraryFile(unitData.path());
                if (!unitLibraryWithEditorChange.contains("VoxEditor"))
                    return;
                unit.Command("set Library_Manager 1000 01");
                phase = 7;
                return;
            case 7: // a clear changes the libraries held (the file follows with the next change)
                if (EditorLibraries() != 0)
                    return;
                phase = 8;
                editor.Finish();
                return;
            default:
                return;
            }
        });
        QCOMPARE(result, 0);
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(editor.Program().GetRunCount(), 1);

    // The peer changed nothing: the unit's library stayed, its own never came.
    QVERIFY(editorLibraryAfterPeer.contains("VoxUnit"));
    QVERIFY(!editorLibraryAfterPeer.contains("Peer Gate"));
    // One report for each of its messages, naming its connection and address.
    const QList<QByteArray> refusals = [&] {
        QList<QByteArray> lines;
        for (const QByteArray& line : captured.split('\n'))
            if (line.contains(" refused: "))
                lines << line;
        return lines;
    }();
    QCOMPARE(refusals.size(), 2);
    QVERIFY2(refusals.at(0).contains("Library Manager: message 0x1000 from connection "), refusals.at(0).constData());
    QVERIFY2(refusals.at(1).contains("Library Manager: message 0x1002 from connection "), refusals.at(1).constData());
    for (const QByteArray& line : refusals)
        QVERIFY2(line.contains("(127.0.0.1) refused: neither the unit's link nor logged in"), line.constData());
    // The unit refused nothing of the editor's.
    QVERIFY2(unit.LinesWith(QStringLiteral(" refused: ")).isEmpty(), qPrintable(unit.LinesWith(QStringLiteral(" refused: ")).join('\n')));
    QVERIFY(unitLibraryWithEditorChange.contains("VoxUnit"));
}

// The editor connected as master (its scene transfer then sends the unit what its own patch
// manager announces): a peer on the editor's server tells the transfer, as its own patch manager
// would, that all scenes were deleted and that scenes 1 and 3 changed. Nothing of it reaches the
// unit: the scene the unit stored stays there and on the editor, and a scene the editor stores
// after it arrives beside it.
void tst_UnitLinkRights::aPeerDrivesNoSceneTransfer()
{
    constexpr UWORD kAllDeleted = cOnlinePatchTransferManager::P_MASTER_ALL_DELETED;
    constexpr UWORD kMasterChanged = cOnlinePatchTransferManager::P_MASTER_PATCH_CHANGED;
    constexpr UWORD kSlaveChanged = cOnlinePatchTransferManager::P_SLAVE_PATCH_CHANGED;
    QTemporaryDir unitData;
    QVERIFY(unitData.isValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--data-dir", unitData.path() }));
    const quint16 editorPort = FreeLoopbackPort();
    cInProcessEditor editor(unit, QString(), nullptr, editorPort);
    editor.mConnectAsMaster = true;
    std::unique_ptr<cGreetedPeer> peer;
    auto intermediate = [] { return cKivUIManagerHolder::ExistingInstance()->GetPatchIntermediate(); };
    // The unit's scenes, asked again each time it has answered.
    int asked = 0;
    auto unitScenes = [&]() {
        const QStringList answers = unit.LinesWith(QStringLiteral("SCENES"));
        if (answers.size() >= asked) {
            ++asked;
            unit.Command("scenes");
        }
        return answers.isEmpty() ? QString() : answers.last();
    };

    QString unitScenesAtEnd;
    bool editorHoldsOne = false;
    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3: // connected as master: the unit stores scene 1 on its own pages
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            unit.Command("store-scene 1");
            phase = 4;
            return;
        case 4: // it reached the editor; the peer greets the editor
            if (!intermediate()->IsPatchAllocated(1))
                return;
            peer = std::make_unique<cGreetedPeer>(editorPort);
            peer->StartFind(cOnlinePatchTransferManager::kObjectName);
            phase = 5;
            return;
        case 5: { // the peer's notices
            const UWORD handle = peer->FoundHandle();
            if (handle == 0)
                return;
            peer->Send(handle, kAllDeleted, QByteArray());
            peer->Send(handle, kMasterChanged, Word(3));
            peer->Send(handle, kSlaveChanged, Word(1));
            peer->StartFind("Editor Connection Manager"); // answered once the three are handled
            phase = 6;
            return;
        }
        case 6: // the editor stores scene 2: it reaches the unit after whatever the notices sent
            if (peer->FoundHandle() == 0)
                return;
            intermediate()->StorePatch(2);
            phase = 7;
            return;
        case 7:
            if (!unitScenes().contains(QLatin1Char('2')))
                return;
            unitScenesAtEnd = unit.LinesWith(QStringLiteral("SCENES")).last();
            editorHoldsOne = intermediate()->IsPatchAllocated(1);
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QCOMPARE(result, 0);
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(unitScenesAtEnd, QStringLiteral("SCENES 1,2"));
    QVERIFY(editorHoldsOne);
}

VX_TEST_CLASS(tst_UnitLinkRights)

} // namespace tst_unitlinkrights

#include "tst_unitlinkrights.moc"
