// The base of the sliding popups of the pages (the help popup, a page's context menu on the south
// toolbar). The popup is an unpainted widget; its menu widget (a child, usually a styled panel)
// slides up from below the popup's bottom edge when it opens and back down when it closes. An
// outside handle widget can be attached (the dialog's context-menu button): it moves with the
// menu widget, and pressing, dragging and releasing it with the left button opens, drags and
// closes the popup. Where the popup is shown is the subclass's business (AddPopupToLayer,
// RemovePopupFromLayer); the base never shows or hides it after construction.
//
// States: Closed, Opening, Open, Closing, and Between (all four flags clear: during a drag, or
// after a press on the handle stopped an animation). Open and close animations move the handle
// and the menu widget together for 400 ms (out-cubic) from wherever they stand; a reversal starts
// from the current positions. A stopped animation emits neither StoppedOpening nor
// StoppedClosing.
//
// Geometry: the menu widget is open at y = 10 and closed at y = height (both at its own x); the
// handle is closed at the position it had when the first handle was attached, open 10 pixels
// below the top of its drag range, which runs from closed y - height up to closed y.
//
// Before an open, a close or a drag from the closed state, the widget tied to the console's
// external controller (if any) is let go. Closing also closes the popups of the list selection
// widgets placed on the popup. The handle and the menu widget are held by guarded pointers.
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/framework/helplinkedobject.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QParallelAnimationGroup;
class cListSelectionWidget;

class cPopupMenuBase : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    static constexpr int kAnimationMs = 400;
    static constexpr int kOpenMenuY = 10;
    // A drag step is taken only when the finger has moved more than this since the last one.
    static constexpr int kDragDeadZone = 3;

    explicit cPopupMenuBase(QWidget* parent = nullptr);
    ~cPopupMenuBase() override;

    // The sliding content widget, a child placed at (0, height); set it before attaching a handle.
    void SetMenuWidget(QWidget* widget);
    // The first handle ever attached gives the closed position; later ones keep it.
    void AttachHandleWidget(QWidget* handle);
    void DetachHandleWidget();
    void AddListSelectionWidget(cListSelectionWidget* widget);
    void RemoveListSelectionWidget(cListSelectionWidget* widget);

    QWidget* GetMenuWidget() const { return mMenuWidget; }
    QWidget* GetHandleWidget() const { return mHandle; }
    QPoint GetClosedPosition() const { return mClosedPosition; }
    bool IsOpening() const { return mOpening; }
    bool IsClosing() const { return mClosing; }
    bool IsOpen() const { return mOpen; }
    bool IsClosed() const { return mClosed; }
    bool IsAnimating() const { return mAnimation != nullptr; }

signals:
    void StoppedOpening();
    void StoppedClosing();
    void IsOpenHasChanged(bool open);
    void IsClosedHasChanged(bool closed);

public slots:
    void Open();
    void Close();
    void ForceClose();
    void ToggleDisplayState();
    // Closes an open or opening popup when the point (in the parent's coordinates) lies outside it.
    void ExternalCloseRequest(QPoint point);
    void FinishedOpening();
    void FinishedClosing();
    void AnimationDeleted();

protected:
    virtual void EnteredOpenState() {}
    virtual void LeftOpenState() {}
    virtual void AddPopupToLayer() = 0;
    virtual void RemovePopupFromLayer() = 0;

    void CloseMenu(bool animated);
    void DragBy(SWORD delta);
    void StopAnimation();
    void StopOpening();
    void StopClosing();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReleaseExternalController();
    QPoint OpenHandlePosition() const;
    // Starts the animation of the handle and the menu widget towards the positions.
    void Animate(QPoint handleTarget, QPoint menuTarget, void (cPopupMenuBase::*finished)());
    void LeaveClosedState();
    void LeaveOpenState();

    QPointer<QWidget> mMenuWidget;
    bool mOpening = false;
    bool mClosing = false;
    bool mOpen = false;
    bool mClosed = true;
    QList<QPointer<cListSelectionWidget>> mListSelectionWidgets;
    SWORD mLastDragY = 0;
    SWORD mLastDragDelta = 0;
    QParallelAnimationGroup* mAnimation = nullptr;
    bool mClosedPositionKnown = false;
    QPointer<QWidget> mHandle;
    QPoint mClosedPosition;
};
