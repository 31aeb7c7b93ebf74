// The platform's shutdown filter: SIGTERM and SIGINT (a logout, a system shutdown, Ctrl+C) reach
// the GUI thread through a self-pipe and end the program through its normal teardown instead of
// killing it mid-way. The signal handler only writes one byte to a socket pair; the GUI thread
// reads it through a socket notifier, marks the termination as requested, emits
// TerminationRequested and ends every running event loop.
#pragma once

#include <QObject>
#include <atomic>

class QSocketNotifier;

class cUnixSignalManager : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers for SIGTERM and SIGINT; one manager at a time.
    explicit cUnixSignalManager(QObject* parent = nullptr);
    // Restores the previous handlers.
    ~cUnixSignalManager() override;

    cUnixSignalManager(const cUnixSignalManager&) = delete;
    cUnixSignalManager& operator=(const cUnixSignalManager&) = delete;

    bool IsInstalled() const { return mNotifier != nullptr; }
    // A termination signal arrived (and was handled on the GUI thread).
    bool IsTerminationRequested() const { return mTerminationRequested.load(); }

signals:
    void TerminationRequested(int signalNumber);

private slots:
    void SignalPipeReadable();

private:
    QSocketNotifier* mNotifier = nullptr;
    std::atomic<bool> mTerminationRequested { false };
};
