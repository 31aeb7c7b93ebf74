// Accepts object connections on any IPv4 address and the pool's TCP port (51321 unless set) from
// construction on, and hands every accepted socket to the connection pool.
#pragma once

#include <QTcpServer>

class cVXNetTCPServer : public QTcpServer
{
    Q_OBJECT
public:
    // `port` 0 lets the system choose (read it with serverPort()); the default is the pool's TCP
    // port. A failure to listen is reported.
    explicit cVXNetTCPServer(QObject* parent);
    cVXNetTCPServer(QObject* parent, quint16 port);
    ~cVXNetTCPServer() override;

protected:
    void incomingConnection(qintptr socketDescriptor) override;
};
