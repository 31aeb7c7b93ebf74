// A system-call trace of the test process itself over a stretch of a test: strace attached to all
// of its threads, and the calls that make files durable read back from the trace.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace vxtest {

class cSelfTrace
{
public:
    // Attaches strace to this process (every thread) for the calls that sync or replace files;
    // IsTracing() tells whether it could (strace missing, tracing not allowed).
    cSelfTrace()
    {
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty() || !mFolder.isValid())
            return;
        mProcess = std::make_unique<QProcess>();
        mProcess->setProcessChannelMode(QProcess::SeparateChannels);
        mProcess->start(strace, { "-f", "-y", "-e", "trace=sync,syncfs,fsync,fdatasync,sync_file_range,rename,renameat,renameat2",
                                  "-o", TracePath(), "-p", QString::number(::getpid()) });
        if (!mProcess->waitForStarted(10000))
            return;
        // strace says on its error output when it holds the threads.
        QDeadlineTimer limit(20000);
        QByteArray said;
        while (!limit.hasExpired() && mProcess->state() == QProcess::Running) {
            mProcess->waitForReadyRead(50);
            said += mProcess->readAllStandardError();
            if (said.contains("attached")) {
                mTracing = true;
                return;
            }
        }
    }
    ~cSelfTrace() { Stop(); }
    cSelfTrace(const cSelfTrace&) = delete;
    cSelfTrace& operator=(const cSelfTrace&) = delete;

    bool IsTracing() const { return mTracing; }

    // Detaches and returns the trace (empty when nothing was traced).
    QByteArray Stop()
    {
        if (mProcess && mProcess->state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(mProcess->processId()), SIGINT);
            if (!mProcess->waitForFinished(20000)) {
                mProcess->kill();
                mProcess->waitForFinished(5000);
            }
        }
        QFile file(TracePath());
        if (file.open(QIODevice::ReadOnly))
            mTrace = file.readAll();
        mProcess.reset();
        return mTrace;
    }

    // The calls of a trace that flush more than files of their own: sync and syncfs.
    static QStringList MachineSyncs(const QByteArray& trace)
    {
        static const QRegularExpression call(QStringLiteral("^\\d+\\s+(?:<\\.\\.\\. )?(sync|syncfs)[\\( ]"));
        QStringList found;
        for (const QByteArray& line : trace.split('\n'))
            if (call.match(QString::fromLocal8Bit(line)).hasMatch())
                found << QString::fromLocal8Bit(line);
        return found;
    }

    // The paths (of files and folders) that fsync or fdatasync was called on, as strace names
    // the descriptors.
    static QStringList SyncedPaths(const QByteArray& trace)
    {
        static const QRegularExpression call(QStringLiteral("^\\d+\\s+f(?:data)?sync\\(\\d+<([^>]*)>"));
        QStringList found;
        for (const QByteArray& line : trace.split('\n')) {
            const QRegularExpressionMatch match = call.match(QString::fromLocal8Bit(line));
            if (match.hasMatch())
                found << match.captured(1);
        }
        return found;
    }

private:
    QString TracePath() const { return mFolder.filePath(QStringLiteral("trace")); }

    QTemporaryDir mFolder;
    std::unique_ptr<QProcess> mProcess;
    bool mTracing = false;
    QByteArray mTrace;
};

} // namespace vxtest
