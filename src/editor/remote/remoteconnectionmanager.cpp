/*
 * Runs the editor's connection to a unit as a state machine. Each step's helper object reports
 * back through a slot that posts an event; ProcessEvent looks up the event in the transition
 * table, stores the new state, announces it and performs the action that starts the next step.
 * Answers are accepted only in the state that waits for them, so late ones fall away. The
 * connection id and host address together identify the present link, and pool reports about any
 * other link are ignored. Time limits end steps that stop moving, and the Restart functions write
 * down how to reconnect before quitting the event loop.
 */
#include "editor/remote/remoteconnectionmanager.h"

#include "console/managers/uiunitnamemanager.h"
#include "editor/app/editorbuildinfo.h"
#include "editor/app/editorseams.h"
#include "editor/app/kivapplication.h"
#include "editor/app/restartrecord.h"
#include "editor/links/remoteparameterlinkmanager.h"
#include "editor/remote/editorconnectionrequester.h"
#include "editor/remote/kivsurfaceidentificationdiscovery.h"
#include "editor/remote/mixerconfigurationremoteconnection.h"
#include "editor/remote/patchremoteconnection.h"
#include "editor/remote/remoteuserloginmanager.h"
#include "editor/remote/showmanagerremoteconnection.h"
#include "editor/remote/slaveconnectioninitialiser.h"
#include "model/scenes/patchintermediate.h"
#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/localchanges.h"
#include "net/core/processinstance.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/systembuilderwait.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/unittypes.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "net/transport/clientconnectionthread.h"
#include "net/transport/networkconnection.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QMetaType>
#include <QMutexLocker>

namespace {

vx::cProcessInstance<cRemoteConnectionManager> gRemoteConnectionManager;

// The three characters after the first "V": the major digit, the point and the first minor digit.
std::string RemoteConnectionVersionPart(const std::string& text, std::size_t vPosition)
{
    // The position must come from a successful find: npos + 1 wraps to 0 and would return the
    // start of the text. In "Type V1.2.7" the "V" is at 5, so the result is "1.2"; a text that
    // ends earlier gives fewer characters.
    return text.substr(vPosition + 1, 3);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The transition table

cRemoteConnectionManager::sTransition cRemoteConnectionManager::GetTransition(eState state, eEvent event)
{
    // Row = current state, column = event (SUCCESS, FAILURE, CANCEL, DISCONNECT, CONNECTION_LOST).
    static constexpr sTransition kTable[kNumberOfStates][kNumberOfEvents] = {
        // IDLE_STATE
        { { CONNECTING_TO_HOST_STATE, CONNECT_TO_HOST_ACTION },
          { IDLE_STATE, NO_ACTION },
          { IDLE_STATE, NO_ACTION },
          { IDLE_STATE, NO_ACTION },
          { IDLE_STATE, NO_ACTION } },
        // CONNECTING_TO_HOST_STATE
        { { GETTING_HARDWARE_ID_STATE, SEND_GET_HARDWARE_ID_ACTION },
          { IDLE_STATE, NO_ACTION },
          { IDLE_STATE, CANCEL_CONNECT_TO_HOST_ACTION },
          { IDLE_STATE, CANCEL_CONNECT_TO_HOST_ACTION },
          { IDLE_STATE, NO_ACTION } },
        // GETTING_HARDWARE_ID_STATE
        { { CHECKING_HARDWARE_ID_STATE, CHECK_HARDWARE_ID_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, NO_ACTION } },
        // CHECKING_HARDWARE_ID_STATE
        { { GETTING_ADMIN_USER_PROFILE_STATE, CONNECT_USER_LOGIN_MANAGER_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, NO_ACTION } },
        // GETTING_ADMIN_USER_PROFILE_STATE
        { { CHECKING_PASSWORD_STATE, CHECK_PASSWORD_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, CLEARUP_ACTION } },
        // CHECKING_PASSWORD_STATE
        { { REQUESTING_CONNECTION_STATE, REQUEST_CONNECTION_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, CLEARUP_ACTION } },
        // REQUESTING_CONNECTION_STATE
        { { DESTROYING_UI_DIALOG_STATE, DESTROY_UI_DIALOG_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, DISCONNECT_FROM_HOST_ACTION },
          { IDLE_STATE, CLEARUP_ACTION } },
        // DESTROYING_UI_DIALOG_STATE
        { { INITIALISING_SLAVE_STATE, INITIALISE_SLAVE_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, LOST_AND_RESTORE_UI_ACTION } },
        // INITIALISING_SLAVE_STATE
        { { TRANSFERRING_SCENES_STATE, CREATE_PATCH_REMOTE_CONNECTION_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, LOST_AND_RESTORE_UI_ACTION } },
        // TRANSFERRING_SCENES_STATE
        { { TRANSFERRING_RECALL_FILTERS_STATE, NO_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, LOST_AND_RESTORE_UI_ACTION } },
        // TRANSFERRING_RECALL_FILTERS_STATE
        { { SYNCHRONISING_MIXER_CONFIGS_STATE, SYNCHRONISE_MIXER_CONFIGS_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, LOST_AND_RESTORE_UI_ACTION } },
        // SYNCHRONISING_MIXER_CONFIGS_STATE
        { { CREATING_PARAMETER_LINKS_STATE, CREATE_PARAMETER_LINKS_ACTION },
          { IDLE_STATE, CANCEL_SYNC_AND_DISCONNECT_ACTION },
          { IDLE_STATE, CANCEL_SYNC_AND_DISCONNECT_ACTION },
          { IDLE_STATE, CANCEL_SYNC_AND_DISCONNECT_ACTION },
          { IDLE_STATE, CANCEL_MIXER_CONFIG_SYNC_ACTION } },
        // CREATING_PARAMETER_LINKS_STATE
        { { CREATING_UI_DIALOG_STATE, FINISH_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, LOST_AND_RESTORE_UI_ACTION } },
        // CREATING_UI_DIALOG_STATE
        { { CONNECTED_STATE, NO_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, ABORT_AND_RESTORE_UI_ACTION },
          { IDLE_STATE, LOST_AND_RESTORE_UI_ACTION } },
        // CONNECTED_STATE
        { { CONNECTED_STATE, NO_ACTION },
          { CONNECTED_STATE, NO_ACTION },
          { CONNECTED_STATE, NO_ACTION },
          { DISCONNECTING_STATE, DISCONNECT_FROM_HOST_ACTION },
          { DISCONNECTING_STATE, CLEARUP_ACTION } },
        // DISCONNECTING_STATE
        { { IDLE_STATE, RECREATE_TOUCH_SCREEN_WINDOW_ACTION },
          { IDLE_STATE, NO_ACTION },
          { IDLE_STATE, NO_ACTION },
          { IDLE_STATE, NO_ACTION },
          { IDLE_STATE, NO_ACTION } },
    };
    // Neither index is checked here. ProcessEvent refuses events out of range before it asks, and
    // the rows and columns must stay in the order of the two enums, since the table is addressed
    // by their values.
    return kTable[state][event];
}

// ---------------------------------------------------------------------------------------------
// Life

cRemoteConnectionManager* cRemoteConnectionManager::Instance()
{
    // The factory passes no parent, which lets the constructor move the object to the
    // application's thread whichever thread asks first.
    return gRemoteConnectionManager.Instance([] { return new cRemoteConnectionManager(nullptr); });
}

cRemoteConnectionManager* cRemoteConnectionManager::ExistingInstance()
{
    return gRemoteConnectionManager.ExistingInstance();
}

void cRemoteConnectionManager::DestroyInstance()
{
    gRemoteConnectionManager.DestroyInstance();
}

// The timers are children of this object so that moveToThread in the body takes them along; a
// QTimer can only be started and stopped from the thread it lives in.
cRemoteConnectionManager::cRemoteConnectionManager(QObject* parent)
    : QObject(parent)
    , mLinkProgressTimer(this)
    , mSynchronisationTimer(this)
    , mProgressLimitTimer(this)
{
    // Queued connections copy their arguments through the meta-type system and drop a call whose
    // argument type is unknown to it. UWORD and std::string travel that way from the pool to
    // HostLostComms and HostDisconnected.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<cRemoteConnectionManager::eState>("cRemoteConnectionManager::eState");
    qRegisterMetaType<cRemoteConnectionManager::eEvent>("cRemoteConnectionManager::eEvent");
    qRegisterMetaType<cRemoteConnectionManager::eError>("cRemoteConnectionManager::eError");

    // Qt refuses to move an object that has a parent, hence the test. After the move, events and
    // slots posted to this object run in the application's thread.
    if (!parent && QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());

    mParameterLinkManager = std::make_unique<cRemoteParameterLinkManager>();

    mLinkProgressTimer.setInterval(kLinkProgressIntervalMs);
    connect(&mLinkProgressTimer, &QTimer::timeout, this, &cRemoteConnectionManager::ConnectionTimerFired);
    mSynchronisationTimer.setSingleShot(true);
    connect(&mSynchronisationTimer, &QTimer::timeout, this, &cRemoteConnectionManager::SynchronisationTimedOut);
    mProgressLimitTimer.setSingleShot(true);
    connect(&mProgressLimitTimer, &QTimer::timeout, this, &cRemoteConnectionManager::ProgressLimitReached);
    // The signal is connected back to this object, queued: the direct relay in ConnectPool emits
    // it inside the pool's own closing, and HostDisconnected runs later from the event loop.
    connect(this, &cRemoteConnectionManager::DisconnectedConnectionIdSignal, this,
            &cRemoteConnectionManager::HostDisconnected, Qt::QueuedConnection);
    ConnectPool(cNetworkConnection::ExistingInstance());
}

cRemoteConnectionManager::~cRemoteConnectionManager()
{
    // The timers stop first, so that none can fire into a step whose objects are being deleted.
    // The link manager goes last, after the connection objects.
    mLinkProgressTimer.stop();
    mSynchronisationTimer.stop();
    mProgressLimitTimer.stop();
    ClearupConnectionObjects();
    mParameterLinkManager.reset();
}

void cRemoteConnectionManager::ConnectPool(cNetworkConnection* pool)
{
    // A null pool is accepted: no signals are connected, and ConnectToHost looks for an existing
    // pool itself.
    mPool = pool;
    if (!pool)
        return;
    connect(pool, &cNetworkConnection::LostComms, this, &cRemoteConnectionManager::HostLostComms,
            Qt::QueuedConnection);
    // Relayed at once (the pool empties the connection's slot right after), handled queued.
    connect(pool, &cNetworkConnection::ConnectionDisconnected, this,
            [this](UWORD connectionId, std::string hostName, bool, QAbstractSocket::SocketError) {
                emit DisconnectedConnectionIdSignal(connectionId, hostName);
            },
            Qt::DirectConnection);
}

void cRemoteConnectionManager::SetParameterLinkManager(std::unique_ptr<cRemoteParameterLinkManager> manager)
{
    // A null manager is tolerated by its users: CreateParameterLinks then lists nothing itself,
    // and ForgetClosedHost skips its notice.
    mParameterLinkManager = std::move(manager);
}

void cRemoteConnectionManager::SetEventLoopQuitter(std::function<void()> quitter)
{
    // When set, the quitter is called by Restart in place of QCoreApplication::exit.
    mEventLoopQuitter = std::move(quitter);
}

// The name the unit reports for itself wins over the name the connection was requested under;
// until UnitNameShown has stored one, the requested name is given.
std::string cRemoteConnectionManager::GetUnitName() const
{
    QMutexLocker locker(&mStringLock);
    return mUnitOwnName.empty() ? mUnitName : mUnitOwnName;
}

// Differs from GetUnitName for a connection by typed address: if such a unit reports the name
// "Stage", GetUnitName gives "Stage" but this still gives kTypedAddressUnitName, so the reconnect
// remains one by typed address.
std::string cRemoteConnectionManager::GetReconnectName() const
{
    QMutexLocker locker(&mStringLock);
    if (mUnitName == kTypedAddressUnitName || mUnitOwnName.empty())
        return mUnitName;
    return mUnitOwnName;
}

std::string cRemoteConnectionManager::GetHostAddress() const
{
    QMutexLocker locker(&mStringLock);
    return mHostAddress;
}

// ---------------------------------------------------------------------------------------------
// Driving the machine

void cRemoteConnectionManager::ConnectToUnit(const std::string& unitName, const std::string& hostAddress, bool master)
{
    // An attempt can begin only from idle. In any other state the SUCCESS_EVENT sent at the end
    // would be taken as the success of the step then running.
    if (mState.load() != IDLE_STATE) {
        VX_REPORT_ERROR("Cannot Connect whilst state is not Idle. Current State: %d", static_cast<int>(mState.load()));
        return;
    }
    {
        // The address must be in place before ProcessEvent, because the connect action reads it
        // within that call. The connection rights get the same host under the same lock, and are
        // emptied wherever mHostAddress is emptied.
        QMutexLocker locker(&mStringLock);
        mUnitName = unitName;
        // A name reported by the previous unit would otherwise be shown for the new one by
        // GetUnitName.
        mUnitOwnName.clear();
        mHostAddress = hostAddress;
        cConnectionRights::Instance().SetUnitHost(hostAddress);
    }
    mMaster = master;
    // Only the reconnect after a restart, to the unit and address it names, goes without the
    // login and the unit's acceptance; any other connection asks for both.
    const bool restartReconnect = mRestartReconnect.mPending && mRestartReconnect.mUnitName == unitName
                                  && mRestartReconnect.mHostAddress == hostAddress;
    // The permission serves one connection: it is used up here even when the name or address did
    // not match, so no later connect can inherit it.
    mRestartReconnect = {};
    mReconnecting = restartReconnect;
    mSkipPasswordCheck = restartReconnect;
    // Waits that outlast their step compare this number to tell their own attempt from a later
    // one.
    ++mAttempt;
    // Called directly, not posted: PostEvent drops a success that arrives in idle, which is just
    // what starts a connection here.
    ProcessEvent(SUCCESS_EVENT);
}

void cRemoteConnectionManager::ReconnectAfterRestart(const std::string& unitName, const std::string& hostAddress,
                                                     bool master)
{
    // The permission must be set before the signal, since ConnectToUnit checks it during the
    // emission when the receiver answers directly.
    mRestartReconnect = { true, unitName, hostAddress };
    emit StartupConnectToUnit(unitName, hostAddress, master);
    // The connect dialog starts the connection while it answers; a reconnect it did not start
    // (another connection ran, the address is refused) is over.
    mRestartReconnect = {};
}

// Acts at once, so the state has already changed when this returns. The table ignores a cancel
// once connected; in every other state it does the same as a disconnect.
void cRemoteConnectionManager::UserCancel()
{
    ProcessEvent(CANCEL_EVENT);
}

// Queued, so the caller returns before the connection objects are deleted. While an attempt still
// runs, this ends it just as Cancel does.
void cRemoteConnectionManager::UserDisconnect()
{
    PostEvent(DISCONNECT_EVENT);
}

// The order matters. The state is stored before the signal and the action because both may read
// it: DisconnectFromHost, for one, behaves differently in DISCONNECTING_STATE. The signal precedes
// the action so that listeners know the new step before an error of that step reaches them.
void cRemoteConnectionManager::ProcessEvent(cRemoteConnectionManager::eEvent event)
{
    // The event is a column index of the transition table, so a value outside it would read beyond
    // the row.
    if (static_cast<int>(event) < 0 || static_cast<int>(event) >= kNumberOfEvents) {
        VX_REPORT_ERROR("Unknown connection event %d", static_cast<int>(event));
        return;
    }
    const eState previous = mState.load();
    const sTransition transition = GetTransition(previous, event);
    mState.store(transition.mNextState);
    // Offline work is what the user changes while idle; once connected, the editor holds the
    // unit's settings and nothing of its own.
    if (transition.mNextState != IDLE_STATE)
        vx::SetLocalChangesOnline(true);
    // The previous state is compared because success, failure and cancel leave CONNECTED_STATE
    // unchanged; such a stray event must not wipe the record of changes a second time.
    if (transition.mNextState == CONNECTED_STATE && previous != CONNECTED_STATE) {
        vx::ClearLocalChange();
        // The editor and the unit hold the same settings: nothing of the editor's own is left.
        SetOfflineWorkHeld(false);
    }
    // Entering a limited state restarts the timer, so every such step gets the full
    // mProgressLimitMs, also when two of them follow one another, as the scene and recall filter
    // transfers do.
    if (HasProgressLimit(transition.mNextState))
        mProgressLimitTimer.start(mProgressLimitMs);
    else
        mProgressLimitTimer.stop();
    if (transition.mNextState == IDLE_STATE) {
        // The attempt is over, whichever step it ended in: a reconnect after a restart that failed
        // or was cancelled leaves nothing for the next connection.
        mReconnecting = false;
        // CheckPassword clears this flag itself when it gets that far; this covers attempts that
        // ended earlier.
        mSkipPasswordCheck = false;
    }
    // Done before the action, so the unit's name is already withdrawn when an action rebuilds the
    // window. An event that finds the machine idle changes nothing here.
    if (transition.mNextState == IDLE_STATE && previous != IDLE_STATE)
        ShowConnectedUnitName(false);
    emit ConnectionStateChanged(transition.mNextState);
    PerformAction(transition.mAction);
    // Comes after the action because CountLocalChangesWhenSettled queues its work: it must line up
    // behind the CreateUIDialog call that an abort or a loss has just queued.
    if (transition.mNextState == IDLE_STATE && previous != IDLE_STATE)
        CountLocalChangesWhenSettled();
}

// Waits twice, first for the calls already queued and then for the system builder, before changes
// count as offline work again.
void cRemoteConnectionManager::CountLocalChangesWhenSettled()
{
    // After the touch-screen window queued above is rebuilt and linked: its own set-up is no change.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The result is ignored, so counting resumes even when the builder did not become idle
            // in time. The state is checked on arrival: if a new connection has begun meanwhile,
            // changes go on being treated as online.
            WhenSystemBuilderIdle(this, "counting offline changes", kSystemBuilderWaitLimitMs, [this](bool) {
                if (mState.load() == IDLE_STATE)
                    vx::SetLocalChangesOnline(false);
            });
        },
        Qt::QueuedConnection);
}

bool cRemoteConnectionManager::HasProgressLimit(eState state)
{
    // Every state is listed and there is no default, so a compiler that checks enum switches can
    // point out a newly added state for which no choice was made. The return after the switch
    // covers values outside the enum.
    switch (state) {
    case GETTING_HARDWARE_ID_STATE:
    case CHECKING_HARDWARE_ID_STATE:
    case GETTING_ADMIN_USER_PROFILE_STATE:
    case DESTROYING_UI_DIALOG_STATE:
    case INITIALISING_SLAVE_STATE:
    case TRANSFERRING_SCENES_STATE:
    case TRANSFERRING_RECALL_FILTERS_STATE:
    case CREATING_UI_DIALOG_STATE:
    case DISCONNECTING_STATE:
        return true;
    // The connect attempt has its own time limit, the configurations and the links theirs; the
    // password and the unit's acceptance wait on a person, and Cancel ends them.
    case IDLE_STATE:
    case CONNECTING_TO_HOST_STATE:
    case CHECKING_PASSWORD_STATE:
    case REQUESTING_CONNECTION_STATE:
    case SYNCHRONISING_MIXER_CONFIGS_STATE:
    case CREATING_PARAMETER_LINKS_STATE:
    case CONNECTED_STATE:
        return false;
    }
    return false;
}

// A timeout already waiting in the event loop can arrive after the step has moved on, so the state
// is looked at again before anything is abandoned.
void cRemoteConnectionManager::ProgressLimitReached()
{
    const eState state = mState.load();
    if (!HasProgressLimit(state))
        return;
    // valueToKey returns null for a value without a key, which the "?" below replaces.
    const char* name = QMetaEnum::fromType<eState>().valueToKey(state);
    VX_REPORT_ERROR("No progress for %d ms in %s: connection attempt abandoned", mProgressLimitMs, name ? name : "?");
    // A silent disconnection is completed, not failed: in this row only SUCCESS_EVENT rebuilds the
    // touch-screen window on the way to idle, whereas FAILURE_EVENT would go there with no action.
    if (state == DISCONNECTING_STATE) {
        // The pool never reported the closed connection: the disconnection ends here.
        ForgetClosedHost(mConnectionId.load(), GetHostAddress());
        PostEvent(SUCCESS_EVENT);
        return;
    }
    // Both transfer states report the transfer error; the remaining limited states report that the
    // unit does not respond.
    const bool transferring = state == TRANSFERRING_SCENES_STATE || state == TRANSFERRING_RECALL_FILTERS_STATE;
    PostFailure(transferring ? SCENE_TRANSFER_FAILED_ERROR : UNIT_NOT_RESPONDING_ERROR);
}

// Runs after the new state is stored. Steps that check or rebuild something are queued, so that
// ProcessEvent finishes before they can raise the next event.
void cRemoteConnectionManager::PerformAction(eAction action)
{
    switch (action) {
    case NO_ACTION:
        break;
    case CONNECT_TO_HOST_ACTION:
        // Leftovers of an earlier connection are removed before the new attempt creates its own
        // objects.
        ClearupConnectionObjects();
        ConnectToHost();
        break;
    case CANCEL_CONNECT_TO_HOST_ACTION:
        CancelConnectToHost();
        break;
    case DISCONNECT_FROM_HOST_ACTION:
        DisconnectFromHost();
        break;
    case SEND_GET_HARDWARE_ID_ACTION:
        SendGetHardwareID();
        break;
    case CHECK_HARDWARE_ID_ACTION:
        PostSlot(&cRemoteConnectionManager::CheckHardwareID);
        break;
    case CONNECT_USER_LOGIN_MANAGER_ACTION:
        ConnectUserLoginManager();
        break;
    case CHECK_PASSWORD_ACTION:
        PostSlot(&cRemoteConnectionManager::CheckPassword);
        break;
    case REQUEST_CONNECTION_ACTION:
        RequestConnectionToUnit();
        break;
    case DESTROY_UI_DIALOG_ACTION:
        PostSlot(&cRemoteConnectionManager::DestroyUIDialog);
        break;
    case ABORT_AND_RESTORE_UI_ACTION:
        // The link is closed first and the window rebuilt later from the queue. The state is idle
        // by then, so CreateUIDialog shows the editor's own name.
        DisconnectFromHost();
        PostSlot(&cRemoteConnectionManager::CreateUIDialog);
        break;
    case INITIALISE_SLAVE_ACTION:
        InitialiseSlave();
        break;
    case CREATE_PATCH_REMOTE_CONNECTION_ACTION:
        CreatePatchRemoteConnection();
        break;
    case SYNCHRONISE_MIXER_CONFIGS_ACTION:
        SynchroniseMixerConfigs();
        break;
    case CANCEL_SYNC_AND_DISCONNECT_ACTION:
        // The objects are deleted and the window rebuilt before the link is closed.
        // DisconnectFromHost clears the objects again, which does nothing the second time.
        CancelMixerConfigSync();
        DisconnectFromHost();
        break;
    case CANCEL_MIXER_CONFIG_SYNC_ACTION:
        CancelMixerConfigSync();
        break;
    case CREATE_PARAMETER_LINKS_ACTION:
        CreateParameterLinks();
        break;
    case FINISH_UI_ACTION:
        // Calls queued to one object run in order, so the window is made while the state is still
        // CREATING_UI_DIALOG_STATE and CONNECTED_STATE is announced only once it exists.
        PostSlot(&cRemoteConnectionManager::CreateUIDialog);
        PostEvent(SUCCESS_EVENT);
        break;
    case LOST_AND_RESTORE_UI_ACTION:
        // Ends in IDLE_STATE: the loss handlers have cleared the address, so a follow-up connect
        // attempt could only fail.
        ClearupConnectionObjects();
        PostSlot(&cRemoteConnectionManager::CreateUIDialog);
        break;
    case RECREATE_TOUCH_SCREEN_WINDOW_ACTION:
        if (cKivApplication* application = cKivApplication::ExistingInstance()) {
            // Here the window built for the connection still stands, so it is destroyed before a
            // new one is made; the abort and loss actions only create one.
            if (cEditorGUIDialog* dialog = application->GetEditorGUIDialog()) {
                cEditorSeams::Get().DestroyTouchScreenWindow(dialog);
                cEditorSeams::Get().CreateTouchScreenWindow(dialog);
            }
        }
        break;
    case CLEARUP_ACTION:
        ClearupConnectionObjects();
        break;
    }
}

// The event meets the state at delivery, not the state when it was posted. Two events posted
// together therefore pass through two rows: a loss while connected, followed by a success, goes
// through DISCONNECTING_STATE to IDLE_STATE.
void cRemoteConnectionManager::PostEvent(eEvent event)
{
    QMetaObject::invokeMethod(
        this,
        [this, event] {
            // Only ConnectToUnit starts a connection from idle. A step's success that arrives
            // after its attempt ended (an answer overtaken by Cancel, a second end of a
            // disconnection) would start one to the last address on its own.
            if (event == SUCCESS_EVENT && mState.load() == IDLE_STATE)
                return;
            ProcessEvent(event);
        },
        Qt::QueuedConnection);
}

// The state can change before the slot runs, so each slot queued this way reads it again: most
// return when their step is over, and CreateUIDialog picks the name to show by it.
void cRemoteConnectionManager::PostSlot(void (cRemoteConnectionManager::*slot)())
{
    QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection);
}

// The event is queued but the error signal goes out at once, so a directly connected listener
// hears of the error while the machine is still in the failing state, before the change to idle.
void cRemoteConnectionManager::PostFailure(eError error)
{
    PostEvent(FAILURE_EVENT);
    emit ConnectionError(error);
}

// ---------------------------------------------------------------------------------------------
// Step 1 and 2: the TCP connection

void cRemoteConnectionManager::ConnectToHost()
{
    // The pool handed to ConnectPool is preferred; the lookup serves when none was given or, the
    // pointer having been cleared, it no longer exists.
    cNetworkConnection* pool = mPool ? mPool.data() : cNetworkConnection::ExistingInstance();
    cClientConnectionThread* thread = pool ? pool->ConnectToHost(GetHostAddress()) : nullptr;
    if (!thread) {
        if (!pool)
            VX_REPORT_ERROR("No network connection pool to connect with");
        PostFailure(NO_FREE_CONNECTION_ERROR);
        return;
    }
    // Stored before the signal is connected, because FinishedAttemptingConnectToHost ignores a
    // report while no attempt thread is known.
    mConnectAttemptThread = thread;
    connect(thread, &cClientConnectionThread::FinishedAttemptingConnection, this,
            &cRemoteConnectionManager::FinishedAttemptingConnectToHost, Qt::QueuedConnection);
    // The attempt runs already: one that ended before the connection above is picked up here.
    if (!thread->IsAttemptingConnection())
        PostSlot(&cRemoteConnectionManager::FinishedAttemptingConnectToHost);
}

void cRemoteConnectionManager::FinishedAttemptingConnectToHost()
{
    // The attempt's end can be reported twice (signal and pick-up); the first one counts. A thread
    // that failed may already have been deleted by the pool: not connected.
    if (mState.load() != CONNECTING_TO_HOST_STATE || !mConnectAttemptThread)
        return;
    cClientConnectionThread* thread = mConnectAttemptThread;
    // A report that arrives while the attempt still runs is passed over; the thread's own signal
    // remains connected and brings the end later.
    if (thread->IsAttemptingConnection())
        return;
    disconnect(thread, &cClientConnectionThread::FinishedAttemptingConnection, this,
               &cRemoteConnectionManager::FinishedAttemptingConnectToHost);
    // The result is read before the pointer is dropped. From then on a second report of the same
    // attempt returns at the check above.
    const bool connected = thread->IsConnected();
    mConnectAttemptThread = nullptr;
    if (connected) {
        // The id must be known before the next step starts, because loss reports are matched
        // against it; without it a link lost during identification would go unnoticed.
        mConnectionId.store(thread->GetConnectionId());
        ProcessEvent(SUCCESS_EVENT);
    } else {
        // The error is sent before the state changes, the same order that PostFailure gives. The
        // table performs no action on this failure, as there is no link to close.
        emit ConnectionError(HOST_CONNECT_FAILED_ERROR);
        ProcessEvent(FAILURE_EVENT);
    }
}

void cRemoteConnectionManager::CancelConnectToHost()
{
    // The pointer is dropped and the signal disconnected before the thread is stopped, so the end
    // of a cancelled attempt cannot be taken for a result. wait() then blocks the caller until the
    // thread has finished.
    cClientConnectionThread* thread = mConnectAttemptThread;
    mConnectAttemptThread = nullptr;
    if (!thread)
        return;
    disconnect(thread, &cClientConnectionThread::FinishedAttemptingConnection, this,
               &cRemoteConnectionManager::FinishedAttemptingConnectToHost);
    thread->quit();
    thread->wait();
}

// ---------------------------------------------------------------------------------------------
// Steps 3 to 5: identification

void cRemoteConnectionManager::SendGetHardwareID()
{
    // The registry lock is held while the old discovery is deleted and the new one created. The
    // old text is cleared before that, so an identification left from an earlier unit is never
    // compared.
    cRegistryLocker locker;
    delete mSurfaceIdentificationDiscovery;
    mHardwareID.clear();
    mSurfaceIdentificationDiscovery = new cKivSurfaceIdentificationDiscovery(this, GetHostAddress());
}

std::string cRemoteConnectionManager::GetExpectedVersionText()
{
    return GetEditorVersionAndRevisionText().toStdString();
}

// With an expected text of "Name V1.2.7" this gives "V1.2", the part that CompareVersions really
// compares. A text without a "V" is returned whole.
std::string cRemoteConnectionManager::GetRequiredVersionText()
{
    const std::string expected = GetExpectedVersionText();
    const std::size_t v = expected.find('V');
    return v == std::string::npos ? expected : "V" + RemoteConnectionVersionPart(expected, v);
}

// ID 3 selects kSurface140TypeText; every other ID gets kSurface50TypeText.
std::string cRemoteConnectionManager::GetExpectedSurfaceType(int consoleID)
{
    return consoleID == 3 ? kSurface140TypeText : kSurface50TypeText;
}

void cRemoteConnectionManager::HardwareIDReceived(const std::string& text)
{
    if (mState.load() != GETTING_HARDWARE_ID_STATE)
        return;
    // The text is stored before the event is posted, since CheckHardwareID reads it one step
    // later.
    mHardwareID = text;
    PostEvent(SUCCESS_EVENT);
}

// First of two identifications within the same state: a pass here posts no event but lets the
// discovery go on to the surface, whose text then arrives through HardwareIDReceived.
void cRemoteConnectionManager::CheckTorvBoxID(const std::string& text)
{
    if (mState.load() != GETTING_HARDWARE_ID_STATE)
        return;
    const std::string expected = std::string(kStageboxTypeText) + " " + GetExpectedVersionText();
    // rfind with position 0 can match only at the start, so this is a prefix test. Either prefix
    // is enough; the type text inside the expected string plays no part in the version comparison
    // that follows.
    if (text.rfind(kStageboxTypeText, 0) != 0 && text.rfind(kUnitFamilyText, 0) != 0) {
        PostFailure(CONSOLE_TYPE_MISMATCH_ERROR);
        return;
    }
    CompareVersions(text, expected, true);
}

// Compares only the three characters after the first capital "V" of each text: "A V1.2.7" and "B
// V1.2.3" agree on "1.2", while "A V1.3.0" does not. With markLegacy set, a match continues the
// discovery; without it, a match completes the step.
void cRemoteConnectionManager::CompareVersions(const std::string& text, const std::string& expected, bool markLegacy)
{
    const std::size_t unitV = text.find('V');
    const std::size_t ownV = expected.find('V');
    if (unitV == std::string::npos || ownV == std::string::npos) {
        PostFailure(INVALID_HARDWARE_ID_ERROR);
        return;
    }
    const std::string unitVersion = RemoteConnectionVersionPart(text, unitV);
    if (unitVersion == RemoteConnectionVersionPart(expected, ownV)) {
        if (markLegacy) {
            // The Torv Box passed: the discovery goes on to the surface.
            if (mSurfaceIdentificationDiscovery)
                mSurfaceIdentificationDiscovery->SeekSurfaceIdentification();
        } else {
            PostEvent(SUCCESS_EVENT);
        }
        return;
    }
    // Noting the host as legacy does not rescue this attempt, which still ends with the version
    // error; the pool merely keeps the mark for that address. An editor that is itself at "1.1"
    // has already matched above and does not get here.
    if (markLegacy && unitVersion == "1.1") {
        if (cNetworkConnection* pool = cNetworkConnection::ExistingInstance())
            pool->SetHostIsLegacy(GetHostAddress());
    }
    PostFailure(VERSION_MISMATCH_ERROR);
}

void cRemoteConnectionManager::IdentificationFailed()
{
    // An answer after the attempt ended (Cancel, a loss) is no failure of the attempt now running.
    if (mState.load() != GETTING_HARDWARE_ID_STATE)
        return;
    PostFailure(IDENTIFICATION_NOT_FOUND_ERROR);
}

void cRemoteConnectionManager::CheckHardwareID()
{
    if (mState.load() != CHECKING_HARDWARE_ID_STATE)
        return;
    const std::string expected =
        GetExpectedSurfaceType(cKivApplication::GetRunningConsoleID()) + " " + GetExpectedVersionText();
    // For "Type V1.2" the "V" is at 5, and substr(0, 4) gives "Type" without the blank.
    const std::size_t unitV = mHardwareID.find('V');
    const std::size_t ownV = expected.find('V');
    if (unitV == std::string::npos || ownV == std::string::npos) {
        PostFailure(INVALID_HARDWARE_ID_ERROR);
        return;
    }
    // The type is the text before the blank that precedes the "V"; a "V" at the very start leaves
    // the whole text as the type.
    const std::string unitType = unitV == 0 ? mHardwareID : mHardwareID.substr(0, unitV - 1);
    const std::string ownType = ownV == 0 ? expected : expected.substr(0, ownV - 1);
    // The type is compared before the version, so a unit of the wrong kind is reported as such
    // even when its version differs too.
    if (unitType != ownType) {
        PostFailure(CONSOLE_TYPE_MISMATCH_ERROR);
        return;
    }
    CompareVersions(mHardwareID, expected, false);
}

// ---------------------------------------------------------------------------------------------
// Steps 6 to 9: login and acceptance

void cRemoteConnectionManager::ConnectUserLoginManager()
{
    // Each attempt gets a login manager of its own, replaced under the registry lock.
    cRegistryLocker locker;
    delete mLoginManager;
    mLoginManager = new cRemoteUserLoginManager(this);
    connect(mLoginManager, &cRemoteUserLoginManager::AdminUserProfileReceived, this,
            &cRemoteConnectionManager::AdminUserProfileReceived, Qt::QueuedConnection);
    // Queued: the result is emitted from inside Authorise, and the slot deletes the login manager.
    connect(mLoginManager, &cRemoteUserLoginManager::AuthoriseResult, this, &cRemoteConnectionManager::UserLoginResult,
            Qt::QueuedConnection);
    // Started only after both signals are connected, so that a profile arriving at once is not
    // lost.
    mLoginManager->CreateConnection(GetHostAddress(), 0);
}

void cRemoteConnectionManager::AdminUserProfileReceived()
{
    // Only the first profile moves the machine on: a profile that changes on the unit while the
    // password is asked for must not pass the password check.
    if (mState.load() != GETTING_ADMIN_USER_PROFILE_STATE)
        return;
    PostEvent(SUCCESS_EVENT);
}

void cRemoteConnectionManager::CheckPassword()
{
    if (mState.load() != CHECKING_PASSWORD_STATE)
        return;
    // The exemption is used up and then takes the normal way through UserLoginResult, which
    // deletes the login manager just as after a correct password. The call is queued, as a real
    // result would be.
    if (mSkipPasswordCheck) {
        mSkipPasswordCheck = false;
        QMetaObject::invokeMethod(this, [this] { UserLoginResult(true); }, Qt::QueuedConnection);
        return;
    }
    // Without a login manager nobody can be authorised, so the attempt fails, with no error
    // signal.
    if (!mLoginManager) {
        PostEvent(FAILURE_EVENT);
        return;
    }
    mLoginManager->Authorise();
}

void cRemoteConnectionManager::UserLoginResult(bool ok)
{
    if (mState.load() != CHECKING_PASSWORD_STATE)
        return;
    {
        // The lock covers only the deletion. From here on the unit's profile is no longer
        // followed. A refused login ends the attempt without an error signal of its own.
        cRegistryLocker locker;
        delete mLoginManager;
        mLoginManager = nullptr;
    }
    PostEvent(ok ? SUCCESS_EVENT : FAILURE_EVENT);
}

void cRemoteConnectionManager::RequestConnectionToUnit()
{
    cRegistryLocker locker;
    delete mConnectionRequester;
    // mReconnecting is true only for the reconnect after a restart. It is handed over once and
    // then cleared, so a later request asks for acceptance in the ordinary way.
    mConnectionRequester = new cEditorConnectionRequester(this, GetHostAddress(), mReconnecting);
    mReconnecting = false;
}

void cRemoteConnectionManager::ConnectionAccepted()
{
    if (mState.load() != REQUESTING_CONNECTION_STATE)
        return;
    PostEvent(SUCCESS_EVENT);
}

void cRemoteConnectionManager::ConnectionRejected()
{
    // An answer counts only while the request is open. A rejection and a general ban on editors
    // take the same way through the table and differ only in the error reported.
    if (mState.load() != REQUESTING_CONNECTION_STATE)
        return;
    PostFailure(CONNECTION_REJECTED_ERROR);
}

void cRemoteConnectionManager::EditorConnectionsNotAllowed()
{
    if (mState.load() != REQUESTING_CONNECTION_STATE)
        return;
    PostFailure(EDITOR_CONNECTIONS_NOT_ALLOWED_ERROR);
}

std::string cRemoteConnectionManager::GetLocalUnitName()
{
    // Falls back to the product name when there is no discovery object or its name is empty, so
    // the result is not empty as long as that constant is not.
    if (const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject()) {
        const std::string name = discovery->GetUnitName();
        if (!name.empty())
            return name;
    }
    return kEditorProductName;
}

// ---------------------------------------------------------------------------------------------
// Steps 10 to 12: the local model

void cRemoteConnectionManager::DestroyUIDialog()
{
    if (mState.load() != DESTROYING_UI_DIALOG_STATE)
        return;
    // The success is posted even when there is no application or dialog, so the sequence goes on
    // without a window. The window is gone before the slave is initialised and returns only after
    // the parameter links are made, or when the attempt ends early.
    if (cKivApplication* application = cKivApplication::ExistingInstance()) {
        if (cEditorGUIDialog* dialog = application->GetEditorGUIDialog())
            cEditorSeams::Get().DestroyTouchScreenWindow(dialog);
    }
    PostEvent(SUCCESS_EVENT);
}

// An empty host counts as not connected, even when the caller passes true: after a loss the
// address is already cleared, and a bare "/" would name no unit.
void cRemoteConnectionManager::ShowConnectedUnitName(bool connected)
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (cUIUnitNameManager* names = holder ? holder->GetUIUnitNameManager() : nullptr) {
        const std::string host = GetHostAddress();
        if (connected && !host.empty()) {
            // The unit's own name comes through the manager's link with the unit's box.
            connect(names, &cUIUnitNameManager::UnitNameChanged, this, &cRemoteConnectionManager::UnitNameShown,
                    Qt::UniqueConnection);
            // The signal is connected first, so a name reported during this call is not missed.
            // This function can run more than once in a connection; Qt::UniqueConnection keeps the
            // slot from being called twice for one change.
            names->SetConnectedUnit(QString::fromLatin1(GetUnitName().c_str()), host + "/");
        } else {
            names->SetConnectedUnit({}, {});
        }
    }
}

void cRemoteConnectionManager::UnitNameShown()
{
    if (mState.load() == IDLE_STATE)
        return;
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    const cUIUnitNameManager* names = holder ? holder->GetUIUnitNameManager() : nullptr;
    // Read now, not taken from the notice: a notice queued from an ended connection names nothing.
    const std::string name = names ? names->GetConnectedUnitName().toLatin1().toStdString() : std::string();
    QString before;
    bool typedAddress = false;
    {
        // The lock is held only in this block. The settings and the signal come after it, because
        // a listener that calls GetUnitName would otherwise wait for a lock its own thread holds.
        QMutexLocker locker(&mStringLock);
        if (name.empty() || mHostAddress.empty() || name == mUnitOwnName)
            return;
        // The name the unit went by until now. For a unit requested as "Stage" that reports
        // "Main", it is "Stage"; if that is the stored default, "Main" replaces it. The requested
        // name is read as UTF-8 and the reported one as Latin-1, the form it was stored in.
        before = mUnitOwnName.empty() ? QString::fromUtf8(mUnitName.c_str()) : QString::fromLatin1(mUnitOwnName.c_str());
        typedAddress = mUnitName == kTypedAddressUnitName;
        mUnitOwnName = name;
    }
    // The connect dialog offers the unit last connected to by the name stored for it: a unit
    // renamed while connected is offered by its new name (no unit answers by the old one). A unit
    // connected by its typed address stays the typed address.
    if (!typedAddress && !before.isEmpty() && GetDefaultUnitName() == before)
        SetDefaultUnitName(QString::fromLatin1(name.c_str()));
    emit UnitNameChanged();
}

// Serves both ends of an attempt, the successful one and the abandoned one, and therefore reads
// the state instead of insisting on one.
void cRemoteConnectionManager::CreateUIDialog()
{
    // The pages made now show the unit's name while connected, the editor's own offline.
    ShowConnectedUnitName(mState.load() != IDLE_STATE);
    if (cKivApplication* application = cKivApplication::ExistingInstance()) {
        if (cEditorGUIDialog* dialog = application->GetEditorGUIDialog())
            cEditorSeams::Get().CreateTouchScreenWindow(dialog);
    }
}

void cRemoteConnectionManager::InitialiseSlave()
{
    cRegistryLocker locker;
    delete mSlaveInitialiser;
    // The prefix passed as master is the address with a trailing "/", the form also given to the
    // parameter link manager; as slave the text is empty.
    mSlaveInitialiser = new cSlaveConnectionInitialiser(this, mMaster ? GetHostAddress() + "/" : std::string());
}

void cRemoteConnectionManager::SlaveInitialised()
{
    if (mState.load() != INITIALISING_SLAVE_STATE)
        return;
    PostEvent(SUCCESS_EVENT);
}

// One object carries both the scene and the recall filter transfer, which is why the table has no
// action between those two states.
void cRemoteConnectionManager::CreatePatchRemoteConnection()
{
    cRegistryLocker locker;
    delete mPatchRemoteConnection;
    mPatchRemoteConnection = new cPatchRemoteConnection(this, GetHostAddress(), mMaster);
}

void cRemoteConnectionManager::PatchTransferFinished()
{
    if (mState.load() != TRANSFERRING_SCENES_STATE)
        return;
    PostEvent(SUCCESS_EVENT);
}

void cRemoteConnectionManager::RecallFilterTransferFinished()
{
    // The scenes' event may still be queued ahead of this one.
    const eState state = mState.load();
    // If both ends arrive before the event loop turns, two successes are queued: the first moves
    // from scenes to recall filters, the second on to the mixer configurations. Insisting on the
    // second state here would lose that step.
    if (state != TRANSFERRING_SCENES_STATE && state != TRANSFERRING_RECALL_FILTERS_STATE)
        return;
    PostEvent(SUCCESS_EVENT);
}

void cRemoteConnectionManager::PatchTransferFailed()
{
    const eState state = mState.load();
    if (state != TRANSFERRING_SCENES_STATE && state != TRANSFERRING_RECALL_FILTERS_STATE)
        return;
    // Stopped at once, because the failure is only queued: a limit running out in between would
    // report the same failure again.
    mProgressLimitTimer.stop();
    VX_REPORT_ERROR("The initial transfer of scenes and recall filters failed: connection attempt abandoned");
    PostFailure(SCENE_TRANSFER_FAILED_ERROR);
}

void cRemoteConnectionManager::TransferProgressed()
{
    const eState state = mState.load();
    if (state != TRANSFERRING_SCENES_STATE && state != TRANSFERRING_RECALL_FILTERS_STATE)
        return;
    // Starting the timer anew makes the limit count from the last progress. A long transfer may
    // run for any time as long as no single gap reaches mProgressLimitMs.
    mProgressLimitTimer.start(mProgressLimitMs);
    emit TransferProgress();
}

void cRemoteConnectionManager::GetPatchTransferProgress(UWORD& current, UWORD& total) const
{
    // Without a transfer object the arguments are left untouched, so the caller must initialise
    // them. The recall filter counters follow the same rule.
    if (!mPatchRemoteConnection)
        return;
    current = mPatchRemoteConnection->GetSceneTransferCurrent();
    total = mPatchRemoteConnection->GetSceneTransferTotal();
}

void cRemoteConnectionManager::GetRecallFilterTransferProgress(UWORD& current, UWORD& total) const
{
    if (!mPatchRemoteConnection)
        return;
    current = mPatchRemoteConnection->GetRecallFilterTransferCurrent();
    total = mPatchRemoteConnection->GetRecallFilterTransferTotal();
}

// ---------------------------------------------------------------------------------------------
// Step 13: the mixer configurations

void cRemoteConnectionManager::SynchroniseMixerConfigs()
{
    cRegistryLocker locker;
    delete mMixerConfigurationRemoteConnection;
    mMixerConfigurationRemoteConnection = new cMixerConfigurationRemoteConnection(this);
    connect(mMixerConfigurationRemoteConnection,
            &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised, this,
            &cRemoteConnectionManager::InitialMixerConfigsSynchronised, Qt::QueuedConnection);
    // Started after the signal is connected, so that an immediate report is received.
    mMixerConfigurationRemoteConnection->Start(GetHostAddress(), mMaster);
    // Limits the wait for the unit's report only. The wait for the system builder that follows has
    // a limit of the same length, so the step can take about twice that time before it fails.
    mSynchronisationTimer.start(mSystemBuilderWaitLimitMs);
}

void cRemoteConnectionManager::SynchronisationTimedOut()
{
    if (mState.load() != SYNCHRONISING_MIXER_CONFIGS_STATE)
        return;
    VX_REPORT_ERROR("Mixer configurations not reported within %d ms: synchronising the mixer configurations abandoned",
                    mSystemBuilderWaitLimitMs);
    // Ends the attempt without an error signal; the cause is found only in the error report above.
    PostEvent(FAILURE_EVENT);
}

void cRemoteConnectionManager::InitialMixerConfigsSynchronised()
{
    if (mState.load() != SYNCHRONISING_MIXER_CONFIGS_STATE)
        return;
    mSynchronisationTimer.stop();
    // The state alone cannot tell attempts apart: if attempt 4 is cancelled and attempt 5 reaches
    // this same state, the callback of 4 must not move 5 on.
    const int attempt = mAttempt;
    WhenSystemBuilderIdle(this, "synchronising the mixer configurations", mSystemBuilderWaitLimitMs, [this, attempt](bool idle) {
        // The attempt may have ended meanwhile.
        if (attempt == mAttempt && mState.load() == SYNCHRONISING_MIXER_CONFIGS_STATE)
            PostEvent(idle ? SUCCESS_EVENT : FAILURE_EVENT);
    });
}

// The state is already idle when this runs, so the window made here shows the editor's own name.
// After a loss this is the whole clean-up; after a failure or cancel the link is closed as well.
void cRemoteConnectionManager::CancelMixerConfigSync()
{
    ClearupConnectionObjects();
    CreateUIDialog();
}


// ---------------------------------------------------------------------------------------------
// Steps 14 to 17: the parameter links

void cRemoteConnectionManager::CreateParameterLinks()
{
    const cSystemBuilder* builder = GetSystemBuilder();
    // Progress is measured against the builder's running counters, read before the links are
    // listed, so that links processed during the listing count too. If the listed count goes from
    // 120 to 170 and 120 were processed before, the total is 50 and a processed count of 145 means
    // 25 done.
    const ULONG listedBefore = builder ? static_cast<ULONG>(builder->GetListedCount()) : 0;
    mLinksBase = builder ? static_cast<ULONG>(builder->GetProcessedCount()) : 0;
    if (mParameterLinkManager)
        mParameterLinkManager->CreateLinks(GetHostAddress() + "/", mMaster);
    const ULONG listedAfter = builder ? static_cast<ULONG>(builder->GetListedCount()) : 0;
    // The counts are unsigned: without the comparison a smaller second value would wrap to a huge
    // total that is never reached.
    mLinksTotal = listedAfter >= listedBefore ? listedAfter - listedBefore : 0;
    mLinksDone = 0;
    mLinksLastDone = 0;
    mLinksStallClock.start();
    // Completion is noticed only by this timer, so a total of 0 ends the step at its first tick.
    mLinkProgressTimer.start();
}

void cRemoteConnectionManager::ConnectionTimerFired()
{
    // The timer can outlive the step when the attempt ends between two ticks; it then stops itself
    // here.
    if (mState.load() != CREATING_PARAMETER_LINKS_STATE) {
        mLinkProgressTimer.stop();
        return;
    }
    const cSystemBuilder* builder = GetSystemBuilder();
    // Without a builder nothing counts as processed, and the total is 0 as well, so the step still
    // completes.
    const ULONG processed = builder ? static_cast<ULONG>(builder->GetProcessedCount()) : mLinksBase;
    mLinksDone = processed >= mLinksBase ? processed - mLinksBase : 0;
    // The processed count covers everything the builder handles, not just these links, so it may
    // go past the total; an exact comparison could miss the end.
    if (mLinksDone >= mLinksTotal) {
        mLinkProgressTimer.stop();
        ParameterLinksFinished();
        return;
    }
    // Any movement restarts the clock. The step is given up only after more than
    // mSystemBuilderWaitLimitMs without a change, however long it takes altogether.
    if (mLinksDone != mLinksLastDone) {
        mLinksLastDone = mLinksDone;
        mLinksStallClock.restart();
    } else if (mLinksStallClock.elapsed() > mSystemBuilderWaitLimitMs) {
        mLinkProgressTimer.stop();
        VX_REPORT_ERROR("Parameter links stopped at %u of %u for %d ms: creating the parameter links abandoned",
                        static_cast<unsigned>(mLinksDone), static_cast<unsigned>(mLinksTotal),
                        mSystemBuilderWaitLimitMs);
        PostEvent(FAILURE_EVENT);
    }
}

// Not a plain getter: it raises the stored total when the builder has listed more, and
// ConnectionTimerFired then waits for that larger total. With a base of 100, a total of 50 and 170
// listed, the total becomes 70. It is never lowered here.
ULONG cRemoteConnectionManager::GetTotalParameterLinks()
{
    if (const cSystemBuilder* builder = GetSystemBuilder()) {
        const ULONG listed = static_cast<ULONG>(builder->GetListedCount());
        if (mLinksBase + mLinksTotal < listed)
            mLinksTotal = listed - mLinksBase;
    }
    return mLinksTotal;
}

void cRemoteConnectionManager::ParameterLinksFinished()
{
    // Reaching the count does not yet mean the builder is at rest, since other entries may still
    // wait in it. The attempt number keeps a late callback away from a later connection.
    const int attempt = mAttempt;
    WhenSystemBuilderIdle(this, "creating the parameter links", mSystemBuilderWaitLimitMs, [this, attempt](bool idle) {
        if (attempt != mAttempt || mState.load() != CREATING_PARAMETER_LINKS_STATE)
            return;
        if (idle)
            StartShowRecallWatch();
        else
            PostEvent(FAILURE_EVENT);
    });
}

void cRemoteConnectionManager::StartShowRecallWatch()
{
    {
        // The lock is released before the event is posted. The watch is the last of the connection
        // objects to be made, once the links stand.
        cRegistryLocker locker;
        delete mShowManagerRemoteConnection;
        mShowManagerRemoteConnection = new cShowManagerRemoteConnection(this, GetHostAddress(), mMaster);
    }
    PostEvent(SUCCESS_EVENT);
}

// ---------------------------------------------------------------------------------------------
// Clean-up, disconnection and loss

void cRemoteConnectionManager::ClearupConnectionObjects()
{
    // Can be called at any step and repeatedly: deleting null does nothing, and each pointer is
    // nulled after its deletion. mProgressLimitTimer is left alone, because ProcessEvent has just
    // set it for the new state, and a disconnection still relies on it.
    mLinkProgressTimer.stop();
    mSynchronisationTimer.stop();
    cRegistryLocker locker;
    delete mLoginManager;
    mLoginManager = nullptr;
    delete mConnectionRequester;
    mConnectionRequester = nullptr;
    delete mSlaveInitialiser;
    mSlaveInitialiser = nullptr;
    delete mPatchRemoteConnection;
    mPatchRemoteConnection = nullptr;
    delete mMixerConfigurationRemoteConnection;
    mMixerConfigurationRemoteConnection = nullptr;
    delete mShowManagerRemoteConnection;
    mShowManagerRemoteConnection = nullptr;
    delete mSurfaceIdentificationDiscovery;
    mSurfaceIdentificationDiscovery = nullptr;
}

void cRemoteConnectionManager::DisconnectFromHost()
{
    ClearupConnectionObjects();
    // The unit link by its id: a connection the unit opened to this editor's server has the same
    // host text and is not closed here.
    const UWORD connectionId = mConnectionId.load();
    cNetworkConnection* pool = cNetworkConnection::ExistingInstance();
    // The call reports whether there was a connection to close. If so, a user's disconnect waits
    // in DISCONNECTING_STATE for HostDisconnected, with the progress limit as the way out if no
    // report comes.
    if (pool && connectionId != kNoConnection && pool->DisconnectConnection(connectionId)) {
        // A user's disconnect ends when the pool reports the closed connection. An attempt that
        // ends here (a failure, Cancel) is over now: the connection it leaves closing is no longer
        // the unit's link, and its close, reported later, must not end the next attempt to the
        // same unit.
        if (mState.load() != DISCONNECTING_STATE)
            ForgetClosedHost(connectionId, GetHostAddress());
        return;
    }
    mConnectionId.store(kNoConnection);
    // Nothing left to close: a user's disconnect ends here instead of waiting for the pool.
    if (mState.load() == DISCONNECTING_STATE) {
        {
            QMutexLocker locker(&mStringLock);
            mUnitName.clear();
            mUnitOwnName.clear();
            mHostAddress.clear();
            cConnectionRights::Instance().SetUnitHost({});
        }
        PostEvent(SUCCESS_EVENT);
    }
}

// Decides whether a report concerns the present link and, if so, forgets that link. Id and host
// must both match: with the present id at 5, a report for 3 gives false. As both are cleared on a
// match, a second report of the same loss also gives false and is handled only once.
bool cRemoteConnectionManager::ForgetClosedHost(UWORD connectionId, const std::string& host)
{
    if (connectionId == kNoConnection || connectionId != mConnectionId.load())
        return false;
    {
        QMutexLocker locker(&mStringLock);
        if (mHostAddress.empty() || host != mHostAddress)
            return false;
    }
    mConnectionId.store(kNoConnection);
    // Called between the two locked sections, so the link manager does not run while mStringLock
    // is held.
    if (mParameterLinkManager)
        mParameterLinkManager->ConnectionClosed();
    QMutexLocker locker(&mStringLock);
    mUnitName.clear();
    mUnitOwnName.clear();
    mHostAddress.clear();
    cConnectionRights::Instance().SetUnitHost({});
    return true;
}

void cRemoteConnectionManager::HostLostComms(UWORD connectionId, std::string host)
{
    // The pool's disconnection follows, but finds the address cleared: the link manager hears of
    // the closed connection here.
    if (!ForgetClosedHost(connectionId, host))
        return;
    VX_REPORT_EVENT("Lost communication to unit %s", host.c_str());
    // Read before the events are posted and used to choose them, since the state will have changed
    // by the time they are delivered.
    const eState state = mState.load();
    PostEvent(CONNECTION_LOST_EVENT);
    // The loss brings CONNECTED_STATE to DISCONNECTING_STATE, and no further report will match to
    // end that. This second event does, and rebuilds the touch-screen window. In earlier states
    // the loss alone leads to idle.
    if (state == CONNECTED_STATE)
        PostEvent(SUCCESS_EVENT);
    emit ConnectionError(LOST_COMMS_ERROR);
}

void cRemoteConnectionManager::HostDisconnected(UWORD connectionId, std::string host)
{
    if (!ForgetClosedHost(connectionId, host))
        return;
    const eState state = mState.load();
    // The close was asked for, so it completes the disconnection and no error is shown.
    if (state == DISCONNECTING_STATE) {
        PostEvent(SUCCESS_EVENT);
        return;
    }
    PostEvent(CONNECTION_LOST_EVENT);
    if (state == CONNECTED_STATE)
        PostEvent(SUCCESS_EVENT);
    // A link that closes while idle interrupts nothing the user is waiting for, so no error is
    // sent.
    if (state != IDLE_STATE)
        emit ConnectionError(HOST_DISCONNECTED_ERROR);
}

// ---------------------------------------------------------------------------------------------
// Restart triggers

void cRemoteConnectionManager::RestartForLocalMixerConfigChange()
{
    // The change was made in the editor, so it reconnects as master and its settings replace the
    // unit's. The scene in use is recorded as well.
    Restart(RESTART_REASON_LOCAL_MIXER_CONFIGURATION_CHANGED, true, true, false);
}

void cRemoteConnectionManager::RestartForUnitMixerConfigChange()
{
    // The change came from the unit, so the editor reconnects as slave and takes the unit's
    // settings; nothing of the editor's own is recorded for recall.
    Restart(RESTART_REASON_UNIT_MIXER_CONFIGURATION_CHANGED, false, false, false);
}

void cRemoteConnectionManager::RestartForLocalShowRecall()
{
    Restart(RESTART_REASON_LOCAL_SHOW_RECALLED, true, false, true);
}

void cRemoteConnectionManager::RestartForUnitShowRecall()
{
    Restart(RESTART_REASON_UNIT_SHOW_RECALLED, false, false, false);
}

void cRemoteConnectionManager::Restart(int reason, bool master, bool recallPatchZero, bool recallShow)
{
    // The first request wins. If a show recall and a mixer configuration change both ask, the
    // second must not overwrite the record the first has written.
    if (mRestartRequested.exchange(true))
        return;
    cRestartRecord& record = GetRestartRecord();
    record.Reset();
    record.SetRestartReason(reason);
    // GetReconnectName rather than GetUnitName, so that a unit reached by its typed address is
    // recorded as such.
    record.SetReconnect(GetReconnectName(), GetHostAddress(), master);
    if (recallPatchZero) {
        record.SetRecallPatchZero(true);
        const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
        if (const cPatchIntermediate* patches = holder ? holder->GetPatchIntermediate() : nullptr) {
            const UWORD current = patches->GetCurrentPatch();
            // Scenes are counted from 1; with 0 or a number beyond the last one, the record is
            // left without a current scene.
            if (current >= 1 && current <= cPatchIntermediate::kNumberOfPatches)
                record.SetCurrentScene(current);
        }
    }
    if (recallShow) {
        sRestartShow show;
        // The show is recorded only when one is supplied; otherwise the restart goes ahead without
        // it.
        if (cEditorSeams::Get().GetLastRecalledShow(show))
            record.SetShowRecall(show);
    }
    VX_REPORT_EVENT("Restarting for reason %d, reconnecting as %s", reason, master ? "master" : "slave");
    // Dispatch stops before the exit is queued, so messages still arriving do not act on a model
    // about to be given up.
    if (cRegistryRouter* router = GetRegistryRouter())
        router->SetMessageDispatchEnabled(false);
    // Queued in both cases, so that the code which asked for the restart can return before the
    // event loop ends.
    if (mEventLoopQuitter) {
        QMetaObject::invokeMethod(this, [this] { mEventLoopQuitter(); }, Qt::QueuedConnection);
        return;
    }
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
