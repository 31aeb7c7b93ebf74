/*
 * Starts simulated DSP boards against a scripted USB port and checks what the start wrote, read,
 * reported and left behind. The start runs inside the board's constructor, so a rig installs a
 * driver hook first and the recorder sees the traffic from there on. Most tests only read one
 * shared rig, built in initTestCase, in which no DSP answers. The last two build rigs of their own
 * with a loopback that answers the start check, and the final one also takes its rig apart. Those
 * extra boards change the global gDSPTable, so the order of the tests matters.
 */
#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "model/devices/usbdriverdsp.h"
#include "model/devices/usbmanager.h"
#include "support/devices/dsploopback.h"
#include "support/devices/dsprecorder.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>
#include <optional>
#include <vector>

namespace tst_ostranedsps {

using vxtest::cDSPLoopback;
using vxtest::cDSPRecorder;
using vxtest::cReportCapture;
using vxtest::cScriptedUSBPort;
using vxtest::eDSPMemory;

// A board start watched by a recorder (and, when asked, a loopback transfer whose X 0x5C reads
// answer 0x39 from the given attempt on; 0 = never). The scripted port is closed unless told, so
// the start does not pause.
struct sBoardRig
{
    // The default of -1 means no loopback at all, so reads go unanswered. That differs from 0,
    // where a loopback answers the start check but with 0 every time. Both make the start fail, by
    // different routes.
    explicit sBoardRig(int runningFromAttempt = -1, bool open = false)
    {
        manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port, open);
        // The hook has to be in place before the board is constructed, because the whole start
        // happens in that constructor. Attached any later, the recorder would miss startup words
        // and the loopback could not answer the first check.
        cOstraneDSPs::SetDSPDriverCreatedHook([this, runningFromAttempt](cUSBDriverDSP* driver) {
            recorder.Attach(driver);
            if (runningFromAttempt < 0)
                return;
            loopback = std::make_unique<cDSPLoopback>(manager.get(), driver, &recorder);
            loopback->SetRecordFrames(false);
            loopback->SetReadResponder([this, runningFromAttempt](UBYTE dsp, eDSPMemory memory,
                                                                  UWORD address) -> std::optional<ULONG> {
                // Only the start check gets a value from this responder; an empty optional means
                // it has none to give for the address.
                if (memory != eDSPMemory::X || address != cOstraneDSPs::kStartCheckAddress)
                    return std::nullopt;
                // The count is kept per DSP and has to include the read being answered. With
                // runningFromAttempt 3, reads one and two give 0 and the third gives 0x39, so two
                // attempts fail.
                const int attempt = recorder.CountReads(dsp, eDSPMemory::X, address);
                return (runningFromAttempt > 0 && attempt >= runningFromAttempt) ? 0x39 : 0;
            });
        });
        board = std::make_unique<cOstraneDSPs>(manager.get());
        // The hook is static and its lambda captures this rig. Left installed, the next board
        // created anywhere would call back into this rig, possibly after it was destroyed.
        cOstraneDSPs::SetDSPDriverCreatedHook(nullptr);
    }
    ~sBoardRig()
    {
        // The order matters: the loopback holds raw pointers to the manager, the driver and the
        // recorder, so it goes first. The recorder then lets go of the driver before the board is
        // destroyed, since the driver goes away with the board.
        loopback.reset();
        recorder.Detach();
        board.reset();
    }

    // Set by MakeManager and not deleted by the rig. It is used only while the manager is alive.
    cScriptedUSBPort* port = nullptr;
    // Declared before the board so that it is destroyed after it; the board and the loopback were
    // given the bare pointer.
    std::unique_ptr<cUSBManager> manager;
    cDSPRecorder recorder;
    std::unique_ptr<cDSPLoopback> loopback;
    std::unique_ptr<cOstraneDSPs> board;
};

// One shared start (nothing answers): the words are those of five identical attempts.
sBoardRig* gOstraneTestRig = nullptr;

class tst_ostranedsps : public QObject
{
    Q_OBJECT

private slots:
    // Built with the defaults: device closed and no loopback. Tests that use it must only read its
    // records, since later tests compare exact counts and words.
    void initTestCase() { gOstraneTestRig = new sBoardRig(); }
    void cleanupTestCase()
    {
        delete gOstraneTestRig;
        gOstraneTestRig = nullptr;
    }

    void equates_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<ULONG>("value");
        QTest::newRow("0") << 0 << ULONG(0x3065);
        QTest::newRow("3 full scale") << 3 << ULONG(0x7FFFFF);
        QTest::newRow("9 start check") << 9 << ULONG(0x39);
        QTest::newRow("62") << 62 << ULONG(0xB0);
        QTest::newRow("96") << 96 << ULONG(0x80);
        QTest::newRow("194 filter bank") << 194 << ULONG(0x800);
        QTest::newRow("206 mailbox") << 206 << ULONG(0xB00);
        QTest::newRow("247") << 247 << ULONG(0x40);
        QTest::newRow("253") << 253 << ULONG(0x19);
        QTest::newRow("258") << 258 << ULONG(0x10000);
        QTest::newRow("304") << 304 << ULONG(0x40000);
        QTest::newRow("316") << 316 << ULONG(0xFFFBB);
        QTest::newRow("333") << 333 << ULONG(0x37000);
        // The last valid index really holds 0, the same value an index out of range returns. Only
        // the error report tells the two apart, which is why equates() also checks that nothing
        // was reported.
        QTest::newRow("334 last") << 334 << ULONG(0);
    }

    void equates()
    {
        QFETCH(int, index);
        QFETCH(ULONG, value);
        cReportCapture reports;
        QCOMPARE(cOstraneDSPs::GetEquateValue(UWORD(index)), value);
        QVERIFY(reports.Errors().isEmpty());
    }

    void equateOutOfRangeIsReported()
    {
        cReportCapture reports;
        // 335 is the first index past the table and 0xFFFF the largest a UWORD can hold. The
        // report prints the index in decimal, so 0xFFFF must appear as 65535.
        QCOMPARE(cOstraneDSPs::GetEquateValue(335), ULONG(0));
        QCOMPARE(cOstraneDSPs::GetEquateValue(0xFFFF), ULONG(0));
        QCOMPARE(reports.CountErrors("ERROR - GetEquateValue( EquateIndex = 335)"), 1);
        QCOMPARE(reports.CountErrors("ERROR - GetEquateValue( EquateIndex = 65535)"), 1);
    }

    void withoutAnswersTheStartGivesUpAfterFiveAttempts()
    {
        const sBoardRig& rig = *gOstraneTestRig;
        QCOMPARE(rig.board->GetStatus(), ULONG(cOstraneDSPs::kStatusDSPsNotStarted));
        QCOMPARE(rig.board->GetFailedAttempts(), 5);
        for (UBYTE dsp = 0; dsp < kNumberOfDSPs; ++dsp) {
            // One check read and one run flag write per DSP and attempt. A DSP that does not
            // answer must not stop the others from being loaded and checked.
            QCOMPARE(rig.recorder.CountReads(dsp, eDSPMemory::X, 0x5C), 5);
            QCOMPARE(rig.recorder.WritesTo(dsp, eDSPMemory::Y, 0x12C).size(), std::size_t(5));
            QCOMPARE(rig.recorder.Y(dsp, 0x12C), ULONG(0x555555));
        }
        // No device open: no pause was taken; register 10 was cleared and never set.
        QVERIFY(rig.port->Pauses().empty());
        QCOMPARE(rig.port->RegisterWritesTo(10), (std::vector<UBYTE> { 0 }));
        // Each attempt writes register 15 twice, 0 and then 1, so five attempts make ten writes.
        QCOMPARE(rig.port->RegisterWritesTo(15).size(), std::size_t(10));
        QVERIFY(rig.board->GetDSPDriver() != nullptr);
        // gDSPTable is global and is emptied when another board is destroyed, even while the
        // shared board lives. Qt Test runs slots in declaration order, so this check has to stay
        // ahead of the tests that build their own rigs.
        for (UBYTE dsp = 0; dsp < kNumberOfDSPs; ++dsp) {
            QVERIFY(gDSPTable[dsp] != nullptr);
            QCOMPARE(gDSPTable[dsp]->GetDSPNumber(), dsp);
            QCOMPARE(gDSPTable[dsp]->GetDriver(), rig.board->GetDSPDriver());
        }
    }

    void filterBankOnDSP11()
    {
        const cDSPRecorder& recorder = gOstraneTestRig->recorder;
        // Negative coefficients are expected sign-extended to 32 bits, as in 0xFFC00EC9, and not
        // cut to 24 bits.
        QCOMPARE(recorder.Words(11, eDSPMemory::Y, 0x800, 5),
                 (std::vector<ULONG> { 0xFFC00EC9, 0x7FF11A, 0xFFFFF89C, 0, 0x764 }));
        // The last band ends at Y 0x89A.
        QCOMPARE(recorder.Words(11, eDSPMemory::Y, 0x896, 5),
                 (std::vector<ULONG> { 0xFFE7AA19, 0xFFB35D42, 0xFFEC2AF4, 0, 0x13D50C }));
        // The words just before and just after the bank must stay untouched, and so must the
        // bank's first address on the neighbouring DSP 10.
        QVERIFY(recorder.WritesTo(11, eDSPMemory::Y, 0x89B).empty());
        QVERIFY(recorder.WritesTo(11, eDSPMemory::Y, 0x7FF).empty());
        QVERIFY(recorder.WritesTo(10, eDSPMemory::Y, 0x800).empty());
        // Band 0 written in the order -a2, -a1, b2, b1, b0 in each attempt.
        const auto writes = recorder.WritesOn(11);
        // The bank is written once per attempt, so the size limit keeps just the first five writes
        // in the range and leaves out the repeats.
        std::vector<UWORD> order;
        for (const auto& write : writes) {
            if (write.mMemory == eDSPMemory::Y && write.mAddress >= 0x800 && write.mAddress <= 0x804 && order.size() < 5)
                order.push_back(write.mAddress);
        }
        QCOMPARE(order, (std::vector<UWORD> { 0x800, 0x801, 0x802, 0x803, 0x804 }));
    }

    // Row names start with the step and the group. The rows take group A from DSPs 0 to 5, B from
    // 6 to 10, C as DSP 11 and D from 12 up. Addresses in the names are hexadecimal, except in the
    // four initial data rows, where they are decimal.
    void startupWords_data()
    {
        QTest::addColumn<int>("dsp");
        QTest::addColumn<eDSPMemory>("memory");
        QTest::addColumn<ULONG>("address");
        QTest::addColumn<ULONG>("value");
        // Initial data blocks: X from 0, Y from 0x0B.
        QTest::newRow("A X 68") << 0 << eDSPMemory::X << ULONG(68) << ULONG(0x3065);
        QTest::newRow("B X 69") << 8 << eDSPMemory::X << ULONG(69) << ULONG(0xBF7);
        QTest::newRow("C X 70") << 11 << eDSPMemory::X << ULONG(70) << ULONG(0x100);
        QTest::newRow("A X 93") << 5 << eDSPMemory::X << ULONG(93) << ULONG(0x39);
        // 1: tap sources and unity gains.
        QTest::newRow("1 A X 1038+7") << 3 << eDSPMemory::X << ULONG(0x103F) << ULONG(0xE7);
        QTest::newRow("1 A X 1040") << 0 << eDSPMemory::X << ULONG(0x1040) << ULONG(0xE0);
        QTest::newRow("1 A Y 440+7") << 1 << eDSPMemory::Y << ULONG(0x447) << ULONG(0x7FFFFF);
        QTest::newRow("1 A Y 55A+2") << 2 << eDSPMemory::Y << ULONG(0x55C) << ULONG(0x7FFFFF);
        QTest::newRow("1 B X 1038+3") << 6 << eDSPMemory::X << ULONG(0x103B) << ULONG(0x97);
        QTest::newRow("1 B Y 4BE") << 10 << eDSPMemory::Y << ULONG(0x4BE) << ULONG(0x7FFFFF);
        // 2, 4: mix DSP pairs.
        QTest::newRow("2 even") << 6 << eDSPMemory::X << ULONG(0x38) << ULONG(0x80);
        QTest::newRow("2 odd") << 7 << eDSPMemory::X << ULONG(0x38) << ULONG(0x84);
        QTest::newRow("4 X 1B") << 9 << eDSPMemory::X << ULONG(0x1B) << ULONG(0xAC);
        QTest::newRow("4 X 20") << 9 << eDSPMemory::X << ULONG(0x20) << ULONG(0x9C);
        // 3, 5
        QTest::newRow("3 X 1030+2") << 4 << eDSPMemory::X << ULONG(0x1032) << ULONG(0xD2);
        QTest::newRow("3 Y 438") << 4 << eDSPMemory::Y << ULONG(0x438) << ULONG(0x200000);
        QTest::newRow("5 X 1085") << 6 << eDSPMemory::X << ULONG(0x1085) << ULONG(0x3C);
        QTest::newRow("5 Y 41F") << 6 << eDSPMemory::Y << ULONG(0x41F) << ULONG(0x80000);
        QTest::newRow("5 X 41C") << 10 << eDSPMemory::X << ULONG(0x41C) << ULONG(0x80000);
        // 6
        QTest::newRow("6 A X 1011") << 0 << eDSPMemory::X << ULONG(0x1011) << ULONG(0xD0);
        QTest::newRow("6 A X 102F") << 0 << eDSPMemory::X << ULONG(0x102F) << ULONG(0xD7);
        QTest::newRow("6 B X 1027") << 7 << eDSPMemory::X << ULONG(0x1027) << ULONG(0x9B);
        // 7: even and odd tables, DSP 11.
        QTest::newRow("7 even X 1048") << 2 << eDSPMemory::X << ULONG(0x1048) << ULONG(0x2000);
        QTest::newRow("7 even X 104F") << 2 << eDSPMemory::X << ULONG(0x104F) << ULONG(0x5000);
        QTest::newRow("7 odd X 104F") << 9 << eDSPMemory::X << ULONG(0x104F) << ULONG(0x37000);
        QTest::newRow("7 A Y 44F") << 0 << eDSPMemory::Y << ULONG(0x44F) << ULONG(0x7FFFFF);
        QTest::newRow("7 B Y 42F") << 8 << eDSPMemory::Y << ULONG(0x42F) << ULONG(0x7FFFFF);
        QTest::newRow("7 X 1057") << 8 << eDSPMemory::X << ULONG(0x1057) << ULONG(1);
        QTest::newRow("7 C Y 948") << 11 << eDSPMemory::Y << ULONG(0x948) << ULONG(0x7FFFFF);
        QTest::newRow("7 C X 1051") << 11 << eDSPMemory::X << ULONG(0x1051) << ULONG(1);
        QTest::newRow("7 C X 104B") << 11 << eDSPMemory::X << ULONG(0x104B) << ULONG(0x37000);
        // 8, 9: the last of the 32 words, then the two words after them.
        QTest::newRow("8 X 1077") << 5 << eDSPMemory::X << ULONG(0x1077) << ULONG(0xB0);
        QTest::newRow("8 X 1079") << 5 << eDSPMemory::X << ULONG(0x1079) << ULONG(0xB0);
        QTest::newRow("9 X 1078") << 6 << eDSPMemory::X << ULONG(0x1078) << ULONG(0xA8);
        // 10
        QTest::newRow("10 A Y 42F") << 3 << eDSPMemory::Y << ULONG(0x42F) << ULONG(0x7FFFFF);
        // An expected 0 still needs a real write: startupWords() fails on an address that was
        // never written.
        QTest::newRow("10 A Y 40E") << 3 << eDSPMemory::Y << ULONG(0x40E) << ULONG(0);
        QTest::newRow("10 B Y 427") << 10 << eDSPMemory::Y << ULONG(0x427) << ULONG(0x7FFFFF);
        // 12: every DSP of A and B.
        QTest::newRow("12 first") << 0 << eDSPMemory::Y << ULONG(0x1218) << ULONG(0x1100);
        QTest::newRow("12 second") << 10 << eDSPMemory::Y << ULONG(0x1231) << ULONG(0x1140);
        // The three rows fit entries 25 words apart with values rising by 0x40. Entry 7 is then at
        // 0x1218 + 175 = 0x12C7 and holds 0x1100 + 7 * 0x40 = 0x12C0.
        QTest::newRow("12 last") << 6 << eDSPMemory::Y << ULONG(0x12C7) << ULONG(0x12C0);
        // 13, 14: effect DSPs.
        QTest::newRow("13 X 200") << 12 << eDSPMemory::X << ULONG(0x200) << ULONG(3);
        QTest::newRow("13 X 201 even") << 14 << eDSPMemory::X << ULONG(0x201) << ULONG(0x80);
        QTest::newRow("13 X 201 odd") << 13 << eDSPMemory::X << ULONG(0x201) << ULONG(0x88);
        QTest::newRow("13 X 49") << 15 << eDSPMemory::X << ULONG(0x49) << ULONG(0x2000);
        QTest::newRow("13 X 56") << 15 << eDSPMemory::X << ULONG(0x56) << ULONG(0x8000);
        QTest::newRow("14 Y 330") << 12 << eDSPMemory::Y << ULONG(0x330) << ULONG(0x7C28F5);
        QTest::newRow("14 Y 33A") << 13 << eDSPMemory::Y << ULONG(0x33A) << ULONG(0x2DD95);
        QTest::newRow("14 Y 34D") << 14 << eDSPMemory::Y << ULONG(0x34D) << ULONG(0x7FFFFF);
        // The run flag.
        QTest::newRow("run flag") << 15 << eDSPMemory::Y << ULONG(0x12C) << ULONG(0x555555);
    }

    void startupWords()
    {
        QFETCH(int, dsp);
        QFETCH(eDSPMemory, memory);
        QFETCH(ULONG, address);
        QFETCH(ULONG, value);
        const std::vector<ULONG> writes = gOstraneTestRig->recorder.WritesTo(UBYTE(dsp), memory, address);
        // This must come before back(), which is undefined on an empty vector. The last write is
        // the one compared because it is what the DSP memory ends up holding after all attempts.
        QVERIFY2(!writes.empty(), "never written");
        QCOMPARE(writes.back(), value);
    }

    void wordsStayInTheirGroups_data()
    {
        QTest::addColumn<int>("dsp");
        QTest::addColumn<eDSPMemory>("memory");
        QTest::addColumn<ULONG>("address");
        QTest::newRow("no filter bank on DSP 0") << 0 << eDSPMemory::Y << ULONG(0x800);
        QTest::newRow("no step 12 on DSP 11") << 11 << eDSPMemory::Y << ULONG(0x1218);
        QTest::newRow("no step 12 on DSP 12") << 12 << eDSPMemory::Y << ULONG(0x1218);
        QTest::newRow("no step 8 on B") << 6 << eDSPMemory::X << ULONG(0x1058);
        QTest::newRow("no step 13 on C") << 11 << eDSPMemory::X << ULONG(0x200);
        QTest::newRow("no step 1 on D") << 12 << eDSPMemory::X << ULONG(0x1038);
        // The B taps end at 0x1038 + 3 = 0x103B, so 0x103C is the first address that must stay
        // unwritten.
        QTest::newRow("B taps only j 0-3") << 6 << eDSPMemory::X << ULONG(0x103C);
    }

    void wordsStayInTheirGroups()
    {
        QFETCH(int, dsp);
        QFETCH(eDSPMemory, memory);
        QFETCH(ULONG, address);
        QVERIFY(gOstraneTestRig->recorder.WritesTo(UBYTE(dsp), memory, address).empty());
    }

    // The failed count is one less than the answering attempt, and the report carries that count.
    // A start that succeeds at once reports nothing, and neither does one that gives up with
    // status 6 after five failures, at least not under "DSP PLL".
    void attemptsUntilTheDSPsRun_data()
    {
        QTest::addColumn<int>("fromAttempt");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("report");
        QTest::addColumn<ULONG>("status");
        QTest::newRow("first attempt") << 1 << 0 << QString() << ULONG(0);
        QTest::newRow("third attempt") << 3 << 2 << "DSP PLL 2" << ULONG(0);
        QTest::newRow("fifth attempt") << 5 << 4 << "DSP PLL 4" << ULONG(0);
        QTest::newRow("never") << 0 << 5 << QString() << ULONG(6);
    }

    void attemptsUntilTheDSPsRun()
    {
        QFETCH(int, fromAttempt);
        QFETCH(int, failed);
        QFETCH(QString, report);
        QFETCH(ULONG, status);
        // Must exist before the rig, because the reports are made while the board is being
        // constructed.
        cReportCapture reports;
        sBoardRig rig(fromAttempt);
        QCOMPARE(rig.board->GetStatus(), status);
        QCOMPARE(rig.board->GetFailedAttempts(), failed);
        QCOMPARE(reports.CountErrors("DSP PLL"), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty())
            QVERIFY(reports.HasError(report));
        QCOMPARE(rig.port->LastRegisterWrite(10), status == 0 ? 1 : 0);
        // A successful start adds its own read to the failed ones: the third attempt gives 2 + 1 =
        // 3, while giving up gives 5 + 0.
        QCOMPARE(rig.recorder.CountReads(0, eDSPMemory::X, 0x5C), failed + (status == 0 ? 1 : 0));
        // The loopback took every command off the rings.
        QCOMPARE(rig.board->GetDSPDriver()->GetQueuedCommandCount(11), 0);
    }

    void controlLinesAndPauses()
    {
        // An open device: the pauses are taken (the scripted port records them).
        auto rig = std::make_unique<sBoardRig>(1, true);
        using W = cScriptedUSBPort::sRegisterWrite;
        // Pairs of register and value for a single successful attempt. Register 10 goes to 1 only
        // as the last write, once the start check has passed.
        const std::vector<W> expected {
            { 12, 0 }, { 14, 0 }, { 13, 0 }, { 10, 0 }, { 11, 0 }, { 9, 1 }, { 15, 0 }, { 15, 1 }, { 10, 1 },
        };
        QCOMPARE(rig->port->RegisterWrites(), expected);
        QCOMPARE(rig->port->Pauses(), (std::vector<ULONG> { 10, 1, 1, 10, 800, 200 }));

        rig->port->ClearRecords();
        rig->board->SetBoardLines13And14();
        rig->board->SetBoardLine12();
        rig->board->ClearBoardLines13And14();
        QCOMPARE(rig->port->RegisterWrites(), (std::vector<W> { { 14, 1 }, { 13, 1 }, { 12, 1 }, { 14, 0 }, { 13, 0 } }));

        rig->port->ClearRecords();
        cScriptedUSBPort* port = rig->port;
        // Moving the pointer out keeps the manager, and with it the scripted port, usable after
        // the rig is gone. The manager object itself stays where it is, so the raw pointers held
        // by the board and the loopback remain valid during the teardown.
        std::unique_ptr<cUSBManager> manager = std::move(rig->manager);
        // Same order as in the rig's destructor, done by hand so that the state can be checked
        // right after the board is destroyed.
        rig->loopback.reset();
        rig->recorder.Detach();
        rig->board.reset();
        QCOMPARE(port->RegisterWrites(), (std::vector<W> { { 12, 0 } }));
        for (cDSPM5637x* entry : gDSPTable)
            QCOMPARE(entry, nullptr);
        QCOMPARE(manager->GetDriverCount(), UBYTE(0));
        // The destructor now repeats the teardown on emptied members. Resetting null pointers does
        // nothing, but Detach() runs a second time and has to tolerate that.
        rig.reset();
    }
};

VX_TEST_CLASS(tst_ostranedsps)

} // namespace tst_ostranedsps

#include "tst_ostranedsps.moc"
