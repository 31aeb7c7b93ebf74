// The UDP companion of an established connection: a socket bound to a free local IPv4 port that
// exchanges datagrams with the peer's UDP port learnt in the greeting. It carries the heartbeat and
// the object messages sent by UDP. Each datagram holds one frame and goes through the same parser
// as the TCP byte stream.
//
// The connection and its socket live on the connection thread. Sends come from other threads (the
// message pump, the heartbeat sender): the datagram is built under the send lock and handed to the
// connection thread through the queued SendDatagram signal, which keeps each sender's order; the
// socket is only ever touched on its own thread.
//
// Datagrams are accepted only from the peer's address (compared as IPv4) and announced port; none
// before the greeting has told the port.
#pragma once

#include "net/transport/connectionbase.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QUdpSocket>
#include <atomic>

class cUDPConnection : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    // Binds to any local IPv4 address and a free port.
    cUDPConnection(UWORD connectionId, const QHostAddress& remoteAddress);
    ~cUDPConnection() override;

    UWORD GetLocalPort() const { return mLocalPort; }
    UWORD GetRemotePort() const { return mRemotePort.load(); }
    const QHostAddress& GetRemoteAddress() const { return mRemoteAddress; }
    // Records the peer's port and registers the connection with the heartbeat (the pool's
    // NewUDPConnection). Do not call it while holding a connection thread's send lock.
    void SetRemotePort(UWORD port);

    void SendVXNetMessage(const cVXNetMessage& message) override;
    void SendUtilMessage(const UBYTE* payload, UWORD length) override;
    void VXNetMessageReceived(cVXNetMessage& message) override;
    void UtilMessageReceived(const UBYTE* payload, UWORD length) override;
    void UtilFrameReceived(const UBYTE* payload, UWORD length) override;

    // Only the first call acts: stops reading and closes the socket; sends are dropped from then
    // on. Connection thread only.
    void Close(bool lostComms);
    bool IsClosing() const { return mClosingFlag.load(); }
    bool IsLostCommsClose() const { return mLostCommsClose; }

signals:
    void SendDatagram(QByteArray datagram);

public slots:
    void ReadPendingDatagrams();
    void WriteDatagram(QByteArray datagram);

private:
    QUdpSocket mSocket;
    QHostAddress mRemoteAddress;
    quint32 mRemoteIPv4 = 0;
    QRecursiveMutex mSendLock;
    UWORD mLocalPort = 0;
    std::atomic<UWORD> mRemotePort { 0 };
    std::atomic<bool> mClosingFlag { false };
};
