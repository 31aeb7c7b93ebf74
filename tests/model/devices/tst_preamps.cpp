/*
 * Checks how preamp settings travel from a network message to the control word that holds gain,
 * pad and phantom power, and what subscribers are told on the way. The message tests build an sRig
 * first and then the object under test. A message posted by the sender probe is drained through
 * the router before the assertions read the object, the control word and the watcher's records.
 * The surface driver, the fixed-value input and the option manager are tested on that pattern.
 * Records pile up in a probe until it is cleared, so the place of a Clear decides what a later
 * count means.
 */
#include "model/devices/analogueinput.h"
#include "model/devices/kivsurfacemicpredriver.h"
#include "model/devices/preampcontrolword.h"
#include "model/devices/preampoptionmanager.h"
#include "model/devices/zerodbinput.h"
#include "net/core/convert.h"
#include "net/core/netmethods.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>
#include <tuple>
#include <vector>

namespace tst_preamps {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;

// High byte first, as the parameter messages carry a word: 0x9900 becomes { 0x99, 0x00 }.
std::vector<UBYTE> Word(UWORD value)
{
    return { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value) };
}

// A sender and a watcher on the real router; the watcher follows parameters under their own methods.
struct sRig
{
    // Posting only queues the message. Draining here lets the receiver handle it and its answers
    // reach the probes before Send returns, so a caller can assert at once. The sender's handle
    // goes along, which is how replies find their way back.
    void Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload)
    {
        runtime.Post(vxtest::MakeMessage(to.GetHandle(), method, payload, sender.GetHandle()));
        runtime.Drain();
    }
    // Clears the watcher after subscribing, so that what was recorded earlier does not count. Call
    // it before the writes a test wants to see, because a later Watch discards their records too.
    void Watch(const cNetObject& object, UWORD method)
    {
        runtime.Subscribe(object, method, watcher, method);
        watcher.Clear();
    }
    // The methods the watcher was informed on, in order.
    std::vector<UWORD> InformedMethods() const
    {
        std::vector<UWORD> methods;
        for (const cVXNetMessage& message : watcher.Received())
            methods.push_back(message.GetMethod());
        return methods;
    }

    // Declared before the probes, so it is built first and destroyed last. The tests keep the same
    // order by declaring the rig ahead of their drivers.
    cTestRuntime runtime;
    cRecordingProbe sender { "Preamp Sender", 200 };
    cRecordingProbe watcher { "Preamp Watcher", 200 };
};

// The class is defined in a source file, so its moc output has to be included at the end of that
// file. A slot ending in _data supplies the rows for the slot of the same name.
class tst_preamps : public QObject
{
    Q_OBJECT

private slots:
    // Gains count in 1/256 dB: 0x1B00 is 6912, and 6912 / 256 = 27. The index is the whole number
    // of dB, held to 0 ... 60, so +27.5 dB falls back to entry 27, -3 dB to entry 0 and +61 dB to
    // entry 60.
    void gainsPickTheirTableEntry_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("bits");
        QTest::newRow("+27 dB") << 0x1B00 << 27 << 0x0810;
        QTest::newRow("+27.5 dB") << 0x1B80 << 27 << 0x0810;
        QTest::newRow("-3 dB") << -0x0300 << 0 << 0x0000;
        QTest::newRow("+61 dB") << 0x3D00 << 60 << 0x82A8;
        QTest::newRow("+7 dB") << 0x0700 << 7 << 0x1240;
    }
    // Tests the two steps, gain to index and index to bits, and then the function that merges the
    // bits into a word. Starting from 0xFFFF also shows that the old gain bits are cleared: +27 dB
    // must give 0x0817, not 0xFFFF.
    void gainsPickTheirTableEntry()
    {
        QFETCH(int, gain);
        QFETCH(int, index);
        QFETCH(int, bits);
        QCOMPARE(int(PreampGainIndex(static_cast<SWORD>(gain))), index);
        QCOMPARE(int(PreampGainBits(static_cast<UBYTE>(index))), bits);
        // Bits 0 to 2 are kept whatever the gain.
        QCOMPARE(int(PreampControlWordWithGain(0xFFFF, static_cast<SWORD>(gain))), bits | 7);
    }

    void theSurfaceDriverComposesItsControlWords()
    {
        sRig rig;
        cKivSurfaceMicPreDriver driver(nullptr, nullptr);
        // The first-use setting (+27 dB, pad and phantom power off) on the initial word 4.
        QCOMPARE(int(driver.GetControlWord(0)), 0x0810);
        // With no change between the two calls, the first returns true and the second false, so a
        // setting is not set up twice. The writes further down make HasChanged true again.
        QVERIFY(driver.USBSetup());
        QVERIFY(!driver.USBSetup());

        // Indexes count from 0 but the names count from 1, so index 2 is Number 03.
        cAnalogueInput* input = driver.GetAnalogueInput(2);
        QCOMPARE(input->GetObjectName(), "Surface Analogue Input, Number 03");
        // Every input carries the declared name, and the declared count is the driver's.
        for (int index = 0; index < sAnalogueInputParameters::kNumberOfSurfaceInputs; ++index) {
            char name[64];
            sAnalogueInputParameters::SurfaceName(name, sizeof name, index);
            QVERIFY(driver.GetAnalogueInput(UBYTE(index)) != nullptr);
            QCOMPARE(QByteArray(driver.GetAnalogueInput(UBYTE(index))->GetObjectName()), QByteArray(name));
        }
        // A gain travels as an offset word, so 0 dB is sent as 0x8000 and is read back below as 0.
        rig.Send(*input, MethodOf(cParameterIndex(cAnalogueInput::P_GAIN)), Word(SWORDToUWORD(0)));
        rig.Send(*input, MethodOf(cParameterIndex(cAnalogueInput::P_PAD)), { 1 });
        rig.Send(*input, MethodOf(cParameterIndex(cAnalogueInput::P_PHANTOM_POWER)), { 1 });
        // 0 dB contributes no gain bits, the pad sets 4 and phantom power sets 2, which makes 6.
        QCOMPARE(int(driver.GetControlWord(2)), 0x0006);
        QVERIFY(driver.HasChanged());
        QCOMPARE(int(input->GetGain()), 0);

        cReportCapture reports;
        // The surface inputs are 0 to 3, so 4 is the first index past the end: it gives a null
        // pointer and an error report, not a wrapped index.
        QCOMPARE(driver.GetAnalogueInput(4), nullptr);
        QVERIFY(reports.HasError("Invalid Port Number 4"));
        driver.SetGain(4, 0); // ignored
    }

    // A preamp gain is stored as it comes, from a peer's write and from a recalled record alike, and
    // told the other subscribers (not the writer); only the control word is held to 0 ... +60 dB.
    void aGainIsStoredAsItComes_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("bits");
        QTest::newRow("written -3 dB") << false << -0x0300 << 0x0000;
        QTest::newRow("written +70 dB") << false << 0x4600 << 0x82A8;
        QTest::newRow("recalled -3 dB") << true << -0x0300 << 0x0000;
        QTest::newRow("recalled +70 dB") << true << 0x4600 << 0x82A8;
    }
    // Runs one gain through either of two ways in, a write to the gain parameter or a whole stored
    // record, and expects the same stored value and the same word told to the watcher.
    void aGainIsStoredAsItComes()
    {
        QFETCH(bool, recall);
        QFETCH(int, gain);
        QFETCH(int, bits);
        sRig rig;
        cKivSurfaceMicPreDriver driver(nullptr, nullptr);
        cAnalogueInput& input = *driver.GetAnalogueInput(1);
        const UWORD method = MethodOf(cParameterIndex(cAnalogueInput::P_GAIN));
        rig.Watch(input, method);
        // The writer subscribes as well, so that the test can tell whether it hears of its own
        // write.
        rig.runtime.Subscribe(input, method, rig.sender, method);
        rig.sender.Clear();
        cReportCapture reports;
        // The offset form used on the gain method: -0x0300 + 0x8000 = 0x7D00, and 0x4600 + 0x8000
        // = 0xC600.
        const auto word = static_cast<UWORD>(gain + 0x8000);
        // The record holds the gain as a plain signed word, without the offset: -0x0300 is sent as
        // FD 00. Its bytes are version, gain high, gain low, pad and phantom power.
        if (recall)
            rig.Send(input, M_ALL_SET_CURRENT_STORE,
                     { 1, static_cast<UBYTE>(UWORD(gain) >> 8), static_cast<UBYTE>(gain), 0, 0 });
        else
            rig.Send(input, method, Word(word));
        QCOMPARE(int(input.GetGain()), gain);
        const auto told = rig.watcher.ReceivedWithMethod(method);
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(int(told[0].GetUWORD(0)), int(word));
        // Only a write to the parameter itself leaves its writer out. A recall comes in under
        // another method, so its sender is told like the other subscribers.
        QCOMPARE(rig.sender.ReceivedWithMethod(method).size(), recall ? std::size_t(1) : std::size_t(0));
        QCOMPARE(int(driver.GetControlWord(1)), bits);
        // A gain outside the range of the control word is no error, so nothing may be reported.
        QCOMPARE(reports.Errors(), QStringList());
    }

    void statusesInformOnlyWhatChanged()
    {
        sRig rig;
        cKivSurfaceMicPreDriver driver(nullptr, nullptr);
        cAnalogueInput& input = *driver.GetAnalogueInput(0);
        // Parameters 1 to 3 are gain, pad and phantom power, and they are informed in that order
        // when a record changes them together.
        for (UWORD p = 1; p <= 3; ++p)
            rig.Watch(input, static_cast<UWORD>(MethodOf(cParameterIndex(p))));

        // Version 1, +27 dB, pad 0, phantom 0: the stored values, nothing informed.
        rig.Send(input, M_ALL_SET_CURRENT_STORE, { 1, 0x1B, 0x00, 0, 0 });
        QVERIFY(rig.watcher.Received().empty());
        // Only the pad changed.
        rig.Send(input, M_ALL_SET_CURRENT_STORE, { 1, 0x1B, 0x00, 1, 0 });
        QCOMPARE(rig.InformedMethods(), std::vector<UWORD>({ MethodOf(cParameterIndex(cAnalogueInput::P_PAD)) }));
        // The first-use word 0x0810 with the pad bit 4 added.
        QCOMPARE(int(driver.GetControlWord(0)), 0x0814);

        cReportCapture reports;
        rig.watcher.Clear();
        // This record differs from the stored values in gain, pad and phantom power, so applying
        // any part of it would show up in the watcher.
        rig.Send(input, M_ALL_SET_CURRENT_STORE, { 2, 0x00, 0x00, 0, 1 });
        QVERIFY(reports.HasError("Mismatched version numbers"));
        rig.Send(input, M_ALL_SET_CURRENT_STORE, { 1 }); // too short: refused
        QVERIFY(rig.watcher.Received().empty());
        // The pad is still on from the last accepted record, although the refused one carried 0
        // for it.
        QVERIFY(input.GetPad());

        // A scene-safe preamp ignores a store recall (14) but not a set (10).
        input.SetSceneSafe(true);
        // The record differs from the current state in each of its settings, so silence here means
        // it was ignored and not merely unchanged.
        rig.Send(input, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 1, 0x10, 0x00, 0, 1 });
        QVERIFY(rig.watcher.Received().empty());
        rig.Send(input, M_ALL_SET_CURRENT_STORE, { 1, 0x10, 0x00, 0, 1 });
        QCOMPARE(rig.InformedMethods(), std::vector<UWORD>({ MethodOf(cParameterIndex(cAnalogueInput::P_GAIN)),
                                                              MethodOf(cParameterIndex(cAnalogueInput::P_PAD)),
                                                              MethodOf(cParameterIndex(cAnalogueInput::P_PHANTOM_POWER)) }));

        // The reply to a status request carries what was set.
        rig.Send(input, M_ALL_GET_CURRENT_STORE, {});
        // The sender has not been cleared since the start of the test, so a count of one also
        // shows that the earlier records were not answered with M_REPLY_OK.
        const auto replies = rig.sender.ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(replies.size(), std::size_t(1));
        // The length is given explicitly because the expected bytes contain zeros, which would end
        // a C string early.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(replies[0].GetPayloadPointer(0)), replies[0].GetLength()),
                 QByteArray("\x01\x10\x00\x00\x01", 5));

        // Reset tells the settings it changed (here the gain and phantom power, the pad is off
        // already), and a second reset nothing.
        rig.Send(input, M_ALL_SET_CURRENT_STORE, { 1, 0x10, 0x00, 0, 1 });
        // The record just sent repeats the current values. Clearing after it leaves only what the
        // reset informs.
        rig.watcher.Clear();
        rig.Send(input, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        QCOMPARE(rig.InformedMethods(),
                 std::vector<UWORD>({ MethodOf(cParameterIndex(cAnalogueInput::P_GAIN)),
                                      MethodOf(cParameterIndex(cAnalogueInput::P_PHANTOM_POWER)) }));
        QCOMPARE(input.GetGain(), cAnalogueInput::kDefaultGain);
        rig.watcher.Clear();
        rig.Send(input, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        QVERIFY(rig.watcher.Received().empty());
    }

    void theZerodBMicPreHoldsItsValues()
    {
        sRig rig;
        cZerodBInput zero;
        // The numbering differs from cAnalogueInput: here gain is parameter 0, phantom power 1 and
        // pad 2.
        for (UWORD p = 0; p < 4; ++p)
            rig.Watch(zero, static_cast<UWORD>(MethodOf(cParameterIndex(p))));
        // Phantom power 1 is answered with 0.
        rig.Send(zero, MethodOf(cParameterIndex(1)), { 1 });
        auto informed = rig.watcher.ReceivedWithMethod(MethodOf(cParameterIndex(1)));
        QCOMPARE(informed.size(), std::size_t(1));
        QCOMPARE(int(informed[0].GetUBYTE(0)), 0);
        // Pad 1 is the fixed value: nothing is published.
        rig.watcher.Clear();
        rig.Send(zero, MethodOf(cParameterIndex(2)), { 1 });
        QVERIFY(rig.watcher.Received().empty());
        // Any gain but 0x9900 is answered with 0x9900, and a new subscriber gets 0x9900 too.
        rig.Send(zero, MethodOf(cParameterIndex(0)), Word(0x8000));
        informed = rig.watcher.ReceivedWithMethod(MethodOf(cParameterIndex(0)));
        QCOMPARE(informed.size(), std::size_t(1));
        QCOMPARE(int(informed[0].GetUWORD(0)), 0x9900);
        cRecordingProbe late("Late Subscriber");
        // With a last argument of 1 the subscription also delivers the current value, so the probe
        // has a message without any write.
        rig.runtime.Subscribe(zero, MethodOf(cParameterIndex(0)), late, MethodOf(cParameterIndex(0)), 1);
        QCOMPARE(late.ReceivedWithMethod(MethodOf(cParameterIndex(0))).size(), std::size_t(1));
        QCOMPARE(int(late.ReceivedWithMethod(MethodOf(cParameterIndex(0)))[0].GetUWORD(0)), 0x9900);
        // A short message is dropped.
        rig.watcher.Clear();
        // One byte where the gain needs two. Nothing is told, not even the fixed value.
        rig.Send(zero, MethodOf(cParameterIndex(0)), { 1 });
        QVERIFY(rig.watcher.Received().empty());

        // A writer that subscribes (a linked copy) is told the fixed value back each time; the
        // others are not told the unchanged value again and again.
        rig.runtime.Subscribe(zero, MethodOf(cParameterIndex(1)), rig.sender, MethodOf(cParameterIndex(1)));
        for (int round = 0; round < 3; ++round) {
            rig.watcher.Clear();
            rig.sender.Clear();
            rig.Send(zero, MethodOf(cParameterIndex(1)), { 1 });
            QCOMPARE(rig.sender.ReceivedWithMethod(MethodOf(cParameterIndex(1))).size(), std::size_t(1));
            QCOMPARE(int(rig.sender.ReceivedWithMethod(MethodOf(cParameterIndex(1)))[0].GetUBYTE(0)), 0);
            // The watcher is checked from the second round on; the first round makes no demand on
            // it.
            if (round > 0)
                QVERIFY(rig.watcher.Received().empty());
        }
    }

    // A pad, phantom power or preamp option byte other than 0 or 1 from a peer is on, told to the
    // others as 1 and reported as the conversion to bool reports it; a following 0 is a change.
    void aFlagIsOnForAnyByteButZero_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<int>("method");
        QTest::newRow("pad") << false << int(MethodOf(cParameterIndex(cAnalogueInput::P_PAD)));
        QTest::newRow("phantom power") << false << int(MethodOf(cParameterIndex(cAnalogueInput::P_PHANTOM_POWER)));
        QTest::newRow("preamp option") << true << int(MethodOf(cParameterIndex(5)));
    }

    void aFlagIsOnForAnyByteButZero()
    {
        QFETCH(bool, option);
        QFETCH(int, method);
        sRig rig;
        cKivSurfaceMicPreDriver driver(nullptr, nullptr);
        cPreAmpOptionManager options(nullptr);
        // The cast gives both branches a common base type, so one reference can stand for either
        // object.
        cNetObject& object = option ? static_cast<cNetObject&>(options) : *driver.GetAnalogueInput(1);
        rig.runtime.Subscribe(object, UWORD(method), rig.sender, UWORD(method));
        // Writing 0 first makes off the known starting state, so the 2 sent below is a real
        // change. Watch and Clear then drop the record of this write.
        rig.Send(object, UWORD(method), { 0 });
        rig.Watch(object, UWORD(method));
        rig.sender.Clear();
        cReportCapture reports;

        rig.Send(object, UWORD(method), { 2 });
        auto told = rig.watcher.ReceivedWithMethod(UWORD(method));
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(vxtest::PayloadOf(told[0]), std::vector<UBYTE> { 1 });
        QVERIFY(rig.sender.ReceivedWithMethod(UWORD(method)).empty());
        // One conversion must give exactly one report, so the byte may not be converted a second
        // time on its way.
        QCOMPARE(reports.CountErrors("Bad conversion to boolean for UBYTE with value 0x2"), 1);
        QCOMPARE(reports.Errors().size(), 1);
        if (option)
            QCOMPARE(int(options.GetOption(5)), 1);
        else
            QCOMPARE(int(driver.GetControlWord(1)) & (method == MethodOf(cParameterIndex(cAnalogueInput::P_PAD)) ? 4 : 2),
                     method == MethodOf(cParameterIndex(cAnalogueInput::P_PAD)) ? 4 : 2);

        rig.Send(object, UWORD(method), { 0 });
        // The watcher was not cleared in between, so the 1 from before is still at index 0 and the
        // 0 is at index 1.
        told = rig.watcher.ReceivedWithMethod(UWORD(method));
        QCOMPARE(told.size(), std::size_t(2));
        QCOMPARE(vxtest::PayloadOf(told[1]), std::vector<UBYTE> { 0 });
    }

    void preampOptionsSwitchTogetherAndByPair()
    {
        sRig rig;
        cPreAmpOptionManager options(nullptr);
        for (UWORD p = 0; p < cPreAmpOptionManager::kNumberOfParameters; ++p)
            rig.Watch(options, static_cast<UWORD>(MethodOf(cParameterIndex(p))));
        // Channels 3 and 7 are switched on in advance, so the switch of the whole set changes 48 -
        // 2 = 46 channels and must leave these two out.
        rig.Send(options, MethodOf(cParameterIndex(3)), { 1 });
        rig.Send(options, MethodOf(cParameterIndex(7)), { 1 });
        rig.watcher.Clear();

        rig.Send(options, cPreAmpOptionManager::kAllToTrim, { 1 });
        const std::vector<UWORD> informed = rig.InformedMethods();
        QCOMPARE(informed.size(), std::size_t(46));
        QVERIFY(std::find(informed.begin(), informed.end(), MethodOf(cParameterIndex(3))) == informed.end());
        QVERIFY(std::find(informed.begin(), informed.end(), MethodOf(cParameterIndex(7))) == informed.end());
        for (UBYTE channel = 0; channel < 48; ++channel)
            QCOMPARE(int(options.GetOption(channel)), 1);

        rig.watcher.Clear();
        // A payload of 0 does not trigger the switch: the options stay at 1, as channel 12 shows
        // further down.
        rig.Send(options, cPreAmpOptionManager::kAllToPreamp, { 0 });
        QVERIFY(rig.watcher.Received().empty());

        // Called directly and not through Send, so the test has to drain the router itself before
        // the watcher has its messages.
        options.ClearPair(10);
        rig.runtime.Drain();
        QCOMPARE(rig.InformedMethods(), std::vector<UWORD>({ MethodOf(cParameterIndex(10)), MethodOf(cParameterIndex(11)) }));
        QCOMPARE(int(options.GetOption(10)), 0);
        QCOMPARE(int(options.GetOption(11)), 0);
        QCOMPARE(int(options.GetOption(12)), 1);

        // The observer is told before and after each change, with the old option in place before;
        // a write that changes nothing tells it nothing.
        std::vector<std::tuple<int, bool, int>> told;
        // Reads the option back during the call, so the third value of a tuple shows whether the
        // change had been made yet.
        options.SetOptionChangeObserver([&](UBYTE channel, bool before) {
            told.emplace_back(channel, before, options.GetOption(channel));
        });
        rig.Send(options, MethodOf(cParameterIndex(12)), { 1 });
        QVERIFY(told.empty());
        rig.Send(options, MethodOf(cParameterIndex(12)), { 0 });
        // Channel 12 is already 0 from the write above, so of this pair only channel 13 changes
        // and reaches the observer.
        options.ClearPair(12);
        rig.runtime.Drain();
        QCOMPARE(told, (std::vector<std::tuple<int, bool, int>> { { 12, true, 1 }, { 12, false, 0 }, { 13, true, 1 },
                                                                 { 13, false, 0 } }));
    }
};

VX_TEST_CLASS(tst_preamps)

} // namespace tst_preamps

#include "tst_preamps.moc"
