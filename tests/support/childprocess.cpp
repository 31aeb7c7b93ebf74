#include "support/childprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vxtest {

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return true;
}

cChildProcess::cChildProcess(const QString& programName)
    : mProgramName(programName)
{
    QObject::connect(&mProcess, &QProcess::readyReadStandardOutput, [this] { ReadLines(); });
    mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A process group of its own. When a process group loses its last parent outside it while a
    // program of it is stopped (the shell that started the run ends, say: ctest and its tests share
    // its group), the kernel sends the group SIGHUP and SIGCONT, and a paused unit would end by
    // SIGHUP in the middle of the silence a test is timing. The program's own group is tied to the
    // outside by the test process, so it is hung up only once the test has gone, which also ends a
    // program the test left stopped.
    mProcess.setChildProcessModifier([] { ::setpgid(0, 0); });
}

cChildProcess::~cChildProcess()
{
    if (!IsRunning())
        return;
    Resume();
    Command("quit");
    mProcess.closeWriteChannel();
    if (!mProcess.waitForFinished(15000)) {
        mProcess.kill();
        mProcess.waitForFinished(3000);
    }
}

QString cChildProcess::Executable() const
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + mProgramName;
}

bool cChildProcess::Start(const QStringList& arguments, int timeoutMs)
{
    mProcess.start(Executable(), arguments);
    if (!mProcess.waitForStarted(timeoutMs))
        return false;
    WaitUntil([this] { return HasLine(QStringLiteral("READY")) || !IsRunning(); }, timeoutMs);
    ReadLines();
    return HasLine(QStringLiteral("READY"));
}

quint16 cChildProcess::Port() const
{
    return static_cast<quint16>(Value(QStringLiteral("PORT ")).toUInt());
}

quint16 cChildProcess::DiscoveryPort() const
{
    return static_cast<quint16>(Value(QStringLiteral("DISCOVERY ")).toUInt());
}

quint16 cChildProcess::Handle(const QString& objectName) const
{
    return static_cast<quint16>(Value(QStringLiteral("HANDLE ") + objectName + QLatin1Char('=')).toUInt());
}

QString cChildProcess::Value(const QString& prefix) const
{
    for (const QString& line : mLines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}

bool cChildProcess::WaitForLine(const QString& text, int timeoutMs, int count)
{
    return WaitUntil([&] { return CountLines(text) >= count; }, timeoutMs);
}

void cChildProcess::Command(const QByteArray& line)
{
    mProcess.write(line + '\n');
    mProcess.waitForBytesWritten(1000);
}

bool cChildProcess::Pause(int timeoutMs)
{
    if (!IsRunning())
        return false;
    const pid_t pid = static_cast<pid_t>(mProcess.processId());
    ::kill(pid, SIGSTOP);
    // The parent hears of the stop once the whole process has stopped; WNOWAIT leaves the report
    // for anyone else who waits on the child.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        siginfo_t info {};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(1);
    }
}

void cChildProcess::Resume()
{
    Signal(SIGCONT);
}

void cChildProcess::Kill()
{
    Signal(SIGKILL);
    mProcess.waitForFinished(5000);
}

QString cChildProcess::EndDescription() const
{
    if (IsRunning())
        return QStringLiteral("running");
    // A program that ended by a signal has the signal's number as its exit code.
    if (mProcess.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("ended by signal %1").arg(mProcess.exitCode());
    return QStringLiteral("exited with code %1").arg(mProcess.exitCode());
}

void cChildProcess::Signal(int signal)
{
    // Not running: the process id is 0, which would signal the whole process group.
    if (IsRunning())
        ::kill(static_cast<pid_t>(mProcess.processId()), signal);
}

void cChildProcess::ReadLines()
{
    while (mProcess.canReadLine())
        mLines << QString::fromLatin1(mProcess.readLine()).trimmed();
}

} // namespace vxtest
