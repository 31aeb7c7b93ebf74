#include "sleep.h"

#include <thread>

void SleepMilliseconds(ULONG)
{
    std::this_thread::yield();
}
