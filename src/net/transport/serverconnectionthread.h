// Serves a connection that the TCP server accepted: takes over the socket descriptor, answers the
// peer's HELLO with its own UDP port (HELLO ACK) and runs until the pool removes it. Its host name
// is the peer's address text; GetHostName adds " - Server Side".
#pragma once

#include "net/transport/connectionthreadbase.h"

class cServerConnectionThread : public cConnectionThreadBase
{
    Q_OBJECT
public:
    // Starts the thread at normal priority.
    cServerConnectionThread(UWORD connectionId, qintptr socketDescriptor);
    ~cServerConnectionThread() override;

    std::string GetHostName() const override;

public slots:
    void RemoteUDPPortReceived(quint16 port);

protected:
    void run() override;

private:
    qintptr mSocketDescriptor;
    QHostAddress mPeer;
};
