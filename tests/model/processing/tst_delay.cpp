/*
 * Drives input and mix delays through posted messages on a simulated rig and checks the words that
 * its ticks leave in DSP memory. A posted time changes the stored value at once, while the line
 * words follow some ticks later, so tests read GetTime straight away and tick before reading a
 * line. A line word holds the time plus one, and a mix spreads its time over two lines in series.
 * Other tests recall legacy records, which hand their values on to the delays and to the shared
 * settings object, and check who is told of a change.
 */
#include "model/processing/delay.h"
#include "model/processing/delaydriver.h"
#include "model/processing/delayintermediate.h"
#include "model/processing/delaysettings.h"
#include "model/processing/legacydelay.h"
#include "model/processing/processingtesthelpers.h"
#include "net/core/coefflookup.h"
#include "support/devices/dsprecorder.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_delay {

using namespace vxprocessingtest;
using vxtest::eDSPMemory;

// Line words are read from X memory at this base plus the slot, and gain words from Y memory at
// kMixGainBase plus the slot. An input on channel 0 uses DSP 0 with slot 0.
constexpr ULONG kLineBase = 0x1050;   // equate 239
constexpr ULONG kMixGainBase = 0x428; // equate 137
// Parameters are written through a method number derived from the parameter's index, so the tests
// follow the enum if it is renumbered.
constexpr UWORD kTime = MethodOf(cParameterIndex(cDelay::P_TIME));
constexpr UWORD kBypass = MethodOf(cParameterIndex(cDelay::P_BYPASS));

// Mix 5 sits on DSP 7, slot 1; its second line is slot 5.
constexpr UBYTE kMix = 5;
constexpr int kMixDSP = 7;
constexpr ULONG kMixSlot = 1;

using tTimes = std::vector<std::pair<int, UWORD>>;

// Builds a legacy delay record byte by byte: version, channel mask, channel count, units,
// temperature word, a flag in version 2 alone, then one word per listed time. With 48 channels the
// mask fills bytes 1 to 6, the count is byte 7 and the first time starts at byte 12, or at byte 11
// in version 1.
std::vector<UBYTE> LegacyRecord(UBYTE version, UBYTE channels, UBYTE flag, const tTimes& times)
{
    // Rounds up to whole bytes: 48 channels take 6, and 20 channels take 3 with the last one
    // partly used.
    const int maskBytes = (channels + 7) / 8;
    std::vector<UBYTE> bytes { version };
    std::vector<UBYTE> mask(static_cast<std::size_t>(maskBytes), 0);
    // The lowest bit stands for the lowest channel of its byte, so channels 0, 1 and 2 together
    // give 0x07 in the first mask byte.
    for (const auto& [channel, time] : times)
        mask[static_cast<std::size_t>(channel / 8)] |= static_cast<UBYTE>(1u << (channel % 8));
    bytes.insert(bytes.end(), mask.begin(), mask.end());
    bytes.push_back(channels);
    bytes.push_back(2); // feet
    AppendWord(bytes, 0x9600);
    if (version == 2)
        bytes.push_back(flag);
    // The words carry no channel number, and the mask does not keep the order of the list. Give
    // the channels in ascending order, as the callers here do, so that words and mask bits run the
    // same way.
    for (const auto& [channel, time] : times)
        AppendWord(bytes, time);
    return bytes;
}

// Holds the settings object, one mix delay and one input delay, already settled, so that a test
// starts from written default lines. It keeps a reference to the rig, so the rig must be declared
// first and outlive it.
struct sDelayFixture
{
    explicit sDelayFixture(cProcessingRig& rig)
        : mRig(rig)
    {
        mSettings = std::make_unique<cDelaySettings>(rig.SRAM());
        mMix = std::make_unique<cMixDelayDriver>("Mix Delay, Stereo Aux Channel 02 Left", kMix, rig.SRAM());
        mInput = std::make_unique<cInputDelayDriver>("Delay, Input Channel 01", 0, rig.SRAM());
        // Pending messages are delivered first, then two ticks let the default delays reach the
        // DSP. Without them, those first writes would mix with the ones a test wants to see.
        rig.Drain();
        rig.Tick();
        rig.Tick();
    }
    // Both drivers go while mSettings still exists, the reverse of the order in which they were
    // made.
    ~sDelayFixture()
    {
        mInput.reset();
        mMix.reset();
    }
    cDelay& Mix() const { return *mMix->GetDelay(); }
    // Reads one line word of the mix DSP. The first line of the mix is at kMixSlot and its second
    // at kMixSlot + 4.
    SLONG Line(ULONG slot) const { return mRig.X(kMixDSP, kLineBase + slot); }

    cProcessingRig& mRig;
    std::unique_ptr<cDelaySettings> mSettings;
    std::unique_ptr<cMixDelayDriver> mMix;
    std::unique_ptr<cInputDelayDriver> mInput;
};

// Each test makes its own rig and fixture, so no delay state passes from one to the next. Qt Test
// runs a slot once per row of the slot with the same name plus _data.
class tst_Delay : public QObject
{
    Q_OBJECT
private slots:
    void freshRecords()
    {
        cProcessingRig rig;
        sDelayFixture delays(rig);
        QCOMPARE(delays.mSettings->GetValue(6), UWORD(0x9400));
        // Parameters 0 to 5 start at zero, among them units and mute flags. Tests that expect a
        // zero afterwards therefore write something else first.
        for (UWORD p = 0; p < 6; ++p)
            QCOMPARE(delays.mSettings->GetValue(p), UWORD(0));
        QCOMPARE(rig.RecordWord(0), UWORD(0xD66A));
        QCOMPARE(rig.RecordWord(2 + 4 + 1 + 4 + 1 + 4 + 1 + 2), UWORD(0x76FE));
        QCOMPARE(delays.Mix().GetTime(), UWORD(0));
        QVERIFY(!delays.Mix().GetBypass());
        // The restored (default) delay was written by the first ticks.
        QCOMPARE(delays.Line(kMixSlot), SLONG(1));
        // A delay of zero still leaves 1 in both lines, because the word is the time plus one.
        QCOMPARE(delays.Line(kMixSlot + 4), SLONG(1));
        QCOMPARE(rig.X(0, kLineBase), SLONG(1));
    }

    // The first line takes up to 4094 and the second takes the rest, each stored plus one. For
    // 8000 that gives 4094 + 1 = 4095 and 3906 + 1 = 3907; 4095 is the first time to spill over,
    // leaving 1 + 1 = 2 in the second line.
    void mixDelayRunsTwoLines_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("4094") << 4094 << 4095 << 1;
        QTest::newRow("4095") << 4095 << 4095 << 2;
        QTest::newRow("8000") << 8000 << 4095 << 3907;
        QTest::newRow("100") << 100 << 101 << 1;
    }

    // With muting off, a change reaches both lines on the second tick after the post. The gain
    // word is checked to be at its open value afterwards.
    void mixDelayRunsTwoLines()
    {
        QFETCH(int, time);
        QFETCH(int, first);
        QFETCH(int, second);
        cProcessingRig rig;
        sDelayFixture delays(rig);
        rig.Post(delays.Mix().GetHandle(), kTime, Word(static_cast<UWORD>(time)));
        rig.Tick();
        QCOMPARE(delays.Line(kMixSlot), SLONG(1)); // not yet
        rig.Tick();
        QCOMPARE(delays.Line(kMixSlot), SLONG(first));
        QCOMPARE(delays.Line(kMixSlot + 4), SLONG(second));
        QCOMPARE(rig.Y(kMixDSP, kMixGainBase + kMixSlot), SLONG(0x7FFFFF));
    }

    // With the flag on, a change runs as a sequence over several ticks: mute both lines, wait,
    // then write the new lines and open the gains again. The flag is set for mixes alone, and the
    // input delay must not pick it up.
    void muteWhileChanging()
    {
        cProcessingRig rig;
        sDelayFixture delays(rig);
        rig.Post(delays.mSettings->GetHandle(), cDelaySettings::M_MIX_MUTE_WHILE_CHANGING, { 1 });
        QVERIFY(delays.Mix().GetMuteWhileChanging());
        QVERIFY(!delays.mInput->GetDelay()->GetMuteWhileChanging());
        // Restarting the tick count and emptying the log here makes the logged ticks count from
        // the post below and leaves out the fixture's own writes.
        rig.mRecorder.SetTick(0);
        rig.mRecorder.ClearLog();
        rig.Post(delays.Mix().GetHandle(), kTime, Word(480));
        for (int tick = 0; tick < 5; ++tick)
            rig.Tick();
        const auto gains = rig.mRecorder.WritesTo(kMixDSP, eDSPMemory::Y, kMixGainBase + kMixSlot);
        // The first gain word must be written exactly twice: once with the mute coefficient, once
        // with the open value. A repeated mute on a later tick would fail the comparison.
        QCOMPARE(gains, (std::vector<ULONG> { ULONG(cCoeffLookup::Shared().GetCoefficient(-0x4000)), 0x7FFFFF }));
        std::vector<ULONG> ticks;
        for (const auto& write : rig.mRecorder.WritesOn(kMixDSP))
            ticks.push_back(write.mTick);
        // Both gain words muted on tick 1; both lines and both gains restored on tick 4.
        QCOMPARE(ticks, (std::vector<ULONG> { 1, 1, 4, 4, 4, 4 }));
        QCOMPARE(delays.Line(kMixSlot), SLONG(481));
        QCOMPARE(rig.Y(kMixDSP, kMixGainBase + kMixSlot + 4), SLONG(0x7FFFFF));
    }

    // Bypass acts on the line word and not on the stored time. The line reads 1 while bypassed,
    // and releasing the bypass brings back 960 + 1 = 961 without the time being sent again.
    void bypassKeepsTheTime()
    {
        cProcessingRig rig;
        sDelayFixture delays(rig);
        cInputDelayDriver& input = *delays.mInput;
        rig.Post(input.GetDelay()->GetHandle(), kTime, Word(960));
        rig.Post(input.GetDelay()->GetHandle(), kBypass, { 1 });
        rig.Tick();
        rig.Tick();
        QCOMPARE(rig.X(0, kLineBase), SLONG(1));
        QCOMPARE(input.GetDelay()->GetTime(), UWORD(960));
        rig.Post(input.GetDelay()->GetHandle(), kBypass, { 0 });
        rig.Tick();
        rig.Tick();
        QCOMPARE(rig.X(0, kLineBase), SLONG(961));
    }

    // Scene safe blocks the conditional recall and the legacy time, but not the plain recall. The
    // order matters: the two blocked messages go first, so the time must still be 0 before the
    // plain recall changes it.
    void recallsAndLegacyValuesRespectTheFlags()
    {
        cProcessingRig rig;
        sDelayFixture delays(rig);
        cReportCapture reports;
        delays.mMix->SetSceneSafe(true);
        rig.Post(delays.Mix().GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 3, 0x01, 0x00, 0 });
        rig.Post(delays.Mix().GetHandle(), MethodOf(cParameterIndex(cDelay::P_LEGACY_TIME)), Word(300));
        QCOMPARE(delays.Mix().GetTime(), UWORD(0));
        // The payload is version, time with the high byte first, then bypass: 0x01 and 0x00 make
        // 256, and the last byte turns bypass on.
        rig.Post(delays.Mix().GetHandle(), M_ALL_SET_CURRENT_STORE, { 3, 0x01, 0x00, 1 });
        QCOMPARE(delays.Mix().GetTime(), UWORD(256));
        QVERIFY(delays.Mix().GetBypass());
        delays.mMix->SetSceneSafe(false);
        rig.Post(delays.Mix().GetHandle(), MethodOf(cParameterIndex(cDelay::P_LEGACY_TIME)), Word(300));
        QCOMPARE(delays.Mix().GetTime(), UWORD(300));
        // Version 2 is ignored without a report; 4 is reported.
        rig.Post(delays.Mix().GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 0x00, 0x10, 0 });
        // The ignored record carries 0x0010, which is 16, so a time still at 300 shows that
        // nothing of it was taken.
        QCOMPARE(delays.Mix().GetTime(), UWORD(300));
        // The capture has been open since the start of the test, so this also shows that the
        // messages blocked by scene safe raised no error.
        QVERIFY(reports.Errors().isEmpty());
        rig.Post(delays.Mix().GetHandle(), M_ALL_SET_CURRENT_STORE, { 4, 0x00, 0x10, 0 });
        QVERIFY(reports.HasError(QStringLiteral("Invalid version number")));
    }

    // A delay time longer than the kind's lines is held to them, whichever way it comes: a longer
    // one would write past the line (an input's one line, a mix's two in series).
    void aTimeIsHeldToTheLines_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("mix");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("stored");
        QTest::addColumn<std::vector<int>>("lines");
        // One line ends at the word 4095, which is a time of 4094, so 9000 is cut to that.
        QTest::newRow("input, written") << QStringLiteral("write") << false << 9000 << 4094 << std::vector<int> { 4095 };
        QTest::newRow("input, recalled") << QStringLiteral("recall") << false << 9000 << 4094
                                         << std::vector<int> { 4095 };
        QTest::newRow("input, legacy") << QStringLiteral("legacy") << false << 9000 << 4094 << std::vector<int> { 4095 };
        // Two lines hold 2 x 4094 = 8188, the most a mix can store; both words then stand at 4095.
        QTest::newRow("mix, recalled") << QStringLiteral("recall") << true << 0xFFFF << 8188
                                       << std::vector<int> { 4095, 4095 };
        // A time under the limit must pass through unchanged: 8000 leaves 3906 for the second
        // line, stored as 3907.
        QTest::newRow("mix, recalled within") << QStringLiteral("recall") << true << 8000 << 8000
                                              << std::vector<int> { 4095, 3907 };
    }
    // Sends the same time by one of three paths: a parameter write, the legacy time or a recalled
    // record. The stored time, the value told to a subscriber and the line words must then agree
    // on the held value.
    void aTimeIsHeldToTheLines()
    {
        QFETCH(QString, path);
        QFETCH(bool, mix);
        QFETCH(int, written);
        QFETCH(int, stored);
        QFETCH(std::vector<int>, lines);
        cProcessingRig rig;
        sDelayFixture delays(rig);
        cDelay& delay = mix ? delays.Mix() : *delays.mInput->GetDelay();
        cRecordingProbe page("Delay Page", 5);
        rig.Subscribe(delay, kTime, page, kTime);
        const auto time = static_cast<UWORD>(written);
        if (path == QLatin1String("write"))
            rig.Post(delay.GetHandle(), kTime, Word(time));
        else if (path == QLatin1String("legacy"))
            rig.Post(delay.GetHandle(), MethodOf(cParameterIndex(cDelay::P_LEGACY_TIME)), Word(time));
        else
            rig.Post(delay.GetHandle(), M_ALL_SET_CURRENT_STORE,
                     { 3, static_cast<UBYTE>(time >> 8), static_cast<UBYTE>(time), 0 });
        rig.Tick();
        rig.Tick();
        QCOMPARE(int(delay.GetTime()), stored);
        // The whole list is compared, so the page must hear of the time once and with the held
        // value, never the one that was sent.
        QCOMPARE(Words(page, kTime), std::vector<UWORD> { static_cast<UWORD>(stored) });
        std::vector<int> words;
        if (mix) {
            words = { int(delays.Line(kMixSlot)), int(delays.Line(kMixSlot + 4)) };
        } else {
            words = { int(rig.X(0, kLineBase)) };
        }
        QCOMPARE(words, lines);
    }

    // Two neighbouring mix blocks act as the left and right of one stereo delay behind an
    // intermediate. Values written to the intermediate must reach both blocks.
    void intermediateForwardsToTheSecondBlock()
    {
        cProcessingRig rig;
        sDelayFixture delays(rig);
        cMixDelayDriver right("Mix Delay, Stereo Aux Channel 02 Right", kMix + 1, rig.SRAM());
        // The left block gets its time before the intermediate exists. The intermediate therefore
        // has to take 1000 over from that block when the messages drain, and pass it to the right
        // one.
        rig.Post(delays.Mix().GetHandle(), kTime, Word(1000));
        cDelayIntermediate intermediate("Delay, Mix Channel 06 - Intermediate", "Mix Delay, Stereo Aux Channel 02 Left",
                                        "Mix Delay, Stereo Aux Channel 02 Right", cDelayDriver::kLongestSeriesDelay);
        rig.Drain();
        QCOMPARE(intermediate.GetValue(cDelay::P_TIME), UWORD(1000));
        QCOMPARE(right.GetDelay()->GetTime(), UWORD(1000));
        rig.Post(intermediate.GetHandle(), kBypass, { 1 });
        QVERIFY(delays.Mix().GetBypass());
        QVERIFY(right.GetDelay()->GetBypass());
    }

    // Recalls whole input records and checks which parts arrive. The steps build on each other: a
    // refused record must leave the times set by the step before it.
    void legacyRecords()
    {
        cProcessingRig rig;
        sDelayFixture delays(rig);
        sInputConfigurationSettings links;
        links.mStereoLinks[0] = 1; // inputs 1 and 2
        cInputLegacyDelay legacy(links);
        std::vector<std::unique_ptr<cInputDelayDriver>> inputs;
        // Channel 0 already belongs to the fixture, so the loop adds channels 1 to 47. Names count
        // from one with two digits, so channel 8 becomes "09". As the vector starts at channel 1,
        // inputs[0] is the second input and inputs[1] the third.
        for (UBYTE channel = 1; channel < 48; ++channel) {
            const QByteArray name =
                QByteArray("Delay, Input Channel ") + QByteArray::number(channel + 1).rightJustified(2, '0');
            inputs.push_back(std::make_unique<cInputDelayDriver>(name.constData(), channel, rig.SRAM()));
        }
        cInputDelayDriver& second = *inputs[0];
        cInputDelayDriver& third = *inputs[1];
        legacy.LinkDelays(false);
        rig.Drain();
        cReportCapture reports;
        rig.Post(legacy.GetHandle(), M_ALL_SET_CURRENT_STORE, LegacyRecord(2, 40, 1, { { 0, 100 } }));
        QVERIFY(reports.HasError(QStringLiteral("Incorrect number of channels")));
        QCOMPARE(delays.mInput->GetDelay()->GetTime(), UWORD(0));
        // Turned on beforehand so that the 0 taken from the record is a visible change and not
        // just the default.
        rig.Post(delays.mSettings->GetHandle(), cDelaySettings::M_INPUT_MUTE_WHILE_CHANGING, { 1 });
        rig.Post(legacy.GetHandle(), M_ALL_SET_CURRENT_STORE,
                 LegacyRecord(2, 48, 1, { { 0, 100 }, { 1, 200 }, { 2, 300 } }));
        // A stored flag of 1 arrives as 0; units and temperature reach the settings.
        QCOMPARE(delays.mSettings->GetValue(1), UWORD(0));
        QCOMPARE(delays.mSettings->GetValue(0), UWORD(2));
        QCOMPARE(delays.mSettings->GetValue(6), UWORD(0x9600));
        QCOMPARE(delays.mInput->GetDelay()->GetTime(), UWORD(100));
        QCOMPARE(third.GetDelay()->GetTime(), UWORD(300));
        // The second channel of a linked pair is not linked.
        QCOMPARE(second.GetDelay()->GetTime(), UWORD(0));
        // A record that announces more times than it carries is refused as a whole.
        auto shortRecord = LegacyRecord(1, 48, 0, { { 0, 700 }, { 2, 800 } });
        // Dropping one byte cuts the last time in half. The first time, 700, is complete, yet it
        // must not be applied either, so the delay stays at 100.
        shortRecord.pop_back();
        rig.Post(legacy.GetHandle(), M_ALL_SET_CURRENT_STORE, shortRecord);
        QCOMPARE(delays.mInput->GetDelay()->GetTime(), UWORD(100));
        // A recall of the record recalled before acts again, though the delay moved since.
        rig.Post(delays.mInput->GetDelay()->GetHandle(), MethodOf(cDelay::P_TIME), Word(500));
        // Confirms that the delay really left 100; otherwise the last check would pass even if the
        // second recall did nothing.
        QCOMPARE(delays.mInput->GetDelay()->GetTime(), UWORD(500));
        rig.Post(legacy.GetHandle(), M_ALL_SET_CURRENT_STORE,
                 LegacyRecord(2, 48, 1, { { 0, 100 }, { 1, 200 }, { 2, 300 } }));
        QCOMPARE(delays.mInput->GetDelay()->GetTime(), UWORD(100));
    }

    // A legacy record's units, temperature and flag (bytes 8, 9-10 and 11 of a 48-channel record)
    // reach "Delay Settings" as they come (the flag inverted), and the record's times reach the
    // delays whatever the other fields hold.
    void legacyRecordValuesArePassedOnAsTheyCome_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<UWORD>("value");
        QTest::addColumn<int>("settingsParameter");
        QTest::addColumn<UWORD>("expected");
        // The offset follows from the layout for 48 channels: 1 version byte, 6 mask bytes and 1
        // count byte put the units at 8.
        QTest::newRow("units 9") << 8 << UWORD(9) << 0 << UWORD(9);
        // The record's flag is set when changes are not muted: any byte but 0.
        QTest::newRow("flag 5") << 11 << UWORD(5) << 1 << UWORD(0);
        QTest::newRow("temperature 0xFFFF") << 9 << UWORD(0xFFFF) << 6 << UWORD(0xFFFF);
    }
    // Builds a valid record, overwrites one field at the row's offset and recalls it. The field
    // must reach the settings and their subscriber, and the channel's time must arrive without an
    // error.
    void legacyRecordValuesArePassedOnAsTheyCome()
    {
        QFETCH(int, offset);
        QFETCH(UWORD, value);
        QFETCH(int, settingsParameter);
        QFETCH(UWORD, expected);
        cProcessingRig rig;
        sDelayFixture delays(rig);
        cInputLegacyDelay legacy(sInputConfigurationSettings {});
        legacy.LinkDelays(false);
        // Units and flag start at 1, which differs from the expected 9 and 0, so a value that
        // never arrived would be noticed.
        rig.Post(delays.mSettings->GetHandle(), cDelaySettings::M_INPUT_UNITS, { 1 });
        rig.Post(delays.mSettings->GetHandle(), cDelaySettings::M_INPUT_MUTE_WHILE_CHANGING, { 1 });
        rig.Drain();
        const UWORD method = MethodOf(cParameterIndex(UWORD(settingsParameter)));
        cRecordingProbe page("Delay Page", 8);
        rig.Subscribe(*delays.mSettings, method, page, method);
        cReportCapture reports;
        auto record = LegacyRecord(2, 48, 1, { { 0, 100 } });
        // The size of the value decides how many bytes are replaced: above 0xFF it is written as
        // two, high byte first. A row for the temperature word therefore needs a value above 0xFF.
        if (value > 0xFF) {
            record[std::size_t(offset)] = UBYTE(value >> 8);
            record[std::size_t(offset + 1)] = UBYTE(value & 0xFF);
        } else {
            record[std::size_t(offset)] = UBYTE(value);
        }
        rig.Post(legacy.GetHandle(), M_ALL_SET_CURRENT_STORE, record);
        QCOMPARE(delays.mSettings->GetValue(UWORD(settingsParameter)), expected);
        QCOMPARE(Words(page, method), std::vector<UWORD> { expected });
        QCOMPARE(delays.mInput->GetDelay()->GetTime(), UWORD(100));
        QCOMPARE(reports.Errors(), QStringList());
    }

    // "Delay Settings" stores every value a page or a peer writes and tells it the others, never
    // its writer; a flag is on for any byte but 0. Only a payload without a byte is refused, and its
    // writer is told the value kept, alone.
    void settingsAreStoredAsWritten_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("report");
        QTest::newRow("units 9") << int(cDelaySettings::M_MIX_UNITS) << QByteArray::fromHex("09") << 9 << false
                                 << QString();
        QTest::newRow("PFL units 200") << int(cDelaySettings::M_PFL_UNITS) << QByteArray::fromHex("c8") << 200 << false
                                       << QString();
        QTest::newRow("temperature -40 degrees") << int(cDelaySettings::M_TEMPERATURE) << QByteArray::fromHex("5800")
                                                 << 0x5800 << false << QString();
        QTest::newRow("temperature 0xFFFF") << int(cDelaySettings::M_TEMPERATURE) << QByteArray::fromHex("ffff")
                                            << 0xFFFF << false << QString();
        // This value is accepted and also reported: 5 is stored as 1, subscribers are told, and
        // one error is logged. Storing and reporting are thus checked apart from each other.
        QTest::newRow("mute flag 5") << int(cDelaySettings::M_INPUT_MUTE_WHILE_CHANGING) << QByteArray::fromHex("05")
                                     << 1 << false << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        // The kept value of 2 is not a default; the test writes it before sending the empty
        // payload.
        QTest::newRow("units, no byte") << int(cDelaySettings::M_MIX_UNITS) << QByteArray() << 2 << true
                                        << QStringLiteral("needs 1 bytes, got 0");
    }
    // Two pages subscribe to one setting and the first of them writes it. The row then decides who
    // must be told: the other page after a stored write, the writer alone after a refused one.
    void settingsAreStoredAsWritten()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        QFETCH(int, stored);
        QFETCH(bool, refused);
        QFETCH(QString, report);
        cProcessingRig rig;
        sDelayFixture delays(rig);
        const auto parameterMethod = static_cast<UWORD>(method);
        // Methods and parameters are numbered in the same order, so subtracting the first
        // parameter method gives the index that GetValue takes.
        const UWORD parameter = static_cast<UWORD>(parameterMethod - kFirstParameterMethod);
        const bool word = parameterMethod == cDelaySettings::M_TEMPERATURE;
        if (refused)
            rig.Post(delays.mSettings->GetHandle(), parameterMethod, { 2 });
        cRecordingProbe page("Delay Page"), other("Other Delay Page");
        rig.Subscribe(*delays.mSettings, parameterMethod, page, kFirstParameterMethod, 1);
        rig.Subscribe(*delays.mSettings, parameterMethod, other, kFirstParameterMethod, 1);
        // Cleared after both subscriptions, so the counts below cover only what the write itself
        // causes.
        page.Clear();
        other.Clear();
        cReportCapture reports;
        // The page's handle goes along as the sender, which is how the settings can tell the
        // writer from the other subscriber.
        rig.Post(delays.mSettings->GetHandle(), parameterMethod, std::vector<UBYTE>(written.begin(), written.end()),
                 page.GetHandle());
        QCOMPARE(int(delays.mSettings->GetValue(parameter)), stored);
        const auto value = [&](const cVXNetMessage& told) { return word ? int(told.GetUWORD(0)) : int(told.GetUBYTE(0)); };
        const auto toldWriter = page.ReceivedWithMethod(kFirstParameterMethod);
        const auto toldOther = other.ReceivedWithMethod(kFirstParameterMethod);
        QCOMPARE(toldWriter.size(), refused ? std::size_t(1) : std::size_t(0));
        QCOMPARE(toldOther.size(), refused ? std::size_t(0) : std::size_t(1));
        // One of the two lists is empty in every row, so the loop checks the single message that
        // was sent: two bytes for the temperature, one for the other settings.
        for (const auto& told : { toldWriter, toldOther })
            for (const cVXNetMessage& message : told) {
                QCOMPARE(int(message.GetLength()), word ? 2 : 1);
                QCOMPARE(value(message), stored);
            }
        // A row without a report text expects no errors at all; the others expect exactly one that
        // contains the given text.
        if (report.isEmpty()) {
            QCOMPARE(reports.Errors(), QStringList());
        } else {
            QCOMPARE(reports.Errors().size(), 1);
            QVERIFY2(reports.Errors().first().contains(report), qPrintable(reports.Errors().first()));
        }
    }

    // Checks how the channels of a mix record map to named mix blocks for a given mixer layout.
    // Each time is 10 plus its channel number, so a wrong link shows which channel was used.
    void mixLegacyLinksTheFirstBlockOfEachMix()
    {
        cProcessingRig rig;
        sDelayFixture delays(rig);
        // This layout gives channel 0 to the group, 1 and 2 to the stereo aux, 3 to 5 to the left,
        // right and centre mains, 6 to the mono main and 7 to the matrix.
        sMixerConfigurationSettings configuration;
        configuration.mNumberOfMonoGroups = 1;
        configuration.mNumberOfStereoAuxes = 1;
        configuration.mMainMixMode = MAIN_MIX_LCR;
        configuration.mNumberOfMonoMatrices = 1;
        cMixDelayDriver group("Mix Delay, Mono Group Channel 01 ", 0, rig.SRAM());
        cMixDelayDriver auxLeft("Mix Delay, Stereo Aux Channel 01 Left", 1, rig.SRAM());
        cMixDelayDriver mainLeft("Mix Delay, Main Channel 01 Left", 3, rig.SRAM());
        cMixDelayDriver centre("Mix Delay, Main Channel 03 ", 5, rig.SRAM());
        cMixDelayDriver mono("Mix Delay, Main Channel 04 ", 6, rig.SRAM());
        cMixDelayDriver matrix("Mix Delay, Mono Matrix Channel 01 ", 7, rig.SRAM());
        cMixLegacyDelay legacy(configuration);
        legacy.LinkDelays(false);
        rig.Drain();
        // A version 1 record has no flag byte, so its times follow the temperature directly.
        // Channel 4, the right main, is left out of the mask and has no time word.
        rig.Post(legacy.GetHandle(), M_ALL_SET_CURRENT_STORE,
                 LegacyRecord(1, 20, 0,
                              { { 0, 10 }, { 1, 11 }, { 2, 12 }, { 3, 13 }, { 5, 15 }, { 6, 16 }, { 7, 17 } }));
        QCOMPARE(group.GetDelay()->GetTime(), UWORD(10));
        QCOMPARE(auxLeft.GetDelay()->GetTime(), UWORD(11));
        QCOMPARE(auxLeft.GetDelay()->GetTime(), UWORD(11)); // channel 2 is the aux's right half
        QCOMPARE(mainLeft.GetDelay()->GetTime(), UWORD(13));
        QCOMPARE(centre.GetDelay()->GetTime(), UWORD(15));
        QCOMPARE(mono.GetDelay()->GetTime(), UWORD(16));
        QCOMPARE(matrix.GetDelay()->GetTime(), UWORD(17));
    }
};

// The moc output is included after the class because Q_OBJECT is used in a source file here, and
// moc's code needs the full class definition before it.
VX_TEST_CLASS(tst_Delay)
} // namespace tst_delay
#include "tst_delay.moc"
