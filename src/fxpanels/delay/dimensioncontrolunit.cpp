/*
 * Builds the dimension chorus panel, where a row of exclusive buttons stands in for one six-state
 * parameter. The buttons are not bound themselves: a hidden switch holds the mode and is bound to
 * slot 0, and two signal connections keep the buttons and the switch in step. The insert/send
 * switch takes slot 1, and the level meter is linked to its meter point without a slot.
 */
#include "fxpanels/delay/dimensioncontrolunit.h"

#include "fxpanels/delay/delaypanelparts.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "ui/constants/styles.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"

// The values rise from -12288 to -3328. On the scale where -1536 is -6 dB, 256 make one decibel,
// so the steps run from -48 to -13 dB. The array is static because the meter relies on its caller
// to keep the thresholds.
const GAIN cDimensionControlUnit::kMeterThresholds[kMeterSteps] = { -12288, -9728, -8857, -8012, -7168,
                                                                     -6220,  -5452, -4608, -3968, -3328 };

cDimensionControlUnit::cDimensionControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXDimension",
                      cFXPanelAnatomy::Images()->GetDimensionBackground())
{
    cFXImages* images = cFXPanelAnatomy::Images();
    CreateHeader(&FC_GOOD_TIMES_10_255_26_43, &FC_GOOD_TIMES_10_255_26_43);

    mModeSwitch = new cUserControlSwitch(UBYTE(kModeButtons), this);
    mModeSwitch->setVisible(false);
    mModeButtonGroup = new cRadioButtonContainer(this);
    cSwitchImages* const sets[kModeButtons] = { images->GetDimensionOffButtonSwitch(), images->GetDimensionButton1Switch(),
                                                images->GetDimensionButton2Switch(),   images->GetDimensionButton3Switch(),
                                                images->GetDimensionButton4Switch(),   images->GetDimensionEButtonSwitch() };
    const QRect places[kModeButtons] = { { 100, 49, 44, 64 }, { 144, 49, 44, 64 }, { 188, 49, 44, 64 },
                                         { 232, 49, 44, 64 }, { 276, 49, 44, 64 }, { 334, 51, 44, 60 } };
    // The order of joining gives each button its index in the group, and that index is the mode:
    // button 0 is Off, button 5 is E. Pictures and places use the same index, so all three orders
    // must match.
    for (int i = 0; i < kModeButtons; ++i) {
        mModeButtons[i] = new cSwitchWidget(this);
        mModeButtonGroup->AddButton(mModeButtons[i]);
    }
    for (int i = 0; i < kModeButtons; ++i) {
        mModeButtons[i]->SetSwitchImages(sets[i]);
        mModeButtons[i]->setGeometry(places[i]);
        cFXPanelAnatomy::MarkCaptionInPicture(mModeButtons[i]);
    }
    // A press drives the hidden switch (whose driver writes the mode); a mode from the network
    // selects the button. Neither returns to where it came from.
    connect(mModeButtonGroup, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection), mModeSwitch,
            &cUserControlSwitch::SetState);
    connect(mModeSwitch, &cUserControlSwitch::StateChangedSignal, mModeButtonGroup,
            &cRadioButtonContainer::SetSelectedButtonIndex);

    mInsertSendSwitch = new cUserControlSwitch(images->GetDimensionInsertSendSwitch(), this);
    mInsertSendSwitch->SetImageMargins(8, 8, 8, 8);
    // Margins of 8 on each side leave 144 x 35 of this place for the picture.
    mInsertSendSwitch->setGeometry(134, 163, 160, 51);
    cFXPanelAnatomy::MarkCaptionInPicture(mInsertSendSwitch);

    // Filled before the meter is made and kept as a member, because the meter is given its
    // address.
    if (const sLEDImagePair* pair = images->GetDimensionMeterLEDImages())
        mMeterImages = { pair->first, pair->second };
    // The bottom, -13312 (-52 dB), lies 4 dB below the first threshold, so the lowest part of the
    // range lights no step.
    mLevelMeter = cDelayPanelParts::CreateTapMeter(this, "Left", METER_TYPE_FX_TAP_1, kMeterThresholds, kMeterSteps,
                                                   -13312, 0x7FFF, -384, &mMeterImages);
    mLevelMeter->setGeometry(463, 40, 6, 191);

    PlaceHeader({ 532, 192, 148, 20 }, { 532, 217, 148, 18 });
    AddControl(mModeSwitch, 0, false);
    AddControl(mInsertSendSwitch, 1, false);
    // Comes after both AddControl calls, so that the two controls are there to be bound.
    BindControls();
}
