/*
 * Lays out the sub-harmonic panel in its constructor: the controls are created, registered on
 * slots 0 to 4 and placed, then two tap meters are added and the registered controls are bound.
 * The meters differ only in name, meter point and position; thresholds, range and LED pictures are
 * shared.
 */
#include "fxpanels/delay/subharmoniccontrolunit.h"

#include "fxpanels/delay/delaypanelparts.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"

// Steps are 1536 units, or 6 dB at 256 units per dB: -13824 / 256 = -54 and -1536 / 256 = -6. The
// values rise from the lowest step to the highest.
const GAIN cSubHarmonicFXControlUnit::kMeterThresholds[kMeterSteps] = { -13824, -12288, -10752, -9216, -7680,
                                                                         -6144,  -4608,  -3072,  -1536 };

cSubHarmonicFXControlUnit::cSubHarmonicFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXSubHarmonic",
                      cFXPanelAnatomy::Images()->GetSubHarmonicBackground())
{
    cFXImages* images = cFXPanelAnatomy::Images();
    CreateHeader(&FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_13_255_255_255);
    sRotaryImages* red = images->GetDoublerRedRotaryImages();
    const std::pair<UWORD, QPoint> rotaries[] = { { 0, { 208, 46 } }, { 1, { 328, 76 } }, { 2, { 523, 76 } } };
    // AddControl hands the control back, which lets registration and placing share one statement.
    for (const auto& [slot, at] : rotaries)
        AddControl(cFXPanelAnatomy::CreateRotary(this, red), slot, true)->move(at);
    AddControl(cFXPanelAnatomy::CreateRotary(this, images->GetDoublerBlueRotaryImages()), 3, true)->move(673, 76);
    AddControl(cFXPanelAnatomy::CreateSwitch(this, images->GetSubHarmonicSelectSwitch(), { 44, 69 }), 4, false)
        ->move(220, 157);

    // Without pictures the member keeps its default. Both meters receive its address, so it is a
    // member and not a local that would end with the constructor.
    if (const sLEDImagePair* pair = images->GetSubHarmonicLEDImages())
        mLEDImages = { pair->first, pair->second };
    mLeftTapMeter = cDelayPanelParts::CreateTapMeter(this, "Left", METER_TYPE_FX_TAP_1, kMeterThresholds, kMeterSteps,
                                                     -14336, 0x7FFF, -768, &mLEDImages);
    mRightTapMeter = cDelayPanelParts::CreateTapMeter(this, "Right", METER_TYPE_FX_TAP_2, kMeterThresholds, kMeterSteps,
                                                      -14336, 0x7FFF, -768, &mLEDImages);
    for (cMeterWidget* meter : { mLeftTapMeter, mRightTapMeter })
        meter->setFixedSize(12, 70);
    mLeftTapMeter->move(415, 73);
    mRightTapMeter->move(613, 73);

    PlaceHeader({ 17, 159, 162, 26 }, { 17, 199, 162, 26 });
    BindControls();
}
