#include "ui/routing/socketwidget.h"

#include "ui/utility/drawingutility.h"

#include <QMouseEvent>
#include <QPainter>

cSocketWidget::cSocketWidget(QWidget* parent)
    : QWidget(parent)
{
}

cSocketWidget::cSocketWidget(cSocket* socket, QWidget* parent)
    : QWidget(parent)
{
    Setup(socket);
}

cSocketWidget::~cSocketWidget() = default;

void cSocketWidget::Setup(cSocket* socket)
{
    mSocket = socket;
    mIsSelected = false;
    SocketAudioChanged();
}

void cSocketWidget::SetSelected(bool selected)
{
    mIsSelected = selected;
    update();
}

void cSocketWidget::SocketAudioChanged()
{
    emit AudioChanged(this);
    update();
}

void cSocketWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit Touched(this, mIsSelected);
    update();
}

void cSocketWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    painter.setBrush(mIsSelected ? QColor(200, 200, 200, 80) : QColor(Qt::transparent));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}
