// The file event logger: reading stored files back, the line format and its escaping, rotation,
// clearing, release for shutdown and the hand-over of the USB copy.
#include "net/services/eventloggercontroller.h"
#include "net/services/eventlogtesthelpers.h"
#include "net/services/fileeventlogger.h"
#include "net/services/ownfiles.h"
#include "support/testregistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <sys/stat.h>

namespace tst_fileeventlogger {

using eventlogtest::ReadLines;
using eventlogtest::RequestList;
using eventlogtest::sListAnswer;
using eventlogtest::StoredLine;
using eventlogtest::StoredText;
using eventlogtest::Texts;
using eventlogtest::WriteLogFile;
using eventlogtest::WriteRawFile;

// The tests run a cFileEventLogger on a temporary folder and judge it by the files it leaves and
// the events it hands back. A test lays out stored files through LogPath first, then calls Start,
// because reading back and the first rotation happen at start-up. To look at what was written it
// calls ReleaseFiles or Stop, or polls the file, since LogEvent alone does not promise that the
// line is stored yet.
class tst_FileEventLogger : public QObject
{
    Q_OBJECT

private:
    // Declared before mController and so destroyed after it: the folder outlives the logger that
    // writes into it, even when cleanup has not run.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cEventLoggerController> mController;

    QString Path(const QString& name) const { return mDir->filePath(name); }
    // Index 0 is the file being written, 1 the newest one moved aside, and higher numbers are
    // older: LogPath(2) ends in EventLog.log.2.
    QString LogPath(int index = 0) const
    {
        return index == 0 ? Path(QStringLiteral("EventLog.log"))
                          : Path(QStringLiteral("EventLog.log.%1").arg(index));
    }
    cFileEventLogger* Start()
    {
        // The new controller is created before reset destroys the old one, so starting again
        // without Stop would put two loggers on the same folder for a moment. The pointer returned
        // comes from the controller and has to be fetched anew after a restart.
        mController.reset(cEventLoggerController::Create(mDir->path()));
        return mController->GetLogger();
    }
    void Stop() { mController.reset(); }
    QStringList LogFileNames() const
    {
        // The pattern takes in the current file and its numbered ones but not other files of the
        // folder. The order is that of text, so .10 comes before .2; use AllStoredLines where the
        // age matters.
        return QDir(mDir->path()).entryList({ QStringLiteral("EventLog.log*") }, QDir::Files, QDir::Name);
    }
    // The events of all stored files, oldest file first.
    QStringList AllStoredLines() const
    {
        QStringList lines;
        // Counting down from the highest rotation index to 0 puts the events in the order they
        // were logged. Indexes without a file are expected to add no lines.
        for (int index = cFileEventLogger::kLastRotationIndex; index >= 0; --index)
            lines += ReadLines(LogPath(index));
        return lines;
    }

private slots:
    void init()
    {
        // Qt Test calls this before each test function and again for each data row, so no row sees
        // the files of another.
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
    }

    void cleanup()
    {
        // The hooks are set on the class, not on one logger, and would carry over into the next
        // test. The ones set by the copy test refer to local variables of that test, which are
        // gone by now. Qt Test runs cleanup after a failed check too.
        cFileEventLogger::SetCopyLogsToUSBHooks(nullptr, nullptr);
        // Ending the logger writes its pending events, so it has to go before the folder does.
        Stop();
        mDir.reset();
    }

    void startUpReadsTheLastTwoFilesOlderFirst()
    {
        // Three files of 7, 200 and 50 lines: the list must hold 200 + 50 = 250 events, so the
        // seven of the third file stay unread. Position 199 is then the last event of the older
        // file and 200 the first of the current one.
        QVERIFY(WriteLogFile(LogPath(2), 7, QStringLiteral("second")));
        QVERIFY(WriteLogFile(LogPath(1), 200, QStringLiteral("first")));
        QVERIFY(WriteLogFile(LogPath(0), 50, QStringLiteral("current")));
        cFileEventLogger* logger = Start();

        const sListAnswer historic = RequestList(logger, true);
        QVERIFY(historic.mArrived);
        const QStringList texts = Texts(historic.mEvents);
        QCOMPARE(texts.size(), 250);
        QCOMPARE(texts.first(), QStringLiteral("first 0"));
        QCOMPARE(texts.at(199), QStringLiteral("first 199"));
        QCOMPARE(texts.at(200), QStringLiteral("current 0"));
        QCOMPARE(texts.last(), QStringLiteral("current 49"));
        QVERIFY(historic.mEvents.first().mTime.isValid());
        // With false the request asks for the events of the present run. What was read from the
        // files must not turn up there.
        QVERIFY(RequestList(logger, false).mEvents.isEmpty());

        // All 250 count as written: one new event adds one line and rewrites nothing.
        logger->LogEvent("after start");
        // The line may reach the file after LogEvent has returned, so the count is polled: 50
        // stored lines plus the new one.
        QVERIFY(QTest::qWaitFor([&] { return ReadLines(LogPath(0)).size() == 51; }, 10000));
        QCOMPARE(StoredText(ReadLines(LogPath(0)).last()), QStringLiteral("after start"));
        QCOMPARE(ReadLines(LogPath(1)).size(), 200);
    }

    void aDamagedLogFileNeitherHoldsTheStartNorIsFollowed_data()
    {
        QTest::addColumn<QString>("damage");
        // True where something other than a plain file stands at the path, which must be refused.
        // The giant files are plain, so they are opened and read in part without a refusal.
        QTest::addColumn<bool>("refused");
        QTest::newRow("a sparse 2 GB current file") << "giant current" << false;
        QTest::newRow("a sparse 2 GB older file") << "giant older" << false;
        QTest::newRow("a FIFO in place of the current file") << "fifo" << true;
        QTest::newRow("a folder in place of the current file") << "folder" << true;
        QTest::newRow("the current file a link to an outside file") << "link" << true;
    }

    void aDamagedLogFileNeitherHoldsTheStartNorIsFollowed()
    {
        QFETCH(QString, damage);
        QFETCH(bool, refused);
        // Refusals are collected outside the logger, so those of earlier tests are dropped first;
        // the count at the end then belongs to this row.
        ResetOwnFileRefusals();
        const QString outside = Path(QStringLiteral("outside.txt"));
        QVERIFY(WriteRawFile(outside, "not a log\n"));
        // The logs get a folder of their own, so that outside.txt lies beside it and not among the
        // log files.
        const QString logs = Path(QStringLiteral("logs"));
        QVERIFY(QDir().mkpath(logs));
        const QString current = logs + QStringLiteral("/EventLog.log");
        const qint64 giant = qint64(2) * 1024 * 1024 * 1024;
        if (damage.startsWith(QLatin1String("giant"))) {
            // The older file is the rotation .1; in that row there is no current file before the
            // start.
            QFile file(damage == QLatin1String("giant current") ? current : current + QStringLiteral(".1"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Growing the file by resize leaves a hole, which takes hardly any disk space where
            // the file system supports it; elsewhere the row is skipped.
            if (!file.resize(giant))
                QSKIP("the file system takes no sparse 2 GB file");
            // The position is still 0 after the resize. Without the seek the lines would land at
            // the start and the file would end in zero bytes.
            QVERIFY(file.seek(giant));
            // The line the tail starts in is not read back; the last one is.
            file.write(StoredLine(QDateTime::currentDateTime(), "a cut line"));
            file.write(StoredLine(QDateTime::currentDateTime(), "the last line"));
        } else if (damage == QLatin1String("fifo")) {
            // A plain blocking open of a FIFO waits until the other end is opened too, which
            // nobody does here. The time limits below would catch such a wait.
            QCOMPARE(::mkfifo(QFile::encodeName(current).constData(), 0600), 0);
        } else if (damage == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(current));
        } else {
            // The second argument is the link that is made, the first what it leads to: the log's
            // own name now points at outside.txt.
            QVERIFY(QFile::link(outside, current));
        }

        // Generous limits: a hang fails, a slow machine does not.
        QElapsedTimer elapsed;
        elapsed.start();
        mController.reset(cEventLoggerController::Create(logs));
        QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
        cFileEventLogger* logger = mController->GetLogger();
        const sListAnswer historic = RequestList(logger, true);
        QVERIFY(historic.mArrived);
        // Only the tail a stored file can hold is read back.
        QVERIFY(historic.mEvents.size() <= 2000);
        // A refused file yields no stored line, and last() must not be called on an empty list.
        // With the giant older file the line comes from the rotation .1.
        if (!refused)
            QCOMPARE(Texts(historic.mEvents).last(), QStringLiteral("the last line"));
        // Ending the logger with an event still to be written must not hang either, even if its
        // file cannot be opened.
        logger->LogEvent("while damaged");
        elapsed.restart();
        Stop();
        QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));

        // In the link row this shows that neither the start nor the event wrote through the link.
        QCOMPARE(ReadLines(outside), QStringList { QStringLiteral("not a log") });
        const QStringList refusals = TakeOwnFileRefusals();
        if (refused) {
            // One entry, however often the logger tried the file between its start and its end.
            QCOMPARE(refusals.size(), 1);
            QVERIFY2(refusals.first().startsWith(current), qPrintable(refusals.first()));
        } else {
            QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join(QLatin1Char('\n'))));
            // The giant current file went to the rotations; the new current one holds the event.
            QCOMPARE(StoredText(ReadLines(current).last()), QStringLiteral("while damaged"));
        }
        // What stood in place of the file is still there: the logger refuses it but does not
        // remove or replace it.
        if (damage == QLatin1String("fifo"))
            QVERIFY(QFileInfo(current).isSymLink() == false && !QFileInfo(current).isFile());
        if (damage == QLatin1String("folder"))
            QVERIFY(QFileInfo(current).isDir());
    }

    void missingFolderIsMadeAndAnEmptyCurrentFileOpened()
    {
        // Two levels are missing, deep and EventLogs, and both have to be made.
        const QString folder = Path(QStringLiteral("deep/EventLogs"));
        mController.reset(cEventLoggerController::Create(folder));
        QVERIFY(QFileInfo(folder).isDir());
        // Checked without waiting, so the current file has to exist, with no bytes in it, by the
        // time Create returns.
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/EventLog.log")));
        QCOMPARE(QFileInfo(folder + QStringLiteral("/EventLog.log")).size(), 0);
        QVERIFY(RequestList(mController->GetLogger(), true).mEvents.isEmpty());
    }

    void linesAreWrittenEscapedAndReadBackUnchanged_data()
    {
        // The first column is what is logged, the second what must stand in the file behind the
        // time and its separator.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("stored");
        // The ampersand has to be escaped before the separator: in the other order the & of the
        // new &delim; would be escaped as well and the text would not read back.
        QTest::newRow("separator and ampersand") << QByteArray("a :: b & c") << QByteArray("a&delim;b &amp; c");
        // A text that looks like an escape gets its own ampersand escaped, so reading back gives
        // &delim; again and not a separator.
        QTest::newRow("escape text itself") << QByteArray("&delim;") << QByteArray("&amp;delim;");
        QTest::newRow("escaped ampersand text") << QByteArray("&amp; :: ") << QByteArray("&amp;amp;&delim;");
        // The separator is two colons with a blank on either side. In "a::b :: :x" that is found
        // once, and the other colons stay as they are.
        QTest::newRow("colons without blanks") << QByteArray("a::b :: :x") << QByteArray("a::b&delim;:x");
        QTest::newRow("plain") << QByteArray("System Started") << QByteArray("System Started");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        // These characters must be stored as the single bytes they came in, not widened to two
        // bytes each as UTF-8 would do.
        QTest::newRow("8-bit characters") << QByteArray("Caf\xe9 \xb5s") << QByteArray("Caf\xe9 \xb5s");
    }

    void linesAreWrittenEscapedAndReadBackUnchanged()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, stored);
        cFileEventLogger* logger = Start();
        // The stored time has whole seconds, so it can lie almost a second before the moment of
        // logging: an event at 5.7 s is stored as 5 s. The second taken off here keeps it within
        // the bounds.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        logger->LogEvent(text.constData());
        // The pending event is in the file once this returns, so the file can be read without
        // waiting.
        logger->ReleaseFiles();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        QFile file(LogPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.endsWith('\n'));
        // With the closing line break taken off, any other one left would mean that the event took
        // more than one line.
        const QByteArray line = content.chopped(1);
        QVERIFY(!line.contains('\n'));
        // The first separator ends the time. One inside the text would have been escaped, and the
        // 4 added below is the length of the separator itself.
        const qsizetype at = line.indexOf(" :: ");
        QVERIFY(at > 0);
        QCOMPARE(line.mid(at + 4), stored);
        const QDateTime time = QDateTime::fromString(QString::fromLatin1(line.left(at)), Qt::TextDate);
        QVERIFY2(time.isValid(), line.constData());
        QVERIFY(time >= before && time <= after);

        // A second logger on the same folder has to undo the escaping. Stop comes first so that
        // the two never share the file.
        Stop();
        logger = Start();
        const QList<sTraceEvent> events = RequestList(logger, true).mEvents;
        QCOMPARE(events.size(), 1);
        QCOMPARE(QByteArray(events.first().mText), text);
        QCOMPARE(events.first().mTime, time);
    }

    void lineBreaksInATextDoNotSplitTheLine()
    {
        cFileEventLogger* logger = Start();
        // Each line break character becomes one blank, so "\n" gives one and "\r\n" gives two, as
        // the expected text shows.
        logger->LogEvent("first\nsecond\r\nthird");
        logger->ReleaseFiles();
        const QStringList lines = ReadLines(LogPath());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(StoredText(lines.first()), QStringLiteral("first second  third"));
    }

    void unreadableLinesBecomeEmptyEvents_data()
    {
        QTest::addColumn<QByteArray>("line");
        // Tells whether the event's time is valid. The line itself counts as one event in all the
        // rows, even when nothing in it can be read.
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        // Written in the same text form that the logger uses for its times, so the rows with a
        // good time differ in the number of their parts alone.
        const QByteArray time = QDateTime(QDate(2026, 3, 2), QTime(14, 3, 9)).toString(Qt::TextDate).toLatin1();
        QTest::newRow("two parts") << time + " :: fine" << true << QStringLiteral("fine");
        // Two to four parts are accepted: the first is the time, the second the text, and what
        // follows is ignored. One part or five give an event without time or text.
        QTest::newRow("three parts") << time + " :: one :: two" << true << QStringLiteral("one");
        QTest::newRow("four parts") << time + " :: one :: two :: three" << true << QStringLiteral("one");
        QTest::newRow("five parts") << time + " :: 1 :: 2 :: 3 :: 4" << false << QString();
        QTest::newRow("no separator") << QByteArray("no separator here") << false << QString();
        QTest::newRow("blank line") << QByteArray("") << false << QString();
        // A time that cannot be read does not cost the text: the event keeps it and has an invalid
        // time.
        QTest::newRow("bad time") << QByteArray("yesterday :: text") << false << QStringLiteral("text");
    }

    void unreadableLinesBecomeEmptyEvents()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        QVERIFY(WriteRawFile(LogPath(), line + "\n"));
        const QList<sTraceEvent> events = RequestList(Start(), true).mEvents;
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().mTime.isValid(), valid);
        QCOMPARE(events.first().Text(), text);
    }

    void rotationAtStartUp_data()
    {
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<int>("currentSize");
        // Entry 0 stands for the file .1. Origin 0 is the former current file, so a list starting
        // with 0 means that a rotation took place.
        QTest::addColumn<QList<int>>("expectedOrigins"); // origin of file 1..10 afterwards, -1 none

        QList<int> all;
        for (int i = 1; i <= 10; ++i)
            all.append(i);
        // The limit is passed only above 25000 bytes: at exactly that size the file stays, and one
        // byte more moves it.
        QTest::newRow("exactly 25000 bytes") << QList<int> { 1 } << 25000
                                             << QList<int> { 1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };
        QTest::newRow("25001 bytes, one older file") << QList<int> { 1 } << 25001
                                                     << QList<int> { 0, 1, -1, -1, -1, -1, -1, -1, -1, -1 };
        // The former .9 ends up as .10, and the former .10 is gone.
        QTest::newRow("full set drops the oldest") << all << 30000 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
        // Moving up stops at the first free number: .1 goes to the free .2 and the current file to
        // .1, while .3 stays where it is.
        QTest::newRow("gap closes from below") << QList<int> { 1, 3 } << 25001
                                               << QList<int> { 0, 1, 3, -1, -1, -1, -1, -1, -1, -1 };
    }

    void rotationAtStartUp()
    {
        QFETCH(QList<int>, present);
        QFETCH(int, currentSize);
        QFETCH(QList<int>, expectedOrigins);

        // Every file names its origin in its first line.
        QByteArray current = StoredLine(QDateTime::currentDateTime(), "origin 0");
        const QByteArray filler = StoredLine(QDateTime::currentDateTime(), "filler");
        // Whole lines are added while they fit; the line of x characters then brings the file to
        // the exact size, which the comparison confirms. A row is about a single byte, so an
        // approximate size would not do.
        while (current.size() + filler.size() <= currentSize)
            current += filler;
        current += QByteArray(currentSize - current.size() - 1, 'x') + "\n";
        QCOMPARE(current.size(), currentSize);
        QVERIFY(WriteRawFile(LogPath(), current));
        for (int index : present)
            QVERIFY(WriteRawFile(LogPath(index), StoredLine(QDateTime::currentDateTime(),
                                                             "origin " + QByteArray::number(index))));
        // The rotation has to be finished when Start returns, as the files are looked at straight
        // away.
        Start();

        for (int index = 1; index <= 10; ++index) {
            const int origin = expectedOrigins.at(index - 1);
            const QStringList lines = ReadLines(LogPath(index));
            if (origin < 0) {
                QVERIFY2(!QFileInfo::exists(LogPath(index)), qPrintable(LogPath(index)));
            } else {
                QVERIFY2(!lines.isEmpty(), qPrintable(LogPath(index)));
                QCOMPARE(StoredText(lines.first()), QStringLiteral("origin %1").arg(origin));
            }
        }
        // After a rotation the new current file is empty; without one the old file keeps its size
        // to the byte.
        const bool rotated = expectedOrigins.first() == 0;
        QCOMPARE(QFileInfo(LogPath()).size(), rotated ? 0 : currentSize);
    }

    void rotationWhileWritingLosesNothing()
    {
        // Just under the limit: the next events push it over, and the size check after every
        // tenth event moves the file aside.
        QByteArray current;
        const QByteArray filler = StoredLine(QDateTime::currentDateTime(), "old line");
        // The file ends up less than one line short of 24900 bytes, so the start itself does not
        // rotate it, and the first ten new events are enough to pass 25000.
        while (current.size() + filler.size() <= 24900)
            current += filler;
        QVERIFY(WriteRawFile(LogPath(), current));
        // Counted before the start: the new events are expected directly behind this many old
        // lines.
        const int oldLines = ReadLines(LogPath()).size();

        cFileEventLogger* logger = Start();
        for (int i = 0; i < 40; ++i)
            logger->LogEvent(QByteArray("new event " + QByteArray::number(i)).constData());
        logger->ReleaseFiles();

        QVERIFY(QFileInfo::exists(LogPath(1)));
        // Moved aside at the first check past the limit, within ten lines; the rest went on in the
        // new file.
        QVERIFY(QFileInfo(LogPath(1)).size() > 25000);
        // The first ten events are three characters longer than the filler, so at the first check
        // the file holds at most 24900 + 30 bytes plus ten filler lines, which is within this
        // bound.
        QVERIFY(QFileInfo(LogPath(1)).size() <= 25000 + 10 * filler.size());
        QVERIFY(!ReadLines(LogPath(0)).isEmpty());
        const QStringList lines = AllStoredLines();
        // Counted over all files, so a line lost or written twice during the move would show. The
        // loop below then checks the order across the two files.
        QCOMPARE(lines.size(), oldLines + 40);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(StoredText(lines.at(oldLines + i)), QStringLiteral("new event %1").arg(i));
    }

    void clearingLeavesOneEmptyFile()
    {
        for (int index = 0; index <= 3; ++index)
            QVERIFY(WriteLogFile(LogPath(index), 5, QStringLiteral("file %1").arg(index)));
        // A file of another name in the same folder, which the clearing must leave alone.
        QVERIFY(WriteLogFile(Path(QStringLiteral("Other.log")), 3, QStringLiteral("other")));
        cFileEventLogger* logger = Start();
        logger->LogError("an error");
        logger->LogEvent("an event");
        QVERIFY(logger->HasErrorOccurred());

        int cleared = 0;
        QObject context;
        // The context object lives in the test's thread, so the lambda runs there whichever thread
        // sends the signal. It is destroyed before the counter, which ends the connection in time.
        connect(logger, &cBaseEventLogger::EventLogsCleared, &context, [&cleared] { ++cleared; });
        logger->PermanentlyRemoveAllLogs();
        // The signal has to come last: the files, the error flag and both event lists are checked
        // right after it.
        QTRY_COMPARE_WITH_TIMEOUT(cleared, 1, 10000);

        QCOMPARE(LogFileNames(), QStringList { QStringLiteral("EventLog.log") });
        QCOMPARE(QFileInfo(LogPath()).size(), 0);
        QVERIFY(QFileInfo::exists(Path(QStringLiteral("Other.log"))));
        QVERIFY(!logger->HasErrorOccurred());
        QVERIFY(RequestList(logger, true).mEvents.isEmpty());
        QVERIFY(RequestList(logger, false).mEvents.isEmpty());

        // The log goes on in the new file.
        logger->LogEvent("after clearing");
        logger->ReleaseFiles();
        QCOMPARE(ReadLines(LogPath()).size(), 1);
        // Still one: writing on after the clearing must not announce another.
        QCOMPARE(cleared, 1);
    }

    void releaseWritesEverythingOnceAndLaterEventsStayInMemory()
    {
        cFileEventLogger* logger = Start();
        for (int i = 0; i < 5; ++i)
            logger->LogEvent(QByteArray("pending " + QByteArray::number(i)).constData());
        logger->ReleaseFiles();
        QCOMPARE(ReadLines(LogPath()).size(), 5);

        logger->ReleaseFiles(); // returns at once
        logger->LogEvent("after release");
        // Five events from before the release and one after it: the logger still takes and lists
        // events, though it no longer stores them.
        QTRY_COMPARE_WITH_TIMEOUT(RequestList(logger, false).mEvents.size(), 6, 10000);
        Stop(); // the logger's end does not write again
        const QStringList lines = ReadLines(LogPath());
        QCOMPARE(lines.size(), 5);
        QCOMPARE(StoredText(lines.last()), QStringLiteral("pending 4"));
    }

    void stopWritesPendingEvents()
    {
        cFileEventLogger* logger = Start();
        logger->LogEvent("written at the end");
        // There is no ReleaseFiles here, so the end of the logger alone has to write the event.
        Stop();
        const QStringList lines = ReadLines(LogPath());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(StoredText(lines.first()), QStringLiteral("written at the end"));
    }

    void usbArchivePathIsNamedAfterTheDateAndTime()
    {
        const QDateTime when(QDate(2026, 3, 2), QTime(14, 3, 9));
        // The folder is given once with a closing slash and once without, and both must give the
        // same path. Parts of the date and time below ten get a leading zero, so the hour, minute
        // and second 14, 3 and 9 become 140309.
        QCOMPARE(cFileEventLogger::BuildUSBArchivePath(QStringLiteral("/media/user/STICK/"), when),
                 QStringLiteral("/media/user/STICK/VessmarkDravo/EventLogs/20260302-140309.tar"));
        QCOMPARE(cFileEventLogger::BuildUSBArchivePath(QStringLiteral("/media/user/STICK"), when),
                 QStringLiteral("/media/user/STICK/VessmarkDravo/EventLogs/20260302-140309.tar"));
    }

    void copyToUSBWritesPendingEventsFirst()
    {
        QString archivedFolder;
        QString archivePath;
        QStringList linesSeen;
        QThread* archiverThread = nullptr;
        const QString usb = Path(QStringLiteral("usb/"));
        // The first hook gives the folder of the stick, the second stands in for the archiver and
        // reports success. The second one stores into the test's variables by reference, so the
        // test reads them only after the finished signal.
        cFileEventLogger::SetCopyLogsToUSBHooks([usb] { return usb; },
            [&](const QString& folder, const QString& path) {
                archivedFolder = folder;
                archivePath = path;
                // Read at the moment of archiving: the event is found here only if it was written
                // before the archiver was called.
                linesSeen = ReadLines(QDir(folder).filePath(QStringLiteral("EventLog.log")));
                archiverThread = QThread::currentThread();
                return true;
            });

        cFileEventLogger* logger = Start();
        bool finished = false;
        QObject context;
        connect(logger, &cFileEventLogger::LogsFinishedCopyingToUSB, &context, [&finished] { finished = true; });
        logger->LogEvent("before the copy");
        logger->RequestCopyLogsToUSB();
        QTRY_VERIFY_WITH_TIMEOUT(finished, 10000);

        // Compared in canonical form, so links in the temporary path or a closing slash make no
        // difference. The slash is asked for separately below.
        QCOMPARE(QDir(archivedFolder).canonicalPath(), QDir(mDir->path()).canonicalPath());
        QVERIFY(archivedFolder.endsWith(QLatin1Char('/')));
        // The time of the copy is not known to the test, so its digits are matched by pattern. The
        // folder is escaped because its characters could mean something in an expression.
        QVERIFY2(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(usb)
                                    + QStringLiteral("VessmarkDravo/EventLogs/\\d{8}-\\d{6}\\.tar$"))
                     .match(archivePath)
                     .hasMatch(),
                 qPrintable(archivePath));
        QCOMPARE(linesSeen.size(), 1);
        QCOMPARE(StoredText(linesSeen.first()), QStringLiteral("before the copy"));
        // The archiver has to run in the controller's thread, so a slow copy does not hold up the
        // caller.
        QCOMPARE(archiverThread, mController->GetThread());
    }

    void copyToUSBWithoutArchiveManagerIsReported()
    {
        // No hooks are set, as cleanup removes them after each test.
        cFileEventLogger* logger = Start();
        bool finished = false;
        QObject context;
        connect(logger, &cFileEventLogger::LogsFinishedCopyingToUSB, &context, [&finished] { finished = true; });
        bool reported = false;
        connect(logger, &cBaseEventLogger::ErrorEventOccurred, &context, [&reported](sTraceEvent event) {
            // Once true it stays true, so another error event arriving later cannot undo the
            // match.
            reported = reported || event.Text().contains(QStringLiteral("not available: no archive manager"));
        });
        logger->RequestCopyLogsToUSB();
        // The finished signal comes even though nothing was copied, so whoever waits for it is not
        // left waiting. The reason arrives separately as an error event.
        QTRY_VERIFY_WITH_TIMEOUT(finished, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(reported, 10000);
        QVERIFY(logger->HasErrorOccurred());
    }
};

VX_TEST_CLASS(tst_FileEventLogger)

} // namespace tst_fileeventlogger

#include "tst_fileeventlogger.moc"
