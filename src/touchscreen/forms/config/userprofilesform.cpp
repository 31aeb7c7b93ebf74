#include "touchscreen/forms/config/userprofilesform.h"

#include "console/managers/uiuserprofilemanager.h"
#include "net/core/errorreport.h"
#include "touchscreen/forms/config/setpermissionsform.h"
#include "touchscreen/forms/config/userprofileeditlistitem.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/constants/namedtexts.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/scenelistwidgetpainter.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"
#include "ui_userprofilesform.h"

#include <array>

namespace userprofilesform {

struct sTransition
{
    int mNextState;
    int mAction;
};

enum eAction : int
{
    ACTION_CLOSE = 0,
    ACTION_ASK_CURRENT = 1,
    ACTION_SHOW_INCORRECT = 2,
    ACTION_ASK_NEW = 3,
    ACTION_ASK_CONFIRMATION = 4,
    ACTION_SHOW_MISMATCH = 5,
    ACTION_STORE = 6,
};

using tTable = std::array<std::array<sTransition, 4>, 6>;

// [state][event]; the two tables differ only in what the password button does when idle.
constexpr tTable kAdministratorTable { {
    { { { 1, ACTION_ASK_CURRENT }, { 0, ACTION_CLOSE }, { 0, ACTION_CLOSE }, { 0, ACTION_CLOSE } } },
    { { { 0, ACTION_CLOSE }, { 3, ACTION_ASK_NEW }, { 2, ACTION_SHOW_INCORRECT }, { 0, ACTION_CLOSE } } },
    { { { 0, ACTION_CLOSE }, { 1, ACTION_ASK_CURRENT }, { 0, ACTION_CLOSE }, { 0, ACTION_CLOSE } } },
    { { { 0, ACTION_CLOSE }, { 4, ACTION_ASK_CONFIRMATION }, { 4, ACTION_ASK_CONFIRMATION }, { 0, ACTION_CLOSE } } },
    { { { 0, ACTION_CLOSE }, { 0, ACTION_STORE }, { 5, ACTION_SHOW_MISMATCH }, { 0, ACTION_CLOSE } } },
    { { { 0, ACTION_CLOSE }, { 3, ACTION_ASK_NEW }, { 0, ACTION_CLOSE }, { 0, ACTION_CLOSE } } },
} };

constexpr tTable UsersTable()
{
    tTable table = kAdministratorTable;
    table[0][0] = { 3, ACTION_ASK_NEW };
    return table;
}
constexpr tTable kUsersTable = UsersTable();

void StyleEditButton(cSwitchWidget* button, const sFontAndColour* style)
{
    button->SetStyle(GREY_GREEN_BUTTON_STYLE);
    button->SetNumberOfStates(1);
    button->SetLabel(QString(), style, style, style);
}

void StyleButton(cSwitchWidget* button, eSwitchStyle style)
{
    button->SetStyle(style);
}

cKeyboardForm* MakeKeyboard(eCharSet charSet, int maxLength, cUserProfilesForm* page)
{
    auto* keyboard = new cKeyboardForm(QString(), kKeyboardButtonsApplyCancel, charSet, maxLength, page);
    keyboard->hide();
    QObject::connect(keyboard, &cKeyboardForm::KeyboardResult, page, &cUserProfilesForm::KeyboardResult);
    return keyboard;
}

} // namespace userprofilesform

cUserProfilesForm::cUserProfilesForm(QWidget* parent, cUIUserProfileManager* users)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cUserProfilesForm>())
    , mUsers(users)
{
    if (mUsers == nullptr) {
        if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
            mUsers = holder->GetUIUserProfileManager();
    }
    SetHelpLinks(QStringLiteral("UserProfiles"));
    SetupWidgets();
    ConnectSignals();
}

cUserProfilesForm::~cUserProfilesForm() = default;

cUserProfile cUserProfilesForm::ProfileOf(UWORD id) const
{
    return mUsers != nullptr ? mUsers->GetUserProfile(id) : cUserProfile();
}

void cUserProfilesForm::SetupWidgets()
{
    using namespace userprofilesform;
    mUi->setupUi(this);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cUserProfilesForm"));

    mUi->mUserProfilePanel->SetStyle(8, true);
    mUi->mUserProfilePanel->SetTitle(tr("Users"), 32, Qt::Horizontal, Qt::AlignHCenter);
    cListboxWidget* list = mUi->mUserProfileSelect;
    for (UWORD id = 0; id < kNumberOfShownUsers; ++id) {
        auto* row = new cUserProfileEditListItem(ProfileOf(id), id, list, mUsers);
        connect(row, &cUserProfileEditListItem::UserActiveChanged, this, &cUserProfilesForm::UserActiveChanged);
        list->AddItem(row);
    }
    list->UpdateList();
    list->setFixedHeight(kNumberOfShownUsers * list->GetRowPitch() + list->GetVerticalPadding());

    mUi->mSettingsPanel->SetStyle(8, true);
    mUi->mSettingsPanel->SetTitle(tr("Settings"), 32, Qt::Horizontal, Qt::AlignHCenter);
    const std::pair<cTextDisplay*, QString> captions[] = {
        { mUi->mUserNameLabel, tr("User Name") },
        { mUi->mPasswordLabel, tr("Password") },
        { mUi->mCommentLabel, tr("Comment") },
        { mUi->mSceneLabel, tr("User Scene") },
    };
    for (const auto& [caption, text] : captions) {
        caption->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
        caption->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->SetText(text);
    }
    StyleEditButton(mUi->mUserNameEdit, &FC_SHELL_DIALOG_11_0_0_0);
    StyleEditButton(mUi->mPasswordEdit, &FC_SHELL_DIALOG_11_0_0_0);
    StyleEditButton(mUi->mCommentEdit, &FC_SHELL_DIALOG_9_0_0_0);

    mUi->mSceneSelect->CreatePopup(this);
    mUi->mSceneSelect->AddTextItemNoRefresh(tr("No Scene"), false);
    // The rows go with the list box, which lives in the selection popup and outlives the widget.
    for (UWORD scene = 0; scene < kNumberOfScenes; ++scene)
        mUi->mSceneSelect->AddItem(new cSceneListWidgetPainter(scene, mUi->mSceneSelect->GetListbox()), false);
    mUi->mSceneSelect->UpdateList();

    StyleButton(mUi->mSetPermissionsButton, GREY_KEY_STYLE);
    mUi->mSetPermissionsButton->SetLabel(tr("Set Permissions"), &FC_SWIS_BLKCN_12_255_255_255,
                                         &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    StyleButton(mUi->mActiveButton, GREEN_LATCH_KEY_STYLE);
    mUi->mActiveButton->SetLabel(tr("Inactive"), tr("Active"), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                                 &FC_SWIS_BLKCN_12_128_128_128);

    mMismatchPopup = new cPopupMessage(this, tr("Passwords Do Not Match"), tr("Try again?"), BUTTONS_OK_CANCEL, 0,
                                       true, true);
    mMismatchPopup->setObjectName(QStringLiteral("Passwords Do Not Match"));
    mIncorrectPasswordPopup = new cPopupMessage(this, tr("Incorrect Password"), tr("Try again?"), BUTTONS_OK_CANCEL,
                                                0, true, true);
    mIncorrectPasswordPopup->setObjectName(QStringLiteral("Incorrect Password"));

    cExternalControllerManagerBase* controller = cExternalControllerManagerBase::GetInstalled();
    mUserListDriver = new cListboxControlDriverWrapper(list, kUserListDriverName, controller, 1);
    mUserListDriver->setParent(list);
    mSceneListDriver =
        new cListboxControlDriverWrapper(mUi->mSceneSelect->GetListbox(), kSceneListDriverName, controller, 1);
    mSceneListDriver->setParent(mUi->mSceneSelect->GetListbox());
}

void cUserProfilesForm::ConnectSignals()
{
    connect(mUi->mUserProfileSelect, &cListboxWidget::SelectedItemChanged, this,
            &cUserProfilesForm::SelectedUserProfileChanged);
    connect(mUi->mUserNameEdit, &cSwitchWidget::Released, this, &cUserProfilesForm::UserNameButtonPressed);
    connect(mUi->mPasswordEdit, &cSwitchWidget::Released, this, &cUserProfilesForm::PasswordButtonPressed);
    connect(mUi->mCommentEdit, &cSwitchWidget::Released, this, &cUserProfilesForm::CommentButtonPressed);
    connect(mUi->mSetPermissionsButton, &cSwitchWidget::Released, this,
            &cUserProfilesForm::SetPermissionsButtonPressed);
    connect(mUi->mSceneSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cUserProfilesForm::SelectedSceneChanged);
    connect(mUi->mActiveButton, &cSwitchWidget::StateChangedSignal, this, &cUserProfilesForm::ActiveButtonStateChanged);
    if (mUsers != nullptr) {
        connect(mUsers, &cUIUserProfileManager::UserProfileChanged, this, &cUserProfilesForm::UserProfileChanged,
                Qt::QueuedConnection);
        connect(mUsers, &cUIUserProfileManager::CurrentUserChanged, this, &cUserProfilesForm::LoggedInUserChanged,
                Qt::QueuedConnection);
    }
    mUi->mUserProfileSelect->SelectIndex(0);
    SelectedUserProfileChanged(true);
    LoggedInUserChanged(mUsers != nullptr ? mUsers->GetCurrentUserId() : cUIUserProfileManager::kLoggedOutId);
}

void cUserProfilesForm::ShowUserProfile(const cUserProfile& profile)
{
    mUi->mUserNameEdit->SetLabelText(QString::fromLatin1(profile.GetName()));
    mUi->mPasswordEdit->SetLabelText(profile.GetPasswordHash() == EMPTY_PASSWORD_HASH ? tr("Set Password")
                                                                                      : tr("Change Password"));
    mUi->mCommentEdit->SetLabelText(QString::fromLatin1(profile.GetComment()));
    // The scene list reports its new row, which is the scene the profile already holds.
    mUi->mSceneSelect->SetSelectedIndex(profile.GetLoginScene());
    mUi->mActiveButton->SetState(profile.IsActive() ? 1 : 0);
    mUi->mSetPermissionsButton->setEnabled(mSelectedUser != 0);
    UpdateControlAccess();
}

void cUserProfilesForm::UpdateControlAccess()
{
    const bool administrator = mLoggedInUser == 0;
    mUi->mUserNameEdit->setEnabled(administrator && mSelectedUser != 0);
    mUi->mPasswordEdit->setEnabled(administrator);
    mUi->mCommentEdit->setEnabled(administrator);
    mUi->mSceneSelect->setAttribute(Qt::WA_TransparentForMouseEvents, !administrator);
    mUi->mActiveButton->setVisible(administrator && mSelectedUser != 0);
}

void cUserProfilesForm::SelectedUserProfileChanged(bool changed)
{
    if (!changed)
        return;
    const int index = mUi->mUserProfileSelect->GetSelectedIndex();
    if (!mUi->mUserProfileSelect->IsValidIndex(index))
        return;
    if (UWORD(index) != mSelectedUser)
        EndPasswordDialogue();
    mSelectedUser = UWORD(index);
    RefreshSelectedUser();
}

void cUserProfilesForm::RefreshSelectedUser()
{
    ShowUserProfile(ProfileOf(mSelectedUser));
}

void cUserProfilesForm::UserProfileChanged(UWORD id)
{
    if (id == mSelectedUser)
        RefreshSelectedUser();
}

void cUserProfilesForm::LoggedInUserChanged(UWORD id)
{
    mLoggedInUser = id;
    RefreshSelectedUser();
    mAdministratorLoggedIn = id == 0;
    UpdateControlAccess();
    mUi->mSetPermissionsButton->SetLabelText(mAdministratorLoggedIn ? tr("Set Permissions") : tr("View Permissions"));
    if (mPermissionsPage != nullptr)
        mPermissionsPage->SetModificationsEnabled(mAdministratorLoggedIn);
}

void cUserProfilesForm::StoreUserProfile(const cUserProfile& profile, UWORD id)
{
    if (mUsers == nullptr) {
        VX_REPORT_ERROR("No user profile manager for user %d", int(id));
        return;
    }
    mUsers->SetUserProfile(id, profile);
}

void cUserProfilesForm::ReleaseUserListFromRotary()
{
    cExternalControllerManagerBase* controller = cExternalControllerManagerBase::GetInstalled();
    if (controller != nullptr && controller->GetConnectedWidget() == mUi->mUserProfileSelect)
        controller->DisconnectWidget(mUi->mUserProfileSelect);
}

void cUserProfilesForm::OpenTextKeyboard(cKeyboardForm* keyboard, const QString& text)
{
    if (keyboard->IsOpen())
        return;
    ReleaseUserListFromRotary();
    mEditedUser = mSelectedUser;
    keyboard->SetText(text);
    keyboard->Open(kTextKeyboardRect, this, false);
}

void cUserProfilesForm::UserNameButtonPressed()
{
    if (mNameKeyboard == nullptr) {
        mNameKeyboard = userprofilesform::MakeKeyboard(CHARSET_ALPHANUMERIC, cUserProfile::kMaxNameLength, this);
        mNameKeyboard->SetPromptText(tr("User Name"));
    }
    OpenTextKeyboard(mNameKeyboard, mUi->mUserNameEdit->GetLabelText());
}

void cUserProfilesForm::CommentButtonPressed()
{
    if (mCommentKeyboard == nullptr) {
        mCommentKeyboard = userprofilesform::MakeKeyboard(CHARSET_FULL, cUserProfile::kMaxCommentLength, this);
        mCommentKeyboard->SetPromptText(tr("Comment"));
    }
    OpenTextKeyboard(mCommentKeyboard, mUi->mCommentEdit->GetLabelText());
}

void cUserProfilesForm::SetUserName(const QString& text)
{
    cUserProfile profile = ProfileOf(mEditedUser);
    profile.SetName(text.left(cUserProfile::kMaxNameLength).toLatin1().constData());
    StoreUserProfile(profile, mEditedUser);
    if (mEditedUser == mSelectedUser)
        mUi->mUserNameEdit->SetLabelText(QString::fromLatin1(profile.GetName()));
}

void cUserProfilesForm::SetComment(const QString& text)
{
    cUserProfile profile = ProfileOf(mEditedUser);
    profile.SetComment(text.left(cUserProfile::kMaxCommentLength).toLatin1().constData());
    StoreUserProfile(profile, mEditedUser);
    if (mEditedUser == mSelectedUser)
        mUi->mCommentEdit->SetLabelText(QString::fromLatin1(profile.GetComment()));
}

void cUserProfilesForm::SetPassword(ULONG hash)
{
    cUserProfile profile = ProfileOf(mEditedUser);
    profile.SetPasswordHash(hash);
    StoreUserProfile(profile, mEditedUser);
    if (mEditedUser == mSelectedUser)
        mUi->mPasswordEdit->SetLabelText(hash == EMPTY_PASSWORD_HASH ? tr("Set Password") : tr("Change Password"));
}

void cUserProfilesForm::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard == nullptr)
        return;
    if (result == MESSAGE_RESULT_POSITIVE) {
        if (keyboard == mPasswordKeyboard) {
            mTypedPassword = cKivUIUtility::EncryptPassword(keyboard->GetText());
            const bool accepted = !mExpectedPassword.has_value() || *mExpectedPassword == mTypedPassword;
            ProcessEvent(accepted ? EVENT_ACCEPTED : EVENT_REFUSED);
            return;
        }
        if (keyboard == mNameKeyboard)
            SetUserName(keyboard->GetText());
        else if (keyboard == mCommentKeyboard)
            SetComment(keyboard->GetText());
        if (keyboard->IsOpen())
            keyboard->Close();
    } else if (result == MESSAGE_RESULT_NO_ACTION) {
        if (keyboard == mPasswordKeyboard)
            ProcessEvent(EVENT_CANCELLED);
        else if (keyboard->IsOpen())
            keyboard->Close();
    }
}

void cUserProfilesForm::SelectedSceneChanged()
{
    const int scene = mUi->mSceneSelect->GetSelectedIndex();
    if (scene < 0 || scene > kNumberOfScenes)
        return;
    cUserProfile profile = ProfileOf(mSelectedUser);
    if (profile.GetLoginScene() == UWORD(scene))
        return; // showing the profile, not a choice
    profile.SetLoginScene(UWORD(scene));
    StoreUserProfile(profile, mSelectedUser);
}

void cUserProfilesForm::ActiveButtonStateChanged()
{
    cUserProfile profile = ProfileOf(mSelectedUser);
    profile.SetActive(mUi->mActiveButton->GetState() != 0);
    StoreUserProfile(profile, mSelectedUser);
    cListboxWidget* list = mUi->mUserProfileSelect;
    if (list->IsValidIndex(list->GetSelectedIndex())) {
        if (auto* row = qobject_cast<cUserProfileEditListItem*>(list->GetSelectedItem()))
            row->SetUserProfile(profile);
    }
}

void cUserProfilesForm::UserActiveChanged(UWORD id, bool active)
{
    cUserProfile profile = ProfileOf(id);
    profile.SetActive(active);
    StoreUserProfile(profile, id);
    if (id == mSelectedUser)
        mUi->mActiveButton->SetState(active ? 1 : 0);
}

void cUserProfilesForm::SetPermissionsButtonPressed()
{
    const cUserProfile profile = ProfileOf(mSelectedUser);
    if (mPermissionsPage == nullptr) {
        mPermissionsPage = new cSetPermissionsForm(profile, this);
        mPermissionsPage->hide();
        mPermissionsPage->SetParentForm(this);
        mPermissionsPage->SetModificationsEnabled(mAdministratorLoggedIn);
        connect(mPermissionsPage, &cSetPermissionsForm::Applied, this, &cUserProfilesForm::PermissionsSet);
    }
    ReleaseUserListFromRotary();
    mEditedUser = mSelectedUser;
    mPermissionsPage->LoadUserProfile(profile);
    AddToLocalLayer(mPermissionsPage, kPermissionsRect, eUILayer(4), true);
}

void cUserProfilesForm::PermissionsSet()
{
    if (!mAdministratorLoggedIn || mPermissionsPage == nullptr)
        return;
    cUserProfile profile = ProfileOf(mEditedUser);
    profile.CopyPermissions(mPermissionsPage->GetWorkingProfile());
    StoreUserProfile(profile, mEditedUser);
}

void cUserProfilesForm::DeactivateForm()
{
    if (mPermissionsPage != nullptr)
        RemoveFromLocalLayer(mPermissionsPage);
    cFormBase::DeactivateForm();
}

void cUserProfilesForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup != mMismatchPopup && popup != mIncorrectPasswordPopup)
        return;
    ProcessEvent(result == MESSAGE_RESULT_POSITIVE ? EVENT_ACCEPTED : EVENT_REFUSED);
}

void cUserProfilesForm::PasswordButtonPressed()
{
    if (mPasswordKeyboard == nullptr) {
        mPasswordKeyboard = userprofilesform::MakeKeyboard(CHARSET_ALPHANUMERIC, cUserProfile::kMaxNameLength, this);
        mPasswordKeyboard->SetPasswordMode(true);
    }
    ProcessEvent(EVENT_PASSWORD_PRESSED);
}

void cUserProfilesForm::ProcessEvent(eEvent event)
{
    if (event < EVENT_PASSWORD_PRESSED || event > EVENT_CANCELLED || mPasswordState < 0 || mPasswordState > 5)
        return;
    if (mPasswordState == PASSWORD_IDLE && event == EVENT_PASSWORD_PRESSED) {
        ReleaseUserListFromRotary();
        mEditedUser = mSelectedUser;
    }
    const userprofilesform::tTable& table =
        mEditedUser == 0 ? userprofilesform::kAdministratorTable : userprofilesform::kUsersTable;
    const userprofilesform::sTransition transition = table[std::size_t(mPasswordState)][std::size_t(event)];
    mPasswordState = transition.mNextState;
    RunAction(transition.mAction);
}

void cUserProfilesForm::RunAction(int action)
{
    using namespace userprofilesform;
    switch (action) {
    case ACTION_CLOSE:
        ClosePasswordKeyboard();
        break;
    case ACTION_ASK_CURRENT:
        mTypedPassword = 0;
        mExpectedPassword = ProfileOf(mEditedUser).GetPasswordHash();
        if (*mExpectedPassword == EMPTY_PASSWORD_HASH) {
            ProcessEvent(EVENT_ACCEPTED);
            return;
        }
        mPasswordKeyboard->SetText(QString());
        mPasswordKeyboard->SetPromptText(tr("Enter Current Password"));
        OpenPasswordKeyboard();
        break;
    case ACTION_SHOW_INCORRECT:
        ClosePasswordKeyboard();
        mIncorrectPasswordPopup->Display();
        break;
    case ACTION_ASK_NEW:
        mExpectedPassword.reset();
        mPasswordKeyboard->SetText(QString());
        mPasswordKeyboard->SetPromptText(tr("Enter New Password"));
        OpenPasswordKeyboard();
        break;
    case ACTION_ASK_CONFIRMATION:
        mExpectedPassword = mTypedPassword;
        mPasswordKeyboard->SetText(QString());
        mPasswordKeyboard->SetPromptText(tr("Confirm New Password"));
        OpenPasswordKeyboard();
        break;
    case ACTION_SHOW_MISMATCH:
        ClosePasswordKeyboard();
        mMismatchPopup->Display();
        break;
    case ACTION_STORE:
        SetPassword(cKivUIUtility::EncryptPassword(mPasswordKeyboard->GetText()));
        ClosePasswordKeyboard();
        break;
    default:
        VX_REPORT_ERROR("Unknown action: %d", action);
        break;
    }
}

void cUserProfilesForm::OpenPasswordKeyboard()
{
    if (mPasswordKeyboardOpen)
        return;
    mPasswordKeyboard->Open(kPasswordKeyboardRect, this, false);
    mPasswordKeyboardOpen = true;
}

void cUserProfilesForm::ClosePasswordKeyboard()
{
    if (!mPasswordKeyboardOpen)
        return;
    mPasswordKeyboard->Close();
    mPasswordKeyboard->SetText(QString());
    mPasswordKeyboardOpen = false;
}

void cUserProfilesForm::EndPasswordDialogue()
{
    if (mPasswordState == PASSWORD_IDLE)
        return;
    mPasswordState = PASSWORD_IDLE;
    mExpectedPassword.reset();
    mTypedPassword = 0;
    ClosePasswordKeyboard();
    for (cPopupMessage* popup : { mMismatchPopup, mIncorrectPasswordPopup })
        if (popup->IsDisplayed())
            popup->Close();
}
