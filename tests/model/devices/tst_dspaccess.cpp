/*
 * Follows a DSP memory access from the call to the USB frame and back. cDSPM5637x turns a read or
 * write into a command word and a data word, cUSBDriverDSP keeps them in a ring for each DSP, and
 * every transfer frame carries one 24-bit word per DSP in a fixed slot. The recorder sees a
 * command when it is queued, not when it is sent, and the loopback answers frames from the
 * recorder's memory. Without a loopback or an open device the rings are not drained, which many
 * tests use to count what was queued.
 */
#include "model/devices/dspm5637x.h"
#include "model/devices/usbdriverdsp.h"
#include "model/devices/usbmanager.h"
#include "support/devices/dsploopback.h"
#include "support/devices/dsprecorder.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>
#include <vector>

namespace tst_dspaccess {

using vxtest::cDSPLoopback;
using vxtest::cDSPRecorder;
using vxtest::cReportCapture;
using vxtest::cScriptedUSBPort;
using vxtest::eDSPMemory;

// Reads a slot as a 24-bit word, high byte first. The offset is 10 for a frame, whose slots follow
// a 10-byte header, and 0 for a reply, which starts with the slots. The casts to UBYTE keep bytes
// from 0x80 up from being sign-extended where char is signed.
ULONG SlotWord(const QByteArray& frame, int offset, UBYTE dsp)
{
    const int at = offset + cUSBDriverDSP::SlotOffset(dsp);
    return (ULONG(UBYTE(frame.at(at))) << 16) | (ULONG(UBYTE(frame.at(at + 1))) << 8) | UBYTE(frame.at(at + 2));
}

// Every slot of the frame except the DSP's is idle.
bool OthersIdle(const QByteArray& frame, int offset, UBYTE dsp)
{
    for (UBYTE other = 0; other < cUSBDriverDSP::kNumberOfDSPs; ++other) {
        if (other != dsp && SlotWord(frame, offset, other) != 0)
            return false;
    }
    return true;
}

// The order of the members matters: the driver takes the manager's address and the recorder takes
// the driver's, so they are built in this order and destroyed in reverse. Tests that use the rig
// alone count on no device being open behind the path.
struct sDSPRig
{
    cUSBManager mManager { "/dev/vx_usb_dsp" };
    cUSBDriverDSP mDriver { &mManager };
    cDSPRecorder mRecorder { &mDriver };
};

class tst_dspaccess : public QObject
{
    Q_OBJECT

private slots:
    void commandWords_data()
    {
        // The command word has the operation in its top byte and the address in the low 16 bits.
        // Writes use 0x50 for X, 0x10 for Y and 0x18 for P, and a read adds 0x20: reading Y at
        // 0x12C gives 0x30012C.
        QTest::addColumn<int>("operation"); // 0-2 write X/Y/P, 3-5 read X/Y/P
        QTest::addColumn<ULONG>("address");
        QTest::addColumn<ULONG>("command");
        QTest::newRow("write X") << 0 << ULONG(0x1234) << ULONG(0x501234);
        QTest::newRow("write Y top") << 1 << ULONG(0xFFFF) << ULONG(0x10FFFF);
        QTest::newRow("write Y 0") << 1 << ULONG(0) << ULONG(0x100000);
        QTest::newRow("write P") << 2 << ULONG(0x800) << ULONG(0x180800);
        QTest::newRow("read X") << 3 << ULONG(0x5C) << ULONG(0x70005C);
        QTest::newRow("read Y") << 4 << ULONG(0x12C) << ULONG(0x30012C);
        QTest::newRow("read P") << 5 << ULONG(0xFFFF) << ULONG(0x38FFFF);
    }

    void commandWords()
    {
        QFETCH(int, operation);
        QFETCH(ULONG, address);
        QFETCH(ULONG, command);
        sDSPRig rig;
        cDSPM5637x dsp(&rig.mDriver, 7);
        cReportCapture reports;
        // The reads return 0 here because no device answers; what counts is the command they leave
        // in the ring.
        switch (operation) {
        case 0: dsp.WriteULONGXMem(address, 0xAB123456); break;
        case 1: dsp.WriteULONGYMem(address, 0xAB123456); break;
        case 2: dsp.WriteULONGPMem(address, 0xAB123456); break;
        case 3: QCOMPARE(dsp.ReadULONGXMem(address), ULONG(0)); break;
        case 4: QCOMPARE(dsp.ReadULONGYMem(address), ULONG(0)); break;
        case 5: QCOMPARE(dsp.ReadULONGPMem(address), ULONG(0)); break;
        }
        const auto commands = rig.mRecorder.Commands();
        QCOMPARE(commands.size(), std::size_t(1));
        QCOMPARE(commands[0].mDSP, UBYTE(7));
        QCOMPARE(commands[0].mCommandWord, command);
        // The recorder is given all 32 bits of the written value; the cut to 24 bits comes later,
        // when the word is put into a frame. A read is queued with a data word of 0.
        QCOMPARE(commands[0].mDataWord, operation < 3 ? ULONG(0xAB123456) : ULONG(0));
        QCOMPARE(rig.mDriver.GetQueuedCommandCount(7), 1);
        QVERIFY(reports.Errors().isEmpty());
    }

    void writesAboveTheMemoryAreRefused_data()
    {
        QTest::addColumn<int>("memory");
        QTest::addColumn<ULONG>("address");
        QTest::addColumn<QString>("report");
        // 0x10000 is the first address above the 16-bit range. The P row catches a check made
        // after cutting the address to 16 bits, since 0xFFFFFFFF would then pass as 0xFFFF. The
        // report gives the full address in hex.
        QTest::newRow("X") << 0 << ULONG(0x10000) << "XMem - Address out-of-range, 10000";
        QTest::newRow("Y") << 1 << ULONG(0x10000) << "YMem - Address out-of-range, 10000";
        QTest::newRow("P") << 2 << ULONG(0xFFFFFFFF) << "PMem - Address out-of-range, FFFFFFFF";
    }

    void writesAboveTheMemoryAreRefused()
    {
        QFETCH(int, memory);
        QFETCH(ULONG, address);
        QFETCH(QString, report);
        sDSPRig rig;
        cDSPM5637x dsp(&rig.mDriver, 0);
        cReportCapture reports;
        if (memory == 0)
            dsp.WriteULONGXMem(address, 1);
        else if (memory == 1)
            dsp.WriteULONGYMem(address, 1);
        else
            dsp.WriteULONGPMem(address, 1);
        QCOMPARE(reports.CountErrors(report), 1);
        // A refused write must stop before the ring and before the recorder, not just be reported.
        QCOMPARE(rig.mDriver.GetQueuedCommandCount(0), 0);
        QVERIFY(rig.mRecorder.Commands().empty());
    }

    void arrayWritesCheckEachAddress()
    {
        sDSPRig rig;
        cDSPM5637x dsp(&rig.mDriver, 4);
        const ULONG values[4] = { 11, 22, 33, 44 };
        cReportCapture reports;
        // The four values start two words below the end: 11 and 22 go to 0xFFFE and 0xFFFF, while
        // 33 and 44 would need 0x10000 and 0x10001 and are refused one by one. The addresses do
        // not wrap round to 0.
        dsp.WriteULONGArrayYMem(values, 0xFFFE, 4);
        // A count of 0 writes nothing; the two queued commands checked below are both from the Y
        // write.
        dsp.WriteULONGArrayXMem(values, 0x100, 0);
        QCOMPARE(rig.mRecorder.WritesTo(4, eDSPMemory::Y, 0xFFFE), (std::vector<ULONG> { 11 }));
        QCOMPARE(rig.mRecorder.WritesTo(4, eDSPMemory::Y, 0xFFFF), (std::vector<ULONG> { 22 }));
        QCOMPARE(rig.mDriver.GetQueuedCommandCount(4), 2);
        QCOMPARE(reports.CountErrors("YMem - Address out-of-range, 10000"), 1);
        QCOMPARE(reports.CountErrors("YMem - Address out-of-range, 10001"), 1);

        dsp.WriteULONGArrayPMem(values, 0x20, 3);
        // One word more than was written is read back, and its 0 shows that the array write
        // stopped after three.
        QCOMPARE(rig.mRecorder.Words(4, eDSPMemory::P, 0x20, 4), (std::vector<ULONG> { 11, 22, 33, 0 }));
    }

    void readsWithoutADeviceGiveZero()
    {
        sDSPRig rig;
        cDSPM5637x dsp(&rig.mDriver, 2);
        dsp.WriteULONGXMem(0x40, 0x123456);
        // The earlier write does not help: a read value can only come from a reply, and nobody
        // replies.
        QCOMPARE(dsp.ReadULONGXMem(0x40), ULONG(0));
        QCOMPARE(rig.mDriver.GetLastReadValue(2), ULONG(0));
        // Nothing drains the rings: both commands wait.
        QCOMPARE(rig.mDriver.GetQueuedCommandCount(2), 2);
    }

    void writeThenReadTakesFourFrames()
    {
        sDSPRig rig;
        cDSPLoopback loopback(&rig.mManager, &rig.mDriver, &rig.mRecorder);
        cDSPM5637x dsp(&rig.mDriver, 3);
        // The top byte 0xFF does not fit the 24-bit slot and is lost on the way, so the read below
        // gives 0xABCDEF.
        dsp.WriteULONGYMem(0x123, 0xFFABCDEF);
        // A write is only queued. It is the read that sets the transfers going, and it returns
        // once its value is in.
        QCOMPARE(loopback.FrameCount(), 0);
        QCOMPARE(dsp.ReadULONGYMem(0x123), ULONG(0xABCDEF));

        const QList<QByteArray> frames = loopback.Frames();
        const QList<QByteArray> replies = loopback.Replies();
        QCOMPARE(frames.size(), 4);
        // The write takes two frames, command word then data word. The read sends its command word
        // in the third frame and needs a fourth, with an idle slot, to bring the value back.
        const ULONG expected[4] = { 0x100123, 0xABCDEF, 0x300123, 0 };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(frames[i].size(), cUSBDriverDSP::kFrameLength);
            QCOMPARE(SlotWord(frames[i], 10, 3), expected[i]);
            QVERIFY(OthersIdle(frames[i], 10, 3));
            // Header; byte 8 tells that the reply to this frame carries a read value.
            QCOMPARE(frames[i].left(10), QByteArray::fromHex(i == 3 ? "003a0200000030024000" : "003a0200000030024100"));
        }
        // The value comes one frame late: the reply to the read's command word is still 0, and the
        // reply to the following frame holds the data.
        QCOMPARE(SlotWord(replies[3], 0, 3), ULONG(0xABCDEF));
        QCOMPARE(SlotWord(replies[2], 0, 3), ULONG(0));
        QCOMPARE(rig.mDriver.GetQueuedCommandCount(3), 0);
    }

    void aReadLetsTheNextCommandWordGoOut()
    {
        sDSPRig rig;
        cDSPLoopback loopback(&rig.mManager, &rig.mDriver, &rig.mRecorder);
        rig.mRecorder.Record(15, 0x100010, 0x777); // the DSP already holds Y 0x10 = 0x777
        rig.mDriver.QueueCommand(0x300010, 0, 15);
        rig.mDriver.QueueCommand(0x500020, 5, 15);
        rig.mManager.ServiceDrivers();

        const QList<QByteArray> frames = loopback.Frames();
        // Two commands would take four frames if they were sent one after the other. The read has
        // no data word to send, so the write's command word travels in the frame whose reply
        // brings the read value.
        QCOMPARE(frames.size(), 3);
        QCOMPARE(SlotWord(frames[0], 10, 15), ULONG(0x300010));
        QCOMPARE(SlotWord(frames[1], 10, 15), ULONG(0x500020));
        // Byte 8 is 0x40 for the frame whose reply carries the read value and 0x41 again for the
        // data word after it.
        QCOMPARE(UBYTE(frames[1].at(8)), UBYTE(0x40));
        QCOMPARE(SlotWord(frames[2], 10, 15), ULONG(5));
        QCOMPARE(UBYTE(frames[2].at(8)), UBYTE(0x41));
        QCOMPARE(rig.mDriver.GetLastReadValue(15), ULONG(0x777));
        QCOMPARE(rig.mDriver.GetQueuedCommandCount(15), 0);
    }

    void slotsFollowTheDSPNumber()
    {
        sDSPRig rig;
        rig.mDriver.QueueCommand(0x100001, 0, 1);
        rig.mDriver.QueueCommand(0x10000E, 0, 14);
        UBYTE frame[cUSBDriverDSP::kFrameLength];
        QVERIFY(rig.mDriver.BuildTransferFrame(frame));
        const QByteArray bytes(reinterpret_cast<char*>(frame), sizeof frame);
        // Slots are three bytes wide and start at byte 10, so DSP 1 begins at 10 + 3 = 13 and DSP
        // 14 at 10 + 42 = 52.
        QCOMPARE(bytes.mid(13, 3), QByteArray::fromHex("100001"));
        QCOMPARE(bytes.mid(52, 3), QByteArray::fromHex("10000e"));
        // Of the 58 bytes, five in the header and two in each of the two used slots are not zero;
        // any stray byte in another slot would lower the count.
        QCOMPARE(bytes.count('\0'), 58 - 5 - 4);

        UBYTE empty[cUSBDriverDSP::kFrameLength] {};
        cUSBDriverDSP idle(nullptr);
        // With nothing queued no frame is built and the answer is false. The driver can also be
        // built without a manager.
        QVERIFY(!idle.BuildTransferFrame(empty));
    }

    void aFullRingDropsTheOldestAndNeverEmpties()
    {
        sDSPRig rig;
        // The ring holds one command less than its size.
        const int capacity = cUSBDriverDSP::kRingSize - 1;
        cReportCapture reports;
        // Address and data word both carry the running number, so any command seen later tells
        // which one it is.
        for (int i = 0; i < capacity; ++i)
            rig.mDriver.QueueCommand(0x100000 | ULONG(i), ULONG(i), 2);
        QCOMPARE(rig.mDriver.GetQueuedCommandCount(2), capacity);
        QVERIFY(reports.Errors().isEmpty());

        // Each further command pushes out the oldest: numbers 0 to 10 are lost, which makes 11
        // drops, and the fill level stays the same.
        for (int i = capacity; i < capacity + 11; ++i)
            rig.mDriver.QueueCommand(0x100000 | ULONG(i), ULONG(i), 2);
        QCOMPARE(rig.mDriver.GetQueuedCommandCount(2), capacity);
        QCOMPARE(rig.mDriver.GetDroppedCommandCount(2), ULONG(11));
        // No device is open: nothing could drain the ring, so the overflow is no fault and not
        // reported at all (the editor fills its rings at every start).
        QVERIFY(reports.Errors().isEmpty());
        QVERIFY(reports.Events().filter(QStringLiteral("command ring full")).isEmpty());

        // The ring holds the newest 4,095 commands: the first to go out is number 11, and the
        // recorder saw every write in order.
        UBYTE frame[cUSBDriverDSP::kFrameLength];
        QVERIFY(rig.mDriver.BuildTransferFrame(frame));
        QCOMPARE(SlotWord(QByteArray(reinterpret_cast<char*>(frame), sizeof frame), 10, 2), ULONG(0x10000B));
        QCOMPARE(rig.mRecorder.Y(2, capacity + 10), ULONG(capacity + 10));
    }

    // With a device open a full ring is a fault, reported once until the rings empty.
    void aFullRingOfAnOpenDeviceIsReported()
    {
        cScriptedUSBPort* port = nullptr;
        std::unique_ptr<cUSBManager> manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        cUSBDriverDSP driver(manager.get());
        cReportCapture reports;
        // 4096 + 5 commands meet 4095 places, so six are dropped, yet the report comes once and
        // not six times.
        for (int i = 0; i < cUSBDriverDSP::kRingSize + 5; ++i)
            driver.QueueCommand(0x100000 | ULONG(i), ULONG(i), 3);
        QCOMPARE(driver.GetDroppedCommandCount(3), ULONG(6));
        QCOMPARE(reports.CountErrors("command ring full - the oldest commands are dropped"), 1);
    }

    void aFullRingKeepsTheCommandOnItsWay()
    {
        sDSPRig rig;
        cReportCapture reports;
        rig.mDriver.QueueCommand(0x500100, 0xAAAA, 5);
        UBYTE frame[cUSBDriverDSP::kFrameLength];
        UBYTE reply[cUSBDriverDSP::kSlotAreaLength] {};
        // Building the frame sends the command word, but the command stays at the head of the ring
        // until its data word has gone out too.
        QVERIFY(rig.mDriver.BuildTransferFrame(frame)); // its command word is out
        rig.mDriver.ParseTransferReply(5, reply);
        // With the half-sent command in place, 4095 more make one too many. Dropping the true
        // oldest would leave an address word on the wire without its data word.
        for (int i = 1; i < cUSBDriverDSP::kRingSize; ++i)
            rig.mDriver.QueueCommand(0x500000 | ULONG(0x200 + i), ULONG(i), 5);
        QCOMPARE(rig.mDriver.GetDroppedCommandCount(5), ULONG(1));

        // The next frame still carries the data word of the command whose address went out, and
        // the command dropped was the one behind it (0x201).
        QVERIFY(rig.mDriver.BuildTransferFrame(frame));
        QCOMPARE(SlotWord(QByteArray(reinterpret_cast<char*>(frame), sizeof frame), 10, 5), ULONG(0xAAAA));
        rig.mDriver.ParseTransferReply(5, reply);
        QVERIFY(rig.mDriver.BuildTransferFrame(frame));
        // With 0x201 dropped, the command after the half-sent one is number 2, at 0x200 + 2.
        QCOMPARE(SlotWord(QByteArray(reinterpret_cast<char*>(frame), sizeof frame), 10, 5), ULONG(0x500202));
    }

    void dspNumbersAreChecked()
    {
        sDSPRig rig;
        cReportCapture reports;
        // The DSP numbers run from 0 to 15, so 16 is the first to be refused; 200 is tried on the
        // reply side.
        rig.mDriver.QueueCommand(0x100000, 1, 16);
        UBYTE reply[cUSBDriverDSP::kSlotAreaLength] {};
        rig.mDriver.ParseTransferReply(200, reply);
        QCOMPARE(reports.CountErrors("DSP number out-of-range, DSP Number = 16"), 1);
        QCOMPARE(reports.CountErrors("DSP number out-of-range, DSP Number = 200"), 1);
        // Asking for the read value of a number out of range answers 0.
        QCOMPARE(rig.mDriver.GetLastReadValue(16), ULONG(0));
        QVERIFY(rig.mRecorder.Commands().empty());
    }

    void waitStateEndsAfterItsCount_data()
    {
        QTest::addColumn<bool>("longWait");
        QTest::addColumn<int>("steps");
        // Both counts have two extra steps on top of 2048 or 4096, and the test below is exact to
        // a single step.
        QTest::newRow("short") << false << 2 + 2048;
        QTest::newRow("long") << true << 2 + 4096;
    }

    void waitStateEndsAfterItsCount()
    {
        QFETCH(bool, longWait);
        QFETCH(int, steps);
        sDSPRig rig;
        // The short wait is set in both rows. In the long row the second call replaces it: the
        // total is 2 + 4096, not the sum of the two waits.
        rig.mDriver.SetWaitMode(false);
        if (longWait)
            rig.mDriver.SetWaitMode(true);
        // The manager never services the DSP driver (USBSetup answers false).
        QVERIFY(rig.mDriver.IsWaiting());
        // Stops one step before the end, so that a wait which is one step too short or too long
        // fails one of the checks that follow.
        for (int i = 0; i < steps - 1; ++i)
            rig.mDriver.Service();
        QVERIFY(rig.mDriver.IsWaiting());
        rig.mDriver.Service();
        QVERIFY(!rig.mDriver.IsWaiting());
    }

    void controlLineIsRegister15()
    {
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        {
            // The driver enters itself with the manager when it is built and leaves it when
            // destroyed, hence the scope and the count of 0 after it. The manager lives on, so the
            // port can still be read.
            cUSBDriverDSP driver(manager.get());
            QCOMPARE(manager->GetDriverCount(), UBYTE(1));
            QCOMPARE(manager->GetSlot(0).mPriority, UBYTE(16));
            QCOMPARE(manager->GetSlot(0).mPollPeriod, UBYTE(0));
            driver.ClearDSPControlLine();
            driver.SetDSPControlLine();
        }
        // Clearing the line writes 0 to register 15 and setting it writes 1; nothing else is
        // written there, neither at construction nor at destruction.
        QCOMPARE(port->RegisterWritesTo(15), (std::vector<UBYTE> { 0, 1 }));
        QCOMPARE(manager->GetDriverCount(), UBYTE(0));
    }

    void recorderEmulatesTheCoefficientMailbox()
    {
        sDSPRig rig;
        cDSPM5637x dsp(&rig.mDriver, 1);
        rig.mRecorder.SetTick(7);
        // The five words go to 0xB01 to 0xB05 first. Writing a target address to 0xB00 then makes
        // the recorder copy them there, so that write has to come last.
        for (ULONG k = 0; k < 5; ++k)
            dsp.WriteULONGXMem(0xB01 + k, 0x100 + k);
        dsp.WriteULONGXMem(0xB00, 0x832);
        // A sixth word is read as well; its 0 shows that the copy ends after five.
        QCOMPARE(rig.mRecorder.Words(1, eDSPMemory::X, 0x832, 6),
                 (std::vector<ULONG> { 0x100, 0x101, 0x102, 0x103, 0x104, 0 }));
        // The same words on another DSP or in Y stay untouched.
        QCOMPARE(rig.mRecorder.X(0, 0x832), ULONG(0));
        QCOMPARE(rig.mRecorder.Y(1, 0x832), ULONG(0));
        const auto writes = rig.mRecorder.WritesOn(1);
        // Five mailbox words, the write to 0xB00 and five copied words make 11. Entry 5 is
        // therefore the write to 0xB00, and the last entry is the fifth copy, at 0x832 + 4 =
        // 0x836.
        QCOMPARE(writes.size(), std::size_t(11));
        QVERIFY(writes.back().mViaMailbox);
        QCOMPARE(writes.back().mAddress, UWORD(0x836));
        QCOMPARE(writes.back().mTick, ULONG(7));
        QVERIFY(!writes[5].mViaMailbox);
        QCOMPARE(writes[5].mAddress, UWORD(0xB00));
    }
};

VX_TEST_CLASS(tst_dspaccess)

} // namespace tst_dspaccess

#include "tst_dspaccess.moc"
