/*
 * Finds the row of an effect type by linear search, with a reported fallback.
 */
#include "net/records/fxunittype.h"

#include "net/core/errorreport.h"

const sFXUnitType& FindFXUnitType(int type)
{
    for (const sFXUnitType& row : FX_TYPE_TABLE)
        if (row.mFXUnitType == type)
            return row;
    VX_REPORT_ERROR("Unknown FX unit type %d", type);
    return FX_TYPE_TABLE[0];
}
