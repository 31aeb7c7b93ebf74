// Harness of the transport tests: the peer process (vxpeer, a second process with the same
// runtime), the local runtime with its connection pool, and a wire tap that relays one TCP
// connection and its UDP heartbeat between the two processes and records every frame and datagram.
// Everything runs on loopback with ports chosen by the system.
#pragma once

#include "net/transport/networkconnection.h"
#include "support/childprocess.h"
#include "support/nettesthelpers.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vxtransporttest {

// Runs the event loop of the test thread until `done` holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    return vxtest::WaitUntil(done, timeoutMs);
}

// Keeps the event loop of the test thread running for a while.
inline void Spin(int milliseconds)
{
    WaitFor([] { return false; }, milliseconds);
}

inline QByteArray Hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper();
}

// The object frame of a message as the encoder writes it.
inline QByteArray ObjectFrame(UWORD connection, UWORD destination, UWORD source, UWORD method,
                              const QByteArray& payload)
{
    QByteArray frame;
    frame.append(char(0xF0));
    for (UWORD word : { connection, destination, source, method, static_cast<UWORD>(payload.size()) }) {
        frame.append(char(word >> 8));
        frame.append(char(word & 0xFF));
    }
    frame.append(payload);
    frame.append(char(0xF7));
    return frame;
}

// ---------------------------------------------------------------------------------------------
// The peer process

class cPeerProcess : public vxtest::cChildProcess
{
public:
    cPeerProcess()
        : cChildProcess(QStringLiteral("vxpeer"))
    {
    }

    // Starts the peer and waits for its READY line (it comes as soon as the peer listens; the limit
    // leaves room for a loaded machine).
    bool Start(const QStringList& arguments = {}, int timeoutMs = 120000)
    {
        return cChildProcess::Start(arguments, timeoutMs);
    }
};

// ---------------------------------------------------------------------------------------------
// The local runtime: router, pump, connection pool (with the heartbeat when asked), and the
// TCP port that clients connect to. Make local objects after it and destroy them before it.

class cTransportRuntime
{
public:
    explicit cTransportRuntime(quint16 tcpPort, bool heartbeat = true)
    {
        cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
        cNetworkConnection::SetTCPPort(tcpPort);
        cNetworkConnection::SetLegacyUDPPort(cNetworkConnection::kDefaultLegacyUDPPort);
        cNetworkConnection::SetConnectTimeout(cNetworkConnection::kDefaultConnectTimeoutMs);
        cNetworkConnection::SetSendBufferLimit(cNetworkConnection::kDefaultSendBufferLimit);
        mRuntime = std::make_unique<vxtest::cTestRuntime>();
        mRuntime->StartPump();
        mPool = cNetworkConnection::Instance();
        if (heartbeat && mPool)
            mPool->CreateLostCommsControllers();
    }
    ~cTransportRuntime()
    {
        cNetworkConnection::DestroyInstance();
        mRuntime.reset();
    }
    cTransportRuntime(const cTransportRuntime&) = delete;
    cTransportRuntime& operator=(const cTransportRuntime&) = delete;

    cNetworkConnection& Pool() const { return *mPool; }
    vxtest::cTestRuntime& Runtime() const { return *mRuntime; }

private:
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
    cNetworkConnection* mPool = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The wire tap: the local side connects to the tap's TCP port; the tap connects to the peer and
// forwards whole frames both ways, recording them. It replaces the UDP port of HELLO and HELLO
// ACK by its relay's port, so both sides send their datagrams through the relay, which records
// and forwards them. Options change the greeting on its way (protocol versions, a second HELLO).

struct sTapRecord
{
    bool mToPeer;
    QByteArray mBytes;
    qint64 mAtMs;
};

class cWireTap : public QObject
{
public:
    explicit cWireTap(quint16 peerPort)
        : mPeerPort(peerPort)
    {
        mClock.start();
        mServer.listen(QHostAddress::LocalHost, 0);
        mRelay.bind(QHostAddress::LocalHost, 0);
        connect(&mServer, &QTcpServer::newConnection, this, [this] { Accept(); });
        connect(&mRelay, &QUdpSocket::readyRead, this, [this] { Relay(); });
    }

    quint16 Port() const { return mServer.serverPort(); }
    quint16 RelayPort() const { return mRelay.localPort(); }
    quint16 ClientUdpPort() const { return mClientUdpPort; }
    quint16 PeerUdpPort() const { return mPeerUdpPort; }

    std::optional<int> mHelloVersion; // rewrite the version of HELLO
    std::optional<int> mHelloAckVersion; // rewrite the version of HELLO ACK
    bool mDuplicateHello = false; // pass HELLO on twice

    std::vector<sTapRecord> Frames(bool toPeer) const { return Select(mFrames, toPeer); }
    std::vector<sTapRecord> Datagrams(bool toPeer) const { return Select(mDatagrams, toPeer); }
    // The original (unmodified) frames with this prefix, in one direction.
    int CountFrames(bool toPeer, const QByteArray& prefix) const
    {
        int count = 0;
        for (const sTapRecord& record : mFrames)
            if (record.mToPeer == toPeer && record.mBytes.startsWith(prefix))
                ++count;
        return count;
    }
    bool ClientClosed() const { return mClientClosed; }

private:
    static std::vector<sTapRecord> Select(const std::vector<sTapRecord>& records, bool toPeer)
    {
        std::vector<sTapRecord> result;
        for (const sTapRecord& record : records)
            if (record.mToPeer == toPeer)
                result.push_back(record);
        return result;
    }

    void Accept()
    {
        QTcpSocket* socket = mServer.nextPendingConnection();
        if (mClient) { // one connection only
            socket->abort();
            socket->deleteLater();
            return;
        }
        mClient = socket;
        mClient->setParent(this);
        mUpstream = new QTcpSocket(this);
        mUpstream->connectToHost(QHostAddress::LocalHost, mPeerPort);
        connect(mClient, &QTcpSocket::readyRead, this, [this] { Forward(true); });
        connect(mUpstream, &QTcpSocket::readyRead, this, [this] { Forward(false); });
        // The other side is closed a moment later, so that an answer on its way is still recorded.
        connect(mClient, &QTcpSocket::disconnected, this, [this] {
            mClientClosed = true;
            QTimer::singleShot(1000, mUpstream, [this] { mUpstream->disconnectFromHost(); });
        });
        connect(mUpstream, &QTcpSocket::disconnected, this, [this] {
            QTimer::singleShot(1000, mClient, [this] { mClient->disconnectFromHost(); });
        });
    }

    void Forward(bool toPeer)
    {
        QTcpSocket* from = toPeer ? mClient : mUpstream;
        QTcpSocket* to = toPeer ? mUpstream : mClient;
        QByteArray& buffer = toPeer ? mToPeerBuffer : mFromPeerBuffer;
        buffer.append(from->readAll());
        while (!buffer.isEmpty()) {
            const auto first = static_cast<unsigned char>(buffer[0]);
            qsizetype size = 1; // a byte outside frames
            if (first == 0xE0 || first == 0xF0) {
                const int lengthAt = first == 0xE0 ? 1 : 9;
                if (buffer.size() < lengthAt + 2)
                    return;
                const int length = (static_cast<unsigned char>(buffer[lengthAt]) << 8)
                                   | static_cast<unsigned char>(buffer[lengthAt + 1]);
                size = length + (first == 0xE0 ? 4 : 12);
                if (buffer.size() < size)
                    return;
            }
            QByteArray frame = buffer.left(size);
            buffer.remove(0, size);
            mFrames.push_back({ toPeer, frame, mClock.elapsed() });
            int copies = 1;
            if (frame.size() == 8 && frame.startsWith(QByteArray::fromHex("e0000401")) && toPeer) {
                mClientUdpPort = static_cast<quint16>((static_cast<unsigned char>(frame[5]) << 8)
                                                      | static_cast<unsigned char>(frame[6]));
                SetPort(frame, RelayPort());
                if (mHelloVersion)
                    frame[4] = char(*mHelloVersion);
                if (mDuplicateHello)
                    copies = 2;
            } else if (frame.size() == 8 && frame.startsWith(QByteArray::fromHex("e0000402")) && !toPeer) {
                mPeerUdpPort = static_cast<quint16>((static_cast<unsigned char>(frame[5]) << 8)
                                                    | static_cast<unsigned char>(frame[6]));
                SetPort(frame, RelayPort());
                if (mHelloAckVersion)
                    frame[4] = char(*mHelloAckVersion);
            }
            for (int i = 0; i < copies; ++i)
                to->write(frame);
        }
    }

    static void SetPort(QByteArray& frame, quint16 port)
    {
        frame[5] = char(port >> 8);
        frame[6] = char(port & 0xFF);
    }

    void Relay()
    {
        while (mRelay.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = mRelay.receiveDatagram();
            const quint16 from = static_cast<quint16>(datagram.senderPort());
            if (from != 0 && from == mClientUdpPort) {
                mDatagrams.push_back({ true, datagram.data(), mClock.elapsed() });
                if (mPeerUdpPort)
                    mRelay.writeDatagram(datagram.data(), QHostAddress::LocalHost, mPeerUdpPort);
            } else if (from != 0 && from == mPeerUdpPort) {
                mDatagrams.push_back({ false, datagram.data(), mClock.elapsed() });
                mRelay.writeDatagram(datagram.data(), QHostAddress::LocalHost, mClientUdpPort);
            }
        }
    }

    quint16 mPeerPort;
    QElapsedTimer mClock;
    QTcpServer mServer;
    QUdpSocket mRelay;
    QTcpSocket* mClient = nullptr;
    QTcpSocket* mUpstream = nullptr;
    QByteArray mToPeerBuffer;
    QByteArray mFromPeerBuffer;
    quint16 mClientUdpPort = 0;
    quint16 mPeerUdpPort = 0;
    bool mClientClosed = false;
    std::vector<sTapRecord> mFrames;
    std::vector<sTapRecord> mDatagrams;

public:
    qint64 Now() const { return mClock.elapsed(); }
};

} // namespace vxtransporttest
