/*
 * Draws the title band into a pixmap that the toolbar base gets through GetBackgroundPixmap.
 */
#include "ui/toolbars/northtoolbar.h"

#include "ui/utility/drawingutility.h"

#include <QPainter>
#include <QPainterPath>

cNorthToolbar::cNorthToolbar(QWidget* parent)
    : cToolbarWidget(parent)
{
}

cNorthToolbar::~cNorthToolbar() = default;

void cNorthToolbar::RenderBackground()
{
    const qreal w = width();
    const qreal h = height();
    mBackground = QPixmap(width(), height());
    // A zero width or height gives a null pixmap, which cannot be painted on.
    if (mBackground.isNull())
        return;
    mBackground.fill(QColor(0, 0, 0, 0));
    QPainter painter(&mBackground);
    cDrawingUtility::SetHighQualityRenderHints(&painter);

    QPainterPath outline;
    outline.moveTo(0.5, -0.5);
    // The side stops where the corner arc begins: at height 60 it ends at 49.5, halfway down the
    // arc's box from 39.5 to 59.5.
    outline.lineTo(0.5, h - 10.5);
    outline.arcTo(QRectF(0.5, h - 20.5, 20, 20), 180, 90);
    outline.lineTo(w - 10.5, h - 0.5);
    outline.arcTo(QRectF(w - 20.5, h - 20.5, 20, 20), 270, 90);
    outline.lineTo(w - 0.5, -0.5);
    outline.closeSubpath();

    painter.setPen(OutlinePen());
    painter.setBrush(BandBrush(width(), height()));
    painter.drawPath(outline);
}
