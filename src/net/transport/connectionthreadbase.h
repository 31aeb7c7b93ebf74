// Every TCP connection of the network object protocol runs on a thread of its own. The thread owns
// the socket, the TCP connection and (after the greeting) the UDP connection, serialises sends with
// two locks and reports the end of the connection to the pool, which numbers, holds and deletes
// the threads.
//
// The thread object itself lives in the application's main thread, so CallDisconnectedSlot and the
// pool's slots run there; the socket and both connections live on the new thread.
//
// Locks: the TCP send lock guards the TCP connection pointer and every use of it, the UDP send
// lock the UDP connection. Lock order: registry -> pool -> TCP or UDP send lock -> the UDP
// connection's own send lock.
#pragma once

#include "net/core/vxnetmessage.h"
#include "net/core/vxtypes.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QMutex>
#include <QThread>
#include <atomic>
#include <string>

class cTCPConnection;
class cUDPConnection;

class cConnectionThreadBase : public QThread
{
    Q_OBJECT
public:
    cConnectionThreadBase(UWORD connectionId, const std::string& hostName);
    // Releases the connection id through the pool (which first removes the connection from the
    // registry router).
    ~cConnectionThreadBase() override;

    UWORD GetConnectionId() const { return mConnectionId; }
    bool IsLostComms() const { return mLostComms.load(); }
    void SetLostComms(bool lostComms) { mLostComms.store(lostComms); }
    bool GetErrorOccurred() const { return mErrorOccurred.load(); }
    QAbstractSocket::SocketError GetSocketError() const { return mSocketError.load(); }
    // The connection has ended (farewell, socket error, close): its disconnection is on its way.
    bool HasEnded() const { return mEnded.load(); }
    // The host name field: the host asked for (client) or the peer's address text (server).
    std::string GetHostNameRef() const;

    void SetTCPConnection(cTCPConnection* connection);
    void SetUDPConnection(cUDPConnection* connection);
    bool HasUDPConnection();
    // The greeting has given the UDP connection its peer's port: messages can go by UDP.
    bool HasUDPPath();
    void CloseTCPConnection(bool lostComms);
    void CloseUDPConnection(bool lostComms);

    // Any thread.
    void SendTCPMessage(const cVXNetMessage& message);
    void SendUDPMessage(const cVXNetMessage& message);
    void SendUDPUtilMessage(const UBYTE* payload, UWORD length);

    // The TCP peer address; false (reported) without a TCP connection.
    bool GetRemoteAddress(QHostAddress& address);
    // The same address, or a null address without a TCP connection.
    QHostAddress GetPeerAddress();

    // Empty here; the client thread starts the legacy greeting.
    virtual void StartLegacyConnection();
    // A legacy exchange is running (any thread; the pool lets it finish before it ends the thread).
    bool IsLegacyActive() const { return mLegacyActive.load(); }
    // The host name; the server thread adds " - Server Side".
    virtual std::string GetHostName() const;
    // Connection thread: the TCP connection passed the send buffer limit and has aborted its
    // socket. The base records a resource error and signals the disconnection, as a socket error
    // does; the client thread takes its socket error path.
    virtual void TCPSendBufferOverflowed();

signals:
    void CallDisconnectedSignal();
    void ConnectionThreadDisconnected(UWORD connectionId);

public slots:
    // The first call emits ConnectionThreadDisconnected; later calls do nothing.
    void CallDisconnectedSlot();

protected:
    void SetHostName(const std::string& hostName);
    void SetError(QAbstractSocket::SocketError error);

    const UWORD mConnectionId;
    std::atomic<bool> mLostComms { false };
    bool mDisconnectSignalled = false;
    QMutex mTCPSendLock;
    QMutex mUDPSendLock;
    mutable QMutex mHostNameLock;
    std::string mHostName;
    cTCPConnection* mTCPConnection = nullptr;
    cUDPConnection* mUDPConnection = nullptr;
    QHostAddress mPeerAddress; // under the TCP send lock
    std::atomic<bool> mLegacyActive { false };
    std::atomic<bool> mErrorOccurred { false };
    std::atomic<bool> mEnded { false };
    std::atomic<QAbstractSocket::SocketError> mSocketError { QAbstractSocket::UnknownSocketError };
};
