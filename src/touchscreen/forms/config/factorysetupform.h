// The "Factory Setup" page of the Setup page (offered only with the factory marker on the USB
// drive): the MAC addresses of the two remote-audio links and the mode of the stage box's
// "Monitors" port, read from and written to the remote-link master node ("Quorl Master Node")
// through the page's own network object "Quorl MAC Address", linked both ways:
// 0x1000 <-> 0x1004 (link 1), 0x1001 <-> 0x1005 (link 2), 0x1002 <-> 0x1003 (port mode).
//
// An address is typed as twelve hexadecimal digits, first octet first, and sent last octet first
// (the node turns it round). A text that is not exactly twelve hexadecimal digits is not sent and
// shows "Programming Failed" at once. After a Submit, the next address the node reports for that
// link is compared with the typed text: "Programming Successful" or "Programming Failed".
//
// Only one page can exist at a time (the object name is unique). The object's reports arrive on
// the pump and reach the widgets through the page's own queued signals.
#pragma once

#include "net/core/vxtypes.h"
#include "net/identity/macaddress.h"
#include "net/identity/quorlmacaddressnetobject.h"
#include "ui/framework/formbase.h"

#include <optional>

class QLineEdit;
class cSwitchWidget;
class cTextDisplay;

class cFactorySetupForm : public cFormBase, public cQuorlMACAddressReceiver
{
    Q_OBJECT

public:
    explicit cFactorySetupForm(QWidget* parent = nullptr);
    ~cFactorySetupForm() override;

    // The upper-case hexadecimal digit of the low four bits.
    static QChar NibbleToHexChar(UBYTE value);
    // The address typed as exactly twelve hexadecimal digits, octet i (first typed first) in byte
    // 5 - i; nothing for any other text.
    static std::optional<sMACAddress> ParseTypedAddress(const QString& text);
    // Twelve upper-case digits, byte 0 first.
    static QString AddressText(const sMACAddress& address);

    // cQuorlMACAddressReceiver (message pump): passed on through the signals.
    void ReceiveMACAddress(int link, sMACAddress address) override;
    void ReceiveMonitorsPortMode(bool mode) override;

    QLineEdit* GetLinkEdit(int link) const;
    cSwitchWidget* GetSubmitButton(int link) const;
    cTextDisplay* GetLinkStatus(int link) const;
    cSwitchWidget* GetLoopbackButton() const { return mLoopbackButton; }
    cQuorlMACAddressNetObject* GetNetObject() const { return mMACAddressNetObject; }

signals:
    void MACAddressReceived(int link, sMACAddress address);
    void MonitorsPortModeReceived(bool loopback);

public slots:
    void OnSubmitButtonLink1Pressed();
    void OnSubmitButtonLink2Pressed();
    void OnMonitorsPortPressed();
    void SetMACText(int link, sMACAddress address);
    void SetMonitorsPortMode(bool loopback);

private:
    struct sLinkWidgets
    {
        cTextDisplay* mLabel = nullptr;
        QLineEdit* mEdit = nullptr;
        cSwitchWidget* mSubmitButton = nullptr;
        cTextDisplay* mStatus = nullptr;
        bool mPending = false;
    };

    void SetupWidgets();
    void CreateMACAddressNetObject();
    void MakeConnections();
    void LinkMACAddressNetObject();
    void Submit(int link);
    void ShowStatus(int link, bool success);

    cQuorlMACAddressNetObject* mMACAddressNetObject = nullptr;
    sLinkWidgets mLinks[2];
    cTextDisplay* mPortModeLabel = nullptr;
    cSwitchWidget* mLoopbackButton = nullptr;
};
