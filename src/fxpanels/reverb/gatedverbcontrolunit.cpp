/*
 * Builds the gated reverb panel in three steps: create the header, knobs, switches and graph,
 * place them, then bind the controls. The order matters, because placing moves widgets that
 * creation made, and binding follows the AddControl call for each knob and switch. One index ties
 * a knob together: entry i of kRotarySlots, kRotaryPositions and mRotaries is the same knob.
 */
#include "fxpanels/reverb/gatedverbcontrolunit.h"

#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/reverb/gatedverbgraphwidget.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"

namespace {

// Where each rotary goes, in the order of kRotarySlots.
constexpr QPoint kRotaryPositions[cGatedVerbControlUnit::kNumberOfRotaries] = {
    { 255, 168 }, { 349, 168 }, { 453, 168 }, { 549, 168 }, { 662, 168 }, { 51, 168 }, { 147, 168 },
};
constexpr QSize kSwitchSize { 43, 58 };

} // namespace

cGatedVerbControlUnit::cGatedVerbControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, kHelpLink, cFXPanelAnatomy::Images()->GetGatedVerbBackground())
{
    CreateWidgets();
    LayoutWidgets();
    BindControls();
}

cGatedVerbControlUnit::~cGatedVerbControlUnit() = default;

// Searches because the slots have gaps: slot 6 is found at index 4. Slots 1 and 5 belong to the
// switches and give null, as does an unknown slot.
cRotaryWidget* cGatedVerbControlUnit::GetRotary(UWORD slot) const
{
    for (int i = 0; i < kNumberOfRotaries; ++i)
        if (kRotarySlots[i] == slot)
            return mRotaries[i];
    return nullptr;
}

void cGatedVerbControlUnit::CreateWidgets()
{
    CreateHeader(&FC_SWIS_BLKCN_13_255_255_255, &FC_SWIS_BLKCN_14_255_255_255);
    cFXImages* images = cFXPanelAnatomy::Images();
    // The loop follows slot order, not screen order: slot 7 is built sixth but stands leftmost, at
    // x 51.
    for (int i = 0; i < kNumberOfRotaries; ++i) {
        // Attack, hold and release turn a full circle over their range (grating knob).
        const bool grating = kRotarySlots[i] >= 2 && kRotarySlots[i] <= 4;
        mRotaries[i] = cFXPanelAnatomy::CreateRotary(
            this, grating ? images->GetGatedVerbGratingRotaryImages() : images->GetGatedVerbRotaryImages());
        AddControl(mRotaries[i], kRotarySlots[i], true);
    }
    mReflectionPatternSwitch = AddControl(
        cFXPanelAnatomy::CreateSwitch(this, images->GetGatedVerbSelectorSwitch(), kSwitchSize), kReflectionPatternSlot,
        false);
    mWidthSwitch =
        AddControl(cFXPanelAnatomy::CreateSwitch(this, images->GetGatedVerbSelectorSwitch(), kSwitchSize), kWidthSlot,
                   false);
    mEnvelopeGraph = new cGatedVerbGraphWidget(this, GetFXUnit(), 355, 95);
}

void cGatedVerbControlUnit::LayoutWidgets()
{
    PlaceHeader({ 37, 59, 195, 32 }, { 37, 102, 195, 32 });
    for (int i = 0; i < kNumberOfRotaries; ++i)
        mRotaries[i]->move(kRotaryPositions[i]);
    // Both selectors share x 647; the upper one is 58 high and ends at y 81, 13 pixels above the
    // lower one at 94.
    mReflectionPatternSwitch->move(647, 23);
    mWidthSwitch->move(647, 94);
    mEnvelopeGraph->move(259, 47);
}
