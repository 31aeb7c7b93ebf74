#include "editor/app/editorseams.h"

#include "console/metering/ostranemeteringrepeater.h"
#include "console/show/show.h"
#include "console/show/showmanager.h"
#include "editor/app/applicationutility.h"
#include "editor/app/editorbuildinfo.h"
#include "editor/app/editorprogram.h"
#include "editor/app/kivapplication.h"
#include "editor/app/restartrecord.h"
#include "model/devices/usbdeviceport.h"
#include "model/engine/torvbox.h"
#include "model/engine/torvboxidentificationbase.h"
#include "model/scenes/patchintermediate.h"
#include "model/surface/kivsurface.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"
#include "net/services/traceevent.h"
#include "net/transport/networkconnection.h"
#include "touchscreen/forms/setup/showmanagerform.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/rightclick/copypasteresetactionobject.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <memory>
#include <utility>
#include <string>

namespace {

std::atomic<cEditorSeams*> gInstalledEditorSeams { nullptr };

// The engine box that the default seam made (one per run). The other default engine-box seams act
// only on that one: a box made by a seam that overrides CreateTorvBox belongs to that seam.
std::atomic<cTorvBox*> gEditorSeamsTorvBox { nullptr };

cTorvBox* EditorSeamsOwnTorvBox(cTorvBox* box)
{
    return box && box == gEditorSeamsTorvBox.load() ? box : nullptr;
}

// The show manager of the UI manager holder, or null.
cShowManager* HolderShowManager()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetShowManager() : nullptr;
}

} // namespace

cEditorSeams::~cEditorSeams() = default;

cEditorSeams& cEditorSeams::Get()
{
    static cEditorSeams defaults;
    cEditorSeams* installed = gInstalledEditorSeams.load();
    return installed ? *installed : defaults;
}

void cEditorSeams::Install(cEditorSeams* seams)
{
    gInstalledEditorSeams.store(seams);
}

void cEditorSeams::RegisterConsoleMetaTypes()
{
    RegisterTraceEventMetaTypes();
    RegisterChannelStripKeyMetaTypes();
    cKivUIManagerHolder::RegisterMetaTypes();
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<std::string>("std::string");
}

// Engine box: the engine container in the editor's mode. Its identification counts the network
// connections of the pool and answers with the editor's version and revision.
cTorvBox* cEditorSeams::CreateTorvBox(QObject* owner, int option, int& startupFailure)
{
    cTorvBoxIdentificationBase::SetNetworkConnectionCounter(&cNetworkConnection::GetNumberOfNetworkConnections);
    sTorvBoxOptions options;
    options.mVersionText = GetEditorVersionAndRevisionText().toLatin1();
    auto* box = new cTorvBox(owner, option, std::move(options));
    gEditorSeamsTorvBox.store(box);
    startupFailure = box->GetConstructionStopped();
    return box;
}

void cEditorSeams::DestroyTorvBox(cTorvBox* box)
{
    if (!EditorSeamsOwnTorvBox(box))
        return;
    gEditorSeamsTorvBox.store(nullptr);
    delete box;
}

void cEditorSeams::TorvBoxTimerTick(cTorvBox* box)
{
    if (cTorvBox* own = EditorSeamsOwnTorvBox(box))
        own->TimerTick();
}

void cEditorSeams::TorvBoxInitialEnquiryComplete(cTorvBox* box)
{
    if (cTorvBox* own = EditorSeamsOwnTorvBox(box))
        own->InitialiseSafes();
}

const cEngineBoxVersionSource* cEditorSeams::TorvBoxVersionSource(cTorvBox* box)
{
    return EditorSeamsOwnTorvBox(box);
}

bool cEditorSeams::TorvBoxRunsInitialEnquiry(cTorvBox* box)
{
    const cTorvBox* own = EditorSeamsOwnTorvBox(box);
    if (!own)
        return box != nullptr;
    // The discovery object ends its enquiry of the box at once when the box reports a build
    // status; otherwise only when the box's link trigger says that its audio core exists.
    return own->GetBuildStatus() != 0 || own->GetAudioCoreDM() != nullptr;
}

cOstraneMeteringRepeater* cEditorSeams::CreateMeteringRepeater(const char* name)
{
    return new cOstraneMeteringRepeater(name);
}

void cEditorSeams::DestroyMeteringRepeater(cOstraneMeteringRepeater* repeater)
{
    delete repeater;
}

namespace {

cEditorSeams::sRemoteConnectionHooks& EditorSeamsRemoteConnectionHooks()
{
    static cEditorSeams::sRemoteConnectionHooks hooks;
    return hooks;
}

} // namespace

// Surface model: the surface root (one per run). Like the engine box, the default surface seams
// act only on the root the default CreateSurface made.
namespace {

std::atomic<cKivSurface*> gEditorSeamsSurface { nullptr };

cKivSurface* EditorSeamsOwnSurface(cKivSurface* surface)
{
    return surface && surface == gEditorSeamsSurface.load() ? surface : nullptr;
}

} // namespace

cKivSurface* cEditorSeams::CreateSurface(int& startupFailure)
{
    auto* surface = new cKivSurface;
    gEditorSeamsSurface.store(surface);
    startupFailure = surface->GetBuildStatus();
    return surface;
}

void cEditorSeams::DestroySurface(cKivSurface* surface)
{
    if (!EditorSeamsOwnSurface(surface))
        return;
    gEditorSeamsSurface.store(nullptr);
    delete surface;
}

void cEditorSeams::SurfaceTimerTick(cKivSurface* surface)
{
    if (cKivSurface* own = EditorSeamsOwnSurface(surface))
        own->TimerTick();
}

void cEditorSeams::SurfaceInitialEnquiryComplete(cKivSurface* surface)
{
    if (cKivSurface* own = EditorSeamsOwnSurface(surface))
        own->InitialEnquiryComplete();
}

void cEditorSeams::SurfaceInputConfigurationChanged(cKivSurface* surface)
{
    if (cKivSurface* own = EditorSeamsOwnSurface(surface))
        own->InputConfigurationChanged();
}

void cEditorSeams::SurfaceMixerConfigurationChanged(cKivSurface* surface, bool flag)
{
    if (cKivSurface* own = EditorSeamsOwnSurface(surface))
        own->MixerConfigurationChanged(flag ? 1 : 0);
}

const cKivSurfaceHardwareDiscoveryBase* cEditorSeams::SurfaceHardwareDiscovery(cKivSurface* surface)
{
    const cKivSurface* own = EditorSeamsOwnSurface(surface);
    return own ? own->GetSurfaceHardwareDiscovery() : nullptr;
}

const cSurfaceVersionSource* cEditorSeams::SurfaceVersionSource(cKivSurface* surface)
{
    return EditorSeamsOwnSurface(surface);
}

bool cEditorSeams::SurfaceUserHasPermission(cKivSurface* surface, int permission)
{
    const cKivSurface* own = EditorSeamsOwnSurface(surface);
    return own && own->CurrentUserHasPermission(static_cast<eUserPermissions>(permission));
}

// The UI user-profile manager completes the enquiry once the surface's user identification has
// sent the current user; without a surface model nothing sends it.
bool cEditorSeams::ModelRunsUserProfileEnquiry()
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    return application && application->GetSurface();
}

// UI managers: the holder's second phase runs on the GUI thread, where the holder lives (this call
// comes on the pump). Queued with the application as context: dropped when the run ends first.
void cEditorSeams::UIManagersInitialEnquiryComplete()
{
    cKivApplication* application = cKivApplication::ExistingInstance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        [] { cKivUIManagerHolder::Instance()->InitialEnquiryComplete(APPLICATION_MODE_AUTOMATIC_CONNECTION); },
        Qt::QueuedConnection);
}

void cEditorSeams::UIManagersInputConfigurationChanged()
{
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        holder->HandleInputConfigurationChange();
}

void cEditorSeams::UIManagersMixerConfigurationChanged(bool flag)
{
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        holder->HandleMixerConfigurationChange(flag);
}

void cEditorSeams::DestroyUIManagers()
{
    cKivUIManagerHolder::DestroyInstance();
}

// Patch zero holds the settings the run before the restart left: recalled through the holder's
// patch intermediate, which reports the end of the recall when the patch manager does. While the
// intermediate's search for the patch manager is still out, the recall waits for its answer
// (looking again every 20 ms, on the GUI thread, for at most 10 s).
namespace {

constexpr int kPatchManagerLookMs = 20;
constexpr int kPatchManagerLooks = 500;

cPatchIntermediate* HolderPatchIntermediate()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetPatchIntermediate() : nullptr;
}

void ReportNoPatchManager()
{
    VX_REPORT_EVENT("Patch zero recall after restart skipped: no patch manager");
}

// `done` runs after the recall, or at once when there is no patch manager to recall through.
void RecallPatchZeroWhenFound(QPointer<QObject> context, std::function<void()> done, int looksLeft)
{
    if (!context)
        return;
    cPatchIntermediate* patches = HolderPatchIntermediate();
    if (patches && patches->IsPatchManagerFound()) {
        QObject::connect(patches, &cPatchIntermediate::PatchRecallComplete, context, std::move(done),
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        patches->RecallPatch(0);
        return;
    }
    if (!patches || patches->IsPatchManagerMissing() || looksLeft <= 0) {
        ReportNoPatchManager();
        done();
        return;
    }
    QTimer::singleShot(kPatchManagerLookMs, context, [context, done = std::move(done), looksLeft]() mutable {
        RecallPatchZeroWhenFound(context, std::move(done), looksLeft - 1);
    });
}

} // namespace

bool cEditorSeams::RecallPatchZero(QObject* context, std::function<void()> done)
{
    if (!HolderPatchIntermediate()) {
        ReportNoPatchManager();
        return false;
    }
    RecallPatchZeroWhenFound(context, std::move(done), kPatchManagerLooks);
    return true;
}

bool cEditorSeams::RecallShow(const sRestartShow& show, QObject* context, std::function<void(const QString&)> done)
{
    cShowManager* manager = HolderShowManager();
    if (!manager) {
        VX_REPORT_EVENT("Show recall after restart skipped (\"%s\"): no show manager",
                        show.GetName().toLocal8Bit().constData());
        return false;
    }
    const auto location = static_cast<eShowLocation>(show.mLocation);
    // Whichever way the recall ends, `done` runs once.
    auto finished = std::make_shared<std::function<void(const QString&)>>(std::move(done));
    auto once = [finished](const QString& failure) {
        if (*finished)
            std::exchange(*finished, nullptr)(failure);
    };
    const QMetaObject::Connection recalled =
        QObject::connect(manager, &cShowManager::ShowRecalled, context, [once] { once(QString()); },
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    const QPointer<cShowManager> failing(manager);
    const QMetaObject::Connection failed = QObject::connect(
        manager, &cShowManager::ShowRecallFailed, context,
        [once, failing] {
            once(cShowManagerForm::RecallFailedText(failing ? failing->GetRecallResult() : int(cShowManager::RECALL_STARTED)));
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (manager->RecallShow(cShow(show.mFileInfo, location)) != cShowManager::RECALL_STARTED) {
        QObject::disconnect(recalled);
        QObject::disconnect(failed);
        return false;
    }
    return true;
}

std::shared_ptr<cCopyPasteResetActionObject> cEditorSeams::CreateCopyPasteResetActionObject()
{
    // The last reference may go on any thread: the object leaves the registry under its lock.
    return std::shared_ptr<cCopyPasteResetActionObject>(new cCopyPasteResetActionObject, [](cCopyPasteResetActionObject* object) {
        cRegistryLocker locker;
        delete object;
    });
}

// Touch-screen dialog (the touch-screen window that makes it registers it with the application).
sUserInterfaceDialogServices cEditorSeams::UserInterfaceDialogServices()
{
    sUserInterfaceDialogServices services;
    services.mSetSurfaceLocked = [](bool locked) {
        cKivApplication* application = cKivApplication::ExistingInstance();
        if (application == nullptr || application->GetSurface() == nullptr)
            return;
        cRegistryLocker locker;
        application->GetSurface()->SetSurfaceLocked(locked ? 1 : 0);
    };
    services.mShutDownSystem = [] { cApplicationUtility::ShutDownSystem(); };
    services.mMillisecondsSinceBoot = [] {
        return QDateTime::currentMSecsSinceEpoch() - cEditorProgram::GetBootTime();
    };
    return services;
}
QObject* cEditorSeams::UserInterfaceDialogObject(cUserInterfaceDialog* dialog)
{
    return dialog;
}
void cEditorSeams::UserInterfaceDialogEnquiriesComplete(cUserInterfaceDialog* dialog)
{
    dialog->InitialEnquiryComplete();
    dialog->UserProfileInquiryComplete();
}
void cEditorSeams::UserInterfaceDialogInputConfigurationChanged(cUserInterfaceDialog* dialog)
{
    dialog->HandleInputConfigurationChange();
}
void cEditorSeams::UserInterfaceDialogMixerConfigurationChanged(cUserInterfaceDialog* dialog, bool flag)
{
    dialog->HandleMixerConfigurationChange(flag);
}
void cEditorSeams::DestroyImageManager()
{
    cImageManager::DestroyInstance();
}

// Simulated surface: the registered surface window, else none.
namespace {

cEditorSeams::sSurfaceWindowHooks& EditorSeamsSurfaceWindowHooks()
{
    static cEditorSeams::sSurfaceWindowHooks hooks;
    return hooks;
}

} // namespace

void cEditorSeams::SetSurfaceWindowHooks(const sSurfaceWindowHooks& hooks)
{
    EditorSeamsSurfaceWindowHooks() = hooks;
}

const cEditorSeams::sSurfaceWindowHooks& cEditorSeams::GetSurfaceWindowHooks()
{
    return EditorSeamsSurfaceWindowHooks();
}

void cEditorSeams::ReadSurfacePicturesAhead()
{
    if (const auto& read = EditorSeamsSurfaceWindowHooks().mReadPicturesAhead)
        read();
}

cEditorGUIDialog* cEditorSeams::CreateEditorGUIDialog(QWidget* parent)
{
    const auto& create = EditorSeamsSurfaceWindowHooks().mCreate;
    return create ? create(parent) : nullptr;
}
void cEditorSeams::CloseEditorGUIDialog(cEditorGUIDialog* dialog)
{
    if (const auto& close = EditorSeamsSurfaceWindowHooks().mClose)
        close(dialog);
}
void cEditorSeams::DeleteEditorGUIDialog(cEditorGUIDialog* dialog)
{
    if (const auto& destroy = EditorSeamsSurfaceWindowHooks().mDelete)
        destroy(dialog);
}
void cEditorSeams::DestroySimSurfaceImages()
{
    if (const auto& destroy = EditorSeamsSurfaceWindowHooks().mDestroyImages)
        destroy();
}

// Remote connection manager: the registered remote connection layer, else nothing (a
// reconnection request is only logged). The hooks are kept above, with the surface seams.
void cEditorSeams::SetRemoteConnectionHooks(const sRemoteConnectionHooks& hooks)
{
    EditorSeamsRemoteConnectionHooks() = hooks;
}

const cEditorSeams::sRemoteConnectionHooks& cEditorSeams::GetRemoteConnectionHooks()
{
    return EditorSeamsRemoteConnectionHooks();
}

void cEditorSeams::CreateRemoteConnectionManager(QObject* context, std::function<void(int)> stateChanged)
{
    const sRemoteConnectionHooks& hooks = EditorSeamsRemoteConnectionHooks();
    if (hooks.mCreateManager)
        hooks.mCreateManager(context, std::move(stateChanged));
}

bool cEditorSeams::IsRemoteConnectionIdle()
{
    const sRemoteConnectionHooks& hooks = EditorSeamsRemoteConnectionHooks();
    return hooks.mIsIdle ? hooks.mIsIdle() : true;
}

void cEditorSeams::ReconnectAfterRestart(const std::string& unitName, const std::string& unitAddress, bool master)
{
    const sRemoteConnectionHooks& hooks = EditorSeamsRemoteConnectionHooks();
    if (hooks.mReconnect) {
        hooks.mReconnect(unitName, unitAddress, master);
        return;
    }
    VX_REPORT_EVENT("Reconnect to \"%s\" (%s) as %s requested: no connection manager in this build",
                    unitName.c_str(), unitAddress.c_str(), master ? "master" : "slave");
}

std::map<std::string, std::vector<UWORD>> cEditorSeams::SharedLocalParameters()
{
    const sRemoteConnectionHooks& hooks = EditorSeamsRemoteConnectionHooks();
    return hooks.mSharedLocalParameters ? hooks.mSharedLocalParameters() : std::map<std::string, std::vector<UWORD>>();
}

void cEditorSeams::DestroyRemoteConnectionManager()
{
    const sRemoteConnectionHooks& hooks = EditorSeamsRemoteConnectionHooks();
    if (hooks.mDestroyManager)
        hooks.mDestroyManager();
}

namespace {

cEditorSeams::sTouchScreenWindowHooks& EditorSeamsTouchScreenWindowHooks()
{
    static cEditorSeams::sTouchScreenWindowHooks hooks;
    return hooks;
}

} // namespace

void cEditorSeams::SetTouchScreenWindowHooks(const sTouchScreenWindowHooks& hooks)
{
    EditorSeamsTouchScreenWindowHooks() = hooks;
}

const cEditorSeams::sTouchScreenWindowHooks& cEditorSeams::GetTouchScreenWindowHooks()
{
    return EditorSeamsTouchScreenWindowHooks();
}

// Simulated surface: the surface window's touch-screen window; without a surface window the
// touch-screen window stands alone.
void cEditorSeams::DestroyTouchScreenWindow(cEditorGUIDialog* dialog)
{
    const auto& surface = EditorSeamsSurfaceWindowHooks().mDestroyTouchScreenWindow;
    if (dialog && surface) {
        surface(dialog);
        return;
    }
    if (const auto& destroy = EditorSeamsTouchScreenWindowHooks().mDestroy)
        destroy();
}
void cEditorSeams::CreateTouchScreenWindow(cEditorGUIDialog* dialog)
{
    const auto& surface = EditorSeamsSurfaceWindowHooks().mCreateTouchScreenWindow;
    if (dialog && surface) {
        surface(dialog);
        return;
    }
    if (const auto& create = EditorSeamsTouchScreenWindowHooks().mCreate)
        create();
}

// Called on the pump by the connection manager when a recall restarts the editor.
bool cEditorSeams::GetLastRecalledShow(sRestartShow& show)
{
    cShowManager* manager = HolderShowManager();
    if (!manager)
        return false;
    const cShow current = manager->GetCurrentShow();
    if (current.GetFile().filePath().isEmpty())
        return false;
    show.mFileInfo = current.GetFile();
    show.mLocation = current.GetLocation();
    return true;
}

void cEditorSeams::DestroyGraphicsFactory()
{
    cGraphicsFactory::DestroyInstance();
}
