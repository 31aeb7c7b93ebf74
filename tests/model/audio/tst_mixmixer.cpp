/*
 * Drives the output-side mixer with parameter writes sent through sMixSideRig, then compares its
 * state, its DSP words and what a subscriber was told with worked-out values. The table test keeps
 * its cases as flat integer lists: the writes go out in list order, then the crosspoints are read
 * back. The other tests follow one path each, from routing at construction through balance and
 * listen to a timed recall. Each test builds its own rig, so no mixer state passes between cases.
 */
#include "model/audio/mixsidetesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_mixmixer {

using vxaudiotest::Level;
using vxaudiotest::MixCoefficient;
using vxaudiotest::MixMethod;
using vxaudiotest::MixTestConfiguration;
using vxaudiotest::SendMethod;
using vxaudiotest::sMixSideRig;
using vxaudiotest::Word;

// Gains are signed words in 1/256 dB, so -1536 is -6 dB and -2560 is -10 dB. This value marks a
// closed path in the expected cells.
constexpr int kOff = kLevelOff;
constexpr int kToMix = 0;
constexpr int kToDCA = 1;
constexpr int kZeroDB = 0x8000;

// A write of the table: (object, method or DCA parameter index, value, payload bytes).
QList<int> Write(int target, int method, int value, int bytes)
{
    // The four numbers must keep this order, because Apply reads a joined list back in strides of
    // four. Returning a QList lets a case join writes with +.
    return { target, method, value, bytes };
}

// A level travels as an unsigned word offset by 0x8000: -512 goes out as 0x7E00 and 0 dB as
// 0x8000.
QList<int> Fader(int mix, SWORD level)
{
    return Write(kToMix, MixMethod(cMixMixer::kFaderBase, UBYTE(mix)), SWORDToUWORD(level), 2);
}

QList<int> Flag(UWORD method, int value = 1)
{
    return Write(kToMix, method, value, 1);
}

QList<int> SendLevel(UWORD base, int source, int destination, SWORD level)
{
    return Write(kToMix, SendMethod(base, UBYTE(source), UBYTE(destination)), SWORDToUWORD(level), 2);
}

// The position goes out as a plain word without the 0x8000 offset of a level: 0 is left, 37 the
// centre and 74 right.
QList<int> Pan(UWORD base, int source, int destination, int position)
{
    return Write(kToMix, SendMethod(base, UBYTE(source), UBYTE(destination)), position, 2);
}

// A crosspoint check: (row, column, gain).
QList<int> Cell(int row, int column, int gain)
{
    // The row is a bus, not a record number: groups 0 to 3 are rows 0 to 3, but aux 4 is row 5,
    // auxes 6 and 7 are rows 9 and 10, and mains 8 and 9 are rows 11 and 12. The column is the
    // destination's record number.
    return { row, column, gain };
}

void Apply(sMixSideRig& rig, const QList<int>& writes)
{
    // An empty list sends nothing, and fewer than four numbers left at the end are not sent. Eight
    // numbers give i = 0 and i = 4, two writes.
    for (int i = 0; i + 3 < writes.size(); i += 4) {
        const int method = writes[i + 1];
        const int value = writes[i + 2];
        // The length matters as well as the value: a flag is one byte, while a level that comes
        // with one byte is refused.
        const std::vector<UBYTE> payload = writes[i + 3] == 1 ? std::vector<UBYTE> { UBYTE(value) } : Word(UWORD(value));
        if (writes[i] == kToDCA)
            rig.SendDCA(UWORD(method), payload);
        else
            rig.SendMix(UWORD(method), payload);
    }
}

// In the LR configuration records 0 and 1 are mono groups, 2/3 the stereo group, 4 and 5 mono
// auxes, 6/7 the stereo aux, 8/9 the mains, 10 and 11 mono matrices and 12/13 the stereo matrix. A
// stereo mix is written through its left record and the right one follows.
class tst_mixmixer : public QObject
{
    Q_OBJECT

private slots:
    // The gain rules of a source mix on a destination mix, by destination type, as crosspoints.
    void gainRules_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("writes");
        QTest::addColumn<QList<int>>("cells");
        using M = cMixMixer;
        // Held as an int because a value streamed into a row must have exactly the type of its
        // column; the other modes are cast for the same reason.
        const int lr = MAIN_MIX_LR;

        QTest::newRow("a stereo group feeds main left from its left record only, main right from its right")
            << lr << (Fader(2, 0) + Flag(MixMethod(M::kMainAssignBase, 2)))
            << (Cell(2, 8, 0) + Cell(2, 9, kOff) + Cell(3, 9, 0) + Cell(3, 8, kOff));
        // The pan law takes 1024 (4 dB) off at the centre, so -512 - 1024 = -1536 on both sides.
        // No pan is written: the case relies on 37 as the starting position.
        QTest::newRow("a mono group at the centre feeds both mains by the pan law")
            << lr << (Fader(0, -512) + Flag(MixMethod(M::kMainAssignBase, 0))) << (Cell(0, 8, -1536) + Cell(0, 9, -1536));
        // Group 0 is up but not assigned, group 1 is assigned but muted, so each condition is
        // shown to close the path by itself.
        QTest::newRow("an unassigned or muted group feeds no main")
            << lr << (Fader(0, 0) + Fader(1, 0) + Flag(MixMethod(M::kMainAssignBase, 1)) + Flag(MixMethod(M::kMuteBase, 1)))
            << (Cell(0, 8, kOff) + Cell(1, 8, kOff) + Cell(1, 9, kOff));
        QTest::newRow("a mono aux takes a stereo group at full gain")
            << lr << (Fader(2, 0) + SendLevel(M::kGroupSendLevelBase, 2, 4, 0)) << (Cell(2, 4, 0) + Cell(3, 4, 0));
        // Between two stereo mixes the send pan works as a balance: 37 costs nothing, and each
        // side gets 0 - 256 = -256.
        QTest::newRow("a stereo aux takes each side of a stereo group on its own side, balanced")
            << lr << (Fader(2, 0) + SendLevel(M::kGroupSendLevelBase, 2, 6, -256) + Pan(M::kGroupSendPanBase, 2, 6, 37))
            << (Cell(2, 6, -256) + Cell(3, 7, -256) + Cell(2, 7, kOff) + Cell(3, 6, kOff));
        QTest::newRow("a mono group on a stereo aux is panned")
            << lr << (Fader(0, 0) + SendLevel(M::kGroupSendLevelBase, 0, 6, 0) + Pan(M::kGroupSendPanBase, 0, 6, 0))
            << (Cell(0, 6, 0) + Cell(0, 7, kOff));
        // Fader and send add up: -2560 - 1536 = -4096, or -10 dB and -6 dB giving -16 dB.
        QTest::newRow("a post-fade group send adds the group's level")
            << lr << (Fader(0, -2560) + SendLevel(M::kGroupSendLevelBase, 0, 4, -1536)) << Cell(0, 4, -4096);
        QTest::newRow("a pre-fade group send ignores the fader")
            << lr << (Fader(0, -2560) + SendLevel(M::kGroupSendLevelBase, 0, 4, -1536)
                      + Flag(SendMethod(M::kGroupPreFadeBase, 0, 4)))
            << Cell(0, 4, -1536);
        // Group 0 tests the mute and group 1 the send switch. Both sends are pre-fade, so the
        // faders, still off, cannot be what closes the cells.
        QTest::newRow("a muted group or a send switched off feeds no aux, pre-fade too")
            << lr << (SendLevel(M::kGroupSendLevelBase, 0, 4, 0) + Flag(SendMethod(M::kGroupPreFadeBase, 0, 4))
                      + Flag(MixMethod(M::kMuteBase, 0)) + SendLevel(M::kGroupSendLevelBase, 1, 4, 0)
                      + Flag(SendMethod(M::kGroupPreFadeBase, 1, 4)) + Flag(SendMethod(M::kGroupSendOnBase, 1, 4), 0))
            << (Cell(0, 4, kOff) + Cell(1, 4, kOff));
        QTest::newRow("a mono matrix takes a stereo aux 6 dB down per side")
            << lr << (Fader(6, 0) + SendLevel(M::kMatrixSendLevelBase, 6, 10, 0))
            << (Cell(9, 10, -1536) + Cell(10, 10, -1536));
        // Here an aux differs from a group, whose mute closes its pre-fade sends too. The gain
        // left is the send's own -2560.
        QTest::newRow("a pre-fade matrix send from a muted aux still feeds the matrix")
            << lr << (Fader(4, 0) + Flag(MixMethod(M::kMuteBase, 4)) + Flag(SendMethod(M::kMatrixPreFadeBase, 4, 10))
                      + SendLevel(M::kMatrixSendLevelBase, 4, 10, -2560))
            << Cell(5, 10, -2560);
        QTest::newRow("a post-fade matrix send from a muted aux does not")
            << lr << (Fader(4, 0) + Flag(MixMethod(M::kMuteBase, 4)) + SendLevel(M::kMatrixSendLevelBase, 4, 10, -2560))
            << Cell(5, 10, kOff);
        QTest::newRow("a stereo matrix takes main left on its left side and main right on its right")
            << lr << (Fader(8, 0) + SendLevel(M::kMatrixSendLevelBase, 8, 12, 0) + Pan(M::kMatrixSendPanBase, 8, 12, 37))
            << (Cell(11, 12, 0) + Cell(12, 13, 0) + Cell(11, 13, kOff) + Cell(12, 12, kOff));
        // The assignment index is 20 times the DCA plus the mix, so 20 * 1 + 0 puts group 0 in DCA
        // 1. The cell is fader 0, centre pan -1024 and DCA -1536, together -2560.
        QTest::newRow("a DCA adds its level to its member's")
            << lr << (Fader(0, 0) + Flag(MixMethod(M::kMainAssignBase, 0)) + Flag(M::kDCAAssignBase + 20 * 1 + 0)
                      + Write(kToDCA, 1, SWORDToUWORD(-1536), 2))
            << Cell(0, 8, -2560);
        QTest::newRow("a muted DCA cuts its member's level")
            << lr << (Fader(0, 0) + Flag(MixMethod(M::kMainAssignBase, 0)) + Flag(M::kDCAAssignBase + 20 * 1 + 0)
                      + Write(kToDCA, 16 + 1, 1, 1))
            << Cell(0, 8, kOff);
        // Record 10 is the centre channel in this mode. The starting position 37 sends the group
        // there at full level, without the 1024 that the centre costs in LR.
        QTest::newRow("L C R: a mono group starts in the centre only")
            << int(MAIN_MIX_LCR) << (Fader(0, 0) + Flag(MixMethod(M::kMainAssignBase, 0)))
            << (Cell(0, 10, 0) + Cell(0, 8, kOff) + Cell(0, 9, kOff));
        QTest::newRow("L C R: panned hard left it shares left and centre")
            << int(MAIN_MIX_LCR) << (Fader(0, 0) + Flag(MixMethod(M::kMainAssignBase, 0)) + Pan(M::kMainPanBase, 0, 0, 0))
            << (Cell(0, 8, 0) + Cell(0, 10, kOff) + Cell(0, 9, kOff));
        QTest::newRow("LR+M: the mono main takes each side of a stereo group 6 dB down on its own assignment")
            << int(MAIN_MIX_LR_M) << (Fader(2, 0) + Flag(MixMethod(M::kMainMonoAssignBase, 2)))
            << (Cell(2, 10, -1536) + Cell(3, 10, -1536) + Cell(2, 8, kOff));
        // One assignment opens both paths: record 10 takes the group at full level, while main
        // left still has the centre loss of 1024.
        QTest::newRow("LR+Msum: the mono main follows the main assignment")
            << int(MAIN_MIX_LR_MSUM) << (Fader(0, 0) + Flag(MixMethod(M::kMainAssignBase, 0)))
            << (Cell(0, 10, 0) + Cell(0, 8, -1024));
    }
    void gainRules()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, writes);
        QFETCH(QList<int>, cells);
        // The mode must be set when the rig is built, because it decides which records are mains
        // and so what the columns mean.
        sMixSideRig rig(MixTestConfiguration(UBYTE(mode)));
        Apply(rig, writes);
        for (int i = 0; i + 2 < cells.size(); i += 3) {
            const UBYTE row = UBYTE(cells[i]);
            const UBYTE column = UBYTE(cells[i + 1]);
            QVERIFY2(rig.Mix().GetCrosspoint(row, column) == SWORD(cells[i + 2]),
                     qPrintable(QStringLiteral("row %1 column %2: %3").arg(row).arg(column).arg(rig.Mix().GetCrosspoint(row, column))));
            // The DSP word is checked beside the mixer's own table, so a gain that is stored but
            // not passed on fails too.
            QCOMPARE(rig.CrosspointWord(row, column), MixCoefficient(SWORD(cells[i + 2])));
        }
    }

    void aCrosspointChangeIsWrittenAndInformedOnce()
    {
        sMixSideRig rig;
        // Crosspoint parameters run column by column with 32 rows each: 32 * 8 + 0 is main left,
        // row 0.
        rig.Watch(rig.Mix(), cMixMixer::kCrosspointBase + 32 * 8 + 0);
        // Assigning with the fader off leaves the crosspoint off. The first fader write opens it
        // at 0 - 1024; the second brings the same value and must cause neither a message nor a DSP
        // write.
        rig.SendMix(MixMethod(cMixMixer::kMainAssignBase, 0), { 1 });
        rig.SendMix(MixMethod(cMixMixer::kFaderBase, 0), Level(0));
        rig.SendMix(MixMethod(cMixMixer::kFaderBase, 0), Level(0));
        QCOMPARE(rig.Informed(cMixMixer::kCrosspointBase + 32 * 8 + 0), std::vector<UWORD> { SWORDToUWORD(-1024) });
        // Main left is record 8: DSP 8, slot 0; row 0.
        QCOMPARE(rig.rack.Recorder().WritesTo(8, vxtest::eDSPMemory::Y, 0x430).size(), std::size_t(1));
    }

    void theDriverRoutesEveryRecordAtConstruction()
    {
        // Records sit four to a DSP from DSP 6 on: record r is on DSP 6 + r / 4 in slot r % 4, and
        // the slot is added to the address. Record 9 gives DSP 8, slot 1, hence 0x1083.
        sMixSideRig rig;
        const vxtest::cDSPRecorder& dsp = rig.rack.Recorder();
        // Group 0: its own bus, directly. Equates 0xF4/0xF5 (0x1082/0x1086), 0x48 (0x60), 0x57 (184).
        QCOMPARE(dsp.X(6, 0x1082), ULONG(0x60));
        QCOMPARE(dsp.X(6, 0x1086), ULONG(184));
        QCOMPARE(dsp.Y(6, 0x41C), ULONG(0x80000));
        // Mono aux record 4 (DSP 7, slot 0): bus 5 through the mix (equate 0x51, 160).
        QCOMPARE(dsp.X(7, 0x1082), ULONG(0x60 + 5));
        QCOMPARE(dsp.X(7, 0x1086), ULONG(160));
        // Main right record 9 (DSP 8, slot 1): bus 12.
        QCOMPARE(dsp.X(8, 0x1083), ULONG(0x60 + 12));
        // Matrix record 10 (DSP 8, slot 2) and the unused records: disabled (equates 0x21, 0x52).
        QCOMPARE(dsp.X(8, 0x1084), ULONG(60));
        QCOMPARE(dsp.X(8, 0x1088), ULONG(164 + 2));
        // DSP 10, slot 3 is record 19, which this configuration does not use.
        QCOMPARE(dsp.X(10, 0x1085), ULONG(60));
        QCOMPARE(dsp.Y(10, 0x41F), ULONG(0));
    }

    void theBalanceOfAStereoAuxMovesItsTwoOutputGains()
    {
        sMixSideRig rig;
        rig.SendMix(MixMethod(cMixMixer::kFaderBase, 6), Level(0));
        rig.SendMix(MixMethod(cMixMixer::kFaderBase, 4), Level(0));
        // 74 is the right end, so the left side closes and the right stays at 0 dB. The write goes
        // to record 6, and the right gain is read from record 7, its other half.
        rig.SendMix(MixMethod(cMixMixer::kBalanceBase, 6), Word(74));
        QCOMPARE(rig.Mix().GetMixAttributes(6).mBalanceLeftGain, SWORD(kOff));
        QCOMPARE(rig.Mix().GetMixAttributes(7).mBalanceRightGain, SWORD(0));
        // Stereo aux records 6 and 7 on DSP 7, slots 2 and 3 of the output gains (0x4B0).
        QCOMPARE(rig.rack.Recorder().Y(7, 0x4B2), ULONG(0));
        QCOMPARE(rig.rack.Recorder().Y(7, 0x4B3), MixCoefficient(0));
        // A mono aux keeps 0 dB balance gains: only the position is stored.
        rig.SendMix(MixMethod(cMixMixer::kBalanceBase, 4), Word(74));
        QCOMPARE(int(rig.Mix().GetMixAttributes(4).mBalance), 74);
        QCOMPARE(rig.Mix().GetMixAttributes(4).mBalanceLeftGain, SWORD(0));
        QCOMPARE(rig.Mix().GetMixAttributes(4).mBalanceRightGain, SWORD(0));
        QCOMPARE(rig.rack.Recorder().Y(7, 0x4B0), MixCoefficient(0));
    }

    void listenAnAuxThenAnInputAndBack()
    {
        sMixSideRig rig;
        rig.Watch(rig.Mix(), MixMethod(cMixMixer::kListenBase, 4));
        rig.SendMix(MixMethod(cMixMixer::kListenBase, 4), { 1 });
        QVERIFY(rig.dcas->IsOutputSideListenActive());
        // Cleared before each step, so that the exact lists below hold only what that step caused.
        rig.watcher.Clear();
        rig.Send(rig.Input(), cInputMixer::kListenBase + 0, { 1 });
        QCOMPARE(rig.Informed(MixMethod(cMixMixer::kListenBase, 4), false), std::vector<UWORD> { 0 });
        QVERIFY(rig.dcas->IsInputSideListenActive() && !rig.dcas->IsOutputSideListenActive());
        rig.watcher.Clear();
        // Releasing the input brings the aux back without a new write to it, so the earlier choice
        // has to survive the input's listen.
        rig.Send(rig.Input(), cInputMixer::kListenBase + 0, { 0 });
        QCOMPARE(rig.Informed(MixMethod(cMixMixer::kListenBase, 4), false), std::vector<UWORD> { 1 });
        QVERIFY(rig.dcas->IsOutputSideListenActive());
    }

    void withNothingListenedTheMainsFeedTheListenBus()
    {
        sMixSideRig rig;
        // Main 1 into the left listen bus at -3 dB, taken over the link from "Main PAFL Gains".
        rig.Send(*rig.mainPAFL, MethodOf(cParameterIndex(0)), Level(-768));
        // Three gains add up on the left: -768 from the link, -1536 from the fader and -3200 from
        // the balance, -5504 in all.
        rig.SendMix(MixMethod(cMixMixer::kFaderBase, 8), Level(-1536));
        rig.SendMix(MixMethod(cMixMixer::kBalanceBase, 8), Word(60));
        // Main left record 8: main-to-left gain + level + left balance gain (-3200 at 60).
        QCOMPARE(rig.Mix().GetListenGain(8, 0), SWORD(-768 - 1536 - 3200));
        QCOMPARE(rig.rack.Recorder().Y(8, 0x4B4), MixCoefficient(-768 - 1536 - 3200));
        // Main 2 into the right side is still off, and so is every other mix.
        QCOMPARE(rig.Mix().GetListenGain(9, 1), SWORD(kOff));
        QCOMPARE(rig.Mix().GetListenGain(0, 0), SWORD(kOff));
        // A mute closes this path, unlike the after-fade listen of an aux.
        rig.SendMix(MixMethod(cMixMixer::kMuteBase, 8), { 1 });
        QCOMPARE(rig.Mix().GetListenGain(8, 0), SWORD(kOff));
    }

    // A main listen gain (as "Main PAFL Gains" sends it) is taken as received, above 0 dB too:
    // the listen bus takes it, and so does every other subscriber, without a report.
    void aMainListenGainAboveZeroIsTaken()
    {
        sMixSideRig rig;
        const UWORD method = cMixMixer::kMainListenLeftBase + 0;
        rig.SendMix(MixMethod(cMixMixer::kFaderBase, 8), Level(-1536));
        // 0x8000 is 0 dB and 0x9000 lies 4096 above it, +16 dB. Comparing with a first reading
        // keeps the fader and the other gains out of the sum, which has a meaning only if the path
        // is open.
        rig.SendMix(method, Word(0x8000));
        const SWORD atZero = rig.Mix().GetListenGain(8, 0);
        QVERIFY(atZero != kOff);
        rig.Watch(rig.Mix(), method);
        vxtest::cReportCapture reports;
        rig.SendMix(method, Word(0x9000));
        QCOMPARE(rig.Mix().GetListenGain(8, 0), SWORD(atZero + 16 * 256));
        QCOMPARE(rig.Informed(method), std::vector<UWORD> { 0x9000 });
        QVERIFY(reports.Errors().isEmpty());
    }

    void afterFadeListenOfAnAux()
    {
        sMixSideRig rig;
        // A fader away from 0 dB tells the two modes apart: the listen gain reads 0 with the
        // parameter at 0 and -2560 with it at 1.
        rig.SendMix(MixMethod(cMixMixer::kFaderBase, 4), Level(-2560));
        rig.SendDCA(cDCALevelsAndMutes::kOutputAFLParam, { 0 });
        rig.SendMix(MixMethod(cMixMixer::kListenBase, 4), { 1 });
        QCOMPARE(rig.Mix().GetListenGain(4, 0), SWORD(0));
        QCOMPARE(rig.Mix().GetListenGain(4, 1), SWORD(0));
        // After-fade: listen gain (0 dB until a pan is set) + level; the mute is not applied.
        rig.SendDCA(cDCALevelsAndMutes::kOutputAFLParam, { 1 });
        rig.SendMix(MixMethod(cMixMixer::kMuteBase, 4), { 1 });
        QCOMPARE(rig.Mix().GetListenGain(4, 0), SWORD(-2560));
        // Another mix's listen replaces it (additive mode off).
        rig.SendMix(MixMethod(cMixMixer::kListenBase, 5), { 1 });
        QCOMPARE(rig.Mix().GetListenGain(4, 0), SWORD(kOff));
        QCOMPARE(int(rig.Mix().GetMixAttributes(4).mListen), 0);
    }

    void aConfigurationChangeResetsEveryMix()
    {
        sMixSideRig rig;
        // A reset shows only on values that differ from their defaults, so the assignment, the
        // fader, a send switch and a balance are all moved first.
        rig.SendMix(MixMethod(cMixMixer::kMainAssignBase, 0), { 1 });
        rig.SendMix(MixMethod(cMixMixer::kFaderBase, 0), Level(0));
        rig.SendMix(SendMethod(cMixMixer::kGroupSendOnBase, 0, 4), { 0 });
        rig.SendMix(MixMethod(cMixMixer::kBalanceBase, 6), Word(10));
        // NewMixerConfiguration takes no argument, so the new count has to be in rig.configuration
        // before the call.
        rig.configuration.mNumberOfMonoGroups = 3;
        // Column 9 was main right, open for group 0 at -1024, and becomes main left. Its closing
        // is told as word 0, which is off with the 0x8000 offset.
        rig.Watch(rig.Mix(), cMixMixer::kCrosspointBase + 32 * 9 + 0);
        rig.mixDriver->NewMixerConfiguration();
        rig.runtime.Drain();
        const cMixMixer::sMixAttributes& group = rig.Mix().GetMixAttributes(0);
        QCOMPARE(int(group.mMainAssign), 0);
        QCOMPARE(int(group.mGroupSendOn[4]), 1);
        QCOMPARE(group.mFader.mCurrent, SWORD(kOff));
        QCOMPARE(int(rig.Mix().GetMixAttributes(7).mBalance), 37);
        // The records follow the new configuration: a third mono group, the mains one later.
        QCOMPARE(rig.Mix().GetMixAttributes(2).mType, SLONG(cMixMixer::MONO_GROUP_MIX));
        QCOMPARE(rig.Mix().GetFirstMainRecord(), UBYTE(9));
        QCOMPARE(rig.Mix().GetCrosspoint(0, 8), SWORD(kOff));
        QCOMPARE(rig.Informed(cMixMixer::kCrosspointBase + 32 * 9 + 0), std::vector<UWORD> { 0 });
    }

    void aRecalledFaderFadesEveryFourthTick()
    {
        sMixSideRig rig;
        rig.SendMix(MixMethod(cMixMixer::kMainAssignBase, 0), { 1 });
        cVXNetMessage status = rig.MixStatus();
        // Group 0's fader: the trailer after its 3 group send and 3 matrix send records.
        const UWORD fader = UWORD(8 + 5 * 3 + 5 * 3 + 3);
        // The value comes first, then the offset, 41 here. A status holds levels as signed words,
        // so 0 dB is 0 and not 0x8000.
        status.SetSWORD(0, fader);
        // The length must be set before Drain handles the recall, and goes back to 0 before the
        // first check: a failing check returns at once and would leave it set for later tests.
        gSceneCrossfadeTicks.store(25);
        rig.runtime.Post(vxtest::MakeMessage(rig.Mix().GetHandle(), M_ALL_SET_CURRENT_STORE,
                                             std::vector<UBYTE>(status.GetPayloadPointer(0),
                                                                status.GetPayloadPointer(0) + status.GetLength()),
                                             rig.sender.GetHandle()));
        rig.runtime.Drain();
        gSceneCrossfadeTicks.store(0);
        QVERIFY(rig.Mix().IsRampRunning());
        // The fader was off, yet the fade starts at -18432 (-72 dB) as soon as the recall is
        // handled.
        QCOMPARE(rig.Mix().GetMixAttributes(0).mFader.mCurrent, SWORD(-18432));
        rig.Ticks(3);
        QCOMPARE(rig.Mix().GetMixAttributes(0).mFader.mCurrent, SWORD(-18432));
        rig.Ticks(1);
        // 18432 over 25 ticks is 737 in whole numbers, and a step covers four ticks: 4 * 737 =
        // 2948.
        QCOMPARE(rig.Mix().GetMixAttributes(0).mFader.mCurrent, SWORD(-18432 + 2948));
        // Six steps make 17688 and a seventh would pass 0, so the value must stop at its target.
        // These ticks bring the count to 32, beyond the 25 asked for, because steps come on fourth
        // ticks only.
        rig.Ticks(4 * 7);
        QCOMPARE(rig.Mix().GetMixAttributes(0).mFader.mCurrent, SWORD(0));
        QCOMPARE(rig.Mix().GetCrosspoint(0, 8), SWORD(-1024));
        QVERIFY(!rig.Mix().IsRampRunning());
    }

    // A flag byte 2 from a peer is on and told to the others as 1: reported as the conversion to
    // bool reports it, except for the monitor-follow flags (on for any byte but 0); a following 0
    // is a change.
    void aFlagIsOnForAnyByteButZero_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("reported");
        QTest::newRow("mute") << int(MixMethod(cMixMixer::kMuteBase, 2)) << true;
        QTest::newRow("main assignment") << int(MixMethod(cMixMixer::kMainAssignBase, 2)) << true;
        QTest::newRow("group send on") << int(SendMethod(cMixMixer::kGroupSendOnBase, 0, 4)) << true;
        QTest::newRow("first monitor follow") << int(MixMethod(cMixMixer::kMonitorFollow1Base, 2)) << false;
    }

    void aFlagIsOnForAnyByteButZero()
    {
        QFETCH(int, method);
        QFETCH(bool, reported);
        sMixSideRig rig;
        vxaudiotest::ExpectFlagByteTwoIsOn(rig, rig.Mix(), UWORD(method), reported);
    }
};

VX_TEST_CLASS(tst_mixmixer)

} // namespace tst_mixmixer

#include "tst_mixmixer.moc"
