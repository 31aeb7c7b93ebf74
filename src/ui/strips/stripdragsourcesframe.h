// A strip drag producer holding a palette of source strips at free places (all inputs, all mixes,
// the FX returns of the custom metering editor; the channels of the soft-key setup page). Strips
// are dragged from it one at a time or as a block: the run of strips between two touched strips
// in the frame's own order (the order of the AddStrip positions, not the places on screen).
// The strips are Qt children of the frame; ClearStrips deletes every child. GUI thread only.
#pragma once

#include "ui/strips/stripdragproducer.h"

#include <type_traits>

class cStripDragSourcesFrame : public cStripDragProducer
{
    Q_OBJECT

public:
    cStripDragSourcesFrame(UBYTE dragMode, QWidget* parent = nullptr);
    // A frame of a layout description, which passes only the parent: dragging on (drag mode 1). A
    // template, so that a drag mode written as 0 still means the drag mode.
    template <typename tParent>
        requires std::is_base_of_v<QWidget, tParent>
    explicit cStripDragSourcesFrame(tParent* parent)
        : cStripDragSourcesFrame(1, parent)
    {
    }
    ~cStripDragSourcesFrame() override;

    void AddStrip(UBYTE position, cChannelStripWidget* strip, QPoint place);
    // Clears the selection, then deletes every child object of the frame.
    void ClearStrips();
    const QList<cChannelStripWidget*>& GetStrips() const { return mStrips; }

    QList<cChannelStripWidget*> GetBlock(cChannelStripWidget* anchor, cChannelStripWidget* touched) override;

private:
    QList<cChannelStripWidget*> mStrips;
};
