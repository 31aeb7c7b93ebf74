// The event log's copy to a USB drive through the archive manager: the log folder lands as a
// bzip2-compressed tar archive named after the date and time in VessmarkDravo/EventLogs of the
// chosen drive folder; without a drive folder nothing is written.
#include "console/show/eventlogusbcopy.h"
#include "console/show/showtesthelpers.h"
#include "net/files/filemanager.h"
#include "net/services/eventloggercontroller.h"
#include "net/services/fileeventlogger.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace tst_eventlogusbcopy {

// Each test runs on a fresh temporary data tree, with the copy function installed before the
// logger controller is created; cleanup takes them down in the reverse order. Copy() turns the
// logger's asynchronous request into a blocking step, so a test can look at the drive folder
// straight after it. The first test makes that folder itself and the second does not, so there a
// folder found afterwards could only come from the copy.
class tst_EventLogUSBCopy : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<vxtest::cTemporaryDataTree> mTree;
    std::unique_ptr<cEventLoggerController> mController;

    QString USBFolder() const { return mTree->Path() + "/usb/"; }
    // Asks for the copy and waits until the logger says it has finished.
    void Copy()
    {
        cFileEventLogger* logger = mController->GetLogger();
        bool finished = false;
        QObject context;
        // Connected before the request, so that a finish told at once is not missed. The context
        // is declared after the flag and so destroyed before it, which ends the connection while
        // the captured flag still exists.
        connect(logger, &cFileEventLogger::LogsFinishedCopyingToUSB, &context, [&finished] { finished = true; });
        logger->RequestCopyLogsToUSB();
        QVERIFY(vxshowtest::WaitFor([&] { return finished; }));
    }

private slots:
    void init()
    {
        mTree = std::make_unique<vxtest::cTemporaryDataTree>();
        QVERIFY(mTree->IsValid());
        InstallEventLogCopyToUSB();
        mController.reset(cEventLoggerController::Create(mTree->Path() + "/EventLogs"));
        QVERIFY(mController);
    }
    void cleanup()
    {
        mController.reset();
        RemoveEventLogCopyToUSB();
        mTree.reset();
    }

    void logsArePackedIntoTheDrivesEventLogsFolder()
    {
        QVERIFY(QDir().mkpath(USBFolder()));
        cFileManager::Instance()->SetUSBPaths(USBFolder(), USBFolder());
        mController->GetLogger()->LogEvent("before the copy");
        Copy();

        const QDir logs(USBFolder() + "VessmarkDravo/EventLogs");
        const QStringList files = logs.entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // Anchored at both ends, so a leftover name such as one ending in .tar.part would not
        // match.
        QVERIFY2(QRegularExpression("^\\d{8}-\\d{6}\\.tar$").match(files.first()).hasMatch(), qPrintable(files.first()));
        const QString archive = logs.filePath(files.first());
        // The bzip2 signature is looked for in the raw bytes, because the name says only .tar.
        QVERIFY(vxshowtest::ReadAll(archive).startsWith("BZh"));
        const vxshowtest::sReadArchive read = vxshowtest::ReadTestArchive(archive);
        QCOMPARE(read.mFormat, ARCHIVE_FORMAT_TAR_USTAR);
        QVERIFY2(read.mPaths.contains("EventLogs/EventLog.log"), qPrintable(read.mPaths.join(' ')));
        QVERIFY(read.mContents.value("EventLogs/EventLog.log").contains("before the copy"));
    }

    void withoutADriveFolderNothingIsWritten()
    {
        cFileManager::Instance()->ClearUSBPaths();
        vxtest::cReportCapture reports;
        // With an empty drive folder the target path would become relative and land in the working
        // directory, so that place is checked too.
        const QString workingDirectory = QDir::currentPath();
        Copy();
        QVERIFY(reports.HasError("No USB drive chosen: event logs not copied"));
        QVERIFY(!QFileInfo::exists(workingDirectory + "/VessmarkDravo"));
        QVERIFY(!QFileInfo::exists(mTree->Path() + "/usb"));
    }
};

VX_TEST_CLASS(tst_EventLogUSBCopy)

} // namespace tst_eventlogusbcopy

#include "tst_eventlogusbcopy.moc"
