// The row of eight colour buttons: placement from the widget's width, tiles drawn from the
// backlight palette, and the two selection signals (every change, the user's presses only).
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/switches/channelcolourselectwidget.h"
#include "ui/switches/switchestesthelpers.h"
#include "ui/switches/switchwidget.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_channelcolourselectwidget {

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class tst_ChannelColourSelectWidget : public QObject
{
    Q_OBJECT

private slots:
    void ButtonsFollowTheWidth()
    {
        cChannelColourSelectWidget select;
        QCOMPARE(select.sizeHint(), QSize(355, 40));
        select.SetButtonSize(50);
        QCOMPARE(select.size(), QSize(435, 50));
        select.show();
        QVERIFY(QTest::qWaitForWindowExposed(&select));
        for (int i = 0; i < cChannelColourSelectWidget::kNumberOfButtons; ++i)
            QCOMPARE(select.GetButton(i)->geometry(), QRect(i * 55, 0, 50, 50));

        for (int width : { 34, 20, 0 }) {
            select.setFixedSize(width, 50);
            QTest::qWait(0);
            QCOMPARE(select.GetButtonWidth(), 0);
        }
    }

    void SelectionSignals()
    {
        cChannelColourSelectWidget select;
        select.SetButtonSize(50);
        QSignalSpy changed(&select, &cChannelColourSelectWidget::ColourSelectionChanged);
        QSignalSpy user(&select, &cChannelColourSelectWidget::UserColourSelection);
        select.SetSelectedColour(LCD_BACKLIGHT_YELLOW);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).value<eLCDBacklightColours>(), LCD_BACKLIGHT_YELLOW);
        QCOMPARE(user.count(), 0);
        QCOMPARE(select.GetSelectedColour(), LCD_BACKLIGHT_YELLOW);

        switchestest::Press(select.GetButton(5));
        switchestest::Release(select.GetButton(5));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(user.count(), 1);
        QCOMPARE(user.last().at(0).value<eLCDBacklightColours>(), LCD_BACKLIGHT_PURPLE);
        QCOMPARE(select.GetButton(3)->GetState(), UBYTE(0));
        QCOMPARE(select.GetButton(5)->GetState(), UBYTE(1));
    }

    // A channel may hold a colour no button stands for (9): no button is lit and nothing is
    // reported; choosing a colour again, by the program or by a press on the button of the
    // colour shown before, lights its button.
    void aColourWithoutAButtonLightsNone()
    {
        cChannelColourSelectWidget select;
        select.SetButtonSize(50);
        select.SetSelectedColour(LCD_BACKLIGHT_YELLOW);
        QSignalSpy changed(&select, &cChannelColourSelectWidget::ColourSelectionChanged);
        QSignalSpy user(&select, &cChannelColourSelectWidget::UserColourSelection);
        const auto lit = [&select] {
            int count = 0;
            for (int i = 0; i < cChannelColourSelectWidget::kNumberOfButtons; ++i)
                count += select.GetButton(i)->GetState() != 0 ? 1 : 0;
            return count;
        };
        vxtest::cReportCapture reports;
        select.SetSelectedColour(eLCDBacklightColours(9));
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('|')));
        QCOMPARE(lit(), 0);
        QCOMPARE(int(select.GetSelectedColour()), 9);

        select.SetSelectedColour(LCD_BACKLIGHT_YELLOW);
        QCOMPARE(lit(), 1);
        QCOMPARE(select.GetButton(3)->GetState(), UBYTE(1));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(select.GetSelectedColour(), LCD_BACKLIGHT_YELLOW);

        select.SetSelectedColour(eLCDBacklightColours(9));
        switchestest::Press(select.GetButton(3));
        switchestest::Release(select.GetButton(3));
        QCOMPARE(user.count(), 1);
        QCOMPARE(user.last().at(0).value<eLCDBacklightColours>(), LCD_BACKLIGHT_YELLOW);
        QCOMPARE(lit(), 1);
        QCOMPARE(select.GetButton(3)->GetState(), UBYTE(1));
        QCOMPARE(select.GetSelectedColour(), LCD_BACKLIGHT_YELLOW);
        QVERIFY(reports.Errors().isEmpty());
    }

    void TilesFromThePalette()
    {
        cChannelColourSelectWidget select;
        select.SetButtonSize(50);
        select.SetSelectedColour(LCD_BACKLIGHT_RED);
        const QImage image = Render(select);
        // Button 0 (off) is black, edged black while unselected.
        QCOMPARE(image.pixelColor(25, 25), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(25, 1), QColor(0, 0, 0));
        // The selected red tile is edged light grey; the unselected green one is dimmed.
        QCOMPARE(image.pixelColor(55 + 25, 1), QColor(191, 191, 191));
        QVERIFY(image.pixelColor(55 + 25, 25).red() > 100);
        const QColor green = image.pixelColor(110 + 25, 25);
        QVERIFY(green.green() > 0 && green.green() < 200 && green.red() == 0);
    }
};

VX_TEST_CLASS(tst_ChannelColourSelectWidget)

} // namespace tst_channelcolourselectwidget

#include "tst_channelcolourselectwidget.moc"
