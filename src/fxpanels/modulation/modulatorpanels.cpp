/*
 * Builds four effect panels entirely in their constructors: each makes its header, creates its
 * controls over a background picture, registers every control under a parameter slot with
 * AddControl and ends with BindControls. AddControl hands the control back, so creating,
 * registering and placing it form one chained statement. After construction nothing here runs
 * again; values then travel between the controls and the unit through the bindings. The phaser's
 * two pulsing LEDs stand outside this path, as they follow meter points and not parameters.
 */
#include "fxpanels/modulation/modulatorpanels.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/modulation/tapmeter.h"
#include "net/records/metertype.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/meters/pulsingledwidget.h"

namespace {

cFXImages* Images()
{
    return cFXPanelAnatomy::Images();
}

// A control of a panel table: its slot and where it goes.
struct sPlacedSlot
{
    // Number of the effect parameter behind the control, not its position in the table. The tables
    // leave gaps where a parameter has no control on the panel.
    UWORD mSlot;
    QPoint mAt;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Symphonic

cModulatorSymphonicControlUnit::cModulatorSymphonicControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXSymphonic", Images()->GetSymphonicBackground())
{
    // Widgets, places, bindings.
    CreateHeader(&FC_HANDWRITING_24_0_0_0, &FC_GOOD_TIMES_11_0_250_0);
    // Has to follow CreateHeader, which fills mHeader with the scroller.
    mHeader.mLibraryScroller->GetTextDisplay()->SetAlignment(Qt::AlignLeft);
    static constexpr sPlacedSlot kRotaries[] = { { 2, { 503, 102 } }, { 3, { 658, 102 } } };
    // The last argument of AddControl is true for a rotary and false for a switch throughout these
    // four panels: it closes the control to the external controller when its slot is fixed.
    for (const sPlacedSlot& row : kRotaries)
        AddControl(cFXPanelAnatomy::CreateRotary(this, Images()->GetSymphonicRotaryImages()), row.mSlot, true)
            ->move(row.mAt);
    PlaceHeader({ 485, 206, 220, 36 }, { 227, 123, 200, 28 });
    // Follows the last AddControl, since it works on the controls registered so far.
    BindControls();
}

// ---------------------------------------------------------------------------------------------
// Chorus

cModulatorChorusControlUnit::cModulatorChorusControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXChorus", Images()->GetChorusBackground())
{
    CreateHeader(&FC_SWIS_BLKCN_13_30_30_30, &FC_SWIS_BLKCN_14_30_30_30);
    // The tables are grouped by picture set: large knobs on slots 2 and 3, small ones on 8 and 9,
    // upright toggles on 1, 4 and 5. A new control belongs in the table whose pictures it uses.
    static constexpr sPlacedSlot kLarge[] = { { 2, { 326, 104 } }, { 3, { 456, 104 } } };
    static constexpr sPlacedSlot kSmall[] = { { 8, { 637, 58 } }, { 9, { 637, 161 } } };
    static constexpr sPlacedSlot kVertical[] = { { 1, { 81, 171 } }, { 4, { 140, 171 } }, { 5, { 202, 171 } } };
    for (const sPlacedSlot& row : kLarge)
        AddControl(cFXPanelAnatomy::CreateRotary(this, Images()->GetChorusLargeRotaryImages()), row.mSlot, true)
            ->move(row.mAt);
    for (const sPlacedSlot& row : kSmall)
        AddControl(cFXPanelAnatomy::CreateRotary(this, Images()->GetChorusSmallRotaryImages()), row.mSlot, true)
            ->move(row.mAt);
    // The lying toggle is 68 by 38 pixels and the upright ones below swap the two numbers, so a
    // size copied from one kind to the other would distort the control's shape.
    AddControl(cFXPanelAnatomy::CreateSwitch(this, Images()->GetChorusHorizontalToggleSwitch(), { 68, 38 }, 5, 5), 0,
               false)
        ->move(335, 195);
    for (const sPlacedSlot& row : kVertical)
        AddControl(cFXPanelAnatomy::CreateSwitch(this, Images()->GetChorusVerticalToggleSwitch(), { 38, 68 }, 5, 5),
                   row.mSlot, false)
            ->move(row.mAt);
    PlaceHeader({ 55, 55, 220, 28 }, { 55, 100, 220, 28 });
    BindControls();
}

// ---------------------------------------------------------------------------------------------
// Doubler

cModulatorDoublerControlUnit::cModulatorDoublerControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXDoubler", Images()->GetDoublerBackground())
{
    CreateHeader(&FC_SWIS_BLKCN_13_255_255_255, &FC_SWIS_BLKCN_14_255_255_255);
    // Knobs and toggles alternate by slot here and the knobs come in two colours, so two local
    // helpers take the place of tables.
    const auto rotary = [this](sRotaryImages* images, UWORD slot, QPoint at) {
        AddControl(cFXPanelAnatomy::CreateRotary(this, images), slot, true)->move(at);
    };
    const auto toggle = [this](UWORD slot, QPoint at) {
        AddControl(cFXPanelAnatomy::CreateSwitch(this, Images()->GetDoublerLeftRightSwitch(), { 68, 32 }, 5, 5), slot,
                   false)
            ->move(at);
    };
    rotary(Images()->GetDoublerRedRotaryImages(), 3, { 468, 41 });
    toggle(4, { 416, 174 });
    rotary(Images()->GetDoublerRedRotaryImages(), 5, { 358, 41 });
    toggle(6, { 159, 210 });
    rotary(Images()->GetDoublerBlueRotaryImages(), 7, { 616, 41 });
    rotary(Images()->GetDoublerBlueRotaryImages(), 8, { 616, 153 });
    PlaceHeader({ 95, 90, 196, 36 }, { 95, 140, 196, 36 });
    BindControls();
}

// ---------------------------------------------------------------------------------------------
// Phaser

cModulatorPhaserControlUnit::cModulatorPhaserControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXModulatorPhaser", Images()->GetPhaserBackground())
{
    CreateHeader(&FC_DIGITAL7_12_255_0_0, &FC_DIGITAL7_13_255_0_0);
    // Each row names its own picture set because the panel mixes plain, three-step and five-step
    // knobs. All the rows go through the same AddControl call, so the stepped look comes from the
    // pictures alone. The table is an ordinary local because the picture pointers are known only
    // at run time.
    struct sPhaserRotary
    {
        sRotaryImages* mImages;
        UWORD mSlot;
        QPoint mAt;
    };
    const sPhaserRotary rotaries[] = {
        { Images()->GetPhaserThreeStepRotaryImages(), 0, { 482, 163 } },
        { Images()->GetPhaserRotaryImages(), 2, { 482, 46 } },
        { Images()->GetPhaserRotaryImages(), 7, { 338, 111 } },
        { Images()->GetPhaserFiveStepRotaryImages(), 12, { 216, 163 } },
        { Images()->GetPhaserFiveStepRotaryImages(), 13, { 216, 47 } },
        { Images()->GetPhaserRotaryImages(), 14, { 678, 47 } },
        { Images()->GetPhaserRotaryImages(), 15, { 678, 162 } },
    };
    for (const sPhaserRotary& row : rotaries)
        AddControl(cFXPanelAnatomy::CreateRotary(this, row.mImages), row.mSlot, true)->move(row.mAt);
    AddControl(cFXPanelAnatomy::CreateSwitch(this, Images()->GetPhaserMonoSplitSwitch(), { 39, 55 }), 1, false)
        ->move(565, 150);

    // The unit's first and second tap meter points.
    mLeftTapMeter = CreateTapMeter(this, "Left", METER_TYPE_FX_TAP_1, Images()->GetPhaserPulsingLED());
    mLeftTapMeter->move(564, 127);
    mRightTapMeter = CreateTapMeter(this, "Right", METER_TYPE_FX_TAP_2, Images()->GetPhaserPulsingLED());
    mRightTapMeter->move(589, 127);

    PlaceHeader({ 30, 111, 128, 20 }, { 30, 123, 128, 40 });
    BindControls();
}
