/*
 * Draws a compressor's transfer curve, lets the user drag its threshold, ratio and gain points,
 * and keeps the graph in step with a network object. Incoming messages reach the driver, which
 * hands their values to the widget; a drag changes only the widget, and the driver's ActionTick
 * later finds the difference and tells it. Changed curve parameters only mark the curve table
 * dirty, and a paint or a control point that needs it has it computed again. Until Setup has run,
 * only the frame is painted and the mouse is ignored.
 */
#include "ui/meters/compressorgraphwidget.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "ui/meters/dynamicsgraphpainting.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kTopDB = 18.0f;
// The curve is drawn this far left of and below the graph's top right corner, which therefore
// stands for 18 + 2 = 20 dB; the 20.0f in ControlPoint and GetRatioIndex is that sum.
constexpr float kCurveShiftDB = 2.0f;
constexpr UWORD kParameterCount = cCompressorGraphDriver::kNumberOfParameters;
constexpr cParameterMethod kMethodIn = cCompressorGraphDriver::M_IN;
constexpr cParameterMethod kMethodGain = cCompressorGraphDriver::M_GAIN;
constexpr cParameterMethod kMethodThreshold = cCompressorGraphDriver::M_THRESHOLD;
constexpr cParameterMethod kMethodRatio = cCompressorGraphDriver::M_RATIO;
constexpr cParameterMethod kMethodSoftKnee = cCompressorGraphDriver::M_SOFT_KNEE;
constexpr cParameterMethod kMethodType = cCompressorGraphDriver::M_TYPE;
constexpr int kSelectDistance = 32;

using tRatioTable = std::array<float, 41>;
// The negative ratios at the end make the output fall as the input rises: with -1 and a hard knee,
// an input 10 dB above the threshold comes out 10 dB below it. No table may hold 0, as
// TransferOutput divides by the ratio.
constexpr tRatioTable kType4Ratios = { 1, 1.025f, 1.05f, 1.1f, 1.2f, 1.3f, 1.5f, 1.7f, 2, 2.1f, 2.25f, 2.5f, 2.6f, 2.75f,
                                       2.85f, 3, 3.1f, 3.25f, 3.5f, 3.75f, 4, 4.25f, 4.5f, 5, 5.5f, 6, 7, 8, 10, 12, 16,
                                       20, 60, 60, -5, -3.2f, -2, -1.7f, -1.5f, -1.2f, -1 };
constexpr tRatioTable kType5Ratios = { 1, 1.1f, 1.25f, 1.5f, 1.6f, 1.75f, 2, 2.1f, 2.25f, 2.5f, 2.6f, 2.75f, 2.85f, 3,
                                       3.1f, 3.25f, 3.5f, 3.6f, 3.75f, 3.85f, 4, 4.25f, 4.5f, 4.75f, 5, 5.25f, 5.5f,
                                       5.75f, 6, 6.5f, 7, 7.5f, 8, 9, 10, 12, 16, 20, 30, 40, 60 };
constexpr tRatioTable kOtherRatios = { 1, 1.025f, 1.05f, 1.075f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f, 1.5f, 1.6f,
                                       1.7f, 1.8f, 1.9f, 2, 2.25f, 2.5f, 2.75f, 3, 3.25f, 3.5f, 3.75f, 4, 4.25f, 4.5f,
                                       4.75f, 5, 5.25f, 5.5f, 5.75f, 6, 7, 8, 10, 12, 16, 20, 40, 60 };

const QColor kControlPointColours[3] = { QColor(0, 0, 255), QColor(255, 165, 0), QColor(132, 0, 0) };

// The dB value of a big-endian offset-binary word in 1/256 dB.
float WordToDB(const cVXNetMessage& message)
{
    return float(UWORDToSWORD(message.GetUWORD(0))) / 256.0f;
}

} // namespace

using namespace dynamicsgraph;

cCompressorGraphDriver::cCompressorGraphDriver(const char* name, cCompressorGraphWidget* widget)
    : cNetObject(name, kParameterCount, true, false)
    , mWidget(widget)
{
    MarkParameterKinds();
    mWidget->setObjectName(QString::fromLatin1(name));
}

cCompressorGraphDriver::~cCompressorGraphDriver()
{
    Unregister();
}

void cCompressorGraphDriver::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kMethodIn || method > kMethodType) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool word = method == kMethodGain || method == kMethodThreshold || method == kMethodRatio;
    if (!message.HasBytes(0, word ? 2 : 1)) {
        VX_REPORT_ERROR("%s: parameter 0x%X message too short (%d bytes)", mObjectName, method, message.GetLength());
        return;
    }
    // A gain, threshold or ratio taken is kept as the value last told, so that the user's next drag
    // is told even when it goes back to what the graph told before.
    switch (method) {
    case kMethodIn:
        mWidget->SetBypassed(!UBYTEToBool(message.GetUBYTE(0)));
        return;
    case kMethodGain:
        mGain = WordToDB(message);
        InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 2, &message);
        mWidget->SetGain(mGain);
        return;
    case kMethodThreshold:
        mThreshold = WordToDB(message);
        InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 2, &message);
        mWidget->SetThreshold(mThreshold);
        return;
    case kMethodRatio: {
        // The index is in the high byte: 0x1400 / 256 = 20. An index past the tables is dropped
        // before anything is told or stored.
        const UWORD index = UWORD(message.GetUWORD(0) / 256);
        if (index > cCompressorGraphWidget::kLastRatioIndex)
            return;
        InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 2, &message);
        mRatioIndex = index;
        mWidget->SetRatioIndex(index);
        return;
    }
    case kMethodSoftKnee:
        mSoftKnee = UBYTEToBool(message.GetUBYTE(0));
        mWidget->SetSoftKnee(mSoftKnee);
        return;
    default:
        mCompressorType = message.GetUBYTE(0);
        mWidget->SetCompressorType(mCompressorType);
    }
}

void cCompressorGraphDriver::InformWord(cParameterMethod method, UWORD value)
{
    cVXNetMessage message;
    PrepareInform(message, method, 2);
    message.SetUWORD(value, 0);
    InformValue(message);
}

// Tells what the user has dragged since the last call. The untouched flags keep the widget's
// starting values from going out, and the comparison with the driver's copy keeps a value that
// came in by message from being sent back. Moves between two calls are merged into the latest
// value.
void cCompressorGraphDriver::ActionTick()
{
    const float gain = mWidget->GetGain();
    if (!mWidget->IsGainUntouched() && gain != mGain) {
        mGain = gain;
        InformWord(kMethodGain, SWORDToUWORD(SWORD(gain * 256.0f)));
    }
    const float threshold = mWidget->GetThreshold();
    if (!mWidget->IsThresholdUntouched() && threshold != mThreshold) {
        mThreshold = threshold;
        InformWord(kMethodThreshold, SWORDToUWORD(SWORD(threshold * 256.0f)));
    }
    const UWORD ratio = mWidget->GetRatioIndex();
    if (!mWidget->IsRatioUntouched() && ratio != mRatioIndex) {
        mRatioIndex = ratio;
        InformWord(kMethodRatio, UWORD((ratio & 0xFF) << 8));
    }
}

void cCompressorGraphDriver::RefreshWidget()
{
    mWidget->SetGain(mGain);
    mWidget->SetThreshold(mThreshold);
    mWidget->SetRatioIndex(mRatioIndex);
    mWidget->SetCompressorType(mCompressorType);
    mWidget->SetSoftKnee(mSoftKnee);
}

cCompressorGraphWidget::cCompressorGraphWidget(QWidget* parent)
    : QWidget(parent)
{
    qRegisterMetaType<cCompressorGraphWidget::eCompDragPoint>("cCompressorGraphWidget::eCompDragPoint");
    mGraphWidth = mGraphHeight = UWORD(std::max(0, std::min(width(), height())));
    RecalculateScale();
}

cCompressorGraphWidget::~cCompressorGraphWidget()
{
    cRegistryLocker locker;
    delete mDriver;
}

void cCompressorGraphWidget::Setup(const char* name)
{
    if (mIsSetUp) {
        VX_REPORT_ERROR("Trying to setup %s on a previously set up cCompressorGraphWidget!", name);
        return;
    }
    cRegistryLocker locker;
    mDriver = new cCompressorGraphDriver(name, this);
    // Set last, since resizeEvent uses mDriver as soon as this is true.
    mIsSetUp = true;
}

void cCompressorGraphWidget::SetGain(float gain)
{
    mGain = gain;
    InvalidateCurve();
}

void cCompressorGraphWidget::SetThreshold(float threshold)
{
    mThreshold = threshold;
    InvalidateCurve();
}

void cCompressorGraphWidget::SetRatioIndex(UWORD index)
{
    mRatioIndex = std::min<UWORD>(index, kLastRatioIndex);
    InvalidateCurve();
}

void cCompressorGraphWidget::SetCompressorType(int type)
{
    mCompressorType = type;
    InvalidateCurve();
}

void cCompressorGraphWidget::SetSoftKnee(bool softKnee)
{
    mSoftKnee = softKnee;
    InvalidateCurve();
}

void cCompressorGraphWidget::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    UpdateLater(this);
}

// The table is computed when a paint or GetCurve next needs it, so several changes in a row cost
// one calculation.
void cCompressorGraphWidget::InvalidateCurve()
{
    mCurveDirty = true;
    UpdateLater(this);
}

void cCompressorGraphWidget::ExternalSetCurrentDragpoint(eCompDragPoint point)
{
    mCurrentDragPoint = point;
    UpdateLater(this);
}

// Types 4 and 5 have tables of their own: index 20 gives 4 for both, but 3 for the other types. An
// index past the end takes the last entry.
float cCompressorGraphWidget::RatioFor(int type, UWORD index)
{
    const tRatioTable& table = type == 4 ? kType4Ratios : type == 5 ? kType5Ratios : kOtherRatios;
    return table[std::min<std::size_t>(index, table.size() - 1)];
}

// Levels are relative to kTopDB. With a hard knee the logarithms reduce to input + (input -
// threshold) * (1 / ratio - 1) above the threshold and to the plain input below it. A threshold of
// -2 dB is -20 relative to the top, so input -10 at ratio 2 gives -10 + 10 * -0.5 = -15 dB.
float cCompressorGraphWidget::TransferOutput(float inputDB, float threshold, float ratio, bool softKnee)
{
    const float t = std::log(std::pow(10.0f, (threshold - kTopDB) / 20.0f)) * 0.0625f;
    const float r = 1.0f / ratio - 1.0f;
    // The soft knee replaces the straight line by a parabola that reaches zero at v = -0.1, so
    // compression sets in about 0.1 * 16 * 8.69 = 14 dB below the threshold.
    const float a = softKnee ? 0.52649117f : 0.0f;
    const float b = softKnee ? 0.57880676f : 1.0f;
    const float c = softKnee ? 0.05261576f : 0.0f;
    const float x = std::pow(10.0f, inputDB / 20.0f);
    const float v = std::log(x) * 0.0625f - t;
    // Below the knee this would be negative and, with r negative too, raise the level; zero leaves
    // the input as it is.
    const float g = std::max(0.0f, a * v * v + b * v + c);
    const float out = std::pow(std::exp(g * r), 16.0f) * x;
    return 20.0f * std::log10(out);
}

void cCompressorGraphWidget::RecalculateScale()
{
    mLastX = UWORD(std::max(0, mGraphWidth - 1));
    mLastY = UWORD(std::max(0, mGraphHeight - 1));
    // Negative, so that a level below the corner gives a positive distance from it. At 5 pixels
    // per dB the factor is -5, and the 2 dB shift gives curve offsets of -10.
    mYPixelsPerDB = -(float(mGraphHeight) / kAxisSpanDB);
    mXPixelsPerDB = -(float(mGraphWidth) / kAxisSpanDB);
    mCurveXOffset = int(kCurveShiftDB * mXPixelsPerDB);
    mCurveYOffset = int(kCurveShiftDB * mYPixelsPerDB);
    mCurveY.assign(mGraphWidth, 0.0f);
    mCurveDirty = true;
}

void cCompressorGraphWidget::UpdateLineCalculation()
{
    // Cleared before the parameters are read, so a change that arrives during the loop sets it
    // again and is picked up next time.
    mCurveDirty = false;
    const float threshold = mThreshold.load();
    const float ratio = RatioFor(mCompressorType.load(), mRatioIndex.load());
    const bool softKnee = mSoftKnee.load();
    for (int i = 0; i <= mLastX && i < int(mCurveY.size()); ++i) {
        // Column 0 stands for -kAxisSpanDB. With a width of 0 the table is empty and this division
        // is not reached.
        const float inputDB = -kAxisSpanDB * (1.0f - float(i) / float(mGraphWidth));
        mCurveY[std::size_t(i)] = TransferOutput(inputDB, threshold, ratio, softKnee) * mYPixelsPerDB;
    }
}

const std::vector<float>& cCompressorGraphWidget::GetCurve()
{
    if (mCurveDirty)
        UpdateLineCalculation();
    return mCurveY;
}

QPoint cCompressorGraphWidget::ControlPoint(eCompDragPoint point)
{
    switch (point) {
    case DRAG_THRESHOLD: {
        const float threshold = mThreshold.load();
        // Both distances are measured from the 20 dB corner: at 5 pixels per dB a threshold of -2
        // dB lies 22 * 5 = 110 pixels left of the right edge and 110 below the top.
        return QPoint(int(SWORD(mLastX - int((threshold - 20.0f) * mXPixelsPerDB))),
                      int(SWORD((threshold - 20.0f) * mYPixelsPerDB)));
    }
    // The ratio point has a fixed column and takes its height from the curve without gain. Undoing
    // the horizontal offset can pass the table's end: an offset of -16 asks for six entries past
    // the last.
    case DRAG_RATIO: {
        const std::vector<float>& curve = GetCurve();
        if (curve.empty())
            return QPoint(mLastX - 10, 0);
        // Kept inside the curve whatever the side.
        const int index = std::clamp(int(mLastX) - 10 - mCurveXOffset, 0, int(curve.size()) - 1);
        return QPoint(mLastX - 10, int(curve[std::size_t(index)] - float(mCurveYOffset)));
    }
    case DRAG_GAIN:
        return QPoint(10, (mLastY - 9) - int(-mGain.load() * mYPixelsPerDB));
    default:
        return QPoint();
    }
}

UBYTE cCompressorGraphWidget::GetRatioIndex(QPoint position) const
{
    const float threshold = mThreshold.load();
    const int tx = SWORD(mLastX - int((threshold - 20.0f) * mXPixelsPerDB));
    const int ty = SWORD((threshold - 20.0f) * mYPixelsPerDB);
    const int run = mLastX - tx;
    if (run == 0) {
        VX_REPORT_ERROR("No X distance between Threshold and Ratio Control Points! DIV/0!");
        return 0;
    }
    const int rise = std::max(0, ty - position.y());
    const float f = float(rise) / float(run);
    if (f > 1.0f)
        return 0;
    return UBYTE(40 - int(std::floor(40.0f * f + 0.5f)));
}

void cCompressorGraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mIsSetUp || !isEnabled())
        return;
    const QPoint mouse = event->position().toPoint();
    eCompDragPoint pressed = DRAG_NONE;
    int nearest = kSelectDistance;
    for (int k = 0; k < 3; ++k) {
        const QPoint point = ControlPoint(eCompDragPoint(k));
        mControlPoints[k] = point;
        if (point.isNull())
            continue;
        const int distance = DistanceToPoint(mouse, point);
        // Strictly nearer, so of two equally distant points the first wins, and one exactly
        // kSelectDistance away is not picked.
        if (distance < nearest) {
            nearest = distance;
            pressed = eCompDragPoint(k);
        }
    }
    if (pressed != DRAG_NONE) {
        // Keeps the gap between pointer and point, so the point does not jump to the pointer at
        // the first move.
        mDragOffset = mControlPoints[pressed] - mouse;
        mLastDragPosition = mControlPoints[pressed];
    }
    // Emitted on a change only; as a release puts the selection back to DRAG_NONE, pressing the
    // same point again is announced again.
    if (pressed != mCurrentDragPoint) {
        mCurrentDragPoint = pressed;
        emit DragPointSelected(pressed);
    }
    UpdateLater(this);
}

void cCompressorGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mIsSetUp || mCurrentDragPoint == DRAG_NONE ||
        mControlPoints[mCurrentDragPoint].isNull())
        return;
    const QPoint p = event->position().toPoint() + mDragOffset;
    switch (mCurrentDragPoint) {
    case DRAG_RATIO:
        mRatioIndex = GetRatioIndex(p);
        mRatioUntouched = false;
        InvalidateCurve();
        break;
    case DRAG_GAIN: {
        // Works on the movement since the last event: 10 pixels up at 5 pixels per dB is -10 / -5
        // = +2 dB. The limits are in 1/256 dB, 4608 being 18 dB.
        const float g = std::clamp((float(p.y() - mLastDragPosition.y()) / mYPixelsPerDB + mGain.load()) * 256.0f,
                                   0.0f, 4608.0f);
        mGain = g / 256.0f;
        mGainUntouched = false;
        InvalidateCurve();
        break;
    }
    case DRAG_THRESHOLD:
        // Subtracted, since moving right raises the threshold while the factor is negative: 10
        // pixels right at 5 pixels per dB is +2 dB.
        mThreshold = std::clamp(mThreshold.load() - float(p.x() - mLastDragPosition.x()) / mXPixelsPerDB, -46.0f,
                                18.0f);
        mThresholdUntouched = false;
        InvalidateCurve();
        break;
    default:
        break;
    }
    // Moved on even when the value was held at a limit, so turning back changes the value at once.
    mLastDragPosition = p;
}

void cCompressorGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mCurrentDragPoint = DRAG_NONE;
}

void cCompressorGraphWidget::resizeEvent(QResizeEvent*)
{
    mGraphWidth = mGraphHeight = UWORD(std::max(0, std::min(width(), height())));
    RecalculateScale();
    mBackgroundDirty = true;
    if (mIsSetUp) {
        cRegistryLocker locker;
        mDriver->RefreshWidget();
    }
}

void cCompressorGraphWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // The background is drawn according to the enabled state, so the cached one no longer
        // fits.
        mBackgroundDirty = true;
        update();
    }
    QWidget::changeEvent(event);
}

void cCompressorGraphWidget::CreateBackground()
{
    mBackground = dynamicsgraph::CreateBackground(mGraphWidth, mXPixelsPerDB, mYPixelsPerDB, isEnabled());
}

void cCompressorGraphWidget::DrawTransferCurves(QPainter& painter)
{
    const bool enabled = isEnabled();
    const int minX = enabled ? 10 : 2;
    const int maxX = enabled ? mLastX - 9 : mLastX - 1;
    const float gainOffset = float(int(mGain.load() * mYPixelsPerDB));
    auto curve = [&](float offset) {
        QPainterPath path;
        bool started = false;
        for (int i = 1; i <= mLastX && i < int(mCurveY.size()); ++i) {
            const float x = float(i - 1 + mCurveXOffset);
            const float y = offset + mCurveY[std::size_t(i)] - float(mCurveYOffset);
            if (x < minX || x > maxX || y < 1 || y > mLastY)
                continue;
            if (!started) {
                path.moveTo(x, y);
                started = true;
            } else {
                path.lineTo(x, y);
            }
        }
        return path;
    };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(GraphPen(kPlainCurveColour, 2));
    painter.drawPath(curve(0));
    // Drawn second, so at zero gain it covers the plain curve.
    painter.setPen(GraphPen(mBypassed.load() ? kPlainCurveColour : kCurveColour, 2));
    painter.drawPath(curve(gainOffset));
}

void cCompressorGraphWidget::DrawControlPoints(QPainter& painter)
{
    for (int k = 0; k < 3; ++k)
        mControlPoints[k] = ControlPoint(eCompDragPoint(k));
    DrawThresholdMarker(painter, kControlPointColours[DRAG_THRESHOLD], mControlPoints[DRAG_THRESHOLD].y());
    for (int k = 0; k < 3; ++k)
        DrawControlPoint(painter, mControlPoints[k], kControlPointColours[k], k == mCurrentDragPoint);
}

void cCompressorGraphWidget::paintEvent(QPaintEvent*)
{
    if (mBackgroundDirty) {
        mBackgroundDirty = false;
        CreateBackground();
    }
    QPainter painter(this);
    DrawFrame(painter, mGraphWidth, mBackground);
    if (!mIsSetUp)
        return;
    // DrawTransferCurves reads the table without checking the flag, so it has to be brought up to
    // date first.
    if (mCurveDirty)
        UpdateLineCalculation();
    DrawTransferCurves(painter);
    if (isEnabled())
        DrawControlPoints(painter);
}
