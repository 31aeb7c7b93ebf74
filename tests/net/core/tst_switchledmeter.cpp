#include "net/core/ledbasedriver.h"
#include "net/core/ledobject.h"
#include "net/core/meterdisplaydriverbase.h"
#include "net/core/meternet.h"
#include "net/core/switchbasedriver.h"
#include "net/core/switchobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <vector>

namespace tst_switchledmeter {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

class cFakeSwitch : public cSwitchBaseDriver
{
public:
    explicit cFakeSwitch(const char* name)
        : cSwitchBaseDriver(name)
    {
    }
    ~cFakeSwitch() override { DestroyAudioObject(); }

    UBYTE GetSwitchState() override
    {
        ++mPolls;
        return mPressed;
    }
    void SetSwitchState(UBYTE state) override
    {
        mStatesSet.push_back(state);
        mPressed = state;
    }
    void NewSecondaryValue(SWORD value) override { mSecondary.push_back(value); }

    UBYTE mPressed = 0;
    int mPolls = 0;
    std::vector<UBYTE> mStatesSet;
    std::vector<SWORD> mSecondary;
};

class cFakeLED : public cLEDBaseDriver
{
public:
    explicit cFakeLED(const char* name)
        : cLEDBaseDriver(name)
    {
    }
    ~cFakeLED() override { DestroyAudioObject(); }

    void NewLEDState(UBYTE state) override { mShown.push_back(state); }

    std::vector<UBYTE> mShown;
};

class cFakeMeter : public cMeterDisplayDriverBase
{
public:
    cFakeMeter(const char* name, SWORD attack, SWORD release)
        : cMeterDisplayDriverBase(name, attack, release)
    {
    }
    ~cFakeMeter() override { DestroyAudioObject(); }

    void NewMeterValue(SWORD level) override { mShown.push_back(level); }

    std::vector<SWORD> mShown;
};

std::vector<UBYTE> BytesReceived(const cRecordingProbe& probe, UWORD method)
{
    std::vector<UBYTE> bytes;
    for (const cVXNetMessage& message : probe.ReceivedWithMethod(method))
        bytes.push_back(message.GetUBYTE(0));
    return bytes;
}

cVXNetMessage LevelMessage(UWORD destination, SWORD level, UBYTE jump, UWORD source)
{
    const UWORD raw = static_cast<UWORD>(level);
    return MakeMessage(destination, M_METER_LEVEL,
                       { static_cast<UBYTE>(raw >> 8), static_cast<UBYTE>(raw & 0xFF), jump }, source);
}

using tLevelList = QList<int>;

class tst_SwitchLedMeter : public QObject
{
    Q_OBJECT

private slots:
    void switchReportsChangesAfterTheFirstTick()
    {
        cTestRuntime runtime;
        cFakeSwitch button("Mute Switch 1");
        cSwitchObject* object = button.GetSwitchObject();
        QVERIFY(object);
        cRecordingProbe listener("Switch Listener");
        runtime.Subscribe(*object, M_SWITCH_STATE, listener, 0x1000);

        // Pressed before the first tick: learnt, not reported.
        button.mPressed = 1;
        runtime.TickPass();
        QCOMPARE(listener.Count(0x1000), 0);
        QCOMPARE(object->GetState(), UBYTE(1));

        // Released: one report, then nothing while it stays.
        button.mPressed = 0;
        runtime.TickPass();
        runtime.TickPass();
        runtime.TickPass();
        QCOMPARE(BytesReceived(listener, 0x1000), (std::vector<UBYTE> { 0 }));
        button.mPressed = 2;
        runtime.TickPass();
        runtime.TickPass();
        QCOMPARE(BytesReceived(listener, 0x1000), (std::vector<UBYTE> { 0, 2 }));
        QCOMPARE(listener.ReceivedWithMethod(0x1000).back().GetLength(), UWORD(1));
    }

    void switchStateFromTheNetwork()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        cFakeSwitch button("Mute Switch 2");
        cSwitchObject* object = button.GetSwitchObject();
        cRecordingProbe sender("Switch Sender"), other("Switch Other");
        runtime.Subscribe(*object, M_SWITCH_STATE, sender, 0x1000);
        runtime.Subscribe(*object, M_SWITCH_STATE, other, 0x1000);
        runtime.Subscribe(*object, M_SWITCH_SECONDARY_VALUE, other, 0x1001);
        runtime.TickPass();

        runtime.Post(MakeMessage(object->GetHandle(), M_SWITCH_STATE, { 1 }, sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(button.mStatesSet, (std::vector<UBYTE> { 1 }));
        QCOMPARE(object->GetState(), UBYTE(1));
        QCOMPARE(BytesReceived(other, 0x1000), (std::vector<UBYTE> { 1 }));
        QCOMPARE(sender.Count(0x1000), 0);
        // The switch now stands where the network put it: the next tick finds no change.
        runtime.TickPass();
        QCOMPARE(other.Count(0x1000), 1);

        // The secondary value goes to the driver only.
        runtime.Post(MakeMessage(object->GetHandle(), M_SWITCH_SECONDARY_VALUE, { 0xFF, 0xFE }, sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(button.mSecondary, (std::vector<SWORD> { -2 }));
        QCOMPARE(other.Count(0x1001), 0);

        // Short messages change nothing.
        runtime.Post(MakeMessage(object->GetHandle(), M_SWITCH_STATE, {}, sender.GetHandle()));
        runtime.Post(MakeMessage(object->GetHandle(), M_SWITCH_SECONDARY_VALUE, { 1 }, sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(button.mStatesSet.size(), std::size_t(1));
        QCOMPARE(button.mSecondary.size(), std::size_t(1));
        QCOMPARE(reports.Errors().size(), 2);
    }

    void switchNotYetTickedAnswersItsActualState()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        cFakeSwitch button("Mute Switch 3");
        cSwitchObject* object = button.GetSwitchObject();
        button.mPressed = 1;
        QVERIFY(object->IsFirstTickPending());

        cRecordingProbe newcomer("Switch Newcomer");
        runtime.Subscribe(*object, M_SWITCH_STATE, newcomer, 0x2000, 1);
        const std::vector<cVXNetMessage> answer = newcomer.ReceivedWithMethod(0x2000);
        QCOMPARE(answer.size(), std::size_t(1));
        QCOMPARE(answer.front().GetLength(), UWORD(1));
        QCOMPARE(answer.front().GetUBYTE(0), UBYTE(1));
        QVERIFY(!object->IsFirstTickPending());

        // That read was the first poll: the next tick with the same state reports nothing.
        runtime.TickPass();
        QCOMPARE(newcomer.Count(0x2000), 1);

        // The secondary value has no current value.
        runtime.Subscribe(*object, M_SWITCH_SECONDARY_VALUE, newcomer, 0x2001, 1);
        QCOMPARE(newcomer.Count(0x2001), 0);
        QCOMPARE(reports.CountErrors("Method undefined at this level"), 1);
    }

    void switchLinkFromLinksBothWays()
    {
        cTestRuntime runtime;
        cFakeSwitch left("Left Encoder Switch 1");
        cFakeSwitch middle("Middle Encoder Switch 1");
        left.mPressed = 1;
        runtime.TickPass();

        middle.LinkFrom("Left Encoder Switch 1", M_SWITCH_STATE, 0, 1);
        runtime.Drain();
        QCOMPARE(middle.mStatesSet, (std::vector<UBYTE> { 1 }));
        QCOMPARE(left.GetSwitchObject()->GetNumberOfInformListItems(M_SWITCH_STATE), UWORD(1));
        QCOMPARE(middle.GetSwitchObject()->GetNumberOfInformListItems(M_SWITCH_STATE), UWORD(1));

        // A press on either side reaches the other once and does not bounce back.
        runtime.TickPass();
        middle.mPressed = 0;
        runtime.TickPass();
        runtime.TickPass();
        QCOMPARE(left.mStatesSet, (std::vector<UBYTE> { 0 }));
        QCOMPARE(middle.mStatesSet, (std::vector<UBYTE> { 1 }));

        // Without a name there is no object.
        cFakeSwitch unnamed(nullptr);
        QVERIFY(!unnamed.GetAudioObject());
    }

    void ledInformsOnChangeButAlwaysShows()
    {
        cTestRuntime runtime;
        cFakeLED lamp("Solo LED 1");
        cLEDObject* object = lamp.GetLEDObject();
        QVERIFY(object);
        cRecordingProbe sender("LED Sender"), other("LED Other");
        runtime.Subscribe(*object, M_LED_STATE, sender, 0x1000);
        runtime.Subscribe(*object, M_LED_STATE, other, 0x1000);

        for (UBYTE state : { UBYTE(1), UBYTE(1), UBYTE(0), UBYTE(0) }) {
            runtime.Post(MakeMessage(object->GetHandle(), M_LED_STATE, { state }, sender.GetHandle()));
            runtime.Drain();
        }
        QCOMPARE(lamp.mShown, (std::vector<UBYTE> { 1, 1, 0, 0 }));
        QCOMPARE(BytesReceived(other, 0x1000), (std::vector<UBYTE> { 1, 0 }));
        QCOMPARE(sender.Count(0x1000), 0);

        runtime.Post(MakeMessage(object->GetHandle(), M_LED_STATE, { 3 }, sender.GetHandle()));
        runtime.Drain();
        cRecordingProbe newcomer("LED Newcomer");
        runtime.Subscribe(*object, M_LED_STATE, newcomer, 0x2000, 1);
        QCOMPARE(BytesReceived(newcomer, 0x2000), (std::vector<UBYTE> { 3 }));
    }

    void meterSmoothing_data()
    {
        QTest::addColumn<int>("attack");
        QTest::addColumn<int>("release");
        QTest::addColumn<tLevelList>("levels");
        QTest::addColumn<tLevelList>("jumps");
        QTest::addColumn<tLevelList>("shown");

        QTest::newRow("attack 10, release -5") << 10 << -5 << tLevelList { 0, 100, 100, -50 }
                                               << tLevelList { 1, 0, 0, 0 } << tLevelList { 0, 10, 20, 15 };
        QTest::newRow("release limited to 768") << 0x7FFF << -768 << tLevelList { 0, 2000, -2000, -2000, -2000 }
                                                << tLevelList { 1, 0, 0, 0, 0 }
                                                << tLevelList { 0, 2000, 1232, 464, -304 };
        QTest::newRow("jump ignores the steps") << 10 << -5 << tLevelList { 5000, -3000, -2990 }
                                                << tLevelList { 1, 1, 0 } << tLevelList { 5000, -3000, -2990 };
        QTest::newRow("no limits") << 0x7FFF << -32767 << tLevelList { 1000, -2000, 32767, -32767, -32768 }
                                   << tLevelList { 0, 0, 0, 0, 0 } << tLevelList { 1000, -2000, 32767, -32767, -32768 };
        QTest::newRow("from no signal") << 256 << -256 << tLevelList { 0 } << tLevelList { 0 }
                                        << tLevelList { -32767 + 256 };
        QTest::newRow("large steps do not wrap") << 30000 << -30000 << tLevelList { 10000, 32767, -10000, -32768 }
                                                 << tLevelList { 1, 0, 1, 0 }
                                                 << tLevelList { 10000, 32767, -10000, -32768 };
    }

    void meterSmoothing()
    {
        QFETCH(int, attack);
        QFETCH(int, release);
        QFETCH(tLevelList, levels);
        QFETCH(tLevelList, jumps);
        QFETCH(tLevelList, shown);

        cTestRuntime runtime;
        cFakeMeter meter("Strip Meter 1", static_cast<SWORD>(attack), static_cast<SWORD>(release));
        cMeterNet* object = meter.GetMeterNet();
        QVERIFY(object);
        QCOMPARE(object->GetLevel(), SWORD(-32767));
        cRecordingProbe source("Meter Source"), other("Meter Other");
        runtime.Subscribe(*object, M_METER_LEVEL, source, 0x1000);
        runtime.Subscribe(*object, M_METER_LEVEL, other, 0x1000);

        for (int i = 0; i < levels.size(); ++i) {
            runtime.Post(LevelMessage(object->GetHandle(), static_cast<SWORD>(levels[i]),
                                      static_cast<UBYTE>(jumps[i]), source.GetHandle()));
            runtime.Drain();
        }
        std::vector<SWORD> expected;
        for (int level : shown)
            expected.push_back(static_cast<SWORD>(level));
        QCOMPARE(meter.mShown, expected);
        QCOMPARE(object->GetLevel(), expected.back());

        // The others get the raw levels, the source nothing back.
        const std::vector<cVXNetMessage> passed = other.ReceivedWithMethod(0x1000);
        QCOMPARE(passed.size(), std::size_t(levels.size()));
        for (int i = 0; i < levels.size(); ++i) {
            QCOMPARE(int(passed[std::size_t(i)].GetSWORD(0)), levels[i]);
            QCOMPARE(int(passed[std::size_t(i)].GetUBYTE(2)), jumps[i]);
        }
        QCOMPARE(source.Count(0x1000), 0);
    }

    void meterMessageLengthsAndSmoothingWithoutDriver()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        cFakeMeter meter("Strip Meter 2", 10, -5);
        cMeterNet* object = meter.GetMeterNet();

        // A level without the jump byte is taken without a jump; one byte is too short.
        runtime.Post(MakeMessage(object->GetHandle(), M_METER_LEVEL, { 0x80, 0x01 }));
        runtime.Post(MakeMessage(object->GetHandle(), M_METER_LEVEL, { 0x7F }));
        runtime.Drain();
        QCOMPARE(meter.mShown, (std::vector<SWORD> { -32767 }));
        QCOMPARE(reports.CountErrors("level message too short"), 1);

        // The smoothing alone moves the stored level without showing it.
        QCOMPARE(object->SmoothLevel(0, 1), SWORD(0));
        QCOMPARE(object->SmoothLevel(100, 0), SWORD(10));
        QCOMPARE(object->GetLevel(), SWORD(10));
        QCOMPARE(meter.mShown.size(), std::size_t(1));

        // Without a name the driver has no meter object.
        cFakeMeter unnamed(nullptr, 10, -5);
        QVERIFY(!unnamed.GetAudioObject());
        QCOMPARE(unnamed.GetAttackStep(), SWORD(10));
    }
};

VX_TEST_CLASS(tst_SwitchLedMeter)

} // namespace tst_switchledmeter

#include "tst_switchledmeter.moc"
