/*
 * Keeps source strips in a list whose order, not their screen places, decides what a block
 * selection takes. Each added strip sends its touches to the inherited handler, which can ask
 * GetBlock for the run between two strips.
 */
#include "ui/strips/stripdragsourcesframe.h"

#include "ui/strips/channelstripwidget.h"
#include "ui/utility/widgetutility.h"

#include <algorithm>

cStripDragSourcesFrame::cStripDragSourcesFrame(UBYTE dragMode, QWidget* parent)
    : cStripDragProducer(dragMode, parent)
{
    mBlockSelectAvailable = true;
}

cStripDragSourcesFrame::~cStripDragSourcesFrame() = default;

void cStripDragSourcesFrame::AddStrip(UBYTE position, cChannelStripWidget* strip, QPoint place)
{
    if (!strip)
        return;
    // A position past the end appends: with 3 strips, position 10 inserts at 3.
    mStrips.insert(std::min<qsizetype>(position, mStrips.size()), strip);
    connect(strip, &cChannelStripWidget::Touched, this, &cStripDragSourcesFrame::SourceObjectTouched);
    strip->move(place);
    strip->show();
}

void cStripDragSourcesFrame::ClearStrips()
{
    // The selection goes first, while the strips it refers to still exist.
    UnhighlightSelection();
    ClearSelection();
    mStrips.clear();
    DeleteChildObjects(this);
}

QList<cChannelStripWidget*> cStripDragSourcesFrame::GetBlock(cChannelStripWidget* anchor, cChannelStripWidget* touched)
{
    if (mStrips.isEmpty())
        return {};
    const qsizetype anchorIndex = mStrips.indexOf(anchor);
    const qsizetype touchedIndex = mStrips.indexOf(touched);
    if (anchorIndex < 0 || touchedIndex < 0)
        return {};
    const qsizetype first = std::min(anchorIndex, touchedIndex);
    // The touches may come in either order: anchor 5 and touched 2 give first 2 and length 4, so
    // strips 2 to 5.
    return mStrips.mid(first, std::abs(anchorIndex - touchedIndex) + 1);
}
