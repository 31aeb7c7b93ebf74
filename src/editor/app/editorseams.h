// Where the editor shell meets the parts of the console model and its user interface that other
// layers build: the engine box, the surface model, the metering repeater, the UI managers, the
// touch-screen dialog, the simulated surface, the remote connection manager and the painting
// singletons.
//
// Each group of operations below is the one seam of one such part. The default body of a seam
// (editorseams.cpp) calls the real part of the lower layers; a part built above the shell
// registers its operations through the hooks below. The shell treats a missing part (a test's
// run without it) as absent, never as a start-up failure: the unit finders, heartbeat
// controllers, TCP server and tick driver are still made.
//
// A part built in a library that itself builds on the shell (the connection manager, the surface
// windows) fills its seam through those hooks, which the program registers before Run
// (RegisterProgramSeams); parts of lower layers are called from editorseams.cpp directly. Tests
// may install a subclass of cEditorSeams (Install) to replace a part (an engine box that fails, a
// connection manager that records the reconnection).
#pragma once

#include "net/core/vxtypes.h"

#include <QMetaObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QObject;
class QWidget;
class cCopyPasteResetActionObject;
class cEditorGUIDialog;
class cEngineBoxVersionSource;
class cKivSurface;
class cKivSurfaceHardwareDiscoveryBase;
class cOstraneMeteringRepeater;
class cSurfaceVersionSource;
class cTorvBox;
class cUserInterfaceDialog;
struct sRestartShow;
struct sUserInterfaceDialogServices;

class cEditorSeams
{
public:
    cEditorSeams() = default;
    virtual ~cEditorSeams();

    cEditorSeams(const cEditorSeams&) = delete;
    cEditorSeams& operator=(const cEditorSeams&) = delete;

    // The seams in use: the installed ones, else the defaults.
    static cEditorSeams& Get();
    // Installs `seams` (not owned; null goes back to the defaults). Only while no run exists.
    static void Install(cEditorSeams* seams);

    // --- Meta types of the console code, for queued connections (once, at start-up).
    virtual void RegisterConsoleMetaTypes();

    // --- Engine box (audio I/O, devices, the mixing model). `option` 1 leaves out the discovery
    // answerer and the MIDI-over-TCP server. `startupFailure` receives the box's failure code.
    virtual cTorvBox* CreateTorvBox(QObject* owner, int option, int& startupFailure);
    // Registry lock held by the caller.
    virtual void DestroyTorvBox(cTorvBox* box);
    // The 40 ms step of the box's USB manager (action-tick thread).
    virtual void TorvBoxTimerTick(cTorvBox* box);
    virtual void TorvBoxInitialEnquiryComplete(cTorvBox* box);
    // What the firmware-versions master reads of the box (null: "Unavailable").
    virtual const cEngineBoxVersionSource* TorvBoxVersionSource(cTorvBox* box);
    // Whether the model ends the initial enquiry of the box (the discovery object's); when it does
    // not, the application ends it itself once the message pump runs.
    virtual bool TorvBoxRunsInitialEnquiry(cTorvBox* box);

    // --- Metering repeater.
    virtual cOstraneMeteringRepeater* CreateMeteringRepeater(const char* name);
    // Registry lock held by the caller.
    virtual void DestroyMeteringRepeater(cOstraneMeteringRepeater* repeater);

    // --- Surface model. `startupFailure` receives the surface's failure code.
    virtual cKivSurface* CreateSurface(int& startupFailure);
    // Registry lock held by the caller.
    virtual void DestroySurface(cKivSurface* surface);
    // The 40 ms step of the surface's USB managers (action-tick thread).
    virtual void SurfaceTimerTick(cKivSurface* surface);
    virtual void SurfaceInitialEnquiryComplete(cKivSurface* surface);
    virtual void SurfaceInputConfigurationChanged(cKivSurface* surface);
    virtual void SurfaceMixerConfigurationChanged(cKivSurface* surface, bool flag);
    // The surface's hardware discovery (console model, banks, user keys).
    virtual const cKivSurfaceHardwareDiscoveryBase* SurfaceHardwareDiscovery(cKivSurface* surface);
    // What the firmware-versions master reads of the surface (null: "Unavailable").
    virtual const cSurfaceVersionSource* SurfaceVersionSource(cKivSurface* surface);
    // Whether the logged-in user has the permission; false when nobody is logged in.
    virtual bool SurfaceUserHasPermission(cKivSurface* surface, int permission);

    // --- The user-profile enquiry: whether the UI user-profile manager runs it (and reports its
    // end), which it can only with a surface model whose user identification sends the current
    // user. When it does not, the application completes the enquiry itself once the message pump
    // runs. (The initial enquiry ends when the discovery object has identified the engine
    // box; without an engine box, or with one whose enquiry the model does not end
    // (TorvBoxRunsInitialEnquiry), the application completes it the same way.)
    virtual bool ModelRunsUserProfileEnquiry();

    // --- UI managers (the manager holder and what it holds).
    // InitialEnquiryComplete of the holder, invoked by name with "eApplicationMode" 1 (editor).
    virtual void UIManagersInitialEnquiryComplete();
    virtual void UIManagersInputConfigurationChanged();
    virtual void UIManagersMixerConfigurationChanged(bool flag);
    virtual void DestroyUIManagers();
    // Starts recalling patch zero through the patch intermediate; `done` runs on the GUI thread
    // (queued, with `context`) when the recall has finished, or when the patch manager turns out
    // to be absent. False when there is no patch intermediate.
    virtual bool RecallPatchZero(QObject* context, std::function<void()> done);
    // Starts recalling the show through the show manager; `done` as above, with what the show
    // manager page says of the failure when the recall failed (empty when the show was recalled).
    // False when the recall did not start (no show manager, the show refused at once).
    virtual bool RecallShow(const sRestartShow& show, QObject* context, std::function<void(const QString& failure)> done);
    // The right-click copy/paste/reset action object ("Copy Paste Reset Action Object Name").
    virtual std::shared_ptr<cCopyPasteResetActionObject> CreateCopyPasteResetActionObject();

    // --- Touch-screen dialog (registers itself with the application when it exists).
    // What the editor's touch-screen window hands the dialog it makes: the lock of the
    // application's surface model, the orderly stop before a restart or power-off, the start-up
    // time.
    virtual sUserInterfaceDialogServices UserInterfaceDialogServices();
    virtual QObject* UserInterfaceDialogObject(cUserInterfaceDialog* dialog);
    virtual void UserInterfaceDialogEnquiriesComplete(cUserInterfaceDialog* dialog);
    virtual void UserInterfaceDialogInputConfigurationChanged(cUserInterfaceDialog* dialog);
    virtual void UserInterfaceDialogMixerConfigurationChanged(cUserInterfaceDialog* dialog, bool flag);
    virtual void DestroyImageManager();

    // --- Simulated console surface, made inside the main window's content widget.
    // Starts reading the surface window's picture files on a worker (the run does it while it
    // builds the model); the window takes what is read by then and reads the rest itself.
    virtual void ReadSurfacePicturesAhead();
    virtual cEditorGUIDialog* CreateEditorGUIDialog(QWidget* parent);
    virtual void CloseEditorGUIDialog(cEditorGUIDialog* dialog);
    // Registry lock held by the caller.
    virtual void DeleteEditorGUIDialog(cEditorGUIDialog* dialog);
    virtual void DestroySimSurfaceImages();

    // --- Remote connection manager (one per run).
    // Makes the run's manager and has each of its state changes call `stateChanged` (GUI thread,
    // with `context`).
    virtual void CreateRemoteConnectionManager(QObject* context, std::function<void(int state)> stateChanged);
    // The manager's state is IDLE_STATE (also when there is none).
    virtual bool IsRemoteConnectionIdle();
    // After a restart: connect to the unit again (skipping the password check).
    virtual void ReconnectAfterRestart(const std::string& unitName, const std::string& unitAddress, bool master);
    virtual void DestroyRemoteConnectionManager();
    // The local parameters a connection shares with the unit, which a connect as slave replaces
    // with the unit's (object name -> parameter methods); none without the connection layer.
    virtual std::map<std::string, std::vector<UWORD>> SharedLocalParameters();
    // The simulated surface's touch-screen window, which the connection steps take down while the
    // local model is rebuilt and bring back afterwards.
    virtual void DestroyTouchScreenWindow(cEditorGUIDialog* dialog);
    virtual void CreateTouchScreenWindow(cEditorGUIDialog* dialog);
    // The show last recalled in the editor, as the show manager holds it; false when none is known.
    virtual bool GetLastRecalledShow(sRestartShow& show);

    // The remote connection layer is built above the shell: when it is linked in, it registers its
    // operations here (before the first run), and the default remote-connection seams above call
    // them. Empty hooks: nothing is registered.
    struct sRemoteConnectionHooks
    {
        std::function<void(QObject* context, std::function<void(int state)> stateChanged)> mCreateManager;
        std::function<bool()> mIsIdle;
        std::function<void(const std::string& unitName, const std::string& unitAddress, bool master)> mReconnect;
        std::function<void()> mDestroyManager;
        std::function<std::map<std::string, std::vector<UWORD>>()> mSharedLocalParameters;
    };
    static void SetRemoteConnectionHooks(const sRemoteConnectionHooks& hooks);
    static const sRemoteConnectionHooks& GetRemoteConnectionHooks();

    // The simulated surface's touch-screen window, built above the shell: when it is linked in it
    // registers here. Until the surface window exists, the application makes the window (hidden)
    // when its start-up enquiries end, and the touch-screen window seams above take it down and
    // bring it back. Empty hooks: no window.
    struct sTouchScreenWindowHooks
    {
        std::function<void()> mCreate;
        std::function<void()> mDestroy;
    };
    static void SetTouchScreenWindowHooks(const sTouchScreenWindowHooks& hooks);
    static const sTouchScreenWindowHooks& GetTouchScreenWindowHooks();

    // The simulated surface window, built above the shell: when it is linked in it registers here,
    // and the simulated-surface seams above make, close and delete it, take its touch-screen window
    // down and bring it back (a null window falls back to the touch-screen window hooks), read its
    // pictures ahead and release its images. Empty hooks: no surface window.
    struct sSurfaceWindowHooks
    {
        std::function<cEditorGUIDialog*(QWidget* parent)> mCreate;
        std::function<void(cEditorGUIDialog*)> mClose;
        std::function<void(cEditorGUIDialog*)> mDelete;
        std::function<void(cEditorGUIDialog*)> mDestroyTouchScreenWindow;
        std::function<void(cEditorGUIDialog*)> mCreateTouchScreenWindow;
        std::function<void()> mDestroyImages;
        std::function<void()> mReadPicturesAhead;
    };
    static void SetSurfaceWindowHooks(const sSurfaceWindowHooks& hooks);
    static const sSurfaceWindowHooks& GetSurfaceWindowHooks();

    // --- Painting singletons destroyed at exit.
    virtual void DestroyGraphicsFactory();
};
