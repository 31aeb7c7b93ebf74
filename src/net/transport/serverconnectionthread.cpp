#include "net/transport/serverconnectionthread.h"

#include "net/core/errorreport.h"
#include "net/transport/tcpconnection.h"
#include "net/transport/udpconnection.h"

#include <QTcpSocket>

cServerConnectionThread::cServerConnectionThread(UWORD connectionId, qintptr socketDescriptor)
    : cConnectionThreadBase(connectionId, "ServerSide")
    , mSocketDescriptor(socketDescriptor)
{
    start(QThread::NormalPriority);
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
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    VX_REPORT_EVENT("Connection made from %s (VXNet)", GetHostName().c_str());

    auto* tcp = new cTCPConnection(&socket, mConnectionId);
    SetTCPConnection(tcp);
    connect(tcp, &cTCPConnection::HelloReceived, this, &cServerConnectionThread::RemoteUDPPortReceived,
            Qt::DirectConnection);
    exec();

    const bool lostComms = IsLostComms();
    CloseTCPConnection(lostComms);
    CloseUDPConnection(lostComms);
    VX_REPORT_EVENT("%s Disconnected (VXNet)", GetHostName().c_str());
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
