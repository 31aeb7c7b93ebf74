/*
 * Checks how option cards are detected, driven and set up. The card id picks a driver, which owns
 * a set-up object; messages posted to that object are checked, stored, told to subscribers and
 * turned into the driver's configuration, and tests with a scripted card also compare the frames
 * sent. Posted messages take effect at Drain, time passes through TickPass or the manager's
 * TimerTick, and probes and report captures collect the outcome. Tests that need no card give the
 * driver a null manager. Settings live in an SRAM object that must outlive the objects using it,
 * so it is created first.
 */
#include "model/devices/madioptioncarddriver.h"
#include "model/devices/madioptioncardstatus.h"
#include "model/devices/minimultioutcarddriver.h"
#include "model/devices/minimultioutput.h"
#include "model/devices/optioncardmanager.h"
#include "model/devices/oxiloptioncarddriver.h"
#include "model/devices/oxiloptioncardstatus.h"
#include "model/devices/usbmanager.h"
#include "net/core/registryrouter.h"
#include "net/files/batterybackedsrammanager.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <typeinfo>

namespace tst_optioncards {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cScriptedUSBPort;

// The bytes are copied into the array, so the result stays valid after the message is gone.
QByteArray Payload(const cVXNetMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// Two digits make one byte. String literals written side by side are joined before decoding, so a
// long frame may be split anywhere, even inside a byte.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// A peer writes `written` on `method` of `object`, to which a page is linked: the page sees
// `passedOn` (empty: nothing, the write is refused), and the write gets one report.
void PeerWritesAndPageSees(vxtest::cTestRuntime& runtime, cNetObject& object, int method, const QByteArray& written,
                           const QByteArray& passedOn)
{
    // A failed check in this helper leaves the helper and not the calling test, which carries on
    // with its own checks while the test is still marked as failed.
    cRecordingProbe page("Page", 6);
    cRecordingProbe peer("Peer");
    runtime.Subscribe(object, UWORD(method), page, UWORD(method));
    runtime.Drain();
    // Messages that linking itself may cause are drained first and counted here, so that later
    // only those caused by the write are looked at.
    const int before = page.Count(UWORD(method));

    cReportCapture reports;
    runtime.Post(vxtest::MakeMessage(object.GetHandle(), UWORD(method),
                                     std::vector<UBYTE>(written.begin(), written.end()), peer.GetHandle()));
    runtime.Drain();
    const std::vector<cVXNetMessage> informed = page.ReceivedWithMethod(UWORD(method));
    if (passedOn.isEmpty()) {
        QCOMPARE(int(informed.size()), before);
    } else {
        // More than one message is accepted, but each new one must carry the accepted form: 01ff
        // written to a one-byte setting is passed on as 01.
        QVERIFY(int(informed.size()) > before);
        for (std::size_t i = std::size_t(before); i < informed.size(); ++i)
            QCOMPARE(Payload(informed[i]), passedOn);
    }
    // Refused and shortened writes both give exactly one report, so this helper does not suit a
    // write that is accepted as it stands.
    QCOMPARE(reports.Errors().size(), 1);
}

// A card in the slot: its FPGA loads (every loader status answer has the ready and done bits), the
// network-audio card answers its MAC address and a status of counting bytes, the mini multi-out
// card its status.
class cScriptedCard
{
public:
    // The id and the responder are set before an option card manager is built on this card,
    // because that manager reads the id and talks to the card in its constructor. The responder
    // keeps a pointer to this object, so the card must stay where it was built.
    explicit cScriptedCard(UBYTE id, QByteArray mac = Hex("0a0b0c0d0e0f"))
        : mMAC(std::move(mac))
    {
        mManager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &mPort);
        mPort->SetOptionCardId(id);
        mPort->SetResponder([this](const QByteArray& frame, ULONG count) { return Answer(frame, count); });
    }

    cUSBManager* Manager() const { return mManager.get(); }
    cScriptedUSBPort* Port() const { return mPort; }

    // The frames written to the card at `address` (the FPGA loader's frames left out).
    QList<QByteArray> CardFrames(UBYTE address) const
    {
        QList<QByteArray> frames;
        // Byte 7 of a frame is the card address. The size test comes first because this loop and
        // IsLoaderFrame index into the frame.
        for (const QByteArray& frame : mPort->Frames())
            if (frame.size() > 10 && UBYTE(frame[7]) == address && !IsLoaderFrame(frame))
                frames.append(frame);
        return frames;
    }

private:
    static bool IsLoaderFrame(const QByteArray& frame)
    {
        // The mini multi-out card shares address 0x16 with the loader, so length and last byte
        // must tell them apart: its 17-byte mask frame is too long for a loader frame. The casts
        // matter where char is signed, since 0xFE would otherwise compare as a negative number.
        // Callers make sure that the frame reaches byte 7.
        return UBYTE(frame[7]) == 0x16 && frame.size() <= 13 && UBYTE(frame.back()) >= 0xFE;
    }

    // Builds the reply to a read from the request frame alone, with no memory of earlier writes. A
    // MAC address written to the card is therefore not given back by a later read.
    QByteArray Answer(const QByteArray& frame, ULONG count) const
    {
        QByteArray reply(int(count), '\0');
        // Frames too short to hold a sub-address in byte 10 get zeros. A count of 0 gets an empty
        // reply, which also protects the access to the last byte below.
        if (frame.size() < 11 || count == 0)
            return reply;
        if (IsLoaderFrame(frame)) {
            reply[int(count) - 1] = 0x03;
        } else if (UBYTE(frame[7]) == 0x17 && UBYTE(frame[8]) == 0x10 && UBYTE(frame[10]) == 0x04 && count >= 11) {
            // The address fills bytes 5 to 10 of the reply, which is why this case asks for a
            // count of at least 11. Six bytes replace six, so the length stays as requested.
            reply.replace(5, 6, mMAC);
        } else if (UBYTE(frame[7]) == 0x17 && UBYTE(frame[8]) == 0x10) {
            // Each byte holds its own offset, so a test can tell from a status value which reply
            // byte the driver took it from.
            for (int i = 0; i < reply.size(); ++i)
                reply[i] = char(i);
        } else {
            // Starting at 0x40 keeps this reply different from the counting status above and from
            // an all-zero one.
            for (int i = 0; i < reply.size(); ++i)
                reply[i] = char(0x40 + i);
        }
        return reply;
    }

    // Filled in by MakeManager and never deleted here.
    cScriptedUSBPort* mPort = nullptr;
    std::unique_ptr<cUSBManager> mManager;
    QByteArray mMAC;
};

class tst_optioncards : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this class and removed with it. Two tests using the same SRAM name
    // would get the same path, so those that create set-up objects pick names of their own or take
    // the data tag.
    QTemporaryDir mDir;

    std::unique_ptr<cBatteryBackedSRAMManager> SRAM(const char* name = "SRAM") const
    {
        return std::make_unique<cBatteryBackedSRAMManager>(mDir.filePath(QString::fromLatin1(name)), 256, false);
    }

private slots:
    void withoutADeviceThereIsNoCard()
    {
        vxtest::cTestRuntime runtime;
        cUSBManager manager("/dev/vx_usb_dsp");
        // With no device the id reads as 0, no driver is made, and creating the objects must then
        // take no SRAM.
        auto sram = SRAM();
        cOptionCardManager cards(&manager, *sram);
        QCOMPARE(cards.GetOptionCardId(), UBYTE(0));
        QVERIFY(!cards.GetDriver());
        cards.CreateOptionCardObjects();
        QCOMPARE(sram->GetAllocatedSize(), std::size_t(0));

        // The object that tells the card id works without a card too, and then holds 0.
        cOptionCardNetObject object(cards.GetOptionCardId());
        QCOMPARE(QByteArray(object.GetObjectName()), QByteArray("Option Card Net Object"));
        cRecordingProbe page("Page");
        // The last argument, 1, asks for the present value with the link, which is why the page
        // already has a message before anything is posted.
        runtime.Subscribe(object, 0x1000, page, 0x1000, 1);
        QCOMPARE(Payload(page.ReceivedWithMethod(0x1000).at(0)), Hex("00"));
        cReportCapture reports;
        runtime.Post(vxtest::MakeMessage(object.GetHandle(), 0x1000, { 3 }));
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("Option Card ID cannot be set")));
        QCOMPARE(object.GetCardId(), UBYTE(0));
    }

    // The card id is read-only: a write of another id is refused with a report and its writer
    // answered the id, once; the id written back as it is changes nothing and tells nobody.
    void aWriteOfTheCardIdIsAnsweredWithTheId_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("reports");
        QTest::newRow("another id") << Hex("03") << 1 << 1;
        QTest::newRow("the id") << Hex("04") << 0 << 0;
    }
    void aWriteOfTheCardIdIsAnsweredWithTheId()
    {
        QFETCH(QByteArray, written);
        QFETCH(int, answers);
        QFETCH(int, reports);
        vxtest::cTestRuntime runtime;
        cOptionCardNetObject object(4);
        cRecordingProbe writer("Writer");
        runtime.Subscribe(object, 0x1000, writer, 0x1000, 1);
        // Drops the value delivered by the link, so that what is counted below are answers to the
        // write.
        writer.Clear();
        cReportCapture capture;
        // The writer's handle goes along as sender; the object needs it to know whom to answer
        // with the kept id.
        runtime.Post(vxtest::MakeMessage(object.GetHandle(), 0x1000, { UBYTE(written[0]) }, writer.GetHandle()));
        runtime.Drain();
        const auto answered = writer.ReceivedWithMethod(0x1000);
        QCOMPARE(int(answered.size()), answers);
        for (const cVXNetMessage& answer : answered)
            QCOMPARE(Payload(answer), Hex("04"));
        QCOMPARE(capture.CountErrors(QStringLiteral("Option Card ID cannot be set")), reports);
        QCOMPARE(object.GetCardId(), UBYTE(4));
    }

    void theCardIdChoosesTheDriver_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("report");
        // Id 0, like 16 at the end of the table, gives neither a driver nor a report. Ids 5 and 10
        // give no driver but are reported, with the id in hexadecimal: 10 appears as 0xA.
        QTest::newRow("0") << 0 << QString() << QString();
        QTest::newRow("2") << 2 << "cEthersoundOptionCardDriver" << QString();
        QTest::newRow("3") << 3 << "cOXILOptionCardDriver" << QString();
        QTest::newRow("4") << 4 << "cMADIOptionCardDriver" << QString();
        QTest::newRow("5") << 5 << QString() << "Option card NYI, mOptionCardId = 0x5";
        QTest::newRow("6") << 6 << "cMiniMultiOutCardDriver" << QString();
        QTest::newRow("10") << 10 << QString() << "Option card NYI, mOptionCardId = 0xA";
        QTest::newRow("11") << 11 << "cDanteOptionCardDriver" << QString();
        QTest::newRow("15") << 15 << "cWavesOptionCardDriver" << QString();
        QTest::newRow("16") << 16 << QString() << QString();
    }

    void theCardIdChoosesTheDriver()
    {
        QFETCH(int, id);
        QFETCH(QString, driver);
        QFETCH(QString, report);
        vxtest::cTestRuntime runtime;
        cScriptedCard card(static_cast<UBYTE>(id));
        auto sram = SRAM();
        // Capturing starts before the manager is built, since choosing the driver, and any report
        // about it, happens in the constructor.
        cReportCapture reports;
        cOptionCardManager cards(card.Manager(), *sram);
        QCOMPARE(int(cards.GetOptionCardId()), id);
        // Dereferencing the pointer makes typeid name the class actually built. The name's form
        // depends on the compiler and may carry extra characters, so it is searched for the class
        // name and not compared as a whole.
        const QString built = cards.GetDriver() ? QString::fromLatin1(typeid(*cards.GetDriver()).name()) : QString();
        QVERIFY2(driver.isEmpty() ? built.isEmpty() : built.contains(driver), qPrintable(built));
        QCOMPARE(reports.Errors().size(), report.isEmpty() ? 0 : 1);
        QVERIFY(report.isEmpty() || reports.HasError(report));
    }

    void theNetworkAudioCardIsReadConfiguredAndProgrammedWithAMACAddress()
    {
        vxtest::cTestRuntime runtime;
        // Six ff bytes are what the driver takes as an address that was not set; the report
        // checked below depends on it.
        cScriptedCard card(3, Hex("ffffffffffff"));
        auto sram = SRAM();
        cReportCapture reports;
        cOptionCardManager cards(card.Manager(), *sram);
        auto* driver = dynamic_cast<cOXILOptionCardDriver*>(cards.GetDriver());
        QVERIFY(driver);
        // MAC address, configuration, status.
        const QByteArray readMAC = Hex("0015020000000b17100004000300000000000000000000");
        const QByteArray readStatus = Hex("001b02000000111710000000000000000000000000000000000000");
        // Building the manager alone causes these three frames, in this order. The second byte of
        // a frame is its length, so the address request is cut to 0x15 = 21 bytes and the status
        // request to 0x1b = 27.
        QCOMPARE(card.CardFrames(0x17),
                 (QList<QByteArray> { readMAC.left(21), Hex("001102000000071715000100c100ffffff"), readStatus.left(27) }));
        QCOMPARE(reports.CountErrors(QStringLiteral("OXIL MAC address not set")), 1);
        QVERIFY(driver->IsStatusValid());
        // The scripted status reply counts its bytes, so 15 and 16 show that the driver's status
        // starts at byte 15 of the reply.
        QCOMPARE(driver->GetCardStatus(0), UBYTE(15));
        QCOMPARE(driver->GetCardStatus(1), UBYTE(16));

        // The status object exists only after this call, so it cannot be fetched earlier.
        cards.CreateOptionCardObjects();
        cOXILOptionCardStatus* status = driver->GetStatusObject();
        QVERIFY(status);
        QCOMPARE(QByteArray(status->GetObjectName()), QByteArray("OXIL Option Card Status. Option Card"));
        // First use: flag 0, redundancy on, all inputs from link 1.
        QVERIFY(!status->GetCardFlag());
        QVERIFY(status->GetRedundancyEnable());
        QCOMPARE(status->GetInputRoutingMode(), ULONG(0));
        cRecordingProbe page("Page");
        runtime.Subscribe(*status, 0x1002, page, 0x1002);
        // Forgets the start-up frames and pauses, leaving the records below to the address change
        // alone.
        card.Port()->ClearRecords();

        runtime.Post(vxtest::MakeMessage(status->GetHandle(), 0x1002, { 0x00, 0x11, 0x22, 0x33, 0x44, 0x55 }));
        runtime.Drain();
        QCOMPARE(Payload(page.ReceivedWithMethod(0x1002).at(0)), Hex("001122334455"));
        card.Manager()->ServiceDrivers();
        // This short frame goes out before both of the write frames that follow it, so it is
        // expected twice.
        const QByteArray prepare = Hex("000d0200000003171100040006");
        // The new address is written in the fourth frame, then the address is read again and the
        // configuration sent again, with the same bytes as at start-up because no setting changed.
        QCOMPARE(card.CardFrames(0x17), (QList<QByteArray> {
                                            prepare, Hex("000e020000000417110004000100"), prepare,
                                            Hex("0015020000000b171100040002000000112233445"
                                                "5"),
                                            Hex("000d0200000003171100040004"), readMAC.left(21),
                                            Hex("001102000000071715000100c100ffffff") }));
        // The address change takes two pauses of 10 in all; a missing or an added one fails here.
        QCOMPARE(card.Port()->Pauses(), (std::vector<ULONG> { 10, 10 }));
    }

    void theNetworkAudioCardsRecordsAndStatus_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("redundancy");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("routingByte");
        QTest::addColumn<int>("informs");
        QTest::addColumn<QString>("report");
        // A version 2 record holds version, flag and redundancy but no routing mode, so the mode
        // follows from redundancy: off gives mode 1 and routing byte 0xF0, on gives mode 0 and
        // 0x00.
        QTest::newRow("version 2, redundancy off") << Hex("020100") << false << 1 << 0xF0 << 3 << QString();
        QTest::newRow("version 2, redundancy on") << Hex("020101") << true << 0 << 0x00 << 3 << QString();
        // Version 3 adds the mode as its fourth byte. Here 03 01 00 01 is flag on, redundancy off,
        // mode 1.
        QTest::newRow("version 3, split") << Hex("03010001") << false << 1 << 0xF0 << 3 << QString();
        // Version 1 stops after the flag. Redundancy and mode keep their first-use values, and the
        // flag is the one setting told to the page.
        QTest::newRow("version 1, flag only") << Hex("0101") << true << 0 << 0x00 << 1 << QString();
        // An unknown version changes nothing and tells nobody; the expected values are those of
        // first use.
        QTest::newRow("version 4") << Hex("04010001") << true << 0 << 0x00 << 0
                                   << QStringLiteral("Mismatched version numbers");
        // A recalled mode is stored as it comes; one past the last reaches no driver (reported), and
        // the record written back carries it as 1.
        QTest::newRow("version 3, no such mode") << Hex("03010007") << false << 7 << 0x00 << 3
                                                 << QStringLiteral("Invalid Input Routing Mode: 7");
    }

    void theNetworkAudioCardsRecordsAndStatus()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, redundancy);
        QFETCH(int, mode);
        QFETCH(int, routingByte);
        QFETCH(int, informs);
        QFETCH(QString, report);
        vxtest::cTestRuntime runtime;
        // Named after the data row, so each row starts from first use: flag off, redundancy on,
        // mode 0.
        auto sram = SRAM(QTest::currentDataTag());
        cOXILOptionCardDriver driver(nullptr);
        driver.CreateNetObjects(*sram, "");
        cOXILOptionCardStatus& status = *driver.GetStatusObject();
        cRecordingProbe page("Page", 5);
        cRecordingProbe requester("Requester");
        // The five methods cover all the object's parameters. The links ask for no present value,
        // so the count below comes from the recalled record.
        for (UWORD method = 0x1000; method <= 0x1004; ++method)
            runtime.Subscribe(status, method, page, method);

        cReportCapture reports;
        const std::vector<UBYTE> bytes(record.begin(), record.end());
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), M_ALL_SET_CURRENT_STORE, bytes));
        // Posted behind the recall and handled after it, so the reply shows the record as it
        // stands once the recall is done.
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, requester.GetHandle()));
        runtime.Drain();
        QCOMPARE(status.GetRedundancyEnable(), redundancy);
        QCOMPARE(int(status.GetInputRoutingMode()), mode);
        QCOMPARE(int(driver.GetInputRouting()), routingByte);
        int informed = 0;
        for (UWORD method = 0x1000; method <= 0x1004; ++method)
            informed += page.Count(method);
        // A recall tells its settings even where they stay as they were: the version 2 row with
        // redundancy on matches the first-use redundancy and mode, yet gives three messages.
        QCOMPARE(informed, informs);
        // Every accepted record in the table has the flag on, so an accepted one can be recognised
        // by its messages.
        const bool flag = informs > 0;
        QCOMPARE(status.GetCardFlag(), flag);
        // In the configuration byte 0x10 is the flag and 0x80 the redundancy.
        QCOMPARE(bool(driver.GetConfiguration() & 0x10), flag);
        QCOMPARE(bool(driver.GetConfiguration() & 0x80), redundancy);
        // The record is written back as version 3 whatever version came in, with the mode reduced
        // to 0 or 1. A recalled 01 01 comes back as 03 01 01 00, and a mode of 7 as 1.
        QCOMPARE(Payload(requester.ReceivedWithMethod(M_REPLY_OK).at(0)),
                 Bytes({ 3, int(flag), int(redundancy), mode != 0 ? 1 : 0 }));
        if (informs == 3)
            QCOMPARE(Payload(page.ReceivedWithMethod(0x1004).at(0)), Bytes({ mode }));
        if (report.isEmpty())
            QCOMPARE(reports.Errors(), QStringList());
        else
            QVERIFY(reports.HasError(report));

        // While scene-safe a recall changes nothing.
        driver.SetSceneSafe(true);
        // This record would switch redundancy on. Rows that left it off show that the recall was
        // ignored; the same record posted again after scene-safe is lifted must then take effect.
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 3, 0, 1, 0 }));
        runtime.Drain();
        QCOMPARE(status.GetRedundancyEnable(), redundancy);
        driver.SetSceneSafe(false);
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 3, 0, 1, 0 }));
        runtime.Drain();
        QVERIFY(status.GetRedundancyEnable());
    }

    void theNetworkAudioCardPassesOnOnlyWhatItAccepts_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("passedOn"); // empty: refused, nothing stored or passed on
        // The extra byte is cut off and the first byte still counts; the write is reported because
        // it was too long.
        QTest::newRow("routing mode long") << 0x1004 << Hex("01ff") << Hex("01");
        QTest::newRow("MAC address long") << 0x1002 << Hex("0a0b0c0d0e0f99") << Hex("0a0b0c0d0e0f");
    }

    void theNetworkAudioCardPassesOnOnlyWhatItAccepts()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, passedOn);
        vxtest::cTestRuntime runtime;
        auto sram = SRAM(QTest::currentDataTag());
        cOXILOptionCardDriver driver(nullptr);
        driver.CreateNetObjects(*sram, "");
        cOXILOptionCardStatus& status = *driver.GetStatusObject();
        const bool flag = status.GetCardFlag();
        const bool redundancy = status.GetRedundancyEnable();
        const ULONG mode = status.GetInputRoutingMode();
        // The helper also demands one report, which the rows get for their surplus byte.
        PeerWritesAndPageSees(runtime, status, method, written, passedOn);
        if (passedOn.isEmpty()) {
            QCOMPARE(status.GetCardFlag(), flag);
            QCOMPARE(status.GetRedundancyEnable(), redundancy);
            QCOMPARE(status.GetInputRoutingMode(), mode);
        }
    }

    // A routing mode past the last written by a page or a peer is reported with its own text and
    // the mode stays: the writer is told the mode kept, the others nothing (it did not change), and
    // the driver keeps its routing.
    void aRoutingModePastTheLastIsReportedAndTheModeStays_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("mode 2") << 2;
        QTest::newRow("mode 255") << 255;
    }
    void aRoutingModePastTheLastIsReportedAndTheModeStays()
    {
        QFETCH(int, mode);
        vxtest::cTestRuntime runtime;
        auto sram = SRAM(QTest::currentDataTag());
        cOXILOptionCardDriver driver(nullptr);
        driver.CreateNetObjects(*sram, "");
        cOXILOptionCardStatus& status = *driver.GetStatusObject();
        cRecordingProbe page("Page", 5);
        cRecordingProbe writer("Writer", 5);
        runtime.Subscribe(status, 0x1004, page, 0x1004);
        runtime.Subscribe(status, 0x1004, writer, 0x1004);
        // Mode 1 differs from the first-use mode 0, so a rejected write that fell back to the
        // default would be noticed below.
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), 0x1004, { 1 }));
        runtime.Drain();
        page.Clear();
        writer.Clear();
        cReportCapture reports;
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), 0x1004, { UBYTE(mode) }, writer.GetHandle()));
        runtime.Drain();
        QCOMPARE(int(status.GetInputRoutingMode()), 1);
        // Routing byte 0xF0 belongs to mode 1: the driver was not touched by the rejected value.
        QCOMPARE(int(driver.GetInputRouting()), 0xF0);
        QCOMPARE(reports.Errors().size(), 1);
        QVERIFY(reports.HasError(QStringLiteral("Invalid Input Routing Mode: %1").arg(mode)));
        QCOMPARE(page.Count(0x1004), 0);
        // The writer is sent the kept mode because its own view is now wrong, while the page,
        // which already has 1, gets nothing.
        QCOMPARE(writer.ReceivedWithMethod(0x1004).size(), std::size_t(1));
        QCOMPARE(Payload(writer.ReceivedWithMethod(0x1004).at(0)), Hex("01"));
    }

    void theMADIAndMiniMultiOutCardsCutLongWrites_data()
    {
        QTest::addColumn<bool>("madi");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("passedOn");
        QTest::newRow("MADI routing") << true << 0x1005 << Hex("01ff") << Hex("01");
        // Two things happen here: the write is cut to its first byte, 05, and the redundant link
        // is then stored as 1 because it knows no other value for on.
        QTest::newRow("MADI redundancy 5") << true << 0x1002 << Hex("05ffff") << Hex("01");
        QTest::newRow("mini multi-out mask") << false << 0x1000 << Hex("0f0102") << Hex("0f");
    }

    void theMADIAndMiniMultiOutCardsCutLongWrites()
    {
        QFETCH(bool, madi);
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, passedOn);
        vxtest::cTestRuntime runtime;
        auto sram = SRAM(QTest::currentDataTag());
        cMADIOptionCardDriver driver(nullptr);
        // Keeps the mini multi-out object alive until the helper is done; in the MADI rows it
        // stays empty and the driver owns the object.
        std::unique_ptr<cMiniMultiOutput> output;
        cNetObject* object = nullptr;
        if (madi) {
            driver.CreateNetObjects(*sram, "");
            object = driver.GetStatusObject();
        } else {
            output = std::make_unique<cMiniMultiOutput>(*sram, nullptr);
            object = output.get();
        }
        PeerWritesAndPageSees(runtime, *object, method, written, passedOn);
    }

    void theMADICardPassesOnOnlyWhatItAccepts_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("passedOn"); // empty: refused, nothing stored or passed on
        // The card status needs version 1 in its first byte and at least four bytes. A wrong
        // version or a short write is refused, while a long one is cut to four bytes and accepted.
        QTest::newRow("card status version 2") << 0x1000 << Hex("02000000") << QByteArray();
        QTest::newRow("card status short") << 0x1000 << Hex("0100") << QByteArray();
        QTest::newRow("card status long") << 0x1000 << Hex("01020304ff") << Hex("01020304");
    }

    void theMADICardPassesOnOnlyWhatItAccepts()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, passedOn);
        vxtest::cTestRuntime runtime;
        auto sram = SRAM(QTest::currentDataTag());
        cMADIOptionCardDriver driver(nullptr);
        driver.CreateNetObjects(*sram, "");
        // Read before the write, since a refused status must leave the packed settings as they
        // were.
        const UBYTE packed = driver.GetPackedConfiguration();
        PeerWritesAndPageSees(runtime, *driver.GetStatusObject(), method, written, passedOn);
        if (passedOn.isEmpty())
            QCOMPARE(driver.GetPackedConfiguration(), packed);
    }

    // The network audio card's flags are on for any byte but 0 and passed on as 1; the MADI
    // card's field D is kept as it comes (its driver packs the lowest bit). No report, and a
    // following 0 is a change. The writer hears neither back (a flag's byte is taken as on).
    void settingsAreTakenAsTheCardsReadThem_data()
    {
        QTest::addColumn<bool>("madi");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("passedOn");
        QTest::newRow("card flag 5") << false << 0x1000 << Hex("05") << Hex("01");
        QTest::newRow("redundancy 2") << false << 0x1003 << Hex("02") << Hex("01");
        QTest::newRow("field D 3") << true << 0x1004 << Hex("03") << Hex("03");
        // The MADI card stores field A and the aux BNC mode as they come (2 as 3); its driver packs
        // their two bits each.
        QTest::newRow("field A 6") << true << 0x1001 << Hex("06") << Hex("06");
        QTest::newRow("aux BNC mode 7") << true << 0x1003 << Hex("07") << Hex("07");
    }

    void settingsAreTakenAsTheCardsReadThem()
    {
        QFETCH(bool, madi);
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, passedOn);
        vxtest::cTestRuntime runtime;
        auto sram = SRAM(QTest::currentDataTag());
        cOXILOptionCardDriver oxil(nullptr);
        cMADIOptionCardDriver madiDriver(nullptr);
        cNetObject* object = nullptr;
        if (madi) {
            madiDriver.CreateNetObjects(*sram, "");
            object = madiDriver.GetStatusObject();
        } else {
            oxil.CreateNetObjects(*sram, "");
            object = oxil.GetStatusObject();
        }
        cRecordingProbe page("Page", 6);
        cRecordingProbe peer("Peer");
        runtime.Subscribe(*object, UWORD(method), page, UWORD(method));
        runtime.Subscribe(*object, UWORD(method), peer, UWORD(method));
        // Writes go out in the peer's name, and the peer is linked as well, so an answer back to
        // the writer would show up in its records.
        const auto write = [&](const QByteArray& bytes) {
            runtime.Post(vxtest::MakeMessage(object->GetHandle(), UWORD(method),
                                             std::vector<UBYTE>(bytes.begin(), bytes.end()), peer.GetHandle()));
            runtime.Drain();
        };
        // Starts from 0 so that the next write is a change. First-use redundancy is on, and
        // writing 2 to it would otherwise change nothing and might not be passed on.
        write(Hex("00"));
        page.Clear();
        peer.Clear();
        cReportCapture reports;

        write(written);
        std::vector<cVXNetMessage> informed = page.ReceivedWithMethod(UWORD(method));
        QCOMPARE(int(informed.size()), 1);
        QCOMPARE(Payload(informed[0]), passedOn);
        QCOMPARE(reports.Errors().size(), 0);
        QVERIFY(peer.ReceivedWithMethod(UWORD(method)).empty());
        if (madi) {
            const int packed = madiDriver.GetPackedConfiguration();
            // In the packed byte field A takes the bits 0x03, the aux BNC mode 0x18 and field D
            // 0x20.
            const int bits = method == 0x1004 ? (packed & 0x20) : method == 0x1001 ? (packed & 0x03) : (packed & 0x18);
            // A field A of 6 is binary 110 and keeps its low two bits, 2. A mode of 7 fills both
            // of its bits, 0x18, and a field D of 3 leaves its lowest bit set, 0x20.
            QCOMPARE(bits, method == 0x1004 ? 0x20 : method == 0x1001 ? 0x02 : 0x18);
            // The stored setting is still the whole byte; the cut to the field's width is made in
            // the driver's packing.
            QCOMPARE(int(madiDriver.GetStatusObject()->GetSetting(UWORD(method - 0x1000))), int(UBYTE(written.at(0))));
        } else {
            auto& status = *oxil.GetStatusObject();
            QVERIFY(method == 0x1000 ? status.GetCardFlag() : status.GetRedundancyEnable());
        }

        // Had the nonzero byte not been stored as on, this 0 would be no change and the second
        // message would be missing.
        write(Hex("00"));
        informed = page.ReceivedWithMethod(UWORD(method));
        QCOMPARE(int(informed.size()), 2);
        QCOMPARE(Payload(informed[1]), Hex("00"));
        QVERIFY(peer.ReceivedWithMethod(UWORD(method)).empty());
    }

    void setUpObjectsPublishTheirStatusOnceASecond()
    {
        vxtest::cTestRuntime runtime;
        auto sram = SRAM("Status");
        cOXILOptionCardDriver oxil(nullptr);
        cMADIOptionCardDriver madi(nullptr);
        oxil.CreateNetObjects(*sram, "");
        madi.CreateNetObjects(*sram, "");
        cRecordingProbe page("Page", 2);
        runtime.Subscribe(*oxil.GetStatusObject(), 0x1001, page, 0x1001);
        runtime.Subscribe(*madi.GetStatusObject(), 0x1000, page, 0x1000);
        std::vector<int> oxilTicks;
        std::vector<int> madiTicks;
        // The status goes out at ticks 26 and 51, so 25 ticks apart. The loop has to end on a
        // publishing tick, because the payload checks after it read the messages of the last pass.
        for (int tick = 1; tick <= 51; ++tick) {
            // Cleared before each pass, so a count above 0 means that this very tick published.
            page.Clear();
            runtime.TickPass();
            if (page.Count(0x1001))
                oxilTicks.push_back(tick);
            if (page.Count(0x1000))
                madiTicks.push_back(tick);
        }
        QCOMPARE(oxilTicks, (std::vector<int> { 26, 51 }));
        QCOMPARE(madiTicks, oxilTicks);
        QCOMPARE(Payload(page.ReceivedWithMethod(0x1001).at(0)).size(), 15);
        // Without a card the MADI status is version byte 1 followed by three zeros.
        QCOMPARE(Payload(page.ReceivedWithMethod(0x1000).at(0)), Hex("01000000"));

        // The status parameters cannot be linked for their value.
        cReportCapture reports;
        cRecordingProbe late("Late", 2);
        // Asking for the present value with the link is refused with a report for both objects,
        // and nothing is delivered.
        runtime.Subscribe(*oxil.GetStatusObject(), 0x1001, late, 0x1001, 1);
        runtime.Subscribe(*madi.GetStatusObject(), 0x1000, late, 0x1000, 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("No matching method at this level.")), 2);
        QCOMPARE(late.Count(0x1000) + late.Count(0x1001), 0);
    }

    // A MADI setting stored otherwise than written (an aux BNC mode of 2 is 3, a redundant link
    // is 0 or 1) is told to its writer as stored, and to the others; one kept as written is told
    // to the others only.
    void aMADISettingIsToldToItsWriterAsStored_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("aux BNC mode 2") << 0x1003 << Hex("02") << Hex("03");
        QTest::newRow("redundant link 5") << 0x1002 << Hex("05") << Hex("01");
        // A 2 fits field A and is stored as written, so its writer is not answered.
        QTest::newRow("field A 2") << 0x1001 << Hex("02") << Hex("02");
    }
    void aMADISettingIsToldToItsWriterAsStored()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, stored);
        vxtest::cTestRuntime runtime;
        auto sram = SRAM(QTest::currentDataTag());
        cMADIOptionCardDriver driver(nullptr);
        driver.CreateNetObjects(*sram, "");
        cMADIOptionCardStatus& status = *driver.GetStatusObject();
        cRecordingProbe page("Page", 6);
        cRecordingProbe peer("Peer");
        runtime.Subscribe(status, UWORD(method), page, UWORD(method));
        runtime.Subscribe(status, UWORD(method), peer, UWORD(method));
        // Sets 0 first, so the write under test is a change whatever the first-use value was.
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), UWORD(method), { 0 }, peer.GetHandle()));
        runtime.Drain();
        page.Clear();
        peer.Clear();
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), UWORD(method),
                                         std::vector<UBYTE>(written.begin(), written.end()), peer.GetHandle()));
        runtime.Drain();
        QCOMPARE(int(page.ReceivedWithMethod(UWORD(method)).size()), 1);
        QCOMPARE(Payload(page.ReceivedWithMethod(UWORD(method)).at(0)), stored);
        const std::vector<cVXNetMessage> toWriter = peer.ReceivedWithMethod(UWORD(method));
        // The writer already knows what it wrote and is answered just when the stored value
        // differs, as when an aux BNC mode of 2 becomes 3.
        QCOMPARE(int(toWriter.size()), written == stored ? 0 : 1);
        if (!toWriter.empty())
            QCOMPARE(Payload(toWriter.at(0)), stored);
    }

    void theMADICardPacksItsSettings()
    {
        // The arguments are A, B, C and D, placed at bits 0, 2, 3 and 5: 3 + 4 + 24 + 32 = 0x3F.
        // The next line leaves out A and D: 4 + 24 = 0x1C.
        QCOMPARE(cMADIOptionCardDriver::Pack(3, 1, 3, 1), UBYTE(0x3F));
        QCOMPARE(cMADIOptionCardDriver::Pack(0, 1, 3, 0), UBYTE(0x1C));

        vxtest::cTestRuntime runtime;
        auto sram = SRAM("MADI");
        cMADIOptionCardDriver driver(nullptr);
        driver.CreateNetObjects(*sram, "");
        cMADIOptionCardStatus& status = *driver.GetStatusObject();
        QCOMPARE(QByteArray(status.GetObjectName()), QByteArray("MADI Set-up Option Card"));
        QCOMPARE(driver.GetPackedConfiguration(), UBYTE(0x1C)); // first use: A 0, B 1, C 3, D 0
        cRecordingProbe page("Page", 6);
        cRecordingProbe requester("Requester");
        runtime.Subscribe(status, 0x1003, page, 0x1003);

        // An aux BNC mode of 2 is 3, from a page and from a record.
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), 0x1003, { 2 }));
        runtime.Drain();
        QCOMPARE(Payload(page.ReceivedWithMethod(0x1003).at(0)), Hex("03"));
        // The record holds version 1, then A 3, B 1, C 2, D 1 and routing 5. C is stored as 3,
        // which gives the packed 0x3F; the routing is kept apart from the packed byte.
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), M_ALL_SET_CURRENT_STORE, { 1, 3, 1, 2, 1, 5 }));
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, requester.GetHandle()));
        runtime.Drain();
        QCOMPARE(driver.GetPackedConfiguration(), UBYTE(0x3F));
        QCOMPARE(driver.GetInputRouting(), UBYTE(5));
        // The reply has 03 in the fourth byte where 02 was recalled, so the record carries the
        // value stored and not the one received.
        QCOMPARE(Payload(requester.ReceivedWithMethod(M_REPLY_OK).at(0)), Hex("010301030105"));
        cReportCapture reports;
        // The zeros would clear the packed byte if a record of another version were taken.
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 0, 0, 0, 0, 0 }));
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("Mismatched version numbers")));
        QCOMPARE(driver.GetPackedConfiguration(), UBYTE(0x3F));
    }

    // The MADI card's declared parameters are the set-up object's: each setting written on its
    // declared method is the setting stored, and in its place in the stored record.
    void declaredMADIParametersAreTheObjects()
    {
        using table = sMADIOptionCardParameters;
        vxtest::cTestRuntime runtime;
        auto sram = SRAM("Declared");
        cMADIOptionCardDriver driver(nullptr);
        driver.CreateNetObjects(*sram, "");
        cMADIOptionCardStatus& status = *driver.GetStatusObject();
        QCOMPARE(QByteArray(status.GetObjectName()), QByteArray(table::kObjectName));
        QCOMPARE(status.GetNumberOfParameters(), UWORD(table::NUMBER_OF_PARAMETERS));
        const struct
        {
            table::eParameter mParameter;
            // Each value is one the object stores unchanged; an aux BNC mode of 2 would come back
            // as 3 and break the comparison.
            UBYTE mWritten;
        } cases[] = { { table::P_FIELD_A, 2 },      { table::P_REDUNDANT_LINK, 0 }, { table::P_AUX_BNC_MODE, 1 },
                      { table::P_FIELD_D, 1 },      { table::P_INPUT_ROUTING, 0xA5 } };
        // Ties the table to the declared range, so a setting added to the declaration without a
        // case here fails the test.
        QCOMPARE(int(std::size(cases)), table::kLastSetting - table::kFirstSetting + 1);
        cRecordingProbe requester("Requester");
        // The expected record is built as the cases run: the version byte first, then one byte per
        // setting. The cases must therefore stay in the order of the declared parameters.
        QByteArray record(1, char(cMADIOptionCardStatus::kStatusVersion));
        for (const auto& c : cases) {
            runtime.Post(vxtest::MakeMessage(status.GetHandle(), table::Method(c.mParameter), { c.mWritten }));
            runtime.Drain();
            QCOMPARE(status.GetSetting(c.mParameter), c.mWritten);
            record.append(char(c.mWritten));
        }
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, requester.GetHandle()));
        runtime.Drain();
        QCOMPARE(Payload(requester.ReceivedWithMethod(M_REPLY_OK).at(0)), record);
        cReportCapture reports;
        // The index one past the last parameter gives the first method the object does not know,
        // 0x1006 for six parameters.
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), MethodOf(cParameterIndex(table::NUMBER_OF_PARAMETERS)), { 1 }));
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("Unknown Method: 1006")));
    }

    // The network-audio card's declared parameters are its set-up object's: each setting written
    // on its declared method is the setting stored, and a new subscriber hears it there.
    void declaredOXILParametersAreTheObjects()
    {
        using table = sOXILOptionCardParameters;
        vxtest::cTestRuntime runtime;
        auto sram = SRAM("DeclaredOXIL");
        cOXILOptionCardDriver driver(nullptr);
        driver.CreateNetObjects(*sram, "");
        cOXILOptionCardStatus& status = *driver.GetStatusObject();
        QCOMPARE(QByteArray(status.GetObjectName()), QByteArray(table::kObjectName));
        QCOMPARE(status.GetNumberOfParameters(), UWORD(table::NUMBER_OF_PARAMETERS));
        // The three settings are written before anybody subscribes, so the page below can learn
        // them from its links alone.
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), table::Method(table::P_CARD_FLAG), { 1 }));
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), table::Method(table::P_REDUNDANCY_ENABLE), { 1 }));
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), table::Method(table::P_INPUT_ROUTING_MODE), { 1 }));
        runtime.Drain();
        QVERIFY(status.GetCardFlag());
        QVERIFY(status.GetRedundancyEnable());
        QCOMPARE(status.GetInputRoutingMode(), ULONG(OXIL_INPUTS_SPLIT_OVER_LINKS));
        cRecordingProbe page("Page", 6);
        for (table::eParameter p : { table::P_CARD_FLAG, table::P_REDUNDANCY_ENABLE, table::P_INPUT_ROUTING_MODE }) {
            runtime.Subscribe(status, table::Method(p), page, table::Method(p), 1);
            QCOMPARE(Payload(page.ReceivedWithMethod(table::Method(p)).at(0)), Hex("01"));
        }
        // The address has no value written here, so its length of six bytes is checked and not its
        // content.
        runtime.Subscribe(status, table::Method(table::P_MAC_ADDRESS), page, table::Method(table::P_MAC_ADDRESS), 1);
        QCOMPARE(Payload(page.ReceivedWithMethod(table::Method(table::P_MAC_ADDRESS)).at(0)).size(), 6);
        cReportCapture reports;
        runtime.Post(vxtest::MakeMessage(status.GetHandle(), MethodOf(cParameterIndex(table::NUMBER_OF_PARAMETERS)), { 1 }));
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("Unknown Method: 1005")));
    }

    void theMiniMultiOutCardSendsItsMaskThenServesItsLinks()
    {
        vxtest::cTestRuntime runtime;
        cScriptedCard card(6);
        auto sram = SRAM("Mini");
        cOptionCardManager cards(card.Manager(), *sram);
        auto* driver = dynamic_cast<cMiniMultiOutCardDriver*>(cards.GetDriver());
        QVERIFY(driver);
        // Loading the FPGA also uses address 0x16, but CardFrames leaves those frames out, so an
        // empty list means that no mask has been sent.
        QVERIFY(card.CardFrames(0x16).isEmpty()); // nothing before the set-up object passes its mask
        cards.CreateOptionCardObjects();
        cMiniMultiOutput& output = *driver->GetOutputObject();
        QCOMPARE(output.GetParameter(0), UBYTE(0));
        runtime.Post(vxtest::MakeMessage(output.GetHandle(), 0x1000, { 0x12 }));
        runtime.Drain();
        // Clears what creating the objects and setting the mask may have sent, so a single service
        // pass must give exactly the one mask frame.
        card.Port()->ClearRecords();
        card.Manager()->ServiceDrivers();
        QCOMPARE(card.CardFrames(0x16), (QList<QByteArray> { Hex("001102000000071610000121" "00f0fd0000") }));
        QVERIFY(driver->IsStatusValid());

        // One link frame per poll period, alternating between the links.
        card.Port()->ClearRecords();
        // Four ticks give four frames, and byte 10 holds the link's sub-address: 2, 3, 2, 3. A
        // driver that stayed on one link or sent both in one tick would give another list.
        for (int tick = 0; tick < 4; ++tick)
            card.Manager()->TimerTick();
        QList<int> subAddresses;
        for (const QByteArray& frame : card.CardFrames(0x16))
            subAddresses.append(frame[10]);
        QCOMPARE(subAddresses, (QList<int> { 2, 3, 2, 3 }));
    }
};

VX_TEST_CLASS(tst_optioncards)

} // namespace tst_optioncards

#include "tst_optioncards.moc"
