/*
 * Tests the USB manager's table of drivers: the order in which it services them, how timer ticks
 * make polled drivers due, and what registering, removing and refusing drivers does to the table.
 * A small driver subclass registers itself on construction, reports work from a pending count or a
 * due poll, and uses up one unit of it per service. The tests then read the order log, the service
 * counters or the table slots. Further tests cover a manager without a real port, pauses on a
 * scripted port, and ticks, service requests and table changes running on three threads.
 */
#include "model/devices/nullusbport.h"
#include "model/devices/usbdriverbase.h"
#include "model/devices/usbmanager.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tst_usbmanager {

using vxtest::cReportCapture;
using vxtest::cScriptedUSBPort;

// Records the order in which drivers are serviced. A driver has work while its pending count is
// above 0 or its poll became due.
struct sServiceLog
{
    // Driver names in the order of service, one entry per Service call, so a driver that is
    // serviced three times appears three times.
    std::vector<std::string> mOrder;
};

// A driver whose workload the test sets by hand. USBSetup and Service both count themselves in and
// out through mInside, so a second thread entering either one while the first is still inside
// shows up in mOverlaps.
class cTestUSBDriver : public cUSBDriverBase
{
public:
    cTestUSBDriver(cUSBManager* manager, std::string name, UBYTE priority, UBYTE poll, sServiceLog* log = nullptr)
        : cUSBDriverBase(manager)
        , mName(std::move(name))
        , mLog(log)
    {
        // Registration comes last, in the constructor body, when all members are initialised: from
        // here on another thread may call USBSetup or Service on this object.
        AddToManager(priority, poll);
    }
    // Unregisters while the overrides and members still exist. After this destructor body the
    // object is no more than its base, and a tick on another thread could no longer call into it
    // properly.
    ~cTestUSBDriver() override { RemoveFromManager(); }

    bool USBSetup() override
    {
        // fetch_add returns the value before the addition, so anything but 0 means that another
        // call is inside at this moment.
        if (mInside.fetch_add(1) != 0)
            mOverlaps.fetch_add(1);
        const bool due = TakePollDue();
        const bool work = due || mPending > 0;
        // Remembers that the reported work was a due poll, so that Service uses up the poll and
        // leaves mPending as it is.
        if (due)
            mPolledDue = true;
        mInside.fetch_sub(1);
        return work;
    }

    void Service() override
    {
        if (mInside.fetch_add(1) != 0)
            mOverlaps.fetch_add(1);
        // One call uses up one unit of work, the poll before the pending count. With a poll due
        // and mPending at 2, it takes three calls until USBSetup reports nothing to do.
        if (mPolledDue)
            mPolledDue = false;
        else if (mPending > 0)
            --mPending;
        ++mServiced;
        if (mLog)
            mLog->mOrder.push_back(mName);
        // Runs after this driver's own unit is used up and logged, so a hook that gives work to
        // another driver acts between two steps of this one.
        if (mOnService)
            mOnService();
        mInside.fetch_sub(1);
    }

    std::string mName;
    sServiceLog* mLog;
    // Plain int, as is the bool below: both rely on the manager never running two calls on a
    // driver at once. The counters that a test reads while other threads run are atomic.
    int mPending = 0;
    bool mPolledDue = false;
    std::atomic<int> mServiced { 0 };
    std::function<void()> mOnService;
    std::atomic<int> mInside { 0 };
    std::atomic<int> mOverlaps { 0 };
};

// The registered drivers in table order, which is also the order of service. Slots from
// GetDriverCount() on are left out.
std::vector<cUSBDriverBase*> TableOf(const cUSBManager& manager)
{
    std::vector<cUSBDriverBase*> drivers;
    for (int i = 0; i < manager.GetDriverCount(); ++i)
        drivers.push_back(manager.GetSlot(i).mDriver);
    return drivers;
}

class tst_usbmanager : public QObject
{
    Q_OBJECT

private slots:
    void servicingFollowsPriorityThenRegistration_data()
    {
        QTest::addColumn<QList<int>>("priorities");
        QTest::addColumn<QString>("expected");
        // Drivers are named a, b, c ... in registration order.
        QTest::newRow("equal priorities") << QList<int> { 21, 21, 21 } << "abc";
        // A lower number is serviced first, and equal numbers keep their registration order: b and
        // e (16), a and c (21), then d (32). The two adjacent literals join to "beacd".
        QTest::newRow("mixed") << QList<int> { 21, 16, 21, 32, 16 } << "bea" "cd";
        QTest::newRow("descending") << QList<int> { 32, 21, 17, 16 } << "dcba";
        QTest::newRow("lowest last registered") << QList<int> { 16, 16, 32, 0 } << "dabc";
    }

    void servicingFollowsPriorityThenRegistration()
    {
        QFETCH(QList<int>, priorities);
        QFETCH(QString, expected);
        cUSBManager manager("/dev/vx_usb_dsp");
        sServiceLog log;
        std::vector<std::unique_ptr<cTestUSBDriver>> drivers;
        for (int i = 0; i < priorities.size(); ++i) {
            drivers.push_back(std::make_unique<cTestUSBDriver>(&manager, std::string(1, char('a' + i)),
                                                               UBYTE(priorities[i]), 0, &log));
            // One unit each, so a single ServiceDrivers call must log every driver exactly once.
            drivers.back()->mPending = 1;
        }
        manager.ServiceDrivers();
        std::string order;
        for (const std::string& name : log.mOrder)
            order += name;
        QCOMPARE(QString::fromStdString(order), expected);
        // Turns the expected letter back into a registration index. In the mixed case slot 0 is
        // 'b', index 1, so its priority must be 16.
        for (int i = 0; i < manager.GetDriverCount(); ++i)
            QCOMPARE(manager.GetSlot(i).mPriority, UBYTE(priorities[expected.at(i).toLatin1() - 'a']));
    }

    void everyStepRestartsAtTheHighestPriority()
    {
        // The low driver hands work to the high one on each of its steps: the high one must be
        // serviced before the low one continues.
        cUSBManager manager("/dev/vx_usb_dsp");
        sServiceLog log;
        cTestUSBDriver high(&manager, "H", 16, 0, &log);
        cTestUSBDriver low(&manager, "L", 32, 0, &log);
        low.mPending = 3;
        // high starts without work, so low goes first. Each step of low then gives high one unit;
        // finishing low before looking at high again would log LLLHHH.
        low.mOnService = [&high] { high.mPending++; };
        manager.ServiceDrivers();
        std::string order;
        for (const std::string& name : log.mOrder)
            order += name;
        QCOMPARE(QString::fromStdString(order), QString("LHLHLH"));
    }

    void pollPeriodsCountTicks_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QList<int>>("dueTicks");
        QTest::newRow("every tick") << 1 << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
        QTest::newRow("every third") << 3 << QList<int> { 3, 6, 9 };
        QTest::newRow("every fourth") << 4 << QList<int> { 4, 8 };
        QTest::newRow("never") << 0 << QList<int> {};
    }

    void pollPeriodsCountTicks()
    {
        QFETCH(int, period);
        QFETCH(QList<int>, dueTicks);
        cUSBManager manager("/dev/vx_usb_dsp");
        cTestUSBDriver driver(&manager, "p", 21, UBYTE(period));
        // An on-demand driver beside it is never woken by the ticks.
        cTestUSBDriver idle(&manager, "i", 16, 0);
        QList<int> serviced;
        for (int tick = 1; tick <= 9; ++tick) {
            // The driver has no pending work, so only a due poll can raise the counter. Comparing
            // right after TimerTick also requires the service to be done when that call returns.
            const int before = driver.mServiced.load();
            manager.TimerTick();
            if (driver.mServiced.load() != before)
                serviced.append(tick);
        }
        QCOMPARE(serviced, dueTicks);
        QCOMPARE(idle.mServiced.load(), 0);
    }

    void removingKeepsTheOrderOfTheOthers()
    {
        cUSBManager manager("/dev/vx_usb_dsp");
        cTestUSBDriver a(&manager, "a", 16, 0);
        cTestUSBDriver b(&manager, "b", 21, 0);
        // Held by pointer so that it can leave the middle of the table while the others stay
        // registered.
        auto c = std::make_unique<cTestUSBDriver>(&manager, "c", 21, 0);
        cTestUSBDriver d(&manager, "d", 32, 0);
        c.reset();
        QCOMPARE(TableOf(manager), (std::vector<cUSBDriverBase*> { &a, &b, &d }));
        // The three drivers left fill slots 0 to 2, and the freed last slot must be back at no
        // driver and priority 0xFF.
        QCOMPARE(manager.GetSlot(3).mDriver, nullptr);
        QCOMPARE(manager.GetSlot(3).mPriority, UBYTE(0xFF));

        cReportCapture reports;
        manager.RemoveDriver(&b);
        // The second removal finds nothing: it reports one error and must leave a and d in place.
        manager.RemoveDriver(&b);
        QCOMPARE(reports.CountErrors("/dev/vx_usb_dsp - USB Driver not in list!"), 1);
        QCOMPARE(TableOf(manager), (std::vector<cUSBDriverBase*> { &a, &d }));
    }

    void the65thRegistrationIsRefused()
    {
        cUSBManager manager("/dev/vx_usb_dsp");
        std::vector<std::unique_ptr<cTestUSBDriver>> drivers;
        for (int i = 0; i < cUSBManager::kMaxDrivers; ++i)
            drivers.push_back(std::make_unique<cTestUSBDriver>(&manager, "d", UBYTE(32 - (i % 3)), 0));
        const std::vector<cUSBDriverBase*> before = TableOf(manager);
        QCOMPARE(manager.GetDriverCount(), UBYTE(64));

        cReportCapture reports;
        // Priority 0 would go in front of the others, whose priorities are 30 to 32, so moving
        // entries before checking for room would show as a changed table.
        cTestUSBDriver extra(&manager, "extra", 0, 1);
        QCOMPARE(reports.CountErrors("/dev/vx_usb_dsp - No room for USB Driver!"), 1);
        QCOMPARE(manager.GetDriverCount(), UBYTE(64));
        QCOMPARE(TableOf(manager), before);
        QVERIFY(!manager.HoldsDriver(&extra));
    }

    void nullPortBehavesAsAMissingDevice()
    {
        cUSBManager manager("/dev/vx_usb_dsp");
        QVERIFY(!manager.IsDeviceOpen());
        QVERIFY(!manager.HasDeviceFailed());
        QCOMPARE(QByteArray(manager.GetVersionString()), QByteArray("No Device"));
        QCOMPARE(QByteArray(manager.GetName()), QByteArray("/dev/vx_usb_dsp"));
        QCOMPARE(manager.GetDeviceHandle(), ULONG(0));
        for (int reg : { 0, 9, 0x15, 255 })
            QCOMPARE(manager.ReadRegister(UBYTE(reg)), UBYTE(1));
        // A write leaves no trace without a device: the register still reads 1, not the 0 just
        // written.
        manager.WriteRegister(0x12, 0);
        QCOMPARE(manager.ReadRegister(0x12), UBYTE(1));
        // Filled with 7 so that the zeros checked below must come from ReadBytes.
        UBYTE buffer[4] = { 7, 7, 7, 7 };
        manager.ReadBytes(buffer, 4);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 4), QByteArray(4, '\0'));
    }

    void pausesOnlyWithAnOpenDevice()
    {
        cScriptedUSBPort* port = nullptr;
        std::unique_ptr<cUSBManager> manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        QCOMPARE(QByteArray(manager->GetVersionString()), QByteArray("Scripted"));
        manager->Pause(800);
        manager->Pause(1);
        // Once the port is closed, the pause of 200 must not reach it, so only 800 and 1 are
        // recorded.
        port->SetOpen(false);
        manager->Pause(200);
        QCOMPARE(port->Pauses(), (std::vector<ULONG> { 800, 1 }));

        // The null port is never open, so a pause returns without sleeping; a scripted device
        // that failed to open is what the container checks.
        cScriptedUSBPort* failed = nullptr;
        auto owned = std::make_unique<cScriptedUSBPort>(false);
        // Taken before the move below, which leaves the unique_ptr empty.
        failed = owned.get();
        failed->SetOpenFailed(true);
        cUSBManager failedManager("/dev/vx_usb_dsp", std::move(owned));
        QVERIFY(failedManager.HasDeviceFailed());
        QCOMPARE(QByteArray(failedManager.GetVersionString()), QByteArray("No Device"));
    }

    void tickThreadAndTableChangesDoNotRace()
    {
        // The action-tick thread ticks while the GUI thread adds and removes drivers and the pump
        // asks for service: no driver is ever serviced on two threads at once and the table stays
        // whole.
        cUSBManager manager("/dev/vx_usb_dsp");
        // Polled on every tick and present throughout. Its priority of 21 lies within the 16 to 23
        // of the drivers that come and go, so the table shifts around it.
        cTestUSBDriver steady(&manager, "steady", 21, 1);
        std::atomic<bool> running { true };
        std::thread ticker([&] {
            while (running.load())
                manager.TimerTick();
        });
        std::thread pump([&] {
            while (running.load())
                manager.ServiceDrivers();
        });
        int overlaps = 0;
        for (int round = 0; round < 300; ++round) {
            std::vector<std::unique_ptr<cTestUSBDriver>> drivers;
            for (int i = 0; i < 8; ++i)
                drivers.push_back(std::make_unique<cTestUSBDriver>(&manager, "t", UBYTE(16 + i), UBYTE(1 + i % 3)));
            // Collected before the end of the round destroys the drivers and their counters.
            for (auto& driver : drivers)
                overlaps += driver->mOverlaps.load();
        }
        // Let the ticker come round at least once before stopping.
        QElapsedTimer waited;
        waited.start();
        // The limit of 5 seconds turns a ticker that never gets through into a failed check at the
        // end, not an endless loop.
        while (steady.mServiced.load() == 0 && waited.elapsed() < 5000)
            std::this_thread::yield();
        // Both threads are joined before the first QCOMPARE, because a failing check returns from
        // the function, and destroying a thread that is still joinable ends the process.
        running.store(false);
        ticker.join();
        pump.join();
        QCOMPARE(overlaps + steady.mOverlaps.load(), 0);
        QCOMPARE(TableOf(manager), (std::vector<cUSBDriverBase*> { &steady }));
        QVERIFY(steady.mServiced.load() > 0);
    }
};

VX_TEST_CLASS(tst_usbmanager)

} // namespace tst_usbmanager

#include "tst_usbmanager.moc"
