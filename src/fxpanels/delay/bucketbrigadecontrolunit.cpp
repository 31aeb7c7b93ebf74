/*
 * Builds the whole panel in its constructor and leaves its behaviour to the base class. Labels,
 * knobs, switches, tap displays, note selectors and LEDs are first made at fixed pixel places, and
 * then tied to numbered parameter slots. The millisecond and tempo views share the same area of
 * the panel, so several widgets lie on top of each other, and the label lists and tap table tell
 * the base class which belongs to which. Creation must come before binding, because the binding
 * calls take the finished widgets.
 */
#include "fxpanels/delay/bucketbrigadecontrolunit.h"

#include "fxpanels/framework/usercontrolswitch.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/valuewidget.h"
#include "ui/fx/fx4figurevaluewidget.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/widgets/imagewidget.h"

cBucketBrigadeControlUnit::cBucketBrigadeControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cTapTempoDelayPanel(formName, parent, unit, kFXType, "FXBucketBrigade",
                          cFXPanelAnatomy::Images()->GetBucketBrigadeBackground())
{
    cFXImages* images = cFXPanelAnatomy::Images();
    CreateHeader(&FC_SWIS_BLKCN_12_181_166_138, &FC_SWIS_BLKCN_12_181_166_138);
    cImageWidget* left = AddLabel(images->GetBucketBrigadeLabelLeft(), { 306, 103, 5, 7 });
    cImageWidget* right = AddLabel(images->GetBucketBrigadeLabelRight(), { 464, 103, 7, 7 });
    cImageWidget* leftTap = AddLabel(images->GetBucketBrigadeLabelLeftTap(), { 292, 103, 33, 7 });
    cImageWidget* rightTap = AddLabel(images->GetBucketBrigadeLabelRightTap(), { 450, 103, 34, 7 });
    cImageWidget* tap = AddLabel(images->GetBucketBrigadeLabelTap(), { 377, 103, 23, 7 });
    cImageWidget* leftMs = AddLabel(images->GetBucketBrigadeLabelMs(), { 344, 161, 18, 8 });
    cImageWidget* rightMs = AddLabel(images->GetBucketBrigadeLabelMs(), { 503, 161, 18, 8 });
    cImageWidget* bpm = AddLabel(images->GetBucketBrigadeLabelBPM(), { 375, 178, 26, 7 });
    cImageWidget* fraction = AddLabel(images->GetBucketBrigadeLabelFraction(), { 404, 222, 9, 12 });
    cImageWidget* note = AddLabel(images->GetBucketBrigadeLabelNote(), { 403, 243, 6, 14 });
    // The two lists cannot be shown together without overlap. The left tap label of the
    // millisecond view covers x 292 to 325 at y 103, and the left label of the tempo view sits
    // inside that strip at x 306. A new label that belongs to one view has to join the matching
    // list.
    mMillisecondLabels = { leftTap, rightTap, leftMs, rightMs };
    mTempoLabels = { tap, bpm, left, right, fraction, note };

    // The panel is the parent of every knob made here, so Qt deletes the knobs with it and the
    // local pointers below need no clean-up.
    const auto rotary = [this](const sRotaryImages* set, const QRect& at) {
        auto* knob = new cRotaryWidget(this);
        knob->SetRotaryImage(set, false);
        knob->setGeometry(at);
        return knob;
    };
    sRotaryImages* small = images->GetBucketBrigadeSmallRotaryImages();
    cRotaryWidget* inputHPF = rotary(small, { 33, 45, 44, 44 });
    cRotaryWidget* inputLPF = rotary(small, { 158, 45, 44, 44 });
    cRotaryWidget* width = rotary(small, { 96, 122, 44, 44 });
    cRotaryWidget* hfDamp = rotary(small, { 718, 68, 44, 44 });
    cRotaryWidget* lfDamp = rotary(small, { 634, 68, 44, 44 });
    cRotaryWidget* regeneration = rotary(images->GetBucketBrigadeLargeRotaryImages(), { 553, 162, 52, 52 });

    // The margins leave each picture its own size: the two-position pictures (30 x 45) sit 10
    // pixels in from the sides and 5 from top and bottom of their 50 x 55 places.
    const auto switchOf = [this](cSwitchImages* set, const QRect& at, int horizontal) {
        auto* button = new cUserControlSwitch(set, this);
        button->SetImageMarginsSymmetric(horizontal, 5);
        button->setGeometry(at);
        return button;
    };
    mLinkSwitch = switchOf(images->GetBucketBrigadeSquareButtonSwitch(), { 356, 63, 55, 39 }, 5);
    cUserControlSwitch* distortion = switchOf(images->GetBucketBrigadeSquareButtonSwitch(), { 546, 70, 55, 39 }, 5);
    mLockGlobalSwitch = switchOf(images->GetBucketBrigadeTwoWaySwitch(), { 279, 213, 50, 55 }, 10);
    mBPMModeSwitch = switchOf(images->GetBucketBrigadeTwoWaySwitch(), { 439, 213, 50, 55 }, 10);
    mBPMModeSwitch->SetShowNextState(true);
    mNoteModeSwitch = switchOf(images->GetBucketBrigadeTwoWaySwitch(), { 359, 213, 50, 55 }, 10);
    cUserControlSwitch* leftEQ = switchOf(images->GetBucketBrigadeThreeWaySwitch(), { 625, 173, 40, 63 }, 5);
    cUserControlSwitch* rightEQ = switchOf(images->GetBucketBrigadeThreeWaySwitch(), { 727, 173, 40, 63 }, 5);

    // Indexed by eTap, so the order must follow the enumerators. Places repeat on purpose: entries
    // 0 and 4 share x 269, entries 1, 2 and 5 share x 428, and entries 3 and 6 share x 352. Taps
    // with the same place are stacked, and just one of a stack can be seen at a time.
    const QRect tapPlaces[TAP_COUNT] = { { 269, 126, 71, 46 }, { 428, 126, 71, 46 }, { 428, 126, 71, 46 },
                                         { 352, 126, 71, 46 }, { 269, 126, 71, 46 }, { 428, 126, 71, 46 },
                                         { 352, 126, 71, 46 } };
    sValueWidgetImages* screen = images->GetBucketBrigadeScreenImages();
    for (int tap = 0; tap < TAP_COUNT; ++tap) {
        cValueWidget* button = nullptr;
        // The two tempo taps get a plain value widget, the other taps a four-figure display with
        // right-aligned text. Both are held as cValueWidget, so one SetTapButton call serves
        // either kind.
        if (tap == TAP_BPM || tap == TAP_GLOBAL_BPM) {
            button = new cValueWidget(&FC_DIGITAL7_20_197_0_57, &FC_DIGITAL7_20_197_0_57, screen, this);
        } else {
            auto* figures = new cFX4FigureValueWidget(&FC_DIGITAL7_20_197_0_57, screen, this);
            figures->SetTextLayout(cKivUIUtility::ALIGN_RIGHT, 6);
            button = figures;
        }
        SetTapButton(eTap(tap), button, tapPlaces[tap]);
    }
    // Follows the loop so that all the taps have been handed over before they are connected.
    ConnectTapButtons();

    // The note selectors lie over the millisecond displays: the left one covers x 283 to 331,
    // inside the left tap's 269 to 340, and the right one x 441 to 489, inside 428 to 499.
    CreateNoteWidgets(images->GetBucketBrigadeNoteControlImages(), images->GetBucketBrigadeFractionControlImages(),
                      { 283, 113, 48, 76 }, { 441, 113, 48, 76 });
    CreateTapLEDs(images->GetBucketBrigadeTapLEDImages());
    mLeftTapLED->setGeometry(300, 70, 18, 18);
    mRightTapLED->setGeometry(458, 70, 18, 18);
    PlaceHeader({ 54, 240, 135, 24 }, { 54, 210, 135, 24 });

    // The number is the parameter slot, and it follows neither the creation order nor the position
    // on the panel, so moving a knob must leave its number alone. The last argument is true for
    // the rotaries and false for the switches.
    AddControl(inputHPF, 5, true);
    AddControl(inputLPF, 6, true);
    AddControl(width, 3, true);
    AddControl(hfDamp, 7, true);
    AddControl(lfDamp, 8, true);
    AddControl(regeneration, 2, true);
    AddTapButtonControls();
    AddControl(mLinkSwitch, 4, false);
    AddControl(leftEQ, 11, false);
    AddControl(rightEQ, 12, false);
    AddControl(distortion, 10, false);
    AddControl(mBPMModeSwitch, 13, false);
    AddControl(mLockGlobalSwitch, 16, false);
    AddControl(mNoteModeSwitch, 17, false);
    // The note selectors take slots 14 and 15, which the list above leaves free between 13 and 16.
    AddNoteControls(kLeftNoteSlot, kRightNoteSlot, { 15, 63, 16, 111, 159, 112 });
    FinishTapControls();
}
