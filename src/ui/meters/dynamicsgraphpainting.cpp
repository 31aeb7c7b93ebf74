/*
 * Shared drawing for the dynamics graphs: a background pixmap made once per size or state, then a
 * frame, threshold marker and control points painted over it. The functions keep no state, but
 * they leave their pen, brush and clip set on the caller's painter.
 */
#include "ui/meters/dynamicsgraphpainting.h"

#include "ui/utility/drawingutility.h"
#include "ui/utility/kivuiutility.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace dynamicsgraph {

const QColor kCurveColour(255, 255, 0, 200);
const QColor kPlainCurveColour(189, 189, 189, 255);

namespace {
const QColor kBackgroundColour(20, 20, 20, 180);
const QColor kGridColour(200, 200, 200, 130);
const QColor kLabelColour(189, 189, 189, 255);
const QColor kBorderColour(0, 0, 0, 255);
} // namespace

QPen GraphPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// +20 dB lies at the right and top edges, and both scales must be negative for the lines to fall
// inside. With side 184 and -2 pixels per dB, the 0 dB lines are at x = 143 and y = 40, the -60 dB
// lines at x = 23 and y = 160.
QPixmap CreateBackground(int side, float xPixelsPerDB, float yPixelsPerDB, bool enabled)
{
    // At least one pixel, because a painter can't open on a null pixmap.
    QPixmap background(std::max(1, side), std::max(1, side));
    background.fill(kBackgroundColour);
    QPainter painter(&background);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    const int lastX = side - 1;
    const int lastY = side - 1;
    // The margins keep the grid lines clear of the labels, which are drawn only when enabled.
    const int bottomMargin = enabled ? 15 : 0;
    const int leftStart = enabled ? 21 : 2;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    static const int kLevels[] = { 0, -20, -40, -60 };
    for (int v : kLevels) {
        const int dx = SWORD(xPixelsPerDB * float(v - 20));
        const int dy = SWORD(float(v - 20) * yPixelsPerDB);
        painter.setPen(GraphPen(kGridColour, 1));
        // The half pixel centres a one pixel line on a pixel row or column, so antialiasing
        // doesn't spread it over two.
        painter.drawLine(QPointF(lastX - dx + 0.5, 1), QPointF(lastX - dx + 0.5, lastY - bottomMargin));
        painter.drawLine(QPointF(leftStart, dy + 0.5), QPointF(side - 1, dy + 0.5));
        if (enabled) {
            painter.setPen(GraphPen(kLabelColour, 1));
            const QString text = QString::number(v);
            painter.drawText(QRect(0, int(dy - 7.5), 19, 15), Qt::AlignRight | Qt::AlignVCenter, text);
            painter.drawText(QRect(int(lastX - dx - 9.5), lastY - 15, 19, 15), Qt::AlignCenter, text);
        }
    }
    return background;
}

// The border is drawn before the clip is set, since the clip would cut into it. The clip stays on
// the painter, so whatever the caller draws next is kept inside the rounded frame.
void DrawFrame(QPainter& painter, int side, const QPixmap& background)
{
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(GraphPen(kBorderColour, 1));
    painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), 5, 5);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(1, 1, side - 2, side - 2), 5, 5);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, background);
}

// Three lines form a triangle at the left edge, its tip at x = 2 on the threshold's height.
void DrawThresholdMarker(QPainter& painter, const QColor& colour, int ty)
{
    painter.setPen(GraphPen(colour, 2));
    painter.drawLine(7, ty - 5, 2, ty);
    painter.drawLine(7, ty - 5, 7, ty + 5);
    painter.drawLine(7, ty + 5, 2, ty);
}

void DrawControlPoint(QPainter& painter, QPoint point, const QColor& colour, bool current)
{
    painter.setPen(GraphPen(colour, 2));
    if (current) {
        QColor fill = colour.lighter(150);
        fill.setAlpha(150);
        painter.setBrush(fill);
    } else {
        painter.setBrush(Qt::transparent);
    }
    // QRect takes both corners as inclusive, so a point at x = 100 covers 92 to 107, 16 pixels.
    painter.drawEllipse(QRect(QPoint(point.x() - 8, point.y() - 8), QPoint(point.x() + 7, point.y() + 7)));
}

// Uses the same rectangle as DrawControlPoint; change both together, or the grab area no longer
// matches the circle.
int DistanceToPoint(QPoint mouse, QPoint point)
{
    return cKivUIUtility::GetDistanceFromRect(mouse, QRect(QPoint(point.x() - 8, point.y() - 8),
                                                           QPoint(point.x() + 7, point.y() + 7)));
}

} // namespace dynamicsgraph
