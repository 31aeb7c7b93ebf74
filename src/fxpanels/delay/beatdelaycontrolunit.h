// The stereo tap delay's front panel (FX type 31, program "Delay"): two delays set in milliseconds
// or, in BPM mode, as a tapped (or console-wide) tempo and a note value per side; filters, damping,
// regeneration, width and scatter. The taps, views and note selectors are those of
// cTapTempoDelayPanel.
#pragma once

#include "fxpanels/delay/taptempodelaypanel.h"

class cStereoBeatDelayControlUnit : public cTapTempoDelayPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 31;
    static constexpr UWORD kLeftNoteSlot = 11;
    static constexpr UWORD kRightNoteSlot = 12;

    cStereoBeatDelayControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
};
