/*
 * Shows and edits a gate curve, with a driver object carrying its values to and from the network.
 * Received values go from EntrypointMessage through SetValues into the widget's atomics, while
 * drags write the same atomics and clear an untouched flag. ActionTick compares the widget's
 * values with the driver's own copies and sends those that a drag has touched and that differ.
 * Setup must run once before the curve is drawn or the mouse has an effect.
 */
#include "ui/meters/gategraphwidget.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "ui/meters/dynamicsgraphpainting.h"
#include "ui/utility/widgetutility.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr cParameterMethod kGateMethodIn = cGateGraphDriver::M_IN;
constexpr cParameterMethod kGateMethodDepth = cGateGraphDriver::M_DEPTH;
constexpr cParameterMethod kGateMethodThreshold = cGateGraphDriver::M_THRESHOLD;
constexpr float kGateMaxDepth = 60.0f;
// With a top of 20 dB and a span of 92 dB the grid ends at -72 dB, so the lowest threshold lies on
// the bottom edge.
constexpr float kGateMinThreshold = -72.0f;
constexpr float kGateMaxThreshold = 12.0f;
const QColor kGateDepthColour(255, 165, 0);
const QColor kGateThresholdColour(0, 0, 255);

} // namespace

using namespace dynamicsgraph;

cGateGraphDriver::cGateGraphDriver(const char* name, cGateGraphWidget* widget)
    : cNetObject(name, 3, true, false)
    , mWidget(widget)
{
    MarkParameterKinds();
    mWidget->setObjectName(QString::fromLatin1(name));
}

cGateGraphDriver::~cGateGraphDriver()
{
    Unregister();
}

void cGateGraphDriver::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kGateMethodIn || method > kGateMethodThreshold) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.HasBytes(0, method == kGateMethodIn ? 1 : 2)) {
        VX_REPORT_ERROR("%s: parameter 0x%X message too short (%d bytes)", mObjectName, method, message.GetLength());
        return;
    }
    if (method == kGateMethodIn) {
        mWidget->SetBypassed(!UBYTEToBool(message.GetUBYTE(0)));
        return;
    }
    // Kept as the value last told, so that the user's next move is told even when it goes back to
    // what the graph told before.
    InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 2, &message);
    // The payload counts 1/256 dB steps, so a signed value of -5120 becomes -20 dB. The driver's
    // copy is updated along with the widget, which keeps ActionTick from sending a received
    // in-range value back.
    const float dB = float(UWORDToSWORD(message.GetUWORD(0))) / 256.0f;
    if (method == kGateMethodDepth)
        mDepth = dB;
    else
        mThreshold = dB;
    mWidget->SetValues(mDepth, mThreshold);
}

void cGateGraphDriver::ActionTick()
{
    // Converts to 1/256 dB steps, cutting off the rest: -20.5 dB is sent as -5248. Comparisons use
    // the uncut float, so the rounding causes no repeated sends.
    const auto send = [this](UWORD method, float value) {
        cVXNetMessage message;
        PrepareInform(message, cParameterMethod(method), 2);
        message.SetUWORD(SWORDToUWORD(SWORD(value * 256.0f)), 0);
        InformValue(message);
    };
    const float depth = mWidget->GetDepth();
    if (!mWidget->IsDepthUntouched() && depth != mDepth) {
        mDepth = depth;
        send(kGateMethodDepth, depth);
    }
    const float threshold = mWidget->GetThreshold();
    if (!mWidget->IsThresholdUntouched() && threshold != mThreshold) {
        mThreshold = threshold;
        send(kGateMethodThreshold, threshold);
    }
}

void cGateGraphDriver::RefreshWidget()
{
    mWidget->SetValues(mDepth, mThreshold);
}

cGateGraphWidget::cGateGraphWidget(QWidget* parent)
    : QWidget(parent)
{
    qRegisterMetaType<cGateGraphWidget::eGateDragPoint>("cGateGraphWidget::eGateDragPoint");
    mGraphWidth = mGraphHeight = UWORD(std::max(0, std::min(width(), height())));
    RecalculateScale();
}

cGateGraphWidget::~cGateGraphWidget()
{
    // The driver holds a plain pointer to this widget, so it is deleted first, under the registry
    // lock. Without a Setup call the pointer is null and the delete does nothing.
    cRegistryLocker locker;
    delete mDriver;
}

void cGateGraphWidget::Setup(const char* name)
{
    if (mIsSetUp) {
        VX_REPORT_ERROR("Trying to setup %s on a previously set up cGateGraphWidget!", name);
        return;
    }
    cRegistryLocker locker;
    mDriver = new cGateGraphDriver(name, this);
    mIsSetUp = true;
}

void cGateGraphWidget::SetValues(float depth, float threshold)
{
    mDepth = std::clamp(depth, 0.0f, kGateMaxDepth);
    mThreshold = std::clamp(threshold, kGateMinThreshold, kGateMaxThreshold);
    UpdateLater(this);
}

void cGateGraphWidget::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    UpdateLater(this);
}

void cGateGraphWidget::ExternalSetCurrentDragpoint(eGateDragPoint point)
{
    // Emits no DragPointSelected, so two graphs that mirror each other's selection do not call
    // each other in a loop.
    mCurrentDragPoint = point;
    UpdateLater(this);
}

// Both scales are negative, so a level below the 20 dB top multiplies to a positive pixel
// distance. A side of 184 gives -2 pixels per dB and a last column of 183. An empty graph takes
// slope 1 to avoid dividing by zero.
void cGateGraphWidget::RecalculateScale()
{
    mLastX = UWORD(std::max(0, mGraphWidth - 1));
    mLastY = UWORD(std::max(0, mGraphHeight - 1));
    mYPixelsPerDB = -(float(mGraphHeight) / kAxisSpanDB);
    mXPixelsPerDB = -(float(mGraphWidth) / kAxisSpanDB);
    mDiagonalSlope = mGraphWidth ? float(mGraphHeight) / float(mGraphWidth) : 1.0f;
}

// At side 184, a threshold of -20 dB gives ty = -40 * -2 = 80 and tx = 183 - 80 = 103. A depth of
// 30 dB puts the depth point 60 rows lower, at 140, and it is held at the last row. Any value
// other than DRAG_DEPTH yields the threshold point.
QPoint cGateGraphWidget::ControlPoint(eGateDragPoint point) const
{
    const float threshold = mThreshold.load();
    const int ty = SWORD((threshold - 20.0f) * mYPixelsPerDB);
    const int tx = SWORD(mLastX - int((threshold - 20.0f) * mXPixelsPerDB));
    if (point == DRAG_DEPTH)
        return QPoint(tx, std::min(ty + int(-mYPixelsPerDB * mDepth.load()), int(mLastY)));
    return QPoint(tx, ty);
}

std::vector<float> cGateGraphWidget::CurvePoints() const
{
    const int tx = ControlPoint(DRAG_THRESHOLD).x();
    const int drop = int(-mYPixelsPerDB * mDepth.load());
    std::vector<float> points;
    // Columns left of the threshold are lowered by the depth and not held at the last row; the
    // clip set in DrawFrame cuts off what falls outside.
    for (int x = 0; x <= mLastX; ++x)
        points.push_back(float(mLastY) - float(x) * mDiagonalSlope + (x < tx ? float(drop) : 0.0f));
    return points;
}

// Finds a point less than 32 from the press; on a tie the depth point wins, being tested first. If
// the two points are less than 16 pixels apart, a press in reach of either takes both: at 2 pixels
// per dB a depth of 7 dB (14 pixels) does so, 8 dB does not. Also refreshes mControlPoints, which
// mousePressEvent reads next.
cGateGraphWidget::eGateDragPoint cGateGraphWidget::GetNearestDragPoint(QPoint mouse)
{
    mControlPoints[DRAG_DEPTH] = ControlPoint(DRAG_DEPTH);
    mControlPoints[DRAG_THRESHOLD] = ControlPoint(DRAG_THRESHOLD);
    const QPoint between = mControlPoints[DRAG_DEPTH] - mControlPoints[DRAG_THRESHOLD];
    const int d = UWORD(std::sqrt(float(between.x() * between.x() + between.y() * between.y())));
    int best = 32;
    eGateDragPoint result = DRAG_NONE;
    for (int k = DRAG_DEPTH; k <= DRAG_THRESHOLD; ++k) {
        if (mControlPoints[k].isNull())
            continue;
        const int distance = DistanceToPoint(mouse, mControlPoints[k]);
        if (distance < best) {
            best = distance;
            result = eGateDragPoint(k);
            if (d < 16)
                return DRAG_BOTH;
        }
    }
    return result;
}

void cGateGraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mIsSetUp || !isEnabled())
        return;
    const QPoint mouse = event->position().toPoint();
    mDepthAtPress = mDepth.load();
    const eGateDragPoint pressed = GetNearestDragPoint(mouse);
    if (pressed != DRAG_NONE) {
        // The array has two entries while DRAG_BOTH is 3, so a joint drag is anchored to the
        // threshold point. The offset keeps the point from jumping to the mouse.
        const QPoint point = mControlPoints[pressed == DRAG_DEPTH ? DRAG_DEPTH : DRAG_THRESHOLD];
        mDragOffset = point - mouse;
        mLastDragPosition = point;
    }
    if (pressed != mCurrentDragPoint) {
        mCurrentDragPoint = pressed;
        emit DragPointSelected(pressed);
    }
    UpdateLater(this);
}

void cGateGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mIsSetUp || mCurrentDragPoint == DRAG_NONE)
        return;
    const QPoint p = event->position().toPoint() + mDragOffset;
    const int dx = SWORD(p.x() - mLastDragPosition.x());
    const int dy = SWORD(p.y() - mLastDragPosition.y());
    float depth = mDepth.load();
    float threshold = mThreshold.load();
    if (mCurrentDragPoint == DRAG_THRESHOLD || mCurrentDragPoint == DRAG_BOTH) {
        // Only sideways movement counts. The scale is negative, so moving right raises the
        // threshold: 10 pixels at -2 pixels per dB add 5 dB.
        threshold = std::clamp(threshold - float(dx) / mXPixelsPerDB, kGateMinThreshold, kGateMaxThreshold);
        mThresholdUntouched = false;
    }
    if (mCurrentDragPoint == DRAG_BOTH) {
        // Measures how far the dragged point lies under the diagonal in its own column. At side
        // 184, point (103, 100) is 20 rows below the diagonal's 80, which adds 10 dB to the depth
        // at the press. Above the diagonal the value turns negative and lowers the depth, down to
        // 0.
        const float below = float(int(float(p.y()) - (float(mLastY) - float(p.x()) * mDiagonalSlope)));
        depth = std::clamp(below / -mYPixelsPerDB + mDepthAtPress, 0.0f, kGateMaxDepth);
        mDepthUntouched = false;
    } else if (mCurrentDragPoint == DRAG_DEPTH) {
        depth = std::clamp(float(dy) / -mYPixelsPerDB + depth, 0.0f, kGateMaxDepth);
        mDepthUntouched = false;
    }
    mLastDragPosition = p;
    SetValues(depth, threshold);
}

void cGateGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Once a joint drag has pulled the points apart, the nearer one becomes current; no signal is
    // emitted for this.
    if (mCurrentDragPoint == DRAG_BOTH)
        mCurrentDragPoint = GetNearestDragPoint(event->position().toPoint());
    UpdateLater(this);
}

void cGateGraphWidget::resizeEvent(QResizeEvent*)
{
    mGraphWidth = mGraphHeight = UWORD(std::max(0, std::min(width(), height())));
    RecalculateScale();
    mBackgroundDirty = true;
    if (mIsSetUp) {
        cRegistryLocker locker;
        mDriver->RefreshWidget();
    }
}

void cGateGraphWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // The background depends on the enabled state, as its labels are drawn only when enabled.
        mBackgroundDirty = true;
        update();
    }
    QWidget::changeEvent(event);
}

void cGateGraphWidget::paintEvent(QPaintEvent*)
{
    if (mBackgroundDirty) {
        mBackgroundDirty = false;
        mBackground = CreateBackground(mGraphWidth, mXPixelsPerDB, mYPixelsPerDB, isEnabled());
    }
    QPainter painter(this);
    DrawFrame(painter, mGraphWidth, mBackground);
    if (!mIsSetUp)
        return;
    const std::vector<float> points = CurvePoints();
    QPainterPath path;
    for (std::size_t x = 0; x < points.size(); ++x) {
        if (x == 0)
            path.moveTo(0, points[0]);
        else
            path.lineTo(float(x), points[x]);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(GraphPen(mBypassed.load() ? kPlainCurveColour : kCurveColour, 2));
    painter.drawPath(path);
    if (!isEnabled())
        return;
    mControlPoints[DRAG_DEPTH] = ControlPoint(DRAG_DEPTH);
    mControlPoints[DRAG_THRESHOLD] = ControlPoint(DRAG_THRESHOLD);
    DrawThresholdMarker(painter, kGateThresholdColour, mControlPoints[DRAG_THRESHOLD].y());
    const bool both = mCurrentDragPoint == DRAG_BOTH;
    // The threshold point is drawn last and so covers the depth point when both coincide.
    DrawControlPoint(painter, mControlPoints[DRAG_DEPTH], kGateDepthColour, both || mCurrentDragPoint == DRAG_DEPTH);
    DrawControlPoint(painter, mControlPoints[DRAG_THRESHOLD], kGateThresholdColour,
                     both || mCurrentDragPoint == DRAG_THRESHOLD);
}
