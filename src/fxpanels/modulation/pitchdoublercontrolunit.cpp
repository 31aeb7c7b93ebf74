/*
 * Builds a two-voice panel from one record per side, filled by the same helper methods, then
 * places, binds and wires it. The constructor's order matters: widgets made later lie on top,
 * controls must exist before AddControl, and the readouts can be attached only when BindControls
 * has made the drivers. From then on a state change of a modulation switch reaches BlockLeft or
 * BlockRight, which show or hide that voice's shade, and a press on a readout toggles the external
 * controller connection of its fader or knob.
 */
#include "fxpanels/modulation/pitchdoublercontrolunit.h"

#include <QRegularExpression>

#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/panels/fxfaderstyles.h"
#include "model/surface/valuelookuptable.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/imagewidget.h"

namespace {

// The press is wired here, so the control must exist before its readout. The value it shows is
// attached later by ConnectReadouts, because the value's source comes with the binding.
cTwinTextWidget* MakeReadout(QWidget* panel, cUserControl* control)
{
    auto* readout = new cTwinTextWidget(&FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_9_255_255_255, panel);
    QObject::connect(readout, &cTwinTextWidget::MousePressed, control, &cUserControl::PublicToggleConnection);
    return readout;
}

} // namespace

cPitchDoublerControlUnit::cPitchDoublerControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXPitchDoubler",
                      cFXPanelAnatomy::Images()->GetPitchDoublerBackground())
{
    cFXImages* images = cFXPanelAnatomy::Images();
    CreateHeader(&FC_ARIAL_NARROW_12_BOLD_50_50_50, &FC_ARIAL_NARROW_12_BOLD_50_50_50);

    // References into the member array, so what the helpers create is stored in mVoices itself.
    sVoice& left = mVoices[LEFT];
    sVoice& right = mVoices[RIGHT];
    CreateVoiceFaders(left);
    CreateVoiceFaders(right);
    CreateVoiceRotaries(left);
    CreateVoiceRotaries(right);
    mWidth = cFXPanelAnatomy::CreateRotary(this, images->GetVocalShifterSmallRotaryImages());

    const QImage shade = images->GetPitchDoublerShade();
    // The shades are made after the faders and knobs and before the switches and labels. Qt stacks
    // later siblings on top, so a shade covers its voice's knobs while the modulation switch and
    // its label stay clear above it.
    for (sVoice& voice : mVoices) {
        voice.mShade = cFXPanelAnatomy::CreatePicture(this, shade);
        cFXPanelAnatomy::MarkSeeThrough(voice.mShade);
    }
    for (sVoice& voice : mVoices)
        voice.mModulation =
            cFXPanelAnatomy::CreateSwitch(this, images->GetPitchDoublerButtonSwitch(), QSize(47, 32), 5, 5);
    // Connected before BindControls, so a state change made during binding already sets the shade.
    connect(left.mModulation, &cUserControlSwitch::StateChangedSignal, this, &cPitchDoublerControlUnit::BlockLeft);
    connect(right.mModulation, &cUserControlSwitch::StateChangedSignal, this, &cPitchDoublerControlUnit::BlockRight);
    for (sVoice& voice : mVoices)
        voice.mActiveLabel = new cTextDisplay(QStringLiteral("Active"), &FC_ARIAL_NARROW_12_BOLD_235_235_235, this);

    // Places.
    PlaceHeader({ 338, 206, 115, 24 }, { 338, 227, 115, 24 });
    // The right voice repeats this layout 450 to 452 pixels further right at the same heights, for
    // example with the delay faders at x 35 and 485. A widget moved on one side needs its partner
    // moved too.
    left.mDelayFader->move(35, 116);
    left.mDelayReadout->setGeometry(32, 224, 64, 24);
    left.mCentsFader->move(123, 40);
    left.mCentsReadout->setGeometry(129, 224, 44, 24);
    left.mSpeed->move(265, 48);
    left.mDepth->move(210, 102);
    left.mLevel->move(256, 172);
    left.mLevelReadout->setGeometry(207, 224, 44, 24);
    left.mModulation->move(207, 55);
    left.mShade->move(198, 14);
    left.mActiveLabel->setGeometry(208, 44, 45, 16);
    right.mDelayFader->move(485, 116);
    right.mDelayReadout->setGeometry(483, 224, 64, 24);
    right.mCentsFader->move(574, 40);
    right.mCentsReadout->setGeometry(579, 224, 44, 24);
    right.mSpeed->move(716, 48);
    right.mDepth->move(662, 102);
    right.mLevel->move(707, 172);
    right.mLevelReadout->setGeometry(657, 224, 44, 24);
    right.mModulation->move(657, 55);
    right.mShade->move(648, 14);
    right.mActiveLabel->setGeometry(658, 44, 45, 16);
    mWidth->move(374, 119);

    // Binding order: each voice's delay, cents, LFO speed, LFO depth, level and modulation, then
    // the width. Every control honours a fixed slot.
    const UWORD voiceSlots[2][6] = { { 0, 12, 4, 6, 2, 10 }, { 1, 13, 5, 7, 3, 11 } };
    for (int side = LEFT; side <= RIGHT; ++side) {
        sVoice& voice = mVoices[std::size_t(side)];
        // One row per side, indexed by the enum value: for the right voice slot[4], the level, is
        // parameter 3, where the left voice has 2.
        const UWORD* slot = voiceSlots[side];
        AddControl(voice.mDelayFader, slot[0], true, eControlRepresentation::DELTA);
        AddControl(voice.mCentsFader, slot[1], true, eControlRepresentation::DELTA);
        AddControl(voice.mSpeed, slot[2], true);
        AddControl(voice.mDepth, slot[3], true);
        // The level follows the fader law up to 0 dB.
        AddNonLinearControl(voice.mLevel, slot[4], true, &VALUE_LOOKUP_196);
        AddControl(voice.mModulation, slot[5], true);
    }
    AddControl(mWidth, 8, true);
    BindControls();
    // Needs the drivers that BindControls has just made.
    ConnectReadouts();
    // The legends again, with every control of the panel in place.
    PrintPlateLabels();
}

cPitchDoublerControlUnit::~cPitchDoublerControlUnit() = default;

// Chooses the legend by slot number, so the numbers tested here must stay in step with voiceSlots
// in the constructor: 10 and 11 are the modulation switches, 4 and 5 the speeds, 6 and 7 the
// depths. The side is removed from a copy, as QString::remove edits in place, and only where it
// starts the name.
QString cPitchDoublerControlUnit::LegendText(UWORD slot, const QString& parameterName) const
{
    // Slots 10 and 11, the modulation keys, are named by the panel's own "Active" labels above
    // them: no legend of their own.
    if (slot == 10 || slot == 11)
        return QString();
    // Slots 4 to 7: each voice's LFO speed and depth, in the voice's shaded box (which names no
    // side: the box stands on its side of the panel).
    if (slot >= 4 && slot <= 7)
        return QString(parameterName).remove(QRegularExpression(QStringLiteral("^(Left|Right)\\s+")));
    return parameterName;
}

// Each fader is created before its readout, since MakeReadout connects the two at once. The fader
// skins differ in length, which the heights set in the constructor take into account: the delay
// fader starts at y 116, the cents fader at 40.
void cPitchDoublerControlUnit::CreateVoiceFaders(sVoice& voice)
{
    cFXImages* images = cFXPanelAnatomy::Images();
    voice.mDelayFader = new cFaderWidget(this);
    voice.mCentsFader = new cFaderWidget(this);
    voice.mDelayFader->SetAlwaysAdjustOnPress(true);
    voice.mCentsFader->SetAlwaysAdjustOnPress(true);
    cFXFaderStyles::ApplyFXFaderSkin(voice.mDelayFader, cFXFaderStyles::kShortSkin, images);
    cFXFaderStyles::ApplyFXFaderSkin(voice.mCentsFader, cFXFaderStyles::kLongSkin, images);
    voice.mDelayReadout = MakeReadout(this, voice.mDelayFader);
    voice.mCentsReadout = MakeReadout(this, voice.mCentsFader);
}

// Only the level gets a readout; speed and depth are left out of ConnectReadouts for the same
// reason.
void cPitchDoublerControlUnit::CreateVoiceRotaries(sVoice& voice)
{
    sRotaryImages* rotary = cFXPanelAnatomy::Images()->GetVocalShifterSmallRotaryImages();
    voice.mSpeed = cFXPanelAnatomy::CreateRotary(this, rotary);
    voice.mDepth = cFXPanelAnatomy::CreateRotary(this, rotary);
    voice.mLevel = cFXPanelAnatomy::CreateRotary(this, rotary);
    voice.mLevelReadout = MakeReadout(this, voice.mLevel);
}

// Matches every bound control by pointer against both voices. A control without a readout, such as
// a speed knob or the width, yields null and is skipped, and so is a control that has no driver.
void cPitchDoublerControlUnit::ConnectReadouts()
{
    for (const sBoundControl& bound : GetBoundControls()) {
        for (const sVoice& voice : mVoices) {
            cTwinTextWidget* readout = bound.mControl == voice.mDelayFader   ? voice.mDelayReadout
                                       : bound.mControl == voice.mCentsFader ? voice.mCentsReadout
                                       : bound.mControl == voice.mLevel      ? voice.mLevelReadout
                                                                             : nullptr;
            if (readout && bound.mDriver)
                readout->ConnectValueInterpreter(bound.mDriver->GetValueInterpreter());
        }
    }
}

// Reads the state back from the switch: 0 shows the shade, any other state hides it.
void cPitchDoublerControlUnit::BlockLeft()
{
    mVoices[LEFT].mShade->setVisible(mVoices[LEFT].mModulation->GetState() == 0);
}

void cPitchDoublerControlUnit::BlockRight()
{
    mVoices[RIGHT].mShade->setVisible(mVoices[RIGHT].mModulation->GetState() == 0);
}
