// The painting helpers: rounded outlines through pixel centres, quarter ellipses, rectangle
// adjustment, lightening, rotation, alpha replacement, the shaded gradients, and drawing in row
// bands or a clip rectangle at a time.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/palette.h"
#include "ui/utility/drawingutility.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QTest>
#include <QWidget>

#include <functional>

namespace tst_drawingutility {

// The end points of the path's elements, in order (curve control points left out).
QList<QPointF> PathEndPoints(const QPainterPath& path)
{
    // Qt stores a cubic curve as one CurveToElement, the first control point, followed by two
    // CurveToDataElements, the second control point and the end point. A path of one move and one
    // curve thus has four elements and yields two points here.
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.type == QPainterPath::CurveToDataElement) {
            // The last data element of a curve is its end point.
            if (i + 1 == path.elementCount() || path.elementAt(i + 1).type != QPainterPath::CurveToDataElement)
                points.append(element);
            continue;
        }
        // What is left is a move, a line or a curve's first control point; only the first two are
        // points the outline runs through.
        if (element.type != QPainterPath::CurveToElement)
            points.append(element);
    }
    return points;
}

// A widget drawing a picture behind opaque children, whole or a clip rectangle at a time.
class cPictureBehindChildren : public QWidget
{
public:
    // The draw callback is told whether it runs once per clip rectangle, so that it can choose its
    // render hints by that.
    cPictureBehindChildren(const std::function<void(QPainter&, bool)>& draw, bool inClipRects)
        : mDraw(draw)
        , mInClipRects(inClipRects)
    {
        // The children stand 23 px apart and are 9 px wide, so gaps stay between them: x 12 to 20,
        // 35 to 43 and so on up to 196 to 204. Their tops step through 15, 35 and 55, which breaks
        // the free area into bands with different numbers of gaps. The size has to match the
        // pictures drawn in drawInClipRectsMakesTheSamePicture().
        resize(230, 170);
        for (int i = 0; i < 9; ++i) {
            auto* child = new cSolid(this);
            child->setGeometry(12 + i * 23, 15 + (i % 3) * 20, 9, 120);
        }
    }
    // Counts callback runs over the widget's whole life, also those for a paint on showing, so a
    // test sets it to zero before the paint it measures.
    int mDraws = 0;
    // The region of the latest paint event only; each paint overwrites it.
    QRegion mPaintRegion;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        mPaintRegion = event->region();
        QPainter painter(this);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        // The count sits inside the callback, so it rises once for each rectangle when
        // DrawInClipRects() repeats the drawing, and once in all otherwise.
        const auto draw = [&] {
            ++mDraws;
            mDraw(painter, mInClipRects);
        };
        if (mInClipRects)
            cDrawingUtility::DrawInClipRects(&painter, draw);
        else
            draw();
    }

private:
    // WA_OpaquePaintEvent tells Qt that the child covers its whole rectangle, which lets Qt cut
    // that rectangle out of the parent's paint region. The child must therefore fill all of
    // rect(), or stale pixels would show.
    class cSolid : public QWidget
    {
    public:
        explicit cSolid(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    protected:
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 90, 200)); }
    };
    // The callbacks given here capture locals of the test by reference, so a widget must not
    // outlive the test function that made it.
    std::function<void(QPainter&, bool)> mDraw;
    bool mInClipRects;
};

// Curve arithmetic leaves tiny rounding errors, so each coordinate may be off by anything under
// 1e-6. The bound is absolute and also works for coordinates at zero.
bool Near(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

class tst_DrawingUtility : public QObject
{
    Q_OBJECT

private slots:
    // Radius 5, only the top corners rounded: through (0.5, 5.5), (5.5, 0.5), (94.5, 0.5),
    // (99.5, 5.5), down to (99.5, 29.5), across to (0.5, 29.5) and closed.
    void roundedRectPathRunsThroughPixelCentres()
    {
        // A QRect built from two points includes both, so this one is 100 x 30 pixels and its
        // outer pixel centres lie at 0.5 and 99.5 across, 0.5 and 29.5 down.
        QPainterPath path;
        cDrawingUtility::AddRoundedRectPath(&path, QRect(QPoint(0, 0), QPoint(99, 29)), 5, true, true, false, false);
        const QList<QPointF> points = PathEndPoints(path);
        // A rounded corner gives two points, a square one gives one, and closing repeats the
        // start: 2 * 2 + 2 + 1 = 7.
        const QList<QPointF> expected = { { 0.5, 5.5 }, { 5.5, 0.5 }, { 94.5, 0.5 }, { 99.5, 5.5 },
                                          { 99.5, 29.5 }, { 0.5, 29.5 }, { 0.5, 5.5 } };
        // The count is compared first because a failing QCOMPARE leaves the function, which keeps
        // the loop below from indexing past the end of points.
        QCOMPARE(points.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(Near(points[i], expected[i]), qPrintable(QStringLiteral("point %1: %2, %3").arg(i).arg(points[i].x()).arg(points[i].y())));
        // The corner arcs bulge outwards: the middle of the top-left arc lies inside the corner square.
        QVERIFY(path.contains(QPointF(3, 3)));
        // The arc's centre is (5.5, 5.5) and its radius 5. (3, 3) is 3.54 away from it and so
        // inside, (0.8, 0.8) is 6.65 away and so cut off by the rounding.
        QVERIFY(!path.contains(QPointF(0.8, 0.8)));
    }

    void quarterEllipseSectors_data()
    {
        // Starting at (10, 10) with radius 4, every sector moves 4 px along both axes: the upper
        // left goes right and up to (14, 6), the upper right goes right and down to (14, 14). The
        // four steps taken in order add up to zero, so they would close a full turn.
        QTest::addColumn<int>("sector");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("upper left") << 0 << QPointF(14, 6);
        QTest::newRow("upper right") << 1 << QPointF(14, 14);
        QTest::newRow("lower right") << 2 << QPointF(6, 14);
        QTest::newRow("lower left") << 3 << QPointF(6, 6);
    }
    void quarterEllipseSectors()
    {
        QFETCH(int, sector);
        QFETCH(QPointF, end);
        QPainterPath path(QPointF(10, 10));
        cDrawingUtility::DrawClockwiseQuarterEllipse(&path, static_cast<eEllipseSector>(sector), 4);
        QVERIFY(Near(path.currentPosition(), end));
    }

    void unknownSectorIsReportedAndAddsNothing()
    {
        // The capture has to exist before the call whose report it counts.
        vxtest::cReportCapture capture;
        QPainterPath path(QPointF(10, 10));
        cDrawingUtility::DrawClockwiseQuarterEllipse(&path, static_cast<eEllipseSector>(4), 4);
        // The one element is the move to (10, 10) from the constructor; a sector out of range must
        // leave the path as it was.
        QCOMPARE(path.elementCount(), 1);
        QCOMPARE(capture.CountErrors(QStringLiteral("Unhandled enum value")), 1);
    }

    void adjustRect()
    {
        // The top-left corner moves in by the amount, the right and bottom edges by twice the
        // amount. With 2, the right edge goes from 99 to 95. With 1.5, the width falls from 100 to
        // 95.5, so the right edge goes from 100 to 97.
        QRect rect(QPoint(0, 0), QPoint(99, 29));
        AdjustRect(rect, 2);
        QCOMPARE(rect, QRect(QPoint(2, 2), QPoint(95, 25)));
        QRectF rectF(0, 0, 100, 30);
        AdjustRectF(rectF, 1.5f);
        QCOMPARE(rectF, QRectF(1.5, 1.5, 95.5, 25.5));
    }

    void lightenColour()
    {
        // The amount is added to each colour channel and capped: 250 + 60 stops at 255. The result
        // is opaque whatever alpha came in, as the 128 in the next check shows.
        QCOMPARE(LightenColour(QColor(250, 100, 0), 60), QColor(255, 160, 60, 255));
        QCOMPARE(LightenColour(QColor(10, 20, 30, 128), 5), QColor(15, 25, 35, 255));
    }

    // 40 x 10 becomes 10 x 40; what was the top-left corner is now the top-right corner.
    void rotatePixmapClockwise()
    {
        // In an image 10 high, a clockwise turn takes pixel (x, y) to (9 - y, x). Red at (0, 0)
        // lands on (9, 0) and green at (39, 0) on (9, 39). A turn the other way would put them on
        // the left edge.
        QImage image(40, 10, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is filled before the two marks are set.
        image.fill(Qt::black);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(39, 0, qRgb(0, 255, 0));
        QPixmap pixmap = QPixmap::fromImage(image);
        cDrawingUtility::RotatePixmapClockwise(pixmap);
        QCOMPARE(pixmap.size(), QSize(10, 40));
        const QImage rotated = pixmap.toImage();
        QCOMPARE(QColor(rotated.pixel(9, 0)), QColor(255, 0, 0));
        QCOMPARE(QColor(rotated.pixel(9, 39)), QColor(0, 255, 0));
        QCOMPARE(QColor(rotated.pixel(0, 0)), QColor(0, 0, 0));
    }

    void setOpaquePixelsAlpha()
    {
        // Every pixel that isn't fully transparent counts as opaque, even one with alpha 1, and
        // gets the new alpha; alpha 0 stays 0. The format isn't premultiplied, so the colour (10,
        // 20, 30) must survive the change unscaled.
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(10, 20, 30, 0));
        image.setPixel(1, 0, qRgba(10, 20, 30, 255));
        image.setPixel(2, 0, qRgba(200, 100, 50, 1));
        cDrawingUtility::SetOpaquePixelsAlpha(image, 100);
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(image.pixel(1, 0), qRgba(10, 20, 30, 100));
        QCOMPARE(qAlpha(image.pixel(2, 0)), 100);
    }

    void gradientFromRect()
    {
        QLinearGradient vertical;
        // The gradient line runs through the middle of the rectangle, x = 10 + 30 / 2 = 25, from y
        // = 20 to 20 + 40 = 60. That end is the outer edge, not QRect::bottom(), which would be
        // 59.
        cDrawingUtility::SetGradientFromRect(&vertical, QRect(10, 20, 30, 40), QColor(210, 140, 70), Qt::Vertical);
        QCOMPARE(vertical.start(), QPointF(25, 20));
        QCOMPARE(vertical.finalStop(), QPointF(25, 60));
        const QGradientStops stops = vertical.stops();
        QCOMPARE(stops.size(), 3);
        QCOMPARE(stops[0].second, QColor(210, 140, 70));
        QCOMPARE(stops[1].first, 0.7);
        // darker(350) divides the HSV value by 3.5, so the middle stop is about (60, 40, 20).
        QCOMPARE(stops[1].second, QColor(210, 140, 70).darker(350));
        QLinearGradient horizontal;
        cDrawingUtility::SetGradientFromRect(&horizontal, QRect(10, 20, 30, 40), Qt::red, Qt::Horizontal);
        QCOMPARE(horizontal.start(), QPointF(10, 40));
        QCOMPARE(horizontal.finalStop(), QPointF(40, 40));

        // The preset is given no rectangle: it only fills in colour stops, and the gradient's
        // points stay with the caller.
        QLinearGradient preset;
        cDrawingUtility::SetScrollHandleGradientColours(&preset);
        QCOMPARE(preset.stops().size(), 9);
        QCOMPARE(preset.stops().last().second, COLOUR_90_90_90);
    }

    // Drawing in bands of rows makes the picture of one whole drawing, for shapes taller than a band
    // (antialiased one-pixel lines, a filled ellipse, a gradient, text, pictures, one of them within a
    // region), within a clip the painter had.
    void drawInRowBandsMakesTheSamePicture_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("clipped");
        QTest::addColumn<int>("rows");
        // The rows column carries the band height for DrawInRowBands(). Fills and clips along the
        // rounded outline, shapes 5 to 7, run with kShapeRowBand, the rest with kRowBand.
        const int lines = cDrawingUtility::kRowBand;
        const int shapes = cDrawingUtility::kShapeRowBand;
        for (bool clipped : { false, true }) {
            const char* suffix = clipped ? " in a clip" : "";
            QTest::addRow("thin lines%s", suffix) << 0 << clipped << lines;
            QTest::addRow("ellipse%s", suffix) << 1 << clipped << lines;
            QTest::addRow("gradient%s", suffix) << 2 << clipped << lines;
            QTest::addRow("text%s", suffix) << 3 << clipped << lines;
            QTest::addRow("picture around a hole%s", suffix) << 4 << clipped << lines;
            QTest::addRow("translucent rounded outline%s", suffix) << 5 << clipped << shapes;
            QTest::addRow("gradient in a rounded outline%s", suffix) << 6 << clipped << shapes;
            QTest::addRow("picture clipped to a rounded outline%s", suffix) << 7 << clipped << shapes;
            QTest::addRow("translucent rectangle%s", suffix) << 8 << clipped << lines;
        }
    }
    void drawInRowBandsMakesTheSamePicture()
    {
        QFETCH(int, shape);
        QFETCH(bool, clipped);
        QFETCH(int, rows);
        // Three and a half bands of kRowBand plus 3 px, so the last band is a partial one and the
        // cut at the bottom edge is tested too.
        const QSize size(161, 7 * cDrawingUtility::kRowBand / 2 + 3);
        // A panel's outline: rounded, two corners squared, through the centres of a 2 px border.
        QPainterPath outline;
        // The two squares overlap the rounded rectangle. Under the default odd-even rule the
        // overlaps would become holes; winding fill joins them.
        outline.setFillRule(Qt::WindingFill);
        outline.addRoundedRect(QRectF(1, 1, size.width() - 12, size.height() - 2), 7, 7, Qt::AbsoluteSize);
        outline.addRect(QRectF(1, 1, 7, 7));
        outline.addRect(QRectF(size.width() - 18, size.height() - 8, 7, 7));
        // Merges the three pieces into one outline without inner edges, so that antialiasing finds
        // no seams inside the shape.
        outline = outline.simplified();
        // Runs once for the whole picture or once per band, so every case sets the pen, brush or
        // clip it needs itself and must draw the same thing on each run.
        const auto draw = [&](QPainter& painter) {
            switch (shape) {
            case 5:
                // Being translucent, the fill shows any row painted by two bands: alpha 150 covers
                // 59 percent once, but 83 percent twice.
                painter.fillPath(outline, QColor(0, 0, 0, 150));
                break;
            case 6: {
                // The gradient spans the full height and not a band; its colours must run on
                // across the cuts instead of starting again.
                QLinearGradient gradient(0, 0, 0, size.height());
                gradient.setColorAt(0.0, QColor(90, 90, 90, 210));
                gradient.setColorAt(0.3, QColor(90, 90, 90, 210));
                gradient.setColorAt(1.0, QColor(37, 37, 37));
                painter.fillPath(outline, gradient);
                break;
            }
            case 7: {
                QImage picture(70, size.height() - 20, QImage::Format_ARGB32_Premultiplied);
                // Colour and alpha change from pixel to pixel, so a row that is shifted, missing
                // or painted twice makes the pictures differ.
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        picture.setPixelColor(x, y, QColor(x * 3, y % 256, 150, (2 * x + y) % 200 + 40));
                // IntersectClip keeps the clip already on the painter, the band's included;
                // replacing it would let each band paint the full shape. The narrowed clip is
                // still set when the callback returns, so the next band can only match if it
                // starts from the painter's earlier clip.
                painter.setClipPath(outline, Qt::IntersectClip);
                painter.fillRect(QRect(QPoint(0, 0), size), QColor(40, 40, 40, 130));
                painter.drawImage(QPointF(40, 10), picture);
                break;
            }
            case 8:
                painter.fillRect(QRect(3, 2, size.width() - 6, size.height() - 3), QColor(160, 160, 0, 128));
                break;
            case 0:
                // x runs 3, 12, 21 and so on, odd and even in turn, which alternates alpha 130 and
                // 50. The added 0.5 centres each line on a pixel column.
                for (int x = 3; x < size.width(); x += 9) {
                    painter.setPen(QPen(QColor(200, 200, 200, x % 2 ? 130 : 50), 1));
                    painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, size.height() - 5));
                }
                painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
                // The diagonal crosses every band at a slant, where a cut would show as a step in
                // its antialiased edge.
                painter.drawLine(QPointF(0, 0), QPointF(size.width(), size.height()));
                break;
            case 1:
                painter.setPen(QPen(QColor(0, 255, 0, 180), 2));
                painter.setBrush(QColor(255, 0, 0, 100));
                // The fractional bounds give partly covered pixels on all sides.
                painter.drawEllipse(QRectF(10.3, 4.7, 120.2, size.height() - 9.4));
                break;
            case 2: {
                QLinearGradient gradient(0, 0, 0, size.height());
                cDrawingUtility::SetShadedGradientColours(&gradient, QColor(40, 120, 220, 200));
                painter.fillRect(QRectF(5.5, 2.5, 140, size.height() - 5), gradient);
                break;
            }
            case 4: {
                QImage picture(60, size.height() - 4, QImage::Format_ARGB32_Premultiplied);
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        picture.setPixelColor(x, y, QColor(x * 4, y % 256, 90, (x + y) % 200 + 30));
                painter.drawImage(QPointF(2, 1), picture);
                // The second picture covers x 70 to 129 and so surrounds the hole at x 80 to 99, y
                // 30 to 79. The first is drawn before the clip is set.
                painter.setClipRegion(QRegion(0, 0, size.width(), size.height()).subtracted(QRegion(80, 30, 20, 50)),
                                      Qt::IntersectClip);
                painter.drawImage(QPointF(70, 3), picture);
                break;
            }
            default:
                painter.setPen(Qt::white);
                painter.setFont(QFont(QStringLiteral("Arial"), 30));
                // The text box starts 20 rows above the first band's lower edge and ends 25 below
                // it, so the centred glyphs are cut by it.
                painter.drawText(QRect(0, cDrawingUtility::kRowBand - 20, size.width(), 45), Qt::AlignCenter,
                                 QStringLiteral("Band"));
                break;
            }
        };
        const auto picture = [&](bool inBands) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(20, 20, 20, 180));
            QPainter painter(&image);
            cDrawingUtility::SetHighQualityRenderHints(&painter);
            // Set before the bands start, so DrawInRowBands() has to draw within this clip and not
            // replace it.
            if (clipped)
                painter.setClipRect(QRect(17, 11, 100, size.height() - 30));
            if (inBands)
                cDrawingUtility::DrawInRowBands(&painter, image.rect(), [&] { draw(painter); }, rows);
            else
                draw(painter);
            // The painter must let go of the image before the image is returned.
            painter.end();
            return image;
        };
        const QImage whole = picture(false);
        const QImage banded = picture(true);
        QCOMPARE(banded, whole);
        // Guards against an empty success: two pictures on which nothing was drawn would be equal
        // as well.
        QVERIFY(whole != [&] {
            QImage blank(size, QImage::Format_ARGB32_Premultiplied);
            blank.fill(QColor(20, 20, 20, 180));
            return blank;
        }());
    }

    void drawInClipRectsMakesTheSamePicture_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("clipped");
        for (bool clipped : { false, true }) {
            const char* suffix = clipped ? " in a clip" : "";
            QTest::addRow("opaque picture%s", suffix) << 0 << clipped;
            QTest::addRow("translucent picture%s", suffix) << 1 << clipped;
            QTest::addRow("picture stretched smoothly%s", suffix) << 2 << clipped;
            QTest::addRow("translucent picture smoothed only when whole%s", suffix) << 3 << clipped;
        }
    }
    void drawInClipRectsMakesTheSamePicture()
    {
        QFETCH(int, shape);
        QFETCH(bool, clipped);
        const QSize size(230, 170);
        QImage translucent(size, QImage::Format_ARGB32_Premultiplied);
        // Alpha runs from 20 to 239, so drawing a pixel twice changes it.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                translucent.setPixelColor(x, y, QColor(x % 256, (y * 3) % 256, 90, (x + 2 * y) % 220 + 20));
        QPixmap opaque(size);
        opaque.fill(QColor(150, 60, 20));
        const QPixmap translucentPicture = QPixmap::fromImage(translucent);
        // Stretched from 61 x 47 to 230 x 170, about 3.8 and 3.6 times, so smoothing blends
        // neighbouring pixels. A rectangle drawn alone must still sample as part of the whole.
        const QPixmap small = translucentPicture.copy(10, 10, 61, 47);
        const auto draw = [&](QPainter& painter, bool inClipRects) {
            if (clipped)
                painter.setClipRect(QRect(5, 30, 170, 100), Qt::IntersectClip);
            // Drawn at its own size, the picture needs no interpolation, so switching the hint off
            // for clip rectangles must not change a pixel.
            if (shape == 3)
                painter.setRenderHint(QPainter::SmoothPixmapTransform, !inClipRects);
            if (shape == 0)
                painter.drawPixmap(0, 0, opaque);
            else if (shape == 1 || shape == 3)
                painter.drawPixmap(0, 0, translucentPicture);
            else
                painter.drawPixmap(QRect(QPoint(0, 0), size), small);
        };
        const auto picture = [&](bool inClipRects, int* draws, QRegion* paintRegion) {
            cPictureBehindChildren widget(draw, inClipRects);
            // Shown, so that its children are left out of its paint region.
            widget.show();
            // Showing the widget may already have painted it; only the draws of render() are to be
            // counted.
            widget.mDraws = 0;
            QPixmap pixmap(size);
            pixmap.fill(QColor(20, 20, 20, 180));
            // DrawChildren alone leaves out the window background, so the pixmap's translucent
            // fill stays beneath the picture. The empty region stands for the whole widget.
            widget.render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
            *draws = widget.mDraws;
            *paintRegion = widget.mPaintRegion;
            return pixmap.toImage();
        };
        int wholeDraws = 0;
        int rectDraws = 0;
        // Both calls write to it, so the counts below compare with the region of the second, the
        // one drawn in rectangles.
        QRegion region;
        const QImage whole = picture(false, &wholeDraws, &region);
        const QImage inRects = picture(true, &rectDraws, &region);
        QCOMPARE(inRects, whole);
        // The children are left out of the paint region, and each of its rectangles is drawn on its own.
        QCOMPARE(wholeDraws, 1);
        // By the children's geometry the free area falls into bands of 1, 4, 7, 10, 7 and 4
        // rectangles, 33 in all.
        QVERIFY(region.rectCount() > 9);
        QCOMPARE(rectDraws, region.rectCount());
        // (15, 50) lies in the first child, x 12 to 20. (25, 50) lies in the gap before the
        // second, which starts at 35, and inside the optional clip, so the picture must show there
        // in every row.
        QCOMPARE(whole.pixelColor(15, 50), QColor(0, 90, 200));
        QVERIFY(whole.pixelColor(25, 50) != QColor(20, 20, 20, 180));
        if (shape == 0)
            QCOMPARE(whole.pixelColor(25, 50), QColor(150, 60, 20));
    }
    void drawInClipRectsDrawsOnceWithoutAPaintRegion()
    {
        QImage image(120, 150, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        // Cutting out the hole leaves a clip of four rectangles. The painter works on an image and
        // not in a paint event, so there is no paint region to split by: the callback runs once,
        // and the clip alone keeps the hole black.
        painter.setClipRegion(QRegion(0, 0, 120, 150).subtracted(QRegion(10, 10, 20, 100)));
        int draws = 0;
        cDrawingUtility::DrawInClipRects(&painter, [&] {
            ++draws;
            painter.fillRect(image.rect(), QColor(200, 10, 10));
        });
        painter.end();
        QCOMPARE(draws, 1);
        QCOMPARE(image.pixelColor(15, 50), QColor(Qt::black));
        QCOMPARE(image.pixelColor(50, 50), QColor(200, 10, 10));
    }
};

VX_TEST_CLASS(tst_DrawingUtility)

} // namespace tst_drawingutility

#include "tst_drawingutility.moc"
