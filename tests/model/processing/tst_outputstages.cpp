/*
 * Exercises the output side of the mixer: attenuators, direct outputs with their global settings,
 * output polarity and a digital output. Except in the last test, messages are posted to a block
 * through the rig, and the result is read from the block, from DSP memory or from probes that
 * subscribe to it. Levels are in steps of 1/256 dB; a driver subtracts a fixed offset and looks
 * the result up in a shared coefficient table. Direct outputs also listen to an input mixer,
 * played by a probe that is created before the rig is drained so that the links can form. Each
 * test makes its own rig, so no stored record passes from one test to another.
 */
#include "model/engine/torvidentification.h"
#include "model/processing/digitalattenuator.h"
#include "model/processing/digitalattenuatordriver.h"
#include "model/processing/digitaloutput.h"
#include "model/processing/directoutput.h"
#include "model/processing/directoutputdriver.h"
#include "model/processing/directoutputglobal.h"
#include "model/processing/outputpolarity.h"
#include "model/processing/processingtesthelpers.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/records/mixerparameters.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_outputstages {

using namespace vxprocessingtest;

// These are addresses in Y memory, apart from the source, which is in X memory. Slot 3 gives 0x433
// for input channel 4, and the direct output constants are the address of slot 0, to which a test
// adds the slot.
constexpr ULONG kInputAttenuator = 0x430 + 3; // equate 124 + index
constexpr ULONG kMixAttenuator = 0x418 + 2;   // equate 134 + index
constexpr ULONG kDirectOutputLevel = 0x438;   // equate 125
constexpr ULONG kDirectOutputSource = 0x1030; // equate 235
constexpr UWORD kInputMixerParameters = 0x700;

// The two drivers differ in DSP, address and offset, so one fixture shows both offsets at work.
// Members are built in declaration order, the input before the mix.
struct sAttenuators
{
    explicit sAttenuators(cProcessingRig& rig)
        : mInput(std::make_unique<cDigitalAttenuatorDriver>("Digital Attenuator Input Channel 04", rig.DSP(0),
                                                             kInputAttenuator, rig.SRAM(),
                                                             cDigitalAttenuatorDriver::kInputOffset))
        , mMix(std::make_unique<cDigitalAttenuatorDriver>("Digital Attenuator, Mono Aux Channel 03 ", rig.DSP(6),
                                                           kMixAttenuator, rig.SRAM(),
                                                           cDigitalAttenuatorDriver::kMixOffset))
    {
    }
    std::unique_ptr<cDigitalAttenuatorDriver> mInput;
    std::unique_ptr<cDigitalAttenuatorDriver> mMix;
};

// Stands in for the owner that applies polarity changes, and notes each call as text such as
// "local 3". The list keeps the order of the calls, so a comparison also catches a missing, extra
// or misplaced one.
class cPolarityOwner : public cOutputPolarityOwner
{
public:
    void UpdateLocalOutputPolarity(UBYTE output) override { Call("local", output); }
    void UpdateRemoteOutputPolarity(UBYTE output) override { Call("remote", output); }
    void UpdateIOPortOutputPolarity(UBYTE output) override { Call("io", output); }
    void Call(const char* kind, UBYTE output) { mCalls.push_back(QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(output)); }
    QStringList mCalls;
};

// A fresh box identification (inputs 45 to 48 linked in pairs), the owner of the stereo-link
// record the direct outputs read.
struct sIdentification
{
    // Direct outputs are given a pointer into this object's configuration, so it must be created
    // before them and outlive them.
    explicit sIdentification(cProcessingRig& rig)
        : mIdentification(std::make_unique<cTorvIdentification>(nullptr, rig.SRAM(), nullptr))
    {
    }
    std::unique_ptr<cTorvIdentification> mIdentification;
};

// The channel counts from 0 while the name counts from 1 in two digits: channel 9 gives "10", DSP
// 9 / 8 = 1 and slot 9 % 8 = 1. Without stereo links the output follows the fader and mute of its
// own channel.
std::unique_ptr<cDirectOutputDriver> MakeDirectOutput(cProcessingRig& rig, UBYTE channel,
                                                      const sInputConfigurationSettings* stereoLinks = nullptr)
{
    const QByteArray name =
        QByteArray("Direct Output, Input Channel ") + QByteArray::number(channel + 1).rightJustified(2, '0');
    return std::make_unique<cDirectOutputDriver>(name.constData(), rig.DSP(channel / 8),
                                                 static_cast<UBYTE>(channel % 8), channel, rig.SRAM(), stereoLinks);
}

// The direct output of input channel 1, the input mixer it links to, and a page to subscribe.
struct sDirectOutputFixture
{
    // The order of the members is the order of setup: the mixer probe has to exist before the
    // output is made and the queue drained, or there would be nothing to link to.
    cProcessingRig mRig;
    cRecordingProbe mInputMixer { sInputMixerParameters::kObjectName, kInputMixerParameters, true };
    std::unique_ptr<cDirectOutputDriver> mOutput = MakeDirectOutput(mRig, 0);
    // The comma operator drains the queue first and then binds the reference, so the block is
    // linked by the time a test sees it. The reference points into mOutput and is good for as long
    // as that driver lives.
    cDirectOutput& mBlock = (mRig.Drain(), *mOutput->GetDirectOutput());
    cRecordingProbe mPage { "Direct Output Page", 5 };
};

class tst_OutputStages : public QObject
{
    Q_OBJECT
private slots:
    // Follows one DSP word through polarity, mute and gain in turn; each step builds on the state
    // left by the one before, so the order of the posts matters.
    void attenuatorWords()
    {
        cProcessingRig rig;
        sAttenuators attenuators(rig);
        // Fresh records: 0 dB, written 24.08 dB and 36.12 dB lower: the shared table's entries 240
        // and 361 (the table steps by whole 1/256 dB, so entry 361 is -9241/256 dB: 131,463).
        QCOMPARE(rig.Y(0, kInputAttenuator), SLONG(529284));
        QCOMPARE(rig.Y(6, kMixAttenuator), SLONG(131463));
        QCOMPARE(rig.Y(6, kMixAttenuator), cCoeffLookup::Shared().GetCoefficient(-9246));
        QCOMPARE(rig.RecordWord(0), UWORD(0x5432));
        QCOMPARE(rig.RecordWord(7), UWORD(0x1122));
        const UWORD handle = attenuators.mInput->GetAttenuator()->GetHandle();
        // Polarity is a flag, not a sign: the value 5 inverts just as 1 would, and the word keeps
        // its size and changes its sign.
        rig.Post(handle, MethodOf(cParameterIndex(cDigitalAttenuator::P_POLARITY)), { 5 });
        QCOMPARE(rig.Y(0, kInputAttenuator), SLONG(-529284));
        rig.Post(handle, MethodOf(cParameterIndex(cDigitalAttenuator::P_MUTE)), { 1 });
        QCOMPARE(rig.Y(0, kInputAttenuator), SLONG(0));
        // Changes while muted wait for the mute to go off.
        rig.Post(handle, MethodOf(cParameterIndex(cDigitalAttenuator::P_GAIN)), Word(SWORDToUWORD(-1536)));
        QCOMPARE(rig.Y(0, kInputAttenuator), SLONG(0));
        rig.Post(handle, MethodOf(cParameterIndex(cDigitalAttenuator::P_MUTE)), { 0 });
        // Unmuting works from the stored values, so both earlier changes show at once: the gain of
        // -6 dB (-1536) less the offset 6164 gives -7700, and the polarity still makes the word
        // negative.
        QCOMPARE(rig.Y(0, kInputAttenuator), -cCoeffLookup::Shared().GetCoefficient(-1536 - 6164));
        // A temporary gain goes through the same offset to the DSP (-16384 - 9246 = -25630) but
        // leaves the stored gain alone, which is why UpdateDriver brings back the word for 0 dB.
        attenuators.mMix->SetTemporaryGain(-0x4000);
        QCOMPARE(rig.Y(6, kMixAttenuator), cCoeffLookup::Shared().GetCoefficient(-0x4000 - 9246));
        attenuators.mMix->GetAttenuator()->UpdateDriver();
        QCOMPARE(rig.Y(6, kMixAttenuator), SLONG(131463));
    }

    // An attenuator's gain is stored as it comes, written by a page or a peer or recalled, beyond
    // the trim controls' -24 ... +24 dB: told the others as stored (not back to its writer), and
    // the word the driver makes of it written (0 below its floor, full scale at the top).
    void attenuatorGainIsStoredAsItComes_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("word");
        // 3082 - 29686 = -26604, and less the offset 6164 that is -32768, the lowest value an
        // SWORD can hold. A lower gain would leave the 16-bit range in the same subtraction.
        QTest::newRow("written below the floor") << false << 3082 - 29686 << 0;
        QTest::newRow("written -30 dB") << false << -7680 << int(cCoeffLookup::Shared().GetCoefficient(-7680 - 6164));
        QTest::newRow("written +30 dB") << false << 7680 << int(cCoeffLookup::Shared().GetCoefficient(7680 - 6164));
        // 32512 - 6164 = 26348 is far above 0 dB, so the word stops at the largest positive 24-bit
        // value instead of wrapping to a negative one.
        QTest::newRow("written +127 dB") << false << 32512 << 0x7FFFFF;
        QTest::newRow("recalled -30 dB") << true << -7680 << int(cCoeffLookup::Shared().GetCoefficient(-7680 - 6164));
    }
    void attenuatorGainIsStoredAsItComes()
    {
        QFETCH(bool, recall);
        QFETCH(int, gain);
        QFETCH(int, word);
        cProcessingRig rig;
        sAttenuators attenuators(rig);
        cDigitalAttenuator& attenuator = *attenuators.mInput->GetAttenuator();
        const UWORD method = MethodOf(cParameterIndex(cDigitalAttenuator::P_GAIN));
        cRecordingProbe page("Trim Page", 3);
        cRecordingProbe writer("Trim Writer", 3);
        rig.Subscribe(attenuator, method, page, method);
        rig.Subscribe(attenuator, method, writer, method);
        // Created after the subscriptions, so it captures what the write or recall reports; the
        // list must stay empty, as an odd gain is no error.
        cReportCapture reports;
        const auto stored = static_cast<SWORD>(gain);
        // The recall is a version 2 record with the gain high byte first: -7680 is 0xE200, sent as
        // 0xE2, 0x00. It is posted without a sender, while the plain write names the writer, and
        // so the writer hears the recall but not its own write.
        if (recall)
            rig.Post(attenuator.GetHandle(), M_ALL_SET_CURRENT_STORE,
                     { 2, static_cast<UBYTE>(UWORD(stored) >> 8), static_cast<UBYTE>(stored), 0, 0 });
        else
            rig.Post(attenuator.GetHandle(), method, Word(SWORDToUWORD(stored)), writer.GetHandle());
        QCOMPARE(attenuator.GetGain(), stored);
        QCOMPARE(Words(page, method), std::vector<UWORD> { SWORDToUWORD(stored) });
        QCOMPARE(writer.Count(method), recall ? 1 : 0);
        QCOMPARE(int(rig.Y(0, kInputAttenuator)), word);
        QCOMPARE(reports.Errors(), QStringList());
    }

    void attenuatorRecords()
    {
        cProcessingRig rig;
        sAttenuators attenuators(rig);
        cDigitalAttenuator& attenuator = *attenuators.mInput->GetAttenuator();
        // Mute is switched on first so that the recall has something to clear; with mute already
        // off, a record that left it alone would look the same.
        rig.Post(attenuator.GetHandle(), MethodOf(cParameterIndex(cDigitalAttenuator::P_MUTE)), { 1 });
        // Version 1 has no mute byte: mute off.
        rig.Post(attenuator.GetHandle(), M_ALL_SET_CURRENT_STORE, { 1, 0xFA, 0x00, 0 });
        QVERIFY(!attenuator.GetMute());
        // 0xFA00 read as a signed 16-bit value is -1536, or -6 dB.
        QCOMPARE(attenuator.GetGain(), SWORD(-1536));
        cReportCapture reports;
        rig.Post(attenuator.GetHandle(), M_ALL_SET_CURRENT_STORE, { 3, 0, 0, 0, 0 });
        QVERIFY(reports.HasError(QStringLiteral("Mismatched version numbers")));
        // The scene-safe flag is kept across a restart; the recall filter is not.
        attenuators.mInput->SetSceneSafe(true);
        attenuators.mInput->SetRecallFilter(true);
        attenuators.mMix.reset();
        // Both drivers are gone before the SRAM is opened again, as after a restart. The reference
        // taken at the top of the test dies with this driver, so the checks below go through the
        // new fixture.
        attenuators.mInput.reset();
        rig.OpenSRAM();
        sAttenuators again(rig);
        QVERIFY(again.mInput->GetAttenuator()->IsSceneSafe());
        QVERIFY(!again.mInput->GetAttenuator()->IsRecallFiltered());
        QCOMPARE(again.mInput->GetAttenuator()->GetGain(), SWORD(-1536));
        // Loading the defaults clears the scene-safe flag as well, which a restart does not.
        again.mInput->LoadDefaults();
        QVERIFY(!again.mInput->GetAttenuator()->IsSceneSafe());
    }

    // The fader and mute are posted to the mixer probe, not to the block, so the level can change
    // only through the links made while draining. A fresh output follows both.
    void directOutputFollowsFaderAndMute()
    {
        cProcessingRig rig;
        cRecordingProbe inputMixer(sInputMixerParameters::kObjectName, kInputMixerParameters, true);
        auto output = MakeDirectOutput(rig, 9); // DSP 1, slot 1
        rig.Drain();
        cDirectOutput& block = *output->GetDirectOutput();
        // The source point 2 taps equate 68 (0xE0) + slot.
        QCOMPARE(rig.X(1, kDirectOutputSource + 1), SLONG(0xE0 + 1));
        rig.Post(inputMixer.GetHandle(), sInputMixerParameters::kFaderBase + 9, Word(SWORDToUWORD(-2560)));
        rig.Post(inputMixer.GetHandle(), sInputMixerParameters::kMuteBase + 9, { 1 });
        // The mute wins over the fader: the word is 0 although the fader stands at -10 dB.
        QCOMPARE(rig.Y(1, kDirectOutputLevel + 1), SLONG(0));
        rig.Post(block.GetHandle(), MethodOf(cParameterIndex(cDirectOutput::P_FOLLOW_MUTE)), { 0 });
        QCOMPARE(block.GetOutputLevel(), SWORD(-2560));
        // With the mute ignored the fader counts again: -2560 - 3072 = -5632, or -22 dB at the
        // table.
        QCOMPARE(rig.Y(1, kDirectOutputLevel + 1), cCoeffLookup::Shared().GetCoefficient(-2560 - 3072));
        rig.Post(block.GetHandle(), MethodOf(cParameterIndex(cDirectOutput::P_FOLLOW_FADER)), { 0 });
        // The output's own level is 0 dB, so without the fader nothing is left to lower it.
        QCOMPARE(block.GetOutputLevel(), SWORD(0));
    }

    // With compensation on, a change of preamp gain moves the level the opposite way by the same
    // amount. The change is measured from the preamp value received last, so the posts below
    // depend on each other.
    void preampCompensation()
    {
        sDirectOutputFixture fixture;
        cProcessingRig& rig = fixture.mRig;
        cDirectOutput& block = fixture.mBlock;
        cRecordingProbe& page = fixture.mPage;
        rig.Subscribe(block, MethodOf(cParameterIndex(cDirectOutput::P_LEVEL)), page, MethodOf(cParameterIndex(cDirectOutput::P_LEVEL)));
        rig.Post(block.GetHandle(), MethodOf(cParameterIndex(cDirectOutput::P_COMPENSATION)), { 1 });
        // 2560 is +10 dB, exactly the limit for compensation, so the first lowering of the preamp
        // has no room to raise the level.
        rig.Post(block.GetHandle(), MethodOf(cParameterIndex(cDirectOutput::P_LEVEL)), Word(SWORDToUWORD(2560)));
        page.Clear();
        // The first preamp value is only recorded.
        rig.Post(block.GetHandle(), cDirectOutput::M_PREAMP_GAIN, Word(SWORDToUWORD(0)));
        QCOMPARE(page.Count(MethodOf(cParameterIndex(cDirectOutput::P_LEVEL))), 0);
        // Lowered by 6 dB: the level would rise to +16 dB, and stays at the +10 dB limit: unchanged,
        // it is told to nobody.
        rig.Post(block.GetHandle(), cDirectOutput::M_PREAMP_GAIN, Word(SWORDToUWORD(-1536)));
        QCOMPARE(block.GetLevel(), SWORD(2560));
        QCOMPARE(Words(page, MethodOf(cParameterIndex(cDirectOutput::P_LEVEL))), std::vector<UWORD> {});
        // Raised by 12 dB: 12 dB lower, told once.
        rig.Post(block.GetHandle(), cDirectOutput::M_PREAMP_GAIN, Word(SWORDToUWORD(1536)));
        // From -6 dB to +6 dB the preamp rises by 3072, and 2560 - 3072 = -512, or -2 dB. The 6 dB
        // cut off at the limit before is not remembered: a level of +16 dB kept in the background
        // would give +4 dB here.
        QCOMPARE(block.GetLevel(), SWORD(2560 - 3072));
        QCOMPARE(Words(page, MethodOf(cParameterIndex(cDirectOutput::P_LEVEL))),
                 std::vector<UWORD> { SWORDToUWORD(2560 - 3072) });
    }

    // A direct output's level is taken as it comes, above the top of its fader too, from a peer's
    // write and from a recalled status: stored, told the other subscribers as the word, the writer
    // nothing, and written (here without the fader and the mute: the level 12 dB down).
    void directOutputLevelIsTakenAsItComes_data()
    {
        // The +10 dB limit of the preamp compensation does not hold for a written or recalled
        // level, so the rows go up to the top word. 0x1000 is 4096, or +16 dB, and 4096 - 3072 =
        // 1024 is what the table is asked for.
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("level");
        QTest::newRow("write +16 dB") << false << 0x1000;
        QTest::newRow("write the top word") << false << 0x7FFF;
        QTest::newRow("write +10 dB") << false << 0x0A00;
        QTest::newRow("recall +16 dB") << true << 0x1000;
    }
    void directOutputLevelIsTakenAsItComes()
    {
        QFETCH(bool, recall);
        QFETCH(int, level);
        sDirectOutputFixture fixture;
        cProcessingRig& rig = fixture.mRig;
        cDirectOutput& block = fixture.mBlock;
        cRecordingProbe& page = fixture.mPage;
        const cParameterMethod method = MethodOf(cParameterIndex(cDirectOutput::P_LEVEL));
        cRecordingProbe writer("Direct Output Writer", 5);
        // Both follow switches go off first; otherwise the fader and mute would enter the word and
        // the expected value would not depend on the level alone.
        rig.Post(block.GetHandle(), MethodOf(cParameterIndex(cDirectOutput::P_FOLLOW_FADER)), { 0 });
        rig.Post(block.GetHandle(), MethodOf(cParameterIndex(cDirectOutput::P_FOLLOW_MUTE)), { 0 });
        rig.Subscribe(block, method, page, method, 1);
        rig.Subscribe(block, method, writer, method, 1);
        rig.Drain();
        // Subscribing can itself bring the stored value, so the probes are emptied to leave just
        // what the write or recall sends.
        page.Clear();
        writer.Clear();
        const UWORD word = SWORDToUWORD(SWORD(level));
        if (recall)
            rig.Post(block.GetHandle(), M_ALL_SET_CURRENT_STORE,
                     { cDirectOutput::kStatusVersion, UBYTE(UWORD(level) >> 8), UBYTE(level) }, writer.GetHandle());
        else
            rig.Post(block.GetHandle(), method, Word(word), writer.GetHandle());
        rig.Drain();
        QCOMPARE(int(block.GetLevel()), level);
        QCOMPARE(Words(page, method), std::vector<UWORD> { word });
        // Both posts name the writer as sender, yet the recall is told to it all the same: leaving
        // out the sender applies to a single parameter write, not to a recalled status.
        QCOMPARE(writer.Count(method), recall ? 1 : 0);
        QCOMPARE(rig.Y(0, kDirectOutputLevel), cCoeffLookup::Shared().GetCoefficient(SWORD(level - 3072)));
    }

    // A direct output stores what a peer or "Global Direct Outputs" writes. The source point is told
    // the others (not its writer); one past the last is kept, reported by the driver, which taps the
    // last point (equate 62, 0xB0). The follow switches and the compensation are stored and told
    // nobody; a new subscriber is answered with what is stored.
    void directOutputParametersAreStoredAndToldAsTheirOwn_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("told");
        QTest::addColumn<int>("tap"); // the source word written, -1: none
        QTest::addColumn<QString>("report");
        // A source point turns into a tap address plus the slot; this fixture uses channel 0, so
        // the slot adds nothing and the bare addresses 0xD8 and 0xB0 are expected.
        QTest::newRow("source 3") << int(cDirectOutput::P_SOURCE) << 3 << true << 0xD8 << QString();
        QTest::newRow("source 9") << int(cDirectOutput::P_SOURCE) << 9 << true << 0xB0
                                  << QStringLiteral("Unknown Direct Output Source");
        QTest::newRow("follow fader off") << int(cDirectOutput::P_FOLLOW_FADER) << 0 << false << -1 << QString();
        QTest::newRow("follow mute off") << int(cDirectOutput::P_FOLLOW_MUTE) << 0 << false << -1 << QString();
        QTest::newRow("compensation on") << int(cDirectOutput::P_COMPENSATION) << 1 << false << -1 << QString();
    }
    void directOutputParametersAreStoredAndToldAsTheirOwn()
    {
        QFETCH(int, parameter);
        QFETCH(int, value);
        QFETCH(bool, told);
        QFETCH(int, tap);
        QFETCH(QString, report);
        const cParameterMethod method = MethodOf(cParameterIndex(static_cast<UWORD>(parameter)));
        sDirectOutputFixture fixture;
        cProcessingRig& rig = fixture.mRig;
        cDirectOutput& block = fixture.mBlock;
        cRecordingProbe& page = fixture.mPage;
        cRecordingProbe writer("Direct Output Writer", 5);
        rig.Subscribe(block, method, page, method);
        rig.Subscribe(block, method, writer, method);
        // Making the output has already written a source word. Emptying the log keeps that one out
        // of the check that no source word was written.
        rig.mRecorder.ClearLog();
        cReportCapture reports;
        rig.Post(block.GetHandle(), method, { static_cast<UBYTE>(value) }, writer.GetHandle());
        QCOMPARE(Words(page, method), told ? std::vector<UWORD> { static_cast<UWORD>(value) } : std::vector<UWORD> {});
        QCOMPARE(writer.Count(method), 0);
        if (tap >= 0)
            QCOMPARE(rig.X(0, kDirectOutputSource), SLONG(tap));
        else
            QVERIFY(rig.mRecorder.WritesTo(0, vxtest::eDSPMemory::X, kDirectOutputSource).empty());
        if (report.isEmpty())
            QCOMPARE(reports.Errors(), QStringList());
        else
            QVERIFY(reports.HasError(report));
        // This subscriber comes after the write, so the one word it holds is the answer to its own
        // subscription. It shows that the value was stored as sent, 9 included, although the
        // driver taps another point.
        cRecordingProbe reader("Direct Output Reader", 5);
        rig.Subscribe(block, method, reader, method, 1);
        QCOMPARE(Words(reader, method), std::vector<UWORD> { static_cast<UWORD>(value) });
    }

    // "Global Direct Outputs" takes a source point as it comes, from a peer and from a recall, and
    // hands it to every direct output.
    void globalSourcePointIsTakenAsItComes_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::newRow("a peer's write") << false;
        QTest::newRow("a recall") << true;
    }
    // Covers the whole way from the global block to a direct output's DSP word. The global block
    // keeps and passes on the 9 unchanged; the error comes from further down, where the source is
    // turned into an address.
    void globalSourcePointIsTakenAsItComes()
    {
        QFETCH(bool, recall);
        cProcessingRig rig;
        cRecordingProbe inputMixer(sInputMixerParameters::kObjectName, kInputMixerParameters, true);
        cDirectOutputGlobal global(rig.SRAM());
        auto output = MakeDirectOutput(rig, 0);
        rig.Drain();
        const UWORD source = MethodOf(cParameterIndex(cDirectOutputGlobal::P_SOURCE));
        cRecordingProbe page("Direct Output Page", 4);
        cRecordingProbe writer("Direct Output Writer", 4);
        rig.Subscribe(global, source, page, source);
        rig.Subscribe(global, source, writer, source);
        cReportCapture reports;
        // A version 3 record of five bytes with the source right after the version. It has no
        // sender, so the writer is told of it like the page.
        if (recall)
            rig.Post(global.GetHandle(), M_ALL_SET_CURRENT_STORE, { 3, 9, 0, 0, 0 });
        else
            rig.Post(global.GetHandle(), source, { 9 }, writer.GetHandle());
        QCOMPARE(int(global.GetValue(cDirectOutputGlobal::P_SOURCE)), 9);
        QCOMPARE(Words(page, source), std::vector<UWORD> { 9 });
        QCOMPARE(writer.Count(source), recall ? 1 : 0);
        QCOMPARE(rig.X(0, kDirectOutputSource), SLONG(0xB0));
        QVERIFY(reports.HasError(QStringLiteral("Unknown Direct Output Source")));
    }

    // Channels 44 and 45 form pair 44 / 2 = 22. The number of subscribers on each fader and mute
    // of the mixer probe shows whom an output has linked to.
    void stereoPairFollowsItsFirstChannel()
    {
        cProcessingRig rig;
        sIdentification identification(rig);
        cRecordingProbe inputMixer(sInputMixerParameters::kObjectName, kInputMixerParameters, true);
        // This pointer leads into the identification's own configuration, not to a copy, so both
        // outputs see a later change of the links through it.
        const sInputConfigurationSettings* links = &identification.mIdentification->GetInputConfiguration();
        auto first = MakeDirectOutput(rig, 44, links);
        auto second = MakeDirectOutput(rig, 45, links);
        rig.Drain();
        // Both outputs listen to the first channel, so its fader counts two subscribers and the
        // fader of the second channel none.
        QCOMPARE(inputMixer.GetNumberOfInformListItems(sInputMixerParameters::kFaderBase + 44), UWORD(2));
        QCOMPARE(inputMixer.GetNumberOfInformListItems(sInputMixerParameters::kFaderBase + 45), UWORD(0));
        QCOMPARE(inputMixer.GetNumberOfInformListItems(sInputMixerParameters::kMuteBase + 44), UWORD(2));
        // Unlinking the pair moves the second channel's links to its own fader and mute.
        sInputConfigurationSettings unlinked = identification.mIdentification->GetInputConfiguration();
        unlinked.mStereoLinks[22] = 0;
        // The message carries the complete link table, so it is filled from a copy of the current
        // one with a single entry changed; the other pairs stay as they were.
        const std::vector<UBYTE> payload(std::begin(unlinked.mStereoLinks), std::end(unlinked.mStereoLinks));
        rig.Post(identification.mIdentification->GetHandle(), cTorvIdentification::M_SET_STEREO_LINKS, payload);
        QCOMPARE(int(identification.mIdentification->GetInputConfiguration().mStereoLinks[22]), 0);
        // Changing the table does not move a link by itself. The second output has to be told,
        // gives up channel 44 and subscribes to 45 when the queue is drained; the first needs no
        // call, as it stays with its own channel.
        second->InputConfigurationChanged();
        rig.Drain();
        QCOMPARE(inputMixer.GetNumberOfInformListItems(sInputMixerParameters::kFaderBase + 44), UWORD(1));
        QCOMPARE(inputMixer.GetNumberOfInformListItems(sInputMixerParameters::kFaderBase + 45), UWORD(1));
    }

    // Channel 47 stands for the rest: it is the last of the 48, on DSP 47 / 8 = 5 and slot 47 % 8
    // = 7, so a setting has to go through the full list to reach it.
    void globalSettingsReachEveryDirectOutput()
    {
        cProcessingRig rig;
        cRecordingProbe inputMixer(sInputMixerParameters::kObjectName, kInputMixerParameters, true);
        cDirectOutputGlobal global(rig.SRAM());
        std::vector<std::unique_ptr<cDirectOutputDriver>> outputs;
        for (UBYTE channel = 0; channel < 48; ++channel)
            outputs.push_back(MakeDirectOutput(rig, channel));
        rig.Drain();
        // First use: source 2, not following the fader.
        QCOMPARE(rig.X(5, kDirectOutputSource + 7), SLONG(0xE0 + 7));
        // The mute is posted as off so that it can't hide the fader, which goes to -20 dB (-5120).
        rig.Post(inputMixer.GetHandle(), sInputMixerParameters::kMuteBase + 47, { 0 });
        rig.Post(inputMixer.GetHandle(), sInputMixerParameters::kFaderBase + 47, Word(SWORDToUWORD(-5120)));
        // An output on its own follows the fader from the start; here the global setting has
        // switched that off, so the level stays at 0 dB.
        QCOMPARE(outputs[47]->GetDirectOutput()->GetOutputLevel(), SWORD(0));
        cRecordingProbe page("Direct Output Page", 4);
        // The page asks to be told under its own first parameter method, whatever method the
        // source has in the global block, so the checks below look for that one.
        rig.Subscribe(global, MethodOf(cParameterIndex(cDirectOutputGlobal::P_SOURCE)), page, kFirstParameterMethod);
        rig.Post(global.GetHandle(), MethodOf(cParameterIndex(cDirectOutputGlobal::P_FOLLOW_FADER)), { 1 });
        QCOMPARE(outputs[47]->GetDirectOutput()->GetOutputLevel(), SWORD(-5120));
        // A version 2 record with source 0 and both flags on. Source 0 taps 0x90 plus the slot,
        // and the page is told the new source once.
        rig.Post(global.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 0, 1, 1 });
        QCOMPARE(rig.X(5, kDirectOutputSource + 7), SLONG(0x90 + 7));
        QCOMPARE(Words(page, kFirstParameterMethod), std::vector<UWORD> { 0 });
        rig.Post(global.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 0, 1, 1 });
        QCOMPARE(page.Count(kFirstParameterMethod), 1); // nothing changed, nothing informed
        cReportCapture reports;
        // The global block has no such method and reports it, unlike the output polarity block,
        // which clears its outputs on the same message.
        rig.Post(global.GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        QVERIFY(reports.HasError(QStringLiteral("Unknown Method")));
    }

    // One block holds three groups of outputs in one run of parameters: local from 0, remote from
    // 0x18 and the IO ports from 0x58. The output number is the distance from the start of its
    // group, so 0x18 + 63 is remote 63.
    void outputPolarity()
    {
        cProcessingRig rig;
        cPolarityOwner owner;
        cOutputPolarity polarity(&owner, rig.SRAM());
        QCOMPARE(rig.RecordWord(0), UWORD(0x6725));
        rig.Post(polarity.GetHandle(), MethodOf(cParameterIndex(3)), { 1 });
        rig.Post(polarity.GetHandle(), MethodOf(cParameterIndex(0x18)) + 63, { 1 });
        rig.Post(polarity.GetHandle(), MethodOf(cParameterIndex(0x58)) + 1, { 1 });
        QCOMPARE(owner.mCalls, (QStringList { "local 3", "remote 63", "io 1" }));
        QVERIFY(polarity.IsRemoteInverted(63));
        owner.mCalls.clear();
        // A record of another version changes nothing and reports nothing.
        cReportCapture reports;
        std::vector<UBYTE> record(cOutputPolarity::kStatusLength, 0);
        record[0] = 2;
        rig.Post(polarity.GetHandle(), M_ALL_SET_CURRENT_STORE, record);
        QVERIFY(polarity.IsLocalInverted(3));
        QVERIFY(reports.Errors().isEmpty());
        record[0] = 1;
        // In the record the local outputs start right after the version byte, so output 5 is byte
        // 1 + 5.
        record[1 + 5] = 1;
        record[1 + 3] = 1;
        rig.Post(polarity.GetHandle(), M_ALL_SET_CURRENT_STORE, record);
        // The owner is called for changes alone, group by group: 5 goes on, remote 63 and io 1 are
        // zero in the record and go off, and local 3, on before and after, is left out.
        QCOMPARE(owner.mCalls, (QStringList { "local 5", "remote 63", "io 1" }));
        owner.mCalls.clear();
        rig.Post(polarity.GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        // The defaults have no output inverted, so the two that are still on go off, and the owner
        // hears of those two and no others.
        QCOMPARE(owner.mCalls, (QStringList { "local 3", "local 5" }));
        QVERIFY(!polarity.IsLocalInverted(3));
    }

    // No rig is needed: the output gets just a manager and a register number. The manager is
    // declared first, so it outlives the output that points to it.
    void digitalOutputTakesOneServiceTurn()
    {
        cUSBManager manager("/dev/vx_usb_dsp");
        cDigitalOutput output(&manager, 12);
        // IsServed is asked before USBSetup, so it shows the state the output starts in. The false
        // from the first USBSetup call is the expected answer here, not a failure.
        QVERIFY(output.IsServed());
        QVERIFY(!output.USBSetup());
        QCOMPARE(int(output.GetRegister()), 12);
    }
};

VX_TEST_CLASS(tst_OutputStages)
} // namespace tst_outputstages
#include "tst_outputstages.moc"
