// The user-control drivers on the real router: the linear mapping both ways (with the zero-at-
// bottom flag and empty ranges), values from the network moving the control without an echo,
// range changes, the lookup driver, the delta drivers' counting and accelerated stepping, and the
// generate-delta driver.
#include "net/core/continuouscontroller.h"
#include "model/surface/valuelookuptable.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/usercontrolccdeltadriver.h"
#include "ui/controls/usercontrolccdriver.h"

#include <QSignalSpy>
#include <QTest>
#include <array>

namespace tst_usercontroldrivers {

using controlstest::Word;
using controlstest::WordsReceived;

using controlstest::cTestControl;
using vxtest::cFakeModelObject;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// Builds the five-byte range payload: lower, then upper, each with the high byte first, then the
// flag. Range(0, 200, 0) gives 0, 0, 0, 200, 0.
std::vector<UBYTE> Range(UWORD lower, UWORD upper, UBYTE flag)
{
    return { static_cast<UBYTE>(lower >> 8), static_cast<UBYTE>(lower), static_cast<UBYTE>(upper >> 8),
             static_cast<UBYTE>(upper), flag };
}

// Posts a value straight to a controller, as a linked model object would send it.
void Deliver(cTestRuntime& runtime, const cNetObject& controller, UWORD method, const std::vector<UBYTE>& payload)
{
    // Posting only queues the message. Draining handles it before the function returns, so callers
    // can check the result on the next line.
    runtime.Post(MakeMessage(controller.GetHandle(), method, payload, 0x7777));
    runtime.Drain();
}

// Each test declares the runtime first, then the control, then the driver. Locals are destroyed in
// reverse, so a driver goes before the control it points to, and both go before the runtime.
class tst_UserControlDrivers : public QObject
{
    Q_OBJECT

private slots:
    void linearPositionToValue_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<bool>("zeroAtBottom");
        QTest::addColumn<float>("position");
        QTest::addColumn<int>("value");
        // The span is 0x8A00 - 0x5800 = 0x3200, half of it is 0x1900, and 0x5800 + 0x1900 =
        // 0x7100.
        QTest::newRow("half of 0x5800..0x8A00") << 0x5800 << 0x8A00 << false << 0.5f << 0x7100;
        QTest::newRow("bottom") << 0x5800 << 0x8A00 << false << 0.0f << 0x5800;
        // With the flag set, the bottom position yields 0 and not the lower bound. The row above
        // shows the same position without it.
        QTest::newRow("bottom, zero at bottom") << 0x5800 << 0x8A00 << true << 0.0f << 0;
        QTest::newRow("top") << 0x5800 << 0x8A00 << true << 1.0f << 0x8A00;
        // The value is rounded to the nearest step, with halves going up: 0.16 * 3 = 0.48 gives 0,
        // 0.17 * 3 = 0.51 gives 1, 0.5 * 3 = 1.5 gives 2 and 0.84 * 3 = 2.52 gives 3.
        QTest::newRow("0..3 at 0.16") << 0 << 3 << false << 0.16f << 0;
        QTest::newRow("0..3 at 0.17") << 0 << 3 << false << 0.17f << 1;
        QTest::newRow("0..3 at 0.5 rounds up") << 0 << 3 << false << 0.5f << 2;
        QTest::newRow("0..3 at 0.84") << 0 << 3 << false << 0.84f << 3;
        QTest::newRow("empty range 7..7") << 7 << 7 << false << 0.6f << 7;
        // A position above 1 is held at the upper bound: 1.5 would otherwise give 150.
        QTest::newRow("beyond the top") << 0 << 100 << false << 1.5f << 100;
        // When upper lies below lower, the driver reports the lower bound, as it does for an empty
        // range.
        QTest::newRow("upside-down range") << 9 << 3 << false << 1.0f << 9;
    }
    void linearPositionToValue()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(bool, zeroAtBottom);
        QFETCH(float, position);
        QFETCH(int, value);
        cTestRuntime runtime;
        cTestControl control;
        cUserControlCCDriver driver(&control, "Linear Driver", UWORD(lower), UWORD(upper), zeroAtBottom);
        // The position is set after the driver exists, so GetValue must follow the control and not
        // a value noted at construction.
        control.SetPosition(position);
        QCOMPARE(int(driver.GetValue()), value);
        QCOMPARE(control.objectName(), QStringLiteral("Linear Driver"));
    }

    void linearValueToPosition_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<bool>("zeroAtBottom");
        QTest::addColumn<int>("arriving");
        QTest::addColumn<float>("position");
        QTest::addColumn<int>("polled");
        QTest::addColumn<int>("moved"); // once the user moves the control to position 0.25
        // The last column is the same for each row on this range: a quarter of 0x3200 is 0xC80,
        // and 0x5800 + 0xC80 = 0x6480.
        QTest::newRow("middle") << 0x5800 << 0x8A00 << false << 0x7100 << 0.5f << 0x7100 << 0x6480;
        QTest::newRow("0 with zero at bottom") << 0x5800 << 0x8A00 << true << 0 << 0.0f << 0 << 0x6480;
        // The lower bound itself also reads 0 under the flag, so 0x5800 and 0 cannot be told apart
        // after a round trip.
        QTest::newRow("lower bound with zero at bottom") << 0x5800 << 0x8A00 << true << 0x5800 << 0.0f << 0 << 0x6480;
        // A value from outside the range is reported as it came (its object holds it) until the
        // user moves the control, which stands at the nearer end.
        QTest::newRow("above the top") << 0 << 100 << false << 500 << 1.0f << 500 << 25;
        // After the move, 50 + 0.25 * 50 = 62.5 rounds up to 63.
        QTest::newRow("below the bottom") << 50 << 100 << false << 3 << 0.0f << 3 << 63;
        // With zero at bottom the bottom stands for off: a value below it is off, and reads 0.
        QTest::newRow("below the bottom, zero at bottom") << 0x5800 << 0x8A00 << true << 0x1E0B << 0.0f << 0 << 0x6480;
        // The flag changes only the bottom end: a value above the top is still reported as it
        // came.
        QTest::newRow("above the top, zero at bottom")
            << 0x5800 << 0x8A00 << true << 0x9000 << 1.0f << 0x9000 << 0x6480;
        // The span is zero here, so no quotient can give the position. It is taken as 0, and the
        // value stays 7 after a move too.
        QTest::newRow("empty range") << 7 << 7 << false << 7 << 0.0f << 7 << 7;
    }
    void linearValueToPosition()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(bool, zeroAtBottom);
        QFETCH(int, arriving);
        QFETCH(float, position);
        QFETCH(int, polled);
        QFETCH(int, moved);
        cTestRuntime runtime;
        cFakeModelObject model("Model Value", 1);
        cTestControl control;
        // None of the rows expects 0.3, so each one proves that the arriving value really moved
        // the control, even those that end at 0.
        control.SetPosition(0.3f);
        cUserControlCCDriver driver(&control, "Linear Driver", UWORD(lower), UWORD(upper), zeroAtBottom);
        driver.LinkValueFrom("Model Value", MethodOf(cParameterIndex(0)), 0, true);
        runtime.Drain();
        runtime.TickPass(); // the first tick only learns
        model.Send(0x1000, Word(UWORD(arriving)));
        runtime.Drain();
        // This tick gives the driver its chance to send. The count of 0 below shows that a value
        // from the network is not echoed, even when it lies outside the range.
        runtime.TickPass();
        QCOMPARE(control.GetPosition(), position);
        QCOMPARE(int(driver.GetValue()), polled);
        QCOMPARE(model.Count(0x1000), 0);
        // The user's move ends the hold on an outside value: from here on the value is computed
        // from the position again.
        control.SetPositionFromUser(0.25f);
        QCOMPARE(int(driver.GetValue()), moved);
    }

    // Every value of a wide range reads back unchanged.
    void everyValueReadsBack()
    {
        cTestRuntime runtime;
        cTestControl control;
        cUserControlCCDriver driver(&control, "Linear Driver", 0, 65535, false);
        // The loop takes every seventh value, from 0 to 65534. The counter is an int because a
        // 16-bit one would wrap round and never exceed 65535.
        for (int value = 0; value <= 65535; value += 7) {
            driver.NewValue(UWORD(value));
            if (driver.GetValue() != value)
                QFAIL(qPrintable(QString::number(value)));
        }
    }

    // A model value moves the control, is shown as text and never goes back; the user's move goes
    // to the model once.
    void followsTheModelAndSendsMovesOnce()
    {
        cTestRuntime runtime;
        cFakeModelObject model("Model Level", 1);
        // The model holds its value before the link is made, so linking alone must bring the
        // control to 0.5 without a Send.
        model.SetValue(0x1000, Word(0x7100));
        cTestControl control;
        cUserControlCCDriverQObject driver(kCCFormatNone, &control, "Level Driver", 0x5800, 0x8A00, 0, nullptr);
        QSignalSpy interpreted(&driver, &cValueInterpreterQObject::ValueChanged);
        driver.LinkValueFrom("Model Level", MethodOf(cParameterIndex(0)), 0, true);
        runtime.Drain();
        QCOMPARE(control.GetPosition(), 0.5f);
        // Two passes, because the first tick only learns the current value: an echo could show up
        // at the second.
        runtime.TickPass();
        runtime.TickPass();
        QCOMPARE(model.Count(0x1000), 0);
        // The interpreted value is updated through the event loop, hence the wait. By then exactly
        // one change must have been announced.
        QTRY_COMPARE(driver.GetInterpretedValue(), UWORD(0x7100));
        QCOMPARE(interpreted.count(), 1);

        model.Send(0x1000, Word(0x8A00));
        runtime.Drain();
        QCOMPARE(control.GetPosition(), 1.0f);
        runtime.TickPass();
        QCOMPARE(model.Count(0x1000), 0);

        // The flag is 0 in this driver, so the bottom position sends the lower bound 0x5800 and
        // not 0. The second tick shows that an unchanged value is not sent again.
        control.SetPositionFromUser(0.0f);
        runtime.TickPass();
        runtime.TickPass();
        QCOMPARE(WordsReceived(model, 0x1000), std::vector<UWORD>({ 0x5800 }));
        QTRY_COMPARE(driver.GetInterpretedValue(), UWORD(0x5800));

    }

    // A new range moves the control to where the last value now stands.
    void rangeChangeMovesTheControl()
    {
        cTestRuntime runtime;
        cTestControl control;
        cUserControlCCDriver driver(&control, "Ranged Driver", 0, 100, false);
        runtime.TickPass();
        Deliver(runtime, *driver.GetController(), M_CONTINUOUS_CONTROLLER_VALUE, Word(50));
        QCOMPARE(control.GetPosition(), 0.5f);
        // The value stays at 50 while its place changes from 50 / 100 to 50 / 200.
        Deliver(runtime, *driver.GetController(), M_CONTINUOUS_CONTROLLER_RANGE, Range(0, 200, 0));
        QCOMPARE(control.GetPosition(), 0.25f);
        QCOMPARE(driver.GetValue(), UWORD(50));
    }

    // Table 0, 10, 20, 30: positions pick entries; values between entries stand at the next one
    // above and are reported unchanged until the control moves.
    void lookupDriver()
    {
        // The table stores only a pointer to these entries, so the array must outlive it.
        static const std::array<UWORD, 4> kTable { 0, 10, 20, 30 };
        // The 3 is the highest index, not the number of entries. Positions are scaled by it, so
        // the entries stand at 0, 1/3, 2/3 and 1.
        sValueLookupTable table(3);
        table.mTable = kTable.data();
        cTestRuntime runtime;
        cTestControl control;
        cUserControlCCDriverWithLookupQObject driver(kCCFormatNone, &control, "Lookup Driver", &table);
        QCOMPARE(driver.GetLower(), UWORD(0));
        QCOMPARE(driver.GetUpper(), UWORD(30));
        // 0.5 * 3 = 1.5 rounds up to index 2, which holds 20.
        control.SetPosition(0.5f);
        QCOMPARE(driver.GetValue(), UWORD(20));
        // 15 lies between 10 and 20, so the control goes to index 2 of 3. GetValue is called twice
        // to show that reading does not use up the held value.
        driver.NewValue(15);
        QCOMPARE(control.GetPosition(), 2.0f / 3.0f);
        QCOMPARE(driver.GetValue(), UWORD(15));
        QCOMPARE(driver.GetValue(), UWORD(15));
        QTRY_COMPARE(driver.GetInterpretedValue(), UWORD(15));
        // Beyond the last entry the value is not held: it reads as 30, whereas the linear driver
        // reports such a value as it came.
        driver.NewValue(35);
        QCOMPARE(control.GetPosition(), 1.0f);
        QCOMPARE(driver.GetValue(), UWORD(30));
        // 0.1 * 3 = 0.3 rounds down to index 0, and the move drops whatever value was held.
        control.SetPosition(0.1f);
        QCOMPARE(driver.GetValue(), UWORD(0));
    }

    // Small ranges need several counts for one step, and the remainder is carried over to the next
    // delta.
    void fineStepping_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("remainder");
        // Ten counts make one step in the range 0..1, so nine leave the value alone and stay in
        // the accumulator.
        QTest::newRow("0..1, nine counts") << 1 << QList<int>(9, 1) << 0 << 9;
        QTest::newRow("0..1, ten counts") << 1 << QList<int>(10, 1) << 1 << 0;
        // 25 counts are two steps and 5 left over. The upper bound holds the value at 1, and the 5
        // remain.
        QTest::newRow("0..1, 25 at once") << 1 << QList<int> { 25 } << 1 << 5;
        // Two counts make a step in 0..100. +3 gives one step and 1 left over, -1 uses up that
        // remainder, and a further -2 takes the step back.
        QTest::newRow("0..100, +3") << 100 << QList<int> { 3 } << 1 << 1;
        QTest::newRow("0..100, +3 -1") << 100 << QList<int> { 3, -1 } << 1 << 0;
        QTest::newRow("0..100, +3 -1 -2") << 100 << QList<int> { 3, -1, -2 } << 0 << 0;
        QTest::newRow("0..255, each count a step") << 255 << QList<int> { 1, 1, 1 } << 3 << 0;
        // One more than 255 switches to the accelerated steps. Seven counts move 256 in a span of
        // 12800, as tested below; the same share of 256 is 5.12, cut to 5.
        QTest::newRow("0..256 is accelerated") << 256 << QList<int> { 7 } << 5 << 0;
        QTest::newRow("at the bottom") << 100 << QList<int> { -50 } << 0 << 0;
    }
    void fineStepping()
    {
        QFETCH(int, upper);
        QFETCH(QList<int>, deltas);
        QFETCH(int, value);
        QFETCH(int, remainder);
        cTestRuntime runtime;
        cTestControl control;
        // The control starts at the bottom, so the value read at the end is the number of steps
        // taken.
        control.SetPosition(0.0f);
        cUserControlCCDeltaDriver driver(&control, "Delta Driver", 0, UWORD(upper), false);
        runtime.TickPass();
        for (int delta : deltas)
            Deliver(runtime, *driver.GetController(), M_CONTINUOUS_CONTROLLER_DELTA, Word(UWORD(SWORD(delta))));
        QCOMPARE(int(driver.GetValue()), value);
        QCOMPARE(int(driver.GetCountAccumulator()), remainder);
    }

    // Expected steps in the range 0x5800..0x8A00. Up to 6 counts the step is about half the count;
    // from 7 on it jumps to 256 and steepens: 128 more per count from 7 to 11, about 171 from 13
    // to 26 and about 491 from 27 to 30.
    void acceleratedStepping_data()
    {
        QTest::addColumn<int>("counts");
        QTest::addColumn<int>("step");
        const int table[][2] = { { 1, 1 },     { 2, 1 },     { 3, 2 },      { 6, 3 },      { 7, 256 },   { 9, 512 },
                                 { 11, 768 },  { 13, 938 },  { 20, 2133 },  { 26, 3157 },  { 27, 3648 }, { 30, 5120 } };
        for (const auto& row : table)
            QTest::addRow("%d counts", row[0]) << row[0] << row[1];
    }
    void acceleratedStepping()
    {
        QFETCH(int, counts);
        QFETCH(int, step);
        cTestRuntime runtime;
        cTestControl control;
        cUserControlCCDeltaDriver driver(&control, "Delta Driver", 0x5800, 0x8A00, false);
        // The start leaves room both ways: 0x1800 (6144) down to the lower bound and 0x1A00 (6656)
        // up to the upper. The largest step, 5120, therefore never meets a bound.
        driver.NewValue(0x7000);
        driver.NewDelta(SWORD(counts));
        QCOMPARE(int(driver.GetValue()) - 0x7000, step);
        // Back to the same start, so that the downward step is measured alone. It must be as large
        // as the upward one.
        driver.NewValue(0x7000);
        driver.NewDelta(SWORD(-counts));
        QCOMPARE(0x7000 - int(driver.GetValue()), step);
    }

    // Bounds hold, the largest negative delta goes to the bottom, the controller never sends a
    // delta, and a zero-at-bottom control can be stepped off its lower bound.
    void deltaBoundsAndTraffic()
    {
        cTestRuntime runtime;
        cTestControl control;
        cUserControlCCDeltaDriverQObject driver(kCCFormatNone, &control, "Delta Driver", 0x5800, 0x8A00, 1, nullptr);
        cFakeModelObject listener("Delta Listener", 5);
        // The listener subscribes to both methods, so the test can tell a delta sent by mistake
        // from the value that is expected.
        runtime.Subscribe(*driver.GetController(), M_CONTINUOUS_CONTROLLER_DELTA, listener, 0x1004);
        runtime.Subscribe(*driver.GetController(), M_CONTINUOUS_CONTROLLER_VALUE, listener, 0x1000);
        runtime.TickPass();
        driver.NewValue(0x8A00);
        driver.NewDelta(5);
        QCOMPARE(driver.GetValue(), UWORD(0x8A00));
        // -32768 has no positive counterpart in 16 bits, so code that simply negated it to get the
        // size of the step would overflow.
        driver.NewDelta(-32768);
        QCOMPARE(driver.GetValue(), UWORD(0)); // the lower bound reads 0
        // Although the bottom reads 0, stepping starts from the real lower bound: 0x5800 + 1 =
        // 0x5801.
        driver.NewDelta(1);
        QCOMPARE(driver.GetValue(), UWORD(0x5801));
        // The value changed several times since the last tick, but only the one that stands at
        // this tick goes out.
        runtime.TickPass();
        QCOMPARE(listener.Count(0x1004), 0);
        QCOMPARE(WordsReceived(listener, 0x1000), std::vector<UWORD>({ 0x5801 }));
    }

    void generateDelta()
    {
        cTestRuntime runtime;
        cTestControl control;
        control.SetPosition(0.5f);
        cUserControlCCGenerateDeltaDriver driver(&control, "Generating Driver", 0, 255, false);
        // The first delta is counted from 0 although the control already stood at 0.5 when the
        // driver was made: 0.5 * 255 = 127.5 rounds up to 128.
        QCOMPARE(driver.GetDelta(), SWORD(128));
        control.SetPosition(0.25f);
        // Each call returns the change since the previous call: 0.25 * 255 = 63.75 rounds to 64,
        // and 64 - 128 = -64. Reading is therefore not free of effect, and a second call without a
        // move gives 0.
        QCOMPARE(driver.GetDelta(), SWORD(-64));
        control.SetPosition(0.5f);
        QCOMPARE(driver.GetDelta(), SWORD(64));
        QCOMPARE(driver.GetDelta(), SWORD(0));
        // An incoming delta does not move the control: this driver only produces deltas from its
        // movements.
        driver.NewDelta(40);
        QCOMPARE(control.GetPosition(), 0.5f);
    }
};

VX_TEST_CLASS(tst_UserControlDrivers)
} // namespace tst_usercontroldrivers
#include "tst_usercontroldrivers.moc"
