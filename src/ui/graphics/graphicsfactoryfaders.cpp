// The fader pixmaps of the graphics factory (the default cap, the bodies of the graphic-EQ fader
// styles, the default track) and the pan slider.
#include "ui/constants/fonts.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/graphics/graphicsfactoryprivate.h"
#include "ui/images/imagemanager.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/kivuiutility.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

using namespace graphicsfactory;

namespace {

// Tint of a slot while its fader is tied to an external control.
QColor ConnectedHighlight()
{
    // At alpha 170 of 255 the orange covers two thirds, so the slot drawn beneath still shows
    // through the tint.
    return WithAlpha(COLOUR_255_165_0, 170);
}

// The square-cornered counterpart of RoundedRect. Having both shapes as a QPainterPath lets
// DrawFaderBodyStyle return either kind of slot for the tint.
QPainterPath PlainRect(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// The pen is centred on the path, so half its width falls outside the shape. A 1-pixel stroke
// therefore fills one whole pixel row when the edge lies at a half coordinate such as 0.5. The
// painter's own pen and brush stay as they were.
void Stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width = 1)
{
    painter.strokePath(path, SolidPen(colour, width));
}

// The textured slot of styles 3 and 4: the black foam texture clipped to the slot, starting at
// texture column `firstColumn`, outlined, with a black line down the centre.
void DrawTexturedSlot(QPainter& painter, const QPainterPath& slot, int firstColumn, qreal cx, qreal lineInset, int height)
{
    const QImage& foam = cImageManager::Instance()->GetTextureImages().GetImage(cTextureImages::TEXTURE_BLACK_FOAM);
    // The clip confines the texture to the slot, since the image is drawn from the pixmap's corner
    // and not from the slot's. It is drawn once, not tiled.
    painter.setClipPath(slot);
    // Without the texture the slot still gets its outline and centre line.
    if (!foam.isNull())
        painter.drawImage(QPoint(0, 0), foam, QRect(firstColumn, 0, foam.width() - firstColumn, foam.height()));
    // The clip has to go before the outline is stroked, or the outer half of that stroke would be
    // cut off.
    painter.setClipping(false);
    Stroke(painter, slot, COLOUR_255_255_255_A60);
    painter.setPen(SolidPen(COLOUR_0_0_0));
    painter.drawLine(QPointF(cx, lineInset), QPointF(cx, height - lineInset));
}

// The rounded slot of styles 12 and 13 (half-width s, radius r); returns the inner slot.
QPainterPath DrawRoundedSlot(QPainter& painter, qreal cx, int s, int r, int height)
{
    // Both callers pass s equal to r. The corner arcs of the outline then meet at cx, which is why
    // the shade and light paths below run to the centre between their two arcs. A radius smaller
    // than s would need straight pieces there.
    Stroke(painter, RoundedRect(QRectF(cx - s, 0.5, 2 * s, height - 2), r), COLOUR_0_0_0_A100, 2);
    QPainterPath topShade;
    topShade.moveTo(cx - s, r + 0.5);
    cDrawingUtility::DrawClockwiseQuarterEllipse(&topShade, ELLIPSE_SECTOR_UPPER_LEFT, r);
    topShade.lineTo(cx, 0.5);
    cDrawingUtility::DrawClockwiseQuarterEllipse(&topShade, ELLIPSE_SECTOR_UPPER_RIGHT, r);
    Stroke(painter, topShade, COLOUR_0_0_0_A150);
    QPainterPath bottomLight;
    // The light edge starts one pixel further right than the outline and joins its second arc one
    // pixel left of the centre, so it is offset from the dark frame.
    bottomLight.moveTo(cx + s + 1, height - r - 0.5);
    cDrawingUtility::DrawClockwiseQuarterEllipse(&bottomLight, ELLIPSE_SECTOR_LOWER_RIGHT, r);
    bottomLight.lineTo(cx - 1, height - 0.5);
    cDrawingUtility::DrawClockwiseQuarterEllipse(&bottomLight, ELLIPSE_SECTOR_LOWER_LEFT, r);
    Stroke(painter, bottomLight, COLOUR_255_255_255_A50);
    // The inner slot is 4 pixels wide and stays 7.5 pixels clear of both ends: at height 100 it
    // runs from 7.5 to 92.5. It needs a height above 15.
    const QPainterPath main = RoundedRect(QRectF(cx - 2, 7.5, 4, height - 15), 2);
    painter.fillPath(main, COLOUR_0_0_0_A190);
    Stroke(painter, main, COLOUR_255_255_255_A50);
    return main;
}

// Draws the body of the style and returns its main slot, the part the connected tint covers.
QPainterPath DrawFaderBodyStyle(QPainter& painter, eFaderStyle style, int width, int height)
{
    // Kept as a real number so that an odd width centres on a pixel column: width 21 gives 10.5,
    // and an edge at cx - 3 = 7.5 is a sharp 1-pixel line. With an even width the same edge falls
    // between two columns and is smoothed over both.
    const qreal cx = width * 0.5;
    switch (style) {
    case FADER_STYLE_GEQ_OVERVIEW: {
        // At an odd width this fills exactly one column: for width 21 it spans 10 to 11.
        const QPainterPath main = RoundedRect(QRectF(cx - 0.5, 0.5, 1, height - 1), 0.5);
        painter.fillPath(main, COLOUR_0_0_0_A150);
        return main;
    }
    case FADER_STYLE_STUDIO_LARGE: {
        Stroke(painter, PlainRect(QRectF(cx - 9, 0.5, 18, height - 2)), COLOUR_0_0_0_A128, 2);
        // The one-pixel-high boxes darken the top edge of the frame and lighten the bottom one,
        // which makes the frame look sunk in.
        Stroke(painter, PlainRect(QRectF(cx - 9, 0.5, 18, 1)), COLOUR_0_0_0);
        Stroke(painter, PlainRect(QRectF(cx - 9, height - 1, 18, 1)), COLOUR_255_255_255_A100);
        const QPainterPath main = PlainRect(QRectF(cx - 4, 5.5, 8, height - 11));
        painter.fillPath(main, COLOUR_0_0_0_A200);
        Stroke(painter, main, COLOUR_255_255_255_A50);
        return main;
    }
    case FADER_STYLE_STUDIO_SMALL:
    case FADER_STYLE_BAD_SCIENCE_SMALL: {
        Stroke(painter, PlainRect(QRectF(cx - 3, 0.5, 6, height - 1)), COLOUR_0_0_0_A128);
        // The returned slot is the inner strip, so the tint leaves the 6-pixel frame around it
        // alone.
        const QPainterPath main = PlainRect(QRectF(cx - 1, 2, 2, height - 4));
        painter.fillPath(main, COLOUR_0_0_0_A200);
        return main;
    }
    case FADER_STYLE_MODERN_LARGE: {
        const QPainterPath main = RoundedRect(QRectF(cx - 3, 0.5, 6, height - 1), 3);
        // The line inset equals the corner radius, which keeps the centre line out of the rounded
        // ends.
        DrawTexturedSlot(painter, main, 5, cx, 3, height);
        return main;
    }
    case FADER_STYLE_MODERN_MEDIUM: {
        const QPainterPath main = RoundedRect(QRectF(cx - 2, 0.5, 4, height - 1), 2);
        DrawTexturedSlot(painter, main, 2, cx, 2, height);
        return main;
    }
    case FADER_STYLE_MODERN_SMALL: {
        const QPainterPath main = RoundedRect(QRectF(cx - 1.5, 0.5, 3, height - 1), 1.5);
        painter.setPen(SolidPen(COLOUR_255_255_255_A60));
        painter.setBrush(COLOUR_0_0_0);
        painter.drawPath(main);
        return main;
    }
    case FADER_STYLE_VINTAGE_LARGE:
    case FADER_STYLE_VINTAGE_MEDIUM: {
        // The half-width is also the corner radius, so the ends are full half circles: 6 pixels
        // wide for the large style, 4 for the medium one.
        const qreal half = style == FADER_STYLE_VINTAGE_LARGE ? 3 : 2;
        const QPainterPath main = RoundedRect(QRectF(cx - half, 0.5, 2 * half, height - 1), half);
        painter.fillPath(main, COLOUR_0_0_0);
        Stroke(painter, main, COLOUR_255_255_255_A150);
        return main;
    }
    case FADER_STYLE_VINTAGE_SMALL: {
        const QPainterPath main = RoundedRect(QRectF(cx - 1, 0.5, 2, height - 1), 1);
        painter.fillPath(main, COLOUR_0_0_0);
        Stroke(painter, main, COLOUR_0_0_0_A150);
        return main;
    }
    case FADER_STYLE_MINORITY_REPORT_LARGE: {
        const QPainterPath main = PlainRect(QRectF(cx - 2, 0.5, 4, height - 1));
        // Stroked without a fill, so the inside stays transparent until the tint, if there is one,
        // fills it.
        Stroke(painter, main, COLOUR_15_15_15);
        return main;
    }
    case FADER_STYLE_MINORITY_REPORT_MEDIUM:
    case FADER_STYLE_MINORITY_REPORT_SMALL: {
        const QPainterPath main = PlainRect(QRectF(cx - 1, 0.5, 2, height - 1));
        Stroke(painter, main, COLOUR_15_15_15);
        return main;
    }
    case FADER_STYLE_BAD_SCIENCE_LARGE:
        // The tint covers the 4-pixel inner slot that comes back, not the 18-pixel frame.
        return DrawRoundedSlot(painter, cx, 9, 9, height);
    case FADER_STYLE_BAD_SCIENCE_MEDIUM:
        return DrawRoundedSlot(painter, cx, 5, 5, height);
    }
    // Any other value: a plain black slot.
    const QPainterPath main = RoundedRect(QRectF(cx - 3, 0.5, 6, height - 1), 3);
    // The same shape and colour as the slot of GetFaderTrack.
    painter.fillPath(main, COLOUR_0_0_0);
    return main;
}

} // namespace

QPixmap cGraphicsFactory::GetFaderCap(int width, int height, int capStyle)
{
    const sGraphicsCacheKey key { OPERATION_FADER_CAP, width, height, FADER_CAP, 0, capStyle };
    // The lambda runs on a cache miss alone and before Cached returns, so capturing the arguments
    // by reference holds.
    return Cached(key, [&]() -> std::optional<QPixmap> {
        static const QColor kCapEdge(55, 56, 57);
        static const QColor kCapOutline(102, 102, 102);
        QPixmap pixmap = FilledPixmap(QSize(width, height));
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal cx = width * 0.5;
        // Inset by one pixel because the 2-pixel outline is centred on this edge and so reaches
        // exactly to the pixmap's border.
        const QPainterPath body = RoundedRect(QRectF(1, 1, width - 2, height - 2), 5);
        // Beyond its ends the gradient keeps its end colours. At height 44 it runs from 2 to 42,
        // and the black middle from 10 to 34.
        QLinearGradient gradient(cx, 2, cx, height - 2);
        gradient.setColorAt(0, kCapEdge);
        gradient.setColorAt(0.2, COLOUR_0_0_0);
        gradient.setColorAt(0.8, COLOUR_0_0_0);
        gradient.setColorAt(1, kCapEdge);
        painter.fillPath(body, gradient);
        painter.setPen(SolidPen(COLOUR_255_255_255, 3));
        painter.drawLine(QPointF(0, height * 0.5), QPointF(width, height * 0.5));
        // Stroked last so that the outline covers the ends of the white line, which runs across
        // the full width.
        painter.strokePath(body, SolidPen(kCapOutline, 2));
        return pixmap;
    });
}

// A `plain` of 0 adds the connected tint and any other value leaves it out. The value goes into
// the key as it is, so tinted and plain bodies are filed apart.
QPixmap cGraphicsFactory::GetFaderBody(int width, int height, int plain, eFaderStyle style)
{
    const sGraphicsCacheKey key { OPERATION_FADER_BODY, width, height, FADER_BODY, style, plain };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        QPixmap pixmap = FilledPixmap(QSize(width, height));
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath main = DrawFaderBodyStyle(painter, style, width, height);
        // The tint has to follow the body: it is translucent and lies over the slot already drawn.
        if (plain == 0)
            painter.fillPath(main, ConnectedHighlight());
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetFaderTrack(int width, int height, bool plain)
{
    const sGraphicsCacheKey key { OPERATION_FADER_TRACK, width, height, FADER_BODY, -1, plain ? 1 : 0 };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        QPixmap pixmap = FilledPixmap(QSize(width, height));
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Dividing by 2.0 keeps the half pixel of an odd width: 21 gives a slot from 7.5 to 13.5.
        const QPainterPath slot = RoundedRect(QRectF(width / 2.0 - 3, 0.5, 6, height - 1), 3);
        painter.fillPath(slot, COLOUR_0_0_0);
        if (!plain)
            painter.fillPath(slot, ConnectedHighlight());
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetPanSlider(QSize size, int look)
{
    const sGraphicsCacheKey key { OPERATION_PAN_SLIDER, size.width(), size.height(), VALUE_BOX, 0, look };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        const int width = size.width();
        const int height = size.height();
        QColor outline;
        QBrush firstFill;
        // The shade changes over the upper 60 percent and is constant below. Being translucent, it
        // lets the first fill show through.
        QLinearGradient dark = VerticalGradient(size);
        dark.setColorAt(0, COLOUR_74_74_74_A180);
        dark.setColorAt(0.6, COLOUR_0_0_0_A180);
        dark.setColorAt(1, COLOUR_0_0_0_A180);
        QBrush secondFill(dark);
        switch (look) {
        case 0:
            outline = COLOUR_255_165_0;
            firstFill = COLOUR_255_165_0;
            break;
        case 1:
            outline = COLOUR_189_189_189;
            firstFill = COLOUR_40_40_40;
            break;
        case 2:
            outline = COLOUR_160_160_160;
            firstFill = COLOUR_0_0_0_A120;
            // Replaces the dark gradient with a flat translucent grey.
            secondFill = COLOUR_64_64_64_A128;
            break;
        default:
            // The first fill stays an empty brush here, so the dark gradient alone fills the body.
            break;
        }
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        const QPainterPath body = RoundedRect(QRectF(1, 1, width - 2, height - 2), 5);
        painter.fillPath(body, firstFill);
        painter.fillPath(body, secondFill);
        // The centre cross, each line on one pixel row or column.
        const qreal crossY = std::floor(height * 0.5) + 0.5;
        // Heights or widths of 20 and 21 both give 10.5, the centre of pixel 10.
        const qreal crossX = std::floor(width * 0.5) + 0.5;
        painter.setPen(QPen(COLOUR_255_255_255, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(QPointF(0, crossY), QPointF(width, crossY));
        painter.setPen(SolidPen(COLOUR_255_255_255));
        painter.drawLine(QPointF(crossX, 0), QPointF(crossX, height));
        painter.setFont(FONT_ARIAL_8);
        // The letters use the white pen left from the vertical line. Both boxes are 6 pixels wide
        // and 4 from their side, as width - 10 + 6 = width - 4.
        painter.drawText(QRect(4, 4, 6, 8), Qt::AlignCenter, cKivUIUtility::GetShortChannelNameSuffix(true, true));
        painter.drawText(QRect(width - 10, 4, 6, 8), Qt::AlignCenter, cKivUIUtility::GetShortChannelNameSuffix(true, false));
        painter.strokePath(body, SolidPen(outline, 2));
        return pixmap;
    });
}
