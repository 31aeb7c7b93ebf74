// The device status repeater against a fake master node: change-only values, descriptions,
// quality-of-service errors, present values for new subscribers and short messages.
#include "net/identity/quorldevicestatusrepeater.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <array>
#include <memory>

namespace tst_quorldevicestatusrepeater {

using vxtest::cRecordingProbe;

using tStatusBytes = std::array<UBYTE, 20>;

// "Quorl Master Node": parameters 0x1008 to 0x100B carry the four device statuses.
class cFakeMasterNode : public cNetObject
{
public:
    // A silent node answers no subscription with its present statuses.
    explicit cFakeMasterNode(bool answersPresentValues = true)
        : cNetObject("Quorl Master Node", 12, false, false)
        , mAnswersPresentValues(answersPresentValues)
    {
        // Byte 10 stays 0 and byte 8 is 0xFF, which the repeater describes as "No Link (No
        // Device)" until something is published.
        for (tStatusBytes& status : mStatus) {
            status.fill(0);
            status[8] = 0xFF;
            status[11] = 0xFF;
        }
    }
    ~cFakeMasterNode() override { Unregister(); }

    // Answers one new subscriber only, on its own connection, handle and inform method. The
    // parameter method picks the device: 0x100A gives index 2. Only 0x1008 to 0x100B give an index
    // inside the four statuses.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override
    {
        // Without an answer the repeater has no valid device after linking, so the next status a
        // test sends counts as that device's first.
        if (!mAnswersPresentValues)
            return;
        cVXNetMessage message = Status(parameterMethod - 0x1008);
        message.SetConnectionId(connectionId);
        message.SetDestination(handle);
        message.SetSource(GetHandle());
        message.SetMethod(informMethod);
        SendNetMessage(message);
    }

    void Publish(int device, const tStatusBytes& status)
    {
        // Stored before it is sent, so whoever subscribes later is answered with the same bytes.
        // The device must be 0 to 3, as it indexes the array unchecked.
        mStatus[static_cast<std::size_t>(device)] = status;
        cVXNetMessage message = Status(device);
        message.SetConnectionId(kNoConnection);
        message.SetSource(GetHandle());
        // Device 1 goes out as 0x1009, to the objects on that parameter's inform list.
        message.SetMethod(static_cast<UWORD>(0x1008 + device));
        InformEvent(message);
    }

    // Builds a fresh message with the 20 status bytes only; the callers fill in connection, source
    // and method before sending it.
    cVXNetMessage Status(int device) const
    {
        cVXNetMessage message(20);
        for (UWORD i = 0; i < 20; ++i)
            message.SetUBYTE(mStatus[static_cast<std::size_t>(device)][i], i);
        return message;
    }

    std::array<tStatusBytes, 4> mStatus;
    bool mAnswersPresentValues;
};

// A complete status of a connected stage box. It differs from the node's initial status in bytes
// 7, 8, 10, 11, 12 and 13, and in byte 0 for any device but 0.
tStatusBytes StageBoxOnQuorlPort(int device)
{
    // Bytes not set below stay 0, among them 14 to 19, so this status raises no quality-of-service
    // error by itself.
    tStatusBytes status {};
    status[0] = static_cast<UBYTE>(device);
    status[7] = 1;  // connected
    status[8] = 0;  // QN5307
    status[10] = 1; // Quorl port
    status[11] = 0; // first position
    status[12] = 2; // firmware updated
    status[13] = 1; // audio sync lock
    return status;
}

QString Text(const cVXNetMessage& message)
{
    // Larger than the 21 bytes of a description message, so the text is never cut here.
    char text[32] = {};
    message.GetString(0, text, sizeof text);
    return QString::fromLatin1(text);
}

// The repeater's 36 parameters lie in blocks of four, one method per device: 0x1000 plus the
// device is the whole status, 0x100C the position, 0x1010 the board, 0x1018 the firmware state,
// 0x101C the quality-of-service error and 0x1020 the description. So 0x1021 is the description of
// device 1.
class tst_QuorlDeviceStatusRepeater : public QObject
{
    Q_OBJECT

private:
    // A widget-like probe subscribed to every parameter of the repeater (inform method = parameter).
    static void SubscribeAll(vxtest::cTestRuntime& runtime, const cNetObject& repeater, cRecordingProbe& probe)
    {
        for (UWORD method = 0x1000; method < 0x1024; ++method)
            runtime.Post(vxtest::MakeSubscription(repeater.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0,
                                                  probe.GetHandle(), method, method));
        // Drained first, then cleared: anything that arrives because of the subscriptions
        // themselves is gone, and the counts in a test start from zero.
        runtime.Drain();
        probe.Clear();
    }

    // Number of parameter messages the probe received.
    static std::size_t Informed(const cRecordingProbe& probe)
    {
        // Messages below the parameter range are left out, so the totals compared in the tests
        // hold parameter changes only.
        std::size_t count = 0;
        for (const cVXNetMessage& message : probe.Received())
            if (message.GetMethod() >= kFirstParameterMethod)
                ++count;
        return count;
    }

private slots:
    void firstMessageInformsEverythingThenOnlyChanges()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cFakeMasterNode master;
        cRecordingProbe widget("Status Widget", 0x24);
        cQuorlDeviceStatusRepeater repeater("Quorl Device Status Repeater");
        runtime.Drain();
        // Indexes 8 to 11 are methods 0x1008 to 0x100B. One entry in each list means the repeater
        // subscribed exactly once per device; a second entry would deliver each status twice.
        for (UWORD d = 0; d < 4; ++d)
            QCOMPARE(master.GetNumberOfInformListItems(MethodOf(cParameterIndex(8 + d))), UWORD(1));
        // The present statuses arrived at once: nothing there yet, "No Link (No Device)".
        QVERIFY(repeater.IsDeviceValid(3));
        QCOMPARE(repeater.GetDeviceDescription(3), QStringLiteral("No Link (No Device)"));
        SubscribeAll(runtime, repeater, widget);

        // Six values change against the initial status: connected, board, port, position, firmware
        // and audio sync. With the status itself and the description that makes the eight messages
        // counted below.
        master.Publish(1, StageBoxOnQuorlPort(1));
        runtime.Drain();
        // Device 1 was valid already: only the values that changed, and the description.
        QCOMPARE(widget.Count(0x1001), 1);
        QCOMPARE(widget.Count(0x1005), 1);
        QCOMPARE(widget.Count(0x1009), 1);
        QCOMPARE(widget.Count(0x100D), 1);
        QCOMPARE(widget.Count(0x1011), 1);
        QCOMPARE(widget.Count(0x1015), 1);
        QCOMPARE(widget.Count(0x1019), 1);
        // The error bytes are still 0, so the error parameter of device 1 stays silent.
        QCOMPARE(widget.Count(0x101D), 0);
        QCOMPARE(widget.ReceivedWithMethod(0x1021).size(), std::size_t(1));
        const cVXNetMessage description = widget.ReceivedWithMethod(0x1021).at(0);
        // The message has a fixed length of 21 bytes, though the text "Quorl (QN5307)" has just 14
        // characters.
        QCOMPARE(description.GetLength(), UWORD(21));
        QCOMPARE(Text(description), QStringLiteral("Quorl (QN5307)"));
        QCOMPARE(widget.ReceivedWithMethod(0x1011).at(0).GetUBYTE(0), UBYTE(0));
        QCOMPARE(widget.ReceivedWithMethod(0x1019).at(0).GetUBYTE(0), UBYTE(2));
        QCOMPARE(Informed(widget), std::size_t(8));

        // An identical second message tells nobody anything, the status itself included.
        widget.Clear();
        // The master sends the status again; it is the repeater that compares it with the one it
        // holds and keeps quiet.
        master.Publish(1, StageBoxOnQuorlPort(1));
        runtime.Drain();
        QCOMPARE(Informed(widget), std::size_t(0));

        // Only the position changed: the position and the status; the description reads as before.
        widget.Clear();
        tStatusBytes moved = StageBoxOnQuorlPort(1);
        moved[11] = 1;
        master.Publish(1, moved);
        runtime.Drain();
        QCOMPARE(Informed(widget), std::size_t(2));
        QCOMPARE(widget.ReceivedWithMethod(0x100D).at(0).GetUBYTE(0), UBYTE(1));
        // The status parameter carries all the bytes, so the new position shows there in byte 11
        // as well as in its own parameter.
        QCOMPARE(widget.ReceivedWithMethod(0x1001).at(0).GetUBYTE(11), UBYTE(1));
        QCOMPARE(widget.Count(0x1021), 0);
        QVERIFY(capture.Errors().isEmpty());
    }

    // The first message of a device informs every value, even when they equal the initial ones.
    void firstMessageOfANewDevice()
    {
        vxtest::cTestRuntime runtime;
        cFakeMasterNode master(false);
        cQuorlDeviceStatusRepeater repeater("Quorl Device Status Repeater");
        cRecordingProbe widget("Status Widget", 0x24);
        SubscribeAll(runtime, repeater, widget);
        QVERIFY(!repeater.IsDeviceValid(2));
        tStatusBytes empty {};
        empty[0] = 2;
        empty[8] = 0xFF;
        empty[10] = 2;
        empty[11] = 0xFF;
        // Posted straight to the repeater, which takes the status of a device at 0x1000 plus its
        // number, not at the master node's 0x1008.
        runtime.Post(vxtest::MakeMessage(repeater.GetHandle(), 0x1002, std::vector<UBYTE>(empty.begin(), empty.end())));
        runtime.Drain();
        // Eight of the nine blocks are told once for device 2. The ninth, 0x101C, is an event and
        // not a value, so a first message without error bytes leaves it out.
        for (UWORD base : { 0x1000, 0x1004, 0x1008, 0x100C, 0x1010, 0x1014, 0x1018, 0x1020 })
            QCOMPARE(widget.Count(base + 2), 1);
        QCOMPARE(widget.Count(0x101E), 0);
        QCOMPARE(Text(widget.ReceivedWithMethod(0x1022).at(0)), QStringLiteral("Expander (No Device)"));
        QVERIFY(repeater.IsDeviceValid(2));
        QCOMPARE(repeater.GetDeviceStatus(2).mAssignedId, UBYTE(2));
    }

    // The error is told when byte 15 goes from 0 to 1, not for as long as it is 1. The repeater
    // therefore has to compare each status with the previous one.
    void qualityOfServiceErrors()
    {
        vxtest::cTestRuntime runtime;
        cFakeMasterNode master(false);
        cQuorlDeviceStatusRepeater repeater("Quorl Device Status Repeater");
        cRecordingProbe widget("Status Widget", 0x24);
        SubscribeAll(runtime, repeater, widget);
        auto send = [&](const tStatusBytes& status) {
            runtime.Post(vxtest::MakeMessage(repeater.GetHandle(), 0x1000, std::vector<UBYTE>(status.begin(), status.end())));
            runtime.Drain();
        };
        tStatusBytes status = StageBoxOnQuorlPort(0);
        send(status);
        QCOMPARE(widget.Count(0x101C), 0);
        // Bytes 14 and 15 come on: byte 15 is an error, once.
        status[14] = 1;
        status[15] = 1;
        send(status);
        QCOMPARE(widget.Count(0x101C), 1);
        // The error message has no payload: its arrival is all the information.
        QCOMPARE(widget.ReceivedWithMethod(0x101C).at(0).GetLength(), UWORD(0));
        send(status);
        QCOMPARE(widget.Count(0x101C), 1);
        // Byte 16 alone rising is no error; byte 15 falling and rising again is.
        status[16] = 1;
        send(status);
        QCOMPARE(widget.Count(0x101C), 1);
        // Byte 14 and byte 16 stay on through both steps, so the second error comes from byte 15
        // alone. The fall to 0 tells nothing, and the rise brings the count from 1 to 2.
        status[15] = 0;
        send(status);
        status[15] = 1;
        send(status);
        QCOMPARE(widget.Count(0x101C), 2);
    }

    // Link type and board go into bytes 10 and 8, and the text is built as link, then board in
    // brackets. An empty report means that no error may be logged.
    void descriptions_data()
    {
        QTest::addColumn<int>("linkType");
        QTest::addColumn<int>("board");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("report");
        QTest::newRow("quorl QN39") << 1 << 1 << "Quorl (QN39)" << QString();
        QTest::newRow("expander QK507") << 2 << 2 << "Expander (QK507)" << QString();
        QTest::newRow("no link Dravo50") << 0 << 4 << "No Link (Dravo50)" << QString();
        // One unknown part empties the whole text: board 0 is known here, and link 1 is known in
        // the next row, yet neither name appears.
        QTest::newRow("unknown link") << 3 << 0 << QString() << "Unhandled device link number: 3";
        QTest::newRow("unknown board") << 1 << 3 << QString() << "Unhandled board id: 3";
    }

    void descriptions()
    {
        QFETCH(int, linkType);
        QFETCH(int, board);
        QFETCH(QString, description);
        QFETCH(QString, report);
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cFakeMasterNode master(false);
        cQuorlDeviceStatusRepeater repeater("Quorl Device Status Repeater");
        cRecordingProbe widget("Status Widget", 0x24);
        SubscribeAll(runtime, repeater, widget);
        tStatusBytes status = StageBoxOnQuorlPort(3);
        status[8] = static_cast<UBYTE>(board);
        status[10] = static_cast<UBYTE>(linkType);
        // Device 3 comes in at 0x1003, and its description goes out at 0x1023.
        runtime.Post(vxtest::MakeMessage(repeater.GetHandle(), 0x1003, std::vector<UBYTE>(status.begin(), status.end())));
        runtime.Drain();
        const auto sent = widget.ReceivedWithMethod(0x1023);
        // An empty description is still sent, once and at full length, because the first status of
        // a device informs every value.
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent[0].GetLength(), UWORD(21));
        QCOMPARE(Text(sent[0]), description);
        if (report.isEmpty())
            QVERIFY(capture.Errors().isEmpty());
        else
            QCOMPARE(capture.CountErrors(report), 1);
    }

    // A new subscriber gets the present value of what it asks for.
    void presentValuesForNewSubscribers()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cFakeMasterNode master(false);
        cQuorlDeviceStatusRepeater repeater("Quorl Device Status Repeater");
        cRecordingProbe widget("Status Widget", 0x24);
        tStatusBytes status = StageBoxOnQuorlPort(1);
        // A nonzero byte near the end lets the byte-by-byte comparison below notice a status that
        // was not kept to its full length.
        status[17] = 1;
        // Sent while the widget has no subscription, so whatever it receives later can only be the
        // answer to its subscribing.
        runtime.Post(vxtest::MakeMessage(repeater.GetHandle(), 0x1001, std::vector<UBYTE>(status.begin(), status.end())));
        runtime.Drain();
        for (UWORD method : { 0x1001, 0x1005, 0x1009, 0x1021, 0x101D })
            runtime.Post(vxtest::MakeSubscription(repeater.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0,
                                                  widget.GetHandle(), method, method, 0, 1));
        runtime.Drain();
        const auto full = widget.ReceivedWithMethod(0x1001);
        QCOMPARE(full.size(), std::size_t(1));
        QCOMPARE(full[0].GetLength(), UWORD(20));
        for (UWORD i = 0; i < 20; ++i)
            QCOMPARE(full[0].GetUBYTE(i), status[i]);
        QCOMPARE(widget.ReceivedWithMethod(0x1005).at(0).GetUBYTE(0), UBYTE(1));
        QCOMPARE(widget.ReceivedWithMethod(0x1009).at(0).GetUBYTE(0), UBYTE(1));
        QCOMPARE(Text(widget.ReceivedWithMethod(0x1021).at(0)), QStringLiteral("Quorl (QN5307)"));
        // An event has no present value to hand out: asking for it sends nothing and leaves one
        // error in the report.
        QCOMPARE(widget.Count(0x101D), 0);
        QCOMPARE(capture.CountErrors("Sync to source not implemented for M_DEVICE_QOS_ERROR"), 1);
    }

    void shortStatusIsDropped()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cFakeMasterNode master(false);
        cQuorlDeviceStatusRepeater repeater("Quorl Device Status Repeater");
        cRecordingProbe widget("Status Widget", 0x24);
        SubscribeAll(runtime, repeater, widget);
        // One byte short of the 20 a status needs. The message is dropped whole: device 0 stays
        // invalid and not even the values within the 19 bytes are passed on.
        runtime.Post(vxtest::MakeMessage(repeater.GetHandle(), 0x1000, std::vector<UBYTE>(19, 1)));
        runtime.Drain();
        QCOMPARE(capture.CountErrors("Device 0 status of 19 bytes dropped"), 1);
        QVERIFY(!repeater.IsDeviceValid(0));
        QCOMPARE(Informed(widget), std::size_t(0));
    }
};

VX_TEST_CLASS(tst_QuorlDeviceStatusRepeater)

} // namespace tst_quorldevicestatusrepeater

#include "tst_quorldevicestatusrepeater.moc"
