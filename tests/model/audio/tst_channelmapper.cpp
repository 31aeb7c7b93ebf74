#include "model/audio/coretesthelpers.h"
#include "model/channels/channelmapper.h"
#include "model/channels/insert.h"
#include "model/channels/inputchannel.h"
#include "model/channels/mixchannel.h"
#include "model/processing/digitalattenuatordriver.h"
#include "model/selection/channelselector.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_channelmapper {

using vxaudiotest::sCoreRig;
using vxtest::cReportCapture;
using vxtest::PayloadOf;

constexpr UWORD kRemoteOutputsAt = 2 + 2 * (48 + 48 + 93 + 93 + 24);

sAudioSource Source(eAudioSourceType type, UBYTE number)
{
    return { type, number };
}

// A table of the mapper with some entries changed, the rest as stored.
std::vector<UBYTE> TableWith(const cChannelMapper& mapper, int table,
                             const std::vector<std::pair<UBYTE, sAudioSource>>& changes)
{
    const cAudioSourceTable& stored = mapper.GetTable(static_cast<eMapperTable>(table));
    std::vector<sAudioSource> sources;
    for (UBYTE k = 0; k < stored.Size(); ++k)
        sources.push_back(stored.Get(k));
    for (const auto& [entry, source] : changes)
        sources[entry] = source;
    std::vector<UBYTE> payload;
    for (const sAudioSource& s : sources) {
        payload.push_back(static_cast<UBYTE>(s.mSourceType));
        payload.push_back(s.mSourceNumber);
    }
    return payload;
}

// The status the mapper answers to the sender.
std::vector<UBYTE> Status(sCoreRig& rig, cChannelMapper& mapper)
{
    rig.sender.Clear();
    rig.Send(mapper, M_ALL_GET_CURRENT_STORE, {});
    const auto replies = rig.sender.ReceivedWithMethod(M_REPLY_OK);
    if (replies.size() != 1)
        return {};
    const UBYTE* bytes = replies[0].GetPayloadPointer(0);
    return std::vector<UBYTE>(bytes, bytes + replies[0].GetLength());
}

class tst_channelmapper : public QObject
{
    Q_OBJECT

private slots:
    void aFreshPatchTakesTheDefaults()
    {
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        for (UBYTE channel = 0; channel < 40; ++channel)
            QVERIFY(mapper.GetInputChannelSource(channel) == Source(SOURCE_REMOTE_INPUTS, channel));
        for (UBYTE channel = 40; channel < 48; ++channel)
            QVERIFY(mapper.GetInputChannelSource(channel) == Source(SOURCE_LOCAL_INPUTS, channel - 40));
        // Local output 0 takes mix bus 0 (mono group 1); effect unit 2's first two inputs its FX send.
        QVERIFY(mapper.GetTable(MAPPER_LOCAL_OUTPUTS).Get(0) == Source(SOURCE_MONO_GROUP_OUTPUTS, 0));
        QVERIFY(mapper.GetTable(MAPPER_EFFECT_INPUTS).Get(4) == Source(SOURCE_FX_SENDS, 1));
        QVERIFY(mapper.GetTable(MAPPER_EFFECT_INPUTS).Get(5) == Source(SOURCE_FX_SENDS, 1));
        QVERIFY(mapper.GetTable(MAPPER_EFFECT_INPUTS).Get(6) == Source(SOURCE_MUTED_CHANNEL, 0));
        // Input 1 (remote input 1): block 5, channel 0 into patch-bay output (20, 0).
        const sPatchBayEntry entry = mapper.GetPatchBayEntry(20, 0);
        QCOMPARE(int(entry.mBlock), 5);
        QCOMPARE(int(entry.mChannel), 0);

        cReportCapture reports;
        QVERIFY(mapper.GetInputChannelSource(48) == Source(SOURCE_MUTED_CHANNEL, 0));
        QVERIFY(reports.HasError("ChannelNumber out-of-range"));
    }

    void theStatusIsReadOnlyWhole()
    {
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        std::vector<UBYTE> status = Status(rig, mapper);
        QCOMPARE(status.size(), std::size_t(940));
        QCOMPARE(int(status[0]), 2);

        // Version 1: its remote outputs 16-19 are the outputs 60-63 now.
        status[0] = 1;
        for (UBYTE k = 0; k < 4; ++k) {
            status[kRemoteOutputsAt + 2 * (16 + k)] = SOURCE_LOCAL_INPUTS;
            status[kRemoteOutputsAt + 2 * (16 + k) + 1] = k;
            status[kRemoteOutputsAt + 2 * (60 + k)] = SOURCE_REMOTE_INPUTS;
            status[kRemoteOutputsAt + 2 * (60 + k) + 1] = 30;
        }
        rig.Send(mapper, M_ALL_SET_CURRENT_STORE, status);
        const cAudioSourceTable& remote = mapper.GetTable(MAPPER_REMOTE_OUTPUTS);
        for (UBYTE k = 0; k < 4; ++k) {
            QVERIFY(remote.Get(60 + k) == Source(SOURCE_LOCAL_INPUTS, k));
            QVERIFY(remote.Get(16 + k) == Source(SOURCE_MUTED_CHANNEL, 0));
        }

        cReportCapture reports;
        std::vector<UBYTE> other = Status(rig, mapper);
        other[0] = 3;
        other[2] = SOURCE_LOCAL_INPUTS;
        rig.Send(mapper, M_ALL_SET_CURRENT_STORE, other);
        QVERIFY(reports.HasError("Version number mismatch"));
        other[0] = 2;
        other.resize(939);
        rig.Send(mapper, M_ALL_SET_CURRENT_STORE, other);
        QCOMPARE(reports.CountErrors("status needs 940 bytes"), 1);
        QVERIFY(mapper.GetInputChannelSource(0) == Source(SOURCE_REMOTE_INPUTS, 0));

        // A recall is ignored while the patch is scene safe; a set is not.
        other.resize(940);
        mapper.SetSceneSafe(true);
        rig.Send(mapper, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, other);
        QVERIFY(mapper.GetInputChannelSource(0) == Source(SOURCE_REMOTE_INPUTS, 0));
        rig.Send(mapper, M_ALL_SET_CURRENT_STORE, other);
        QVERIFY(mapper.GetInputChannelSource(0) == Source(SOURCE_LOCAL_INPUTS, 0));
    }

    void aStatusEntryNamingNoSourceIsStoredUnpatched()
    {
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        cReportCapture reports;
        std::vector<UBYTE> status = Status(rig, mapper);
        QCOMPARE(status.size(), std::size_t(940));

        // Input 0 a local input; input 1 a type that does not exist; the second IEM input a local
        // input past the last; input 2 a muted channel with a number.
        const std::vector<std::pair<UWORD, std::pair<UBYTE, UBYTE>>> entries = {
            { 2, { SOURCE_LOCAL_INPUTS, 5 } },
            { 4, { 30, 0 } },
            { 6, { SOURCE_MUTED_CHANNEL, 3 } },
            { 938, { SOURCE_LOCAL_INPUTS, 48 } },
        };
        for (const auto& [at, pair] : entries) {
            status[at] = pair.first;
            status[at + 1] = pair.second;
        }
        rig.Send(mapper, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
        QCOMPARE(reports.Errors(), QStringList());
        // Every entry is kept as it came; the ones naming no source patch the unpatched address.
        QVERIFY(mapper.GetInputChannelSource(0) == Source(SOURCE_LOCAL_INPUTS, 5));
        QVERIFY(mapper.GetInputChannelSource(1) == Source(static_cast<eAudioSourceType>(30), 0));
        QVERIFY(mapper.GetInputChannelSource(2) == Source(SOURCE_MUTED_CHANNEL, 3));
        QVERIFY(mapper.GetTable(MAPPER_IEM_INPUTS).Get(1) == Source(SOURCE_LOCAL_INPUTS, 48));
        for (const auto& [block, slot] : { std::pair(20, 1), std::pair(20, 2), std::pair(30, 6) }) {
            const sPatchBayEntry entry = mapper.GetPatchBayEntry(UBYTE(block), UBYTE(slot));
            QCOMPARE(int(entry.mBlock), int(cChannelMapper::kUnpatchedBlock));
            QCOMPARE(int(entry.mChannel), 0);
        }
        QCOMPARE(Status(rig, mapper), status);
    }

    // In every main mode with a third main, the fourth main slot of the mixer configuration is a
    // source of the mapper's own defaults; its tables and its status go back and forth as they are.
    void itsOwnPatchGoesBackAsItIs_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("LR+M") << int(MAIN_MIX_LR_M);
        QTest::newRow("LR+Msum") << int(MAIN_MIX_LR_MSUM);
        QTest::newRow("LCR") << int(MAIN_MIX_LCR);
    }

    void itsOwnPatchGoesBackAsItIs()
    {
        QFETCH(int, mode);
        // Mix buses: mono groups 0-3, mono auxes 4-7, mains 8-11.
        sCoreRig rig(vxtest::MakeMixerConfiguration(4, 0, 0, 0, 4, 0, UBYTE(mode), 0, 0));
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        const cAudioSourceTable& locals = mapper.GetTable(MAPPER_LOCAL_OUTPUTS);
        QVERIFY(locals.Get(11) == Source(SOURCE_MAIN_OUTPUTS, 3));
        rig.Watch(mapper, MethodOf(cParameterIndex(cChannelMapper::P_LOCAL_OUTPUTS)));
        cReportCapture reports;

        // Written back as read: nothing changes and nobody is told.
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_LOCAL_OUTPUTS)), TableWith(mapper, MAPPER_LOCAL_OUTPUTS, {}));
        QCOMPARE(rig.watcher.Received().size(), std::size_t(0));
        // With one entry changed: taken whole and passed on.
        const std::vector<UBYTE> changed =
            TableWith(mapper, MAPPER_LOCAL_OUTPUTS, { { 13, Source(SOURCE_REMOTE_INPUTS, 7) } });
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_LOCAL_OUTPUTS)), changed);
        QVERIFY(locals.Get(13) == Source(SOURCE_REMOTE_INPUTS, 7));
        QVERIFY(locals.Get(11) == Source(SOURCE_MAIN_OUTPUTS, 3));
        const auto told = rig.watcher.ReceivedWithMethod(MethodOf(cParameterIndex(cChannelMapper::P_LOCAL_OUTPUTS)));
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(std::vector<UBYTE>(told[0].GetPayloadPointer(0), told[0].GetPayloadPointer(0) + told[0].GetLength()),
                 changed);
        QCOMPARE(int(mapper.GetPatchBayEntry(3, 13).mBlock), 5);
        QCOMPARE(int(mapper.GetPatchBayEntry(3, 13).mChannel), 7);

        // Its own status recalled: no report, no entry changed, no table told.
        const std::vector<UBYTE> status = Status(rig, mapper);
        rig.watcher.Clear();
        rig.Send(mapper, M_ALL_SET_CURRENT_STORE, status);
        rig.Send(mapper, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
        QCOMPARE(Status(rig, mapper), status);
        QCOMPARE(rig.watcher.Received().size(), std::size_t(0));
        QCOMPARE(reports.Errors(), QStringList());
    }

    // Sources by their patch-bay address, through local output 0 (patch-bay output 3, 0).
    void everySourceTypePatchesItsAddress_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("report");
        QTest::newRow("legacy mix insert send 5")
            << int(SOURCE_MIX_INSERT_SENDS) << 5 << 24 << 7 << QStringLiteral("SOURCE_MIX_INSERT_SENDS - 5");
        QTest::newRow("IEM insert send right") << int(SOURCE_RESERVED_27) << 1 << 35 << 3 << QString();
        QTest::newRow("IEM insert send left") << int(SOURCE_RESERVED_27) << 0 << 35 << 2 << QString();
        QTest::newRow("wedge insert send") << int(SOURCE_RESERVED_28) << 0 << 35 << 7 << QString();
        QTest::newRow("IEM right") << int(SOURCE_IEM) << 1 << 35 << 6 << QString();
        QTest::newRow("type 30") << 30 << 0 << 36 << 0 << QString();
        QTest::newRow("local input 48") << int(SOURCE_LOCAL_INPUTS) << 48 << 36 << 0 << QString();
        QTest::newRow("direct output 200") << int(SOURCE_DIRECT_OUTPUTS) << 200 << 36 << 0 << QString();
        QTest::newRow("main 3 of 3") << int(SOURCE_MAIN_OUTPUTS) << 3 << 36 << 0 << QString();
    }

    void everySourceTypePatchesItsAddress()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, block);
        QFETCH(int, channel);
        QFETCH(QString, report);
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        cReportCapture reports;
        const sAudioSource source = Source(static_cast<eAudioSourceType>(type), UBYTE(number));
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_LOCAL_OUTPUTS)),
                 TableWith(mapper, MAPPER_LOCAL_OUTPUTS, { { 0, source } }));
        QVERIFY(mapper.GetTable(MAPPER_LOCAL_OUTPUTS).Get(0) == source);
        const sPatchBayEntry entry = mapper.GetPatchBayEntry(3, 0);
        QCOMPARE(int(entry.mBlock), block);
        QCOMPARE(int(entry.mChannel), channel);
        if (report.isEmpty())
            QCOMPARE(reports.Errors(), QStringList());
        else
            QVERIFY(reports.HasError(report));
    }

    // A flag byte other than 0 or 1 is on: stored and passed on as 1, reported as the conversion
    // to bool reports it.
    void aFlagIsOnForAnyByteButZero_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::newRow("monitor follows IEM") << int(cChannelMapper::P_MONITOR_FOLLOWS_IEM);
        QTest::newRow("talkback assign") << int(cChannelMapper::P_TALKBACK_ASSIGNS + 2);
        QTest::newRow("talkback on") << int(cChannelMapper::P_TALKBACK_ON_FIRST);
        QTest::newRow("signal generator assign") << int(cChannelMapper::P_SIGNAL_GENERATOR_ASSIGNS + 3);
    }

    void aFlagIsOnForAnyByteButZero()
    {
        QFETCH(int, parameter);
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        const UWORD method = UWORD(MethodOf(cParameterIndex(parameter)));
        rig.Watch(mapper, method);
        cReportCapture reports;
        rig.Send(mapper, method, { 2 });
        const auto told = rig.watcher.ReceivedWithMethod(method);
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(int(told[0].GetLength()), 1);
        QCOMPARE(int(told[0].GetUBYTE(0)), 1);
        QCOMPARE(reports.Errors().size(), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")), 1);
        if (parameter == cChannelMapper::P_MONITOR_FOLLOWS_IEM) {
            QVERIFY(mapper.GetMonitorFollowsIEM());
            QCOMPARE(int(mapper.GetPatchBayEntry(13, 0).mChannel), 5);
        }
    }

    // A write of what the mapper holds changes nothing and is told to nobody (a link writing back
    // what it was told).
    void aWriteThatChangesNothingIsNotTold_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::newRow("shown block") << int(cChannelMapper::P_SHOWN_BLOCK);
        QTest::newRow("monitor follows IEM") << int(cChannelMapper::P_MONITOR_FOLLOWS_IEM);
        QTest::newRow("talkback assign") << int(cChannelMapper::P_TALKBACK_ASSIGNS + 2);
        QTest::newRow("talkback on") << int(cChannelMapper::P_TALKBACK_ON_SECOND);
        QTest::newRow("signal generator assign") << int(cChannelMapper::P_SIGNAL_GENERATOR_ASSIGNS + 3);
        QTest::newRow("input channels") << int(cChannelMapper::P_INPUT_CHANNELS);
        QTest::newRow("effect inputs") << int(cChannelMapper::P_EFFECT_INPUTS);
    }

    void aWriteThatChangesNothingIsNotTold()
    {
        QFETCH(int, parameter);
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        rig.Ticks(6);
        const UWORD method = UWORD(MethodOf(cParameterIndex(parameter)));
        // The value as a newly linked subscriber is sent it.
        rig.runtime.Subscribe(mapper, method, rig.watcher, method, 1);
        rig.runtime.Drain();
        const auto current = rig.watcher.ReceivedWithMethod(method);
        QCOMPARE(current.size(), std::size_t(1));
        const UBYTE* bytes = current[0].GetPayloadPointer(0);
        const std::vector<UBYTE> value(bytes, bytes + current[0].GetLength());
        rig.watcher.Clear();
        cReportCapture reports;
        rig.Send(mapper, method, value);
        rig.Ticks(6);
        QCOMPARE(rig.watcher.Received().size(), std::size_t(0));
        QCOMPARE(reports.Errors(), QStringList());
    }

    // Talkback on and bus 2 assigned: the assignment written again leaves the bus playing.
    void anAssignmentWrittenAgainKeepsItsBusPlaying()
    {
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        rig.Ticks(6);
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_TALKBACK_ASSIGNS)) + 2, { 1 });
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_TALKBACK_ON_FIRST)), { 1 });
        rig.Ticks(6);
        QCOMPARE(mapper.GetBusState(2), cChannelMapper::BUS_IDLE);
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_TALKBACK_ASSIGNS)) + 2, { 1 });
        QCOMPARE(mapper.GetBusState(2), cChannelMapper::BUS_IDLE);
        QVERIFY(!mapper.IsRepatchPending());
        // Written off, it switches.
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_TALKBACK_ASSIGNS)) + 2, { 0 });
        QCOMPARE(mapper.GetBusState(2), cChannelMapper::BUS_SILENCING);
    }

    void theShownBlockStaysInsideThePatchBay()
    {
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_SHOWN_BLOCK)), { 20 });
        QCOMPARE(int(mapper.GetShownBlock()), 20);
        cReportCapture reports;
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_SHOWN_BLOCK)), { 32 });
        QVERIFY(reports.HasError("value 32 for parameter 0x1000 outside 0 to 31; dropped"));
        QCOMPARE(int(mapper.GetShownBlock()), 20);
    }

    // The shown block's entries are bytes for the driver: a peer's source block or channel is
    // written into the entry as it comes (a long payload cut), marked pending, and told to nobody.
    void shownEntriesTakeAnyByte_data()
    {
        QTest::addColumn<bool>("channel");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("stored");
        QTest::newRow("block 36") << false << QByteArray(1, 36) << 36;
        QTest::newRow("block 37") << false << QByteArray(1, 37) << 37;
        QTest::newRow("block 255") << false << QByteArray(1, char(255)) << 255;
        QTest::newRow("channel 15") << true << QByteArray(1, 15) << 15;
        QTest::newRow("channel 16, long") << true << QByteArray::fromHex("1000") << 16;
        QTest::newRow("channel 200") << true << QByteArray(1, char(200)) << 200;
    }
    void shownEntriesTakeAnyByte()
    {
        QFETCH(bool, channel);
        QFETCH(QByteArray, payload);
        QFETCH(int, stored);
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_SHOWN_BLOCK)), { 20 });
        const UWORD method = MethodOf(cParameterIndex(
            UWORD((channel ? cChannelMapper::P_SHOWN_SOURCE_CHANNELS : cChannelMapper::P_SHOWN_SOURCE_BLOCKS) + 3)));
        rig.Watch(mapper, method);
        rig.Send(mapper, method, std::vector<UBYTE>(payload.begin(), payload.end()));
        const auto entry = mapper.GetPatchBayEntry(20, 3);
        QCOMPARE(int(channel ? entry.mChannel : entry.mBlock), stored);
        QVERIFY(rig.watcher.ReceivedWithMethod(method).empty());
        QVERIFY(rig.sender.ReceivedWithMethod(method).empty());
    }

    // A write of a shown output's source block or channel (parameters 1 to 32) goes into the
    // entry (pending for the driver, which takes it at once here) and is told to nobody: neither
    // its writer nor the other subscribers.
    void shownEntryWritesAreToldToNobody()
    {
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_SHOWN_BLOCK)), { 7 });
        for (UWORD p = cChannelMapper::P_SHOWN_SOURCE_BLOCKS; p < cChannelMapper::P_INPUT_CHANNELS; ++p) {
            rig.runtime.Subscribe(mapper, MethodOf(cParameterIndex(p)), rig.watcher, MethodOf(cParameterIndex(p)), 1);
            rig.runtime.Subscribe(mapper, MethodOf(cParameterIndex(p)), rig.sender, MethodOf(cParameterIndex(p)), 1);
        }
        rig.Ticks(6);
        rig.watcher.Clear();
        rig.sender.Clear();
        for (UBYTE slot = 0; slot < cChannelMapper::kOutputsPerBlock; ++slot) {
            const sPatchBayEntry before = mapper.GetPatchBayEntry(7, slot);
            const UBYTE block = UBYTE((before.mBlock + 1) % 37);
            const UBYTE channel = UBYTE((before.mChannel + 1) % 16);
            rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_SHOWN_SOURCE_BLOCKS)) + slot, { block });
            rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_SHOWN_SOURCE_CHANNELS)) + slot, { channel });
            QCOMPARE(int(mapper.GetPatchBayEntry(7, slot).mBlock), int(block));
            QCOMPARE(int(mapper.GetPatchBayEntry(7, slot).mChannel), int(channel));
        }
        QVERIFY(rig.watcher.Received().empty());
        QVERIFY(rig.sender.Received().empty());
    }

    void talkbackSilencesTheBusWhileItIsRepatched()
    {
        sCoreRig rig;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        rig.Ticks(6); // construction marks every bus
        const UBYTE bus = 2;
        const ULONG own = rig.rack.Recorder().Y(6, 0x0418 + bus);
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_TALKBACK_ASSIGNS)) + bus, { 1 });
        rig.Watch(mapper, MethodOf(cParameterIndex(cChannelMapper::P_TALKBACK_STATUS)));
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_TALKBACK_ON_SECOND)), { 1 });
        QCOMPARE(rig.watcher.ReceivedWithMethod(MethodOf(cParameterIndex(cChannelMapper::P_TALKBACK_STATUS))).size(),
                 std::size_t(1));

        rig.Ticks(1);
        const ULONG silenced = rig.rack.Recorder().Y(6, 0x0418 + bus);
        QVERIFY(silenced != own);
        const ULONG expected = rig.rack.Recorder().WritesTo(6, vxtest::eDSPMemory::Y, 0x0418 + bus).back();
        QCOMPARE(silenced, expected);
        rig.Ticks(2);
        QCOMPARE(int(mapper.GetPatchBayEntry(28, bus).mBlock), int(cChannelMapper::kUnpatchedBlock));
        QCOMPARE(rig.rack.Recorder().Y(6, 0x0418 + bus), silenced);
        rig.Ticks(1);
        const sPatchBayEntry entry = mapper.GetPatchBayEntry(28, bus);
        QCOMPARE(int(entry.mBlock), 35);
        QCOMPARE(int(entry.mChannel), 8);
        QCOMPARE(rig.rack.Recorder().Y(6, 0x0418 + bus), own);
        QCOMPARE(mapper.GetBusState(bus), cChannelMapper::BUS_IDLE);
        // Another bus was left alone.
        QCOMPARE(int(mapper.GetPatchBayEntry(28, 3).mBlock), int(cChannelMapper::kUnpatchedBlock));
    }

    void aSourcePatchedToAnInsertReturnLeavesItsInputPair()
    {
        sInputConfigurationSettings links;
        links.mStereoLinks[2] = 1; // inputs 4 and 5 (from 0)
        sCoreRig rig(vxaudiotest::ExampleConfiguration(), 0x80000, links);
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_INPUT_INSERT_RETURNS)),
                 TableWith(mapper, MAPPER_INPUT_INSERT_RETURNS, { { 20, Source(SOURCE_REMOTE_INPUTS, 5) } }));
        QVERIFY(mapper.GetInputChannelSource(5) == Source(SOURCE_MUTED_CHANNEL, 0));
        QVERIFY(mapper.GetInputChannelSource(4) == Source(SOURCE_MUTED_CHANNEL, 0));
        QVERIFY(mapper.GetInputChannelSource(6) == Source(SOURCE_REMOTE_INPUTS, 6));
        QVERIFY(rig.core->GetInputChannel(20)->GetInsert()->GetInsert()->IsAssigned());
        // Unpatched again: the insert is released.
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_INPUT_INSERT_RETURNS)),
                 TableWith(mapper, MAPPER_INPUT_INSERT_RETURNS, { { 20, Source(SOURCE_MUTED_CHANNEL, 0) } }));
        QVERIFY(!rig.core->GetInputChannel(20)->GetInsert()->GetInsert()->IsAssigned());
    }

    void aStereoGroupTakesAPairOfSources()
    {
        sCoreRig rig(vxtest::MakeMixerConfiguration(2, 1, 0, 0, 0, 0, MAIN_MIX_LR, 0, 0));
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        rig.Ticks(6);
        // Stereo group 1 is mix buses 2 and 3.
        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_MIX_EXTERNAL_INPUTS)) + 1,
                 TableWith(mapper, MAPPER_MIX_EXTERNAL_FIRST + 1, { { 0, Source(SOURCE_REMOTE_INPUTS, 10) } }));
        QCOMPARE(int(mapper.GetPatchBayEntry(28, 2).mChannel), 10);
        QCOMPARE(int(mapper.GetPatchBayEntry(28, 3).mChannel), 11);
    }

    // The engine's channel selector follows the patch: the preamp controls of input 3 reach the
    // preamp of whichever socket feeds it.
    void theChannelSelectorFollowsThePatch()
    {
        sCoreRig rig;
        cChannelSelector* selector = rig.core->GetChannelSelector();
        QVERIFY(selector != nullptr);
        QCOMPARE(GetRegistryRouter()->FindObject(cChannelSelector::kObjectName), static_cast<cNetObject*>(selector));
        vxtest::cFakeModelObject first("Remote Quorl Analogue Input, Number 03", 5);
        vxtest::cFakeModelObject second("Remote Quorl Analogue Input, Number 31", 5);
        first.SetValue(0x1001, { 0x92, 0x34 });
        second.SetValue(0x1001, { 0x8A, 0x0B });
        constexpr UWORD kInput3Gain = cChannelSelector::kInputPreAmpGain + 2;
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        auto patch = [&](UBYTE remoteInput) {
            rig.Send(mapper, MethodOf(cParameterIndex(33)),
                     TableWith(mapper, MAPPER_INPUT_CHANNELS, { { 2, Source(SOURCE_REMOTE_INPUTS, remoteInput) } }));
            rig.runtime.Drain(1000);
            QVERIFY(mapper.GetInputChannelSource(2) == Source(SOURCE_REMOTE_INPUTS, remoteInput));
        };

        // Input 3 patched to remote input 31: that preamp's gain is fetched and followed.
        patch(30);
        QCOMPARE(selector->GetMirrorValue(kInput3Gain), QByteArray("\x8A\x0B", 2));
        // And back to remote input 3: the other preamp is no longer followed.
        patch(2);
        QCOMPARE(selector->GetMirrorValue(kInput3Gain), QByteArray("\x92\x34", 2));
        second.Send(0x1001, { 0x95, 0x55 });
        rig.runtime.Drain();
        QCOMPARE(selector->GetMirrorValue(kInput3Gain), QByteArray("\x92\x34", 2));
        first.Send(0x1001, { 0x81, 0x02 });
        rig.runtime.Drain();
        QCOMPARE(selector->GetMirrorValue(kInput3Gain), QByteArray("\x81\x02", 2));
    }

    // A mix's external input fed by a socket shows and sets that socket's preamp: the gain on the
    // mix's Ext In page and on the input the same socket feeds is one value.
    void aMixExternalInputSharesTheSocketPreamp_data()
    {
        QTest::addColumn<bool>("oddPairs"); // a configuration whose stereo aux starts at an odd bus
        QTest::addColumn<int>("table");     // mix external table of the mapper
        QTest::addColumn<int>("entry");     // the mix's entry in it
        QTest::addColumn<int>("bus");       // the mix's first bus
        QTest::addColumn<int>("strip");     // strip type selected
        QTest::addColumn<int>("socket");    // remote socket of the external input (left)
        QTest::addColumn<bool>("stereo");
        // Example configuration: mono groups on buses 0 to 7, mono auxes 8 to 11, stereo auxes 12 to 15.
        QTest::newRow("mono aux 1") << false << 2 << 0 << 8 << int(STRIP_MONO_AUX) << 0 << false;
        QTest::newRow("mono aux 3") << false << 2 << 2 << 10 << int(STRIP_MONO_AUX) << 5 << false;
        QTest::newRow("mono group 2") << false << 0 << 1 << 1 << int(STRIP_MONO_GROUP) << 7 << false;
        QTest::newRow("stereo aux 1") << false << 3 << 0 << 12 << int(STRIP_STEREO_AUX) << 2 << true;
        // One mono group, four mono FX sends, one stereo aux: the aux is buses 1 and 2.
        QTest::newRow("stereo aux on an odd bus") << true << 3 << 0 << 1 << int(STRIP_STEREO_AUX) << 10 << true;
    }
    void aMixExternalInputSharesTheSocketPreamp()
    {
        QFETCH(bool, oddPairs);
        QFETCH(int, table);
        QFETCH(int, entry);
        QFETCH(int, bus);
        QFETCH(int, strip);
        QFETCH(int, socket);
        QFETCH(bool, stereo);
        sCoreRig rig(oddPairs ? vxtest::MakeMixerConfiguration(1, 0, 4, 0, 0, 1, MAIN_MIX_LR)
                              : vxaudiotest::ExampleConfiguration());
        cChannelSelector* selector = rig.core->GetChannelSelector();
        cChannelMapper& mapper = *rig.core->GetChannelMapper();
        const QByteArray name = QStringLiteral("Remote Quorl Analogue Input, Number %1")
                                    .arg(socket + 1, 2, 10, QLatin1Char('0'))
                                    .toLatin1();
        const QByteArray rightName = QStringLiteral("Remote Quorl Analogue Input, Number %1")
                                         .arg(socket + 2, 2, 10, QLatin1Char('0'))
                                         .toLatin1();
        vxtest::cFakeModelObject preamp(name.constData(), 5);
        vxtest::cFakeModelObject rightPreamp(rightName.constData(), 5);
        preamp.SetValue(0x1001, { 0x9B, 0x00 }); // +27 dB
        // Input `socket` + 1 is fed by the same remote socket (patched again now that the preamp exists).
        const UWORD inputGain = cChannelSelector::kInputPreAmpGain + socket;
        const UWORD mixGain = cChannelSelector::kMixPreAmpGain + bus;
        for (UBYTE feed : { UBYTE(socket + 20), UBYTE(socket) })
            rig.Send(
                mapper, MethodOf(cParameterIndex(cChannelMapper::P_INPUT_CHANNELS)),
                TableWith(mapper, MAPPER_INPUT_CHANNELS, { { UBYTE(socket), Source(SOURCE_REMOTE_INPUTS, feed) } }));
        rig.runtime.Drain(100000);
        QCOMPARE(selector->GetMirrorValue(inputGain), QByteArray("\x9B\x00", 2));

        rig.Send(mapper, MethodOf(cParameterIndex(cChannelMapper::P_MIX_EXTERNAL_INPUTS)) + table,
                 TableWith(mapper, MAPPER_MIX_EXTERNAL_FIRST + table,
                           { { UBYTE(entry), Source(SOURCE_REMOTE_INPUTS, UBYTE(socket)) } }));
        rig.runtime.Drain(100000);
        QVERIFY(mapper.GetExternalAudioSourceFromMixNumber(UBYTE(bus)) == Source(SOURCE_REMOTE_INPUTS, UBYTE(socket)));
        QCOMPARE(selector->GetMirrorValue(mixGain), QByteArray("\x9B\x00", 2));
        QCOMPARE(selector->GetMirrorValue(inputGain), QByteArray("\x9B\x00", 2));

        // The mix selected from its strip, which names an aux by its send bus (FX sends counted): the
        // selector presents the socket's gain.
        vxtest::cRecordingProbe page("Ext In Page", 0x80);
        rig.runtime.Subscribe(*selector, cChannelSelector::kPreAmpGain, page, 0x0F00);
        const UBYTE stripIndex = rig.configuration.GetBusNumberForMix(eChannelStripType(strip), UBYTE(entry));
        rig.Send(*selector, cChannelSelector::kChannelSelect, { UBYTE(strip), UBYTE(entry), stripIndex });
        QCOMPARE(int(selector->GetSelectedChannel()), bus);
        rig.runtime.Drain(1000);
        QCOMPARE(PayloadOf(page.ReceivedWithMethod(0x0F00).back()), (std::vector<UBYTE> { 0x9B, 0x00 }));

        // A gain set there reaches the preamp (and, for a stereo mix, the right socket's preamp) and
        // is what the input fed by the socket shows.
        preamp.Clear();
        rig.runtime.Post(vxtest::MakeMessage(selector->GetHandle(), cChannelSelector::kPreAmpGain, { 0x8C, 0x00 },
                                             page.GetHandle()));
        rig.runtime.Drain(1000);
        QCOMPARE(preamp.Value(0x1001), (std::vector<UBYTE> { 0x8C, 0x00 }));
        if (stereo)
            QCOMPARE(rightPreamp.Value(0x1001), (std::vector<UBYTE> { 0x8C, 0x00 }));
        QCOMPARE(selector->GetMirrorValue(mixGain), QByteArray("\x8C\x00", 2));
        QCOMPARE(selector->GetMirrorValue(inputGain), QByteArray("\x8C\x00", 2));

        // The input selected shows it (a new subscriber is answered it), and the page that set it
        // is told nothing again; a gain set on the input's preamp page shows on the mix.
        const std::size_t toldPage = page.ReceivedWithMethod(0x0F00).size();
        rig.Send(*selector, cChannelSelector::kChannelSelect, { UBYTE(STRIP_INPUT), UBYTE(socket), UBYTE(socket) });
        rig.runtime.Drain(1000);
        QCOMPARE(page.ReceivedWithMethod(0x0F00).size(), toldPage);
        vxtest::cRecordingProbe reader("Ext In Reader", 0x80);
        rig.runtime.Subscribe(*selector, cChannelSelector::kPreAmpGain, reader, 0x0F00, 1);
        rig.runtime.Drain(1000);
        QCOMPARE(reader.ReceivedWithMethod(0x0F00).size(), std::size_t(1));
        QCOMPARE(PayloadOf(reader.ReceivedWithMethod(0x0F00).back()), (std::vector<UBYTE> { 0x8C, 0x00 }));
        rig.runtime.Post(vxtest::MakeMessage(selector->GetHandle(), cChannelSelector::kPreAmpGain, { 0xA4, 0x00 },
                                             page.GetHandle()));
        rig.runtime.Drain(1000);
        QCOMPARE(preamp.Value(0x1001), (std::vector<UBYTE> { 0xA4, 0x00 }));
        QCOMPARE(selector->GetMirrorValue(mixGain), QByteArray("\xA4\x00", 2));

        // A change on the preamp itself (the surface's rotary on the unit) reaches both.
        preamp.Send(0x1001, { 0x95, 0x00 });
        rig.runtime.Drain(1000);
        QCOMPARE(selector->GetMirrorValue(mixGain), QByteArray("\x95\x00", 2));
        QCOMPARE(selector->GetMirrorValue(inputGain), QByteArray("\x95\x00", 2));
    }
};

VX_TEST_CLASS(tst_channelmapper)

} // namespace tst_channelmapper

#include "tst_channelmapper.moc"
