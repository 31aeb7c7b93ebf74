// The channel badges against the channel model (a standard mixer on the test runtime), the scene
// panel's texts, highlight and compact layout, their generated trees, and the scale unit.
#include "console/channels/channeltesthelpers.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/constants/graphicstypes.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/toolbars/mixchannelindicationpanel.h"
#include "ui/toolbars/sceneindicationpanel.h"
#include "ui/toolbars/selectedchannelindicationpanel.h"
#include "ui/widgets/styledpanel.h"
#include "ui_mixchannelindicationpanel.h"
#include "ui_sceneindicationpanel.h"
#include "ui_selectedchannelindicationpanel.h"

#include <QTest>

namespace tst_indicationpanels {

// The channel model and the holder on one runtime; the holder goes first.
struct sBadgeFixture
{
    // The member mChannels is already built when this body runs, so the channel model stands
    // before the holder is first created.
    sBadgeFixture() { cKivUIManagerHolder::Instance(); }
    ~sBadgeFixture()
    {
        // A destructor body runs before the members are destroyed, so both singletons go while the
        // channels still exist. A test that builds this fixture therefore starts with a fresh
        // holder and not with the selection of the test before it.
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    cChannel* Mix(int slot) const { return mChannels.Slot(SLOT_MIX, slot); }

    channeltest::sChannelFixture mChannels;
};

class tst_IndicationPanels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the fonts are loaded before any
    // panel measures text.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void MixBadgeShowsTheMixOrTheMainOnly()
    {
        // Declared before the panel so that the panel, destroyed first, never outlives the holder
        // or the channels it watches.
        sBadgeFixture fixture;
        cMixChannelIndicationPanel panel;
        Ui::cMixChannelIndicationPanel& ui = *panel.GetUi();
        QCOMPARE(panel.objectName(), QStringLiteral("cMixChannelIndicationPanel"));
        QCOMPARE(panel.size(), QSize(75, 33));
        QCOMPARE(ui.mMainChannelTextDisplay->GetText(), QStringLiteral("Main"));
        QCOMPARE(ui.mMixChannelTypeTextDisplay->maximumHeight(), 11);
        QCOMPARE(ui.mMixChannelTextDisplay->maximumHeight(), 22);
        QCOMPARE(ui.verticalLayout_2->contentsMargins(), QMargins(0, 1, 0, 0));

        // Slot 6: the first mono aux, strip number 0.
        cChannel* aux = fixture.Mix(6);
        // Name and colour are set before the mix is selected, so the panel has to fetch both from
        // the channel on selection instead of learning them from a later change.
        fixture.mChannels.mNames.SetName(aux->GetChannelStripKey(), QStringLiteral("Monitors"));
        aux->SetLCDBacklightColour(LCD_BACKLIGHT_GREEN);
        fixture.mChannels.mRuntime.Drain();
        // The selection goes through the holder and not through SetChannel(), so this also covers
        // the panel's own link to the holder. The check after it polls, because the change may
        // arrive by way of the event loop.
        cKivUIManagerHolder::Instance()->SetSelectedMixChannel(aux);
        QTRY_COMPARE(panel.GetChannel(), aux);
        QCOMPARE(ui.mMixChannelTypeTextDisplay->GetText(), QStringLiteral("Aux 1"));
        // The badge shows the first five characters of the name: "Monitors" becomes "Monit".
        QCOMPARE(ui.mMixChannelTextDisplay->GetText(), QStringLiteral("Monit"));
        // The panel itself is never shown in this test, so isVisible() would be false for
        // everything in it. isVisibleTo() asks whether the child would show if the panel did.
        QVERIFY(!ui.mMainChannelTextDisplay->isVisibleTo(&panel));
        QVERIFY(ui.mMixChannelWidget->isVisibleTo(&panel));
        QCOMPARE(ui.mMixChannelPanel->GetBorderColour(), aux->GetColour());

        // A stereo mix: its type in stereo form. The main: the main line only, no colour.
        cChannel* stereo = fixture.Mix(8);
        // A direct SetChannel() takes effect before it returns, so the checks that follow do not
        // poll.
        panel.SetChannel(stereo);
        QVERIFY(ui.mMixChannelTypeTextDisplay->GetText().startsWith(QStringLiteral("StAux")));
        cChannel* main = fixture.Mix(10);
        // Guards the premise of the checks below: slot 10 must hold one of the two strip types the
        // badge treats as a main.
        QVERIFY(main->GetChannelStripType() == 8 || main->GetChannelStripType() == 9);
        panel.SetChannel(main);
        QVERIFY(ui.mMainChannelTextDisplay->isVisibleTo(&panel));
        QVERIFY(!ui.mMixChannelWidget->isVisibleTo(&panel));
        QCOMPARE(ui.mMixChannelPanel->GetBorderColour().alpha(), 0);
        // The signal is emitted by hand with an opaque red. If the panel took colours from a main,
        // the border's alpha would become 255; it has to stay 0.
        emit main->ChannelColourChanged(LCD_BACKLIGHT_RED, QColor(255, 0, 0), main);
        QCOMPARE(ui.mMixChannelPanel->GetBorderColour().alpha(), 0);

        // The old mix's renames no longer reach the panel.
        fixture.mChannels.mNames.SetName(aux->GetChannelStripKey(), QStringLiteral("Wedges"));
        // A check that something did not happen cannot poll for it. The model's messages are
        // drained first and Qt's queued events after them, so a rename still on its way would have
        // arrived before the text is read.
        fixture.mChannels.mRuntime.Drain();
        QCoreApplication::processEvents();
        // "Wedge" is "Wedges" cut to five characters, the text a stray rename would leave here.
        QVERIFY(ui.mMixChannelTextDisplay->GetText() != QStringLiteral("Wedge"));
        // Without a channel neither line shows, whereas a mix or a main shows exactly one of the
        // two.
        panel.SetChannel(nullptr);
        QVERIFY(!ui.mMainChannelTextDisplay->isVisibleTo(&panel));
        QVERIFY(!ui.mMixChannelWidget->isVisibleTo(&panel));
    }

    void SelectedBadgeFollowsTheChannelAndForgetsADeletedOne()
    {
        sBadgeFixture fixture;
        cSelectedChannelIndicationPanel panel;
        Ui::cSelectedChannelIndicationPanel& ui = *panel.GetUi();
        QCOMPARE(panel.objectName(), QStringLiteral("cSelectedChannelIndicationPanel"));
        cChannel* input = fixture.mChannels.Slot(SLOT_INPUT, 0);
        cKivUIManagerHolder::Instance()->SetSelectedChannel(input);
        QTRY_COMPARE(panel.GetChannel(), input);
        // Slots count from 0 and the label from 1, so input slot 0 reads "Ip 1".
        QCOMPARE(ui.mSelectedChannelTypeTextDisplay->GetText(), QStringLiteral("Ip 1"));
        // Here the rename comes after the selection, the reverse of the mix test, so the text can
        // change only if the panel hears of changes to the channel it already shows.
        fixture.mChannels.mNames.SetName(input->GetChannelStripKey(), QStringLiteral("Kick Drum"));
        fixture.mChannels.mRuntime.Drain();
        // The cut at five characters keeps the trailing space; the name is shortened, not trimmed.
        QTRY_COMPARE(ui.mSelectedChannelTextDisplay->GetText(), QStringLiteral("Kick "));

        // A channel deleted under the badge is forgotten, never read.
        cUINameColourManager names;
        // Made with new so that the test decides when the channel dies while the panel still
        // points to it. The names manager is a local declared before it and outlives it.
        auto* doomed = new cChannel(SLOT_INPUT, 3, &fixture.mChannels.mPoints, &names);
        panel.SetChannel(doomed);
        delete doomed;
        // Read without polling: the pointer has to be null by the time delete returns, since a
        // queued clean-up would leave a dangling pointer until the event loop ran.
        QVERIFY(panel.GetChannel() == nullptr);
        // The panel's pointer is already null, yet this call still has to hide the lines and clear
        // the border. An early return for an unchanged channel would leave standing whatever the
        // deleted channel had put there.
        panel.SetChannel(nullptr);
        QVERIFY(!ui.mSelectedChannelWidget->isVisibleTo(&panel));
        QCOMPARE(ui.mSelectedChannelPanel->GetBorderColour().alpha(), 0);
    }

    // The badge is laid out when its window is shown, with the fonts its owner gave it, not already
    // in its constructor with the fonts it starts with (whose metrics would be made for nothing).
    void SelectedBadgeLaidOutWhenShown()
    {
        sBadgeFixture fixture;
        QWidget window;
        window.resize(120, 60);
        // Owned by the window, which is declared after the fixture and so is destroyed, badge
        // included, before the holder goes.
        auto* panel = new cSelectedChannelIndicationPanel(&window);
        Ui::cSelectedChannelIndicationPanel& ui = *panel->GetUi();
        // A layout that has never been activated keeps a rectangle of zero width and height, which
        // isNull() detects. Any layout pass in the constructor would make this fail.
        QVERIFY(ui.verticalLayout->geometry().isNull());
        QVERIFY(ui.verticalLayout_2->geometry().isNull());
        // isHidden() is true only for a widget that is itself hidden, so this holds although
        // nothing is on screen before the window is shown.
        QVERIFY(!ui.mSelectedChannelPanel->isHidden());

        // Fonts, channel and geometry are all set before show(), so the first layout pass already
        // measures with these fonts.
        panel->SetFontAndColours(&FC_SWIS_BLKCN_9_255_255_255, &FC_SWIS_BLKCN_7_255_255_255);
        panel->SetChannel(fixture.mChannels.Slot(SLOT_INPUT, 0));
        panel->setGeometry(0, 0, 75, 33);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(ui.mSelectedChannelPanel->isVisible());
        QVERIFY(ui.mSelectedChannelTypeTextDisplay->isVisible());
        QCOMPARE(ui.mSelectedChannelPanel->geometry(), QRect(0, 0, 75, 33));
        QCOMPARE(ui.verticalLayout->geometry(), QRect(0, 0, 75, 33));
        // The type line above the name, both the width of the badge, within its height.
        const QRect type = ui.mSelectedChannelTypeTextDisplay->geometry();
        const QRect name = ui.mSelectedChannelTextDisplay->geometry();
        QCOMPARE(type.width(), 75);
        QCOMPARE(name.width(), 75);
        QVERIFY(type.height() >= 6 && type.height() <= 11);
        // QRect::bottom() is top + height - 1, so the lines may share one pixel row at most: a
        // type line at top 0 and 11 high has its bottom at 10, and the name may start at 10 or
        // lower.
        QVERIFY(name.top() >= type.bottom());
        QVERIFY(name.height() > 0);
        // The badge is 33 high, so its last row is 32.
        QVERIFY(ui.mSelectedChannelWidget->geometry().bottom() <= 32);
    }

    void SceneTexts()
    {
        sBadgeFixture fixture;
        cSceneIndicationPanel panel;
        Ui::cSceneIndicationPanel& ui = *panel.GetUi();
        QCOMPARE(panel.objectName(), QStringLiteral("cSceneIndicationPanel"));
        QCOMPARE(panel.size(), QSize(265, 38));
        QVERIFY(panel.isHidden());
        QCOMPARE(ui.horizontalLayout->contentsMargins(), QMargins(2, 2, 2, 1));
        QCOMPARE(ui.mCurrentWidget->maximumWidth(), 128);

        // Both 0 and 0xFFFF mean that there is no current scene. The title then carries no number
        // and the name passed along is dropped.
        for (UWORD none : { UWORD(0), UWORD(0xFFFF) }) {
            panel.SetCurrentScene(none, QStringLiteral("x"));
            QCOMPARE(ui.mCurrentSceneTitle->GetText(), QStringLiteral("Current"));
            QVERIFY(ui.mCurrentSceneLabel->GetText().isEmpty());
        }
        panel.SetCurrentScene(12, QStringLiteral("Verse"));
        QCOMPARE(ui.mCurrentSceneTitle->GetText(), QStringLiteral("Current: 12"));
        QCOMPARE(ui.mCurrentSceneLabel->GetText(), QStringLiteral("Verse"));
        // Unlike the current scene, a next scene of 0 counts as a number and is shown; 0xFFFF
        // still stands for none.
        panel.SetNextScene(0, QString());
        QCOMPARE(ui.mNextSceneTitle->GetText(), QStringLiteral("Next: 0"));
        panel.SetNextScene(0xFFFF, QStringLiteral("y"));
        QCOMPARE(ui.mNextSceneTitle->GetText(), QStringLiteral("Next"));
        QVERIFY(ui.mNextSceneLabel->GetText().isEmpty());

        // A recall lights the name green for 500 ms; recall 0 does nothing.
        panel.PatchRecalled(QStringLiteral("Chorus"), 0);
        QVERIFY(!panel.IsHighlighted());
        QCOMPARE(ui.mCurrentSceneLabel->GetText(), QStringLiteral("Verse"));
        panel.PatchRecalled(QStringLiteral("Chorus"), 13);
        QVERIFY(panel.IsHighlighted());
        QCOMPARE(ui.mCurrentSceneLabel->GetFontAndColour()->GetTextColour(), QColor(50, 200, 50));
        QCOMPARE(ui.mCurrentSceneTitle->GetText(), QStringLiteral("Current: 13"));
        // The limit is three times the 500 ms of the light, so a slow machine does not fail the
        // test; polling ends as soon as the light is out.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.IsHighlighted(), 1500);
        QCOMPARE(ui.mCurrentSceneLabel->GetFontAndColour()->GetTextColour(), QColor(200, 200, 200));
        // A recall that recalled nothing (its scene could not be read) shows the scene current
        // before again, without the light.
        panel.PatchRecalled(QStringLiteral("Bridge"), 14);
        // The arguments name the scene to go back to, so 14 gives way to 13. The light has to go
        // out within the call, not when its 500 ms are over.
        panel.RecallNotCarriedOut(13, QStringLiteral("Chorus"));
        QVERIFY(!panel.IsHighlighted());
        QCOMPARE(ui.mCurrentSceneTitle->GetText(), QStringLiteral("Current: 13"));
        QCOMPARE(ui.mCurrentSceneLabel->GetText(), QStringLiteral("Chorus"));
        QCOMPARE(ui.mCurrentSceneLabel->GetFontAndColour()->GetTextColour(), QColor(200, 200, 200));
        panel.RecallNotCarriedOut(0, QString());
        QCOMPARE(ui.mCurrentSceneTitle->GetText(), QStringLiteral("Current"));

        // Compact on 265 pixels: half 133, the next column at 134.
        panel.SetCompactMode(true);
        // Half of 265 is 132.5, which is taken up to 133, and the next column starts one pixel
        // after that.
        QCOMPARE(ui.mNextSceneTitle->x(), 134);
        QCOMPARE(ui.mNextSceneLabel->x(), 134);
        QCOMPARE(ui.mCurrentSceneTitle->width(), 133);
        QCOMPARE(ui.mCurrentSceneTitle->GetFontAndColour()->GetFont().pointSize(), 7);
    }

    void ScaleUnit()
    {
        QCOMPARE(ScaleValueToPixels(5, 0, 10, 100), 50);
        // This form does not clip: a value below the range gives a negative position, -1 * 100 /
        // 10 = -10.
        QCOMPARE(ScaleValueToPixels(-1, 0, 10, 100), -10);
        QCOMPARE(ScaleValueToPixels(10, 0, 10, 100), 100);
        // 100 / 3 is 33.3 and comes out as 33.
        QCOMPARE(ScaleValueToPixels(1, 0, 3, 100), 33);
        vxtest::cReportCapture reports;
        // An empty range, 7 to 7, would mean a division by zero. The result is 0 with one error
        // reported, which the capture set up just before takes and counts.
        QCOMPARE(ScaleValueToPixels(4, 7, 7, 100), 0);
        QCOMPARE(reports.Errors().size(), 1);
        // A value past the maximum gives the whole pixels of the length, 99 out of 99.7. The range
        // decides and not the product, since 12 * 2 = 24 would still fit the length.
        QCOMPARE(ScaleValueToPixelsClipped(12, 2.0f, 0, 10, 99.7f), 99.0f);
        QCOMPARE(ScaleValueToPixelsClipped(-1, 2.0f, 0, 10, 99.7f), 0.0f);
        // Inside the range the minimum is subtracted first: (3 - 1) * 2.5 = 5.
        QCOMPARE(ScaleValueToPixelsClipped(3, 2.5f, 1, 10, 99.7f), 5.0f);
        // (7 - 2) * 1.5 = 7.5 is cut down to 7.
        QCOMPARE(ScaleValueToPixelsByFactor(7, 1.5f, 2), 7);
        // The way back rounds up: 10.5 / 2 + 3 = 8.25 gives 9.
        QCOMPARE(ScalePixelsToValue(10.5f, 2.0f, 3), 9);
    }
};

VX_TEST_CLASS(tst_IndicationPanels)
} // namespace tst_indicationpanels
#include "tst_indicationpanels.moc"
