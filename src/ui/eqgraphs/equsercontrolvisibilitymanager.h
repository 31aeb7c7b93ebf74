// Shows the controls an outer parametric band's type has and hides the others: a bell has
// frequency, width and gain, a shelf no width, a pass filter only a frequency. Driven, through
// a visibility driver, by the band type values that arrive (0 bell, 1 low shelf, 2 high shelf,
// 3 low-pass, 4 high-pass, 5 all shown). Also the mapping of the three-state band type switch
// of the lowest and highest band to and from those types.
#pragma once

#include "ui/controls/visibilitymanagers.h"

#include <QPointer>

class cEQUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT

public:
    explicit cEQUserControlVisibilityManager(QObject* parent);
    ~cEQUserControlVisibilityManager() override;

    // The band's frequency, width and gain controls, in this order.
    void SetControls(cUserControl* first, cUserControl* second, cUserControl* third);
    // Before SetControls, and for states above 5, nothing happens; otherwise each of the three
    // controls is shown or hidden (one request each, also when unchanged).
    void SetVisibilityState(UBYTE state) override;

private:
    QPointer<cUserControl> mFirstControl;
    QPointer<cUserControl> mSecondControl;
    QPointer<cUserControl> mThirdControl;
};

// The band type switch of the lowest (band position 0) and highest (1) band: states 0, 1, 2 are
// low shelf, bell, high-pass and high shelf, bell, low-pass. Another band position, or a state
// above 2, reports 0 (bell); a type not in the band's row, or another band position, gives state 0.
UBYTE EQTypeForSwitchState(int bandPosition, UBYTE state);
UBYTE SwitchStateForEQType(int bandPosition, UBYTE type);
