// The FX threshold meters: frame, markers and their threshold, the lit height with ballistics, the
// focused meter's window around the threshold, linking and the refused empty scale.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/fxthresholdmeterwidget.h"

#include <QImage>
#include <QTest>

namespace tst_fxthresholdmeter {

QColor Pixel(const QPixmap& pixmap, int x, int y)
{
    return QColor(pixmap.toImage().pixel(x, y));
}

class tst_FXThresholdMeter : public QObject
{
    Q_OBJECT
private slots:
    void frameAndMarkers()
    {
        vxtest::cTestRuntime runtime;
        cFXThresholdMeterWidget meter("FXForm FX Unit 1 Threshold Meter 1", -6144, 1536);
        QCOMPARE(meter.size(), QSize(15, 73));
        QCOMPARE(meter.objectName(), QStringLiteral("FXForm FX Unit 1 Threshold Meter 1"));
        QVERIFY(meter.IsUnlinked());
        for (const QPixmap* pixmap : { &meter.GetUnlitPixmap(), &meter.GetLitPixmap() }) {
            QCOMPARE(Pixel(*pixmap, 0, 0), QColor(153, 153, 153));
            QCOMPARE(Pixel(*pixmap, 14, 72), QColor(153, 153, 153));
            QCOMPARE(Pixel(*pixmap, 1, 1), QColor(255, 255, 255));
            QCOMPARE(Pixel(*pixmap, 2, 40), QColor(0, 0, 0));
            QCOMPARE(Pixel(*pixmap, 12, 70), QColor(0, 0, 0));
        }
        QCOMPARE(meter.GetMarkerLeftX(), 5);
        QCOMPARE(meter.GetMarkerRightX(), 9);
        // 4608 puts the marker at level 0: (1536 - 0) x 73 / 7680 rows from the top.
        meter.SetThreshold(4608);
        QCOMPARE(int(meter.GetThreshold()), 0);
        QCOMPARE(meter.GetMarkerY(), 14);
        meter.SetThreshold(4608 - 3840);
        QCOMPARE(meter.GetMarkerY(), 51);
        // An unlinked meter still draws its marker: the arrow's white filling at the marker row.
        QImage shown(meter.size(), QImage::Format_ARGB32);
        meter.render(&shown);
        QCOMPARE(QColor(shown.pixel(0, 51)), QColor(255, 255, 255));
        QCOMPARE(QColor(shown.pixel(4, 51)), QColor(0, 0, 0));

        // A narrow meter keeps its tips inside.
        cFXThresholdMeterWidget narrow("Narrow", -6144, 1536);
        narrow.resize(3, 73);
        narrow.show();
        QCOMPARE(narrow.GetMarkerLeftX(), 0);
        QCOMPARE(narrow.GetMarkerRightX(), 3);
    }

    void levelsAndBallistics()
    {
        vxtest::cTestRuntime runtime;
        cFXThresholdMeterWidget meter("Meter", -7300, 0);
        meter.LinkToMeteringRepeater(MethodOf(cParameterIndex(564)), 0);
        QVERIFY(!meter.IsUnlinked());
        QCOMPARE(meter.GetLitHeight(), 0);
        meter.NewMeterValue(-7300);
        QCOMPARE(meter.GetLitHeight(), 0);
        meter.NewMeterValue(0);
        QCOMPARE(meter.GetLitHeight(), 73);
        // Falls 768 at most per value, rises at once.
        meter.NewMeterValue(-7000);
        QCOMPARE(int(meter.GetLevel()), -768);
        QCOMPARE(meter.GetLitHeight(), 65);
        meter.NewMeterValue(-100);
        QCOMPARE(int(meter.GetLevel()), -100);
        // Unlinking resets: the next level shows at once.
        meter.LinkToMeteringRepeater(MethodOf(cParameterIndex(564)), 1);
        QVERIFY(meter.IsUnlinked());
        QCOMPARE(int(meter.GetLevel()), -32767);
        meter.NewMeterValue(-3650);
        QCOMPARE(int(meter.GetLevel()), -3650);
        QCOMPARE(meter.GetLitHeight(), 36);
    }

    void focusedMeterLightsAroundTheThreshold_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::newRow("0") << 0;
        QTest::newRow("-2048") << -2048;
        QTest::newRow("4608") << 4608;
    }
    void focusedMeterLightsAroundTheThreshold()
    {
        QFETCH(int, threshold);
        vxtest::cTestRuntime runtime;
        cFXThresholdFocusedMeterWidget meter("Focused", -6912, -3072);
        QCOMPARE(meter.size(), QSize(4, 34));
        meter.SetThreshold(GAIN(threshold));
        meter.NewMeterValue(GAIN(threshold - 6912));
        QCOMPARE(meter.GetLitHeight(), 0);
        meter.NewMeterValue(GAIN(threshold - 6912 + 120));
        QVERIFY(meter.GetLitHeight() > 0);
        meter.NewMeterValue(GAIN(threshold - 3072));
        QCOMPARE(meter.GetLitHeight(), 34);
        // A threshold change moves the bar at once.
        meter.SetThreshold(GAIN(threshold + 3840));
        QCOMPARE(meter.GetLitHeight(), 0);
    }

    void emptyScaleIsRefused()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports;
        cFXThresholdFocusedMeterWidget meter("Empty", -3072, -3072);
        QVERIFY(reports.HasError("Meter Empty: empty scale -3072 to -3072 refused"));
        meter.NewMeterValue(0);
        QCOMPARE(meter.GetLitHeight(), 0);
    }
};

VX_TEST_CLASS(tst_FXThresholdMeter)
} // namespace tst_fxthresholdmeter
#include "tst_fxthresholdmeter.moc"
