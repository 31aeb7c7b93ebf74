#include "ui/lists/abstractlistitem.h"

#include <QPainter>

cAbstractListItem::cAbstractListItem(QObject* parent)
    : QObject(parent)
{
}

cAbstractListItem::~cAbstractListItem() = default;

void cAbstractListItem::Paint(QPainter* painter, const QRect& rowRect)
{
    painter->drawText(rowRect, Qt::AlignHCenter | Qt::AlignVCenter, GetDescription());
}

bool cAbstractListItem::HandlePress(int)
{
    return false;
}
