/*
 * Runs the page that edits the two custom rotary functions, the alt view mode, the parameter
 * display on the LCD and the layer links of the banks. The rotary settings are staged: the editors
 * hold the edit, HasPendingChanges compares it with the manager's stored settings, and only
 * ApplyChanges sends it. The other controls act at once, alt view and LCD display through linked
 * drivers, the bank links through SetBankLayerLink. Changes reported by the managers come back
 * through slots that rewrite the controls. The constructor must build the controls before it links
 * the drivers and connects the signals.
 */
#include "touchscreen/forms/control/surfacepreferencesform.h"

#include "console/managers/uibankswitchermanager.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/userprofile.h"
#include "touchscreen/forms/control/controlformhelpers.h"
#include "touchscreen/forms/control/customrotaryselectwidget.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_surfacepreferencesform.h"

#include <QCoreApplication>

namespace surfaceprefs {

// The order is the row order of the list, so row 0, selected at first, is "DSP Channel". The macro
// only marks the texts for translation; CreateUI translates them, and its context string must stay
// equal to the one used here.
const char* const kAltViewModes[] = {
    QT_TRANSLATE_NOOP("Alt View Modes", "DSP Channel"),
    QT_TRANSLATE_NOOP("Alt View Modes", "dB Value"),
    QT_TRANSLATE_NOOP("Alt View Modes", "Socket ID"),
};

constexpr int kSurfacePrefsPanelStyle = 6;

// Looked up again on each call and null while no manager holder exists, so callers have to test
// the result.
cUICustomRotaryManager* Rotaries()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetUICustomRotaryManager() : nullptr;
}

cUIBankSwitcherManager* Banks()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetUIBankSwitcherManager() : nullptr;
}

// Without a manager this yields a value-initialised setting, which the editors then show and
// HasPendingChanges then compares against.
sCustomRotarySetting StoredSetting(eCustomRotaryId id)
{
    cUICustomRotaryManager* rotaries = Rotaries();
    return rotaries ? rotaries->GetCustomRotarySetting(id) : sCustomRotarySetting {};
}

QString BankLabel(int number)
{
    return cUICommonTr::tr("Bank %1", "%1:Bank number").arg(number);
}

// A setting differs from the stored one in its mode, or in Send Level in its channel.
bool Differs(const sCustomRotarySetting& stored, const sCustomRotarySetting& shown)
{
    if (stored.mMode != shown.mMode)
        return true;
    // The modes are equal here, so testing the stored one covers both. A key that differs in
    // another mode doesn't count, so a channel left over from an earlier choice doesn't enable
    // Apply.
    return stored.mMode == CUSTOM_ROTARY_MODE_CHANNEL && !(stored.mKey == shown.mKey);
}

} // namespace surfaceprefs

using namespace surfaceprefs;

cSurfacePreferencesForm::cSurfacePreferencesForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cSurfacePreferencesForm)
{
    SetHelpLinks(QStringLiteral("AltViewCustomRotary"));
    CreateUI();
    LinkDrivers(0);
    MakeConnections();
    // MakeConnections has already read the validity; this sets the other half of the button state,
    // so both buttons are right before the first edit.
    UpdatePendingChanges();
}

cSurfacePreferencesForm::~cSurfacePreferencesForm()
{
    // The alt view list's popup holds its list box and driver: it goes while the list still exists.
    delete mUi->mAltViewSelect->GetPopup();
    // Frees just the structure of pointers; the widgets are children of the page and go with its
    // base class. The popup has to be deleted first because it is reached through this structure.
    delete mUi;
}

void cSurfacePreferencesForm::CreateUI()
{
    mUi->setupUi(this);
    mUi->mCustomRotaryPanel->SetStyle(controlforms::kPanelStyle, true);
    mUi->mCustomRotaryPanel->SetTitle(tr("Custom Rotary Functions"), controlforms::kTitleHeight, Qt::Horizontal,
                                      Qt::AlignHCenter);
    mUi->mCustomRotary1Panel->SetStyle(kSurfacePrefsPanelStyle, true);
    mUi->mCustomRotary2Panel->SetStyle(kSurfacePrefsPanelStyle, true);

    mCustomRotary1Select = new cCustomRotarySelectWidget(CUSTOM_ROTARY_1, this, mUi->mCustomRotary1Frame);
    mCustomRotary2Select = new cCustomRotarySelectWidget(CUSTOM_ROTARY_2, this, mUi->mCustomRotary2Frame);
    // Loaded before MakeConnections, so filling the editors doesn't run this page's slots.
    mCustomRotary1Select->SetCustomRotarySetting(StoredSetting(CUSTOM_ROTARY_1));
    mCustomRotary2Select->SetCustomRotarySetting(StoredSetting(CUSTOM_ROTARY_2));

    mUi->mApplyButton->SetStyle(GREEN_KEY_STYLE);
    controlforms::SetButtonLabel(mUi->mApplyButton, cUICommonTr::tr("Apply", "Button label"));
    mUi->mResetButton->SetStyle(RED_KEY_STYLE);
    controlforms::SetButtonLabel(mUi->mResetButton, cUICommonTr::tr("Cancel", "Button label"));

    mUi->mAltViewPanel->SetStyle(kSurfacePrefsPanelStyle, true);
    mUi->mAltViewLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mAltViewLabel->SetText(tr("Alt View"));
    // The popup has to exist before the rows are added and before the driver below asks for its
    // list box.
    mUi->mAltViewSelect->CreatePopup(this);
    for (const char* mode : kAltViewModes)
        mUi->mAltViewSelect->AddTextItemNoRefresh(QCoreApplication::translate("Alt View Modes", mode), false);
    mUi->mAltViewSelect->UpdateList();
    mUi->mAltViewSelect->SetSelectedIndex(0);
    mAltViewSelectDriver = new cListboxControlDriverWrapper(mUi->mAltViewSelect->GetListbox(),
                                                            "Surface Prefs Alt View Select Driver",
                                                            cExternalControllerManagerBase::GetInstalled(),
                                                            LISTBOX_DRIVER_SWITCH);

    mUi->mParameterOnLCDLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mParameterOnLCDLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mUi->mParameterOnLCDLabel->SetText(tr("Display Parameter Values On LCD"));
    mUi->mParameterOnLCDSwitch->SetStyle(GREEN_LATCH_KEY_STYLE);
    mUi->mParameterOnLCDSwitch->SetLabel(cUICommonTr::tr("OFF", "Button label"), cUICommonTr::tr("ON", "Button label"),
                                          &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                                          &FC_SWIS_BLKCN_12_128_128_128);
    mParameterOnLCDSwitchDriver =
        new cSwitchControlDriverWrapper(mUi->mParameterOnLCDSwitch, "Surface Prefs Display Parameter On LCD Switch");

    mUi->mLayerLinkPanel->SetStyle(kSurfacePrefsPanelStyle, true);
    mUi->mLayerLinkLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mLayerLinkLabel->SetText(tr("Layer Link"));
    cSwitchWidget* const links[] = { mUi->mLeftBankLinkSwitch, mUi->mMiddleBankLinkSwitch, mUi->mRightBankLinkSwitch };
    for (cSwitchWidget* link : links)
        link->SetStyle(GREEN_LATCH_KEY_STYLE);
    const cKivSurfaceHardwareDiscoveryBase* hardware = cKivUIManagerHolder::GetSurfaceHardwareDiscovery();
    // Missing hardware gives 0, which ends in the error branch: all three switches stay visible
    // and get no label here.
    const ULONG console = hardware ? hardware->GetConsoleID() : 0;
    if (console == 2) {
        // With two banks the labels count the visible switches, not the bank positions: the right
        // switch reads "Bank 2" but still sets BANK_RIGHT and still follows index 2 in
        // LayerLinkChanged.
        controlforms::SetButtonLabel(mUi->mLeftBankLinkSwitch, BankLabel(1));
        mUi->mMiddleBankLinkSwitch->hide();
        controlforms::SetButtonLabel(mUi->mRightBankLinkSwitch, BankLabel(2));
    } else if (console == 3) {
        for (int i = 0; i < 3; ++i)
            controlforms::SetButtonLabel(links[i], BankLabel(i + 1));
    } else {
        VX_REPORT_ERROR("Unhandled unit type");
    }

    // All four blockers use the same permission. A control placed outside these four widgets isn't
    // covered by them and needs its own.
    new cPermissionBlockingWidget(mUi->mCustomRotaryPanel, this, PERMISSION_CONTROL_SETUP);
    new cPermissionBlockingWidget(mUi->mAltViewSelect, this, PERMISSION_CONTROL_SETUP);
    new cPermissionBlockingWidget(mUi->mParameterOnLCDSwitch, this, PERMISSION_CONTROL_SETUP);
    new cPermissionBlockingWidget(mUi->mLayerLinkPanel, this, PERMISSION_CONTROL_SETUP);
}

void cSurfacePreferencesForm::LinkDrivers(UBYTE remove)
{
    // These two controls have no slots on this page; the drivers tie them to the bank switcher
    // manager's parameters. The constructor passes 0 to make the links.
    mAltViewSelectDriver->Link(kBankSwitcherManagerName, kAltViewMethod, remove);
    mParameterOnLCDSwitchDriver->Link(kBankSwitcherManagerName, kParameterOnLCDMethod, remove, 1);
}

void cSurfacePreferencesForm::MakeConnections()
{
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cSurfacePreferencesForm::ApplyChanges);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cSurfacePreferencesForm::ResetChanges);
    for (cCustomRotarySelectWidget* editor : { mCustomRotary1Select, mCustomRotary2Select })
        connect(editor, &cCustomRotarySelectWidget::SelectionChanged, this, &cSurfacePreferencesForm::SelectionChanged);
    for (cCustomRotarySelectWidget* editor : { mCustomRotary1Select, mCustomRotary2Select })
        connect(editor, &cCustomRotarySelectWidget::SelectionValidityChanged, this,
                &cSurfacePreferencesForm::SelectionValidityChanged);
    // Queued, so the slot runs from the page's event loop and not inside the two calls of
    // ApplyChanges. The arguments are copied for this, so both types must be known to Qt's
    // meta-type system.
    if (cUICustomRotaryManager* rotaries = Rotaries())
        connect(rotaries, &cUICustomRotaryManager::CustomRotarySetingChanged, this,
                &cSurfacePreferencesForm::CustomRotarySettingChanged, Qt::QueuedConnection);
    connect(mUi->mLeftBankLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::LeftBankLinkSwitchStateChanged);
    connect(mUi->mMiddleBankLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::MiddleBankLinkSwitchStateChanged);
    connect(mUi->mRightBankLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::RightBankLinkSwitchStateChanged);
    if (cUIBankSwitcherManager* banks = Banks()) {
        connect(banks, &cUIBankSwitcherManager::LayerLinkChanged, this, &cSurfacePreferencesForm::LayerLinkChanged);
        // The signal tells only of later changes, so the present states are fetched once. The
        // switches are already connected, but a state echoed from here equals the manager's and
        // stops in SetBankLayerLink.
        for (UBYTE bank = 0; bank < 3; ++bank)
            LayerLinkChanged(bank, banks->GetBankLayerLinked(bank));
    }
    // The editors signal only changes of validity, so the starting value is read here.
    UpdateSelectionValidity();
}

bool cSurfacePreferencesForm::HasPendingChanges() const
{
    // Compared afresh with the stored settings instead of noting that an edit took place: changing
    // a mode and then changing it back leaves nothing pending.
    return Differs(StoredSetting(CUSTOM_ROTARY_1), mCustomRotary1Select->GetCustomRotarySetting())
        || Differs(StoredSetting(CUSTOM_ROTARY_2), mCustomRotary2Select->GetCustomRotarySetting());
}

void cSurfacePreferencesForm::UpdatePendingChanges()
{
    mChangesPending = HasPendingChanges();
    UpdateApplyResetButtons();
}

void cSurfacePreferencesForm::UpdateSelectionValidity()
{
    // One invalid editor is enough to block Apply for both, since ApplyChanges sends the two
    // settings together.
    mSelectionsValid = mCustomRotary1Select->IsSelectionValid() && mCustomRotary2Select->IsSelectionValid();
    UpdateApplyResetButtons();
}

void cSurfacePreferencesForm::UpdateApplyResetButtons()
{
    mUi->mApplyButton->setEnabled(mChangesPending && mSelectionsValid);
    // Cancel ignores validity, so an unfinished choice can still be dropped: with a change pending
    // and an invalid selection, Apply is off and Cancel is on.
    mUi->mResetButton->setEnabled(mChangesPending);
}

void cSurfacePreferencesForm::SelectionChanged()
{
    UpdatePendingChanges();
}

void cSurfacePreferencesForm::SelectionValidityChanged()
{
    UpdateSelectionValidity();
}

void cSurfacePreferencesForm::ApplyChanges()
{
    cUICustomRotaryManager* rotaries = Rotaries();
    if (!rotaries)
        return;
    // Both settings are sent, even if only one was edited. The buttons aren't touched here; the
    // pending state is worked out again when an editor signals SelectionChanged.
    rotaries->SetCustomRotarySetting(CUSTOM_ROTARY_1, mCustomRotary1Select->GetCustomRotarySetting());
    rotaries->SetCustomRotarySetting(CUSTOM_ROTARY_2, mCustomRotary2Select->GetCustomRotarySetting());
}

void cSurfacePreferencesForm::ResetChanges()
{
    mCustomRotary1Select->SetCustomRotarySetting(StoredSetting(CUSTOM_ROTARY_1));
    mCustomRotary2Select->SetCustomRotarySetting(StoredSetting(CUSTOM_ROTARY_2));
}

void cSurfacePreferencesForm::CustomRotarySettingChanged(eCustomRotaryId id, sCustomRotarySetting setting)
{
    // The stored setting replaces what this editor shows, including an edit not yet applied; the
    // other editor keeps its own.
    if (cCustomRotarySelectWidget* editor = GetCustomRotarySelect(int(id)))
        editor->SetCustomRotarySetting(setting);
    else
        VX_REPORT_ERROR("Unknown Custom Rotary ID %d", int(id));
}

// The switch signal carries only a state, so each switch has its own slot to supply the bank.
void cSurfacePreferencesForm::LeftBankLinkSwitchStateChanged(UBYTE state)
{
    SetBankLayerLink(BANK_LEFT, UBYTEToBool(state));
}

void cSurfacePreferencesForm::MiddleBankLinkSwitchStateChanged(UBYTE state)
{
    SetBankLayerLink(BANK_MIDDLE, UBYTEToBool(state));
}

void cSurfacePreferencesForm::RightBankLinkSwitchStateChanged(UBYTE state)
{
    SetBankLayerLink(BANK_RIGHT, UBYTEToBool(state));
}

void cSurfacePreferencesForm::SetBankLayerLink(UBYTE bank, bool linked)
{
    cUIBankSwitcherManager* banks = Banks();
    // The comparison ends the loop between switch and manager. Pressing the switch of an unlinked
    // bank finds false against true and sets the link; when LayerLinkChanged then sets the switch
    // to 1, a repeated signal finds true on both sides and goes no further.
    if (banks && banks->GetBankLayerLinked(bank) != linked)
        banks->SetBankLayerLinked(bank, linked);
}

void cSurfacePreferencesForm::LayerLinkChanged(UBYTE bank, bool linked)
{
    cSwitchWidget* const links[] = { mUi->mLeftBankLinkSwitch, mUi->mMiddleBankLinkSwitch, mUi->mRightBankLinkSwitch };
    // The bank is an index into the array above: 0 left, 1 middle, 2 right. It is unsigned, so the
    // upper bound is the only check needed before indexing. The middle switch is updated even
    // while hidden.
    if (bank > 2) {
        VX_REPORT_ERROR("Unknown bank %d", int(bank));
        return;
    }
    links[bank]->SetState(linked ? 1 : 0);
}
