// The toolbar base's texts and lazy background, the north toolbar's band and the south toolbar's
// plain and notched bands, probed pixel by pixel.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/constants/fonts.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui/toolbars/southtoolbar.h"
#include "ui/toolbars/toolbartesthelpers.h"

#include <QFontMetricsF>
#include <QTest>

namespace tst_toolbarbackgrounds {

using toolbartest::cRecordingDialog;
using toolbartest::sHolderRun;

// Counts background renders and paints.
class cCountingNorthToolbar : public cNorthToolbar
{
public:
    using cNorthToolbar::cNorthToolbar;
    QPixmap Background() const { return GetBackgroundPixmap(); }
    int mRenders = 0;
    int mPaints = 0;

protected:
    void RenderBackground() override
    {
        // Counted apart from the paints, so that a test can tell a repaint of the stored pixmap
        // from a new rendering.
        ++mRenders;
        cNorthToolbar::RenderBackground();
    }
    void paintEvent(QPaintEvent* event) override
    {
        ++mPaints;
        cNorthToolbar::paintEvent(event);
    }
};

class cPaintCountingSouthToolbar : public cSouthToolbar
{
public:
    using cSouthToolbar::cSouthToolbar;
    QPixmap Background() const { return GetBackgroundPixmap(); }
    int mPaints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++mPaints;
        cSouthToolbar::paintEvent(event);
    }
};

// The tolerance covers red, green and blue, while alpha must match exactly. As the expected
// colours are opaque, a half transparent pixel fails whatever its colour. With the default of 3, a
// grey of 70 accepts 67 to 73.
bool Near(const QColor& actual, const QColor& expected, int tolerance = 3)
{
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance && actual.alpha() == expected.alpha();
}

class tst_ToolbarBackgrounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void NorthBandHasRoundedBottomCornersAndRendersOncePerResize()
    {
        QWidget page;
        auto* toolbar = new cCountingNorthToolbar(&page);
        // Sized before the page is shown, so the first rendering is already made at 190 x 40 and
        // the count starts at 1.
        toolbar->setGeometry(5, 0, 190, 40);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE(toolbar->mRenders, 1);
        const QImage band = toolbar->Background().toImage();
        QCOMPARE(band.size(), QSize(190, 40));
        // Corners centred at (10.5, 29.5) and (179.5, 29.5): the very corners stay clear, the sides
        // run straight down to y 29.5 and the top edge is open.
        QCOMPARE(band.pixelColor(0, 39).alpha(), 0);
        QCOMPARE(band.pixelColor(189, 39).alpha(), 0);
        QVERIFY(Near(band.pixelColor(0, 28), QColor(0, 0, 0), 40));
        QVERIFY(Near(band.pixelColor(189, 28), QColor(0, 0, 0), 40));
        // Two rows below the arc's start the distance is about 10.2, just past the edge. The pixel
        // is only partly covered, hence a check for less than full alpha and not for 0.
        QVERIFY(band.pixelColor(0, 31).alpha() < 255);
        QVERIFY(Near(band.pixelColor(95, 0), QColor(70, 70, 70)));
        QVERIFY(Near(band.pixelColor(20, 39), QColor(0, 0, 0), 40));

        // Two resizes, one paint: one render; a title change: a paint, no render.
        toolbar->resize(200, 40);
        toolbar->resize(210, 40);
        // Read before control returns to the event loop, so the paint awaited next is the one that
        // serves both resizes. Rendering inside each resize would make the count 3 instead of 2.
        const int paints = toolbar->mPaints;
        QTRY_VERIFY(toolbar->mPaints > paints);
        QCOMPARE(toolbar->mRenders, 2);
        QCOMPARE(toolbar->Background().width(), 210);
        toolbar->SetTitle(QStringLiteral("Setup"));
        const int titled = toolbar->mPaints;
        QTRY_VERIFY(toolbar->mPaints > titled);
        QCOMPARE(toolbar->mRenders, 2);
    }

    void TitleAndSubtitlePositions()
    {
        cNorthToolbar toolbar;
        toolbar.resize(190, 40);
        toolbar.SetTitle(QStringLiteral("Setup"));
        const qreal width = QFontMetricsF(FD_SWIS_BLKCN_20.GetFont()).horizontalAdvance(QStringLiteral("Setup"));
        // The title's width is stretched by 1.35 and 11 is added: a title 40 wide would put the
        // subtitle at 65, and an empty one leaves 11.
        QCOMPARE(toolbar.GetSubtitleX(), int(width * 1.35 + 11));
        // 20 is the middle of the 40 pixel bar; half the ascent below it centres the capitals.
        QCOMPARE(toolbar.GetTextBaseline(), int(20 + 0.5 * FD_SWIS_BLKCN_20.GetAscent()));
        toolbar.SetTitle(QString());
        QCOMPARE(toolbar.GetSubtitleX(), 11);

        // The title's pixels start at x 8 (the glyph's own bearing aside).
        toolbar.SetTitle(QStringLiteral("IIII"));
        toolbar.SetSubtitle(QStringLiteral("Inputs"));
        const QImage image = toolbartest::RenderAlone(toolbar);
        int firstTitleColumn = -1;
        // Columns are searched from the left and the outer condition ends the search at the first
        // hit, since break leaves only the inner loop. If nothing matches, the value stays -1 and
        // fails the range check, which prints it.
        for (int x = 0; x < 40 && firstTitleColumn < 0; ++x)
            for (int y = 0; y < 40; ++y)
                if (Near(image.pixelColor(x, y), QColor(200, 200, 200), 60)) {
                    firstTitleColumn = x;
                    break;
                }
        QVERIFY2(firstTitleColumn >= 8 && firstTitleColumn <= 11, qPrintable(QString::number(firstTitleColumn)));
    }

    void SouthNotchFollowsTheFlag()
    {
        sHolderRun run;
        cRecordingDialog dialog;
        auto* toolbar = new cPaintCountingSouthToolbar(&dialog, &dialog, true);
        toolbar->move(5, 560);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The background is rendered lazily, so the pixmap may still be null until the first paint
        // has been handled.
        QTRY_VERIFY(!toolbar->Background().isNull());
        const QImage plain = toolbar->Background().toImage();
        QCOMPARE(plain.size(), QSize(790, 40));
        QVERIFY(Near(plain.pixelColor(395, 10), QColor(51, 51, 51)));
        QCOMPARE(plain.pixelColor(0, 0).alpha(), 0);

        toolbar->SetContextMenuTabShown(true);
        QTRY_VERIFY(toolbar->Background().cacheKey() != QPixmap::fromImage(plain).cacheKey());
        const QImage notched = toolbar->Background().toImage();
        // Clear inside the notch (x 350.5 to 439.5, 20 deep), the band beside it and below it.
        QCOMPARE(notched.pixelColor(395, 10).alpha(), 0);
        QCOMPARE(notched.pixelColor(352, 18).alpha(), 0);
        QCOMPARE(notched.pixelColor(437, 1).alpha(), 0);
        QVERIFY(Near(notched.pixelColor(395, 20), QColor(0, 0, 0), 60)); // the notch's floor
        QVERIFY(notched.pixelColor(395, 25).alpha() == 255);
        QVERIFY(Near(notched.pixelColor(300, 1), QColor(68, 68, 68), 4));
        // The probes mirror each other about the notch: 339 and 451 are 11.5 outside its edges, on
        // the full band, and 349 and 441 are 1.5 outside, where the band has already curved away.
        QVERIFY(Near(notched.pixelColor(339, 1), QColor(68, 68, 68), 4));
        QCOMPARE(notched.pixelColor(349, 1).alpha(), 0); // beyond the rounded outer corners
        QCOMPARE(notched.pixelColor(441, 1).alpha(), 0);
        QVERIFY(Near(notched.pixelColor(451, 1), QColor(68, 68, 68), 4));

        // The same value again: no repaint.
        QTest::qWait(20);
        // Taken after a short wait, so paints still pending from the first call are not counted
        // against the second.
        const int paints = toolbar->mPaints;
        toolbar->SetContextMenuTabShown(true);
        // Gives an unwanted repaint time to arrive; comparing at once would pass even if one were
        // queued.
        QTest::qWait(50);
        QCOMPARE(toolbar->mPaints, paints);
    }
};

VX_TEST_CLASS(tst_ToolbarBackgrounds)
} // namespace tst_toolbarbackgrounds
#include "tst_toolbarbackgrounds.moc"
