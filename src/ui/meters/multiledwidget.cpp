/*
 * Turns each level into the index of a prepared image and repaints when that index changes. A
 * value is stored by NewMeterValue and goes through UpdateStep to the threshold search; painting
 * later reads the stored step. mImages doubles as the mark of a finished Setup: without it Link is
 * refused, and painting and step updates do nothing.
 */
#include "ui/meters/multiledwidget.h"

#include "net/core/errorreport.h"
#include "ui/utility/widgetutility.h"

#include <QPainter>

sMultiLEDImages::sMultiLEDImages(UBYTE numberOfImages)
{
    // Leaves before the subtraction below, which would wrap to 255 in a UBYTE and send the search
    // past the end of empty vectors.
    if (numberOfImages == 0) {
        VX_REPORT_ERROR("sMultiLEDImages: a set needs at least one image");
        return;
    }
    mStepCount = UBYTE(numberOfImages - 1);
    mPixmaps.resize(numberOfImages);
    mThresholds.assign(numberOfImages, kMeterMinusInfinity);
}

void sMultiLEDImages::SetImage(const QImage& image, GAIN threshold, UBYTE index)
{
    if (index >= mPixmaps.size()) {
        VX_REPORT_ERROR("sMultiLEDImages: image %d past the set of %d", index, int(mPixmaps.size()));
        return;
    }
    mPixmaps[index] = QPixmap::fromImage(image);
    mThresholds[index] = threshold;
}

UBYTE sMultiLEDImages::GetStepForLevel(GAIN level) const
{
    // The search stops at the first threshold not reached, so thresholds from index 1 on should
    // ascend. With -60, -20 and 0 at indices 1 to 3, a level of -30 passes -60, stops at -20 and
    // gives step 1.
    UBYTE step = 0;
    while (step < mStepCount && mThresholds[step + 1] <= level)
        ++step;
    return step;
}

cMultiLEDWidget::cMultiLEDWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

cMultiLEDWidget::~cMultiLEDWidget()
{
    // Must happen in this destructor: once it ends, NewMeterValue is pure virtual again and a late
    // reading would have no handler.
    DestroyAudioObject();
}

void cMultiLEDWidget::Setup(const char* name, sMultiLEDImages* images, bool fixedSize)
{
    if (!images || images->IsEmpty()) {
        VX_REPORT_ERROR("cMultiLEDWidget::Setup(%s) without an image set", name);
        return;
    }
    if (mImages) {
        VX_REPORT_ERROR("Trying to setup %s on a previously set up cMultiLEDWidget!", name);
        return;
    }
    CreateNetObject(name);
    setObjectName(QString::fromLatin1(name));
    mStep = 0;
    mLevel = images->mThresholds[0];
    mImages = images;
    // Image 0 sets the size for the whole set; pictures are drawn unscaled from the top left
    // corner, so a larger one would be cut off.
    if (fixedSize)
        SetFixedSizeAndPolicy(images->mPixmaps[0].width(), images->mPixmaps[0].height());
    UpdateLater(this);
}

void cMultiLEDWidget::SetFixedSizeAndPolicy(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cMultiLEDWidget::NewMeterValue(GAIN level)
{
    mLevel = level;
    UpdateStep(false);
}

void cMultiLEDWidget::UpdateStep(bool force)
{
    if (!mImages)
        return;
    const UBYTE step = mImages->GetStepForLevel(mLevel.load());
    // The exchange stands first so that the new step is stored even when force is set.
    if (mStep.exchange(step) == step && !force)
        return;
    UpdateLater(this);
}

void cMultiLEDWidget::Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove)
{
    if (!mImages) {
        VX_REPORT_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    AddLevelLink(objectName, parameterMethod, remove);
    if (remove != 0) {
        mStep = 0;
        mLevel = mImages->mThresholds[0];
    }
    // While this flag is set, painting uses image 0 whatever mStep holds, so a reading that lands
    // after the reset above does not light the lamp.
    mUnlinked = remove != 0;
    UpdateLater(this);
}

void cMultiLEDWidget::paintEvent(QPaintEvent*)
{
    if (!mImages)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mImages->mPixmaps[mUnlinked.load() ? 0 : mStep.load()]);
}

void cMultiLEDWidget::resizeEvent(QResizeEvent*)
{
    if (mImages)
        UpdateStep(true);
}
