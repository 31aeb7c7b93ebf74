/*
 * Arranges channel strips in rows and shows where a drag would land by moving one shared target
 * slot among them. ShowAt either inserts the slot into a row as a placeholder or lays it over the
 * strips a drop would replace, and PlaceStrips later reads the row, position and mode back from
 * it. Withdraw takes the slot out and makes it the manager's child again, which has to happen
 * before its row is deleted. Strips set by the page skip the slot and go straight to a row after
 * checks of range and content.
 */
#include "ui/strips/striplayoutmanager.h"

#include "net/core/errorreport.h"
#include "ui/constants/styles.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/striplayoutrow.h"
#include "ui/strips/striplayouttargetslot.h"
#include "ui/utility/widgetutility.h"

#include <QCursor>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

// A maximumRows of 0 means no limit, which is kept as a separate flag. The layout starts with one
// row.
cStripLayoutManager::cStripLayoutManager(UBYTE prefilled, UBYTE stripsPerRow, UBYTE maximumRows,
                                         UBYTE showMeterLabels, UBYTE allowEmpty, UBYTE dragMode, UBYTE autoPlace,
                                         QWidget* parent)
    : cStripDropConsumer(dragMode, parent)
    , mPrefilled(prefilled)
    , mStripsPerRow(stripsPerRow)
    , mMaximumRows(maximumRows)
    , mHasMaximumRows(maximumRows != 0)
    , mShowMeterLabels(showMeterLabels)
    , mAllowEmpty(allowEmpty)
    , mAutoPlace(autoPlace)
{
    mRowLayout = new QVBoxLayout(this);
    mRowLayout->setContentsMargins(0, 0, 0, 0);
    mTargetSlot = new cStripLayoutTargetSlot(this);
    AddRow(CreateRow());
}

cStripLayoutManager::~cStripLayoutManager() = default;

cStripLayoutRow* cStripLayoutManager::CreateRow()
{
    return new cStripLayoutRow(mPrefilled, mStripsPerRow, mShowMeterLabels, this);
}

cChannelStripWidget* cStripLayoutManager::CreateStrip(const sChannelStripKey& key)
{
    return new cChannelStripWidget(key, GetDragMode(), 1, 1, 2, this);
}

// A prefilled layout never counts as empty. Otherwise a layout without rows does, since all_of is
// true for an empty range.
bool cStripLayoutManager::IsLayoutEmpty() const
{
    if (mPrefilled)
        return false;
    return std::all_of(mRows.begin(), mRows.end(), [](const cStripLayoutRow* row) { return row->IsEmpty(); });
}

// A strip with neither a channel nor a fixed width is let in only when the layout allows empty
// strips.
bool cStripLayoutManager::MayAdd(const cChannelStripWidget* strip) const
{
    return mAllowEmpty || strip->HasChannel() || strip->IsFixedWidth();
}

// Callers read wasEmpty before they change the layout, because afterwards it can no longer be told
// that the hint text of paintEvent was showing and has to be painted away.
void cStripLayoutManager::RepaintIfWasEmpty(bool wasEmpty)
{
    if (wasEmpty)
        UpdateLater(this);
}

void cStripLayoutManager::RepaintTarget()
{
    UpdateLater(mTargetSlot);
}

// Rows ----------------------------------------------------------------------------------------

void cStripLayoutManager::AddRow(cStripLayoutRow* row)
{
    mRowLayout->addWidget(row, 1);
    mRows.append(row);
    ReportMaxRows();
    WatchDropTarget(row);
}

void cStripLayoutManager::ReportMaxRows()
{
    emit AtMaxNumberOfRows(mHasMaximumRows && mRows.size() == mMaximumRows);
}

void cStripLayoutManager::AddNextRow()
{
    if (mHasMaximumRows && mRows.size() == mMaximumRows) {
        VX_REPORT_ERROR("Can't add rows past maximum");
        return;
    }
    // Rows form a chain through GetNextRow, which PlaceStrips follows, so a row after the first is
    // appended by an existing row and not just created here.
    if (mRows.isEmpty())
        AddRow(CreateRow());
    else
        mRows.first()->AppendRow();
}

void cStripLayoutManager::RemoveRow(cStripLayoutRow* row)
{
    // The target slot lives in the row while shown there; it must not go with it.
    if (mTargetSlot->mRow == row || mTargetSlot->parentWidget() == row)
        Withdraw();
    // The list lets go of the row before it is deleted, so no walk over mRows can meet a dead
    // pointer.
    mRows.removeAll(row);
    if (mFocusedRow == row)
        mFocusedRow = nullptr;
    delete row;
    ReportMaxRows();
}

void cStripLayoutManager::DeleteLastRow()
{
    // Refused during a drag, when the target slot may be sitting in the last row.
    if (IsDragInProgress() || mRows.isEmpty())
        return;
    mRows.first()->RemoveLastRow();
    // Removing the only row brings in a fresh one, so AddStripWidget still finds a first row.
    if (mRows.isEmpty())
        AddRow(CreateRow());
}

void cStripLayoutManager::Clear()
{
    Withdraw();
    // The loop relies on each RemoveLastRow taking a row out of mRows; otherwise it would not end.
    while (!mRows.isEmpty())
        mRows.first()->RemoveLastRow();
    mFocusedRow = nullptr;
    AddRow(CreateRow());
    UpdateLater(this);
}

void cStripLayoutManager::resizeEvent(QResizeEvent* event)
{
    cStripDropConsumer::resizeEvent(event);
    // Spacing is 2% of the height, held between 2 and 10: height 50 gives 1 and becomes 2, 320
    // gives 6, and 800 gives 16 and becomes 10.
    mRowLayout->setSpacing(std::clamp(int(height() * 0.02), 2, 10));
}

// Strips from the page ------------------------------------------------------------------------

cStripLayoutRow* cStripLayoutManager::RowAt(UBYTE row, const char* operation) const
{
    // Reports a missing row under the caller's operation name and returns null; a caller that
    // holds a new strip must then delete it.
    if (row < mRows.size())
        return mRows.at(row);
    VX_REPORT_ERROR("%s: the strip layout has no row %d", operation, int(row));
    return nullptr;
}

void cStripLayoutManager::AddStripForKey(const sChannelStripKey& key, UBYTE row, UBYTE position)
{
    AddStripAt(CreateStrip(key), row, position);
}

// Takes ownership of the strip in every case. After false the strip has been deleted, so the
// caller must not use the pointer again.
bool cStripLayoutManager::AddStripAt(cChannelStripWidget* strip, UBYTE row, UBYTE position)
{
    if (!strip)
        return false;
    if (!MayAdd(strip)) {
        delete strip;
        return false;
    }
    cStripLayoutRow* target = RowAt(row, "AddStripAt");
    // With 8 strips per row the valid positions are 0 to 7. A bad position is treated like a
    // missing row, so one branch below deletes the strip for both.
    if (target && position >= mStripsPerRow) {
        VX_REPORT_ERROR("AddStripAt: position %d is past the %d strips of a row", int(position), int(mStripsPerRow));
        target = nullptr;
    }
    if (!target) {
        delete strip;
        return false;
    }
    const bool wasEmpty = IsLayoutEmpty();
    target->PlaceStrip(position, strip);
    RepaintIfWasEmpty(wasEmpty);
    return true;
}

// Owns the strip as AddStripAt does, but leaves the choice of place to the first row's
// AppendStrip.
bool cStripLayoutManager::AddStripWidget(cChannelStripWidget* strip)
{
    if (!strip)
        return false;
    if (!MayAdd(strip) || mRows.isEmpty()) {
        delete strip;
        return false;
    }
    const bool wasEmpty = IsLayoutEmpty();
    mRows.first()->AppendStrip(strip);
    RepaintIfWasEmpty(wasEmpty);
    return true;
}

void cStripLayoutManager::SetStripForKey(const sChannelStripKey& key, UBYTE row, UBYTE position)
{
    const cStripLayoutRow* target = RowAt(row, "SetStripForKey");
    if (!target)
        return;
    const cChannelStripWidget* existing = target->StripAt(position);
    // An equal key returns before a widget is built, so setting the same layout again keeps the
    // existing strips.
    if (existing && existing->GetKey() == key)
        return;
    SetStripAt(CreateStrip(key), row, position);
}

// Only replaces: the position must already hold a strip. The given strip is deleted if it is
// refused or has the same key as the one there.
void cStripLayoutManager::SetStripAt(cChannelStripWidget* strip, UBYTE row, UBYTE position)
{
    if (!strip)
        return;
    cStripLayoutRow* target = RowAt(row, "SetStripAt");
    const cChannelStripWidget* existing = target ? target->StripAt(position) : nullptr;
    if (target && !existing)
        VX_REPORT_ERROR("SetStripAt: row %d has no position %d", int(row), int(position));
    if (!existing || existing->GetKey() == strip->GetKey() || !MayAdd(strip)) {
        delete strip;
        return;
    }
    // ReplaceStrip hands back the strip that gave up the place, and it is deleted here.
    delete target->ReplaceStrip(position, strip);
}

// Focus ---------------------------------------------------------------------------------------

void cStripLayoutManager::FocusOnRow(SBYTE row)
{
    // -1 shows all rows again and is also what GetFocusedRowIndex returns without a focus, so its
    // result can be passed back in.
    if (row == -1) {
        for (cStripLayoutRow* each : mRows)
            each->show();
        mFocusedRow = nullptr;
        return;
    }
    if (row < 0 || row >= mRows.size()) {
        VX_REPORT_ERROR("Row out of range!");
        return;
    }
    if (mRows.at(row) == mFocusedRow)
        return;
    mFocusedRow = mRows.at(row);
    for (cStripLayoutRow* each : mRows)
        each->hide();
    mFocusedRow->show();
    if (!IsDragInProgress())
        return;
    // Read before InternalDragCompleted, which resets the slot.
    const UBYTE count = mTargetSlot->mCount;
    if (!mTargetSlot->mFromOtherSource)
        InternalDragCompleted();
    // The pointer may already rest on the row that has just appeared, so the target is shown at
    // once without waiting for the next drag move.
    const QPoint at = mFocusedRow->mapFromGlobal(QCursor::pos());
    if (mFocusedRow->rect().contains(at))
        ShowAt(mFocusedRow, mFocusedRow->IndexAtX(at.x()), true, count);
}

SBYTE cStripLayoutManager::GetFocusedRowIndex() const
{
    return mFocusedRow ? SBYTE(mRows.indexOf(mFocusedRow)) : SBYTE(-1);
}

QList<QList<sChannelStripKey>> cStripLayoutManager::GetStripKeys() const
{
    QList<QList<sChannelStripKey>> keys;
    // A row without strips still adds an empty list, so the outer index stays the row number.
    for (const cStripLayoutRow* row : mRows) {
        QList<sChannelStripKey> rowKeys;
        for (const cChannelStripWidget* strip : row->GetStrips())
            rowKeys.append(strip->GetKey());
        keys.append(rowKeys);
    }
    return keys;
}

// Drag and drop -------------------------------------------------------------------------------

void cStripLayoutManager::InternalDragAboutToStart(cChannelStripWidget* strip)
{
    // The strip has to be a direct child of one of this manager's rows; anything else is ignored.
    auto* row = qobject_cast<cStripLayoutRow*>(strip ? strip->parentWidget() : nullptr);
    if (!row || !mRows.contains(row))
        return;
    // The place under the pointer is read while the row's geometry still matches its strips (the
    // row is laid out again only later), so the target takes the place the strip leaves.
    const UBYTE position = row->IndexAtX(row->mapFromGlobal(QCursor::pos()).x());
    // The drag runs inside the strip's own press handler: it leaves the row now, and is deleted
    // once that handler has returned.
    row->DeleteStrip(strip, true);
    mTargetSlot->mOutside = false;
    RepaintTarget();
    ShowAt(row, position, false, 1);
}

void cStripLayoutManager::ExternalDragAboutToStart(UBYTE count)
{
    // Without auto-place the target first appears when the drag enters a row.
    if (!mAutoPlace || mRows.isEmpty())
        return;
    cStripLayoutRow* row = nullptr;
    UBYTE position = 0;
    if (mFocusedRow) {
        row = mFocusedRow;
        position = row->FirstFreeIndex();
        // A full focused row falls back to position 0, where ShowAt lays the target over its
        // strips.
        if (position == cStripLayoutRow::kNoFreeIndex)
            position = 0;
    } else {
        // Takes the first row with a free place: if row 0 is full and row 1 is free at 3, the
        // target goes to row 1, position 3. If all are full, it goes to the start of the last row.
        for (cStripLayoutRow* each : mRows) {
            if (each->FirstFreeIndex() != cStripLayoutRow::kNoFreeIndex) {
                row = each;
                position = each->FirstFreeIndex();
                break;
            }
        }
        if (!row)
            row = mRows.last();
    }
    ShowAt(row, position, true, count);
}

void cStripLayoutManager::DragEntered(QObject* watched, int x, int y, bool fromOtherSource, UBYTE count)
{
    if (mTargetSlot->mMode != TARGET_SLOT_NONE && !mAutoPlace) {
        mTargetSlot->mOutside = false;
        RepaintTarget();
    }
    if (!mTargetSlot->mFromOtherSource) {
        mTargetSlot->mOutside = false;
        RepaintTarget();
    }
    DragMoved(watched, x, y, fromOtherSource, count);
}

// The y coordinate is unused because the watched row already tells the height.
void cStripLayoutManager::DragMoved(QObject* watched, int x, int, bool fromOtherSource, UBYTE count)
{
    // The strips land where the pointer is, also with auto-place.
    auto* row = qobject_cast<cStripLayoutRow*>(watched);
    if (!row || !mRows.contains(row))
        return;
    ShowAt(row, row->IndexAtX(x), fromOtherSource, count);
}

void cStripLayoutManager::DragLeft(QObject*)
{
    // Without auto-place the target stays visible but is marked outside, which makes DropStrips
    // cancel; entering again clears the mark. With auto-place the target of another producer's
    // drag stays valid, so a drop outside the rows still lands there.
    if (mTargetSlot->mMode != TARGET_SLOT_NONE && !mAutoPlace) {
        mTargetSlot->mOutside = true;
        RepaintTarget();
    }
    if (!mTargetSlot->mFromOtherSource) {
        mTargetSlot->mOutside = true;
        RepaintTarget();
    }
}

void cStripLayoutManager::DragSelectionSizeChanged(UBYTE count)
{
    const SBYTE focused = GetFocusedRowIndex();
    const bool wrap = count > mStripsPerRow && (focused < 0 || mFocusedRow != mRows.last());
    // With 3 rows of 8 and row 1 focused, (3 - 1) * 8 = 16 strips fit: 9 strips wrap and 17 are
    // reported as cropped.
    const bool crop = int(count) > (int(mRows.size()) - focused) * int(mStripsPerRow);
    emit ReportDropWillWrap(wrap);
    emit ReportDropWillCrop(crop);
}

void cStripLayoutManager::DropStrips(QList<sChannelStripKey> keys)
{
    // The trash area withdraws the target of another producer's drag, so the ignored drop that
    // follows finds no mode here and adds nothing. The warnings below are cleared either way.
    if (mTargetSlot->mMode != TARGET_SLOT_NONE) {
        if (!mAutoPlace && mTargetSlot->mOutside) {
            Withdraw();
        } else {
            AddStripsAtTarget(keys);
            emit DropOperationChangedInternalState();
        }
    }
    emit ReportDropWillWrap(false);
    emit ReportDropWillCrop(false);
}

// The moved strip left its row when the drag began, so taking the target away completes the
// removal. A prefilled layout gets a placeholder in its place.
void cStripLayoutManager::InternalDragCompleted()
{
    if (mPrefilled)
        WithdrawLeavingPlaceholder();
    else
        Withdraw();
    emit DropOperationChangedInternalState();
}

void cStripLayoutManager::StripsDroppedOnTrash(bool fromOtherSource)
{
    // For a drag of its own strip the target stays until InternalDragCompleted, which has to know
    // the place to leave a placeholder there.
    if (fromOtherSource)
        Withdraw();
    emit ReportDropWillWrap(false);
    emit ReportDropWillCrop(false);
}

// Target slot ---------------------------------------------------------------------------------

void cStripLayoutManager::ReportWrapAndCrop(cStripLayoutRow* row, UBYTE position, UBYTE count)
{
    bool wrap = false;
    bool crop = false;
    // Position 6 with 4 strips and 8 per row gives (6 + 4 - 1) / 8 + 1 = 2 rows. In the last row
    // that crops without wrapping; in an earlier row it wraps. The test for 0 avoids a division by
    // zero.
    const int rowsNeeded = mStripsPerRow == 0 ? 1 : (position + count - 1) / mStripsPerRow + 1;
    if (count > 1 && rowsNeeded > 1) {
        const qsizetype index = mRows.indexOf(row);
        wrap = row != mRows.last();
        crop = rowsNeeded > mRows.size() - index;
    }
    emit ReportDropWillWrap(wrap);
    emit ReportDropWillCrop(crop);
}

void cStripLayoutManager::ShowAt(cStripLayoutRow* row, UBYTE position, bool fromOtherSource, UBYTE count)
{
    cStripLayoutTargetSlot* target = mTargetSlot;
    // Drag moves arrive in a stream; while the place is unchanged the slot is left alone, so the
    // row is not laid out again for each of them.
    if (!row || (target->mMode != TARGET_SLOT_NONE && target->mRow == row && target->mPosition == SBYTE(position)))
        return;
    // Comes before StripAt, because an inserted slot is itself in its row's strip list and could
    // be found in place of a real strip.
    Withdraw();
    target->mRow = row;
    // Capped at 127, the largest SBYTE, since a larger position would turn negative.
    target->mPosition = SBYTE(std::min<int>(position, 127));
    target->mFromOtherSource = fromOtherSource;
    target->mCount = count;
    target->mOutside = false;

    cChannelStripWidget* strip = row->StripAt(position);
    // Covers existing strips when the row has no room, or when another producer's strips come to a
    // prefilled layout. Otherwise the slot is inserted and takes a place of its own.
    if (strip && (row->IsFull() || (fromOtherSource && mPrefilled))) {
        // The overlay ends at the row's last strip: position 6 with 4 strips in a full row of 8
        // gives min(9, 7, 7) = 7 and covers strips 6 and 7. The max below keeps the end from
        // falling before the start when count is 0.
        const int last = std::min<int>({ position + count - 1, mStripsPerRow - 1, int(row->GetStrips().size()) - 1 });
        const QRect first = strip->geometry();
        const QRect end = row->GetStrips().at(std::max<int>(last, position))->geometry();
        target->setParent(strip->parentWidget());
        target->setGeometry(QRect(first.topLeft(), end.bottomRight()));
        target->mMode = TARGET_SLOT_OVERLAY;
    } else {
        const bool wasEmpty = IsLayoutEmpty();
        // The slot is now a member of the row's strip list, where Withdraw and PlaceStrips look it
        // up with indexOf.
        row->PlaceStrip(position, target);
        RepaintIfWasEmpty(wasEmpty);
        target->mMode = TARGET_SLOT_INSERTED;
    }
    ReportWrapAndCrop(row, position, count);
    target->show();
    // Raised above its siblings, or the strips it covers could hide it.
    target->raise();
    RepaintTarget();
}

void cStripLayoutManager::Withdraw()
{
    cStripLayoutTargetSlot* target = mTargetSlot;
    // Repeated calls do nothing, so callers need not check whether a target is shown.
    if (target->mMode == TARGET_SLOT_NONE)
        return;
    target->hide();
    // Only an inserted slot changed the row's list; an overlay just needs its parent set back.
    if (target->mMode == TARGET_SLOT_INSERTED && target->mRow) {
        const qsizetype index = target->mRow->GetStrips().indexOf(target);
        if (index >= 0)
            target->mRow->RemoveStripAt(UBYTE(index), false);
        // The slot may have been the only thing in the layout, and then the hint text has to be
        // painted again.
        if (IsLayoutEmpty())
            UpdateLater(this);
    }
    target->setParent(this);
    target->hide();
    target->Reset();
}

void cStripLayoutManager::WithdrawLeavingPlaceholder()
{
    cStripLayoutTargetSlot* target = mTargetSlot;
    if (target->mRow) {
        const qsizetype index = target->mRow->GetStrips().indexOf(target);
        // An overlay is not in the strip list, so its index is -1 and no placeholder is made.
        if (index >= 0)
            target->mRow->RemoveStripAt(UBYTE(index), true);
    }
    target->setParent(this);
    target->hide();
    target->Reset();
}

void cStripLayoutManager::AddStripsAtTarget(const QList<sChannelStripKey>& keys)
{
    // Checked before any strip is created, so the early return has nothing to free.
    if (mTargetSlot->mMode == TARGET_SLOT_NONE) {
        VX_REPORT_ERROR("Drop target has become invalid");
        return;
    }
    QList<cChannelStripWidget*> strips;
    for (const sChannelStripKey& key : keys)
        strips.append(new cChannelStripWidget(key, 1, 1, 1, 2, this));
    PlaceStrips(strips);
}

// Takes over the strips. Without a row or a mode they are all deleted, and in every case the slot
// ends up reset under the manager.
void cStripLayoutManager::PlaceStrips(const QList<cChannelStripWidget*>& strips)
{
    cStripLayoutTargetSlot* target = mTargetSlot;
    target->hide();
    cStripLayoutRow* row = target->mRow;
    const int position = std::max<int>(target->mPosition, 0);
    if (row && target->mMode == TARGET_SLOT_OVERLAY) {
        for (qsizetype i = 0; i < strips.size(); ++i) {
            // Position 256 would wrap to 0 as a UBYTE and replace the first strip, so strips
            // beyond 255 are deleted.
            if (position + i > 255) {
                delete strips.at(i);
                continue;
            }
            delete row->ReplaceStrip(UBYTE(position + i), strips.at(i));
        }
    } else if (row && target->mMode == TARGET_SLOT_INSERTED) {
        // The slot goes first, so the first new strip can take the index it held.
        const qsizetype index = row->GetStrips().indexOf(target);
        if (index >= 0)
            row->RemoveStripAt(UBYTE(index), false);
        // A position past the end of a row continues in the following rows, so the strips keep
        // their order when they spill over.
        for (qsizetype i = 0; i < strips.size(); ++i) {
            cStripLayoutRow* into = row;
            qsizetype at = position + i;
            // With 8 per row and position 6, four strips get 6 and 7 in this row, then 8 and 9
            // become 0 and 1 in the next. A row size of 0 is excluded because subtracting it would
            // loop forever.
            while (mStripsPerRow != 0 && at >= mStripsPerRow) {
                if (!into->GetNextRow())
                    into->AppendRow();
                into = into->GetNextRow();
                at -= mStripsPerRow;
            }
            into->PlaceStrip(UBYTE(at), strips.at(i));
        }
    } else {
        qDeleteAll(strips);
    }
    target->setParent(this);
    target->hide();
    target->Reset();
}

// Painting ------------------------------------------------------------------------------------

void cStripLayoutManager::paintEvent(QPaintEvent*)
{
    // The hint invites dragging, so it is left out when the drag mode is 0.
    if (GetDragMode() == 0 || !IsLayoutEmpty())
        return;
    QPainter painter(this);
    painter.setFont(FC_SWIS_BLKCN_16_180_180_180.GetFont());
    painter.setPen(FC_SWIS_BLKCN_16_180_180_180.GetTextColour());
    painter.drawText(rect(), Qt::AlignCenter, tr("Drag-and-Drop Channel Strips to start"));
}
