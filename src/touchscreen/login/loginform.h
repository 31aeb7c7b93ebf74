// The page on which a user picks one of the console's user profiles, types its password when it
// has one and logs in. The left panel lists the active profiles (ids 0 to 9), the right panel
// shows the selected profile's name, comment and login scene and holds "Login". Passwords are
// typed on the shared keyboard in password mode and compared only as hashes; the login itself is
// the user-profile manager's.
//
// Global-layer mode (the initial login and the unlock login): keyboard and popups on the dialog's
// layers, no list driver, the login button always enabled, no success popup. Local mode (a
// sub-page): keyboard and popups on the page's own layer, the page listens for the login result
// and confirms it, the list has the driver "Login User Select", and the login button is disabled
// while the current user is selected. GUI thread only.
#pragma once

#include "console/managers/uiuserprofilemanager.h"
#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"
#include "ui/framework/formbase.h"

#include <QImage>
#include <QRect>

class cKeyboardForm;
class cListboxControlDriverWrapper;
class cPatchIntermediate;
class cPopupMessage;

namespace Ui {
class cLoginForm;
}

class cLoginForm : public cFormBase, public cUserLoginListener
{
    Q_OBJECT

public:
    static constexpr int kKeyboardLayer = 5;
    static constexpr int kMaximumPasswordLength = 16;
    static constexpr UWORD kListedUsers = 10;
    static constexpr char kListDriverName[] = "Login User Select";
    static QRect KeyboardRect() { return QRect(40, 155, 734, 327); }

    // `users` and `patches` default to the UI manager holder's.
    cLoginForm(bool useGlobalLayer, QWidget* parent, cUIUserProfileManager* users = nullptr,
               cPatchIntermediate* patches = nullptr);
    ~cLoginForm() override;

    void SetBackgroundImage(const QImage& image);
    void SetBackgroundMargins(int margins);

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    void LoginResult(UWORD userId, bool success) override;

    Ui::cLoginForm* GetUi() const { return mUi; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    bool IsKeyboardShown() const { return mKeyboardShown; }
    cPopupMessage* GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }
    cPopupMessage* GetSceneRecallPopup() const { return mSceneRecallPopup; }
    cPopupMessage* GetLoginSuccessfulPopup() const { return mLoginSuccessfulPopup; }
    cListboxControlDriverWrapper* GetListDriverWrapper() const { return mListDriverWrapper; }
    UWORD GetSelectedUserId() const { return mSelectedUserId; }
    ULONG GetEnteredPasswordHash() const { return mEnteredPasswordHash; }
    bool UsesGlobalLayer() const { return mUseGlobalLayer; }

public slots:
    void UserProfileSelectionChanged(bool changed);
    void LoginButtonPressed();
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    void UserProfileChanged();
    void SceneNameChanged(UWORD scene);

private:
    void CreateUI();
    void MakeConnections();
    void UpdateUserList();
    void CreateListDriver();
    void ShowUserProfileDetails(const cUserProfile& profile);
    void ShowSceneRecallSetting(const cUserProfile& profile);
    void OpenPasswordKeyboard();
    void ShowKeyboard();
    void HideKeyboard();
    void LoginSelectedUser();
    void ShowLoginSuccessfulPopup(UWORD userId);
    QString GetLoginSuccessText(UWORD userId) const;
    bool LoginRecallsScene() const;

    Ui::cLoginForm* mUi = nullptr;
    cListboxControlDriverWrapper* mListDriverWrapper = nullptr;
    int mCurrentUserRow = 0;
    cUserProfile mSelectedProfile;
    UWORD mSelectedUserId = 0;
    cKeyboardForm* mKeyboard = nullptr;
    ULONG mEnteredPasswordHash = 0;
    cPopupMessage* mIncorrectPasswordPopup = nullptr;
    cPopupMessage* mSceneRecallPopup = nullptr;
    cPopupMessage* mLoginSuccessfulPopup = nullptr;
    bool mUseGlobalLayer = false;
    bool mKeyboardShown = false;
    cUIUserProfileManager* mUsers = nullptr;
    cPatchIntermediate* mPatches = nullptr;
};
