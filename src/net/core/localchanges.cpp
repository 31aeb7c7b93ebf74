/*
 * Keeps one process-wide flag in atomics: NoteLocalChange sets it only while changes are watched
 * and offline, NoteOwnScene sets it regardless.
 */
#include "net/core/localchanges.h"

#include <atomic>

namespace {

std::atomic<bool> gChanged { false };
std::atomic<bool> gWatched { false };
std::atomic<bool> gOnline { false };
std::atomic<void (*)()> gNoticed { nullptr };

} // namespace

namespace vx {

namespace {

void MarkOwnWork()
{
    // The exchange returns the old value, so of several threads marking at once just one sees
    // false and calls the callback. Later marks stay silent until ClearLocalChange.
    if (gChanged.exchange(true))
        return;
    if (void (*noticed)() = gNoticed.load())
        noticed();
}

} // namespace

void NoteLocalChange()
{
    if (AreLocalChangesCounted())
        MarkOwnWork();
}

void NoteOwnScene()
{
    MarkOwnWork();
}

void SetLocalChangeNoticed(void (*noticed)())
{
    gNoticed.store(noticed);
}

bool HasLocalChange()
{
    return gChanged.load();
}

void ClearLocalChange()
{
    gChanged.store(false);
}

void SetLocalChangesWatched(bool watched)
{
    gWatched.store(watched);
}

void SetLocalChangesOnline(bool online)
{
    gOnline.store(online);
}

bool AreLocalChangesCounted()
{
    return gWatched.load(std::memory_order_relaxed) && !gOnline.load(std::memory_order_relaxed);
}

} // namespace vx
