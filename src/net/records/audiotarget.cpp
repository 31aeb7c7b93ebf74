/*
 * Gives the number of targets of a type by table lookup, with the total checked at compile time.
 */
#include "net/records/audiotarget.h"

namespace {

// Entries must stay in the order of the enum values.
constexpr UBYTE kAudioTargetCounts[kNumberOfAudioTargetTypes] = {
    1, 48, 48, 16, 20, 10, 10, 20, 10, 10, 3, 20, 10, 10, 20,
    10, 10, 20, 10, 10, 3, 20, 10, 10, 24, 64, 64, 32, 1, 2,
};

constexpr int SumOfAudioTargetCounts()
{
    int sum = 0;
    for (UBYTE count : kAudioTargetCounts)
        sum += count;
    return sum;
}
static_assert(SumOfAudioTargetCounts() == kNumberOfAudioTargets);

} // namespace

UBYTE AudioTargetCount(eAudioTargetType type)
{
    return type < kNumberOfAudioTargetTypes ? kAudioTargetCounts[type] : 0;
}
