/*
 * Checks that a gang written or recalled into the ganging master is stored, told to subscribers
 * and turned into inform-list links between the processing objects of its members, or into shared
 * settings in the input and mix mixers. A test posts a gang record to the master, drains the
 * runtime so that every queued message is handled, and then reads what recording probes received
 * or what the mixers hold. For processing objects the evidence is the link requests; for faders,
 * mutes, pans and routing it is the member's own values. Probes have to exist before the gang is
 * sent, since links to objects that are not there are dropped.
 */
#include "model/audio/channelganging.h"
#include "model/audio/mixsidetesthelpers.h"
#include "net/core/systembuilder.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/services/datafolders.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <map>

namespace tst_channelganging {

using vxaudiotest::cRecordingMIDIReporter;
using vxaudiotest::Level;
using vxaudiotest::MixMethod;
using vxaudiotest::MixTestConfiguration;
using vxaudiotest::sMixSideRig;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

// A gang as its parameter carries it: type, 8 member slots, 13 flags.
std::vector<UBYTE> GangRecord(int type, std::initializer_list<int> members, std::initializer_list<int> flags)
{
    // Flag bytes start at 0, so an attribute that is not named is off.
    std::vector<UBYTE> record(cChannelGangingBase::kGangRecordSize, 0);
    record[0] = UBYTE(type);
    // 255 marks an empty slot. Zero would not do, because 0 is a valid member, the first channel.
    for (int i = 0; i < sChannelGang::kNumberOfMembers; ++i)
        record[std::size_t(1 + i)] = 255;
    int slot = 0;
    // Members fill the slots in the order given, and the first one leads. { 3, 1, 7 } gives bytes
    // 1 to 3 the values 3, 1, 7 and leaves bytes 4 to 8 at 255. Pass at most eight members, as a
    // ninth would land on the first flag byte.
    for (int member : members)
        record[std::size_t(1 + slot++)] = UBYTE(member);
    for (int flag : flags)
        record[std::size_t(1 + sChannelGang::kNumberOfMembers + flag)] = 1;
    return record;
}

// The link requests an object received, in order: "handle:method:send current" (or "-" before a
// removal).
QStringList LinkRequests(const cRecordingProbe& probe)
{
    // Both kinds of request carry the subscriber's handle at byte 2 and its method at byte 6; only
    // an addition has the send-current byte at 9. Methods are written in lower-case hex without a
    // prefix, so parameter 11 reads "100b". Messages with any other method are passed over, so a
    // probe may receive them without upsetting a comparison.
    QStringList requests;
    for (const cVXNetMessage& message : probe.Received()) {
        if (message.GetMethod() == M_OBJECT_ADD_TO_INFORM_LIST)
            requests << QStringLiteral("%1:%2:%3")
                            .arg(message.GetUWORD(2))
                            .arg(message.GetUWORD(6), 0, 16)
                            .arg(message.GetUBYTE(9));
        else if (message.GetMethod() == M_OBJECT_REMOVE_FROM_INFORM_LIST)
            requests << QStringLiteral("-%1:%2").arg(message.GetUWORD(2)).arg(message.GetUWORD(6), 0, 16);
    }
    return requests;
}

// Builds the text LinkRequests gives for additions that subscribe one member, in the order of the
// parameters. Parameter 8 becomes method 0x1000 + 8, written "1008". Only the first request can be
// without the current value, through sendCurrentOfFirst; the later ones ask for it in every case.
QStringList Expected(const cRecordingProbe& to, std::initializer_list<int> parameters, int sendCurrentOfFirst = 1)
{
    QStringList requests;
    bool first = true;
    for (int parameter : parameters) {
        requests << QStringLiteral("%1:%2:%3").arg(to.GetHandle()).arg(0x1000 + parameter, 0, 16).arg(first ? sendCurrentOfFirst : 1);
        first = false;
    }
    return requests;
}

// Channel ganging alone on the router, with probes in place of processing objects.
struct sGangRig
{
    // The master keeps pointers to configuration and links, so a test can change the links after
    // construction and the master works with the change. Members are destroyed in reverse order:
    // gangs goes first, while the settings it points to and the runtime still exist.
    sGangRig() { gangs = std::make_unique<cChannelGangingMaster>(nullptr, &configuration, &links); }
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        // The message carries the sender's handle, so replies arrive at that probe and the master
        // can tell the writer from other subscribers. Draining before returning lets a test check
        // results on the next line.
        runtime.Post(vxtest::MakeMessage(gangs->GetHandle(), method, payload, sender.GetHandle()));
        runtime.Drain();
    }

    vxtest::cTestRuntime runtime;
    sMixerConfigurationSettings configuration = MixTestConfiguration();
    sInputConfigurationSettings links;
    cRecordingProbe sender { "Sender", 16 };
    std::unique_ptr<cChannelGangingMaster> gangs;
};

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data, where there is one. Every test builds its own rig or runtime, so no gang
// carries over from one to the next.
class tst_channelganging : public QObject
{
    Q_OBJECT

private slots:
    // The slots hold 3, 1, 7 out of numerical order on purpose: input 4 has to lead because it
    // comes first, not the lowest number. Members count from 0 and object names from 1, so member
    // 3 is "Input Channel 04". One compressor flag links two objects per input, the compressor and
    // its side-chain filter.
    void aCompressorGangLinksEveryMemberToTheFirstSlotInParameterOrder()
    {
        sGangRig rig;
        cRecordingProbe scf04("SCF Comp, Input Channel 04", 16), scf02("SCF Comp, Input Channel 02", 16),
            scf08("SCF Comp, Input Channel 08", 16);
        cRecordingProbe comp04("Compressor, Input Channel 04", 16), comp02("Compressor, Input Channel 02", 16),
            comp08("Compressor, Input Channel 08", 16);
        rig.Send(MethodOf(cParameterIndex(2)), GangRecord(STRIP_INPUT, { 3, 1, 7 }, { sChannelGang::GANG_COMPRESSOR }));

        // Parameter 8 is linked ahead of the others and parameter 5 not at all, which leaves the
        // 11 links counted below.
        const std::initializer_list<int> compressor = { 8, 0, 1, 2, 3, 4, 6, 7, 9, 10, 11 };
        // The requests come member by member in slot order: the whole list for input 2, then the
        // whole list for input 8. The leader's compressor is asked for its current values, so that
        // the members take them over; the side-chain filter is asked for all but its first
        // parameter.
        QCOMPARE(LinkRequests(comp04), Expected(comp02, compressor) + Expected(comp08, compressor));
        QCOMPARE(LinkRequests(scf04), Expected(scf02, { 0, 1, 2 }, 0) + Expected(scf08, { 0, 1, 2 }, 0));
        // Both directions: the member subscribes the leader, without the member's value.
        const QStringList reverse = LinkRequests(comp02);
        QCOMPARE(reverse.size(), qsizetype(11));
        QCOMPARE(reverse.first(), QStringLiteral("%1:1008:0").arg(comp04.GetHandle()));
        for (const QString& request : reverse)
            QVERIFY(request.endsWith(QStringLiteral(":0")));
    }

    void linksToMissingObjectsAreDroppedAndTheRestIsLinked()
    {
        sGangRig rig;
        cRecordingProbe delay01("Delay, Input Channel 01", 4), delay02("Delay, Input Channel 02", 4);
        // The compressors and side-chain filters of inputs 1 and 2 do not exist.
        rig.Send(MethodOf(cParameterIndex(0)),
                 GangRecord(STRIP_INPUT, { 0, 1 }, { sChannelGang::GANG_COMPRESSOR, sChannelGang::GANG_DELAY }));
        // A missing object must not leave the system builder waiting after the queue has been
        // drained.
        QVERIFY(!GetSystemBuilder()->IsBusy());
        QCOMPARE(LinkRequests(delay01), Expected(delay02, { 0, 1 }));
    }

    void writingTheSameGangAgainUnlinksAndRelinksIt()
    {
        sGangRig rig;
        cRecordingProbe eq01("Parametric EQ, Mono Group Channel 01 ", 4), eq02("Parametric EQ, Mono Group Channel 02 ", 4);
        const std::vector<UBYTE> gang = GangRecord(STRIP_MONO_GROUP, { 0, 1 }, { sChannelGang::GANG_PARAMETRIC_EQ });
        rig.Send(MethodOf(cParameterIndex(1)), gang);
        // Drops the requests of the first write, so that only those of the second are compared.
        eq01.Clear();
        rig.Send(MethodOf(cParameterIndex(1)), gang);
        const QString member = QString::number(eq02.GetHandle());
        // The old links have to go before the new ones are made. In the opposite order the
        // removals, which name the same handle and methods, would take away the links just added.
        QCOMPARE(LinkRequests(eq01), QStringList({ "-" + member + ":1000", "-" + member + ":1001", "-" + member + ":1002" })
                                         + Expected(eq02, { 0, 1, 2 }, 0));
    }

    void aMixGangSkipsMembersWhoseMixDoesNotExist()
    {
        sMixSideRig rig(MixTestConfiguration(), true);
        // The leader's values are set before the gang exists, because making the gang copies them
        // to the member. Written afterwards, they would arrive through the gang and the copying
        // would go untested.
        rig.SendMix(MixMethod(cMixMixer::kFaderBase, 0), Level(-512));
        rig.SendMix(MixMethod(cMixMixer::kMuteBase, 0), { 1 });
        // Mono group 6 does not exist: group 1 (record 0) leads, group 2 (record 1) follows.
        rig.Send(*rig.gangs, MethodOf(cParameterIndex(0)),
                 GangRecord(STRIP_MONO_GROUP, { 5, 0, 1 }, { sChannelGang::GANG_FADER, sChannelGang::GANG_MUTE }));
        QCOMPARE(rig.Mix().GetMixAttributes(1).mFader.mCurrent, SWORD(-512));
        QCOMPARE(int(rig.Mix().GetMixAttributes(1).mMute), 1);
        QVERIFY(rig.gangs->IsMixChannelGanged(1));
        QVERIFY(!rig.gangs->IsMixChannelGanged(2)); // the stereo group
        // A fader write moves the other member.
        rig.SendMix(MixMethod(cMixMixer::kFaderBase, 1), Level(-1024));
        // Record 0 leads, yet it follows a write to record 1: once the gang is made, a fader
        // change travels in either direction.
        QCOMPARE(rig.Mix().GetMixAttributes(0).mFader.mCurrent, SWORD(-1024));
    }

    void anInputFaderGangMovesTheMemberAndOnlyTheWrittenInputGoesToMIDI()
    {
        sMixSideRig rig(MixTestConfiguration(), true);
        cRecordingMIDIReporter midi;
        rig.Input().SetStageBoxMIDIManager(&midi);
        rig.Send(rig.Input(), cInputMixer::kFaderBase + 3, Level(-512));
        // Making the gang copies the leader's fader to the member.
        rig.Send(*rig.gangs, MethodOf(cParameterIndex(4)), GangRecord(STRIP_INPUT, { 3, 4 }, { sChannelGang::GANG_FADER }));
        QCOMPARE(rig.Input().GetInputAttributes(4).mFader.mCurrent, SWORD(-512));
        rig.Watch(rig.Input(), 0x1604);
        // The fader write and the gang above may have reported to MIDI already; clearing leaves
        // just the calls of the next write. That write is to input 3, so exactly one call, for
        // channel 3, is expected although input 4 moves too.
        midi.mCalls.clear();
        rig.Send(rig.Input(), 0x1603, Level(-2560));
        QCOMPARE(rig.Input().GetInputAttributes(4).mFader.mCurrent, SWORD(-2560));
        QCOMPARE(rig.Informed(0x1604), std::vector<UWORD> { SWORDToUWORD(-2560) });
        const std::vector<cRecordingMIDIReporter::sCall> expected { { "level", 3, 0, SWORDToUWORD(-2560) } };
        QVERIFY(midi.mCalls == expected);
        // The same level again: the member's subscribers, told it already, are not told it again.
        rig.watcher.Clear();
        rig.Send(rig.Input(), 0x1603, Level(-2560));
        QVERIFY(rig.Informed(0x1604).empty());
        // Mutes are not ganged here.
        rig.Send(rig.Input(), cInputMixer::kMuteBase + 3, { 1 });
        QCOMPARE(int(rig.Input().GetInputAttributes(4).mMute), 0);
        // The reporter is declared after the rig and so destroyed before it. The mixer has to let
        // go of the pointer first.
        rig.Input().SetStageBoxMIDIManager(nullptr);
    }

    // Making a gang copies the leader's mixer settings to the member; the member's subscribers are
    // told only the values that changed, each once, and nothing of a member that matched already.
    void gangingTellsOnlyTheMembersChangedValues_data()
    {
        QTest::addColumn<bool>("input");
        // Writes to the leader before the gang: "method=payload in hex".
        QTest::addColumn<QStringList>("leaderWrites");
        // The member's methods in the exact order they are to be told. Input tables run input by
        // input, with 30 bus assigns or send levels and 16 DCA assigns each. The leader's
        // kBusAssignBase + 3 therefore becomes kBusAssignBase + 2 * 30 + 3 = kBusAssignBase + 63
        // for input index 2.
        QTest::addColumn<QList<int>>("told");
        auto write = [](int method, const QByteArray& hex) { return QStringLiteral("%1=%2").arg(method).arg(QString::fromLatin1(hex)); };
        using M = cInputMixer;
        using X = cMixMixer;
        QTest::newRow("input, values equal") << true << QStringList() << QList<int>();
        // Inputs 1 (leads) and 3.
        QTest::newRow("input, values differ")
            << true
            << QStringList { write(M::kFaderBase, "7e00"), write(M::kMuteBase, "01"), write(M::kMainPanBase, "000a"),
                             write(M::kBusAssignBase + 3, "01"), write(M::kSendLevelBase + 4, "7c00"),
                             write(M::kDCAAssignBase + 5, "01") }
            << QList<int> { M::kFaderBase + 2, M::kMuteBase + 2, M::kMainPanBase + 2, M::kBusAssignBase + 2 * 30 + 3,
                            M::kSendLevelBase + 2 * 30 + 4, M::kDCAAssignBase + 2 * 16 + 5 };
        // The mix's DCA assigns are laid out the other way round, DCA by DCA with 20 records each.
        // DCA 5 of record 0 is at offset 100 and the same DCA of record 1 at 101, so the member's
        // method is just one higher.
        QTest::newRow("mix, values equal") << false << QStringList() << QList<int>();
        // Mono groups 1 (record 0, leads) and 2 (record 1).
        QTest::newRow("mix, values differ")
            << false
            << QStringList { write(X::kFaderBase, "7e00"), write(X::kMuteBase, "01"), write(X::kMainPanBase, "000a"),
                             write(X::kDCAAssignBase + 20 * 5, "01") }
            << QList<int> { X::kFaderBase + 1, X::kMuteBase + 1, X::kMainPanBase + 1, X::kDCAAssignBase + 20 * 5 + 1 };
    }

    void gangingTellsOnlyTheMembersChangedValues()
    {
        QFETCH(bool, input);
        QFETCH(QStringList, leaderWrites);
        QFETCH(QList<int>, told);
        sMixSideRig rig(MixTestConfiguration(), true);
        cNetObject& mixer = input ? static_cast<cNetObject&>(rig.Input()) : static_cast<cNetObject&>(rig.Mix());
        // These writes come before both the subscriptions and the gang: they set up the difference
        // between leader and member without being counted as told.
        for (const QString& entry : leaderWrites) {
            const QStringList parts = entry.split('=');
            const QByteArray bytes = QByteArray::fromHex(parts[1].toLatin1());
            rig.Send(mixer, UWORD(parts[0].toInt()), std::vector<UBYTE>(bytes.begin(), bytes.end()));
        }
        const UWORD parameters = input ? cInputMixer::kNumberOfParameters : cMixMixer::kNumberOfParameters;
        // Subscribes the watcher to every parameter under that parameter's own method number, so
        // the method of a received message says which value was told. The leader's parameters are
        // included, which would expose a message about the leader as well.
        for (UWORD index = 0; index < parameters; ++index)
            rig.runtime.Subscribe(mixer, UWORD(MethodOf(cParameterIndex(index))), rig.watcher, UWORD(MethodOf(cParameterIndex(index))));
        rig.watcher.Clear();

        const std::vector<UBYTE> gang = input ? GangRecord(STRIP_INPUT, { 0, 2 }, { sChannelGang::GANG_FADER,
                                                           sChannelGang::GANG_MUTE, sChannelGang::GANG_PANS,
                                                           sChannelGang::GANG_ROUTING })
                                              : GangRecord(STRIP_MONO_GROUP, { 0, 1 }, { sChannelGang::GANG_FADER,
                                                           sChannelGang::GANG_MUTE, sChannelGang::GANG_PANS,
                                                           sChannelGang::GANG_ROUTING });
        rig.Send(*rig.gangs, MethodOf(cParameterIndex(0)), gang);
        QVERIFY(input ? rig.gangs->IsInputChannelGanged(2) : rig.gangs->IsMixChannelGanged(1));
        // The input's crosspoint gains follow its fader, mute and pan: derived values, told at each
        // change, only the member's, ending with the gains it holds.
        QList<int> informed;
        // A later message for the same crosspoint overwrites the earlier one, so the map ends with
        // the last gain told. Intermediate gains are allowed, since fader, mute and pan change one
        // after another.
        std::map<int, UWORD> crosspoints;
        for (const cVXNetMessage& message : rig.watcher.Received()) {
            if (input && message.GetMethod() < cInputMixer::kFaderBase)
                crosspoints[message.GetMethod()] = message.GetUWORD(0);
            else
                informed << message.GetMethod();
        }
        // Comparing whole lists checks order and count together: a value told twice, or one that
        // did not change, fails here.
        QCOMPARE(informed, told);
        for (const auto& [method, gain] : crosspoints) {
            constexpr int kRowsPerInput = 32;
            // Crosspoints lie 32 to an input. Offset 69, for example, is row 5 of input 2, as 69 /
            // 32 = 2 with 5 left over. A quotient other than 2 would mean that another input's
            // gains were told.
            const int index = method - cInputMixer::kCrosspointBase;
            QCOMPARE(index / kRowsPerInput, 2);
            QCOMPARE(gain, SWORDToUWORD(rig.Input().GetCrosspoint(2, UBYTE(index % kRowsPerInput))));
        }
        // An input member whose values changed must have been told some crosspoint gains, and one
        // that matched already none. For a mix the map is never filled, so both sides are true.
        QCOMPARE(crosspoints.empty(), told.isEmpty() || !input);
        if (input)
            QCOMPARE(rig.Input().GetInputAttributes(2).mFader.mCurrent, rig.Input().GetInputAttributes(0).mFader.mCurrent);
        else
            QCOMPARE(rig.Mix().GetMixAttributes(1).mFader.mCurrent, rig.Mix().GetMixAttributes(0).mFader.mCurrent);
    }

    void rightChannelsOfLinkedPairsLeaveInputGangs()
    {
        sGangRig rig;
        // Entry k of the stereo links pairs inputs 2k and 2k + 1 counted from 0, so entry 2 joins
        // 4 and 5, and 5 is the right channel that leaves the gang.
        rig.links.mStereoLinks[2] = 1; // inputs 5 and 6
        cRecordingProbe watcher("Watcher", 16);
        rig.runtime.Subscribe(*rig.gangs, MethodOf(cParameterIndex(0)), watcher, MethodOf(cParameterIndex(0)));
        rig.runtime.Subscribe(*rig.gangs, MethodOf(cParameterIndex(1)), watcher, MethodOf(cParameterIndex(1)));
        // The writer subscribes too, as a linked copy does.
        rig.runtime.Subscribe(*rig.gangs, MethodOf(cParameterIndex(0)), rig.sender, MethodOf(cParameterIndex(0)));
        rig.sender.Clear();
        rig.Send(MethodOf(cParameterIndex(0)), GangRecord(STRIP_INPUT, { 4, 5, 6 }, {}));
        // The slot is emptied where it stands and later members do not move up: { 4, 5, 6 } is
        // stored as 4, 255, 6. In the message, byte 2 is slot 1 and byte 3 is slot 2.
        QCOMPARE(int(rig.gangs->GetGang(0)->mMembers[1]), 255);
        // The writer is told too, because what was stored differs from what it sent and its own
        // copy would otherwise be wrong.
        for (const cRecordingProbe* probe : { &watcher, &rig.sender }) {
            const std::vector<cVXNetMessage> informed = probe->ReceivedWithMethod(MethodOf(cParameterIndex(0)));
            QCOMPARE(int(informed.size()), 1);
            QCOMPARE(int(informed[0].GetUBYTE(2)), 255);
            QCOMPARE(int(informed[0].GetUBYTE(3)), 6);
        }
        // The same record again: the writer is told the gang as stored once more, the others,
        // who hold it, nothing.
        watcher.Clear();
        rig.sender.Clear();
        rig.Send(MethodOf(cParameterIndex(0)), GangRecord(STRIP_INPUT, { 4, 5, 6 }, {}));
        QCOMPARE(rig.sender.Count(MethodOf(cParameterIndex(0))), 1);
        QCOMPARE(watcher.Count(MethodOf(cParameterIndex(0))), 0);

        // Linking inputs 3 and 4 later takes input 4 out of a gang, which is informed.
        rig.Send(MethodOf(cParameterIndex(1)), GangRecord(STRIP_INPUT, { 2, 3 }, {}));
        watcher.Clear();
        rig.links.mStereoLinks[1] = 1;
        // Changing the links alone does nothing to a stored gang; this call applies them. Entry 1
        // pairs inputs 2 and 3, so gang 1 loses input 3 and is told, while gang 0 is already
        // without its right channel and stays quiet.
        rig.gangs->InputConfigurationChanged();
        rig.runtime.Drain();
        QCOMPARE(int(rig.gangs->GetGang(1)->mMembers[1]), 255);
        QCOMPARE(watcher.Count(MethodOf(cParameterIndex(1))), 1);
        QCOMPARE(watcher.Count(MethodOf(cParameterIndex(0))), 0);
    }

    void whileSuspendedNothingIsGangedOrLinked()
    {
        sGangRig rig;
        cRecordingProbe hpf01("Highpass Filter Input Channel 01", 4), hpf02("Highpass Filter Input Channel 02", 4);
        rig.gangs->SetGangingSuspended(true);
        rig.Send(MethodOf(cParameterIndex(3)), GangRecord(STRIP_INPUT, { 0, 1 }, { sChannelGang::GANG_HIGH_PASS }));
        // Suspension does not refuse the write: the gang is stored, but it counts no input as
        // ganged and sends no link request.
        QCOMPARE(int(rig.gangs->GetGang(3)->mChannelStripType), int(STRIP_INPUT));
        QVERIFY(!rig.gangs->IsInputChannelGanged(0));
        QVERIFY(LinkRequests(hpf01).isEmpty());
        rig.gangs->SetGangingSuspended(false);
        QVERIFY(rig.gangs->IsInputChannelGanged(1));
        // Once suspension ends, membership counts again at once, but the links are asked for here.
        // The comparison below expects exactly one set of them, so lifting the suspension must not
        // link as well.
        rig.gangs->RelinkAllGangs();
        rig.runtime.Drain();
        QCOMPARE(LinkRequests(hpf01), Expected(hpf02, { 0 }));
    }

    void theStatusRelinksOnlyTheGangsThatChanged()
    {
        sGangRig rig;
        cRecordingProbe a1("Delay, Input Channel 01", 4), a2("Delay, Input Channel 02", 4);
        cRecordingProbe b3("Delay, Input Channel 03", 4), b4("Delay, Input Channel 04", 4);
        rig.Send(MethodOf(cParameterIndex(0)), GangRecord(STRIP_INPUT, { 0, 1 }, { sChannelGang::GANG_DELAY }));
        rig.sender.Clear();
        rig.Send(M_ALL_GET_CURRENT_STORE, {});
        cVXNetMessage status = rig.sender.ReceivedWithMethod(M_REPLY_OK).at(0);
        // One version byte and eight gangs of 22 bytes: 1 + 8 * 22 = 177. Gang n starts at 1 + 22
        // * n, and its flags follow 9 bytes later, after the type and the eight members. Gang 5 is
        // therefore at 111 and its flags at 120.
        QCOMPARE(int(status.GetLength()), 177);
        // Fresh gangs: unused, fader and mute flags set.
        QCOMPARE(int(status.GetUBYTE(1 + 22 * 5)), 0);
        QCOMPARE(int(status.GetUBYTE(1 + 22 * 5 + 9 + sChannelGang::GANG_FADER)), 1);
        QCOMPARE(int(status.GetUBYTE(1 + 22 * 5 + 9 + sChannelGang::GANG_MUTE)), 1);
        QCOMPARE(int(status.GetUBYTE(1 + 22 * 5 + 9 + sChannelGang::GANG_PANS)), 0);

        // Gang 1 becomes inputs 3 and 4; gang 0 stays and keeps its links.
        const std::vector<UBYTE> gang1 = GangRecord(STRIP_INPUT, { 2, 3 }, { sChannelGang::GANG_DELAY });
        // Overwrites bytes 23 to 44, the record of gang 1, and leaves the other gangs as the
        // master reported them.
        for (int i = 0; i < 22; ++i)
            status.SetUBYTE(gang1[std::size_t(i)], UWORD(1 + 22 + i));
        a1.Clear();
        std::vector<UBYTE> payload(status.GetPayloadPointer(0), status.GetPayloadPointer(0) + status.GetLength());
        rig.Send(M_ALL_SET_CURRENT_STORE, payload);
        // Gang 0 came back unchanged, so its leader may receive neither removals nor additions.
        QVERIFY(LinkRequests(a1).isEmpty());
        QCOMPARE(LinkRequests(b3), Expected(b4, { 0, 1 }));

        // A scene-safe ganging ignores conditional recalls; version 2 is refused.
        rig.gangs->SetSceneSafe(1);
        // Sets the type of gang 1 to unused, so a recall that was carried out would show in the
        // checks below.
        payload[1 + 22] = 0;
        rig.Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, payload);
        QCOMPARE(int(rig.gangs->GetGang(1)->mChannelStripType), int(STRIP_INPUT));
        cReportCapture reports;
        // The version is the first byte. The unconditional store is used this time, so scene
        // safety cannot be what keeps gang 1 as it was.
        payload[0] = 2;
        rig.Send(M_ALL_SET_CURRENT_STORE, payload);
        QVERIFY(reports.HasError(QStringLiteral("Mismatched version numbers")));
        QCOMPARE(int(rig.gangs->GetGang(1)->mChannelStripType), int(STRIP_INPUT));
    }

    // A gang is taken as it comes, from a peer's write and from a recalled status: an input gang
    // takes its members modulo 48 (60 is input 12), a strip type that cannot be ganged is stored and
    // reported when the gang is linked, and a flag byte other than 0 or 1 is on (reported as the
    // conversion to bool reports it). The gang is stored, and told as stored to the others (a recall
    // tells everybody); the writer of a gang taken whole is told nothing.
    void gangsAreTakenAsTheyCome_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<std::vector<UBYTE>>("record");
        QTest::addColumn<int>("gangedInput"); // -1: none
        QTest::addColumn<QString>("report");
        std::vector<UBYTE> flag5 = GangRecord(STRIP_INPUT, { 6, 7 }, { sChannelGang::GANG_DELAY });
        flag5[1 + sChannelGang::kNumberOfMembers + sChannelGang::GANG_PANS] = 5;
        const std::vector<UBYTE> member60 = GangRecord(STRIP_INPUT, { 60, 5 }, { sChannelGang::GANG_DELAY });
        const std::vector<UBYTE> type12 = GangRecord(STRIP_FX_RETURN, { 0, 1 }, { sChannelGang::GANG_DELAY });
        const std::vector<UBYTE> type20 = GangRecord(20, { 0, 1 }, { sChannelGang::GANG_DELAY });
        const QString bad5 = QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        // Each record goes in once as a direct write and once inside a recalled status; the
        // expected gang, membership and report are the same on both paths.
        for (const bool recall : { false, true }) {
            const char* path = recall ? "recall" : "write";
            QTest::addRow("%s member 60", path) << recall << member60 << 12 << QString();
            QTest::addRow("%s type 12", path) << recall << type12 << -1
                                              << QStringLiteral("Channel type cannot be ganged mChannelStripType = 12");
            QTest::addRow("%s type 20", path) << recall << type20 << -1
                                              << QStringLiteral("Unknown mChannelStripType = 20");
            QTest::addRow("%s flag 5", path) << recall << flag5 << 6 << bad5;
        }
    }
    void gangsAreTakenAsTheyCome()
    {
        QFETCH(bool, recall);
        QFETCH(std::vector<UBYTE>, record);
        QFETCH(int, gangedInput);
        QFETCH(QString, report);
        sGangRig rig;
        cRecordingProbe delay13("Delay, Input Channel 13", 4), delay06("Delay, Input Channel 06", 4);
        cRecordingProbe watcher("Watcher", 16);
        const UWORD method = MethodOf(cParameterIndex(1));
        rig.runtime.Subscribe(*rig.gangs, method, watcher, method);
        rig.runtime.Subscribe(*rig.gangs, method, rig.sender, method);
        rig.sender.Clear();
        cReportCapture reports;
        if (recall) {
            rig.Send(M_ALL_GET_CURRENT_STORE, {});
            const cVXNetMessage status = rig.sender.ReceivedWithMethod(M_REPLY_OK).at(0);
            std::vector<UBYTE> payload(status.GetPayloadPointer(0), status.GetPayloadPointer(0) + status.GetLength());
            // A recall takes a complete status, so the master's own is fetched and the record
            // placed over gang 1, at byte 1 + 22 = 23. The sender is then cleared, so that the
            // status reply is out of the way.
            std::copy(record.begin(), record.end(), payload.begin() + 1 + 22);
            rig.sender.Clear();
            rig.Send(M_ALL_SET_CURRENT_STORE, payload);
        } else {
            rig.Send(method, record);
        }
        const sChannelGang& gang = *rig.gangs->GetGang(1);
        QCOMPARE(int(gang.mChannelStripType), int(record[0]));
        // Members are kept as they came: 60 stays 60 in the slot, and the modulo of 48 matters
        // only where the member is used.
        for (int i = 0; i < sChannelGang::kNumberOfMembers; ++i)
            QCOMPARE(int(gang.mMembers[i]), int(record[std::size_t(1 + i)]));
        // The told record matches the written one except that any flag byte other than 0 becomes
        // 1, as with the 5 in the pans flag.
        std::vector<UBYTE> stored = record;
        for (int i = 0; i < sChannelGang::kNumberOfAttributes; ++i)
            stored[std::size_t(1 + sChannelGang::kNumberOfMembers + i)] =
                record[std::size_t(1 + sChannelGang::kNumberOfMembers + i)] != 0 ? 1 : 0;
        QCOMPARE(vxtest::PayloadOf(watcher.ReceivedWithMethod(method).at(0)), stored);
        QCOMPARE(rig.sender.ReceivedWithMethod(method).size(), std::size_t(recall ? 1 : 0));
        vxaudiotest::ExpectReport(reports, report);
        if (gangedInput >= 0)
            QVERIFY(rig.gangs->IsInputChannelGanged(UBYTE(gangedInput)));
        // Input 12 (the member 60) leads input 5.
        if (record[1] == 60)
            QCOMPARE(LinkRequests(delay13), Expected(delay06, { 0, 1 }));
        else
            QVERIFY(LinkRequests(delay13).isEmpty());
    }

    void theGangTableSurvivesARestart()
    {
        vxtest::cTemporaryDataTree tree;
        sMixerConfigurationSettings configuration = MixTestConfiguration();
        sInputConfigurationSettings links;
        vxtest::cTestRuntime runtime;
        const std::vector<UBYTE> gang = GangRecord(STRIP_STEREO_AUX, { 0 }, { sChannelGang::GANG_PANS });
        // The first pass writes gang 6 and its continue ends the scope, destroying the master and
        // then the SRAM manager it was given. The second pass builds both anew on the same file,
        // within the data tree that outlives the loop.
        for (int run = 0; run < 2; ++run) {
            cBatteryBackedSRAMManager sram(GetAudioCoreSRAMFile(), 0x1000, false);
            cChannelGangingMaster gangs(&sram, &configuration, &links);
            if (run == 0) {
                cRecordingProbe sender("Sender");
                runtime.Post(vxtest::MakeMessage(gangs.GetHandle(), MethodOf(cParameterIndex(6)), gang, sender.GetHandle()));
                runtime.Drain();
                continue;
            }
            QCOMPARE(int(gangs.GetGang(6)->mChannelStripType), int(STRIP_STEREO_AUX));
            QVERIFY(gangs.GetGang(6)->HasAttribute(sChannelGang::GANG_PANS));
            // A fresh gang has its fader flag on, so finding it off in gang 6 shows that the
            // stored flags were read back, while gang 0, never written, still has the default.
            QVERIFY(!gangs.GetGang(6)->HasAttribute(sChannelGang::GANG_FADER));
            QVERIFY(gangs.GetGang(0)->HasAttribute(sChannelGang::GANG_FADER));
        }
        cReportCapture reports;
        sMixerConfigurationSettings none;
        cChannelGangingMaster fresh(nullptr, &none, &links);
        // Gangs are numbered 0 to 7; 8 is the first number outside and must give null together
        // with a report.
        QVERIFY(!fresh.GetGang(8));
        QVERIFY(reports.HasError(QStringLiteral("GangNumber - out-of-bounds")));
    }
};

// Because the Q_OBJECT class is defined in a .cpp, the moc output has to be included at the end,
// after the class is complete.
VX_TEST_CLASS(tst_channelganging)

} // namespace tst_channelganging

#include "tst_channelganging.moc"
