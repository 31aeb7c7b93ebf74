/*
 * Drives the two-tap and stereo delay panels and reads back the parameter codes that reach the
 * fixture's slots. Taps are given as press times in milliseconds, and the gap between two presses
 * becomes a time code in slot 5 for the left side or slot 7 for the right. The rotary moves the
 * same left code in small steps, and the link slot decides whether the right side's controls can
 * be used. Changes travel through the event loop, so the tests settle after a tap or a rotary step
 * before they read a slot.
 */
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/delay/digitaldelaycontrolunit.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/records/meteringutility.h"
#include "support/testregistry.h"
#include "ui/controls/valuewidget.h"

#include <QTest>
#include <memory>
#include <thread>

namespace tst_digitaldelaypanels {

using namespace vxpaneltest;

constexpr qint64 kStart = 1'700'000'000'000;

// The caller must have loaded the program that goes with the same stereo flag, since the panel is
// built on that unit.
std::unique_ptr<cDigitalDelayPanelBase> MakePanel(bool stereo, cFXUnit* unit)
{
    if (stereo)
        return std::make_unique<cStereoDelayControlUnit>("FXForm", nullptr, unit);
    return std::make_unique<cDigitalDelaySubTsControlUnit>("FXForm", nullptr, unit);
}

class tst_DigitalDelayPanels : public QObject
{
    Q_OBJECT
private slots:
    void tapsPostTimeCodes_data()
    {
        QTest::addColumn<bool>("stereo");
        QTest::addColumn<qint64>("gap");
        QTest::addColumn<int>("code"); // -1: nothing written
        QTest::newRow("two-tap 500 ms") << false << qint64(500) << 33954;
        QTest::newRow("two-tap 1500 ms: the top") << false << qint64(1500) << 36543;
        // Past this panel's top of 1500 ms a gap is dropped, not held at the top code 36543.
        QTest::newRow("two-tap 1700 ms") << false << qint64(1700) << -1;
        QTest::newRow("two-tap 3 ms") << false << qint64(3) << -1;
        QTest::newRow("two-tap clock went back") << false << qint64(-500) << -1;
        // 66036 is 65536 + 500. Cut to 16 bits it would pass for 500 ms and write 33954, so the
        // range has to be judged on the whole gap.
        QTest::newRow("two-tap 66036 ms") << false << qint64(66036) << -1;
        QTest::newRow("stereo 500 ms") << true << qint64(500) << 33954;
        QTest::newRow("stereo 3000 ms: the top") << true << qint64(3000) << 38317;
    }
    void tapsPostTimeCodes()
    {
        QFETCH(bool, stereo);
        QFETCH(qint64, gap);
        QFETCH(int, code);
        cPanelFixture f(0, stereo ? IFX_STEREO_DELAY : IFX_TWO_TAP_DELAY_SUB_TS);
        auto panel = MakePanel(stereo, f.Unit());
        f.Settle();
        // Slots count from 0 but object names from 1, so driver 5 belongs to ParamControl 6.
        QCOMPARE(QByteArray(panel->GetDriver(5)->GetNetObject()->GetObjectName()),
                 QByteArray("FXForm FXUnit 1 ParamControl 6"));
        const UWORD before = f.Slot(5);
        panel->LeftTapPressed(long(kStart));
        f.Settle();
        // A first press has nothing to measure from, so the program's own value must survive it.
        QCOMPARE(f.Slot(5), before);
        panel->LeftTapPressed(long(kStart + gap));
        f.Settle();
        QCOMPARE(f.Slot(5), code < 0 ? before : UWORD(code));
        // Every later press measures from the one before it.
        panel->LeftTapPressed(long(kStart + gap + 500));
        // A rejected press still becomes the new reference. In the 1700 ms row this press comes
        // 2200 ms after the first but 500 ms after the rejected one, and so gives 33954.
        f.Settle();
        QCOMPARE(f.Slot(5), UWORD(33954));
    }

    void endlessRotaryTrimsByMilliseconds()
    {
        cPanelFixture f(0, IFX_TWO_TAP_DELAY_SUB_TS);
        cDigitalDelaySubTsControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        // Sets a known start code, applies the steps and returns the resulting code. The thread is
        // joined before settling, so its step has been handed over by the time the slot is read.
        const auto trim = [&](UWORD from, SWORD steps, bool fromPump) {
            f.SetSlot(5, from);
            if (fromPump)
                std::thread([&] { panel.GetLeftDelayRotary()->ApplyDelta(steps); }).join();
            else
                panel.GetLeftDelayRotary()->ApplyDelta(steps);
            f.Settle();
            return f.Slot(5);
        };
        // One step up adds 12 and one step down takes 13, so a millisecond is not a fixed number
        // of codes.
        QCOMPARE(trim(31584, 1, false), UWORD(31596));
        QCOMPARE(trim(31584, -1, false), UWORD(31571));
        // A step from another thread reaches the panel on the GUI thread.
        QCOMPARE(trim(31584, 1, true), UWORD(31596));
        // 22038 is the bottom of the range: neither one step nor 30000 steps down may pass it or
        // wrap round. The last case holds the top, 36543, in the same way.
        QCOMPARE(trim(22038, -1, false), UWORD(22038));
        QCOMPARE(trim(22038, -30000, false), UWORD(22038));
        QCOMPARE(trim(36543, 5000, false), UWORD(36543));
    }

    void linkClosesTheRightSide()
    {
        cPanelFixture f(2, IFX_STEREO_DELAY);
        cExternalController controller;
        cStereoDelayControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        // This panel hides the scatter switch but keeps a driver for its slot.
        QVERIFY(panel.GetScatterSwitch()->isHidden());
        QVERIFY(panel.GetDriver(cDigitalDelayPanelBase::kScatterSlot));
        QCOMPARE(panel.GetRightTapLED()->GetLinkedParameter(), cMeteringUtility::GetParamPoint(METER_TYPE_FX_TAP_2, 2));
        QVERIFY(panel.GetRightTapButton()->isEnabled());

        f.SetSlot(cDigitalDelayPanelBase::kLinkSlot, 0x8010);
        QCOMPARE(int(panel.GetLinkSwitch()->GetState()), 1);
        QVERIFY(!panel.GetRightTapButton()->isEnabled());
        QVERIFY(!panel.GetRightDelayRotary()->isEnabled());
        QVERIFY(!panel.GetRightTapLED()->isEnabled());
        QVERIFY(panel.GetRightTapButton()->IsExternalControlDisabled());
        QVERIFY(panel.GetLeftTapButton()->isEnabled());
        // A program refresh re-opens the button to the controller while it stays disabled.
        panel.ProgTypeChanged();
        // Being enabled and being open to the controller are separate states; the refresh resets
        // just the second, so the link still blocks the button on screen.
        QVERIFY(!panel.GetRightTapButton()->IsExternalControlDisabled());
        QVERIFY(!panel.GetRightTapButton()->isEnabled());

        f.SetSlot(cDigitalDelayPanelBase::kLinkSlot, 0x8000);
        QVERIFY(panel.GetRightTapButton()->isEnabled());
        QVERIFY(panel.GetRightDelayRotary()->isEnabled());
        QVERIFY(panel.GetRightTapLED()->isEnabled());
        // The refresh had already cleared this flag, so here it is only confirmed that unlinking
        // does not set it again.
        QVERIFY(!panel.GetRightTapButton()->IsExternalControlDisabled());
    }

    void pressTimesReachTheTaps()
    {
        cPanelFixture f(0, IFX_TWO_TAP_DELAY_SUB_TS);
        cDigitalDelaySubTsControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        const UWORD left = f.Slot(5);
        // The signal is emitted directly, not through a mouse click, so that the gap is exactly
        // 500 ms.
        emit panel.GetRightTapButton()->MousePressTime(long(kStart));
        emit panel.GetRightTapButton()->MousePressTime(long(kStart + 500));
        f.Settle();
        QCOMPARE(f.Slot(7), UWORD(33954));
        QCOMPARE(f.Slot(5), left);
        // The button shows the right delay.
        QVERIFY(panel.GetRightTapButton()->GetText().startsWith(QStringLiteral("500")));
    }
};

VX_TEST_CLASS(tst_DigitalDelayPanels)
} // namespace tst_digitaldelaypanels
#include "tst_digitaldelaypanels.moc"
