// Local messaging: post-and-deliver through one poster and the message pump, the cost of
// informing subscribers, making and taking down an object with many parameters, and a link told
// to an object already linked to many others.
#include "bench/benchprogram.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/syscallthread.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bench_messages {

class cCountingObject : public cNetObject
{
public:
    explicit cCountingObject(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cCountingObject() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() >= kFirstParameterMethod)
            mReceived.fetch_add(1, std::memory_order_relaxed);
        else
            cNetObject::EntrypointMessage(message);
    }
    std::atomic<long> mReceived { 0 };
};

class cInformingObject : public cNetObject
{
public:
    cInformingObject()
        : cNetObject("Informing Object", 1, false, false)
    {
    }
    ~cInformingObject() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == kFirstParameterMethod)
            InformEvent(message);
        else
            cNetObject::EntrypointMessage(message);
    }
};

// One poster thread (the benchmark thread) and the pump delivering to an object.
void BM_PostAndDeliver(benchmark::State& state)
{
    CreateRegistryRouterAndSystemBuilder(1);
    auto target = std::make_unique<cCountingObject>("Target");
    cSyscallThread pump;
    pump.Start();
    cVXNetMessage message(2);
    message.SetConnectionId(0);
    message.SetDestination(target->GetHandle());
    message.SetMethod(kFirstParameterMethod);
    message.SetUWORD(0x1234, 0);
    long posted = 0;
    for (auto _ : state) {
        // Stay below the pools' size so nothing is dropped.
        while (GetNumberOfBufferedMessages() > 40000)
            std::this_thread::yield();
        SendNetMessage(message);
        ++posted;
    }
    while (target->mReceived.load() < posted)
        std::this_thread::yield();
    state.SetItemsProcessed(posted);
    pump.Stop();
    target.reset();
    DestroyRegistryRouterAndSystemBuilder();
}

// Delivering one parameter change that informs N subscribers (N sends into the ring, then N
// deliveries), all on the calling thread.
void BM_InformSubscribers(benchmark::State& state)
{
    CreateRegistryRouterAndSystemBuilder(1);
    cRegistryRouter* router = GetRegistryRouter();
    auto source = std::make_unique<cInformingObject>();
    std::vector<std::unique_ptr<cCountingObject>> subscribers;
    for (int i = 0; i < state.range(0); ++i) {
        subscribers.push_back(std::make_unique<cCountingObject>(("Subscriber " + std::to_string(i)).c_str()));
        cVXNetMessage subscribe(10);
        subscribe.SetConnectionId(0);
        subscribe.SetDestination(source->GetHandle());
        subscribe.SetMethod(M_OBJECT_ADD_TO_INFORM_LIST);
        subscribe.SetUWORD(0, 0);
        subscribe.SetUWORD(subscribers.back()->GetHandle(), 2);
        subscribe.SetUWORD(kFirstParameterMethod, 4);
        subscribe.SetUWORD(kFirstParameterMethod, 6);
        subscribe.SetUBYTE(0, 8);
        subscribe.SetUBYTE(0, 9);
        router->PostNetMessage(subscribe);
    }
    router->ProcessMessageBuffer();
    cVXNetMessage change(2);
    change.SetConnectionId(0);
    change.SetDestination(source->GetHandle());
    change.SetSource(0xFFFF);
    change.SetMethod(kFirstParameterMethod);
    change.SetUWORD(7, 0);
    for (auto _ : state) {
        router->PostNetMessage(change);
        router->ProcessMessageBuffer();
    }
    state.SetItemsProcessed(state.iterations());
    subscribers.clear();
    source.reset();
    DestroyRegistryRouterAndSystemBuilder();
}

class cLargeObject : public cNetObject
{
public:
    cLargeObject(const char* name, UWORD parameters)
        : cNetObject(name, parameters, false, false)
    {
    }
    ~cLargeObject() override { Unregister(); }
};

// Making an object of N parameters and taking it down again, as the model does for its channels;
// with the second argument, every that-many-th parameter gets one subscriber in between.
void BM_LargeObject(benchmark::State& state)
{
    CreateRegistryRouterAndSystemBuilder(1);
    cRegistryRouter* router = GetRegistryRouter();
    const auto parameters = static_cast<UWORD>(state.range(0));
    const auto every = static_cast<int>(state.range(1));
    // A subscriber handle no object holds: the router drops the replies to it.
    constexpr UWORD kNobody = 0x7FF0;
    cVXNetMessage subscribe(10);
    subscribe.SetConnectionId(0);
    subscribe.SetMethod(M_OBJECT_ADD_TO_INFORM_LIST);
    subscribe.SetUWORD(0, 0);
    subscribe.SetUWORD(kNobody, 2);
    subscribe.SetUWORD(kFirstParameterMethod, 4);
    subscribe.SetUBYTE(0, 8);
    subscribe.SetUBYTE(0, 9);
    for (auto _ : state) {
        auto object = std::make_unique<cLargeObject>("Large Object", parameters);
        if (every > 0) {
            for (int i = 0; i < parameters; i += every) {
                subscribe.SetDestination(object->GetHandle());
                subscribe.SetUWORD(static_cast<UWORD>(MethodOf(cParameterIndex(i))), 6);
                object->AddObjectToInformList(subscribe);
            }
        }
        benchmark::DoNotOptimize(object->GetNumberOfInformListItems(kFirstParameterMethod));
        object.reset();
        // The replies to the subscriber, so the ring never fills.
        router->ProcessMessageBuffer();
    }
    state.SetItemsProcessed(state.iterations());
    DestroyRegistryRouterAndSystemBuilder();
}

// An object subscribed to N others (a selector mirroring every channel, a manager) is told of each
// further link to it on its delete list: one more link to each of them, in turn, as the start's
// links do (each a count on an entry already there).
void BM_LinkToObjectOfManyLinks(benchmark::State& state)
{
    CreateRegistryRouterAndSystemBuilder(1);
    auto target = std::make_unique<cCountingObject>("Linked Object");
    const int linked = static_cast<int>(state.range(0));
    cVXNetMessage told;
    told.SetConnectionId(0);
    told.SetDestination(target->GetHandle());
    told.SetMethod(M_OBJECT_ADD_TO_DELETE_LIST);
    for (int i = 0; i < linked; ++i) {
        told.SetSource(static_cast<UWORD>(100 + i));
        target->AddObjectToDeleteList(told);
    }
    int next = 0;
    for (auto _ : state) {
        told.SetSource(static_cast<UWORD>(100 + next));
        target->AddObjectToDeleteList(told);
        next = next + 1 == linked ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(target->DeleteList().data());
    state.SetItemsProcessed(state.iterations());
    target.reset();
    DestroyRegistryRouterAndSystemBuilder();
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_PostAndDeliver)->UseRealTime();
    BENCHMARK(BM_InformSubscribers)->Arg(1)->Arg(10);
    BENCHMARK(BM_LargeObject)->Args({ 64, 0 })->Args({ 1000, 0 })->Args({ 1000, 16 })->Args({ 4000, 0 });
    BENCHMARK(BM_LinkToObjectOfManyLinks)->Arg(8)->Arg(100)->Arg(1000);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_messages
