// One row of a custom strip layout: up to a fixed number of channel strips side by side, with an
// optional meter scale on either side (shown while the row shows a strip with a channel). The rows
// of one layout manager form a singly linked chain in display order: strips that no longer fit
// overflow into the next row, and positions past the end of a row continue in the next one, so a
// drop of several strips can spill over rows. The row keeps its strips in its strip layout and in
// a list in the same order.
//
// A strip is occupied when its key is not empty or it is a fixed-width spacer; otherwise it is an
// empty placeholder. The parent of every row is its layout manager, which owns all rows. GUI thread.
#pragma once

#include "net/core/vxtypes.h"

#include <QList>
#include <QWidget>
#include <memory>

namespace Ui {
class cStripLayoutRow;
}

class cChannelStripWidget;
class cStripLayoutManager;

class cStripLayoutRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr UBYTE kNoFreeIndex = 255;

    cStripLayoutRow(UBYTE prefilled, UBYTE stripsPerRow, UBYTE showMeterLabels, cStripLayoutManager* manager);
    ~cStripLayoutRow() override;

    cChannelStripWidget* StripAt(UBYTE position) const;
    bool IsEmpty() const { return mStrips.isEmpty(); }
    bool IsFull() const;
    UBYTE FirstFreeIndex() const;
    SBYTE LastOccupiedLayoutIndex() const;
    UBYTE IndexAtX(int x) const;

    void InsertStrip(UBYTE position, cChannelStripWidget* strip);
    void PlaceStrip(UBYTE position, cChannelStripWidget* strip);
    void AppendStrip(cChannelStripWidget* strip);
    // The strip taken out, or null (the replacement is then deleted) when no row has the position.
    cChannelStripWidget* ReplaceStrip(UBYTE position, cChannelStripWidget* replacement);
    cChannelStripWidget* RemoveStripAt(UBYTE position, bool leavePlaceholder);
    // Removes the strip from whichever row of the chain holds it and deletes it; `deferred` hides
    // it and deletes it once control is back in the event loop (a strip whose own press handler is
    // still running).
    void DeleteStrip(cChannelStripWidget* strip, bool deferred = false);

    void AppendRow();
    bool RemoveLastRow();
    cStripLayoutRow* FirstNonFullRow();

    cStripLayoutRow* GetNextRow() const { return mNextRow; }
    const QList<cChannelStripWidget*>& GetStrips() const { return mStrips; }
    UBYTE GetStripsPerRow() const { return mStripsPerRow; }
    Ui::cStripLayoutRow* GetUi() const { return mUi.get(); }
    // A new empty placeholder (touchable or not), without parent.
    static cChannelStripWidget* CreatePlaceholder(bool touchable);

protected:
    // Follows its strips being shown and hidden, for the meter scale.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cChannelStripWidget* TakeStripAt(qsizetype position);
    // Shows the meter scale on both sides while the row shows a strip with a channel.
    void UpdateLabels();

    cStripLayoutManager* mManager;
    cStripLayoutRow* mNextRow = nullptr;
    UBYTE mPrefilled;
    UBYTE mStripsPerRow;
    UBYTE mShowMeterLabels;
    QList<cChannelStripWidget*> mStrips;
    std::unique_ptr<Ui::cStripLayoutRow> mUi;
};
