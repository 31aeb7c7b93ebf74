/*
 * Computes and draws a high-pass filter's response on an EQ graph and keeps its values in step
 * with the network. Received messages go through EntrypointMessage to the band's Receive methods,
 * which store the value and mark the curve dirty; the graph's next paint recomputes and draws it.
 * A drag changes the band alone, and ActionTick finds the difference and informs it. Resize has to
 * run before the band can be computed or drawn, because it sizes the curve and sets mReady.
 */
#include "ui/eqgraphs/hpfband.h"

#include "model/processing/highpassfilterparameters.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/systembuilder.h"
#include "net/core/errorreport.h"
#include "ui/eqgraphs/eqresponse.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/utility/widgetutility.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

cHPFBand::cHPFBand(cParametricWidget* owner, bool drawnWithBands)
    : mOwner(owner)
    , mDrawnWithBands(drawnWithBands)
{
}

cHPFBand::~cHPFBand() = default;

// Before the first Resize there is nothing to refresh: Resize marks the curve dirty itself and
// works from the values stored by then.
void cHPFBand::MarkDirty()
{
    if (mReady) {
        mDirty = true;
        UpdateLater(mOwner);
    }
}

void cHPFBand::SetActive(bool active)
{
    if (active == mActive)
        return;
    mActive = active;
    MarkDirty();
}

// Takes one point per pixel column. The owner's width and dB scale must already be up to date,
// since the limits are derived from them. Rows grow downward, so the +5 dB limit gives the smaller
// row: at 10 pixels per dB and a 6 dB top, mMinY is 10 and mMaxY is 260.
void cHPFBand::Resize(int points)
{
    const int y0 = mOwner->ZeroRow();
    mResponseDB.assign(std::size_t(points), 0.0);
    mCurveY.assign(std::size_t(points), float(y0));
    mMinX = int(mOwner->FrequencyToX(kRangeMin));
    mMaxX = int(mOwner->FrequencyToX(kRangeMax));
    mMinY = int(mOwner->GainToY(5.0));
    mMaxY = int(mOwner->GainToY(-20.0));
    // std::clamp needs its upper bound not to be below its lower one; the std::max guarantees that
    // even on a graph of no width.
    mHandleX = std::clamp(int(mOwner->FrequencyToX(mFrequency)), mMinX, std::max(mMinX, mMaxX));
    mHandleY = std::clamp(y0, mMinY, std::max(mMinY, mMaxY));
    mReady = true;
    mDirty = true;
    UpdateLater(mOwner);
}

void cHPFBand::ComputeResponseIfDirty()
{
    // The exchange stands last so that the flag is cleared only when a calculation follows; an
    // inactive band stays dirty until it is shown again. Clearing before the values are read means
    // that a change arriving during the loop leads to another calculation.
    if (!mReady || !mActive || !mDirty.exchange(false))
        return;
    const std::vector<double>& omega = mOwner->Omega();
    for (std::size_t i = 0; i < mResponseDB.size() && i < omega.size(); ++i) {
        // A switched-out filter keeps its shape; Draw greys it, so the cut-off stays readable.
        mResponseDB[i] = HPFResponseDB(mFilterType, mFrequency, omega[i]);
        mCurveY[i] = float((mOwner->MaximumDB() - mResponseDB[i]) * mOwner->PixelsPerDB() + 0.5);
    }
}

void cHPFBand::Draw(QPainter& painter) const
{
    if (!mReady || !mActive)
        return;
    const int points = int(mCurveY.size());
    const float y0 = float(mOwner->MaximumDB() * mOwner->PixelsPerDB()) + 0.5f;
    QPainterPath path(QPointF(0, y0));
    for (int i = 0; i < points; ++i)
        path.lineTo(i, mCurveY[std::size_t(i)]);
    path.lineTo(points, y0);
    // Starting a new subpath leaves the edge along the zero row without an outline, while the fill
    // still closes the shape.
    path.moveTo(0, y0);
    // An active filter gets the gradient. A bypassed one is filled grey when it is alone on the
    // graph, but left as an outline beside EQ bands.
    if (!mBypassed) {
        painter.setBrush(cParametricWidget::CurveGradient(mColour, mMinX, y0, mHandleY));
    } else if (!mDrawnWithBands) {
        painter.setBrush(QColor(200, 200, 200, 80));
    } else {
        painter.setBrush(Qt::NoBrush);
    }
    const QColor pen = mBypassed ? QColor(189, 189, 189, 255) : mDrawnWithBands ? mColour : QColor(255, 255, 0, 200);
    painter.setPen(QPen(pen, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(path);
}

// Expects the handle's wanted column, with the grab offset already added. Nothing is sent from
// here; the driver's next tick notices the new frequency.
void cHPFBand::Drag(int newX)
{
    mHandleX = std::clamp(newX, mMinX, std::max(mMinX, mMaxX));
    mHandleY = std::clamp(int(mHandleY), mMinY, std::max(mMinY, mMaxY));
    // The ends take the exact limit because a column converts back only roughly. With codes 10699
    // to 56622 over 600 columns, 41314 falls in column 399, which would convert back to 41237.
    if (mHandleX <= mMinX)
        mFrequency = kRangeMin;
    else if (mHandleX >= mMaxX)
        mFrequency = kRangeMax;
    else
        mFrequency = mOwner->XToFrequencyCode(mHandleX);
    mDirty = true;
    UpdateLater(mOwner);
}

void cHPFBand::ReceiveBypass(bool bypassed)
{
    if (bypassed != mBypassed) {
        mBypassed = bypassed;
        MarkDirty();
    }
}

void cHPFBand::ReceiveFrequency(UWORD frequency)
{
    if (frequency != mFrequency) {
        mFrequency = frequency;
        // Without a size there is no scale to place the handle on; Resize places it later from
        // mFrequency.
        if (mReady)
            mHandleX = int(mOwner->FrequencyToX(frequency));
        MarkDirty();
    }
}

void cHPFBand::ReceiveFilterType(int type)
{
    if (type != mFilterType) {
        mFilterType = type;
        MarkDirty();
    }
}

namespace {

// The graph answers the high-pass filter's own parameters.
constexpr cParameterMethod kBypass = sHighPassFilterParameters::Method(sHighPassFilterParameters::P_BYPASS);
constexpr cParameterMethod kFrequency = sHighPassFilterParameters::Method(sHighPassFilterParameters::P_FREQUENCY);
constexpr cParameterMethod kType = sHighPassFilterParameters::Method(sHighPassFilterParameters::P_TYPE);

} // namespace

cHPFWidgetDriver::cHPFWidgetDriver(const char* name, cParametricWidget* graph)
    : cNetObject(name, 4, true, false)
    , mGraph(graph)
{
    MarkParameterKinds();
    mGraph->setObjectName(QString::fromLatin1(GetObjectName()));
}

cHPFWidgetDriver::~cHPFWidgetDriver()
{
    Unregister();
}

void cHPFWidgetDriver::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // This range test relies on the three method numbers being consecutive, with kBypass lowest
    // and kType highest.
    if (method < kBypass || method > kType) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The frequency is a two-byte code, the other two are single bytes. A shorter message is
    // dropped before any value is read.
    const UWORD needed = method == kFrequency ? 2 : 1;
    if (message.GetLength() < needed) {
        VX_REPORT_ERROR("\"%s\": message 0x%04X of %d bytes", GetObjectName(), method, message.GetLength());
        return;
    }
    cHPFBand* band = mGraph->GetPreampHPFBand();
    if (!band)
        return;
    // Kept as the value last told, so that the user's next move is told even when it goes back to
    // what the graph told before.
    InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), needed, &message);
    if (method == kBypass) {
        band->ReceiveBypass(message.GetUBYTE(0) != 0);
    } else if (method == kFrequency) {
        mLastFrequency = message.GetUWORD(0);
        band->ReceiveFrequency(mLastFrequency);
    } else {
        mLastFilterType = message.GetUBYTE(0);
        band->ReceiveFilterType(mLastFilterType);
    }
}

// Polls the band instead of being told of each move, so a drag through codes 20000, 20100 and
// 20200 between two ticks informs just 20200. The value sent is the one stored as last, so the two
// agree even if the band changes in between.
void cHPFWidgetDriver::ActionTick()
{
    cHPFBand* band = mGraph->GetPreampHPFBand();
    if (!band)
        return;
    if (band->GetFrequency() != mLastFrequency) {
        mLastFrequency = band->GetFrequency();
        Inform(kFrequency, mLastFrequency, 2);
    }
    if (band->GetFilterType() != mLastFilterType) {
        mLastFilterType = band->GetFilterType();
        Inform(kType, UWORD(mLastFilterType), 1);
    }
}

void cHPFWidgetDriver::InformInitial()
{
    Inform(kType, UWORD(mLastFilterType), 1);
    Inform(kFrequency, mLastFrequency, 2);
}

void cHPFWidgetDriver::LinkFromSelector(const char* selector, bool frequencyBothWays)
{
    AddParameterLinkingCommand(selector, sChannelSelectorParameters::kHPFIn, GetObjectName(), cParameterMethod(kBypass),
                               false, 0, 1);
    AddParameterLinkingCommand(selector, sChannelSelectorParameters::kHPFFrequency, GetObjectName(),
                               cParameterMethod(kFrequency), frequencyBothWays, 0, 1);
    AddParameterLinkingCommand(selector, sChannelSelectorParameters::kHPFType, GetObjectName(), cParameterMethod(kType),
                               false, 0, 1);
}

// The length chooses how the value is written: 1 stores the low byte, any other length a UWORD, so
// callers pass 1 or 2.
void cHPFWidgetDriver::Inform(cParameterMethod method, UWORD value, UWORD length)
{
    cVXNetMessage& message = PrepareInform(mInformMessage, method, length);
    if (length == 1)
        message.SetUBYTE(UBYTE(value), 0);
    else
        message.SetUWORD(value, 0);
    InformValue(mInformMessage);
}
