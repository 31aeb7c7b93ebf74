/*
 * Stores the state on whichever thread sets it and picks the colour only when painting, so the
 * setter touches no painting data.
 */
#include "ui/switches/switchablecolouredpanel.h"

#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QPainter>
#include <QPainterPath>

cSwitchableColouredPanel::cSwitchableColouredPanel(QWidget* parent, const QColor& offColour, const QColor& onColour)
    : cSwitchControlWidget(parent)
    , mOffColour(offColour)
    , mOnColour(onColour)
{
}

cSwitchableColouredPanel::~cSwitchableColouredPanel()
{
    EmitAboutToBeDeleted();
}

void cSwitchableColouredPanel::SetState(UBYTE state)
{
    // The exchange stores and compares in one step, so of two threads setting the same new state
    // only one posts a repaint. Going from 1 to 2 also repaints, in the same colour.
    if (mCurrentState.exchange(state) == state)
        return;
    UpdateLater(this);
}

QColor cSwitchableColouredPanel::GetCurrentColour() const
{
    return GetCurrentState() != 0 ? mOnColour : mOffColour;
}

void cSwitchableColouredPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), kCornerRadius, kCornerRadius, Qt::AbsoluteSize);
    painter.setClipPath(path, Qt::ReplaceClip);
    painter.fillPath(path, QBrush(GetCurrentColour(), Qt::SolidPattern));
}
