/*
 * Sets up a mixer rig, sends it mixer and DCA parameters, and compares the crosspoint levels that
 * follow, as signed steps of 1/256 dB. Two of the tests take their cases from a function with the
 * same name plus _data, which Qt Test calls first. Each case builds a fresh rig, so no setting
 * carries over from one to the next. Where notifications are checked, Watch comes before the sends
 * that should cause them, and Informed then gives the recorded words.
 */
#include "model/audio/audiotesthelpers.h"
#include "net/core/coefflookup.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_mixergains {

using vxaudiotest::CrosspointMethod;
using vxaudiotest::Level;
using vxaudiotest::RowMethod;
using vxaudiotest::sMixerRig;
using vxaudiotest::Word;

// Off is a state and not just a very low level: one off term makes the whole result off. Plain
// addition of 1280 and -32767 would give -31487 instead.
constexpr SWORD kOff = -32767;
// 0 dB in the unsigned form that is sent. Levels read back are signed, so a fader sent as 0x8000
// counts as 0 in the sums below.
constexpr UWORD kZeroDB = 0x8000;

// Rows of the test configuration.
constexpr UBYTE kMonoGroupRow = 0;
constexpr UBYTE kMonoAuxRow = 8;
// First row of a stereo pair: 12 is left, and the right row is reached as kStereoAuxRow + 1.
constexpr UBYTE kStereoAuxRow = 12;
constexpr UBYTE kMainLeftRow = 14;
constexpr UBYTE kMainRightRow = 15;
// Carries the mono sum, the mono main or the centre, depending on the main mix mode, and is off in
// plain LR.
constexpr UBYTE kThirdMainRow = 16;

class tst_mixergains : public QObject
{
    Q_OBJECT

private slots:
    // The first row works out as 1280 - 768 + 0 (fader) + 512 (trim) = 1024, which is +4 dB. Fader
    // and trim are the same for each row, so the test body sends them.
    void theChannelLevelAddsFaderDCAsAndTrim_data()
    {
        QTest::addColumn<int>("dcaA");
        QTest::addColumn<int>("dcaB");
        QTest::addColumn<bool>("muteB");
        QTest::addColumn<int>("level");
        QTest::newRow("+5 dB, -3 dB, fader 0 dB, trim +2 dB") << 1280 << -768 << false << 1024;
        // The mute wins although the DCA's own level stays at -768. In the next row the level
        // itself is off with no mute set, so the muted flag must read 0 there.
        QTest::newRow("one DCA muted") << 1280 << -768 << true << int(kOff);
        // The casts matter: Qt Test checks the streamed type against the column's type, and a bare
        // SWORD does not match an int column.
        QTest::newRow("one DCA off") << 1280 << int(kOff) << false << int(kOff);
    }
    void theChannelLevelAddsFaderDCAsAndTrim()
    {
        QFETCH(int, dcaA);
        QFETCH(int, dcaB);
        QFETCH(bool, muteB);
        QFETCH(int, level);
        sMixerRig rig;
        rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, 0, kMonoGroupRow), { 1 });
        rig.SendMixer(cInputMixer::kDCAAssignBase + 0, { 1 });
        rig.SendMixer(cInputMixer::kDCAAssignBase + 1, { 1 });
        rig.SendMixer(cInputMixer::kFaderBase, Word(kZeroDB));
        rig.SendMixer(cInputMixer::kTrimBase, Level(512));
        rig.Watch(rig.Mixer(), CrosspointMethod(0, kMonoGroupRow));
        rig.Watch(rig.Mixer(), cInputMixer::kDCAMutedBase);

        // The DCA levels go out after the watches are set, so the changes they cause are recorded.
        rig.SendDCA(cDCALevelsAndMutes::kLevelParam + 0, Level(SWORD(dcaA)));
        rig.SendDCA(cDCALevelsAndMutes::kLevelParam + 1, Level(SWORD(dcaB)));
        rig.SendDCA(cDCALevelsAndMutes::kMuteParam + 1, { UBYTE(muteB ? 1 : 0) });

        QCOMPARE(int(rig.Mixer().GetChannelLevel(0)), level);
        QCOMPARE(int(rig.Mixer().GetCrosspoint(0, kMonoGroupRow)), level);
        // Only the last word is compared, because the three DCA messages can each change the level
        // on the way to the final value.
        QCOMPARE(rig.Informed(CrosspointMethod(0, kMonoGroupRow)).back(), SWORDToUWORD(SWORD(level)));
        // Off has the coefficient 0 and skips the table. Other levels are looked up 6164 steps
        // lower, so 1024 is read at -5140.
        const ULONG word = level == kOff ? 0 : ULONG(cCoeffLookup::Shared().GetCoefficient(SWORD(level - 6164)));
        QCOMPARE(rig.rack.Crosspoint(0, kMonoGroupRow), word);
        QCOMPARE(rig.Informed(cInputMixer::kDCAMutedBase, false).back(), UWORD(muteB ? 1 : 0));
    }

    void sendsFollowFaderPreFadeAndDCAMutes()
    {
        sMixerRig rig;
        const UWORD preFade = RowMethod(cInputMixer::kPreFadeBase, 4, kMonoAuxRow);
        rig.SendMixer(RowMethod(cInputMixer::kSendLevelBase, 4, kMonoAuxRow), Level(-2560));
        // Post-fade with the fader off: off.
        QCOMPARE(rig.Mixer().GetCrosspoint(4, kMonoAuxRow), kOff);
        // Pre-fade with the fader off: the send level.
        rig.SendMixer(preFade, { 1 });
        QCOMPARE(rig.Mixer().GetCrosspoint(4, kMonoAuxRow), SWORD(-2560));
        // A muted DCA of the input turns the pre-fade send off too.
        rig.SendMixer(cInputMixer::kDCAAssignBase + 4 * 16 + 9, { 1 });
        // DCA assignments are laid out 16 to an input. Input 4 starts at 4 * 16 = 64, so offset 73
        // is its DCA 9, the one muted here.
        rig.SendDCA(cDCALevelsAndMutes::kMuteParam + 9, { 1 });
        QCOMPARE(rig.Mixer().GetCrosspoint(4, kMonoAuxRow), kOff);
        // The mute has to be lifted again, or it would hold the send off in the steps that follow.
        rig.SendDCA(cDCALevelsAndMutes::kMuteParam + 9, { 0 });
        // Post-fade at fader -2 dB: level plus send level; the send off turns it off.
        rig.SendMixer(preFade, { 0 });
        rig.SendMixer(cInputMixer::kFaderBase + 4, Level(-512));
        // -512 - 2560 = -3072, or -12 dB. The input is still assigned to DCA 9, whose untouched
        // level adds nothing.
        QCOMPARE(rig.Mixer().GetCrosspoint(4, kMonoAuxRow), SWORD(-3072));
        rig.SendMixer(RowMethod(cInputMixer::kSendOnBase, 4, kMonoAuxRow), { 0 });
        QCOMPARE(rig.Mixer().GetCrosspoint(4, kMonoAuxRow), kOff);
    }

    void aStereoSendTakesThePanGainsOfItsRows()
    {
        sMixerRig rig;
        rig.SendMixer(cInputMixer::kFaderBase + 2, Word(kZeroDB));
        rig.SendMixer(RowMethod(cInputMixer::kSendLevelBase, 2, kStereoAuxRow), Word(kZeroDB));
        // Both rows take the level; the record's centre pan gains (-4 dB each).
        QCOMPARE(rig.Mixer().GetCrosspoint(2, kStereoAuxRow), SWORD(-1024));
        QCOMPARE(rig.Mixer().GetCrosspoint(2, kStereoAuxRow + 1), SWORD(-1024));
        rig.Watch(rig.Mixer(), RowMethod(cInputMixer::kSendPanBase, 2, kStereoAuxRow));
        rig.SendMixer(RowMethod(cInputMixer::kSendPanBase, 2, kStereoAuxRow), Word(0));
        // Pan position 0 is hard left: the left row keeps the full level and the right row is off,
        // not merely lowered.
        QCOMPARE(rig.Mixer().GetCrosspoint(2, kStereoAuxRow), SWORD(0));
        QCOMPARE(rig.Mixer().GetCrosspoint(2, kStereoAuxRow + 1), kOff);
        // The whole list is compared, so a second notification for the one pan change would fail
        // the test.
        QCOMPARE(rig.Informed(RowMethod(cInputMixer::kSendPanBase, 2, kStereoAuxRow)), std::vector<UWORD> { 0 });
    }

    void listenRowsFollowTheAfterFadeSetting()
    {
        sMixerRig rig;
        rig.SendMixer(cInputMixer::kMuteBase + 5, { 1 });
        rig.SendMixer(cInputMixer::kListenBase + 5, { 1 });
        // Pre-fade listen: 0 dB on both listen rows, muted and with the fader off.
        QCOMPARE(rig.Mixer().GetCrosspoint(5, cMixer::kListenLeftRow), SWORD(0));
        QCOMPARE(rig.Mixer().GetCrosspoint(5, cMixer::kListenRightRow), SWORD(0));
        // After-fade listen: a muted channel is off, an unmuted one takes its level and pan.
        rig.SendDCA(cDCALevelsAndMutes::kInputAFLParam, { 1 });
        QCOMPARE(rig.Mixer().GetCrosspoint(5, cMixer::kListenLeftRow), kOff);
        rig.SendMixer(cInputMixer::kMuteBase + 5, { 0 });
        rig.SendMixer(cInputMixer::kFaderBase + 5, Level(-512));
        // Fader -512 plus the centre pan gain of -1024, as no pan was sent for this input.
        QCOMPARE(rig.Mixer().GetCrosspoint(5, cMixer::kListenLeftRow), SWORD(-1536));
        // Listen off: both rows off.
        rig.SendMixer(cInputMixer::kListenBase + 5, { 0 });
        QCOMPARE(rig.Mixer().GetCrosspoint(5, cMixer::kListenRightRow), kOff);
        // Taken away by the monitor manager.
        rig.SendMixer(cInputMixer::kListenBase + 5, { 1 });
        rig.Mixer().SetListenBusesDisabled(true);
        QCOMPARE(rig.Mixer().GetCrosspoint(5, cMixer::kListenLeftRow), kOff);
        rig.Mixer().SetListenBusesDisabled(false);
        // The earlier level comes back without another listen message, so disabling the buses must
        // leave the input's listen setting as it was.
        QCOMPARE(rig.Mixer().GetCrosspoint(5, cMixer::kListenLeftRow), SWORD(-1536));
    }

    // Pan runs from 0 to 74 with 37 as the centre. In the LR modes the centre costs 1024 steps on
    // each side, while the third row takes the fader level without a pan gain.
    void theMainRowsFollowTheMainMixMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pan");
        QTest::addColumn<bool>("monoAssign");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("third");
        QTest::newRow("LR, centre") << int(MAIN_MIX_LR) << 37 << true << -1024 << -1024 << int(kOff);
        QTest::newRow("LR+Msum: the mono sum follows the main assignment") << int(MAIN_MIX_LR_MSUM) << 37 << false
                                                                          << -1024 << -1024 << 0;
        QTest::newRow("LR+M: the mono main follows its own assignment") << int(MAIN_MIX_LR_M) << 37 << false << -1024
                                                                       << -1024 << int(kOff);
        QTest::newRow("LR+M, mono assigned") << int(MAIN_MIX_LR_M) << 37 << true << -1024 << -1024 << 0;
        QTest::newRow("L C R, hard left: left and centre") << int(MAIN_MIX_LCR) << 0 << true << 0 << int(kOff)
                                                           << int(kOff);
        QTest::newRow("L C R, centre: all in the centre") << int(MAIN_MIX_LCR) << 37 << true << int(kOff) << int(kOff)
                                                          << 0;
        QTest::newRow("L C R, hard right") << int(MAIN_MIX_LCR) << 74 << true << int(kOff) << 0 << int(kOff);
        // Position 20 is 17 steps from the centre and 20 from hard left, so the centre row gets
        // slightly more (-944) than the left row (-1107).
        QTest::newRow("L C R, position 20: between left and centre") << int(MAIN_MIX_LCR) << 20 << true << -1107
                                                                     << int(kOff) << -944;
    }
    void theMainRowsFollowTheMainMixMode()
    {
        QFETCH(int, mode);
        QFETCH(int, pan);
        QFETCH(bool, monoAssign);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, third);
        // The mode is part of the configuration the rig is built with, not a parameter sent later.
        sMixerRig rig(vxaudiotest::TestConfiguration(UBYTE(mode)));
        // Only the mono assignment is sent. The left and right levels expected below rely on the
        // input being assigned to the main mix from the start.
        rig.SendMixer(cInputMixer::kMainMonoAssignBase + 1, { UBYTE(monoAssign ? 1 : 0) });
        rig.SendMixer(cInputMixer::kMainPanBase + 1, Word(UWORD(pan)));
        rig.SendMixer(cInputMixer::kFaderBase + 1, Word(kZeroDB));
        QCOMPARE(int(rig.Mixer().GetCrosspoint(1, kMainLeftRow)), left);
        QCOMPARE(int(rig.Mixer().GetCrosspoint(1, kMainRightRow)), right);
        QCOMPARE(int(rig.Mixer().GetCrosspoint(1, kThirdMainRow)), third);
    }

    void aNewConfigurationResetsEveryInputAndInformsTheOffCrosspoints()
    {
        sMixerRig rig;
        rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, 0, kMonoGroupRow), { 1 });
        rig.SendMixer(cInputMixer::kFaderBase, Word(kZeroDB));
        rig.Watch(rig.Mixer(), CrosspointMethod(0, kMonoGroupRow));
        rig.Watch(rig.Mixer(), cInputMixer::kMainAssignBase);
        rig.configuration.mMainMixMode = MAIN_MIX_NONE;
        // Changing the rig's configuration is not enough by itself; this call makes the driver
        // take it up, and the runtime is drained before results are compared.
        rig.driver->NewMixerConfiguration();
        rig.runtime.Drain();
        QCOMPARE(rig.Mixer().GetCrosspoint(0, kMonoGroupRow), kOff);
        QCOMPARE(rig.Informed(CrosspointMethod(0, kMonoGroupRow)), std::vector<UWORD> { 0 });
        QCOMPARE(rig.rack.Crosspoint(0, kMonoGroupRow), ULONG(0));
        // "None": no main assignment, no main rows.
        QCOMPARE(rig.Informed(cInputMixer::kMainAssignBase, false), std::vector<UWORD> { 0 });
        // Bus 14 was the main left row under the earlier configuration.
        QCOMPARE(rig.Mixer().GetBusType(14), cMixer::UNUSED_BUS);
        QCOMPARE(rig.Mixer().GetInputAttributes(0).mFader.mCurrent, kOff);
    }
};

// Stays inside the namespace so the unqualified class name resolves. The moc include at the end is
// needed because a class with Q_OBJECT is defined in a .cpp file.
VX_TEST_CLASS(tst_mixergains)

} // namespace tst_mixergains

#include "tst_mixergains.moc"
