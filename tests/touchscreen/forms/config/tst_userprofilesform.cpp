// The user profiles page on the real "UI User Profile Manager": what each login may do, the rows'
// active images, the user scene, and the password dialogue over both of its tables.
#include "console/managers/uiuserprofilemanager.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "touchscreen/forms/config/userprofileeditlistitem.h"
#include "touchscreen/forms/config/userprofilestesthelpers.h"
#include "touchscreen/forms/config/userprofilesform.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui_keyboardform.h"
#include "ui_userprofilesform.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

namespace tst_userprofilesform {

using userprofilestest::kNobody;
using userprofilestest::sProfilesPage;
using userprofilestest::sUsers;

// In this list the row number is also the user number, so row 4 is user 4 and row 0 is the
// administrator.
cUserProfileEditListItem* Row(const sProfilesPage& page, int row)
{
    return qobject_cast<cUserProfileEditListItem*>(page.Ui()->mUserProfileSelect->GetItems().at(row));
}

// Paints the list so that the rows know where their images are.
void PaintRows(const sProfilesPage& page)
{
    cListboxWidget* list = page.Ui()->mUserProfileSelect;
    // Every row is painted at the same place, so a switch area is relative to its row, and the
    // area of one row can be used to press the same spot in another.
    QImage image(list->width(), list->GetRowPitch(), QImage::Format_ARGB32);
    QPainter painter(&image);
    for (cAbstractListItem* item : list->GetItems())
        item->Paint(&painter, QRect(0, 0, list->GetRowContentRect().width(), list->GetRowPitch() - 4));
}

// What the user sees after a step of the password dialogue: the keyboard's prompt while it is
// open, else a shown popup's title, else "closed".
QString Shown(const sProfilesPage& page)
{
    cKeyboardForm* keyboard = page.mPage->GetPasswordKeyboard();
    // The null check covers a page that has no password keyboard yet. An open keyboard wins over a
    // popup, so a popup that stays up behind it would not be noticed here.
    if (keyboard != nullptr && keyboard->IsOpen())
        return keyboard->GetLayout()->mTitleTextDisplay->GetText();
    for (cPopupMessage* popup : { page.mPage->GetMismatchPopup(), page.mPage->GetIncorrectPasswordPopup() })
        if (popup->IsDisplayed())
            return popup->objectName();
    return QStringLiteral("closed");
}

// One step: "press" (the password button), "type:<text>" (typed and applied), "cancel" (the
// keyboard's Cancel), "ok" / "no" (the shown popup's OK or Cancel).
void Step(sProfilesPage& page, const QString& step)
{
    cUserProfilesForm* form = page.mPage;
    if (step == QLatin1String("press")) {
        emit page.Ui()->mPasswordEdit->Released();
    } else if (step.startsWith(QLatin1String("type:"))) {
        // "type:" is 5 characters long, so "type:abc" types "abc" and a bare "type:" applies an
        // empty text.
        form->GetPasswordKeyboard()->SetText(step.mid(5));
        form->KeyboardResult(form->GetPasswordKeyboard(), MESSAGE_RESULT_POSITIVE);
    } else if (step == QLatin1String("cancel")) {
        form->KeyboardResult(form->GetPasswordKeyboard(), MESSAGE_RESULT_NO_ACTION);
    } else {
        // Steps that are none of the above end here and need one of the two popups to be up. Any
        // text but "ok" counts as "no", so a new kind of step needs a branch of its own above.
        cPopupMessage* popup = form->GetMismatchPopup()->IsDisplayed() ? form->GetMismatchPopup()
                                                                        : form->GetIncorrectPasswordPopup();
        if (step == QLatin1String("ok"))
            popup->ReportPositiveAction();
        else
            popup->ReportNoAction();
    }
    // Runs the messages that the step has queued, so that Shown and the stored profiles are read
    // after the step has taken full effect.
    page.mUsers.Deliver();
}

// The page tests log a user in before they make the page, because what can be edited depends on
// the login at that moment.
class tst_UserProfilesForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void AdministratorEditsOthersButNotOwnNameOrState()
    {
        sUsers users;
        users.LogIn(0);
        sProfilesPage page(users);
        // The page opens with user 0 selected, which is also the administrator's own profile. The
        // checks that follow are about the limits on that one row; user 3 below shows the same
        // login without them.
        QCOMPARE(page.mPage->GetSelectedUser(), UWORD(0));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("UserProfiles"));
        QVERIFY(!page.Ui()->mUserNameEdit->isEnabled());
        QVERIFY(page.Ui()->mActiveButton->isHidden());
        QVERIFY(!page.Ui()->mSetPermissionsButton->isEnabled());
        QCOMPARE(page.Ui()->mSetPermissionsButton->GetLabelText(), QStringLiteral("Set Permissions"));
        QCOMPARE(page.Ui()->mPasswordEdit->GetLabelText(), QStringLiteral("Set Password"));
        QVERIFY(page.Ui()->mPasswordEdit->isEnabled());
        QCOMPARE(page.Ui()->mUserProfileSelect->GetItemCount(), 10);
        // Row 0 stands for "no scene" and rows 1 to 500 for the scenes, which makes 501.
        QCOMPARE(page.Ui()->mSceneSelect->GetListbox()->GetItemCount(), 501);

        page.Select(3);
        QCOMPARE(page.mPage->GetSelectedUser(), UWORD(3));
        QVERIFY(page.Ui()->mUserNameEdit->isEnabled());
        QVERIFY(!page.Ui()->mActiveButton->isHidden());
        QVERIFY(page.Ui()->mSetPermissionsButton->isEnabled());
    }

    void OthersOnlyView_data()
    {
        QTest::addColumn<UWORD>("loggedIn");
        // User 5 is the one selected in the test, so neither login owns the profile on show.
        QTest::newRow("another user") << UWORD(3);
        QTest::newRow("nobody") << kNobody;
    }

    void OthersOnlyView()
    {
        QFETCH(UWORD, loggedIn);
        sUsers users;
        users.LogIn(loggedIn);
        sProfilesPage page(users);
        page.Select(5);
        // The casts give the braced list a single element type, which a range-based for has to be
        // able to deduce.
        for (QWidget* edit : { static_cast<QWidget*>(page.Ui()->mUserNameEdit), static_cast<QWidget*>(page.Ui()->mPasswordEdit),
                               static_cast<QWidget*>(page.Ui()->mCommentEdit) })
            QVERIFY(!edit->isEnabled());
        // The scene list is tested by another sign than the buttons: the mouse passes through it,
        // so presses do not reach it.
        QVERIFY(page.Ui()->mSceneSelect->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(page.Ui()->mActiveButton->isHidden());
        QCOMPARE(page.Ui()->mSetPermissionsButton->GetLabelText(), QStringLiteral("View Permissions"));
        PaintRows(page);
        const QRect area = Row(page, 4)->GetSwitchArea();
        // The row refuses the press even where its image would be, so viewing does not change the
        // active state through the list either.
        QVERIFY(!Row(page, 4)->HandlePress(area.center().x()));

        // The administrator logging in makes the page editable again.
        QVERIFY(users.Manager()->LoginUser(0, EMPTY_PASSWORD_HASH, nullptr));
        // The login went to the manager while the page was already open, so the page learns of it
        // through messages. They have to run before the buttons are read.
        users.Deliver();
        QVERIFY(page.Ui()->mPasswordEdit->isEnabled());
        QVERIFY(!page.Ui()->mSceneSelect->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(page.Ui()->mSetPermissionsButton->GetLabelText(), QStringLiteral("Set Permissions"));
    }

    void RowImageTogglesItsUserWithoutSelectingIt()
    {
        sUsers users;
        users.LogIn(0);
        sProfilesPage page(users);
        PaintRows(page);
        // Confirms the starting state, so that the press below is known to have switched the user
        // on.
        QVERIFY(!users.Profile(4).IsActive());
        const QRect area = Row(page, 4)->GetSwitchArea();
        QVERIFY(!area.isNull());
        QVERIFY(Row(page, 4)->HandlePress(area.center().x()));
        users.Deliver();
        QVERIFY(users.Profile(4).IsActive());
        // Pressing the image must not count as choosing the row: the list and the page both stay
        // on user 0.
        QCOMPARE(page.Ui()->mUserProfileSelect->GetSelectedIndex(), 0);
        QCOMPARE(page.mPage->GetSelectedUser(), UWORD(0));

        // With user 4 selected the switch follows the image.
        page.Select(4);
        QCOMPARE(page.Ui()->mActiveButton->GetState(), UBYTE(1));
        // QRect::right is the last pixel that still belongs to the area, so this also checks its
        // outer edge. The area measured before the selection is still valid, as it is relative to
        // the row.
        QVERIFY(Row(page, 4)->HandlePress(area.right()));
        users.Deliver();
        QVERIFY(!users.Profile(4).IsActive());
        QCOMPARE(page.Ui()->mActiveButton->GetState(), UBYTE(0));

        // The administrator's row has no image and ignores the same press.
        QVERIFY(Row(page, 0)->GetSwitchArea().isNull());
        QVERIFY(!Row(page, 0)->HandlePress(area.center().x()));
        // The administrator stays active: a press at the place where other rows have their image
        // does nothing.
        QVERIFY(users.Profile(0).IsActive());
    }

    void SceneRowsStoreTheirNumber()
    {
        sUsers users;
        users.LogIn(0);
        sProfilesPage page(users);
        page.Select(2);
        QVERIFY(!Row(page, 2)->HasScene());
        // The row index is stored unchanged as the scene number: row 10 gives scene 10. Row 0
        // stores 0, which the profile row reads as having no scene.
        page.Ui()->mSceneSelect->SetSelectedIndex(10);
        users.Deliver();
        QCOMPARE(users.Profile(2).GetLoginScene(), UWORD(10));
        QVERIFY(Row(page, 2)->HasScene());
        page.Ui()->mSceneSelect->SetSelectedIndex(0);
        users.Deliver();
        QCOMPARE(users.Profile(2).GetLoginScene(), UWORD(0));
        QVERIFY(!Row(page, 2)->HasScene());
    }

    void NameAndCommentGoToTheUserTheyBeganFor()
    {
        sUsers users;
        users.LogIn(0);
        sProfilesPage page(users);
        page.Select(3);
        // The user is fixed at this point. The form has to remember user 3 and not ask for the
        // selection when the result arrives, or the name would go to user 6.
        emit page.Ui()->mUserNameEdit->Released();
        QVERIFY(page.mPage->GetNameKeyboard()->IsOpen());
        // The rotary moves the selection while the keyboard is open.
        page.Select(6);
        page.mPage->GetNameKeyboard()->SetText(QStringLiteral("Monitor Desk"));
        page.mPage->KeyboardResult(page.mPage->GetNameKeyboard(), MESSAGE_RESULT_POSITIVE);
        users.Deliver();
        QCOMPARE(QString::fromLatin1(users.Profile(3).GetName()), QStringLiteral("Monitor Desk"));
        // User 6 is selected when the name is applied and must still have none. QString treats a
        // null and an empty string as equal, so either passes.
        QCOMPARE(QString::fromLatin1(users.Profile(6).GetName()), QString());
        QVERIFY(!page.mPage->GetNameKeyboard()->IsOpen());

        // User 6 is still selected, so the comment begins and ends with the same user, and the
        // button can be compared as well.
        emit page.Ui()->mCommentEdit->Released();
        page.mPage->GetCommentKeyboard()->SetText(QStringLiteral("Guest engineer, no scene store."));
        page.mPage->KeyboardResult(page.mPage->GetCommentKeyboard(), MESSAGE_RESULT_POSITIVE);
        users.Deliver();
        QCOMPARE(QString::fromLatin1(users.Profile(6).GetComment()), QStringLiteral("Guest engineer, no scene store."));
        QCOMPARE(page.Ui()->mCommentEdit->GetLabelText(), QStringLiteral("Guest engineer, no scene store."));
    }

    void PasswordKeyboardIsMaskedAndPlaced()
    {
        sUsers users;
        users.LogIn(0);
        sProfilesPage page(users);
        Step(page, QStringLiteral("press"));
        cKeyboardForm* keyboard = page.mPage->GetPasswordKeyboard();
        QVERIFY(keyboard->IsOpen());
        QCOMPARE(keyboard->GetLayout()->mTextEdit->echoMode(), QLineEdit::Password);
        bool placed = false;
        // The widget and the rectangle have to match in the same layer entry; the right place
        // taken by another widget does not count.
        for (const sLayeredWidgetDetail& detail : page.mPage->GetLocalLayerWidgets())
            placed = placed || (detail.mWidget == keyboard && detail.mGeometry == QRect(40, 135, 734, 347));
        QVERIFY(placed);
    }

    void PasswordDialogue_data()
    {
        // steps and shown run side by side: the first entry of shown is what the user sees after
        // the first step, and so on, so both lists need the same length. oldPassword and stored
        // are plain texts that the test turns into hashes.
        QTest::addColumn<UWORD>("user");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("label");

        // The first three are prompts of the keyboard, the next two are object names of the
        // popups, and "closed" stands for neither being up. They have to match what Shown returns.
        const QString cur = QStringLiteral("Enter Current Password");
        const QString fresh = QStringLiteral("Enter New Password");
        const QString confirm = QStringLiteral("Confirm New Password");
        const QString wrong = QStringLiteral("Incorrect Password");
        const QString mismatch = QStringLiteral("Passwords Do Not Match");
        const QString closed = QStringLiteral("closed");
        // Without a stored password there is nothing to confirm, so the dialogue starts with the
        // new one.
        QTest::newRow("administrator without a password")
            << UWORD(0) << QString() << QStringList { "press", "type:abc", "type:abc" }
            << QStringList { fresh, confirm, closed } << "abc" << "Change Password";
        QTest::newRow("administrator with a password")
            << UWORD(0) << "old" << QStringList { "press", "type:old", "type:new1", "type:new1" }
            << QStringList { cur, fresh, confirm, closed } << "new1" << "Change Password";
        // OK on the notice goes back to the same question. Cancelling after the right password was
        // given still keeps "old", since nothing is stored before the confirmation.
        QTest::newRow("administrator, wrong password, OK asks again")
            << UWORD(0) << "old" << QStringList { "press", "type:bad", "ok", "type:old", "cancel" }
            << QStringList { cur, wrong, cur, fresh, closed } << "old" << "Change Password";
        QTest::newRow("administrator, wrong password, Cancel")
            << UWORD(0) << "old" << QStringList { "press", "type:bad", "no" } << QStringList { cur, wrong, closed }
            << "old" << "Change Password";
        // The administrator is not asked for the old password of user 3. "x1" and "x2" differ, and
        // OK on the notice starts again at the new password rather than at the confirmation, so
        // "n2" has to be typed twice.
        QTest::newRow("another user goes straight to a new one")
            << UWORD(3) << "old" << QStringList { "press", "type:x1", "type:x2", "ok", "type:n2", "type:n2" }
            << QStringList { fresh, confirm, mismatch, fresh, confirm, closed } << "n2" << "Change Password";
        QTest::newRow("mismatch, Cancel")
            << UWORD(3) << QString() << QStringList { "press", "type:x1", "type:x2", "no" }
            << QStringList { fresh, confirm, mismatch, closed } << QString() << "Set Password";
        // Two empty entries match and are stored like any other password. The button goes back to
        // "Set Password", as it is for a user who has none.
        QTest::newRow("an empty new password removes it")
            << UWORD(3) << "old" << QStringList { "press", "type:", "type:" } << QStringList { fresh, confirm, closed }
            << QString() << "Set Password";
        QTest::newRow("Cancel at the confirmation")
            << UWORD(5) << "old" << QStringList { "press", "type:n1", "cancel" } << QStringList { fresh, confirm, closed }
            << "old" << "Change Password";
        QTest::newRow("Cancel at the current password")
            << UWORD(0) << "old" << QStringList { "press", "cancel" } << QStringList { cur, closed } << "old"
            << "Change Password";
    }

    void PasswordDialogue()
    {
        QFETCH(UWORD, user);
        QFETCH(QString, oldPassword);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QFETCH(QString, stored);
        QFETCH(QString, label);
        sUsers users;
        users.LogIn(0);
        users.SetPassword(user, oldPassword);
        // The old password has to be in the stored profile before the page is made, as it decides
        // the first prompt and the label of the button.
        users.Deliver();
        sProfilesPage page(users);
        page.Select(user);

        QStringList seen;
        for (const QString& step : steps) {
            Step(page, step);
            seen << Shown(page);
        }
        // Comparing the whole path at once also catches a step that leads to the right end through
        // a wrong prompt.
        QCOMPARE(seen, shown);
        // Every row ends with the dialogue closed, so state 0 has to be reached on each way out:
        // storing, cancelling at the keyboard or cancelling at a popup.
        QCOMPARE(page.mPage->GetPasswordState(), 0);
        // The profile keeps a hash, so the expected text goes through the same function before it
        // is compared.
        QCOMPARE(users.Profile(user).GetPasswordHash(), cKivUIUtility::EncryptPassword(stored));
        QCOMPARE(page.Ui()->mPasswordEdit->GetLabelText(), label);
        // The keyboard keeps no typed text once the dialogue is over.
        QCOMPARE(page.mPage->GetPasswordKeyboard()->GetText(), QString());
    }

    void AnotherSelectionEndsThePasswordDialogue()
    {
        sUsers users;
        users.LogIn(0);
        sProfilesPage page(users);
        page.Select(3);
        Step(page, QStringLiteral("press"));
        Step(page, QStringLiteral("type:secret"));
        // The dialogue has to be half done at this point: "secret" is typed once and waits for its
        // confirmation.
        QCOMPARE(Shown(page), QStringLiteral("Confirm New Password"));
        // The rotary turns the list to the administrator: the dialogue for user 3 ends there.
        page.Select(0);
        QCOMPARE(Shown(page), QStringLiteral("closed"));
        QCOMPARE(page.mPage->GetPasswordState(), 0);
        // The half-finished password must reach neither the user now selected nor the one it was
        // begun for, so both profiles are checked.
        QCOMPARE(users.Profile(0).GetPasswordHash(), EMPTY_PASSWORD_HASH);
        QCOMPARE(users.Profile(3).GetPasswordHash(), EMPTY_PASSWORD_HASH);
    }
};

VX_TEST_CLASS(tst_UserProfilesForm)

} // namespace tst_userprofilesform

#include "tst_userprofilesform.moc"
