// The user profiles page (Setup, Config group, console only): the ten user profiles in a list and
// the selected profile's name, password, comment, user scene, active flag and permissions (through
// the permissions page). Every edit takes a fresh copy of the profile from the user profile
// manager, changes one field and hands the whole copy back. Only the administrator (user 0)
// logged in may edit; anyone else, or nobody, only views. The administrator's own name and active
// flag cannot be changed and the administrator has no permissions.
//
// Passwords exist here only as masked keyboard text and as the hash the profile keeps
// (cKivUIUtility::EncryptPassword); the page compares hashes and never keeps or shows typed text.
// The password dialogue is a small state machine (ProcessEvent): the administrator's own password
// is asked for first when one is set, then the new one twice.
//
// An edit belongs to the user it began for: opening a keyboard releases the user list from the
// touch-screen rotary, and selecting another user ends a running password dialogue. GUI thread
// only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"
#include "ui/constants/popupbuttons.h"
#include "ui/framework/formbase.h"

#include <QPointer>
#include <QRect>
#include <memory>
#include <optional>

class Ui_cUserProfilesForm;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cSetPermissionsForm;
class cUIUserProfileManager;

class cUserProfilesForm : public cFormBase
{
    Q_OBJECT

public:
    enum eEvent : int
    {
        EVENT_PASSWORD_PRESSED = 0,
        EVENT_ACCEPTED = 1,
        EVENT_REFUSED = 2,
        EVENT_CANCELLED = 3,
    };
    enum ePasswordState : int
    {
        PASSWORD_IDLE = 0,
        PASSWORD_CURRENT_ASKED = 1,
        PASSWORD_INCORRECT_SHOWN = 2,
        PASSWORD_NEW_ASKED = 3,
        PASSWORD_CONFIRMATION_ASKED = 4,
        PASSWORD_MISMATCH_SHOWN = 5,
    };

    static constexpr int kNumberOfShownUsers = 10;
    static constexpr int kNumberOfScenes = 500;
    static constexpr char kUserListDriverName[] = "User Profile User Select";
    static constexpr char kSceneListDriverName[] = "User Profile Scene Select";
    static constexpr QRect kTextKeyboardRect { 40, 155, 734, 327 };
    static constexpr QRect kPasswordKeyboardRect { 40, 135, 734, 347 };
    static constexpr QRect kPermissionsRect { 75, 78, 650, 443 };

    // `users`: the user profile manager; null takes the UI manager holder's.
    explicit cUserProfilesForm(QWidget* parent, cUIUserProfileManager* users = nullptr);
    ~cUserProfilesForm() override;

    void DeactivateForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    void ProcessEvent(eEvent event);

    const Ui_cUserProfilesForm* GetLayout() const { return mUi.get(); }
    UWORD GetSelectedUser() const { return mSelectedUser; }
    UWORD GetLoggedInUser() const { return mLoggedInUser; }
    int GetPasswordState() const { return mPasswordState; }
    cKeyboardForm* GetNameKeyboard() const { return mNameKeyboard; }
    cKeyboardForm* GetPasswordKeyboard() const { return mPasswordKeyboard; }
    cKeyboardForm* GetCommentKeyboard() const { return mCommentKeyboard; }
    cPopupMessage* GetMismatchPopup() const { return mMismatchPopup; }
    cPopupMessage* GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }
    cSetPermissionsForm* GetPermissionsPage() const { return mPermissionsPage; }

public slots:
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    void SelectedUserProfileChanged(bool changed);
    void UserNameButtonPressed();
    void PasswordButtonPressed();
    void CommentButtonPressed();
    void SelectedSceneChanged();
    void SetPermissionsButtonPressed();
    void ActiveButtonStateChanged();
    void PermissionsSet();
    void UserActiveChanged(UWORD id, bool active);
    void UserProfileChanged(UWORD id);
    void LoggedInUserChanged(UWORD id);

private:
    void SetupWidgets();
    void ConnectSignals();
    cUserProfile ProfileOf(UWORD id) const;
    void ShowUserProfile(const cUserProfile& profile);
    void UpdateControlAccess();
    void StoreUserProfile(const cUserProfile& profile, UWORD id);
    void SetUserName(const QString& text);
    void SetComment(const QString& text);
    void SetPassword(ULONG hash);
    void OpenTextKeyboard(cKeyboardForm* keyboard, const QString& text);
    void OpenPasswordKeyboard();
    void ClosePasswordKeyboard();
    void EndPasswordDialogue();
    void ReleaseUserListFromRotary();
    void RefreshSelectedUser();
    void RunAction(int action);

    std::unique_ptr<Ui_cUserProfilesForm> mUi;
    QPointer<cUIUserProfileManager> mUsers;
    cListboxControlDriverWrapper* mUserListDriver = nullptr;
    cListboxControlDriverWrapper* mSceneListDriver = nullptr;
    UWORD mSelectedUser = 0;
    UWORD mLoggedInUser = 0;
    // The user the open keyboard or the running password dialogue edits.
    UWORD mEditedUser = 0;
    cPopupMessage* mMismatchPopup = nullptr;
    cPopupMessage* mIncorrectPasswordPopup = nullptr;
    cKeyboardForm* mNameKeyboard = nullptr;
    cKeyboardForm* mPasswordKeyboard = nullptr;
    cKeyboardForm* mCommentKeyboard = nullptr;
    cSetPermissionsForm* mPermissionsPage = nullptr;
    ULONG mTypedPassword = 0;
    std::optional<ULONG> mExpectedPassword;
    bool mAdministratorLoggedIn = true;
    bool mPasswordKeyboardOpen = false;
    int mPasswordState = PASSWORD_IDLE;
};
