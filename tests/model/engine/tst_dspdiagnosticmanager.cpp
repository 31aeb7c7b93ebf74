/*
 * Tests the diagnostic service that reads and writes DSP memory on request over network messages.
 * Each test builds a rig that puts its own DSP objects into the global table, sends a request as
 * raw bytes, and lets the runtime work off its queue. The results are then checked on three sides:
 * the replies that reached the requester, the commands the recorder saw, and the errors that were
 * reported. Requests that are malformed, out of range or aimed at an absent DSP must give an
 * error, no reply and no DSP access.
 */
#include "model/devices/dspm5637x.h"
#include "model/devices/usbdriverdsp.h"
#include "model/devices/usbmanager.h"
#include "model/engine/dspdiagnosticmanager.h"
#include "support/devices/dsploopback.h"
#include "support/devices/dsprecorder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <array>
#include <memory>
#include <vector>

namespace tst_dspdiagnosticmanager {

using vxtest::cDSPLoopback;
using vxtest::cDSPRecorder;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::eDSPMemory;

// The answers come under the next number: 0x1001 carries the words read, 0x1003 acknowledges a
// write.
constexpr UWORD kDiagnosticRead = 0x1000;
constexpr UWORD kDiagnosticWrite = 0x1002;

// The DSP access objects of a board, put into gDSPTable while the rig lives, with a recorder of
// what is written and a loopback transfer, so that reads return what the recorder holds.
struct sDiagnosticRig
{
    // Keeps the previous table entries before replacing them, since gDSPTable is global and
    // outlives the rig. The destructor body puts them back before the members are destroyed, so
    // the table is not left pointing at deleted DSP objects.
    sDiagnosticRig()
    {
        loopback.SetRecordFrames(false);
        for (UBYTE dsp = 0; dsp < kNumberOfDSPs; ++dsp) {
            saved[dsp] = gDSPTable[dsp];
            dsps[dsp] = std::make_unique<cDSPM5637x>(&driver, dsp);
            gDSPTable[dsp] = dsps[dsp].get();
        }
    }
    ~sDiagnosticRig()
    {
        for (UBYTE dsp = 0; dsp < kNumberOfDSPs; ++dsp)
            gDSPTable[dsp] = saved[dsp];
    }

    // A word the DSP holds (as if written earlier).
    void Preset(UBYTE dsp, eDSPMemory memory, ULONG address, ULONG value)
    {
        // Each memory has its own command bits, so one address gives three different commands:
        // 0x200 becomes 0x500200 for X, 0x180200 for P and 0x100200 for Y. Addresses up to 0xFFFF
        // stay clear of these bits.
        const ULONG bits = memory == eDSPMemory::X ? 0x500000 : memory == eDSPMemory::P ? 0x180000 : 0x100000;
        recorder.Record(dsp, bits | address, value);
    }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The driver needs the manager, the loopback needs the manager, driver and recorder,
    // and the DSP objects go before the driver they use.
    vxtest::cTestRuntime runtime;
    cUSBManager manager { "/dev/vx_usb_dsp" };
    cUSBDriverDSP driver { &manager };
    cDSPRecorder recorder { &driver };
    cDSPLoopback loopback { &manager, &driver, &recorder };
    std::array<std::unique_ptr<cDSPM5637x>, kNumberOfDSPs> dsps;
    std::array<cDSPM5637x*, kNumberOfDSPs> saved {};
    cDspDiagnosticManager diagnostics;
    cRecordingProbe requester { "Diagnostics Requester" };
};

// Builds the 10 bytes of a read request: DSP, memory type, then start and count with the highest
// byte first. DSP 9, P memory, start 0x200 and count 3 give 09 00 00000200 00000003.
std::vector<UBYTE> Request(UBYTE dsp, UBYTE memory, ULONG start, ULONG count)
{
    std::vector<UBYTE> payload { dsp, memory };
    for (ULONG value : { start, count })
        for (int shift = 24; shift >= 0; shift -= 8)
            payload.push_back(UBYTE(value >> shift));
    return payload;
}

// A read request followed by the fill value, highest byte first, 14 bytes in all. The one value
// goes to every word of the block.
std::vector<UBYTE> WriteRequest(UBYTE dsp, UBYTE memory, ULONG start, ULONG count, ULONG value)
{
    std::vector<UBYTE> payload = Request(dsp, memory, start, count);
    for (int shift = 24; shift >= 0; shift -= 8)
        payload.push_back(UBYTE(value >> shift));
    return payload;
}

// Names the requester as the source, so that answers go to its probe. Draining the queue before
// returning lets the tests check replies and recorded commands straight away.
void Send(sDiagnosticRig& rig, UWORD method, const std::vector<UBYTE>& payload)
{
    rig.runtime.Post(vxtest::MakeMessage(rig.diagnostics.GetHandle(), method, payload, rig.requester.GetHandle()));
    rig.runtime.Drain();
}

// Maps the memory type byte of a request: 0 is P, 1 is X, and here anything else is Y. The service
// itself must refuse types above 2, which the bad request rows check.
eDSPMemory MemoryOfType(int type)
{
    return type == 0 ? eDSPMemory::P : type == 1 ? eDSPMemory::X : eDSPMemory::Y;
}

class tst_dspdiagnosticmanager : public QObject
{
    Q_OBJECT

private slots:
    void readsAnswerTheWordsOfTheChosenMemory_data()
    {
        QTest::addColumn<int>("memoryType");
        QTest::newRow("P") << 0;
        QTest::newRow("X") << 1;
        QTest::newRow("Y") << 2;
    }

    void readsAnswerTheWordsOfTheChosenMemory()
    {
        QFETCH(int, memoryType);
        sDiagnosticRig rig;
        const eDSPMemory memory = MemoryOfType(memoryType);
        // The same addresses of the other memories hold other words.
        for (int type = 0; type < 3; ++type)
            for (ULONG i = 0; i < 3; ++i)
                rig.Preset(9, MemoryOfType(type), 0x200 + i, 0x10000 * (type + 1) + i);

        Send(rig, kDiagnosticRead, Request(9, UBYTE(memoryType), 0x200, 3));

        const std::vector<cVXNetMessage> replies = rig.requester.ReceivedWithMethod(0x1001);
        QCOMPARE(int(replies.size()), 1);
        const cVXNetMessage& reply = replies.front();
        // Four bytes for the count plus three words of four bytes each.
        QCOMPARE(reply.GetLength(), UWORD(16));
        QCOMPARE(reply.GetULONG(0), ULONG(3));
        // Word i stands at offset 4 + 4 * i, and its value tells the memory apart: at address
        // 0x201, P holds 0x10001, X 0x20001 and Y 0x30001.
        for (ULONG i = 0; i < 3; ++i)
            QCOMPARE(reply.GetULONG(UWORD(4 + 4 * i)), ULONG(0x10000 * (memoryType + 1) + i));
        QCOMPARE(reply.GetSource(), rig.diagnostics.GetHandle());
        // Each address must be read from the DSP once, with no repeats.
        for (ULONG i = 0; i < 3; ++i)
            QCOMPARE(rig.recorder.CountReads(9, memory, 0x200 + i), 1);
        QCOMPARE(rig.diagnostics.GetLastDSP(), gDSPTable[9]);
    }

    void readSizeIsLimitedTo3749Words_data()
    {
        QTest::addColumn<ULONG>("count");
        QTest::addColumn<bool>("answered");
        // The largest read: 4 + 4 * 3749 makes a reply of exactly 15000 bytes. One word more would
        // need 15004.
        QTest::newRow("3749") << ULONG(3749) << true;
        QTest::newRow("3750") << ULONG(3750) << false;
        // 4 + 4 * count wraps to 8 in 32 bits: still refused.
        QTest::newRow("wrapping size") << ULONG(0x40000001) << false;
        // Here the 32-bit size 4 + 4 * count wraps to 0, so a limit on the computed size alone
        // would let it through.
        QTest::newRow("all ones") << ULONG(0xFFFFFFFF) << false;
    }

    void readSizeIsLimitedTo3749Words()
    {
        QFETCH(ULONG, count);
        QFETCH(bool, answered);
        sDiagnosticRig rig;
        // Marks the last word of the largest read, which ends up in the final four bytes of the
        // reply, at offset 14996. A read that stops early would miss it.
        rig.Preset(0, eDSPMemory::Y, 3748, 0xABCDEF);
        cReportCapture reports;
        Send(rig, kDiagnosticRead, Request(0, 2, 0, count));

        const std::vector<cVXNetMessage> replies = rig.requester.ReceivedWithMethod(0x1001);
        if (answered) {
            QCOMPARE(int(replies.size()), 1);
            QCOMPARE(int(replies.front().GetLength()), 15000);
            QCOMPARE(replies.front().GetULONG(0), count);
            QCOMPARE(replies.front().GetULONG(4 + 4 * 3748), ULONG(0xABCDEF));
            QVERIFY(reports.Errors().isEmpty());
        } else {
            QVERIFY(replies.empty());
            QCOMPARE(reports.CountErrors(QStringLiteral("Maximun Length is 3749")), 1);
            // The refusal must come before the first word is fetched, not after reading the block.
            QCOMPARE(rig.recorder.CountReads(0, eDSPMemory::Y, 0), 0);
        }
    }

    void badRequestsAreReportedAndNotAnswered_data()
    {
        QTest::addColumn<UWORD>("method");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("error");
        // The data table holds the payload as a QByteArray, which also makes it easy to cut a
        // valid request short with left().
        const auto bytes = [](const std::vector<UBYTE>& payload) {
            return QByteArray(reinterpret_cast<const char*>(payload.data()), int(payload.size()));
        };
        // One byte less than the 10 a read request needs.
        QTest::newRow("read: short") << kDiagnosticRead << bytes(Request(1, 1, 0, 1)).left(9)
                                     << QStringLiteral("read request of 9 bytes dropped");
        QTest::newRow("read: empty") << kDiagnosticRead << QByteArray() << QStringLiteral("read request of 0 bytes");
        QTest::newRow("read: DSP 16") << kDiagnosticRead << bytes(Request(16, 1, 0, 1))
                                      << QStringLiteral("DSP number out-of-range, DSP Number = 16");
        QTest::newRow("read: memory 3") << kDiagnosticRead << bytes(Request(1, 3, 0, 1))
                                        << QStringLiteral("Memory Type not found");
        // The start is still valid, but the second word would be at 0x10000.
        QTest::newRow("read: past 0xFFFF") << kDiagnosticRead << bytes(Request(1, 1, 0xFFFF, 2))
                                           << QStringLiteral("Address out-of-range");
        QTest::newRow("read: start beyond") << kDiagnosticRead << bytes(Request(1, 1, 0x80000, 1))
                                            << QStringLiteral("Address out-of-range");
        // One byte less than the 14 of a full write request, so the fill value is incomplete.
        QTest::newRow("write: short") << kDiagnosticWrite << bytes(WriteRequest(1, 1, 0, 1, 5)).left(13)
                                      << QStringLiteral("write request of 13 bytes dropped");
        QTest::newRow("write: DSP 200") << kDiagnosticWrite << bytes(WriteRequest(200, 1, 0, 1, 5))
                                        << QStringLiteral("DSP number out-of-range, DSP Number = 200");
        QTest::newRow("write: memory 7") << kDiagnosticWrite << bytes(WriteRequest(1, 7, 0, 1, 5))
                                         << QStringLiteral("Memory Type not found");
        // A write loops once per word: the count may not leave the 16-bit address space.
        QTest::newRow("write: past 0xFFFF") << kDiagnosticWrite << bytes(WriteRequest(1, 2, 0xFFFE, 3, 5))
                                            << QStringLiteral("Address out-of-range");
        // Start plus count must not be trusted to stay within 32 bits, and a loop over this count
        // would run more than four billion times.
        QTest::newRow("write: huge count") << kDiagnosticWrite << bytes(WriteRequest(1, 2, 0, 0xFFFFFFFF, 5))
                                           << QStringLiteral("Address out-of-range");
    }

    void badRequestsAreReportedAndNotAnswered()
    {
        QFETCH(UWORD, method);
        QFETCH(QByteArray, payload);
        QFETCH(QString, error);
        sDiagnosticRig rig;
        cReportCapture reports;
        Send(rig, method, std::vector<UBYTE>(payload.begin(), payload.end()));

        // The expected error must appear once, and the next check allows no other beside it. That
        // filter is case-sensitive, so it takes out the "DSP No " lines but keeps "DSP number
        // out-of-range".
        QCOMPARE(reports.CountErrors(error), 1);
        // Besides the "DSP No" line every write reports before it checks the request.
        QCOMPARE(int(reports.Errors().size() - reports.Errors().filter(QStringLiteral("DSP No ")).size()), 1);
        QCOMPARE(rig.requester.Count(0x1001), 0);
        QCOMPARE(rig.requester.Count(0x1003), 0);
        // No command at all may have reached a DSP, neither a read nor part of a write.
        QVERIFY(rig.recorder.Commands().empty());
    }

    void aMissingDSPIsReported()
    {
        sDiagnosticRig rig;
        // Only the table entry is cleared. The rig still owns the object and puts the earlier
        // entry back at its end.
        gDSPTable[4] = nullptr;
        cReportCapture reports;
        Send(rig, kDiagnosticRead, Request(4, 1, 0, 1));
        Send(rig, kDiagnosticWrite, WriteRequest(4, 1, 0, 1, 1));
        QCOMPARE(reports.CountErrors(QStringLiteral("DSP 4 is not available")), 2);
        QVERIFY(rig.requester.Received().empty());
    }

    void writesFillTheBlockAndAreAcknowledged_data()
    {
        QTest::addColumn<int>("memoryType");
        QTest::addColumn<ULONG>("start");
        QTest::addColumn<ULONG>("count");
        QTest::newRow("X block") << 1 << ULONG(0x100) << ULONG(4);
        // Fills 0xFFFE and 0xFFFF, the last two addresses, so the range check must accept a block
        // that ends exactly at the top.
        QTest::newRow("Y to the top") << 2 << ULONG(0xFFFE) << ULONG(2);
        QTest::newRow("P one word") << 0 << ULONG(0x40) << ULONG(1);
        // A count of 0 is a valid request: nothing is written, but the acknowledgement still
        // comes.
        QTest::newRow("nothing") << 1 << ULONG(0x100) << ULONG(0);
    }

    void writesFillTheBlockAndAreAcknowledged()
    {
        QFETCH(int, memoryType);
        QFETCH(ULONG, start);
        QFETCH(ULONG, count);
        sDiagnosticRig rig;
        cReportCapture reports;
        Send(rig, kDiagnosticWrite, WriteRequest(3, UBYTE(memoryType), start, count, 0xABCDEF));

        const eDSPMemory memory = MemoryOfType(memoryType);
        // The exact number of writes also rules out one past the end of the block, which the loop
        // over its words would not notice.
        QCOMPARE(int(rig.recorder.WritesOn(3).size()), int(count));
        for (ULONG i = 0; i < count; ++i)
            QCOMPARE(rig.recorder.Word(3, memory, start + i), ULONG(0xABCDEF));
        // The word before the block must be untouched. The condition matters because start is
        // unsigned: 0 - 1 would wrap to 0xFFFFFFFF.
        if (start > 0)
            QCOMPARE(rig.recorder.Word(3, memory, start - 1), ULONG(0));
        // A neighbouring DSP must see none of the writes.
        QVERIFY(rig.recorder.WritesOn(2).empty());

        const std::vector<cVXNetMessage> acks = rig.requester.ReceivedWithMethod(0x1003);
        QCOMPARE(int(acks.size()), 1);
        QCOMPARE(acks.front().GetLength(), UWORD(0));
        // The write is reported as an error line (it changes DSP memory behind the model's back).
        QCOMPARE(reports.Errors().size(), 1);
        // The single error line has to name the DSP and the memory type of the request, also when
        // the count was 0.
        QCOMPARE(reports.Errors().filter(QStringLiteral("DSP No 3 MemType %1 mDSP").arg(memoryType)).size(), 1);
    }
};

VX_TEST_CLASS(tst_dspdiagnosticmanager)

} // namespace tst_dspdiagnosticmanager

#include "tst_dspdiagnosticmanager.moc"
