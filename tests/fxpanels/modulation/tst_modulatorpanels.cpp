/*
 * Runs the chorus, phaser, rotary speaker and flanger panels on a fixture's FX unit and checks
 * both directions. A slot value set through the fixture has to show in the panel's controls, and a
 * control worked by hand has to write its slot. Changes made from the panel's side are followed by
 * Settle before the slot is read. In raw slot values, one step is 16.
 */
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/modulation/flangercontrolunit.h"
#include "fxpanels/modulation/modulatorpanels.h"
#include "fxpanels/modulation/rotaryspeakercontrolunit.h"
#include "net/records/meteringutility.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/rotarywidget.h"
#include "ui/meters/pulsingledwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/ledwidget.h"

#include <QSignalSpy>

#include <QTest>

namespace tst_modulatorpanels {

using namespace vxpaneltest;

class tst_ModulatorPanels : public QObject
{
    Q_OBJECT
private slots:
    void chorusWidthToggleShowsOnForAnyStep_data()
    {
        // The switch has two states but its slot takes many steps, so 1, 7 and 20 all have to show
        // as on.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("state");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("7") << 7 << 1;
        QTest::newRow("20") << 20 << 1;
    }
    void chorusWidthToggleShowsOnForAnyStep()
    {
        QFETCH(int, step);
        QFETCH(int, state);
        // The fixture comes before the panel, so it is destroyed after it; the panel works on the
        // unit the fixture hands out.
        cPanelFixture f(0, IFX_CHORUS);
        cModulatorChorusControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        auto* width = panel.GetControlAs<cUserControlSwitch>(4);
        QVERIFY(width);
        QCOMPARE(width->size(), QSize(38, 68));
        f.SetSlot(4, Step(step));
        QCOMPARE(int(width->GetState()), state);
        // Only the row that ends in state 0 can test the way back, since setting state 1 on a
        // switch already there changes nothing. Switching on writes 0x8010, the first step, and
        // not the top of the range.
        if (state == 0) {
            width->SetState(1);
            f.Settle();
            QCOMPARE(f.Slot(4), UWORD(0x8010));
        }
    }

    void phaserSelectorsAndTapMeters()
    {
        cPanelFixture f(3, IFX_PHASER);
        cModulatorPhaserControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        // The LFO selector turns over 4 positions, the filters over 6: as many as their ranges hold.
        auto* selector = panel.GetControlAs<cRotaryWidget>(0);
        auto* filter = panel.GetControlAs<cRotaryWidget>(12);
        // The images count the moves between positions, so one is added: 3 moves make 4 positions
        // and 5 make 6.
        QCOMPARE(int(f.mImages.GetPhaserThreeStepRotaryImages()->mStepCount) + 1, 4);
        QCOMPARE(int(f.mImages.GetPhaserFiveStepRotaryImages()->mStepCount) + 1, 6);
        const sIFXDSPParameterType selectorType = cFXProgramDefine::GetSlotParameterType(IFX_PHASER, 0);
        const sIFXDSPParameterType filterType = cFXProgramDefine::GetSlotParameterType(IFX_PHASER, 12);
        // Both ends of the range are usable values, so the positions are the span over 16 plus
        // one; a span of 48 gives 4. If images and range disagreed, the pointer would not line up
        // with the values.
        QCOMPARE((selectorType.mMaximum - selectorType.mMinimum) / 16 + 1, 4);
        QCOMPARE((filterType.mMaximum - filterType.mMinimum) / 16 + 1, 6);
        QVERIFY(selector && filter && selector != filter);
        QCOMPARE(selector->pos(), QPoint(482, 163));

        // The right tap meter of unit index 3 shows its second tap meter point, number 3.
        QCOMPARE(panel.GetRightTapMeter()->GetLinkedParameter(), cMeteringUtility::GetParamPoint(METER_TYPE_FX_TAP_2, 3));
        QCOMPARE(panel.GetLeftTapMeter()->GetLinkedParameter(), cMeteringUtility::GetParamPoint(METER_TYPE_FX_TAP_1, 3));
        QCOMPARE(panel.GetRightTapMeter()->pos(), QPoint(589, 127));
    }

    void rotarySpeakerMainsDepthAndSeparation()
    {
        cPanelFixture f(5, IFX_ROTATOR);
        cExternalController controller;
        cRotarySpeakerControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        QCOMPARE(panel.GetTapMeter()->GetLinkedParameter(), cMeteringUtility::GetParamPoint(METER_TYPE_FX_TAP_1, 5));
        // The meter point takes the zero-based unit index 5, while the object name carries the
        // one-based number 6.
        QCOMPARE(QByteArray(panel.GetTapMeter()->GetAudioObject()->GetObjectName()),
                 QByteArray("FXForm FXUnit 6 Left Tap Meter"));

        auto* depth = panel.GetControlAs<cUserControlSwitch>(cRotarySpeakerControlUnit::kMainsDepthSlot);
        for (UBYTE state = 0; state < 3; ++state) {
            depth->SetState(state);
            f.Settle();
            // State 0 writes 0x8010 and not 0x8000, so states 0, 1 and 2 become 0x8010, 0x8020 and
            // 0x8030.
            QCOMPARE(f.Slot(cRotarySpeakerControlUnit::kMainsDepthSlot), UWORD(0x8010 + 16 * state));
        }

        cRotaryWidget* separation = panel.GetSeparationRotary();
        // The panel is never shown, so isHidden() is used: it tells whether the rotary and its
        // picture were hidden themselves, whatever their parent's state.
        QVERIFY(separation->isHidden() && panel.GetSeparationPicture()->isHidden());
        for (const UWORD value : { 0x8010, 0x8020 }) {
            f.SetSlot(cRotarySpeakerControlUnit::kMicrophonesSlot, value);
            QVERIFY(separation->isHidden() && panel.GetSeparationPicture()->isHidden());
        }
        f.SetSlot(cRotarySpeakerControlUnit::kMicrophonesSlot, 0x8030);
        QVERIFY(!separation->isHidden() && !panel.GetSeparationPicture()->isHidden());

        // Leaving the third setting releases the external controller while the rotary still shows.
        // (Taken without the manager's link: it reports the release of a widget it never attached.)
        vxtest::cReportCapture reports;
        separation->ConnectedToExternalControl();
        QVERIFY(separation->IsConnectedToExternalControl());
        // Starts as true so that the check below also fails if the signal never comes. It passes
        // only when the release is requested and the rotary is not yet hidden at that moment.
        bool hiddenWhenReleased = true;
        connect(separation, &cUserControl::DisconnectionRequested, this,
                [&] { hiddenWhenReleased = separation->isHidden(); });
        f.SetSlot(cRotarySpeakerControlUnit::kMicrophonesSlot, 0x8020);
        QVERIFY(!hiddenWhenReleased);
        QVERIFY(separation->isHidden() && panel.GetSeparationPicture()->isHidden());
    }

    void flangerLFOButtonsSwapTheRotaries()
    {
        cPanelFixture f(0, IFX_FLANGER);
        cExternalController controller;
        cModulatorFlangerControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        QVERIFY(!panel.GetSpeedRotary()->isHidden());
        QVERIFY(panel.GetManualLFORotary()->isHidden());

        // Step 4 from the engine: manual LFO.
        f.SetSlot(cModulatorFlangerControlUnit::kLFOSelectSlot, Step(4));
        // Step and state are the same number here, with no offset, and the state picks the button
        // and LED of that index.
        QCOMPARE(int(panel.GetLFOSelectSwitch()->GetState()), 4);
        QCOMPARE(int(panel.GetLFOButton(4)->GetCurrentState()), 1);
        QCOMPARE(int(panel.GetLFOButton(0)->GetCurrentState()), 0);
        QVERIFY(panel.GetLFOLED(4)->GetState());
        QVERIFY(!panel.GetLFOLED(0)->GetState());
        QVERIFY(panel.GetModeLED()->GetState());
        QVERIFY(!panel.GetManualLFORotary()->isHidden());
        QVERIFY(panel.GetSpeedRotary()->isHidden());
        QCOMPARE(panel.GetManualLFORotary()->pos(), QPoint(214, 99));

        // Pressing button 2 goes back to the speed rotary and asks the controller to take it.
        QSignalSpy requested(panel.GetSpeedRotary(), &cUserControl::ConnectionRequested);
        QTest::mousePress(panel.GetLFOButton(2), Qt::LeftButton);
        QTest::mouseRelease(panel.GetLFOButton(2), Qt::LeftButton);
        f.Settle();
        QCOMPARE(f.Slot(cModulatorFlangerControlUnit::kLFOSelectSlot), Step(2));
        QCOMPARE(int(panel.GetLFOButton(2)->GetCurrentState()), 1);
        QVERIFY(!panel.GetSpeedRotary()->isHidden());
        QVERIFY(panel.GetManualLFORotary()->isHidden());
        QVERIFY(!panel.GetModeLED()->GetState());
        QCOMPARE(requested.count(), 1);
        // The engine's newer value still wins afterwards.
        f.SetSlot(cModulatorFlangerControlUnit::kLFOSelectSlot, Step(1));
        QCOMPARE(int(panel.GetLFOButton(1)->GetCurrentState()), 1);
        // Reading the slot again makes sure the panel did not write its earlier choice, step 2,
        // over the engine's value.
        QCOMPARE(f.Slot(cModulatorFlangerControlUnit::kLFOSelectSlot), Step(1));
    }

    void flangerPredelayButtons()
    {
        cPanelFixture f(0, IFX_FLANGER);
        cModulatorFlangerControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        for (int i = 0; i < cModulatorFlangerControlUnit::kPredelayButtons; ++i) {
            QTest::mousePress(panel.GetPredelayButton(i), Qt::LeftButton);
            QTest::mouseRelease(panel.GetPredelayButton(i), Qt::LeftButton);
            f.Settle();
            // Button i stands for step i + 1: buttons 0, 1 and 2 write 0x8010, 0x8020 and 0x8030.
            // Step 1 set from the engine therefore lights button 0 below.
            QCOMPARE(f.Slot(cModulatorFlangerControlUnit::kPredelaySlot), UWORD(0x8010 + 16 * i));
        }
        f.SetSlot(cModulatorFlangerControlUnit::kPredelaySlot, Step(1));
        QCOMPARE(int(panel.GetPredelayButton(0)->GetCurrentState()), 1);
        // Above step 3: the last button whose position lies below the value.
        f.SetSlot(cModulatorFlangerControlUnit::kPredelaySlot, Step(9));
        // Button 2 stands for step 3, the highest of the buttons, so step 9 stays with it. Button
        // 0, lit by step 1 just before, has to go out again.
        QCOMPARE(int(panel.GetPredelaySwitch()->GetState()), 2);
        QCOMPARE(int(panel.GetPredelayButton(2)->GetCurrentState()), 1);
        QCOMPARE(int(panel.GetPredelayButton(0)->GetCurrentState()), 0);
    }
};

VX_TEST_CLASS(tst_ModulatorPanels)
} // namespace tst_modulatorpanels
#include "tst_modulatorpanels.moc"
