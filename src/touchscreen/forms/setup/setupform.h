// The Setup page: every setup page of the touch screen in five groups ("Audio", "Control",
// "Memory", "Config", "Utility") chosen on a row of group tabs, the tabs of the chosen group on a
// second row and the page of the selected tab below. A tab's page is built the first time the tab
// is selected and, apart from the USB audio, dimmer and diagnostics pages, deleted again when
// memory is released before a show recall. Console-only tabs are left out in the editor's
// touch-screen window; the factory tab exists only when its marker file was on the USB drive
// when the page was built. The user's permissions hide and show the tabs they govern.
//
// GUI thread only.
#pragma once

#include "net/records/userprofile.h"
#include "ui/constants/screenstates.h"
#include "ui/framework/formbase.h"

#include <array>
#include <memory>

class cLibraryManager;
class cShowManager;
class cTab;
class cTabGroup;
class cUIUserProfileManager;

namespace Ui {
class cSetupForm;
}

// The services the Setup page and its memory pages use; null: the UI manager holder's.
struct sSetupFormServices
{
    cUIUserProfileManager* mUsers = nullptr;
    cShowManager* mShows = nullptr;
    cLibraryManager* mLibraries = nullptr;
};

class cSetupForm : public cFormBase
{
    Q_OBJECT

public:
    // The tabs in group and tab order.
    enum eSetupTab : int
    {
        TAB_PAFL,
        TAB_TALKBACK,
        TAB_SIGGEN,
        TAB_AMM,
        TAB_USB_AUDIO,
        TAB_AUDIO_SYNC,
        TAB_IO_PORT,
        TAB_STRIP_ASSIGN,
        TAB_NAME_AND_COLOUR,
        TAB_SOFTKEYS,
        TAB_SURFACE_PREFS,
        TAB_MIDI,
        TAB_DIMMER,
        TAB_SHOW_MANAGER,
        TAB_LIBRARY_MANAGER,
        TAB_MIXER_CONFIG,
        TAB_NETWORK,
        TAB_USER_PROFILES,
        TAB_FACTORY_SETUP,
        TAB_DIAGNOSTICS,
        TAB_DATE_TIME,
        TAB_CALIBRATION,
        TAB_FIRMWARE,
        TAB_COUNT
    };
    enum eSetupGroup : int
    {
        GROUP_AUDIO,
        GROUP_CONTROL,
        GROUP_MEMORY,
        GROUP_CONFIG,
        GROUP_UTILITY,
        GROUP_COUNT
    };

    explicit cSetupForm(QWidget* parent = nullptr, const sSetupFormServices& services = {});
    ~cSetupForm() override;

    void SetScreenState(eScreenState state);
    // Console only: makes sure the dimmer page exists and has it resend the touch-screen brightness.
    void RefreshDimmer();
    // Deletes the built pages that are not visible, except the USB audio, dimmer and diagnostics pages.
    void ReleaseHiddenPages();

    // For tests and the editor's probes.
    Ui::cSetupForm* GetUi() const { return mUi.get(); }
    cTab* GetTab(int tab) const { return tab >= 0 && tab < TAB_COUNT ? mTabs[tab] : nullptr; }
    cTab* GetMetaTab(int group) const { return group >= 0 && group < GROUP_COUNT ? mMetaTabs[group] : nullptr; }
    cFormBase* GetPage(int tab) const { return tab >= 0 && tab < TAB_COUNT ? mPages[tab] : nullptr; }
    const sSetupFormServices& GetServices() const { return mServices; }

public slots:
    void TabChanged();
    void AboutToChangeMetaTab(UBYTE oldIndex, UBYTE newIndex);
    void PermissionChanged(bool allowed, eUserPermissions permission);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateAudioGroupPage() { CreateGroupPage(GROUP_AUDIO); }
    void CreateControlGroupPage() { CreateGroupPage(GROUP_CONTROL); }
    void CreateMemoryGroupPage() { CreateGroupPage(GROUP_MEMORY); }
    void CreateConfigGroupPage() { CreateGroupPage(GROUP_CONFIG); }
    void CreateUtilityGroupPage() { CreateGroupPage(GROUP_UTILITY); }
    void CreateGroupPage(int group);
    cFormBase* CreatePage(int tab);
    void UpdateMemoryGroupVisibility();
    cUIUserProfileManager* Users() const;

    std::unique_ptr<Ui::cSetupForm> mUi;
    std::array<cFormBase*, TAB_COUNT> mPages {};
    std::array<cTab*, GROUP_COUNT> mMetaTabs {};
    std::array<cTab*, TAB_COUNT> mTabs {};
    std::array<cTabGroup*, GROUP_COUNT> mGroups {};
    cTabGroup* mMetaGroup = nullptr;
    sSetupFormServices mServices;
};
