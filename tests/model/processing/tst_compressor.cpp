/*
 * Checks the compressor block by sending it network messages and reading back what changes: the
 * block's getters, its status record, the words recorded for the DSP, the battery-backed record
 * and the messages probes receive. Every test body builds its own cProcessingRig, so no stored
 * record or DSP word carries over from one test to the next. Most then wrap the rig in
 * sCompressorFixture, which owns one driver and a probe subscribed to all the block's parameters;
 * the last test links two drivers through an intermediate instead. Messages are delivered inside
 * the post call, so results can be read on the next line. Two things need care with order: asking
 * for the status empties the fixture's probe, and the store may be reopened only after the driver
 * is gone.
 */
#include "model/processing/coefficienttables.h"
#include "model/processing/compressor.h"
#include "model/processing/compressordriver.h"
#include "model/processing/compressorintermediate.h"
#include "model/processing/processingtesthelpers.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_compressor {

using namespace vxprocessingtest;

// A compressor takes 25 consecutive words in Y memory, so slot 3 starts at 0x1200 + 75 = 0x124B.
// The offsets given to the fixture's Word() count from here.
constexpr ULONG kCoefficientBase = 0x1200 + 25 * 3; // slot 3
// Two path gains for each slot, the dry one first and the wet one after it: slot 3 has them at
// 0x406 and 0x407.
constexpr ULONG kGainBase = 0x400 + 2 * 3;
constexpr int kDSP = 1;
// Bytes of the stored record, which is longer than the 31-byte status record. Its last word
// therefore starts at offset 35.
constexpr UWORD kRecordSize = 37;

// One compressor on a rig that the caller owns. The rig must outlive the fixture, so tests declare
// it first.
struct sCompressorFixture
{
    explicit sCompressorFixture(cProcessingRig& rig)
        : mRig(rig)
    {
        Build();
    }
    // Shared by the constructor and Restart(), so a restarted block gets the same name, addresses
    // and subscriptions as a new one. The name and the store stay the same, which lets the block
    // find its earlier record again.
    void Build()
    {
        mDriver = std::make_unique<cCompressorDriver>("Compressor, Input Channel 12", mRig.DSP(kDSP), kCoefficientBase,
                                                      kGainBase, mRig.SRAM());
        mProbe = std::make_unique<cRecordingProbe>("Compressor Probe", 12);
        // Subscribes the probe under the same method number the parameter has on the block, so a
        // test can look up a parameter's messages with the Method(p) it also sends with.
        for (UWORD p = 0; p < cCompressor::kNumberOfParameters; ++p)
            mRig.Subscribe(Block(), Method(p), *mProbe, Method(p));
        // Drops whatever arrived during construction and subscription; the tests count messages
        // from zero.
        mProbe->Clear();
    }
    // As at the next start: the block goes, the store is reopened, the block is made again.
    void Restart()
    {
        // The order matters: the driver uses the store it was given, and OpenSRAM() destroys that
        // store before opening the file again. Probe and driver must both be gone by then.
        mProbe.reset();
        mDriver.reset();
        mRig.OpenSRAM();
        Build();
    }
    cCompressor& Block() const { return *mDriver->GetCompressor(); }
    // Posts with the probe as the source, so the block sees the probe as the writer. A writer is
    // not told a value that was kept as sent, only one the block changed; tests that need to see
    // an ordinary change use a second probe.
    void Send(UWORD parameter, const std::vector<UBYTE>& payload)
    {
        mRig.Post(Block().GetHandle(), Method(parameter), payload, mProbe->GetHandle());
    }
    // Clears the probe's log before asking. Read any parameter messages you still need from mProbe
    // before calling this.
    cVXNetMessage Status() { return RequestStatus(mRig, Block(), *mProbe); }
    // Reads back a DSP word, sign-extended from 24 bits. Inside this struct it hides the free
    // function Word(), which builds a two-byte payload; in the tests, compressor.Word(n) is the
    // DSP word and plain Word(v) the payload.
    SLONG Word(UBYTE offset) const { return mRig.Y(kDSP, kCoefficientBase + offset); }

    cProcessingRig& mRig;
    std::unique_ptr<cCompressorDriver> mDriver;
    std::unique_ptr<cRecordingProbe> mProbe;
};

// Builds a 31-byte big-endian status record whose fixed values differ from the defaults, so a test
// can tell whether it was applied. Offsets used by the tests: in 1, wet 2, dry 4, parallel 6, gain
// 7, attack 9, ratio 15, threshold 17, soft knee 19, release 20, release coefficient 22, hold
// count 26, type 30. Levels are plain signed words in 1/256 dB here, unlike the parameter
// messages, where 0 travels as 0x8000.
std::vector<UBYTE> StatusRecord(UBYTE version, UBYTE type, UWORD ratio, SWORD threshold)
{
    // The second byte is the "in" switch: a recalled record turns the compressor on.
    std::vector<UBYTE> bytes { version, 1 };
    AppendWord(bytes, static_cast<UWORD>(-512)); // wet
    AppendWord(bytes, static_cast<UWORD>(-1024)); // dry
    bytes.push_back(1);                           // parallel
    AppendWord(bytes, 256);                       // gain
    AppendWord(bytes, 0x4000);                    // attack
    AppendLong(bytes, 1234);                      // attack coefficient
    AppendWord(bytes, ratio);
    AppendWord(bytes, static_cast<UWORD>(threshold));
    bytes.push_back(1);        // soft knee
    AppendWord(bytes, 0x8000); // release
    AppendLong(bytes, 4321);   // release coefficient
    AppendLong(bytes, 999);    // hold count
    bytes.push_back(type);
    return bytes;
}

// The tests with a _data companion run once for each row it adds.
class tst_Compressor : public QObject
{
    Q_OBJECT
private slots:
    void freshRecordGetsTheDefaults()
    {
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        const cVXNetMessage status = compressor.Status();
        QCOMPARE(int(status.GetLength()), 31);
        QCOMPARE(int(status.GetUBYTE(0)), 3);
        QCOMPARE(int(status.GetUBYTE(30)), int(COMPRESS_MANUAL_RMS));
        // The high byte of a ratio is the row of the type's table, so 0x1400 selects row 0x14, the
        // 3 : 1 entry checked next.
        QCOMPARE(status.GetUWORD(15), UWORD(0x1400));
        QCOMPARE(QString::fromLatin1(CompressorRatioTable(1)[0x14].mLabel), QStringLiteral("3 : 1"));
        QCOMPARE(status.GetUWORD(9), UWORD(0x553F));
        QCOMPARE(status.GetUWORD(20), UWORD(0x84A2));
        QCOMPARE(status.GetULONG(26), ULONG(1439)); // 0.12 x 0.49992 s x 24000, truncated
        QCOMPARE(status.GetSWORD(4), SWORD(-32767)); // dry off
        QCOMPARE(status.GetSWORD(17), SWORD(0));
        QCOMPARE(int(status.GetUBYTE(1)), 0); // out
        // The compressor's record is the first one allocated in the store, so offset 0 of the
        // rig's record start is its first word. These two checks pin the marks at both ends of the
        // 37 bytes.
        QCOMPARE(rig.RecordWord(0), UWORD(0x315E));
        QCOMPARE(rig.RecordWord(kRecordSize - 2), UWORD(0x4462));
        // The DSP words of the defaults: the attack ramp 1 - exp(-(1/24000) / 4.5999 ms), the
        // exponential release (type 1) and the threshold at -4623/256 dB; path gains of "out".
        QCOMPARE(compressor.Word(15), SLONG(75641));
        // Word 16 holds the exponential release and word 17 the linear one. The default type uses
        // the first, so the second is 0; type 0 is checked the other way round in
        // typeChangeMovesTheThreshold.
        QCOMPARE(ULONG(compressor.Word(16)), status.GetULONG(22));
        QCOMPARE(compressor.Word(17), SLONG(0));
        QCOMPARE(compressor.Word(22), cCoeffLookup::Shared().GetCoefficient(-4623));
        // As a 24-bit fraction: (1/3 - 1) / 2 = -1/3, and 1/3 of 0x800000 is 0x2AAAAA after
        // truncation.
        QCOMPARE(compressor.Word(11), SLONG(-0x2AAAAA)); // (1/3 - 1) / 2
        QCOMPARE(compressor.Word(0), SLONG(0x7EF011));
        // The dry path is fully open at 0x7FFFFF, the largest positive 24-bit word, and the wet
        // path is shut: a compressor that is "out" passes the signal untouched.
        QCOMPARE(rig.Y(kDSP, kGainBase), SLONG(0x7FFFFF));
        QCOMPARE(rig.Y(kDSP, kGainBase + 1), SLONG(0));
    }

    void restartRestoresTheRecord()
    {
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        compressor.Send(cCompressor::P_THRESHOLD, Word(SWORDToUWORD(2000)));
        compressor.Send(cCompressor::P_RATIO, Word(0x2000));
        // Forgets the words written so far, so that the ones read after the restart must have been
        // written by it.
        rig.mRecorder.ClearAll();
        compressor.Restart();
        const cVXNetMessage status = compressor.Status();
        QCOMPARE(status.GetSWORD(17), SWORD(2000));
        QCOMPARE(status.GetUWORD(15), UWORD(0x2000));
        // Everything is written again from the record; nothing is informed.
        QCOMPARE(compressor.Word(22), cCoeffLookup::Shared().GetCoefficient(2000 - 4623));
        // Row 0x20 of this type's table is 6 : 1.
        QCOMPARE(compressor.Word(11), cCompressor::RatioWord(6.0));
        QCOMPARE(compressor.Word(15), SLONG(75641));
    }

    void thresholdIsClampedToTheTypesRange()
    {
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        cRecordingProbe page("Compressor Page", 12);
        rig.Subscribe(compressor.Block(), Method(cCompressor::P_THRESHOLD), page, Method(cCompressor::P_THRESHOLD));
        // The range of this type starts at 0, so the -4608 sent below (-18 x 256) falls outside
        // it.
        compressor.Send(cCompressor::P_TYPE, { COMPRESS_MANUAL_PEAK });
        compressor.mProbe->Clear();
        page.Clear();
        // -18 dB is below the range of "Manual Peak": 0 is kept and told to the sender as well.
        compressor.Send(cCompressor::P_THRESHOLD, Word(SWORDToUWORD(-4608)));
        QCOMPARE(compressor.Block().GetThreshold(), SWORD(0));
        // A signed 0 travels as 0x8000. The probe is the writer and hears of it only because the
        // kept value differs from the one it sent.
        QCOMPARE(Words(*compressor.mProbe, Method(cCompressor::P_THRESHOLD)), std::vector<UWORD> { 0x8000 });
        QCOMPARE(Words(page, Method(cCompressor::P_THRESHOLD)), std::vector<UWORD> { 0x8000 });
        QCOMPARE(compressor.Word(22), cCoeffLookup::Shared().GetCoefficient(-4623));
        // Again: the sender's control snaps back once more; the page, which shows 0 already, is
        // not told it again.
        compressor.mProbe->Clear();
        page.Clear();
        compressor.Send(cCompressor::P_THRESHOLD, Word(SWORDToUWORD(-4608)));
        QCOMPARE(Words(*compressor.mProbe, Method(cCompressor::P_THRESHOLD)), std::vector<UWORD> { 0x8000 });
        QCOMPARE(page.Count(Method(cCompressor::P_THRESHOLD)), 0);
        // Type 4 reaches -18 dB: the value is kept and the sender is not told.
        compressor.Send(cCompressor::P_TYPE, { COMPRESS_16T });
        compressor.mProbe->Clear();
        page.Clear();
        compressor.Send(cCompressor::P_THRESHOLD, Word(SWORDToUWORD(-4608)));
        QCOMPARE(compressor.Block().GetThreshold(), SWORD(-4608));
        QCOMPARE(compressor.mProbe->Count(Method(cCompressor::P_THRESHOLD)), 0);
        QCOMPARE(Words(page, Method(cCompressor::P_THRESHOLD)), std::vector<UWORD> { SWORDToUWORD(-4608) });
    }

    void typeChangeMovesTheThreshold()
    {
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        // Starts from a type that accepts negative thresholds, so that -2000 is really stored
        // before the range moves up.
        compressor.Send(cCompressor::P_TYPE, { COMPRESS_16T });
        compressor.Send(cCompressor::P_THRESHOLD, Word(SWORDToUWORD(-2000)));
        compressor.mProbe->Clear();
        compressor.Send(cCompressor::P_TYPE, { COMPRESS_MANUAL_PEAK });
        const auto ranges = compressor.mProbe->ReceivedWithMethod(Method(cCompressor::P_THRESHOLD_RANGE));
        // The range message carries the lowest threshold in its first word and the highest in its
        // second, here 0 and 4608, or 0 to 18 dB. The stored -2000 is below it and is raised to 0.
        QCOMPARE(int(ranges.size()), 1);
        QCOMPARE(ranges[0].GetUWORD(0), UWORD(0x8000));
        QCOMPARE(ranges[0].GetUWORD(2), UWORD(0x8000 + 4608));
        QCOMPARE(Words(*compressor.mProbe, Method(cCompressor::P_THRESHOLD)), std::vector<UWORD> { 0x8000 });
        QCOMPARE(compressor.Block().GetThreshold(), SWORD(0));
        // The type's words and its linear release law.
        QCOMPARE(compressor.Word(4), SLONG(0));
        QCOMPARE(compressor.Word(18), SLONG(0x600000));
        QCOMPARE(compressor.Word(16), SLONG(0));
        QVERIFY(compressor.Word(17) > 0);
    }

    void autoTypesUseTheirFixedTimes()
    {
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        compressor.Send(cCompressor::P_TYPE, { COMPRESS_AUTO_SLOW_OPTO });
        // The probe sent only the type, so the attack and release it receives are the fixed times
        // the type brought with it.
        QCOMPARE(Words(*compressor.mProbe, Method(cCompressor::P_ATTACK)),
                 std::vector<UWORD> { TimeToUWORD(0.004247) });
        QCOMPARE(Words(*compressor.mProbe, Method(cCompressor::P_RELEASE)), std::vector<UWORD> { TimeToUWORD(0.273) });
        QCOMPARE(compressor.Word(12), SLONG(0x14000));
        QCOMPARE(compressor.Word(17), SLONG(0));
        // The release of an automatic type stays in force when the release code changes.
        const SLONG release = compressor.Word(16);
        compressor.Send(cCompressor::P_RELEASE, Word(0x9000));
        // The new code must not reach the DSP: word 16 still holds the release that came with the
        // type.
        QCOMPARE(compressor.Word(16), release);
    }

    void softKneeIsOffForType5()
    {
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        compressor.Send(cCompressor::P_SOFT_KNEE, { 1 });
        // Taken while the knee is on, to show below that the type change itself rewrites word 8.
        QCOMPARE(compressor.Word(8), SLONG(0x4A1657));
        compressor.mProbe->Clear();
        compressor.Send(cCompressor::P_TYPE, { COMPRESS_16VU });
        QCOMPARE(Words(*compressor.mProbe, Method(cCompressor::P_SOFT_KNEE)), std::vector<UWORD> { 0 });
        QCOMPARE(compressor.Word(8), SLONG(0x7FFFFF));
        compressor.Send(cCompressor::P_SOFT_KNEE, { 1 });
        // Type 5 refuses the knee even when asked directly. The setting is read from the status
        // record, byte 19.
        QCOMPARE(int(compressor.Status().GetUBYTE(19)), 0);
    }

    void ratioAndGainWords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<int>("word11");
        // With -1 : 1 the formula gives (-1 - 1) / 2 = -1, the lowest 24-bit fraction, 0x800000.
        // Row 0 gives 0, which is what (1 - 1) / 2 yields for 1 : 1.
        QTest::newRow("table A row 40: -1 : 1") << 4 << 0x2800 << 0x800000;
        QTest::newRow("table A row 0") << 4 << 0x0000 << 0;
        QTest::newRow("table B row 0") << 5 << 0x00FF << 0; // the low byte is ignored
        QTest::newRow("table C row 40: Infinity") << 1 << 0x2800 << (-4124398 & 0xFFFFFF);
    }

    void ratioAndGainWords()
    {
        QFETCH(int, type);
        QFETCH(int, ratio);
        QFETCH(int, word11);
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        compressor.Send(cCompressor::P_TYPE, { static_cast<UBYTE>(type) });
        compressor.Send(cCompressor::P_RATIO, Word(static_cast<UWORD>(ratio)));
        // Word() sign-extends, so 0x800000 comes back as -8388608; the mask brings it back to the
        // 24-bit pattern given in the table.
        QCOMPARE(compressor.Word(11) & 0xFFFFFF, word11);
        compressor.Send(cCompressor::P_GAIN, Word(SWORDToUWORD(4608)));
        // A gain of 4608 (18 dB) gives word 0, and 0 dB gives a negative word.
        QCOMPARE(compressor.Word(7), SLONG(0));
        compressor.Send(cCompressor::P_GAIN, Word(SWORDToUWORD(0)));
        QCOMPARE(compressor.Word(7), cCompressor::GainWord(0));
        QVERIFY(compressor.Word(7) < 0);
    }

    // Rows past the 41-row tables are refused: the stored ratio and its word stay.
    void ratioPastTheTableIsRefused()
    {
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        cReportCapture reports;
        const SLONG word = compressor.Word(11);
        // Row 0x29 is 41, one past the last row, 40. The highest accepted value is 0x28FF = 10495,
        // since any low byte is allowed on row 40.
        compressor.Send(cCompressor::P_RATIO, Word(0x2900));
        QCOMPARE(compressor.Block().GetRatio(), UWORD(0x1400));
        QCOMPARE(compressor.Word(11), word);
        QCOMPARE(compressor.mProbe->Count(Method(cCompressor::P_RATIO)), 0);
        QVERIFY(reports.HasError(QStringLiteral("value 10496 for parameter 0x1002 outside 0 to 10495; dropped")));
        // A record with such a ratio keeps the stored ratio too.
        compressor.mRig.Post(compressor.Block().GetHandle(), M_ALL_SET_CURRENT_STORE,
                             StatusRecord(3, COMPRESS_MANUAL_RMS, 0xFF00, 100));
        // Only the ratio is left out; the threshold of 100 from the same record is taken.
        QCOMPARE(compressor.Block().GetRatio(), UWORD(0x1400));
        QCOMPARE(compressor.Block().GetThreshold(), SWORD(100));
    }

    // A type past the last, written or recalled, is stored and told as it comes; it has no ratio
    // table and no fixed times, so no ratio or per-type word is written (the DSP keeps its words)
    // and each is reported. A known type afterwards writes them again.
    void aTypePastTheLastIsStoredAndWritesNoTypeWords_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("type");
        // Types run from 0 to 5, so 6 is the first value past the end.
        QTest::newRow("written 9") << false << 9;
        QTest::newRow("written 0xFF") << false << 0xFF;
        QTest::newRow("recalled 6") << true << 6;
    }
    void aTypePastTheLastIsStoredAndWritesNoTypeWords()
    {
        QFETCH(bool, recall);
        QFETCH(int, type);
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        cRecordingProbe page("Compressor Page", 12);
        // A separate probe is needed here: the fixture's probe is the writer in the written rows,
        // and the status request below clears its log.
        rig.Subscribe(compressor.Block(), Method(cCompressor::P_TYPE), page, Method(cCompressor::P_TYPE));
        page.Clear();
        compressor.mProbe->Clear();
        const SLONG ratioWord = compressor.Word(11);
        const SLONG typeWord = compressor.Word(4);
        // Clears only the list of writes. The words themselves stay readable, as the comparisons
        // with ratioWord and typeWord need.
        rig.mRecorder.ClearLog();
        cReportCapture reports;
        if (recall)
            rig.Post(compressor.Block().GetHandle(), M_ALL_SET_CURRENT_STORE,
                     StatusRecord(3, static_cast<UBYTE>(type), 0x0800, 0));
        else
            compressor.Send(cCompressor::P_TYPE, { static_cast<UBYTE>(type) });
        QCOMPARE(compressor.Block().GetType(), ULONG(type));
        QCOMPARE(int(compressor.Status().GetUBYTE(30)), type);
        QVERIFY(reports.HasError(QStringLiteral("mCompressType out of range = %1").arg(type)));
        // Told as stored: to the page, and to the writer of a value only when it was not a write.
        const auto told = page.ReceivedWithMethod(Method(cCompressor::P_TYPE));
        QCOMPARE(int(told.size()), 1);
        QCOMPARE(int(told[0].GetUBYTE(0)), type);
        // The length tells the two cases apart: a recalled type is told in two bytes, a written
        // one in a single byte.
        QCOMPARE(int(told[0].GetLength()), recall ? 2 : 1);
        QCOMPARE(compressor.Word(11), ratioWord);
        QCOMPARE(compressor.Word(4), typeWord);
        // Going back to a known type must work from the unknown one, so an out-of-range type
        // leaves the block usable.
        compressor.Send(cCompressor::P_TYPE, { COMPRESS_16T });
        QCOMPARE(compressor.Block().GetType(), ULONG(COMPRESS_16T));
        QCOMPARE(compressor.Word(4), SLONG(0x5000));
    }

    void statusRecords_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("applied");
        // Only the version byte differs between the rows; the remaining 30 bytes have the same
        // layout.
        QTest::newRow("version 1") << 1 << false;
        QTest::newRow("version 2") << 2 << true;
        QTest::newRow("version 3") << 3 << true;
        QTest::newRow("version 4") << 4 << false;
    }

    void statusRecords()
    {
        QFETCH(int, version);
        QFETCH(bool, applied);
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        cReportCapture reports;
        rig.mRecorder.ClearLog();
        rig.Post(compressor.Block().GetHandle(), M_ALL_SET_CURRENT_STORE,
                 StatusRecord(static_cast<UBYTE>(version), COMPRESS_MANUAL_PEAK, 0x0800, -1000));
        // Fetched before the status request, which clears this probe's log. The record is posted
        // without a source, so the probe is told of the type like any other subscriber.
        const auto types = compressor.mProbe->ReceivedWithMethod(Method(cCompressor::P_TYPE));
        const cVXNetMessage status = compressor.Status();
        if (!applied) {
            QVERIFY(reports.HasError(QStringLiteral("Mismatched version numbers")));
            // A refused record must not reach the DSP at all, not even in part.
            QVERIFY(rig.mRecorder.Writes().empty());
            QCOMPARE(int(types.size()), 0);
            QCOMPARE(int(status.GetUBYTE(30)), int(COMPRESS_MANUAL_RMS));
            return;
        }
        QCOMPARE(int(status.GetUBYTE(30)), int(COMPRESS_MANUAL_PEAK));
        QCOMPARE(status.GetUWORD(15), UWORD(0x0800));
        QCOMPARE(status.GetSWORD(17), SWORD(0)); // clamped to the range of type 0
        QCOMPARE(status.GetSWORD(7), SWORD(256));
        QCOMPARE(status.GetULONG(26), ULONG(999));
        QCOMPARE(int(status.GetUBYTE(19)), 1);
        // Path gains of "in" with "parallel": (dry, wet).
        QCOMPARE(rig.Y(kDSP, kGainBase), cCoeffLookup::Shared().GetCoefficient(-1024));
        QCOMPARE(rig.Y(kDSP, kGainBase + 1), cCoeffLookup::Shared().GetCoefficient(-512));
        // The type is informed with two bytes, as a recall.
        QCOMPARE(int(types.size()), 1);
        QCOMPARE(int(types[0].GetLength()), 2);
    }

    void safeAndFilterGuardRecalls()
    {
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        const auto record = StatusRecord(3, COMPRESS_MANUAL_PEAK, 0x0800, 500);
        compressor.mDriver->SetSceneSafe(true);
        rig.Post(compressor.Block().GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
        QCOMPARE(compressor.Block().GetType(), ULONG(COMPRESS_MANUAL_RMS));
        // Safe is taken off before the filter is set, so that the second refusal can only come
        // from the filter.
        compressor.mDriver->SetSceneSafe(false);
        compressor.mDriver->SetRecallFilter(true);
        rig.Post(compressor.Block().GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
        QCOMPARE(compressor.Block().GetType(), ULONG(COMPRESS_MANUAL_RMS));
        // The compressor driver's defaults leave the flags alone; method 10 applies regardless.
        compressor.mDriver->LoadDefaults();
        QVERIFY(compressor.Block().IsRecallFiltered());
        // The filter is still on here, which shows that this method ignores it, unlike the "if not
        // safed" one used above.
        rig.Post(compressor.Block().GetHandle(), M_ALL_SET_CURRENT_STORE, record);
        QCOMPARE(compressor.Block().GetType(), ULONG(COMPRESS_MANUAL_PEAK));
    }

    void pathGains()
    {
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        // Sets the three parallel values while the compressor is out, then switches it in, so the
        // stored settings must be picked up by P_IN alone.
        compressor.Send(cCompressor::P_DRY, Word(SWORDToUWORD(-1536)));
        compressor.Send(cCompressor::P_WET, Word(SWORDToUWORD(512)));
        compressor.Send(cCompressor::P_PARALLEL, { 1 });
        // Out: (0 dB, off) whatever the parallel settings.
        QCOMPARE(rig.Y(kDSP, kGainBase), SLONG(0x7FFFFF));
        QCOMPARE(rig.Y(kDSP, kGainBase + 1), SLONG(0));
        compressor.Send(cCompressor::P_IN, { 1 });
        QCOMPARE(rig.Y(kDSP, kGainBase), cCoeffLookup::Shared().GetCoefficient(-1536));
        QCOMPARE(rig.Y(kDSP, kGainBase + 1), SLONG(0x7FFFFF)); // above 0 dB acts as 0 dB
        compressor.Send(cCompressor::P_PARALLEL, { 0 });
        // Without "parallel" the dry path is shut and its stored -6 dB has no effect.
        QCOMPARE(rig.Y(kDSP, kGainBase), SLONG(0));
        QCOMPARE(rig.Y(kDSP, kGainBase + 1), SLONG(0x7FFFFF));
    }

    void shortPayloadsChangeNothing()
    {
        cProcessingRig rig;
        sCompressorFixture compressor(rig);
        cReportCapture reports;
        rig.mRecorder.ClearLog();
        for (UWORD parameter = 0; parameter < cCompressor::kNumberOfParameters; ++parameter)
            compressor.Send(parameter, {});
        // One byte of the two a threshold needs. The record below starts with the valid version 3,
        // so it is refused for its length and not for its version.
        compressor.Send(cCompressor::P_THRESHOLD, { 0x80 });
        rig.Post(compressor.Block().GetHandle(), M_ALL_SET_CURRENT_STORE, { 3, 1, 2 });
        QVERIFY(rig.mRecorder.Writes().empty());
        QCOMPARE(int(compressor.mProbe->Received().size()), 0);
        QVERIFY(reports.CountErrors(QStringLiteral("needs")) >= 12);
    }

    // The intermediate takes the first block's values when it is linked, and a change made on it
    // reaches both blocks of a stereo pair.
    void intermediateMirrorsAndForwards()
    {
        cProcessingRig rig;
        // Left and right sit next to each other on one DSP: 25 words apart for the coefficients
        // and 2 for the path gains.
        cCompressorDriver left("Compressor, Stereo Group Channel 01 Left", rig.DSP(6), 0x1200, 0x400, rig.SRAM());
        cCompressorDriver right("Compressor, Stereo Group Channel 01 Right", rig.DSP(6), 0x1200 + 25, 0x402,
                                rig.SRAM());
        left.GetCompressor()->SetRecallFilter(false);
        // Set before the intermediate exists, so the ratio it shows later can only have come from
        // the left block at linking time.
        rig.Post(left.GetCompressor()->GetHandle(), Method(cCompressor::P_RATIO), Word(0x0A00));
        // Finds its blocks by name, so these strings must match the names of the two drivers
        // exactly. The link is complete only after the Drain() that follows.
        cCompressorIntermediate intermediate("Compressor, Mix Channel 01 - Intermediate",
                                             "Compressor, Stereo Group Channel 01 Left",
                                             "Compressor, Stereo Group Channel 01 Right");
        rig.Drain();
        QCOMPARE(intermediate.GetValue(cCompressor::P_RATIO), UWORD(0x0A00));
        QCOMPARE(intermediate.GetValue(cCompressor::P_TYPE), UWORD(COMPRESS_MANUAL_RMS));
        QCOMPARE(intermediate.GetValue(cCompressor::P_IN), UWORD(0));
        rig.Post(intermediate.GetHandle(), Method(cCompressor::P_TYPE), { COMPRESS_16T });
        QCOMPARE(left.GetCompressor()->GetType(), ULONG(COMPRESS_16T));
        QCOMPARE(right.GetCompressor()->GetType(), ULONG(COMPRESS_16T));
        // A change on the first block reaches the intermediate; the range follows the type.
        cRecordingProbe page("Compressor Page", 12);
        const UWORD range = Method(cCompressor::P_THRESHOLD_RANGE);
        // The last argument asks for the current value at once, so the page gets one range message
        // without any further change. Type COMPRESS_16T was set just before, hence the lower limit
        // of -4608.
        rig.Subscribe(intermediate, range, page, range, 1);
        const auto ranges = page.ReceivedWithMethod(Method(cCompressor::P_THRESHOLD_RANGE));
        QCOMPARE(int(ranges.size()), 1);
        QCOMPARE(ranges[0].GetUWORD(0), SWORDToUWORD(-4608));
        // Posted to the left block, not to the intermediate: 0x8400 is 0x400 above zero, a gain of
        // 4 dB, and must travel back up.
        rig.Post(left.GetCompressor()->GetHandle(), Method(cCompressor::P_GAIN), Word(0x8400));
        QCOMPARE(intermediate.GetValue(cCompressor::P_GAIN), UWORD(0x8400));
        // Any type byte, as the blocks store it.
        rig.Post(intermediate.GetHandle(), Method(cCompressor::P_TYPE), { 9 });
        QCOMPARE(intermediate.GetValue(cCompressor::P_TYPE), UWORD(9));
        QCOMPARE(left.GetCompressor()->GetType(), ULONG(9));
        QCOMPARE(right.GetCompressor()->GetType(), ULONG(9));
    }
};

VX_TEST_CLASS(tst_Compressor)
} // namespace tst_compressor
#include "tst_compressor.moc"
