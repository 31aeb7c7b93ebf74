// The EQ type controls: the outer band type switch's mapping both ways, and the visibility
// manager's table of the three band controls for states 0-5, nothing before SetControls or above 5.
#include "support/testregistry.h"
#include "ui/controls/usercontrol.h"
#include "ui/eqgraphs/equsercontrolvisibilitymanager.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_eqtypecontrols {

// Overrides the two position calls with nothing, as the test needs only the show and hide request
// signals that the control inherits.
class cPlainControl : public cUserControl
{
public:
    cPlainControl()
        : cUserControl(nullptr)
    {
    }
    void SetPositionFromUser(float) override {}
    void SetPosition(float) override {}
};

// The show (1) and hide (0) requests a control has emitted, in order.
struct sRequests
{
    explicit sRequests(cUserControl& control)
        : mShow(&control, &cUserControl::RequestShow)
        , mHide(&control, &cUserControl::RequestHide)
    {
    }
    QString Last() const
    {
        // Anything but exactly one request gives the counts as text, such as "2 shows, 0 hides",
        // which equals neither answer, so the failed comparison also tells what happened.
        if (mShow.count() + mHide.count() != 1)
            return QStringLiteral("%1 shows, %2 hides").arg(mShow.count()).arg(mHide.count());
        return mShow.count() ? QStringLiteral("shown") : QStringLiteral("hidden");
    }
    QSignalSpy mShow;
    QSignalSpy mHide;
};

class tst_EQTypeControls : public QObject
{
    Q_OBJECT

private slots:
    void switchMapping_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("typesByState");
        // The index is the switch state and the value the type: state 2 of the lowest band is type
        // 4, high-pass.
        QTest::newRow("lowest band") << 0 << QList<int> {1, 0, 4};
        QTest::newRow("highest band") << 1 << QList<int> {2, 0, 3};
    }
    void switchMapping()
    {
        QFETCH(int, position);
        QFETCH(QList<int>, typesByState);
        for (int state = 0; state < 3; ++state) {
            QCOMPARE(int(EQTypeForSwitchState(position, UBYTE(state))), typesByState[state]);
            QCOMPARE(int(SwitchStateForEQType(position, UBYTE(typesByState[state]))), state);
        }
        // A type not in the row gives state 0, which reports the row's first type back.
        const UBYTE foreign = position == 0 ? 2 : 4;
        // Type 2 is only in the highest band's row and type 4 only in the lowest band's.
        QCOMPARE(SwitchStateForEQType(position, foreign), UBYTE(0));
        // For position 0 this is type 3, also foreign; for position 1 it is type 2, the row's own
        // first type, whose state is 0 anyway.
        QCOMPARE(SwitchStateForEQType(position, 3 - position), UBYTE(0));
        // A state past the third, or a position other than 0 and 1, gives plain type 0, not the
        // row's first type.
        QCOMPARE(EQTypeForSwitchState(position, 3), UBYTE(0));
        QCOMPARE(EQTypeForSwitchState(2, 1), UBYTE(0));
        QCOMPARE(SwitchStateForEQType(2, 0), UBYTE(0));
    }

    // The frequency control has no column, as it is shown in each of the six states.
    void visibilityTable_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("gain");
        QTest::newRow("bell") << 0 << "shown" << "shown";
        QTest::newRow("low shelf") << 1 << "hidden" << "shown";
        QTest::newRow("high shelf") << 2 << "hidden" << "shown";
        QTest::newRow("low-pass") << 3 << "hidden" << "hidden";
        QTest::newRow("high-pass") << 4 << "hidden" << "hidden";
        QTest::newRow("all") << 5 << "shown" << "shown";
    }
    void visibilityTable()
    {
        QFETCH(int, state);
        QFETCH(QString, width);
        QFETCH(QString, gain);
        cPlainControl frequencyControl, widthControl, gainControl;
        cEQUserControlVisibilityManager manager(nullptr);
        sRequests frequencyRequests(frequencyControl), widthRequests(widthControl), gainRequests(gainControl);
        manager.SetVisibilityState(UBYTE(state)); // before SetControls: ignored
        QCOMPARE(frequencyRequests.mShow.count() + widthRequests.mHide.count() + gainRequests.mShow.count(), 0);
        manager.SetControls(&frequencyControl, &widthControl, &gainControl);
        QVERIFY(manager.AreControlsSet());
        manager.SetVisibilityState(6);
        manager.SetVisibilityState(255);
        // States 0 to 5 each send the frequency control a show, so no request on it means that 6
        // and 255 were refused and that SetControls alone sent it nothing.
        QCOMPARE(frequencyRequests.mShow.count() + frequencyRequests.mHide.count(), 0);
        manager.SetVisibilityState(UBYTE(state));
        // Last wants exactly one request per control, so these checks also fail if one of the
        // earlier calls that must be ignored got through.
        QCOMPARE(frequencyRequests.Last(), QStringLiteral("shown"));
        QCOMPARE(widthRequests.Last(), width);
        QCOMPARE(gainRequests.Last(), gain);
    }
};

VX_TEST_CLASS(tst_EQTypeControls)
} // namespace tst_eqtypecontrols
#include "tst_eqtypecontrols.moc"
