// The output side of the test programs (the peer, the headless unit): whole lines on standard
// output that the tests read (see childprocess.h). Header only: the programs link no test library.
#pragma once

#include "net/core/errorreport.h"
#include "net/transport/networkconnection.h"

#include <QByteArray>
#include <QObject>
#include <cstdio>
#include <mutex>
#include <string>

namespace vxtest {

// Prints one line on standard output (whole, flushed, safe from any thread).
inline void PrintLine(const QByteArray& line)
{
    static std::mutex outputLock;
    std::lock_guard<std::mutex> locker(outputLock);
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Every event of the event log as a line "EVENT <text>". Errors print their own console lines.
inline void PrintEventLogLines()
{
    SetEventLogHooks([](const char*) {}, [](const char* text) { PrintLine(QByteArray("EVENT ") + text); });
}

// The connection pool's changes as lines, printed on the thread of `context`:
// "CONNECTIONS <count>", "DISCONNECTED <id> <host> <error 0/1>", "LOSTCOMMS <id> <host>".
inline void PrintConnectionLines(cNetworkConnection* pool, QObject* context)
{
    QObject::connect(pool, &cNetworkConnection::NumberOfConnectionsChanged, context,
                     [](UBYTE count) { PrintLine("CONNECTIONS " + QByteArray::number(count)); }, Qt::QueuedConnection);
    QObject::connect(pool, &cNetworkConnection::ConnectionDisconnected, context,
                     [](UWORD id, const std::string& host, bool error, QAbstractSocket::SocketError) {
                         PrintLine("DISCONNECTED " + QByteArray::number(id) + " " + QByteArray::fromStdString(host)
                                   + " " + QByteArray::number(error ? 1 : 0));
                     }, Qt::QueuedConnection);
    QObject::connect(pool, &cNetworkConnection::LostComms, context, [](UWORD id, const std::string& host) {
        PrintLine("LOSTCOMMS " + QByteArray::number(id) + " " + QByteArray::fromStdString(host));
    }, Qt::QueuedConnection);
}

} // namespace vxtest
