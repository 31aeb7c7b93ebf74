/*
 * Paints a permission's name and on/off image, and remembers where the image landed so that a
 * later press can be matched against it.
 */
#include "touchscreen/forms/config/permissionlistitem.h"

#include "ui/constants/styles.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/utility/kivuiutility.h"

#include <QPainter>

cPermissionListItem::cPermissionListItem(eUserPermissions permission, bool granted, bool editable, QObject* parent)
    : cAbstractListItem(parent)
    , mPermission(permission)
    , mGranted(granted)
    , mEditable(editable)
{
}

cPermissionListItem::~cPermissionListItem() = default;

QString cPermissionListItem::GetDescription() const
{
    return cKivUIUtility::GetUserPermissionName(mPermission);
}

void cPermissionListItem::PermissionStateChanged(eUserPermissions permission, bool granted)
{
    // Updates for other permissions are ignored. UserChangedPermission is not emitted, so an
    // outside update is not reported back as a user's change.
    if (permission != mPermission)
        return;
    mGranted = granted;
    emit NeedsRepaint();
}

void cPermissionListItem::ModificationsEnabledChanged(bool enabled)
{
    mEditable = enabled;
}

void cPermissionListItem::Paint(QPainter* painter, const QRect& rowRect)
{
    const sFontAndColour& style = FC_SWIS_BLKCN_12_255_255_255;
    const int x1 = rowRect.left();
    const int top = rowRect.top() + 4;
    // A row from 0 to 39 gives top 4 and height 32 - 4 = 28; an image 22 high is then drawn at 4 +
    // 3 = 7.
    const int height = (rowRect.bottom() - 7) - top;

    painter->save();
    painter->setPen(style.GetTextColour());
    painter->setFont(style.GetFont());
    const QRect textArea(QPoint(x1 + 8, top), QPoint(x1 + 230, rowRect.bottom() - 8));
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, GetDescription());
    painter->restore();

    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    const QImage& image = mGranted ? icons.GetOn29x22() : icons.GetOff29x22();
    const QPoint at(x1 + 234, top + (height - image.height()) / 2);
    painter->drawImage(at, image);
    mSwitchArea = QRect(at, image.size());
}

bool cPermissionListItem::HandlePress(int x)
{
    // Both edges count as hits, and x must use the coordinates of the painted row. Before the
    // first paint the area is null, so false is returned.
    if (!mEditable || mSwitchArea.isNull() || x < mSwitchArea.left() || x > mSwitchArea.right())
        return false;
    mGranted = !mGranted;
    emit NeedsRepaint();
    emit UserChangedPermission(mPermission, mGranted);
    return true;
}
