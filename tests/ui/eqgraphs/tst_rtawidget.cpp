// The analyser display on the real router: what Setup builds (driver, 62 meters, labels, band
// groups, panel and logo), levels from a stand-in "Metering Repeater" straight to the meters, and
// the peak band through the repeater's method 5036 and a stand-in "Bank Switcher Manager"'s
// show-peak-band setting (parameter 9).
#include "console/metering/meteringutility.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/printedink.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/eqgraphs/rtawidget.h"
#include "ui/meters/peakholdmeterwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QTest>
#include <algorithm>
#include <vector>

namespace tst_rtawidget {

using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

std::vector<UBYTE> Word(int value)
{
    const auto word = static_cast<UWORD>(value);
    return { UBYTE(word >> 8), UBYTE(word & 0xFF) };
}

// The metering screen's display with its two stand-ins, linked.
struct sScreen
{
    explicit sScreen(cTestRuntime& runtime)
        : mRuntime(runtime)
    {
        mBankSwitcher.SetValue(0x1009, { 0 });
        mDisplay.Setup(QStringLiteral("MeteringScreen"), 31);
        runtime.Drain();
    }
    void ShowPeakBand(UBYTE on)
    {
        mBankSwitcher.Send(0x1009, { on });
        mRuntime.Drain();
    }
    void PeakBand(UBYTE band)
    {
        mRepeater.Send(cRTAWidget::kPeakBandParameter, { band });
        mRuntime.Drain();
    }
    void Level(int band, int level)
    {
        mRepeater.Send(UWORD(4974 + band), Word(level));
        mRuntime.Drain();
    }
    // The bands whose two meters are highlighted (a band with one only fails the test).
    QList<int> Highlighted() const
    {
        QList<int> bands;
        for (int b = 0; b < 31; ++b) {
            const bool left = mDisplay.GetLeftMeters()[b]->IsHighlighted();
            const bool right = mDisplay.GetRightMeters()[b]->IsHighlighted();
            if (left != right)
                bands << -1;
            else if (left)
                bands << b;
        }
        return bands;
    }
    cTestRuntime& mRuntime;
    cFakeModelObject mRepeater { "Metering Repeater", 0x400 };
    cFakeModelObject mBankSwitcher { "Bank Switcher Manager", 16 };
    cRTAWidget mDisplay;
};

class tst_RTAWidget : public QObject
{
    Q_OBJECT

private slots:
    void setupBuildsTheDisplay()
    {
        cTestRuntime runtime;
        sScreen screen(runtime);
        cRTAWidget& display = screen.mDisplay;
        const cNetObject* driver = runtime.Router().FindObject("MeteringScreen RTA Widget Driver");
        QVERIFY(driver);
        QCOMPARE(int(driver->GetNumberOfParameters()), 34);
        QCOMPARE(display.GetLeftMeters().size(), 31);
        QCOMPARE(display.GetRightMeters().size(), 31);
        for (int b = 0; b < 31; ++b) {
            const QByteArray left = "MeteringScreen RTA Left Channel Meter " + QByteArray::number(b);
            const QByteArray right = "MeteringScreen RTA Right Channel Meter " + QByteArray::number(b);
            QCOMPARE(display.GetLeftMeters()[b]->GetAudioObject(), runtime.Router().FindObject(left.constData()));
            QCOMPARE(display.GetRightMeters()[b]->GetAudioObject(), runtime.Router().FindObject(right.constData()));
            QCOMPARE(display.GetLeftMeters()[b]->size(), QSize(11, 80));
        }
        QCOMPARE(display.GetLeftLabels().size(), 31);
        QCOMPARE(display.GetLeftLabels().front()->GetText(), QStringLiteral("20"));
        QCOMPARE(display.GetLeftLabels()[22]->GetText(), QStringLiteral("3k15"));
        QCOMPARE(display.GetLeftLabels().back()->GetText(), QStringLiteral("20k"));

        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        QCOMPARE(display.GetPanel()->size(), QSize(701, 235));
        // Columns of 20 pixels, and 20 more between bands 9 and 10 and between 19 and 20. The 649
        // pixels between the panel's margins hold a little less than the 660 of 31 columns and
        // the two gaps: the layout gives each a pixel less here and there.
        auto step = [&display](int b) {
            return display.GetLeftMeters()[b + 1]->x() - display.GetLeftMeters()[b]->x();
        };
        for (int b = 0; b + 1 < 31; ++b) {
            const int column = (b == 9 || b == 19) ? step(b) - 20 : step(b);
            QVERIFY2(column == 19 || column == 20, qPrintable(QStringLiteral("band %1: %2").arg(b).arg(step(b))));
        }
        QCOMPARE(display.GetRightMeters()[10]->x() - display.GetRightMeters()[9]->x(), step(9));
        QVERIFY(display.GetRightMeters()[0]->y() > display.GetLeftMeters()[0]->y());
        // The panel's solid fill, and the logo over its title band.
        const QImage panel = display.GetPanel()->grab().toImage();
        QCOMPARE(panel.pixelColor(300, 4), QColor(35, 35, 120));
        QCOMPARE(display.GetLogo()->geometry(), QRect(display.GetPanel()->pos(), QSize(32, 235)));
    }

    // Each band's frequency is printed under its meter, its ink clear of its neighbours'.
    void labelsApartUnderTheirMeters()
    {
        vxtest::LoadArtworkFonts();
        cTestRuntime runtime;
        sScreen screen(runtime);
        cRTAWidget& display = screen.mDisplay;
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        int previousRight = -1;
        for (int b = 0; b < 31; ++b) {
            cTextDisplay* label = display.GetLeftLabels()[b];
            QImage ink(label->size(), QImage::Format_ARGB32);
            ink.fill(Qt::transparent);
            label->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
            const auto [left, right] = vxtest::InkedColumns(ink);
            QVERIFY2(right >= 0, qPrintable(label->GetText()));
            const int x = label->mapTo(&display, QPoint(0, 0)).x();
            const QRect meter(display.GetLeftMeters()[b]->mapTo(&display, QPoint(0, 0)), display.GetLeftMeters()[b]->size());
            // Nothing cut: the whole text fits its label, in the free face that stands in for the
            // narrow one (narrowed where it is wider); two blank columns at least between two
            // texts' inks.
            const QFont& font = label->GetFontAndColour()->GetFont();
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans Narrow"));
            QVERIFY2(QFontMetrics(font).horizontalAdvance(label->GetText()) <= label->width(), qPrintable(label->GetText()));
            QVERIFY2(b == 0 || x + left > previousRight + 2,
                     qPrintable(QStringLiteral("%1 %2 columns from its neighbour").arg(label->GetText()).arg(x + left - previousRight - 1)));
            previousRight = x + right;

            QVERIFY2(std::abs((x + left + x + right) / 2 - meter.center().x()) <= 1, qPrintable(label->GetText()));
        }
    }

    void levelsReachTheMeters()
    {
        cTestRuntime runtime;
        sScreen screen(runtime);
        screen.Level(4, -3000);
        QCOMPARE(screen.mDisplay.GetLeftMeters()[4]->GetLevel(), -3000);
        screen.mRepeater.Send(UWORD(5005 + 30), Word(-700));
        runtime.Drain();
        QCOMPARE(screen.mDisplay.GetRightMeters()[30]->GetLevel(), -700);
        QCOMPARE(screen.mDisplay.GetLeftMeters()[30]->GetLevel(), int(kMeterMinusInfinity));
    }

    void peakBand()
    {
        cTestRuntime runtime;
        sScreen screen(runtime);
        // Setting off: peak bands change nothing.
        screen.PeakBand(5);
        QCOMPARE(screen.Highlighted(), QList<int>());
        screen.ShowPeakBand(1);
        screen.PeakBand(5);
        QCOMPARE(screen.Highlighted(), QList<int> { 5 });
        screen.PeakBand(7);
        QCOMPARE(screen.Highlighted(), QList<int> { 7 });
        screen.PeakBand(7);
        QCOMPARE(screen.Highlighted(), QList<int> { 7 });
        // Past the bands, and "none": nothing marked, nothing indexed.
        screen.PeakBand(31);
        QCOMPARE(screen.Highlighted(), QList<int> { 7 });
        screen.PeakBand(255);
        QCOMPARE(screen.Highlighted(), QList<int>());
        screen.PeakBand(7);
        QCOMPARE(screen.Highlighted(), QList<int> { 7 });
        screen.ShowPeakBand(0);
        QCOMPARE(screen.Highlighted(), QList<int>());
        screen.ShowPeakBand(1);
        QCOMPARE(screen.Highlighted(), QList<int>());
        // Band 0 marks only while its left meter shows a level.
        screen.PeakBand(0);
        QCOMPARE(screen.Highlighted(), QList<int>());
        screen.PeakBand(3);
        screen.Level(0, -6000);
        screen.PeakBand(0);
        QCOMPARE(screen.Highlighted(), QList<int> { 0 });
    }

    // Levels sent to the display's own driver have no receiver: each is reported; the peak band at
    // byte 62 is applied after them.
    void combinedLevelsMessage()
    {
        cTestRuntime runtime;
        sScreen screen(runtime);
        screen.ShowPeakBand(1);
        std::vector<UBYTE> payload(63, 0);
        payload[62] = 9;
        cReportCapture reports;
        const cNetObject* driver = runtime.Router().FindObject("MeteringScreen RTA Widget Driver");
        runtime.Post(MakeMessage(driver->GetHandle(), 0x1000, payload));
        runtime.Drain();
        QCOMPARE(reports.CountErrors(QStringLiteral("cRTAWidgetBase::NewMeterValue() not implemented! Override in subclass")),
                 31);
        QCOMPARE(screen.Highlighted(), QList<int> { 9 });
    }

    void unlinking()
    {
        cTestRuntime runtime;
        sScreen screen(runtime);
        screen.mDisplay.LinkMeters(0xFF);
        runtime.Drain();
        for (const cPeakHoldMeterWidget* meter : screen.mDisplay.GetLeftMeters())
            QVERIFY(!meter->IsLinked());
        screen.ShowPeakBand(1);
        screen.PeakBand(5);
        QCOMPARE(screen.Highlighted(), QList<int>());
    }
};

VX_TEST_CLASS(tst_RTAWidget)

} // namespace tst_rtawidget

#include "tst_rtawidget.moc"
