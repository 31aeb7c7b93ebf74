/*
 * Drives the clock source selector and the Ethernet link driver from outside, through posted
 * messages and ticks, and checks what they store, tell and write. The clock tests post a message
 * to the selector's handle and drain the runtime, then compare the stored source, the driver's
 * clock code and the payloads that recording probes received. The battery-backed test builds a
 * second driver on the same file to show that the source outlives the first one. The link test
 * creates and removes a marker file and reads the result from a scripted USB port and a subscribed
 * probe.
 */
#include "model/devices/clocksourceselector.h"
#include "model/devices/ethernetlinkstatusdriver.h"
#include "model/devices/usbmanager.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/services/datafolders.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_clocksource {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cScriptedUSBPort;

// The bytes are copied into the array, so the result stays valid after the message is gone and can
// be compared with a hex literal.
QByteArray Payload(const cVXNetMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
}

class tst_clocksource : public QObject
{
    Q_OBJECT

private slots:
    void theClockCodeFollowsTheOptionCard_data()
    {
        // Source 1 asks for the card's own clock, and its code depends on the card: 3 gives 3, 2
        // gives 2, while cards 5 and 20 give 0. Source 0 gives 0 even with card 3, and so does the
        // unknown source 2, which is reported as well.
        QTest::addColumn<int>("cardType");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("card 3, its clock") << 3 << 1 << 3 << false;
        QTest::newRow("card 2, its clock") << 2 << 1 << 2 << false;
        QTest::newRow("card 5, its clock") << 5 << 1 << 0 << false;
        QTest::newRow("card 20, its clock") << 20 << 1 << 0 << false;
        QTest::newRow("card 3, own clock") << 3 << 0 << 0 << false;
        QTest::newRow("card 3, no such source") << 3 << 2 << 0 << true;
    }

    void theClockCodeFollowsTheOptionCard()
    {
        QFETCH(int, cardType);
        QFETCH(int, source);
        QFETCH(int, code);
        QFETCH(bool, invalid);
        // Declared first and so destroyed last: the manager, the driver and the probes below all
        // go before the runtime does.
        vxtest::cTestRuntime runtime;
        cUSBManager manager("/dev/vx_usb_dsp");
        // The null stands where the battery-backed memory goes in
        // theSourceIsStoredRecalledAndKept, so this driver works without a stored source.
        cClockSourceSelectorDriver driver(&manager, nullptr, static_cast<UBYTE>(cardType));
        QCOMPARE(manager.GetSlot(0).mPriority, UBYTE(21));
        QCOMPARE(manager.GetSlot(0).mPollPeriod, UBYTE(0));
        QVERIFY(driver.USBSetup()); // the stored source passed at construction
        // The first call used up the pending change. Without this check the last line of the test
        // could pass on the change from construction instead of the one from the message.
        QVERIFY(!driver.USBSetup());
        cReportCapture reports;
        cRecordingProbe page("Page");
        // Method 0x1000 carries the source as a single byte; the page's handle names the sender.
        runtime.Post(vxtest::MakeMessage(driver.GetClockSourceSelector()->GetHandle(), 0x1000,
                                         { static_cast<UBYTE>(source) }, page.GetHandle()));
        runtime.Drain();
        // Stored as it comes; a source the driver does not know is reported and gets the code of
        // the box's own clock.
        QCOMPARE(int(driver.GetClockSourceSelector()->GetClockSource()), source);
        QCOMPARE(reports.HasError(QStringLiteral("Invalid eClockSource")), invalid);
        QCOMPARE(int(driver.GetHardwareClockCode()), code);
        // Setup is due again in every row, including the one whose source was reported as invalid.
        QVERIFY(driver.USBSetup());
    }

    // A source from a peer's write or a recalled record is stored and told as it comes; the
    // record's version is checked first, with its own text.
    void aSourceIsTakenAsItComes_data()
    {
        QTest::addColumn<QByteArray>("method"); // "write" or "recall"
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("report");
        // A written value is the bare source byte. A recalled record has two bytes, version then
        // source, so 0105 means version 1 with source 5.
        QTest::newRow("written 2") << QByteArray("write") << QByteArray::fromHex("02") << 2
                                   << QStringLiteral("Invalid eClockSource");
        QTest::newRow("recalled 5") << QByteArray("recall") << QByteArray::fromHex("0105") << 5
                                    << QStringLiteral("Invalid eClockSource");
        QTest::newRow("recalled 1") << QByteArray("recall") << QByteArray::fromHex("0101") << 1 << QString();
        // The version is refused before the source is looked at: 7 is not stored, the selector
        // stays at 0, and no second report about the source follows.
        QTest::newRow("version 3 with source 7") << QByteArray("recall") << QByteArray::fromHex("0307") << 0
                                                 << QStringLiteral("PEQ - Mismatch version numbers");
    }
    void aSourceIsTakenAsItComes()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, payload);
        QFETCH(int, stored);
        QFETCH(QString, report);
        vxtest::cTestRuntime runtime;
        cUSBManager manager("/dev/vx_usb_dsp");
        cClockSourceSelectorDriver driver(&manager, nullptr, 3);
        cClockSourceSelector& selector = *driver.GetClockSourceSelector();
        cRecordingProbe page("Page");
        cRecordingProbe writer("Writer");
        // Subscribing in this form sends no current value, which is why a row that stores nothing
        // can expect a count of 0 for both probes.
        runtime.Subscribe(selector, 0x1000, page, 0x1000);
        runtime.Subscribe(selector, 0x1000, writer, 0x1000);
        cReportCapture reports;
        const bool write = method == "write";
        runtime.Post(vxtest::MakeMessage(selector.GetHandle(), write ? UWORD(0x1000) : UWORD(M_ALL_SET_CURRENT_STORE),
                                         std::vector<UBYTE>(payload.begin(), payload.end()), writer.GetHandle()));
        runtime.Drain();
        QCOMPARE(int(selector.GetClockSource()), stored);
        const QByteArray told = stored ? QByteArray(1, char(stored)) : QByteArray();
        QCOMPARE(page.Count(0x1000), stored ? 1 : 0);
        // The row with the wrong version tells nobody, so there is no first message to index and
        // the payload check has to be left out.
        if (stored)
            QCOMPARE(Payload(page.ReceivedWithMethod(0x1000)[0]), told);
        // The writer of a value is not told it back; the writer of a record is a subscriber too.
        QCOMPARE(writer.Count(0x1000), stored && !write ? 1 : 0);
        if (report.isEmpty())
            QCOMPARE(reports.Errors(), QStringList());
        else
            QVERIFY(reports.HasError(report));
        // An exact count, so that a row cannot pass with a second report beside the expected one.
        QCOMPARE(reports.Errors().size(), report.isEmpty() ? 0 : 1);
    }

    void theSourceIsStoredRecalledAndKept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("SRAM"));
        vxtest::cTestRuntime runtime;
        cUSBManager manager("/dev/vx_usb_dsp");
        {
            // The scope ends the first driver and its memory before the same file is opened again
            // below. The driver is declared after the memory it uses and is therefore destroyed
            // before it.
            cBatteryBackedSRAMManager sram(file, 64, false);
            cClockSourceSelectorDriver driver(&manager, &sram, 3);
            cClockSourceSelector& selector = *driver.GetClockSourceSelector();
            QCOMPARE(QByteArray(selector.GetObjectName()), QByteArray("Audio Clock Source"));
            QCOMPARE(selector.GetClockSource(), ULONG(0)); // fresh memory
            cRecordingProbe page("Page");
            cRecordingProbe requester("Requester");
            cReportCapture reports;
            runtime.Subscribe(selector, 0x1000, page, 0x1000);

            // The same source again informs nobody; another version changes nothing.
            runtime.Post(vxtest::MakeMessage(selector.GetHandle(), M_ALL_SET_CURRENT_STORE, { 1, 0 }));
            // Version 2 with source 1: had the version been ignored, the source would have changed
            // and the page would have been told.
            runtime.Post(vxtest::MakeMessage(selector.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 1 }));
            runtime.Drain();
            QCOMPARE(page.Count(0x1000), 0);
            QCOMPARE(selector.GetClockSource(), ULONG(0));
            QVERIFY(reports.HasError(QStringLiteral("PEQ - Mismatch version numbers")));
            // A new source is stored, reaches the driver and is informed.
            runtime.Post(vxtest::MakeMessage(selector.GetHandle(), M_ALL_SET_CURRENT_STORE, { 1, 1 }));
            // The request is posted behind the record that stores source 1, so the reply already
            // holds it: version 1, source 1.
            runtime.Post(vxtest::MakeMessage(selector.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, requester.GetHandle()));
            // A record cut off after its version has no source to take. The single message to the
            // page and the clock code 3 below show that it changes nothing.
            runtime.Post(vxtest::MakeMessage(selector.GetHandle(), M_ALL_SET_CURRENT_STORE, { 1 }));
            runtime.Drain();
            QCOMPARE(driver.GetHardwareClockCode(), UBYTE(3));
            QCOMPARE(page.Count(0x1000), 1);
            QCOMPARE(Payload(page.ReceivedWithMethod(0x1000)[0]), QByteArray::fromHex("01"));
            QCOMPARE(Payload(requester.ReceivedWithMethod(M_REPLY_OK)[0]), QByteArray::fromHex("0101"));
            // A subscriber linked later gets the source.
            cRecordingProbe late("Late");
            // With 1 as the last argument the current source is sent while subscribing; the next
            // line reads it without another Drain.
            runtime.Subscribe(selector, 0x1000, late, 0x1000, 1);
            QCOMPARE(Payload(late.ReceivedWithMethod(0x1000)[0]), QByteArray::fromHex("01"));
            // The PLL reports locked until a peer writes otherwise.
            QCOMPARE(driver.GetPLLStatusDriver()->GetSwitchState(), UBYTE(1));
            QCOMPARE(QByteArray(driver.GetPLLStatusDriver()->GetAudioObject()->GetObjectName()),
                     QByteArray("PLL Locked Source"));
        }
        // The next start finds the source.
        cBatteryBackedSRAMManager sram(file, 64, false);
        // No message is posted to this driver, so both the source and the clock code must come
        // from the file during construction.
        cClockSourceSelectorDriver driver(&manager, &sram, 3);
        QCOMPARE(driver.GetClockSourceSelector()->GetClockSource(), ULONG(1));
        QCOMPARE(driver.GetHardwareClockCode(), UBYTE(3));
    }

    void theEthernetLinkFollowsTheMarkerFile()
    {
        vxtest::cTemporaryDataTree tree;
        QVERIFY(tree.IsValid());
        vxtest::cTestRuntime runtime;
        cScriptedUSBPort* port = nullptr;
        // MakeManager also fills in the port pointer. The test uses it to look at the register
        // writes and never deletes it.
        std::unique_ptr<cUSBManager> manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        cEthernetLinkStatusDriver driver(manager.get());
        QCOMPARE(driver.GetMarkerFile(), GetEthUpFile());
        // The register runs opposite to the informed state: link down writes 1 and informs 00,
        // link up writes 0 and informs 01.
        QCOMPARE(port->RegisterWritesTo(0x12), std::vector<UBYTE> { 1 }); // down at start
        cNetObject* status = driver.GetAudioObject();
        QCOMPARE(QByteArray(status->GetObjectName()), QByteArray("Ethernet Link Status"));
        cRecordingProbe page("Page");
        runtime.Subscribe(*status, 0x1000, page, 0x1000);

        // Ticks until the switch informs a state (at most 25 polls per file test).
        const auto ticksUntilInformed = [&] {
            // Returns the number of the tick, counted from 1, on which a new message arrived, or 0
            // if 30 ticks bring none. The limit lies above the 25 polls of one file test, so a
            // late answer shows up as a wrong number instead of a hang.
            const int before = page.Count(0x1000);
            for (int tick = 1; tick <= 30; ++tick) {
                runtime.TickPass();
                if (page.Count(0x1000) > before)
                    return tick;
            }
            return 0;
        };
        runtime.TickPass(); // the switch's first poll
        // Whatever the first poll told the page is dropped, so that the next message can only come
        // from the marker file.
        page.Clear();
        // The file is written empty: its existence alone means that the link is up.
        QVERIFY(vxtest::WriteAll(GetEthUpFile(), QByteArray()));
        const int up = ticksUntilInformed();
        // The marker appears somewhere inside a running file-test period, so anything from 1 to 25
        // ticks is right; 0 would mean that no state was informed.
        QVERIFY(up > 0 && up <= 25);
        QCOMPARE(Payload(page.ReceivedWithMethod(0x1000).back()), QByteArray::fromHex("01"));
        QCOMPARE(port->RegisterWritesTo(0x12), (std::vector<UBYTE> { 1, 0 }));

        QVERIFY(QFile::remove(GetEthUpFile()));
        const int down = ticksUntilInformed();
        // Here the count is exact, because the file was removed right after a file test had
        // informed the state and a full period has to pass before the next one.
        QCOMPARE(down, 25);
        QCOMPARE(Payload(page.ReceivedWithMethod(0x1000).back()), QByteArray::fromHex("00"));
        QCOMPARE(port->RegisterWritesTo(0x12), (std::vector<UBYTE> { 1, 0, 1 }));
    }
};

VX_TEST_CLASS(tst_clocksource)

} // namespace tst_clocksource

#include "tst_clocksource.moc"
