/*
 * Runs the client side of one connection on a thread of its own: run() resolves the host, starts
 * the socket and a time-out timer, then stays in the event loop while socket signals drive the
 * rest. Success, error and time-out all pass through FinishAttempt, which releases waiting threads
 * once. An error quits the loop, after which run() closes both connections and deletes the socket
 * on the thread that created it. The state flags are atomics because other threads can read them
 * meanwhile.
 */
#include "net/transport/clientconnectionthread.h"

#include "net/core/errorreport.h"
#include "net/core/linesource.h"
#include "net/discovery/multiunitfinder.h"
#include "net/transport/legacyconnectionlauncher.h"
#include "net/transport/legacytcpconnection.h"
#include "net/transport/networkconnection.h"
#include "net/transport/tcpconnection.h"
#include "net/transport/udpconnection.h"

#include <QTcpSocket>
#include <QTimer>

cClientConnectionThread::cClientConnectionThread(UWORD connectionId, const std::string& host)
    : cConnectionThreadBase(connectionId, host)
{
}

cClientConnectionThread::~cClientConnectionThread()
{
    // The wait has to happen in this destructor: run() uses members of this class, which are gone
    // by the time the base destructor runs.
    quit();
    wait();
}

void cClientConnectionThread::WaitForAttemptFinished()
{
    QMutexLocker locker(&mAttemptLock);
    // The loop checks the flag again after each wake-up, since a wait condition may wake without
    // cause. FinishAttempt clears the flag under the same lock, so a wake-up cannot slip in
    // between check and wait.
    while (mAttempting.load())
        mAttemptFinished.wait(&mAttemptLock);
}

bool cClientConnectionThread::ResolveHostAddress(const std::string& host, QHostAddress& address)
{
    const QString text = QString::fromLatin1(host.c_str());
    QHostAddress parsed;
    if (parsed.setAddress(text)) {
        address = parsed;
        return true;
    }
    const QHostAddress found = cMultiUnitFinder::GlobalUnitAddress(text);
    if (found.isNull())
        return false;
    bool convertible = false;
    const quint32 ipv4 = found.toIPv4Address(&convertible);
    address = convertible ? QHostAddress(ipv4) : found;
    return true;
}

void cClientConnectionThread::run()
{
    // What this thread logs is the connection's (the event log bounds a host's lines).
    const cLineSourceScope lines(mConnectionId, GetHostNameRef());
    // Set here because QThread changes the priority of a running thread only.
    setPriority(QThread::LowPriority);
    cLegacyConnectionLauncher launcher(this);
    mSocket = new QTcpSocket;
    // The thread object lives in the main thread, so an automatic connection would queue these
    // slots there. Direct connections keep them on this thread, where the socket lives.
    connect(mSocket, &QTcpSocket::connected, this, &cClientConnectionThread::TCPSocketConnected,
            Qt::DirectConnection);
    connect(mSocket, &QTcpSocket::errorOccurred, this, &cClientConnectionThread::TCPSocketError,
            Qt::DirectConnection);

    QHostAddress address;
    if (ResolveHostAddress(GetHostNameRef(), address)) {
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &timeout, [this] { ConnectTimedOut(); }, Qt::DirectConnection);
        timeout.start(cNetworkConnection::GetConnectTimeout());
        mSocket->connectToHost(address, cNetworkConnection::GetTCPPort(), QIODevice::ReadWrite);
        exec();
    }
    // Needed when the host was not resolved or the loop was quit early: without it
    // WaitForAttemptFinished would block forever. After a finished attempt it does nothing.
    FinishAttempt();

    const bool lostComms = IsLostComms();
    CloseTCPConnection(lostComms);
    CloseUDPConnection(lostComms);
    // Deleted last, because the TCP connection closed above was built on this socket.
    delete mSocket;
    mSocket = nullptr;
    if (mConnected.load())
        VX_REPORT_EVENT("%s Disconnected (VXNet)", GetHostName().c_str());
}

void cClientConnectionThread::FinishAttempt()
{
    {
        // The test and the change are made under one lock, so only the first caller wakes the
        // waiters and goes on to emit the signal. The lock is released before the signal, so that
        // a directly connected slot may call WaitForAttemptFinished without deadlock.
        QMutexLocker locker(&mAttemptLock);
        if (!mAttempting.load())
            return;
        mAttempting.store(false);
        mAttemptFinished.wakeAll();
    }
    emit FinishedAttemptingConnection();
}

void cClientConnectionThread::ConnectTimedOut()
{
    // The timer is not stopped on success, so it can still fire on a live connection; this test
    // makes that harmless.
    if (!mAttempting.load() || mConnected.load())
        return;
    VX_REPORT_ERROR("Connection attempt to %s timed out after %d ms", GetHostNameRef().c_str(),
                    cNetworkConnection::GetConnectTimeout());
    mSocket->abort();
    TCPSocketError(QAbstractSocket::SocketTimeoutError);
}

void cClientConnectionThread::TCPSocketConnected()
{
    if (mErrorOccurred.load())
        return;
    // Set before FinishAttempt, so that a thread released from its wait already sees IsConnected()
    // as true and finds a TCP connection to send on.
    mConnected.store(true);
    VX_REPORT_EVENT("Connection made to %s (VXNet)", GetHostName().c_str());
    // Small frames go out at once (round trips of the parameter links).
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    auto* tcp = new cTCPConnection(mSocket, mConnectionId);
    SetTCPConnection(tcp);
    connect(tcp, &cTCPConnection::HelloAckReceived, this, &cClientConnectionThread::RemoteUDPPortReceived,
            Qt::DirectConnection);
    FinishAttempt();

    // The UDP connection must exist before the greeting, which carries its local port. Its remote
    // port comes later with the HELLO ACK, so HasUDPPath() may still be false when the attempt
    // counts as finished.
    auto* udp = new cUDPConnection(mConnectionId, mSocket->peerAddress());
    SetUDPConnection(udp);
    tcp->SendHello(udp->GetLocalPort());
}

void cClientConnectionThread::TCPSocketError(QAbstractSocket::SocketError error)
{
    // One error ends the connection; the socket may report more while it goes down.
    if (mErrorOccurred.load())
        return;
    mErrorOccurred.store(true);
    FinishAttempt();
    // A failed attempt had no connection to lose, so it is announced only by FinishAttempt. The
    // error is stored and the disconnection signalled only if the socket had connected.
    if (mConnected.load()) {
        SetError(error);
        emit CallDisconnectedSignal();
    }
    quit();
}

void cClientConnectionThread::TCPSendBufferOverflowed()
{
    TCPSocketError(QAbstractSocket::SocketResourceError);
}

void cClientConnectionThread::RemoteUDPPortReceived(quint16 port)
{
    cUDPConnection* udp = nullptr;
    {
        QMutexLocker locker(&mUDPSendLock);
        udp = mUDPConnection;
    }
    // The UDP connection is deleted only on this thread, so it stays valid here.
    if (udp) {
        if (udp->GetRemotePort() != 0)
            return; // a second HELLO ACK changes nothing
        udp->SetRemotePort(port);
    }
}

void cClientConnectionThread::StartLegacyConnection()
{
    mLegacyActive.store(true);
    emit CreateLegacyConnectionSignal();
}

void cClientConnectionThread::CreateLegacyConnection()
{
    // The socket exists only while run() is active.
    if (!mSocket)
        return;
    {
        // The lock is held for this block only, because SetTCPConnection below takes the same
        // non-recursive mutex. In between, SendTCPMessage finds a null pointer and drops its
        // message.
        QMutexLocker locker(&mTCPSendLock);
        delete mTCPConnection; // no farewell, no disconnection report
        mTCPConnection = nullptr;
    }
    QHostAddress address(QString::fromLatin1(GetHostNameRef().c_str()));
    if (address.isNull())
        address = mSocket->peerAddress(); // a unit name: the address it was reached at
    auto* legacy = new cLegacyTCPConnection(mSocket, mConnectionId, address);
    // Unlike the socket signals this one uses the automatic connection type, so the slot is queued
    // to the main thread; it only clears an atomic flag.
    connect(legacy, &cLegacyTCPConnection::FinishedLegacyMessages, this,
            &cClientConnectionThread::LegacyConnectionClosed);
    SetTCPConnection(legacy);
}

void cClientConnectionThread::LegacyConnectionClosed()
{
    mLegacyActive.store(false);
}
