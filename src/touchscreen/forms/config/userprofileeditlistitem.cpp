#include "touchscreen/forms/config/userprofileeditlistitem.h"

#include "console/managers/uiuserprofilemanager.h"
#include "ui/constants/namedtexts.h"
#include "ui/constants/styles.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"

#include <QPainter>

cUserProfileEditListItem::cUserProfileEditListItem(const cUserProfile& profile, UWORD userId, QObject* parent,
                                                   cUIUserProfileManager* users)
    : cAbstractListItem(parent)
    , mUserId(userId)
    , mUsers(users)
{
    SetUserProfile(profile);
    if (users != nullptr) {
        mEditable = users->GetCurrentUserId() == 0;
        connect(users, &cUIUserProfileManager::UserProfileChanged, this, &cUserProfileEditListItem::UserProfileChanged);
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cUserProfileEditListItem::CurrentUserChanged);
    }
}

cUserProfileEditListItem::~cUserProfileEditListItem() = default;

void cUserProfileEditListItem::SetUserProfile(const cUserProfile& profile)
{
    mName = QString::fromLatin1(profile.GetName());
    mActive = profile.IsActive();
    mHasPassword = profile.GetPasswordHash() != EMPTY_PASSWORD_HASH;
    mHasScene = profile.GetLoginScene() != 0;
}

void cUserProfileEditListItem::UserProfileChanged(UWORD id)
{
    if (id != mUserId || mUsers == nullptr)
        return;
    SetUserProfile(mUsers->GetUserProfile(id));
    emit NeedsRepaint();
}

void cUserProfileEditListItem::CurrentUserChanged(UWORD id)
{
    mEditable = id == 0;
}

void cUserProfileEditListItem::Paint(QPainter* painter, const QRect& rowRect)
{
    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    const int top = rowRect.top() + 4;
    const int height = (rowRect.bottom() - 7) - top;
    const int separatorY = rowRect.top() + 6;
    auto iconY = [top, height](const QImage& image) { return top + (height - image.height()) / 2; };

    const QImage& switchImage = mActive ? icons.GetOn29x22() : icons.GetOff29x22();
    const QRect switchArea(QPoint((rowRect.right() - 7) - switchImage.width(), iconY(switchImage)),
                           switchImage.size());
    if (mUserId != 0) {
        painter->drawImage(switchArea.topLeft(), switchImage);
        mSwitchArea = switchArea;
    }
    int separator = switchArea.left() - 4;
    painter->fillRect(QRect(separator, separatorY, 1, 20), Qt::gray);

    const QImage& scene = icons.GetScene16x20();
    const int sceneX = separator - 4 - scene.width();
    if (mHasScene)
        painter->drawImage(QPoint(sceneX, iconY(scene)), scene);
    separator = sceneX - 4;
    painter->fillRect(QRect(separator, separatorY, 1, 20), Qt::gray);

    const QImage& padlock = icons.GetPadlock17x20();
    const int padlockX = separator - 4 - padlock.width();
    if (mHasPassword)
        painter->drawImage(QPoint(padlockX, iconY(padlock)), padlock);
    separator = padlockX - 4;
    painter->fillRect(QRect(separator, separatorY, 1, 20), Qt::gray);

    const sFontAndColour& style = FC_SWIS_BLKCN_12_255_255_255;
    const QRect textArea(QPoint(rowRect.left() + 8, top), QPoint(separator - 4, rowRect.bottom() - 8));
    painter->save();
    painter->setPen(style.GetTextColour());
    painter->setFont(style.GetFont());
    painter->setClipRect(textArea);
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, mName);
    painter->restore();
}

bool cUserProfileEditListItem::HandlePress(int x)
{
    if (!mEditable || mUserId == 0 || mSwitchArea.isNull() || x < mSwitchArea.left() || x > mSwitchArea.right())
        return false;
    mActive = !mActive;
    emit NeedsRepaint();
    emit UserActiveChanged(mUserId, mActive);
    return true;
}
