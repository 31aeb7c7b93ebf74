// A port for a test program to listen on: free on every local address, for TCP and UDP, and
// taken from below the kernel's ephemeral range (32768 and up on Linux). A port the kernel hands
// out for port 0 can be given again, a moment later, to the local end of any other test's
// connection, and the program under test then fails to listen on it.
// A port found free is free only until someone else takes it: a test program looks first in a
// slice of the range of its own (by process id), so that test programs running side by side
// seldom try the same ports while one of them has not bound its port yet.
#pragma once

#include <QCoreApplication>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QUdpSocket>

namespace vxtest {

inline quint16 FreeLoopbackPort()
{
    constexpr int kFirst = 20000;
    constexpr int kSlices = 40;
    constexpr int kSliceSize = 300; // 40 slices of 300 ports: 20000 to 31999
    const int slice = int(QCoreApplication::applicationPid() % kSlices);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The program's own slice first, then anywhere in the range.
        const auto port = static_cast<quint16>(
            attempt < 200 ? kFirst + slice * kSliceSize + QRandomGenerator::global()->bounded(kSliceSize)
                          : QRandomGenerator::global()->bounded(kFirst, kFirst + kSlices * kSliceSize));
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
