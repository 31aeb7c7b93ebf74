#include "ui/widgets/colouredwidget.h"

#include "ui/utility/kivuiutility.h"
#include "ui/utility/widgetutility.h"

#include <QMouseEvent>
#include <QPainter>

cColouredWidget::cColouredWidget(QWidget* parent, const QColor& colour)
    : QWidget(parent)
    , mColour(colour)
{
}

cColouredWidget::~cColouredWidget() = default;

void cColouredWidget::SetColour(const QColor& colour)
{
    mColour = colour;
    UpdateLater(this);
}

void cColouredWidget::SetAlpha(int alpha)
{
    mColour.setAlpha(std::clamp(alpha, 0, 255));
    UpdateLater(this);
}

void cColouredWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mMouseSignalsEnabled)
        return;
    mPressed = true;
    emit Pressed(event->position().toPoint());
}

void cColouredWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!mMouseSignalsEnabled || !mPressed)
        return;
    emit Moved(event->position().toPoint());
}

void cColouredWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mMouseSignalsEnabled)
        return;
    if (!cKivUIUtility::IsWithinTouchArea(this, event))
        return;
    mPressed = false;
    emit Released(event->position().toPoint());
}

void cColouredWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), mColour);
}
