#include "editor/remote/remoteconnectionseams.h"

#include "editor/app/editorseams.h"
#include "editor/app/kivapplication.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteconnectionmanager.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

QPointer<cRemoteConnectionDialog> gRemoteConnectionDialog;

constexpr char kRemoteConnectionMenuName[] = "mConnectionMenu";

void RemoteConnectionSeamsAddMenu(QWidget* window)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    if (!mainWindow || mainWindow->findChild<QMenu*>(QLatin1String(kRemoteConnectionMenuName)))
        return;
    QMenu* menu = mainWindow->menuBar()->addMenu(QStringLiteral("&Connection"));
    menu->setObjectName(QLatin1String(kRemoteConnectionMenuName));
    QAction* connectAction = menu->addAction(QStringLiteral("&Connect..."));
    connectAction->setObjectName(QStringLiteral("mConnectAction"));
    QObject::connect(connectAction, &QAction::triggered, mainWindow, [] {
        if (gRemoteConnectionDialog)
            gRemoteConnectionDialog->exec();
    });
}

void RemoteConnectionSeamsCreate(QObject* context, std::function<void(int)> stateChanged)
{
    cRemoteConnectionManager* manager = cRemoteConnectionManager::Instance();
    if (context && stateChanged) {
        QObject::connect(manager, &cRemoteConnectionManager::ConnectionStateChanged, context,
                         [stateChanged](cRemoteConnectionManager::eState state) { stateChanged(state); });
    }
    const cKivApplication* application = cKivApplication::ExistingInstance();
    QWidget* window = qobject_cast<QWidget*>(context);
    delete gRemoteConnectionDialog;
    gRemoteConnectionDialog =
        new cRemoteConnectionDialog(manager, application ? application->GetMultiUnitFinder() : nullptr, window);
    RemoteConnectionSeamsAddMenu(window);
}

bool RemoteConnectionSeamsIsIdle()
{
    const cRemoteConnectionManager* manager = cRemoteConnectionManager::ExistingInstance();
    return !manager || manager->GetState() == cRemoteConnectionManager::IDLE_STATE;
}

void RemoteConnectionSeamsReconnect(const std::string& unitName, const std::string& unitAddress, bool master)
{
    cRemoteConnectionManager::Instance()->ReconnectAfterRestart(unitName, unitAddress, master);
}

void RemoteConnectionSeamsDestroy()
{
    delete gRemoteConnectionDialog;
    cRemoteConnectionManager::DestroyInstance();
}

// Registers when the library is loaded.
const bool gRemoteConnectionSeamsRegistered = [] {
    RegisterRemoteConnectionSeams();
    return true;
}();

} // namespace

void RegisterRemoteConnectionSeams()
{
    cEditorSeams::sRemoteConnectionHooks hooks;
    hooks.mCreateManager = RemoteConnectionSeamsCreate;
    hooks.mIsIdle = RemoteConnectionSeamsIsIdle;
    hooks.mReconnect = RemoteConnectionSeamsReconnect;
    hooks.mDestroyManager = RemoteConnectionSeamsDestroy;
    cEditorSeams::SetRemoteConnectionHooks(hooks);
}

cRemoteConnectionDialog* GetRemoteConnectionDialog()
{
    return gRemoteConnectionDialog;
}
