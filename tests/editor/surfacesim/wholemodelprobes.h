// Probing every parameter of the model the running editor program built (in-process, offline):
// one object of each class, subscribers that record what they are told under an inform method of
// their own per parameter, the posts and subscriptions in batches, the wait until what a batch
// set off has been delivered, and the write each tell follows from. Used on the GUI thread of a run
// (editorruntesthelpers.h).
#pragma once

#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace wholemodelprobes {

constexpr UWORD kFenceMethod = 0x0F0F;
// Posts before the ring is drained: few enough that the pools never run out.
constexpr int kBatch = 1500;

inline QByteArray Demangled(const std::type_info& type)
{
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QByteArray text = status == 0 && name ? QByteArray(name) : QByteArray(type.name());
    std::free(name);
    return text;
}

// A local message from `source` (under the registry lock).
inline void Post(UWORD destination, UWORD source, UWORD method, const std::vector<UBYTE>& payload)
{
    cVXNetMessage message(static_cast<UWORD>(payload.size()));
    message.SetConnectionId(kLocalConnection);
    message.SetDestination(destination);
    message.SetSource(source);
    message.SetMethod(method);
    message.SetLength(static_cast<UWORD>(payload.size()));
    for (std::size_t i = 0; i < payload.size(); ++i)
        message.SetUBYTE(payload[i], static_cast<UWORD>(i));
    SendNetMessage(message);
}

// One parameter of the model: the object, its method, its class and name.
struct sModelParameter
{
    UWORD mHandle = 0;
    UWORD mMethod = 0;
    QByteArray mClass;
    QByteArray mObjectName;
    bool mKindsMarked = false; // the object's class marks its parameters' kinds
    bool mEvent = false;       // marked an event
};

// Every parameter of the first object (by handle) of each class, except the objects in `skip`;
// under the registry lock.
inline std::vector<sModelParameter> FirstOfEachClass(const std::vector<const cNetObject*>& skip)
{
    cRegistryLocker locker;
    std::map<QByteArray, cNetObject*> firstOfClass;
    for (UWORD handle = 1; handle < cRegistryRouter::kMaxHandles; ++handle) {
        cNetObject* object = GetRegistryRouter()->ObjectForHandle(handle);
        if (!object || object->GetNumberOfParameters() == 0
            || std::find(skip.begin(), skip.end(), object) != skip.end())
            continue;
        firstOfClass.emplace(Demangled(typeid(*object)), object);
    }
    std::vector<sModelParameter> table;
    for (const auto& [name, object] : firstOfClass)
        for (UWORD index = 0; index < object->GetNumberOfParameters(); ++index)
            table.push_back({ object->GetHandle(), static_cast<UWORD>(MethodOf(cParameterIndex(index))), name,
                              QByteArray(object->GetObjectName()), object->HasParameterKinds(),
                              object->IsEventParameter(cParameterIndex(index)) });
    return table;
}

// The number of registered objects (under the registry lock).
inline int ObjectCount()
{
    cRegistryLocker locker;
    int count = 0;
    for (UWORD handle = 1; handle < cRegistryRouter::kMaxHandles; ++handle)
        count += GetRegistryRouter()->ObjectForHandle(handle) ? 1 : 0;
    return count;
}

// True once the builder is idle and no object came or went between two looks, within `limitMs`.
inline bool WaitModelWhole(int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    int lastCount = -1;
    while (timer.elapsed() < limitMs) {
        const int count = ObjectCount();
        if (!GetSystemBuilder()->IsBusy() && count == lastCount)
            return true;
        lastCount = count;
        QTest::qWait(100);
    }
    return false;
}

// Which write each delivered message follows from, exactly: a write posted by this thread while it
// is marked (cPostingCause) is its own cause, and a message queued while the pump delivers another
// follows from what that one follows from (the router's queued hook), however many objects pass it
// on. A message queued outside a delivery (a page on the GUI thread, a tick) follows from none (0).
class cCauseTrace
{
public:
    using tCause = std::uint32_t;

    // Follows from its making to its end; what was queued before follows from none.
    cCauseTrace()
    {
        Forget();
        SetMessageQueuedHook(&Queued);
    }
    ~cCauseTrace()
    {
        SetMessageQueuedHook(nullptr);
        Forget();
    }
    cCauseTrace(const cCauseTrace&) = delete;
    cCauseTrace& operator=(const cCauseTrace&) = delete;

    // The cause of a message being delivered (a ring copy), 0 when none.
    static tCause CauseOf(const cVXNetMessage& message)
    {
        QMutexLocker locker(&Lock());
        const auto found = Causes().find(&message);
        return found == Causes().end() ? 0 : found->second;
    }

    // Marks what this thread posts meanwhile as following from `cause`.
    class cPostingCause
    {
    public:
        explicit cPostingCause(tCause cause) { tPosting = cause; }
        ~cPostingCause() { tPosting = 0; }
        cPostingCause(const cPostingCause&) = delete;
        cPostingCause& operator=(const cPostingCause&) = delete;
    };

private:
    static inline thread_local tCause tPosting = 0;

    static QMutex& Lock()
    {
        static QMutex lock;
        return lock;
    }
    // By ring copy: a copy is given its cause each time it is queued, before it can be delivered.
    static std::unordered_map<const cVXNetMessage*, tCause>& Causes()
    {
        static std::unordered_map<const cVXNetMessage*, tCause> causes;
        return causes;
    }
    static void Forget()
    {
        QMutexLocker locker(&Lock());
        Causes().clear();
    }
    static void Queued(const cVXNetMessage& queued, const cVXNetMessage* delivering)
    {
        QMutexLocker locker(&Lock());
        tCause cause = tPosting;
        if (delivering) {
            const auto found = Causes().find(delivering);
            cause = found == Causes().end() ? 0 : found->second;
        }
        Causes()[&queued] = cause;
    }
};

// Records what it is told, by inform method (a parameter's place in the table: the method less
// kFirstParameterMethod); a fence message marks the end of a batch.
class cTellProbe : public cNetObject
{
public:
    using tTold = std::map<UWORD, std::vector<std::vector<UBYTE>>>;
    using tCauses = std::map<UWORD, std::vector<cCauseTrace::tCause>>;

    explicit cTellProbe(const char* name)
        : cNetObject(name, 0, false, false)
    {
    }
    ~cTellProbe() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        const UWORD method = message.GetMethod();
        if (method == kFenceMethod) {
            mFences.fetch_add(1);
            return;
        }
        if (method < kFirstParameterMethod) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        const UBYTE* bytes = message.GetPayloadPointer(0);
        const cCauseTrace::tCause cause = cCauseTrace::CauseOf(message);
        QMutexLocker locker(&mLock);
        mTold[method].emplace_back(bytes, bytes + message.GetLength());
        mCauses[method].push_back(cause);
    }

    // What it was told since the last take; with `causes`, the cause of each (cCauseTrace) too.
    tTold Take(tCauses* causes = nullptr)
    {
        QMutexLocker locker(&mLock);
        if (causes)
            *causes = std::exchange(mCauses, {});
        mCauses.clear();
        return std::exchange(mTold, {});
    }

    // (Un)subscribes this probe to the parameters `from` to `from + count` of `indices` (places in
    // `table`), each under the inform method MethodOf(cParameterIndex(its)) place; `sendCurrent` asks for the
    // present value.
    template <typename tParameter> // an sModelParameter
    void Subscribe(const std::vector<tParameter>& table, const std::vector<std::size_t>& indices, std::size_t from,
                   std::size_t count, bool add, bool sendCurrent) const
    {
        cRegistryLocker locker;
        for (std::size_t j = from; j < std::min(indices.size(), from + count); ++j) {
            const std::size_t index = indices[j];
            cVXNetMessage subscription(10);
            subscription.SetConnectionId(kLocalConnection);
            subscription.SetDestination(table[index].mHandle);
            subscription.SetSource(GetHandle());
            subscription.SetMethod(add ? M_OBJECT_ADD_TO_INFORM_LIST : M_OBJECT_REMOVE_FROM_INFORM_LIST);
            subscription.SetUWORD(kLocalConnection, 0);
            subscription.SetUWORD(GetHandle(), 2);
            subscription.SetUWORD(static_cast<UWORD>(MethodOf(cParameterIndex(index))), 4);
            subscription.SetUWORD(table[index].mMethod, 6);
            subscription.SetUBYTE(0, 8);
            subscription.SetUBYTE(sendCurrent ? 1 : 0, 9);
            SendNetMessage(subscription);
        }
    }

    // Waits until what the last batch set off has been delivered: a few fences go round one after
    // the other, so the messages the writes made, and the ones those made in turn, are in before
    // the last (objects that answer from the GUI thread or a tick get their turn meanwhile).
    bool Settle()
    {
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < 3; ++round) {
            const int fences = mFences.load();
            {
                cRegistryLocker locker;
                Post(GetHandle(), GetHandle(), kFenceMethod, {});
            }
            while (mFences.load() == fences) {
                QTest::qWait(2);
                if (timer.elapsed() > 30000)
                    return false;
            }
            QTest::qWait(10);
        }
        return true;
    }

private:
    QMutex mLock;
    tTold mTold;
    tCauses mCauses;
    std::atomic<int> mFences { 0 };
};

} // namespace wholemodelprobes
