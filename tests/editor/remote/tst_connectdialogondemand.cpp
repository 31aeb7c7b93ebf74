// The run's connect dialog is made when it is first needed, not with the run: by the mini home
// screen's "Connection" key (opened here as the key opens it), by the reconnect after a restart, or
// by a connection started without it; the run adds no menu to the main window for it.
// Whenever it is made, it shows the connection manager's present state and follows it from then
// on; it goes with the run.
#include "editor/app/editorseams.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteconnectionseams.h"
#include "editor/remote/remotetesthelpers.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "net/transport/networkconnection.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

namespace tst_connectdialogondemand {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;
// A refused connect ends on its own at once; a loaded machine may take a while to get there.
constexpr int kRefusalWaitMs = 60000;

class tst_ConnectDialogOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void madeByTheConnectionKeyAndKept();
    void connectionStartedWithoutItShowsInIt();
    void reconnectAfterRestartMakesAndShowsIt();
    void goesWithTheRun();

private:
    // Starts a run of the connection layer with the window as its context.
    void StartRun();
    // What the mini home screen's "Connection" key does.
    static void PressConnectionKey();
    static bool Visible(const cRemoteConnectionDialog* dialog, const char* name)
    {
        return dialog->findChild<QWidget*>(QLatin1String(name))->isVisibleTo(dialog);
    }
    static QString Status(const cRemoteConnectionDialog* dialog)
    {
        return dialog->findChild<QLabel*>(QStringLiteral("mConnectionStatus"))->text();
    }

    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
    std::unique_ptr<QMainWindow> mWindow;
};

void tst_ConnectDialogOnDemand::init()
{
    QSettings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName()).clear();
    // Connection attempts go to a loopback port where nothing listens.
    cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
    cNetworkConnection::SetTCPPort(FreeLoopbackPort());
    mRuntime = std::make_unique<vxtest::cTestRuntime>();
    mWindow = std::make_unique<QMainWindow>();
    mWindow->resize(400, 300);
    mWindow->show();
    RegisterRemoteConnectionSeams();
}

void tst_ConnectDialogOnDemand::cleanup()
{
    cEditorSeams::Get().DestroyRemoteConnectionManager();
    mWindow.reset();
    cNetworkConnection::DestroyInstance();
    mRuntime.reset();
}

void tst_ConnectDialogOnDemand::StartRun()
{
    cEditorSeams::Get().CreateRemoteConnectionManager(mWindow.get(), {});
}

void tst_ConnectDialogOnDemand::PressConnectionKey()
{
    if (cRemoteConnectionDialog* dialog = MakeRemoteConnectionDialog())
        dialog->open();
}

// Not made by the run, which gives the window no menu; the key makes it over the window, and opens
// the same one every time.
void tst_ConnectDialogOnDemand::madeByTheConnectionKeyAndKept()
{
    StartRun();
    QVERIFY(GetRemoteConnectionDialog() == nullptr);
    QVERIFY(mWindow->findChildren<QMenu*>().isEmpty());
    // The address a connect stored last is what the dialog offers, as it was for one made at the start.
    SetDefaultUnitName(QString());
    SetDefaultUnitIP(QStringLiteral("10.1.2.3"));

    PressConnectionKey();
    QPointer<cRemoteConnectionDialog> dialog = GetRemoteConnectionDialog();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->parentWidget(), static_cast<QWidget*>(mWindow.get()));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Connection"));
    QCOMPARE(dialog->GetState(), tManager::IDLE_STATE);
    QVERIFY(Visible(dialog, "mConnectAsSlaveButton") && Visible(dialog, "mConnectAsMasterButton"));
    QVERIFY(!Visible(dialog, "mCancelButton") && !Visible(dialog, "mDisconnectButton"));
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("mUnitComboBox"))->currentText(),
             QString::fromLatin1(cRemoteConnectionDialog::kCustomUnitName));
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("mIPAddressEdit"))->text(), QStringLiteral("10.1.2.3"));
    QCOMPARE(MakeRemoteConnectionDialog(), dialog.data());

    dialog->reject();
    QVERIFY(!dialog->isVisible());
    PressConnectionKey();
    QCOMPARE(GetRemoteConnectionDialog(), dialog.data());
    QVERIFY(dialog->isVisible());
    QCOMPARE(mWindow->findChildren<cRemoteConnectionDialog*>().size(), 1);
}

// A connection started while no dialog exists makes it at once, in the attempt's first step; the
// refusal's box is shown and the dialog, opened afterwards, is back in the idle layout.
void tst_ConnectDialogOnDemand::connectionStartedWithoutItShowsInIt()
{
    StartRun();
    cModalWatcher watcher;
    watcher.SetIgnored(QStringLiteral("cRemoteConnectionDialog"));
    QVERIFY(GetRemoteConnectionDialog() == nullptr);
    tManager* manager = tManager::ExistingInstance();
    QVERIFY(manager != nullptr);

    manager->ConnectToUnit("Unit", "127.0.0.1", false);
    QCOMPARE(manager->GetState(), tManager::CONNECTING_TO_HOST_STATE);
    QPointer<cRemoteConnectionDialog> dialog = GetRemoteConnectionDialog();
    QVERIFY(dialog != nullptr);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->GetState(), tManager::CONNECTING_TO_HOST_STATE);
    QCOMPARE(Status(dialog), QStringLiteral("Connecting to host..."));
    QVERIFY(Visible(dialog, "mCancelButton"));
    QVERIFY(dialog->findChild<QPushButton*>(QStringLiteral("mCancelButton"))->isEnabled());
    QVERIFY(!Visible(dialog, "mConnectAsSlaveButton"));
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("mElapsedTimeLabel"))->text().startsWith(QStringLiteral("Elapsed time: ")));

    QTRY_COMPARE_WITH_TIMEOUT(manager->GetState(), tManager::IDLE_STATE, kRefusalWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.Count(QStringLiteral("Could not connect")), 1, kRefusalWaitMs);
    QCOMPARE(watcher.Seen().at(0).mText, QStringLiteral("Could not connect to host"));
    QCOMPARE(dialog->GetState(), tManager::IDLE_STATE);

    PressConnectionKey();
    QCOMPARE(GetRemoteConnectionDialog(), dialog.data());
    QVERIFY(dialog->isVisible());
    QVERIFY(Visible(dialog, "mConnectAsSlaveButton"));
    QVERIFY(!Visible(dialog, "mCancelButton"));
    QVERIFY(Status(dialog).isEmpty());
}

// The reconnect after a restart is answered by a dialog made for it: it selects the unit, connects
// the way the restart asks and shows itself.
void tst_ConnectDialogOnDemand::reconnectAfterRestartMakesAndShowsIt()
{
    StartRun();
    cModalWatcher watcher;
    watcher.SetIgnored(QStringLiteral("cRemoteConnectionDialog"));
    QVERIFY(GetRemoteConnectionDialog() == nullptr);

    cEditorSeams::Get().ReconnectAfterRestart("Stage Left", "127.0.0.1", true);
    cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->IsMaster());
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("mIPAddressEdit"))->text(), QStringLiteral("127.0.0.1"));
    const tManager* manager = tManager::ExistingInstance();
    QCOMPARE(manager->GetState(), tManager::CONNECTING_TO_HOST_STATE);
    QVERIFY(manager->IsMaster());
    QCOMPARE(manager->GetUnitName(), std::string("Stage Left"));
    QCOMPARE(Status(dialog), QStringLiteral("Connecting to host..."));

    QTRY_COMPARE_WITH_TIMEOUT(manager->GetState(), tManager::IDLE_STATE, kRefusalWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.Count(QStringLiteral("Could not connect")), 1, kRefusalWaitMs);
    // The one dialog served it: nothing answered the request twice.
    QCOMPARE(mWindow->findChildren<cRemoteConnectionDialog*>().size(), 1);
    QCOMPARE(watcher.Seen().size(), 1);
}

// The run's end takes the dialog with it; outside a run none is made, and the next run makes its
// own when asked.
void tst_ConnectDialogOnDemand::goesWithTheRun()
{
    StartRun();
    PressConnectionKey();
    QPointer<cRemoteConnectionDialog> first = GetRemoteConnectionDialog();
    QVERIFY(first != nullptr);
    cEditorSeams::Get().DestroyRemoteConnectionManager();
    QVERIFY(first == nullptr);
    QVERIFY(MakeRemoteConnectionDialog() == nullptr);
    PressConnectionKey();
    QVERIFY(GetRemoteConnectionDialog() == nullptr);

    StartRun();
    QVERIFY(GetRemoteConnectionDialog() == nullptr);
    PressConnectionKey();
    cRemoteConnectionDialog* second = GetRemoteConnectionDialog();
    QVERIFY(second != nullptr);
    QVERIFY(second->isVisible());
    QCOMPARE(second->GetState(), tManager::IDLE_STATE);
}

VX_TEST_CLASS(tst_ConnectDialogOnDemand)

} // namespace tst_connectdialogondemand

#include "tst_connectdialogondemand.moc"
