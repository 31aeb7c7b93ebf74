/*
 * Answers how many sources a type has from a table indexed by the type's value.
 */
#include "net/records/audiosource.h"

namespace {

constexpr UBYTE kAudioSourceCounts[kNumberOfAudioSourceTypes] = {
    48, 64, 64, 48, 48, 32, 20, 0, 20, 20, 20, 20, 3, 20, 20,
    10, 1, 20, 20, 20, 20, 3, 20, 20, 64, 8, 1, 0, 0, 2,
};

constexpr int SumOfAudioSourceCounts()
{
    int sum = 0;
    for (UBYTE count : kAudioSourceCounts)
        sum += count;
    return sum;
}
// Catches a changed count, but not two counts swapped between types.
static_assert(SumOfAudioSourceCounts() == kNumberOfAudioSources);

} // namespace

UBYTE AudioSourceCount(eAudioSourceType type)
{
    return type < kNumberOfAudioSourceTypes ? kAudioSourceCounts[type] : 0;
}
