// The message pump: a thread that empties the registry router's ring, delivering each message
// under the registry lock, and sleeps on a wait condition while there is nothing to deliver (or
// while dispatch is disabled).
#pragma once

#include <QThread>
#include <atomic>

class cSyscallThread : public QThread
{
    Q_OBJECT
public:
    explicit cSyscallThread(QObject* parent = nullptr);
    ~cSyscallThread() override;

    // Starts the pump at normal priority; a second call does nothing.
    void Start();
    // Clears running, disables dispatch, wakes the pump and waits until its thread has ended.
    void Stop();
    bool IsRunning() const { return mRunning.load(); }

protected:
    void run() override;

private:
    std::atomic<bool> mRunning { false };
};
