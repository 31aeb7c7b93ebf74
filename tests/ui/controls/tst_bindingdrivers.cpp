// The LED, string, endless-rotary and list-box drivers on the real router, with stand-ins of the
// widgets (the widget library's own come with it): states and texts reach the widget or the
// signal, step counts turn the knob or move the selection by the counting and speed rules, the
// soft end stops of the endless rotary's controller, and presses reaching the external-controller
// manager.
#include "net/core/continuouscontroller.h"
#include "net/core/ledobject.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/infiniterotarydrivers.h"
#include "ui/controls/leddrivers.h"
#include "ui/controls/listboxccdeltadriver.h"
#include "ui/controls/stringdriverqobject.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace tst_bindingdrivers {

using controlstest::Word;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

class cTestLED : public cLEDControl
{
    Q_OBJECT

public:
    // Keeps each call, repeats included, so a test can compare both the number and the order of
    // the states.
    void SetLED(UBYTE state) override { mStates.push_back(state); }
    std::vector<UBYTE> mStates;
};

// An endless rotary of 2 degrees a step unless told otherwise.
class cTestRotary : public cInfiniteRotaryControl
{
    Q_OBJECT

public:
    int GetAngle() const override { return mAngle; }
    // Hands the pending steps over once. A second call returns 0 until Turn is called again, so a
    // poll cannot count the same movement twice.
    SWORD TakeDelta() override
    {
        const SWORD delta = mPending;
        mPending = 0;
        return delta;
    }
    // The second modulo keeps the angle in 0..359 for backward turns, since % keeps the sign in
    // C++: from angle 0, one step back at 2 degrees gives -2, then 358.
    void ApplyDelta(SWORD steps) override { mAngle = ((mAngle + steps * mDegreesPerStep) % 360 + 360) % 360; }
    void SetTouchSuppressed(bool suppressed) override { mTouchSuppressed = suppressed; }
    bool IsTouched() const override { return mTouched; }
    bool IsConnectedToExternalControl() const override { return mAttached; }
    // The attached flag is changed only by this callback and the next, so reading it shows whether
    // attaching really took place.
    void ConnectedToExternalControl() override { mAttached = true; }
    void DisconnectedFromExternalControl() override { mAttached = false; }
    // A mouse move of `steps`: pending for the next poll, applied at once.
    void Turn(SWORD steps)
    {
        // Replaces the pending steps instead of adding to them. Two turns without a poll in
        // between move the angle by both but leave only the second to be polled.
        mPending = steps;
        ApplyDelta(steps);
    }
    void EmitToggle() { emit ToggleConnection(); }

    int mAngle = 0;
    int mDegreesPerStep = 2;
    SWORD mPending = 0;
    bool mTouched = false;
    bool mAttached = false;
    bool mTouchSuppressed = false;
};

// A list box of n rows; the position selects row ceil(position * (rows - 1)).
class cTestListbox : public cListboxControl
{
    Q_OBJECT

public:
    explicit cTestListbox(int rows)
        : mRows(rows)
    {
    }
    int GetNumberOfRows() const override { return mRows; }
    void SetPositionFromUser(float position) override { StorePositionFromUser(position); }
    void SetPosition(float position) override { StorePosition(position); }
    // Rounding up means that any position past a row's exact place selects the next one: with 10
    // rows, 0.12 * 9 = 1.08 gives row 2. Without rows the answer is -1.
    int SelectedRow() const { return mRows ? int(std::ceil(GetPosition() * float(mRows - 1))) : -1; }

    int mRows;
};

class tst_BindingDrivers : public QObject
{
    Q_OBJECT

private slots:
    void ledDrivers()
    {
        cTestRuntime runtime;
        cFakeModelObject model("Mute Lamp Source", 1);
        model.SetValue(0x1000, { 1 });
        cLEDDriverQObject signalling("Mute LED", nullptr);
        cTestLED widget;
        cLEDWidgetDriver direct(&widget, "Strip 1 Mute LED");
        QCOMPARE(widget.objectName(), QStringLiteral("Strip 1 Mute LED"));
        QSignalSpy states(&signalling, &cLEDDriverQObject::StateChanged);
        // Linking alone brings the present state: after the drain each driver has passed on the 1
        // set on the model, before any Send.
        signalling.Link("Mute Lamp Source", MethodOf(cParameterIndex(0)), 0);
        direct.Link("Mute Lamp Source", MethodOf(cParameterIndex(0)), 0);
        runtime.Drain();
        QCOMPARE(states.count(), 1);
        // The same state again is still passed on, so the signal count rises to 2. The LED drivers
        // do not drop repeats, unlike the string driver.
        model.Send(0x1000, { 1 });
        runtime.Drain();
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.at(1).at(0).value<UBYTE>(), UBYTE(1));
        model.Send(0x1000, { 0x06 });
        runtime.Drain();
        // The three entries are the state brought by linking, the repeated 1 and the new 0x06.
        QCOMPARE(widget.mStates, std::vector<UBYTE>({ 1, 1, 0x06 }));
        QCOMPARE(signalling.GetLastState(), UBYTE(0x06));

        // Unlinked: nothing further arrives.
        direct.Link("Mute Lamp Source", MethodOf(cParameterIndex(0)), 255);
        // Drained before the next send, so that the unlinking is done by the time the model sends
        // 0.
        runtime.Drain();
        model.Send(0x1000, { 0 });
        runtime.Drain();
        QCOMPARE(widget.mStates.size(), std::size_t(3));
    }

    // Texts up to the first zero byte or the payload's end; an equal text emits nothing; the
    // signal reaches a receiver on the GUI thread from a running pump.
    void stringDriver()
    {
        cTestRuntime runtime;
        cStringDriverQObject driver("Strip 1 Name Text");
        cFakeModelObject model("Channel 1 Name", 1);
        QStringList received;
        QObject receiver;
        connect(&driver, &cStringDriverQObject::StringChanged, &receiver,
                [&](const std::string& text) { received << QString::fromStdString(text); });
        driver.Link("Channel 1 Name", MethodOf(cParameterIndex(0)), 0, 1);
        runtime.Drain();
        model.Send(0x1000, { 'H', 'a', 't', 0 });
        runtime.Drain();
        QCOMPARE(driver.GetString(), std::string("Hat"));
        // From here the pump handles the messages instead of Drain. The helper below posts
        // straight to the driver and waits for idle, so each text is finished before the next one
        // is posted.
        runtime.StartPump();
        const auto send = [&](std::vector<UBYTE> payload) {
            runtime.Post(MakeMessage(driver.GetHandle(), 0x1000, payload));
            QVERIFY(runtime.WaitUntilIdle());
        };
        // Four payloads give three signals: the byte after the zero is ignored, the unterminated
        // "Kick" equals the text already held, the empty payload gives an empty text, and "Snare"
        // ends with its payload.
        send({ 'K', 'i', 'c', 'k', 0, 'x' });
        send({ 'K', 'i', 'c', 'k' });
        send({});
        send({ 'S', 'n', 'a', 'r', 'e' });
        runtime.StopPump();
        // Signals emitted on the pump's thread are queued to the receiver's thread, so the
        // comparison has to keep running the event loop until they have arrived.
        QTRY_COMPARE(received, QStringList({ "Hat", "Kick", "", "Snare" }));
        QCOMPARE(driver.GetString(), std::string("Snare"));
    }

    // The model is registered under 63 characters and the driver links with 70. The "A" arrives
    // only if Link cuts the name to its first 63 characters before looking for the model.
    void stringDriverLinkCutsLongNames()
    {
        cTestRuntime runtime;
        const std::string longName(70, 'n');
        cFakeModelObject model(longName.substr(0, 63).c_str(), 1);
        model.SetValue(0x1000, { 'A', 0 });
        cStringDriverQObject driver("Short Text");
        driver.Link(longName.c_str(), MethodOf(cParameterIndex(0)), 0, 1);
        runtime.Drain();
        QCOMPARE(driver.GetString(), std::string("A"));
    }

    void infiniteDeltaDriver()
    {
        cTestRuntime runtime;
        cTestRotary rotary;
        rotary.mAngle = 100;
        // Not deleted here: the driver goes with the rotary, which is destroyed before the runtime
        // because it was declared later.
        auto* driver = new cInfiniteDeltaDriverQObject(&rotary, "FX Unit 1 DelayLeftDeltaDriver", nullptr);
        QCOMPARE(rotary.objectName(), QStringLiteral("FX Unit 1 DelayLeftDeltaDriver"));
        QVERIFY(!rotary.mTouchSuppressed);
        cReportCapture reports;
        // Steps travel as a signed 16-bit word: -3 steps of 2 degrees take the angle from 100 to
        // 94. The one-byte payload that follows is too short for a word, so it causes the single
        // error and turns nothing.
        runtime.Post(MakeMessage(driver->GetAudioObject()->GetHandle(), 0x1000, Word(UWORD(SWORD(-3)))));
        runtime.Post(MakeMessage(driver->GetAudioObject()->GetHandle(), 0x1000, { 9 }));
        runtime.Drain();
        QCOMPARE(rotary.mAngle, 94);
        QCOMPARE(reports.Errors().size(), 1);
        rotary.EmitToggle(); // no manager: nothing happens
        QVERIFY(!rotary.mAttached);
    }

    // Toggling asks the manager to attach, then to detach; deleting the rotary deletes the driver
    // and the manager forgets the rotary.
    void infiniteDeltaAttaching()
    {
        cTestRuntime runtime;
        controlstest::cTestExternalControllerManager manager(true);
        // Held by pointer so that the rotary can be deleted while the manager and the runtime
        // still exist.
        auto rotary = std::make_unique<cTestRotary>();
        new cInfiniteDeltaDriverQObject(rotary.get(), "Delay Right Driver", &manager);
        QVERIFY(rotary->mTouchSuppressed);
        rotary->EmitToggle();
        QVERIFY(rotary->mAttached);
        QCOMPARE(manager.GetConnectedWidget(), rotary.get());
        rotary->EmitToggle();
        QVERIFY(!rotary->mAttached);
        // Attached a third time so that the rotary is deleted while connected. The manager must
        // then drop its pointer, or it would refer to a deleted widget.
        rotary->EmitToggle();
        QCOMPARE(manager.GetConnectedWidget(), rotary.get());
        rotary.reset();
        QVERIFY(!manager.GetConnectedWidget());
        QVERIFY(!runtime.Router().FindObject("Delay Right Driver"));
    }

    // Range 0..255 anchored at angle 0: values follow the angle, stop at the ends and drag the
    // anchor along.
    void softEndStops()
    {
        cTestRuntime runtime;
        cTestRotary rotary;
        rotary.mDegreesPerStep = 1;
        cInfiniteRotaryCCWithDeltaDriver driver(&rotary, "Endless Value");
        // Half a turn gives 128 on the range 0..255, so the range is spread over one full turn of
        // 360 degrees.
        rotary.Turn(180);
        QCOMPARE(driver.GetValue(), UWORD(128));
        // GetDelta tells the steps taken by the latest GetValue: 180 after the first poll, 0 after
        // a poll that found nothing pending.
        QCOMPARE(driver.GetDelta(), SWORD(180));
        QCOMPARE(driver.GetValue(), UWORD(128)); // no steps: unchanged
        QCOMPARE(driver.GetDelta(), SWORD(0));

        driver.NewValue(250); // re-anchored at the present angle
        // Ten degrees are worth about 7 values, so 250 would become 257 and is held at 255.
        rotary.Turn(10);
        QCOMPARE(driver.GetValue(), UWORD(255));
        rotary.Turn(10);
        QCOMPARE(driver.GetValue(), UWORD(255)); // held while the knob keeps turning up
        const int stop = rotary.mAngle;
        // The anchor followed the knob during the overrun, so the first degree back already gives
        // 254. With a fixed anchor the extra degrees would have to be turned back first.
        rotary.Turn(-1);
        QCOMPARE(rotary.mAngle, (stop + 359) % 360);
        QCOMPARE(driver.GetValue(), UWORD(254));

        // Past the bottom.
        driver.NewValue(3);
        // Twenty degrees are worth about 14 values, which takes 3 below the bottom, where it is
        // held at 0. The single step up afterwards must leave the bottom at once.
        rotary.Turn(-20);
        QCOMPARE(driver.GetValue(), UWORD(0));
        rotary.Turn(1);
        QVERIFY(driver.GetValue() > 0);
    }

    void softEndStopsZeroAtBottom()
    {
        cTestRuntime runtime;
        cTestRotary rotary;
        cInfiniteRotaryCCWithDeltaDriver driver(&rotary, "Endless Level");
        driver.NewRange(1, 1, true); // empty range: span 1
        QCOMPARE(driver.GetSpan(), UWORD(1));
        // With the last argument true, a range that starts at 1 can still read as 0. NewValue(0)
        // leaves the current value at 1, the range start, but turning down at the bottom makes
        // GetValue return 0.
        driver.NewRange(1, 100, true);
        driver.NewValue(0);
        QCOMPARE(driver.GetCurrentValue(), UWORD(1));
        rotary.Turn(-1);
        QCOMPARE(driver.GetValue(), UWORD(0));
    }

    void listboxFineStepping_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("remainder");
        // Ten counts make one row in a list of 10 rows: 7 + 5 = 12 moves one row and leaves 2.
        QTest::newRow("10 rows: 7 and 5") << 10 << QList<int> { 7, 5 } << 1 << 2;
        // The remainder keeps its sign: 2 - 13 = -11 moves one row back and leaves -1.
        QTest::newRow("10 rows: 7, 5, -13") << 10 << QList<int> { 7, 5, -13 } << 0 << -1;
        QTest::newRow("200 rows: a row a count") << 200 << QList<int> { 1, 1, 1 } << 3 << 0;
        // Without rows the 50 counts are dropped, not saved up for a later list.
        QTest::newRow("no rows") << 0 << QList<int> { 50 } << -1 << 0;
        QTest::newRow("10 rows, zero") << 10 << QList<int> { 0 } << 0 << 0;
    }
    void listboxFineStepping()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, deltas);
        QFETCH(int, row);
        QFETCH(int, remainder);
        cTestRuntime runtime;
        cTestListbox listbox(rows);
        auto* driver = new cListboxCCDeltaDriverQObject(&listbox, "Scene List Driver", nullptr);
        QCOMPARE(listbox.objectName(), QStringLiteral("Scene List Driver"));
        runtime.TickPass();
        // All deltas are posted before the drain and handled in order, each starting from the
        // remainder the one before it left.
        for (int delta : deltas)
            runtime.Post(MakeMessage(driver->GetController()->GetHandle(), M_CONTINUOUS_CONTROLLER_DELTA,
                                     Word(UWORD(SWORD(delta)))));
        runtime.Drain();
        QCOMPARE(listbox.SelectedRow(), row);
        QCOMPARE(int(driver->GetCountAccumulator()), remainder);
    }

    void listboxAcceleratedStepping()
    {
        cTestRuntime runtime;
        cTestListbox listbox(1000);
        cListboxCCDeltaDriverQObject driver(&listbox, "Long List Driver", nullptr);
        // One row is worth 65 of the 0..65535 value here, so 7 counts move 1300, which is twenty
        // rows and not seven.
        driver.NewDelta(7);
        QCOMPARE(driver.GetValue(), UWORD(1300));
        driver.NewDelta(0); // forward by one row
        QCOMPARE(driver.GetValue(), UWORD(1365));
        // The lowest 16-bit delta must end at 0 without wrapping round to the top. The tests below
        // check the same for a further step down and for a step up at 65535.
        driver.NewDelta(-32768);
        QCOMPARE(driver.GetValue(), UWORD(0));
        driver.NewDelta(-3);
        QCOMPARE(driver.GetValue(), UWORD(0));
        driver.NewValue(65535);
        driver.NewDelta(5);
        QCOMPARE(driver.GetValue(), UWORD(65535));
        // Accelerated steps leave nothing in the accumulator, unlike the fine stepping in short
        // lists.
        QCOMPARE(driver.GetCountAccumulator(), SWORD(0));
        driver.NewValue(0);
        QCOMPARE(listbox.GetPosition(), 0.0f);
    }

    void listboxAttaching()
    {
        cTestRuntime runtime;
        controlstest::cTestExternalControllerManager manager(true);
        cTestListbox listbox(5);
        auto* driver = new cListboxCCDeltaDriverQObject(&listbox, "Attached List", &manager);
        listbox.PublicToggleConnection();
        QVERIFY(listbox.IsConnectedToExternalControl());
        listbox.PublicToggleConnection();
        QVERIFY(!listbox.IsConnectedToExternalControl());
        listbox.PublicToggleConnection();
        // Deleted while the list box is attached and still alive: removing the driver alone must
        // make the manager let go of the widget.
        delete driver;
        QVERIFY(!manager.GetConnectedWidget());
    }
};

VX_TEST_CLASS(tst_BindingDrivers)
} // namespace tst_bindingdrivers
#include "tst_bindingdrivers.moc"
