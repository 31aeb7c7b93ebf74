/*
 * Shows a position from 0 to 1 as one of a set of state pictures and turns mouse drags into new
 * positions. A position arrives through SetPosition or a left-button drag; both store it, work out
 * the state and the alternative-picture flag again and ask for a repaint when the picture may
 * differ. Painting reads back the stored position and flag, and loads a picture the first time it
 * is needed. Press, move and release belong together: the press decides whether the moves adjust,
 * the release ends it.
 */
#include "ui/fx/fxtapnotewidget.h"

#include "model/fx/fxtaputility.h"
#include "ui/controls/draggedusercontrol.h"
#include "ui/fx/fxtapnotewidgetimages.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

cFXTapNoteWidget::cFXTapNoteWidget(QWidget* parent)
    : cUserControl(parent)
{
    StorePosition(0.0f);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

cFXTapNoteWidget::~cFXTapNoteWidget()
{
    EmitAboutToBeDeleted();
}

void cFXTapNoteWidget::SetImages(cFXTapNoteWidgetImages* images, bool fitToImages)
{
    mImages.store(images);
    StorePosition(1.0f);
    mBPM.store(cFXTapUtility::GetMaxTempoValue());
    mShowAlternativeImage.store(false);
    DisconnectedFromExternalControl();
    DisplayAsDisconnectedFromExternalControl();
    // A type that arrived before the pictures is applied now and then forgotten, so a later call
    // with other pictures does not apply it again.
    if (images && mPendingType) {
        images->LockedSetStateMapForLinearOffsetParam(*mPendingType);
        mPendingType.reset();
    }
    if (images && fitToImages) {
        setFixedSize(images->GetBasePixmap().size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    RepaintLater();
}

UBYTE cFXTapNoteWidget::StateOf(float position) const
{
    const cFXTapNoteWidgetImages* images = mImages.load();
    return images ? images->LockedStateFromPosition(position) : UBYTE(0);
}

UBYTE cFXTapNoteWidget::GetState() const
{
    return StateOf(GetPosition());
}

bool cFXTapNoteWidget::UpdateAlternativeImage()
{
    // States from the limit upwards count as too long: with a limit of 5, state 4 keeps its normal
    // picture and state 5 shows the alternative one.
    const bool show = GetState() >= cFXTapUtility::GetMaxNoteForTempo(mBPM.load());
    return mShowAlternativeImage.exchange(show) != show;
}

void cFXTapNoteWidget::SetBPM(UWORD bpm)
{
    // The tempo is stored even without pictures; the early return skips just the flag and the
    // repaint.
    if (mBPM.exchange(bpm) == bpm || !mImages.load())
        return;
    if (UpdateAlternativeImage())
        RepaintLater();
}

void cFXTapNoteWidget::SetParameterType(const sIFXDSPParameterType& type)
{
    cFXTapNoteWidgetImages* images = mImages.load();
    if (!images) {
        mPendingType = type;
        return;
    }
    images->LockedSetStateMapForLinearOffsetParam(type);
    RepaintLater();
}

void cFXTapNoteWidget::SetPosition(float position)
{
    // The old state has to be read before the new position overwrites it.
    const UBYTE before = GetState();
    StorePosition(position);
    if (!mImages.load())
        return;
    // The flag depends on state and tempo alone, so a move within one state changes nothing
    // visible.
    if (GetState() != before) {
        UpdateAlternativeImage();
        RepaintLater();
    }
}

QString cFXTapNoteWidget::GetShownImagePath() const
{
    const cFXTapNoteWidgetImages* images = mImages.load();
    if (!images)
        return {};
    const UBYTE state = GetState();
    return mShowAlternativeImage.load() ? images->GetAlternativeStatePath(state) : images->GetStatePath(state);
}

void cFXTapNoteWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mMouseDragEnabled) {
        mCursorPositionBeforeDrag = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    mLastMousePoint = event->position().toPoint();
    // A press that toggles the connection leaves adjusting off, so mouseMoveEvent ignores the
    // moves that follow it.
    if (IsToggleConnectionOnPress() && !IsAlwaysAdjustOnPress()) {
        SetAdjusting(false);
        PublicToggleConnection();
    } else {
        SetAdjusting(true);
    }
    emit Pressed();
}

void cFXTapNoteWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !IsAdjusting() || !mMouseDragEnabled)
        return;
    const cFXTapNoteWidgetImages* images = mImages.load();
    const QPoint point = event->position().toPoint();
    const QPoint moved = point - mLastMousePoint;
    // Updated before the check for pictures, so movement made without them is not added to a later
    // step.
    mLastMousePoint = point;
    if (!images)
        return;
    // Widget rows grow downwards, so subtracting y makes an upward move positive. 27 pixels to the
    // right give 27 / 270 = 0.1, or 0.0125 with the fine factor.
    double delta = double(moved.x() - moved.y()) / kDragPixelsPerRange;
    if (IsFineAdjustment(event))
        delta *= kFineFactor;
    if (images->IsReverseDrag())
        delta = -delta;
    const float current = GetPosition();
    const float next = float(std::clamp(double(current) + delta, 0.0, 1.0));
    // At either end the clamp gives back the current value, and pulling further emits no signal.
    if (next == current)
        return;
    const UBYTE before = StateOf(current);
    StorePosition(next);
    const bool flagChanged = UpdateAlternativeImage();
    emit PositionChanged(next);
    if (flagChanged || StateOf(next) != before)
        RepaintLater();
}

void cFXTapNoteWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mMouseDragEnabled) {
        QCursor::setPos(mCursorPositionBeforeDrag);
        unsetCursor();
    }
    SetAdjusting(false);
    emit Released();
}

void cFXTapNoteWidget::paintEvent(QPaintEvent*)
{
    cFXTapNoteWidgetImages* images = mImages.load();
    if (!images || images->GetNumberOfStates() == 0)
        return;
    // The state indexes the pixmap lists, so it is capped at the last one. The check for zero
    // states above keeps the subtraction from wrapping round.
    const UBYTE state = std::min<UBYTE>(GetState(), UBYTE(images->GetNumberOfStates() - 1));
    const bool alternative = mShowAlternativeImage.load();
    // A reference, so the picture loaded below stays in the shared object for the other selectors.
    // One that fails to load remains null and is tried again at the next paint.
    QPixmap& pixmap = alternative ? images->AlternativeStatePixmap(state) : images->StatePixmap(state);
    if (pixmap.isNull())
        pixmap = QPixmap(alternative ? images->GetAlternativeStatePath(state) : images->GetStatePath(state));
    QPainter painter(this);
    painter.drawPixmap(rect(), pixmap);
    if (IsShownAsConnected())
        painter.drawPixmap(rect(), images->GetBasePixmap());
}
