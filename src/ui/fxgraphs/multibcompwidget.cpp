/*
 * Keeps the filter sections, bands and pixel scales behind the two graphs and recalculates them on
 * demand. Setters store a value, mark what depends on it and request a repaint. The calculation
 * then runs from section coefficients to section responses, band responses and finally the curves,
 * each step clearing its own flag and marking the next. UpdateSectionResponses has to run before
 * UpdateCrossoverCurves or UpdateGainCurves, because those two only multiply section responses
 * that already exist. A resize rebuilds the frequency grid and sends every section through the
 * whole chain again.
 */
#include "ui/fxgraphs/multibcompwidget.h"

#include "model/fx/fxprogramdefine.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "ui/fxgraphs/multibcompcrossoverwidget.h"
#include "ui/fxgraphs/multibcompoverallgaincurvewidget.h"
#include "ui/utility/widgetutility.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592654;
// The spacing kept between neighbouring crossovers, as the effect's own limits use it (their
// product is 0.999396, not 1).
constexpr double kSpreadUp = 2.414;
constexpr double kSpreadDown = 0.414;

const QColor kFourBandColours[4] = { QColor(255, 0, 255), QColor(16, 176, 177), QColor(0, 0, 255),
                                     QColor(255, 0, 0) };
const QColor kThreeBandColours[3] = { QColor(255, 0, 255), QColor(16, 176, 177), QColor(255, 0, 0) };

// The limits of a crossover's frequency parameter ("Freq 0" to "Freq 2"), in hertz.
struct sCrossoverLimits
{
    double mLow[3];
    double mHigh[3];
};

// Read from the effect's parameter table once, at the first call, and then shared by all displays.
// The three frequency parameters must have consecutive IDs, since the loop adds c to the first.
const sCrossoverLimits& CrossoverLimits()
{
    static const sCrossoverLimits kLimits = [] {
        sCrossoverLimits limits {};
        for (int c = 0; c < 3; ++c) {
            const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(IFX_PARAM_XOVER_FREQ_0 + ULONG(c));
            limits.mLow[c] = UWORDToFrequency(type.mMinimum);
            limits.mHigh[c] = UWORDToFrequency(type.mMaximum);
        }
        return limits;
    }();
    return kLimits;
}

} // namespace

cMultiBCompWidget::cMultiBCompWidget(const char* meterObjectName, int bandLayout, const sGraphStyleData& style,
                                     const sGainFreqGraphLineData& lines, QWidget* parent)
    : QWidget(parent)
    , mSectionCount(bandLayout == kThreeBandLayout ? 8 : 12)
    , mBandCount(bandLayout == kThreeBandLayout ? 3 : 4)
{
    // Qt skips erasing the background; the two graphs together cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Positions 0-1 are the lowest band, 2-5 the next, 6-9 (or 6-7 with three bands) the next,
    // 10-11 the highest of four.
    static const UBYTE kBandOfPosition[12] = { 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3 };
    for (UBYTE position = 0; position < mSectionCount; ++position)
        mSections.push_back(std::make_unique<cMultiBCompSPlanePEQBand>(position, kBandOfPosition[position]));
    const UBYTE* positions = mBandCount == 3 ? kMBCompThreeBandSections : kMBCompFourBandSections;
    // Each band takes a contiguous run of positions. Band 1, for example, takes 2 to 5: the
    // high-pass side of crossover 0 and the low-pass side of crossover 1. The lowest and highest
    // bands border on one crossover only and so have two sections.
    static const UBYTE kFirstPosition[4] = { 0, 2, 6, 10 };
    static const UBYTE kFourBandCounts[4] = { 2, 4, 4, 2 };
    static const UBYTE kThreeBandCounts[3] = { 2, 4, 2 };
    for (UBYTE band = 0; band < mBandCount; ++band) {
        const UBYTE count = mBandCount == 3 ? kThreeBandCounts[band] : kFourBandCounts[band];
        mBands.push_back(std::make_unique<cMultiBCompBand>(positions + kFirstPosition[band], count, band));
        mBands.back()->SetColour(mBandCount == 3 ? kThreeBandColours[band] : kFourBandColours[band]);
    }
    mCrossOverGraph = new cMultiBCompCrossOverWidget(this, style, lines);
    mGainCurveGraph = new cMultiBCompOverallGainCurveWidget(this, style, lines, meterObjectName, mBandCount);
    // Has to come last: it reads the heights of both graphs and sizes the sections, the bands and
    // the gain curve. The sections start out dirty, so no extra invalidation is needed here.
    UpdatePointFrequencies();
}

// QWidget deletes remaining children in its own destructor, which runs after this class's member
// vectors are gone, so the graphs cannot be left to it.
cMultiBCompWidget::~cMultiBCompWidget()
{
    // The graphs paint from the sections and bands: they go first.
    delete mGainCurveGraph;
    delete mCrossOverGraph;
}

bool cMultiBCompWidget::BandInRange(UBYTE band) const
{
    if (band < mBandCount)
        return true;
    VX_REPORT_ERROR("Band out of range! MBCBand: %d", int(band));
    return false;
}

void cMultiBCompWidget::SetRatio(UBYTE band, UWORD ratioIndex)
{
    if (!BandInRange(band))
        return;
    // An index past the table is refused here and the old ratio stays, whereas MBCompRatio would
    // clamp it to the last entry.
    if (ratioIndex >= kMBCompRatioCount) {
        VX_REPORT_ERROR("Multiband ratio step %u out of range (0 to %d)", unsigned(ratioIndex), kMBCompRatioCount - 1);
        return;
    }
    if (mBands[band]->SetRatio(MBCompRatioFactor(ratioIndex)))
        UpdateLater(mGainCurveGraph);
}

void cMultiBCompWidget::SetGain(UBYTE band, double gainDB)
{
    if (!BandInRange(band))
        return;
    // The band stores a linear amplitude factor: 20 dB becomes 10, -6 dB about 0.501.
    if (mBands[band]->SetGain(std::pow(10.0, gainDB / 20.0)))
        UpdateLater(mGainCurveGraph);
}

void cMultiBCompWidget::SetThreshold(UBYTE band, double value)
{
    if (!BandInRange(band))
        return;
    // 0.00390625 is 1/256, so a value of 3072 gives -1536 / 256 = -6 dB, and 0 gives -18 dB.
    if (mBands[band]->SetThreshold((value - 4608.0) * 0.00390625))
        UpdateLater(mGainCurveGraph);
}

void cMultiBCompWidget::SetBandActive(UBYTE band, bool active)
{
    if (!BandInRange(band))
        return;
    cMultiBCompBand& target = *mBands[band];
    if (target.mActive == active)
        return;
    target.mActive = active;
    // UpdateBandMakeUp replaces the gain of an inactive band by 1.0, so switching the band changes
    // its make-up response even though the stored gain stays the same.
    target.InvalidateMakeUp();
    UpdateLater(mCrossOverGraph);
    UpdateLater(mGainCurveGraph);
}

void cMultiBCompWidget::SetSlopeMode(eMBCompSlopeMode mode)
{
    {
        // The mode and the section flags change under one lock, so UpdateSectionResponses cannot
        // compute coefficients from the new mode and then have them marked again, or miss the
        // mark.
        QMutexLocker locker(&mMutex);
        if (mode != mSlopeMode) {
            mSlopeMode = mode;
            for (auto& section : mSections)
                section->Invalidate();
        }
    }
    UpdateLater(mCrossOverGraph);
    UpdateLater(mGainCurveGraph);
}

void cMultiBCompWidget::SetBypass(bool bypass)
{
    mCrossOverGraph->SetBypass(bypass);
    mGainCurveGraph->SetBypass(bypass);
}

// Limits the moved crossover against its neighbour and shows only the moved one; the neighbour's
// adjusted frequency is just an intermediate value. With 1000 and 2000 Hz and crossover 0 moved,
// n1 becomes 2414 Hz and n0 min(1000, 0.414 * 2414) = 999.4 Hz, provided the upper limit is not
// reached.
void cMultiBCompWidget::SetCrossoverFrequencies(UBYTE crossover, UWORD code0, UWORD code1)
{
    const sCrossoverLimits& limits = CrossoverLimits();
    const double f0 = UWORDToFrequency(code0);
    const double f1 = UWORDToFrequency(code1);
    double n0 = f0;
    double n1 = f1;
    if (crossover == 0 && kSpreadUp * f0 > f1) {
        n1 = std::min(kSpreadUp * f0, limits.mHigh[1]);
        n0 = std::min(f0, kSpreadDown * n1);
    } else if (crossover == 1 && f0 > kSpreadDown * f1) {
        // The lower crossover gives way first. The moved one is pushed up only when the lower one
        // stops at its minimum: otherwise 2.414 * 0.414 * f1 is just below f1 and max keeps f1.
        n0 = std::max(kSpreadDown * f1, limits.mLow[0]);
        n1 = std::max(f1, kSpreadUp * n0);
    }
    if (crossover == 0)
        MoveCrossover(0, n0 == f0 ? code0 : FrequencyToUWORD(n0));
    else if (crossover == 1)
        MoveCrossover(1, n1 == f1 ? code1 : FrequencyToUWORD(n1));
    else
        MoveCrossover(crossover, 0);
}

void cMultiBCompWidget::SetCrossoverFrequencies(UBYTE crossover, UWORD code0, UWORD code1, UWORD code2)
{
    const sCrossoverLimits& limits = CrossoverLimits();
    const double f[3] = { UWORDToFrequency(code0), UWORDToFrequency(code1), UWORDToFrequency(code2) };
    double n[3] = { f[0], f[1], f[2] };
    switch (crossover) {
    case 0:
        // Pushes upwards through both neighbours, then works back down. From 1000, 2000 and 3000
        // Hz, n1 becomes 2414 and n2 5827.4; coming back, n1 is 2412.5 and n0 998.8 Hz. If n2
        // stops at its upper limit, the way back lowers n0 further.
        if (f[1] < kSpreadUp * f[0]) {
            n[1] = std::min(kSpreadUp * f[0], limits.mHigh[1]);
            if (f[2] < kSpreadUp * n[1]) {
                n[2] = std::min(kSpreadUp * n[1], limits.mHigh[2]);
                n[1] = std::min(n[1], kSpreadDown * n[2]);
            }
            n[0] = std::min(f[0], kSpreadDown * n[1]);
        }
        break;
    case 1:
        // The lower neighbour is tested first; the upper one is looked at only when the lower
        // leaves enough room.
        if (f[0] > kSpreadDown * f[1]) {
            n[0] = std::max(kSpreadDown * f[1], limits.mLow[0]);
            n[1] = std::max(f[1], kSpreadUp * n[0]);
        } else if (f[2] < kSpreadUp * f[1]) {
            n[2] = std::min(kSpreadUp * f[1], limits.mHigh[2]);
            n[1] = std::min(f[1], kSpreadDown * n[2]);
        }
        break;
    case 2:
        // The mirror image of case 0: pushes down to the lowest crossover, then back up. The moved
        // crossover rises only if a lower limit stopped one of its neighbours.
        if (f[1] > kSpreadDown * f[2]) {
            n[1] = std::max(kSpreadDown * f[2], limits.mLow[1]);
            if (f[0] > kSpreadDown * n[1]) {
                n[0] = std::max(kSpreadDown * n[1], limits.mLow[0]);
                n[1] = std::max(n[1], kSpreadUp * n[0]);
            }
            n[2] = std::max(f[2], kSpreadUp * n[1]);
        }
        break;
    default:
        // An index of 3 or more has no sections, so this only requests the repaints.
        MoveCrossover(crossover, 0);
        return;
    }
    const UWORD codes[3] = { code0, code1, code2 };
    MoveCrossover(crossover, n[crossover] == f[crossover] ? codes[crossover] : FrequencyToUWORD(n[crossover]));
}

void cMultiBCompWidget::MoveCrossover(UBYTE crossover, UWORD code)
{
    const int first = 4 * crossover;
    // All four sections of a crossover get the same code, so its low-pass and high-pass sides meet
    // at one frequency. The test drops a crossover the layout lacks: with 8 sections, crossover 2
    // would need positions 8 to 11.
    if (first + 3 < mSectionCount) {
        QMutexLocker locker(&mMutex);
        for (int position = first; position < first + 4; ++position)
            mSections[static_cast<std::size_t>(position)]->SetFrequency(code);
    }
    UpdateLater(mCrossOverGraph);
    UpdateLater(mGainCurveGraph);
}

void cMultiBCompWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutGraphs();
}

void cMultiBCompWidget::LayoutGraphs()
{
    // A height of 400 gives the gain curve 300 rows and the crossover graph 100. Both geometries
    // must be set before UpdatePointFrequencies, which derives the pixel scales from them.
    const int split = static_cast<int>(0.75 * height());
    mGainCurveGraph->setGeometry(0, 0, width(), split);
    mCrossOverGraph->setGeometry(0, split, width(), height() - split);
    UpdatePointFrequencies();
    {
        QMutexLocker locker(&mMutex);
        // SetNumPoints has just zeroed the responses without touching their flags, so unmarked
        // sections would leave the curves calculated from zeros. The mark also renews the
        // crossover curves, which are stored in pixels and depend on the new height.
        for (auto& section : mSections)
            section->Invalidate();
    }
    mCrossOverGraph->InvalidateBackground();
    mGainCurveGraph->InvalidateBackground();
}

void cMultiBCompWidget::UpdatePointFrequencies()
{
    // One point more than the width, kept within 1 to 65535 so that it fits a UWORD and the
    // divisions below never see zero.
    mNumPoints = static_cast<UWORD>(std::clamp(width() + 1, 1, 0xFFFF));
    mCrossoverPixelsPerDB = mCrossOverGraph->height() / 6.0;
    mGainCurvePixelsPerDB = mGainCurveGraph->height() / 44.0;
    mOmega.assign(mNumPoints, 0.0);
    mOmegaSquared.assign(mNumPoints, 0.0);
    const long span = long(kMaximumCode) - long(kMinimumCode);
    for (UWORD p = 0; p < mNumPoints; ++p) {
        // Points are evenly spaced in code, not in hertz. Dividing by the point count leaves the
        // last point just short of 20 kHz: with 101 points it gets code 6091 + 50029 = 56120.
        // FrequencyCodeToX uses the same divisor, so grid lines and curves agree.
        const auto code = static_cast<UWORD>(kMinimumCode + (span * p) / mNumPoints);
        const double hertz = UWORDToFrequency(code);
        mOmega[p] = (hertz + hertz) * kPi;
        mOmegaSquared[p] = mOmega[p] * mOmega[p];
    }
    for (auto& section : mSections)
        section->SetNumPoints(mNumPoints);
    for (auto& band : mBands)
        band->SetNumPoints(mNumPoints);
    mGainCurveGraph->SetNumPoints(mNumPoints);
}

double cMultiBCompWidget::FrequencyCodeToX(UWORD code) const
{
    // Widened to long before subtracting, so a code below the minimum gives a negative x instead
    // of wrapping. Code 31356, the middle of the range, lands at 50.5 with 101 points.
    const long product = (long(code) - long(kMinimumCode)) * long(mNumPoints);
    return double(product) / double(kMaximumCode - kMinimumCode);
}

double cMultiBCompWidget::CrossoverGainToY(double levelDB) const
{
    return (0.0 - levelDB) * mCrossoverPixelsPerDB;
}

double cMultiBCompWidget::GainCurveGainToY(double levelDB) const
{
    // At 10 pixels per dB, +18 dB is at y = 0, 0 dB at 180 and -26 dB at 440. Louder levels give
    // negative values, above the widget.
    return (18.0 - levelDB) * mGainCurvePixelsPerDB;
}

void cMultiBCompWidget::UpdateSectionResponses()
{
    {
        // Only the coefficients are computed under the lock, as they read the mode and frequencies
        // the setters write. The much longer evaluation over all points follows outside it, so a
        // setter does not wait for it.
        QMutexLocker locker(&mMutex);
        for (auto& section : mSections)
            section->UpdateCoefficients(mSlopeMode);
    }
    for (auto& section : mSections)
        EvaluateSection(*section);
}

void cMultiBCompWidget::EvaluateSection(cMultiBCompSPlanePEQBand& section)
{
    if (!section.mResponseDirty)
        return;
    section.mResponseDirty = false;
    const sSPlaneCoefficients& c = section.GetCoefficients();
    const std::size_t count = std::min<std::size_t>(section.mResponse.size(), mOmega.size());
    for (std::size_t p = 0; p < count; ++p)
        section.mResponse[p] = cMultiBCompSPlanePEQBand::ResponseAt(c, mOmega[p], mOmegaSquared[p]);
    // Passes the change on to the one band that contains this section; the other bands keep their
    // responses.
    if (section.GetBandIndex() < mBandCount)
        mBands[section.GetBandIndex()]->mResponseDirty = true;
}

void cMultiBCompWidget::UpdateBandResponse(cMultiBCompBand& band)
{
    if (!band.mResponseDirty)
        return;
    band.mResponseDirty = false;
    const UBYTE* positions = band.GetSectionIndices();
    for (std::size_t p = 0; p < band.mResponse.size(); ++p) {
        // Sections in series multiply. The product stays complex because the overall curves sum
        // the bands with their phases.
        tMBCompComplex product = mSections[positions[0]]->mResponse[p];
        for (UBYTE k = 1; k < band.GetSectionCount(); ++k)
            product *= mSections[positions[k]]->mResponse[p];
        band.mResponse[p] = product;
    }
    // Both graphs depend on this response, but whichever calculates first clears mResponseDirty.
    // The two separate flags let the other graph still notice the change.
    band.mCrossoverCurveDirty = true;
    band.mMakeUpDirty = true;
}

void cMultiBCompWidget::UpdateBandCrossoverCurve(cMultiBCompBand& band)
{
    if (!band.mCrossoverCurveDirty)
        return;
    band.mCrossoverCurveDirty = false;
    for (std::size_t p = 0; p < band.mResponse.size(); ++p) {
        const double magnitude = ComplexMagnitude(band.mResponse[p]);
        // The logarithm of zero is minus infinity, so a zero response is set to -80 dB, far below
        // the 6 dB this graph shows.
        const double level = magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
        band.mCrossoverCurve[p] = CrossoverGainToY(level);
    }
}

void cMultiBCompWidget::UpdateBandMakeUp(cMultiBCompBand& band)
{
    // Held over the flag test and the gain read, so a gain change made under the same mutex falls
    // entirely before or entirely after this pass.
    QMutexLocker locker(&band.mGainMutex);
    if (!band.mMakeUpDirty)
        return;
    band.mMakeUpDirty = false;
    const double gain = band.mActive ? band.GetGain() : 1.0;
    for (std::size_t p = 0; p < band.mResponse.size(); ++p)
        band.mMakeUpResponse[p] = band.mResponse[p] * gain;
    band.mCompressedDirty = true;
    mGainCurveGraph->InvalidateMakeUpCurve();
}

void cMultiBCompWidget::UpdateBandFullScaleGain(cMultiBCompBand& band)
{
    QMutexLocker locker(&band.mCompressionMutex);
    if (!band.mFullScaleGainDirty)
        return;
    band.mFullScaleGainDirty = false;
    // The level change a 0 dB input gets (T - T/R), no deeper than -18 dB.
    const double change = std::max(band.GetThreshold() * band.GetRatioFactor(), -18.0);
    band.mFullScaleGain = tMBCompComplex(std::pow(10.0, change / 20.0), 0.0);
    band.mCompressedDirty = true;
}

void cMultiBCompWidget::UpdateBandCompressed(cMultiBCompBand& band)
{
    QMutexLocker locker(&band.mCompressionMutex);
    if (!band.mCompressedDirty)
        return;
    band.mCompressedDirty = false;
    // The factor is real, so it scales the level of each point and leaves the phase as it was.
    for (std::size_t p = 0; p < band.mMakeUpResponse.size(); ++p)
        band.mCompressedResponse[p] = band.mFullScaleGain * band.mMakeUpResponse[p];
    mGainCurveGraph->InvalidateFullScaleCurve();
}

void cMultiBCompWidget::UpdateCrossoverCurves()
{
    for (auto& band : mBands) {
        UpdateBandResponse(*band);
        UpdateBandCrossoverCurve(*band);
    }
}

void cMultiBCompWidget::UpdateGainCurves()
{
    // The order matters: make-up and full-scale gain each mark mCompressedDirty, and
    // UpdateBandCompressed then combines their results. Run earlier, it would use the previous
    // values and the graph would lag by one paint.
    for (auto& band : mBands) {
        UpdateBandResponse(*band);
        UpdateBandMakeUp(*band);
        UpdateBandFullScaleGain(*band);
        UpdateBandCompressed(*band);
    }
}

// An empty size becomes a 1 x 1 pixmap, because QPainter cannot paint on a null one. The major
// lines are drawn last so that they cover minor lines at the same place.
void cMultiBCompWidget::DrawGraphBackground(QPixmap* pixmap, const QSize& size, const sGraphStyleData& style,
                                            const sGainFreqGraphLineData& lines, bool crossover) const
{
    *pixmap = QPixmap(size.isEmpty() ? QSize(1, 1) : size);
    pixmap->fill(style.mBackgroundColour);
    QPainter painter(pixmap);
    const double lastColumn = mNumPoints - 1.0;
    const double bottom = size.height() - 1.0;
    auto drawSet = [&](const QColor& colour, const UWORD* frequencies, int frequencyCount, const int* levels,
                       int levelCount) {
        painter.setPen(QPen(colour, 1.0));
        // A null array draws nothing, whatever its count says.
        for (int i = 0; frequencies && i < frequencyCount; ++i) {
            const double x = FrequencyCodeToX(frequencies[i]);
            painter.drawLine(QLineF(x, 0.0, x, bottom));
        }
        for (int i = 0; levels && i < levelCount; ++i) {
            const double y = crossover ? CrossoverGainToY(levels[i]) : GainCurveGainToY(levels[i]);
            painter.drawLine(QLineF(0.0, y, lastColumn, y));
        }
    };
    drawSet(style.mMinorLineColour, lines.mFrequencyLines, lines.mFrequencyLineCount, lines.mGainLines,
            lines.mGainLineCount);
    drawSet(style.mMajorLineColour, lines.mMajorFrequencyLines, lines.mMajorFrequencyLineCount, lines.mMajorGainLines,
            lines.mMajorGainLineCount);
}
