/*
 * Lets a bar of section tabs drive a second tab controller: choosing a tab shows its inner group
 * there, while permission to change and resuming are passed on to that controller.
 */
#include "ui/tabs/metatabwidget.h"

#include "net/core/errorreport.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"

cMetaTabWidget::cMetaTabWidget(QWidget* parent)
    : cTabControllerAbstractQWidget(parent)
{
}

// The bar is a child that points back to this controller, so it goes first, while this object is
// still whole.
cMetaTabWidget::~cMetaTabWidget()
{
    delete mTabBar.data();
}

void cMetaTabWidget::Setup(cTabGroup* group, cTabControllerAbstractQWidget* inner, const sTabWidgetStyle* style)
{
    // A rejected call changes nothing, so after missing arguments Setup can be called again.
    if (mIsSetup) {
        VX_REPORT_ERROR("Setup() called on SuperTabWidget more than once.");
        return;
    }
    if (!inner || !style) {
        VX_REPORT_ERROR("Setup() called on SuperTabWidget without an inner controller or a style");
        return;
    }
    // Set before the group is shown, because ShowTabPage and CanChangeTab work through it.
    mInnerController = inner;
    auto* bar = new cTabBar(this);
    bar->setGeometry(rect());
    bar->SetStyle(style);
    bar->SetTabController(this);
    mTabBar = bar;
    mIsSetup = true;
    AddTabGroup(group);
    ShowTabGroup(group);
    connect(this, &cTabControllerAbstractQWidget::TabChangeRequestBlocked, inner,
            &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
}

bool cMetaTabWidget::CanChangeTab()
{
    return mInnerController ? mInnerController->CanChangeTab() : true;
}

void cMetaTabWidget::ResumeTabChange()
{
    // This widget's own paused change comes first; otherwise the request goes to the inner
    // controller.
    if (HasPausedChange())
        cTabControllerAbstractQWidget::ResumeTabChange();
    else if (mInnerController)
        mInnerController->ResumeTabChange();
    else
        VX_REPORT_ERROR("Can't ResumeTabChange() with no paused state.");
}

void cMetaTabWidget::AddTabPage(cTab*)
{
}

// A tab without an inner group leaves the inner controller as it is.
void cMetaTabWidget::ShowTabPage(cTab* tab)
{
    if (mInnerController && tab && tab->GetInnerGroup())
        mInnerController->ShowTabGroup(tab->GetInnerGroup());
}

void cMetaTabWidget::HideTabPage(cTab*)
{
}
