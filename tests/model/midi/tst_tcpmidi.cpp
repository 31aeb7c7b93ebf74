#include "model/midi/midimanager.h"
#include "model/midi/miditesthelpers.h"
#include "model/midi/socketmidisendreceiver.h"
#include "model/midi/tcpmidiserver.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTcpSocket>
#include <QTest>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace tst_tcpmidi {

using vxtest::cRecordingProbe;

constexpr int kClientReceiveBuffer = 4096;

// The TCP MIDI manager of a slot, or null.
cMIDIManager* TCPManager(int slot)
{
    cRegistryLocker locker;
    const QByteArray name = QStringLiteral("TCP MIDI Manager %1").arg(slot, 2, 10, QLatin1Char('0')).toLatin1();
    return dynamic_cast<cMIDIManager*>(GetRegistryRouter()->FindObject(name.constData()));
}

bool ManagerIsServing(int slot)
{
    cRegistryLocker locker;
    const cMIDIManager* manager = TCPManager(slot);
    return manager && !manager->IsDisabled();
}

// The bytes that slot's transport holds for its manager.
int PendingBytes(int slot)
{
    cRegistryLocker locker;
    const cMIDIManager* manager = TCPManager(slot);
    const auto* transport = manager ? dynamic_cast<const cSocketMIDISendReceiver*>(manager->GetTransport()) : nullptr;
    return transport ? transport->PendingReceivedBytes() : -1;
}

class tst_tcpmidi : public QObject
{
    Q_OBJECT

private:
    // Runs the pump's work on this thread until the system builder has made every queued link.
    static void BuildLinks(vxtest::cTestRuntime& runtime)
    {
        for (int round = 0; round < 200 && (GetSystemBuilder()->IsBusy() || !runtime.Router().IsRingEmpty()); ++round) {
            runtime.Drain();
            QTest::qWait(1);
        }
    }

    // A client whose socket takes in at most a few kilobytes of what it does not read, set before
    // it connects (so the window it offers is small from the start): how soon a client that stops
    // reading is let go then depends on the program's own limits, not on the system's TCP buffer
    // settings.
    static std::unique_ptr<QTcpSocket> Connect(quint16 port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return nullptr;
        const int receiveBuffer = kClientReceiveBuffer;
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer) != 0
            || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return nullptr;
        }
        auto client = std::make_unique<QTcpSocket>();
        if (!client->setSocketDescriptor(fd)) {
            ::close(fd);
            return nullptr;
        }
        return client;
    }

private slots:
    void clientsReachTheScenesAndTheMIDIManagerFourAtATime()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe patchManager("Patch Manager", 1);
        cRecordingProbe midiManager("MIDI Manager", 4, true);
        cTCPMidiServerThread thread(QHostAddress::LocalHost, 0);
        thread.start();
        const quint16 port = thread.WaitForServerPort();
        QVERIFY(port != 0);

        std::unique_ptr<QTcpSocket> first = Connect(port);
        QVERIFY(first);
        QTRY_VERIFY(ManagerIsServing(0));
        BuildLinks(runtime);

        // Far more than the manager takes in a tick: the client is held back, and no byte is lost.
        // Bank 0, program 0 at the end of the stream: scene 1 towards the patch manager.
        // (The client writes what the system's buffers do not take from the event loop, while the
        // test waits.)
        first->write(QByteArray(256 * 1024, '\0') + QByteArray::fromHex("b00000c000"));
        QTRY_VERIFY_WITH_TIMEOUT(PendingBytes(0) >= cSocketMIDISendReceiver::kReceiveLimit, 60000);
        QCOMPARE(PendingBytes(0), cSocketMIDISendReceiver::kReceiveLimit);
        QTRY_VERIFY_WITH_TIMEOUT((runtime.TickPass(), runtime.TickPass(), runtime.TickPass(), runtime.TickPass(),
                                  patchManager.Count(0x1000) > 0),
                                 60000);
        QCOMPARE(vxmiditest::Payloads(patchManager, 0x1000), QList<QByteArray> { QByteArray::fromHex("0001") });
        QCOMPARE(first->bytesToWrite(), qint64(0));

        // What the MIDI manager informs reaches the client unchanged.
        runtime.Post(vxtest::MakeMessage(midiManager.GetHandle(), cMIDIManager::kMIDIDataMethod, { 0x91, 0x3C, 0x40 }));
        runtime.Drain();
        QByteArray received;
        QTRY_VERIFY((first->waitForReadyRead(10), received += first->readAll(), received.size() >= 3));
        QCOMPARE(received, QByteArray::fromHex("913c40"));

        // Four clients are served; a fifth is closed at once.
        std::vector<std::unique_ptr<QTcpSocket>> others;
        for (int slot = 1; slot < 4; ++slot) {
            others.push_back(Connect(port));
            QVERIFY(others.back());
            QTRY_VERIFY(ManagerIsServing(slot));
            BuildLinks(runtime);
        }
        std::unique_ptr<QTcpSocket> fifth = Connect(port);
        if (fifth)
            QVERIFY(fifth->state() == QAbstractSocket::UnconnectedState || fifth->waitForDisconnected(5000));
        QVERIFY(!TCPManager(4));

        // Once a client has gone, the next connection gets its slot.
        first->disconnectFromHost();
        first.reset();
        QTRY_VERIFY(!ManagerIsServing(0));
        std::unique_ptr<QTcpSocket> sixth = Connect(port);
        QVERIFY(sixth);
        QTRY_VERIFY(ManagerIsServing(0));
        BuildLinks(runtime);
        QVERIFY(!sixth->waitForDisconnected(100));

        // Clients that stop reading while the console keeps transmitting are let go.
        std::vector<UBYTE> sysEx(14000, 0x01);
        sysEx.front() = 0xF0;
        sysEx.back() = 0xF7;
        const cVXNetMessage transmitted = vxtest::MakeMessage(midiManager.GetHandle(), cMIDIManager::kMIDIDataMethod, sysEx);
        const auto transmitMore = [&] {
            for (int i = 0; i < 32; ++i) {
                runtime.Post(transmitted);
                runtime.Drain();
            }
        };
        // The clients take in little (kClientReceiveBuffer) and the transport's socket holds a fixed
        // amount: they are let go within a few rounds on any machine.
        QTRY_VERIFY_WITH_TIMEOUT((transmitMore(), !ManagerIsServing(0) && !ManagerIsServing(3)), 60000);

        thread.quit();
        thread.wait();
        runtime.Drain();
        QVERIFY(!TCPManager(0));
        QVERIFY(!TCPManager(3));
    }
};

VX_TEST_CLASS(tst_tcpmidi)

} // namespace tst_tcpmidi

#include "tst_tcpmidi.moc"
