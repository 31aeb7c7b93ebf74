// Serves a connection that the TCP server accepted: takes over the socket descriptor, answers the
// peer's HELLO with its own UDP port (HELLO ACK) and runs until the pool removes it. Its host name
// is the peer's address text; GetHostName adds " - Server Side".
//
// Any host on the network can connect, so an accepted connection must not hold its slot for
// nothing: a socket the peer closes or that fails ends the connection at once (greeted or not,
// through the same disconnection as every other end), and a peer that has not greeted within the
// pool's greeting time-out (10 s) is reported once and closed.
#pragma once

#include "net/transport/connectionthreadbase.h"

class QTcpSocket;

class cServerConnectionThread : public cConnectionThreadBase
{
    Q_OBJECT
public:
    // The pool places the connection in its slot, then starts the thread.
    cServerConnectionThread(UWORD connectionId, qintptr socketDescriptor);
    ~cServerConnectionThread() override;

    std::string GetHostName() const override;

public slots:
    void RemoteUDPPortReceived(quint16 port);

private slots:
    // Connection thread: the socket failed or the peer closed it.
    void PeerSocketEnded(QAbstractSocket::SocketError error);
    // Connection thread: no greeting within the time-out.
    void GreetingTimedOut();

protected:
    void run() override;

private:
    qintptr mSocketDescriptor;
    QHostAddress mPeer;
    QTcpSocket* mSocket = nullptr; // while run() lasts, connection thread only
};
