// The "I/O Port" page with the fitted card from the UI option-card manager: the card's name, the
// OXIL panel bound to "OXIL Option Card" and the MADI panel bound to a stand-in for the unit's
// MADI set-up object.
#include "support/testregistry.h"
#include "touchscreen/forms/audio/audiotestfixture.h"

#include "console/managers/uioptioncardmanager.h"
#include "console/optioncards/optioncard.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "support/fakemodelobject.h"
#include "touchscreen/forms/optioncards/madioptioncardform.h"
#include "touchscreen/forms/optioncards/optioncardform.h"
#include "touchscreen/forms/optioncards/oxiloptioncardform.h"
#include "ui/controls/textdisplay.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_madioptioncardform.h"
#include "ui_optioncardform.h"
#include "ui_oxiloptioncardform.h"

#include <QTest>
#include <QTextEdit>
#include <memory>

namespace tst_optioncardform {

struct sRig : audiotest::sHolder, audiotest::sModelObjects
{
    explicit sRig(int cardId = -1)
    {
        // A negative id leaves the manager as it starts. Without this check -1 would be cast to
        // UBYTE and set as card 255.
        if (cardId >= 0)
            mHolder->GetUIOptionCardManager()->SetOptionCardID(UBYTE(cardId));
        const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
        const QByteArray name =
            QByteArray(discovery != nullptr ? discovery->GetNamePrefix() : "") + cMADIOptionCardForm::kSetupObjectName;
        mMADI = std::make_unique<vxtest::cFakeModelObject>(name.constData(), 6);
        // The three values the MADI tests work with start at 0, set before any page exists.
        for (UWORD method : { 0x1002, 0x1003, 0x1005 })
            mMADI->SetValue(method, { 0 });
        Deliver();
    }
    ~sRig()
    {
        mPage.reset();
        mMADI.reset();
    }
    // The rig keeps ownership of the returned page. A second call would replace it and leave the
    // earlier pointer dangling.
    cOptionCardForm* Make()
    {
        mPage = std::make_unique<cOptionCardForm>(nullptr);
        Tick();
        Tick();
        return mPage.get();
    }
    // Gives the payload of the newest message received for the method. With none received it
    // returns an empty vector, so a comparison with an expected byte fails instead of back() being
    // called on an empty list.
    std::vector<UBYTE> LastSent(UWORD method) const
    {
        const auto received = mMADI->Received(method);
        return received.empty() ? std::vector<UBYTE>() : vxtest::PayloadOf(received.back());
    }

    // Held by pointer because its name is only put together in the constructor body.
    std::unique_ptr<vxtest::cFakeModelObject> mMADI;
    std::unique_ptr<cOptionCardForm> mPage;
};

class tst_OptionCardForm : public QObject
{
    Q_OBJECT

private slots:
    // Card id and name type are separate numberings: id 11 is expected to show the name of type 5.
    // The -1 row never sets an id and expects the same name as id 0.
    void NameOnly_data()
    {
        QTest::addColumn<int>("cardId");
        QTest::addColumn<int>("type");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("ethersound") << 2 << 1;
        QTest::newRow("multi-out") << 6 << 4;
        QTest::newRow("dante") << 11 << 5;
        QTest::newRow("waves") << 14 << 6;
        QTest::newRow("no card object yet") << -1 << 0;
    }
    void NameOnly()
    {
        QFETCH(int, cardId);
        QFETCH(int, type);
        sRig rig(cardId);
        cOptionCardForm* page = rig.Make();
        QCOMPARE(page->size(), QSize(645, 449));
        QCOMPARE(page->GetUi()->mOptionCardTypeLabel->GetText(), cOptionCard::GetOptionCardName(type));
        QVERIFY(page->GetCardPanel() == nullptr);
        QVERIFY(page->GetUi()->mOptionCardPanel->children().isEmpty());
    }

    void OXILPanel()
    {
        sRig rig(3);
        cOptionCardForm* page = rig.Make();
        QCOMPARE(page->GetUi()->mOptionCardTypeLabel->GetText(), QStringLiteral("OXIL"));
        auto* panel = qobject_cast<cOXILOptionCardForm*>(page->GetCardPanel());
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->mapTo(page, QPoint(0, 0)), QPoint(0, 45));
        cListSelectionWidget* list = panel->GetUi()->mModeListSelection;
        QTextEdit* description = panel->GetUi()->mDescriptionLabel;
        // Row texts count from 1 and indexes from 0, so the row starting with "3-" is index 2, the
        // mode whose description is expected next.
        QCOMPARE(list->GetSelectedItemText(), QStringLiteral("3- Redundancy Off: In1-32 Link1, 33-64 Link2"));
        QCOMPARE(description->toPlainText(), cOXILOptionCard::GetModeInfo(2).mDescription);
        QCOMPARE(description->focusPolicy(), Qt::NoFocus);
        QCOMPARE(description->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(description->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        cOXILOptionCard* card = rig.mHolder->GetUIOptionCardManager()->GetOXILOptionCard();
        list->GetListbox()->ClickRow(0);
        rig.Tick();
        rig.Tick();
        QCOMPARE(list->GetSelectedIndex(), 0);
        QCOMPARE(description->toPlainText(), cOXILOptionCard::GetModeInfo(0).mDescription);
        QCOMPARE(card->GetMode(), OXIL_MODE_REDUNDANT);
    }

    // A mode another peer writes to the card selects its row and shows its description; the peer
    // is not told its own mode back.
    void OXILPanelFollowsAPeersMode()
    {
        sRig rig(3);
        cOptionCardForm* page = rig.Make();
        auto* panel = qobject_cast<cOXILOptionCardForm*>(page->GetCardPanel());
        QVERIFY(panel != nullptr);
        cListSelectionWidget* list = panel->GetUi()->mModeListSelection;
        QTextEdit* description = panel->GetUi()->mDescriptionLabel;
        cOXILOptionCard* card = rig.mHolder->GetUIOptionCardManager()->GetOXILOptionCard();
        // The card starts in mode 2, so modes 0 and 1 posted below are both real changes.
        QCOMPARE(list->GetSelectedIndex(), 2);
        vxtest::cRecordingProbe peer("OXIL Peer", 1);
        rig.mRuntime.Subscribe(*card, 0x1002, peer, 0x1002, 1);
        // Drops whatever the subscription itself delivered, so the count at the end covers only
        // the two posted modes.
        peer.Clear();
        for (const UBYTE mode : { UBYTE(0), UBYTE(1) }) {
            // The peer's handle goes along as the sender, which makes the write the peer's own.
            rig.mRuntime.Post(vxtest::MakeMessage(card->GetHandle(), 0x1002, { mode }, peer.GetHandle()));
            rig.Tick();
            rig.Tick();
            QCOMPARE(card->GetMode(), eOXILMode(mode));
            QCOMPARE(list->GetSelectedIndex(), int(mode));
            QCOMPARE(description->toPlainText(), cOXILOptionCard::GetModeInfo(mode).mDescription);
        }
        // Checked after both writes, so an echo of either one would show up here.
        QCOMPARE(peer.Count(0x1002), 0);
    }

    void MADIPanel()
    {
        sRig rig(4);
        cOptionCardForm* page = rig.Make();
        QCOMPARE(page->GetUi()->mOptionCardTypeLabel->GetText(), QStringLiteral("MADI"));
        auto* panel = qobject_cast<cMADIOptionCardForm*>(page->GetCardPanel());
        QVERIFY(panel != nullptr);
        page->show();
        // isVisible() is true only when all parents are shown too, so the visibility checks below
        // need the page on screen.
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const Ui::cMADIOptionCardForm& ui = *panel->GetUi();
        QVERIFY(ui.mInputRoutingLabeledComponent->isVisible());
        // Redundant link on hides the input routing, and off brings it back.
        ui.mRedundantLinkSwitch->SetState(1);
        QVERIFY(!ui.mInputRoutingLabeledComponent->isVisible());
        ui.mRedundantLinkSwitch->SetState(0);
        QVERIFY(ui.mInputRoutingLabeledComponent->isVisible());

        // "17-24" is the third button: mask 4.
        panel->GetRoutingButtons()[2]->SetState(1);
        rig.Tick();
        rig.Tick();
        // Each button stands for one bit by its index: index 2 gives 1 << 2 = 4.
        QCOMPARE(rig.LastSent(0x1005), (std::vector<UBYTE> { 4 }));

        // A mask from the model sets every button and sends nothing back.
        rig.mMADI->Clear();
        rig.mMADI->Send(0x1005, { 0xFF });
        rig.Tick();
        rig.Tick();
        for (cSwitchWidget* button : panel->GetRoutingButtons())
            QCOMPARE(int(button->GetState()), 1);
        QCOMPARE(rig.mMADI->Count(0x1005), 0);

        // Aux BNC mode values choose rows; "Word Clock Out" sends 3.
        const QList<QPair<int, QString>> rows { { 3, "Word Clock Out" }, { 1, "Out 1 Mirror" }, { 2, "In 1 Thru" },
                                                { 0, "In 1 Thru" } };
        // Values 2 and 0 share a row. As 0 comes straight after 2, the last step checks that the
        // row stays where it is.
        for (const auto& [value, text] : rows) {
            rig.mMADI->Send(0x1003, { UBYTE(value) });
            rig.Tick();
            rig.Tick();
            QCOMPARE(ui.mAuxBNCModeCombo->GetSelectedItemText(), text);
        }
        rig.mMADI->Clear();
        // Row and value differ here: the list is on "In 1 Thru" after the loop, and a click on row
        // 2 must send 3, not 2.
        ui.mAuxBNCModeCombo->GetListbox()->ClickRow(2);
        rig.Tick();
        rig.Tick();
        QCOMPARE(rig.LastSent(0x1003), (std::vector<UBYTE> { 3 }));
        // A row index past the three choices gives -1 rather than a mode.
        QCOMPARE(cMADIOptionCardForm::AuxModeForRow(3), -1);
    }
};

VX_TEST_CLASS(tst_OptionCardForm)

} // namespace tst_optioncardform

#include "tst_optioncardform.moc"
