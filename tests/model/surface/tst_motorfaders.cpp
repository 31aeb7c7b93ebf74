/*
 * Drives the motor fader driver through its public calls and checks positions, the locked surface,
 * and calibration with its storage and cancelling. A new position sets a bit in a pending mask,
 * and SetPollDue followed by HasWork turns pending faders into the send set. Calibration runs from
 * BeginCalibration through captured points to EndCalibration. The tests create the runtime and the
 * hardware description before the driver, so both outlive it.
 */
#include "model/surface/motorfaderusbdriver.h"
#include "net/core/continuouscontroller.h"
#include "net/core/registryrouter.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_motorfaders {

using vxtest::MakeMessage;
using tRecord = cMotorFaderUSBDriver::tRecord;

// The driver takes the address of such an object, so the caller must keep the returned copy in a
// local that outlives the driver.
cKivSurfaceHardwareDiscoveryBase Hardware(ULONG consoleId)
{
    cKivSurfaceHardwareDiscoveryBase hardware;
    hardware.SetConsoleID(consoleId);
    return hardware;
}

class tst_motorfaders : public QObject
{
    Q_OBJECT

private slots:
    void storeAndPositions()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        const QString file = tree.Path() + "/faders.sram";
        const auto hardware = Hardware(3);
        const tRecord custom = { 0xF0, 0xC0, 0xC4, 0x70, 0x7C, 0x30, 0x3E, 0x05 };
        {
            cBatteryBackedSRAMManager sram(file, 0x200, true);
            cMotorFaderUSBDriver faders(&hardware, nullptr, &sram);
            QCOMPARE(faders.GetNumberOfFaders(), UBYTE(28));
            // Registry names count from 1 and driver indexes from 0, so 28 names cover the indexes
            // 0 to 27.
            QVERIFY(GetRegistryRouter()->FindObject("Control Surface Motor Fader 28"));
            QVERIFY(!GetRegistryRouter()->FindObject("Control Surface Motor Fader 29"));
            for (UBYTE f = 0; f < 28; ++f)
                QCOMPARE(faders.GetCalibrationRecord(f), cMotorFaderUSBDriver::kDefaultRecord);
            QCOMPARE(faders.GetPendingPositions(), ULONG(0));

            // Fader 3 from the network.
            cContinuousController* controller = faders.GetFaderDriver(3)->GetController();
            runtime.Post(MakeMessage(controller->GetHandle(), 0x1000, { 0x00, 0x80 }));
            runtime.Drain();
            QCOMPARE(faders.GetFaderDriver(3)->GetValue(), UWORD(0x80));
            QCOMPARE(faders.GetPendingPositions(), ULONG(1) << 3);
            QVERIFY(faders.IsPositionPending(3));

            // Out of range: nothing changes.
            faders.SetFaderPosition(40, 0x10);
            // Index 40 is past the 28 faders and also past the 32 bits of the pending mask, so it
            // must be refused before any shift.
            QCOMPARE(faders.GetFaderPosition(40), UBYTE(0));
            QVERIFY(!faders.IsPositionPending(40));
            QCOMPARE(faders.GetPendingPositions(), ULONG(1) << 3);
            QVERIFY(faders.GetFaderDriver(40) == nullptr);

            // Calibrate fader 5 to custom readings, finishing at point 4.
            faders.BeginCalibration();
            for (int point = 0; point < 5; ++point) {
                // Point 0 fills byte 0 and a later point p fills byte 2p - 1, so points 1 to 4
                // take 0xC0, 0x70, 0x30 and 0x05 from bytes 1, 3, 5 and 7.
                const int rawByte = point == 0 ? 0 : point * 2 - 1;
                faders.SetRawFaderPosition(5, custom[rawByte]);
                faders.CaptureCalibrationPoint(point);
            }
            faders.EndCalibration();
            tRecord expected = custom;
            // Bytes 2, 4 and 6 get no reading of their own in the loop above, yet must come out
            // with these values.
            expected[2] = 0xC4, expected[4] = 0x7C, expected[6] = 0x3E;
            QCOMPARE(faders.GetCalibrationRecord(5), expected);
        }
        {
            // The first manager and driver are destroyed by now, so fader 5's record can only come
            // from the file.
            cBatteryBackedSRAMManager sram(file, 0x200, false);
            cMotorFaderUSBDriver faders(&hardware, nullptr, &sram);
            QCOMPARE(faders.GetCalibrationRecord(5), custom);
            QCOMPARE(faders.GetCalibrationRecord(4), cMotorFaderUSBDriver::kDefaultRecord);
        }
    }

    void lockingHoldsTheWork()
    {
        vxtest::cTestRuntime runtime;
        const auto hardware = Hardware(2);
        cMotorFaderUSBDriver faders(&hardware, nullptr, nullptr);
        faders.SetSurfaceLocked(true);
        faders.SetFaderPosition(1, 0x40);
        faders.SetPollDue();
        QVERIFY(!faders.HasWork());
        QCOMPARE(faders.GetSendSet(), ULONG(0));
        faders.SetSurfaceLocked(false);
        // Unlocking marks all 32 bits, more than there are faders, so that every fader is
        // positioned afresh.
        QCOMPARE(faders.GetPendingPositions(), ULONG(0xFFFFFFFF));
        QVERIFY(faders.HasWork());
        QVERIFY(faders.IsSendPending(1));
        // The send set stops at the real faders: bit 20 is set in the pending mask but is not
        // carried over.
        QVERIFY(!faders.IsSendPending(20));
        QVERIFY(!faders.HasWork()); // the poll is not due again yet
        faders.SetPositionPending(1, false);
        QVERIFY(!faders.IsPositionPending(1));
    }

    void calibrationCaptureAndCancel()
    {
        vxtest::cTestRuntime runtime;
        const auto hardware = Hardware(2);
        cMotorFaderUSBDriver faders(&hardware, nullptr, nullptr);
        // Earlier calibrations, different per fader.
        faders.BeginCalibration();
        for (UBYTE f = 0; f < 20; ++f)
            faders.SetRawFaderPosition(f, UBYTE(0xE0 + f));
        faders.CaptureCalibrationPoint(0);
        for (UBYTE f = 0; f < 20; ++f)
            faders.SetRawFaderPosition(f, UBYTE(0x80 + f));
        faders.CaptureCalibrationPoint(1);
        // Capturing point 1 moves the raw positions on to the next point, so this reading must be
        // set after that capture or it would be overwritten.
        faders.SetRawFaderPosition(0, 0x70);
        faders.CaptureCalibrationPoint(2);
        faders.EndCalibration();
        std::vector<tRecord> before;
        for (UBYTE f = 0; f < 20; ++f)
            before.push_back(faders.GetCalibrationRecord(f));
        QCOMPARE(before[0][0], UBYTE(0xE0));
        QCOMPARE(before[0][3], UBYTE(0x70));

        faders.SetFaderPosition(0, 0x33);
        faders.BeginCalibration();
        QVERIFY(faders.IsCalibrating());
        QCOMPARE(faders.GetRawFaderPosition(0), UBYTE(0xE0)); // to the last +10 dB reading
        // The records start again from the default while the raw positions still follow the
        // earlier readings, so the old records have to be kept apart.
        QCOMPARE(faders.GetCalibrationRecord(0), cMotorFaderUSBDriver::kDefaultRecord);
        faders.CaptureCalibrationPoint(0);
        faders.SetRawFaderPosition(0, 0xB0);
        faders.CaptureCalibrationPoint(1);
        const tRecord captured = faders.GetCalibrationRecord(0);
        QCOMPARE(captured[1], UBYTE(0xB0));
        // Capturing point 1 changes byte 1 only; its neighbour keeps the default 0xC4.
        QCOMPARE(captured[2], UBYTE(0xC4));
        QCOMPARE(faders.GetRawFaderPosition(0), UBYTE(0x70)); // the old GEQ line reading
        faders.CaptureCalibrationPoint(2);
        faders.CaptureCalibrationPoint(9); // stores nothing

        // While calibrating the raw positions are sent.
        faders.SetPositionPending(0, false);
        faders.SetPollDue();
        QVERIFY(faders.HasWork());
        // The pending bit was cleared just before, so it is the calibration that puts fader 0 into
        // the send set.
        QVERIFY(faders.IsSendPending(0));

        // EndCalibration alone would keep the new readings, as the first round shows, so the old
        // records are put back before it.
        faders.RestoreCalibration();
        faders.EndCalibration();
        QVERIFY(!faders.IsCalibrating());
        for (UBYTE f = 0; f < 20; ++f)
            QCOMPARE(faders.GetCalibrationRecord(f), before[f]);
        // The raw moves never touched the normal position, and it is pending again so that the
        // fader travels back from its calibration point.
        QCOMPARE(faders.GetFaderPosition(0), UBYTE(0x33));
        QVERIFY(faders.IsPositionPending(0));
    }
};

VX_TEST_CLASS(tst_motorfaders)
} // namespace tst_motorfaders
#include "tst_motorfaders.moc"
