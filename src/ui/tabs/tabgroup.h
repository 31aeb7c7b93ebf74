// An ordered list of tabs with one current tab, held by exactly one tab controller (its owner,
// which deletes it). The position of a tab in the list is its index; 255 (kNoTab) stands for no
// tab. When the current tab is hidden the group picks the nearest visible tab, to the left first,
// and asks its owner to show it; with none left it tells the owner that the group is invalid.
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QList>
#include <QString>

class QWidget;
class cTab;
class cTabControllerAbstract;

inline constexpr UBYTE kNoTab = 255;

class cTabGroup
{
public:
    cTabGroup() = default;
    // Lets every tab go (tabs no other group holds are deleted).
    virtual ~cTabGroup();

    cTabGroup(const cTabGroup&) = delete;
    cTabGroup& operator=(const cTabGroup&) = delete;

    // Appends the tab; the first tab added becomes current (also a hidden one).
    void AddTab(cTab* tab);
    // A new tab without a leave check, appended.
    void AddNewTab(const QString& label, QWidget* page);

    const QList<cTab*>& GetTabs() const { return mTabs; }
    int GetTabCount() const { return static_cast<int>(mTabs.size()); }
    cTab* GetCurrentTab() const { return mCurrentTab; }
    void SetCurrentTab(cTab* tab) { mCurrentTab = tab; }
    // 0 without a current tab; the current tab's first index; kNoTab when it is not listed.
    UBYTE GetCurrentTabIndex() const;

    cTabControllerAbstract* GetOwner() const { return mOwner; }
    // Claims the group for the controller; false when it has an owner already.
    bool SetOwner(cTabControllerAbstract* owner);

    // The visible tab nearest to the current index, searching left first; null when none.
    cTab* FindReplacementTab(cTab* excluded) const;
    // Called by cTab::SetVisible for each of its groups.
    void TabVisibilityChanged(cTab* tab, bool visible);

private:
    QList<cTab*> mTabs;
    cTab* mCurrentTab = nullptr;
    cTabControllerAbstract* mOwner = nullptr;
};
