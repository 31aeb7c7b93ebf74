// Binding a panel control to one parameter slot of its FX unit: the driver wrapper named
// "<form> FXUnit <unit + 1> ParamControl <slot + 1><suffix>" with the parameter type's value format
// and range, linked both ways to the slot's value and one way from its range on the unit's
// parameter object; a multi-state switch gets the type's state map. The wrapper goes with its
// control. GUI thread; takes the registry lock.
//
// The external-controller manager lives with the editor's application; until the panels are given
// one (the FX page's factory passes it), their wrappers are made without one: no control is
// offered to an external controller, as the editor's own manager answers anyway.
#pragma once

#include "net/core/vxtypes.h"

class cExternalControllerManagerBase;
class cFXControlUnitBase;
class cFXLibraryScroller;
class cTextDisplay;
struct sFontAndColour;
class cUserControl;
class cUserControlDriverWrapper;

cUserControlDriverWrapper* BindFXParameter(cFXControlUnitBase* panel, cUserControl* control, ULONG program,
                                           UWORD slot, const char* suffix = "");

// The common items of a panel: the input name, a centred display that follows the unit's first
// receive point name; the library scroller with its driver wrapper "<form> FX Unit Library
// Scroller Driver <unit + 1>" (range 0 to 256, delta representation, linked to no object).
cTextDisplay* CreateInputName(cFXControlUnitBase* panel, const sFontAndColour* style);
cFXLibraryScroller* CreateLibraryScroller(cFXControlUnitBase* panel, const sFontAndColour* style);
