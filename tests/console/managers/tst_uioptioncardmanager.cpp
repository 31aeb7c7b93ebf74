// The UI option card manager against a fake "Option Card Net Object": card ids become card
// objects, replaced on the GUI thread only.
#include "console/managers/managertesthelpers.h"
#include "console/managers/uioptioncardmanager.h"
#include "console/optioncards/optioncard.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QTest>

namespace tst_uioptioncardmanager {

using Manager = cUIOptionCardManager;

class tst_UIOptionCardManager : public QObject
{
    Q_OBJECT

private slots:
    void cardTypes_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        for (const auto& [id, type] : std::initializer_list<std::pair<int, int>> {
                 { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 2 }, { 4, 3 }, { 5, 0 }, { 6, 4 }, { 8, 1 }, { 11, 5 }, { 13, 0 },
                 { 14, 6 }, { 15, 6 }, { 16, 0 }, { 255, 0 } })
            QTest::addRow("id %d", id) << id << type;
    }
    void cardTypes()
    {
        QFETCH(int, id);
        QFETCH(int, type);
        QCOMPARE(Manager::GetCardTypeForID(UBYTE(id)), type);
    }

    // The fitted card's id arrives when linked; the card object is made on the GUI thread. A
    // second id replaces the card; the network-audio card is handed out as such.
    void cardFollowsTheId()
    {
        managertest::sManagerRuntime runtime;
        vxtest::cReportCapture capture;
        vxtest::cFakeModelObject engine("Option Card Net Object", 1);
        engine.SetValue(0x1000, { 11 });
        Manager manager("");
        runtime.mRuntime.Drain();
        QCOMPARE(manager.GetOptionCardID(), UBYTE(11));
        QVERIFY(!manager.GetOptionCard()); // not yet on the GUI thread
        QTRY_VERIFY(manager.GetOptionCard());
        QCOMPARE(manager.GetOptionCard()->GetOptionCardType(), 5);
        QCOMPARE(QByteArray(manager.GetOptionCard()->GetObjectName()), QByteArray("No Option Card"));
        QVERIFY(!manager.GetOXILOptionCard());
        QVERIFY(capture.HasError("Option card is not OXIL"));

        engine.Send(0x1000, { 3 });
        runtime.mRuntime.Drain();
        QTRY_VERIFY(manager.GetOXILOptionCard());
        QCOMPARE(manager.GetOptionCard()->GetOptionCardType(), 2);
        QVERIFY(runtime.mRuntime.Router().FindObject("OXIL Option Card"));
        QVERIFY(!runtime.mRuntime.Router().FindObject("No Option Card"));

        engine.Send(0x1000, { 2 });
        runtime.mRuntime.Drain();
        QTRY_COMPARE(manager.GetOptionCard()->GetOptionCardType(), 1);
        QVERIFY(runtime.mRuntime.Router().FindObject("No Option Card"));

        runtime.Deliver(manager, 0x1000, {}, engine.GetHandle());
        QVERIFY(capture.HasError("Option card id without a byte dropped"));
    }

    // An id still on its way when the manager goes is dropped with it.
    void pendingIdDiesWithTheManager()
    {
        managertest::sManagerRuntime runtime;
        vxtest::cFakeModelObject engine("Option Card Net Object", 1);
        engine.SetValue(0x1000, { 3 });
        {
            Manager manager("");
            runtime.mRuntime.Drain();
        }
        QCoreApplication::processEvents();
        QVERIFY(!runtime.mRuntime.Router().FindObject("OXIL Option Card"));
    }
};

VX_TEST_CLASS(tst_UIOptionCardManager)
} // namespace tst_uioptioncardmanager
#include "tst_uioptioncardmanager.moc"
