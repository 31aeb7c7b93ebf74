// The page of the processing TFT state: the selected channel's processing as a row of tabs over a
// page pane, with a header strip that shows the unit name (no channel) or the channel's number,
// name and colour with its name-and-colour button. Which tabs show depends on the channel's kind;
// with no channel (or a kind without processing) the home tabs show. Every tab's page is a sub-form
// made the first time its tab is shown and kept until memory is released; the Preamp and Ext In
// tabs share one page. Each group of tabs remembers its own current tab, so moving between two
// channels of one kind keeps the tab.
//
// The touch-screen shell's processing menu handler owns the page (through the shell's
// processing page interface). GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"
#include "touchscreen/shell/processingpageinterface.h"
#include "ui/framework/formbase.h"

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

class cChannel;
class cPermissionBlockingWidget;
class cTab;
class cTabGroup;
class cUIUserProfileManager;
class Ui_cProcessingForm;

class cProcessingForm : public cFormBase, public cProcessingPageInterface
{
    Q_OBJECT

public:
    // The sub-pages, in the order of their slots.
    enum ePage : int
    {
        PAGE_HOME,
        PAGE_USERS,
        PAGE_QUICK_START,
        PAGE_HELP,
        PAGE_LANGUAGES,
        PAGE_PREAMP,
        PAGE_INSERT,
        PAGE_GATE,
        PAGE_PEQ,
        PAGE_GEQ,
        PAGE_COMPRESSOR,
        PAGE_INPUT_DELAY,
        PAGE_MIX_DELAY,
        PAGE_ROUTING,
        PAGE_INPUT_OVERVIEW,
        PAGE_MIX_OVERVIEW,
        PAGE_FX_UNIT,
        PAGE_MIDI_STRIP,
        NUMBER_OF_PAGES
    };
    // The tabs, in the order they are made.
    enum eTab : int
    {
        TAB_HOME,
        TAB_USERS,
        TAB_QUICK_START,
        TAB_HELP,
        TAB_LANGUAGES,
        TAB_PREAMP,
        TAB_EXT_IN,
        TAB_INSERT,
        TAB_GATE,
        TAB_PEQ,
        TAB_GEQ,
        TAB_COMP,
        TAB_INPUT_DELAY,
        TAB_MIX_DELAY,
        TAB_ROUTING,
        TAB_INPUT_OVERVIEW,
        TAB_MIX_OVERVIEW,
        TAB_FX_UNIT,
        TAB_MIDI_STRIP,
        NUMBER_OF_TABS
    };

    // `hostMode`: 0 on the console (the Users and Languages tabs exist), 1 in the editor's window.
    // `users` defaults to the UI manager holder's user-profile manager.
    explicit cProcessingForm(QWidget* parent = nullptr, int hostMode = 0, cUIUserProfileManager* users = nullptr);
    ~cProcessingForm() override;

    // Only the processing state (3) is known: it requests the Home tab (taken only while the home
    // group shows); any other state is reported.
    void SetScreenState(eScreenState state) override;
    // Deletes every created sub-page except home, insert and the one on screen.
    void ReleaseMemory() override;
    void UpdateNameAndColourPermission(cChannel* channel);

    // The tab jumps; each does nothing without a channel of a kind that has the tab.
    void ShowInputOnlyTabB(); // Preamp (input)
    void ShowMixOnlyTab();    // Ext In (mix)
    void ShowInputOnlyTabA(); // Gate (input)
    void ShowInsertTab();     // input, mix
    void ShowPEQTab() override; // input, mix, FX return
    void ShowGEQTab();        // mix
    void ShowTabIfAllowed();  // Comp (input, mix)
    void ShowDelayTab();      // the input or mix Delay tab
    void ShowRoutingTab() override; // input, mix, FX send, FX return

    // cProcessingPageInterface.
    cFormBase* GetPage() override { return this; }
    void ShowCurrentTabPage() override { ShowActiveTab(); }
    void ShowPreampTab() override { ShowInputOnlyTabB(); }
    void ShowExtInTab() override { ShowMixOnlyTab(); }
    void ShowGateTab() override { ShowInputOnlyTabA(); }
    void ShowCompTab() override { ShowTabIfAllowed(); }

    const Ui_cProcessingForm* GetLayout() const { return mUi; }
    cChannel* GetChannel() const { return mChannel; }
    cFormBase* GetSubPage(ePage page) const { return mPages[std::size_t(page)]; }
    // Null for the Users and Languages tabs outside host mode 0.
    cTab* GetTab(eTab tab) const { return mTabs[std::size_t(tab)]; }
    cPermissionBlockingWidget* GetNameAndColourBlocker() const { return mNameAndColourBlocker; }
    // Whether a further user-interface language is installed; by default the shell's answer.
    void SetAlternativeLanguagesQuery(std::function<bool()> query) { mHasAlternativeLanguages = std::move(query); }

public slots:
    void ChangeChannel(cChannel* channel);
    void ShowActiveTab();
    void UnitNameChanged(QString name);
    void PermissionChanged(bool has, eUserPermissions permission);

private:
    void SetUpHeader();
    void CreateTabs();
    void CreateGroups();
    cFormBase* CreatePage(ePage page);
    // The page slot of a tab.
    static ePage PageOfTab(eTab tab);
    // Requests `tab` when the channel's kind is one of `kinds`.
    void JumpToTab(eTab tab, std::initializer_list<int> kinds);

    cChannel* mChannel = nullptr;
    Ui_cProcessingForm* mUi = nullptr;
    std::array<cFormBase*, NUMBER_OF_PAGES> mPages {};
    // Owned by the tab widget once added.
    cTabGroup* mHomeTabGroup = nullptr;
    cTabGroup* mInputTabGroup = nullptr;
    cTabGroup* mMixTabGroup = nullptr;
    cTabGroup* mRoutingTabGroup = nullptr;
    cTabGroup* mFXSendTabGroup = nullptr;
    cTabGroup* mFXReturnTabGroup = nullptr;
    cTabGroup* mMIDIStripTabGroup = nullptr;
    std::array<cTab*, NUMBER_OF_TABS> mTabs {};
    cPermissionBlockingWidget* mNameAndColourBlocker = nullptr;
    int mHostMode = 0;
    cUIUserProfileManager* mUsers = nullptr;
    std::function<bool()> mHasAlternativeLanguages;
};

// Registers the page as the shell's processing page (the program does so at start; until then the
// shell makes its stand-in).
void RegisterProcessingPage();

// Makes the Overview tab's page of input (`mix` false) or mix channels for `processingForm`, as a
// child of `parent`. The overview pages' library registers its factory at start
// (RegisterOverviewPages); until then the tab shows a stand-in. GUI thread.
using tOverviewPageFactory = std::function<cFormBase*(cProcessingForm* processingForm, bool mix, QWidget* parent)>;
void SetOverviewPageFactory(tOverviewPageFactory factory);
cFormBase* CreateOverviewPage(cProcessingForm* processingForm, bool mix, QWidget* parent = nullptr);
