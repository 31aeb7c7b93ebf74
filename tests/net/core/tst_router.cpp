/*
 * Exercises the message router from registration to delivery: handing out handles and names,
 * queuing posts in the pools, delivering them in order, answering finds, refusing what a
 * connection may not ask for, and running tick passes. Each test builds its own runtime, posts
 * messages and then either drains the queue itself or starts the pump, before it looks at what the
 * probes, the report capture or a fake transport recorded. The transport, the message hooks and
 * the local-change state outlive a single runtime, so tests that set them put them back, mostly
 * before the first check that could leave the function.
 */
#include "net/core/localchanges.h"
#include "net/core/networktransport.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>

namespace tst_router {

// Checks that messages arrive in the order of the sequence numbers in their payload.
class cSequenceChecker : public cNetObject
{
public:
    cSequenceChecker()
        : cNetObject("Sequence Checker", 1, false, false)
    {
    }
    // Unregistering belongs in the most derived destructor. Once it has finished, a virtual call
    // reaches the base class, so a delivery arriving later would miss the override and find the
    // members gone. The other objects here do the same.
    ~cSequenceChecker() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        // After a mismatch the expected number follows the one received, so a single gap counts
        // once: 0, 1, 3, 4 gives one error, not two. The payload has to hold four bytes.
        const ULONG sequence = message.GetULONG(0);
        if (sequence != mExpected)
            ++mOutOfOrder;
        mExpected = sequence + 1;
        ++mReceived;
    }
    // The atomic counter may be read while the pump delivers. The two plain members may not; the
    // test reads the error count after the pump has stopped.
    ULONG mExpected = 0;
    std::atomic<int> mReceived { 0 };
    int mOutOfOrder = 0;
};

// Posts a parameter change to another object from its tick, and records tick and tock order.
class cTickingObject : public cNetObject
{
public:
    // The log is not owned and has to outlive the object. Several objects write to the same list,
    // which is how the order between them becomes visible. Without a target the tick is logged and
    // nothing is posted.
    cTickingObject(const char* name, QStringList* log, UWORD target = kNoHandle)
        : cNetObject(name, 1, true, true)
        , mLog(log)
        , mTarget(target)
    {
    }
    ~cTickingObject() override { Unregister(); }
    void ActionTick() override
    {
        *mLog << QStringLiteral("tick ") + QLatin1String(GetObjectName());
        if (mTarget != kNoHandle) {
            // The change is posted from inside the tick, so the position of its "change" line in
            // the log shows when the router delivers what a tick pass has queued.
            cVXNetMessage& message = PrepareReply(0, mTarget, kFirstParameterMethod, 0);
            SendNetMessage(message);
        }
    }
    void ActionTock() override { *mLog << QStringLiteral("tock ") + QLatin1String(GetObjectName()); }
    // Methods other than the first parameter go on to the base class, so the object still answers
    // the ordinary messages of a net object.
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == kFirstParameterMethod)
            *mLog << QStringLiteral("change ") + QLatin1String(GetObjectName());
        else
            cNetObject::EntrypointMessage(message);
    }
    QStringList* mLog;
    UWORD mTarget;
};

// Passes a message to itself on, its payload counted up, until the count reaches its end.
class cRelay : public cNetObject
{
public:
    // The end is the number of times the message is passed on, given a first count of 0. With an
    // end of 1, count 0 posts count 1, which then stops.
    explicit cRelay(ULONG end)
        : cNetObject("Relay", 1, false, false)
        , mEnd(end)
    {
    }
    ~cRelay() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        const ULONG count = message.GetULONG(0);
        if (count >= mEnd)
            return;
        // This runs inside the delivery of the current message, so the new one is queued before
        // that delivery ends. The hook test depends on this order.
        cVXNetMessage& next = PrepareReply(0, GetHandle(), kFirstParameterMethod, 4);
        next.SetULONG(count + 1, 0);
        SendNetMessage(next);
    }

private:
    ULONG mEnd;
};

// What the queued and delivered hooks were called with, in order: "queued N" / "delivered N" by
// the payload's count, and whether a queued message's delivering one was the ring copy last queued
// (the copy the pump then delivers).
struct sHookLog
{
    // The hooks are plain function pointers without a context, so the log has to be static. It
    // keeps its lines from one table row to the next until the test clears it.
    static inline QStringList sLines;
    // Compared as an address and not read through, so it does no harm that the slot may since have
    // been used for another message.
    static inline const cVXNetMessage* sLastQueued = nullptr;
    static void Queued(const cVXNetMessage& queued, const cVXNetMessage* delivering)
    {
        // The suffix is left out for a message posted from outside a delivery. Otherwise it tells
        // whether the pump hands the receiver the very copy that the hook saw being queued.
        sLines << QStringLiteral("queued %1%2")
                      .arg(queued.GetULONG(0))
                      .arg(delivering ? (delivering == sLastQueued ? QStringLiteral(" by the last")
                                                                   : QStringLiteral(" by another"))
                                      : QString());
        // Set after the line is written: set earlier, the delivering message would be compared
        // with the one it has just queued.
        sLastQueued = &queued;
    }
    static void Delivered(const cVXNetMessage& delivered)
    {
        sLines << QStringLiteral("delivered %1").arg(delivered.GetULONG(0));
    }
};

// A transport that knows no host.
class cNoHostTransport : public cNetworkTransport
{
public:
    // Both ways of sending raise one counter, so a test that expects 0 rules out either of them.
    void SendMessage(const cVXNetMessage&) override { ++mSent; }
    void SendMessageUDP(const cVXNetMessage&) override { ++mSent; }
    // No connection and no attempt under way: the find that asked has nothing to wait for and can
    // fail at once.
    UWORD GetConnectionForHost(const char* host, bool& opening) override
    {
        // Keeps the last host asked for. An empty string means that no connection was requested.
        mAsked = QString::fromLatin1(host);
        opening = false;
        return kNoConnection;
    }
    bool GetHostNameOfConnection(UWORD, char*, int) override { return false; }
    int mSent = 0;
    QString mAsked;
};

// A transport that opens every connection in the background and keeps what it is given to send.
class cOpeningTransport : public cNetworkTransport
{
public:
    // The vector takes a copy, so a test can examine the message after its delivery has ended.
    void SendMessage(const cVXNetMessage& message) override { mSent.push_back(message); }
    void SendMessageUDP(const cVXNetMessage& message) override { mSent.push_back(message); }
    // The same return value as from a transport without the host, but with the attempt marked as
    // under way. That mark alone makes a find wait instead of failing.
    UWORD GetConnectionForHost(const char* host, bool& opening) override
    {
        mAsked << QString::fromLatin1(host);
        opening = true;
        return kNoConnection;
    }
    bool GetHostNameOfConnection(UWORD, char*, int) override { return false; }
    std::vector<cVXNetMessage> mSent;
    QStringList mAsked;
};

class tst_Router : public QObject
{
    Q_OBJECT
private slots:
    void handlesAreHandedOutAndReusedLast()
    {
        vxtest::cTestRuntime runtime; // the system builder holds handle 1
        // Held by pointer so that one of them can be destroyed in the middle of the test.
        auto a = std::make_unique<vxtest::cRecordingProbe>("A");
        auto b = std::make_unique<vxtest::cRecordingProbe>("B");
        auto c = std::make_unique<vxtest::cRecordingProbe>("C");
        QCOMPARE(GetSystemBuilder()->GetHandle(), UWORD(1));
        QCOMPARE(a->GetHandle(), UWORD(2));
        QCOMPARE(b->GetHandle(), UWORD(3));
        QCOMPARE(c->GetHandle(), UWORD(4));
        b.reset();
        vxtest::cRecordingProbe d("D");
        // The released handle 3 goes to the back of the free ones, so the new object gets 5. A
        // message still on its way to the old object therefore does not reach a new one right
        // away.
        QCOMPARE(d.GetHandle(), UWORD(5));
        QVERIFY(runtime.Router().ObjectForHandle(3) == nullptr);
        QVERIFY(runtime.Router().FindObject("B") == nullptr);
    }

    void registryFullAndDuplicateNames()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        std::vector<std::unique_ptr<vxtest::cRecordingProbe>> objects;
        // One slot of the free-handle ring always stays empty: 7,499 handles can be in use, the
        // builder holds one of them.
        for (int i = 0; i < 7498; ++i)
            objects.push_back(std::make_unique<vxtest::cRecordingProbe>(qPrintable(QStringLiteral("Object %1").arg(i))));
        // The builder has handle 1, so objects[i] has handle i + 2 and the last one,
        // objects[7497], has 7499.
        QCOMPARE(objects.back()->GetHandle(), UWORD(7499));
        QVERIFY(capture.Errors().isEmpty());

        vxtest::cRecordingProbe extra("One Too Many");
        // A failed registration does not stop the construction: the object exists, but without a
        // handle.
        QCOMPARE(extra.GetHandle(), kNoHandle);
        QVERIFY(capture.HasError("Not enough handles available!"));
        QVERIFY(capture.HasError("Registry is full"));

        // Freed handles come back, oldest release first.
        objects[10].reset();
        objects[20].reset();
        vxtest::cRecordingProbe again("Again");
        // Handle 7500 was the one left in the ring when the registry was full, so it stands ahead
        // of the two just released. Next comes 12, which belonged to objects[10]; 22 from
        // objects[20] waits behind it.
        QCOMPARE(again.GetHandle(), UWORD(7500));
        vxtest::cRecordingProbe again2("Again 2");
        QCOMPARE(again2.GetHandle(), UWORD(12));

        // The reports of the full registry are dropped first, so that the next check sees what the
        // duplicate causes.
        capture.Clear();
        vxtest::cRecordingProbe duplicate("Object 5");
        QVERIFY(capture.HasError("ERROR! Net object name is not unique, Object 5"));
        QCOMPARE(duplicate.GetHandle(), kNoHandle);
        // The refused object does not take over the name: a lookup still gives the first holder.
        QCOMPARE(runtime.Router().FindObject("Object 5"), objects[5].get());
    }

    void nameTableGrowsAndKeepsEveryName()
    {
        vxtest::cTestRuntime runtime; // the builder's name is the first entry
        std::vector<std::unique_ptr<vxtest::cRecordingProbe>> objects;
        for (int i = 0; i < 599; ++i)
            objects.push_back(std::make_unique<vxtest::cRecordingProbe>(qPrintable(QStringLiteral("Input Channel %1").arg(i))));
        // With the builder there are 600 names, three quarters of 800 buckets, and the table has
        // not grown yet. The next name takes it to 2 * 800 + 1 = 1601.
        QCOMPARE(runtime.Router().NameTableBucketCount(), ULONG(800));
        objects.push_back(std::make_unique<vxtest::cRecordingProbe>("Six Hundred and First"));
        QCOMPARE(runtime.Router().NameTableBucketCount(), ULONG(1601));
        for (int i = 600; i < 1300; ++i)
            objects.push_back(std::make_unique<vxtest::cRecordingProbe>(qPrintable(QStringLiteral("Mix %1").arg(i))));
        // The loop adds 700 names to the 601 present. On the way to 1301 the table has grown once
        // more, to 2 * 1601 + 1 = 3203.
        QCOMPARE(runtime.Router().NameTableBucketCount(), ULONG(3203));
        // Looked up after two growths, so an entry lost or put in the wrong bucket when the table
        // was rebuilt would show here.
        for (const auto& object : objects)
            QCOMPARE(runtime.Router().FindObject(object->GetObjectName()), object.get());
        QCOMPARE(cNetObjectHashMap::Hash(""), ULONG(0));
        // Each step multiplies the sum so far by 31 and adds the next character: 97 * 31 + 98 =
        // 3105.
        QCOMPARE(cNetObjectHashMap::Hash("ab"), ULONG('a' * 31 + 'b'));
        // As a signed character this byte is -23, which becomes 0xFFFFFFE9 in 32 bits; taken as
        // unsigned it would give 0xE9 and another bucket.
        QCOMPARE(cNetObjectHashMap::Hash("\xE9"), ULONG(0xFFFFFFE9u)); // characters are signed
    }

    // Which deliveries note the user's own work: a parameter write with a payload, from a local
    // source outside the watched objects, to a watched object, while changes are counted.
    void localChangesAreNotedForWatchedObjectsOnly_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("connection");
        // The connection whose message the source is passing on (kNoConnection: its own write).
        QTest::addColumn<int>("writer");
        QTest::addColumn<bool>("counted");
        QTest::addColumn<bool>("noted");
        const int parameter = MethodOf(cParameterIndex(3));
        // A message of the source's own has no writing connection. Connection 0 would not do for
        // this, since it is the number of this system itself.
        const int own = kNoConnection;
        QTest::newRow("control to a stored object") << "Stored" << "Control" << parameter << 2 << 0 << own << true << true;
        QTest::newRow("no source") << "Stored" << "" << parameter << 2 << 0 << own << true << true;
        QTest::newRow("by suffix") << "EQ - Intermediate" << "Control" << parameter << 2 << 0 << own << true << true;
        QTest::newRow("object not watched") << "Meter" << "Control" << parameter << 2 << 0 << own << true << false;
        // A change from one watched object to another follows from an earlier change and is not
        // counted as new work.
        QTest::newRow("watched to watched") << "Stored" << "EQ - Intermediate" << parameter << 2 << 0 << own << true << false;
        QTest::newRow("from a connection") << "Stored" << "Control" << parameter << 2 << 3 << own << true << false;
        // A local object passing on a unit's message (as the metering repeater does, also after
        // the connection has gone): the unit's value, not the user's.
        QTest::newRow("a connection's write passed on") << "Stored" << "Control" << parameter << 2 << 0 << 3 << true << false;
        QTest::newRow("empty (a request)") << "Stored" << "Control" << parameter << 0 << 0 << own << true << false;
        QTest::newRow("object method") << "Stored" << "Control" << 0x102 << 2 << 0 << own << true << false;
        QTest::newRow("not counted (online)") << "Stored" << "Control" << parameter << 2 << 0 << own << false << false;
        // "Bank" is watched for parameter 3 only: its other parameters are not the user's work,
        // and what it passes on is (it relays the user's controls).
        QTest::newRow("a watched parameter") << "Bank" << "Control" << parameter << 2 << 0 << own << true << true;
        QTest::newRow("another parameter") << "Bank" << "Control" << parameter + 1 << 2 << 0 << own << true << false;
        QTest::newRow("passed on by a partly watched object") << "Stored" << "Bank" << parameter << 2 << 0 << own << true << true;
    }
    void localChangesAreNotedForWatchedObjectsOnly()
    {
        QFETCH(QString, target);
        QFETCH(QString, source);
        QFETCH(int, method);
        QFETCH(int, length);
        QFETCH(int, connection);
        QFETCH(int, writer);
        QFETCH(bool, counted);
        QFETCH(bool, noted);
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe stored("Stored", 8);
        vxtest::cRecordingProbe control("Control", 8);
        vxtest::cRecordingProbe meter("Meter", 8);
        vxtest::cRecordingProbe bank("Bank", 8);
        const UWORD watchedParameter = MethodOf(cParameterIndex(3));
        // Three ways to watch: by whole name, by the end of a name, and by name for certain
        // parameters alone. The object with the suffix is registered after this call on purpose.
        runtime.Router().WatchForLocalChanges({ "Stored" }, { " - Intermediate" }, { { "Bank", { watchedParameter } } });
        // Asked without a parameter, a partly watched object counts as not watched. That is why it
        // can still be the source of a noted change in the last row.
        QVERIFY(!runtime.Router().IsWatchedForLocalChanges(bank.GetHandle()));
        QVERIFY(runtime.Router().IsWatchedForLocalChanges(bank.GetHandle(), watchedParameter));
        QVERIFY(!runtime.Router().IsWatchedForLocalChanges(bank.GetHandle(), UWORD(watchedParameter + 1)));
        // Registered after the watch started: watched by its name's suffix.
        vxtest::cRecordingProbe intermediate("EQ - Intermediate", 8);
        QVERIFY(runtime.Router().IsWatchedForLocalChanges(intermediate.GetHandle()));
        QVERIFY(!runtime.Router().IsWatchedForLocalChanges(meter.GetHandle()));
        const cNetObject* to = runtime.Router().FindObject(qPrintable(target));
        const cNetObject* from = source.isEmpty() ? nullptr : runtime.Router().FindObject(qPrintable(source));
        // Checked at once, because the post below reads the target's handle through this pointer.
        QVERIFY(to);
        // The change flag and the two switches are global, so what an earlier row or test left
        // behind is cleared before the post.
        vx::ClearLocalChange();
        vx::SetLocalChangesWatched(true);
        vx::SetLocalChangesOnline(!counted);
        {
            // Posted as the source posts while it works for that writer.
            const cWriterScope scope { UWORD(writer) };
            // The scope closes before the queue is drained. The writer therefore has to be taken
            // when the message is posted; at delivery it is no longer set.
            runtime.Post(vxtest::MakeMessage(to->GetHandle(), UWORD(method), std::vector<UBYTE>(std::size_t(length), 1),
                                             from ? from->GetHandle() : kNoHandle, UWORD(connection)));
        }
        runtime.Drain();
        // The answer is kept and the global state put back before the comparison, because a
        // failing QCOMPARE leaves the function at once.
        const bool result = vx::HasLocalChange();
        vx::SetLocalChangesWatched(false);
        vx::SetLocalChangesOnline(false);
        vx::ClearLocalChange();
        QCOMPARE(result, noted);
    }

    void findObjectAnswersTheRequester()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe target("Target");
        vxtest::cRecordingProbe requester("Requester");
        const QByteArray name("Target");
        std::vector<UBYTE> payload(name.begin(), name.end());
        payload.push_back(0);
        // Destination 0 is the router itself, and the source is the handle that the answer goes
        // to.
        runtime.Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, payload, requester.GetHandle()));
        payload = { 'N', 'o', 0 };
        runtime.Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, payload, requester.GetHandle()));
        // An unterminated name is read only up to the payload end.
        runtime.Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, { 'T', 'a', 'r' }, requester.GetHandle()));
        runtime.Drain();
        const auto replies = requester.Received();
        // The three answers come in the order of the posts: found, unknown, unknown. The third
        // name, "Tar", is the start of "Target", so its failure shows that a name has to match as
        // a whole.
        QCOMPARE(replies.size(), std::size_t(3));
        QCOMPARE(replies[0].GetMethod(), UWORD(M_REPLY_OK));
        QCOMPARE(replies[0].GetLength(), UWORD(2));
        QCOMPARE(replies[0].GetUWORD(0), target.GetHandle());
        QCOMPARE(replies[0].GetSource(), UWORD(0));
        QCOMPARE(replies[1].GetMethod(), UWORD(M_REPLY_FAIL));
        QCOMPARE(replies[2].GetMethod(), UWORD(M_REPLY_FAIL));
    }

    void findOfPathToUnreachableUnitFails()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe requester("Requester");
        const QByteArray path("10.9.9.9/Input Channel 01");
        std::vector<UBYTE> payload(path.begin(), path.end());
        payload.push_back(0);
        // Kept so that the transport of the test run can be put back afterwards.
        cNetworkTransport* const installed = GetNetworkTransport();
        SetNetworkTransport(nullptr);
        runtime.Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, payload, requester.GetHandle()));
        runtime.Drain();
        QCOMPARE(requester.Count(M_REPLY_FAIL), 1); // no transport at all

        cNoHostTransport transport;
        SetNetworkTransport(&transport);
        runtime.Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, payload, requester.GetHandle()));
        runtime.Drain();
        // Put back before the checks: the fake lives on this stack, and a check that fails would
        // leave its address installed after it is gone.
        SetNetworkTransport(installed);
        // The part of the path before the slash is the host.
        QCOMPARE(transport.mAsked, QStringLiteral("10.9.9.9"));
        // The count includes the failure from the first half of the test, so this find added one.
        QCOMPARE(requester.Count(M_REPLY_FAIL), 2);
        // The failure is answered here, without anything going out through the transport.
        QCOMPARE(transport.mSent, 0);
    }

    // A find of a unit path whose connection is still being opened waits beside the pump: the
    // messages after it are delivered meanwhile. When the attempt ends the find goes on to the
    // unit's router over the new connection, from the requester, or fails.
    void aFindWaitsForItsConnectionBesideThePump()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe requester("Requester");
        vxtest::cRecordingProbe other("Other");
        cOpeningTransport transport;
        cNetworkTransport* const installed = GetNetworkTransport();
        SetNetworkTransport(&transport);
        const auto find = [&](const QByteArray& path) {
            std::vector<UBYTE> payload(path.begin(), path.end());
            payload.push_back(0);
            runtime.Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, payload, requester.GetHandle()));
        };
        // Two hosts wait at the same time, so the end of an attempt has to be matched to the right
        // find by its host.
        find("10.9.9.9/Input Channel 01");
        find("10.9.9.8/Patch Manager");
        // Queued behind both finds: if a waiting find held up the pump, this message would not
        // arrive in the drain that follows.
        runtime.Post(vxtest::MakeMessage(other.GetHandle(), kFirstParameterMethod, { 1 }));
        runtime.Drain();
        QCOMPARE(transport.mAsked, QStringList({ "10.9.9.9", "10.9.9.8" }));
        QCOMPARE(other.Count(kFirstParameterMethod), 1);
        // Neither an answer nor a failure while the attempts are still open.
        QCOMPARE(requester.Received().size(), std::size_t(0));
        QVERIFY(transport.mSent.empty());

        // One attempt ends with connection 5 and the other without a connection, so both outcomes
        // are seen in one drain.
        runtime.Router().HostConnectionAttemptEnded("10.9.9.9", 5);
        runtime.Router().HostConnectionAttemptEnded("10.9.9.8", kNoConnection);
        runtime.Drain();
        // The fake stays in place until the drain is done, since the find that goes on is sent
        // through it.
        SetNetworkTransport(installed);
        QCOMPARE(transport.mSent.size(), std::size_t(1));
        const cVXNetMessage& forward = transport.mSent.front();
        QCOMPARE(forward.GetConnectionId(), UWORD(5));
        // The forwarded find is addressed to the router at the other end but keeps the requester's
        // handle as its source, so that the answer can come back to it.
        QCOMPARE(forward.GetDestination(), UWORD(0));
        QCOMPARE(forward.GetSource(), requester.GetHandle());
        QCOMPARE(forward.GetMethod(), UWORD(M_REG_FIND_OBJECT));
        char name[64] = {};
        forward.GetString(0, name, sizeof name);
        // The host and the slash are gone: the other router is asked for the plain name.
        QCOMPARE(QByteArray(name), QByteArray("Input Channel 01"));
        // This is the find for the second host, whose attempt brought no connection.
        QCOMPARE(requester.Count(M_REPLY_FAIL), 1);
        // An attempt told again finds nothing waiting.
        runtime.Router().HostConnectionAttemptEnded("10.9.9.9", 5);
        runtime.Drain();
        QCOMPARE(transport.mSent.size(), std::size_t(1));
    }

    // A find of a unit path from an object that has gone since it asked (its attempt cancelled) opens
    // no connection and is answered to nobody; the same find from an object still there is made.
    void aFindFromAnObjectGoneOpensNoConnection()
    {
        vxtest::cTestRuntime runtime;
        cNoHostTransport transport;
        cNetworkTransport* const installed = GetNetworkTransport();
        SetNetworkTransport(&transport);
        const QByteArray path("10.9.9.9/Torv Box Identification");
        std::vector<UBYTE> payload(path.begin(), path.end());
        payload.push_back(0);
        auto seeker = std::make_unique<vxtest::cRecordingProbe>("Seeker");
        // Read while the object still exists; it is needed as the source of the message after
        // that.
        const UWORD gone = seeker->GetHandle();
        runtime.Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, payload, gone));
        // Destroyed between the post and the delivery, so the router finds nobody at the source
        // handle when it comes to the message.
        seeker.reset();
        runtime.Drain();
        QVERIFY(transport.mAsked.isEmpty());
        QCOMPARE(transport.mSent, 0);

        // This object gets the next unused handle and not the one just released, so the two finds
        // cannot be mistaken for each other.
        vxtest::cRecordingProbe requester("Requester");
        runtime.Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, payload, requester.GetHandle()));
        runtime.Drain();
        SetNetworkTransport(installed);
        QCOMPARE(transport.mAsked, QStringLiteral("10.9.9.9"));
        // One failure, from its own find: the earlier one did not turn up here.
        QCOMPARE(requester.Count(M_REPLY_FAIL), 1);
    }

    // A peer may not make this system connect to a host of its choosing.
    void findOfPathFromAPeerIsRefused()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cNoHostTransport transport;
        SetNetworkTransport(&transport);
        const QByteArray path("10.9.9.9/Input Channel 01");
        std::vector<UBYTE> payload(path.begin(), path.end());
        payload.push_back(0);
        // The last two arguments are the source handle 12 and connection 3, which make this a
        // message from another system.
        runtime.Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, payload, 12, 3));
        runtime.Drain();
        SetNetworkTransport(nullptr);
        // The refusal comes before the transport is asked, so no attempt to connect is started.
        QVERIFY(transport.mAsked.isEmpty());
        QCOMPARE(transport.mSent, 1); // the M_REPLY_FAIL back over connection 3
        QVERIFY(capture.HasError("Find of a unit path refused from connection 3"));
    }

    void aPeerCannotTickNorPrint()
    {
        QTemporaryDir dir;
        const QString oldDir = QDir::currentPath();
        // The printout is written to the current directory, so the test moves to a temporary one,
        // where a file that should not exist is easy to see.
        QDir::setCurrent(dir.path());
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        QStringList log;
        cTickingObject ticking("ticking", &log);
        for (UWORD method : { M_REG_TICK, M_REG_TOCK, M_TEST_PRINT_MESS_POOLS })
            runtime.Post(vxtest::MakeMessage(0, method, {}, 0, 3));
        runtime.Drain();
        const bool printed = QFile::exists(dir.filePath("Messpools.txt"));
        // Done before the checks, since a failing one would leave the program in a directory that
        // is about to be removed.
        QDir::setCurrent(oldDir);
        QVERIFY(log.isEmpty());
        QVERIFY(!printed);
        QVERIFY(capture.HasError("Router method 0x1 refused from connection 3"));
        // The same method without a connection does run, so the refusal above depends on where the
        // message comes from. One tick message brings both the tick and the tock.
        runtime.Post(vxtest::MakeMessage(0, M_REG_TICK));
        runtime.Drain();
        QCOMPARE(log, (QStringList { "tick ticking", "tock ticking" }));
    }

    void undeliverableMessagesAreDropped()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        auto gone = std::make_unique<vxtest::cRecordingProbe>("Gone");
        const UWORD goneHandle = gone->GetHandle();
        gone.reset();
        // Three kinds of message nobody can take: to a handle that was not handed out, to one that
        // was released, and to the router with a method it does not know.
        runtime.Post(vxtest::MakeMessage(0x1FF0, kFirstParameterMethod));
        runtime.Post(vxtest::MakeMessage(goneHandle, kFirstParameterMethod));
        runtime.Post(vxtest::MakeMessage(0, 0x777, {}, 3, 0));
        runtime.Drain();
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(0));
        // The two messages without a receiver vanish silently; the unknown router method alone is
        // reported.
        QCOMPARE(capture.Errors().size(), 1);
        QVERIFY(capture.HasError("Reg EntrypointMessage unknown method 0x777, Message->mSource = 0x3"));
    }

    void threeThreadsDeliverInGlobalPostOrder()
    {
        vxtest::cTestRuntime runtime;
        cSequenceChecker checker;
        const UWORD handle = checker.GetHandle();
        runtime.StartPump();
        QMutex orderLock; // makes the global post order observable: sequence numbers in post order
        ULONG next = 0;
        constexpr int kPerThread = 33334;
        QList<QThread*> threads;
        for (int t = 0; t < 3; ++t) {
            threads << QThread::create([&] {
                // Each thread fills one message again and again. That works because the queue
                // holds its own copy once the post returns.
                cVXNetMessage message(4);
                message.SetConnectionId(0);
                message.SetDestination(handle);
                message.SetMethod(kFirstParameterMethod);
                for (int i = 0; i < kPerThread; ++i) {
                    // The small pool holds 50,000, so stopping at 40,000 leaves ample room for
                    // three threads that pass this test together. A dropped message would look
                    // like a gap in the order. The wait is outside the lock and does not hold up
                    // the others.
                    while (GetNumberOfBufferedMessages() > 40000)
                        QThread::yieldCurrentThread();
                    QMutexLocker locker(&orderLock);
                    // Taking the number and posting it happen under one lock. Otherwise another
                    // thread could post a higher number in between, and the checker would count an
                    // error that is not the router's.
                    message.SetULONG(next++, 0);
                    SendNetMessage(message);
                }
            });
            threads.last()->start();
        }
        // A QThread may not be deleted while it runs, so each one is waited for first.
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        QVERIFY(runtime.WaitUntilIdle(20000));
        // The pump has to be stopped before the plain error counter is read.
        runtime.StopPump();
        // That is 100,002 messages, more than twice what the small pool holds, so the order has to
        // survive slots being used again.
        QCOMPARE(checker.mReceived.load(), 3 * kPerThread);
        QCOMPARE(checker.mOutOfOrder, 0);
    }

    void fullPoolsDropAndReportOnce()
    {
        vxtest::cTestRuntime runtime; // no pump: nothing is delivered
        vxtest::cReportCapture capture;
        // The receiver need not exist, since nothing is delivered in this test.
        const cVXNetMessage message = vxtest::MakeMessage(5, kFirstParameterMethod, { 1, 2 });
        for (int i = 0; i < 50000; ++i)
            runtime.Post(message);
        QVERIFY(capture.Errors().isEmpty());
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(50000));
        // Ten posts beyond the full pool: all are dropped, but the first alone is reported.
        for (int i = 0; i < 10; ++i)
            runtime.Post(message);
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(50000));
        // True for exactly one report: an empty list would be compared with a list of one empty
        // string and fail.
        QCOMPARE(capture.Errors(), QStringList { capture.Errors().value(0) });
        QVERIFY(capture.HasError("Message Pools Full, Message->GetLength() = 2"));
        // Large messages still have room.
        runtime.Post(vxtest::MakeMessage(5, kFirstParameterMethod, std::vector<UBYTE>(300)));
        // A payload of 300 bytes goes to the pool for large messages, which the flood of small
        // ones has not touched.
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(50001));
    }

    // A peer's flood leaves room for this system's own messages.
    void peersCannotTakeTheLastPooledMessages()
    {
        vxtest::cTestRuntime runtime; // no pump: nothing is delivered
        vxtest::cReportCapture capture;
        // The connection number 3 is what sets these messages apart; the payload is as small as
        // that of the local ones below.
        const cVXNetMessage fromPeer = vxtest::MakeMessage(5, kFirstParameterMethod, { 1, 2 }, 7, 3);
        for (int i = 0; i < 50000; ++i)
            runtime.Post(fromPeer);
        // Of the 50,000 places, connections get 40,000. The other 10,000 posts are dropped with
        // one report.
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(40000));
        QCOMPARE(capture.CountErrors("Message Pools Full for connections, message from connection 3 dropped"), 1);
        for (int i = 0; i < 10000; ++i)
            runtime.Post(vxtest::MakeMessage(5, kFirstParameterMethod, { 1, 2 }));
        // Local posts fill the places that the connection could not take, up to the last one.
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(50000));
        const std::vector<UBYTE> large(300);
        for (int i = 0; i < 50; ++i)
            runtime.Post(vxtest::MakeMessage(5, kFirstParameterMethod, large, 7, 3));
        // The same rule for large messages: 40 of the 50 are kept, on top of the 50,000 small
        // ones.
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(50040));
    }

    // Every run of a peer's drops is reported where it starts, with its count where it ends.
    void eachRunOfPeerDropsIsReported()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe probe("Probe");
        vxtest::cReportCapture capture;
        const cVXNetMessage fromPeer = vxtest::MakeMessage(probe.GetHandle(), kFirstParameterMethod, { 1, 2 }, 7, 3);
        runtime.StartPump();
        for (int run = 0; run < 2; ++run) {
            // With delivery off nothing leaves the pool during the flood, so the number dropped is
            // exact: 41,000 posts less 40,000 places.
            runtime.Router().SetMessageDispatchEnabled(false);
            for (int i = 0; i < 40000 + 1000; ++i)
                runtime.Post(fromPeer);
            runtime.Router().SetMessageDispatchEnabled(true);
            runtime.Post(vxtest::MakeMessage(probe.GetHandle(), kFirstParameterMethod, { 1, 2 })); // wakes the pump
            // The pool has to be empty before the next round, or the second run would not drop
            // exactly 1000 again.
            QVERIFY(runtime.WaitUntilIdle(20000));
        }
        // The first run is followed by the posts of the second. After the second there would be no
        // further message from the connection, so one more is sent to close that run.
        runtime.Post(fromPeer);
        runtime.StopPump();
        // Two runs give two reports of a start and two of an end. The 1000 drops in between are
        // not reported one by one.
        QCOMPARE(capture.CountErrors("Message Pools Full for connections, message from connection 3 dropped"), 2);
        QCOMPARE(capture.CountErrors("Message Pools Full for connections: 1000 messages from connections dropped"), 2);
    }

    void disabledDispatchKeepsMessages()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe probe("Probe");
        runtime.StartPump();
        runtime.Router().SetMessageDispatchEnabled(false);
        runtime.Post(vxtest::MakeMessage(probe.GetHandle(), kFirstParameterMethod));
        // Gives the pump time to deliver the message if it ignored the switch; without the wait
        // the checks could pass too early.
        QTest::qWait(50);
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(1));
        QCOMPARE(probe.Received().size(), std::size_t(0));
        runtime.StopPump(); // returns: the pump waits instead of spinning
    }

    // A message's delivery ends after what it queued has been queued: a test that counts the one
    // up and the other down knows how many of the messages it follows are not yet delivered.
    void hooksTellWhenADeliveryAndWhatItQueuedEnd_data()
    {
        // The number of times the message is passed on. At 0 the delivery queues nothing, which is
        // the plainest pairing of the two hooks.
        QTest::addColumn<int>("passes");
        QTest::newRow("delivered alone") << 0;
        QTest::newRow("passed on once") << 1;
        QTest::newRow("passed on five times") << 5;
    }
    void hooksTellWhenADeliveryAndWhatItQueuedEnd()
    {
        QFETCH(int, passes);
        vxtest::cTestRuntime runtime;
        cRelay relay(static_cast<ULONG>(passes));
        // The lines are static and still hold those of the previous row.
        sHookLog::sLines.clear();
        SetMessageQueuedHook(&sHookLog::Queued);
        SetMessageDeliveredHook(&sHookLog::Delivered);
        // Four zero bytes are the count 0 with which the relay starts.
        runtime.Post(vxtest::MakeMessage(relay.GetHandle(), kFirstParameterMethod, { 0, 0, 0, 0 }));
        runtime.Drain();
        SetMessageQueuedHook(nullptr);
        SetMessageDeliveredHook(nullptr);
        // For one pass the expected lines are: queued 0, queued 1 by the last, delivered 0,
        // delivered 1. The new message is queued before the delivery that caused it has ended.
        QStringList expected { QStringLiteral("queued 0") };
        for (int count = 0; count <= passes; ++count) {
            // At the last count the relay returns without posting, so a delivery without a queued
            // line ends the list.
            if (count < passes)
                expected << QStringLiteral("queued %1 by the last").arg(count + 1);
            expected << QStringLiteral("delivered %1").arg(count);
        }
        QCOMPARE(sHookLog::sLines, expected);
        // Removed, neither is called.
        runtime.Post(vxtest::MakeMessage(relay.GetHandle(), kFirstParameterMethod, { 0, 0, 0, 0 }));
        runtime.Drain();
        QCOMPARE(sHookLog::sLines, expected);
    }

    void tickPassDeliversItsPostsBeforeTheTock()
    {
        vxtest::cTestRuntime runtime;
        QStringList log;
        // Made before the other because its handle is needed there. It therefore ticks first, and
        // the change reaches it after its own tick.
        cTickingObject second("second", &log);
        cTickingObject first("first", &log, second.GetHandle());
        runtime.TickPass();
        // The change is delivered once both objects have ticked and before either tock, so a tock
        // can count on what the ticks have posted.
        QCOMPARE(log, (QStringList { "tick second", "tick first", "change second", "tock second", "tock first" }));
    }

    void removingDuringATickPassSkipsNobody()
    {
        vxtest::cTestRuntime runtime;
        QStringList log;
        auto a = std::make_unique<cTickingObject>("a", &log);
        // Left empty here and filled after the deleter exists, so that the objects are registered
        // in the order a, deleter, b.
        std::unique_ptr<cTickingObject> b;
        class cDeleter : public cNetObject
        {
        public:
            // Takes the test's own pointer by reference, so that the tick destroys the object
            // through its owner and leaves the pointer empty instead of dangling.
            cDeleter(std::unique_ptr<cTickingObject>& victim)
                : cNetObject("deleter", 0, true, false)
                , mVictim(victim)
            {
            }
            ~cDeleter() override { Unregister(); }
            // Destroys an object that stands earlier in the order while the pass is running. If
            // the later ones moved up and the pass simply went on to the next position, b would be
            // skipped.
            void ActionTick() override { mVictim.reset(); }
            std::unique_ptr<cTickingObject>& mVictim;
        } deleter(a);
        b = std::make_unique<cTickingObject>("b", &log);
        runtime.TickPass();
        // The first object has ticked but is gone before the tocks, so it has no tock line. The
        // last one has both.
        QCOMPARE(log, (QStringList { "tick a", "tick b", "tock b" }));
    }

    void messpoolsPrintout()
    {
        QTemporaryDir dir;
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        {
            vxtest::cTestRuntime runtime;
            vxtest::cRecordingProbe probe("Probe Object");
            // These messages are not drained: the printout lists what is still waiting in the
            // pools. 0x1003 is 4099, printed as parameter 3 above the base 0x1000.
            runtime.Post(vxtest::MakeMessage(0, 0x1003, { 1, 2, 3 }));
            // It comes from connection 2, so handle 7 belongs to the other system and is printed
            // as remote instead of being looked up here.
            runtime.Post(vxtest::MakeMessage(probe.GetHandle(), M_OBJECT_DELETED, {}, 7, 2));
            // Handle 9000 is beyond the range, while 9 is a valid handle that no object holds, and
            // the printout words the two differently. The method 0x150 is 336, which is 80 above
            // 256.
            runtime.Post(vxtest::MakeMessage(9000, 0x150, {}, 9));
            runtime.Router().PrintMesspools();
        }
        QFile file(dir.filePath("Messpools.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Back to the old directory before the first comparison of the lines, so that a failure
        // cannot leave the program in the temporary one.
        QDir::setCurrent(oldDir);
        QVERIFY(lines[0].startsWith("-------------------Messpools Printout: "));
        QCOMPARE(lines[1], QByteArray("Message - Connection ID: 0   RawMethod: 4099  Adjusted: 3  PARAMETER_BASE method"
                                      "   Length: 3   Source: \"Registry\"   Destination: \"Registry\""));
        QCOMPARE(lines[2], QByteArray("Message - Connection ID: 2   RawMethod: 9  Adjusted: 9  Is: M_OBJECT_DELETED"
                                      "   Length: 0   Source: \"Remote Object - Handle 7\"   Destination: \"Probe Object\""));
        QCOMPARE(lines[3], QByteArray("Message - Connection ID: 0   RawMethod: 336  Adjusted: 80  NON_PARAMETER_BASE method"
                                      "   Length: 0   Source: \"NULL Object - Handle 9\"   Destination: \"INVALID_HANDLE\""));
        QVERIFY(lines[4].startsWith("----------------------------------End: "));
    }

    void removeConnectionReachesEveryObject()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe source("Source", 1);
        // The three subscriptions have the same subscriber handle and parameter and differ in the
        // connection alone, so removing by handle would take out too many.
        for (UWORD connection : { 0, 3, 4 })
            runtime.Post(vxtest::MakeSubscription(source.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, connection, 50,
                                                  kFirstParameterMethod, kFirstParameterMethod));
        // Subscriptions are messages as well: the list is empty until they have been delivered.
        runtime.Drain();
        QCOMPARE(source.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(3));
        runtime.Router().RemoveConnection(3);
        // The removal takes effect in the call itself, without another drain. The local entry on
        // connection 0 and the one on connection 4 remain.
        QCOMPARE(source.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(2));
        for (const sInformListEntry& entry : *source.InformList(cParameterIndex(0)))
            QVERIFY(entry.mConnectionId != 3);
    }
};

VX_TEST_CLASS(tst_Router)

} // namespace tst_router

#include "tst_router.moc"
