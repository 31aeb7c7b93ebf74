#include "editor/app/kivapplication.h"

#include "console/show/showmanager.h"
#include "editor/app/editorbuildinfo.h"
#include "editor/app/editormainwindow.h"
#include "editor/app/editorseams.h"
#include "editor/app/restartrecord.h"
#include "net/core/systembuilderwait.h"
#include "model/audio/audiocoredm.h"
#include "model/channels/channelmapper.h"
#include "model/engine/torvbox.h"
#include "model/scenes/patchintermediate.h"
#include "model/processing/channelprocessingnames.h"
#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/sceneengineinterface.h"
#include "model/scenes/sceneenvironment.h"
#include "net/core/errorreport.h"
#include "net/core/localchanges.h"
#include "net/core/processinstance.h"
#include "net/core/registryrouter.h"
#include "net/core/syscallthread.h"
#include "net/discovery/multiunitfinder.h"
#include "net/discovery/unit.h"
#include "net/files/firmwareversionsmaster.h"
#include "net/identity/discovery.h"
#include "net/identity/kivsurfacehardwarediscovery.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/identity/quorldevicestatusrepeater.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/surfacesoftcontrolsparameters.h"
#include "net/services/datafolders.h"
#include "net/services/editorsettings.h"
#include "net/services/ownfiles.h"
#include "net/transport/networkconnection.h"
#include "net/transport/vxnettcpserver.h"
#include "touchscreen/forms/setup/showmanagerform.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

vx::cProcessInstance<cKivApplication> gKivApplication;

QHostAddress& KivApplicationDiscoveryDestination()
{
    static QHostAddress destination = DefaultUnitDiscoveryDestination();
    return destination;
}

quint16& KivApplicationDiscoveryPort()
{
    static quint16 port = kUnitDiscoveryPort;
    return port;
}

// A console's system always holds its network interfaces file, which the network set-up page
// reads. The editor's stands in the temporary folder; on a first start there is none yet, so the
// editor writes the one of a freshly installed console: the primary interface on DHCP.
void ProvideInterfacesFile()
{
    const QString path = GetInterfacesFile();
    if (QFileInfo::exists(path))
        return;
    QString reason;
    if (!WriteOwnFileWhole(path,
                           "# This file describes the network interfaces available on your system\n"
                           "# and how to activate them. For more information, see interfaces(5).\n"
                           "# The loopback network interface\nauto lo\niface lo inet loopback\n"
                           "# The primary network interface\nauto eth0\niface eth0 inet dhcp\n",
                           &reason))
        VX_REPORT_ERROR("No network interfaces file: %s", reason.toLocal8Bit().constData());
}

} // namespace

cKivApplication* cKivApplication::Instance()
{
    return gKivApplication.Instance([] { return new cKivApplication; });
}

cKivApplication* cKivApplication::ExistingInstance()
{
    return gKivApplication.ExistingInstance();
}

cChannelMapperBase* cKivApplication::ExistingEngineChannelMapper()
{
    const cKivApplication* application = ExistingInstance();
    const cTorvBox* box = application ? application->GetTorvBox() : nullptr;
    const cAudioCoreDM* core = box ? box->GetAudioCoreDM() : nullptr;
    return core ? core->GetChannelMapper() : nullptr;
}

void cKivApplication::DestroyInstance(bool deleteEditorGUIDialog)
{
    delete gKivApplication.Take([deleteEditorGUIDialog](cKivApplication* application) {
        if (application)
            application->mDeleteEditorGUIDialog = deleteEditorGUIDialog;
    });
}

void cKivApplication::SetDiscoveryDestination(const QHostAddress& destination, quint16 port)
{
    KivApplicationDiscoveryDestination() = destination;
    KivApplicationDiscoveryPort() = port;
}

QHostAddress cKivApplication::GetDiscoveryDestination()
{
    return KivApplicationDiscoveryDestination();
}

quint16 cKivApplication::GetDiscoveryPort()
{
    return KivApplicationDiscoveryPort();
}

cKivApplication::cKivApplication()
    : QObject(nullptr)
{
    ProvideInterfacesFile();
    cEditorSeams& seams = cEditorSeams::Get();
    cKivUIManagerHolder::SetApplicationHooks(
        { [] {
             const cKivApplication* application = ExistingInstance();
             return application ? application->GetSurfaceHardwareDiscovery() : nullptr;
         },
          [] {
              if (cKivApplication* application = ExistingInstance())
                  application->UserProfileEnquiryComplete();
          } });
    cRegistryLocker locker;

    mSyscallThread = new cSyscallThread;

    const QByteArray started = (QStringLiteral("Editor Started - ") + GetEditorVersionAndRevisionText()).toLatin1();
    VX_REPORT_EVENT("%s", started.constData());

    // The parts that depend on the engine box and the surface model are left out when either
    // reports a start-up failure; a part that does not exist is no failure.
    bool modelStarted = true;
    mTorvBox = seams.CreateTorvBox(this, kTorvBoxEditorOption, mStartupFailure);
    if (mStartupFailure != 0)
        modelStarted = false;

    if (modelStarted) {
        mMultiUnitFinder = new cMultiUnitFinder(this, GetDiscoveryDestination(), GetDiscoveryPort());
        for (const char* findText : kFindTexts)
            mMultiUnitFinder->AddUnitFinder(QString::fromLatin1(findText));
        cMultiUnitFinder::SetGlobal(mMultiUnitFinder);

        mMeteringRepeater = seams.CreateMeteringRepeater(sMeteringRepeaterParameters::kObjectName);
        // The repeater mirrors the engine box's "Quorl Master Node"; without an engine box its
        // links could never be made and would keep the system builder busy for good.
        if (mTorvBox)
            mQuorlDeviceStatusRepeater = new cQuorlDeviceStatusRepeater(cQuorlDeviceStatusRepeater::kObjectName);

        mSurface = seams.CreateSurface(mStartupFailure);
        if (mStartupFailure != 0)
            modelStarted = false;
    }

    if (modelStarted) {
        if (cNetworkConnection* pool = cNetworkConnection::Instance())
            pool->CreateLostCommsControllers();
        mTCPServer = new cVXNetTCPServer(this);
        mActionTickDriver = new cActionTickDriver(this);
    }

    mFirmwareVersionsMaster = new cFirmwareVersionsMaster(mTorvBox ? seams.TorvBoxVersionSource(mTorvBox) : nullptr,
                                                          mSurface ? seams.SurfaceVersionSource(mSurface) : nullptr);
    cDiscovery::Instance()->Create("", this);

    if (!mSurface || !seams.SurfaceHardwareDiscovery(mSurface))
        mOwnHardwareDiscovery = std::make_unique<cKivSurfaceHardwareDiscovery>(nullptr);
}

cKivApplication::~cKivApplication()
{
    cEditorSeams& seams = cEditorSeams::Get();

    mCopyPasteResetActionObject.reset();

    // The tick thread calls back into the models: it goes first.
    {
        cRegistryLocker locker;
        delete mActionTickDriver;
        mActionTickDriver = nullptr;
    }

    if (!mEditorGUIDialog)
        seams.DestroyTouchScreenWindow(nullptr);
    if (mDeleteEditorGUIDialog && mEditorGUIDialog) {
        cRegistryLocker locker;
        seams.DeleteEditorGUIDialog(mEditorGUIDialog);
        mEditorGUIDialog = nullptr;
    }

    seams.DestroyUIManagers();
    cDiscovery::DestroyInstance();

    {
        cRegistryLocker locker;
        if (mSurface)
            seams.DestroySurface(mSurface);
        if (mMeteringRepeater)
            seams.DestroyMeteringRepeater(mMeteringRepeater);
        delete mQuorlDeviceStatusRepeater;
        if (mTorvBox)
            seams.DestroyTorvBox(mTorvBox);
        delete mFirmwareVersionsMaster;
        mSurface = nullptr;
        mMeteringRepeater = nullptr;
        mQuorlDeviceStatusRepeater = nullptr;
        mTorvBox = nullptr;
        mFirmwareVersionsMaster = nullptr;
    }

    delete mSyscallThread;
    mSyscallThread = nullptr;

    seams.DestroySimSurfaceImages();

    if (mMultiUnitFinder) {
        cMultiUnitFinder::SetGlobal(nullptr);
        delete mMultiUnitFinder;
        mMultiUnitFinder = nullptr;
    }
    // The QObject base deletes the TCP server, a child.
}

void cKivApplication::SetMainWindow(cEditorMainWindow* window)
{
    mMainWindow = window;
    if (mMainWindow)
        mMainWindow->PrepareForRun();
}

void cKivApplication::QueueStartAndShow()
{
    QMetaObject::invokeMethod(this, &cKivApplication::StartAndShow, Qt::QueuedConnection);
}

void cKivApplication::StartAndShow()
{
    // The UI managers' holder with its first members, before the simulated surface that uses it
    // and before the pump and the tick run.
    cKivUIManagerHolder::Instance();
    mSyscallThread->Start();
    CreateEditorGUIDialog();
    if (mMainWindow) {
        mMainWindow->setVisible(true);
        // The surface window is in the main window (on the screen since the program's start): the
        // start benchmark reports the time to this line beside the first exposure.
        qDebug().noquote() << QStringLiteral("Window shown");
    }
    if (mActionTickDriver)
        mActionTickDriver->Start();
    CompleteEnquiriesNotRunByTheModel();
}

void cKivApplication::CompleteEnquiriesNotRunByTheModel()
{
    cEditorSeams& seams = cEditorSeams::Get();
    const bool initial = !mTorvBox || !seams.TorvBoxRunsInitialEnquiry(mTorvBox);
    const bool userProfiles = !seams.ModelRunsUserProfileEnquiry();
    if (!initial && !userProfiles)
        return;
    // As the model would, once the pump runs, under the registry lock.
    QMetaObject::invokeMethod(
        this,
        [this, initial, userProfiles] {
            cRegistryLocker locker;
            if (initial)
                InitialEnquiryComplete();
            if (userProfiles)
                UserProfileEnquiryComplete();
        },
        Qt::QueuedConnection);
}

void cKivApplication::CreateEditorGUIDialog()
{
    if (mEditorGUIDialog || !mMainWindow)
        return;
    mEditorGUIDialog = cEditorSeams::Get().CreateEditorGUIDialog(mMainWindow->GetContentWidget());
}

void cKivApplication::CloseEditorGUIDialog()
{
    if (mEditorGUIDialog)
        cEditorSeams::Get().CloseEditorGUIDialog(mEditorGUIDialog);
}

void cKivApplication::Stop()
{
    if (mSyscallThread)
        mSyscallThread->Stop();
}

bool cKivApplication::CurrentUserHasPermission(int permission) const
{
    return mSurface && cEditorSeams::Get().SurfaceUserHasPermission(mSurface, permission);
}

void cKivApplication::SetUserInterfaceDialog(cUserInterfaceDialog* dialog)
{
    cEditorSeams& seams = cEditorSeams::Get();
    mUserInterfaceDialog = dialog;
    if (!dialog)
        return;
    if (QObject* object = seams.UserInterfaceDialogObject(dialog))
        connect(object, &QObject::destroyed, this, &cKivApplication::UserInterfaceDialogDestroyed);
    seams.UserInterfaceDialogEnquiriesComplete(dialog);
    emit UserInterfaceDialogCreated();
}

void cKivApplication::UserInterfaceDialogDestroyed()
{
    mUserInterfaceDialog = nullptr;
}

void cKivApplication::InitialEnquiryComplete()
{
    cEditorSeams& seams = cEditorSeams::Get();
    if (mSurface) {
        seams.SurfaceInitialEnquiryComplete(mSurface);
        mCopyPasteResetActionObject = seams.CreateCopyPasteResetActionObject();
    }
    if (mTorvBox)
        seams.TorvBoxInitialEnquiryComplete(mTorvBox);
    seams.UIManagersInitialEnquiryComplete();
    mInitialEnquiryComplete = true;
    CheckAllEnquiriesComplete();
}

void cKivApplication::InputConfigurationChanged()
{
    cEditorSeams& seams = cEditorSeams::Get();
    if (mSurface)
        seams.SurfaceInputConfigurationChanged(mSurface);
    if (mUserInterfaceDialog)
        seams.UserInterfaceDialogInputConfigurationChanged(mUserInterfaceDialog);
    else
        seams.UIManagersInputConfigurationChanged();
}

void cKivApplication::MixerConfigurationChanged(bool flag)
{
    // A configuration applied here is the user's work; the scenes then store other objects.
    vx::NoteLocalChange();
    WatchOwnWork();
    cEditorSeams& seams = cEditorSeams::Get();
    if (mSurface)
        seams.SurfaceMixerConfigurationChanged(mSurface, flag);
    if (mUserInterfaceDialog)
        seams.UserInterfaceDialogMixerConfigurationChanged(mUserInterfaceDialog, flag);
    else
        seams.UIManagersMixerConfigurationChanged(flag);
}

void cKivApplication::UserProfileEnquiryComplete()
{
    mUserProfileEnquiryComplete = true;
    CheckAllEnquiriesComplete();
}

void cKivApplication::CheckAllEnquiriesComplete()
{
    if (!AreAllEnquiriesComplete())
        return;
    emit AllEnquiriesComplete();
    // The enquiries end on the message pump: the touch-screen window is built on the GUI thread
    // (where the application lives). Widgets and objects made on the pump would belong to it, and
    // the queued deliveries to them (the TFT keys' clicks, the TFT state changes the dialog follows)
    // would never run there. Queued with the application as context: dropped when the run ends.
    if (!mEditorGUIDialog)
        QMetaObject::invokeMethod(
            this, [] { cEditorSeams::Get().CreateTouchScreenWindow(nullptr); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &cKivApplication::DoRestartTasks, Qt::QueuedConnection);
}

void cKivApplication::ActionTickCallback()
{
    cEditorSeams& seams = cEditorSeams::Get();
    if (mTorvBox)
        seams.TorvBoxTimerTick(mTorvBox);
    if (mSurface)
        seams.SurfaceTimerTick(mSurface);
}

void cKivApplication::WatchOwnWork()
{
    cRegistryRouter* router = GetRegistryRouter();
    if (!router)
        return;
    const cSceneEngineInterface* engine = GetSceneEngine();
    // The objects the scenes store, watched whole.
    std::vector<std::string> stored =
        cKivPatchManager::BuildObjectList(engine ? engine->GetSceneMixerConfiguration() : sMixerConfigurationSettings(),
                                          engine ? engine->GetOptionCardObjectName() : std::string());
    // But the surface's bank switchers and soft keys, watched for what a connection replaces
    // (their strip assignments, the soft keys' settings) only: their other parameters are the
    // surface's faders and keys, passed on to the model (where a change counts), or only move the
    // surface's view (a layer, a selected channel), which no connect takes away.
    const std::set<std::string> surface = { cKivSurfaceHardwareDiscoveryBase::kLeftBankSwitcherName,
                                            cKivSurfaceHardwareDiscoveryBase::kMiddleBankSwitcherName,
                                            cKivSurfaceHardwareDiscoveryBase::kRightBankSwitcherName,
                                            sSurfaceSoftControlsParameters::kObjectName };
    std::erase_if(stored, [&surface](const std::string& name) { return surface.count(name) > 0; });
    // Every other setting a slave connect replaces with the unit's (the talkback, the PAFL and
    // MIDI settings, the scene safes, the side-chain sources...), by its parameters.
    std::map<std::string, std::vector<UWORD>> shared = cEditorSeams::Get().SharedLocalParameters();
    for (const std::string& name : stored)
        shared.erase(name);
    // With the intermediates the pages drive (they stream their results to the stored blocks).
    router->WatchForLocalChanges(stored, { sChannelProcessingNames::kIntermediateSuffix }, shared);
}

void cKivApplication::DoRestartTasks()
{
    // The model and the windows are built and linked: from here on a change is the user's.
    WhenSystemBuilderIdle(this, "watching for the user's own work", kSystemBuilderWaitLimitMs, [this](bool) {
        WatchOwnWork();
        vx::SetLocalChangesWatched(true);
    });
    const cRestartRecord& record = GetRestartRecord();
    if (record.IsRecallPatchZeroRequired())
        QMetaObject::invokeMethod(this, &cKivApplication::DoRecallPatchZeroTask, Qt::QueuedConnection);
    else if (record.IsShowRecallRequired())
        QMetaObject::invokeMethod(this, &cKivApplication::DoShowRecallTask, Qt::QueuedConnection);
    else if (record.IsReconnectRequired())
        QMetaObject::invokeMethod(this, &cKivApplication::DoReconnectTask, Qt::QueuedConnection);
}

void cKivApplication::DoRecallPatchZeroTask()
{
    WhenSystemBuilderIdle(this, "recalling patch zero after the restart", kSystemBuilderWaitLimitMs, [this](bool idle) {
        if (!idle)
            return;
        // Without patch memory there is nothing to recall: go on with the reconnection.
        if (!cEditorSeams::Get().RecallPatchZero(this, [this] { PatchZeroRecalled(); }))
            QMetaObject::invokeMethod(this, &cKivApplication::DoReconnectTask, Qt::QueuedConnection);
    });
}

void cKivApplication::PatchZeroRecalled()
{
    // Patch zero held the settings of the scene current before the restart: it stays current.
    if (const unsigned scene = GetRestartRecord().GetCurrentScene(); scene != 0) {
        const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
        if (cPatchIntermediate* patches = holder ? holder->GetPatchIntermediate() : nullptr)
            patches->KeepCurrentPatch(static_cast<UWORD>(scene));
    }
    QMetaObject::invokeMethod(this, &cKivApplication::DoReconnectTask, Qt::QueuedConnection);
}

void cKivApplication::DoShowRecallTask()
{
    WhenSystemBuilderIdle(this, "recalling the show after the restart", kSystemBuilderWaitLimitMs, [this](bool idle) {
        if (!idle)
            return;
        const bool started = cEditorSeams::Get().RecallShow(GetRestartRecord().GetShowToRecall(), this,
                                                            [this](const QString& failure) { ShowRecalled(failure); });
        if (!started)
            ShowRecalled(cShowManagerForm::RecallFailedText(cShowManager::RECALL_REFUSED));
    });
}

void cKivApplication::ShowRecalled(const QString& failure)
{
    // A recall that failed is said as such on the restart's notice, which then follows the
    // reconnection: never "Show recalled" for a show that was not.
    if (!failure.isEmpty()) {
        VX_REPORT_ERROR("Show recall after the restart failed (\"%s\"): %s",
                        GetRestartRecord().GetShowToRecall().GetName().toLocal8Bit().constData(),
                        failure.toLocal8Bit().constData());
        if (mMainWindow)
            mMainWindow->ShowRecallFailed(failure);
    }
    QMetaObject::invokeMethod(this, &cKivApplication::DoReconnectTask, Qt::QueuedConnection);
}

void cKivApplication::DoReconnectTask()
{
    // A restart made offline recalls its settings and stays offline: there is no unit to go back to.
    if (!GetRestartRecord().IsReconnectRequired())
        return;
    WhenSystemBuilderIdle(this, "reconnecting after the restart", kSystemBuilderWaitLimitMs, [this](bool idle) {
        if (!idle)
            return;
        // The main window closed while a recall ran: the program is ending. The connect dialog the
        // reconnection shows would be a window of its own that keeps the event loop from quitting,
        // and it would connect to the unit after the user closed the editor.
        if (mMainWindow && !mMainWindow->isVisible()) {
            VX_REPORT_EVENT("Reconnect after restart skipped: the main window is closed");
            return;
        }
        const cRestartRecord& record = GetRestartRecord();
        cEditorSeams::Get().ReconnectAfterRestart(record.GetUnitName(), record.GetUnitAddress(),
                                                  record.GetConnectAsMaster());
    });
}

const cKivSurfaceHardwareDiscoveryBase* cKivApplication::GetSurfaceHardwareDiscovery() const
{
    if (mOwnHardwareDiscovery)
        return mOwnHardwareDiscovery.get();
    return cEditorSeams::Get().SurfaceHardwareDiscovery(mSurface);
}

int cKivApplication::GetConsoleID() const
{
    const cKivSurfaceHardwareDiscoveryBase* discovery = GetSurfaceHardwareDiscovery();
    return discovery ? static_cast<int>(discovery->GetConsoleID()) : 0;
}

QString cKivApplication::GetConsoleString() const
{
    const cKivSurfaceHardwareDiscoveryBase* discovery = GetSurfaceHardwareDiscovery();
    return discovery ? QString::fromStdString(discovery->GetConsoleString()) : QString();
}

int cKivApplication::GetRunningConsoleID()
{
    if (const cKivApplication* application = ExistingInstance())
        return application->GetConsoleID();
    return static_cast<int>(cKivSurfaceHardwareDiscovery(nullptr).GetConsoleID());
}
