// The base of every widget that shows and adjusts one continuous value (faders, rotaries, value
// and pan boxes, list boxes, user-control switches ...). It holds the position, 0 (minimum) to 1
// (maximum), which the control's driver turns into a network value and back, and the control's
// side of the attachment to the external controller (the touch-screen rotary). The base paints
// nothing and handles no input: subclasses do both and read the flags below to decide what a
// press means (PressAdjusts).
//
// Threads: the control lives on the GUI thread, but its driver calls SetPosition and reads the
// position and the adjusting flag on the message-pump thread. Both are atomics, and SetPosition
// implementations only store and call RepaintLater (or emit a queued signal), never paint.
// PublicRequestShow/Hide may be called from the pump too: show() and hide() are queued.
//
// Attaching: the control never attaches itself. It asks (ConnectionRequested, DisconnectionRequested,
// ToggleConnection) when the system has an external controller; its driver forwards the request to
// the external-controller manager, which answers through ConnectedToExternalControl() and
// DisconnectedFromExternalControl(). In the editor no external controller exists, so the requests
// are never emitted.
//
// Deletion: subclass destructors call EmitAboutToBeDeleted() first, and the base destructor emits
// AboutToBeDeleted() again, so receivers must take the signal more than once.
#pragma once

#include "net/core/vxtypes.h"

#include <QWidget>
#include <atomic>

class cTextDisplay;

// How a control's driver turns the position into a controller value.
enum class eControlRepresentation : int
{
    DELTA = 0,
    LINEAR = 1,
    NON_LINEAR = 2,
};

class cUserControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Position READ GetPositionProperty)
    Q_PROPERTY(bool ControlConnected READ IsConnectedToExternalControl)

public:
    explicit cUserControl(QWidget* parent);
    ~cUserControl() override;

    // The user moved the control: implementations store the position through SetPosition and emit
    // PositionChanged with it when it differs from the one before (StorePositionFromUser does both).
    virtual void SetPositionFromUser(float position) = 0;
    // A value arrived from the network (any thread): store it and repaint later, emit nothing.
    virtual void SetPosition(float position) = 0;
    virtual void SetStyleIndex(UBYTE index);
    // The display of the control's value text; the base has none (reported).
    virtual cTextDisplay* GetTextDisplay();
    // Hides QObject::setObjectName so that generated page layouts reach a subclass that names its
    // child widgets after itself.
    virtual void setObjectName(const QString& name);
    // A repaint of the whole control later, from any thread.
    virtual void RepaintLater();

    // The generated page layouts give every widget a style sheet; controls draw themselves.
    void setStyleSheet(const QString&) {}

    float GetPosition() const { return mPosition.load(std::memory_order_relaxed); }
    // The position as 0 to 255, rounded (the Position property).
    int GetPositionProperty() const;
    bool IsAdjusting() const { return mIsAdjusting.load(std::memory_order_relaxed); }
    // Whether the position was last moved by the user (PositionChanged), with no value posted to
    // the control's driver or arrived for it since: its driver's next value is the user's, even
    // when it comes back after the mouse was released.
    bool IsMovedByUser() const { return mMovedByUser.load(std::memory_order_relaxed); }
    // A driver posts or takes a value for the control (any thread).
    void ForgetUserMove() { mMovedByUser.store(false, std::memory_order_relaxed); }
    bool IsConnectedToExternalControl() const { return mConnectedToExternalControl; }
    bool IsShownAsConnected() const { return mShownAsConnected; }
    bool IsExternalControlAvailable() const { return mExternalControlAvailable; }
    bool IsExternalControlDisabled() const { return mExternalControlDisabled; }
    bool IsConnectOnly() const { return mConnectOnly; }
    bool IsToggleConnectionOnPress() const { return mToggleConnectionOnPress; }
    bool IsAlwaysAdjustOnPress() const { return mAlwaysAdjustOnPress; }
    UBYTE GetStyleIndex() const { return mStyleIndex; }
    eControlRepresentation GetDriverRepresentation() const { return mDriverRepresentation; }

    void SetConnectOnly(bool connectOnly) { mConnectOnly = connectOnly; }
    void SetToggleConnectionOnPress(bool toggle) { mToggleConnectionOnPress = toggle; }
    void SetAlwaysAdjustOnPress(bool adjust) { mAlwaysAdjustOnPress = adjust; }
    // Disabling an attached control asks for it to be detached.
    void SetExternalControlDisabled(bool disabled);
    void SetDriverRepresentation(eControlRepresentation representation) { mDriverRepresentation = representation; }

    void PublicRequestShow();
    void PublicRequestHide();
    void EmitAboutToBeDeleted();

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool connected);
    void PositionChanged(float position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void DisplayAsConnectedToExternalControl();
    void DisplayAsDisconnectedFromExternalControl();
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();

protected:
    // Whether a left-button press adjusts the value (else it only asks for a toggle).
    bool PressAdjusts() const { return mAlwaysAdjustOnPress || !mToggleConnectionOnPress; }
    void SetAdjusting(bool adjusting) { mIsAdjusting.store(adjusting, std::memory_order_relaxed); }
    void StorePosition(float position) { mPosition.store(position, std::memory_order_relaxed); }
    // The usual SetPositionFromUser: SetPosition, then PositionChanged when the position changed.
    void StorePositionFromUser(float position);

private:
    std::atomic<float> mPosition { 0.0f };
    std::atomic<bool> mIsAdjusting { false };
    std::atomic<bool> mMovedByUser { false };
    bool mConnectedToExternalControl = false;
    bool mShownAsConnected = false;
    bool mExternalControlDisabled = false;
    bool mConnectOnly = false;
    bool mToggleConnectionOnPress = false;
    bool mAlwaysAdjustOnPress = false;
    UBYTE mStyleIndex = 0;
    bool mExternalControlAvailable = false;
    eControlRepresentation mDriverRepresentation = eControlRepresentation::LINEAR;
};
