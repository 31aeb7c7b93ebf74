// The connect dialog without a unit: the address check, the list of found units and what is
// selected from the stored settings, which buttons each state offers, closing while connecting,
// the master warning and the question before a slave connect.
#include "editor/app/editorseams.h"
#include "editor/app/restartrecord.h"
#include "editor/remote/ipaddressvalidator.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remotetesthelpers.h"
#include "net/core/localchanges.h"
#include "net/discovery/multiunitfinder.h"
#include "net/discovery/unitfinder.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "net/transport/networkconnection.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <memory>
#include <vector>

namespace tst_remoteconnectdialog {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

// The using declaration makes the inherited SetState callable from the cases, so a case can put
// the manager straight into a state that would otherwise need a unit to answer.
class cStateSettableManager : public cRemoteConnectionManager
{
public:
    using cRemoteConnectionManager::SetState;
};

// The find text decides whether the dialog lists the unit at all: the cases give "Dravo Find" to
// units that must appear and another text to one that must be left out. The literals are converted
// as Latin-1, so keep them to that range.
sUnit RemoteDialogTestUnit(const char* address, const char* name, const char* findText)
{
    return sUnit { QHostAddress(QString::fromLatin1(address)), QString::fromLatin1(name), QString::fromLatin1(findText) };
}

// A shown dialog of a manager whose state the case sets, and the seconds its elapsed-time label
// shows (-1 when it shows none).
struct sElapsedTime
{
    // The order of these members matters. The dialog takes the manager's address and the label is
    // looked up inside the dialog, so each has to be constructed after the one it uses.
    // Destruction runs the other way round, so the dialog is gone before its manager.
    cStateSettableManager mManager;
    cRemoteConnectionDialog mDialog { &mManager, nullptr };
    QLabel* mLabel = mDialog.findChild<QLabel*>(QStringLiteral("mElapsedTimeLabel"));

    sElapsedTime() { mDialog.show(); }
    double Seconds() const
    {
        // Takes the number in front of " seconds", so "Elapsed time: 1.25 seconds" gives 1.25. Any
        // text without such a number gives -1, which is below every real time. A case that asks
        // for at least 0 therefore also proves that a time is shown.
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("([\\d.]+) seconds")).match(mLabel->text());
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    }
};

// Qt Test runs the private slots as cases and calls init and cleanup around each data row, so no
// row sees the runtime of another. A slot named like a case with _data added fills that case's
// table, so the two names must be changed together. Q_OBJECT in a source file is also why the moc
// output is included at the end.
class tst_RemoteConnectDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addressCheck_data();
    void addressCheck();
    void addressFieldEnablesTheConnectButtons();
    void unitListAndStoredSelection_data();
    void unitListAndStoredSelection();
    void addressCanOnlyBeTypedForCustom();
    void answersOfOneAddressAndControlCharacters();
    void buttonsOfEachState_data();
    void buttonsOfEachState();
    void closingIsRefusedWhileConnecting();
    void masterWarningAnsweredNoStartsNothing();
    void slaveConnectAsksFirstOnlyForOwnWork_data();
    void slaveConnectAsksFirstOnlyForOwnWork();
    void slaveQuestionAnsweredNoIsAskedAgain();
    void reconnectedUnitIsShownOnceFound_data();
    void reconnectedUnitIsShownOnceFound();
    void elapsedTimeIsShownInSeconds();
    void elapsedTimeStartsWithEachAttempt();
    void elapsedTimeCountsTheWaitForTheUnit();

private:
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
};

void tst_RemoteConnectDialog::init()
{
    // The cases store a default unit name and address, and a new dialog picks its selection from
    // them. Without this clearing, a unit stored by one row would be preselected in the next, and
    // the checks that nothing was stored would mean nothing.
    QSettings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName()).clear();
    cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
    cNetworkConnection::SetTCPPort(FreeLoopbackPort());
    mRuntime = std::make_unique<vxtest::cTestRuntime>();
}

void tst_RemoteConnectDialog::cleanup()
{
    // The connection instance goes first, while the runtime that was created before the case still
    // exists. The next row then starts with neither of them left over.
    cNetworkConnection::DestroyInstance();
    mRuntime.reset();
}

void tst_RemoteConnectDialog::addressCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("all zero") << "0.0.0.0" << false;
    QTest::newRow("one non-zero part") << "0.0.0.1" << true;
    QTest::newRow("ordinary") << "192.168.1.1" << true;
    QTest::newRow("highest") << "255.255.255.255" << true;
    QTest::newRow("part above 255") << "192.256.1.1" << false;
    QTest::newRow("empty part") << "192..1.1" << false;
    // Each part is padded with blanks to three characters, as an input mask leaves it: "10 ", "0
    // ", "0  ", "1  ". The validator has to read through the padding, yet still refuse a part that
    // is really empty, as in "192..1.1".
    QTest::newRow("blanks of the mask") << "10 .0  .0  .1  " << true;
    QTest::newRow("letters") << "10.a.0.1" << false;
}

void tst_RemoteConnectDialog::addressCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    cIPAddressValidator validator;
    int position = 0;
    // Only Acceptable or not is compared, so a row marked false passes for Intermediate as well as
    // for Invalid. The all-zero address is held to more below: it has to be Invalid, not merely
    // unfinished. The validator takes both arguments by reference, hence the local variables.
    QCOMPARE(validator.validate(text, position) == QValidator::Acceptable, acceptable);
    if (text == QStringLiteral("0.0.0.0"))
        QCOMPARE(validator.validate(text, position), QValidator::Invalid);
}

void tst_RemoteConnectDialog::addressFieldEnablesTheConnectButtons()
{
    tManager manager;
    cRemoteConnectionDialog dialog(&manager, nullptr);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("mIPAddressEdit"));
    auto* slave = dialog.findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton"));
    auto* master = dialog.findChild<QPushButton*>(QStringLiteral("mConnectAsMasterButton"));
    dialog.show();

    edit->setFocus();
    edit->selectAll();
    // With everything selected, one Backspace empties the field, so the typing that follows starts
    // from nothing and does not mix with the address the dialog put there.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(!slave->isEnabled());
    QTest::keyClicks(edit, QStringLiteral("10.0.0.1"));
    QCOMPARE(edit->text(), QStringLiteral("10.0.0.1"));
    QVERIFY(slave->isEnabled());
    QVERIFY(master->isEnabled());
    // The last part is missing, so the address is incomplete. setText emits textChanged but not
    // textEdited, so this also shows that the buttons follow text set by code and not only what
    // the user types.
    edit->setText(QStringLiteral("10.0.0."));
    QVERIFY(!slave->isEnabled());
    QVERIFY(!master->isEnabled());
}

void tst_RemoteConnectDialog::unitListAndStoredSelection_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedAddress");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("shownAddress");

    QTest::newRow("nothing stored: the first found unit") << "" << "" << "FOH" << "10.0.0.5";
    QTest::newRow("a stored unit that is found") << "Monitors" << "10.9.9.9" << "Monitors" << "10.0.0.6";
    QTest::newRow("a stored unit that is not found") << "Gone" << "10.0.0.99" << "Custom" << "10.0.0.99";
}

void tst_RemoteConnectDialog::unitListAndStoredSelection()
{
    QFETCH(QString, storedName);
    QFETCH(QString, storedAddress);
    QFETCH(QString, selected);
    QFETCH(QString, shownAddress);

    if (!storedName.isEmpty()) {
        SetDefaultUnitName(storedName);
        SetDefaultUnitIP(storedAddress);
    }
    cMultiUnitFinder finder(nullptr, QHostAddress::LocalHost, FreeLoopbackPort(), 3600000);
    // The units are handed to the finder directly, before the dialog exists, so the dialog has to
    // read the finder's present list when it is constructed. The unit found after that, further
    // down, checks the other way in, the finder telling an open dialog.
    finder.SingleUnitFound(RemoteDialogTestUnit("10.0.0.4", "Stagebox", "Ostrane Stagebox Find"));
    finder.SingleUnitFound(RemoteDialogTestUnit("10.0.0.5", "FOH", "Dravo Find"));
    finder.SingleUnitFound(RemoteDialogTestUnit("10.0.0.6", "Monitors", "Dravo Find"));

    tManager manager;
    cRemoteConnectionDialog dialog(&manager, &finder);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("mUnitComboBox"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("mIPAddressEdit"));
    // Custom first, then only the units found with "Dravo Find", in the finder's order.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("Custom"));
    QCOMPARE(combo->itemText(1), QStringLiteral("FOH"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Monitors"));
    QCOMPARE(combo->currentText(), selected);
    QCOMPARE(edit->text(), shownAddress);
    if (selected == QStringLiteral("Monitors"))
        QCOMPARE(GetDefaultUnitIP(), QStringLiteral("10.0.0.6"));

    // A unit found later joins the list while the manager is idle.
    finder.SingleUnitFound(RemoteDialogTestUnit("10.0.0.7", "Broadcast", "Dravo Find"));
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(3), QStringLiteral("Broadcast"));
}

void tst_RemoteConnectDialog::addressCanOnlyBeTypedForCustom()
{
    cMultiUnitFinder finder(nullptr, QHostAddress::LocalHost, FreeLoopbackPort(), 3600000);
    finder.SingleUnitFound(RemoteDialogTestUnit("10.0.0.5", "FOH", "Dravo Find"));
    tManager manager;
    cRemoteConnectionDialog dialog(&manager, &finder);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("mUnitComboBox"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("mIPAddressEdit"));

    // Index 0 is Custom, so index 1 is FOH, selected because nothing is stored. A found unit's
    // address belongs to that unit, so its field is locked.
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(!edit->isEnabled());
    combo->setCurrentIndex(0);
    QVERIFY(edit->isEnabled());
    // With no stored address, Custom starts with this default, not with the address of the unit
    // that was selected a moment ago.
    QCOMPARE(edit->text(), QStringLiteral("192.168.1.1"));
    // What the user types stays with the Custom entry.
    dialog.show();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("10.1.2.3"));
    combo->setCurrentIndex(1);
    QCOMPARE(edit->text(), QStringLiteral("10.0.0.5"));
    QVERIFY(!edit->isEnabled());
    combo->setCurrentIndex(0);
    QCOMPARE(edit->text(), QStringLiteral("10.1.2.3"));
    QVERIFY(edit->isEnabled());
}

// Answers as they come over the wire: 200 names from one address on 200 ports give a few rows
// and one line in the log; answers with control characters in the name are not listed.
void tst_RemoteConnectDialog::answersOfOneAddressAndControlCharacters()
{
    cMultiUnitFinder finder(nullptr, QHostAddress::LocalHost, FreeLoopbackPort(), 3600000);
    // Unlike the cases that call SingleUnitFound, this one needs a finder with a socket of its
    // own, because the answers are sent as real datagrams. Its local port is where they go, and
    // port 0 would mean that the socket is not bound.
    finder.AddUnitFinder(QString::fromLatin1(cRemoteConnectionDialog::kFindText));
    const quint16 finderPort = finder.GetUnitFinders().at(0)->GetLocalPort();
    QVERIFY(finderPort != 0);
    tManager manager;
    cRemoteConnectionDialog dialog(&manager, &finder);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("mUnitComboBox"));
    // The capture has to exist before the first datagram is sent, since the case counts how often
    // each message is logged.
    vxtest::cReportCapture reports;

    // A unit of its own address (loopback holds all of 127/8): answers with an escape sequence, a
    // bell and a line break in the name are no unit's and are not listed (said once for the
    // address); its proper answer, read after them, is.
    QUdpSocket unit;
    QVERIFY(unit.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    // The explicit length keeps the terminating zero: 3 letters, the escape character, 3
    // characters of its sequence, the bell, the line break and the zero make the 10 bytes that the
    // log message names. The good answer further down is counted in the same way, 3 letters and
    // the zero making 4.
    const QByteArray garbled("FOH\x1b[2J\x07\n", 10);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(unit.writeDatagram(garbled, QHostAddress::LocalHost, finderPort), qint64(garbled.size()));
    QCOMPARE(unit.writeDatagram(QByteArray("FOH", 4), QHostAddress::LocalHost, finderPort), qint64(4));
    QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 2, 20000);
    QCOMPARE(combo->itemText(1), QStringLiteral("FOH"));
    QCOMPARE(reports.CountErrors(QStringLiteral("an answer from 127.0.0.2 of 10 bytes is not a unit's name")), 1);
    QCOMPARE(combo->itemData(1).value<sUnit>().mAddress, QHostAddress(QStringLiteral("127.0.0.2")));

    // The sockets stay in the vector so that all of them are bound at the same time. That gives
    // each answer a port of its own; a socket closed after sending could hand its port on to the
    // next one.
    std::vector<std::unique_ptr<QUdpSocket>> fakes;
    for (int n = 0; n < 200; ++n) {
        fakes.push_back(std::make_unique<QUdpSocket>());
        QVERIFY(fakes.back()->bind(QHostAddress::LocalHost, 0));
        const QByteArray fake = "Fake " + QByteArray::number(n) + '\0';
        QCOMPARE(fakes.back()->writeDatagram(fake, QHostAddress::LocalHost, finderPort), qint64(fake.size()));
    }
    const QString capped = QStringLiteral("127.0.0.1 answers for more than");
    QTRY_COMPARE_WITH_TIMEOUT(reports.CountErrors(capped), 1, 20000);
    QCOMPARE(combo->count(), 2 + kUnitFinderMaxUnitsPerAddress);
    for (int i = 2; i < combo->count(); ++i) {
        QVERIFY(combo->itemText(i).startsWith(QStringLiteral("Fake ")));
        QCOMPARE(combo->itemData(i).value<sUnit>().mAddress, QHostAddress(QHostAddress::LocalHost));
    }
    // Every answer read: still the same rows, said once.
    QTRY_VERIFY(!finder.GetUnitFinders().at(0)->findChild<QUdpSocket*>()->hasPendingDatagrams());
    QCOMPARE(combo->count(), 2 + kUnitFinderMaxUnitsPerAddress);
    QCOMPARE(reports.CountErrors(capped), 1);
}

void tst_RemoteConnectDialog::buttonsOfEachState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("cancelEnabled");
    const QMetaEnum states = QMetaEnum::fromType<tManager::eState>();
    // The texts are indexed by the state's value, so there must be one for each state and in the
    // order of the enum. A state added in the middle needs its text at the same place, or all
    // later rows compare against the wrong one. An empty text means that the status label is not
    // checked for that state.
    const QStringList texts = { "", "Connecting to host...", "Getting hardware ID and version...",
                                "Checking hardware ID and version...", "Getting Admin user profile...",
                                "Checking password...", "Waiting for unit to accept connection...",
                                "Preparing user interface for connection...", "",
                                "Transferring scenes...", "Transferring recall filters...",
                                "Synchronising mixer configurations...", "Creating parameter links...",
                                "Initialising user interface...", "Connected!", "" };
    for (int state = 0; state < tManager::kNumberOfStates; ++state) {
        // Cancel works while the steps talk to the unit (up to its acceptance) and while the steps
        // that wait on the unit for long run (the scene and recall-filter transfers and the mixer
        // configuration synchronisation); not in the short local steps of the model's rebuild.
        const bool talking = state >= tManager::CONNECTING_TO_HOST_STATE
            && state <= tManager::REQUESTING_CONNECTION_STATE;
        const bool waiting = state >= tManager::TRANSFERRING_SCENES_STATE
            && state <= tManager::SYNCHRONISING_MIXER_CONFIGS_STATE;
        const bool cancel = talking || waiting;
        QTest::addRow("%s", states.valueToKey(state)) << state << texts[state] << cancel;
    }
}

void tst_RemoteConnectDialog::buttonsOfEachState()
{
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(bool, cancelEnabled);

    cStateSettableManager manager;
    cRemoteConnectionDialog dialog(&manager, nullptr);
    dialog.show();
    // The state is set in the manager and also handed to the dialog, so the two agree whether the
    // dialog goes by the argument or asks the manager.
    manager.SetState(static_cast<tManager::eState>(state));
    dialog.ConnectionStateChanged(static_cast<tManager::eState>(state));

    const bool idle = state == tManager::IDLE_STATE;
    // The states fall into three groups, and disconnecting belongs with connected: it still shows
    // the Disconnect button and no progress. Everything that is neither idle nor in this group is
    // busy. There the Cancel button is always shown, but enabled only as the row says; while
    // parameter links are created, for example, it is visible and disabled.
    const bool connected = state == tManager::CONNECTED_STATE || state == tManager::DISCONNECTING_STATE;
    const bool busy = !idle && !connected;
    // isVisibleTo tells whether the widget would be shown if the dialog were. isVisible would not
    // do here, because the dialog closes itself on reaching the connected state and every child
    // would then count as hidden.
    auto visible = [&](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name))->isVisibleTo(&dialog); };
    QCOMPARE(visible("mConnectAsSlaveButton"), idle);
    QCOMPARE(visible("mConnectAsMasterButton"), idle);
    QCOMPARE(visible("mConnectAsSlaveLabel"), idle);
    QCOMPARE(visible("mConnectAsMasterLabel"), idle);
    QCOMPARE(visible("mDisconnectButton"), connected);
    QCOMPARE(visible("mCancelButton"), busy);
    QCOMPARE(visible("mProgressBar"), busy);
    QCOMPARE(visible("mElapsedTimeLabel"), busy);
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("mCancelButton"))->isEnabled(), cancelEnabled);
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("mUnitComboBox"))->isEnabled(), idle);
    if (!status.isEmpty())
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("mConnectionStatus"))->text(), status);
    if (state == tManager::CONNECTED_STATE) {
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Nothing of the dialog runs on every pass of the event loop.
    for (const QTimer* timer : dialog.findChildren<QTimer*>())
        QVERIFY2(!timer->isActive() || timer->interval() > 0, qPrintable(timer->objectName()));
}

void tst_RemoteConnectDialog::closingIsRefusedWhileConnecting()
{
    cStateSettableManager manager;
    cRemoteConnectionDialog dialog(&manager, nullptr);
    dialog.show();
    // Only the dialog is told of the state and the manager's own is not set, so the refusal
    // follows from what the dialog was last told. close() returns false when the widget ignores
    // its close event, and back in the idle state the same call has to succeed.
    dialog.ConnectionStateChanged(tManager::GETTING_ADMIN_USER_PROFILE_STATE);
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    dialog.ConnectionStateChanged(tManager::IDLE_STATE);
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
}

void tst_RemoteConnectDialog::masterWarningAnsweredNoStartsNothing()
{
    tManager manager;
    QSignalSpy states(&manager, &tManager::ConnectionStateChanged);
    cRemoteConnectionDialog dialog(&manager, nullptr);
    dialog.show();
    cModalWatcher watcher;
    // The dialog under test is a QDialog too, so it is named here to keep the handler and the
    // recorded titles to the warning. The handler has to be in place before the click that brings
    // the warning up.
    watcher.SetIgnored(QStringLiteral("cRemoteConnectionDialog"));
    bool noIsDefault = false;
    watcher.SetHandler([&](QDialog* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        noIsDefault = message->defaultButton() == message->button(QMessageBox::No);
        QTest::mouseClick(message->button(QMessageBox::No), Qt::LeftButton);
        return true;
    });
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("mConnectAsMasterButton")), Qt::LeftButton);
    QCOMPARE(watcher.Titles(), QStringList({ "Warning" }));
    QVERIFY(watcher.Texts().at(0).startsWith(QStringLiteral("All of the current settings on your Dravo")));
    QVERIFY(noIsDefault);
    // Answering No must leave no trace: no state was even passed through, the dialog does not
    // remember the master choice, and the slave button is the default again. The settings were
    // cleared before the case, so an empty unit name shows that the refused connect stored
    // nothing.
    QCOMPARE(states.size(), 0);
    QCOMPARE(manager.GetState(), tManager::IDLE_STATE);
    QVERIFY(!dialog.IsMaster());
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton"))->isDefault());
    QVERIFY(GetDefaultUnitName().isEmpty());
}

// An editor that has recalled a show of its own.
class cEditorWithShowSeams : public cEditorSeams
{
public:
    bool GetLastRecalledShow(sRestartShow& show) override
    {
        // The show's contents do not matter here. Returning true is what tells the caller that a
        // show was recalled.
        show = sRestartShow {};
        return true;
    }
};

// A manager that only follows its table.
class cTableOnlyManager : public cRemoteConnectionManager
{
protected:
    // With the actions left out, the state still changes but nothing is carried out for it. A
    // started connect therefore stays in the connecting state, where the cases can check it
    // without a unit or a network.
    void PerformAction(eAction) override {}
};

// The message boxes shown now (the dialog's boxes open at once, without a loop of their own).
QList<QMessageBox*> VisibleBoxes()
{
    QList<QMessageBox*> boxes;
    // A message box is a window of its own even when it has a parent, so it is found among the
    // top-level widgets. The visibility check drops boxes that have been answered but not yet
    // deleted, which the case that asks twice relies on.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

const QString kSlaveQuestion = QStringLiteral(
    "All of the current settings in the Editor, including Scenes, Libraries, Routing & Processing, will be erased "
    "and replaced with your Dravo settings.\nAre you sure you want to connect?");

// The values go through the data table as int, so the enum needs no registration as a meta type.
// The case turns each one back into the calls that bring the editor into that condition.
enum eHeldWork {
    NOTHING_HELD,
    CHANGED_OFFLINE,
    SCENE_NO_UNIT_HAS, // noted while connected (a store the unit refused)
    HELD_BY_AN_EARLIER_RUN,
    UNITS_ONLY_AFTER_AN_EARLIER_RUN, // stored as nothing of its own, a show recalled before that
    SHOW_RECALLED_NOTHING_STORED,
};

void tst_RemoteConnectDialog::slaveConnectAsksFirstOnlyForOwnWork_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("restartReconnect");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("yes");
    // Where no question is expected, the last column has no effect, since there is no box to
    // answer. The last row holds the same work as the rows marked "changed offline" and differs
    // only in who starts the connect, which is why it must not ask.
    QTest::newRow("nothing held") << int(NOTHING_HELD) << false << false << false;
    QTest::newRow("changed offline, No") << int(CHANGED_OFFLINE) << false << true << false;
    QTest::newRow("changed offline, Yes") << int(CHANGED_OFFLINE) << false << true << true;
    QTest::newRow("a scene no unit has, No") << int(SCENE_NO_UNIT_HAS) << false << true << false;
    QTest::newRow("held by an earlier run, Yes") << int(HELD_BY_AN_EARLIER_RUN) << false << true << true;
    QTest::newRow("only the unit's after an earlier run")
        << int(UNITS_ONLY_AFTER_AN_EARLIER_RUN) << false << false << false;
    QTest::newRow("a show recalled, nothing stored, No") << int(SHOW_RECALLED_NOTHING_STORED) << false << true << false;
    QTest::newRow("changed offline, the reconnect after a restart") << int(CHANGED_OFFLINE) << true << false << false;
}

// "Connect" asks first, with Yes and No and No the default, while the editor holds work of its own
// that no unit has; No starts nothing, Yes connects as slave. With nothing of its own, and for the
// reconnect after a restart (no choice of the user's), it connects at once.
void tst_RemoteConnectDialog::slaveConnectAsksFirstOnlyForOwnWork()
{
    QFETCH(int, held);
    QFETCH(bool, restartReconnect);
    QFETCH(bool, asks);
    QFETCH(bool, yes);
    cEditorWithShowSeams seams;
    // Both of these rows have a recalled show and differ in what is stored. With "nothing held"
    // stored, that answer counts and there is no question; with nothing stored at all, the
    // recalled show alone is reason enough to ask.
    if (held == UNITS_ONLY_AFTER_AN_EARLIER_RUN || held == SHOW_RECALLED_NOTHING_STORED)
        cEditorSeams::Install(&seams);
    // Offline, the program's start-up over: changes are counted.
    vx::ClearLocalChange();
    vx::SetLocalChangesWatched(true);
    vx::SetLocalChangesOnline(false);
    if (held == CHANGED_OFFLINE) {
        vx::NoteLocalChange();
    } else if (held == SCENE_NO_UNIT_HAS) {
        // The scene is noted while online and the editor goes offline afterwards. The question
        // must still come, so going offline may not drop what was noted during the connection.
        vx::SetLocalChangesOnline(true);
        vx::NoteOwnScene();
        vx::SetLocalChangesOnline(false);
    } else if (held == HELD_BY_AN_EARLIER_RUN || held == UNITS_ONLY_AFTER_AN_EARLIER_RUN) {
        SetOfflineWorkHeld(held == HELD_BY_AN_EARLIER_RUN);
    }
    cTableOnlyManager manager;
    QSignalSpy states(&manager, &tManager::ConnectionStateChanged);
    cRemoteConnectionDialog dialog(&manager, nullptr);
    // The source is static and so applies to every dialog until it is reset below. An empty list
    // makes the result independent of the addresses of the computer that runs the case.
    cRemoteConnectionDialog::SetOwnAddressSource([] { return QList<QHostAddress>(); });
    dialog.show();
    dialog.findChild<QLineEdit*>(QStringLiteral("mIPAddressEdit"))->setText(QStringLiteral("10.0.0.1"));
    QStringList titles;
    QString text;
    bool noIsDefault = false;
    tManager::eState stateWhileAsked = tManager::IDLE_STATE;
    if (restartReconnect) {
        manager.ReconnectAfterRestart("Custom", "10.0.0.1", false);
    } else {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton")), Qt::LeftButton);
    }
    const QList<QMessageBox*> boxes = VisibleBoxes();
    for (QMessageBox* box : boxes)
        titles << box->windowTitle();
    // The box is answered only if it is the only one. With none or several, the defaults above
    // stay as they are and the comparison of the titles further down reports the difference.
    if (boxes.size() == 1) {
        QMessageBox* box = boxes.first();
        text = box->text();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No)
            && box->standardButtons() == (QMessageBox::Yes | QMessageBox::No);
        // Read while the box is still open: the connect may not have begun before the user has
        // answered.
        stateWhileAsked = manager.GetState();
        QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    }
    // Everything to be checked is copied first and the global state is put back before the first
    // comparison. A failing QCOMPARE returns from the function at once, which would otherwise
    // leave the installed pointer to the local seams object dangling and the change counting
    // switched on for later cases.
    const tManager::eState state = manager.GetState();
    const std::string address = manager.GetHostAddress();
    const bool master = manager.IsMaster();
    const bool slaveIsDefault = dialog.findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton"))->isDefault();
    cRemoteConnectionDialog::SetOwnAddressSource(nullptr);
    cEditorSeams::Install(nullptr);
    vx::ClearLocalChange();
    vx::SetLocalChangesWatched(false);

    QCOMPARE(titles, asks ? QStringList({ "Warning" }) : QStringList());
    if (asks) {
        QCOMPARE(text, kSlaveQuestion);
        QVERIFY(noIsDefault);
        QCOMPARE(stateWhileAsked, tManager::IDLE_STATE);
        QVERIFY(slaveIsDefault);
    }
    if (asks && !yes) {
        QCOMPARE(states.size(), 0);
        QCOMPARE(state, tManager::IDLE_STATE);
        return;
    }
    // Reached after Yes, and by the rows that connect without a question. All of them end in the
    // same place: connecting to the given address, as slave.
    QCOMPARE(state, tManager::CONNECTING_TO_HOST_STATE);
    QCOMPARE(address, std::string("10.0.0.1"));
    QVERIFY(!master);
}

void tst_RemoteConnectDialog::slaveQuestionAnsweredNoIsAskedAgain()
{
    // The recalled show together with cleared settings is what makes the dialog ask, as in the row
    // "a show recalled, nothing stored". Both questions are answered No, so the ordinary manager
    // can be used: it never gets to start a connection.
    cEditorWithShowSeams seams;
    cEditorSeams::Install(&seams);
    tManager manager;
    QSignalSpy states(&manager, &tManager::ConnectionStateChanged);
    cRemoteConnectionDialog dialog(&manager, nullptr);
    dialog.show();
    auto* slave = dialog.findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton"));
    QTest::mouseClick(slave, Qt::LeftButton);
    QList<QMessageBox*> questions = VisibleBoxes();
    QCOMPARE(questions.size(), 1);
    // The guarded pointer turns null when the box is deleted. It serves twice: to tell the second
    // question's box from the first, and to see at the end that the answered box is really deleted
    // and not just hidden.
    QPointer<QMessageBox> first = questions.first();
    QCOMPARE(first->text(), kSlaveQuestion);
    QTest::mouseClick(first->button(QMessageBox::No), Qt::LeftButton);
    QVERIFY(VisibleBoxes().isEmpty());
    // Pressed again before the answered box is gone: asked again.
    QTest::mouseClick(slave, Qt::LeftButton);
    questions = VisibleBoxes();
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions.first() != first);
    QTest::mouseClick(questions.first()->button(QMessageBox::No), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!first, 20000);
    QCOMPARE(states.size(), 0);
    QCOMPARE(manager.GetState(), tManager::IDLE_STATE);
    cEditorSeams::Install(nullptr);
}

void tst_RemoteConnectDialog::reconnectedUnitIsShownOnceFound_data()
{
    QTest::addColumn<bool>("restartReconnect");
    QTest::addColumn<QString>("foundAt");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the reconnect's unit, found at its address") << true << "10.0.0.5" << "FOH / 10.0.0.5";
    QTest::newRow("a unit of that name elsewhere") << true << "10.0.0.7" << "Custom / 10.0.0.5";
    QTest::newRow("the user's connect to a typed address") << false << "10.0.0.5" << "Custom / 10.0.0.5";
}

// The reconnect after a restart goes to the unit before the new run has found it ("Custom" with
// its address): once the finder lists it, the dialog shows it by its name; the unit offered first
// next time stays as the user's connect stored it. A unit the user connected to by its typed
// address stays the typed address.
void tst_RemoteConnectDialog::reconnectedUnitIsShownOnceFound()
{
    QFETCH(bool, restartReconnect);
    QFETCH(QString, foundAt);
    QFETCH(QString, shown);
    // Stores what the user's earlier connect would have left behind. As only Monitors is known
    // when the dialog is built, a stored FOH cannot be selected yet and the dialog starts at
    // Custom with 10.0.0.5.
    SetDefaultUnitName(restartReconnect ? QStringLiteral("FOH") : QStringLiteral("Custom"));
    SetDefaultUnitIP(QStringLiteral("10.0.0.5"));
    cMultiUnitFinder finder(nullptr, QHostAddress::LocalHost, FreeLoopbackPort(), 3600000);
    finder.SingleUnitFound(RemoteDialogTestUnit("10.0.0.6", "Monitors", "Dravo Find"));
    cTableOnlyManager manager;
    cRemoteConnectionDialog dialog(&manager, &finder);
    cRemoteConnectionDialog::SetOwnAddressSource([] { return QList<QHostAddress>(); });
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("mUnitComboBox"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("mIPAddressEdit"));
    if (restartReconnect) {
        manager.ReconnectAfterRestart("FOH", "10.0.0.5", false);
    } else {
        dialog.show();
        edit->setText(QStringLiteral("10.0.0.5"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton")), Qt::LeftButton);
    }
    const tManager::eState state = manager.GetState();
    // Name and address are taken as one string just before and just after the unit is found, so
    // the change can only come from that one call.
    const QString before = combo->currentText() + QStringLiteral(" / ") + edit->text();
    finder.SingleUnitFound(RemoteDialogTestUnit(qPrintable(foundAt), "FOH", "Dravo Find"));
    const QString after = combo->currentText() + QStringLiteral(" / ") + edit->text();
    cRemoteConnectionDialog::SetOwnAddressSource(nullptr);
    QCOMPARE(state, tManager::CONNECTING_TO_HOST_STATE);
    QCOMPARE(before, QStringLiteral("Custom / 10.0.0.5"));
    QCOMPARE(after, shown);
    QCOMPARE(GetDefaultUnitName(), restartReconnect ? QStringLiteral("FOH") : QStringLiteral("Custom"));
    QCOMPARE(GetDefaultUnitIP(), QStringLiteral("10.0.0.5"));
    // The connect is still running, so both fields stay locked even when the selection has just
    // moved to the unit's name.
    QVERIFY(!edit->isEnabled());
    QVERIFY(!combo->isEnabled());
}

void tst_RemoteConnectDialog::elapsedTimeIsShownInSeconds()
{
    cStateSettableManager manager;
    cRemoteConnectionDialog dialog(&manager, nullptr);
    dialog.show();
    dialog.ConnectionStateChanged(tManager::CONNECTING_TO_HOST_STATE);
    // The timer's slot is called directly, so the case need not wait for a tick. The pattern is
    // anchored at both ends and wants exactly two decimals after a point, as in "Elapsed time:
    // 0.00 seconds"; a decimal comma would fail.
    dialog.ProgressTimerFired();
    const QString text = dialog.findChild<QLabel*>(QStringLiteral("mElapsedTimeLabel"))->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^Elapsed time: \\d+\\.\\d\\d seconds$")).match(text).hasMatch(),
             qPrintable(text));
}

// The time shown is that of the present attempt, whoever started it (here the manager, as a
// reconnect does), not the time since an earlier attempt began.
void tst_RemoteConnectDialog::elapsedTimeStartsWithEachAttempt()
{
    sElapsedTime shown;
    cRemoteConnectionDialog& dialog = shown.mDialog;
    const auto seconds = [&shown] { return shown.Seconds(); };
    dialog.ConnectionStateChanged(tManager::CONNECTING_TO_HOST_STATE);
    dialog.ConnectionStateChanged(tManager::DESTROYING_UI_DIALOG_STATE);
    // The first attempt has to run up a clear time, or the comparison below could not tell a
    // restarted clock from one that went on.
    QTRY_VERIFY_WITH_TIMEOUT(seconds() >= 0.5, 5000);
    const double first = seconds();
    dialog.ConnectionStateChanged(tManager::IDLE_STATE);
    dialog.ConnectionStateChanged(tManager::CONNECTING_TO_HOST_STATE);
    // The label is read straight after the state change, with no event loop in between, so the
    // change itself has to refresh it. If the first attempt reached 0.52, a restarted clock shows
    // about 0.00; a clock that went on, or a label left as it was, shows 0.52 or more and fails.
    QVERIFY2(seconds() >= 0.0 && seconds() < first, qPrintable(shown.mLabel->text()));
}

// The time of the login (the password question) is left out; the wait for the unit to accept the
// editor counts, however long a unit that holds its requests keeps the editor waiting.
void tst_RemoteConnectDialog::elapsedTimeCountsTheWaitForTheUnit()
{
    sElapsedTime shown;
    cRemoteConnectionDialog& dialog = shown.mDialog;
    const auto seconds = [&shown] { return shown.Seconds(); };
    dialog.ConnectionStateChanged(tManager::CONNECTING_TO_HOST_STATE);
    dialog.ConnectionStateChanged(tManager::GETTING_ADMIN_USER_PROFILE_STATE);
    dialog.ConnectionStateChanged(tManager::CHECKING_PASSWORD_STATE);
    const QString atLogin = shown.mLabel->text();
    // Several refresh intervals pass, so a clock still running during the login would have changed
    // the label by now.
    QTest::qWait(3 * cRemoteConnectionDialog::kRefreshIntervalMs);
    QCOMPARE(shown.mLabel->text(), atLogin);
    const double beforeWaiting = seconds();
    dialog.ConnectionStateChanged(tManager::REQUESTING_CONNECTION_STATE);
    // Half a second must be added to the time shown at the login: from 0.01, for example, the
    // label has to reach 0.51. This fails if the clock stays stopped after the password step.
    QTRY_VERIFY_WITH_TIMEOUT(seconds() >= beforeWaiting + 0.5, 5000);
    // The steps after it go on from there.
    const double waited = seconds();
    dialog.ConnectionStateChanged(tManager::DESTROYING_UI_DIALOG_STATE);
    QTRY_VERIFY_WITH_TIMEOUT(seconds() > waited, 5000);
}

VX_TEST_CLASS(tst_RemoteConnectDialog)

} // namespace tst_remoteconnectdialog

#include "tst_remoteconnectdialog.moc"
