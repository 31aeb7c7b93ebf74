// The controller value interpreter: values, exponents and formats requested from any thread are
// interpreted on the GUI thread after its event loop runs, repeats are dropped; the exponent
// switcher follows a switch parameter through the real router; requests to attach a control go
// to the external-controller manager.
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/vxccexponentswitcher.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <thread>

namespace tst_vxccvalueinterpreter {

// A model switch (a preamp pad): one byte on 0x1000, answering new subscribers with its state.
class cPadSwitch : public cNetObject
{
public:
    explicit cPadSwitch(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cPadSwitch() override { Unregister(); }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod) override
    {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
        reply.SetUBYTE(mState, 0);
        SendNetMessage(reply);
    }
    // The switch changes: every subscriber is told.
    void Set(UBYTE state)
    {
        mState = state;
        cVXNetMessage message = vxtest::MakeMessage(GetHandle(), kFirstParameterMethod, { state });
        InformEvent(message);
    }

private:
    UBYTE mState = 0;
};

// The texts an interpreter emits, in order.
struct sEmitted
{
    explicit sEmitted(cVXCCValueInterpreterQObject& interpreter)
        : mValues(&interpreter, &cValueInterpreterQObject::ValueTextChanged)
        , mUnits(&interpreter, &cValueInterpreterQObject::UnitsTextChanged)
        , mChanged(&interpreter, &cValueInterpreterQObject::ValueChanged)
    {
    }
    QString LastValue() const { return mValues.isEmpty() ? QString() : mValues.last().at(0).toString(); }
    QString LastUnits() const { return mUnits.isEmpty() ? QString() : mUnits.last().at(0).toString(); }

    QSignalSpy mValues;
    QSignalSpy mUnits;
    QSignalSpy mChanged;
};

class tst_VXCCValueInterpreter : public QObject
{
    Q_OBJECT

private slots:
    // Repeats are dropped before anything is queued; A, B, C, B queue three requests.
    void repeatedValuesAreDropped()
    {
        cVXCCValueInterpreterQObject interpreter(100, kCCFormatInteger, nullptr);
        QSignalSpy requests(&interpreter, &cVXCCValueInterpreterQObject::RequestInterpretedValue);
        sEmitted emitted(interpreter);

        interpreter.ThreadSafeSetValue(100); // the initial value
        QCoreApplication::processEvents();
        QCOMPARE(requests.count(), 0);
        QCOMPARE(emitted.mValues.count(), 0);

        for (UWORD value : { 200, 200, 300, 200 })
            interpreter.ThreadSafeSetValue(value);
        QCOMPARE(requests.count(), 3);
        QCOMPARE(emitted.mValues.count(), 0); // nothing inside the setter, also on the GUI thread
        QCoreApplication::processEvents();
        QCOMPARE(emitted.mValues.count(), 3);
        QCOMPARE(emitted.LastValue(), QStringLiteral("200"));
        QCOMPARE(interpreter.GetInterpretedValue(), UWORD(200));
    }

    // Values set on the pump are interpreted and emitted on the interpreter's thread.
    void valuesFromAnotherThreadArriveOnTheGuiThread()
    {
        cVXCCValueInterpreterQObject interpreter(0, kCCFormatDbMinusInfOneDecimal, nullptr);
        QThread* emittingThread = nullptr;
        connect(&interpreter, &cValueInterpreterQObject::ValueTextChanged, this,
                [&emittingThread] { emittingThread = QThread::currentThread(); }, Qt::DirectConnection);
        sEmitted emitted(interpreter);
        std::thread pump([&interpreter] {
            for (int shift = 0; shift <= 15; ++shift)
                interpreter.ThreadSafeSetValue(static_cast<UWORD>(1 << shift));
        });
        pump.join();
        QTRY_COMPARE(emitted.LastValue(), QStringLiteral("0.0"));
        QCOMPARE(emittingThread, QThread::currentThread());
        QCOMPARE(emitted.LastUnits(), QStringLiteral(" dB"));
        QCOMPARE(emitted.mChanged.count(), emitted.mValues.count());
    }

    // UpdateTexts sends the current texts at once; the "none" format only announces the value.
    void updateTextsAndTheNoneFormat()
    {
        cVXCCValueInterpreterQObject interpreter(0x8000, kCCFormatDbMinusInfOneDecimal, nullptr);
        sEmitted emitted(interpreter);
        interpreter.UpdateTexts();
        QCOMPARE(emitted.LastValue(), QStringLiteral("0.0"));
        QCOMPARE(emitted.mChanged.count(), 1);

        interpreter.ThreadSafeSetFormat(kCCFormatNone);
        interpreter.ThreadSafeSetValue(0);
        QCoreApplication::processEvents();
        QCOMPARE(emitted.mValues.count(), 1);
        QCOMPARE(emitted.mUnits.count(), 1);
        QCOMPARE(emitted.mChanged.count(), 3);
    }

    // Every request is queued, but only a change is interpreted; a format that differs only in
    // the space flag is a change.
    void exponentAndFormatChanges()
    {
        cVXCCValueInterpreterQObject interpreter(250, kCCFormatMillisecondsCompact, nullptr);
        QSignalSpy exponentRequests(&interpreter, &cVXCCValueInterpreterQObject::RequestExponentChange);
        sEmitted emitted(interpreter);

        interpreter.ThreadSafeSetExponent(1.0); // the current exponent
        QCoreApplication::processEvents();
        QCOMPARE(exponentRequests.count(), 1);
        QCOMPARE(emitted.mValues.count(), 0);

        interpreter.ThreadSafeSetFormat(kCCFormatMillisecondsCompact);
        QCoreApplication::processEvents();
        QCOMPARE(emitted.mValues.count(), 0);

        interpreter.ThreadSafeSetFormat({ CC_DISPLAY_MS, 0, false });
        QCoreApplication::processEvents();
        QCOMPARE(emitted.mValues.count(), 1);
        QCOMPARE(emitted.LastUnits(), QStringLiteral(" ms"));

        // A delay page switching to metres at 343 m/s.
        interpreter.ThreadSafeSetFormat(kCCFormatSamplesAsMetres);
        interpreter.ThreadSafeSetExponent(343.0);
        QCoreApplication::processEvents();
        QCOMPARE(emitted.LastValue(), QStringLiteral("1.78"));
        QCOMPARE(emitted.LastUnits(), QStringLiteral(" m"));
        QCOMPARE(interpreter.GetExponent(), 343.0);
    }

    // The switcher follows the pad through the real router: its current state when linked, then
    // every change; the interpreter shows the gain with the pad's offset.
    void exponentSwitcherFollowsTheSwitch()
    {
        vxtest::cTestRuntime runtime;
        cVXCCValueInterpreterQObject interpreter(0x8000 + 30 * 256, kCCFormatDbWithOffset, nullptr);
        cPadSwitch pad("Preamp 1 Pad");
        pad.Set(1);
        cVXCCExponentSwitcher switcher("Preamp Form Preamp Pad Exponent Switcher", &interpreter, 0.0, -5120.0, nullptr);
        QSignalSpy exponentRequests(&interpreter, &cVXCCValueInterpreterQObject::RequestExponentChange);
        sEmitted emitted(interpreter);
        QCoreApplication::processEvents();
        QCOMPARE(emitted.LastValue(), QStringLiteral("30")); // exponent 0 set by the constructor

        switcher.Link("Preamp 1 Pad", cParameterMethod(kFirstParameterMethod), 0);
        runtime.Drain();
        QCOMPARE(int(switcher.GetState()), 1);
        QCoreApplication::processEvents();
        QCOMPARE(emitted.LastValue(), QStringLiteral("10"));

        pad.Set(2); // still "on": asked again, shown once
        runtime.Drain();
        QCoreApplication::processEvents();
        QCOMPARE(exponentRequests.count(), 2);
        QCOMPARE(emitted.mValues.count(), 2);

        pad.Set(0);
        runtime.Drain();
        QCoreApplication::processEvents();
        QCOMPARE(emitted.LastValue(), QStringLiteral("30"));
        QCOMPARE(emitted.mValues.count(), 3);

        // An empty state message is refused; unlinking stops the updates.
        vxtest::cReportCapture capture;
        runtime.Post(vxtest::MakeMessage(switcher.GetHandle(), kFirstParameterMethod));
        runtime.Drain();
        QCOMPARE(capture.CountErrors(QStringLiteral("state message without payload")), 1);
        switcher.Link("Preamp 1 Pad", cParameterMethod(kFirstParameterMethod), 1);
        runtime.Drain();
        pad.Set(1);
        runtime.Drain();
        QCOMPARE(int(switcher.GetState()), 0);
    }

    // A page's children go one by one: the gain control (and with it the driver that is the
    // interpreter) can go before the switcher. A pad change in between must not reach it.
    void exponentSwitcherOutlivingItsInterpreterLeavesItAlone()
    {
        vxtest::cTestRuntime runtime;
        auto* interpreter = new cVXCCValueInterpreterQObject(0x8000, kCCFormatDbWithOffset, nullptr);
        cPadSwitch pad("Preamp 2 Pad");
        cVXCCExponentSwitcher switcher("Preamp Overview Preamp Pad Exponent Switcher", interpreter, 0.0, -5120.0,
                                       nullptr);
        switcher.Link("Preamp 2 Pad", cParameterMethod(kFirstParameterMethod), 0);
        runtime.Drain();
        {
            cRegistryLocker locker;
            delete interpreter;
        }
        QVERIFY(switcher.GetInterpreter() == nullptr);
        pad.Set(1);
        runtime.Drain();
        QCOMPARE(int(switcher.GetState()), 1);
        QCoreApplication::processEvents();
    }

    // Attach requests of the control reach the manager, which answers through the control.
    void externalControlRequests()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe driver("Input 1 Gain CC", 4);
        vxtest::cRecordingProbe rotary("Control Surface TFT Rotary", 5);
        controlstest::cTestExternalControllerManager manager(true);
        controlstest::cTestControl control;
        cVXCCValueInterpreterQObject interpreter(0, kCCFormatInteger, &control);
        interpreter.SetExternalControl(&control, "Input 1 Gain CC", &manager, kFirstParameterMethod, MethodOf(cParameterIndex(2)),
                                       cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
        QVERIFY(control.IsToggleConnectionOnPress());
        QSignalSpy changes(&control, &cUserControl::ConnectionChanged);

        control.PublicToggleConnection();
        QVERIFY(control.IsConnectedToExternalControl());
        QCOMPARE(manager.GetConnectedWidget(), &control);
        // The driver's value is linked both ways with the rotary's value, its range one way.
        runtime.Drain();
        QCOMPARE(driver.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(1));
        QCOMPARE(driver.GetNumberOfInformListItems(MethodOf(cParameterIndex(2))), UWORD(1));
        QCOMPARE(rotary.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(1));
        control.PublicRequestConnection(); // already attached: nothing
        control.PublicToggleConnection();
        QVERIFY(!control.IsConnectedToExternalControl());
        QCOMPARE(manager.GetConnectedWidget(), nullptr);
        QCOMPARE(changes.count(), 2);
        runtime.Drain();
        QCOMPARE(driver.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(0));
        QCOMPARE(rotary.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(0));

        // Without a manager the requests change nothing and a press adjusts.
        cVXCCValueInterpreterQObject unmanaged(0, kCCFormatInteger, nullptr);
        unmanaged.SetExternalControl(&control, "Input 1 Gain CC", nullptr, kFirstParameterMethod, 0,
                                     cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
        QVERIFY(!control.IsToggleConnectionOnPress());
        unmanaged.ConnectionRequested();
        unmanaged.ToggleConnection();
        QVERIFY(!control.IsConnectedToExternalControl());
    }

    // The manager forgets a control whose interpreter goes while it is attached.
    void interpreterForgetsItsControl()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe driver("Fader CC", 4);
        vxtest::cRecordingProbe rotary("Control Surface TFT Rotary", 5);
        controlstest::cTestExternalControllerManager manager(true);
        controlstest::cTestControl control;
        {
            cVXCCValueInterpreterQObject interpreter(0, kCCFormatInteger, nullptr);
            interpreter.SetExternalControl(&control, "Fader CC", &manager, kFirstParameterMethod, 0,
                                           cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
            control.PublicRequestConnection();
            QCOMPARE(manager.GetConnectedWidget(), &control);
        }
        QCOMPARE(manager.GetConnectedWidget(), nullptr);
        runtime.Drain();
    }
};

VX_TEST_CLASS(tst_VXCCValueInterpreter)
} // namespace tst_vxccvalueinterpreter
#include "tst_vxccvalueinterpreter.moc"
