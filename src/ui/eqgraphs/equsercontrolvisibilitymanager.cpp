/*
 * Looks up in two small constant tables which controls a band type shows and which type a switch
 * state stands for, with out-of-range input caught before a table is indexed.
 */
#include "ui/eqgraphs/equsercontrolvisibilitymanager.h"

#include <iterator>

namespace {

// Per state: width shown, gain shown (the frequency is always shown).
struct sBandControls
{
    bool mWidth;
    bool mGain;
};
// Indexed by state, so the rows must stay in the order of the band type values; the bound in
// SetVisibilityState follows the table's size.
constexpr sBandControls kControlsByState[] = {
    {true, true}, {false, true}, {false, true}, {false, false}, {false, false}, {true, true},
};

constexpr UBYTE kSwitchTypes[2][3] = {{1, 0, 4}, {2, 0, 3}};

} // namespace

cEQUserControlVisibilityManager::cEQUserControlVisibilityManager(QObject* parent)
    : cUserControlVisibilityManagerInterface(parent)
{
}

cEQUserControlVisibilityManager::~cEQUserControlVisibilityManager() = default;

void cEQUserControlVisibilityManager::SetControls(cUserControl* first, cUserControl* second, cUserControl* third)
{
    mFirstControl = first;
    mSecondControl = second;
    mThirdControl = third;
    mControlsSet = true;
}

void cEQUserControlVisibilityManager::SetVisibilityState(UBYTE state)
{
    if (!mControlsSet || state >= std::size(kControlsByState))
        return;
    // A control left null or destroyed since SetControls is skipped, as its QPointer then reads
    // null.
    const auto apply = [](cUserControl* control, bool visible) {
        if (control)
            SetControlVisible(control, visible);
    };
    apply(mFirstControl, true);
    apply(mSecondControl, kControlsByState[state].mWidth);
    apply(mThirdControl, kControlsByState[state].mGain);
}

UBYTE EQTypeForSwitchState(int bandPosition, UBYTE state)
{
    if (bandPosition < 0 || bandPosition > 1 || state > 2)
        return 0;
    return kSwitchTypes[bandPosition][state];
}

UBYTE SwitchStateForEQType(int bandPosition, UBYTE type)
{
    if (bandPosition < 0 || bandPosition > 1)
        return 0;
    // At position 0, type 4 is found at state 2; type 3 is not in that row and falls through to 0.
    for (UBYTE state = 0; state < 3; ++state)
        if (kSwitchTypes[bandPosition][state] == type)
            return state;
    return 0;
}
