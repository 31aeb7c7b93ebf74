/*
 * Builds the rack's units in the constructor, hands them out by position, links them in order and
 * deletes them with the rack.
 */
#include "console/fxunits/fxrack.h"

#include "console/fxunits/fxunit.h"
#include "net/core/errorreport.h"

#include <cstdio>

cFXRack::cFXRack(cAudioSendRecievePointManager* manager)
{
    for (UBYTE i = 0; i < mUnits.size(); ++i) {
        char name[32];
        // The unit's number counts from 0 but its name from 1.
        std::snprintf(name, sizeof name, "FX Unit %02d", i + 1);
        mUnits[i] = new cFXUnit(i, name, manager);
    }
}

cFXRack::~cFXRack()
{
    for (cFXUnit*& unit : mUnits) {
        delete unit;
        unit = nullptr;
    }
}

cFXUnit* cFXRack::GetFXUnit(UBYTE position) const
{
    if (position >= mUnits.size()) {
        VX_REPORT_ERROR("FX rack position %d out of range", int(position));
        return nullptr;
    }
    // The rack keeps ownership; the pointer is valid only while the rack lives.
    return mUnits[position];
}

void cFXRack::LinkUnits(const char* prefix)
{
    for (cFXUnit* unit : mUnits)
        if (unit)
            unit->LinkToFXManager(prefix);
}
