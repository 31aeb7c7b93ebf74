// The channel-select toolbar and its buttons with the UI managers on the real router and a stub of
// the surface's "Bank Switcher Manager": the group and layer buttons, the buttons made once the
// enquiries are complete, the pages of every group, selection both ways with the highlight, Tab
// and Shift+Tab across layers, and configuration changes.
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "editor/surfacecontrols/channelselectbutton.h"
#include "editor/surfacecontrols/channelselectionsouthtoolbar.h"
#include "editor/surfacecontrols/surfacecontrolstesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_channelselectbutton.h"
#include "ui_channelselectionsouthtoolbar.h"

#include <QTest>

namespace tst_channelselecttoolbar {

using cToolbar = cChannelSelectionSouthToolbar;
using surfacecontrolstest::sSurfaceRun;

// 20 mono mixes (6 groups, 10 auxes, 4 matrices, no main); two mono and one stereo FX send.
const sMixerConfigurationSettings kTwentyMixes = vxtest::MakeMixerConfiguration(6, 0, 2, 1, 10, 0, MAIN_MIX_NONE, 0, 4);
const sMixerConfigurationSettings kNoMixes = vxtest::MakeMixerConfiguration(0, 0, 0, 0, 0, 0, MAIN_MIX_NONE, 0, 0);

int VisibleButtons(const cToolbar& toolbar)
{
    int visible = 0;
    for (const cChannelSelectButton* button : toolbar.GetChannelButtons())
        visible += button->isHidden() ? 0 : 1;
    return visible;
}

std::vector<UBYTE> LastSelectionSent(const sSurfaceRun& run)
{
    const std::vector<cVXNetMessage> received = run.mBankSwitcherManager.Received(0x1005);
    return received.empty() ? std::vector<UBYTE>() : vxtest::PayloadOf(received.back());
}

// The toolbar shown on a group and layer.
void Show(cToolbar& toolbar, cToolbar::eChannelGroup group, UBYTE layer)
{
    toolbar.GetGroupRadioGroup()->SetSelectedButtonIndex(UBYTE(group));
    toolbar.GetLayerRadioGroup()->SetSelectedButtonIndex(layer);
}

class tst_ChannelSelectToolbar : public QObject
{
    Q_OBJECT

private slots:
    void groupButtonsAndButtonsAfterTheEnquiries_data()
    {
        QTest::addColumn<int>("consoleID");
        QTest::newRow("Dravo-50") << 2;
        QTest::newRow("Dravo-140") << 3;
    }
    void groupButtonsAndButtonsAfterTheEnquiries()
    {
        QFETCH(int, consoleID);
        sSurfaceRun run(consoleID, kTwentyMixes);
        cToolbar toolbar;
        QCOMPARE(toolbar.size(), QSize(1008, 220));
        const QStringList texts = { "Bank 1", "Bank 2", "Bank 3", "Inputs", "FX", "Mix", "Monitor", "DCA" };
        for (int group = 0; group < cToolbar::kNumberOfGroups; ++group) {
            cSwitchWidget* button = toolbar.GetGroupSwitch(cToolbar::eChannelGroup(group));
            QCOMPARE(int(button->GetStyle()), 34);
            QCOMPARE(button->GetLabelText(), texts[group]);
            QCOMPARE(button->isHidden(), consoleID == 2 && group == cToolbar::GROUP_BANK_3);
        }
        QCOMPARE(toolbar.GetUi()->mChannelSelectWidget->geometry(), QRect(4, 170, 1000, 50));
        QVERIFY(toolbar.GetChannelButtons().empty());

        const int requests = run.mBankSwitcherManager.UpdateRequests();
        toolbar.AllEnquiriesComplete();
        toolbar.AllEnquiriesComplete();
        run.Drain();
        QCOMPARE(int(toolbar.GetChannelButtons().size()), 12);
        for (int i = 0; i < 12; ++i) {
            const cChannelSelectButton* button = toolbar.GetChannelButtons()[std::size_t(i)];
            QCOMPARE(QByteArray(button->GetObjectName()),
                     QByteArray("Surface Sim Touch Screen Ch Sel Button on South Toolbar ") + QByteArray::number(i));
            QCOMPARE(button->minimumWidth(), 78);
            QCOMPARE(button->maximumWidth(), 78);
        }
        // The buttons learn the present selection from the surface model.
        QCOMPARE(run.mBankSwitcherManager.UpdateRequests() - requests, 12);
        // "Bank 2" is the second bank of the console model: the right bank (8 strips) on a Dravo-50.
        QCOMPARE(int(toolbar.GetChannelStripKeys(cToolbar::GROUP_BANK_2, 0).size()), 8);
        QCOMPARE(int(toolbar.GetChannelStripKeys(cToolbar::GROUP_BANK_1, 3).size()), 12);
        QCOMPARE(int(toolbar.GetChannelStripKeys(cToolbar::GROUP_BANK_3, 0).size()), consoleID == 2 ? 0 : 8);
    }

    // The pages of the groups: four input layers with few inputs active, two mix layers of 20
    // mixes, the short FX units only, and a layer beyond the count reported.
    void pages()
    {
        sSurfaceRun run(3, kTwentyMixes, surfacecontrolstest::AllPairsLinked());
        QCOMPARE(run.Channels()->GetActiveMixChannels().size(), 20);
        // Unit 0's input from the FX sends: its send is short; returns are short unpatched.
        run.mHolder->GetAudioSendRecievePointManager()->Assign(TARGET_FX_UNIT_INPUTS, 0, SOURCE_FX_SENDS, 0);
        run.Drain();
        QVERIFY(run.mHolder->GetFXRack()->GetFXUnit(0)->IsFXSendShort());
        cToolbar toolbar;
        toolbar.AllEnquiriesComplete();
        QCOMPARE(int(toolbar.GetNumberOfLayers(cToolbar::GROUP_INPUTS)), 4);
        QCOMPARE(int(toolbar.GetNumberOfLayers(cToolbar::GROUP_MIX)), 2);
        QCOMPARE(int(toolbar.GetNumberOfLayers(cToolbar::GROUP_MONITOR)), 1);
        QCOMPARE(int(toolbar.GetNumberOfLayers(cToolbar::GROUP_DCA)), 2);
        QCOMPARE(int(toolbar.GetNumberOfLayers(cToolbar::eChannelGroup(8))), 0);

        struct sPage
        {
            cToolbar::eChannelGroup mGroup;
            UBYTE mLayer;
            int mVisible;
            int mLayerRows;
            QString mFirstLabel;
        };
        const sPage pages[] = {
            { cToolbar::GROUP_INPUTS, 0, 12, 4, "1-12" }, { cToolbar::GROUP_INPUTS, 1, 12, 4, "1-12" },
            { cToolbar::GROUP_INPUTS, 3, 0, 4, "1-12" },  { cToolbar::GROUP_MIX, 0, 12, 2, "A" },
            { cToolbar::GROUP_MIX, 1, 8, 2, "A" },        { cToolbar::GROUP_DCA, 1, 4, 2, "A" },
            { cToolbar::GROUP_MONITOR, 0, 2, 0, "A" },    { cToolbar::GROUP_FX, 0, 3, 2, "Send" },
            { cToolbar::GROUP_FX, 1, 8, 2, "Send" },      { cToolbar::GROUP_BANK_1, 0, 12, 4, "Layer A" },
        };
        for (const sPage& page : pages) {
            Show(toolbar, page.mGroup, page.mLayer);
            const QString row = QStringLiteral("group %1 layer %2").arg(page.mGroup).arg(page.mLayer);
            QVERIFY2(VisibleButtons(toolbar) == page.mVisible, qPrintable(row));
            QCOMPARE(toolbar.GetUi()->mBankLabelA->GetText(), page.mFirstLabel);
            QWidget* rows[] = { toolbar.GetUi()->mBankAWidget, toolbar.GetUi()->mBankBWidget,
                                toolbar.GetUi()->mBankCWidget, toolbar.GetUi()->mBankDWidget };
            for (int i = 0; i < 4; ++i)
                QVERIFY2(rows[i]->isHidden() == (i >= page.mLayerRows), qPrintable(row));
        }

        // The inputs' second page starts with the 13th active input: inputs 25/26.
        QCOMPARE(toolbar.GetChannelStripKeys(cToolbar::GROUP_INPUTS, 1).front(), (sChannelStripKey { STRIP_INPUT, 24 }));
        // FX sends: two mono and the stereo send, only unit 0's short; returns all eight.
        const std::vector<sChannelStripKey> sends = toolbar.GetSelectableChannelStripKeys(cToolbar::GROUP_FX, 0);
        QCOMPARE(sends, (std::vector<sChannelStripKey> { { STRIP_MONO_FX_SEND, 0 }, {}, {} }));
        QCOMPARE(toolbar.GetChannelStripKeys(cToolbar::GROUP_FX, 0)[2], (sChannelStripKey { STRIP_STEREO_FX_SEND, 0 }));
        QCOMPARE(toolbar.GetSelectableChannelStripKeys(cToolbar::GROUP_FX, 1)[7], (sChannelStripKey { STRIP_FX_RETURN, 7 }));
        // An empty button shows no texts and the plain border.
        Show(toolbar, cToolbar::GROUP_FX, 0);
        const cChannelSelectButton* empty = toolbar.GetChannelButtons()[1];
        QCOMPARE(empty->GetUi()->mChannelType->GetText(), QString());
        QCOMPARE(empty->GetUi()->mStyledPanel->GetBorderColour(), QColor(225, 225, 225));
        QCOMPARE(toolbar.GetChannelButtons()[0]->GetUi()->mChannelType->GetText(), QStringLiteral("FX 1"));

        vxtest::cReportCapture reports;
        QVERIFY(toolbar.GetChannelStripKeys(cToolbar::GROUP_INPUTS, 4).empty());
        QVERIFY(reports.HasError(QStringLiteral("Invalid layer: 4 Number of layers for group: 4")));
    }

    // A click sends the button's key, or (0, 0) when it is highlighted; a selection made elsewhere
    // highlights its button, none on another page.
    void selectionBothWays()
    {
        sSurfaceRun run(3, kTwentyMixes);
        cToolbar toolbar;
        toolbar.AllEnquiriesComplete();
        run.Drain();
        Show(toolbar, cToolbar::GROUP_INPUTS, 0);
        cChannelSelectButton* third = toolbar.GetChannelButtons()[2];
        QTest::mouseClick(third, Qt::RightButton);
        QTest::mouseClick(third, Qt::LeftButton);
        run.Drain();
        QCOMPARE(run.mBankSwitcherManager.Count(0x1005), 1);
        QCOMPARE(LastSelectionSent(run), std::vector<UBYTE>({ 1, 2 }));
        QVERIFY(third->IsSelected());
        QTest::mouseClick(third, Qt::LeftButton);
        run.Drain();
        QCOMPARE(LastSelectionSent(run), std::vector<UBYTE>({ 0, 0 }));
        QVERIFY(!third->IsSelected());

        // From the surface: input 5 lights the fifth button, in its colour.
        run.mHolder->GetUINameColourManager()->SetColour(sChannelStripKey { STRIP_INPUT, 4 }, LCD_BACKLIGHT_RED);
        run.Drain();
        run.mBankSwitcherManager.Send(0x1005, { 1, 4, 0 });
        run.Drain();
        cChannelSelectButton* fifth = toolbar.GetChannelButtons()[4];
        QTRY_COMPARE(int(fifth->GetUi()->mStyledPanel->GetBorderWidth()), 3);
        QColor highlight = LCDBacklightQColor(LCD_BACKLIGHT_RED);
        QCOMPARE(fifth->GetUi()->mStyledPanel->GetBorderColour(), highlight);
        highlight.setAlpha(100);
        QCOMPARE(fifth->GetUi()->mStyledPanel->GetBackgroundColour(), highlight);
        toolbar.ChannelSelected();
        QCOMPARE(toolbar.GetHighlightedIndex(), 4);
        // A rename told on the pump reaches the button's text on the GUI thread, cut to five letters.
        run.mHolder->GetUINameColourManager()->SetName(sChannelStripKey { STRIP_INPUT, 4 }, QStringLiteral("Vocals"));
        QTRY_COMPARE(fifth->GetUi()->mChannelName->GetText(), QStringLiteral("Vocal"));
        QCOMPARE(fifth->GetUi()->mChannelType->GetText(), QStringLiteral("Ip 5"));

        // Input 30 is on the third page: nothing here is highlighted; on its page it is.
        run.mBankSwitcherManager.Send(0x1005, { 1, 29 });
        run.Drain();
        QTRY_COMPARE(int(fifth->GetUi()->mStyledPanel->GetBorderWidth()), 1);
        toolbar.ChannelSelected();
        QCOMPARE(toolbar.GetHighlightedIndex(), -1);
        Show(toolbar, cToolbar::GROUP_INPUTS, 2);
        QCOMPARE(toolbar.GetHighlightedIndex(), 5);

        // A short selection payload changes nothing.
        run.mRuntime.Post(vxtest::MakeMessage(fifth->GetHandle(), 0x1000, { 1 }));
        run.Drain();
        QCOMPARE(fifth->GetSelectedChannelStripKey(), (sChannelStripKey { STRIP_INPUT, 29 }));
    }

    // Tab and Shift+Tab: through the page, on to the next layer with a channel (empty layers
    // skipped), round to the first; back the other way.
    void tabAcrossLayers()
    {
        sSurfaceRun run(3, kTwentyMixes, surfacecontrolstest::AllPairsLinked());
        cToolbar toolbar;
        toolbar.AllEnquiriesComplete();
        run.Drain();
        Show(toolbar, cToolbar::GROUP_INPUTS, 0);
        toolbar.TabPressed();
        run.Drain();
        QCOMPARE(LastSelectionSent(run), std::vector<UBYTE>({ 1, 0 }));
        QCOMPARE(toolbar.GetHighlightedIndex(), 0);
        for (int i = 0; i < 12; ++i)
            toolbar.TabPressed();
        run.Drain();
        QCOMPARE(int(toolbar.GetCurrentLayer()), 1);
        QCOMPARE(toolbar.GetHighlightedIndex(), 0);
        QCOMPARE(LastSelectionSent(run), std::vector<UBYTE>({ 1, 24 }));
        for (int i = 0; i < 11; ++i)
            toolbar.TabPressed();
        toolbar.TabPressed(); // layers 3 and 4 are empty: round to the first
        run.Drain();
        QCOMPARE(int(toolbar.GetCurrentLayer()), 0);
        QCOMPARE(LastSelectionSent(run), std::vector<UBYTE>({ 1, 0 }));
        toolbar.BacktabPressed();
        run.Drain();
        QCOMPARE(int(toolbar.GetCurrentLayer()), 1);
        QCOMPARE(toolbar.GetHighlightedIndex(), 11);
        QCOMPARE(LastSelectionSent(run), std::vector<UBYTE>({ 1, 46 }));
        // The own selection coming back does not move the highlight.
        toolbar.ChannelSelected();
        QCOMPARE(toolbar.GetHighlightedIndex(), 11);

        // The left bank shows channels on layers A and D only: Tab from D's last strip wraps to A.
        std::vector<UBYTE> strips(8 * 12, 0);
        for (int strip = 0; strip < 12; ++strip) {
            for (int layer : { 0, 3 }) {
                strips[std::size_t(2 * (12 * layer + strip))] = STRIP_DCA;
                strips[std::size_t(2 * (12 * layer + strip) + 1)] = UBYTE(layer == 0 ? strip : 15 - strip % 4);
            }
        }
        run.mLeftBankSwitcher.Send(0x1370, strips);
        run.Drain();
        QCoreApplication::processEvents();
        Show(toolbar, cToolbar::GROUP_BANK_1, 3);
        QCOMPARE(VisibleButtons(toolbar), 12);
        for (int i = 0; i < 12; ++i)
            toolbar.TabPressed();
        QCOMPARE(toolbar.GetHighlightedIndex(), 11);
        toolbar.TabPressed();
        run.Drain();
        QCOMPARE(int(toolbar.GetCurrentLayer()), 0);
        QCOMPARE(toolbar.GetHighlightedIndex(), 0);
        QCOMPARE(LastSelectionSent(run), std::vector<UBYTE>({ STRIP_DCA, 0 }));

        // Layers whose strips show nothing: nothing to step to.
        run.mLeftBankSwitcher.Send(0x1370, std::vector<UBYTE>(8 * 12, 0));
        run.Drain();
        QCoreApplication::processEvents();
        Show(toolbar, cToolbar::GROUP_BANK_1, 2);
        const int sent = run.mBankSwitcherManager.Count(0x1005);
        toolbar.TabPressed();
        toolbar.BacktabPressed();
        run.Drain();
        QCOMPARE(run.mBankSwitcherManager.Count(0x1005), sent);
        QCOMPARE(int(toolbar.GetCurrentLayer()), 2);
    }

    // Without mixes the Mix group has no layer: Tab does nothing. A mixer configuration with fewer
    // mixes brings a stored layer back within the count.
    void configurationChanges()
    {
        sSurfaceRun run(3, kTwentyMixes);
        cToolbar toolbar;
        toolbar.AllEnquiriesComplete();
        run.Drain();
        Show(toolbar, cToolbar::GROUP_MIX, 1);
        QCOMPARE(VisibleButtons(toolbar), 8);

        vxtest::SetDiscoveredConfiguration(run.mRuntime, vxtest::MakeMixerConfiguration(4, 0, 0, 0, 2, 0, MAIN_MIX_NONE), {});
        run.mHolder->HandleMixerConfigurationChange(false);
        run.Drain();
        QCoreApplication::processEvents();
        QCOMPARE(int(toolbar.GetCurrentLayer()), 0);
        QCOMPARE(VisibleButtons(toolbar), 6);
        QCOMPARE(int(toolbar.GetLayerRadioGroup()->GetSelectedButtonIndex()), 0);

        vxtest::SetDiscoveredConfiguration(run.mRuntime, kNoMixes, {});
        run.mHolder->HandleMixerConfigurationChange(false);
        run.Drain();
        QCoreApplication::processEvents();
        QCOMPARE(VisibleButtons(toolbar), 0);
        const int sent = run.mBankSwitcherManager.Count(0x1005);
        vxtest::cReportCapture reports;
        toolbar.TabPressed();
        toolbar.BacktabPressed();
        run.Drain();
        QCOMPARE(run.mBankSwitcherManager.Count(0x1005), sent);
        QCOMPARE(reports.CountErrors(QStringLiteral("Invalid layer")), 0);
    }
};

VX_TEST_CLASS(tst_ChannelSelectToolbar)

} // namespace tst_channelselecttoolbar

#include "tst_channelselecttoolbar.moc"
