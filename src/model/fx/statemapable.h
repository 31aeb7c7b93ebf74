// The state map of a control with discrete states: one 0-to-1 position per state, and the floor
// look-up from a position back to the state it shows. A map starts evenly spaced (state i at
// i / (n - 1); a one-state map holds 0); a panel that binds the control to a linear-offset effect
// parameter puts state i on the parameter's i-th value from its minimum instead.
#pragma once

#include "model/fx/fxprogramdefine.h"
#include "net/core/vxtypes.h"

#include <vector>

class cStateMapable
{
public:
    // Between 1 and 255 states; 0 is refused (reported; the map then has no states).
    explicit cStateMapable(UWORD numberOfStates);
    virtual ~cStateMapable();
    cStateMapable(const cStateMapable& other);
    cStateMapable& operator=(const cStateMapable&) = delete;

    UWORD GetNumberOfStates() const { return mNumberOfStates; }
    // Copies one position per state from `positions` (which holds at least that many).
    void SetStateMap(const float* positions);
    // The last state whose position does not exceed `position`; 0 below the first, the last state
    // above the last and for a position that is not a number; 0 for a map without states.
    UBYTE GetStateFromPosition(float position) const;
    float GetStatePosition(UBYTE state) const;
    // Puts state i on the parameter's value index(minimum) + i (position i / N, N the number of
    // values between minimum and maximum). A record of another format than linear offset is
    // reported and mapped all the same; a range of no steps (N <= 0) is reported and the map kept.
    void SetStateMapForLinearOffsetParam(sIFXDSPParameterType type);

    // The positions of that rule for `states` states; empty (and reported) when the range has no
    // steps.
    static std::vector<float> LinearOffsetPositions(UWORD states, const sIFXDSPParameterType& type);
    static constexpr ULONG kLinearOffsetFormat = 4;

protected:
    std::vector<float> mStateMap;
    UWORD mNumberOfStates;
};
