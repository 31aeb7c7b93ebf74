/*
 * Moves a level towards the incoming values, looks up the frame that stands for it and paints that
 * picture. NewMeterValue and PositionChanged set the level and then call UpdateFrameLocked, which
 * repaints only when the frame changes or the caller forces it. Resets and unlinks go through
 * RestAtFrameLocked instead, which sets frame and level together. Setup has to come before Link;
 * until it has run there is no frame set, and nothing is looked up or drawn. A frame set either
 * loads its pictures on demand or renders them all in its constructor.
 */
#include "ui/meters/vumeterwidget.h"

#include "console/metering/meteringutility.h"
#include "net/core/errorreport.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QMutexLocker>
#include <QPainter>
#include <algorithm>
#include <cmath>

UBYTE sVUMeterFrameLevels::FindFrame(GAIN level) const
{
    if (mLastFrame == 0 || mLevels[mLastFrame] <= level)
        return mLastFrame;
    const GAIN* end = mLevels + mLastFrame + 1;
    // The test above guarantees a level higher than this one in the table, so the index never
    // passes mLastFrame. With levels -60, -40, -20 and 0, a level of -30 gives frame 2, -40 gives
    // 1 and -90 gives 0.
    return UBYTE(std::lower_bound(mLevels, end, level) - mLevels);
}

sVUMeterImages::sVUMeterImages(UWORD frameCount, const sVUMeterFrameLevels* levels, const QString* names)
    : mFrames(frameCount)
    , mFrameCount(frameCount)
    , mFrameLevels(levels)
{
    if (names)
        mNames.assign(names, names + frameCount);
}

sVUMeterImages::sVUMeterImages(UWORD frameCount, const sVUMeterFrameLevels* levels, const QPixmap& background,
                               const QPixmap& needle, const QPixmap& overlay, double startAngle, double endAngle,
                               double angleStep, float pivotX, float pivotY, int needleX, int needleY,
                               int needleSquash, const QRect& crop)
    : mFrames(frameCount)
    , mFrameCount(frameCount)
    , mFrameLevels(levels)
{
    for (UWORD i = 0; i < frameCount; ++i) {
        // The bounds are sorted because the sweep may run either way and std::clamp needs the
        // lower one first. From -45 to 45 in steps of 10, frame 10 would stand at 55 and is held
        // at 45.
        const double angle = std::clamp(startAngle + i * angleStep, std::min(startAngle, endAngle),
                                        std::max(startAngle, endAngle));
        QPixmap canvas = background.copy();
        QPainter painter(&canvas);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        painter.setClipRect(crop);
        QPixmap layer(canvas.size());
        // A new pixmap has undefined contents, so it is made transparent before the needle is
        // drawn on it.
        layer.fill(QColor(0, 0, 0, 0));
        {
            QPainter needlePainter(&layer);
            cDrawingUtility::SetHighQualityRenderHints(&needlePainter);
            // These act on a point in reverse order: the pivot moves to the origin, the needle
            // turns, and the pivot moves back.
            needlePainter.translate(pivotX, pivotY);
            needlePainter.rotate(angle);
            needlePainter.translate(-pivotX, -pivotY);
            needlePainter.drawPixmap(needleX, needleY, needle);
        }
        // Drawing the whole layer into a shorter rectangle squashes it: with 200 rows and a
        // needleSquash of 10, row 100 lands at 95. The overlay keeps the full height.
        painter.drawPixmap(QRect(0, 0, canvas.width(), canvas.height() - needleSquash), layer);
        painter.drawPixmap(QRect(0, 0, canvas.width(), canvas.height()), overlay);
        painter.end();
        mFrames[i] = canvas.copy(crop);
    }
}

sVUMeterImages::~sVUMeterImages() = default;

const QPixmap& sVUMeterImages::GetFrame(UWORD frame)
{
    // There is no range check: the frame must be below mFrameCount. A picture that fails to load
    // stays null, so the next call tries again.
    QPixmap& picture = mFrames[frame];
    if (picture.isNull() && frame < mNames.size())
        picture.load(mNames[frame]);
    return picture;
}

void sVUMeterImages::SaveAll(const QString& prefix) const
{
    for (UWORD i = 0; i < mFrameCount; ++i) {
        const QString file = prefix + QStringLiteral("_") + QString::number(i + 1) + QStringLiteral(".png");
        const QByteArray name = file.toLocal8Bit();
        if (mFrames[i].save(file, "PNG", 100))
            VX_REPORT_EVENT("Saved: %s", name.constData());
        else
            VX_REPORT_ERROR("Failed to save: %s", name.constData());
    }
}

void sVUMeterImages::SaveBackground(const QString& prefix, const QPixmap* background, const QPixmap* overlay)
{
    const QString file = prefix + QStringLiteral("VUBackground.png");
    const QByteArray name = file.toLocal8Bit();
    if (!background || !overlay) {
        VX_REPORT_ERROR("Failed to save: %s", name.constData());
        return;
    }
    QPixmap canvas = background->copy();
    {
        QPainter painter(&canvas);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        painter.drawPixmap(QRect(QPoint(0, 0), canvas.size()), *overlay);
    }
    if (canvas.save(file, "PNG", 100))
        VX_REPORT_EVENT("Saved: %s", name.constData());
    else
        VX_REPORT_ERROR("Failed to save: %s", name.constData());
}

cVUMeterWidget::cVUMeterWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

cVUMeterWidget::~cVUMeterWidget()
{
    DestroyAudioObject();
}

void cVUMeterWidget::Setup(const char* name, sVUMeterImages* frameSet, bool fixedSize, GAIN attackStep,
                           GAIN releaseStep, GAIN levelOffset)
{
    if (!frameSet || frameSet->mFrameCount == 0 || !frameSet->mFrameLevels) {
        VX_REPORT_ERROR("cVUMeterWidget %s: Setup without frames", name);
        return;
    }
    CreateNetObject(name);
    setObjectName(QString::fromLatin1(name));
    {
        QMutexLocker locker(&mLevelMutex);
        mFrameSet = frameSet;
        // Reads mFrameSet, so it has to follow the assignment. Clearing the flag below lets the
        // first value after Setup show directly, without ballistics.
        RestAtFrameLocked(0);
        mHaveLevel = false;
    }
    mAttackStep.store(attackStep);
    mReleaseStep.store(releaseStep);
    mLevelOffset.store(levelOffset);
    if (fixedSize) {
        const QPixmap& first = frameSet->GetFrame(0);
        setFixedSize(first.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // RestAtFrameLocked repaints only when the frame number changes, so a new set shown at the
    // same frame 0 needs this call.
    UpdateLater(this);
}

void cVUMeterWidget::RestAtFrameLocked(UWORD frame)
{
    // A reset or an unlink that moves the needle repaints: the frame update that follows finds the
    // frame already stored and would leave the old needle on the screen.
    const bool moved = mFrame.exchange(frame) != frame;
    // The levels rise strictly, so FindFrame on this one returns the same frame again.
    mLevel.store(mFrameSet->mFrameLevels->mLevels[frame]);
    if (moved)
        UpdateLater(this);
}

void cVUMeterWidget::SetMeterType(int type)
{
    mMeterType.store(type);
    // This takes mLevelMutex itself. Locking before the call would deadlock, as a QMutex is not
    // recursive.
    ResetMeterBallistics();
    QMutexLocker locker(&mLevelMutex);
    UpdateFrameLocked(false);
}

void cVUMeterWidget::ResetMeterBallistics()
{
    QMutexLocker locker(&mLevelMutex);
    if (!mFrameSet)
        return;
    const int type = mMeterType.load();
    if (type == 0) {
        RestAtFrameLocked(0);
    } else if (type == 1) {
        // The level table and the pictures may differ in number: a last frame of 30 with 25
        // pictures rests at 24.
        RestAtFrameLocked(std::min<UWORD>(mFrameSet->mFrameLevels->mLastFrame, mFrameSet->mFrameCount - 1));
    } else {
        VX_REPORT_ERROR("Unahndled Type: %d", type);
        return;
    }
    mHaveLevel = false;
}

void cVUMeterWidget::NewMeterValue(GAIN level)
{
    QMutexLocker locker(&mLevelMutex);
    const int type = mMeterType.load();
    if (type != 0 && type != 1) {
        VX_REPORT_ERROR("Unahndled Type: %d", type);
        mHaveLevel = true;
    } else {
        const GAIN input = type == 0 ? GAIN(level + mLevelOffset.load()) : level;
        // The first value after a reset is taken as it is; otherwise the needle would have to work
        // its way from the rest level by the attack and release steps.
        if (!mHaveLevel) {
            mLevel.store(input);
            mHaveLevel = true;
        } else {
            mLevel.store(cMeteringUtility::ApplyBallistics(mLevel.load(), input, mAttackStep.load(), mReleaseStep.load()));
        }
    }
    UpdateFrameLocked(false);
}

void cVUMeterWidget::UpdateFrameLocked(bool force)
{
    if (!mFrameSet)
        return;
    const UWORD frame = std::min<UWORD>(mFrameSet->mFrameLevels->FindFrame(mLevel.load()), mFrameSet->mFrameCount - 1);
    if (!force && frame == mFrame.load())
        return;
    mFrame.store(frame);
    UpdateLater(this);
}

void cVUMeterWidget::PositionChanged(float position)
{
    QMutexLocker locker(&mLevelMutex);
    if (!mFrameSet)
        return;
    // Positions outside 0 .. 1 are taken as the nearest end, so the index stays inside the table.
    const float clamped = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
    // Truncation leaves the last frame to position 1: with 31 frames, 0.5 gives 15 and 0.99 gives
    // 29.
    const UBYTE index = UBYTE(int((mFrameSet->mFrameCount - 1) * clamped));
    mLevel.store(mFrameSet->mFrameLevels->mLevels[std::min<int>(index, mFrameSet->mFrameLevels->mLastFrame)]);
    UpdateFrameLocked(false);
}

void cVUMeterWidget::Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove)
{
    // RestAtFrameLocked below uses the frame set without checking it.
    if (!mFrameSet) {
        VX_REPORT_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    AddLevelLink(objectName, parameterMethod, remove);
    if (remove != 0) {
        QMutexLocker locker(&mLevelMutex);
        RestAtFrameLocked(0);
    }
}

void cVUMeterWidget::paintEvent(QPaintEvent*)
{
    if (!mFrameSet)
        return;
    const QPixmap& picture = mFrameSet->GetFrame(mFrame.load());
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void cVUMeterWidget::resizeEvent(QResizeEvent*)
{
    QMutexLocker locker(&mLevelMutex);
    UpdateFrameLocked(true);
}
