// The marker that shows, while a strip drag runs over a strip layout, where the strips will land:
// a rectangle laid over existing positions (overlay: the strips there are replaced) or a member of
// the row (inserted: the strips behind it move right and overflow into the next row). It is a
// touchable strip without a channel, a child of its layout manager while not shown.
#pragma once

#include "ui/strips/channelstripwidget.h"

class cStripLayoutManager;
class cStripLayoutRow;

enum eTargetSlotMode : int
{
    TARGET_SLOT_NONE = 0,
    TARGET_SLOT_OVERLAY = 1,
    TARGET_SLOT_INSERTED = 2,
};

class cStripLayoutTargetSlot : public cChannelStripWidget
{
    Q_OBJECT

public:
    static inline const QColor kRemoveFill { 255, 50, 50, 150 };
    static inline const QColor kInsertFill { 50, 255, 50, 150 };
    static inline const QColor kTransparentFill { 0, 0, 0, 0 };

    explicit cStripLayoutTargetSlot(cStripLayoutManager* manager);
    ~cStripLayoutTargetSlot() override;

    // Row none, position -1, mode none, count 0 (the source and outside flags stay).
    void Reset();
    // The fill the target paints now.
    QColor GetFill() const;

    cStripLayoutManager* mManager;
    cStripLayoutRow* mRow = nullptr;
    SBYTE mPosition = -1;
    eTargetSlotMode mMode = TARGET_SLOT_NONE;
    bool mFromOtherSource = false;
    bool mOutside = false;
    UBYTE mCount = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};
