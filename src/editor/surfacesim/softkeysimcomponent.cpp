/*
 * Builds one key from its form and joins it to the surface model by object name. The constructor
 * styles the button and wraps it in the driver, while the links themselves are made and removed by
 * LinkToSurface. ClearSwitch goes past the driver and sets the button directly.
 */
#include "editor/surfacesim/softkeysimcomponent.h"

#include "editor/surfacesim/decoupledswitchleddriver.h"
#include "editor/surfacesim/surfacesimnames.h"
#include "model/surface/surfacecontrolnames.h"
#include "net/core/ledobject.h"
#include "net/core/switchobject.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/switchwidget.h"
#include "ui_softkeysimcomponent.h"

cSoftkeySimComponent::cSoftkeySimComponent(UBYTE keyIndex, QWidget* parent)
    : QWidget(parent)
    , mKeyIndex(keyIndex)
    , mUi(std::make_unique<Ui::cSoftkeySimComponent>())
{
    mUi->setupUi(this);
    mUi->mSwitch->SetStyle(SURFACE_WHITE_RED_LED_STYLE);
    mUi->mSwitch->SetMomentary(true);
    mUi->mLabel->SetFontAndColour(&FC_SWIS_CN_8_BOLD_225_225_225);
    mUi->mLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mUi->mLabel->SetText(QStringLiteral("Soft %1").arg(int(keyIndex) + 1));
    // The index counts from 0 and the names from 1, so index 4 gives "SoftKeysForm Button 5". The
    // driver takes the button that setupUi creates, so it has to come after that call.
    mDriver = std::make_unique<cDecoupledSwitchLEDDriver>(mUi->mSwitch,
                                                          surfacesim::Format("SoftKeysForm Button %d", keyIndex + 1));
}

cSoftkeySimComponent::~cSoftkeySimComponent() = default;

void cSoftkeySimComponent::LinkToSurface(UBYTE unlink)
{
    // The prefix is read afresh on each call, so unlinking names the objects that were linked only
    // while the prefix is unchanged.
    const std::string prefix = surfacesim::LocalPrefix();
    const int number = mKeyIndex + 1;
    mDriver->LinkSwitch((prefix + sSurfaceControlNames::Numbered(sSurfaceControlNames::kUserSwitchFormat, number)).c_str(), M_SWITCH_STATE,
                        unlink, 1);
    mDriver->LinkLED((prefix + sSurfaceControlNames::Numbered(sSurfaceControlNames::kUserLEDFormat, number)).c_str(), M_LED_STATE, unlink,
                     1);
}

void cSoftkeySimComponent::ClearSwitch()
{
    mUi->mSwitch->SetState(0);
}
