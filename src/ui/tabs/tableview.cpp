/*
 * Scrolls a table by dragging with the left button and lets it coast after the release. A press
 * records the start point and the scales, moves become fractional scroll steps and speed samples,
 * and the release either starts the timer with the estimated speed or hands a tap to the item
 * view. Each tick applies friction and moves on until both axes rest. mScrollPosition keeps the
 * unrounded position, so that small steps add up instead of being lost in the bars' whole numbers.
 */
#include "ui/tabs/tableview.h"

#include "net/core/monotonicclock.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

int RoundScrollValue(double position)
{
    // Rounds halves upward for both signs: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    return static_cast<int>(std::floor(position + 0.5));
}

} // namespace

cTableView::cTableView(QWidget* parent, const cMonotonicClock* clock)
    : QTableView(parent)
    , mClock(clock ? *clock : cMonotonicClock::Shared())
{
    mDecelerationTimer = new QTimer(this);
    mDecelerationTimer->setInterval(kTickMs);
    connect(mDecelerationTimer, &QTimer::timeout, this, &cTableView::DecelerationTimeout);
    // Whichever child covers the top left corner at this moment gets the filter, and eventFilter
    // then swallows the events sent to it.
    mBlockedChild = childAt(0, 0);
    if (mBlockedChild)
        mBlockedChild->installEventFilter(this);
}

cTableView::~cTableView() = default;

bool cTableView::IsFlinging() const
{
    return mDecelerationTimer->isActive();
}

bool cTableView::eventFilter(QObject* object, QEvent* event)
{
    if (mBlockedChild && object == mBlockedChild)
        return true;
    return QTableView::eventFilter(object, event);
}

bool cTableView::viewportEvent(QEvent* event)
{
    // Reported as handled, so the item view never gets to show a cell's tooltip.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QTableView::viewportEvent(event);
}

void cTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mVelocitySamples.Clear();
    // A press during a fling just catches the table: it stops the motion and does not set up a new
    // drag.
    if (mDecelerationTimer->isActive()) {
        mDecelerationTimer->stop();
        mVelocity = QPointF(0, 0);
        return;
    }
    const QPoint point = event->position().toPoint();
    mPressPoint = point;
    // Built from two corners, both inclusive, so the square is 2 * kDeadZoneHalfSize + 1 pixels
    // wide with the press in its centre.
    mPressArea = QRect(QPoint(point.x() - kDeadZoneHalfSize, point.y() - kDeadZoneHalfSize),
                       QPoint(point.x() + kDeadZoneHalfSize, point.y() + kDeadZoneHalfSize));
    mDragging = false;
    mLastSampleTime = mClock.NowMs();
    mLastSamplePoint = point;
    // A maximum of 0 would divide by zero; the earlier scale stays in that case.
    if (verticalScrollBar()->maximum() != 0)
        mVerticalScale = 11.48f / verticalScrollBar()->maximum();
    if (horizontalScrollBar()->maximum() != 0)
        mHorizontalScale = 5.5f / horizontalScrollBar()->maximum();
}

void cTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    if (!mDragging) {
        // Applies only until the drag begins; a pointer that returns to the square keeps
        // scrolling. The last sample point is still the press, so the first step covers the whole
        // distance from there.
        if (mPressArea.contains(point))
            return;
        mDragging = true;
    }
    const QScrollBar* horizontal = horizontalScrollBar();
    const QScrollBar* vertical = verticalScrollBar();
    const double widthPixels = std::max(1, width());
    const double heightPixels = std::max(1, height());
    // Old point minus new point, so dragging up or left raises the scroll value. With a range of 0
    // to 100 and a height of 574, moving up 50 pixels gives 50 * 0.1148 / 574 * 100 = 1 vertical
    // step; the range cancels out when the minimum is 0.
    const double horizontalStep = (mLastSamplePoint.x() - point.x()) * double(mHorizontalScale) / widthPixels *
                                  (horizontal->maximum() - horizontal->minimum());
    const double verticalStep = (mLastSamplePoint.y() - point.y()) * double(mVerticalScale) / heightPixels *
                                (vertical->maximum() - vertical->minimum());
    mScrollPosition += QPointF(horizontalStep, verticalStep);
    ApplyScrollPosition();

    const std::int64_t now = mClock.NowMs();
    const std::int64_t elapsed = now - mLastSampleTime;
    // A long gap makes the earlier speeds stale. Two moves within the same millisecond add no
    // sample, which keeps dt from being zero, but their step has already scrolled the table.
    if (elapsed > kSampleGapMs) {
        mVelocitySamples.Clear();
    } else if (elapsed > 0) {
        const double dt = static_cast<double>(elapsed);
        mVelocitySamples.Add(QPointF(std::clamp(horizontalStep / dt, -kMaximumSampleSpeed, kMaximumSampleSpeed),
                                     std::clamp(verticalStep / dt, -kMaximumSampleSpeed, kMaximumSampleSpeed)));
    }
    mLastSampleTime = now;
    mLastSamplePoint = point;
}

void cTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // The distance is the sum of both axes: 3 across and 4 down count as 7.
    if ((mPressPoint - point).manhattanLength() > kTapDistance) {
        const QPointF estimate = EstimateVelocity();
        mVelocity = QPointF(std::clamp(estimate.x(), -kMaximumFlingSpeed, kMaximumFlingSpeed),
                            std::clamp(estimate.y(), -kMaximumFlingSpeed, kMaximumFlingSpeed));
        const QScrollBar* horizontal = horizontalScrollBar();
        const QScrollBar* vertical = verticalScrollBar();
        // Moves add to the position without a limit, so a drag past an end leaves it outside the
        // range. Clamping lets the fling start where the bar really stands.
        mScrollPosition.setX(std::clamp<double>(mScrollPosition.x(), horizontal->minimum(), horizontal->maximum()));
        mScrollPosition.setY(std::clamp<double>(mScrollPosition.y(), vertical->minimum(), vertical->maximum()));
        // Reset for each fling, because the ticks shrink it.
        mFriction = QPointF(kFrictionStart, kFrictionStart);
        if (!mDecelerationTimer->isActive())
            mDecelerationTimer->start();
        return;
    }
    if (mDecelerationTimer->isActive()) {
        mDecelerationTimer->stop();
        mVelocity = QPointF(0, 0);
        return;
    }
    // A tap: the item view's press handler takes the release itself, where the finger was lifted
    // and with its modifiers, so a delegate that acts on a release (a cell that toggles) sees one.
    QTableView::mousePressEvent(event);
}

QPointF cTableView::EstimateVelocity() const
{
    static constexpr cKineticSamples::tWeights kWeights = { 0.2, 0.2, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.2, 0.2 };
    return mVelocitySamples.Estimate(kWeights, kTickMs);
}

void cTableView::ApplyScrollPosition()
{
    horizontalScrollBar()->setValue(RoundScrollValue(mScrollPosition.x()));
    verticalScrollBar()->setValue(RoundScrollValue(mScrollPosition.y()));
}

void cTableView::DecelerateAxis(double& velocity, double& position, double friction, QScrollBar* bar)
{
    if (velocity == 0)
        return;
    // At an end the position follows the bar, so that a fling still running on the other axis
    // does not pull this one back from its limit.
    if (velocity < 0 && bar->value() + velocity <= bar->minimum()) {
        // Stops at the limit instead of passing it. At the other end, a bar at 98 of 100 with a
        // velocity of 3 would reach 101, so bar and position become 100 and the axis rests.
        bar->setValue(bar->minimum());
        position = bar->minimum();
        velocity = 0;
    } else if (velocity > 0 && bar->value() + velocity >= bar->maximum()) {
        bar->setValue(bar->maximum());
        position = bar->maximum();
        velocity = 0;
    } else if (std::fabs(velocity) <= friction) {
        velocity = 0;
    }
}

void cTableView::DecelerationTimeout()
{
    double vx = mVelocity.x();
    double vy = mVelocity.y();
    // Friction works against the direction of motion. If it were 1, a speed of 0.4 would become
    // -0.6, which DecelerateAxis sets to zero as it lies within the friction, so a slow axis stops
    // rather than reverses.
    vx += vx > 0 ? -mFriction.x() : (vx < 0 ? mFriction.x() : 0);
    vy += vy > 0 ? -mFriction.y() : (vy < 0 ? mFriction.y() : 0);
    double x = mScrollPosition.x();
    double y = mScrollPosition.y();
    // Passes the starting friction, not the shrinking one, as the speed at which an axis comes to
    // rest.
    DecelerateAxis(vx, x, kFrictionStart, horizontalScrollBar());
    DecelerateAxis(vy, y, kFrictionStart, verticalScrollBar());
    mScrollPosition = QPointF(x, y);
    mVelocity = QPointF(vx, vy);
    // The timer runs until both axes are at rest, so one that has hit its end does not cut the
    // other short.
    if (std::fabs(vx) + std::fabs(vy) == 0) {
        mDecelerationTimer->stop();
        return;
    }
    // The velocity is in scroll units per tick, so it is added as it stands.
    mScrollPosition += mVelocity;
    // Takes 2 percent off each tick: after 10 ticks about 82 percent of the friction is left, so
    // the speed falls more slowly as the fling goes on.
    mFriction *= 0.98;
    ApplyScrollPosition();
}
