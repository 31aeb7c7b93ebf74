#include "ui/widgets/colouredwidget.h"

#include "ui/utility/drawingutility.h"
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
    // A translucent colour is blended span by span: a rectangle of the paint region and a band of
    // rows at a time, so that the fill stays on this thread (the same picture).
    cDrawingUtility::DrawInClipRects(&painter, [&] {
        cDrawingUtility::DrawInRowBands(&painter, rect(), [&] { painter.fillRect(rect(), mColour); });
    });
}
