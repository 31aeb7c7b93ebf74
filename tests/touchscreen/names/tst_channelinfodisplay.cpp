// The toolbar channel information display on the channel model: the permission guarding each kind
// of channel, the texts it follows, the popup that opens on release only, and the blocker with a
// user who lacks the permission.
#include "console/channels/channeltesthelpers.h"
#include "console/managers/uiuserprofilemanager.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "touchscreen/names/nameandcolourpopup.h"
#include "touchscreen/names/toolbarchannelinfodisplay.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formbase.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/widgets/styledpanel.h"

#include <QTest>

namespace tst_channelinfodisplay {

// Checks the toolbar's channel display with channels from the model fixture. The tests hand the
// display a channel, directly or through the selected channel of the UI manager holder, and then
// read its labels, its permission blocker and its popup. A rename goes through the model's names,
// and the runtime is drained before the new text is expected. The fixture is declared first in
// each test, so the display and its page are destroyed before the managers and the channels.
struct sDisplayFixture
{
    // Members are built before the constructor body runs, so the channel model exists when the UI
    // managers are created.
    sDisplayFixture() { cKivUIManagerHolder::Instance(); }
    ~sDisplayFixture()
    {
        // The destructor body runs before mChannels is destroyed, so the UI managers go while the
        // channels still exist.
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    channeltest::sChannelFixture mChannels;
};

// The popup is open while it is shown on the page's popup layer.
bool IsOpen(const cToolbarChannelInfoDisplay* display)
{
    // isHidden() asks only about the widget itself. isVisible() would also need a shown page, and
    // the blocker test never shows its page.
    return !display->GetPopup()->isHidden();
}

// Most displays here are children of a local page, which deletes them; where the display stands
// alone it is a local variable.
class tst_ChannelInfoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // The enums travel as int, so the columns need no metatype of their own. A permission of -1
    // means that the check must be off.
    void PermissionByKindOfChannel_data()
    {
        QTest::addColumn<int>("slotType");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("permission");
        QTest::newRow("input") << int(SLOT_INPUT) << 0 << 9;
        // Groups, auxes, mains and matrices share the mix slots, so the slot number picks the
        // kind: 0, 6, 10 and 12 in this model.
        QTest::newRow("group") << int(SLOT_MIX) << 0 << 9;
        QTest::newRow("aux") << int(SLOT_MIX) << 6 << 16;
        QTest::newRow("main") << int(SLOT_MIX) << 10 << 16;
        QTest::newRow("matrix") << int(SLOT_MIX) << 12 << 16;
        QTest::newRow("FX send") << int(SLOT_FX_SEND) << 0 << 25;
        QTest::newRow("FX return") << int(SLOT_FX_RETURN) << 0 << 25;
        QTest::newRow("DCA") << int(SLOT_DCA) << 0 << 23;
        QTest::newRow("MIDI") << int(SLOT_MIDI) << 0 << 37;
        QTest::newRow("PAFL") << int(SLOT_MONITOR) << 0 << -1;
    }
    void PermissionByKindOfChannel()
    {
        QFETCH(int, slotType);
        QFETCH(int, slot);
        QFETCH(int, permission);
        sDisplayFixture fixture;
        cToolbarChannelInfoDisplay display;
        cChannel* channel = fixture.mChannels.Slot(eChannelSlotType(slotType), slot);
        display.ChangeChannel(channel);
        QCOMPARE(display.GetBlocker()->IsPermissionCheckEnabled(), permission >= 0);
        if (permission >= 0)
            QCOMPARE(int(display.GetBlocker()->GetPermission()), permission);
        // Taking the channel away must also switch off a check that the previous channel had
        // enabled.
        display.ChangeChannel(nullptr);
        QVERIFY(!display.GetBlocker()->IsPermissionCheckEnabled());
    }

    void FollowsTheSelectionAndOpensOnRelease()
    {
        sDisplayFixture fixture;
        cFormBase page;
        // The page is the parent and deletes the display.
        auto* display = new cToolbarChannelInfoDisplay(&page);
        display->resize(150, 30);
        page.show();
        QCOMPARE(display->GetPanel()->objectName(), QStringLiteral("Name and Colour Panel"));
        QCOMPARE(display->GetTypeLabel()->width(), 58);
        cChannel* aux = fixture.mChannels.Slot(SLOT_MIX, 8); // the stereo aux
        fixture.mChannels.mNames.SetName(aux->GetChannelStripKey(), QStringLiteral("IEMs"));
        fixture.mChannels.mRuntime.Drain();
        // The selection is made on the manager holder, not on the display, and may arrive later;
        // QTRY_COMPARE keeps processing events until it does.
        cKivUIManagerHolder::Instance()->SetSelectedChannel(aux);
        QTRY_COMPARE(display->GetChannel(), aux);
        QCOMPARE(display->GetNameLabel()->GetText(), QStringLiteral("IEMs"));
        QCOMPARE(display->GetTypeLabel()->GetText(), QStringLiteral("StAux ") + aux->GetNumberString());
        QCOMPARE(display->GetPanel()->GetBorderColour(), aux->GetColour());

        // Without a page nothing opens; with one, the release opens and the press alone does not.
        QTest::mouseClick(display, Qt::LeftButton);
        QVERIFY(!IsOpen(display));
        display->SetParentForm(&page);
        // Press and release are sent separately, so the state between them can be checked.
        QTest::mousePress(display, Qt::LeftButton);
        QVERIFY(!IsOpen(display));
        QTest::mouseRelease(display, Qt::LeftButton);
        QVERIFY(IsOpen(display));
        QCOMPARE(display->GetPopup()->GetChannel(), aux);
        // The title begins with the channel name, followed by a line break.
        QVERIFY(display->GetPopup()->GetTitleText().startsWith(QStringLiteral("IEMs\n")));

        // A rename of the shown channel shows at once; no channel keeps the texts and closes the popup.
        fixture.mChannels.mNames.SetName(aux->GetChannelStripKey(), QStringLiteral("Wedges"));
        fixture.mChannels.mRuntime.Drain();
        QTRY_COMPARE(display->GetNameLabel()->GetText(), QStringLiteral("Wedges"));
        display->ChangeChannel(nullptr);
        // The popup must not stay open on a channel that is no longer shown.
        QVERIFY(!IsOpen(display));
        QCOMPARE(display->GetNameLabel()->GetText(), QStringLiteral("Wedges"));
    }

    // The popup's form is built when it is first opened: it then shows the channel selected at
    // that moment, with the name it has then, however often both changed before.
    void PopupBuiltOnFirstOpenShowsTheChannelOfThatMoment()
    {
        sDisplayFixture fixture;
        cFormBase page;
        auto* display = new cToolbarChannelInfoDisplay(&page);
        display->SetParentForm(&page);
        page.show();
        // The input is replaced by the aux and the aux is then renamed, all before the first
        // opening, so a popup that kept an earlier state would show the wrong channel or name.
        display->ChangeChannel(fixture.mChannels.Slot(SLOT_INPUT, 0));
        cChannel* aux = fixture.mChannels.Slot(SLOT_MIX, 8);
        display->ChangeChannel(aux);
        fixture.mChannels.mNames.SetName(aux->GetChannelStripKey(), QStringLiteral("IEMs"));
        fixture.mChannels.mRuntime.Drain();
        QTRY_COMPARE(display->GetNameLabel()->GetText(), QStringLiteral("IEMs"));
        // The popup object already exists at this point but has no child widgets.
        QVERIFY(display->GetPopup()->findChildren<QWidget*>().isEmpty());

        display->ShowNameAndColourPopup();
        QVERIFY(IsOpen(display));
        cNameAndColourPopup* popup = display->GetPopup();
        QCOMPARE(popup->GetChannel(), aux);
        QVERIFY(popup->GetTitleText().startsWith(QStringLiteral("IEMs\n")));
        // Built once: a second opening keeps the same widgets.
        const QList<QWidget*> built = popup->findChildren<QWidget*>();
        QVERIFY(!built.isEmpty());
        popup->Close();
        display->ShowNameAndColourPopup();
        // The lists hold pointers, so equality means the same widgets in the same order, with none
        // added or replaced.
        QCOMPARE(popup->findChildren<QWidget*>(), built);
    }

    // The display gets its own user manager, so the logged-in user's permissions decide what the
    // blocker does.
    void BlockerClosesThePopupForAUserWithoutThePermission()
    {
        sDisplayFixture fixture;
        cUIUserProfileManager users("");
        cUserProfile profile;
        // The hash is set directly, and the same value is passed to LoginUser as the entered one,
        // so no password text is needed.
        profile.SetPasswordHash(1);
        profile.SetActive(true);
        // Passing false withdraws this one permission and leaves the profile's others as they
        // were.
        profile.SetPermission(false, PERMISSION_MIX_NAME_AND_COLOUR);
        users.SetUserProfile(1, profile);
        QVERIFY(users.LoginUser(1, 1, nullptr));
        cFormBase page;
        auto* display = new cToolbarChannelInfoDisplay(&page, &users);
        display->SetParentForm(&page);
        cChannel* input = fixture.mChannels.Slot(SLOT_INPUT, 0);
        // Inputs are guarded by a different permission, which this user still has, so the popup
        // can open first.
        display->ChangeChannel(input);
        display->ShowNameAndColourPopup();
        QVERIFY(IsOpen(display));
        QVERIFY(!display->GetBlocker()->IsBlockingInput());
        // The aux needs the withdrawn permission. The change of channel alone has to start the
        // blocking and close the open popup.
        display->ChangeChannel(fixture.mChannels.Slot(SLOT_MIX, 6));
        QVERIFY(display->GetBlocker()->IsBlockingInput());
        QVERIFY(!IsOpen(display));
        // PAFL: never checked.
        display->ChangeChannel(fixture.mChannels.Slot(SLOT_MONITOR, 0));
        QVERIFY(!display->GetBlocker()->IsBlockingInput());
    }
};

VX_TEST_CLASS(tst_ChannelInfoDisplay)
} // namespace tst_channelinfodisplay
#include "tst_channelinfodisplay.moc"
