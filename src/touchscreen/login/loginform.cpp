/*
 * Lists the active user profiles, shows the details of the selected one and logs that user in.
 * Login starts at the button: a profile with a password goes through the keyboard first, then a
 * login that recalls a scene asks for confirmation, and LoginSelectedUser makes the actual
 * request. mSelectedUserId, mSelectedProfile and mEnteredPasswordHash carry the attempt across
 * these steps, because each popup or keyboard answers later through a callback. The hash is put
 * back to the empty password's hash on a new selection, a cancelled keyboard, a refusal and a
 * login result.
 */
#include "touchscreen/login/loginform.h"

#include "model/scenes/patchintermediate.h"
#include "ui/keyboards/keyboardform.h"
#include "touchscreen/login/userprofiledisplaylistitem.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"
#include "ui_loginform.h"

namespace {

const sFontAndColour* const kLabelStyle = &FC_SWIS_BLKCN_12_255_255_255;
const sFontAndColour* const kCommentStyle = &FC_SWIS_BLKCN_9_255_255_255;
const sFontAndColour* const kButtonOnStyle = &FC_SWIS_BLKCN_12_0_0_0;
const sFontAndColour* const kButtonDisabledStyle = &FC_SWIS_BLKCN_12_128_128_128;

const sPopupButtonDef kKeyboardButtons[3] = { BUTTON_DEF_APPLY, BUTTON_DEF_CANCEL, BUTTON_DEF_NONE };

constexpr int kListboxCCDelta = 1;

void SetUpLabel(cTextDisplay* display, const sFontAndColour* style, Qt::Alignment alignment, const QString& text)
{
    display->SetFontAndColour(style);
    display->SetAlignment(alignment);
    display->SetText(text);
}

} // namespace

cLoginForm::cLoginForm(bool useGlobalLayer, QWidget* parent, cUIUserProfileManager* users, cPatchIntermediate* patches)
    : cFormBase(parent)
    , mUi(new Ui::cLoginForm)
    , mEnteredPasswordHash(GetEmptyPasswordHash())
    , mUseGlobalLayer(useGlobalLayer)
    , mUsers(users)
    , mPatches(patches)
{
    // Managers passed in take precedence over the holder's. Either may still be null afterwards,
    // so the methods below check before using them.
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (mUsers == nullptr && holder != nullptr)
        mUsers = holder->GetUIUserProfileManager();
    if (mPatches == nullptr && holder != nullptr)
        mPatches = holder->GetPatchIntermediate();
    for (int permission = 0; permission < cUserProfile::kNumberOfPermissions; ++permission)
        mSelectedProfile.SetPermission(true, eUserPermissions(permission));
    mSelectedProfile.SetPasswordHash(GetEmptyPasswordHash());
    mSelectedProfile.SetActive(false);
    mSelectedProfile.SetLoginScene(0);

    SetHelpLinks(QStringLiteral("Login"));
    // The order matters: the connections and the list driver both need the widgets that CreateUI
    // makes.
    CreateUI();
    MakeConnections();
    if (!mUseGlobalLayer)
        CreateListDriver();
}

cLoginForm::~cLoginForm()
{
    // Closes a keyboard that is still open before the page goes away.
    HideKeyboard();
    delete mUi;
}

void cLoginForm::CreateUI()
{
    mUi->setupUi(this);
    mUi->mUserProfilePanel->SetStyle(8, true);
    mUi->mUserProfilePanel->SetTitle(tr("Users"), 40, Qt::Horizontal, Qt::AlignHCenter);
    mUi->mDetailsPanel->SetStyle(8, true);
    mUi->mDetailsPanel->SetTitle(tr("Settings"), 40, Qt::Horizontal, Qt::AlignHCenter);
    mUi->mUserProfileSelect->SetFontAndColour(kLabelStyle);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    SetUpLabel(mUi->mUserNameLabel, kLabelStyle, right, tr("User Name"));
    mUi->mUserNamePanel->SetStyle(3, true);
    SetUpLabel(mUi->mUserNameDisplay, kLabelStyle, Qt::AlignCenter, QString());
    SetUpLabel(mUi->mCommentLabel, kLabelStyle, right, tr("Comment"));
    mUi->mCommentPanel->SetStyle(3, true);
    SetUpLabel(mUi->mCommentDisplay, kCommentStyle, Qt::AlignLeft | Qt::AlignTop, QString());
    SetUpLabel(mUi->mSceneLabel, kLabelStyle, right, tr("Scene"));
    mUi->mScenePanel->SetStyle(3, true);
    SetUpLabel(mUi->mSceneDisplay, kLabelStyle, Qt::AlignCenter, QString());
    mUi->mLoginButton->SetStyle(GREEN_KEY_STYLE);
    mUi->mLoginButton->SetLabel(tr("Login"), kLabelStyle, kButtonOnStyle, kButtonDisabledStyle);

    const bool local = !mUseGlobalLayer;
    mIncorrectPasswordPopup = new cPopupMessage(this, tr("Incorrect Password"), tr("Try Again?"), BUTTONS_YES_NO, 0,
                                                local, true);
    mSceneRecallPopup = new cPopupMessage(this, tr("Login?"), tr("This will cause a scene recall.\nContinue?"),
                                          BUTTONS_YES_NO, 2, local, true);
}

void cLoginForm::MakeConnections()
{
    connect(mUi->mUserProfileSelect, &cListboxWidget::SelectedItemChanged, this,
            &cLoginForm::UserProfileSelectionChanged);
    // Queued, so the keyboard or popup opens from the event loop, after the button has finished
    // handling its release.
    connect(mUi->mLoginButton, &cSwitchWidget::Released, this, &cLoginForm::LoginButtonPressed, Qt::QueuedConnection);
    if (mUsers != nullptr)
        connect(mUsers, &cUIUserProfileManager::UserProfileChanged, this, &cLoginForm::UserProfileChanged);
    if (mPatches != nullptr)
        connect(mPatches, &cPatchIntermediate::PatchNameChanged, this, &cLoginForm::SceneNameChanged);
    // The first fill comes after the connections, so the selection it makes can reach
    // UserProfileSelectionChanged and fill in the details.
    UpdateUserList();
}

void cLoginForm::CreateListDriver()
{
    mListDriverWrapper = new cListboxControlDriverWrapper(mUi->mUserProfileSelect, kListDriverName,
                                                          cExternalControllerManagerBase::GetInstalled(),
                                                          kListboxCCDelta);
    mUi->mUserProfileSelect->setObjectName(QString::fromLatin1(kListDriverName));
}

void cLoginForm::SetBackgroundImage(const QImage& image)
{
    mUi->mBackgroundImage->SetImage(image, 2);
}

void cLoginForm::SetBackgroundMargins(int margins)
{
    mUi->mBackgroundImage->setContentsMargins(margins, margins, margins, margins);
}

void cLoginForm::UserProfileChanged()
{
    UpdateUserList();
}

// Rebuilds the list from scratch. Inactive profiles are skipped, so a row number is not a user id:
// with ids 0, 2 and 5 active and 5 logged in, the rows are 0, 1 and 2 and mCurrentUserRow becomes
// 2. Each item therefore carries its own id.
void cLoginForm::UpdateUserList()
{
    cListboxWidget* list = mUi->mUserProfileSelect;
    list->DeleteAllItems();
    if (mUsers != nullptr) {
        int row = 0;
        for (UWORD id = 0; id < kListedUsers; ++id) {
            const cUserProfile profile = mUsers->GetUserProfile(id);
            if (!profile.IsActive())
                continue;
            list->AddItem(new cUserProfileDisplayListItem(profile, id, list, mUsers));
            if (id == mUsers->GetCurrentUserId())
                mCurrentUserRow = row;
            ++row;
        }
    }
    list->Refresh();
    list->SetSelectedIndex(mCurrentUserRow, true);
}

void cLoginForm::UserProfileSelectionChanged(bool)
{
    // A password typed for one user must not be carried over to the next one selected.
    mEnteredPasswordHash = GetEmptyPasswordHash();
    auto* item = qobject_cast<cUserProfileDisplayListItem*>(mUi->mUserProfileSelect->GetSelectedItem());
    if (item != nullptr && mUsers != nullptr) {
        mSelectedUserId = item->GetUserId();
        mSelectedProfile = mUsers->GetUserProfile(mSelectedUserId);
        ShowUserProfileDetails(mSelectedProfile);
    }
    // Off the global layer the button is disabled for the user who is already logged in. A page on
    // the global layer leaves it alone, so the current user can log in again there.
    if (!mUseGlobalLayer && mUsers != nullptr)
        mUi->mLoginButton->setEnabled(mSelectedUserId != mUsers->GetCurrentUserId());
}

void cLoginForm::ShowUserProfileDetails(const cUserProfile& profile)
{
    mUi->mUserNameDisplay->SetText(QString::fromLatin1(profile.GetName()));
    mUi->mCommentDisplay->SetText(QString::fromLatin1(profile.GetComment()));
    ShowSceneRecallSetting(profile);
}

void cLoginForm::ShowSceneRecallSetting(const cUserProfile& profile)
{
    const UWORD scene = profile.GetLoginScene();
    QString text;
    // Scene 0 stands for no recall. Scene 12 named "Intro" is shown as "12)  Intro", and without a
    // patch source only the number and bracket appear.
    if (scene == 0)
        text = tr("No Scene Recall");
    else
        text = QString::number(scene) + QStringLiteral(")  ")
             + (mPatches != nullptr ? mPatches->GetPatchName(scene) : QString());
    mUi->mSceneDisplay->SetText(text);
}

void cLoginForm::SceneNameChanged(UWORD scene)
{
    // The name of a scene that is not on display can change without a redraw.
    if (scene == mSelectedProfile.GetLoginScene())
        ShowSceneRecallSetting(mSelectedProfile);
}

bool cLoginForm::LoginRecallsScene() const
{
    return mUsers != nullptr && mUsers->ShouldRecallLoginScene(mSelectedUserId);
}

void cLoginForm::LoginButtonPressed()
{
    // A profile whose hash equals that of the empty password has no password, so the keyboard is
    // skipped.
    if (mSelectedProfile.GetPasswordHash() != GetEmptyPasswordHash()) {
        OpenPasswordKeyboard();
        return;
    }
    // LoginSelectedUser sends mEnteredPasswordHash in every case, so it has to match the profile
    // here too, although nothing was typed.
    mEnteredPasswordHash = mSelectedProfile.GetPasswordHash();
    if (LoginRecallsScene())
        mSceneRecallPopup->Display();
    else
        LoginSelectedUser();
}

void cLoginForm::OpenPasswordKeyboard()
{
    // Made on first use and kept for later attempts, which is why the signal is connected only
    // here.
    if (mKeyboard == nullptr) {
        mKeyboard = new cKeyboardForm(QString(), kKeyboardButtons, CHARSET_ALPHANUMERIC, kMaximumPasswordLength, this);
        mKeyboard->SetPasswordMode(true);
        mKeyboard->SetPromptText(tr("Enter Password"));
        mKeyboard->hide();
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLoginForm::KeyboardResult);
    }
    // Clears what was typed in the previous attempt, since the same keyboard is used again.
    mKeyboard->SetText(QString());
    ShowKeyboard();
}

void cLoginForm::ShowKeyboard()
{
    // Without a form holder nothing opens and mKeyboardShown stays false.
    if (GetFormHolder() == nullptr || mKeyboard == nullptr)
        return;
    if (mKeyboardShown)
        HideKeyboard();
    mKeyboard->Open(KeyboardRect(), this, mUseGlobalLayer);
    mKeyboardShown = true;
}

void cLoginForm::HideKeyboard()
{
    // Makes repeated calls harmless: the destructor, both keyboard outcomes and ShowKeyboard call
    // this without checking first.
    if (!mKeyboardShown || mKeyboard == nullptr)
        return;
    mKeyboard->Close();
    mKeyboardShown = false;
}

void cLoginForm::KeyboardResult(cKeyboardForm*, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE) {
        mEnteredPasswordHash = GetEmptyPasswordHash();
        HideKeyboard();
        return;
    }
    // Only the hash of the typed text is kept in the page, and it is taken before the keyboard
    // closes.
    mEnteredPasswordHash = cKivUIUtility::EncryptPassword(mKeyboard->GetText());
    HideKeyboard();
    // Checks against the profile copy taken at selection, so a wrong password is reported without
    // asking the user manager. Yes in that popup leads back to the keyboard through
    // ActionPopupResult.
    if (mEnteredPasswordHash != mSelectedProfile.GetPasswordHash()) {
        mIncorrectPasswordPopup->Display();
        mEnteredPasswordHash = GetEmptyPasswordHash();
        return;
    }
    // The hash must survive while the scene question is open, because LoginSelectedUser reads it
    // only after the Yes.
    if (LoginRecallsScene())
        mSceneRecallPopup->Display();
    else
        LoginSelectedUser();
}

void cLoginForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // For both popups anything but Yes stops the attempt: no login and no new keyboard.
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    if (popup == mSceneRecallPopup)
        LoginSelectedUser();
    else if (popup == mIncorrectPasswordPopup)
        OpenPasswordKeyboard();
}

void cLoginForm::LoginSelectedUser()
{
    if (mUsers == nullptr)
        return;
    // A page on the global layer passes no form along with the request, any other page passes
    // itself. A false return is handled like a wrong password; a true one shows nothing yet, as
    // the success popup comes from LoginResult.
    if (!mUsers->LoginUser(mSelectedUserId, mEnteredPasswordHash, mUseGlobalLayer ? nullptr : this)) {
        mIncorrectPasswordPopup->Display();
        mEnteredPasswordHash = GetEmptyPasswordHash();
    }
}

void cLoginForm::LoginResult(UWORD userId, bool success)
{
    // The hash is dropped whether or not the login worked; a failure shows no popup here.
    mEnteredPasswordHash = GetEmptyPasswordHash();
    if (success)
        ShowLoginSuccessfulPopup(userId);
}

void cLoginForm::ShowLoginSuccessfulPopup(UWORD userId)
{
    // The user's name is fixed in the popup's text when it is made, so each login gets a new one.
    // Deleting the old one first keeps at most one alive, and on the first login the delete acts
    // on null, which does nothing.
    delete mLoginSuccessfulPopup;
    mLoginSuccessfulPopup = new cPopupMessage(this, tr("Login Successful"), GetLoginSuccessText(userId), BUTTONS_OK, 1,
                                              !mUseGlobalLayer, true);
    mLoginSuccessfulPopup->Display();
}

QString cLoginForm::GetLoginSuccessText(UWORD userId) const
{
    // The name is looked up by the id that was reported, not by the current selection, which may
    // have moved on since. Without a user manager it is empty.
    const QString name = mUsers != nullptr ? QString::fromLatin1(mUsers->GetUserProfile(userId).GetName()) : QString();
    return tr("The user %1 has logged in", "%1:User name").arg(name);
}
