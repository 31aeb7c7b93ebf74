/*
 * Sets up the tab bar and then works through two slots: a tab change finds or makes the page of
 * the current tab and hands it over as the current sub form, and a permission change shows or
 * hides the editor's tab. Each tab holds its own page, which is how a later visit knows there is
 * nothing to make. The constructor sets both going itself, so the first page is there before it
 * returns.
 */
#include "touchscreen/forms/scenes/scenestabform.h"

#include "console/managers/uiuserprofilemanager.h"
#include "console/show/scenesafesnetobject.h"
#include "model/scenes/scenesafeparameters.h"
#include "touchscreen/forms/scenes/scenepagestyles.h"
#include "touchscreen/forms/scenes/sceneplaylistform.h"
#include "touchscreen/forms/scenes/scenesafesform.h"
#include "touchscreen/forms/scenes/scenesform.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui_scenestabform.h"

cScenesTabForm::cScenesTabForm(QWidget* parent, const sScenePageServices& services)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cScenesTabForm>())
    , mServices(services)
{
    SetHelpLinks(QStringLiteral("Scenes"));
    mUi->setupUi(this);
    mUi->mNorthToolbar->SetTitle(tr("Scenes", "Page title"));

    const auto makeTab = [this](const QString& label) {
        auto* tab = new cTab(label, nullptr);
        tab->setParent(this);
        tab->setObjectName(label + QLatin1String(" Tab"));
        return tab;
    };
    mSceneManagerTab = makeTab(tr("Scene Manager", "Tab label"));
    mCueListEditorTab = makeTab(tr("Cue List Editor", "Tab label"));
    mSceneSafesTab = makeTab(tr("Scene Safes", "Tab label"));
    mTabGroup = new cTabGroup;
    mTabGroup->AddTab(mSceneManagerTab);
    mTabGroup->AddTab(mCueListEditorTab);
    mTabGroup->AddTab(mSceneSafesTab);

    mUi->mTabBar->SetStyle(&kTabStyle);
    mUi->mTabWidget->Setup(mUi->mTabBar, &kTabStyle);
    mUi->mTabWidget->AddTabGroup(mTabGroup);

    // Connected before the group is shown, as showing it reports the first tab: connected later,
    // that first report would be lost and the page area stay empty until another tab is chosen.
    connect(mUi->mTabWidget, &cTabWidget::TabChanged, this, &cScenesTabForm::TabChanged);
    mUi->mTabWidget->ShowTabGroup(mTabGroup);

    if (cUIUserProfileManager* users = mServices.mUsers) {
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cScenesTabForm::PermissionChanged);
        // Runs the slot once for each permission number so the tab starts from the current user's
        // rights; all but PERMISSION_SCENE_EDIT return at once.
        for (int p = 0; p < ScenePages::kNumberOfPermissions; ++p)
            PermissionChanged(users->CurrentUserHasPermission(eUserPermissions(p)), eUserPermissions(p));
    }
}

cScenesTabForm::~cScenesTabForm() = default;

void cScenesTabForm::TabChanged()
{
    cTab* tab = mUi->mTabWidget->GetCurrentTab();
    if (tab == nullptr)
        return;
    // The cast gives null for a tab that has no page yet, and the code below then makes one.
    if (auto* page = qobject_cast<cFormBase*>(tab->GetPage())) {
        SetCurrentSubForm(page);
        return;
    }
    cFormBase* page = nullptr;
    if (tab == mSceneManagerTab)
        page = mScenesForm = new cScenesForm(mServices.mPlaylists, this, mServices);
    else if (tab == mCueListEditorTab)
        page = mPlaylistForm = new cScenePlaylistForm(mServices.mPlaylists, this, mServices);
    else if (tab == mSceneSafesTab)
        page = mSceneSafesForm = new cSceneSafesForm(cSceneSafesNetObject::kObjectName, sSceneSafeManagerParameters::kSceneSafeManagerName,
                                                     cSceneSafesForm::SCENE_SAFES_DISPLAY_MODE, this);
    if (page == nullptr)
        return;
    AddSubForm(page);
    // AddAndShowTabPage gets only the tab, so the page must be set on it first.
    tab->SetPage(page);
    mUi->mTabWidget->AddAndShowTabPage(tab);
    SetCurrentSubForm(page);
}

void cScenesTabForm::PermissionChanged(bool allowed, eUserPermissions permission)
{
    if (permission != PERMISSION_SCENE_EDIT)
        return;
    // Hiding the current tab moves the group to its nearest visible tab, the Scene Manager.
    mCueListEditorTab->SetVisible(allowed);
}
