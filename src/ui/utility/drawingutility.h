// Painting helpers of the widgets and the graphics factory: render hints, painter paths with
// rounded corners and quarter ellipses, the fixed gradient presets and shaded gradients, pixmap
// rotation and alpha replacement; and rectangle and colour helpers.
//
// Outlines run through pixel centres: a rectangle's outline is drawn half a pixel inside it, so a
// one-pixel pen covers exactly the rectangle's border pixels. Everything here runs on the GUI
// thread (painting and pixmap building).
#pragma once

#include "net/core/vxtypes.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QString>
#include <functional>

class QGradient;
class QImage;
class QLinearGradient;
class QPainter;
class QPainterPath;
class QPixmap;

// The quarter of an ellipse that DrawClockwiseQuarterEllipse adds, each swept clockwise from the
// path's current point.
enum eEllipseSector : int
{
    ELLIPSE_SECTOR_UPPER_LEFT = 0,  // from the left end up to the top
    ELLIPSE_SECTOR_UPPER_RIGHT = 1, // from the top to the right end
    ELLIPSE_SECTOR_LOWER_RIGHT = 2, // from the right end down to the bottom
    ELLIPSE_SECTOR_LOWER_LEFT = 3,  // from the bottom to the left end
};

class cDrawingUtility
{
public:
    cDrawingUtility() = delete;

    // Antialiasing for shapes and text and smooth pixmap transformation.
    static void SetHighQualityRenderHints(QPainter* painter);

    // The picture kept in the pixmap cache under `key`, else the one `draw` makes, then kept there:
    // widgets of one look share one picture, its memory and the paint engine it was drawn with,
    // instead of each drawing its own. `key` names everything the picture depends on. GUI thread.
    static QPixmap SharedPicture(const QString& key, const std::function<QPixmap()>& draw);

    // Calls `draw` once for every band of kRowBand rows of `area`, with the painter clipped to that
    // band (within any clip it has). For lines of pens up to one pixel wide, fills and text the
    // picture is the one a single call makes: each band only leaves out the spans of the other
    // rows, and every row lies in one band (wider strokes are rasterized within the clip and may
    // differ in the last bit). Qt's raster engine hands a fill of 96 spans or more (a line or shape
    // that many rows tall) to its thread pool and waits for it; in bands such drawing stays on the
    // painting thread, which for thin tall lines is several times quicker.
    // An antialiased shape's fill has about three spans a row (the edge pixels and the inside),
    // more along rounded corners: its bands are kShapeRowBand rows.
    static constexpr int kRowBand = 40;
    static constexpr int kShapeRowBand = 16;
    static void DrawInRowBands(QPainter* painter, const QRect& area, const std::function<void()>& draw,
                               int rows = kRowBand);

    // Calls `draw` once for every rectangle of the region the painter paints in (a widget's paint
    // region: what is to be painted less its opaque children), with the painter clipped to that
    // rectangle (within any clip it has). Where there is no such region, only one rectangle or more
    // than kMostClipRects (past that the rectangles cost about what they save), or the painter is
    // not merely translated to its device, `draw` is called once as it is. For a picture drawn
    // unscaled the result is the one a single call makes. Qt's raster engine blends an unscaled
    // picture into one rectangle on the painting thread (without the smooth-pixmap hint), but into a
    // region of several rectangles as spans, and hands 96 spans or more (a picture that many rows
    // tall) to its thread pool and waits for it: drawn a rectangle at a time, a widget's background
    // picture behind opaque children stays on the painting thread.
    static constexpr int kMostClipRects = 1024;
    static void DrawInClipRects(QPainter* painter, const std::function<void()>& draw);

    // Appends a clockwise quarter ellipse of the radius, starting at the path's current point. An
    // unknown sector is reported and adds nothing.
    static void DrawClockwiseQuarterEllipse(QPainterPath* path, eEllipseSector sector, int radius);
    // Appends the closed outline of the rectangle (through its border pixel centres) with the
    // chosen corners rounded to the radius.
    static void AddRoundedRectPath(QPainterPath* path, const QRect& rect, int radius, bool topLeft, bool topRight,
                                   bool bottomLeft, bool bottomRight);

    // Stops 0: the colour; 0.7 and 1: the colour darkened by 350 (brightness / 3.5).
    static void SetShadedGradientColours(QGradient* gradient, const QColor& colour);
    // A shaded gradient across the rectangle: top to one past the bottom through the middle column
    // (vertical), or left to one past the right through the middle row (horizontal).
    static void SetGradientFromRect(QLinearGradient* gradient, const QRect& rect, const QColor& colour,
                                    Qt::Orientation orientation);

    // The gradient presets: fixed colour stops.
    static void SetGreyFadeGradientColours(QGradient* gradient);
    static void SetDarkGlowGradientColours(QGradient* gradient);
    static void SetScrollHandleGradientColours(QGradient* gradient);
    static void SetDarkButtonGradientColours(QGradient* gradient);
    static void SetLightButtonGradientColours(QGradient* gradient);
    static void SetRedButtonGradientColours(QGradient* gradient);
    static void SetGreenButtonGradientColours(QGradient* gradient);
    static void SetSwitchCentreGradientColours(QGradient* gradient);

    // Replaces the pixmap by itself turned 90 degrees clockwise (width and height swap).
    static void RotatePixmapClockwise(QPixmap& pixmap);
    // Gives every pixel that is not fully transparent the alpha, keeping its colour.
    static void SetOpaquePixelsAlpha(QImage& image, UBYTE alpha);
};

// Left and top move in by n, right and bottom by 2n: width and height shrink by 3n.
void AdjustRect(QRect& rect, int n);
void AdjustRectF(QRectF& rect, float n);

// Red, green and blue each raised by the amount, at most 255; the result is opaque.
QColor LightenColour(const QColor& colour, int amount);
