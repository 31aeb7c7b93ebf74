/*
 * Draws a graphic EQ's response curves over RTA level bars, using three cached pixmaps (grid,
 * bars, curves) that paintEvent refreshes only when their dirty flags are set and then stacks.
 * Band coefficients pass from SetGraphData through a signal to CalculateBiQuad, which updates that
 * band's curve and the running total. Meter levels take another path: NewMeterValue stores them in
 * atomics and marks a bar, and the next paint reads them. Setup must come first, because it sizes
 * the per-band arrays, connects the signals and creates the drivers. A new size or frequency range
 * recomputes the curves from the stored coefficients.
 */
#include "ui/eqgraphs/graphiceqfreqresponsegraph.h"

#include "net/records/meteringutility.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/netobject.h"
#include "ui/constants/fittedfont.h"
#include "ui/constants/fonts.h"
#include "ui/eqgraphs/graphstyle.h"
#include "ui/images/imagemanager.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const double kCentreFrequencies[cGraphicEQFreqResponseGraph::kMaximumBands] = {
    31.25,  39.37,  49.6,   62.5,   78.75,  99.2,   125.0,  157.49,  198.4,   250.0,
    314.98, 396.85, 500.0,  629.963, 793.702, 1000.0, 1260.0, 1587.0, 1999.0, 2519.0,
    3174.0, 3999.0, 5038.0, 6347.0, 7997.0, 10080.0, 12699.0, 16000.0,
};

constexpr SBYTE kGridDBs[] = {18, 12, 6, 0, -6, -12, -18};
constexpr GAIN kMinusInfinity = -32767;
constexpr double kSampleRate = 48000.0;

const QColor kBandFill(255, 255, 255, 80);
const QColor kBandOutline(255, 255, 255, 150);
const QColor kRTABar(0, 120, 0, 255);
const QColor kRTAPeakBar(180, 0, 0, 255);
const QColor kLEDBacking(255, 255, 255, 255);
// The pixel a band frequency keeps free at either side, so that neighbours never run together.
constexpr int kBandLabelSideGap = 1;

QPainterPath CurvePath(const std::vector<float>& y, int from)
{
    QPainterPath path;
    path.moveTo(from, y[std::size_t(from)]);
    for (int i = from + 1; i < int(y.size()); ++i)
        path.lineTo(i, y[std::size_t(i)]);
    return path;
}

// Rounds halves upwards.
int RoundHalfUp(double value)
{
    // floor keeps halves going upwards below zero too: -2.5 becomes -2, where std::round would
    // give -3.
    return int(std::floor(value + 0.5));
}

} // namespace

cGraphicEQFreqResponseGraph::cGraphicEQFreqResponseGraph(QWidget* parent)
    : QWidget(parent)
{
    const cImageManager* images = cImageManager::Instance();
    mRTALEDOffImage = QPixmap::fromImage(images->GetRTALEDOff5x5());
    mRTALEDOnImage = QPixmap::fromImage(images->GetRTALEDOn5x5());
}

cGraphicEQFreqResponseGraph::~cGraphicEQFreqResponseGraph()
{
    // Both drivers go in the destructor body, while the level arrays and curves still exist;
    // members are destroyed only after it.
    DestroyDriver();
    DestroyRTADriver();
}

double cGraphicEQFreqResponseGraph::BandCentreFrequency(int band)
{
    return band >= 0 && band < kMaximumBands ? kCentreFrequencies[band] : 0.0;
}

void cGraphicEQFreqResponseGraph::Setup(const QString& name, UBYTE numberOfBands)
{
    const QByteArray graphName = name.toLocal8Bit() + " GEQ Freq Response Graph";
    // A non-zero band count is the mark of a finished setup. Refused calls return before it is
    // set, so Setup can be tried again with other arguments.
    if (mNumberOfBands > 0) {
        VX_REPORT_ERROR("Trying to setup %s on a previously set up cGraphicEQFreqResponseGraph!", graphName.constData());
        return;
    }
    if (numberOfBands == 0 || numberOfBands > kMaximumBands) {
        VX_REPORT_ERROR("\"%s\": %d bands refused (1 to %d)", graphName.constData(), numberOfBands, kMaximumBands);
        return;
    }
    if (graphName.size() > cNetObject::kMaxNameLength ||
        name.toLocal8Bit().size() + int(qstrlen(" RTA Widget Driver")) > cNetObject::kMaxNameLength) {
        VX_REPORT_ERROR("\"%s\": the driver names would be longer than %d characters", graphName.constData(),
                        cNetObject::kMaxNameLength);
        return;
    }
    mNumberOfBands = numberOfBands;
    mRTALevels = std::make_unique<std::atomic<GAIN>[]>(numberOfBands);
    mRTALevelReceived = std::make_unique<std::atomic<bool>[]>(numberOfBands);
    mRTABarDirty = std::make_unique<std::atomic<bool>[]>(numberOfBands);
    mRTABarRects.assign(numberOfBands, QRectF());
    ResetRTALevels();
    RecalculateGraphData();
    // The widget signals itself: an emit from another thread is queued to the widget's thread, so
    // CalculateBiQuad changes the curve vectors there; an emit from the same thread runs the slot
    // directly.
    connect(this, &cGraphicEQFreqResponseGraph::RequestBiQuadCalculation, this,
            &cGraphicEQFreqResponseGraph::CalculateBiQuad);
    connect(this, &cGraphicEQFreqResponseGraph::RequestGraphRedraw, this, &cGraphicEQFreqResponseGraph::SetGraphIsDirty);
    // The drivers come last, so values they deliver find the arrays, the curve data and the
    // connections ready.
    cGraphicEQWidgetBase::CreateDriver(graphName.constData(), numberOfBands);
    cRTAWidgetBase::CreateDriver(name, UBYTE(numberOfBands + kFirstRTAMeter));
}

void cGraphicEQFreqResponseGraph::ResetRTALevels()
{
    for (int band = 0; band < mNumberOfBands; ++band) {
        mRTALevels[std::size_t(band)] = kMinusInfinity;
        mRTALevelReceived[std::size_t(band)] = false;
    }
}

void cGraphicEQFreqResponseGraph::SetFillSeparateCurves(bool fill)
{
    mFillSeparateCurves = fill;
    emit RequestGraphRedraw();
}

void cGraphicEQFreqResponseGraph::SetGraphIsDirty()
{
    mCurveDirty = true;
    UpdateLater(this);
}

void cGraphicEQFreqResponseGraph::SetSmallLabelFont(bool small)
{
    if (small == mSmallLabelFont)
        return;
    mSmallLabelFont = small;
    // Only the grid pixmap carries the labels, so the bars and curves stay as they are.
    mGridDirty = true;
    UpdateLater(this);
}

void cGraphicEQFreqResponseGraph::SetMinimumFrequency(float hertz)
{
    mMinimumFrequency = hertz;
    RecalculateGraphData();
    UpdateLater(this);
}

void cGraphicEQFreqResponseGraph::SetMaximumFrequency(float hertz)
{
    mMaximumFrequency = hertz;
    RecalculateGraphData();
    UpdateLater(this);
}

void cGraphicEQFreqResponseGraph::SetObjectName(const char* name)
{
    setObjectName(QString::fromLocal8Bit(name));
}

void cGraphicEQFreqResponseGraph::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    emit RequestGraphRedraw();
}

void cGraphicEQFreqResponseGraph::SetGraphData(int band, SLONG b0, SLONG b1, SLONG b2, SLONG a1, SLONG a2)
{
    // The coefficients are fixed point with 20 fraction bits: 1048576 is 1.0 and -524288 is -0.5.
    constexpr double kScale = 1.0 / (1 << 20);
    emit RequestBiQuadCalculation(band, b0 * kScale, b1 * kScale, b2 * kScale, a1 * kScale, a2 * kScale);
}

void cGraphicEQFreqResponseGraph::RequestInvalidateGraph()
{
    // CalculateBiQuad marks no pixmap itself; this signal does, so it belongs after the
    // SetGraphData calls whose result should show.
    emit RequestGraphRedraw();
}

double cGraphicEQFreqResponseGraph::FrequencyToX(double hertz) const
{
    // Held as int so that a frequency below the minimum gives a negative distance instead of
    // wrapping. The maximum frequency maps to mNumberOfPoints, one column past the last point.
    const int lowest = FrequencyToUWORD(mMinimumFrequency);
    const int span = int(FrequencyToUWORD(mMaximumFrequency)) - lowest;
    if (span <= 0)
        return 0.0;
    return double((int(FrequencyToUWORD(hertz)) - lowest) * mNumberOfPoints) / span;
}

float cGraphicEQFreqResponseGraph::GainToY(double dB) const
{
    // The scale runs from +24 dB at the top to -30 dB at the bottom. At a height of 540 a dB is 10
    // pixels, so 0 dB lies at 240.5.
    return float((24.0 - dB) * mPixelsPerDB + 0.5);
}

double cGraphicEQFreqResponseGraph::GetPointFrequency(int point) const
{
    if (mNumberOfPoints < 2)
        return mMinimumFrequency;
    const double step = std::log10(double(mMaximumFrequency) / mMinimumFrequency) / (mNumberOfPoints - 1);
    return mMinimumFrequency * std::pow(10.0, step * point);
}

void cGraphicEQFreqResponseGraph::RecalculateGraphData()
{
    // A graph under 2 pixels wide, or with an empty frequency range, plots nothing.
    const bool plottable = width() >= 2 && mMinimumFrequency > 0 && mMaximumFrequency > mMinimumFrequency;
    mComputedSize = size();
    mNumberOfPoints = plottable ? width() : 0;
    mGraphHeight = height();
    mPixelsPerDB = float(height() / 54.0);
    // 12288 is 0x3000, the offset DrawRTABars adds to a level, so levels from -0x3000 to 0 span
    // the widget's height.
    mPixelsPerRTAStep = float(height() / 12288.0);
    const std::size_t points = std::size_t(mNumberOfPoints);
    // Responses and total are zeroed together because ComputeBand corrects the total by
    // differences: the total must equal the sum of the band responses at each point.
    mBandResponseDB.assign(mNumberOfBands, std::vector<double>(points, 0.0));
    mBandCurveY.assign(mNumberOfBands, std::vector<float>(points, 0.0f));
    mTotalCurveY.assign(points, float(mPixelsPerDB * 24 + 0.5));
    mTotalResponseDB.assign(points, 0.0);
    mPointZ.resize(points);
    if (mNumberOfPoints > 0) {
        const double step = std::log10(double(mMaximumFrequency) / mMinimumFrequency) / (mNumberOfPoints - 1);
        const double firstOmega = kGraphTwoPi * mMinimumFrequency;
        for (std::size_t i = 0; i < points; ++i) {
            // In radians per sample: 12000 Hz at 48 kHz gives pi / 2, and the stored point, e^(-j
            // omega), is then -j, a delay of one sample.
            const double omega = firstOmega * std::pow(10.0, step * double(i)) * (1.0 / kSampleRate);
            mPointZ[i] = 1.0 / std::exp(std::complex<double>(0.0, omega));
        }
    }
    // resize, unlike the assign calls above, keeps existing coefficients, so a new size redraws
    // the curves without fresh data. A band that has received none stays at 0 dB.
    mBandCoefficients.resize(mNumberOfBands);
    for (int band = 0; band < mNumberOfBands; ++band)
        ComputeBand(band);
    mGridDirty = true;
    LayoutRTABars();
    mCurveDirty = true;
}

void cGraphicEQFreqResponseGraph::CalculateBiQuad(int band, double b0, double b1, double b2, double a1, double a2)
{
    if (band < 0 || band >= mNumberOfBands)
        return;
    mBandCoefficients.resize(mNumberOfBands);
    mBandCoefficients[std::size_t(band)] = std::array<double, 5> { b0, b1, b2, a1, a2 };
    ComputeBand(band);
}

void cGraphicEQFreqResponseGraph::ComputeBand(int band)
{
    if (band < 0 || std::size_t(band) >= mBandCoefficients.size() || !mBandCoefficients[std::size_t(band)]
        || std::size_t(band) >= mBandResponseDB.size())
        return;
    const auto [b0, b1, b2, a1, a2] = *mBandCoefficients[std::size_t(band)];
    std::vector<double>& response = mBandResponseDB[std::size_t(band)];
    std::vector<float>& curve = mBandCurveY[std::size_t(band)];
    for (std::size_t i = 0; i < mPointZ.size(); ++i) {
        const std::complex<double> z = mPointZ[i];
        // a1 and a2 are subtracted, so they carry the sign of the feedback terms in the difference
        // equation. With b0 = 1 and the rest 0, h is 1 and the band is flat.
        const std::complex<double> h = (b0 + b1 * z + z * (b2 * z)) / (1.0 - a1 * z - z * (a2 * z));
        // Replaces this band's share of the total: a band going from 3 to 5 dB under a total of 4
        // gives 4 - 3 + 5 = 6 dB, without visiting the other bands.
        mTotalResponseDB[i] -= response[i];
        const double magnitude = std::abs(h);
        // log10(0) is minus infinity, and subtracting that again on the next update would leave
        // NaN in the total.
        response[i] = magnitude == 0.0 ? kBlankBandDB : 20.0 * std::log10(magnitude);
        mTotalResponseDB[i] += response[i];
        curve[i] = GainToY(response[i]);
        mTotalCurveY[i] = GainToY(mTotalResponseDB[i]);
    }
}

void cGraphicEQFreqResponseGraph::LayoutRTABars()
{
    mRTAPixmap = QPixmap(size().expandedTo(QSize(1, 1)));
    mRTAPixmap.fill(Qt::transparent);
    // Three pixels wide from -1, so the bar is centred on its band's column; the lowest 16 rows
    // are left for the labels.
    mRTABarTemplate = QRectF(-1, 0, 3, height() - 16);
    for (int band = 0; band < mNumberOfBands; ++band) {
        mRTABarRects[std::size_t(band)] =
            mRTABarTemplate.translated(std::floor(FrequencyToX(kCentreFrequencies[band]) + 0.5), 0);
        mRTABarDirty[std::size_t(band)] = true;
    }
    mRTADirty = true;
}

void cGraphicEQFreqResponseGraph::MarkBarDirty(int band)
{
    // The bar's flag is set before the common one, and DrawRTABars clears them in the opposite
    // order. A change that arrives during a paint therefore leaves the common flag set for the
    // next paint.
    mRTABarDirty[std::size_t(band)] = true;
    mRTADirty = true;
    UpdateLater(this);
}

bool cGraphicEQFreqResponseGraph::IsPeak(int band) const
{
    const UBYTE peak = GetPeakBand();
    return peak != kNoPeakBand && band == peak - kFirstRTAMeter;
}

void cGraphicEQFreqResponseGraph::NewMeterValue(UBYTE meter, GAIN level)
{
    const int band = meter - kFirstRTAMeter;
    if (band < 0 || band >= mNumberOfBands)
        return;
    const std::size_t index = std::size_t(band);
    const GAIN stored = mRTALevels[index].load();
    // The first reading since a reset is taken as it comes; later ones rise at once and fall by
    // at most 3 dB per reading.
    if (mRTALevelReceived[index].exchange(true))
        level = cMeteringUtility::ApplyBallistics(stored, level, 0x7FFF, kRTAReleaseStep);
    level = std::clamp<GAIN>(level, kLowestRTALevel, 0);
    // An unchanged level, such as a band resting at the floor, marks nothing and posts no repaint.
    if (level == stored)
        return;
    mRTALevels[index] = level;
    MarkBarDirty(band);
}

void cGraphicEQFreqResponseGraph::ShowPeakBand(UBYTE meter)
{
    const int band = meter - kFirstRTAMeter;
    // The peak itself is not stored here: DrawRTABars asks IsPeak for the colours, so showing and
    // hiding both need just a redraw of the bar.
    if (band >= 0 && band < mNumberOfBands)
        MarkBarDirty(band);
}

void cGraphicEQFreqResponseGraph::HidePeakBand(UBYTE meter)
{
    ShowPeakBand(meter);
}

void cGraphicEQFreqResponseGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt may deliver a hidden widget's size again when it is first shown or grabbed: the band
    // data of the same size stays.
    if (size() == mComputedSize)
        return;
    RecalculateGraphData();
    UpdateLater(this);
}

void cGraphicEQFreqResponseGraph::paintEvent(QPaintEvent*)
{
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 5, 5);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(1, 1, width() - 2, height() - 2), 5, 5);
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(GraphPen(QColor(0, 0, 0), 1));
    painter.drawPath(outer);
    // The frame is drawn before the clip is set, as it lies outside the inner shape. The clip then
    // trims the pixmaps to the rounded corners.
    painter.setClipPath(inner);
    if (mGridDirty)
        DrawGrid();
    if (mRTADirty.load())
        DrawRTABars();
    if (mCurveDirty)
        DrawCurves();
    const QRect area(0, 0, width(), height());
    // The grid goes first; the other two are transparent where nothing is drawn and let it show
    // through.
    painter.drawPixmap(area, mGridPixmap);
    painter.drawPixmap(area, mRTAPixmap);
    painter.drawPixmap(area, mCurvePixmap);
}

QList<QPair<int, QRect>> cGraphicEQFreqResponseGraph::BandLabelPlaces() const
{
    QList<QPair<int, QRect>> places;
    if (mNumberOfPoints <= 0)
        return places;
    for (int band = 0; band < mNumberOfBands; ++band) {
        const int x = UWORD(std::floor(FrequencyToX(kCentreFrequencies[band]) + 0.5));
        places.append({ band, QRect(QPoint(x - 12, height() - 13), QPoint(x + 12, height() - 4)) });
    }
    return places;
}

QFont cGraphicEQFreqResponseGraph::BandLabelFont() const
{
    const QFont font = mSmallLabelFont ? FD_ARIAL_6_BOLD.GetFont() : FD_ARIAL_8_DEMIBOLD.GetFont();
    const QList<QPair<int, QRect>> places = BandLabelPlaces();
    if (places.isEmpty())
        return font;
    // The room of the closest pair of band lines (and never more than a label's rectangle).
    int room = places.front().second.width();
    for (int i = 1; i < places.size(); ++i)
        room = std::min(room, places[i].second.center().x() - places[i - 1].second.center().x());
    QStringList texts;
    for (const QPair<int, QRect>& place : places)
        texts << QString::fromLatin1(kGraphicEQBandLabels[place.first]);
    // Bands 20 pixels apart leave 20 - 2 = 18 pixels for the widest text after both side gaps.
    return FontNarrowedToFit(font, texts, room - 2 * kBandLabelSideGap);
}

void cGraphicEQFreqResponseGraph::DrawGrid()
{
    mGridDirty = false;
    mGridPixmap = QPixmap(size().expandedTo(QSize(1, 1)));
    mGridPixmap.fill(kGraphBackground);
    QPainter painter(&mGridPixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setFont(BandLabelFont());
    if (mNumberOfPoints > 0) {
        // The band lines run the graph's height: drawn in bands of rows (see DrawInRowBands).
        cDrawingUtility::DrawInRowBands(&painter, mGridPixmap.rect(), [&] {
            painter.setPen(GraphPen(kGraphLineFaint, 1));
            for (int band = 0; band < mNumberOfBands; ++band) {
                const int x = UWORD(std::floor(FrequencyToX(kCentreFrequencies[band]) + 0.5));
                painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, height() - 16));
            }
        });
        painter.setPen(kGraphLabel);
        for (const QPair<int, QRect>& place : BandLabelPlaces())
            painter.drawText(place.second, Qt::AlignCenter, QString::fromLatin1(kGraphicEQBandLabels[place.first]));
    }
    for (SBYTE dB : kGridDBs) {
        const bool zero = dB == 0;
        // 0 counts as a multiple of 12, so 12, 0 and -12 get labels; 18 and 6 get only a faint
        // line.
        const bool twelve = dB % 12 == 0;
        painter.setPen(GraphPen(zero ? kGraphZeroLine : twelve ? kGraphLine : kGraphLineFaint, 1));
        const int y = int(GainToY(dB));
        painter.drawLine(QPointF(18, y + 0.5), QPointF(width(), y + 0.5));
        if (twelve) {
            painter.setPen(kGraphLabel);
            painter.drawText(QRect(QPoint(3, y - 5), QPoint(14, y + 4)), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(std::abs(int(dB))));
        }
    }
    painter.setPen(kGraphLabel);
    painter.drawText(QRect(QPoint(width() - 70, 10), QPoint(width() - 11, 19)), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("PAFL RTA"));
}

void cGraphicEQFreqResponseGraph::DrawCurves()
{
    mCurveDirty = false;
    mCurvePixmap = QPixmap(size().expandedTo(QSize(1, 1)));
    mCurvePixmap.fill(Qt::transparent);
    // CurvePath reads its start column unchecked, so a graph too narrow for two points stops here
    // with the pixmap left transparent.
    if (mNumberOfPoints <= kCurveStartColumn + 1)
        return;
    QPainter painter(&mCurvePixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    if (mFillSeparateCurves) {
        // Filling closes each open path with a straight line from its last point to its first.
        painter.setBrush(kBandFill);
        painter.setPen(GraphPen(kBandOutline, 0));
        for (const std::vector<float>& curve : mBandCurveY)
            painter.drawPath(CurvePath(curve, kCurveStartColumn));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(GraphPen(mBypassed.load() ? kGraphBypassedOutline : kGraphTotalOutline, 2));
    painter.drawPath(CurvePath(mTotalCurveY, kCurveStartColumn));
}

void cGraphicEQFreqResponseGraph::DrawRTABars()
{
    mRTADirty = false;
    QPainter painter(&mRTAPixmap);
    // Source mode replaces pixels, alpha included, so filling with transparent erases the old bar;
    // with the default mode it would change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    for (int band = 0; band < mNumberOfBands; ++band) {
        if (!mRTABarDirty[std::size_t(band)].exchange(false))
            continue;
        const QRectF& barF = mRTABarRects[std::size_t(band)];
        const QRect bar(RoundHalfUp(barF.x()), RoundHalfUp(barF.y()), RoundHalfUp(barF.width()),
                        RoundHalfUp(barF.height()));
        painter.fillRect(bar, Qt::transparent);
        const int h = bar.height();
        const GAIN level = mRTALevels[std::size_t(band)].load();
        // At height 384 a step is 1/32 pixel and h is 368: level -6144 fills 192 pixels from
        // offset 176. Level 0 would give -16, held at 0 for a full bar, and -0x3000 gives an empty
        // one.
        const int offset = std::clamp(int(SWORD(h - (level + 0x3000) * mPixelsPerRTAStep)), 0, std::max(h, 0));
        painter.fillRect(QRect(bar.left(), bar.top() + offset, bar.width(), h - offset),
                         IsPeak(band) ? kRTAPeakBar : kRTABar);
        // Two columns wider than the bar and overlapping its top, so it is drawn after the bar and
        // erased separately.
        const QRect led(int(std::floor(barF.left() - 0.5)), int(std::floor(barF.top() + 2)), 5, 5);
        painter.fillRect(led, Qt::transparent);
        painter.fillRect(led, kLEDBacking);
        painter.drawPixmap(QRectF(led), IsPeak(band) ? mRTALEDOnImage : mRTALEDOffImage,
                           QRectF(IsPeak(band) ? mRTALEDOnImage.rect() : mRTALEDOffImage.rect()));
    }
}
