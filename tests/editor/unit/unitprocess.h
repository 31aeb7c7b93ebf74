// The headless unit (dravo-unit) as a child process of a test: started beside the test executable
// on free ports of the loopback, read line by line, driven through its standard input, and paused,
// resumed or killed like a unit that hangs or dies. See dravounit.cpp for its options and lines.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <csignal>
#include <functional>
#include <sys/types.h>

namespace vxunittest {

// Runs the event loop of the calling thread until `done` holds or the time is up.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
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

class cUnitProcess
{
public:
    cUnitProcess() = default;
    cUnitProcess(const cUnitProcess&) = delete;
    cUnitProcess& operator=(const cUnitProcess&) = delete;

    ~cUnitProcess()
    {
        if (mProcess.state() == QProcess::NotRunning)
            return;
        Resume();
        Command("quit");
        mProcess.closeWriteChannel();
        if (!mProcess.waitForFinished(15000)) {
            mProcess.kill();
            mProcess.waitForFinished(3000);
        }
    }

    static QString Executable() { return QCoreApplication::applicationDirPath() + QStringLiteral("/dravo-unit"); }

    // Starts the unit with the options (free ports unless given) and waits for its READY line;
    // false when it did not start or ended first (its lines tell why).
    bool Start(const QStringList& arguments = {}, int timeoutMs = 20000)
    {
        QObject::connect(&mProcess, &QProcess::readyReadStandardOutput, [this] { ReadLines(); });
        mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mProcess.start(Executable(), arguments);
        if (!mProcess.waitForStarted(timeoutMs))
            return false;
        WaitUntil([this] { return HasLine(QStringLiteral("READY")) || mProcess.state() == QProcess::NotRunning; },
                  timeoutMs);
        ReadLines();
        return HasLine(QStringLiteral("READY"));
    }

    quint16 Port() const { return static_cast<quint16>(Value(QStringLiteral("PORT ")).toUInt()); }
    quint16 DiscoveryPort() const { return static_cast<quint16>(Value(QStringLiteral("DISCOVERY ")).toUInt()); }
    // The handle of one of the unit's objects (0 when it printed none).
    quint16 Handle(const QString& objectName) const
    {
        return static_cast<quint16>(Value(QStringLiteral("HANDLE ") + objectName + QLatin1Char('=')).toUInt());
    }

    QStringList Lines() const { return mLines; }
    // Lines that contain the text, in order.
    QStringList LinesWith(const QString& text) const { return mLines.filter(text); }
    bool HasLine(const QString& text) const { return !LinesWith(text).isEmpty(); }
    bool WaitForLine(const QString& text, int timeoutMs, int count = 1)
    {
        return WaitUntil([&] { return LinesWith(text).size() >= count; }, timeoutMs);
    }

    void Command(const QByteArray& line)
    {
        mProcess.write(line + '\n');
        mProcess.waitForBytesWritten(1000);
    }
    void Pause() { Signal(SIGSTOP); }
    void Resume() { Signal(SIGCONT); }
    // kill -9: the unit ends without closing anything.
    void Kill()
    {
        Signal(SIGKILL);
        mProcess.waitForFinished(5000);
    }
    bool IsRunning() const { return mProcess.state() != QProcess::NotRunning; }
    QProcess& Process() { return mProcess; }

private:
    void Signal(int signal)
    {
        if (mProcess.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(mProcess.processId()), signal);
    }

    void ReadLines()
    {
        while (mProcess.canReadLine())
            mLines << QString::fromLatin1(mProcess.readLine()).trimmed();
    }

    QString Value(const QString& prefix) const
    {
        for (const QString& line : mLines)
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        return {};
    }

    QProcess mProcess;
    QStringList mLines;
};

} // namespace vxunittest
