/*
 * Keeps each strip at the same index in the strip list and in the strip layout, and passes what
 * does not fit along the chain of rows. Strips enter through InsertStrip, which hooks them up, and
 * leave through TakeStripAt, which unhooks them; neither refreshes the meter labels, so the
 * methods built on them do. PlaceStrip adds the capacity check and the overflow. AppendStrip,
 * ReplaceStrip and DeleteStrip may act on a later row than the one they are called on.
 */
#include "ui/strips/striplayoutrow.h"

#include "net/core/errorreport.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/strips/striplayoutrowlabels.h"

#include "ui_striplayoutrow.h"

#include <QEvent>
#include <algorithm>

cStripLayoutRow::cStripLayoutRow(UBYTE prefilled, UBYTE stripsPerRow, UBYTE showMeterLabels,
                                 cStripLayoutManager* manager)
    : QWidget(manager)
    , mManager(manager)
    , mPrefilled(prefilled)
    , mStripsPerRow(stripsPerRow)
    , mShowMeterLabels(showMeterLabels)
    , mUi(std::make_unique<Ui::cStripLayoutRow>())
{
    // The form must exist first: PlaceStrip and UpdateLabels use its strip layout and label
    // widgets.
    mUi->setupUi(this);
    if (prefilled && stripsPerRow != 0) {
        const bool touchable = manager && manager->GetDragMode() != 0;
        for (int position = 0; position < stripsPerRow; ++position)
            PlaceStrip(UBYTE(position), CreatePlaceholder(touchable));
    }
    // A row that is not prefilled has had no PlaceStrip call to set its labels.
    UpdateLabels();
}

cStripLayoutRow::~cStripLayoutRow()
{
    // The strips are child widgets that outlive this body, so their events are detached from a row
    // being torn down.
    for (cChannelStripWidget* strip : mStrips)
        strip->removeEventFilter(this);
}

cChannelStripWidget* cStripLayoutRow::CreatePlaceholder(bool touchable)
{
    return new cChannelStripWidget(sChannelStripKey {}, touchable ? 1 : 0, 1, 1, 2, nullptr);
}

void cStripLayoutRow::UpdateLabels()
{
    // The scale belongs beside meters: a row of empty slots and spacers alone (the gap after the
    // last input strip that spills into a row of its own), or one whose strips are all hidden (FX
    // strips while their units are not in use), has no meter to read it against, and with no strip
    // to give the row its height the four labels would collapse onto one line.
    const bool visible = mShowMeterLabels && std::any_of(mStrips.cbegin(), mStrips.cend(), [](const auto* strip) {
                             return !strip->GetKey().IsEmpty() && !strip->isHidden();
                         });
    // Unequal values mean the labels already are as wanted: hidden true with visible false, or the
    // reverse.
    if (mUi->mLeftMeterLabels->isHidden() != visible)
        return;
    mUi->mLeftMeterLabels->setVisible(visible);
    mUi->mRightMeterLabels->setVisible(visible);
}

bool cStripLayoutRow::eventFilter(QObject* watched, QEvent* event)
{
    // Both events follow a strip's own shown state, which isHidden reads, even while the row
    // itself is off screen.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        UpdateLabels();
    return QWidget::eventFilter(watched, event);
}

cChannelStripWidget* cStripLayoutRow::StripAt(UBYTE position) const
{
    return position < mStrips.size() ? mStrips.at(position) : nullptr;
}

bool cStripLayoutRow::IsFull() const
{
    // Only the last permitted slot decides. With 8 slots and a placeholder at index 7 the row
    // still accepts a strip, because PlaceStrip discards the placeholder it pushes out.
    return mStripsPerRow != 0 && mStrips.size() >= mStripsPerRow && mStrips.at(mStripsPerRow - 1)->IsOccupied();
}

UBYTE cStripLayoutRow::FirstFreeIndex() const
{
    // A prefilled row can have gaps, so the first placeholder counts; otherwise strips are packed
    // and the free index is the end.
    if (mPrefilled) {
        for (qsizetype i = 0; i < mStrips.size() && i < kNoFreeIndex; ++i)
            if (!mStrips.at(i)->IsOccupied())
                return UBYTE(i);
        return kNoFreeIndex;
    }
    return mStrips.size() < mStripsPerRow ? UBYTE(mStrips.size()) : kNoFreeIndex;
}

SBYTE cStripLayoutRow::LastOccupiedLayoutIndex() const
{
    for (int i = mUi->mStripLayout->count() - 1; i >= 0; --i) {
        // The target slot can sit in the row too, but without a channel it is not occupied and is
        // passed over.
        auto* strip = qobject_cast<cChannelStripWidget*>(mUi->mStripLayout->itemAt(i)->widget());
        if (strip && strip->IsOccupied())
            return SBYTE(std::min(i, 127));
    }
    return -1;
}

UBYTE cStripLayoutRow::IndexAtX(int x) const
{
    if (mStrips.isEmpty())
        return 0;
    const QWidget* first = mStrips.first();
    const QWidget* last = mStrips.last();
    int index = 0;
    if (x > last->x() + last->width()) {
        index = int(mStrips.size());
    } else if (x >= first->x()) {
        // The average strip width, gaps included. Four strips spanning 400 pixels give 100, so an
        // x 250 pixels from the first strip yields index 2.
        const int divisor = (last->x() + last->width() - first->x()) / int(mStrips.size());
        index = divisor == 0 ? 0 : (x - first->x()) / divisor;
    }
    // Past the right edge the index equals the strip count, which in a full row is one too many.
    return UBYTE(std::clamp(index, 0, std::max(0, mStripsPerRow - 1)));
}

void cStripLayoutRow::InsertStrip(UBYTE position, cChannelStripWidget* strip)
{
    const qsizetype at = std::min<qsizetype>(position, mStrips.size());
    mUi->mStripLayout->insertWidget(int(at), strip, 1);
    mStrips.insert(at, strip);
    strip->installEventFilter(this);
    strip->SetDropAction(Qt::MoveAction);
    // A strip that overflows or is moved keeps its earlier connection, so without the unique flag
    // one touch would be signalled twice.
    if (mManager)
        connect(strip, &cChannelStripWidget::Touched, mManager, &cStripLayoutManager::SourceObjectTouched,
                Qt::UniqueConnection);
}

void cStripLayoutRow::PlaceStrip(UBYTE position, cChannelStripWidget* strip)
{
    InsertStrip(position, strip);
    // At most one strip is over the limit. In a full row of 8, inserting at 3 shifts the strip at
    // 7 to 8; if occupied, it goes to the front of the next row, which may overflow in turn. A
    // placeholder pushed out ends the cascade.
    if (mStrips.size() > mStripsPerRow) {
        cChannelStripWidget* pushed = RemoveStripAt(mStripsPerRow, false);
        if (pushed && !pushed->IsOccupied()) {
            delete pushed;
        } else if (pushed) {
            if (!mNextRow)
                AppendRow();
            mNextRow->PlaceStrip(0, pushed);
        }
    }
    UpdateLabels();
}

void cStripLayoutRow::AppendStrip(cChannelStripWidget* strip)
{
    cStripLayoutRow* row = FirstNonFullRow();
    // In a prefilled row this is the slot after the last occupied one; its placeholders move right
    // and the last is dropped.
    row->PlaceStrip(UBYTE(row->LastOccupiedLayoutIndex() + 1), strip);
}

cStripLayoutRow* cStripLayoutRow::FirstNonFullRow()
{
    cStripLayoutRow* row = this;
    while (row->IsFull()) {
        if (!row->mNextRow)
            row->AppendRow();
        row = row->mNextRow;
    }
    return row;
}

// The position must exist. The strip keeps its parent widget, and the caller has to insert it
// elsewhere or delete it.
cChannelStripWidget* cStripLayoutRow::TakeStripAt(qsizetype position)
{
    cChannelStripWidget* strip = mStrips.takeAt(position);
    strip->removeEventFilter(this);
    mUi->mStripLayout->removeWidget(strip);
    return strip;
}

cChannelStripWidget* cStripLayoutRow::ReplaceStrip(UBYTE position, cChannelStripWidget* replacement)
{
    if (position >= mStrips.size()) {
        // Positions count the strips actually present: with 8 here, position 10 becomes position 2
        // of the next row.
        if (mNextRow)
            return mNextRow->ReplaceStrip(UBYTE(position - mStrips.size()), replacement);
        delete replacement;
        return nullptr;
    }
    cChannelStripWidget* old = TakeStripAt(position);
    // A null replacement closes the gap, so later strips move one position left.
    if (replacement)
        InsertStrip(position, replacement);
    UpdateLabels();
    return old;
}

cChannelStripWidget* cStripLayoutRow::RemoveStripAt(UBYTE position, bool leavePlaceholder)
{
    cChannelStripWidget* removed = nullptr;
    // Only this branch can reach into later rows; without a placeholder a position past this row's
    // end returns null.
    if (leavePlaceholder)
        removed = ReplaceStrip(position, CreatePlaceholder(true));
    else if (position < mStrips.size())
        removed = TakeStripAt(position);
    UpdateLabels();
    return removed;
}

void cStripLayoutRow::DeleteStrip(cChannelStripWidget* strip, bool deferred)
{
    for (cStripLayoutRow* row = this; row; row = row->mNextRow) {
        const qsizetype position = row->mStrips.indexOf(strip);
        if (position < 0)
            continue;
        // The strip leaves the list and layout before it is deleted, so the row never holds a
        // dangling pointer.
        row->RemoveStripAt(UBYTE(position), false);
        if (deferred) {
            strip->hide();
            strip->deleteLater();
        } else {
            delete strip;
        }
        return;
    }
    VX_REPORT_ERROR("Trying to RemoveStrip() where Strip does not exist");
}

void cStripLayoutRow::AppendRow()
{
    cStripLayoutRow* last = this;
    while (last->mNextRow)
        last = last->mNextRow;
    auto* row = new cStripLayoutRow(last->mPrefilled, last->mStripsPerRow, last->mShowMeterLabels, mManager);
    // The row is linked before the manager hears of it, so the chain is complete during AddRow.
    last->mNextRow = row;
    if (mManager)
        mManager->AddRow(row);
}

bool cStripLayoutRow::RemoveLastRow()
{
    // The recursion runs to the end of the chain. True means the called row itself is gone, so its
    // predecessor, or the caller, must drop its pointer; false means a later row was removed.
    if (mNextRow) {
        if (mNextRow->RemoveLastRow())
            mNextRow = nullptr;
        return false;
    }
    if (mManager)
        mManager->RemoveRow(this);
    else
        delete this;
    return true;
}
