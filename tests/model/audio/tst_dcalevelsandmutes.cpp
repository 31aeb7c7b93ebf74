/*
 * Tests the DCA object, which holds sixteen levels with their mutes, listens and fader-to-zero
 * flags and the shared listen settings, and the main PAFL gains. Values go in as single parameter
 * messages or as complete status records, and the tests check the stored state, the mixers that
 * follow it and who is informed. A fake mix mixer stands in for the output side where listens are
 * suspended. Levels are signed 1/256 dB inside the objects and in DCA records, but single
 * parameter messages carry them as offset words.
 */
#include "model/audio/audiotesthelpers.h"
#include "model/audio/mainpaflgains.h"
#include "model/scenes/scenesafemanager.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/services/datafolders.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_dcalevelsandmutes {

using vxaudiotest::Level;
using vxaudiotest::sMixerRig;
using vxaudiotest::Word;
using vxtest::cReportCapture;

// Level words are the signed level plus 0x8000, so 0 dB is 0x8000, +16 dB (0x1000) is 0x9000 and
// -10 dB (-2560) is 0x7600.
constexpr UWORD kZeroDB = 0x8000;
constexpr UWORD kListenStatusMethod = MethodOf(cParameterIndex(cDCALevelsAndMutes::kListenStatusParam));

// The listen side of a mix mixer: one output-side listen flag (an aux) that can be suspended, and
// one input-side listen flag (a group).
class cFakeMixMixer : public cDCAMixMixer
{
public:
    void SetDCALevel(UBYTE, SWORD) override {}
    void SetDCAMute(UBYTE, bool) override {}
    void SetDCAListen(UBYTE, bool) override {}
    void ClearAllListens() override { mAuxListen = false; }
    // Constant, so in these tests an input-side listen can come from the rig's input mixer but not
    // from this fake.
    bool IsInputSideListened() const override { return false; }
    bool IsOutputSideListened() const override { return mAuxListen; }
    bool IsDCAInUse(UBYTE) const override { return false; }
    void SetInputAFL(bool) override {}
    void SetOutputAFL(bool on) override { mOutputAFL = on; }
    void SuspendPAFL() override
    {
        // Saves the flag before clearing it. A second suspend without a restore between them would
        // save the cleared flag and lose the listen.
        ++mSuspends;
        mSaved = mAuxListen;
        mAuxListen = false;
    }
    void RestorePAFL() override
    {
        ++mRestores;
        mAuxListen = mSaved;
    }
    void SetNoListenActive(bool none) override { mNoListen = none; }

    // The mix mixer switching its aux listen on (as a listen parameter write does).
    void ListenAux(cDCALevelsAndMutes& dcas)
    {
        // The order matters: the DCA object hears of the new listen while the flag is still
        // unchanged, then the suspended listens are discarded so that no later restore can
        // overwrite the flag, and the status is updated last, when IsOutputSideListened() already
        // returns true.
        dcas.PAFLSelected(false);
        if (dcas.IsSuspended())
            dcas.DiscardSuspendedPAFL();
        mAuxListen = true;
        dcas.UpdatePAFLStatus(0, 0, 0);
    }

    bool mAuxListen = false;
    bool mSaved = false;
    bool mNoListen = true;
    bool mOutputAFL = false;
    // The counters show what the flag cannot: after a discard and after a restore the aux listen
    // is on in both cases.
    int mSuspends = 0;
    int mRestores = 0;
};

// A version-2 status: every DCA unmuted, fader-to-zero off, at `level`; DCA 4 at `level4`.
std::vector<UBYTE> DCAStatus(UBYTE version, SWORD level, SWORD level4)
{
    // One version byte, then per DCA the mute, the fader-to-zero flag in version 2 only, and the
    // level. That makes 1 + 16 x 4 = 65 bytes for version 2 and 1 + 16 x 3 = 49 for any other.
    std::vector<UBYTE> status { version };
    for (int dca = 0; dca < 16; ++dca) {
        const SWORD value = dca == 4 ? level4 : level;
        status.push_back(0);
        if (version == 2)
            status.push_back(0);
        // High byte first, and the plain signed level without the 0x8000 offset: -1280 goes out as
        // FB 00.
        status.push_back(UBYTE(UWORD(value) >> 8));
        status.push_back(UBYTE(value));
    }
    return status;
}

class tst_dcalevelsandmutes : public QObject
{
    Q_OBJECT

private slots:
    void freshBatteryBackedStateAndItsKeepingAcrossARestart()
    {
        vxtest::cTemporaryDataTree tree;
        QVERIFY(tree.IsValid());
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe sender("Sender");
        {
            // Leaving this scope destroys the DCA object first and then its SRAM manager. The
            // second pair below therefore starts from the file alone.
            cBatteryBackedSRAMManager sram(GetAudioCoreSRAMFile(), 0x1000, false);
            cDCALevelsAndMutes dcas(&sram);
            // Pins the size of the stored block, so a change of its layout shows up here.
            QCOMPARE(sram.GetAllocatedSize(), std::size_t(151));
            for (UBYTE dca = 0; dca < 16; ++dca) {
                QCOMPARE(dcas.GetLevel(dca), SWORD(0));
                QVERIFY(!dcas.IsMuted(dca) && !dcas.IsListened(dca) && !dcas.IsFaderToZero(dca));
            }
            QVERIFY(dcas.IsOutputAFL());
            QVERIFY(!dcas.IsInputAFL());
            QVERIFY(!dcas.IsAdditive());
            // Parameters 0 to 15 are the levels, 16 to 31 the mutes, and 54 is output AFL. The
            // three values (-10 dB, muted, off) all differ from the fresh state checked above, so
            // finding them after the restart proves that they were kept.
            runtime.Post(vxtest::MakeMessage(dcas.GetHandle(), MethodOf(cParameterIndex(7)), Level(-2560), sender.GetHandle()));
            runtime.Post(vxtest::MakeMessage(dcas.GetHandle(), MethodOf(cParameterIndex(16)) + 7, { 1 }, sender.GetHandle()));
            runtime.Post(vxtest::MakeMessage(dcas.GetHandle(), MethodOf(cParameterIndex(54)), { 0 }, sender.GetHandle()));
            // Posted messages wait in a queue. Without the drain the object would be gone before
            // it had handled them.
            runtime.Drain();
        }
        cBatteryBackedSRAMManager sram(GetAudioCoreSRAMFile(), 0x1000, false);
        cDCALevelsAndMutes dcas(&sram);
        QCOMPARE(dcas.GetLevel(7), SWORD(-2560));
        QVERIFY(dcas.IsMuted(7));
        QVERIFY(!dcas.IsOutputAFL());
        // The neighbouring DCA still has its fresh level, so the values came back at the right
        // index.
        QCOMPARE(dcas.GetLevel(6), SWORD(0));
    }

    void aNewListenReplacesTheOthersUnlessAdditive_data()
    {
        QTest::addColumn<bool>("additive");
        QTest::newRow("additive off") << false;
        QTest::newRow("additive on") << true;
    }
    void aNewListenReplacesTheOthersUnlessAdditive()
    {
        QFETCH(bool, additive);
        sMixerRig rig;
        // Sent in both rows, so the test does not depend on the default of the additive setting.
        rig.SendDCA(cDCALevelsAndMutes::kAdditiveParam, { UBYTE(additive ? 1 : 0) });
        rig.Watch(rig.Mixer(), cInputMixer::kListenBase + 3);
        rig.Watch(*rig.dcas, kListenStatusMethod);
        rig.SendMixer(cInputMixer::kListenBase + 3, { 1 });
        QCOMPARE(rig.watcher.ReceivedWithMethod(kListenStatusMethod).back().GetLength(), UWORD(4));
        // The status is four bytes, and with one input listened the first is 1 and the others 0.
        QCOMPARE(rig.watcher.ReceivedWithMethod(kListenStatusMethod).back().GetULONG(0), ULONG(0x01000000));

        // A listen on a DCA competes with one on an input channel: with additive off, input 3
        // loses its listen although another object was switched on.
        rig.SendDCA(cDCALevelsAndMutes::kListenParam + 2, { 1 });
        QVERIFY(rig.dcas->IsListened(2));
        QCOMPARE(rig.Mixer().GetInputAttributes(3).mListen != 0, additive);
        // The input's own write, then (replaced) its switching off.
        std::vector<UWORD> expected { 1 };
        if (!additive)
            expected.push_back(0);
        QCOMPARE(rig.Informed(cInputMixer::kListenBase + 3, false), expected);
        // The listen row of the matrix follows the flag: 0 dB while input 3 is still listened,
        // -32767 once it has been replaced.
        QCOMPARE(rig.Mixer().GetCrosspoint(3, cMixer::kListenLeftRow), SWORD(additive ? 0 : -32767));
    }

    void anInputListenSuspendsOutputListensUntilItGoes()
    {
        sMixerRig rig;
        cFakeMixMixer mix;
        rig.dcas->SetMixMixer(&mix);
        // With additive off a new listen would replace the others. Turning it on keeps that apart
        // from the suspending tested here.
        rig.SendDCA(cDCALevelsAndMutes::kAdditiveParam, { 1 });
        mix.ListenAux(*rig.dcas);
        QVERIFY(rig.dcas->IsOutputSideListenActive());

        rig.SendMixer(cInputMixer::kListenBase + 0, { 1 });
        QCOMPARE(mix.mSuspends, 1);
        QVERIFY(!mix.mAuxListen);
        QVERIFY(rig.dcas->IsInputSideListenActive());
        // The last input listen goes, so the aux listen comes back exactly once and nothing stays
        // suspended.
        rig.SendMixer(cInputMixer::kListenBase + 0, { 0 });
        QCOMPARE(mix.mRestores, 1);
        QVERIFY(mix.mAuxListen);
        QVERIFY(!rig.dcas->IsSuspended());

        // An output listen switched on meanwhile discards the suspended ones.
        rig.SendMixer(cInputMixer::kListenBase + 0, { 1 });
        mix.ListenAux(*rig.dcas);
        rig.SendMixer(cInputMixer::kListenBase + 0, { 0 });
        // Still 1 from the first half. The count has to decide here, because the aux listen is on
        // whether it was restored or newly switched on.
        QCOMPARE(mix.mRestores, 1);
        // The rig outlives the fake, which was declared after it, so the pointer is taken back
        // before the fake is destroyed.
        rig.dcas->SetMixMixer(nullptr);
    }

    void faderToZeroHoldsTheLevelAtZeroDB()
    {
        sMixerRig rig;
        rig.Watch(*rig.dcas, MethodOf(cParameterIndex(2)), true);
        rig.SendDCA(2, Level(-2560));
        // The level is set first, so the flag has something to override: -10 dB becomes 0 dB in
        // the DCA object and in the input mixer, and subscribers get the word 0x8000.
        rig.SendDCA(cDCALevelsAndMutes::kFaderToZeroParam + 2, { 1 });
        QCOMPARE(rig.dcas->GetLevel(2), SWORD(0));
        QCOMPARE(rig.Mixer().GetDCALevel(2), SWORD(0));
        QCOMPARE(rig.Informed(MethodOf(cParameterIndex(2))).back(), kZeroDB);

        // A new level is refused: the sender is told 0 dB, each time; the others are not told the
        // unchanged 0 dB again and again.
        for (int round = 0; round < 2; ++round) {
            rig.sender.Clear();
            rig.watcher.Clear();
            rig.SendDCA(2, Level(-2560));
            QCOMPARE(rig.dcas->GetLevel(2), SWORD(0));
            QCOMPARE(rig.sender.ReceivedWithMethod(MethodOf(cParameterIndex(2))).size(), std::size_t(1));
            QCOMPARE(vxaudiotest::FirstWord(rig.sender.ReceivedWithMethod(MethodOf(cParameterIndex(2)))[0]), kZeroDB);
            // The first round leaves open whether the watcher hears the unchanged level once. From
            // the second on it must hear nothing.
            if (round == 1)
                QVERIFY(rig.watcher.Received().empty());
        }
        // 0 dB itself changes nothing and informs nobody.
        rig.watcher.Clear();
        rig.sender.Clear();
        // Unlike the refused level above, this word equals the held one, so there is nothing to
        // correct and even the sender gets no answer.
        rig.SendDCA(2, Word(kZeroDB));
        QVERIFY(rig.watcher.Received().empty() && rig.sender.Received().empty());
    }

    // A DCA level is taken as it comes, above the top of the fader too, from a write and from a
    // recalled status alike: stored, told the other subscribers as the word, its writer nothing.
    void levelsAreTakenAsTheyCome_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("level"); // 1/256 dB
        QTest::addColumn<int>("told");
        // Each told word is the level plus 0x8000: 0x0A00 is 2560 / 256 = 10 dB and is told as
        // 0x8A00, and the highest level 0x7FFF gives 0xFFFF.
        QTest::newRow("write +16 dB") << false << 0x1000 << 0x9000;
        QTest::newRow("write the top word") << false << 0x7FFF << 0xFFFF;
        QTest::newRow("write +10 dB") << false << 0x0A00 << 0x8A00;
        QTest::newRow("recall +16 dB") << true << 0x1000 << 0x9000;
    }
    void levelsAreTakenAsTheyCome()
    {
        QFETCH(bool, recall);
        QFETCH(int, level);
        QFETCH(int, told);
        sMixerRig rig;
        const UWORD method = MethodOf(cParameterIndex(4));
        rig.Watch(*rig.dcas, method, true);
        vxtest::cReportCapture reports;
        if (recall)
            rig.Send(*rig.dcas, M_ALL_SET_CURRENT_STORE, DCAStatus(2, 0, SWORD(level)));
        else
            rig.SendDCA(4, Word(UWORD(told)));
        QCOMPARE(int(rig.dcas->GetLevel(4)), level);
        QCOMPARE(rig.Informed(method), std::vector<UWORD> { UWORD(told) });
        // A writer is not told its own value. A recall arrives as a different method, so its
        // sender is told the level like any other subscriber.
        QCOMPARE(rig.sender.ReceivedWithMethod(method).size(), std::size_t(recall ? 1 : 0));
        QVERIFY(reports.Errors().empty());
        // The mixers take the level too.
        QCOMPARE(int(rig.Mixer().GetDCALevel(4)), level);
    }

    // A flag byte 2 is on, informed to the others as 1 (a mute and the listen settings without a
    // word, a listen and a fader-to-zero flag reported as the conversion to bool reports it), and
    // a following 0 is a change.
    void aFlagIsOnForAnyByteButZero_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<bool>("reported");
        // The offsets show the parameter layout: mutes from 16, listens from 32, additive at 48,
        // input and output AFL at 53 and 54, fader to zero from 55. The rows with + 5 address DCA
        // 5.
        QTest::newRow("mute") << 16 + 5 << false;
        QTest::newRow("listen") << 32 + 5 << true;
        QTest::newRow("additive listen") << 48 << false;
        QTest::newRow("input AFL") << 53 << false;
        QTest::newRow("output AFL") << 54 << false;
        QTest::newRow("fader to zero") << 55 + 5 << true;
    }

    void aFlagIsOnForAnyByteButZero()
    {
        QFETCH(int, parameter);
        QFETCH(bool, reported);
        sMixerRig rig;
        // The extra check expects DCA 5 to be muted in the mute row and in no other, which catches
        // a parameter number decoded into the wrong group.
        vxaudiotest::ExpectFlagByteTwoIsOn(rig, *rig.dcas, MethodOf(cParameterIndex(UWORD(parameter))), reported,
                                           [&] { QCOMPARE(rig.dcas->IsMuted(5), parameter == 16 + 5); });
        QVERIFY(!rig.dcas->IsMuted(5));
    }

    void statusesAreReadInBothVersionsUnderTheGuards()
    {
        sMixerRig rig;
        // Scene safes in which DCA 4's level is safe.
        cSceneSafeManager safes("Test Scene Safes", nullptr, 0, 0, false);
        // The offset 32 + 4 reaches the level flag of DCA 4, which the next line confirms before
        // the test relies on it.
        rig.Send(safes, MethodOf(cParameterIndex(cSceneSafeManager::kDCAParameters)) + 32 + 4, { 1 });
        QVERIFY(safes.GetDCAFlags(4).mLevel != 0);
        rig.dcas->SetSceneSafeManagers(&safes, nullptr);
        rig.SendDCA(cDCALevelsAndMutes::kFaderToZeroParam + 9, { 1 });

        // Method 14: DCA 4's level is safe.
        const std::vector<UBYTE> v2 = DCAStatus(2, -1280, -256);
        rig.Send(*rig.dcas, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, v2);
        QCOMPARE(rig.dcas->GetLevel(3), SWORD(-1280));
        QCOMPARE(rig.dcas->GetLevel(4), SWORD(0));
        // The record carries a 0 for the fader-to-zero flag, which switches it off and lets the
        // recalled level stand.
        QVERIFY(!rig.dcas->IsFaderToZero(9));
        // A recalled level is applied even where fader to zero was on.
        QCOMPARE(rig.dcas->GetLevel(9), SWORD(-1280));
        // Method 10 ignores the safes.
        rig.Send(*rig.dcas, M_ALL_SET_CURRENT_STORE, v2);
        QCOMPARE(rig.dcas->GetLevel(4), SWORD(-256));

        // The answer is version 2: mute, fader to zero, level per DCA.
        rig.Send(*rig.dcas, M_ALL_GET_CURRENT_STORE, {});
        const std::vector<cVXNetMessage> replies = rig.sender.ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(int(replies.size()), 1);
        // The length is checked before 65 bytes are read from the payload. The reply equals the
        // record just recalled, so reading and writing use the same layout.
        QCOMPARE(replies[0].GetLength(), UWORD(65));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(replies[0].GetPayloadPointer(0)), 65),
                 QByteArray(reinterpret_cast<const char*>(v2.data()), 65));

        // Version 1 clears fader to zero; other versions and short records apply nothing.
        rig.SendDCA(cDCALevelsAndMutes::kFaderToZeroParam + 1, { 1 });
        // A version 1 record has no fader-to-zero bytes, so the flag set just above has to be
        // cleared by the recall itself. It also brings DCA 3 to 0 dB, the reference for the
        // refused records below.
        rig.Send(*rig.dcas, M_ALL_SET_CURRENT_STORE, DCAStatus(1, 0, 0));
        QVERIFY(!rig.dcas->IsFaderToZero(1));
        QCOMPARE(rig.dcas->GetLevel(3), SWORD(0));
        cReportCapture reports;
        // -2 dB differs from the 0 dB now held, so a refused record that was applied even in part
        // would show at DCA 3.
        rig.Send(*rig.dcas, M_ALL_SET_CURRENT_STORE, DCAStatus(3, -512, -512));
        std::vector<UBYTE> cut = DCAStatus(2, -512, -512);
        // One byte short: 64 instead of 65.
        cut.pop_back();
        rig.Send(*rig.dcas, M_ALL_SET_CURRENT_STORE, cut);
        QCOMPARE(reports.CountErrors(QStringLiteral("Version number mismatch, Version  = 3")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("version 2 status of 64 bytes is short")), 1);
        QCOMPARE(rig.dcas->GetLevel(3), SWORD(0));
        // The scene safes are destroyed before the rig, so the DCA object must let go of them
        // first.
        rig.dcas->SetSceneSafeManagers(nullptr, nullptr);
    }

    void theMainPAFLGainsAreStoredInformedAndRecalled()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe sender("Sender");
        vxtest::cRecordingProbe watcher("Watcher", 8);
        cMainPAFLGains gains(nullptr);
        runtime.Subscribe(gains, MethodOf(cParameterIndex(4)), watcher, MethodOf(cParameterIndex(4)));
        runtime.Post(vxtest::MakeMessage(gains.GetHandle(), MethodOf(cParameterIndex(4)), Word(0x7000), sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(gains.GetGain(4), UWORD(0x7000));
        QCOMPARE(watcher.Count(MethodOf(cParameterIndex(4))), 1);

        runtime.Post(vxtest::MakeMessage(gains.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, sender.GetHandle()));
        runtime.Drain();
        const cVXNetMessage status = sender.ReceivedWithMethod(M_REPLY_OK).at(0);
        // The record is a version byte and six words in the order of gains 0, 3, 1, 4, 2, 5. Gain
        // 4 is therefore the fourth word, not the fifth.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(status.GetPayloadPointer(0)), status.GetLength()),
                 QByteArray::fromHex("01" "00000000" "00007000" "00000000"));

        runtime.Post(vxtest::MakeMessage(gains.GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                                         { 1, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6 }, sender.GetHandle()));
        runtime.Drain();
        // Undoes that order: gain p is word p / 3 + 2 x (p % 3), counted from 0, and the words
        // hold 1 to 6. Gain 4 is word 1 + 2 = 3 and reads 4, gain 2 is word 4 and reads 5.
        for (UBYTE parameter = 0; parameter < 6; ++parameter)
            QCOMPARE(gains.GetGain(parameter), UWORD(parameter / 3 + 1 + 2 * (parameter % 3)));
        // One message for the single write and one for the recall, which changed gain 4 from
        // 0x7000 to 4.
        QCOMPARE(watcher.Count(MethodOf(cParameterIndex(4))), 2);
    }

    // A gain is stored and reported as received, whatever its word: above 0 dB too.
    void theMainPAFLGainsTakeAnyWord()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe sender("Sender");
        vxtest::cRecordingProbe watcher("Watcher", 8);
        cMainPAFLGains gains(nullptr);
        const UWORD method = MethodOf(cParameterIndex(1));
        runtime.Subscribe(gains, method, watcher, method);
        // The sender subscribes to the gain it writes, so the zero count at the end means it was
        // passed over and not merely unsubscribed.
        runtime.Subscribe(gains, method, sender, method);
        vxtest::cReportCapture reports;
        // +16 dB, the highest word, and one step above 0 dB.
        const std::vector<UWORD> words { 0x9000, 0xFFFF, 0x8001 };
        for (UWORD word : words) {
            runtime.Post(vxtest::MakeMessage(gains.GetHandle(), method, Word(word), sender.GetHandle()));
            // Draining after each word lets the stored gain be checked before the next one
            // replaces it.
            runtime.Drain();
            QCOMPARE(gains.GetGain(1), word);
        }
        std::vector<UWORD> told;
        for (const cVXNetMessage& message : watcher.ReceivedWithMethod(method))
            told.push_back(message.GetUWORD(0));
        // Comparing the whole list also proves the order and that no word was dropped or told
        // twice.
        QCOMPARE(told, words);
        QCOMPARE(sender.Count(method), 0);
        QVERIFY(reports.Errors().isEmpty());
    }
};

VX_TEST_CLASS(tst_dcalevelsandmutes)

} // namespace tst_dcalevelsandmutes

#include "tst_dcalevelsandmutes.moc"
