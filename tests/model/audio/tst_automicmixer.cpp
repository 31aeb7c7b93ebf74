#include "model/audio/automicmixer.h"
#include "model/audio/coretesthelpers.h"
#include "model/audio/inputmixer.h"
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

        // A step outside 0-10 (it would read past the table) is reported and the kept one told to
        // its writer; the other subscribers never hear the step written.
        rig.runtime.Subscribe(rig.Mixer(), Method(cAutoMicMixer::P_CHAIR_THRESHOLD), rig.sender,
                              Method(cAutoMicMixer::P_CHAIR_THRESHOLD), 1);
        rig.runtime.Drain();
        cReportCapture reports;
        for (int index : { 11, -1 }) {
            reader.Clear();
            rig.sender.Clear();
            rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_CHAIR_THRESHOLD),
                     vxaudiotest::Word(static_cast<UWORD>(0x8000 + 16 * index)));
            QVERIFY(reports.HasError(QStringLiteral("AutoMicMixer: chair threshold index %1 is outside 0-10; index 5 kept")
                                         .arg(index)));
            QCOMPARE(rig.Mixer().GetChairThresholdIndex(), 5);
            const auto answer = rig.sender.ReceivedWithMethod(Method(cAutoMicMixer::P_CHAIR_THRESHOLD));
            QCOMPARE(answer.size(), std::size_t(1));
            QCOMPARE(int(answer[0].GetUWORD(0)), 0x8050);
            for (const cVXNetMessage& heard : reader.ReceivedWithMethod(Method(cAutoMicMixer::P_CHAIR_THRESHOLD)))
                QCOMPARE(int(heard.GetUWORD(0)), 0x8050);
        }
        // Told once, the kept value is not told the reader again.
        QCOMPARE(reader.ReceivedWithMethod(Method(cAutoMicMixer::P_CHAIR_THRESHOLD)).size(), std::size_t(0));
        // A step is truncated toward zero: 15 below 0x8000 is step 0.
        rig.Send(rig.Mixer(), Method(cAutoMicMixer::P_CHAIR_THRESHOLD), vxaudiotest::Word(0x7FF1));
        QCOMPARE(rig.Mixer().GetChairThresholdIndex(), 0);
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

    // The settings, levels and gains are stored as they come, from a peer's write and from a
    // recalled status alike (the setup page's ranges are its own): a new link is answered the value
    // stored, the others are told it, the writer only what differs from its write (a hold kept in
    // steps of 4); a flag byte 2 is on, told the others as 1. A fader level, which no link is
    // answered, is read from the status.
    void settingsAreStoredAsTheyCome_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QByteArray>("written"); // the payload, or the bytes put into the status
        QTest::addColumn<int>("statusOffset");
        QTest::addColumn<int>("stored");         // as a new link is answered
        QTest::addColumn<int>("writerTold");     // -1: not told
        using P = cAutoMicMixer;
        const QByteArray minus96 = QByteArray::fromHex("2000");
        QTest::newRow("write depth -96 dB") << false << int(P::P_DEPTH) << minus96 << 0 << 0x2000 << -1;
        QTest::newRow("write hold 40") << false << int(P::P_HOLD) << QByteArray::fromHex("0028") << 0 << 40 << -1;
        QTest::newRow("write hold 41") << false << int(P::P_HOLD) << QByteArray::fromHex("0029") << 0 << 40 << 40;
        QTest::newRow("write priority +20 dB") << false << int(P::P_PRIORITIES + 3) << QByteArray::fromHex("9400") << 0
                                               << 0x9400 << -1;
        QTest::newRow("write high-pass code 50000") << false << int(P::P_HIGH_PASS) << QByteArray::fromHex("c350") << 0
                                                    << 50000 << -1;
        QTest::newRow("write low-pass code 1000") << false << int(P::P_LOW_PASS) << QByteArray::fromHex("03e8") << 0
                                                  << 1000 << -1;
        QTest::newRow("write chair override -1 dB") << false << int(P::P_CHAIR_OVERRIDE) << QByteArray::fromHex("7f00")
                                                    << 0 << 0x7F00 << -1;
        QTest::newRow("write NOM attenuation 3") << false << int(P::P_NOM_ATTENUATION) << QByteArray(1, 3) << 0 << 3
                                                 << -1;
        QTest::newRow("write gain +16 dB") << false << int(P::P_GAINS + 4) << QByteArray::fromHex("9000") << 0
                                           << 0x9000 << -1;
        QTest::newRow("write fader level +16 dB") << false << int(P::P_FADER_LEVELS + 4) << QByteArray::fromHex("9000")
                                                  << 0 << 0x9000 << -1;
        QTest::newRow("write NOM mode 2") << false << int(P::P_NOM_MODE) << QByteArray(1, 2) << 0 << 1 << -1;
        QTest::newRow("write best mic 2") << false << int(P::P_BEST_MIC_ON) << QByteArray(1, 2) << 0 << 1 << -1;
        QTest::newRow("recall depth -96 dB") << true << int(P::P_DEPTH) << minus96 << 55 << 0x2000 << 0x2000;
        QTest::newRow("recall hold 40") << true << int(P::P_HOLD) << QByteArray::fromHex("0028") << 57 << 40 << 40;
        QTest::newRow("recall priority +20 dB") << true << int(P::P_PRIORITIES + 3) << QByteArray::fromHex("9400")
                                                << 60 + 2 * 3 << 0x9400 << 0x9400;
        QTest::newRow("recall NOM attenuation 3") << true << int(P::P_NOM_ATTENUATION) << QByteArray(1, 3) << 59 << 3 << 3;
        QTest::newRow("recall best mic 2") << true << int(P::P_BEST_MIC_ON) << QByteArray(1, 0) << 208 << 0 << 0;
    }
    void settingsAreStoredAsTheyCome()
    {
        QFETCH(bool, recall);
        QFETCH(int, parameter);
        QFETCH(QByteArray, written);
        QFETCH(int, statusOffset);
        QFETCH(int, stored);
        QFETCH(int, writerTold);
        sMicRig rig;
        const UWORD method = Method(UWORD(parameter));
        const bool word = parameter != cAutoMicMixer::P_NOM_ATTENUATION && parameter != cAutoMicMixer::P_NOM_MODE
                          && parameter != cAutoMicMixer::P_BEST_MIC_ON;
        rig.Watch(rig.Mixer(), method);
        rig.runtime.Subscribe(rig.Mixer(), method, rig.sender, method);
        rig.sender.Clear();
        cReportCapture reports;
        if (recall) {
            rig.Send(rig.Mixer(), M_ALL_GET_CURRENT_STORE, {});
            const cVXNetMessage reply = rig.sender.ReceivedWithMethod(M_REPLY_OK).at(0);
            std::vector<UBYTE> status(reply.GetPayloadPointer(0), reply.GetPayloadPointer(0) + reply.GetLength());
            std::copy(written.begin(), written.end(), status.begin() + statusOffset);
            rig.sender.Clear();
            rig.Send(rig.Mixer(), M_ALL_SET_CURRENT_STORE, status);
        } else {
            rig.Send(rig.Mixer(), method, std::vector<UBYTE>(written.begin(), written.end()));
        }
        QVERIFY2(reports.Errors().empty(), qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        const auto back = rig.sender.ReceivedWithMethod(method);
        if (parameter >= cAutoMicMixer::P_FADER_LEVELS) {
            rig.sender.Clear();
            rig.Send(rig.Mixer(), M_ALL_GET_CURRENT_STORE, {});
            const cVXNetMessage reply = rig.sender.ReceivedWithMethod(M_REPLY_OK).at(0);
            QCOMPARE(int(reply.GetUWORD(UWORD(261 + 2 * (parameter - cAutoMicMixer::P_FADER_LEVELS)))), stored);
            rig.sender.Clear();
        } else {
            vxtest::cRecordingProbe link("New Link");
            rig.runtime.Subscribe(rig.Mixer(), method, link, method, 1);
            const auto answer = link.ReceivedWithMethod(method);
            QCOMPARE(answer.size(), std::size_t(1));
            QCOMPARE(word ? int(answer[0].GetUWORD(0)) : int(answer[0].GetUBYTE(0)), stored);
        }
        const auto told = rig.watcher.ReceivedWithMethod(method);
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(word ? int(told[0].GetUWORD(0)) : int(told[0].GetUBYTE(0)), stored);
        QCOMPARE(back.size(), std::size_t(writerTold < 0 ? 0 : 1));
        if (writerTold >= 0)
            QCOMPARE(word ? int(back[0].GetUWORD(0)) : int(back[0].GetUBYTE(0)), writerTold);
    }

    // The on count and the fader set points hold what the mixer sets: a write changes neither (a
    // new link still gets the count, and 0 dB for a set point). A set point passes the write on to
    // the others (the fader linked to it follows); the count, a value the write leaves as it is, is
    // told nobody. The writer is never told back.
    void aReadOnlyWriteChangesNothing_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("passedOn");
        QTest::newRow("on count 7") << int(cAutoMicMixer::P_ON_COUNT) << QByteArray(1, 7) << 1 << false;
        QTest::newRow("set point -16 dB") << int(cAutoMicMixer::P_FADER_SET_POINTS + 3) << QByteArray::fromHex("7000")
                                          << 0x8000 << true;
        QTest::newRow("set point +16 dB") << int(cAutoMicMixer::P_FADER_SET_POINTS + 3) << QByteArray::fromHex("9000")
                                          << 0x8000 << true;
    }
    void aReadOnlyWriteChangesNothing()
    {
        QFETCH(int, parameter);
        QFETCH(QByteArray, written);
        QFETCH(int, held);
        QFETCH(bool, passedOn);
        sMicRig rig;
        rig.Assign({ 3 });
        const UWORD method = Method(UWORD(parameter));
        const bool word = written.size() == 2;
        rig.runtime.Subscribe(rig.Mixer(), method, rig.watcher, method, 1);
        rig.runtime.Subscribe(rig.Mixer(), method, rig.sender, method, 1);
        rig.runtime.Drain();
        rig.watcher.Clear();
        rig.sender.Clear();
        rig.Send(rig.Mixer(), method, std::vector<UBYTE>(written.begin(), written.end()));
        const auto told = rig.watcher.ReceivedWithMethod(method);
        QCOMPARE(told.size(), std::size_t(passedOn ? 1 : 0));
        if (passedOn)
            QCOMPARE(vxtest::PayloadOf(told[0]), std::vector<UBYTE>(written.begin(), written.end()));
        QVERIFY(rig.sender.ReceivedWithMethod(method).empty());
        QCOMPARE(rig.Mixer().GetOnCount(), 1);
        vxtest::cRecordingProbe link("New Link");
        rig.runtime.Subscribe(rig.Mixer(), method, link, method, 1);
        const auto answer = link.ReceivedWithMethod(method);
        QCOMPARE(answer.size(), std::size_t(1));
        QCOMPARE(word ? int(answer[0].GetUWORD(0)) : int(answer[0].GetUBYTE(0)), held);
    }

    // An input taken into the mixer has its channel fader set to 0 dB through the fader set point,
    // and the fader then moves as it is written: the set point, which reads 0 dB, does not pull it
    // back. The set point passes the fader's moves on to its other subscribers.
    void anAssignedInputsFaderTakes0dBThenMovesFreely()
    {
        sMicRig rig;
        cInputMixer& mixer = *rig.core->GetInputMixer();
        const UWORD fader = UWORD(sInputMixerParameters::kFaderBase + 5);
        const UWORD setPoint = Method(cAutoMicMixer::P_FADER_SET_POINTS + 5);
        rig.Send(mixer, fader, vxaudiotest::Level(-2560));
        QCOMPARE(mixer.GetInputAttributes(5).mFader.mCurrent, SWORD(-2560));
        rig.Assign({ 5 });
        QCOMPARE(mixer.GetInputAttributes(5).mFader.mCurrent, SWORD(0));
        rig.Watch(rig.Mixer(), setPoint);
        rig.Send(mixer, fader, vxaudiotest::Level(-1536));
        QCOMPARE(mixer.GetInputAttributes(5).mFader.mCurrent, SWORD(-1536));
        const auto passed = rig.watcher.ReceivedWithMethod(setPoint);
        QCOMPARE(passed.size(), std::size_t(1));
        QCOMPARE(int(passed[0].GetUWORD(0)), 0x8000 - 1536);
    }

    // The gating rules, each from levels (A and B alike) sent after the set-up: the chair override,
    // the best-mic bias of 2 dB, the last microphone held at 0 dB, the solo, gain sharing (every
    // second message), and an unknown NOM attenuation choice taken as 0 with one report.
    void gatingRules_data()
    {
        QTest::addColumn<QList<int>>("assigned");
        QTest::addColumn<QList<int>>("chairs");
        QTest::addColumn<int>("solo");        // -1: none
        QTest::addColumn<bool>("bestMic");
        QTest::addColumn<bool>("nom");
        QTest::addColumn<int>("priority1");   // input 1, 1/256 dB
        QTest::addColumn<int>("attenuation");
        QTest::addColumn<QList<int>>("first");  // (input, level) pairs, sent once
        QTest::addColumn<QList<int>>("second"); // then these, `repeat` times
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QList<int>>("gains");  // (input, gain) pairs after the last message
        QTest::addColumn<QString>("report");
        constexpr int kDepth = -10240;
        constexpr int kOff = -32767;
        const QList<int> none;
        QTest::newRow("an open chair adds the override to the others")
            << QList<int> { 0, 1, 2 } << QList<int> { 2 } << -1 << false << true << 0 << 0 << none
            << QList<int> { 0, -5120, 1, -5120, 2, -5120 } << 1 << QList<int> { 0, -1221 - 2560, 1, -1221 - 2560, 2, -1221 }
            << QString();
        // The bias is exactly 2 dB (512) and the comparison strict: 2 dB louder keeps the loudest,
        // 1/256 dB more takes over.
        QTest::newRow("best mic: 2 dB louder does not take over")
            << QList<int> { 0, 1 } << none << -1 << true << true << 0 << 0 << QList<int> { 0, -5120, 1, -5120 }
            << QList<int> { 0, -5120, 1, -4608 } << 1 << QList<int> { 0, 0, 1, kDepth } << QString();
        QTest::newRow("best mic: more than 2 dB louder takes over")
            << QList<int> { 0, 1 } << none << -1 << true << true << 0 << 0 << QList<int> { 0, -5120, 1, -5120 }
            << QList<int> { 0, -5120, 1, -4607 } << 1 << QList<int> { 0, kDepth, 1, 0 } << QString();
        // Input 2, not the first input on, is the one that closes last.
        QTest::newRow("the last mic to close stays at 0 dB")
            << QList<int> { 0, 1, 2 } << none << -1 << false << true << 0 << 0 << QList<int> { 2, -5120 }
            << QList<int> {} << 1 << QList<int> { 0, kDepth, 1, kDepth, 2, 0 } << QString();
        QTest::newRow("a solo is the only one heard")
            << QList<int> { 0, 1 } << none << 1 << false << true << 0 << 0 << none << QList<int> { 0, -5120 } << 1
            << QList<int> { 0, kOff, 1, 0 } << QString();
        QTest::newRow("gain sharing of two equal inputs")
            << QList<int> { 0, 1 } << none << -1 << false << false << 0 << 0 << none
            << QList<int> { 0, -5120, 1, -5120 } << 2 << QList<int> { 0, -770, 1, -770 } << QString();
        QTest::newRow("gain sharing: the first message computes nothing")
            << QList<int> { 0, 1 } << none << -1 << false << false << 0 << 0 << none
            << QList<int> { 0, -5120, 1, -5120 } << 1 << QList<int> { 0, kOff, 1, kOff } << QString();
        // Each level counts by its whole dB, truncated toward zero: -5000 (-19.53 dB) as -19 dB.
        QTest::newRow("gain sharing takes whole dB")
            << QList<int> { 0, 1 } << none << -1 << false << false << 0 << 0 << none
            << QList<int> { 0, -5000, 1, -5120 } << 2 << QList<int> { 0, -785, 1, -905 } << QString();
        QTest::newRow("gain sharing with a priority of -6 dB")
            << QList<int> { 0, 1 } << none << -1 << false << false << -1536 << 0 << none
            << QList<int> { 0, -5120, 1, -5120 } << 2 << QList<int> { 0, -249, 1, -1785 } << QString();
        QTest::newRow("an unknown attenuation choice is taken as 0")
            << QList<int> { 0, 1 } << none << -1 << false << true << 0 << 3 << none
            << QList<int> { 0, -5120, 1, -5120 } << 3 << QList<int> { 0, -770, 1, -770 }
            << QStringLiteral("Unhandled mAttenPerOpenMic: 3");
    }
    void gatingRules()
    {
        QFETCH(QList<int>, assigned);
        QFETCH(QList<int>, chairs);
        QFETCH(int, solo);
        QFETCH(bool, bestMic);
        QFETCH(bool, nom);
        QFETCH(int, priority1);
        QFETCH(int, attenuation);
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QFETCH(int, repeat);
        QFETCH(QList<int>, gains);
        QFETCH(QString, report);
        using P = cAutoMicMixer;
        sMicRig rig;
        rig.Send(rig.Mixer(), Method(P::P_BEST_MIC_ON), { UBYTE(bestMic ? 1 : 0) });
        rig.Send(rig.Mixer(), Method(P::P_NOM_MODE), { UBYTE(nom ? 1 : 0) });
        rig.Send(rig.Mixer(), Method(P::P_HOLD), vxaudiotest::Word(0)); // an input closes when it stops qualifying
        rig.Send(rig.Mixer(), Method(P::P_PRIORITIES + 1), vxaudiotest::Level(SWORD(priority1)));
        rig.Send(rig.Mixer(), Method(P::P_NOM_ATTENUATION), { UBYTE(attenuation) });
        for (int input : assigned)
            rig.Send(rig.Mixer(), Method(UWORD(P::P_ON + input)), { 1 });
        for (int input : chairs)
            rig.Send(rig.Mixer(), Method(UWORD(P::P_CHAIR + input)), { 1 });
        if (solo >= 0)
            rig.Send(rig.Mixer(), Method(UWORD(P::P_SOLO + solo)), { 1 });
        const auto levels = [](const QList<int>& pairs) {
            std::vector<std::pair<int, SWORD>> list;
            for (int i = 0; i + 1 < pairs.size(); i += 2)
                list.push_back({ pairs[i], SWORD(pairs[i + 1]) });
            return Levels(list);
        };
        cReportCapture reports;
        if (!first.isEmpty())
            rig.Send(rig.Mixer(), Method(P::P_LEVELS), levels(first));
        for (int i = 0; i < repeat; ++i)
            rig.Send(rig.Mixer(), Method(P::P_LEVELS), levels(second));
        for (int i = 0; i + 1 < gains.size(); i += 2)
            QCOMPARE(int(rig.Mixer().GetGain(gains[i])), gains[i + 1]);
        if (report.isEmpty())
            QVERIFY2(reports.Errors().empty(), qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        else
            QCOMPARE(reports.CountErrors(report), 1);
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
