/*
 * Builds the panel's switches and knobs through two local helpers, each of which creates,
 * registers and places a control, and adds one tap meter. The microphones switch drives the one
 * part that changes: every change of its state calls SeperationActive, which shows or hides the
 * separation knob and its picture. Both start hidden, and the signal is connected before
 * BindControls, so a state change made during binding already counts.
 */
#include "fxpanels/modulation/rotaryspeakercontrolunit.h"

#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/modulation/tapmeter.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/meters/pulsingledwidget.h"
#include "ui/widgets/imagewidget.h"

cRotarySpeakerControlUnit::cRotarySpeakerControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXRotarySpeaker",
                      cFXPanelAnatomy::Images()->GetRotarySpeakerBackground())
{
    cFXImages* images = cFXPanelAnatomy::Images();
    CreateHeader(&FC_SWIS_BLKCN_11_255_255_255, &FC_SWIS_BLKCN_11_255_255_255);

    // Made before the knobs, so that the separation knob, a later sibling, is stacked above it.
    mSeparationPicture = cFXPanelAnatomy::CreatePicture(this, images->GetRotarySpeakerSeparationActive());
    mSeparationPicture->hide();
    mSeparationPicture->move(506, 152);

    // The size comes from the picture set; without a set an empty QSize is passed instead of
    // reading through a null pointer.
    const auto switchOf = [this](cSwitchImages* set, UWORD slot, QPoint at) {
        cUserControlSwitch* button = AddControl(
            cFXPanelAnatomy::CreateSwitch(this, set, set ? set->GetSize() : QSize()), slot, false);
        button->move(at);
        return button;
    };
    const auto rotary = [this, images](UWORD slot, QPoint at) {
        cRotaryWidget* knob =
            AddControl(cFXPanelAnatomy::CreateRotary(this, images->GetRotarySpeakerRotaryImages()), slot, true);
        knob->move(at);
        return knob;
    };
    switchOf(images->GetRotarySpeakerOnOffSwitch(), 9, { 46, 63 });
    rotary(0, { 86, 50 });
    rotary(5, { 40, 165 });
    rotary(3, { 130, 165 });
    switchOf(images->GetRotarySpeakerOnOffSwitch(), 6, { 238, 179 });
    switchOf(images->GetRotarySpeakerOnOffSwitch(), 4, { 330, 179 });
    mMicrophonesSwitch = switchOf(images->GetRotarySpeakerTriSwitch(), kMicrophonesSlot, { 412, 170 });
    mSeparationRotary = rotary(kSeparationSlot, { 530, 166 });
    // A plain hide will do here, as the knob has not been connected to the external controller
    // yet.
    mSeparationRotary->hide();
    switchOf(images->GetRotarySpeakerTriSwitch(), kMainsDepthSlot, { 631, 170 });
    switchOf(images->GetRotarySpeaker5060Switch(), 1, { 703, 179 });
    rotary(10, { 640, 50 });
    switchOf(images->GetRotarySpeakerOnOffSwitch(), 11, { 710, 63 });

    mTapMeter = CreateTapMeter(this, "Left", METER_TYPE_FX_TAP_1, images->GetRotarySpeakerPulsingLED());
    mTapMeter->move(188, 39);
    connect(mMicrophonesSwitch, &cUserControlSwitch::StateChangedSignal, this,
            &cRotarySpeakerControlUnit::SeperationActive);

    PlaceHeader({ 518, 81, 106, 20 }, { 518, 97, 106, 20 });
    BindControls();
}

// State 2 shows both widgets, states 0 and 1 hide them. The knob is hidden through
// SetControlVisible because a plain hide would leave the external controller attached to a knob
// that can no longer be seen.
void cRotarySpeakerControlUnit::SeperationActive()
{
    const bool separated = mMicrophonesSwitch->GetState() == kSeparatedMicrophones;
    if (separated) {
        mSeparationPicture->show();
        mSeparationRotary->show();
        return;
    }
    cFXPanelAnatomy::SetControlVisible(mSeparationRotary, false);
    mSeparationPicture->hide();
}
