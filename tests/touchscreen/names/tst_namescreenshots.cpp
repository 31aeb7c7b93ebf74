// The small widgets of the touch-screen pages on one page (the clock at 09:05:07 with its digits
// inside their fields, a month of the calendar, the colour buttons), then the name and colour popup open over it, captured under Xvfb
// (the touchscreen.names.screenshots test) from the X screen, otherwise rendered offscreen. With
// VX_SCREENSHOT_DIR set, the pictures are written there as small-widgets.png and
// name-colour-popup.png.
#include "console/channels/channeltesthelpers.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/names/nameandcolourpopup.h"
#include "touchscreen/names/namestesthelpers.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/calendarwidget.h"
#include "ui/switches/channelcolourselectwidget.h"
#include "ui/widgets/clockwidget.h"
#include "ui_nameandcolourpopup.h"

#include <QScopeGuard>
#include <QTest>

namespace tst_namescreenshots {

// The conversion gives both pictures one opaque 32-bit format, so the colour checks read plain
// red, green and blue values whatever format the capture came in.
QImage Capture(QWidget& window, const QString& fileName)
{
    return vxtest::CaptureWindow(window, fileName).convertToFormat(QImage::Format_RGB32);
}

// The widget must be a descendant of the window, as mapTo requires. The result is in window
// coordinates, which serve as picture coordinates while one picture pixel stands for one window
// pixel.
QRect OnScreen(QWidget* window, QWidget* widget)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Whether the rectangle of the picture holds a pixel within 40 of the colour in every component.
bool HasColour(const QImage& image, const QRect& rect, QColor colour)
{
    // Clipping keeps pixelColor within the picture. A rectangle wholly outside it becomes empty,
    // the loops do not run and the answer is false.
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The limit is strict: for (0, 204, 255) red may be 0 to 39, green 165 to 243 and blue
            // 216 to 255. A difference of exactly 40 fails.
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

class tst_NameScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void SmallWidgetsAndThePopup()
    {
        namestest::sQuickNames names;
        channeltest::sChannelFixture model;
        cKivUIManagerHolder::Instance();
        // Declared before the holder and the popup, so it runs after both are destroyed but before
        // the model and the names go. It also runs when a failed check returns early.
        const auto release = qScopeGuard([] {
            cKivUIManagerHolder::DestroyInstance();
            cImageManager::DestroyInstance();
        });
        auto* page = new cFormBase;
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, QColor(40, 40, 40));
        page->setPalette(palette);
        // Without this a child widget does not paint its palette's Window colour. The dark grey is
        // far from the colours looked for below.
        page->setAutoFillBackground(true);
        cFormHolder holder(nullptr, page);
        holder.setFixedSize(800, 600);
        holder.ActivateForm();

        // The clock takes its time from this function, so the digits are the same on every run.
        auto* clock = new cClockWidget([] { return QTime(9, 5, 7); }, page);
        clock->move(10, 10);
        auto* colours = new cChannelColourSelectWidget(page);
        colours->SetButtonSize(50);
        colours->move(300, 15);
        colours->SetSelectedColour(LCD_BACKLIGHT_GREEN);
        auto* calendar = new cCalendarWidget(page);
        calendar->setGeometry(10, 90, 780, 500);
        calendar->SetSelectedDate(QDate(2026, 6, 15));

        const QImage widgets = Capture(holder, QStringLiteral("small-widgets.png"));
        // The later checks use widget positions as pixel positions, which holds only if the
        // picture has the holder's size.
        QCOMPARE(widgets.size(), QSize(800, 600));
        QVERIFY(HasColour(widgets, OnScreen(&holder, clock->GetHoursField()), QColor(0, 204, 255)));
        QVERIFY(HasColour(widgets, OnScreen(&holder, clock->GetSecondsField()), QColor(0, 204, 255)));
        // The digits fit their fields: no ink in a field's first or last column.
        for (cTextDisplay* field : { clock->GetHoursField(), clock->GetMinutesField(), clock->GetSecondsField() }) {
            // QRect::right() is left + width - 1, the last column inside: a field at x 10 that is
            // 30 wide is checked at columns 10 and 39.
            const QRect area = OnScreen(&holder, field);
            QVERIFY(!HasColour(widgets, QRect(area.left(), area.top(), 1, area.height()), QColor(0, 204, 255)));
            QVERIFY(!HasColour(widgets, QRect(area.right(), area.top(), 1, area.height()), QColor(0, 204, 255)));
        }
        const QRect selectedTile = OnScreen(&holder, colours->GetButton(LCD_BACKLIGHT_GREEN));
        QVERIFY(HasColour(widgets, QRect(selectedTile.center().x(), selectedTile.top(), 1, 3), QColor(191, 191, 191)));
        // The index is that of day 1, so the 15th is 14 cells further on.
        const QRect selectedDay = OnScreen(&holder, calendar->GetCell(calendar->GetFirstDayIndex() + 14));
        // An exact match, unlike HasColour, at one point just inside the cell's corner.
        QCOMPARE(widgets.pixelColor(selectedDay.left() + 4, selectedDay.top() + 4), QColor(255, 0, 0));

        cNameAndColourPopup popup;
        popup.Setup(page);
        cChannel* channel = model.Channel(STRIP_INPUT, 2);
        channel->SetLCDBacklightColour(LCD_BACKLIGHT_YELLOW);
        channel->SetName(QStringLiteral("Snare"));
        model.mRuntime.Drain();
        popup.ChangeChannel(channel);
        popup.Open();
        const QImage open = Capture(holder, QStringLiteral("name-colour-popup.png"));
        Ui::cNameAndColourPopup& ui = *popup.GetUi();
        // The popup is centred in the holder: 33 + 734 + 33 = 800 and 29 + 542 + 29 = 600.
        QCOMPARE(OnScreen(&holder, &popup), QRect(33, 29, 734, 542));
        const QRect header = OnScreen(&holder, ui.mNameAndColourPanel);
        // Three pixels at the header's left edge, halfway down, must show the yellow given to the
        // channel above.
        QVERIFY(HasColour(open, QRect(header.left(), header.center().y(), 3, 1), QColor(255, 255, 0)));
        QVERIFY(HasColour(open, OnScreen(&holder, ui.mNameDisplay), QColor(255, 255, 255)));
        const QRect yellowTile = OnScreen(&holder, ui.mColourSelect->GetButton(LCD_BACKLIGHT_YELLOW));
        QVERIFY(HasColour(open, QRect(yellowTile.center().x(), yellowTile.top(), 1, 3), QColor(191, 191, 191)));
        QVERIFY(OnScreen(&holder, &popup).contains(OnScreen(&holder, ui.mChannelNameWidget)));
        popup.Close();
    }
};

VX_TEST_CLASS(tst_NameScreenshots)

} // namespace tst_namescreenshots

#include "tst_namescreenshots.moc"
