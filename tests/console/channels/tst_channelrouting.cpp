// A channel as the parent of its points: the points each strip claims, the look-ups with their
// fall-backs, inserting into an FX unit (a double of the effects rack's unit), stereo inserts and
// the change signals.
#include "console/channels/channeltesthelpers.h"
#include "console/channels/fxunitinserttasks.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_channelrouting {

using channeltest::Pair;
using channeltest::sChannelFixture;
using Manager = cAudioSendRecievePointManager;

// An FX unit of the rack as the channels see it: the parent of two inputs and two outputs.
class cFXUnitDouble : public cAudioRecievePointParent, public cAudioSendPointParent, public cFXUnitInsertTasks
{
public:
    // Inputs are numbered in steps of four for each unit and outputs in steps of eight, of which
    // the double claims the first two. Unit 1 therefore holds inputs 4 and 5 and outputs 8 and 9,
    // the numbers that insertIntoAnFXUnit() expects. The manager has to outlive the double, so a
    // test declares the double after its fixture.
    cFXUnitDouble(Manager& manager, int unit)
        : cAudioRecievePointParent(PARENT_FX_UNIT)
        , cAudioSendPointParent(PARENT_FX_UNIT)
    {
        for (int i = 0; i < 2; ++i) {
            ClaimRecievePoint(TARGET_FX_UNIT_INPUTS, UBYTE(4 * unit + i), &manager, false);
            ClaimSendPoint(SOURCE_FX_UNIT_OUTPUTS, UBYTE(8 * unit + i), &manager, false);
        }
    }
    // The double ignores changes to its points, because the tests read the routing from the points
    // themselves.
    void RecievePointsChanged() override {}
    void SendPointsChanged() override {}
    QList<Manager::sASRPMTask> CreateUnassignInsertReturnTasks() const override
    {
        // The leading :: is needed. Without it the name would resolve to this member function,
        // which hides the free function and takes no argument.
        return ::CreateUnassignInsertReturnTasks(*this);
    }
    // The index follows the order of claiming in the constructor, so only 0 and 1 are valid, for
    // the left and the right side.
    cAudioRecievePoint* Input(int i) const { return cAudioRecievePointParent::GetRecievePoints()[i]; }
    cAudioSendPoint* Output(int i) const { return cAudioSendPointParent::GetSendPoints()[i]; }
};

// Sends come before receives, each in the order in which the channel holds them. The lists are
// compared entry by entry, so claimedPoints() fixes the order of the points as well as their
// presence, and the look-ups that take the first match depend on that order.
QStringList PointsOf(const cChannel& channel)
{
    QStringList points;
    for (const cAudioSendPoint* point : channel.GetSendPoints())
        points << QStringLiteral("send %1,%2").arg(point->GetSourceType()).arg(point->GetSourceNumber());
    for (const cAudioRecievePoint* point : channel.GetRecievePoints())
        points << QStringLiteral("recv %1,%2").arg(point->GetTargetType()).arg(point->GetTargetNumber());
    return points;
}

// A send that feeds nothing does not give an empty list. It is linked to the no-target point,
// which appears here as the single entry INVALID_TARGET, 0.
QList<std::pair<int, int>> TargetsOf(const cAudioSendPoint* source)
{
    QList<std::pair<int, int>> targets;
    for (const cAudioRecievePoint* target : source->GetRecievePoints())
        targets << Pair(target->GetTargetType(), target->GetTargetNumber());
    return targets;
}

class tst_ChannelRouting : public QObject
{
    Q_OBJECT

private slots:
    void claimedPoints_data()
    {
        QTest::addColumn<int>("slotType");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("points");
        QTest::newRow("input 3") << int(SLOT_INPUT) << 3 << QStringList { "send 3,3", "send 4,3", "recv 1,3", "recv 2,3" };
        QTest::newRow("mono group 1") << int(SLOT_MIX) << 1
                                      << QStringList { "send 8,1", "send 17,1", "recv 14,1", "recv 4,1" };
        QTest::newRow("stereo group 1 left") << int(SLOT_MIX) << 4
                                             << QStringList { "send 9,2", "send 18,2", "recv 15,1", "recv 5,1" };
        // The two sides of a stereo mix are numbered differently for sends and receives. Sends
        // share one type and count sides, so group 1 right is 2 * 1 + 1 = 3. Receives have a type
        // for each side and keep the group number, so the left uses 15 and 5, the right 16 and 6,
        // all with number 1.
        QTest::newRow("stereo group 1 right") << int(SLOT_MIX) << 5
                                              << QStringList { "send 9,3", "send 18,3", "recv 16,1", "recv 6,1" };
        QTest::newRow("stereo aux 0 right") << int(SLOT_MIX) << 9
                                            << QStringList { "send 11,1", "send 20,1", "recv 19,0", "recv 9,0" };
        QTest::newRow("main left") << int(SLOT_MIX) << 10
                                   << QStringList { "send 12,0", "send 21,0", "recv 20,0", "recv 10,0" };
        // The main mix differs from the other stereo mixes: left and right share the receive types
        // too, and are told apart by the number 0 or 1.
        QTest::newRow("main right") << int(SLOT_MIX) << 11
                                    << QStringList { "send 12,1", "send 21,1", "recv 20,1", "recv 10,1" };
        QTest::newRow("mono matrix 1") << int(SLOT_MIX) << 13
                                       << QStringList { "send 13,1", "send 22,1", "recv 21,1", "recv 11,1" };
        QTest::newRow("stereo matrix 0 right") << int(SLOT_MIX) << 15
                                               << QStringList { "send 14,1", "send 23,1", "recv 23,0", "recv 13,0" };
        QTest::newRow("no mix") << int(SLOT_MIX) << 16 << QStringList {};
        QTest::newRow("mono FX send 1") << int(SLOT_FX_SEND) << 2 << QStringList { "send 25,1" };
        QTest::newRow("stereo FX send left") << int(SLOT_FX_SEND) << 4 << QStringList { "send 25,2" };
        // One send point serves both sides of a stereo FX send. The left slot claims it with the
        // unit number 4 / 2 = 2, so the right slot must stay empty or the point would have two
        // parents.
        QTest::newRow("stereo FX send right") << int(SLOT_FX_SEND) << 5 << QStringList {};
        // FX returns have a point for each side, numbered by the slot itself: slot 5 claims
        // receive point 5. They own no send and no insert points.
        QTest::newRow("FX return 2 right") << int(SLOT_FX_RETURN) << 5 << QStringList { "recv 3,5" };
        QTest::newRow("DCA") << int(SLOT_DCA) << 0 << QStringList {};
        QTest::newRow("IEM") << int(SLOT_MONITOR) << 1 << QStringList {};
    }
    void claimedPoints()
    {
        QFETCH(int, slotType);
        QFETCH(int, slot);
        QFETCH(QStringList, points);
        sChannelFixture fixture;
        cChannel* channel = fixture.Slot(eChannelSlotType(slotType), slot);
        QCOMPARE(PointsOf(*channel), points);
        // Configured again (as after a configuration change), it holds the same points once.
        vxtest::cReportCapture capture;
        // The channel already owns its points at this moment. Claiming them again must neither
        // duplicate them in the lists nor raise a report, so the capture starts just before this
        // call.
        channel->UpdateConfiguration(false);
        QCOMPARE(PointsOf(*channel), points);
        QVERIFY(capture.Errors().isEmpty());
    }

    // The look-ups find the first point of their group; where there is none they report and
    // answer with the no-target or no-source point, and the task builders build nothing.
    void lookUpsAndFallBacks()
    {
        sChannelFixture fixture;
        vxtest::cReportCapture capture;
        cChannel* input = fixture.Channel(STRIP_INPUT, 3);
        QCOMPARE(input->GetChannelStart(), fixture.Target(TARGET_CHANNEL_INPUTS, 3));
        QCOMPARE(input->GetInsertReturnPoint(), fixture.Target(TARGET_INPUT_INSERT_RETURNS, 3));
        QCOMPARE(input->GetInsertSendPoint(), fixture.Source(SOURCE_INPUT_INSERT_SENDS, 3));
        // An input that is not patched is a normal state: the channel has a start point, its
        // source is the no-source point, and nothing is reported. The DCA below gets the same
        // answer, but with a report, since it has no start point to ask.
        QCOMPARE(input->GetInputSource(), fixture.mPoints.GetNoSourcePoint());
        fixture.mPoints.Assign(TARGET_CHANNEL_INPUTS, 3, SOURCE_REMOTE_INPUTS, 8);
        QCOMPARE(input->GetInputSource(), fixture.Source(SOURCE_REMOTE_INPUTS, 8));
        QVERIFY(capture.Errors().isEmpty());

        cChannel* dca = fixture.Channel(STRIP_DCA, 1);
        QCOMPARE(dca->GetInputSource(), fixture.mPoints.GetNoSourcePoint());
        QVERIFY(capture.HasError("no input source found"));
        QCOMPARE(dca->GetChannelStart(), fixture.mPoints.GetNoTargetPoint());
        QVERIFY(capture.HasError("no channel start found"));
        QCOMPARE(dca->GetInsertSendPoint(), fixture.mPoints.GetNoSourcePoint());
        QVERIFY(capture.HasError("no insert send point found"));

        // An FX return has a channel start but no insert points, so it answers the first look-up
        // and fails both insert builders. An empty task list means that no routing is changed.
        cChannel* fxReturn = fixture.Channel(STRIP_FX_RETURN, 0);
        QCOMPARE(fxReturn->GetChannelStart(), fixture.Target(TARGET_FX_RETURN_INPUTS, 0));
        QVERIFY(fxReturn->CreateSetInsertSendTargetTask(fixture.Target(TARGET_LOCAL_OUTPUTS, 0)).isEmpty());
        QVERIFY(capture.HasError("Insert Send target not set."));
        QVERIFY(fxReturn->CreateSetInsertReturnSourceTask(fixture.Source(SOURCE_LOCAL_INPUTS, 0)).isEmpty());
        QVERIFY(capture.HasError("Insert Return source not set."));
        QVERIFY(dca->CreateSetInputTask(fixture.Source(SOURCE_LOCAL_INPUTS, 0)).isEmpty());
        QVERIFY(capture.HasError("Input source not set."));
        // A null source builds nothing even on a channel that does have a start point.
        QVERIFY(input->CreateSetInputTask(nullptr).isEmpty());
    }

    // A mono input inserted into an FX unit: its insert send feeds both unit inputs (and nothing
    // it fed before), its insert return comes from the unit, and the insert return the unit fed
    // before is unpatched; what else the unit feeds stays. Inserting a stereo pair into the unit
    // then takes the unit from the mono input.
    void insertIntoAnFXUnit()
    {
        // Linked pair 2 joins inputs 2 * 2 = 4 and 5. Input 3 stays mono, so the same unit can be
        // offered first to a mono and then to a stereo strip.
        sChannelFixture fixture(channeltest::StandardMixer(), channeltest::LinkedPairs({ 2 }));
        Manager& points = fixture.mPoints;
        cFXUnitDouble unit(points, 1);
        // Three patches exist before the insert, one for each rule: insert return 7 is fed by the
        // unit and must be released, channel input 9 is fed by the same output but is no insert
        // and must stay, and local output 5 hangs on the insert send of input 3 and must be freed.
        points.Assign(TARGET_INPUT_INSERT_RETURNS, 7, SOURCE_FX_UNIT_OUTPUTS, 8);
        points.Assign(TARGET_CHANNEL_INPUTS, 9, SOURCE_FX_UNIT_OUTPUTS, 8);
        points.Assign(TARGET_LOCAL_OUTPUTS, 5, SOURCE_INPUT_INSERT_SENDS, 3);

        cChannel* input = fixture.Channel(STRIP_INPUT, 3);
        // The spies are created after the patches above, so that they count only what SetInserts()
        // causes.
        QSignalSpy insertSend(input, &cChannel::InsertSendPointUpdated);
        QSignalSpy insertReturn(input, &cChannel::InsertReturnRecievePointUpdated);
        QSignalSpy start(input, &cChannel::ChannelStartRecievePointUpdated);
        // The argument holds left target, right target, left source and right source. A mono strip
        // sends to both targets but returns from the left source only, here output 8.
        input->SetInserts({ unit.Input(0), unit.Input(1), unit.Output(0), unit.Output(1) });
        // The expected list needs its own parentheses, because the macro would otherwise split it
        // at the comma between the template arguments.
        QCOMPARE(TargetsOf(input->GetInsertSendPoint()),
                 (QList<std::pair<int, int>> { Pair(TARGET_FX_UNIT_INPUTS, 4), Pair(TARGET_FX_UNIT_INPUTS, 5) }));
        QCOMPARE(fixture.SourceOf(TARGET_INPUT_INSERT_RETURNS, 3), Pair(SOURCE_FX_UNIT_OUTPUTS, 8));
        QCOMPARE(fixture.SourceOf(TARGET_INPUT_INSERT_RETURNS, 7), Pair(SOURCE_MUTED_CHANNEL, 0));
        QCOMPARE(fixture.SourceOf(TARGET_CHANNEL_INPUTS, 9), Pair(SOURCE_FX_UNIT_OUTPUTS, 8));
        QCOMPARE(fixture.SourceOf(TARGET_LOCAL_OUTPUTS, 5), Pair(SOURCE_MUTED_CHANNEL, 0));
        // The insert send loses one target and gains two, yet signals once, so the change has to
        // arrive as one update. The channel input is not touched and its spy stays at 0.
        QCOMPARE(insertSend.count(), 1);
        QCOMPARE(insertReturn.count(), 1);
        QCOMPARE(start.count(), 0);

        // Now each side uses its own points: send 4 feeds unit input 4 and send 5 feeds unit input
        // 5, while outputs 8 and 9 go to returns 4 and 5. Input 3 loses both directions, its
        // return going to the muted source and its send to the no-target point.
        fixture.Channel(STRIP_INPUT, 4)->SetInserts({ unit.Input(0), unit.Input(1), unit.Output(0), unit.Output(1) });
        QCOMPARE(fixture.SourceOf(TARGET_INPUT_INSERT_RETURNS, 3), Pair(SOURCE_MUTED_CHANNEL, 0));
        QCOMPARE(TargetsOf(input->GetInsertSendPoint()), (QList<std::pair<int, int>> { Pair(INVALID_TARGET, 0) }));
        QCOMPARE(fixture.SourceOf(TARGET_FX_UNIT_INPUTS, 4), Pair(SOURCE_INPUT_INSERT_SENDS, 4));
        QCOMPARE(fixture.SourceOf(TARGET_FX_UNIT_INPUTS, 5), Pair(SOURCE_INPUT_INSERT_SENDS, 5));
        QCOMPARE(fixture.SourceOf(TARGET_INPUT_INSERT_RETURNS, 4), Pair(SOURCE_FX_UNIT_OUTPUTS, 8));
        QCOMPARE(fixture.SourceOf(TARGET_INPUT_INSERT_RETURNS, 5), Pair(SOURCE_FX_UNIT_OUTPUTS, 9));
    }

    // A stereo insert with one point for both sides is reported and still built.
    void stereoInsertOnOnePoint()
    {
        sChannelFixture fixture;
        vxtest::cReportCapture capture;
        cChannel* group = fixture.Channel(STRIP_STEREO_GROUP, 1);
        cAudioRecievePoint* output = fixture.Target(TARGET_LOCAL_OUTPUTS, 2);
        // Both targets are the same output, while the two sources differ. A target has one source,
        // so the right side, assigned last, keeps it: send 2 * 1 + 1 = 3. The returns are not
        // affected and take inputs 0 and 1.
        group->SetInserts({ output, output, fixture.Source(SOURCE_LOCAL_INPUTS, 0), fixture.Source(SOURCE_LOCAL_INPUTS, 1) });
        // The report counts groups from 1, so strip number 1 appears as 2.
        QVERIFY(capture.HasError("Attempt to setup insert for Group :  2,  with LHS == RHS"));
        QCOMPARE(fixture.SourceOf(TARGET_LOCAL_OUTPUTS, 2), Pair(SOURCE_STEREO_GROUP_INSERT_SENDS, 3));
        QCOMPARE(fixture.SourceOf(TARGET_STEREO_GROUP_INSERT_RETURNS_LEFT, 1), Pair(SOURCE_LOCAL_INPUTS, 0));
        QCOMPARE(fixture.SourceOf(TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT, 1), Pair(SOURCE_LOCAL_INPUTS, 1));
    }
};

VX_TEST_CLASS(tst_ChannelRouting)
} // namespace tst_channelrouting
#include "tst_channelrouting.moc"
