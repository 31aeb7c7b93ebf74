/*
 * Accepts MIDI clients over TCP and gives each a transport in the lowest free slot. The thread
 * class builds the server inside run, publishes the listening result under a lock, then runs the
 * event loop that delivers connections. WaitForServerPort lets another thread block until that
 * result is known.
 */
#include "model/midi/tcpmidiserver.h"

#include "model/midi/socketmidisendreceiver.h"
#include "net/core/errorreport.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QTcpSocket>

cTCPMidiServer::cTCPMidiServer(const QHostAddress& address, quint16 port, QObject* parent)
    : QTcpServer(parent)
{
    if (!listen(address, port)) {
        const QByteArray text = errorString().toLatin1();
        VX_REPORT_ERROR("MIDI over TCP cannot listen on port %u: %s", unsigned(port), text.constData());
    }
}

cTCPMidiServer::~cTCPMidiServer()
{
    for (cSocketMIDISendReceiver*& transport : mTransports) {
        delete transport;
        transport = nullptr;
    }
}

void cTCPMidiServer::DeleteClosedTransports()
{
    for (cSocketMIDISendReceiver*& transport : mTransports) {
        if (transport && transport->IsClosed()) {
            delete transport;
            transport = nullptr;
        }
    }
}

void cTCPMidiServer::incomingConnection(qintptr socketDescriptor)
{
    // Closed transports still occupy their slots until this sweep; without it, four departed
    // clients would keep a fifth out.
    DeleteClosedTransports();
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        if (!mTransports[static_cast<std::size_t>(slot)]) {
            mTransports[static_cast<std::size_t>(slot)] =
                new cSocketMIDISendReceiver(socketDescriptor, static_cast<UBYTE>(slot));
            return;
        }
    }
    // Every slot taken: the connection is not served.
    QTcpSocket refused;
    // The temporary socket takes over the descriptor so that abort can close it.
    if (refused.setSocketDescriptor(socketDescriptor))
        refused.abort();
}

int cTCPMidiServer::ActiveTransports() const
{
    int count = 0;
    for (const cSocketMIDISendReceiver* transport : mTransports)
        count += transport ? 1 : 0;
    return count;
}

cSocketMIDISendReceiver* cTCPMidiServer::GetTransport(int slot) const
{
    return slot >= 0 && slot < kNumberOfSlots ? mTransports[static_cast<std::size_t>(slot)] : nullptr;
}

// --- cTCPMidiServerThread ------------------------------------------------------------------

cTCPMidiServerThread::cTCPMidiServerThread(const QHostAddress& address, quint16 port, QObject* parent)
    : QThread(parent)
    , mAddress(address)
    , mPort(port)
{
}

cTCPMidiServerThread::~cTCPMidiServerThread()
{
    // The event loop in run ends only on quit, so wait must come second.
    quit();
    wait();
}

void cTCPMidiServerThread::run()
{
    // Created here, not in the constructor, because a QObject belongs to the thread that creates
    // it.
    auto* server = new cTCPMidiServer(mAddress, mPort);
    {
        QMutexLocker locker(&mStateLock);
        // Set even when listening failed, so a waiter gets port 0 at once instead of sitting out
        // the timeout.
        mStarted = true;
        mServerPort = server->isListening() ? server->serverPort() : 0;
        mStateChanged.wakeAll();
    }
    exec();
    delete server;
}

quint16 cTCPMidiServerThread::WaitForServerPort(unsigned long timeoutMs)
{
    QMutexLocker locker(&mStateLock);
    QDeadlineTimer deadline(static_cast<qint64>(timeoutMs));
    // The loop absorbs spurious wakeups, and the single deadline bounds the total wait across
    // them.
    while (!mStarted) {
        if (!mStateChanged.wait(&mStateLock, deadline))
            break;
    }
    return mServerPort;
}
