/*
 * Paints a translucent red box with a centred icon from a cached pixmap and answers strip drags
 * over it. Highlighting and resizing only mark the pixmap dirty, and the next GetPicture call
 * renders it, so several changes between two paints cost one rendering. The layout manager hears
 * of a drag when it enters, not when it drops.
 */
#include "ui/strips/stripdragtrasharea.h"

#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPainter>

cStripDragTrashArea::cStripDragTrashArea(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
}

cStripDragTrashArea::~cStripDragTrashArea() = default;

void cStripDragTrashArea::SetHighlighted(bool highlighted)
{
    if (highlighted == mHighlighted)
        return;
    mHighlighted = highlighted;
    mPictureDirty = true;
    UpdateLater(this);
}

const QPixmap& cStripDragTrashArea::GetPicture()
{
    if (mPictureDirty)
        RenderPixmap();
    return mPicture;
}

void cStripDragTrashArea::RenderPixmap()
{
    // At least 1 by 1, because a QPainter cannot paint on the null pixmap that an empty size would
    // give.
    mPicture = QPixmap(size().expandedTo(QSize(1, 1)));
    mPicture.fill(Qt::transparent);
    QPainter painter(&mPicture);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.setBrush(QColor(255, 0, 0, GetFillAlpha()));
    // The half-pixel offset puts the 1-pixel pen on whole pixels: at width 100 the outline runs
    // from 0.5 to 99.5 and covers columns 0 to 99.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 5, 5);
    const QImage& icon = cImageManager::Instance()->GetIconImages().GetDustbinIcon60x63();
    painter.drawImage(QPoint(width() / 2 - icon.width() / 2, height() / 2 - icon.height() / 2), icon);
    mPictureDirty = false;
}

void cStripDragTrashArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, GetPicture());
}

void cStripDragTrashArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mPictureDirty = true;
}

void cStripDragTrashArea::dragEnterEvent(QDragEnterEvent* event)
{
    // The guarded pointer turns null when the manager is destroyed; the area then still highlights
    // but reports nothing.
    if (mLayoutManager)
        mLayoutManager->StripsDroppedOnTrash(mLayoutManager->IsFromOtherSource(event));
    event->acceptProposedAction();
    SetHighlighted(true);
}

void cStripDragTrashArea::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void cStripDragTrashArea::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
    SetHighlighted(false);
}

void cStripDragTrashArea::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    SetHighlighted(false);
}
