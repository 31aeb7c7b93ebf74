#include "net/core/networktransport.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <memory>

namespace tst_systembuilder {

using vxtest::cRecordingProbe;

// Records the subscription requests an object receives, in order, as "method:payload words".
QStringList Requests(const cRecordingProbe& probe)
{
    QStringList result;
    for (const cVXNetMessage& message : probe.Received()) {
        if (message.GetMethod() != M_OBJECT_ADD_TO_INFORM_LIST && message.GetMethod() != M_OBJECT_REMOVE_FROM_INFORM_LIST)
            continue;
        result << QStringLiteral("%1:%2,%3,%4,%5,%6,%7")
                      .arg(message.GetMethod())
                      .arg(message.GetUWORD(0))
                      .arg(message.GetUWORD(2))
                      .arg(message.GetUWORD(4), 0, 16)
                      .arg(message.GetUWORD(6), 0, 16)
                      .arg(message.GetUBYTE(8))
                      .arg(message.GetUBYTE(9));
    }
    return result;
}

int gCallbackCalls = 0;
QString gCallbackSource;
void NotFoundCallback(const sParameterLinkingCommand& command)
{
    ++gCallbackCalls;
    gCallbackSource = QString::fromLatin1(command.mSourcePath);
}

class cHostTransport : public cNetworkTransport
{
public:
    void SendMessage(const cVXNetMessage&) override {}
    void SendMessageUDP(const cVXNetMessage&) override {}
    UWORD GetConnectionForHost(const char*, bool& opening) override
    {
        opening = false;
        return kNoConnection;
    }
    bool GetHostNameOfConnection(UWORD connectionId, char* dest, int size) override
    {
        if (connectionId != 3)
            return false;
        qstrncpy(dest, "10.1.1.1", static_cast<size_t>(size));
        return true;
    }
};

class tst_SystemBuilder : public QObject
{
    Q_OBJECT
private slots:
    void linkInBothDirections()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Fader", 2);
        cRecordingProbe destination("Channel", 3);
        AddParameterLinkingCommand("Fader", MethodOf(cParameterIndex(1)), "Channel", MethodOf(cParameterIndex(2)), true, 0, 1);
        runtime.Drain();
        const QString s = QString::number(source.GetHandle());
        const QString d = QString::number(destination.GetHandle());
        QCOMPARE(Requests(source), QStringList { "6:0," + d + ",1002,1001,0,1" });
        QCOMPARE(Requests(destination), QStringList { "6:0," + s + ",1001,1002,0,0" });
        cSystemBuilder* builder = GetSystemBuilder();
        QVERIFY(!builder->IsBusy());
        QCOMPARE(builder->GetProcessedCount(), builder->GetListedCount());
        QCOMPARE(source.GetNumberOfInformListItems(MethodOf(cParameterIndex(1))), UWORD(1));
        QCOMPARE(destination.GetNumberOfInformListItems(MethodOf(cParameterIndex(2))), UWORD(1));
        QCOMPARE(source.UpdateRequests(), 1); // the current value of the source, once
        QCOMPARE(destination.UpdateRequests(), 0);
    }

    void commandsRunInQueueOrderAndUnlink()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe a("A", 1), b("B", 1), c("C", 1);
        AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 0, 0);
        AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "C", MethodOf(cParameterIndex(0)), false, 0, 0);
        AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 1, 0);
        QVERIFY(GetSystemBuilder()->IsBusy());
        runtime.Drain();
        const QString hb = QString::number(b.GetHandle());
        const QString hc = QString::number(c.GetHandle());
        QCOMPARE(Requests(a), (QStringList { "6:0," + hb + ",1000,1000,0,0", "6:0," + hc + ",1000,1000,0,0",
                                             "7:0," + hb + ",1000,1000,0,0" }));
        QCOMPARE(a.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(GetSystemBuilder()->GetProcessedCount(), 3);
        QVERIFY(!GetSystemBuilder()->IsBusy());
    }

    // The queue is kept in blocks of records with each distinct path kept once: a queue several
    // blocks long, over destinations of different names, with a group dropped from its middle,
    // keeps the order and content of every command left, and links them in order.
    void aLongQueueKeepsItsOrderAcrossBlocks()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        const int count = int(cSystemBuilder::kLinkingCommandsPerBlock) * 3 + 5;
        // A parameter for every command's method.
        const UWORD parameters = UWORD(count);
        cRecordingProbe a("A", parameters);
        cRecordingProbe b("B", parameters);
        cRecordingProbe longer("A destination of a longer name, 0123456789 0123456789 0123456", parameters);
        cRecordingProbe c("C", parameters);
        const cRecordingProbe* destinations[] = { &b, &longer, &c };
        QStringList expected;
        QList<QByteArray> expectedPaths;
        for (int i = 0; i < count; ++i) {
            const UWORD method = UWORD(0x1000 + i);
            const cRecordingProbe& destination = *destinations[(i / 2) % 3];
            // Every third command after the first belongs to group 5.
            const cLinkingGroupScope group(i > 0 && i % 3 == 0 ? 5 : 0);
            AddParameterLinkingCommand("A", cParameterMethod(method), destination.GetObjectName(),
                                       cParameterMethod(method), false, 0, i & 1);
            if (i == 0 || i % 3 != 0) {
                expected << QStringLiteral("6:0,%1,%2,%2,0,%3").arg(destination.GetHandle()).arg(method, 0, 16).arg(i & 1);
                expectedPaths << QByteArray(destination.GetObjectName());
            }
        }
        QCOMPARE(DropQueuedLinkingCommands(5), (count - 1) / 3);
        const std::vector<sParameterLinkingCommand> queued = GetSystemBuilder()->GetQueuedCommands();
        QCOMPARE(int(queued.size()), int(expected.size()));
        for (std::size_t i = 0; i < queued.size(); ++i) {
            QCOMPARE(QByteArray(queued[i].mSourcePath), QByteArray("A"));
            QCOMPARE(QByteArray(queued[i].mDestinationPath), expectedPaths.at(int(i)));
            QCOMPARE(queued[i].mDestinationMethod, queued[i].mSourceMethod);
            QCOMPARE(int(queued[i].mGroup), 0);
        }
        runtime.Drain();
        QVERIFY(!GetSystemBuilder()->IsBusy());
        QCOMPARE(Requests(a), expected);
        QCOMPARE(int(GetSystemBuilder()->GetPendingCount()), 0);
        QCOMPARE(GetSystemBuilder()->GetProcessedCount(), GetSystemBuilder()->GetListedCount());
        QVERIFY(GetSystemBuilder()->GetQueuedCommands().empty());
        QCOMPARE(capture.CountErrors(""), 0);
    }

    // The queue's paths: one copy per distinct path, unchanged past the store's chunk edges, a
    // path of more than 127 characters cut there; cleared, the store keeps paths anew.
    void pathStoreKeepsOneCopyPerPath()
    {
        cLinkingPathStore store;
        QList<QByteArray> paths;
        QList<const char*> kept;
        for (int i = 0; i < 600; ++i) {
            paths << QByteArray("10.1.1.") + QByteArray::number(i % 250) + "/Object " + QByteArray(i % 90, 'x')
                         + QByteArray::number(i);
            kept << store.Keep(paths.last().constData());
        }
        QCOMPARE(int(store.GetCount()), 600);
        for (int i = 0; i < paths.size(); ++i) {
            QCOMPARE(QByteArray(kept[i]), paths[i]);
            QCOMPARE(store.Keep(QByteArray(paths[i]).constData()), kept[i]);
        }
        const QByteArray tooLong(200, 'p');
        QCOMPARE(QByteArray(store.Keep(tooLong.constData())), QByteArray(127, 'p'));
        QCOMPARE(QByteArray(store.Keep(nullptr)), QByteArray());
        store.Clear();
        QCOMPARE(int(store.GetCount()), 0);
        QCOMPARE(QByteArray(store.Keep(paths[7].constData())), paths[7]);
        QCOMPARE(int(store.GetCount()), 1);
    }

    // The destination is created three seconds after its command; the builder keeps seeking it,
    // reporting the missing object once, and links it as soon as it exists.
    void lateDestinationIsLinkedOnceItExists()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingProbe source("Source", 1);
        runtime.StartPump();
        {
            cRegistryLocker locker;
            AddParameterLinkingCommand("Source", MethodOf(cParameterIndex(0)), "Late Destination", MethodOf(cParameterIndex(0)),
                                       true, 0, 0);
        }
        QTest::qWait(3000);
        QVERIFY(GetSystemBuilder()->IsBusy());
        std::unique_ptr<cRecordingProbe> late;
        {
            cRegistryLocker locker;
            late = std::make_unique<cRecordingProbe>("Late Destination", 1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!GetSystemBuilder()->IsBusy(), 5000);
        QVERIFY(runtime.WaitUntilIdle()); // the subscriptions the builder sent last are delivered
        runtime.StopPump();
        QCOMPARE(source.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(late->GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(capture.CountErrors("Can't find = Late Destination"), 1);
        QCOMPARE(capture.CountErrors("mSourcePath = Source, mDestinationPath = Late Destination"), 1);
        late.reset();
    }

    void callbackGivesUpTheCommand()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe a("A", 1), b("B", 1);
        gCallbackCalls = 0;
        sParameterLinkingCommand command = CreateParameterLinkingCommand("Missing", MethodOf(cParameterIndex(0)), "B",
                                                                         MethodOf(cParameterIndex(0)), false, 0, 0);
        command.mCallBackFunction = &NotFoundCallback;
        GetSystemBuilder()->AddLinkCommandToList(command, false);
        AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 0, 0);
        runtime.Drain();
        QCOMPARE(gCallbackCalls, 1);
        QCOMPARE(gCallbackSource, QStringLiteral("Missing"));
        QCOMPARE(a.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(GetSystemBuilder()->GetProcessedCount(), 2);
        QVERIFY(!GetSystemBuilder()->IsBusy());
    }

    void unlinkOfAVanishedObjectHoldsUpNothing()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe a("A", 1), b("B", 1);
        AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "Gone", MethodOf(cParameterIndex(0)), true, 1, 0);
        AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 0, 0);
        runtime.Drain();
        QCOMPARE(a.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(GetSystemBuilder()->GetProcessedCount(), 2);
        QVERIFY(!GetSystemBuilder()->IsBusy());
    }

    void droppedGroupsLinkNothingAndHoldUpNothing()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe a("A", 1), b("B", 1);
        {
            // The first command is in hand (its source is being sought) when the group is dropped;
            // the second waits in the queue; the third belongs to no group.
            const cLinkingGroupScope group(7);
            AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "Gone", MethodOf(cParameterIndex(0)), false, 0, 0);
            AddParameterLinkingCommand("B", MethodOf(cParameterIndex(0)), "A", MethodOf(cParameterIndex(0)), false, 0, 0);
        }
        AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 0, 0);
        QCOMPARE(DropQueuedLinkingCommands(8), 0);
        QCOMPARE(DropQueuedLinkingCommands(7), 2);
        runtime.Drain();
        QVERIFY(!GetSystemBuilder()->IsBusy());
        QCOMPARE(a.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(b.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(0));
        QCOMPARE(int(GetSystemBuilder()->GetPendingCount()), 0);
    }

    // A link queued for a local object that goes before the builder reaches it is dropped: it is
    // neither sought without end (holding back every command after it) nor made to a later object
    // of the same name. Rows: the command naming the cell is in hand or waits behind another; the
    // cell is its source or its destination; the cell is gone for good or built again.
    void linksOfAGoneObjectAreDropped_data()
    {
        QTest::addColumn<bool>("inHand");
        QTest::addColumn<bool>("cellIsSource");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("in hand, destination, gone") << true << false << false;
        QTest::newRow("in hand, source, rebuilt") << true << true << true;
        QTest::newRow("queued, destination, rebuilt") << false << false << true;
        QTest::newRow("queued, source, gone") << false << true << false;
    }

    void linksOfAGoneObjectAreDropped()
    {
        QFETCH(bool, inHand);
        QFETCH(bool, cellIsSource);
        QFETCH(bool, rebuilt);
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingProbe a("A", 1), b("B", 1);
        std::unique_ptr<cRecordingProbe> cell;
        runtime.StartPump();
        {
            // Nothing is delivered while the registry is locked: the builder has only sent its first seek.
            cRegistryLocker locker;
            cell = std::make_unique<cRecordingProbe>("Cell", 1);
            if (!inHand)
                AddParameterLinkingCommand("B", MethodOf(cParameterIndex(0)), "A", MethodOf(cParameterIndex(0)), false, 0, 0);
            if (cellIsSource)
                AddParameterLinkingCommand("Cell", MethodOf(cParameterIndex(0)), "A", MethodOf(cParameterIndex(0)), true, 0, 0);
            else
                AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "Cell", MethodOf(cParameterIndex(0)), true, 0, 0);
            AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 0, 0);
            cell.reset();
            if (rebuilt)
                cell = std::make_unique<cRecordingProbe>("Cell", 1);
        }
        QTRY_VERIFY(!GetSystemBuilder()->IsBusy());
        QVERIFY(runtime.WaitUntilIdle());
        runtime.StopPump();
        const QString ha = QString::number(a.GetHandle());
        const QString hb = QString::number(b.GetHandle());
        QCOMPARE(Requests(a), QStringList { "6:0," + hb + ",1000,1000,0,0" });
        QCOMPARE(Requests(b), inHand ? QStringList {} : QStringList { "6:0," + ha + ",1000,1000,0,0" });
        if (cell) {
            QCOMPARE(Requests(*cell), QStringList {});
            QCOMPARE(cell->GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(0));
        }
        QCOMPARE(a.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        cSystemBuilder* builder = GetSystemBuilder();
        QCOMPARE(builder->GetProcessedCount(), builder->GetListedCount());
        QCOMPARE(builder->GetProcessedCount(), 2); // the dropped command in hand ends as processed
        QCOMPARE(int(builder->GetPendingCount()), 0);
        QCOMPARE(capture.CountErrors("Can't find"), 0);
    }

    // A link queued before its object registered waits for it, past an object of that name that
    // came and went in between; the link queued while that one stood goes with it.
    void aLinkQueuedBeforeItsObjectIsKept()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe a("A", 1);
        AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "Cell", MethodOf(cParameterIndex(1)), false, 0, 0);
        auto cell = std::make_unique<cRecordingProbe>("Cell", 1);
        AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "Cell", MethodOf(cParameterIndex(2)), false, 0, 0);
        cell.reset();
        cell = std::make_unique<cRecordingProbe>("Cell", 1);
        runtime.Drain();
        QVERIFY(!GetSystemBuilder()->IsBusy());
        QCOMPARE(Requests(a), QStringList { "6:0," + QString::number(cell->GetHandle()) + ",1001,1000,0,0" });
        QCOMPARE(cell->Count(M_OBJECT_ADD_TO_DELETE_LIST), 1);
        QCOMPARE(GetSystemBuilder()->GetProcessedCount(), 1);
    }

    // An object found earlier while the builder is busy and then built again under its name is
    // sought again, not answered from the name cache with the handle of the one that went.
    void aRebuiltObjectIsSoughtAgain()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe a("A", 1);
        auto cell = std::make_unique<cRecordingProbe>("Cell", 1);
        std::unique_ptr<cRecordingProbe> later;
        runtime.StartPump();
        {
            cRegistryLocker locker;
            AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "Cell", MethodOf(cParameterIndex(1)), false, 0, 0);
            AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "Later", MethodOf(cParameterIndex(0)), false, 0, 0);
        }
        QTRY_COMPARE(GetSystemBuilder()->GetProcessedCount(), 1); // "Cell" is found, "Later" is sought
        {
            cRegistryLocker locker;
            cell.reset();
            cell = std::make_unique<cRecordingProbe>("Cell", 1);
            AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "Cell", MethodOf(cParameterIndex(2)), false, 0, 0);
            later = std::make_unique<cRecordingProbe>("Later", 1);
        }
        QTRY_VERIFY(!GetSystemBuilder()->IsBusy());
        QVERIFY(runtime.WaitUntilIdle());
        runtime.StopPump();
        const QStringList requests = Requests(a);
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.last(), "6:0," + QString::number(cell->GetHandle()) + ",1002,1000,0,0");
        QCOMPARE(cell->Count(M_OBJECT_ADD_TO_DELETE_LIST), 1);
        QCOMPARE(GetSystemBuilder()->GetProcessedCount(), 3);
    }

    void modeOneDropsTheQueueWhenItsUnitCloses()
    {
        // Connection 3 is the unit "10.1.1.1"; connection 4 is a peer that connected to this
        // program (no queued path names it), its closing must not cost the queue anything.
        vxtest::cTestRuntime runtime(1);
        cHostTransport transport;
        SetNetworkTransport(&transport);
        cRecordingProbe a("A", 1), b("B", 1);
        runtime.StartPump();
        cSystemBuilder* builder = GetSystemBuilder();
        {
            cRegistryLocker locker;
            AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "Missing", MethodOf(cParameterIndex(0)), false, 0, 0);
        }
        QTest::qWait(50); // the builder keeps seeking "Missing"
        {
            cRegistryLocker locker;
            GetRegistryRouter()->RemoveConnection(3);
            GetRegistryRouter()->RemoveConnection(4);
        }
        QVERIFY(builder->IsBusy()); // local commands do not depend on any connection
        QCOMPARE(builder->GetListedCount(), 1);
        {
            cRegistryLocker locker;
            AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "10.1.1.1/Missing 1", MethodOf(cParameterIndex(0)),
                                       false, 0, 0);
            AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "10.1.1.1/Missing 2", MethodOf(cParameterIndex(0)),
                                       false, 0, 0);
            GetRegistryRouter()->RemoveConnection(4);
        }
        QCOMPARE(builder->GetListedCount(), 3);
        {
            cRegistryLocker locker;
            GetRegistryRouter()->RemoveConnection(3);
        }
        QVERIFY(!builder->IsBusy());
        QCOMPARE(builder->GetPendingCount(), UWORD(0));
        QCOMPARE(builder->GetState(), int(cSystemBuilder::IDLE));
        QCOMPARE(builder->GetListedCount(), 0);
        QVERIFY(runtime.WaitUntilIdle()); // a stale answer of the dropped seek is ignored
        {
            cRegistryLocker locker;
            AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 0, 0);
        }
        QTRY_VERIFY(!builder->IsBusy());
        QVERIFY(runtime.WaitUntilIdle());
        runtime.StopPump();
        SetNetworkTransport(nullptr);
        QCOMPARE(a.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
    }

    // The command in hand loses its object, then the queue goes with its unit's connection before
    // the command's seek is answered: the links queued afterwards are made (the drop was the old
    // command's, not theirs).
    void aDropInHandEndsWithTheQueue_data()
    {
        QTest::addColumn<bool>("startedAgain");
        QTest::newRow("next queued at once") << false;
        QTest::newRow("next queued later") << true;
    }

    void aDropInHandEndsWithTheQueue()
    {
        QFETCH(bool, startedAgain);
        vxtest::cTestRuntime runtime(1);
        cHostTransport transport;
        SetNetworkTransport(&transport);
        cRecordingProbe a("A", 1), b("B", 1);
        auto cell = std::make_unique<cRecordingProbe>("Cell", 1);
        runtime.StartPump();
        cSystemBuilder* builder = GetSystemBuilder();
        {
            // Nothing is delivered while the registry is locked: the seek of the unit's object is unanswered.
            cRegistryLocker locker;
            AddParameterLinkingCommand("10.1.1.1/Show", MethodOf(cParameterIndex(0)), "Cell", MethodOf(cParameterIndex(0)),
                                       false, 0, 0);
            cell.reset();
            GetRegistryRouter()->RemoveConnection(3);
            QCOMPARE(builder->GetListedCount(), 0);
            if (!startedAgain)
                AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 0, 0);
        }
        if (startedAgain) {
            QVERIFY(runtime.WaitUntilIdle());
            cRegistryLocker locker;
            AddParameterLinkingCommand("A", MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 0, 0);
        }
        QTRY_VERIFY(!builder->IsBusy());
        QVERIFY(runtime.WaitUntilIdle());
        runtime.StopPump();
        SetNetworkTransport(nullptr);
        QCOMPARE(Requests(a), QStringList { "6:0," + QString::number(b.GetHandle()) + ",1000,1000,0,0" });
        QCOMPARE(a.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
    }

    void modeZeroGivesUpOnTheClosedUnitOnly()
    {
        vxtest::cTestRuntime runtime(0);
        cHostTransport transport;
        SetNetworkTransport(&transport);
        cRecordingProbe b("B", 1);
        gCallbackCalls = 0;
        sParameterLinkingCommand command = CreateParameterLinkingCommand("10.1.1.1/A", MethodOf(cParameterIndex(0)), "B",
                                                                         MethodOf(cParameterIndex(0)), false, 0, 0);
        command.mCallBackFunction = &NotFoundCallback;
        GetSystemBuilder()->AddLinkCommandToList(command, false);
        // The find for the unit's object fails (no such connection) and has a callback: given up.
        runtime.Drain();
        QCOMPARE(gCallbackCalls, 1);

        command = CreateParameterLinkingCommand("B", MethodOf(cParameterIndex(0)), "10.1.1.1/A", MethodOf(cParameterIndex(0)),
                                                false, 0, 0);
        command.mCallBackFunction = &NotFoundCallback;
        GetSystemBuilder()->AddLinkCommandToList(command, false);
        runtime.Router().RemoveConnection(4); // another unit: nothing happens
        QCOMPARE(gCallbackCalls, 1);
        runtime.Router().RemoveConnection(3);
        QCOMPARE(gCallbackCalls, 2);
        runtime.Drain();
        SetNetworkTransport(nullptr);
        QVERIFY(!GetSystemBuilder()->IsBusy());
    }

    void tooLongPathsAreRefused()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        const QByteArray path(128, 'p');
        AddParameterLinkingCommand(path.constData(), MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 0,
                                   0);
        QVERIFY(capture.HasError("Linking path too long"));
        QCOMPARE(GetSystemBuilder()->GetAddedCount(), 0);
        const QByteArray fits(127, 'p');
        const sParameterLinkingCommand command = CreateParameterLinkingCommand(
            fits.constData(), MethodOf(cParameterIndex(0)), "B", MethodOf(cParameterIndex(0)), false, 0, 0);
        QCOMPARE(QByteArray(command.mSourcePath), fits);
    }
};

VX_TEST_CLASS(tst_SystemBuilder)

} // namespace tst_systembuilder

#include "tst_systembuilder.moc"
