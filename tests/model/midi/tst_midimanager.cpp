/*
 * Drives cMIDIManager, the machine control mediator and the USB MIDI path through a test runtime
 * and checks what leaves on each side. Port bytes enter through the transport and are parsed in a
 * tick, then reach subscribers as messages; messages posted to the manager are handled on Drain
 * and go out through the transport. Most manager tests use sManagerRig, whose probe is both
 * subscriber and sender. Subscriptions have to be made before the traffic they should record, and
 * a posted message has no effect until the runtime is drained.
 */
#include "model/devices/usbmanager.h"
#include "model/midi/mididriver.h"
#include "model/midi/midimanager.h"
#include "model/midi/midimmcmediatornetobj.h"
#include "model/midi/miditesthelpers.h"
#include "model/midi/usbmidisendreceiver.h"
#include "model/surface/sceneselectnetobject.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_midimanager {

using vxmiditest::cFakeMIDITransport;
using vxmiditest::Payloads;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cScriptedUSBPort;

// fromHex skips characters that are not hex digits, so a mistyped string gives shorter data
// instead of an error.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// A manager on a fake transport with a probe subscribed to its scene and MIDI data parameters.
struct sManagerRig
{
    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The manager is given the transport's address, so the transport has to come first,
    // and the runtime outlives them all.
    vxtest::cTestRuntime mRuntime;
    cFakeMIDITransport mTransport;
    // The 0 is the channel as it stands in the low half of a status byte: 90, b0 and c0 are the
    // manager's own, 91 and c1 are foreign.
    cMIDIManager mManager { "Test MIDI Manager", &mTransport, 0 };
    cRecordingProbe mProbe { "Probe", 4 };

    sManagerRig()
    {
        // The last argument is the method under which the probe records the value, so scenes are
        // looked up as 0x1000 and MIDI data as 0x1002.
        mRuntime.Subscribe(mManager, cMIDIManager::kSceneMethod, mProbe, 0x1000);
        mRuntime.Subscribe(mManager, cMIDIManager::kMIDIDataMethod, mProbe, 0x1002);
    }
    // Hands the bytes to the transport and runs one tick.
    void Receive(const char* hex)
    {
        mTransport.Receive(Hex(hex));
        mRuntime.TickPass();
    }
    // Sends MIDI bytes to the manager's parameter (from the probe).
    void OffNode(const char* hex, UWORD method = cMIDIManager::kMIDIDataMethod)
    {
        // The probe's handle is given as the sender. The manager does not inform the sender of its
        // own write, so a test that wants to see the relayed payload needs a second probe.
        mRuntime.Post(vxtest::MakeMessage(mManager.GetHandle(), method, vxmiditest::Vector(Hex(hex)),
                                          mProbe.GetHandle()));
        mRuntime.Drain();
    }
    // Joining hides where one message ends and the next begins; tests for which that matters count
    // the messages or compare the list of payloads.
    QByteArray Informed() const { return Payloads(mProbe, 0x1002).join(); }
};

// Each slot builds its own runtime and objects, and does so again for each data row, so running
// status, a selected bank or captured reports cannot carry over from one row to the next.
class tst_midimanager : public QObject
{
    Q_OBJECT

private slots:
    void theInputStreamIsInformedWithExplicitStatusBytes_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("informed");
        // Channel 2 is foreign to the manager (channel 1): passed on, status re-inserted.
        QTest::newRow("running status") << Hex("913c403c00") << Hex("913c40913c00");
        QTest::newRow("program change") << Hex("c10506") << Hex("c105c106");
        // 01 and 02 arrive before any status byte, so there is no message they could belong to,
        // and they are dropped.
        QTest::newRow("data without status") << Hex("0102903c40") << Hex("903c40");
        QTest::newRow("note off on the channel") << Hex("803c40") << Hex("803c40");
        QTest::newRow("song position") << Hex("f20102") << Hex("f20102");
        QTest::newRow("tune request") << Hex("f6") << Hex("f6");
        QTest::newRow("sysex") << Hex("f0010203f7") << Hex("f0010203f7");
        // The end of a SysEx leaves no running status behind, so 02 and 03 are dropped as well.
        QTest::newRow("stray data after a sysex") << Hex("f001f70203") << Hex("f001f7");
        QTest::newRow("undefined system common") << Hex("f4") << Hex("f4");
    }

    void theInputStreamIsInformedWithExplicitStatusBytes()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, informed);
        sManagerRig rig;
        // Receive takes hex text, so the row's bytes are turned back into it.
        rig.Receive(in.toHex().constData());
        QCOMPARE(rig.Informed(), informed);
        // Everything passed on in a tick goes in one message.
        QCOMPARE(rig.mProbe.Count(0x1002), 1);
    }

    void aClockByteIsInformedAloneAtOnce()
    {
        sManagerRig rig;
        // The clock byte f8 falls inside a note message. It overtakes the note, and the parser
        // still completes 91 3c 40 with the byte that follows.
        rig.Receive("913cf840");
        const QList<QByteArray> informed = Payloads(rig.mProbe, 0x1002);
        QCOMPARE(informed, (QList<QByteArray> { Hex("f8"), Hex("913c40") }));
    }

    void bankSelectAndProgramChangeRecallScenes_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QList<QByteArray>>("scenes");
        QTest::addColumn<QByteArray>("passedOn");
        // Scene = bank * 128 + program + 1: 2 * 128 + 5 + 1 = 262, which is 0x0106. Bank select
        // and program change are both consumed, so nothing is passed on.
        QTest::newRow("bank 2 program 5") << Hex("b00002c005") << QList<QByteArray> { Hex("0106") } << QByteArray();
        // 3 * 128 + 127 + 1 = 512 is past the last scene, 500. No scene is recalled, yet the bytes
        // still count as the manager's own and are not passed on.
        QTest::newRow("bank 3 program 127") << Hex("b00003c07f") << QList<QByteArray> {} << QByteArray();
        // Bank 4 is passed on as ordinary data and does not become the current bank. The program
        // change therefore still applies to bank 0 and recalls scene 1.
        QTest::newRow("bank 4 is not ours") << Hex("b00004c000") << QList<QByteArray> { Hex("0001") } << Hex("b00004");
        QTest::newRow("another channel") << Hex("b10002c105") << QList<QByteArray> {} << Hex("b10002c105");
    }

    void bankSelectAndProgramChangeRecallScenes()
    {
        QFETCH(QByteArray, in);
        QFETCH(QList<QByteArray>, scenes);
        QFETCH(QByteArray, passedOn);
        sManagerRig rig;
        rig.Receive(in.toHex().constData());
        QCOMPARE(Payloads(rig.mProbe, 0x1000), scenes);
        QCOMPARE(rig.Informed(), passedOn);
    }

    void scenesAreTransmittedAsBankAndProgram_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("1") << 1 << Hex("b00000c000");
        QTest::newRow("129") << 129 << Hex("b00001c000");
        // The reverse of the recall: 500 - 1 = 499 = 3 * 128 + 115, so bank 3 and program 0x73.
        // Scenes 0 and 501 lie just outside the range and send nothing.
        QTest::newRow("500") << 500 << Hex("b00003c073");
        QTest::newRow("501") << 501 << QByteArray();
        QTest::newRow("0") << 0 << QByteArray();
    }

    void scenesAreTransmittedAsBankAndProgram()
    {
        QFETCH(int, scene);
        QFETCH(QByteArray, sent);
        sManagerRig rig;
        // The scene is one word, high byte first. No sender is given here.
        rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager.GetHandle(), cMIDIManager::kSceneMethod,
                                              { static_cast<UBYTE>(scene >> 8), static_cast<UBYTE>(scene) }));
        rig.mRuntime.Drain();
        QCOMPARE(rig.mTransport.mSent, sent);
        // A written scene is only transmitted. Subscribers to the scene parameter hear of scenes
        // recalled from the MIDI input, so the probe gets nothing even though it is not the
        // writer.
        QCOMPARE(rig.mProbe.Count(0x1000), 0);
    }

    void aWrittenSceneIsOneWord()
    {
        sManagerRig rig;
        cReportCapture reports;
        rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager.GetHandle(), cMIDIManager::kSceneMethod, { 1 }));
        // The surplus byte is cut and 00 02 remains, scene 2, which goes out as program 1. The
        // one-byte message before it is dropped and sends nothing.
        rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager.GetHandle(), cMIDIManager::kSceneMethod, { 0, 2, 0xFF }));
        rig.mRuntime.Drain();
        QCOMPARE(rig.mTransport.mSent, Hex("b00000c001"));
        QCOMPARE(reports.Errors().size(), 2);
        QVERIFY(reports.HasError("parameter 0x1000 needs 2 bytes, got 1; dropped"));
        QVERIFY(reports.HasError("parameter 0x1000 takes 2 bytes, got 3; cut"));
    }

    void offNodeBytesAreTransmittedAsTheyCame_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("error");
        // Running status is left as it is in this direction, whereas bytes from the port get their
        // status re-inserted.
        QTest::newRow("running status") << Hex("913c403c00") << Hex("913c403c00") << QString();
        QTest::newRow("real-time") << Hex("faf8") << Hex("faf8") << QString();
        // A SysEx that is still open at the end of the payload is sent as far as it goes. If
        // another status byte interrupts it, as in the next row, its bytes are dropped and parsing
        // goes on with the new message.
        QTest::newRow("partial sysex") << Hex("f00102") << Hex("f00102") << QString();
        QTest::newRow("sysex cut by a status") << Hex("f001913c40") << Hex("913c40") << QString();
        QTest::newRow("end of sysex alone") << Hex("f7913c40") << QByteArray() << "END_OF_SYSEX, with no start";
        // The message before the invalid status is sent and everything from f5 on is discarded,
        // including the valid message after it. A lone f7 likewise ends the payload, so nothing of
        // that row is sent.
        QTest::newRow("invalid status") << Hex("913c40f5913c40") << Hex("913c40") << "Invalid MIDI status byte: 0xF5";
        QTest::newRow("data first") << Hex("3c40") << QByteArray() << QString();
        // Incomplete messages and leading data bytes are dropped without a report, so the error
        // column stays empty.
        QTest::newRow("short message") << Hex("913c") << QByteArray() << QString();
        QTest::newRow("song select") << Hex("f305") << Hex("f305") << QString();
    }

    void offNodeBytesAreTransmittedAsTheyCame()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, sent);
        QFETCH(QString, error);
        sManagerRig rig;
        cRecordingProbe other("Other", 4);
        // The rig's own probe is the sender and is told nothing, so this second subscriber has to
        // be in place before the write to show what is relayed.
        rig.mRuntime.Subscribe(rig.mManager, cMIDIManager::kMIDIDataMethod, other, 0x1002);
        cReportCapture reports;
        rig.OffNode(payload.toHex().constData());
        QCOMPARE(rig.mTransport.mSent, sent);
        // The count is exact: a row expecting an error must give one report, and the others none.
        QCOMPARE(reports.Errors().size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QVERIFY(reports.HasError(error));
        // The other subscribers get the payload in every case; the sender does not.
        QCOMPARE(Payloads(other, 0x1002), QList<QByteArray> { payload });
        QCOMPARE(rig.mProbe.Count(0x1002), 0);
    }

    void aLongSysExFromTheNetworkIsTransmittedWhole()
    {
        sManagerRig rig;
        // 0x11 has its top bit clear and so counts as data; the first and last bytes are the only
        // status bytes in the whole run.
        QByteArray sysEx(1500, 0x11);
        sysEx[0] = char(0xF0);
        sysEx[sysEx.size() - 1] = char(0xF7);
        rig.OffNode(sysEx.toHex().constData());
        // Nothing on the way out splits or shortens the SysEx, although it is longer than the
        // 1,024 bytes at which the input side stops.
        QCOMPARE(rig.mTransport.mSent, sysEx);
        // A long SysEx from the port is abandoned at the buffer's size: nothing is written past it.
        rig.Receive(sysEx.toHex().constData());
        // 1500 bytes take two reads, 1024 and then 476. Without this second tick the test would
        // not see what happens to the remainder.
        rig.mRuntime.TickPass(); // a tick reads at most 1,024 bytes
        // The first 1024 bytes are passed on as they stand; the 476 left over, with the closing
        // f7, are not.
        QCOMPARE(rig.Informed().size(), 1024);
    }

    void aDisabledManagerReadsAndTransmitsNothingButStillInforms()
    {
        sManagerRig rig;
        cRecordingProbe other("Other", 4);
        rig.mRuntime.Subscribe(rig.mManager, cMIDIManager::kBaseMIDIDataMethod, other, 0x1003);
        rig.mManager.SetDisabled(true);
        rig.Receive("903c40");
        // The tick does not touch the transport at all, so the bytes stay in its input instead of
        // being read and thrown away.
        QCOMPARE(rig.mTransport.mReads, 0);
        // Disabling stops only the transmission; the payload still goes to the other subscribers.
        rig.OffNode("903c40", cMIDIManager::kBaseMIDIDataMethod);
        QVERIFY(rig.mTransport.mSent.isEmpty());
        QCOMPARE(Payloads(other, 0x1003), QList<QByteArray> { Hex("903c40") });
    }

    // The declared switches are the mediator's: each sends its machine control command on the
    // declared output, the declared channel gives the device id, and the last declared parameter
    // is the mediator's last.
    void declaredMediatorParametersAreTheMediators()
    {
        vxtest::cTestRuntime runtime;
        cMIDIMMCMediatorNetObj mediator;
        using mediatorParameters = sMIDIMMCMediatorParameters;
        // Parameter indices start at 0, so the last declared one plus 1 has to equal the number of
        // parameters the object has. A parameter added on one side only breaks this.
        QCOMPARE(int(mediator.GetNumberOfParameters()), int(mediatorParameters::P_LAST + 1));
        cRecordingProbe manager("Manager", 3);
        runtime.Subscribe(mediator, MethodOf(cParameterIndex(mediatorParameters::P_MMC_OUT)), manager, 0x1002);
        // Posted ahead of the switches because messages are handled in the order posted: the 5 has
        // to be stored before the first command is built.
        runtime.Post(vxtest::MakeMessage(mediator.GetHandle(), MethodOf(cParameterIndex(mediatorParameters::P_CHANNEL)), { 5 }));
        // Each command reads f0 7f, the device id, 06, the command byte, f7. The third byte is the
        // 05 posted as the channel, and only the fifth differs between the switches.
        const struct
        {
            mediatorParameters::eParameter mSwitch;
            const char* mSent;
        } switches[] = {
            { mediatorParameters::P_PLAY, "f07f050602f7" },
            { mediatorParameters::P_PAUSE, "f07f050609f7" },
            { mediatorParameters::P_STOP, "f07f050601f7" },
            { mediatorParameters::P_FAST_FORWARD, "f07f050604f7" },
            { mediatorParameters::P_REWIND, "f07f050605f7" },
            { mediatorParameters::P_RECORD_STROBE, "f07f050606f7" },
        };
        // Filled in posting order, so the comparison also checks that the commands leave in that
        // order.
        QList<QByteArray> expected;
        for (const auto& entry : switches) {
            runtime.Post(vxtest::MakeMessage(mediator.GetHandle(), UWORD(MethodOf(cParameterIndex(entry.mSwitch))), { 1 }));
            expected.append(Hex(entry.mSent));
        }
        runtime.Drain();
        QCOMPARE(mediator.GetDeviceId(), UBYTE(5));
        QCOMPARE(Payloads(manager, 0x1002), expected);
    }

    void theMediatorSendsMachineControl()
    {
        vxtest::cTestRuntime runtime;
        cReportCapture reports;
        cMIDIMMCMediatorNetObj mediator;
        QCOMPARE(QByteArray(mediator.GetObjectName()), QByteArray("MIDI MMC Mediator"));
        cRecordingProbe manager("Manager", 3);
        cRecordingProbe page("Page", 1);
        // Plain method numbers are used here: 0x1006 is the output, 0x1000 play, 0x1005 the record
        // strobe and 0x1007 the channel.
        runtime.Subscribe(mediator, 0x1006, manager, 0x1002);
        runtime.Subscribe(mediator, 0x1000, page, 0x1000);

        runtime.Post(vxtest::MakeMessage(mediator.GetHandle(), 0x1007, { 3 }));
        runtime.Post(vxtest::MakeMessage(mediator.GetHandle(), 0x1000, { 1 }));
        // The release: it is passed on to the page as a value but sends no command, so three
        // switch writes give two commands.
        runtime.Post(vxtest::MakeMessage(mediator.GetHandle(), 0x1000, { 0 }));
        runtime.Post(vxtest::MakeMessage(mediator.GetHandle(), 0x1005, { 1 }));
        runtime.Drain();
        QCOMPARE(Payloads(manager, 0x1002), (QList<QByteArray> { Hex("f07f030602f7"), Hex("f07f030606f7") }));
        QCOMPARE(page.Count(0x1000), 2); // both values are informed

        // A switch byte other than 0 or 1 fires as a press and is passed on as 1, without a word;
        // the output parameter takes nothing.
        cRecordingProbe channel("Channel", 1);
        runtime.Subscribe(mediator, 0x1007, channel, 0x1000);
        runtime.Post(vxtest::MakeMessage(mediator.GetHandle(), 0x1000, { 2 }));
        runtime.Post(vxtest::MakeMessage(mediator.GetHandle(), 0x1006, { 1 }));
        runtime.Drain();
        QCOMPARE(Payloads(manager, 0x1002).size(), 3);
        QCOMPARE(Payloads(manager, 0x1002).last(), Hex("f07f030602f7"));
        QCOMPARE(Payloads(page, 0x1000).size(), 3);
        QCOMPARE(Payloads(page, 0x1000).last(), Hex("01"));
        // The one report comes from the write to the output parameter; the switch byte 2 adds
        // none.
        QCOMPARE(reports.Errors().size(), 1);
        QVERIFY(reports.HasError(QStringLiteral("M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!")));
        // A written channel out of range is reported and taken as 0, and passed on as stored.
        runtime.Post(vxtest::MakeMessage(mediator.GetHandle(), 0x1007, { 16 }));
        runtime.Drain();
        QCOMPARE(mediator.GetDeviceId(), UBYTE(0));
        // The subscriber sees the stored 00 and not the written 16, so what it shows agrees with
        // the device id.
        QCOMPARE(Payloads(channel, 0x1000), QList<QByteArray> { Hex("00") });
        QCOMPARE(reports.CountErrors(QStringLiteral("MIDI Channel Out of range")), 1);
        // Set directly, a channel out of range becomes 0.
        mediator.SetMIDIChannelNumber(16);
        QCOMPARE(mediator.GetDeviceId(), UBYTE(0));
        QVERIFY(reports.HasError(QStringLiteral("MIDI Channel Out of range")));

        // A subscriber that asks for the current value gets an empty message.
        cRecordingProbe late("Late", 1);
        runtime.Subscribe(mediator, 0x1003, late, 0x1000, 1);
        QCOMPARE(Payloads(late, 0x1000), QList<QByteArray> { QByteArray() });
    }

    // The same payload written twice: an event (a transport strobe, MIDI data, a scene relay's
    // request) reaches the other subscriber each time, a value (the MMC channel) once; the writer
    // is told neither back.
    void eventsRepeatAndValuesDoNot_data()
    {
        // Selects the target below: 0 is the mediator, 1 the manager, 2 the scene select object.
        QTest::addColumn<int>("object");
        QTest::addColumn<UWORD>("method");
        QTest::addColumn<QByteArray>("payload");
        // How often the second subscriber hears of two equal writes: 2 for an event, 1 for a
        // value.
        QTest::addColumn<int>("told");
        QTest::newRow("MMC play strobe") << 0 << UWORD(0x1000) << Hex("01") << 2;
        QTest::newRow("MMC record strobe") << 0 << UWORD(0x1005) << Hex("01") << 2;
        QTest::newRow("MMC channel") << 0 << UWORD(0x1007) << Hex("03") << 1;
        QTest::newRow("MIDI data") << 1 << UWORD(0x1002) << Hex("903c7f") << 2;
        QTest::newRow("scene relay step") << 2 << UWORD(0x1001) << QByteArray() << 2;
    }
    void eventsRepeatAndValuesDoNot()
    {
        QFETCH(int, object);
        QFETCH(UWORD, method);
        QFETCH(QByteArray, payload);
        QFETCH(int, told);
        vxtest::cTestRuntime runtime;
        // Declared before the target so that it is destroyed after it; the manager is given its
        // address.
        cFakeMIDITransport transport;
        std::unique_ptr<cNetObject> target;
        if (object == 0)
            target = std::make_unique<cMIDIMMCMediatorNetObj>();
        else if (object == 1)
            target = std::make_unique<cMIDIManager>("Test MIDI Manager", &transport, 0);
        else
            target = std::make_unique<cSceneSelectNetObject>();
        QVERIFY(target->HasParameterKinds());
        // The object's own classification has to agree with the behaviour checked below, where
        // told == 2 stands for an event.
        QCOMPARE(target->IsEventParameter(IndexOf(cParameterMethod(method))), told == 2);
        cRecordingProbe writer("Writer", 1);
        cRecordingProbe other("Other", 1);
        runtime.Subscribe(*target, method, writer, 0x1000);
        runtime.Subscribe(*target, method, other, 0x1000);
        const std::vector<UBYTE> bytes(payload.begin(), payload.end());
        // Both writes name the writer as sender and are queued before the single Drain, so the
        // second one arrives with the value already equal.
        for (int i = 0; i < 2; ++i)
            runtime.Post(vxtest::MakeMessage(target->GetHandle(), method, bytes, writer.GetHandle()));
        runtime.Drain();
        // Builds a list of told copies of the payload, so the number of messages and their content
        // are checked together.
        QCOMPARE(Payloads(other, 0x1000), QList<QByteArray>(told, payload));
        QCOMPARE(writer.Count(0x1000), 0);
    }

    void theUSBPortCarriesMIDIBothWays()
    {
        vxtest::cTestRuntime runtime;
        cScriptedUSBPort* port = nullptr;
        std::unique_ptr<cUSBManager> usb = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        cMIDIDriver driver(usb.get());
        // Building the driver has already taken slot 0 of the USB manager, with priority 21 and a
        // poll period of 1.
        QCOMPARE(usb->GetSlot(0).mPriority, UBYTE(21));
        QCOMPARE(usb->GetSlot(0).mPollPeriod, UBYTE(1));
        cUSBMIDISendReceiver transport(&driver);
        cMIDIManager manager("USB MIDI Manager", &transport, 0);
        cRecordingProbe probe("Probe", 3);
        runtime.Subscribe(manager, cMIDIManager::kMIDIDataMethod, probe, 0x1002);

        // A scene goes out in the next timer tick as one frame; the device's bytes come in.
        port->QueueReply(Hex("913c40"));
        runtime.Post(vxtest::MakeMessage(manager.GetHandle(), cMIDIManager::kSceneMethod, { 0, 2 }));
        runtime.Drain();
        // Draining only moves the five bytes of bank select and program change into the driver's
        // ring; nothing reaches the port until TimerTick.
        QCOMPARE(driver.PendingTransmitBytes(), 5);
        usb->TimerTick();
        QCOMPARE(port->Frames(), QList<QByteArray> { Hex("b00000c001") });
        QCOMPARE(driver.PendingTransmitBytes(), 0);
        // The reply waits in the driver until the manager's own tick reads it, so the USB timer
        // and the runtime tick are separate steps and have to come in this order.
        QCOMPARE(driver.PendingReceiveBytes(), 3);
        runtime.TickPass();
        QCOMPARE(Payloads(probe, 0x1002), QList<QByteArray> { Hex("913c40") });
        QCOMPARE(driver.PendingReceiveBytes(), 0);

        // A full ring on a device that is not serviced: the wait is bounded and the rest dropped.
        cReportCapture reports;
        // The ring is empty at this point and holds 255 bytes, so 300 - 255 = 45 are dropped, the
        // number named in the report.
        const QByteArray burst(300, 0x40);
        transport.Send(reinterpret_cast<const UBYTE*>(burst.constData()), static_cast<UWORD>(burst.size()));
        QCOMPARE(driver.PendingTransmitBytes(), 255);
        QVERIFY(reports.HasError(QStringLiteral("MIDI transmit ring full: 45 bytes dropped")));
    }

    void withoutADeviceNothingIsSentOrReceived()
    {
        vxtest::cTestRuntime runtime;
        cUSBManager usb("/dev/vx_usb_dsp");
        cMIDIDriver driver(&usb);
        cReportCapture reports;
        const QByteArray burst(600, 0x40);
        // Queued straight into the driver and not through the transport: the ring again keeps 255
        // of the 600 bytes, but here the surplus goes without a report.
        driver.QueueBytes(reinterpret_cast<const UBYTE*>(burst.constData()), static_cast<UWORD>(burst.size()));
        QCOMPARE(driver.PendingTransmitBytes(), 255);
        QCOMPARE(reports.Errors().size(), 0);
        usb.TimerTick();
        // The tick empties the ring even with no device to send to, so old bytes do not pile up.
        QCOMPARE(driver.PendingTransmitBytes(), 0);
        // ReadBytes is given no length, so the buffer has to be as large as the ring.
        UBYTE buffer[cMIDIDriver::kRingSize];
        QCOMPARE(driver.ReadBytes(buffer), UWORD(0));
    }
};

VX_TEST_CLASS(tst_midimanager)

} // namespace tst_midimanager

#include "tst_midimanager.moc"
