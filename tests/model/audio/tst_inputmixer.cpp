/*
 * Drives the input mixer through a test rig and checks what it then holds, what its subscribers
 * are told and, for crosspoints, which words reach the DSPs. Writes go in as messages from the
 * rig's sender or as direct calls, and a direct call has to be followed by Drain before its
 * messages are checked. A watcher collects what subscribers hear and a recorder logs DSP writes;
 * both keep adding up until cleared, so a test often compares the whole history. The tests build a
 * rig of their own, so no mixer state passes from one to the next.
 */
#include "model/audio/audiotesthelpers.h"
#include "model/audio/channelganginginterface.h"
#include "support/testregistry.h"

#include <QTest>
#include <tuple>

namespace tst_inputmixer {

using vxaudiotest::cRecordingMIDIReporter;
using vxaudiotest::CrosspointMethod;
using vxaudiotest::Level;
using vxaudiotest::RowMethod;
using vxaudiotest::sMixerRig;
using vxaudiotest::Word;
using vxtest::cReportCapture;

constexpr ULONG kZeroDBCrosspoint = 529284; // the coefficient of -24.08 dB
// A level travels as an unsigned word, offset by 0x8000 from the signed level the mixer holds, in
// steps of 1/256 dB. So 0x8000 is 0 dB, and -2560 (-10 dB) travels as 0x7600. The off level,
// -32767, is told as 0.
constexpr UWORD kZeroDB = 0x8000;

// The values of an input the tables below write and read.
enum eInputField { TRIM, FADER, SEND_LEVEL, MAIN_PAN, SEND_PAN };

// One gang of inputs, as the ganging master would answer for it.
class cFakeGanging : public cChannelGangingInterface
{
public:
    // Looks through the member list rather than one slot, since a channel may sit in any of them.
    // A member counts modulo 48, so a slot holding 52 stands for channel 4.
    bool IsInputChannelGanged(UBYTE channel) const override
    {
        // The empty-slot test has to be there: the remainder of any byte by 48 is a possible
        // channel number, so an unused slot would otherwise make some channel look ganged.
        for (UBYTE member : mGang.mMembers)
            if (member != sChannelGang::kEmptySlot && member % 48 == channel)
                return true;
        return false;
    }
    // Answers 2 for every channel, members or not, so membership can only be learned from
    // IsInputChannelGanged. The number must match the one GetGang accepts.
    UBYTE GetInputGangNumber(UBYTE) const override { return 2; }
    bool IsMixChannelGanged(UBYTE) const override { return false; }
    UBYTE GetMixGangNumber(UBYTE) const override { return 0; }
    void SetMixMixer(cMixMixer*) override {}
    // Hands out a pointer into this object, so a fake has to outlive the rig that uses it. The
    // tests declare it before the rig for that reason. Any gang number but 2 gives null.
    const sChannelGang* GetGang(UBYTE gang) const override { return gang == 2 ? &mGang : nullptr; }
    // Keeps whatever it is given, null included. The gang test reads it to see the mixer announce
    // itself when the rig is built and withdraw when the rig is gone.
    void SetInputMixer(cInputMixer* mixer) override { mMixer = mixer; }

    // Public so that a test can fill in members and attributes before it builds the rig.
    sChannelGang mGang;
    cInputMixer* mMixer = nullptr;
};

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name without it. The column names there must match the QFETCH names and types.
// As the Q_OBJECT class is defined in a .cpp, the .moc has to be included at the end.
class tst_inputmixer : public QObject
{
    Q_OBJECT

private slots:
    void aFaderWriteInformsAndWritesOnlyTheCrosspointsItChanges()
    {
        // Input 1 is assigned to row 0 while its fader is still off, so the crosspoint first opens
        // with the fader write below. Row 1 stays unassigned as the counter-example.
        sMixerRig rig;
        rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, 1, 0), { 1 });
        rig.Watch(rig.Mixer(), CrosspointMethod(1, 0));
        rig.Watch(rig.Mixer(), CrosspointMethod(1, 1));
        rig.Watch(rig.Mixer(), 0x1601, true);
        // Drops the DSP writes made while setting up, so that the check for no write to row 1
        // covers the fader write alone.
        rig.rack.Recorder().ClearLog();

        rig.SendMixer(0x1601, Word(kZeroDB));
        QCOMPARE(rig.Informed(CrosspointMethod(1, 0)), std::vector<UWORD> { kZeroDB });
        // A DSP's crosspoint words start at 0x450 with eight inputs to a row: input 1 is at 0x450
        // + 8 * 0 + 1 = 0x451 for row 0, and at 0x450 + 8 * 1 + 1 = 0x459 for row 1.
        QCOMPARE(rig.rack.Recorder().Y(0, 0x451), kZeroDBCrosspoint);
        // The fader write reaches the other subscribers, not its sender.
        QCOMPARE(rig.Informed(0x1601), std::vector<UWORD> { kZeroDB });
        QCOMPARE(rig.sender.Count(0x1601), 0);
        // Unassigned rows stay off: nothing informed, nothing written.
        QVERIFY(rig.Informed(CrosspointMethod(1, 1)).empty());
        QVERIFY(rig.rack.Recorder().WritesTo(0, vxtest::eDSPMemory::Y, 0x459).empty());
        // The main rows (14, 15) follow: main assignment is on by default.
        QCOMPARE(rig.Mixer().GetCrosspoint(1, 14), SWORD(-1024));
        // -1024 is -4 dB: the fader adds 0 dB, and the default centre position takes 4 dB off each
        // side.
        QCOMPARE(rig.Mixer().GetCrosspoint(1, 15), SWORD(-1024));

        // The same value again changes nothing and tells nobody (the bus's rule).
        rig.rack.Recorder().ClearLog();
        rig.SendMixer(0x1601, Word(kZeroDB));
        // The size is still 1 because the watcher keeps the first write's message; a second
        // message would make it 2. The DSP log was cleared just before, so there the check is for
        // empty.
        QCOMPARE(rig.Informed(CrosspointMethod(1, 0)).size(), std::size_t(1));
        QCOMPARE(rig.Informed(0x1601).size(), std::size_t(1));
        QCOMPARE(rig.sender.Count(0x1601), 0);
        QVERIFY(rig.rack.Recorder().Writes().empty());
    }

    void aLinkedPairFeedsMonoRowsSixDecibelsDownAndOnlyItsOwnSide()
    {
        // Link n joins inputs 2n and 2n + 1, so link 0 makes a pair of inputs 0 and 1. It is
        // passed to the rig's constructor, so the pair exists before the first write.
        sInputConfigurationSettings links;
        links.mStereoLinks[0] = 1;
        sMixerRig rig(vxaudiotest::TestConfiguration(), links);
        // Only input 0, the left side, is written from here on. Whatever input 1 shows below comes
        // from the pair.
        rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, 0, 0), { 1 });
        rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, 0, 4), { 1 }); // stereo group, left row
        rig.SendMixer(0x1600, Word(kZeroDB));

        // Both sides of the pair feed mono row 0, each at -1536 / 256 = -6 dB.
        QCOMPARE(rig.Mixer().GetCrosspoint(0, 0), SWORD(-1536));
        QCOMPARE(rig.Mixer().GetCrosspoint(1, 0), SWORD(-1536));
        // A pair's stereo-group gains are 0 dB: left feeds the left row only, right the right row.
        QCOMPARE(rig.Mixer().GetCrosspoint(0, 4), SWORD(0));
        QCOMPARE(rig.Mixer().GetCrosspoint(0, 5), SWORD(-32767));
        QCOMPARE(rig.Mixer().GetCrosspoint(1, 4), SWORD(-32767));
        QCOMPARE(rig.Mixer().GetCrosspoint(1, 5), SWORD(0));
        // The right side took the left side's settings.
        QCOMPARE(rig.Mixer().GetInputAttributes(1).mFader.mCurrent, SWORD(0));
        QCOMPARE(int(rig.Mixer().GetInputAttributes(1).mBusAssign[0]), 1);
    }

    void aWrittenCrosspointGoesStraightToTheDSP_data()
    {
        // The gain is in 1/256 dB, the word is the coefficient the DSP should receive, and stored
        // is the gain read back. The last two are separate because the coefficient is limited at
        // both ends while the stored gain is not.
        QTest::addColumn<int>("gain");
        QTest::addColumn<ULONG>("word");
        QTest::addColumn<int>("stored");
        QTest::newRow("-26,604: below the floor") << -26604 << ULONG(0) << -26604;
        QTest::newRow("-26,603: the look-up of off") << -26603 << ULONG(0) << -26603;
        QTest::newRow("0 dB") << 0 << kZeroDBCrosspoint << 0;
        // 6164 / 256 is 24.08 dB, and 0x7FFFFF is the largest positive 24-bit word, so a higher
        // gain has no larger coefficient to go to.
        QTest::newRow("+24.08 dB: full scale") << 6164 << ULONG(0x7FFFFF) << 6164;
        // Above full scale the same word; the gain is stored as written.
        QTest::newRow("above: full scale") << 7000 << ULONG(0x7FFFFF) << 7000;
    }
    void aWrittenCrosspointGoesStraightToTheDSP()
    {
        QFETCH(int, gain);
        QFETCH(ULONG, word);
        QFETCH(int, stored);
        // Input 9 is served by DSP 1 at place 1 (9 = 8 * 1 + 1), so its row 2 word is at 0x450 +
        // 16 + 1 = 0x461.
        sMixerRig rig;
        rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, 9, 2), { 1 });
        // A word that differs from every expected one first, so that the write is seen.
        rig.SendMixer(CrosspointMethod(9, 2), Level(-3000));
        rig.SendMixer(CrosspointMethod(9, 2), Level(SWORD(gain)));
        QCOMPARE(rig.rack.Recorder().Y(1, 0x450 + 8 * 2 + 1), word);
        QCOMPARE(rig.Mixer().GetCrosspoint(9, 2), SWORD(stored));
        // The next recomputation of that crosspoint replaces it.
        rig.SendMixer(0x1609, Word(kZeroDB));
        QCOMPARE(rig.rack.Recorder().Y(1, 0x450 + 8 * 2 + 1), kZeroDBCrosspoint);
    }

    void theAllInputSettersChangeAndInformOnlyWhatDiffers()
    {
        // Input 5 is assigned to row 2 beforehand, so the write for every input finds it already
        // on. Input 47 is still off and so must be told.
        sMixerRig rig;
        rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, 5, 2), { 1 });
        rig.Watch(rig.Mixer(), RowMethod(cInputMixer::kBusAssignBase, 5, 2));
        rig.Watch(rig.Mixer(), RowMethod(cInputMixer::kBusAssignBase, 47, 2));
        rig.SendMixer(cInputMixer::kAllBusAssignBase + 2, { 1 });
        // Checks all 48 records, as the two watched inputs alone would not show that the write
        // reached the ones between them.
        for (UBYTE input = 0; input < 48; ++input)
            QCOMPARE(int(rig.Mixer().GetInputAttributes(input).mBusAssign[2]), 1);
        QVERIFY(rig.Informed(RowMethod(cInputMixer::kBusAssignBase, 5, 2), false).empty());
        QCOMPARE(rig.Informed(RowMethod(cInputMixer::kBusAssignBase, 47, 2), false), std::vector<UWORD> { 1 });

        // Pre-fade goes on and send on goes off, each the opposite of its default as far as the
        // send is concerned, so a write that did nothing would be noticed. Input 30 stands in for
        // the rest.
        rig.SendMixer(cInputMixer::kAllPreFadeBase + 7, { 1 });
        rig.SendMixer(cInputMixer::kAllSendOnBase + 7, { 0 });
        QCOMPARE(int(rig.Mixer().GetInputAttributes(30).mSendPreFade[7]), 1);
        QCOMPARE(int(rig.Mixer().GetInputAttributes(30).mSendOn[7]), 0);
    }

    void gangMembersFollowTheLeaderButOnlyTheLeaderIsEchoedToMIDI()
    {
        // The fake and the MIDI reporter are declared outside the inner block so that both outlive
        // the rig, and the fake can still be read after the mixer is destroyed.
        cFakeGanging gangs;
        gangs.mGang.mChannelStripType = 1;
        gangs.mGang.mMembers[0] = 3;
        gangs.mGang.mMembers[1] = 4 + 48; // members count modulo 48
        // Only fader and mute are ganged. Routing is left out so that the main assignment written
        // later shows a change that stays with the leader.
        gangs.mGang.mAttributes[sChannelGang::GANG_FADER] = 1;
        gangs.mGang.mAttributes[sChannelGang::GANG_MUTE] = 1;
        cRecordingMIDIReporter midi;
        {
            sMixerRig rig(vxaudiotest::TestConfiguration(), {}, &gangs);
            QCOMPARE(gangs.mMixer, &rig.Mixer());
            rig.Mixer().SetStageBoxMIDIManager(&midi);
            // Both watches are on input 4, the member, while the writes go to input 3. What they
            // hear therefore came through the gang.
            rig.Watch(rig.Mixer(), 0x1604);
            rig.Watch(rig.Mixer(), cInputMixer::kMuteBase + 4);

            rig.SendMixer(0x1603, Level(-2560));
            QCOMPARE(rig.Mixer().GetInputAttributes(4).mFader.mCurrent, SWORD(-2560));
            QCOMPARE(rig.Informed(0x1604), std::vector<UWORD> { SWORDToUWORD(-2560) });
            // A mute is informed to members with their resulting mute.
            rig.SendMixer(cInputMixer::kMuteBase + 3, { 1 });
            QCOMPARE(rig.Informed(cInputMixer::kMuteBase + 4, false), std::vector<UWORD> { 1 });
            // Routing is not ganged here.
            rig.SendMixer(cInputMixer::kMainAssignBase + 3, { 0 });
            QCOMPARE(int(rig.Mixer().GetInputAttributes(4).mMainAssign), 1);

            // The list is compared whole, so order and number count as well: one entry per write,
            // all for channel 3. An echo for member 4 would make it longer. The main assignment is
            // echoed although it is not ganged.
            const std::vector<cRecordingMIDIReporter::sCall> expected {
                { "level", 3, 0, SWORDToUWORD(-2560) }, { "mute", 3, 0, 1 }, { "main", 3, 0, 0 } };
            QVERIFY(midi.mCalls == expected);
        }
        // The rig ended with the block above, so the mixer has taken its pointer back.
        QVERIFY(!gangs.mMixer);
    }

    // A level written as 1 reads as off and is held as 0: its writer and the other subscribers are
    // told 0, and so are those of a gang member that follows it.
    void aLevelWrittenAsOneIsToldAsHeld_data()
    {
        QTest::addColumn<int>("leader");
        QTest::addColumn<int>("member");
        QTest::newRow("fader") << int(cInputMixer::kFaderBase + 3) << int(cInputMixer::kFaderBase + 4);
        QTest::newRow("send level") << int(RowMethod(cInputMixer::kSendLevelBase, 3, 6))
                                    << int(RowMethod(cInputMixer::kSendLevelBase, 4, 6));
    }

    void aLevelWrittenAsOneIsToldAsHeld()
    {
        QFETCH(int, leader);
        QFETCH(int, member);
        cFakeGanging gangs;
        gangs.mGang.mChannelStripType = 1;
        gangs.mGang.mMembers[0] = 3;
        gangs.mGang.mMembers[1] = 4;
        // Both attributes are on because the same gang serves the fader row and the send level row
        // of the table.
        gangs.mGang.mAttributes[sChannelGang::GANG_FADER] = 1;
        gangs.mGang.mAttributes[sChannelGang::GANG_ROUTING] = 1;
        sMixerRig rig(vxaudiotest::TestConfiguration(), {}, &gangs);
        // Moves the level away from off first. The word 0x0001 stands for 1 - 32768 = -32767, the
        // off level a fader starts with, so without this step the next write would change nothing
        // and nobody would be told.
        rig.SendMixer(UWORD(leader), Level(-2560));
        rig.Watch(rig.Mixer(), UWORD(member));
        rig.Watch(rig.Mixer(), UWORD(leader), true);

        rig.SendMixer(UWORD(leader), { 0x00, 0x01 });
        QCOMPARE(rig.Informed(UWORD(leader)), std::vector<UWORD> { 0 });
        // A writer normally hears nothing of its own write. Here the value told, 0, differs from
        // the 1 it sent, so it gets the message too.
        std::vector<UWORD> writer;
        for (const cVXNetMessage& message : rig.sender.ReceivedWithMethod(UWORD(leader)))
            writer.push_back(message.GetUWORD(0));
        QCOMPARE(writer, std::vector<UWORD> { 0 });
        QCOMPARE(rig.Informed(UWORD(member)), std::vector<UWORD> { 0 });
    }

    // A stage-box MIDI setting is a change of the mixer's own: told once when it changes the
    // input, to nobody when the input holds it already (also when nobody was told it before).
    void stageBoxMIDISettingsTellOnlyChanges_data()
    {
        // The kind selects the setter in the test body, and its number must agree with both the
        // switch and the choice of the held value there. The method is the parameter whose
        // subscribers should hear of it.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("method");
        QTest::addColumn<UWORD>("value");
        QTest::newRow("fader") << 0 << int(cInputMixer::kFaderBase + 3) << SWORDToUWORD(-1280);
        QTest::newRow("mute") << 1 << int(cInputMixer::kMuteBase + 3) << UWORD(1);
        QTest::newRow("main assignment") << 2 << int(cInputMixer::kMainAssignBase + 3) << UWORD(0);
        QTest::newRow("send level") << 3 << int(RowMethod(cInputMixer::kSendLevelBase, 3, 6)) << SWORDToUWORD(-2560);
        QTest::newRow("DCA assignment") << 4 << int(cInputMixer::kDCAAssignBase + 3 * 16 + 7) << UWORD(1);
    }

    void stageBoxMIDISettingsTellOnlyChanges()
    {
        QFETCH(int, kind);
        QFETCH(int, method);
        QFETCH(UWORD, value);
        sMixerRig rig;
        rig.Watch(rig.Mixer(), UWORD(method));
        // The setters are called directly rather than by message, so the lambda drains the queue
        // itself; otherwise the checks after it would run before the messages arrive.
        auto set = [&](UWORD v) {
            switch (kind) {
            case 0: rig.Mixer().SetChannelLevelFromRemote(3, v); break;
            case 1: rig.Mixer().SetMuteFromRemote(3, v != 0); break;
            case 2: rig.Mixer().SetMainAssignmentFromRemote(3, v != 0); break;
            case 3: rig.Mixer().SetSendLevelFromRemote(3, 6, v); break;
            // This setter takes the DCA first and the input second, the other way round from the
            // send level setter, which takes the input first. DCA 7 of input 3 is parameter 3 * 16
            // + 7 = 55 from the base.
            default: rig.Mixer().SetDCAAssignmentFromRemote(7, 3, v != 0); break;
            }
            rig.runtime.Drain();
        };
        // Levels are told as two-byte words and flags as single bytes, so the watcher's messages
        // have to be read at the right width.
        const bool word = kind == 0 || kind == 3;
        const auto& r = rig.Mixer().GetInputAttributes(3);
        // Copied before any setter runs. The record is a reference into the mixer, so reading it
        // later would give the changed value.
        const UWORD held = kind == 0   ? SWORDToUWORD(r.mFader.mCurrent)
                           : kind == 1 ? UWORD(r.mMute)
                           : kind == 2 ? UWORD(r.mMainAssign)
                           : kind == 3 ? SWORDToUWORD(r.mSendLevel[6].mCurrent)
                                       : UWORD(r.mDCAAssign[7]);
        // Guards the table: a row whose value equalled the default could not show that a change is
        // told.
        QVERIFY(held != value);
        // The value the input holds, never told before: told nobody.
        set(held);
        QVERIFY(rig.Informed(UWORD(method), word).empty());
        // A new value: told once; the same again: nothing.
        set(value);
        QCOMPARE(rig.Informed(UWORD(method), word), std::vector<UWORD> { value });
        set(value);
        // Still a single entry, since the watcher keeps the first message and the repeat added
        // none.
        QCOMPARE(rig.Informed(UWORD(method), word), std::vector<UWORD> { value });
    }

    void remoteChangesOfAPairLandOnItsLeftSide()
    {
        sInputConfigurationSettings links;
        links.mStereoLinks[2] = 1; // inputs 4 and 5
        sMixerRig rig(vxaudiotest::TestConfiguration(), links);
        rig.Watch(rig.Mixer(), RowMethod(cInputMixer::kSendLevelBase, 4, 6));
        rig.Watch(rig.Mixer(), RowMethod(cInputMixer::kSendLevelBase, 5, 6));

        // Addresses input 5, the right side. The level lands in both records, but only input 4's
        // parameter is told, so a subscriber to input 5's hears nothing.
        rig.Mixer().SetSendLevelFromRemote(5, 6, SWORDToUWORD(-1280));
        rig.runtime.Drain();
        QCOMPARE(rig.Mixer().GetInputAttributes(4).mSendLevel[6].mCurrent, SWORD(-1280));
        QCOMPARE(rig.Mixer().GetInputAttributes(5).mSendLevel[6].mCurrent, SWORD(-1280));
        QCOMPARE(rig.Informed(RowMethod(cInputMixer::kSendLevelBase, 4, 6)), std::vector<UWORD> { SWORDToUWORD(-1280) });
        QVERIFY(rig.Informed(RowMethod(cInputMixer::kSendLevelBase, 5, 6)).empty());
    }

    void badWritesAreReportedAndChangeNothing_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("report");
        QTest::newRow("short fader") << 0x1602 << QByteArray(1, 0x40) << "needs 2 bytes, got 1";
        QTest::newRow("empty mute") << int(cInputMixer::kMuteBase + 2) << QByteArray() << "needs 1 bytes, got 0";
        // A position is kept x 256 in a word: 256 would wrap.
        QTest::newRow("pan past a byte") << int(cInputMixer::kMainPanBase + 2) << QByteArray::fromHex("0100")
                                         << "value 256 for parameter 0x16C2 outside 0 to 255; dropped";
        QTest::newRow("muted by a DCA is read only") << int(cInputMixer::kDCAMutedBase + 2) << QByteArray(1, 1)
                                                     << "Unknown Method: 3642";
        QTest::newRow("past the parameters") << 0x375A << QByteArray(2, 0) << "Unknown Method: 375A";
    }
    void badWritesAreReportedAndChangeNothing()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, payload);
        QFETCH(QString, report);
        sMixerRig rig;
        rig.Watch(rig.Mixer(), UWORD(method));
        // Starts after the rig is set up, so it holds only what the write below reports.
        cReportCapture reports;
        rig.SendMixer(UWORD(method), std::vector<UBYTE>(payload.begin(), payload.end()));
        QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        QVERIFY(rig.watcher.Received().empty());
        // The values expected are a fresh input's: fader off, not muted, and position 37, kept as
        // 37 * 256 = 0x2500, the middle of 0 to 74.
        const cMixer::sInputAttributes& record = rig.Mixer().GetInputAttributes(2);
        QCOMPARE(record.mFader.mCurrent, SWORD(-32767));
        QCOMPARE(int(record.mMute), 0);
        QCOMPARE(int(record.mMainPan.mCurrent), 0x2500);
    }

    // Levels (the trim too: the automatic mic mixer's gain) and positions are taken as they come,
    // from a peer's write and from a recalled status: stored, told the other subscribers as
    // written, the writer nothing. A position past 74 is reported by the pan law, which leaves the
    // gains; a status carries no trim.
    void valuesAreTakenAsTheyCome_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("written"); // the word written, or the status's level or position
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("told");
        QTest::addColumn<QString>("report");
        // For a write, the word is the held level plus 0x8000: 0x9000 is held as 0x1000 (4096 /
        // 256 = +16 dB), 0x2600 as -0x5A00 (-90 dB) and 0xFFFF as 0x7FFF.
        QTest::newRow("write trim +127.99 dB") << false << int(TRIM) << 0xFFFF << 0x7FFF << 0xFFFF << QString();
        QTest::newRow("write trim +16 dB") << false << int(TRIM) << 0x9000 << 0x1000 << 0x9000 << QString();
        QTest::newRow("write trim at the depth") << false << int(TRIM) << 0x2600 << -0x5A00 << 0x2600 << QString();
        QTest::newRow("write fader +16 dB") << false << int(FADER) << 0x9000 << 0x1000 << 0x9000 << QString();
        QTest::newRow("write send level +16 dB") << false << int(SEND_LEVEL) << 0x9000 << 0x1000 << 0x9000 << QString();
        // Positions are held times 256 but told as they are: 200 is held as 51,200, which needs an
        // unsigned word.
        QTest::newRow("write main pan 200") << false << int(MAIN_PAN) << 200 << 200 * 256 << 200
                                            << QStringLiteral("Value Out of Range = 200");
        QTest::newRow("write send pan 75") << false << int(SEND_PAN) << 75 << 75 * 256 << 75
                                           << QStringLiteral("Value Out of Range = 75");
        // A status carries the signed level itself, without the offset, so 0x1000 goes in and
        // 0x9000 is told.
        QTest::newRow("recall fader +16 dB") << true << int(FADER) << 0x1000 << 0x1000 << 0x9000 << QString();
        QTest::newRow("recall main pan 200") << true << int(MAIN_PAN) << 200 << 200 * 256 << 200
                                             << QStringLiteral("Value Out of Range = 200");
    }
    void valuesAreTakenAsTheyCome()
    {
        QFETCH(bool, recall);
        QFETCH(int, field);
        QFETCH(int, written);
        QFETCH(int, stored);
        QFETCH(int, told);
        QFETCH(QString, report);
        constexpr UBYTE kInput = 2;
        constexpr UBYTE kRow = 6; // a mono send
        sMixerRig rig;
        // The table's field number indexes this array and the one of held values further down, so
        // both must keep the order of eInputField.
        const UWORD methods[] = { UWORD(cInputMixer::kTrimBase + kInput), UWORD(cInputMixer::kFaderBase + kInput),
                                  RowMethod(cInputMixer::kSendLevelBase, kInput, kRow),
                                  UWORD(cInputMixer::kMainPanBase + kInput),
                                  RowMethod(cInputMixer::kSendPanBase, kInput, kRow) };
        const UWORD method = methods[field];
        rig.Watch(rig.Mixer(), method, true);
        cReportCapture reports;
        if (recall) {
            // Starts from the mixer's own status and alters one value of input 2, so that the
            // recall changes nothing else. From the trailer on, the fader is at 3 and 4, high byte
            // first, and the main position at 5.
            std::vector<UBYTE> status = vxaudiotest::MixerStatus(rig, rig.Mixer());
            const std::size_t trailer = vxaudiotest::StatusTrailer(status, kInput);
            if (field == FADER) {
                status[trailer + 3] = UBYTE(UWORD(written) >> 8);
                status[trailer + 4] = UBYTE(written);
            } else {
                status[trailer + 5] = UBYTE(written);
            }
            rig.Send(rig.Mixer(), M_ALL_SET_CURRENT_STORE, status);
        } else {
            rig.SendMixer(method, Word(UWORD(written)));
        }
        const cMixer::sInputAttributes& r = rig.Mixer().GetInputAttributes(kInput);
        const int held[] = { r.mTrim, r.mFader.mCurrent, r.mSendLevel[kRow].mCurrent, r.mMainPan.mCurrent,
                             r.mSendPan[kRow].mCurrent };
        QCOMPARE(held[field], stored);
        QCOMPARE(rig.Informed(method), std::vector<UWORD> { UWORD(told) });
        // A recall tells the sender as well, because it sent a status and did not write this
        // parameter itself. A plain write is not returned to its writer.
        QCOMPARE(rig.sender.ReceivedWithMethod(method).size(), std::size_t(recall ? 1 : 0));
        vxaudiotest::ExpectReport(reports, report);
    }

    void aNewLinkGetsThePresentValue_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("value");
        QTest::newRow("fader") << 0x1602 << 2 << int(SWORDToUWORD(-512));
        QTest::newRow("main pan position") << int(cInputMixer::kMainPanBase + 2) << 2 << 10;
        // Input 3 has its fader at -2 dB and sits at the centre, another -4 dB: -512 - 1024 =
        // -1536, told as 31,232.
        QTest::newRow("crosspoint: main left of a centred input")
            << int(CrosspointMethod(3, 14)) << 2 << int(SWORDToUWORD(-512 - 1024));
        QTest::newRow("send level") << int(RowMethod(cInputMixer::kSendLevelBase, 2, 7)) << 2 << int(kZeroDB);
        QTest::newRow("mute") << int(cInputMixer::kMuteBase + 2) << 1 << 1;
        // Membership of the muted DCA 5 is enough for a 1 here, even though the input's own mute
        // is on. The full inform, tested further down, answers 0 in that state.
        QTest::newRow("muted by a DCA, though muted itself") << int(cInputMixer::kDCAMutedBase + 2) << 1 << 1;
        QTest::newRow("DCA membership") << int(cInputMixer::kDCAAssignBase + 2 * 16 + 5) << 1 << 1;
        QTest::newRow("send on") << int(RowMethod(cInputMixer::kSendOnBase, 2, 7)) << 1 << 1;
    }
    void aNewLinkGetsThePresentValue()
    {
        QFETCH(int, method);
        QFETCH(int, length);
        QFETCH(int, value);
        sMixerRig rig;
        // Sets up everything the rows ask about before anyone subscribes. The send on row needs no
        // write, since a send is on by default.
        rig.SendMixer(0x1602, Level(-512));
        rig.SendMixer(0x1603, Level(-512));
        rig.SendMixer(cInputMixer::kMainPanBase + 2, Word(10));
        rig.SendMixer(RowMethod(cInputMixer::kSendLevelBase, 2, 7), Word(kZeroDB));
        rig.SendDCA(cDCALevelsAndMutes::kMuteParam + 5, { 1 });
        rig.SendMixer(cInputMixer::kDCAAssignBase + 2 * 16 + 5, { 1 });
        rig.SendMixer(cInputMixer::kMuteBase + 2, { 1 });

        // Subscribes directly because the answer to a new subscription is what is tested here; the
        // rig's Watch leaves that answer out of what the tests see afterwards.
        rig.runtime.Subscribe(rig.Mixer(), UWORD(method), rig.watcher, UWORD(method), 1);
        const std::vector<cVXNetMessage> answers = rig.watcher.ReceivedWithMethod(UWORD(method));
        QCOMPARE(int(answers.size()), 1);
        QCOMPARE(int(answers[0].GetLength()), length);
        QCOMPARE(length == 2 ? int(answers[0].GetUWORD(0)) : int(answers[0].GetUBYTE(0)), value);
    }

    void theFullInformShowsDCAMutedOnlyWhenNotMutedItself()
    {
        sMixerRig rig;
        // Inputs 6 and 7 both belong to the muted DCA 1, and only input 7 is muted itself, so the
        // two answers differ by that mute alone.
        rig.SendDCA(cDCALevelsAndMutes::kMuteParam + 1, { 1 });
        rig.SendMixer(cInputMixer::kDCAAssignBase + 6 * 16 + 1, { 1 });
        rig.SendMixer(cInputMixer::kDCAAssignBase + 7 * 16 + 1, { 1 });
        rig.SendMixer(cInputMixer::kMuteBase + 7, { 1 });
        rig.Watch(rig.Mixer(), cInputMixer::kDCAMutedBase + 6);
        rig.Watch(rig.Mixer(), cInputMixer::kDCAMutedBase + 7);
        rig.Mixer().InformAll();
        rig.runtime.Drain();
        QCOMPARE(rig.Informed(cInputMixer::kDCAMutedBase + 6, false), std::vector<UWORD> { 1 });
        QCOMPARE(rig.Informed(cInputMixer::kDCAMutedBase + 7, false), std::vector<UWORD> { 0 });
    }

    void linkingAPairResetsBothRecords()
    {
        sMixerRig rig(vxaudiotest::TestConfiguration(MAIN_MIX_LR));
        // Gives both inputs settings that differ from the defaults, so that each reset below can
        // be seen. The same loop runs over both sides because neither may keep its old record.
        for (UBYTE input : { 6, 7 }) {
            rig.SendMixer(RowMethod(cInputMixer::kBusAssignBase, input, 0), { 1 });
            rig.SendMixer(RowMethod(cInputMixer::kSendOnBase, input, 6), { 0 });
            rig.SendMixer(RowMethod(cInputMixer::kSendLevelBase, input, 6), Word(kZeroDB));
            rig.SendMixer(cInputMixer::kFaderBase + input, Word(kZeroDB));
            rig.SendMixer(cInputMixer::kMainAssignBase + input, { 0 });
        }
        rig.Watch(rig.Mixer(), cInputMixer::kFaderBase + 7);
        // Changing the rig's links has no effect until the driver applies the configuration again.
        // Link 3 is inputs 6 and 7.
        rig.links.mStereoLinks[3] = 1;
        rig.driver->ReapplyInputConfiguration();
        rig.runtime.Drain();

        for (UBYTE input : { 6, 7 }) {
            const cMixer::sInputAttributes& r = rig.Mixer().GetInputAttributes(input);
            QCOMPARE(int(r.mStereo), 1);
            QCOMPARE(int(r.mLeft), input == 6 ? 1 : 0);
            // Each side of a pair passes to main left and right at 0 dB, with the centre off at
            // -32767.
            QCOMPARE(r.mMainLeftGain, SWORD(0));
            QCOMPARE(r.mMainRightGain, SWORD(0));
            QCOMPARE(r.mMainCentreGain, SWORD(-32767));
            QCOMPARE(r.mStereoGroupLeftGain, SWORD(0));
            QCOMPARE(int(r.mBusAssign[0]), 0);
            QCOMPARE(int(r.mMainAssign), 1);
            QCOMPARE(int(r.mSendOn[6]), 1);
            QCOMPARE(r.mSendLevel[6].mCurrent, SWORD(-32767));
            QCOMPARE(r.mFader.mCurrent, SWORD(-32767));
            QCOMPARE(rig.Mixer().GetCrosspoint(input, 0), SWORD(-32767));
        }
        // The full inform tells subscribers of the reset values.
        QCOMPARE(rig.Informed(cInputMixer::kFaderBase + 7), std::vector<UWORD> { 0 });
    }

    // A flag byte 2 from a peer is on and told to the others as 1: reported as the conversion to
    // bool reports it, except for the monitor-follow flags (on for any byte but 0); a following 0
    // is a change.
    void aFlagIsOnForAnyByteButZero_data()
    {
        // A row parameter is the base plus the input times 30 plus the row, and a DCA membership
        // the base plus the input times 16 plus the DCA. For input 3 these are 3 * 30 + 2 = 92 and
        // 3 * 16 + 7 = 55.
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("reported");
        QTest::newRow("mute") << int(cInputMixer::kMuteBase + 3) << true;
        QTest::newRow("main assignment") << int(cInputMixer::kMainAssignBase + 3) << true;
        QTest::newRow("send on") << int(cInputMixer::kSendOnBase + 3 * 30 + 2) << true;
        QTest::newRow("DCA membership") << int(cInputMixer::kDCAAssignBase + 3 * 16 + 7) << true;
        QTest::newRow("first monitor follow") << int(cInputMixer::kMonitorFollow1Base + 3) << false;
        QTest::newRow("second monitor follow") << int(cInputMixer::kMonitorFollow2Base + 3) << false;
    }

    void aFlagIsOnForAnyByteButZero()
    {
        QFETCH(int, method);
        QFETCH(bool, reported);
        sMixerRig rig;
        // Only the mute row may mute the channel. Joining DCA 7 does not, as that DCA is not
        // muted.
        const bool mute = method == cInputMixer::kMuteBase + 3;
        vxaudiotest::ExpectFlagByteTwoIsOn(rig, rig.Mixer(), UWORD(method), reported,
                                           [&] { QCOMPARE(rig.Mixer().IsChannelMuted(3), mute); });
        QVERIFY(!rig.Mixer().IsChannelMuted(3));
    }

    // A command (set a row for every input, clear every listen) is passed on each time it comes; a
    // value written twice the same is told once. The writer hears neither back.
    void aCommandIsPassedOnEachTimeAValueOnce_data()
    {
        QTest::addColumn<bool>("dca");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("event");
        // Turns a method number into a parameter index, so that the mixer's rows and the DCA rows,
        // which start from an index, share one column. The test turns it back with MethodOf.
        const auto mixer = [](cParameterMethod method) { return int(IndexOf(method).Value()); };
        QTest::newRow("every input's bus assignment") << false << mixer(cInputMixer::kAllBusAssignBase + 2) << true;
        QTest::newRow("every input's send on") << false << mixer(cInputMixer::kAllSendOnBase + 29) << true;
        QTest::newRow("every input's pre-fade") << false << mixer(cInputMixer::kAllPreFadeBase) << true;
        QTest::newRow("an input's mute") << false << mixer(cInputMixer::kMuteBase + 3) << false;
        QTest::newRow("an input's trim") << false << mixer(cInputMixer::kTrimBase) << false;
        QTest::newRow("clear every listen") << true << int(cDCALevelsAndMutes::kClearListensParam.Value()) << true;
        QTest::newRow("a DCA's mute") << true << int(cDCALevelsAndMutes::kMuteParam.Value() + 5) << false;
    }
    void aCommandIsPassedOnEachTimeAValueOnce()
    {
        QFETCH(bool, dca);
        QFETCH(int, index);
        QFETCH(bool, event);
        sMixerRig rig;
        // The cast gives both branches of the conditional a common type, and the result refers to
        // the rig's own object without a copy.
        const cNetObject& object = dca ? static_cast<const cNetObject&>(*rig.dcas) : rig.Mixer();
        const cParameterIndex parameter(static_cast<UWORD>(index));
        const UWORD method = MethodOf(parameter);
        {
            cReportCapture unanswered; // a command has nothing to answer its subscribers with
            rig.Watch(object, method, true);
        }
        // A trim is a two-byte level, while the other rows take a single flag byte.
        const std::vector<UBYTE> payload = method == cInputMixer::kTrimBase ? Level(-1024) : std::vector<UBYTE> { 1 };
        rig.Send(object, method, payload);
        rig.Send(object, method, payload);
        // Both writes carry the same payload, so the second tells the kinds apart: a command
        // arrives twice, a value once.
        QCOMPARE(int(rig.watcher.ReceivedWithMethod(method).size()), event ? 2 : 1);
        QVERIFY(rig.sender.ReceivedWithMethod(method).empty());
        QVERIFY(object.HasParameterKinds());
        QCOMPARE(object.IsEventParameter(parameter), event);
    }
};

VX_TEST_CLASS(tst_inputmixer)

} // namespace tst_inputmixer

#include "tst_inputmixer.moc"
