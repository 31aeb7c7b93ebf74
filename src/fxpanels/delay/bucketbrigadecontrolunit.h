// The bucket-brigade delay's front panel (FX type 30, program "Bucket Brigade"): in the millisecond
// view two four-figure displays show (and tap) the left and right delays; in the tempo view one
// display shows the left delay as beats per minute and two note selectors choose each tap's note.
// Filters, width, damping, regeneration, distortion and two EQ modes besides. The taps, views and
// note selectors are those of cTapTempoDelayPanel.
#pragma once

#include "fxpanels/delay/taptempodelaypanel.h"

class cBucketBrigadeControlUnit : public cTapTempoDelayPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 30;
    static constexpr UWORD kLeftNoteSlot = 14;
    static constexpr UWORD kRightNoteSlot = 15;

    cBucketBrigadeControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
};
