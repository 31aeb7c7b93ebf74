/*
 * Builds the vocal shifter panel with a left and a right set of semitone, cent, octave and flatten
 * controls, plus width and link. A third, linked set lies exactly over the right one and acts on
 * the left channel: its rotaries and octave switch pass their changes to the left widgets, whose
 * drivers send them, and its flatten button calls FlattenLeft. LinkPressed shows either the right
 * or the linked set. Only the left, right, width and link controls are registered with AddControl,
 * so the linked ones get their texts and state map by hand after binding.
 */
#include "fxpanels/delay/vocalshiftercontrolunit.h"

#include "fxpanels/framework/usercontrolswitch.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/rotaryvaluewidget.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/switches/switchwidget.h"

#include <QSignalBlocker>
#include <tuple>

cVocalShifterControlUnit::cVocalShifterControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXVocalShifter",
                      cFXPanelAnatomy::Images()->GetVocalShiftBackground())
{
    cFXImages* images = cFXPanelAnatomy::Images();
    CreateHeader(&FC_ARIAL_NARROW_12_BOLD_50_50_50, &FC_ARIAL_NARROW_12_BOLD_50_50_50);

    sRotaryImages* encoder = images->GetVocalShifterRotaryImages();
    const auto rotary = [this, encoder](QPoint at) {
        auto* knob = new cRotaryValueWidget(&FC_SWIS_BLKCN_12_100_100_100, this);
        knob->SetRotaryImage(encoder, true);
        knob->move(at);
        return knob;
    };
    mLeftSemitonesRotary = rotary({ 69, 96 });
    mLeftCentsRotary = rotary({ 236, 96 });
    mLinkedSemitonesRotary = rotary({ 488, 96 });
    mLinkedCentsRotary = rotary({ 655, 96 });
    // A twin's turn reaches the left rotary as a turn of the user's, so the left rotary's driver
    // (linear or delta) sends it.
    cRotaryValueWidget::Mirror(mLeftSemitonesRotary, mLinkedSemitonesRotary);
    cRotaryValueWidget::Mirror(mLeftCentsRotary, mLinkedCentsRotary);
    // Same positions as the linked rotaries above; visibility alone decides which pair the user
    // can reach.
    mRightSemitonesRotary = rotary({ 488, 96 });
    mRightCentsRotary = rotary({ 655, 96 });
    mWidthRotary = cFXPanelAnatomy::CreateRotary(this, images->GetVocalShifterSmallRotaryImages());
    mWidthRotary->move(374, 149);

    cSwitchImages* buttons = images->GetVocalShiftButtonSwitch();
    const auto octave = [this, buttons](QPoint at) {
        cUserControlSwitch* button = cFXPanelAnatomy::CreateSwitch(this, buttons, { 51, 37 });
        button->SetShowNextState(true);
        button->move(at);
        return button;
    };
    mLeftOctaveSwitch = octave({ 75, 203 });
    mRightOctaveSwitch = octave({ 496, 203 });
    mLinkedOctaveSwitch = octave({ 496, 203 });
    // Left to linked: the blocker keeps the copied state from being signalled back to the left
    // switch, which would otherwise start a loop.
    connect(mLeftOctaveSwitch, &cUserControlSwitch::StateChangedSignal, mLinkedOctaveSwitch, [this](UBYTE state) {
        const QSignalBlocker blocker(mLinkedOctaveSwitch);
        mLinkedOctaveSwitch->SetState(state);
    });
    // Linked to left is deliberately unblocked, because the left switch has to signal the change
    // for its driver to send it.
    connect(mLinkedOctaveSwitch, &cUserControlSwitch::StateChangedSignal, mLeftOctaveSwitch,
            &cUserControlSwitch::SetState);

    // The flatten buttons are plain switches without a slot or driver of their own; they only
    // trigger a member function, which posts through the drivers of the rotaries and octave
    // switch.
    const auto flatten = [this, buttons](QPoint at, void (cVocalShifterControlUnit::*slot)()) {
        auto* button = new cSwitchWidget(this);
        button->SetSwitchImages(buttons);
        button->setFixedSize(51, 37);
        button->SetMomentary(true);
        button->SetLabel(tr("Flatten"), &FC_SWIS_BLKCN_10_255_255_255, &FC_SWIS_BLKCN_10_0_0_0,
                         &FC_SWIS_BLKCN_10_128_128_128);
        button->move(at);
        connect(button, &cSwitchWidget::StateChangedSignal, this, slot);
        return button;
    };
    mLeftFlattenButton = flatten({ 243, 203 }, &cVocalShifterControlUnit::FlattenLeft);
    mRightFlattenButton = flatten({ 660, 203 }, &cVocalShifterControlUnit::FlattenRight);
    mLinkedFlattenButton = flatten({ 660, 203 }, &cVocalShifterControlUnit::FlattenLeft);
    // The panel starts in the unlinked view, with the right set showing, until the link switch
    // reports a state.
    for (QWidget* twin : std::initializer_list<QWidget*> { mLinkedSemitonesRotary, mLinkedCentsRotary,
                                                           mLinkedOctaveSwitch, mLinkedFlattenButton })
        twin->setVisible(false);

    mLinkSwitch = cFXPanelAnatomy::CreateSwitch(this, buttons, { 51, 37 });
    mLinkSwitch->move(369, 38);
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cVocalShifterControlUnit::LinkPressed);

    PlaceHeader({ 539, 21, 134, 28 }, { 539, 41, 134, 28 });

    const auto delta = eControlRepresentation::DELTA;
    const auto linear = eControlRepresentation::LINEAR;
    // The twins are left out here: they share the left parameters and reach them through the left
    // widgets.
    AddControl(mLeftSemitonesRotary, kLeftSemitonesSlot, true, linear);
    AddControl(mLeftCentsRotary, kLeftCentsSlot, true, delta);
    AddControl(mLeftOctaveSwitch, kLeftOctaveSlot, true, linear);
    AddControl(mRightSemitonesRotary, kRightSemitonesSlot, true, linear);
    AddControl(mRightCentsRotary, kRightCentsSlot, true, delta);
    AddControl(mRightOctaveSwitch, kRightOctaveSlot, true, linear);
    AddControl(mLinkSwitch, kLinkSlot, false, linear);
    AddControl(mWidthRotary, kWidthSlot, true, linear);
    BindControls();

    const cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    // Without an installed manager the twins do not toggle their connection on a press.
    const bool toggles = manager && manager->TogglesConnectionOnPress();
    // The right rotaries have no twin, hence the null entries; the cast gives all four tuples one
    // type, which the initializer list requires.
    for (const auto& [slot, knob, twin] :
         { std::tuple { kLeftSemitonesSlot, mLeftSemitonesRotary, mLinkedSemitonesRotary },
           std::tuple { kLeftCentsSlot, mLeftCentsRotary, mLinkedCentsRotary },
           std::tuple { kRightSemitonesSlot, mRightSemitonesRotary, static_cast<cRotaryValueWidget*>(nullptr) },
           std::tuple { kRightCentsSlot, mRightCentsRotary, static_cast<cRotaryValueWidget*>(nullptr) } }) {
        cVXCCValueInterpreterQObject* interpreter = GetDriver(slot)->GetValueInterpreter();
        knob->ConnectValueInterpreter(interpreter);
        if (twin) {
            // The twin shares the left rotary's interpreter, so both show the same text for the
            // same value.
            twin->ConnectValueInterpreter(interpreter);
            twin->SetToggleConnectionOnPress(toggles);
        }
    }
    // This switch is not bound to a slot, so it takes its state map from the left octave parameter
    // that it mirrors.
    cFXControlUnitBase::SetStateMapForLinearOffsetParam(mLinkedOctaveSwitch,
                                                        cFXPanelAnatomy::SlotType(this, kLeftOctaveSlot));
    // The legends again, with every control of the panel in place.
    PrintPlateLabels();
}

// Resets one channel by posting the same neutral value to its three slots. It goes through the
// drivers rather than the widgets, and a slot without a driver is skipped while the others are
// still reset.
void cVocalShifterControlUnit::Flatten(UWORD semitones, UWORD cents, UWORD octave)
{
    for (const UWORD slot : { semitones, cents, octave })
        if (cUserControlDriverWrapper* driver = GetDriver(slot))
            driver->PostContinuousControllerValue(kNoShift);
}

void cVocalShifterControlUnit::FlattenLeft()
{
    Flatten(kLeftSemitonesSlot, kLeftCentsSlot, kLeftOctaveSlot);
}

void cVocalShifterControlUnit::FlattenRight()
{
    Flatten(kRightSemitonesSlot, kRightCentsSlot, kRightOctaveSlot);
}

// Runs on each state change of the link switch and reads the state from the switch itself, not
// from the signal's argument.
void cVocalShifterControlUnit::LinkPressed()
{
    const bool linked = mLinkSwitch->GetState() != 0;
    if (linked) {
        // The right rotaries give up their external control while still visible, so that a hidden
        // knob does not keep it. Unlinking needs no such step here.
        mRightSemitonesRotary->PublicRequestDisconnection();
        mRightCentsRotary->PublicRequestDisconnection();
    }
    // The two sets always receive opposite values, so exactly one of them occupies the right-hand
    // places. The left set and the width rotary are untouched.
    mRightSemitonesRotary->setVisible(!linked);
    mRightCentsRotary->setVisible(!linked);
    mRightOctaveSwitch->setVisible(!linked);
    mRightFlattenButton->setVisible(!linked);
    mLinkedSemitonesRotary->setVisible(linked);
    mLinkedCentsRotary->setVisible(linked);
    mLinkedOctaveSwitch->setVisible(linked);
    mLinkedFlattenButton->setVisible(linked);
}
