// The processing page on the real router with the channel model: the tab groups by channel kind,
// the groups' own current tabs, the shared preamp page, the tab jumps, the memory release, the
// screen state, the header (unit name, channel display, name-and-colour permission) and the
// languages tab; and the shell making the page once it is registered.
#include "console/channels/channeltesthelpers.h"
#include "console/managers/uiuserprofilemanager.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/preampform.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/shell/processingpageinterface.h"
#include "touchscreen/shell/shellseams.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/northtoolbar.h"
#include "touchscreen/names/toolbarchannelinfodisplay.h"
#include "ui_processingform.h"

#include <QPointer>
#include <QTest>
#include <memory>

namespace tst_processingform {

// The page in the editor's host mode (1) or the console's (0) over the standard channels, with a
// logged-in user holding every permission but those in `withheld`.
struct sPage
{
    // The body runs after the report capture, the channels and the user manager exist. The order
    // inside it matters too: the managers come first, then the user logs in, and the form is made
    // last, so that it finds a user with settled permissions from the start.
    explicit sPage(int hostMode = 1, std::initializer_list<eUserPermissions> withheld = {})
    {
        // The list of recorded calls is shared by all tests in the program, so what an earlier
        // test left there has to go.
        ClearStandInCalls();
        cKivUIManagerHolder::Instance();
        processingtest::LogInEngineer(mUsers, withheld);
        mForm = std::make_unique<cProcessingForm>(nullptr, hostMode, &mUsers);
    }
    ~sPage()
    {
        // Teardown runs opposite to construction: the form lets go of its channel, then it is
        // deleted, and the shared managers follow, since the form uses them. The channels and the
        // user manager are members and go last.
        Select(nullptr);
        mForm.reset();
        // The managers are process-wide, so they are destroyed with the page. The next page starts
        // with new ones and inherits no selected channel.
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    // Selection goes through the manager holder, not the form, so the page reacts in the way it
    // does when another part of the program selects a channel.
    void Select(cChannel* channel) { cKivUIManagerHolder::Instance()->SetSelectedChannel(channel); }
    void Select(eChannelSlotType kind, int slot) { Select(mChannels.Slot(kind, slot)); }
    cTabWidget* Tabs() const { return mForm->GetLayout()->mTabWidget; }
    QString CurrentLabel() const
    {
        // There may be no current tab. An empty string then makes a label comparison fail plainly
        // where a null pointer would crash.
        cTab* tab = Tabs()->GetCurrentTab();
        return tab != nullptr ? tab->GetLabel() : QString();
    }
    cTab* Current() const { return Tabs()->GetCurrentTab(); }
    // The labels of the shown group's visible tabs (the icon tab as "icon").
    QStringList Labels() const
    {
        // Hidden tabs are left out, so a list compared with this one checks both the order of the
        // tabs and which of them the user can see. A visible tab with neither label nor icon would
        // appear as an empty string.
        QStringList labels;
        for (cTab* tab : Tabs()->GetActiveGroup()->GetTabs()) {
            if (tab->IsVisible())
                labels << (tab->GetLabel().isEmpty() && !tab->GetIcon().isNull() ? QStringLiteral("icon")
                                                                                 : tab->GetLabel());
        }
        return labels;
    }
    int Count(const QString& call) const { return int(GetStandInCalls().count(call)); }

    // Declared first, so it is already capturing while the channels and the user manager are being
    // built, and still is when they are destroyed.
    vxtest::cReportCapture mReports; // the managers' peers are missing
    channeltest::sChannelFixture mChannels;
    // The form holds a pointer to this object, so it has to be declared before the form and
    // outlive it.
    cUIUserProfileManager mUsers { "" };
    std::unique_ptr<cProcessingForm> mForm;
};

// A page is built afresh in each test, with a channel selected through the manager holder. Checks
// then read labels from the tab widget, pages from the form and errors from the report capture.
class tst_ProcessingForm : public QObject
{
    Q_OBJECT

private slots:
    void GroupsFollowTheChannelKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("helpLink");
        // The lists are in display order, and their first entry is also the tab expected to be
        // current when a group is shown for the first time.
        const QStringList input { "Overview", "Preamp", "Gate", "Insert", "PEQ", "Comp", "Delay", "Routing" };
        const QStringList mix { "Overview", "Ext In", "Insert", "PEQ", "GEQ", "Comp", "Delay", "Routing" };
        // Kind -1 means that no channel is selected. The second help link is then empty.
        QTest::newRow("none") << -1 << 0 << QStringList { "Home", "Quick Start", "Help" } << QString();
        QTest::newRow("input") << int(SLOT_INPUT) << 0 << input << "InputChannelProcessing";
        // Mix slots cover several kinds of channel: 6 is an aux and 10 a main. They share one set
        // of tabs but differ in their help link.
        QTest::newRow("aux") << int(SLOT_MIX) << 6 << mix << "MixChannelProcessing";
        QTest::newRow("main") << int(SLOT_MIX) << 10 << mix << "MainChannelProcessing";
        QTest::newRow("FX send") << int(SLOT_FX_SEND) << 0 << QStringList { "FX Unit", "Routing" } << "FXSendProcessing";
        QTest::newRow("FX return") << int(SLOT_FX_RETURN) << 0 << QStringList { "FX Unit", "PEQ", "Routing" }
                                   << "FXReturnProcessing";
        QTest::newRow("DCA") << int(SLOT_DCA) << 0 << QStringList { "Routing" } << "DCAProcessing";
        QTest::newRow("monitor") << int(SLOT_MONITOR) << 0 << QStringList { "Routing" } << "MonitorProcessing";
        QTest::newRow("MIDI") << int(SLOT_MIDI) << 0 << QStringList { "MIDI Strip" } << "MIDIStripProcessing";
    }

    void GroupsFollowTheChannelKind()
    {
        QFETCH(int, kind);
        QFETCH(int, slot);
        QFETCH(QStringList, labels);
        QFETCH(QString, helpLink);
        sPage page;
        // For -1 the page is left as constructed, so that row checks the state before any
        // selection.
        if (kind >= 0)
            page.Select(eChannelSlotType(kind), slot);
        QCOMPARE(page.Labels(), labels);
        QCOMPARE(page.CurrentLabel(), labels.first());
        QCOMPARE(page.mForm->GetFirstHelpLink(), QStringLiteral("Processing"));
        QCOMPARE(page.mForm->GetSecondHelpLink(), helpLink);
        // The bar must show as many tabs as the group has visible ones; a tab that is hidden in
        // the group but still on the bar would make the counts differ.
        QCOMPARE(page.mForm->GetLayout()->mTabBar->GetTabCount(), labels.size());
        // The current tab's page exists and is the current sub-form.
        QVERIFY(page.Current()->GetPage() != nullptr);
        // The form's own idea of the current page must agree with the tab's, since both are used
        // to reach it.
        QCOMPARE(page.mForm->GetCurrentSubForm(), page.Current()->GetPage());
        // Back to no channel: the home group again.
        page.Select(nullptr);
        QCOMPARE(page.Labels(), QStringList({ "Home", "Quick Start", "Help" }));
    }

    void ConsoleHomeGroupHasUsersAndLanguages()
    {
        {
            // The inner braces matter: this page must be destroyed, and the shared managers with
            // it, before the second one below is made.
            sPage page(0);
            // No further language installed: the languages tab stays hidden.
            QCOMPARE(page.Labels(), QStringList({ "Home", "Users", "Quick Start", "Help" }));
            page.mForm->SetAlternativeLanguagesQuery([] { return true; });
            // The query alone does not bring the tab out. The permission message makes the form
            // look again, and the tab appears when the permission is held and the query reports
            // another language.
            page.mForm->PermissionChanged(true, PERMISSION_LANGUAGE);
            QCOMPARE(page.Labels(), QStringList({ "Home", "Users", "Quick Start", "Help", "icon" }));
            QCOMPARE(page.mForm->GetTab(cProcessingForm::TAB_LANGUAGES)->objectName(), QStringLiteral("Languages Tab"));
            QCOMPARE(page.mForm->GetTab(cProcessingForm::TAB_USERS)->objectName(), QStringLiteral("Users Tab"));
            // Losing the permission hides it; other permissions change nothing.
            page.mForm->PermissionChanged(false, PERMISSION_LANGUAGE);
            QCOMPARE(page.Labels(), QStringList({ "Home", "Users", "Quick Start", "Help" }));
            // The tab is hidden at this point. If the form reacted to any granted permission, this
            // message would bring it back, as the query still answers yes.
            page.mForm->PermissionChanged(true, PERMISSION_DCA_NAME_AND_COLOUR);
            QCOMPARE(page.Labels(), QStringList({ "Home", "Users", "Quick Start", "Help" }));
            // The users page is made on its tab and asked before leaving it.
            page.Tabs()->RequestTabChangeToTab(page.mForm->GetTab(cProcessingForm::TAB_USERS));
            QVERIFY(page.mForm->GetSubPage(cProcessingForm::PAGE_USERS) != nullptr);
            QCOMPARE(page.CurrentLabel(), QStringLiteral("Users"));
        }
        // Through the user profile manager: a user without the permission (one page at a time: the
        // pages share the UI managers).
        sPage withheld(0, { PERMISSION_LANGUAGE });
        withheld.mForm->SetAlternativeLanguagesQuery([] { return true; });
        QVERIFY(!withheld.mForm->GetTab(cProcessingForm::TAB_LANGUAGES)->IsVisible());
    }

    void EachGroupKeepsItsTab()
    {
        sPage page;
        page.Select(SLOT_INPUT, 0);
        // On an input this jump leads to the Gate tab.
        page.mForm->ShowInputOnlyTabA();
        QCOMPARE(page.CurrentLabel(), QStringLiteral("Gate"));
        // A QPointer becomes null when its object is deleted. The comparison at the end can
        // therefore tell a kept page from one that was deleted.
        const QPointer<cFormBase> gate = page.mForm->GetSubPage(cProcessingForm::PAGE_GATE);
        QCOMPARE(gate->objectName(), QStringLiteral("cGateForm"));
        // Another input uses the same group, so the current tab carries over from channel to
        // channel.
        page.Select(SLOT_INPUT, 1);
        QCOMPARE(page.CurrentLabel(), QStringLiteral("Gate"));
        // The mix group has not been shown yet, so it opens on its first tab and is not affected
        // by the Gate choice in the input group.
        page.Select(SLOT_MIX, 6);
        QCOMPARE(page.CurrentLabel(), QStringLiteral("Overview"));
        page.mForm->ShowGEQTab();
        page.Select(SLOT_INPUT, 0);
        QCOMPARE(page.CurrentLabel(), QStringLiteral("Gate"));
        page.Select(SLOT_MIX, 10);
        // The GEQ tab was chosen on an aux, and a main shows it too, because both kinds share the
        // mix group and so its current tab.
        QCOMPARE(page.CurrentLabel(), QStringLiteral("GEQ"));
        // Moving between groups must not remake pages: this is the same Gate page as at the start.
        QCOMPARE(page.mForm->GetSubPage(cProcessingForm::PAGE_GATE), gate.data());
    }

    void TabJumps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("jump");
        QTest::addColumn<QString>("expected");
        // Jumps: 0 preamp, 1 ext in, 2 gate, 3 insert, 4 PEQ, 5 GEQ, 6 comp, 7 delay, 8 routing.
        QTest::newRow("GEQ on an input") << int(SLOT_INPUT) << 0 << 5 << "Overview";
        QTest::newRow("PEQ on an FX return") << int(SLOT_FX_RETURN) << 0 << 4 << "PEQ";
        QTest::newRow("preamp on a mix") << int(SLOT_MIX) << 6 << 0 << "Overview";
        QTest::newRow("ext in on a mix") << int(SLOT_MIX) << 6 << 1 << "Ext In";
        QTest::newRow("delay on an input") << int(SLOT_INPUT) << 0 << 7 << "Delay";
        QTest::newRow("delay on a mix") << int(SLOT_MIX) << 6 << 7 << "Delay";
        QTest::newRow("insert on an input") << int(SLOT_INPUT) << 0 << 3 << "Insert";
        QTest::newRow("comp on an FX send") << int(SLOT_FX_SEND) << 0 << 6 << "FX Unit";
        QTest::newRow("routing on an FX send") << int(SLOT_FX_SEND) << 0 << 8 << "Routing";
        QTest::newRow("routing on a DCA") << int(SLOT_DCA) << 0 << 8 << "Routing";
        // Without a channel the home group is shown. It has none of the tabs the jumps aim at, so
        // Home stays current.
        QTest::newRow("any without a channel") << -1 << 0 << 8 << "Home";
    }

    void TabJumps()
    {
        QFETCH(int, kind);
        QFETCH(int, slot);
        QFETCH(int, jump);
        QFETCH(QString, expected);
        sPage page;
        if (kind >= 0)
            page.Select(eChannelSlotType(kind), slot);
        cProcessingForm* form = page.mForm.get();
        // The position in this array is the jump number used in the data table, so the two must be
        // changed together. For example, entry 6, ShowTabIfAllowed, is the jump to the compressor.
        void (cProcessingForm::*const jumps[])() = {
            &cProcessingForm::ShowInputOnlyTabB, &cProcessingForm::ShowMixOnlyTab,   &cProcessingForm::ShowInputOnlyTabA,
            &cProcessingForm::ShowInsertTab,     &cProcessingForm::ShowPEQTab,       &cProcessingForm::ShowGEQTab,
            &cProcessingForm::ShowTabIfAllowed,  &cProcessingForm::ShowDelayTab,     &cProcessingForm::ShowRoutingTab,
        };
        (form->*jumps[jump])();
        QCOMPARE(page.CurrentLabel(), expected);
        // Inputs and mixes have separate delay tabs with the same label, so the label cannot tell
        // which one was reached. The tab object itself is compared as well.
        if (jump == 7 && kind >= 0) {
            const auto delay = kind == SLOT_MIX ? cProcessingForm::TAB_MIX_DELAY : cProcessingForm::TAB_INPUT_DELAY;
            QCOMPARE(page.Current(), form->GetTab(delay));
        }
    }

    void PreampAndExtInShareOnePage()
    {
        sPage page;
        page.Select(SLOT_INPUT, 0);
        page.mForm->ShowPreampTab();
        cFormBase* preamp = page.mForm->GetSubPage(cProcessingForm::PAGE_PREAMP);
        QVERIFY(preamp != nullptr);
        page.Select(SLOT_MIX, 6);
        page.mForm->ShowExtInTab();
        QCOMPARE(page.CurrentLabel(), QStringLiteral("Ext In"));
        // The two tabs point to one page object. Anything that deletes the page therefore has to
        // clear it from both tabs.
        QCOMPARE(page.Current()->GetPage(), preamp);
        QVERIFY(qobject_cast<cPreampForm*>(preamp) != nullptr);
    }

    void ReleaseMemoryKeepsHomeInsertAndTheShownPage_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("page on screen") << true;
        QTest::newRow("window hidden") << false;
    }

    void ReleaseMemoryKeepsHomeInsertAndTheShownPage()
    {
        // What is kept must not depend on the window being visible: the current tab's page counts
        // as shown even while the form is hidden.
        QFETCH(bool, shown);
        sPage page;
        if (shown)
            page.mForm->show();
        page.Select(SLOT_INPUT, 0);
        // Pages are made when their tab is first shown, so the jumps visit Preamp, Gate, Insert,
        // PEQ and Comp to have something to release. The last jump leaves Comp current.
        for (auto jump : { &cProcessingForm::ShowInputOnlyTabB, &cProcessingForm::ShowInputOnlyTabA,
                           &cProcessingForm::ShowInsertTab, &cProcessingForm::ShowPEQTab,
                           &cProcessingForm::ShowTabIfAllowed })
            (page.mForm.get()->*jump)();
        QCOMPARE(page.CurrentLabel(), QStringLiteral("Comp"));
        cFormBase* compressor = page.mForm->GetSubPage(cProcessingForm::PAGE_COMPRESSOR);
        // Watched through a QPointer because it is expected to be deleted. The compressor above
        // can be a plain pointer, since it must survive.
        const QPointer<cFormBase> preamp = page.mForm->GetSubPage(cProcessingForm::PAGE_PREAMP);
        QVERIFY(qobject_cast<cPreampForm*>(preamp) != nullptr);
        QCOMPARE(compressor->objectName(), QStringLiteral("cCompressorForm"));
        const QPointer<cFormBase> gate = page.mForm->GetSubPage(cProcessingForm::PAGE_GATE);
        QVERIFY(gate != nullptr);
        page.mForm->ReleaseMemory();
        // Pages that were never visited are null anyway and count as not kept. Home is present
        // because the form showed it before a channel was selected; Insert stays although it is
        // not the current tab.
        for (int i = 0; i < cProcessingForm::NUMBER_OF_PAGES; ++i) {
            const bool kept = i == cProcessingForm::PAGE_HOME || i == cProcessingForm::PAGE_INSERT
                              || i == cProcessingForm::PAGE_COMPRESSOR;
            QCOMPARE(page.mForm->GetSubPage(cProcessingForm::ePage(i)) != nullptr, kept);
        }
        // The same pointer as before shows that the page was kept, not deleted and made again.
        QCOMPARE(page.mForm->GetSubPage(cProcessingForm::PAGE_COMPRESSOR), compressor);
        QCOMPARE(page.mForm->GetCurrentSubForm(), compressor);
        // Checked straight after the call with no event loop in between, so the pages have to be
        // deleted at once and not with deleteLater().
        QVERIFY(gate.isNull());
        QVERIFY(preamp.isNull());
        // The tab must forget its page as well, or it would hold a pointer to a deleted object the
        // next time it is shown.
        QVERIFY(page.mForm->GetTab(cProcessingForm::TAB_PREAMP)->GetPage() == nullptr);
        // A released page is made afresh on its tab.
        page.mForm->ShowInputOnlyTabA();
        QVERIFY(page.mForm->GetSubPage(cProcessingForm::PAGE_GATE) != nullptr);
        QCOMPARE(page.mForm->GetCurrentSubForm(), page.mForm->GetSubPage(cProcessingForm::PAGE_GATE));
    }

    void ScreenState()
    {
        sPage page;
        page.Tabs()->RequestTabChangeToTab(page.mForm->GetTab(cProcessingForm::TAB_HELP));
        QCOMPARE(page.CurrentLabel(), QStringLiteral("Help"));
        // While no channel is selected, this state returns the home group from Help to Home.
        page.mForm->SetScreenState(SCREEN_STATE_PROCESSING_HOME);
        QCOMPARE(page.CurrentLabel(), QStringLiteral("Home"));
        page.Select(SLOT_INPUT, 0);
        page.mForm->ShowInputOnlyTabA();
        // With a channel selected the same state must leave the channel's group and its current
        // tab alone.
        page.mForm->SetScreenState(SCREEN_STATE_PROCESSING_HOME);
        QCOMPARE(page.CurrentLabel(), QStringLiteral("Gate"));
        // Clears reports from construction and selection, so that the single error counted below
        // comes from the unknown state.
        page.mReports.Clear();
        page.mForm->SetScreenState(SCREEN_STATE_USB_OUTPUTS);
        QCOMPARE(page.mReports.CountErrors(QStringLiteral("Unknown screen state 4")), 1);
        // A state the page does not handle is reported once and otherwise ignored; the tab stays
        // as it was.
        QCOMPARE(page.CurrentLabel(), QStringLiteral("Gate"));
    }

    void HeaderLayout()
    {
        sPage page;
        const Ui_cProcessingForm& ui = *page.mForm->GetLayout();
        QCOMPARE(page.mForm->size(), QSize(800, 560));
        QCOMPARE(ui.mNorthToolbar->geometry(), QRect(5, 0, 190, 40));
        // The bar sizes itself to its tabs (70 pixels each, 5 apart) from the layout's corner.
        QCOMPARE(ui.mTabBar->geometry(), QRect(200, 0, 3 * 70 + 2 * 5, 40));
        // The pages start 5 pixels below the 40-pixel header and leave a 5-pixel margin: 5 + 790 +
        // 5 = 800 across and 45 + 510 + 5 = 560 down.
        QCOMPARE(ui.mTabWidget->geometry(), QRect(5, 45, 790, 510));
        QCOMPARE(ui.mChannelInfoDisplay->geometry(), QRect(5, 5, 140, 30));
        QCOMPARE(ui.mNameAndColourButton->geometry(), QRect(150, 0, 40, 40));
        // The unit name takes the same place as the channel display and the button, so the two
        // sets must not be visible together. The checks below follow that switch when a channel is
        // selected.
        QCOMPARE(ui.mUnitNameLabel->geometry(), QRect(5, 5, 180, 30));
        QVERIFY(ui.mTabWidget->IsTabBarExternal());
        // No channel: only the unit name; renaming shows at once.
        QVERIFY(!ui.mUnitNameLabel->isHidden());
        QVERIFY(ui.mChannelInfoDisplay->isHidden());
        QVERIFY(ui.mNameAndColourButton->isHidden());
        page.mForm->UnitNameChanged(QStringLiteral("FOH"));
        QCOMPARE(ui.mUnitNameLabel->GetText(), QStringLiteral("FOH"));
        page.Select(SLOT_INPUT, 0);
        QVERIFY(ui.mUnitNameLabel->isHidden());
        QVERIFY(!ui.mChannelInfoDisplay->isHidden());
        QVERIFY(!ui.mNameAndColourButton->isHidden());
        // The logged-in user holds all permissions here, so the button is open.
        // NameButtonPermission covers the user who lacks them.
        QVERIFY(!page.mForm->GetNameAndColourBlocker()->IsBlockingInput());
    }

    void NameButtonPermission_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("permission"); // -1: never blocked
        QTest::newRow("input") << int(SLOT_INPUT) << 0 << 9;
        // A stereo group sits in a mix slot but is guarded by the input permission, 9, unlike the
        // aux, main and matrix, which use 16. The slot type alone therefore does not decide the
        // permission.
        QTest::newRow("stereo group") << int(SLOT_MIX) << 2 << 9;
        QTest::newRow("aux") << int(SLOT_MIX) << 6 << 16;
        QTest::newRow("main") << int(SLOT_MIX) << 10 << 16;
        QTest::newRow("matrix") << int(SLOT_MIX) << 12 << 16;
        QTest::newRow("FX send") << int(SLOT_FX_SEND) << 0 << 25;
        QTest::newRow("FX return") << int(SLOT_FX_RETURN) << 0 << 25;
        QTest::newRow("DCA") << int(SLOT_DCA) << 0 << 23;
        // A wedge has no permission that guards its name, so the check has to be off altogether,
        // even for a user who lacks all five.
        QTest::newRow("wedge") << int(SLOT_MONITOR) << 0 << -1;
        QTest::newRow("MIDI") << int(SLOT_MIDI) << 0 << 37;
    }

    void NameButtonPermission()
    {
        QFETCH(int, kind);
        QFETCH(int, slot);
        QFETCH(int, permission);
        // A user without any name-and-colour permission.
        sPage page(1, { PERMISSION_INPUT_NAME_AND_COLOUR, PERMISSION_MIX_NAME_AND_COLOUR, PERMISSION_FX_NAME_AND_COLOUR,
                        PERMISSION_DCA_NAME_AND_COLOUR, PERMISSION_MIDI_NAME_AND_COLOUR });
        cPermissionBlockingWidget* blocker = page.mForm->GetNameAndColourBlocker();
        // The user lacks the permissions from the start, yet nothing is blocked until a channel
        // that needs one is selected.
        QVERIFY(!blocker->IsBlockingInput()); // no channel
        page.Select(eChannelSlotType(kind), slot);
        // Both flags are compared because they can fail separately: the check may be on with the
        // wrong outcome, or the widget may still be blocking after the check was turned off.
        QCOMPARE(blocker->IsPermissionCheckEnabled(), permission >= 0);
        QCOMPARE(blocker->IsBlockingInput(), permission >= 0);
        if (permission >= 0)
            QCOMPARE(int(blocker->GetPermission()), permission);
        // Deselecting must lift the block again, or the state of the last channel would linger in
        // the header.
        page.Select(nullptr);
        QVERIFY(!blocker->IsBlockingInput());
    }

    void ShellMakesThePage()
    {
        // The page of the fixture is not used directly; it supplies the managers and the logged-in
        // user that the second page needs.
        sPage page;
        RegisterProcessingPage();
        // The caller owns the page, as no parent is given. Being declared after the fixture, it is
        // destroyed first, while the shared managers still exist.
        std::unique_ptr<cProcessingPageInterface> made(MakeProcessingPage(nullptr));
        QVERIFY(dynamic_cast<cProcessingForm*>(made.get()) != nullptr);
        QCOMPARE(made->GetPage()->objectName(), QStringLiteral("cProcessingForm"));
    }
};

VX_TEST_CLASS(tst_ProcessingForm)

} // namespace tst_processingform

#include "tst_processingform.moc"
