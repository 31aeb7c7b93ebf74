/*
 * Checks the fader law, the gain texts and the way a strip's listener passes on what its control
 * shows. The law and the texts are static functions and are tested without a rig; the other tests
 * build a runtime and a surface rig and watch the banks through probes. A control can be shown on
 * several strips at once, each with its own listener, so a change made at one strip travels
 * through the control to the others. Temporary texts depend on runtime ticks, which the test gives
 * one at a time.
 */
#include "model/surface/channellistener.h"
#include "model/surface/faderlaw.h"
#include "model/surface/surfacetestrig.h"
#include "net/identity/discovery.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>
#include <cstring>

namespace tst_channellistener {

using vxsurfacetest::sSurfaceRig;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

// The tests add 1, 2 or 3 to this number to tell several subscriptions of one probe apart.
constexpr UWORD kInform = 0x0F00;

class tst_channellistener : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { cDiscovery::DestroyInstance(); }

    void faderLawTable_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("gain");
        // Each pair is a position and its gain. Position 196 gives 32768 (0x8000), which is shown
        // as 0.0, and the top position 255 gives 35328 (0x8A00), shown as 10.0.
        const int rows[][2] = { { 0, 0 },         { 1, 7424 },      { 2, 8856 },      { 3, 9898 },
                                { 4, 10939 },     { 8, 15104 },     { 16, 19968 },    { 31, 22528 },
                                { 124, 30208 },   { 157, 31488 },   { 196, 32768 },   { 231, 34048 },
                                { 232, 34167 },   { 233, 34218 },   { 234, 34268 },   { 235, 34319 },
                                { 236, 34369 },   { 237, 34420 },   { 238, 34470 },   { 239, 34520 },
                                { 240, 34571 },   { 241, 34621 },   { 242, 34672 },   { 243, 34722 },
                                { 244, 34773 },   { 245, 34823 },   { 246, 34874 },   { 255, 35328 } };
        for (const auto& row : rows)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }
    // Checks each pair in both directions, so a position turned into a gain and back must give the
    // same position.
    void faderLawTable()
    {
        QFETCH(int, position);
        QFETCH(int, gain);
        QCOMPARE(int(cFaderLaw::GainOfPosition(UWORD(position))), gain);
        QCOMPARE(int(cFaderLaw::PositionOfGain(UWORD(gain))), position);
    }

    void faderLawEndsAndLowByte()
    {
        // A gain above the last one in the table, 35328, is held at the top position.
        QCOMPARE(cFaderLaw::PositionOfGain(0xFFFF), UBYTE(255));
        // One more than the gain of position 196 already gives 197: a gain between two positions
        // goes to the upper one.
        QCOMPARE(cFaderLaw::PositionOfGain(32769), UBYTE(197));
        // Only the low byte of the position counts: 0x1C4 becomes 0xC4, which is 196, and so gives
        // 0x8000.
        QCOMPARE(cFaderLaw::GainOfPosition(0x1C4), UWORD(0x8000));
        // The gains must rise at every step, since two positions with the same gain could not both
        // be found again by PositionOfGain.
        for (int p = 1; p < cFaderLaw::kNumberOfPositions; ++p)
            QVERIFY(cFaderLaw::GainOfPosition(UWORD(p)) > cFaderLaw::GainOfPosition(UWORD(p - 1)));
    }

    void gainTexts()
    {
        char text[8];
        QVERIFY(cChannelListener::GainToString(0, text, sizeof text));
        QCOMPARE(text, "-Inf ");
        QVERIFY(cChannelListener::GainToString(0x8000, text, sizeof text));
        QCOMPARE(text, "  0.0");
        // 0x8A00 is 2560 above 0x8000, which makes 256 gain units for each 1.0 in the text.
        QVERIFY(cChannelListener::GainToString(0x8A00, text, sizeof text));
        QCOMPARE(text, " 10.0");
        cReportCapture reports;
        std::memcpy(text, "kept!", 6);
        // The text has five characters and needs a sixth byte for its terminating zero. A buffer
        // of 5 is therefore refused, and its old content must stay untouched.
        QVERIFY(!cChannelListener::GainToString(0x8A00, text, 5));
        QCOMPARE(text, "kept!");
        QVERIFY(reports.HasError("OutputSize too small"));
    }

    void temporaryTextReturnsAfterTwentyFiveTicks()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe text("Text Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcher& middle = rig.Bank(BANK_MIDDLE);
        cChannelListener& listener = *middle.GetListener(1);
        // The strip number is added to the method, so this subscribes to the text of strip 1, the
        // strip whose listener is used here.
        runtime.Subscribe(middle, MethodOf(cParameterIndex(cBankSwitcher::P_TEXT)) + 1, text, kInform, 1);
        QCOMPARE(text.ReceivedWithMethod(kInform).back().GetLength(), UWORD(listener.GetStripText().size() + 1));

        listener.SetTemporaryStripText("first", "one");
        // The second call comes while the first text is still shown and replaces both of its
        // strings: "second" is shown now, and "two" rather than "one" comes back afterwards.
        listener.SetTemporaryStripText("second", "two");
        // After 24 ticks the temporary text must still be there; the single tick after the loop is
        // the 25th and brings back the lasting text.
        for (int tick = 0; tick < 24; ++tick)
            runtime.TickPass();
        QCOMPARE(listener.GetStripText(), std::string("second"));
        runtime.TickPass();
        QCOMPARE(listener.GetStripText(), std::string("two"));
        char shown[16] {};
        text.ReceivedWithMethod(kInform).back().GetString(0, shown, sizeof shown);
        QCOMPARE(shown, "two");
        // The display driver shows the name line of the strip's position (middle strip 1 is strip 21).
        QCOMPARE(rig.mStripHardware.mTexts[std::make_pair(1, 1)], std::string("two"));
    }

    void listenersAndSubscriptionAnswers()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe probe("Range Probe", 4);
        sSurfaceRig rig(runtime);
        cBankSwitcher& left = rig.Bank(BANK_LEFT);
        // Before a control pushes anything, the rotary ranges are the listener's defaults.
        cChannelListener fresh(left, 11, 11, nullptr, 3, nullptr);
        QCOMPARE(fresh.GetGainRangeUpper(), UWORD(0xFFFF));
        QCOMPARE(fresh.GetCustomRotaryRangeUpper(CUSTOM_ROTARY_2), UWORD(0));
        // A shown strip answers its gain range as pushed by the control (trim range without a preamp).
        runtime.Subscribe(left, MethodOf(cParameterIndex(cBankSwitcher::P_GAIN_RANGE)) + 3, probe, kInform, 1);
        const cVXNetMessage range = probe.ReceivedWithMethod(kInform).back();
        // Two words, the lower and the upper end, and one more byte. The ends lie 0x1800 below and
        // above 0x8000.
        QCOMPARE(range.GetLength(), UWORD(5));
        QCOMPARE(range.GetUWORD(0), UWORD(0x6800));
        QCOMPARE(range.GetUWORD(2), UWORD(0x9800));

        // A control shown on two strips tells both; a mute from one strip's key reaches the other
        // only: the key that wrote it is not told it back.
        auto* dca = rig.mChannels.Control(STRIP_DCA, 0);
        cBankSwitcher& right = rig.Bank(BANK_RIGHT);
        QCOMPARE(rig.Bank(BANK_MIDDLE).GetVisibleControl(0), dca);
        QCOMPARE(right.GetVisibleControl(0), dca);
        // The same control is on strip 0 of the middle and the right bank, and each of these
        // strips has its own listener on it.
        QCOMPARE(dca->GetListeners().size(), std::size_t(2));
        runtime.Subscribe(right, MethodOf(cParameterIndex(cBankSwitcher::P_MUTE)), probe, kInform + 1);
        runtime.Subscribe(rig.Bank(BANK_MIDDLE), MethodOf(cParameterIndex(cBankSwitcher::P_MUTE)), probe, kInform + 2);
        runtime.Subscribe(*dca, MethodOf(cParameterIndex(cChannelStripControl::P_MUTE)), probe, kInform + 3);
        // The probe is both sender and subscriber. It hears nothing from the right strip's
        // parameter, which it wrote itself, but it does hear from the middle strip and the
        // control, as the mute reaches those through the control.
        rig.Send(right, cBankSwitcher::P_MUTE, { 1 }, probe.GetHandle());
        QCOMPARE(probe.Count(kInform + 1), 0);
        QCOMPARE(probe.ReceivedWithMethod(kInform + 2).back().GetUBYTE(0), UBYTE(1));
        QCOMPARE(probe.ReceivedWithMethod(kInform + 3).back().GetUBYTE(0), UBYTE(1));
        QVERIFY(dca->IsMuted());
        // Names are cut to eight characters; a short level is refused.
        cReportCapture reports;
        // Ten characters are sent, "Vocals ABC", and the strip keeps the first eight, "Vocals A",
        // counting the space.
        rig.Send(*dca, cChannelStripControl::P_NAME, { 'V', 'o', 'c', 'a', 'l', 's', ' ', 'A', 'B', 'C' });
        QCOMPARE(right.GetListener(0)->GetStripText(), std::string("Vocals A"));
        rig.Send(*dca, cChannelStripControl::P_LEVEL, { 0x80 });
        QVERIFY(reports.HasError("too short"));
    }
};

VX_TEST_CLASS(tst_channellistener)
} // namespace tst_channellistener
#include "tst_channellistener.moc"
