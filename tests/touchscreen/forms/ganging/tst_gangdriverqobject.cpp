// The gang driver: its starting record, the one send per tick of the latest record, the empty
// gang on the wire, a change made before the model answered the link, records received and
// payloads too short to read.
#include "net/core/registryrouter.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/ganging/gangdriverqobject.h"
#include "touchscreen/forms/ganging/gangingtesthelpers.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_gangdriverqobject {

using gangingtest::GangRecord;

sChannelStripKey Key(int type, int number)
{
    return { eChannelStripType(type), UBYTE(number) };
}

// The model answers the driver's link with the gang it holds (as "Channel Ganging" does); without
// `answersLink` its answer is left to the test.
struct sDriverRig
{
    explicit sDriverRig(bool answersLink = true)
    {
        if (answersLink)
            mGanging.SetValue(0x1002, GangRecord(0, {}));
        cRegistryLocker lock;
        mDriver = std::make_unique<cGangDriverQObject>(2);
    }
    ~sDriverRig()
    {
        cRegistryLocker lock;
        mDriver.reset();
    }
    void Drain() { mRuntime.Drain(); }

    vxtest::cTestRuntime mRuntime;
    vxtest::cFakeModelObject mGanging { "Channel Ganging", 9 };
    std::unique_ptr<cGangDriverQObject> mDriver;
};

class tst_GangDriverQObject : public QObject
{
    Q_OBJECT

private slots:
    void newDriverReportsTheResetRecord()
    {
        sDriverRig rig;
        QCOMPARE(rig.mDriver->GetObjectName(), "Ganging Form Gang Driver 2");
        QVERIFY(rig.mDriver->GetMembers().isEmpty());
        cGangDriverQObject::tAttributes expected {};
        expected[9] = expected[10] = 1;
        QCOMPARE(rig.mDriver->GetAttributes(), expected);
    }

    void settersSendOnceOnTheTick()
    {
        sDriverRig rig;
        rig.Drain();
        cGangDriverQObject::tAttributes flags {};
        flags[0] = 1;
        rig.mDriver->SetMembersAndAttributes({ Key(1, 4), Key(1, 9) }, flags);
        rig.mDriver->SetMembers({ Key(2, 1) });
        rig.mRuntime.TickPass();
        rig.Drain();
        const auto received = rig.mGanging.Received(0x1002);
        QCOMPARE(int(received.size()), 1);
        QCOMPARE(int(received.front().GetLength()), 22);
        std::vector<UBYTE> expected = GangRecord(2, { 1 }, { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
        QCOMPARE(vxtest::PayloadOf(received.front()), expected);
        rig.mRuntime.TickPass();
        rig.Drain();
        QCOMPARE(rig.mGanging.Count(0x1002), 1);

        // An empty list: type 0 and eight empty slots.
        rig.mGanging.Clear();
        rig.mDriver->SetMembers({});
        rig.mRuntime.TickPass();
        rig.Drain();
        const std::vector<UBYTE> sent = rig.mGanging.Value(0x1002);
        QCOMPARE(std::vector<UBYTE>(sent.begin(), sent.begin() + 9),
                 std::vector<UBYTE>({ 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }));
    }

    // A change made before the model has answered the link (the builder links the driver some
    // time after the page made it) is sent once the answer is in, and the answer, older than the
    // change, does not replace it.
    void changeBeforeTheModelAnsweredIsKept_data()
    {
        QTest::addColumn<bool>("answerWithTheLink");
        QTest::newRow("before the link") << true;
        QTest::newRow("linked, the answer after a tick") << false;
    }
    void changeBeforeTheModelAnsweredIsKept()
    {
        QFETCH(bool, answerWithTheLink);
        sDriverRig rig(answerWithTheLink);
        QSignalSpy spy(rig.mDriver.get(), &cGangDriverQObject::ReceivedNewGangSettings);
        if (!answerWithTheLink)
            rig.Drain();
        rig.mDriver->SetMembers({ Key(1, 0), Key(1, 2) });
        rig.mRuntime.TickPass();
        rig.Drain();
        if (!answerWithTheLink) {
            rig.mGanging.Send(0x1002, GangRecord(0, {}));
            rig.Drain();
        }
        QCOMPARE(rig.mDriver->GetMembers(), QList<sChannelStripKey>({ Key(1, 0), Key(1, 2) }));
        rig.mRuntime.TickPass();
        rig.Drain();
        QCOMPARE(rig.mGanging.Count(0x1002), 1);
        QCOMPARE(rig.mGanging.Value(0x1002), GangRecord(1, { 0, 2 }));
        QCOMPARE(rig.mDriver->GetMembers(), QList<sChannelStripKey>({ Key(1, 0), Key(1, 2) }));
        QCOMPARE(spy.count(), 0);

        // Later records from the model are taken as before.
        rig.mGanging.Send(0x1002, GangRecord(1, { 5 }));
        rig.Drain();
        QCOMPARE(rig.mDriver->GetMembers(), QList<sChannelStripKey>({ Key(1, 5) }));
        QCOMPARE(spy.count(), 1);
    }

    void receivedRecordsAndShortPayloads()
    {
        sDriverRig rig;
        rig.mGanging.SetValue(0x1002, GangRecord(1, { 3, 7 }));
        QSignalSpy spy(rig.mDriver.get(), &cGangDriverQObject::ReceivedNewGangSettings);
        rig.Drain();
        QCOMPARE(spy.count(), 1);
        const QList<sChannelStripKey> members = rig.mDriver->GetMembers();
        QCOMPARE(members.size(), 2);
        QCOMPARE(members[0], Key(1, 3));
        QCOMPARE(members[1], Key(1, 7));
        QVERIFY(rig.mDriver->IsChannelInGang(Key(1, 7)));
        QVERIFY(!rig.mDriver->IsChannelInGang(Key(2, 7)));

        // The model empties the slot of a right channel that a stereo link took out of the gang
        // and leaves the members after it where they are: they are still members.
        rig.mGanging.Send(0x1002, GangRecord(1, { 4, 0xFF, 6 }));
        rig.Drain();
        QCOMPARE(rig.mDriver->GetMembers(), QList<sChannelStripKey>({ Key(1, 4), Key(1, 6) }));
        QVERIFY(rig.mDriver->IsChannelInGang(Key(1, 6)));
        rig.mGanging.Send(0x1002, GangRecord(1, { 3, 7 }));
        rig.Drain();
        QCOMPARE(spy.count(), 3);

        vxtest::cReportCapture reports;
        rig.mRuntime.Post(vxtest::MakeMessage(rig.mDriver->GetHandle(), 0x1000, { 1, 2, 3 }));
        rig.Drain();
        QCOMPARE(reports.Errors().size(), 1);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(rig.mDriver->GetMembers().size(), 2);
    }
};

VX_TEST_CLASS(tst_GangDriverQObject)

} // namespace tst_gangdriverqobject

#include "tst_gangdriverqobject.moc"
