#include "net/core/registryrouter.h"

#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/localchanges.h"
#include "net/core/netobject.h"
#include "net/core/networktransport.h"
#include "net/core/systembuilder.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

std::atomic<cRegistryRouter*> gRouter { nullptr };
std::atomic<cSystemBuilder*> gBuilder { nullptr };
std::atomic<bool> gActionTicksEnabled { false };
std::atomic<tRouterCreatedHook> gRouterCreatedHook { nullptr };
std::atomic<tMessageQueuedHook> gMessageQueuedHook { nullptr };
std::atomic<tMessageDeliveredHook> gMessageDeliveredHook { nullptr };
std::atomic<std::uint64_t> gRegistrationCount { 0 };

constexpr std::size_t kMaxPathLength = 128;

// Pooled messages kept for this system's own posts: a peer that sends faster than the pump
// delivers fills the pools up to here, and ticks and the program's own changes still get through.
constexpr UWORD kSmallReservedForLocal = 10000;
constexpr UWORD kLargeReservedForLocal = 10;

// Whether the calling thread is answering a refused write, or delivering a message that follows
// from such an answer: what it posts meanwhile follows from the answer too
// (cVXNetMessage::FollowsRefusalAnswer).
thread_local bool tFollowsRefusalAnswer = false;

// The message the calling thread is delivering (DeliverMessage), for the queued hook.
thread_local const cVXNetMessage* tDelivering = nullptr;

class cDeliveryScope
{
public:
    explicit cDeliveryScope(const cVXNetMessage& message)
        : mOuter(tDelivering)
    {
        tDelivering = &message;
    }
    ~cDeliveryScope() { tDelivering = mOuter; }
    cDeliveryScope(const cDeliveryScope&) = delete;
    cDeliveryScope& operator=(const cDeliveryScope&) = delete;

private:
    const cVXNetMessage* mOuter;
};

class cRefusalAnswerScope
{
public:
    explicit cRefusalAnswerScope(bool follows)
        : mOuter(tFollowsRefusalAnswer)
    {
        tFollowsRefusalAnswer = follows;
    }
    ~cRefusalAnswerScope() { tFollowsRefusalAnswer = mOuter; }
    cRefusalAnswerScope(const cRefusalAnswerScope&) = delete;
    cRefusalAnswerScope& operator=(const cRefusalAnswerScope&) = delete;

private:
    bool mOuter;
};

} // namespace

cRegistryRouter::cRegistryRouter()
    : mNameTable(800)
    , mHandleTable(kMaxHandles, nullptr)
    , mFreeHandles(kMaxHandles)
    , mWatchedHandles(kMaxHandles, false)
    , mWatchedParametersByHandle(kMaxHandles, nullptr)
    , mRing(kRingSize, nullptr)
{
    for (UWORD i = 0; i < kMaxHandles; ++i)
        mFreeHandles[i] = static_cast<UWORD>(i + 1);
    mTickList.reserve(256);
    mTockList.reserve(64);
}

cRegistryRouter::~cRegistryRouter()
{
    // Buffered messages go back with the pools.
    if (gRouter.load() == this)
        gRouter.store(nullptr);
}

void cRegistryRouter::RegisterNetworkObject(cNetObject* object)
{
    QMutexLocker locker(&mRegistryLock);
    if (!mNameTable.Insert(object->GetObjectName(), object)) {
        VX_REPORT_ERROR("ERROR! Net object name is not unique, %s", object->GetObjectName());
        return;
    }
    object->SetRegistrationStamp(gRegistrationCount.fetch_add(1) + 1);
    const UWORD handle = TakeHandle();
    if (handle == kNoHandle) {
        VX_REPORT_ERROR("Registry is full");
        return;
    }
    object->SetHandle(handle);
    mHandleTable[handle - 1] = object;
    SetWatchOf(handle, object);
}

void cRegistryRouter::UnregisterNetworkObject(cNetObject* object)
{
    QMutexLocker locker(&mRegistryLock);
    RemoveFromList(mTickList, mTickPosition, object);
    RemoveFromList(mTockList, mTockPosition, object);
    const bool heldName = mNameTable.Remove(object->GetObjectName(), object);
    const UWORD handle = object->GetHandle();
    if (handle >= 1 && handle <= kMaxHandles && mHandleTable[handle - 1] == object) {
        mHandleTable[handle - 1] = nullptr;
        SetWatchOf(handle, nullptr);
        ReleaseHandle(handle);
    }
    // The links still queued for this object would otherwise be sought without end (and hold back
    // every command after them) or be made to a later object of the same name. An object whose
    // name was refused as a duplicate never stood for the name.
    cSystemBuilder* builder = GetSystemBuilder();
    if (heldName && builder && static_cast<cNetObject*>(builder) != object)
        builder->ObjectUnregistered(object->GetObjectName(), object->GetRegistrationStamp());
    object->SetRegistrationStamp(0);
}

void cRegistryRouter::RemoveFromList(std::vector<cNetObject*>& list, int& position, const cNetObject* object)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == object) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            if (position >= static_cast<int>(i))
                --position;
            return;
        }
    }
}

void cRegistryRouter::AddToTickList(cNetObject* object)
{
    QMutexLocker locker(&mRegistryLock);
    mTickList.push_back(object);
}

void cRegistryRouter::AddToTockList(cNetObject* object)
{
    QMutexLocker locker(&mRegistryLock);
    mTockList.push_back(object);
}

UWORD cRegistryRouter::TakeHandle()
{
    QMutexLocker locker(&mRegistryLock);
    const int next = (mTakePosition + 1) % kMaxHandles;
    if (next == mReleasePosition) {
        VX_REPORT_ERROR("Not enough handles available!");
        return kNoHandle;
    }
    const UWORD handle = mFreeHandles[static_cast<std::size_t>(mTakePosition)];
    mTakePosition = next;
    return handle;
}

void cRegistryRouter::ReleaseHandle(UWORD handle)
{
    QMutexLocker locker(&mRegistryLock);
    if (mReleasePosition == mTakePosition) {
        VX_REPORT_ERROR("There are no used handles to release!");
        return;
    }
    mFreeHandles[static_cast<std::size_t>(mReleasePosition)] = handle;
    mReleasePosition = (mReleasePosition + 1) % kMaxHandles;
}

void cRegistryRouter::PostNetMessage(const cVXNetMessage& message)
{
    if (AddMessageToMessageBuffer(message) && mPumpWaiting.load())
        WakePump();
}

bool cRegistryRouter::AddMessageToMessageBuffer(const cVXNetMessage& message)
{
    QMutexLocker locker(&mBufferLock);
    if (message.GetConnectionId() != kLocalConnection) {
        const bool small = message.GetLength() <= cVXNetMessagePool::kSmallPayload;
        const UWORD free = small ? mPools.Small().GetFreeCount() : mPools.Large().GetFreeCount();
        if (free <= (small ? kSmallReservedForLocal : kLargeReservedForLocal)) {
            // Reported at the start of each run of drops, and how many it dropped when it ends.
            if (mPeerDropsInRun++ == 0)
                VX_REPORT_ERROR("Message Pools Full for connections, message from connection %u dropped",
                                message.GetConnectionId());
            return false;
        }
        if (mPeerDropsInRun > 0) {
            VX_REPORT_ERROR("Message Pools Full for connections: %llu messages from connections dropped",
                            static_cast<unsigned long long>(mPeerDropsInRun));
            mPeerDropsInRun = 0;
        }
    }
    sPooledVXNetMessage* pooled = mPools.GetVXNetMessage(message.GetLength());
    const int write = mWriteIndex.load(std::memory_order_relaxed);
    const int next = (write + 1) % kRingSize;
    if (pooled && next == mReadIndex.load()) {
        mPools.ReturnVXNetMessage(pooled);
        pooled = nullptr;
    }
    if (!pooled) {
        if (!mPoolsFullReported) {
            mPoolsFullReported = true;
            VX_REPORT_ERROR("Message Pools Full, Message->GetLength() = %X", message.GetLength());
        }
        return false;
    }
    mPoolsFullReported = false; // the next run of drops is reported again
    pooled->mMessage.CopyFrom(message);
    // A local message is the write of whoever this thread is working for (a message from a
    // connection is that connection's write whatever it carries).
    pooled->mMessage.SetWriterConnection(cWriterScope::Current());
    pooled->mMessage.SetFollowsRefusalAnswer(tFollowsRefusalAnswer);
    if (tMessageQueuedHook hook = gMessageQueuedHook.load())
        hook(pooled->mMessage, tDelivering);
    mRing[static_cast<std::size_t>(write)] = pooled;
    mBufferedCount.fetch_add(1);
    mWriteIndex.store(next);
    return true;
}

void cRegistryRouter::ProcessMessageBuffer()
{
    while (mDispatchEnabled.load()) {
        const int read = mReadIndex.load(std::memory_order_relaxed);
        if (read == mWriteIndex.load())
            break;
        sPooledVXNetMessage* pooled = mRing[static_cast<std::size_t>(read)];
        mReadIndex.store((read + 1) % kRingSize);
        DeliverMessage(pooled->mMessage);
        if (tMessageDeliveredHook hook = gMessageDeliveredHook.load())
            hook(pooled->mMessage);
        QMutexLocker locker(&mBufferLock);
        mPools.ReturnVXNetMessage(pooled);
        mBufferedCount.fetch_sub(1);
    }
}

void cRegistryRouter::DeliverMessage(cVXNetMessage& message)
{
    QMutexLocker locker(&mRegistryLock);
    // What the object sends on while it handles the message is its writer's.
    const UWORD writer = message.GetWriterConnection();
    message.SetWriterConnection(writer);
    // A pooled message is delivered afresh: no check has looked at it yet.
    message.SetClamped(false);
    message.SetRefused(false);
    const cWriterScope scope(writer);
    const bool followsRefusalAnswer = message.FollowsRefusalAnswer();
    const cRefusalAnswerScope answerScope(followsRefusalAnswer);
    const cDeliveryScope deliveryScope(message);
    const UWORD destination = message.GetDestination();
    if (destination == 0) {
        EntrypointMessage(message);
        return;
    }
    if (destination <= kMaxHandles) {
        if (cNetObject* object = mHandleTable[destination - 1]) {
            // A write this program makes: what a local object passes on of a unit's message (the
            // unit's metering relayed to the bank switchers, a value a link brought) has the unit
            // as its writer, also when it is delivered after the connection has gone.
            if (IsWatchedWrite(destination, message.GetMethod()) && message.GetConnectionId() == kLocalConnection
                && cConnectionRights::IsOwnWrite(message) && message.GetMethod() >= kFirstParameterMethod
                && message.GetLength() > 0 && !IsWatchedHandle(message.GetSource())) {
                vx::NoteLocalChange();
            }
            object->EntrypointMessage(message);
            // A refused write leaves its writer showing what it wrote: it is told the value kept,
            // unless the write itself follows from such an answer (two objects that refuse each
            // other's value would answer each other without end).
            if (message.WasRefused() && !followsRefusalAnswer && mHandleTable[destination - 1] == object) {
                const cRefusalAnswerScope answering(true);
                object->AnswerRefusedWrite(message);
            }
        }
    }
}

void cRegistryRouter::WatchForLocalChanges(const std::vector<std::string>& names,
                                           const std::vector<std::string>& suffixes,
                                           const std::map<std::string, std::vector<UWORD>>& parameters)
{
    QMutexLocker locker(&mRegistryLock);
    mWatchedNames = std::unordered_set<std::string>(names.begin(), names.end());
    mWatchedSuffixes = suffixes;
    mWatchedParameters = parameters;
    for (auto& [name, methods] : mWatchedParameters) {
        std::sort(methods.begin(), methods.end());
        methods.erase(std::unique(methods.begin(), methods.end()), methods.end());
    }
    for (UWORD handle = 1; handle <= kMaxHandles; ++handle)
        SetWatchOf(handle, mHandleTable[handle - 1]);
}

void cRegistryRouter::SetWatchOf(UWORD handle, const cNetObject* object)
{
    const bool whole = object && IsWatchedName(object->GetObjectName());
    mWatchedHandles[handle - 1] = whole;
    mWatchedParametersByHandle[handle - 1] = nullptr;
    if (object && !whole && !mWatchedParameters.empty()) {
        const auto found = mWatchedParameters.find(object->GetObjectName());
        if (found != mWatchedParameters.end())
            mWatchedParametersByHandle[handle - 1] = &found->second;
    }
}

bool cRegistryRouter::IsWatchedWrite(UWORD handle, UWORD method) const
{
    if (handle < 1 || handle > kMaxHandles)
        return false;
    if (mWatchedHandles[handle - 1])
        return true;
    const std::vector<UWORD>* methods = mWatchedParametersByHandle[handle - 1];
    return methods && std::binary_search(methods->begin(), methods->end(), method);
}

bool cRegistryRouter::IsWatchedName(const char* name) const
{
    if (mWatchedNames.empty() && mWatchedSuffixes.empty())
        return false;
    const std::string_view text(name);
    if (mWatchedNames.count(std::string(text)) > 0)
        return true;
    for (const std::string& suffix : mWatchedSuffixes)
        if (text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
            return true;
    return false;
}

bool cRegistryRouter::IsWatchedForLocalChanges(UWORD handle) const
{
    QMutexLocker locker(const_cast<QRecursiveMutex*>(&mRegistryLock));
    return IsWatchedHandle(handle);
}

bool cRegistryRouter::IsWatchedForLocalChanges(UWORD handle, UWORD method) const
{
    QMutexLocker locker(const_cast<QRecursiveMutex*>(&mRegistryLock));
    return IsWatchedWrite(handle, method);
}

void cRegistryRouter::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // Ticks, tocks and the print-out are this system's own: a peer that sent them could run every
    // object's tick at its own rate (time limits counted in ticks would end early) or fill the disk
    // with print-outs while the pump is busy writing them.
    if (message.GetConnectionId() != kLocalConnection
        && (method == M_REG_TICK || method == M_REG_TOCK || method == M_TEST_PRINT_MESS_POOLS)) {
        VX_REPORT_ERROR("Router method 0x%X refused from connection %u", method, message.GetConnectionId());
        return;
    }
    switch (method) {
    case M_REG_TICK:
        TickPass();
        break;
    case M_REG_FIND_OBJECT:
        FindObjectRequest(message);
        break;
    case M_TEST_PRINT_REGISTRY:
        break;
    case M_REG_TOCK:
        TockPass();
        break;
    case M_TEST_PRINT_MESS_POOLS:
        PrintMesspools();
        break;
    default:
        VX_REPORT_ERROR("Reg EntrypointMessage unknown method 0x%X, Message->mSource = 0x%X, "
                        "Message->mConnectionId = 0x%X",
                        message.GetMethod(), message.GetSource(), message.GetConnectionId());
        break;
    }
}

void cRegistryRouter::RunList(std::vector<cNetObject*>& list, int& position, bool tick)
{
    for (position = 0; position < static_cast<int>(list.size()); ++position) {
        cNetObject* object = list[static_cast<std::size_t>(position)];
        if (tick)
            object->ActionTick();
        else
            object->ActionTock();
    }
    position = -1;
}

void cRegistryRouter::TickPass()
{
    {
        QMutexLocker locker(&mRegistryLock);
        RunList(mTickList, mTickPosition, true);
    }
    mRouterMessage.SetConnectionId(kLocalConnection);
    mRouterMessage.SetDestination(0);
    mRouterMessage.SetSource(0);
    mRouterMessage.SetMethod(M_REG_TOCK);
    mRouterMessage.SetLength(0);
    PostNetMessage(mRouterMessage);
}

void cRegistryRouter::TockPass()
{
    QMutexLocker locker(&mRegistryLock);
    RunList(mTockList, mTockPosition, false);
}

void cRegistryRouter::FindObjectRequest(const cVXNetMessage& request)
{
    char name[kMaxPathLength];
    request.GetString(0, name, sizeof name);

    cVXNetMessage reply;
    reply.SetConnectionId(request.GetConnectionId());
    reply.SetDestination(request.GetSource());
    reply.SetSource(0);

    if (const char* slash = std::strchr(name, '/')) {
        // Only local objects may resolve a path to a unit: a peer must not make this system open
        // connections to hosts of its choosing.
        if (request.GetConnectionId() != kLocalConnection) {
            VX_REPORT_ERROR("Find of a unit path refused from connection %u", request.GetConnectionId());
            reply.SetMethod(M_REPLY_FAIL);
            reply.SetLength(0);
            SendNetMessage(reply);
            return;
        }
        // A find whose object has gone meanwhile (a connection attempt cancelled while its
        // identification was sought) is dropped: nobody would take its answer, and the connection
        // opened for it would stay open to the unit the user left. The registry lock held while
        // delivering keeps the object from going while this runs.
        if (!ObjectForHandle(request.GetSource()))
            return;
        sUnitPathFind find { std::string(name, static_cast<std::size_t>(slash - name)), std::string(slash + 1),
                             request.GetSource(), request.GetWriterConnection() };
        UWORD connection = kNoConnection;
        {
            // Held until the find waits: the end of the attempt it waits for is told after that.
            QMutexLocker finds(&mUnitPathFindLock);
            bool opening = false;
            cNetworkTransport* transport = GetNetworkTransport();
            connection = transport ? transport->GetConnectionForHost(find.mHost.c_str(), opening) : kNoConnection;
            if (connection == kNoConnection && opening) {
                // The connection is opened in the background; the pump goes on meanwhile.
                mUnitPathFinds.push_back(std::move(find));
                return;
            }
        }
        AnswerUnitPathFind(find, connection);
        return;
    }

    cNetObject* object = nullptr;
    {
        QMutexLocker locker(&mRegistryLock);
        object = mNameTable.Find(name);
    }
    if (object && object->GetHandle() != kNoHandle) {
        reply.SetMethod(M_REPLY_OK);
        reply.SetLength(2);
        reply.SetUWORD(object->GetHandle(), 0);
    } else {
        reply.SetMethod(M_REPLY_FAIL);
        reply.SetLength(0);
    }
    SendNetMessage(reply);
}

void cRegistryRouter::AnswerUnitPathFind(const sUnitPathFind& find, UWORD connectionId)
{
    if (connectionId == kNoConnection) {
        cVXNetMessage reply;
        reply.SetConnectionId(kLocalConnection);
        reply.SetDestination(find.mSource);
        reply.SetSource(0);
        reply.SetMethod(M_REPLY_FAIL);
        reply.SetLength(0);
        SendNetMessage(reply);
        return;
    }
    cVXNetMessage forward;
    forward.SetConnectionId(connectionId);
    forward.SetDestination(0);
    forward.SetSource(find.mSource);
    forward.SetMethod(M_REG_FIND_OBJECT);
    forward.SetLength(static_cast<UWORD>(find.mObjectName.size() + 1));
    forward.SetString(find.mObjectName.c_str(), 0);
    SendNetMessage(forward);
}

void cRegistryRouter::HostConnectionAttemptEnded(const std::string& host, UWORD connectionId)
{
    std::vector<sUnitPathFind> ended;
    {
        QMutexLocker finds(&mUnitPathFindLock);
        for (auto it = mUnitPathFinds.begin(); it != mUnitPathFinds.end();) {
            if (it->mHost == host) {
                ended.push_back(std::move(*it));
                it = mUnitPathFinds.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const sUnitPathFind& find : ended) {
        // Carried out for the find's writer, as the pump would have.
        const cWriterScope scope(find.mWriter);
        AnswerUnitPathFind(find, connectionId);
    }
}

void cRegistryRouter::SetMessageDispatchEnabled(bool enabled)
{
    mDispatchEnabled.store(enabled);
}

void cRegistryRouter::RemoveConnection(UWORD connectionId)
{
    QMutexLocker locker(&mRegistryLock);
    for (cNetObject* object : mHandleTable)
        if (object)
            object->RemoveConnection(connectionId);
}

cNetObject* cRegistryRouter::FindObject(const char* name) const
{
    QMutexLocker locker(const_cast<QRecursiveMutex*>(&mRegistryLock));
    return mNameTable.Find(name);
}

cNetObject* cRegistryRouter::ObjectForHandle(UWORD handle) const
{
    QMutexLocker locker(const_cast<QRecursiveMutex*>(&mRegistryLock));
    return handle >= 1 && handle <= kMaxHandles ? mHandleTable[handle - 1] : nullptr;
}

void cRegistryRouter::WakePump()
{
    QMutexLocker locker(&mPumpMutex);
    mPumpWake.wakeAll();
}

void cRegistryRouter::WaitForWork(const std::atomic<bool>& running)
{
    // A poster stores the write index before it reads mPumpWaiting; the pump sets mPumpWaiting
    // before it reads the write index. So either the pump sees the post or the poster wakes it.
    QMutexLocker locker(&mPumpMutex);
    mPumpWaiting.store(true);
    if (running.load() && (!mDispatchEnabled.load() || IsRingEmpty()))
        mPumpWake.wait(&mPumpMutex);
    mPumpWaiting.store(false);
}

namespace {

void AppendMethodDescription(UWORD method, int& adjusted, char* text, std::size_t size)
{
    if (method < kNumberOfGenericMethods) {
        adjusted = method;
        std::snprintf(text, size, "Is: %s", GenericMethodName(method));
    } else if (method < NON_PARAMETER_BASE) {
        adjusted = method;
        std::snprintf(text, size, "unspecified base method");
    } else if (method < kFirstParameterMethod) {
        adjusted = method - NON_PARAMETER_BASE;
        std::snprintf(text, size, "NON_PARAMETER_BASE method");
    } else {
        adjusted = method - kFirstParameterMethod;
        std::snprintf(text, size, "PARAMETER_BASE method");
    }
}

} // namespace

void cRegistryRouter::PrintMesspools()
{
    QFile file(QStringLiteral("Messpools.txt"));
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        VX_REPORT_ERROR("Could not open Messpools.txt for writing");
        return;
    }
    const QByteArray time = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss dd/MM/yyyy")).toLatin1();
    file.write("-------------------Messpools Printout: " + time + "\n");

    auto describe = [this](UWORD handle, char* text, std::size_t size) {
        if (handle > kMaxHandles)
            std::snprintf(text, size, "INVALID_HANDLE");
        else if (handle == 0)
            std::snprintf(text, size, "Registry");
        else if (cNetObject* object = mHandleTable[handle - 1])
            std::snprintf(text, size, "%s", object->GetObjectName());
        else
            std::snprintf(text, size, "NULL Object - Handle %d", handle);
    };

    QMutexLocker locker(&mBufferLock);
    for (int i = mReadIndex.load(); i != mWriteIndex.load(); i = (i + 1) % kRingSize) {
        const cVXNetMessage& message = mRing[static_cast<std::size_t>(i)]->mMessage;
        int adjusted = 0;
        char methodText[64];
        AppendMethodDescription(message.GetMethod(), adjusted, methodText, sizeof methodText);
        char source[96];
        if (message.GetConnectionId() != 0)
            std::snprintf(source, sizeof source, "Remote Object - Handle %d", message.GetSource());
        else
            describe(message.GetSource(), source, sizeof source);
        char destination[96];
        describe(message.GetDestination(), destination, sizeof destination);
        char line[512];
        std::snprintf(line, sizeof line,
                      "Message - Connection ID: %d   RawMethod: %d  Adjusted: %d  %s   Length: %d   "
                      "Source: \"%s\"   Destination: \"%s\"\n",
                      message.GetConnectionId(), message.GetMethod(), adjusted, methodText,
                      message.GetLength(), source, destination);
        file.write(line);
    }
    file.write("----------------------------------End: " + time + "\n");
}

void CreateRegistryRouterAndSystemBuilder(int mode)
{
    gRouter.store(new cRegistryRouter);
    gBuilder.store(new cSystemBuilder("VXNet System Builder", 0, false, 5, mode));
    if (tRouterCreatedHook hook = gRouterCreatedHook.load())
        hook();
}

void DestroyRegistryRouterAndSystemBuilder()
{
    delete gBuilder.exchange(nullptr);
    delete gRouter.exchange(nullptr);
}

sRegistryRun TakeRegistryRouterAndSystemBuilder()
{
    sRegistryRun run;
    run.mBuilder = gBuilder.exchange(nullptr);
    run.mRouter = gRouter.exchange(nullptr);
    return run;
}

void RestoreRegistryRouterAndSystemBuilder(const sRegistryRun& run)
{
    gRouter.store(run.mRouter);
    gBuilder.store(run.mBuilder);
}

cRegistryRouter* GetRegistryRouter()
{
    return gRouter.load();
}

cSystemBuilder* GetSystemBuilder()
{
    return gBuilder.load();
}

void SetRouterCreatedHook(tRouterCreatedHook hook)
{
    gRouterCreatedHook.store(hook);
}

void SetMessageQueuedHook(tMessageQueuedHook hook)
{
    gMessageQueuedHook.store(hook);
}

void SetMessageDeliveredHook(tMessageDeliveredHook hook)
{
    gMessageDeliveredHook.store(hook);
}

std::uint64_t GetRegistrationCount()
{
    return gRegistrationCount.load();
}

void LockRegistryRouter()
{
    if (cRegistryRouter* router = gRouter.load())
        router->LockRegistry();
}

void UnlockRegistryRouter()
{
    if (cRegistryRouter* router = gRouter.load())
        router->UnlockRegistry();
}

void SetActionTicksEnabled(bool enabled)
{
    gActionTicksEnabled.store(enabled);
}

bool AreActionTicksEnabled()
{
    return gActionTicksEnabled.load();
}

UWORD GetNumberOfBufferedMessages()
{
    cRegistryRouter* router = gRouter.load();
    return router ? router->GetNumberOfBufferedMessages() : 0;
}
