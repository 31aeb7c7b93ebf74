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
#include "net/files/storenotice.h"
#include "net/services/datafolders.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "net/services/eventloggercontroller.h"
#include "net/services/ownfiles.h"
#include "net/transport/networkconnection.h"
#include "touchscreen/shell/userinterfacedialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QInputEvent>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <utility>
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

// A warning in a box of its own over `window`, not waited for; while a box of that title is open
// a second one is not opened (a run of failed stores is said once).
void SayInABox(QWidget* window, const QString& title, const QString& text)
{
    for (const QMessageBox* open : window->findChildren<QMessageBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (open->windowTitle() == title && open->isVisible())
            return;
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// How often the program's own files it refused are looked for, to be said.
constexpr int kRefusalsIntervalMs = 1000;
constexpr char kRefusalsTitle[] = "Data Files";

// Says the refusals noted since the last call in one box over `window` (and prints them); while
// such a box is open, the next ones wait for it to be closed.
void SayOwnFileRefusals(QWidget* window)
{
    for (const QMessageBox* open : window->findChildren<QMessageBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (open->windowTitle() == QLatin1String(kRefusalsTitle) && open->isVisible())
            return;
    const QStringList refused = TakeOwnFileRefusals();
    if (refused.isEmpty())
        return;
    for (const QString& line : refused)
        qWarning().noquote() << line;
    SayInABox(window, QString::fromLatin1(kRefusalsTitle), refused.join(QLatin1Char('\n')));
}

// Says why the editor cannot start: printed, and in a box the user closes.
void SayStartRefused(const QString& text)
{
    qCritical().noquote() << text;
    // A headless test run (the offscreen platform, and VX_HEADLESS_REFUSAL set) ends on the
    // printed text: nobody could answer the box there.
    const bool headless = QGuiApplication::platformName() == QLatin1String("offscreen")
        && qEnvironmentVariableIsSet("VX_HEADLESS_REFUSAL");
    if (!headless) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Data Folders"),
                        QStringLiteral("The editor cannot start.\n\n") + text);
        box.exec();
    }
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
    if (!mSignalManager)
        mSignalManager = new cUnixSignalManager;

    // Before anything is written: a base folder that is a link would take the program's writes
    // wherever it points.
    const QStringList linked = LinkedBaseFolders();
    if (!linked.isEmpty()) {
        SayStartRefused(linked.join(QLatin1Char('\n')));
        cApplicationUtility::RemoveApplicationFonts();
        return 1;
    }

    // Units are reached on the local network directly, never through a proxy of the system's or
    // the environment's (it would carry the object links to wherever it leads). Asking the system
    // for one also started a helper thread that the GUI thread waited for at its first socket.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    // The logger thread reads the stored logs while the first window is made and shown; the
    // first run is built once that window has been painted and the logger is ready.
    mEventLoggerController = cEventLoggerController::Start();
    InstallEventLogCopyToUSB();

    int result = 0;
    bool setUpAccepted = true;
    // The embedded fonts come before the first window that may use them: the set-up dialog, or
    // else the first run's surface window. The main window's own background and menus (the
    // system's font) need none of them, so without the dialog they are added on a worker once that
    // window has been painted, while the first run builds the model.
    if (GetAskConsoleIDOnStart()) {
        cApplicationUtility::LoadFonts();
        mFontsLoaded = true;
        cHardwareSetupDialog dialog(nullptr);
        setUpAccepted = dialog.exec() == QDialog::Accepted && !IsTerminationRequested();
    }

    if (setUpAccepted) {
        ApplyEnvironmentOverrides();
        cNetworkConnection::InstallRouterHook();
        mMainWindow = new cEditorMainWindow(nullptr, cEditorMainWindow::eMenus::Later);
        ShowMainWindowFirst();
        // A store the user started that the disk did not take (preferences, a user profile).
        connect(&cStoreNotice::Instance(), &cStoreNotice::NotStored, mMainWindow,
                [window = mMainWindow](const QString& title, const QString& text) { SayInABox(window, title, text); },
                Qt::QueuedConnection);
        if (!IsTerminationRequested())
            result = RunRestartLoop();
        delete mMainWindow;
        mMainWindow = nullptr;
    }

    EndFontThread();
    cEditorSeams::Get().DestroyGraphicsFactory();
    cEditorSeams::Get().DestroyImageManager();
    cApplicationUtility::RemoveApplicationFonts();
    mFontsLoaded = false;
    RemoveEventLogCopyToUSB();
    delete mEventLoggerController;
    mEventLoggerController = nullptr;
    return result;
}

namespace {

// How long the first paint of the main window is waited for at most (a window system that never
// exposes it, a display that is not there).
constexpr int kFirstPaintLimitMs = 500;

// Calls `next` from the event loop once the watched window has been painted (queued behind the
// paint, so the paint and its flush to the screen are done), or once the limit has passed without
// a paint. User input that comes before is dropped: what the window's menus open needs the run
// that `next` builds. A window gone or closed meanwhile calls nothing.
class cAfterFirstPaint : public QObject
{
public:
    cAfterFirstPaint(QWidget* window, std::function<void()> next)
        : mWindow(window)
        , mNext(std::move(next))
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(kFirstPaintLimitMs, this, &cAfterFirstPaint::Continue);
    }

    ~cAfterFirstPaint() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (mDone)
            return false;
        if (event->type() == QEvent::Paint && watched == mWindow && !mQueued) {
            mQueued = true;
            QMetaObject::invokeMethod(this, &cAfterFirstPaint::Continue, Qt::QueuedConnection);
        }
        return IsUserInput(event);
    }

private:
    static bool IsUserInput(const QEvent* event)
    {
        return dynamic_cast<const QInputEvent*>(event) != nullptr || event->type() == QEvent::Shortcut;
    }

    void Continue()
    {
        if (std::exchange(mDone, true))
            return;
        qApp->removeEventFilter(this);
        // A window closed meanwhile ends the program: its quit follows, and no run is built.
        if (mWindow && mWindow->isVisible())
            mNext();
    }

    QPointer<QWidget> mWindow;
    std::function<void()> mNext;
    bool mQueued = false;
    bool mDone = false;
};

} // namespace

void cEditorProgram::ShowMainWindowFirst()
{
    // The window shows its own background at once; its menus, the first run's fonts and the run
    // itself come from the event loop once it has been painted, and the run's StartAndShow then
    // finds it visible and fills it with the surface window.
    mMainWindow->ShowConsoleTitle();
    mMainWindow->setVisible(true);
}

void cEditorProgram::StartFontThread()
{
    mFontThread = QThread::create([this] { mFontsFailed = cApplicationUtility::AddFontFaces(); });
    mFontThread->setObjectName(QStringLiteral("Fonts"));
    connect(mFontThread, &QThread::finished, this, &cEditorProgram::FontsAdded);
    mFontThread->start();
}

void cEditorProgram::EndFontThread()
{
    mAfterFonts = nullptr;
    if (mFontThread == nullptr)
        return;
    // Only a start that ends before the fonts were in finds the thread still at work.
    mFontThread->wait();
    delete mFontThread;
    mFontThread = nullptr;
}

void cEditorProgram::FontsAdded()
{
    cApplicationUtility::FinishFonts(std::exchange(mFontsFailed, {}));
    mFontsLoaded = true;
    if (std::function<void()> next = std::exchange(mAfterFonts, nullptr))
        next();
}

void cEditorProgram::FinishStart()
{
    if (!mFontsLoaded && mFontThread == nullptr)
        StartFontThread();
    // A read-only data folder is said once, when the first run is up; what can be read is read.
    const QStringList readOnly = ReadOnlyBaseFolders();
    for (const QString& line : readOnly)
        VX_REPORT_ERROR("%s", line.toLocal8Bit().constData());
    // The program's own files it refused to open (a link, a folder or a FIFO in place of a file,
    // a link among the folders): each was reported once when refused; the user is told of it once,
    // in a box, from the start on (those of the event log come first, those of the run's model once
    // it is built, those of a later store when they happen).
    auto* refusals = new QTimer(mMainWindow);
    refusals->setInterval(kRefusalsIntervalMs);
    connect(refusals, &QTimer::timeout, mMainWindow, [window = mMainWindow] { SayOwnFileRefusals(window); });
    refusals->start();
    QTimer::singleShot(0, mMainWindow, [window = mMainWindow] { SayOwnFileRefusals(window); });
    if (!readOnly.isEmpty()) {
        QTimer::singleShot(0, mMainWindow, [window = mMainWindow, text = readOnly.join(QLatin1Char('\n'))] {
            SayInABox(window, QStringLiteral("Data Folders"), text);
        });
    }
}

void cEditorProgram::BuildRun()
{
    QElapsedTimer runTime;
    runTime.start();
    // The surface window and then the touch-screen window come after the model: their pictures
    // are read on workers meanwhile, the surface window's first.
    cEditorSeams::Get().ReadSurfacePicturesAhead();
    cUserInterfaceDialog::ReadPicturesAhead();
    cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
    CreateRegistryRouterAndSystemBuilder(1);

    cKivApplication* application = cKivApplication::Instance();
    application->SetMainWindow(mMainWindow);
    // The surface window and the touch-screen window use the embedded fonts: while the worker
    // adds them, StartAndShow comes from its end, unless the main window has been closed
    // meanwhile (the program is ending; nothing more is shown in it).
    if (mFontsLoaded || mFontThread == nullptr) {
        application->QueueStartAndShow();
    } else {
        mAfterFonts = [this, application = QPointer<cKivApplication>(application)] {
            if (application && mMainWindow != nullptr && mMainWindow->isVisible())
                application->StartAndShow();
        };
    }

    qDebug().noquote() << QStringLiteral("Booted in: %1ms").arg(runTime.elapsed());
    qDebug().noquote() << QStringLiteral("Booted");
    VX_REPORT_EVENT("System Started");

    // The drive's probe tells whether it is there and usable: a folder of it that is a link, at
    // the start or later, keeps it from being used (and is said).
    if (!IsUSBDriveLocationDefault()) {
        const QString location = GetUSBDriveLocation();
        cFileManager::Instance()->SetUSBPaths(location, location);
    }

    ++mRunCount;
    emit RunStarted(mRunCount);
    SetActionTicksEnabled(true);
}

namespace {

// The editor's own work outlives the program: stored as it is first noticed (on any thread), so
// that a later start, even after a crash, still asks before a slave connect replaces it. Stored as
// the marker stands when the GUI thread gets to it: a connect may have cleared it meanwhile.
void NoteOfflineWorkHeld()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [] { SetOfflineWorkHeld(vx::HasLocalChange()); }, Qt::QueuedConnection);
}

} // namespace

int cEditorProgram::RunRestartLoop()
{
    cRestartRecord& record = GetRestartRecord();
    int result = 0;
    // The user's own work is counted from the end of the first start-up on (it outlives restarts).
    vx::ClearLocalChange();
    vx::SetLocalChangeNoticed(&NoteOfflineWorkHeld);
    for (;;) {
        vx::SetLocalChangesWatched(false);
        vx::SetLocalChangesOnline(false);
        record.ClearRestartReason();
        const int runsBefore = mRunCount;
        if (runsBefore == 0) {
            // The first run is built from the event loop, after the main window's first paint.
            cAfterFirstPaint start(mMainWindow, [this] {
                // The run logs from its start on: it is built once the logger has read the stored
                // logs (or gave up after its limit), from the event loop, not in a wait. The menus
                // come with it, so that nothing they open is chosen before the run is there.
                mEventLoggerController->WhenStarted(mMainWindow, [this] {
                    // A window closed meanwhile ends the program: its quit follows.
                    if (!mMainWindow->isVisible())
                        return;
                    mMainWindow->AddMenus();
                    FinishStart();
                    BuildRun();
                });
            });
            result = QApplication::exec();
        } else {
            BuildRun();
            result = QApplication::exec();
        }
        SetActionTicksEnabled(false);
        // Closed or ended before the first run was built: there is no run to tear down.
        if (mRunCount == runsBefore)
            break;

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
    vx::SetLocalChangeNoticed(nullptr);
    // Kept for the next start: the work is still the editor's alone.
    if (vx::HasLocalChange())
        SetOfflineWorkHeld(true);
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
    if (!application.IsFirstInstance()) {
        // Another editor runs: this one leaves quietly. A lock that cannot be taken at all is said.
        const QString problem = application.GetGuardProblem();
        if (problem.isEmpty())
            return 0;
        SayStartRefused(problem);
        return 1;
    }
    cEditorProgram program;
    return program.Run();
}
