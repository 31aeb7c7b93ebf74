// A row of the login page's user list: the user's name, the current-user mark on the left, and on
// the right a padlock when the profile has a password and a scene icon when logging in recalls a
// scene, each behind a grey separator. It follows the user-profile manager's profile and
// current-user changes (after a logout the last user keeps the mark). GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"
#include "ui/lists/abstractlistitem.h"

#include <QString>

class cListboxWidget;
class cUIUserProfileManager;

class cUserProfileDisplayListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cUserProfileDisplayListItem(cUserProfile profile, UWORD userId, cListboxWidget* listbox,
                                cUIUserProfileManager* users);
    ~cUserProfileDisplayListItem() override;

    QString GetDescription() const override { return mName; }
    void Paint(QPainter* painter, const QRect& rowRect) override;
    void SetUserProfile(const cUserProfile& profile);

    UWORD GetUserId() const { return mUserId; }
    bool HasPassword() const { return mHasPassword; }
    bool RecallsScene() const { return mRecallsScene; }
    UWORD GetCurrentUserId() const { return mCurrentUserId; }

public slots:
    void UserProfileChanged(UWORD id);
    void CurrentUserChanged(UWORD id);

private:
    UWORD mUserId = 0;
    cListboxWidget* mListbox = nullptr;
    cUIUserProfileManager* mUsers = nullptr;
    QString mName;
    bool mHasPassword = false;
    bool mRecallsScene = false;
    UWORD mCurrentUserId = 0xFFFF;
};

// The hash of the empty password (a profile without a password carries it).
ULONG GetEmptyPasswordHash();
