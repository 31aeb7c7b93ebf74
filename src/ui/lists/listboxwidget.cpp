/*
 * Keeps a list's rows, its selected row and a pixel scroll offset, and changes them on presses,
 * drags, wheel turns and outside position values. Adding or removing rows recomputes the content
 * height and scroll range, which limits the offset again. A new selection only marks centring as
 * pending; the next viewport paint carries it out, at once or animated. A press, its moves and its
 * release form one gesture, which ends as a click, a scroll handle drag or a drag scroll with an
 * optional fling.
 */
#include "ui/lists/listboxwidget.h"

#include "net/core/monotonicclock.h"
#include "ui/constants/styles.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/lists/listboxboxwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kViewportInset = 4;
constexpr int kRowGap = 4;
constexpr int kRowPitchExtra = 20;
// A move inside the list starts a drag scroll beyond this many pixels from the press.
constexpr int kDragStartDistance = 10;
// A move that leaves the list by up to this many pixels starts a drag scroll at once.
constexpr int kOutsideMargin = 9;
// A drag released within this many pixels of its start does not fling.
constexpr int kFlingDistance = 9;
// A longer gap than this between two samples discards the speeds gathered before it.
constexpr std::int64_t kSamplePauseMs = 200;
// In pixels per millisecond; a faster sample is left out of the estimate.
constexpr double kMaxSampleSpeed = 12.0;
// In pixels per timer tick, as is the friction below.
constexpr double kMaxFlingSpeed = 40.0;
constexpr double kFriction = 3.0;
// This many of the newest samples count in full, older ones by half.
constexpr int kWeightedSamples = 5;

} // namespace

cTextListItem::cTextListItem(const QString& text, QObject* parent)
    : cAbstractListItem(parent)
    , mText(text)
{
}

cTextListItem::~cTextListItem() = default;

cListboxWidget::cListboxWidget(QWidget* parent)
    : cListboxControl(parent)
{
    SetTransparentBackground(this);
    // Text rows are created with this object as parent, so those that RemoveAllItems merely takes
    // out of the list are still released with the list box.
    mTextRowOwner = new QObject(this);
    mViewport = new cListboxBoxWidget(this);
    mViewport->setGeometry(kViewportInset, kViewportInset, width() - 2 * kViewportInset,
                           height() - 2 * kViewportInset);
    mViewport->installEventFilter(this);
    SetFontAndColour(&FC_SWIS_BLKCN_13_255_255_255);
    mAnimation = new QPropertyAnimation(this, "mPixelsOffset", this);
    mAnimation->setDuration(kCentringDurationMs);
    // The queued connection delivers SelectedItemChanged from the event loop, not from inside
    // SetPosition.
    connect(this, &cListboxWidget::NetworkItemChanged, this, &cListboxWidget::SelectedItemChanged,
            Qt::QueuedConnection);
    mDecelerationTimer = new QTimer(this);
    mDecelerationTimer->setInterval(kDecelerationIntervalMs);
    connect(mDecelerationTimer, &QTimer::timeout, this, &cListboxWidget::DecelerationTimeout);
}

cListboxWidget::~cListboxWidget()
{
    mAnimation->stop();
    // Announced while the members are still intact, because listeners such as a control driver use
    // the list box while they let go of it.
    EmitAboutToBeDeleted();
    mDecelerationTimer->stop();
    // Rows are only disconnected here, so one that lives on no longer reaches a list box that is
    // being destroyed.
    for (cAbstractListItem* item : std::as_const(mItems))
        DisconnectItem(item);
}

// --- Rows

void cListboxWidget::ConnectItem(cAbstractListItem* item)
{
    if (item == nullptr)
        return;
    connect(item, &cAbstractListItem::DescriptionChanged, this, &cListboxWidget::ListItemDescriptionChanged);
    connect(item, &cAbstractListItem::NeedsRepaint, this, &cListboxWidget::UpdateList);
}

void cListboxWidget::DisconnectItem(cAbstractListItem* item)
{
    if (item == nullptr)
        return;
    disconnect(item, &cAbstractListItem::DescriptionChanged, this, &cListboxWidget::ListItemDescriptionChanged);
    disconnect(item, &cAbstractListItem::NeedsRepaint, this, &cListboxWidget::UpdateList);
}

void cListboxWidget::AddItem(cAbstractListItem* item)
{
    // Neither repaints nor emits ListModified; the callers that refresh do both once after their
    // last row.
    if (mAddAtTop)
        mItems.prepend(item);
    else
        mItems.append(item);
    mItemCount.store(static_cast<int>(mItems.size()));
    // The gap below the last row is not counted: 5 rows at pitch 40 give 196. An empty list gives
    // -4, which UpdateScrollRange turns into a range of 0.
    mContentHeight = GetItemCount() * mRowPitch - kRowGap;
    UpdateScrollRange();
    ConnectItem(item);
}

void cListboxWidget::AddItemAndRefresh(cAbstractListItem* item)
{
    AddItem(item);
    RepaintViewport();
    emit ListModified();
}

void cListboxWidget::AddItems(const QList<cAbstractListItem*>& items)
{
    mItems.reserve(mItems.size() + items.size());
    // When rows are added at the top, each goes before the previous one, so A, B, C end up as C,
    // B, A.
    for (cAbstractListItem* item : items)
        AddItem(item);
    RepaintViewport();
    emit ListModified();
}

void cListboxWidget::AddTextItem(const QString& text)
{
    AddItem(new cTextListItem(text, mTextRowOwner));
}

void cListboxWidget::AddTextItemAndRefresh(const QString& text)
{
    AddTextItem(text);
    RepaintViewport();
    emit ListModified();
}

void cListboxWidget::AddTextItems(const QStringList& texts)
{
    QList<cAbstractListItem*> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.append(new cTextListItem(text, mTextRowOwner));
    AddItems(items);
}

cAbstractListItem* cListboxWidget::RemoveItem(cAbstractListItem* item)
{
    // ListModified is emitted even when the row is not in the list, and null is returned.
    if (mItems.lastIndexOf(item) < 0) {
        ItemsChanged();
        return nullptr;
    }
    DisconnectItem(item);
    mItems.removeOne(item);
    mItemCount.store(static_cast<int>(mItems.size()));
    ItemsChanged();
    // The row is handed back undeleted; what becomes of it is up to the caller.
    return item;
}

void cListboxWidget::RemoveAllItems()
{
    // The rows are taken out but not deleted, unlike in DeleteAllItems, so pointers held elsewhere
    // stay valid.
    while (!mItems.isEmpty())
        DisconnectItem(mItems.takeLast());
    mItemCount.store(0);
    ClearSelectionAfterRemoval();
}

void cListboxWidget::DeleteAllItems()
{
    while (!mItems.isEmpty()) {
        // The row leaves the list before it is deleted, so the list never holds a pointer to a
        // deleted row.
        cAbstractListItem* item = mItems.takeLast();
        DisconnectItem(item);
        delete item;
    }
    mItemCount.store(0);
    ClearSelectionAfterRemoval();
}

void cListboxWidget::TrimToCount(UWORD maximum, bool fromFront)
{
    // A list already within the limit keeps its selection. Otherwise the selection is cleared even
    // if its row survives, since trimming from the front shifts the indices: 12 rows cut to 10
    // turn row 5 into row 3.
    if (mItems.size() <= maximum)
        return;
    while (mItems.size() > maximum) {
        cAbstractListItem* item = fromFront ? mItems.takeFirst() : mItems.takeLast();
        DisconnectItem(item);
        delete item;
    }
    mItemCount.store(static_cast<int>(mItems.size()));
    ClearSelectionAfterRemoval();
}

void cListboxWidget::ClearSelectionAfterRemoval()
{
    // A bound driver learns of a cleared selection only through the signal.
    const bool hadSelection = mSelectedIndex.exchange(-1) != -1;
    // Callers must have stored the new row count by now, because ItemsChanged computes the scroll
    // range from it. The selection signal comes last, when list and range already agree.
    mPressedIndex.store(-1);
    ItemsChanged();
    if (hadSelection)
        emit SelectedItemChanged(true);
}

void cListboxWidget::DeleteItemByDescription(const QString& text)
{
    for (qsizetype i = 0; i < mItems.size(); ++i) {
        cAbstractListItem* item = mItems.at(i);
        // Only the first row with this text is deleted; ListModified follows whether or not one
        // was found.
        if (item != nullptr && item->GetDescription() == text) {
            mItems.removeAt(i);
            mItemCount.store(static_cast<int>(mItems.size()));
            DisconnectItem(item);
            delete item;
            break;
        }
    }
    ItemsChanged();
}

bool cListboxWidget::ContainsItem(const cAbstractListItem* item) const
{
    return mItems.contains(item);
}

bool cListboxWidget::ContainsDescription(const QString& text) const
{
    return std::any_of(mItems.cbegin(), mItems.cend(), [&text](const cAbstractListItem* item) {
        return item != nullptr && item->GetDescription() == text;
    });
}

void cListboxWidget::ItemsChanged()
{
    mContentHeight = GetItemCount() * mRowPitch - kRowGap;
    UpdateScrollRange();
    RepaintViewport();
    emit ListModified();
}

// --- Selection

cAbstractListItem* cListboxWidget::GetSelectedItem() const
{
    const int selected = GetSelectedIndex();
    return IsValidIndex(selected) ? mItems.at(selected) : nullptr;
}

QString cListboxWidget::GetItemDescription(int index) const
{
    if (!IsValidIndex(index) || mItems.at(index) == nullptr)
        return QString();
    return mItems.at(index)->GetDescription();
}

QString cListboxWidget::GetSelectedItemDescription() const
{
    return GetItemDescription(GetSelectedIndex());
}

void cListboxWidget::SetSelectedIndex(int index, bool immediate)
{
    // An index outside the list is limited, not refused: with 10 rows, 25 becomes 9 and -3 becomes
    // 0. Only an empty list ends up with no selection here.
    const int count = GetItemCount();
    if (count == 0)
        index = -1;
    else if (index >= count)
        index = count - 1;
    else if (index < 0)
        index = 0;
    const bool changed = index != GetSelectedIndex();
    if (changed) {
        mSelectedIndex.store(index);
        mPressedIndex.store(index);
        mCentreImmediately.store(immediate);
        mCentringPending.store(true);
        // The position runs from 0 to 1 over the rows, so row 3 of 5 is 3 / 4 = 0.75. A single row
        // would divide by zero, hence the 1.
        const float divisor = count - 1 <= 0 ? 1.0f : static_cast<float>(count - 1);
        StorePosition(index < 0 ? 0.0f : static_cast<float>(index) / divisor);
        RepaintViewport();
    }
    // Emitted even when the same row is chosen again; the argument tells listeners whether the
    // index changed.
    emit SelectedItemChanged(changed);
}

void cListboxWidget::SelectItem(const cAbstractListItem* item)
{
    SelectIndex(static_cast<int>(mItems.indexOf(item)));
}

void cListboxWidget::ClickRow(int row)
{
    // A pressed row of -1, left by a drag or by a press below the rows, ends here without a click.
    if (row < 0 || row >= GetItemCount())
        return;
    SetSelectedIndex(row, false);
    // Sent after the selection is set, so a listener already reads the clicked row as the selected
    // one.
    emit ItemClicked();
}

void cListboxWidget::SetPositionFromUser(float)
{
}

int cListboxWidget::RowForPosition(float position, int rows)
{
    if (rows <= 0)
        return -1;
    const int last = rows - 1 <= 0 ? 1 : rows - 1;
    // Half a step of the 16-bit controller value, in rows (with a margin for single precision): a
    // row's own position that went through the controller (rounded to a whole value) or through
    // single precision stays on that row.
    const double tolerance = last * 0.5005 / 65535.0 + 1e-6;
    const double scaled = static_cast<double>(position) * last;
    // Positions between two rows go to the higher one: 0.3 in 5 rows scales to 1.2 and gives row
    // 2. The tolerance protects exact rows: row 2 of 101 has position 0.02, which a 16-bit
    // controller returns as 1311 / 65535 and which scales to 2.00046; without the tolerance that
    // would become row 3.
    const double row = std::ceil(scaled - tolerance);
    if (!(row >= 0.0)) // also NaN
        return 0;
    if (row >= rows)
        return rows - 1;
    return static_cast<int>(row);
}

void cListboxWidget::SetPosition(float position)
{
    // The position is kept even when the row stays the same or the list is empty, so small
    // movements within a row are not lost.
    StorePosition(position);
    const int row = RowForPosition(position, GetItemCount());
    if (row < 0 || row == GetSelectedIndex())
        return;
    mSelectedIndex.store(row);
    mPressedIndex.store(row);
    // Positions from outside can follow each other quickly, so the list jumps to the row and
    // starts no animation.
    mCentreImmediately.store(true);
    mCentringPending.store(true);
    RepaintViewport();
    emit NetworkItemChanged(true);
}

// --- Look

void cListboxWidget::SetFontAndColour(const sFontAndColour* style)
{
    if (style == nullptr || style->mFontDescriptor == nullptr)
        return;
    // The style is kept by pointer and must outlive its use here; a null style or one without a
    // font leaves the previous one in place.
    mTextStyle = style;
    mRowPitch = style->mFontDescriptor->GetHeight() + kRowPitchExtra;
    mContentHeight = GetItemCount() * mRowPitch - kRowGap;
    UpdateScrollRange();
    // A new pitch moves the rows, so the selected row has to be centred again.
    mCentreImmediately.store(true);
    mCentringPending.store(true);
}

void cListboxWidget::SetClock(const cMonotonicClock* clock)
{
    // Kept by pointer, not owned; null goes back to the shared clock.
    mClock = clock;
}

std::int64_t cListboxWidget::Now() const
{
    return (mClock != nullptr ? mClock : &cMonotonicClock::Shared())->NowMs();
}

// --- Geometry

int cListboxWidget::RowAt(int y, bool invalidOutside, bool clampToLast) const
{
    // Past the last row the two flags choose the result. For 3 rows at pitch 40, unscrolled, y =
    // 130 gives -1 with invalidOutside, 2 with clampToLast and 3 with neither; the last form
    // serves as an insertion position for drops.
    const int count = GetItemCount();
    if (count == 0)
        return -1;
    // Truncating toward zero: the pixels just above the first row still count as row 0.
    const int row = (y + mPixelsOffset - 2) / mRowPitch;
    if (row < 0)
        return invalidOutside ? -1 : 0;
    if (row >= count) {
        if (invalidOutside)
            return -1;
        return clampToLast ? count - 1 : count;
    }
    return row;
}

int cListboxWidget::ClampedPixelsOffset(int offset) const
{
    return std::max(std::min(offset, mMaxPixelsOffset), 0);
}

int cListboxWidget::ClampPixelsOffset()
{
    mPixelsOffset = ClampedPixelsOffset(mPixelsOffset);
    return mPixelsOffset;
}

void cListboxWidget::SetPixelsOffset(int offset)
{
    mPixelsOffset = offset;
    RepaintViewport();
}

void cListboxWidget::UpdateScrollRange()
{
    const int viewportHeight = mViewport != nullptr ? mViewport->height() : 0;
    mMaxPixelsOffset = std::max(mContentHeight - viewportHeight, 0);
    const int travel = viewportHeight - cListboxBoxWidget::GetScrollHandleLength();
    // Content pixels per pixel of handle travel: content of 625 in a viewport of 225 leaves a
    // maximum offset of 400 and a travel of 200, so the ratio is 2. It is 0 when the handle has no
    // room, and code that divides by it must check for that.
    mScrollRatio = travel > 0 ? static_cast<float>(mMaxPixelsOffset) / static_cast<float>(travel) : 0.0f;
    // The content may have shrunk or the viewport grown, which can leave the old offset past the
    // new end.
    ClampPixelsOffset();
}

QRect cListboxWidget::GetRowContentRect() const
{
    return QRect(QPoint(4, 4), QPoint(width() - 27, mRowPitch - 9));
}

QSize cListboxWidget::sizeHint() const
{
    return QSize(20, 100);
}

QSize cListboxWidget::minimumSizeHint() const
{
    return QSize(20, 100);
}

void cListboxWidget::ClearPressedRow()
{
    mPressedIndex.store(-1);
    RepaintViewport();
}

// --- Centring

void cListboxWidget::CentreOnRow(int row)
{
    // A running animation would go on writing the offset over the new target.
    mAnimation->stop();
    const int viewportHeight = mViewport->height();
    // Row 10 at pitch 40 in a viewport of 200 asks for 400 + 20 - 100 = 320; with 12 rows the
    // content is 476 high, so the next line limits this to 276. Row -1 ends at 0.
    int target = mRowPitch * row + mRowPitch / 2 - viewportHeight / 2;
    target = std::max(std::min(target, mContentHeight - viewportHeight), 0);
    // The flag is used up here, so a later centring is animated unless immediate is asked for
    // again.
    if (mCentreImmediately.exchange(false)) {
        mPixelsOffset = target;
        return;
    }
    if (target != mPixelsOffset) {
        mAnimation->setStartValue(mPixelsOffset);
        mAnimation->setEndValue(target);
        mAnimation->start();
    }
}

void cListboxWidget::ApplyPendingCentring()
{
    // Clearing the flag while reading it makes each request act once, however often the viewport
    // repaints.
    if (mCentringPending.exchange(false))
        CentreOnRow(GetSelectedIndex());
}

// --- Velocity

void cListboxWidget::SampleVelocity(QPoint point)
{
    const std::int64_t now = Now();
    const std::int64_t elapsed = now - mSampleTime;
    if (elapsed > kSamplePauseMs) {
        // The pointer rested, so earlier speeds no longer describe the movement; this point
        // becomes the start of the next sample.
        mVelocitySamples.clear();
    } else if (elapsed != 0) {
        // Positive means the pointer moves up and the offset grows: from y = 100 to 80 in 10 ms is
        // 2 pixels per millisecond. Two events in the same millisecond give no sample, which
        // avoids dividing by zero.
        const double speed = static_cast<double>(mSamplePoint.y() - point.y()) / static_cast<double>(elapsed);
        if (speed >= -kMaxSampleSpeed && speed <= kMaxSampleSpeed) {
            mVelocitySamples.prepend(speed);
            if (mVelocitySamples.size() > kMaxVelocitySamples)
                mVelocitySamples.removeLast();
        }
    }
    mSampleTime = now;
    mSamplePoint = point;
}

double cListboxWidget::EstimateVelocity() const
{
    if (mVelocitySamples.isEmpty())
        return 0.0;
    double sum = 0.0;
    double weights = 0.0;
    for (qsizetype i = 0; i < mVelocitySamples.size(); ++i) {
        const double weight = i < kWeightedSamples ? 1.0 : 0.5;
        sum += weight * mVelocitySamples.at(i);
        weights += weight;
    }
    // The weighted mean is in pixels per millisecond; multiplying by the timer interval gives the
    // pixels to move per tick, the unit DecelerationTimeout works in.
    const double speed = sum / weights * kDecelerationIntervalMs;
    return std::clamp(speed, -kMaxFlingSpeed, kMaxFlingSpeed);
}

void cListboxWidget::StopFling()
{
    mDecelerationTimer->stop();
    mVelocity = 0.0;
}

void cListboxWidget::DecelerationTimeout()
{
    if (mVelocity == 0.0) {
        mDecelerationTimer->stop();
        return;
    }
    const double before = mVelocity;
    mVelocity += before > 0.0 ? -kFriction : kFriction;
    // Friction that reaches or crosses zero ends the fling, so it cannot run backwards: a velocity
    // of 7 moves the list by 4, then by 1, and stops when the next tick gives -2.
    if (mVelocity == 0.0 || (before > 0.0) != (mVelocity > 0.0)) {
        StopFling();
        return;
    }
    mPixelsOffset = ClampedPixelsOffset(static_cast<int>(mPixelsOffset + mVelocity));
    RepaintViewport();
}

// --- Pointer

void cListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || GetItemCount() == 0)
        return;
    const QPoint point = event->position().toPoint();
    SetAdjusting(false);
    mLastPoint = point;
    if (mRowPressDisabled)
        return;
    // The handle rectangle is in viewport coordinates, the pointer in those of the list box.
    const QRect handle = mViewport->GetScrollHandleRect().translated(mViewport->pos());
    if (handle.contains(point)) {
        mHandleDragRemainder = 0.0f;
        mHandleDragging = true;
        return;
    }
    // The 2 taken off here and the 2 in RowAt together make up the 4-pixel inset of the viewport.
    // A press below the last row gives -1 and so clicks nothing.
    const int row = RowAt(point.y() - 2, true, false);
    // A row that handles the press itself, such as by a control of its own, keeps it from marking
    // the row as pressed.
    if (row >= 0 && row < mItems.size() && mItems.at(row) != nullptr
        && mItems.at(row)->HandlePress(point.x() - kViewportInset)) {
        RepaintViewport();
        return;
    }
    // The press only marks the row; the selection follows in mouseReleaseEvent if no drag has
    // cleared the mark.
    mPressedIndex.store(row);
    emit ConnectionRequested();
    RepaintViewport();
}

void cListboxWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || GetItemCount() == 0)
        return;
    const QPoint point = event->position().toPoint();
    const int dy = point.y() - mLastPoint.y();
    if (mHandleDragging) {
        if (mScrollRatio > 0.0f) {
            // The remainder saves handle movement too small for a whole pixel of offset. At a
            // ratio of 0.25, three moves of one pixel change nothing; the fourth makes 4 * 0.25 =
            // 1, moves the list by one pixel and uses up the remainder.
            mHandleDragRemainder += static_cast<float>(dy);
            const int before = mPixelsOffset;
            const float handle = static_cast<float>(before) / mScrollRatio;
            const float moved = mHandleDragRemainder + handle;
            mPixelsOffset = ClampedPixelsOffset(static_cast<int>(moved * mScrollRatio));
            const float travel = static_cast<float>(mViewport->height() - cListboxBoxWidget::GetScrollHandleLength());
            // Movement past either end of the track is dropped, so it does not build up in the
            // remainder.
            if (moved < 0.0f || moved > travel)
                mHandleDragRemainder = 0.0f;
            else if (mPixelsOffset != before)
                mHandleDragRemainder -= static_cast<float>(mPixelsOffset) / mScrollRatio
                                        - static_cast<float>(before) / mScrollRatio;
        }
        mLastPoint = point;
        RepaintViewport();
        return;
    }
    if (IsAdjusting()) {
        mPressedIndex.store(-1);
        // The content follows the pointer: moving down lowers the offset and brings earlier rows
        // into view.
        mPixelsOffset -= dy;
        SampleVelocity(point);
        ClampPixelsOffset();
        mLastPoint = point;
        RepaintViewport();
        return;
    }
    const int x = point.x();
    const int y = point.y();
    if (x < -kOutsideMargin || x > width() + kOutsideMargin || y < -kOutsideMargin || y > height() + kOutsideMargin)
        return;
    const bool inside = x >= 0 && x <= width() && y >= 0 && y <= height();
    // mLastPoint is still the press point here, so dy is the whole distance since the press and
    // slow movement adds up to a drag as well.
    if (inside && std::abs(dy) <= kDragStartDistance)
        return;
    SetAdjusting(true);
    mPressedIndex.store(-1);
    // Scrolling counts from here, so the distance that started the drag does not make the list
    // jump.
    mLastPoint = point;
    mVelocitySamples.clear();
    mDragStartPoint = point;
    mSamplePoint = point;
    mSampleTime = Now();
    RepaintViewport();
}

void cListboxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || GetItemCount() == 0)
        return;
    const QPoint point = event->position().toPoint();
    if (mHandleDragging) {
        mHandleDragging = false;
        return;
    }
    if (IsAdjusting()) {
        // If the pointer rested for more than 200 ms before the release, this call empties the
        // samples and the drag ends without a fling.
        SampleVelocity(point);
        if (std::abs(mDragStartPoint.y() - point.y()) > kFlingDistance && !mVelocitySamples.isEmpty()) {
            if (!mDecelerationTimer->isActive())
                mDecelerationTimer->start();
            mVelocity = EstimateVelocity();
        } else {
            StopFling();
            // Without a fling, the movement since the last move event still has to be applied.
            mPixelsOffset -= point.y() - mLastPoint.y();
            mLastPoint = point;
            ClampPixelsOffset();
            RepaintViewport();
        }
        SetAdjusting(false);
        return;
    }
    StopFling();
    if (rect().contains(point)) {
        // Selects the row marked by the press, not the one now under the pointer.
        ClickRow(GetPressedIndex());
    } else {
        // A release outside the list cancels the click, and the mark returns to the selected row.
        mPressedIndex.store(GetSelectedIndex());
        RepaintViewport();
    }
    SetAdjusting(false);
}

void cListboxWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0 || event->angleDelta().x() != 0)
        return;
    // One unit of wheel angle scrolls one pixel, so a common wheel notch of 120 moves the list by
    // 120 pixels.
    mPixelsOffset = ClampedPixelsOffset(mPixelsOffset - delta);
    RepaintViewport();
}

// --- Painting and events

void cListboxWidget::paintEvent(QPaintEvent*)
{
    if (mBackground.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::DrawInClipRects(&painter, [&] { painter.drawPixmap(0, 0, mBackground); });
}

bool cListboxWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mViewport && event->type() == QEvent::Paint) {
        PaintViewport(static_cast<QPaintEvent*>(event));
        // Reporting the event as handled keeps the viewport's own paintEvent from running
        // afterwards and painting over what a derived PaintViewport has added.
        return true;
    }
    return cListboxControl::eventFilter(watched, event);
}

void cListboxWidget::PaintViewport(QPaintEvent* event)
{
    mViewport->PaintContents(event);
}

void cListboxWidget::RebuildPixmaps()
{
    mBackground = cGraphicsFactory::Instance()->GetListboxBackground(size());
    mViewport->RebuildPixmaps();
}

void cListboxWidget::resizeEvent(QResizeEvent*)
{
    // The viewport takes its new size first, because both the pixmaps and the scroll range are
    // computed from it.
    mViewport->setGeometry(kViewportInset, kViewportInset, width() - 2 * kViewportInset,
                           height() - 2 * kViewportInset);
    RebuildPixmaps();
    UpdateScrollRange();
    mCentreImmediately.store(true);
    mCentringPending.store(true);
}

void cListboxWidget::hideEvent(QHideEvent* event)
{
    // The next paint after the list is shown again puts the selected row in the centre without a
    // visible scroll.
    mCentreImmediately.store(true);
    mCentringPending.store(true);
    cListboxControl::hideEvent(event);
}

void cListboxWidget::setObjectName(const QString& name)
{
    cListboxControl::setObjectName(name);
    mViewport->setObjectName(QStringLiteral("%1 - ListboxBoxWidget").arg(name));
}

void cListboxWidget::RepaintLater()
{
    UpdateLater(this);
    RepaintViewport();
}

void cListboxWidget::RepaintViewport()
{
    UpdateLater(mViewport);
}

void cListboxWidget::UpdateList()
{
    RepaintViewport();
}

void cListboxWidget::ListItemDescriptionChanged()
{
    RepaintViewport();
    // The row is known only as the signal's sender; called directly, this slot just repaints. Only
    // a change in the selected row is passed on.
    const cAbstractListItem* row = qobject_cast<const cAbstractListItem*>(sender());
    const int selected = GetSelectedIndex();
    if (row != nullptr && IsValidIndex(selected) && mItems.at(selected) == row)
        emit SelectedItemDescriptionChanged(row->GetDescription());
}
