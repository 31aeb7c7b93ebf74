/*
 * Attaches one widget at a time to an external controller. Connecting records the widget's object
 * name and methods, sends the link commands and signals the widget; disconnecting sends the same
 * commands as unlinks before the record is cleared. One manager can be installed for the whole
 * program, held in an atomic pointer.
 */
#include "ui/controls/externalcontrollermanagerbase.h"

#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/systembuilder.h"

#include <atomic>

namespace {

std::atomic<cExternalControllerManagerBase*> gInstalledManager { nullptr };

constexpr cParameterMethod kControllerValue = kFirstParameterMethod;
constexpr cParameterMethod kControllerRange = MethodOf(cParameterIndex(2));
constexpr cParameterMethod kControllerDelta = MethodOf(cParameterIndex(4));

} // namespace

cExternalControllerManagerBase::cExternalControllerManagerBase(QWidget* parent)
    : QWidget(parent)
{
}

cExternalControllerManagerBase::~cExternalControllerManagerBase()
{
    // The exchange needs a modifiable expected value, hence the local copy. It clears the pointer
    // only if this manager is the installed one; another that has replaced it stays.
    cExternalControllerManagerBase* self = this;
    gInstalledManager.compare_exchange_strong(self, nullptr);
}

cExternalControllerManagerBase* cExternalControllerManagerBase::GetInstalled()
{
    return gInstalledManager.load(std::memory_order_acquire);
}

void cExternalControllerManagerBase::Install(cExternalControllerManagerBase* manager)
{
    gInstalledManager.store(manager, std::memory_order_release);
}

void cExternalControllerManagerBase::ConnectWidget(QWidget* widget, const char* objectName, UWORD parameterMethod,
                                                   UWORD rangeMethod, eControlType type)
{
    if (!widget || !objectName)
        return;
    if (type != CONTROL_TYPE_ABSOLUTE && type != CONTROL_TYPE_DELTA) {
        VX_REPORT_ERROR("Unhandled eControlType");
        return;
    }
    // Runs before the fields are overwritten, since the unlink needs the old names. Connecting the
    // same widget again also unlinks it first.
    if (mWidget)
        DisconnectWidget(mWidget);
    mWidget = widget;
    mObjectName = objectName;
    mParameterMethod = parameterMethod;
    mRangeMethod = rangeMethod;
    mControlType = type;
    // The slots are looked up by name at run time because a plain QWidget does not declare them.
    connect(this, SIGNAL(ConnectedToExternalControlSignal()), widget, SLOT(ConnectedToExternalControl()));
    connect(this, SIGNAL(DisconnectedFromExternalControlSignal()), widget, SLOT(DisconnectedFromExternalControl()));
    connect(widget, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);
    LinkAttachedWidget(0);
    emit ConnectedToExternalControlSignal();
}

void cExternalControllerManagerBase::DisconnectWidget(QWidget* widget)
{
    if (!widget || widget != mWidget) {
        VX_REPORT_ERROR("Attempt to disconnect widget which is not currently connected");
        return;
    }
    // The unlink reads the fields cleared below, and the signal needs the connection removed next.
    LinkAttachedWidget(1);
    emit DisconnectedFromExternalControlSignal();
    disconnect(this, nullptr, widget, nullptr);
    disconnect(widget, nullptr, this, nullptr);
    mWidget = nullptr;
    mObjectName.clear();
    mParameterMethod = 0;
    mRangeMethod = 0;
}

void cExternalControllerManagerBase::ForgetWidget(QObject* object)
{
    // Clears the record without sending unlink commands or signals; an object other than the
    // attached widget changes nothing.
    if (!object || object != mWidget)
        return;
    mWidget = nullptr;
    mObjectName.clear();
    mParameterMethod = 0;
    mRangeMethod = 0;
}

void cExternalControllerManagerBase::WidgetDeleted(QObject* object)
{
    ForgetWidget(object);
}

void cExternalControllerManagerBase::LinkAttachedWidget(UBYTE unlink)
{
    const char* controller = GetControllerObjectName();
    // The secondary method first (one way to the controller's range), then the parameter, both
    // when linking and when unlinking.
    if (mRangeMethod != 0)
        AddParameterLinkingCommand(mObjectName.c_str(), cParameterMethod(mRangeMethod), controller, kControllerRange,
                                   false, unlink, unlink ? 0 : 1);
    // A delta control links to the controller's delta method with a last argument of 0; an
    // absolute one uses the value method and passes 1 when linking.
    if (mControlType == CONTROL_TYPE_DELTA) {
        AddParameterLinkingCommand(mObjectName.c_str(), cParameterMethod(mParameterMethod), controller,
                                   kControllerDelta, true, unlink, 0);
        return;
    }
    AddParameterLinkingCommand(mObjectName.c_str(), cParameterMethod(mParameterMethod), controller,
                               cParameterMethod(kControllerValue), true, unlink, unlink ? 0 : 1);
}

void cExternalControllerManagerBase::DisconnectCurrentWidget()
{
    if (mWidget != nullptr)
        DisconnectWidget(mWidget);
}
