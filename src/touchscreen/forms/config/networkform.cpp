/*
 * Builds the network settings page and carries its edits from the widgets to the network interface
 * object. The constructor creates the widgets, keyboards and popups before connecting signals. An
 * address press records which field is being edited and opens the shared IP keyboard, whose result
 * goes back into that button's text. Each address or DHCP change compares the widgets with the
 * stored settings to enable Apply and Cancel. Apply picks a popup, a positive answer to a
 * confirmation reaches ApplyChanges through ActionPopupResult, and a successful write leads to the
 * restart request. The unit name goes through its own keyboard and manager, outside that
 * comparison.
 */
#include "touchscreen/forms/config/networkform.h"

#include "console/managers/networkinterface.h"
#include "console/managers/uiunitnamemanager.h"
#include "net/core/errorreport.h"
#include "net/records/charsetvalidator.h"
#include "net/transport/networkconnection.h"
#include "ui/keyboards/ipkeyboardform.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_networkform.h"

#include <QCoreApplication>

namespace networkform {

constexpr int kTitleHeight = 32;
constexpr int kUnitNameLength = cUIUnitNameManager::kMaxUnitNameLength;

// The keyboard's rectangle centred on the 800 x 600 screen.
QRect CentredRect(const QWidget* keyboard)
{
    // A keyboard not yet laid out can have an empty size, so its size hint stands in. A 600 x 300
    // keyboard gets left (800 - 600) / 2 = 100 and top (600 - 300) / 2 = 150.
    const QSize size = keyboard->size().isEmpty() ? keyboard->sizeHint() : keyboard->size();
    return QRect((800 - size.width()) / 2, (600 - size.height()) / 2, size.width(), size.height());
}

// Returns null when the UI manager holder does not exist, so callers test the result before using
// it. The lookup is repeated on each call instead of keeping a pointer.
cUIUnitNameManager* UnitNames()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder != nullptr ? holder->GetUIUnitNameManager() : nullptr;
}

void SetUpKey(cSwitchWidget* button, eSwitchStyle style, const QString& label)
{
    button->SetStyle(style);
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

// Also used for the unit name. The label is more than decoration: the page reads it back as the
// field's current value, so it must hold nothing but the name or address.
void SetUpAddressButton(cSwitchWidget* button, const QString& label)
{
    button->SetStyle(GREY_GREEN_BUTTON_STYLE);
    button->SetNumberOfStates(1);
    button->SetLabel(label, &FC_SHELL_DIALOG_11_0_0_0, &FC_SHELL_DIALOG_11_0_0_0, &FC_SHELL_DIALOG_11_0_0_0);
}

// A null address becomes an empty text, which QHostAddress parses back to a null address. An unset
// address therefore survives the trip through a button label and compares equal in HasChanges.
QString AddressText(const QHostAddress& address)
{
    return address.isNull() ? QString() : address.toString();
}

} // namespace networkform

// The order matters: ConnectSignals uses the keyboards made by SetupWidgets, and ends by reading
// the button texts and the DHCP switch that SetupWidgets filled in.
cNetworkForm::cNetworkForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cNetworkForm)
{
    SetHelpLinks(QStringLiteral("Network"));
    SetupWidgets();
    ConnectSignals();
}

void cNetworkForm::ActivateForm()
{
    cFormBase::ActivateForm();
    // The interface says when it could not read its file; the page tells the user once.
    if (mReadFailureChecked)
        return;
    // Set before the test, so the check is made once in the page's life even when the read
    // succeeded; later activations return above.
    mReadFailureChecked = true;
    if (cNetworkInterface::Instance()->HasReadFailed())
        mReadFailedPopup->Display();
}

cNetworkForm::~cNetworkForm()
{
    delete mUi;
    cNetworkInterface::DestroyInstance();
}

cPopupMessage* cNetworkForm::MakePopup(const QString& title, const QString& message, const sPopupButtonDef* buttons,
                                       int icon)
{
    return new cPopupMessage(this, title, message, buttons, icon, true, true);
}

void cNetworkForm::SetupWidgets()
{
    using namespace networkform;
    cNetworkInterface* interface = cNetworkInterface::Instance();
    mUi->setupUi(this);

    mUi->mUnitNamePanel->SetStyle(8, true);
    mUi->mUnitNamePanel->SetTitle(tr("Unit Name"), kTitleHeight);
    cUIUnitNameManager* names = UnitNames();
    SetUpAddressButton(mUi->mUnitNameEdit, names != nullptr ? names->GetUnitName() : QString());

    mUi->mNetworkPanel->SetStyle(8, true);
    mUi->mNetworkPanel->SetTitle(tr("IP Settings"), kTitleHeight);
    // The rows keep the order address, mask, gateway, the same as the indexes 0 to 2 of
    // AddressButton. The addresses are copied into the table, and the loop below gives the three
    // rows the same look.
    const std::tuple<cTextDisplay*, QString, cSwitchWidget*, QHostAddress> addresses[] = {
        { mUi->mIPAddressLabel, tr("IP Address"), mUi->mIPAddressEdit, interface->GetIPAddress() },
        { mUi->mSubnetMaskLabel, tr("Subnet Mask"), mUi->mSubnetMaskEdit, interface->GetNetmask() },
        { mUi->mGatewayLabel, tr("Gateway"), mUi->mGatewayEdit, interface->GetGateway() },
    };
    for (const auto& [caption, text, button, address] : addresses) {
        caption->SetFontAndColour(&FC_SWIS_BLKCN_13_255_255_255);
        caption->SetText(text);
        SetUpAddressButton(button, AddressText(address));
    }

    mUi->mDDHCPLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mDDHCPLabel->SetText(tr("DHCP Enabled:"));
    mUi->mDDHCPLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mUi->mDHCPButton->SetStyle(GREEN_LATCH_KEY_STYLE);
    mUi->mDHCPButton->SetLabel(cUICommonTr::tr("OFF", "Button label"), cUICommonTr::tr("ON", "Button label"),
                               &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    // State 1 means DHCP is on. The switch is not connected yet, so DHCPStateChanged does not run
    // from here; ConnectSignals calls it once everything exists.
    mUi->mDHCPButton->SetState(interface->IsDHCP() ? 1 : 0);

    SetUpKey(mUi->mApplyButton, GREEN_KEY_STYLE, cUICommonTr::tr("Apply", "Button label"));
    SetUpKey(mUi->mResetButton, RED_KEY_STYLE, cUICommonTr::tr("Cancel", "Button label"));

    // Both keyboards are made once, hidden, and reused for each edit. The length limit here is the
    // one UnitNameKeyboardResult validates against, so the two must stay the same.
    mUnitNameKeyboard = new cKeyboardForm(QString(), kKeyboardButtonsApplyCancel, CHARSET_BRACKETS, kUnitNameLength, this);
    mUnitNameKeyboard->hide();
    mIPKeyboard = new cIPKeyboardForm(kKeyboardButtonsApplyCancel, this);
    mIPKeyboard->hide();

    const QString restart = QCoreApplication::translate("Common Popup Messages", "This will restart the desk.\nContinue?");
    // The popups are kept as members because ActionPopupResult tells them apart by pointer. A new
    // popup that should trigger an action must be added to the tests there, or its answer is
    // ignored.
    mApplyChangesPopup = MakePopup(cUICommonTr::tr("Apply Changes?"), restart, BUTTONS_YES_NO, 4);
    mEnableDHCPPopup = MakePopup(
        tr("Enable DHCP?"),
        tr("Ensure your DHCP router or access point is connected.\nTimeout will occur after 5 minutes.\n") + restart,
        BUTTONS_YES_NO, 4);
    mEnableDHCPNoLinkPopup = MakePopup(tr("Enable DHCP?"),
                                       tr("Plug in your network cable and ensure your DHCP router or access point is "
                                          "connected.\nTimeout will occur after 5 minutes.\n") +
                                           restart,
                                       BUTTONS_YES_NO, 4);
    mBlankUnitNamePopup = MakePopup(tr("Unit Name"), tr("Unit Name cannot be blank."), BUTTONS_OK, 0);
    mInvalidUnitNamePopup = MakePopup(tr("Unit Name"), tr("Invalid Unit Name."), BUTTONS_OK, 0);
    mInvalidAddressPopup = MakePopup(tr("IP Settings"), tr("Invalid address.\nPlease check the IP settings."),
                                     BUTTONS_OK, 0);
    mReadFailedPopup = MakePopup(tr("Network Config"), tr("Failed to read network config. Values reset to defaults"),
                                 BUTTONS_OK, 3);

    // Host mode 0 sets up the connection count, mode 1 hides the IP settings, and other modes do
    // neither.
    switch (GetTouchScreenHostMode()) {
    case 0:
        mUi->mRemoteConnectionPanel->SetStyle(8, true);
        mUi->mRemoteConnectionPanel->SetTitle(tr("Connections"), kTitleHeight);
        mUi->mConnectionCountLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
        mUi->mConnectionCountLabel->SetText(tr("Number of connections:"));
        mUi->mConnectionCountLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mUi->mConnectionCountText->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
        mUi->mConnectionCountText->SetAlignment(Qt::AlignCenter);
        // Shows the present count at once; the signal connected later brings the changes after
        // that.
        NumberOfConnectionsChanged(cNetworkConnection::GetNumberOfNetworkConnections());
        break;
    case 1:
        mUi->mNetworkPanel->hide();
        break;
    default:
        break;
    }
}

void cNetworkForm::ConnectSignals()
{
    connect(mUi->mUnitNameEdit, &cSwitchWidget::Released, this, &cNetworkForm::UnitNamePressed);
    connect(mUi->mIPAddressEdit, &cSwitchWidget::Released, this, &cNetworkForm::IPAdressPressed);
    connect(mUi->mSubnetMaskEdit, &cSwitchWidget::Released, this, &cNetworkForm::SubnetMaskPressed);
    connect(mUi->mGatewayEdit, &cSwitchWidget::Released, this, &cNetworkForm::GatewayPressed);
    connect(mUi->mDHCPButton, &cSwitchWidget::StateChangedSignal, this, &cNetworkForm::DHCPStateChanged);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cNetworkForm::ApplyPressed);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cNetworkForm::ResetPressed);
    connect(mUnitNameKeyboard, &cKeyboardForm::KeyboardResult, this, &cNetworkForm::UnitNameKeyboardResult);
    connect(mIPKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cNetworkForm::HostAddressKeyboardResult);
    if (cUIUnitNameManager* names = networkform::UnitNames())
        connect(names, &cUIUnitNameManager::UnitNameChanged, this, &cNetworkForm::UnitNameChanged);
    // The queued connection runs the slot from the event loop of the page's thread, so a count
    // emitted on another thread does not touch the label there. If the connection object does not
    // exist now, the page is not connected to it later.
    if (cNetworkConnection* connections = cNetworkConnection::ExistingInstance())
        connect(connections, &cNetworkConnection::NumberOfConnectionsChanged, this,
                &cNetworkForm::NumberOfConnectionsChanged, Qt::QueuedConnection);
    // No signal has arrived yet, so this call sets the first enabled state of the address buttons,
    // Apply and Cancel.
    DHCPStateChanged();
}

// Maps 0, 1 and 2 to address, mask and gateway, and any other index to null. The loops over 0 to 2
// use the result unchecked, so those three cases must keep returning a button.
cSwitchWidget* cNetworkForm::AddressButton(int index) const
{
    switch (index) {
    case 0:
        return mUi->mIPAddressEdit;
    case 1:
        return mUi->mSubnetMaskEdit;
    case 2:
        return mUi->mGatewayEdit;
    default:
        return nullptr;
    }
}

void cNetworkForm::UnitNamePressed()
{
    mUnitNameKeyboard->SetText(mUi->mUnitNameEdit->GetLabelText());
    // Being static, the rectangle is worked out at the first opening and reused for later ones,
    // also by a page made again.
    static const QRect rect = networkform::CentredRect(mUnitNameKeyboard);
    mUnitNameKeyboard->Open(rect, this, false);
}

void cNetworkForm::UnitNameKeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard != mUnitNameKeyboard)
        return;
    if (result == MESSAGE_RESULT_POSITIVE) {
        const QString text = keyboard->GetText();
        const cCharSetValidator validator(CHARSET_BRACKETS, networkform::kUnitNameLength);
        // The keyboard closes only on an accepted name or a cancel. After a refusal it stays open
        // under the message, so the user can correct the text instead of typing it again.
        if (!text.isEmpty() && validator.IsAcceptable(text)) {
            SetUnitName(text);
            keyboard->Close();
        } else if (text.isEmpty()) {
            mBlankUnitNamePopup->Display();
        } else {
            mInvalidUnitNamePopup->Display();
        }
    } else if (result == MESSAGE_RESULT_NEGATIVE || result == MESSAGE_RESULT_NO_ACTION) {
        keyboard->Close();
    }
}

void cNetworkForm::SetUnitName(const QString& name)
{
    if (cUIUnitNameManager* names = networkform::UnitNames())
        names->SetUnitName(name);
    else
        VX_REPORT_ERROR("Network page: no unit name manager, the unit name is not changed");
    mUi->mUnitNameEdit->SetLabelText(name);
}

void cNetworkForm::UnitNameChanged(QString name)
{
    mUi->mUnitNameEdit->SetLabelText(name);
}

void cNetworkForm::NumberOfConnectionsChanged(UBYTE count)
{
    mUi->mConnectionCountText->SetText(QStringLiteral("%1").arg(count));
}

void cNetworkForm::IPAdressPressed()
{
    // The keyboard's result does not say which field it belongs to, so the index must be set
    // before the keyboard opens. ShowEditedAddress uses it to find the button.
    mEditedAddress = 0;
    OpenIPKeyboard(QHostAddress(mUi->mIPAddressEdit->GetLabelText()));
}

void cNetworkForm::SubnetMaskPressed()
{
    mEditedAddress = 1;
    OpenIPKeyboard(QHostAddress(mUi->mSubnetMaskEdit->GetLabelText()));
}

void cNetworkForm::GatewayPressed()
{
    mEditedAddress = 2;
    OpenIPKeyboard(QHostAddress(mUi->mGatewayEdit->GetLabelText()));
}

// The address is loaded first, so the keyboard starts from the pending value and not from the
// previous edit. The page puts this keyboard on its own local layer, which is why
// HostAddressKeyboardResult takes it off again.
void cNetworkForm::OpenIPKeyboard(const QHostAddress& address)
{
    mIPKeyboard->SetAddress(address);
    static const QRect rect = networkform::CentredRect(mIPKeyboard);
    AddToLocalLayer(mIPKeyboard, rect, eUILayer(cKeyboardForm::kKeyboardLayer), true);
    mIPKeyboard->FocusFirstField();
}

void cNetworkForm::HostAddressKeyboardResult(cIPKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard != mIPKeyboard)
        return;
    if (result == MESSAGE_RESULT_POSITIVE) {
        // The address is not checked here. A null one leaves the button empty, and ApplyPressed
        // refuses it while DHCP is off.
        ShowEditedAddress(keyboard->GetAddress());
        RemoveFromLocalLayer(keyboard);
    } else if (result == MESSAGE_RESULT_NEGATIVE || result == MESSAGE_RESULT_NO_ACTION) {
        RemoveFromLocalLayer(keyboard);
    }
}

void cNetworkForm::ShowEditedAddress(const QHostAddress& address)
{
    if (cSwitchWidget* button = AddressButton(mEditedAddress))
        button->SetLabelText(networkform::AddressText(address));
    UpdateApplyResetButtons();
}

void cNetworkForm::DHCPStateChanged()
{
    // With DHCP on, the address buttons are disabled but keep their texts, so switching it off
    // again brings back the same pending addresses.
    const bool dhcp = mUi->mDHCPButton->GetState() != 0;
    for (int i = 0; i < 3; ++i)
        AddressButton(i)->setEnabled(!dhcp);
    UpdateApplyResetButtons();
}

bool cNetworkForm::HasChanges() const
{
    const cNetworkInterface* interface = cNetworkInterface::Instance();
    // Parsed addresses are compared, not texts, so formatting does not count as a change. The unit
    // name is left out because it is not pending. Addresses count even with DHCP on: with equal
    // addresses, a switch at 1 and a stored DHCP of off, the last line gives true != false, a
    // change.
    const bool same = QHostAddress(mUi->mIPAddressEdit->GetLabelText()) == interface->GetIPAddress() &&
                      QHostAddress(mUi->mSubnetMaskEdit->GetLabelText()) == interface->GetNetmask() &&
                      QHostAddress(mUi->mGatewayEdit->GetLabelText()) == interface->GetGateway();
    if (!same)
        return true;
    return (mUi->mDHCPButton->GetState() != 0) != interface->IsDHCP();
}

// Must run after anything that alters a pending or a stored setting, since nothing else refreshes
// these two buttons.
void cNetworkForm::UpdateApplyResetButtons()
{
    const bool changes = HasChanges();
    mUi->mApplyButton->setEnabled(changes);
    mUi->mResetButton->setEnabled(changes);
}

void cNetworkForm::ApplyPressed()
{
    // Nothing is written here; this picks the question to ask. With DHCP on the addresses are not
    // checked. For example, stored DHCP off, switch on and no link ends at mEnableDHCPNoLinkPopup,
    // while DHCP already stored as on gets the plain confirmation.
    const cNetworkInterface* interface = cNetworkInterface::Instance();
    const bool dhcp = mUi->mDHCPButton->GetState() != 0;
    if (!dhcp) {
        // Static settings must parse: a null address would be written as an empty line.
        for (int i = 0; i < 3; ++i) {
            if (QHostAddress(AddressButton(i)->GetLabelText()).isNull()) {
                mInvalidAddressPopup->Display();
                return;
            }
        }
        mApplyChangesPopup->Display();
    } else if (interface->IsDHCP()) {
        mApplyChangesPopup->Display();
    } else if (interface->IsLinkUp()) {
        mEnableDHCPPopup->Display();
    } else {
        mEnableDHCPNoLinkPopup->Display();
    }
}

void cNetworkForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Whatever the answer, the failure counts as told and the flag is cleared. The message popups
    // with a single OK fall out at the next test.
    if (popup == mReadFailedPopup) {
        cNetworkInterface::Instance()->ClearReadFailed();
        return;
    }
    if (popup != mApplyChangesPopup && popup != mEnableDHCPPopup && popup != mEnableDHCPNoLinkPopup)
        return;
    if (result == MESSAGE_RESULT_POSITIVE)
        ApplyChanges();
}

void cNetworkForm::ApplyChanges()
{
    cNetworkInterface* interface = cNetworkInterface::Instance();
    // Copies are taken before the setters overwrite the stored values, because a failed write has
    // to put them back.
    const QHostAddress storedAddress = interface->GetIPAddress();
    const QHostAddress storedNetmask = interface->GetNetmask();
    const QHostAddress storedGateway = interface->GetGateway();
    const bool storedDHCP = interface->IsDHCP();
    interface->SetIPAddress(QHostAddress(mUi->mIPAddressEdit->GetLabelText()), false);
    interface->SetNetmask(QHostAddress(mUi->mSubnetMaskEdit->GetLabelText()), false);
    interface->SetGateway(QHostAddress(mUi->mGatewayEdit->GetLabelText()), false);
    interface->SetDHCP(mUi->mDHCPButton->GetState() != 0, false);
    if (!interface->WriteFile()) {
        // Reported by the interface. The stored settings stay what the file holds and the pending
        // ones stay on the page for another try.
        interface->SetIPAddress(storedAddress, false);
        interface->SetNetmask(storedNetmask, false);
        interface->SetGateway(storedGateway, false);
        interface->SetDHCP(storedDHCP, false);
        // With the old values restored, HasChanges finds the pending settings different again and
        // Apply stays enabled. Without the restore both sides would be equal and the user could
        // not retry.
        UpdateApplyResetButtons();
        return;
    }
    RequestTouchScreenHostRestart();
}

void cNetworkForm::ResetPressed()
{
    ShowInterfaceSettings();
}

void cNetworkForm::ShowInterfaceSettings()
{
    const cNetworkInterface* interface = cNetworkInterface::Instance();
    mUi->mIPAddressEdit->SetLabelText(networkform::AddressText(interface->GetIPAddress()));
    mUi->mSubnetMaskEdit->SetLabelText(networkform::AddressText(interface->GetNetmask()));
    mUi->mGatewayEdit->SetLabelText(networkform::AddressText(interface->GetGateway()));
    mUi->mDHCPButton->SetState(interface->IsDHCP() ? 1 : 0);
    // Called directly, so the address buttons, Apply and Cancel are refreshed even when the switch
    // was already in the stored state.
    DHCPStateChanged();
}
