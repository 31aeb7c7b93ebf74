// The row (or column) of tab buttons of a tabbed area. It shows the tabs of a tab group (or a list
// of tabs) as cStyledTab buttons in a box layout, in the look of its sTabWidgetStyle, and reports a
// press on a button as TabSelected(index). The bar never changes tab by itself: its controller
// decides (leave checks, page switching) and then calls SetSelectedTab. It follows the tabs' label,
// icon and visibility changes, and with a fixed tab length it fixes its own length to the visible
// buttons.
//
// Indices are UBYTE: at most 255 buttons, 255 stands for no button. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
class cStyledTab;
class cTab;
class cTabControllerAbstractQWidget;
class cTabGroup;
struct sTabWidgetStyle;

class cTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit cTabBar(QWidget* parent = nullptr);
    ~cTabBar() override;

    // Stores the style (not owned) and lays the bar out in its orientation; needed before any tab.
    void SetStyle(const sTabWidgetStyle* style);
    const sTabWidgetStyle* GetStyle() const { return mStyle; }
    // Presses become the controller's change requests; null forgets the controller.
    void SetTabController(cTabControllerAbstractQWidget* controller);

    void ShowTabGroup(cTabGroup* group);
    // Only on a bar without a controller: the controller shows groups.
    void ShowTabList(const QList<cTab*>& tabs);
    // The bar becomes the tab's Qt parent.
    void AddTab(cTab* tab);
    void InsertTab(UBYTE index, cTab* tab);

    void SetSelectedTab(UBYTE index);
    void SetTabHighlighted(UBYTE index, bool highlighted);
    void RemoveAllTabs();

    int GetTabCount() const { return static_cast<int>(mStyledTabs.size()); }
    cStyledTab* GetStyledTab(int index) const { return mStyledTabs.value(index); }
    cStyledTab* GetSelectedTab() const { return mSelectedTab; }
    cStyledTab* GetFirstVisibleTab() const { return mFirstVisibleTab; }
    cStyledTab* GetLastVisibleTab() const { return mLastVisibleTab; }

signals:
    void TabSelected(UBYTE index);

public slots:
    void PrivateTabSelected(cStyledTab* tab);
    void UpdateFixedDimension();
    void UpdateTabPositions();

private:
    void CreateStyledTab(int index, cTab* tab, bool visible);
    void CreateStyledTabs(const QList<cTab*>& tabs);
    int CountVisibleTabs() const;

    QBoxLayout* mLayout = nullptr;
    QPointer<cTabControllerAbstractQWidget> mTabController;
    const sTabWidgetStyle* mStyle = nullptr;
    QList<cStyledTab*> mStyledTabs;
    cStyledTab* mSelectedTab = nullptr;
    cStyledTab* mFirstVisibleTab = nullptr;
    cStyledTab* mLastVisibleTab = nullptr;
};
