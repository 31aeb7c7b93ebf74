#include "net/transport/serverconnectionthread.h"

#include "net/core/errorreport.h"
#include "net/core/linesource.h"
#include "net/transport/networkconnection.h"
#include "net/transport/tcpconnection.h"
#include "net/transport/udpconnection.h"

#include <QTcpSocket>
#include <QTimer>

cServerConnectionThread::cServerConnectionThread(UWORD connectionId, qintptr socketDescriptor)
    : cConnectionThreadBase(connectionId, "ServerSide")
    , mSocketDescriptor(socketDescriptor)
{
}

cServerConnectionThread::~cServerConnectionThread()
{
    quit();
    wait();
}

std::string cServerConnectionThread::GetHostName() const
{
    return GetHostNameRef() + " - Server Side";
}

void cServerConnectionThread::run()
{
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(mSocketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        SetError(socket.error());
        emit CallDisconnectedSignal();
        return;
    }
    bool convertible = false;
    const quint32 ipv4 = socket.peerAddress().toIPv4Address(&convertible);
    mPeer = convertible ? QHostAddress(ipv4) : socket.peerAddress();
    SetHostName(mPeer.toString().toStdString());
    // What this thread logs is the peer's (the event log bounds a host's lines, all its
    // connections' together).
    const cLineSourceScope lines(mConnectionId, GetHostNameRef());
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    VX_REPORT_EVENT("Connection made from %s (VXNet)", GetHostName().c_str());

    mSocket = &socket;
    connect(&socket, &QTcpSocket::errorOccurred, this, &cServerConnectionThread::PeerSocketEnded,
            Qt::DirectConnection);
    connect(&socket, &QTcpSocket::disconnected, this,
            [this] { PeerSocketEnded(QAbstractSocket::RemoteHostClosedError); }, Qt::DirectConnection);

    auto* tcp = new cTCPConnection(&socket, mConnectionId);
    SetTCPConnection(tcp);
    connect(tcp, &cTCPConnection::HelloReceived, this, &cServerConnectionThread::RemoteUDPPortReceived,
            Qt::DirectConnection);

    QTimer greeting;
    greeting.setSingleShot(true);
    connect(&greeting, &QTimer::timeout, this, &cServerConnectionThread::GreetingTimedOut, Qt::DirectConnection);
    connect(tcp, &cTCPConnection::GreetingReceived, &greeting, &QTimer::stop, Qt::DirectConnection);
    greeting.start(cNetworkConnection::GetGreetingTimeout());
    // The peer may have closed before the socket was taken over.
    if (socket.state() != QAbstractSocket::ConnectedState)
        PeerSocketEnded(QAbstractSocket::RemoteHostClosedError);
    exec();
    greeting.stop();

    const bool lostComms = IsLostComms() || GetErrorOccurred();
    CloseTCPConnection(lostComms);
    CloseUDPConnection(lostComms);
    mSocket = nullptr;
    VX_REPORT_EVENT("%s Disconnected (VXNet)", GetHostName().c_str());
}

void cServerConnectionThread::PeerSocketEnded(QAbstractSocket::SocketError error)
{
    // A farewell, an earlier error or the greeting time-out has ended the connection already.
    if (HasEnded())
        return;
    // The peer said farewell and closed while this side was still answering it (its own farewell
    // meets the closed socket): an orderly end, which the connection's close reports. (Read
    // without the send lock: only this thread sets and deletes the connection, and the socket may
    // report this from inside a close that holds the lock.)
    if (mTCPConnection && mTCPConnection->IsByeReceived())
        return;
    SetError(error);
    emit CallDisconnectedSignal();
}

void cServerConnectionThread::GreetingTimedOut()
{
    if (HasEnded())
        return;
    VX_REPORT_ERROR("No greeting from %s within %d ms, closing the connection", GetHostNameRef().c_str(),
                    cNetworkConnection::GetGreetingTimeout());
    SetError(QAbstractSocket::SocketTimeoutError);
    if (mSocket)
        mSocket->abort();
    emit CallDisconnectedSignal();
}

void cServerConnectionThread::RemoteUDPPortReceived(quint16 port)
{
    // A second HELLO on a connection that has its UDP companion already is ignored.
    if (HasUDPConnection())
        return;
    auto* udp = new cUDPConnection(mConnectionId, mPeer);
    SetUDPConnection(udp);
    udp->SetRemotePort(port);
    QMutexLocker locker(&mTCPSendLock);
    if (mTCPConnection)
        mTCPConnection->SendHelloAck(udp->GetLocalPort());
}
