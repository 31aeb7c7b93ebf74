/*
 * Turns a position into one of at most 255 states through a table of the states' start positions,
 * and back. The constructor spaces the table evenly from 0 to 1, and the setters overwrite it. The
 * lookup scans the table in order, so the positions must ascend.
 */
#include "model/fx/statemapable.h"

#include "net/core/errorreport.h"

#include <cmath>

namespace {

// The value index of a linear-offset word: (raw - 0x8000) / 16, truncated toward zero.
int ValueIndex(UWORD raw)
{
    return (static_cast<int>(raw) - 32768) / 16;
}

} // namespace

cStateMapable::cStateMapable(UWORD numberOfStates)
    : mNumberOfStates(numberOfStates > 255 ? 255 : numberOfStates)
{
    if (numberOfStates == 0 || numberOfStates > 255)
        VX_REPORT_ERROR("State map of %d states refused", int(numberOfStates));
    if (numberOfStates == 0)
        return;
    mStateMap.resize(mNumberOfStates, 0.0f);
    // Five states give 0, 0.25, 0.5, 0.75 and 1; a single state skips the loop and so the division
    // by zero.
    for (UWORD i = 1; i < mNumberOfStates; ++i)
        mStateMap[i] = static_cast<float>(double(i) / double(mNumberOfStates - 1));
}

// Takes over only the number of states; the copy starts with the even map.
cStateMapable::cStateMapable(const cStateMapable& other)
    : cStateMapable(other.mNumberOfStates)
{
}

cStateMapable::~cStateMapable() = default;

void cStateMapable::SetStateMap(const float* positions)
{
    if (!positions)
        return;
    for (UWORD i = 0; i < mNumberOfStates; ++i)
        mStateMap[i] = positions[i];
}

// Stops at the first entry at or above the position: an exact match gives that state, a greater
// entry the one before. With five even states, 0.6 stops at 0.75 and gives 2; a position past the
// last entry gives the last state.
UBYTE cStateMapable::GetStateFromPosition(float position) const
{
    if (mNumberOfStates == 0)
        return 0;
    if (mStateMap[0] >= position)
        return 0;
    for (UWORD j = 1; j < mNumberOfStates; ++j) {
        if (mStateMap[j] == position)
            return static_cast<UBYTE>(j);
        if (mStateMap[j] > position)
            return static_cast<UBYTE>(j - 1);
    }
    return static_cast<UBYTE>(mNumberOfStates - 1);
}

float cStateMapable::GetStatePosition(UBYTE state) const
{
    return state < mNumberOfStates ? mStateMap[state] : 0.0f;
}

std::vector<float> cStateMapable::LinearOffsetPositions(UWORD states, const sIFXDSPParameterType& type)
{
    if (type.mFormat != kLinearOffsetFormat)
        VX_REPORT_ERROR("SetStateMapForParam cannot handle eIFXDSPParamFormat: %d  for eIFXDSPParamType: %d",
                        int(type.mFormat), int(type.mType));
    // From 0x8000 to 0x8140 there are 20 steps, which puts state 5 at 0.25 however many states
    // there are.
    const int steps = ValueIndex(type.mMaximum) - ValueIndex(type.mMinimum);
    if (steps <= 0) {
        VX_REPORT_ERROR("Linear-offset range of %d steps (type %d): state map kept", steps, int(type.mType));
        return {};
    }
    const long double step = 1.0L / static_cast<long double>(steps);
    std::vector<float> positions(states, 0.0f);
    for (UWORD i = 1; i < states; ++i)
        positions[i] = static_cast<float>(step * i);
    return positions;
}

void cStateMapable::SetStateMapForLinearOffsetParam(sIFXDSPParameterType type)
{
    const std::vector<float> positions = LinearOffsetPositions(mNumberOfStates, type);
    // An empty result, as from a refused range, leaves the present map in place.
    if (!positions.empty())
        SetStateMap(positions.data());
}
