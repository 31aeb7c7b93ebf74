// Shared by the graphics factory's source files: the operation that files each cached pixmap,
// the cache look-up, and the pen and pixmap every recipe starts from.
#pragma once

#include "ui/constants/palette.h"
#include "ui/graphics/graphicsfactory.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <utility>

namespace graphicsfactory {

// The operation part of a cache key: every operation has its own, so equal sizes and types of
// different drawings never share an entry.
enum eCacheOperation : int
{
    OPERATION_TAB_BACKGROUND = 1,
    OPERATION_LISTBOX_ROW_BOX,
    OPERATION_LISTBOX_ITEM_OVERLAY,
    OPERATION_METER_GRADIENT,
    OPERATION_STEREO_METER_GRADIENT,
    OPERATION_THREE_BAND_METER_GRADIENT,
    OPERATION_METER_SCALE,
    OPERATION_STEREO_METER_SCALE,
    OPERATION_SCALED_METER,
    OPERATION_SCALED_STEREO_METER,
    OPERATION_METER_BACKGROUND,
    OPERATION_STEREO_METER_BACKGROUND,
    OPERATION_VALUE_BOX,
    OPERATION_SCROLL_HANDLE,
    OPERATION_LISTBOX_BACKGROUND,
    OPERATION_FRAMED_RECTANGLE,
    OPERATION_FADER_CAP,
    OPERATION_FADER_BODY,
    OPERATION_FADER_TRACK,
    OPERATION_PAN_SLIDER,
    OPERATION_TAB_PANE,
    OPERATION_SWITCH_FACE,
    OPERATION_TOGGLE_OFF_FACE,
    OPERATION_TOGGLE_ON_FACE,
};

// The span of a meter's range in whole decibels, truncated toward zero.
inline int SpanInDecibels(GAIN lower, GAIN upper)
{
    return (static_cast<int>(upper) - static_cast<int>(lower)) / 256;
}

// A solid pen with square caps and bevel joins.
inline QPen SolidPen(const QColor& colour, qreal width = 1)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A new pixmap of the size, filled with the colour (transparent unless a recipe names another).
inline QPixmap FilledPixmap(QSize size, const QColor& fill = COLOUR_0_0_0_A0)
{
    QPixmap pixmap(size);
    pixmap.fill(fill);
    return pixmap;
}

// `colour` with its alpha replaced.
inline QColor WithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A vertical gradient through the middle column from the top to the bottom of the size.
inline QLinearGradient VerticalGradient(QSize size)
{
    return QLinearGradient(size.width() / 2, 0, size.width() / 2, size.height());
}

// A rounded rectangle with absolute radii.
inline QPainterPath RoundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace graphicsfactory

template <typename Draw>
QPixmap cGraphicsFactory::Cached(const sGraphicsCacheKey& key, Draw&& draw)
{
    const auto found = mPixmapCache.constFind(key);
    if (found != mPixmapCache.constEnd())
        return *found;
    const std::optional<QPixmap> drawn = std::forward<Draw>(draw)();
    if (!drawn)
        return QPixmap();
    mPixmapCache.insert(key, *drawn);
    return *drawn;
}
