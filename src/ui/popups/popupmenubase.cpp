/*
 * Slides a menu and its handle between a closed and an open place, by animation or by dragging the
 * handle. Open and CloseMenu start the move, and FinishedOpening or FinishedClosing sets the new
 * resting state. Pressing the handle stops a running animation, which can leave the popup in none
 * of its four states until the release picks a direction. Animations start from the widgets'
 * current places, so reversing halfway makes no jump. The menu widget has to be set before the
 * handle is attached, or attaching does not move it to its closed place.
 */
#include "ui/popups/popupmenubase.h"

#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/lists/listselectionwidget.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

cPopupMenuBase::cPopupMenuBase(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    setVisible(false);
}

cPopupMenuBase::~cPopupMenuBase()
{
    // Groups are children (a stopped one until its deferred deletion); none may call back into a
    // popup that is going.
    for (QParallelAnimationGroup* group : findChildren<QParallelAnimationGroup*>(Qt::FindDirectChildrenOnly)) {
        disconnect(group, nullptr, this, nullptr);
        delete group;
    }
    if (mHandle != nullptr)
        mHandle->removeEventFilter(this);
}

void cPopupMenuBase::SetMenuWidget(QWidget* widget)
{
    mMenuWidget = widget;
}

void cPopupMenuBase::AttachHandleWidget(QWidget* handle)
{
    if (handle == nullptr)
        return;
    if (mHandle != nullptr && mHandle != handle)
        mHandle->removeEventFilter(this);
    mHandle = handle;
    // Taken at the first attach and kept for later ones, when the handle may stand somewhere else.
    if (!mClosedPositionKnown) {
        mClosedPosition = handle->pos();
        mClosedPositionKnown = true;
    }
    if (mMenuWidget != nullptr)
        mMenuWidget->move(0, height());
    handle->installEventFilter(this);
}

void cPopupMenuBase::DetachHandleWidget()
{
    if (mHandle == nullptr)
        return;
    mHandle->removeEventFilter(this);
    mHandle->move(mClosedPosition);
    mHandle = nullptr;
}

void cPopupMenuBase::AddListSelectionWidget(cListSelectionWidget* widget)
{
    if (widget != nullptr && !mListSelectionWidgets.contains(widget))
        mListSelectionWidgets.append(widget);
}

void cPopupMenuBase::RemoveListSelectionWidget(cListSelectionWidget* widget)
{
    mListSelectionWidgets.removeOne(widget);
}

void cPopupMenuBase::ReleaseExternalController()
{
    cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    if (manager != nullptr && manager->GetConnectedWidget() != nullptr)
        manager->DisconnectWidget(manager->GetConnectedWidget());
}

QPoint cPopupMenuBase::OpenHandlePosition() const
{
    // The handle travels height() - kOpenMenuY, as far as the menu does between y = height() and
    // kOpenMenuY, so the two stay together. If kOpenMenuY were 10, a height of 500 and a closed y
    // of 700 would give 210. The handle must not be null.
    return QPoint(mHandle->x(), mClosedPosition.y() + kOpenMenuY - height());
}

void cPopupMenuBase::Animate(QPoint handleTarget, QPoint menuTarget, void (cPopupMenuBase::*finished)())
{
    mAnimation = new QParallelAnimationGroup(this);
    const auto add = [this](QWidget* widget, QPoint target) {
        auto* animation = new QPropertyAnimation(widget, "pos");
        animation->setDuration(kAnimationMs);
        animation->setStartValue(widget->pos());
        animation->setEndValue(target);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        mAnimation->addAnimation(animation);
    };
    if (mHandle != nullptr)
        add(mHandle, handleTarget);
    if (mMenuWidget != nullptr)
        add(mMenuWidget, menuTarget);
    // Connected before start(), so that a group that ends at once, such as one without widgets,
    // still reports its end.
    connect(mAnimation, &QAbstractAnimation::finished, this, finished);
    connect(mAnimation, &QObject::destroyed, this, &cPopupMenuBase::AnimationDeleted);
    mAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

void cPopupMenuBase::LeaveClosedState()
{
    AddPopupToLayer();
    mClosed = false;
    emit IsClosedHasChanged(false);
}

void cPopupMenuBase::LeaveOpenState()
{
    mOpen = false;
    LeftOpenState();
    emit IsOpenHasChanged(false);
}

void cPopupMenuBase::Open()
{
    if (mOpening)
        return;
    mOpening = true;
    ReleaseExternalController();
    if (mClosing)
        StopClosing();
    const QPoint handleTarget = mHandle != nullptr ? OpenHandlePosition() : QPoint();
    const QPoint menuTarget = mMenuWidget != nullptr ? QPoint(mMenuWidget->x(), kOpenMenuY) : QPoint();
    if (mClosed)
        LeaveClosedState();
    Animate(handleTarget, menuTarget, &cPopupMenuBase::FinishedOpening);
}

void cPopupMenuBase::FinishedOpening()
{
    // The flags and mAnimation are settled before the hook and the signals, so a slot that calls
    // Close() can start a new group without having its pointer cleared here.
    mOpening = false;
    mOpen = true;
    mAnimation = nullptr;
    EnteredOpenState();
    emit StoppedOpening();
    emit IsOpenHasChanged(true);
}

void cPopupMenuBase::Close()
{
    CloseMenu(true);
}

void cPopupMenuBase::ForceClose()
{
    CloseMenu(false);
}

void cPopupMenuBase::CloseMenu(bool animated)
{
    if (mClosing)
        return;
    mClosing = true;
    ReleaseExternalController();
    if (mOpening)
        StopOpening();
    // The loop runs over a copy, so a widget taken off the list while it closes does not disturb
    // it. The QPointer is null for a widget already destroyed.
    for (const QPointer<cListSelectionWidget>& widget : QList(mListSelectionWidgets)) {
        if (widget != nullptr)
            widget->ClosePopup();
    }
    if (mOpen)
        LeaveOpenState();
    const QPoint menuTarget = mMenuWidget != nullptr ? QPoint(mMenuWidget->x(), height()) : QPoint();
    if (animated) {
        Animate(mClosedPosition, menuTarget, &cPopupMenuBase::FinishedClosing);
        return;
    }
    if (mHandle != nullptr)
        mHandle->move(mClosedPosition);
    if (mMenuWidget != nullptr)
        mMenuWidget->move(menuTarget);
    FinishedClosing();
}

void cPopupMenuBase::FinishedClosing()
{
    mClosing = false;
    mClosed = true;
    mAnimation = nullptr;
    emit StoppedClosing();
    emit IsClosedHasChanged(true);
    RemovePopupFromLayer();
}

void cPopupMenuBase::ToggleDisplayState()
{
    // Opening counts as open and closing as closed, so a toggle during an animation reverses it.
    // While a dragged handle is held between the ends all four flags are false, and nothing
    // happens.
    if (mOpen || mOpening)
        Close();
    else if (mClosed || mClosing)
        Open();
}

void cPopupMenuBase::ExternalCloseRequest(QPoint point)
{
    // geometry() is in the parent's coordinates, so the point has to be as well.
    if ((mOpen || mOpening) && !geometry().contains(point))
        Close();
}

void cPopupMenuBase::AnimationDeleted()
{
    // A finished group goes later, perhaps after the next one has started.
    if (sender() == mAnimation)
        mAnimation = nullptr;
}

void cPopupMenuBase::StopAnimation()
{
    if (mAnimation == nullptr)
        return;
    QParallelAnimationGroup* animation = mAnimation;
    // Cleared and disconnected before stop(), so that neither the finished nor the destroyed
    // signal of the old group reaches the popup. The widgets stay where they are.
    mAnimation = nullptr;
    disconnect(animation, nullptr, this, nullptr);
    animation->stop();
}

void cPopupMenuBase::StopOpening()
{
    mOpening = false;
    StopAnimation();
}

void cPopupMenuBase::StopClosing()
{
    mClosing = false;
    StopAnimation();
}

void cPopupMenuBase::DragBy(SWORD delta)
{
    if (mHandle == nullptr)
        return;
    if (mClosed) {
        ReleaseExternalController();
        LeaveClosedState();
    }
    if (mOpen)
        LeaveOpenState();
    const int handleY = mHandle->y();
    // Keeps the handle between its closed y and height() above it. Closed at 700 with a height of
    // 500, a delta of 30 at 690 is cut to 10, and a delta of -30 at 210 to -10. The menu moves by
    // the same cut delta.
    if (handleY + delta > mClosedPosition.y())
        delta = static_cast<SWORD>(mClosedPosition.y() - handleY);
    if (handleY + delta < mClosedPosition.y() - height())
        delta = static_cast<SWORD>(mClosedPosition.y() - height() - handleY);
    mHandle->move(mHandle->x(), handleY + delta);
    if (mMenuWidget != nullptr)
        mMenuWidget->move(mMenuWidget->x(), mMenuWidget->y() + delta);
}

bool cPopupMenuBase::eventFilter(QObject* watched, QEvent* event)
{
    if (mHandle == nullptr || watched != mHandle)
        return QWidget::eventFilter(watched, event);
    if (!mHandle->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (mOpening)
            StopOpening();
        else if (mClosing)
            StopClosing();
        // Global coordinates, because the handle moves during the drag and its local ones move
        // with it.
        mLastDragY = static_cast<SWORD>(mouse->globalPosition().toPoint().y());
        mLastDragDelta = 0;
        return false;
    }
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // A resting flag that is still set means no drag took place, so this is a click. Otherwise
        // the last step decides: downwards closes, upwards opens. A press that stopped an
        // animation without a drag has a step of 0 and opens.
        if (mClosed)
            Open();
        else if (mOpen)
            Close();
        else if (mLastDragDelta > 0)
            Close();
        else
            Open();
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if ((mouse->buttons() & Qt::LeftButton) == 0)
            return false;
        const SWORD globalY = static_cast<SWORD>(mouse->globalPosition().toPoint().y());
        const SWORD step = static_cast<SWORD>(globalY - mLastDragY);
        // mLastDragY is left alone here, so slow movement adds up. With a dead zone of 2, offsets
        // of 1 and 2 pixels are swallowed, and at 3 the handle moves by all 3.
        if (step >= -kDragDeadZone && step <= kDragDeadZone)
            return true;
        DragBy(step);
        mLastDragY = globalY;
        mLastDragDelta = step;
        return true;
    }
    default:
        return false;
    }
}
