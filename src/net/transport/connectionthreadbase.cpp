/*
 * Holds what client and server connection threads have in common: the two connection pointers with
 * their send locks, the end-of-connection flags and the single report of the disconnection. Sends
 * from other threads take the lock, test the pointer and drop the message if the connection is
 * gone. The end of a connection is noted at once in mEnded on the thread that detects it, while
 * the report is queued to the thread object's own thread, where CallDisconnectedSlot passes it on
 * once.
 */
#include "net/transport/connectionthreadbase.h"

#include "net/core/errorreport.h"
#include "net/transport/networkconnection.h"
#include "net/transport/tcpconnection.h"
#include "net/transport/udpconnection.h"

#include <QCoreApplication>
#include <QTcpSocket>

cConnectionThreadBase::cConnectionThreadBase(UWORD connectionId, const std::string& hostName)
    : QThread(nullptr)
    , mConnectionId(connectionId)
    , mHostName(hostName)
{
    // A QObject can only be moved away by the thread it lives in, which here is the one
    // constructing it, and only without a parent, hence the null parent above. Without the move,
    // queued slots would run on whichever thread created the object.
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
    connect(this, &cConnectionThreadBase::CallDisconnectedSignal, this, &cConnectionThreadBase::CallDisconnectedSlot,
            Qt::QueuedConnection);
}

cConnectionThreadBase::~cConnectionThreadBase()
{
    if (cNetworkConnection* pool = cNetworkConnection::ExistingInstance())
        pool->ReleaseConnectionID(mConnectionId);
}

std::string cConnectionThreadBase::GetHostNameRef() const
{
    // The text is returned as a copy made under the lock, so a later SetHostName cannot change it
    // under the caller.
    QMutexLocker locker(&mHostNameLock);
    return mHostName;
}

void cConnectionThreadBase::SetHostName(const std::string& hostName)
{
    QMutexLocker locker(&mHostNameLock);
    mHostName = hostName;
}

std::string cConnectionThreadBase::GetHostName() const
{
    return GetHostNameRef();
}

void cConnectionThreadBase::SetError(QAbstractSocket::SocketError error)
{
    mEnded.store(true);
    mSocketError.store(error);
    mErrorOccurred.store(true);
}

void cConnectionThreadBase::SetTCPConnection(cTCPConnection* connection)
{
    QMutexLocker locker(&mTCPSendLock);
    mTCPConnection = connection;
    if (connection) {
        // The address is copied here so that other threads can ask for it without touching the
        // socket, which belongs to the connection thread.
        mPeerAddress = connection->GetSocket()->peerAddress();
        // Direct, so that HasEnded() is true before the queued slot below runs. The connection
        // itself is the context object, so the link ends when it is deleted.
        connect(connection, &cTCPConnection::TCPConnectionDisconnected, connection, [this] { mEnded.store(true); },
                Qt::DirectConnection);
        connect(connection, &cTCPConnection::TCPConnectionDisconnected, this,
                &cConnectionThreadBase::CallDisconnectedSlot, Qt::QueuedConnection);
        // Runs on the emitting thread, possibly inside a send that holds the TCP send lock. An
        // override of TCPSendBufferOverflowed must therefore not take that lock, as the mutex is
        // not recursive.
        connect(connection, &cTCPConnection::SendBufferOverflowed, connection, [this] { TCPSendBufferOverflowed(); },
                Qt::DirectConnection);
    }
}

void cConnectionThreadBase::SetUDPConnection(cUDPConnection* connection)
{
    QMutexLocker locker(&mUDPSendLock);
    mUDPConnection = connection;
}

bool cConnectionThreadBase::HasUDPConnection()
{
    QMutexLocker locker(&mUDPSendLock);
    return mUDPConnection != nullptr;
}

bool cConnectionThreadBase::HasUDPPath()
{
    QMutexLocker locker(&mUDPSendLock);
    // The remote port is 0 until the greeting has supplied it.
    return mUDPConnection && mUDPConnection->GetRemotePort() != 0;
}

void cConnectionThreadBase::CloseTCPConnection(bool lostComms)
{
    // Held across Close and delete, so no other thread can be sending on the connection while it
    // goes away. A second call finds the null pointer and returns.
    QMutexLocker locker(&mTCPSendLock);
    if (!mTCPConnection)
        return;
    mTCPConnection->Close(lostComms);
    delete mTCPConnection;
    mTCPConnection = nullptr;
}

void cConnectionThreadBase::CloseUDPConnection(bool lostComms)
{
    QMutexLocker locker(&mUDPSendLock);
    if (!mUDPConnection)
        return;
    mUDPConnection->Close(lostComms);
    delete mUDPConnection;
    mUDPConnection = nullptr;
}

void cConnectionThreadBase::SendTCPMessage(const cVXNetMessage& message)
{
    QMutexLocker locker(&mTCPSendLock);
    if (mTCPConnection)
        mTCPConnection->SendVXNetMessage(message);
}

void cConnectionThreadBase::SendUDPMessage(const cVXNetMessage& message)
{
    QMutexLocker locker(&mUDPSendLock);
    if (mUDPConnection)
        mUDPConnection->SendVXNetMessage(message);
}

void cConnectionThreadBase::SendUDPUtilMessage(const UBYTE* payload, UWORD length)
{
    QMutexLocker locker(&mUDPSendLock);
    if (mUDPConnection)
        mUDPConnection->SendUtilMessage(payload, length);
}

bool cConnectionThreadBase::GetRemoteAddress(QHostAddress& address)
{
    QMutexLocker locker(&mTCPSendLock);
    if (!mTCPConnection) {
        VX_REPORT_ERROR("TCP Connection must exist before GetRemoteAddress");
        return false;
    }
    address = mPeerAddress;
    return true;
}

QHostAddress cConnectionThreadBase::GetPeerAddress()
{
    QMutexLocker locker(&mTCPSendLock);
    // mPeerAddress keeps its last value after a close, so the pointer decides whether it still
    // counts.
    return mTCPConnection ? mPeerAddress : QHostAddress();
}

void cConnectionThreadBase::StartLegacyConnection()
{
}

void cConnectionThreadBase::TCPSendBufferOverflowed()
{
    // An error already recorded has its own report, so the first cause is kept.
    if (mErrorOccurred.load())
        return;
    SetError(QAbstractSocket::SocketResourceError);
    emit CallDisconnectedSignal();
}

void cConnectionThreadBase::CallDisconnectedSlot()
{
    // One ending can arrive twice, by CallDisconnectedSignal and by TCPConnectionDisconnected.
    // Both are queued to the same thread, so a plain bool is enough here.
    if (mDisconnectSignalled)
        return;
    mDisconnectSignalled = true;
    emit ConnectionThreadDisconnected(mConnectionId);
}
