/*
 * Draws a parametric EQ graph with its grid, band curves, summed curve and handles, and lets the
 * user drag the handles. Setup creates the bands for a mode, then the geometry, then the network
 * drivers. Setters and mouse moves store values in the bands, mark them dirty and ask for a
 * repaint; paintEvent does the calculating, so several changes between paints cost one pass. All
 * curves hold one value per pixel column, and UpdateGeometry must resize them whenever the
 * widget's size changes.
 */
#include "ui/eqgraphs/parametricwidget.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "ui/eqgraphs/eqresponse.h"
#include "ui/eqgraphs/graphstyle.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/widgetutility.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The first entry of each list is the type a band starts with. Bands keep a pointer to the list,
// not a copy, so the lists need static lifetime.
constexpr UBYTE kLowestBandTypes[] = {1, 0, 4};
constexpr UBYTE kBellOnly[] = {0};
constexpr UBYTE kHighestBandTypes[] = {2, 0, 3};
constexpr UBYTE kHighPassOnly[] = {4};
constexpr UBYTE kLowPassOnly[] = {3};

// The codes are logarithmic: a factor of ten is about 15308 codes, as from 10699 (20 Hz) to 26007
// (200 Hz). A linear map from code to column therefore gives a logarithmic frequency axis.
constexpr UWORD k20Hz = 10699;
constexpr UWORD k35Hz = 14420;
constexpr UWORD k120Hz = 22611;
constexpr UWORD k200Hz = 26007;
constexpr UWORD k500Hz = 32098;
constexpr UWORD k1kHz = 36707;
constexpr UWORD k2kHz = 41314;
constexpr UWORD k5kHz = 47406;
constexpr UWORD k15kHz = 54709;
constexpr UWORD k20kHz = 56622;

const QColor kBorder(0, 0, 0, 255);
const QColor kTotalFill(255, 255, 0, 80);
const QColor kBypassedFill(200, 200, 200, 80);
const QColor kReferenceLine(255, 255, 255, 255);

// A QRect built from two corners includes both, so this is 16 by 16 pixels, from 8 before the
// centre to 7 after it.
QRect HandleRect(QPoint centre)
{
    return QRect(QPoint(centre.x() - 8, centre.y() - 8), QPoint(centre.x() + 7, centre.y() + 7));
}

// Fractions are cut off, not rounded: 2000 gives "2k", and 1500 would give "1k".
QString FrequencyLabel(double hertz)
{
    return hertz >= 1000.0 ? QString::number(int(hertz / 1000.0)) + QLatin1Char('k') : QString::number(int(hertz));
}

// A closed outline under a curve of one y per pixel column, from the row y0.
QPainterPath CurvePath(const std::vector<float>& curveY, float y0)
{
    QPainterPath path(QPointF(0, y0));
    for (std::size_t i = 0; i < curveY.size(); ++i)
        path.lineTo(qreal(i), curveY[i]);
    // Ends one column past the last sample, so that the fill covers the last pixel too.
    path.lineTo(qreal(curveY.size()), y0);
    path.moveTo(0, y0);
    return path;
}

} // namespace

// Needs at least one entry, because the first becomes the current type.
void cPEQBand::SetAllowedTypes(const UBYTE* types, UBYTE count)
{
    mTypeCount = count;
    mAllowedTypes = types;
    SetType(types[0]);
}

void cPEQBand::SetType(UBYTE type)
{
    mEQType = type;
    // A type that is not in the list is still taken, but mTypeIndex then keeps its earlier value.
    for (UBYTE i = 0; i < mTypeCount; ++i)
        if (mAllowedTypes[i] == type)
            mTypeIndex = i;
    // Low-pass and high-pass bands have no gain, which stops mouseMoveEvent from moving their
    // handles vertically.
    mHasGain = type != kEQTypeLowPass && type != kEQTypeHighPass;
    if (mReady) {
        mDirty = true;
        UpdateLater(mOwner);
    }
}

cParametricWidget::cParametricWidget(QWidget* parent)
    : QWidget(parent)
    , mMinimumFrequencyCode(FrequencyToUWORD(20.0))
    , mMaximumFrequencyCode(FrequencyToUWORD(20000.0))
{
}

// The drivers go first and under the registry lock, since their messages reach into the bands. The
// bands are destroyed with the other members after this body.
cParametricWidget::~cParametricWidget()
{
    cRegistryLocker lock;
    mParametricDriver.reset();
    mHPFDriver.reset();
}

// Leaves the band without curve or handle position; UpdateGeometry must follow before it can be
// drawn.
void cParametricWidget::AddBand(const UBYTE* types, UBYTE count, UWORD minCode, UWORD maxCode, double minDB,
                                double maxDB, QColor colour)
{
    auto band = std::make_unique<cPEQBand>(this);
    band->SetAllowedTypes(types, count);
    band->mFrequencyRangeMin = minCode;
    band->mFrequencyRangeMax = maxCode;
    band->mGainRangeMin = minDB;
    band->mGainRangeMax = maxDB;
    band->mColour = colour;
    mBands.push_back(std::move(band));
}

void cParametricWidget::Setup(const char* netObjectName, int mode, const char* hpfObjectName)
{
    if (mIsSetup) {
        VX_REPORT_ERROR("Trying to setup %s on a previously set up cParametricWidget!", netObjectName);
        return;
    }
    // Modes below kPEQModeChannel or above kPEQModeTalkback get the filter as well, not just the
    // channel and preamp modes.
    const bool withHPF = mode == kPEQModePreamp || mode < kPEQModeChannel || mode > kPEQModeTalkback ||
                         mode == kPEQModeChannel;
    // The flag tells the filter whether EQ bands share the graph. In preamp mode it is alone and
    // uses the yellow outline and the grey bypass fill.
    if (withHPF)
        mHPFBand = std::make_unique<cHPFBand>(this, mode != kPEQModePreamp);
    switch (mode) {
    case kPEQModeSideChain:
        AddBand(kHighPassOnly, 1, k20Hz, k5kHz, -15, 15, QColor(0, 255, 0, 190));
        AddBand(kLowPassOnly, 1, k120Hz, k20kHz, -15, 15, QColor(255, 0, 0, 190));
        break;
    case kPEQModePreamp:
        break;
    case kPEQModeTalkback:
        AddBand(kHighPassOnly, 1, k20Hz, k2kHz, -20, 5, QColor(255, 0, 255, 190));
        break;
    default:
        AddBand(kLowestBandTypes, 3, k20Hz, k200Hz, -15, 15, QColor(0, 255, 0, 190));
        AddBand(kBellOnly, 1, k35Hz, k1kHz, -15, 15, QColor(0, 255, 255, 190));
        AddBand(kBellOnly, 1, k500Hz, k15kHz, -15, 15, QColor(0, 0, 255, 190));
        AddBand(kHighestBandTypes, 3, k2kHz, k20kHz, -15, 15, QColor(255, 0, 0, 190));
        break;
    }
    mFilterGrid = mode >= kPEQModeSideChain && mode <= kPEQModeTalkback;
    // The small filter graphs label only the decades.
    mDecadeLabelsOnly = mFilterGrid;
    // The filter graphs span 31 dB, mostly downward, and the EQ graphs 40 dB around zero. A height
    // of 310 or 400 pixels respectively gives 10 pixels per dB.
    mMinimumDB = mFilterGrid ? -25 : -20;
    mMaximumDB = mFilterGrid ? 6 : 20;
    // Has to come after the bands and the dB range are set, as it derives each band's limits from
    // them, and before the drivers exist, so that their first message finds bands of the right
    // size.
    UpdateGeometry();
    mGridDirty = true;
    // SetBypassed may run outside the GUI thread; the queued connection moves the redraw work to
    // the widget's own thread.
    connect(this, &cParametricWidget::BypassSignal, this, &cParametricWidget::BypassEvent, Qt::QueuedConnection);

    // Held until the end of Setup, so creating the drivers and sending the initial values happen
    // under one lock.
    cRegistryLocker lock;
    // The preamp mode has no EQ bands and so no parametric driver.
    if (mode != kPEQModePreamp)
        mParametricDriver = std::make_unique<cParametricWidgetDriver>(netObjectName, UBYTE(mBands.size()), this);
    if (mHPFBand)
        mHPFDriver = std::make_unique<cHPFWidgetDriver>(hpfObjectName, this);
    mIsSetup = true;
    if (mParametricDriver)
        mParametricDriver->SendAll();
    if (mHPFDriver)
        mHPFDriver->InformInitial();
}

// Reports an index past the end and returns null. The setters then do nothing and the getters
// return 0.
cPEQBand* cParametricWidget::CheckedBand(UBYTE band) const
{
    if (band >= mBands.size()) {
        VX_REPORT_ERROR("Band out of range!");
        return nullptr;
    }
    return mBands[band].get();
}

void cParametricWidget::SetGraphObjectName(const char* name)
{
    setObjectName(QString::fromLatin1(name));
}

// The connection to BypassEvent is made in Setup; before that, this just stores the state for
// later painting.
void cParametricWidget::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    emit BypassSignal();
}

// Gain is in 1/256 dB, so 1536 is 6 dB. With a 20 dB top and 10 pixels per dB the handle goes to
// row 140.
void cParametricWidget::SetGain(UBYTE index, SWORD gain)
{
    if (cPEQBand* band = CheckedBand(index)) {
        band->mGain = gain;
        band->mHandleY = int(float(mPixelsPerDB * (mMaximumDB - gain / 256.0) + 0.5));
        // Set after the new value is stored, so the calculation that the flag triggers reads that
        // value.
        band->mDirty = true;
        UpdateLater(this);
    }
}

void cParametricWidget::SetFreq(UBYTE index, UWORD frequency)
{
    if (cPEQBand* band = CheckedBand(index)) {
        band->mFrequency = frequency;
        band->mHandleX = int(FrequencyToX(frequency));
        band->mDirty = true;
        UpdateLater(this);
    }
}

void cParametricWidget::SetQ(UBYTE index, UWORD q)
{
    if (cPEQBand* band = CheckedBand(index)) {
        band->mQ = q;
        band->mDirty = true;
        UpdateLater(this);
    }
}

void cParametricWidget::SetEQType(UBYTE index, UBYTE type)
{
    if (cPEQBand* band = CheckedBand(index))
        band->SetType(type);
}

// The new limits apply to the handle at the next drag or resize. The response does not depend on
// them, so no recalculation is asked for.
void cParametricWidget::SetFreqRange(UBYTE index, UWORD minimum, UWORD maximum)
{
    if (cPEQBand* band = CheckedBand(index)) {
        band->mFrequencyRangeMin = minimum;
        band->mFrequencyRangeMax = maximum;
        band->mMinX = int(FrequencyToX(minimum));
        band->mMaxX = int(FrequencyToX(maximum));
    }
}

// Shared body of the getters: looks up the band and applies the reader to it. A result of 0 can
// mean either a stored zero or a band out of range.
template <typename T, typename Read>
T cParametricWidget::BandValue(UBYTE index, Read read) const
{
    const cPEQBand* band = CheckedBand(index);
    return band ? T(read(*band)) : T(0);
}

SWORD cParametricWidget::GetGraphGain(UBYTE index) const
{
    return BandValue<SWORD>(index, [](const cPEQBand& band) { return band.mGain.load(); });
}

UWORD cParametricWidget::GetGraphFreq(UBYTE index) const
{
    return BandValue<UWORD>(index, [](const cPEQBand& band) { return band.mFrequency.load(); });
}

UWORD cParametricWidget::GetGraphQ(UBYTE index) const
{
    return BandValue<UWORD>(index, [](const cPEQBand& band) { return band.mQ.load(); });
}

UBYTE cParametricWidget::GetEQType(UBYTE index) const
{
    return BandValue<UBYTE>(index, [](const cPEQBand& band) { return band.mEQType.load(); });
}

UWORD cParametricWidget::GetFreqRangeMin(UBYTE index) const
{
    return BandValue<UWORD>(index, [](const cPEQBand& band) { return band.mFrequencyRangeMin.load(); });
}

UWORD cParametricWidget::GetFreqRangeMax(UBYTE index) const
{
    return BandValue<UWORD>(index, [](const cPEQBand& band) { return band.mFrequencyRangeMax.load(); });
}

// Reports an error when the graph has no filter, so callers need only test for null.
cHPFBand* cParametricWidget::GetPreampHPFBand()
{
    if (!mHPFBand)
        VX_REPORT_ERROR("HPF not available - will return null!");
    return mHPFBand.get();
}

void cParametricWidget::SetAlternateGridColour(bool alternate)
{
    mAlternateGridColour = alternate;
    mGridDirty = true;
    UpdateLater(this);
}

void cParametricWidget::SetDecadeLabelsOnly(bool decadesOnly)
{
    mDecadeLabelsOnly = decadesOnly;
    mGridDirty = true;
    UpdateLater(this);
}

void cParametricWidget::BypassEvent()
{
    mGridDirty = true;
    for (auto& band : mBands)
        band->mDirty = true;
    UpdateLater(this);
}

void cParametricWidget::SetFillSeparateCurves(bool separate)
{
    mFillSeparateCurves = separate;
    UpdateLater(this);
}

void cParametricWidget::ExternalSelectPEQBand(UBYTE band)
{
    if (band < mBands.size())
        SelectBand(band, false);
    else
        VX_REPORT_ERROR("Unhandled band:%d", band);
}

void cParametricWidget::ExternalSelectHPFBand()
{
    SelectBand(kHPFBandIndex, false);
}

void cParametricWidget::ExternalResetSelectedBand()
{
    SelectBand(kNoBand, false);
}

// Only a user's press is announced; selections made through the External methods pass false, so a
// caller does not get its own choice back as a signal. Deselecting emits nothing even when
// announced.
void cParametricWidget::SelectBand(int band, bool announce)
{
    mSelectedBand = band;
    if (announce) {
        if (band == kHPFBandIndex)
            emit HPFBandSelected();
        else if (band != kNoBand)
            emit PEQBandSelected(SBYTE(band));
    }
    UpdateLater(this);
}

// With codes 10699 to 56622 over 600 columns, code 26007 gives 15308 * 600 / 45923, which is
// column 200.
double cParametricWidget::FrequencyToX(UWORD code) const
{
    const double span = double(mMaximumFrequencyCode) - double(mMinimumFrequencyCode);
    return (double(code) - double(mMinimumFrequencyCode)) * mNumberOfPoints / span;
}

float cParametricWidget::GainToY(double dB) const
{
    return float((mMaximumDB - dB) * mPixelsPerDB + 0.5);
}

int cParametricWidget::ZeroRow() const
{
    return int(float(mMaximumDB * mPixelsPerDB + 0.5));
}

// Inverse of FrequencyToX in whole numbers, with a guard against dividing by a zero width. The
// product must fit an int: with a span of 45923 codes that holds up to column 46762. Columns
// outside the graph are not clamped here, so callers do that.
UWORD cParametricWidget::XToFrequencyCode(int x) const
{
    if (mNumberOfPoints <= 0)
        return mMinimumFrequencyCode;
    return UWORD(mMinimumFrequencyCode + (int(mMaximumFrequencyCode - mMinimumFrequencyCode) * x) / mNumberOfPoints);
}

void cParametricWidget::UpdateGeometry()
{
    // Width, height and scale come first because every conversion below reads them, including
    // those inside the filter's Resize.
    mNumberOfPoints = width();
    mGraphHeight = height();
    mPixelsPerDB = double(mGraphHeight) / double(mMaximumDB - mMinimumDB);
    const int y0 = ZeroRow();
    const std::size_t points = std::size_t(std::max(0, mNumberOfPoints));
    mOmega.assign(points, 0.0);
    mOmegaSquared.assign(points, 0.0);
    mTotalResponseDB.assign(points, 0.0);
    mTotalCurveY.assign(points, float(y0));
    // Each column's angular frequency depends on the width and the frequency range, not on the
    // bands, so it is worked out here once and reused for every band calculation.
    for (std::size_t i = 0; i < points; ++i) {
        const UWORD code = XToFrequencyCode(int(i));
        mOmega[i] = FrequencyCodeToOmega(code);
        mOmegaSquared[i] = mOmega[i] * mOmega[i];
    }
    if (mHPFBand)
        mHPFBand->Resize(mNumberOfPoints);
    for (auto& band : mBands)
        ResizeBand(*band);
    mTotalDirty = true;
}

void cParametricWidget::ResizeBand(cPEQBand& band)
{
    const std::size_t points = mOmega.size();
    band.mResponseDB.assign(points, 0.0);
    band.mCurveY.assign(points, float(ZeroRow()));
    band.mMinX = int(FrequencyToX(band.mFrequencyRangeMin));
    band.mMaxX = int(FrequencyToX(band.mFrequencyRangeMax));
    // The highest gain gives the smallest row. On a 400-pixel graph of +/-20 dB, a band of +/-15
    // dB runs from row 50 to row 350.
    band.mMinY = int(GainToY(band.mGainRangeMax));
    band.mMaxY = int(GainToY(band.mGainRangeMin));
    // The handle is kept within the band's range, but the stored frequency and gain are left as
    // they are.
    band.mHandleX = std::clamp(int(FrequencyToX(band.mFrequency)), band.mMinX, std::max(band.mMinX, band.mMaxX));
    band.mHandleY = std::clamp(int(float((mMaximumDB - band.mGain / 256.0) * mPixelsPerDB + 0.5)), band.mMinY,
                               std::max(band.mMinY, band.mMaxY));
    band.mReady = true;
    band.mDirty = true;
    UpdateLater(this);
}

void cParametricWidget::ComputeBand(cPEQBand& band)
{
    // Cleared before the values are read, so a change arriving during the calculation marks the
    // band again and the next paint picks it up.
    band.mDirty = false;
    const sEQBandCoefficients coefficients = EQBandCoefficients(band.mEQType, band.mFrequency, band.mGain, band.mQ);
    for (std::size_t i = 0; i < band.mResponseDB.size(); ++i) {
        band.mResponseDB[i] = EQBandResponseDB(coefficients, mOmega[i], mOmegaSquared[i]);
        band.mCurveY[i] = float((mMaximumDB - band.mResponseDB[i]) * mPixelsPerDB + 0.5);
    }
    // Any changed band makes the sum out of date.
    mTotalDirty = true;
}

void cParametricWidget::ComputeResponses()
{
    if (!mIsSetup)
        return;
    if (mHPFBand)
        mHPFBand->ComputeResponseIfDirty();
    for (auto& band : mBands)
        if (band->mDirty)
            ComputeBand(*band);
    // The band responses are in dB, so adding them gives the response of the bands in series: +6
    // and -2 dB at one column make +4 dB. The high-pass filter's response is left out of this sum.
    if (!mBands.empty() && mTotalDirty.exchange(false)) {
        for (std::size_t i = 0; i < mTotalResponseDB.size(); ++i) {
            double sum = 0.0;
            for (const auto& band : mBands)
                sum += band->mResponseDB[i];
            mTotalResponseDB[i] = sum;
            mTotalCurveY[i] = float(mPixelsPerDB * (mMaximumDB - sum) + 0.5);
        }
    }
}

// Renders the grid into a pixmap of the widget's size, so ordinary repaints just copy it. Size,
// enabled state, bypass or grid options changing set mGridDirty to have it rendered again.
void cParametricWidget::DrawGrid()
{
    mGridDirty = false;
    mGridPixmap = QPixmap(size());
    mGridPixmap.fill(kGraphBackground);
    QPainter painter(&mGridPixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    const bool enabled = isEnabled();
    // An enabled graph keeps 18 columns at the left for dB labels and 16 rows at the bottom for
    // frequency labels. A disabled one has no labels, and its lines use the full area.
    const int leftMargin = enabled ? 18 : 0;
    const int lineBottom = enabled ? height() - 16 : height();
    const QColor ordinary = mAlternateGridColour ? kGraphLineFaint : kGraphLine;

    // The frequency lines run the graph's height: drawn in bands of rows (see DrawInRowBands).
    cDrawingUtility::DrawInRowBands(&painter, mGridPixmap.rect(), [&] {
        // Both variables start inside the lambda, so each call draws the complete set of lines
        // from the beginning.
        float f = float(mMinimumFrequency);
        int counter = 1;
        while (f < mMaximumFrequency) {
            ++counter;
            // The step is the power of ten at or below f: 20, 30 up to 100, then 200, 300 up to
            // 1000. Starting from 20, the counter reaches 10 exactly at 100, 1000 and 10000, which
            // marks the decade lines.
            const float step = std::pow(10.0f, std::floor(std::log10(f)));
            const int x = int(FrequencyToX(FrequencyToUWORD(f)));
            if (x >= leftMargin) {
                const bool decade = counter == 10;
                if (decade)
                    counter = 1;
                painter.setPen(GraphPen(decade ? kGraphZeroLine : ordinary, 1));
                // The half pixel centres a one-pixel line on its column, which keeps it sharp.
                painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, lineBottom));
            }
            f += step;
        }
    });
    if (enabled) {
        painter.setPen(kGraphLabel);
        static const double kAll[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
        static const double kDecades[] = {100, 1000, 10000};
        const double* labels = mDecadeLabelsOnly ? kDecades : kAll;
        const int count = mDecadeLabelsOnly ? 3 : 8;
        for (int i = 0; i < count; ++i) {
            // The label box is 23 pixels wide, so starting 11 to the left centres it on the
            // frequency's column.
            const int x1 = int(FrequencyToX(FrequencyToUWORD(labels[i])) - 11);
            painter.drawText(QRect(QPoint(x1, height() - 13), QPoint(x1 + 22, height() - 4)), Qt::AlignCenter,
                             FrequencyLabel(labels[i]));
        }
    }
    static const int kFilterLines[] = {0, -6, -12, -20};
    static const int kEQLines[] = {12, 6, 0, -6, -12};
    const int* lines = mFilterGrid ? kFilterLines : kEQLines;
    const int lineCount = mFilterGrid ? 4 : 5;
    for (int i = 0; i < lineCount; ++i) {
        const int g = lines[i];
        const int y = int(GainToY(g));
        painter.setPen(GraphPen(g == 0 ? kGraphZeroLine : ordinary, 1));
        painter.drawLine(QPointF(leftMargin, y + 0.5), QPointF(width(), y + 0.5));
        if (enabled) {
            // The line above changed the pen, so the label colour has to be set again for each
            // row. Labels carry no sign: 12 and -12 both read "12".
            painter.setPen(kGraphLabel);
            painter.drawText(QRect(QPoint(3, y - 5), QPoint(14, y + 4)), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(std::abs(g)));
        }
    }
}

void cParametricWidget::DrawZeroLine(QPainter& painter) const
{
    const qreal y = float(mMaximumDB * mPixelsPerDB);
    painter.setPen(GraphPen(kReferenceLine, 1));
    painter.drawLine(QPointF(0, y), QPointF(mNumberOfPoints, y));
}

// Start and end share one x, so the colour changes only vertically: dark at both ends and lighter
// halfway. The alpha of 100 lets the grid show through.
QLinearGradient cParametricWidget::CurveGradient(QColor colour, int x, qreal fromY, qreal toY)
{
    colour.setAlpha(100);
    QLinearGradient gradient(x, fromY, x, toY);
    gradient.setColorAt(0, colour.darker(190));
    gradient.setColorAt(0.5, colour.lighter(130));
    gradient.setColorAt(1, colour.darker(190));
    return gradient;
}

void cParametricWidget::DrawBandCurve(QPainter& painter, const cPEQBand& band) const
{
    const float y0 = float(mMaximumDB * mPixelsPerDB) + 0.5f;
    if (mBypassed) {
        painter.setBrush(kBypassedFill);
        painter.setPen(GraphPen(kGraphBypassedOutline, 1));
    } else {
        painter.setBrush(CurveGradient(band.mColour, band.mMinX, y0, band.mHandleY));
        painter.setPen(GraphPen(band.mColour, 1));
    }
    painter.drawPath(CurvePath(band.mCurveY, y0));
    DrawZeroLine(painter);
}

void cParametricWidget::DrawTotalCurve(QPainter& painter, bool filled) const
{
    const float y0 = float(mMaximumDB * mPixelsPerDB + 0.5);
    // The outline is two pixels wide when the sum is unfilled, so it stands out over the
    // separately filled band curves.
    painter.setPen(GraphPen(mBypassed ? kGraphBypassedOutline : kGraphTotalOutline, filled ? 1 : 2));
    painter.setBrush(filled ? QBrush(mBypassed ? kBypassedFill : kTotalFill) : QBrush(Qt::NoBrush));
    painter.drawPath(CurvePath(mTotalCurveY, y0));
    DrawZeroLine(painter);
}

void cParametricWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(GraphPen(kBorder, 1));
    // Drawn before the clip is set, because the clip lies inside the border and would cut it off.
    painter.drawRoundedRect(QRectF(0.5, 0.5, mNumberOfPoints - 1, mGraphHeight - 1), 5, 5);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(1, 1, mNumberOfPoints - 2, mGraphHeight - 2), 5, 5);
    painter.setClipPath(clip);
    if (mGridDirty)
        DrawGrid();
    painter.drawPixmap(0, 0, mGridPixmap);
    // Before Setup the widget shows just its border and grid.
    if (!mIsSetup)
        return;
    // Must precede the drawing below, which uses the stored curves as they are.
    ComputeResponses();
    if (mHPFBand)
        mHPFBand->Draw(painter);
    if (mFillSeparateCurves)
        for (const auto& band : mBands)
            DrawBandCurve(painter, *band);
    if (!mBands.empty())
        DrawTotalCurve(painter, !mFillSeparateCurves);
    // A disabled graph shows no handles, in line with the mouse handlers, which ignore it.
    if (!isEnabled())
        return;
    auto drawHandle = [&](QPoint centre, const QColor& colour, bool selected) {
        painter.setPen(GraphPen(colour, 2));
        painter.setBrush(selected ? colour.lighter(150) : QColor(0, 0, 0, 0));
        painter.drawEllipse(HandleRect(centre));
    };
    if (mHPFBand && mHPFBand->IsActive())
        drawHandle(mHPFBand->GetHandle(), mHPFBand->GetColour(), mSelectedBand == kHPFBandIndex);
    for (std::size_t i = 0; i < mBands.size(); ++i)
        drawHandle(QPoint(mBands[i]->mHandleX, mBands[i]->mHandleY), mBands[i]->mColour, mSelectedBand == int(i));
}

// Before Setup the geometry is left alone, as Setup works it out from the size at that time.
void cParametricWidget::resizeEvent(QResizeEvent*)
{
    if (mIsSetup)
        UpdateGeometry();
    mGridDirty = true;
    UpdateLater(this);
}

void cParametricWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // The grid's margins and labels depend on the enabled state.
        mGridDirty = true;
        UpdateLater(this);
    }
}

void cParametricWidget::mousePressEvent(QMouseEvent* event)
{
    if (!mIsSetup || !isEnabled() || event->button() != Qt::LeftButton)
        return;
    const QPoint touch = event->position().toPoint();
    // With the filter alone, a press anywhere on the graph takes hold of its handle, however far
    // away it is.
    if (mBands.empty()) {
        if (mHPFBand) {
            mDragOffsetX = mHPFBand->GetHandle().x() - touch.x();
            mDragOffsetY = mHPFBand->GetHandle().y() - touch.y();
            SelectBand(kHPFBandIndex, true);
        } else {
            SelectBand(kNoBand, true);
        }
        return;
    }
    // Handles up to 31 from the press can be taken. A band must be strictly nearer than the best
    // so far, so on equal distances the filter wins over a band and a lower band over a higher
    // one.
    int best = 32;
    int candidate = kNoBand;
    QPoint handle;
    if (mHPFBand && mHPFBand->IsActive()) {
        const int d = cKivUIUtility::GetDistanceFromRect(touch, HandleRect(mHPFBand->GetHandle()));
        if (d <= 31) {
            best = d;
            candidate = kHPFBandIndex;
            handle = mHPFBand->GetHandle();
        }
    }
    for (std::size_t i = 0; i < mBands.size(); ++i) {
        const QPoint centre(mBands[i]->mHandleX, mBands[i]->mHandleY);
        const int d = cKivUIUtility::GetDistanceFromRect(touch, HandleRect(centre));
        if (d < best) {
            best = d;
            candidate = int(i);
            handle = centre;
        }
    }
    if (candidate != kNoBand) {
        // Keeps the distance between press and handle so that the handle does not jump: pressing
        // at 205 with the handle at 200 stores -5, and moving to 215 puts it at 210.
        mDragOffsetX = handle.x() - touch.x();
        mDragOffsetY = handle.y() - touch.y();
    }
    // A press away from all handles selects kNoBand, and the moves that follow then drag nothing.
    SelectBand(candidate, true);
}

// The selection outlasts the release; dragging ends because mouseMoveEvent requires the left
// button to be down.
void cParametricWidget::mouseReleaseEvent(QMouseEvent*) {}

void cParametricWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!mIsSetup || !isEnabled() || !(event->buttons() & Qt::LeftButton) || mSelectedBand == kNoBand)
        return;
    const int newX = int(event->position().x()) + mDragOffsetX;
    const int newY = int(event->position().y()) + mDragOffsetY;
    if (mSelectedBand == kHPFBandIndex) {
        if (mHPFBand)
            mHPFBand->Drag(newX);
        return;
    }
    cPEQBand& band = *mBands[std::size_t(mSelectedBand)];
    const int x = std::clamp(newX, band.mMinX, std::max(band.mMinX, band.mMaxX));
    // A band without gain keeps its present row, whatever the vertical movement.
    const int y = std::clamp(band.mHasGain ? newY : int(band.mHandleY), band.mMinY, std::max(band.mMinY, band.mMaxY));
    band.mHandleX = x;
    band.mHandleY = y;
    // At the limits the exact gain is stored, since a whole row converts back only roughly. On a
    // 300-pixel graph of +/-20 dB, +15 dB lies at row 38, which would give 3822 instead of 3840.
    if (y <= band.mMinY)
        band.mGain = SWORD(band.mGainRangeMax * 256);
    else if (y >= band.mMaxY)
        band.mGain = SWORD(band.mGainRangeMin * 256);
    else
        band.mGain = SWORD((mMaximumDB - y / mPixelsPerDB) * 256);
    // The frequency ends are pinned to their exact codes for the same reason.
    if (x <= band.mMinX)
        band.mFrequency = UWORD(band.mFrequencyRangeMin);
    else if (x >= band.mMaxX)
        band.mFrequency = UWORD(band.mFrequencyRangeMax);
    else
        band.mFrequency = XToFrequencyCode(x);
    band.mDirty = true;
    UpdateLater(this);
}
