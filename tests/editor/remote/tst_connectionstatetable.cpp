// The connection state machine: every (state, event) pair of the 16 x 5 table gives the listed
// next state and action, announces the next state once before the action runs, and the actions
// that need no unit behave as the table's clean-up paths promise.
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remotetesthelpers.h"
#include "net/transport/networkconnection.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

namespace tst_connectionstatetable {

// The table as written down for the connection manager: one row per state, in the order of the
// states, each cell "next state / action" for SUCCESS, FAILURE, CANCEL, DISCONNECT and
// CONNECTION_LOST.
const char* const kExpectedConnectionTable[] = {
    "IDLE_STATE | CONNECTING_TO_HOST_STATE / CONNECT_TO_HOST_ACTION | IDLE_STATE / NO_ACTION | IDLE_STATE / NO_ACTION | IDLE_STATE / NO_ACTION | IDLE_STATE / NO_ACTION",
    "CONNECTING_TO_HOST_STATE | GETTING_HARDWARE_ID_STATE / SEND_GET_HARDWARE_ID_ACTION | IDLE_STATE / NO_ACTION | IDLE_STATE / CANCEL_CONNECT_TO_HOST_ACTION | IDLE_STATE / CANCEL_CONNECT_TO_HOST_ACTION | IDLE_STATE / NO_ACTION",
    "GETTING_HARDWARE_ID_STATE | CHECKING_HARDWARE_ID_STATE / CHECK_HARDWARE_ID_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / NO_ACTION",
    "CHECKING_HARDWARE_ID_STATE | GETTING_ADMIN_USER_PROFILE_STATE / CONNECT_USER_LOGIN_MANAGER_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / NO_ACTION",
    "GETTING_ADMIN_USER_PROFILE_STATE | CHECKING_PASSWORD_STATE / CHECK_PASSWORD_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / CLEARUP_ACTION",
    "CHECKING_PASSWORD_STATE | REQUESTING_CONNECTION_STATE / REQUEST_CONNECTION_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / CLEARUP_ACTION",
    "REQUESTING_CONNECTION_STATE | DESTROYING_UI_DIALOG_STATE / DESTROY_UI_DIALOG_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / DISCONNECT_FROM_HOST_ACTION | IDLE_STATE / CLEARUP_ACTION",
    "DESTROYING_UI_DIALOG_STATE | INITIALISING_SLAVE_STATE / INITIALISE_SLAVE_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / LOST_AND_RESTORE_UI_ACTION",
    "INITIALISING_SLAVE_STATE | TRANSFERRING_SCENES_STATE / CREATE_PATCH_REMOTE_CONNECTION_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / LOST_AND_RESTORE_UI_ACTION",
    "TRANSFERRING_SCENES_STATE | TRANSFERRING_RECALL_FILTERS_STATE / NO_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / LOST_AND_RESTORE_UI_ACTION",
    "TRANSFERRING_RECALL_FILTERS_STATE | SYNCHRONISING_MIXER_CONFIGS_STATE / SYNCHRONISE_MIXER_CONFIGS_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / LOST_AND_RESTORE_UI_ACTION",
    "SYNCHRONISING_MIXER_CONFIGS_STATE | CREATING_PARAMETER_LINKS_STATE / CREATE_PARAMETER_LINKS_ACTION | IDLE_STATE / CANCEL_SYNC_AND_DISCONNECT_ACTION | IDLE_STATE / CANCEL_SYNC_AND_DISCONNECT_ACTION | IDLE_STATE / CANCEL_SYNC_AND_DISCONNECT_ACTION | IDLE_STATE / CANCEL_MIXER_CONFIG_SYNC_ACTION",
    "CREATING_PARAMETER_LINKS_STATE | CREATING_UI_DIALOG_STATE / FINISH_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / LOST_AND_RESTORE_UI_ACTION",
    "CREATING_UI_DIALOG_STATE | CONNECTED_STATE / NO_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / ABORT_AND_RESTORE_UI_ACTION | IDLE_STATE / LOST_AND_RESTORE_UI_ACTION",
    "CONNECTED_STATE | CONNECTED_STATE / NO_ACTION | CONNECTED_STATE / NO_ACTION | CONNECTED_STATE / NO_ACTION | DISCONNECTING_STATE / DISCONNECT_FROM_HOST_ACTION | DISCONNECTING_STATE / CLEARUP_ACTION",
    "DISCONNECTING_STATE | IDLE_STATE / RECREATE_TOUCH_SCREEN_WINDOW_ACTION | IDLE_STATE / NO_ACTION | IDLE_STATE / NO_ACTION | IDLE_STATE / NO_ACTION | IDLE_STATE / NO_ACTION",
};

// Turns one name from the text table into its enum value through Qt's meta-object data. Splitting
// a row at the bars leaves blanks round each name, so " IDLE_STATE " must be trimmed before the
// lookup. A name the enum doesn't have gives -1, which the data function rejects, so a misspelt
// cell stops the test instead of passing as state 0.
template <typename tEnum>
int ConnectionTableEnumValue(const QString& key)
{
    const QMetaEnum meta = QMetaEnum::fromType<tEnum>();
    bool ok = false;
    // The separate flag tells an unknown name from an enumerator that really has the looked-up
    // value.
    const int value = meta.keyToValue(key.trimmed().toLatin1().constData(), &ok);
    return ok ? value : -1;
}

// A manager that records the actions of the table and, unless told to only record, runs them.
class cRecordingConnectionManager : public cRemoteConnectionManager
{
public:
    using cRemoteConnectionManager::SetConnectionId;
    using cRemoteConnectionManager::SetState;
    // This list and the next two grow together, one entry per performed action, so equal indexes
    // describe the same action. Several tests clear mActions alone to drop the set-up's entries;
    // after that the indexes no longer match.
    QList<eAction> mActions;
    QList<eState> mStatesAtAction;
    QList<eState> mAnnouncedAtAction;
    // While this is true the table moves from state to state, but the base class's actions don't
    // run: ConnectToUnit reaches CONNECTING_TO_HOST_STATE without a connection attempt. Set it to
    // false just before the step whose real action is wanted.
    bool mRecordOnly = true;

    // The connection is made in the constructor, ahead of the signals the tests provoke. Sender
    // and receiver are the same object, so the lambda runs directly inside the emit and
    // mLastAnnounced is up to date when an action follows at once.
    cRecordingConnectionManager()
    {
        connect(this, &cRemoteConnectionManager::ConnectionStateChanged, this,
                [this](eState state) { mLastAnnounced = state; });
    }

protected:
    // Takes the place of the base class's handler, so each action the machine performs passes
    // through here, NO_ACTION included. State and last announcement are copied at this moment,
    // because by the time a test looks at them a later event may have changed both.
    void PerformAction(eAction action) override
    {
        mActions << action;
        mStatesAtAction << GetState();
        mAnnouncedAtAction << mLastAnnounced;
        // Recording comes before the real action, so an action started from within this call would
        // still be listed after the one that caused it.
        if (!mRecordOnly)
            cRemoteConnectionManager::PerformAction(action);
    }

private:
    // Reads IDLE_STATE until a first announcement arrives. For a cell that leads to idle this
    // value alone says little, which is why the table test also counts the signal.
    eState mLastAnnounced = IDLE_STATE;
};

// Qt Test calls init and cleanup round each test function and, for the data-driven ones, round
// each data row, so no row inherits connection state from the one before.
class tst_ConnectionStateTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyStateAndEvent_data();
    void everyStateAndEvent();
    void connectOnlyFromIdle();
    void lossWhileConnectedEndsIdleAfterDisconnecting();
    void lossAfterTheWindowWentDoesNotReconnect_data();
    void lossAfterTheWindowWentDoesNotReconnect();
    void lossOfAnotherHostChangesNothing();
    void connectRefusedAndCancelled();
    void anAnswerOvertakenByCancelStartsNothing();
    void aStepWithoutProgressFails_data();
    void aStepWithoutProgressFails();

private:
    // Held by pointer so that it can be built anew in init and released at a chosen point in
    // cleanup, after the network connection instance has gone.
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
};

void tst_ConnectionStateTable::init()
{
    // Connection attempts go to a loopback port where nothing listens.
    cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
    cNetworkConnection::SetTCPPort(vxremotetest::FreeLoopbackPort());
    mRuntime = std::make_unique<vxtest::cTestRuntime>();
}

// Also runs after a failed test, so a check that returns early leaves nothing behind for the next
// row. The connection instance is destroyed while the runtime still exists; keep that order when
// adding to the clean-up.
void tst_ConnectionStateTable::cleanup()
{
    cNetworkConnection::DestroyInstance();
    mRuntime.reset();
}

// Builds 16 x 5 = 80 rows out of the text table. The first string splits at the bars into six
// cells; cells[1] splits at the slash into CONNECTING_TO_HOST_STATE and CONNECT_TO_HOST_ACTION,
// the expectation for event 0 in state 0. Column order must follow the values of eEvent, because
// the loop index itself is later cast to the event.
void tst_ConnectionStateTable::everyStateAndEvent_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("nextState");
    QTest::addColumn<int>("action");

    const QMetaEnum events = QMetaEnum::fromType<cRemoteConnectionManager::eEvent>();
    // Checked before the loop, which indexes the array up to kNumberOfStates: a state added to the
    // enum without a row here fails at this line and doesn't read past the end.
    QCOMPARE(int(std::size(kExpectedConnectionTable)), cRemoteConnectionManager::kNumberOfStates);
    QCOMPARE(events.keyCount(), cRemoteConnectionManager::kNumberOfEvents);
    for (int row = 0; row < cRemoteConnectionManager::kNumberOfStates; ++row) {
        const QStringList cells = QString::fromLatin1(kExpectedConnectionTable[row]).split(QLatin1Char('|'));
        // One cell for the state's name and five for the events; a missing or extra bar would
        // shift the columns or overrun the list below.
        QCOMPARE(cells.size(), 1 + cRemoteConnectionManager::kNumberOfEvents);
        const int state = ConnectionTableEnumValue<cRemoteConnectionManager::eState>(cells[0]);
        // Ties the order of the strings to the enum's values. A row out of place fails, and so
        // does an unknown state name, as its -1 equals no row.
        QCOMPARE(state, row);
        for (int event = 0; event < cRemoteConnectionManager::kNumberOfEvents; ++event) {
            const QStringList entry = cells[1 + event].split(QLatin1Char('/'));
            QCOMPARE(entry.size(), 2);
            const int next = ConnectionTableEnumValue<cRemoteConnectionManager::eState>(entry[0]);
            const int action = ConnectionTableEnumValue<cRemoteConnectionManager::eAction>(entry[1]);
            // Either lookup gives -1 for a name that isn't in its enum; the message shows the cell
            // at fault.
            QVERIFY2(next >= 0 && action >= 0, qPrintable(cells[1 + event]));
            QTest::addRow("%s %s", qPrintable(cells[0].trimmed()), events.valueToKey(event))
                << state << event << next << action;
        }
    }
}

// Puts a manager straight into the state, feeds it one event and compares the outcome with the
// row. For example CONNECTED_STATE with DISCONNECT must end in DISCONNECTING_STATE with
// DISCONNECT_FROM_HOST_ACTION recorded. Nothing touches the network, since the manager only
// records.
void tst_ConnectionStateTable::everyStateAndEvent()
{
    QFETCH(int, state);
    QFETCH(int, event);
    QFETCH(int, nextState);
    QFETCH(int, action);

    cRecordingConnectionManager manager;
    manager.SetState(static_cast<cRemoteConnectionManager::eState>(state));
    // Created after SetState, so the count covers what ProcessEvent announces and nothing from the
    // set-up.
    QSignalSpy announced(&manager, &cRemoteConnectionManager::ConnectionStateChanged);

    manager.ProcessEvent(static_cast<cRemoteConnectionManager::eEvent>(event));

    QCOMPARE(int(manager.GetState()), nextState);
    // One announcement is expected even where the state stays the same, as for FAILURE in
    // IDLE_STATE. Later tests rely on this: a stray event shows up as an extra state change.
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0).at(0).value<cRemoteConnectionManager::eState>(),
             static_cast<cRemoteConnectionManager::eState>(nextState));
    // NO_ACTION counts as a performed action too, so cells without work also leave one entry.
    QCOMPARE(manager.mActions.size(), 1);
    QCOMPARE(int(manager.mActions.at(0)), action);
    // The state was set and announced before the action ran.
    QCOMPARE(int(manager.mStatesAtAction.at(0)), nextState);
    QCOMPARE(int(manager.mAnnouncedAtAction.at(0)), nextState);
    // The table the code uses says the same.
    const cRemoteConnectionManager::sTransition transition = cRemoteConnectionManager::GetTransition(
        static_cast<cRemoteConnectionManager::eState>(state), static_cast<cRemoteConnectionManager::eEvent>(event));
    // Asks the lookup function directly as well, so it can't drift apart from what ProcessEvent
    // does.
    QCOMPARE(int(transition.mNextState), nextState);
    QCOMPARE(int(transition.mAction), action);
}

// A connect request outside idle must be refused with an error report and leave state, actions and
// address untouched. The same manager is then put in idle and accepts the request, which shows
// that the state was the reason for the refusal.
void tst_ConnectionStateTable::connectOnlyFromIdle()
{
    cRecordingConnectionManager manager;
    manager.SetState(cRemoteConnectionManager::CHECKING_PASSWORD_STATE);
    vxtest::cReportCapture reports;
    manager.ConnectToUnit("Other", "127.0.0.3", true);
    // The message carries the state's number: CHECKING_PASSWORD_STATE is 5, counting from
    // IDLE_STATE as 0. Inserting a state before it changes this text.
    QVERIFY(reports.HasError(QStringLiteral("Cannot Connect whilst state is not Idle. Current State: 5")));
    QCOMPARE(manager.GetState(), cRemoteConnectionManager::CHECKING_PASSWORD_STATE);
    QVERIFY(manager.mActions.isEmpty());
    QVERIFY(manager.GetHostAddress().empty());

    manager.SetState(cRemoteConnectionManager::IDLE_STATE);
    manager.ConnectToUnit("Unit A", "127.0.0.3", true);
    QCOMPARE(manager.GetState(), cRemoteConnectionManager::CONNECTING_TO_HOST_STATE);
    QCOMPARE(manager.mActions, QList<cRemoteConnectionManager::eAction>({ cRemoteConnectionManager::CONNECT_TO_HOST_ACTION }));
    // Address, name and master flag are already readable although the recorded action hasn't
    // connected anything, so ConnectToUnit stores them itself.
    QCOMPARE(manager.GetHostAddress(), std::string("127.0.0.3"));
    QCOMPARE(manager.GetUnitName(), std::string("Unit A"));
    QVERIFY(manager.IsMaster());
}

// A loss while connected runs the clean-up, then the extra SUCCESS event leads from
// DISCONNECTING_STATE to IDLE_STATE; the error is "lost communications".
void tst_ConnectionStateTable::lossWhileConnectedEndsIdleAfterDisconnecting()
{
    cRecordingConnectionManager manager;
    manager.SetState(cRemoteConnectionManager::IDLE_STATE);
    manager.ConnectToUnit("Unit", "127.0.0.1", false);
    manager.SetState(cRemoteConnectionManager::CONNECTED_STATE);
    manager.SetConnectionId(3);
    manager.mActions.clear();

    QSignalSpy states(&manager, &cRemoteConnectionManager::ConnectionStateChanged);
    QSignalSpy errors(&manager, &cRemoteConnectionManager::ConnectionError);
    manager.HostLostComms(3, "127.0.0.1");
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).value<cRemoteConnectionManager::eError>(), cRemoteConnectionManager::LOST_COMMS_ERROR);
    QVERIFY(manager.GetHostAddress().empty());
    // The second change may need the event loop, hence the retrying compare. CONNECTION_LOST gives
    // DISCONNECTING_STATE and CLEARUP_ACTION, then SUCCESS gives IDLE_STATE and the window action.
    // As the actions are only recorded here, that SUCCESS can't come from the clean-up action
    // itself.
    QTRY_COMPARE(states.size(), 2);
    QCOMPARE(states.at(0).at(0).value<cRemoteConnectionManager::eState>(), cRemoteConnectionManager::DISCONNECTING_STATE);
    QCOMPARE(states.at(1).at(0).value<cRemoteConnectionManager::eState>(), cRemoteConnectionManager::IDLE_STATE);
    QCOMPARE(manager.mActions,
             QList<cRemoteConnectionManager::eAction>({ cRemoteConnectionManager::CLEARUP_ACTION,
                                                        cRemoteConnectionManager::RECREATE_TOUCH_SCREEN_WINDOW_ACTION }));
    // The disconnection that the pool reports afterwards finds the address cleared.
    manager.HostDisconnected(3, "127.0.0.1");
    // Gives anything posted by the late report time to be delivered; without the wait the
    // unchanged counts would prove little.
    QTest::qWait(20);
    QCOMPARE(states.size(), 2);
    QCOMPARE(errors.size(), 1);
}

void tst_ConnectionStateTable::lossAfterTheWindowWentDoesNotReconnect_data()
{
    QTest::addColumn<int>("state");
    for (int state : { cRemoteConnectionManager::DESTROYING_UI_DIALOG_STATE, cRemoteConnectionManager::INITIALISING_SLAVE_STATE,
                       cRemoteConnectionManager::TRANSFERRING_SCENES_STATE, cRemoteConnectionManager::TRANSFERRING_RECALL_FILTERS_STATE,
                       cRemoteConnectionManager::SYNCHRONISING_MIXER_CONFIGS_STATE,
                       cRemoteConnectionManager::CREATING_PARAMETER_LINKS_STATE, cRemoteConnectionManager::CREATING_UI_DIALOG_STATE })
        QTest::addRow("%s", QMetaEnum::fromType<cRemoteConnectionManager::eState>().valueToKey(state)) << state;
}

// The real actions: a loss in states 7 to 13 brings the window back and stays idle; no connect
// attempt to the cleared (empty) address follows.
void tst_ConnectionStateTable::lossAfterTheWindowWentDoesNotReconnect()
{
    QFETCH(int, state);
    cRecordingConnectionManager manager;
    manager.ConnectToUnit("Unit", "127.0.0.1", false);
    manager.SetState(static_cast<cRemoteConnectionManager::eState>(state));
    manager.SetConnectionId(4);
    manager.mActions.clear();
    // Switched on after ConnectToUnit, so the set-up makes no connection attempt and the loss
    // alone runs real code.
    manager.mRecordOnly = false;

    QSignalSpy states(&manager, &cRemoteConnectionManager::ConnectionStateChanged);
    QSignalSpy errors(&manager, &cRemoteConnectionManager::ConnectionError);
    manager.HostDisconnected(4, "127.0.0.1");
    // A further SUCCESS reaching the idle machine would move it to CONNECTING_TO_HOST_STATE. The
    // wait lets such an event surface, and it would then show as a second state change and a
    // second action.
    QTest::qWait(50);
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.at(0).at(0).value<cRemoteConnectionManager::eState>(), cRemoteConnectionManager::IDLE_STATE);
    QCOMPARE(manager.GetState(), cRemoteConnectionManager::IDLE_STATE);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).value<cRemoteConnectionManager::eError>(),
             cRemoteConnectionManager::HOST_DISCONNECTED_ERROR);
    // State 11 is the exception among the seven: a mixer config synchronisation is under way there
    // and has a cancelling action of its own. The list must hold exactly one action in either
    // case.
    QCOMPARE(manager.mActions, QList<cRemoteConnectionManager::eAction>({ state == cRemoteConnectionManager::SYNCHRONISING_MIXER_CONFIGS_STATE
                                                                             ? cRemoteConnectionManager::CANCEL_MIXER_CONFIG_SYNC_ACTION
                                                                             : cRemoteConnectionManager::LOST_AND_RESTORE_UI_ACTION }));
}

// Only the unit link counts: another host, or another connection from the unit's own address (one
// the unit opened to this editor's server), changes nothing.
void tst_ConnectionStateTable::lossOfAnotherHostChangesNothing()
{
    cRecordingConnectionManager manager;
    manager.SetState(cRemoteConnectionManager::IDLE_STATE);
    manager.ConnectToUnit("Unit", "127.0.0.1", false);
    manager.SetState(cRemoteConnectionManager::CONNECTED_STATE);
    manager.SetConnectionId(1);
    QSignalSpy states(&manager, &cRemoteConnectionManager::ConnectionStateChanged);
    QSignalSpy errors(&manager, &cRemoteConnectionManager::ConnectionError);
    // Each of the four reports gets one half wrong: the first two have the right id 1 with a
    // foreign address, the last two the right address with the foreign id 2. Matching on either
    // half alone would let two of them through.
    manager.HostLostComms(1, "127.0.0.2");
    manager.HostDisconnected(1, "127.0.0.2");
    manager.HostLostComms(2, "127.0.0.1");
    manager.HostDisconnected(2, "127.0.0.1");
    QTest::qWait(20);
    QCOMPARE(states.size(), 0);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(manager.GetHostAddress(), std::string("127.0.0.1"));
    QCOMPARE(manager.GetState(), cRemoteConnectionManager::CONNECTED_STATE);
}

// The unit's answer to a step is posted; the user's Cancel is handled before it. The answer then
// finds the machine idle and starts nothing (idle's SUCCESS would connect again by itself), and
// the identification's answers that come after Cancel (not found, another console) show no error.
void tst_ConnectionStateTable::anAnswerOvertakenByCancelStartsNothing()
{
    cRecordingConnectionManager manager;
    manager.ConnectToUnit("Unit", "127.0.0.1", false);
    manager.SetState(cRemoteConnectionManager::GETTING_HARDWARE_ID_STATE);
    manager.mActions.clear();
    QSignalSpy states(&manager, &cRemoteConnectionManager::ConnectionStateChanged);
    QSignalSpy errors(&manager, &cRemoteConnectionManager::ConnectionError);
    // Leaves the state as it is for now, since its SUCCESS waits in the event queue. UserCancel on
    // the next line therefore still finds GETTING_HARDWARE_ID_STATE and takes that row's CANCEL
    // cell.
    manager.HardwareIDReceived("Dravo50Surface V1.0");
    manager.UserCancel();
    manager.IdentificationFailed();
    manager.CheckTorvBoxID("Other V9.9");
    // Needed before the checks: until the queue has been worked through, the posted answer hasn't
    // met the idle machine and the counts would hold whatever it did.
    QVERIFY(vxremotetest::WaitForQueue(&manager));
    QCOMPARE(errors.size(), 0);
    QCOMPARE(manager.GetState(), cRemoteConnectionManager::IDLE_STATE);
    QCOMPARE(manager.mActions, QList<cRemoteConnectionManager::eAction>({ cRemoteConnectionManager::DISCONNECT_FROM_HOST_ACTION }));
    QCOMPARE(states.size(), 1);
}

// A refused connection attempt ends with "Could not connect to host"; Cancel while the attempt
// runs stops its thread and nothing is reported afterwards.
void tst_ConnectionStateTable::connectRefusedAndCancelled()
{
    // The plain manager, not the recording one, because here the connection attempt has to run for
    // real.
    cRemoteConnectionManager manager;
    QSignalSpy errors(&manager, &cRemoteConnectionManager::ConnectionError);
    manager.ConnectToUnit("Unit", "127.0.0.1", false);
    QCOMPARE(manager.GetState(), cRemoteConnectionManager::CONNECTING_TO_HOST_STATE);
    QTRY_COMPARE(manager.GetState(), cRemoteConnectionManager::IDLE_STATE);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).value<cRemoteConnectionManager::eError>(),
             cRemoteConnectionManager::HOST_CONNECT_FAILED_ERROR);

    errors.clear();
    QSignalSpy states(&manager, &cRemoteConnectionManager::ConnectionStateChanged);
    manager.ConnectToUnit("Unit", "127.0.0.1", false);
    manager.UserCancel();
    QCOMPARE(manager.GetState(), cRemoteConnectionManager::IDLE_STATE);
    // Leaves time for a late result of the cancelled attempt. The two expected changes are to
    // CONNECTING_TO_HOST_STATE and back to IDLE_STATE; a FAILURE arriving afterwards would be
    // announced as a third, even though idle stays idle.
    QTest::qWait(100);
    QCOMPARE(manager.GetState(), cRemoteConnectionManager::IDLE_STATE);
    QCOMPARE(states.size(), 2);
    QCOMPARE(errors.size(), 0);
}

// Each row names the state before the waiting step and the event that enters it: "identification"
// goes from CONNECTING_TO_HOST_STATE by SUCCESS to GETTING_HARDWARE_ID_STATE and waits there. The
// error belongs to the step that is entered, not to the state in the first column.
void tst_ConnectionStateTable::aStepWithoutProgressFails_data()
{
    using tManager = cRemoteConnectionManager;
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("error"); // -1: none
    QTest::newRow("identification") << int(tManager::CONNECTING_TO_HOST_STATE) << int(tManager::SUCCESS_EVENT)
                                    << int(tManager::UNIT_NOT_RESPONDING_ERROR);
    QTest::newRow("admin profile") << int(tManager::CHECKING_HARDWARE_ID_STATE) << int(tManager::SUCCESS_EVENT)
                                   << int(tManager::UNIT_NOT_RESPONDING_ERROR);
    QTest::newRow("soft controls") << int(tManager::DESTROYING_UI_DIALOG_STATE) << int(tManager::SUCCESS_EVENT)
                                   << int(tManager::UNIT_NOT_RESPONDING_ERROR);
    QTest::newRow("scenes") << int(tManager::INITIALISING_SLAVE_STATE) << int(tManager::SUCCESS_EVENT)
                            << int(tManager::SCENE_TRANSFER_FAILED_ERROR);
    QTest::newRow("recall filters") << int(tManager::TRANSFERRING_SCENES_STATE) << int(tManager::SUCCESS_EVENT)
                                    << int(tManager::SCENE_TRANSFER_FAILED_ERROR);
    // CONNECTED_STATE stays put on SUCCESS, so this row needs DISCONNECT to reach
    // DISCONNECTING_STATE, the step whose timeout raises no ConnectionError.
    QTest::newRow("disconnecting") << int(tManager::CONNECTED_STATE) << int(tManager::DISCONNECT_EVENT) << -1;
}

// A step that waits on the unit and sees no progress within the limit ends the attempt with its
// error (a disconnection that the pool never confirms ends quietly); the machine is idle again.
void tst_ConnectionStateTable::aStepWithoutProgressFails()
{
    QFETCH(int, from);
    QFETCH(int, event);
    QFETCH(int, error);
    cRecordingConnectionManager manager;
    // Shortens the limit before the step is entered, so that the wait under test already runs with
    // 100 ms.
    manager.SetProgressLimit(100);
    manager.SetState(static_cast<cRemoteConnectionManager::eState>(from));
    QSignalSpy errors(&manager, &cRemoteConnectionManager::ConnectionError);
    vxtest::cReportCapture reports;
    manager.ProcessEvent(static_cast<cRemoteConnectionManager::eEvent>(event));
    // Guards the next line: if the event had led to idle directly, the retrying compare would
    // succeed at once without any timeout having happened.
    QVERIFY(manager.GetState() != cRemoteConnectionManager::IDLE_STATE);
    QTRY_COMPARE_WITH_TIMEOUT(manager.GetState(), cRemoteConnectionManager::IDLE_STATE, 5000);
    // Checked ahead of the branch because the timeout is reported in the quiet case as well; there
    // it is just the ConnectionError signal that stays away. The text ends before the name of the
    // step, so one check fits each row.
    QVERIFY(reports.HasError(QStringLiteral("No progress for 100 ms in")));
    if (error < 0) {
        QCOMPARE(errors.size(), 0);
        return;
    }
    QCOMPARE(errors.size(), 1);
    QCOMPARE(int(errors.at(0).at(0).value<cRemoteConnectionManager::eError>()), error);
}

VX_TEST_CLASS(tst_ConnectionStateTable)

} // namespace tst_connectionstatetable

#include "tst_connectionstatetable.moc"
