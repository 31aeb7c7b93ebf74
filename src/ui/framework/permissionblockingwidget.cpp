/*
 * Joins two facts, whether the user has the permission and whether the check is on, into the
 * blocking state of the base class. The permission arrives through PermissionChanged, either from
 * a direct question or from the manager's signal, and both setters end in UpdateBlocking.
 */
#include "ui/framework/permissionblockingwidget.h"

#include "console/managers/uiuserprofilemanager.h"
#include "ui/managers/kivuimanagerholder.h"

cPermissionBlockingWidget::cPermissionBlockingWidget(QWidget* coveredWidget, cFormBase* parentForm,
                                                     eUserPermissions permission, cUIUserProfileManager* users)
    : cBlockingWidget(coveredWidget, parentForm)
{
    Initialise(permission, users);
}

cPermissionBlockingWidget::cPermissionBlockingWidget(QWidget* coveredWidget, eUserPermissions permission,
                                                     cUIUserProfileManager* users)
    : cBlockingWidget(coveredWidget)
{
    Initialise(permission, users);
}

cPermissionBlockingWidget::~cPermissionBlockingWidget() = default;

void cPermissionBlockingWidget::Initialise(eUserPermissions permission, cUIUserProfileManager* users)
{
    if (users == nullptr) {
        if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
            users = holder->GetUIUserProfileManager();
    }
    // Must be set before SetPermission, which asks this manager; with a null one the permission
    // would count as granted.
    mUsers = users;
    mCheckOn = true;
    SetPermission(permission);
    if (users != nullptr)
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cPermissionBlockingWidget::PermissionChanged);
}

void cPermissionBlockingWidget::SetPermission(eUserPermissions permission)
{
    // Stored first, because PermissionChanged ignores an answer for a permission other than the
    // guarded one. Without a manager the left side of the || is already true, so nothing is asked.
    mPermission = permission;
    PermissionChanged(mUsers == nullptr || mUsers->CurrentUserHasPermission(permission), permission);
}

void cPermissionBlockingWidget::PermissionChanged(bool allowed, eUserPermissions permission)
{
    if (permission != mPermission)
        return;
    // Recorded even while the check is off, so switching it on again applies the latest answer.
    mPermitted = allowed;
    UpdateBlocking();
}

void cPermissionBlockingWidget::SetPermissionCheckEnabled(bool enabled)
{
    if (enabled == mCheckOn)
        return;
    mCheckOn = enabled;
    UpdateBlocking();
}

void cPermissionBlockingWidget::UpdateBlocking()
{
    SetBlocking(mCheckOn && !mPermitted);
}

bool cPermissionBlockingWidget::IsBlockingInput() const
{
    // Tests the check as well, so input passes while it is off, whatever state the base class
    // holds.
    return IsBlocking() && mCheckOn;
}
