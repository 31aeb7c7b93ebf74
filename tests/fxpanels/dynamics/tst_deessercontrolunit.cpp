// The de-esser panel on the real router with a stand-in FX manager for unit 3: the nine slots
// bound with their ranges, the placed scroller and input name, the link swapping the right knobs
// for the mirrors (a mirror turns the left knob and posts only slot 0, and writes back nothing the
// knob was told), momentary listens and the meters' names. A stand-in metering repeater takes the
// meters' links.
#include "fxpanels/dynamics/deessercontrolunit.h"
#include "fxpanels/dynamics/dynamicspaneltesthelpers.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "model/fx/fxprogramdefine.h"
#include "net/records/fxunittype.h"
#include "net/records/meteringutility.h"
#include "support/captioncontrast.h"
#include "support/testregistry.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/rotaryvaluewidget.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextwidget.h"
#include "ui/meters/meterwidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>
#include <thread>

namespace tst_deessercontrolunit {

using dynamicspaneltest::Word;

void Mouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

struct sPanel : dynamicspaneltest::sPanelFixture<cDeEsserControlUnit>
{
    sPanel()
        : sPanelFixture(9, { { 1, 46000 }, { 4, 46000 } })
    {
    }
};

class tst_DeEsserControlUnit : public QObject
{
    Q_OBJECT
private slots:
    void bindingsAndPlaces()
    {
        sPanel panel;
        cDeEsserControlUnit* unit = panel.mPanel.get();
        QCOMPARE(unit->GetFirstHelpLink(), QStringLiteral("FXDeEsser"));
        QCOMPARE(unit->GetFXType(), int(FX_UNIT_DE_ESSER));
        QCOMPARE(unit->GetLibraryScroller()->geometry(), QRect(336, 220, 119, 20));
        QCOMPARE(unit->GetInputName()->pos(), QPoint(336, 198));
        QCOMPARE(unit->GetLinkButton()->size(), QSize(95, 33));
        QCOMPARE(unit->GetListenButton(1)->size(), QSize(47, 60));
        QCOMPARE(unit->GetMeter(0)->size(), QSize(117, 13));
        // The frequency values over their knobs.
        QCOMPARE(unit->GetLeftFrequencyValue()->geometry(), QRect(167, 50, 40, 24));
        QCOMPARE(unit->GetRightFrequencyValue()->geometry(), QRect(631, 50, 40, 24));
        QCOMPARE(unit->GetMirrorFrequencyValue()->geometry(), QRect(631, 50, 40, 24));
        // Over its knob each reads on the display the knob's picture keeps for it.
        unit->show();
        QVERIFY(QTest::qWaitForWindowExposed(unit));
        for (cTwinTextWidget* value : { unit->GetLeftFrequencyValue(), unit->GetRightFrequencyValue() }) {
            QTRY_VERIFY(!value->GetFirstDisplay()->GetText().isEmpty());
            const double contrast = vxtest::CaptionContrast(unit, value, QColor(200, 200, 200));
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("at %1: %2").arg(value->x()).arg(contrast)));
        }

        // Each slot's value reaches its control within the type's range: reduction 0 to 40 steps.
        panel.Network(0, 33408);
        QCOMPARE(unit->GetLeftKnob(0)->GetPosition(), 1.0f);
        panel.Network(3, 33088);
        QCOMPARE(unit->GetRightKnob(0)->GetPosition(), 0.5f);
        panel.Network(7, 32784);
        QCOMPARE(int(unit->GetListenButton(0)->GetState()), 1);
    }

    // A frequency value and its units fit the 40 pixel box under the knob whole, across the range.
    void frequencyValuesFitTheirBox_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("lowest") << 44009;
        QTest::newRow("middle") << 47270;
        QTest::newRow("highest") << 50530;
    }

    void frequencyValuesFitTheirBox()
    {
        QFETCH(int, value);
        sPanel panel;
        cDeEsserControlUnit* unit = panel.mPanel.get();
        unit->show();
        cTwinTextWidget* box = unit->GetRightFrequencyValue();
        const QString before = box->GetFirstDisplay()->GetText();
        panel.Network(4, UWORD(value));
        QTRY_VERIFY(box->GetFirstDisplay()->GetText() != before);
        for (cTextDisplay* display : { box->GetFirstDisplay(), box->GetSecondDisplay() }) {
            QVERIFY(!display->GetText().isEmpty());
            QTRY_VERIFY2(box->rect().contains(display->geometry()),
                         qPrintable(display->GetText() + QStringLiteral(" at %1 wide %2").arg(display->x()).arg(display->width())));
            // Drawn whole: the text fits its display at the smallest size the display draws it in
            // (two thirds of its font), so the display shrinks it no further than that.
            QFont smallest = display->GetFontAndColour()->GetFont();
            smallest.setPointSizeF(smallest.pointSizeF() * 2 / 3);
            QVERIFY2(QFontMetrics(smallest).horizontalAdvance(display->GetText()) <= display->width(),
                     qPrintable(display->GetText() + QStringLiteral(" in %1").arg(display->width())));
        }
    }

    void linkSwapsTheRightKnobsForTheMirrors()
    {
        sPanel panel;
        cDeEsserControlUnit* unit = panel.mPanel.get();
        QVERIFY(unit->GetRightKnob(1)->isVisibleTo(unit));
        QVERIFY(!unit->GetMirrorKnob(1)->isVisibleTo(unit));

        panel.Network(6, 0x8010);
        QCOMPARE(int(unit->GetLinkButton()->GetState()), 1);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(!unit->GetRightKnob(k)->isVisibleTo(unit));
            QVERIFY(unit->GetMirrorKnob(k)->isVisibleTo(unit));
        }
        QVERIFY(!unit->GetRightFrequencyValue()->isVisibleTo(unit));
        QVERIFY(unit->GetMirrorFrequencyValue()->isVisibleTo(unit));

        // A mirror turned moves the left knob; only slot 0 is posted.
        panel.mManager.Clear();
        unit->GetMirrorKnob(0)->SetPositionFromUser(0.25f);
        QCOMPARE(unit->GetLeftKnob(0)->GetPosition(), 0.25f);
        panel.Tick();
        const std::vector<cVXNetMessage> sent = panel.mManager.Received(0x1002);
        QVERIFY(!sent.empty());
        QCOMPARE(vxtest::PayloadOf(sent.back()), Word(32768 + 160));
        for (UWORD method = 0x1005; method <= 0x1007; ++method) {
            QCOMPARE(panel.mManager.Count(method), 0);
        }
        // Turning the left knob turns its mirror.
        unit->GetLeftKnob(2)->SetPositionFromUser(0.5f);
        QCOMPARE(unit->GetMirrorKnob(2)->GetPosition(), 0.5f);

        panel.Network(6, 0x8000);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(unit->GetRightKnob(k)->isVisibleTo(unit));
            QVERIFY(!unit->GetMirrorKnob(k)->isVisibleTo(unit));
        }
        QVERIFY(unit->GetRightFrequencyValue()->isVisibleTo(unit));
    }

    // What the FX manager tells a left knob in one pass of the pump (a recall tells a slot's range,
    // to which the knob's value is clamped first, then the slot's value) reaches the GUI thread
    // queued, after the knob has moved on. Its mirror shows each step without moving the knob back
    // to it: the knob's controller, polled whenever the knob moves, writes the manager nothing.
    void mirrorsWriteBackNothingTheKnobWasTold_data()
    {
        QTest::addColumn<UWORD>("slot");
        // The range told first (none when both are 0) and the values told after it.
        QTest::addColumn<UWORD>("lower");
        QTest::addColumn<UWORD>("upper");
        QTest::addColumn<QList<UWORD>>("values");
        QTest::newRow("frequency: a narrower range, then the value")
            << UWORD(1) << UWORD(0x7F40) << UWORD(0x80C0) << QList<UWORD> { 0x8000 };
        QTest::newRow("response: a narrower range, then the value")
            << UWORD(2) << UWORD(0x7FF0) << UWORD(0x8010) << QList<UWORD> { 0x8000 };
        QTest::newRow("reduction: two values") << UWORD(0) << UWORD(0) << UWORD(0) << QList<UWORD> { 0x8140, 0x80A0 };
    }

    void mirrorsWriteBackNothingTheKnobWasTold()
    {
        QFETCH(UWORD, slot);
        QFETCH(UWORD, lower);
        QFETCH(UWORD, upper);
        QFETCH(QList<UWORD>, values);
        sPanel panel;
        cDeEsserControlUnit* unit = panel.mPanel.get();
        cRotaryValueWidget* knob = unit->GetLeftKnob(slot);
        const sIFXDSPParameterType type = cFXProgramDefine::GetSlotParameterType(cDeEsserControlUnit::kProgram, slot);
        const bool narrowed = upper > lower;
        const UWORD low = narrowed ? lower : UWORD(type.mMinimum);
        const UWORD high = narrowed ? upper : UWORD(type.mMaximum);
        // Told on a thread of its own, as the pump tells them.
        std::thread pump([&] {
            if (narrowed)
                panel.mManager.Send(UWORD(0x1032 + slot),
                                    { UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), 0 });
            for (const UWORD value : values)
                panel.mManager.Send(UWORD(0x1002 + slot), Word(value));
            panel.mRuntime.Drain(sPanel::kRounds);
        });
        pump.join();
        // The pump's ticks at their worst: one whenever the GUI thread moves the knob.
        QObject poll;
        connect(knob, &cRotaryValueWidget::PositionUpdated, &poll, [&panel] { panel.Tick(); });
        QCoreApplication::processEvents();
        panel.Tick();
        QCOMPARE(panel.mManager.Count(UWORD(0x1002 + slot)), 0);
        const float shown = float(values.last() - low) / float(high - low);
        QCOMPARE(knob->GetPosition(), shown);
        QCOMPARE(unit->GetMirrorKnob(slot)->GetPosition(), shown);
    }

    // While linked the left channel's controls stand for both: the legends name no channel and
    // the mirrors on the right carry the same ones; unlinked, each side names its channel again.
    void legendsFollowTheLink()
    {
        sPanel panel;
        cDeEsserControlUnit* unit = panel.mPanel.get();
        QVERIFY(unit->PrintsLegends());
        const auto legends = [&](UWORD slot) {
            QStringList texts;
            for (const auto& label : unit->GetPlateLabels())
                if (label.mSlot == slot)
                    texts << label.mText;
            return texts;
        };
        for (UWORD slot = 0; slot < 3; ++slot) {
            QCOMPARE(legends(slot).size(), 1);
            QVERIFY2(legends(slot).front().startsWith(QStringLiteral("Ch1 ")), qPrintable(legends(slot).front()));
            QCOMPARE(legends(slot + 3).size(), 1);
            QVERIFY2(legends(slot + 3).front().startsWith(QStringLiteral("Ch2 ")), qPrintable(legends(slot + 3).front()));
        }
        panel.Network(6, 0x8010);
        for (UWORD slot = 0; slot < 3; ++slot) {
            const QStringList linked = legends(slot);
            QCOMPARE(linked.size(), 2);
            QCOMPARE(linked.front(), linked.back());
            QVERIFY2(!linked.front().startsWith(QStringLiteral("Ch")), qPrintable(linked.front()));
            QVERIFY(legends(slot + 3).isEmpty());
        }
        panel.Network(6, 0x8000);
        for (UWORD slot = 0; slot < 3; ++slot) {
            QVERIFY(legends(slot).front().startsWith(QStringLiteral("Ch1 ")));
            QCOMPARE(legends(slot + 3).size(), 1);
            QVERIFY(legends(slot + 3).front().startsWith(QStringLiteral("Ch2 ")));
        }
    }

    // Where a press on a control toggles its attachment to the controller, a press on a mirror
    // does so too (it is passed on as the left knob's toggle); elsewhere it adjusts the knob.
    void mirrorsTakeTheControllersPressMode()
    {
        sPanel panel;
        for (int k = 0; k < 3; ++k)
            QVERIFY(!panel.mPanel->GetMirrorKnob(k)->IsToggleConnectionOnPress());

        struct cTogglingController : cExternalControllerManagerBase
        {
            bool IsExternalControlAvailable() const override { return true; }
            const char* GetControllerObjectName() const override { return "Control Surface TFT Rotary"; }
            bool TogglesConnectionOnPress() const override { return true; }
        } controller;
        cExternalControllerManagerBase* installed = cExternalControllerManagerBase::GetInstalled();
        cExternalControllerManagerBase::Install(&controller);
        {
            cDeEsserControlUnit toggling("FXUnitForm", nullptr, &panel.mUnit);
            for (int k = 0; k < 3; ++k)
                QVERIFY(toggling.GetMirrorKnob(k)->IsToggleConnectionOnPress());
        }
        cExternalControllerManagerBase::Install(installed);
    }

    void listensAreMomentaryAndMetersNamed()
    {
        sPanel panel;
        cDeEsserControlUnit* unit = panel.mPanel.get();
        cUserControlSwitch* listen = unit->GetListenButton(1);
        Mouse(listen, QEvent::MouseButtonPress, QPoint(5, 5));
        QCOMPARE(int(listen->GetState()), 1);
        Mouse(listen, QEvent::MouseButtonRelease, QPoint(5, 5));
        QCOMPARE(int(listen->GetState()), 0);

        QCOMPARE(unit->GetMeter(0)->objectName(), QStringLiteral("FXForm FX Unit 3 Output Meter 1"));
        QCOMPARE(unit->GetMeter(1)->objectName(), QStringLiteral("FXForm FX Unit 3 Output Meter 3"));
        QCOMPARE(cDeEsserControlUnit::kMeterThresholds.front(), GAIN(-9702));
        QCOMPARE(cDeEsserControlUnit::kMeterThresholds.back(), GAIN(-4583));
    }

    // Each output meter lights one more of its nine LEDs as the repeater's level reaches each
    // threshold: none just below the first, all nine from the last.
    void metersLightOneStepPerThreshold()
    {
        sPanel panel;
        cDeEsserControlUnit* unit = panel.mPanel.get();
        const std::array<eMeterType, 2> types = { eMeterType(41), eMeterType(43) };
        for (int side = 0; side < 2; ++side) {
            cBasicMeterWidget* bar = unit->GetMeter(side)->GetInnerMeter();
            const int maxPixels = bar->GetMaxPixels();
            QVERIFY(maxPixels > 0);
            const UWORD point = cMeteringUtility::GetParamPoint(types[std::size_t(side)], 2);
            const auto litSteps = [&](GAIN level) {
                panel.mRepeater.Send(point, Word(UWORD(level)));
                panel.mRuntime.Drain(sPanel::kRounds);
                const int pixels = bar->GetLevelInPixels();
                return pixels >= maxPixels ? 9 : int(pixels / (float(maxPixels) / 9.0f) + 0.5f);
            };
            // Rising levels only, so the release step never holds a level back.
            QCOMPARE(litSteps(GAIN(cDeEsserControlUnit::kMeterThresholds[0] - 1)), 0);
            for (int step = 0; step < 9; ++step) {
                const GAIN threshold = cDeEsserControlUnit::kMeterThresholds[std::size_t(step)];
                if (step > 0)
                    QCOMPARE(litSteps(GAIN(threshold - 1)), step);
                QCOMPARE(litSteps(threshold), step + 1);
            }
            QCOMPARE(litSteps(-768), 9);
        }
    }
};

VX_TEST_CLASS(tst_DeEsserControlUnit)
} // namespace tst_deessercontrolunit
#include "tst_deessercontrolunit.moc"
