/*
 * Joins two switch drivers to one key and its label. The wrapper carries the key's on/off state,
 * while a second driver without a widget listens to the latching setting and only changes how the
 * key behaves. The label follows the UI managers' signal, not the key.
 */
#include "editor/surfacesim/talkbackbuttonform.h"

#include "net/core/convert.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "net/core/switchobject.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui_talkbackbuttonform.h"

cTalkbackButtonForm::cTalkbackButtonForm(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cTalkbackButtonForm>())
{
    mUi->setupUi(this);
    mUi->mTalkLabel->SetFontAndColour(&FC_SWIS_CN_8_BOLD_225_225_225);
    mUi->mTalkLabel->SetText(QStringLiteral("Talk"));
    mUi->mTalkLabel->SetActiveColour(QColor(50, 200, 50));
    mUi->mTalkSwitch->SetStyle(SURFACE_GRAY_GREEN_LED_STYLE);

    mTalkSwitchWrapper = new cSwitchControlDriverWrapper(mUi->mTalkSwitch, kTalkSwitchName);
    mTalkSwitchWrapper->Link(kChannelMapperName, kTalkbackSwitchMethod, 0, 1);

    {
        cRegistryLocker lock;
        mLatchingDriver = new cSwitchWidgetDriver(kLatchingDriverName, nullptr, nullptr);
    }
    // Connected before the link is requested, so the setting's first answer can't be missed.
    connect(mLatchingDriver, &cSwitchWidgetDriver::StateChanged, this,
            &cTalkbackButtonForm::TalkbackLatchingStateChanged);
    AddParameterLinkingCommand(kTalkbackSettingsName, kLatchingMethod, kLatchingDriverName, M_SWITCH_STATE, true, 0, 1);
    // Applies the driver's present state at once, as no signal has told the key its mode yet.
    TalkbackLatchingStateChanged(mLatchingDriver->GetSwitchState());

    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        connect(holder, &cKivUIManagerHolder::TalkbackStateChanged, this,
                &cTalkbackButtonForm::TalkbackActiveStatusChanged);
}

cTalkbackButtonForm::~cTalkbackButtonForm()
{
    // The wrapper deletes the talk switch's driver under the registry lock.
    delete mTalkSwitchWrapper;
    // Taken only now, for the latching driver, because the wrapper does its own locking.
    cRegistryLocker lock;
    delete mLatchingDriver;
}

void cTalkbackButtonForm::TalkbackLatchingStateChanged(UBYTE state)
{
    // State 0 makes the key momentary and switches it off, so a key latched on can't stay on;
    // state 1 only makes it latching and leaves its on/off state alone.
    const bool latching = UBYTEToBool(state);
    mUi->mTalkSwitch->SetMomentary(!latching);
    if (!latching)
        mUi->mTalkSwitch->SetState(0);
}

void cTalkbackButtonForm::TalkbackActiveStatusChanged(bool active)
{
    mUi->mTalkLabel->SetActive(active);
}
