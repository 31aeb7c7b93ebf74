/*
 * Shows and programs the MAC addresses of two links and a port mode, using a network object that
 * the page owns as go-between. Outward, a key release reads the widget, checks the input and hands
 * it to the network object under the registry lock. Inward, the object calls the Receive methods,
 * which emit signals, and the slots connected to those signals update the widgets. The mPending
 * flag of a link joins the two directions: it makes a reported address count as the answer to a
 * Submit.
 */
#include "touchscreen/forms/config/factorysetupform.h"

#include "net/core/convert.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/quorlmasternodeparameters.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/switchwidget.h"

#include <QLineEdit>

namespace factorysetupform {

constexpr auto& kMasterNodeName = sQuorlMasterNodeParameters::kObjectName;
constexpr cParameterMethod kMasterNodeLink1 = MethodOf(sQuorlMasterNodeParameters::P_QUORL_PORT_MAC);
constexpr cParameterMethod kMasterNodeLink2 = MethodOf(sQuorlMasterNodeParameters::P_EXPANDER_PORT_MAC);
constexpr cParameterMethod kMasterNodePortMode = MethodOf(sQuorlMasterNodeParameters::P_CONFIGURATION);

// The parent owns the display through Qt, so the pointers the form keeps need no delete.
// MakeSwitch follows the same rule.
cTextDisplay* MakeText(QWidget* parent, const QString& text, const QRect& place)
{
    auto* display = new cTextDisplay(parent);
    display->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    display->SetAlignment(Qt::AlignLeft);
    display->SetText(text);
    display->setGeometry(place);
    return display;
}

cSwitchWidget* MakeSwitch(QWidget* parent, const QString& label, eSwitchStyle style, const QRect& place)
{
    auto* button = new cSwitchWidget(parent);
    button->SetStyle(style);
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    button->setGeometry(place);
    return button;
}

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit; 'b' gives 98 - 97 + 10 = 11.
// Comparing code units keeps to ASCII, so digits of other scripts are refused.
int HexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace factorysetupform

cFactorySetupForm::cFactorySetupForm(QWidget* parent)
    : cFormBase(parent)
{
    setObjectName(QStringLiteral("cFactorySetupForm"));
    // The order matters: the connections need the keys, the links need the network object, and
    // linking last means that the slots are in place when the first values arrive.
    SetupWidgets();
    CreateMACAddressNetObject();
    MakeConnections();
    LinkMACAddressNetObject();
}

cFactorySetupForm::~cFactorySetupForm()
{
    // The network object holds this form as its receiver, so it is deleted first, under the
    // registry lock, while the form's overrides and widgets are still whole.
    cRegistryLocker locker;
    delete mMACAddressNetObject;
    mMACAddressNetObject = nullptr;
}

void cFactorySetupForm::SetupWidgets()
{
    using namespace factorysetupform;
    for (int link = 0; link < 2; ++link) {
        // The second block sits 130 pixels below the first. The submit key is 60 below the top in
        // both: 20 gives 80 and 150 gives 210.
        const int top = link == 0 ? 20 : 150;
        sLinkWidgets& widgets = mLinks[link];
        widgets.mLabel = MakeText(this, QStringLiteral("Quorl Link %1 MAC Address").arg(link + 1), QRect(15, top, 200, 30));
        widgets.mEdit = new QLineEdit(this);
        widgets.mEdit->setGeometry(10, top + 20, 150, 25);
        widgets.mSubmitButton = MakeSwitch(this, QStringLiteral("Submit"), GREEN_KEY_STYLE,
                                           QRect(25, link == 0 ? 80 : 210, 120, 30));
        widgets.mStatus = MakeText(this, QString(), QRect(200, top, 200, 30));
        // The status stays hidden until ShowStatus has a first result; after that the text is
        // replaced, not hidden again.
        widgets.mStatus->hide();
        widgets.mPending = false;
    }
    mPortModeLabel = MakeText(this, QStringLiteral("QN5307 'Monitors' port mode"), QRect(15, 270, 200, 30));
    mLoopbackButton = MakeSwitch(this, QStringLiteral("Loopback Test"), GREEN_LATCH_KEY_STYLE, QRect(25, 300, 120, 30));
}

void cFactorySetupForm::CreateMACAddressNetObject()
{
    cRegistryLocker locker;
    mMACAddressNetObject = new cQuorlMACAddressNetObject(this);
}

void cFactorySetupForm::MakeConnections()
{
    // The slots are named for a press but run on release of the key.
    connect(mLinks[0].mSubmitButton, &cSwitchWidget::Released, this, &cFactorySetupForm::OnSubmitButtonLink1Pressed);
    connect(mLinks[1].mSubmitButton, &cSwitchWidget::Released, this, &cFactorySetupForm::OnSubmitButtonLink2Pressed);
    connect(mLoopbackButton, &cSwitchWidget::Released, this, &cFactorySetupForm::OnMonitorsPortPressed);
    // No connection type is given, so Qt queues the call when the signal is emitted from a thread
    // other than the form's. That is what keeps widget access on the GUI thread.
    connect(this, &cFactorySetupForm::MACAddressReceived, this, &cFactorySetupForm::SetMACText);
    connect(this, &cFactorySetupForm::MonitorsPortModeReceived, this, &cFactorySetupForm::SetMonitorsPortMode);
}

void cFactorySetupForm::LinkMACAddressNetObject()
{
    using namespace factorysetupform;
    // Each pair runs from a method of the master node to the matching method of the page's own
    // object.
    const std::pair<UWORD, UWORD> links[] = {
        { kMasterNodeLink1, cQuorlMACAddressNetObject::kFirstPortMethod },
        { kMasterNodeLink2, cQuorlMACAddressNetObject::kSecondPortMethod },
        { kMasterNodePortMode, cQuorlMACAddressNetObject::kMonitorsPortModeMethod },
    };
    // A program without the remote-audio master node gives the links up (one report) rather than
    // seeking it for good ahead of every later link.
    for (const auto& [source, destination] : links)
        AddOptionalParameterLinkingCommand(kMasterNodeName, cParameterMethod(source),
                                           cQuorlMACAddressNetObject::kObjectName, cParameterMethod(destination), true,
                                           0, 1);
}

QChar cFactorySetupForm::NibbleToHexChar(UBYTE value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The mask lets callers pass a whole byte: 0x3A gives 'A'. It also keeps the index inside the
    // sixteen digits.
    return QLatin1Char(kDigits[value & 0x0F]);
}

std::optional<sMACAddress> cFactorySetupForm::ParseTypedAddress(const QString& text)
{
    // The length test keeps the at() calls below in range, the last index being 11. Nothing is
    // trimmed, so separators or a trailing blank make the text invalid.
    if (text.size() != 2 * sMACAddress::kLength)
        return std::nullopt;
    sMACAddress address;
    for (int i = 0; i < sMACAddress::kLength; ++i) {
        const int high = factorysetupform::HexDigit(text.at(2 * i));
        const int low = factorysetupform::HexDigit(text.at(2 * i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        // For "0A1B2C3D4E5F", i = 0 gives 0 * 16 + 10 = 0x0A in byte 5, and i = 5 puts 0x5F in
        // byte 0.
        address.mAddress[sMACAddress::kLength - 1 - i] = UBYTE(high * 16 + low);
    }
    return address;
}

// This does not undo ParseTypedAddress: that fills the bytes from the end, this reads them from
// the start. A report matches the typed text when its bytes come in the reverse of the order sent.
QString cFactorySetupForm::AddressText(const sMACAddress& address)
{
    QString text;
    for (UBYTE byte : address.mAddress) {
        text += NibbleToHexChar(UBYTE(byte >> 4));
        text += NibbleToHexChar(byte);
    }
    return text;
}

// Runs on the message pump, so it must not touch a widget; SetMACText does that after the signal.
void cFactorySetupForm::ReceiveMACAddress(int link, sMACAddress address)
{
    emit MACAddressReceived(link, address);
}

void cFactorySetupForm::ReceiveMonitorsPortMode(bool mode)
{
    emit MonitorsPortModeReceived(mode);
}

QLineEdit* cFactorySetupForm::GetLinkEdit(int link) const
{
    // An index other than 0 or 1 gives null, as in the two getters below.
    return link == 0 || link == 1 ? mLinks[link].mEdit : nullptr;
}

cSwitchWidget* cFactorySetupForm::GetSubmitButton(int link) const
{
    return link == 0 || link == 1 ? mLinks[link].mSubmitButton : nullptr;
}

cTextDisplay* cFactorySetupForm::GetLinkStatus(int link) const
{
    return link == 0 || link == 1 ? mLinks[link].mStatus : nullptr;
}

void cFactorySetupForm::OnSubmitButtonLink1Pressed()
{
    Submit(0);
}

void cFactorySetupForm::OnSubmitButtonLink2Pressed()
{
    Submit(1);
}

// A text that is not twelve hexadecimal digits would program a wrong address: nothing is sent.
void cFactorySetupForm::Submit(int link)
{
    sLinkWidgets& widgets = mLinks[link];
    const std::optional<sMACAddress> address = ParseTypedAddress(widgets.mEdit->text());
    if (!address) {
        // Clearing the flag keeps a late answer to an earlier Submit from replacing the failure
        // shown for this text.
        widgets.mPending = false;
        ShowStatus(link, false);
        return;
    }
    // Set before sending, so that a report coming straight back already counts as the answer.
    widgets.mPending = true;
    cRegistryLocker locker;
    mMACAddressNetObject->InformMACAddress(link == 1, *address);
}

void cFactorySetupForm::ShowStatus(int link, bool success)
{
    cTextDisplay* status = mLinks[link].mStatus;
    status->SetText(success ? QStringLiteral("Programming Successful") : QStringLiteral("Programming Failed"));
    status->show();
}

void cFactorySetupForm::SetMACText(int link, sMACAddress address)
{
    if (link != 0 && link != 1)
        return;
    sLinkWidgets& widgets = mLinks[link];
    // The typed text must be read before setText replaces it with the reported address, or the
    // comparison would match every time.
    const QString typed = widgets.mEdit->text();
    const QString text = AddressText(address);
    widgets.mEdit->setText(text);
    // Reports that arrive before any Submit fill the field without showing a status. Case is
    // ignored because AddressText writes capitals while lower-case digits may be typed.
    if (widgets.mPending)
        ShowStatus(link, typed.compare(text, Qt::CaseInsensitive) == 0);
}

void cFactorySetupForm::OnMonitorsPortPressed()
{
    const bool loopback = UBYTEToBool(mLoopbackButton->GetState());
    cRegistryLocker locker;
    mMACAddressNetObject->InformMonitorsPortMode(loopback);
}

void cFactorySetupForm::SetMonitorsPortMode(bool loopback)
{
    mLoopbackButton->SetState(BoolToUBYTE(loopback));
}
