/*
 * Loads FPGA images by the two ways the loader knows and checks the outcome, the block count and
 * the traffic on a scripted USB port. The register way pulses a program register and then reads a
 * ready and a done register; the frame way sends a program frame and then status frames whose
 * answers hold a ready and a done bit. The whole load runs inside the constructor, so a test has
 * to script the port before it builds the loader. The last test covers the DSP board loader, which
 * sends nothing at all.
 */
#include "model/devices/dspboardqjfpgaloader.h"
#include "model/devices/fpgaimages.h"
#include "model/devices/fpgaloader.h"
#include "model/devices/usbmanager.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>
#include <vector>

namespace tst_fpgaloader {

using vxtest::cReportCapture;
using vxtest::cScriptedUSBPort;

// 149,516 bytes are 292 blocks of 512 and a rest of 12. The loader is told its size separately, so
// a test must not ask for more than this; none of them looks at the image bytes.
const std::vector<UBYTE> kFpgaTestImage(149516, 0);

// The frame way as the option cards use it: address 0x16, program 1, ready mask 1, done mask 2.
std::unique_ptr<cFPGALoader> LoadByFrames(cUSBManager* manager, ULONG size, UBYTE answerLength)
{
    // The answer length is the number of bytes expected for each status request, and the ready and
    // done masks apply to the last of them. The manager must outlive the loader, which signs off
    // from it when destroyed.
    return std::make_unique<cFPGALoader>(manager, 0x19, kFpgaTestImage.data(), size, true, 0x16, answerLength,
                                         1, 1, 2, 0);
}

std::unique_ptr<cFPGALoader> LoadByRegisters(cUSBManager* manager, ULONG size)
{
    // Register 6 is the one pulsed, register 2 tells ready and register 4 tells done; the zeros
    // take the places of the frame way's address and answer length.
    return std::make_unique<cFPGALoader>(manager, 0x15, kFpgaTestImage.data(), size, false, 0, 0, 6, 2, 4, 0);
}

class tst_fpgaloader : public QObject
{
    Q_OBJECT

private slots:
    void registerWayWithoutADeviceSucceeds()
    {
        cUSBManager manager("/dev/vx_usb_dsp");
        cReportCapture reports;
        {
            cFPGALoader loader(&manager, 0x15, gMasterNodeFPGAImage, kLargeFPGAImageSize, false, 0, 0, 6, 2, 4, 0);
            // With no device there is nothing to wait for or to fail: the load runs through all
            // blocks and counts as done.
            QVERIFY(loader.IsSuccessful());
            QCOMPARE(loader.GetRemaining(), ULONG(0));
            QCOMPARE(loader.GetOffset(), kLargeFPGAImageSize);
            QCOMPARE(loader.GetBlocksStepped(), ULONG(293)); // 292 full blocks and 12 bytes
            QCOMPARE(manager.GetDriverCount(), UBYTE(1));
        }
        // The loader leaves the manager's list when it is destroyed.
        QCOMPARE(manager.GetDriverCount(), UBYTE(0));
        QVERIFY(reports.Errors().isEmpty());
    }

    void blocksOf512Bytes_data()
    {
        QTest::addColumn<ULONG>("size");
        QTest::addColumn<ULONG>("steps");
        // The count is the size divided by 512 and rounded up: 512 gives 1, 513 gives 2, and an
        // empty image takes no step at all but still succeeds.
        QTest::newRow("1000") << ULONG(1000) << ULONG(2);
        QTest::newRow("512") << ULONG(512) << ULONG(1);
        QTest::newRow("513") << ULONG(513) << ULONG(2);
        QTest::newRow("shorter than a block") << ULONG(100) << ULONG(1);
        QTest::newRow("empty") << ULONG(0) << ULONG(0);
        QTest::newRow("small card image") << kSmallFPGAImageSize << ULONG(107);
    }

    void blocksOf512Bytes()
    {
        QFETCH(ULONG, size);
        QFETCH(ULONG, steps);
        cUSBManager manager("/dev/vx_usb_dsp");
        auto byRegisters = LoadByRegisters(&manager, size);
        QCOMPARE(byRegisters->GetBlocksStepped(), steps);
        QCOMPARE(byRegisters->GetOffset(), size);
        QCOMPARE(byRegisters->GetRemaining(), ULONG(0));
        byRegisters.reset();

        cScriptedUSBPort* port = nullptr;
        auto device = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        // The first answer has bit 0 set in its last byte, which means ready; the second has bit
        // 1, which means done. Both have to be queued before the loader is built.
        port->QueueReply(std::vector<UBYTE> { 0, 1 });
        port->QueueReply(std::vector<UBYTE> { 0, 2 });
        auto byFrames = LoadByFrames(device.get(), size, 2);
        QCOMPARE(byFrames->GetBlocksStepped(), steps);
        QCOMPARE(byFrames->GetOffset(), size);
        QVERIFY(byFrames->IsSuccessful());
    }

    void registerWayPulsesAndWaitsForReady()
    {
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        // Register 2 answers 0 twice and then 1, so the loader has to poll three times before it
        // may send blocks.
        port->QueueRegisterReads(2, { 0, 0, 1 });
        port->SetRegister(4, 1);
        cReportCapture reports;
        auto loader = LoadByRegisters(manager.get(), 1000);
        QVERIFY(loader->IsSuccessful());
        // The pulse is a 0 followed by a 1, and nothing else is written to a register during the
        // load.
        QCOMPARE(port->RegisterWrites(),
                 (std::vector<cScriptedUSBPort::sRegisterWrite> { { 6, 0 }, { 6, 1 } }));
        // Done is read a single time, after ready has been seen and the blocks have been stepped.
        QCOMPARE(port->RegistersRead(), (std::vector<UBYTE> { 2, 2, 2, 4 }));
        // A device is open: the two unready reads were each followed by a pause.
        QCOMPARE(port->Pauses(), (std::vector<ULONG> { 1, 1 }));
        QVERIFY(port->Frames().isEmpty());
        QVERIFY(reports.Errors().isEmpty());
    }

    void registerWayFailures_data()
    {
        QTest::addColumn<int>("ready");
        QTest::addColumn<int>("done");
        QTest::addColumn<ULONG>("steps");
        // A missing done shows up after both blocks of the 1000 bytes have been stepped, while a
        // device that never gets ready stops the load before the first.
        QTest::newRow("done reads 0") << 1 << 0 << ULONG(2);
        QTest::newRow("never ready") << 0 << 1 << ULONG(0);
    }

    void registerWayFailures()
    {
        QFETCH(int, ready);
        QFETCH(int, done);
        QFETCH(ULONG, steps);
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        // Unlike a queued sequence, a set register gives the same value at every read, so the
        // unready row stays unready for as long as it is polled.
        port->SetRegister(2, UBYTE(ready));
        port->SetRegister(4, UBYTE(done));
        cReportCapture reports;
        auto loader = LoadByRegisters(manager.get(), 1000);
        QVERIFY(!loader->IsSuccessful());
        QCOMPARE(loader->GetBlocksStepped(), steps);
        QCOMPARE(reports.CountErrors("FPGA - programming failed"), 1);
        if (!ready) {
            const std::vector<UBYTE> reads = port->RegistersRead();
            // The reads add up to the poll limit exactly, so the done register is not read any
            // more once the loader has given up.
            QCOMPARE(int(reads.size()), cFPGALoader::kMaxReadyPolls);
        }
    }

    void frameWayRunsItsStates_data()
    {
        QTest::addColumn<int>("answerLength");
        QTest::addColumn<QByteArray>("programFrame");
        QTest::addColumn<QByteArray>("statusFrame");
        // The two frames differ in two places: byte 8 is 0x11 to program and 0x10 to ask for the
        // status, and the last byte is fe instead of ff, with the bit of program mask 1 cleared. A
        // longer answer changes byte 6 and makes the frame one byte longer, 13 (0d) instead of 12
        // (0c).
        QTest::newRow("OXIL, Dante, Waves") << 2 << QByteArray::fromHex("000c020000000216110000fe")
                                            << QByteArray::fromHex("000c020000000216100000ff");
        QTest::newRow("MADI, mini multi-out") << 3 << QByteArray::fromHex("000d02000000031611000000fe")
                                              << QByteArray::fromHex("000d02000000031610000000ff");
    }

    void frameWayRunsItsStates()
    {
        QFETCH(int, answerLength);
        QFETCH(QByteArray, programFrame);
        QFETCH(QByteArray, statusFrame);
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        // Not ready twice, then ready; the final status has the done bit.
        const QByteArray notReady(answerLength, '\0');
        QByteArray ready(answerLength, '\0');
        // The flags sit in the last byte whatever the answer length, so the same masks serve
        // two-byte and three-byte answers.
        ready[answerLength - 1] = 0x01;
        QByteArray done(answerLength, '\0');
        done[answerLength - 1] = 0x02;
        for (const QByteArray& reply : { notReady, notReady, ready, done })
            port->QueueReply(reply);
        cReportCapture reports;
        auto loader = LoadByFrames(manager.get(), 1000, UBYTE(answerLength));
        QVERIFY(loader->IsSuccessful());
        QCOMPARE(loader->GetState(), UBYTE(4));
        QCOMPARE(loader->GetBlocksStepped(), ULONG(2));
        const QList<QByteArray> frames = port->Frames();
        // One program frame, three status requests until the ready bit comes, and a last one for
        // the done bit.
        QCOMPARE(frames, (QList<QByteArray> { programFrame, statusFrame, statusFrame, statusFrame, statusFrame }));
        // One read for each status frame; the program frame is sent without reading an answer.
        QCOMPARE(port->ReadCalls(), 4);
        QVERIFY(reports.Errors().isEmpty());
        loader.reset();
        QCOMPARE(manager->GetDriverCount(), UBYTE(0));
    }

    void frameWayWithoutDoneBitFailsQuietly()
    {
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        port->QueueReply(std::vector<UBYTE> { 0, 1 });
        // 0xFD has all bits but 0x02, so a test for any non-zero answer would wrongly take it as
        // done.
        port->QueueReply(std::vector<UBYTE> { 0xFF, 0xFD }); // every bit but done
        cReportCapture reports;
        auto loader = LoadByFrames(manager.get(), 600, 2);
        QVERIFY(!loader->IsSuccessful());
        // The loader still reaches its end state 4. It fails only by its result, with no report,
        // whereas the register way reports a missing done.
        QCOMPARE(loader->GetState(), UBYTE(4));
        QVERIFY(reports.Errors().isEmpty());
    }

    void frameWayGivesUpOnADeviceThatNeverGetsReady()
    {
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        // Short answers count as "not ready" as well.
        port->QueueReply(std::vector<UBYTE> { 1 });
        // Once the queued answer is used up, every further request gets zeros of the full length,
        // so the ready bit never comes.
        port->SetResponder([](const QByteArray&, ULONG count) { return QByteArray(int(count), '\0'); });
        cReportCapture reports;
        auto loader = LoadByFrames(manager.get(), 1000, 2);
        QVERIFY(!loader->IsSuccessful());
        QCOMPARE(loader->GetBlocksStepped(), ULONG(0));
        // The program frame and then one status frame per poll until the limit is reached.
        QCOMPARE(port->Frames().size(), 1 + cFPGALoader::kMaxReadyPolls);
        QCOMPARE(reports.CountErrors("FPGA - programming failed"), 1);
    }

    void incompleteFrameWritesAreReported()
    {
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        // The port takes 5 bytes of each 12-byte frame. The answers are queued all the same, so
        // the load can still finish.
        port->SetWriteLimit(5);
        port->SetErrorText("Broken pipe");
        port->QueueReply(std::vector<UBYTE> { 0, 1 });
        port->QueueReply(std::vector<UBYTE> { 0, 2 });
        cReportCapture reports;
        auto loader = LoadByFrames(manager.get(), 512, 2);
        // Program, status, final status: each reported, and the load goes on.
        QCOMPARE(reports.CountErrors("Error Tx File - Broken pipe"), 3);
        QVERIFY(loader->IsSuccessful());
    }

    void unknownStateIsReported()
    {
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        port->QueueReply(std::vector<UBYTE> { 0, 1 });
        port->QueueReply(std::vector<UBYTE> { 0, 2 });
        // The load is completed before the capture begins, so the reports counted below come from
        // the forced state alone.
        auto loader = LoadByFrames(manager.get(), 512, 2);
        cReportCapture reports;
        loader->SetState(9);
        QVERIFY(!loader->USBSetup());
        loader->Service();
        // USBSetup and Service each report the unknown state once, and USBSetup also answers false
        // so that no transfer is started.
        QCOMPARE(reports.CountErrors("Unknown state"), 2);
    }

    void dspBoardLoaderAlwaysSucceeds()
    {
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        // A register that reads 0 would make cFPGALoader fail its done check. This loader succeeds
        // all the same, as its result does not depend on the device.
        port->SetDefaultRegisterValue(0);
        cDSPBoardQJFPGALoader loader(manager.get());
        QVERIFY(loader.IsSuccessful());
        QCOMPARE(loader.GetStatus(), UBYTE(0));
        QVERIFY(!loader.USBSetup());
        // It does not enter itself with the manager either, so it takes up no driver slot even
        // while it exists.
        QCOMPARE(manager->GetDriverCount(), UBYTE(0));
        QVERIFY(port->RegisterWrites().empty());
        QVERIFY(port->Frames().isEmpty());
    }
};

VX_TEST_CLASS(tst_fpgaloader)

} // namespace tst_fpgaloader

#include "tst_fpgaloader.moc"
