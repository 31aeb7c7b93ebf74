/*
 * Turns received levels into a bar length and supplies the inner meter with the lit and unlit
 * pictures to draw it. A level passes through NewMeterValue, the ballistics and LevelToPixels to
 * the inner meter, while Setup, resizing and role changes go through SetScale, which recomputes
 * the factors and then asks for pictures. Setup must come before linking or scaling. Since
 * mScaleMutex is not recursive, each method that holds it lets go before calling another that
 * takes it.
 */
#include "ui/meters/meterwidget.h"

#include "net/records/meteringutility.h"
#include "net/core/errorreport.h"
#include "ui/constants/graphicstypes.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QMutexLocker>
#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace {

// Highest type with an entry in the kWidgetTypes table of GetPixmapsFromGraphicsFactory; the two
// have to grow together.
constexpr int kLastMeterType = 6;
// Added to both ends of the range for the factory's pixmaps only (18 dB).
constexpr GAIN kFactoryRangeShift = 0x1200;

// The bar fills from the far end for the reduction-style types.
bool FillsFromOrigin(int type)
{
    return !(type == 1 || type == 2 || type == 5);
}

} // namespace

cMeterWidget::cMeterWidget(QWidget* parent)
    : QWidget(parent)
    , mInnerMeter(new cBasicMeterWidget(this))
{
    resize(5, 125);
    mMaxPixels = mInnerMeter->GetMaxPixels();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // NewMeterState emits this on the message pump, and Qt's automatic connection queues
    // UpdatePixmaps to the thread of the widget.
    connect(this, &cMeterWidget::RequestPixmapUpdate, this, &cMeterWidget::UpdatePixmaps);
}

cMeterWidget::~cMeterWidget()
{
    // Done while the mutex, the atomics and this class's overrides still exist, as a late level
    // would use them.
    DestroyAudioObject();
}

QSize cMeterWidget::sizeHint() const
{
    // Role 2 is a whole meter; roles 0 and 1 are the halves of a stereo pair and ask for less
    // width.
    return mStereoRole == 2 ? QSize(5, 3) : QSize(2, 3);
}

QSize cMeterWidget::minimumSizeHint() const
{
    return sizeHint();
}

// Works once per meter. The limits must differ, since SetScale divides by their distance. A type
// outside 0 to 6 is kept, but leaves the fill direction, the scale flag and, without images, the
// border at their defaults.
void cMeterWidget::Setup(const char* name, GAIN minGain, GAIN maxGain, int meterType, const sMeterImages* images,
                         GAIN attackStep, GAIN releaseStep)
{
    if (mSetUp) {
        VX_REPORT_ERROR("Trying to setup %s on a previously set up cMeterWidget!", name);
        return;
    }
    CreateNetObject(name);
    setObjectName(QString::fromLatin1(name));
    if (meterType >= 0 && meterType <= kLastMeterType) {
        mMeterType = meterType;
        mInnerMeter->mLitFromOrigin = FillsFromOrigin(meterType);
        // From type 3 on the scale is hidden, even if SetHideScale(false) was called before Setup.
        if (meterType >= 3)
            mShowScale = false;
    } else {
        mMeterType = meterType;
    }
    mImages = images;
    {
        QMutexLocker locker(&mScaleMutex);
        mMinGain = minGain;
        mMaxGain = maxGain;
    }
    mAttackStep = attackStep;
    mReleaseStep = releaseStep;
    // Has to be set before SetScale below, which refuses to work without it.
    mSetUp = true;

    bool opaque;
    if (!images) {
        opaque = true;
        if (meterType == 0 || meterType == 1)
            mBorderWidth = 1;
        else if (meterType >= 2 && meterType <= kLastMeterType)
            mBorderWidth = 0;
    } else {
        mBorderWidth = 0;
        // With caller images the bar counts as opaque when neither image has an alpha channel.
        opaque = !images->mOffImage.hasAlphaChannel() && !images->mOnImage.hasAlphaChannel();
    }
    if (opaque) {
        mInnerMeter->SetOpaquePaint();
        // Without a border the inner bar covers the whole widget, so Qt need not fill the
        // background first. With a border that fill stays on.
        if (mBorderWidth == 0)
            setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
    // Border width and range are settled by now, as SetScale needs both. The level comes after it,
    // because its conversion uses the new bar length.
    SetScale();
    ResetLevelAndRefresh();
}

// Types 1 and 2 rest at 0 dB, the others at minus infinity.
GAIN cMeterWidget::ResetLevelOfType() const
{
    return (mMeterType == 1 || mMeterType == 2) ? GAIN(0) : kMeterMinusInfinity;
}

void cMeterWidget::ResetLevel()
{
    // Makes the next level count as a first one, which NewMeterValue takes over unchanged.
    mHaveLevel = false;
    mLevel = ResetLevelOfType();
}

void cMeterWidget::ResetLevelAndRefresh()
{
    ResetLevel();
    RefreshLevelInPixels();
}

void cMeterWidget::NewMeterValue(GAIN level)
{
    // The exchange returns the old flag: the first level after a reset is shown at once, and later
    // ones move from the current level by the attack and release steps.
    if (!mHaveLevel.exchange(true))
        mLevel = level;
    else
        mLevel = cMeteringUtility::ApplyBallistics(mLevel.load(), level, mAttackStep.load(), mReleaseStep.load());
    RefreshLevelInPixels();
}

void cMeterWidget::NewMeterState(bool state)
{
    // Asks for new pictures just when the state differs from the last one, so repeated informs
    // cost nothing.
    if (mMeterState.exchange(state) != state)
        emit RequestPixmapUpdate();
}

// In linear mode, with a range of -60 to 0 dB (256 units per dB) and 120 pixels, -15 dB lies 11520
// units above the minimum; times 120/15360 that gives 90. The caller must not hold mScaleMutex.
int cMeterWidget::LevelToPixels(GAIN level)
{
    QMutexLocker locker(&mScaleMutex);
    int pixels;
    if (mLEDStepMode) {
        const int n = mLEDStepCount;
        if (n == 0 || !mLEDThresholds) {
            pixels = mMaxPixels;
        } else {
            // Counts the thresholds reached and stops at the first one above the level, which is
            // why the table must rise. With 12 steps on 120 pixels, a level between the third and
            // fourth threshold gives 3 steps, or 30 pixels.
            int i = 0;
            while (i < n && mLEDThresholds[i] <= level)
                ++i;
            // When every step is reached the full length is used directly, so that truncating the
            // float product cannot leave the bar a pixel short.
            pixels = i == n ? mMaxPixels : int(double(i) * double(mPixelsPerLEDStep));
        }
    } else if (level <= mMinGain) {
        pixels = 0;
    } else if (level >= mMaxGain) {
        pixels = mMaxPixels;
    } else {
        // The factor is a float; the product is formed in double and truncated.
        pixels = int(double(int(level) - int(mMinGain)) * double(mPixelsPerGainUnit));
    }
    // The upper bound is kept from going negative, because std::clamp is undefined when it lies
    // below the lower one.
    return std::clamp(pixels, 0, std::max(mMaxPixels, 0));
}

void cMeterWidget::RefreshLevelInPixels()
{
    mInnerMeter->SetLevelInPixels(LevelToPixels(mLevel.load()));
}

void cMeterWidget::SetLEDStepThresholds(UBYTE stepCount, const GAIN* thresholds, int alignment)
{
    if (stepCount != 0 && !thresholds) {
        VX_REPORT_ERROR("SetLEDStepThresholds: %d steps without a table", stepCount);
        return;
    }
    mInnerMeter->mAlignment = alignment;
    {
        // Mode, count, table and factor change together, so the pump cannot walk a new table with
        // an old count.
        QMutexLocker locker(&mScaleMutex);
        mLEDStepMode = true;
        mLEDStepCount = stepCount;
        mLEDThresholds = thresholds;
        mPixelsPerLEDStep = stepCount ? float(mMaxPixels) / float(stepCount) : 0.0f;
    }
    // Outside the lock, because the conversion takes the same mutex.
    RefreshLevelInPixels();
}

void cMeterWidget::SetAlignment(int alignment)
{
    if (mInnerMeter->mAlignment == alignment)
        return;
    bool ledMode;
    UBYTE count;
    const GAIN* table;
    {
        // The LED settings are copied and the lock released, since SetLEDStepThresholds takes it
        // again.
        QMutexLocker locker(&mScaleMutex);
        ledMode = mLEDStepMode;
        count = mLEDStepCount;
        table = mLEDThresholds;
    }
    if (ledMode) {
        SetLEDStepThresholds(count, table, alignment);
        return;
    }
    mInnerMeter->mAlignment = alignment;
    RefreshLevelInPixels();
}

void cMeterWidget::SetStereoRole(int role)
{
    // Kept even when SetScale refuses before Setup; Setup then lays the meter out with this role.
    mStereoRole = role;
    SetScale();
}

void cMeterWidget::SetHideScale(bool hide)
{
    const bool show = !hide;
    if (show == mShowScale)
        return;
    mShowScale = show;
    // Before Setup the flag is just remembered, as Setup fetches the pictures itself.
    if (mSetUp)
        emit RequestPixmapUpdate();
}

void cMeterWidget::SetShowScaleLabels(bool show)
{
    const bool tickOnly = !show;
    if (tickOnly == mTickOnlyScale)
        return;
    mTickOnlyScale = tickOnly;
    if (mSetUp)
        emit RequestPixmapUpdate();
}

void cMeterWidget::SetScale()
{
    if (!mSetUp) {
        VX_REPORT_ERROR("SetScale() on cMeterWidget before Setup() (did you call SetStereo()?)");
        return;
    }
    const int w = width();
    const int h = height();
    // A stereo half has no border on the side where it meets the other. At 5 by 125 with a border
    // of 1, role 0 gets x 1 and width 4, role 1 gets x 0 and width 4, and a whole meter gets x 1
    // and width 3; the height is 123 in each case.
    QRect inner(0, 0, w, h);
    if (mBorderWidth == 1) {
        if (mStereoRole == 0)
            inner = QRect(1, 1, w - 1, h - 2);
        else if (mStereoRole == 1)
            inner = QRect(0, 1, w - 1, h - 2);
        else
            inner = QRect(1, 1, w - 2, h - 2);
    } else if (mBorderWidth != 0) {
        VX_REPORT_ERROR("Unhandled mBorderWidth %d", mBorderWidth);
    }
    // The geometry goes first, because GetMaxPixels is asked for the resized inner meter below.
    mInnerMeter->setGeometry(inner);
    {
        QMutexLocker locker(&mScaleMutex);
        mMaxPixels = mInnerMeter->GetMaxPixels();
        mPixelsPerGainUnit = float(mMaxPixels) / float(std::abs(int(mMaxGain) - int(mMinGain)));
        if (mLEDStepMode)
            mPixelsPerLEDStep = mLEDStepCount ? float(mMaxPixels) / float(mLEDStepCount) : 0.0f;
    }
    // Called after the lock is released, since fetching factory pictures reads the range under the
    // same mutex. The level is not converted again here; resizeEvent and Setup do that afterwards.
    UpdatePixmaps();
}

void cMeterWidget::UpdatePixmaps()
{
    // Several changes while hidden collapse into one pending flag, and the fetch then uses the
    // size and look of that moment.
    if (mPicturesWhenShown && !isVisible()) {
        mPicturesPending = true;
        return;
    }
    FetchPictures();
}

void cMeterWidget::FetchPictures()
{
    mPicturesPending = false;
    if (mImages)
        BuildPixmapsFromImages();
    else
        GetPixmapsFromGraphicsFactory();
    UpdateLater(mInnerMeter);
    UpdateLater(this);
}

void cMeterWidget::GetPixmapsFromGraphicsFactory()
{
    // Indexed by meter type. Two cases override the entry: types 1 and 2 use 10 while the meter
    // state is false, and a stereo half of type 0 uses 1.
    static constexpr int kWidgetTypes[] = { 0, 6, 6, 2, 4, 4, 5 };
    int widgetType;
    bool stereo = false;
    bool shift = true;
    if (mMeterType >= 0 && mMeterType <= kLastMeterType) {
        widgetType = kWidgetTypes[mMeterType];
        if ((mMeterType == 1 || mMeterType == 2) && !mMeterState.load())
            widgetType = 10;
        if (mMeterType == 0 && mStereoRole != 2) {
            stereo = true;
            widgetType = 1;
        }
        shift = mMeterType != 1;
    } else {
        VX_REPORT_ERROR("Meter graphics NYI");
        widgetType = 0;
    }
    GAIN lower;
    GAIN upper;
    {
        QMutexLocker locker(&mScaleMutex);
        lower = mMinGain;
        upper = mMaxGain;
    }
    // Affects the pictures alone; LevelToPixels keeps the real range. For -60 to 0 dB the factory
    // is asked for -42 to +18 dB. Type 1 is passed unshifted.
    if (shift) {
        lower = GAIN(lower + kFactoryRangeShift);
        upper = GAIN(upper + kFactoryRangeShift);
    }
    const QSize innerSize = mInnerMeter->size();
    const bool horizontal = mInnerMeter->mAlignment == 1;
    // For alignment 1 the factory is asked for an upright bar, which is rotated afterwards: an
    // inner area of 123 by 3 is requested as 3 by 123.
    const QSize barSize = horizontal ? innerSize.transposed() : innerSize;
    const eWidgetType type = static_cast<eWidgetType>(widgetType);
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    QPixmap lit;
    QPixmap unlit;
    if (stereo) {
        const auto side = static_cast<eStereoMeterSubType>(mStereoRole == 0 ? 1 : 2);
        mBackground = factory->GetStereoMeterBorderedBackground(size(), side, type);
        if (mShowScale) {
            lit = factory->GetScaledStereoMeter(barSize, lower, upper, side, type,
                                                mTickOnlyScale ? GRAPHICS_SCALED_LIT_TICKS : GRAPHICS_SCALED_LIT);
            unlit = factory->GetScaledStereoMeter(barSize, lower, upper, side, type,
                                                  mTickOnlyScale ? GRAPHICS_SCALED_UNLIT_TICKS : GRAPHICS_SCALED_UNLIT);
        } else {
            lit = factory->GetStereoMeterGradient(barSize, lower, upper, side, GRAPHICS_LIT);
            unlit = factory->GetStereoMeterGradient(barSize, lower, upper, side, GRAPHICS_UNLIT);
        }
    } else {
        mBackground = factory->GetMeterBorderedBackground(size(), type);
        if (mShowScale) {
            lit = factory->GetScaledMeter(barSize, lower, upper, type,
                                          mTickOnlyScale ? GRAPHICS_SCALED_LIT_TICKS : GRAPHICS_SCALED_LIT);
            unlit = factory->GetScaledMeter(barSize, lower, upper, type,
                                            mTickOnlyScale ? GRAPHICS_SCALED_UNLIT_TICKS : GRAPHICS_SCALED_UNLIT);
        } else {
            lit = factory->GetMeterGradient(barSize, lower, upper, type, GRAPHICS_LIT);
            unlit = factory->GetMeterGradient(barSize, lower, upper, type, GRAPHICS_UNLIT);
        }
    }
    if (horizontal) {
        cDrawingUtility::RotatePixmapClockwise(lit);
        cDrawingUtility::RotatePixmapClockwise(unlit);
    }
    mInnerMeter->mLitPixmap = lit;
    mInnerMeter->mUnlitPixmap = unlit;
}

// Images are drawn unscaled. A smaller one is centred, so a width of 14 in 20 starts at x 3; a
// larger one starts at 0 and is cut off at the right or bottom.
void cMeterWidget::BuildPixmapsFromImages()
{
    const QSize size = mInnerMeter->size();
    auto build = [&size](const QImage& image) {
        QPixmap pixmap(size);
        pixmap.fill(QColor(0, 0, 0, 0));
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        const int x = image.width() < size.width() ? (size.width() - image.width()) / 2 : 0;
        const int y = image.height() < size.height() ? (size.height() - image.height()) / 2 : 0;
        painter.drawImage(x, y, image);
        return pixmap;
    };
    mInnerMeter->mUnlitPixmap = build(mImages->mOffImage);
    mInnerMeter->mLitPixmap = build(mImages->mOnImage);
    // A null background makes paintEvent draw nothing around the bar.
    mBackground = QPixmap();
}

void cMeterWidget::Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove)
{
    if (!mSetUp) {
        VX_REPORT_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    AddLevelLink(objectName, parameterMethod, remove);
    // Removing a link also drops the last level, so a later link starts from its own first value
    // instead of gliding from the old one.
    if (remove != 0)
        ResetLevelAndRefresh();
    mInnerMeter->mShowUnlitOnly = remove != 0;
    UpdateLater(mInnerMeter);
}

void cMeterWidget::paintEvent(QPaintEvent*)
{
    // Has to precede the background check: until the first fetch the background is null, and a
    // deferred meter would return without ever getting its pictures.
    if (mPicturesPending)
        FetchPictures();
    if (!mSetUp || mBackground.isNull())
        return;
    QPainter painter(this);
    // The border around the opaque bar: drawn a rectangle of the paint region at a time.
    cDrawingUtility::DrawInClipRects(&painter, [&] { painter.drawPixmap(0, 0, mBackground); });
}

void cMeterWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (mPicturesPending)
        FetchPictures();
}

void cMeterWidget::resizeEvent(QResizeEvent*)
{
    if (!mSetUp)
        return;
    // The scale comes first, because the level is converted with the new bar length. Levels set
    // before this resize would otherwise keep their old pixel length until the next one arrived.
    SetScale();
    RefreshLevelInPixels();
}
