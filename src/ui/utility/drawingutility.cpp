/*
 * Gives widgets static painting helpers that hold no state of their own; SharedPicture relies on
 * Qt's application-wide pixmap cache. The two clip helpers may run the caller's drawing several
 * times between save and restore, so that drawing must come out the same each time.
 * AddRoundedRectPath moves the path's current point to the start of each corner, and
 * DrawClockwiseQuarterEllipse works out its arc from that point. The gradient presets set stops
 * only; SetGradientFromRect also sets the ends of the line.
 */
#include "ui/utility/drawingutility.h"

#include "net/core/errorreport.h"
#include "ui/constants/palette.h"

#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using tGradientStops = std::initializer_list<std::pair<qreal, QColor>>;

// Replaces a stop at the same position but leaves others in place, so the presets expect a
// gradient without stops of its own.
void DrawingSetStops(QGradient* gradient, tGradientStops stops)
{
    for (const auto& [position, colour] : stops)
        gradient->setColorAt(position, colour);
}

} // namespace

QPixmap cDrawingUtility::SharedPicture(const QString& key, const std::function<QPixmap()>& draw)
{
    QPixmap picture;
    // The cache may drop a picture at any time to stay within its limit, so `draw` can run again
    // for the same key and must give the same result.
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = draw();
    // A null picture is not kept, so the next call with this key tries `draw` again.
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

void cDrawingUtility::SetHighQualityRenderHints(QPainter* painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void cDrawingUtility::DrawInRowBands(QPainter* painter, const QRect& area, const std::function<void()>& draw, int rows)
{
    // Read before any band is set: only a painter without a clip may have it replaced, since
    // replacing the caller's clip would let the drawing spill outside it.
    const bool clipped = painter->hasClipping();
    // A step of zero or less would keep the loop below from ending.
    rows = std::max(1, rows);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter->save();
        // The last band is cut to the rows left: 100 rows from 0 in bands of 40 give 0-39, 40-79
        // and 80-99, the last with min(40, 99 + 1 - 80) = 20 rows.
        painter->setClipRect(QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)),
                             clipped ? Qt::IntersectClip : Qt::ReplaceClip);
        draw();
        painter->restore();
    }
}

void cDrawingUtility::DrawInClipRects(QPainter* painter, const std::function<void()>& draw)
{
    const QPaintEngine* engine = painter->paintEngine();
    const QRegion paintRegion = engine ? engine->systemClip() : QRegion();
    const QTransform& toDevice = painter->deviceTransform();
    // With a scale, a rotation or a fractional offset, the device rectangles would not map back to
    // whole painter coordinates, and clipping to them could cut or double edge pixels.
    const bool wholePixels = toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::floor(toDevice.dx())
                             && toDevice.dy() == std::floor(toDevice.dy());
    if (paintRegion.rectCount() < 2 || paintRegion.rectCount() > kMostClipRects || !wholePixels) {
        draw();
        return;
    }
    const bool clipped = painter->hasClipping();
    // The system clip is in device pixels while setClipRect takes painter coordinates: with an
    // offset of (10, 20), a rectangle at (15, 25) becomes one at (5, 5).
    const QRegion area = paintRegion.translated(-int(toDevice.dx()), -int(toDevice.dy()));
    // The rectangles of a QRegion do not overlap, so translucent drawing is still blended once per
    // pixel.
    for (const QRect& rect : area) {
        painter->save();
        painter->setClipRect(rect, clipped ? Qt::IntersectClip : Qt::ReplaceClip);
        draw();
        painter->restore();
    }
}

void cDrawingUtility::DrawClockwiseQuarterEllipse(QPainterPath* path, eEllipseSector sector, int radius)
{
    // Each case places the full ellipse's bounding square so that the current point lies exactly
    // at the start angle; otherwise arcTo would first add a connecting line. From (0, 10) with
    // radius 10, the upper-left sector gets corner (0, 0) and start angle 180, and ends at the
    // top, (10, 0).
    const QPointF at = path->currentPosition();
    const qreal r = radius;
    QPointF corner;
    qreal startAngle = 0;
    switch (sector) {
    case ELLIPSE_SECTOR_UPPER_LEFT:
        corner = QPointF(at.x(), at.y() - r);
        startAngle = 180;
        break;
    case ELLIPSE_SECTOR_UPPER_RIGHT:
        corner = QPointF(at.x() - r, at.y());
        startAngle = 90;
        break;
    case ELLIPSE_SECTOR_LOWER_RIGHT:
        corner = QPointF(at.x() - 2 * r, at.y() - r);
        startAngle = 0;
        break;
    case ELLIPSE_SECTOR_LOWER_LEFT:
        corner = QPointF(at.x() - r, at.y() - 2 * r);
        startAngle = 270;
        break;
    default:
        VX_REPORT_ERROR("Unhandled enum value");
        return;
    }
    // Qt counts angles counter-clockwise from three o'clock, so the negative sweep runs clockwise.
    path->arcTo(QRectF(corner, QSizeF(2 * r, 2 * r)), startAngle, -90);
}

void cDrawingUtility::AddRoundedRectPath(QPainterPath* path, const QRect& rect, int radius, bool topLeft,
                                         bool topRight, bool bottomLeft, bool bottomRight)
{
    // The far edges use width and height because QRect::right() and bottom() are already one less:
    // x 0 and width 10 give 0.5 and 9.5.
    const qreal left = rect.left() + 0.5;
    const qreal top = rect.top() + 0.5;
    const qreal right = rect.left() + rect.width() - 0.5;
    const qreal bottom = rect.top() + rect.height() - 0.5;

    // The corners are walked clockwise from the top left. Each straight edge stops one radius
    // short of a rounded corner, which is where its arc has to begin, so the order of the steps
    // cannot change.
    if (topLeft) {
        path->moveTo(left, top + radius);
        DrawClockwiseQuarterEllipse(path, ELLIPSE_SECTOR_UPPER_LEFT, radius);
    } else {
        path->moveTo(left, top);
    }
    if (topRight) {
        path->lineTo(right - radius, top);
        DrawClockwiseQuarterEllipse(path, ELLIPSE_SECTOR_UPPER_RIGHT, radius);
    } else {
        path->lineTo(right, top);
    }
    if (bottomRight) {
        path->lineTo(right, bottom - radius);
        DrawClockwiseQuarterEllipse(path, ELLIPSE_SECTOR_LOWER_RIGHT, radius);
    } else {
        path->lineTo(right, bottom);
    }
    if (bottomLeft) {
        path->lineTo(left + radius, bottom);
        DrawClockwiseQuarterEllipse(path, ELLIPSE_SECTOR_LOWER_LEFT, radius);
    } else {
        path->lineTo(left, bottom);
    }
    // Draws the left edge back up to the starting point.
    path->closeSubpath();
}

void cDrawingUtility::SetShadedGradientColours(QGradient* gradient, const QColor& colour)
{
    // For (70, 70, 70) the shade is (20, 20, 20), reached at 0.7 and held to the end.
    const QColor shade = colour.darker(350);
    DrawingSetStops(gradient, { { 0, colour }, { 0.7, shade }, { 1, shade } });
}

void cDrawingUtility::SetGradientFromRect(QLinearGradient* gradient, const QRect& rect, const QColor& colour,
                                          Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        // The shared middle x keeps the ramp vertical. For top 0 and height 40 it runs from 0 to
        // 39 + 1 = 40, so the full shade is reached at row 28.
        const int middle = rect.left() + rect.width() / 2;
        gradient->setStart(middle, rect.top());
        gradient->setFinalStop(middle, rect.bottom() + 1);
    } else {
        const int middle = rect.top() + rect.height() / 2;
        gradient->setStart(rect.left(), middle);
        gradient->setFinalStop(rect.right() + 1, middle);
    }
    SetShadedGradientColours(gradient, colour);
}

void cDrawingUtility::SetGreyFadeGradientColours(QGradient* gradient)
{
    DrawingSetStops(gradient, { { 0, COLOUR_90_90_90 }, { 1, COLOUR_37_37_37 } });
}

void cDrawingUtility::SetDarkGlowGradientColours(QGradient* gradient)
{
    DrawingSetStops(gradient, { { 0, COLOUR_0_0_0 }, { 0.5, COLOUR_60_60_60 }, { 1, COLOUR_0_0_0 } });
}

void cDrawingUtility::SetScrollHandleGradientColours(QGradient* gradient)
{
    // Not symmetric: the first half falls evenly to black, while the way back stays dark until
    // about 0.87 and then climbs steeply.
    DrawingSetStops(gradient, { { 0, COLOUR_90_90_90 },
                                { 0.5, COLOUR_0_0_0 },
                                { 0.73, COLOUR_3_3_3 },
                                { 0.81, COLOUR_10_10_10 },
                                { 0.87, COLOUR_20_20_20 },
                                { 0.92, COLOUR_37_37_37 },
                                { 0.96, COLOUR_60_60_60 },
                                { 0.99, COLOUR_85_85_85 },
                                { 1, COLOUR_90_90_90 } });
}

void cDrawingUtility::SetDarkButtonGradientColours(QGradient* gradient)
{
    DrawingSetStops(gradient, { { 0, COLOUR_51_51_51 },
                                { 0.13, COLOUR_51_51_51 },
                                { 0.34, COLOUR_45_45_45 },
                                { 0.6, COLOUR_30_30_30 },
                                { 0.9, COLOUR_20_20_20 },
                                { 1, COLOUR_10_10_10 } });
}

void cDrawingUtility::SetLightButtonGradientColours(QGradient* gradient)
{
    DrawingSetStops(gradient, { { 0, COLOUR_95_95_95 },
                                { 0.13, COLOUR_90_90_90 },
                                { 0.34, COLOUR_70_70_70 },
                                { 0.6, COLOUR_51_51_51 },
                                { 0.9, COLOUR_30_30_30 },
                                { 1, COLOUR_20_20_20 } });
}

void cDrawingUtility::SetRedButtonGradientColours(QGradient* gradient)
{
    DrawingSetStops(gradient, { { 0, QColor(196, 62, 62) },
                                { 0.13, QColor(193, 63, 63) },
                                { 0.34, QColor(193, 74, 64) },
                                { 0.6, QColor(170, 66, 66) },
                                { 0.9, QColor(153, 18, 18) },
                                { 1, QColor(145, 0, 0) } });
}

void cDrawingUtility::SetGreenButtonGradientColours(QGradient* gradient)
{
    DrawingSetStops(gradient, { { 0, COLOUR_139_197_63 },
                                { 0.13, COLOUR_131_194_63 },
                                { 0.34, COLOUR_108_186_64 },
                                { 0.6, COLOUR_70_172_66 },
                                { 0.9, COLOUR_18_154_68 },
                                { 1, COLOUR_0_147_69 } });
}

void cDrawingUtility::SetSwitchCentreGradientColours(QGradient* gradient)
{
    // Most of the fall comes early: the grey drops from 90 to 20 within the first 0.26.
    DrawingSetStops(gradient, { { 0, COLOUR_90_90_90 },
                                { 0.01, COLOUR_85_85_85 },
                                { 0.08, COLOUR_60_60_60 },
                                { 0.16, COLOUR_37_37_37 },
                                { 0.26, COLOUR_20_20_20 },
                                { 0.38, COLOUR_10_10_10 },
                                { 0.54, COLOUR_3_3_3 },
                                { 1, COLOUR_0_0_0 } });
}

void cDrawingUtility::RotatePixmapClockwise(QPixmap& pixmap)
{
    const int oldWidth = pixmap.width();
    const int oldHeight = pixmap.height();
    QPixmap rotated(oldHeight, oldWidth);
    // A new QPixmap has undefined content, and the drawing below blends onto what is there.
    rotated.fill(COLOUR_0_0_0_A0);
    {
        // The inner scope ends the painter before `rotated` is copied out.
        QPainter painter(&rotated);
        // Transforms apply to the picture last first: centre it on the origin, turn it, then move
        // it to the new centre. A 40 x 20 picture's top-left corner goes to (-20, -10), turns to
        // (10, -20) and lands at (20, 0), the top right of the 20 x 40 result.
        painter.translate(rotated.width() / 2, rotated.height() / 2);
        painter.rotate(90);
        painter.translate(-oldWidth / 2, -oldHeight / 2);
        painter.drawPixmap(0, 0, pixmap);
    }
    pixmap = rotated;
}

void cDrawingUtility::SetOpaquePixelsAlpha(QImage& image, UBYTE alpha)
{
    // Work on straight (not premultiplied) alpha; give the image back in its own format when that
    // format can hold an alpha channel.
    const QImage::Format original = image.format();
    QImage work = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < work.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(work.scanLine(y));
        // The alpha is set, not scaled: pixels of alpha 10 and 255 end up alike, so soft edges
        // become as solid as the inside.
        for (int x = 0; x < work.width(); ++x)
            if (qAlpha(line[x]) != 0)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
    }
    // `image` still has its old format here. One without alpha, such as RGB32, would lose the new
    // values on the way back, so it becomes ARGB32.
    image = image.hasAlphaChannel() ? work.convertToFormat(original) : work;
}

void AdjustRect(QRect& rect, int n)
{
    // A 30 x 30 rectangle at (0, 0) with n = 2 becomes 24 x 24 at (2, 2). A negative n enlarges
    // it.
    rect.adjust(n, n, -2 * n, -2 * n);
}

void AdjustRectF(QRectF& rect, float n)
{
    // Passes a size where AdjustRect moves edges: taking 3n off the width puts the right edge 2n
    // further in, since the left has moved by n.
    rect = QRectF(rect.x() + n, rect.y() + n, rect.width() - 3 * n, rect.height() - 3 * n);
}

QColor LightenColour(const QColor& colour, int amount)
{
    // The bounds hold at both ends, so a negative amount darkens: (70, 70, 70) by -100 gives
    // black. The input's own alpha is dropped.
    return QColor(qBound(0, colour.red() + amount, 255), qBound(0, colour.green() + amount, 255),
                  qBound(0, colour.blue() + amount, 255), 255);
}
