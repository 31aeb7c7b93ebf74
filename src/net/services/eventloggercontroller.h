// Creates the file event logger, runs it on a thread of its own (normal priority) and owns that
// thread. Deleting the controller ends the thread; the logger is deleted on it, writing and
// closing its file first.
#pragma once

#include "net/core/threadcontroller.h"

#include <QString>
#include <functional>

class cFileEventLogger;

class cEventLoggerController : public cThreadController
{
    Q_OBJECT
public:
    // Makes the controller with a logger on the event-logs folder and returns once the logger has
    // read its stored files. Called once at start-up, before anything else logs.
    static cEventLoggerController* Create();
    // The same with the log files in `folder` (a test folder, for instance).
    static cEventLoggerController* Create(const QString& folder);
    // Makes the controller with a logger on the event-logs folder and returns at once, while the
    // logger thread reads the stored files; events logged meanwhile wait in its queue and follow
    // the stored ones. WaitUntilStarted then waits for the reading, or WhenStarted continues once
    // it is done (the program's start, after its first window is on the screen).
    static cEventLoggerController* Start();
    // Returns once the logger has read its stored files, or reports and returns after
    // kStartTimeoutMs.
    void WaitUntilStarted();
    // Calls `next` from `context`'s event loop once the logger has read its stored files, or
    // reports and calls it after kStartTimeoutMs; nothing when `context` is gone by then.
    void WhenStarted(QObject* context, std::function<void()> next);

    // How long Create and WaitUntilStarted wait for the logger thread before it reports and goes on.
    static constexpr int kStartTimeoutMs = 10000;

    ~cEventLoggerController() override;

    // Valid while the controller exists.
    cFileEventLogger* GetLogger() const { return mLogger; }

private:
    explicit cEventLoggerController(cFileEventLogger* logger);
    static cEventLoggerController* StartAndWait(cFileEventLogger* logger);

    cFileEventLogger* mLogger;
};
