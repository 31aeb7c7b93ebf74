// What the editor's program entry does, kept in the library so that tests can drive it in-process.
//
// Start-up, once per process (the application object and its single-instance guard exist):
// application names, meta types, the event logger on its thread, the hardware set-up dialog when
// the settings ask for it (the embedded fonts before it), the main window, shown at once. Then the
// restart loop: each run builds the network-object world (registry router, system builder,
// connection pool, application singleton with the local console model), runs the event loop,
// tears the world down in a fixed order and, when the restart record holds a reason, shows it and
// starts over in the same process. The first run is built from its own event loop once the main
// window has been painted (the fonts just before it when no dialog needed them). SIGTERM and
// SIGINT end the running loop and leave through the same teardown.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class cEditorMainWindow;
class cEventLoggerController;
class cUnixSignalManager;
class QThread;

class cEditorProgram : public QObject
{
    Q_OBJECT
public:
    cEditorProgram();
    ~cEditorProgram() override;

    // The program after step 2 of the entry: returns 0 when the hardware set-up dialog is not
    // accepted, else the result of the last event loop of the last run.
    int Run();

    // The main window while Run runs (null outside).
    cEditorMainWindow* GetMainWindow() const { return mMainWindow; }
    // Runs started so far by Run.
    int GetRunCount() const { return mRunCount; }
    bool IsTerminationRequested() const;

    // The time the process started (milliseconds since the epoch), taken once at entry.
    static qint64 GetBootTime();
    static void SetBootTime(qint64 millisecondsSinceEpoch);

    // Reads the test overrides of the fixed ports from the environment: VX_TCP_PORT (the TCP port
    // of object connections), VX_DISCOVERY_DESTINATION and VX_DISCOVERY_PORT (where the unit
    // finders send their find requests). Unset or invalid values keep the defaults.
    static void ApplyEnvironmentOverrides();

    // Tears one run's world down in the program's order: the application stops (the pump ends),
    // the transport closes, then the remote connection manager, the application singleton, the
    // file manager, the system builder and the registry router go. Tests end their runs with it.
    static void TearDownRun();

signals:
    // A run has been built and its event loop runs or is about to start (the first run is built
    // from the event loop once the main window has been painted; later ones before their loop).
    void RunStarted(int runNumber);
    // A run's world has been torn down.
    void RunEnded(int runNumber);

private:
    // Step 9: the restart loop; returns the result of the last event loop.
    int RunRestartLoop();
    // Puts the new main window on the screen before the first run builds the model and the
    // surface window that fills it.
    void ShowMainWindowFirst();
    // What the first run needs after that first paint and the logger's start: the embedded fonts'
    // worker is started (unless the set-up dialog needed the fonts already) and read-only data
    // folders are said.
    void FinishStart();
    // The embedded fonts of a start without the set-up dialog: their faces are added on a thread
    // of their own while the first run builds the model (EndFontThread waits for it at the end of
    // the program); FontsAdded, on the GUI thread once that thread has ended, reports the faces
    // that failed, sets the substitutes and calls what waited for them (the run's StartAndShow).
    void StartFontThread();
    void EndFontThread();
    void FontsAdded();
    // Builds one run's world (registry router, system builder, application with its model) and
    // starts it: RunStarted, action ticks.
    void BuildRun();

    cEditorMainWindow* mMainWindow = nullptr;
    cEventLoggerController* mEventLoggerController = nullptr;
    cUnixSignalManager* mSignalManager = nullptr;
    int mRunCount = 0;
    bool mFontsLoaded = false;
    QThread* mFontThread = nullptr;
    QStringList mFontsFailed;
    std::function<void()> mAfterFonts;
};

// The whole program: takes the boot time, makes the application object with the single-instance
// guard "VX Dravo Editor" (a second instance returns 0 at once, without a window) and runs it.
int EditorMain(int argc, char** argv);
