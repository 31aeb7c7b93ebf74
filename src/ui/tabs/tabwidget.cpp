/*
 * Builds a tab bar and a page pane in one of three ways and passes the requests to add, show or
 * hide a tab's page on to that pane. Each way makes this widget the bar's controller and records
 * whether the bar is its own, which decides what the destructor does with it. Until one of them
 * has run there is no pane, and page requests end in an error report.
 */
#include "ui/tabs/tabwidget.h"

#include "net/core/errorreport.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabpane.h"
#include "ui/tabs/tabwidgetstyle.h"

#include <QBoxLayout>

cTabWidget::cTabWidget(QWidget* parent)
    : cTabControllerAbstractQWidget(parent)
{
}

cTabWidget::~cTabWidget()
{
    if (mTabBar) {
        if (mTabBarIsExternal) {
            // The bar lives on; the tabs it shows die with the groups.
            mTabBar->RemoveAllTabs();
            // The bar outlives this widget, so it has to let go of its controller before the
            // controller is gone.
            mTabBar->SetTabController(nullptr);
        } else {
            delete mTabBar.data();
        }
    }
    // Deleted here because the QWidget destructor would delete this child only after the members
    // of this class are gone.
    delete mPane;
    mPane = nullptr;
}

bool cTabWidget::RefuseSecondSetup() const
{
    if (mIsSetup)
        VX_REPORT_ERROR("Setup() called on TabWidget more than once.");
    return mIsSetup;
}

void cTabWidget::Setup(QRect tabBarRect, QRect paneRect, const sTabWidgetStyle* style)
{
    if (RefuseSecondSetup())
        return;
    auto* bar = new cTabBar(this);
    bar->setGeometry(tabBarRect);
    bar->SetStyle(style);
    bar->SetTabController(this);
    mTabBar = bar;
    // The flag starts out true; without this line the destructor would treat the widget's own bar
    // as a borrowed one.
    mTabBarIsExternal = false;
    mPane = new cTabPane(style, this);
    mPane->setGeometry(paneRect);
    mIsSetup = true;
}

void cTabWidget::Setup(cTabBar* tabBar, const sTabWidgetStyle* style)
{
    if (RefuseSecondSetup())
        return;
    if (!tabBar) {
        VX_REPORT_ERROR("Setup() called on TabWidget without a tab bar");
        // Nothing has been built and mIsSetup is still false, so a later call with a bar is
        // accepted.
        return;
    }
    mTabBar = tabBar;
    tabBar->SetTabController(this);
    mTabBarIsExternal = true;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPane = new cTabPane(style, this);
    layout->addWidget(mPane);
    mIsSetup = true;
}

void cTabWidget::SetupWithOwnTabBar(UWORD size, UWORD spacing, const sTabWidgetStyle* style)
{
    // Callers set a widget up once; a second setup of any kind is refused.
    if (RefuseSecondSetup())
        return;
    auto* bar = new cTabBar(this);
    bar->SetStyle(style);
    bar->SetTabController(this);
    mTabBar = bar;
    mTabBarIsExternal = false;
    QBoxLayout* layout = nullptr;
    // The style must not be null here, since its orientation picks the layout. With a horizontal
    // style, size 40 and spacing 5, the bar is fixed at 40 pixels high and the pane starts 5
    // pixels below it.
    if (style->mOrientation == Qt::Horizontal) {
        layout = new QVBoxLayout(this);
        bar->setFixedHeight(size);
    } else {
        layout = new QHBoxLayout(this);
        bar->setFixedWidth(size);
    }
    mPane = new cTabPane(style, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(bar);
    layout->addWidget(mPane);
    mIsSetup = true;
}

bool cTabWidget::HasPane(const char* operation) const
{
    if (!mPane)
        VX_REPORT_ERROR("%s called on TabWidget before Setup()", operation);
    return mPane != nullptr;
}

void cTabWidget::SetPaneContentsMargins(int left, int top, int right, int bottom)
{
    if (HasPane("SetPaneContentsMargins()"))
        mPane->SetPageContentsMargins(left, top, right, bottom);
}

void cTabWidget::ReleaseExternalControl()
{
    cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    QWidget* connected = manager ? manager->GetConnectedWidget() : nullptr;
    // A control connected from elsewhere in the interface keeps its connection.
    if (connected && isAncestorOf(connected))
        manager->DisconnectWidget(connected);
}

void cTabWidget::AddTabPage(cTab* tab)
{
    if (HasPane("AddTabPage()"))
        mPane->AddPage(tab);
}

void cTabWidget::ShowTabPage(cTab* tab)
{
    if (!HasPane("ShowTabPage()") || !tab)
        return;
    QWidget* page = tab->GetPage();
    // Leaving before the release means that asking for the page already current does not detach a
    // control in use on it.
    if (!page || page == mPane->GetCurrentPage())
        return;
    ReleaseExternalControl();
    // A page stored late and not added yet joins the stack now.
    mPane->AddPage(tab);
    mPane->SetCurrentPage(page);
}

void cTabWidget::HideTabPage(cTab* tab)
{
    if (!HasPane("HideTabPage()") || !tab || !tab->GetPage())
        return;
    ReleaseExternalControl();
    tab->GetPage()->hide();
}
