// The application singleton on its own: what it builds when the engine box or the surface model
// fails, or is not built at all, and how the start-up enquiries end.
#include "editor/app/editorprogram.h"
#include "editor/app/editortesthelpers.h"
#include "editor/app/kivapplication.h"
#include "model/surface/kivsurface.h"
#include "model/surface/softcontrolmanager.h"
#include "model/surface/kivdisplayadriver.h"
#include "net/core/registryrouter.h"
#include "net/core/syscallthread.h"
#include "net/discovery/multiunitfinder.h"
#include "net/files/firmwareversionsmaster.h"
#include "net/identity/discovery.h"
#include "net/identity/unitstageboxdiscoveryobject.h"
#include "net/transport/networkconnection.h"
#include "net/transport/vxnettcpserver.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>

namespace tst_kivapplication {

using editortest::EditorSettings;
using editortest::ClearEditorSettings;
using editortest::FreeLoopbackPort;
using editortest::cRecordingSeams;
using editortest::cSeamsInstaller;

// Runs the application singleton against recording seams that stand in for the engine box and the
// surface, and in the last test against the program's own seams. A test installs its seams first,
// then makes a cKivApplicationRun, then calls cKivApplication::Instance(), which builds everything
// at once. Locals go in reverse order, so the run is torn down while its seams are still
// installed. The console model is read from the stored key Setup/ConsoleID, so the tests that
// write it clear the store before and after.
class tst_KivApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void whatIsBuilt_data();
    void whatIsBuilt();
    void enquiriesCompleteWhenNothingRunsThem();
    void consoleModelFollowsTheSettings_data();
    void consoleModelFollowsTheSettings();
    void instanceAfterDestroyMakesANewOne();
    void surfaceRootOfARun_data();
    void surfaceRootOfARun();
};

// One run's world around the application: router, builder and pool, torn down in the program's
// order.
class cKivApplicationRun
{
public:
    cKivApplicationRun()
    {
        // The switch is static and outlives a run, so it is set again here, ahead of the runtime
        // and of the application that a test builds later.
        cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
        mRuntime = std::make_unique<vxtest::cTestRuntime>(1);
    }
    ~cKivApplicationRun()
    {
        // The application goes before the runtime it was built on. mRuntime would be destroyed
        // after this body anyway; the explicit reset keeps the order in plain sight.
        cEditorProgram::TearDownRun();
        mRuntime.reset();
    }

private:
    // Held by pointer so that the constructor body can set the network switch first; a direct
    // member would already be constructed by then.
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
};

// Qt Test calls this once, before the first test function, so these static settings hold for every
// run of the class.
void tst_KivApplication::initTestCase()
{
    cNetworkConnection::InstallRouterHook();
    // By the socket convention port 0 lets the system pick a free port, so test programs running
    // side by side do not fight over a fixed one.
    cNetworkConnection::SetTCPPort(0);
    // Discovery is pointed at the loopback address, which keeps its traffic on this machine.
    cKivApplication::SetDiscoveryDestination(QHostAddress(QHostAddress::LocalHost), FreeLoopbackPort());
}

// The first four columns set up the seams, the last four are what the application must show for
// it. The values of a row are streamed in the order of the columns.
void tst_KivApplication::whatIsBuilt_data()
{
    QTest::addColumn<bool>("makeBox");
    QTest::addColumn<int>("boxFailure");
    QTest::addColumn<bool>("makeSurface");
    QTest::addColumn<int>("surfaceFailure");
    QTest::addColumn<bool>("finders");
    QTest::addColumn<bool>("surfaceAsked");
    QTest::addColumn<bool>("network"); // heartbeat, TCP server and tick driver
    QTest::addColumn<int>("startupFailure");

    // A part that is not built is no failure: with neither box nor surface the start-up still runs
    // through to the network and reports 0.
    QTest::newRow("engine box and surface not built") << false << 0 << false << 0 << true << true << true << 0;
    QTest::newRow("engine box and surface started") << true << 0 << true << 0 << true << true << true << 0;
    // A failing engine box ends the start-up early. makeSurface is true here, yet the surface is
    // never asked for, and neither finders nor network exist.
    QTest::newRow("engine box fails") << true << 1 << true << 0 << false << false << false << 1;
    // The surface comes after the finders and before the network, so its failure leaves the first
    // and prevents the second. The failure number is passed on unchanged: 3 here, 2 in the next
    // row.
    QTest::newRow("surface fails") << true << 0 << true << 3 << true << true << false << 3;
    QTest::newRow("surface fails, no engine box") << false << 0 << true << 2 << true << true << false << 2;
}

void tst_KivApplication::whatIsBuilt()
{
    QFETCH(bool, makeBox);
    QFETCH(int, boxFailure);
    QFETCH(bool, makeSurface);
    QFETCH(int, surfaceFailure);
    QFETCH(bool, finders);
    QFETCH(bool, surfaceAsked);
    QFETCH(bool, network);
    QFETCH(int, startupFailure);

    cRecordingSeams seams;
    // The seams have to be filled in before Instance(), because that call does the building and
    // the start-up failure can be read as soon as it returns.
    seams.mMakeTorvBox = makeBox;
    seams.mTorvBoxFailure = boxFailure;
    seams.mMakeSurface = makeSurface;
    seams.mSurfaceFailure = surfaceFailure;
    cSeamsInstaller installer(&seams);
    cKivApplicationRun run;

    cKivApplication* application = cKivApplication::Instance();
    QCOMPARE(application->GetStartupFailure(), startupFailure);
    QCOMPARE(application->GetMultiUnitFinder() != nullptr, finders);
    QCOMPARE(seams.CountCalls(QStringLiteral("CreateSurface")) == 1, surfaceAsked);
    QCOMPARE(application->GetTCPServer() != nullptr, network);
    QCOMPARE(application->GetActionTickDriver() != nullptr, network);
    // The lost communications receiver stands or falls with the TCP server and the tick driver, so
    // one column covers all three.
    QCOMPARE(cNetworkConnection::ExistingInstance()->GetLostCommsReceiver() != nullptr, network);
    // In the rows without a network the server pointer is null and must not be followed. Where a
    // server is expected, the comparison above has already ended the test if there is none.
    if (network)
        QVERIFY(application->GetTCPServer()->isListening());
    // Made whatever happened.
    QVERIFY(application->GetFirmwareVersionsMaster() != nullptr);
    QVERIFY(cDiscovery::Instance()->GetDiscoveryObject() != nullptr);
    auto* discovery = dynamic_cast<cUnitStageBoxDiscoveryObject*>(cDiscovery::Instance()->GetDiscoveryObject());
    // The cast gives null for another kind of discovery object, hence the first half of the
    // condition. The second half shows that the object belongs to this row's application and not
    // to one from an earlier row.
    QVERIFY(discovery && discovery->GetApplication() == application);
    // The engine box is asked for once in every row, also where makeBox is false and none comes
    // back.
    QCOMPARE(seams.CountCalls(QStringLiteral("CreateTorvBox 1")), 1);

    // The tick reaches the engine box when there is one.
    application->ActionTickCallback();
    // The callback is called directly, so it needs no tick driver. In the row "engine box fails"
    // makeBox is true and one tick is expected: the failed box is kept and still reached.
    QCOMPARE(seams.TorvBoxTicks(), makeBox ? 1 : 0);
}

void tst_KivApplication::enquiriesCompleteWhenNothingRunsThem()
{
    cRecordingSeams seams;
    cSeamsInstaller installer(&seams);
    cKivApplicationRun run;
    cKivApplication* application = cKivApplication::Instance();
    // The spy is connected before the start, so no emission can slip past it.
    QSignalSpy complete(application, &cKivApplication::AllEnquiriesComplete);
    QVERIFY(!application->AreAllEnquiriesComplete());
    application->StartAndShow();
    QVERIFY(application->GetSyscallThread()->IsRunning());
    // wait() turns the event loop and counts only an emission that comes after it was called. The
    // enquiries therefore have to complete after StartAndShow() has returned, not inside it.
    QVERIFY(complete.wait(5000));
    QVERIFY(application->AreAllEnquiriesComplete());
    QCOMPARE(seams.CountCalls(QStringLiteral("UIManagersInitialEnquiryComplete")), 1);
    // Nothing to recall or reconnect: no restart task asks the connection manager.
    QTest::qWait(50);
    // The wait above gives a restart task that was queued late 50 ms to run and be recorded before
    // the count is taken.
    QCOMPARE(seams.CountCalls(QStringLiteral("ReconnectAfterRestart")), 0);
}

void tst_KivApplication::consoleModelFollowsTheSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("consoleID");
    QTest::addColumn<QString>("name");
    // An invalid QVariant means that the key is not written at all; the model then falls back to
    // 2.
    QTest::newRow("absent") << QVariant() << 2 << QStringLiteral("Dravo-50");
    QTest::newRow("2") << QVariant(2) << 2 << QStringLiteral("Dravo-50");
    QTest::newRow("3") << QVariant(3) << 3 << QStringLiteral("Dravo-140");
    // A number that names no known model also falls back to 2.
    QTest::newRow("7") << QVariant(7) << 2 << QStringLiteral("Dravo-50");
}

void tst_KivApplication::consoleModelFollowsTheSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(int, consoleID);
    QFETCH(QString, name);
    ClearEditorSettings();
    if (stored.isValid())
        EditorSettings()->setValue(QStringLiteral("Setup/ConsoleID"), stored);

    // Asked before there is an application, the static call already answers with the model the run
    // will have.
    QCOMPARE(cKivApplication::GetRunningConsoleID(), consoleID);
    cRecordingSeams seams;
    cSeamsInstaller installer(&seams);
    cKivApplicationRun run;
    cKivApplication* application = cKivApplication::Instance();
    QCOMPARE(application->GetConsoleID(), consoleID);
    QCOMPARE(application->GetConsoleString(), name);
    // Fixed for the run: a new setting counts from the next run on.
    EditorSettings()->setValue(QStringLiteral("Setup/ConsoleID"), consoleID == 3 ? 2 : 3);
    // The line above stores the other model, so store and run really differ. In the row "3" the
    // store now holds 2 while the running model must still be 3.
    QCOMPARE(cKivApplication::GetRunningConsoleID(), consoleID);
    ClearEditorSettings();
}

void tst_KivApplication::instanceAfterDestroyMakesANewOne()
{
    cRecordingSeams seams;
    cSeamsInstaller installer(&seams);
    cKivApplicationRun run;
    cKivApplication* first = cKivApplication::Instance();
    QCOMPARE(cKivApplication::Instance(), first);
    cKivApplication::DestroyInstance(true);
    // ExistingInstance() only looks. Instance() would build a new application and hide that the
    // old one is gone.
    QVERIFY(cKivApplication::ExistingInstance() == nullptr);
    // Nothing happens when there is none.
    cKivApplication::DestroyInstance(true);
    QVERIFY(cKivApplication::Instance() != nullptr);
    // One engine box for each application built: the first and the one after the destruction. The
    // repeated Instance() call in between adds none. The second application is left to the
    // destructor of the run.
    QCOMPARE(seams.CountCalls(QStringLiteral("CreateTorvBox")), 2);
}

void tst_KivApplication::surfaceRootOfARun_data()
{
    QTest::addColumn<int>("consoleID");
    QTest::addColumn<int>("displays");
    QTest::addColumn<int>("keys");
    // Both models have two soft keys to a display: 5 displays give 10 keys, 7 give 14.
    QTest::newRow("Dravo-50") << 2 << 5 << 10;
    QTest::newRow("Dravo-140") << 3 << 7 << 14;
}

// The program's own seams: the engine box and the surface root of the run. Phase 1 comes with the
// application, phase 2 with the initial enquiry; closing takes the surface down without a report.
void tst_KivApplication::surfaceRootOfARun()
{
    QFETCH(int, consoleID);
    QFETCH(int, displays);
    QFETCH(int, keys);
    ClearEditorSettings();
    EditorSettings()->setValue(QStringLiteral("Setup/ConsoleID"), consoleID);
    // No recording seams here, so the run gets the real engine box and surface.
    cSeamsInstaller installer(nullptr);
    cKivApplicationRun run;
    cKivApplication* application = cKivApplication::Instance();
    QCOMPARE(application->GetStartupFailure(), 0);
    cKivSurface* surface = application->GetSurface();
    QVERIFY(surface);
    QCOMPARE(application->GetConsoleID(), consoleID);
    // The look-up needs the registry lock, which ends with the lambda. Only the yes or no leaves
    // it, never the pointer, which could be stale once the lock is released.
    const auto exists = [](const char* name) {
        cRegistryLocker locker;
        return GetRegistryRouter()->FindObject(name) != nullptr;
    };
    QVERIFY(exists("Kiv Surface Identification"));
    QVERIFY(exists("Talkback Settings"));
    QCOMPARE(int(surface->GetDisplayDrivers().size()), displays);
    QCOMPARE(QByteArray(application->GetFirmwareVersionsMaster()->GetVersionText(1)), QByteArray("No Device"));
    QCOMPARE(QByteArray(application->GetFirmwareVersionsMaster()->GetVersionText(3)), QByteArray("No Device"));
    // Nothing of phase 2 may exist before StartAndShow(), and with no user logged in the
    // permission is refused.
    QVERIFY(!exists("Kiv Surface User Identification"));
    QVERIFY(!application->CurrentUserHasPermission(PERMISSION_SEL_KEYS));

    application->StartAndShow();
    // Phase 2 is driven by the event loop, which this macro keeps turning while it polls, for at
    // most 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(surface->IsPhase2Built(), 20000);
    QVERIFY(exists("Kiv Surface User Identification"));
    QVERIFY(exists("Surface Soft Controls"));
    QVERIFY(exists("Copy Paste Reset Manager"));
    QVERIFY(exists("Bank Switcher Manager"));
    QVERIFY(exists("Channel Mapper Discovery"));
    QVERIFY(exists("Control Surface Channel Selector Lite"));
    QVERIFY(surface->GetProcessingSection() != nullptr);
    {
        // The block releases the lock before the long wait below, which would otherwise hold the
        // registry while the log-in needs to make progress.
        cRegistryLocker locker;
        QCOMPARE(int(surface->GetSoftControlManager()->GetNumberOfSoftSwitches()), keys);
    }
    // The engine's user profiles arrive and the first user (no password) is logged in.
    QTRY_VERIFY_WITH_TIMEOUT(application->CurrentUserHasPermission(PERMISSION_SEL_KEYS), 20000);

    // Capturing starts only now, so the errors checked below are those reported while closing.
    vxtest::cReportCapture reports;
    application->Stop();
    // Destroyed here and not left to the run, because the names are looked up afterwards in the
    // router, which lives until the run ends.
    cKivApplication::DestroyInstance(true);
    QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('\n')));
    QVERIFY(!exists("Kiv Surface Identification"));
    QVERIFY(!exists("Surface Soft Controls"));
    QVERIFY(!exists("Control Surface Channel Selector Lite"));
    ClearEditorSettings();
}

VX_TEST_CLASS(tst_KivApplication)

} // namespace tst_kivapplication

#include "tst_kivapplication.moc"
