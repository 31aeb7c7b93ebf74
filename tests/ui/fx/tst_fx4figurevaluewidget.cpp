/*
 * Drives one value widget without showing it and reads its four single-figure displays back, first
 * as text and then as geometry. Text goes in through TextChanged, and the boxes follow from the
 * widget's fixed size and SetTextLayout. The two slots share nothing, since widget and images are
 * built afresh in both.
 */
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/fx/fx4figurevaluewidget.h"

#include <QTest>

namespace tst_fx4figurevaluewidget {

class tst_FX4FigureValueWidget : public QObject
{
    Q_OBJECT
private slots:
    void textsBecomeFourFigures()
    {
        sValueWidgetImages images;
        cFX4FigureValueWidget widget(&FC_DIGITAL7_20_197_0_57, &images, nullptr);
        // Joins the displays in index order, so one comparison covers text and position: "0500"
        // fails if the leading zero is dropped or the figures shift.
        const auto figures = [&widget] {
            QString shown;
            for (int figure = 0; figure < cFX4FigureValueWidget::kFigures; ++figure)
                shown += widget.GetFigureDisplay(figure)->GetText();
            return shown;
        };
        widget.TextChanged(QStringLiteral("1234"));
        QCOMPARE(figures(), QStringLiteral("1234"));
        widget.TextChanged(QStringLiteral("0500"));
        QCOMPARE(figures(), QStringLiteral("0500"));
        // A fifth character is cut off at the end, so "12345" shows as "1234".
        widget.TextChanged(QStringLiteral("12345"));
        QCOMPARE(figures(), QStringLiteral("1234"));

        vxtest::cReportCapture reports;
        widget.TextChanged(QStringLiteral("123"));
        // Text that is too short is reported and changes nothing: the figures stay at "1234" from
        // the call before, and are not blanked or padded.
        QVERIFY(reports.HasError(QStringLiteral("TextChanged: 123")));
        QCOMPARE(figures(), QStringLiteral("1234"));
    }

    void boxesFollowTheLayout_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("first");
        QTest::newRow("right, 71") << 2 << 71 << 14 << 7;
        QTest::newRow("right, 60") << 2 << 60 << 12 << 6;
        QTest::newRow("right, 61") << 2 << 61 << 12 << 7;
        // With width 65 the four boxes take 4 * 13 = 52, leaving 13 pixels. Mode 0 puts 6 of them
        // before the first box and 7 after the last, and mode 2, in the next row, the other way
        // round.
        QTest::newRow("left, 65") << 0 << 65 << 13 << 6;
        QTest::newRow("right, 65") << 2 << 65 << 13 << 7;
    }
    void boxesFollowTheLayout()
    {
        QFETCH(int, mode);
        QFETCH(int, width);
        QFETCH(int, box);
        QFETCH(int, first);
        sValueWidgetImages images;
        cFX4FigureValueWidget widget(&FC_DIGITAL7_20_197_0_57, &images, nullptr);
        widget.setFixedSize(width, 46);
        widget.SetTextLayout(cKivUIUtility::eAlignment(mode), 6);
        for (int figure = 0; figure < cFX4FigureValueWidget::kFigures; ++figure)
            QCOMPARE(widget.GetFigureDisplay(figure)->geometry(), QRect(first + figure * box, 0, box, 46));
        // A figure's new text moves no box.
        widget.TextChanged(QStringLiteral("2700"));
        QCOMPARE(widget.GetFigureDisplay(3)->geometry(), QRect(first + 3 * box, 0, box, 46));
    }
};

VX_TEST_CLASS(tst_FX4FigureValueWidget)
} // namespace tst_fx4figurevaluewidget
#include "tst_fx4figurevaluewidget.moc"
