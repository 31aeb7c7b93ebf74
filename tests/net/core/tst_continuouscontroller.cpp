/*
 * Exercises the continuous controller between a fake driver, which plays the hardware, and
 * recording probes, which play the subscribers. A test either moves the fake and runs TickPass, so
 * that the controller polls it, or posts a message and runs Drain, so that the queue delivers it.
 * The outcome is read from the values the fake records, the messages the probes receive and the
 * captured error reports. Probes have to be subscribed before the action, and where earlier polled
 * state matters a tick must come first, because the controller learns its starting position from
 * that tick.
 */
#include "net/core/continuouscontroller.h"
#include "net/core/continuouscontrollerdriver.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <deque>
#include <vector>

namespace tst_continuouscontroller {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// A control whose position the test sets. With a quantum above 1 it rounds values from the
// network down to a multiple of it, as a stepped control would.
class cFakeControl : public cContinuousControllerDriver
{
public:
    // The default quantum of 1 leaves values untouched, since value % 1 is 0. The quantum must not
    // be 0, because NewValue divides by it. With create false the driver has no audio object,
    // which driversOwnTheirObjects relies on.
    cFakeControl(const char* name, UWORD lower, UWORD upper, bool rangeFlag = false, bool create = true,
                 UWORD quantum = 1)
        : cContinuousControllerDriver(name, lower, upper, rangeFlag, create)
        , mQuantum(quantum)
    {
    }
    // The object goes while the overrides of this class still exist. A driver that leaves it to
    // the base destructor gets an error report, as cCarelessDriver shows.
    ~cFakeControl() override { DestroyAudioObject(); }

    bool IsTouched() override { return mTouched; }
    UWORD GetValue() override { return mPosition; }
    void NewValue(UWORD value) override
    {
        // The value is recorded before rounding, so a test can tell what was delivered from what
        // the control kept. With a quantum of 10, 77 is recorded as 77 and stored as 77 - 7 = 70.
        mNewValues.push_back(value);
        mPosition = static_cast<UWORD>(value - value % mQuantum);
    }

    // Written by the test to imitate a hand on the control and by NewValue for values from the
    // network; the next poll reads whichever came last.
    UWORD mPosition = 0;
    bool mTouched = false;
    std::vector<UWORD> mNewValues;

private:
    UWORD mQuantum;
};

// An encoder with a position and a relative movement. Incoming deltas are recorded and do not
// shift mPosition, so a delta from the network cannot show up later as a value change.
class cFakeEncoder : public cContinuousControllerWithDeltaDriver
{
public:
    explicit cFakeEncoder(const char* name)
        : cContinuousControllerWithDeltaDriver(name, 0, 100, false, true)
    {
    }
    ~cFakeEncoder() override { DestroyAudioObject(); }

    bool IsTouched() override { return false; }
    UWORD GetValue() override { return mPosition; }
    void NewValue(UWORD value) override { mPosition = value; }
    SWORD GetDelta() override
    {
        // Reading the movement uses it up. If it were not cleared, a single turn of -3 would be
        // reported again at the next tick.
        const SWORD delta = mMovement;
        mMovement = 0;
        return delta;
    }
    void NewDelta(SWORD delta) override { mDeltas.push_back(delta); }

    UWORD mPosition = 0;
    SWORD mMovement = 0;
    std::vector<SWORD> mDeltas;
};

// A driver base that forgets to destroy its audio object.
class cCarelessDriver : public cAudioDriver
{
public:
    // Nothing in this class destroys the probe, so the clean-up falls to the base. A plain probe
    // is enough, as the test needs an audio object but no controller.
    explicit cCarelessDriver(const char* name) { mAudioObject = new cRecordingProbe(name); }
};

// Takes the first word of each matching payload, so it suits messages of at least two bytes.
// Comparing the whole vector checks the number of messages along with their values, and an empty
// vector means that none arrived.
std::vector<UWORD> WordsReceived(const cRecordingProbe& probe, UWORD method)
{
    std::vector<UWORD> words;
    for (const cVXNetMessage& message : probe.ReceivedWithMethod(method))
        words.push_back(message.GetUWORD(0));
    return words;
}

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Each test builds its own cTestRuntime ahead of its controls and probes,
// so these are destroyed before the runtime. As the class with Q_OBJECT sits in a .cpp file, the
// moc output has to be included at the end.
class tst_ContinuousController : public QObject
{
    Q_OBJECT

private slots:
    void pollingInformsChangesAfterTheFirstTick()
    {
        cTestRuntime runtime;
        cFakeControl control("Fader 1", 0, 1000);
        cContinuousController* controller = control.GetController();
        // QVERIFY leaves the test on failure, so the controller is not dereferenced below when it
        // is null.
        QVERIFY(controller);
        cRecordingProbe listener("Listener");
        // One listener takes both parameters under different method numbers, which lets a single
        // list of received messages show their order.
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_VALUE, listener, 0x1000);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_TOUCHED, listener, 0x1001);

        // Where the control stands at the first tick is learnt, not announced.
        control.mPosition = 300;
        control.mTouched = true;
        runtime.TickPass();
        QCOMPARE(listener.Count(0x1000), 0);
        QCOMPARE(listener.Count(0x1001), 0);
        QCOMPARE(controller->GetValue(), UWORD(300));

        // A control that does not move sends nothing.
        runtime.TickPass();
        // Two idle ticks also show that the value learnt at the first tick is not announced late.
        runtime.TickPass();
        QCOMPARE(listener.Count(0x1000), 0);
        QCOMPARE(listener.Count(0x1001), 0);

        // A move and a release in one tick: value first, then the touch state, each once.
        control.mPosition = 301;
        control.mTouched = false;
        runtime.TickPass();
        // The second tick would expose a change that is sent again because the controller did not
        // remember it.
        runtime.TickPass();
        const std::vector<cVXNetMessage> received = listener.Received();
        // The listener may hold other traffic, so messages with a method below
        // kFirstParameterMethod are left out before the order is compared.
        std::vector<UWORD> methods;
        for (const cVXNetMessage& message : received)
            if (message.GetMethod() >= kFirstParameterMethod)
                methods.push_back(message.GetMethod());
        QCOMPARE(methods, (std::vector<UWORD> { 0x1000, 0x1001 }));
        // Calling front() relies on the comparison above, which has already ended the test if the
        // message is missing.
        const cVXNetMessage value = listener.ReceivedWithMethod(0x1000).front();
        QCOMPARE(value.GetLength(), UWORD(2));
        QCOMPARE(value.GetUWORD(0), UWORD(301));
        QCOMPARE(value.GetSource(), controller->GetHandle());
        const cVXNetMessage touched = listener.ReceivedWithMethod(0x1001).front();
        QCOMPARE(touched.GetLength(), UWORD(1));
        QCOMPARE(touched.GetUBYTE(0), UBYTE(0));
    }

    // A value written by a subscriber, twice: the others are told it as written once (the same
    // write again and the polls after it tell them nothing), the writer never, whatever the driver
    // made of it.
    void valueFromASubscriberReachesTheOthersOnce_data()
    {
        // Here written is what the subscriber sends and held is what the controller reports
        // afterwards. With steps of 10, 77 is held as 70, while 70 passes unchanged.
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("held");
        QTest::newRow("quantised") << 77 << 70;
        QTest::newRow("taken as written") << 70 << 70;
    }
    void valueFromASubscriberReachesTheOthersOnce()
    {
        // QFETCH looks the column up by the variable's name and type, so both must match the
        // addColumn call.
        QFETCH(int, written);
        QFETCH(int, held);
        cTestRuntime runtime;
        // The control keeps only multiples of 10, so it may store another value than it received.
        cFakeControl control("Rotary 1", 0, 1000, false, true, 10);
        cContinuousController* controller = control.GetController();
        cRecordingProbe sender("Sender"), other("Other");
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_VALUE, sender, 0x1000);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_VALUE, other, 0x1000);
        // This tick lets the controller learn the starting position 0, so the later polls have a
        // known value to compare with.
        runtime.TickPass();

        // Words travel with the high byte first: 77 becomes 0x00, 0x4D.
        const std::vector<UBYTE> bytes { UBYTE(written >> 8), UBYTE(written) };
        // The repeat matters most for 77: the controller holds 70 by then, so comparing the second
        // write with the held value alone would make it look like a new change.
        for (int pass = 0; pass < 2; ++pass) {
            runtime.Post(
                MakeMessage(controller->GetHandle(), M_CONTINUOUS_CONTROLLER_VALUE, bytes, sender.GetHandle()));
            // The message has to be delivered before the ticks, otherwise the polls would run
            // against the old position.
            runtime.Drain();
            // The value taken from the driver is not found again as a change by the polls.
            runtime.TickPass();
            runtime.TickPass();
        }
        // The driver gets both writes, although the other subscriber is told once. Suppressing the
        // repeat concerns the subscribers, not the driver.
        QCOMPARE(control.mNewValues, (std::vector<UWORD> { UWORD(written), UWORD(written) }));
        QCOMPARE(int(controller->GetValue()), held);
        QCOMPARE(WordsReceived(other, 0x1000), (std::vector<UWORD> { UWORD(written) }));
        // The messages carry the sender's handle as their source, and that subscriber is left out
        // when the others are informed.
        QCOMPARE(sender.Count(0x1000), 0);
    }

    void rangeMessages_data()
    {
        // The stored value is what the controller holds before the message; lower, upper and value
        // are what must hold after it. The report text is looked at only in rows that are refused.
        QTest::addColumn<int>("storedValue");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("report");

        // Range of the control before the message: 0..1000, flag off.
        QTest::newRow("inverted 10..5 refused") << 50 << QByteArray("\x00\x0A\x00\x05\xFF", 5) << false << 0
                                                << 1000 << 50
                                                << "ControllerRangeUpper = 5, is lower than ControllerRangeLower = 10";
        // The bytes read as lower 0, upper 100, flag 0. The held 150 is above the new upper end
        // and becomes 100. The explicit length is needed because the payload holds zero bytes, at
        // which a plain C string would end.
        QTest::newRow("5 bytes, value above") << 150 << QByteArray("\x00\x00\x00\x64\x00", 5) << true << 0 << 100
                                              << 100 << QString();
        // The lower end 0x000A is 10, so the held 5 is raised to 10.
        QTest::newRow("5 bytes, value below") << 5 << QByteArray("\x00\x0A\x00\x64\x00", 5) << true << 10 << 100 << 10
                                              << QString();
        QTest::newRow("5 bytes, value inside") << 50 << QByteArray("\x00\x0A\x00\x64\xFF", 5) << true << 10 << 100
                                               << 50 << QString();
        // The last word, 0x0028, is 40 and replaces the held 150. Without it the result would be
        // 100, as in the five-byte row.
        QTest::newRow("7 bytes carry the value") << 150 << QByteArray("\x00\x00\x00\x64\xFF\x00\x28", 7) << true << 0
                                                 << 100 << 40 << QString();
        // Equal ends are accepted, unlike inverted ones: 0x0020 twice gives 32..32, and the held
        // 150 can only become 32.
        QTest::newRow("equal ends") << 150 << QByteArray("\x00\x20\x00\x20\x00", 5) << true << 32 << 32 << 32
                                    << QString();
        // Two words without the flag byte make four bytes, one short of the minimum, so the range
        // stays at 0..1000.
        QTest::newRow("short payload dropped") << 50 << QByteArray("\x00\x0A\x00\x64", 4) << false << 0 << 1000 << 50
                                               << "range message too short";
    }

    void rangeMessages()
    {
        QFETCH(int, storedValue);
        QFETCH(QByteArray, payload);
        QFETCH(bool, accepted);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, value);
        QFETCH(QString, report);

        cTestRuntime runtime;
        cReportCapture reports;
        cFakeControl control("Range Control", 0, 1000);
        cContinuousController* controller = control.GetController();
        cRecordingProbe sender("Range Sender"), other("Range Other");
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_RANGE, sender, 0x1002);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_RANGE, other, 0x1002);
        control.mPosition = static_cast<UWORD>(storedValue);
        // The poll brings the stored value into the controller, so the range message meets a known
        // value; the check below confirms it.
        runtime.TickPass();
        QCOMPARE(controller->GetValue(), UWORD(storedValue));

        // Converting char to UBYTE keeps the bit pattern, so 0xFF arrives as 255 even where char
        // is signed.
        const std::vector<UBYTE> bytes(payload.begin(), payload.end());
        runtime.Post(MakeMessage(controller->GetHandle(), M_CONTINUOUS_CONTROLLER_RANGE, bytes, sender.GetHandle()));
        runtime.Drain();

        QCOMPARE(int(control.GetLower()), lower);
        QCOMPARE(int(control.GetUpper()), upper);
        QCOMPARE(int(controller->GetValue()), value);
        // The driver must end up at the same value as the controller. For a refused message both
        // stay at the stored value.
        QCOMPARE(int(control.mPosition), value);
        QCOMPARE(sender.Count(0x1002), 0);
        if (accepted) {
            // The driver is told exactly once for an accepted range, even where the value stays
            // the same, as with 50 in 10..100.
            QCOMPARE(control.mNewValues, (std::vector<UWORD> { UWORD(value) }));
            QCOMPARE(control.GetRangeFlag(), bytes[4] != 0);
            // The span is never 0 here: 10..100 gives 90, and 32..32 gives 1.
            QCOMPARE(control.GetSpan(), UWORD(upper > lower ? upper - lower : 1));
            // The other subscriber gets the message as received.
            const std::vector<cVXNetMessage> informed = other.ReceivedWithMethod(0x1002);
            QCOMPARE(informed.size(), std::size_t(1));
            QCOMPARE(informed.front().GetLength(), UWORD(payload.size()));
            // The length is passed along because the payload contains zero bytes and has to be
            // compared to its end.
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(informed.front().GetPayloadPointer(0)),
                                informed.front().GetLength()),
                     payload);
            QVERIFY(reports.Errors().isEmpty());
        } else {
            // A refused message must leave no trace: no call to the driver, nothing for the other
            // subscriber, and one report.
            QVERIFY(control.mNewValues.empty());
            QCOMPARE(other.Count(0x1002), 0);
            QCOMPARE(reports.CountErrors(report), 1);
        }
    }

    void postedValuesAreLimitedToTheRange_data()
    {
        // An empty report means that the posted value lies in the range and no error may appear.
        QTest::addColumn<int>("posted");
        QTest::addColumn<int>("delivered");
        QTest::addColumn<QString>("report");
        QTest::newRow("above") << 200 << 100 << "Min:10, Max:100, Val:200";
        QTest::newRow("below") << 3 << 10 << "Min:10, Max:100, Val:3";
        QTest::newRow("inside") << 55 << 55 << QString();
        // The ends belong to the range, so 100 passes without a report.
        QTest::newRow("upper end") << 100 << 100 << QString();
    }

    void postedValuesAreLimitedToTheRange()
    {
        QFETCH(int, posted);
        QFETCH(int, delivered);
        QFETCH(QString, report);

        cTestRuntime runtime;
        cReportCapture reports;
        cFakeControl control("Posting Control", 10, 100);
        cContinuousController* controller = control.GetController();
        cRecordingProbe a("Post A"), b("Post B");
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_VALUE, a, 0x1000);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_VALUE, b, 0x1000);

        // Posting only queues the message, so nothing can be checked before the Drain. No tick is
        // run, which shows that delivery does not depend on polling.
        control.PostValue(static_cast<UWORD>(posted));
        runtime.Drain();
        // The post takes the network path: the driver gets it and every subscriber hears it.
        QCOMPARE(control.mNewValues, (std::vector<UWORD> { UWORD(delivered) }));
        QCOMPARE(WordsReceived(a, 0x1000), (std::vector<UWORD> { UWORD(delivered) }));
        // Neither probe is the source of this post, so neither is left out.
        QCOMPARE(WordsReceived(b, 0x1000), (std::vector<UWORD> { UWORD(delivered) }));
        if (report.isEmpty()) {
            QVERIFY(reports.Errors().isEmpty());
        } else {
            QCOMPARE(reports.CountErrors("PostContinuousControllerValue provided out of range value."), 1);
            QCOMPARE(reports.CountErrors(report), 1);
        }
    }

    void postRangeAndValueSendsRangeThenValue()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        cFakeControl control("Range Poster", 0, 10, true);
        cContinuousController* controller = control.GetController();
        cRecordingProbe listener("Range Listener");
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_RANGE, listener, 0x1002);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_VALUE, listener, 0x1000);

        // The value is limited against the new range, not the old 0..10: 250 becomes 200, the new
        // upper end.
        control.PostRangeAndValue(100, 200, 250);
        runtime.Drain();
        // The error appears once, although the value goes out in two messages.
        QCOMPARE(reports.CountErrors("PostContinuousControllerRangeAndValue provided out of range values. "
                                     "Min:100, Max:200, Val:250"),
                 1);
        QCOMPARE(control.GetLower(), UWORD(100));
        QCOMPARE(control.GetUpper(), UWORD(200));
        // The driver gets 200 twice, first from the value inside the range message and then from
        // the value message.
        QCOMPARE(control.mNewValues, (std::vector<UWORD> { 200, 200 }));

        std::vector<UWORD> methods;
        for (const cVXNetMessage& message : listener.Received())
            if (message.GetMethod() >= kFirstParameterMethod)
                methods.push_back(message.GetMethod());
        // The order matters: had the value come first, 200 would have met the old range of 0..10.
        QCOMPARE(methods, (std::vector<UWORD> { 0x1002, 0x1000 }));
        const cVXNetMessage range = listener.ReceivedWithMethod(0x1002).front();
        // Two words for the ends, one flag byte and one word for the value make 7 bytes.
        QCOMPARE(range.GetLength(), UWORD(7));
        QCOMPARE(range.GetUWORD(0), UWORD(100));
        QCOMPARE(range.GetUWORD(2), UWORD(200));
        // The range flag given to the constructor is true and travels as 0xFF.
        QCOMPARE(range.GetUBYTE(4), UBYTE(0xFF));
        QCOMPARE(range.GetUWORD(5), UWORD(200));
        QCOMPARE(WordsReceived(listener, 0x1000), (std::vector<UWORD> { 200 }));
    }

    void currentValuesForNewSubscribers()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        cFakeControl control("Synced Control", 5, 300, true);
        cContinuousController* controller = control.GetController();
        control.mPosition = 123;
        control.mTouched = true;
        // Without this tick the controller would not yet know the position 123 or the touch state.
        runtime.TickPass();

        cRecordingProbe newcomer("Newcomer");
        // The last argument of 1 asks for the current value at once; subscriptions without it hear
        // nothing until something changes.
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_VALUE, newcomer, 0x2000, 1);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_TOUCHED, newcomer, 0x2001, 1);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_RANGE, newcomer, 0x2002, 1);

        const std::vector<cVXNetMessage> value = newcomer.ReceivedWithMethod(0x2000);
        QCOMPARE(value.size(), std::size_t(1));
        QCOMPARE(value.front().GetLength(), UWORD(2));
        QCOMPARE(value.front().GetUWORD(0), UWORD(123));
        const std::vector<cVXNetMessage> touched = newcomer.ReceivedWithMethod(0x2001);
        QCOMPARE(touched.size(), std::size_t(1));
        QCOMPARE(touched.front().GetLength(), UWORD(1));
        QCOMPARE(touched.front().GetUBYTE(0), UBYTE(1));
        const std::vector<cVXNetMessage> range = newcomer.ReceivedWithMethod(0x2002);
        QCOMPARE(range.size(), std::size_t(1));
        // The sync message has the five-byte form without a value, unlike the seven bytes sent by
        // PostRangeAndValue. The upper end 300 is 0x012C, so it needs both bytes of its word.
        QCOMPARE(range.front().GetLength(), UWORD(5));
        QCOMPARE(range.front().GetUWORD(0), UWORD(5));
        QCOMPARE(range.front().GetUWORD(2), UWORD(300));
        QCOMPARE(range.front().GetUBYTE(4), UBYTE(0xFF));
        QVERIFY(reports.Errors().isEmpty());

        // The flag has no current value to send.
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_FLAG, newcomer, 0x2003, 1);
        QCOMPARE(newcomer.Count(0x2003), 0);
        QCOMPARE(reports.CountErrors("UpdateNewObject needs overloading to enable sync-up"), 1);
    }

    void touchedIsReadOnlyAndTheFlagGoesToTheDriver()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        cFakeControl control("Flag Control", 0, 100);
        cContinuousController* controller = control.GetController();
        cRecordingProbe sender("Flag Sender"), other("Flag Other");
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_TOUCHED, other, 0x1001);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_FLAG, sender, 0x1003);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_FLAG, other, 0x1003);
        // The controller learns here that the control is not touched, so the posted 1 would be a
        // visible change if it were accepted.
        runtime.TickPass();

        runtime.Post(MakeMessage(controller->GetHandle(), M_CONTINUOUS_CONTROLLER_TOUCHED, { 1 }, sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(reports.CountErrors("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only"), 1);
        QCOMPARE(controller->GetTouched(), UBYTE(0));
        QCOMPARE(other.Count(0x1001), 0);

        // The payload is 2, not 1, to show that another non-zero byte sets the flag as well.
        runtime.Post(MakeMessage(controller->GetHandle(), M_CONTINUOUS_CONTROLLER_FLAG, { 2 }, sender.GetHandle()));
        runtime.Drain();
        QVERIFY(control.GetFlag());
        QCOMPARE(other.Count(0x1003), 1);
        QCOMPARE(sender.Count(0x1003), 0);

        // Short value and flag messages from the network change nothing.
        reports.Clear();
        // A value needs two bytes and gets one, and the flag below needs one byte and gets none.
        runtime.Post(MakeMessage(controller->GetHandle(), M_CONTINUOUS_CONTROLLER_VALUE, { 7 }, sender.GetHandle()));
        runtime.Post(MakeMessage(controller->GetHandle(), M_CONTINUOUS_CONTROLLER_FLAG, {}, sender.GetHandle()));
        runtime.Drain();
        QVERIFY(control.mNewValues.empty());
        // The flag is still set from the earlier message; an empty payload must not be read as
        // zero and clear it.
        QVERIFY(control.GetFlag());
        // The reports were cleared before the two short messages, so this counts one error for
        // each.
        QCOMPARE(reports.Errors().size(), 2);

        // Without a delta parameter 0x1004 is no method of this controller.
        runtime.Post(MakeMessage(controller->GetHandle(), M_CONTINUOUS_CONTROLLER_DELTA, { 0, 1 }, sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(reports.CountErrors("Unknown Method: 1004"), 1);
    }

    void deltaController()
    {
        cTestRuntime runtime;
        cFakeEncoder encoder("Encoder 1");
        // GetController returns the base type, and the cast gives null if the driver created a
        // controller without delta support.
        auto* controller = dynamic_cast<cContinuousControllerWithDelta*>(encoder.GetController());
        QVERIFY(controller);
        // The delta comes after value, touched, range and flag, which makes it the fifth
        // parameter, with method 0x1004.
        QCOMPARE(controller->GetNumberOfParameters(), UWORD(5));
        cRecordingProbe sender("Delta Sender"), other("Delta Other");
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_DELTA, sender, 0x1004);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_DELTA, other, 0x1004);
        runtime.Subscribe(*controller, M_CONTINUOUS_CONTROLLER_VALUE, other, 0x1000);
        runtime.TickPass();

        // No movement, no delta message.
        runtime.TickPass();
        QCOMPARE(other.Count(0x1004), 0);

        // A movement goes to every subscriber as a signed word, before the value change.
        encoder.mMovement = -3;
        encoder.mPosition = 40;
        runtime.TickPass();
        // GetDelta cleared the movement at the first of these ticks, so the second must add no
        // message.
        runtime.TickPass();
        std::vector<UWORD> methods;
        for (const cVXNetMessage& message : other.Received())
            if (message.GetMethod() >= kFirstParameterMethod)
                methods.push_back(message.GetMethod());
        QCOMPARE(methods, (std::vector<UWORD> { 0x1004, 0x1000 }));
        // As a signed word, -3 travels as 0xFFFD, so it has to be read with GetSWORD.
        QCOMPARE(other.ReceivedWithMethod(0x1004).front().GetSWORD(0), SWORD(-3));
        // This movement came from the driver, so the probe named sender is informed like the other
        // one.
        QCOMPARE(sender.Count(0x1004), 1);

        // A delta from the network goes to the driver and to the others only.
        other.Clear();
        sender.Clear();
        // The bytes 0xFF, 0xFB form 0xFFFB, which is -5 as a signed word.
        runtime.Post(MakeMessage(controller->GetHandle(), M_CONTINUOUS_CONTROLLER_DELTA, { 0xFF, 0xFB },
                                 sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(encoder.mDeltas, (std::vector<SWORD> { -5 }));
        QCOMPARE(other.Count(0x1004), 1);
        QCOMPARE(sender.Count(0x1004), 0);

        // The base controller's methods still work.
        runtime.Post(MakeMessage(controller->GetHandle(), M_CONTINUOUS_CONTROLLER_VALUE, { 0, 9 }, sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(encoder.mPosition, UWORD(9));
    }

    // Links name their target, and the work is queued, so each link call needs a Drain before its
    // effect can be checked. The steps build on one another, as the subscriptions left by one are
    // counted by the next.
    void linkOperationsQueueCommandsByName()
    {
        cTestRuntime runtime;
        cFakeControl control("Linked Fader", 0, 1000);
        cContinuousController* controller = control.GetController();
        control.mPosition = 640;
        runtime.TickPass();
        // Parameter 0 of the model serves the value links and parameter 1 the range links, so the
        // two kinds do not mix.
        cRecordingProbe model("Model Level", 2);
        // 0x0321 is 801 and differs from the control's 640, which makes it visible which side took
        // over the other's value.
        model.SetValue(0x0321);

        // To: the model subscribes to the value and gets it at once; both directions also
        // subscribe the controller to the model.
        control.LinkValueTo("Model Level", MethodOf(cParameterIndex(0)), 0, true);
        runtime.Drain();
        QCOMPARE(WordsReceived(model, 0x1000), (std::vector<UWORD> { 640 }));
        // Each side now holds one subscription. The entry in the model's list must lead back to
        // the controller's value method, or changes of the model would reach the wrong parameter.
        QCOMPARE(controller->GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_VALUE), UWORD(1));
        QCOMPARE(model.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(model.InformList(cParameterIndex(0))->front().mHandle, controller->GetHandle());
        QCOMPARE(model.InformList(cParameterIndex(0))->front().mMethod, UWORD(M_CONTINUOUS_CONTROLLER_VALUE));

        // Unlinking removes both subscriptions.
        control.LinkValueTo("Model Level", MethodOf(cParameterIndex(0)), 1, true);
        // The call repeats the link's arguments with 1 in place of 0, which turns it into an
        // unlink.
        runtime.Drain();
        QCOMPARE(controller->GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_VALUE), UWORD(0));
        QCOMPARE(model.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(0));

        // From: the controller subscribes to the model's value and takes its present value.
        control.LinkValueFrom("Model Level", MethodOf(cParameterIndex(0)), 0, false);
        runtime.Drain();
        QCOMPARE(model.UpdateRequests(), 1);
        QCOMPARE(control.mPosition, UWORD(0x0321));
        // This link runs from the model to the controller only, so the controller's own list stays
        // empty.
        QCOMPARE(controller->GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_VALUE), UWORD(0));

        // Ranges link one way.
        control.LinkRangeTo("Model Level", MethodOf(cParameterIndex(1)), 0);
        runtime.Drain();
        const std::vector<cVXNetMessage> range = model.ReceivedWithMethod(0x1001);
        // The model gets the current range at once, in the five-byte form without a value.
        QCOMPARE(range.size(), std::size_t(1));
        QCOMPARE(range.front().GetLength(), UWORD(5));
        QCOMPARE(model.GetNumberOfInformListItems(MethodOf(cParameterIndex(1))), UWORD(0));
        control.LinkRangeFrom("Model Level", MethodOf(cParameterIndex(1)), 0);
        runtime.Drain();
        QCOMPARE(model.GetNumberOfInformListItems(MethodOf(cParameterIndex(1))), UWORD(1));
        QCOMPARE(model.InformList(cParameterIndex(1))->front().mMethod, UWORD(M_CONTINUOUS_CONTROLLER_RANGE));
        // The subscription made by LinkRangeTo is still in place; linking the other way neither
        // removed nor doubled it.
        QCOMPARE(controller->GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_RANGE), UWORD(1));
    }

    void driversOwnTheirObjects()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        {
            // The inner block ends the control's life before the router is searched again, so the
            // second lookup proves that the destructor removed the object.
            cFakeControl control("Owned Control", 0, 10);
            QCOMPARE(runtime.Router().FindObject("Owned Control"), control.GetAudioObject());
        }
        QVERIFY(!runtime.Router().FindObject("Owned Control"));

        // Without a controller there is nothing to post to or link: reported, nothing queued.
        {
            cFakeControl bare("Bare Control", 0, 10, false, false);
            QVERIFY(!bare.GetAudioObject());
            QVERIFY(!runtime.Router().FindObject("Bare Control"));
            // The count is taken before the two calls, so the comparison afterwards shows that
            // neither of them queued a command.
            const int added = GetSystemBuilder()->GetAddedCount();
            bare.PostValue(5);
            bare.LinkValueTo("Anything", MethodOf(cParameterIndex(0)), 0, false);
            runtime.Drain();
            // One error for the post and one for the link.
            QCOMPARE(reports.Errors().size(), 2);
            QCOMPARE(GetSystemBuilder()->GetAddedCount(), added);
        }

        // A driver that leaves its object behind is reported, and the object does not outlive it.
        reports.Clear();
        {
            cCarelessDriver careless("Careless Object");
            QVERIFY(runtime.Router().FindObject("Careless Object"));
        }
        // The report comes from the destructor at the end of the block, so it can be counted only
        // after it.
        QCOMPARE(reports.CountErrors("ERROR - The audio object should have been destroyed by now"), 1);
        QVERIFY(!runtime.Router().FindObject("Careless Object"));
    }
};

VX_TEST_CLASS(tst_ContinuousController)

} // namespace tst_continuouscontroller

#include "tst_continuouscontroller.moc"
