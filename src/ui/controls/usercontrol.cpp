/*
 * Keeps a control's attachment state and passes requests out, and answers in, as signals and
 * slots. A request changes no attachment flag; that waits for the answering slots, which ignore an
 * answer matching the current state. Being attached and being shown as attached are separate
 * flags, so the look can change on its own.
 */
#include "ui/controls/usercontrol.h"

#include "net/core/errorreport.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/utility/widgetutility.h"

cUserControl::cUserControl(QWidget* parent)
    : QWidget(parent)
{
    const cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    // Read once: a manager installed later does not enable requests for this control.
    mExternalControlAvailable = manager && manager->IsExternalControlAvailable();
    connect(this, &cUserControl::RequestShow, this, &QWidget::show);
    connect(this, &cUserControl::RequestHide, this, &QWidget::hide);
    // Any emission of PositionChanged sets the mark, including one made directly by a subclass; it
    // stays until ForgetUserMove.
    connect(this, &cUserControl::PositionChanged, this, [this] { mMovedByUser.store(true, std::memory_order_relaxed); });
}

cUserControl::~cUserControl()
{
    emit AboutToBeDeleted();
}

void cUserControl::SetStyleIndex(UBYTE index)
{
    mStyleIndex = index;
    RepaintLater();
}

cTextDisplay* cUserControl::GetTextDisplay()
{
    VX_REPORT_ERROR("GetTextDisplay was not overloaded");
    return nullptr;
}

void cUserControl::setObjectName(const QString& name)
{
    QWidget::setObjectName(name);
}

void cUserControl::RepaintLater()
{
    UpdateLater(this);
}

int cUserControl::GetPositionProperty() const
{
    // Adding 0.5 before the cast rounds to nearest: position 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<int>(GetPosition() * 255.0f + 0.5f);
}

void cUserControl::StorePositionFromUser(float position)
{
    const float before = GetPosition();
    SetPosition(position);
    // Read back instead of using the argument, so a SetPosition that alters the value is announced
    // with what was really stored.
    const float after = GetPosition();
    if (after != before)
        emit PositionChanged(after);
}

void cUserControl::SetExternalControlDisabled(bool disabled)
{
    mExternalControlDisabled = disabled;
    if (disabled && mConnectedToExternalControl)
        emit DisconnectionRequested();
}

void cUserControl::PublicRequestShow()
{
    emit RequestShow();
}

void cUserControl::PublicRequestHide()
{
    emit RequestHide();
}

void cUserControl::EmitAboutToBeDeleted()
{
    emit AboutToBeDeleted();
}

void cUserControl::ConnectedToExternalControl()
{
    if (mConnectedToExternalControl)
        return;
    // The flag is set before the signal goes out, so a receiver that asks the control sees the new
    // state.
    mConnectedToExternalControl = true;
    DisplayAsConnectedToExternalControl();
    emit ConnectionChanged(true);
}

void cUserControl::DisconnectedFromExternalControl()
{
    if (!mConnectedToExternalControl)
        return;
    mConnectedToExternalControl = false;
    DisplayAsDisconnectedFromExternalControl();
    emit ConnectionChanged(false);
}

void cUserControl::DisplayAsConnectedToExternalControl()
{
    if (mShownAsConnected)
        return;
    mShownAsConnected = true;
    RepaintLater();
}

void cUserControl::DisplayAsDisconnectedFromExternalControl()
{
    if (!mShownAsConnected)
        return;
    mShownAsConnected = false;
    RepaintLater();
}

void cUserControl::PublicToggleConnection()
{
    // A connect-only control can be attached by a toggle but not detached by one.
    if (mExternalControlAvailable && !(mConnectOnly && mConnectedToExternalControl) && !mExternalControlDisabled)
        emit ToggleConnection();
}

void cUserControl::PublicRequestConnection()
{
    if (mExternalControlAvailable && !mExternalControlDisabled)
        emit ConnectionRequested();
}

void cUserControl::PublicRequestDisconnection()
{
    // The disabled flag is not tested here, so a disabled control can still be detached.
    if (mExternalControlAvailable)
        emit DisconnectionRequested();
}
