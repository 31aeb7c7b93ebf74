// A port for a test program to listen on: free on every local address, for TCP and UDP, and
// taken from below the kernel's ephemeral range (32768 and up on Linux). A port the kernel hands
// out for port 0 can be given again, a moment later, to the local end of any other test's
// connection, and the program under test then fails to listen on it.
#pragma once

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QUdpSocket>

namespace vxtest {

inline quint16 FreeLoopbackPort()
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const auto port = static_cast<quint16>(QRandomGenerator::global()->bounded(20000, 32000));
        QTcpServer tcp;
        QUdpSocket udp;
        if (tcp.listen(QHostAddress::AnyIPv4, port) && udp.bind(QHostAddress::AnyIPv4, port))
            return port;
    }
    QTcpServer server; // everything below the range taken: let the kernel choose
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace vxtest
