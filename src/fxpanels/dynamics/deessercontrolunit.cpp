/*
 * Builds the de-esser panel in three steps: it makes the widgets, places them, then binds nine
 * controls to parameter slots 0 to 8. From then on the link button's state decides what is seen:
 * LinkPressed swaps the right knobs for mirrors standing at the same places, and LegendText words
 * the left legends to match. A turn of a mirror reaches its parameter through the left knob. The
 * layout is also built when the picture set is null.
 */
#include "fxpanels/dynamics/deessercontrolunit.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/core/registryrouter.h"
#include "net/records/fxunittype.h"
#include "net/records/metertype.h"
#include "net/records/valueformat.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/rotaryvaluewidget.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"

cDeEsserControlUnit::cDeEsserControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit)
    : cFXControlUnitBase(namePrefix, parent, unit, FX_UNIT_DE_ESSER)
{
    SetHelpLinks(QStringLiteral("FXDeEsser"));
    if (cFXImages* images = cFXPanelAnatomy::Images()) {
        SetBackgroundImage(images->GetDeEsserBackground());
    }
    BuildLayout();
    PlaceWidgets();
    BindParameters();
}

cDeEsserControlUnit::~cDeEsserControlUnit() = default;

void cDeEsserControlUnit::BuildLayout()
{
    // The picture set may be null; the widgets are then made with null pictures, so the later
    // steps still find them all.
    cFXImages* images = cFXPanelAnatomy::Images();
    const sFXPanelHeader header =
        cFXPanelAnatomy::CreateHeader(this, &FC_BRADLEY_HAND_14_BOLD_0_0_0, &FC_BRADLEY_HAND_12_BOLD_0_0_0);
    mInputName = header.mRecievePointName;
    mLibraryScroller = header.mLibraryScroller;

    const std::array<sRotaryImages*, 3> rotaries = {
        images ? images->GetDeEsserRedRotaryImages() : nullptr,
        images ? images->GetDeEsserGreenRotaryImages() : nullptr,
        images ? images->GetDeEsserBlackRotaryImages() : nullptr,
    };
    for (int k = 0; k < 3; ++k) {
        mLeftKnobs[k] = new cRotaryValueWidget(this);
        mLeftKnobs[k]->SetRotaryImage(rotaries[k], true);
    }
    for (int k = 0; k < 3; ++k) {
        mMirrorKnobs[k] = new cRotaryValueWidget(this);
        mMirrorKnobs[k]->SetRotaryImage(rotaries[k], true);
    }
    for (int k = 0; k < 3; ++k) {
        mRightKnobs[k] = new cRotaryWidget(this);
        mRightKnobs[k]->SetRotaryImage(rotaries[k], true);
    }
    // A mirror has no driver: it shows its left knob's position and turns the left knob.
    for (int k = 0; k < 3; ++k)
        cRotaryValueWidget::Mirror(mLeftKnobs[k], mMirrorKnobs[k]);

    // The order left, right, mirror must match the three assignments after the loop, since
    // values[i] acts on frequencyKnobs[i].
    const std::array<cUserControl*, 3> frequencyKnobs = { mLeftKnobs[1], mRightKnobs[1], mMirrorKnobs[1] };
    std::array<cTwinTextWidget*, 3> values {};
    for (int i = 0; i < 3; ++i) {
        values[i] = new cTwinTextWidget(&FC_SWIS_BLKCN_11_200_200_200, &FC_SWIS_BLKCN_9_200_200_200, this);
        // The values' 40 pixel boxes are narrower than a frequency in full size.
        values[i]->SetShrinkToWidth(true);
        // A value text covers part of its knob, so a press on it is passed on as the knob's own
        // connection toggle.
        connect(values[i], &cTwinTextWidget::MousePressed, frequencyKnobs[i], &cUserControl::PublicToggleConnection);
    }
    mLeftFrequencyValue = values[0];
    mRightFrequencyValue = values[1];
    mMirrorFrequencyValue = values[2];
    for (cRotaryValueWidget* mirror : mMirrorKnobs) {
        mirror->hide();
    }
    mMirrorFrequencyValue->hide();

    mLinkButton = new cUserControlSwitch(images ? images->GetDeEsserButtonSwitch() : nullptr, this);
    mLinkButton->setFixedSize(95, 33);
    // Connected before BindParameters, so a link state that changes while binding also swaps the
    // knobs.
    connect(mLinkButton, &cUserControlSwitch::StateChangedSignal, this, &cDeEsserControlUnit::LinkPressed);
    for (auto& listen : mListenButtons) {
        listen = new cUserControlSwitch(images ? images->GetDeEsserListenSwitch() : nullptr, this);
        listen->setFixedSize(47, 60);
        listen->SetMomentary(true);
    }

    if (images) {
        if (const auto* leds = images->GetDeEsserLEDImages()) {
            mMeterImages.mOffImage = leds->first;
            mMeterImages.mOnImage = leds->second;
        }
    }
    // Side 0 is named Output Meter 1 and reads type 41; side 1 is named Output Meter 3 and reads
    // type 43.
    const std::array<int, 2> meterNumbers = { 1, 3 };
    const std::array<eMeterType, 2> meterTypes = { eMeterType(41), eMeterType(43) };
    for (int side = 0; side < 2; ++side) {
        auto* meter = new cMeterWidget(this);
        meter->setFixedSize(117, 13);
        meter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        meter->SetLEDStepThresholds(UBYTE(kMeterThresholds.size()), kMeterThresholds.data(), 1);
        // Names count units from 1: unit number 0 gives "FX Unit 1". The unit is read without a
        // null test, so this panel must be given one.
        const QByteArray name = QByteArray(mFormName) + " FX Unit " + QByteArray::number(mFXUnit->GetUnitNumber() + 1)
                                + " Output Meter " + QByteArray::number(meterNumbers[side]);
        // Held until the end of this pass, so one meter's set-up and its link are made under a
        // single lock.
        cRegistryLocker locker;
        meter->Setup(name.constData(), -9984, -4352, 2, &mMeterImages, 0x7FFF, -768);
        meter->LinkToMeterPoint(sMeterPoint { meterTypes[side], mFXUnit->GetUnitNumber() }, 0);
        mMeters[side] = meter;
    }
}

void cDeEsserControlUnit::PlaceWidgets()
{
    mLibraryScroller->setGeometry(336, 220, 119, 20);
    mInputName->setGeometry(336, 198, 119, 20);
    mLeftKnobs[0]->move(46, 150);
    mLeftKnobs[1]->move(175, 33);
    mLeftKnobs[2]->move(177, 150);
    // The frequency values stand over their knobs, on the display the knob's picture keeps for
    // them (its pointer runs on the rim).
    mLeftFrequencyValue->setGeometry(167, 50, 40, 24);
    // Mirrors and right knobs share these points, so swapping them moves nothing on the plate.
    const std::array<QPoint, 3> right = { QPoint(511, 150), QPoint(639, 33), QPoint(642, 150) };
    for (int k = 0; k < 3; ++k) {
        mRightKnobs[k]->move(right[k]);
        mMirrorKnobs[k]->move(right[k]);
    }
    mRightFrequencyValue->setGeometry(631, 50, 40, 24);
    mMirrorFrequencyValue->setGeometry(631, 50, 40, 24);
    mLinkButton->move(350, 35);
    mListenButtons[0]->move(80, 28);
    mListenButtons[1]->move(544, 28);
    mMeters[0]->move(47, 125);
    mMeters[1]->move(510, 125);
}

void cDeEsserControlUnit::BindParameters()
{
    // The position in this array is the slot number: 0 to 2 left knobs, 3 to 5 right knobs, 6
    // link, 7 and 8 listen. Reordering it would bind controls to the wrong parameters.
    const std::array<cUserControl*, 9> controls = { mLeftKnobs[0],  mLeftKnobs[1],  mLeftKnobs[2],
                                                    mRightKnobs[0], mRightKnobs[1], mRightKnobs[2],
                                                    mLinkButton,    mListenButtons[0], mListenButtons[1] };
    // A mirror has no driver to set its press mode: it takes the controller's, so that a press on
    // it does what a press on a bound knob does.
    const cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    const bool togglesOnPress = manager && manager->TogglesConnectionOnPress();
    for (UWORD slot = 0; slot < controls.size(); ++slot) {
        // The knobs honour a fixed slot; the switches take the state map of theirs.
        mWrappers[slot] = cFXPanelAnatomy::BindControl(this, controls[slot], slot, slot < 6);
        // Each mirror is also entered under its left knob's slot: mirror 1 under slot 1, beside
        // the left frequency knob.
        if (slot < 3) {
            mMirrorKnobs[slot]->SetToggleConnectionOnPress(togglesOnPress);
            AddSlotControl(slot, mMirrorKnobs[slot]);
        }
    }
    // Slots 1 and 4 are the left and right frequencies. The mirror's text reads slot 1, so while
    // linked both sides show the left frequency.
    mLeftFrequencyValue->ConnectValueInterpreter(mWrappers[1]->GetValueInterpreter());
    mMirrorFrequencyValue->ConnectValueInterpreter(mWrappers[1]->GetValueInterpreter());
    mRightFrequencyValue->ConnectValueInterpreter(mWrappers[4]->GetValueInterpreter());
    cFXPanelAnatomy::PrintPlateLegends(this);
}

// Reads the button's state instead of toggling, so a repeated call with the same state leaves the
// same widgets showing. The side going out of sight is hidden before its replacement is shown, as
// both occupy the same places.
void cDeEsserControlUnit::LinkPressed()
{
    if (mLinkButton->GetState() != 0) {
        for (cRotaryWidget* knob : mRightKnobs) {
            knob->hide();
        }
        mRightFrequencyValue->hide();
        // A hidden right knob gives up its external controller connection, or the controller could
        // stay tied to a control that is out of sight.
        for (cRotaryWidget* knob : mRightKnobs) {
            knob->PublicRequestDisconnection();
        }
        for (cRotaryValueWidget* mirror : mMirrorKnobs) {
            mirror->show();
        }
        mMirrorFrequencyValue->show();
    } else {
        for (cRotaryValueWidget* mirror : mMirrorKnobs) {
            mirror->hide();
        }
        mMirrorFrequencyValue->hide();
        for (cRotaryWidget* knob : mRightKnobs) {
            knob->show();
        }
        mRightFrequencyValue->show();
    }
    // The legends depend on the link state through LegendText, so they are printed again after a
    // change.
    if (PrintsLegends())
        cFXPanelAnatomy::PrintPlateLegends(this);
}

// While linked, slot 1 loses its channel and slot 4 keeps the full name. The null test covers a
// call made before BuildLayout has created the button.
QString cDeEsserControlUnit::LegendText(UWORD slot, const QString& parameterName) const
{
    if (slot < 3 && mLinkButton && mLinkButton->GetState() != 0)
        return cFXPanelAnatomy::WithoutChannel(parameterName);
    return parameterName;
}
