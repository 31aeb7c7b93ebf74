// Greeted peers on the editor's own server from the unit's address (a second editor, a tool on the
// console, a NAT gateway) while the editor connects to the unit program: the connect completes,
// everything the editor sends to the unit goes on the connection the editor opened and none of it
// reaches a peer. With 19 such peers (every id the editor's server gives out) the connect completes
// as well, and a further client from another address is still served: one of the crowding
// address's connections makes room for it.
#include "editor/remote/remoteendtoend.h"
#include "net/core/netmethods.h"
#include "net/transport/vxnettcpserver.h"
#include "support/testregistry.h"

#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <set>
#include <vector>

namespace tst_unitaddresspeers {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

constexpr int kWaitMs = 20000;

// A raw client that greets the editor's server from `from` and keeps what it is sent afterwards.
class cGreetedPeer
{
public:
    bool Open(quint16 port, const QHostAddress& from)
    {
        if (!mSocket.bind(from, 0))
            return false;
        mSocket.connectToHost(QHostAddress::LocalHost, port);
        mSocket.write(Hello(mSocket.localPort()));
        if (!WaitFor([&] { return mSocket.bytesAvailable() >= 8 || mSocket.state() == QAbstractSocket::UnconnectedState; },
                     kWaitMs))
            return false;
        const QByteArray ack = mSocket.read(8);
        return IsHelloAck(ack);
    }
    QByteArray Received()
    {
        mReceived += mSocket.readAll();
        return mReceived;
    }
    bool IsOpen() const { return mSocket.state() == QAbstractSocket::ConnectedState; }

private:
    QTcpSocket mSocket;
    QByteArray mReceived;
};

class tst_UnitAddressPeers : public QObject
{
    Q_OBJECT

private slots:
    void unitLinkIsTheEditorsOwn_data();
    void unitLinkIsTheEditorsOwn();
};

void tst_UnitAddressPeers::unitLinkIsTheEditorsOwn_data()
{
    QTest::addColumn<int>("peers");
    QTest::newRow("one greeted peer") << 1;
    QTest::newRow("19 greeted peers (every id the server gives out)")
        << cNetworkConnection::kMaxConnections - cNetworkConnection::kIdsKeptForOutgoing;
}

void tst_UnitAddressPeers::unitLinkIsTheEditorsOwn()
{
    QFETCH(int, peers);
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cEditorSide editor(unit.Port());
    cVXNetTCPServer server(nullptr, QHostAddress(QHostAddress::LocalHost), 0);
    QVERIFY(server.isListening());

    const QHostAddress unitAddress(QString::fromLatin1(cEditorSide::kUnitAddress));
    std::vector<std::unique_ptr<cGreetedPeer>> crowd;
    for (int i = 0; i < peers; ++i) {
        crowd.push_back(std::make_unique<cGreetedPeer>());
        QVERIFY2(crowd.back()->Open(server.serverPort(), unitAddress), qPrintable(QString::number(i)));
    }
    QCOMPARE(int(cNetworkConnection::GetNumberOfNetworkConnections()), peers);
    std::set<UWORD> peerIds;
    for (UWORD id = 1; id <= cNetworkConnection::kMaxConnections; ++id)
        if (editor.Pool().GetThreadAtIndex(id))
            peerIds.insert(id);
    QCOMPARE(int(peerIds.size()), peers);

    editor.Connect(false);
    QVERIFY(editor.WaitForState(tManager::CONNECTED_STATE, 40000));
    QVERIFY(editor.mErrors.isEmpty());
    const UWORD link = editor.Pool().GetOutgoingConnectionIdForHost(cEditorSide::kUnitAddress);
    QVERIFY(link != kNoConnection);
    QVERIFY(!peerIds.count(link));
    // The general lookup names the editor's own link too, not a peer's lower slot.
    QCOMPARE(editor.Pool().GetConnectionIdForHost(cEditorSide::kUnitAddress), link);

    // Every find (the identification requests among them) and every other message went on the link.
    int findsOnLink = 0;
    for (const cVXNetMessage& message : editor.Transport().Sent()) {
        QVERIFY2(!peerIds.count(message.GetConnectionId()),
                 qPrintable(QStringLiteral("method 0x%1 sent to peer connection %2")
                                .arg(message.GetMethod(), 0, 16)
                                .arg(message.GetConnectionId())));
        findsOnLink += message.GetConnectionId() == link && message.GetMethod() == M_REG_FIND_OBJECT ? 1 : 0;
    }
    QVERIFY(findsOnLink > 0);
    editor.Spin(200);
    for (auto& peer : crowd)
        QCOMPARE(peer->Received(), QByteArray());

    // A further client from another address is served, whether or not the server had ids left.
    cGreetedPeer further;
    QVERIFY(further.Open(server.serverPort(), QHostAddress(QStringLiteral("127.0.0.3"))));
    QVERIFY(further.IsOpen());
    const int crowdLeft = peers == 1 ? peers : peers - 1;
    QTRY_COMPARE_WITH_TIMEOUT(
        int(std::count_if(crowd.begin(), crowd.end(), [](const auto& peer) { return peer->IsOpen(); })), crowdLeft,
        kWaitMs);
    // The unit link is untouched.
    QCOMPARE(editor.State(), tManager::CONNECTED_STATE);
    QCOMPARE(editor.Pool().GetOutgoingConnectionIdForHost(cEditorSide::kUnitAddress), link);
    QVERIFY(editor.mErrors.isEmpty());
}

VX_TEST_CLASS(tst_UnitAddressPeers)

} // namespace tst_unitaddresspeers

#include "tst_unitaddresspeers.moc"
