// The south toolbar context menu on a page in a form holder with a recording dialog: geometry,
// content panel, title, availability through the enabled state, and the layers of the menu and of
// its handle (the dialog's context-menu button) while it opens and closes.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui/framework/formhostinterface.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/toolbars/toolbartesthelpers.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui/widgets/styledpanel.h"

#include <QTest>

namespace tst_contextmenu {

using toolbartest::sHolderRun;

// The dialog: records the global layer and the context-menu button's state.
class cRecordingFormHost : public cFormHostInterface
{
public:
    // Keeps a record and also does the placing. The order matters: setParent() hides a widget and
    // geometry is relative to the parent, so position and show() have to follow it.
    void AddWidgetToLayer(const sLayeredWidgetDetail& detail) override
    {
        mGlobal.append(detail);
        detail.mWidget->setParent(&mScreen);
        detail.mWidget->setGeometry(detail.mGeometry);
        detail.mWidget->show();
    }
    // Only notes the widget and leaves its parent and visibility alone, so any move seen
    // afterwards is the menu's own doing.
    void RemoveWidgetFromLayer(QWidget* widget) override { mRemoved.append(widget); }
    void RefreshHelp() override {}
    void DisconnectCurrentWidget() override {}
    void SetContextMenuIndicator(bool available) override { mIndicator = available; }
    void SetContextMenuButtonEnabled(bool enabled) override { mButtonEnabled = enabled; }
    void SetContextMenuButtonLabel(const QString& label) override { mLabel = label; }

    // Stands for the dialog's surface and is itself never shown, so a child of it does not count
    // as visible.
    QWidget mScreen;
    QList<sLayeredWidgetDetail> mGlobal;
    QList<QWidget*> mRemoved;
    bool mIndicator = false;
    bool mButtonEnabled = false;
    QString mLabel;
};

// A page ready for use. Member order is part of it: the UI manager run comes first and is
// destroyed last, and the form holder comes last, so it goes before the host it refers to.
struct sPage
{
    sPage()
        : mPage(new cFormBase)
        , mHolder(&mHost, mPage)
    {
        // The expected positions in the tests are worked out for this 800 x 600 area.
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
        mHolder.show();
    }
    sHolderRun mRun;
    cRecordingFormHost mHost;
    cFormBase* mPage;
    cFormHolder mHolder;
};

// There is no cleanup step here: each test builds its own sPage, whose sHolderRun takes the
// managers down again.
class tst_ContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void GeometryAboveTheToolbar_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("geometry");
        // Centred in 800 and 21 higher than asked: x = (800 - 780) / 2 = 10, height = 503 + 21 =
        // 524, y = 581 - 524 = 57. The odd width 555 gives 122.5, which is rounded up to 123.
        QTest::newRow("780") << 780 << 503 << QRect(10, 57, 780, 524);
        QTest::newRow("150") << 150 << 150 << QRect(325, 410, 150, 171);
        QTest::newRow("555") << 555 << 545 << QRect(123, 15, 555, 566);
    }
    void GeometryAboveTheToolbar()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, geometry);
        sPage page;
        cSouthToolbarContextMenu menu(width, height, page.mPage);
        QCOMPARE(menu.geometry(), geometry);
        // QRect::bottom() is the last row inside the rectangle, so 57 + 524 - 1 = 580. It is the
        // same for every height: menus grow upwards from a fixed lower edge.
        QCOMPARE(menu.geometry().bottom(), 580);
        QCOMPARE(menu.GetContentPanel()->size(), QSize(width, height + 21));
        // A closed menu holds its panel one full height down, just below its own visible area,
        // from where it can slide up.
        QCOMPARE(menu.GetContentPanel()->pos(), QPoint(0, height + 21));
        QVERIFY(menu.isHidden());
    }

    void ContentPanelAndTitle()
    {
        sPage page;
        cSouthToolbarContextMenu menu(260, 180, page.mPage);
        cStyledPanel* panel = menu.GetContentPanel();
        QCOMPARE(panel->GetStyleIndex(), 3);
        QCOMPARE(panel->GetFillKind(), int(cStyledPanel::FILL_GRADIENT));
        const QImage look = toolbartest::RenderAlone(*panel);
        // The panel is 180 + 21 = 201 high, so rows 2 and 198 lie close to the two ends of the
        // gradient. The tolerance of 2 allows for the small step away from the end colours; alpha
        // has none.
        const QColor top = look.pixelColor(130, 2);
        QVERIFY(std::abs(top.red() - 80) <= 2 && top.alpha() == 240);
        const QColor bottom = look.pixelColor(130, 198);
        QVERIFY(std::abs(bottom.red() - 40) <= 2 && bottom.alpha() == 240);
        // Setting a title also switches the panel from style 3 to style 8, so the look checked
        // above holds for a menu without a title.
        menu.SetTitle(QStringLiteral("Global Input Channels\nPreamp Option"));
        QCOMPARE(panel->GetStyleIndex(), 8);
        QVERIFY(panel->IsTitleShown());
        QCOMPARE(panel->GetTitleHeight(), 40);
        QCOMPARE(panel->GetTitle(), QStringLiteral("Global Input Channels\nPreamp Option"));
    }

    // Fully open, the handle stands on the menu's top edge: no part of the title is under it.
    void TitleClearOfTheHandle()
    {
        sPage page;
        auto* button = new cSwitchWidget(&page.mHost.mScreen);
        button->setGeometry(336, 545, 128, 51); // the dialog's button: centred, 15 above the toolbar
        cKivUIManagerHolder::Instance()->SetPopupMenuButton(button);
        auto* menu = new cSouthToolbarContextMenu(210, 200, page.mPage);
        menu->SetTitle(QStringLiteral("Global Input Channels\nPreamp Option"));
        page.mPage->SetSouthToolbarContextMenu(menu);
        page.mPage->SetContextMenuAvailable(true);
        menu->Open();
        // Opening takes time, and the handle is at its final place only once IsOpen() is true;
        // measuring earlier would catch it on the way.
        QTRY_VERIFY(menu->IsOpen());
        cStyledPanel* panel = menu->GetContentPanel();
        // mapFrom() needs an ancestor of the panel. The handle's parent is one because an open
        // menu and its handle share the same parent.
        const QRect handle(panel->mapFrom(button->parentWidget(), button->pos()), button->size());
        // Makes sure the handle does overlap the panel; without an overlap the zero count at the
        // end would prove nothing.
        QVERIFY(handle.intersects(panel->rect()));
        // The title is white on a grey panel: count its ink under the handle and beside it.
        const QImage look = toolbartest::RenderAlone(*panel);
        int covered = 0;
        int shown = 0;
        // Goes 20 rows past the title height, so ink hanging below the title area is counted too.
        for (int y = 0; y < panel->GetTitleHeight() + 20; ++y)
            for (int x = 0; x < look.width(); ++x)
                if (qGray(look.pixel(x, y)) > 200)
                    ++(handle.contains(x, y) ? covered : shown);
        // Some title ink must be found at all, or a title that was never drawn would pass as
        // uncovered.
        QVERIFY(shown > 0);
        QCOMPARE(covered, 0);
        // The UI manager outlives the page's widgets, so it has to let go of the button before the
        // button is destroyed with them.
        cKivUIManagerHolder::Instance()->SetPopupMenuButton(nullptr);
    }

    void EnabledStateOffersAndWithdrawsTheMenu()
    {
        sPage page;
        auto* menu = new cSouthToolbarContextMenu(260, 180, page.mPage);
        page.mPage->SetSouthToolbarContextMenu(menu);
        page.mPage->SetContextMenuCaption(QStringLiteral("METER SRC"));
        page.mPage->SetContextMenuAvailable(true);
        QVERIFY(page.mHost.mIndicator && page.mHost.mButtonEnabled);
        QCOMPARE(page.mHost.mLabel, QStringLiteral("METER SRC"));
        // Enabling and disabling the menu widget is the whole interface here: the page passes the
        // change on to the host's indicator and button together.
        menu->setEnabled(false);
        QVERIFY(!page.mHost.mIndicator && !page.mHost.mButtonEnabled);
        menu->setEnabled(true);
        QVERIFY(page.mHost.mIndicator && page.mHost.mButtonEnabled);

        // On a hidden page the change is not passed on.
        page.mHolder.hide();
        menu->setEnabled(false);
        // Still true although the menu is now disabled: the buttons then belong to whatever page
        // is visible, so a hidden one must not change them.
        QVERIFY(page.mHost.mIndicator);
        page.mHolder.show();

        // The page forgets a deleted menu.
        delete menu;
        // Switched off and on again so that both paths run with the menu gone; the page must not
        // reach for the deleted object.
        page.mPage->SetContextMenuAvailable(false);
        page.mPage->SetContextMenuAvailable(true);
    }

    void OpeningMovesTheHandleBetweenTheLayers()
    {
        sPage page;
        auto* button = new cSwitchWidget(&page.mHost.mScreen);
        button->setGeometry(345, 560, 109, 40);
        cKivUIManagerHolder::Instance()->SetPopupMenuButton(button);
        auto* menu = new cSouthToolbarContextMenu(260, 180, page.mPage);
        page.mPage->SetSouthToolbarContextMenu(menu);
        page.mPage->SetContextMenuAvailable(true);
        QCOMPARE(menu->GetHandleWidget(), button);
        // The closed position is taken from where the button stands in the dialog, and it is the
        // place the handle must return to.
        QCOMPARE(menu->GetClosedPosition(), QPoint(345, 560));

        menu->Open();
        // Read directly after Open(), without waiting: the menu joins the page's local layer,
        // modal and on layer 4, as the opening starts.
        const QList<sLayeredWidgetDetail> local = page.mPage->GetLocalLayerWidgets();
        QCOMPARE(local.size(), 1);
        QCOMPARE(local[0].mWidget, static_cast<QWidget*>(menu));
        QCOMPARE(local[0].mLayer, 4);
        QVERIFY(local[0].mModal);
        QTRY_VERIFY(menu->IsOpen());
        // Open: the handle lives beside the menu on the page.
        QCOMPARE(button->parentWidget(), menu->parentWidget()); // the modal entry's backdrop
        // Exactly one removal: the button left the dialog's global layer before it was put on the
        // page.
        QCOMPARE(page.mHost.mRemoved, QList<QWidget*> { button });
        QVERIFY(button->isVisible());

        menu->Close();
        // Checked before the menu has finished closing: the button goes back to the global layer
        // at the start. It is the only entry because the test first placed it on the screen
        // directly, not through the host.
        QCOMPARE(page.mHost.mGlobal.size(), 1);
        QCOMPARE(page.mHost.mGlobal[0].mWidget, static_cast<QWidget*>(button));
        QCOMPARE(page.mHost.mGlobal[0].mLayer, 0);
        QVERIFY(!page.mHost.mGlobal[0].mModal);
        QCOMPARE(button->parentWidget(), &page.mHost.mScreen);
        QTRY_VERIFY(menu->IsClosed());
        // The menu leaves the local layer by the time it is closed, so no modal entry stays behind
        // to block the page.
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 0);
        QCOMPARE(button->pos(), QPoint(345, 560));
        cKivUIManagerHolder::Instance()->SetPopupMenuButton(nullptr);
    }
};

VX_TEST_CLASS(tst_ContextMenu)
} // namespace tst_contextmenu
#include "tst_contextmenu.moc"
