// The unit's own link keeps its rights: the whole editor program in this process, connected as
// slave to the unit program, takes the unit's library changes at location 1 (an addition into its
// Library.dat, a clear), and the unit takes the editor's own change (the editor's connection logged in), while a greeted
// peer on the editor's server, without a login, has its clear and addition refused with one report
// each and changes nothing.
#include "console/libraries/librarymanager.h"
#include "editor/remote/greetedpeer.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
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

VX_TEST_CLASS(tst_UnitLinkRights)

} // namespace tst_unitlinkrights

#include "tst_unitlinkrights.moc"
