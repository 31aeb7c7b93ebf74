/*
 * Exercises the surface's rotary encoders: construction, starting values, step sizes, moves, LED
 * rings and watch reports, and also the function keys and the processing section. Detents go in
 * through AddRotaryDelta and wait there until a read or a tick pass takes them, so a move is
 * checked by adding a delta, reading the value and only then looking at the rings. Messages arrive
 * in two ways: handed straight to EntrypointMessage, which acts at once, or posted to the test
 * runtime, where Drain has to follow, and for the watch reports TickPass as well. Where a runtime
 * is used it is declared first, so it outlives the objects built after it.
 */
#include "model/surface/processingsection.h"
#include "model/surface/radioswitchmanager.h"
#include "model/surface/rotaryusbdriver.h"
#include "net/core/continuouscontroller.h"
#include "net/core/netmethods.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <tuple>
#include <vector>

namespace tst_rotaries {

// A rotary driver that records the ring calls instead of lighting LEDs.
class cRecordingRotaries : public cRotaryUSBDriver
{
public:
    explicit cRecordingRotaries(const cKivSurfaceHardwareDiscoveryBase& hardware)
        : cRotaryUSBDriver(hardware, nullptr, nullptr)
    {
    }
    // Ring updates end in the list below, in call order. Virtual calls made while the base
    // constructor runs do not reach an override, so the list starts with what happens after
    // construction.
    void SetRotaryLEDs(UBYTE rotary, UBYTE leds, UBYTE function) override
    {
        mRings.push_back({ rotary, leds, function });
    }
    // Held as ints, not UBYTE, so that an entry has the same type as std::make_tuple(28, 255, 0)
    // and QCOMPARE accepts the pair. The order is rotary, LED count, function.
    std::vector<std::tuple<int, int, int>> mRings;
};

// Returned by value. Callers keep the result in a local declared before the driver, which takes it
// by reference, so the description outlives the driver.
cKivSurfaceHardwareDiscoveryBase Console(ULONG id)
{
    cKivSurfaceHardwareDiscoveryBase hardware;
    hardware.SetConsoleID(id);
    return hardware;
}

class tst_rotaries : public QObject
{
    Q_OBJECT

private slots:
    void objects_data()
    {
        QTest::addColumn<int>("console");
        QTest::addColumn<int>("strips");
        QTest::newRow("console 2") << 2 << 20;
        QTest::newRow("console 3") << 3 << 28;
    }
    // Indexes count from 0 but object names count from 1: with 28 strips the last one is index 27,
    // its name ends in 28, and its child 3 is called "Child 04". The index equal to the strip
    // count must give null.
    void objects()
    {
        QFETCH(int, console);
        QFETCH(int, strips);
        vxtest::cTestRuntime runtime;
        const cKivSurfaceHardwareDiscoveryBase hardware = Console(ULONG(console));
        cRecordingRotaries rotaries(hardware);
        QCOMPARE(int(rotaries.GetNumberOfStrips()), strips);
        const cMultiContinuousControllerDriver* last = rotaries.GetChannelRotary(UBYTE(strips - 1));
        QCOMPARE(QByteArray(last->GetObjectName()),
                 QByteArray("Control Surface Channel Rotary ") + QByteArray::number(strips));
        QCOMPARE(QByteArray(last->GetChild(3)->GetController()->GetObjectName()),
                 QByteArray("Control Surface Channel Rotary ") + QByteArray::number(strips) + " - Child 04");
        QVERIFY(!rotaries.GetChannelRotary(UBYTE(strips)));
        // The encoder number is not the strip number plus a fixed offset: strip 0 is on 3, while
        // strips 20 and 27 are on 43 and 44. The lookup is static and knows nothing of the
        // console, so strip 20 has an answer even in the row for console 2, whose strips end at
        // 19.
        QCOMPARE(int(cRotaryUSBDriver::GetStripRotary(0)), 3);
        QCOMPARE(int(cRotaryUSBDriver::GetStripRotary(20)), 43);
        QCOMPARE(int(cRotaryUSBDriver::GetStripRotary(27)), 44);
        QCOMPARE(QByteArray(rotaries.GetPEQFreqWidthRotary(3)->GetChild(1)->GetController()->GetObjectName()),
                 QByteArray("Control Surface PEQ HF Freq Width Rotary - Child 02"));
        QCOMPARE(QByteArray(rotaries.GetTFTRotary()->GetController()->GetObjectName()),
                 QByteArray("Control Surface TFT Rotary"));
        QCOMPARE(rotaries.GetTFTRotary()->GetController()->GetNumberOfParameters(), UWORD(6));
        // The processing rotaries start disabled: their rings are dark until enabled.
        QVERIFY(!rotaries.GetPreampGainRotary()->IsEnabled());
        QVERIFY(rotaries.mRings.empty());
    }

    // Every rotary holds a value within its range from the start (the lowest), as a write of its
    // value back would leave it: one below the range would move on the first write.
    void aRotaryStartsWithinItsRange_data()
    {
        // An index into the drivers array in the test body, since a driver pointer can't exist
        // before the row's runtime does.
        QTest::addColumn<int>("rotary");
        QTest::addColumn<int>("lower");
        QTest::newRow("touch screen") << 0 << 0x39A7;
        QTest::newRow("compressor threshold") << 1 << 0x5200;
        QTest::newRow("compressor gain") << 2 << 0x6E00;
    }
    void aRotaryStartsWithinItsRange()
    {
        QFETCH(int, rotary);
        QFETCH(int, lower);
        vxtest::cTestRuntime runtime;
        const cKivSurfaceHardwareDiscoveryBase hardware = Console(3);
        cRecordingRotaries rotaries(hardware);
        // The order must match the rotary column of the data rows. Compressor gain has no rotary
        // of its own: it is child 1 of the ratio and gain rotary, with its own bounds.
        cContinuousControllerDriver* const drivers[] = { rotaries.GetTFTRotary(),
                                                         rotaries.GetCompressorThresholdRotary(),
                                                         rotaries.GetCompressorRatioGainRotary()->GetChild(1) };
        QCOMPARE(int(drivers[rotary]->GetLower()), lower);
        QCOMPARE(int(drivers[rotary]->GetValue()), lower);
    }

    // The small spans, 42 and even 0, still give a step of 1, so a detent is not lost to a zero
    // step. At the other end 0xFFFF gives the same 256 as 21803, a third of that span. PEQ gain
    // spans 0x1E00, or 7680, and lands in between at 90.
    void steps_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("step");
        QTest::newRow("span 127") << 0 << 127 << 1;
        QTest::newRow("span 42") << 100 << 142 << 1;
        QTest::newRow("span 21803") << 0 << 21803 << 256;
        QTest::newRow("full span") << 0 << 0xFFFF << 256;
        QTest::newRow("equal bounds") << 0x5000 << 0x5000 << 1;
        QTest::newRow("PEQ gain") << 0x7100 << 0x8F00 << 90;
    }
    void steps()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, step);
        QCOMPARE(int(GetRotaryStep(UWORD(lower), UWORD(upper))), step);
    }

    void movesClampWithoutWrapping()
    {
        // 127 detents of 256 on top of 0xFFF0 make 98032, which no longer fits 16 bits. Wrapped,
        // it would read 0x7EF0, a jump down by half the range, so the sum has to be clamped before
        // it is narrowed.
        QCOMPARE(MoveRotaryValue(0xFFF0, 127, 256, 0, 0xFFFF), UWORD(0xFFFF));
        // The same at the bottom: 16 - 32768 is negative and would wrap to 0x8010.
        QCOMPARE(MoveRotaryValue(0x0010, -128, 256, 0, 0xFFFF), UWORD(0));
        QCOMPARE(MoveRotaryValue(0x8000, 1, 90, 0x7100, 0x8F00), UWORD(0x805A));
        // 0x7110 less 90 is 0x70B6, below the PEQ gain's lower bound though far from zero, so the
        // clamp must use the rotary's own bounds and not just those of the type.
        QCOMPARE(MoveRotaryValue(0x7110, -1, 90, 0x7100, 0x8F00), UWORD(0x7100));
    }

    void detentMovesTheEnabledRotary()
    {
        vxtest::cTestRuntime runtime;
        const cKivSurfaceHardwareDiscoveryBase hardware = Console(3);
        cRecordingRotaries rotaries(hardware);
        cRotaryDriver& lf = *rotaries.GetPEQGainRotary(0);
        // The middle of 0x7100 to 0x8F00, so a detent of 90 can't be hidden by a clamp.
        lf.NewValue(0x8000);
        // Disabled: the detent waits, and is cleared by enabling.
        rotaries.AddRotaryDelta(cRotaryUSBDriver::ROTARY_PEQ_LF_GAIN, 1);
        QCOMPARE(lf.GetValue(), UWORD(0x8000));
        rotaries.EnablePEQLFGain(true);
        // Had the earlier detent survived the enabling, this read would give 0x805A.
        QCOMPARE(lf.GetValue(), UWORD(0x8000));
        rotaries.mRings.clear();
        rotaries.AddRotaryDelta(cRotaryUSBDriver::ROTARY_PEQ_LF_GAIN, 1);
        // This read is what applies the detent and redraws the ring, so it has to come before the
        // checks on mRings.
        QCOMPARE(lf.GetValue(), UWORD(0x805A));
        QCOMPARE(rotaries.mRings.size(), std::size_t(1));
        // The LED count is the position in the range scaled to 15 and cut down to a whole number:
        // 0x805A - 0x7100 is 3930, and 15 * 3930 / 7680 gives 7.
        QCOMPARE(rotaries.mRings[0], std::make_tuple(28, 15 * (0x805A - 0x7100) / 0x1E00, 0));
        // Deltas add up within a signed byte; other rotaries are untouched.
        rotaries.AddRotaryDelta(cRotaryUSBDriver::ROTARY_PEQ_LF_GAIN, 100);
        rotaries.AddRotaryDelta(cRotaryUSBDriver::ROTARY_PEQ_LF_GAIN, 100);
        // No read happens between the two adds, so both are still waiting. Their sum of 200
        // exceeds a signed byte and stops at 127 instead of turning into a move backwards.
        QCOMPARE(int(rotaries.TakeRotaryDelta(cRotaryUSBDriver::ROTARY_PEQ_LF_GAIN)), 127);
        QCOMPARE(int(rotaries.TakeRotaryDelta(48)), 0);
        // Enabled at the upper bound: the full ring; at 0: none.
        lf.NewValue(0x8F00);
        QCOMPARE(std::get<1>(rotaries.mRings.back()), 15);
        rotaries.EnablePreAmpRotary(true);
        // Enabling draws the ring at once. A count of 0 is an enabled ring with nothing lit,
        // unlike the 255 that is sent when a rotary is disabled.
        QCOMPARE(rotaries.mRings.back(), std::make_tuple(20, 0, 0));
    }

    void channelRotaryFunctions()
    {
        vxtest::cTestRuntime runtime;
        const cKivSurfaceHardwareDiscoveryBase hardware = Console(3);
        cRecordingRotaries rotaries(hardware);
        // One encoder serves four children, each with its own value and bounds. The selected child
        // alone takes the detents.
        cMultiContinuousControllerDriver& strip = *rotaries.GetChannelRotary(0);
        // At the lower bound a child with the range flag reads 0.
        strip.GetChild(2)->NewValue(0x5800);
        QCOMPARE(strip.GetChildValue(2), UWORD(0));
        strip.GetChild(0)->NewValue(0x7000);
        strip.GetChild(1)->NewValue(37);
        strip.GetChild(2)->NewValue(0x7000);
        strip.GetChild(3)->NewValue(0x6000);
        // The parameter is the child index, so from here the encoder turns child 2.
        cVXNetMessage select = vxtest::MakeMessage(strip.GetHandle(), kFirstParameterMethod, { 2 });
        strip.EntrypointMessage(select);
        rotaries.AddRotaryDelta(cRotaryUSBDriver::GetStripRotary(0), 2);
        // The unselected children are read first on purpose: those reads must neither move them
        // nor use up the detents waiting for child 2.
        QCOMPARE(strip.GetChildValue(0), UWORD(0x7000));
        QCOMPARE(strip.GetChildValue(1), UWORD(37));
        QCOMPARE(strip.GetChildValue(3), UWORD(0x6000));
        QCOMPARE(strip.GetChildValue(2), UWORD(0x7000 + 2 * GetRotaryStep(0x5800, 0x8A00)));
        // Read a second time to show that the two detents are spent by the first read and not
        // added again.
        QCOMPARE(strip.GetChildValue(2), UWORD(0x7000 + 2 * GetRotaryStep(0x5800, 0x8A00)));
        // No ring on the channel rotaries; a selection past the children moves nothing.
        QVERIFY(rotaries.mRings.empty());
        cVXNetMessage none = vxtest::MakeMessage(strip.GetHandle(), kFirstParameterMethod, { 7 });
        strip.EntrypointMessage(none);
        rotaries.AddRotaryDelta(cRotaryUSBDriver::GetStripRotary(0), 1);
        // Since a read is what takes a delta, every child is read once to give each the chance to
        // move wrongly.
        for (UBYTE c = 0; c < 4; ++c)
            strip.GetChildValue(c);
        QCOMPARE(strip.GetChildValue(2), UWORD(0x7000 + 2 * GetRotaryStep(0x5800, 0x8A00)));
    }

    void peqGroupKeepsLFAndHFOff()
    {
        vxtest::cTestRuntime runtime;
        const cKivSurfaceHardwareDiscoveryBase hardware = Console(3);
        cRecordingRotaries rotaries(hardware);
        // The group goes on before the single LF and HF controls, because switching the group on
        // leaves those off, as the checks after the second round show.
        rotaries.EnablePEQRotaries(true);
        rotaries.EnablePEQLFGain(true);
        rotaries.EnablePEQLFWidth(true);
        rotaries.EnablePEQHFGain(true);
        rotaries.EnablePEQHFWidth(true);
        rotaries.EnablePEQRotaries(false);
        rotaries.EnablePEQRotaries(true);
        // Bands 0 and 3 are LF and HF. Their gain and their width, child 1, stay off after the
        // group returns, while their frequency, child 0, comes back with the middle bands. Code
        // that wants the LF or HF gain or width must enable it again after the group.
        QVERIFY(!rotaries.GetPEQGainRotary(0)->IsEnabled());
        QVERIFY(!rotaries.GetPEQGainRotary(3)->IsEnabled());
        QVERIFY(!rotaries.GetPEQFreqWidthRotary(0)->IsChildEnabled(1));
        QVERIFY(!rotaries.GetPEQFreqWidthRotary(3)->IsChildEnabled(1));
        QVERIFY(rotaries.GetPEQGainRotary(1)->IsEnabled());
        QVERIFY(rotaries.GetPEQFreqWidthRotary(2)->IsChildEnabled(1));
        QVERIFY(rotaries.GetPEQFreqWidthRotary(0)->IsChildEnabled(0));
        // Disabling darkens the rings: LF and HF gain, then the LF and HF widths (function 1).
        rotaries.mRings.clear();
        rotaries.EnablePEQRotaries(false);
        // Only the first and the last call are pinned: 28 is the LF gain ring, and the closing one
        // is a width ring, addressed by function 1. The calls in between are free to change.
        QCOMPARE(rotaries.mRings.front(), std::make_tuple(28, 255, 0));
        QCOMPARE(rotaries.mRings.back(), std::make_tuple(35, 255, 1));
    }

    void touchScreenRotary()
    {
        vxtest::cTestRuntime runtime;
        const cKivSurfaceHardwareDiscoveryBase hardware = Console(3);
        cRecordingRotaries rotaries(hardware);
        cRotaryWithDeltaAndInformWatchDriver& tft = *rotaries.GetTFTRotary();
        cContinuousController& controller = *tft.GetController();
        tft.NewValue(0x5000);
        vxtest::cRecordingProbe probe("Test TFT Probe", 3);
        // Subscribing to the watched flag does not itself count as listening: the flag stays down,
        // and no report comes until something subscribes to the delta.
        runtime.Subscribe(controller, cContinuousControllerWithDeltaAndInformWatch::M_WATCHED, probe, MethodOf(cParameterIndex(2)));
        runtime.TickPass();
        QCOMPARE(probe.Count(MethodOf(cParameterIndex(2))), 0);
        runtime.Subscribe(controller, M_CONTINUOUS_CONTROLLER_DELTA, probe, MethodOf(cParameterIndex(1)));
        runtime.TickPass();
        rotaries.AddRotaryDelta(cRotaryUSBDriver::ROTARY_TFT, 1);
        runtime.TickPass();
        const auto deltas = probe.ReceivedWithMethod(MethodOf(cParameterIndex(1)));
        QCOMPARE(deltas.size(), std::size_t(1));
        // The subscriber gets the raw detent count, 1, while the controller's value moves by a
        // whole step for the same detent.
        QCOMPARE(deltas[0].GetSWORD(0), SWORD(1));
        QCOMPARE(controller.GetValue(), UWORD(0x5000 + GetRotaryStep(0x39A7, 0x7F77)));
        // The removal names the same probe, method and watched parameter as the subscription it
        // ends. The drain delivers it, and the tick pass after it lets the flag report its fall.
        runtime.Post(vxtest::MakeSubscription(controller.GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST, 0,
                                              probe.GetHandle(), MethodOf(cParameterIndex(1)), M_CONTINUOUS_CONTROLLER_DELTA));
        runtime.Drain();
        runtime.TickPass();
        const auto watched = probe.ReceivedWithMethod(MethodOf(cParameterIndex(2)));
        // Counted over the whole test, so this also shows that turning the rotary sends no extra
        // watch report.
        QCOMPARE(watched.size(), std::size_t(2));
        QCOMPARE(int(watched[0].GetUBYTE(0)), 1);
        QCOMPARE(int(watched[1].GetUBYTE(0)), 0);
    }

    // The TFT rotary's watched flag says whether anybody listens, not how many: it is told once
    // each time that turns, however many subscribers come and go in between.
    void touchScreenRotaryWatchedTurnsOnce()
    {
        vxtest::cTestRuntime runtime;
        const cKivSurfaceHardwareDiscoveryBase hardware = Console(3);
        cRecordingRotaries rotaries(hardware);
        cContinuousController& controller = *rotaries.GetTFTRotary()->GetController();
        vxtest::cRecordingProbe watcher("Test TFT Watcher", 1);
        vxtest::cRecordingProbe first("Test TFT First", 2), second("Test TFT Second", 2);
        runtime.Subscribe(controller, cContinuousControllerWithDeltaAndInformWatch::M_WATCHED, watcher,
                          kFirstParameterMethod);
        // Each request gets its own drain and tick pass, so a surplus report would show up as an
        // extra entry in the list instead of merging with a later change.
        const auto subscribe = [&](vxtest::cRecordingProbe& probe, UWORD request, UWORD method, int place) {
            runtime.Post(vxtest::MakeSubscription(controller.GetHandle(), request, 0, probe.GetHandle(),
                                                  MethodOf(cParameterIndex(UWORD(place))), method));
            runtime.Drain();
            runtime.TickPass();
        };
        // Listeners go 1, 2, 3 and back 2, 1, 0. The flag turns at the first step and the last
        // only. After the fifth request both value subscriptions are gone, but the delta one still
        // holds the flag up.
        subscribe(first, M_OBJECT_ADD_TO_INFORM_LIST, M_CONTINUOUS_CONTROLLER_VALUE, 0);
        subscribe(second, M_OBJECT_ADD_TO_INFORM_LIST, M_CONTINUOUS_CONTROLLER_VALUE, 0);
        subscribe(second, M_OBJECT_ADD_TO_INFORM_LIST, M_CONTINUOUS_CONTROLLER_DELTA, 1);
        subscribe(first, M_OBJECT_REMOVE_FROM_INFORM_LIST, M_CONTINUOUS_CONTROLLER_VALUE, 0);
        subscribe(second, M_OBJECT_REMOVE_FROM_INFORM_LIST, M_CONTINUOUS_CONTROLLER_VALUE, 0);
        subscribe(second, M_OBJECT_REMOVE_FROM_INFORM_LIST, M_CONTINUOUS_CONTROLLER_DELTA, 1);
        std::vector<int> told;
        for (const cVXNetMessage& message : watcher.ReceivedWithMethod(kFirstParameterMethod))
            told.push_back(message.GetUBYTE(0));
        QCOMPARE(told, (std::vector<int> { 1, 0 }));
    }

    // The watch flag is a value: a new subscriber is answered whether anybody listens now.
    void touchScreenRotaryWatchFlagIsAnswered_data()
    {
        QTest::addColumn<bool>("listened");
        QTest::newRow("nobody listens") << false;
        QTest::newRow("its value listened to") << true;
    }
    void touchScreenRotaryWatchFlagIsAnswered()
    {
        QFETCH(bool, listened);
        vxtest::cTestRuntime runtime;
        const cKivSurfaceHardwareDiscoveryBase hardware = Console(3);
        cRecordingRotaries rotaries(hardware);
        cContinuousController& controller = *rotaries.GetTFTRotary()->GetController();
        vxtest::cRecordingProbe listener("Test TFT Listener", 1), watcher("Test TFT Watcher", 1);
        if (listened)
            runtime.Subscribe(controller, M_CONTINUOUS_CONTROLLER_VALUE, listener, kFirstParameterMethod);
        runtime.TickPass();
        // The last argument, 1, asks for the present value. touchScreenRotary leaves it out and
        // gets nothing on subscribing. The answer is expected without a further tick pass, and
        // exactly once.
        runtime.Subscribe(controller, cContinuousControllerWithDeltaAndInformWatch::M_WATCHED, watcher,
                          kFirstParameterMethod, 1);
        const auto answered = watcher.ReceivedWithMethod(kFirstParameterMethod);
        QCOMPARE(int(answered.size()), 1);
        QCOMPARE(int(answered[0].GetUBYTE(0)), listened ? 1 : 0);
    }

    void functionKeysNeedPermission()
    {
        vxtest::cTestRuntime runtime;
        cRotaryFnRadioSwitchMgr keys("Test Encoder Functions", "Test Encoder Function %02d Switch", 4);
        bool allowed = false;
        // Captures allowed by reference, so setting it later changes the verdict without
        // installing a new check. Other permissions are granted throughout.
        keys.SetPermissionCheck([&](eUserPermissions p) { return p != PERMISSION_ROTARY_FUNCTION_KEYS || allowed; });
        vxtest::cRecordingProbe probe("Test Key Probe", 1);
        const UWORD key2 = UWORD(cRotaryFnRadioSwitchMgr::kFirstSwitchMethod + 1);
        runtime.Subscribe(keys, key2, probe, kFirstParameterMethod);
        // Drops anything the subscription itself delivered, so the count below covers the key
        // press alone.
        probe.Clear();
        runtime.Post(vxtest::MakeMessage(keys.GetHandle(), key2, { 1 }));
        runtime.Drain();
        QCOMPARE(int(keys.GetSelectedIndex()), 0);
        // A refused press is not silent: the key reports 0 to its subscribers, so one that already
        // shows it as pressed can go back.
        const auto back = probe.ReceivedWithMethod(kFirstParameterMethod);
        QCOMPARE(back.size(), std::size_t(1));
        QCOMPARE(int(back[0].GetUBYTE(0)), 0);
        allowed = true;
        runtime.Post(vxtest::MakeMessage(keys.GetHandle(), key2, { 1 }));
        runtime.Drain();
        QCOMPARE(int(keys.GetSelectedIndex()), 1);
    }

    void processingSection()
    {
        vxtest::cTestRuntime runtime;
        const cKivSurfaceHardwareDiscoveryBase hardware = Console(3);
        cChannelMapperDiscovery mapper("Test Channel Mapper", nullptr);
        // The section works on this driver, so the driver is declared first and destroyed after
        // it.
        cRotaryUSBDriver rotaries(hardware, nullptr, nullptr);
        cProcessingSection section(rotaries, nullptr, &mapper, nullptr);
        QVERIFY(section.GetSourceSelector() == &section.GetSelector());
        QCOMPARE(QByteArray(section.GetSelector().GetObjectName()), QByteArray(cChannelSelectorLite::kObjectName));
        // Selecting a DCA hides every processing group: the rotaries are disabled.
        section.SetPermissionCheck([](eUserPermissions) { return true; });
        // An input strip is selected first because the processing rotaries start disabled. Without
        // this step the checks after the DCA selection would pass even if it did nothing.
        cVXNetMessage select = vxtest::MakeMessage(section.GetSelector().GetHandle(), kFirstParameterMethod,
                                                   { STRIP_INPUT, 0, 0 });
        section.GetSelector().EntrypointMessage(select);
        QVERIFY(section.GetRotaryDriver().GetPEQGainRotary(1)->IsEnabled());
        QVERIFY(section.GetRotaryDriver().GetCompressorThresholdRotary()->IsEnabled());
        cVXNetMessage dca = vxtest::MakeMessage(section.GetSelector().GetHandle(), kFirstParameterMethod, { STRIP_DCA, 0, 0 });
        section.GetSelector().EntrypointMessage(dca);
        QVERIFY(!section.GetRotaryDriver().GetPEQGainRotary(1)->IsEnabled());
        QVERIFY(!section.GetRotaryDriver().GetCompressorThresholdRotary()->IsEnabled());
    }
};

VX_TEST_CLASS(tst_rotaries)
} // namespace tst_rotaries
#include "tst_rotaries.moc"
