#include "model/audio/audiomodelhelpers.h"
#include "model/audio/audiotesthelpers.h"
#include "model/audio/fxmixer.h"
#include "model/audio/fxsendmixer.h"
#include "model/scenes/scenesafemanager.h"
#include "net/core/coefflookup.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/services/datafolders.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_fxmixers {

using namespace vxaudiotest;
using vxtest::cReportCapture;
using vxtest::eDSPMemory;

// FX return mixer 3 (index 2) and FX send mixer 1 (index 0) with their DCA object on the router.
constexpr UBYTE kReturnIndex = 2;
constexpr UBYTE kReturnDSP = 12 + kReturnIndex;
constexpr ULONG kReturnBase = 1568;
constexpr UBYTE kSendDSP = 12;
constexpr ULONG kSendBase = 1696;
constexpr ULONG kListenBase = 1702;

ULONG Coefficient(SWORD level)
{
    return static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(level));
}

struct sFXRig : sRouterRig
{
    explicit sFXRig(cBatteryBackedSRAMManager* sram = nullptr)
    {
        dcas = std::make_unique<cDCALevelsAndMutes>(sram);
        returns = std::make_unique<cFXMixerDriver>("FX Return Mixer 03", sram, dcas.get(), gDSPTable[kReturnDSP],
                                                   kReturnIndex, &configuration);
        sends = std::make_unique<cFXSendMixerDriver>("FX Send Mixer 01", sram, dcas.get(), gDSPTable[kSendDSP], 0);
        dcas->RefreshMixers();
        runtime.Drain();
        ClearLogs();
    }
    ~sFXRig()
    {
        sends.reset();
        returns.reset();
        dcas.reset();
    }

    cFXMixer& Return() { return *returns->GetFXMixer(); }
    cFXSendMixer& SendMixer() { return *sends->GetMixer(); }
    ULONG ReturnWord(UBYTE input, UBYTE row) { return rack.Recorder().Y(kReturnDSP, kReturnBase + input + 4u * row); }
    ULONG SendWord(UBYTE channel) { return rack.Recorder().Y(kSendDSP, kSendBase + channel); }
    ULONG ListenWord(UBYTE channel) { return rack.Recorder().Y(kSendDSP, kListenBase + channel); }
    void SendDCA(UWORD index, const std::vector<UBYTE>& payload)
    {
        Send(*dcas, static_cast<UWORD>(MethodOf(cParameterIndex(index))), payload);
    }

    sMixerConfigurationSettings configuration = TestConfiguration();
    std::unique_ptr<cDCALevelsAndMutes> dcas;
    std::unique_ptr<cFXMixerDriver> returns;
    std::unique_ptr<cFXSendMixerDriver> sends;
};

// A status of the FX send mixer: per send its level, mute, options and DCA memberships (dca0 -1:
// none).
std::vector<UBYTE> SendStatus(SWORD level0, bool mute0, int dca0, SWORD level1, bool mute1, UBYTE version = 2)
{
    std::vector<UBYTE> bytes(43, 0);
    bytes[0] = version;
    const auto send = [&bytes](int s, SWORD level, bool mute, int dca) {
        const std::size_t base = 1 + 21 * static_cast<std::size_t>(s);
        bytes[base] = static_cast<UBYTE>(static_cast<UWORD>(level) >> 8);
        bytes[base + 1] = static_cast<UBYTE>(level);
        bytes[base + 2] = mute ? 1 : 0;
        bytes[base + 3] = 1; // monitor option 1
        if (dca >= 0 && dca < 16)
            bytes[base + 5 + static_cast<std::size_t>(dca)] = 1;
    };
    send(0, level0, mute0, dca0);
    send(1, level1, mute1, -1);
    return bytes;
}

class tst_FXMixers : public QObject
{
    Q_OBJECT
private slots:
    // A crosspoint of -26603 (1/256 dB) is still written as the coefficient of its gain 24.08 dB
    // down, -26604 as 0, at Y[1568 + input + 4 x bus].
    void returnCrosspointFloor()
    {
        sFXRig rig;
        const UWORD method = cFXMixer::kCrosspointBase + 32 * 1 + 5;
        rig.Send(rig.Return(), method, Level(-26602));
        QCOMPARE(rig.ReturnWord(1, 5), Coefficient(-26602 - 6164));
        QVERIFY(rig.ReturnWord(1, 5) != 0);
        rig.Send(rig.Return(), method, Level(-26603));
        QCOMPARE(rig.ReturnWord(1, 5), Coefficient(-26603 - 6164));
        rig.Send(rig.Return(), method, Level(-26604));
        QCOMPARE(rig.ReturnWord(1, 5), 0u);
        QCOMPARE(rig.rack.Recorder().WritesTo(kReturnDSP, eDSPMemory::Y, kReturnBase + 1 + 4 * 5).size(), std::size_t(3));
        QCOMPARE(rig.Return().GetCrosspoint(1, 5), SWORD(-26604));
    }

    // Disabling pair 1 zeros inputs 2 and 3 on every bus (base + 2, + 3, + 6, + 7 ... + 127) and
    // leaves pair 0; enabling it computes the matrix again.
    void returnPairDisabled()
    {
        sFXRig rig;
        cFXMixer& mixer = rig.Return();
        for (UBYTE input : { 0, 2 })
            rig.Send(mixer, static_cast<UWORD>(cFXMixer::kFaderBase + input), Level(0));
        const UBYTE mainRow = 14; // main left of the test configuration
        QVERIFY(rig.ReturnWord(2, mainRow) != 0);
        const ULONG pair0 = rig.ReturnWord(0, mainRow);
        QVERIFY(pair0 != 0);
        rig.ClearLogs();
        rig.returns->SetPairEnabled(1, false);
        for (UBYTE row = 0; row < 32; ++row) {
            QCOMPARE(rig.rack.Recorder().WritesTo(kReturnDSP, eDSPMemory::Y, kReturnBase + 2 + 4u * row),
                     std::vector<ULONG> { 0 });
            QCOMPARE(rig.rack.Recorder().WritesTo(kReturnDSP, eDSPMemory::Y, kReturnBase + 3 + 4u * row),
                     std::vector<ULONG> { 0 });
            QVERIFY(rig.rack.Recorder().WritesTo(kReturnDSP, eDSPMemory::Y, kReturnBase + 4u * row).empty());
        }
        QCOMPARE(rig.ReturnWord(0, mainRow), pair0);
        // While disabled a crosspoint change still writes 0.
        rig.Send(mixer, static_cast<UWORD>(cFXMixer::kFaderBase + 2), Level(-256));
        QCOMPARE(rig.ReturnWord(2, mainRow), 0u);
        rig.returns->SetPairEnabled(1, true);
        QVERIFY(rig.ReturnWord(2, mainRow) != 0);
    }

    // A mute set to its current value informs nobody; any other parameter is informed even
    // unchanged; bad payloads and read-only parameters change nothing.
    void returnInforms()
    {
        sFXRig rig;
        cFXMixer& mixer = rig.Return();
        rig.Watch(mixer, cFXMixer::kMuteBase + 1);
        rig.runtime.Subscribe(mixer, cFXMixer::kFaderBase, rig.watcher, cFXMixer::kFaderBase);
        rig.Send(mixer, cFXMixer::kMuteBase + 1, { 1 });
        QCOMPARE(rig.Informed(cFXMixer::kMuteBase + 1, false), std::vector<UWORD> { 1 });
        rig.watcher.Clear();
        rig.Send(mixer, cFXMixer::kMuteBase + 1, { 1 });
        QVERIFY(rig.watcher.Received().empty());
        const UWORD fader = SWORDToUWORD(mixer.GetInputAttributes(0).mFader.mCurrent);
        rig.Send(mixer, cFXMixer::kFaderBase, Word(fader));
        QCOMPARE(rig.Informed(cFXMixer::kFaderBase), std::vector<UWORD> { fader });

        cReportCapture reports;
        rig.Send(mixer, cFXMixer::kFaderBase, { 0x80 });
        rig.Send(mixer, cFXMixer::kMainPanBase, Word(256));
        rig.Send(mixer, cFXMixer::kDCAMutedBase, { 1 });
        QCOMPARE(reports.CountErrors(QStringLiteral("needs 2 bytes")), 1);
        // A position is kept x 256 in a word: 256 would wrap.
        QCOMPARE(reports.CountErrors(QStringLiteral("value 256 for parameter 0x1090 outside 0 to 255; dropped")), 1);
        QCOMPARE(SWORDToUWORD(mixer.GetInputAttributes(0).mFader.mCurrent), fader);
    }

    // A mute written by a subscriber (a page, or the linked copy on the other side of a link) is
    // told to the others once and never back to its writer, who would take it as a new write.
    void returnMuteIsNotToldBackToItsWriter()
    {
        sFXRig rig;
        cFXMixer& mixer = rig.Return();
        rig.Watch(mixer, cFXMixer::kMuteBase + 1, true);
        for (int round = 0; round < 2; ++round) {
            rig.Send(mixer, cFXMixer::kMuteBase + 1, { 1 });
            QVERIFY(mixer.IsChannelMuted(1));
            QCOMPARE(rig.Informed(cFXMixer::kMuteBase + 1, false), std::vector<UWORD> { 1 });
            QCOMPARE(rig.sender.Count(cFXMixer::kMuteBase + 1), 0);
        }
        rig.Send(mixer, cFXMixer::kMuteBase + 1, { 0 });
        QCOMPARE(rig.Informed(cFXMixer::kMuteBase + 1, false), (std::vector<UWORD> { 1, 0 }));
        QCOMPARE(rig.sender.Count(cFXMixer::kMuteBase + 1), 0);
    }

    // A return's mute is on for any byte but 0: a 2 mutes without a word and is told as 1, and a
    // following 0 is a change. Its other flags are read as bools.
    void returnMuteIsOnForAnyByteButZero()
    {
        sFXRig rig;
        cFXMixer& mixer = rig.Return();
        rig.Watch(mixer, cFXMixer::kMuteBase + 1, true);
        vxtest::cReportCapture reports;
        rig.Send(mixer, cFXMixer::kMuteBase + 1, { 2 });
        QVERIFY(mixer.IsChannelMuted(1));
        QCOMPARE(rig.Informed(cFXMixer::kMuteBase + 1, false), std::vector<UWORD> { 1 });
        QCOMPARE(int(reports.Errors().size()), 0);
        rig.Send(mixer, cFXMixer::kMuteBase + 1, { 0 });
        QVERIFY(!mixer.IsChannelMuted(1));
        QCOMPARE(rig.Informed(cFXMixer::kMuteBase + 1, false), (std::vector<UWORD> { 1, 0 }));
        vxaudiotest::ExpectFlagByteTwoIsOn(rig, mixer, cFXMixer::kListenBase + 1, true,
                                           [&] { QVERIFY(mixer.IsChannelListened(1)); });
    }

    // Levels, crosspoints and positions of a return are taken as they come, from a peer's write
    // and from a recalled status: stored, told the other subscribers as written, the writer
    // nothing (a position past 74 is reported by the pan law); a flag byte 2 is on, told as 1. A
    // crosspoint above full scale writes full scale.
    void returnValuesAreTakenAsTheyCome_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("written"); // the payload word (a byte for a flag), or the status's level
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("told");
        QTest::addColumn<QString>("report");
        QTest::newRow("write fader +16 dB") << false << int(cFXMixer::kFaderBase + 2) << 0x9000 << 0x1000 << 0x9000
                                            << QString();
        QTest::newRow("write send level +16 dB") << false << int(cFXMixer::kSendLevelBase + 30 * 2 + 6) << 0x9000
                                                 << 0x1000 << 0x9000 << QString();
        QTest::newRow("write crosspoint +30 dB") << false << int(cFXMixer::kCrosspointBase + 32 * 2 + 5) << 0x9E00
                                                 << 0x1E00 << 0x9E00 << QString();
        QTest::newRow("write main pan 200") << false << int(cFXMixer::kMainPanBase + 2) << 200 << 200 * 256 << 200
                                            << QStringLiteral("Value Out of Range = 200");
        QTest::newRow("write flag A 2") << false << int(cFXMixer::kFlagABase + 2) << 2 << 1 << 1
                                        << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2");
        QTest::newRow("recall fader +16 dB") << true << int(cFXMixer::kFaderBase + 2) << 0x1000 << 0x1000 << 0x9000
                                             << QString();
    }
    void returnValuesAreTakenAsTheyCome()
    {
        QFETCH(bool, recall);
        QFETCH(int, method);
        QFETCH(int, written);
        QFETCH(int, stored);
        QFETCH(int, told);
        QFETCH(QString, report);
        sFXRig rig;
        cFXMixer& mixer = rig.Return();
        const bool flag = method == cFXMixer::kFlagABase + 2;
        rig.Watch(mixer, UWORD(method), true);
        cReportCapture reports;
        if (recall) {
            std::vector<UBYTE> status = MixerStatus(rig, mixer);
            // Input 2's fader, after its sends and three flags.
            const std::size_t fader = StatusTrailer(status, 2) + 3;
            status[fader] = UBYTE(UWORD(written) >> 8);
            status[fader + 1] = UBYTE(written);
            rig.Send(mixer, M_ALL_SET_CURRENT_STORE, status);
        } else if (flag) {
            rig.Send(mixer, UWORD(method), { UBYTE(written) });
        } else {
            rig.Send(mixer, UWORD(method), Word(UWORD(written)));
        }
        const cMixer::sInputAttributes& r = mixer.GetInputAttributes(2);
        int held = r.mFader.mCurrent;
        if (method == cFXMixer::kSendLevelBase + 30 * 2 + 6)
            held = r.mSendLevel[6].mCurrent;
        else if (method == cFXMixer::kCrosspointBase + 32 * 2 + 5)
            held = mixer.GetCrosspoint(2, 5);
        else if (method == cFXMixer::kMainPanBase + 2)
            held = r.mMainPan.mCurrent;
        else if (flag)
            held = r.mMonitorFollow1;
        QCOMPARE(held, stored);
        QCOMPARE(rig.Informed(UWORD(method), !flag), std::vector<UWORD> { UWORD(told) });
        QCOMPARE(rig.sender.ReceivedWithMethod(UWORD(method)).size(), std::size_t(recall ? 1 : 0));
        vxaudiotest::ExpectReport(reports, report);
        if (method == cFXMixer::kCrosspointBase + 32 * 2 + 5)
            QCOMPARE(rig.ReturnWord(2, 5), ULONG(0x7FFFFF));
    }

    // A send's level is taken as it comes, from a write and from a recalled status: stored, told
    // the others as written, the writer nothing.
    void sendLevelsAreTakenAsTheyCome_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("level");
        QTest::newRow("write +16 dB") << false << 0x1000;
        QTest::newRow("write the top word") << false << 0x7FFF;
        QTest::newRow("recall +16 dB") << true << 0x1000;
    }
    void sendLevelsAreTakenAsTheyCome()
    {
        QFETCH(bool, recall);
        QFETCH(int, level);
        sFXRig rig;
        cFXSendMixer& mixer = rig.SendMixer();
        rig.Watch(mixer, cFXSendMixer::kLevelParam, true);
        cReportCapture reports;
        if (recall)
            rig.Send(mixer, M_ALL_SET_CURRENT_STORE, SendStatus(SWORD(level), false, -1, kLevelOff, false));
        else
            rig.Send(mixer, cFXSendMixer::kLevelParam, Level(SWORD(level)));
        QCOMPARE(int(mixer.GetLevel(0)), level);
        QCOMPARE(rig.Informed(cFXSendMixer::kLevelParam), std::vector<UWORD> { SWORDToUWORD(SWORD(level)) });
        QCOMPARE(rig.sender.ReceivedWithMethod(cFXSendMixer::kLevelParam).size(), std::size_t(recall ? 1 : 0));
        QVERIFY(reports.Errors().empty());
        QCOMPARE(rig.SendWord(0), HeadroomCoefficient(SWORD(level), false));
    }

    // A send's mute is read as a bool (2 mutes, reported as the conversion to bool reports it) and
    // its monitor options are on for any byte but 0 (without a word); each is told as 1, and a
    // following 0 is a change.
    void sendFlagsAreOnForAnyByteButZero_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("reported");
        QTest::newRow("mute") << int(cFXSendMixer::kMuteParam + 1) << true;
        QTest::newRow("monitor option 1") << int(cFXSendMixer::kOption1Param + 1) << false;
    }

    void sendFlagsAreOnForAnyByteButZero()
    {
        QFETCH(int, method);
        QFETCH(bool, reported);
        sFXRig rig;
        vxaudiotest::ExpectFlagByteTwoIsOn(rig, rig.SendMixer(), UWORD(method), reported);
    }

    // The MIDI setters act on the pair's first input; the all-inputs parameters inform each
    // input's own parameter that changed; a new subscriber gets the current send pan.
    void returnSettersAndAllInputs()
    {
        sFXRig rig;
        cFXMixer& mixer = rig.Return();
        rig.Watch(mixer, cFXMixer::kFaderBase);
        mixer.SetLevelAndInform(1, SWORDToUWORD(-512));
        rig.runtime.Drain();
        QCOMPARE(mixer.GetInputAttributes(0).mFader.mCurrent, SWORD(-512));
        QCOMPARE(rig.Informed(cFXMixer::kFaderBase), std::vector<UWORD> { SWORDToUWORD(-512) });

        rig.Watch(mixer, cFXMixer::kBusAssignBase + 30 * 2 + 3);
        rig.runtime.Subscribe(mixer, cFXMixer::kBusAssignBase + 3, rig.watcher, cFXMixer::kBusAssignBase + 3);
        rig.Send(mixer, cFXMixer::kAllBusAssignBase + 3, { 1 });
        QCOMPARE(rig.Informed(cFXMixer::kBusAssignBase + 30 * 2 + 3, false), std::vector<UWORD> { 1 });
        QCOMPARE(rig.Informed(cFXMixer::kBusAssignBase + 3, false), std::vector<UWORD> { 1 });
        for (UBYTE input = 0; input < 4; ++input)
            QCOMPARE(int(mixer.GetInputAttributes(input).mBusAssign[3]), 1);

        rig.Send(mixer, cFXMixer::kSendPanBase + 30 * 2 + 6, Word(20));
        rig.runtime.Subscribe(mixer, cFXMixer::kSendPanBase + 30 * 2 + 6, rig.watcher, 0x2000, 1);
        rig.runtime.Drain();
        QCOMPARE(rig.Informed(0x2000), std::vector<UWORD> { 20 });
    }

    // The send gain follows level, mute and DCAs: a DCA that is off or muted turns the send off.
    void sendGainAndDCAs()
    {
        sFXRig rig;
        cFXSendMixer& mixer = rig.SendMixer();
        QCOMPARE(rig.SendWord(0), 0u); // fresh: off
        rig.Send(mixer, cFXSendMixer::kLevelParam, Level(-1024));
        QCOMPARE(rig.SendWord(0), HeadroomCoefficient(-1024, false));
        QCOMPARE(rig.SendWord(1), HeadroomCoefficient(-1024, false));
        rig.Send(mixer, cFXSendMixer::kDCAParam + 2 * 3 + 0, { 1 });
        rig.SendDCA(3, Level(-512));
        QCOMPARE(rig.SendWord(0), HeadroomCoefficient(-1536, false));
        rig.SendDCA(3, Word(0)); // off
        QCOMPARE(rig.SendWord(0), 0u);
        rig.SendDCA(3, Level(0));
        rig.Watch(mixer, cFXSendMixer::kDCAMutedParam);
        rig.SendDCA(cDCALevelsAndMutes::kMuteParam + 3, { 1 });
        QCOMPARE(rig.SendWord(0), 0u);
        QCOMPARE(rig.Informed(cFXSendMixer::kDCAMutedParam, false), std::vector<UWORD> { 1 });
        // The other send is no member: untouched.
        QCOMPARE(rig.SendWord(2), 0u);
    }

    // With after-fade listen off a muted listened send is heard at 0 dB; with it on the muted
    // send gives no listen. A listen held off by the monitor gives none either.
    void sendListen()
    {
        sFXRig rig;
        cFXSendMixer& mixer = rig.SendMixer();
        rig.Send(mixer, cFXSendMixer::kLevelParam + 1, Level(-2048));
        rig.Send(mixer, cFXSendMixer::kMuteParam + 1, { 1 });
        rig.Send(mixer, cFXSendMixer::kListenParam + 1, { 1 });
        QVERIFY(mixer.IsAnyChannelListened());
        QVERIFY(rig.dcas->IsOutputSideListenActive());
        rig.SendDCA(cDCALevelsAndMutes::kOutputAFLParam, { 0 });
        QCOMPARE(rig.ListenWord(2), HeadroomCoefficient(0, false));
        QCOMPARE(rig.ListenWord(3), HeadroomCoefficient(0, false));
        rig.SendDCA(cDCALevelsAndMutes::kOutputAFLParam, { 1 });
        QCOMPARE(rig.ListenWord(2), 0u);
        rig.Send(mixer, cFXSendMixer::kMuteParam + 1, { 0 });
        QCOMPARE(rig.ListenWord(2), HeadroomCoefficient(-2048, false));
        mixer.SetListenBusesDisabled(true);
        QCOMPARE(rig.ListenWord(2), 0u);
        mixer.SetListenBusesDisabled(false);
        // Clearing every listen informs the send's listen off.
        rig.Watch(mixer, cFXSendMixer::kListenParam + 1);
        rig.SendDCA(cDCALevelsAndMutes::kClearListensParam, { 1 });
        QCOMPARE(rig.Informed(cFXSendMixer::kListenParam + 1, false), std::vector<UWORD> { 0 });
        QCOMPARE(rig.ListenWord(2), 0u);
    }

    // A send switched off keeps the coefficient of -9246 whatever its level; its listen is 0 only
    // below -26603.
    void sendDisabled()
    {
        sFXRig rig;
        cFXSendMixer& mixer = rig.SendMixer();
        rig.Send(mixer, cFXSendMixer::kLevelParam, Level(0));
        rig.sends->SetSendEnabled(0, false);
        QCOMPARE(rig.SendWord(0), Coefficient(-9246));
        QCOMPARE(rig.SendWord(1), Coefficient(-9246));
        rig.Send(mixer, cFXSendMixer::kLevelParam, Level(-4096));
        QCOMPARE(rig.SendWord(0), Coefficient(-9246));
        rig.Send(mixer, cFXSendMixer::kListenParam, { 1 });
        QCOMPARE(rig.ListenWord(0), Coefficient(-9246));
        rig.Send(mixer, cFXSendMixer::kLevelParam, Word(0)); // off
        QCOMPARE(rig.ListenWord(0), 0u);
        rig.sends->SetSendEnabled(0, true);
        QCOMPARE(rig.SendWord(0), 0u);
        rig.Send(mixer, cFXSendMixer::kLevelParam, Level(-256));
        QCOMPARE(rig.SendWord(0), HeadroomCoefficient(-256, false));
    }

    // The 43-byte version 2 status round-trips; another version, a short status and the guarded
    // mute of a conditional recall change nothing.
    void sendStatus()
    {
        sFXRig rig;
        cFXSendMixer& mixer = rig.SendMixer();
        rig.Send(mixer, M_ALL_SET_CURRENT_STORE, SendStatus(-768, true, 5, -1536, false));
        QCOMPARE(mixer.GetLevel(0), SWORD(-768));
        QVERIFY(mixer.IsMuted(0) && mixer.IsDCAMember(0, 5) && !mixer.IsMuted(1));
        rig.sender.Clear();
        rig.Send(mixer, M_ALL_GET_CURRENT_STORE, {});
        const std::vector<cVXNetMessage> replies = rig.sender.ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(replies.size(), std::size_t(1));
        QCOMPARE(replies[0].GetLength(), UWORD(43));
        const std::vector<UBYTE> expected = SendStatus(-768, true, 5, -1536, false);
        for (UWORD i = 0; i < 43; ++i)
            QCOMPARE(replies[0].GetUBYTE(i), expected[i]);

        cReportCapture reports;
        rig.Send(mixer, M_ALL_SET_CURRENT_STORE, SendStatus(0, false, 0, 0, false, 3));
        std::vector<UBYTE> cut = SendStatus(0, false, 0, 0, false);
        cut.pop_back();
        rig.Send(mixer, M_ALL_SET_CURRENT_STORE, cut);
        QCOMPARE(reports.CountErrors(QStringLiteral("Mismatched version numbers")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("status of 42 bytes")), 1);
        QCOMPARE(mixer.GetLevel(0), SWORD(-768));

        // Scene safes with send 0's mute safe: method 14 leaves the mute, takes the level.
        cSceneSafeManager safes("Test Scene Safes", nullptr, 0, 0, false);
        // (Per send the all-items flag first, then level, mute ...: eight sends each.)
        rig.Send(safes, MethodOf(cParameterIndex(cSceneSafeManager::kFXSendParameters)) + 8 * 2 + 0, { 1 });
        QVERIFY(safes.GetFXSendFlags(0).mMute != 0);
        rig.dcas->SetSceneSafeManagers(&safes, nullptr);
        rig.Watch(mixer, cFXSendMixer::kMuteParam);
        rig.Send(mixer, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, SendStatus(-256, false, 5, -1536, false));
        QVERIFY(mixer.IsMuted(0));
        QCOMPARE(mixer.GetLevel(0), SWORD(-256));
        QVERIFY(rig.watcher.ReceivedWithMethod(cFXSendMixer::kMuteParam).empty());
        QCOMPARE(rig.SendWord(0), 0u); // still muted
        // Method 10 ignores the safes.
        rig.Send(mixer, M_ALL_SET_CURRENT_STORE, SendStatus(-256, false, 5, -1536, false));
        QVERIFY(!mixer.IsMuted(0));
        rig.dcas->SetSceneSafeManagers(nullptr, nullptr);
    }

    // A crossfaded status moves the level one step every fourth tick; a level received meanwhile
    // jumps at once and stops no other send's ramp.
    void sendCrossfade()
    {
        sFXRig rig;
        cFXSendMixer& mixer = rig.SendMixer();
        rig.Send(mixer, M_ALL_SET_CURRENT_STORE, SendStatus(-2560, false, -1, -2560, false));
        gSceneCrossfadeTicks.store(20);
        rig.Send(mixer, M_ALL_SET_CURRENT_STORE, SendStatus(0, false, -1, 0, false));
        gSceneCrossfadeTicks.store(0);
        QVERIFY(mixer.IsRamping());
        QCOMPARE(mixer.GetTargetLevel(0), SWORD(0));
        QCOMPARE(mixer.GetLevel(0), SWORD(-2560));
        rig.Ticks(3);
        QCOMPARE(mixer.GetLevel(0), SWORD(-2560));
        rig.Ticks(1);
        const SWORD first = mixer.GetLevel(0);
        QVERIFY(first > -2560 && first < 0);
        QCOMPARE(rig.SendWord(0), HeadroomCoefficient(first, false));
        rig.Send(mixer, cFXSendMixer::kLevelParam, Level(-512));
        QCOMPARE(mixer.GetLevel(0), SWORD(-512));
        rig.Ticks(4);
        QVERIFY(mixer.GetLevel(1) > first);
        rig.Ticks(40);
        QCOMPARE(mixer.GetLevel(1), SWORD(0));
        QCOMPARE(mixer.GetLevel(0), SWORD(-512));
        QVERIFY(!mixer.IsRamping());
    }

    // The battery-backed block (between its markers) keeps levels, mutes, memberships and options
    // across a restart; the other mixer's block beside it keeps its defaults.
    void sendSurvivesRestart()
    {
        vxtest::cTemporaryDataTree tree;
        QVERIFY(tree.IsValid());
        {
            cBatteryBackedSRAMManager sram(GetAudioCoreSRAMFile(), 0x4000, false);
            sFXRig rig(&sram);
            rig.Send(rig.SendMixer(), cFXSendMixer::kLevelParam + 1, Level(-300));
            rig.Send(rig.SendMixer(), cFXSendMixer::kMuteParam + 1, { 1 });
            rig.Send(rig.SendMixer(), cFXSendMixer::kDCAParam + 2 * 9 + 1, { 1 });
            rig.Send(rig.SendMixer(), cFXSendMixer::kOption2Param + 1, { 7 });
        }
        {
            cBatteryBackedSRAMManager sram(GetAudioCoreSRAMFile(), 0x4000, false);
            sFXRig rig(&sram);
            cFXSendMixer& mixer = rig.SendMixer();
            QCOMPARE(mixer.GetLevel(1), SWORD(-300));
            QVERIFY(mixer.IsMuted(1) && mixer.IsDCAMember(1, 9));
            rig.runtime.Subscribe(mixer, cFXSendMixer::kOption2Param + 1, rig.watcher, 0x2000, 1);
            rig.runtime.Drain();
            QCOMPARE(rig.Informed(0x2000, false), std::vector<UWORD> { 1 });
            QCOMPARE(mixer.GetLevel(0), kLevelOff);
        }
    }
};

VX_TEST_CLASS(tst_FXMixers)

} // namespace tst_fxmixers

#include "tst_fxmixers.moc"
