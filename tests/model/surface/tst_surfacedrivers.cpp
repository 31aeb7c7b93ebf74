/*
 * Runs the control-surface switch, LED, rotary, talkback and display drivers without hardware, and
 * checks the objects they register and the bytes they prepare. Key presses go in through
 * SetInputBits, Poll turns them into switch state, and LEDs and meters are read back from the
 * output image. The display tests call HasWork and compare the stream it has built. Where a test
 * needs a runtime, it creates it before the hardware description and the drivers, so that it is
 * destroyed after them. A report capture is likewise created ahead of the calls whose errors it
 * has to see.
 */
#include "model/devices/usbmanager.h"
#include "model/surface/kivdisplayadriver.h"
#include "model/surface/rotaryusbdriver.h"
#include "model/surface/surfacecontrolnames.h"
#include "model/surface/switchdriver.h"
#include "model/surface/switchledusbdriver.h"
#include "model/surface/talkbacksettings.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "support/devices/scriptedusbport.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>
#include <vector>

namespace tst_surfacedrivers {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::MakeMessage;

// The drivers are handed the address of, or a reference to, the result, so callers keep it in a
// local declared before the driver; it then outlives the driver.
cKivSurfaceHardwareDiscoveryBase Hardware(ULONG consoleId)
{
    cKivSurfaceHardwareDiscoveryBase hardware;
    hardware.SetConsoleID(consoleId);
    return hardware;
}

// The answer depends on which drivers are alive at that moment, so a check for a missing name
// means something only when no earlier driver that registered it still exists.
bool Exists(const char* name)
{
    return GetRegistryRouter()->FindObject(name) != nullptr;
}

// Polls the key `count` times.
std::vector<UBYTE> Polls(cSwitchDriver& key, int count)
{
    // Each result is kept, not just the last, so a test can tell at which poll a state changed.
    std::vector<UBYTE> states;
    for (int i = 0; i < count; ++i)
        states.push_back(key.Poll());
    return states;
}

// Takes ints so that plain literals can be listed; each is narrowed to UBYTE, so a value above 255
// would wrap. The call's parentheses also keep the commas of the list from splitting a QCOMPARE
// argument.
std::vector<UBYTE> Bytes(std::initializer_list<int> values)
{
    std::vector<UBYTE> bytes;
    for (int v : values)
        bytes.push_back(UBYTE(v));
    return bytes;
}

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name. The class is declared in a .cpp file, so the generated .moc has
// to be included at the end.
class tst_surfacedrivers : public QObject
{
    Q_OBJECT

private slots:
    void objectsPerConsoleId()
    {
        vxtest::cTestRuntime runtime;
        {
            // The block ends this driver's life before the next one is built for console 3, since
            // both register objects under the same names.
            const auto hardware = Hardware(2);
            cSwitchLEDUSBDriver driver(&hardware, nullptr);
            QCOMPARE(driver.GetNumberOfStrips(), UBYTE(20));
            // The last expected number is paired with the first one beyond it, which pins the
            // count from both sides: channel 20 exists and 21 does not.
            QVERIFY(Exists("Control Surface Channel 20 Mute Switch"));
            QVERIFY(!Exists("Control Surface Channel 21 Mute Switch"));
            QVERIFY(!Exists("Control Surface Fader Bank 02 Layer 01 Switch"));
            QVERIFY(!Exists("Control Surface Middle Encoder Function 01 Switch"));
            QVERIFY(Exists("Control Surface User 10 Switch"));
            QVERIFY(!Exists("Control Surface User 11 Switch"));
            QVERIFY(Exists("Control Surface Fader Bank 03 Radio Switch Manager"));
            QVERIFY(Exists("PEQ HF Shift Switch"));
            QVERIFY(driver.GetTalkSwitchDriver() == driver.FindSwitch("Control Surface Talk Switch"));
            // A fresh board: every key released, every LED dark; the strip meters were cleared
            // (their nibbles count lit LEDs, so 0 there).
            auto expected = driver.GetOutputImage();
            // The copy supplies the right size, and fill then replaces its contents, so the
            // driver's own values do not leak into the expectation. A set bit means a dark LED
            // here.
            expected.fill(0xFF);
            for (UBYTE strip = 0; strip < driver.GetNumberOfStrips(); ++strip) {
                const sChannelData& row = driver.GetChannelData(strip);
                // Nibble 0 is the low half of the byte, so 0xFF becomes 0xF0; any other value
                // clears the high half, giving 0x0F. The &= matters where two strips share a byte:
                // the second must not restore the half the first one cleared.
                expected[row.mMeterByte] &= row.mMeterNibble == 0 ? 0xF0 : 0x0F;
            }
            QVERIFY(driver.GetOutputImage() == expected);
            QVERIFY(!driver.IsSwitchPressed(33, 0xFF));
            // Alt view on byte 9, safes on byte 18.
            driver.SetInputBits(9, 0x80, true);
            driver.SetInputBits(18, 0x04, true);
            QCOMPARE(driver.FindSwitch("Control Surface Alt View Switch")->Poll(), UBYTE(1));
            QCOMPARE(driver.FindSwitch("Control Surface Safes Switch")->Poll(), UBYTE(1));
        }
        {
            const auto hardware = Hardware(3);
            cSwitchLEDUSBDriver driver(&hardware, nullptr);
            QCOMPARE(driver.GetNumberOfStrips(), UBYTE(28));
            QVERIFY(Exists("Control Surface Channel 28 Mix Switch"));
            QVERIFY(Exists("Control Surface Fader Bank 02 Layer 04 Switch"));
            QVERIFY(Exists("Control Surface Fader Bank 02 Radio Switch Manager"));
            for (int i = 1; i <= 14; ++i) {
                char name[64];
                // %02d pads to two digits, so 1 gives "User 01", the form used in the registered
                // names.
                std::snprintf(name, sizeof name, "Control Surface User %02d Switch", i);
                QVERIFY(Exists(name));
            }
            QVERIFY(!Exists("Control Surface User 15 Switch"));
            // The same key sits elsewhere on this console: byte 32, where console 2 has it on byte
            // 9 with the same mask.
            driver.SetInputBits(32, 0x80, true);
            QCOMPARE(driver.FindSwitch("Control Surface Alt View Switch")->Poll(), UBYTE(1));
        }
    }

    // Builds each name from the shared constants and looks it up among the objects the real
    // drivers registered, so a change to either side alone shows up as a missing name.
    void theDeclaredControlNamesAreTheDrivers()
    {
        using names = sSurfaceControlNames;
        const auto exists = [](const std::string& name) { return Exists(name.c_str()); };
        for (const ULONG consoleId : { 2u, 3u }) {
            vxtest::cTestRuntime runtime;
            const auto hardware = Hardware(consoleId);
            cSwitchLEDUSBDriver switches(&hardware, nullptr);
            // The rotary driver receives a pointer to the switch driver, so it is declared second
            // and destroyed first.
            cRotaryUSBDriver rotaries(hardware, nullptr, &switches);
            const int strips = switches.GetNumberOfStrips();
            QVERIFY(strips > 0);
            // The first and last strips stand for the whole range; the lookup of strips + 1
            // further down checks that the range ends there.
            for (const int strip : { 1, strips }) {
                for (const char* format : { names::kChannelSelectSwitchFormat, names::kChannelPAFLSwitchFormat,
                                            names::kChannelMuteSwitchFormat, names::kChannelMixSwitchFormat,
                                            names::kChannelDCAMuteLEDFormat, names::kChannelMeterFormat,
                                            names::kChannelRotaryFormat })
                    QVERIFY2(exists(names::Numbered(format, strip)), format);
                const std::string rotary = names::Numbered(names::kChannelRotaryFormat, strip);
                QVERIFY(exists(names::RotaryChild(rotary.c_str(), 1)));
                QVERIFY(exists(names::RotaryChild(rotary.c_str(), 4)));
                // A channel rotary has children 1 to 4, so 5 is the first number that must be
                // missing.
                QVERIFY(!exists(names::RotaryChild(rotary.c_str(), 5)));
            }
            QVERIFY(!exists(names::Numbered(names::kChannelMuteSwitchFormat, strips + 1)));
            const int users = hardware.GetNumberOfUserSwitches();
            QVERIFY(users > 0);
            QVERIFY(exists(names::Numbered(names::kUserSwitchFormat, users)));
            QVERIFY(exists(names::Numbered(names::kUserLEDFormat, 1)));
            QVERIFY(!exists(names::Numbered(names::kUserSwitchFormat, users + 1)));
            for (const int key : { 1, 4 })
                QVERIFY(exists(names::Numbered(names::kLeftEncoderFunctionSwitchFormat, key)));
            for (const char* band : { "LF", "LM", "HM", "HF" }) {
                QVERIFY(exists(names::Worded(names::kPEQGainRotaryFormat, band)));
                const std::string freqWidth = names::Worded(names::kPEQFreqWidthRotaryFormat, band);
                QVERIFY(exists(names::RotaryChild(freqWidth.c_str(), 2)));
                QVERIFY(exists(names::Worded(names::kPEQShiftSwitchFormat, band)));
            }
            for (const char* name : { names::kEncoderFunctionSwitchManager, names::kCompRatioGainShiftSwitch,
                                      names::kCopySwitch, names::kPasteSwitch, names::kResetSwitch,
                                      names::kGEQFaderFlipSwitch })
                QVERIFY2(Exists(name), name);
            QVERIFY(exists(names::RotaryChild(names::kCompRatioGainRotary, 2)));
            for (const char* name :
                 { names::k48VLED, names::kPolarityLED, names::kDeAttenPeakLED, names::kPadSwitch, names::kHPFRotary,
                   names::kGateThresholdRotary, names::kCompThresholdRotary, names::kPEQPeakLED,
                   names::kCompressorPeakLED, names::kPAFLLED, names::kPAFLLeftPeakLED, names::kPAFLRightPeakLED,
                   names::kPAFLMonoPeakLED, names::kMainMeterLeft, names::kMainMeterRight, names::kMainMeterMono,
                   names::kGateThresholdMeter, names::kGateGRMeter, names::kCompThresholdMeter,
                   names::kCompressorGRMeter, names::kTFTLED, names::kSafesSwitch, names::kFreezeInLayersSwitch,
                   names::kAltViewSwitch, names::kLeftAssignSwitch, names::kLeftPrePostSwitch, names::kTrimLED,
                   names::kPreampGainRotary })
                QVERIFY2(Exists(name), name);
            for (const char* section : { "HPF", "Gate", "PEQ", "Compressor" }) {
                QVERIFY(exists(names::Worded(names::kInSwitchFormat, section)));
                QVERIFY(exists(names::Worded(names::kSelectSwitchFormat, section)));
            }
            // Comparing with the console test covers both directions: the name must exist on
            // console 3 and must be absent on console 2.
            QCOMPARE(Exists(names::kMiddleAssignSwitch), consoleId == 3);
            QCOMPARE(Exists(names::kMiddlePrePostSwitch), consoleId == 3);
        }
    }

    void imageBits()
    {
        vxtest::cTestRuntime runtime;
        const auto hardware = Hardware(2);
        cSwitchLEDUSBDriver driver(&hardware, nullptr);
        cReportCapture reports;
        const auto& out = driver.GetOutputImage();

        driver.SetLEDState(255, 0xFF, true);
        driver.SetLEDState(40, 0x06, true);
        // LED bits are active low, so lighting mask 0x06 clears bits 1 and 2: 0xFF becomes 0xF9.
        QCOMPARE(out[40], UBYTE(0xF9));

        // Strip keys of a pair share the pair's bytes.
        driver.SetInputBits(1, 0x04, true);
        cSwitchDriver* select2 = driver.FindSwitch("Control Surface Channel 02 Select Switch");
        QCOMPARE(select2->Poll(), UBYTE(1));
        // Channel 2's select key and channel 1's mute key, below, are read from input byte 1 and
        // lit in output byte 13, so each check masks out its own bit.
        QCOMPARE(out[13] & 0x20, 0);
        driver.SetInputBits(1, 0x80, true);
        driver.FindSwitch("Control Surface Channel 01 Mute Switch")->Poll();
        QCOMPARE(out[13] & 0x01, 0);

        // The lit position is a cleared bit spread over two bytes. Position 0 clears bit 6 of byte
        // 72, position 7 clears bit 7 of byte 71, and 200 stops at bit 0 of byte 71. The exact
        // values 0x7F and 0xFE also show that the previous position went dark again. Bit 7 of byte
        // 72 is masked off and not checked.
        driver.SetProcessingRotaryLEDs(20, 0, 0);
        QCOMPARE(out[72] & 0x7F, 0x3F);
        QCOMPARE(out[71], UBYTE(0xFF));
        driver.SetProcessingRotaryLEDs(20, 7, 0);
        QCOMPARE(out[71], UBYTE(0x7F));
        driver.SetProcessingRotaryLEDs(20, 200, 0);
        QCOMPARE(out[71], UBYTE(0xFE));
        driver.SetProcessingRotaryLEDs(24, 10, 1);
        QCOMPARE(out[56] & 0x7F, 0x7F);
        QCOMPARE(out[55], UBYTE(0xFB));
        driver.SetProcessingRotaryLEDs(32, 4, 1);
        QCOMPARE(out[70], UBYTE(0xEF));
        // With these arguments an out-of-range value leaves every bit set, so the byte is dark,
        // unlike the 200 above, which still lit an LED.
        driver.SetProcessingRotaryLEDs(32, 255, 1);
        QCOMPARE(out[70], UBYTE(0xFF));
        driver.SetProcessingRotaryLEDs(23, 0, 0);
        QVERIFY(reports.HasError("Unknown Rotary ID"));

        driver.SetStripColour(1, 5);
        // Strip 1 uses the upper half of byte 83 and stores the colour inverted in three bits: 5
        // is 101, which becomes 010, or 2. The fourth bit is cleared, and strip 0's lower half
        // must stay at 0x0F.
        QCOMPARE((out[83] >> 4) & 0x07, 2);
        QCOMPARE(out[83] & 0x80, 0);
        QCOMPARE(out[83] & 0x0F, 0x0F);
        // A strip past the last is reported and writes strip 0's field (colour 0: bits 0-2 set,
        // bit 3 cleared), leaving strip 1's.
        driver.SetStripColour(0, 5);
        QCOMPARE(UBYTE(out[83] & 0x0F), UBYTE(0x02));
        driver.SetStripColour(20, 0);
        QVERIFY(reports.HasError("Invalid Strip Number: 20"));
        QCOMPARE(UBYTE(out[83] & 0x0F), UBYTE(0x07));
        QCOMPARE((out[83] >> 4) & 0x07, 2);
        driver.SetStripPeakLED(20, 1);

        // Meter ids continue after the strips, so with 20 strips the id n is 20. These meters are
        // active low and can cross a byte boundary: level 5 clears four bits in byte 53 and one in
        // byte 54.
        const UBYTE n = driver.GetNumberOfStrips();
        driver.SetMeterLEDs(n, 5);
        QCOMPARE(out[53] & 0x0F, 0);
        QCOMPARE(out[54] & 0x80, 0);
        QCOMPARE(out[54] & 0x7F, 0x7F);
        driver.SetMeterLEDs(UBYTE(n + 3), 8);
        // Level 8 is split as seven cleared bits in byte 34 and one, bit 7, in byte 33.
        QCOMPARE(out[34] & 0x7F, 0);
        QCOMPARE(out[33], UBYTE(0x7F));
        driver.SetMeterLEDs(0, 2);
        // Strip meters work the other way round, with set bits counting as lit: the cleared nibble
        // was 0000, and level 2 makes it 1100.
        QCOMPARE(out[16] & 0x0F, 0x0C);
        driver.SetMeterLEDs(UBYTE(n + 7), 1);
        QVERIFY(reports.HasError(QString("Unknown meter id - %1").arg(n + 7)));
    }

    void switchBehaviour()
    {
        vxtest::cTestRuntime runtime;
        const auto hardware = Hardware(2);
        cSwitchLEDUSBDriver driver(&hardware, nullptr);
        const auto& out = driver.GetOutputImage();

        // Momentary without an LED: follows the key.
        cSwitchDriver momentary("Test Momentary Switch", &driver, 5, 0x01, cSwitchDriver::kNoLED, 0, false, false,
                                false, 0);
        driver.SetInputBits(5, 0x01, true);
        QCOMPARE(momentary.Poll(), UBYTE(1));
        driver.SetInputBits(5, 0x01, false);
        QCOMPARE(momentary.Poll(), UBYTE(0));

        // Latching: toggles once per press.
        cSwitchDriver latching("Test Latching Switch", &driver, 5, 0x02, 40, 0x01, true, false, false, 0);
        driver.SetInputBits(5, 0x02, true);
        // The key stays down for all three polls, yet the state changes once: the toggle follows
        // the press, not the level.
        QCOMPARE(Polls(latching, 3), Bytes({ 1, 1, 1 }));
        QCOMPARE(out[40] & 0x01, 0);
        driver.SetInputBits(5, 0x02, false);
        // This poll lets the switch see the release. Without it the next SetInputBits would look
        // like the same press continuing, and the state would not toggle.
        latching.Poll();
        driver.SetInputBits(5, 0x02, true);
        QCOMPARE(latching.Poll(), UBYTE(0));
        QCOMPARE(out[40] & 0x01, 0x01);
        driver.SetInputBits(5, 0x02, false);
        latching.Poll();

        // Hold ticks 3: toggles on the third poll after the press; an early release changes nothing.
        cSwitchDriver held("Test Held Switch", &driver, 5, 0x04, 40, 0x02, true, false, false, 3);
        driver.SetInputBits(5, 0x04, true);
        // The first poll notices the press and the three hold ticks follow, so the fourth result
        // is the first to read 1.
        QCOMPARE(Polls(held, 4), Bytes({ 0, 0, 0, 1 }));
        driver.SetInputBits(5, 0x04, false);
        held.Poll();
        driver.SetInputBits(5, 0x04, true);
        // Two polls are too few to complete the hold, so the state stays at the 1 reached before,
        // and the release keeps it.
        QCOMPARE(Polls(held, 2), Bytes({ 1, 1 }));
        driver.SetInputBits(5, 0x04, false);
        QCOMPARE(held.Poll(), UBYTE(1));

        // Set only: a press leaves an on key on; the network switches it off.
        cSwitchDriver setOnly("Test Set Only Switch", &driver, 5, 0x08, 40, 0x04, true, true, false, 0);
        setOnly.SetState(1);
        driver.SetInputBits(5, 0x08, true);
        // An ordinary latching switch would go from 1 to 0 on this press.
        QCOMPARE(setOnly.Poll(), UBYTE(1));
        // The key is still down here, yet SetState takes effect, and nothing turns the switch on
        // again before it is read.
        setOnly.SetState(0);
        QCOMPARE(setOnly.GetState(), false);

        // Disabled: the LED goes dark and the key is not read.
        latching.SetState(1);
        // SetState updates the LED at once, with no Poll in between. Byte 40 is shared by three
        // test switches, hence the mask.
        QCOMPARE(out[40] & 0x01, 0);
        latching.SetEnabled(false);
        QCOMPARE(out[40] & 0x01, 0x01);
        driver.SetInputBits(5, 0x02, true);
        // The input bit is set, but the state remains at the 1 given before disabling; a key that
        // was read would have toggled to 0.
        QCOMPARE(latching.Poll(), UBYTE(1));

        // A stand-alone LED lights only while enabled and on.
        cSurfaceLEDDriver* led = driver.FindLED("Control Surface TFT LED");
        led->SetEnabled(0);
        led->SetState(true);
        QCOMPARE(out[76] & 0x01, 0x01);
        // The on state given while disabled was remembered, so enabling alone lights the LED by
        // clearing its bit.
        led->SetEnabled(1);
        QCOMPARE(out[76] & 0x01, 0);
    }

    void talkbackSettings()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        const auto hardware = Hardware(2);
        const QString file = tree.Path() + "/talkback.sram";
        cRecordingProbe probe("Talkback Probe");
        {
            cBatteryBackedSRAMManager sram(file, 0x100, true);
            cSwitchLEDUSBDriver driver(&hardware, nullptr);
            cTalkbackSettings settings("Talkback Settings", driver.GetTalkSwitchDriver(), &sram);
            // Subscribing is itself enough to deliver the current value: one message arrives,
            // carrying 1, the latching default.
            runtime.Subscribe(settings, 0x1000, probe, 0x1000, 1);
            QCOMPARE(probe.ReceivedWithMethod(0x1000).size(), std::size_t(1));
            QCOMPARE(vxtest::PayloadOf(probe.ReceivedWithMethod(0x1000).back()), Bytes({ 1 }));
            QVERIFY(driver.GetTalkSwitchDriver()->IsLatching());

            runtime.Post(MakeMessage(settings.GetHandle(), 0x1000, { 0 }));
            // Post only queues the message; the setting and the switch are checked after Drain has
            // handled it.
            runtime.Drain();
            cSwitchDriver* talk = driver.GetTalkSwitchDriver();
            QVERIFY(!talk->IsLatching());
            // Following the key tells the two modes apart: a latching switch would still read 1
            // after the release.
            driver.SetInputBits(16, 0x02, true);
            QCOMPARE(talk->Poll(), UBYTE(1));
            driver.SetInputBits(16, 0x02, false);
            QCOMPARE(talk->Poll(), UBYTE(0));

            cReportCapture reports;
            runtime.Post(MakeMessage(settings.GetHandle(), 0x1000, {}));
            runtime.Drain();
            QVERIFY(reports.HasError("parameter 0x1000 needs 1 bytes, got 0"));
            // A byte other than 0 or 1 is read as a bool: latching, reported as the conversion to
            // bool reports it; a following 0 makes the switch act while held again.
            runtime.Post(MakeMessage(settings.GetHandle(), 0x1000, { 5 }));
            runtime.Drain();
            QCOMPARE(reports.CountErrors("Bad conversion to boolean for UBYTE with value 0x5"), 1);
            QVERIFY(settings.IsLatching());
            QVERIFY(talk->IsLatching());
            runtime.Post(MakeMessage(settings.GetHandle(), 0x1000, { 0 }));
            runtime.Drain();
            QVERIFY(!settings.IsLatching());
            QVERIFY(!talk->IsLatching());
        }
        {
            // Reopens the same file with the last argument false and builds new objects. The last
            // value set above was 0 while the default is latching, so a non-latching result can
            // only come from the stored byte.
            cBatteryBackedSRAMManager sram(file, 0x100, false);
            cSwitchLEDUSBDriver driver(&hardware, nullptr);
            cTalkbackSettings settings("Talkback Settings", driver.GetTalkSwitchDriver(), &sram);
            QVERIFY(!settings.IsLatching());
            QVERIFY(!driver.GetTalkSwitchDriver()->IsLatching());
        }
        cReportCapture reports;
        // With neither a switch nor storage, the missing switch is reported and the setting still
        // comes up with its latching default.
        cTalkbackSettings orphan("Talkback Settings Orphan", nullptr, nullptr);
        QVERIFY(reports.HasError("TalkbackSwitchDriver is NULL"));
        QVERIFY(orphan.IsLatching());
    }

    // The initialisation at construction gives the display's controller its settling time
    // through the manager: the pauses reach an open device, and none is taken without one.
    void displayInitialisationPauses_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<std::vector<ULONG>>("pauses");
        QTest::newRow("device open") << true << std::vector<ULONG> { 1, 1, 10 };
        QTest::newRow("no device") << false << std::vector<ULONG> {};
    }

    void displayInitialisationPauses()
    {
        QFETCH(bool, open);
        QFETCH(std::vector<ULONG>, pauses);
        vxtest::cScriptedUSBPort* port = nullptr;
        std::unique_ptr<cUSBManager> manager = vxtest::cScriptedUSBPort::MakeManager("Display Device", &port, open);
        // Construction alone has to produce the pauses, so HasWork is not called here. The manager
        // is declared first and so outlives the display that uses it.
        cKivDisplayADriver display(manager.get(), 3);
        QCOMPARE(port->Pauses(), pauses);
        // Initialised (the pass went on until nothing was left to write).
        QVERIFY(!(display.GetDirty() & 0x80000000u));
    }

    void displayStream()
    {
        cKivDisplayADriver display(nullptr, 3);
        // The first call builds the start-up stream; the second, below, finds nothing left,
        // returns false and leaves the stream empty.
        QVERIFY(display.HasWork());
        const std::vector<UBYTE> init = Bytes({ 0x33, 0x0C, 0x01, 0x06, 0x34, 0x34, 0x09, 0x30, 0x30, 0x60, 0x34, 0x86,
                                                0, 0, 0, 0, 0x08, 0, 0x1F, 0x30, 0x68, 0x34, 0x86, 0, 0, 0, 0, 0x04, 0,
                                                0x1F, 0x30 });
        std::vector<UBYTE> expected = init;
        for (UBYTE byte : Bytes({ 0x34, 0x40, 0x8F }))
            expected.push_back(byte);
        expected.insert(expected.end(), 16, 0);
        expected.push_back(0x30);
        QCOMPARE(display.GetLastStream(), expected);
        // Byte 7 of the packet carries the number passed to the constructor.
        QCOMPARE(display.GetPacket()[7], UBYTE(3));
        QVERIFY(!display.HasWork());
        QVERIFY(display.GetLastStream().empty());

        display.SetText(2, 1, "Aux");
        QVERIFY(display.HasWork());
        // Just the changed text is sent, without the start-up bytes. "Aux" appears as 0x41 0x75
        // 0x78 followed by two zero bytes, while the three letters of "DCA" below have no padding.
        QCOMPARE(display.GetLastStream(), Bytes({ 0x34, 0x11, 0x30, 0xAA, 0x34, 0x84, 0x41, 0x75, 0x78, 0, 0, 0x30 }));
        display.SetText(0, 2, "DCA");
        display.HasWork();
        QCOMPARE(display.GetLastStream(), Bytes({ 0x34, 0x11, 0x30, 0xC1, 0x34, 0x82, 'D', 'C', 'A', 0x30 }));

        display.DrawLowerDisplayType2(1, 12);
        QCOMPARE(display.GetTextChar(3, 5), UBYTE(0x34));
        QCOMPARE(display.GetTextChar(3, 6), UBYTE(0x5A));
        QCOMPARE(display.GetTextChar(3, 7), UBYTE(0x5A));
        QCOMPARE(display.GetTextChar(3, 8), UBYTE(0x01));
        QCOMPARE(display.GetTextChar(3, 9), UBYTE(0x10));
        // The character written at column 8 is 0x01, and glyph 1 receives the matching bitmap, one
        // byte per row. The next drawing uses character 0x00 and glyph 0 in the same way.
        const std::vector<UBYTE> glyph1 = Bytes({ 0x1C, 0, 0, 0, 0x08, 0, 0x1F });
        for (UBYTE row = 0; row < 7; ++row)
            QCOMPARE(display.GetGlyphRow(1, row), glyph1[row]);
        display.DrawLowerDisplayType3(0, 7);
        QCOMPARE(display.GetTextChar(3, 2), UBYTE(0x00));
        QCOMPARE(display.GetGlyphRow(0, 0), UBYTE(0x04));
        QCOMPARE(display.GetGlyphRow(0, 4), UBYTE(0x00));

        cReportCapture reports;
        // Flushes the drawings made above, so that the final HasWork check shows whether the
        // rejected calls left anything to send.
        display.HasWork();
        display.SetText(4, 0, "X");
        display.SetText(0, 3, "X");
        display.SetIcon(0, 6, true);
        display.DrawLowerDisplayType1(0, 15);
        // One error for each of the four calls: row 4, column 3, icon 6 and value 15 are all out
        // of range.
        QCOMPARE(reports.Errors().size(), 4);
        QVERIFY(!display.HasWork());
    }

    void dcaMuteBlink()
    {
        cKivDisplayADriver display(nullptr, 4);
        cKivDisplayADriver second(nullptr, 5);
        cOccultTicker* ticker = cKivDisplayADriver::GetTicker();
        QVERIFY(ticker);
        display.SetInDCAGroupIcon(2, true);
        display.SetDCAMutedBlink(2, true);
        QCOMPARE(ticker->GetCount(), UWORD(8));
        display.HasWork();
        QVERIFY(display.IsIconShown(2, 2));
        // Ten passes cover the whole cycle. Starting from 8, the count runs 9, 0, 1 and on to 8
        // again; the icon is hidden at 0 to 3 and shown at 4 to 9.
        for (UWORD count = 0; count < 10; ++count) {
            // Marks the tick as due so that HasWork advances the count without waiting for real
            // time. The display's own HasWork must come afterwards, so that it picks up the new
            // count.
            ticker->SetPollDue();
            ticker->HasWork();
            QCOMPARE(ticker->GetCount(), UWORD((9 + count) % 10));
            display.HasWork();
            QCOMPARE(display.IsIconShown(2, 2), ticker->GetCount() >= 4);
        }
        display.SetDCAMutedBlink(2, false);
        QVERIFY(display.IsIconShown(2, 2));
        // Turning the blink off leaves the icon showing; it is leaving the group that hides it.
        display.SetInDCAGroupIcon(2, false);
        QVERIFY(!display.IsIconShown(2, 2));

        // The first driver destroyed takes the ticker; the others go on without blinking.
        {
            cKivDisplayADriver third(nullptr, 6);
        }
        // The ticker is shared: the third driver was built last, yet its destruction removes it
        // for the two still alive.
        QVERIFY(!cKivDisplayADriver::GetTicker());
        // The blink request comes while no ticker exists, and it must still give the display
        // something to send.
        display.SetDCAMutedBlink(1, true);
        QVERIFY(display.HasWork());
        second.SetText(0, 0, "Ip");
        QVERIFY(second.HasWork());
    }
};

VX_TEST_CLASS(tst_surfacedrivers)

} // namespace tst_surfacedrivers

#include "tst_surfacedrivers.moc"
