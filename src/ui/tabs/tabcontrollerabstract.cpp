/*
 * Changes the shown tab in two stages: a request drops any paused change, validates its target and
 * asks the leave check, then ChangeTab moves the bar, the group and the page and announces the
 * result. A refused request is kept as a group and an index until it is resumed or another request
 * replaces it. The logic class is no QObject, so it announces changes through its Emit hooks,
 * which the QWidget class at the end turns into signals.
 */
#include "ui/tabs/tabcontrollerabstract.h"

#include "net/core/errorreport.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"

cTabControllerAbstract::~cTabControllerAbstract()
{
    // Each group leaves the list before it is deleted, so the list holds no dead pointer while the
    // group releases its tabs.
    while (!mTabGroups.isEmpty())
        delete mTabGroups.takeFirst();
    mActiveGroup = nullptr;
    mPausedGroup = nullptr;
}

bool cTabControllerAbstract::CanChangeTab()
{
    // Without a current tab there is no leave check to ask, so the change may go ahead.
    if (!mActiveGroup || !mActiveGroup->GetCurrentTab())
        return true;
    return mActiveGroup->GetCurrentTab()->CanLeave();
}

void cTabControllerAbstract::ClearPausedChange()
{
    mPausedGroup = nullptr;
    mPausedTabIndex = 255;
}

void cTabControllerAbstract::AddTabGroup(cTabGroup* group)
{
    if (!group)
        return;
    // Claiming the group comes before listing it. A group added twice is refused here too; listed
    // twice, it would be deleted twice by the destructor.
    if (!group->SetOwner(this)) {
        VX_REPORT_ERROR("Can't add a cTabGroup which already has an owner! (did you add this TabGroup to more than "
                        "one TabWidget?)");
        return;
    }
    mTabGroups.append(group);
    for (cTab* tab : group->GetTabs())
        AddTabPage(tab);
}

void cTabControllerAbstract::ShowTabGroup(UBYTE index)
{
    if (!mIsSetup) {
        VX_REPORT_ERROR("Can't ShowTabSet() before the TabWidget is Setup()");
        return;
    }
    if (index >= mTabGroups.size()) {
        VX_REPORT_ERROR("Tab group %d does not exist on this TabWidget (%d groups)", index,
                        static_cast<int>(mTabGroups.size()));
        return;
    }
    ShowTabGroup(mTabGroups[index]);
}

void cTabControllerAbstract::ShowTabGroup(cTabGroup* group)
{
    // Comes before the checks, so even a call that fails them, or names the group already shown,
    // forgets an earlier paused change.
    ClearPausedChange();
    if (!mIsSetup) {
        VX_REPORT_ERROR("Can't ShowTabGroup() before the TabWidget is Setup()");
        return;
    }
    if (!group || !mTabGroups.contains(group)) {
        VX_REPORT_ERROR("TabGroup does not exist on this TabWidget: AddTabGroup first!");
        return;
    }
    if (group == mActiveGroup)
        return;
    // Asks the tab of the group still on show, since mActiveGroup has not moved yet. The index
    // kept for later is the new group's own current tab.
    if (!CanChangeTab()) {
        mPausedGroup = group;
        mPausedTabIndex = group->GetCurrentTabIndex();
        EmitTabChangeRequestBlocked();
        return;
    }
    mActiveGroup = group;
    if (group->GetTabs().isEmpty()) {
        VX_REPORT_ERROR("No tabs to display!");
        return;
    }
    if (mTabBar)
        mTabBar->ShowTabGroup(group);
    // The leave check has passed above, so this goes straight to ChangeTab. Unlike
    // RequestTabChange, this path does not emit AboutToChangeTab.
    ChangeTab(group->GetCurrentTabIndex());
}

void cTabControllerAbstract::RequestTabChange(UBYTE index)
{
    ClearPausedChange();
    if (!mActiveGroup)
        return;
    if (index >= mActiveGroup->GetTabCount()) {
        VX_REPORT_ERROR("Tab index %d is out of range (the shown group has %d tabs)", index,
                        mActiveGroup->GetTabCount());
        return;
    }
    if (CanChangeTab()) {
        // Emitted while the old tab is still current, so slots can act on the state before the
        // change.
        EmitAboutToChangeTab(mActiveGroup->GetCurrentTabIndex(), index);
        ChangeTab(index);
    } else {
        mPausedGroup = mActiveGroup;
        mPausedTabIndex = index;
        EmitTabChangeRequestBlocked();
    }
}

void cTabControllerAbstract::ChangeTab(UBYTE index)
{
    // The group may have changed under a leave check or a slot: check again.
    if (!mActiveGroup || index >= mActiveGroup->GetTabCount()) {
        VX_REPORT_ERROR("Tab index %d is out of range of the shown group", index);
        return;
    }
    if (mTabBar)
        mTabBar->SetSelectedTab(index);
    cTab* tab = mActiveGroup->GetTabs().at(index);
    mActiveGroup->SetCurrentTab(tab);
    ShowTabPage(tab);
    // Comes last, when the bar, the group and the page have all been given the new tab.
    EmitTabChanged(index);
}

void cTabControllerAbstract::RequestTabChangeToTab(cTab* tab)
{
    if (!mActiveGroup || !tab)
        return;
    // Position 255 is excluded because that value stands for no tab. A tab outside the active
    // group is ignored without a report.
    const qsizetype index = mActiveGroup->GetTabs().indexOf(tab);
    if (index >= 0 && index < 255)
        RequestTabChange(static_cast<UBYTE>(index));
}

void cTabControllerAbstract::RequestTabChangeInGroup(cTabGroup* group, cTab* tab)
{
    // For a group that is not on show nothing happens here; cTabGroup records the replacement
    // itself, and it is used when the group is shown.
    if (group && group == mActiveGroup)
        RequestTabChangeToTab(tab);
}

void cTabControllerAbstract::ReportTabGroupIsInvalid(cTabGroup* group)
{
    if (!group || group != mActiveGroup)
        return;
    VX_REPORT_ERROR("No replacement tabs to show within active group! Handle this with an explicit ShowTabGroup.");
    if (mTabBar)
        mTabBar->RemoveAllTabs();
    // The group still knows its current tab here, because TabVisibilityChanged clears it only
    // after this call returns.
    if (cTab* current = group->GetCurrentTab())
        HideTabPage(current);
    mActiveGroup = nullptr;
}

void cTabControllerAbstract::AddAndShowTabPage(cTab* tab)
{
    if (!tab)
        return;
    AddTabPage(tab);
    ShowTabPage(tab);
}

cTab* cTabControllerAbstract::GetCurrentTab() const
{
    return mActiveGroup ? mActiveGroup->GetCurrentTab() : nullptr;
}

void cTabControllerAbstract::ResumeTabChange()
{
    if (!HasPausedChange()) {
        VX_REPORT_ERROR("Can't ResumeTabChange() with no paused state.");
        return;
    }
    // Copied first, because RequestTabChange and ShowTabGroup both begin by clearing the paused
    // members. Both ask the leave check again, so the change can end up paused once more.
    cTabGroup* group = mPausedGroup;
    const UBYTE index = mPausedTabIndex;
    if (group == mActiveGroup) {
        RequestTabChange(index);
        return;
    }
    // ShowTabGroup lands on the group's current tab, so the paused index is made current
    // beforehand. If the group has become too short for it, the group's own current tab is used.
    if (index < group->GetTabCount())
        group->SetCurrentTab(group->GetTabs().at(index));
    ShowTabGroup(group);
}

cTabControllerAbstractQWidget::cTabControllerAbstractQWidget(QWidget* parent)
    : QWidget(parent)
{
}

cTabControllerAbstractQWidget::~cTabControllerAbstractQWidget() = default;

void cTabControllerAbstractQWidget::RequestTabChangeSlot(UBYTE index)
{
    RequestTabChange(index);
}

void cTabControllerAbstractQWidget::RequestTabChangeSlot(cTab* tab)
{
    RequestTabChangeToTab(tab);
}

void cTabControllerAbstractQWidget::ResumeTabChangeSlot()
{
    ResumeTabChange();
}

void cTabControllerAbstractQWidget::EmitTabChangeRequestBlocked()
{
    emit TabChangeRequestBlocked();
}

void cTabControllerAbstractQWidget::EmitAboutToChangeTab(UBYTE from, UBYTE to)
{
    emit AboutToChangeTab(from, to);
}

void cTabControllerAbstractQWidget::EmitTabChanged(UBYTE index)
{
    emit TabChanged(index);
}
