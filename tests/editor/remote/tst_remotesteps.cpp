// Single steps of a connection: the two identification checks (console type, version, the legacy
// mark), and the steps that wait on the system builder: Cancel while the mixer configurations are
// synchronised, and the time limits that end a synchronisation or a link step that cannot finish.
#include "editor/remote/remoteendtoend.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "support/testregistry.h"

#include <QMetaEnum>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace tst_remotesteps {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

// A manager whose table actions are only recorded, so that single steps can be called alone.
class cStepManager : public cRemoteConnectionManager
{
public:
    using cRemoteConnectionManager::SetState;

protected:
    void PerformAction(eAction) override {}
};

// -1: the check passed.
int RemoteStepsErrorOf(const QSignalSpy& errors)
{
    return errors.isEmpty() ? -1 : int(errors.at(0).at(0).value<tManager::eError>());
}

class tst_RemoteSteps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void surfaceIdentification_data();
    void surfaceIdentification();
    void torvBoxIdentification_data();
    void torvBoxIdentification();
    void cancelWhileSynchronisingMixerConfigurations();
    void synchronisationThatNeverCompletesFails();
    void linkStepThatStopsFails();

private:
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
};

void tst_RemoteSteps::init()
{
    QSettings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName()).clear();
}

void tst_RemoteSteps::cleanup()
{
    if (mRuntime) {
        cNetworkConnection::DestroyInstance();
        mRuntime.reset();
    }
}

void tst_RemoteSteps::surfaceIdentification_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("consoleID");
    QTest::addColumn<int>("error");

    const std::string version = tManager::GetExpectedVersionText();
    const QString v = QString::fromStdString(version);
    QTest::newRow("50-strip") << QStringLiteral("Dravo50Surface ") + v << 2 << -1;
    QTest::newRow("140-strip") << QStringLiteral("Dravo140Surface ") + v << 3 << -1;
    QTest::newRow("other build of the same version") << "Dravo50Surface V1.0 - Rev. 977" << 2 << -1;
    QTest::newRow("140-strip unit, 50-strip editor")
        << QStringLiteral("Dravo140Surface ") + v << 2 << int(tManager::CONSOLE_TYPE_MISMATCH_ERROR);
    QTest::newRow("50-strip unit, 140-strip editor")
        << QStringLiteral("Dravo50Surface ") + v << 3 << int(tManager::CONSOLE_TYPE_MISMATCH_ERROR);
    QTest::newRow("unknown console id expects the 50-strip surface") << QStringLiteral("Dravo50Surface ") + v << 7 << -1;
    QTest::newRow("other minor version") << "Dravo50Surface V1.1 - Rev. 1" << 2 << int(tManager::VERSION_MISMATCH_ERROR);
    QTest::newRow("no V") << "Dravo50Surface 1.0" << 2 << int(tManager::INVALID_HARDWARE_ID_ERROR);
    QTest::newRow("V first: the whole text is the type")
        << "V1.0 Dravo50Surface" << 2 << int(tManager::CONSOLE_TYPE_MISMATCH_ERROR);
}

void tst_RemoteSteps::surfaceIdentification()
{
    QFETCH(QString, text);
    QFETCH(int, consoleID);
    QFETCH(int, error);
    SetConsoleID(consoleID);

    cStepManager manager;
    manager.SetState(tManager::GETTING_HARDWARE_ID_STATE);
    manager.HardwareIDReceived(text.toStdString());
    QTRY_COMPARE_WITH_TIMEOUT(manager.GetState(), tManager::CHECKING_HARDWARE_ID_STATE, 20000);

    QSignalSpy errors(&manager, &tManager::ConnectionError);
    manager.CheckHardwareID();
    const tManager::eState next = error < 0 ? tManager::GETTING_ADMIN_USER_PROFILE_STATE : tManager::IDLE_STATE;
    QTRY_COMPARE_WITH_TIMEOUT(manager.GetState(), next, 20000);
    QCOMPARE(RemoteStepsErrorOf(errors), error);
    QVERIFY(errors.size() <= 1);
}

void tst_RemoteSteps::torvBoxIdentification_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("markedLegacy");

    QTest::newRow("the box of this version") << "DravoStagebox V1.0" << -1 << false;
    QTest::newRow("a family text") << "Dravo V1.0 - Rev. 5" << -1 << false;
    QTest::newRow("another product") << "Ostrane V1.0" << int(tManager::CONSOLE_TYPE_MISMATCH_ERROR) << false;
    QTest::newRow("no version") << "DravoStagebox" << int(tManager::INVALID_HARDWARE_ID_ERROR) << false;
    QTest::newRow("newer version") << "DravoStagebox V2.0" << int(tManager::VERSION_MISMATCH_ERROR) << false;
    QTest::newRow("the legacy version") << "DravoStagebox V1.1" << int(tManager::VERSION_MISMATCH_ERROR) << true;
}

// A passing box text moves nothing (the surface is asked next); a failing one ends the attempt. The
// legacy version is marked legacy with the pool first (here the pool has no such connection and
// says so).
void tst_RemoteSteps::torvBoxIdentification()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    QFETCH(bool, markedLegacy);

    cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
    cNetworkConnection::SetTCPPort(FreeLoopbackPort());
    mRuntime = std::make_unique<vxtest::cTestRuntime>();
    cStepManager manager;
    manager.ConnectToUnit("Unit", "127.0.0.1", false);
    manager.SetState(tManager::GETTING_HARDWARE_ID_STATE);

    vxtest::cReportCapture reports;
    QSignalSpy errors(&manager, &tManager::ConnectionError);
    manager.CheckTorvBoxID(text.toStdString());
    QVERIFY(WaitForQueue(&manager));
    QCOMPARE(RemoteStepsErrorOf(errors), error);
    QCOMPARE(manager.GetState(), error < 0 ? tManager::GETTING_HARDWARE_ID_STATE : tManager::IDLE_STATE);
    QCOMPARE(reports.HasError(QStringLiteral("Cannot find connection for host: 127.0.0.1")), markedLegacy);
}

// A unit whose configuration never arrives (here: the editor has no box to report its own) cannot
// trap the user: Cancel works while the configurations are synchronised.
void tst_RemoteSteps::cancelWhileSynchronisingMixerConfigurations()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cEditorSide editor(unit.Port(), cEditorSide::DefaultConfiguration(), cEditorSide::NO_TORV_BOX);
    editor.Connect(false);
    QVERIFY(editor.WaitForState(tManager::SYNCHRONISING_MIXER_CONFIGS_STATE));
    editor.Dialog().show();
    auto* cancel = editor.Dialog().findChild<QPushButton*>(QStringLiteral("mCancelButton"));
    QVERIFY(cancel->isVisible());
    QVERIFY(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(editor.State(), tManager::IDLE_STATE);
    QVERIFY(unit.WaitForLine(QStringLiteral("DISCONNECTED"), 15000));
    QTRY_COMPARE_WITH_TIMEOUT(int(cNetworkConnection::GetNumberOfNetworkConnections()), 0, 20000);
    QVERIFY(editor.WaitForManagerQueue());
    QVERIFY(editor.mErrors.isEmpty());
    QVERIFY(editor.Watcher().Seen().isEmpty());
    QCOMPARE(editor.State(), tManager::IDLE_STATE);
    QCOMPARE(editor.mStates.last(), tManager::IDLE_STATE);
}

void tst_RemoteSteps::synchronisationThatNeverCompletesFails()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cEditorSide editor(unit.Port(), cEditorSide::DefaultConfiguration(), cEditorSide::NO_TORV_BOX);
    editor.Manager().SetSystemBuilderWaitLimit(1500);
    vxtest::cReportCapture reports;
    editor.Connect(false);
    QVERIFY(editor.WaitForState(tManager::SYNCHRONISING_MIXER_CONFIGS_STATE));
    QVERIFY(editor.WaitForState(tManager::IDLE_STATE, 30000));
    QVERIFY(reports.HasError(QStringLiteral("synchronising the mixer configurations abandoned")));
    QVERIFY(unit.WaitForLine(QStringLiteral("DISCONNECTED"), 15000));
    QVERIFY(!editor.mStates.contains(tManager::CREATING_PARAMETER_LINKS_STATE));
}

// The unit stops answering as the links are made: the link step gives up after the limit and the
// editor is idle and disconnected again, with its window back.
void tst_RemoteSteps::linkStepThatStopsFails()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cEditorSide editor(unit.Port());
    editor.Manager().SetSystemBuilderWaitLimit(1500);
    vxtest::cReportCapture reports;
    // Stopped as the state is entered, before the step queues its first link: the step goes on
    // only once the whole unit has stopped (a unit thread that still ran would answer the first
    // find, and the links to that object would be made from the builder's name cache).
    bool paused = false;
    QObject::connect(&editor.Manager(), &tManager::ConnectionStateChanged, &editor.Manager(), [&](tManager::eState state) {
        if (state == tManager::CREATING_PARAMETER_LINKS_STATE)
            paused = unit.Pause();
    });
    editor.Connect(false);
    QVERIFY(editor.WaitForState(tManager::CREATING_PARAMETER_LINKS_STATE));
    const bool idle = editor.WaitForState(tManager::IDLE_STATE, 30000);
    unit.Resume();
    QVERIFY(paused);
    QVERIFY(idle);
    QVERIFY(reports.HasError(QStringLiteral("creating the parameter links abandoned")));
    QVERIFY(unit.WaitForLine(QStringLiteral("DISCONNECTED"), 15000));
    QVERIFY(!editor.mStates.contains(tManager::CONNECTED_STATE));
    QCOMPARE(editor.mStates.last(), tManager::IDLE_STATE);
}

VX_TEST_CLASS(tst_RemoteSteps)

} // namespace tst_remotesteps

#include "tst_remotesteps.moc"
