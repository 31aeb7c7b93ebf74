// The outer band type switch bound to a stub band type parameter on the real router: states go
// out as the band's types, arriving types set the states without any signal, and a type not in
// the band's row sets state 0, whose type the next tick sends back.
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/eqgraphs/eqtypeswitchdriver.h"
#include "ui/switches/switchcontrol.h"
#include "ui/switches/switchcontroldriverwrapper.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_eqtypeswitchdriver {

using vxtest::cFakeModelObject;
using vxtest::cTestRuntime;

// A three-state switch that only keeps its state.
class cThreeStateSwitch : public cSwitchControlWidget
{
    Q_OBJECT
public:
    cThreeStateSwitch()
        : cSwitchControlWidget(nullptr)
    {
    }
    ~cThreeStateSwitch() override { EmitAboutToBeDeleted(); }
    void SetState(UBYTE state) override
    {
        if (state < 3)
            mCurrentState = state;
    }
};

// A switch of the given band position linked both ways to "PEQ Band Type" 0x1000.
struct sBoundSwitch
{
    explicit sBoundSwitch(int position)
    {
        mModel.SetValue(0x1000, {position == 0 ? UBYTE(1) : UBYTE(2)});
        mWrapper = cEQTypeSwitchDriver::CreateWrapper(&mSwitch, "PEQ Low Shelf Switch", position);
        mWrapper->Link("PEQ Band Type", MethodOf(cParameterIndex(0)), 0, 1);
        mRuntime.Drain();
        mRuntime.TickPass();
        mModel.Clear();
    }
    std::vector<UBYTE> TickAndTake()
    {
        mRuntime.TickPass();
        const std::vector<cVXNetMessage> received = mModel.Received(0x1000);
        mModel.Clear();
        std::vector<UBYTE> types;
        for (const cVXNetMessage& message : received)
            types.push_back(vxtest::PayloadOf(message).at(0));
        return types;
    }

    cTestRuntime mRuntime;
    cFakeModelObject mModel {"PEQ Band Type", 1};
    cThreeStateSwitch mSwitch;
    cSwitchControlDriverWrapper* mWrapper = nullptr;
};

class tst_EQTypeSwitchDriver : public QObject
{
    Q_OBJECT

private slots:
    void typesBothWays_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("typesByState");
        QTest::addColumn<int>("foreignType");
        QTest::newRow("lowest band") << 0 << QList<int> {1, 0, 4} << 3;
        QTest::newRow("highest band") << 1 << QList<int> {2, 0, 3} << 4;
    }
    void typesBothWays()
    {
        QFETCH(int, position);
        QFETCH(QList<int>, typesByState);
        QFETCH(int, foreignType);
        sBoundSwitch bound(position);
        auto* driver = qobject_cast<cEQTypeSwitchDriver*>(bound.mWrapper->GetDriver());
        QVERIFY(driver);
        QCOMPARE(bound.mSwitch.objectName(), QStringLiteral("PEQ Low Shelf Switch"));
        // The linked value arrived as a type and set its state; nothing is echoed.
        QCOMPARE(int(bound.mSwitch.GetCurrentState()), 0);
        QVERIFY(bound.TickAndTake().empty());

        QSignalSpy pressed(bound.mWrapper, &cSwitchControlDriverWrapper::Pressed);
        QSignalSpy changed(driver, &cSwitchWidgetDriver::StateChanged);
        // User presses: each state goes out as its type on the next tick.
        for (int state : {2, 1, 0}) {
            bound.mSwitch.SetState(UBYTE(state));
            QCOMPARE(bound.TickAndTake(), std::vector<UBYTE>({UBYTE(typesByState[state])}));
        }
        // Arriving types set the states and are not echoed.
        for (int state : {1, 2, 0}) {
            bound.mModel.Send(0x1000, {UBYTE(typesByState[state])});
            bound.mRuntime.Drain();
            QCOMPARE(int(bound.mSwitch.GetCurrentState()), state);
            QVERIFY(bound.TickAndTake().empty());
        }
        // A type the band cannot take sets state 0 and the next tick sends its type back.
        bound.mSwitch.SetState(1);
        QCOMPARE(bound.TickAndTake(), std::vector<UBYTE>({0}));
        bound.mModel.Send(0x1000, {UBYTE(foreignType)});
        bound.mRuntime.Drain();
        QCOMPARE(int(bound.mSwitch.GetCurrentState()), 0);
        QCOMPARE(bound.TickAndTake(), std::vector<UBYTE>({UBYTE(typesByState[0])}));
        // No arriving type made the driver signal anything.
        QCoreApplication::processEvents();
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void deletingTheSwitchTakesItsDriver()
    {
        cTestRuntime runtime;
        auto control = std::make_unique<cThreeStateSwitch>();
        cEQTypeSwitchDriver::CreateWrapper(control.get(), "PEQ High Shelf Switch", 1);
        QVERIFY(runtime.Router().FindObject("PEQ High Shelf Switch"));
        control.reset();
        QVERIFY(!runtime.Router().FindObject("PEQ High Shelf Switch"));
    }
};

VX_TEST_CLASS(tst_EQTypeSwitchDriver)
} // namespace tst_eqtypeswitchdriver
#include "tst_eqtypeswitchdriver.moc"
