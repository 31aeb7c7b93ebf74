/*
 * Shows a level as a bar with a held peak marker above it. Each reading goes through the
 * ballistics into mLevel, which sets the bar, while the raw reading competes for the marker;
 * EvaluateLocked turns both into pixels and passes them to the inner painter, which repaints the
 * rows affected. Setup has to run first, because it supplies the range from which SetScale works
 * out pixels per level unit. The evaluation mutex is not recursive, so methods that take it are
 * called with it released, and those ending in Locked with it held.
 */
#include "ui/meters/peakholdmeterwidget.h"

#include "console/metering/meteringutility.h"
#include "net/core/errorreport.h"
#include "ui/constants/graphicstypes.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QMutexLocker>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// Counted in evaluations, not in a unit of time, so the real duration depends on how often
// readings arrive.
constexpr UBYTE kDefaultHoldTime = 25;

} // namespace

cInnerPeakHoldMeterWidget::cInnerPeakHoldMeterWidget(QWidget* parent)
    : cBasicMeterWidget(parent)
{
    resize(9, 78);
    // Stored by hand because Qt holds back the resize event of a hidden widget until it is shown,
    // and SetBarAndPeak may need the size earlier.
    mHeight.store(78);
    mWidth.store(9);
}

void cInnerPeakHoldMeterWidget::SetBarAndPeak(int barPixels, int peakRow)
{
    // Comparing and storing are separate steps here; EvaluateLocked makes the call under its
    // mutex, which keeps two updates from mixing.
    const int oldBar = GetLevelInPixels();
    const int oldPeak = mPeakRow.load(std::memory_order_relaxed);
    if (oldBar == barPixels && oldPeak == peakRow)
        return;
    StoreLevelInPixels(barPixels);
    mPeakRow.store(peakRow, std::memory_order_relaxed);
    // One rectangle spans the old and new positions of both bar and marker, so the old marker is
    // erased too. With a height of 78, a bar going from 20 to 30 and a marker staying at 40, rows
    // 38 to 58 are repainted.
    const int hi = std::max({ oldBar, barPixels, oldPeak, peakRow });
    const int lo = std::min({ oldBar, barPixels, oldPeak, peakRow });
    const int h = mHeight.load(std::memory_order_relaxed);
    UpdateRectLater(this, QRect(QPoint(0, h - hi), QPoint(mWidth.load(std::memory_order_relaxed) - 1, h - lo)));
}

void cInnerPeakHoldMeterWidget::resizeEvent(QResizeEvent*)
{
    mHeight.store(height(), std::memory_order_relaxed);
    mWidth.store(width(), std::memory_order_relaxed);
}

void cInnerPeakHoldMeterWidget::paintEvent(QPaintEvent*)
{
    const bool highlighted = mHighlighted.load();
    // This painter uses its own two pairs of pictures and not the pair inherited from the basic
    // bar. Switching the highlight therefore needs a flag and a repaint, with no new pictures.
    const QPixmap& lit = highlighted ? mHighlightLit : mNormalLit;
    const QPixmap& unlit = highlighted ? mHighlightUnlit : mNormalUnlit;
    QPainter painter(this);
    if (mShowUnlitOnly.load()) {
        painter.drawPixmap(0, 0, unlit);
        return;
    }
    const int w = width();
    const int h = height();
    const int bar = GetLevelInPixels();
    const QRect above(0, 0, w, h - bar);
    const QRect below(0, h - bar, w, bar);
    if (!above.isEmpty())
        painter.drawPixmap(above, unlit, above);
    if (!below.isEmpty())
        painter.drawPixmap(below, lit, below);
    // The marker: one row of the lit picture; a peak row of 0 falls below the painter.
    const QRect marker(0, h - GetPeakRow(), w, 1);
    painter.drawPixmap(marker, lit, marker);
}

cPeakHoldMeterWidget::cPeakHoldMeterWidget(QWidget* parent)
    : QWidget(parent)
    , mInner(nullptr)
{
    resize(11, 80);
    mInner = new cInnerPeakHoldMeterWidget(this);
    mMaxPixels = mInner->GetMaxPixels();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // With Qt's default connection type, a signal emitted on another thread is queued to the
    // widget's own thread, where pixmaps may be replaced.
    connect(this, &cPeakHoldMeterWidget::RequestPixmapUpdate, this, &cPeakHoldMeterWidget::UpdatePixmaps);
}

cPeakHoldMeterWidget::~cPeakHoldMeterWidget()
{
    DestroyAudioObject();
}

void cPeakHoldMeterWidget::Setup(const char* name, GAIN bottom, GAIN top, int meterType, GAIN attackStep,
                                 GAIN releaseStep)
{
    if (mSetUp.load()) {
        VX_REPORT_ERROR("Trying to setup %s on a previously set up cPeakHoldMeterWidget!", name);
        return;
    }
    CreateNetObject(name);
    setObjectName(QString::fromLatin1(name));
    mMeterType = meterType;
    {
        QMutexLocker locker(&mEvaluationMutex);
        mBottom = bottom;
        mTop = top;
    }
    mAttackStep.store(attackStep);
    mReleaseStep.store(releaseStep);
    // Set before SetScale(), which refuses to run without it. The scale must in turn exist before
    // ResetLevel() and SetHoldTime(), as both evaluate the level in pixels.
    mSetUp.store(true);
    mInner->SetOpaquePaint();
    SetScale();
    ResetLevel();
    SetHoldTime(kDefaultHoldTime);
}

int cPeakHoldMeterWidget::LevelToPixelsLocked(GAIN level) const
{
    if (level <= mBottom)
        return 0;
    if (level >= mTop)
        return mMaxPixels;
    // The fraction is cut off. With a bottom of -160, a top of 0 and 80 pixels, one unit is 0.5
    // pixel, so a level of -101 gives 59 * 0.5 = 29.5 and thus 29.
    const int pixels = int(double(int(level) - int(mBottom)) * double(mPixelsPerUnit));
    return std::clamp(pixels, 0, std::max(mMaxPixels, 0));
}

void cPeakHoldMeterWidget::EvaluateLocked(GAIN incoming)
{
    const int bar = LevelToPixelsLocked(mLevel.load());
    // The reading that sets a peak counts as the first of its hold. With a hold time of 3, the
    // readings 50, 20, 20, 20 keep the marker at 50 for three evaluations, and the fourth moves it
    // to 20. An equal reading does not restart the hold, because the comparison is strict.
    if (mHoldCounter == mHoldTime || mHeldPeak < incoming) {
        mHeldPeak = incoming;
        mPeakRow = LevelToPixelsLocked(incoming);
        mHoldCounter = 1;
    } else {
        ++mHoldCounter;
    }
    mInner->SetBarAndPeak(bar, mPeakRow);
}

void cPeakHoldMeterWidget::NewMeterValue(GAIN level)
{
    QMutexLocker locker(&mEvaluationMutex);
    // The first reading after a reset is taken as it is; otherwise the bar would have to climb
    // from -32767 by attack steps.
    if (!mHaveLevel) {
        mLevel.store(level);
        mHaveLevel = true;
    } else {
        mLevel.store(cMeteringUtility::ApplyBallistics(mLevel.load(), level, mAttackStep.load(), mReleaseStep.load()));
    }
    EvaluateLocked(level);
}

void cPeakHoldMeterWidget::ResetLevel()
{
    QMutexLocker locker(&mEvaluationMutex);
    mHaveLevel = false;
    mLevel.store(kMeterMinusInfinity);
    // With the held peak at the lowest level, the next reading above -32767 takes the marker at
    // once.
    mHeldPeak = kMeterMinusInfinity;
    EvaluateLocked(kMeterMinusInfinity);
}

void cPeakHoldMeterWidget::SetHoldTime(UBYTE values)
{
    QMutexLocker locker(&mEvaluationMutex);
    mHoldTime = values;
    // The hold ends when the counter equals the hold time, so a counter already past a newly
    // shortened time would miss it. Starting from 0 avoids that, and the evaluation below counts
    // as the first.
    mHoldCounter = 0;
    EvaluateLocked(mLevel.load());
}

void cPeakHoldMeterWidget::SetHighlighted(bool on)
{
    if (mInner->IsHighlighted() == on)
        return;
    mInner->SetHighlighted(on);
    UpdateLater(mInner);
}

void cPeakHoldMeterWidget::Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove)
{
    if (!mSetUp.load()) {
        VX_REPORT_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    AddLevelLink(objectName, parameterMethod, remove);
    if (remove != 0)
        ResetLevel();
    mInner->mShowUnlitOnly.store(remove != 0);
    UpdateLater(mInner);
}

void cPeakHoldMeterWidget::SetScale()
{
    if (!mSetUp.load()) {
        VX_REPORT_ERROR("SetScale() on cMeterWidget before Setup() (did you call SetStereo()?)");
        return;
    }
    // The inner painter is resized first because the scale is taken from its new height: an outer
    // height of 80 with a border of 1 leaves 78 pixels.
    mInner->setGeometry(mBorderWidth, mBorderWidth, width() - 2 * mBorderWidth, height() - 2 * mBorderWidth);
    {
        QMutexLocker locker(&mEvaluationMutex);
        mMaxPixels = mInner->height();
        const int range = std::abs(int(mTop) - int(mBottom));
        // A range of 0 is outside the contract; it gives an empty scale, not a division by zero.
        mPixelsPerUnit = range ? float(mMaxPixels) / float(range) : 0.0f;
    }
    // Called after the locked block has closed, since UpdatePixmaps takes the same mutex and would
    // otherwise wait for itself.
    UpdatePixmaps();
}

void cPeakHoldMeterWidget::UpdatePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mBackground = factory->GetMeterBorderedBackground(size(), AMBER_GRADIENT_METER);
    const QSize barSize = mInner->size();
    GAIN bottom;
    GAIN top;
    {
        // The range is copied out so that the mutex is free while the factory supplies the
        // pictures and a reading need not wait for them.
        QMutexLocker locker(&mEvaluationMutex);
        bottom = mBottom;
        top = mTop;
    }
    // All four are requested at the inner painter's size, because it copies each area from the
    // same coordinates in the picture.
    mInner->mNormalLit = factory->GetMeterGradient(barSize, bottom, top, AMBER_GRADIENT_METER, GRAPHICS_LIT);
    mInner->mNormalUnlit = factory->GetMeterGradient(barSize, bottom, top, AMBER_GRADIENT_METER, GRAPHICS_UNLIT);
    mInner->mHighlightLit = factory->GetMeterGradient(barSize, bottom, top, PINK_GRADIENT_METER, GRAPHICS_LIT);
    mInner->mHighlightUnlit = factory->GetMeterGradient(barSize, bottom, top, PINK_GRADIENT_METER, GRAPHICS_UNLIT);
    UpdateLater(mInner);
    UpdateLater(this);
}

void cPeakHoldMeterWidget::paintEvent(QPaintEvent*)
{
    if (!mSetUp.load())
        return;
    QPainter painter(this);
    // Behind the opaque bar: drawn a rectangle of the paint region at a time.
    cDrawingUtility::DrawInClipRects(&painter, [&] { painter.drawPixmap(0, 0, mBackground); });
}

void cPeakHoldMeterWidget::resizeEvent(QResizeEvent*)
{
    if (!mSetUp.load())
        return;
    SetScale();
    // Locked only now, as SetScale() takes the mutex itself. Evaluating the stored level fits the
    // bar to the new height without another ballistics step, though it does advance the hold
    // counter.
    QMutexLocker locker(&mEvaluationMutex);
    EvaluateLocked(mLevel.load());
}
