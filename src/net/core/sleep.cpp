/*
 * Puts the calling thread to sleep, or only yields when given 0.
 */
#include "net/core/sleep.h"

#include <chrono>
#include <thread>

void SleepMilliseconds(ULONG milliseconds)
{
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
