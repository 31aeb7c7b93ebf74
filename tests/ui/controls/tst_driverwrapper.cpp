// The driver wrapper on the real router: binding a control to a model object in each
// representation, rebinding to another object (the old links dropped), the refusals of the
// non-linear form, the driver's life tied to the control's, and the thread rule: a control moved
// from the pump while the GUI thread reads it and makes its texts.
#include "net/core/continuouscontroller.h"
#include "net/core/netmethods.h"
#include "net/core/systembuilder.h"
#include "model/surface/valuelookuptable.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/nonlinearcontcntr.h"
#include "ui/controls/usercontroldriverwrapper.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <thread>

namespace tst_driverwrapper {

using controlstest::Word;
using controlstest::WordsReceived;

using controlstest::cTestControl;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// Each test builds its own runtime, fake model objects and control, so no links or counts carry
// over. Messages move only when a test asks for it: Drain() handles what is queued, TickPass()
// lets the drivers send, and just the last test runs a real pump.
class tst_DriverWrapper : public QObject
{
    Q_OBJECT

private slots:
    void bindsInEveryRepresentation_data()
    {
        QTest::addColumn<int>("representation");
        QTest::addColumn<int>("modelValue");
        QTest::addColumn<float>("position");
        QTest::addColumn<float>("userPosition");
        QTest::addColumn<int>("sent");
        // Delta and linear divide by the range 0 to 100, so 25 arrives as 0.25 and a user position
        // of 1.0 sends 100. The non-linear row goes through the table: 32768 is entry 196, hence
        // 196/255, and position 1.0 is entry 255, which sends 35328.
        QTest::newRow("delta") << 0 << 25 << 0.25f << 1.0f << 100;
        QTest::newRow("linear") << 1 << 75 << 0.75f << 0.0f << 0;
        QTest::newRow("non-linear") << 2 << 32768 << 196.0f / 255.0f << 1.0f << 35328;
    }
    void bindsInEveryRepresentation()
    {
        QFETCH(int, representation);
        QFETCH(int, modelValue);
        QFETCH(float, position);
        QFETCH(float, userPosition);
        QFETCH(int, sent);
        cTestRuntime runtime;
        cFakeModelObject model("Channel 1 Level", 1);
        // The value is in place before Link(), because the control gets its first position from
        // the answer to the link; nothing here sends it separately.
        model.SetValue(0x1000, Word(UWORD(modelValue)));
        cTestControl control;
        const auto kind = static_cast<eControlRepresentation>(representation);
        // The non-linear form takes a lookup table in place of minimum, maximum and
        // representation. The wrapper is never deleted here: the control is its parent and deletes
        // it.
        auto* wrapper = kind == eControlRepresentation::NON_LINEAR
                            ? new cUserControlDriverWrapper(kCCFormatNone, &control, "Level Control", &VALUE_LOOKUP_255,
                                                            nullptr)
                            : new cUserControlDriverWrapper(kCCFormatNone, &control, "Level Control", 0, 100, 0, nullptr,
                                                            kind);
        QCOMPARE(wrapper->parent(), &control);
        QCOMPARE(control.objectName(), QStringLiteral("Level Control"));
        QCOMPARE(control.GetDriverRepresentation(), kind);
        QCOMPARE(QString::fromLatin1(wrapper->GetNetObject()->GetObjectName()), QStringLiteral("Level Control"));
        QVERIFY(wrapper->GetValueInterpreter());
        // Without a parent the interpreter is outside the control's object tree, so deleting the
        // control's children does not delete it directly.
        QVERIFY(!wrapper->GetValueInterpreter()->parent());
        QSignalSpy changed(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged);

        wrapper->Link("Channel 1 Level", MethodOf(cParameterIndex(0)), 0);
        runtime.Drain();
        QCOMPARE(control.GetPosition(), position);
        // The position is already right after Drain(), but the interpreted value may follow
        // through the event loop, so this check has to wait for it.
        QTRY_COMPARE(int(wrapper->GetValueInterpreter()->GetInterpretedValue()), modelValue);
        runtime.TickPass();
        runtime.TickPass();
        // A value that came from the model must not be sent back to it, or the two ends could keep
        // answering each other.
        QCOMPARE(model.Count(0x1000), 0);

        control.SetPositionFromUser(userPosition);
        runtime.TickPass();
        runtime.TickPass();
        // Two ticks after one user move still give exactly one message, so the second tick must
        // find nothing left to send.
        QCOMPARE(WordsReceived(model, 0x1000), std::vector<UWORD>({ UWORD(sent) }));
        QVERIFY(changed.count() >= 1);
    }

    // A page that rebinds a control unlinks the old object first: the old object neither moves
    // the control nor hears it any more.
    void rebindDropsTheOldLinks()
    {
        cTestRuntime runtime;
        cFakeModelObject first("Input 1 Gain", 1);
        cFakeModelObject second("Input 2 Gain", 1);
        first.SetValue(0x1000, Word(10));
        second.SetValue(0x1000, Word(90));
        cTestControl control;
        cUserControlDriverWrapper wrapper(kCCFormatNone, &control, "Gain Control", 0, 100, 0, nullptr,
                                          eControlRepresentation::LINEAR);
        wrapper.Link("Input 1 Gain", MethodOf(cParameterIndex(0)), 0);
        runtime.Drain();
        QCOMPARE(control.GetPosition(), 0.1f);
        runtime.TickPass();

        // The same call with 255 in place of 0 takes the link away. It has to name the old object
        // and method, and it comes before the new link so that the two objects never drive the
        // control together.
        wrapper.Link("Input 1 Gain", MethodOf(cParameterIndex(0)), 255);
        wrapper.Link("Input 2 Gain", MethodOf(cParameterIndex(0)), 0);
        runtime.Drain();
        QCOMPARE(control.GetPosition(), 0.9f);
        // If the old link were still there, 40 would move the control to 0.4. The 60 from the
        // second object below does arrive and gives 0.6.
        first.Send(0x1000, Word(40));
        runtime.Drain();
        QCOMPARE(control.GetPosition(), 0.9f);
        second.Send(0x1000, Word(60));
        runtime.Drain();
        QCOMPARE(control.GetPosition(), 0.6f);

        control.SetPositionFromUser(0.3f);
        runtime.TickPass();
        // The count covers the whole test, so it shows both that the first object's own 10 was not
        // echoed and that the user move to 0.3, value 30, went to the second object alone.
        QCOMPARE(first.Count(0x1000), 0);
        QCOMPARE(WordsReceived(second, 0x1000), std::vector<UWORD>({ 30 }));
    }

    // LinkTo makes a second object follow the control; LinkRange gives it the model's range.
    void linkToAndRange()
    {
        cTestRuntime runtime;
        cFakeModelObject follower("Direct Output 2", 1);
        cFakeModelObject ranges("Send Range", 1);
        // The range payload holds the minimum and the maximum as words, high byte first, and one
        // more byte: here 0 and 200.
        ranges.SetValue(0x1000, { 0, 0, 0, 200, 0 });
        cTestControl control;
        // The control already stands at 0.5 when the driver is made. The driver takes that
        // position over, which makes its value 50 in the range 0 to 100.
        control.SetPosition(0.5f);
        cUserControlDriverWrapper wrapper(kCCFormatNone, &control, "Send Control", 0, 100, 0, nullptr,
                                          eControlRepresentation::LINEAR);
        QCOMPARE(wrapper.GetMaximumValue(), UWORD(100));
        runtime.TickPass();
        wrapper.LinkTo("Direct Output 2", MethodOf(cParameterIndex(0)), 0);
        wrapper.LinkRange("Send Range", MethodOf(cParameterIndex(0)), 0);
        runtime.Drain();
        // The follower gets the current value because of the link itself; no tick runs after
        // LinkTo(). A single 50 also shows that the new range sent no second value.
        QCOMPARE(WordsReceived(follower, 0x1000), std::vector<UWORD>({ 50 }));
        QCOMPARE(wrapper.GetMinimumValue(), UWORD(0));
        QCOMPARE(wrapper.GetMaximumValue(), UWORD(200));
        // A new range keeps the value and moves the position: 50 of 200 is 0.25.
        QCOMPARE(control.GetPosition(), 0.25f);
    }

    // With a table the range is fixed by its entries, so calls that would set a linear value or
    // range are reported as errors and change nothing.
    void nonLinearRefusals()
    {
        cTestRuntime runtime;
        cTestControl control;
        cUserControlDriverWrapper wrapper(kCCFormatNone, &control, "Return Fader", &VALUE_LOOKUP_196, nullptr);
        QCOMPARE(wrapper.GetMinimumValue(), UWORD(0));
        // The maximum is the last entry of the table, index 196, not a number given to the
        // constructor.
        QCOMPARE(wrapper.GetMaximumValue(), UWORD(32768));
        QVERIFY(!wrapper.GetCCDriver());
        // The capture has to exist before the three calls, since it is what collects their
        // reports.
        cReportCapture reports;
        wrapper.PostContinuousControllerValue(5);
        wrapper.PostContinuousControllerRangeAndValue(0, 10, 5);
        wrapper.LinkRange("Anything", MethodOf(cParameterIndex(0)), 0);
        runtime.Drain();
        QCOMPARE(reports.Errors().size(), 3);
        QCOMPARE(reports.CountErrors(QStringLiteral("PostContinuousControllerValue called for NON_LINEAR")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("PostContinuousControllerRangeAndValue called for NON_LINEAR")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("LinkRange called for NON_LINEAR")), 1);
        QCOMPARE(wrapper.GetNonLinearDriver()->GetValue(), UWORD(0));
        // The refused LinkRange() must leave no work waiting in the system builder.
        QVERIFY(!GetSystemBuilder()->IsBusy());
    }

    // 7 is cast to a representation that the constructor has no driver for. The wrapper then
    // exists without driver, interpreter or net object, and its methods have to cope with that:
    // Link() and the post do nothing harmful, and the maximum is 0 although 10 was passed in.
    void unknownRepresentationMakesNoDriver()
    {
        cTestRuntime runtime;
        cTestControl control;
        cUserControlDriverWrapper wrapper(kCCFormatNone, &control, "Odd Control", 0, 10, 0, nullptr,
                                          static_cast<eControlRepresentation>(7));
        QVERIFY(!wrapper.GetValueInterpreter());
        QVERIFY(!wrapper.GetNetObject());
        QVERIFY(!runtime.Router().FindObject("Odd Control"));
        wrapper.Link("Anything", MethodOf(cParameterIndex(0)), 0);
        wrapper.PostContinuousControllerValue(3);
        QCOMPARE(wrapper.GetMaximumValue(), UWORD(0));
    }

    // The driver goes with whichever of control and wrapper goes first, exactly once.
    void driverLifetime()
    {
        cTestRuntime runtime;
        {
            // The control is on the heap so that it can be destroyed in the middle of the test.
            // The router finding the name, or not, tells whether the driver is alive.
            auto control = std::make_unique<cTestControl>();
            new cUserControlDriverWrapper(kCCFormatNone, control.get(), "Short Lived", 0, 10, 0, nullptr,
                                          eControlRepresentation::DELTA);
            QVERIFY(runtime.Router().FindObject("Short Lived"));
            control.reset();
            QVERIFY(!runtime.Router().FindObject("Short Lived"));
        }
        cTestControl control;
        auto* wrapper = new cUserControlDriverWrapper(kCCFormatNone, &control, "Page Deleted", &VALUE_LOOKUP_255, nullptr);
        // The opposite order: the wrapper goes while its control lives on. Deleting it also takes
        // it off the control's child list, so the control's destructor does not delete it again.
        delete wrapper;
        QVERIFY(!runtime.Router().FindObject("Page Deleted"));
        control.SetPositionFromUser(0.5f); // nothing listens any more
        runtime.TickPass();
    }

    // Values arrive on a running pump (posted from a third thread) while the GUI thread moves and
    // reads the control and the interpreter makes texts: positions and touch flags cross threads
    // as atomics, texts are made on the GUI thread only.
    void pumpMovesWhileTheGuiReads()
    {
        cTestRuntime runtime;
        cTestControl control;
        cUserControlDriverWrapper wrapper(kCCFormatDbMinusInfOneDecimal, &control, "Busy Fader", 0, 0x8A00, 1, nullptr,
                                          eControlRepresentation::LINEAR);
        std::atomic<int> textsOffGuiThread { 0 };
        int texts = 0;
        // With the control as context object, Qt runs the lambda on the control's thread. That is
        // why texts can be a plain int which the loop below reads too.
        QObject::connect(wrapper.GetValueInterpreter(), &cValueInterpreterQObject::ValueTextChanged, &control,
                         [&](const QString&) {
                             ++texts;
                             if (QThread::currentThread() != qApp->thread())
                                 ++textsOffGuiThread;
                         });
        // The handle is read before the pump starts, so the sender thread needs only this number
        // and never touches the wrapper.
        const UWORD handle = wrapper.GetNetObject()->GetHandle();
        runtime.StartPump();
        std::atomic<bool> done { false };
        std::thread sender([&] {
            for (int i = 0; i < 3000; ++i) {
                // The remainder keeps each value below the top of the range: i = 954 gives 35298,
                // and i = 955 gives 35335, which wraps to 7. Every tenth value is followed by a
                // tick, so user moves are sent in between.
                runtime.Post(MakeMessage(handle, M_CONTINUOUS_CONTROLLER_VALUE, Word(UWORD((i * 37) % 0x8A00))));
                if (i % 10 == 0)
                    runtime.Post(MakeMessage(0, M_REG_TICK));
            }
            done = true;
        });
        float sum = 0.0f;
        while (!done) {
            sum += control.GetPosition();
            // The position depends on the number of texts made so far and steps through 0 to 6/7,
            // so the user side keeps changing as values arrive.
            control.SetPositionFromUser(float(texts % 7) / 7.0f);
            QCoreApplication::processEvents();
        }
        // The sender uses locals by reference and must end before they do. Waiting for idle next
        // clears its backlog, so that the value posted below is the last to arrive: 0x4500 of
        // 0x8A00 is 0.5.
        sender.join();
        QVERIFY(runtime.WaitUntilIdle());
        runtime.Post(MakeMessage(handle, M_CONTINUOUS_CONTROLLER_VALUE, Word(0x4500)));
        QVERIFY(runtime.WaitUntilIdle());
        runtime.StopPump();
        QCOMPARE(control.GetPosition(), float(0x4500) / float(0x8A00));
        QTRY_COMPARE(wrapper.GetValueInterpreter()->GetInterpretedValue(), UWORD(0x4500));
        QVERIFY(texts > 0);
        QCOMPARE(textsOffGuiThread.load(), 0);
        QVERIFY(sum >= 0.0f);
    }
};

VX_TEST_CLASS(tst_DriverWrapper)
} // namespace tst_driverwrapper
#include "tst_driverwrapper.moc"
