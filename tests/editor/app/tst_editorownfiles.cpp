// The real program as a child process (offscreen) under a file-system trace, in a private user and
// mount namespace where "/" is read-only and only the test's own folder can be written, with one
// of its own files damaged or replaced by a link: a giant sparse event log, a FIFO or a folder in
// its place, a data file or a data subfolder that is a link to an outside folder, the lock a link
// or a folder; and a USB drive that comes while it runs with one of its folders a link. The start answers, SIGTERM ends the program, its memory stays small, the user is
// told once, and nothing outside the test's folder is written. Skipped where unprivileged
// namespaces or strace are not available.
#include "editor/app/filetracehelpers.h"
#include "net/services/datafolders.h"
#include "net/services/editorversion.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/stat.h>

namespace tst_editorownfiles {

using filetracetest::BaseFolderUnder;
using filetracetest::PerUserEnvironment;
using filetracetest::WrittenPaths;

// Generous limits that any machine meets under a trace; a hang or a read of gigabytes fails them.
constexpr int kStartLimitMs = 30000;
constexpr int kEndLimitMs = 10000;
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's shadow memory and quarantine come on top.
constexpr long kPeakMemoryLimitKB = 4 * 300 * 1024;
#else
constexpr long kPeakMemoryLimitKB = 300 * 1024;
#endif

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// One traced run of the program with its folders below `mRoot`, and a folder outside them.
struct sTracedRun
{
    QTemporaryDir mMade;
    QTemporaryDir mOutsideMade;
    QString mRoot;
    QString mOutside;
    QByteArray mOutput;
    QByteArray mTrace;
    bool mAnswered = false;
    bool mEnded = false;
    int mExitCode = -1;
    qint64 mEndMs = -1;
    long mPeakKB = -1;

    sTracedRun()
    {
        mRoot = QFileInfo(mMade.path()).canonicalFilePath();
        mOutside = QFileInfo(mOutsideMade.path()).canonicalFilePath();
        for (const auto& [name, value] : PerUserEnvironment(mRoot))
            QDir().mkpath(value);
        QFile::setPermissions(mRoot + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Straight to the main window (no set-up dialog to wait in).
        QDir().mkpath(mRoot + QStringLiteral("/home/.config/Vessmark"));
        Configure({});
        WriteBytes(mOutside + QStringLiteral("/file"), "outside\n");
    }

    QString Folder(const QString& which) const { return BaseFolderUnder(mRoot, which); }

    // Gives the program its settings (the set-up dialog stays away) and the lines in `extra`.
    void Configure(const QByteArray& extra) const
    {
        WriteBytes(mRoot + QStringLiteral("/home/.config/Vessmark/") + GetEditorApplicationName()
                       + QStringLiteral(".conf"),
                   "[Setup]\nAskConsoleIDOnStart=false\n" + extra);
    }

    // Runs the program until its start answered (the first run is up) or it ended, then ends it
    // with SIGTERM. `whileUp` runs once the start answered; the run then goes on 2.5 s, or, with
    // `awaited`, until the program printed it (at most 30 s) and 2.5 s more.
    void Run(const QString& program, const QString& strace, bool headless,
             const std::function<void()>& whileUp = {}, const QByteArray& awaited = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : PerUserEnvironment(mRoot))
            environment.insert(name, value);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VX_DISCOVERY_DESTINATION"), QStringLiteral("127.0.0.1"));
        if (headless)
            environment.insert(QStringLiteral("VX_HEADLESS_REFUSAL"), QStringLiteral("1"));
        // Only the test's folder stays writable; the program's own id is left for the signal.
        const QString script = QStringLiteral(
            "set -e; mount --bind \"$1\" \"$1\"; mount -o remount,bind,ro /; mount -o remount,bind,rw \"$1\"; "
            "cd \"$1\"; exec \"$2\" -f -qq -y -e trace=%file -e signal=none -o \"$1/trace\" -- "
            "sh -c 'echo $$ > \"$1/pid\"; exec \"$2\"' sh \"$1\" \"$3\"");
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("unshare"),
                    { "-rm", "--propagation", "private", "sh", "-c", script, "sh", mRoot, strace, program });
        if (!child.waitForStarted())
            return;
        QDeadlineTimer start(kStartLimitMs);
        while (!start.hasExpired() && child.state() != QProcess::NotRunning) {
            child.waitForReadyRead(100);
            mOutput += child.readAll();
            // The first run is built and the refusals found so far said.
            if (mOutput.contains("UID Complete")) {
                mAnswered = true;
                break;
            }
        }
        if (mAnswered) {
            if (whileUp)
                whileUp();
            // The refusals of the run's model are said within the second after it is built.
            constexpr int kSettleMs = 2500;
            QDeadlineTimer settle(awaited.isEmpty() ? kSettleMs : kStartLimitMs);
            bool seen = awaited.isEmpty();
            while (!settle.hasExpired() && child.state() != QProcess::NotRunning) {
                if (!seen && mOutput.contains(awaited)) {
                    seen = true;
                    settle.setRemainingTime(kSettleMs);
                }
                child.waitForReadyRead(100);
                mOutput += child.readAll();
            }
        }
        QFile pidFile(mRoot + QStringLiteral("/pid"));
        const qint64 pid = pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
        // The program's peak memory so far (its start read what it reads of the stored files).
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (pid > 0 && status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    mPeakKB = line.mid(6).trimmed().split(' ').value(0).toLong();
        }
        QElapsedTimer end;
        end.start();
        if (pid > 0 && child.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(pid), SIGTERM);
        // A start that was refused has ended by itself already.
        mEnded = child.state() == QProcess::NotRunning || child.waitForFinished(kEndLimitMs);
        mEndMs = end.elapsed();
        if (!mEnded) {
            child.kill();
            child.waitForFinished(10000);
        }
        mOutput += child.readAll();
        mExitCode = child.exitCode();
        QFile trace(mRoot + QStringLiteral("/trace"));
        if (trace.open(QIODevice::ReadOnly))
            mTrace = trace.readAll();
    }

    // What the run tried to write outside the test's folder.
    QStringList WrittenOutside() const
    {
        QStringList outside;
        for (const auto& [path, line] : WrittenPaths(mTrace, mRoot)) {
            if (path.startsWith(mRoot + QLatin1Char('/')) || path == QLatin1String("/dev/null"))
                continue;
            outside << path + QStringLiteral("  <-  ") + line;
        }
        return outside;
    }

    // How many lines said `text` to the user (printed as the box is opened; reports of the error
    // reporter, "ERROR: ...", are the log's).
    int TimesSaid(const QString& text) const
    {
        int count = 0;
        for (const QByteArray& line : mOutput.split('\n'))
            if (!line.startsWith("ERROR:") && QString::fromLocal8Bit(line).startsWith(text))
                ++count;
        return count;
    }
};

class tst_EditorOwnFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aDamagedOrLinkedOwnFileIsSaidOnceAndNothingOutsideIsWritten_data();
    void aDamagedOrLinkedOwnFileIsSaidOnceAndNothingOutsideIsWritten();
    void aDriveThatComesWithALinkedFolderIsSaidOnceAndNothingOutsideIsWritten_data();
    void aDriveThatComesWithALinkedFolderIsSaidOnceAndNothingOutsideIsWritten();
    void aLockThatCannotBeTakenIsSaidAndEndsTheStart_data();
    void aLockThatCannotBeTakenIsSaidAndEndsTheStart();

private:
    filetracetest::sTraceTools mTools;
};

void tst_EditorOwnFiles::initTestCase()
{
    mTools = filetracetest::FindTraceTools();
    QVERIFY2(QFile::exists(mTools.mProgram), qPrintable(mTools.mProgram));
    if (!mTools.mSkip.isEmpty())
        QSKIP(qPrintable(mTools.mSkip));
}

void tst_EditorOwnFiles::aDamagedOrLinkedOwnFileIsSaidOnceAndNothingOutsideIsWritten_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("said");
    const QString link = QStringLiteral(" is a link to ");
    const QString notPlain = QStringLiteral(" is not a plain file");
    QTest::newRow("event log a sparse 2 GB file") << "persistent data" << "EventLogs/EventLog.log" << "giant" << "";
    QTest::newRow("older event log a sparse 2 GB file") << "persistent data" << "EventLogs/EventLog.log.1"
                                                        << "giant" << "";
    QTest::newRow("event log a FIFO") << "persistent data" << "EventLogs/EventLog.log" << "fifo" << notPlain;
    QTest::newRow("event log a folder") << "persistent data" << "EventLogs/EventLog.log" << "folder" << notPlain;
    QTest::newRow("event log a link") << "persistent data" << "EventLogs/EventLog.log" << "file link" << link;
    QTest::newRow("SRAM folder a link") << "data" << "SRAM" << "folder link" << link;
    QTest::newRow("Audio Core SRAM a link") << "data" << "SRAM/Audio Core SRAM" << "file link" << link;
    QTest::newRow("PatchMap.dat a link") << "data" << "Patches/PatchMap.dat" << "file link" << link;
    QTest::newRow("Preferences a link") << "data" << "Preferences/Preferences.dat" << "file link" << link;
    QTest::newRow("Library.dat a link") << "data" << "Libraries/Library.dat" << "file link" << link;
}

void tst_EditorOwnFiles::aDamagedOrLinkedOwnFileIsSaidOnceAndNothingOutsideIsWritten()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, damage);
    QFETCH(QString, said);
    sTracedRun run;
    const QString full = run.Folder(base) + QLatin1Char('/') + path;
    QVERIFY(full.startsWith(run.mRoot));
    QVERIFY(QDir().mkpath(QFileInfo(full).path()));
    if (damage == QLatin1String("giant")) {
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (!file.resize(qint64(2) * 1024 * 1024 * 1024))
            QSKIP("the file system takes no sparse 2 GB file");
    } else if (damage == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(full).constData(), 0600), 0);
    } else if (damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(full));
    } else if (damage == QLatin1String("folder link")) {
        QVERIFY(QFile::link(run.mOutside, full));
    } else {
        QVERIFY(QFile::link(run.mOutside + QStringLiteral("/file"), full));
    }

    run.Run(mTools.mProgram, mTools.mStrace, false);
    QVERIFY2(run.mTrace.contains("execve("), "no trace was written");
    const QStringList outside = run.WrittenOutside();
    QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY2(run.mAnswered, run.mOutput.right(4000).constData());
    QVERIFY2(run.mEnded, qPrintable(QStringLiteral("SIGTERM did not end the program")));
    QVERIFY2(run.mEndMs < kEndLimitMs, qPrintable(QString::number(run.mEndMs)));
    QCOMPARE(QDir(run.mOutside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "file" });
    QFile file(run.mOutside + QStringLiteral("/file"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("outside\n"));
    if (said.isEmpty()) {
        QCOMPARE(run.TimesSaid(full), 0);
    } else {
        QVERIFY2(run.TimesSaid(full + said) == 1, run.mOutput.right(4000).constData());
    }
    // The program's own peak: it did not read the giant file.
    QVERIFY2(run.mPeakKB > 0, "no memory figure of the program");
    QVERIFY2(run.mPeakKB < kPeakMemoryLimitKB, qPrintable(QString::number(run.mPeakKB)));
}

void tst_EditorOwnFiles::aDriveThatComesWithALinkedFolderIsSaidOnceAndNothingOutsideIsWritten_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("the drive's own folder") << "VessmarkDravo";
    QTest::newRow("its shows folder") << "VessmarkDravo/Shows";
    QTest::newRow("its libraries folder") << "VessmarkDravo/Libraries";
}

// The editor starts with no drive; the drive then comes with one of its folders a link to an
// outside folder. Nothing is made there (no library file, no shows folder), and the user is told
// once while the link stays.
void tst_EditorOwnFiles::aDriveThatComesWithALinkedFolderIsSaidOnceAndNothingOutsideIsWritten()
{
    QFETCH(QString, folder);
    sTracedRun run;
    const QString drive = run.mRoot + QStringLiteral("/usb");
    run.Configure("USBDriveLocation=" + QFile::encodeName(drive) + "\n");
    const QString linked = drive + QLatin1Char('/') + folder;
    bool plugged = false;
    const QString said = QStringLiteral("The USB folder ") + linked + QStringLiteral(" is a link to ") + run.mOutside;
    // Run on until the user was told, and two probes of the drive more.
    run.Run(mTools.mProgram, mTools.mStrace, false, [&] {
        plugged = QDir().mkpath(QFileInfo(linked).path()) && QFile::link(run.mOutside, linked);
    }, said.toLocal8Bit());
    QVERIFY(plugged);
    QVERIFY2(run.mTrace.contains("execve("), "no trace was written");
    const QStringList outside = run.WrittenOutside();
    QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY2(run.mAnswered, run.mOutput.right(4000).constData());
    QCOMPARE(QDir(run.mOutside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "file" });
    QVERIFY2(run.TimesSaid(said) == 1, run.mOutput.right(4000).constData());
}

void tst_EditorOwnFiles::aLockThatCannotBeTakenIsSaidAndEndsTheStart_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("said");
    QTest::newRow("a link to a missing outside file") << "link" << " is a link to ";
    QTest::newRow("a folder") << "folder" << " is not a plain file";
}

void tst_EditorOwnFiles::aLockThatCannotBeTakenIsSaidAndEndsTheStart()
{
    QFETCH(QString, damage);
    QFETCH(QString, said);
    sTracedRun run;
    const QString folder = run.mRoot + QStringLiteral("/home/.cache/Vessmark");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString lock = folder + QStringLiteral("/VX Dravo Editor.lock");
    if (damage == QLatin1String("link"))
        QVERIFY(QFile::link(run.mOutside + QStringLiteral("/made"), lock));
    else
        QVERIFY(QDir().mkpath(lock));

    run.Run(mTools.mProgram, mTools.mStrace, true);
    const QStringList outside = run.WrittenOutside();
    QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY(run.mEnded);
    QVERIFY2(!run.mAnswered, "the editor started without its lock");
    QVERIFY2(run.mExitCode == 1, run.mOutput.constData());
    QVERIFY2(run.TimesSaid(lock + said) == 1, run.mOutput.constData());
    QVERIFY(!QFileInfo::exists(run.mOutside + QStringLiteral("/made")));
}

VX_TEST_CLASS(tst_EditorOwnFiles)

} // namespace tst_editorownfiles

#include "tst_editorownfiles.moc"
