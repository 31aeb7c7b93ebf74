// Drawing shared by the compressor and gate graphs: the square dB grid with its scale labels,
// the rounded frame, the threshold marker and the control points.
#pragma once

#include "net/core/vxtypes.h"

#include <QColor>
#include <QPen>
#include <QPixmap>
#include <QPoint>

class QPainter;

namespace dynamicsgraph {

inline constexpr float kAxisSpanDB = 92.0f;
extern const QColor kCurveColour;
extern const QColor kPlainCurveColour;

QPen GraphPen(const QColor& colour, qreal width);
// The background of a side x side graph: fill, grid at 0, -20, -40 and -60 dB, and (enabled) labels.
QPixmap CreateBackground(int side, float xPixelsPerDB, float yPixelsPerDB, bool enabled);
// The border, then the clip to the rounded inside and the background.
void DrawFrame(QPainter& painter, int side, const QPixmap& background);
void DrawThresholdMarker(QPainter& painter, const QColor& colour, int ty);
void DrawControlPoint(QPainter& painter, QPoint point, const QColor& colour, bool current);
// The press distance to a control point's 16 x 16 square (0 inside).
int DistanceToPoint(QPoint mouse, QPoint point);

} // namespace dynamicsgraph
