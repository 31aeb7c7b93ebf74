#include "net/transport/networkconnection.h"

#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/linesource.h"
#include "net/core/processinstance.h"
#include "net/core/registryrouter.h"
#include "net/core/stringutil.h"
#include "net/transport/clientconnectionthread.h"
#include "net/transport/connectionthreadbase.h"
#include "net/transport/lostcommsreceivercontroller.h"
#include "net/transport/lostcommssendercontroller.h"
#include "net/transport/serverconnectionthread.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

vx::cProcessInstance<cNetworkConnection> gNetworkConnection;
std::atomic<bool> gNetworkConnectionAccessAllowed { true };
std::atomic<quint16> gNetworkConnectionTCPPort { cNetworkConnection::kDefaultTCPPort };
std::atomic<quint16> gNetworkConnectionLegacyUDPPort { cNetworkConnection::kDefaultLegacyUDPPort };
std::atomic<int> gNetworkConnectionConnectTimeout { cNetworkConnection::kDefaultConnectTimeoutMs };
std::atomic<int> gNetworkConnectionGreetingTimeout { cNetworkConnection::kDefaultGreetingTimeoutMs };
std::atomic<quint16> gNetworkConnectionServerPort { 0 };
std::atomic<qint64> gNetworkConnectionSendBufferLimit { cNetworkConnection::kDefaultSendBufferLimit };

void NetworkConnectionRouterCreated()
{
    cNetworkConnection::Instance();
}

// Every program that links the transport gets the pool with its registry router.
const bool gNetworkConnectionHookInstalled = [] {
    cNetworkConnection::InstallRouterHook();
    return true;
}();

// The peer of an accepted socket (an IPv4 address mapped into IPv6 as the IPv4 address, as the
// server thread names it); a null address when the socket has none.
QHostAddress PeerAddressOfSocket(qintptr socketDescriptor)
{
    sockaddr_storage storage {};
    socklen_t length = sizeof storage;
    if (::getpeername(static_cast<int>(socketDescriptor), reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        return {};
    const QHostAddress address(reinterpret_cast<const sockaddr*>(&storage));
    bool convertible = false;
    const quint32 ipv4 = address.toIPv4Address(&convertible);
    return convertible ? QHostAddress(ipv4) : address;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle and settings

cNetworkConnection* cNetworkConnection::Instance()
{
    if (!gNetworkConnectionAccessAllowed.load()) {
        VX_REPORT_ERROR("Network Connection access after destruction");
        return nullptr;
    }
    return gNetworkConnection.Instance([] { return new cNetworkConnection; },
                                       [](cNetworkConnection* pool) { SetNetworkTransport(pool); });
}

cNetworkConnection* cNetworkConnection::ExistingInstance()
{
    return gNetworkConnection.ExistingInstance();
}

void cNetworkConnection::DestroyInstance()
{
    // The heartbeat first (its threads still call into the pool), then every connection; the
    // object layer loses its transport before the pool goes.
    if (cNetworkConnection* pool = gNetworkConnection.ExistingInstance())
        pool->DestroyLostCommsControllers();
    delete gNetworkConnection.Take([](cNetworkConnection* pool) {
        if (GetNetworkTransport() == pool)
            SetNetworkTransport(nullptr);
        if (pool)
            pool->CloseAllConnections();
    });
}

void cNetworkConnection::SetNetworkConnectionAccessAllowed(bool allowed)
{
    gNetworkConnectionAccessAllowed.store(allowed);
}

void cNetworkConnection::InstallRouterHook()
{
    SetRouterCreatedHook(&NetworkConnectionRouterCreated);
}

void cNetworkConnection::SetTCPPort(quint16 port)
{
    gNetworkConnectionTCPPort.store(port);
}

quint16 cNetworkConnection::GetTCPPort()
{
    return gNetworkConnectionTCPPort.load();
}

void cNetworkConnection::SetLegacyUDPPort(quint16 port)
{
    gNetworkConnectionLegacyUDPPort.store(port);
}

quint16 cNetworkConnection::GetLegacyUDPPort()
{
    return gNetworkConnectionLegacyUDPPort.load();
}

void cNetworkConnection::SetServerPort(quint16 port)
{
    gNetworkConnectionServerPort.store(port);
}

quint16 cNetworkConnection::GetServerPort()
{
    const quint16 port = gNetworkConnectionServerPort.load();
    return port ? port : GetTCPPort();
}

void cNetworkConnection::SetGreetingTimeout(int milliseconds)
{
    gNetworkConnectionGreetingTimeout.store(std::max(milliseconds, 1));
}

int cNetworkConnection::GetGreetingTimeout()
{
    return gNetworkConnectionGreetingTimeout.load();
}

void cNetworkConnection::SetConnectTimeout(int milliseconds)
{
    gNetworkConnectionConnectTimeout.store(milliseconds);
}

int cNetworkConnection::GetConnectTimeout()
{
    return gNetworkConnectionConnectTimeout.load();
}

void cNetworkConnection::SetSendBufferLimit(qint64 bytes)
{
    gNetworkConnectionSendBufferLimit.store(std::max<qint64>(bytes, 1));
}

qint64 cNetworkConnection::GetSendBufferLimit()
{
    return gNetworkConnectionSendBufferLimit.load();
}

cNetworkConnection::cNetworkConnection()
    : QObject(nullptr)
{
    (void)gNetworkConnectionHookInstalled;
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    // Removals always run on the main thread.
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
    connect(this, &cNetworkConnection::CallDisconnectAtIndex, this, &cNetworkConnection::DisconnectAtIndex,
            Qt::QueuedConnection);
}

cNetworkConnection::~cNetworkConnection()
{
    DestroyLostCommsControllers();
    CloseAllConnections();
}

void cNetworkConnection::CloseAllConnections()
{
    std::vector<cConnectionThreadBase*> threads;
    // Hosts whose opening ends here: their finds fail.
    std::vector<std::string> endedAttempts;
    {
        QMutexLocker locker(&mPoolLock);
        for (cConnectionThreadBase*& thread : mThreads) {
            if (thread) {
                threads.push_back(thread);
                thread = nullptr;
            }
        }
        for (cClientConnectionThread* thread : mPendingClients) {
            threads.push_back(thread);
            endedAttempts.push_back(thread->GetHostNameRef());
        }
        mPendingClients.clear();
        endedAttempts.insert(endedAttempts.end(), mHostsToOpen.begin(), mHostsToOpen.end());
        mHostsToOpen.clear();
        // Threads on their way out are waited for too: none may outlive the pool.
        threads.insert(threads.end(), mRetiringThreads.begin(), mRetiringThreads.end());
        mRetiringThreads.clear();
        for (const sWaitingIncoming& waiting : mWaitingIncoming)
            ::close(static_cast<int>(waiting.mSocket));
        mWaitingIncoming.clear();
    }
    for (cConnectionThreadBase* thread : threads)
        thread->quit();
    // Without the pool lock: a closing thread may still call into the pool.
    for (cConnectionThreadBase* thread : threads) {
        thread->wait();
        delete thread;
    }
    for (const std::string& host : endedAttempts)
        TellRouterAttemptEnded(host, kNoConnection);
}

void cNetworkConnection::CreateLostCommsControllers()
{
    QMutexLocker locker(&mPoolLock);
    if (!mSender)
        mSender = new cLostCommsSenderController;
    if (!mReceiver)
        mReceiver = new cLostCommsReceiverController;
}

void cNetworkConnection::DestroyLostCommsControllers()
{
    cLostCommsSenderController* sender = nullptr;
    cLostCommsReceiverController* receiver = nullptr;
    {
        QMutexLocker locker(&mPoolLock);
        std::swap(sender, mSender);
        std::swap(receiver, mReceiver);
    }
    // Outside the lock: the heartbeat threads call into the pool until they have ended.
    delete receiver;
    delete sender;
}

cLostCommsReceiverController* cNetworkConnection::GetLostCommsReceiver()
{
    QMutexLocker locker(&mPoolLock);
    return mReceiver;
}

// ---------------------------------------------------------------------------------------------
// Ids

UWORD cNetworkConnection::AcquireNextAvaiableConnectionID(bool outgoing, const std::string& host)
{
    QMutexLocker locker(&mPoolLock);
    // Sockets waiting for the ids of connections closed for them have those ids already.
    const int waiting = static_cast<int>(mWaitingIncoming.size());
    if (!outgoing && mNumberOfIncoming + waiting >= kMaxConnections - kIdsKeptForOutgoing) {
        if (!mRefusingIncoming) {
            mRefusingIncoming = true;
            VX_REPORT_ERROR("All availible connections are in use");
        }
        return kNoConnection;
    }
    for (int index = 0; index < kMaxConnections; ++index) {
        if (!mIdsInUse[index]) {
            mIdsInUse[index] = true;
            mIdIsIncoming[index] = !outgoing;
            mNumberOfIncoming += outgoing ? 0 : 1;
            ++mNumberOfConnections;
            emit NumberOfConnectionsChanged(mNumberOfConnections);
            // Only the connections this program opens are its link to its unit.
            cConnectionRights::Instance().ConnectionOpened(static_cast<UWORD>(index + 1), outgoing, host);
            return static_cast<UWORD>(index + 1);
        }
    }
    VX_REPORT_ERROR("All availible connections are in use");
    return kNoConnection;
}

void cNetworkConnection::ReleaseConnectionID(UWORD connectionId)
{
    if (connectionId < 1 || connectionId > kMaxConnections)
        return;
    // First: no object keeps a subscription over the vanished connection.
    if (cRegistryRouter* router = GetRegistryRouter())
        router->RemoveConnection(connectionId);
    QMutexLocker locker(&mPoolLock);
    if (!mIdsInUse[connectionId - 1u])
        return;
    mIdsInUse[connectionId - 1u] = false;
    if (mIdIsIncoming[connectionId - 1u]) {
        mIdIsIncoming[connectionId - 1u] = false;
        --mNumberOfIncoming;
    }
    cConnectionRights::Instance().ConnectionClosed(connectionId);
    --mNumberOfConnections;
    mRefusingIncoming = false;
    emit NumberOfConnectionsChanged(mNumberOfConnections);
    // Released from any thread: a socket waiting for this id is taken over on the pool's thread.
    if (!mWaitingIncoming.empty())
        QMetaObject::invokeMethod(this, [this] { ServeWaitingIncoming(); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// Opening and accepting

cClientConnectionThread* cNetworkConnection::StartClientThread(const std::string& host, UWORD& connectionId)
{
    connectionId = AcquireNextAvaiableConnectionID(true, host);
    if (connectionId == kNoConnection)
        return nullptr;
    auto* thread = new cClientConnectionThread(connectionId, host);
    connect(thread, &cConnectionThreadBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    return thread;
}

void cNetworkConnection::PlaceInSlot(cConnectionThreadBase* thread)
{
    const UWORD index = static_cast<UWORD>(thread->GetConnectionId() - 1);
    {
        QMutexLocker locker(&mPoolLock);
        mThreads[index] = thread;
        mClosing[index] = false;
        mPlacedAt[index] = ++mPlaceCount;
    }
    // A connection that ended before it was placed is removed now: its own report found no slot.
    if (thread->HasEnded())
        RequestRemoval(index);
}

void cNetworkConnection::PlaceMadeClients()
{
    QMutexLocker locker(&mPoolLock);
    for (auto it = mPendingClients.begin(); it != mPendingClients.end();) {
        cClientConnectionThread* thread = *it;
        if (thread->IsAttemptingConnection() || !thread->IsConnected()) {
            ++it;
            continue;
        }
        it = mPendingClients.erase(it);
        disconnect(thread, &cClientConnectionThread::FinishedAttemptingConnection, this,
                   &cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot);
        PlaceInSlot(thread);
        // Its report is no longer handled, and the finds waiting for this attempt go on only when
        // the router hears of its end: told from the pool's thread, without the pool lock (this
        // may run inside a find, under the router's find lock); a connection removed by then
        // fails them.
        QMetaObject::invokeMethod(
            this,
            [this, host = thread->GetHostNameRef(), id = thread->GetConnectionId()] {
                TellRouterAttemptEnded(host, GetHostNameOfConnection(id) == host ? id : kNoConnection);
            },
            Qt::QueuedConnection);
    }
}

void cNetworkConnection::RequestRemoval(UWORD index)
{
    {
        QMutexLocker locker(&mPoolLock);
        if (mThreads[index])
            mClosing[index] = true;
    }
    emit CallDisconnectAtIndex(index);
}

cClientConnectionThread* cNetworkConnection::ConnectToHost(const std::string& host)
{
    UWORD connectionId = kNoConnection;
    cClientConnectionThread* thread = StartClientThread(host, connectionId);
    if (!thread)
        return nullptr;
    connect(thread, &cClientConnectionThread::FinishedAttemptingConnection, this,
            &cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot, Qt::QueuedConnection);
    {
        QMutexLocker locker(&mPoolLock);
        mPendingClients.push_back(thread);
    }
    thread->start(QThread::InheritPriority);
    return thread;
}

void cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot()
{
    QObject* from = sender();
    if (!from) {
        VX_REPORT_ERROR("Client Thread finished attempting connection NULL sender");
        return;
    }
    // Only a thread this pool still holds is touched (a closed one may be gone already).
    cClientConnectionThread* thread = nullptr;
    {
        QMutexLocker locker(&mPoolLock);
        auto it = std::find_if(mPendingClients.begin(), mPendingClients.end(),
                               [from](cClientConnectionThread* pending) { return static_cast<QObject*>(pending) == from; });
        // A report of a thread placed already (a lookup placed it; the report was queued before)
        // may name a newer thread made at the same address, still attempting: it stays pending.
        if (it == mPendingClients.end() || (*it)->IsAttemptingConnection())
            return;
        thread = *it;
        mPendingClients.erase(it);
    }
    disconnect(thread, &cClientConnectionThread::FinishedAttemptingConnection, this,
               &cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot);
    const std::string host = thread->GetHostNameRef();
    const bool connected = thread->IsConnected();
    const UWORD connectionId = thread->GetConnectionId();
    if (connected)
        PlaceInSlot(thread);
    else
        thread->deleteLater(); // its destructor waits for the thread and releases the id
    // The finds of objects on that host go on over the connection, or fail.
    TellRouterAttemptEnded(host, connected ? connectionId : kNoConnection);
}

UWORD cNetworkConnection::ConnectToHostBlocking(const std::string& host)
{
    UWORD connectionId = kNoConnection;
    cClientConnectionThread* thread = StartClientThread(host, connectionId);
    if (!thread)
        return kNoConnection;
    thread->start(QThread::InheritPriority);
    thread->WaitForAttemptFinished();
    if (!thread->IsConnected()) {
        thread->deleteLater();
        return kNoConnection;
    }
    PlaceInSlot(thread);
    return connectionId;
}

void cNetworkConnection::NewIncomingConnection(qintptr socketDescriptor)
{
    AcceptIncoming(socketDescriptor, true);
}

void cNetworkConnection::AcceptIncoming(qintptr socketDescriptor, bool mayMakeRoom)
{
    const QHostAddress peer = PeerAddressOfSocket(socketDescriptor);
    if (mayMakeRoom) {
        QMutexLocker locker(&mPoolLock);
        const int waiting = static_cast<int>(mWaitingIncoming.size());
        if (mNumberOfIncoming + waiting >= kMaxConnections - kIdsKeptForOutgoing) {
            const int victim = FairShareVictim(peer);
            if (victim >= 0) {
                const QByteArray victimPeer = mIncomingPeer[victim].toString().toLatin1();
                // The newcomer's line: a host that comes again and again is bounded in the log.
                const cLineSourceScope lines(kNoConnection, peer.toString().toStdString());
                VX_REPORT_EVENT("Connection %d from %s closed: that address holds %d of the %d accepted connections; "
                                "its id is given to %s",
                                victim + 1, victimPeer.constData(), IncomingFrom(mIncomingPeer[victim]),
                                mNumberOfIncoming, peer.toString().toLatin1().constData());
                mMakingRoom[victim] = true;
                mWaitingIncoming.push_back({ socketDescriptor, peer });
                // No farewell: the peer may not be reading.
                mThreads[victim]->SetLostComms(true);
                RequestRemoval(static_cast<UWORD>(victim));
                return;
            }
        }
    }
    const UWORD connectionId = AcquireNextAvaiableConnectionID(false, peer.toString().toStdString());
    if (connectionId == kNoConnection) {
        ::close(static_cast<int>(socketDescriptor)); // not served
        return;
    }
    auto* thread = new cServerConnectionThread(connectionId, socketDescriptor);
    connect(thread, &cConnectionThreadBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    {
        QMutexLocker locker(&mPoolLock);
        const int index = connectionId - 1;
        mIncomingPeer[index] = peer;
        mAcceptedAt[index] = ++mAcceptCount;
        mMakingRoom[index] = false;
    }
    // In its slot before it reads: the answer to the peer's first message is sent through the
    // slot, and one sent before the connection was placed would be lost.
    PlaceInSlot(thread);
    thread->start(QThread::NormalPriority);
}

int cNetworkConnection::IncomingFrom(const QHostAddress& peer) const
{
    int count = 0;
    for (int index = 0; index < kMaxConnections; ++index)
        if (mThreads[index] && mIdIsIncoming[index] && !mMakingRoom[index] && mIncomingPeer[index] == peer)
            ++count;
    for (const sWaitingIncoming& waiting : mWaitingIncoming)
        if (waiting.mPeer == peer)
            ++count;
    return count;
}

int cNetworkConnection::FairShareVictim(const QHostAddress& peer) const
{
    // The busiest address, by the connections it holds now.
    int busiest = -1;
    int busiestCount = 0;
    for (int index = 0; index < kMaxConnections; ++index) {
        if (!mThreads[index] || !mIdIsIncoming[index] || mMakingRoom[index])
            continue;
        const int count = IncomingFrom(mIncomingPeer[index]);
        if (count > busiestCount) {
            busiest = index;
            busiestCount = count;
        }
    }
    // Only an address that would still hold more than the newcomer's gives one up.
    if (busiest < 0 || busiestCount <= IncomingFrom(peer) + 1)
        return -1;
    const QHostAddress& address = mIncomingPeer[busiest];
    int victim = -1;
    bool victimGreeted = true;
    for (int index = 0; index < kMaxConnections; ++index) {
        if (!mThreads[index] || !mIdIsIncoming[index] || mMakingRoom[index] || mIncomingPeer[index] != address)
            continue;
        const bool greeted = mThreads[index]->HasUDPConnection();
        const bool better = victim < 0 || (victimGreeted && !greeted)
                            || (greeted == victimGreeted && mAcceptedAt[index] > mAcceptedAt[victim]);
        if (better) {
            victim = index;
            victimGreeted = greeted;
        }
    }
    return victim;
}

void cNetworkConnection::ServeWaitingIncoming()
{
    qintptr socketDescriptor = -1;
    {
        QMutexLocker locker(&mPoolLock);
        if (mWaitingIncoming.empty())
            return;
        socketDescriptor = mWaitingIncoming.front().mSocket;
        mWaitingIncoming.erase(mWaitingIncoming.begin());
    }
    AcceptIncoming(socketDescriptor, false);
}

// ---------------------------------------------------------------------------------------------
// Lookup and control by host

int cNetworkConnection::IndexForHost(const std::string& host, bool outgoingOnly)
{
    PlaceMadeClients();
    // The best of the host's connections: this program's own before one the host opened; of
    // those, one that goes on before one that is being closed (a connection an attempt left
    // behind, whose removal is on its way); then the one placed last (the current attempt's).
    int best = -1;
    auto rank = [this](int index) {
        const bool live = !mClosing[index] && !mThreads[index]->HasEnded();
        return std::make_pair((mIdIsIncoming[index] ? 0 : 2) + (live ? 1 : 0), mPlacedAt[index]);
    };
    for (int index = 0; index < kMaxConnections; ++index) {
        if (!mThreads[index] || mThreads[index]->GetHostNameRef() != host)
            continue;
        if (outgoingOnly && mIdIsIncoming[index])
            continue;
        if (best < 0 || rank(index) > rank(best))
            best = index;
    }
    return best;
}

UWORD cNetworkConnection::GetConnectionIdForHost(const std::string& host)
{
    QMutexLocker locker(&mPoolLock);
    const int index = IndexForHost(host);
    return index < 0 ? kNoConnection : static_cast<UWORD>(index + 1);
}

UWORD cNetworkConnection::GetOutgoingConnectionIdForHost(const std::string& host)
{
    QMutexLocker locker(&mPoolLock);
    const int index = IndexForHost(host, true);
    return index < 0 ? kNoConnection : static_cast<UWORD>(index + 1);
}

void cNetworkConnection::DisconnectFromHost(const std::string& host)
{
    const UWORD connectionId = GetConnectionIdForHost(host);
    if (connectionId == kNoConnection) {
        VX_REPORT_ERROR("Cannot find connection for host: %s", host.c_str());
        return;
    }
    RequestRemoval(static_cast<UWORD>(connectionId - 1));
}

bool cNetworkConnection::DisconnectConnection(UWORD connectionId)
{
    if (connectionId < 1 || connectionId > kMaxConnections)
        return false;
    {
        QMutexLocker locker(&mPoolLock);
        PlaceMadeClients();
        if (!mThreads[connectionId - 1u])
            return false;
    }
    RequestRemoval(static_cast<UWORD>(connectionId - 1));
    return true;
}

void cNetworkConnection::SetHostIsLegacy(const std::string& host)
{
    // Only this program's own connection runs the legacy exchange.
    QMutexLocker locker(&mPoolLock);
    const int index = IndexForHost(host, true);
    if (index < 0) {
        VX_REPORT_ERROR("Cannot find connection for host: %s", host.c_str());
        return;
    }
    mThreads[index]->StartLegacyConnection();
}

QHostAddress cNetworkConnection::GetHostAddress(const std::string& host)
{
    QMutexLocker locker(&mPoolLock);
    const int index = IndexForHost(host);
    return index < 0 ? QHostAddress() : mThreads[index]->GetPeerAddress();
}

std::string cNetworkConnection::GetHostName(UWORD connectionId)
{
    if (connectionId < 1 || connectionId > kMaxConnections)
        return {};
    QMutexLocker locker(&mPoolLock);
    cConnectionThreadBase* thread = mThreads[connectionId - 1u];
    return thread ? thread->GetHostName() : std::string();
}

std::string cNetworkConnection::GetHostNameOfConnection(UWORD connectionId)
{
    if (connectionId < 1 || connectionId > kMaxConnections)
        return {};
    QMutexLocker locker(&mPoolLock);
    cConnectionThreadBase* thread = mThreads[connectionId - 1u];
    return thread ? thread->GetHostNameRef() : std::string();
}

bool cNetworkConnection::GetHostNameOfConnection(UWORD connectionId, char* dest, int size)
{
    const std::string name = GetHostNameOfConnection(connectionId);
    if (name.empty() || !dest || size <= 0)
        return false;
    vx::strlcpy(dest, name.c_str(), static_cast<std::size_t>(size));
    return true;
}

cConnectionThreadBase* cNetworkConnection::GetThreadAtIndex(UWORD connectionId)
{
    if (connectionId < 1 || connectionId > kMaxConnections)
        return nullptr;
    QMutexLocker locker(&mPoolLock);
    return mThreads[connectionId - 1u];
}

UBYTE cNetworkConnection::GetNumberOfNetworkConnections()
{
    cNetworkConnection* pool = gNetworkConnection.ExistingInstance();
    if (!pool)
        return 0;
    QMutexLocker locker(&pool->mPoolLock);
    return pool->mNumberOfConnections;
}

UWORD cNetworkConnection::GetConnectionForHost(const char* host, bool& opening)
{
    opening = false;
    if (!host)
        return kNoConnection;
    // What is meant for a unit goes on the connection this program opened to it, never on one a
    // peer opened from the unit's address.
    const UWORD connectionId = GetOutgoingConnectionIdForHost(host);
    if (connectionId != kNoConnection)
        return connectionId;
    // Opened on the pool's thread and never waited for here (the caller is the message pump): the
    // router is told when the attempt ends. One attempt a host at a time.
    opening = true;
    QMutexLocker locker(&mPoolLock);
    if (IsOpening(host))
        return kNoConnection;
    mHostsToOpen.emplace_back(host);
    QMetaObject::invokeMethod(this, [this, name = std::string(host)] { OpenForFinds(name); }, Qt::QueuedConnection);
    return kNoConnection;
}

bool cNetworkConnection::IsOpening(const std::string& host) const
{
    if (std::find(mHostsToOpen.begin(), mHostsToOpen.end(), host) != mHostsToOpen.end())
        return true;
    return std::any_of(mPendingClients.begin(), mPendingClients.end(),
                       [&](const cClientConnectionThread* thread) { return thread->GetHostNameRef() == host; });
}

void cNetworkConnection::OpenForFinds(const std::string& host)
{
    UWORD connectionId = kNoConnection;
    {
        // Held until the attempt is pending, so that a find meanwhile waits for this attempt.
        QMutexLocker locker(&mPoolLock);
        const auto queued = std::find(mHostsToOpen.begin(), mHostsToOpen.end(), host);
        if (queued == mHostsToOpen.end())
            return; // the pool closed everything meanwhile
        mHostsToOpen.erase(queued);
        connectionId = GetOutgoingConnectionIdForHost(host);
        if (connectionId == kNoConnection && (IsOpening(host) || ConnectToHost(host)))
            return; // the attempt's end is told
    }
    TellRouterAttemptEnded(host, connectionId);
}

void cNetworkConnection::TellRouterAttemptEnded(const std::string& host, UWORD connectionId)
{
    // Without the pool lock (the router's lock comes before it).
    if (cRegistryRouter* router = GetRegistryRouter())
        router->HostConnectionAttemptEnded(host, connectionId);
}

// ---------------------------------------------------------------------------------------------
// Routing

void cNetworkConnection::SendMessage(const cVXNetMessage& message)
{
    const UWORD connectionId = message.GetConnectionId();
    if (connectionId < 1 || connectionId > kMaxConnections)
        return;
    QMutexLocker locker(&mPoolLock);
    if (!mThreads[connectionId - 1u])
        PlaceMadeClients();
    if (cConnectionThreadBase* thread = mThreads[connectionId - 1u])
        thread->SendTCPMessage(message);
}

void cNetworkConnection::SendMessageUDP(const cVXNetMessage& message)
{
    const UWORD connectionId = message.GetConnectionId();
    if (connectionId < 1 || connectionId > kMaxConnections)
        return;
    QMutexLocker locker(&mPoolLock);
    if (cConnectionThreadBase* thread = mThreads[connectionId - 1u])
        thread->SendUDPMessage(message);
}

void cNetworkConnection::SendUDPUtilMessage(const UBYTE* payload, UWORD length, UWORD connectionId)
{
    if (connectionId < 1 || connectionId > kMaxConnections)
        return;
    QMutexLocker locker(&mPoolLock);
    if (cConnectionThreadBase* thread = mThreads[connectionId - 1u])
        thread->SendUDPUtilMessage(payload, length);
}

// ---------------------------------------------------------------------------------------------
// Heartbeat

void cNetworkConnection::UtilityMessageReceived(const UBYTE* payload, int length, UWORD connectionId)
{
    if (length < 1 || !payload) {
        VX_REPORT_ERROR("Empty Util Message Received, ConnectionId %d", connectionId);
        return;
    }
    if (payload[0] != 3) {
        VX_REPORT_ERROR("Unknown Util Message Received Byte[0] %d", payload[0]);
        return;
    }
    QMutexLocker locker(&mPoolLock);
    if (mReceiver)
        mReceiver->ReceivedMessage(connectionId);
}

void cNetworkConnection::NewUDPConnection(UWORD connectionId)
{
    QMutexLocker locker(&mPoolLock);
    if (mSender)
        mSender->NewUDPConnection(connectionId);
    if (mReceiver)
        mReceiver->NewUDPConnection(connectionId);
}

void cNetworkConnection::LostCommsToHost(UWORD connectionId)
{
    if (connectionId < 1 || connectionId > kMaxConnections)
        return;
    std::string host;
    {
        QMutexLocker locker(&mPoolLock);
        cConnectionThreadBase* thread = mThreads[connectionId - 1u];
        if (!thread)
            return;
        host = thread->GetHostNameRef();
        thread->SetLostComms(true);
    }
    emit LostComms(connectionId, host);
    RequestRemoval(static_cast<UWORD>(connectionId - 1));
}

// ---------------------------------------------------------------------------------------------
// Ends of connections (main thread)

void cNetworkConnection::ConnectionThreadHasDisconnected(UWORD connectionId)
{
    if (connectionId < 1 || connectionId > kMaxConnections)
        return;
    auto* thread = qobject_cast<cConnectionThreadBase*>(sender());
    {
        QMutexLocker locker(&mPoolLock);
        if (!mThreads[connectionId - 1u] || (thread && mThreads[connectionId - 1u] != thread))
            return;
        thread = mThreads[connectionId - 1u];
    }
    disconnect(thread, &cConnectionThreadBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    RequestRemoval(static_cast<UWORD>(connectionId - 1));
}

void cNetworkConnection::DisconnectAtIndex(UWORD index)
{
    if (index >= kMaxConnections)
        return;
    const UWORD connectionId = static_cast<UWORD>(index + 1);
    cConnectionThreadBase* thread = nullptr;
    {
        QMutexLocker locker(&mPoolLock);
        if (mReceiver)
            mReceiver->ConnectionClosed(connectionId);
        if (mSender)
            mSender->ConnectionClosed(connectionId);
        thread = mThreads[index];
    }
    if (!thread)
        return;
    // Before anyone hears of the close: no object keeps a subscription over the connection and no
    // find answers from a cache with it. The id itself is released only when the thread has ended,
    // which can take a while; a reconnect meanwhile must not be linked over the closed connection.
    if (cRegistryRouter* router = GetRegistryRouter())
        router->RemoveConnection(connectionId);
    // Slots are emptied only on this thread, so the thread stays in its slot until below.
    emit ConnectionDisconnected(connectionId, thread->GetHostNameRef(), thread->GetErrorOccurred(),
                                thread->GetSocketError());
    {
        QMutexLocker locker(&mPoolLock);
        mThreads[index] = nullptr;
        mClosing[index] = false;
        mIncomingPeer[index] = QHostAddress();
        mMakingRoom[index] = false;
    }
    RetireThread(thread);
}

void cNetworkConnection::RetireThread(cConnectionThreadBase* thread)
{
    {
        QMutexLocker locker(&mPoolLock);
        mRetiringThreads.push_back(thread);
    }
    if (thread->IsLegacyActive() && !thread->isFinished())
        RetireAfterLegacyExchange(thread, QDeadlineTimer(kLegacyWaitMs));
    else
        QuitRetiringThread(thread);
}

void cNetworkConnection::RetireAfterLegacyExchange(const QPointer<cConnectionThreadBase>& thread,
                                                   const QDeadlineTimer& deadline)
{
    // The pool is the timer's context: a deleted pool cancels the check. The thread may have been
    // ended and deleted meanwhile by CloseAllConnections (guarded pointer, and it left the list).
    QTimer::singleShot(kLegacyPollMs, this, [this, thread, deadline] {
        if (!thread)
            return;
        {
            QMutexLocker locker(&mPoolLock);
            if (std::find(mRetiringThreads.begin(), mRetiringThreads.end(), thread.data()) == mRetiringThreads.end())
                return;
        }
        if (thread->IsLegacyActive() && !thread->isFinished() && !deadline.hasExpired())
            RetireAfterLegacyExchange(thread, deadline);
        else
            QuitRetiringThread(thread.data());
    });
}

void cNetworkConnection::QuitRetiringThread(cConnectionThreadBase* thread)
{
    // Guarded: CloseAllConnections may have deleted the thread before a queued call arrives.
    const QPointer<cConnectionThreadBase> guarded(thread);
    auto finished = [this, guarded] {
        if (guarded)
            RetiredThreadFinished(guarded.data());
    };
    connect(thread, &QThread::finished, this, finished, Qt::QueuedConnection);
    thread->quit();
    if (thread->isFinished())
        QMetaObject::invokeMethod(this, finished, Qt::QueuedConnection);
}

void cNetworkConnection::RetiredThreadFinished(cConnectionThreadBase* thread)
{
    {
        QMutexLocker locker(&mPoolLock);
        auto it = std::find(mRetiringThreads.begin(), mRetiringThreads.end(), thread);
        if (it == mRetiringThreads.end())
            return; // already taken by CloseAllConnections, or finished twice
        mRetiringThreads.erase(it);
    }
    delete thread; // finished: its destructor does not wait; it releases the id
}
