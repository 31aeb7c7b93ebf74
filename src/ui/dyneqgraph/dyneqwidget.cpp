/*
 * Draws the response graph of the dynamic EQ and lets the user drag a band's frequency with the
 * mouse. Setters store a value in the band, mark what has become stale and request a deferred
 * repaint; the curves are computed in paintEvent. There the range gain comes first, then the
 * band's response, then the live and range curves built from that response. The live gain is
 * fetched from the meter object during the same paint. A resize reallocates the band arrays and
 * marks the background, whose rebuild also renews the per-column tables the computations need.
 */
#include "ui/dyneqgraph/dyneqwidget.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "ui/dyneqgraph/dyneqmeternetobject.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/widgetutility.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <complex>

namespace {

struct sBandColours
{
    QColor mMain;
    QColor mDark;
    QColor mFill;
};

// Indexed by band number. The fill colours are partly transparent, so grid and curves beneath a
// fill stay visible.
const sBandColours kBandColours[4] = {
    { QColor(255, 0, 255, 255), QColor(130, 0, 130, 255), QColor(255, 0, 255, 150) },
    { QColor(16, 176, 177, 255), QColor(13, 100, 100, 255), QColor(16, 176, 177, 150) },
    { QColor(0, 0, 255, 255), QColor(0, 0, 130, 255), QColor(0, 0, 255, 150) },
    { QColor(255, 0, 0, 255), QColor(130, 0, 0, 255), QColor(255, 0, 0, 150) },
};

constexpr UWORD kBandMinFrequency = 15307; // 40 Hz
constexpr UWORD kBandMaxFrequency = 55921; // 18 kHz
constexpr SWORD kBandGainLimit = 3840;     // 15 dB
constexpr double kGainLimitdB = 15.0;
// In pixels; a press must be nearer than this to a handle's rectangle to grab it.
constexpr int kGrabDistance = 32;

} // namespace

const QColor cDynEQWidget::kInactiveLineColour(80, 80, 80, 255);
const QColor cDynEQWidget::kInactiveFillColour(140, 140, 140, 120);

cDynEQWidget::cDynEQWidget(iDynEQFreqDriver* driver, const char* meterName, const sGraphStyleData& style,
                           const sGainFreqGraphLineDataWithLegend& lines, QWidget* parent)
    : QWidget(parent)
    , mDriver(driver)
    , mStyle(style)
    , mLines(lines)
{
    // Tells Qt not to erase the widget before painting, which works because the background pixmap
    // covers the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int band = 0; band < mNumBands; ++band) {
        mBands.push_back(std::make_unique<cDynEQBand>(this, band));
    }
    // The codes must be set before SetLimits, which calls FreqToX and so divides by their
    // difference.
    mMinCode = FrequencyToUWORD(mMinHz);
    mMaxCode = FrequencyToUWORD(mMaxHz);
    for (int band = 0; band < mNumBands; ++band) {
        mBands[band]->SetLimits(kBandMinFrequency, kBandMaxFrequency, -kBandGainLimit, kBandGainLimit);
        const sBandColours& colours = kBandColours[band];
        mBands[band]->SetColours(colours.mMain, colours.mDark, colours.mFill);
    }
    // Gives the bands their arrays and replaces the pixel limits worked out above, before the size
    // was taken over.
    UpdateGeometry();
    mBackgroundDirty = true;
    // Held until the constructor ends, so the meter object is created under the registry lock.
    cRegistryLocker locker;
    mMeter = new cDynEQMeterNetObject(meterName, mNumBands, this);
}

cDynEQWidget::~cDynEQWidget()
{
    // The meter keeps a pointer to this widget for its repaint requests, so it is deleted under
    // the lock before the widget's own members go.
    cRegistryLocker locker;
    delete mMeter;
    mMeter = nullptr;
}

cDynEQBand* cDynEQWidget::GetBand(int band) const
{
    return IsBandValid(band) ? mBands[band].get() : nullptr;
}

void cDynEQWidget::SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int q)
{
    if (!IsBandValid(band)) {
        VX_REPORT_ERROR("Band out of range! Band: %d", band);
        return;
    }
    // The bell's response divides by Q: a Q of zero or less has no meaning and is refused.
    if (q <= 0) {
        VX_REPORT_ERROR("Q out of range! Band: %d Q: %d", band, q);
        return;
    }
    cDynEQBand* target = mBands[band].get();
    // SetType may already mark the response dirty while the old Q is still stored. That is
    // harmless, since the computation waits for the next paint; the BandChanged call below covers
    // the new Q.
    target->SetType(type);
    target->mQ = q;
    BandChanged(band, true);
}

void cDynEQWidget::SetFreq(int band, UWORD code)
{
    if (!IsBandValid(band)) {
        VX_REPORT_ERROR("Band out of range! Band: %d", band);
        return;
    }
    cDynEQBand* target = mBands[band].get();
    target->SetFrequency(code);
    target->SetHandleX(FreqToX(code), false);
    BandChanged(band, true);
}

void cDynEQWidget::SetThreshdBFS(int band, double dBFS)
{
    if (!IsBandValid(band)) {
        VX_REPORT_ERROR("Band out of range! ThreshdBFS Band: %d", band);
        return;
    }
    cDynEQBand* target = mBands[band].get();
    // An unchanged value costs no repaint. A new one marks the gain dirty, and UpdateRangeGain
    // derives the range gain from threshold, ratio and direction at the next paint.
    if (target->mThreshdBFS != dBFS) {
        target->mThreshdBFS = dBFS;
        target->MarkGainDirty();
        UpdateLater(this);
    }
}

void cDynEQWidget::SetRatioG(int band, double g)
{
    if (!IsBandValid(band)) {
        VX_REPORT_ERROR("Band out of range! RatioG Band: %d", band);
        return;
    }
    cDynEQBand* target = mBands[band].get();
    if (target->mRatioG != g) {
        target->mRatioG = g;
        target->MarkGainDirty();
        UpdateLater(this);
    }
}

void cDynEQWidget::SetAboveBelow(int band, bool above)
{
    if (!IsBandValid(band)) {
        VX_REPORT_ERROR("Band out of range! AboveBelow Band: %d", band);
        return;
    }
    cDynEQBand* target = mBands[band].get();
    if (target->mAbove != above) {
        target->mAbove = above;
        target->MarkGainDirty();
        UpdateLater(this);
    }
}

void cDynEQWidget::SetBypass(bool bypassed)
{
    // Bypass changes colours and drawing order, not the curves, so no band is marked dirty.
    mBypassed = bypassed;
    UpdateLater(this);
}

void cDynEQWidget::SetBandActive(int band, bool active)
{
    if (!IsBandValid(band)) {
        return;
    }
    if (mBands[band]->mActive != active) {
        mBands[band]->mActive = active;
        UpdateLater(this);
    }
}

// Marks the response as stale without computing it. Several changes before the next paint
// therefore cost one computation, which also renews both curves of the band.
void cDynEQWidget::BandChanged(int band, bool repaint)
{
    if (!IsBandValid(band)) {
        return;
    }
    mBands[band]->mResponseDirty = true;
    if (repaint) {
        UpdateLater(this);
    }
}

double cDynEQWidget::FreqToX(UWORD code) const
{
    // The axis is linear in the frequency code, with mMinCode at x = 0; codes below it give a
    // negative x. The integer product fits 32 bits for widths up to 32768.
    const int product = (static_cast<int>(code) - static_cast<int>(mMinCode)) * mWidth;
    return static_cast<double>(product) / static_cast<double>(mMaxCode - mMinCode);
}

double cDynEQWidget::DBToY(double dB) const
{
    // mMaxdB lies at y = 0 and lower levels further down. At 10 pixels per dB, a level 5 dB under
    // the maximum is at y = 50.
    return (mMaxdB - dB) * mPixelsPerdB;
}

UWORD cDynEQWidget::XToFreq(double x) const
{
    // A graph without width has no frequency axis: every column is its left end.
    if (mWidth < 1) {
        return mMinCode;
    }
    // The inverse of FreqToX. Clamping keeps the cast defined for an x far outside the graph; the
    // cast drops the fraction, so a round trip can come back one code lower.
    const double code = static_cast<double>(mMaxCode - mMinCode) * x / mWidth + mMinCode;
    return static_cast<UWORD>(std::clamp(code, 0.0, 65535.0));
}

UWORD cDynEQWidget::HandleToFreq(cDynEQBand* band) const
{
    const double handleX = band->GetHandleX();
    // The pixel limits were truncated to whole pixels, so converting them back would miss the
    // exact limit codes. A handle at either end therefore gets the band's limit directly.
    if (handleX <= band->mXMin) {
        return band->mMinFrequency;
    }
    if (handleX >= band->mXMax) {
        return band->mMaxFrequency;
    }
    return XToFreq(handleX);
}

void cDynEQWidget::UpdateGeometry()
{
    // Size and scale must be stored before the loop, because SetSampleCount converts frequencies
    // and gains with them.
    mWidth = std::max(width(), 0);
    mHeight = std::max(height(), 0);
    mPixelsPerdB = mHeight / (mMaxdB - mMindB);
    mZeroY = mMaxdB * mPixelsPerdB;
    for (auto& band : mBands) {
        band->SetSampleCount(mWidth);
    }
}

void cDynEQWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateGeometry();
    // The pixmap and the column tables still have the old width, so they must be rebuilt before
    // anything is computed for the new one.
    mBackgroundDirty = true;
    UpdateLater(this);
}

// Renders grid and labels into a pixmap that later paints just copy, then fills the tables indexed
// by pixel column. Both depend on the widget's size, which is why they share one dirty flag.
void cDynEQWidget::RebuildBackground()
{
    mBackgroundDirty = false;
    mBackground = QPixmap(std::max(mWidth, 1), std::max(mHeight, 1));
    mBackground.fill(mStyle.mBackgroundColour);
    QPainter painter(&mBackground);
    const QFont font = mStyle.mFont ? *mStyle.mFont : QWidget::font();
    const QFontMetrics metrics(font);
    int labelWidth = 0;
    for (int i = 0; mLines.mGainLabels && i < mLines.mGainLabelCount; ++i) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(mLines.mGainLabels[i].mText));
    }
    mStyle.EnsureMetrics();
    // Vertical lines end above the row of frequency labels, and horizontal ones start right of the
    // widest gain label.
    const int bottom = mHeight - mStyle.mTextHeight - mStyle.mGridLabelGap - mStyle.mBottomMargin;
    mPlotLeft = labelWidth + mStyle.mLabelGap + mStyle.mLabelLeftMargin;

    auto drawLines = [&](const UWORD* codes, int codeCount, const int* gains, int gainCount, const QColor& colour) {
        painter.setPen(QPen(colour, 1.0));
        for (int i = 0; codes && i < codeCount; ++i) {
            const double x = FreqToX(codes[i]);
            painter.drawLine(QPointF(x, 0.0), QPointF(x, bottom));
        }
        for (int i = 0; gains && i < gainCount; ++i) {
            const double y = DBToY(gains[i]);
            painter.drawLine(QPointF(mPlotLeft, y), QPointF(mWidth - 1, y));
        }
    };
    if (const sGainFreqGraphLineData* lineData = mLines.mLineData) {
        drawLines(lineData->mFrequencyLines, lineData->mFrequencyLineCount, lineData->mGainLines,
                  lineData->mGainLineCount, mStyle.mMinorLineColour);
        drawLines(lineData->mMajorFrequencyLines, lineData->mMajorFrequencyLineCount, lineData->mMajorGainLines,
                  lineData->mMajorGainLineCount, mStyle.mMajorLineColour);
    }

    painter.setFont(font);
    painter.setPen(mStyle.mLabelColour);
    for (int i = 0; mLines.mFrequencyLabels && i < mLines.mFrequencyLabelCount; ++i) {
        const sGraphAxisLabel& label = mLines.mFrequencyLabels[i];
        // Half the text width is taken off to centre the label on its frequency.
        const int x = static_cast<int>(FreqToX(static_cast<UWORD>(label.mValue)))
                      - metrics.horizontalAdvance(label.mText) / 2;
        painter.drawText(x, mHeight - mStyle.mDescent - mStyle.mBottomMargin, label.mText);
    }
    for (int i = 0; mLines.mGainLabels && i < mLines.mGainLabelCount; ++i) {
        const sGraphAxisLabel& label = mLines.mGainLabels[i];
        // Aligns the gain labels on the right: with a widest label of 30 pixels, one of 18 starts
        // 12 pixels further right.
        const int x = labelWidth + mStyle.mLabelLeftMargin - metrics.horizontalAdvance(label.mText);
        // drawText takes the baseline, so half the ascent is added to put the middle of the digits
        // near the grid line.
        const int y = static_cast<int>(DBToY(label.mValue) + mStyle.mAscent / 2);
        painter.drawText(x, y, label.mText);
    }

    // One point per column plus two that close the fill along the zero line. A width of 100 gives
    // 102 points, the last two at x = 99 and x = 0.
    mFillCount = static_cast<UWORD>(mWidth > 0 ? mWidth + 2 : 0);
    mFillX.assign(mFillCount, 0);
    mOmega.assign(static_cast<size_t>(mWidth), 0.0);
    mOmegaSquared.assign(static_cast<size_t>(mWidth), 0.0);
    for (int i = 0; i < mWidth; ++i) {
        const double f = UWORDToFrequency(XToFreq(i));
        // Angular frequency of the column, 2 x pi x f, kept so that ComputeResponse need not
        // convert each column again for every band.
        mOmega[i] = (f + f) * 3.141592654;
        mOmegaSquared[i] = mOmega[i] * mOmega[i];
        mFillX[i] = i;
    }
    if (mWidth > 0) {
        mFillX[mWidth] = mWidth - 1;
        mFillX[mWidth + 1] = 0;
    }
}

// Computes an all-pass response of magnitude 1 per column; the phase alone tells where the band
// acts. The value is -1 where the gain applies fully and +1 where the signal is left alone.
// ComputeCurve turns this into levels for a given gain, so a gain change needs no new response.
void cDynEQWidget::ComputeResponse(cDynEQBand* band)
{
    band->mResponseDirty = false;
    const double w0 = UWORDToFrequency(band->GetFrequency()) * 6.283185308;
    const double w0Squared = w0 * w0;
    const double q = band->mQ * 0.00390625;
    // Takes the shorter of the two lengths, so neither the band's array nor the column table is
    // read past its end.
    const int count = std::min<int>(band->mSampleCount, static_cast<int>(mOmega.size()));
    for (int i = 0; i < count; ++i) {
        const double omega = mOmega[i];
        std::complex<double> numerator;
        std::complex<double> denominator;
        switch (band->mType) {
        case cDynEQBand::LowShelf:
            // Runs from -1 at low frequencies to +1 at high ones, so the gain acts below the
            // corner. The high shelf is the same with the sign turned round.
            numerator = { -w0, omega };
            denominator = { w0, omega };
            break;
        case cDynEQBand::HighShelf:
            numerator = { w0, -omega };
            denominator = { w0, omega };
            break;
        default: {
            // Zero at the centre frequency, where the quotient becomes -1; far from it the real
            // part dominates and the quotient nears +1. A larger Q shrinks the imaginary part and
            // narrows the bell.
            const double real = w0Squared - mOmegaSquared[i];
            const double imaginary = q > 0.0 ? omega * w0 / q : 0.0;
            numerator = { real, -imaginary };
            denominator = { real, imaginary };
            break;
        }
        }
        // A zero denominator would give no usable number; -1 stands for full gain, the value a
        // bell has at its centre.
        band->mResponse[i] = std::abs(denominator) > 0.0 ? numerator / denominator : std::complex<double>(-1.0, 0.0);
    }
}

// Mixes the direct signal and the all-pass response into a level per column. With 6 dB, a is about
// 0.998: x = -1 gives 2a = 1.995, or 6 dB, and x = +1 gives 1, or 0 dB. A gain of 0 dB makes the
// curve flat.
void cDynEQWidget::ComputeCurve(const cDynEQBand* band, double gain, std::vector<double>* curve) const
{
    const std::complex<double> a(std::pow(10.0, gain / 20.0) * 0.5, 0.0);
    const std::complex<double> half(0.5, 0.0);
    const std::complex<double> one(1.0, 0.0);
    const size_t count = std::min(curve->size(), band->mResponse.size());
    for (size_t i = 0; i < count; ++i) {
        const std::complex<double> x = band->mResponse[i];
        const double magnitude = std::abs(a * (one - x) + half * (one + x));
        // The logarithm of zero is minus infinity, which would put an unusable coordinate into the
        // curve, so -80 dB is taken instead.
        const double level = magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
        (*curve)[i] = DBToY(level);
    }
}

void cDynEQWidget::ComputeLiveCurve(cDynEQBand* band)
{
    // The live word is Q8.8, so 1536 means 6 dB; larger readings are held at 15 dB either way.
    const double gain = std::clamp(band->mLiveGain * 0.00390625, -kGainLimitdB, kGainLimitdB);
    ComputeCurve(band, gain, &band->mLiveCurve);
}

void cDynEQWidget::ComputeRangeCurve(cDynEQBand* band)
{
    band->mRangeCurveDirty = false;
    ComputeCurve(band, band->mRangeGain, &band->mRangeCurve);
}

void cDynEQWidget::UpdateRangeGain(cDynEQBand* band)
{
    {
        // The flag is tested and cleared under the lock, so a mark set afterwards leads to another
        // pass at a later paint.
        std::lock_guard<std::mutex> lock(band->mGainMutex);
        if (!band->mGainDirty) {
            return;
        }
        band->mGainDirty = false;
        // Above the threshold, the span runs from the threshold to 0 dBFS: -20 dBFS with G = 0.5
        // gives 10 dB. Below it, the span starts at -80 dBFS: the same values give 60 x 0.5 = 30,
        // which the clamp cuts to 15.
        const double gain = band->mAbove ? -band->mThreshdBFS * band->mRatioG
                                         : (band->mThreshdBFS + 80.0) * band->mRatioG;
        band->mRangeGain = std::clamp(gain, -kGainLimitdB, kGainLimitdB);
        band->mRangeCurveDirty = true;
    }
    // Outside the block, so the gain mutex is released before SetHandleY takes the handle mutex.
    band->SetHandleY(DBToY(band->mRangeGain));
}

void cDynEQWidget::DrawRangeLine(QPainter* painter, cDynEQBand* band) const
{
    const bool coloured = band->mActive && !mBypassed;
    painter->setPen(QPen(coloured ? band->mDarkColour : kInactiveLineColour, 1.0));
    const std::vector<double>& curve = band->mRangeCurve;
    for (int i = 1; i < static_cast<int>(curve.size()); ++i) {
        painter->drawLine(QPointF(i - 1, curve[i - 1]), QPointF(i, curve[i]));
    }
}

void cDynEQWidget::DrawLiveFill(QPainter* painter, cDynEQBand* band) const
{
    const std::vector<double>& curve = band->mLiveCurve;
    // A count under 3 means a graph without width. The curve must also have a value for each
    // column, as the loop below reads mFillCount - 2 of them.
    if (mFillCount < 3 || static_cast<int>(curve.size()) < mFillCount - 2) {
        return;
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(mFillX[0], curve[0]);
    for (int i = 1; i <= mFillCount - 3; ++i) {
        path.lineTo(mFillX[i], curve[i]);
    }
    // From the last column the outline drops to the zero line and runs back along it, so the area
    // between curve and 0 dB is filled.
    path.lineTo(mFillX[mFillCount - 2], mZeroY);
    path.lineTo(mFillX[mFillCount - 1], mZeroY);
    path.closeSubpath();
    const bool coloured = band->mActive && !mBypassed;
    painter->fillPath(path, coloured ? band->mFillColour : kInactiveFillColour);
}

void cDynEQWidget::paintEvent(QPaintEvent*)
{
    // A graph under one pixel in either direction has no axes to map onto: nothing is drawn.
    if (mWidth < 1 || mHeight < 1) {
        return;
    }
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    // Must precede the band loop: the rebuild also renews mOmega and the fill columns, and after a
    // resize ComputeResponse would otherwise work with the old width.
    if (mBackgroundDirty) {
        RebuildBackground();
    }
    painter.drawPixmap(0, 0, mBackground);

    for (auto& bandPointer : mBands) {
        cDynEQBand* band = bandPointer.get();
        // Comes before the curves, because it sets the range gain and the flag that makes the
        // range curve be recomputed below.
        if (band->IsGainDirty()) {
            UpdateRangeGain(band);
        }
        const bool responseDirty = band->mResponseDirty;
        // The cast restores the sign of the meter's unsigned word: 0xFA00 is read as -1536, or -6
        // dB, not as 64000.
        const auto live = static_cast<SWORD>(mMeter ? mMeter->GetBandValue(static_cast<UBYTE>(band->mIndex)) : 0);
        // Both curves are built from the response, so a new one renews them even if neither gain
        // has changed.
        if (responseDirty) {
            ComputeResponse(band);
            band->mLiveGain = live;
            ComputeLiveCurve(band);
            ComputeRangeCurve(band);
        } else {
            if (live != band->mLiveGain) {
                band->mLiveGain = live;
                ComputeLiveCurve(band);
            }
            if (band->mRangeCurveDirty) {
                ComputeRangeCurve(band);
            }
        }
    }

    auto isOnTop = [this](const cDynEQBand* band) { return band->mActive && !mBypassed; };
    // The first pass draws inactive bands, or all of them under bypass, and the second the active
    // ones, so grey shapes do not cover coloured ones. Within a pass the range lines come before
    // the fills.
    for (bool onTop : { false, true }) {
        for (auto& band : mBands) {
            if (isOnTop(band.get()) == onTop) {
                DrawRangeLine(&painter, band.get());
            }
        }
        painter.setPen(Qt::NoPen);
        for (auto& band : mBands) {
            if (isOnTop(band.get()) == onTop) {
                DrawLiveFill(&painter, band.get());
            }
        }
    }

    // Drawn again over the fills, which would otherwise tint the 0 dB line.
    painter.setPen(QPen(mStyle.mMajorLineColour, 1.0));
    painter.drawLine(QPointF(mPlotLeft, mZeroY), QPointF(mWidth - 1, mZeroY));

    // A fully transparent brush leaves the handles as open rings.
    painter.setBrush(QColor(0, 0, 0, 0));
    for (auto& band : mBands) {
        painter.setPen(QPen(band->mMainColour, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(QRectF(band->GetHandleX() - 8.0, band->GetHandleY() - 8.0, 16.0, 16.0));
    }
}

void cDynEQWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint position = event->position().toPoint();
    cDynEQBand* chosen = nullptr;
    // A single band is grabbed from anywhere on the graph, without a distance test.
    if (mNumBands == 1) {
        chosen = mBands[0].get();
    } else {
        int best = kGrabDistance;
        // Going from the last band down with a strict comparison gives a tie to the higher index,
        // whose ring is painted on top.
        for (int band = mNumBands - 1; band >= 0; --band) {
            const int distance = cKivUIUtility::GetDistanceFromRect(position, mBands[band]->GetHandleRect());
            if (distance < best) {
                best = distance;
                chosen = mBands[band].get();
            }
        }
    }
    if (chosen) {
        // Keeps the distance between pointer and handle, so the handle does not jump on the first
        // move: with the handle at 100 and a press at 104, moving to 110 puts it at 106.
        mGrabDX = chosen->GetHandleX() - event->position().x();
        if (mSelected != chosen) {
            mSelected = chosen;
            UpdateLater(this);
        }
    } else if (mSelected) {
        mSelected = nullptr;
        UpdateLater(this);
    }
}

void cDynEQWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mSelected) {
        return;
    }
    // The handle is clamped first and the frequency read back from it, so the driver gets a code
    // within the band's limits. Dragging changes x alone; the handle's height follows the range
    // gain.
    mSelected->SetHandleX(event->position().x() + mGrabDX, true);
    mSelected->SetFrequency(HandleToFreq(mSelected));
    if (mDriver) {
        mDriver->FrequencyDraged(mSelected->mIndex, mSelected->GetFrequency());
    }
    BandChanged(mSelected->mIndex, true);
}

void cDynEQWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Ends the drag; later moves are ignored until another press selects a band.
        mSelected = nullptr;
        UpdateLater(this);
    }
}
