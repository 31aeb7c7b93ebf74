// The ganging page on its drivers: the trees, loading gangs from the model, dirty tab presses and
// the "Unsaved Changes" answers, hidden members, a channel of another gang, a full gang, member
// order, the attribute switches per type and the permission blocking.
#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "support/testregistry.h"
#include "touchscreen/forms/ganging/gangattributeassignmentform.h"
#include "touchscreen/forms/ganging/gangdriverqobject.h"
#include "touchscreen/forms/ganging/gangingform.h"
#include "touchscreen/forms/ganging/gangingtesthelpers.h"
#include "touchscreen/forms/ganging/gangmemberassignmentform.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/blockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/styledtab.h"
#include "ui/tabs/tabbar.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui/widgets/styledpanel.h"
#include "ui_gangattributeassignmentform.h"
#include "ui_gangingform.h"

#include <QTest>

namespace tst_gangingform {

using gangingtest::GangRecord;
using gangingtest::sGangingRig;

sChannelStripKey Key(int type, int number)
{
    return { eChannelStripType(type), UBYTE(number) };
}

struct sPage
{
    explicit sPage(sGangingRig& rig)
        : mRig(rig)
        , mPage(new cGangingForm(nullptr))
        , mUi(*mPage->GetLayout())
    {
        mPage->resize(800, 560);
        rig.Drain();
    }
    ~sPage() { delete mPage; }
    cGangMemberAssignmentForm* Members() const { return mUi.mMemberAssignmentForm; }
    cGangAttributeAssignmentForm* Attributes() const { return mUi.mAttributeAssignmentForm; }
    void Touch(int type, int number)
    {
        cChannelStripWidget* strip = Members()->GetStrip(Key(type, number));
        QVERIFY(strip);
        Members()->SourceObjectTouched(strip);
    }
    QList<int> MemberNumbers() const
    {
        QList<int> numbers;
        for (const sChannelStripKey& key : Members()->GetMembersToApply())
            numbers << key.mStripNumber;
        return numbers;
    }
    sGangingRig& mRig;
    cGangingForm* mPage;
    const Ui_cGangingForm& mUi;
};

class tst_GangingForm : public QObject
{
    Q_OBJECT

private slots:
    void treesAndStart()
    {
        sGangingRig rig;
        rig.mGanging.SetValue(0x1003, GangRecord(1, { 5 }));
        sPage p(rig);
        const Ui_cGangingForm& ui = p.mUi;
        QCOMPARE(p.mPage->objectName(), QStringLiteral("cGangingForm"));
        QCOMPARE(p.mPage->GetFirstHelpLink(), QStringLiteral("Ganging"));
        QCOMPARE(ui.mNorthToolbar->GetTitle(), QStringLiteral("Ganging"));
        QCOMPARE(ui.mAttributesPanel->geometry(), QRect(5, 375, 640, 180));
        QCOMPARE(ui.mApplyCancelPanel->geometry(), QRect(650, 375, 145, 180));
        QCOMPARE(ui.mMemberAssignmentForm->geometry(), QRect(48, 1, 734, 317));
        QCOMPARE(ui.mAttributeAssignmentForm->geometry(), QRect(48, 10, 580, 160));
        QCOMPARE(ui.mGangFullFrame->geometry(), QRect(560, 0, 115, 40));
        QCOMPARE(ui.mGangHasHiddenMembersFrame->geometry(), QRect(150, 0, 401, 40));
        QCOMPARE(ui.mTabBar->GetTabCount(), 8);
        QCOMPARE(p.mPage->findChild<QObject*>(QStringLiteral("Gang 8 Tab")) != nullptr, true);
        const Ui_cGangAttributeAssignmentForm& attributes = *p.Attributes()->GetLayout();
        QCOMPARE(attributes.mTrimPanel->geometry(), QRect(0, 1, 90, 75));
        QCOMPARE(attributes.mRoutingPanel->geometry(), QRect(392, 84, 90, 75));
        QCOMPARE(attributes.mCompLabel->geometry(), QRect(5, 0, 80, 30));

        // Gang 0 from its driver: empty, fader and mute, nothing to apply; gang 3 highlighted.
        QCOMPARE(p.mPage->GetCurrentGang(), UBYTE(0));
        QVERIFY(p.Members()->GetCurrentMembers().isEmpty());
        QCOMPARE(p.Attributes()->GetCurrentAttributes()[9], UBYTE(1));
        QCOMPARE(p.Attributes()->GetCurrentAttributes()[10], UBYTE(1));
        QVERIFY(!ui.mApplyButton->isEnabled() && !ui.mResetButton->isEnabled());
        QVERIFY(ui.mTabBar->GetStyledTab(3)->IsHighlighted());
        QVERIFY(!ui.mTabBar->GetStyledTab(0)->IsHighlighted());
        // Gangs have no names: the name button opens nothing.
        const int popups = p.mPage->GetLocalLayerWidgetCount();
        emit ui.mNameEditButton->Released();
        QCOMPARE(p.mPage->GetLocalLayerWidgetCount(), popups);
    }

    void dirtyTabPressAsks()
    {
        sGangingRig rig;
        rig.mGanging.SetValue(0x1002, GangRecord(1, { 20 }));
        sPage p(rig);
        p.Touch(1, 4);
        QVERIFY(p.mUi.mApplyButton->isEnabled() && p.mUi.mResetButton->isEnabled());
        // Cancel stays, edits kept.
        p.mPage->GangTabSelected(2);
        QVERIFY(p.mPage->GetUnsavedChangesPopup()->IsDisplayed());
        p.mPage->GetUnsavedChangesPopup()->ReportNoAction();
        QCOMPARE(p.mPage->GetCurrentGang(), UBYTE(0));
        QCOMPARE(p.MemberNumbers(), QList<int>({ 4 }));
        QCOMPARE(p.mPage->GetBlockedTabIndex(), cGangingForm::kNoBlockedTab);
        // Apply sends and moves.
        p.mPage->GangTabSelected(2);
        p.mPage->GetUnsavedChangesPopup()->ReportPositiveAction();
        QCOMPARE(p.mPage->GetCurrentGang(), UBYTE(2));
        QCOMPARE(p.MemberNumbers(), QList<int>({ 20 }));
        rig.Tick();
        QCOMPARE(rig.mGanging.Value(0x1000), GangRecord(1, { 4 }));
        // Discard reloads and moves.
        p.Touch(1, 21);
        rig.mGanging.Clear();
        p.mPage->GangTabSelected(0);
        p.mPage->GetUnsavedChangesPopup()->ReportNegativeAction();
        QCOMPARE(p.mPage->GetCurrentGang(), UBYTE(0));
        QCOMPARE(p.MemberNumbers(), QList<int>({ 4 }));
        rig.Tick();
        QCOMPARE(rig.mGanging.Count(0x1002), 0);
        // Toggling an attribute twice leaves the page clean.
        cSwitchWidget* trim = p.Attributes()->GetSwitch(0);
        trim->SetState(1);
        QVERIFY(p.mUi.mResetButton->isEnabled());
        trim->SetState(0);
        QVERIFY(!p.mUi.mResetButton->isEnabled());
    }

    void hiddenMembersEnableApplyOnly()
    {
        sGangingRig rig;
        rig.mGanging.SetValue(0x1000, GangRecord(2, { 0, 5 }));
        sPage p(rig);
        QVERIFY(p.Members()->HasHiddenMembers());
        QVERIFY(!p.mUi.mGangHasHiddenMembersFrame->isHidden());
        QVERIFY(p.mUi.mApplyButton->isEnabled());
        QVERIFY(!p.mUi.mResetButton->isEnabled());
        QCOMPARE(p.MemberNumbers(), QList<int>({ 0 }));
        p.mPage->ApplyButtonPressed();
        QVERIFY(p.mUi.mGangHasHiddenMembersFrame->isHidden());
        rig.Tick();
        QCOMPARE(rig.mGanging.Value(0x1000), GangRecord(2, { 0 }));
        // A tab press without edits changes gang at once.
        p.mPage->GangTabSelected(1);
        QVERIFY(!p.mPage->GetUnsavedChangesPopup()->IsDisplayed());
        QCOMPARE(p.mPage->GetCurrentGang(), UBYTE(1));
    }

    void memberRules()
    {
        sGangingRig rig;
        rig.mGanging.SetValue(0x1003, GangRecord(1, { 30 }));
        sPage p(rig);
        // A channel of gang index 3.
        p.Touch(1, 30);
        QVERIFY(p.mPage->GetChannelInGangPopup());
        QStringList texts;
        for (const cTextDisplay* text : p.mPage->GetChannelInGangPopup()->findChildren<cTextDisplay*>())
            texts << text->GetText();
        QVERIFY2(texts.contains(QStringLiteral("This channel is already part of gang 4")), qPrintable(texts.join('|')));
        QVERIFY(p.Members()->GetCurrentMembers().isEmpty());
        QVERIFY(!p.Members()->GetStrip(Key(1, 30))->IsSelected());

        // Order: 10, 3, 0 gives [0, 10, 3]; an input gang hides the mix strips.
        p.Touch(1, 10);
        p.Touch(1, 3);
        p.Touch(1, 0);
        QCOMPARE(p.MemberNumbers(), QList<int>({ 0, 10, 3 }));
        QVERIFY(p.Members()->GetStrip(Key(2, 0))->isHidden());
        for (int n : { 11, 12, 13, 14, 15 })
            p.Touch(1, n);
        QCOMPARE(p.Members()->GetCurrentMembers().size(), 8);
        QVERIFY(!p.mUi.mGangFullFrame->isHidden());
        p.Touch(1, 16);
        QVERIFY(!p.Members()->GetStrip(Key(1, 16))->IsSelected());
        QCOMPARE(p.Members()->GetCurrentMembers().size(), 8);
        p.Touch(1, 15);
        QVERIFY(p.mUi.mGangFullFrame->isHidden());
    }

    // A configuration change reloads the shown gang and drops its member edits, in either frame:
    // a strip touched but not applied is no longer shown selected.
    void configurationChangeDropsEdits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("mixChange");
        QTest::newRow("input edit, mix change") << 1 << true;
        QTest::newRow("input edit, input change") << 1 << false;
        QTest::newRow("aux edit, input change") << 4 << false;
        QTest::newRow("aux edit, mix change") << 4 << true;
    }
    void configurationChangeDropsEdits()
    {
        QFETCH(int, type);
        QFETCH(bool, mixChange);
        sGangingRig rig;
        rig.mGanging.SetValue(0x1000, GangRecord(type, { 1 }));
        sPage p(rig);
        p.Touch(type, 0);
        QCOMPARE(p.MemberNumbers(), QList<int>({ 0, 1 }));
        if (mixChange)
            p.Members()->MixerConfigurationChanged();
        else
            p.Members()->InputConfigurationChanged();
        QCOMPARE(p.MemberNumbers(), QList<int>({ 1 }));
        QVERIFY(!p.Members()->GetStrip(Key(type, 0))->IsSelected());
        QVERIFY(p.Members()->GetStrip(Key(type, 1))->IsSelected());
        QVERIFY(!p.mUi.mApplyButton->isEnabled() && !p.mUi.mResetButton->isEnabled());
        // Touching the dropped strip adds it again.
        p.Touch(type, 0);
        QCOMPARE(p.MemberNumbers(), QList<int>({ 0, 1 }));
    }

    // The attribute grid keeps every panel in its place, whatever a gang hides: Trim, HPF, Gate,
    // PEQ, GEQ, Compressor across the top row and Delay, Fader, Mute, Pans, Routing below, 98
    // pixels apart; a hidden panel (an input gang's GEQ, a mix gang's HPF and Gate) leaves its
    // place empty rather than moving the others up.
    void attributeGridKeepsItsPlaces_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("hidden");
        QTest::newRow("input gang") << int(STRIP_INPUT) << QList<int> { 6 };
        QTest::newRow("aux gang") << int(STRIP_MONO_AUX) << QList<int> { 2, 3 };
        QTest::newRow("matrix gang") << int(STRIP_MONO_MATRIX) << QList<int> { 2, 3, 11 };
    }
    void attributeGridKeepsItsPlaces()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, hidden);
        sGangingRig rig;
        sPage p(rig);
        cGangAttributeAssignmentForm* attributes = p.Attributes();
        attributes->SetGangChannelStripType(eChannelStripType(type));
        // Attribute index and its place (x, y) in the grid.
        const std::pair<int, QPoint> places[] = {
            { 0, { 0, 1 } },   { 2, { 98, 1 } },  { 3, { 196, 1 } },  { 4, { 294, 1 } },
            { 6, { 392, 1 } }, { 5, { 490, 1 } }, { 8, { 0, 84 } },   { 9, { 98, 84 } },
            { 10, { 196, 84 } }, { 11, { 294, 84 } }, { 12, { 392, 84 } },
        };
        for (const auto& [index, place] : places) {
            const cStyledPanel* panel = attributes->GetPanel(index);
            QVERIFY(panel);
            QCOMPARE(panel->geometry(), QRect(place, QSize(90, 75)));
            QCOMPARE(panel->isHidden(), hidden.contains(index));
        }
    }

    void attributeSwitchesAndBlocking()
    {
        sGangingRig rig;
        rig.mGanging.SetValue(0x1001, GangRecord(10, { 0 }));
        rig.mGanging.SetValue(0x1002, GangRecord(4, { 0 }));
        rig.mGanging.SetValue(0x1003, GangRecord(1, { 0 }));
        sPage p(rig);
        cGangAttributeAssignmentForm* attributes = p.Attributes();
        const auto shown = [attributes](int index) { return !attributes->GetPanel(index)->isHidden(); };
        for (int index : { 0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12 })
            QVERIFY(!shown(index));
        // An input gang: every switch but the graphic EQ's, which only mixes have.
        p.mPage->GangTabSelected(3);
        for (int index : { 0, 2, 3, 4, 5, 8, 9, 10, 11, 12 })
            QVERIFY(shown(index));
        QVERIFY(!shown(6));
        p.mPage->GangTabSelected(2);
        QVERIFY(!shown(2) && !shown(3) && shown(6) && shown(11));
        p.mPage->GangTabSelected(1);
        QVERIFY(!shown(11) && shown(9));

        // Without "Mix Ganging" an aux gang's attributes are blocked; an input gang is not.
        p.mPage->PermissionChanged(true, PERMISSION_INPUT_GANGING);
        p.mPage->PermissionChanged(false, PERMISSION_MIX_GANGING);
        p.mPage->GangTabSelected(2);
        QVERIFY(p.mPage->GetAttributeBlockingWidget()->IsBlocking());
        p.mPage->GangTabSelected(3);
        QVERIFY(!p.mPage->GetAttributeBlockingWidget()->IsBlocking());
        p.mPage->GangTabSelected(0);
        QVERIFY(!p.mPage->GetAttributeBlockingWidget()->IsBlocking());
    }
    // The page comes with the first row of input strips; the further rows, inputs then mixes, follow
    // a row at a time two turns of the event loop apart (after the paint the row before asked for),
    // each strip in its slot and shown as the gang's type allows. Asking for a strip, or a
    // configuration change, makes the rest at once.
    void furtherStripsFollowInLaterTurns_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("loop turns") << QStringLiteral("loop");
        QTest::newRow("strip asked for") << QStringLiteral("ask");
        QTest::newRow("mix configuration changed") << QStringLiteral("mix change");
    }
    void furtherStripsFollowInLaterTurns()
    {
        QFETCH(QString, how);
        sGangingRig rig;
        cChannelManager* channels = cKivUIManagerHolder::Instance()->GetChannelManager();
        QVERIFY(channels);
        const QList<cChannel*> inputs = channels->GetActiveInputChannels();
        QList<cChannel*> mixes;
        for (cChannel* channel : channels->GetActiveMixChannels())
            if (int type = int(channel->GetChannelStripKey().mStripType); type != 8 && type != 9)
                mixes << channel;
        QVERIFY(inputs.size() > 2 * cGangMemberAssignmentForm::kStripsPerRow && !mixes.isEmpty());

        cGangingForm page(nullptr);
        page.resize(800, 560);
        cGangMemberAssignmentForm* members = page.GetLayout()->mMemberAssignmentForm;
        const auto made = [members](QWidget* frame) {
            return int(frame->findChildren<cChannelStripWidget*>(Qt::FindDirectChildrenOnly).size());
        };
        const int row = cGangMemberAssignmentForm::kStripsPerRow;
        QCOMPARE(made(members->GetInputsFrame()), row);
        QCOMPARE(made(members->GetMixFrame()), 0);
        if (how == QLatin1String("loop")) {
            QCoreApplication::sendPostedEvents();
            QCOMPARE(made(members->GetInputsFrame()), row);
            // An input gang started on the first row: the mixes made later come hidden.
            members->SourceObjectTouched(members->GetInputsFrame()->findChildren<cChannelStripWidget*>().first());
            QCOMPARE(members->GetGangChannelStripType(), eChannelStripType(1));
            QCoreApplication::sendPostedEvents();
            QCOMPARE(made(members->GetInputsFrame()), 2 * row);
            QTRY_COMPARE(made(members->GetMixFrame()), int(mixes.size()));
        } else if (how == QLatin1String("ask")) {
            QVERIFY(members->GetStrip(mixes.last()->GetChannelStripKey()));
        } else {
            members->MixerConfigurationChanged();
        }
        QCOMPARE(made(members->GetInputsFrame()), int(inputs.size()));
        QCOMPARE(made(members->GetMixFrame()), int(mixes.size()));
        const bool inputGang = how == QLatin1String("loop");
        const QSize size = members->GetStrip(inputs.first()->GetChannelStripKey())->size();
        for (const QList<cChannel*>& list : { inputs, mixes }) {
            for (int slot = 0; slot < list.size(); ++slot) {
                cChannelStripWidget* strip = members->GetStrip(list[slot]->GetChannelStripKey());
                QVERIFY(strip);
                const int column = slot % row;
                QCOMPARE(strip->pos(), QPoint(column / 4 * 8 + column * (size.width() + 4),
                                              slot / row * (size.height() + 4)));
                QCOMPARE(strip->isHidden(), inputGang && list[slot]->GetChannelStripKey().mStripType != 1);
            }
        }
        // Nothing more comes later.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(made(members->GetInputsFrame()) + made(members->GetMixFrame()), int(inputs.size() + mixes.size()));
    }
};

VX_TEST_CLASS(tst_GangingForm)

} // namespace tst_gangingform

#include "tst_gangingform.moc"
