/*
 * Shows a position as a turned knob, either drawn here or taken from a picture record, and turns
 * mouse drags into new positions. Pictures are built late and in two stages: the knob at rest,
 * rebuilt when mRotaryValid is false, and its turned copy, rebuilt when mTurnedPixmapValid is
 * false. Setters store their values, clear a flag and ask for a repaint; paintEvent then builds
 * what is out of date. A movement therefore costs one rotation of a pixmap, not a new drawing of
 * the knob.
 */
#include "ui/controls/rotarywidget.h"

#include "ui/controls/draggedusercontrol.h"
#include "ui/utility/drawingutility.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The ring of a control shown as attached to the external control.
QPen ConnectionPen()
{
    return QPen(QBrush(QColor(255, 165, 0, 255)), 4, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

// The picture centred on a widget of the size: one pixmap for every rotary of a picture record
// and size (the knobs of a row of strips), through the pixmap cache.
QPixmap CentredImage(const QImage& image, QSize size)
{
    // The key has to name all that the drawing depends on, here the picture and the widget size;
    // otherwise rotaries that differ would share one pixmap.
    const QString key =
        QStringLiteral("vx.rotary centred %1 %2x%3").arg(image.cacheKey()).arg(size.width()).arg(size.height());
    return cDrawingUtility::SharedPicture(key, [&image, size] {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // A picture 40 wide in a widget 50 wide starts at x 5. A larger picture starts at 0 and is
        // cut off at the right or bottom.
        const int x = image.width() < size.width() ? (size.width() - image.width()) / 2 : 0;
        const int y = image.height() < size.height() ? (size.height() - image.height()) / 2 : 0;
        painter.drawImage(x, y, image);
        painter.end();
        return pixmap;
    });
}

} // namespace

cRotaryWidget::cRotaryWidget(QWidget* parent)
    : cUserControl(parent)
{
    SetArcStyle(0);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    ComputeGeometry();
    // Connected before the emit below, or the first request would be lost.
    connect(this, &cRotaryWidget::RequestPixmapUpdate, this, &cRotaryWidget::InvalidateRotary);
    emit RequestPixmapUpdate();
}

cRotaryWidget::~cRotaryWidget()
{
    EmitAboutToBeDeleted();
}

// Cuts the position down to a whole step and returns degrees. With 100 steps of 3 degrees from 0,
// position 0.505 is step 50 and gives 150.
int cRotaryWidget::AngleOf(float position) const
{
    const int steps = std::clamp(static_cast<int>(position * static_cast<float>(mStepCount)), 0, int(mStepCount));
    return std::clamp(mStartAngle + steps * mStepSize, mStartAngle, mEndAngle);
}

// Draws nothing itself, so a driver may call it from the message pump. The angle is stored before
// the flag is cleared, so that a paint which finds the flag cleared also finds the new angle.
void cRotaryWidget::SetPosition(float position)
{
    position = std::clamp(position, 0.0f, 1.0f);
    StorePosition(position);
    mAngle = AngleOf(position);
    mTurnedPixmapValid = false;
    RepaintLater();
}

void cRotaryWidget::SetPositionFromUser(float position)
{
    StorePositionFromUser(position);
}

void cRotaryWidget::SetRotaryImage(const sRotaryImages* images, bool resizeToImage)
{
    // The record is kept by pointer, not copied, so it must not be null and has to outlive its use
    // by the widget.
    mRotaryImages = images;
    // Step size and count are held as bytes, so neither may exceed 255. Their product is the
    // sweep: 100 steps of 3 degrees give 300.
    mStepSize = static_cast<UBYTE>(images->mStepSize);
    mStepCount = static_cast<UBYTE>(images->mStepCount);
    mStartAngle = 0;
    mEndAngle = mStepCount * mStepSize;
    mSweep = mEndAngle - mStartAngle;
    if (resizeToImage)
        SetRotarySize(images->mNormalBackground.width(), images->mNormalBackground.height());
    emit RequestPixmapUpdate();
    // The position stays, but its angle has to be worked out again with the new steps; this also
    // discards the turned pixmap of the old pointer.
    SetPosition(GetPosition());
}

void cRotaryWidget::SetArcStyle(int style)
{
    switch (style) {
    case 0:
        mArcOn = false;
        break;
    case 1:
        mArcOn = true;
        // Arc angles follow Qt: 0 is at three o'clock and they grow anticlockwise. A start of 45
        // gives 225, the lower left.
        mArcStart = mStartAngle + 180;
        mArcOffset = 0;
        break;
    case 2:
        mArcOn = true;
        // 90 is twelve o'clock, so this arc starts at the top, with half the sweep as its offset.
        mArcStart = 90;
        mArcOffset = mSweep / 2;
        break;
    default:
        // An unknown style leaves the present one in place.
        break;
    }
    RepaintLater();
}

void cRotaryWidget::SetArcColour(const QColor& colour)
{
    // The colour can be part of the knob pixmap, so a repaint alone would not show it.
    mColour = colour;
    emit RequestPixmapUpdate();
}

void cRotaryWidget::SetSizeClass(int sizeClass)
{
    static const int kSides[] = { 80, 40, 35, 20 };
    // A class outside 0 to 3 is ignored and the size stays.
    if (sizeClass >= 0 && sizeClass < 4)
        SetRotarySize(kSides[sizeClass], kSides[sizeClass]);
}

void cRotaryWidget::SetRotarySize(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Works out the mark's line once, from the present size and radius, so the widget should have its
// size before the call.
void cRotaryWidget::SetMarkPosition(float position)
{
    // An image rotary takes its radius from its pointer picture.
    if (mRotaryImages)
        EnsureRotary();
    const int angle = AngleOf(std::clamp(position, 0.0f, 1.0f));
    // The pointer rests pointing down, while angle 0 of cos and sin points right; the 90 degrees
    // make up the difference. With y growing downwards, pointer angle 180 becomes 270, the top.
    // paintEvent takes a mMarkAngle of 0 as no mark.
    mMarkAngle = angle + 90;
    const double t = (mMarkAngle / 360.0) * 2.0 * M_PI;
    const double cx = 0.5 * width();
    const double cy = 0.5 * height();
    mMarkLine = QLineF(cx + (mRadius + 4) * std::cos(t), cy + (mRadius + 4) * std::sin(t),
                       cx + (mRadius + 10) * std::cos(t), cy + (mRadius + 10) * std::sin(t));
    RepaintLater();
}

void cRotaryWidget::ComputeGeometry()
{
    const int side = std::min(width(), height());
    // A side of 80 gives radius 32 and diameter 64, which leaves 8 pixels around the knob for the
    // ring, arc and mark.
    mRadius = std::floor(0.4f * static_cast<float>(side));
    mDiameter = 2.0f * mRadius;
    mKnobLeft = static_cast<float>(width() / 2) - mRadius;
    mKnobTop = static_cast<float>(height() / 2) - mRadius;
}

// This and the next three getters build first, since the build is what sets the pointer width and,
// for a picture, the radius and corner.
float cRotaryWidget::GetPointerWidth() const
{
    EnsureRotary();
    return mPointerWidth;
}

float cRotaryWidget::GetRadius() const
{
    EnsureRotary();
    return mRadius;
}

float cRotaryWidget::GetKnobLeft() const
{
    EnsureRotary();
    return mKnobLeft;
}

float cRotaryWidget::GetKnobTop() const
{
    EnsureRotary();
    return mKnobTop;
}

void cRotaryWidget::InvalidateRotary()
{
    mRotaryValid = false;
    RepaintLater();
}

void cRotaryWidget::EnsureRotary() const
{
    // The cast lets const getters trigger the late build.
    if (!mRotaryValid)
        const_cast<cRotaryWidget*>(this)->BuildRotary();
}

void cRotaryWidget::CreateRotary()
{
    BuildRotary();
    RepaintLater();
}

// Asks for no repaint, because it also runs inside paintEvent, where a request would lead to paint
// after paint. CreateRotary adds the repaint for other callers.
void cRotaryWidget::BuildRotary()
{
    // Set before the build, so that an invalidation arriving during it is kept for the next paint.
    mRotaryValid = true;
    if (mRotaryImages)
        CreateImageRotary();
    else
        CreateDrawnRotary();
}

void cRotaryWidget::CreateDrawnRotary()
{
    const int side = static_cast<int>(mDiameter);
    const float d = mDiameter;
    const float r = mRadius;
    mKnobPixmap = QPixmap(std::max(side, 0), std::max(side, 0));
    if (side > 0) {
        mKnobPixmap.fill(Qt::transparent);
        QPainter painter(&mKnobPixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        painter.setPen(QPen(QColor(0, 0, 0, 255), 0.5));
        painter.setBrush(mArcOn ? QColor(70, 70, 70, 190) : mColour);
        painter.drawEllipse(QRectF(0.5, 0.5, d - 1, d - 1));
        // A whole-number division: a side of 35 gives 3. The dark line takes the full width and
        // the white one on top half of it, which leaves a dark edge.
        mPointerWidth = static_cast<float>(std::min(width(), height()) / 10);
        int pointerEnd = side;
        // With an arc the pointer is shorter: for side 64 it runs from 32 to 48 instead of to the
        // edge.
        if (mArcOn)
            pointerEnd = static_cast<int>(0.75 * pointerEnd);
        const QLineF pointer(static_cast<int>(r), static_cast<int>(r), static_cast<int>(r), pointerEnd);
        painter.setPen(QPen(QBrush(QColor(0, 0, 0, 128)), mPointerWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(pointer);
        painter.setPen(
            QPen(QBrush(QColor(255, 255, 255, 255)), mPointerWidth / 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(pointer);
    }
    // Gloss, outline and ring are kept out of the knob pixmap, because that pixmap is turned and
    // they have to stand still.
    mGloss = std::make_unique<QRadialGradient>(QPointF(static_cast<int>(r - 5), static_cast<int>(r - 5)), r);
    mGloss->setColorAt(0, QColor(255, 255, 255, 150));
    mGloss->setColorAt(0.1, QColor(255, 255, 255, 140));
    mGloss->setColorAt(0.5, QColor(255, 255, 255, 100));
    mGloss->setColorAt(0.75, QColor(255, 255, 255, 20));
    mGloss->setColorAt(0.95, QColor(32, 32, 32, 90));
    mGloss->setColorAt(1.0, QColor(32, 32, 32, 80));
    mOutlinePath = std::make_unique<QPainterPath>();
    mOutlinePath->addEllipse(QRectF(0, 0, d, d));
    mOutlinePath->translate(static_cast<int>(mKnobLeft), static_cast<int>(mKnobTop));
    mRingPath = std::make_unique<QPainterPath>();
    mRingPath->addEllipse(QRectF(mKnobLeft + 2, mKnobTop + 2, d - 4, d - 4));
    mTurnedPixmapValid = false;
}

// Takes radius and corner from the picture record in place of ComputeGeometry's values. The turned
// pixmap stays valid, since it does not depend on the widget's size; SetRotaryImage discards it
// when the pointer changes.
void cRotaryWidget::CreateImageRotary()
{
    auto backgrounds = std::make_unique<sBackgroundSet>();
    backgrounds->mNormal = CentredImage(mRotaryImages->mNormalBackground, size());
    backgrounds->mConnected = CentredImage(mRotaryImages->mConnectedBackground, size());
    backgrounds->mDisabled = CentredImage(mRotaryImages->mDisabledBackground, size());
    mBackgroundSet = std::move(backgrounds);
    // Rounded down to a whole radius: a pointer picture 41 wide gives radius 20 and side 40.
    mRadius = std::floor(0.5f * static_cast<float>(mRotaryImages->mPointer.width()));
    mDiameter = 2.0f * mRadius;
    mKnobLeft = mRotaryImages->mPointerLeft;
    mKnobTop = mRotaryImages->mPointerTop;
    const int side = static_cast<int>(mDiameter);
    if (side <= 0) {
        mKnobPixmap = QPixmap(side, side);
        return;
    }
    // The pointer turned to its rest: the same for every rotary of the picture record.
    const QString key = QStringLiteral("vx.rotary knob %1 %2 %3")
                            .arg(mRotaryImages->mPointer.cacheKey())
                            .arg(mRotaryImages->mRestRotation)
                            .arg(side);
    mKnobPixmap = cDrawingUtility::SharedPicture(key, [this, side] {
        QPixmap knob(side, side);
        knob.fill(Qt::transparent);
        QPainter painter(&knob);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        painter.translate(mRadius, mRadius);
        painter.rotate(mRotaryImages->mRestRotation);
        painter.translate(-mRadius, -mRadius);
        painter.drawImage(0, 0, mRotaryImages->mPointer);
        painter.end();
        return knob;
    });
}

void cRotaryWidget::BuildTurnedPixmap()
{
    const int side = std::max(static_cast<int>(mDiameter), 0);
    mTurnedPixmap = QPixmap(side, side);
    if (side > 0)
        mTurnedPixmap.fill(Qt::transparent);
    // The flag stays false here, so the next paint tries again.
    if (mKnobPixmap.isNull() || side == 0)
        return;
    // Set before the angle is read: a SetPosition in between clears it again and the next paint
    // draws the newer angle. Set afterwards, it would hide that change.
    mTurnedPixmapValid = true;
    QPainter painter(&mTurnedPixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    // Moves the origin to the knob's centre and back, so that the rotation is about the centre and
    // not the corner.
    painter.translate(mRadius, mRadius);
    painter.rotate(mAngle.load());
    painter.translate(-mRadius, -mRadius);
    painter.drawPixmap(QRectF(0, 0, mKnobPixmap.width(), mKnobPixmap.height()), mKnobPixmap,
                       QRectF(mKnobPixmap.rect()));
}

void cRotaryWidget::paintEvent(QPaintEvent*)
{
    // Has to come before the test of the turned pixmap, because building a drawn knob clears that
    // flag.
    EnsureRotary();
    if (!mTurnedPixmapValid)
        BuildTurnedPixmap();
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    const QPoint knob(static_cast<int>(mKnobLeft), static_cast<int>(mKnobTop));
    if (mRotaryImages) {
        if (!mBackgroundSet)
            CreateImageRotary();
        const QPixmap& background = (isEnabled() && IsShownAsConnected()) ? mBackgroundSet->mConnected
                                                                          : mBackgroundSet->mNormal;
        if (!background.isNull())
            painter.drawPixmap(0, 0, background);
        // A disabled picture rotary gets the disabled picture over the normal background and no
        // pointer.
        if (!isEnabled()) {
            if (!mBackgroundSet->mDisabled.isNull())
                painter.drawPixmap(0, 0, mBackgroundSet->mDisabled);
        } else if (!mTurnedPixmap.isNull()) {
            painter.drawPixmap(knob, mTurnedPixmap);
        }
        // Mark, ring, gloss and arc belong to the drawn knob only.
        return;
    }
    if (mMarkAngle != 0) {
        painter.setPen(QPen(QColor(20, 20, 20, 180), 1));
        painter.drawLine(mMarkLine);
    }
    if (!mTurnedPixmap.isNull())
        painter.drawPixmap(knob, mTurnedPixmap);
    if (IsShownAsConnected() && mRingPath)
        painter.strokePath(*mRingPath, ConnectionPen());
    if (isEnabled() && mGloss && mOutlinePath)
        painter.fillPath(*mOutlinePath, *mGloss);
    if (mArcOn) {
        painter.setPen(QPen(QBrush(mColour), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        QRectF arcRect(mKnobLeft, mKnobTop, mDiameter, mDiameter);
        AdjustRectF(arcRect, 0.5f);
        arcRect.setLeft(arcRect.left() + 0.3);
        // drawArc counts in sixteenths of a degree. GetArcSpan is passed as it is, so its result
        // has to be in that unit already.
        painter.drawArc(arcRect, mArcStart * 16, GetArcSpan());
    }
}

void cRotaryWidget::resizeEvent(QResizeEvent*)
{
    // A picture rotary gets its geometry from the record when it is rebuilt.
    if (!mRotaryImages)
        ComputeGeometry();
    InvalidateRotary();
}

void cRotaryWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Kept in screen coordinates for the release; the drag itself is measured in widget
    // coordinates.
    mPressCursorPosition = QCursor::pos();
    setCursor(Qt::BlankCursor);
    mLastMousePosition = event->position().toPoint();
    SetAdjusting(PressAdjusts());
    PublicToggleConnection();
}

void cRotaryWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Also keeps a sweep of 0 out of the division below.
    if (!(event->buttons() & Qt::LeftButton) || !IsAdjusting() || mSweep <= 0)
        return;
    const QPoint position = event->position().toPoint();
    // Right and up both increase. With a sweep of 300, 20 pixels right and 10 up make 30, a change
    // of 0.1, or 0.0125 with fine adjustment.
    const int delta = (position.x() - mLastMousePosition.x()) - (position.y() - mLastMousePosition.y());
    // Moves on even when the position is held at an end, so turning back takes effect at once.
    mLastMousePosition = position;
    float change = static_cast<float>(delta) / static_cast<float>(mSweep);
    if (IsFineAdjustment(event))
        change *= 0.125f;
    const float moved = std::clamp(GetPosition() + change, 0.0f, 1.0f);
    if (moved != GetPosition())
        SetPositionFromUser(moved);
}

void cRotaryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Put back before the cursor shows again, so that it reappears where the press began.
    QCursor::setPos(mPressCursorPosition);
    unsetCursor();
    SetAdjusting(false);
}
