/*
 * Builds the whole panel in one constructor, with fixed pixel places and pictures from the shared
 * store. Labels, knobs, switches, tap boxes, note widgets and LEDs are created first; the Add
 * calls then attach the controls to numbered parameters, so a widget exists before it is bound,
 * and FinishTapControls ends the sequence. Several widgets deliberately share a place on the
 * plate, so moving one means checking those stacked with it.
 */
#include "fxpanels/delay/beatdelaycontrolunit.h"

#include "fxpanels/framework/usercontrolswitch.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/valuewidget.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/widgets/imagewidget.h"

cStereoBeatDelayControlUnit::cStereoBeatDelayControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cTapTempoDelayPanel(formName, parent, unit, kFXType, "FXStereoTapDelay",
                          cFXPanelAnatomy::Images()->GetBeatDelayBackground())
{
    // The base initialiser has already dereferenced this store, so it must be available before
    // construction: a host without the UI manager holder calls SetImages first.
    cFXImages* images = cFXPanelAnatomy::Images();
    CreateHeader(&FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_255_255_255);
    cImageWidget* left = AddLabel(images->GetBeatDelayLabelLeft(), { 306, 67, 6, 9 });
    cImageWidget* right = AddLabel(images->GetBeatDelayLabelRight(), { 477, 67, 9, 9 });
    cImageWidget* leftTap = AddLabel(images->GetBeatDelayLabelLeftTap(), { 289, 73, 37, 9 });
    cImageWidget* rightTap = AddLabel(images->GetBeatDelayLabelRightTap(), { 463, 73, 40, 9 });
    cImageWidget* tap = AddLabel(images->GetBeatDelayLabelTap(), { 377, 67, 35, 15 });
    cImageWidget* fraction = AddLabel(images->GetBeatDelayLabelFraction(), { 389, 198, 12, 13 });
    cImageWidget* note = AddLabel(images->GetBeatDelayLabelNote(), { 392, 250, 5, 14 });
    // The two groups are alternatives: left covers rows 67 to 75 and leftTap starts at row 73
    // across the same columns, so showing both would overprint them.
    mMillisecondLabels = { leftTap, rightTap };
    mTempoLabels = { tap, left, right, fraction, note };

    const auto rotary = [this, images](const QRect& at) {
        auto* knob = new cRotaryWidget(this);
        knob->SetRotaryImage(images->GetBeatDelayRotaryImages(), false);
        knob->setGeometry(at);
        return knob;
    };
    cRotaryWidget* hpf = rotary({ 73, 71, 40, 40 });
    cRotaryWidget* lpf = rotary({ 186, 71, 40, 40 });
    cRotaryWidget* dampFrequency = rotary({ 565, 71, 40, 40 });
    cRotaryWidget* dampSlope = rotary({ 674, 71, 40, 40 });
    cRotaryWidget* regeneration = rotary({ 565, 194, 40, 40 });
    cRotaryWidget* width = rotary({ 674, 194, 40, 40 });

    const auto switchOf = [this](cSwitchImages* set, const QRect& at, bool vertical) {
        auto* button = new cUserControlSwitch(set, this);
        // The vertical switch pictures (21 x 37) keep their size in the 51 x 47 places: 15 pixels
        // in from the sides, 5 from top and bottom.
        if (vertical)
            button->SetImageMarginsSymmetric(15, 5);
        button->setGeometry(at);
        return button;
    };
    mLinkSwitch = switchOf(images->GetBeatDelayLinkButtonSwitch(), { 376, 159, 41, 35 }, false);
    cFXPanelAnatomy::MarkCaptionInPicture(mLinkSwitch);
    cUserControlSwitch* scatter = switchOf(images->GetBeatDelayScatterButtonSwitch(), { 620, 130, 41, 35 }, false);
    mLockGlobalSwitch = switchOf(images->GetBeatDelayVerticalSwitch(), { 285, 209, 51, 47 }, true);
    mLockGlobalSwitch->SetShowNextState(true);
    mBPMModeSwitch = switchOf(images->GetBeatDelayVerticalSwitch(), { 459, 209, 51, 47 }, true);
    mNoteModeSwitch = switchOf(images->GetBeatDelayVerticalSwitch(), { 372, 209, 51, 47 }, true);
    mNoteModeSwitch->SetShowNextState(true);

    // Indexed by eTap, so the order must follow that enum. Seven entries share three places: 0 and
    // 4 at x 276, 1, 2 and 5 at x 450, 3 and 6 at x 363. A list shorter than TAP_COUNT would still
    // compile and leave empty rectangles.
    const QRect tapPlaces[TAP_COUNT] = { { 276, 91, 67, 58 }, { 450, 91, 67, 58 }, { 450, 91, 67, 58 },
                                         { 363, 91, 67, 58 }, { 276, 91, 67, 58 }, { 450, 91, 67, 58 },
                                         { 363, 91, 67, 58 } };
    for (int tap = 0; tap < TAP_COUNT; ++tap)
        SetTapButton(eTap(tap),
                     new cValueWidget(&FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_10_255_255_255,
                                      images->GetBeatDelayTapScreenImages(), this),
                     tapPlaces[tap]);
    ConnectTapButtons();

    // These lie over the outer tap boxes: x 284 to 331 falls inside the left box's 276 to 342.
    CreateNoteWidgets(images->GetBeatDelayNoteControlImages(), images->GetBeatDelayFractionControlImages(),
                      { 284, 80, 48, 76 }, { 458, 80, 48, 76 });
    CreateTapLEDs(images->GetBeatDelayTapLEDImages());
    // The LEDs fill the gaps beside the middle box, which spans x 363 to 429: the left one ends at
    // 358, the right one starts at 432.
    mLeftTapLED->setGeometry(344, 109, 15, 15);
    mRightTapLED->setGeometry(432, 109, 15, 15);
    PlaceHeader({ 56, 165, 186, 33 }, { 56, 205, 186, 33 });

    // Knobs pass true and switches false. The numbers 2 to 10, 13 and 14 each appear once in these
    // calls; 11 and 12 are left for the note selectors.
    AddControl(hpf, 5, true);
    AddControl(lpf, 6, true);
    AddControl(regeneration, 3, true);
    AddControl(dampFrequency, 7, true);
    AddControl(dampSlope, 8, true);
    AddControl(width, 4, true);
    AddTapButtonControls();
    AddControl(mLinkSwitch, 9, false);
    AddControl(scatter, 2, false);
    AddControl(mBPMModeSwitch, 13, false);
    AddControl(mLockGlobalSwitch, 10, false);
    AddControl(mNoteModeSwitch, 14, false);
    AddNoteControls(kLeftNoteSlot, kRightNoteSlot, { 12, 60, 13, 108, 156, 109 });
    FinishTapControls();
}
