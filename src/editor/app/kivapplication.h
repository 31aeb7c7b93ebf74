// The editor's application singleton for one run of the restart loop. It builds, in this order,
// the local console model that makes the PC behave like a console: the message-pump thread, the
// engine box, the unit finders with their three find texts, the metering and remote-audio status
// repeaters, the surface model, the heartbeat controllers, the TCP server for object connections,
// the action-tick driver, the firmware-versions master and the discovery object. It starts the
// pump and shows the windows once the event loop runs, passes the 40 ms tick to the console
// hardware models, relays configuration changes and the end of the start-up enquiries, and after
// a restart runs the restart task that recalls patch zero or a show and reconnects to the unit.
//
// An engine box or surface model that reports a start-up failure leaves out what depends on it; a
// part a test's run leaves out (see editorseams.h) is simply absent.
//
// Lives on the GUI thread. The discovery callbacks and UserProfileEnquiryComplete come from
// message handlers on the pump (registry lock held); ActionTickCallback runs on the tick thread.
#pragma once

#include "net/core/actiontickdriver.h"
#include "net/discovery/findtexts.h"
#include "net/identity/unitstageboxdiscoveryobject.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class cCopyPasteResetActionObject;
class cEditorGUIDialog;
class cEditorMainWindow;
class cFirmwareVersionsMaster;
class cKivSurface;
class cKivSurfaceHardwareDiscovery;
class cKivSurfaceHardwareDiscoveryBase;
class cMultiUnitFinder;
class cOstraneMeteringRepeater;
class cQuorlDeviceStatusRepeater;
class cSyscallThread;
class cTorvBox;
class cChannelMapperBase;
class cUserInterfaceDialog;
class cVXNetTCPServer;

class cKivApplication : public QObject, public cActionTickParent, public cDiscoveryApplicationInterface
{
    Q_OBJECT
public:
    // The three find texts, in the order the finders are made.
    static constexpr const char* kFindTexts[3] = { sFindTexts::kStageBox, sFindTexts::kConsole, sFindTexts::kDesktopSimulator };
    // The engine box option that leaves out the discovery answerer and the MIDI-over-TCP server.
    static constexpr int kTorvBoxEditorOption = 1;

    // The singleton; made on first use.
    static cKivApplication* Instance();
    // The singleton when it exists; never makes one.
    static cKivApplication* ExistingInstance();
    // Takes the singleton out and deletes it; `deleteEditorGUIDialog` deletes the simulated
    // surface dialog as well. Nothing happens when there is none.
    static void DestroyInstance(bool deleteEditorGUIDialog);

    // Where the unit finders of the next application send their find requests (tests use
    // loopback and a port of their own); the defaults are the broadcast address and port 51320.
    static void SetDiscoveryDestination(const QHostAddress& destination, quint16 port);
    static QHostAddress GetDiscoveryDestination();
    static quint16 GetDiscoveryPort();

    // Stores the main window and has it prepare for the run (title, connection state).
    void SetMainWindow(cEditorMainWindow* window);
    // Queues StartAndShow: the surface window in the main window, then the touch-screen window
    // (once the embedded fonts are in).
    void QueueStartAndShow();
    // Creates and shows the simulated surface in the main window's content widget (once).
    void CreateEditorGUIDialog();
    void CloseEditorGUIDialog();
    // Stops the message pump (dispatch off, pump woken and waited for).
    void Stop();

    bool CurrentUserHasPermission(int permission) const;

    // The touch-screen dialog registers here when it exists (told at once that both enquiries
    // are complete) and is forgotten when it is destroyed.
    void SetUserInterfaceDialog(cUserInterfaceDialog* dialog);

    // From the discovery object's hooks.
    void InitialEnquiryComplete() override;
    void InputConfigurationChanged() override;
    void MixerConfigurationChanged(bool flag) override;
    // From the UI user-profile manager, once every profile has arrived.
    void UserProfileEnquiryComplete();
    bool AreAllEnquiriesComplete() const { return mInitialEnquiryComplete.load() && mUserProfileEnquiryComplete.load(); }

    // On every 40 ms step of the tick driver (tick thread): the USB managers of the engine box and
    // the surface model count down their poll periods.
    void ActionTickCallback() override;

    int GetStartupFailure() const { return mStartupFailure; }
    cSyscallThread* GetSyscallThread() const { return mSyscallThread; }
    cTorvBox* GetTorvBox() const { return mTorvBox; }
    // The channel mapper of the running application's engine box, or null (no application, no box
    // or no audio core yet).
    static cChannelMapperBase* ExistingEngineChannelMapper();
    cOstraneMeteringRepeater* GetMeteringRepeater() const { return mMeteringRepeater; }
    cQuorlDeviceStatusRepeater* GetQuorlDeviceStatusRepeater() const { return mQuorlDeviceStatusRepeater; }
    cKivSurface* GetSurface() const { return mSurface; }
    cFirmwareVersionsMaster* GetFirmwareVersionsMaster() const { return mFirmwareVersionsMaster; }
    cUserInterfaceDialog* GetUserInterfaceDialog() const { return mUserInterfaceDialog; }
    cEditorGUIDialog* GetEditorGUIDialog() const { return mEditorGUIDialog; }
    cVXNetTCPServer* GetTCPServer() const { return mTCPServer; }
    cActionTickDriver* GetActionTickDriver() const { return mActionTickDriver; }
    std::shared_ptr<cCopyPasteResetActionObject> GetCopyPasteResetActionObject() const { return mCopyPasteResetActionObject; }
    cEditorMainWindow* GetMainWindow() const { return mMainWindow; }
    cMultiUnitFinder* GetMultiUnitFinder() const { return mMultiUnitFinder; }

    // The surface hardware discovery of the run: the surface model's, or, without a surface
    // model, one of the application's own that reads the console model from the settings as the
    // surface's would. Fixed for the run.
    const cKivSurfaceHardwareDiscoveryBase* GetSurfaceHardwareDiscovery() const;
    // The console model of the run (2 for the "Dravo-50", 3 for the "Dravo-140") and its name.
    int GetConsoleID() const;
    QString GetConsoleString() const;
    // The console id of the running application, or, without one, the model the settings select.
    static int GetRunningConsoleID();

signals:
    void AllEnquiriesComplete();
    void UserInterfaceDialogCreated();

public slots:
    // Starts the message pump, shows the simulated surface and the main window and starts the
    // action tick.
    void StartAndShow();
    void UserInterfaceDialogDestroyed();
    // Queues the first restart task that applies: recall patch zero, else recall the show, else
    // reconnect.
    void DoRestartTasks();
    void DoRecallPatchZeroTask();
    void PatchZeroRecalled();
    void DoShowRecallTask();
    // `failure`: empty when the show was recalled, else what the notice says of the failure.
    void ShowRecalled(const QString& failure);
    void DoReconnectTask();

private:
    cKivApplication();
    // Watches the objects a scene stores (those of the current mixer configuration), and the
    // other settings a connection shares with the unit, for the user's own changes, counted while
    // offline (net/core/localchanges.h).
    void WatchOwnWork();
    ~cKivApplication() override;

    void CheckAllEnquiriesComplete();
    // Enquiries that no part of this program runs (no engine box to identify, no user-profile
    // manager) are complete once the pump runs.
    void CompleteEnquiriesNotRunByTheModel();

    int mStartupFailure = 0;
    cSyscallThread* mSyscallThread = nullptr;
    cTorvBox* mTorvBox = nullptr;
    cOstraneMeteringRepeater* mMeteringRepeater = nullptr;
    cQuorlDeviceStatusRepeater* mQuorlDeviceStatusRepeater = nullptr;
    cKivSurface* mSurface = nullptr;
    cFirmwareVersionsMaster* mFirmwareVersionsMaster = nullptr;
    cUserInterfaceDialog* mUserInterfaceDialog = nullptr;
    cEditorGUIDialog* mEditorGUIDialog = nullptr;
    cVXNetTCPServer* mTCPServer = nullptr;
    cActionTickDriver* mActionTickDriver = nullptr;
    std::atomic<bool> mInitialEnquiryComplete { false };
    std::atomic<bool> mUserProfileEnquiryComplete { false };
    bool mDeleteEditorGUIDialog = false;
    std::shared_ptr<cCopyPasteResetActionObject> mCopyPasteResetActionObject;
    cEditorMainWindow* mMainWindow = nullptr;

    cMultiUnitFinder* mMultiUnitFinder = nullptr;
    std::unique_ptr<cKivSurfaceHardwareDiscovery> mOwnHardwareDiscovery;
};
