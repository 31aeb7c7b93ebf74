// What a unit button asks of the page that shows the FX units: show a unit (its front or back
// panel), lighting its button. The FX page implements it.
#pragma once

#include "net/core/vxtypes.h"

class cFXUnitSelector
{
public:
    virtual void SelectFXUnit(UBYTE unitNumber, bool userAction) = 0;

protected:
    ~cFXUnitSelector() = default;
};
