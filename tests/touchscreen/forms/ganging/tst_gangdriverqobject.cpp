// The gang driver: its starting record, the one send per tick of the latest record, the empty
// gang on the wire, records received and payloads too short to read.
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

struct sDriverRig
{
    sDriverRig()
    {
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

class TestGangDriverQObject : public QObject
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

VX_TEST_CLASS(TestGangDriverQObject)

} // namespace tst_gangdriverqobject

#include "tst_gangdriverqobject.moc"
