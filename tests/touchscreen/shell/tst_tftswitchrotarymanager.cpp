// The TFT switch manager on a test runtime: surface presses (a second press of the current switch,
// Processing again to the bank switcher), the Setup hold, on-screen presses with their LED order,
// the answers to new subscribers, and the messages and states it refuses.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/shell/tftswitchrotarymanager.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_tftswitchrotarymanager {

// An LED probe per state (inform method 0x2000 + state) and one for the bank switcher message.
struct sManagerFixture
{
    // Starts the manager, lets its first messages run, then subscribes the probe to the bank
    // switcher message and to each LED. Tests begin with an empty probe and the manager in the
    // Processing state.
    sManagerFixture()
    {
        // QSignalSpy can record the enum argument only if the type is known to Qt's meta-type
        // system, so this comes before any test makes a spy.
        qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
        mManager = std::make_unique<cTFTSwitchRotaryManager>(nullptr);
        mRuntime.Drain();
        mRuntime.Subscribe(*mManager, cTFTSwitchRotaryManager::kProcessingAgainMethod, mProbe, 0x3000);
        for (int k = 0; k < kNumberOfTFTSwitchStates; ++k)
            mRuntime.Subscribe(*mManager, UWORD(cTFTSwitchRotaryManager::kFirstLEDMethod + k), mProbe,
                               UWORD(0x2000 + k));
        // Drops whatever arrived during the set-up, so the LED changes a test reads are its own.
        mProbe.Clear();
    }
    // The manager goes first, while the runtime, the probe and the report capture it was used with
    // still exist.
    ~sManagerFixture() { mManager.reset(); }

    // Sends one surface switch event through the runtime, as a single byte: 1 for a press, 0 for a
    // release. The manager has handled it by the time this returns.
    void Press(int state, UBYTE value = 1)
    {
        mRuntime.Post(vxtest::MakeMessage(mManager->GetHandle(),
                                          UWORD(cTFTSwitchRotaryManager::kFirstSwitchMethod + state), { value }));
        // Posting only queues the message; without the drain a test would read the state from
        // before the press.
        mRuntime.Drain();
    }
    // The LED changes seen, in order, as "k=v".
    QStringList LEDChanges() const
    {
        QStringList changes;
        for (const cVXNetMessage& message : mProbe.Received()) {
            // The probe also receives the bank switcher message and, in some tests, the state;
            // this range keeps the LED methods alone. Method 0x2002 with byte 1 becomes "2=1".
            if (message.GetMethod() >= 0x2000 && message.GetMethod() < 0x2000 + kNumberOfTFTSwitchStates)
                changes << QStringLiteral("%1=%2").arg(message.GetMethod() - 0x2000).arg(message.GetUBYTE(0));
        }
        return changes;
    }

    vxtest::cReportCapture mReports;
    vxtest::cTestRuntime mRuntime;
    vxtest::cRecordingProbe mProbe { "TFT Probe", 1 };
    // Declared last, so that even without the explicit reset it would be destroyed before the
    // members above.
    std::unique_ptr<cTFTSwitchRotaryManager> mManager;
};

// Drives the switch manager in three ways: switch messages posted through the runtime, direct
// calls for on-screen presses, and ticks that stand for time passing. Results are read from the
// manager's state, its signals and the messages the probe received. Each test has its own fixture,
// so the state starts at Processing. A message needs a drain before its effect can be seen,
// whereas signals are recorded as they are emitted.
class tst_TFTSwitchRotaryManager : public QObject
{
    Q_OBJECT

private slots:
    void SecondPressOfTheCurrentSwitchReturnsToProcessing()
    {
        sManagerFixture f;
        QSignalSpy states(f.mManager.get(), &cTFTSwitchRotaryManager::TFTSwitchStateChanged);
        f.Press(TFT_FX);
        f.Press(TFT_FX, 0);
        QCOMPARE(f.mManager->GetTFTSwitchState(), TFT_FX);
        f.Press(TFT_FX);
        QCOMPARE(f.mManager->GetTFTSwitchState(), TFT_PROCESSING);
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.at(1).at(0).value<eTFTSwitchStates>(), TFT_PROCESSING);
        // At each change the old LED goes out before the new one lights: 0 off and 2 on for FX,
        // then 2 off and 0 on for the way back.
        QCOMPARE(f.LEDChanges(), QStringList({ "0=0", "2=1", "2=0", "0=1" }));
        // Coming back to Processing from another switch is an ordinary change and must not reach
        // the bank switcher.
        QCOMPARE(f.mProbe.Count(0x3000), 0);

        // Processing again: three zero bytes to the bank switcher, and the signal once more.
        f.Press(TFT_PROCESSING);
        const std::vector<cVXNetMessage> bank = f.mProbe.ReceivedWithMethod(0x3000);
        QCOMPARE(int(bank.size()), 1);
        QCOMPARE(int(bank[0].GetLength()), 3);
        // The bitwise or is 0 only if all three bytes are 0.
        QCOMPARE(bank[0].GetUBYTE(0) | bank[0].GetUBYTE(1) | bank[0].GetUBYTE(2), 0);
        // The state did not change, but the signal still comes a third time, so listeners cannot
        // take it as proof of a change.
        QCOMPARE(states.size(), 3);
    }

    void SetupHeldFiftyTicksAsksForTheBrightnessPage_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("otherPress");
        QTest::addColumn<int>("timers");
        QTest::newRow("50 ticks") << 50 << false << 1;
        QTest::newRow("49 ticks") << 49 << false << 0;
        // Fifty ticks pass here too, but the press of another switch has ended the hold, so no
        // timer signal comes.
        QTest::newRow("another press") << 50 << true << 0;
    }

    void SetupHeldFiftyTicksAsksForTheBrightnessPage()
    {
        QFETCH(int, ticks);
        QFETCH(bool, otherPress);
        QFETCH(int, timers);
        sManagerFixture f;
        QSignalSpy timer(f.mManager.get(), &cTFTSwitchRotaryManager::SetupTimerOnEventThread);
        f.Press(TFT_SETUP);
        if (otherPress)
            f.Press(TFT_METERS);
        for (int i = 0; i < ticks; ++i)
            f.mManager->ActionTick();
        QCOMPARE(timer.size(), timers);
        // Only the rows that reach the limit go one tick further, to show that the hold fires once
        // and not on each tick after it.
        if (ticks == 50) {
            f.mManager->ActionTick(); // the 51st tick does nothing
            QCOMPARE(timer.size(), timers);
        }
        QCOMPARE(f.mManager->GetTFTSwitchState(), otherPress ? TFT_METERS : TFT_SETUP);
    }

    void SetupHeldWhileCurrentGoesBackToSetup()
    {
        sManagerFixture f;
        f.Press(TFT_SETUP);
        f.Press(TFT_SETUP, 0);
        f.Press(TFT_SETUP);
        // The second press of Setup leads back to Processing like that of any current switch, but
        // the switch is still held down.
        QCOMPARE(f.mManager->GetTFTSwitchState(), TFT_PROCESSING);
        QSignalSpy timer(f.mManager.get(), &cTFTSwitchRotaryManager::SetupTimerOnEventThread);
        for (int i = 0; i < 50; ++i)
            f.mManager->ActionTick();
        // The hold counts from the last press although the state has moved on, and at the fiftieth
        // tick it brings Setup back as well as signalling.
        QCOMPARE(f.mManager->GetTFTSwitchState(), TFT_SETUP);
        QCOMPARE(timer.size(), 1);
    }

    void OnScreenPressTurnsTheLEDsBeforeItSignals()
    {
        sManagerFixture f;
        QStringList atSignal;
        connect(f.mManager.get(), &cTFTSwitchRotaryManager::TFTSwitchStateChanged, this, [&f, &atSignal] {
            // Drained inside the slot, so the probe shows exactly what the manager had posted
            // before it signalled. LEDs turned after the signal would be missing from this list.
            f.mRuntime.Drain();
            atSignal = f.LEDChanges();
        });
        f.mManager->TFTSwitchPressedFromUI(TFT_SCENES);
        QCOMPARE(atSignal, QStringList({ "0=0", "4=1" }));
        QCOMPARE(f.mManager->GetTFTSwitchState(), TFT_SCENES);

        // The current state again, or a state beyond the seven, changes nothing.
        f.mProbe.Clear();
        atSignal.clear();
        f.mManager->TFTSwitchPressedFromUI(TFT_SCENES);
        // The states run from 0 to 6, so 7 is the first value outside; it is reported and leaves
        // the LEDs alone.
        f.mManager->TFTSwitchPressedFromUI(eTFTSwitchStates(7));
        f.mRuntime.Drain();
        QVERIFY(atSignal.isEmpty());
        QVERIFY(f.LEDChanges().isEmpty());
        QVERIFY(f.mReports.HasError("Unhandled eTFTSwitchState 7"));
    }

    void NewSubscribersReadTheCurrentState()
    {
        sManagerFixture f;
        f.mManager->TFTSwitchPressedFromUI(TFT_IO);
        vxtest::cRecordingProbe reader("TFT Reader", 1);
        for (int k = 0; k < kNumberOfTFTSwitchStates; ++k)
            f.mRuntime.Subscribe(*f.mManager, UWORD(cTFTSwitchRotaryManager::kFirstLEDMethod + k), reader,
                                 UWORD(0x4000 + k), 1);
        f.mRuntime.Subscribe(*f.mManager, cTFTSwitchRotaryManager::kStateMethod, reader, 0x5000, 1);
        for (int k = 0; k < kNumberOfTFTSwitchStates; ++k) {
            const std::vector<cVXNetMessage> answers = reader.ReceivedWithMethod(UWORD(0x4000 + k));
            QCOMPARE(int(answers.size()), 1);
            // One answer for each LED, and only that of the state in force is lit.
            QCOMPARE(int(answers[0].GetUBYTE(0)), k == TFT_IO ? 1 : 0);
        }
        QCOMPARE(int(reader.ReceivedWithMethod(0x5000).at(0).GetUBYTE(0)), int(TFT_IO));
    }

    // The state (0x1000) is given only to a new subscriber: no change tells it, whatever made it
    // (a surface press, a second press back to Processing, the Setup hold, an on-screen press),
    // and a subscriber that comes after is answered the state in force. Steps: k a surface press
    // of switch k, 10 + k its release, 20 + k an on-screen press, 99 fifty ticks.
    void StateIsAnsweredOnlyToANewSubscriber_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("state");
        QTest::newRow("surface press") << QList<int> { TFT_FX } << int(TFT_FX);
        // With TFT_FX as 2 the steps are 2, 12, 2: press, release, press again.
        QTest::newRow("second press") << QList<int> { TFT_FX, 10 + TFT_FX, TFT_FX } << int(TFT_PROCESSING);
        QTest::newRow("processing again") << QList<int> { TFT_PROCESSING } << int(TFT_PROCESSING);
        QTest::newRow("setup held") << QList<int> { TFT_SETUP, 10 + TFT_SETUP, TFT_SETUP, 99 } << int(TFT_SETUP);
        // The second on-screen press of the same switch changes nothing, unlike a second surface
        // press, which would return to Processing.
        QTest::newRow("on screen") << QList<int> { 20 + TFT_SCENES, 20 + TFT_SCENES } << int(TFT_SCENES);
    }

    void StateIsAnsweredOnlyToANewSubscriber()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, state);
        sManagerFixture f;
        f.mRuntime.Subscribe(*f.mManager, cTFTSwitchRotaryManager::kStateMethod, f.mProbe, 0x5000, 1);
        QCOMPARE(f.mProbe.Count(0x5000), 1);
        // The answer to the subscription itself is dropped, so a count of 0 after the steps means
        // that no change was told.
        f.mProbe.Clear();
        for (const int step : steps) {
            // Tested before the on-screen range, since 99 is also above 20 and would otherwise be
            // taken as a press of state 79.
            if (step == 99) {
                for (UWORD tick = 0; tick < cTFTSwitchRotaryManager::kSetupHoldTicks; ++tick)
                    f.mManager->ActionTick();
                f.mRuntime.Drain();
            } else if (step >= 20) {
                f.mManager->TFTSwitchPressedFromUI(eTFTSwitchStates(step - 20));
                f.mRuntime.Drain();
            } else {
                // Step 12 gives switch 2 and value 0, a release; step 2 gives the same switch and
                // value 1, a press.
                f.Press(step % 10, step >= 10 ? 0 : 1);
            }
        }
        QCOMPARE(f.mProbe.Count(0x5000), 0);
        QCOMPARE(int(f.mManager->GetTFTSwitchState()), state);
        vxtest::cRecordingProbe reader("TFT Late Reader", 1);
        f.mRuntime.Subscribe(*f.mManager, cTFTSwitchRotaryManager::kStateMethod, reader, 0x5000, 1);
        const std::vector<cVXNetMessage> answer = reader.ReceivedWithMethod(0x5000);
        QCOMPARE(int(answer.size()), 1);
        QCOMPARE(int(answer[0].GetUBYTE(0)), state);
    }

    void SwitchMessageWithoutItsByteIsDropped()
    {
        sManagerFixture f;
        QSignalSpy states(f.mManager.get(), &cTFTSwitchRotaryManager::TFTSwitchStateChanged);
        // Built without a payload, so there is no byte to say press or release. The manager must
        // report it once and keep its state, LEDs and signal untouched.
        f.mRuntime.Post(vxtest::MakeMessage(f.mManager->GetHandle(), cTFTSwitchRotaryManager::kFirstSwitchMethod + 3));
        f.mRuntime.Drain();
        QCOMPARE(states.size(), 0);
        QCOMPARE(f.mManager->GetTFTSwitchState(), TFT_PROCESSING);
        QCOMPARE(f.mReports.CountErrors("without its state byte"), 1);
        QVERIFY(f.LEDChanges().isEmpty());
    }
};

VX_TEST_CLASS(tst_TFTSwitchRotaryManager)

} // namespace tst_tftswitchrotarymanager

#include "tst_tftswitchrotarymanager.moc"
