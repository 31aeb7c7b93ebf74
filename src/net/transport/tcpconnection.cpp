/*
 * Carries frames between the program's threads and one TCP socket. Senders append to mQueue under
 * mQueueLock, and Transmit, on the connection thread, swaps that buffer out and writes it. In the
 * other direction Receive feeds raw pieces to the inherited parser, whose results come back
 * through VXNetMessageReceived, bound for the router, and UtilFrameReceived, which picks out the
 * farewell and leaves greetings to UtilMessageReceived. A connection ends through Close or, when
 * too many bytes wait, through CloseOnSendBufferOverflow; mClosed then makes later sends and
 * writes return early.
 */
#include "net/transport/tcpconnection.h"

#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/transport/networkconnection.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

cTCPConnection::cTCPConnection(QTcpSocket* socket, UWORD connectionId)
    : QObject(nullptr)
    , mSocket(socket)
    , mSendBufferLimit(cNetworkConnection::GetSendBufferLimit())
{
    mConnectionId = connectionId;
    connect(mSocket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
    connect(mSocket, &QTcpSocket::bytesWritten, this, [this] { mSocketBacklog.store(mSocket->bytesToWrite()); });
    // The automatic connection type matters: Send emitted on another thread is queued to this
    // object's thread, while Send emitted on the connection thread runs Transmit at once, inside
    // the sending call.
    connect(this, &cTCPConnection::Send, this, &cTCPConnection::Transmit);
}

template <typename tWriter>
void cTCPConnection::QueueFrame(qsizetype size, tWriter write)
{
    bool notify = false;
    {
        // `write` runs under this lock and before the function returns, so the callers' lambdas
        // may hold a reference or pointer to the caller's data.
        QMutexLocker locker(&mQueueLock);
        if (mSendOverflow.load())
            return;
        const qsizetype at = mQueue.size();
        // A frame that lands exactly on the limit still passes. With a limit of 1000, 900 bytes
        // queued and a backlog of 60, a 40-byte frame is appended and a 41-byte frame trips the
        // overflow.
        if (at + size + mSocketBacklog.load() > mSendBufferLimit) {
            // The connection thread closes the connection; the queue is released here already.
            mSendOverflow.store(true);
            mQueue = QByteArray();
            notify = true;
        } else {
            // Only the frame that finds the queue empty signals; later ones ride along with the
            // Transmit already on its way.
            notify = at == 0;
            mQueue.resize(at + size);
            write(reinterpret_cast<UBYTE*>(mQueue.data() + at));
        }
    }
    // Emitted after the lock is released: on the connection thread this calls Transmit directly,
    // which takes mQueueLock again, and a QMutex is not recursive, so it would deadlock.
    if (notify)
        emit Send();
}

cTCPConnection::~cTCPConnection() = default;

void cTCPConnection::SendVXNetMessage(const cVXNetMessage& message)
{
    if (mClosed.load())
        return;
    QueueFrame(static_cast<qsizetype>(message.GetLength() + kObjectFrameOverhead),
               [&message](UBYTE* destination) { WriteVXNetFrame(message, destination); });
}

void cTCPConnection::SendUtilMessage(const UBYTE* payload, UWORD length)
{
    if (mClosed.load())
        return;
    QueueFrame(static_cast<qsizetype>(length + kUtilFrameOverhead),
               [payload, length](UBYTE* destination) { WriteUtilFrame(payload, length, destination); });
}

void cTCPConnection::SendHello(UWORD udpPort)
{
    // The port travels high byte first: 5000 (0x1388) is sent as 0x13, 0x88.
    const UBYTE hello[4] = { kUtilHello, kProtocolVersion, static_cast<UBYTE>(udpPort >> 8),
                             static_cast<UBYTE>(udpPort & 0xFF) };
    SendUtilMessage(hello, sizeof hello);
}

void cTCPConnection::SendHelloAck(UWORD udpPort)
{
    const UBYTE ack[4] = { kUtilHelloAck, kProtocolVersion, static_cast<UBYTE>(udpPort >> 8),
                           static_cast<UBYTE>(udpPort & 0xFF) };
    SendUtilMessage(ack, sizeof ack);
}

void cTCPConnection::Transmit()
{
    // Nothing is written after the farewell.
    if (mClosed.load())
        return;
    bool overflow = false;
    {
        QMutexLocker locker(&mQueueLock);
        // mWriting is empty here, since each earlier pass cleared it, so the swap leaves mQueue
        // empty and the next QueueFrame signals again.
        mQueue.swap(mWriting); // the emptied queue keeps the other buffer's capacity
        // Checked again with the socket's real figure: mSocketBacklog is only a snapshot, and
        // bytes between the swap and the store below are in neither count that senders see.
        if (!mSendOverflow.load() && !mWriting.isEmpty()
            && mWriting.size() + mSocket->bytesToWrite() > mSendBufferLimit)
            mSendOverflow.store(true);
        overflow = mSendOverflow.load();
    }
    // Handled outside the block above because the close takes mQueueLock itself.
    if (overflow) {
        CloseOnSendBufferOverflow();
        return;
    }
    if (mWriting.isEmpty())
        return;
    mSocket->write(mWriting);
    mWriting.resize(0);
    mSocketBacklog.store(mSocket->bytesToWrite());
    // Counts batches written, not frames.
    ++mSentCount;
}

void cTCPConnection::CloseOnSendBufferOverflow()
{
    // The exchange lets only one call through and stops further sends before the buffers are
    // dropped.
    if (mClosed.exchange(true))
        return;
    {
        QMutexLocker locker(&mQueueLock);
        mQueue = QByteArray();
    }
    mWriting = QByteArray();
    const QHostAddress address = mSocket->peerAddress();
    bool convertible = false;
    const quint32 ipv4 = address.toIPv4Address(&convertible);
    const QByteArray peer = (convertible ? QHostAddress(ipv4) : address).toString().toLatin1();
    VX_REPORT_ERROR("Send buffer to %s over %lld bytes, closing connection", peer.constData(),
                    static_cast<long long>(mSendBufferLimit));
    // The thread records the error first, then the socket goes (its write buffer with it).
    emit SendBufferOverflowed();
    mSocket->abort();
    mSocketBacklog.store(0);
}

void cTCPConnection::Receive()
{
    UBYTE piece[kReadPieceSize];
    // Pieces are cut without regard to frames: 600 waiting bytes arrive as 256, 256 and 88, so a
    // frame can span several calls. A farewell parsed inside MessageReceived sets mByeReceived and
    // ends the loop, leaving later bytes unread.
    while (!mByeReceived) {
        const qint64 count = mSocket->read(reinterpret_cast<char*>(piece), sizeof piece);
        if (count <= 0)
            break;
        MessageReceived(piece, static_cast<ULONG>(count));
    }
}

void cTCPConnection::StampReceivedMessage(cVXNetMessage& message, UWORD connectionId)
{
    message.SetConnectionId(connectionId);
    const UWORD method = message.GetMethod();
    // The peer's own value in the first word is overwritten, since the subscriber is known here by
    // this side's connection id. A payload too short to hold the word is left as it is.
    if ((method == M_OBJECT_ADD_TO_INFORM_LIST || method == M_OBJECT_REMOVE_FROM_INFORM_LIST)
        && message.HasBytes(0, 2))
        message.SetUWORD(connectionId, 0);
}

void cTCPConnection::VXNetMessageReceived(cVXNetMessage& message)
{
    StampReceivedMessage(message, mConnectionId);
    if (cRegistryRouter* router = GetRegistryRouter())
        router->PostNetMessage(message);
}

void cTCPConnection::UtilFrameReceived(const UBYTE* payload, UWORD length)
{
    if (length == 3 && payload[0] == 'B' && payload[1] == 'Y' && payload[2] == 'E') {
        // Set before Close, because the socket may report its end while Close is still writing,
        // and the connection thread then reads IsByeReceived to tell an orderly end from an error.
        mByeReceived = true;
        // Answers the peer's farewell with this side's own, after the frames still queued.
        if (!mClosed.load())
            Close(false);
        return;
    }
    UtilMessageReceived(payload, length);
}

void cTCPConnection::UtilMessageReceived(const UBYTE* payload, UWORD length)
{
    if (length == 0)
        return;
    switch (payload[0]) {
    case kUtilHello:
    case kUtilHelloAck: {
        if (length < 4) {
            VX_REPORT_ERROR("Short HELLO util message dropped, length %d, mConnectionId = %d", length,
                            mConnectionId);
            return;
        }
        const UBYTE version = payload[1];
        const quint16 port = static_cast<quint16>((payload[2] << 8) | payload[3]);
        // Emitted before the version is looked at, so a peer with another version counts as
        // greeted and keeps its TCP link; only the port signal is withheld.
        emit GreetingReceived();
        if (payload[0] == kUtilHello) {
            if (version == kProtocolVersion)
                emit HelloReceived(port);
            else
                VX_REPORT_EVENT("Connection attmepted from unit using protocol version %d, no UDP connection "
                                "established",
                                version);
        } else {
            if (version == kProtocolVersion)
                emit HelloAckReceived(port);
            else
                VX_REPORT_ERROR("CONNECTION HELLO received with version: %d should be %d", version,
                                kProtocolVersion);
        }
        break;
    }
    default:
        break; // unknown util messages are ignored
    }
}

void cTCPConnection::Close(bool lostComms)
{
    if (mClosing)
        return;
    // mClosing blocks re-entry from signals raised while waiting below. mClosed has to wait until
    // the farewell is written, because Transmit returns at once when it is set and the queued
    // frames would be lost.
    mClosing = true;
    if (!lostComms) {
        // Frames sent before the close go out before the farewell (Transmit aborts the socket
        // when the waiting bytes are over the limit).
        if (mSocket->state() == QAbstractSocket::ConnectedState)
            Transmit();
        if (mSocket->state() == QAbstractSocket::ConnectedState) {
            static const char bye[7] = { char(0xE0), 0x00, 0x03, 'B', 'Y', 'E', char(0xE7) };
            // Written straight to the socket, not through the queue, so it follows whatever
            // Transmit has just handed over.
            mSocket->write(bye, sizeof bye);
            // Everything waiting goes out, the farewell last: one wait writes only what the
            // system takes at once, and the socket is deleted after this (what is left unwritten
            // is lost, and the peer sees a close without a farewell).
            QElapsedTimer writing;
            writing.start();
            while (mSocket->bytesToWrite() > 0 && mSocket->state() == QAbstractSocket::ConnectedState) {
                // The time-out covers the whole loop, not each wait: after 12000 ms, the next wait
                // gets at most 18000.
                const qint64 left = kByeWriteTimeoutMs - writing.elapsed();
                if (left <= 0 || !mSocket->waitForBytesWritten(static_cast<int>(left)))
                    break;
            }
        }
        mClosed.store(true);
    } else if (mSocket->isOpen()) {
        mSocket->close();
    }
    mDisconnected = true;
    emit TCPConnectionDisconnected();
}
