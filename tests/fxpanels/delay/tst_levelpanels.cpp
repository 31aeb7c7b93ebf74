/*
 * Feeds readings to the meters of the echo, dimension and sub-harmonic panels and checks how many
 * steps light, and also checks how the dimension panel's mode buttons follow and write their slot.
 * Readings count 256 to the decibel, so -13824 is -54 dB, and the thresholds are tested on both
 * sides by one unit where the exact edge matters. Each panel sits on a fixture unit whose index,
 * counted from 0, must show up in its metering points, while the object names count the same unit
 * from 1.
 */
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/delay/dimensioncontrolunit.h"
#include "fxpanels/delay/echocontrolunit.h"
#include "fxpanels/delay/subharmoniccontrolunit.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/records/meteringutility.h"
#include "support/testregistry.h"
#include "ui/meters/meterwidgetbase.h"
#include "ui/meters/vumeterwidget.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace tst_levelpanels {

using namespace vxpaneltest;

// The LED steps a meter shows at a level (the meter rises at once).
int LitSteps(cMeterWidget* meter, GAIN level, int steps)
{
    // The meter falls only gradually, so without this reset an earlier, higher reading would still
    // show and give too many steps.
    meter->ResetLevel();
    meter->NewMeterValue(level);
    const int pixels = meter->GetInnerMeter()->GetLevelInPixels();
    const int full = meter->GetInnerMeter()->GetMaxPixels();
    // Rounds the lit share of the bar to whole steps: with 100 pixels in full and 9 steps, 56
    // pixels give 5.04 and so 5. A bar without length gives -1, which matches no expected count.
    return full > 0 ? int(std::lround(double(pixels) * steps / full)) : -1;
}

class tst_LevelPanels : public QObject
{
    Q_OBJECT
private slots:
    void echoLEDAndVUMeter()
    {
        cPanelFixture f(0, IFX_ECHO);
        cEchoControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        QCOMPARE(QByteArray(panel.GetDriver(0)->GetNetObject()->GetObjectName()), QByteArray("FXForm FXUnit 1 ParamControl 1"));
        QCOMPARE(QByteArray(panel.GetDriver(7)->GetNetObject()->GetObjectName()), QByteArray("FXForm FXUnit 1 ParamControl 8"));
        // The LED is a meter with a single step that lights from -3840, or -15 dB, inclusive; one
        // unit lower it stays dark.
        QCOMPARE(LitSteps(panel.GetTapLED(), -3840, 1), 1);
        QCOMPARE(LitSteps(panel.GetTapLED(), -3841, 1), 0);
        panel.GetVUMeter()->ResetMeterBallistics();
        panel.GetVUMeter()->NewMeterValue(-6000);
        // The VU meter shifts its readings up by 4608, or 18 dB, so -6000 is held as -1392.
        QCOMPARE(panel.GetVUMeter()->GetLevel(), -6000 + 4608);
        QCOMPARE(panel.GetVUMeter()->geometry(), QRect(115, 77, 106, 47));
        QCOMPARE(panel.GetVUBackground()->size(), f.mImages.GetEchoVUCompoundBackground().size());
        QCOMPARE(panel.GetVUMeter()->GetLinkedParameter(), cMeteringUtility::GetParamPoint(METER_TYPE_FX_TAP_1, 0));
    }

    void dimensionModeButtons_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("button");
        QTest::newRow("0x8000 off") << 0x8000 << 0;
        // Each 0x10 above 0x8000 moves one button on: 0x40 / 0x10 = 4. From the fifth step up the
        // last button stands for them all, so 0x8080, eight steps up, still selects 5.
        QTest::newRow("0x8040 button 4") << 0x8040 << 4;
        QTest::newRow("0x8050 E") << 0x8050 << 5;
        QTest::newRow("0x8060 E") << 0x8060 << 5;
        QTest::newRow("0x8080 E") << 0x8080 << 5;
    }
    void dimensionModeButtons()
    {
        QFETCH(int, raw);
        QFETCH(int, button);
        cPanelFixture f(0, IFX_DIMENSION_CHORUS);
        cDimensionControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        // Starts from a value that no row uses, so that each row, 0x8000 included, has to move the
        // selection.
        f.SetSlot(0, 0x8010);
        f.SetSlot(0, UWORD(raw));
        for (int i = 0; i < cDimensionControlUnit::kModeButtons; ++i)
            QCOMPARE(int(panel.GetModeButton(i)->GetState()), i == button ? 1 : 0);
        QCOMPARE(int(panel.GetModeButtonGroup()->GetSelectedButtonIndex()), button);
        // Showing a value must not write it back: 0x8080 lights button 5 but may not turn into
        // that button's own step.
        QCOMPARE(f.Slot(0), UWORD(raw));

        // Pressing the selected button writes nothing; another one writes its step.
        QSignalSpy changes(panel.GetModeSwitch(), &cUserControlSwitch::StateChangedSignal);
        QTest::mouseClick(panel.GetModeButton(button), Qt::LeftButton);
        f.Settle();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(f.Slot(0), UWORD(raw));
        // Picks a different button and wraps round to keep the index valid; button 0 leads to
        // button 2.
        const int other = (button + 2) % cDimensionControlUnit::kModeButtons;
        QTest::mouseClick(panel.GetModeButton(other), Qt::LeftButton);
        f.Settle();
        QCOMPARE(f.Slot(0), Step(other));
        QCOMPARE(int(panel.GetModeButton(other)->GetState()), 1);
        QCOMPARE(int(panel.GetModeButton(button)->GetState()), 0);
    }

    void dimensionMeterAndInsertSend()
    {
        cPanelFixture f(4, IFX_DIMENSION_CHORUS);
        cDimensionControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        cMeterWidget* meter = panel.GetLevelMeter();
        // The first of the ten steps lights at -12288 (-48 dB) and the last at -3328 (-13 dB),
        // each inclusive.
        QCOMPARE(LitSteps(meter, -12289, 10), 0);
        QCOMPARE(LitSteps(meter, -12288, 10), 1);
        QCOMPARE(LitSteps(meter, -3329, 10), 9);
        QCOMPARE(LitSteps(meter, -3328, 10), 10);
        QCOMPARE(QByteArray(meter->GetAudioObject()->GetObjectName()), QByteArray("FXForm FXUnit 5 Left Tap Meter"));
        QCOMPARE(meter->GetLinkedParameter(), cMeteringUtility::GetParamPoint(METER_TYPE_FX_TAP_1, 4));
        f.SetSlot(1, 0x8010);
        QCOMPARE(int(panel.GetInsertSendSwitch()->GetState()), 1);
    }

    void subHarmonicMeters_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("steps");
        // The rows fit one step per 6 dB from -54 dB: -30 dB is 24 dB higher, which makes 1 + 24 /
        // 6 = 5. The ninth step is reached at -6 dB, so 0 dB adds nothing.
        QTest::newRow("below -54 dB") << -13825 << 0;
        QTest::newRow("-54 dB") << -13824 << 1;
        QTest::newRow("-30 dB") << -7680 << 5;
        QTest::newRow("-6 dB") << -1536 << 9;
        QTest::newRow("0 dB") << 0 << 9;
    }
    void subHarmonicMeters()
    {
        QFETCH(int, level);
        QFETCH(int, steps);
        cPanelFixture f(5, IFX_SUB_HARMONIC_SYNTH);
        cSubHarmonicFXControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        QCOMPARE(LitSteps(panel.GetLeftTapMeter(), GAIN(level), 9), steps);
        QCOMPARE(LitSteps(panel.GetRightTapMeter(), GAIN(level), 9), steps);
        QCOMPARE(QByteArray(panel.GetLeftTapMeter()->GetAudioObject()->GetObjectName()),
                 QByteArray("FXForm FXUnit 6 Left Tap Meter"));
        QCOMPARE(QByteArray(panel.GetRightTapMeter()->GetAudioObject()->GetObjectName()),
                 QByteArray("FXForm FXUnit 6 Right Tap Meter"));
        // The two meters must listen to different tap points of the same unit, or both would show
        // one side.
        QCOMPARE(panel.GetLeftTapMeter()->GetLinkedParameter(), cMeteringUtility::GetParamPoint(METER_TYPE_FX_TAP_1, 5));
        QCOMPARE(panel.GetRightTapMeter()->GetLinkedParameter(), cMeteringUtility::GetParamPoint(METER_TYPE_FX_TAP_2, 5));
        // Falls by at most 3 dB a reading.
        if (level == -1536) {
            // LitSteps has left the meter at -1536, so the fall starts from there. The far lower
            // reading takes it down by 768, or 3 dB, to -2304.
            panel.GetLeftTapMeter()->NewMeterValue(-13000);
            QCOMPARE(panel.GetLeftTapMeter()->GetLevel(), -1536 - 768);
        }
    }
};

VX_TEST_CLASS(tst_LevelPanels)
} // namespace tst_levelpanels
#include "tst_levelpanels.moc"
