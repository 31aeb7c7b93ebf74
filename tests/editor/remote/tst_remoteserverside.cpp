// While the editor is connected to the unit, a further connection from the unit's address to the
// editor's own server opens and closes: the unit link is not affected (the editor stays connected,
// shows nothing, and its link stays open). A disconnect then closes the unit link itself, so a
// reconnect finds no earlier link left behind.
#include "editor/remote/remoteendtoend.h"
#include "support/testregistry.h"

#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tst_remoteserverside {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

// A connected pair of loopback TCP sockets: the accepted end goes to the pool as a connection its
// server took, the other end stays with the test, which closes it.
struct sLoopbackPair
{
    int mAccepted = -1;
    int mPeer = -1;

    bool Open()
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const bool listening = listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0
            && ::listen(listener, 1) == 0
            && ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        mPeer = listening ? ::socket(AF_INET, SOCK_STREAM, 0) : -1;
        if (mPeer >= 0 && ::connect(mPeer, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            mAccepted = ::accept(listener, nullptr, nullptr);
        if (listener >= 0)
            ::close(listener);
        return mAccepted >= 0;
    }
    void ClosePeer()
    {
        if (mPeer >= 0)
            ::close(mPeer);
        mPeer = -1;
    }
    ~sLoopbackPair() { ClosePeer(); }
};

class tst_RemoteServerSide : public QObject
{
    Q_OBJECT

private slots:
    void connectionFromTheUnitsAddressLeavesTheLinkAlone();
};

void tst_RemoteServerSide::connectionFromTheUnitsAddressLeavesTheLinkAlone()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cEditorSide editor(unit.Port());
    editor.Connect(false);
    QVERIFY(editor.WaitForState(tManager::CONNECTED_STATE));
    // The only connection so far: the unit link.
    const UWORD link = editor.Pool().GetConnectionIdForHost(cEditorSide::kUnitAddress);
    QVERIFY(link != kNoConnection);
    QCOMPARE(editor.Pool().GetHostNameOfConnection(link), std::string(cEditorSide::kUnitAddress));
    editor.mStates.clear();

    sLoopbackPair pair;
    QVERIFY(pair.Open());
    editor.Pool().NewIncomingConnection(pair.mAccepted);
    QTRY_COMPARE_WITH_TIMEOUT(int(cNetworkConnection::GetNumberOfNetworkConnections()), 2, 20000);
    pair.ClosePeer();
    // The pool reports the closed connection before it lets go of it; the report reaches the
    // manager queued.
    QTRY_COMPARE_WITH_TIMEOUT(int(cNetworkConnection::GetNumberOfNetworkConnections()), 1, 20000);
    QVERIFY(editor.WaitForManagerQueue());

    QCOMPARE(editor.State(), tManager::CONNECTED_STATE);
    QVERIFY(editor.mStates.isEmpty());
    QVERIFY(editor.mErrors.isEmpty());
    QVERIFY(editor.Watcher().Seen().isEmpty());
    QCOMPARE(editor.Pool().GetHostNameOfConnection(link), std::string(cEditorSide::kUnitAddress));

    // The user's disconnect closes the link; connecting again opens one link, not a second.
    editor.Dialog().DisconnectButtonPressed();
    QVERIFY(editor.WaitForState(tManager::IDLE_STATE));
    QTRY_COMPARE_WITH_TIMEOUT(int(cNetworkConnection::GetNumberOfNetworkConnections()), 0, 20000);
    editor.Connect(false);
    QVERIFY(editor.WaitForState(tManager::CONNECTED_STATE));
    QCOMPARE(int(cNetworkConnection::GetNumberOfNetworkConnections()), 1);
    QVERIFY(editor.mErrors.isEmpty());
}

VX_TEST_CLASS(tst_RemoteServerSide)

} // namespace tst_remoteserverside

#include "tst_remoteserverside.moc"
