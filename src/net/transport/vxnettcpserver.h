// Accepts object connections on any IPv4 address (or the address given) and the pool's TCP port
// (51321 unless set) from construction on, and hands every accepted socket to the connection pool.
#pragma once

#include <QHostAddress>
#include <QTcpServer>

class cVXNetTCPServer : public QTcpServer
{
    Q_OBJECT
public:
    // `port` 0 lets the system choose (read it with serverPort()); the default is the pool's TCP
    // port. A failure to listen is reported.
    explicit cVXNetTCPServer(QObject* parent);
    cVXNetTCPServer(QObject* parent, quint16 port);
    // Listens on `address` only (a program that keeps to one address never binds the others).
    cVXNetTCPServer(QObject* parent, const QHostAddress& address, quint16 port);
    ~cVXNetTCPServer() override;

protected:
    void incomingConnection(qintptr socketDescriptor) override;
};
