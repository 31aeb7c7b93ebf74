// Objects across two processes: a find for "127.0.0.1/<object>" connects and answers with the
// connection's id and the peer's handle; a link in both directions carries changes each way as
// object frames, and each receiver stamps its own connection id on what it receives.
#include "net/core/seekobject.h"
#include "net/core/systembuilder.h"
#include "net/transport/transporttesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_objectlink {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtransporttest::cWireTap;
using vxtransporttest::Hex;
using vxtransporttest::ObjectFrame;
using vxtransporttest::WaitFor;

class cFindRecorder : public cSeekObject
{
public:
    explicit cFindRecorder(UWORD cacheSize = 0)
        : cSeekObject("Transport Find Recorder", 0, false, cacheSize)
    {
    }
    ~cFindRecorder() override { Unregister(); }
    void RemoveConnection(UWORD connectionId) override
    {
        mRemoved.fetch_add(connectionId == mConnectionId ? 1 : 0);
        cSeekObject::RemoveConnection(connectionId);
    }
    std::atomic<int> mRemoved { 0 };
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override
    {
        mName = name;
        mConnectionId = connectionId;
        mHandle = handle;
        mAnswers.fetch_add(1);
    }
    QByteArray mName;
    UWORD mConnectionId = 0;
    UWORD mHandle = 0;
    std::atomic<int> mAnswers { 0 };
};

QByteArray Word(UWORD value)
{
    QByteArray bytes;
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
    return bytes;
}

class tst_ObjectLink : public QObject
{
    Q_OBJECT

private slots:
    void findAndLinkBothWays()
    {
        cPeerProcess peer;
        // The peer's first free id is 4, the test's 1: the two ends number the connection apart.
        QVERIFY(peer.Start({ QStringLiteral("--reserve"), QStringLiteral("3") }));
        const UWORD peerFader = peer.Handle(QStringLiteral("Peer Fader"));
        QVERIFY(peerFader != 0);
        cWireTap tap(peer.Port());
        vxtest::cReportCapture reports;
        cTransportRuntime runtime(tap.Port());
        cFindRecorder finder;
        vxtest::cRecordingProbe local("Local Fader", 1, true);

        // The find runs on the pump, which has the pool connect in the background and then asks the
        // peer's router.
        {
            cRegistryLocker locker;
            QVERIFY(!finder.Seek("127.0.0.1/Peer Fader"));
        }
        QVERIFY(WaitFor([&] { return finder.mAnswers.load() == 1; }, 10000));
        QCOMPARE(finder.mName, QByteArray("127.0.0.1/Peer Fader"));
        QCOMPARE(finder.mConnectionId, UWORD(1));
        QCOMPARE(finder.mHandle, peerFader);
        QCOMPARE(runtime.Pool().GetConnectionIdForHost("127.0.0.1"), UWORD(1));

        // The peer's object is the source: its present value (0) comes over at link time.
        AddParameterLinkingCommand("127.0.0.1/Peer Fader", MethodOf(cParameterIndex(0)), "Local Fader",
                                   MethodOf(cParameterIndex(0)), true, 0, 1);
        QVERIFY(WaitFor([&] { return GetSystemBuilder()->GetProcessedCount() == 1 && !GetSystemBuilder()->IsBusy(); },
                        10000));
        QVERIFY(WaitFor([&] { return local.Count(kFirstParameterMethod) == 1; }, 5000));

        // A change made in the peer reaches the local object, stamped with the local id.
        peer.Command("set Peer Fader=1234");
        QVERIFY(WaitFor([&] { return local.Count(kFirstParameterMethod) == 2; }, 5000));
        const cVXNetMessage received = local.ReceivedWithMethod(kFirstParameterMethod).back();
        QCOMPARE(received.GetUWORD(0), UWORD(1234));
        QCOMPARE(received.GetConnectionId(), UWORD(1));
        QCOMPARE(received.GetSource(), peerFader);
        // On the wire the frame carries the peer's own id for the connection.
        QVERIFY(WaitFor([&] {
            return tap.CountFrames(false, ObjectFrame(4, local.GetHandle(), peerFader, kFirstParameterMethod, Word(1234))) == 1;
        }, 1000));

        // A local change goes back the other way and the peer stamps its id.
        runtime.Runtime().Post(vxtest::MakeMessage(local.GetHandle(), kFirstParameterMethod, { 0x10, 0xE1 }));
        QVERIFY(peer.WaitForLine(QStringLiteral("VALUE Peer Fader=1000 4321 4"), 5000));
        QVERIFY(WaitFor([&] {
            return tap.CountFrames(true, ObjectFrame(1, peerFader, local.GetHandle(), kFirstParameterMethod, Word(4321))) == 1;
        }, 1000));
        // The peer does not echo the change back to its sender (3: the link-time value, the
        // peer's change and the local change itself).
        vxtransporttest::Spin(300);
        QCOMPARE(local.Count(kFirstParameterMethod), 3);
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('\n')));
    }

    // A find for an object the peer does not have fails over the connection.
    void findOfMissingObjectFails()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start());
        cTransportRuntime runtime(peer.Port());
        cFindRecorder finder;
        {
            cRegistryLocker locker;
            finder.Seek("127.0.0.1/No Such Object");
        }
        QVERIFY(WaitFor([&] { return finder.mAnswers.load() == 1; }, 10000));
        QCOMPARE(finder.mHandle, kNoHandle);
        QCOMPARE(runtime.Pool().GetConnectionIdForHost("127.0.0.1"), UWORD(1)); // the connection stays
    }

    // When the pool tells of a closed connection, no object holds it any more: a find made at once
    // (a reconnect) is not answered from a cache with the closed connection.
    void aClosedConnectionIsForgottenBeforeItIsAnnounced()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start());
        cTransportRuntime runtime(peer.Port());
        cFindRecorder finder(4);
        {
            cRegistryLocker locker;
            QVERIFY(!finder.Seek("127.0.0.1/Peer Fader"));
        }
        QVERIFY(WaitFor([&] { return finder.mAnswers.load() == 1; }, 10000));
        QCOMPARE(finder.mConnectionId, UWORD(1));

        std::atomic<int> forgottenAtClose { -1 };
        QObject::connect(&runtime.Pool(), &cNetworkConnection::ConnectionDisconnected, &runtime.Pool(),
                         [&](UWORD, std::string, bool, QAbstractSocket::SocketError) {
                             forgottenAtClose = finder.mRemoved.load();
                         }, Qt::DirectConnection);
        peer.Command("disconnect 127.0.0.1");
        QVERIFY(WaitFor([&] { return forgottenAtClose.load() >= 0; }, 10000));
        QCOMPARE(forgottenAtClose.load(), 1);
    }
};

VX_TEST_CLASS(tst_ObjectLink)

} // namespace tst_objectlink

#include "tst_objectlink.moc"
