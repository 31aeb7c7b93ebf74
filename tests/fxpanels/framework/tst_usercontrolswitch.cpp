/*
 * Drives the switch by mouse events, by direct states and positions and by a fake manager's value,
 * and checks the signals, state, artwork choice and label that follow. The order of signals
 * matters as much as their number, since it tells the press modes apart, so a recorder keeps them
 * in one list. Refused input is checked through captured error reports. The bound test also needs
 * the runtime, whose drains and ticks carry values between manager and switch.
 */
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/images/switchimages.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace tst_usercontrolswitch {

// The event goes straight to the widget with no hit test, so a release outside its rectangle still
// arrives, as it would under Qt's mouse grab. On a release, Qt's set of held buttons no longer
// contains the one let go, hence NoButton.
void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Records the switch's signals in the order they come.
struct sRecorder
{
    // The lambdas hold this and the connections name no receiver, so destroying the recorder does
    // not cut them. It has to stay in place for as long as the switch can emit.
    explicit sRecorder(cUserControlSwitch& control)
    {
        QObject::connect(&control, &cUserControlSwitch::StateChangedSignal,
                         [this](UBYTE state) { mEvents << QStringLiteral("state %1").arg(state); });
        QObject::connect(&control, &cUserControlSwitch::Pressed, [this] { mEvents << QStringLiteral("pressed"); });
        QObject::connect(&control, &cUserControlSwitch::Released, [this] { mEvents << QStringLiteral("released"); });
    }
    // Taking also empties the list, so each comparison sees only what came since the last call. A
    // call whose result is dropped serves to discard events from setting up.
    QStringList Take()
    {
        QStringList events = mEvents;
        mEvents.clear();
        return events;
    }
    QStringList mEvents;
};

sIFXDSPParameterType Range(UWORD minimum, UWORD maximum, ULONG format)
{
    sIFXDSPParameterType record;
    // The type number comes back in the error text that setStateAndPositions expects, so the two
    // have to change together.
    record.mType = 9;
    record.mMinimum = minimum;
    record.mMaximum = maximum;
    record.mFormat = format;
    return record;
}

class tst_UserControlSwitch : public QObject
{
    Q_OBJECT
private slots:
    void pressesStepTheState_data()
    {
        QTest::addColumn<int>("states");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("finalState");
        // Each row: press and release inside three times.
        QTest::newRow("act on press") << 3 << "press"
                                      << QStringList { "state 1", "pressed", "released", "state 2", "pressed",
                                                       "released", "state 0", "pressed", "released" }
                                      << 0;
        // The same steps, but the change now falls between pressed and released, so a listener to
        // pressed still sees the old state.
        QTest::newRow("act on release") << 3 << "release"
                                        << QStringList { "pressed", "state 1", "released", "pressed", "state 2",
                                                         "released", "pressed", "state 0", "released" }
                                        << 0;
        // Each press gives 1 and each release 0, with the state signal ahead of the mouse signal
        // both times.
        QTest::newRow("momentary") << 2 << "momentary"
                                   << QStringList { "state 1", "pressed", "state 0", "released", "state 1", "pressed",
                                                    "state 0", "released", "state 1", "pressed", "state 0",
                                                    "released" }
                                   << 0;
        // Only the first press finds state 0 and steps to 1. The later ones still signal pressed
        // and released but leave the state at 1.
        QTest::newRow("advance only from off") << 3 << "fromoff"
                                               << QStringList { "state 1", "pressed", "released", "pressed",
                                                                "released", "pressed", "released" }
                                               << 1;
    }
    void pressesStepTheState()
    {
        QFETCH(int, states);
        QFETCH(QString, mode);
        QFETCH(QStringList, events);
        QFETCH(int, finalState);
        cUserControlSwitch control(static_cast<UBYTE>(states), nullptr);
        control.resize(40, 30);
        // Only the release row turns this off, so the momentary and from-off rows act on the
        // press.
        control.SetActOnPress(mode != "release");
        control.SetMomentary(mode == "momentary");
        control.SetAdvanceOnlyFromOff(mode == "fromoff");
        QCOMPARE(int(control.GetState()), 0);
        sRecorder recorder(control);
        for (int i = 0; i < 3; ++i) {
            Mouse(&control, QEvent::MouseButtonPress, QPoint(5, 5));
            Mouse(&control, QEvent::MouseButtonRelease, QPoint(5, 5));
        }
        QCOMPARE(recorder.Take(), events);
        QCOMPARE(int(control.GetState()), finalState);
    }

    void releasesCountInsideTheTouchArea_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("counts");
        // The switch is 40 by 30, so these points lie 15 or 25 pixels past an edge. The margin in
        // which a release still counts ends somewhere between the two distances.
        QTest::newRow("15 right") << QPoint(40 + 15, 10) << true;
        QTest::newRow("15 above") << QPoint(10, -15) << true;
        QTest::newRow("25 right") << QPoint(40 + 25, 10) << false;
        QTest::newRow("25 below") << QPoint(10, 30 + 25) << false;
    }
    void releasesCountInsideTheTouchArea()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, counts);
        cUserControlSwitch control(2, nullptr);
        control.resize(40, 30);
        control.SetActOnPress(false);
        sRecorder recorder(control);
        Mouse(&control, QEvent::MouseButtonPress, QPoint(5, 5));
        QVERIFY(control.IsPressedDown());
        // Acting on release delays only the state: the down artwork is chosen as soon as the
        // button is pressed.
        QCOMPARE(control.GetPaintedDisplayState(), int(cSwitchImages::DISPLAY_DOWN));
        Mouse(&control, QEvent::MouseButtonRelease, at);
        // A release too far out drops the released signal along with the state step.
        QCOMPARE(recorder.Take(), counts ? (QStringList { "pressed", "state 1", "released" }) : QStringList { "pressed" });

        // A momentary switch goes back to 0 wherever it is released.
        control.SetMomentary(true);
        // In the rows that count, the release above left state 1. Both the state and the event
        // this reset may emit are cleared, so the momentary half starts the same in every row.
        control.SetState(0);
        recorder.Take();
        Mouse(&control, QEvent::MouseButtonPress, QPoint(5, 5));
        Mouse(&control, QEvent::MouseButtonRelease, at);
        QCOMPARE(int(control.GetState()), 0);
        // The state falls back to 0 at any distance, but the released signal still depends on the
        // touch area.
        QCOMPARE(recorder.Take().contains("released"), counts);
        // Other buttons do nothing.
        Mouse(&control, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
        QVERIFY(recorder.Take().isEmpty());
    }

    void setStateAndPositions()
    {
        vxtest::cReportCapture reports;
        cUserControlSwitch control(3, nullptr);
        QSignalSpy changed(&control, &cUserControlSwitch::StateChangedSignal);
        // The switch starts in state 0, and setting the state it already has emits nothing.
        control.SetState(0);
        QCOMPARE(changed.count(), 0);
        // Three states run from 0 to 2, so 5 is reported and refused and the old state stays.
        control.SetState(5);
        QCOMPARE(int(control.GetState()), 0);
        QCOMPARE(reports.CountErrors("SwitchValue out of range (5)"), 1);
        // The driver's position takes the floor: 0.99 shows state 1; a move within it emits nothing.
        control.SetPosition(0.99f);
        // Three evenly spread states sit at 0, 0.5 and 1. Both 0.99 and 0.6 lie from 0.5 up to but
        // not including 1, so both mean state 1.
        QCOMPARE(int(control.GetState()), 1);
        QCOMPARE(changed.count(), 1);
        control.SetPosition(0.6f);
        QCOMPARE(changed.count(), 1);
        // A state from a linear-offset map: 0x8000 to 0x8020 puts state 1 at 0.5, and the base's
        // static gives the same map.
        cUserControlSwitch other(3, nullptr);
        control.SetStateMapForLinearOffsetParam(Range(0x8000, 0x8050, 4));
        cFXControlUnitBase::SetStateMapForLinearOffsetParam(&other, Range(0x8000, 0x8050, 5));
        // Format 5 is reported, yet the map is still set, which is why the two switches can be
        // compared below.
        QCOMPARE(reports.CountErrors("SetStateMapForParam cannot handle eIFXDSPParamFormat: 5  for eIFXDSPParamType: 9"),
                 1);
        for (UBYTE i = 0; i < 3; ++i)
            QCOMPARE(other.GetStatePosition(i), control.GetStatePosition(i));
        // The range spans 0x50, which is 80, and each state is 16 further on: state 2 sits at 32 /
        // 80 = 0.4. Without the map it would sit at 1.0.
        QCOMPARE(other.GetStatePosition(2), 0.4f);
        // A switch of no states is refused and gets one.
        cUserControlSwitch none(UBYTE(0), nullptr);
        QCOMPARE(int(none.GetNumberOfStates()), 1);
        QCOMPARE(int(none.NextState()), 0);
        QVERIFY(reports.HasError("Switch of 0 states refused"));
    }

    // Bound to an FX manager's slot through its driver: the value shows as a state, a press sends
    // the new state's value on the next tick.
    void boundToAnFXManagerSlot()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cFakeModelObject manager("FX Manager 03", 0x62);
        // The payload has its high byte first, so this is 0x8010, halfway through the range 0x8000
        // to 0x8020 and thus state 1 of three.
        manager.SetValue(0x1007, { 0x80, 0x10 });
        cUserControlSwitch control(3, nullptr);
        auto* wrapper = new cUserControlDriverWrapper(GetCCFormat(4), &control, "FXForm FXUnit 3 ParamControl 6", 0x8000,
                                                      0x8020, 0, nullptr, eControlRepresentation::LINEAR);
        // Parameter index 7 has to match message 0x1007, under which the fake manager holds the
        // value.
        wrapper->Link("FX Manager 03", MethodOf(cParameterIndex(7)), 0);
        runtime.Drain();
        QCOMPARE(int(control.GetState()), 1);
        runtime.TickPass(); // the first poll learns where the switch stands
        // Drops the messages of linking and of the first poll, so that what is received afterwards
        // stems from the press.
        manager.Clear();
        Mouse(&control, QEvent::MouseButtonPress, QPoint(1, 1));
        QCOMPARE(int(control.GetState()), 2);
        runtime.TickPass();
        const std::vector<cVXNetMessage> sent = manager.Received(0x1007);
        QVERIFY(!sent.empty());
        // State 2 is position 1.0, the top of the range, 0x8020. Only the last message is
        // compared, so the test does not fix how many a tick may send.
        QCOMPARE(vxtest::PayloadOf(sent.back()), (std::vector<UBYTE> { 0x80, 0x20 }));
    }

    void labelsFollowStateAndEnabling()
    {
        vxtest::cReportCapture reports;
        cUserControlSwitch control(2, nullptr);
        control.resize(60, 30);
        control.SetLabelText(QStringLiteral("Link"));
        // The missing label is reported but also made on the spot, with the text given and a white
        // default style.
        QVERIFY(reports.HasError("Call to SetLabelText() for unconstructed label!"));
        QVERIFY(control.GetLabel());
        QCOMPARE(control.GetLabel()->GetText(), QStringLiteral("Link"));
        QCOMPARE(control.GetLabel()->GetFontAndColour()->GetTextColour(), QColor(255, 255, 255));
        // The label is inset by 2 pixels left and right and 1 above and below: 60 - 4 = 56 and 30
        // - 2 = 28.
        QCOMPARE(control.GetLabel()->geometry(), QRect(2, 1, 56, 28));

        control.SetLabel(QStringLiteral("Off"), QStringLiteral("On"), &FC_SWIS_BLKCN_12_255_255_255,
                         &FC_SWIS_BLKCN_12_0_0_0, nullptr);
        control.SetState(1);
        QCOMPARE(control.GetLabel()->GetText(), QStringLiteral("On"));
        QCOMPARE(control.GetLabel()->GetFontAndColour()->GetTextColour(), QColor(0, 0, 0));
        // Show-next-state paints state 0's artwork while the label keeps the current state.
        control.SetShowNextState(true);
        // With two states, the one after 1 wraps to 0.
        QCOMPARE(int(control.GetPaintedState()), 0);
        QCOMPARE(control.GetLabel()->GetText(), QStringLiteral("On"));
        // Disabled: display state 2, and the label goes without a disabled style.
        control.setEnabled(false);
        QCOMPARE(control.GetPaintedDisplayState(), int(cSwitchImages::DISPLAY_DISABLED));
        // QTRY_VERIFY runs the event loop until the condition holds, so the label may follow the
        // enabling late. The switch itself is never shown, so isVisible() would be false
        // throughout; isHidden() tells whether the label was hidden on its own account.
        QTRY_VERIFY(control.GetLabel()->isHidden());
        control.setEnabled(true);
        QTRY_VERIFY(!control.GetLabel()->isHidden());
        // An empty on text takes the off text.
        control.SetLabel(QStringLiteral("Solo"), QString(), &FC_SWIS_BLKCN_12_255_255_255, nullptr, nullptr);
        // The state is still 1, so it is the on text that is asked for here, and Solo shows the
        // fallback at work.
        QCOMPARE(control.GetLabel()->GetText(), QStringLiteral("Solo"));
    }

};

VX_TEST_CLASS(tst_UserControlSwitch)
} // namespace tst_usercontrolswitch
#include "tst_usercontrolswitch.moc"
