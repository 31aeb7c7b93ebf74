#include "editor/remote/remoteconnectionseams.h"

#include "editor/app/editorseams.h"
#include "editor/app/kivapplication.h"
#include "editor/links/remoteparameterlinkmanager.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "net/core/connectionrights.h"
#include "net/transport/networkconnection.h"

#include <QPointer>

namespace {

// The run's connect dialog, made when first needed (see MakeRemoteConnectionDialog), and the
// window it belongs to.
QPointer<cRemoteConnectionDialog> gRemoteConnectionDialog;
QPointer<QWidget> gRemoteConnectionDialogWindow;
bool gRemoteConnectionRunOpen = false;

void RemoteConnectionSeamsCreate(QObject* context, std::function<void(int)> stateChanged)
{
    cRemoteConnectionManager* manager = cRemoteConnectionManager::Instance();
    if (context && stateChanged) {
        QObject::connect(manager, &cRemoteConnectionManager::ConnectionStateChanged, context,
                         [stateChanged](cRemoteConnectionManager::eState state) { stateChanged(state); });
    }
    // The unit finders go on asking (a datagram a second each, never on the unit's link) while
    // connected: the embedded scene recall and the name lookups follow units that come and go.
    QWidget* window = qobject_cast<QWidget*>(context);
    delete gRemoteConnectionDialog;
    gRemoteConnectionDialogWindow = window;
    gRemoteConnectionRunOpen = true;
    // The dialog is made when it is opened. The program starts every connection from it; one
    // started without it (the manager's entry is public) makes it as the manager leaves its idle
    // state, so that the attempt's progress, elapsed time and errors are shown all the same.
    QObject::connect(manager, &cRemoteConnectionManager::ConnectionStateChanged, manager,
                     [](cRemoteConnectionManager::eState state) {
                         if (state != cRemoteConnectionManager::IDLE_STATE)
                             MakeRemoteConnectionDialog();
                     });
}

bool RemoteConnectionSeamsIsIdle()
{
    const cRemoteConnectionManager* manager = cRemoteConnectionManager::ExistingInstance();
    return !manager || manager->GetState() == cRemoteConnectionManager::IDLE_STATE;
}

void RemoteConnectionSeamsReconnect(const std::string& unitName, const std::string& unitAddress, bool master)
{
    cRemoteConnectionManager* manager = cRemoteConnectionManager::Instance();
    // The dialog answers the reconnect request: it connects and shows itself.
    MakeRemoteConnectionDialog();
    manager->ReconnectAfterRestart(unitName, unitAddress, master);
}

void RemoteConnectionSeamsDestroy()
{
    delete gRemoteConnectionDialog;
    gRemoteConnectionDialogWindow = nullptr;
    gRemoteConnectionRunOpen = false;
    cRemoteConnectionManager::DestroyInstance();
}

} // namespace

void RegisterRemoteConnectionSeams()
{
    cEditorSeams::sRemoteConnectionHooks hooks;
    hooks.mCreateManager = RemoteConnectionSeamsCreate;
    hooks.mIsIdle = RemoteConnectionSeamsIsIdle;
    hooks.mReconnect = RemoteConnectionSeamsReconnect;
    hooks.mDestroyManager = RemoteConnectionSeamsDestroy;
    hooks.mSharedLocalParameters = &cRemoteParameterLinkManager::SharedLocalParameters;
    cEditorSeams::SetRemoteConnectionHooks(hooks);
    // The editor's own link is the connection to the unit it connects to (the manager names its
    // host): a connection it opens to any other host carries no rights to the console's data.
    cConnectionRights::Instance().RestrictUnitLinksToUnitHost();
}

cRemoteConnectionDialog* GetRemoteConnectionDialog()
{
    return gRemoteConnectionDialog;
}

cRemoteConnectionDialog* MakeRemoteConnectionDialog()
{
    if (gRemoteConnectionDialog || !gRemoteConnectionRunOpen)
        return gRemoteConnectionDialog;
    cRemoteConnectionManager* manager = cRemoteConnectionManager::ExistingInstance();
    if (!manager)
        return nullptr;
    const cKivApplication* application = cKivApplication::ExistingInstance();
    // It reads what it shows from the manager (the state) and the finder (the units found so
    // far), so a dialog made now shows what one made with the run would.
    gRemoteConnectionDialog = new cRemoteConnectionDialog(
        manager, application ? application->GetMultiUnitFinder() : nullptr, gRemoteConnectionDialogWindow);
    return gRemoteConnectionDialog;
}
