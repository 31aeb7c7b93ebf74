// The network page with the UI managers on the real router and the network interface over a
// temporary interfaces file: the unit name through the keyboard, the pending settings against the
// stored ones, the confirmations, the write and the restart, and the IP settings panel hidden in the
// editor's window.
#include "console/managers/networkinterface.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/services/datafolders.h"
#include "support/artworkfonts.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/config/configtesthelpers.h"
#include "touchscreen/forms/config/networkform.h"
#include "ui/keyboards/ipkeyboardform.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_networkform.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <optional>

namespace tst_networkform {

using vxtest::PayloadOf;

// A host that answers with a fixed mode and counts restart requests instead of carrying them out.
// It registers itself for as long as it lives, so the host has to exist before the form is made
// and must outlive it.
class cRecordingHost : public cTouchScreenHostInterface
{
public:
    explicit cRecordingHost(int mode)
        : mMode(mode)
    {
        SetTouchScreenHost(this);
    }
    // Takes the registration back with the same pointer the constructor handed over, so that no
    // form can be sent to a host that is already destroyed.
    ~cRecordingHost() override { ClearTouchScreenHost(this); }
    int GetHostMode() const override { return mMode; }
    void SetBusy(bool) override {}
    // Counting, rather than setting a flag, lets a test tell one restart from two as well as from
    // none.
    void RestartSBC() override { ++mRestarts; }

    int mMode;
    int mRestarts = 0;
};

// A file that cannot be opened gives an empty array, the same as an empty file. Tests that need to
// know whether a file is there ask QFile::exists instead.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr char kStaticInterfaces[] = "auto eth0\niface eth0 inet static\naddress 192.168.1.20\nnetmask "
                                     "255.255.255.0\ngateway 192.168.1.1\n";

// One network page with the surroundings it needs. The members are built in the order of their
// declaration: data tree, managers, host. The constructor body then writes the interfaces file and
// makes the form, which therefore finds all of them ready.
struct sPage
{
    explicit sPage(int hostMode, const QByteArray& interfaces = kStaticInterfaces)
        : mHost(hostMode)
    {
        QFile file(GetInterfacesFile());
        // A null array means "no interfaces file" and leaves the file unwritten, which is how
        // ReadFailureIsShown provokes its failure. An array that is empty but not null would still
        // create a file, with nothing in it.
        if (!interfaces.isNull() && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(interfaces);
        // Closing flushes the buffered text to disk before the form is made; the tests expect the
        // form to show these settings at once. On a file that was never opened it does nothing.
        file.close();
        mPage = new cNetworkForm(nullptr);
        // mPage stays a plain pointer that this struct never deletes. It may be used only while
        // mHolder is alive.
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        // Runs the messages that building and activating the form have queued, so that a test
        // starts from a settled page.
        Deliver();
    }
    // The form goes first, while the host, the managers and the data tree it may still use are
    // alive. Members declared after mHolder would be destroyed before it if this reset were
    // dropped.
    ~sPage() { mHolder.reset(); }
    void Deliver() { configtest::Deliver(mManagers.mRuntime); }
    const Ui_cNetworkForm* Ui() const { return mPage->GetLayout(); }
    // Apply first, Reset second. The tests read { true, true } as "there are pending changes" and
    // { false, false } as "the page equals the stored settings".
    QList<bool> Buttons() const { return { Ui()->mApplyButton->isEnabled(), Ui()->mResetButton->isEnabled() }; }
    void SetDHCP(bool on)
    {
        Ui()->mDHCPButton->SetState(on ? 1 : 0);
        // Lets queued events run, so that a test reads the buttons after the form has reacted to
        // the switch.
        QCoreApplication::processEvents();
    }
    // Types the name on the keyboard and presses its Apply key.
    void ApplyUnitName(const QString& name)
    {
        // The button has to come first, as it opens the keyboard. The result is then handed to the
        // form directly, in place of a press on the keyboard's own key.
        emit Ui()->mUnitNameEdit->Released();
        mPage->GetUnitNameKeyboard()->SetText(name);
        mPage->UnitNameKeyboardResult(mPage->GetUnitNameKeyboard(), MESSAGE_RESULT_POSITIVE);
        Deliver();
    }
    // Edits one address on the keypad, the four fields as given, and confirms it.
    void EditAddress(cSwitchWidget* button, const QStringList& fields)
    {
        // The address buttons share one keypad, so the button released here decides which address
        // the result is stored for. The list needs at least four entries, as QStringList::at does
        // not accept an index past the end.
        emit button->Released();
        for (int i = 0; i < 4; ++i)
            mPage->GetIPKeyboard()->GetFields().at(i)->setText(fields.at(i));
        mPage->HostAddressKeyboardResult(mPage->GetIPKeyboard(), MESSAGE_RESULT_POSITIVE);
    }
    // Gives the first displayed popup among the four that can follow Apply, or null when none of
    // them is up. The unit name and read failure popups are not looked at, so null does not mean
    // that the page shows no popup.
    cPopupMessage* ShownPopup() const
    {
        for (cPopupMessage* popup : { mPage->GetApplyChangesPopup(), mPage->GetEnableDHCPPopup(),
                                      mPage->GetEnableDHCPNoLinkPopup(), mPage->GetInvalidAddressPopup() })
            if (popup->IsDisplayed())
                return popup;
        return nullptr;
    }

    // Declared first, so that the temporary folders are in place before the managers start and are
    // removed after everything else has gone.
    vxtest::cTemporaryDataTree mTree;
    vxtest::sUIManagerHolderRun mManagers { 1, vxtest::MakeMixerConfiguration(4, 2, 2, 2, 4, 2, MAIN_MIX_LR, 1, 0) };
    cRecordingHost mHost;
    cNetworkForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

// Each page test builds its own sPage, so files, managers and the restart count start afresh and
// the tests can run in any order.
class tst_NetworkForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void EditorWindowHidesTheIPSettings()
    {
        sPage page(1);
        // isHidden tells whether the panel itself was hidden, whereas isVisible would also be
        // false for a panel whose window is not on screen.
        QVERIFY(page.Ui()->mNetworkPanel->isHidden());
        QVERIFY(!page.Ui()->mUnitNamePanel->isHidden());
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("Network"));
    }

    void UnitName_data()
    {
        // An empty notice means that the name is accepted; otherwise it holds the text of the
        // popup expected. The first row is exactly 16 characters long and mixes letters, digits,
        // spaces, a hyphen and an underscore, so it tests the full length and the allowed
        // characters together.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice");
        QTest::newRow("16 allowed characters") << "Stage Left 1-2_X" << QString();
        QTest::newRow("short") << "Rack" << QString();
        QTest::newRow("blank") << "" << "Unit Name cannot be blank.";
        QTest::newRow("a dot") << "a.b" << "Invalid Unit Name.";
    }
    void UnitName()
    {
        QFETCH(QString, name);
        QFETCH(QString, notice);
        sPage page(1);
        cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
        vxtest::cRecordingProbe probe("Unit Name Probe", 2);
        // The probe has to subscribe before the name is applied, or it would miss the message and
        // the count below would be 0.
        page.mManagers.mRuntime.Subscribe(*unit, 0x1001, probe, 0x1001);
        page.ApplyUnitName(name);
        cPopupMessage* blank = page.mPage->GetBlankUnitNamePopup();
        cPopupMessage* invalid = page.mPage->GetInvalidUnitNamePopup();
        if (notice.isEmpty()) {
            QVERIFY(!page.mPage->GetUnitNameKeyboard()->IsOpen());
            const std::vector<cVXNetMessage> sent = probe.ReceivedWithMethod(0x1001);
            QCOMPARE(int(sent.size()), 1);
            const std::vector<UBYTE> payload = PayloadOf(sent.front());
            // The name travels in a fixed field of 16 characters, filled up with spaces: "Rack" is
            // sent as its 4 letters and 12 spaces. The seventeenth byte is counted here but its
            // value is not compared.
            QCOMPARE(int(payload.size()), 17);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(payload.data()), 16), name.toLatin1().leftJustified(16, ' '));
            // The padding stays in the message; the button shows the name as it was typed.
            QCOMPARE(page.Ui()->mUnitNameEdit->GetLabelText(), name);
        } else {
            // A refused name leaves the keyboard open for another try and sends nothing to the
            // unit.
            QVERIFY(page.mPage->GetUnitNameKeyboard()->IsOpen());
            // Both popups are compared in both cases, so the wrong one showing as well fails the
            // test. For "a.b" the blank notice must be down and the invalid one up.
            QCOMPARE(blank->IsDisplayed(), notice == QStringLiteral("Unit Name cannot be blank."));
            QCOMPARE(invalid->IsDisplayed(), notice == QStringLiteral("Invalid Unit Name."));
            QVERIFY(probe.ReceivedWithMethod(0x1001).empty());
        }
    }

    // DHCP on disables the address buttons and alone enables Apply; an address edited to its own
    // value changes nothing; an empty fourth field reads 0; Cancel restores the stored settings.
    void PendingSettings()
    {
        sPage page(0);
        QCOMPARE(page.Ui()->mIPAddressEdit->GetLabelText(), QStringLiteral("192.168.1.20"));
        QCOMPARE(page.Buttons(), (QList<bool> { false, false }));
        QVERIFY(page.Ui()->mIPAddressEdit->isEnabled());
        page.SetDHCP(true);
        QVERIFY(!page.Ui()->mIPAddressEdit->isEnabled());
        QVERIFY(!page.Ui()->mGatewayEdit->isEnabled());
        QCOMPARE(page.Buttons(), (QList<bool> { true, true }));
        // Going back to the stored value clears the pending state: the buttons follow a comparison
        // with the stored settings, not the fact that something was touched.
        page.SetDHCP(false);
        QCOMPARE(page.Buttons(), (QList<bool> { false, false }));
        page.EditAddress(page.Ui()->mSubnetMaskEdit, { "255", "255", "255", "0" });
        QCOMPARE(page.Buttons(), (QList<bool> { false, false }));
        page.EditAddress(page.Ui()->mGatewayEdit, { "10", "0", "0", "" });
        QCOMPARE(page.Ui()->mGatewayEdit->GetLabelText(), QStringLiteral("10.0.0.0"));
        QCOMPARE(page.Buttons(), (QList<bool> { true, true }));
        // mResetButton is the page's Cancel. It needs no confirmation and puts back the gateway
        // from the file.
        emit page.Ui()->mResetButton->Released();
        QCOMPARE(page.Ui()->mGatewayEdit->GetLabelText(), QStringLiteral("192.168.1.1"));
        QCOMPARE(page.Buttons(), (QList<bool> { false, false }));
    }

    void Confirmations_data()
    {
        QTest::addColumn<bool>("storedDHCP");
        QTest::addColumn<bool>("linkUp");
        // The link state matters just when DHCP is being switched on. The last row has the link
        // down as well, yet expects the plain question, because the stored settings already use
        // DHCP.
        QTest::newRow("link up") << false << true;
        QTest::newRow("link down") << false << false;
        QTest::newRow("already DHCP") << true << false;
    }
    void Confirmations()
    {
        QFETCH(bool, storedDHCP);
        QFETCH(bool, linkUp);
        sPage page(0, storedDHCP ? QByteArray("iface eth0 inet dhcp\n#address 192.168.1.20\n") : kStaticInterfaces);
        cNetworkInterface* network = cNetworkInterface::ExistingInstance();
        // Reports the link to the network interface as a message, 1 for up and 0 for down. It has
        // to be delivered before Apply is pressed, since the choice of popup depends on it.
        page.mManagers.mRuntime.Post(vxtest::MakeMessage(network->GetHandle(), 0x1000, { UBYTE(linkUp ? 1 : 0) }));
        page.Deliver();
        // With DHCP already stored, switching it on changes nothing, so the gateway supplies the
        // pending difference. The signal is emitted directly and gets through even if the button
        // is disabled.
        if (storedDHCP)
            page.EditAddress(page.Ui()->mGatewayEdit, { "10", "0", "0", "1" });
        page.SetDHCP(true);
        emit page.Ui()->mApplyButton->Released();
        cPopupMessage* shown = page.ShownPopup();
        QVERIFY(shown != nullptr);
        const cPopupMessage* expected = storedDHCP ? page.mPage->GetApplyChangesPopup()
                                        : linkUp   ? page.mPage->GetEnableDHCPPopup()
                                                   : page.mPage->GetEnableDHCPNoLinkPopup();
        QCOMPARE(shown, expected);
        // "No" writes nothing and keeps the pending settings.
        page.mPage->ActionPopupResult(shown, MESSAGE_RESULT_NEGATIVE);
        // The file and the restart count are both checked, so neither half of applying may slip
        // through on a "No".
        QVERIFY(!QFile::exists(GetTmpInterfacesFile()));
        QCOMPARE(page.mHost.mRestarts, 0);
        QCOMPARE(page.Ui()->mDHCPButton->GetState(), UBYTE(1));
    }

    // "Yes" writes the temporary interfaces file and only then asks for the restart.
    void ApplyWritesThenRestarts()
    {
        // Just the address is edited. The mask and the gateway in the written text come from the
        // stored settings, which shows that the block is written as a whole.
        sPage page(0);
        page.EditAddress(page.Ui()->mIPAddressEdit, { "10", "1", "2", "3" });
        emit page.Ui()->mApplyButton->Released();
        QCOMPARE(page.ShownPopup(), page.mPage->GetApplyChangesPopup());
        page.mPage->ActionPopupResult(page.mPage->GetApplyChangesPopup(), MESSAGE_RESULT_POSITIVE);
        const QByteArray written = ReadAll(GetTmpInterfacesFile());
        QVERIFY(written.contains("iface eth0 inet static\naddress 10.1.2.3\nnetmask 255.255.255.0\ngateway 192.168.1.1\n"));
        QCOMPARE(page.mHost.mRestarts, 1);
    }

    // A failed write is reported, asks for no restart and keeps the pending settings.
    void FailedWriteKeepsThePendingSettings()
    {
        vxtest::cReportCapture reports;
        sPage page(0);
        // Opening a path for writing fails when a directory has that name. This has to come after
        // the page is built, because the path lies in the page's temporary data tree.
        QVERIFY(QDir().mkpath(GetTmpInterfacesFile())); // a folder where the file should go
        page.EditAddress(page.Ui()->mIPAddressEdit, { "10", "1", "2", "3" });
        page.mPage->GetApplyChangesPopup()->Display();
        page.mPage->ActionPopupResult(page.mPage->GetApplyChangesPopup(), MESSAGE_RESULT_POSITIVE);
        QCOMPARE(page.mHost.mRestarts, 0);
        QVERIFY(!reports.Errors().isEmpty());
        QCOMPARE(page.Ui()->mIPAddressEdit->GetLabelText(), QStringLiteral("10.1.2.3"));
        QCOMPARE(page.Buttons(), (QList<bool> { true, true }));
        QCOMPARE(cNetworkInterface::ExistingInstance()->GetIPAddress(), QHostAddress(QStringLiteral("192.168.1.20")));
    }

    // With DHCP off every address must parse: an empty one is refused before any question.
    void UnparsableAddressIsRefused()
    {
        // The file has no netmask and no gateway, so the gateway button starts out empty. The edit
        // of the address below is valid in itself and just gives Apply something to do.
        sPage page(0, QByteArray("iface eth0 inet static\naddress 192.168.1.20\n"));
        QVERIFY(page.Ui()->mGatewayEdit->GetLabelText().isEmpty());
        page.EditAddress(page.Ui()->mIPAddressEdit, { "10", "1", "2", "3" });
        emit page.Ui()->mApplyButton->Released();
        QCOMPARE(page.ShownPopup(), page.mPage->GetInvalidAddressPopup());
        QVERIFY(!QFile::exists(GetTmpInterfacesFile()));
    }

    // An interfaces file that cannot be read is told when the page is made; the answer clears it.
    void ReadFailureIsShown()
    {
        // The null array leaves the interfaces file unwritten, so there is nothing to read when
        // the page is made.
        sPage page(0, QByteArray());
        QVERIFY(page.mPage->GetReadFailedPopup()->IsDisplayed());
        QVERIFY(cNetworkInterface::ExistingInstance()->HasReadFailed());
        page.mPage->ActionPopupResult(page.mPage->GetReadFailedPopup(), MESSAGE_RESULT_POSITIVE);
        QVERIFY(!cNetworkInterface::ExistingInstance()->HasReadFailed());
    }
};

VX_TEST_CLASS(tst_NetworkForm)

} // namespace tst_networkform

#include "tst_networkform.moc"
