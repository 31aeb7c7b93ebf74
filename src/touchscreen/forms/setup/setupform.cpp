/*
 * Builds a two-level tab page from two constant tables: an outer row of groups and, inside each, a
 * row of tabs. Pages are made late: selecting a tab runs TabChanged, which goes through
 * CreateGroupPage and CreatePage if the tab has no page yet, while RefreshDimmer can build its
 * page ahead of that. kTabs, mTabs and mPages share one index; a null in mTabs means the tab is
 * not offered here, a null in mPages that the page is not built or was released.
 * ReleaseHiddenPages deletes pages to be rebuilt on demand, and PermissionChanged shows or hides
 * tabs without touching their pages.
 */
#include "touchscreen/forms/setup/setupform.h"

#include "console/managers/uiuserprofilemanager.h"
#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"
#include "touchscreen/forms/amm/ammsetupform.h"
#include "touchscreen/forms/audio/audiosyncform.h"
#include "touchscreen/forms/audio/paflform.h"
#include "touchscreen/forms/audio/siggenassignmentform.h"
#include "touchscreen/forms/audio/talkbackassignmentform.h"
#include "touchscreen/forms/control/brightnesssetupform.h"
#include "touchscreen/forms/control/midiform.h"
#include "touchscreen/forms/control/nameandcolourform.h"
#include "touchscreen/forms/control/stripassignmentsform.h"
#include "touchscreen/forms/control/surfacepreferencesform.h"
#include "touchscreen/forms/config/factorysetupform.h"
#include "touchscreen/forms/config/mixerconfigform.h"
#include "touchscreen/forms/config/networkform.h"
#include "touchscreen/forms/config/userprofilesform.h"
#include "touchscreen/forms/optioncards/optioncardform.h"
#include "touchscreen/forms/setup/librarymanagerform.h"
#include "touchscreen/forms/setup/showmanagerform.h"
#include "touchscreen/forms/utility/calibrateform.h"
#include "touchscreen/forms/utility/datetimeform.h"
#include "touchscreen/forms/utility/eventlogform.h"
#include "touchscreen/forms/utility/firmwareupdateform.h"
#include "touchscreen/forms/softkeys/softkeysetupform.h"
#include "touchscreen/forms/usbaudio/usbaudiomanagerform.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabpane.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui/utility/widgetutility.h"
#include "ui_setupform.h"

#include <QColor>
#include <QFileInfo>

namespace {

// Exclusive upper bound of the permission values the constructor queries, so 0 to 39. A permission
// numbered 40 or higher would get no starting state and take effect only at its first change
// signal.
constexpr int kPermissionCount = 40;

// One row of kTabs. A row's position must equal its eSetupTab value: label, group and flags come
// from the row, while CreatePage switches on the enum, so a row out of place would put one tab's
// label on another tab's page. Too few rows still compile and leave zeroed ones with a null label.
struct sSetupTabDefinition
{
    // Source text only, since a constexpr table cannot call tr(); the constructor translates it
    // when it makes the tab.
    const char* mLabel;
    const char* mPageClass;
    // Index into mGroups, mMetaTabs and kGroups. Tabs join their group in table order, which sets
    // their order in the inner row.
    int mGroup;
    // On other hosts no tab is created and the mTabs entry stays null, so code using such a tab
    // has to test for null.
    bool mConsoleOnly;
    // The tab asks its page's IsLeaveAllowed() before it may be left.
    bool mFormLeaveCheck;
    // ReleaseHiddenPages may delete the page while it is not visible. Where this is false (USB
    // Audio, Dimmer, Diagnostics) a page, once built, is kept by that method.
    bool mReleasedBeforeRecall;
};

// In group and tab order (cSetupForm::eSetupTab).
constexpr std::array<sSetupTabDefinition, cSetupForm::TAB_COUNT> kTabs { {
    { QT_TRANSLATE_NOOP("cSetupForm", "PAFL"), "cPAFLForm", cSetupForm::GROUP_AUDIO, false, false, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Talkback"), "cTalkbackAssignmentForm", cSetupForm::GROUP_AUDIO,
      false, false, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "SigGen"), "cSigGenAssignmentForm", cSetupForm::GROUP_AUDIO, false,
      false, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "AMM"), "cAMMSetupForm", cSetupForm::GROUP_AUDIO, false, false, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "USB Audio"), "cUSBAudioManagerForm", cSetupForm::GROUP_AUDIO, true,
      false, false },
    { QT_TRANSLATE_NOOP("cSetupForm", "Audio Sync"), "cAudioSyncForm", cSetupForm::GROUP_AUDIO, false,
      false, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "I/O Port"), "cOptionCardForm", cSetupForm::GROUP_AUDIO, true, false,
      true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Strip Assign"), "cStripAssignmentsForm", cSetupForm::GROUP_CONTROL,
      false, false, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Name & Colour"), "cNameAndColourForm", cSetupForm::GROUP_CONTROL,
      false, false, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "SoftKeys"), "cSoftkeySetupForm", cSetupForm::GROUP_CONTROL, false,
      true, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Surface Prefs"), "cSurfacePreferencesForm",
      cSetupForm::GROUP_CONTROL, false, true, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "MIDI"), "cMIDIForm", cSetupForm::GROUP_CONTROL, false, false, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Dimmer"), "cBrightnessSetupForm", cSetupForm::GROUP_CONTROL, true,
      false, false },
    { QT_TRANSLATE_NOOP("cSetupForm", "Show Manager"), "cShowManagerForm", cSetupForm::GROUP_MEMORY, false,
      false, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Library Manager"), "cLibraryManagerForm", cSetupForm::GROUP_MEMORY,
      false, false, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Mixer Config"), "cMixerConfigForm", cSetupForm::GROUP_CONFIG, false,
      true, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Network"), "cNetworkForm", cSetupForm::GROUP_CONFIG, false, false,
      true },
    { QT_TRANSLATE_NOOP("cSetupForm", "User Profiles"), "cUserProfilesForm", cSetupForm::GROUP_CONFIG, true,
      true, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Factory Setup"), "cFactorySetupForm", cSetupForm::GROUP_CONFIG,
      false, true, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Diagnostics"), "cEventLogForm", cSetupForm::GROUP_UTILITY, false,
      false, false },
    { QT_TRANSLATE_NOOP("cSetupForm", "Date/Time"), "cDateTimeForm", cSetupForm::GROUP_UTILITY, true, true,
      true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Calibration"), "cCalibrateForm", cSetupForm::GROUP_UTILITY, true,
      true, true },
    { QT_TRANSLATE_NOOP("cSetupForm", "Firmware"), "cFirmwareUpdateForm", cSetupForm::GROUP_UTILITY, true,
      false, true },
} };

struct sSetupGroupDefinition
{
    const char* mLabel;
    // Becomes the second help link while the group is selected; the first stays "Setup".
    const char* mHelpLink;
};

// Indexed by the group enum, in the order the outer tabs are added.
constexpr std::array<sSetupGroupDefinition, cSetupForm::GROUP_COUNT> kGroups { {
    { QT_TRANSLATE_NOOP("cSetupForm", "Audio"), "AudioSetup" },
    { QT_TRANSLATE_NOOP("cSetupForm", "Control"), "ControlSetup" },
    { QT_TRANSLATE_NOOP("cSetupForm", "Memory"), "MemorySetup" },
    { QT_TRANSLATE_NOOP("cSetupForm", "Config"), "ConfigSetup" },
    { QT_TRANSLATE_NOOP("cSetupForm", "Utility"), "UtilitySetup" },
} };

bool IsConsoleHost()
{
    return GetTouchScreenHostMode() == cTouchScreenHostInterface::kHostModeConsole;
}

// The factory tab's marker on the USB drive. Without a USB drive folder there is no marker (a
// bare relative path would be looked up in the working directory). It is looked for as the
// program's own files are reached, from the drive: a folder of the drive that is a link, or a link
// in the marker's place, leads to no marker elsewhere.
bool FactoryMarkerExists()
{
    const QString usbFolder = cFileManager::Instance()->GetUSBFolder();
    if (usbFolder.isEmpty())
        return false;
    return OwnEntryKind(usbFolder + GetFactorySetupMarkerFile()) == sOwnFolderEntry::eKind::File;
}

} // namespace

// Creates tabs without pages. The groups must exist before the tabs that join them, and all of
// both before the widgets are set up, because the slots look up mTabs, mMetaTabs and mMetaGroup.
cSetupForm::cSetupForm(QWidget* parent, const sSetupFormServices& services)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui::cSetupForm>())
    , mServices(services)
{
    mUi->setupUi(this);
    SetPageLook(this, QColor(208, 208, 208));
    SetHelpLinks(QStringLiteral("Setup"));
    mUi->mNorthToolbar->SetTitle(tr("Setup", "Page title"));

    AddSubForm(new cFormBase(this));

    const bool console = IsConsoleHost();
    for (int group = 0; group < GROUP_COUNT; ++group)
        mGroups[group] = new cTabGroup;
    for (int index = 0; index < TAB_COUNT; ++index) {
        const sSetupTabDefinition& definition = kTabs[index];
        // A skipped tab leaves a null at its own index rather than moving the later ones up, so
        // the eSetupTab values stay valid.
        if (definition.mConsoleOnly && !console)
            continue;
        // The marker is looked for once, while the form is built; a drive plugged in later adds no
        // tab to an existing form.
        if (index == TAB_FACTORY_SETUP && !FactoryMarkerExists())
            continue;
        // Stays empty for tabs without the flag.
        cTab::tLeaveCheck leaveCheck;
        if (definition.mFormLeaveCheck) {
            // Asks the page the tab holds at the time; a tab without a page may always be left.
            leaveCheck = [this, index] { return mPages[index] == nullptr || mPages[index]->IsLeaveAllowed(); };
        }
        mTabs[index] = new cTab(tr(definition.mLabel, "Tab label"), nullptr, std::move(leaveCheck));
        mGroups[definition.mGroup]->AddTab(mTabs[index]);
    }

    mMetaGroup = new cTabGroup;
    for (int group = 0; group < GROUP_COUNT; ++group) {
        mMetaTabs[group] = new cTab(tr(kGroups[group].mLabel, "Tab label"), nullptr);
        mMetaTabs[group]->SetInnerGroup(mGroups[group]);
        mMetaGroup->AddTab(mMetaTabs[group]);
    }

    // Connected before the tab widgets are set up, so that a change they announce during set-up
    // reaches these slots too.
    connect(mUi->mTabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cSetupForm::TabChanged);
    connect(mUi->mMetaTabWidget, &cTabControllerAbstractQWidget::AboutToChangeTab, this,
            &cSetupForm::AboutToChangeMetaTab);

    mUi->mTabWidget->SetupWithOwnTabBar(40, 0, &kJoinedRowTabStyle);
    for (cTabGroup* group : mGroups)
        mUi->mTabWidget->AddTabGroup(group);
    mUi->mMetaTabWidget->Setup(mMetaGroup, mUi->mTabWidget, &kSeparateTabStyle);

    // Starting value for the second link; AboutToChangeMetaTab replaces it when another group is
    // chosen.
    SetHelpLinks(QStringLiteral("Setup"), QString::fromLatin1(kGroups[GROUP_AUDIO].mHelpLink));

    // The signal reports later changes only, so the present rights are applied here by calling the
    // slot once per value. Without a profile manager nothing is hidden on account of permissions.
    if (cUIUserProfileManager* users = Users()) {
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cSetupForm::PermissionChanged);
        for (int permission = 0; permission < kPermissionCount; ++permission) {
            const auto value = static_cast<eUserPermissions>(permission);
            PermissionChanged(users->CurrentUserHasPermission(value), value);
        }
    }
}

// Defined where ui_setupform.h is included, so that Ui::cSetupForm is a complete type when mUi is
// destroyed.
cSetupForm::~cSetupForm() = default;

// A manager passed in through the services wins over the holder's. Returns null when there is
// neither, so callers must check.
cUIUserProfileManager* cSetupForm::Users() const
{
    if (mServices.mUsers != nullptr)
        return mServices.mUsers;
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder != nullptr ? holder->GetUIUserProfileManager() : nullptr;
}

// Makes the selected tab's page the current sub form. A tab that already has a page takes the
// short way; otherwise the selected outer tab gives the group whose page CreateGroupPage has to
// build.
void cSetupForm::TabChanged()
{
    cTab* current = mUi->mTabWidget->GetCurrentTab();
    if (current == nullptr)
        return;
    // qobject_cast gives null for a null page as well, so an unbuilt or released page falls
    // through to the group search.
    if (auto* page = qobject_cast<cFormBase*>(current->GetPage())) {
        SetCurrentSubForm(page);
        return;
    }
    cTab* meta = mUi->mMetaTabWidget->GetCurrentTab();
    for (int group = 0; group < GROUP_COUNT; ++group) {
        if (meta == mMetaTabs[group]) {
            CreateGroupPage(group);
            return;
        }
    }
}

void cSetupForm::showEvent(QShowEvent* event)
{
    cFormBase::showEvent(event);
    // Memory released while the page was hidden may have taken the selected tab's page: build it
    // again now rather than show an empty pane until the next tab change.
    cTab* current = mUi->mTabWidget->GetCurrentTab();
    if (current != nullptr && current->GetPage() == nullptr)
        TabChanged();
}

// Despite the loop, at most one page is built: the selected tab's. If that tab does not belong to
// the group, for example PAFL still selected while Control is passed, nothing happens.
void cSetupForm::CreateGroupPage(int group)
{
    cTab* current = mUi->mTabWidget->GetCurrentTab();
    for (int index = 0; index < TAB_COUNT; ++index) {
        if (kTabs[index].mGroup != group || mTabs[index] == nullptr || mTabs[index] != current)
            continue;
        // The new page is registered as a sub form and given to its tab once, when built; showing
        // it and making it current follow in either case.
        if (mPages[index] == nullptr) {
            mPages[index] = CreatePage(index);
            AddSubForm(mPages[index]);
            mTabs[index]->SetPage(mPages[index]);
        }
        mUi->mTabWidget->AddAndShowTabPage(mTabs[index]);
        SetCurrentSubForm(mPages[index]);
        return;
    }
}

// Makes a new page without a parent and leaves storing and registering it to the caller. Both
// callers use the result unchecked, so a new eSetupTab value needs a case here as well as a row in
// kTabs.
cFormBase* cSetupForm::CreatePage(int tab)
{
    switch (tab) {
    case TAB_PAFL:
        return new cPAFLForm(nullptr);
    case TAB_TALKBACK:
        return new cTalkbackAssignmentForm(nullptr);
    case TAB_SIGGEN:
        return new cSigGenAssignmentForm(nullptr);
    case TAB_SHOW_MANAGER:
        return new cShowManagerForm(nullptr, mServices.mShows);
    case TAB_LIBRARY_MANAGER:
        // A null manager is allowed: the page then uses the UI manager holder's.
        return new cLibraryManagerForm(nullptr, mServices.mLibraries);
    case TAB_NAME_AND_COLOUR:
        return new cNameAndColourForm(nullptr);
    case TAB_MIDI:
        return new cMIDIForm(nullptr);
    case TAB_DIMMER:
        return new cBrightnessSetupForm(nullptr);
    case TAB_MIXER_CONFIG:
        return new cMixerConfigForm(nullptr);
    case TAB_NETWORK:
        return new cNetworkForm(nullptr);
    case TAB_FACTORY_SETUP:
        return new cFactorySetupForm(nullptr);
    case TAB_DIAGNOSTICS:
        return new cEventLogForm(nullptr);
    case TAB_SOFTKEYS:
        return new cSoftkeySetupForm(nullptr);
    case TAB_USER_PROFILES:
        return new cUserProfilesForm(nullptr);
    case TAB_DATE_TIME:
        return new cDateTimeForm(nullptr);
    case TAB_CALIBRATION:
        return new cCalibrateForm(nullptr);
    case TAB_FIRMWARE:
        return new cFirmwareUpdateForm(nullptr);
    case TAB_USB_AUDIO:
        return new cUSBAudioManagerForm(nullptr);
    case TAB_IO_PORT:
        return new cOptionCardForm(nullptr);
    case TAB_AMM:
        return new cAMMSetupForm(nullptr);
    case TAB_AUDIO_SYNC:
        return new cAudioSyncForm(nullptr);
    case TAB_STRIP_ASSIGN:
        return new cStripAssignmentsForm(nullptr);
    case TAB_SURFACE_PREFS:
        return new cSurfacePreferencesForm(nullptr);
    default:
        return nullptr;
    }
}

// Runs before the outer tab changes, so it works from newIndex and not from the current tab.
// Choosing Memory, for instance, keeps "Setup" as the first link and sets "MemorySetup" as the
// second.
void cSetupForm::AboutToChangeMetaTab(UBYTE oldIndex, UBYTE newIndex)
{
    Q_UNUSED(oldIndex);
    const QList<cTab*>& tabs = mMetaGroup->GetTabs();
    // Also covers an empty group list; the links then stay as they are.
    if (newIndex >= tabs.size())
        return;
    // The group is found by tab pointer, so the result does not depend on the outer row's
    // positions matching the group enum.
    for (int group = 0; group < GROUP_COUNT; ++group) {
        if (tabs[newIndex] == mMetaTabs[group])
            SetHelpLinks(GetFirstHelpLink(), QString::fromLatin1(kGroups[group].mHelpLink));
    }
}

// Jumps to the tab that belongs to a screen state. An unknown state is reported and leaves the
// selection alone.
void cSetupForm::SetScreenState(eScreenState state)
{
    int group = 0;
    int tab = 0;
    switch (state) {
    case SCREEN_STATE_USB_AUDIO:
        group = GROUP_AUDIO;
        tab = TAB_USB_AUDIO;
        break;
    case SCREEN_STATE_BRIGHTNESS:
        group = GROUP_CONTROL;
        tab = TAB_DIMMER;
        break;
    case SCREEN_STATE_DIAGNOSTICS:
        group = GROUP_UTILITY;
        tab = TAB_DIAGNOSTICS;
        break;
    case SCREEN_STATE_AMM:
        group = GROUP_AUDIO;
        tab = TAB_AMM;
        break;
    default:
        VX_REPORT_ERROR("Unknown screen state %d", int(state));
        return;
    }
    // These two tabs are console only. Returning here keeps the outer row from moving to a group
    // whose wanted tab does not exist.
    if ((state == SCREEN_STATE_USB_AUDIO || state == SCREEN_STATE_BRIGHTNESS) && !IsConsoleHost())
        return;
    // The group is requested first, because the tab requested next sits in that group's inner row.
    mUi->mMetaTabWidget->RequestTabChangeToTab(mMetaTabs[group]);
    if (mTabs[tab] != nullptr)
        mUi->mTabWidget->RequestTabChangeToTab(mTabs[tab]);
}

// Has the dimmer page send the touchscreen brightness again, building the page first if needed,
// without selecting its tab.
void cSetupForm::RefreshDimmer()
{
    if (!IsConsoleHost() || mTabs[TAB_DIMMER] == nullptr)
        return;
    if (mPages[TAB_DIMMER] == nullptr) {
        mPages[TAB_DIMMER] = CreatePage(TAB_DIMMER);
        AddSubForm(mPages[TAB_DIMMER]);
        mTabs[TAB_DIMMER]->SetPage(mPages[TAB_DIMMER]);
        // The page must join the pane here: once the tab has a page, TabChanged returns early and
        // never reaches the call in CreateGroupPage that would add it.
        mUi->mTabWidget->GetPane()->AddPage(mTabs[TAB_DIMMER]);
    }
    if (auto* dimmer = qobject_cast<cBrightnessSetupForm*>(mPages[TAB_DIMMER]))
        dimmer->ResendTouchscreenBrightness();
}

// Frees the pages marked in kTabs that are not on screen. The tabs stay, and a page is built
// afresh when its tab is next selected or, for the selected tab, when the form is shown.
void cSetupForm::ReleaseHiddenPages()
{
    for (int index = 0; index < TAB_COUNT; ++index) {
        cFormBase* page = mPages[index];
        // isVisible() is also false when a parent is hidden, so with the whole Setup page hidden
        // even the selected tab's page can go; showEvent brings it back.
        if (!kTabs[index].mReleasedBeforeRecall || page == nullptr || page->isVisible())
            continue;
        // The page is detached from the sub forms, its tab and mPages before the delete, so that
        // TabChanged and the leave checks find null and not a dangling pointer.
        RemoveSubForm(page);
        if (mTabs[index] != nullptr)
            mTabs[index]->SetPage(nullptr);
        mPages[index] = nullptr;
        delete page;
    }
}

// Shows or hides the tabs tied to one permission; values without a case change nothing. Called by
// the profile manager's signal and by the constructor's first pass.
void cSetupForm::PermissionChanged(bool allowed, eUserPermissions permission)
{
    // Accepts null because a tab may not have been created on this host.
    auto setVisible = [allowed](cTab* tab) {
        if (tab != nullptr)
            tab->SetVisible(allowed);
    };
    switch (permission) {
    case PERMISSION_CONTROL_SETUP:
        setVisible(mTabs[TAB_STRIP_ASSIGN]);
        setVisible(mTabs[TAB_NAME_AND_COLOUR]);
        break;
    case PERMISSION_SHOW_MANAGER:
        setVisible(mTabs[TAB_SHOW_MANAGER]);
        // Has to follow setVisible, as it reads the visibility just set.
        UpdateMemoryGroupVisibility();
        break;
    case PERMISSION_LIBRARY_MANAGER:
        setVisible(mTabs[TAB_LIBRARY_MANAGER]);
        UpdateMemoryGroupVisibility();
        break;
    case PERMISSION_CONFIGURATION:
        setVisible(mTabs[TAB_MIXER_CONFIG]);
        setVisible(mTabs[TAB_NETWORK]);
        break;
    case PERMISSION_UTILITY:
        if (IsConsoleHost())
            setVisible(mTabs[TAB_DATE_TIME]);
        break;
    default:
        break;
    }
}

// The Memory group shows while at least one of its two tabs does: with shows denied and libraries
// allowed it stays, with both denied it goes. Neither tab is tested for null, which holds as long
// as their kTabs rows are not console only.
void cSetupForm::UpdateMemoryGroupVisibility()
{
    mMetaTabs[GROUP_MEMORY]->SetVisible(mTabs[TAB_SHOW_MANAGER]->IsVisible() ||
                                        mTabs[TAB_LIBRARY_MANAGER]->IsVisible());
}
