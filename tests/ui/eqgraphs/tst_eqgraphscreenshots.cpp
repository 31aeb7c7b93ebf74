// The EQ graphs as pictures, under Xvfb (the ui.eqgraphs.screenshots test) from the X screen,
// otherwise rendered offscreen; with VX_SCREENSHOT_DIR set they are written there:
//   peq-graph-modes.png      the parametric graph in its five modes, bypassed and with filled bands
//   geq-fader-styles.png     the graphic EQ fader bank in all 15 styles (rows by type, columns
//                            touch screen, editor, overview)
//   geq-response-graph.png   the response graph with analyser bars and the peak band, with filled
//                            band curves, and bypassed
// Probes: the panel colours of the constant-Q styles, the peak bar, bypassed curves differing.
#include "net/core/convert.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/eqgraphs/graphiceqfreqresponsegraph.h"
#include "ui/eqgraphs/graphiceqwidget.h"
#include "ui/eqgraphs/hpfband.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/images/imagemanager.h"
#include "ui/widgets/faderwidget.h"

#include <QTest>
#include <cmath>

namespace tst_eqgraphscreenshots {

using vxtest::cTestRuntime;

// A bell of the gain at the frequency as the graphic EQ model publishes it (DSP feedback signs).
void SendBell(cGraphicEQFreqResponseGraph& graph, int band, double hertz, double dB)
{
    // Half the gain in dB, because at the centre the response is a over 1/a, that is a squared: 6
    // dB gives a = 1.41 and a factor of 2. At 0 dB a is 1, numerator and denominator are equal and
    // the band is flat.
    const double a = std::pow(10.0, dB / 40.0);
    const double w0 = 2 * M_PI * hertz / 48000.0;
    const double alpha = std::sin(w0) / (2 * 4.3);
    const double a0 = 1 + alpha / a;
    // All five are divided by a0, so the leading feedback coefficient is 1 and need not be passed.
    // The last two are negated because the receiver expects feedback terms that are added; with
    // the textbook signs the curve would be wrong.
    graph.CalculateBiQuad(band, (1 + alpha * a) / a0, -2 * std::cos(w0) / a0, (1 - alpha * a) / a0,
                          2 * std::cos(w0) / a0, -(1 - alpha / a) / a0);
}

class tst_EQGraphScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }
    // Runs once after the last test, when the panels of all three pictures are already gone.
    void cleanupTestCase()
    {
        cGraphicsFactory::DestroyInstance();
        cImageManager::DestroyInstance();
    }

    void parametricModes()
    {
        // Declared before the panel, so it is destroyed after it: the graphs, children of the
        // panel, go while the runtime still exists.
        cTestRuntime runtime;
        QWidget panel;
        const QSize tile(400, 150);
        controlstest::MakeBlackPanel(panel, QSize(2 * tile.width() + 30, 4 * tile.height() + 50),
                                     QStringLiteral("Parametric EQ graph"));
        struct sTile
        {
            int mMode;
            bool mBypassed;
            bool mFilled;
        };
        // Tiles 5 and 6 repeat tile 0 with just one flag changed, which the two picture
        // comparisons at the end rely on.
        const sTile tiles[] = {{1, false, false}, {2, false, false}, {3, false, false}, {4, false, false},
                               {5, false, false}, {1, true, false},  {1, false, true}};
        // Gains are in 1/256 dB, so 6 dB is 1536. Both tables are indexed by band and hold four
        // entries; a graph with more bands needs longer ones.
        const SWORD gains[] = {6 * 256, -4 * 256, 3 * 256, -8 * 256};
        const double frequencies[] = {80, 400, 2500, 9000};
        std::vector<cParametricWidget*> graphs;
        for (int i = 0; i < int(std::size(tiles)); ++i) {
            auto* graph = new cParametricWidget(&panel);
            graph->setGeometry(QRect(QPoint(10 + (i % 2) * (tile.width() + 10), 10 + (i / 2) * (tile.height() + 10)), tile));
            const QByteArray name = "Tile " + QByteArray::number(i);
            graph->Setup(name + " PEQ Graph Widget", tiles[i].mMode, name + " HPF Graph Widget");
            for (int band = 0; band < graph->NumberOfBands(); ++band) {
                graph->SetGain(UBYTE(band), gains[band]);
                graph->SetFreq(UBYTE(band), FrequencyToUWORD(frequencies[band]));
            }
            if (tiles[i].mMode == 1 || tiles[i].mMode == 4) {
                cHPFBand* hpf = graph->GetPreampHPFBand();
                hpf->ReceiveFrequency(FrequencyToUWORD(120));
                // Tile 3, the mode 4 one, gets another filter type; tiles 0, 5 and 6 share type 0,
                // so the filter cannot cause the differences checked below.
                hpf->ReceiveFilterType(i == 3 ? 2 : 0);
            }
            graph->SetBypassed(tiles[i].mBypassed);
            // Takes no argument, so the flag has to be set before this call.
            graph->BypassEvent();
            graph->SetFillSeparateCurves(tiles[i].mFilled);
            graphs.push_back(graph);
        }
        const QImage image = controlstest::CapturePanel(panel, QStringLiteral("peq-graph-modes.png"));
        // Image and panel must have the same size, because widget geometry is used as image
        // coordinates when the tiles are cut out.
        QCOMPARE(image.size(), panel.size());
        const auto tileImage = [&](int i) { return image.copy(graphs[std::size_t(i)]->geometry()); };
        QVERIFY(tileImage(0) != tileImage(5));
        QVERIFY(tileImage(0) != tileImage(6));
    }

    void faderBankStyles()
    {
        cTestRuntime runtime;
        QWidget panel;
        const QSize tile(336, 146);
        controlstest::MakeBlackPanel(panel, QSize(3 * (tile.width() + 4), 5 * (tile.height() + 4)),
                                     QStringLiteral("Graphic EQ fader styles"));
        std::vector<cGraphicEQWidget*> banks;
        for (int style = 0; style < kFaderStyleCount; ++style) {
            auto* bank = new cGraphicEQWidget(&panel);
            // Style 7 lands in column 1, row 2, at x = 2 + 340 = 342 and y = 2 + 300 = 302. The
            // panel has room for five rows of three, so a 16th style would fall outside it.
            bank->setGeometry(QRect(QPoint(2 + (style % 3) * (tile.width() + 4), 2 + (style / 3) * (tile.height() + 4)), tile));
            const QByteArray name = "Style " + QByteArray::number(style) + " GEQ Widget";
            bank->Setup(name.constData(), 28, eFaderStyle(style), style % 3 != 2);
            bank->SetBypassed(false);
            // The sine keeps the positions between 0.05 and 0.95 and takes about 19 bands for a
            // full wave, so the bank shows one and a half waves.
            for (int band = 0; band < 28; ++band)
                bank->GetFader(band)->SetPosition(float(0.5 + 0.45 * std::sin(band / 3.0)));
            banks.push_back(bank);
        }
        const QImage image = controlstest::CapturePanel(panel, QStringLiteral("geq-fader-styles.png"));
        QCOMPARE(image.size(), panel.size());
        const auto at = [&](int style, QPoint point) {
            return image.pixelColor(banks[std::size_t(style)]->geometry().topLeft() + point);
        };
        // Constant Q: with labels a lighter top band over the darker fader band; without, all dark.
        QCOMPARE(at(FADER_STYLE_MODERN_LARGE, QPoint(200, 12)), QColor(60, 60, 60));
        // Colours are compared exactly, so the probed points must stay clear of anything drawn
        // over the panel; a new tile size can move them off the plain areas.
        QCOMPARE(at(FADER_STYLE_MODERN_LARGE, QPoint(2, 60)), QColor(40, 40, 40));
        QCOMPARE(at(FADER_STYLE_MODERN_SMALL, QPoint(200, 6)), QColor(40, 40, 40));
    }

    void responseGraph()
    {
        cTestRuntime runtime;
        QWidget panel;
        const QSize tile(800, 200);
        controlstest::MakeBlackPanel(panel, QSize(tile.width() + 20, 3 * (tile.height() + 10) + 10),
                                     QStringLiteral("Graphic EQ response graph"));
        std::vector<cGraphicEQFreqResponseGraph*> graphs;
        for (int i = 0; i < 3; ++i) {
            auto* graph = new cGraphicEQFreqResponseGraph(&panel);
            graph->setGeometry(QRect(QPoint(10, 10 + i * (tile.height() + 10)), tile));
            graph->Setup(QStringLiteral("Graph %1").arg(i), 28);
            for (int band = 0; band < 28; ++band) {
                const double dB = 9.0 * std::sin(band / 4.0);
                SendBell(*graph, band, cGraphicEQFreqResponseGraph::BandCentreFrequency(band), dB);
                // Meter 2 feeds band 0, hence the offset. Levels are in 1/256 dB: -0x2C00 is -44
                // dB and 0x2400 adds up to 36, so the bars run from -44 to about -8 dB, with band
                // 9 (sin 1.5) the highest.
                graph->NewMeterValue(UBYTE(band + 2), GAIN(-0x2C00 + 0x2400 * std::abs(std::sin(band / 6.0))));
            }
            graph->SetShowPeakBand(true);
            // Takes a meter number like the levels, so 11 marks band 9.
            graph->SetPeakBand(2 + 9);
            graph->SetFillSeparateCurves(i == 1);
            graph->SetBypassed(i == 2);
            graphs.push_back(graph);
        }
        const QImage image = controlstest::CapturePanel(panel, QStringLiteral("geq-response-graph.png"));
        QCOMPARE(image.size(), panel.size());
        // Here the argument is a band number, without the offset of 2, and the rectangle is in
        // widget coordinates. The probe sits just above the bottom edge, so it does not depend on
        // how high the bar reaches.
        const QRectF peakBar = graphs[0]->GetRTABarRect(9);
        QCOMPARE(image.pixelColor(graphs[0]->geometry().topLeft() +
                                  QPoint(int(peakBar.center().x()), int(peakBar.bottom()) - 1)),
                 QColor(180, 0, 0));
        // Band 12 is at about -11 dB, so it has a bar to probe, but it is not the peak band.
        const QRectF otherBar = graphs[0]->GetRTABarRect(12);
        QCOMPARE(image.pixelColor(graphs[0]->geometry().topLeft() +
                                  QPoint(int(otherBar.center().x()), int(otherBar.bottom()) - 1)),
                 QColor(0, 120, 0));
        // Both graphs got the same bands and levels; only the bypass differs.
        QVERIFY(image.copy(graphs[0]->geometry()) != image.copy(graphs[2]->geometry()));
    }
};

VX_TEST_CLASS(tst_EQGraphScreenshots)
} // namespace tst_eqgraphscreenshots
#include "tst_eqgraphscreenshots.moc"
