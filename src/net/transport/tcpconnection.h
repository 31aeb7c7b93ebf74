// One TCP link of the network object protocol: frames outgoing messages, feeds received bytes to
// the frame parser, stamps every received message with this connection's id and posts it into the
// registry router, and handles the greeting (HELLO, HELLO ACK) and the farewell ("BYE").
//
// Util payloads (words big-endian):
//   HELLO      1, version, UDP port   sent by the side that opened the connection
//   HELLO ACK  2, version, UDP port   the accepting side's answer
//   heartbeat  3                      UDP only, once a second
//   farewell   'B' 'Y' 'E'            the sender is closing
//
// The connection lives on its connection thread (it is made there); its slots and the parser run
// there. SendVXNetMessage may be called from any thread: frames are appended to the connection's
// send queue and one queued Send signal per batch has the connection thread write them, so every
// socket write happens there, in send order, without a queued event per frame.
//
// The bytes waiting for a peer (the send queue plus the socket's own write buffer) are bounded by
// the pool's send buffer limit: a peer that stops reading while its heartbeat goes on would
// otherwise make them grow until the process runs out of memory. Past the limit the connection
// reports once, drops everything waiting, aborts the socket and emits SendBufferOverflowed, which
// the connection thread handles like a socket error. Senders never wait for the socket.
#pragma once

#include "net/transport/connectionbase.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <atomic>

class QTcpSocket;

class cTCPConnection : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    static constexpr UBYTE kProtocolVersion = 3;
    static constexpr UBYTE kUtilHello = 1;
    static constexpr UBYTE kUtilHelloAck = 2;
    static constexpr UBYTE kUtilHeartbeat = 3;
    static constexpr int kByeWriteTimeoutMs = 30000;
    static constexpr int kReadPieceSize = 256;

    // The socket stays owned by the caller (the connection thread).
    cTCPConnection(QTcpSocket* socket, UWORD connectionId);
    ~cTCPConnection() override;

    void SendVXNetMessage(const cVXNetMessage& message) override;
    void SendUtilMessage(const UBYTE* payload, UWORD length) override;
    void VXNetMessageReceived(cVXNetMessage& message) override;
    void UtilMessageReceived(const UBYTE* payload, UWORD length) override;
    void UtilFrameReceived(const UBYTE* payload, UWORD length) override;

    void SendHello(UWORD udpPort);
    void SendHelloAck(UWORD udpPort);

    // Orderly (lostComms false): writes "BYE" while connected and waits for it to be written,
    // then drops every later send. Lost (true): closes the socket without a farewell. Either way
    // reports the disconnection once. A second call does nothing. Connection thread only.
    void Close(bool lostComms);

    bool IsClosed() const { return mClosed; }
    bool IsByeReceived() const { return mByeReceived; }
    QTcpSocket* GetSocket() const { return mSocket; }

    // Stamps a received message with the receiving connection's id; subscription requests also
    // get it as the subscriber's connection id (first payload word). Shared with UDP.
    static void StampReceivedMessage(cVXNetMessage& message, UWORD connectionId);

signals:
    // Frames are waiting in the send queue (emitted when the queue stops being empty).
    void Send();
    void HelloReceived(quint16 udpPort);
    void HelloAckReceived(quint16 udpPort);
    // A well-formed HELLO or HELLO ACK arrived, of any protocol version: the peer has greeted.
    void GreetingReceived();
    void TCPConnectionDisconnected();
    // The waiting bytes went over the limit; the socket has been aborted (connection thread).
    void SendBufferOverflowed();

public slots:
    // Writes every waiting frame to the socket (connection thread).
    void Transmit();
    void Receive();

protected:
    // Appends a frame of `size` bytes to the send queue; `write` fills it in place.
    template <typename tWriter>
    void QueueFrame(qsizetype size, tWriter write);
    // Past the send buffer limit: reports, drops what waits, aborts the socket and emits
    // SendBufferOverflowed. Connection thread.
    void CloseOnSendBufferOverflow();

    QTcpSocket* mSocket;
    QMutex mQueueLock; // guards mQueue
    QByteArray mQueue;
    QByteArray mWriting;
    // The send buffer limit, read from the pool when the connection is made.
    const qint64 mSendBufferLimit;
    // The socket's write buffer as last seen on the connection thread, for senders on other threads.
    std::atomic<qint64> mSocketBacklog { 0 };
    // The limit was passed: nothing is queued any more (set under the queue lock).
    std::atomic<bool> mSendOverflow { false };
    // Atomic: sends come from other threads.
    std::atomic<bool> mClosed { false };
    bool mByeReceived = false;
};
