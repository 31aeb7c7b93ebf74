/*
 * Checks the status, the message that carries the mixer's whole state, and how single writes are
 * told to others. A status is requested through the rig, turned into plain bytes, edited where a
 * case needs it and sent back as a recall; the effect is then read from the mix records and from
 * the subscribers' messages. The remaining tests send one parameter at a time and look at who
 * hears of it: subscribers, the writer, ganged mixes or the MIDI reporter. The byte offsets used
 * here follow the layout that OlderStatus walks through.
 */
#include "model/audio/mixsidetesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_mixmixerstatus {

using vxaudiotest::cRecordingMIDIReporter;
using vxaudiotest::Level;
using vxaudiotest::MixMethod;
using vxaudiotest::MixTestConfiguration;
using vxaudiotest::SendMethod;
using vxaudiotest::sMixSideRig;
using vxaudiotest::Word;
using vxtest::cReportCapture;
using M = cMixMixer;

// Copies the bytes so that they can be edited and outlive the message. A null pointer gives an
// empty vector instead of a range built on it.
std::vector<UBYTE> Payload(const cVXNetMessage& message)
{
    const UBYTE* bytes = message.GetPayloadPointer(0);
    return bytes ? std::vector<UBYTE>(bytes, bytes + message.GetLength()) : std::vector<UBYTE> {};
}

// A version-4 status turned into version 3 (no main mono assignment) or 2 (nor the balance): the
// trailer of every mix loses those bytes.
std::vector<UBYTE> OlderStatus(const std::vector<UBYTE>& status, UBYTE version)
{
    // Bytes 1 to 6 hold the counts in pairs, one pair per kind of mix, and byte 7 counts the
    // mains. A stereo mix counts once, as it has a single entry in the status.
    const int groups = status[1] + status[2];
    const int auxes = status[3] + status[4];
    const int matrices = status[5] + status[6];
    const int mains = status[7];
    std::vector<UBYTE> older(status.begin(), status.begin() + 8);
    older[0] = version;
    // This is the read position in the full status. Each pass must move it by one whole entry, or
    // the next mix would be read from the wrong place.
    std::size_t at = 8;
    for (int mix = 0; mix < groups + auxes + mains + matrices; ++mix) {
        const bool group = mix < groups;
        const bool matrix = mix >= groups + auxes + mains;
        // A send record is 5 bytes. A group has one for each aux and each matrix, an aux or a main
        // one for each matrix, and a matrix none. With three auxes and three matrices a group has
        // 30 bytes of sends and an aux 15.
        const std::size_t sends = 5 * ((group ? auxes : 0) + (matrix ? 0 : matrices));
        older.insert(older.end(), status.begin() + at, status.begin() + at + sends);
        at += sends;
        // The loop header steps the read position too, so a byte left out by continue is still
        // passed over in the source.
        for (int i = 0; i < 25; ++i, ++at) {
            // Trailer byte 1 is the main mono assignment, missing from both older versions; byte 6
            // is the balance, missing from version 2 only.
            if (i == 1 || (version == 2 && i == 6))
                continue;
            older.push_back(status[at]);
        }
    }
    // The default status has 408 bytes and 10 entries, so version 3 comes to 398 bytes and version
    // 2 to 388.
    return older;
}

// A status has one entry for a stereo mix where the mixer keeps two records, so several checks
// write the left record and read the right one: 2 and 3, 6 and 7, 8 and 9, 12 and 13.
class tst_mixmixerstatus : public QObject
{
    Q_OBJECT

private slots:
    void aStatusIsSizedFromItsCounts_data()
    {
        QTest::addColumn<sMixerConfigurationSettings>("configuration");
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("size");
        // 8 + 25 (G + A + M + X) + 5 (G A + (G + A + M) X)
        QTest::newRow("LR: G 3, A 3, M 1, X 3") << MixTestConfiguration() << 1 << 8 + 25 * 10 + 5 * (9 + 7 * 3);
        // Left, right and mono go out as three entries, where plain LR sends its pair as one: 8 +
        // 300 + 180 = 488 bytes.
        QTest::newRow("LR+M: the mains count 3") << MixTestConfiguration(MAIN_MIX_LR_M) << 3
                                                 << 8 + 25 * 12 + 5 * (9 + 9 * 3);
        // Four groups and two auxes with no matrix or main: 8 + 150 + 40 = 198 bytes. The send
        // part is then the groups' sends to the auxes alone.
        QTest::newRow("no mains, no matrices") << vxtest::MakeMixerConfiguration(4, 0, 0, 0, 2, 0, MAIN_MIX_NONE, 0, 0)
                                               << 0 << 8 + 25 * 6 + 5 * 8;
    }
    void aStatusIsSizedFromItsCounts()
    {
        QFETCH(sMixerConfigurationSettings, configuration);
        QFETCH(int, mains);
        QFETCH(int, size);
        sMixSideRig rig(configuration);
        const cVXNetMessage status = rig.MixStatus();
        QCOMPARE(int(status.GetLength()), size);
        QCOMPARE(int(status.GetUBYTE(0)), 4);
        QCOMPARE(int(status.GetUBYTE(7)), mains);
    }

    void aStatusCarriesEveryMixToAnotherMixer()
    {
        // One router at a time: the status is taken, then the first mixer goes.
        std::vector<UBYTE> status;
        {
            sMixSideRig from;
            from.SendMix(MixMethod(M::kFaderBase, 2), Level(-256));
            from.SendMix(MixMethod(M::kMainAssignBase, 2), { 1 });
            from.SendMix(MixMethod(M::kMainPanBase, 0), Word(20));
            from.SendMix(MixMethod(M::kMuteBase, 4), { 1 });
            from.SendMix(MixMethod(M::kBalanceBase, 6), Word(50));
            from.SendMix(SendMethod(M::kGroupSendLevelBase, 1, 6), Level(-512));
            from.SendMix(SendMethod(M::kGroupSendPanBase, 1, 6), Word(10));
            from.SendMix(SendMethod(M::kMatrixPreFadeBase, 8, 12), { 1 });
            // 20 * 7 + 11 is DCA 7 with mix 11, the second mono matrix.
            from.SendMix(M::kDCAAssignBase + 20 * 7 + 11, { 1 });
            status = Payload(from.MixStatus());
        }

        sMixSideRig to;
        // Watched before the recall, to show that a recalled value is told to subscribers just as
        // a written one is.
        to.Watch(to.Mix(), MixMethod(M::kFaderBase, 2));
        to.Send(to.Mix(), M_ALL_SET_CURRENT_STORE, status);
        const cMixMixer& mixer = to.Mix();
        QCOMPARE(mixer.GetMixAttributes(3).mFader.mCurrent, SWORD(-256)); // the right record too
        QCOMPARE(to.Informed(MixMethod(M::kFaderBase, 2)), std::vector<UWORD> { SWORDToUWORD(-256) });
        QCOMPARE(int(mixer.GetMixAttributes(3).mMainAssign), 1);
        QCOMPARE(int(mixer.GetMixAttributes(0).mMainPan.GetPosition()), 20);
        QCOMPARE(int(mixer.GetMixAttributes(4).mMute), 1);
        QCOMPARE(int(mixer.GetMixAttributes(7).mBalance), 50);
        // The level was written for aux 6 and is read for aux 7: the right record follows on the
        // destination's side as well.
        QCOMPARE(mixer.GetMixAttributes(1).mGroupSendLevel[7].mCurrent, SWORD(-512));
        QCOMPARE(int(mixer.GetMixAttributes(1).mGroupSendPan[6].GetPosition()), 10);
        // Both ends are stereo: main 8 to matrix 12 was written, and 9 to 13 is read.
        QCOMPARE(int(mixer.GetMixAttributes(9).mMatrixPreFade[13]), 1);
        QCOMPARE(int(mixer.GetMixAttributes(11).mDCAAssign[7]), 1);
        // The crosspoints follow: the stereo group on main left.
        QCOMPARE(mixer.GetCrosspoint(2, 8), SWORD(-256));
        // Asking the second mixer for its own status compares the fields that have no check of
        // their own above.
        QCOMPARE(Payload(to.MixStatus()), status);
    }

    void olderStatusesLeaveOutTheirMissingBytes()
    {
        sMixSideRig rig;
        // The order matters: the status is taken with the mono assignment on, the balance at the
        // centre and fader 1 off. All three are then changed, so each shows afterwards whether it
        // was read or left alone.
        rig.SendMix(MixMethod(M::kMainMonoAssignBase, 0), { 1 });
        const std::vector<UBYTE> status = Payload(rig.MixStatus());
        rig.SendMix(MixMethod(M::kBalanceBase, 6), Word(10));
        rig.SendMix(MixMethod(M::kMainMonoAssignBase, 0), { 0 });
        rig.SendMix(MixMethod(M::kFaderBase, 1), Level(-100));

        // Version 3: the balance is read, the main mono assignment left as it is.
        rig.Send(rig.Mix(), M_ALL_SET_CURRENT_STORE, OlderStatus(status, 3));
        QCOMPARE(int(rig.Mix().GetMixAttributes(6).mBalance), 37);
        QCOMPARE(int(rig.Mix().GetMixAttributes(0).mMainMonoAssign), 0);
        // Fader 1 belongs to the second entry, so finding it off again shows that the reading
        // stays in step after the shorter first entry.
        QCOMPARE(rig.Mix().GetMixAttributes(1).mFader.mCurrent, SWORD(kLevelOff));

        // Version 2: every balance goes to the centre.
        rig.SendMix(MixMethod(M::kBalanceBase, 6), Word(10));
        // The version 3 recall has put the balance of mix 6 back to 37, so it is moved away again;
        // mix 8 does the same for the mains.
        rig.SendMix(MixMethod(M::kBalanceBase, 8), Word(70));
        rig.Send(rig.Mix(), M_ALL_SET_CURRENT_STORE, OlderStatus(status, 2));
        QCOMPARE(int(rig.Mix().GetMixAttributes(6).mBalance), 37);
        QCOMPARE(int(rig.Mix().GetMixAttributes(9).mBalance), 37);
        // The gain has to follow the position: at the centre the left side is back at 0 dB, after
        // the cut that position 70 gave it.
        QCOMPARE(rig.Mix().GetMixAttributes(8).mBalanceLeftGain, SWORD(0));
        QCOMPARE(int(rig.Mix().GetMixAttributes(0).mMainMonoAssign), 0);
    }

    void aStatusFromMoreGroupsAppliesTheCommonPartAndSkipsTheRest()
    {
        // 4 mono groups: records 0-3, the stereo group 4/5, the mono auxes 6, 7.
        std::vector<UBYTE> status;
        {
            sMixSideRig from(vxtest::MakeMixerConfiguration(4, 1, 1, 1, 2, 1, MAIN_MIX_LR, 1, 2));
            // The levels are -256, -512, -768 and -1024, no two alike, so an entry that lands on
            // the wrong mix shows.
            for (UBYTE group = 0; group < 4; ++group)
                from.SendMix(MixMethod(M::kFaderBase, group), Level(SWORD(-256 * (group + 1))));
            from.SendMix(MixMethod(M::kFaderBase, 4), Level(-2560));
            // The fourth group's send to the first mono aux, which is record 6 here and record 4
            // in the receiver.
            from.SendMix(SendMethod(M::kGroupSendLevelBase, 3, 6), Level(-3000));
            from.SendMix(MixMethod(M::kFaderBase, 7), Level(-3072));
            status = Payload(from.MixStatus());
        }

        // The receiver has only two mono groups, so entries are matched by kind and place within
        // the kind, not by record number: the stereo group moves from record 4 to 2 and the second
        // mono aux from 7 to 5.
        sMixSideRig to;
        to.Send(to.Mix(), M_ALL_SET_CURRENT_STORE, status);
        const cMixMixer& mixer = to.Mix();
        QCOMPARE(mixer.GetMixAttributes(0).mFader.mCurrent, SWORD(-256));
        QCOMPARE(mixer.GetMixAttributes(1).mFader.mCurrent, SWORD(-512));
        // The third and fourth entries are read and dropped with their send records.
        QCOMPARE(mixer.GetMixAttributes(2).mFader.mCurrent, SWORD(-2560));
        QCOMPARE(mixer.GetMixAttributes(5).mFader.mCurrent, SWORD(-3072));
        // The dropped send could have landed on another mix, so the column of aux 4 is searched
        // for it in all records.
        for (UBYTE mix = 0; mix < cMixMixer::kNumberOfMixes; ++mix)
            QCOMPARE(mixer.GetMixAttributes(mix).mGroupSendLevel[4].mCurrent, SWORD(kLevelOff));
    }

    void aBadStatusIsReportedAndAppliesNothing_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("report");
        // The cut comes off the end of a 408-byte status: 1 leaves 407 bytes, and 400 leaves only
        // the 8 header bytes, which still hold the counts that tell the size needed.
        QTest::newRow("one byte short") << 4 << 1 << "is short: its counts need 408";
        QTest::newRow("only a header") << 4 << 400 << "is short";
        QTest::newRow("version 5") << 5 << 0 << "Version number mismatch";
        QTest::newRow("version 1") << 1 << 0 << "Version number mismatch";
    }
    void aBadStatusIsReportedAndAppliesNothing()
    {
        QFETCH(int, version);
        QFETCH(int, cut);
        QFETCH(QString, report);
        sMixSideRig rig;
        std::vector<UBYTE> status = Payload(rig.MixStatus());
        status[0] = UBYTE(version);
        // A status holds levels as signed words, so two zero bytes are 0 dB. Offset 41 lies after
        // the header, six send records and three trailer bytes. If the entry were applied, the
        // fader would read 0 instead of off.
        status[8 + 5 * 6 + 3] = 0x00; // group 0's fader: 0 dB
        status[8 + 5 * 6 + 4] = 0x00;
        status.resize(status.size() - std::size_t(cut));
        cReportCapture reports;
        rig.Send(rig.Mix(), M_ALL_SET_CURRENT_STORE, status);
        QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        QCOMPARE(rig.Mix().GetMixAttributes(0).mFader.mCurrent, SWORD(kLevelOff));
    }

    void theDCAMembershipParametersAreDCAMajor()
    {
        sMixSideRig rig;
        rig.Watch(rig.Mix(), MixMethod(M::kDCAMutedBase, 5));
        // The index is 20 times the DCA plus the mix, so this is DCA 3, mix 5. The swapped cell,
        // mix 3 in DCA 5, must stay 0.
        rig.SendMix(M::kDCAAssignBase + 20 * 3 + 5, { 1 });
        QCOMPARE(int(rig.Mix().GetMixAttributes(5).mDCAAssign[3]), 1);
        QCOMPARE(int(rig.Mix().GetMixAttributes(3).mDCAAssign[5]), 0);
        // Joining an unmuted DCA leaves the mix's DCA mute as it was: nobody is told it.
        QVERIFY(rig.Informed(MixMethod(M::kDCAMutedBase, 5), false).empty());
        // The mix's state changes through its DCA here, without a write to the mix, and its
        // subscribers still have to hear of it.
        rig.SendDCA(cDCALevelsAndMutes::kMuteParam + 3, { 1 });
        QVERIFY(rig.Mix().IsMixDCAMuted(5));
        QCOMPARE(rig.Informed(MixMethod(M::kDCAMutedBase, 5), false), (std::vector<UWORD> { 1 }));
    }

    void theAllGroupsSetterInformsOnlyTheGroupsItChanges()
    {
        sMixSideRig rig;
        // Sends start switched on, so groups 1 and 2 are turned off to give the setter something
        // to change. Group 0 keeps its 1 and so has nothing to tell.
        rig.SendMix(SendMethod(M::kGroupSendOnBase, 1, 4), { 0 });
        rig.SendMix(SendMethod(M::kGroupSendOnBase, 2, 4), { 0 });
        for (UBYTE group = 0; group < 4; ++group)
            rig.Watch(rig.Mix(), SendMethod(M::kGroupSendOnBase, group, 4));
        // The index is the destination alone: + 4 sets the send to aux 4 for all groups in one
        // write.
        rig.SendMix(M::kAllGroupSendOnBase + 4, { 1 });
        QVERIFY(rig.Informed(SendMethod(M::kGroupSendOnBase, 0, 4), false).empty());
        QCOMPARE(rig.Informed(SendMethod(M::kGroupSendOnBase, 1, 4), false), std::vector<UWORD> { 1 });
        QCOMPARE(rig.Informed(SendMethod(M::kGroupSendOnBase, 2, 4), false), std::vector<UWORD> { 1 });
        // The stereo group's right record followed its left one and is not informed again.
        QVERIFY(rig.Informed(SendMethod(M::kGroupSendOnBase, 3, 4), false).empty());
        // Silence on record 3 could also mean that it was missed, so its value is checked too.
        QCOMPARE(int(rig.Mix().GetMixAttributes(3).mGroupSendOn[4]), 1);
    }

    void writesAreEchoedToStageBoxMIDIAndItsSettersInform()
    {
        sMixSideRig rig;
        cRecordingMIDIReporter midi;
        rig.Mix().SetStageBoxMIDIManager(&midi);
        rig.SendMix(MixMethod(M::kFaderBase, 1), Level(-512));
        rig.SendMix(MixMethod(M::kMuteBase, 4), { 1 });
        rig.SendMix(MixMethod(M::kMainAssignBase, 0), { 1 });
        rig.SendMix(SendMethod(M::kGroupSendLevelBase, 0, 5), Level(-256));
        rig.SendMix(M::kDCAAssignBase + 20 * 2 + 6, { 1 });
        // A call holds the mix, then the other index or 0, then the value as sent. The DCA call
        // has mix 6 before DCA 2, the reverse of the parameter's order, 20 * 2 + 6.
        const std::vector<cRecordingMIDIReporter::sCall> expected {
            { "mixlevel", 1, 0, SWORDToUWORD(-512) }, { "mixmute", 4, 0, 1 },  { "mixmain", 0, 0, 1 },
            { "mixsend", 0, 5, SWORDToUWORD(-256) },  { "mixdca", 6, 2, 1 },
        };
        QVERIFY(midi.mCalls == expected);

        rig.Watch(rig.Mix(), SendMethod(M::kGroupSendLevelBase, 2, 5));
        // A change that comes in through this setter is told to subscribers but must not go back
        // to MIDI, so the number of calls stays at five.
        rig.Mix().SetGroupSendLevelFromRemote(2, 5, 0x7000);
        rig.runtime.Drain();
        // 45 is 20 * 2 + 5, the parameter that SendMethod gives for source 2 and destination 5.
        QCOMPARE(rig.Informed(M::kGroupSendLevelBase + 45), std::vector<UWORD> { 0x7000 });
        QCOMPARE(midi.mCalls.size(), expected.size());
        // midi is declared after rig and so is destroyed before it; the mixer must let go of the
        // pointer first.
        rig.Mix().SetStageBoxMIDIManager(nullptr);
    }

    void aGangMovesTheRoutingOfItsOtherMember()
    {
        sMixSideRig rig(MixTestConfiguration(), true);
        // The two mono groups, routing ganged.
        std::vector<UBYTE> gang(22, 0);
        // Byte 0 is the strip type, bytes 1 to 8 are the members, and the flags for what is ganged
        // start at byte 9. The six free places take 255, because the 0 they start with would name
        // group 0.
        gang[0] = STRIP_MONO_GROUP;
        gang[1] = 0;
        gang[2] = 1;
        for (int i = 3; i < 9; ++i)
            gang[std::size_t(i)] = 255;
        gang[9 + sChannelGang::GANG_ROUTING] = 1;
        rig.Send(*rig.gangs, MethodOf(cParameterIndex(0)), gang);
        rig.Watch(rig.Mix(), SendMethod(M::kGroupSendOnBase, 1, 4));
        // Off, then on: the send starts on, so a 1 alone would change nothing and tell nobody.
        rig.SendMix(SendMethod(M::kGroupSendOnBase, 0, 4), { 0 });
        rig.SendMix(SendMethod(M::kGroupSendOnBase, 0, 4), { 1 });
        QCOMPARE(rig.Informed(SendMethod(M::kGroupSendOnBase, 1, 4), false), (std::vector<UWORD> { 0, 1 }));
        QCOMPARE(int(rig.Mix().GetMixAttributes(1).mGroupSendOn[4]), 1);
        // Faders are not ganged here.
        rig.SendMix(MixMethod(M::kFaderBase, 0), Level(0));
        // The gang has only its routing flag set, so the second group's fader stays off while the
        // first goes to 0 dB.
        QCOMPARE(rig.Mix().GetMixAttributes(1).mFader.mCurrent, SWORD(kLevelOff));
    }

    void badWritesAreReportedAndChangeNothing()
    {
        sMixSideRig rig;
        cReportCapture reports;
        // Answered at once, so the bus knows what the watcher holds.
        rig.runtime.Subscribe(rig.Mix(), MixMethod(M::kPhaseBase, 3), rig.watcher, MixMethod(M::kPhaseBase, 3), 1);
        rig.watcher.Clear();
        // The four writes are refused for different reasons: too few bytes, a value out of range,
        // a parameter that is not implemented, and a state that follows from the DCAs and cannot
        // be written.
        rig.SendMix(MixMethod(M::kFaderBase, 0), { 0x80 });
        rig.SendMix(MixMethod(M::kMainPanBase, 0), Word(256));
        rig.SendMix(MixMethod(M::kPhaseBase, 3), { 1 });
        rig.SendMix(MixMethod(M::kDCAMutedBase, 3), { 1 });
        QVERIFY(reports.HasError(QStringLiteral("parameter 0x1280 needs 2 bytes, got 1")));
        // A position is kept x 256 in a word: 256 would wrap.
        QVERIFY(reports.HasError(QStringLiteral("value 256 for parameter 0x12E4 outside 0 to 255; dropped")));
        QVERIFY(reports.HasError(QStringLiteral("Mix Phase - NYI")));
        QVERIFY(reports.HasError(QStringLiteral("Unknown Method")));
        QCOMPARE(rig.Mix().GetMixAttributes(0).mFader.mCurrent, SWORD(kLevelOff));
        QCOMPARE(int(rig.Mix().GetMixAttributes(0).mMainPan.GetPosition()), 37);
        QCOMPARE(int(rig.Mix().GetMixAttributes(3).mPhase), 0);
        // The phase is not taken and the one kept is unchanged: another subscriber is told nothing.
        QCOMPARE(rig.Informed(MixMethod(M::kPhaseBase, 3), false), std::vector<UWORD> {});
    }

    // The phase is not implemented: any byte written is reported as such and stores nothing; the
    // writer alone is told the phase kept (when it wrote another), the other subscribers nothing.
    void aPhaseWriteIsReportedAndStoresNothing_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<bool>("writerTold");
        // 0 equals the phase kept, so the writer already holds the right value. After any of the
        // other bytes it holds a wrong one and has to be told 0.
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("255") << 255 << true;
    }
    void aPhaseWriteIsReportedAndStoresNothing()
    {
        QFETCH(int, written);
        QFETCH(bool, writerTold);
        sMixSideRig rig;
        const UWORD phase = MixMethod(M::kPhaseBase, 3);
        // Answered at once, so the bus knows what both hold.
        rig.runtime.Subscribe(rig.Mix(), phase, rig.watcher, phase, 1);
        // The writer is subscribed as well, because the test counts what it is told. ClearLogs
        // then removes the answers to both links, leaving only what the write causes.
        rig.runtime.Subscribe(rig.Mix(), phase, rig.sender, phase, 1);
        rig.runtime.Drain();
        rig.ClearLogs();
        cReportCapture reports;
        rig.SendMix(phase, { UBYTE(written) });
        QCOMPARE(reports.CountErrors(QStringLiteral("Mix Phase - NYI")), 1);
        // The count before this one looks for the text; this one rules out a second report of
        // another kind.
        QCOMPARE(int(reports.Errors().size()), 1);
        QCOMPARE(int(rig.Mix().GetMixAttributes(3).mPhase), 0);
        QVERIFY(rig.watcher.ReceivedWithMethod(phase).empty());
        const auto told = rig.sender.ReceivedWithMethod(phase);
        QCOMPARE(told.size(), std::size_t(writerTold ? 1 : 0));
        if (writerTold)
            QCOMPARE(int(told[0].GetUBYTE(0)), 0);
    }

    // Levels, crosspoints, positions and balances are taken as they come, from a peer's write and
    // from a recalled status alike: stored, told the other subscribers as written, the writer
    // nothing. A position past 74 is reported by the pan or balance law, which leaves the gains.
    void valuesAreTakenAsTheyCome_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("written"); // the word, or the status byte(s) at the mix's trailer
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("told");
        QTest::addColumn<QString>("report");
        // A level is stored without its offset: 0x9000 - 0x8000 = 0x1000, which is 16 * 256, and
        // it is told as 0x9000 again.
        QTest::newRow("write fader +16 dB") << false << int(MixMethod(M::kFaderBase, 0)) << 0x9000 << 0x1000
                                            << 0x9000 << QString();
        QTest::newRow("write group send level +16 dB") << false << int(SendMethod(M::kGroupSendLevelBase, 0, 4))
                                                       << 0x9000 << 0x1000 << 0x9000 << QString();
        QTest::newRow("write matrix send level +16 dB") << false << int(SendMethod(M::kMatrixSendLevelBase, 0, 10))
                                                        << 0x9000 << 0x1000 << 0x9000 << QString();
        // The index 32 * 8 + 2 is column 8, row 2. 0x9E00 - 0x8000 = 0x1E00, which is 30 * 256.
        QTest::newRow("write crosspoint +30 dB") << false << int(M::kCrosspointBase + 32 * 8 + 2) << 0x9E00 << 0x1E00
                                                 << 0x9E00 << QString();
        // A pan position is stored times 256, here 51200, and a balance as it is, so the two
        // differ in what is stored but not in what is told.
        QTest::newRow("write main pan 200") << false << int(MixMethod(M::kMainPanBase, 0)) << 200 << 200 * 256 << 200
                                            << QStringLiteral("Value Out of Range = 200");
        QTest::newRow("write balance 200") << false << int(MixMethod(M::kBalanceBase, 6)) << 200 << 200 << 200
                                           << QStringLiteral("Value Out of Range = 200");
        // A status carries the signed level, so 0x1000 is written directly and the offset appears
        // only in what is told.
        QTest::newRow("recall fader +16 dB") << true << int(MixMethod(M::kFaderBase, 0)) << 0x1000 << 0x1000 << 0x9000
                                             << QString();
        QTest::newRow("recall main pan 200") << true << int(MixMethod(M::kMainPanBase, 0)) << 200 << 200 * 256
                                             << 200 << QStringLiteral("Value Out of Range = 200");
        // Group 0 is mono, and a mono mix stores just the position. The balance law is not asked
        // for gains, so unlike the stereo aux above it gives no report.
        QTest::newRow("recall balance 200") << true << int(MixMethod(M::kBalanceBase, 0)) << 200 << 200 << 200
                                            << QString();
    }
    void valuesAreTakenAsTheyCome()
    {
        QFETCH(bool, recall);
        QFETCH(int, method);
        QFETCH(int, written);
        QFETCH(int, stored);
        QFETCH(int, told);
        QFETCH(QString, report);
        sMixSideRig rig;
        // The final checks need the writer among the subscribers: it must hear nothing of its own
        // write, but must be told once after a recall.
        rig.Watch(rig.Mix(), UWORD(method), true);
        const bool fader = method == MixMethod(M::kFaderBase, 0);
        const bool pan = method == MixMethod(M::kMainPanBase, 0);
        cReportCapture reports;
        if (recall) {
            const cVXNetMessage reply = rig.MixStatus();
            std::vector<UBYTE> status = Payload(reply);
            // The first mono group's trailer, after its three group-send and three matrix-send
            // records: main, main mono, mute, fader, main pan, balance.
            constexpr std::size_t kTrailer = 8 + 5 * 3 + 5 * 3;
            // The fader takes two bytes, high byte first. Pan and balance take one byte each in a
            // status, although a parameter write sends them as words.
            if (fader) {
                status[kTrailer + 3] = UBYTE(UWORD(written) >> 8);
                status[kTrailer + 4] = UBYTE(written);
            } else {
                status[kTrailer + (pan ? 5 : 6)] = UBYTE(written);
            }
            // Empties the sender's log after the status request, so that what it holds later comes
            // from the recall.
            rig.sender.Clear();
            rig.SendMix(M_ALL_SET_CURRENT_STORE, status);
        } else {
            rig.SendMix(UWORD(method), Word(UWORD(written)));
        }
        int held = 0;
        // Crosspoint parameters lie below the fader's base and belong to no single mix record, so
        // the value is read from the table at the row and column written.
        if (method >= M::kCrosspointBase && method < M::kFaderBase) {
            held = rig.Mix().GetCrosspoint(2, 8);
        } else {
            // Only the balance write goes to mix 6, the stereo aux; the recalled balance and the
            // other rows use mix 0.
            const UBYTE mix = method == MixMethod(M::kBalanceBase, 6) ? 6 : 0;
            const cMixMixer::sMixAttributes& r = rig.Mix().GetMixAttributes(mix);
            // The balance is matched by range so that both its rows, mix 6 and mix 0, are caught.
            // Whatever no test matches is taken as the matrix send level, so a new kind of row
            // needs its own branch before that.
            held = fader                                                 ? r.mFader.mCurrent
                   : pan                                                 ? r.mMainPan.mCurrent
                   : method >= MixMethod(M::kBalanceBase, 0)            ? r.mBalance
                   : method == SendMethod(M::kGroupSendLevelBase, 0, 4) ? r.mGroupSendLevel[4].mCurrent
                                                                         : r.mMatrixSendLevel[10].mCurrent;
        }
        QCOMPARE(held, stored);
        QCOMPARE(rig.Informed(UWORD(method)), std::vector<UWORD> { UWORD(told) });
        QCOMPARE(rig.sender.ReceivedWithMethod(UWORD(method)).size(), std::size_t(recall ? 1 : 0));
        vxaudiotest::ExpectReport(reports, report);
    }

    void aNewLinkGetsTheCurrentValue_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("value");
        QTest::newRow("fader") << int(MixMethod(M::kFaderBase, 2)) << 2 << int(SWORDToUWORD(-512));
        QTest::newRow("balance") << int(MixMethod(M::kBalanceBase, 6)) << 2 << 12;
        // Nothing here writes this pan, so the answer is its starting value, the centre.
        QTest::newRow("matrix send pan") << int(SendMethod(M::kMatrixSendPanBase, 4, 10)) << 2 << 37;
        QTest::newRow("muted by a DCA") << int(MixMethod(M::kDCAMutedBase, 4)) << 1 << 1;
        QTest::newRow("DCA membership") << int(M::kDCAAssignBase + 20 * 4 + 4) << 1 << 1;
        // The stereo group at -512, assigned to the mains, gives the same -512 on main left, as it
        // has no pan loss.
        QTest::newRow("crosspoint") << int(M::kCrosspointBase + 32 * 8 + 2) << 2 << int(SWORDToUWORD(-512));
    }
    void aNewLinkGetsTheCurrentValue()
    {
        QFETCH(int, method);
        QFETCH(int, length);
        QFETCH(int, value);
        sMixSideRig rig;
        // The state is set up before the link is made, so the watcher can learn it only from the
        // answer to its subscription.
        rig.SendMix(MixMethod(M::kFaderBase, 2), Level(-512));
        rig.SendMix(MixMethod(M::kMainAssignBase, 2), { 1 });
        rig.SendMix(MixMethod(M::kBalanceBase, 6), Word(12));
        rig.SendMix(M::kDCAAssignBase + 20 * 4 + 4, { 1 });
        rig.SendDCA(cDCALevelsAndMutes::kMuteParam + 4, { 1 });
        rig.SendDCA(cDCALevelsAndMutes::kMuteParam + 4, { 0 });
        // The mute goes on, off and on again; the answer must be one message with the last state,
        // not the history.
        rig.SendDCA(cDCALevelsAndMutes::kMuteParam + 4, { 1 });
        rig.watcher.Clear();
        rig.runtime.Subscribe(rig.Mix(), UWORD(method), rig.watcher, UWORD(method), 1);
        const std::vector<cVXNetMessage> answers = rig.watcher.ReceivedWithMethod(UWORD(method));
        QCOMPARE(int(answers.size()), 1);
        QCOMPARE(int(answers[0].GetLength()), length);
        // Flags are one byte, levels and positions a word, so the length picks the reader; it has
        // been checked just before.
        QCOMPARE(length == 1 ? int(answers[0].GetUBYTE(0)) : int(answers[0].GetUWORD(0)), value);
    }
};

VX_TEST_CLASS(tst_mixmixerstatus)

} // namespace tst_mixmixerstatus

#include "tst_mixmixerstatus.moc"
