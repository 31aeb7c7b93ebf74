// Opens a connection to a unit (or another system): resolves the host (a dotted IPv4 address, or a
// unit name looked up in the found units of the installed multi-unit finder), connects to the
// pool's TCP port, then greets with HELLO and its UDP port. An attempt that has not connected
// within the pool's connect time-out (10 s) fails as a socket time-out.
#pragma once

#include "net/transport/connectionthreadbase.h"

#include <QMutex>
#include <QWaitCondition>

class QTcpSocket;

class cClientConnectionThread : public cConnectionThreadBase
{
    Q_OBJECT
public:
    cClientConnectionThread(UWORD connectionId, const std::string& host);
    // Quits the event loop and waits for the thread.
    ~cClientConnectionThread() override;

    bool IsAttemptingConnection() const { return mAttempting.load(); }
    bool IsConnected() const { return mConnected.load(); }
    // Blocks until the attempt has finished (connected or failed).
    void WaitForAttemptFinished();

    void StartLegacyConnection() override;
    // Ends the connection as a socket error (QAbstractSocket::SocketResourceError).
    void TCPSendBufferOverflowed() override;
    // Connection thread: replaces the TCP connection by the legacy one on the same socket.
    void CreateLegacyConnection();

    // A host name that parses as an IP address is used as it is; otherwise the first found unit
    // with that name gives the address. False when neither works.
    static bool ResolveHostAddress(const std::string& host, QHostAddress& address);

signals:
    void FinishedAttemptingConnection();
    void CreateLegacyConnectionSignal();

public slots:
    void TCPSocketConnected();
    void TCPSocketError(QAbstractSocket::SocketError error);
    void RemoteUDPPortReceived(quint16 port);
    void LegacyConnectionClosed();

protected:
    void run() override;

private:
    void FinishAttempt();
    void ConnectTimedOut();

    QTcpSocket* mSocket = nullptr;
    std::atomic<bool> mAttempting { true };
    std::atomic<bool> mConnected { false };
    QMutex mAttemptLock;
    QWaitCondition mAttemptFinished;
};
