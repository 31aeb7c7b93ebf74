// The tab bar and the tab widgets: end shapes, the fixed bar length, label colours, the bar's
// refusals; the tab widget's own and external bars, its pane backgrounds, and the meta tab widget
// whose inner page refuses to be left.
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/styledtab.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabpane.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_tabwidgets {

using vxtest::cReportCapture;

// Tabs owned by the test (a bar shown from a list keeps no tabs).
struct sTabList
{
    // Labels count up from T0, and the second constructor argument stays null throughout. The
    // tests declare this list before the bar, so the bar is destroyed first and the tabs outlive
    // it.
    explicit sTabList(int count)
    {
        for (int index = 0; index < count; ++index)
            owned.push_back(std::make_unique<cTab>(QStringLiteral("T%1").arg(index), nullptr));
    }
    // Hands out borrowed pointers in the order of owned, so position i here, in the bar and in
    // owned means the same tab; the tests rely on that when they hide owned[2] and look at button
    // 2.
    QList<cTab*> Tabs() const
    {
        QList<cTab*> tabs;
        for (const auto& tab : owned)
            tabs.append(tab.get());
        return tabs;
    }
    std::vector<std::unique_ptr<cTab>> owned;
};

// Compares red, green and blue and masks the alpha byte away, so a colour of 0 matches transparent
// as well as opaque black. A caller that cares about opacity has to check alpha itself.
int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++count;
    return count;
}

// The widget drawn alone onto a transparent image: no window background, children included.
QImage RenderTransparent(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, so it is cleared first; otherwise pixels the widget
    // leaves alone would differ from run to run.
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A page of a few widgets that count their paints.
class cCountingWidget : public QWidget
{
public:
    using QWidget::QWidget;
    int mPaints = 0;

protected:
    // Counts and draws nothing: the number says whether Qt asked this widget to paint, whatever
    // ends up on the screen.
    void paintEvent(QPaintEvent*) override { ++mPaints; }
};

// Puts a plain widget between page and inner, so the checks cover a grandchild and not just the
// page's direct children. The struct deletes neither widget; a page handed to a tab group belongs
// to the widget tree it joins.
struct sCountingPage
{
    sCountingPage()
        : page(new cCountingWidget)
        , inner(new cCountingWidget(new QWidget(page)))
    {
        inner->parentWidget()->setGeometry(0, 0, 60, 40);
        // The 20 x 20 square at (5, 5) lies wholly inside the 60 x 40 parent, so it has an area to
        // paint as soon as its page is shown.
        inner->setGeometry(5, 5, 20, 20);
    }
    // Updates on or off throughout the page.
    bool UpdatesEnabled() const { return page->updatesEnabled() && inner->updatesEnabled(); }
    // Not the negation of UpdatesEnabled(): with page and inner in different states both functions
    // return false, so a half-switched page fails either check.
    bool UpdatesDisabled() const { return !page->updatesEnabled() && !inner->updatesEnabled(); }
    // Must stay declared before inner: members are initialised in declaration order, and the
    // initialiser of inner already uses page as a parent.
    cCountingWidget* page;
    cCountingWidget* inner;
};

class tst_TabWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }
    // Runs once after the last test, so the tests share one graphics factory and none may destroy
    // it halfway.
    void cleanupTestCase() { cGraphicsFactory::DestroyInstance(); }

    void endShapesFollowTheVisibleTabs()
    {
        sTabList list(3);
        cTabBar bar;
        bar.SetStyle(&kJoinedRowTabStyle);
        bar.ShowTabList(list.Tabs());
        bar.resize(300, 30);
        bar.show();
        // Waits until the bar is really on the screen, so that the buttons have their laid-out
        // sizes before one is drawn and compared.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The shape reads as two flags: 1 for the first visible tab, 2 for the last, 0 for one in
        // between. A tab that is both gets 1 + 2 = 3, as in the last check below.
        QCOMPARE(bar.GetStyledTab(0)->GetEndShape(), 1);
        QCOMPARE(bar.GetStyledTab(1)->GetEndShape(), 0);
        QCOMPARE(bar.GetStyledTab(2)->GetEndShape(), 2);

        // The button draws the factory's background of its shape (the label sits in the middle).
        cStyledTab* first = bar.GetStyledTab(0);
        // Both images are brought to ARGB32 before comparing, since pixels read from a
        // premultiplied image and from a converted pixmap need not share a format.
        const QImage drawn = RenderTransparent(first).convertToFormat(QImage::Format_ARGB32);
        const QImage expected = cGraphicsFactory::Instance()
                                    ->GetTabBackground(first->size(), TAB, TAB_FIRST, GRAPHICS_UNLIT)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        // The points keep to the corners and edges, where the end shape shows, and avoid the
        // middle, where the label would differ from the bare background.
        for (const QPoint point : { QPoint(0, 0), QPoint(1, 1), QPoint(2, first->height() - 3),
                                    QPoint(first->width() - 1, 0) })
            QCOMPARE(drawn.pixel(point), expected.pixel(point));

        // Hiding T2 makes T1 the last visible tab, so its shape goes from 0 to 2. The bar has to
        // react to the tab itself, as ShowTabList() is not called again.
        list.owned[2]->SetVisible(false);
        QCOMPARE(bar.GetStyledTab(1)->GetEndShape(), 2);
        QVERIFY(bar.GetStyledTab(2)->isHidden());
        list.owned[1]->SetVisible(false);
        QCOMPARE(bar.GetStyledTab(0)->GetEndShape(), 3);
    }

    void aFixedTabLengthFixesTheBar()
    {
        sTabList list(4);
        cTabBar bar;
        bar.SetStyle(&kSeparateTabStyle);
        bar.ShowTabList(list.Tabs());
        // Four tabs of 70 with three gaps of 5: 4 * 70 + 3 * 5 = 295. With one hidden it is 3 * 70
        // + 2 * 5 = 220. Minimum and maximum agree, so a layout can't stretch or squeeze the bar.
        QCOMPARE(bar.maximumWidth(), 295);
        QCOMPARE(bar.minimumWidth(), 295);
        list.owned[3]->SetVisible(false);
        QCOMPARE(bar.maximumWidth(), 220);
        // With no visible tab the bar keeps its length.
        cReportCapture reports;
        // The tabs go one at a time, so the width falls to that of a single tab, 70. Hiding the
        // last one reports an error and leaves the 70 in place instead of computing a length for
        // no tabs.
        for (int index = 0; index < 3; ++index)
            list.owned[index]->SetVisible(false);
        QCOMPARE(bar.maximumWidth(), 70);
        QVERIFY(reports.HasError(QStringLiteral("No visible tabs to show!")));
    }

    void labelsTakeTheirStyle()
    {
        cTab tab(QStringLiteral("MMMM"), nullptr);
        cTabBar bar;
        bar.SetStyle(&kJoinedRowTabStyle);
        bar.ShowTabList({ &tab });
        bar.resize(120, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.SetSelectedTab(0);
        // Only exact matches are counted, so the blended pixels at the glyph edges drop out. The
        // wide strokes of MMMM leave enough solid pixels to pass the threshold of 10.
        const QRgb yellow = qRgb(225, 200, 0);
        const QRgb white = qRgb(255, 255, 255);
        QImage image = bar.GetStyledTab(0)->grab().toImage();
        QVERIFY(CountColour(image, white) > 10);
        QCOMPARE(CountColour(image, yellow), 0);
        // The tab is still selected here, so the yellow shows that highlighting wins over the
        // selected label's white.
        bar.SetTabHighlighted(0, true);
        image = bar.GetStyledTab(0)->grab().toImage();
        QVERIFY(CountColour(image, yellow) > 10);
        bar.SetTabHighlighted(5, true); // no such button: ignored
    }

    void pressesAreRequestsOnly()
    {
        sTabList list(2);
        cTabBar bar;
        bar.SetStyle(&kSeparateTabStyle);
        bar.ShowTabList(list.Tabs());
        bar.SetSelectedTab(0);
        // Created after SetSelectedTab(0), so the count covers the three clicks alone.
        QSignalSpy selected(&bar, &cTabBar::TabSelected);
        QTest::mouseClick(bar.GetStyledTab(1), Qt::LeftButton);
        QTest::mouseClick(bar.GetStyledTab(1), Qt::RightButton);
        QTest::mouseClick(bar.GetStyledTab(0), Qt::LeftButton);
        // Three clicks give one signal, and it carries index 1: of the left and right click on tab
        // 1 only one counts, and the click on the tab already selected emits nothing.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).value<UBYTE>(), UBYTE(1));
        // The click has not moved the selection. A bar only announces the wish; whoever listens
        // decides and then calls SetSelectedTab().
        QCOMPARE(bar.GetSelectedTab(), bar.GetStyledTab(0));
        // An index beyond the last button clears the selection, so callers of GetSelectedTab()
        // must expect null.
        bar.SetSelectedTab(7);
        QCOMPARE(bar.GetSelectedTab(), nullptr);
    }

    void misuseOfTheBarIsRefused()
    {
        sTabList list(1);
        cTabBar unstyled;
        cReportCapture reports;
        unstyled.ShowTabList(list.Tabs());
        // Even with a null group the report is about the missing style.
        unstyled.ShowTabGroup(nullptr);
        QVERIFY(reports.HasError(QStringLiteral("Cannot ShowTabList() before SetStyle()")));
        QVERIFY(reports.HasError(QStringLiteral("Cannot ShowTabGroup() before SetStyle()")));

        cTabWidget controller;
        cTabBar bar;
        bar.SetStyle(&kSeparateTabStyle);
        // With a controller set, the bar takes its tabs from groups only. The refused list leaves
        // it empty, as the count of 0 below shows, and not half filled.
        bar.SetTabController(&controller);
        reports.Clear();
        bar.ShowTabList(list.Tabs());
        QVERIFY(reports.HasError(QStringLiteral("Cannot ShowTabList() where a TabController has been defined - use "
                                                "ShowTabGroup() instead.")));
        QCOMPARE(bar.GetTabCount(), 0);
    }

    void iconTabsShowOnlyTheIcon()
    {
        cTab tab(QStringLiteral("Label"), nullptr);
        QImage icon(12, 8, QImage::Format_ARGB32);
        icon.fill(qRgb(0, 0, 255));
        tab.SetIcon(icon);
        cStyledTab button(&tab, &kSeparateTabStyle, nullptr);
        // The minimum is the icon alone, 12 x 8. The preferred width is the style's fixed tab
        // length of 70, while the height still comes from the icon.
        QCOMPARE(button.minimumSizeHint(), QSize(12, 8));
        QCOMPARE(button.sizeHint(), QSize(70, 8));
        button.resize(40, 20);
        const QImage image = button.grab().toImage();
        // In a 40 x 20 button a centred 12 x 8 icon starts at (14, 6) and ends at (25, 13), so
        // (20, 10) lies inside it.
        QCOMPARE(image.pixel(20, 10), qRgb(0, 0, 255));
        // Exactly 96 blue pixels means the icon is neither scaled nor clipped, and that no label
        // is drawn over it.
        QCOMPARE(CountColour(image, qRgb(0, 0, 255)), 12 * 8);
    }

    void ownBarTakesItsSizeAlongThePane_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("horizontal: above") << false;
        QTest::newRow("vertical: left") << true;
    }
    void ownBarTakesItsSizeAlongThePane()
    {
        QFETCH(bool, vertical);
        // A QPointer turns null when its object is deleted, so it can be checked after the inner
        // scope to show that the widget took its own bar with it.
        QPointer<cTabBar> bar;
        {
            cTabWidget widget;
            widget.resize(300, 200);
            // The 40 is the bar's thickness: its height in a row, its width in a column. The pane
            // gets the remainder, 200 - 40 = 160 high or 300 - 40 = 260 wide.
            widget.SetupWithOwnTabBar(40, 0, vertical ? &kJoinedColumnTabStyle : &kJoinedRowTabStyle);
            widget.show();
            QVERIFY(QTest::qWaitForWindowExposed(&widget));
            bar = widget.GetTabBar();
            QVERIFY(!widget.IsTabBarExternal());
            if (vertical) {
                QCOMPARE(bar->geometry(), QRect(0, 0, 40, 200));
                QCOMPARE(widget.GetPane()->geometry(), QRect(40, 0, 260, 200));
            } else {
                QCOMPARE(bar->geometry(), QRect(0, 0, 300, 40));
                QCOMPARE(widget.GetPane()->geometry(), QRect(0, 40, 300, 160));
            }
        }
        QVERIFY(!bar);
    }

    void anExternalBarOutlivesTheWidget()
    {
        // Lives outside the inner scope, so it is still there when the widget that used it has
        // been destroyed.
        cTabBar bar;
        bar.SetStyle(&kSeparateTabStyle);
        {
            cTabWidget widget;
            widget.Setup(&bar, &kSeparateTabStyle);
            auto* group = new cTabGroup;
            group->AddNewTab(QStringLiteral("One"), new QWidget);
            group->AddNewTab(QStringLiteral("Two"), new QWidget);
            widget.AddTabGroup(group);
            widget.ShowTabGroup(group);
            QCOMPARE(bar.GetTabCount(), 2);
            QVERIFY(widget.IsTabBarExternal());
        }
        // The widget empties the external bar as it goes, so no button is left that refers to a
        // tab of the destroyed group.
        QCOMPARE(bar.GetTabCount(), 0);
        QSignalSpy selected(&bar, &cTabBar::TabSelected);
        // The bar must no longer call its former controller here. The signal still goes out once,
        // even for a null tab.
        bar.PrivateTabSelected(nullptr); // nothing left to reach
        QCOMPARE(selected.size(), 1);
    }

    void paneDrawStyles()
    {
        cTabPane clear(&kSeparateTabStyle, nullptr);
        clear.resize(120, 80);
        clear.show();
        QVERIFY(clear.GetBackground().isNull());
        const QImage clearImage = RenderTransparent(&clear);
        QCOMPARE(CountColour(clearImage, 0), 120 * 80); // every pixel transparent black
        // The colour count above ignores alpha, so this looks at the centre pixel to tell
        // transparent from opaque black.
        QCOMPARE(qAlpha(clearImage.pixel(60, 40)), 0);

        cTabPane drawn(&kJoinedRowTabStyle, nullptr);
        drawn.resize(120, 80);
        drawn.show();
        // Asks the factory for the same size as the pane, since the images are compared whole,
        // pixel by pixel.
        const QImage expected =
            cGraphicsFactory::Instance()->GetTabPane(QSize(120, 80), TAB_PANE_JOINED, Qt::Horizontal).toImage();
        QCOMPARE(drawn.GetBackground().size(), QSize(120, 80));
        const QImage drawnImage = RenderTransparent(&drawn);
        QCOMPARE(drawnImage.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
        drawn.resize(100, 60);
        // The background follows a resize at once; a picture kept from the first size would still
        // be 120 x 80.
        QCOMPARE(drawn.GetBackground().size(), QSize(100, 60));
    }

    // Hidden pages keep their updates off (a page change's walk over the stack stops at them); the
    // shown page has them, and is painted. Also for a tab widget inside a page hidden at the time.
    void hiddenPagesKeepTheirUpdatesOff()
    {
        cTabWidget outer;
        outer.resize(300, 200);
        outer.SetupWithOwnTabBar(30, 0, &kJoinedRowTabStyle);
        sCountingPage first;
        sCountingPage second;
        auto* holder = new QWidget; // a page holding a tab widget of its own
        auto* inner = new cTabWidget(holder);
        inner->resize(200, 120);
        inner->SetupWithOwnTabBar(20, 0, &kJoinedRowTabStyle);
        sCountingPage innerA;
        sCountingPage innerB;
        auto* innerGroup = new cTabGroup;
        innerGroup->AddNewTab(QStringLiteral("A"), innerA.page);
        innerGroup->AddNewTab(QStringLiteral("B"), innerB.page);
        inner->AddTabGroup(innerGroup);
        // The inner group is shown before its holder joins a tab of the outer widget, so the inner
        // widget picks its first page without knowing that it will be hidden.
        inner->ShowTabGroup(innerGroup);
        auto* group = new cTabGroup;
        group->AddNewTab(QStringLiteral("One"), first.page);
        group->AddNewTab(QStringLiteral("Two"), second.page);
        group->AddNewTab(QStringLiteral("Three"), holder);
        outer.AddTabGroup(group);
        outer.ShowTabGroup(group);
        outer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outer));

        QVERIFY(first.UpdatesEnabled());
        QVERIFY(second.UpdatesDisabled());
        QVERIFY(!holder->updatesEnabled());
        // Painting comes through the event loop, so this waits for it. The zero for the second
        // page is read afterwards, when a stray paint would have had its chance.
        QTRY_VERIFY(first.inner->mPaints > 0);
        QCOMPARE(second.inner->mPaints, 0);

        outer.RequestTabChange(1);
        QVERIFY(second.UpdatesEnabled());
        QVERIFY(first.UpdatesDisabled());
        QTRY_VERIFY(second.inner->mPaints > 0);

        // The inner widget changes its page while its holder is hidden.
        inner->RequestTabChange(1);
        // B is now the inner widget's current page, yet both pages stay off: being current is not
        // enough while the holder is hidden.
        QVERIFY(innerA.UpdatesDisabled());
        QVERIFY(innerB.UpdatesDisabled());
        outer.RequestTabChange(2);
        QVERIFY(holder->updatesEnabled());
        // Showing the holder hands updates back to B, the page chosen meanwhile, and not to A,
        // which was current when the holder was last set up.
        QVERIFY(innerB.UpdatesEnabled());
        QVERIFY(innerA.UpdatesDisabled());
        QVERIFY(second.UpdatesDisabled());
        QTRY_VERIFY(innerB.inner->mPaints > 0);
        // A was the inner widget's first page but its holder was hidden all that time, so it has
        // never been painted.
        QCOMPARE(innerA.inner->mPaints, 0);

        // Back to a page shown before: painted again.
        const int paints = first.inner->mPaints;
        outer.RequestTabChange(0);
        QVERIFY(first.UpdatesEnabled());
        QTRY_VERIFY(first.inner->mPaints > paints);

        // A hidden page moved out of the stack has its updates back.
        QWidget elsewhere;
        second.page->setParent(&elsewhere);
        QVERIFY(second.UpdatesEnabled());
    }

    void metaWidgetBlockedByTheInnerPage()
    {
        // Declared before the widgets because the tab's callback holds a reference to it; changing
        // it later changes the answer the page gives.
        bool allowLeave = false;
        cTabWidget inner;
        inner.resize(300, 200);
        inner.SetupWithOwnTabBar(30, 0, &kJoinedRowTabStyle);
        auto* sectionA = new cTabGroup;
        sectionA->AddTab(new cTab(QStringLiteral("A1"), new QWidget, [&allowLeave] { return allowLeave; }));
        auto* sectionB = new cTabGroup;
        sectionB->AddNewTab(QStringLiteral("B1"), new QWidget);
        inner.AddTabGroup(sectionA);
        inner.AddTabGroup(sectionB);

        auto* sections = new cTabGroup;
        for (cTabGroup* section : { sectionA, sectionB }) {
            auto* tab = new cTab(section == sectionA ? QStringLiteral("A") : QStringLiteral("B"), nullptr);
            // Ties each outer tab to a section of the inner widget. The outer tabs have no page of
            // their own; choosing one makes the inner widget switch to that group.
            tab->SetInnerGroup(section);
            sections->AddTab(tab);
        }
        cMetaTabWidget meta;
        meta.resize(300, 30);
        meta.Setup(sections, &inner, &kSeparateTabStyle);
        QCOMPARE(inner.GetActiveGroup(), sectionA);

        // The spies are created after Setup(), which already shows section A, so that first
        // display is not counted.
        QSignalSpy metaBlocked(&meta, &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
        QSignalSpy innerBlocked(&inner, &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
        QSignalSpy innerChanged(&inner, &cTabControllerAbstractQWidget::TabChanged);
        QTest::mouseClick(meta.GetTabBar()->GetStyledTab(1), Qt::LeftButton);
        // The click passes from the outer bar to the inner widget, where A1 refuses. Each widget
        // reports the block once and both stay on section A, so outer tab and inner group never
        // disagree.
        QCOMPARE(metaBlocked.size(), 1);
        QCOMPARE(innerBlocked.size(), 1);
        QCOMPARE(innerChanged.size(), 0);
        QCOMPARE(inner.GetActiveGroup(), sectionA);
        QCOMPARE(meta.GetCurrentTab()->GetInnerGroup(), sectionA);
        QCOMPARE(meta.GetTabBar()->GetSelectedTab(), meta.GetTabBar()->GetStyledTab(0));

        allowLeave = true;
        // No index is passed: the meta widget has kept the blocked request for tab 1 and repeats
        // it. The page is now willing, so inner group and outer tab move to B together, with a
        // single change signal.
        meta.ResumeTabChange();
        QCOMPARE(inner.GetActiveGroup(), sectionB);
        QCOMPARE(meta.GetCurrentTab()->GetInnerGroup(), sectionB);
        QCOMPARE(innerChanged.size(), 1);

        cReportCapture reports;
        meta.Setup(sections, &inner, &kSeparateTabStyle);
        QVERIFY(reports.HasError(QStringLiteral("Setup() called on SuperTabWidget more than once.")));
    }
};

VX_TEST_CLASS(tst_TabWidgets)

} // namespace tst_tabwidgets

#include "tst_tabwidgets.moc"
