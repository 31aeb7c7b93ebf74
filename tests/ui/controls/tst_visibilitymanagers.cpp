// The visibility managers: states from a model parameter through the visibility driver show and
// hide a control (as a table of states), the widget manager's queued relay and its widget
// changes, the simulated surface's processing manager (channel types to strip types as a table,
// EQ types, refreshes, new subscribers), and the parent-path check.
#include "net/core/systembuilder.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/visibilitymanagers.h"
#include "ui/utility/widgetutility.h"

#include <QTest>
#include <thread>

namespace tst_visibilitymanagers {

using controlstest::cTestControl;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// Records every update the logic is asked for.
class cRecordingLogic : public cProcessingSurfaceVisibilityLogic
{
public:
    // The defaulted comparison lets a whole list of updates be checked in one QCOMPARE. The third
    // argument of UpdateSurfaceControls is not recorded, so the expected lists say nothing about
    // it.
    struct sUpdate
    {
        int mChannelType, mStripType, mChannelNumber, mFirstEQ, mSecondEQ;
        bool operator==(const sUpdate&) const = default;
    };
    void UpdateSurfaceControls(UBYTE channelType, UBYTE stripType, UBYTE, UBYTE channelNumber, UBYTE firstEQType,
                               UBYTE secondEQType) override
    {
        mUpdates->push_back({ channelType, stripType, channelNumber, firstEQType, secondEQType });
    }
    // Belongs to the test, because the logic itself is moved into the manager and is out of reach
    // from then on. It must be set before the first update, as the override writes straight
    // through it, and must outlive the manager.
    std::vector<sUpdate>* mUpdates = nullptr;
};

class tst_VisibilityManagers : public QObject
{
    Q_OBJECT

private slots:
    // The first number of each list is the state the model holds before the link exists, and the
    // others are sent afterwards. So { 0 } tests the answer to linking alone, and { 1, 0 } tests a
    // change from shown to hidden.
    void driverShowsAndHides_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<bool>("visible");
        QTest::newRow("0 hides") << QList<int> { 0 } << false;
        QTest::newRow("1 shows") << QList<int> { 0, 1 } << true;
        QTest::newRow("2 shows") << QList<int> { 0, 2 } << true;
        QTest::newRow("255 shows") << QList<int> { 0, 255 } << true;
        QTest::newRow("shown, then 0") << QList<int> { 1, 0 } << false;
    }
    void driverShowsAndHides()
    {
        QFETCH(QList<int>, states);
        QFETCH(bool, visible);
        cTestRuntime runtime;
        cFakeModelObject band("PEQ Band 1 Type", 1);
        band.SetValue(0x1000, { UBYTE(states.first()) });
        QWidget page;
        auto* control = new cTestControl(&page);
        // isVisible() is true only while every ancestor is shown too, so without this the rows
        // expecting true could not pass, and those expecting false would pass for the wrong
        // reason.
        page.show();
        cUserControlVisibilityManager manager(nullptr);
        manager.SetControl(control);
        cUserControlVisibilityDriver driver(&manager, "PEQ Low Shelf Visibility Manager");
        QCOMPARE(manager.objectName(), QStringLiteral("PEQ Low Shelf Visibility Manager"));
        AddParameterLinkingCommand("PEQ Band 1 Type", MethodOf(cParameterIndex(0)), "PEQ Low Shelf Visibility Manager",
                                   MethodOf(cParameterIndex(0)), false, 0, 1);
        runtime.Drain();
        // Draining after each state delivers them one at a time, so the last one in the list
        // decides.
        for (int state : states.mid(1)) {
            band.Send(0x1000, { UBYTE(state) });
            runtime.Drain();
        }
        QTRY_COMPARE(control->isVisible(), visible);
        runtime.TickPass();
        runtime.TickPass();
        QCOMPARE(band.Count(0x1000), 0); // never written back
    }

    void managerWithoutControlIgnoresStates()
    {
        cUserControlVisibilityManager manager(nullptr);
        manager.SetVisibilityState(0);
        manager.SetVisibilityState(1);
        QVERIFY(!manager.AreControlsSet());
    }

    // Requests from another thread reach the widget on the GUI thread; only the last widget set
    // follows; null detaches.
    void widgetManager()
    {
        QWidget first;
        QWidget second;
        first.show();
        second.show();
        cWidgetVisibilityManager manager;
        manager.SetWidget(&first);
        manager.SetWidget(&second);
        // The join makes sure that the request has been made, and since no event loop has run on
        // this thread meanwhile, the widget must still be visible on the next line.
        std::thread([&] { manager.SetWidgetVisible(false); }).join();
        QVERIFY(second.isVisible()); // queued, not yet applied
        QTRY_VERIFY(!second.isVisible());
        QVERIFY(first.isVisible());
        manager.SetWidget(nullptr);
        manager.SetWidgetVisible(true);
        QCoreApplication::processEvents();
        QVERIFY(!second.isVisible());
        {
            // The widget dies at the end of this block while still set, so GetWidget() has to turn
            // null by itself and ActivateWidget() has to cope with no widget.
            QWidget gone;
            manager.SetWidget(&gone);
        }
        QVERIFY(!manager.GetWidget());
        manager.ActivateWidget();
        QCoreApplication::processEvents();
    }

    void stripTypes_data()
    {
        QTest::addColumn<int>("channelType");
        QTest::addColumn<int>("stripType");
        // Each pair is a channel type and the strip type expected for it. The pairs { 0, 5 }, {
        // 12, 1 } and { 6, 5 } come back in the updates that processingManager expects.
        const int table[][2] = { { 0, 5 },  { 1, 0 },  { 2, 2 },  { 5, 2 },  { 6, 5 },  { 7, 5 },  { 8, 2 },
                                 { 11, 2 }, { 12, 1 }, { 13, 5 }, { 14, 4 }, { 15, 4 }, { 16, 5 }, { 20, 5 } };
        for (const auto& row : table)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }
    void stripTypes()
    {
        QFETCH(int, channelType);
        QFETCH(int, stripType);
        QCOMPARE(int(cProcessingSimSurfaceVisibilityManager::StripTypeOf(UBYTE(channelType))), stripType);
    }

    void processingManager()
    {
        cTestRuntime runtime;
        std::vector<cRecordingLogic::sUpdate> updates;
        auto logic = std::make_unique<cRecordingLogic>();
        logic->mUpdates = &updates;
        cProcessingSimSurfaceVisibilityManager manager("Control Surface Sim Procesing Form Visibility Manager",
                                                       std::move(logic));
        cFakeModelObject listener("EQ Listener", 4);
        runtime.Subscribe(manager, 0x1001, listener, 0x1001);
        const auto deliver = [&](UWORD method, std::vector<UBYTE> payload) {
            runtime.Post(MakeMessage(manager.GetHandle(), method, payload, 0x4444));
            runtime.Drain();
        };
        deliver(0x1001, { 3 }); // before any channel
        // Byte 0 is the channel type and byte 2 the channel number: 12 gives strip type 1 and
        // number 3, with first EQ type 3 kept from the message before. The middle byte appears in
        // no recorded field.
        deliver(0x1000, { 12, 0x99, 3 });
        deliver(0x1000, { 6, 0, 0xFF });
        deliver(0x1002, { 2 });
        // The empty 0x1003 changes no value but asks for the update again, which is why the last
        // two expected entries are equal.
        deliver(0x1003, {});
        cReportCapture reports;
        // One byte is too short for a channel message: it gives one error and no sixth update.
        deliver(0x1000, { 12 });
        QCOMPARE(reports.Errors().size(), 1);
        using U = cRecordingLogic::sUpdate;
        QCOMPARE(updates, std::vector<U>({ U { 0, 5, 0, 3, 0 }, U { 12, 1, 3, 3, 0 }, U { 6, 5, 0xFF, 3, 0 },
                                           U { 6, 5, 0xFF, 3, 2 }, U { 6, 5, 0xFF, 3, 2 } }));
        QCOMPARE(listener.Count(0x1001), 1);

        // New subscribers of the three parameters get an empty answer.
        cFakeModelObject late("Late Listener", 4);
        runtime.Subscribe(manager, 0x1000, late, 0x1000, 1);
        runtime.Subscribe(manager, 0x1002, late, 0x1002, 1);
        QCOMPARE(late.Count(0x1000), 1);
        QCOMPARE(late.Received(0x1002).at(0).GetLength(), UWORD(0));

        // With no logic there is nobody to update, but the message must still be handled. Channel
        // type 1 has strip type 0 in the table above.
        cProcessingSimSurfaceVisibilityManager without("No Surface Manager", nullptr);
        runtime.Post(MakeMessage(without.GetHandle(), 0x1000, { 1, 0, 4 }));
        runtime.Drain();
        QCOMPARE(without.GetStripType(), UBYTE(0));
    }

    void parentPath()
    {
        QObject top;
        top.setObjectName(QStringLiteral("Top"));
        // Left without a name at first, so the path has one gap and gives one error. Parents are
        // declared before their children, so that the children are destroyed first and no parent
        // deletes an object on the stack.
        QObject middle(&top);
        QObject leaf(&middle);
        leaf.setObjectName(QStringLiteral("Leaf"));
        cReportCapture reports;
        cWidgetUtility::PrintObjectParentPath(&leaf);
        QCOMPARE(reports.CountErrors(QStringLiteral("Invalid Object Path: Empty object name in path")), 1);
        middle.setObjectName(QStringLiteral("Middle"));
        reports.Clear();
        cWidgetUtility::PrintObjectParentPath(&leaf);
        QVERIFY(reports.Errors().isEmpty());
    }
};

VX_TEST_CLASS(tst_VisibilityManagers)
} // namespace tst_visibilitymanagers
#include "tst_visibilitymanagers.moc"
