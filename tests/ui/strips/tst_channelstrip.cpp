// The channel strip tile on the channel model: its sizes by width mode and arrangement, a stereo
// input pair shown by its left member, names cut to five characters, a strip without channel, the
// fixed-width spacer, the veil of a disabled strip, the presses it reports and its frame fills.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripstesthelpers.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_channelstrip {

using stripstest::Key;
using stripstest::sStripFixture;

// Each test builds its own sStripFixture before any strip. The fixture installs the channel
// manager that strips find through a static setter, and its destructor sets that manager back to
// null, so strips declared after it are gone by then. Strips are built straight on the stack and
// read through their getters; where only the painting can tell, they are rendered to a picture and
// single pixels are compared.
class tst_ChannelStrip : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the other slots, so the fonts are loaded before any strip is
    // built.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void Sizes_data()
    {
        QTest::addColumn<int>("widthMode");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("touch");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("hint");
        QTest::newRow("narrow vertical") << 2 << 1 << 0 << QSize(29, 88) << QSize(29, 88);
        // Being touchable widens only the preferred width, from 29 to 38. The minimum stays 29, so
        // a crowded layout can still squeeze the strip.
        QTest::newRow("narrow vertical touchable") << 2 << 1 << 1 << QSize(29, 88) << QSize(38, 88);
        QTest::newRow("narrow") << 2 << 0 << 1 << QSize(40, 88) << QSize(40, 88);
        QTest::newRow("wide horizontal") << 1 << 1 << 0 << QSize(66, 88) << QSize(66, 88);
        QTest::newRow("wide vertical") << 0 << 0 << 1 << QSize(66, 88) << QSize(66, 88);
    }
    void Sizes()
    {
        QFETCH(int, widthMode);
        QFETCH(int, vertical);
        QFETCH(int, touch);
        QFETCH(QSize, minimum);
        QFETCH(QSize, hint);
        sStripFixture fixture;
        // The empty key and a real input must give the same sizes, so an empty place keeps its
        // room in a row. They differ in the panel, which only the key that is not empty gets.
        for (const sChannelStripKey& key : { Key(0, 0), Key(1, 0) }) {
            cChannelStripWidget strip(key, UBYTE(touch), 1, UBYTE(vertical), widthMode);
            QCOMPARE(strip.minimumSizeHint(), minimum);
            QCOMPARE(strip.sizeHint(), hint);
            QCOMPARE(strip.GetPanel() != nullptr, !key.IsEmpty());
        }
    }

    // The right member of a linked pair shows and follows the left one.
    void StereoPairShowsItsLeftMember()
    {
        // Pairs are counted from 0, so pair 2 links the inputs numbered 4 and 5, which the labels
        // show as 5/6.
        sStripFixture fixture(channeltest::LinkedPairs({ 2 }));
        fixture.Name(Key(1, 4), QStringLiteral("Keys"));
        cChannelStripWidget strip(Key(1, 5), 1, 1, 0, 2);
        // The strip keeps the key it was built with and holds the left member's key beside it.
        // Label, key text, object name and shown name all follow the displayed key: number 4 gives
        // "1 5" and "Input Channel Strip 5".
        QCOMPARE(strip.GetKey(), Key(1, 5));
        QCOMPARE(strip.GetDisplayedKey(), Key(1, 4));
        QCOMPARE(strip.GetTopLabel()->GetText(), QStringLiteral("StIp 5/6"));
        QCOMPARE(strip.GetKeyText(), QStringLiteral("1 5"));
        QCOMPARE(strip.objectName(), QStringLiteral("Input Channel Strip 5"));
        QCOMPARE(strip.GetShownName(), QStringLiteral("Keys"));
        fixture.Name(Key(1, 4), QStringLiteral("Piano"));
        // The wait lets the event loop run, so the check also holds if the new name reaches the
        // strip a little later.
        QTRY_COMPARE(strip.GetShownName(), QStringLiteral("Piano"));
        // The fourth argument set to 1 breaks the label into two lines; the third set to 0,
        // further down, leaves only the numbers.
        cChannelStripWidget stacked(Key(1, 5), 1, 1, 1, 2);
        QCOMPARE(stacked.GetTopLabel()->GetText(), QStringLiteral("StIp\n5/6"));
        cChannelStripWidget numberOnly(Key(1, 5), 1, 0, 1, 2);
        QCOMPARE(numberOnly.GetTopLabel()->GetText(), QStringLiteral("5/6"));
    }

    void NamesAreCutToFive()
    {
        sStripFixture fixture;
        fixture.Name(Key(1, 0), QStringLiteral("Vocal 1"));
        cChannelStripWidget strip(Key(1, 0), 1, 1, 1, 2);
        // Only the shown text is cut: "Vocal 1" has seven characters and shows as "Vocal", while
        // GetName still returns the whole name.
        QCOMPARE(strip.GetShownName(), QStringLiteral("Vocal"));
        QCOMPARE(strip.GetName(), QStringLiteral("Vocal 1"));
        // The name panel is 21 by 58 here and the same size turned on its side, 58 by 21, on the
        // wide strip below.
        QCOMPARE(strip.GetNamePanel()->size(), QSize(21, 58));
        cChannelStripWidget wide(Key(1, 0), 0, 1, 0, 1);
        QCOMPARE(wide.GetNamePanel()->size(), QSize(58, 21));
    }

    // An FX send the mixer does not have: "INVALID" whole on the red texture, white border, no tint.
    void StripWithoutChannel()
    {
        sStripFixture fixture;
        cChannelStripWidget strip(Key(STRIP_MONO_FX_SEND, 7), 1, 1, 1, 2);
        QVERIFY(!strip.HasChannel());
        // This word has seven letters, so the cut to five must not be applied to it as it is to
        // channel names.
        QCOMPARE(strip.GetShownName(), QStringLiteral("INVALID"));
        QCOMPARE(strip.GetPanel()->GetFillKind(), int(cStyledPanel::FILL_IMAGE));
        QCOMPARE(strip.GetPanel()->GetBackgroundColour(), QColor(40, 40, 40, 150));
        QCOMPARE(strip.GetNamePanel()->GetBorderColour(), QColor(255, 255, 255, 200));
        strip.resize(40, 120);
        QCOMPARE(strip.GetPanel()->GetBackgroundColour(), QColor(40, 40, 40, 150));
        // With a channel the panel is tinted from the brightened colour.
        cChannelStripWidget input(Key(1, 0), 1, 1, 1, 2);
        // In Qt, darker(200) halves the brightness. The alpha is set afterwards, as the tint lies
        // half transparent over the panel.
        QColor tint = input.GetStripColour().darker(200);
        tint.setAlpha(100);
        QCOMPARE(input.GetPanel()->GetBackgroundColour(), tint);
        // Brightening adds 60 to each colour channel and stops at 255: 10 becomes 70, while 200
        // and 250 would pass the limit and become 255.
        QCOMPARE(cChannelStripWidget::BrightenColour(QColor(10, 200, 250)), QColor(70, 255, 255, 255));
    }

    void FixedWidthIsASpacer()
    {
        sStripFixture fixture;
        cChannelStripWidget strip(Key(1, 0), 1, 1, 1, 2);
        strip.resize(40, 88);
        const QImage before = stripstest::Render(strip);
        strip.SetFixedStripWidth(12);
        // The fixed width lowers the minimum width to 0 and keeps the height of 88. The strip
        // takes its new width within the call, with no layout or later resize involved.
        QCOMPARE(strip.minimumSizeHint(), QSize(0, 88));
        QCOMPARE(strip.width(), 12);
        QVERIFY(strip.IsOccupied());
        // The word is painted (white pixels of text in the frame's middle band).
        strip.GetPanel()->hide();
        const QImage spacer = stripstest::Render(strip);
        // The band is 8 by 48 pixels. A pixel counts only when both red and alpha are above 200,
        // which leaves out the plain frame fill: it is white too, but has an alpha of only 50.
        int white = 0;
        for (int y = 20; y < 68; ++y)
            for (int x = 2; x < 10; ++x)
                white += qRed(spacer.pixel(x, y)) > 200 && qAlpha(spacer.pixel(x, y)) > 200 ? 1 : 0;
        QVERIFY(white > 10);
        QVERIFY(before != spacer);
    }

    void PressesAndVeil()
    {
        sStripFixture fixture;
        QWidget window;
        window.resize(100, 120);
        auto* strip = new cChannelStripWidget(Key(1, 0), 1, 1, 1, 2, &window);
        strip->setGeometry(10, 10, 38, 88);
        window.show();
        // Clicks sent through the window handle need a window that is really on screen, since Qt
        // then looks up the widget under the point itself.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy touched(strip, &cChannelStripWidget::Touched);
        QTest::mouseClick(strip, Qt::RightButton, {}, QPoint(5, 70));
        QCOMPARE(touched.count(), 0);
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(5, 70));
        QCOMPARE(touched.count(), 1);
        // The second argument of the signal is the press position in the strip's own coordinates.
        QCOMPARE(touched.at(0).at(1).toPoint(), QPoint(5, 70));
        // Presses through the window reach the widget under the pointer.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 40));
        QCOMPARE(touched.count(), 2);

        strip->setEnabled(false);
        QVERIFY(strip->GetVeil()->isVisible());
        QCOMPARE(strip->GetVeil()->GetColour(), QColor(255, 255, 255, 80));
        // The veil leaves one pixel free on every side: 38 by 88 becomes 36 by 86, starting at (1,
        // 1).
        QCOMPARE(strip->GetVeil()->geometry(), QRect(1, 1, 36, 86));
        // The point (15, 80) lies inside the strip, at (5, 70) in its own coordinates, where a
        // press was reported earlier. The count stays at 2 because the strip is disabled.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(15, 80));
        QCOMPARE(touched.count(), 2);
        strip->setEnabled(true);
        QVERIFY(strip->GetVeil()->isHidden());
        // (Another place, so the click is not taken for the second of a double click.)
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 60));
        QCOMPARE(touched.count(), 3);
        // A strip that is not touch-enabled reports nothing.
        cChannelStripWidget plain(Key(1, 0), 0, 1, 1, 2);
        QSignalSpy plainTouched(&plain, &cChannelStripWidget::Touched);
        QTest::mouseClick(&plain, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(plainTouched.count(), 0);
    }

    void FrameFills_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("plain") << false << QColor(255, 255, 255, 50);
        QTest::newRow("selected") << true << QColor(255, 200, 0, 200);
    }
    void FrameFills()
    {
        QFETCH(bool, selected);
        QFETCH(QColor, fill);
        sStripFixture fixture;
        // An empty key builds no panel, so nothing covers the frame's fill at the pixel read
        // below.
        cChannelStripWidget strip(Key(0, 0), 1, 1, 1, 2);
        strip.resize(38, 88);
        strip.SetSelected(selected);
        QCOMPARE(strip.IsSelected(), selected);
        const QColor painted = QColor::fromRgba(stripstest::Render(strip).pixel(3, 3));
        // The alpha must match exactly, but the colours may differ by 2, since blending at a low
        // alpha such as 50 rounds the colour channels.
        QCOMPARE(painted.alpha(), fill.alpha());
        QVERIFY(std::abs(painted.red() - fill.red()) <= 2 && std::abs(painted.green() - fill.green()) <= 2
                && std::abs(painted.blue() - fill.blue()) <= 2);
        // ToggleSelected returns the state after the change, not the one before.
        QCOMPARE(strip.ToggleSelected(), !selected);
    }
};

VX_TEST_CLASS(tst_ChannelStrip)
} // namespace tst_channelstrip
#include "tst_channelstrip.moc"
