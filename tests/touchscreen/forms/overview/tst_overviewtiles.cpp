// The tiles of the overview pages on the real router and system builder, both pages side by side
// over the holder's channels, a recording "Channel Selector" that passes its parameters on as the
// model would (or the model's own selector), "Delay Settings" and the delay intermediates: the GEQ
// faders and their style, the PEQ graph without a high-pass slope and following the selected
// input's PEQ, the delay in every units, the insert texts, the compressor title and meters, the
// gate meter and the preamp tile's source, panels and switches.
#include "console/routing/audiopointparenttype.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/sockets/socket.h"
#include "support/testregistry.h"
#include "touchscreen/forms/overview/compressoroverviewform.h"
#include "touchscreen/forms/overview/delayoverviewform.h"
#include "touchscreen/forms/overview/gateoverviewform.h"
#include "touchscreen/forms/overview/geqoverviewform.h"
#include "touchscreen/forms/overview/insertoverviewform.h"
#include "touchscreen/forms/overview/peqoverviewform.h"
#include "touchscreen/forms/overview/preampoverviewform.h"
#include "touchscreen/forms/overview/overviewtestfixture.h"
#include "touchscreen/forms/processing/graphiceqform.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/eqgraphs/graphiceqwidget.h"
#include "ui/eqgraphs/hpfband.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/meters/meterwidgetbase.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_gateoverviewform.h"
#include "ui_graphiceqform.h"
#include "ui_geqoverviewform.h"
#include "ui_inputoverviewform.h"
#include "ui_mixoverviewform.h"
#include "ui_peqoverviewform.h"
#include "ui_preampoverviewform.h"
#include "ui_delayoverviewform.h"

#include <QTest>

namespace tst_overviewtiles {

using overviewtest::sOverviewFixture;

QString Shown(cValueWidget* field)
{
    return field->GetTextDisplay()->GetText() + field->GetUnitsTextDisplay()->GetText();
}

std::vector<UBYTE> Word(int value)
{
    return { UBYTE((value >> 8) & 0xFF), UBYTE(value & 0xFF) };
}

struct sTiles : sOverviewFixture
{
    using sOverviewFixture::sOverviewFixture;
    const Ui_cInputOverviewForm& In() const { return *mInput->GetLayout(); }
    const Ui_cMixOverviewForm& Mix() const { return *mMix->GetLayout(); }
    // A level on a meter's own network object, as the metering repeater sends it.
    void Level(cMeterWidget* meter, GAIN level)
    {
        Post(meter->objectName().toLatin1().constData(), M_METER_WIDGET_LEVEL, Word(level));
    }
};

class tst_OverviewTiles : public QObject
{
    Q_OBJECT

private slots:
    void BothPagesLiveAtOnceWithoutANameTwice()
    {
        sTiles tiles;
        QVERIFY2(tiles.mReports.CountErrors(QStringLiteral("not unique")) == 0,
                 qPrintable(tiles.mReports.Errors().join(QLatin1Char('\n'))));
        QVERIFY(GetRegistryRouter()->FindObject("Input Insert Overview Form") != nullptr);
        QVERIFY(GetRegistryRouter()->FindObject("Mix Insert Overview Form") != nullptr);
        QVERIFY(GetRegistryRouter()->FindObject("Input Delay Overview Form Driver") != nullptr);
        QVERIFY(GetRegistryRouter()->FindObject("Mix Delay Overview Form Driver") != nullptr);
        QVERIFY(GetRegistryRouter()->FindObject("GEQ Overview Type Driver") != nullptr);
        QVERIFY(GetRegistryRouter()->FindObject("Input Overview Gate Graph Widget") != nullptr);
    }

    void GEQFadersFollowTheGEQPageAndTakeTheOverviewStyle()
    {
        sTiles tiles;
        auto page = std::make_unique<cGraphicEQForm>(nullptr, 1);
        tiles.Select(SLOT_MIX, tiles.MixSlot(false));
        cGraphicEQWidget* tile = tiles.Mix().mGEQOverview->GetLayout()->mGEQWidget;
        QVERIFY(!tile->isEnabled());
        // A band gain from the GEQ page reaches the tile's fader through the selector.
        cVXCCValueInterpreterQObject* tileFader = tile->GetFaderDriver(3)->GetValueInterpreter();
        cVXCCValueInterpreterQObject* pageFader = page->GetLayout()->mGEQWidget->GetFaderDriver(3)->GetValueInterpreter();
        const UWORD before = tileFader->GetInterpretedValue();
        page->GetLayout()->mGEQWidget->GetFaderDriver(3)->PostContinuousControllerValue(0x8600);
        tiles.Deliver();
        QVERIFY(pageFader->GetInterpretedValue() != before);
        QCOMPARE(tileFader->GetInterpretedValue(), pageFader->GetInterpretedValue());
        // Digi-GEQ: style 11 on the tile, 9 on the page.
        tiles.FromSelector(0x2054, { 2 });
        tiles.Deliver();
        QCOMPARE(int(tile->GetStyle()), 11);
        QCOMPARE(int(page->GetLayout()->mGEQWidget->GetStyle()), 9);
        // A drag on the disabled bank sends nothing.
        tiles.mSelector->Clear();
        QTest::mousePress(tile->GetFader(5), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(tile->GetFader(5), Qt::LeftButton, {}, QPoint(5, 60));
        tiles.Deliver();
        QCOMPARE(tiles.mSelector->Count(0x2037 + 5), 0);
        page.reset();
    }

    void GEQMeterFollowsMixesOnly()
    {
        sTiles tiles;
        const cStereoReadyMeterContainer* meter = tiles.Mix().mGEQOverview->GetLayout()->mOutputMeter;
        tiles.Select(SLOT_MIX, tiles.MixSlot(true));
        QVERIFY(meter->IsStereo());
        tiles.Select(SLOT_INPUT, 0);
        QVERIFY(meter->IsStereo());
        QCOMPARE(tiles.Mix().mGEQOverview->GetChannel(), tiles.Slot(SLOT_MIX, tiles.MixSlot(true)));
        tiles.Select(SLOT_MIX, tiles.MixSlot(false));
        QVERIFY(!meter->IsStereo());
    }

    void PEQTileKeepsItsMeterForOtherKindsAndNeverSlopes()
    {
        sTiles tiles;
        cPEQOverviewForm* peq = tiles.In().mPEQOverview;
        const Ui_cPEQOverviewForm& ui = *peq->GetLayout();
        QVERIFY(!ui.mPEQGraph->isEnabled());
        QVERIFY(ui.mPEQGraph->GetPreampHPFBand() != nullptr);
        QVERIFY(!ui.mPEQGraph->GetPreampHPFBand()->IsActive());
        tiles.Select(SLOT_INPUT, 2); // the linked pair 3/4
        QVERIFY(ui.mOutputMeter->IsStereo());
        tiles.Level(ui.mOutputMeter->GetLeftMeter(), -2000);
        // The high-pass filter switched in on the selected input stays flat on the tile.
        tiles.FromSelector(0x1FF5, { 1 });
        QVERIFY(!ui.mPEQGraph->GetPreampHPFBand()->IsActive());
        for (eChannelSlotType kind : { SLOT_FX_RETURN, SLOT_DCA, SLOT_FX_SEND }) {
            tiles.Select(kind, 0);
            QCOMPARE(peq->GetChannel(), tiles.Slot(SLOT_INPUT, 2));
            QVERIFY(ui.mOutputMeter->IsStereo());
            QCOMPARE(ui.mOutputMeter->GetLeftMeter()->GetLevel(), -2000);
        }
    }

    void PEQTileFollowsTheModelsSelector()
    {
        sTiles tiles({}, true, sOverviewFixture::SELECTOR_MODEL);
        const cParametricWidget* graph = tiles.In().mPEQOverview->GetLayout()->mPEQGraph;
        tiles.Select(SLOT_INPUT, 0);
        tiles.SelectOnModel(0);
        // A low band gain changed on input 1's PEQ reaches the tile through the selector.
        tiles.mInputPEQs[0]->Send(0x1006, Word(0x8000 + 6 * 256));
        tiles.mRuntime.Drain(200000);
        tiles.Deliver();
        QCOMPARE(int(graph->GetGraphGain(0)), 6 * 256);
        // Input 2's is not the selected channel's.
        tiles.mInputPEQs[1]->Send(0x1006, Word(0x8000 - 3 * 256));
        tiles.mRuntime.Drain(200000);
        tiles.Deliver();
        QCOMPARE(int(graph->GetGraphGain(0)), 6 * 256);
        // Selecting input 2 brings its value.
        tiles.Select(SLOT_INPUT, 1);
        tiles.SelectOnModel(1);
        QCOMPARE(int(graph->GetGraphGain(0)), -3 * 256);
    }

    void DelayInTheUnitsOfItsKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("shown");
        QTest::newRow("input in metres") << int(SLOT_INPUT) << 1 << 4094 << QStringLiteral("29.29 m");
        QTest::newRow("mix in milliseconds") << int(SLOT_MIX) << 0 << 8188 << QStringLiteral("170.58 ms");
        QTest::newRow("input in samples") << int(SLOT_INPUT) << 3 << 4094 << QStringLiteral("4094 S");
    }

    void DelayInTheUnitsOfItsKind()
    {
        QFETCH(int, kind);
        QFETCH(int, units);
        QFETCH(int, samples);
        QFETCH(QString, shown);
        sTiles tiles;
        const bool input = kind == SLOT_INPUT;
        const int slot = input ? 0 : tiles.MixSlot(false);
        // The other kind's units never reach the tile.
        tiles.Post(*tiles.mSettings, input ? 0x1002 : 0x1000, { 2 });
        tiles.Post(*tiles.mSettings, input ? 0x1000 : 0x1002, { UBYTE(units) });
        tiles.Select(eChannelSlotType(kind), slot);
        cDelayIntermediate& delay = input ? tiles.InputDelay(slot) : tiles.MixDelay(slot);
        tiles.Post(delay, 0x1000, Word(samples));
        cDelayOverviewForm* tile = input ? tiles.In().mDelayOverview : tiles.Mix().mDelayOverview;
        QCOMPARE(Shown(tile->GetLayout()->mDelayTextField).simplified(), shown);
    }

    // The delay stands in a value box of the plain kind (its background, no slider bar), the value
    // and its units side by side against the box's right edge: before any value, and for a short
    // and a long one (whole in the box: drawn a little smaller where the free face is too wide for it).
    void DelayValueAtTheRightOfItsBox_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("shown");
        QTest::newRow("before a value") << -1 << QStringLiteral("0.00 ms");
        QTest::newRow("short") << 48 << QStringLiteral("1.00 ms");
        QTest::newRow("long") << 8188 << QStringLiteral("170.58 ms");
    }
    void DelayValueAtTheRightOfItsBox()
    {
        QFETCH(int, samples);
        QFETCH(QString, shown);
        sTiles tiles;
        const int slot = tiles.MixSlot(false);
        tiles.Select(SLOT_MIX, slot);
        if (samples >= 0)
            tiles.Post(tiles.MixDelay(slot), 0x1000, Word(samples));
        cValueWidget* field = tiles.Mix().mDelayOverview->GetLayout()->mDelayTextField;
        QCOMPARE(Shown(field).simplified(), shown);
        QCOMPARE(field->GetBoxType(), 0);
        const cTextDisplay* value = field->GetTextDisplay();
        const cTextDisplay* units = field->GetUnitsTextDisplay();
        QCOMPARE(field->size(), QSize(90, 30));
        // Against the right edge, inside the box's frame (6 pixels in, as right-aligned values
        // stand); the value straight left of its units.
        QCOMPARE(field->width() - 1 - units->geometry().right(), 6);
        QCOMPARE(value->geometry().right() + 1, units->x());
        // Whole in the box; a short value leaves more room at its left than the 6 at the right.
        QVERIFY2(value->x() >= 6, qPrintable(QStringLiteral("value from x %1").arg(value->x())));
        if (samples < 8188)
            QVERIFY2(value->x() > 6, qPrintable(QStringLiteral("value from x %1").arg(value->x())));
    }

    void DelayBypassTemperatureAndLinks()
    {
        sTiles tiles;
        cDelayOverviewForm* tile = tiles.In().mDelayOverview;
        const Ui_cDelayOverviewForm& ui = *tile->GetLayout();
        tiles.Post(*tiles.mSettings, 0x1000, { 1 });
        tiles.Select(SLOT_INPUT, 1);
        tiles.Post(tiles.InputDelay(1), 0x1000, Word(4094));
        QVERIFY(!ui.mBypassedTextDisplay->isVisibleTo(tile));
        tiles.Post(tiles.InputDelay(1), 0x1001, { 1 });
        QVERIFY(ui.mBypassedTextDisplay->isVisibleTo(tile));
        QCOMPARE(ui.mBypassedTextDisplay->GetText(), QStringLiteral("Bypassed"));
        tiles.Post(tiles.InputDelay(1), 0x1001, { 0 });
        QVERIFY(!ui.mBypassedTextDisplay->isVisibleTo(tile));
        // 0 degrees Celsius, set where any delay units popup sets it: 331.3 m/s.
        tiles.Post(*tiles.mSettings, 0x1006, Word(0x8000));
        QCOMPARE(Shown(ui.mDelayTextField).simplified(), QStringLiteral("28.25 m"));
        // The same channel again links nothing more; another channel moves the links.
        tiles.mReports.Clear();
        const QByteArray linked = tile->GetLinkedObjectName();
        tiles.Select(SLOT_DCA, 0);
        tiles.Select(SLOT_INPUT, 1);
        QCOMPARE(tile->GetLinkedObjectName(), linked);
        tiles.Select(SLOT_INPUT, 0);
        QCOMPARE(tile->GetLinkedObjectName(), QByteArray("Delay, Input Channel 01 - Intermediate"));
        tiles.Post(tiles.InputDelay(0), 0x1000, Word(4094));
        tiles.Post(tiles.InputDelay(1), 0x1000, Word(100));
        QCOMPARE(Shown(ui.mDelayTextField).simplified(), QStringLiteral("28.25 m"));
        // Bad payloads and units outside the table are dropped.
        tiles.Post(*tile->GetDriver(), 0x1001, { 9 });
        tiles.Post(*tile->GetDriver(), 0x1000, { 1 });
        tiles.Post(*tile->GetDriver(), 0x1001, {});
        QCOMPARE(Shown(ui.mDelayTextField).simplified(), QStringLiteral("28.25 m"));
    }

    void DelayRelinksAMixAfterAConfigurationChange()
    {
        sTiles tiles;
        cDelayOverviewForm* tile = tiles.Mix().mDelayOverview;
        const int slot = tiles.MixSlot(false);
        tiles.Select(SLOT_MIX, slot);
        tiles.Post(tiles.MixDelay(slot), 0x1000, Word(480));
        const QString before = Shown(tile->GetLayout()->mDelayTextField);
        emit tiles.mHolder->MixerConfigurationChanged(true);
        tiles.Deliver();
        QCOMPARE(tile->GetChannel(), tiles.Slot(SLOT_MIX, slot));
        // The old intermediate was unlinked by name and linked again: one subscription, not two.
        tiles.Post(tiles.MixDelay(slot), 0x1000, Word(960));
        QVERIFY(Shown(tile->GetLayout()->mDelayTextField) != before);
        QVERIFY2(tiles.mReports.CountErrors(QStringLiteral("Delay, Mix Channel")) == 0,
                 qPrintable(tiles.mReports.Errors().join(QLatin1Char('\n'))));
    }

    void InsertTexts_data()
    {
        QTest::addColumn<int>("assigned");
        QTest::addColumn<int>("bypassed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("amber");
        QTest::addColumn<bool>("bypassShown");
        QTest::addColumn<QString>("bypassText");
        QTest::newRow("assigned, bypassed") << 1 << 1 << "Assigned" << true << true << "Bypassed";
        QTest::newRow("unassigned, bypassed") << 0 << 1 << "Unassigned" << false << false << "Bypassed";
        QTest::newRow("assigned, in") << 1 << 0 << "Assigned" << true << true << "";
    }

    void InsertTexts()
    {
        QFETCH(int, assigned);
        QFETCH(int, bypassed);
        QFETCH(QString, status);
        QFETCH(bool, amber);
        QFETCH(bool, bypassShown);
        QFETCH(QString, bypassText);
        sTiles tiles;
        cInsertOverviewForm* tile = tiles.Mix().mInsertOverview;
        tiles.FromSelector(0x200F, { UBYTE(bypassed) });
        tiles.FromSelector(0x200E, { UBYTE(assigned) });
        QCOMPARE(tile->GetStatusText()->GetText(), status);
        QCOMPARE(tile->GetStatusText()->GetFontAndColour(),
                 amber ? &FC_SWIS_BLKCN_12_225_200_0 : &FC_SWIS_BLKCN_12_255_255_255);
        QCOMPARE(tile->GetBypassedText()->isVisibleTo(tile), bypassShown);
        QCOMPARE(tile->GetBypassedText()->GetText(), bypassText);
        QCOMPARE(tile->GetBypassedText()->GetFontAndColour(), &FC_SWIS_BLKCN_12_200_50_50);
        // The hidden line shows as soon as the insert is assigned.
        tiles.FromSelector(0x200E, { 1 });
        QVERIFY(tile->GetBypassedText()->isVisibleTo(tile));
        QCOMPARE(tiles.In().mInsertOverview->GetStatusText()->GetText(), QStringLiteral("Assigned"));
        // Empty payloads change nothing; generic methods go to the object as for any other.
        tiles.Post(*tile->GetDriver(), 0x1000, {});
        QCOMPARE(tile->GetStatusText()->GetText(), QStringLiteral("Assigned"));
    }

    void CompressorTitleFollowsTheType()
    {
        sTiles tiles;
        cCompressorOverviewForm* tile = tiles.In().mCompressorOverview;
        // Set up: the link's first value (type 0) has arrived since, so start a fresh tile.
        cCompressorOverviewForm fresh;
        fresh.Setup(QStringLiteral("Fresh"));
        QCOMPARE(fresh.GetPanel()->GetTitle(), QStringLiteral("Compressor Manual RMS"));
        QCOMPARE(fresh.GetTypeSelector()->GetSelectedIndex(), 0);
        QVERIFY(fresh.GetTypeSelector()->isHidden());
        tiles.FromSelector(0x2031, { 4 });
        tiles.Deliver();
        QCOMPARE(tile->GetPanel()->GetTitle(), QStringLiteral("Compressor 16T"));
        QCOMPARE(tiles.Mix().mCompressorOverview->GetPanel()->GetTitle(), QStringLiteral("Compressor 16T"));
        tile->UpdateAutoMode(eCompressType(9));
        QCOMPARE(tile->GetPanel()->GetTitle(), QStringLiteral("Compressor"));
        // No selection names no type.
        tile->CompressorTypeComboChanged(-1);
        tile->CompressorTypeComboChanged(6);
        QCoreApplication::processEvents();
        QCOMPARE(tile->GetPanel()->GetTitle(), QStringLiteral("Compressor"));
        QVERIFY(!tile->GetSCFGraph()->isEnabled());
        QVERIFY(!tile->GetCompressorGraph()->isEnabled());
    }

    void CompressorMetersKeepTheirStateForOtherKinds()
    {
        sTiles tiles;
        cCompressorOverviewForm* tile = tiles.In().mCompressorOverview;
        tiles.Select(SLOT_INPUT, 2);
        QVERIFY(tile->GetOutputMeter()->IsStereo());
        tiles.Level(tile->GetOutputMeter()->GetLeftMeter(), -3000);
        tiles.Level(tile->GetOutputMeter()->GetRightMeter(), -4000);
        tiles.Select(SLOT_FX_RETURN, 0);
        QVERIFY(tile->GetOutputMeter()->IsStereo());
        QCOMPARE(tile->GetOutputMeter()->GetLeftMeter()->GetLevel(), -3000);
        QCOMPARE(tile->GetOutputMeter()->GetRightMeter()->GetLevel(), -4000);
        tiles.Select(SLOT_MIX, tiles.MixSlot(false));
        QVERIFY(!tile->GetOutputMeter()->IsStereo());
        QCOMPARE(tile->GetOutputMeter()->GetLeftMeter()->GetLevel(), int(kMeterMinusInfinity));
    }

    void PreampSourceTexts()
    {
        sTiles tiles;
        cAudioSendRecievePointManager* points = tiles.mHolder->GetAudioSendRecievePointManager();
        cAudioSendPoint* remote48 = points->GetSendPoint(SOURCE_REMOTE_INPUTS, 48);
        cAudioSendPoint* remote49 = points->GetSendPoint(SOURCE_REMOTE_INPUTS, 49);
        QCOMPARE(remote48->GetDescription(), QStringLiteral("Remote A Input, 48"));
        cPreampOverviewForm* tile = tiles.In().mPreampOverview;
        const Ui_cPreampOverviewForm& ui = *tile->GetLayout();
        tiles.Select(SLOT_INPUT, 0);
        // A re-patch of the shown channel shows at once.
        tiles.Slot(SLOT_INPUT, 0)->SetInputSources(remote48, nullptr);
        tiles.Deliver();
        QCOMPARE(ui.mSourceDescription->GetText(), QStringLiteral("Remote A Input 48"));
        // A re-patch of another channel changes nothing.
        tiles.Slot(SLOT_INPUT, 1)->SetInputSources(remote49, nullptr);
        tiles.Deliver();
        QCOMPARE(ui.mSourceDescription->GetText(), QStringLiteral("Remote A Input 48"));
        // A pair: the left name, "/" and the right number.
        tiles.Select(SLOT_INPUT, 2);
        tiles.Slot(SLOT_INPUT, 2)->SetInputSources(remote48, remote49);
        tiles.Deliver();
        QCOMPARE(ui.mSourceDescription->GetText(), QStringLiteral("Remote A Input 48/49"));
        // Patching the left side as the routing pages do moves the right along before the text is made.
        points->AssignSendPoint(tiles.Slot(SLOT_INPUT, 2)->GetChannelStart(),
                                points->GetSendPoint(SOURCE_REMOTE_INPUTS, 50));
        tiles.Deliver();
        QCOMPARE(ui.mSourceDescription->GetText(), QStringLiteral("Remote A Input 50/51"));
        // A pair fed by nothing shows its own (none) name.
        tiles.Slot(SLOT_INPUT, 2)->SetInputSources(points->GetNoSourcePoint(), remote49);
        tiles.Deliver();
        QCOMPARE(ui.mSourceDescription->GetText(), points->GetNoSourcePoint()->GetDescription().remove(QLatin1Char(',')));
    }

    void PreampSourceTextRules_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("stereo");
        QTest::addColumn<bool>("none");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("text");
        QTest::newRow("mono") << "Remote A Input, 1" << false << false << "" << "Remote A Input 1";
        QTest::newRow("pair") << "Remote A Input, 1" << true << false << "Remote A Input, 2" << "Remote A Input 1/2";
        QTest::newRow("partner without comma") << "Remote A Input, 1" << true << false << "PAFL - Left"
                                               << "Remote A Input 1";
        QTest::newRow("pair of nothing") << "Un, assigned" << true << true << "Remote A Input, 2" << "Un assigned";
    }

    void PreampSourceTextRules()
    {
        QFETCH(QString, own);
        QFETCH(bool, stereo);
        QFETCH(bool, none);
        QFETCH(QString, partner);
        QFETCH(QString, text);
        QCOMPARE(cPreampOverviewForm::SourceText(own, stereo, none, partner), text);
    }

    void PreampPanelsFollowKindAndSocket()
    {
        sTiles tiles;
        cAudioSendRecievePointManager* points = tiles.mHolder->GetAudioSendRecievePointManager();
        const Ui_cPreampOverviewForm& in = *tiles.In().mPreampOverview->GetLayout();
        const Ui_cPreampOverviewForm& mix = *tiles.Mix().mExtInOverview->GetLayout();
        QCOMPARE(tiles.In().mPreampOverview->findChild<cStyledPanel*>(QStringLiteral("mPanel"))->GetTitle(),
                 QStringLiteral("Preamp"));
        QCOMPARE(tiles.Mix().mExtInOverview->findChild<cStyledPanel*>(QStringLiteral("mPanel"))->GetTitle(),
                 QStringLiteral("Ext In"));
        tiles.Select(SLOT_INPUT, 0);
        QVERIFY(!in.mHPFPanel->isHidden());
        QVERIFY(!mix.mHPFPanel->isHidden());
        // Both pages' tiles follow inputs and mixes alike.
        tiles.Select(SLOT_MIX, tiles.MixSlot(false));
        QVERIFY(mix.mHPFPanel->isHidden());
        QVERIFY(in.mHPFPanel->isHidden());
        // Fed by a stage-box socket with a preamp: 48V and gain show; by anything else they go.
        cAudioSendPoint* socketInput = points->GetSendPoint(SOURCE_REMOTE_INPUTS, 0);
        QCOMPARE(int(socketInput->GetParentType()), int(PARENT_SOCKET));
        QVERIFY(dynamic_cast<cSocket*>(socketInput->GetParent())->HasPreamp());
        tiles.Select(SLOT_INPUT, 0);
        tiles.Slot(SLOT_INPUT, 0)->SetInputSources(socketInput, nullptr);
        tiles.Deliver();
        QVERIFY(!in.mPreampPanel->isHidden());
        tiles.Slot(SLOT_INPUT, 0)->SetInputSources(points->GetSendPoint(SOURCE_REMOTE_INPUTS, 48), nullptr);
        tiles.Deliver();
        QVERIFY(in.mPreampPanel->isHidden());
        QVERIFY(!in.mTrimPanel->isHidden());
    }

    void PreampValuesAndSwitches()
    {
        sTiles tiles;
        cPreampOverviewForm* tile = tiles.In().mPreampOverview;
        const Ui_cPreampOverviewForm& ui = *tile->GetLayout();
        tiles.Select(SLOT_INPUT, 0);
        tiles.FromSelector(0x1FF8, Word(0x8000 + 30 * 256));
        QCOMPARE(Shown(tile->GetGainField()).simplified(), QStringLiteral("30 dB"));
        // The pad takes 20 dB off the shown gain (exponent / 256 dB).
        tiles.FromSelector(0x1FFB, { 1 });
        tiles.Deliver();
        QCOMPARE(Shown(tile->GetGainField()).simplified(), QStringLiteral("10 dB"));
        tiles.FromSelector(0x1FF9, Word(0x8000 - 3 * 256));
        QCOMPARE(Shown(tile->GetTrimField()).simplified(), QStringLiteral("-3.0 dB"));
        QCOMPARE(ui.mPolaritySwitch->GetLabelText(), QString());
        QCOMPARE(ui.m48VSwitch->GetLabelText(), QString());
        tiles.FromSelector(0x1FFC, { 1 });
        tiles.FromSelector(0x1FFA, { 1 });
        QCOMPARE(ui.mPolaritySwitch->GetLabelText(), QStringLiteral("Pol -"));
        QCOMPARE(ui.m48VSwitch->GetLabelText(), QStringLiteral("48V"));
        // Display only: nothing on the tile takes a press.
        for (QWidget* widget : { static_cast<QWidget*>(ui.mPolaritySwitch), static_cast<QWidget*>(ui.m48VSwitch),
                                 static_cast<QWidget*>(ui.mHPFValue), static_cast<QWidget*>(tile->GetGainField()),
                                 static_cast<QWidget*>(tile->GetTrimField()) })
            QVERIFY(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!ui.mHPFGraph->isEnabled());
    }

    void GateMeterResetsForAnotherInputOnly()
    {
        sTiles tiles;
        cGateOverviewForm* tile = tiles.In().mGateOverview;
        cMeterWidget* meter = tile->GetLayout()->mGRMeter;
        tiles.Select(SLOT_INPUT, 0);
        tiles.Level(meter, -1500);
        tiles.Select(SLOT_MIX, tiles.MixSlot(false));
        QCOMPARE(meter->GetLevel(), -1500);
        QCOMPARE(tile->GetChannel(), tiles.Slot(SLOT_INPUT, 0));
        tiles.Select(SLOT_INPUT, 1);
        QCOMPARE(meter->GetLevel(), 0); // a reduction meter rests at no reduction
    }
};

VX_TEST_CLASS(tst_OverviewTiles)
} // namespace tst_overviewtiles
#include "tst_overviewtiles.moc"
