/*
 * Turns a user profile into the few facts a list row draws, and paints them. The constructor takes
 * a first copy of the profile and then listens to the manager, whose signals reach every row, so
 * each slot compares the id with its own. Painting uses just the cached name, flags and current
 * user id.
 */
#include "touchscreen/login/userprofiledisplaylistitem.h"

#include "console/managers/uiuserprofilemanager.h"
#include "ui/constants/styles.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxwidget.h"
#include "ui/utility/kivuiutility.h"

#include <QPainter>

ULONG GetEmptyPasswordHash()
{
    // Computed on the first call and kept, as rows compare against it at each profile update.
    static const ULONG hash = cKivUIUtility::EncryptPassword(QString());
    return hash;
}

cUserProfileDisplayListItem::cUserProfileDisplayListItem(cUserProfile profile, UWORD userId, cListboxWidget* listbox,
                                                         cUIUserProfileManager* users)
    : cAbstractListItem(listbox)
    , mUserId(userId)
    , mListbox(listbox)
    , mUsers(users)
{
    SetUserProfile(profile);
    if (mUsers != nullptr) {
        connect(mUsers, &cUIUserProfileManager::UserProfileChanged, this,
                &cUserProfileDisplayListItem::UserProfileChanged);
        connect(mUsers, &cUIUserProfileManager::CurrentUserChanged, this,
                &cUserProfileDisplayListItem::CurrentUserChanged);
        // The signal reports later changes only, so the starting state is fetched here.
        CurrentUserChanged(mUsers->GetCurrentUserId());
    }
}

cUserProfileDisplayListItem::~cUserProfileDisplayListItem() = default;

void cUserProfileDisplayListItem::SetUserProfile(const cUserProfile& profile)
{
    mName = QString::fromLatin1(profile.GetName());
    mHasPassword = profile.GetPasswordHash() != GetEmptyPasswordHash();
    mRecallsScene = profile.GetLoginScene() != 0;
}

void cUserProfileDisplayListItem::UserProfileChanged(UWORD id)
{
    if (id != mUserId || mUsers == nullptr)
        return;
    SetUserProfile(mUsers->GetUserProfile(id));
    emit NeedsRepaint();
}

void cUserProfileDisplayListItem::CurrentUserChanged(UWORD id)
{
    // After a logout the last user's id takes the place of the logged-out id, which keeps the mark
    // on that row.
    if (id == cUIUserProfileManager::kLoggedOutId && mUsers != nullptr)
        id = mUsers->GetLastUserId();
    mCurrentUserId = id;
    if (id != mUserId)
        return;
    // The constructor also gets here, possibly before the row has been added to the list, hence
    // the membership test.
    if (mListbox != nullptr && mListbox->ContainsItem(this))
        mListbox->SelectItem(this);
    emit NeedsRepaint();
}

void cUserProfileDisplayListItem::Paint(QPainter* painter, const QRect& rowRect)
{
    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    // A row with top 0 and bottom 35 gives top 4 and height 24, so a 20 pixel high icon starts at
    // y 6.
    const int top = rowRect.top() + 4;
    const int height = rowRect.bottom() - 7 - top;
    const sFontAndColour& style = FC_SWIS_BLKCN_12_255_255_255;

    const QImage& scene = icons.GetScene16x20();
    // Columns are laid out from the right edge, and their space is taken even when an icon is not
    // drawn, so separators line up across rows. With right edge 299 and icons 16 and 17 wide:
    // scene at 273, separator 269, padlock 248, separator 244, text up to 243.
    const int sceneX = rowRect.right() - 10 - scene.width();
    if (mRecallsScene)
        painter->drawImage(QPoint(sceneX, top + (height - scene.height()) / 2), scene);
    const int firstSeparator = sceneX - 4;
    painter->fillRect(QRect(firstSeparator, top + 2, 1, 20), Qt::gray);

    const QImage& padlock = icons.GetPadlock17x20();
    const int padlockX = firstSeparator - 4 - padlock.width();
    if (mHasPassword)
        painter->drawImage(QPoint(padlockX, top + (height - padlock.height()) / 2), padlock);
    const int secondSeparator = padlockX - 4;
    painter->fillRect(QRect(secondSeparator, top + 2, 1, 20), Qt::gray);

    QRect textArea(QPoint(8, top), QPoint(secondSeparator - 1, top + height - 1));
    if (mCurrentUserId == mUserId) {
        const QImage& user = icons.GetUser17x20();
        painter->drawImage(QPoint(8, top + 2), user);
        textArea.setLeft(16 + user.width());
    }
    // Save and restore keep the pen, font and clip from carrying over to whatever is painted next.
    painter->save();
    painter->setPen(style.GetTextColour());
    painter->setFont(style.GetFont());
    painter->setClipRect(textArea);
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, mName);
    painter->restore();
}
