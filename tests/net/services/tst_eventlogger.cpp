// The event-log interface: the running logger and its absence, the error reporter's lines as
// events, the error flag, the recent and historic lists, the 511-character limit and logging
// from several threads at once.
#include "net/core/errorreport.h"
#include "net/core/connectionrights.h"
#include "net/core/linesource.h"
#include "net/core/vxnetmessage.h"
#include "net/services/eventlogger.h"
#include "net/services/eventloggercontroller.h"
#include "net/services/eventlogtesthelpers.h"
#include "net/services/fileeventlogger.h"
#include "net/services/repeatederrorfilter.h"
#include "support/manualclock.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaType>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <QThread>
#include <memory>
#include <thread>
#include <vector>

namespace tst_eventlogger {

using eventlogtest::ReadLines;
using eventlogtest::RequestList;
using eventlogtest::sListAnswer;
using eventlogtest::StoredText;
using eventlogtest::Texts;
using eventlogtest::WriteLogFile;

// A logger whose readiness the test sets, from any thread.
class cReadyLogger : public cBaseEventLogger
{
public:
    using cBaseEventLogger::SetStarted;
};

class tst_EventLogger : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cEventLoggerController> mController;

    cFileEventLogger* Start()
    {
        mController.reset(cEventLoggerController::Create(mDir->path()));
        return mController->GetLogger();
    }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
    }

    void cleanup()
    {
        mController.reset();
        mDir.reset();
    }

    void metaTypesAreRegistered()
    {
        RegisterTraceEventMetaTypes();
        QVERIFY(QMetaType::fromName("sTraceEvent").isValid());
        QVERIFY(QMetaType::fromName("QList<sTraceEvent>").isValid());
    }

    // The start waits for the logger thread without polling: a logger made ready on another
    // thread wakes the waiter, one made ready before the wait is seen at once, and one never made
    // ready ends the wait at its limit with false.
    void waitForTheStartEndsOnReadyOrAtTheLimit()
    {
        cReadyLogger never;
        QVERIFY(!never.WaitUntilStarted(20));
        QVERIFY(!never.IsStarted());

        cReadyLogger before;
        before.SetStarted();
        QVERIFY(before.WaitUntilStarted(0));

        cReadyLogger later;
        std::thread thread([&later] { later.SetStarted(); });
        const bool started = later.WaitUntilStarted(60000);
        thread.join();
        QVERIFY(started);
        QVERIFY(later.IsStarted());
    }

    // The program's start continues from the logger's ready signal instead of waiting: a logger
    // ready before is continued from the event loop (not inside the call), one made ready later on
    // another thread when its signal arrives, on the context's thread; one never ready after the
    // limit with the error line, once; a context gone first is never called back.
    void theStartContinuesOnceTheLoggerIsReady()
    {
        QObject context;
        QThread* const gui = QThread::currentThread();

        cReadyLogger before;
        before.SetStarted();
        int beforeCalls = 0;
        before.WhenStarted(&context, [&beforeCalls] { ++beforeCalls; }, 60000);
        QCOMPARE(beforeCalls, 0);
        QTRY_COMPARE(beforeCalls, 1);

        cReadyLogger later;
        int laterCalls = 0;
        QThread* calledOn = nullptr;
        later.WhenStarted(&context, [&] { ++laterCalls; calledOn = QThread::currentThread(); }, 60000);
        QCoreApplication::processEvents();
        QCOMPARE(laterCalls, 0);
        std::thread thread([&later] { later.SetStarted(); });
        thread.join();
        QTRY_COMPARE(laterCalls, 1);
        QCOMPARE(calledOn, gui);

        vxtest::cReportCapture reports;
        cReadyLogger never;
        int neverCalls = 0;
        QElapsedTimer clock;
        clock.start();
        never.WhenStarted(&context, [&neverCalls] { ++neverCalls; }, 50);
        QTRY_COMPARE(neverCalls, 1);
        QVERIFY(clock.elapsed() >= 50);
        QVERIFY2(reports.HasError(QStringLiteral("Event logger did not start within 50 ms")),
                 qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        // Ready after the limit: the start has gone on already and is not continued twice.
        never.SetStarted();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(neverCalls, 1);
        QCOMPARE(beforeCalls, 1);
        QCOMPARE(laterCalls, 1);
        QTRY_COMPARE(context.children().size(), 0);

        cReadyLogger gone;
        int goneCalls = 0;
        {
            QObject shortLived;
            gone.WhenStarted(&shortLived, [&goneCalls] { ++goneCalls; }, 20);
            gone.SetStarted();
        }
        QElapsedTimer past;
        past.start();
        while (past.elapsed() < 40)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 40);
        QCOMPARE(goneCalls, 0);
    }

    void instanceExistsOnlyWhileTheLoggerRuns()
    {
        QTest::ignoreMessage(QtDebugMsg, "Event Logger has not been created yet!");
        QVERIFY(cEventLogger::Instance() == nullptr);

        cFileEventLogger* logger = Start();
        QVERIFY(cEventLogger::Instance() == logger);
        QVERIFY(cBaseEventLogger::Instance() == logger);

        mController.reset();
        QTest::ignoreMessage(QtDebugMsg, "Event Logger has not been created yet!");
        QVERIFY(cEventLogger::Instance() == nullptr);
        // Reports after the logger has gone reach only the console.
        QTest::ignoreMessage(QtDebugMsg, "Event Logger has not been created yet!");
        const QByteArray out = vxtest::CaptureStdout([] { VX_REPORT_ERROR("after the logger %d", 1); });
        QVERIFY(out.startsWith("ERROR: after the logger 1\t("));
    }

    void reporterLinesBecomeEvents()
    {
        cFileEventLogger* logger = Start();
        QList<sTraceEvent> errors;
        QList<sTraceEvent> events;
        connect(logger, &cBaseEventLogger::ErrorEventOccurred, this,
                [&errors](sTraceEvent event) { errors.append(event); }, Qt::DirectConnection);
        connect(logger, &cBaseEventLogger::EventOccurred, this,
                [&events](sTraceEvent event) { events.append(event); }, Qt::DirectConnection);

        const int line = __LINE__ + 1;
        const QByteArray out = vxtest::CaptureStdout([] { VX_REPORT_ERROR("Failed to open %s", "thing"); });
        const QByteArray errorLine = "ERROR: Failed to open thing\t(" + QByteArray(__FILE__) + ":"
            + QByteArray::number(line) + ")";
        QCOMPARE(out, errorLine + "\n");
        QCOMPARE(errors.size(), 1);
        QCOMPARE(QByteArray(errors.first().mText), errorLine);
        QVERIFY(events.isEmpty());
        QVERIFY(logger->HasErrorOccurred());

        const QByteArray eventOut = vxtest::CaptureStdout([] { VX_REPORT_EVENT("Connection made to %s", "10.0.0.7"); });
        QVERIFY(eventOut.isEmpty());
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().Text(), QStringLiteral("Connection made to 10.0.0.7"));
        QCOMPARE(errors.size(), 1);

        // Both reach the list and the file in order.
        const QStringList recent = Texts(RequestList(logger, false).mEvents);
        QCOMPARE(recent, (QStringList { QString::fromLatin1(errorLine), QStringLiteral("Connection made to 10.0.0.7") }));
        logger->ReleaseFiles();
        const QStringList lines = ReadLines(mDir->filePath(QStringLiteral("EventLog.log")));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(StoredText(lines.at(1)), QStringLiteral("Connection made to 10.0.0.7"));
    }

    void onlyLogErrorSetsTheErrorFlag_data()
    {
        QTest::addColumn<int>("kind"); // 0 LogEvent, 1 LogMessage, 2 LogError
        QTest::addColumn<bool>("error");
        QTest::newRow("LogEvent") << 0 << false;
        QTest::newRow("LogMessage") << 1 << false;
        QTest::newRow("LogError") << 2 << true;
    }

    void onlyLogErrorSetsTheErrorFlag()
    {
        QFETCH(int, kind);
        QFETCH(bool, error);
        cFileEventLogger* logger = Start();
        cEventLogger* log = cEventLogger::Instance();
        int errorSignals = 0;
        int eventSignals = 0;
        connect(logger, &cBaseEventLogger::ErrorEventOccurred, this, [&errorSignals] { ++errorSignals; },
                Qt::DirectConnection);
        connect(logger, &cBaseEventLogger::EventOccurred, this, [&eventSignals] { ++eventSignals; },
                Qt::DirectConnection);

        if (kind == 0)
            log->LogEvent("text");
        else if (kind == 1)
            log->LogMessage("text");
        else
            log->LogError("text");

        QCOMPARE(log->HasErrorOccurred(), error);
        QCOMPARE(errorSignals, error ? 1 : 0);
        QCOMPARE(eventSignals, error ? 0 : 1);
        QCOMPARE(Texts(RequestList(logger, false).mEvents), QStringList { QStringLiteral("text") });
    }

    void recentAndHistoricListsSplitAtTheStart()
    {
        QVERIFY(WriteLogFile(mDir->filePath(QStringLiteral("EventLog.log")), 25, QStringLiteral("stored")));
        cFileEventLogger* logger = Start();
        for (int i = 0; i < 15; ++i)
            logger->LogEvent(QByteArray("new " + QByteArray::number(i)).constData());

        const sListAnswer recent = RequestList(logger, false, 1, 2, 3);
        QVERIFY(recent.mArrived);
        QCOMPARE(recent.mEvents.size(), 15);
        QCOMPARE(recent.mEvents.first().Text(), QStringLiteral("new 0"));
        QCOMPARE(recent.mEvents.last().Text(), QStringLiteral("new 14"));
        QCOMPARE(recent.mA, UWORD(1));
        QCOMPARE(recent.mB, UWORD(2));
        QCOMPARE(recent.mC, UWORD(3));

        const sListAnswer historic = RequestList(logger, true, 7, 0, 65535);
        QCOMPARE(historic.mEvents.size(), 25);
        QCOMPARE(historic.mEvents.first().Text(), QStringLiteral("stored 0"));
        QCOMPARE(historic.mEvents.last().Text(), QStringLiteral("stored 24"));
        QCOMPARE(historic.mA, UWORD(7));
        QCOMPARE(historic.mC, UWORD(65535));
    }

    void longTextsKeep511Characters_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kept");
        QTest::newRow("511") << 511 << 511;
        QTest::newRow("512") << 512 << 511;
        QTest::newRow("2000") << 2000 << 511;
    }

    void longTextsKeep511Characters()
    {
        QFETCH(int, length);
        QFETCH(int, kept);
        QByteArray text;
        for (int i = 0; i < length; ++i)
            text += char('a' + i % 26);
        cFileEventLogger* logger = Start();
        logger->LogEvent(text.constData());
        const QList<sTraceEvent> recent = RequestList(logger, false).mEvents;
        QCOMPARE(recent.size(), 1);
        QCOMPARE(QByteArray(recent.first().mText), text.left(kept));

        // The stored line reads back the same.
        mController.reset();
        logger = Start();
        const QList<sTraceEvent> historic = RequestList(logger, true).mEvents;
        QCOMPARE(historic.size(), 1);
        QCOMPARE(QByteArray(historic.first().mText), text.left(kept));
    }

    // A flood of one error (a damaged file of 100,000 rows, a peer repeating a bad message) is
    // logged up to the bound of its place and one count: the stored history stays in the log.
    void aFloodOfOneErrorKeepsTheHistory()
    {
        constexpr int kFlood = 100000;
        constexpr int kBound = cRepeatedErrorFilter::kMaxErrorsPerPlace;
        QVERIFY(WriteLogFile(mDir->filePath(QStringLiteral("EventLog.log")), 25, QStringLiteral("stored")));
        cFileEventLogger* logger = Start();
        vxtest::CaptureStdout([] {
            for (int row = 0; row < kFlood; ++row)
                VX_REPORT_ERROR("Library \"big\": row %d dropped", row);
            VX_REPORT_ERROR("another kind");
        });
        logger->ReleaseFiles();

        QStringList texts;
        for (int index = cFileEventLogger::kLastRotationIndex; index >= 0; --index) {
            const QString name = index == 0 ? QStringLiteral("EventLog.log") : QStringLiteral("EventLog.log.%1").arg(index);
            for (const QString& line : ReadLines(mDir->filePath(name)))
                texts << cFileEventLogger::UnescapeEventText(StoredText(line));
        }
        QVERIFY2(texts.size() >= 25 + kBound + 2 && texts.size() <= 25 + kBound + 6,
                 qPrintable(QString::number(texts.size())));
        for (int i = 0; i < 25; ++i)
            QCOMPARE(texts.at(i), QStringLiteral("stored %1").arg(i));
        QVERIFY(texts.at(25).startsWith(QStringLiteral("ERROR: Library \"big\": row 0 dropped\t(")));
        QVERIFY(texts.filter(QStringLiteral("another kind")).size() == 1);
        // Every error is accounted for: each logged in full or counted in a summary.
        qint64 accounted = 0;
        const QRegularExpression summary(
            QStringLiteral("^(\\d+) more errors? from the same place left out, the first: ERROR: Library \"big\": row \\d+ dropped"));
        for (const QString& text : texts) {
            if (text.contains(QStringLiteral("dropped")) && text.startsWith(QStringLiteral("ERROR: ")))
                ++accounted;
            const QRegularExpressionMatch match = summary.match(text);
            if (match.hasMatch())
                accounted += match.captured(1).toLongLong();
        }
        QCOMPARE(accounted, qint64(kFlood));
    }

    // The lines raised for a peer's connections, while their writes are carried out and on their
    // own threads (made, ended), errors and events of every other place alike, are logged as the
    // host's up to its bound and counted past it: one line tells the count when the window is
    // over, an error when errors were left out. A connection's lines after it closed and those of
    // another connection of the host count with it; the program's own lines and those of the link
    // to its unit are not held back; a host that goes on counts only.
    void aPeerHostsLinesAreBoundedAsAWhole()
    {
        constexpr int kBound = cConnectionLineBound::kMaxLinesPerWindow;
        cConnectionRights& rights = cConnectionRights::Instance();
        rights.ConnectionOpened(5, false, "192.0.2.5");
        rights.ConnectionOpened(6, false, "192.0.2.5");
        rights.ConnectionOpened(7, true, "192.0.2.70");
        vxtest::cManualClock clock;
        cFileEventLogger* logger = Start();
        logger->SetClock(&clock);
        QStringList errors;
        connect(logger, &cBaseEventLogger::ErrorEventOccurred, this,
                [&errors](sTraceEvent event) { errors << event.Text(); }, Qt::DirectConnection);
        QStringList expected;
        // The peer's writes on connection 5, its second connection's own thread, its first
        // connection's writes still handled after it closed, and the unit link's writes between.
        const auto raise = [&](int i) {
            const QByteArray text = "peer line " + QByteArray::number(i);
            if (i % 2 == 0)
                logger->LogError(text.constData());
            else
                logger->LogEvent(text.constData());
            if (i < kBound)
                expected << QString::fromLatin1(text);
        };
        for (int i = 0; i < kBound + 100; ++i) {
            if (i == kBound / 2)
                rights.ConnectionClosed(5);
            if (i % 3 == 0) {
                std::thread([&] {
                    const cLineSourceScope connection(6, "192.0.2.5");
                    raise(i);
                }).join();
            } else {
                const cWriterScope peer(5);
                raise(i);
            }
            if (i % 50 == 0) {
                const cWriterScope unit(7);
                const QByteArray text = "unit line " + QByteArray::number(i);
                logger->LogEvent(text.constData());
                expected << QString::fromLatin1(text);
            }
        }
        logger->LogEvent("own line");
        expected << QStringLiteral("own line");
        clock.Advance(cConnectionLineBound::kDefaultWindowMs);
        {
            const cWriterScope peer(6);
            logger->LogEvent("peer line after the window");
        }
        logger->ReleaseFiles();
        logger->SetClock(nullptr);
        rights.ConnectionClosed(6);
        rights.ConnectionClosed(7);

        const QStringList summaries { QStringLiteral("100 more lines from host 192.0.2.5 not logged"),
                                      QStringLiteral("1 more line from host 192.0.2.5 not logged") };
        expected += summaries;
        QStringList texts;
        for (int index = cFileEventLogger::kLastRotationIndex; index >= 0; --index) {
            const QString name = index == 0 ? QStringLiteral("EventLog.log") : QStringLiteral("EventLog.log.%1").arg(index);
            for (const QString& line : ReadLines(mDir->filePath(name)))
                texts << cFileEventLogger::UnescapeEventText(StoredText(line));
        }
        QCOMPARE(texts, expected);
        QVERIFY(errors.contains(summaries.first()));
        QVERIFY(!errors.contains(summaries.last()));
    }

    // Errors of one place within a second, texts that differ in a name or a number and a repeat:
    // each is logged in full and signalled, so the warning button and an open event-log page show
    // every one.
    void everyErrorIsLoggedAndSignalled()
    {
        cFileEventLogger* logger = Start();
        QStringList signalled;
        connect(logger, &cBaseEventLogger::ErrorEventOccurred, this,
                [&signalled](sTraceEvent event) { signalled << event.Text(); }, Qt::DirectConnection);
        const QList<std::pair<const char*, int>> errors { { "Input 1", 3 }, { "Input 2", 3 }, { "Input 2", 4 },
                                                          { "Input 2", 4 } };
        vxtest::CaptureStdout([&] {
            for (const auto& [name, row] : errors)
                VX_REPORT_ERROR("Library row refused: %s, row %d", name, row);
        });
        QStringList expected;
        for (const auto& [name, row] : errors)
            expected << QStringLiteral("ERROR: Library row refused: %1, row %2\t(").arg(QLatin1String(name)).arg(row);
        QCOMPARE(signalled.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(signalled.at(i).startsWith(expected.at(i)), qPrintable(signalled.at(i)));
        QCOMPARE(Texts(RequestList(logger, false).mEvents), signalled);
    }

    void eventsFromSeveralThreadsAllArriveWhole()
    {
        constexpr int kThreads = 8;
        constexpr int kEventsPerThread = 150;
        cFileEventLogger* logger = Start();

        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back(QThread::create([t] {
                for (int i = 0; i < kEventsPerThread; ++i) {
                    const QByteArray text = "thread " + QByteArray::number(t) + " event "
                        + QByteArray::number(i).rightJustified(4, '0') + " & :: " + QByteArray(20, char('a' + t));
                    if (i % 3 == 0)
                        VX_REPORT_EVENT("%s", text.constData());
                    else
                        cEventLogger::Instance()->LogEvent(text.constData());
                }
            }));
        }
        for (auto& thread : threads)
            thread->start();
        for (auto& thread : threads)
            QVERIFY(thread->wait(30000));
        logger->ReleaseFiles();

        // 1200 lines pass 25,000 bytes several times: read every stored file, oldest first.
        QStringList lines;
        for (int index = cFileEventLogger::kLastRotationIndex; index >= 0; --index) {
            const QString name = index == 0 ? QStringLiteral("EventLog.log") : QStringLiteral("EventLog.log.%1").arg(index);
            lines += ReadLines(mDir->filePath(name));
        }
        QCOMPARE(lines.size(), kThreads * kEventsPerThread);

        QSet<QString> seen;
        std::vector<int> next(kThreads, 0);
        for (const QString& line : lines) {
            const QStringList parts = line.split(QStringLiteral(" :: "));
            QCOMPARE(parts.size(), 2);
            QVERIFY(QDateTime::fromString(parts.at(0), Qt::TextDate).isValid());
            const QString text = cFileEventLogger::UnescapeEventText(parts.at(1));
            QVERIFY2(!seen.contains(text), qPrintable(text));
            seen.insert(text);
            const int t = text.section(QLatin1Char(' '), 1, 1).toInt();
            QVERIFY(t >= 0 && t < kThreads);
            // Whole and in the order each thread logged them.
            const QString expected = QStringLiteral("thread %1 event %2 & :: %3")
                                         .arg(t)
                                         .arg(next[t], 4, 10, QLatin1Char('0'))
                                         .arg(QString(20, QLatin1Char('a' + t)));
            QCOMPARE(text, expected);
            ++next[t];
        }
        for (int t = 0; t < kThreads; ++t)
            QCOMPARE(next[t], kEventsPerThread);
    }
};

VX_TEST_CLASS(tst_EventLogger)

} // namespace tst_eventlogger

#include "tst_eventlogger.moc"
