/*
 * Carries MIDI bytes between one TCP client and a cMIDIManager that it creates and deletes.
 * Received bytes move from the socket into a buffer that Read empties; Send fills another buffer,
 * which TCPSendReady writes to the socket from the event loop. Each direction has its own lock, so
 * Read and Send work on the buffers without touching the socket. A full receive buffer holds the
 * client's data back, while too large a send backlog drops the client. Once closed, the connection
 * stays closed.
 */
#include "model/midi/socketmidisendreceiver.h"

#include "model/midi/midimanager.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <QMutexLocker>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>
#include <cstring>

cSocketMIDISendReceiver::cSocketMIDISendReceiver(qintptr socketDescriptor, UBYTE connectionIndex)
    : mSocketDescriptor(socketDescriptor)
    , mSocket(new QTcpSocket(this))
    , mConnectionIndex(connectionIndex)
{
    if (!mSocket->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite))
        mClosed.store(true);
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    mSocket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kSocketSendBuffer);
    // Once this buffer is full, Qt stops reading from the connection and TCP flow control slows
    // the client down.
    mSocket->setReadBufferSize(kReceiveLimit);
    connect(mSocket, &QTcpSocket::readyRead, this, &cSocketMIDISendReceiver::TCPReadReady);
    connect(mSocket, &QTcpSocket::stateChanged, this, &cSocketMIDISendReceiver::SocketStateChanged);
    // Queued, so Send can be called from another thread while the socket is written in the thread
    // this object lives in.
    connect(this, &cSocketMIDISendReceiver::MIDIDataToSend, this, &cSocketMIDISendReceiver::TCPSendReady,
            Qt::QueuedConnection);
    connect(this, &cSocketMIDISendReceiver::RoomToReceive, this, &cSocketMIDISendReceiver::TCPReadReady,
            Qt::QueuedConnection);

    char name[32];
    std::snprintf(name, sizeof name, kManagerNameFormat, connectionIndex);
    cRegistryLocker locker;
    mManager = new cMIDIManager(name, this, kManagerExtraParameters);
    // When taking over the descriptor failed, there was no manager yet to disable, so it is done
    // here.
    if (mClosed.load())
        mManager->SetDisabled(true);
    // A client that leaves at once takes its manager with it before the links are made: the links
    // are then given up rather than sought for the rest of the run.
    AddOptionalParameterLinkingCommand(kMIDIManagerName, cMIDIManager::kMIDIDataMethod, name,
                                       cMIDIManager::kMIDIDataMethod, true, 0, 0, 0);
    AddOptionalParameterLinkingCommand(kMIDIManagerName, cMIDIManager::kBaseMIDIDataMethod, name,
                                       cMIDIManager::kBaseMIDIDataMethod, true, 0, 0, 0);
    AddOptionalParameterLinkingCommand(kPatchManagerName, sPatchManagerParameters::P_RECALL, name,
                                       cMIDIManager::kSceneMethod, true, 0, 1, 0);
}

cSocketMIDISendReceiver::~cSocketMIDISendReceiver()
{
    cRegistryLocker locker;
    delete mManager;
    mManager = nullptr;
}

void cSocketMIDISendReceiver::EndConnection()
{
    mClosed.store(true);
    if (mManager)
        mManager->SetDisabled(true);
}

void cSocketMIDISendReceiver::TCPReadReady()
{
    if (mSocket->bytesAvailable() < 0) {
        EndConnection();
        return;
    }
    QMutexLocker locker(&mReceiveLock);
    // Takes just what fits under kReceiveLimit; the remainder waits in the socket, and mHeldBack
    // notes that it is there.
    const qint64 room = kReceiveLimit - mReceived.size();
    if (room > 0)
        mReceived.append(mSocket->read(room));
    mHeldBack = mSocket->bytesAvailable() > 0;
    mDataAvailable = !mReceived.isEmpty();
}

UWORD cSocketMIDISendReceiver::Read(UBYTE* buffer)
{
    QMutexLocker locker(&mReceiveLock);
    if (!mDataAvailable || !buffer)
        return 0;
    // The caller's buffer must have room for kReadBufferSize bytes; anything beyond that stays
    // queued for the next Read.
    const int count = std::min<int>(static_cast<int>(mReceived.size()), kReadBufferSize);
    std::memcpy(buffer, mReceived.constData(), static_cast<std::size_t>(count));
    mReceived.remove(0, count);
    mDataAvailable = !mReceived.isEmpty();
    // Bytes already waiting in the socket may bring no further readyRead, so freed room has to
    // trigger another read. The queued connection lets that read start after this call has
    // released mReceiveLock.
    if (mHeldBack && count > 0) {
        mHeldBack = false;
        emit RoomToReceive();
    }
    return static_cast<UWORD>(count);
}

void cSocketMIDISendReceiver::Send(const UBYTE* bytes, UWORD length)
{
    if (!bytes || length == 0)
        return;
    {
        QMutexLocker locker(&mSendLock);
        mToSend.append(reinterpret_cast<const char*>(bytes), length);
    }
    emit MIDIDataToSend();
}

void cSocketMIDISendReceiver::TCPSendReady()
{
    QMutexLocker locker(&mSendLock);
    // Several Sends may queue several signals; the first one handled writes everything collected,
    // and later ones can find nothing left.
    if (mToSend.isEmpty())
        return;
    if (mClosed.load()) {
        mToSend.clear();
        return;
    }
    // Counts what the socket has not yet written plus the new bytes, so a client that reads too
    // slowly is cut off instead of growing the backlog.
    if (mSocket->bytesToWrite() + mToSend.size() > kSendLimit) {
        mToSend.clear();
        EndConnection();
        mSocket->abort();
        return;
    }
    const qint64 written = mSocket->write(mToSend);
    // The size is taken before the buffer is cleared; the comparison catches a short write as well
    // as the -1 of a failed one.
    const qint64 asked = mToSend.size();
    mToSend.clear();
    if (written < asked) {
        EndConnection();
        return;
    }
    // The socket writes the rest from the event loop: the server thread never blocks on a slow peer.
    mSocket->flush();
}

void cSocketMIDISendReceiver::SocketStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState)
        EndConnection();
}

int cSocketMIDISendReceiver::PendingReceivedBytes() const
{
    QMutexLocker locker(&mReceiveLock);
    return static_cast<int>(mReceived.size());
}

bool cSocketMIDISendReceiver::IsClosed() const
{
    // The flag also covers endings decided here, such as a failed write, where the socket may
    // still report itself connected.
    return mClosed.load() || mSocket->state() != QAbstractSocket::ConnectedState;
}
