// The login page: the active profiles listed (ids 0 to 9 only), the local mode's list driver and login
// button rule, the details with the login scene, a wrong password on the keyboard and the
// "Try Again?" path, and the painting of a row's icons and separators.
#include "console/managers/uiuserprofilemanager.h"
#include "model/scenes/patchintermediate.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/keyboards/keyboardform.h"
#include "touchscreen/login/loginform.h"
#include "touchscreen/login/userprofiledisplaylistitem.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formholder.h"
#include "ui/framework/formhostinterface.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui_loginform.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <memory>

namespace tst_loginform {

// Runs the login page against a user manager and a scene list owned by the fixture, and checks
// what it shows and whom it logs in. Each page test builds its own sLoginFixture, which stores
// three profiles, logs in user 0 and activates the page in a holder. The tests then select rows,
// press login and answer the keyboard and popups through the page's accessors. The quiet host
// gives the holder a real layer layout, so layers can be checked, and ignores the other requests.
// The row painting test needs no page: it paints one list item into an image and reads pixels.
class cQuietHost : public cFormHostInterface
{
public:
    // The constructor body runs after mScreen is built, so the layout is given a finished widget.
    cQuietHost() { mLayout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), &mScreen); }
    void AddWidgetToLayer(const sLayeredWidgetDetail& detail) override { mLayout->AddWidgetToLayer(detail); }
    void RemoveWidgetFromLayer(QWidget* widget) override { mLayout->RemoveWidgetFromLayer(widget); }
    void RefreshHelp() override {}
    void DisconnectCurrentWidget() override {}
    void SetContextMenuIndicator(bool) override {}
    void SetContextMenuButtonEnabled(bool) override {}
    void SetContextMenuButtonLabel(const QString&) override {}

    QWidget mScreen;
    cLayeredWidgetLayout* mLayout = nullptr;
};

// Reads the rows in list order, so one comparison covers the content, the order and the number of
// rows.
QStringList Descriptions(const cListboxWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->GetItemCount(); ++i)
        names << list->GetItemDescription(i);
    return names;
}

// Only the hash of the password goes into the profile. Scene 0 means no login scene: the page is
// expected to show "No Scene Recall" for it.
cUserProfile Profile(const char* name, const QString& password, bool active, UWORD scene)
{
    cUserProfile profile;
    profile.SetName(name);
    profile.SetComment("Front of house");
    profile.SetPasswordHash(cKivUIUtility::EncryptPassword(password));
    profile.SetActive(active);
    profile.SetLoginScene(scene);
    return profile;
}

// The page holds pointers to mUsers and mPatches and the holder one to mHost, so these three must
// outlive the page and the holder. Tests that need the page must not touch it after releasing
// mHolder.
struct sLoginFixture
{
    explicit sLoginFixture(bool globalLayer)
    {
        cKivUIManagerHolder::Instance();
        mUsers.SetUserProfile(0, Profile("Admin", QString(), true, 0));
        // Engineer is the one profile with both a password and a login scene, which the keyboard
        // and scene question tests depend on. Guest is inactive and must not appear in the list.
        mUsers.SetUserProfile(1, Profile("Engineer", QStringLiteral("secret"), true, 12));
        mUsers.SetUserProfile(2, Profile("Guest", QString(), false, 0));
        // User 0 has to be logged in before the page is built, because the tests expect the page
        // to open with the current user's row selected.
        mUsers.LoginUser(0, GetEmptyPasswordHash(), nullptr);
        mPatches.SetPatchName(12, "Show");
        mRuntime.Drain();
        mPage = new cLoginForm(globalLayer, nullptr, &mUsers, &mPatches);
        mHolder = std::make_unique<cFormHolder>(&mHost, mPage);
        mHolder->ActivateForm();
    }
    // mPage is null here when a test has already deleted the holder and the page with it; deleting
    // null does nothing.
    ~sLoginFixture()
    {
        // The page goes while its holder is whole: what a check that failed midway left open (the
        // keyboard, a popup) is taken off the holder's layers by the page's own teardown.
        delete mPage;
        mPage = nullptr;
        mHolder.reset();
        // The singletons go after the page and the holder, which may still use them while they are
        // torn down.
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    Ui::cLoginForm& Ui() const { return *mPage->GetUi(); }
    // The tests check the details and the login button right after this call, so the selection has
    // to reach the page without a turn of the event loop.
    void Select(int row) { Ui().mUserProfileSelect->SetSelectedIndex(row, true); }

    vxtest::cReportCapture mReports;
    vxtest::cTestRuntime mRuntime;
    cUIUserProfileManager mUsers { "" };
    cPatchIntermediate mPatches { nullptr };
    cQuietHost mHost;
    // Deleting the holder deletes the page too. A test that resets mHolder itself must set this to
    // null first, or the destructor would delete the page a second time.
    cLoginForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

// A failing QVERIFY or QCOMPARE returns from the slot at once. The page tests therefore keep their
// state in a local fixture, whose destructor still runs.
class tst_LoginForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // With user 0 logged in, row 0 starts selected and its login button is disabled; choosing
    // another user enables the button.
    void LocalModeListsActiveUsersAndGuardsTheCurrentOne()
    {
        sLoginFixture f(false);
        cListboxWidget* list = f.Ui().mUserProfileSelect;
        QCOMPARE(Descriptions(list), QStringList({ "Admin", "Engineer" }));
        QCOMPARE(list->objectName(), QStringLiteral("Login User Select"));
        QVERIFY(f.mPage->GetListDriverWrapper() != nullptr);
        QCOMPARE(list->GetSelectedIndex(), 0);
        QVERIFY(!f.Ui().mLoginButton->isEnabled());
        QCOMPARE(f.Ui().mSceneDisplay->GetText(), QStringLiteral("No Scene Recall"));

        f.Select(1);
        QVERIFY(f.Ui().mLoginButton->isEnabled());
        QCOMPARE(f.Ui().mUserNameDisplay->GetText(), QStringLiteral("Engineer"));
        QCOMPARE(f.Ui().mCommentDisplay->GetText(), QStringLiteral("Front of house"));
        // The scene text is the scene number, a bracket, two spaces and the patch name, so scene
        // 12 named "Show" gives "12)  Show".
        QCOMPARE(f.Ui().mSceneDisplay->GetText(), QStringLiteral("12)  Show"));
    }

    // The start is the same as in local mode, with the current user's row selected, yet the button
    // stays enabled.
    void GlobalModeKeepsTheButtonAndHasNoDriver()
    {
        sLoginFixture f(true);
        QVERIFY(f.mPage->GetListDriverWrapper() == nullptr);
        QCOMPARE(f.Ui().mUserProfileSelect->GetSelectedIndex(), 0);
        QVERIFY(f.Ui().mLoginButton->isEnabled());
    }

    void WrongPasswordAsksToTryAgain()
    {
        sLoginFixture f(false);
        f.Select(1);
        // Engineer has a password, so the press must open the keyboard instead of logging in.
        f.mPage->LoginButtonPressed();
        cKeyboardForm* keyboard = f.mPage->GetKeyboard();
        QVERIFY(keyboard != nullptr);
        QVERIFY(keyboard->IsOpen());
        cLayeredWidgetLayout* layout = f.mHolder->GetLayeredLayout();
        QCOMPARE(layout->FindLayerOf(keyboard), 5);
        QCOMPARE(keyboard->geometry(), QRect(40, 155, 734, 327));
        // Letters and digits, as the home screen's and the user profiles page's password keyboards.
        QCOMPARE(keyboard->GetCharSet(), CHARSET_ALPHANUMERIC);

        keyboard->SetText(QStringLiteral("wrong"));
        // The result signal is emitted directly in place of a button press; the page then takes
        // the text set on the line before.
        emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
        QVERIFY(!keyboard->IsOpen());
        cPopupMessage* popup = f.mPage->GetIncorrectPasswordPopup();
        QVERIFY(popup->IsDisplayed());
        QCOMPARE(popup->objectName(), QStringLiteral("Incorrect Password"));
        QCOMPARE(popup->findChild<cTextDisplay*>("Message Label Line 1")->GetText(), QStringLiteral("Try Again?"));
        // The failed attempt leaves no hash behind for the next one, and user 0 is still the
        // current user.
        QCOMPARE(f.mPage->GetEnteredPasswordHash(), GetEmptyPasswordHash());
        QVERIFY(f.mUsers.GetCurrentUserId() == 0);

        // "Yes" reopens the keyboard, emptied.
        popup->ReportPositiveAction();
        QVERIFY(keyboard->IsOpen());
        QCOMPARE(keyboard->GetText(), QString());
        QCOMPARE(layout->FindLayerOf(keyboard), 5);

        // The right password logs in (the scene question first: the login recalls scene 12).
        keyboard->SetText(QStringLiteral("secret"));
        emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
        QVERIFY(f.mPage->GetSceneRecallPopup()->IsDisplayed());
        f.mPage->GetSceneRecallPopup()->ReportPositiveAction();
        // QCOMPARE wants both sides to have the same type, hence the cast of the literal.
        QCOMPARE(f.mUsers.GetCurrentUserId(), UWORD(1));
        QVERIFY(f.mPage->GetLoginSuccessfulPopup() != nullptr);
    }

    // The touch-screen window is rebuilt at every connect and restart, and a hidden page's holder is
    // released: its holder is deleted with the local page's password keyboard open (on screen, or
    // put aside while the page is hidden). The page closes the keyboard as it goes, on a whole
    // holder, and the keyboard goes with it.
    void AHolderDeletedWithThePasswordKeyboardOpen_data()
    {
        QTest::addColumn<bool>("pageShown");
        QTest::newRow("page shown") << true;
        QTest::newRow("page hidden") << false;
    }

    void AHolderDeletedWithThePasswordKeyboardOpen()
    {
        QFETCH(bool, pageShown);
        sLoginFixture f(false);
        f.Select(1);
        f.mPage->LoginButtonPressed();
        // A QPointer turns null when its object is deleted, so the deletion can be checked later
        // without touching freed memory.
        QPointer<cKeyboardForm> keyboard = f.mPage->GetKeyboard();
        QVERIFY(keyboard != nullptr && keyboard->IsOpen());
        QCOMPARE(f.mHolder->GetLayeredLayout()->FindLayerOf(keyboard), 5);
        if (!pageShown) {
            f.mHolder->DeactivateForm();
            // A layer of -1 means the keyboard is on no layer. Being a child of the page while
            // hidden, it is still destroyed with it.
            QCOMPARE(f.mHolder->GetLayeredLayout()->FindLayerOf(keyboard), -1);
            QCOMPARE(keyboard->parentWidget(), f.mPage);
        }
        QPointer<cLoginForm> page = f.mPage;
        f.mPage = nullptr;
        // Reports from the setup are dropped, so the final check sees only errors raised while the
        // holder is deleted.
        f.mReports.Clear();
        f.mHolder.reset();
        QVERIFY(page.isNull());
        QVERIFY(keyboard.isNull());
        QCOMPARE(f.mReports.Errors(), QStringList());
    }

    void RowPaintsIconsAndSeparators_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<UWORD>("scene");
        // Password and scene are both set or both missing, which lets one flag stand for both
        // icons below.
        QTest::newRow("both") << "secret" << UWORD(12);
        QTest::newRow("neither") << QString() << UWORD(0);
    }

    void RowPaintsIconsAndSeparators()
    {
        QFETCH(QString, password);
        QFETCH(UWORD, scene);
        cListboxWidget list;
        cUserProfileDisplayListItem row(Profile("Engineer", password, true, scene), 3, &list, nullptr);
        const QRect rowRect(0, 0, 300, 40);
        QImage image(rowRect.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The inner scope ends the painter before the image is read.
            QPainter painter(&image);
            row.Paint(&painter, rowRect);
        }
        const cIconImages& icons = cImageManager::Instance()->GetIconImages();
        const int top = 4;
        // The expected places are worked out from the right edge. The row's right() is 299, so a
        // scene icon w pixels wide starts at 289 - w and the first separator stands at 285 - w.
        const int sceneX = rowRect.right() - 10 - icons.GetScene16x20().width();
        const int firstSeparator = sceneX - 4;
        const int padlockX = firstSeparator - 4 - icons.GetPadlock17x20().width();
        const int secondSeparator = padlockX - 4;
        const QRgb grey = QColor(Qt::gray).rgb();
        // The separators are checked for both data rows, as they are painted even when the icons
        // are not.
        QCOMPARE(image.pixel(firstSeparator, top + 2), grey);
        QCOMPARE(image.pixel(firstSeparator, top + 21), grey);
        QCOMPARE(image.pixel(secondSeparator, top + 10), grey);
        QCOMPARE(image.pixel(firstSeparator + 1, top + 10), qRgb(0, 0, 0));
        // Tells whether any pixel differs from the black background. QRect's bottom() and right()
        // are inclusive, hence the <= in both loops.
        auto inked = [&image](const QRect& rect) {
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    if (image.pixel(x, y) != qRgb(0, 0, 0))
                        return true;
            return false;
        };
        const bool icons_shown = scene != 0;
        // The separators lie outside both searched areas, so they cannot be mistaken for an icon.
        QCOMPARE(inked(QRect(sceneX, top, icons.GetScene16x20().width(), 28)), icons_shown);
        QCOMPARE(inked(QRect(padlockX, top, icons.GetPadlock17x20().width(), 28)), icons_shown);
        QCOMPARE(row.GetDescription(), QStringLiteral("Engineer"));
        // This test has no fixture to clean up after it. The call stays last because icons refers
        // into the image manager.
        cImageManager::DestroyInstance();
    }
};

VX_TEST_CLASS(tst_LoginForm)

} // namespace tst_loginform

#include "tst_loginform.moc"
