// The editor's one connection to a unit: a table-driven state machine of 16 states and 5 events.
// Every step of connecting (open the TCP connection, identify the unit, log in, ask the unit to
// accept the editor, prepare the local model, transfer scenes and recall filters, synchronise the
// mixer configuration, create the parameter links, rebuild the touch-screen window) is an action
// started by a table entry, and every step ends by posting an event back into the machine. The
// manager also notices a lost or closed connection and forces a program restart when, while
// connected, the mixer configuration changes or a show is recalled on either side.
//
// Threads: the manager lives on the GUI thread; every slot, queued step and state change runs
// there. The step objects are network objects whose messages arrive on the message pump; the entry
// points they call (HardwareIDReceived, CheckTorvBoxID, IdentificationFailed, ConnectionAccepted,
// ConnectionRejected, EditorConnectionsNotAllowed, SlaveInitialised, the transfer finishes and the
// restart triggers) only read the state, write mHardwareID, post events, emit ConnectionError
// (which reaches the dialog queued), mark the connection legacy, start the next seek, or end the
// event loop.
//
// Waits on the system builder have a time limit: a builder still busy after it fails the step. They
// run from a timer, never in an event loop of their own.
// Every other step that waits on the unit has a no-progress limit (GetProgressLimit): a step that
// neither ends nor reports progress (the scene transfer's counters) within it fails with an error.
// The limit does not apply where a person decides (the password, and the unit's acceptance, which
// its operator may hold; Cancel ends both) nor to the TCP connect attempt (which has its own).
#pragma once

#include "net/core/systembuilderwait.h"
#include "net/core/vxtypes.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

class cClientConnectionThread;
class cEditorConnectionRequester;
class cKivSurfaceIdentificationDiscovery;
class cMixerConfigurationRemoteConnection;
class cPatchRemoteConnection;
class cRemoteParameterLinkManager;
class cRemoteUserLoginManager;
class cShowManagerRemoteConnection;
class cSlaveConnectionInitialiser;
class cNetworkConnection;

class cRemoteConnectionManager : public QObject
{
    Q_OBJECT
public:
    enum eState {
        IDLE_STATE = 0,
        CONNECTING_TO_HOST_STATE,
        GETTING_HARDWARE_ID_STATE,
        CHECKING_HARDWARE_ID_STATE,
        GETTING_ADMIN_USER_PROFILE_STATE,
        CHECKING_PASSWORD_STATE,
        REQUESTING_CONNECTION_STATE,
        DESTROYING_UI_DIALOG_STATE,
        INITIALISING_SLAVE_STATE,
        TRANSFERRING_SCENES_STATE,
        TRANSFERRING_RECALL_FILTERS_STATE,
        SYNCHRONISING_MIXER_CONFIGS_STATE,
        CREATING_PARAMETER_LINKS_STATE,
        CREATING_UI_DIALOG_STATE,
        CONNECTED_STATE,
        DISCONNECTING_STATE,
    };
    Q_ENUM(eState)
    static constexpr int kNumberOfStates = 16;

    enum eEvent {
        SUCCESS_EVENT = 0,
        FAILURE_EVENT,
        CANCEL_EVENT,
        DISCONNECT_EVENT,
        CONNECTION_LOST_EVENT,
    };
    Q_ENUM(eEvent)
    static constexpr int kNumberOfEvents = 5;

    enum eError {
        HOST_CONNECT_FAILED_ERROR = 0,
        NO_FREE_CONNECTION_ERROR,
        IDENTIFICATION_NOT_FOUND_ERROR,
        INVALID_HARDWARE_ID_ERROR,
        CONSOLE_TYPE_MISMATCH_ERROR,
        VERSION_MISMATCH_ERROR,
        LOST_COMMS_ERROR,
        CONNECTION_REJECTED_ERROR,
        EDITOR_CONNECTIONS_NOT_ALLOWED_ERROR,
        HOST_DISCONNECTED_ERROR,
        // The initial transfer of scenes and recall filters failed or stopped moving.
        SCENE_TRANSFER_FAILED_ERROR,
        // A step waiting on the unit saw no progress within the no-progress limit.
        UNIT_NOT_RESPONDING_ERROR,
    };
    Q_ENUM(eError)

    enum eAction {
        NO_ACTION = 0,
        CONNECT_TO_HOST_ACTION,
        CANCEL_CONNECT_TO_HOST_ACTION,
        DISCONNECT_FROM_HOST_ACTION,
        SEND_GET_HARDWARE_ID_ACTION,
        CHECK_HARDWARE_ID_ACTION,
        CONNECT_USER_LOGIN_MANAGER_ACTION,
        CHECK_PASSWORD_ACTION,
        REQUEST_CONNECTION_ACTION,
        DESTROY_UI_DIALOG_ACTION,
        ABORT_AND_RESTORE_UI_ACTION,
        INITIALISE_SLAVE_ACTION,
        CREATE_PATCH_REMOTE_CONNECTION_ACTION,
        SYNCHRONISE_MIXER_CONFIGS_ACTION,
        CANCEL_SYNC_AND_DISCONNECT_ACTION,
        CANCEL_MIXER_CONFIG_SYNC_ACTION,
        CREATE_PARAMETER_LINKS_ACTION,
        FINISH_UI_ACTION,
        LOST_AND_RESTORE_UI_ACTION,
        RECREATE_TOUCH_SCREEN_WINDOW_ACTION,
        CLEARUP_ACTION,
    };
    Q_ENUM(eAction)

    struct sTransition
    {
        eState mNextState;
        eAction mAction;
    };
    // The entry of the transition table for (state, event).
    static sTransition GetTransition(eState state, eEvent event);

    // How long a step may wait for the system builder (also: how long the link step may go on
    // without progress) before it fails.
    static constexpr int kDefaultSystemBuilderWaitLimitMs = kSystemBuilderWaitLimitMs;
    // How long a step waiting on the unit may go without progress before it fails.
    static constexpr int kDefaultProgressLimitMs = 20000;
    // How often the link step's progress is read (the system builder has no signal of its own).
    static constexpr int kLinkProgressIntervalMs = 50;

    // The singleton of the run, made on first use (GUI thread).
    static cRemoteConnectionManager* Instance();
    // The singleton when it exists; never makes one.
    static cRemoteConnectionManager* ExistingInstance();
    static void DestroyInstance();

    // A manager of its own (tests); the singleton is made the same way. It moves itself to the
    // application's thread and follows the connection pool that exists when it is made.
    explicit cRemoteConnectionManager(QObject* parent = nullptr);
    ~cRemoteConnectionManager() override;

    cRemoteConnectionManager(const cRemoteConnectionManager&) = delete;
    cRemoteConnectionManager& operator=(const cRemoteConnectionManager&) = delete;

    // The name a unit is connected by when the user typed its address and no found unit has it.
    static constexpr char kTypedAddressUnitName[] = "Custom";

    // Only from IDLE_STATE: stores the three values and runs SUCCESS_EVENT at once.
    void ConnectToUnit(const std::string& unitName, const std::string& hostAddress, bool master);
    // After a restart: StartupConnectToUnit is emitted for the connect dialog, and the connection
    // it starts to this unit at this address skips the password check and does not ask the unit to
    // accept it. That holds for that one attempt: it is over when the machine is idle again, and a
    // connection to any other unit or address, or one started later, asks for both.
    void ReconnectAfterRestart(const std::string& unitName, const std::string& hostAddress, bool master);

    // From the connect dialog.
    void UserCancel();
    void UserDisconnect();

    eState GetState() const { return mState.load(); }
    bool IsMaster() const { return mMaster; }
    // The connected unit's name: the name it was connected by until its own arrives from its box,
    // then the unit's own, which follows a rename made while connected (on either side).
    std::string GetUnitName() const;
    std::string GetHostAddress() const;
    // The pool's id of the link to the unit, from the moment it is open until it closes (or the
    // manager lets it go); kNoConnection otherwise. A unit may hold further connections to this
    // editor's own server from the same address: only this one is the unit link.
    UWORD GetConnectionId() const { return mConnectionId.load(); }
    ULONG GetTotalParameterLinks();
    ULONG GetParameterLinksDone() const { return mLinksDone; }
    void GetPatchTransferProgress(UWORD& current, UWORD& total) const;
    void GetRecallFilterTransferProgress(UWORD& current, UWORD& total) const;
    cRemoteParameterLinkManager* GetParameterLinkManager() const { return mParameterLinkManager.get(); }

    // Entry points of the step objects (message pump or GUI thread).
    void HardwareIDReceived(const std::string& text);
    void CheckTorvBoxID(const std::string& text);
    void IdentificationFailed();
    void ConnectionAccepted();
    void ConnectionRejected();
    void EditorConnectionsNotAllowed();
    void SlaveInitialised();
    void PatchTransferFinished();
    void RecallFilterTransferFinished();
    // GUI thread: the initial scene transfer cannot complete; it moved on (emits TransferProgress).
    void PatchTransferFailed();
    void TransferProgressed();

    // Restart triggers (message pump): write the restart record and end the event loop.
    void RestartForLocalMixerConfigChange();
    void RestartForUnitMixerConfigChange();
    void RestartForLocalShowRecall();
    void RestartForUnitShowRecall();

    // The editor's version text that both identification checks compare with ("V1.0 - Rev. 1").
    static std::string GetExpectedVersionText();
    // What of it a unit must match: "V", the major digit, the point and the first minor digit ("V1.0").
    static std::string GetRequiredVersionText();
    // The surface type expected for a console id (kSurface140TypeText for 3, else kSurface50TypeText).
    static std::string GetExpectedSurfaceType(int consoleID);
    // The editor's own unit name, sent with the acceptance request.
    static std::string GetLocalUnitName();

    // Tests: how a restart trigger ends the event loop (default: a queued QCoreApplication::exit)
    // and the time limit of the waits on the system builder.
    void SetEventLoopQuitter(std::function<void()> quitter);
    void SetSystemBuilderWaitLimit(int milliseconds) { mSystemBuilderWaitLimitMs = milliseconds; }
    void SetProgressLimit(int milliseconds) { mProgressLimitMs = milliseconds; }
    int GetProgressLimit() const { return mProgressLimitMs; }
    // Whether a state is held to the no-progress limit.
    static bool HasProgressLimit(eState state);
    // Tests: a link manager of their own in place of the one with every built link kind.
    void SetParameterLinkManager(std::unique_ptr<cRemoteParameterLinkManager> manager);
    // Tests: the objects of the current connection.
    cKivSurfaceIdentificationDiscovery* GetSurfaceIdentificationDiscovery() const { return mSurfaceIdentificationDiscovery; }
    cMixerConfigurationRemoteConnection* GetMixerConfigurationRemoteConnection() const
    {
        return mMixerConfigurationRemoteConnection;
    }
    cShowManagerRemoteConnection* GetShowManagerRemoteConnection() const { return mShowManagerRemoteConnection; }

signals:
    void ConnectionStateChanged(cRemoteConnectionManager::eState state);
    void ConnectionError(cRemoteConnectionManager::eError error);
    void StartupConnectToUnit(std::string unitName, std::string hostAddress, bool master);
    void DisconnectedConnectionIdSignal(UWORD connectionId, std::string hostName);
    // The scene or recall filter transfer counters changed.
    void TransferProgress();
    // GetUnitName changed while connecting or connected: the unit's own name arrived, or the unit
    // was renamed.
    void UnitNameChanged();

public slots:
    void ProcessEvent(cRemoteConnectionManager::eEvent event);
    void ConnectToHost();
    void CancelConnectToHost();
    void ClearupConnectionObjects();
    void DisconnectFromHost();
    void SendGetHardwareID();
    void CheckHardwareID();
    void ConnectUserLoginManager();
    void AdminUserProfileReceived();
    void CheckPassword();
    void UserLoginResult(bool ok);
    void RequestConnectionToUnit();
    void DestroyUIDialog();
    void CreateUIDialog();
    void InitialiseSlave();
    void CreatePatchRemoteConnection();
    void SynchroniseMixerConfigs();
    void InitialMixerConfigsSynchronised();
    void CancelMixerConfigSync();
    void CreateParameterLinks();
    void ParameterLinksFinished();
    void FinishedAttemptingConnectToHost();
    void ConnectionTimerFired();
    void HostLostComms(UWORD connectionId, std::string host);
    void HostDisconnected(UWORD connectionId, std::string host);
    // When the connection is the unit link: tells the link manager the connection closed and
    // forgets the unit; false (nothing done) for any other connection, also one from the unit's
    // address.
    bool ForgetClosedHost(UWORD connectionId, const std::string& host);
    void SynchronisationTimedOut();
    void ProgressLimitReached();

protected:
    // Runs the action of a table entry (tests record instead).
    virtual void PerformAction(eAction action);
    // Tests that feed the table set the state directly.
    void SetState(eState state) { mState.store(state); }
    void SetConnectionId(UWORD connectionId) { mConnectionId.store(connectionId); }

private:
    // Posts an event: it is handled later on the GUI thread, after the current step has returned.
    void PostEvent(eEvent event);
    void PostSlot(void (cRemoteConnectionManager::*slot)());
    void PostFailure(eError error);
    // The touch screen's pages show the connected unit's name (or, offline, the editor's own).
    void ShowConnectedUnitName(bool connected);
    // GUI thread: the UI unit name manager shows another name; while connected, the connected
    // unit's own name is taken from it.
    void UnitNameShown();
    // The name to reconnect by after a restart: the connected unit's, or the typed address's name
    // for a unit that was connected by its address (found again by that address).
    std::string GetReconnectName() const;
    // Back to idle: offline changes count again once the rebuilt windows are linked.
    void CountLocalChangesWhenSettled();
    // The two identification checks; both end with one posted event.
    void CompareVersions(const std::string& text, const std::string& expected, bool markLegacy);
    // The links are in place: the show-recall watch starts and the step ends.
    void StartShowRecallWatch();
    void Restart(int reason, bool master, bool recallPatchZero, bool recallShow);
    void ConnectPool(cNetworkConnection* pool);

    // Guards the strings, which the pump reads in the restart triggers.
    mutable QMutex mStringLock;
    std::string mUnitName;
    // The connected unit's own name from its box; empty until it arrives.
    std::string mUnitOwnName;
    std::string mHostAddress;
    bool mMaster = false;
    // The reconnect after a restart while its request is with the connect dialog.
    struct sRestartReconnect
    {
        bool mPending = false;
        std::string mUnitName;
        std::string mHostAddress;
    };
    sRestartReconnect mRestartReconnect;
    // Of the running attempt only (the restart reconnect's): set as it starts, cleared at idle.
    bool mReconnecting = false;
    bool mSkipPasswordCheck = false;
    QPointer<cClientConnectionThread> mConnectAttemptThread;
    std::atomic<UWORD> mConnectionId { kNoConnection };
    cKivSurfaceIdentificationDiscovery* mSurfaceIdentificationDiscovery = nullptr;
    std::string mHardwareID;
    cRemoteUserLoginManager* mLoginManager = nullptr;
    cEditorConnectionRequester* mConnectionRequester = nullptr;
    cSlaveConnectionInitialiser* mSlaveInitialiser = nullptr;
    cPatchRemoteConnection* mPatchRemoteConnection = nullptr;
    cMixerConfigurationRemoteConnection* mMixerConfigurationRemoteConnection = nullptr;
    QTimer mLinkProgressTimer;
    // The time limit of the mixer configuration synchronisation, whose reports arrive through
    // links of the system builder.
    QTimer mSynchronisationTimer;
    // Counts the connect attempts: a wait that ends after its attempt has no effect.
    int mAttempt = 0;
    // The no-progress limit of the steps that wait on the unit.
    QTimer mProgressLimitTimer;
    int mProgressLimitMs = kDefaultProgressLimitMs;
    ULONG mLinksBase = 0;
    ULONG mLinksTotal = 0;
    ULONG mLinksDone = 0;
    std::unique_ptr<cRemoteParameterLinkManager> mParameterLinkManager;
    cShowManagerRemoteConnection* mShowManagerRemoteConnection = nullptr;
    std::atomic<eState> mState { IDLE_STATE };

    // Progress watch of the link step: the last processed count and since when it stands still.
    ULONG mLinksLastDone = 0;
    QElapsedTimer mLinksStallClock;
    int mSystemBuilderWaitLimitMs = kDefaultSystemBuilderWaitLimitMs;
    std::function<void()> mEventLoopQuitter;
    // Set by a restart trigger: the run is ending, no further restart is written.
    std::atomic<bool> mRestartRequested { false };
    QPointer<cNetworkConnection> mPool;
};
