/*
 * Checks how a stored status is recalled into the mixer and the DCAs, at once or as a fade. Most
 * tests take the mixer's own status as bytes, patch single fields at fixed offsets and send it
 * back. The global gSceneCrossfadeTicks, read as the recall arrives, decides between a jump and a
 * ramp, so it must be set before the recall; the rig's ticks then drive the ramp, which moves on
 * every fourth one. The later tests cover statuses from other configurations, the recall filter
 * and rejected statuses.
 */
#include "model/audio/audiotesthelpers.h"
#include "model/scenes/scenesafemanager.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_timedrecall {

using vxaudiotest::Level;
using vxaudiotest::RowMethod;
using vxaudiotest::sMixerRig;
using vxaudiotest::Word;
using vxtest::cReportCapture;

constexpr SWORD kOff = -32767;
// In messages a level is an unsigned word with 0x8000 for 0 dB, whereas the records hold signed
// levels with 0 for 0 dB.
constexpr UWORD kZeroDB = 0x8000;

// Offsets in a status of the test configuration (4 mono groups, 1 stereo group, 2 + 2 mono sends,
// 1 + 1 stereo sends): 55 bytes per input after the 7-byte header.
constexpr int kInputSize = 55;
// A stereo group takes one byte here, although it occupies two rows in the mixer.
constexpr int kStereoGroup = 4;
// A mono send takes four bytes, with the pre-fade flag at +1 and the level at +2 and +3. Two of
// them lead from 5 to 13.
constexpr int kMonoFX0 = 5;
constexpr int kMonoAux0 = 13;
// Stereo sends take five bytes, the pan last at +4: the mono aux sends end at 21, and one stereo
// FX send leads to 26.
constexpr int kStereoAux = 26;
constexpr int kMainAssign = 31;
constexpr int kMute = 33;
constexpr int kFader = 34;
constexpr int kMainPan = 36;
constexpr int kFollow1 = 37;
// One byte for each of the 16 DCAs, 39 to 54, which completes the 55 bytes.
constexpr int kDCAs = 39;

// For example, the main pan of input 2 is at 7 + 2 x 55 + 36 = 153.
int At(int input, int item)
{
    return 7 + kInputSize * input + item;
}

// The crossfade length of a recall for the duration of a test.
class cCrossfade
{
public:
    explicit cCrossfade(UWORD ticks) { gSceneCrossfadeTicks.store(ticks); }
    // Runs also when a failed QCOMPARE leaves the test early, so no fade length leaks into tests
    // that expect a jump.
    ~cCrossfade() { gSceneCrossfadeTicks.store(0); }
};

// The mixer's own status, as answered to a store request.
QByteArray StatusOf(sMixerRig& rig)
{
    // Earlier replies must go, since at(0) below takes the oldest one.
    rig.sender.Clear();
    rig.Send(rig.Mixer(), M_ALL_GET_CURRENT_STORE, {});
    const cVXNetMessage reply = rig.sender.ReceivedWithMethod(M_REPLY_OK).at(0);
    // Copies the bytes, so the status outlives the reply and even the rig.
    return QByteArray(reinterpret_cast<const char*>(reply.GetPayloadPointer(0)), reply.GetLength());
}

void Recall(sMixerRig& rig, cNetObject& to, const QByteArray& status, UWORD method = M_ALL_SET_CURRENT_STORE)
{
    rig.Send(to, method, std::vector<UBYTE>(status.begin(), status.end()));
}

// High byte first: -512 is 0xFE00 and is stored as FE, 00.
void PutLevel(QByteArray& status, int at, SWORD level)
{
    status[at] = char(UWORD(level) >> 8);
    status[at + 1] = char(level);
}

class tst_timedrecall : public QObject
{
    Q_OBJECT

private slots:
    void aRecalledSendFadesInStepsEveryFourthTick()
    {
        sMixerRig rig;
        QByteArray status = StatusOf(rig);
        QCOMPARE(status.size(), 7 + 48 * kInputSize);
        status[At(0, kMonoFX0) + 1] = 1; // pre-fade, so that the crosspoint shows the send level
        PutLevel(status, At(0, kMonoFX0) + 2, 0);
        // Row 6 is the first mono FX send: four mono groups take rows 0 to 3 and the stereo group
        // rows 4 and 5.
        rig.Watch(rig.Mixer(), RowMethod(cInputMixer::kSendLevelBase, 0, 6));
        const cCrossfade fade(25);
        Recall(rig, rig.Mixer(), status);

        // Informed once, with the target; the fade starts at -72 dB.
        QCOMPARE(rig.Informed(RowMethod(cInputMixer::kSendLevelBase, 0, 6)), std::vector<UWORD> { kZeroDB });
        // A reference, so the checks below see the record change with the ticks.
        const cMixer::sInputAttributes& record = rig.Mixer().GetInputAttributes(0);
        QCOMPARE(record.mSendLevel[6].mCurrent, SWORD(-18432));
        // 18432 / 25 is 737 a tick, rounded down, and four ticks make 2948.
        QCOMPARE(record.mSendLevel[6].mStep, SWORD(2948));
        QVERIFY(rig.Mixer().IsRampRunning());

        std::vector<SWORD> passes;
        for (int pass = 0; pass < 8; ++pass) {
            rig.Ticks(3);
            QCOMPARE(record.mSendLevel[6].mCurrent, passes.empty() ? SWORD(-18432) : passes.back());
            rig.Ticks(1);
            passes.push_back(record.mSendLevel[6].mCurrent);
            QCOMPARE(rig.Mixer().GetCrosspoint(0, 6), passes.back());
        }
        // The seventh step would overshoot from -744 to 2204 and is held at the target. The eighth
        // pass shows that the level stays there.
        const std::vector<SWORD> expected { -15484, -12536, -9588, -6640, -3692, -744, 0, 0 };
        QCOMPARE(passes, expected);
        QVERIFY(!rig.Mixer().IsRampRunning());
        QCOMPARE(rig.Informed(RowMethod(cInputMixer::kSendLevelBase, 0, 6)).size(), std::size_t(1));
    }

    void aRecalledDCALevelFadesAndStopsAtItsTarget()
    {
        sMixerRig rig;
        rig.SendMixer(cInputMixer::kDCAAssignBase + 3 * 16 + 0, { 1 });
        rig.SendDCA(0, Word(0)); // off
        // Zero bytes in this status mean a signed level of 0, thus 0 dB, unlike the word 0 just
        // sent, which means off.
        std::vector<UBYTE> status { 2 };
        for (int dca = 0; dca < 16; ++dca)
            status.insert(status.end(), { 0, 0, 0, 0 });
        rig.Watch(*rig.dcas, MethodOf(cParameterIndex(0)));
        const cCrossfade fade(50);
        rig.Send(*rig.dcas, M_ALL_SET_CURRENT_STORE, status);
        QCOMPARE(rig.Informed(MethodOf(cParameterIndex(0))), std::vector<UWORD> { kZeroDB });
        QCOMPARE(rig.dcas->GetLevel(0), SWORD(-18432));

        int steps = 0;
        // The bound of 20 ends the loop if the fade never arrives.
        while (rig.dcas->GetLevel(0) != 0 && steps < 20) {
            const SWORD before = rig.dcas->GetLevel(0);
            rig.Ticks(4);
            ++steps;
            // The last step is shorter: 18432 / 50 is 368 a tick, 1472 a step, so twelve steps
            // reach -768 and the thirteenth stops at 0.
            if (rig.dcas->GetLevel(0) != 0)
                QCOMPARE(rig.dcas->GetLevel(0), SWORD(before + 1472));
            QCOMPARE(rig.Mixer().GetDCALevel(0), rig.dcas->GetLevel(0));
        }
        QCOMPARE(steps, 13);
        rig.Ticks(4);
        QVERIFY(!rig.dcas->IsRampRunning());
        QCOMPARE(rig.Informed(MethodOf(cParameterIndex(0))).size(), std::size_t(1));
    }

    void aMainPanFadesAndInformsEachStep()
    {
        sMixerRig rig;
        QByteArray status = StatusOf(rig);
        status[At(2, kMainPan)] = 74;
        rig.Watch(rig.Mixer(), cInputMixer::kMainPanBase + 2);
        const cCrossfade fade(8);
        Recall(rig, rig.Mixer(), status);
        QVERIFY(rig.Informed(cInputMixer::kMainPanBase + 2).empty());
        // Three passes for a fade of two steps: the third must inform nothing more.
        rig.Ticks(4 * 3);
        // (74 - 37) x 256 / 8 x 4 = 4736 a step: 55.5, 74.
        QCOMPARE(rig.Informed(cInputMixer::kMainPanBase + 2), (std::vector<UWORD> { 55, 74 }));
        QCOMPARE(rig.Mixer().GetInputAttributes(2).mMainRightGain, SWORD(0));
    }

    void withoutAFadeEverythingJumps()
    {
        sMixerRig rig;
        QByteArray status = StatusOf(rig);
        PutLevel(status, At(1, kFader), -512);
        status[At(1, kMainPan)] = 0;
        status[At(1, kMute)] = 1;
        // No crossfade is set and no tick runs, so the values must be in place when the recall
        // returns.
        Recall(rig, rig.Mixer(), status);
        const cMixer::sInputAttributes& record = rig.Mixer().GetInputAttributes(1);
        QCOMPARE(record.mFader.mCurrent, SWORD(-512));
        QCOMPARE(record.mMainPan.mCurrent, UWORD(0));
        QCOMPARE(int(record.mMute), 1);
        QVERIFY(!rig.Mixer().IsRampRunning());
    }

    void statusesOfOtherConfigurationsApplyTheirCommonPart()
    {
        // Groups and sends must be matched by kind and number, not by row: stereo group 1 starts
        // at row 2 here but at row 1 in the receiving rig.
        sMixerConfigurationSettings two = vxaudiotest::TestConfiguration();
        two.mNumberOfStereoGroups = 2;
        two.mNumberOfMonoGroups = 2;
        QByteArray status;
        {
            sMixerRig rig(two);
            rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, 0, 2), { 1 }); // stereo group 1
            rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, 0, 4), { 1 }); // stereo group 2
            rig.SendMixer(RowMethod(cInputMixer::kSendLevelBase, 0, 6), Level(-256)); // mono FX send 1
            status = StatusOf(rig);
        }
        sMixerConfigurationSettings three = vxaudiotest::TestConfiguration();
        three.mNumberOfMonoGroups = 1;
        three.mNumberOfStereoGroups = 3;
        sMixerRig rig(three);
        // The status knows only two stereo groups, so this assignment shows that a recall leaves
        // alone what the status does not cover.
        rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, 0, 5), { 1 }); // stereo group 3, kept
        Recall(rig, rig.Mixer(), status);
        const cMixer::sInputAttributes& record = rig.Mixer().GetInputAttributes(0);
        QCOMPARE(int(record.mBusAssign[1]), 1); // stereo group 1 (rows 1, 2)
        QCOMPARE(int(record.mBusAssign[2]), 1);
        QCOMPARE(int(record.mBusAssign[3]), 1); // stereo group 2 (rows 3, 4)
        QCOMPARE(int(record.mBusAssign[5]), 1); // stereo group 3 kept
        QCOMPARE(int(record.mBusAssign[0]), 0); // mono group 1: not assigned in the status
        QCOMPARE(record.mSendLevel[7].mCurrent, SWORD(-256)); // mono FX send 1, now at row 7
    }

    void theRecallFilterGuardsAnInputsRoutingOnly()
    {
        sMixerRig rig;
        // A recall filter that guards the routing of input 5 (input flag 3).
        cSceneSafeManager filter("Test Recall Filter", nullptr, 0, 0, false);
        rig.Send(filter, MethodOf(cParameterIndex(cSceneSafeManager::kInputParameters)) + 9 * 48 + 5, { 1 });
        QVERIFY(filter.GetInputChannelFlags(5).mRouting != 0);
        rig.dcas->SetSceneSafeManagers(nullptr, &filter);
        QByteArray status = StatusOf(rig);
        // Both inputs get the same changes; input 4 is the unguarded control.
        for (int input : { 4, 5 }) {
            status[At(input, 0)] = 1;                 // mono group 1
            PutLevel(status, At(input, kMonoAux0) + 2, -512);
            status[At(input, kStereoAux) + 4] = 10;   // stereo aux pan
            status[At(input, kMainAssign)] = 0;
            status[At(input, kFollow1)] = 1;
            status[At(input, kMute)] = 1;
            PutLevel(status, At(input, kFader), -1024);
            status[At(input, kDCAs + 3)] = 1;
        }
        Recall(rig, rig.Mixer(), status, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
        for (int input : { 4, 5 }) {
            const cMixer::sInputAttributes& r = rig.Mixer().GetInputAttributes(UBYTE(input));
            const bool guarded = input == 5;
            // For the guarded input the expected values are those the rig started with. Mute,
            // fader and DCA assignment are not routing and are recalled for both.
            QCOMPARE(int(r.mBusAssign[0]), guarded ? 0 : 1);
            QCOMPARE(r.mSendLevel[8].mCurrent, guarded ? kOff : SWORD(-512));
            QCOMPARE(int(r.mSendPan[12].GetPosition()), guarded ? 37 : 10);
            QCOMPARE(int(r.mMainAssign), guarded ? 1 : 0);
            QCOMPARE(int(r.mMonitorFollow1), guarded ? 0 : 1);
            QCOMPARE(int(r.mMute), 1);
            QCOMPARE(r.mFader.mCurrent, SWORD(-1024));
            QCOMPARE(int(r.mDCAAssign[3]), 1);
        }
        // Unconditionally (method 10) the filter does not count.
        Recall(rig, rig.Mixer(), status, M_ALL_SET_CURRENT_STORE);
        QCOMPARE(int(rig.Mixer().GetInputAttributes(5).mBusAssign[0]), 1);
        // The filter was declared after the rig and is destroyed before it, so the pointer is
        // withdrawn first.
        rig.dcas->SetSceneSafeManagers(nullptr, nullptr);
    }

    void badStatusesAreReportedAndApplyNothing_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("report");
        // 7 + 48 x 55 = 2647 bytes are needed and 2646 arrive.
        QTest::newRow("one byte short") << 1 << 2 << "is short: its counts need 2647";
        // Cutting 2640 bytes leaves just the 7-byte header.
        QTest::newRow("header only") << 2640 << 2 << "is short";
        QTest::newRow("version 1") << 0 << 1 << "Version number mismatch";
    }
    void badStatusesAreReportedAndApplyNothing()
    {
        QFETCH(int, cut);
        QFETCH(int, version);
        QFETCH(QString, report);
        sMixerRig rig;
        QByteArray status = StatusOf(rig);
        status[0] = char(version);
        // Fader 1 would go from off to 0 dB if any of a rejected status were applied.
        PutLevel(status, At(0, kFader), 0);
        status.chop(cut);
        cReportCapture reports;
        Recall(rig, rig.Mixer(), status);
        QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        QCOMPARE(rig.Mixer().GetInputAttributes(0).mFader.mCurrent, kOff);
    }
};

VX_TEST_CLASS(tst_timedrecall)

} // namespace tst_timedrecall

#include "tst_timedrecall.moc"
