/*
 * Keeps the tabs in order and replaces the current one when it is hidden. Membership is recorded
 * on both sides, in the group's list and in the tab's.
 */
#include "ui/tabs/tabgroup.h"

#include "ui/tabs/tab.h"
#include "ui/tabs/tabcontrollerabstract.h"

cTabGroup::~cTabGroup()
{
    // Emptied before the release, since RemoveFromGroup may delete the tab.
    const QList<cTab*> tabs = mTabs;
    mTabs.clear();
    mCurrentTab = nullptr;
    for (cTab* tab : tabs)
        tab->RemoveFromGroup(this);
}

void cTabGroup::AddTab(cTab* tab)
{
    if (!tab)
        return;
    mTabs.append(tab);
    tab->AddToGroup(this);
    if (!mCurrentTab)
        mCurrentTab = tab;
}

void cTabGroup::AddNewTab(const QString& label, QWidget* page)
{
    AddTab(new cTab(label, page));
}

UBYTE cTabGroup::GetCurrentTabIndex() const
{
    if (!mCurrentTab)
        return 0;
    const qsizetype index = mTabs.indexOf(mCurrentTab);
    return (index < 0 || index >= kNoTab) ? kNoTab : static_cast<UBYTE>(index);
}

bool cTabGroup::SetOwner(cTabControllerAbstract* owner)
{
    if (mOwner)
        return false;
    mOwner = owner;
    return true;
}

cTab* cTabGroup::FindReplacementTab(cTab* excluded) const
{
    const int count = GetTabCount();
    const int start = GetCurrentTabIndex();
    auto qualifies = [&](int index) {
        return index >= 0 && index < count && mTabs[index] != excluded && mTabs[index]->IsVisible();
    };
    // With current tab 2 excluded and 1 hidden, this tries 2, 1 and takes 0 before 3 is
    // considered. The clamp lets kNoTab start at the last tab.
    for (int index = std::min(start, count - 1); index >= 0; --index)
        if (qualifies(index))
            return mTabs[index];
    for (int index = start; index < count; ++index)
        if (qualifies(index))
            return mTabs[index];
    return nullptr;
}

void cTabGroup::TabVisibilityChanged(cTab* tab, bool visible)
{
    if (visible || tab != mCurrentTab)
        return;
    if (cTab* replacement = FindReplacementTab(tab)) {
        if (mOwner)
            mOwner->RequestTabChangeInGroup(this, replacement);
        // Set after the request, because the controller reads the old current tab for its leave
        // check and for AboutToChangeTab.
        mCurrentTab = replacement;
    } else {
        if (mOwner)
            mOwner->ReportTabGroupIsInvalid(this);
        mCurrentTab = nullptr;
    }
}
