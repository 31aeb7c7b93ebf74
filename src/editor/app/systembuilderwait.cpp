#include "editor/app/systembuilderwait.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace {

bool SystemBuilderWaitIsIdle()
{
    const cSystemBuilder* builder = GetSystemBuilder();
    return builder == nullptr || !builder->IsBusy();
}

} // namespace

bool WaitForSystemBuilderIdle(const char* step, int limitMs)
{
    if (SystemBuilderWaitIsIdle())
        return true;

    constexpr int kIdle = 1;
    constexpr int kTimedOut = 2;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (SystemBuilderWaitIsIdle())
            loop.exit(kIdle);
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(kTimedOut); });
    poll.start();
    limit.start(limitMs);
    const int result = loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (SystemBuilderWaitIsIdle())
        return true;
    if (result == kTimedOut)
        VX_REPORT_ERROR("System builder still busy after %d ms: %s abandoned", limitMs, step);
    else
        VX_REPORT_ERROR("Waiting for the system builder was interrupted: %s abandoned", step);
    return false;
}
