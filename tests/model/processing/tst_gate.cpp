/*
 * Drives a gate by posting messages and whole records to its handle, then compares three views of
 * the result: the values the gate holds, what a subscribed probe was told, and the words in the
 * DSP's Y memory. The fixture builds the driver and subscribes the probe before a test posts
 * anything, so a change can be followed from message to notice to DSP word. Parameter messages
 * carry a code, while records also carry the coefficients computed from the codes, and several
 * tests turn on that difference.
 */
#include "model/processing/gate.h"
#include "model/processing/gatedriver.h"
#include "model/processing/gateintermediate.h"
#include "model/processing/processingtesthelpers.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_gate {

using namespace vxprocessingtest;

constexpr int kSlot = 5;
// Ten words a slot, so slot 5 starts at 0x1100 + 50 = 0x1132.
constexpr ULONG kCoefficientBase = 0x1100 + 10 * kSlot;
// Two path gains a slot, so slot 5 has 0x42A and 0x42B.
constexpr ULONG kGainBase = 0x420 + 2 * kSlot;
constexpr int kDSP = 2;
constexpr UWORD kRecordSize = 28;

// Keeps a reference to the rig, so a test must declare the rig first and let it outlive the
// fixture. Members are destroyed in reverse order, the probe before the driver that owns the gate.
struct sGateFixture
{
    explicit sGateFixture(cProcessingRig& rig)
        : mRig(rig)
        , mDriver(std::make_unique<cGateDriver>("Gate, Input Channel 22", rig.DSP(kDSP), kCoefficientBase, kGainBase,
                                                rig.SRAM()))
        , mProbe("Gate Probe", cGate::kNumberOfParameters)
    {
        // The probe hears a parameter under the gate's own method number, so the same Method(p)
        // serves to post a value and to look up its notice.
        for (UWORD p = 0; p < cGate::kNumberOfParameters; ++p)
            mRig.Subscribe(Gate(), Method(p), mProbe, Method(p));
    }
    cGate& Gate() const { return *mDriver->GetGate(); }
    // Offsets count DSP words from the slot's base, not bytes.
    SLONG Word(UBYTE offset) const { return mRig.Y(kDSP, kCoefficientBase + offset); }
    cVXNetMessage Status() { return RequestStatus(mRig, Gate(), mProbe); }

    cProcessingRig& mRig;
    std::unique_ptr<cGateDriver> mDriver;
    cRecordingProbe mProbe;
};

// Builds a 24-byte record in the layout the status reply uses: threshold at byte 1, depth 3, hold
// 5, hold count 7, release 11, its coefficient 13, attack 17, its coefficient 19, in flag 23.
// Codes and coefficients are given apart, so a test can make them disagree.
std::vector<UBYTE> GateRecord(UBYTE version, SWORD threshold, UWORD hold, ULONG holdCount, UWORD attack,
                              ULONG attackCoefficient)
{
    std::vector<UBYTE> bytes { version };
    // The record holds the threshold in two's complement, unlike a threshold message, whose code
    // is offset so that 0xFFFF means 0x7FFF.
    AppendWord(bytes, static_cast<UWORD>(threshold));
    AppendWord(bytes, 5120); // depth
    AppendWord(bytes, hold);
    AppendLong(bytes, holdCount);
    AppendWord(bytes, cGate::kDefaultRelease);
    AppendLong(bytes, 777); // release coefficient
    AppendWord(bytes, attack);
    AppendLong(bytes, attackCoefficient);
    // The in flag is fixed at 1, so a record taken by a fresh gate, which is out, also switches
    // its path gains.
    bytes.push_back(1);
    return bytes;
}

class tst_Gate : public QObject
{
    Q_OBJECT
private slots:
    void freshRecordGetsTheDefaults()
    {
        cProcessingRig rig;
        sGateFixture gate(rig);
        const cVXNetMessage status = gate.Status();
        QCOMPARE(int(status.GetLength()), 24);
        QCOMPARE(status.GetSWORD(1), SWORD(-9216));
        QCOMPARE(status.GetSWORD(3), SWORD(5120));
        QCOMPARE(status.GetULONG(7), ULONG(1106)); // 184.4 ms in 1/6000 s steps, truncated
        QCOMPARE(int(status.GetUBYTE(23)), 0);
        QCOMPARE(rig.RecordWord(0), UWORD(0x1964));
        // The stored record is framed by a word at either end: 28 bytes less these two words
        // leaves 24 between them.
        QCOMPARE(rig.RecordWord(kRecordSize - 2), UWORD(0x2006));
        // Word 0 at Y 0x1100 + 10 slot opens the gate at threshold - 7690, word 7 closes it.
        QCOMPARE(gate.Word(0), cCoeffLookup::Shared().GetCoefficient(-9216 - 7690));
        // The closing level lies 768 below the opening one, -17674 against -16906, so a signal
        // hovering at the threshold does not make the gate chatter.
        QCOMPARE(gate.Word(7), cCoeffLookup::Shared().GetCoefficient(-9216 - 8458));
        QCOMPARE(gate.Word(8), cCoeffLookup::Shared().GetCoefficient(-5120));
        QCOMPARE(gate.Word(3), SLONG(1106));
        // The attack coefficient in the status, at byte 19, is the very word the DSP holds.
        QCOMPARE(ULONG(gate.Word(1)), status.GetULONG(19));
        // Out: raw path gains (full scale, 0).
        QCOMPARE(rig.Y(kDSP, kGainBase), SLONG(0x7FFFFF));
        QCOMPARE(rig.Y(kDSP, kGainBase + 1), SLONG(0));
    }

    // The gate clamps no value: values outside the ranges of its page's controls are stored and
    // told as received, and its words are computed from them; a level word whose offset would take
    // it past the 16 bits saturates (an off threshold opens at no level, it does not wrap round).
    void valuesOutsideThePageRangesAreStoredAsReceived()
    {
        cProcessingRig rig;
        sGateFixture gate(rig);
        cReportCapture reports;
        rig.Post(gate.Gate().GetHandle(), Method(cGate::P_ATTACK), Word(0));
        rig.Post(gate.Gate().GetHandle(), Method(cGate::P_RELEASE), Word(0xFFFF));
        rig.Post(gate.Gate().GetHandle(), Method(cGate::P_HOLD), Word(0));
        rig.Post(gate.Gate().GetHandle(), Method(cGate::P_THRESHOLD), Word(0xFFFF));
        // The code is offset by 0x8000: 0xFFFF - 0x8000 = 0x7FFF.
        QCOMPARE(gate.Gate().GetThreshold(), SWORD(0x7FFF));
        QCOMPARE(Words(gate.mProbe, Method(cGate::P_ATTACK)), std::vector<UWORD> { 0 });
        QCOMPARE(Words(gate.mProbe, Method(cGate::P_RELEASE)), std::vector<UWORD> { 0xFFFF });
        QCOMPARE(Words(gate.mProbe, Method(cGate::P_HOLD)), std::vector<UWORD> { 0 });
        QCOMPARE(gate.Word(0), cCoeffLookup::Shared().GetCoefficient(SWORD(0x7FFF - 7690)));
        QCOMPARE(gate.Word(1), SLONG(0x7FFFFF)); // attack code 0
        QCOMPARE(gate.Word(3), SLONG(0));        // hold count of code 0
        QVERIFY(reports.Errors().isEmpty());
        rig.Post(gate.Gate().GetHandle(), Method(cGate::P_THRESHOLD), Word(0));
        // Code 0 would give -32768 by the same offset, but the conversion stops at -32767.
        QCOMPARE(gate.Gate().GetThreshold(), SWORD(-32767));
        // -32767 - 7690 = -40457 does not fit 16 bits. Wrapped it would become 25079, a very high
        // level; saturated it gives the coefficient 0.
        QCOMPARE(gate.Word(0), SLONG(0));
        QCOMPARE(gate.Word(7), SLONG(0));
        // Any flag byte but 0 is in, reported as the conversion to bool reports it and told as 1.
        rig.Post(gate.Gate().GetHandle(), Method(cGate::P_IN), { 5 });
        QCOMPARE(reports.CountErrors(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5")), 1);
        // In swaps the two path gains of a gate that is out: the first drops to 0 and the second
        // rises to full scale.
        QCOMPARE(rig.Y(kDSP, kGainBase), SLONG(0));
        QCOMPARE(rig.Y(kDSP, kGainBase + 1), SLONG(0x7FFFFF));
        QCOMPARE(Words(gate.mProbe, Method(cGate::P_IN)), std::vector<UWORD> { 1 });
    }

    void recallFlagsAndDefaults()
    {
        cProcessingRig rig;
        sGateFixture gate(rig);
        const auto record = GateRecord(1, -2560, cGate::kDefaultHold, 1106, cGate::kDefaultAttack, 0);
        // With the recall filter set, the "if not safed" recall below is ignored and the threshold
        // stays at its default.
        gate.mDriver->SetRecallFilter(true);
        rig.Post(gate.Gate().GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
        QCOMPARE(gate.Gate().GetThreshold(), SWORD(-9216));
        // Method 12 keeps the flags; the driver's defaults clear them.
        rig.Post(gate.Gate().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        QVERIFY(gate.Gate().IsRecallFiltered());
        gate.mDriver->LoadDefaults();
        QVERIFY(!gate.Gate().IsGuarded());
        // The same record through the same method is now taken, so the cleared flag alone accounts
        // for the difference.
        rig.Post(gate.Gate().GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
        QCOMPARE(gate.Gate().GetThreshold(), SWORD(-2560));
    }

    // Equal codes with other coefficients: the coefficients are taken, the DSP is not written.
    void recordCoefficientsWithoutWrites()
    {
        cProcessingRig rig;
        sGateFixture gate(rig);
        // Building the fixture has already written to the DSP, so the log is emptied to count the
        // record's own writes.
        rig.mRecorder.ClearLog();
        gate.mProbe.Clear();
        rig.Post(gate.Gate().GetHandle(), M_ALL_SET_CURRENT_STORE,
                 GateRecord(1, cGate::kDefaultThreshold, cGate::kDefaultHold, 55, cGate::kDefaultAttack, 4242));
        // The values come from the record as they stand: 55 is kept although the default hold code
        // works out to 1106.
        QCOMPARE(gate.Gate().GetAttackCoefficient(), ULONG(4242));
        QCOMPARE(gate.Gate().GetHoldCount(), ULONG(55));
        // Only the "in" byte differed: the path gains.
        const auto writes = rig.mRecorder.Writes();
        QCOMPARE(int(writes.size()), 2);
        // The path gains are a pair, so one changed flag makes two writes.
        QCOMPARE(ULONG(writes[0].mAddress), kGainBase);
        QCOMPARE(Words(gate.mProbe, Method(cGate::P_IN)), std::vector<UWORD> { 1 });
        // Notices follow the codes: the attack coefficient changed but its code did not, so
        // subscribers hear nothing.
        QCOMPARE(gate.mProbe.Count(Method(cGate::P_ATTACK)), 0);
        // Another version changes nothing.
        cReportCapture reports;
        // Version 2 with zeros throughout would move the threshold to 0 if it were read, so the
        // unchanged default shows that the record was refused whole.
        rig.Post(gate.Gate().GetHandle(), M_ALL_SET_CURRENT_STORE, GateRecord(2, 0, 0, 0, 0, 0));
        QCOMPARE(gate.Gate().GetThreshold(), cGate::kDefaultThreshold);
        QVERIFY(reports.HasError(QStringLiteral("Mismatched version numbers")));
    }

    void intermediateKeepsEachParameter()
    {
        cProcessingRig rig;
        sGateFixture gate(rig);
        // The second name is the one the fixture gave its driver. The values arrive as messages,
        // so the queue must be drained before they can be read.
        cGateIntermediate intermediate("Gate, Input Channel 22 - Intermediate", "Gate, Input Channel 22", nullptr);
        rig.Drain();
        QCOMPARE(intermediate.GetValue(cGate::P_HOLD), cGate::kDefaultHold);
        QCOMPARE(intermediate.GetValue(cGate::P_IN), UWORD(0));
        gate.mProbe.Clear();
        rig.Post(intermediate.GetHandle(), Method(cGate::P_RELEASE), Word(30000));
        QCOMPARE(intermediate.GetValue(cGate::P_RELEASE), UWORD(30000));
        QCOMPARE(intermediate.GetValue(cGate::P_HOLD), cGate::kDefaultHold);
        QCOMPARE(Words(gate.mProbe, Method(cGate::P_RELEASE)), std::vector<UWORD> { 30000 });
        // One notice in total: a change made through the intermediate passes on that parameter
        // alone and does not send the others again.
        QCOMPARE(int(gate.mProbe.Received().size()), 1);
    }
};

VX_TEST_CLASS(tst_Gate)
} // namespace tst_gate
#include "tst_gate.moc"
