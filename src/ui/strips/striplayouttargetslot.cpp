/*
 * Holds the state of the drop marker and derives its colour from mode and flags at each paint, so
 * a changed flag shows only after a repaint.
 */
#include "ui/strips/striplayouttargetslot.h"

#include "ui/strips/striplayoutmanager.h"

#include <QPainter>

cStripLayoutTargetSlot::cStripLayoutTargetSlot(cStripLayoutManager* manager)
    : cChannelStripWidget(sChannelStripKey {}, 1, 0, 1, 2, manager)
    , mManager(manager)
{
    hide();
}

cStripLayoutTargetSlot::~cStripLayoutTargetSlot() = default;

void cStripLayoutTargetSlot::Reset()
{
    // Clears the bookkeeping only; the widget is neither hidden nor taken out of its row.
    mRow = nullptr;
    mPosition = -1;
    mMode = TARGET_SLOT_NONE;
    mCount = 0;
}

QColor cStripLayoutTargetSlot::GetFill() const
{
    // Tested first, so it overrides the mode.
    if (!mFromOtherSource && mOutside)
        return kRemoveFill;
    if (mMode == TARGET_SLOT_OVERLAY)
        return mOutside ? kTransparentFill : kRemoveFill;
    if (mMode == TARGET_SLOT_INSERTED && !mOutside)
        return kInsertFill;
    return kTransparentFill;
}

void cStripLayoutTargetSlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFrame(painter, GetFill());
}
