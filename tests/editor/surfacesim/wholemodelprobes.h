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
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace wholemodelprobes {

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

// Which write each delivered message follows from, exactly, and how many of the messages this
// thread set off are still queued or being delivered. A write posted by this thread while it is
// marked (cPostingCause) is its own cause, and a message queued while the pump delivers another
// follows from what that one follows from (the router's queued hook), however many objects pass it
// on. A message queued outside a delivery (a page on the GUI thread, a tick) follows from none (0).
//
// Followed (counted until the router's delivered hook says its delivery ended): what this thread
// (the one that made the trace, the GUI thread of the run) posts, what the deliveries of followed
// messages queue, and the next tick pass once Settle asks for it (cf. Settle). Not followed: what
// other threads post outside a delivery (the tick thread's device service passes, file and
// transport threads) and what the tick passes queue while Settle does not wait for one.
class cCauseTrace
{
public:
    using tCause = std::uint32_t;

    // Follows from its making to its end; what was queued before follows from none.
    cCauseTrace()
    {
        Forget();
        {
            QMutexLocker locker(&Lock());
            State().mFollowingThread = QThread::currentThread();
        }
        SetMessageQueuedHook(&Queued);
        SetMessageDeliveredHook(&Delivered);
    }
    ~cCauseTrace()
    {
        SetMessageQueuedHook(nullptr);
        SetMessageDeliveredHook(nullptr);
        Forget();
    }
    cCauseTrace(const cCauseTrace&) = delete;
    cCauseTrace& operator=(const cCauseTrace&) = delete;

    // The cause of a message being delivered (a ring copy), 0 when none.
    static tCause CauseOf(const cVXNetMessage& message)
    {
        QMutexLocker locker(&Lock());
        const auto found = State().mCauses.find(&message);
        return found == State().mCauses.end() ? 0 : found->second;
    }

    // Marks what this thread posts meanwhile as following from `cause`.
    class cPostingCause
    {
    public:
        explicit cPostingCause(tCause cause)
            : mOuter(tPosting)
        {
            tPosting = cause;
        }
        ~cPostingCause() { tPosting = mOuter; }
        cPostingCause(const cPostingCause&) = delete;
        cPostingCause& operator=(const cPostingCause&) = delete;

    private:
        tCause mOuter;
    };

    // Waits, on the thread that made the trace, until everything it posted has been delivered with
    // all it set off: the messages their deliveries queued in turn, what the next tick pass does
    // with what they left for it (a recomputation, a flag sent on the next tick: the pass begins
    // after them, and what it queues is followed), and what the queued calls and posted events they
    // left for this thread post in turn (an event posted behind those is delivered after them; what
    // those post is followed, and one more round is made). Not waited for: a timer of this thread
    // with an interval, an event that a posted event posts before anything reaches the router, and
    // work a tick pass leaves for a later one (a scene crossfade's ramps, an effect's steps on its
    // DSP and the global tap tempo an effect with the tempo lock on takes once those are over).
    // False, with the reason in SettleFault(), when that is not over within `limitMs`.
    static bool Settle(int limitMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        const auto until = [&](const char* what, auto done) {
            while (!done()) {
                if (timer.elapsed() > limitMs) {
                    QMutexLocker locker(&Lock());
                    State().mArmed = false;
                    State().mFault = QStringLiteral("not settled within %1 ms: %2 (%3 followed messages still "
                                                    "queued or being delivered)")
                                         .arg(limitMs)
                                         .arg(QLatin1String(what))
                                         .arg(State().mInFlight);
                    return false;
                }
                QTest::qWait(1);
            }
            return true;
        };
        const auto read = [](auto member) {
            QMutexLocker locker(&Lock());
            return State().*member;
        };
        {
            QMutexLocker locker(&Lock());
            if (State().mFollowingThread != QThread::currentThread()) {
                State().mFault = QStringLiteral("settled on a thread that no cause trace follows");
                return false;
            }
        }
        const auto delivered = [&] { return read(&sState::mInFlight) == 0; };
        for (;;) {
            if (!until("the messages followed", delivered))
                return false;
            if (AreActionTicksEnabled()) {
                std::uint64_t ticks = 0;
                {
                    QMutexLocker locker(&Lock());
                    State().mArmed = true;
                    ticks = State().mArmedTicks;
                }
                if (!until("the next tick pass", [&] { return read(&sState::mArmedTicks) > ticks && delivered(); }))
                    return false;
            }
            const std::uint64_t posts = read(&sState::mPosts);
            cPostedMarker marker;
            QCoreApplication::postEvent(&marker, new QEvent(cPostedMarker::Type()));
            if (!until("the events posted to this thread", [&] { return marker.mDelivered; }))
                return false;
            if (read(&sState::mPosts) == posts && delivered())
                return true;
        }
    }
    static QString SettleFault()
    {
        QMutexLocker locker(&Lock());
        return State().mFault;
    }

private:
    // Delivered when every event posted to its thread before it has been.
    class cPostedMarker : public QObject
    {
    public:
        static QEvent::Type Type()
        {
            static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
            return type;
        }
        bool event(QEvent* event) override
        {
            if (event->type() != Type())
                return QObject::event(event);
            mDelivered = true;
            return true;
        }
        bool mDelivered = false;
    };

    struct sState
    {
        // By ring copy, the messages followed: a copy is given its cause each time it is queued,
        // before it can be delivered, and forgotten when its delivery has ended.
        std::unordered_map<const cVXNetMessage*, tCause> mCauses;
        const QThread* mFollowingThread = nullptr;
        std::size_t mInFlight = 0;     // followed messages queued or being delivered
        std::uint64_t mPosts = 0;      // messages the following thread posted
        bool mArmed = false;           // the next tick queued is followed
        std::uint64_t mArmedTicks = 0; // ticks followed
        QString mFault;
    };

    static inline thread_local tCause tPosting = 0;

    static QMutex& Lock()
    {
        static QMutex lock;
        return lock;
    }
    static sState& State()
    {
        static sState state;
        return state;
    }
    static void Forget()
    {
        QMutexLocker locker(&Lock());
        State() = sState();
    }
    static bool IsTick(const cVXNetMessage& message)
    {
        return message.GetDestination() == 0 && message.GetConnectionId() == kLocalConnection
               && message.GetMethod() == M_REG_TICK;
    }
    // Under the router's buffer lock.
    static void Queued(const cVXNetMessage& queued, const cVXNetMessage* delivering)
    {
        QMutexLocker locker(&Lock());
        sState& state = State();
        tCause cause = 0;
        bool followed = false;
        if (delivering) {
            const auto found = state.mCauses.find(delivering);
            followed = found != state.mCauses.end();
            cause = followed ? found->second : 0;
        } else if (QThread::currentThread() == state.mFollowingThread) {
            followed = true;
            cause = tPosting;
            ++state.mPosts;
        } else if (state.mArmed && IsTick(queued)) {
            followed = true;
            state.mArmed = false;
            ++state.mArmedTicks;
        }
        if (!followed)
            return;
        if (state.mCauses.insert_or_assign(&queued, cause).second)
            ++state.mInFlight;
    }
    // On the pump, once the delivery of `delivered` has ended.
    static void Delivered(const cVXNetMessage& delivered)
    {
        QMutexLocker locker(&Lock());
        if (State().mCauses.erase(&delivered) > 0)
            --State().mInFlight;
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

    // Waits until what this thread posted has been delivered with all it set off
    // (cCauseTrace::Settle; a trace must be following).
    bool Settle() { return cCauseTrace::Settle(); }

private:
    QMutex mLock;
    tTold mTold;
    tCauses mCauses;
};

} // namespace wholemodelprobes
