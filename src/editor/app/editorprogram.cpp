#include "editor/app/editorprogram.h"

#include "console/show/eventlogusbcopy.h"
#include "editor/app/applicationutility.h"
#include "editor/app/editormainwindow.h"
#include "editor/app/editorseams.h"
#include "editor/app/hardwaresetupdialog.h"
#include "editor/app/kivapplication.h"
#include "editor/app/restartrecord.h"
#include "editor/app/singleapplication.h"
#include "editor/app/unixsignalmanager.h"
#include "net/core/errorreport.h"
#include "net/core/localchanges.h"
#include "net/core/registryrouter.h"
#include "net/files/filemanager.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "net/services/eventloggercontroller.h"
#include "net/transport/networkconnection.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QHostAddress>
#include <atomic>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

std::atomic<qint64> gEditorProgramBootTime { 0 };

} // namespace

qint64 cEditorProgram::GetBootTime()
{
    return gEditorProgramBootTime.load();
}

void cEditorProgram::SetBootTime(qint64 millisecondsSinceEpoch)
{
    gEditorProgramBootTime.store(millisecondsSinceEpoch);
}

void cEditorProgram::ApplyEnvironmentOverrides()
{
    bool ok = false;
    const int tcpPort = qEnvironmentVariableIntValue("VX_TCP_PORT", &ok);
    if (ok && tcpPort > 0 && tcpPort < 65536)
        cNetworkConnection::SetTCPPort(static_cast<quint16>(tcpPort));
    // The port of this program's own server, when it differs from the units' (a unit and an editor
    // on one machine).
    const int serverPort = qEnvironmentVariableIntValue("VX_TCP_SERVER_PORT", &ok);
    cNetworkConnection::SetServerPort(ok && serverPort > 0 && serverPort < 65536 ? static_cast<quint16>(serverPort)
                                                                                   : 0);

    QHostAddress destination = cKivApplication::GetDiscoveryDestination();
    quint16 port = cKivApplication::GetDiscoveryPort();
    const QHostAddress overrideDestination(qEnvironmentVariable("VX_DISCOVERY_DESTINATION"));
    if (!overrideDestination.isNull() && overrideDestination.protocol() == QAbstractSocket::IPv4Protocol)
        destination = overrideDestination;
    const int discoveryPort = qEnvironmentVariableIntValue("VX_DISCOVERY_PORT", &ok);
    if (ok && discoveryPort > 0 && discoveryPort < 65536)
        port = static_cast<quint16>(discoveryPort);
    cKivApplication::SetDiscoveryDestination(destination, port);
}

namespace {

// Blocks of 128 KiB and more (the pictures of pages, panels and pixmaps) are mapped one by one and
// go back to the system when freed. glibc's default raises that threshold to the size of each large
// block freed, and from then on such pictures come from the heap: the pictures made and dropped as
// pages and effect panels come and go leave the heap holding ever more free room (about 14 MiB over
// ten page tours, mallinfo2's free bytes, while the bytes in use stay flat). Setting the threshold
// keeps it at glibc's start value.
void KeepLargeBlocksMapped()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace

cEditorProgram::cEditorProgram() = default;

cEditorProgram::~cEditorProgram()
{
    delete mSignalManager;
}

bool cEditorProgram::IsTerminationRequested() const
{
    return mSignalManager && mSignalManager->IsTerminationRequested();
}

int cEditorProgram::Run()
{
    if (!GetBootTime())
        SetBootTime(QDateTime::currentMSecsSinceEpoch());
    KeepLargeBlocksMapped();

    ApplyEditorApplicationNames();
    cEditorSeams::Get().RegisterConsoleMetaTypes();
    cApplicationUtility::LoadFonts();
    if (!mSignalManager)
        mSignalManager = new cUnixSignalManager;

    mEventLoggerController = cEventLoggerController::Create();
    InstallEventLogCopyToUSB();

    int result = 0;
    bool setUpAccepted = true;
    if (GetAskConsoleIDOnStart()) {
        cHardwareSetupDialog dialog(nullptr);
        setUpAccepted = dialog.exec() == QDialog::Accepted && !IsTerminationRequested();
    }

    if (setUpAccepted) {
        ApplyEnvironmentOverrides();
        cNetworkConnection::InstallRouterHook();
        mMainWindow = new cEditorMainWindow(nullptr);
        result = RunRestartLoop();
        delete mMainWindow;
        mMainWindow = nullptr;
    }

    cEditorSeams::Get().DestroyGraphicsFactory();
    cEditorSeams::Get().DestroyImageManager();
    cApplicationUtility::RemoveApplicationFonts();
    RemoveEventLogCopyToUSB();
    delete mEventLoggerController;
    mEventLoggerController = nullptr;
    return result;
}

int cEditorProgram::RunRestartLoop()
{
    cRestartRecord& record = GetRestartRecord();
    int result = 0;
    // The user's own work is counted from the end of the first start-up on (it outlives restarts).
    vx::ClearLocalChange();
    for (;;) {
        vx::SetLocalChangesWatched(false);
        vx::SetLocalChangesOnline(false);
        record.ClearRestartReason();
        QElapsedTimer runTime;
        runTime.start();
        cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
        CreateRegistryRouterAndSystemBuilder(1);

        cKivApplication* application = cKivApplication::Instance();
        application->SetMainWindow(mMainWindow);

        qDebug().noquote() << QStringLiteral("Booted in: %1ms").arg(runTime.elapsed());
        qDebug().noquote() << QStringLiteral("Booted");
        VX_REPORT_EVENT("System Started");

        if (!IsUSBDriveLocationDefault()) {
            const QString location = GetUSBDriveLocation();
            cFileManager::Instance()->SetUSBPaths(location, location);
        }

        ++mRunCount;
        emit RunStarted(mRunCount);
        SetActionTicksEnabled(true);
        result = QApplication::exec();
        SetActionTicksEnabled(false);

        TearDownRun();
        emit RunEnded(mRunCount);

        if (IsTerminationRequested())
            break;
        if (record.HasRestartReason()) {
            // The notice is painted and whatever is pending is processed; the main window ends
            // this loop two passes later.
            mMainWindow->ShowRestartReason(record.GetRestartReason());
            QApplication::exec();
        }
        if (!record.HasRestartReason() || IsTerminationRequested())
            break;
    }
    vx::SetLocalChangesWatched(false);
    vx::ClearLocalChange();
    return result;
}

void cEditorProgram::TearDownRun()
{
    cEditorSeams& seams = cEditorSeams::Get();
    if (cKivApplication* application = cKivApplication::ExistingInstance())
        application->Stop();
    cNetworkConnection::DestroyInstance();
    cNetworkConnection::SetNetworkConnectionAccessAllowed(false);
    seams.DestroyRemoteConnectionManager();
    cKivApplication::DestroyInstance(true);
    cFileManager::DestroyInstance();
    DestroyRegistryRouterAndSystemBuilder();
}

int EditorMain(int argc, char** argv)
{
    cEditorProgram::SetBootTime(QDateTime::currentMSecsSinceEpoch());
    cSingleApplication application(QString::fromLatin1(cSingleApplication::kGuardKey), argc, argv);
    if (!application.IsFirstInstance())
        return 0;
    cEditorProgram program;
    return program.Run();
}
