/*
 * Checks how signal levels become lit LEDs and how LED brightness settings are kept. Level-to-LED
 * counts are tried first through the display drivers alone, then through a switch driver whose
 * output image is read back bit by bit. The brightness tests post messages to the manager's net
 * object, drain the runtime so that they are handled, and read back the stored value and the mask
 * of pending changes. Each test builds its own runtime before the objects that register with it,
 * so no state passes from one test to the next.
 */
#include "model/surface/ledbrightnessusbmanager.h"
#include "model/surface/surfacemeterdisplaydriver.h"
#include "model/surface/switchledusbdriver.h"
#include "net/core/meternet.h"
#include "net/core/registryrouter.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_surfacemeters {

using vxtest::cRecordingProbe;
using vxtest::MakeMessage;

enum eMeterKind { kChannel, kMain, kCompThreshold, kGateThreshold, kGateGR, kCompGR };

// Gives the table one way into counts that are reached differently: channel and main share a
// static function chosen by its flag, while the others need an instance, built with null pointers
// because just the level conversion is used. The last constructor argument of the GR driver picks
// the gate (0) or compressor (1) scale. Any kind not listed falls to the compressor GR scale.
UBYTE Count(int kind, SWORD level)
{
    switch (kind) {
    case kChannel:
        return cSurfaceMeterDisplayDriver::LEDCount(level, true);
    case kMain:
        return cSurfaceMeterDisplayDriver::LEDCount(level, false);
    case kCompThreshold:
        return cCompThresholdMeterDisplayDriver(nullptr, nullptr, 0).LEDCount(level);
    case kGateThreshold:
        return cGateThresholdMeterDisplayDriver(nullptr, nullptr, 0).LEDCount(level);
    case kGateGR:
        return cGRMeterDisplayDriver(nullptr, nullptr, 0, 0).LEDCount(level);
    default:
        return cGRMeterDisplayDriver(nullptr, nullptr, 0, 1).LEDCount(level);
    }
}

class tst_surfacemeters : public QObject
{
    Q_OBJECT

private slots:
    // Most rows sit in pairs one unit apart, so a comparison changed from "above" to "at or above"
    // fails a row. The channel meter, for instance, is still at 3 LEDs at -3072 and needs -3071
    // for the fourth.
    void ledCounts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("leds");
        QTest::newRow("channel -3072") << int(kChannel) << -3072 << 3;
        QTest::newRow("channel -3071") << int(kChannel) << -3071 << 4;
        QTest::newRow("channel silence") << int(kChannel) << -32767 << 0;
        QTest::newRow("main -512") << int(kMain) << -512 << 11;
        QTest::newRow("main -511") << int(kMain) << -511 << 12;
        QTest::newRow("comp threshold -1") << int(kCompThreshold) << -1 << 14;
        QTest::newRow("comp threshold 0") << int(kCompThreshold) << 0 << 15;
        QTest::newRow("comp threshold -14336") << int(kCompThreshold) << -14336 << 0;
        QTest::newRow("gate threshold -1535") << int(kGateThreshold) << -1535 << 15;
        QTest::newRow("gate threshold -1536") << int(kGateThreshold) << -1536 << 14;
        QTest::newRow("gate threshold -23040") << int(kGateThreshold) << -23040 << 0;
        // GR meters run the other way: the further the level falls below 0, the more LEDs light.
        // The gate scale goes from none at -255 straight to 3 at -256, and the compressor scale
        // already counts -768 itself as the second LED.
        QTest::newRow("gate GR 0") << int(kGateGR) << 0 << 0;
        QTest::newRow("gate GR -255") << int(kGateGR) << -255 << 0;
        QTest::newRow("gate GR -256") << int(kGateGR) << -256 << 3;
        QTest::newRow("gate GR -10240") << int(kGateGR) << -10240 << 5;
        QTest::newRow("comp GR -768") << int(kCompGR) << -768 << 2;
        QTest::newRow("comp GR -767") << int(kCompGR) << -767 << 1;
        QTest::newRow("comp GR -5121") << int(kCompGR) << -5121 << 5;
    }
    void ledCounts()
    {
        QFETCH(int, kind);
        QFETCH(int, level);
        QFETCH(int, leds);
        vxtest::cTestRuntime runtime;
        // QCOMPARE needs both sides of one type, so the UBYTE count is widened to the column's
        // int. The levels in the table all fit a signed 16-bit word, so the cast to SWORD keeps
        // them intact.
        QCOMPARE(int(Count(kind, SWORD(level))), leds);
    }

    void metersOnTheBoard()
    {
        vxtest::cTestRuntime runtime;
        cKivSurfaceHardwareDiscoveryBase hardware;
        // Set before the driver is built from this hardware object; with this ID the channel
        // meters run from 01 to 20.
        hardware.SetConsoleID(2);
        cSwitchLEDUSBDriver driver(&hardware, nullptr);
        const UBYTE n = driver.GetNumberOfStrips();
        // Held by reference: the checks below read the image again after each new level without
        // fetching it anew.
        const auto& out = driver.GetOutputImage();
        QVERIFY(GetRegistryRouter()->FindObject("Control Surface Channel Meter 01"));
        QVERIFY(GetRegistryRouter()->FindObject("Control Surface Channel Meter 20"));
        QVERIFY(!GetRegistryRouter()->FindObject("Control Surface Channel Meter 21"));
        QVERIFY(GetRegistryRouter()->FindObject("Control Surface Compressor GR Meter"));
        QCOMPARE(driver.GetMeter(UBYTE(n + 6))->GetMeterNet()->GetReleaseStep(), kMeterNoReleaseLimit);
        QCOMPARE(driver.GetMeter(0)->GetMeterNet()->GetReleaseStep(), kSurfaceMeterReleaseStep);
        // The meters after the strips are addressed as strip count plus an offset. Offset 6 is the
        // last one, and an index past it gives null.
        QVERIFY(driver.GetMeter(UBYTE(n + 7)) == nullptr);

        // Strip 1's meter is the low nibble of byte 16: 3 LEDs, then 4.
        driver.GetMeter(0)->NewMeterValue(-3072);
        // Three LEDs leave three bits set in the nibble (0x0E), four set them all (0x0F).
        QCOMPARE(out[16] & 0x0F, 0x0E);
        driver.GetMeter(0)->NewMeterValue(-3071);
        QCOMPARE(out[16] & 0x0F, 0x0F);

        // The gate GR LED (byte 34, bit 7; 0 = lit) follows the level until the gate is hidden.
        cMeterDisplayDriverBase* gateGR = driver.GetMeter(UBYTE(n + 5));
        // -256 is the first level at which the gate scale lights anything, so the bit must go to 0
        // here.
        gateGR->NewMeterValue(-256);
        QCOMPARE(out[34] & 0x80, 0);
        driver.SetGateControlsEnabled(false);
        // This level would light 5 LEDs on an enabled meter, so a bit of 1 can come only from the
        // disabling.
        gateGR->NewMeterValue(-10240);
        QCOMPARE(out[34] & 0x80, 0x80);
        driver.SetGateControlsEnabled(true);
        // The level is sent again, so the check does not depend on enabling to bring back the
        // earlier one.
        gateGR->NewMeterValue(-10240);
        QCOMPARE(out[34] & 0x80, 0);
        // The compressor meters are switched with the compressor controls only.
        driver.SetCompressorControlsEnabled(false);
        // The cast is unchecked and holds only for indices whose meter is of the enableable type.
        // The meter at offset 3 stays enabled because the gate controls were switched on again
        // above.
        QVERIFY(!static_cast<cEnableableMeterDisplayDriver*>(driver.GetMeter(UBYTE(n + 4)))->IsEnabled());
        QVERIFY(static_cast<cEnableableMeterDisplayDriver*>(driver.GetMeter(UBYTE(n + 3)))->IsEnabled());
    }

    void brightnessStore()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        const QString file = tree.Path() + "/brightness.sram";
        cRecordingProbe probe("Brightness Probe", 4);
        {
            // The first block starts a new store and the second opens the same file again. The
            // braces destroy both objects in between, the brightness manager before the SRAM it
            // points to.
            cBatteryBackedSRAMManager sram(file, 0x40, true);
            cLEDBrightnessUSBManager brightness(nullptr, &sram);
            cLEDBrightnessNetObject* object = brightness.GetNetObject();
            QVERIFY(GetRegistryRouter()->FindObject("LED Brightness") == object);
            for (UBYTE i = 0; i < 4; ++i)
                QCOMPARE(brightness.GetStoredValue(i), UBYTE(50));
            // One bit per stored value: after start all four are pending. Peeking leaves the mask
            // alone, while HasWork reports pending changes and clears them, so its second call
            // returns false.
            QCOMPARE(brightness.PeekChangeMask(), UBYTE(0x0F));
            QVERIFY(brightness.HasWork());
            QVERIFY(!brightness.HasWork());

            // Sends the value as two bytes, high byte first (150 goes out as 0x00, 0x96), and
            // drains, so the result can be checked as soon as it returns.
            const auto send = [&](UWORD method, UWORD value) {
                runtime.Post(MakeMessage(object->GetHandle(), method, { UBYTE(value >> 8), UBYTE(value) }));
                runtime.Drain();
            };
            // Stored values stay within 1 to 99: 0 is raised to 1 and 150 is lowered to 99.
            send(0x1000, 0);
            QCOMPARE(brightness.GetStoredValue(0), UBYTE(1));
            send(0x1000, 150);
            QCOMPARE(brightness.GetStoredValue(0), UBYTE(99));
            // Clears the bit left by the writes to value 0; otherwise the next mask would be 0x03
            // instead of 0x02.
            QVERIFY(brightness.HasWork());
            send(0x1001, 40);
            QCOMPARE(brightness.PeekChangeMask(), UBYTE(0x02));
            QVERIFY(brightness.HasWork());
            // Writing the value already stored marks no change.
            send(0x1001, 40);
            QCOMPARE(brightness.PeekChangeMask(), UBYTE(0));
            send(0x1003, 30);
            QCOMPARE(brightness.GetStoredValue(3), UBYTE(70));
            QCOMPARE(brightness.PeekChangeMask(), UBYTE(0x08));
            // Linking is answered with the current value, turned back to the sender's scale: 70 is
            // stored, 100 - 70 = 30 is told.
            runtime.Subscribe(*object, 0x1003, probe, 0x1003, 1);
            QCOMPARE(vxtest::PayloadOf(probe.ReceivedWithMethod(0x1003).back()), std::vector<UBYTE>({ 0, 30 }));

            // A short message changes nothing; a stored value survives a restart.
            vxtest::cReportCapture reports;
            runtime.Post(MakeMessage(object->GetHandle(), 0x1002, { 7 }));
            runtime.Drain();
            QCOMPARE(brightness.GetStoredValue(2), UBYTE(50));
            QVERIFY(reports.HasError("LED Brightness: parameter 0x1002 needs 2 bytes, got 1; dropped"));
            // The brightness is the word's low byte: 0x0150 is 80 (the touch screen's stored as
            // 100 - 80), and its nearest end is taken without a report, as for 0 and 150 above.
            reports.Clear();
            send(0x1002, 0x0150);
            QCOMPARE(brightness.GetStoredValue(2), UBYTE(80));
            send(0x1003, 0x0150);
            QCOMPARE(brightness.GetStoredValue(3), UBYTE(20));
            // The low byte 0xA0 is 160, beyond the upper end, so the inverted touch screen value
            // stops at 1 where an LED would stop at 99.
            send(0x1003, 0x01A0);
            QCOMPARE(brightness.GetStoredValue(3), UBYTE(1));
            send(0x1002, 0);
            QCOMPARE(brightness.GetStoredValue(2), UBYTE(1));
            QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('|')));
            // Puts 70 back in the store, the value expected after the restart below.
            send(0x1003, 30);
        }
        {
            cBatteryBackedSRAMManager sram(file, 0x40, false);
            cLEDBrightnessUSBManager brightness(nullptr, &sram);
            QCOMPARE(brightness.GetStoredValue(3), UBYTE(70));
            QCOMPARE(brightness.GetStoredValue(0), UBYTE(99));
            // The direct call inverts and clamps as a message does: 100 - 0 = 100, stored as 99.
            brightness.SetTouchScreenBrightness(0);
            QCOMPARE(brightness.GetStoredValue(3), UBYTE(99));
        }
    }

    // The declared table is the object's: its count, and a write to each declared parameter lands in
    // that parameter's value (the touch screen's stored as 100 - value); the method past them does not.
    // A brightness set is stored (clamped) and told to nobody: not its writer, not the other
    // subscribers, who hear it when they are linked again.
    void brightnessSetsAreNotTold()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cBatteryBackedSRAMManager sram(tree.Path() + "/brightness.sram", 0x40, true);
        cLEDBrightnessUSBManager brightness(nullptr, &sram);
        cLEDBrightnessNetObject* object = brightness.GetNetObject();
        cRecordingProbe writer("Brightness Writer", 4);
        cRecordingProbe other("Brightness Other", 4);
        for (UWORD method = 0x1000; method <= 0x1003; ++method) {
            runtime.Subscribe(*object, method, writer, method, 1);
            runtime.Subscribe(*object, method, other, method, 1);
        }
        // Drops the values told on linking, so anything received later must come from the writes.
        writer.Clear();
        other.Clear();
        for (UWORD method = 0x1000; method <= 0x1003; ++method)
            for (UWORD value : { 20, 0, 150 })
                runtime.Post(MakeMessage(object->GetHandle(), method, { UBYTE(value >> 8), UBYTE(value) },
                                         writer.GetHandle()));
        runtime.Drain();
        // Shows that the writes arrived, without which the empty probes would prove nothing. The
        // last value, 150, decides: 99 for an LED, 100 - 99 = 1 for the touch screen.
        QCOMPARE(brightness.GetStoredValue(1), UBYTE(99));
        QCOMPARE(brightness.GetStoredValue(3), UBYTE(1));
        QVERIFY(writer.Received().empty());
        QVERIFY(other.Received().empty());
    }

    void declaredBrightnessParametersAreTheObjects()
    {
        using table = sLEDBrightnessParameters;
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cBatteryBackedSRAMManager sram(tree.Path() + "/declared.sram", 0x40, true);
        cLEDBrightnessUSBManager brightness(nullptr, &sram);
        cLEDBrightnessNetObject* object = brightness.GetNetObject();
        QVERIFY(GetRegistryRouter()->FindObject(table::kObjectName) == object);
        QCOMPARE(object->GetNumberOfParameters(), UWORD(table::NUMBER_OF_PARAMETERS));
        const struct
        {
            table::eParameter mParameter;
            UBYTE mStored;
        } cases[] = { { table::P_LED_0, 21 }, { table::P_LED_1, 22 }, { table::P_LED_2, 23 }, { table::P_TOUCH_SCREEN, 76 } };
        UBYTE value = 21;
        for (const auto& c : cases) {
            runtime.Post(MakeMessage(object->GetHandle(), table::Method(c.mParameter), { 0, value++ }));
            runtime.Drain();
            QCOMPARE(brightness.GetStoredValue(c.mParameter), c.mStored);
        }
        // Clears the changes of the loop, so that the next HasWork call speaks for the undeclared
        // method alone.
        QVERIFY(brightness.HasWork());
        vxtest::cReportCapture reports;
        // Parameter methods count up from 0x1000, so the first index past the four declared ones
        // is method 0x1004.
        runtime.Post(MakeMessage(object->GetHandle(), MethodOf(cParameterIndex(table::NUMBER_OF_PARAMETERS)), { 0, 40 }));
        runtime.Drain();
        QVERIFY(!brightness.HasWork());
        QVERIFY(reports.HasError("Unknown Method: 1004"));
    }
};

VX_TEST_CLASS(tst_surfacemeters)
} // namespace tst_surfacemeters
#include "tst_surfacemeters.moc"
