#include "model/audio/automicmixer.h"
#include "model/audio/coretesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_automicmixer {

using vxaudiotest::sCoreRig;
using vxtest::cReportCapture;

constexpr SWORD kOff = static_cast<SWORD>(0x8001);

UWORD Method(UWORD parameter)
{
    return static_cast<UWORD>(MethodOf(cParameterIndex(parameter)));
}

// Levels A and B of all 48 inputs (the same level for both), inputs not named off.
std::vector<UBYTE> Levels(const std::vector<std::pair<int, SWORD>>& levels)
{
    std::vector<SWORD> words(96, kOff);
    for (const auto& [input, level] : levels) {
        words[static_cast<std::size_t>(input)] = level;
        words[static_cast<std::size_t>(48 + input)] = level;
    }
    std::vector<UBYTE> payload;
    for (SWORD word : words) {
        payload.push_back(static_cast<UBYTE>(static_cast<UWORD>(word) >> 8));
        payload.push_back(static_cast<UBYTE>(word));
    }
    return payload;
}

struct sMicRig : sCoreRig
{
    using sCoreRig::sCoreRig;
    cAutoMicMixer& Mixer() { return *core->GetAutoMicMixer(); }
    void Assign(std::initializer_list<int> inputs)
    {
        for (int input : inputs)
            Send(Mixer(), Method(cAutoMicMixer::P_ON + input), { 1 });
    }
};

class tst_automicmixer : public QObject
{
    Q_OBJECT

private slots:
    void nomAttenuationFallsPerDoublingOfOpenInputs_data()
    {
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("gain");
        QTest::newRow("one") << 1 << 0 << 0;
        QTest::newRow("two") << 2 << 0 << -770;
        QTest::newRow("three") << 3 << 0 << -1221;
        QTest::newRow("four") << 4 << 0 << -1541;
        QTest::newRow("eight") << 8 << 0 << -2311;
        QTest::newRow("two at -6 dB") << 2 << 2 << -1541;
    }
    void nomAttenuationFallsPerDoublingOfOpenInputs()
    {
        QFETCH(int, open);
        QFETCH(int, choice);
        QFETCH(int, gain);
        QCOMPARE(int(cAutoMicMixer::NOMAttenuation(open, choice)), gain);
    }

    void threeOpenInputsShareTheAttenuation()
    {
        sMicRig rig;
        rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_BEST_MIC_ON), { 0 });
        rig.Assign({ 0, 1, 2, 3 });
        QCOMPARE(rig.Mixer().GetOnCount(), 4);
        rig.Watch(rig.Mixer(), Method(cAutoMicMixer::P_GAINS + 0));
        rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_LEVELS), Levels({ { 0, -5120 }, { 1, -5120 }, { 2, -5120 } }));
        for (int input = 0; input < 3; ++input) {
            QVERIFY(rig.Mixer().IsOpen(input));
            QCOMPARE(int(rig.Mixer().GetGain(input)), -1221);
        }
        QVERIFY(!rig.Mixer().IsOpen(3));
        QCOMPARE(int(rig.Mixer().GetGain(3)), int(static_cast<SWORD>(0xD800)));
        // Reported as changed, offset binary.
        const auto reported = rig.watcher.ReceivedWithMethod(Method(cAutoMicMixer::P_GAINS + 0));
        QCOMPARE(reported.size(), std::size_t(1));
        QCOMPARE(int(reported[0].GetUWORD(0)), 0x8000 - 1221);
        // The same levels again change nothing and report nothing.
        rig.watcher.Clear();
        rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_LEVELS), Levels({ { 0, -5120 }, { 1, -5120 }, { 2, -5120 } }));
        QVERIFY(rig.watcher.Received().empty());
    }

    void theChairThresholdIsChosenByIndex()
    {
        sMicRig rig;
        rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_CHAIR_THRESHOLD), vxaudiotest::Word(0x8050));
        QCOMPARE(rig.Mixer().GetChairThresholdIndex(), 5);
        QCOMPARE(int(cAutoMicMixer::ChairThresholdLevel(5)), -10240);
        vxtest::cRecordingProbe reader("Threshold Reader");
        rig.runtime.Subscribe(rig.Mixer(), Method(cAutoMicMixer::P_CHAIR_THRESHOLD), reader,
                              Method(cAutoMicMixer::P_CHAIR_THRESHOLD), 1);
        const auto read = reader.ReceivedWithMethod(Method(cAutoMicMixer::P_CHAIR_THRESHOLD));
        QCOMPARE(read.size(), std::size_t(1));
        QCOMPARE(int(read[0].GetUWORD(0)), 0x8050);

        // An index outside 0-10 is refused and not passed on: the writer hears the kept one; the
        // other subscribers never hear the refused one.
        rig.runtime.Subscribe(rig.Mixer(), Method(cAutoMicMixer::P_CHAIR_THRESHOLD), rig.sender,
                              Method(cAutoMicMixer::P_CHAIR_THRESHOLD), 1);
        rig.runtime.Drain();
        cReportCapture reports;
        for (int index : { 11, -1 }) {
            reader.Clear();
            rig.sender.Clear();
            rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_CHAIR_THRESHOLD),
                     vxaudiotest::Word(static_cast<UWORD>(0x8000 + 16 * index)));
            QVERIFY(reports.HasError(QStringLiteral("AutoMicMixer: value %1 for parameter 0x112A outside 32768 to 32943; dropped")
                                         .arg(0x8000 + 16 * index)));
            QCOMPARE(rig.Mixer().GetChairThresholdIndex(), 5);
            const auto answer = rig.sender.ReceivedWithMethod(Method(cAutoMicMixer::P_CHAIR_THRESHOLD));
            QCOMPARE(answer.size(), std::size_t(1));
            QCOMPARE(int(answer[0].GetUWORD(0)), 0x8050);
            for (const cVXNetMessage& heard : reader.ReceivedWithMethod(Method(cAutoMicMixer::P_CHAIR_THRESHOLD)))
                QCOMPARE(int(heard.GetUWORD(0)), 0x8050);
        }
        // Told once, the kept value is not told the reader again.
        QCOMPARE(reader.ReceivedWithMethod(Method(cAutoMicMixer::P_CHAIR_THRESHOLD)).size(), std::size_t(0));
    }

    // A recall leaves the gains of the assigned inputs as they are until the next levels message
    // decides them; inputs it takes out are reported at 0 dB at once.
    void aRecallReportsNoGainBeforeTheNextLevels()
    {
        sMicRig rig;
        rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_BEST_MIC_ON), { 0 });
        rig.Assign({ 0, 1, 2 });
        rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_LEVELS), Levels({ { 0, -5120 }, { 1, -5120 } }));
        rig.sender.Clear();
        rig.Send(rig.Mixer(), M_ALL_GET_CURRENT_STORE, {});
        const auto replies = rig.sender.ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(replies.size(), std::size_t(1));
        std::vector<UBYTE> status(replies[0].GetPayloadPointer(0), replies[0].GetPayloadPointer(0) + 357);
        status[2] = 0; // input 2 taken out

        for (int input = 0; input < 3; ++input)
            rig.Watch(rig.Mixer(), Method(cAutoMicMixer::P_GAINS + input));
        rig.watcher.Clear();
        rig.Send(rig.Mixer(), M_ALL_SET_CURRENT_STORE, status);
        QVERIFY(rig.watcher.ReceivedWithMethod(Method(cAutoMicMixer::P_GAINS + 0)).empty());
        QVERIFY(rig.watcher.ReceivedWithMethod(Method(cAutoMicMixer::P_GAINS + 1)).empty());
        const auto out = rig.watcher.ReceivedWithMethod(Method(cAutoMicMixer::P_GAINS + 2));
        QVERIFY(!out.empty());
        QCOMPARE(int(out.back().GetUWORD(0)), 0x8000);

        rig.watcher.Clear();
        rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_LEVELS), Levels({ { 0, -5120 }, { 1, -5120 } }));
        for (int input = 0; input < 2; ++input) {
            const auto gain = rig.watcher.ReceivedWithMethod(Method(cAutoMicMixer::P_GAINS + input));
            QCOMPARE(gain.size(), std::size_t(1));
            QCOMPARE(int(gain[0].GetUWORD(0)), 0x8000 - 770);
        }
    }

    void theSideChainFilterGoesThroughTheMailboxOfEveryInputDSP()
    {
        sMicRig rig;
        rig.rack.Recorder().ClearLog();
        rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_HIGH_PASS), vxaudiotest::Word(20000));
        for (UBYTE dsp = 0; dsp < 6; ++dsp) {
            std::vector<UWORD> addresses;
            std::vector<ULONG> targets;
            for (const vxtest::sDSPWrite& write : rig.rack.Recorder().WritesOn(dsp)) {
                if (write.mMemory != vxtest::eDSPMemory::X || write.mAddress < 0xB00 || write.mAddress > 0xB05)
                    continue;
                addresses.push_back(write.mAddress);
                if (write.mAddress == 0xB00)
                    targets.push_back(write.mValue);
            }
            const std::vector<UWORD> expected = { 0xB01, 0xB02, 0xB03, 0xB04, 0xB05, 0xB00,
                                                  0xB01, 0xB02, 0xB03, 0xB04, 0xB05, 0xB00 };
            QCOMPARE(addresses, expected);
            QCOMPARE(targets, std::vector<ULONG>({ 0x0990, 0x0995 }));
        }
        QVERIFY(rig.rack.Recorder().WritesOn(6).empty());
    }

    void anInputOfALinkedPairIsRefused()
    {
        sInputConfigurationSettings links;
        links.mStereoLinks[0] = 1;
        sMicRig rig(vxaudiotest::ExampleConfiguration(), 0x80000, links);
        rig.Watch(rig.Mixer(), Method(cAutoMicMixer::P_ON + 1));
        rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_ON + 1), { 1 });
        QVERIFY(!rig.Mixer().IsOn(1));
        const auto answer = rig.watcher.ReceivedWithMethod(Method(cAutoMicMixer::P_ON + 1));
        QCOMPARE(answer.size(), std::size_t(1));
        QCOMPARE(int(answer[0].GetUBYTE(0)), 0);
        // Linking a pair later takes both inputs out.
        rig.Assign({ 2, 3 });
        QVERIFY(rig.Mixer().IsOn(3));
        rig.links.mStereoLinks[1] = 1;
        rig.Mixer().StereoLinksChanged();
        rig.runtime.Drain();
        QVERIFY(!rig.Mixer().IsOn(2));
        QVERIFY(!rig.Mixer().IsOn(3));
    }

    // An input's on flag is read as a bool: 2 puts the input on, reported as the conversion to
    // bool reports it; a 0 after it takes it out again.
    void anOnFlagIsOnForAnyByteButZero()
    {
        sMicRig rig;
        const UWORD method = Method(cAutoMicMixer::P_ON + 5);
        vxtest::cReportCapture reports;
        rig.Send(rig.Mixer(), method, { 2 });
        QVERIFY(rig.Mixer().IsOn(5));
        QCOMPARE(reports.CountErrors(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")), 1);
        rig.Send(rig.Mixer(), method, { 0 });
        QVERIFY(!rig.Mixer().IsOn(5));
    }

    void statusesAreReadByTheirLength()
    {
        sMicRig rig;
        rig.Assign({ 4 });
        rig.sender.Clear();
        rig.Send(rig.Mixer(), M_ALL_GET_CURRENT_STORE, {});
        const auto replies = rig.sender.ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(replies.size(), std::size_t(1));
        QCOMPARE(int(replies[0].GetLength()), 357);
        const UBYTE* bytes = replies[0].GetPayloadPointer(0);
        std::vector<UBYTE> status(bytes, bytes + 357);
        QCOMPARE(int(status[4]), 1);

        cReportCapture reports;
        status[4] = 0;
        status[5] = 1;
        std::vector<UBYTE> tooShort(status.begin(), status.begin() + 210);
        rig.Send(rig.Mixer(), M_ALL_SET_CURRENT_STORE, tooShort);
        QVERIFY(reports.HasError("status of 210 bytes is too short"));
        QVERIFY(rig.Mixer().IsOn(4));

        // The short form: the first 211 bytes.
        std::vector<UBYTE> shortForm(status.begin(), status.begin() + 211);
        rig.Send(rig.Mixer(), M_ALL_SET_CURRENT_STORE, shortForm);
        QVERIFY(!rig.Mixer().IsOn(4));
        QVERIFY(rig.Mixer().IsOn(5));

        // The whole form; a recall is ignored while the mixer is recall filtered.
        rig.Mixer().SetRecallFilter(true);
        status[6] = 1;
        rig.Send(rig.Mixer(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
        QVERIFY(!rig.Mixer().IsOn(6));
        rig.Send(rig.Mixer(), M_ALL_SET_CURRENT_STORE, status);
        QVERIFY(rig.Mixer().IsOn(6));
        QCOMPARE(rig.Mixer().GetOnCount(), 2);
    }
};

VX_TEST_CLASS(tst_automicmixer)

} // namespace tst_automicmixer

#include "tst_automicmixer.moc"
