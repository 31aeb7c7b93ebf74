// The compressor page on the real router with the "Channel Selector": bindings, the ratio texts,
// the type list and its views, the side-chain filter panel, the two skins, the graph coupling, the
// channel and permission handling, and the page's network object; the skins' legends.
#include "net/core/vxnetmessage.h"
#include "support/printedink.h"
#include "support/testregistry.h"
#include "touchscreen/dynamics/dynamicspagetesthelpers.h"
#include "touchscreen/forms/dynamics/compressorform.h"
#include "touchscreen/pickers/libraryform.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/framework/formholder.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/meters/compstripledwidgetdriver.h"
#include "ui/meters/compthresholdmeterwidget.h"
#include "ui/meters/histogramwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/meters/vumeterwidget.h"
#include "ui/switches/switchablecolouredpanel.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/ledwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_compressorform {

using dynamicspagetest::Word;
using sPage = dynamicspagetest::sPageFixture<cCompressorForm>;

// Reads the hidden flags from the widget up to the page, so a test can ask what the page would
// show without ever putting it on the screen. A hidden parent below the page counts as well: a
// field on a hidden panel is not shown.
bool Shown(const sPage& page, const QWidget* widget)
{
    return widget->isVisibleTo(page.mPage.get());
}

class tst_CompressorForm : public QObject
{
    Q_OBJECT

private slots:
    // Each skin's picture carries a legend below every knob, and none of its words lies under a
    // control of the skin.
    void SkinsNameTheirKnobs()
    {
        sPage page;
        // Asking for the widgets also makes the two skins, which a new page does not have yet.
        // That is why this works while the list still stands on Manual Peak.
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        const std::pair<cImageWidget*, QList<cRotaryWidget*>> skins[] = {
            { w.m16TBackground, { w.m16TThresholdKnob, w.m16TRatioKnob, w.m16TGainKnob } },
            { w.m16VUBackground, { w.m16VUThresholdKnob, w.m16VURatioKnob, w.m16VUGainKnob } },
        };
        for (const auto& [background, knobs] : skins) {
            // One known pixel format for the ink count, whatever format the pixmap came in.
            const QImage plate = background->GetPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!plate.isNull());
            const auto inked = [&](const QRect& area) { return vxtest::PrintedInk(plate, area); };
            for (const cRotaryWidget* knob : knobs) {
                // QRect::bottom() is the last row inside the rectangle, so the legend strip starts
                // one row lower: a knob at y 100 with height 60 ends at row 159 and its legend is
                // looked for in rows 160 to 179. Knob and control positions are used as pixels of
                // the plate, so they must be relative to the background widget.
                const QRect legend(knob->x(), knob->geometry().bottom() + 1, knob->width(), 20);
                QVERIFY2(inked(legend) > 20, qPrintable(QStringLiteral("under the knob at %1,%2").arg(knob->x()).arg(knob->y())));
            }
            // Direct children only: the geometry of a deeper widget is relative to its own parent
            // and would point at the wrong part of the plate.
            for (const QWidget* control : background->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(inked(control->geometry()) == 0,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(control->metaObject()->className()).arg(control->x()).arg(control->y())));
        }
    }

    // Each skin knob's picture prints the ends of its range beside the knob's foot, left and right
    // ("-46 dB" and "+18 dB", "1:1" and "INF", the gain's "-18 dB" and "+18 dB"); the gain range
    // is the one the compressor sends for these two types (-18 dB to +18 dB, below).
    void SkinsPrintTheirKnobRanges_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<int>("knob");
        // Two skins by three knobs give six rows, so a missing print is reported with the skin and
        // the knob it belongs to.
        for (const char* skin : { "16T", "16 VU" })
            for (int knob = 0; knob < 3; ++knob)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(skin), knob == 0 ? "threshold" : knob == 1 ? "ratio" : "gain")))
                    << QString::fromLatin1(skin) << knob;
    }
    void SkinsPrintTheirKnobRanges()
    {
        QFETCH(QString, skin);
        QFETCH(int, knob);
        sPage page;
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        const bool t = skin == QStringLiteral("16T");
        cImageWidget* background = t ? w.m16TBackground : w.m16VUBackground;
        // The order has to match the knob index of the data rows: 0 threshold, 1 ratio, 2 gain.
        const cRotaryWidget* knobs[] = { t ? w.m16TThresholdKnob : w.m16VUThresholdKnob,
                                         t ? w.m16TRatioKnob : w.m16VURatioKnob, t ? w.m16TGainKnob : w.m16VUGainKnob };
        const QRect at = knobs[knob]->geometry();
        const QImage plate = background->GetPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        // The strips cover about the lowest third of the knob. A knob with top 0 and height 90 has
        // its bottom at 89, so the foot is 59 and the strips span rows 59 to 88. The left one ends
        // at the column before the knob, the right one starts at the column after it, so the
        // knob's own area is not counted.
        const int foot = at.bottom() - at.height() / 3;
        const QRect left(at.left() - 40, foot, 40, at.height() / 3);
        const QRect right(at.right() + 1, foot, 36, at.height() / 3);
        QVERIFY2(vxtest::PrintedInk(plate, left) > 20, "nothing printed left of the knob's foot");
        QVERIFY2(vxtest::PrintedInk(plate, right) > 20, "nothing printed right of the knob's foot");
    }

    void ControlsReachTheSelectedCompressor()
    {
        sPage page;
        page.Select(page.Input(2));
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        // Drops what the selection itself brought, so that the messages checked below come from
        // the field.
        page.mCompressor.Clear();
        w.mThresholdField->SetPositionFromUser(1.0f);
        page.Settle();
        // Also guards the next line, as back() needs at least one message.
        QVERIFY(page.mCompressor.Count(0x1000) > 0);
        // 37376 is 0x9200, or 0x8000 + 18 x 256: offset binary with 256 units to the dB, so the
        // top of the threshold range is +18 dB.
        QCOMPARE(vxtest::PayloadOf(page.mCompressor.Received(0x1000).back()), Word(37376));

        // The ratio travels as step x 256 (the compressor's 0x1002); both skin knobs move it too.
        QCOMPARE(page.mPage->GetWrappers().mRatio->GetMaximumValue(), UWORD(10368));
        // Step 40 is sent as 10240, which is 128 less than the maximum of 10368, yet both knobs
        // must stand exactly at their end: the position follows the step, not the raw value
        // divided by the maximum.
        page.mCompressor.Send(0x1002, Word(40 * 256));
        page.Settle();
        QCOMPARE(w.mRatioField->GetText().trimmed(), QStringLiteral("Infinity"));
        QCOMPARE(w.m16TRatioKnob->GetPosition(), 1.0f);
        QCOMPARE(w.m16VURatioKnob->GetPosition(), 1.0f);
        page.mCompressor.Send(0x1002, Word(0));
        page.Settle();
        QCOMPARE(w.mRatioField->GetText().trimmed(), QStringLiteral("1  : 1"));
        QCOMPARE(w.m16TRatioKnob->GetPosition(), 0.0f);
        // Cleared again, since back() below must be the answer to this knob move and not an
        // earlier ratio message.
        page.mCompressor.Clear();
        w.m16VURatioKnob->SetPositionFromUser(0.5f);
        page.Settle();
        // Half way is step 20 of 40, sent as 5120. Half of the raw maximum would be 5184, so this
        // also shows that a knob sends whole steps only.
        QCOMPARE(vxtest::PayloadOf(page.mCompressor.Received(0x1002).back()), Word(20 * 256));
        // The other skin's knob was not touched; it moves because both knobs and the field follow
        // the same ratio.
        QCOMPARE(w.m16TRatioKnob->GetPosition(), 0.5f);
        QCOMPARE(w.mRatioField->GetText().trimmed(), compressortypes::RatioText(20));
        w.m16TRatioKnob->SetPositionFromUser(1.0f);
        page.Settle();
        QCOMPARE(vxtest::PayloadOf(page.mCompressor.Received(0x1002).back()), Word(40 * 256));
        QCOMPARE(w.mRatioField->GetText().trimmed(), QStringLiteral("Infinity"));

        // A range from the compressor (0x1005, on 0x202F) replaces the gain field's -18 to +18 dB.
        cUserControlDriverWrapper* gain = page.mPage->GetWrappers().mGain;
        // 28160 is 0x8000 - 18 x 256 and 37376 is 0x8000 + 18 x 256: the range in force before the
        // compressor has sent one.
        QCOMPARE(gain->GetMinimumValue(), UWORD(28160));
        QCOMPARE(gain->GetMaximumValue(), UWORD(37376));
        // The first two words are the new ends, high byte first: 0x7000 is 0x8000 - 16 x 256 (-16
        // dB) and 0x9000 is 0x8000 + 16 x 256 (+16 dB).
        page.mCompressor.Send(0x1005, { 0x70, 0x00, 0x90, 0x00, 0x00 });
        page.Settle();
        QCOMPARE(gain->GetMinimumValue(), UWORD(0x7000));
        QCOMPARE(gain->GetMaximumValue(), UWORD(0x9000));
        // The skin's gain knob has a wrapper of its own, which must take the new range as well, or
        // the knob and the field would map the same gain to different positions.
        QCOMPARE(page.mPage->GetWrappers().m16TGain->GetMaximumValue(), UWORD(0x9000));
    }

    void SelectPressesAreNotFetched()
    {
        sPage page;
        page.Select(page.Input(2));
        page.Subscribe(0x2032);
        // Subscribing alone must bring nothing: a press is an event, not a value to be fetched. A
        // stale press that arrived late would still fail the exact list at the end.
        QVERIFY(page.Watch(0x2032).empty());
        cSwitchWidget* select = page.mPage->GetWidgets().mSelectSwitch;
        QTest::mousePress(select, Qt::LeftButton);
        // The press is carried through the router before the button is let go, so the probe has to
        // see two separate messages, 1 and then 0.
        page.Settle();
        QTest::mouseRelease(select, Qt::LeftButton);
        page.Settle();
        QCOMPARE(page.Watch(0x2032), (std::vector<std::vector<UBYTE>> { { 1 }, { 0 } }));
    }

    void ParallelOffGreysDryAndWet()
    {
        sPage page;
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        QCOMPARE(w.mParallelSwitch->GetState(), UBYTE(0));
        // Dry and wet each exist twice, as a live and as a greyed component; the parallel switch
        // only decides which of the two is visible.
        QVERIFY(Shown(page, w.mParallelDryDisabledLabeledComponent));
        QVERIFY(!Shown(page, w.mParallelDryLabeledComponent));
        // The greyed fields show what applies without parallel compression: no dry signal and the
        // wet one at 0.0. Only the start of the text is compared, which leaves the unit open.
        QVERIFY(w.mDryDisabledField->GetText().startsWith(QStringLiteral("-Inf")));
        QVERIFY(w.mWetDisabledField->GetText().startsWith(QStringLiteral("0.0")));

        w.mParallelSwitch->SetState(1);
        QVERIFY(Shown(page, w.mParallelWetLabeledComponent));
        QVERIFY(!Shown(page, w.mParallelWetDisabledLabeledComponent));
        // Switching off hides the live dry field, so the field must ask to be disconnected, or the
        // rotary would go on turning a value nobody can see. The spy is set after switching on, so
        // only the request made by switching off is counted.
        QSignalSpy released(w.mDryField, &cUserControl::DisconnectionRequested);
        w.mParallelSwitch->SetState(0);
        QVERIFY(!Shown(page, w.mParallelWetLabeledComponent));
        QCOMPARE(released.count(), 1);
    }

    void TypeListAndViews()
    {
        sPage page;
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        QStringList rows;
        for (int row = 0; row < compressortypes::kNumberOfTypes; ++row)
            rows << compressortypes::TypeName(row);
        // The row number is also the type's value on the network, so the order of the names
        // matters as much as the names: row 4 is 16T and row 5 is 16 VU.
        QCOMPARE(rows, (QStringList { "Manual Peak", "Manual RMS", "Auto Slow Opto", "Auto Punchbag", "16T", "16 VU" }));
        QCOMPARE(w.mTypeList->GetSelectedIndex(), 0);
        // The type alone would show the panel, but it lives on the local layer of a form holder,
        // and the page has no holder until Hold() is called.
        QVERIFY(!page.mPage->IsSideChainPanelShown());

        page.Hold();
        QVERIFY(page.mPage->IsSideChainPanelShown());
        QVERIFY(Shown(page, w.mManualPeakPicture));
        QVERIFY(Shown(page, w.mCompAttackReleaseComponentPanel));
        QVERIFY(!Shown(page, w.mSCFBackdrop));
        const auto layer = page.mPage->GetLocalLayerWidgets();
        QCOMPARE(layer.size(), 1);
        // The cast gives both sides the same pointer type, which QCOMPARE requires.
        QCOMPARE(layer.front().mWidget, static_cast<QWidget*>(w.mSideChainOverlay));
        QCOMPARE(layer.front().mGeometry, QRect(10, 55, 230, 325));
        QCOMPARE(int(layer.front().mLayer), 2);

        page.Subscribe(0x2031);
        w.mTypeList->SetSelectedIndex(2);
        QVERIFY(Shown(page, w.mSlowOptoPanel));
        QVERIFY(!Shown(page, w.mCompAttackReleaseComponentPanel));
        QVERIFY(!Shown(page, w.mManualPeakPicture));

        // A skin replaces the graph, the meters and the plain fields. The side-chain panel closes
        // too and is then opened and closed with the SCF button.
        w.mTypeList->SetSelectedIndex(4);
        QVERIFY(Shown(page, w.m16TBackground));
        for (const QWidget* hidden : std::initializer_list<const QWidget*> {
                 w.mCompGraph, w.mSideChainOutputMeter, w.mGainReductionMeter, w.mCompressorOutputMeter,
                 w.mCompKneeRatioThresholdGainComponentPanel, w.mSlowOptoPanel })
            QVERIFY(!Shown(page, hidden));
        QVERIFY(Shown(page, w.mSCFBackdrop));
        QCOMPARE(w.mSCFButton->GetState(), UBYTE(0));
        QVERIFY(!page.mPage->IsSideChainPanelShown());
        // The closed panel is no longer listed for the layer at all, where the plain types list
        // exactly one widget.
        QCOMPARE(page.mPage->GetLocalLayerWidgetCount(), 0);
        QTest::mouseClick(w.mSCFButton, Qt::LeftButton);
        QVERIFY(page.mPage->IsSideChainPanelShown());
        QTest::mouseClick(w.mSCFButton, Qt::LeftButton);
        QVERIFY(!page.mPage->IsSideChainPanelShown());

        w.mTypeList->SetSelectedIndex(5);
        QVERIFY(Shown(page, w.m16VUBackground));
        QVERIFY(!Shown(page, w.m16TBackground));
        // Back on a plain type the panel opens by itself, even though the user's last click had
        // closed it under the skin.
        w.mTypeList->SetSelectedIndex(1);
        QVERIFY(Shown(page, w.mManualRMSPicture));
        QVERIFY(page.mPage->IsSideChainPanelShown());

        // A row outside the table is ignored; a type past the six is reported.
        page.mReports.Clear();
        page.mPage->CompressorTypeComboChanged(-1);
        QVERIFY(Shown(page, w.mManualRMSPicture));
        page.mPage->UpdateAutoMode(eCompressType(7));
        QVERIFY(page.mReports.HasError(QStringLiteral("Unhandled compressor type: 7")));
        // An unknown type shows no type picture but still falls back to the plain view with the
        // graph, so the page does not stay empty.
        QVERIFY(!Shown(page, w.mManualRMSPicture));
        QVERIFY(Shown(page, w.mCompGraph));
    }

    // The type of the selected channel's compressor (a recall, another editor, a channel select)
    // chooses the view as the user's own pick does.
    void TheCompressorsTypeChoosesTheView()
    {
        sPage page;
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        page.Select(page.Input(2));
        page.Hold();
        // The type travels as a single byte. It passes from the compressor through the selector to
        // the list, and the list's new row then switches the view.
        page.mCompressor.Send(0x1008, { 4 });
        page.Settle();
        QCOMPARE(w.mTypeList->GetSelectedIndex(), 4);
        QVERIFY(Shown(page, w.m16TBackground));
        QVERIFY(!Shown(page, w.mCompGraph));
        page.mCompressor.Send(0x1008, { 2 });
        page.Settle();
        QCOMPARE(w.mTypeList->GetSelectedIndex(), 2);
        QVERIFY(Shown(page, w.mSlowOptoPanel));
        QVERIFY(!Shown(page, w.m16TBackground));
        // Type 2 is a plain one, so the panel that 16T had closed is open again without a click.
        QVERIFY(page.mPage->IsSideChainPanelShown());
    }

    void NetworkObjectSelectsTheType()
    {
        sPage page;
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        vxtest::cRecordingProbe subscriber("Comp Type Subscriber");
        // The page's type is delivered to the probe under a number of the probe's own, 0x0F00, so
        // it can be counted apart from other traffic.
        page.Runtime().Subscribe(*page.mPage, 0x1000, subscriber, 0x0F00);
        // The user's choice informs the subscribers.
        w.mTypeList->SetSelectedIndex(3);
        page.Runtime().Drain();
        // Exactly one message per choice: a second one would mean that the page answers its own
        // change.
        QCOMPARE(subscriber.Count(0x0F00), 1);
        QCOMPARE(vxtest::PayloadOf(subscriber.ReceivedWithMethod(0x0F00).back()), (std::vector<UBYTE> { 3 }));

        // The other direction: a message to the page's own object sets the type. The Qt events are
        // processed after the router has drained, so that a change queued for the widgets has
        // taken effect before it is checked.
        page.Runtime().Post(vxtest::MakeMessage(page.mPage->GetHandle(), 0x1000, { 4 }));
        page.Runtime().Drain();
        QCoreApplication::processEvents();
        QCOMPARE(w.mTypeList->GetSelectedIndex(), 4);
        QVERIFY(Shown(page, w.m16TBackground));
        // An empty payload is dropped.
        page.Runtime().Post(vxtest::MakeMessage(page.mPage->GetHandle(), 0x1000, {}));
        page.Runtime().Drain();
        QCoreApplication::processEvents();
        QCOMPARE(w.mTypeList->GetSelectedIndex(), 4);
    }

    void SkinsFollowTheirMeters()
    {
        sPage page;
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        // 16 VU: gain reduction at first, output on its button.
        QCOMPARE(w.m16VUGainButton->GetState(), UBYTE(1));
        QCOMPARE(w.m16VUInputButton->GetState(), UBYTE(0));
        QCOMPARE(w.m16VUMeter->GetLinkedParameter(), UWORD(5104));
        QCOMPARE(w.m16VUMeter->GetMeterType(), 1);
        QCOMPARE(w.m16VUMeter->GetAttackStep(), GAIN(230));
        QCOMPARE(w.m16VUMeter->GetReleaseStep(), GAIN(-2636));
        // Changing the source changes more than the linked parameter: the meter type and both
        // ballistic steps go with it, since gain reduction and output level move differently. Left
        // behind, the old steps would make the needle run at the wrong speed.
        QTest::mouseClick(w.m16VUOutputButton, Qt::LeftButton);
        QCOMPARE(w.m16VUMeter->GetLinkedParameter(), UWORD(5107));
        QCOMPARE(w.m16VUMeter->GetMeterType(), 0);
        QCOMPARE(w.m16VUMeter->GetAttackStep(), GAIN(1920));
        QCOMPARE(w.m16VUMeter->GetReleaseStep(), GAIN(-460));
        // The three buttons act as one choice: lighting output must put out gain and leave input
        // dark.
        QCOMPARE(w.m16VUOutputButton->GetState(), UBYTE(1));
        QCOMPARE(w.m16VUGainButton->GetState(), UBYTE(0));
        QCOMPARE(w.m16VUInputButton->GetState(), UBYTE(0));

        // 16T: the input indicator and the side-chain ladder.
        QVERIFY(w.m16TInputIndicator->GetState());
        QVERIFY(!w.m16TOutputIndicator->GetState());
        cCompStripLEDWidgetDriver* ladder = page.mPage->Get16TInputOutputDriver();
        QCOMPARE(ladder->GetLinkedParameter(), UWORD(5105));
        // The ladder is asked directly how many lamps a level lights, so no meter message is
        // needed: -512 lights 19 and -14849 none.
        QCOMPARE(ladder->LitCount(-512), 19);
        QCOMPARE(ladder->LitCount(-14849), 0);
        QCOMPARE(page.mPage->Get16TGainReductionDriver()->GetLinkedParameter(), UWORD(5104));
        w.m16TMeterSourceSwitch->SetState(1);
        // The same parameter the 16 VU meter uses for its output; the two indicators change places
        // with it.
        QCOMPARE(ladder->GetLinkedParameter(), UWORD(5107));
        QVERIFY(w.m16TOutputIndicator->GetState());
        QVERIFY(!w.m16TInputIndicator->GetState());
        // The reduction ladder is lit while its driver says off.
        QVERIFY(w.m16TGainReductionLadder[0]->IsInverted());

        // The 16T knee moves the soft-knee switch and the threshold meter's knee.
        w.m16TKneeSwitch->SetState(1);
        QCOMPARE(w.mKneeSwitch->GetState(), UBYTE(1));
        QVERIFY(w.m16TThresholdMeter->GetKnee());

        // The threshold knob sets the lamps' threshold (offset binary to signed).
        page.Select(page.Input(2));
        // 0x8000 + 256 is a signed 256, or +1 dB. The meter keeps its threshold shifted by
        // kThresholdShift, so the shift is added back before comparing.
        page.mCompressor.Send(0x1000, Word(0x8000 + 256));
        page.Settle();
        QCOMPARE(w.m16TThresholdMeter->GetThreshold() + cCompThresholdMeterWidget::kThresholdShift, 256);
    }

    void GraphAndFieldsAreCoupled()
    {
        sPage page;
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        // Touching the ratio point hands the rotary to the ratio field.
        page.mPage->GraphDragPointSelected(cCompressorGraphWidget::DRAG_RATIO);
        QCOMPARE(page.mControllers.GetConnectedWidget(), static_cast<QWidget*>(w.mRatioField));
        // Letting go of the graph must not take the rotary away: the ratio field stays connected.
        page.mPage->GraphDragPointSelected(cCompressorGraphWidget::DRAG_NONE);
        QCOMPARE(page.mControllers.GetConnectedWidget(), static_cast<QWidget*>(w.mRatioField));
        // Connecting the gain field highlights point 2.
        w.mGainField->PublicRequestConnection();
        QCOMPARE(page.mControllers.GetConnectedWidget(), static_cast<QWidget*>(w.mGainField));
        // The coupling runs both ways: a point picks its field, and a field picks its point.
        QCOMPARE(w.mCompGraph->GetCurrentDragPoint(), cCompressorGraphWidget::DRAG_GAIN);
        // Side-chain band 1 hands it to the low-pass field; the high-pass field selects band 0.
        page.mPage->SideChainGraphBandSelected(1);
        QCOMPARE(page.mControllers.GetConnectedWidget(), static_cast<QWidget*>(w.mSCFLPTextField));
        // Set up only after the band selection above, so the one signal counted comes from
        // connecting the high-pass field.
        QSignalSpy band(page.mPage.get(), &cCompressorForm::RequestSideChainGraphBandSelection);
        w.mSCFHPTextField->PublicRequestConnection();
        QCOMPARE(band.count(), 1);
        QCOMPARE(band.front().front().value<UBYTE>(), UBYTE(0));
    }

    void ChannelsAndPermissions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("permission");
        // Inputs and groups are guarded by permission 13, auxes and the main by 20. The unused mix
        // is guarded by none, so its 13 is only a filler that is not compared.
        QTest::newRow("input") << int(SLOT_INPUT) << 2 << true << 13;
        QTest::newRow("group") << int(SLOT_MIX) << 0 << true << 13;
        QTest::newRow("aux") << int(SLOT_MIX) << 6 << true << 20;
        QTest::newRow("main") << int(SLOT_MIX) << 10 << true << 20;
        QTest::newRow("unused mix") << int(SLOT_MIX) << 18 << false << 13;
    }

    void ChannelsAndPermissions()
    {
        QFETCH(int, kind);
        QFETCH(int, slot);
        QFETCH(bool, check);
        QFETCH(int, permission);
        sPage page;
        cChannel* channel = page.mChannels.Slot(eChannelSlotType(kind), slot);
        page.Select(channel);
        QCOMPARE(page.mPage->GetChannel(), channel);
        // The three covers must change together; one left on the previous channel's permission
        // would open or lock its part of the page wrongly.
        for (cPermissionBlockingWidget* blocker : { page.mPage->GetMainPanelBlocker(), page.mPage->GetInOutPanelBlocker(),
                                                    page.mPage->GetSideChainBlocker() }) {
            QCOMPARE(blocker->IsPermissionCheckEnabled(), check);
            if (check)
                QCOMPARE(int(blocker->GetPermission()), permission);
        }
        const QStringList targets = page.mPage->GetWidgets().mLibraryPanel->GetTargetObjectNames();
        // The library works on the compressor and its side-chain filter as a pair, in this order,
        // and on those of the selected channel, even when that is the unused mix.
        QCOMPARE(targets, (QStringList { channel->GetCompAudioObjectName(), channel->GetCompSCFAudioObjectName() }));
        QCOMPARE(page.mPage->GetWidgets().mHistogramMeter->IsLinked(), true);
    }

    void OtherKindsAndConfigurationChanges()
    {
        sPage page;
        cChannel* aux = page.Mix(6);
        page.Select(aux);
        // The targets and the meter's parameter are kept from before the change, to show that
        // selecting an effects return leaves every part of the page on the aux, not just the
        // channel pointer.
        const QStringList targets = page.mPage->GetWidgets().mLibraryPanel->GetTargetObjectNames();
        const UWORD histogram = page.mPage->GetWidgets().mHistogramMeter->GetLinkedParameter();
        page.Select(page.mChannels.Slot(SLOT_FX_RETURN, 0));
        QCOMPARE(page.mPage->GetChannel(), aux);
        QCOMPARE(page.mPage->GetWidgets().mLibraryPanel->GetTargetObjectNames(), targets);
        QCOMPARE(page.mPage->GetWidgets().mHistogramMeter->GetLinkedParameter(), histogram);
        QVERIFY(page.mPage->GetMainPanelBlocker()->IsPermissionCheckEnabled());

        page.mPage->InputConfigurationChanged();
        QCOMPARE(page.mPage->GetChannel(), aux);
        page.mPage->MixerConfigurationChanged();
        // A new mixer configuration makes the page let go of its channel, while a change of the
        // inputs, just above, leaves the aux selected.
        QCOMPARE(page.mPage->GetChannel(), static_cast<cChannel*>(nullptr));
        QCOMPARE(page.mPage->GetWidgets().mLibraryPanel->GetLibraryType(), QStringLiteral("COMP"));
    }

    void AChannelTheUserMayNotEditReleasesThePage()
    {
        // The user lacks only permission 13, so an aux (20) may be edited and an input (13) may
        // not. Going from one to the other is the step under test.
        sPage page(nullptr, { eUserPermissions(13) });
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        page.Select(page.Mix(6));
        QVERIFY(!page.mPage->GetMainPanelBlocker()->IsBlockingInput());
        page.Hold(); // the side-chain panel goes onto the holder's layer
        w.mSCFHPTextField->PublicRequestConnection();
        QCOMPARE(page.mControllers.GetConnectedWidget(), static_cast<QWidget*>(w.mSCFHPTextField));
        page.Select(page.Input(2));
        QVERIFY(page.mPage->GetMainPanelBlocker()->IsBlockingInput());
        QVERIFY(page.mPage->GetSideChainBlocker()->IsBlockingInput());
        // Blocking touches is not enough: the rotary is a second way to change a value, so the
        // field connected under the aux has to lose it.
        QCOMPARE(page.mControllers.GetConnectedWidget(), static_cast<QWidget*>(nullptr));
        // Either the list never made a popup or it is closed; an open one would still let the user
        // pick a type.
        QVERIFY(w.mTypeList->GetPopup() == nullptr || !w.mTypeList->GetPopup()->isVisible());
    }

    // The skins are hidden until their type is chosen: the page comes without them (also after the
    // event loop has turned) and makes them when they are asked for or their type is chosen. They
    // then sit where they would have been made with the page and follow the compressor.
    void SkinsAreMadeWhenFirstNeeded_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("asked for") << 1;
        QTest::newRow("16T chosen") << 2;
    }
    void SkinsAreMadeWhenFirstNeeded()
    {
        QFETCH(int, how);
        sPage page;
        page.Select(page.Input(2));
        // The old page goes first, because the assignment builds the new one before it deletes the
        // old, and both would exist at once.
        page.mPage.reset();
        page.mPage = std::make_unique<cCompressorForm>(nullptr, &page.mUsers);
        cCompressorForm& form = *page.mPage;
        QVERIFY(!form.HasSkins());
        // Looked up by name and not through GetWidgets(), since that call would make the very
        // skins that must be absent here.
        QVERIFY(form.findChild<cImageWidget*>(QStringLiteral("m16TBackground")) == nullptr);
        QVERIFY(form.findChild<cImageWidget*>(QStringLiteral("m16VUBackground")) == nullptr);
        // The skins' knobs are the page's only rotary widgets, so none may exist yet; once the
        // skins are made there are six, three on each.
        QVERIFY(form.findChildren<cRotaryWidget*>().isEmpty());
        page.Settle();
        QCoreApplication::processEvents();
        QVERIFY(!form.HasSkins());
        if (how == 2)
            form.UpdateAutoMode(COMPRESS_16T);
        // For the "asked for" row this call is what makes the skins; for the other row choosing
        // 16T has already done it.
        const sCompressorFormWidgets& w = form.GetWidgets();
        QVERIFY(form.HasSkins());
        QCOMPARE(form.findChildren<cRotaryWidget*>().size(), 6);
        // Both skins are made together, but only a chosen one is shown; asking for them leaves
        // both hidden.
        QCOMPARE(w.m16TBackground->isVisibleTo(&form), how == 2);
        QVERIFY(!w.m16VUBackground->isVisibleTo(&form));

        // Right above the plain types' pictures in the main panel, under its permission cover.
        const QObjectList& order = w.mMainPanel->children();
        // The order of a widget's children is their stacking order, and a child made late lands on
        // top. Skins left there would cover the permission blocker and take touches from a user
        // without the permission, so they have to be moved down behind it.
        const qsizetype pictures = order.indexOf(w.mPunchbagPanel);
        // Without this check a missing panel would give -1, and the places compared below would be
        // counted from the wrong end.
        QVERIFY(pictures >= 0);
        QCOMPARE(order.indexOf(w.m16TBackground), pictures + 1);
        QCOMPARE(order.indexOf(w.m16VUBackground), pictures + 2);
        QVERIFY(order.indexOf(form.GetMainPanelBlocker()) > pictures + 2);

        // Linked as if made with the page: the knobs follow the ratio, the 16 VU meter its source.
        page.Settle();
        page.mCompressor.Send(0x1002, Word(40 * 256));
        page.Settle();
        QCOMPARE(w.m16TRatioKnob->GetPosition(), 1.0f);
        QCOMPARE(w.m16VURatioKnob->GetPosition(), 1.0f);
        page.mCompressor.Clear();
        // The reverse direction through the late-made knob: half way must again arrive at the
        // compressor as step 20.
        w.m16TRatioKnob->SetPositionFromUser(0.5f);
        page.Settle();
        QCOMPARE(vxtest::PayloadOf(page.mCompressor.Received(0x1002).back()), Word(20 * 256));
        QCOMPARE(w.m16VUMeter->GetLinkedParameter(), UWORD(5104));
        QCOMPARE(form.Get16TGainReductionDriver()->GetLinkedParameter(), UWORD(5104));
        QVERIFY(w.m16TInputIndicator->GetState());
    }

    void LayoutGeometry()
    {
        sPage page;
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();
        QCOMPARE(page.mPage->size(), QSize(790, 520));
        // The panels tile the page with gaps of 5: the main panel ends at 345 and the lower row
        // starts at 350; in that row the library ends at 230, the next panel starts at 235, and
        // 235 + 555 reaches the full width of 790.
        QCOMPARE(w.mMainPanel->geometry(), QRect(0, 0, 790, 345));
        QCOMPARE(w.mLibraryPanel->geometry(), QRect(0, 350, 230, 160));
        QCOMPARE(w.mInOutComponentPanel->geometry(), QRect(235, 350, 555, 160));
        QCOMPARE(w.mSCFBackdrop->GetOffColour(), QColor(255, 255, 0));
        QCOMPARE(w.mSCFBackdrop->GetOnColour(), QColor(180, 180, 180));
        QCOMPARE(w.mSideChainOverlay->GetColour(), QColor(138, 251, 132));
        QCOMPARE(w.mSCFHPPanel->GetBorderColour(), QColor(0, 255, 0));
        QCOMPARE(w.mSCFLPPanel->GetBorderColour(), QColor(255, 0, 0));
        QCOMPARE(page.mPage->objectName(), QStringLiteral("cCompressorForm"));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("Compressor"));
    }
};

// Registers the class with the test program. The .moc include below is needed because a Q_OBJECT
// class defined in a .cpp file has its meta-object code compiled into that same file.
VX_TEST_CLASS(tst_CompressorForm)
} // namespace tst_compressorform
#include "tst_compressorform.moc"
