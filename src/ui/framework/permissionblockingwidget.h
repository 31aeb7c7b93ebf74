// Guards one control of a page with one user permission: while the logged-in user lacks it, the
// control cannot be operated and a press on it shows the "User Permissions" message on the page
// (the blocking overlay does both). It blocks exactly while the check is on and the user is not
// permitted.
//
// What the user holds is learned when the guarded permission is set (at construction and by
// SetPermission, a direct question to the user-profile manager) and from the manager's
// PermissionChanged, which after a change of user announces each permission whose state
// changed. That signal may come from the message pump; the automatic connection brings the slot
// to the GUI thread.
//
// The user-profile manager is the UI manager holder's unless one is given; with none at all
// (before the UI managers exist) nothing is blocked, as for a logged-out console.
#pragma once

#include "net/records/userprofile.h"
#include "ui/framework/blockingwidget.h"

#include <QPointer>

class cUIUserProfileManager;

class cPermissionBlockingWidget : public cBlockingWidget
{
    Q_OBJECT

public:
    cPermissionBlockingWidget(QWidget* coveredWidget, cFormBase* parentForm, eUserPermissions permission,
                              cUIUserProfileManager* users = nullptr);
    // The covered widget hosts the popup (see cBlockingWidget).
    cPermissionBlockingWidget(QWidget* coveredWidget, eUserPermissions permission, cUIUserProfileManager* users = nullptr);
    ~cPermissionBlockingWidget() override;

    void SetPermission(eUserPermissions permission);
    eUserPermissions GetPermission() const { return mPermission; }
    bool IsPermitted() const { return mPermitted; }
    void SetPermissionCheckEnabled(bool enabled);
    bool IsPermissionCheckEnabled() const { return mCheckOn; }

    bool IsBlockingInput() const override;

public slots:
    void PermissionChanged(bool allowed, eUserPermissions permission);

private:
    void Initialise(eUserPermissions permission, cUIUserProfileManager* users);
    void UpdateBlocking();

    eUserPermissions mPermission = PERMISSION_AUDIO_SETTINGS;
    bool mPermitted = true;
    bool mCheckOn = true;
    QPointer<cUIUserProfileManager> mUsers;
};
