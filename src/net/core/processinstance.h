// The one process-wide instance of a service (file manager, network connection pool, discovery,
// application singleton ...). Its class keeps the names Instance(), ExistingInstance() and
// DestroyInstance() and forwards them to a static cProcessInstance:
//
//     namespace { vx::cProcessInstance<cFileManager> gFileManager; }
//     cFileManager* cFileManager::Instance() { return gFileManager.Instance([] { return new cFileManager; }); }
//
// Instance() makes the object on first use: a lock-free acquire load once it exists, the creation
// under the lock otherwise (checked twice). Take() empties the slot under the lock and hands the
// object out, so that its destructor runs without the lock and sees ExistingInstance() == nullptr.
// The slot is constant-initialised: it can be used from any static initialiser.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <utility>

namespace vx {

template <typename T>
class cProcessInstance
{
public:
    constexpr cProcessInstance() = default;
    cProcessInstance(const cProcessInstance&) = delete;
    cProcessInstance& operator=(const cProcessInstance&) = delete;

    // The instance; `make` (called under the lock, may return nullptr) makes it when there is none.
    // `made(T*)` runs under the lock right after a new instance is stored.
    template <typename Make, typename Made>
    T* Instance(Make&& make, Made&& made)
    {
        if (T* instance = mInstance.load(std::memory_order_acquire))
            return instance;
        QMutexLocker locker(&mCreation);
        T* instance = mInstance.load(std::memory_order_relaxed);
        if (!instance) {
            instance = std::forward<Make>(make)();
            mInstance.store(instance, std::memory_order_release);
            if (instance)
                std::forward<Made>(made)(instance);
        }
        return instance;
    }
    template <typename Make>
    T* Instance(Make&& make)
    {
        return Instance(std::forward<Make>(make), [](T*) {});
    }

    T* ExistingInstance() const { return mInstance.load(std::memory_order_acquire); }

    // Empties the slot and returns what it held; `beforeTake(T*)` runs under the lock first (with
    // nullptr when the slot is empty).
    template <typename BeforeTake>
    T* Take(BeforeTake&& beforeTake)
    {
        QMutexLocker locker(&mCreation);
        std::forward<BeforeTake>(beforeTake)(mInstance.load(std::memory_order_relaxed));
        return mInstance.exchange(nullptr, std::memory_order_acq_rel);
    }
    T* Take()
    {
        return Take([](T*) {});
    }

    // Takes the instance out and deletes it (outside the lock). A class with a private destructor
    // deletes what Take() gives instead.
    void DestroyInstance() { delete Take(); }

private:
    std::atomic<T*> mInstance { nullptr };
    QMutex mCreation; // guards making and taking the instance
};

} // namespace vx
