// The embedded fonts with their substitutes, and the orderly system shutdown.
#include "editor/app/applicationutility.h"
#include "editor/app/editortesthelpers.h"
#include "editor/app/kivapplication.h"
#include "net/core/registryrouter.h"
#include "net/services/datafolders.h"
#include "net/services/eventloggercontroller.h"
#include "net/transport/networkconnection.h"
#include "resources/artworkresources.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace tst_applicationutility {

using editortest::FreeLoopbackPort;
using editortest::cRecordingSeams;
using editortest::cSeamsInstaller;

// Checks the program's fonts and its shutdown through the static functions of cApplicationUtility.
// The font tests compare the path list with the artwork tables, load the faces either in one call
// or split between a worker and the GUI thread, and ask Qt which family it really uses.
// Application fonts and substitutions belong to the whole process, so tests that need a bare start
// clear them first. The last test runs a whole application against recording seams, shuts it down
// and then reads what is left in memory and on disk.
class tst_ApplicationUtility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void allFontsLoadInOrder();
    void familiesResolveToTheirSubstitutes_data();
    void familiesResolveToTheirSubstitutes();
    void missingFontIsReportedAndSkipped();
    void facesAddedOnAWorkerServeTheGuiThread();
    void shutDownSystem();
};

void tst_ApplicationUtility::initTestCase()
{
    // Faces already added in this process would otherwise count towards the first test.
    cApplicationUtility::RemoveApplicationFonts();
}

void tst_ApplicationUtility::allFontsLoadInOrder()
{
    const QStringList paths = cApplicationUtility::GetFontResourcePaths();
    QCOMPARE(paths.size(), 27);
    QCOMPARE(paths.first(), QStringLiteral(":/arial.ttf"));
    QCOMPARE(paths.last(), QStringLiteral(":/wqy-microhei-lite.ttc"));
    // The font table has a file for every name, in the same order.
    QStringList tableNames;
    for (const sArtworkFontFile& file : ArtworkFontFiles())
        tableNames << QStringLiteral(":/") + file.mResourceName;
    QCOMPARE(tableNames, paths);

    vxtest::cReportCapture capture;
    // The return value is the number of faces loaded, so 27 means that no path of the list was
    // skipped.
    QCOMPARE(cApplicationUtility::LoadFonts(), 27);
    QVERIFY2(capture.Errors().isEmpty(), qPrintable(capture.Errors().join(QLatin1Char('\n'))));
}

void tst_ApplicationUtility::familiesResolveToTheirSubstitutes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("substitute");
    for (const sArtworkFontSubstitute& row : ArtworkFontSubstitutes())
        QTest::newRow(qPrintable(row.mFamily)) << row.mFamily << row.mSubstitute;
}

void tst_ApplicationUtility::familiesResolveToTheirSubstitutes()
{
    QFETCH(QString, family);
    QFETCH(QString, substitute);
    // Loading again for each row lets a single row run on its own.
    cApplicationUtility::LoadFonts();
    // QFontInfo gives the family that was matched, whereas QFont::family() would only repeat the
    // name asked for.
    const QFontInfo info(QFont(family, 10));
    QCOMPARE(info.family(), substitute);
}

void tst_ApplicationUtility::missingFontIsReportedAndSkipped()
{
    vxtest::cReportCapture capture;
    QVERIFY(!cApplicationUtility::LoadFont(QStringLiteral(":/missing-face.ttf")));
    QCOMPARE(capture.CountErrors(QStringLiteral("Font could not be loaded. Path: \":/missing-face.ttf\"")), 1);
    // A real face still loads after the failure, so one missing file does not stop those after it.
    QVERIFY(cApplicationUtility::LoadFont(QStringLiteral(":/swissck.ttf")));
}

// The start adds the faces on a worker while the GUI thread goes on (with font engines of its own
// made before), then finishes on the GUI thread: the same fonts and substitutes as LoadFonts, and
// a face the worker could not add is reported there, once.
void tst_ApplicationUtility::facesAddedOnAWorkerServeTheGuiThread()
{
    cApplicationUtility::RemoveApplicationFonts();
    // Substitutions outlive the removal of the faces, so those set by earlier tests have to go
    // too, or the checks below could pass without FinishFonts.
    for (const sArtworkFontSubstitute& row : ArtworkFontSubstitutes())
        QFont::removeSubstitutions(row.mFamily);
    // Measuring text makes the GUI thread create a font engine before the worker adds any face.
    QVERIFY(QFontMetrics(QFont(QStringLiteral("Arial"), 10)).height() > 0);

    // The placeholder shows that the worker ran: only an assignment from AddFontFaces can turn it
    // into the empty list expected below.
    QStringList failed { QStringLiteral("not run") };
    QThread* worker = QThread::create([&failed] { failed = cApplicationUtility::AddFontFaces(); });
    worker->start();
    // Once the wait succeeds the thread has ended, so reading the list it wrote cannot race with
    // it.
    QVERIFY(worker->wait(60000));
    delete worker;
    QCOMPARE(failed, QStringList());

    vxtest::cReportCapture capture;
    QCOMPARE(cApplicationUtility::FinishFonts(failed), 27);
    QVERIFY2(capture.Errors().isEmpty(), qPrintable(capture.Errors().join(QLatin1Char('\n'))));
    for (const sArtworkFontSubstitute& row : ArtworkFontSubstitutes())
        QCOMPARE(QFontInfo(QFont(row.mFamily, 10)).family(), row.mSubstitute);

    const QStringList missing { QStringLiteral(":/missing-face.ttf") };
    // The count follows the list of failures handed in: 27 with none, 27 - 1 = 26 with one,
    // although every face was added above.
    QCOMPARE(cApplicationUtility::FinishFonts(missing), 26);
    // The capture spans both FinishFonts calls, so the error comes from the second one alone.
    QCOMPARE(capture.CountErrors(QStringLiteral("Font could not be loaded. Path: \":/missing-face.ttf\"")), 1);
}

void tst_ApplicationUtility::shutDownSystem()
{
    cRecordingSeams seams;
    // Gives the run a box to destroy, which the count of one DestroyTorvBox call relies on.
    seams.mMakeTorvBox = true;
    cSeamsInstaller installer(&seams);
    // A marker left by an earlier run would satisfy the check at the end.
    QFile::remove(GetShutdownSuccessfulFile());
    // Declared before the logger and removed at the end of the scope, so the folder outlasts the
    // logger deleted on the last line.
    QTemporaryDir logs;
    cEventLoggerController* logger = cEventLoggerController::Create(logs.path());

    cNetworkConnection::InstallRouterHook();
    cNetworkConnection::SetTCPPort(0);
    cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
    // Aims discovery at a free port of this machine instead of the network.
    cKivApplication::SetDiscoveryDestination(QHostAddress(QHostAddress::LocalHost), FreeLoopbackPort());
    {
        vxtest::cTestRuntime runtime(1);
        cKivApplication* application = cKivApplication::Instance();
        application->StartAndShow();
        // Shows that the connection was up, so its absence after the shutdown means something.
        QVERIFY(cNetworkConnection::ExistingInstance()->GetLostCommsReceiver() != nullptr);

        cApplicationUtility::ShutDownSystem();

        // These checks stand inside the block, while the test runtime still exists, so its
        // destructor cannot be what removed the instances.
        QVERIFY(cKivApplication::ExistingInstance() == nullptr);
        QVERIFY(cNetworkConnection::ExistingInstance() == nullptr);
        QVERIFY(!AreActionTicksEnabled());
        // The simulated surface dialog stays for the page that ends the program.
        QCOMPARE(seams.CountCalls(QStringLiteral("DeleteEditorGUIDialog")), 0);
        QCOMPARE(seams.CountCalls(QStringLiteral("DestroyTorvBox")), 1);
    }
    cNetworkConnection::SetNetworkConnectionAccessAllowed(false);

    const QFileInfo marker(GetShutdownSuccessfulFile());
    QVERIFY(marker.exists());
    // The marker carries no content; its existence alone is the sign.
    QCOMPARE(marker.size(), 0);
    // The log is complete on disk: the shutdown is written, after the run's start. (Reports of the
    // teardown itself may follow it.)
    QFile log(logs.filePath(QStringLiteral("EventLog.log")));
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // -1 stands for not found, and a later match replaces an earlier one, so each index ends at
    // the last such line.
    qsizetype started = -1;
    qsizetype shutdown = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].endsWith(QStringLiteral(" :: System Started")))
            started = i;
        if (lines[i].endsWith(QStringLiteral(" :: System Shutdown")))
            shutdown = i;
    }
    QVERIFY2(shutdown >= 0, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(started < shutdown);
    delete logger;
}

VX_TEST_CLASS(tst_ApplicationUtility)

} // namespace tst_applicationutility

#include "tst_applicationutility.moc"
