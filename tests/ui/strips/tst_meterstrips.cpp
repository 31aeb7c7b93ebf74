// The strips with an assignment switch and with meters: one switch binding only, the meters a
// strip of each kind of channel builds and their names, the gain-reduction meter's place on the
// main meter's scale, and the main meter following the metering source of its location only.
#include "console/metering/ostranemeteringrepeater.h"
#include "model/audio/meteringsourcesglobal.h"
#include "net/core/registryrouter.h"
#include "net/records/meteringutility.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/meteringsourcesslaveqobject.h"
#include "ui/meters/meterwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/strips/channelstripwithassignmentswitch.h"
#include "ui/strips/channelstripwithmeters.h"
#include "ui/strips/stripstesthelpers.h"
#include "ui/switches/switchwidget.h"

#include <QSpacerItem>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace tst_meterstrips {

using stripstest::Key;
using stripstest::sStripFixture;

// The repeater parameter the strip's main meter follows (0 when unlinked).
UWORD MainMeterParameter(const cChannelStripWithMeters& strip)
{
    // The left meter stands for the whole container, as mono and stereo strips both have one. The
    // strip must have a main meter: one with an empty key or without a channel has none, and this
    // would follow a null pointer.
    return strip.GetMainMeter()->GetLeftMeter()->GetLinkedParameter();
}

// The strips are built on the fixture's channel model, with either no metering source or a
// cMeteringSourcesSlaveQObject they follow. Objects that belong to the registry are created inside
// a short scope holding cRegistryLocker, which ends before strips are built or the runtime is
// drained. A source is declared after the fixture and before its strips, so it outlives the strips
// that hold its pointer and is gone before the channel model.
class tst_MeterStrips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void AssignmentSwitchBindsOnce()
    {
        sStripFixture fixture;
        // The capture has to exist before the second binding below, as it is what counts the error
        // reported there.
        vxtest::cReportCapture reports;
        cChannelStripWithAssignmentSwitch strip(Key(1, 2), 1);
        // QCOMPARE wants both sides to have the same type, hence the cast of the switch to a plain
        // QWidget pointer.
        QCOMPARE(strip.GetInnerLayout()->itemAt(0)->widget(), static_cast<QWidget*>(strip.mAssignmentSwitch));
        QCOMPARE(strip.GetInnerLayout()->contentsMargins(), QMargins(4, 8, 4, 4));
        QCOMPARE(strip.GetNamePanel()->size(), QSize(58, 21));
        QCOMPARE(strip.GetTopLabel()->GetText(), QStringLiteral("Ip 3"));
        // The constructor builds the switch without a driver; only the call that names the switch
        // binds it.
        QVERIFY(!strip.GetSwitchDriverWrapper());
        strip.CreateSwitchWidgetDriver("SigGen Assign Switch Ip 3");
        auto* first = strip.GetSwitchDriverWrapper();
        QVERIFY(first);
        // A second binding reports one error and changes nothing: the driver is still the same
        // object and the switch keeps its first name.
        strip.CreateSwitchWidgetDriver("Talkback Assign Switch Ip 3");
        QCOMPARE(reports.CountErrors(QStringLiteral("SwitchWidgetDriver already exists!")), 1);
        QCOMPARE(strip.GetSwitchDriverWrapper(), first);
        QCOMPARE(strip.mAssignmentSwitch->objectName(), QStringLiteral("SigGen Assign Switch Ip 3"));
        // With the second argument 0 the label drops its "Ip" and shows the number alone. Keys
        // count from 0, so number 2 shows as 3.
        cChannelStripWithAssignmentSwitch numberOnly(Key(1, 2), 0);
        QCOMPARE(numberOnly.GetTopLabel()->GetText(), QStringLiteral("3"));
    }

    void MetersByKindOfChannel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("compressor");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<bool>("stereo");
        // Of these kinds only the input has both a compressor and a gate. The groups and auxes
        // have just the compressor, and the FX return and the DCA have neither, so their strips
        // must build no gain-reduction meter.
        QTest::newRow("input") << int(STRIP_INPUT) << 4 << true << true << false;
        QTest::newRow("stereo group") << int(STRIP_STEREO_GROUP) << 0 << true << false << true;
        QTest::newRow("mono aux") << int(STRIP_MONO_AUX) << 1 << true << false << false;
        QTest::newRow("FX return") << int(STRIP_FX_RETURN) << 0 << false << false << true;
        QTest::newRow("DCA") << int(STRIP_DCA) << 3 << false << false << false;
    }
    void MetersByKindOfChannel()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(bool, compressor);
        QFETCH(bool, gate);
        QFETCH(bool, stereo);
        sStripFixture fixture;
        // Object names carry the number counted from 1: the input row, with number 4, expects a 5
        // here.
        const QString keyText = QStringLiteral("%1 %2").arg(type).arg(number + 1);
        cChannelStripWithMeters strip(Key(type, number), QStringLiteral("In"), 1, nullptr);
        QVERIFY(strip.GetMainMeter());
        QCOMPARE(strip.GetMainMeter()->GetLeftMeter()->objectName(),
                 QStringLiteral("In %1 Main Meter L-M Ch").arg(keyText));
        // The container is the same class for mono and stereo channels; this flag tells which of
        // the two it shows.
        QCOMPARE(strip.GetMainMeter()->IsStereo(), stereo);
        QCOMPARE(strip.GetCompGRMeter() != nullptr, compressor);
        QCOMPARE(strip.GetGateGRMeter() != nullptr, gate);
        // The name is read only where the meter is expected, since the pointer is null otherwise.
        // The space at the end is part of the expected name.
        if (compressor)
            QCOMPARE(strip.GetCompGRMeter()->objectName(), QStringLiteral("In %1 Comp GR Meter ").arg(keyText));
        if (gate)
            QCOMPARE(strip.GetGateGRMeter()->objectName(), QStringLiteral("In %1 Gate GR Meter ").arg(keyText));
        // Without a source the main meter shows the channel's main point.
        const cChannel* channel = strip.GetChannel();
        QCOMPARE(MainMeterParameter(strip), cMeteringUtility::GetParamPoint(channel->GetMainMeterPoint()));
        // The preferred size does not depend on how many meters the strip has: it is the same in
        // every row.
        QCOMPARE(strip.sizeHint(), QSize(29, 200));
    }

    void GainReductionMeterSpansTheScale_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("spacer");
        QTest::addColumn<int>("meter");
        // A strip 298 high has a scale of 298 - 98 = 200, and the spacer and meter heights follow
        // from it. At 60 the scale is 0, so the spacer vanishes but the meter keeps a height of 2.
        QTest::newRow("298") << 298 << 69 << 86;
        QTest::newRow("below the margin") << 60 << 0 << 2;
    }
    void GainReductionMeterSpansTheScale()
    {
        QFETCH(int, height);
        QFETCH(int, spacer);
        QFETCH(int, meter);
        sStripFixture fixture;
        QWidget page;
        auto* strip = new cChannelStripWithMeters(Key(1, 4), QStringLiteral("In"), 1, nullptr, &page);
        // Qt holds back the resize event of a hidden widget until it is shown. The page is
        // therefore shown first, so that the heights can be read right after setGeometry.
        page.show();
        strip->setGeometry(0, 0, 29, height);
        // The spacer pushes the gain-reduction meter down to its place on the scale, and the
        // meter's maximum height ends it there; the two values together fix its position.
        QCOMPARE(strip->GetGRSpacer()->sizeHint().height(), spacer);
        QCOMPARE(strip->GetCompGRMeter()->maximumHeight(), meter);
        // The length stops at 0 instead of going negative: 60 - 98 would give -38.
        QCOMPARE(cChannelStripWithMeters::ScaleLength(height), std::max(0, height - 98));
    }

    void MainMeterFollowsItsLocation()
    {
        sStripFixture fixture;
        std::unique_ptr<cMeteringSourcesSlaveQObject> source;
        {
            cRegistryLocker locker;
            source = std::make_unique<cMeteringSourcesSlaveQObject>("Strip Metering Sources Slave", nullptr);
        }
        // All three strips get the same source but differ in kind of channel and location, which
        // is what decides whether a change of the source concerns them.
        cChannelStripWithMeters input(Key(1, 4), QStringLiteral("In"), 1, source.get());
        cChannelStripWithMeters aux(Key(STRIP_MONO_AUX, 0), QStringLiteral("Mix"), 1, source.get());
        cChannelStripWithMeters fxReturn(Key(STRIP_FX_RETURN, 1), QStringLiteral("FX"), 1, source.get());
        // The expected point uses the strip number the channel itself reports, not the number in
        // the key.
        const UBYTE auxNumber = aux.GetChannel()->GetChannelStripNumber();
        // These are the points in use before any source is chosen: type 5 for the input and type
        // 18 for the aux. The FX return was given a source that has no entry for it, so its meter
        // stays unlinked; it does not fall back to the channel's main point as a strip with no
        // source does.
        QCOMPARE(MainMeterParameter(input), cMeteringUtility::GetParamPoint(eMeterType(5), 4));
        QCOMPARE(MainMeterParameter(aux), cMeteringUtility::GetParamPoint(eMeterType(18), auxNumber));
        QVERIFY(!fxReturn.GetMainMeter()->GetLeftMeter()->IsLinked());

        // Each change must move only the strips of its own location, so the other strip is checked
        // as well after both calls.
        source->SetMeteringSourceType(eMeterType(20), cMeteringSourcesSlaveQObject::MIX_METERS);
        QCOMPARE(MainMeterParameter(input), cMeteringUtility::GetParamPoint(eMeterType(5), 4));
        QCOMPARE(MainMeterParameter(aux), cMeteringUtility::GetParamPoint(eMeterType(20), auxNumber));
        source->SetMeteringSourceType(eMeterType(3), cMeteringSourcesSlaveQObject::INPUT_METERS);
        QCOMPARE(MainMeterParameter(input), cMeteringUtility::GetParamPoint(eMeterType(3), 4));
        QCOMPARE(MainMeterParameter(aux), cMeteringUtility::GetParamPoint(eMeterType(20), auxNumber));
        // The point it already follows, informed again, leaves the meter running.
        cMeterWidget* left = input.GetMainMeter()->GetLeftMeter();
        // A level is put in by hand as a marker. If the strip linked its meter again for a point
        // it already follows, the level could be lost and the display would jump.
        left->NewMeterValue(-2560);
        source->SetMeteringSourceType(eMeterType(3), cMeteringSourcesSlaveQObject::INPUT_METERS);
        QCOMPARE(left->GetLevel(), -2560);
        QCOMPARE(MainMeterParameter(input), cMeteringUtility::GetParamPoint(eMeterType(3), 4));
        QVERIFY(!fxReturn.GetMainMeter()->GetLeftMeter()->IsLinked());
    }

    // A page opened after the sources were chosen takes them from "Global Metering Sources" (the
    // model's own object), not the first-use defaults: its strips, built before the pump has made
    // any link, move to the chosen points when the present types arrive.
    void MainMeterTakesTheChosenSourceOnOpening()
    {
        sStripFixture fixture;
        vxtest::cTestRuntime& runtime = fixture.mChannels.mRuntime;
        std::unique_ptr<cMeteringSourcesGlobal> global;
        std::unique_ptr<cOstraneMeteringRepeater> repeater;
        {
            cRegistryLocker locker;
            global = std::make_unique<cMeteringSourcesGlobal>(nullptr);
            repeater = std::make_unique<cOstraneMeteringRepeater>();
        }
        // Posted messages take effect only when the runtime is drained. The first carries the
        // input type 3, the second the mix type 20.
        runtime.Post(vxtest::MakeMessage(global->GetHandle(), 0x1000, { 3 }));
        runtime.Post(vxtest::MakeMessage(global->GetHandle(), 0x1001, { 20 }));
        runtime.Drain();
        // This makes sure the choice is really in the global object before the follower exists;
        // otherwise the test would not show a page opened after it.
        QCOMPARE(int(global->GetMeterType(0)), 3);

        // In the order of a metering page: the follower, then the strips.
        std::unique_ptr<cMeteringSourcesSlaveQObject> source;
        {
            cRegistryLocker locker;
            source = std::make_unique<cMeteringSourcesSlaveQObject>("Input Metering Sources Slave", nullptr);
        }
        cChannelStripWithMeters input(Key(1, 4), QStringLiteral("In"), 1, source.get());
        cChannelStripWithMeters aux(Key(STRIP_MONO_AUX, 0), QStringLiteral("Mix"), 1, source.get());
        const UBYTE auxNumber = aux.GetChannel()->GetChannelStripNumber();
        // Nothing has been drained since the follower was created, so the strip still shows the
        // default type 5. This proves that the later move comes from the arriving types and not
        // from the construction.
        QCOMPARE(MainMeterParameter(input), cMeteringUtility::GetParamPoint(eMeterType(5), 4));
        // The dynamics objects whose states the gain-reduction meters follow.
        std::vector<std::unique_ptr<vxtest::cRecordingProbe>> dynamics;
        // Three names are enough for two strips: the input has a compressor and a gate, the mono
        // aux only a compressor.
        for (const char* name : { input.GetChannel()->GetCompIntermediateName(),
                                  input.GetChannel()->GetGateIntermediateName(),
                                  aux.GetChannel()->GetCompIntermediateName() }) {
            // The lock is taken anew in each round and released at its end, so it is not held when
            // the runtime is drained below.
            cRegistryLocker locker;
            dynamics.push_back(std::make_unique<vxtest::cRecordingProbe>(name, 8));
        }
        runtime.Drain();
        // The follower has the chosen types as soon as the drain returns. The meters are waited
        // for, because their change may still need a turn of the event loop.
        QCOMPARE(int(source->GetMeteringSourceType(cMeteringSourcesSlaveQObject::INPUT_METERS)), 3);
        QCOMPARE(int(source->GetMeteringSourceType(cMeteringSourcesSlaveQObject::MIX_METERS)), 20);
        QTRY_COMPARE(MainMeterParameter(input), cMeteringUtility::GetParamPoint(eMeterType(3), 4));
        QTRY_COMPARE(MainMeterParameter(aux), cMeteringUtility::GetParamPoint(eMeterType(20), auxNumber));
    }

    // An empty key builds no meter row; a key without a channel an empty one.
    void StripsWithoutChannel()
    {
        sStripFixture fixture;
        cChannelStripWithMeters empty(Key(0, 0), QStringLiteral("In"), 1, nullptr);
        QVERIFY(!empty.GetMainMeter());
        QVERIFY(!empty.GetInnerLayout());
        // This key is not empty, but the mixer has no such FX send, so the strip builds its layout
        // and finds no channel to meter.
        cChannelStripWithMeters missing(Key(STRIP_MONO_FX_SEND, 7), QStringLiteral("In"), 1, nullptr);
        QVERIFY(!missing.GetMainMeter());
        // The first item must be a nested layout; for a widget this would be null, hence the check
        // before the count is read.
        auto* row = missing.GetInnerLayout()->itemAt(0)->layout();
        QVERIFY(row);
        QCOMPARE(row->count(), 2);
        missing.resize(29, 298);
    }
};

VX_TEST_CLASS(tst_MeterStrips)
} // namespace tst_meterstrips
#include "tst_meterstrips.moc"
