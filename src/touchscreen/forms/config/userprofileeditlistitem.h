// A row of the user profiles page: the user's name and, from the right, the active/inactive image
// (not for the administrator), the scene icon when the user has a user scene and the padlock when
// the user has a password, each behind a grey separator. The icons' places are kept whether or not
// they are drawn. While the administrator is logged in a press on the active image toggles the
// user's active flag without selecting the row (UserActiveChanged). The row follows the user
// profile manager's profile and current-user changes. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"
#include "ui/lists/abstractlistitem.h"

#include <QPointer>
#include <QRect>
#include <QString>

class cUIUserProfileManager;

class cUserProfileEditListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cUserProfileEditListItem(const cUserProfile& profile, UWORD userId, QObject* parent,
                             cUIUserProfileManager* users);
    ~cUserProfileEditListItem() override;

    QString GetDescription() const override { return mName; }
    void Paint(QPainter* painter, const QRect& rowRect) override;
    bool HandlePress(int x) override;
    void SetUserProfile(const cUserProfile& profile);

    UWORD GetUserId() const { return mUserId; }
    bool IsActive() const { return mActive; }
    bool HasPassword() const { return mHasPassword; }
    bool HasScene() const { return mHasScene; }
    bool IsEditable() const { return mEditable; }
    // Where the active image was last painted; null until painted (and always for user 0).
    QRect GetSwitchArea() const { return mSwitchArea; }

signals:
    void UserActiveChanged(UWORD userId, bool active);

public slots:
    void UserProfileChanged(UWORD id);
    void CurrentUserChanged(UWORD id);

private:
    UWORD mUserId = 0;
    QPointer<cUIUserProfileManager> mUsers;
    QString mName;
    bool mActive = false;
    bool mHasPassword = false;
    bool mHasScene = false;
    bool mEditable = false;
    QRect mSwitchArea;
};
