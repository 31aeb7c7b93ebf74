// The permissions page: the permissions of one user profile under eight group tabs, each a row
// with an on/off image, with the selected row's description and switch and the "Enable All" /
// "Disable All" buttons of the shown tab. It edits a working copy of the profile; the owner reads
// it (GetWorkingProfile) after Applied(). Read-only mode (SetModificationsEnabled(false)) disables
// the switches, hides "Apply" and labels the last button "Close". The page is shown on its parent
// form's local layer and takes itself off it when it ends. Permissions that belong to no group
// (11 "Trim" and 29 "Channel Pan") are carried through unchanged. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"

#include <QPoint>
#include <QWidget>
#include <memory>

class Ui_cSetPermissionsForm;
class cFormBase;
class cListboxControlDriverWrapper;
class cPermissionListItem;

class cSetPermissionsForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr char kListDriverName[] = "User Profile Permission Select";

    cSetPermissionsForm(const cUserProfile& profile, QWidget* parent);
    ~cSetPermissionsForm() override;

    void SetParentForm(cFormBase* form) { mParentForm = form; }
    void SetModificationsEnabled(bool enabled);
    bool AreModificationsEnabled() const { return mModificationsEnabled; }
    void LoadUserProfile(const cUserProfile& profile);
    const cUserProfile& GetWorkingProfile() const { return mWorkingProfile; }

    UBYTE GetCurrentGroup() const { return mCurrentGroup; }
    eUserPermissions GetSelectedPermission() const { return mSelectedPermission; }
    cPermissionListItem* GetSelectedRow() const { return mSelectedRow; }
    const Ui_cSetPermissionsForm* GetLayout() const { return mUi.get(); }

signals:
    void Applied();
    void Cancelled();
    void PermissionStateChanged(eUserPermissions permission, bool granted);
    void ModificationsEnabledChanged(bool enabled);

public slots:
    void PermissionSelectionChanged();
    void ApplyButtonPressed();
    void CancelButtonPressed();
    void TabChanged(UBYTE group);
    void UserChangedPermission(eUserPermissions permission, bool granted);
    void ActiveButtonStateChanged(UBYTE state);
    void EnableAllPressed();
    void DisableAllPressed();
    // A press beside the open page: ignored, the page ends only through its buttons.
    void ExternalCloseRequest(QPoint point);

private:
    void SetupWidgets();
    void ConnectSignals();
    void FillPermissionList();
    void SetPermissionState(bool granted, eUserPermissions permission);
    void SetAllShown(bool granted);
    void Leave();

    std::unique_ptr<Ui_cSetPermissionsForm> mUi;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cUserProfile mWorkingProfile;
    eUserPermissions mSelectedPermission = PERMISSION_AUDIO_SETTINGS;
    UBYTE mCurrentGroup = 0;
    cFormBase* mParentForm = nullptr;
    bool mModificationsEnabled = true;
    bool mFilling = false;
    cPermissionListItem* mSelectedRow = nullptr;
};
