// The graphic EQ response graph on the real router: its two drivers, band coefficients through
// 0x1005 (c / 2^20) summed into the curve that 0x1006 redraws, the -80 dB of a zero numerator,
// the analyser bars (meters 2 upward, ballistics, clamping, the peak band's colour), the bypassed
// curve, and the set-up and size limits.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/eqgraphs/graphiceqfreqresponsegraph.h"
#include "ui/images/imagemanager.h"

#include <QResizeEvent>
#include <QTest>
#include <cmath>
#include <vector>

namespace tst_graphiceqfreqresponsegraph {

using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

struct sBiquad
{
    double mB0, mB1, mB2, mA1, mA2;
};

// A peaking filter of the gain at the frequency, feedback coefficients with the DSP's sign.
sBiquad Bell(double hertz, double dB, double q)
{
    const double a = std::pow(10.0, dB / 40.0);
    const double w0 = 2 * M_PI * hertz / 48000.0;
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha / a;
    return {(1 + alpha * a) / a0, -2 * std::cos(w0) / a0, (1 - alpha * a) / a0, 2 * std::cos(w0) / a0,
            -(1 - alpha / a) / a0};
}

std::vector<UBYTE> GraphData(UBYTE band, const sBiquad& filter)
{
    std::vector<UBYTE> payload {band};
    for (double c : {filter.mB0, filter.mB1, filter.mB2, filter.mA1, filter.mA2}) {
        const ULONG value = ULONG(SLONG(std::lround(c * (1 << 20))));
        for (int shift = 24; shift >= 0; shift -= 8)
            payload.push_back(UBYTE(value >> shift));
    }
    return payload;
}

// A set-up 28-band graph, 800 by 200.
struct sGraph
{
    sGraph()
    {
        mWidget.resize(800, 200);
        mWidget.Setup(QStringLiteral("Processing"), 28);
    }
    ~sGraph() { cImageManager::DestroyInstance(); }
    void ToGraph(UWORD method, const std::vector<UBYTE>& payload)
    {
        mRuntime.Post(MakeMessage(mWidget.GetDriver()->GetHandle(), method, payload, 0x7777));
        mRuntime.Drain();
    }
    void ToAnalyser(UWORD method, const std::vector<UBYTE>& payload)
    {
        mRuntime.Post(MakeMessage(mWidget.GetRTADriver()->GetHandle(), method, payload, 0x7777));
        mRuntime.Drain();
    }
    // Resizes and delivers the resize event at once, as a shown widget gets it.
    void Resize(QSize size)
    {
        const QSize old = mWidget.size();
        mWidget.resize(size);
        QResizeEvent event(size, old);
        QCoreApplication::sendEvent(&mWidget, &event);
    }
    void Level(UBYTE meter, GAIN level) { ToAnalyser(UWORD(0x1003 + meter), {UBYTE(UWORD(level) >> 8), UBYTE(level)}); }
    int PointNearest(double hertz) const
    {
        int best = 0;
        for (int i = 1; i < mWidget.GetNumberOfPoints(); ++i)
            if (std::abs(std::log(mWidget.GetPointFrequency(i) / hertz)) <
                std::abs(std::log(mWidget.GetPointFrequency(best) / hertz)))
                best = i;
        return best;
    }
    // The colour where the summed curve crosses the column.
    QColor CurveColour(const QImage& image, int x) const
    {
        return image.pixelColor(x, int(std::lround(mWidget.GetTotalCurveY(x) - 0.5)));
    }
    QColor BarColour(const QImage& image, int band) const
    {
        const QRectF bar = mWidget.GetRTABarRect(band);
        return image.pixelColor(int(bar.center().x()), int(bar.bottom()) - 1);
    }

    cTestRuntime mRuntime;
    cGraphicEQFreqResponseGraph mWidget;
};

bool IsYellowish(const QColor& colour)
{
    return colour.red() > 180 && colour.green() > 180 && colour.blue() < 100;
}

class tst_GraphicEQFreqResponseGraph : public QObject
{
    Q_OBJECT

private slots:
    void driversAndLimits()
    {
        sGraph graph;
        QCOMPARE(graph.mWidget.objectName(), QStringLiteral("Processing GEQ Freq Response Graph"));
        QCOMPARE(graph.mWidget.GetDriver()->GetNumberOfParameters(), UWORD(119));
        QCOMPARE(QByteArray(graph.mWidget.GetRTADriver()->GetObjectName()), QByteArray("Processing RTA Widget Driver"));
        QCOMPARE(graph.mWidget.GetRTADriver()->GetNumberOfParameters(), UWORD(33));
        QCOMPARE(graph.mWidget.GetNumberOfPoints(), 800);

        cReportCapture capture;
        cGraphicEQFreqResponseGraph tooMany;
        tooMany.resize(100, 100);
        tooMany.Setup(QStringLiteral("Surface"), 29);
        QVERIFY(!tooMany.IsSetup());
        QVERIFY(!tooMany.GetDriver());
        QVERIFY(capture.HasError("29 bands refused"));
        cGraphicEQFreqResponseGraph longName;
        longName.Setup(QString(40, QLatin1Char('x')), 28);
        QVERIFY(!longName.IsSetup());
        QVERIFY(!longName.GetRTADriver());
        graph.mWidget.Setup(QStringLiteral("Again"), 28);
        QVERIFY(capture.HasError("previously set up"));

        // Too narrow or an empty range: nothing is plotted, data and painting still do no harm.
        graph.Resize(QSize(1, 200));
        QCOMPARE(graph.mWidget.GetNumberOfPoints(), 0);
        graph.ToGraph(0x1005, GraphData(3, Bell(100, 6, 2)));
        graph.ToGraph(0x1006, {});
        QVERIFY(!graph.mWidget.grab().isNull());
        graph.Resize(QSize(300, 200));
        graph.mWidget.SetMinimumFrequency(1000);
        graph.mWidget.SetMaximumFrequency(1000);
        QCOMPARE(graph.mWidget.GetNumberOfPoints(), 0);
        graph.mWidget.SetMaximumFrequency(20000);
        QCOMPARE(graph.mWidget.GetNumberOfPoints(), 300);
    }

    void bandsSumIntoTheCurve()
    {
        sGraph graph;
        const int at250 = graph.PointNearest(250);
        const int at4k = graph.PointNearest(3999);
        const QImage flat = graph.mWidget.grab().toImage();
        QVERIFY(IsYellowish(graph.CurveColour(flat, at250)));

        graph.ToGraph(0x1005, GraphData(9, Bell(250, 6, 4.3)));
        graph.ToGraph(0x1005, GraphData(21, Bell(3999, -9, 4.3)));
        graph.ToGraph(0x1005, GraphData(27, {2.0, 0, 0, 0, 0}));
        QVERIFY(std::abs(graph.mWidget.GetBandResponseDB(9, at250) - 6.0) < 0.05);
        QVERIFY(std::abs(graph.mWidget.GetBandResponseDB(21, at4k) + 9.0) < 0.05);
        QVERIFY(std::abs(graph.mWidget.GetBandResponseDB(27, 400) - 6.0206) < 0.001);
        for (int point : {0, at250, 400, at4k, 799}) {
            double sum = 0;
            for (int band = 0; band < 28; ++band)
                sum += graph.mWidget.GetBandResponseDB(band, point);
            QVERIFY(std::abs(graph.mWidget.GetTotalResponseDB(point) - sum) < 1e-9);
            QCOMPARE(graph.mWidget.GetTotalCurveY(point), graph.mWidget.GainToY(sum));
        }
        // The curve layer is redrawn only on the redraw request.
        const QImage before = graph.mWidget.grab().toImage();
        QVERIFY(!IsYellowish(graph.CurveColour(before, at250)));
        graph.ToGraph(0x1006, {});
        const QImage after = graph.mWidget.grab().toImage();
        QVERIFY(IsYellowish(graph.CurveColour(after, at250)));
        QVERIFY(IsYellowish(graph.CurveColour(after, at4k)));

        // A zero numerator: -80 dB everywhere, the total drops by the old value plus 80.
        const double oldTotal = graph.mWidget.GetTotalResponseDB(at250);
        graph.ToGraph(0x1005, GraphData(9, {0, 0, 0, 0.5, 0.1}));
        for (int point : {0, at250, 799})
            QCOMPARE(graph.mWidget.GetBandResponseDB(9, point), -80.0);
        QVERIFY(std::abs(graph.mWidget.GetTotalResponseDB(at250) - (oldTotal - 6.0 - 80.0)) < 0.05);

        // Bypassed: the curve turns grey.
        graph.ToGraph(0x1005, GraphData(9, {1, 0, 0, 0, 0}));
        graph.ToGraph(0x1000, {1});
        QVERIFY(graph.mWidget.IsBypassed());
        const QImage bypassed = graph.mWidget.grab().toImage();
        const QColor grey = graph.CurveColour(bypassed, at250);
        QVERIFY2(std::abs(grey.red() - grey.green()) < 8 && std::abs(grey.green() - grey.blue()) < 8 && grey.red() > 120,
                 qPrintable(grey.name()));
    }

    // A page laid out after its links brought the coefficients (a tab shown later), or a new
    // frequency range, plots the bands at once: nothing waits for the next change of a band.
    void bandsStayOverANewSize()
    {
        sGraph graph;
        graph.ToGraph(0x1005, GraphData(9, Bell(250, 6, 4.3)));
        graph.ToGraph(0x1005, GraphData(21, Bell(3999, -9, 4.3)));
        graph.Resize(QSize(486, 61));
        graph.mWidget.SetMinimumFrequency(21.5f);
        const int at250 = graph.PointNearest(250);
        const int at4k = graph.PointNearest(3999);
        QVERIFY(std::abs(graph.mWidget.GetBandResponseDB(9, at250) - 6.0) < 0.1);
        QVERIFY(std::abs(graph.mWidget.GetTotalResponseDB(at4k) + 9.0) < 0.2);
        for (int point : {0, at250, at4k, 485}) {
            double sum = 0;
            for (int band = 0; band < 28; ++band)
                sum += graph.mWidget.GetBandResponseDB(band, point);
            QVERIFY(std::abs(graph.mWidget.GetTotalResponseDB(point) - sum) < 1e-9);
        }
    }

    void analyserLevels()
    {
        sGraph graph;
        // Meters 0 and 1 and past the bands change nothing.
        graph.Level(0, -0x100);
        graph.Level(1, -0x100);
        graph.mWidget.NewMeterValue(30, -0x100);
        graph.mWidget.NewMeterValue(255, -0x100);
        for (int band = 0; band < 28; ++band)
            QCOMPARE(graph.mWidget.GetRTALevel(band), GAIN(-32767));
        // First readings stand (clamped), later ones fall at most 3 dB and rise at once.
        const auto band0 = [&graph](GAIN level) {
            graph.Level(2, level);
            return int(graph.mWidget.GetRTALevel(0));
        };
        QCOMPARE(band0(-0x1000), -0x1000);
        QCOMPARE(band0(-0x3000), -0x1300);
        QCOMPARE(band0(0x0100), 0);
        QCOMPARE(band0(-32767), -0x300);
        graph.mWidget.ResetRTALevels();
        QCOMPARE(band0(-0x4000), -0x3000);
        graph.mWidget.ResetRTALevels();
        QCOMPARE(band0(-0x2000), -0x2000);
        // The combined message reaches the bands from meter 2.
        std::vector<UBYTE> combined(63, 0xFF);
        std::fill(combined.begin(), combined.begin() + 62, UBYTE(0));
        combined[2 * 29] = 0xF0; // meter 29, band 27: -16 dB
        graph.ToAnalyser(0x1000, combined);
        QCOMPARE(int(graph.mWidget.GetRTALevel(27)), -0x1000);
        QCOMPARE(int(graph.mWidget.GetRTALevel(1)), 0);
    }

    void peakBarColour()
    {
        sGraph graph;
        graph.Level(6, -0x800);
        graph.Level(7, -0x800);
        graph.ToAnalyser(0x1002, {1});
        graph.ToAnalyser(0x1001, {7});
        QImage image = graph.mWidget.grab().toImage();
        QCOMPARE(graph.BarColour(image, 5), QColor(180, 0, 0));
        QCOMPARE(graph.BarColour(image, 4), QColor(0, 120, 0));
        // A silent band shows no bar.
        QVERIFY(graph.BarColour(image, 6) != QColor(0, 120, 0));
        graph.ToAnalyser(0x1001, {6});
        image = graph.mWidget.grab().toImage();
        QCOMPARE(graph.BarColour(image, 5), QColor(0, 120, 0));
        QCOMPARE(graph.BarColour(image, 4), QColor(180, 0, 0));
    }
};

VX_TEST_CLASS(tst_GraphicEQFreqResponseGraph)
} // namespace tst_graphiceqfreqresponsegraph
#include "tst_graphiceqfreqresponsegraph.moc"
