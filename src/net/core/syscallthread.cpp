/*
 * Runs a loop that empties the router's ring and then sleeps until woken, from Start until Stop or
 * until there is no router.
 */
#include "net/core/syscallthread.h"

#include "net/core/registryrouter.h"

cSyscallThread::cSyscallThread(QObject* parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("MessagePump"));
}

cSyscallThread::~cSyscallThread()
{
    Stop();
}

void cSyscallThread::Start()
{
    if (mRunning.exchange(true))
        return;
    start(QThread::NormalPriority);
}

void cSyscallThread::Stop()
{
    // Cleared before the wake, so the woken pump finds it false and leaves its loop.
    mRunning = false;
    if (cRegistryRouter* router = GetRegistryRouter()) {
        router->SetMessageDispatchEnabled(false);
        router->WakePump();
    }
    wait();
}

void cSyscallThread::run()
{
    while (mRunning.load()) {
        cRegistryRouter* router = GetRegistryRouter();
        if (!router)
            break;
        router->ProcessMessageBuffer();
        router->WaitForWork(mRunning);
    }
}
