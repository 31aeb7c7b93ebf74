/*
 * Sets up the tab row of the meters page and fills it on demand. The constructor makes empty tabs
 * only; TabChanged looks at the current tab, reuses its page if it has one, and otherwise builds
 * the matching form, hooks it up as sub-form and tab page and makes it current. The tab pointers
 * kept as members are what TabChanged compares to choose the form, so a new tab needs a branch
 * there as well.
 */
#include "touchscreen/forms/meters/parentmeteringform.h"

#include "touchscreen/forms/meters/custommeteringform.h"
#include "touchscreen/forms/meters/fxmeteringform.h"
#include "touchscreen/forms/meters/inputmeteringform.h"
#include "touchscreen/forms/meters/mixmeteringform.h"
#include "touchscreen/forms/meters/rtaform.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui_parentmeteringform.h"

#include <QCoreApplication>

cParentMeteringForm::cParentMeteringForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cParentMeteringForm)
{
    SetHelpLinks(QStringLiteral("Meters"));
    mUi->setupUi(this);
    mUi->mNorthToolbar->SetTitle(tr("Meters", "Page title"));

    const auto makeTab = [this](const QString& label) {
        auto* tab = new cTab(label, nullptr);
        tab->setParent(this);
        tab->setObjectName(label + QLatin1String(" Tab"));
        return tab;
    };
    const auto tabLabel = [](const char* label) {
        return QCoreApplication::translate("cUICommonTr", label, "Tab label");
    };
    mInputsTab = makeTab(tabLabel("Inputs"));
    mFXTab = makeTab(tabLabel("FX"));
    mMixTab = makeTab(tabLabel("Mix"));
    // Screen names may contain a line break; it becomes a space, so the tab label and the object
    // name derived from it stay on one line.
    for (int n = 0; n < 4; ++n)
        mCustomTabs[std::size_t(n)] =
            makeTab(cCustomMeteringForm::GetScreenName(UBYTE(n)).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    mRTATab = makeTab(tabLabel("RTA"));

    mTabGroup = new cTabGroup;
    mTabGroup->AddTab(mInputsTab);
    mTabGroup->AddTab(mFXTab);
    mTabGroup->AddTab(mMixTab);
    for (cTab* tab : mCustomTabs)
        mTabGroup->AddTab(tab);
    mTabGroup->AddTab(mRTATab);

    mUi->mTabBar->SetStyle(&kTabBarStyle);
    mUi->mTabWidget->Setup(mUi->mTabBar, &kTabWidgetStyle);
    mUi->mTabWidget->SetPaneContentsMargins(0, 0, 0, 0);
    mUi->mTabWidget->AddTabGroup(mTabGroup);
    // Connected before ShowTabGroup, so that a change reported while the group is first shown
    // already reaches TabChanged and gets its page built.
    connect(mUi->mTabWidget, &cTabWidget::TabChanged, this, &cParentMeteringForm::TabChanged);
    mUi->mTabWidget->ShowTabGroup(mTabGroup);
}

cParentMeteringForm::~cParentMeteringForm()
{
    // Frees just the generated struct of pointers; the widgets belong to the Qt parent tree.
    delete mUi;
}

void cParentMeteringForm::TabChanged()
{
    cTab* tab = mUi->mTabWidget->GetCurrentTab();
    if (tab == nullptr)
        return;
    // The cast gives null for a tab without a page, which is the sign that the page is still to be
    // made.
    if (auto* page = qobject_cast<cFormBase*>(tab->GetPage())) {
        SetCurrentSubForm(page);
        return;
    }
    cFormBase* page = nullptr;
    if (tab == mInputsTab) {
        page = mInputMeteringForm = new cInputMeteringForm(nullptr);
    } else if (tab == mFXTab) {
        page = mFXMeteringForm = new cFXMeteringForm(nullptr);
    } else if (tab == mMixTab) {
        page = mMixMeteringForm = new cMixMeteringForm(nullptr);
    } else if (tab == mRTATab) {
        page = mRTAForm = new cRTAForm(nullptr);
    } else {
        // The index of the matching tab is also the screen number: the third custom tab gives n =
        // 2, screen 2 and slot 2 of mCustomMeteringForms.
        for (int n = 0; n < 4; ++n) {
            if (tab != mCustomTabs[std::size_t(n)])
                continue;
            auto* custom = new cCustomMeteringForm(QStringLiteral("Metering Screen"), UBYTE(n), false, false, nullptr);
            custom->CreateSetupMenu();
            page = mCustomMeteringForms[std::size_t(n)] = custom;
        }
    }
    // A tab that matches none of the members gets no page, and the current sub-form stays as it
    // was.
    if (page == nullptr)
        return;
    AddSubForm(page);
    // The tab gets its page before it is shown: should showing it report another tab change,
    // TabChanged finds the page and does not build a second one.
    tab->SetPage(page);
    mUi->mTabWidget->AddAndShowTabPage(tab);
    SetCurrentSubForm(page);
}
