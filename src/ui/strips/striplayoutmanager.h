// The widget in which a user builds a custom arrangement of channel strips: rows of at most a fixed
// number of strips, filled by dragging strips in from a strip source (a copy drag of another
// producer), by moving placed strips (a move drag the manager starts itself), or by the owning page
// from stored keys. While a drag runs the target slot shows where the strips will land. The manager
// tells its page whether a drop would spill into further rows or lose strips for want of rows,
// whether the row limit is reached, and when a drop or move has changed the arrangement. The page
// reads the arrangement back as one key list per row (GetStripKeys) and rebuilds it by Clear, then
// AddStripForKey for each stored row with AddNextRow between rows.
//
// Every strip handed to the manager belongs to it from then on (placed in a row or deleted at
// once). Stored layouts come from shows and files: a row or position that does not exist is
// reported and the strip deleted. GUI thread only.
#pragma once

#include "ui/strips/stripdropconsumer.h"

#include <QList>

class QVBoxLayout;
class cStripLayoutRow;
class cStripLayoutTargetSlot;

class cStripLayoutManager : public cStripDropConsumer
{
    Q_OBJECT

public:
    cStripLayoutManager(UBYTE prefilled, UBYTE stripsPerRow, UBYTE maximumRows, UBYTE showMeterLabels,
                        UBYTE allowEmpty, UBYTE dragMode, UBYTE autoPlace, QWidget* parent = nullptr);
    ~cStripLayoutManager() override;

    void Clear();
    void AddStripForKey(const sChannelStripKey& key, UBYTE row, UBYTE position);
    // Both tell whether the strip was placed; a strip refused is deleted at once, so the caller
    // must not touch it afterwards.
    bool AddStripAt(cChannelStripWidget* strip, UBYTE row, UBYTE position);
    bool AddStripWidget(cChannelStripWidget* strip);
    void SetStripForKey(const sChannelStripKey& key, UBYTE row, UBYTE position);
    void SetStripAt(cChannelStripWidget* strip, UBYTE row, UBYTE position);
    void FocusOnRow(SBYTE row);
    SBYTE GetFocusedRowIndex() const;
    QList<QList<sChannelStripKey>> GetStripKeys() const;

    // Used by the rows.
    void AddRow(cStripLayoutRow* row);
    void RemoveRow(cStripLayoutRow* row);

    // Target slot.
    void ShowAt(cStripLayoutRow* row, UBYTE position, bool fromOtherSource, UBYTE count);
    void Withdraw();
    void WithdrawLeavingPlaceholder();
    void AddStripsAtTarget(const QList<sChannelStripKey>& keys);
    void PlaceStrips(const QList<cChannelStripWidget*>& strips);

    // Drop consumer.
    void DropStrips(QList<sChannelStripKey> keys) override;
    void DragSelectionSizeChanged(UBYTE count) override;
    void ExternalDragAboutToStart(UBYTE count) override;
    void InternalDragAboutToStart(cChannelStripWidget* strip) override;
    void InternalDragCompleted() override;
    void DragEntered(QObject* watched, int x, int y, bool fromOtherSource, UBYTE count) override;
    void DragMoved(QObject* watched, int x, int y, bool fromOtherSource, UBYTE count) override;
    void DragLeft(QObject* watched) override;
    // A hook for subclasses; nothing calls it.
    virtual void StripLayoutHook() {}
    // A strip drag entered the trash area.
    virtual void StripsDroppedOnTrash(bool fromOtherSource);

    // The layout is empty: not prefilled and no row holds a strip.
    bool IsLayoutEmpty() const;
    // A strip may be added: empty strips allowed, a channel for its key, or a fixed-width spacer.
    bool MayAdd(const cChannelStripWidget* strip) const;
    const QList<cStripLayoutRow*>& GetRows() const { return mRows; }
    cStripLayoutTargetSlot* GetTargetSlot() const { return mTargetSlot; }
    QVBoxLayout* GetRowLayout() const { return mRowLayout; }

signals:
    void DropOperationChangedInternalState();
    void AtMaxNumberOfRows(bool atMaximum);
    void ReportDropWillWrap(bool wrap);
    void ReportDropWillCrop(bool crop);

public slots:
    void AddNextRow();
    void DeleteLastRow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    cStripLayoutRow* CreateRow();
    cChannelStripWidget* CreateStrip(const sChannelStripKey& key);
    void ReportMaxRows();
    void ReportWrapAndCrop(cStripLayoutRow* row, UBYTE position, UBYTE count);
    void RepaintIfWasEmpty(bool wasEmpty);
    cStripLayoutRow* RowAt(UBYTE row, const char* operation) const;
    void RepaintTarget();

    UBYTE mPrefilled;
    UBYTE mStripsPerRow;
    UBYTE mMaximumRows;
    bool mHasMaximumRows;
    UBYTE mShowMeterLabels;
    UBYTE mAllowEmpty;
    UBYTE mAutoPlace;
    QVBoxLayout* mRowLayout = nullptr;
    QList<cStripLayoutRow*> mRows;
    cStripLayoutRow* mFocusedRow = nullptr;
    cStripLayoutTargetSlot* mTargetSlot = nullptr;
};
