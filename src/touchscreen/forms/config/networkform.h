// The "Network" page of the Setup page: the unit name (applied at once through the UI unit-name
// manager), the unit's Ethernet settings (IP address, subnet mask, gateway, DHCP) edited as
// pending settings and, after a confirmation, written through the network interface object
// followed by a restart of the desk, and the number of network-object connections.
//
// The pending settings are the texts of the three address buttons and the DHCP switch; the stored
// ones are read from the network interface object whenever needed. In host mode 1 (the editor's
// touch-screen window) the "IP Settings" panel is hidden.
//
// The restart is asked for only after the interfaces file was written; a failed write is reported
// and keeps the pending settings. Apply refuses an address that does not parse while DHCP is off.
// When the interface could not read its file, the page says so once it is made.
//
// The interface object lives until the page's destructor destroys it, so a page made again reads
// the file again. GUI thread only; the unit name and the connection count arrive queued.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/framework/formbase.h"

#include <QHostAddress>
#include <QRect>

class Ui_cNetworkForm;
class cIPKeyboardForm;
class cKeyboardForm;
class cPopupMessage;
class cSwitchWidget;

class cNetworkForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cNetworkForm(QWidget* parent = nullptr);
    ~cNetworkForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    // The first activation tells a failed read of the interfaces file (the popup needs the page's
    // holder, which the page does not have while it is made).
    void ActivateForm() override;

    // For the tests and the screenshots.
    const Ui_cNetworkForm* GetLayout() const { return mUi; }
    cKeyboardForm* GetUnitNameKeyboard() const { return mUnitNameKeyboard; }
    cIPKeyboardForm* GetIPKeyboard() const { return mIPKeyboard; }
    cPopupMessage* GetApplyChangesPopup() const { return mApplyChangesPopup; }
    cPopupMessage* GetEnableDHCPPopup() const { return mEnableDHCPPopup; }
    cPopupMessage* GetEnableDHCPNoLinkPopup() const { return mEnableDHCPNoLinkPopup; }
    cPopupMessage* GetInvalidUnitNamePopup() const { return mInvalidUnitNamePopup; }
    cPopupMessage* GetBlankUnitNamePopup() const { return mBlankUnitNamePopup; }
    cPopupMessage* GetInvalidAddressPopup() const { return mInvalidAddressPopup; }
    cPopupMessage* GetReadFailedPopup() const { return mReadFailedPopup; }
    bool HasChanges() const;

public slots:
    void UnitNameKeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    void HostAddressKeyboardResult(cIPKeyboardForm* keyboard, eMessageResult result);
    void UnitNameChanged(QString name);
    void NumberOfConnectionsChanged(UBYTE count);
    void UnitNamePressed();
    void IPAdressPressed();
    void SubnetMaskPressed();
    void GatewayPressed();
    void DHCPStateChanged();
    void ApplyPressed();
    void ResetPressed();

private:
    void SetupWidgets();
    void ConnectSignals();
    void OpenIPKeyboard(const QHostAddress& address);
    void SetUnitName(const QString& name);
    void ShowEditedAddress(const QHostAddress& address);
    void UpdateApplyResetButtons();
    void ShowInterfaceSettings();
    void ApplyChanges();
    cSwitchWidget* AddressButton(int index) const;
    cPopupMessage* MakePopup(const QString& title, const QString& message, const sPopupButtonDef* buttons, int icon);

    Ui_cNetworkForm* mUi = nullptr;
    cKeyboardForm* mUnitNameKeyboard = nullptr;
    cIPKeyboardForm* mIPKeyboard = nullptr;
    cPopupMessage* mApplyChangesPopup = nullptr;
    cPopupMessage* mEnableDHCPPopup = nullptr;
    cPopupMessage* mEnableDHCPNoLinkPopup = nullptr;
    cPopupMessage* mInvalidUnitNamePopup = nullptr;
    cPopupMessage* mBlankUnitNamePopup = nullptr;
    cPopupMessage* mInvalidAddressPopup = nullptr;
    cPopupMessage* mReadFailedPopup = nullptr;
    bool mReadFailureChecked = false;
    int mEditedAddress = 0;
};
