/*
 * Draws a two-state key and turns left presses and releases into signals. The press sets mDown,
 * the release clears it, and painting picks its colours from it.
 */
#include "ui/framework/popupbutton.h"

#include "ui/utility/drawingutility.h"
#include "ui/utility/kivuiutility.h"

#include <QMouseEvent>
#include <QPainter>

cPopupButton::cPopupButton(const QString& label, QWidget* parent)
    : QWidget(parent)
    , mLabel(label)
{
}

cPopupButton::~cPopupButton() = default;

void cPopupButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mDown = true;
    update();
    emit Pressed();
}

void cPopupButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only after a press that began on this button.
    if (event->button() != Qt::LeftButton || !mDown)
        return;
    // The key goes up even when the release is outside the touch area and no signal follows.
    mDown = false;
    update();
    if (cKivUIUtility::IsWithinTouchArea(this, event))
        emit Released();
}

void cPopupButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(mDown ? QColor(200, 200, 200) : QColor(128, 128, 128));
    // The half-pixel inset puts the one-pixel outline on pixel centres, inside the widget.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), 4, 4);
    painter.setPen(mDown ? QColor(0, 0, 0) : QColor(255, 255, 255));
    painter.drawText(rect(), Qt::AlignCenter, mLabel);
}
