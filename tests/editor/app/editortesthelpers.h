// Helpers of the editor shell tests: the editor's settings and event log in the test's private
// home, driving modal dialogs from timers, free loopback ports, and seams that stand in for the
// parts of the console model that the shell only reaches through its seams.
#pragma once

#include "editor/app/editorseams.h"
#include "editor/app/restartrecord.h"
#include "net/core/registryrouter.h"
#include "net/services/datafolders.h"
#include "net/services/editorversion.h"
#include "net/transport/networkconnection.h"
#include "support/freeport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTextStream>

#include <QApplication>
#include <QDialog>
#include <QMutex>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace editortest {

// The editor's settings store (organisation "Vessmark", application "Dravo Editor <digits>").
inline std::unique_ptr<QSettings> EditorSettings()
{
    return std::make_unique<QSettings>(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName());
}

inline void ClearEditorSettings()
{
    EditorSettings()->clear();
}

inline QStringList StoredSettingKeys()
{
    return EditorSettings()->allKeys();
}

// The texts of the events in the event log files (oldest file first), without their times.
inline QStringList ReadEventLog()
{
    QStringList texts;
    const QDir folder(GetEventLogsFolder());
    QStringList files;
    for (int i = 10; i >= 1; --i)
        files << QStringLiteral("EventLog.log.%1").arg(i);
    files << QStringLiteral("EventLog.log");
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream stream(&file);
        while (!stream.atEnd()) {
            const QString line = stream.readLine();
            const int separator = line.indexOf(QStringLiteral(" :: "));
            if (separator >= 0)
                texts << line.mid(separator + 4);
        }
    }
    return texts;
}

// Removes the event log files.
inline void ClearEventLog()
{
    QDir(GetEventLogsFolder()).removeRecursively();
}

using vxtest::FreeLoopbackPort;

// Calls `step` from the event loop after `ms`.
inline void Later(int ms, std::function<void()> step)
{
    QTimer::singleShot(ms, qApp, std::move(step));
}

// Polls every 10 ms until `condition` holds, then calls `step` from the event loop; after `limitMs`
// without it `step` is called all the same (the test's checks then say what did not happen).
inline void When(std::function<bool()> condition, std::function<void()> step, int limitMs = 20000)
{
    auto* poll = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, clock, limitMs, condition = std::move(condition),
                                                    step = std::move(step)] {
        if (!condition() && clock.elapsed() < limitMs)
            return;
        poll->stop();
        poll->deleteLater();
        step();
    });
    poll->start(10);
}

// Polls every 10 ms until the active modal widget has the title, then runs `step` on it. When no
// such dialog appears within `limitMs`, the failure is recorded in `failures` and every event loop
// is ended, so that a test never hangs on a dialog that did not come.
inline void WhenModalShown(const QString& title, std::function<void(QDialog*)> step, QStringList* failures,
                           int limitMs = 10000)
{
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && dialog->windowTitle() == title) {
            timer->stop();
            timer->deleteLater();
            step(dialog);
            return;
        }
        if (clock->elapsed() > limitMs) {
            timer->stop();
            timer->deleteLater();
            failures->append(QStringLiteral("no dialog \"%1\" appeared").arg(title));
            QCoreApplication::exit(1);
        }
    });
    timer->start();
}

// Seams that record what the shell asks of the parts it cannot build, and can stand in for an
// engine box and a surface model (opaque tokens the shell only hands back to its seams). The UI
// managers' calls are recorded and go on to the real holder.
class cRecordingSeams : public cEditorSeams
{
public:
    cRecordingSeams();
    ~cRecordingSeams() override;

    // What to pretend.
    bool mMakeTorvBox = false;
    int mTorvBoxFailure = 0;
    bool mMakeSurface = false;
    int mSurfaceFailure = 0;
    bool mConnectionIdle = true;
    bool mRecallSucceeds = true;

    cTorvBox* CreateTorvBox(QObject* owner, int option, int& startupFailure) override;
    void DestroyTorvBox(cTorvBox* box) override;
    void TorvBoxTimerTick(cTorvBox* box) override;
    void TorvBoxInitialEnquiryComplete(cTorvBox* box) override;
    cOstraneMeteringRepeater* CreateMeteringRepeater(const char* name) override;
    void DestroyMeteringRepeater(cOstraneMeteringRepeater* repeater) override;
    cKivSurface* CreateSurface(int& startupFailure) override;
    void DestroySurface(cKivSurface* surface) override;
    void SurfaceTimerTick(cKivSurface* surface) override;
    void SurfaceInitialEnquiryComplete(cKivSurface* surface) override;
    void UIManagersInitialEnquiryComplete() override;
    void DestroyUIManagers() override;
    bool RecallPatchZero(QObject* context, std::function<void()> done) override;
    bool RecallShow(const sRestartShow& show, QObject* context, std::function<void(const QString&)> done) override;
    cEditorGUIDialog* CreateEditorGUIDialog(QWidget* parent) override;
    void CloseEditorGUIDialog(cEditorGUIDialog* dialog) override;
    void DeleteEditorGUIDialog(cEditorGUIDialog* dialog) override;
    void DestroySimSurfaceImages() override;
    void CreateRemoteConnectionManager(QObject* context, std::function<void(int state)> stateChanged) override;
    bool IsRemoteConnectionIdle() override;
    void ReconnectAfterRestart(const std::string& unitName, const std::string& unitAddress, bool master) override;
    void DestroyRemoteConnectionManager() override;

    // Announces a connection state to the window of the current run.
    void EmitConnectionState(int state);

    // Every call, in order ("ReconnectAfterRestart Unit 10.1.2.3 slave", "DestroyTorvBox", ...).
    QStringList Calls() const;
    int CountCalls(const QString& prefix) const;
    void ClearCalls();
    int TorvBoxTicks() const { return mTorvBoxTicks.load(); }

private:
    void Record(const QString& call);

    mutable QMutex mCallsLock;
    QStringList mCalls;
    std::atomic<int> mTorvBoxTicks { 0 };
    char mTorvBoxToken = 0;
    char mSurfaceToken = 0;
    char mMeteringToken = 0;
    char mGUIDialogToken = 0;
    QPointer<QObject> mStateContext;
    std::function<void(int)> mStateChanged;
};

// Installs the seams for the scope of a test and goes back to the defaults after it.
class cSeamsInstaller
{
public:
    explicit cSeamsInstaller(cEditorSeams* seams) { cEditorSeams::Install(seams); }
    ~cSeamsInstaller() { cEditorSeams::Install(nullptr); }
};

inline cRecordingSeams::cRecordingSeams() = default;
inline cRecordingSeams::~cRecordingSeams() = default;

inline void cRecordingSeams::Record(const QString& call)
{
    QMutexLocker locker(&mCallsLock);
    mCalls << call;
}

inline QStringList cRecordingSeams::Calls() const
{
    QMutexLocker locker(&mCallsLock);
    return mCalls;
}

inline int cRecordingSeams::CountCalls(const QString& prefix) const
{
    int count = 0;
    for (const QString& call : Calls())
        count += call.startsWith(prefix) ? 1 : 0;
    return count;
}

inline void cRecordingSeams::ClearCalls()
{
    QMutexLocker locker(&mCallsLock);
    mCalls.clear();
}

inline cTorvBox* cRecordingSeams::CreateTorvBox(QObject*, int option, int& startupFailure)
{
    Record(QStringLiteral("CreateTorvBox %1").arg(option));
    startupFailure = mTorvBoxFailure;
    return mMakeTorvBox ? reinterpret_cast<cTorvBox*>(&mTorvBoxToken) : nullptr;
}

inline void cRecordingSeams::DestroyTorvBox(cTorvBox*)
{
    Record(QStringLiteral("DestroyTorvBox"));
}

inline void cRecordingSeams::TorvBoxTimerTick(cTorvBox*)
{
    ++mTorvBoxTicks;
}

inline void cRecordingSeams::TorvBoxInitialEnquiryComplete(cTorvBox*)
{
    Record(QStringLiteral("TorvBoxInitialEnquiryComplete"));
}

inline cOstraneMeteringRepeater* cRecordingSeams::CreateMeteringRepeater(const char* name)
{
    Record(QStringLiteral("CreateMeteringRepeater %1").arg(QString::fromLatin1(name)));
    return mMakeTorvBox ? reinterpret_cast<cOstraneMeteringRepeater*>(&mMeteringToken) : nullptr;
}

inline void cRecordingSeams::DestroyMeteringRepeater(cOstraneMeteringRepeater*)
{
    Record(QStringLiteral("DestroyMeteringRepeater"));
}

inline cKivSurface* cRecordingSeams::CreateSurface(int& startupFailure)
{
    Record(QStringLiteral("CreateSurface"));
    startupFailure = mSurfaceFailure;
    return mMakeSurface ? reinterpret_cast<cKivSurface*>(&mSurfaceToken) : nullptr;
}

inline void cRecordingSeams::DestroySurface(cKivSurface*)
{
    Record(QStringLiteral("DestroySurface"));
}

inline void cRecordingSeams::SurfaceTimerTick(cKivSurface*) {}

inline void cRecordingSeams::SurfaceInitialEnquiryComplete(cKivSurface*)
{
    Record(QStringLiteral("SurfaceInitialEnquiryComplete"));
}

// The UI managers are real: the calls are recorded and passed on.
inline void cRecordingSeams::UIManagersInitialEnquiryComplete()
{
    Record(QStringLiteral("UIManagersInitialEnquiryComplete"));
    cEditorSeams::UIManagersInitialEnquiryComplete();
}

inline void cRecordingSeams::DestroyUIManagers()
{
    Record(QStringLiteral("DestroyUIManagers"));
    cEditorSeams::DestroyUIManagers();
}

inline bool cRecordingSeams::RecallPatchZero(QObject* context, std::function<void()> done)
{
    Record(QStringLiteral("RecallPatchZero"));
    if (!mRecallSucceeds)
        return false;
    QTimer::singleShot(0, context, std::move(done));
    return true;
}

inline bool cRecordingSeams::RecallShow(const sRestartShow& show, QObject* context, std::function<void(const QString&)> done)
{
    Record(QStringLiteral("RecallShow %1").arg(show.GetName()));
    if (!mRecallSucceeds)
        return false;
    QTimer::singleShot(0, context, [done = std::move(done)] { done(QString()); });
    return true;
}

inline cEditorGUIDialog* cRecordingSeams::CreateEditorGUIDialog(QWidget*)
{
    Record(QStringLiteral("CreateEditorGUIDialog"));
    return reinterpret_cast<cEditorGUIDialog*>(&mGUIDialogToken);
}

inline void cRecordingSeams::CloseEditorGUIDialog(cEditorGUIDialog*)
{
    Record(QStringLiteral("CloseEditorGUIDialog"));
}

inline void cRecordingSeams::DeleteEditorGUIDialog(cEditorGUIDialog*)
{
    Record(QStringLiteral("DeleteEditorGUIDialog"));
}

inline void cRecordingSeams::DestroySimSurfaceImages()
{
    Record(QStringLiteral("DestroySimSurfaceImages"));
}

inline void cRecordingSeams::CreateRemoteConnectionManager(QObject* context, std::function<void(int)> stateChanged)
{
    Record(QStringLiteral("CreateRemoteConnectionManager"));
    mStateContext = context;
    mStateChanged = std::move(stateChanged);
}

inline bool cRecordingSeams::IsRemoteConnectionIdle()
{
    return mConnectionIdle;
}

inline void cRecordingSeams::ReconnectAfterRestart(const std::string& unitName, const std::string& unitAddress, bool master)
{
    Record(QStringLiteral("ReconnectAfterRestart %1 %2 %3")
               .arg(QString::fromStdString(unitName), QString::fromStdString(unitAddress),
                    master ? QStringLiteral("master") : QStringLiteral("slave")));
}

inline void cRecordingSeams::DestroyRemoteConnectionManager()
{
    // Where the teardown stands when the connection manager goes: the pool gone, the application
    // and the router still there.
    Record(QStringLiteral("DestroyRemoteConnectionManager pool=%1 router=%2")
               .arg(cNetworkConnection::ExistingInstance() ? QStringLiteral("yes") : QStringLiteral("no"),
                    GetRegistryRouter() ? QStringLiteral("yes") : QStringLiteral("no")));
    mStateChanged = nullptr;
}

inline void cRecordingSeams::EmitConnectionState(int state)
{
    if (mStateContext && mStateChanged)
        mStateChanged(state);
}

} // namespace editortest
