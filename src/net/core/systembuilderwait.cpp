/*
 * Calls a function once when the system builder is idle or a time limit has passed. If it is idle
 * already, the call comes at once, before WhenSystemBuilderIdle returns; otherwise a repeating
 * QTimer polls, which needs a running event loop in the calling thread.
 */
#include "net/core/systembuilderwait.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <string>

bool SystemBuilderIsIdle()
{
    const cSystemBuilder* builder = GetSystemBuilder();
    return builder == nullptr || !builder->IsBusy();
}

void WhenSystemBuilderIdle(QObject* context, const char* step, int limitMs, std::function<void(bool idle)> done)
{
    const std::string note = std::string(step) + " abandoned";
    WhenSystemBuilderIdle(context, limitMs, note.c_str(), SystemBuilderIsIdle, std::move(done));
}

void WhenSystemBuilderIdle(QObject* context, int limitMs, const char* lateNote, std::function<bool()> isIdle,
                           std::function<void(bool idle)> done)
{
    if (isIdle()) {
        done(true);
        return;
    }
    // A context that is not null owns the timer, so destroying it ends the wait without `done`
    // being called.
    auto* poll = new QTimer(context);
    poll->setInterval(kSystemBuilderPollMs);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, clock, limitMs, what = std::string(lateNote), isIdle = std::move(isIdle),
                      done = std::move(done)] {
                         const bool idle = isIdle();
                         // Idleness is tested first: a builder found idle after the limit still
                         // gives done(true) and no report.
                         if (!idle && clock.elapsed() < limitMs)
                             return;
                         poll->stop();
                         poll->deleteLater();
                         if (!idle)
                             VX_REPORT_ERROR("System builder still busy after %d ms: %s", limitMs,
                                             what.c_str());
                         done(idle);
                     });
    poll->start();
}
