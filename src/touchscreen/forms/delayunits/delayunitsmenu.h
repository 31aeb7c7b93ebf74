// What a page with delay fields shares about the delay units popup: the "SETUP" context menu that
// holds it, and the units and temperature the page keeps and hands to its delay fields.
//
// GUI thread only.
#pragma once

#include "net/records/valueformat.h"

class cDelayUnitsForm;
class cFormBase;
class cSouthToolbarContextMenu;
class cUserControlDriverWrapper;

// The page's "SETUP" context menu (230 x 250, help link "DelayUnits") holding the delay units
// popup in `mode`, added as a sub-form of the page. Returns the popup.
cDelayUnitsForm* CreateDelayUnitsMenu(cFormBase* page, int mode, cSouthToolbarContextMenu** menu);

// The units and temperature a delay page keeps and hands to every field, also to fields made by a
// later rebuild. Until told otherwise: milliseconds and a speed of sound of 1.0.
class cDelayFieldFormat
{
public:
    // False (reported) for an index outside the units table; the units stay.
    bool SetUnits(int units);
    void SetTemperature(float celsius);
    void Apply(cUserControlDriverWrapper* wrapper) const;
    void ApplyUnits(cUserControlDriverWrapper* wrapper) const;
    void ApplySpeedOfSound(cUserControlDriverWrapper* wrapper) const;

    int GetUnits() const { return mUnits; }
    sVXCCFormat GetFormat() const;
    double GetSpeedOfSound() const { return mSpeedOfSound; }

private:
    int mUnits = 0;
    double mSpeedOfSound = 1.0;
};
