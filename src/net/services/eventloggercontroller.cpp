#include "net/services/eventloggercontroller.h"

#include "net/core/errorreport.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/fileeventlogger.h"

#include <QDir>

cEventLoggerController::cEventLoggerController(cFileEventLogger* logger)
    : cThreadController(QThread::NormalPriority)
    , mLogger(logger)
{
    RegisterTraceEventMetaTypes();
    mLogger->MakeRunningLogger();
    StartWorker(mLogger);
}

cEventLoggerController::~cEventLoggerController() = default;

cEventLoggerController* cEventLoggerController::Create()
{
    return StartAndWait(CreateEventLogger());
}

cEventLoggerController* cEventLoggerController::Create(const QString& folder)
{
    return StartAndWait(new cFileEventLogger(QDir(folder), QString::fromLatin1(DataFileNames::kEventLog)));
}

cEventLoggerController* cEventLoggerController::Start()
{
    return new cEventLoggerController(CreateEventLogger());
}

cEventLoggerController* cEventLoggerController::StartAndWait(cFileEventLogger* logger)
{
    auto* controller = new cEventLoggerController(logger);
    controller->WaitUntilStarted();
    return controller;
}

void cEventLoggerController::WaitUntilStarted()
{
    // Events logged meanwhile wait in the logger thread's queue and follow the stored ones. A
    // logger thread that never starts must not freeze the program: give up waiting after a while.
    // The wait ends as soon as the logger thread is ready (no polling step added to the start).
    if (!mLogger->WaitUntilStarted(kStartTimeoutMs))
        VX_REPORT_ERROR("Event logger did not start within %d ms", kStartTimeoutMs);
}

void cEventLoggerController::WhenStarted(QObject* context, std::function<void()> next)
{
    mLogger->WhenStarted(context, std::move(next), kStartTimeoutMs);
}
