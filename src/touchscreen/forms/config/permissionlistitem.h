// A row of the permissions page: the permission's name and, at its right, an on/off image showing
// whether the permission is granted. While the row is editable a press on the image toggles the
// permission without selecting the row (UserChangedPermission); a press elsewhere selects it.
// GUI thread only.
#pragma once

#include "net/records/userprofile.h"
#include "ui/lists/abstractlistitem.h"

#include <QRect>

class cPermissionListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cPermissionListItem(eUserPermissions permission, bool granted, bool editable, QObject* parent);
    ~cPermissionListItem() override;

    QString GetDescription() const override;
    void Paint(QPainter* painter, const QRect& rowRect) override;
    bool HandlePress(int x) override;

    eUserPermissions GetPermission() const { return mPermission; }
    bool IsGranted() const { return mGranted; }
    bool IsEditable() const { return mEditable; }
    // Where the on/off image was last painted; null until the first paint.
    QRect GetSwitchArea() const { return mSwitchArea; }

signals:
    void UserChangedPermission(eUserPermissions permission, bool granted);

public slots:
    void PermissionStateChanged(eUserPermissions permission, bool granted);
    void ModificationsEnabledChanged(bool enabled);

private:
    eUserPermissions mPermission;
    bool mGranted = false;
    bool mEditable = false;
    QRect mSwitchArea;
};
