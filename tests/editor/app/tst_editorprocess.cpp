// The real program as a child process (offscreen): one instance at a time, a new start after a
// kill -9, the normal teardown on SIGTERM and SIGINT, the find requests and the TCP server.
#include "editor/app/editortesthelpers.h"
#include "editor/app/singleinstanceguard.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <csignal>
#include <map>
#include <memory>

namespace tst_editorprocess {

using editortest::EditorSettings;
using editortest::ClearEditorSettings;
using editortest::ReadEventLog;
using editortest::ClearEventLog;
using editortest::FreeLoopbackPort;

// Each test starts the program on the port that init() picked, probes it with WaitUntilUp(), ends
// it, and hands the QProcess to mStarted last. A failed check returns before that hand-over; the
// local unique_ptr then destroys the QProcess, which kills its child.
class tst_EditorProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneInstanceAndRestartAfterKill();
    void terminationSignalsEndThroughTheTeardown_data();
    void terminationSignalsEndThroughTheTeardown();
    void findRequestsGoOutEverySecond();
    void startsWithAHugeOrGarbageDataFile_data();
    void startsWithAHugeOrGarbageDataFile();

private:
    // Only launches; the caller still has to wait for the start. A discoveryPort of 0 means a free
    // port is picked for this process.
    std::unique_ptr<QProcess> Start(quint16 discoveryPort = 0);
    // Waits until the program accepts object connections on its TCP port.
    bool WaitUntilUp(QProcess& process, int limitMs = 30000);

    QString mProgram;
    // Shared by all processes of one test, so a second instance is given the same port as the
    // first.
    quint16 mTcpPort = 0;
    std::vector<std::unique_ptr<QProcess>> mStarted;
};

void tst_EditorProcess::initTestCase()
{
    mProgram = qEnvironmentVariable("VX_EDITOR_PROGRAM");
    // The fallback is relative to the test binary's folder, not the working directory, so the test
    // can be run from anywhere.
    if (mProgram.isEmpty())
        mProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/editor/dravo-editor");
    QVERIFY2(QFile::exists(mProgram), qPrintable(mProgram));
}

void tst_EditorProcess::init()
{
    ClearEditorSettings();
    // Tests count lines such as "System Started" in the log, so entries of an earlier row must be
    // gone.
    ClearEventLog();
    // Straight to the main window.
    EditorSettings()->setValue(QStringLiteral("Setup/AskConsoleIDOnStart"), false);
    // The child is a separate process and reads the settings from storage, so they have to be
    // written out before Start().
    EditorSettings()->sync();
    mTcpPort = FreeLoopbackPort();
}

void tst_EditorProcess::cleanup()
{
    for (auto& process : mStarted) {
        // Tests that pass hand over processes that have already ended; the kill covers one that is
        // still running.
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    mStarted.clear();
}

std::unique_ptr<QProcess> tst_EditorProcess::Start(quint16 discoveryPort)
{
    auto process = std::make_unique<QProcess>();
    // The child inherits the test's own environment; the four values below are set on top of it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VX_TCP_PORT"), QString::number(mTcpPort));
    environment.insert(QStringLiteral("VX_DISCOVERY_DESTINATION"), QStringLiteral("127.0.0.1"));
    environment.insert(QStringLiteral("VX_DISCOVERY_PORT"), QString::number(discoveryPort ? discoveryPort : FreeLoopbackPort()));
    process->setProcessEnvironment(environment);
    // With one merged channel, readAll() also returns what the program wrote to its error output,
    // which the output checks rely on.
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(mProgram, {});
    return process;
}

// Returns false as soon as the process has ended, without using up the limit. The limit is checked
// between tries only, so a last try can overrun it by about 600 ms (500 for the connection, 100
// for the pause).
bool tst_EditorProcess::WaitUntilUp(QProcess& process, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limitMs) {
        if (process.state() == QProcess::NotRunning)
            return false;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress(QHostAddress::LocalHost), mTcpPort);
        if (socket.waitForConnected(500)) {
            socket.abort();
            return true;
        }
        // Runs the event loop, through which QProcess notices that its child has ended; a plain
        // sleep would leave state() at Running.
        QTest::qWait(100);
    }
    return false;
}

void tst_EditorProcess::oneInstanceAndRestartAfterKill()
{
    auto first = Start();
    QVERIFY(first->waitForStarted());
    QVERIFY2(WaitUntilUp(*first), first->readAll().constData());

    // A second start leaves at once, with 0 and without a run.
    auto second = Start();
    QVERIFY(second->waitForFinished(15000));
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(!second->readAll().contains("Booted"));
    QCOMPARE(first->state(), QProcess::Running);

    // After kill -9 the guard is stale: a new start works.
    first->kill();
    QVERIFY(first->waitForFinished(5000));
    // SIGKILL leaves the program no chance to tidy up, so the lock file is still there. This
    // proves that the third start meets a leftover lock and not an empty folder.
    QVERIFY(QFile::exists(QDir(cSingleInstanceGuard::DefaultFolder()).filePath(QStringLiteral("VX Dravo Editor.lock"))));
    auto third = Start();
    QVERIFY(third->waitForStarted());
    QVERIFY2(WaitUntilUp(*third), third->readAll().constData());
    third->terminate();
    QVERIFY(third->waitForFinished(15000));
    QCOMPARE(third->exitCode(), 0);
    mStarted.push_back(std::move(first));
    mStarted.push_back(std::move(second));
    mStarted.push_back(std::move(third));
}

void tst_EditorProcess::terminationSignalsEndThroughTheTeardown_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void tst_EditorProcess::terminationSignalsEndThroughTheTeardown()
{
    QFETCH(int, signalNumber);
    auto process = Start();
    QVERIFY(process->waitForStarted());
    QVERIFY2(WaitUntilUp(*process), process->readAll().constData());
    // QProcess can send only SIGTERM and SIGKILL by itself, so SIGINT needs the system call; 0
    // means the signal was sent.
    QCOMPARE(::kill(static_cast<pid_t>(process->processId()), signalNumber), 0);
    QVERIFY(process->waitForFinished(15000));
    // A process that dies of the signal's default action would be reported as CrashExit, so this
    // shows that the program handled it.
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
    // The teardown ran to its end: the guard is released and the log written out.
    QVERIFY(!QFile::exists(QDir(cSingleInstanceGuard::DefaultFolder()).filePath(QStringLiteral("VX Dravo Editor.lock"))));
    const QStringList events = ReadEventLog();
    // The log holds the signal's number: on Linux 15 for SIGTERM and 2 for SIGINT.
    QVERIFY2(events.contains(QStringLiteral("Termination requested by signal %1").arg(signalNumber)),
             qPrintable(events.join(QLatin1Char('\n'))));
    QCOMPARE(events.count(QStringLiteral("System Started")), 1);
    mStarted.push_back(std::move(process));
}

// Each data file replaced by a huge (sparse) or a garbage one: the program starts, reports the huge
// one instead of reading it, and the other data files stay as they were.
void tst_EditorProcess::startsWithAHugeOrGarbageDataFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("huge");
    const QStringList files { QStringLiteral("Preferences"), QStringLiteral("UnitName"),
                              QStringLiteral("LastShowRecalled"), QStringLiteral("Library") };
    for (const QString& file : files) {
        QTest::newRow(qPrintable(QStringLiteral("huge %1").arg(file))) << file << true;
        QTest::newRow(qPrintable(QStringLiteral("garbage %1").arg(file))) << file << false;
    }
}

void tst_EditorProcess::startsWithAHugeOrGarbageDataFile()
{
    QFETCH(QString, file);
    QFETCH(bool, huge);
    vxtest::cTemporaryDataTree tree;
    QVERIFY(tree.IsValid());
    ClearEventLog();
    const QByteArray version = cFile::VersionLine(8).toLatin1() + "\n";
    QMap<QString, QByteArray> files {
        { GetPreferencesFile(), cFile::VersionLine(3).toLatin1() + "\ntrue\nfalse\n" },
        { GetUnitNameFile(), QByteArray("Stage") },
        { GetLastShowRecalledFile(), version + "Kept Show\n" },
        { GetLibraryFile(), cFile::VersionLine(1).toLatin1() + "\n[Library]\nKept\nGATE\n1,\n\n" },
    };
    // Any name not listed here falls through to the last-show file, so a new row in the data
    // function needs its own branch.
    const QString hostile = file == QLatin1String("Library") ? GetLibraryFile()
        : file == QLatin1String("UnitName")                  ? GetUnitNameFile()
        : file == QLatin1String("Preferences")               ? GetPreferencesFile()
                                                             : GetLastShowRecalledFile();
    // From here on the map holds only the three intact files, which are written now and compared
    // byte for byte later.
    files.remove(hostile);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(vxtest::WriteAll(it.key(), it.value()));
    if (huge) {
        // A version line, then a line of three gigabytes that takes no room on the disk.
        QVERIFY(vxtest::WriteAll(hostile, version + "x"));
        // The added range reads as zero bytes without a line break, so reading the second line
        // would take in the whole rest. The qint64 is needed: 3 * 1024 * 1024 * 1024 is
        // 3221225472, above the int maximum of 2147483647.
        QVERIFY(QFile::resize(hostile, qint64(3) * 1024 * 1024 * 1024));
    } else {
        // The fixed seed gives the same garbage in every run, so a failure can be repeated.
        QRandomGenerator random(95);
        QByteArray garbage(256 * 1024, Qt::Uninitialized);
        // fillRange() counts 32-bit words: 262144 bytes / 4 = 65536. The size must stay a multiple
        // of 4, or the last bytes would remain uninitialized.
        random.fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
        QVERIFY(vxtest::WriteAll(hostile, garbage));
    }

    auto process = Start();
    QVERIFY(process->waitForStarted());
    QVERIFY(WaitUntilUp(*process));
    // The console's managers, which read the data files, are built by then.
    QByteArray output;
    // Each retry appends, because readAll() hands out every byte once and the text may arrive in
    // pieces.
    QTRY_VERIFY_WITH_TIMEOUT((output += process->readAll()).contains("UID Complete"), 30000);
    // Compared while the program still runs, so a difference comes from its start and not from its
    // teardown.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QCOMPARE(vxtest::ReadAll(it.key()), it.value());
    QCOMPARE(::kill(static_cast<pid_t>(process->processId()), SIGTERM), 0);
    QVERIFY(process->waitForFinished(15000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    if (huge) {
        // Reported in the event log, or on the error output when the log is not made yet.
        output += process->readAll();
        const QStringList lines = ReadEventLog() + QString::fromLocal8Bit(output).split(QLatin1Char('\n'));
        const QString name = QFileInfo(hostile).fileName();
        // Both filters must match the same line: one that names the file and says "not read".
        QVERIFY2(lines.filter(name).filter(QStringLiteral("not read")).size() >= 1, output.right(4000).constData());
    }
    QFile::remove(hostile);
    mStarted.push_back(std::move(process));
}

void tst_EditorProcess::findRequestsGoOutEverySecond()
{
    QUdpSocket listener;
    // Port 0 lets the system choose. The socket is bound before the start so that the first
    // requests are not lost.
    QVERIFY(listener.bind(QHostAddress(QHostAddress::LocalHost), 0));
    auto process = Start(listener.localPort());
    QVERIFY(process->waitForStarted());

    // Every find text more than once: the finders repeat their requests.
    std::map<QString, int> seen;
    const QStringList texts = { QStringLiteral("Ostrane Stagebox Find"), QStringLiteral("Dravo Find"),
                                QStringLiteral("WinTorv37 Find") };
    auto allRepeated = [&] {
        // seen[text] adds a missing text with count 0, so the failure message below can print all
        // three counts.
        for (const QString& text : texts)
            if (seen[text] < 2)
                return false;
        return true;
    };
    QElapsedTimer clock;
    clock.start();
    while (!allRepeated() && clock.elapsed() < 30000) {
        // Waits only when nothing is queued, at most 500 ms, so that the 30 s limit is checked
        // regularly even in silence.
        if (!listener.hasPendingDatagrams())
            listener.waitForReadyRead(500);
        while (listener.hasPendingDatagrams()) {
            QByteArray datagram(static_cast<int>(listener.pendingDatagramSize()), '\0');
            listener.readDatagram(datagram.data(), datagram.size());
            seen[QString::fromLatin1(datagram)] += 1;
        }
    }
    QVERIFY2(allRepeated(), qPrintable(QStringLiteral("%1 %2 %3").arg(seen[texts[0]]).arg(seen[texts[1]]).arg(seen[texts[2]])));
    // The requests may come before the TCP server listens; waiting for it makes SIGTERM meet a
    // program that is up.
    QVERIFY(WaitUntilUp(*process));
    process->terminate();
    QVERIFY(process->waitForFinished(15000));
    mStarted.push_back(std::move(process));
}

VX_TEST_CLASS(tst_EditorProcess)

} // namespace tst_editorprocess

#include "tst_editorprocess.moc"
