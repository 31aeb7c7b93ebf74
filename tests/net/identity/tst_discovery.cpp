// The discovery singleton: one holder for all threads, the editor's discovery object and its hooks
// to the application, and teardown.
#include "net/identity/discovery.h"
#include "net/identity/identitytesthelpers.h"
#include "net/identity/unitstageboxdiscoveryobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <atomic>
#include <thread>
#include <vector>

namespace tst_discovery {

using identitytest::cFakeIdentification;
using vxtest::cRecordingProbe;

// Appends each callback's name to one list, so that a single comparison covers the order of the
// calls, their number and the absence of others.
class cRecordingApplication : public cDiscoveryApplicationInterface
{
public:
    void InitialEnquiryComplete() override { mCalls << QStringLiteral("InitialEnquiryComplete"); }
    void InputConfigurationChanged() override { mCalls << QStringLiteral("InputConfigurationChanged"); }
    void MixerConfigurationChanged(bool fromUnit) override
    {
        // The flag is written as a number: false gives "MixerConfigurationChanged 0", true gives
        // "MixerConfigurationChanged 1".
        mCalls << QStringLiteral("MixerConfigurationChanged %1").arg(fromUnit);
    }
    QStringList mCalls;
};

class tst_Discovery : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, also after one that a failed check ended early,
    // so no test inherits the singleton of the one before.
    void cleanup() { cDiscovery::DestroyInstance(); }

    void threadsShareOneInstance()
    {
        // Without an instance at the start the threads compete for its creation, not just for
        // reading a pointer that is already set.
        cDiscovery::DestroyInstance();
        constexpr int kThreads = 8;
        std::atomic<int> ready { 0 };
        // The vector has its full size before the threads start and each thread writes only its
        // own slot, so the slots need no lock.
        std::vector<cDiscovery*> seen(kThreads, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            // The index is captured by value because the loop goes on changing i while the threads
            // run; everything else is shared by reference.
            threads.emplace_back([&, i] {
                ++ready;
                // Each thread counts itself and spins until all 8 are counted, so the calls of
                // Instance() come as close together as possible.
                while (ready.load() < kThreads) {
                }
                seen[static_cast<std::size_t>(i)] = cDiscovery::Instance();
            });
        }
        // The slots may be read only after the joins, which also make the threads' writes visible
        // here.
        for (std::thread& thread : threads)
            thread.join();
        QVERIFY(seen[0] != nullptr);
        for (cDiscovery* instance : seen)
            QCOMPARE(instance, seen[0]);
        QCOMPARE(cDiscovery::Instance(), seen[0]);
    }

    // The editor's object is found under its name, identifies the local unit and passes its hooks
    // to the application; destroying the holder deletes it.
    void createdObjectReachesTheApplication()
    {
        vxtest::cTestRuntime runtime;
        cFakeIdentification identification;
        cRecordingProbe mapper("Channel Mapper", 101);
        cRecordingProbe midi("MIDI Manager", 2);
        cRecordingApplication application;

        // Instance() makes only the holder; the discovery object does not exist until Create() is
        // called.
        QVERIFY(cDiscovery::Instance()->GetDiscoveryObject() == nullptr);
        cDiscovery::Instance()->Create("", &application);
        cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetDiscoveryObject();
        QVERIFY(object != nullptr);
        QCOMPARE(runtime.Router().FindObject("KT Surface Discovery Object"), static_cast<cNetObject*>(object));
        QCOMPARE(QByteArray(object->GetNamePrefix()), QByteArray());
        runtime.Drain();
        QCOMPARE(application.mCalls, QStringList { "InitialEnquiryComplete" });

        // The first configurations were used up by the initial enquiry. From now on each change at
        // the unit is told by its own callback.
        identification.ChangeInputLink(0, 1);
        sMixerConfigurationSettings changed = identification.mConfiguration;
        changed.mNumberOfMonoGroups = 8;
        identification.ChangeMixerConfiguration(changed);
        runtime.Drain();
        QCOMPARE(application.mCalls, (QStringList { "InitialEnquiryComplete", "InputConfigurationChanged",
                                                     "MixerConfigurationChanged 0" }));

        // The capture starts here, so the count below covers the second Create() alone. That call
        // reports an error and leaves the existing object in place.
        vxtest::cReportCapture capture;
        cDiscovery::Instance()->Create("", &application);
        QCOMPARE(capture.CountErrors("The discovery object exists already"), 1);
        QCOMPARE(cDiscovery::Instance()->GetDiscoveryObject(), object);

        // The holder is destroyed while the runtime still exists, so the router can be asked
        // whether the name is gone. The Instance() call after it makes a new, empty holder, which
        // cleanup() removes.
        cDiscovery::DestroyInstance();
        QVERIFY(runtime.Router().FindObject("KT Surface Discovery Object") == nullptr);
        QVERIFY(cDiscovery::Instance()->GetDiscoveryObject() == nullptr);
    }

    // Without an application the hooks do nothing.
    void hooksWithoutApplication()
    {
        vxtest::cTestRuntime runtime;
        cFakeIdentification identification;
        // A non-zero answer completes the identification without a channel mapper or MIDI manager,
        // so the completion hook is reached with a null application. The same 2 is then returned
        // as the boot failure code.
        identification.mAnswer = 2;
        cUnitStageBoxDiscoveryObject object("Unit Discovery", "", nullptr);
        runtime.Drain();
        QVERIFY(object.IsIdentified());
        QCOMPARE(object.GetBootFailureCode(), UBYTE(2));
    }
};

VX_TEST_CLASS(tst_Discovery)

} // namespace tst_discovery

#include "tst_discovery.moc"
