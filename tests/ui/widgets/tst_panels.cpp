/*
 * Paints styled and polygon panels into images and compares single pixels, whole pictures and
 * getters with the expected looks. Most tests set up a panel, pass it to Render and sample points
 * chosen to lie clearly in the border, the fill or outside the shape. Painting also has effects
 * that the tests rely on: it clears a panel's dirty flag and fetches its picture, so checks of
 * either depend on whether Render came before them. Colours are compared with a small tolerance
 * where gradients, blending or smoothed edges round them, and exactly elsewhere.
 */
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/widgets/polygonpanel.h"
#include "ui/widgets/styledpanel.h"

#include <QImage>
#include <QTest>

namespace tst_panels {

// The widget as painted on a transparent picture, without its window background.
QImage Render(QWidget& widget, QWidget::RenderFlags flags = QWidget::RenderFlags())
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, and the tests read alpha 0 as a place where nothing was
    // drawn.
    image.fill(Qt::transparent);
    // With the default empty flags neither the window background nor child widgets are drawn, so
    // only the widget's own painting lands in the image.
    widget.render(&image, QPoint(), QRegion(), flags);
    return image;
}

// Compares channel by channel, alpha included. With the default tolerance 88 matches 90, but 87
// does not.
bool Near(const QColor& actual, const QColor& expected, int tolerance = 2)
{
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance
        && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

// A macro rather than a function, so that a failure is reported at the calling line and leaves the
// calling test. The arguments appear twice in it, so they should have no side effects.
#define VERIFY_NEAR(actual, expected)                                                                       \
    QVERIFY2(Near((actual), (expected)),                                                                   \
             qPrintable(QStringLiteral("%1 is not near %2").arg(QVariant(actual).toString(), QVariant(expected).toString())))

class tst_Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void PresetsGiveTheirLooks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("titleShown");
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("fillNearTop");
        const QColor gradientTop(90, 90, 90, 255);
        QTest::newRow("0") << 0 << true << 2 << 7 << QColor(255, 255, 255, 180) << QColor(0, 0, 0, 150);
        QTest::newRow("1") << 1 << true << 2 << 7 << QColor(200, 200, 200) << QColor(47, 27, 54);
        QTest::newRow("2") << 2 << true << 1 << 5 << QColor(0, 0, 0) << gradientTop;
        QTest::newRow("3") << 3 << false << 1 << 5 << QColor(0, 0, 0) << gradientTop;
        // Rows 3 and 4 expect the same values on a fresh panel. What sets preset 4 apart is that
        // it turns the border off, which a later test checks.
        QTest::newRow("4") << 4 << false << 1 << 5 << QColor(0, 0, 0) << gradientTop;
        QTest::newRow("5") << 5 << true << 1 << 5 << QColor(0, 0, 0) << QColor(40, 40, 40, 130);
        QTest::newRow("6") << 6 << false << 1 << 5 << QColor(0, 0, 0) << QColor(40, 40, 40, 130);
        QTest::newRow("7") << 7 << false << 1 << 5 << QColor(255, 0, 0, 130) << QColor(0, 0, 0, 0);
        // A fully transparent colour is still a valid QColor, so this row does check that the fill
        // is clear.
        QTest::newRow("8") << 8 << true << 1 << 5 << QColor(0, 0, 0) << QColor();
        // An invalid QColor marks a fill that is not compared.
        QTest::newRow("9") << 9 << false << 2 << 5 << QColor(255, 255, 255, 150) << QColor(90, 90, 90, 210);
        QTest::newRow("10") << 10 << false << 1 << 0 << QColor(0, 0, 0) << QColor(0, 0, 0, 0);
        QTest::newRow("11") << 11 << false << 1 << 10 << QColor(255, 0, 0, 130) << QColor(0, 0, 0, 0);
        // Indices outside 0 to 11 take the look of preset 0.
        QTest::newRow("12 is 0") << 12 << true << 2 << 7 << QColor(255, 255, 255, 180) << QColor(0, 0, 0, 150);
        QTest::newRow("-1 is 0") << -1 << true << 2 << 7 << QColor(255, 255, 255, 180) << QColor(0, 0, 0, 150);
    }
    void PresetsGiveTheirLooks()
    {
        QFETCH(int, index);
        QFETCH(bool, titleShown);
        QFETCH(int, borderWidth);
        QFETCH(int, radius);
        QFETCH(QColor, border);
        QFETCH(QColor, fillNearTop);
        cStyledPanel panel;
        panel.resize(120, 200);
        panel.SetStyle(index, true);
        // The index is given back as it was passed, so 12 and -1 stay 12 and -1 even though the
        // panel looks like preset 0.
        QCOMPARE(panel.GetStyleIndex(), index);
        QCOMPARE(panel.IsTitleShown(), titleShown);
        QCOMPARE(int(panel.GetBorderWidth()), borderWidth);
        QCOMPARE(int(panel.GetCornerRadius()), radius);
        QCOMPARE(panel.GetBorderColour(), border);
        const QImage image = Render(panel);
        // Below any title band, away from the title text.
        if (fillNearTop.isValid())
            VERIFY_NEAR(image.pixelColor(8, 3), fillNearTop);
        // Outside the rounded corner nothing is drawn.
        if (radius > 2)
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // These two presets have a clear fill, so their translucent red border reaches the image
        // unmixed. The point is in the middle of the top edge, away from the rounded corners.
        if (index == 7 || index == 11)
            VERIFY_NEAR(image.pixelColor(60, 0), QColor(255, 0, 0, 130));
    }

    void OutOfRangeIndicesLookLikePresetZero()
    {
        cStyledPanel reference;
        reference.resize(100, 80);
        reference.SetStyle(0, true);
        for (int index : { 12, -1 }) {
            cStyledPanel panel;
            panel.resize(100, 80);
            panel.SetStyle(index, true);
            // Compares the whole pictures, which also catches differences that the sampled pixels
            // and getters of the preset table would miss.
            QCOMPARE(Render(panel), Render(reference));
        }
    }

    void BorderStaysOffAfterPresetFourAndTitleNeedsItsPreset()
    {
        cStyledPanel panel;
        panel.resize(100, 80);
        const QImage bordered = Render(panel);
        // A panel without any preset has a black border.
        VERIFY_NEAR(bordered.pixelColor(50, 0), QColor(0, 0, 0));

        panel.SetStyle(4, true);
        // Going on to preset 3 does not bring the border back: the switch made by preset 4
        // outlasts the change of style.
        panel.SetStyle(3, true);
        QVERIFY(!panel.IsBorderOn());
        QVERIFY(Render(panel).pixelColor(50, 0) != bordered.pixelColor(50, 0));

        cStyledPanel titled;
        titled.resize(100, 80);
        const QImage plain = Render(titled);
        titled.SetTitle(QStringLiteral("MIXER"), 40);
        // Setting a title alone changes nothing in the picture; it is drawn once a preset that
        // shows titles is chosen, as preset 8 does next.
        QCOMPARE(Render(titled), plain);
        titled.SetStyle(8, true);
        const QImage banded = Render(titled);
        // The band's shaded gradient lies over the top 40 rows only.
        QVERIFY(banded.pixelColor(3, 20) != plain.pixelColor(3, 20));
        QCOMPARE(banded.pixelColor(50, 70), plain.pixelColor(50, 70));
    }

    void GradientPositionsAreCheckedAndShapeTheFill()
    {
        vxtest::cReportCapture reports;
        cStyledPanel panel;
        panel.resize(60, 100);
        // Without a border the rows next to the edges show the gradient alone.
        panel.SetBorderWidth(0);
        panel.SetBackgroundColour(QColor(10, 20, 30));
        // Both positions are out of range and get reported, yet the gradient is still used, with 0
        // for the top and 1 for the bottom. Clamping to the nearest limit would give 1 and 0 and
        // turn the colours upside down.
        panel.SetBackground(1.5, QColor(255, 0, 0), -0.2, QColor(0, 0, 255));
        QVERIFY(reports.HasError(QStringLiteral("Gradient Top Y is out of range (use 0. - 1.)")));
        QVERIFY(reports.HasError(QStringLiteral("Gradient Bottom Y is out of range (use 0. - 1.)")));
        QCOMPARE(panel.GetFillKind(), int(cStyledPanel::FILL_GRADIENT));
        QImage image = Render(panel);
        // Row 1 has its centre at 1.5 of 100 rows, so about 1.5 % of the blue is mixed in: red
        // about 251, blue about 4.
        VERIFY_NEAR(image.pixelColor(30, 1), QColor(250, 0, 5));
        VERIFY_NEAR(image.pixelColor(30, 98), QColor(5, 0, 250));

        // Drops the two reports from above, so that the next check sees only what the valid call
        // causes.
        reports.Clear();
        panel.SetBackground(0.3, QColor(255, 0, 0), 0.7, QColor(0, 0, 255));
        QVERIFY(reports.Errors().isEmpty());
        image = Render(panel);
        VERIFY_NEAR(image.pixelColor(30, 10), QColor(255, 0, 0));
        VERIFY_NEAR(image.pixelColor(30, 28), QColor(255, 0, 0));
        // Above 0.3 and below 0.7 the end colours continue unchanged. Row 50 lies at (0.505 - 0.3)
        // / 0.4, about 0.51 of the way, which gives roughly (124, 0, 131).
        VERIFY_NEAR(image.pixelColor(30, 50), QColor(125, 0, 130));
        VERIFY_NEAR(image.pixelColor(30, 72), QColor(0, 0, 255));
        VERIFY_NEAR(image.pixelColor(30, 90), QColor(0, 0, 255));
    }

    void RoundedCornerMaskSquaresCornersAndIgnoresRepeats()
    {
        cStyledPanel panel;
        panel.resize(80, 60);
        // The value is a set of bits, one per corner: 3 rounds the two top corners and leaves the
        // bottom ones square, 15 rounds all four.
        panel.SetRoundedCorners(3);
        const QImage image = Render(panel);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(79, 0).alpha(), 0);
        // The bevel join cuts a little of a square corner's outer pixel.
        QVERIFY(image.pixelColor(0, 59).alpha() > 150);
        QVERIFY(image.pixelColor(79, 59).alpha() > 150);
        VERIFY_NEAR(image.pixelColor(0, 50), QColor(0, 0, 0));
        // Rendering has cleared the flag. Setting the same mask again must not raise it, or the
        // panel would be redrawn for nothing.
        QVERIFY(!panel.IsDirty());
        panel.SetRoundedCorners(3);
        QVERIFY(!panel.IsDirty());
        panel.SetRoundedCorners(15);
        QVERIFY(panel.IsDirty());
        QVERIFY(Render(panel).pixelColor(0, 59).alpha() < 50);
    }

    void PanelsOfOneLookShareTheirPicture()
    {
        cStyledPanel first;
        cStyledPanel second;
        cStyledPanel titled;
        cStyledPanel larger;
        for (cStyledPanel* panel : { &first, &second, &titled, &larger }) {
            panel->resize(90, 70);
            panel->SetStyle(8, true);
            panel->SetTitle(QStringLiteral("Send"), 40);
        }
        // The four panels were set up alike; now one differs only in its title and one only by a
        // single row of height.
        titled.SetTitle(QStringLiteral("Return"), 40);
        larger.resize(90, 71);
        const QImage firstImage = Render(first);
        QCOMPARE(Render(second), firstImage);
        QVERIFY(!first.GetPicture().isNull());
        // Equal keys show that both panels hold one pixmap, not two equal drawings.
        QCOMPARE(second.GetPicture().cacheKey(), first.GetPicture().cacheKey());
        QVERIFY(Render(titled) != firstImage);
        QVERIFY(titled.GetPicture().cacheKey() != first.GetPicture().cacheKey());
        // Rendered for its effect alone: the panel gets its picture when it is painted.
        Render(larger);
        QVERIFY(larger.GetPicture().cacheKey() != first.GetPicture().cacheKey());

        // A panel hidden lets go of its picture and finds it again when painted.
        const qint64 picture = first.GetPicture().cacheKey();
        // Shown first because Qt sends no hide event to a widget that was never visible, and
        // hiding is what releases the picture.
        first.show();
        first.hide();
        QVERIFY(first.GetPicture().isNull());
        QCOMPARE(Render(first), firstImage);
        // A picture drawn anew would have a new key, so the same key proves that the old one was
        // found again.
        QCOMPARE(first.GetPicture().cacheKey(), picture);
    }

    void ImageFillIsCentredOnTheBackgroundColour()
    {
        cStyledPanel panel;
        panel.resize(41, 31);
        QImage picture(10, 10, QImage::Format_ARGB32);
        picture.fill(QColor(0, 200, 0));
        panel.SetBackgroundImage(picture, QColor(200, 0, 0));
        const QImage image = Render(panel);
        // Drawn from (20 - 5, 15 - 5).
        QCOMPARE(image.pixelColor(15, 10), QColor(0, 200, 0));
        // The 10 by 10 picture covers columns 15 to 24 and rows 10 to 19. This is its last pixel,
        // and (25, 20) is the first one beyond it.
        QCOMPARE(image.pixelColor(24, 19), QColor(0, 200, 0));
        QCOMPARE(image.pixelColor(25, 20), QColor(200, 0, 0));
        QCOMPARE(image.pixelColor(14, 9), QColor(200, 0, 0));
    }

    void PolygonPanelTakesTheShapeOfItsPolygon_data()
    {
        QTest::addColumn<QPolygon>("polygon");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("leftEdgeOutlined");
        QTest::addColumn<bool>("cornerInside");
        // The last point repeats the first, which draws the left edge. The open polygon lacks that
        // point: its area is filled all the same, but its left edge gets no outline.
        const QPolygon closed({ { 0, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 }, { 0, 0 } });
        // Points from 0 to 100 cover 101 pixels, hence 101 by 51.
        QTest::newRow("closed") << closed << QSize(101, 51) << true << true;
        QTest::newRow("open") << QPolygon({ { 0, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 } }) << QSize(101, 51) << false
                              << true;
        // The size comes from the polygon's extent, not its position, so moving it by 10 leaves
        // the size at 101 by 51 and puts (5, 5) outside the mask.
        QTest::newRow("offset") << closed.translated(10, 10) << QSize(101, 51) << false << false;
    }
    void PolygonPanelTakesTheShapeOfItsPolygon()
    {
        QFETCH(QPolygon, polygon);
        QFETCH(QSize, size);
        QFETCH(bool, leftEdgeOutlined);
        QFETCH(bool, cornerInside);
        // Rendered through a parent: rendering a masked widget itself starts at its mask's corner.
        QWidget host;
        host.resize(200, 200);
        // The host owns the panel and deletes it at the end of the test.
        auto& panel = *new cPolygonPanel(&host);
        panel.SetPolygon(polygon);
        QCOMPARE(panel.size(), size);
        QCOMPARE(panel.minimumSize(), size);
        QVERIFY(panel.IsDirty());
        QCOMPARE(panel.mask().contains(QPoint(5, 5)), cornerInside);
        // DrawChildren without the window background leaves the host transparent, so alpha 0 means
        // that the panel's mask kept the pixel free.
        const QImage image = Render(host, QWidget::DrawChildren);
        QVERIFY(!panel.IsDirty());
        const QColor left = image.pixelColor(0, 25);
        if (leftEdgeOutlined)
            QCOMPARE(left, QColor(0, 0, 0));
        else if (cornerInside)
            QVERIFY(left.red() > 40 && left.alpha() == 255);
        else
            QCOMPARE(left.alpha(), 0);
        // The gradient from (90, 90, 90) at the top to (37, 37, 37) at the bottom.
        if (cornerInside) {
            VERIFY_NEAR(image.pixelColor(50, 2), QColor(88, 88, 88));
            VERIFY_NEAR(image.pixelColor(50, 48), QColor(40, 40, 40));
        } else {
            // Drawn at the polygon's own coordinates: the right and bottom edges fall outside.
            VERIFY_NEAR(image.pixelColor(50, 48), QColor(40, 40, 40));
            // The last pixel of the panel shows fill, not outline, as the moved edges lie at x 110
            // and y 60. The gradient follows the panel's height, so near the bottom it has the
            // same shades as for a polygon that was not moved.
            VERIFY_NEAR(image.pixelColor(100, 50), QColor(38, 38, 38));
        }
    }

    void EmptyPolygonDrawsNothing()
    {
        cPolygonPanel panel;
        panel.SetPolygon(QPolygon());
        QCOMPARE(panel.size(), QSize(0, 0));
        panel.resize(0, 0);
        // An image of zero size is null, so this also makes sure that painting a panel without
        // area gets through.
        QVERIFY(Render(panel).isNull());
    }
};

VX_TEST_CLASS(tst_Panels)
} // namespace tst_panels
#include "tst_panels.moc"
