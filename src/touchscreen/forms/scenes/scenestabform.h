// The Scenes page of the touch screen: the title "Scenes" and three tabs ("Scene Manager", "Cue
// List Editor", "Scene Safes") over one page area. Each tab's page is made the first time the tab
// is chosen, and only then; showing the tabs at construction makes the Scene Manager. The Cue List
// Editor tab is shown only while the logged-in user holds "Scene Edit"; when it goes while the
// editor is current, the Scene Manager takes its place. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"
#include "touchscreen/forms/scenes/scenepageservices.h"
#include "ui/framework/formbase.h"
#include "ui/tabs/tabwidgetstyle.h"

#include <memory>

class Ui_cScenesTabForm;
class cSceneSafesForm;
class cScenePlaylistForm;
class cScenesForm;
class cTab;
class cTabGroup;

class cScenesTabForm : public cFormBase
{
    Q_OBJECT

public:
    // Hanging tabs in a row, 145 pixels long, 5 apart.
    static constexpr sTabWidgetStyle kTabStyle {
        HANGING_TAB, TAB_MIDDLE, TAB_MIDDLE, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
        &FC_SWIS_BLKCN_13_225_200_0, 145, 5, 0, Qt::Horizontal, TAB_PANE_NONE, 0
    };

    explicit cScenesTabForm(QWidget* parent = nullptr,
                            const sScenePageServices& services = sScenePageServices::FromHolder());
    ~cScenesTabForm() override;

    const Ui_cScenesTabForm* GetLayout() const { return mUi.get(); }
    cScenesForm* GetScenesForm() const { return mScenesForm; }
    cScenePlaylistForm* GetPlaylistForm() const { return mPlaylistForm; }
    cSceneSafesForm* GetSceneSafesForm() const { return mSceneSafesForm; }
    cTab* GetSceneManagerTab() const { return mSceneManagerTab; }
    cTab* GetCueListEditorTab() const { return mCueListEditorTab; }
    cTab* GetSceneSafesTab() const { return mSceneSafesTab; }
    cTabGroup* GetTabGroup() const { return mTabGroup; }

public slots:
    void TabChanged();
    void PermissionChanged(bool allowed, eUserPermissions permission);

private:
    std::unique_ptr<Ui_cScenesTabForm> mUi;
    sScenePageServices mServices;
    cScenesForm* mScenesForm = nullptr;
    cScenePlaylistForm* mPlaylistForm = nullptr;
    cSceneSafesForm* mSceneSafesForm = nullptr;
    cTab* mSceneManagerTab = nullptr;
    cTab* mCueListEditorTab = nullptr;
    cTab* mSceneSafesTab = nullptr;
    cTabGroup* mTabGroup = nullptr;
};
