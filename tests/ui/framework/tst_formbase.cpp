/*
 * Checks that a page, its holder and the host dialog stay in step over overlays, the context menu,
 * the help link and sub-forms while the page is switched on and off. Most tests start from
 * sPageOnScreen, whose page is already active and shown, act through the page or the holder, and
 * read the result from the layered layout, the host's records or the widgets. The layout's count
 * includes the page itself, so a page with one overlay gives 2. The moc include at the end is
 * needed because the Q_OBJECT class is defined in a .cpp file.
 */
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/framework/frameworktesthelpers.h"

#include <QTest>

namespace tst_formbase {

using frameworktest::cFakeContextMenu;
using frameworktest::sPageOnScreen;

// An overlay that carries a help link.
class cLinkedPanel : public QWidget, public cHelpLinkedObject
{
};

class tst_FormBase : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, so the fonts are loaded before a page is
    // built.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void HolderShowsThePageAt800By600()
    {
        sPageOnScreen screen;
        QCOMPARE(screen.mHolder.sizeHint(), QSize(800, 600));
        QCOMPARE(screen.mPage->GetFormHolder(), &screen.mHolder);
        // The fixture creates the page without a parent; the holder has adopted it.
        QCOMPARE(screen.mPage->parentWidget(), static_cast<QWidget*>(&screen.mHolder));
        QCOMPARE(screen.mPage->geometry(), QRect(0, 0, 800, 600));
        QVERIFY(screen.mPage->IsActive());
        // Exactly one refresh, for the single activation in the fixture's constructor.
        QCOMPARE(screen.mHost.mHelpRefreshes, 1);
    }

    void LocalOverlaysComeBackAfterDeactivation()
    {
        sPageOnScreen screen;
        cLayeredWidgetLayout* layout = screen.mHolder.GetLayeredLayout();
        auto* keyboard = new QWidget;
        auto* panel = new QWidget;
        // The two overlays differ in geometry, layer and modality, so a record restored with the
        // other's values fails the comparison below.
        screen.mPage->AddToLocalLayer(keyboard, QRect(0, 300, 800, 300), eUILayer(5), false);
        screen.mPage->AddToLocalLayer(panel, QRect(100, 100, 200, 200), eUILayer(2), true);
        // One disconnect for two overlays, of which just the panel is modal.
        QCOMPARE(screen.mHost.mDisconnects, 1);
        QCOMPARE(layout->count(), 3);
        // A copy taken before the switch, so it keeps the old records whatever the page does to
        // its own list.
        const QList<sLayeredWidgetDetail> before = screen.mPage->GetLocalLayerWidgets();

        screen.mHolder.DeactivateForm();
        // Just the page is left in the layout; the page still holds the overlays' records.
        QCOMPARE(layout->count(), 1);
        QVERIFY(keyboard->isHidden());
        // While the page is off, its overlays are its children again, so they are not left without
        // an owner.
        QCOMPARE(keyboard->parentWidget(), static_cast<QWidget*>(screen.mPage));
        QCOMPARE(panel->parentWidget(), static_cast<QWidget*>(screen.mPage));

        screen.mHolder.ActivateForm();
        // Page, keyboard and panel make 3; the backdrop behind the modal panel is not counted.
        QCOMPARE(layout->count(), 3);
        const QList<sLayeredWidgetDetail> after = screen.mPage->GetLocalLayerWidgets();
        // A failed QCOMPARE returns from the slot, so the loop below cannot index past the shorter
        // list.
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].mWidget, before[i].mWidget);
            QCOMPARE(after[i].mGeometry, before[i].mGeometry);
            QCOMPARE(after[i].mLayer, before[i].mLayer);
            QCOMPARE(after[i].mModal, before[i].mModal);
        }
        QCOMPARE(layout->FindLayerOf(keyboard), 5);
        QCOMPARE(layout->FindLayerOf(panel), 2);
        QVERIFY(layout->GetBackdropOf(panel) != nullptr);
        QCOMPARE(keyboard->geometry(), QRect(0, 300, 800, 300));
        // isVisible also needs every ancestor shown, which holds because the fixture has shown the
        // holder.
        QVERIFY(keyboard->isVisible());
    }

    void OverlayOfAnInactivePageWaitsForActivation()
    {
        sPageOnScreen screen;
        screen.mHolder.DeactivateForm();
        auto* panel = new QWidget;
        screen.mPage->AddToLocalLayer(panel, QRect(10, 10, 50, 50), eUILayer(3), false);
        QVERIFY(panel->isHidden());
        // -1 means the layout does not hold the widget: the request was kept by the page and not
        // carried out yet.
        QCOMPARE(screen.mHolder.GetLayeredLayout()->FindLayerOf(panel), -1);
        screen.mHolder.ActivateForm();
        QCOMPARE(screen.mHolder.GetLayeredLayout()->FindLayerOf(panel), 3);
        QVERIFY(panel->isVisible());
    }

    void AddingAgainReplacesTheRecord()
    {
        sPageOnScreen screen;
        auto* panel = new QWidget;
        screen.mPage->AddToLocalLayer(panel, QRect(10, 10, 50, 50), eUILayer(3), false);
        screen.mPage->AddToLocalLayer(panel, QRect(20, 20, 60, 60), eUILayer(4), false);
        // The second request wins outright: one record, and 2 items in the layout (page and
        // panel), at layer 4 instead of 3.
        QCOMPARE(screen.mPage->GetLocalLayerWidgetCount(), 1);
        QCOMPARE(screen.mHolder.GetLayeredLayout()->count(), 2);
        QCOMPARE(screen.mHolder.GetLayeredLayout()->FindLayerOf(panel), 4);
        QCOMPARE(panel->geometry(), QRect(20, 20, 60, 60));
    }

    void OtherOverlaysBlockTheContextMenu()
    {
        sPageOnScreen screen;
        auto* menu = new cFakeContextMenu;
        screen.mPage->SetSouthToolbarContextMenu(menu);
        screen.mPage->SetContextMenuCaption(QStringLiteral("SETUP"));
        // The fixture activated the page before it had a menu, so a full off and on makes the
        // checks below cover what activation hands to the host.
        screen.mHolder.DeactivateForm();
        screen.mHolder.ActivateForm();
        QVERIFY(screen.mHost.mButtonEnabled);
        QVERIFY(screen.mHost.mIndicator);
        QCOMPARE(screen.mHost.mButtonLabel, QStringLiteral("SETUP"));
        QVERIFY(menu->mAttached);

        // The menu itself on the local layer does not block it.
        screen.mPage->AddToLocalLayer(menu, QRect(0, 400, 200, 150), eUILayer(4), true);
        QVERIFY(screen.mHost.mButtonEnabled);
        // Taken off again so that the keyboard is the only overlay in the next part.
        screen.mPage->RemoveFromLocalLayer(menu);

        // Opened by hand: the fake starts closed, so without this the forced close below would
        // prove nothing and there would be nothing to reopen at the end.
        menu->mClosed = false;
        auto* keyboard = new QWidget;
        screen.mPage->AddToLocalLayer(keyboard, QRect(0, 300, 800, 300), eUILayer(5), false);
        QVERIFY(!screen.mHost.mButtonEnabled);
        QVERIFY(!screen.mHost.mIndicator);
        QVERIFY(menu->mClosed);
        QVERIFY(!menu->mAttached);
        // Still blocked across a page switch.
        screen.mHolder.DeactivateForm();
        screen.mHolder.ActivateForm();
        QVERIFY(!screen.mHost.mButtonEnabled);

        // With the last blocking overlay gone, the button is enabled, the menu attached and its
        // earlier open state restored.
        screen.mPage->RemoveFromLocalLayer(keyboard);
        QVERIFY(screen.mHost.mButtonEnabled);
        QVERIFY(menu->mAttached);
        QVERIFY(!menu->mClosed); // reopened
    }

    void HelpLinkComesFromTheHighestLinkedOverlay()
    {
        sPageOnScreen screen;
        auto* sub = new frameworktest::cTestPage(screen.mPage);
        screen.mPage->AddSubForm(sub);
        // With no overlay up, the link comes from the current sub-form, which is the first one
        // added.
        QCOMPARE(screen.mPage->GetActiveHelpLinkedObject(), static_cast<cHelpLinkedObject*>(sub));

        auto* plain = new QWidget;
        screen.mPage->AddToLocalLayer(plain, QRect(0, 0, 10, 10), eUILayer(5), false);
        // An overlay without a link hides the sub-form's link: the answer is null, with no fall
        // back to what lies beneath.
        QCOMPARE(screen.mPage->GetActiveHelpLinkedObject(), nullptr);

        auto* low = new cLinkedPanel;
        auto* high = new cLinkedPanel;
        auto* highLater = new cLinkedPanel;
        screen.mPage->AddToLocalLayer(low, QRect(0, 0, 10, 10), eUILayer(2), false);
        screen.mPage->AddToLocalLayer(high, QRect(0, 0, 10, 10), eUILayer(4), false);
        screen.mPage->AddToLocalLayer(highLater, QRect(0, 0, 10, 10), eUILayer(4), false);
        // The plain overlay at layer 5 is passed over now that linked ones exist. Of the linked
        // layers 2, 4 and 4 the highest wins, and between the two at 4 the one added first.
        QCOMPARE(screen.mPage->GetActiveHelpLinkedObject(), static_cast<cHelpLinkedObject*>(high));
    }

    void LayerRequestsWithoutHolderAreReported()
    {
        vxtest::cReportCapture reports;
        // Built without a holder, so each layer request has nowhere to go and must leave the page
        // unchanged.
        frameworktest::cTestPage page;
        QWidget widget;
        page.AddToLocalLayer(&widget, QRect(), eUILayer(2), false);
        page.RemoveFromLocalLayer(&widget);
        page.AddToGlobalLayer(&widget, QRect(), eUILayer(2), false);
        page.RemoveFromGlobalLayer(&widget);
        // A null widget must not add a second AddToLocalLayer report: the count below stays at 1.
        page.AddToLocalLayer(nullptr, QRect(), eUILayer(2), false);
        QCOMPARE(page.GetLocalLayerWidgetCount(), 0);
        QCOMPARE(reports.CountErrors(QStringLiteral("Request to AddToLocalLayer when mFormHolder is NULL")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("Request to RemoveFromLocalLayer when mFormHolder is NULL")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("Request to AddToGlobalLayer when mFormHolder is NULL")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("Request to RemoveFromGlobalLayer when mFormHolder is NULL")), 1);
    }

    void DeletedOverlayLeavesPageAndLayer()
    {
        sPageOnScreen screen;
        auto* menu = new cFakeContextMenu;
        screen.mPage->SetSouthToolbarContextMenu(menu);
        auto* panel = new QWidget;
        screen.mPage->AddToLocalLayer(panel, QRect(10, 10, 50, 50), eUILayer(3), true);
        QVERIFY(!screen.mHost.mButtonEnabled);
        // Deleted directly, without RemoveFromLocalLayer: page and layout must both notice by
        // themselves, and the menu block must end with the overlay.
        delete panel;
        QCOMPARE(screen.mPage->GetLocalLayerWidgetCount(), 0);
        QCOMPARE(screen.mHolder.GetLayeredLayout()->count(), 1);
        QVERIFY(screen.mHost.mButtonEnabled);
        screen.mHolder.DeactivateForm();
        screen.mHolder.ActivateForm();
        // A second activation puts back the recorded overlays, so a record left over from the
        // deleted panel would show up here.
        QCOMPARE(screen.mHolder.GetLayeredLayout()->count(), 1);
    }

    void SubFormsFollowTheirParent()
    {
        sPageOnScreen screen;
        auto* first = new frameworktest::cTestPage(screen.mPage);
        auto* second = new frameworktest::cTestPage(screen.mPage);
        screen.mPage->AddSubForm(first);
        screen.mPage->AddSubForm(second);
        QCOMPARE(screen.mPage->GetCurrentSubForm(), first);
        // A sub-form gets the holder as soon as it is added, even when it is not the current one.
        QCOMPARE(second->GetFormHolder(), &screen.mHolder);
        screen.mPage->SetCurrentSubForm(second);
        // The parent is active, so a sub-form made current becomes active at once.
        QVERIFY(second->IsActive());
        screen.mHolder.DeactivateForm();
        QVERIFY(!second->IsActive());
        screen.mPage->RemoveSubForm(second);
        // Removing the current sub-form leaves none current; the first one does not take its
        // place.
        QCOMPARE(screen.mPage->GetCurrentSubForm(), nullptr);
        QCOMPARE(second->GetFormHolder(), nullptr);
    }
};

VX_TEST_CLASS(tst_FormBase)
} // namespace tst_formbase
#include "tst_formbase.moc"
