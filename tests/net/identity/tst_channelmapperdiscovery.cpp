// The channel mapper discovery mirrors the unit's source tables: change hooks per changed entry,
// the source queries and the links back to the unit.
#include "net/core/systembuilder.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/identity/identitytesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_channelmapperdiscovery {

using identitytest::cFakeChannelMapper;
using identitytest::cRecordingStageBoxDiscovery;

// Writes the hook calls into one list, so a test can compare their order, their number and the
// entry they saw. Both hooks read table[index] at the moment of the call: the last field of an
// "about" line is the source type before the change, that of a "have" line the type after it.
class cRecordingChannelMapperDiscovery : public cChannelMapperDiscovery
{
public:
    using cChannelMapperDiscovery::cChannelMapperDiscovery;
    // Unregistering happens here, in the most derived destructor, because after this body mEvents
    // is destroyed and virtual calls no longer reach the overrides below.
    ~cRecordingChannelMapperDiscovery() override { Unregister(); }

    void AboutToChangeSource(UBYTE set, const sAudioSource* table, UBYTE index, eChannelStripType type) override
    {
        // The fields are set, entry index, strip type and source type. "about 0 5 0 16" is entry 5
        // of set 0, strip type 0, with type 16 still in the table.
        mEvents << QStringLiteral("about %1 %2 %3 %4").arg(set).arg(index).arg(int(type)).arg(ULONG(table[index].mSourceType));
    }
    void HaveChangedSource(UBYTE set, const sAudioSource* table, UBYTE index, eChannelStripType type) override
    {
        mEvents << QStringLiteral("have %1 %2 %3 %4").arg(set).arg(index).arg(int(type)).arg(ULONG(table[index].mSourceType));
    }

    QStringList mEvents;
};

class tst_ChannelMapperDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void mirrorsTheUnitsTables()
    {
        // Declared first and so destroyed last: the unit, the box and the mapper are all gone
        // before the runtime they use.
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cFakeChannelMapper unit;
        cRecordingStageBoxDiscovery box("Box Discovery", "", false);
        sMixerConfigurationSettings configuration;
        configuration.mNumberOfMonoGroups = 2;
        configuration.mNumberOfStereoGroups = 1;
        configuration.mMainMixMode = MAIN_MIX_LR;
        // The box has to hold the configuration before the mapper is built, as the mapper is asked
        // for it right after its construction, before messages are delivered.
        box.Receive(0x1002, identitytest::ConfigurationPayload(configuration));
        cRecordingChannelMapperDiscovery mapper("Channel Mapper Discovery", &box);
        QVERIFY(mapper.GetMixerConfiguration() == configuration);
        runtime.Drain();
        QVERIFY(mapper.mEvents.isEmpty()); // the present tables are all empty
        // Links exist in both directions: the mapper subscribes to the unit's parameters 33 and
        // 37, and the mapper's own parameter 18 has one subscriber in turn.
        QCOMPARE(unit.GetNumberOfInformListItems(MethodOf(cParameterIndex(33))), UWORD(1));
        QCOMPARE(unit.GetNumberOfInformListItems(MethodOf(cParameterIndex(37))), UWORD(1));
        QCOMPARE(mapper.GetNumberOfInformListItems(MethodOf(cParameterIndex(18))), UWORD(1));
        QVERIFY(!GetSystemBuilder()->IsBusy());

        // Input 5 gets remote input 7.
        unit.SetEntry(33, 5, 1, 7);
        runtime.Drain();
        // The type goes from 16, the value of an untouched entry, to the 1 given to SetEntry. Only
        // entry 5 shows up, since unchanged entries run no hook.
        QCOMPARE(mapper.mEvents, (QStringList { "about 0 5 0 16", "have 0 5 0 1" }));
        QVERIFY(mapper.HasSource(cChannelMapperDiscovery::SOURCE_KIND_INPUT, 5));
        QVERIFY(mapper.IsSourceValid(cChannelMapperDiscovery::SOURCE_KIND_INPUT, 5));
        QVERIFY(!mapper.HasSource(cChannelMapperDiscovery::SOURCE_KIND_INPUT, 4));
        // The same index under another kind is a separate entry, so input 5 having a source says
        // nothing about index 5 of kind 1.
        QVERIFY(!mapper.HasSource(1, 5));
        // The same table again changes nothing.
        mapper.mEvents.clear();
        unit.SetEntry(33, 5, 1, 7);
        runtime.Drain();
        QVERIFY(mapper.mEvents.isEmpty());

        // External input of mono group 2 (bus 1): local input 2, a preamp; then local input 5, not one.
        unit.SetEntry(38, 1, 0, 2);
        runtime.Drain();
        // Entry 1 of this table arrives as set 4 with strip type 2. Its type goes from 16 to 0;
        // the source number 2 is not part of the recorded text.
        QCOMPARE(mapper.mEvents, (QStringList { "about 4 1 2 16", "have 4 1 2 0" }));
        QVERIFY(mapper.HasSource(cChannelMapperDiscovery::SOURCE_KIND_MIX, 1));
        QVERIFY(mapper.IsSourceValid(cChannelMapperDiscovery::SOURCE_KIND_MIX, 1));
        QVERIFY(!mapper.HasSource(cChannelMapperDiscovery::SOURCE_KIND_MIX, 0));
        unit.SetEntry(38, 1, 0, 5);
        runtime.Drain();
        QVERIFY(mapper.HasSource(cChannelMapperDiscovery::SOURCE_KIND_MIX, 1));
        // Having a source and having a valid one are separate answers. The type stays 0 and only
        // the number went from 2 to 5, so HasSource still holds while IsSourceValid turns false.
        QVERIFY(!mapper.IsSourceValid(cChannelMapperDiscovery::SOURCE_KIND_MIX, 1));
        // The stereo group is buses 2 and 3, its external input entry 0 of the stereo-group table.
        unit.SetEntry(39, 0, 1, 40);
        runtime.Drain();
        // Two mono groups take buses 0 and 1, so the stereo group starts at bus 2. Both of its
        // buses answer for the one entry 0 that was set.
        QVERIFY(mapper.HasSource(cChannelMapperDiscovery::SOURCE_KIND_MIX, 2));
        QVERIFY(mapper.HasSource(cChannelMapperDiscovery::SOURCE_KIND_MIX, 3));
        QVERIFY(!mapper.HasSource(cChannelMapperDiscovery::SOURCE_KIND_MIX, 6)); // beyond the buses
        QCOMPARE(mapper.GetSourceSet(12), UBYTE(4));
        QCOMPARE(mapper.GetSourceSet(5), UBYTE(3));
        QVERIFY(capture.Errors().isEmpty());
    }

    // A local change goes to the unit with all 48 entries; a short table is dropped.
    void localChangesAndShortTables()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cFakeChannelMapper unit;
        cRecordingStageBoxDiscovery box("Box Discovery", "", false);
        cRecordingChannelMapperDiscovery mapper("Channel Mapper Discovery", &box);
        // The links to the unit are made here; the local change below travels over them.
        runtime.Drain();

        mapper.SetInputSource(3, sAudioSource { SOURCE_REMOTE_INPUTS, 9 });
        runtime.Drain();
        QCOMPARE(int(unit.mReceived.size()), 1);
        QCOMPARE(unit.mReceived[0].GetMethod(), UWORD(0x1000 + 33));
        // 48 entries of two bytes make 96. Entry 3 starts at byte 3 * 2 = 6, with the source type
        // in byte 6 and the source number in byte 7.
        QCOMPARE(unit.mReceived[0].GetLength(), UWORD(96));
        QCOMPARE(unit.mReceived[0].GetUBYTE(6), UBYTE(1));
        QCOMPARE(unit.mReceived[0].GetUBYTE(7), UBYTE(9));
        // The change hooks belong to tables coming from the unit; a change made through the setter
        // runs none.
        QVERIFY(mapper.mEvents.isEmpty());

        cVXNetMessage shortTable = vxtest::MakeMessage(mapper.GetHandle(), 0x1000 + 17, std::vector<UBYTE>(100, 1));
        runtime.Post(shortTable);
        runtime.Drain();
        QCOMPARE(capture.CountErrors("source table 17 of 100 bytes dropped"), 1);
        QVERIFY(mapper.mEvents.isEmpty());
        // All bytes of the dropped message are 1, so even a partly stored table would have
        // replaced the muted type of entry 0.
        QCOMPARE(mapper.GetSourceTable(17).at(0).mSourceType, SOURCE_MUTED_CHANNEL);
    }
};

VX_TEST_CLASS(tst_ChannelMapperDiscovery)

} // namespace tst_channelmapperdiscovery

#include "tst_channelmapperdiscovery.moc"
