// The whole editor program in this process, connected to the headless unit: the user connects
// through the connect dialog and logs in; the unit then changes its mixer configuration, the
// editor restarts in-process ("Mixer configuration changed, reconnecting...") and reconnects as
// slave by itself, without the login dialog and without asking the unit to accept it again.
#include "../unit/unitprocess.h"
#include "editormainwindow.h"
#include "editornotificationwidget.h"
#include "editorprogram.h"
#include "editorseams.h"
#include "editorsettings.h"
#include "editorversion.h"
#include "remoteconnectiondialog.h"
#include "remoteconnectionmanager.h"
#include "remoteconnectionseams.h"
#include "remoteendtoend.h"
#include "restartrecord.h"
#include "testregistry.h"
#include "torvidentification.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

namespace {

// Stands in for the parts of the console model that the program does not build yet (the show
// manager and the surface's soft controls): made at the start of every run and deleted with the
// UI managers, while the run's registry router still exists. The engine box is the program's own;
// its configuration is read as the run ends.
class cRestartTestSeams : public cEditorSeams
{
public:
    void MakeStandIns()
    {
        cRegistryLocker locker;
        mProbes.push_back(std::make_unique<vxtest::cRecordingProbe>("Show Manager Net Object", 2, true));
        mProbes.push_back(std::make_unique<vxtest::cRecordingProbe>("Surface Soft Controls", 1));
    }
    void DestroyUIManagers() override
    {
        cRegistryLocker locker;
        // The application is on its way out (no longer the instance); its box still exists.
        if (gTorvIdentification)
            mLastConfiguration = gTorvIdentification->GetMixerConfiguration();
        mProbes.clear();
    }
    sMixerConfigurationSettings mLastConfiguration {};

private:
    std::vector<std::unique_ptr<vxtest::cRecordingProbe>> mProbes;
};

} // namespace

class tst_RemoteRestart : public QObject
{
    Q_OBJECT

private slots:
    void unitConfigurationChangeRestartsAndReconnectsAsSlave();
};

void tst_RemoteRestart::unitConfigurationChangeRestartsAndReconnectsAsSlave()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));

    QSettings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName()).clear();
    SetAskConsoleIDOnStart(false);
    GetRestartRecord().Reset();
    qputenv("VX_TCP_PORT", QByteArray::number(unit.Port()));
    qputenv("VX_DISCOVERY_DESTINATION", "127.0.0.1");
    qputenv("VX_DISCOVERY_PORT", QByteArray::number(unit.DiscoveryPort()));
    RegisterRemoteConnectionSeams();

    cRestartTestSeams seams;
    cEditorSeams::Install(&seams);

    cModalWatcher watcher;
    watcher.SetIgnored(QStringLiteral("cRemoteConnectionDialog"));
    watcher.SetHandler([](QDialog* dialog) {
        if (dialog->windowTitle() != QStringLiteral("Login"))
            return false;
        dialog->findChild<QLineEdit*>(QStringLiteral("mPasswordEdit"))->setText(QStringLiteral("secret"));
        dialog->accept();
        return true;
    });

    const sMixerConfigurationSettings changed = MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1);
    QStringList failures;
    QStringList notices;
    int restartReason = 0;
    bool reconnectedAsSlave = false;
    QString foundUnit;

    cEditorProgram program;
    QTimer poll;
    poll.setInterval(20);
    int phase = 0;
    QElapsedTimer clock;
    connect(&program, &cEditorProgram::RunStarted, &program, [&](int run) {
        seams.MakeStandIns();
        cEditorNotificationWidget* notice = program.GetMainWindow()->GetNotificationWidget();
        if (notice->isVisible())
            notices << notice->GetDisplayedText();
        clock.restart();
        phase = run == 1 ? 1 : 10;
        poll.start();
    });
    connect(&program, &cEditorProgram::RunEnded, &program, [&](int run) {
        if (run == 1)
            restartReason = GetRestartRecord().GetRestartReason();
    });
    connect(&poll, &QTimer::timeout, &program, [&] {
        cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
        const tManager* manager = tManager::ExistingInstance();
        cEditorNotificationWidget* notice = program.GetMainWindow()->GetNotificationWidget();
        if (clock.elapsed() > 40000) {
            failures << QStringLiteral("phase %1 did not end").arg(phase);
            poll.stop();
            QCoreApplication::exit(1);
            return;
        }
        switch (phase) {
        case 1: // the unit has been found; open the connect dialog from the menu
            if (!dialog || dialog->findChild<QComboBox*>()->count() < 2)
                return;
            foundUnit = dialog->findChild<QComboBox*>()->currentText();
            phase = 2;
            QTimer::singleShot(0, program.GetMainWindow(), [&program] {
                program.GetMainWindow()->findChild<QAction*>(QStringLiteral("mConnectAction"))->trigger();
            });
            return;
        case 2:
            if (!dialog || !dialog->isVisible())
                return;
            phase = 3;
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton")), Qt::LeftButton);
            return;
        case 3:
            if (!manager || manager->GetState() != tManager::CONNECTED_STATE || dialog->isVisible())
                return;
            phase = 4;
            unit.Command("mixer-config " + MixerConfigurationOption(changed).toLatin1());
            return;
        case 4: // waits for the restart
            return;
        case 10: // the second run reconnects by itself
            if (!manager || manager->GetState() != tManager::CONNECTED_STATE || (dialog && dialog->isVisible()))
                return;
            notices << notice->GetDisplayedText();
            reconnectedAsSlave = !manager->IsMaster();
            phase = 11;
            poll.stop();
            QCoreApplication::exit(0);
            return;
        default:
            return;
        }
    });

    const int result = program.Run();
    cEditorSeams::Install(nullptr);
    qunsetenv("VX_TCP_PORT");
    qunsetenv("VX_DISCOVERY_DESTINATION");
    qunsetenv("VX_DISCOVERY_PORT");

    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n')) + QLatin1Char('\n')
                                            + unit.Lines().join(QLatin1Char('\n'))));
    QCOMPARE(result, 0);
    QCOMPARE(program.GetRunCount(), 2);
    QCOMPARE(foundUnit, QStringLiteral("Dravo Unit"));
    QCOMPARE(restartReason, int(RESTART_REASON_UNIT_MIXER_CONFIGURATION_CHANGED));
    QVERIFY(reconnectedAsSlave);
    QCOMPARE(notices, QStringList({ "Mixer configuration changed, reconnecting...",
                                    "Mixer configuration changed, reconnected" }));
    // One login, in the first run only.
    QCOMPARE(watcher.Titles(), QStringList({ "Login" }));
    // Two registrations of the editor connection, one acceptance request.
    QCOMPARE(unit.LinesWith(QStringLiteral("Editor Connection Manager: request 0x101")).size(), 2);
    QCOMPARE(unit.LinesWith(QStringLiteral("Editor Connection Manager: request 0x100")).size(), 1);
    // The second connection took the unit's new configuration.
    QCOMPARE(seams.mLastConfiguration, changed);
}

VX_TEST_CLASS(tst_RemoteRestart)
#include "tst_remoterestart.moc"
