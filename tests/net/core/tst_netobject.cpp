#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_netobject {

using vxtest::cRecordingProbe;
using vxtest::MakeMessage;
using vxtest::MakeSubscription;

class TestNetObject : public QObject
{
    Q_OBJECT
private slots:
    void subscribersAreInformedNewestFirstButNotTheSender()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 2, true);
        cRecordingProbe a("A"), b("B"), c("C");
        runtime.Subscribe(source, PARAMETER_BASE, a, PARAMETER_BASE);
        runtime.Subscribe(source, PARAMETER_BASE, b, PARAMETER_BASE);
        runtime.Subscribe(source, PARAMETER_BASE, c, PARAMETER_BASE);
        QCOMPARE(a.Count(M_OBJECT_ADD_TO_DELETE_LIST), 1);

        // A change from B reaches C and A, newest first, never back to B.
        runtime.Post(MakeMessage(source.GetHandle(), PARAMETER_BASE, { 0x12, 0x34 }, b.GetHandle()));
        runtime.Drain();
        QCOMPARE(c.Count(PARAMETER_BASE), 1);
        QCOMPARE(a.Count(PARAMETER_BASE), 1);
        QCOMPARE(b.Count(PARAMETER_BASE), 0);
        const cVXNetMessage informed = c.ReceivedWithMethod(PARAMETER_BASE).front();
        QCOMPARE(informed.GetSource(), source.GetHandle());
        QCOMPARE(informed.GetUWORD(0), UWORD(0x1234));

        // From a sender that is not subscribed every subscriber hears it, C first.
        struct cOrderProbe : cNetObject {
            cOrderProbe(const char* n, QList<QString>* log) : cNetObject(n, 1, false, false), mLog(log) {}
            ~cOrderProbe() override { Unregister(); }
            void EntrypointMessage(cVXNetMessage& m) override
            {
                if (m.GetMethod() == PARAMETER_BASE) *mLog << GetObjectName(); else cNetObject::EntrypointMessage(m);
            }
            QList<QString>* mLog;
        };
        QList<QString> log;
        cRecordingProbe source2("Source 2", 1, true);
        cOrderProbe x("X", &log), y("Y", &log), z("Z", &log);
        runtime.Subscribe(source2, PARAMETER_BASE, x, PARAMETER_BASE);
        runtime.Subscribe(source2, PARAMETER_BASE, y, PARAMETER_BASE);
        runtime.Subscribe(source2, PARAMETER_BASE, z, PARAMETER_BASE);
        runtime.Post(MakeMessage(source2.GetHandle(), PARAMETER_BASE, { 0, 1 }, 0xFFFF, 0xFFFF));
        runtime.Drain();
        QCOMPARE(log, (QList<QString> { "Z", "Y", "X" }));
    }

    void duplicateAndSecondMethodSubscriptions()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 1);
        cRecordingProbe subscriber("Subscriber", 2);
        runtime.Subscribe(source, PARAMETER_BASE, subscriber, PARAMETER_BASE);
        runtime.Subscribe(source, PARAMETER_BASE, subscriber, PARAMETER_BASE);
        QCOMPARE(source.GetNumberOfInformListItems(PARAMETER_BASE), UWORD(1));
        QCOMPARE(subscriber.Count(M_OBJECT_ADD_TO_DELETE_LIST), 1);

        runtime.Subscribe(source, PARAMETER_BASE, subscriber, PARAMETER_BASE + 1);
        QCOMPARE(source.GetNumberOfInformListItems(PARAMETER_BASE), UWORD(2));
        QCOMPARE(subscriber.Count(M_OBJECT_ADD_TO_DELETE_LIST), 2);
        QCOMPARE(subscriber.DeleteList().size(), std::size_t(1));
        QCOMPARE(subscriber.DeleteList().front().mCount, UWORD(2));
        QCOMPARE(subscriber.DeleteList().front().mHandle, source.GetHandle());
    }

    void sendCurrentValueAsksUpdateNewObject()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 1);
        source.SetValue(0x0BCD);
        cRecordingProbe subscriber("Subscriber");
        runtime.Subscribe(source, PARAMETER_BASE, subscriber, 0x1005, 1);
        QCOMPARE(source.UpdateRequests(), 1);
        const auto values = subscriber.ReceivedWithMethod(0x1005);
        QCOMPARE(values.size(), std::size_t(1));
        QCOMPARE(values.front().GetUWORD(0), UWORD(0x0BCD));
    }

    void outOfRangeAndShortRequestsAreReported()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingProbe source("Source", 2);
        cRecordingProbe none("No Parameters", 0);
        cRecordingProbe subscriber("Subscriber");
        runtime.Subscribe(source, 0x0FFF, subscriber, PARAMETER_BASE);
        runtime.Subscribe(source, PARAMETER_BASE + 2, subscriber, PARAMETER_BASE);
        runtime.Subscribe(none, PARAMETER_BASE, subscriber, PARAMETER_BASE);
        QCOMPARE(capture.CountErrors("Add Parameter out of range Object Name: \"Source\" Parameter: -1, mNumberOfParameters: 2"), 1);
        QCOMPARE(capture.CountErrors("Add Parameter out of range Object Name: \"Source\" Parameter: 2, mNumberOfParameters: 2"), 1);
        QCOMPARE(capture.CountErrors("Add Parameter out of range Object Name: \"No Parameters\" Parameter: 0, mNumberOfParameters: 0"), 1);
        QCOMPARE(subscriber.Count(M_OBJECT_ADD_TO_DELETE_LIST), 0);

        // A subscription request cut short on the wire changes nothing.
        runtime.Post(MakeMessage(source.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, { 0, 0, 0, 9, 0x10 }));
        runtime.Drain();
        QCOMPARE(source.GetNumberOfInformListItems(PARAMETER_BASE), UWORD(0));
        QVERIFY(capture.HasError("short payload 5"));

        struct cPlain : cNetObject {
            cPlain() : cNetObject("Plain", 0, false, false) {}
            ~cPlain() override { Unregister(); }
        } plain;
        runtime.Post(MakeMessage(plain.GetHandle(), 0x555, {}, 3, 0));
        runtime.Drain();
        QVERIFY(capture.HasError("Unknown Method: 555  Source: 3, ConnId: 0 ObjectName: \"Plain\""));
    }

    // A peer connection cannot grow one parameter's subscribers without bound; this system's own can.
    void peerSubscribersPerParameterAreBounded()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingProbe source("Source", 1);
        for (UWORD connection : { UWORD(3), UWORD(0) }) {
            for (UWORD handle = 1; handle <= 1025; ++handle)
                runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, connection, handle,
                                              PARAMETER_BASE, PARAMETER_BASE));
            runtime.Drain();
        }
        QCOMPARE(source.GetNumberOfInformListItems(PARAMETER_BASE), UWORD(1024 + 1025));
        QCOMPARE(capture.CountErrors("Add to inform list refused: connection 3 already has 1024 subscribers"), 1);
    }

    // Likewise the delete list: a peer cannot make one object keep any number of its handles.
    void peerDeleteListEntriesAreBounded()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingProbe target("Target", 1);
        for (UWORD connection : { UWORD(3), UWORD(0) }) {
            for (UWORD handle = 1; handle <= 1025; ++handle)
                runtime.Post(MakeMessage(target.GetHandle(), M_OBJECT_ADD_TO_DELETE_LIST, {}, handle, connection));
            runtime.Drain();
        }
        QCOMPARE(target.DeleteList().size(), std::size_t(1024 + 1025));
        QCOMPARE(capture.CountErrors("Add to delete list refused: connection 3 already has 1024 entries"), 1);
    }

    void removeAndDeleteLists()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 2);
        cRecordingProbe subscriber("Subscriber");
        // Removing what does not exist sends nothing.
        runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST, 0, subscriber.GetHandle(),
                                      PARAMETER_BASE, PARAMETER_BASE));
        runtime.Drain();
        QCOMPARE(subscriber.Received().size(), std::size_t(0));

        runtime.Subscribe(source, PARAMETER_BASE, subscriber, PARAMETER_BASE);
        runtime.Subscribe(source, PARAMETER_BASE + 1, subscriber, PARAMETER_BASE);
        QCOMPARE(subscriber.DeleteList().front().mCount, UWORD(2));
        runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST, 0, subscriber.GetHandle(),
                                      PARAMETER_BASE, PARAMETER_BASE));
        runtime.Drain();
        QCOMPARE(source.GetNumberOfInformListItems(PARAMETER_BASE), UWORD(0));
        QCOMPARE(subscriber.Count(M_OBJECT_REMOVE_FROM_DELETE_LIST), 1);
        QCOMPARE(subscriber.DeleteList().front().mCount, UWORD(1));

        // M_OBJECT_DELETED from the subscriber removes it from every list at once.
        runtime.Subscribe(source, PARAMETER_BASE, subscriber, 0x1009);
        runtime.Post(MakeMessage(source.GetHandle(), M_OBJECT_DELETED, {}, subscriber.GetHandle()));
        runtime.Drain();
        QCOMPARE(source.GetNumberOfInformListItems(PARAMETER_BASE), UWORD(0));
        QCOMPARE(source.GetNumberOfInformListItems(PARAMETER_BASE + 1), UWORD(0));
    }

    void destroyedObjectTellsItsDeleteList()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe subscriber("Subscriber");
        auto source = std::make_unique<cRecordingProbe>("Source", 1);
        const UWORD sourceHandle = source->GetHandle();
        runtime.Subscribe(*source, PARAMETER_BASE, subscriber, PARAMETER_BASE);
        // The source is on the subscriber's delete list; deleting the subscriber tells the source.
        auto other = std::make_unique<cRecordingProbe>("Other", 1);
        runtime.Subscribe(subscriber, PARAMETER_BASE, *other, PARAMETER_BASE);
        QCOMPARE(other->DeleteList().size(), std::size_t(1));
        source.reset();
        runtime.Drain();
        QCOMPARE(subscriber.DeleteList().size(), std::size_t(1)); // the entry for the source stays
        // An object gone before its deletion notice arrives drops nothing else.
        QVERIFY(runtime.Router().ObjectForHandle(sourceHandle) == nullptr);

        vxtest::cReportCapture capture;
        struct cForgetful : cNetObject {
            cForgetful() : cNetObject("Forgetful", 0, true, false) {}
        };
        { cForgetful forgetful; }
        QVERIFY(capture.HasError("This object (Forgetful) should have been unregistered by now"));
        runtime.TickPass(); // the router holds no pointer to it any more
    }

    void removeConnectionKeepsOtherConnections()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 1);
        for (UWORD connection : { 0, 3, 4 })
            runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, connection, 20 + connection,
                                          PARAMETER_BASE, PARAMETER_BASE));
        runtime.Post(MakeMessage(source.GetHandle(), M_OBJECT_ADD_TO_DELETE_LIST, {}, 7, 3));
        runtime.Post(MakeMessage(source.GetHandle(), M_OBJECT_ADD_TO_DELETE_LIST, {}, 7, 4));
        runtime.Drain();
        source.RemoveConnection(3);
        QCOMPARE(source.GetNumberOfInformListItems(PARAMETER_BASE), UWORD(2));
        QCOMPARE(source.DeleteList().size(), std::size_t(1));
        QCOMPARE(source.DeleteList().front().mConnectionId, UWORD(4));
    }

    void longNamesAndTooManyParametersAreReported()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        const QByteArray longName(70, 'n');
        cRecordingProbe probe(longName.constData(), 0);
        QVERIFY(capture.HasError("ObjectName length too long: 70"));
        QCOMPARE(QByteArray(probe.GetObjectName()), QByteArray(63, 'n'));
        QVERIFY(probe.GetHandle() != kNoHandle);
        cRecordingProbe many("Many", 0xF001);
        QVERIFY(capture.HasError("Many - NumberOfParameters  = 0xF001, exceeds maximum"));
    }
};

VX_TEST_CLASS(TestNetObject)

} // namespace tst_netobject

#include "tst_netobject.moc"
