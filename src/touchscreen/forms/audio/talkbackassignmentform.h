// The talkback page of the audio setup: the "Mains" and "Mixes" panels of assign switches that
// route talkback to each mix bus through the channel mapper (rebuilt on every mixer configuration
// change), the talkback trim, and the "SOURCE" context menu holding the talkback source page. The
// menu is enabled only while the logged-in user holds "Audio Settings".
//
// GUI thread only.
#pragma once

#include "net/records/userprofile.h"
#include "ui/framework/formbase.h"

class Ui_cTalkbackAssignmentForm;
class cSouthToolbarContextMenu;
class cStyledPanel;
class cTalkbackSourceSelectForm;
class cUserControlDriverWrapper;

class cTalkbackAssignmentForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cTalkbackAssignmentForm(QWidget* parent = nullptr);
    ~cTalkbackAssignmentForm() override;

    const Ui_cTalkbackAssignmentForm* GetLayout() const { return mUi; }
    cStyledPanel* GetMixesPanel() const { return mMixesPanel; }
    cStyledPanel* GetMainsPanel() const { return mMainsPanel; }
    cUserControlDriverWrapper* GetTrimDriver() const { return mTrimDriverWrapper; }
    cSouthToolbarContextMenu* GetSourceMenu() const { return mSourceMenu; }
    cTalkbackSourceSelectForm* GetSourcePage() const { return mSourcePage; }

public slots:
    void MixerConfigurationChanged();
    void PermissionChanged(bool allowed, eUserPermissions permission);

private:
    void CreateSourceContextMenu();
    void CreateMainsPanel();
    void CreateMixesPanel();
    void DeleteAssignPanels();
    void SetupTrim();
    void LinkTrim();

    Ui_cTalkbackAssignmentForm* mUi = nullptr;
    cStyledPanel* mMixesPanel = nullptr;
    cStyledPanel* mMainsPanel = nullptr;
    cUserControlDriverWrapper* mTrimDriverWrapper = nullptr;
    cSouthToolbarContextMenu* mSourceMenu = nullptr;
    cTalkbackSourceSelectForm* mSourcePage = nullptr;
};
