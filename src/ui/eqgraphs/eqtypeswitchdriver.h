// The driver of the three-state type switch of a four-band EQ's lowest or highest band. Its
// network value is the band's EQ type, not the switch state, so the switch links straight to the
// band's type parameter: lowest band (position 0) states 0, 1, 2 are types 1 low shelf, 0 bell,
// 4 high-pass; highest band (position 1) 2 high shelf, 0 bell, 3 low-pass. A type that arrives
// sets the matching state without any signal; a type not in the band's row sets state 0, which
// the next tick reports back as that state's type.
//
// Both operations run on the message pump with the registry lock held; the control's state is
// an atomic.
#pragma once

#include "ui/switches/switchwidgetdriver.h"

class cSwitchControlDriverWrapper;
class cSwitchControlWidget;

class cEQTypeSwitchDriver : public cSwitchWidgetDriver
{
    Q_OBJECT
public:
    cEQTypeSwitchDriver(cSwitchControl* control, const char* name, int bandPosition);
    ~cEQTypeSwitchDriver() override;

    // The wrapper of such a switch (a Qt child of the control, which owns the driver).
    static cSwitchControlDriverWrapper* CreateWrapper(cSwitchControlWidget* control, const char* name,
                                                      int bandPosition);

    UBYTE GetSwitchState() override;
    void SetSwitchState(UBYTE type) override;

    int GetBandPosition() const { return mBandPosition; }

private:
    int mBandPosition;
};
