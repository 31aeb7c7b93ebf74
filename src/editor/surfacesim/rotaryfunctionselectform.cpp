/*
 * Keeps four radio keys in step with four switch objects and announces the index of the lit one.
 * The widgets, captions, driver names and model switches are matched by position alone, so index i
 * must mean the same function in each array. The constructor styles the keys, creates a named
 * driver for each, links the drivers and then listens for state changes. A change from a click or
 * from the model takes the same way through SelectedFunctionChaged to the signal.
 */
#include "editor/surfacesim/rotaryfunctionselectform.h"

#include "editor/surfacesim/surfacesimnames.h"
#include "model/surface/surfacecontrolnames.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_rotaryfunctionselectform.h"

namespace {

// Each name is used twice, for the driver the constructor creates and as the target of its link.
// The order is that of GetButtons.
constexpr const char* kDriverNames[cRotaryFunctionSelectForm::kNumberOfFunctions] = {
    "Control Surface Sim Encoder Gain Switch",
    "Control Surface Sim Encoder Pan Switch",
    "Control Surface Sim Encoder Custom1 Switch",
    "Control Surface Sim Encoder Custom2 Switch",
};
constexpr const char* kFunctionLabels[cRotaryFunctionSelectForm::kNumberOfFunctions] = { "Gain", "Pan", "Custom 1",
                                                                                  "Custom 2" };
constexpr int kScaleToFit = 2;

} // namespace

QStringList cRotaryFunctionSelectForm::PictureFiles()
{
    // These are the paths the constructor loads, so a picture read ahead through this list is the
    // one it asks for later.
    return { QLatin1String(kLeftArrowPath), QLatin1String(kRightArrowPath) };
}

cRotaryFunctionSelectForm::cRotaryFunctionSelectForm(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cRotaryFunctionSelectForm>())
{
    mUi->setupUi(this);
    Ui::cRotaryFunctionSelectForm& ui = *mUi;
    ui.mButtonPanel->SetStyle(3, true);
    ui.mButtonPanel->SetBorderWidth(2);
    ui.mButtonPanel->SetBackground(0.0, QColor(0, 0, 0, 0), 0.0, QColor(0, 0, 0, 0));
    ui.mButtonPanel->SetBorderColour(QColor(225, 225, 225));
    ui.mButtonPanel->SetCornerRadius(7);

    // This order has to match GetButtons and kFunctionLabels, since the loop below pairs label,
    // button and caption by index.
    const std::array<cTextDisplay*, kNumberOfFunctions> labels = { ui.mGainLabel, ui.mPanLabel, ui.mCustom1Label,
                                                                   ui.mCustom2Label };
    const std::array<cSwitchWidget*, kNumberOfFunctions> buttons = GetButtons();
    for (int i = 0; i < kNumberOfFunctions; ++i) {
        labels[i]->SetFontAndColour(&FC_SWIS_CN_8_BOLD_225_225_225);
        labels[i]->SetText(QLatin1String(kFunctionLabels[i]));
        buttons[i]->SetStyle(SURFACE_GRAY_GREEN_LED_STYLE);
        buttons[i]->SetRadioButton(true);
    }
    // The arrows may have been read ahead (the surface window's pictures, while the model is built).
    ui.mLeftArrow->SetImage(sharedpixmaps::ImageFromFile(QLatin1String(kLeftArrowPath)), kScaleToFit);
    ui.mRightArrow->SetImage(sharedpixmaps::ImageFromFile(QLatin1String(kRightArrowPath)), kScaleToFit);

    // The named drivers are created before the link commands that refer to them.
    for (int i = 0; i < kNumberOfFunctions; ++i)
        mWrappers[i] = new cSwitchControlDriverWrapper(buttons[i], kDriverNames[i]);
    const std::string prefix = surfacesim::LocalPrefix();
    // The model numbers its switches from 1, hence i + 1: index 0, Gain, is tied to function
    // switch 01, and index 3, Custom 2, to switch 04.
    for (int i = 0; i < kNumberOfFunctions; ++i)
        AddParameterLinkingCommand(
            (prefix + sSurfaceControlNames::Numbered(sSurfaceControlNames::kLeftEncoderFunctionSwitchFormat, i + 1)).c_str(),
            M_SWITCH_STATE, kDriverNames[i], M_SWITCH_STATE, true, 0, 1);
    // The signal's arguments are ignored; the slot reads the states of all four keys again.
    for (cSwitchWidget* button : buttons)
        connect(button, &cSwitchWidget::StateChangedSignal, this, &cRotaryFunctionSelectForm::SelectedFunctionChaged);
    SelectedFunctionChaged();
}

cRotaryFunctionSelectForm::~cRotaryFunctionSelectForm()
{
    // Deleting in the body removes the drivers while their buttons still exist, because the child
    // widgets only go in the QWidget destructor. The exchange leaves null in the array.
    for (cSwitchControlDriverWrapper*& wrapper : mWrappers)
        delete std::exchange(wrapper, nullptr);
}

std::array<cSwitchWidget*, cRotaryFunctionSelectForm::kNumberOfFunctions> cRotaryFunctionSelectForm::GetButtons() const
{
    return { mUi->mGainButton, mUi->mPanButton, mUi->mCustom1Button, mUi->mCustom2Button };
}

void cRotaryFunctionSelectForm::SelectedFunctionChaged()
{
    const std::array<cSwitchWidget*, kNumberOfFunctions> buttons = GetButtons();
    // The scan stops at the first lit key. When Custom 1 lights while Gain is still lit, index 0
    // is announced again; once Gain goes off, the next change announces 2. If no key is lit in
    // between, listeners keep the last index they received.
    for (int i = 0; i < kNumberOfFunctions; ++i)
        if (buttons[i]->GetState() != 0) {
            emit SelectedFunctionIndexChanged(UBYTE(i));
            return;
        }
}
