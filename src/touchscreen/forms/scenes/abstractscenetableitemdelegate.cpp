#include "touchscreen/forms/scenes/abstractscenetableitemdelegate.h"

#include "ui/constants/fonts.h"
#include "ui/constants/styles.h"
#include "ui/utility/drawingutility.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>

cAbstractSceneTableItemDelegate::cAbstractSceneTableItemDelegate(QObject* parent)
    : QAbstractItemDelegate(parent)
{
}

bool cAbstractSceneTableItemDelegate::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return false;
    return QAbstractItemDelegate::event(event);
}

// A table view hands a hover over a cell to the delegate's helpEvent, which would show whatever
// the model gives for the cell's tooltip role (the safes model answers every role with the flag,
// which would show as "true" or "false"): tooltips stop here as well.
bool cAbstractSceneTableItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event != nullptr && event->type() == QEvent::ToolTip)
        return false;
    return QAbstractItemDelegate::helpEvent(event, view, option, index);
}

QSize cAbstractSceneTableItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(110, 30);
}

bool cAbstractSceneTableItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                  const QStyleOptionViewItem&, const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const bool value = index.data(Qt::DisplayRole).toBool();
    if (model != nullptr)
        model->setData(index, !value, Qt::EditRole);
    return true;
}

void cAbstractSceneTableItemDelegate::PreparePainter(QPainter* painter)
{
    cDrawingUtility::SetHighQualityRenderHints(painter);
    painter->setFont(FC_SWIS_BLKCN_12_255_255_255.GetFont());
}

void cAbstractSceneTableItemDelegate::PaintButton(QPainter* painter, const QRect& cell, const QPixmap& pixmap,
                                                  const QColor& textColour, const QString& text)
{
    const int width = cell.right() - cell.left() + 1;
    const int height = cell.bottom() - cell.top() + 1;
    const int x = cell.left() + (width - pixmap.width()) / 2;
    const int y = cell.top() + (height - pixmap.height()) / 2;
    painter->drawPixmap(QRect(x, y, pixmap.width(), pixmap.height()), pixmap);
    painter->setPen(textColour);
    painter->drawText(cell, Qt::AlignCenter, text);
}
