// A hostile host on the network against the real editor program (in this process, with its own
// TCP server) and the unit program: 1,000 connect-and-close cycles without a greeting, 20 greeted
// connections that vanish without a farewell, random frames (random handles, methods and payload
// lengths, truncated frames, junk, oversize lengths) and random datagrams to the UDP ports, and 20
// idle connections that never greet, held while the editor connects. Afterwards the editor
// connects to the unit as slave, a clean client is served by both, neither has crashed, and
// neither has grown by more than kMemoryBoundBytes of resident memory. About 25 s (the idle
// connections end by the 10-second greeting time-out); ctest label "slow". And a crowd of greeted
// connections of the hostile host that holds every id it can get on both programs leaves a clean
// client of another address served by both, the editor still connected.
#include "editor/app/editorprogram.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/remote/remotetesthelpers.h"
#include "editor/unit/unitprocess.h"
#include "net/transport/networkconnection.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tst_hostilepeers {

using namespace vxremotetest;

constexpr qint64 kMemoryBoundBytes = qint64(64) * 1024 * 1024;
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed memory in quarantine (256 MB): resident memory says nothing there.
constexpr bool kMemoryIsMeasured = false;
#else
constexpr bool kMemoryIsMeasured = true;
#endif
constexpr int kCycles = 1000;
constexpr int kGreetedConnections = 20;
constexpr int kIdleConnections = 20;
constexpr int kRandomFrames = 20000;
constexpr int kRandomDatagrams = 2000;
// How long a greeting waits for its HELLO ACK, and how long the greeted connections of one program
// may take to be served: generous, for a loaded machine (each ends early when its condition holds).
constexpr int kAnswerLimitMs = 20000;
constexpr int kGreetedLimitMs = 30000;
// How long a connect waits to be taken. While a program's accept queue is full (a flood outpaces a
// program that a loaded machine leaves seconds behind) the kernel drops the handshake and the client
// sends it again 1, 3, 7 and 15 s after the first; a program that stopped listening refuses at once.
constexpr int kConnectLimitMs = 20000;

// Resident memory of a process (Linux).
qint64 ResidentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// A blocking loopback socket (plain POSIX: it runs on a thread of its own while the editor's event
// loop runs on the test thread). The hostile host has an address of its own, 127.0.0.2, as a host
// on the network would: the unit is 127.0.0.1.
class cRawSocket
{
public:
    explicit cRawSocket(int type = SOCK_STREAM, quint32 from = kHostileAddress)
        : mFd(::socket(AF_INET, type, 0))
    {
        const timeval timeout = Interval(kTimeoutMs);
        ::setsockopt(mFd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        SetSendTimeout(kTimeoutMs);
        sockaddr_in source {};
        source.sin_family = AF_INET;
        source.sin_addr.s_addr = htonl(from);
        ::bind(mFd, reinterpret_cast<const sockaddr*>(&source), sizeof source);
    }
    static constexpr quint32 kHostileAddress = 0x7F000002;
    static constexpr quint32 kCleanAddress = 0x7F000003;
    ~cRawSocket() { Close(false); }
    cRawSocket(const cRawSocket&) = delete;
    cRawSocket& operator=(const cRawSocket&) = delete;

    // False when the program refused the connection or did not take it within kConnectLimitMs.
    bool Connect(quint16 port)
    {
        const sockaddr_in address = Address(port);
        SetSendTimeout(kConnectLimitMs);
        const bool connected = ::connect(mFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        mConnectError = connected ? 0 : errno;
        SetSendTimeout(kTimeoutMs);
        return connected;
    }
    // Why the last connect failed ("" when it did not).
    QString ConnectError() const
    {
        if (mConnectError == EINPROGRESS || mConnectError == EAGAIN)
            return QStringLiteral("not taken within %1 ms").arg(kConnectLimitMs);
        return mConnectError ? QString::fromLocal8Bit(std::strerror(mConnectError)) : QString();
    }
    bool Send(const QByteArray& bytes)
    {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(mFd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }
    // The port the socket is bound to (a datagram socket gets one at once).
    quint16 LocalPort() const
    {
        sockaddr_in address {};
        socklen_t length = sizeof address;
        if (::getsockname(mFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return 0;
        return ntohs(address.sin_port);
    }
    void SendTo(quint16 port, const QByteArray& bytes)
    {
        const sockaddr_in address = Address(port);
        ::sendto(mFd, bytes.constData(), static_cast<size_t>(bytes.size()), 0, reinterpret_cast<const sockaddr*>(&address),
                 sizeof address);
    }
    // Waits up to `limitMs` for the first bytes; empty when the peer closed first or none came.
    QByteArray ReceiveWithin(int limitMs)
    {
        QElapsedTimer waited;
        waited.start();
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(mFd, buffer, sizeof buffer, 0);
            if (n > 0)
                return QByteArray(buffer, static_cast<qsizetype>(n));
            const bool timedOut = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
            if (!timedOut || waited.elapsed() >= limitMs)
                return {};
        }
    }
    // Reads what is there (waiting up to the receive time-out for the first bytes).
    QByteArray Receive(bool wait)
    {
        char buffer[4096];
        const ssize_t n = ::recv(mFd, buffer, sizeof buffer, wait ? 0 : MSG_DONTWAIT);
        return n > 0 ? QByteArray(buffer, static_cast<qsizetype>(n)) : QByteArray();
    }
    // Closed with a FIN, or reset (linger 0).
    void Close(bool reset)
    {
        if (mFd < 0)
            return;
        if (reset) {
            linger off { 1, 0 };
            ::setsockopt(mFd, SOL_SOCKET, SO_LINGER, &off, sizeof off);
        }
        ::close(mFd);
        mFd = -1;
    }

private:
    // The time-out of one receive or send call (the waits above loop over it).
    static constexpr int kTimeoutMs = 2000;

    static timeval Interval(int milliseconds) { return { milliseconds / 1000, (milliseconds % 1000) * 1000 }; }
    // The send time-out, which also bounds a connect.
    void SetSendTimeout(int milliseconds)
    {
        const timeval timeout = Interval(milliseconds);
        ::setsockopt(mFd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    }
    static sockaddr_in Address(quint16 port)
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    int mFd;
    int mConnectError = 0;
};

// The UDP port of a HELLO ACK (0 when the program closed the connection unanswered or nothing came
// within the limit).
quint16 ReadHelloAck(cRawSocket& socket)
{
    const QByteArray reply = socket.ReceiveWithin(kAnswerLimitMs);
    if (!IsHelloAck(reply))
        return 0;
    return static_cast<quint16>((quint8(reply[5]) << 8) | quint8(reply[6]));
}

// UDP ports of the host's own, held as long as the object lives, for the ports its greetings name:
// the programs send their heartbeats to the greeting's address and port, and a port nobody here
// holds may be another test's (a unit finder's, say) in the same network.
class cOwnUdpPorts
{
public:
    cOwnUdpPorts(int count, quint32 from)
    {
        for (int i = 0; i < count; ++i)
            mSockets.push_back(std::make_unique<cRawSocket>(SOCK_DGRAM, from));
    }
    quint16 Port(int i) const { return mSockets[static_cast<std::size_t>(i) % mSockets.size()]->LocalPort(); }
    int Count() const { return static_cast<int>(mSockets.size()); }

private:
    std::vector<std::unique_ptr<cRawSocket>> mSockets;
};

// The hostile host. Everything it sends comes from one seeded generator: a failure repeats.
class cHostileHost
{
public:
    explicit cHostileHost(std::vector<quint16> targets, std::vector<quint16> datagramPorts)
        : mTargets(std::move(targets))
        , mDatagramPorts(std::move(datagramPorts))
        , mRandom(20261217)
        , mOwnUdp(kGreetedConnections, cRawSocket::kHostileAddress)
    {
    }

    // Runs the attacks that end by themselves (cycles, vanishing greeted peers, random input), up
    // to the first failure (past it each connect of a locked-out host would wait its whole limit).
    void RunAttacks()
    {
        for (const auto attack : { &cHostileHost::ConnectAndClose, &cHostileHost::GreetAndVanish,
                                   &cHostileHost::RandomInput })
            for (quint16 port : mTargets) {
                if (!Failures().isEmpty())
                    return;
                (this->*attack)(port);
            }
    }
    // Opens idle connections to the port and keeps them until the host is destroyed: at least
    // kIdleConnections, more (up to twice as many) until `enough` holds.
    void HoldIdleConnections(quint16 port, const std::function<bool()>& enough = {})
    {
        for (int i = 0; i < 2 * kIdleConnections; ++i) {
            if (i >= kIdleConnections && (!enough || enough()))
                return;
            auto socket = std::make_unique<cRawSocket>();
            if (socket->Connect(port))
                mIdle.push_back(std::move(socket));
            if (i >= kIdleConnections)
                ::usleep(50000);
        }
    }
    QStringList Failures() const
    {
        std::lock_guard<std::mutex> locker(mFailuresLock);
        return mFailures;
    }

private:
    void Fail(const QString& text)
    {
        std::lock_guard<std::mutex> locker(mFailuresLock);
        mFailures << text;
    }

    // Stops at the first connect that fails: a host the program locked out stays locked out.
    void ConnectAndClose(quint16 port)
    {
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            cRawSocket socket;
            const bool ok = socket.Connect(port);
            socket.Close(cycle % 2 == 1);
            if (!ok) {
                Fail(QStringLiteral("port %1: connect %2 of %3 failed (%4)")
                         .arg(port).arg(cycle + 1).arg(kCycles).arg(socket.ConnectError()));
                return;
            }
            // Paced a little: a flood faster than the program takes connections only fills the
            // kernel's accept queue, whose dropped handshakes the client retries after a second.
            ::usleep(500);
        }
    }

    void GreetAndVanish(quint16 port)
    {
        std::vector<std::unique_ptr<cRawSocket>> sockets;
        int greeted = 0;
        QElapsedTimer waited;
        waited.start();
        for (int i = 0; i < kGreetedConnections; ++i) {
            for (;;) {
                auto socket = std::make_unique<cRawSocket>();
                const bool answered = socket->Connect(port) && socket->Send(Hello(mOwnUdp.Port(i)))
                                      && ReadHelloAck(*socket) != 0;
                // An id of the connections closed just before comes free once the program has seen
                // the close; until then a greeting is refused. The served ones are tried again
                // until the limit; the last one is expected to be refused and is tried once.
                if (answered || i == kGreetedConnections - 1 || waited.elapsed() >= kGreetedLimitMs) {
                    greeted += answered ? 1 : 0;
                    sockets.push_back(std::move(socket));
                    break;
                }
                socket->Close(true);
                ::usleep(100000);
            }
        }
        // 19 are served (the last id stays free for the program's own connections).
        if (greeted < kGreetedConnections - 1)
            Fail(QStringLiteral("port %1: only %2 greeted connections answered").arg(port).arg(greeted));
        for (std::size_t i = 0; i < sockets.size(); ++i)
            sockets[i]->Close(i % 2 == 0); // no farewell
    }

    QByteArray RandomBytes(int count)
    {
        QByteArray bytes(count, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = static_cast<char>(mRandom() & 0xFF);
        return bytes;
    }
    int Below(int n) { return static_cast<int>(mRandom() % static_cast<unsigned>(n)); }

    QByteArray RandomFrame()
    {
        static const UWORD kMethods[] = { 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0x100, 0x101, 0x102, 0x103,
                                          0x1000, 0x1001, 0x1002, 0x1003, 0x1010, 0x1020 };
        const int kind = Below(10);
        if (kind == 0)
            return RandomBytes(1 + Below(100)); // junk
        if (kind == 1) { // an oversize length that never completes
            QByteArray frame = QByteArray::fromHex("f0") + RandomBytes(8) + QByteArray::fromHex("ffff");
            return frame + RandomBytes(Below(300));
        }
        if (kind == 2) // a util frame with random contents
            return UtilFrame(RandomBytes(Below(12)));
        const UWORD destination = static_cast<UWORD>(Below(4) == 0 ? mRandom() : 1 + Below(600));
        const UWORD method = static_cast<UWORD>(Below(3) == 0 ? mRandom() : kMethods[Below(std::size(kMethods))]);
        const QByteArray payload = RandomBytes(Below(5) == 0 ? Below(2000) : Below(40));
        // A declared length that lies now and then (the frame is truncated or overlong).
        const int declared = kind == 3 ? Below(0x10000) : int(payload.size());
        QByteArray frame;
        frame.append(char(0xF0));
        for (UWORD word : { UWORD(mRandom()), destination, UWORD(mRandom()), method, UWORD(declared) })
            frame.append(char(word >> 8)).append(char(word & 0xFF));
        return frame.append(payload).append(char(0xF7));
    }

    void RandomInput(quint16 port)
    {
        // Greeted connections carry most of it (their UDP ports take datagrams); ungreeted ones
        // and those cut off mid-frame get the rest. Datagrams go only to ports the programs hold
        // at that moment: the long-lived ones given, and a greeted connection's while it is open
        // (a port a closed connection gave up may be another test's by then). Each connection
        // takes its share of them, in proportion to its frames.
        cRawSocket datagrams(SOCK_DGRAM);
        int sent = 0;
        while (sent < kRandomFrames) {
            cRawSocket socket;
            if (!socket.Connect(port)) {
                Fail(QStringLiteral("port %1: random input could not connect").arg(port));
                return;
            }
            std::vector<quint16> udpPorts = mDatagramPorts;
            const bool greet = Below(4) != 0;
            if (greet) {
                socket.Send(Hello(mOwnUdp.Port(Below(mOwnUdp.Count()))));
                if (const quint16 udp = ReadHelloAck(socket))
                    udpPorts.push_back(udp);
            }
            const int frames = 50 + Below(500);
            for (int i = 0; i < frames * kRandomDatagrams / kRandomFrames && !udpPorts.empty(); ++i) {
                const QByteArray bytes = Below(3) == 0 ? QByteArray::fromHex("e0000103e7") : RandomBytes(1 + Below(600));
                datagrams.SendTo(udpPorts[static_cast<std::size_t>(Below(int(udpPorts.size())))], bytes);
            }
            for (int i = 0; i < frames && sent < kRandomFrames; ++i, ++sent) {
                if (!socket.Send(RandomFrame()))
                    break; // the program closed it (a farewell frame, or a full send buffer)
                if (i % 50 == 0)
                    socket.Receive(false); // keep replies from piling up
            }
            socket.Close(Below(2) == 0);
        }
    }

    std::vector<quint16> mTargets;
    std::vector<quint16> mDatagramPorts;
    std::mt19937 mRandom;
    cOwnUdpPorts mOwnUdp;
    std::vector<std::unique_ptr<cRawSocket>> mIdle;
    mutable std::mutex mFailuresLock;
    QStringList mFailures;
};

// A clean client: greets and gets the HELLO ACK.
bool CleanClientIsServed(quint16 port)
{
    const cOwnUdpPorts udp(1, cRawSocket::kCleanAddress);
    cRawSocket socket(SOCK_STREAM, cRawSocket::kCleanAddress);
    return socket.Connect(port) && socket.Send(Hello(udp.Port(0))) && ReadHelloAck(socket) != 0;
}

class tst_HostilePeers : public QObject
{
    Q_OBJECT

private slots:
    void neitherProgramIsLockedOutFrozenOrCrashed();
    void aGreetedCrowdOfOneHostLeavesAClientServed();
};

void tst_HostilePeers::neitherProgramIsLockedOutFrozenOrCrashed()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));
    const qint64 unitPid = unit.Process().processId();
    const quint16 editorPort = FreeLoopbackPort();

    cInProcessEditor editor(unit, QStringLiteral("secret"), nullptr, editorPort);
    // Two greeting time-outs of 10 s each come before the end, on a machine that may be slow.
    editor.mRunLimitMs = 180000;
    cHostileHost host({ editorPort, unit.Port() }, { unit.DiscoveryPort() });
    std::atomic<bool> attacksDone { false };
    std::atomic<bool> editorIdleHeld { false };
    std::thread attacker;
    std::thread idleOnEditor;
    UBYTE editorConnectionsWhenConnecting = 0;
    qint64 editorMemoryBefore = 0;
    qint64 unitMemoryBefore = 0;
    qint64 editorMemoryAfter = 0;
    qint64 unitMemoryAfter = 0;
    bool cleanClientsServed = false;
    int unitGreetingTimeOuts = 0;
    QElapsedTimer clock;

    editor.mOnRunStarted = [&](int run) {
        if (run != 1)
            return;
        editorMemoryBefore = ResidentBytes(QCoreApplication::applicationPid());
        unitMemoryBefore = ResidentBytes(unitPid);
        clock.start();
        attacker = std::thread([&] {
            host.RunAttacks();
            host.HoldIdleConnections(unit.Port());
            attacksDone.store(true);
        });
    };
    // The unit closes the idle connections held on it (its greeting time-out; until then it has no
    // id for the editor). Then idle connections take every id of the editor's server but the one
    // kept for its own connections, and the editor connects to the unit with that one.
    editor.mConnectWhen = [&] {
        if (!attacksDone.load())
            return false;
        unitGreetingTimeOuts = unit.CountLines(QStringLiteral("No greeting from 127.0.0.2 within 10000 ms"));
        if (unitGreetingTimeOuts == 0 || unit.LinesWith(QStringLiteral("CONNECTIONS ")).back() != "CONNECTIONS 0")
            return false;
        if (!idleOnEditor.joinable())
            idleOnEditor = std::thread([&] {
                host.HoldIdleConnections(editorPort, [] {
                    return cNetworkConnection::GetNumberOfNetworkConnections() == cNetworkConnection::kMaxConnections - 1;
                });
                editorIdleHeld.store(true);
            });
        editorConnectionsWhenConnecting = cNetworkConnection::GetNumberOfNetworkConnections();
        return editorIdleHeld.load() && editorConnectionsWhenConnecting == cNetworkConnection::kMaxConnections - 1;
    };
    const int result = editor.Run([&](int& phase) {
        if (phase != 3 || !cInProcessEditor::IsConnectedWithDialogShut())
            return;
        // Connected as slave. The editor's idle connections end by its greeting time-out too; then
        // a clean client is served by both programs.
        phase = 4;
        QTimer::singleShot(0, [&] {
            // The client runs on a thread of its own: the editor serves it from this thread.
            auto served = [&](quint16 port) {
                std::future<bool> answer = std::async(std::launch::async, [port] { return CleanClientIsServed(port); });
                WaitFor([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                        kAnswerLimitMs + 10000);
                return answer.get();
            };
            // Until the editor's greeting time-out has closed the idle connections, the client is
            // refused (every id but the one kept for outgoing connections is taken).
            QElapsedTimer waited;
            waited.start();
            bool editorServed = false;
            while (!editorServed && waited.elapsed() < 30000)
                editorServed = served(editorPort);
            cleanClientsServed = editorServed && served(unit.Port());
            editorMemoryAfter = ResidentBytes(QCoreApplication::applicationPid());
            unitMemoryAfter = ResidentBytes(unitPid);
            editor.Finish();
        });
    });
    if (attacker.joinable())
        attacker.join();
    if (idleOnEditor.joinable())
        idleOnEditor.join();

    // The host's own account first: a program that locks it out also keeps the run from its end.
    QVERIFY2(host.Failures().isEmpty(), qPrintable(host.Failures().join('\n')));
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QVERIFY(attacksDone.load());
    QVERIFY(unit.IsRunning());
    QVERIFY(cleanClientsServed);
    QVERIFY(unitGreetingTimeOuts > 0);
    QCOMPARE(int(editorConnectionsWhenConnecting), cNetworkConnection::kMaxConnections - 1);
    qInfo("resident memory: editor %lld -> %lld KiB, unit %lld -> %lld KiB, %lld ms", editorMemoryBefore / 1024,
          editorMemoryAfter / 1024, unitMemoryBefore / 1024, unitMemoryAfter / 1024, clock.elapsed());
    QVERIFY(editorMemoryBefore > 0 && unitMemoryBefore > 0);
    if (kMemoryIsMeasured) {
        QVERIFY2(editorMemoryAfter - editorMemoryBefore < kMemoryBoundBytes, "the editor grew past the bound");
        QVERIFY2(unitMemoryAfter - unitMemoryBefore < kMemoryBoundBytes, "the unit grew past the bound");
    }
}

// The editor connected to the unit as slave; then the hostile host greets every id it can get on
// the editor's server and on the unit's and holds them. A clean client of another address is
// served by both all the same (in place of one of the crowd's), and the editor stays connected.
void tst_HostilePeers::aGreetedCrowdOfOneHostLeavesAClientServed()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));
    const quint16 editorPort = FreeLoopbackPort();
    cInProcessEditor editor(unit, QStringLiteral("secret"), nullptr, editorPort);

    struct sCrowded
    {
        int mGreeted = 0;
        bool mClientServed = false;
    };
    std::vector<std::unique_ptr<cRawSocket>> crowd;
    const cOwnUdpPorts crowdUdp(cNetworkConnection::kMaxConnections, cRawSocket::kHostileAddress);
    // Greets from the hostile address until a greeting is refused (the host holds its share);
    // then a clean client greets. Runs on a thread of its own: the editor serves from this one.
    const auto crowdThenClient = [&crowd, &crowdUdp](quint16 port) {
        sCrowded crowded;
        for (int i = 0; i < cNetworkConnection::kMaxConnections; ++i) {
            auto socket = std::make_unique<cRawSocket>();
            const bool answered = socket->Connect(port) && socket->Send(Hello(crowdUdp.Port(i)))
                                  && ReadHelloAck(*socket) != 0;
            crowd.push_back(std::move(socket));
            if (!answered)
                break;
            ++crowded.mGreeted;
        }
        crowded.mClientServed = CleanClientIsServed(port);
        return crowded;
    };
    sCrowded onEditor;
    sCrowded onUnit;
    bool stillConnected = false;
    const int result = editor.Run([&](int& phase) {
        if (phase != 3 || !cInProcessEditor::IsConnectedWithDialogShut())
            return;
        phase = 4;
        QTimer::singleShot(0, [&] {
            auto crowded = [&](quint16 port) {
                std::future<sCrowded> answer = std::async(std::launch::async, [&, port] { return crowdThenClient(port); });
                WaitFor([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                        cNetworkConnection::kMaxConnections * kAnswerLimitMs);
                return answer.get();
            };
            onEditor = crowded(editorPort);
            onUnit = crowded(unit.Port());
            stillConnected = cInProcessEditor::IsConnectedWithDialogShut();
            editor.Finish();
        });
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    // The editor's server keeps one id for its own connections; the unit's editor holds one there.
    QCOMPARE(onEditor.mGreeted, cNetworkConnection::kMaxConnections - 1);
    QCOMPARE(onUnit.mGreeted, cNetworkConnection::kMaxConnections - 2);
    QVERIFY(onEditor.mClientServed);
    QVERIFY(onUnit.mClientServed);
    QVERIFY(stillConnected);
}

VX_TEST_CLASS(tst_HostilePeers)

} // namespace tst_hostilepeers

#include "tst_hostilepeers.moc"
