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
#include <memory>
#include <vector>

namespace tst_tcpmidi {

using vxtest::cRecordingProbe;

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

    static std::unique_ptr<QTcpSocket> Connect(quint16 port)
    {
        auto client = std::make_unique<QTcpSocket>();
        client->connectToHost(QHostAddress::LocalHost, port);
        return client->waitForConnected(5000) ? std::move(client) : nullptr;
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
        first->write(QByteArray(256 * 1024, '\0') + QByteArray::fromHex("b00000c000"));
        QTRY_VERIFY((first->waitForBytesWritten(10), first->bytesToWrite() == 0));
        QTRY_VERIFY(PendingBytes(0) >= cSocketMIDISendReceiver::kReceiveLimit);
        QCOMPARE(PendingBytes(0), cSocketMIDISendReceiver::kReceiveLimit);
        QTRY_VERIFY_WITH_TIMEOUT((runtime.TickPass(), runtime.TickPass(), runtime.TickPass(), runtime.TickPass(),
                                  patchManager.Count(0x1000) > 0),
                                 30000);
        QCOMPARE(vxmiditest::Payloads(patchManager, 0x1000), QList<QByteArray> { QByteArray::fromHex("0001") });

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
        QTRY_VERIFY_WITH_TIMEOUT((transmitMore(), !ManagerIsServing(0) && !ManagerIsServing(3)), 30000);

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
