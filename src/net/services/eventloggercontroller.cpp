#include "net/services/eventloggercontroller.h"

#include "net/core/errorreport.h"
#include "net/core/sleep.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/fileeventlogger.h"

#include <QDir>
#include <QElapsedTimer>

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

cEventLoggerController* cEventLoggerController::StartAndWait(cFileEventLogger* logger)
{
    auto* controller = new cEventLoggerController(logger);
    // Events logged meanwhile wait in the logger thread's queue and follow the stored ones. A
    // logger thread that never starts must not freeze the program: give up waiting after a while.
    QElapsedTimer waited;
    waited.start();
    while (!logger->IsStarted()) {
        if (waited.elapsed() > kStartTimeoutMs) {
            VX_REPORT_ERROR("Event logger did not start within %d ms", kStartTimeoutMs);
            break;
        }
        SleepMilliseconds(1);
    }
    return controller;
}
