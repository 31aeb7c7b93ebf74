/*
 * Turns state bytes and network messages into show, hide and activate requests for widgets, and
 * into updates of the processing controls. A switch state passes from the driver to its manager,
 * which asks the control to change; requests for plain widgets travel as queued signals. The
 * processing manager stores channel and EQ values as messages bring them and hands the full set to
 * its logic, so the logic need not combine partial updates.
 */
#include "ui/controls/visibilitymanagers.h"

#include "net/core/errorreport.h"
#include "ui/controls/usercontrol.h"

cUserControlVisibilityManagerInterface::cUserControlVisibilityManagerInterface(QObject* parent)
    : QObject(parent)
{
}

cUserControlVisibilityManagerInterface::~cUserControlVisibilityManagerInterface() = default;

void cUserControlVisibilityManagerInterface::SetControlVisible(cUserControl* control, bool visible)
{
    if (visible)
        control->PublicRequestShow();
    else
        control->PublicRequestHide();
}

cUserControlVisibilityManager::cUserControlVisibilityManager(QObject* parent)
    : cUserControlVisibilityManagerInterface(parent)
{
}

cUserControlVisibilityManager::~cUserControlVisibilityManager() = default;

void cUserControlVisibilityManager::SetVisibilityState(UBYTE state)
{
    // The pointer is null before SetControl and after the control is deleted. The state is then
    // dropped, not kept, so a control set later stays as it is until the next state arrives.
    if (cUserControl* control = mControl.data())
        SetControlVisible(control, state != 0);
}

cUserControlVisibilityDriver::cUserControlVisibilityDriver(cUserControlVisibilityManagerInterface* manager,
                                                           const char* objectName)
    : cSwitchBaseDriver(objectName)
    , mManager(manager)
{
    // The manager is used unchecked here and for each received state, so it must be non-null and
    // outlive the driver, which does not own it.
    mManager->setObjectName(QString::fromLatin1(objectName));
}

cUserControlVisibilityDriver::~cUserControlVisibilityDriver()
{
    DestroyAudioObject();
}

void cUserControlVisibilityDriver::SetSwitchState(UBYTE state)
{
    mManager->SetVisibilityState(state);
}

cWidgetVisibilityManager::cWidgetVisibilityManager(QObject* parent)
    : QObject(parent)
{
}

cWidgetVisibilityManager::~cWidgetVisibilityManager() = default;

void cWidgetVisibilityManager::SetWidget(QWidget* widget)
{
    // A previous widget that is still alive must be detached first, or it would go on following
    // the signals beside the new one.
    if (mWidget) {
        disconnect(this, &cWidgetVisibilityManager::WidgetVisibilityChanged, mWidget.data(), &QWidget::setVisible);
        disconnect(this, &cWidgetVisibilityManager::ActivateWidgetSignal, this,
                   &cWidgetVisibilityManager::ActivateWidgetSlot);
    }
    mWidget = widget;
    if (!widget)
        return;
    // Queued even for calls from the GUI thread: SetWidgetVisible returns before the widget
    // changes.
    connect(this, &cWidgetVisibilityManager::WidgetVisibilityChanged, widget, &QWidget::setVisible,
            Qt::QueuedConnection);
    connect(this, &cWidgetVisibilityManager::ActivateWidgetSignal, this, &cWidgetVisibilityManager::ActivateWidgetSlot,
            Qt::QueuedConnection);
}

void cWidgetVisibilityManager::ActivateWidgetSlot()
{
    // Looked up on delivery, because the widget may have been deleted since the request was
    // queued.
    if (QWidget* widget = mWidget.data()) {
        widget->raise();
        widget->activateWindow();
    }
}

cProcessingSimSurfaceVisibilityManager::cProcessingSimSurfaceVisibilityManager(
    const char* objectName, std::unique_ptr<cProcessingSurfaceVisibilityLogic> logic)
    : cNetObject(objectName, 4, false, false)
    , mLogic(std::move(logic))
{
    // The refresh is a request: each one updates the surface again.
    MarkParameterKinds({ { IndexOf(cParameterMethod(M_PROCESSING_SIM_VISIBILITY_REFRESH)) } });
}

cProcessingSimSurfaceVisibilityManager::~cProcessingSimSurfaceVisibilityManager()
{
    Unregister();
}

// Types 0, 6, 7 and 13 and everything above 15 give kNoStrip. No channel type gives 3.
UBYTE cProcessingSimSurfaceVisibilityManager::StripTypeOf(UBYTE channelType)
{
    switch (channelType) {
    case 1:
        return 0;
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
        return 2;
    case 12:
        return 1;
    case 14:
    case 15:
        return 4;
    default:
        return kNoStrip;
    }
}

void cProcessingSimSurfaceVisibilityManager::UpdateSurface()
{
    if (mLogic)
        mLogic->UpdateSurfaceControls(mChannelType, mStripType, mStripNumber, mChannelNumber, mFirstEQType,
                                      mSecondEQType);
}

void cProcessingSimSurfaceVisibilityManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_PROCESSING_SIM_VISIBILITY_CHANNEL:
        // Checked before anything is stored, so a short message leaves the previous selection
        // whole.
        if (!message.HasBytes(0, 3)) {
            VX_REPORT_ERROR("\"%s\": channel message of %d bytes", GetObjectName(), message.GetLength());
            return;
        }
        mChannelType = message.GetUBYTE(0);
        mStripType = StripTypeOf(mChannelType);
        mStripNumber = message.GetUBYTE(1);
        mChannelNumber = message.GetUBYTE(2);
        // Must follow the lookup above, since it overrides the result: bytes 12, 3, 0xFF first
        // give strip type 1, then kNoStrip (5), while mChannelType stays 12.
        if (mChannelNumber == kNoChannel)
            mStripType = kNoStrip;
        UpdateSurface();
        return;
    case M_PROCESSING_SIM_VISIBILITY_FIRST_EQ_TYPE:
    case M_PROCESSING_SIM_VISIBILITY_SECOND_EQ_TYPE:
        if (!message.HasBytes(0, 1)) {
            VX_REPORT_ERROR("\"%s\": EQ type message of %d bytes", GetObjectName(), message.GetLength());
            return;
        }
        (method == M_PROCESSING_SIM_VISIBILITY_FIRST_EQ_TYPE ? mFirstEQType : mSecondEQType) = message.GetUBYTE(0);
        UpdateSurface();
        InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 1, &message);
        return;
    case M_PROCESSING_SIM_VISIBILITY_REFRESH:
        UpdateSurface();
        InformEvent(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cProcessingSimSurfaceVisibilityManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                                             cParameterMethod parameterMethod)
{
    // Relies on the three methods having consecutive values, 0x1000 to 0x1002. The stored
    // selection and EQ types are not put into the reply; a refresh (0x1003) goes to the base
    // class.
    if (parameterMethod >= M_PROCESSING_SIM_VISIBILITY_CHANNEL &&
        parameterMethod <= M_PROCESSING_SIM_VISIBILITY_SECOND_EQ_TYPE) {
        SendNetMessage(PrepareReply(connectionId, handle, informMethod, 0));
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}
