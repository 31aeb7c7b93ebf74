// The point manager: the points it makes and how they start, look-ups out of range, the refused
// placeholder tasks, transactions with their change events (once, after the task mutex is free,
// nested ones folded into the outer), point parents with re-patching, and transactions on two
// threads at once.
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiorecievepointparent.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendpointparent.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/routingtestdoubles.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <future>
#include <memory>
#include <thread>

namespace tst_audiosendrecievepointmanager {

using Manager = cAudioSendRecievePointManager;

// A receive-point parent that counts its change calls and, when asked to re-patch, runs the
// transaction it was given (a nested one).
class cTestRecieveParent : public cAudioRecievePointParent
{
public:
    explicit cTestRecieveParent(eAudioPointParentType type = PARENT_CHANNEL)
        : cAudioRecievePointParent(type)
    {
    }
    void RecievePointsChanged() override
    {
        ++mChangedCalls;
        for (cAudioRecievePoint* point : GetRecievePoints()) {
            if (point->HasChanged(this))
                mChangedPoints << point;
        }
    }
    void RepatchPoints() override
    {
        ++mRepatchCalls;
        if (mRepatch)
            mRepatch();
    }

    std::function<void()> mRepatch;
    int mChangedCalls = 0;
    int mRepatchCalls = 0;
    QList<cAudioRecievePoint*> mChangedPoints;
};

class cTestSendParent : public cAudioSendPointParent
{
public:
    explicit cTestSendParent(eAudioPointParentType type = PARENT_FX_UNIT)
        : cAudioSendPointParent(type)
    {
    }
    void SendPointsChanged() override { ++mChangedCalls; }
    QString GetParentName() const override { return QStringLiteral("Stage Box Input 3"); }
    int mChangedCalls = 0;
};

class tst_AudioSendRecievePointManager : public QObject
{
    Q_OBJECT

private slots:
    // Every point exists once, every target is unpatched and every source holds the placeholder;
    // unknown points come back as the placeholders with a report; the placeholders cannot be
    // unassigned or patched.
    void startsUnpatched()
    {
        routingtest::sRoutingFixture fixture;
        vxtest::cReportCapture capture;
        Manager& manager = fixture.mManager;
        QCOMPARE(QByteArray(manager.GetObjectName()), QByteArray("Audio Send Recieve Point Manager"));

        cAudioSendPoint* noSource = manager.GetNoSourcePoint();
        cAudioRecievePoint* noTarget = manager.GetNoTargetPoint();
        QCOMPARE(noSource->GetSourceType(), SOURCE_MUTED_CHANNEL);
        QCOMPARE(noTarget->GetTargetType(), INVALID_TARGET);

        int sends = 0;
        for (int type = 0; type < kNumberOfAudioSourceTypes; ++type) {
            const auto sourceType = static_cast<eAudioSourceType>(type);
            for (int n = 0; n < manager.GetNumberOfSendPoints(sourceType); ++n, ++sends) {
                cAudioSendPoint* point = manager.GetSendPoint(sourceType, UBYTE(n));
                QCOMPARE(point->GetAudioSource(), (sAudioSource { sourceType, UBYTE(n) }));
                if (point != noSource)
                    QCOMPARE(point->GetRecievePoints(), QList<cAudioRecievePoint*> { noTarget });
            }
        }
        int recieves = 0;
        for (int type = 0; type < kNumberOfAudioTargetTypes; ++type) {
            const auto targetType = static_cast<eAudioTargetType>(type);
            for (int n = 0; n < manager.GetNumberOfRecievePoints(targetType); ++n, ++recieves) {
                cAudioRecievePoint* point = manager.GetRecievePoint(targetType, UBYTE(n));
                QCOMPARE(point->GetAudioTarget(), (sAudioTarget { targetType, UBYTE(n) }));
                QCOMPARE(point->GetSendPoint(), noSource);
            }
        }
        QCOMPARE(sends, 656);
        QCOMPARE(recieves, 546);
        // Every target but the no-target point, which only fills otherwise empty lists.
        QCOMPARE(int(noSource->GetRecievePoints().size()), 545);
        QVERIFY(!noSource->GetRecievePoints().contains(noTarget));
        QCOMPARE(noTarget->GetSendPoint(), noSource);
        QVERIFY(capture.Errors().isEmpty());

        QCOMPARE(manager.GetSendPoint(SOURCE_MIX_INSERT_SENDS, 0), noSource);
        QCOMPARE(capture.CountErrors("SourceType out of range: Type 7, Num: 0"), 1);
        QCOMPARE(manager.GetSendPoint(static_cast<eAudioSourceType>(30), 0), noSource);
        QCOMPARE(capture.CountErrors("SourceType out of range: 30"), 1);
        QCOMPARE(manager.GetRecievePoint(TARGET_CHANNEL_INPUTS, 48), noTarget);
        QCOMPARE(capture.CountErrors("TargetNumber out of range: Type 1, Num: 48"), 1);
        QCOMPARE(manager.GetRecievePoint(static_cast<eAudioTargetType>(200), 0), noTarget);
        QCOMPARE(capture.CountErrors("TargetType out of range: 200"), 1);

        QSignalSpy noSourceChanged(noSource, &cAudioSendPoint::RecievePointHasChanged);
        manager.UnassignTarget(INVALID_TARGET, 0);
        QCOMPARE(capture.CountErrors("Attempt to unassign INVALID_TARGET"), 1);
        manager.UnassignSource(SOURCE_MUTED_CHANNEL, 0);
        QCOMPARE(capture.CountErrors("Attempt to unassign SOURCE_MUTED_CHANNEL"), 1);
        manager.Assign(INVALID_TARGET, 0, SOURCE_REMOTE_INPUTS, 1);
        QCOMPARE(capture.CountErrors("Attempt to assign INVALID_TARGET"), 1);
        QCOMPARE(noTarget->GetSendPoint(), noSource);
        QCOMPARE(manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 1)->GetRecievePoints(),
                 QList<cAudioRecievePoint*> { noTarget });
        QCOMPARE(int(noSource->GetRecievePoints().size()), 545);
        QCOMPARE(noSourceChanged.count(), 0);
    }

    // One assign: the placeholder leaves the source's list, the target leaves the no-source
    // point's list, each changed point signals once, after the task mutex is free (a transaction
    // on another thread started from the signal completes), and the change reaches the
    // subscribers of the routing parameter on the next tick. The same assign again changes
    // nothing and sends nothing.
    void assignSignalsOnceAfterTheTransaction()
    {
        routingtest::sRoutingFixture fixture;
        vxtest::cReportCapture capture;
        Manager& manager = fixture.mManager;
        vxtest::cRecordingProbe probe("Routing Probe", 3);
        fixture.mRuntime.Subscribe(manager, 0x1000, probe, 0x1000);
        fixture.mRuntime.Subscribe(manager, 0x1002, probe, 0x1002);

        cAudioRecievePoint* target = manager.GetRecievePoint(TARGET_CHANNEL_INPUTS, 5);
        cAudioSendPoint* source = manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 10);
        QSignalSpy targetChanged(target, &cAudioRecievePoint::SendPointHasChanged);
        QSignalSpy sourceChanged(source, &cAudioSendPoint::RecievePointHasChanged);
        QSignalSpy noSourceChanged(manager.GetNoSourcePoint(), &cAudioSendPoint::RecievePointHasChanged);
        QSignalSpy targetSourceName(target, &cAudioRecievePoint::SendPointsParentBasedNameChanged);

        bool otherThreadDone = false;
        connect(target, &cAudioRecievePoint::SendPointHasChanged, this, [&] {
            if (otherThreadDone)
                return;
            auto other = std::make_shared<std::promise<void>>();
            std::future<void> done = other->get_future();
            std::thread([other, &manager] {
                manager.Assign(TARGET_INPUT_INSERT_RETURNS, 0, SOURCE_INPUT_INSERT_SENDS, 0);
                other->set_value();
            }).detach();
            otherThreadDone = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        });

        manager.Assign(TARGET_CHANNEL_INPUTS, 5, SOURCE_REMOTE_INPUTS, 10);
        QVERIFY(otherThreadDone);
        QCOMPARE(target->GetSendPoint(), source);
        QCOMPARE(source->GetRecievePoints(), QList<cAudioRecievePoint*> { target });
        QVERIFY(!manager.GetNoSourcePoint()->GetRecievePoints().contains(target));
        QCOMPARE(manager.GetRecievePoint(TARGET_INPUT_INSERT_RETURNS, 0)->GetSendPoint(),
                 manager.GetSendPoint(SOURCE_INPUT_INSERT_SENDS, 0));
        QCOMPARE(targetChanged.count(), 1);
        QCOMPARE(sourceChanged.count(), 1);
        QCOMPARE(noSourceChanged.count(), 2); // this transaction and the other thread's
        QCOMPARE(targetSourceName.count(), 1);
        QCOMPARE(targetSourceName.at(0).at(0).toString(), source->GetParentBasedName());

        fixture.mRuntime.TickPass();
        QCOMPARE(probe.Count(0x1000), 1);
        QCOMPARE(probe.Count(0x1002), 1);
        const cVXNetMessage inputs = probe.ReceivedWithMethod(0x1000).at(0);
        QCOMPARE(inputs.GetLength(), UWORD(96));
        QCOMPARE(inputs.GetUBYTE(10), UBYTE(SOURCE_REMOTE_INPUTS));
        QCOMPARE(inputs.GetUBYTE(11), UBYTE(10));

        probe.Clear();
        manager.Assign(TARGET_CHANNEL_INPUTS, 5, SOURCE_REMOTE_INPUTS, 10);
        QCOMPARE(targetChanged.count(), 1);
        QCOMPARE(sourceChanged.count(), 1);
        fixture.mRuntime.TickPass();
        QCOMPARE(int(probe.Received().size()), 0);
        QVERIFY(capture.Errors().isEmpty());
    }

    // A parent claimed with re-patching: its re-patch runs a nested transaction, whose change
    // comes out in the one event of the outer transaction. Only the parent clears a point's
    // changed flag.
    void nestedRepatchGivesOneEvent()
    {
        routingtest::sRoutingFixture fixture;
        Manager& manager = fixture.mManager;
        cTestRecieveParent parent;
        parent.ClaimRecievePoint(TARGET_CHANNEL_INPUTS, 5, &manager, true);
        parent.ClaimRecievePoint(TARGET_INPUT_INSERT_RETURNS, 5, &manager, false);
        cAudioRecievePoint* input = manager.GetRecievePoint(TARGET_CHANNEL_INPUTS, 5);
        cAudioRecievePoint* insertReturn = manager.GetRecievePoint(TARGET_INPUT_INSERT_RETURNS, 5);
        QCOMPARE(input->GetParentType(), PARENT_CHANNEL);
        parent.mRepatch = [&] {
            manager.Assign(TARGET_INPUT_INSERT_RETURNS, 5, SOURCE_INPUT_INSERT_SENDS, 5);
        };
        QSignalSpy insertReturnChanged(insertReturn, &cAudioRecievePoint::SendPointHasChanged);
        QSignalSpy inputChanged(input, &cAudioRecievePoint::SendPointHasChanged);

        manager.Assign(TARGET_CHANNEL_INPUTS, 5, SOURCE_REMOTE_INPUTS, 10);
        QCOMPARE(parent.mRepatchCalls, 1); // the nested assign does not queue it again
        QCOMPARE(parent.mChangedCalls, 1);
        QCOMPARE(parent.mChangedPoints, (QList<cAudioRecievePoint*> { input, insertReturn }));
        QCOMPARE(inputChanged.count(), 1);
        QCOMPARE(insertReturnChanged.count(), 1);
        QCOMPARE(insertReturn->GetSendPoint(), manager.GetSendPoint(SOURCE_INPUT_INSERT_SENDS, 5));
        QVERIFY(!input->HasChanged(&parent)); // cleared by the parent

        // Another asker reads the flag without clearing it.
        manager.UnassignTarget(TARGET_INPUT_INSERT_RETURNS, 5);
        QCOMPARE(parent.mChangedCalls, 2);
        cAudioRecievePoint* unclaimed = manager.GetRecievePoint(TARGET_INPUT_INSERT_RETURNS, 6);
        manager.Assign(TARGET_INPUT_INSERT_RETURNS, 6, SOURCE_INPUT_INSERT_SENDS, 6);
        QVERIFY(unclaimed->HasChanged(nullptr));
        QVERIFY(unclaimed->HasChanged(&parent));
        QVERIFY(unclaimed->HasChanged(&parent));

        // An empty task list is a transaction that changes nothing: no change calls.
        QList<Manager::sASRPMTask> none;
        manager.ActionTasks(none);
        QCOMPARE(parent.mChangedCalls, 2);
        QCOMPARE(insertReturnChanged.count(), 2);

        // A re-patch asked for directly is a transaction of its own, with its one event.
        manager.RunRepatch(&parent);
        QCOMPARE(parent.mRepatchCalls, 2);
        QCOMPARE(parent.mChangedCalls, 3);
        QCOMPARE(insertReturnChanged.count(), 3);
        manager.AssignSendPoint(input, manager.GetSendPoint(SOURCE_IO_PORT_INPUTS, 1));
        QCOMPARE(input->GetSendPoint(), manager.GetSendPoint(SOURCE_IO_PORT_INPUTS, 1));
    }

    // Unassigning a source sends all its targets back to the no-source point; the task list is
    // consumed; the parents' unassign tasks unpatch what they own.
    void unassignTasks()
    {
        routingtest::sRoutingFixture fixture;
        Manager& manager = fixture.mManager;
        QList<Manager::sASRPMTask> tasks {
            manager.CreateAssignTask(TARGET_LOCAL_OUTPUTS, 0, SOURCE_REMOTE_INPUTS, 10),
            manager.CreateAssignTask(TARGET_CHANNEL_INPUTS, 3, SOURCE_REMOTE_INPUTS, 10),
            manager.CreateAssignTask(TARGET_FX_UNIT_INPUTS, 2, SOURCE_REMOTE_INPUTS, 10),
            manager.CreateAssignTask(TARGET_REMOTE_OUTPUTS, 7, SOURCE_MAIN_OUTPUTS, 0),
        };
        manager.ActionTasks(tasks);
        QVERIFY(tasks.isEmpty());
        cAudioSendPoint* source = manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 10);
        QCOMPARE(source->GetRecievePoints().size(), 3);

        manager.UnassignSource(SOURCE_REMOTE_INPUTS, 10);
        QCOMPARE(source->GetRecievePoints(), QList<cAudioRecievePoint*> { manager.GetNoTargetPoint() });
        for (auto [type, number] : { std::pair { TARGET_LOCAL_OUTPUTS, 0 }, std::pair { TARGET_CHANNEL_INPUTS, 3 },
                                     std::pair { TARGET_FX_UNIT_INPUTS, 2 } }) {
            cAudioRecievePoint* target = manager.GetRecievePoint(type, UBYTE(number));
            QCOMPARE(target->GetSendPoint(), manager.GetNoSourcePoint());
            QVERIFY(manager.GetNoSourcePoint()->GetRecievePoints().contains(target));
        }

        cTestRecieveParent targets(PARENT_SOCKET);
        targets.ClaimRecievePoint(TARGET_REMOTE_OUTPUTS, 7, &manager, false);
        cTestSendParent sources(PARENT_SOCKET);
        sources.ClaimSendPoint(SOURCE_MAIN_OUTPUTS, 1, &manager, false);
        manager.Assign(TARGET_REMOTE_OUTPUTS, 8, SOURCE_MAIN_OUTPUTS, 1);
        QList<Manager::sASRPMTask> unassign = targets.CreateUnassignTasks() + sources.CreateUnassignTasks();
        QCOMPARE(unassign.size(), 2);
        QCOMPARE(unassign.at(0).mKind, Manager::ASRPM_TASK_UNASSIGN_TARGET);
        QCOMPARE(unassign.at(1).mKind, Manager::ASRPM_TASK_UNASSIGN_SOURCE);
        manager.ActionTasks(unassign);
        QCOMPARE(manager.GetRecievePoint(TARGET_REMOTE_OUTPUTS, 7)->GetSendPoint(), manager.GetNoSourcePoint());
        QCOMPARE(manager.GetRecievePoint(TARGET_REMOTE_OUTPUTS, 8)->GetSendPoint(), manager.GetNoSourcePoint());
        QCOMPARE(sources.mChangedCalls, 2);
        QVERIFY(cTestRecieveParent(PARENT_CHANNEL).CreateUnassignTasks().isEmpty());
    }

    // Claiming and releasing: a second parent takes the point with a report, a socket names its
    // points, a released point has no parent; re-patching in the order of the parent kinds; a
    // parent that goes while a transaction has it recorded and queued is forgotten by the manager.
    void parentsClaimAndRelease()
    {
        routingtest::sRoutingFixture fixture;
        vxtest::cReportCapture capture;
        Manager& manager = fixture.mManager;
        cAudioSendPoint* point = manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 2);
        {
            cTestSendParent socket(PARENT_SOCKET);
            socket.ClaimSendPoint(SOURCE_REMOTE_INPUTS, 2, &manager, false);
            QCOMPARE(point->GetParent(), static_cast<cAudioSendPointParent*>(&socket));
            QCOMPARE(point->GetParentType(), PARENT_SOCKET);
            QCOMPARE(point->GetParentBasedName(), QStringLiteral("Stage Box Input 3"));
            QVERIFY(capture.Errors().isEmpty());

            cTestSendParent unit(PARENT_FX_UNIT);
            unit.ClaimSendPoint(SOURCE_REMOTE_INPUTS, 2, &manager, false);
            QCOMPARE(capture.CountErrors("Parent already set"), 1);
            QCOMPARE(point->GetParentType(), PARENT_FX_UNIT);
            unit.ReleaseSendPoints();
            QCOMPARE(point->GetParentType(), PARENT_NONE);
            QVERIFY(unit.GetSendPoints().isEmpty());
            unit.ReleaseSendPoints();
        }
        QCOMPARE(point->GetParent(), static_cast<cAudioSendPointParent*>(nullptr));

        // A socket re-patches a channel input: the channel, queued by that nested transaction, is
        // served within the same outer transaction.
        cTestRecieveParent channel(PARENT_CHANNEL);
        cTestRecieveParent socket(PARENT_SOCKET);
        channel.ClaimRecievePoint(TARGET_CHANNEL_INPUTS, 9, &manager, true);
        socket.ClaimRecievePoint(TARGET_REMOTE_OUTPUTS, 9, &manager, true);
        socket.mRepatch = [&] { manager.Assign(TARGET_CHANNEL_INPUTS, 9, SOURCE_REMOTE_INPUTS, 9); };
        manager.Assign(TARGET_REMOTE_OUTPUTS, 9, SOURCE_REMOTE_INPUTS, 9);
        QCOMPARE(socket.mRepatchCalls, 1);
        QCOMPARE(channel.mRepatchCalls, 1);
        QCOMPARE(channel.mChangedCalls, 1);
        QCOMPARE(socket.mChangedCalls, 1);

        // A parent that goes during a transaction that recorded it is not told afterwards.
        auto doomed = std::make_unique<cTestRecieveParent>(PARENT_SOCKET);
        doomed->ClaimRecievePoint(TARGET_REMOTE_OUTPUTS, 10, &manager, true);
        channel.mRepatch = [&] { doomed.reset(); };
        QList<Manager::sASRPMTask> tasks { manager.CreateAssignTask(TARGET_REMOTE_OUTPUTS, 10, SOURCE_REMOTE_INPUTS, 1),
                                           manager.CreateAssignTask(TARGET_CHANNEL_INPUTS, 9, SOURCE_REMOTE_INPUTS, 2) };
        manager.ActionTasks(tasks);
        QVERIFY(!doomed);
        QCOMPARE(channel.mChangedCalls, 2);
        QCOMPARE(manager.GetRecievePoint(TARGET_REMOTE_OUTPUTS, 10)->GetParent(),
                 static_cast<cAudioRecievePointParent*>(nullptr));
        manager.UnassignTarget(TARGET_REMOTE_OUTPUTS, 10);
    }

    // Targets sorted for listing: by the rank of their type, then by number.
    void recievePointOrder()
    {
        routingtest::sRoutingFixture fixture;
        Manager& manager = fixture.mManager;
        const QList<std::pair<eAudioTargetType, int>> given { { TARGET_TALKBACK, 0 },
                                                              { TARGET_CHANNEL_INPUTS, 5 },
                                                              { TARGET_FX_UNIT_INPUTS, 3 },
                                                              { TARGET_CHANNEL_INPUTS, 2 },
                                                              { INVALID_TARGET, 0 } };
        QList<cAudioRecievePoint*> points;
        for (auto [type, number] : given)
            points << manager.GetRecievePoint(type, UBYTE(number));
        std::sort(points.begin(), points.end(), RecievePointLessThan);
        QList<sAudioTarget> sorted;
        for (const cAudioRecievePoint* point : points)
            sorted << point->GetAudioTarget();
        QCOMPARE(sorted, (QList<sAudioTarget> { { TARGET_FX_UNIT_INPUTS, 3 }, { TARGET_CHANNEL_INPUTS, 2 },
                                                { TARGET_CHANNEL_INPUTS, 5 }, { TARGET_TALKBACK, 0 },
                                                { INVALID_TARGET, 0 } }));
        QVERIFY(!RecievePointLessThan(points.at(0), points.at(0)));
    }

    // Transactions on two threads at once leave consistent links: every target in exactly the
    // list of its source.
    void transactionsOnTwoThreads()
    {
        routingtest::sRoutingFixture fixture;
        Manager& manager = fixture.mManager;
        std::thread other([&] {
            for (int round = 0; round < 20; ++round) {
                for (UBYTE n = 0; n < 64; ++n)
                    manager.Assign(TARGET_REMOTE_OUTPUTS, n, SOURCE_IO_PORT_INPUTS, UBYTE((n + round) % 64));
            }
        });
        for (int round = 0; round < 20; ++round) {
            for (UBYTE n = 0; n < 64; ++n) {
                manager.Assign(TARGET_IO_PORT_OUTPUTS, n, SOURCE_IO_PORT_INPUTS, UBYTE((n * 3 + round) % 64));
                if (n % 16 == 0)
                    manager.UnassignSource(SOURCE_IO_PORT_INPUTS, UBYTE(round));
            }
        }
        other.join();
        for (int type = 0; type < kNumberOfAudioTargetTypes; ++type) {
            const auto targetType = static_cast<eAudioTargetType>(type);
            for (int n = 0; n < manager.GetNumberOfRecievePoints(targetType); ++n) {
                cAudioRecievePoint* target = manager.GetRecievePoint(targetType, UBYTE(n));
                if (target != manager.GetNoTargetPoint())
                    QCOMPARE(target->GetSendPoint()->GetRecievePoints().count(target), 1);
            }
        }
        for (UBYTE n = 0; n < 64; ++n) {
            for (cAudioRecievePoint* target : manager.GetSendPoint(SOURCE_IO_PORT_INPUTS, n)->GetRecievePoints()) {
                if (target != manager.GetNoTargetPoint())
                    QCOMPARE(target->GetSendPoint(), manager.GetSendPoint(SOURCE_IO_PORT_INPUTS, n));
            }
        }
    }
};

VX_TEST_CLASS(tst_AudioSendRecievePointManager)

} // namespace tst_audiosendrecievepointmanager

#include "tst_audiosendrecievepointmanager.moc"
