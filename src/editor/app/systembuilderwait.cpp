/*
 * Runs a callback once the system builder has nothing left to do or a time limit has passed. An
 * idle builder is answered at once, inside the call; otherwise a timer polls from the event loop,
 * so the caller goes on first and the callback comes later.
 */
#include "editor/app/systembuilderwait.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <string>

namespace {

bool SystemBuilderWaitIsIdle()
{
    // Looked up anew at each poll: a builder that is gone meanwhile counts as idle.
    const cSystemBuilder* builder = GetSystemBuilder();
    return builder == nullptr || !builder->IsBusy();
}

} // namespace

void WhenSystemBuilderIdle(QObject* context, const char* step, int limitMs, std::function<void(bool idle)> done)
{
    if (SystemBuilderWaitIsIdle()) {
        done(true);
        return;
    }
    // The timer is a child of context and dies with it; the callback is then dropped without being
    // called.
    auto* poll = new QTimer(context);
    poll->setInterval(kSystemBuilderPollMs);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, clock, limitMs, what = std::string(step), done = std::move(done)] {
                         const bool idle = SystemBuilderWaitIsIdle();
                         // Idleness goes before the clock, so a late poll that finds the builder
                         // idle still reports success.
                         if (!idle && clock.elapsed() < limitMs)
                             return;
                         poll->stop();
                         poll->deleteLater();
                         if (!idle)
                             VX_REPORT_ERROR("System builder still busy after %d ms: %s abandoned", limitMs,
                                             what.c_str());
                         done(idle);
                     });
    poll->start();
}
