/*
 * Turns a list of tabs into buttons whose order in mStyledTabs matches the layout, so a button's
 * position doubles as the index in TabSelected. SetStyle has to run first, because it creates the
 * layout that the show and insert calls check for. A press is only reported; the selected look
 * moves when SetSelectedTab is called. When a tab is shown or hidden, the bar works out its first
 * and last visible button and its fixed length again.
 */
#include "ui/tabs/tabbar.h"

#include "net/core/errorreport.h"
#include "ui/tabs/styledtab.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabcontrollerabstract.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidgetstyle.h"

#include <QBoxLayout>
#include <QMetaType>

cTabBar::cTabBar(QWidget* parent)
    : QWidget(parent)
{
    // Makes the name UBYTE known to Qt's meta-type system, which a queued connection needs to
    // carry a signal argument of that type.
    qRegisterMetaType<UBYTE>("UBYTE");
}

cTabBar::~cTabBar()
{
    RemoveAllTabs();
}

void cTabBar::SetStyle(const sTabWidgetStyle* style)
{
    if (!style) {
        VX_REPORT_ERROR("Cannot SetStyle() without a style");
        return;
    }
    mStyle = style;
    // A widget takes one layout at a time, so the old one must go before the new one is
    // constructed on it. Deleting a layout leaves its widgets alive, and the loop below puts the
    // existing buttons into the new layout in the same order.
    delete mLayout;
    mLayout = style->mOrientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                                    : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(style->mTabSpacing);
    for (int index = 0; index < mStyledTabs.size(); ++index)
        mLayout->insertWidget(index, mStyledTabs[index]);
}

void cTabBar::SetTabController(cTabControllerAbstractQWidget* controller)
{
    // Cuts the link to the old controller while other receivers of TabSelected stay connected. If
    // that controller has been destroyed the QPointer is null and Qt has already dropped the
    // connection.
    if (mTabController)
        disconnect(this, &cTabBar::TabSelected, mTabController, nullptr);
    mTabController = controller;
    if (controller)
        connect(this, &cTabBar::TabSelected, controller,
                qOverload<UBYTE>(&cTabControllerAbstractQWidget::RequestTabChangeSlot));
}

void cTabBar::ShowTabGroup(cTabGroup* group)
{
    if (!mLayout) {
        VX_REPORT_ERROR("Cannot ShowTabGroup() before SetStyle()");
        return;
    }
    RemoveAllTabs();
    if (group)
        CreateStyledTabs(group->GetTabs());
}

void cTabBar::ShowTabList(const QList<cTab*>& tabs)
{
    if (!mLayout) {
        VX_REPORT_ERROR("Cannot ShowTabList() before SetStyle()");
        return;
    }
    if (mTabController) {
        VX_REPORT_ERROR("Cannot ShowTabList() where a TabController has been defined - use ShowTabGroup() instead.");
        return;
    }
    RemoveAllTabs();
    CreateStyledTabs(tabs);
}

void cTabBar::AddTab(cTab* tab)
{
    // The cap keeps the cast within a UBYTE; InsertTab refuses the tab once there are 255 buttons.
    InsertTab(static_cast<UBYTE>(std::min<int>(GetTabCount(), 255)), tab);
}

void cTabBar::InsertTab(UBYTE index, cTab* tab)
{
    if (!mLayout) {
        VX_REPORT_ERROR("Cannot InsertTab() before SetStyle()");
        return;
    }
    // An index equal to the count appends: with 3 buttons, 0 to 3 are accepted and 4 is reported.
    if (!tab || index > GetTabCount() || GetTabCount() >= 255) {
        VX_REPORT_ERROR("Cannot InsertTab() at %d: the bar holds %d tabs (at most 255)", index, GetTabCount());
        return;
    }
    CreateStyledTab(index, tab, tab->IsVisible());
    tab->setParent(this);
    if (tab->IsVisible()) {
        UpdateTabPositions();
        UpdateFixedDimension();
    }
}

void cTabBar::SetSelectedTab(UBYTE index)
{
    if (mSelectedTab)
        mSelectedTab->SetSelected(false);
    // An index past the last button, such as 255, leaves the bar without a selection.
    mSelectedTab = nullptr;
    if (index < GetTabCount()) {
        mSelectedTab = mStyledTabs[index];
        mSelectedTab->SetSelected(true);
    }
}

void cTabBar::SetTabHighlighted(UBYTE index, bool highlighted)
{
    if (index < GetTabCount())
        mStyledTabs[index]->SetHighlighted(highlighted);
}

void cTabBar::RemoveAllTabs()
{
    // Works on a copy, with the members emptied first, so that nothing reached during the
    // deletions finds a button that is going away.
    const QList<cStyledTab*> tabs = mStyledTabs;
    mStyledTabs.clear();
    mSelectedTab = nullptr;
    mFirstVisibleTab = nullptr;
    mLastVisibleTab = nullptr;
    for (cStyledTab* tab : tabs) {
        // The tab may outlive its button. Without the disconnect, its later visibility changes
        // would still run this bar's update slots.
        if (cTab* shown = tab->GetTab())
            disconnect(shown, nullptr, this, nullptr);
        if (mLayout)
            mLayout->removeWidget(tab);
        delete tab;
    }
}

void cTabBar::PrivateTabSelected(cStyledTab* tab)
{
    const qsizetype index = mStyledTabs.indexOf(tab);
    emit TabSelected(index < 0 || index > 255 ? UBYTE(255) : static_cast<UBYTE>(index));
}

int cTabBar::CountVisibleTabs() const
{
    int visible = 0;
    for (const cStyledTab* tab : mStyledTabs)
        if (tab->IsTabVisible())
            ++visible;
    return visible;
}

void cTabBar::UpdateFixedDimension()
{
    if (!mStyle || mStyle->mFreeLength != 0 || mStyle->mTabLength == 0)
        return;
    const int visible = CountVisibleTabs();
    // Without a visible button the bar keeps the length it has.
    if (visible == 0)
        return;
    // Spacing counts between buttons only: 4 visible tabs of 100 with a spacing of 10 give 4 * 100
    // + 3 * 10 = 430.
    const int length = std::min(visible * mStyle->mTabLength + (visible - 1) * mStyle->mTabSpacing, QWIDGETSIZE_MAX);
    if (mStyle->mOrientation == Qt::Horizontal)
        setFixedWidth(length);
    else
        setFixedHeight(length);
}

void cTabBar::UpdateTabPositions()
{
    cStyledTab* first = nullptr;
    cStyledTab* last = nullptr;
    for (cStyledTab* tab : mStyledTabs) {
        if (!tab->IsTabVisible())
            continue;
        if (!first)
            first = tab;
        last = tab;
    }
    if (!first) {
        VX_REPORT_ERROR("No visible tabs to show!");
        return;
    }
    // The marks move only when the button at that end has changed. A single visible button is both
    // first and last.
    if (first != mFirstVisibleTab) {
        if (mFirstVisibleTab)
            mFirstVisibleTab->SetFirst(false);
        first->SetFirst(true);
        mFirstVisibleTab = first;
    }
    if (last != mLastVisibleTab) {
        if (mLastVisibleTab)
            mLastVisibleTab->SetLast(false);
        last->SetLast(true);
        mLastVisibleTab = last;
    }
}

void cTabBar::CreateStyledTab(int index, cTab* tab, bool visible)
{
    auto* button = new cStyledTab(tab, mStyle, this);
    mLayout->insertWidget(index, button);
    button->setVisible(visible);
    // Unique, because a tab listed twice gets two buttons but needs each update slot to run just
    // once per change.
    connect(tab, &cTab::IsVisibleChanged, this, &cTabBar::UpdateFixedDimension, Qt::UniqueConnection);
    connect(tab, &cTab::IsVisibleChanged, this, &cTabBar::UpdateTabPositions, Qt::UniqueConnection);
    connect(button, &cStyledTab::TabSelected, this, &cTabBar::PrivateTabSelected);
    mStyledTabs.insert(index, button);
}

void cTabBar::CreateStyledTabs(const QList<cTab*>& tabs)
{
    const int count = std::min<int>(static_cast<int>(tabs.size()), 255);
    if (tabs.size() > count)
        VX_REPORT_ERROR("A tab bar shows at most 255 tabs: %d left out", static_cast<int>(tabs.size()) - count);
    // Null entries take no index: for tab, null, tab the second button is created at position 1,
    // not 2, so positions stay without gaps.
    for (int index = 0; index < count; ++index)
        if (tabs[index])
            CreateStyledTab(GetTabCount(), tabs[index], tabs[index]->IsVisible());
    UpdateTabPositions();
    UpdateFixedDimension();
}
