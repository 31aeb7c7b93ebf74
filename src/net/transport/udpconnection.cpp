/*
 * Exchanges single-frame datagrams with one peer over a UDP socket that belongs to the connection
 * thread. Senders build the frame under mSendLock and emit a copy through SendDatagram, which
 * WriteDatagram later writes from the event loop. Incoming datagrams are filtered by sender, then
 * parsed; object messages go to the registry router and util messages to the pool. Nothing is sent
 * or accepted until SetRemotePort has stored a non-zero port, and mClosingFlag stops both
 * directions.
 */
#include "net/transport/udpconnection.h"

#include "net/core/registryrouter.h"
#include "net/transport/networkconnection.h"
#include "net/transport/tcpconnection.h"

#include <QNetworkDatagram>

cUDPConnection::cUDPConnection(UWORD connectionId, const QHostAddress& remoteAddress)
    : QObject(nullptr)
    , mRemoteAddress(remoteAddress)
{
    mConnectionId = connectionId;
    bool convertible = false;
    mRemoteIPv4 = remoteAddress.toIPv4Address(&convertible);
    if (!convertible)
        mRemoteIPv4 = 0;
    mSocket.bind(QHostAddress::AnyIPv4, 0);
    mLocalPort = mSocket.localPort();
    connect(&mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    // Queued even for a sender on the connection thread, so the socket write, and a Close it may
    // cause, never runs inside a send that holds mSendLock.
    connect(this, &cUDPConnection::SendDatagram, this, &cUDPConnection::WriteDatagram, Qt::QueuedConnection);
}

cUDPConnection::~cUDPConnection()
{
    mClosingFlag.store(true);
    mClosing = true;
}

void cUDPConnection::SetRemotePort(UWORD port)
{
    // Stored before the pool is told, so sends that follow the registration already pass the port
    // check instead of being dropped.
    mRemotePort.store(port);
    if (cNetworkConnection* pool = cNetworkConnection::ExistingInstance())
        pool->NewUDPConnection(mConnectionId);
}

void cUDPConnection::SendVXNetMessage(const cVXNetMessage& message)
{
    if (mClosingFlag.load() || mRemotePort.load() == 0)
        return;
    QMutexLocker locker(&mSendLock);
    const ULONG size = BuildVXNetFrame(message);
    // This QByteArray constructor copies the bytes, so the shared send buffer can be refilled as
    // soon as the lock is released.
    emit SendDatagram(QByteArray(reinterpret_cast<const char*>(GetSendBuffer()), static_cast<qsizetype>(size)));
    ++mSentCount;
}

void cUDPConnection::SendUtilMessage(const UBYTE* payload, UWORD length)
{
    if (mClosingFlag.load() || mRemotePort.load() == 0)
        return;
    QMutexLocker locker(&mSendLock);
    const std::size_t size = static_cast<std::size_t>(length) + kUtilFrameOverhead;
    if (mSecondBuffer.size() < size)
        mSecondBuffer.resize(size); // never shrinks
    WriteUtilFrame(payload, length, mSecondBuffer.data());
    emit SendDatagram(QByteArray(reinterpret_cast<const char*>(mSecondBuffer.data()), static_cast<qsizetype>(size)));
    ++mSentCount;
}

void cUDPConnection::WriteDatagram(QByteArray datagram)
{
    // Datagrams queued before a close can still be delivered here afterwards; they are dropped.
    if (mClosingFlag.load())
        return;
    const qint64 written = mSocket.writeDatagram(datagram, mRemoteAddress, mRemotePort.load());
    // A failed write ends this connection as lost communications, and the datagrams still queued
    // then stop at the check above.
    if (written < 0)
        Close(true);
}

void cUDPConnection::ReadPendingDatagrams()
{
    // The flag is read on every pass because handling a message may close the connection.
    while (!mClosingFlag.load() && mSocket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = mSocket.receiveDatagram();
        const UWORD remotePort = mRemotePort.load();
        // The datagram has already been taken off the socket, so skipping it moves on to the next.
        // If the peer announced port 6000, one from port 6001 is discarded.
        if (remotePort == 0 || datagram.senderPort() != remotePort)
            continue;
        bool convertible = false;
        const quint32 sender = datagram.senderAddress().toIPv4Address(&convertible);
        if (!convertible || sender != mRemoteIPv4)
            continue;
        const QByteArray data = datagram.data();
        MessageReceived(reinterpret_cast<const UBYTE*>(data.constData()), static_cast<ULONG>(data.size()));
    }
}

void cUDPConnection::VXNetMessageReceived(cVXNetMessage& message)
{
    cTCPConnection::StampReceivedMessage(message, mConnectionId);
    if (cRegistryRouter* router = GetRegistryRouter())
        router->PostNetMessage(message);
}

void cUDPConnection::UtilFrameReceived(const UBYTE* payload, UWORD length)
{
    // The farewell has no special meaning over UDP; every util payload goes on to the pool.
    UtilMessageReceived(payload, length);
}

void cUDPConnection::UtilMessageReceived(const UBYTE* payload, UWORD length)
{
    if (cNetworkConnection* pool = cNetworkConnection::ExistingInstance())
        pool->UtilityMessageReceived(payload, length, mConnectionId);
}

void cUDPConnection::Close(bool lostComms)
{
    if (mClosing)
        return;
    // mClosing makes repeated calls return, while the atomic mClosingFlag is the one that sending
    // threads read; it is set before the socket closes.
    mClosing = true;
    mClosingFlag.store(true);
    mLostCommsClose = lostComms;
    disconnect(&mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    mSocket.close();
}
