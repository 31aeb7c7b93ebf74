// A test program as a child process of a test: started from the test executable's folder, its
// standard output read line by line, driven through its standard input, and paused, resumed or
// killed like a program that hangs or dies. The test programs share one line protocol: "PORT <n>",
// "DISCOVERY <n>", "HANDLE <object>=<handle>" and "READY" once they listen; "quit" ends them.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace vxtest {

// Runs the event loop of the calling thread until `done` holds or the time is up. Objects
// scheduled for deletion (finished connection threads) are deleted on the way, as in a running
// event loop.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs);

class cChildProcess
{
public:
    // `programName`: the executable's file name in the test executable's folder.
    explicit cChildProcess(const QString& programName);
    // A running program is resumed and asked to quit; one that does not end in time is killed.
    ~cChildProcess();
    cChildProcess(const cChildProcess&) = delete;
    cChildProcess& operator=(const cChildProcess&) = delete;

    QString Executable() const;

    // Starts the program with the options and waits for its READY line; false when it did not
    // start or ended first (its lines tell why).
    bool Start(const QStringList& arguments, int timeoutMs);

    quint16 Port() const;
    quint16 DiscoveryPort() const;
    // The handle of one of the program's objects (0 when it printed none).
    quint16 Handle(const QString& objectName) const;
    // The rest of the first line that starts with the prefix (empty when there is none).
    QString Value(const QString& prefix) const;

    QStringList Lines() const { return mLines; }
    // Lines that contain the text, in order.
    QStringList LinesWith(const QString& text) const { return mLines.filter(text); }
    int CountLines(const QString& text) const { return static_cast<int>(LinesWith(text).size()); }
    bool HasLine(const QString& text) const { return CountLines(text) > 0; }
    // Waits until `count` lines contain the text.
    bool WaitForLine(const QString& text, int timeoutMs, int count = 1);

    // Writes one command line to the program's standard input.
    void Command(const QByteArray& line);
    // SIGSTOP, and true once every thread of the program has stopped. The signal reaches the
    // threads one after another: on a busy machine one of them may still answer a message after
    // kill returned, so a test that needs a silent program waits here.
    bool Pause(int timeoutMs = 10000);
    void Resume();
    // kill -9: the program ends without closing anything.
    void Kill();
    bool IsRunning() const { return mProcess.state() != QProcess::NotRunning; }
    // How the program stands: "running", "exited with code <n>" or "ended by signal <n>" (a kill
    // from outside the test, say, shows as signal 9 or 15).
    QString EndDescription() const;
    QProcess& Process() { return mProcess; }

private:
    void Signal(int signal);
    void ReadLines();

    QString mProgramName;
    QProcess mProcess;
    QStringList mLines;
};

} // namespace vxtest
