// Posting a local message must never allocate: this test program replaces the global allocator
// with one that counts the allocations of the calling thread while counting is on.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <cstdlib>
#include <new>

namespace tst_postallocation {
thread_local bool tCounting = false;
thread_local long tAllocations = 0;
} // namespace tst_postallocation

void* operator new(std::size_t size)
{
    if (tst_postallocation::tCounting)
        ++tst_postallocation::tAllocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
// The nothrow forms too (std::stable_sort's buffer comes from one and goes back through the sized
// delete above): every form of one family, or a sanitizer build sees new and free mixed.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (tst_postallocation::tCounting)
        ++tst_postallocation::tAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace tst_postallocation {

class tst_PostAllocation : public QObject
{
    Q_OBJECT
private slots:
    void postingAndDeliveringDoNotAllocate()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe subscriber("Subscriber");
        class cSink : public cNetObject
        {
        public:
            cSink()
                : cNetObject("Sink", 1, false, false)
            {
            }
            ~cSink() override { Unregister(); }
            void EntrypointMessage(cVXNetMessage& message) override
            {
                if (message.GetMethod() == kFirstParameterMethod)
                    InformEvent(message);
                else
                    cNetObject::EntrypointMessage(message);
            }
        } sink;
        runtime.Post(vxtest::MakeSubscription(sink.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, 0x1FFF,
                                              kFirstParameterMethod, kFirstParameterMethod));
        cVXNetMessage small = vxtest::MakeMessage(sink.GetHandle(), kFirstParameterMethod, { 1, 2 });
        cVXNetMessage large = vxtest::MakeMessage(0x1FFF, kFirstParameterMethod, std::vector<UBYTE>(9000));
        runtime.Post(small); // warm-up: the first post and delivery may set up lazily
        runtime.Post(large);
        runtime.Drain();

        tAllocations = 0;
        tCounting = true;
        for (int i = 0; i < 1000; ++i) {
            SendNetMessage(small);
            SendNetMessage(large); // the large pool holds 50: deliver as we go
            if (i % 40 == 39)
                runtime.Drain(); // delivery and one inform per small message
        }
        runtime.Drain();
        tCounting = false;
        QCOMPARE(tAllocations, 0L);
    }
};

VX_TEST_CLASS(tst_PostAllocation)

} // namespace tst_postallocation

#include "tst_postallocation.moc"
