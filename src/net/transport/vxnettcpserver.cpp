/*
 * Listens from construction on and passes each accepted descriptor to the connection pool, with
 * the shorter constructors filling in the pool's port and any IPv4 address.
 */
#include "net/transport/vxnettcpserver.h"

#include "net/core/errorreport.h"
#include "net/transport/networkconnection.h"

#include <unistd.h>

cVXNetTCPServer::cVXNetTCPServer(QObject* parent)
    : cVXNetTCPServer(parent, cNetworkConnection::GetServerPort())
{
}

cVXNetTCPServer::cVXNetTCPServer(QObject* parent, quint16 port)
    : cVXNetTCPServer(parent, QHostAddress(QHostAddress::AnyIPv4), port)
{
}

cVXNetTCPServer::cVXNetTCPServer(QObject* parent, const QHostAddress& address, quint16 port)
    : QTcpServer(parent)
{
    // A failed listen leaves a constructed server that accepts nothing; isListening() tells the
    // two apart.
    if (!listen(address, port))
        VX_REPORT_ERROR("VXNet TCP server cannot listen on port %d: %s", port,
                        errorString().toLocal8Bit().constData());
}

cVXNetTCPServer::~cVXNetTCPServer() = default;

void cVXNetTCPServer::incomingConnection(qintptr socketDescriptor)
{
    if (cNetworkConnection* pool = cNetworkConnection::Instance())
        pool->NewIncomingConnection(socketDescriptor);
    else
        ::close(static_cast<int>(socketDescriptor));
}
