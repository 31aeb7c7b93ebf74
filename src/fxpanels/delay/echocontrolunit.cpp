/*
 * Builds the echo panel in one constructor pass: header, seven rotaries, noise switch, tap LED, VU
 * meter over its housing picture, and last the binding of the controls to their slots. Both level
 * displays use the meter point type METER_TYPE_FX_TAP_1, each with its own scale. Program changes
 * need no work, so nothing is rebuilt later.
 */
#include "fxpanels/delay/echocontrolunit.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/delay/delaypanelparts.h"
#include "fxpanels/framework/fxmeternames.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/core/registryrouter.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/meters/vumeterwidget.h"
#include "ui/widgets/imagewidget.h"

namespace {

// The meter helper takes an array and a step count, so the single level is wrapped in an array of
// one; at 256 units per dB, -3840 is -15 dB.
const GAIN kEchoLEDThreshold[] = { cEchoControlUnit::kLEDThreshold };

} // namespace

cEchoControlUnit::cEchoControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXEcho", cFXPanelAnatomy::Images()->GetEchoBackground())
{
    cFXImages* images = cFXPanelAnatomy::Images();
    CreateHeader(&FC_ERAS_TEE_12_BOLD_206_207_206, &FC_ERAS_MEDIUM_10_BOLD_206_207_206);
    // Indexed by slot, so the order decides which parameter a knob edits; entry 2 is the larger
    // place.
    const QRect places[] = { { 139, 159, 50, 50 }, { 430, 159, 50, 50 }, { 298, 108, 60, 60 }, { 523, 159, 50, 50 },
                             { 430, 78, 50, 50 },  { 523, 78, 50, 50 },  { 616, 159, 50, 50 } };
    for (UWORD slot = 0; slot < 7; ++slot) {
        auto* knob = new cRotaryWidget(this);
        knob->SetRotaryImage(slot == 2 ? images->GetEchoLargeRotaryImages() : images->GetEchoRotaryImages(), false);
        knob->setGeometry(places[slot]);
        AddControl(knob, slot, true);
    }
    auto* noise = new cUserControlSwitch(images->GetEchoNoiseSwitch(), this);
    noise->setGeometry(227, 138, 26, 66);
    AddControl(noise, 7, false);

    if (const sLEDImagePair* pair = images->GetEchoLEDImages())
        mLEDImages = { pair->first, pair->second };
    mTapLED = cDelayPanelParts::CreateTapMeter(this, "Left", METER_TYPE_FX_TAP_1, kEchoLEDThreshold, 1, -12288, 32767,
                                               -32767, &mLEDImages);
    mTapLED->setGeometry(236, 80, 15, 17);

    // Created before the meter because Qt stacks later siblings on top.
    mVUBackground = new cImageWidget(this);
    mVUBackground->SetImage(images->GetEchoVUCompoundBackground(), cImageWidget::SCALE_FIXED_SIZE);
    mVUBackground->move(104, 54);

    mVUMeter = new cVUMeterWidget(this);
    {
        const cFXUnit* fxUnit = GetFXUnit();
        // Without a unit the index is 0. The name counts from 1 and the meter point from 0: unit
        // index 2 gives 3 in the name and 2 in the link.
        const UBYTE index = fxUnit ? fxUnit->GetUnitNumber() : 0;
        const QByteArray name = sFXMeterNames::TapMeter(formName, int(index) + 1, sFXMeterNames::kRight);
        cRegistryLocker locker;
        mVUMeter->Setup(name.constData(), images->GetEchoVUMeterImages(), true, 768, -64, kVULevelOffset);
        mVUMeter->LinkToMeterPoint(sMeterPoint { METER_TYPE_FX_TAP_1, index }, 0);
    }
    mVUMeter->SetMeterType(0);
    mVUMeter->setGeometry(115, 77, 106, 47);
    // The LED sits inside the housing's frame: it stays above it.
    mTapLED->raise();

    PlaceHeader({ 586, 58, 122, 23 }, { 586, 83, 122, 23 });
    BindControls();
}
