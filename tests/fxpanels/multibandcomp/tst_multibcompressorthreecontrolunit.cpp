// The three-band multiband compressor panel: HF is program band 3 (its boundSlots, meter points and
// names) and panel band 2 (its band panel and the display); crossover 1 reaches the display in the
// three-band form; the columns stand at the three-band places.
#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/multibandcomp/multibcomppaneltesthelpers.h"
#include "fxpanels/multibandcomp/multibcompressorthreecontrolunit.h"
#include "net/core/convert.h"
#include "net/records/meteringutility.h"
#include "net/records/metertype.h"
#include "support/testregistry.h"
#include "ui/controls/fxmousewidgets.h"
#include "ui/fxgraphs/multibcompband.h"
#include "ui/fxgraphs/multibcompmeternetobject.h"
#include "ui/fxgraphs/multibcompoverallgaincurvewidget.h"
#include "ui/fxgraphs/multibcomptesthelpers.h"
#include "ui/fxgraphs/multibcompwidget.h"
#include "ui/meters/fxthresholdmeterwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QTest>
#include <algorithm>
#include <cmath>

namespace tst_multibcompressorthreecontrolunit {

using namespace multibcomppaneltest;
using cPanel = cMultiBCompressorThreeControlUnit;
using cBase = cMultiBCompressorControlUnitBase;

using sThree = sPanelFixture<cPanel>;

class tst_MultiBCompressorThreeControlUnit : public QObject
{
    Q_OBJECT
private slots:
    void hfIsProgramBandThreeAndDisplayBandTwo()
    {
        std::vector<std::pair<int, QByteArray>> bindings;
        std::vector<UWORD> meterPoints;
        sThree f({}, [&](cPanel&) {
            bindings = QueuedSlotBindings("FX Manager 03");
            for (const auto& [source, destination] :
                 QueuedLinks("Metering Repeater", "FXForm MultiBandComp4 3 Meter Netobject"))
                meterPoints.push_back(destination);
            for (const char* meter : { "FXForm FX Unit 3 Threshold Meter 1", "FXForm FX Unit 3 Threshold Meter 2",
                                       "FXForm FX Unit 3 Threshold Meter 4" })
                QCOMPARE(int(QueuedLinks("Metering Repeater", meter).size()), 1);
            QCOMPARE(int(QueuedLinks("Metering Repeater", "FXForm FX Unit 3 Threshold Meter 3").size()), 0);
        });
        std::vector<int> boundSlots;
        for (const auto& binding : bindings)
            boundSlots.push_back(binding.first);
        const std::vector<int> expected = { 16, 17, 18, 20, 21, 4, 5, 6, 8, 9, 10, 12, 13, 14,
                                            0,  1,  2,  23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34 };
        QCOMPARE(boundSlots, expected);
        // The display counts its own three bands: 256, 257 and 258.
        QCOMPARE(meterPoints, (std::vector<UWORD> { 256, 257, 258 }));

        cPanel& panel = f.Panel();
        QCOMPARE(panel.GetFirstHelpLink(), QStringLiteral("FXMBCThree"));
        QCOMPARE(panel.GetFXType(), int(FX_UNIT_MULTI_BAND_COMP_THREE));
        QCOMPARE(panel.GetBandCount(), 3);
        QCOMPARE(panel.GetMultiBandWidget()->GetBandCount(), UBYTE(3));
        QCOMPARE(panel.GetBand(0).mColumn->pos(), QPoint(139, 175));
        QCOMPARE(panel.GetBand(1).mColumn->pos(), QPoint(320, 175));
        QCOMPARE(panel.GetBand(2).mColumn->pos(), QPoint(501, 175));
        QCOMPARE(panel.GetBand(2).mSelectArea->pos(), QPoint(542, 0));
        QCOMPARE(panel.GetCrossoverControl(1)->pos(), QPoint(448, 5));
        QCOMPARE(panel.GetBand(2).mThresholdMeter->objectName(), QStringLiteral("FXForm FX Unit 3 Threshold Meter 4"));

        // HF's boundSlots carry the sub-parameter "MultiBC Band 3" (66; band 2 would be 65).
        for (UWORD slot : { 2, 6, 10, 14, 18, 30, 34 })
            QCOMPARE(cFXPanelAnatomy::SlotParameter(&panel, slot).mSubType, ULONG(66));
        // HF's gain of 6 dB (slot 10) reaches display band 2.
        f.Network(10, 0x8000 + 16 * 12);
        QVERIFY(std::fabs(panel.GetMultiBandWidget()->GetBand(2)->GetGain() - 1.9953) < 0.0001);
        QCOMPARE(panel.GetMultiBandWidget()->GetBand(1)->GetGain(), 1.0);
    }

    // The gain reduction metered for HF (meter point 48) pulls the top of the live curve down by
    // its 6 dB while the bottom, LF and MF at 0 dB, stays on the make-up curve.
    void highBandCurveFollowsItsMeter()
    {
        sThree f;
        cPanel& panel = f.Panel();
        cMultiBCompOverallGainCurveWidget* graph = panel.GetMultiBandWidget()->GetGainCurveGraph();
        constexpr SWORD kHighBandReduction = -6 * 256;
        // Past the rounds the display holds after it is made.
        for (int round = 0; round <= cMultiBCompMeterNetObject::kStartupRounds; ++round)
            for (const auto& [type, level] :
                 { std::pair { 45, SWORD(0) }, { 46, SWORD(0) }, { 48, kHighBandReduction } })
                f.mRepeater.Send(cMeteringUtility::GetParamPoint(sMeterPoint { eMeterType(type), 2 }),
                                 Word(UWORD(level)));
        f.Settle();
        QCOMPARE(graph->GetMeter()->GetMeterValue(2), kHighBandReduction);
        // Drawn as the page draws it: the crossover graph works out the bands' responses.
        panel.resize(790, 272);
        panel.grab();
        const double pixelsPerDB = panel.GetMultiBandWidget()->GetGainCurvePixelsPerDB();
        const auto dropDB = [&](std::size_t column) {
            return (graph->GetLiveCurve()[column] - graph->GetMakeUpCurve()[column]) / pixelsPerDB;
        };
        const std::size_t top = graph->GetLiveCurve().size() - 1;
        QVERIFY2(dropDB(top) > 5.0, qPrintable(QString::number(dropDB(top))));
        QVERIFY2(std::fabs(dropDB(0)) < 0.5, qPrintable(QString::number(dropDB(0))));
    }

    void hfThresholdInLinkModeDrivesAllThree()
    {
        sThree f({ { 2, 32032 + 320 } });
        cPanel& panel = f.Panel();
        Click(panel.GetLinkButton());
        f.Settle();
        cFXMouseRedirectingValueWidget* threshold = panel.GetBand(2).mThreshold;
        Mouse(threshold, QEvent::MouseButtonPress, QPoint(10, 10));
        f.Settle();
        QCOMPARE(int(panel.GetCurrentBand()), 2);
        QVERIFY(f.Shown(panel.GetBand(2).mPanel));
        QCOMPARE(DriverValue(panel.GetLinkedWrapper()), UWORD(32032 + 320));
        Mouse(threshold, QEvent::MouseMove, QPoint(40, 10));
        f.Settle();
        Mouse(threshold, QEvent::MouseButtonRelease, QPoint(40, 10));
        f.Settle();
        const UWORD dragged = DriverValue(panel.GetLinkedWrapper());
        QVERIFY(dragged != 32032 + 320);
        for (UWORD slot : { 0, 1, 2 })
            QCOMPARE(f.Posted(slot), dragged);
        QCOMPARE(f.PostCount(3), 0);
    }

    void crossoverOneSendsTheThreeBandForm()
    {
        const UWORD c0 = FrequencyToUWORD(30.0);
        const UWORD moved = FrequencyToUWORD(40.0);
        sThree f({ { 20, c0 }, { 21, FrequencyToUWORD(2000.0) } });
        f.Network(21, moved);
        // Crossover 1 brought within reach of crossover 0 is held above it: only the three-band
        // form with both codes gives the reference's section code.
        auto reference = vxmultibcomptest::MakeDisplay(1, 573, 128, "Reference MultiBandComp4 1 Meter Netobject");
        reference->SetCrossoverFrequencies(1, c0, moved);
        const UWORD expected = reference->GetSection(4)->GetFrequency();
        reference->SetCrossoverFrequencies(1, 0, moved);
        QVERIFY(reference->GetSection(4)->GetFrequency() != expected);
        QCOMPARE(f.Panel().GetMultiBandWidget()->GetSection(4)->GetFrequency(), expected);
    }
};

VX_TEST_CLASS(tst_MultiBCompressorThreeControlUnit)
} // namespace tst_multibcompressorthreecontrolunit
#include "tst_multibcompressorthreecontrolunit.moc"
