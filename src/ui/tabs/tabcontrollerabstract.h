// The logic of a tabbed area: holds the tab groups of the area (and owns them), shows one group at
// a time in a tab bar and changes the current tab on request. Before it leaves the current tab it
// asks the tab's leave check; a refusal keeps the request as a paused change, announces it as
// blocked, and ResumeTabChange issues it again later. Adding, showing and hiding the pages is the
// concrete controller's (cTabWidget, cMetaTabWidget).
//
// cTabControllerAbstractQWidget is the QWidget form with the signals and slots; the tab bar's
// TabSelected(UBYTE) goes to RequestTabChangeSlot(UBYTE). Indices and positions that do not exist
// are reported and ignored. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class cTab;
class cTabBar;
class cTabGroup;

class cTabControllerAbstract
{
public:
    cTabControllerAbstract() = default;
    // Deletes the groups (and through them the tabs no other group holds).
    virtual ~cTabControllerAbstract();

    cTabControllerAbstract(const cTabControllerAbstract&) = delete;
    cTabControllerAbstract& operator=(const cTabControllerAbstract&) = delete;

    virtual bool CanChangeTab();
    virtual void ResumeTabChange();

    void AddTabGroup(cTabGroup* group);
    void ShowTabGroup(cTabGroup* group);
    void ShowTabGroup(UBYTE index);
    void RequestTabChange(UBYTE index);
    void RequestTabChangeToTab(cTab* tab);
    void RequestTabChangeInGroup(cTabGroup* group, cTab* tab);
    void ReportTabGroupIsInvalid(cTabGroup* group);
    void AddAndShowTabPage(cTab* tab);

    cTab* GetCurrentTab() const;
    cTabGroup* GetActiveGroup() const { return mActiveGroup; }
    const QList<cTabGroup*>& GetTabGroups() const { return mTabGroups; }
    cTabBar* GetTabBar() const { return mTabBar; }
    bool IsSetup() const { return mIsSetup; }
    bool HasPausedChange() const { return mPausedGroup && mPausedTabIndex != 255; }

protected:
    virtual void AddTabPage(cTab* tab) = 0;
    virtual void ShowTabPage(cTab* tab) = 0;
    virtual void HideTabPage(cTab* tab) = 0;
    virtual void EmitTabChangeRequestBlocked() = 0;
    virtual void EmitAboutToChangeTab(UBYTE from, UBYTE to) = 0;
    virtual void EmitTabChanged(UBYTE index) = 0;

    void ClearPausedChange();

    bool mIsSetup = false;
    QPointer<cTabBar> mTabBar;

private:
    void ChangeTab(UBYTE index);

    QList<cTabGroup*> mTabGroups;
    cTabGroup* mActiveGroup = nullptr;
    cTabGroup* mPausedGroup = nullptr;
    UBYTE mPausedTabIndex = 255;
};

class cTabControllerAbstractQWidget : public QWidget, public cTabControllerAbstract
{
    Q_OBJECT

public:
    explicit cTabControllerAbstractQWidget(QWidget* parent = nullptr);
    ~cTabControllerAbstractQWidget() override;

signals:
    void TabChangeRequestBlocked();
    void AboutToChangeTab(UBYTE from, UBYTE to);
    void TabChanged(UBYTE index);

public slots:
    void RequestTabChangeSlot(UBYTE index);
    void RequestTabChangeSlot(cTab* tab);
    void ResumeTabChangeSlot();

protected:
    void EmitTabChangeRequestBlocked() override;
    void EmitAboutToChangeTab(UBYTE from, UBYTE to) override;
    void EmitTabChanged(UBYTE index) override;
};
