// Connecting to a unit end to end: the editor in this process, the unit as the headless unit
// program on loopback. Every step of a slave and a master connection, the refusals, the login, the
// mixer configurations and the restarts that a change on either side asks for.
#include "editor/remote/remoteendtoend.h"
#include "console/show/archivemanager.h"
#include "editor/remote/remoteuserloginmanager.h"
#include "net/discovery/multiunitfinder.h"
#include "editor/surfacesim/minihomescreenform.h"
#include "net/services/datafolders.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui_minihomescreenform.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QTimer>

namespace tst_remoteconnect {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

// Where a second unit listens (on the unit's port): an address no other test takes (tst_hostilepeers
// binds its clients to 127.0.0.2, on ports that may be the unit's).
constexpr char kOtherUnitAddress[] = "127.0.0.3";
// What closing a connection may take on a loaded machine.
constexpr int kCloseMs = 60000;

std::unique_ptr<vxunittest::cUnitProcess> StartRemoteTestUnit(const QStringList& options)
{
    auto unit = std::make_unique<vxunittest::cUnitProcess>();
    if (!unit->Start(options))
        return nullptr;
    return unit;
}

// The index of the first line that contains the text, or -1.
int RemoteTestLineIndex(const QStringList& lines, const QString& text)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(text))
            return i;
    return -1;
}

// The states and errors of the attempts so far and the boxes seen, for a failure's message.
QString AttemptReport(cEditorSide& editor)
{
    QStringList states;
    for (tManager::eState state : editor.mStates)
        states << QString::number(state);
    QStringList errors;
    for (tManager::eError error : editor.mErrors)
        errors << QString::number(error);
    return QStringLiteral("states %1; errors %2; boxes %3")
        .arg(states.join(QLatin1Char(',')), errors.join(QLatin1Char(',')), editor.Watcher().Titles().join(QLatin1Char(',')));
}

// Answers every login dialog with the password, counting them.
void AnswerLogins(cEditorSide& editor, const QString& password, int& logins)
{
    editor.Watcher().SetHandler([&logins, password](QDialog* dialog) {
        if (dialog->windowTitle() != QStringLiteral("Login"))
            return false;
        ++logins;
        dialog->findChild<QLineEdit*>(QStringLiteral("mPasswordEdit"))->setText(password);
        dialog->accept();
        return true;
    });
}

// Waits on the calling thread without handling its events, so that what they would do waits too.
bool HoldsWithoutEvents(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(10000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

class tst_RemoteConnect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slaveConnectRunsEveryStep();
    void masterConnectReplacesTheUnitsSettings();
    void refusals_data();
    void refusals();
    void loginWrongThenRightPassword();
    void loginCancelledReturnsToIdleWithoutABox();
    void loginOverlongPasswordIsWrong();
    void loginAskedAfterAFailedRestartReconnect_data();
    void loginAskedAfterAFailedRestartReconnect();
    void restartReconnectAnsweredElsewhereAsksForTheLogin();
    void aReconnectGoesToTheUnitAtItsAddress();
    void cancelledThenConnectedAgainAtOnce();
    void cancelledAsTheConnectionIsMadeThenConnectedAgain();
    void aTypedAddressIsShownByTheUnitsOwnName();
    void slaveTakesTheUnitsConfiguration();
    void changesWhileConnectedAskForARestart_data();
    void changesWhileConnectedAskForARestart();
    void lastShowRecalledPassesFromMasterToSlave_data();
    void lastShowRecalledPassesFromMasterToSlave();
    void userDisconnects();
    void ownMachineAddressIsRefused();
};

void tst_RemoteConnect::init()
{
    QSettings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName()).clear();
    GetRestartRecord().Reset();
}

void tst_RemoteConnect::cleanup()
{
    GetRestartRecord().Reset();
}

void tst_RemoteConnect::slaveConnectRunsEveryStep()
{
    auto unit = StartRemoteTestUnit({});
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    const int configurationEvents = unit->LinesWith(QStringLiteral("New Mixer Configuration")).size();

    editor.Connect(false);
    QVERIFY2(editor.WaitForState(tManager::CONNECTED_STATE), qPrintable(unit->Lines().join(QLatin1Char('\n'))));

    QList<tManager::eState> expected;
    for (int state = tManager::CONNECTING_TO_HOST_STATE; state <= tManager::CONNECTED_STATE; ++state)
        expected << static_cast<tManager::eState>(state);
    QCOMPARE(editor.mStates, expected);
    QCOMPARE(editor.mStatusTexts,
             QStringList({ "Connecting to host...", "Getting hardware ID and version...",
                           "Checking hardware ID and version...", "Getting Admin user profile...", "Checking password...",
                           "Waiting for unit to accept connection...", "Preparing user interface for connection...",
                           "Preparing user interface for connection...", "Transferring scenes...",
                           "Transferring recall filters...", "Synchronising mixer configurations...",
                           "Creating parameter links...", "Initialising user interface...", "Connected!" }));
    QVERIFY(!editor.Dialog().isVisible());
    QCOMPARE(editor.Dialog().result(), int(QDialog::Accepted));
    QVERIFY(editor.Watcher().Seen().isEmpty()); // no login, no box
    QVERIFY(editor.mErrors.isEmpty());

    // The unit registered the editor connection, then was asked to accept the editor by name.
    QVERIFY(unit->WaitForLine(QStringLiteral("accepted"), 5000));
    const QStringList lines = unit->Lines();
    const int registered = RemoteTestLineIndex(lines, QStringLiteral("Editor Connection Manager: request 0x101"));
    const QString name = QString::fromStdString(cRemoteConnectionManager::GetLocalUnitName());
    const int requested =
        RemoteTestLineIndex(lines, QStringLiteral("Editor Connection Manager: request 0x100 from \"%1\"").arg(name));
    QVERIFY2(registered >= 0 && requested > registered, qPrintable(lines.join(QLatin1Char('\n'))));

    // As slave the editor's own soft controls are reset, not the unit's.
    QTRY_COMPARE(editor.SoftControls().Count(0x1000), 1);
    QCOMPARE(editor.SoftControls().ReceivedWithMethod(0x1000).at(0).GetUBYTE(0), UBYTE(0));
    QCOMPARE(unit->LinesWith(QStringLiteral("VALUE Surface Soft Controls")).size(), 0);
    // Equal configurations: nothing written on either side.
    QCOMPARE(editor.Transport().CountMethod(0x102), 0);
    QCOMPARE(editor.TorvBox().SetCount(), 0);
    QCOMPARE(unit->LinesWith(QStringLiteral("New Mixer Configuration")).size(), configurationEvents);
    // The settings remember the unit.
    QCOMPARE(GetDefaultUnitName(), QStringLiteral("Custom"));
    QCOMPARE(GetDefaultUnitIP(), QStringLiteral("127.0.0.1"));
}

void tst_RemoteConnect::masterConnectReplacesTheUnitsSettings()
{
    const sMixerConfigurationSettings unitConfiguration = MakeMixerConfiguration(2, 1, 4, 2, 4, 2, 2, 1, 1);
    auto unit = StartRemoteTestUnit({ "--mixer-config", MixerConfigurationOption(unitConfiguration) });
    QVERIFY(unit);
    const sMixerConfigurationSettings editorConfiguration = cEditorSide::DefaultConfiguration();
    QVERIFY(!(editorConfiguration == unitConfiguration));
    cEditorSide editor(unit->Port(), editorConfiguration);

    editor.Connect(true);
    QVERIFY2(editor.WaitForState(tManager::CONNECTED_STATE), qPrintable(unit->Lines().join(QLatin1Char('\n'))));
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Warning" }));
    QVERIFY(editor.Manager().IsMaster());

    // The editor's configuration went to the unit's box, which took it.
    QVERIFY(unit->WaitForLine(MixerConfigurationEvent(editorConfiguration), 5000));
    QCOMPARE(editor.Transport().CountMethod(0x102), 1);
    QCOMPARE(editor.TorvBox().SetCount(), 0);
    QCOMPARE(editor.TorvBox().Configuration(), editorConfiguration);
    // As master the unit's soft controls are reset, not the editor's.
    QVERIFY(unit->WaitForLine(QStringLiteral("VALUE Surface Soft Controls 0x1000 00"), 5000));
    QCOMPARE(editor.SoftControls().Count(0x1000), 0);
}

void tst_RemoteConnect::refusals_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");

    QTest::newRow("other firmware version")
        << QStringList({ "--version-text", "V2.3" }) << int(tManager::VERSION_MISMATCH_ERROR)
        << QStringLiteral("Invalid version. Dravo must be running a V1.0 firmware version");
    QTest::newRow("other console type")
        << QStringList({ "--surface-type", "Dravo140Surface" }) << int(tManager::CONSOLE_TYPE_MISMATCH_ERROR)
        << QStringLiteral("Dravo type is not the same\nChange Dravo type now?");
    QTest::newRow("unit rejects") << QStringList({ "--refuse-editors" }) << int(tManager::CONNECTION_REJECTED_ERROR)
                                  << QStringLiteral("Unit rejected connection");
    QTest::newRow("no editor connection manager")
        << QStringList({ "--no-editor-manager" }) << int(tManager::EDITOR_CONNECTIONS_NOT_ALLOWED_ERROR)
        << QStringLiteral("Unit does not allow editor connections");
}

void tst_RemoteConnect::refusals()
{
    QFETCH(QStringList, options);
    QFETCH(int, error);
    QFETCH(QString, text);

    auto unit = StartRemoteTestUnit(options);
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    editor.Connect(false);
    QVERIFY(editor.WaitForIdleAfterAttempt());
    QTRY_COMPARE(editor.Watcher().Texts(), QStringList({ text }));
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Could not connect" }));
    QCOMPARE(editor.mErrors, QList<tManager::eError>({ static_cast<tManager::eError>(error) }));
    QVERIFY(!editor.mStates.contains(tManager::DESTROYING_UI_DIALOG_STATE));
    // The connection is closed again.
    QVERIFY(editor.WaitFor([&] { return editor.Pool().GetConnectionIdForHost(cEditorSide::kUnitAddress) == kNoConnection; }));
    QVERIFY(unit->WaitForLine(QStringLiteral("DISCONNECTED"), 5000));
    QCOMPARE(editor.State(), tManager::IDLE_STATE);
}

void tst_RemoteConnect::loginWrongThenRightPassword()
{
    auto unit = StartRemoteTestUnit({ "--admin-password", "secret" });
    QVERIFY(unit);
    cEditorSide editor(unit->Port());

    int logins = 0;
    QStringList checks;
    bool overTheConnectDialog = true;
    editor.Watcher().SetHandler([&](QDialog* dialog) {
        if (dialog->windowTitle() != QStringLiteral("Login"))
            return false;
        // It opens over the connect dialog, not wherever the window system puts it.
        overTheConnectDialog = overTheConnectDialog
            && editor.Dialog().frameGeometry().contains(dialog->frameGeometry().center());
        auto* user = dialog->findChild<QLineEdit*>(QStringLiteral("mUserNameEdit"));
        auto* password = dialog->findChild<QLineEdit*>(QStringLiteral("mPasswordEdit"));
        auto* wrong = dialog->findChild<QLabel*>(QStringLiteral("mWrongCredentialLabel"));
        checks << QStringLiteral("%1 %2 %3 [%4]")
                      .arg(user->text(), user->isEnabled() ? "enabled" : "disabled",
                           wrong->isVisible() ? "wrong" : "-", password->text());
        QTest::keyClicks(password, ++logins == 1 ? QStringLiteral("wrong") : QStringLiteral("secret"));
        QTest::keyClick(password, Qt::Key_Return);
        return true;
    });
    // The connect dialog away from the screen's corner, where a window without a place opens.
    editor.Dialog().move(420, 260);
    editor.Connect(false);
    QVERIFY2(editor.WaitForState(tManager::CONNECTED_STATE), qPrintable(checks.join(QLatin1Char('\n'))));
    // The wrong password showed the notice and emptied the field.
    QCOMPARE(checks, QStringList({ "Admin disabled - []", "Admin disabled wrong []" }));
    QVERIFY(overTheConnectDialog);
    QVERIFY(editor.mErrors.isEmpty());
    // The password never travelled, neither as typed nor padded.
    QVERIFY(!editor.Transport().AnyPayloadContains("secret"));
    QVERIFY(!editor.Transport().AnyPayloadContains("wrong"));
}

void tst_RemoteConnect::loginCancelledReturnsToIdleWithoutABox()
{
    auto unit = StartRemoteTestUnit({ "--admin-password", "secret" });
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    editor.Watcher().SetHandler([](QDialog* dialog) {
        if (dialog->windowTitle() == QStringLiteral("Login"))
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
        return true;
    });
    editor.Connect(false);
    QVERIFY(editor.WaitForIdleAfterAttempt());
    editor.Spin(200);
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Login" }));
    QVERIFY(editor.mErrors.isEmpty());
    QCOMPARE(editor.mStates.last(), tManager::IDLE_STATE);
    QVERIFY(!editor.mStates.contains(tManager::REQUESTING_CONNECTION_STATE));
    QVERIFY(unit->WaitForLine(QStringLiteral("DISCONNECTED"), 5000));
    QVERIFY(unit->LinesWith(QStringLiteral("request 0x10")).isEmpty());
}

// A typed password of more than 16 characters is wrong, even when its first 16 are the password.
void tst_RemoteConnect::loginOverlongPasswordIsWrong()
{
    const QString password = QStringLiteral("abcdefghijklmnop");
    auto unit = StartRemoteTestUnit({ "--admin-password", password });
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    QStringList seen;
    editor.Watcher().SetHandler([&](QDialog* dialog) {
        if (dialog->windowTitle() != QStringLiteral("Login"))
            return false;
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("mPasswordEdit"));
        seen << (dialog->findChild<QLabel*>(QStringLiteral("mWrongCredentialLabel"))->isVisible() ? "wrong" : "-");
        if (seen.size() == 1) {
            edit->setText(password + QStringLiteral("q"));
            dialog->accept();
        } else {
            dialog->reject();
        }
        return true;
    });
    editor.Connect(false);
    QVERIFY(editor.WaitForIdleAfterAttempt());
    QCOMPARE(seen, QStringList({ "-", "wrong" }));
    QVERIFY(!editor.mStates.contains(tManager::REQUESTING_CONNECTION_STATE));

    ULONG hash = 0;
    QVERIFY(!cRemoteUserLoginManager::HashTypedPassword(password + QStringLiteral("q"), hash));
    QCOMPARE(hash, ULONG(0));
    QVERIFY(cRemoteUserLoginManager::HashTypedPassword(password, hash));
}

void tst_RemoteConnect::loginAskedAfterAFailedRestartReconnect_data()
{
    QTest::addColumn<QString>("reconnectAddress");
    // Options of a unit at the reconnect's address (none: nothing listens there).
    QTest::addColumn<QStringList>("otherUnit");
    QTest::addColumn<bool>("cancel");

    QTest::newRow("unit gone") << kOtherUnitAddress << QStringList() << false;
    QTest::newRow("other version") << kOtherUnitAddress << QStringList({ "--version-text", "V2.3" }) << false;
    QTest::newRow("cancelled to connect elsewhere") << kOtherUnitAddress << QStringList({ "--admin-password", "other" })
                                                    << true;
    QTest::newRow("cancelled, the same unit again") << "127.0.0.1" << QStringList() << true;
}

// The reconnect after a restart skips the login and the unit's acceptance for itself only: once it
// has failed early or was cancelled, the next connection of the run, to that unit or another one,
// asks for the password and asks the unit to accept the editor.
void tst_RemoteConnect::loginAskedAfterAFailedRestartReconnect()
{
    QFETCH(QString, reconnectAddress);
    QFETCH(QStringList, otherUnit);
    QFETCH(bool, cancel);

    // Both units listen on one port (the editor side is given one): a port below the kernel's
    // ephemeral range, which the kernel never hands another test's connection from 127.0.0.2
    // while the second unit starts.
    auto unit = StartRemoteTestUnit(
        { "--admin-password", "secret", "--port", QString::number(FreeLoopbackPort()) });
    QVERIFY(unit);
    std::unique_ptr<vxunittest::cUnitProcess> other;
    if (!otherUnit.isEmpty()) {
        other = StartRemoteTestUnit(otherUnit + QStringList({ "--listen", reconnectAddress, "--port",
                                                              QString::number(unit->Port()) }));
        QVERIFY(other);
    }
    cEditorSide editor(unit->Port());
    int logins = 0;
    AnswerLogins(editor, QStringLiteral("secret"), logins);
    if (cancel) {
        // The user's Cancel, pressed once the unit is asked who it is.
        QObject::connect(&editor.Manager(), &tManager::ConnectionStateChanged, &editor.Dialog(),
                         [&editor](tManager::eState state) {
                             if (state != tManager::GETTING_HARDWARE_ID_STATE)
                                 return;
                             QTimer::singleShot(0, &editor.Dialog(), [&editor] {
                                 QTest::mouseClick(editor.Dialog().findChild<QPushButton*>(QStringLiteral("mCancelButton")),
                                                   Qt::LeftButton);
                             });
                         });
    }
    editor.Manager().ReconnectAfterRestart("Custom", reconnectAddress.toStdString(), false);
    QVERIFY(editor.WaitForIdleAfterAttempt());
    QVERIFY(!editor.mStates.contains(tManager::REQUESTING_CONNECTION_STATE));
    // The attempt's connection is closed again.
    const std::string attempted = reconnectAddress.toStdString();
    QVERIFY2(editor.WaitFor([&] { return editor.Pool().GetConnectionIdForHost(attempted) == kNoConnection; }, kCloseMs),
             qPrintable(AttemptReport(editor)
                       + QStringLiteral("; the pool's connection to the host %1 (outgoing %2), the manager's %3")
                             .arg(editor.Pool().GetConnectionIdForHost(attempted))
                             .arg(editor.Pool().GetOutgoingConnectionIdForHost(attempted))
                             .arg(editor.Manager().GetConnectionId())));
    QObject::disconnect(&editor.Manager(), &tManager::ConnectionStateChanged, &editor.Dialog(), nullptr);

    editor.mStates.clear();
    editor.mErrors.clear();
    editor.Connect(false);
    QVERIFY2(editor.WaitForState(tManager::CONNECTED_STATE),
             qPrintable(AttemptReport(editor) + QLatin1Char('\n') + unit->Lines().join(QLatin1Char('\n'))));
    QCOMPARE(logins, 1);
    QVERIFY(unit->WaitForLine(QStringLiteral("accepted"), 5000));
    QCOMPARE(unit->LinesWith(QStringLiteral("Editor Connection Manager: request 0x100")).size(), 1);
}

// The reconnect request answered by a connection to another address (the unit's name found there,
// say) is not the reconnect: it asks for the password and for the unit's acceptance.
void tst_RemoteConnect::restartReconnectAnsweredElsewhereAsksForTheLogin()
{
    auto unit = StartRemoteTestUnit({ "--admin-password", "secret" });
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    int logins = 0;
    AnswerLogins(editor, QStringLiteral("secret"), logins);
    QObject::disconnect(&editor.Manager(), &tManager::StartupConnectToUnit, &editor.Dialog(), nullptr);
    QObject::connect(&editor.Manager(), &tManager::StartupConnectToUnit, &editor.Dialog(),
                     [&editor](std::string unitName, std::string, bool master) {
                         editor.Manager().ConnectToUnit(unitName, cEditorSide::kUnitAddress, master);
                     });
    editor.Manager().ReconnectAfterRestart("Custom", "127.0.0.2", false);
    QVERIFY2(editor.WaitForState(tManager::CONNECTED_STATE), qPrintable(unit->Lines().join(QLatin1Char('\n'))));
    QCOMPARE(logins, 1);
    QVERIFY(unit->WaitForLine(QStringLiteral("accepted"), 5000));
    QCOMPARE(unit->LinesWith(QStringLiteral("Editor Connection Manager: request 0x100")).size(), 1);
}

// Two units answer by one name (two consoles that keep the default name), the other one listed
// first: the reconnect after a restart (without the login) goes to the unit at the address the
// editor was connected to, never to the other console, whose settings a reconnect as master would
// replace.
void tst_RemoteConnect::aReconnectGoesToTheUnitAtItsAddress()
{
    auto unit = StartRemoteTestUnit({ "--admin-password", "secret" });
    QVERIFY(unit);
    vxunittest::cUnitProcess other;
    QVERIFY2(other.Start({ "--listen", kOtherUnitAddress, "--port", QString::number(unit->Port()) }),
             qPrintable(other.Lines().join(QLatin1Char('\n'))));
    cEditorSide editor(unit->Port());
    cMultiUnitFinder finder(nullptr, QHostAddress::LocalHost, FreeLoopbackPort(), 3600000);
    const QString findText = QString::fromLatin1(cRemoteConnectionDialog::kFindText);
    finder.SingleUnitFound(sUnit { QHostAddress(QString::fromLatin1(kOtherUnitAddress)), QStringLiteral("Dravo Unit"), findText });
    finder.SingleUnitFound(sUnit { QHostAddress(QStringLiteral("127.0.0.1")), QStringLiteral("Dravo Unit"), findText });
    // The dialog that lists them answers the manager in place of the side's own.
    QObject::disconnect(&editor.Manager(), nullptr, &editor.Dialog(), nullptr);
    cRemoteConnectionDialog dialog(&editor.Manager(), &finder);
    int logins = 0;
    editor.Watcher().SetHandler([&logins](QDialog* box) {
        if (box->windowTitle() != QStringLiteral("Login"))
            return false;
        ++logins;
        box->findChild<QLineEdit*>(QStringLiteral("mPasswordEdit"))->setText(QStringLiteral("secret"));
        box->accept();
        return true;
    });

    editor.Manager().ReconnectAfterRestart("Dravo Unit", cEditorSide::kUnitAddress, false);
    QVERIFY2(editor.WaitForState(tManager::CONNECTED_STATE), qPrintable(AttemptReport(editor)));
    QCOMPARE(editor.Manager().GetHostAddress(), std::string(cEditorSide::kUnitAddress));
    QVERIFY(!other.HasLine(QStringLiteral("Connection made")));
    QCOMPARE(unit->LinesWith(QStringLiteral("Editor Connection Manager: request 0x101")).size(), 1);
    QCOMPARE(unit->LinesWith(QStringLiteral("Editor Connection Manager: request 0x100")).size(), 0);
    QCOMPARE(logins, 0);
}

// Cancel, then connect to the same unit again as the cancelled attempt's connection closes: the
// pool's report of that close reaches the manager while the new attempt runs, and ends nothing.
void tst_RemoteConnect::cancelledThenConnectedAgainAtOnce()
{
    auto unit = StartRemoteTestUnit({});
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    UWORD cancelled = kNoConnection;
    QObject::connect(&editor.Manager(), &tManager::ConnectionStateChanged, &editor.Dialog(),
                     [&editor, &cancelled](tManager::eState state) {
                         if (state != tManager::GETTING_HARDWARE_ID_STATE || cancelled != kNoConnection)
                             return;
                         cancelled = editor.Manager().GetConnectionId();
                         QTimer::singleShot(0, &editor.Dialog(), [&editor] {
                             QTest::mouseClick(editor.Dialog().findChild<QPushButton*>(QStringLiteral("mCancelButton")),
                                               Qt::LeftButton);
                         });
                     });
    // The user connects again just as the pool closes the connection; the pool's report of it is
    // on its way to the manager.
    bool again = false;
    QObject::connect(&editor.Pool(), &cNetworkConnection::ConnectionDisconnected, &editor.Dialog(),
                     [&](UWORD connectionId, const std::string&, bool, QAbstractSocket::SocketError) {
                         if (cancelled == kNoConnection || connectionId != cancelled || again)
                             return;
                         again = true;
                         editor.mStates.clear();
                         editor.Manager().ConnectToUnit("Custom", cEditorSide::kUnitAddress, false);
                     },
                     Qt::DirectConnection);
    editor.Connect(false);
    QVERIFY2(editor.WaitFor([&] { return again; }), qPrintable(AttemptReport(editor)));
    QVERIFY2(editor.WaitForState(tManager::CONNECTED_STATE), qPrintable(AttemptReport(editor)));
    QVERIFY2(editor.mErrors.isEmpty(), qPrintable(AttemptReport(editor)));
    QVERIFY(!editor.mStates.contains(tManager::IDLE_STATE));
}

// Cancel just as the connection to the unit is made, then connect to the same unit at once: the
// cancelled attempt's connection reaches the pool and is closed while the new attempt runs, and
// what the new attempt sends goes on the connection it made, which ends connected.
void tst_RemoteConnect::cancelledAsTheConnectionIsMadeThenConnectedAgain()
{
    auto unit = StartRemoteTestUnit({});
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    vxtest::cReportCapture reports;
    auto made = [&reports](int count) {
        return [&reports, count] { return reports.Events().filter(QStringLiteral("Connection made to")).size() >= count; };
    };
    std::size_t sentBefore = 0;
    auto askedAgain = [&editor, &sentBefore] {
        const std::vector<cVXNetMessage> sent = editor.Transport().Sent();
        for (std::size_t i = sentBefore; i < sent.size(); ++i)
            if (sent[i].GetMethod() == M_REG_FIND_OBJECT)
                return true;
        return false;
    };
    bool cancelled = false;
    bool bothMade = false;
    QObject::connect(&editor.Manager(), &tManager::ConnectionStateChanged, &editor.Dialog(),
                     [&](tManager::eState state) {
                         if (state != tManager::CONNECTING_TO_HOST_STATE || cancelled)
                             return;
                         cancelled = true;
                         // After the step has started the connection.
                         QTimer::singleShot(0, &editor.Dialog(), [&] {
                             // Made: its report to the pool and to the manager waits behind this.
                             if (!HoldsWithoutEvents(made(1)))
                                 return;
                             QTest::mouseClick(editor.Dialog().findChild<QPushButton*>(QStringLiteral("mCancelButton")),
                                               Qt::LeftButton);
                             sentBefore = editor.Transport().Sent().size();
                             editor.mStates.clear();
                             editor.Manager().ConnectToUnit("Custom", cEditorSide::kUnitAddress, false);
                             // The new one is made too: the pool takes the cancelled one first.
                             bothMade = HoldsWithoutEvents(made(2));
                         });
                     });
    // The cancelled connection is closed once the new attempt has asked the unit who it is.
    QObject::connect(&editor.Pool(), &cNetworkConnection::ConnectionDisconnected, &editor.Dialog(),
                     [&](UWORD, const std::string&, bool, QAbstractSocket::SocketError) {
                         if (bothMade)
                             HoldsWithoutEvents(askedAgain);
                     },
                     Qt::DirectConnection);
    editor.Connect(false);
    QVERIFY2(editor.WaitFor([&] { return bothMade; }), qPrintable(AttemptReport(editor)));
    QVERIFY2(editor.WaitForState(tManager::CONNECTED_STATE), qPrintable(AttemptReport(editor)));
    QVERIFY2(editor.mErrors.isEmpty(), qPrintable(AttemptReport(editor)));
    const UWORD connection = editor.Manager().GetConnectionId();
    const std::vector<cVXNetMessage> sent = editor.Transport().Sent();
    QVERIFY(sent.size() > sentBefore);
    for (std::size_t i = sentBefore; i < sent.size(); ++i)
        QCOMPARE(sent[i].GetConnectionId(), connection);
}

// Connected by a typed address that no found unit has, the unit is named "Custom" until its own
// name arrives from its box: the mini home screen then shows that name. A restart still
// reconnects by the address, under the name it was connected by.
void tst_RemoteConnect::aTypedAddressIsShownByTheUnitsOwnName()
{
    auto unit = StartRemoteTestUnit({ "--unit-name", "Stage Left" });
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    cMiniHomeScreenForm home(nullptr, &editor.Manager());
    editor.Connect(false);
    QVERIFY2(editor.WaitForState(tManager::CONNECTED_STATE), qPrintable(AttemptReport(editor)));

    QVERIFY(editor.WaitFor([&] { return editor.Manager().GetUnitName() == "Stage Left"; }));
    QCOMPARE(home.GetUi()->mUnitNameStatusText->GetText(), QStringLiteral("Stage Left"));
    editor.Manager().RestartForUnitMixerConfigChange();
    QCOMPARE(GetRestartRecord().GetUnitName(), std::string(cRemoteConnectionDialog::kCustomUnitName));
    QCOMPARE(GetRestartRecord().GetUnitAddress(), std::string(cEditorSide::kUnitAddress));
}

void tst_RemoteConnect::slaveTakesTheUnitsConfiguration()
{
    const sMixerConfigurationSettings unitConfiguration = MakeMixerConfiguration(4, 0, 2, 2, 8, 0, 3, 0, 2);
    auto unit = StartRemoteTestUnit({ "--mixer-config", MixerConfigurationOption(unitConfiguration) });
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    const int unitEvents = unit->LinesWith(QStringLiteral("New Mixer Configuration")).size();

    editor.Connect(false);
    QVERIFY(editor.WaitForState(tManager::CONNECTED_STATE));
    // The unit's configuration was written into the editor's own box, once; nothing went to the unit.
    QCOMPARE(editor.TorvBox().Configuration(), unitConfiguration);
    QCOMPARE(editor.TorvBox().SetCount(), 1);
    QCOMPARE(editor.Transport().CountMethod(0x102), 0);
    QCOMPARE(unit->LinesWith(QStringLiteral("New Mixer Configuration")).size(), unitEvents);
    QCOMPARE(editor.mRestartRequests, 0);
}

void tst_RemoteConnect::changesWhileConnectedAskForARestart_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("connectAsMaster");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("reconnectAsMaster");
    QTest::addColumn<bool>("recallPatchZero");

    QTest::newRow("unit mixer configuration") << "unit mixer-config" << false << 3 << false << false;
    QTest::newRow("unit show recall") << "unit show-recall" << true << 5 << false << false;
    QTest::newRow("editor mixer configuration") << "editor mixer-config" << false << 2 << true << true;
    QTest::newRow("editor show recall") << "editor show-recall" << false << 4 << true << false;
}

void tst_RemoteConnect::changesWhileConnectedAskForARestart()
{
    QFETCH(QString, change);
    QFETCH(bool, connectAsMaster);
    QFETCH(int, reason);
    QFETCH(bool, reconnectAsMaster);
    QFETCH(bool, recallPatchZero);

    auto unit = StartRemoteTestUnit({});
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    editor.Connect(connectAsMaster);
    QVERIFY(editor.WaitForState(tManager::CONNECTED_STATE));
    editor.Spin(200);
    QCOMPARE(editor.mRestartRequests, 0);

    const sMixerConfigurationSettings changed = MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1);
    if (change == QStringLiteral("unit mixer-config")) {
        unit->Command("mixer-config " + MixerConfigurationOption(changed).toLatin1());
    } else if (change == QStringLiteral("unit show-recall")) {
        unit->Command("show-recall");
    } else if (change == QStringLiteral("editor mixer-config")) {
        editor.TorvBox().ChangeLocally(changed);
    } else {
        // A recall in the editor of a show as a console saves it. This rig's objects cannot save a
        // whole show (its stand-in signal generator refuses stores, which fails a save); the
        // whole program's save and recall while connected is run by tst_remoterestart.
        cShowManager& shows = editor.ShowManager();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString show = folder.path() + QStringLiteral("/Show");
        QVERIFY(QDir().mkpath(show + QStringLiteral("/MixConfig")));
        QFile version(show + QStringLiteral("/Version.dat"));
        QVERIFY(version.open(QIODevice::WriteOnly));
        version.write("{START_VX_VERSION}" + QByteArray::number(cShowManager::kShowVersion) + "{END_VX_VERSION}\n");
        version.close();
        QFile mix(show + QStringLiteral("/MixConfig/MixConfig.dat"));
        QVERIFY(mix.open(QIODevice::WriteOnly));
        QTextStream text(&mix);
        changed.WriteToText(text);
        text.flush();
        mix.close();
        const QString showsFolder = cShowManager::GetShowsFolderOf(SHOW_LOCATION_UNIT);
        QVERIFY(QDir().mkpath(showsFolder));
        QVERIFY(cArchiveManager::Archive(show, showsFolder + QStringLiteral("/Gig"), cArchiveManager::COMPRESSION_BZIP2));
        shows.RefreshShowLists();
        QVERIFY(editor.WaitFor([&] { return shows.FindShow(SHOW_LOCATION_UNIT, "Gig") != nullptr && !shows.IsBusy(); }));
        QCOMPARE(shows.RecallShow(*shows.FindShow(SHOW_LOCATION_UNIT, "Gig")), int(cShowManager::RECALL_STARTED));
    }

    QVERIFY(editor.WaitFor([&] { return editor.mRestartRequests > 0; }, 10000));
    editor.Spin(100);
    QCOMPARE(editor.mRestartRequests, 1);
    const cRestartRecord& record = GetRestartRecord();
    QCOMPARE(record.GetRestartReason(), reason);
    QVERIFY(record.IsReconnectRequired());
    QCOMPARE(record.GetUnitAddress(), std::string(cEditorSide::kUnitAddress));
    // Connected by its typed address, the unit is reconnected by that address after the restart
    // (the record names the typed address's entry, not the name the unit holds).
    QCOMPARE(record.GetUnitName(), std::string(cRemoteConnectionDialog::kCustomUnitName));
    QCOMPARE(record.GetConnectAsMaster(), reconnectAsMaster);
    QCOMPARE(record.IsRecallPatchZeroRequired(), recallPatchZero);
    // The show recalled in the editor is recalled again after the restart.
    const bool editorRecall = change == QStringLiteral("editor show-recall");
    QCOMPARE(record.IsShowRecallRequired(), editorRecall);
    if (editorRecall) {
        QCOMPARE(record.GetShowToRecall().GetName(), QStringLiteral("Gig"));
        QCOMPARE(record.GetShowToRecall().mLocation, int(SHOW_LOCATION_UNIT));
        QVERIFY(QFile::remove(record.GetShowToRecall().mFileInfo.absoluteFilePath()));
    }
}

void tst_RemoteConnect::lastShowRecalledPassesFromMasterToSlave_data()
{
    QTest::addColumn<bool>("editorIsMaster");
    QTest::newRow("unit to editor") << false;
    QTest::newRow("editor to unit") << true;
}

// The editor's own "Show Manager Net Object" against the unit's: the master side's last show
// recalled reaches the slave side's.
void tst_RemoteConnect::lastShowRecalledPassesFromMasterToSlave()
{
    QFETCH(bool, editorIsMaster);
    auto unit = StartRemoteTestUnit({});
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    editor.Connect(editorIsMaster);
    QVERIFY(editor.WaitForState(tManager::CONNECTED_STATE));
    if (editorIsMaster) {
        editor.ShowManager().SetLastShowRecalled("Festival");
        QVERIFY(unit->WaitForLine("VALUE Show Manager Net Object 0x1001 " + QByteArray("Festival", 9).toHex(), 10000));
    } else {
        unit->Command("show-name Festival");
        QVERIFY(editor.WaitFor([&] { return editor.ShowManager().GetLastShowRecalled() == "Festival"; }));
        QVERIFY(vxtest::ReadAll(GetLastShowRecalledFile()).endsWith("\nFestival\n"));
    }
    QCOMPARE(editor.mRestartRequests, 0);
}

void tst_RemoteConnect::userDisconnects()
{
    auto unit = StartRemoteTestUnit({});
    QVERIFY(unit);
    cEditorSide editor(unit->Port());
    editor.Connect(false);
    QVERIFY(editor.WaitForState(tManager::CONNECTED_STATE));
    editor.mStates.clear();

    editor.Dialog().show();
    auto* disconnect = editor.Dialog().findChild<QPushButton*>(QStringLiteral("mDisconnectButton"));
    QVERIFY(disconnect->isVisible());
    QTest::mouseClick(disconnect, Qt::LeftButton);
    QVERIFY(editor.WaitForState(tManager::IDLE_STATE, 10000));
    QCOMPARE(editor.mStates, QList<tManager::eState>({ tManager::DISCONNECTING_STATE, tManager::IDLE_STATE }));
    QVERIFY(unit->WaitForLine(QStringLiteral("DISCONNECTED"), 5000));
    editor.Spin(200);
    QVERIFY(editor.mErrors.isEmpty());
    QVERIFY(editor.Watcher().Seen().isEmpty());
    // Idle again: the connect buttons are back.
    QVERIFY(editor.Dialog().findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton"))->isVisible());
    QVERIFY(!disconnect->isVisible());
}

// The address of one of this machine's interfaces is refused before anything starts. Without
// such an interface (a private network namespace) the machine is given one for the test.
void tst_RemoteConnect::ownMachineAddressIsRefused()
{
    QList<QHostAddress> own = cRemoteConnectionDialog::GetOwnAddresses();
    if (own.isEmpty()) {
        own << QHostAddress(QStringLiteral("10.20.30.40"));
        cRemoteConnectionDialog::SetOwnAddressSource([own] { return own; });
    }
    QVERIFY(!own.contains(QHostAddress(QHostAddress::LocalHost)));
    cEditorSide editor(FreeLoopbackPort());
    editor.Connect(false, own.first().toString());
    cRemoteConnectionDialog::SetOwnAddressSource({});
    QTRY_COMPARE(editor.Watcher().Texts(), QStringList({ "Cannot connect to your own machine" }));
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Error" }));
    editor.Spin(100);
    QVERIFY(editor.mStates.isEmpty());
    QCOMPARE(editor.State(), tManager::IDLE_STATE);
    QVERIFY(GetDefaultUnitIP() != own.first().toString());
}

VX_TEST_CLASS(tst_RemoteConnect)

} // namespace tst_remoteconnect

#include "tst_remoteconnect.moc"
