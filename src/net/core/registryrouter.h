// The registry router: the per-run registry of local network objects (names and handles), the
// message ring into which any thread posts, the message pools and the tick and tock lists. The
// message pump (cSyscallThread) empties the ring, delivering one message at a time under the
// registry lock, strictly in posting order.
//
// Lock order (never take a lock on the left while holding one on its right):
//   registry lock -> system builder list lock -> buffer lock
//   registry lock -> connection pool lock -> TCP / UDP send lock -> UDP connection send lock
//   registry lock -> unit path find lock -> connection pool lock
// The buffer lock is held only for a copy into or out of the ring; the registry lock is never
// taken while the buffer lock is held. The pump's wake mutex is taken last and alone.
#pragma once

#include "net/core/netobjecthashmap.h"
#include "net/core/vxnetmessage.h"
#include "net/core/vxnetmessagepool.h"
#include "net/core/vxtypes.h"

#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

class cNetObject;
class cSystemBuilder;

class cRegistryRouter
{
public:
    static constexpr UWORD kMaxHandles = 7500;
    static constexpr int kRingSize = cVXNetMessagePool::kTotalCount;

    cRegistryRouter();
    virtual ~cRegistryRouter();
    cRegistryRouter(const cRegistryRouter&) = delete;
    cRegistryRouter& operator=(const cRegistryRouter&) = delete;

    void RegisterNetworkObject(cNetObject* object);
    void UnregisterNetworkObject(cNetObject* object);
    void AddToTickList(cNetObject* object);
    void AddToTockList(cNetObject* object);

    UWORD TakeHandle();
    void ReleaseHandle(UWORD handle);

    // Copies the message into the ring and wakes the pump. Never allocates.
    void PostNetMessage(const cVXNetMessage& message);
    // Copies the message into the ring; false when it was dropped (pools or ring full).
    bool AddMessageToMessageBuffer(const cVXNetMessage& message);
    // Delivers buffered messages until the ring is empty or dispatch is disabled (pump only).
    void ProcessMessageBuffer();
    // Delivers one message to its object; a write the object refused is then answered to its
    // writer with the value kept (cNetObject::AnswerRefusedWrite).
    void DeliverMessage(cVXNetMessage& message);
    void EntrypointMessage(cVXNetMessage& message);

    void SetMessageDispatchEnabled(bool enabled);
    bool IsMessageDispatchEnabled() const { return mDispatchEnabled.load(); }

    void RemoveConnection(UWORD connectionId);
    // The transport: its attempt to open a connection to `host` has ended, with the new
    // connection's id or kNoConnection. The finds of "host/object" paths that waited for it (a find
    // of a unit path never waits on the pump for a connection to open) go on over the connection to
    // the unit's router, or fail. Any thread; never waits for the network.
    void HostConnectionAttemptEnded(const std::string& host, UWORD connectionId);
    void PrintMesspools();
    void PrintRegistry() {}

    void LockRegistry() { mRegistryLock.lock(); }
    void UnlockRegistry() { mRegistryLock.unlock(); }

    UWORD GetNumberOfBufferedMessages() const { return mBufferedCount.load(); }
    bool IsRingEmpty() const { return mReadIndex.load() == mWriteIndex.load(); }

    // From now on a parameter write to an object of one of these names, or whose name ends with
    // one of the suffixes (objects registered now and later), notes a local change
    // (net/core/localchanges.h) when it comes from a local source outside the watched objects: a
    // page's control, the surface, a manager. What watched objects pass on among themselves (an
    // intermediate streaming its bands to its blocks, a block answering its intermediate) is their
    // own follow-up, and so is what follows from a connection's message (its writer is that
    // connection, cConnectionRights::IsOwnWrite). `parameters` names objects (not named whole) of
    // which only those parameter methods are watched: a write to one of them notes a change as
    // well, and what such an object passes on is not a follow-up (it may pass the user's change
    // on to the model). Replaces what was watched before.
    void WatchForLocalChanges(const std::vector<std::string>& names, const std::vector<std::string>& suffixes,
                              const std::map<std::string, std::vector<UWORD>>& parameters = {});
    // Whether the object is watched whole (by its name or a suffix).
    bool IsWatchedForLocalChanges(UWORD handle) const;
    // Whether a write to that parameter of the object is watched (whole, or that parameter).
    bool IsWatchedForLocalChanges(UWORD handle, UWORD method) const;

    // Look-ups for diagnostics, the discovery objects and tests.
    cNetObject* FindObject(const char* name) const;
    cNetObject* ObjectForHandle(UWORD handle) const;
    ULONG NameTableBucketCount() const { return mNameTable.BucketCount(); }

    // The pump sleeps on this; posters wake it (see syscallthread.cpp).
    void WakePump();
    // Waits until a post arrives, the ring is non-empty, or WakePump is called for another reason.
    void WaitForWork(const std::atomic<bool>& running);

private:
    void TickPass();
    void TockPass();
    void FindObjectRequest(const cVXNetMessage& request);
    // A find of "host/object" for the local object `mSource`, by the writer `mWriter`.
    struct sUnitPathFind
    {
        std::string mHost;
        std::string mObjectName;
        UWORD mSource = 0;
        UWORD mWriter = kNoConnection;
    };
    // Passes the find on over the connection, or answers it as failed (kNoConnection).
    static void AnswerUnitPathFind(const sUnitPathFind& find, UWORD connectionId);
    void RunList(std::vector<cNetObject*>& list, int& position, bool tick);
    bool IsWatchedName(const char* name) const;
    bool IsWatchedHandle(UWORD handle) const { return handle >= 1 && handle <= kMaxHandles && mWatchedHandles[handle - 1]; }
    // The object's watch, by its name, as it registers or the watch changes.
    void SetWatchOf(UWORD handle, const cNetObject* object);
    bool IsWatchedWrite(UWORD handle, UWORD method) const;
    static void RemoveFromList(std::vector<cNetObject*>& list, int& position, const cNetObject* object);

    QRecursiveMutex mRegistryLock;
    QRecursiveMutex mBufferLock;
    cNetObjectHashMap mNameTable;
    std::vector<cNetObject*> mHandleTable;
    std::vector<UWORD> mFreeHandles;
    // By handle: whether the object is watched for local changes; the names decide for objects
    // registered later.
    std::vector<bool> mWatchedHandles;
    std::unordered_set<std::string> mWatchedNames;
    std::vector<std::string> mWatchedSuffixes;
    // The objects watched for some parameters: their sorted methods by name, and by handle (into
    // the map, null for none).
    std::map<std::string, std::vector<UWORD>> mWatchedParameters;
    std::vector<const std::vector<UWORD>*> mWatchedParametersByHandle;
    int mTakePosition = 0;
    int mReleasePosition = 0;
    // Lists run in insertion order; the position keeps a pass correct when an object is removed
    // during it.
    std::vector<cNetObject*> mTickList;
    std::vector<cNetObject*> mTockList;
    int mTickPosition = -1;
    int mTockPosition = -1;
    cVXNetMessage mRouterMessage;

    std::vector<sPooledVXNetMessage*> mRing;
    std::atomic<int> mWriteIndex { 0 };
    std::atomic<int> mReadIndex { 0 };
    std::atomic<UWORD> mBufferedCount { 0 };
    cVXNetMessagePool mPools;
    std::atomic<bool> mDispatchEnabled { true };
    bool mPoolsFullReported = false;
    // Peer messages dropped in the present run of drops (0: none running).
    quint64 mPeerDropsInRun = 0;

    // Finds of unit paths waiting for their connection to open.
    QMutex mUnitPathFindLock;
    std::vector<sUnitPathFind> mUnitPathFinds;

    QMutex mPumpMutex;
    QWaitCondition mPumpWake;
    std::atomic<bool> mPumpWaiting { false };
};

// Process-wide access to the router and builder of the current run.
void CreateRegistryRouterAndSystemBuilder(int mode);
void DestroyRegistryRouterAndSystemBuilder();

// The router and builder of a run, taken out of the process-wide slots and put back: a run can be
// started inside another whose objects still live (test fixtures that each bring their own run),
// and the outer run is current again when the inner one has ended.
struct sRegistryRun
{
    cRegistryRouter* mRouter = nullptr;
    cSystemBuilder* mBuilder = nullptr;
};
sRegistryRun TakeRegistryRouterAndSystemBuilder();
void RestoreRegistryRouterAndSystemBuilder(const sRegistryRun& run);
cRegistryRouter* GetRegistryRouter();
cSystemBuilder* GetSystemBuilder();

// Called at the end of CreateRegistryRouterAndSystemBuilder (the transport installs the network
// connection singleton through it), or nullptr.
using tRouterCreatedHook = void (*)();
void SetRouterCreatedHook(tRouterCreatedHook hook);

// Called with each message put into the ring (the ring's copy, before the pump can deliver it) and
// the message the calling thread is delivering meanwhile (null outside a delivery), under the
// buffer lock: tests follow through it what a delivery sets off, however many objects pass it on.
// The program registers nothing; nullptr removes it.
using tMessageQueuedHook = void (*)(const cVXNetMessage& queued, const cVXNetMessage* delivering);
void SetMessageQueuedHook(tMessageQueuedHook hook);

// Called on the pump with each message of the ring once its delivery has ended (the ring's copy the
// queued hook was given; what the delivery queued is in the ring by then), before the copy goes back
// to its pool: with the queued hook, tests know how many of the messages they follow are still
// queued or being delivered. The program registers nothing; nullptr removes it.
using tMessageDeliveredHook = void (*)(const cVXNetMessage& delivered);
void SetMessageDeliveredHook(tMessageDeliveredHook hook);

// How many objects took a name in any registry of this process so far. A queued link keeps this
// count; an object unregistering drops the links queued since it took its name (see
// cSystemBuilder::ObjectUnregistered).
std::uint64_t GetRegistrationCount();

void LockRegistryRouter();
void UnlockRegistryRouter();

// RAII form of LockRegistryRouter / UnlockRegistryRouter.
class cRegistryLocker
{
public:
    cRegistryLocker() { LockRegistryRouter(); }
    ~cRegistryLocker() { UnlockRegistryRouter(); }
    cRegistryLocker(const cRegistryLocker&) = delete;
    cRegistryLocker& operator=(const cRegistryLocker&) = delete;
};

void SetActionTicksEnabled(bool enabled);
bool AreActionTicksEnabled();
UWORD GetNumberOfBufferedMessages();
