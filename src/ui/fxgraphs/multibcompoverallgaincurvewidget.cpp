/*
 * Draws three curves of the summed bands: full-scale output, make-up gain, and make-up gain with
 * the metered reduction applied, the last two enclosing the reduction area. Changes set an atomic
 * flag per curve, and paintEvent recalculates the flagged ones after the display has updated its
 * bands. The meter object is owned here and calls MeterChanged when new levels are in.
 * SetNumPoints must have given a point count before anything but the background is drawn.
 */
#include "ui/fxgraphs/multibcompoverallgaincurvewidget.h"

#include "net/core/registryrouter.h"
#include "ui/fxgraphs/multibcompmeternetobject.h"
#include "ui/fxgraphs/multibcompwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Normal and bypassed colours of the three elements.
const QColor kFullScale(150, 150, 150);
const QColor kFullScaleBypassed(80, 80, 80);
const QColor kReductionFill(255, 0, 0, 180);
const QColor kReductionOutline(255, 0, 0);
const QColor kBypassedFill(173, 173, 173, 120);
const QColor kBypassedOutline(173, 173, 173);
const QColor kMakeUp(200, 200, 0);

} // namespace

cMultiBCompOverallGainCurveWidget::cMultiBCompOverallGainCurveWidget(cMultiBCompWidget* display,
                                                                     const sGraphStyleData& style,
                                                                     const sGainFreqGraphLineData& lines,
                                                                     const char* meterName, UBYTE bandCount)
    : QWidget(display)
    , mDisplay(display)
    , mStyle(style)
    , mLines(lines)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Held to the end of the constructor, so the meter object is created under the registry lock.
    cRegistryLocker locker;
    mMeter = std::make_unique<cMultiBCompMeterNetObject>(meterName, bandCount, this);
}

cMultiBCompOverallGainCurveWidget::~cMultiBCompOverallGainCurveWidget()
{
    cRegistryLocker locker;
    // Destroyed by hand while the lock is held; left to the member's own destruction, it would go
    // after the locker had released it.
    mMeter.reset();
}

void cMultiBCompOverallGainCurveWidget::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    UpdateLater(this);
}

void cMultiBCompOverallGainCurveWidget::InvalidateBackground()
{
    mBackgroundDirty = true;
    UpdateLater(this);
}

void cMultiBCompOverallGainCurveWidget::resizeEvent(QResizeEvent*)
{
    InvalidateBackground();
}

void cMultiBCompOverallGainCurveWidget::MeterChanged()
{
    // The flag is set before the repaint is requested, so the paint that follows finds it.
    mLiveCurveDirty.store(true);
    UpdateLater(this);
}

void cMultiBCompOverallGainCurveWidget::InvalidateMakeUpCurve()
{
    mMakeUpCurveDirty.store(true);
    // The live curve is built from the make-up responses as well, so it goes out of date with
    // them.
    mLiveCurveDirty.store(true);
}

void cMultiBCompOverallGainCurveWidget::InvalidateFullScaleCurve()
{
    mFullScaleCurveDirty.store(true);
}

void cMultiBCompOverallGainCurveWidget::SetNumPoints(UWORD count)
{
    mNumPoints = count;
    mMakeUpCurve.assign(count, 0.0);
    mLiveCurve.assign(count, 0.0);
    mFullScaleCurve.assign(count, 0.0);
    // 0 ... N - 1, then N - 1 ... 0, then 0 again.
    mOutlineColumns.assign(2u * count + 1u, 0);
    // For 3 points the columns become 0 1 2 2 1 0 0; the last 0 comes from the assign. The curve
    // flags are not touched, so the arrays hold zeros until a marked curve is calculated.
    for (UWORD i = 0; i < count; ++i) {
        mOutlineColumns[i] = i;
        mOutlineColumns[count + i] = static_cast<UWORD>(count - 1 - i);
    }
}

namespace {

// The row of a summed response in the gain-curve graph; -140 dB for a zero sum.
template<typename tTerm>
void RecalculateCurve(const cMultiBCompWidget& display, std::vector<double>& curve, tTerm term)
{
    const int bands = display.GetBandCount();
    for (std::size_t p = 0; p < curve.size(); ++p) {
        // The sum is complex, so phase counts: two bands at 0.5 and -0.5 cancel to zero instead of
        // adding up to 1.
        std::complex<double> sum(0.0, 0.0);
        for (int b = 0; b < bands; ++b)
            sum += term(*display.GetBand(b), b, p);
        const double magnitude = ComplexMagnitude(sum);
        // A zero sum has no finite logarithm, hence the fixed floor. A magnitude of 0.5 becomes
        // about -6 dB before it is turned into a row.
        curve[p] = display.GainCurveGainToY(magnitude == 0.0 ? -140.0 : 20.0 * std::log10(magnitude));
    }
}

} // namespace

void cMultiBCompOverallGainCurveWidget::UpdateMakeUpCurve()
{
    // The flag is cleared before the calculation, so a change that arrives meanwhile sets it again
    // and is picked up by the next paint.
    if (!mMakeUpCurveDirty.exchange(false))
        return;
    RecalculateCurve(*mDisplay, mMakeUpCurve,
                     [](const cMultiBCompBand& band, int, std::size_t p) { return band.mMakeUpResponse[p]; });
}

void cMultiBCompOverallGainCurveWidget::UpdateFullScaleCurve()
{
    if (!mFullScaleCurveDirty.exchange(false))
        return;
    RecalculateCurve(*mDisplay, mFullScaleCurve,
                     [](const cMultiBCompBand& band, int, std::size_t p) { return band.mCompressedResponse[p]; });
}

void cMultiBCompOverallGainCurveWidget::UpdateLiveCurve()
{
    if (!mLiveCurveDirty.exchange(false))
        return;
    // Read once per calculation, so all points use the same reduction and the power function runs
    // per band, not per point. While the meter holds its start-up rounds the gains are 1.0 and the
    // live curve lies on the make-up curve. The band number indexes this array, so the display may
    // have at most four bands.
    double gains[4];
    for (int b = 0; b < 4; ++b)
        gains[b] = mMeter->GetBandGain(static_cast<UBYTE>(b));
    RecalculateCurve(*mDisplay, mLiveCurve, [&gains](const cMultiBCompBand& band, int b, std::size_t p) {
        return gains[b] * band.mMakeUpResponse[p];
    });
}

void cMultiBCompOverallGainCurveWidget::UpdateCurves()
{
    // Has to come first: the curves below sum the make-up and compressed responses of the bands.
    mDisplay->UpdateGainCurves();
    UpdateMakeUpCurve();
    UpdateFullScaleCurve();
    UpdateLiveCurve();
}

void cMultiBCompOverallGainCurveWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    if (mBackgroundDirty) {
        mBackgroundDirty = false;
        mDisplay->DrawGraphBackground(&mBackground, size(), mStyle, mLines, false);
    }
    painter.drawPixmap(0, 0, mBackground);
    // DrawGainReductionArea reads element 0 of the curves, so it must not run without points.
    if (mNumPoints == 0)
        return; // not laid out yet: the background alone
    UpdateCurves();
    painter.setPen(QPen(mBypass ? kFullScaleBypassed : kFullScale, 1.0));
    DrawCurve(painter, mFullScaleCurve);
    DrawGainReductionArea(painter);
    // The make-up line is drawn last, because the outline of the reduction area runs along the
    // same points and would cover it.
    painter.setPen(QPen(mBypass ? kBypassedOutline : kMakeUp, 1.0));
    DrawCurve(painter, mMakeUpCurve);
}

void cMultiBCompOverallGainCurveWidget::DrawCurve(QPainter& painter, const std::vector<double>& curve)
{
    // Written as i + 1 < size because size - 1 would wrap round for an empty curve.
    for (std::size_t i = 0; i + 1 < curve.size(); ++i)
        painter.drawLine(QLineF(double(i), curve[i], double(i + 1), curve[i + 1]));
}

void cMultiBCompOverallGainCurveWidget::DrawGainReductionArea(QPainter& painter)
{
    const std::size_t n = mNumPoints;
    // The outline runs forward along the make-up curve and back along the live curve. With n = 3,
    // j = 0 takes column entry 3, which is 2, and live point 2, so column and value stay paired on
    // the way back.
    QPainterPath path(QPointF(mOutlineColumns[0], mMakeUpCurve[0]));
    for (std::size_t i = 1; i < n; ++i)
        path.lineTo(QPointF(mOutlineColumns[i], mMakeUpCurve[i]));
    for (std::size_t j = 0; j < n; ++j)
        path.lineTo(QPointF(mOutlineColumns[n + j], mLiveCurve[n - 1 - j]));
    // The last column entry is 0, which brings the path back to its starting point. Without any
    // reduction both edges coincide and just the outline is visible.
    path.lineTo(QPointF(mOutlineColumns[2 * n], mMakeUpCurve[0]));
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    painter.fillPath(path, mBypass ? kBypassedFill : kReductionFill);
    painter.strokePath(path, QPen(mBypass ? kBypassedOutline : kReductionOutline, 1.0));
}
