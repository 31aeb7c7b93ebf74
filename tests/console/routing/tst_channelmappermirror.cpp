// The point manager's mirror of the mixer's "Channel Mapper" on the real router: the 22 links,
// the routing of changed target types sent once a tick as whole tables, routing from the mapper
// applied and never echoed, short and bad routing messages, and re-patching in response to the
// mapper sent back.
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiorecievepointparent.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/routingtestdoubles.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <functional>

namespace tst_channelmappermirror {

using Manager = cAudioSendRecievePointManager;

class cRepatchingParent : public cAudioRecievePointParent
{
public:
    cRepatchingParent()
        : cAudioRecievePointParent(PARENT_CHANNEL)
    {
    }
    void RecievePointsChanged() override {}
    void RepatchPoints() override
    {
        if (mRepatch)
            mRepatch();
    }
    std::function<void()> mRepatch;
};

// The mapper's routing payload: unpatched pairs with the given entries set.
std::vector<UBYTE> RoutingTable(int count, const std::vector<std::pair<int, sAudioSource>>& entries)
{
    std::vector<UBYTE> table;
    for (int n = 0; n < count; ++n)
        table.insert(table.end(), { UBYTE(SOURCE_MUTED_CHANNEL), 0 });
    for (const auto& [number, source] : entries) {
        table[std::size_t(2 * number)] = UBYTE(source.mSourceType);
        table[std::size_t(2 * number + 1)] = source.mSourceNumber;
    }
    return table;
}

class tst_ChannelMapperMirror : public QObject
{
    Q_OBJECT

private slots:
    // Linked both ways on all 22 parameters; the mapper's tables at link time change nothing.
    // Two assigns of channel inputs and one of remote outputs in one tick reach the mapper as
    // exactly two messages with whole tables; the tick after sends nothing.
    void changedTypesGoToTheMapperOnceATick()
    {
        routingtest::sRoutingFixture fixture;
        vxtest::cReportCapture capture;
        Manager& manager = fixture.mManager;
        routingtest::cStubChannelMapper& mapper = fixture.mMapper;
        QVERIFY(!GetSystemBuilder()->IsBusy());
        QCOMPARE(manager.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(manager.GetNumberOfInformListItems(MethodOf(cParameterIndex(0x15))), UWORD(1));
        QCOMPARE(mapper.GetNumberOfInformListItems(MethodOf(cParameterIndex(0x21))), UWORD(1));
        QCOMPARE(mapper.GetNumberOfInformListItems(MethodOf(cParameterIndex(0x64))), UWORD(1));
        QCOMPARE(mapper.GetNumberOfInformListItems(MethodOf(cParameterIndex(0x35))), UWORD(1));
        QCOMPARE(Manager::GetRoutingParameter(TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT), UWORD(0));
        fixture.mRuntime.TickPass();
        QVERIFY(mapper.Received().empty());

        QSignalSpy inputChanged(manager.GetRecievePoint(TARGET_CHANNEL_INPUTS, 0), &cAudioRecievePoint::SendPointHasChanged);
        manager.Assign(TARGET_CHANNEL_INPUTS, 0, SOURCE_REMOTE_INPUTS, 3);
        manager.Assign(TARGET_CHANNEL_INPUTS, 47, SOURCE_IO_PORT_INPUTS, 7);
        manager.Assign(TARGET_REMOTE_OUTPUTS, 4, SOURCE_MAIN_OUTPUTS, 1);
        QCOMPARE(inputChanged.count(), 1);
        fixture.mRuntime.Drain();
        QVERIFY(mapper.Received().empty()); // only the tick sends

        fixture.mRuntime.TickPass();
        const std::vector<cVXNetMessage> received = mapper.Received();
        QCOMPARE(int(received.size()), 2);
        const cVXNetMessage& inputs = received.at(0).GetMethod() == 0x1021 ? received.at(0) : received.at(1);
        const cVXNetMessage& outputs = received.at(0).GetMethod() == 0x1021 ? received.at(1) : received.at(0);
        QCOMPARE(inputs.GetMethod(), UWORD(0x1021));
        QCOMPARE(outputs.GetMethod(), UWORD(0x1024));
        const std::vector<UBYTE> expectedInputs = RoutingTable(48, { { 0, { SOURCE_REMOTE_INPUTS, 3 } },
                                                                     { 47, { SOURCE_IO_PORT_INPUTS, 7 } } });
        const std::vector<UBYTE> expectedOutputs = RoutingTable(64, { { 4, { SOURCE_MAIN_OUTPUTS, 1 } } });
        QCOMPARE(inputs.GetLength(), UWORD(96));
        QCOMPARE(outputs.GetLength(), UWORD(128));
        for (UWORD i = 0; i < 96; ++i)
            QCOMPARE(inputs.GetUBYTE(i), expectedInputs[i]);
        for (UWORD i = 0; i < 128; ++i)
            QCOMPARE(outputs.GetUBYTE(i), expectedOutputs[i]);

        mapper.Clear();
        fixture.mRuntime.TickPass();
        QVERIFY(mapper.Received().empty());
        QVERIFY(capture.Errors().isEmpty());
    }

    // Routing from the mapper re-patches the points and goes on to the parameter's other
    // subscribers, never back to the mapper; a parent's re-patch in response is sent back.
    void routingFromTheMapperIsApplied()
    {
        routingtest::sRoutingFixture fixture;
        vxtest::cReportCapture capture;
        Manager& manager = fixture.mManager;
        routingtest::cStubChannelMapper& mapper = fixture.mMapper;
        vxtest::cRecordingProbe page("Routing Page", 3);
        fixture.mRuntime.Subscribe(manager, 0x1002, page, 0x1002);
        cAudioRecievePoint* insertReturn = manager.GetRecievePoint(TARGET_INPUT_INSERT_RETURNS, 3);
        QSignalSpy changed(insertReturn, &cAudioRecievePoint::SendPointHasChanged);

        mapper.Send(0x1023, RoutingTable(48, { { 3, { SOURCE_INPUT_INSERT_SENDS, 3 } } }));
        fixture.mRuntime.Drain();
        QCOMPARE(insertReturn->GetSendPoint(), manager.GetSendPoint(SOURCE_INPUT_INSERT_SENDS, 3));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(page.Count(0x1002), 1);
        fixture.mRuntime.TickPass();
        QVERIFY(mapper.Received().empty());

        // The same routing again: nothing changes, and the page is not told it again.
        mapper.Send(0x1023, RoutingTable(48, { { 3, { SOURCE_INPUT_INSERT_SENDS, 3 } } }));
        fixture.mRuntime.Drain();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(page.Count(0x1002), 1);

        // A channel that follows its insert return with its input: that change goes back.
        cRepatchingParent channel;
        channel.ClaimRecievePoint(TARGET_INPUT_INSERT_RETURNS, 3, &manager, true);
        channel.mRepatch = [&] { manager.Assign(TARGET_CHANNEL_INPUTS, 3, SOURCE_REMOTE_INPUTS, 30); };
        mapper.Send(0x1023, RoutingTable(48, {}));
        fixture.mRuntime.Drain();
        QCOMPARE(insertReturn->GetSendPoint(), manager.GetNoSourcePoint());
        fixture.mRuntime.TickPass();
        const std::vector<cVXNetMessage> received = mapper.Received();
        QCOMPARE(int(received.size()), 1);
        QCOMPARE(received.at(0).GetMethod(), UWORD(0x1021));
        QCOMPARE(received.at(0).GetUBYTE(6), UBYTE(SOURCE_REMOTE_INPUTS));
        QCOMPARE(received.at(0).GetUBYTE(7), UBYTE(30));
        QVERIFY(capture.Errors().isEmpty());
    }

    // The mapper never tells us of our own table, so routing that follows it soon may have been
    // written before it: unless it is our table, the next tick sends the points' table once more,
    // and that repeat is answered the same way. Routing long after our last table is not
    // answered; a change of ours made before newer routing arrived is not sent over it.
    void ourTableGoesAgainOnceAfterNewerRouting()
    {
        routingtest::sRoutingFixture fixture;
        vxtest::cReportCapture capture;
        Manager& manager = fixture.mManager;
        routingtest::cStubChannelMapper& mapper = fixture.mMapper;
        auto tick = [&] {
            mapper.Clear();
            fixture.mRuntime.TickPass();
            std::vector<std::vector<UBYTE>> tables;
            for (const cVXNetMessage& message : mapper.Received()) {
                if (message.GetMethod() == 0x1035)
                    tables.push_back({ message.GetUBYTE(0), message.GetUBYTE(1) });
            }
            return tables;
        };
        using Tables = std::vector<std::vector<UBYTE>>;

        manager.Assign(TARGET_TALKBACK, 0, SOURCE_LOCAL_INPUTS, 3);
        QCOMPARE(tick(), (Tables { { 0, 3 } }));
        // Someone else wrote the same table: whatever the order, the mapper holds ours.
        mapper.Send(0x1035, { 0, 3 });
        fixture.mRuntime.Drain();
        QCOMPARE(tick(), Tables {});

        manager.Assign(TARGET_TALKBACK, 0, SOURCE_LOCAL_INPUTS, 4);
        QCOMPARE(tick(), (Tables { { 0, 4 } }));
        mapper.Send(0x1035, { 1, 5 });
        fixture.mRuntime.Drain();
        QCOMPARE(manager.GetRecievePoint(TARGET_TALKBACK, 0)->GetSendPoint(), manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 5));
        QCOMPARE(tick(), (Tables { { 1, 5 } }));
        mapper.Send(0x1035, { 1, 6 });
        fixture.mRuntime.Drain();
        QCOMPARE(tick(), (Tables { { 1, 6 } }));
        for (ULONG i = 0; i <= Manager::kAnswerTicks; ++i)
            QCOMPARE(tick(), Tables {});
        mapper.Send(0x1035, { 1, 7 });
        fixture.mRuntime.Drain();
        QCOMPARE(tick(), Tables {});

        // A change of ours, then newer routing of the same type before the tick: the points
        // hold the newer routing and nothing goes.
        manager.Assign(TARGET_TALKBACK, 0, SOURCE_LOCAL_INPUTS, 7);
        mapper.Send(0x1035, { 1, 8 });
        fixture.mRuntime.Drain();
        QCOMPARE(manager.GetRecievePoint(TARGET_TALKBACK, 0)->GetSendPoint(), manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 8));
        QCOMPARE(tick(), Tables {});
        QVERIFY(capture.Errors().isEmpty());
    }

    // Routing handled on the message pump reaches receivers on the GUI thread as queued calls.
    void pumpSignalsArriveQueued()
    {
        routingtest::sRoutingFixture fixture;
        Manager& manager = fixture.mManager;
        cAudioRecievePoint* input = manager.GetRecievePoint(TARGET_CHANNEL_INPUTS, 2);
        cAudioSendPoint* source = manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 12);
        QList<QThread*> threads;
        QString concatenated;
        connect(input, &cAudioRecievePoint::SendPointHasChanged, this, [&](cAudioRecievePoint* point) {
            QCOMPARE(point, input);
            threads << QThread::currentThread();
        });
        connect(source, &cAudioSendPoint::ConcatenatedRecievePointDescriptionsChanged, this,
                [&](QString text, cAudioSendPoint*) { concatenated = text; });

        fixture.mRuntime.StartPump();
        {
            cRegistryLocker locker;
            fixture.mMapper.Send(0x1021, RoutingTable(48, { { 2, { SOURCE_REMOTE_INPUTS, 12 } } }));
        }
        QVERIFY(fixture.mRuntime.WaitUntilIdle());
        QTRY_COMPARE(threads.size(), 1);
        QCOMPARE(threads.at(0), QThread::currentThread());
        QTRY_COMPARE(concatenated, input->GetDescription());
        fixture.mRuntime.StopPump();
    }

    // A short routing message applies its complete pairs only; a pair naming a source that does
    // not exist unpatches its target; both are reported.
    void shortAndBadRoutingMessages()
    {
        routingtest::sRoutingFixture fixture;
        vxtest::cReportCapture capture;
        Manager& manager = fixture.mManager;
        routingtest::cStubChannelMapper& mapper = fixture.mMapper;
        manager.Assign(TARGET_FX_UNIT_INPUTS, 3, SOURCE_REMOTE_INPUTS, 9);

        mapper.Send(0x1034, { 1, 1, 1, 2, 16, 0, 1, 4, 1 }); // 4 pairs and a half
        fixture.mRuntime.Drain();
        QCOMPARE(capture.CountErrors("routing of target type 27 with 9 bytes, 64 expected; 4 pairs applied"), 1);
        QCOMPARE(manager.GetRecievePoint(TARGET_FX_UNIT_INPUTS, 0)->GetSendPoint(),
                 manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 1));
        QCOMPARE(manager.GetRecievePoint(TARGET_FX_UNIT_INPUTS, 3)->GetSendPoint(),
                 manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 4));
        QCOMPARE(manager.GetRecievePoint(TARGET_FX_UNIT_INPUTS, 4)->GetSendPoint(), manager.GetNoSourcePoint());

        mapper.Send(0x1034, {});
        fixture.mRuntime.Drain();
        QCOMPARE(capture.CountErrors("0 pairs applied"), 1);

        mapper.Send(0x1035, { 7, 0 });
        fixture.mRuntime.Drain();
        QCOMPARE(capture.CountErrors("SourceType out of range: Type 7, Num: 0"), 1);
        QCOMPARE(manager.GetRecievePoint(TARGET_TALKBACK, 0)->GetSendPoint(), manager.GetNoSourcePoint());
        mapper.Send(0x1035, { 99, 0 });
        fixture.mRuntime.Drain();
        QCOMPARE(capture.CountErrors("SourceType out of range: 99"), 1);
    }
};

VX_TEST_CLASS(tst_ChannelMapperMirror)

} // namespace tst_channelmappermirror

#include "tst_channelmappermirror.moc"
