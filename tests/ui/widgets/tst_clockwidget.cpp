// The clock on a time source the test sets: two-digit fields, all filled at the start (also at
// midnight), only changed fields rewritten, one reading of the time per tick; its generated tree;
// the widest time in the stand-in of its seven-segment face fits its fields unclipped.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/widgets/clockwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QBoxLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace tst_clockwidget {

// A time the test moves; counts how often it is read.
struct sManualTime
{
    cClockWidget::tTimeSource Source()
    {
        return [this] {
            ++mReads;
            return mTime;
        };
    }
    QTime mTime;
    int mReads = 0;
};

struct sFieldSpies
{
    explicit sFieldSpies(cClockWidget& clock)
        : mHours(clock.GetHoursField(), &cTextDisplay::UpdateVisuals)
        , mMinutes(clock.GetMinutesField(), &cTextDisplay::UpdateVisuals)
        , mSeconds(clock.GetSecondsField(), &cTextDisplay::UpdateVisuals)
    {
    }
    int Total() const { return int(mHours.count() + mMinutes.count() + mSeconds.count()); }
    QSignalSpy mHours;
    QSignalSpy mMinutes;
    QSignalSpy mSeconds;
};

QStringList Shown(const cClockWidget& clock)
{
    return { clock.GetHoursField()->GetText(), clock.GetMinutesField()->GetText(),
             clock.GetSecondsField()->GetText() };
}

// Whether a column of the picture holds a pixel of the clock's digit colour.
bool ColumnHasDigitInk(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == QColor(0, 204, 255))
            return true;
    return false;
}

class tst_ClockWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void ShowsTwoDigitFields()
    {
        sManualTime time { QTime(9, 5, 7) };
        cClockWidget clock(time.Source());
        QCOMPARE(Shown(clock), QStringList({ "09", "05", "07" }));
        QCOMPARE(time.mReads, 1);
        QCOMPARE(clock.GetTimer()->interval(), 500);
        QVERIFY(clock.GetTimer()->isActive());

        sFieldSpies spies(clock);
        clock.UpdateTime();
        QCOMPARE(spies.Total(), 0);
        time.mTime = QTime(9, 5, 8);
        clock.UpdateTime();
        QCOMPARE(spies.mSeconds.count(), 1);
        QCOMPARE(spies.Total(), 1);
        // The hour turns with one reading of the time: never "09:00".
        time.mTime = QTime(9, 59, 59);
        clock.UpdateTime();
        time.mTime = QTime(10, 0, 0);
        const int reads = time.mReads;
        clock.UpdateTime();
        QCOMPARE(time.mReads, reads + 1);
        QCOMPARE(Shown(clock), QStringList({ "10", "00", "00" }));
    }

    void MidnightFillsEveryField()
    {
        sManualTime time { QTime(0, 0, 0) };
        cClockWidget clock(time.Source());
        QCOMPARE(Shown(clock), QStringList({ "00", "00", "00" }));
    }

    void GeneratedTree()
    {
        cClockWidget clock;
        QCOMPARE(clock.objectName(), QStringLiteral("cClockWidget"));
        QCOMPARE(clock.size(), QSize(215, 63));
        auto* frame = clock.findChild<cStyledPanel*>(QStringLiteral("mFrame"));
        auto* hoursMinutes = clock.findChild<cStyledPanel*>(QStringLiteral("mHoursMinutesPanel"));
        auto* seconds = clock.findChild<cStyledPanel*>(QStringLiteral("mSecondsPanel"));
        QVERIFY(frame && hoursMinutes && seconds);
        QCOMPARE(hoursMinutes->GetStyleIndex(), 6);
        QCOMPARE(hoursMinutes->GetFillKind(), int(cStyledPanel::FILL_SOLID));
        QCOMPARE(hoursMinutes->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        auto* inner = frame->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_4"));
        QVERIFY(inner);
        QCOMPARE(inner->spacing(), 5);
        QCOMPARE(inner->contentsMargins(), QMargins(5, 5, 5, 5));
        auto* digits = hoursMinutes->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
        QVERIFY(digits);
        QCOMPARE(digits->contentsMargins(), QMargins(9, 2, 9, 2));
        auto* separator = clock.findChild<cTextDisplay*>(QStringLiteral("mSeparator"));
        QVERIFY(separator);
        QCOMPARE(separator->GetText(), QStringLiteral(":"));
        QCOMPARE(separator->minimumSize(), QSize(22, 49));
        QCOMPARE(clock.GetHoursField()->minimumSize(), QSize(44, 49));
        QCOMPARE(clock.GetHoursField()->GetFontAndColour(), &FC_DIGITAL7_MONO_36_0_204_255);
    }

    // Every two-digit value of the time, and the separator, fits its field in the substitute font at
    // 36 points; the clock keeps its size and its fields theirs, and the widest digits drawn leave
    // the fields' edge columns clear (nothing clipped).
    void WidestTimeFitsTheFields()
    {
        sManualTime time { QTime(8, 8, 8) };
        cClockWidget clock(time.Source());
        clock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        const QFont& font = FC_DIGITAL7_MONO_36_0_204_255.GetFont();
        QCOMPARE(font.pointSize(), 36);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("DSEG7 Classic"));
        const QFontMetrics metrics(font);
        int widest = 0;
        for (int value = 0; value < 60; ++value)
            widest = qMax(widest, metrics.horizontalAdvance(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))));
        auto* separator = clock.findChild<cTextDisplay*>(QStringLiteral("mSeparator"));
        QVERIFY(separator);
        QVERIFY2(clock.sizeHint().width() <= 215, qPrintable(QString::number(clock.sizeHint().width())));
        QCOMPARE(clock.size(), QSize(215, 63));
        QCOMPARE(separator->width(), 22);
        QVERIFY(metrics.horizontalAdvance(QLatin1Char(':')) <= separator->width());
        for (cTextDisplay* field : { clock.GetHoursField(), clock.GetMinutesField(), clock.GetSecondsField() }) {
            QCOMPARE(field->size(), QSize(44, 49));
            QVERIFY2(widest <= field->width(), qPrintable(QStringLiteral("%1 > %2").arg(widest).arg(field->width())));
            QCOMPARE(field->GetText(), QStringLiteral("08"));
            const QImage drawn = field->grab().toImage();
            int inkColumns = 0;
            for (int x = 0; x < drawn.width(); ++x)
                inkColumns += ColumnHasDigitInk(drawn, x) ? 1 : 0;
            QVERIFY(inkColumns > 0);
            QVERIFY(!ColumnHasDigitInk(drawn, 0));
            QVERIFY(!ColumnHasDigitInk(drawn, drawn.width() - 1));
        }
    }
};

VX_TEST_CLASS(tst_ClockWidget)

} // namespace tst_clockwidget

#include "tst_clockwidget.moc"
