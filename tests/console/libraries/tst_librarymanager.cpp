// The library manager with objects on a real router: storing (a missing object, a refusal, one
// file write at the end), recalling (row byte 0, the flags, the rest; a row index past the rows),
// the command time limit, the exchange with peers (a new subscriber, change notifications, names
// cut to 18 characters, crafted messages), the page operations and the USB drive.
#include "console/libraries/librarytesthelpers.h"
#include "net/core/localchanges.h"
#include "support/nopermissionoverride.h"
#include "support/selftrace.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_librarymanager {

using vxlibrarytest::cLibraryFixture;
using vxlibrarytest::cStateObject;
using vxlibrarytest::Key;
using vxlibrarytest::Row;
using vxlibrarytest::VersionLine;

// Copies the payload byte for byte into a message addressed to the manager's handle, so NUL bytes
// inside a key or row survive. It checks nothing, which lets the tests send malformed payloads as
// easily as valid ones. The caller still has to post the message and drain the runtime.
cVXNetMessage ToManager(cLibraryManager& manager, UWORD method, const QByteArray& payload)
{
    std::vector<UBYTE> bytes(payload.begin(), payload.end());
    return vxtest::MakeMessage(manager.GetHandle(), method, bytes);
}

// A 33-byte key field as a peer writes it.
QByteArray KeyBytes(const QByteArray& name, int location, const QByteArray& type)
{
    // The name is cut to 18 bytes and padded to 19, and the type is cut to 12 and padded to 13, so
    // both fields end in at least one NUL. With the location byte between them that gives 19 + 1 +
    // 13 = 33 bytes. Tests that need a field without its NUL build the bytes by hand.
    QByteArray bytes = name.left(18).leftJustified(19, '\0');
    bytes.append(static_cast<char>(location));
    bytes.append(type.left(12).leftJustified(13, '\0'));
    return bytes;
}

// Lays out a key, one byte for the number of rows, then each row as a two-byte length, high byte
// first, followed by its bytes. A row 01 02 after a 33-byte key gives 33 + 1 + 2 + 2 = 38 bytes,
// with the count at offset 33. The count is a single byte, so at most 255 rows can be expressed.
QByteArray LibraryPayload(const QByteArray& key, const QList<QByteArray>& rows)
{
    QByteArray bytes = key;
    bytes.append(static_cast<char>(rows.size()));
    for (const QByteArray& row : rows) {
        bytes.append(static_cast<char>(row.size() >> 8));
        bytes.append(static_cast<char>(row.size() & 0xFF));
        bytes.append(row);
    }
    return bytes;
}

// The fixture's manager holding the one-row internal library "Crafted".
cLibraryManager& WithCraftedLibrary(cLibraryFixture& fixture)
{
    // The object has to exist before CreateLibrary, because the row is the state the object
    // answers with. The drain carries the store to its end, so callers start with an idle manager
    // and a library whose only row is 01.
    fixture.AddObject("Gate A", "\x01");
    cLibraryManager& manager = fixture.Manager();
    manager.CreateLibrary(Key("Crafted"), { "Gate A" }, nullptr);
    fixture.Runtime().Drain();
    return manager;
}

// QTest runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per table row. Every test builds its own cLibraryFixture, so
// no libraries are carried from one test or table row to the next.
class tst_LibraryManager : public QObject
{
    Q_OBJECT

private slots:
    void storeWritesOnceAfterTheLastRow()
    {
        cLibraryFixture fixture;
        QVERIFY(fixture.IsValid());
        fixture.AddObject("Gate A", QByteArray("\x01\x02\x03", 3));
        // This object keeps its status answer back until Answer() is called. That stops the store
        // between its first and its last row, the only moment at which a write made too early
        // could be seen.
        cStateObject& last = fixture.AddObject("Gate C", QByteArray("\x0a\x00\xff", 3), cStateObject::MODE_HOLD);
        cLibraryManager& manager = fixture.Manager();
        QSignalSpy changed(&manager, &cLibraryManager::LibraryChangedSignal);
        // Manager() has to be called before this: with no libraries stored, the manager leaves a
        // file holding just the version line, and that is the baseline for the comparison further
        // down.
        const QByteArray before = cLibraryFixture::InternalFile();
        QCOMPARE(before, VersionLine(1));

        vxtest::cReportCapture reports;
        manager.CreateLibrary(Key("Vocal Gate"), { "Gate A", "Gate C" }, nullptr);
        fixture.Runtime().Drain();
        // Gate A has answered and Gate C has not, so the manager rests in the waiting state
        // although the runtime has no more messages to deliver. The change signal has already been
        // sent once by now, and the arrival of the last row does not send it again.
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_WAITING_FOR_STATUS);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<eLibraryLocation>(), LIBRARY_LOCATION_INTERNAL);
        // Nothing written before the last row.
        QCOMPARE(cLibraryFixture::InternalFile(), before);

        last.Answer();
        fixture.Runtime().Drain();
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_IDLE);
        // The rows stand in the order of the object names given to CreateLibrary. Later recalls
        // address them by that position.
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Vocal Gate")), (tLibraryRows { Row({ 1, 2, 3 }), Row({ 10, 0, 255 }) }));
        QCOMPARE(changed.count(), 1);
        // Each library is written as a marker line, its name, its type and one line per row,
        // closed by an empty line. Bytes are lower-case hex without leading zeros, each followed
        // by a comma, so 10, 0, 255 becomes "a,0,ff,".
        QCOMPARE(cLibraryFixture::InternalFile(), VersionLine(1) + "[Library]\nVocal Gate\nGATE\n1,2,3,\na,0,ff,\n\n");

        // The same key again is refused; the same name with another type is not.
        reports.Clear();
        // The refusal is reported inside the call itself, which is why the error is checked
        // without draining first. The key is the name, location and type together, so the COMP
        // library below can share the name, and the location then counts two.
        manager.CreateLibrary(Key("Vocal Gate"), { "Gate A" }, nullptr);
        QVERIFY(reports.HasError("Library not unique. Name: \"Vocal Gate\"  Loc: 1  Type: \"GATE\""));
        manager.CreateLibrary(Key("Vocal Gate", LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_COMP), { "Gate A" }, nullptr);
        fixture.Runtime().Drain();
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), 2);
    }

    // A store makes the library file durable (synced as its save file before it replaces the
    // old one, then its folder) and never syncs the whole machine.
    void aStoreSyncsItsOwnFileAndNeverTheMachine()
    {
        cLibraryFixture fixture;
        QVERIFY(fixture.IsValid());
        fixture.AddObject("Gate A", QByteArray("\x01\x02\x03", 3));
        cLibraryManager& manager = fixture.Manager();
        // The trace starts after the manager exists, so what the manager writes while starting up
        // is not part of the recorded calls; only the store is.
        vxtest::cSelfTrace trace;
        if (!trace.IsTracing())
            QSKIP("strace cannot trace this process here");
        manager.CreateLibrary(Key("Vocal Gate"), { "Gate A" }, nullptr);
        fixture.Runtime().Drain();
        // The trace is stopped before the checks, so their own reading of the file is not
        // recorded.
        const QByteArray calls = trace.Stop();
        QCOMPARE(cLibraryFixture::InternalFile(), VersionLine(1) + "[Library]\nVocal Gate\nGATE\n1,2,3,\n\n");
        QVERIFY2(vxtest::cSelfTrace::MachineSyncs(calls).isEmpty(),
                 qPrintable(vxtest::cSelfTrace::MachineSyncs(calls).join(QLatin1Char('\n'))));
        const QStringList synced = vxtest::cSelfTrace::SyncedPaths(calls);
        const QString folder = QFileInfo(GetLibraryFile()).path();
        // The pattern needs at least one character after the folder's slash, so it matches a file
        // inside the folder but not the folder itself. It leaves the file name open, because the
        // data is synced under the save file's name and not under the final one.
        QVERIFY2(!synced.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(folder)
                                                   + QStringLiteral("/.")))
                      .isEmpty(),
                 qPrintable(synced.join(QLatin1Char('\n'))));
        // Replacing a file changes the folder's entry, and that entry survives a power loss only
        // once the folder is synced as well. This asks for the folder's exact path, which the
        // pattern above cannot match.
        QVERIFY2(synced.contains(folder), qPrintable(synced.join(QLatin1Char('\n'))));
    }

    // Rows are recalled by position: a library never keeps rows that no longer match its objects.
    void aMissingObjectFailsTheStoreSoRowsNeverShift()
    {
        cLibraryFixture fixture;
        fixture.AddObject("Gate A", "\x01");
        fixture.AddObject("Gate C", "\x03");
        fixture.AddObject("Gate E", QByteArray());
        cLibraryManager& manager = fixture.Manager();
        manager.CreateLibrary(Key("Pair"), { "Gate A", "Gate C" }, nullptr);
        fixture.Runtime().Drain();
        const QByteArray file = cLibraryFixture::InternalFile();

        vxtest::cReportCapture reports;
        // The missing object stands in the middle on purpose. If Gate B were simply skipped, Gate
        // A's row would move from index 2 to index 1 and a later recall would send it to the wrong
        // object. All three commands are queued before the drain, so each also has to leave the
        // queue usable for the next.
        manager.UpdateLibrary(Key("Pair"), { "Gate C", "Gate B", "Gate A" }, nullptr);
        manager.CreateLibrary(Key("Trio"), { "Gate A", "Gate B", "Gate C" }, nullptr);
        // An object whose state is empty gives no row either.
        manager.CreateLibrary(Key("Hole"), { "Gate A", "Gate E", "Gate C" }, nullptr);
        fixture.Runtime().Drain();
        // One error comes from the update and one from the creation of Trio, both for Gate B. Hole
        // adds none to this count, because its object is found and only its state is empty.
        QCOMPARE(reports.CountErrors("Could Not Find Object Handle in Library Manager"), 2);
        QVERIFY(reports.HasError("the update of \"Pair\" failed: the library keeps its rows"));
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Pair")), (tLibraryRows { Row({ 1 }), Row({ 3 }) }));
        QList<cLibraryManager::sLibraryKey> keys;
        manager.GetLibraryKeys(&keys, LIBRARY_LOCATION_INTERNAL);
        // Trio and Hole are gone completely, not kept with the rows gathered before the failure. A
        // failed creation leaves no library, while a failed update leaves the old one.
        QCOMPARE(keys, QList<cLibraryManager::sLibraryKey> { Key("Pair") });
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_IDLE);
        QCOMPARE(cLibraryFixture::InternalFile(), file);
    }

    void refusalDeletesLibraryAndQueueRunsOn()
    {
        cLibraryFixture fixture;
        fixture.AddObject("Comp 1", "\x05");
        fixture.AddObject("Comp 2", "", cStateObject::MODE_REFUSE);
        fixture.AddObject("Comp 3", "\x07");
        cLibraryManager& manager = fixture.Manager();
        vxtest::cReportCapture reports;
        // Comp 1 has already given its row when Comp 2 refuses, so the refusal has to take away a
        // half-filled library. Other is queued behind it and shows that the queue goes on after
        // the failure.
        manager.CreateLibrary(Key("Bus"), { "Comp 1", "Comp 2", "Comp 3" }, nullptr);
        manager.CreateLibrary(Key("Other"), { "Comp 3" }, nullptr);
        fixture.Runtime().Drain();
        QVERIFY(reports.HasError("Object Could not be Found by Library Manager Comp 2 during GetStatus"));
        // Once Bus has been deleted, what still asks for it is answered with this report instead
        // of bringing the library back with only Comp 3's row.
        QVERIFY(reports.HasError("Library not found. Name: \"Bus\"  Loc: 1  Type: \"GATE\""));
        QList<cLibraryManager::sLibraryKey> keys;
        manager.GetLibraryKeys(&keys, LIBRARY_LOCATION_INTERNAL);
        QCOMPARE(keys, QList<cLibraryManager::sLibraryKey> { Key("Other") });
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_IDLE);
        QCOMPARE(cLibraryFixture::InternalFile(), VersionLine(1) + "[Library]\nOther\nGATE\n7,\n\n");
    }

    void failedUpdateKeepsTheOldRows()
    {
        cLibraryFixture fixture;
        fixture.AddObject("Comp 1", "\x05");
        fixture.AddObject("Comp 2", "\x06");
        fixture.AddObject("Comp 3", "", cStateObject::MODE_REFUSE);
        fixture.AddObject("Comp 4", "\x08");
        cLibraryManager& manager = fixture.Manager();
        manager.CreateLibrary(Key("Bus"), { "Comp 1", "Comp 2" }, nullptr);
        fixture.Runtime().Drain();
        const QByteArray file = cLibraryFixture::InternalFile();
        QCOMPARE(file, VersionLine(1) + "[Library]\nBus\nGATE\n5,\n6,\n\n");

        // The second step is refused: the library keeps both rows, the update's last step is
        // dropped, a later command runs, and the file still holds the old rows.
        vxtest::cReportCapture reports;
        QSignalSpy changed(&manager, &cLibraryManager::LibraryChangedSignal);
        // Comp 4 answers with 08 before Comp 3 refuses. That new row must not show up in Bus, so
        // the rows of an update cannot replace the old ones until the last object has answered.
        manager.UpdateLibrary(Key("Bus"), { "Comp 4", "Comp 3", "Comp 1" }, nullptr);
        manager.CreateLibrary(Key("Other"), { "Comp 4" }, nullptr);
        fixture.Runtime().Drain();
        QVERIFY(reports.HasError("the update of \"Bus\" failed: the library keeps its rows"));
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Bus")), (tLibraryRows { Row({ 5 }), Row({ 6 }) }));
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Other")), (tLibraryRows { Row({ 8 }) }));
        // Only a lower bound: the creation of Other has to signal a change, while the number of
        // signals around a failed update is left open here.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_IDLE);
        // The file is written again for Other, and that write carries Bus with its old rows 5 and
        // 6. A half-done update left in memory would have reached the disk at this point.
        QCOMPARE(cLibraryFixture::InternalFile(), file + "[Library]\nOther\nGATE\n8,\n\n");

        // An update whose steps all answer replaces the rows.
        manager.UpdateLibrary(Key("Bus"), { "Comp 4" }, nullptr);
        fixture.Runtime().Drain();
        // The whole row list is replaced, not merged: the update names one object, so the library
        // goes from two rows to one and nothing of the old second row stays.
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Bus")), (tLibraryRows { Row({ 8 }) }));
    }

    // A store whose location's file the disk does not take: the library is put back as the file
    // holds it (a new one goes, an update keeps its old rows), so the lists offer what a restart
    // reads; the pages are told, and the peers hear the library as it is kept.
    void aStoreTheFileDoesNotTakeIsPutBack_data()
    {
        // The two columns are independent, so the four table rows cover a new library and an
        // update against each way in which the write can fail.
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("new library, full disk") << false << true;
        QTest::newRow("new library, read-only folder") << false << false;
        QTest::newRow("update, full disk") << true << true;
        QTest::newRow("update, read-only folder") << true << false;
    }
    void aStoreTheFileDoesNotTakeIsPutBack()
    {
        QFETCH(bool, update);
        QFETCH(bool, fullDisk);
        cLibraryFixture fixture;
        fixture.AddObject("Comp 1", "\x05");
        // The 200 bytes take two characters each in the file ("6,"), so this row alone adds 400
        // bytes. That is far beyond the 16 spare bytes of the full-disk case, so the write is
        // certain to hit the limit.
        fixture.AddObject("Comp 2", QByteArray(200, '\x06'));
        cLibraryManager& manager = fixture.Manager();
        vxtest::cRecordingProbe& peer = fixture.AddProbe("Peer Library Manager");
        // The loop relies on the method numbers from M_LIBRARY_REMOVED to M_LIBRARY_RENAMED being
        // consecutive, with M_LIBRARY_ADDED among them. Each is delivered to the probe under its
        // own number, so the probe can count them by method.
        for (UWORD method = cLibraryManager::M_LIBRARY_REMOVED; method <= cLibraryManager::M_LIBRARY_RENAMED; ++method)
            fixture.Runtime().Subscribe(manager, method, peer, method);
        manager.CreateLibrary(Key("Bus"), { "Comp 1" }, nullptr);
        fixture.Runtime().Drain();
        // Notifications to peers leave at a tick, not when the change is made. Without this pass
        // the messages about the creation of Bus would still be queued, and they would be counted
        // after the Clear() as if the failed store had caused them.
        fixture.Runtime().TickPass();
        peer.Clear();
        const QByteArray file = cLibraryFixture::InternalFile();
        QCOMPARE(file, VersionLine(1) + "[Library]\nBus\nGATE\n5,\n\n");

        QSignalSpy notWritten(&manager, &cLibraryManager::LibraryFileNotWritten);
        vxtest::cReportCapture reports;
        const QString folder = QFileInfo(GetLibraryFile()).absolutePath();
        {
            // Only one of the two guards is made, depending on the table row, hence the pointers.
            // The block ends both directly after the store, so the disk works again for the checks
            // and the restart that follow.
            std::unique_ptr<vxtest::cFileSizeLimit> full;
            std::unique_ptr<vxtest::cNoPermissionOverride> obeyPermissions;
            if (fullDisk) {
                // The limit is set 16 bytes above the present size: the existing content would
                // still fit, the wide row does not.
                full = std::make_unique<vxtest::cFileSizeLimit>(file.size() + 16);
            } else {
                // Read and search rights stay, the write right goes. The old file can still be
                // read, but no save file can be created next to it.
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
                // A process with root rights is not held back by permission bits, so the read-only
                // case depends on this guard while the store runs. It is made after the
                // permissions are changed, not before.
                obeyPermissions = std::make_unique<vxtest::cNoPermissionOverride>();
            }
            if (update)
                manager.UpdateLibrary(Key("Bus"), { "Comp 2", "Comp 1" }, nullptr);
            else
                manager.CreateLibrary(Key("Wide"), { "Comp 2", "Comp 1" }, nullptr);
            // The store runs while messages are delivered, so the drain has to happen inside the
            // block. After it the limits would be lifted and the write would succeed.
            fixture.Runtime().Drain();
        }
        // The write right has to come back before the restart below, when a new manager uses the
        // same folder. The result is not checked, because in the full-disk case the permissions
        // were never changed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_IDLE);
        QCOMPARE(cLibraryFixture::InternalFile(), file);
        // One failed store gives one signal, whether it was a creation or an update, so a page
        // that shows a message for it shows it once.
        QCOMPARE(notWritten.count(), 1);
        QVERIFY(reports.HasError(QStringLiteral("Library not written, nothing changed. Name: \"")
                                 + (update ? "Bus" : "Wide")));

        QList<cLibraryManager::sLibraryKey> keys;
        manager.GetLibraryKeys(&keys, LIBRARY_LOCATION_INTERNAL);
        QCOMPARE(keys, QList<cLibraryManager::sLibraryKey> { Key("Bus") });
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Bus")), tLibraryRows { Row({ 5 }) });
        // Peers are told the library as it is kept: a new one removed again, an update's old rows.
        fixture.Runtime().TickPass();
        if (update) {
            const std::vector<cVXNetMessage> added = peer.ReceivedWithMethod(cLibraryManager::M_LIBRARY_ADDED);
            QVERIFY(!added.empty());
            // The header, a two-byte row length and a single byte: this is the library with its
            // old row 5. The rejected update would have had two rows, one of them 200 bytes long.
            // Only the last message is checked, since it is the one a peer ends up with.
            QCOMPARE(added.back().GetLength(), UWORD(cLibraryManager::kLibraryHeaderLength + 2 + 1));
        } else {
            // A peer that heard of Wide while it was being stored has to be told to drop it again,
            // or its list would keep a library this console does not have.
            QCOMPARE(peer.Count(cLibraryManager::M_LIBRARY_REMOVED), 1);
        }
        // What the lists offer is what a restart reads.
        fixture.Restart();
        QList<cLibraryManager::sLibraryKey> restarted;
        fixture.Manager().GetLibraryKeys(&restarted, LIBRARY_LOCATION_INTERNAL);
        QCOMPARE(restarted, keys);
        QCOMPARE(fixture.Manager().GetCopyOfLibraryDataList(Key("Bus")), tLibraryRows { Row({ 5 }) });
    }

    void recallSendsFirstByteFlagsAndRest()
    {
        cLibraryFixture fixture;
        fixture.AddObject("Gate A", QByteArray("\x01\x02\x03", 3));
        fixture.AddObject("Gate C", QByteArray("\x04\x05", 2));
        cStateObject& first = fixture.AddObject("Target 1", "");
        cStateObject& second = fixture.AddObject("Target 2", "");
        cStateObject& third = fixture.AddObject("Target 3", "");
        cLibraryManager& manager = fixture.Manager();
        manager.CreateLibrary(Key("Two"), { "Gate A", "Gate C" }, nullptr);
        fixture.Runtime().Drain();

        vxtest::cReportCapture reports;
        // There is one entry of flags for three targets. Flags are matched to targets by index, so
        // only Target 1 gets any.
        const QList<cPatchFlags> flags { cPatchFlags({ 9, 8 }) };
        manager.RecallObjectsFromLibrary(Key("Two"), { "Target 1", "Target 2", "Target 3" }, &flags);
        fixture.Runtime().Drain();
        // The row 01 02 03 with the flags 9 and 8 arrives as 01, 09 08, 02 03: the flags go in
        // after row byte 0 and the rest of the row follows. Target 2 has no flags entry and
        // receives its row unchanged.
        QCOMPARE(first.Sets(), (std::vector<QByteArray> { QByteArray("\x01\x09\x08\x02\x03", 5) }));
        QCOMPARE(second.Sets(), (std::vector<QByteArray> { QByteArray("\x04\x05", 2) }));
        // Target 3 asks for row index 2 of a library with two rows. It gets no message at all, not
        // even an empty one, and the recall reports one error.
        QVERIFY(third.Sets().empty());
        QCOMPARE(reports.CountErrors("Library Data Index does not exist in library"), 1);

        // One object by row index; a missing object is skipped with its report.
        manager.RecallObjectFromLibrary(Key("Two"), "Target 3", 1, nullptr);
        manager.RecallObjectFromLibrary(Key("Two"), "Nobody", 0, nullptr);
        fixture.Runtime().Drain();
        QCOMPARE(third.Sets(), (std::vector<QByteArray> { QByteArray("\x04\x05", 2) }));
        QVERIFY(reports.HasError("Object Could not be Found by Library Manager Nobody during SetStatus"));
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_IDLE);
    }

    void unansweredStatusTimesOut()
    {
        cLibraryFixture fixture;
        fixture.AddObject("Silent", "\x01", cStateObject::MODE_SILENT);
        fixture.AddObject("Gate A", "\x02");
        cStateObject& target = fixture.AddObject("Target", "");
        cLibraryManager& manager = fixture.Manager();
        manager.CreateLibrary(Key("Stuck"), { "Silent" }, nullptr);
        manager.CreateLibrary(Key("Next"), { "Gate A" }, nullptr);
        manager.RecallObjectFromLibrary(Key("Next"), "Target", 0, nullptr);
        fixture.Runtime().Drain();
        fixture.Runtime().TickPass();
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_WAITING_FOR_STATUS);
        // The command that is waiting for its answer still counts as queued: the store of Stuck,
        // the store of Next and the recall make three.
        QCOMPARE(manager.GetNumberOfQueuedCommands(), 3);

        vxtest::cReportCapture reports;
        // The limit is tested at its edge: one millisecond before it the queue must be untouched,
        // and at exactly the limit the command ends. The clock moves only when it is told to, so
        // the test does not wait in real time.
        fixture.Clock().Advance(cLibraryManager::kDefaultTimeLimitMs - 1);
        fixture.Runtime().TickPass();
        QCOMPARE(manager.GetNumberOfQueuedCommands(), 3);
        fixture.Clock().Advance(1);
        fixture.Runtime().TickPass();
        // The tick only ends the command that ran out of time. The store and the recall behind it
        // need messages to be delivered before they can finish.
        fixture.Runtime().Drain();
        QVERIFY(reports.HasError("Object Could not be Found by Library Manager Silent during GetStatus"));
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_IDLE);
        // Stuck was removed together with its failed command, so the one library left is Next.
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), 1);
        // The rows stored and recalled after it: nothing waited behind the silent object.
        QCOMPARE(target.Sets(), (std::vector<QByteArray> { QByteArray("\x02") }));

        // A seek whose answer does not come in time ends its command; the late answer is ignored.
        reports.Clear();
        manager.CreateLibrary(Key("Late"), { "Gate A" }, nullptr);
        // With an empty queue the command starts inside CreateLibrary, so the seek is already out
        // before any message has been delivered. Its answer waits undelivered until the drain
        // further down.
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_SEEKING_STORE_OBJECT);
        fixture.Clock().Advance(cLibraryManager::kDefaultTimeLimitMs);
        {
            // ActionTick is called directly so that the time limit is checked while the seek's
            // answer is still on its way. The registry lock is held around this direct call.
            cRegistryLocker locker;
            manager.ActionTick();
        }
        QVERIFY(reports.HasError("Could Not Find Object Handle in Library Manager"));
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_IDLE);
        // This delivers the answer to a seek whose command has already ended. It must neither
        // create a row nor move the manager out of its idle state.
        fixture.Runtime().Drain();
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Late")), tLibraryRows());
        QCOMPARE(manager.GetState(), cLibraryManager::STATE_IDLE);
    }

    void newSubscriberGetsClearAndEveryInternalLibrary()
    {
        cLibraryFixture fixture;
        fixture.AddObject("Gate A", "\x01");
        cLibraryManager& manager = fixture.Manager();
        manager.CreateLibrary(Key("First"), { "Gate A" }, nullptr);
        // The name has 19 characters, one more than the 18 a key field can carry next to its NUL.
        // The peer therefore gets it without the final S.
        manager.CreateLibrary(Key("ABCDEFGHIJKLMNOPQRS"), { "Gate A" }, nullptr);
        manager.CreateLibrary(Key("Factory", LIBRARY_LOCATION_FACTORY), { "Gate A" }, nullptr);
        fixture.Runtime().Drain();

        vxtest::cRecordingProbe& peer = fixture.AddProbe("Peer Library Manager");
        // The subscription to added libraries is in place before the one to
        // M_LIBRARY_SUBSCRIBE_ALL, which is what makes the manager send its whole set. The peer
        // never subscribes to M_LIBRARY_CLEAR, yet it receives that message as part of the set.
        fixture.Runtime().Subscribe(manager, cLibraryManager::M_LIBRARY_ADDED, peer, cLibraryManager::M_LIBRARY_ADDED);
        fixture.Runtime().Subscribe(manager, cLibraryManager::M_LIBRARY_SUBSCRIBE_ALL, peer,
                                    cLibraryManager::M_LIBRARY_SUBSCRIBE_ALL, 1);
        std::vector<cVXNetMessage> received;
        for (const cVXNetMessage& message : peer.Received()) {
            // Messages below kFirstParameterMethod are not part of the library exchange, so they
            // are filtered out before the count and the order are compared.
            if (message.GetMethod() >= kFirstParameterMethod)
                received.push_back(message);
        }
        // One clear and two libraries: the factory library is left out. The clear has to come
        // first, because a peer that handled it last would throw away what it had just been given.
        QCOMPARE(received.size(), std::size_t(3));
        QCOMPARE(received.at(0).GetMethod(), cLibraryManager::M_LIBRARY_CLEAR);
        QCOMPARE(received.at(0).GetLength(), UWORD(1));
        QCOMPARE(received.at(0).GetUBYTE(0), UBYTE(LIBRARY_LOCATION_INTERNAL));
        cLibraryManager::sLibraryKey key;
        QCOMPARE(received.at(1).GetMethod(), cLibraryManager::M_LIBRARY_ADDED);
        QVERIFY(cLibraryManager::ReadKey(received.at(1), 0, key));
        QCOMPARE(key, Key("First"));
        // The length covers the header, the two-byte length of the single row and its one byte.
        // The row count stands directly behind the key, at offset kKeyLength.
        QCOMPARE(received.at(1).GetLength(), UWORD(cLibraryManager::kLibraryHeaderLength + 2 + 1));
        QCOMPARE(received.at(1).GetUBYTE(cLibraryManager::kKeyLength), UBYTE(1));
        QVERIFY(cLibraryManager::ReadKey(received.at(2), 0, key));
        QCOMPARE(key.mName, QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    }

    void changesReachSubscribersAtTheNextTick()
    {
        cLibraryFixture fixture;
        fixture.AddObject("Gate A", "\x01");
        cLibraryManager& manager = fixture.Manager();
        vxtest::cRecordingProbe& peer = fixture.AddProbe("Peer Library Manager");
        for (UWORD method = cLibraryManager::M_LIBRARY_REMOVED; method <= cLibraryManager::M_LIBRARY_RENAMED; ++method)
            fixture.Runtime().Subscribe(manager, method, peer, method);

        manager.CreateLibrary(Key("Lead"), { "Gate A" }, nullptr);
        fixture.Runtime().Drain();
        // Draining completes the store but sends nothing to subscribers; the notification waits
        // for the tick pass.
        QCOMPARE(peer.Count(cLibraryManager::M_LIBRARY_ADDED), 0);
        fixture.Runtime().TickPass();
        // Queued at creation (no rows) and at the row: both send the library as it is now.
        QCOMPARE(peer.Count(cLibraryManager::M_LIBRARY_ADDED), 2);
        QCOMPARE(peer.ReceivedWithMethod(cLibraryManager::M_LIBRARY_ADDED).back().GetUBYTE(cLibraryManager::kKeyLength),
                 UBYTE(1));

        // Rename and delete take effect within the call, so the delete already has to use the new
        // name. Both notifications are then sent by the same tick pass, and the rename must not be
        // lost because its library no longer exists.
        QCOMPARE(manager.RenameLibrary(Key("Lead"), "Lead 2"), cLibraryManager::LIBRARY_COPY_DONE);
        manager.DeleteLibrary(Key("Lead 2"));
        fixture.Runtime().TickPass();
        const std::vector<cVXNetMessage> renamed = peer.ReceivedWithMethod(cLibraryManager::M_LIBRARY_RENAMED);
        QCOMPARE(renamed.size(), std::size_t(1));
        cLibraryManager::sLibraryKey oldKey;
        cLibraryManager::sLibraryKey newKey;
        QVERIFY(cLibraryManager::ReadKey(renamed.at(0), 0, oldKey));
        // A rename carries two keys back to back, the old one at offset 0 and the new one at
        // kKeyLength. Each is a full key with location and type, so the same message can also
        // describe a move to another location.
        QVERIFY(cLibraryManager::ReadKey(renamed.at(0), cLibraryManager::kKeyLength, newKey));
        QCOMPARE(oldKey, Key("Lead"));
        QCOMPARE(newKey, Key("Lead 2"));
        QCOMPARE(peer.Count(cLibraryManager::M_LIBRARY_REMOVED), 1);
    }

    void receivedChanges()
    {
        cLibraryFixture fixture;
        cLibraryManager& manager = fixture.Manager();
        vxtest::cRecordingProbe& next = fixture.AddProbe("Next Library Manager");
        // This probe stands for a further console behind this one. It shows whether a change that
        // came from a peer is passed on.
        fixture.Runtime().Subscribe(manager, cLibraryManager::M_LIBRARY_ADDED, next, cLibraryManager::M_LIBRARY_ADDED);
        QSignalSpy changed(&manager, &cLibraryManager::LibraryChangedSignal);

        const QByteArray key = KeyBytes("Peer EQ", 1, "PEQ");
        fixture.Runtime().Post(ToManager(manager, cLibraryManager::M_LIBRARY_ADDED, LibraryPayload(key, { "\x01\x02", "\x03" })));
        fixture.Runtime().Drain();
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Peer EQ", LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_PEQ)),
                 (tLibraryRows { Row({ 1, 2 }), Row({ 3 }) }));
        QCOMPARE(cLibraryFixture::InternalFile(), VersionLine(1) + "[Library]\nPeer EQ\nPEQ\n1,2,\n3,\n\n");
        // No tick pass is run here: a change received from a peer is passed on while it is
        // handled, unlike a local change, which waits for the tick.
        QCOMPARE(next.Count(cLibraryManager::M_LIBRARY_ADDED), 1);
        // The same key again replaces the rows.
        fixture.Runtime().Post(ToManager(manager, cLibraryManager::M_LIBRARY_ADDED, LibraryPayload(key, { "\x09" })));
        fixture.Runtime().Drain();
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Peer EQ", LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_PEQ)),
                 (tLibraryRows { Row({ 9 }) }));
        // Each of the two messages gives one change signal, and replacing the rows of a known
        // library counts as a change just as adding one does.
        QCOMPARE(changed.count(), 2);

        // The peer moved it onto its own USB drive: it leaves the console's own libraries, and
        // this console's drive is not the peer's.
        vxtest::cReportCapture reports;
        // The payload is the old key at location 1 followed by the new key at location 2, 66 bytes
        // in all. Location 2 refers to the sender's drive, so here the message works as a removal.
        fixture.Runtime().Post(
            ToManager(manager, cLibraryManager::M_LIBRARY_RENAMED, key + KeyBytes("Peer EQ", 2, "PEQ")));
        fixture.Runtime().Drain();
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), 0);
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_USB), 0);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(cLibraryFixture::InternalFile(), VersionLine(1));
        // Every change is logged with the connection it came from.
        QCOMPARE(reports.Events().filter(QStringLiteral("Library Manager: connection 0 moved to its drive \"Peer EQ\"")).size(), 1);
        QVERIFY(reports.Errors().isEmpty());
    }

    // A peer's console holds as many libraries as copies made there: the pages' 250 is no bound
    // on what it adds here; only a location whose file would not be read back whole refuses.
    void aPeerAddsAsManyLibrariesAsAFileHolds_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("added");
        // The first table row starts with as many libraries as the pages allow and expects one
        // more to be taken. The second starts at the bound of the file and expects a refusal, so
        // the two limits cannot be mistaken for each other.
        QTest::newRow("past the pages' limit") << cLibraryManager::kMaxInternalLibraries << true;
        QTest::newRow("at the file's bound") << cLibraryManager::kMaxLibrariesPerFile << false;
    }
    void aPeerAddsAsManyLibrariesAsAFileHolds()
    {
        QFETCH(int, before);
        QFETCH(bool, added);
        cLibraryFixture fixture;
        QByteArray file = VersionLine(1);
        for (int i = 0; i < before; ++i)
            file += "[Library]\nL" + QByteArray::number(i) + "\nGATE\n1,\n\n";
        // The file has to be written before the first call of Manager(), which reads it. Putting
        // thousands of libraries in place this way also avoids storing them one by one.
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), file));
        cLibraryManager& manager = fixture.Manager();
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), before);
        vxtest::cReportCapture reports;
        fixture.Runtime().Post(ToManager(manager, cLibraryManager::M_LIBRARY_ADDED,
                                         LibraryPayload(KeyBytes("Peer Gate", 1, "GATE"), { "\x07" })));
        fixture.Runtime().Drain();
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), before + (added ? 1 : 0));
        // The new library is appended at the end of the file. Comparing with the flag covers both
        // cases: when the library is refused, the file must not end with it.
        QCOMPARE(cLibraryFixture::InternalFile().endsWith("[Library]\nPeer Gate\nGATE\n7,\n\n"), added);
        QCOMPARE(reports.HasError(QStringLiteral("no space for another library")), !added);
    }

    // A peer's library that would make the location's file larger than is read back (a new one or
    // longer rows) is refused: the file keeps every library it had, and the user's own changes
    // are still written.
    void aPeerLibraryBeyondTheFileSizeIsRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("new library") << QByteArray("Peer Gate");
        // This name belongs to a library already in the file, so the message replaces its rows and
        // leaves the number of libraries alone. A check made only when a library is added would
        // miss this way of growing the file.
        QTest::newRow("longer rows") << QByteArray("Small");
    }
    void aPeerLibraryBeyondTheFileSizeIsRefused()
    {
        QFETCH(QByteArray, name);
        cLibraryFixture fixture;
        // Libraries of up to 255 rows of 200 bytes each, up to 21,000 bytes short of the bound.
        QByteArray file = VersionLine(1) + "[Library]\nSmall\nGATE\n1,\n\n";
        int count = 1;
        // Each file row is 200 times "ff," and a line break, which makes 601 bytes, so a full
        // library of 255 rows takes a little over 153 kB.
        const QByteArray row = QByteArray("ff,").repeated(200) + '\n';
        for (int rows = 255; rows > 0; ++count) {
            const QByteArray head = "[Library]\nL" + QByteArray::number(count) + "\nGATE\n";
            // The room left is the size bound less a reserve of 20,000 bytes, the text so far,
            // this library's head and its closing empty line. Once not even one row fits, rows
            // becomes zero or less and the loop breaks before count is raised. Count therefore
            // equals the libraries in the file, with Small as the first.
            const qint64 room = cLibraryManager::kMaxLibraryFileSize - 20000 - file.size() - head.size() - 1;
            rows = static_cast<int>(std::min<qint64>(255, room / row.size()));
            if (rows > 0)
                file += head + row.repeated(rows) + '\n';
            else
                break;
        }
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), file));
        cLibraryManager& manager = fixture.Manager();
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), count);
        const auto small = Key(QStringLiteral("Small"), LIBRARY_LOCATION_INTERNAL);
        const tLibraryRows rowsBefore = manager.GetCopyOfLibraryDataList(small);
        // 50 rows of 250 bytes: 37,550 bytes in the file.
        QList<QByteArray> rows;
        // Each byte 0x11 is written as "11,", so a row takes 250 * 3 + 1 = 751 bytes and fifty of
        // them 37,550. The file has less than 21,000 bytes to spare, so the message is too large
        // for it both as a new library and as new rows for Small.
        for (int row = 0; row < 50; ++row)
            rows << QByteArray(250, '\x11');
        vxtest::cReportCapture reports;
        fixture.Runtime().Post(
            ToManager(manager, cLibraryManager::M_LIBRARY_ADDED, LibraryPayload(KeyBytes(name, 1, "GATE"), rows)));
        fixture.Runtime().Drain();
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), count);
        QCOMPARE(manager.GetCopyOfLibraryDataList(small), rowsBefore);
        // The whole file is compared, so neither a cut-off version nor one without some older
        // library could pass.
        QCOMPARE(cLibraryFixture::InternalFile(), file);
        QVERIFY2(reports.HasError(QStringLiteral("refused: the library file would be larger than is read back")),
                 qPrintable(reports.Errors().join(QLatin1Char(10))));
        // The user's own change is written.
        manager.DeleteLibrary(Key(QStringLiteral("L1"), LIBRARY_LOCATION_INTERNAL));
        // A file close to its bound must still accept local changes. Removing L1 makes it smaller,
        // and the write goes through.
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), count - 1);
        QVERIFY(cLibraryFixture::InternalFile().size() < file.size());
    }

    // What a peer may change: the console's own libraries (location 1), which the unit link keeps
    // equal. The USB drive and the factory set are this console's own.
    void peersChangeOnlyTheConsolesOwnLibraries_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("passedOn");
        // The first word names the list to search, ERROR or EVENT, and the text after the first
        // space is what one line there has to contain.
        QTest::addColumn<QString>("log");
        QTest::newRow("clear of the USB drive") << int(cLibraryManager::M_LIBRARY_CLEAR) << QByteArray("\x02", 1) << false
                                                << QStringLiteral("ERROR refused");
        QTest::newRow("clear of the factory set") << int(cLibraryManager::M_LIBRARY_CLEAR) << QByteArray("\x00", 1) << false
                                                  << QStringLiteral("ERROR refused");
        QTest::newRow("library onto the USB drive")
            << int(cLibraryManager::M_LIBRARY_ADDED) << LibraryPayload(KeyBytes("On USB", 2, "GATE"), { "\x01" }) << false
            << QStringLiteral("ERROR refused");
        QTest::newRow("removal from the USB drive")
            << int(cLibraryManager::M_LIBRARY_REMOVED) << KeyBytes("On USB", 2, "GATE") << false << QStringLiteral("ERROR refused");
        // Both keys are on the peer's own drive, so there is nothing to change here and nothing
        // wrong with the message: it is logged as an event and not as an error. The next table row
        // has the same old key but a new one at location 1, and that is refused.
        QTest::newRow("rename on the peer's drive")
            << int(cLibraryManager::M_LIBRARY_RENAMED) << KeyBytes("On USB", 2, "GATE") + KeyBytes("Moved", 2, "GATE") << false
            << QStringLiteral("EVENT its own drive, nothing changed here");
        QTest::newRow("rename from the peer's drive")
            << int(cLibraryManager::M_LIBRARY_RENAMED) << KeyBytes("On USB", 2, "GATE") + KeyBytes("Moved", 1, "GATE") << false
            << QStringLiteral("ERROR refused");
        QTest::newRow("library of the console") << int(cLibraryManager::M_LIBRARY_ADDED)
                                                << LibraryPayload(KeyBytes("Peer Gate", 1, "GATE"), { "\x01" }) << true
                                                << QStringLiteral("EVENT Library Manager: connection 0 added \"Peer Gate\" (GATE) at location 1");
        QTest::newRow("rename in the console")
            << int(cLibraryManager::M_LIBRARY_RENAMED) << KeyBytes("Crafted", 1, "GATE") + KeyBytes("Renamed", 1, "GATE") << true
            << QStringLiteral("EVENT Library Manager: connection 0 renamed \"Crafted\" (GATE) to \"Renamed\" at location 1");
        QTest::newRow("removal from the console")
            << int(cLibraryManager::M_LIBRARY_REMOVED) << KeyBytes("Crafted", 1, "GATE") << true
            << QStringLiteral("EVENT Library Manager: connection 0 removed \"Crafted\" (GATE) at location 1");
        // The number in the expected text is 1 because Crafted is the only library at location 1;
        // the one on the USB drive is not counted.
        QTest::newRow("clear of the console") << int(cLibraryManager::M_LIBRARY_CLEAR) << QByteArray("\x01", 1) << true
                                              << QStringLiteral("EVENT Library Manager: connection 0 cleared the 1 libraries of location 1");
    }

    void peersChangeOnlyTheConsolesOwnLibraries()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, payload);
        QFETCH(bool, passedOn);
        QFETCH(QString, log);
        cLibraryFixture fixture;
        cLibraryManager& manager = WithCraftedLibrary(fixture);
        const QString drive = fixture.Path() + QStringLiteral("/usb");
        const QString usbFile = drive + QStringLiteral("/VessmarkDravo/Libraries/Library.dat");
        // Creating the probe folder also creates the drive folder above it. A drive counts as
        // present once its probe path exists, so this drive is plugged in from the moment the
        // paths are set.
        QVERIFY(QDir().mkpath(drive + QStringLiteral("/probe")));
        QSignalSpy changed(&manager, &cLibraryManager::LibraryChangedSignal);
        cFileManager::Instance()->SetUSBPaths(drive + QStringLiteral("/probe"), drive);
        // The drive is noticed some time after SetUSBPaths, so the test has to wait for the
        // signal. Copying before that would find no file to write to. The spy was made after
        // Crafted was stored, so the count starts at zero.
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
        QCOMPARE(manager.CopyLibrary(Key("Crafted"), LIBRARY_LOCATION_USB), cLibraryManager::LIBRARY_COPY_DONE);
        QCOMPARE(manager.CopyLibrary(Key("Crafted"), LIBRARY_LOCATION_USB), cLibraryManager::LIBRARY_COPY_NOT_UNIQUE);
        // The library on the drive gets the name used by the table's messages for location 2.
        // Without it a removal or rename would find nothing to act on, and the unchanged file
        // would prove little.
        manager.RenameLibrary(Key("Crafted", LIBRARY_LOCATION_USB), QStringLiteral("On USB"));
        const QByteArray usb = vxtest::ReadAll(usbFile);
        QVERIFY(usb.contains("On USB"));
        vxtest::cRecordingProbe& next = fixture.AddProbe("Next Library Manager");
        fixture.Runtime().Subscribe(manager, static_cast<UWORD>(method), next, static_cast<UWORD>(method));

        vxtest::cReportCapture reports;
        fixture.Runtime().Post(ToManager(manager, static_cast<UWORD>(method), payload));
        fixture.Runtime().Drain();
        QCOMPARE(next.Count(static_cast<UWORD>(method)), passedOn ? 1 : 0);
        QCOMPARE(vxtest::ReadAll(usbFile), usb);
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_USB), 1);
        // section() drops everything before the first space: "ERROR refused" becomes "refused".
        // Exactly one line may match, so a change that is logged twice fails as well.
        const QString text = log.section(QLatin1Char(' '), 1);
        const QStringList& lines = log.startsWith(QStringLiteral("ERROR")) ? reports.Errors() : reports.Events();
        QVERIFY2(lines.filter(text).size() == 1, qPrintable((reports.Errors() + reports.Events()).join('\n')));
        // The count is checked only for the messages that are not passed on. The others do change
        // location 1: an added library makes two, a removal or a clear leaves none.
        if (!passedOn)
            QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), 1);
    }

    // Only the console's own libraries are the editor's own work a connect as slave replaces (the
    // connection keeps that set equal with the unit's); the USB drive's stay whatever the connect.
    void onlyTheConsolesOwnLibrariesAreOwnWork()
    {
        cLibraryFixture fixture;
        cLibraryManager& manager = WithCraftedLibrary(fixture);
        const QString drive = fixture.Path() + QStringLiteral("/usb");
        QVERIFY(QDir().mkpath(drive + QStringLiteral("/probe")));
        QSignalSpy changed(&manager, &cLibraryManager::LibraryChangedSignal);
        cFileManager::Instance()->SetUSBPaths(drive + QStringLiteral("/probe"), drive);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
        // Offline, the program's start-up over: changes are counted.
        vx::ClearLocalChange();
        // Clearing first and watching afterwards keeps the creation of Crafted and the arrival of
        // the drive out of the result. Only the calls from here on can set the mark.
        vx::SetLocalChangesWatched(true);
        vx::SetLocalChangesOnline(false);
        const cLibraryManager::eLibraryCopyResult copied = manager.CopyLibrary(Key("Crafted"), LIBRARY_LOCATION_USB);
        manager.RenameLibrary(Key("Crafted", LIBRARY_LOCATION_USB), QStringLiteral("On USB"));
        const bool afterTheDrive = vx::HasLocalChange();
        // The copy goes back under the name "On USB", which is still free at location 1. As
        // "Crafted" it would be refused as not unique, and nothing would change there.
        const cLibraryManager::eLibraryCopyResult back =
            manager.CopyLibrary(Key("On USB", LIBRARY_LOCATION_USB), LIBRARY_LOCATION_INTERNAL);
        const bool afterTheConsole = vx::HasLocalChange();
        // The results were kept in variables so that watching can be switched off before the first
        // comparison. A failing QCOMPARE leaves the function at once, and the watch, which does
        // not belong to the fixture, would then stay on for the tests that follow.
        vx::SetLocalChangesWatched(false);
        vx::ClearLocalChange();
        QCOMPARE(copied, cLibraryManager::LIBRARY_COPY_DONE);
        QCOMPARE(back, cLibraryManager::LIBRARY_COPY_DONE);
        QVERIFY(!afterTheDrive);
        QVERIFY(afterTheConsole);
    }

    void craftedMessagesAreRefused_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("payload");
        // The key is that of the library the fixture already holds. A message accepted by mistake
        // would replace, rename or remove Crafted, and the comparisons in the test would show it.
        const QByteArray key = KeyBytes("Crafted", 1, "GATE");
        QTest::newRow("clear without location") << int(cLibraryManager::M_LIBRARY_CLEAR) << QByteArray();
        QTest::newRow("clear of location 7") << int(cLibraryManager::M_LIBRARY_CLEAR) << QByteArray("\x07", 1);
        // 32 bytes are one short of a key, so only the last padding byte of the type is missing.
        // Name, location and type could still be read, yet the length alone has to be enough for a
        // refusal.
        QTest::newRow("remove with short key") << int(cLibraryManager::M_LIBRARY_REMOVED) << key.left(32);
        QTest::newRow("library without count") << int(cLibraryManager::M_LIBRARY_ADDED) << key;
        // Offset 33 is the row count, directly behind the 33-byte key. It now promises five rows
        // while the payload holds one. The next table row does the same one level down: the row
        // length says three bytes and two are there.
        QTest::newRow("row count past the payload")
            << int(cLibraryManager::M_LIBRARY_ADDED) << LibraryPayload(key, { "\x01" }).replace(33, 1, "\x05");
        QTest::newRow("row length past the payload")
            << int(cLibraryManager::M_LIBRARY_ADDED) << LibraryPayload(key, { "\x01\x02\x03" }).chopped(1);
        QTest::newRow("location 3") << int(cLibraryManager::M_LIBRARY_ADDED)
                                    << LibraryPayload(KeyBytes("Crafted", 3, "GATE"), { "\x01" });
        // Held in a signed byte, 200 would be -56 and pass a check that looks only at the upper
        // bound. Location 3 above is the first value past the known ones.
        QTest::newRow("location 200") << int(cLibraryManager::M_LIBRARY_ADDED)
                                      << LibraryPayload(KeyBytes("Crafted", 200, "GATE"), { "\x01" });
        // All 19 bytes of the name field are used, so there is no NUL to end it, and reading it as
        // a C string would run on into the location byte. The type case below does the same with
        // all 13 bytes of the last field.
        QTest::newRow("name without NUL") << int(cLibraryManager::M_LIBRARY_ADDED)
                                          << LibraryPayload(QByteArray(19, 'N') + "\x01" + QByteArray("GATE").leftJustified(13, '\0'),
                                                            { "\x01" });
        QTest::newRow("type without NUL") << int(cLibraryManager::M_LIBRARY_ADDED)
                                          << LibraryPayload(QByteArray("X").leftJustified(19, '\0') + "\x01" + QByteArray(13, 'T'),
                                                            { "\x01" });
        // The payload holds 33 + 20 bytes: the old key is complete and the new one breaks off in
        // its location and type part. Nothing may be renamed on the strength of the first key.
        QTest::newRow("rename with one key") << int(cLibraryManager::M_LIBRARY_RENAMED) << key + key.left(20);
        // Checked row by row: what the library file cannot hold is refused.
        QTest::newRow("an empty row") << int(cLibraryManager::M_LIBRARY_ADDED) << LibraryPayload(key, { "\x01", "", "\x02" });
        // Every row is complete here, so a reader that stopped after the last counted row would
        // not notice the two extra bytes. The payload has to end exactly where its rows end.
        QTest::newRow("bytes after the last row")
            << int(cLibraryManager::M_LIBRARY_ADDED) << LibraryPayload(key, { "\x01" }) + QByteArray("\x05\x06", 2);
        QTest::newRow("a control character in the name")
            << int(cLibraryManager::M_LIBRARY_ADDED) << LibraryPayload(KeyBytes("Bell\x07", 1, "GATE"), { "\x01" });
        QTest::newRow("an empty name") << int(cLibraryManager::M_LIBRARY_ADDED) << LibraryPayload(KeyBytes("", 1, "GATE"), { "\x01" });
        // The type is short enough for its field, but the text is the line that starts a library
        // in the file. Written as a type, it could be taken for the start of another library when
        // the file is read.
        QTest::newRow("an unknown type") << int(cLibraryManager::M_LIBRARY_ADDED)
                                         << LibraryPayload(KeyBytes("Crafted", 1, "[Library]"), { "\x01" });
    }

    void craftedMessagesAreRefused()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, payload);
        cLibraryFixture fixture;
        cLibraryManager& manager = WithCraftedLibrary(fixture);
        vxtest::cRecordingProbe& next = fixture.AddProbe("Next Library Manager");
        fixture.Runtime().Subscribe(manager, static_cast<UWORD>(method), next, static_cast<UWORD>(method));
        const QByteArray file = cLibraryFixture::InternalFile();

        vxtest::cReportCapture reports;
        fixture.Runtime().Post(ToManager(manager, static_cast<UWORD>(method), payload));
        fixture.Runtime().Drain();
        QVERIFY(reports.HasError("refused"));
        // A refused message must not travel on to other consoles either, so the subscriber to the
        // same method sees nothing.
        QCOMPARE(next.Count(static_cast<UWORD>(method)), 0);
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Crafted")), (tLibraryRows { Row({ 1 }) }));
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), 1);
        QCOMPARE(cLibraryFixture::InternalFile(), file);
    }

    void pageOperations()
    {
        cLibraryFixture fixture;
        QVERIFY(vxtest::WriteAll(GetFactoryLibraryFile(), VersionLine(1) + "[Library]\nWarm\nCOMP\n1,2,\n\n"));
        cLibraryManager& manager = fixture.Manager();
        const auto factoryKey = Key("Warm", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_COMP);
        QCOMPARE(manager.CopyLibrary(factoryKey, LIBRARY_LOCATION_INTERNAL), cLibraryManager::LIBRARY_COPY_DONE);
        QCOMPARE(manager.CopyLibrary(factoryKey, LIBRARY_LOCATION_INTERNAL), cLibraryManager::LIBRARY_COPY_NOT_UNIQUE);
        // A library copied to its own location meets its own key there, so the answer is "not
        // unique" and no second entry appears.
        QCOMPARE(manager.CopyLibrary(factoryKey, LIBRARY_LOCATION_FACTORY), cLibraryManager::LIBRARY_COPY_NOT_UNIQUE);
        QCOMPARE(manager.CopyLibrary(Key("None"), LIBRARY_LOCATION_INTERNAL), cLibraryManager::LIBRARY_COPY_NOT_FOUND);
        QCOMPARE(cLibraryFixture::InternalFile(), VersionLine(1) + "[Library]\nWarm\nCOMP\n1,2,\n\n");
        // No USB drive: there is no file to take the copy.
        QCOMPARE(manager.CopyLibrary(factoryKey, LIBRARY_LOCATION_USB), cLibraryManager::LIBRARY_COPY_NOT_WRITTEN);
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_USB), 0);

        const auto internalKey = Key("Warm", LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_COMP);
        // A rename the file cannot take (it became a link) keeps the old name.
        const QString internalPath = GetLibraryFile();
        // The library file is replaced by a link to the renamed original. The rename has to fail
        // instead of writing through the link or putting a new file in its place.
        QVERIFY(QFile::rename(internalPath, internalPath + QStringLiteral(".real")));
        QVERIFY(QFile::link(internalPath + QStringLiteral(".real"), internalPath));
        QCOMPARE(manager.RenameLibrary(internalKey, "Cool"), cLibraryManager::LIBRARY_COPY_NOT_WRITTEN);
        // Removing the link leaves its target alone, and the rename then puts the real file back.
        // Without this, the deletion further down could not be written either.
        QVERIFY(QFile::remove(internalPath));
        QVERIFY(QFile::rename(internalPath + QStringLiteral(".real"), internalPath));
        // The new name is compared with every library of that location, the renamed one included,
        // so renaming to the present name is refused.
        QCOMPARE(manager.RenameLibrary(internalKey, "Warm"), cLibraryManager::LIBRARY_COPY_NOT_UNIQUE);
        QCOMPARE(manager.RenameLibrary(Key("None"), "X"), cLibraryManager::LIBRARY_COPY_NOT_FOUND);
        QCOMPARE(manager.MoveLibrary(internalKey, LIBRARY_LOCATION_INTERNAL), cLibraryManager::LIBRARY_COPY_NOT_UNIQUE);
        QList<cLibraryManager::sLibraryKey> keys;
        manager.GetLibraryKeysOfType(&keys, LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_COMP);
        // The second call finds no library of its type and must leave the list as it is: the
        // function appends to the list and does not clear it. A caller that reuses a list has to
        // empty it first.
        manager.GetLibraryKeysOfType(&keys, LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_GATE);
        QCOMPARE(keys, QList<cLibraryManager::sLibraryKey> { internalKey });
        manager.DeleteLibrary(internalKey);
        QCOMPARE(cLibraryFixture::InternalFile(), VersionLine(1));
        QVERIFY(manager.IsLibrarySpaceAvailable());
        QCOMPARE(manager.GetLibrarySpaceUsed(), 0.0F);

        QVERIFY(CaseInsensitiveLessThan("alpha", "Beta"));
        // Names that differ only in case are equal in this order, so neither may be less than the
        // other. A sort that was told "less" in both directions would have no valid order to work
        // with.
        QVERIFY(!CaseInsensitiveLessThan("ABC", "abc"));
        QVERIFY(!CaseInsensitiveLessThan("abc", "ABC"));
    }

    void spaceRunsOutAt250()
    {
        cLibraryFixture fixture;
        QByteArray file = VersionLine(1);
        // This gives 249 libraries, one below the limit, so the first check still finds space.
        for (int i = 0; i < cLibraryManager::kMaxInternalLibraries - 1; ++i)
            file += "[Library]\nL" + QByteArray::number(i) + "\nGATE\n1,\n\n";
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), file));
        cLibraryManager& manager = fixture.Manager();
        QVERIFY(manager.IsLibrarySpaceAvailable());
        // With no objects to ask, there is nothing to wait for: the library exists when the call
        // returns and needs no drain. It is the 250th, so the used share is 250 / 250 = 1.0.
        manager.CreateLibrary(Key("Last"), {}, nullptr);
        QVERIFY(!manager.IsLibrarySpaceAvailable());
        QCOMPARE(manager.GetLibrarySpaceUsed(), 1.0F);
    }

    void usbDriveComesAndGoes()
    {
        cLibraryFixture fixture;
        cLibraryManager& manager = fixture.Manager();
        QSignalSpy changed(&manager, &cLibraryManager::LibraryChangedSignal);
        const QString drive = fixture.Path() + QStringLiteral("/usb");
        const QString probe = drive + QStringLiteral("/probe");
        const QString file = drive + QStringLiteral("/VessmarkDravo/Libraries/Library.dat");
        // Only the drive folder exists at first, without the probe path. This is the state with no
        // drive, so setting the paths must not give a signal yet.
        QVERIFY(QDir().mkpath(drive));
        cFileManager::Instance()->SetUSBPaths(probe, drive);

        QVERIFY(QDir().mkpath(probe));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
        QCOMPARE(changed.at(0).at(0).value<eLibraryLocation>(), LIBRARY_LOCATION_USB);
        // When a drive without a library file appears, the folders and a file with just the
        // version line are created on it.
        QCOMPARE(vxtest::ReadAll(file), VersionLine(1));

        QCOMPARE(manager.CopyLibrary(Key("None"), LIBRARY_LOCATION_USB), cLibraryManager::LIBRARY_COPY_NOT_FOUND);
        // Removing only the probe path stands for pulling the drive. The failed copy above has
        // given no signal, so the count goes from 1 to 2 through the removal alone.
        QVERIFY(QDir(probe).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 5000);
        QCOMPARE(changed.at(1).at(0).value<eLibraryLocation>(), LIBRARY_LOCATION_USB);
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_USB), 0);
    }

    // Copies are not counted against the pages' limit of 250: every library a copy confirmed is
    // read back after a restart and a replug, and the next change keeps all of them.
    void everyCopiedLibraryIsReadBack()
    {
        constexpr int kCopies = 400;
        cLibraryFixture fixture;
        QByteArray factory = VersionLine(1);
        // Each library holds its own number modulo 256 in hex, so a mix-up between libraries would
        // show in the rows. L399 gets 399 - 256 = 143, written as "8f,".
        for (int i = 0; i < kCopies; ++i)
            factory += "[Library]\nL" + QByteArray::number(i) + "\nGATE\n" + QByteArray::number(i % 256, 16) + ",\n\n";
        QVERIFY(vxtest::WriteAll(GetFactoryLibraryFile(), factory));
        const QString drive = fixture.Path() + QStringLiteral("/usb");
        // The drive is plugged in before the first call of Manager(), so the copies can go to both
        // locations straight away.
        QVERIFY(vxlibrarytest::PlugInUSBDrive(drive));
        cLibraryManager& manager = fixture.Manager();
        for (int i = 0; i < kCopies; ++i) {
            const auto key = Key("L" + QString::number(i), LIBRARY_LOCATION_FACTORY);
            QCOMPARE(manager.CopyLibrary(key, LIBRARY_LOCATION_INTERNAL), cLibraryManager::LIBRARY_COPY_DONE);
            QCOMPARE(manager.CopyLibrary(key, LIBRARY_LOCATION_USB), cLibraryManager::LIBRARY_COPY_DONE);
        }
        vxtest::cReportCapture reports;
        fixture.Restart();
        // The restart replaces the manager, so the earlier reference must not be used any more and
        // a new one is taken.
        cLibraryManager& restarted = fixture.Manager();
        // The USB drive is seen again (present at once for the new manager, or after a replug).
        cFileManager::Instance()->SetUSBPaths(drive, drive);
        QTRY_COMPARE_WITH_TIMEOUT(restarted.GetNumberOfLibraries(LIBRARY_LOCATION_USB), kCopies, 5000);
        for (const eLibraryLocation location : { LIBRARY_LOCATION_INTERNAL, LIBRARY_LOCATION_USB }) {
            QCOMPARE(restarted.GetNumberOfLibraries(location), kCopies);
            const auto last = Key("L" + QString::number(kCopies - 1), location);
            // The last library is the one that would be missing if reading stopped at some limit,
            // and its row of 143 shows that its content came back too.
            QCOMPARE(restarted.GetCopyOfLibraryDataList(last), tLibraryRows { Row({ (kCopies - 1) % 256 }) });
            // A further change writes the file with every library.
            restarted.DeleteLibrary(Key("L0", location));
            // If the manager had read only a part of the file, this write would have cut the file
            // down to that part. The second restart below reads the internal file again and finds
            // 399 libraries.
            QCOMPARE(restarted.GetNumberOfLibraries(location), kCopies - 1);
        }
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join(QLatin1Char(10))));
        fixture.Restart();
        QCOMPARE(fixture.Manager().GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), kCopies - 1);
        QVERIFY(!QFileInfo::exists(GetLibraryFile() + ".unreadable"));
    }

    // Beyond what a location's file is read back with, a copy is refused and the file kept.
    void aCopyBeyondWhatIsReadBackIsRefused()
    {
        cLibraryFixture fixture;
        QByteArray file = VersionLine(1);
        // The file starts at exactly the highest number of libraries that is still read back, so
        // the full set loads and a single further one is too many.
        for (int i = 0; i < cLibraryManager::kMaxLibrariesPerFile; ++i)
            file += "[Library]\nL" + QByteArray::number(i) + "\nGATE\n1,\n\n";
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), file));
        QVERIFY(vxtest::WriteAll(GetFactoryLibraryFile(), VersionLine(1) + "[Library]\nOne more\nGATE\n1,\n\n"));
        cLibraryManager& manager = fixture.Manager();
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), cLibraryManager::kMaxLibrariesPerFile);
        vxtest::cReportCapture reports;
        // The result says "not written", although the name is free: the copy is turned down before
        // the file is touched. The report gives both numbers, the bound plus one and the bound
        // itself.
        QCOMPARE(manager.CopyLibrary(Key("One more", LIBRARY_LOCATION_FACTORY), LIBRARY_LOCATION_INTERNAL),
                 cLibraryManager::LIBRARY_COPY_NOT_WRITTEN);
        QVERIFY(reports.HasError(QStringLiteral("the file would hold %1 libraries, more than the %2 that are read back")
                                     .arg(cLibraryManager::kMaxLibrariesPerFile + 1)
                                     .arg(cLibraryManager::kMaxLibrariesPerFile)));
        // The refused library must not stay in the list in memory either, or the pages would offer
        // something that is gone after a restart.
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), cLibraryManager::kMaxLibrariesPerFile);
        QCOMPARE(cLibraryFixture::InternalFile(), file);
    }
};

VX_TEST_CLASS(tst_LibraryManager)
} // namespace tst_librarymanager
#include "tst_librarymanager.moc"
