// The FX panel factory: the front panel of the effect an FX unit runs, chosen by the FX type of
// the unit's type record (so that two programs of one type, such as two reverbs, share a panel).
// Types without a panel of their own (the table's null entries), and every type outside the table,
// get the generic test panel. Every panel but the empty rack's is covered by a blocker for the "Parameters" permission
// that shows its refusal popup on the panel itself. The caller owns the panel (a Qt child of the
// parent). GUI thread.
#pragma once

class cFXControlUnitBase;
class cFXImages;
class cFXUnit;
class QWidget;

// The panel of the unit's loaded FX type. The unit must not be null.
cFXControlUnitBase* CreateFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit,
                                        cFXImages* images = nullptr);
// The panel of a given FX type for the unit (any int; unknown types get the test panel).
cFXControlUnitBase* CreateFXControlUnitOfType(int fxType, const char* formName, QWidget* parent, cFXUnit* unit,
                                              cFXImages* images = nullptr);
