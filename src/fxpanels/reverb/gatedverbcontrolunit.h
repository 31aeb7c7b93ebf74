// The gated reverb's front panel (FX type 10, program "GatedVerb"): seven knobs along the lower
// edge (LF cut, HF cut, pre-delay, attack, hold, release, diffusion), the reflection pattern and
// width selectors at the right and the envelope graph above the knobs. One program only: nothing
// to re-apply when the program changes.
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"

class cGatedVerbGraphWidget;
class cRotaryWidget;

class cGatedVerbControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr const char* kHelpLink = "FXGatedVerb";
    static constexpr int kFXType = 10;
    static constexpr int kNumberOfRotaries = 7;
    // The rotaries' slots in building and binding order, then the two switches'.
    static constexpr UWORD kRotarySlots[kNumberOfRotaries] = { 0, 2, 3, 4, 6, 7, 8 };
    static constexpr UWORD kReflectionPatternSlot = 1;
    static constexpr UWORD kWidthSlot = 5;

    cGatedVerbControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    ~cGatedVerbControlUnit() override;

    void ProgTypeChanged() override {}

    cRotaryWidget* GetRotary(UWORD slot) const;
    cUserControlSwitch* GetReflectionPatternSwitch() const { return mReflectionPatternSwitch; }
    cUserControlSwitch* GetWidthSwitch() const { return mWidthSwitch; }
    cGatedVerbGraphWidget* GetEnvelopeGraph() const { return mEnvelopeGraph; }

private:
    void CreateWidgets();
    void LayoutWidgets();

    cRotaryWidget* mRotaries[kNumberOfRotaries] = {};
    cUserControlSwitch* mReflectionPatternSwitch = nullptr;
    cUserControlSwitch* mWidthSwitch = nullptr;
    cGatedVerbGraphWidget* mEnvelopeGraph = nullptr;
};
