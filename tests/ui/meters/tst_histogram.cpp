// The histogram on the real router: column heights of levels, the 300-value ring, the history
// taken over from the metering repeater when linking to a point, and the painted area.
#include "console/metering/ostranemeteringrepeater.h"
#include "net/records/metertype.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/histogramwidget.h"
#include "ui/meters/meterstesthelpers.h"

#include <QTest>

namespace tst_histogram {

using meterstest::Level;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

constexpr UWORD kGateGRFrame = 0x1004; // input gate and compressor gain reduction, 96 levels
constexpr UWORD kFirstGateGRPoint = 0x118D;

// Levels run from -6400 to 0 over an inner area 43 pixels high. A column's height grows with the
// gain reduction, so level 0 gives 0 and the lowest level gives 43. The tests check this first on
// the plain conversion, then on values sent through the router, and last on pixels.
class tst_Histogram : public QObject
{
    Q_OBJECT

private slots:
    void columns_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("column");
        QTest::newRow("bottom") << -6400 << 43;
        // Levels outside the range are clamped, so a column never leaves the 43 pixels.
        QTest::newRow("below") << -7000 << 43;
        QTest::newRow("top") << 0 << 0;
        QTest::newRow("above") << 512 << 0;
        // 3200 / 6400 * 43 is 21.5, and the expected column is 22, not 21.
        QTest::newRow("half") << -3200 << 22;
    }
    void columns()
    {
        QFETCH(int, level);
        QFETCH(int, column);
        cTestRuntime runtime;
        cHistogramWidget histogram;
        histogram.Setup("Comp GR Histogram", -6400, 0);
        QCOMPARE(histogram.GetInnerWidget()->geometry(), QRect(1, 1, 228, 43));
        QCOMPARE(int(histogram.ColumnForLevel(GAIN(level))), column);
    }

    void ringDropsTheOldest()
    {
        cHistogramHistory ring;
        // The values 0 to 300 are one more than the ring holds, so just the 0 is dropped and 1
        // becomes the oldest.
        for (UWORD i = 0; i < 301; ++i)
            ring.Append(i);
        QCOMPARE(ring.GetCount(), UWORD(300));
        const std::vector<UWORD> values = ring.Values();
        QCOMPARE(values.front(), UWORD(1));
        QCOMPARE(values.back(), UWORD(300));
        ring.Clear();
        QVERIFY(ring.Values().empty());
    }

    void levelsAndLinks()
    {
        cTestRuntime runtime;
        cFakeModelObject source("Metering Repeater", 0x400);
        cReportCapture reports;
        cHistogramWidget histogram;
        histogram.Link("Metering Repeater", MethodOf(cParameterIndex(397)), 0);
        // The early link is refused and leaves no trace, so the same link works after Setup().
        QVERIFY(reports.HasError(QStringLiteral("Don't attempt to Link() before Setup()")));
        QVERIFY(!histogram.IsLinked());
        histogram.Setup("Gate GR Histogram", -6400, 0);
        histogram.Link("Metering Repeater", MethodOf(cParameterIndex(397)), 0);
        runtime.Drain();
        QVERIFY(!histogram.GetInnerWidget()->mShowUnlitOnly);
        // Method 0x118D is parameter index 397 (0x18D) added to 0x1000, the one linked above.
        source.Send(0x118D, Level(-3200));
        source.Send(0x118D, Level(0));
        // One byte is too short for a level and must add no column: two values are expected after
        // three sends.
        source.Send(0x118D, { 1 });
        runtime.Drain();
        QCOMPARE(histogram.GetInnerWidget()->Values(), std::vector<UWORD>({ 22, 0 }));
        histogram.Unlink();
        QVERIFY(histogram.GetInnerWidget()->mShowUnlitOnly);
        QVERIFY(!histogram.IsLinked());
    }

    // The repeater's 50 cached levels show at once: the newest column at the right edge.
    void takesOverTheRepeatersHistory()
    {
        cTestRuntime runtime;
        cOstraneMeteringRepeater* repeater = nullptr;
        {
            // The registry lock is held while the repeater is created, and again while it is
            // deleted.
            cRegistryLocker locker;
            repeater = new cOstraneMeteringRepeater();
        }
        runtime.Drain();
        for (int i = 0; i < 50; ++i) {
            // 96 levels of two bytes each. Only the first level is set; the others stay 0.
            std::vector<UBYTE> frame(192, 0);
            // Just the last of the 50 frames is at the bottom of the range, which makes the newest
            // value differ from all the older ones and shows the order of the history.
            const std::vector<UBYTE> level = Level(i == 49 ? GAIN(-6400) : GAIN(0));
            frame[0] = level[0];
            frame[1] = level[1];
            runtime.Post(MakeMessage(repeater->GetHandle(), kGateGRFrame, frame));
            // Draining after each post has every frame handled before the next one is made.
            runtime.Drain();
        }
        cHistogramWidget histogram;
        histogram.Setup("Gate GR Histogram", -6400, 0);
        histogram.LinkToMeterPoint(sMeterPoint { static_cast<eMeterType>(9), 0 }, 0);
        runtime.Drain();
        const std::vector<UWORD> values = histogram.GetInnerWidget()->Values();
        QCOMPARE(values.size(), size_t(50));
        QCOMPARE(values.back(), UWORD(43));
        QCOMPARE(values.front(), UWORD(0));

        // Painted: the newest column (43 lit) at the right edge, the older ones unlit.
        const QImage image = histogram.GetInnerWidget()->grab().toImage();
        const QImage lit = histogram.GetInnerWidget()->mLitPixmap.toImage();
        const QImage unlit = histogram.GetInnerWidget()->mUnlitPixmap.toImage();
        // The inner area is 228 wide, so x 227 is its last pixel column. Row 30 lies within the 43
        // lit rows.
        QCOMPARE(image.pixel(227, 30), lit.pixel(227, 30));
        QCOMPARE(image.pixel(200, 30), unlit.pixel(200, 30));
        // Without a difference between the two pixmaps at this point, the comparison above would
        // prove nothing.
        QVERIFY(lit.pixel(200, 30) != unlit.pixel(200, 30));
        histogram.Unlink();
        {
            cRegistryLocker locker;
            delete repeater;
        }
    }
};

VX_TEST_CLASS(tst_Histogram)

} // namespace tst_histogram

#include "tst_histogram.moc"
