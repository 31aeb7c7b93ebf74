// The process-wide pool of network connections: up to 20 connection threads, known by the
// connection ids 1 to 20 (0xFFFF: none). It hands out and takes back the ids, opens connections to
// hosts (in the background; tests may also wait for one), takes over the connections the TCP
// server accepts, routes every outgoing network message to the thread of its connection id, owns
// the two heartbeat controllers, turns a lost heartbeat or a closed connection into the orderly
// removal of the connection, and announces connections that end. A find of a unit path has it
// open the connection to that unit in the background and tells the registry router when the
// attempt ends (GetConnectionForHost).
//
// It is the installed cNetworkTransport of the object layer, created with the registry router of
// each run (router-created hook) and destroyed by the teardown (DestroyInstance).
//
// Threads: the pool lives in the main thread; removals always run there (queued). Sends, lookups
// and the heartbeat reach it from the pump, the heartbeat threads and the connection threads. The
// pool lock (recursive) guards the ids, the count and the slots, and spans every look-up of a
// thread together with the hand-over to it, so no thread is used after its removal.
// NumberOfConnectionsChanged is emitted while the pool lock is held: connect its receivers queued.
//
// Ports: the TCP port (server and clients, default 51321; the server's own port can be set apart
// for tests that run a unit and an editor on one machine), the legacy UDP port (51324), the
// connect time-out (10 s), the greeting time-out (10 s) and the send buffer limit (32 MiB, read
// when a TCP connection is made) are process-wide settings read when used; tests set their own.
//
// No peer may lock the program out: a connection the peer closes is removed at once, an accepted
// connection that does not greet within the greeting time-out is closed, accepted connections
// never hold more than kMaxConnections - kIdsKeptForOutgoing ids (the rest is kept for this
// program's own connections to units), and a removed connection's thread ends and is deleted
// without holding up the main thread (an orderly farewell may wait on a slow peer); its id is free
// again when it has ended. When the accepted connections hold all their ids, a newcomer from an
// address that holds fewer of them than the busiest address is served in place of one of the
// busiest address's connections (one that has not greeted, else its newest): one host opening many
// connections never keeps others from being served.
//
// Lookups by host name find this program's own (outgoing) connection to that host: a peer that
// connected from the unit's address never takes what is meant for the unit. Only where no own
// connection exists do the general lookups (GetConnectionIdForHost, DisconnectFromHost) fall back
// to a connection the host opened. Of several such connections to one host (an attempt that was
// cancelled leaves its connection closing while the next one is made) a lookup gives one that is
// not being closed, and of those the one placed last: the current attempt's. A client connection
// counts from the moment it is made, also before the pool has handled its report.
//
// The send buffer limit bounds the bytes waiting to be written to one peer (queued frames and the
// socket's write buffer). A peer that stops reading while its heartbeat goes on is closed when it
// is passed, like a socket error (error flag set, QAbstractSocket::SocketResourceError). It is far
// above any normal burst (a whole show's parameter sync is a few MB).
#pragma once

#include "net/core/networktransport.h"
#include "net/core/vxnetmessage.h"
#include "net/core/vxtypes.h"

#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <array>
#include <atomic>
#include <string>
#include <vector>

class cClientConnectionThread;
class cConnectionThreadBase;
class cLostCommsReceiverController;
class cLostCommsSenderController;

class cNetworkConnection : public QObject, public cNetworkTransport
{
    Q_OBJECT
public:
    static constexpr int kMaxConnections = 20;
    static constexpr quint16 kDefaultTCPPort = 51321;
    static constexpr quint16 kDefaultLegacyUDPPort = 51324;
    static constexpr int kDefaultConnectTimeoutMs = 10000;
    static constexpr int kDefaultGreetingTimeoutMs = 10000;
    // Ids that accepted connections leave free for this program's own connections.
    static constexpr int kIdsKeptForOutgoing = 1;
    static constexpr qint64 kDefaultSendBufferLimit = qint64(32) * 1024 * 1024;
    static constexpr qint64 kLegacyWaitMs = 1000;
    static constexpr int kLegacyPollMs = 10;

    // The pool, created on first use; none (reported) while access is not allowed.
    static cNetworkConnection* Instance();
    // The pool when it exists; never creates it and never reports.
    static cNetworkConnection* ExistingInstance();
    // Stops the heartbeat, closes every connection and deletes the pool: the one teardown of the
    // transport, for the program and its tests alike.
    static void DestroyInstance();
    static void SetNetworkConnectionAccessAllowed(bool allowed);
    // Installs the router-created hook that makes the pool with each run's registry router.
    static void InstallRouterHook();

    static void SetTCPPort(quint16 port);
    static quint16 GetTCPPort();
    static void SetLegacyUDPPort(quint16 port);
    static quint16 GetLegacyUDPPort();
    // The port the TCP server listens on; 0 (the default) means the TCP port.
    static void SetServerPort(quint16 port);
    static quint16 GetServerPort();
    static void SetConnectTimeout(int milliseconds);
    static int GetConnectTimeout();
    static void SetGreetingTimeout(int milliseconds);
    static int GetGreetingTimeout();
    // Values below 1 are taken as 1.
    static void SetSendBufferLimit(qint64 bytes);
    static qint64 GetSendBufferLimit();

    ~cNetworkConnection() override;

    void CloseAllConnections();
    void CreateLostCommsControllers();
    void DestroyLostCommsControllers();
    cLostCommsReceiverController* GetLostCommsReceiver();

    // Ids. An outgoing connection may take any free id, an incoming one all but the last
    // kIdsKeptForOutgoing; none left: reported, kNoConnection.
    UWORD AcquireNextAvaiableConnectionID(bool outgoing = true, const std::string& host = {});
    void ReleaseConnectionID(UWORD connectionId);

    // Opening and accepting. ConnectToHostBlocking waits for the attempt (up to the connect
    // time-out): never on the message pump or the GUI thread.
    cClientConnectionThread* ConnectToHost(const std::string& host);
    UWORD ConnectToHostBlocking(const std::string& host);
    void NewIncomingConnection(qintptr socketDescriptor);

    // Lookup and control by host.
    UWORD GetConnectionIdForHost(const std::string& host);
    // This program's own connection to the host, never one the host opened; kNoConnection when none.
    UWORD GetOutgoingConnectionIdForHost(const std::string& host);
    void DisconnectFromHost(const std::string& host);
    // Closes the one connection with this id (a host may have several: its own server-side ones
    // beside this program's link to it); false when the id holds none.
    bool DisconnectConnection(UWORD connectionId);
    void SetHostIsLegacy(const std::string& host);
    QHostAddress GetHostAddress(const std::string& host);
    std::string GetHostName(UWORD connectionId);
    std::string GetHostNameOfConnection(UWORD connectionId);
    // Only for use on the pool's thread (a thread may be removed and deleted there).
    cConnectionThreadBase* GetThreadAtIndex(UWORD connectionId);
    static UBYTE GetNumberOfNetworkConnections();
    static ULONG GetReservedValue() { return 0; }

    // cNetworkTransport.
    void SendMessage(const cVXNetMessage& message) override;
    void SendMessageUDP(const cVXNetMessage& message) override;
    // Without a connection of its own to the host it opens one in the background (one attempt a
    // host at a time) and tells the registry router when the attempt ends.
    UWORD GetConnectionForHost(const char* host, bool& opening) override;
    bool GetHostNameOfConnection(UWORD connectionId, char* dest, int size) override;

    // Heartbeat.
    void SendUDPUtilMessage(const UBYTE* payload, UWORD length, UWORD connectionId);
    void UtilityMessageReceived(const UBYTE* payload, int length, UWORD connectionId);
    void NewUDPConnection(UWORD connectionId);
    void LostCommsToHost(UWORD connectionId);

signals:
    void LostComms(UWORD connectionId, std::string hostName);
    void ConnectionDisconnected(UWORD connectionId, std::string hostName, bool errorOccurred,
                                QAbstractSocket::SocketError socketError);
    void CallDisconnectAtIndex(UWORD index);
    void NumberOfConnectionsChanged(UBYTE numberOfConnections);

public slots:
    void ConnectionThreadHasDisconnected(UWORD connectionId);
    void DisconnectAtIndex(UWORD index);
    void ClientThreadFinishedAttemptingConnectionSlot();

private:
    cNetworkConnection();
    // Pool lock held. The own connection to the host first, else (unless outgoingOnly) one the
    // host opened; of those one that is not being closed, then the one placed last; -1 when none.
    int IndexForHost(const std::string& host, bool outgoingOnly = false);
    // Places the client connections that are made but whose report (FinishedAttemptingConnection,
    // queued to the pool's thread) has not been handled yet: the attempt that opened one may use it
    // already (it hears of it on the same thread), and a lookup, a send or a close meanwhile finds
    // it.
    void PlaceMadeClients();
    // Takes over an accepted socket; `mayMakeRoom`: a full pool may close the busiest address's
    // connection for it (the socket then waits for that id).
    void AcceptIncoming(qintptr socketDescriptor, bool mayMakeRoom);
    // Pool lock held. The slot of the connection to close for a newcomer from `peer`, or -1.
    int FairShareVictim(const QHostAddress& peer) const;
    int IncomingFrom(const QHostAddress& peer) const;
    void ServeWaitingIncoming();
    cClientConnectionThread* StartClientThread(const std::string& host, UWORD& connectionId);
    // Pool lock held. Whether a connection to the host is being opened (or its opening is queued).
    bool IsOpening(const std::string& host) const;
    // Pool's thread: opens the connection a find of a unit path asked for.
    void OpenForFinds(const std::string& host);
    // Without the pool lock: the router hears that the opening of a connection to `host` ended.
    static void TellRouterAttemptEnded(const std::string& host, UWORD connectionId);
    // Puts an established or accepted connection into its slot (id - 1).
    void PlaceInSlot(cConnectionThreadBase* thread);
    // Marks the slot's connection as being closed (lookups pass it over) and has it removed on the
    // pool's thread.
    void RequestRemoval(UWORD index);
    // Ends a thread that has left its slot: it is deleted (and its id released) once it has
    // finished, without waiting for it here. A running legacy exchange is let finish first (at
    // most kLegacyWaitMs), checked every kLegacyPollMs from a timer; CloseAllConnections ends a
    // thread still held that way at once.
    void RetireThread(cConnectionThreadBase* thread);
    void RetireAfterLegacyExchange(const QPointer<cConnectionThreadBase>& thread, const QDeadlineTimer& deadline);
    void QuitRetiringThread(cConnectionThreadBase* thread);
    void RetiredThreadFinished(cConnectionThreadBase* thread);

    QRecursiveMutex mPoolLock;
    std::array<cConnectionThreadBase*, kMaxConnections> mThreads {};
    // Per slot: its connection's removal is asked for, and when the connection was placed (a
    // running count).
    std::array<bool, kMaxConnections> mClosing {};
    std::array<quint64, kMaxConnections> mPlacedAt {};
    quint64 mPlaceCount = 0;
    std::array<bool, kMaxConnections> mIdsInUse {};
    UBYTE mNumberOfConnections = 0;
    // Client threads started by ConnectToHost that have not finished their attempt yet.
    std::vector<cClientConnectionThread*> mPendingClients;
    // Hosts a find of a unit path asked to connect to, until their attempt is started.
    std::vector<std::string> mHostsToOpen;
    // Threads that have left their slot and are ending.
    std::vector<cConnectionThreadBase*> mRetiringThreads;
    // Incoming connections are being refused for want of ids (reported once until an id is free).
    bool mRefusingIncoming = false;
    // Ids held by accepted connections, and their count.
    std::array<bool, kMaxConnections> mIdIsIncoming {};
    int mNumberOfIncoming = 0;
    // Per slot of an accepted connection: the peer's address, when it was accepted (a running
    // count), and whether it is being closed to make room.
    std::array<QHostAddress, kMaxConnections> mIncomingPeer {};
    std::array<quint64, kMaxConnections> mAcceptedAt {};
    std::array<bool, kMaxConnections> mMakingRoom {};
    quint64 mAcceptCount = 0;
    // Accepted sockets waiting for the id of a connection closed for them, with their peers.
    struct sWaitingIncoming
    {
        qintptr mSocket;
        QHostAddress mPeer;
    };
    std::vector<sWaitingIncoming> mWaitingIncoming;
    cLostCommsSenderController* mSender = nullptr;
    cLostCommsReceiverController* mReceiver = nullptr;
};
