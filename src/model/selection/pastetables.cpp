/*
 * Answers from a table and from ranges whether settings copied from one strip type may go on
 * another, and which types take the two blocks, as 1 or 0.
 */
#include "model/selection/pastetables.h"

namespace {

constexpr int kNumberOfStripTypes = 17;

// The groups of types that take each other's settings (0 ends a group).
constexpr int kCompatibleGroups[][3] = {
    { 1, 12, 0 }, { 2, 3, 0 }, { 4, 5, 0 }, { 6, 7, 0 }, { 8, 9, 0 }, { 10, 11, 0 }, { 13, 0, 0 },
};

bool InGroup(const int (&group)[3], int type)
{
    // The zeros that fill a short group are skipped, so type 0 matches nothing; 14 to 16 pass the
    // range check but are in no group.
    for (int member : group)
        if (member != 0 && member == type)
            return true;
    return false;
}

} // namespace

UBYTE IsPasteCompatible(int source, int destination)
{
    if (source < 0 || destination < 0 || source >= kNumberOfStripTypes || destination >= kNumberOfStripTypes)
        return 0;
    for (const auto& group : kCompatibleGroups)
        if (InGroup(group, source) && InGroup(group, destination))
            return 1;
    return 0;
}

UBYTE CanPasteBlockA(int stripType)
{
    return stripType >= 1 && stripType <= 13 && stripType != 8 && stripType != 9 ? 1 : 0;
}

UBYTE CanPasteBlockB(int stripType)
{
    return stripType >= 1 && stripType <= 15 ? 1 : 0;
}
