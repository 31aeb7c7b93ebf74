// The name popup on a page (closed before the name goes out, the border pixel inside, a press just
// outside closing it) and the name and colour popup with the channel model: its geometry, titles,
// the monitor strips without a name edit, renaming and colouring the shown channel only.
#include "console/channels/channeltesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/keyboards/keyboardform.h"
#include "touchscreen/names/nameandcolourpopup.h"
#include "touchscreen/names/nameeditwidget.h"
#include "touchscreen/names/namepopup.h"
#include "touchscreen/names/namestesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/channelcolourselectwidget.h"
#include "ui/switches/switchestesthelpers.h"
#include "ui/utility/kivuiutility.h"
#include "ui_nameandcolourpopup.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_namepopups {

// The first channel of a strip type among all channels of the model.
cChannel* FirstOfType(const channeltest::sChannelFixture& model, eChannelStripType type)
{
    // slotType also serves as the index into lists, so the array must keep the order of the slot
    // types from SLOT_INPUT to SLOT_MIDI.
    for (int slotType = SLOT_INPUT; slotType <= SLOT_MIDI; ++slotType) {
        // The loop has no end condition of its own; it stops when slot reaches the size of the
        // current list, which for an empty list is at once.
        for (int slot = 0;; ++slot) {
            const QList<cChannel*> lists[] = { model.mChannels->GetInputChannels(),  model.mChannels->GetMixChannels(),
                                               model.mChannels->GetFXSendChannels(), model.mChannels->GetFXReturnChannels(),
                                               model.mChannels->GetDCAChannels(),    model.mChannels->GetMonitorChannels(),
                                               model.mChannels->GetMIDIChannels() };
            if (slot >= lists[slotType].size())
                break;
            cChannel* channel = lists[slotType][slot];
            if (channel->GetChannelStripType() == type)
                return channel;
        }
    }
    // Null means that the model has no strip of this type, so callers have to check the result
    // before using it.
    return nullptr;
}

// The number of widgets on the page's local layer shows whether a popup is open: 1 while it is, 0
// once it has closed.
class tst_NamePopups : public QObject
{
    Q_OBJECT

private slots:
    void NamePopupClosesBeforeTheName()
    {
        // Declared first and so destroyed last: the quick-name manager outlives the page and the
        // popups that use it.
        namestest::sQuickNames names;
        namestest::sPage page;
        // A popup that was never set up has no page. Opening it and asking it to close must both
        // do nothing.
        cNamePopup idle;
        idle.Open();
        idle.ExternalCloseRequest(QPoint(0, 0));
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 0);

        cNamePopup popup;
        popup.Setup(page.mPage);
        const QRect geometry = popup.GetGeometry();
        // QRect::center() rounds down for even sizes, and the subtraction allows for that. A width
        // of 734 centred in 800 runs from 33 to 766, which gives a centre of 399 instead of 400.
        QCOMPARE(geometry.center(), QPoint(400, 300) - QPoint((geometry.width() + 1) % 2, (geometry.height() + 1) % 2));
        QCOMPARE(geometry.size(), popup.GetNameEditWidget()->sizeHint());
        popup.SetName(QStringLiteral("Drums"));
        popup.Open();
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 1);

        // Starts at -1, a count the page cannot report, so a signal that never came is not taken
        // for a closed popup.
        int layerCountAtName = -1;
        // The count is taken while the signal is being sent; checking it afterwards could not tell
        // whether the popup closed before or after the name went out.
        connect(&popup, &cNamePopup::NameApplied, this,
                [&] { layerCountAtName = page.mPage->GetLocalLayerWidgetCount(); });
        QSignalSpy applied(&popup, &cNamePopup::NameApplied);
        popup.GetNameEditWidget()->GetKeyboard()->ReportPositiveAction();
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.last().at(0).toString(), QStringLiteral("Drums"));
        QCOMPARE(layerCountAtName, 0);

        popup.Open();
        // QRect's bottomRight() is the last pixel inside, so both corners keep the popup open,
        // while one pixel further right closes it.
        popup.ExternalCloseRequest(geometry.bottomRight());
        popup.ExternalCloseRequest(geometry.topLeft());
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 1);
        popup.ExternalCloseRequest(geometry.bottomRight() + QPoint(1, 0));
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 0);

        // Cancel closes without a name.
        popup.Open();
        popup.GetNameEditWidget()->GetKeyboard()->ReportNoAction();
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 0);
        // The count is still 1 from the earlier apply, so cancelling sent no name.
        QCOMPARE(applied.count(), 1);
    }

    void NameAndColourPopupShowsTheChannel()
    {
        namestest::sQuickNames names;
        namestest::sPage page;
        // Pairs are counted from 0, so linking pair 2 joins the inputs with index 4 and 5. That is
        // why the stereo input is fetched at 4 below and its title reads 5/6.
        channeltest::sChannelFixture model(channeltest::StandardMixer(), channeltest::LinkedPairs({ 2 }));
        cNameAndColourPopup popup;
        QVERIFY(popup.isHidden());
        QCOMPARE(popup.GetFirstHelpLink(), QStringLiteral("NameAndColourPopup"));
        popup.ChangeChannel(model.Channel(STRIP_INPUT, 0));
        // Before Setup the popup takes no channel.
        QCOMPARE(popup.GetChannel(), nullptr);

        popup.Setup(page.mPage);
        QCOMPARE(popup.size(), QSize(734, 542));
        // The popup is centred on the 800 by 600 page: (800 - 734) / 2 is 33 and (600 - 542) / 2
        // is 29.
        QCOMPARE(popup.GetGeometry(), QRect(33, 29, 734, 542));
        Ui::cNameAndColourPopup& ui = *popup.GetUi();
        QCOMPARE(ui.mColourSelect->size(), QSize(435, 50));
        QCOMPARE(ui.mNameAndColourPanel->minimumWidth(), 174);
        QCOMPARE(ui.mChannelNameWidget->minimumSize(), QSize(722, 410));
        QVERIFY(!ui.mChannelNameWidget->HasTwoButtons());
        QCOMPARE(ui.mBackSwitch->GetLabelText(), QStringLiteral("Close"));
        QCOMPARE(ui.mNameDisplay->GetText(), QString());

        // Choosing a colour before a channel is shown changes nothing.
        switchestest::Press(ui.mColourSelect->GetButton(4));
        QCOMPARE(popup.GetChannel(), nullptr);

        cChannel* stereoInput = model.Channel(STRIP_INPUT, 4);
        QVERIFY(stereoInput && stereoInput->IsStereo());
        popup.ChangeChannel(stereoInput);
        QVERIFY(ui.mNameDisplay->GetText().endsWith(QStringLiteral("\n%1 5/6").arg(
            cKivUIUtility::GetShortChannelTypeName(STRIP_INPUT, true))));
        QCOMPARE(ui.mColourSelect->GetSelectedColour(), stereoInput->GetLCDBacklightColour());

        cChannel* stereoGroup = FirstOfType(model, STRIP_STEREO_GROUP);
        QVERIFY(stereoGroup);
        popup.ChangeChannel(stereoGroup);
        // A stereo group takes one strip number, counted from 0 and shown from 1, unlike a linked
        // input pair, whose title names both channels with a slash.
        QVERIFY(ui.mNameDisplay->GetText().endsWith(
            QStringLiteral(" %1").arg(stereoGroup->GetChannelStripNumber() + 1)));
        QVERIFY(!ui.mNameDisplay->GetText().contains(QLatin1Char('/')));

        // Which kind of monitor strip exists depends on the mixer, so a stereo strip is accepted
        // when there is no mono one.
        cChannel* monitor = FirstOfType(model, STRIP_MONO_WEDGE);
        if (!monitor)
            monitor = FirstOfType(model, STRIP_STEREO_IEM);
        QVERIFY(monitor);
        popup.ChangeChannel(monitor);
        QVERIFY(ui.mChannelNameWidget->isHidden());
        popup.ChangeChannel(stereoInput);
        // The name edit must come back when a channel that can be renamed follows a monitor strip.
        QVERIFY(!ui.mChannelNameWidget->isHidden());
    }

    // Follows a change from the popup to the channel and back to the popup's own title and colour.
    void RenamesAndColoursTheShownChannelOnly()
    {
        namestest::sQuickNames names;
        namestest::sPage page;
        channeltest::sChannelFixture model;
        cNameAndColourPopup popup;
        popup.Setup(page.mPage);
        cChannel* shown = model.Channel(STRIP_INPUT, 0);
        cChannel* other = model.Channel(STRIP_INPUT, 1);
        // The test connects the shown channel to the popup's slots itself. The other channel is
        // left unconnected, and its notices are passed in by hand further down.
        connect(shown, &cChannel::ChannelNameChanged, &popup, &cNameAndColourPopup::ChannelNameChanged);
        connect(shown, &cChannel::ChannelColourChanged, &popup, &cNameAndColourPopup::ChannelColourChanged);
        popup.ChangeChannel(shown);
        popup.Open();
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 1);
        Ui::cNameAndColourPopup& ui = *popup.GetUi();

        popup.Apply(QStringLiteral("Lead Vocal"));
        model.mRuntime.Drain();
        // "Lead Vocal" has 10 characters and reaches the channel as its first 8.
        QCOMPARE(shown->GetName(), QStringLiteral("Lead Voc"));
        // Unlike the plain name popup, this one stays open after a name is applied, so a colour
        // can be chosen next.
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 1);
        QTRY_VERIFY(ui.mNameDisplay->GetText().startsWith(QStringLiteral("Lead Voc\n")));

        // The colour value is also the index of its button.
        switchestest::Press(ui.mColourSelect->GetButton(LCD_BACKLIGHT_BLUE));
        model.mRuntime.Drain();
        QCOMPARE(shown->GetLCDBacklightColour(), LCD_BACKLIGHT_BLUE);
        QCOMPARE(popup.GetLastColour(), LCD_BACKLIGHT_BLUE);

        // Notices about another channel change nothing.
        const QString title = ui.mNameDisplay->GetText();
        other->SetName(QStringLiteral("Bass"));
        // Both slots are called with the other channel as the source, so the popup has to compare
        // it with the channel it shows. If it did not, the title would change to "Bass" and the
        // selected colour to red.
        popup.ChannelNameChanged(QStringLiteral("Bass"), other);
        popup.ChannelColourChanged(LCD_BACKLIGHT_RED, QColor(255, 0, 0), other);
        QCOMPARE(ui.mNameDisplay->GetText(), title);
        QCOMPARE(ui.mColourSelect->GetSelectedColour(), LCD_BACKLIGHT_BLUE);
        QCOMPARE(ui.mNameAndColourPanel->GetBorderColour(), shown->GetColour());

        // This is the popup's own top left pixel, which counts as inside, so the request leaves it
        // open.
        popup.ExternalCloseRequest(QPoint(33, 29));
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 1);
        // The close button gets a full press and release, after which the popup must be both off
        // the layer and hidden.
        switchestest::Press(ui.mBackSwitch);
        switchestest::Release(ui.mBackSwitch);
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 0);
        QVERIFY(popup.isHidden());
    }
};

VX_TEST_CLASS(tst_NamePopups)

} // namespace tst_namepopups

#include "tst_namepopups.moc"
