// The tab model and controller: the replacement of a hidden current tab, an emptied group, joint
// ownership of tabs, leave checks with paused and resumed changes, and the misuse that is reported
// and ignored.
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formbase.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/tabs/styledtab.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabpane.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <memory>

namespace tst_tabs {

using vxtest::cReportCapture;

// A shown tab widget with its own bar and one group of `count` tabs, each with a page.
struct sTabFixture
{
    // Builds everything in the order the widget needs: setup, tabs into the group, group into the
    // widget, then show the group. Tab 0 ends up current. Only that tab gets `firstLeaveCheck`;
    // the others get an empty one and can always be left.
    explicit sTabFixture(int count, cTab::tLeaveCheck firstLeaveCheck = {})
    {
        widget = std::make_unique<cTabWidget>();
        widget->resize(400, 300);
        // Has to come before AddTabGroup(), which hands the pages to a pane that exists only after
        // setup.
        widget->SetupWithOwnTabBar(40, 0, &kJoinedRowTabStyle);
        group = new cTabGroup;
        for (int index = 0; index < count; ++index) {
            auto* tab = new cTab(QStringLiteral("Tab %1").arg(index), new QWidget,
                                 index == 0 ? firstLeaveCheck : cTab::tLeaveCheck {});
            tabs.append(tab);
            group->AddTab(tab);
        }
        widget->AddTabGroup(group);
        widget->ShowTabGroup(group);
        widget->show();
    }
    cTabBar* Bar() const { return widget->GetTabBar(); }
    QWidget* ShownPage() const { return widget->GetPane()->GetCurrentPage(); }

    std::unique_ptr<cTabWidget> widget;
    // A plain pointer, like those in `tabs`: the fixture deletes neither the group nor the tabs
    // itself.
    cTabGroup* group = nullptr;
    QList<cTab*> tabs;
};

// Installed for the life of the object.
class cExternalController : public cExternalControllerManagerBase
{
public:
    // Puts itself in place on construction and clears the place on destruction, so a test that
    // ends early does not leave a dangling controller for the next one.
    cExternalController() { Install(this); }
    ~cExternalController() override { Install(nullptr); }
    bool IsExternalControlAvailable() const override { return true; }
    const char* GetControllerObjectName() const override { return "Control Surface TFT Rotary"; }
};

class tst_Tabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }
    void cleanupTestCase() { cGraphicsFactory::DestroyInstance(); }

    void hidingTheCurrentTabPicksTheNearestVisible_data()
    {
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("expected");
        // Tab 2 is the current one, and `hidden` lists the tabs hidden before it. The left side is
        // preferred at any distance: in the last row tab 3 is one step away and tab 0 two, yet 0
        // is expected. The right side is used only when nothing on the left is visible.
        QTest::newRow("0, 1, 3 visible: left wins") << QList<int> {} << 1;
        QTest::newRow("only 3 visible") << QList<int> { 0, 1 } << 3;
        QTest::newRow("0 and 3 visible") << QList<int> { 1 } << 0;
    }
    void hidingTheCurrentTabPicksTheNearestVisible()
    {
        QFETCH(QList<int>, hidden);
        QFETCH(int, expected);
        sTabFixture fixture(4);
        fixture.widget->RequestTabChange(2);
        for (int index : hidden)
            fixture.tabs[index]->SetVisible(false);
        QCOMPARE(fixture.group->GetCurrentTabIndex(), UBYTE(2)); // hiding others changes nothing

        // Created after the preparation, so it counts only the change caused by hiding the current
        // tab.
        QSignalSpy changed(fixture.widget.get(), &cTabControllerAbstractQWidget::TabChanged);
        fixture.tabs[2]->SetVisible(false);
        QCOMPARE(fixture.group->GetCurrentTabIndex(), UBYTE(expected));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<UBYTE>(), UBYTE(expected));
        QCOMPARE(fixture.ShownPage(), fixture.tabs[expected]->GetPage());
        // Hidden tabs keep their place in the bar, so an index in the group is also the index of
        // the button.
        QCOMPARE(fixture.Bar()->GetSelectedTab(), fixture.Bar()->GetStyledTab(expected));
        QVERIFY(!fixture.Bar()->GetStyledTab(2)->isVisible());
    }

    void hidingTheLastVisibleTabEmptiesTheBar()
    {
        sTabFixture fixture(2);
        fixture.tabs[1]->SetVisible(false);
        // Starts after tab 1 is hidden, so the report can only come from hiding the last visible
        // tab.
        cReportCapture reports;
        fixture.tabs[0]->SetVisible(false);
        QVERIFY(reports.HasError(QStringLiteral("No replacement tabs to show within active group! Handle this with an "
                                                "explicit ShowTabGroup.")));
        // The group leaves the bar and stops being the active one, but it still exists and can be
        // shown again.
        QCOMPARE(fixture.Bar()->GetTabCount(), 0);
        QCOMPARE(fixture.widget->GetActiveGroup(), nullptr);
        QCOMPARE(fixture.group->GetCurrentTab(), nullptr);
        QVERIFY(!fixture.tabs[0]->GetPage()->isVisible());

        // Showing the group again starts at index 0, hidden or not.
        fixture.widget->ShowTabGroup(fixture.group);
        QCOMPARE(fixture.group->GetCurrentTab(), fixture.tabs[0]);
        // Both tabs are still hidden here, and both get a button.
        QCOMPARE(fixture.Bar()->GetTabCount(), 2);
    }

    void aTabInTwoGroupsDiesWithTheSecond()
    {
        auto* first = new cTabGroup;
        auto* second = new cTabGroup;
        // QPointer turns null when the tab is deleted, which lets the test watch its lifetime. The
        // tab has no page.
        QPointer<cTab> tab = new cTab(QStringLiteral("Shared"), nullptr);
        first->AddTab(tab);
        second->AddTab(tab);
        QCOMPARE(tab->GetGroups(), (QList<cTabGroup*> { first, second }));
        QCOMPARE(tab->objectName(), QStringLiteral("Shared Tab"));
        // Deleting one of two groups only ends that group's share in the tab; the second group
        // still has it as its current tab. The tab is deleted along with the last group that holds
        // it.
        delete first;
        QVERIFY(tab);
        QCOMPARE(second->GetCurrentTab(), tab.data());
        delete second;
        QVERIFY(!tab);
    }

    void aRefusingLeaveCheckPausesTheChange()
    {
        bool allowLeave = false;
        // The check captures the flag by reference, so the test can change the answer later. The
        // flag is declared before the fixture and outlives it.
        sTabFixture fixture(3, [&allowLeave] { return allowLeave; });
        QSignalSpy blocked(fixture.widget.get(), &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
        QSignalSpy about(fixture.widget.get(), &cTabControllerAbstractQWidget::AboutToChangeTab);
        QSignalSpy changed(fixture.widget.get(), &cTabControllerAbstractQWidget::TabChanged);

        QTest::mouseClick(fixture.Bar()->GetStyledTab(1), Qt::LeftButton);
        QTest::mouseClick(fixture.Bar()->GetStyledTab(2), Qt::LeftButton); // only the last request stays paused
        QCOMPARE(blocked.size(), 2);
        // A refused request emits only TabChangeRequestBlocked. Group, bar and pane all stay on
        // tab 0, although two other buttons were clicked.
        QCOMPARE(about.size(), 0);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(fixture.group->GetCurrentTab(), fixture.tabs[0]);
        QCOMPARE(fixture.Bar()->GetSelectedTab(), fixture.Bar()->GetStyledTab(0));
        QCOMPARE(fixture.ShownPage(), fixture.tabs[0]->GetPage());

        allowLeave = true;
        // Carries out the request that is still paused, the one for tab 2. The request for tab 1
        // was replaced by it and is lost.
        fixture.widget->ResumeTabChange();
        QCOMPARE(about.size(), 1);
        // The first argument is the index being left, the second the one being entered.
        QCOMPARE(about.at(0).at(0).value<UBYTE>(), UBYTE(0));
        QCOMPARE(about.at(0).at(1).value<UBYTE>(), UBYTE(2));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(fixture.ShownPage(), fixture.tabs[2]->GetPage());

        cReportCapture reports;
        // The first resume used up the paused request, so this one finds nothing, reports it and
        // changes nothing.
        fixture.widget->ResumeTabChange();
        QVERIFY(reports.HasError(QStringLiteral("Can't ResumeTabChange() with no paused state.")));
        QCOMPARE(changed.size(), 1);
    }

    void pressingTheCurrentTabIsNotShortCut()
    {
        sTabFixture fixture(2);
        QSignalSpy about(fixture.widget.get(), &cTabControllerAbstractQWidget::AboutToChangeTab);
        QSignalSpy changed(fixture.widget.get(), &cTabControllerAbstractQWidget::TabChanged);
        QSignalSpy selected(fixture.Bar(), &cTabBar::TabSelected);
        QTest::mouseClick(fixture.Bar()->GetStyledTab(0), Qt::LeftButton); // the selected button emits nothing
        QCOMPARE(selected.size(), 0);
        // A request made on the widget runs the whole course even for the current tab, with both
        // signals sent once. Code listening to them must expect the old and the new index to be
        // equal.
        fixture.widget->RequestTabChange(0);
        QCOMPARE(about.size(), 1);
        QCOMPARE(about.at(0).at(1).value<UBYTE>(), UBYTE(0));
        QCOMPARE(changed.size(), 1);
    }

    void addingAGroupTwiceIsRefused()
    {
        sTabFixture fixture(1);
        cTabWidget other;
        // Set up like the fixture's widget, so that the owner of the group is the only ground for
        // refusing it.
        other.SetupWithOwnTabBar(40, 0, &kJoinedRowTabStyle);
        cReportCapture reports;
        other.AddTabGroup(fixture.group);
        fixture.widget->AddTabGroup(fixture.group);
        // One error from the other widget and one from the widget that already owns the group: the
        // check does not care who the owner is.
        QCOMPARE(reports.CountErrors(QStringLiteral("Can't add a cTabGroup which already has an owner!")), 2);
        QCOMPARE(fixture.group->GetOwner(), fixture.widget.get());
        QVERIFY(other.GetTabGroups().isEmpty());
    }

    void outOfRangeCallsAreReportedAndIgnored()
    {
        sTabFixture fixture(2);
        QSignalSpy changed(fixture.widget.get(), &cTabControllerAbstractQWidget::TabChanged);
        cReportCapture reports;
        // With two tabs the valid indices are 0 and 1. This is the first one past the end, and 255
        // is the largest a UBYTE can hold.
        fixture.widget->RequestTabChange(2);
        fixture.widget->RequestTabChange(255);
        // The cast picks the overload that takes an index; the only group has index 0.
        fixture.widget->ShowTabGroup(UBYTE(1));
        cTab late(QStringLiteral("Late"), nullptr);
        // The bar has two tabs, so position 9 is refused rather than moved to the end. The tab is
        // a local variable, and the bar must not keep it.
        fixture.Bar()->InsertTab(9, &late);
        // One error for each of the four calls.
        QCOMPARE(reports.Errors().size(), 4);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(fixture.group->GetCurrentTabIndex(), UBYTE(0));
        QCOMPARE(fixture.Bar()->GetTabCount(), 2);

        cTabWidget unset;
        reports.Clear();
        auto* group = new cTabGroup;
        // The page gets the widget as its parent, so it is deleted with it although there is no
        // pane to take it.
        group->AddNewTab(QStringLiteral("Page"), new QWidget(&unset));
        unset.AddTabGroup(group); // adding needs the pane
        unset.ShowTabGroup(group);
        unset.SetPaneContentsMargins(1, 1, 1, 1);
        QVERIFY(reports.HasError(QStringLiteral("AddTabPage() called on TabWidget before Setup()")));
        QVERIFY(reports.HasError(QStringLiteral("Can't ShowTabGroup() before the TabWidget is Setup()")));
        QVERIFY(reports.HasError(QStringLiteral("SetPaneContentsMargins() called on TabWidget before Setup()")));
    }

    void leavingAPageLetsTheExternalControllerGo()
    {
        sTabFixture fixture(2);
        // Declared after the fixture, so it is uninstalled before the pages are destroyed.
        cExternalController controller;
        // A child of the first page, which is what ties the connection to that page.
        auto* control = new QWidget(fixture.tabs[0]->GetPage());
        controller.ConnectWidget(control, "Ip 1 Gain Driver", 0x1000, 0, cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
        fixture.widget->RequestTabChange(0); // the page shown already: nothing is let go
        QCOMPARE(controller.GetConnectedWidget(), control);
        // Tab 0's page is left for good here, so the control on it is disconnected.
        fixture.widget->RequestTabChange(1);
        QCOMPARE(controller.GetConnectedWidget(), nullptr);

        QWidget outside;
        controller.ConnectWidget(&outside, "Ip 2 Gain Driver", 0x1000, 0, cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
        fixture.widget->RequestTabChange(0); // a control elsewhere stays
        QCOMPARE(controller.GetConnectedWidget(), &outside);
        // The widget is declared after the controller and dies first, so it has to be disconnected
        // by hand.
        controller.DisconnectWidget(&outside);
    }

    void aSecondSetupIsRefused()
    {
        cTabWidget widget;
        widget.SetupWithOwnTabBar(40, 0, &kJoinedRowTabStyle);
        cTabBar* bar = widget.GetTabBar();
        cReportCapture reports;
        // Other rectangles than the first setup used. The unchanged bar pointer shows that the
        // first setup stays in force.
        widget.Setup(QRect(0, 0, 10, 10), QRect(0, 10, 10, 10), &kJoinedRowTabStyle);
        QVERIFY(reports.HasError(QStringLiteral("Setup() called on TabWidget more than once.")));
        QCOMPARE(widget.GetTabBar(), bar);
    }

    void formTabsAskTheForm()
    {
        struct cRefusingForm : cFormBase
        {
            bool IsLeaveAllowed() override { return mAllow; }
            bool mAllow = false;
        };
        cRefusingForm form;
        // The form is declared first, so the tab that asks it is destroyed before it.
        std::unique_ptr<cTab> tab(CreateFormTab(QStringLiteral("Form"), &form));
        QCOMPARE(tab->GetPage(), &form);
        QVERIFY(!tab->CanLeave());
        form.mAllow = true;
        // The form is asked anew on each call: the same tab refuses while mAllow is false and
        // agrees once it is true.
        QVERIFY(tab->CanLeave());
        cTab plain(QStringLiteral("Plain"), nullptr);
        // A tab without a leave check can always be left.
        QVERIFY(plain.CanLeave());
    }

    void labelsAndVisibilityEmitAsSpecified()
    {
        cTab tab(QStringLiteral("First"), nullptr);
        QSignalSpy label(&tab, &cTab::LabelChanged);
        QSignalSpy visible(&tab, &cTab::IsVisibleChanged);
        tab.SetLabel(QStringLiteral("First"));
        tab.SetLabel(QStringLiteral("Second"));
        tab.SetVisible(true);
        // Setting the label emits even when the text is the same, so two calls give two signals.
        // Visibility emits only on a change, and a new tab is already visible.
        QCOMPARE(label.size(), 2);
        QCOMPARE(visible.size(), 0);
        // The object name is made from the first label and does not follow later ones.
        QCOMPARE(tab.objectName(), QStringLiteral("First Tab"));
    }
};

VX_TEST_CLASS(tst_Tabs)

} // namespace tst_tabs

#include "tst_tabs.moc"
