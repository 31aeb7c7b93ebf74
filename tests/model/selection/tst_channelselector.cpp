#include "model/selection/channelselector.h"
#include "net/core/systembuilder.h"
#include "net/files/batterybackedsrammanager.h"
#include "support/fakemodelobject.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tst_channelselector {

using vxtest::cFakeModelObject;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::MakeMessage;
using vxtest::PayloadOf;

constexpr UWORD kInform = 0x0F00;
constexpr int kLinkRounds = 200000;

// The audio patch as a table the test fills.
class cStubSources : public cChannelSourceLookup
{
public:
    sAudioSource GetInputChannelSource(UBYTE channel) const override
    {
        return channel < mInputs.size() ? mInputs[channel] : sAudioSource {};
    }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE bus) const override
    {
        return bus < mMixes.size() ? mMixes[bus] : sAudioSource {};
    }
    std::array<sAudioSource, 48> mInputs {};
    std::array<sAudioSource, 20> mMixes {};
};

bool Subscribed(const cNetObject& source, UWORD method, const cNetObject& subscriber, UWORD informMethod)
{
    const auto* list = source.InformList(cParameterIndex(static_cast<UWORD>(method - 0x1000)));
    if (!list)
        return false;
    return std::any_of(list->begin(), list->end(), [&](const sInformListEntry& entry) {
        return entry.mHandle == subscriber.GetHandle() && entry.mMethod == informMethod;
    });
}

int Subscriptions(const cNetObject& source, UWORD method)
{
    const auto* list = source.InformList(cParameterIndex(static_cast<UWORD>(method - 0x1000)));
    return list ? static_cast<int>(list->size()) : 0;
}

std::vector<UBYTE> LastPayload(const cRecordingProbe& probe, UWORD method)
{
    const auto received = probe.ReceivedWithMethod(method);
    return received.empty() ? std::vector<UBYTE> {} : PayloadOf(received.back());
}

// One linking command as the builder got it: the flags are read as the builder reads them (non-zero
// is on).
struct sLink
{
    std::string mSource;
    UWORD mSourceMethod = 0;
    std::string mDestination;
    UWORD mDestinationMethod = 0;
    bool mBothDirections = true;
    bool mSendCurrentValue = true;
    bool mUnlink = false;

    bool operator==(const sLink&) const = default;
};

QString Describe(const std::vector<sLink>& links)
{
    QStringList lines;
    for (const sLink& link : links)
        lines << QStringLiteral("%1 0x%2 -> %3 0x%4 both %5 current %6 unlink %7")
                     .arg(QString::fromStdString(link.mSource))
                     .arg(link.mSourceMethod, 0, 16)
                     .arg(QString::fromStdString(link.mDestination))
                     .arg(link.mDestinationMethod, 0, 16)
                     .arg(link.mBothDirections)
                     .arg(link.mSendCurrentValue)
                     .arg(link.mUnlink);
    return lines.join('\n');
}

// The builder's queued commands that name one of `objects`, in queue order.
std::vector<sLink> QueuedLinksOf(const std::set<std::string>& objects)
{
    std::vector<sLink> links;
    for (const sParameterLinkingCommand& command : GetSystemBuilder()->GetQueuedCommands()) {
        if (!objects.count(command.mSourcePath) && !objects.count(command.mDestinationPath))
            continue;
        links.push_back({ command.mSourcePath, command.mSourceMethod, command.mDestinationPath,
                          command.mDestinationMethod, command.mBothDirections != 0, command.mSendCurrentValue != 0,
                          command.mUnlink != 0 });
    }
    return links;
}

std::string Named(const char* format, int number)
{
    char name[128];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

constexpr char kSelector[] = "Channel Selector";

// A processing link as most are: object to selector, current value sent, both directions.
sLink FromObject(const std::string& object, UWORD method, UWORD selectorMethod, bool both = true, bool current = true)
{
    return { object, method, kSelector, selectorMethod, both, current, false };
}

// The processing links of one channel as the selector's tables give them. `kind` names the table,
// `index` is the 0-based input, FX return or mix channel (the mix's first bus).
std::vector<sLink> ExpectedProcessingLinks(const QString& kind, int n)
{
    std::vector<sLink> links;
    const auto add = [&](const std::string& object, UWORD method, int selectorMethod, bool both = true,
                         bool current = true) {
        links.push_back(FromObject(object, method, UWORD(selectorMethod), both, current));
    };
    const int channel = n + 1;
    if (kind == "input hpf") {
        const std::string hpf = Named("Highpass Filter Input Channel %02d - Intermediate", channel);
        add(hpf, 0x1002, 0x1000 + n);
        add(hpf, 0x1001, 0x1030 + n);
        add(hpf, 0x1003, 0x1060 + n);
    } else if (kind == "input gate") {
        const std::string scf = Named("SCF Gate, Input Channel %02d - Intermediate", channel);
        const std::string gate = Named("Gate, Input Channel %02d - Intermediate", channel);
        add(scf, 0x1008, 0x1180 + n);
        add(scf, 0x1009, 0x11B0 + n);
        add(gate, 0x1001, 0x11E0 + n);
        add(gate, 0x1004, 0x1210 + n);
        add(gate, 0x1000, 0x1240 + n);
        add(gate, 0x1003, 0x1270 + n);
        add(gate, 0x1002, 0x12A0 + n);
        add(scf, 0x1003, 0x12D0 + n);
        add(gate, 0x1005, 0x1300 + n);
    } else if (kind == "input insert" || kind == "mix insert") {
        const bool input = kind == "input insert";
        const std::string insert = Named(
            input ? "Insert, Input Channel %02d - Intermediate" : "Insert, Mix Channel %02d - Intermediate", channel);
        const int bases[] = { input ? 0x1330 : 0x20C1, input ? 0x1360 : 0x20D5, input ? 0x1390 : 0x20E9 };
        for (int k = 0; k < 3; ++k)
            add(insert, UWORD(0x1000 + k), bases[k] + n);
    } else if (kind == "input peq" || kind == "fx return peq" || kind == "mix peq") {
        const int type = kind == "input peq" ? 0 : kind == "fx return peq" ? 1 : 2;
        const char* formats[] = { "Parametric EQ, Input Channel %02d - Intermediate",
                                  "Parametric EQ, FX Return %02d - Intermediate",
                                  "Parametric EQ, Mix Channel %02d - Intermediate" };
        const int bandBase[] = { 0x13C0, 0x16F0, 0x1778 };
        const int lowOption[] = { 0x18CC, 0x192C, 0x193C };
        const int highOption[] = { 0x18FC, 0x1934, 0x1950 };
        const int in[] = { 0x16C0, 0x1770, 0x18B8 };
        const std::string peq = Named(formats[type], channel);
        for (int b = 0; b < 4; ++b) {
            const int c = bandBase[type] + 16 * n + 4 * b;
            add(peq, UWORD(0x100E + b), c);
            add(peq, UWORD(0x101A + b), c + 3, false);
            add(peq, UWORD(0x100A + b), c + 1);
            add(peq, UWORD(0x1006 + b), c + 2);
        }
        add(peq, 0x1012, lowOption[type] + n);
        add(peq, 0x1015, highOption[type] + n);
        add(peq, 0x1003, in[type] + n);
    } else if (kind == "input compressor" || kind == "mix compressor") {
        const bool input = kind == "input compressor";
        const std::string compressor = Named(input ? "Compressor, Input Channel %02d - Intermediate"
                                                   : "Compressor, Mix Channel %02d - Intermediate",
                                             channel);
        const std::string scf =
            Named(input ? "SCF Comp, Input Channel %02d - Intermediate" : "SCF Comp, Mix Channel %02d - Intermediate",
                  channel);
        struct sRow
        {
            bool mSideChain;
            UWORD mMethod;
            int mInput;
            int mMix;
            bool mBoth;
        };
        const sRow rows[] = {
            { true, 0x1008, 0x1964, 0x1C34, true },   { true, 0x1009, 0x1994, 0x1C48, true },
            { false, 0x1003, 0x19C4, 0x1C5C, true },  { false, 0x1004, 0x19F4, 0x1C70, true },
            { false, 0x1000, 0x1A54, 0x1C98, true },  { false, 0x1002, 0x1AB4, 0x1CC0, true },
            { false, 0x1005, 0x1AE4, 0x1CD4, false }, { false, 0x1006, 0x1B14, 0x1CE8, true },
            { true, 0x1003, 0x1A24, 0x1C84, true },   { false, 0x1007, 0x1B44, 0x1CFC, true },
            { false, 0x1001, 0x1A84, 0x1CAC, true },  { false, 0x1008, 0x1B74, 0x1D10, true },
            { false, 0x100B, 0x1BA4, 0x1D24, true },  { false, 0x100A, 0x1BD4, 0x1D38, true },
            { false, 0x1009, 0x1C04, 0x1D4C, true },
        };
        for (const sRow& row : rows)
            add(row.mSideChain ? scf : compressor, row.mMethod, (input ? row.mInput : row.mMix) + n, row.mBoth);
    } else if (kind == "mix geq") {
        const std::string geq = Named("Graphic EQ, Mix Channel %02d - Intermediate", channel);
        for (int k = 0; k < 28; ++k)
            add(geq, UWORD(0x1007 + k), 0x1D60 + 28 * n + k);
        add(geq, 0x1000, 0x1F90 + n);
        add(geq, 0x1003, 0x1FA4 + n);
        add(geq, 0x1004, 0x1FB8 + n);
        add(geq, 0x1005, 0x1FCC + n);
        add(geq, 0x1006, 0x1FE0 + n, true, false);
    } else if (kind == "input attenuator") {
        const std::string trim = Named("Digital Attenuator Input Channel %02d", channel);
        add(trim, 0x1000, 0x10F0 + n);
        add(trim, 0x1001, 0x1120 + n);
    }
    return links;
}

// The objects the links of ExpectedProcessingLinks name.
std::set<std::string> ObjectsOf(const std::vector<sLink>& links)
{
    std::set<std::string> objects;
    for (const sLink& link : links)
        objects.insert(link.mSource == kSelector ? link.mDestination : link.mSource);
    return objects;
}

// The preamp links of an input fed by remote input `source` (0-based) as the left or only channel
// of `n`, and its direct output's gain link; `unlink` as passed.
std::vector<sLink> ExpectedInputPreampLinks(int n, int source, bool unlink)
{
    const std::string preamp = Named("Remote Quorl Analogue Input, Number %02d", source + 1);
    return { { preamp, 0x1001, kSelector, UWORD(0x1090 + n), true, true, unlink },
             { preamp, 0x1002, kSelector, UWORD(0x10C0 + n), true, true, unlink },
             { preamp, 0x1003, kSelector, UWORD(0x1150 + n), true, true, unlink },
             { preamp, 0x1001, Named("Direct Output, Input Channel %02d", n + 1), 0x102, false, true, unlink } };
}

class tst_channelselector : public QObject
{
    Q_OBJECT

private:
    struct sRig
    {
        vxtest::cTestRuntime runtime;
        cStubSources sources;
        cRecordingProbe probe { "Selector Probe", 0x80 };
        cRecordingProbe monitor { "Monitor Manager", 1 };
        std::unique_ptr<cChannelSelector> selector;

        void Build(const sInputConfigurationSettings& inputs = {}, cBatteryBackedSRAMManager* sram = nullptr)
        {
            BuildQueued(DefaultMixer(), inputs, sram);
            runtime.Drain(kLinkRounds);
        }
        // The selector made, its links still queued with the builder.
        void BuildQueued(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs = {},
                         cBatteryBackedSRAMManager* sram = nullptr)
        {
            selector = std::make_unique<cChannelSelector>(
                cChannelSelector::kObjectName, "", mixer, inputs, &sources, [](UBYTE) { return UBYTE(0); }, sram);
        }
        // Two mono auxes and one main channel: mix channels 0, 1 and 2.
        static sMixerConfigurationSettings DefaultMixer()
        {
            sMixerConfigurationSettings mixer;
            mixer.mNumberOfMonoAuxes = 2;
            mixer.mMainMixMode = 1;
            return mixer;
        }
        ~sRig() { selector.reset(); }
        void Post(UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0)
        {
            runtime.Post(MakeMessage(selector->GetHandle(), method, payload, source));
            runtime.Drain(kLinkRounds);
        }
        void Select(UBYTE type, UBYTE number, UBYTE index) { Post(cChannelSelector::kChannelSelect, { type, number, index }); }
    };

private slots:
    void valuesFollowTheSelection()
    {
        sRig rig;
        cFakeModelObject hpf("Highpass Filter Input Channel 03 - Intermediate", 4);
        hpf.SetValue(0x1002, { 0x10, 0x20 });
        rig.Build();
        // The link fetched the object's value into the mirror.
        QCOMPARE(rig.selector->GetMirrorValue(0x1002), QByteArray("\x10\x20", 2));
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kHPFFrequency, rig.probe, kInform);

        hpf.Send(0x1002, { 0x12, 0x34 });
        rig.runtime.Drain();
        QCOMPARE(rig.selector->GetMirrorValue(0x1002), QByteArray("\x12\x34", 2));
        QCOMPARE(rig.probe.Count(kInform), 0);

        cReportCapture reports;
        rig.Select(STRIP_INPUT, 2, 2);
        QVERIFY(reports.Events().join('\n').contains("Channel Select Pressed: Strip Type = 1, Channel Number = 2"));
        QCOMPARE(LastPayload(rig.probe, kInform), (std::vector<UBYTE> { 0x12, 0x34 }));
        QCOMPARE(rig.selector->GetSelectedType(), OSTRANE_CHANNEL_INPUT);

        // A write from the surface reaches the object.
        hpf.Clear();
        rig.Post(cChannelSelector::kHPFFrequency, { 0x22, 0x22 }, rig.probe.GetHandle());
        QCOMPARE(hpf.Received(0x1002).size(), std::size_t(1));
        QCOMPARE(PayloadOf(hpf.Received(0x1002).front()), (std::vector<UBYTE> { 0x22, 0x22 }));
        QCOMPARE(rig.selector->GetMirrorValue(0x1002), QByteArray("\x22\x22", 2));

        // With an FX return selected the input's filter is not reached.
        hpf.Clear();
        rig.Select(STRIP_FX_RETURN, 1, 0);
        QCOMPARE(rig.selector->GetSelectedType(), OSTRANE_CHANNEL_FX_RETURN);
        rig.Post(cChannelSelector::kHPFFrequency, { 0x33, 0x33 }, rig.probe.GetHandle());
        QCOMPARE(hpf.Count(0x1002), 0);
        QCOMPARE(rig.selector->GetMirrorValue(0x1002), QByteArray("\x22\x22", 2));
    }

    // A selection of another channel tells each of its values by the value rule: one that differs
    // from the value last told, once; one the channel before held too, nobody. The channel selected
    // already, selected again (a selection written back as it is held), tells none of them. The
    // notice of a selection is an event, told each time.
    void aSelectionTellsTheValuesOfANewChannelOnly_data()
    {
        QTest::addColumn<std::vector<UBYTE>>("first");
        QTest::addColumn<std::vector<UBYTE>>("second");
        QTest::addColumn<UWORD>("secondPEQIn"); // the second channel's channel-side PEQ in
        QTest::addColumn<UBYTE>("peqIn");
        QTest::addColumn<int>("told");
        const std::vector<UBYTE> input3 { STRIP_INPUT, 2, 2 };
        const std::vector<UBYTE> input4 { STRIP_INPUT, 3, 3 };
        const std::vector<UBYTE> fxReturn3 { STRIP_FX_RETURN, 2, 0 };
        const UWORD input3PEQIn = cChannelSelector::kInputPEQIn + 2;
        const UWORD input4PEQIn = cChannelSelector::kInputPEQIn + 3;
        const UWORD fxReturn3PEQIn = cChannelSelector::kFXReturnPEQIn + 2;
        QTest::newRow("the same input again") << input3 << input3 << input3PEQIn << UBYTE(0) << 0;
        QTest::newRow("another input, the same value") << input3 << input4 << input4PEQIn << UBYTE(0) << 0;
        QTest::newRow("another input, another value") << input3 << input4 << input4PEQIn << UBYTE(1) << 1;
        QTest::newRow("an FX return of the same number") << input3 << fxReturn3 << fxReturn3PEQIn << UBYTE(1) << 1;
        const std::vector<UBYTE> fxReturn { STRIP_FX_RETURN, 1, 0 };
        QTest::newRow("the same FX return again")
            << fxReturn << fxReturn << UWORD(cChannelSelector::kFXReturnPEQIn + 1) << UBYTE(0) << 0;
    }
    void aSelectionTellsTheValuesOfANewChannelOnly()
    {
        QFETCH(std::vector<UBYTE>, first);
        QFETCH(std::vector<UBYTE>, second);
        QFETCH(UWORD, secondPEQIn);
        QFETCH(UBYTE, peqIn);
        QFETCH(int, told);
        sRig rig;
        rig.Build();
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kPEQIn, rig.probe, kInform);
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kSelectionChanged, rig.probe, kInform + 1);
        rig.Post(cChannelSelector::kChannelSelect, first);
        QCOMPARE(rig.probe.Count(kInform), 1);
        rig.Post(secondPEQIn, { peqIn });
        rig.probe.Clear();
        rig.Post(cChannelSelector::kChannelSelect, second);
        QCOMPARE(rig.probe.Count(kInform), told);
        QCOMPARE(rig.probe.Count(kInform + 1), 1);
    }

    // A selected value the selection cannot take (a gate value while an FX return is selected) is
    // refused: its writer shows what it wrote, so the next selection tells it the value of the
    // channel selected, the same as the one told before or not. A value taken, or none written,
    // is held by every subscriber: the next channel's value is told only when it differs.
    void aSelectionTellsTheWriterOfAValueNotTaken_data()
    {
        QTest::addColumn<std::vector<UBYTE>>("selectedWhenWritten"); // empty: nothing written
        QTest::addColumn<int>("told");
        const std::vector<UBYTE> input1 { STRIP_INPUT, 0, 0 };
        QTest::newRow("nothing written") << std::vector<UBYTE> {} << 0;
        QTest::newRow("taken by the input selected") << input1 << 1;
        QTest::newRow("not taken with an FX return selected") << std::vector<UBYTE> { STRIP_FX_RETURN, 0, 0 } << 1;
    }
    void aSelectionTellsTheWriterOfAValueNotTaken()
    {
        QFETCH(std::vector<UBYTE>, selectedWhenWritten);
        QFETCH(int, told);
        sRig rig;
        rig.Build();
        const UWORD threshold = cChannelSelector::kGateThreshold;
        rig.runtime.Subscribe(*rig.selector, threshold, rig.probe, kInform, 1);
        rig.Select(STRIP_INPUT, 0, 0);
        QCOMPARE(rig.probe.Count(kInform), 1);
        const std::vector<UBYTE> lowest = LastPayload(rig.probe, kInform); // every input's, no gate built
        if (!selectedWhenWritten.empty()) {
            rig.Post(cChannelSelector::kChannelSelect, selectedWhenWritten);
            rig.Post(threshold, { 0x50, 0x00 }, rig.probe.GetHandle());
        }
        rig.probe.Clear();
        rig.Select(STRIP_INPUT, 1, 1);
        QCOMPARE(rig.probe.Count(kInform), told);
        if (told > 0)
            QCOMPARE(LastPayload(rig.probe, kInform), lowest);
    }

    // A parameter only the selector tells (the insert's in, the compressor's gain range) takes no
    // write: one of another value than the one held is refused, and its writer told that value.
    void aWriteOfAValueOnlyTheSelectorTellsIsAnswered_data()
    {
        QTest::addColumn<std::vector<UBYTE>>("written");
        QTest::addColumn<int>("told");
        QTest::newRow("another value") << std::vector<UBYTE> { 1 } << 1;
        QTest::newRow("the value held") << std::vector<UBYTE> { 0 } << 0;
    }
    void aWriteOfAValueOnlyTheSelectorTellsIsAnswered()
    {
        QFETCH(std::vector<UBYTE>, written);
        QFETCH(int, told);
        sRig rig;
        rig.Build();
        rig.Select(STRIP_INPUT, 0, 0);
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kInsertIn, rig.probe, kInform, 1);
        rig.runtime.Drain(kLinkRounds);
        rig.probe.Clear();
        cReportCapture reports;
        rig.Post(cChannelSelector::kInsertIn, written, rig.probe.GetHandle());
        QCOMPARE(rig.probe.Count(kInform), told);
        QCOMPARE(reports.CountErrors("is read only"), told);
        if (told > 0)
            QCOMPARE(LastPayload(rig.probe, kInform), std::vector<UBYTE> { 0 });
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kInputInsertIn), QByteArray(1, '\0'));
    }

    void badSelectionsAndPayloads()
    {
        sRig rig;
        rig.Build();
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kInsertIn, rig.probe, kInform);
        cReportCapture reports;
        rig.Select(STRIP_INPUT, 60, 60);
        QCOMPARE(rig.selector->GetSelectedType(), OSTRANE_CHANNEL_NONE);
        QVERIFY(reports.HasError("Channel select out of range"));
        // Nothing selected: the insert shows 0.
        QCOMPARE(LastPayload(rig.probe, kInform), std::vector<UBYTE> { 0 });
        rig.Select(STRIP_MONO_WEDGE, 0, 0xFF);
        QCOMPARE(rig.selector->GetSelectedType(), OSTRANE_CHANNEL_NONE);
        // Short channel-side values and curve records are dropped.
        const QByteArray before = rig.selector->GetMirrorValue(0x1000);
        rig.Post(0x1000, { 1 });
        QCOMPARE(rig.selector->GetMirrorValue(0x1000), before);
        rig.Select(STRIP_MONO_AUX, 0, 0);
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kGEQCurve, rig.probe, kInform + 1);
        rig.probe.Clear();
        rig.Post(cChannelSelector::kMixGEQCurve, std::vector<UBYTE>(20, 0));
        std::vector<UBYTE> badBand(21, 0);
        badBand[0] = 28;
        rig.Post(cChannelSelector::kMixGEQCurve, badBand);
        QCOMPARE(rig.probe.Count(kInform + 1), 0);
        QVERIFY(reports.HasError("GEQ curve record for band 28 dropped"));
        std::vector<UBYTE> record(21, 0);
        record[0] = 5;
        record[4] = 7;
        rig.Post(cChannelSelector::kMixGEQCurve, record);
        QCOMPARE(LastPayload(rig.probe, kInform + 1), record);
        rig.Post(cChannelSelector::kChannelSelect, { 1 });
        QVERIFY(reports.HasError("Channel select of 1 bytes dropped"));

        // Selected values the selection cannot take (no preamp on an FX return; the first PEQ band
        // while its band option is on) go on to the other subscribers whole, and short ones not at all.
        rig.Select(STRIP_FX_RETURN, 0, 0);
        rig.Post(0x192C, { 1 }); // FX return 1's low band option
        const UWORD selectedValues[] = { cChannelSelector::kPreAmpGain, cChannelSelector::kPEQFirst };
        for (UWORD i = 0; i < 2; ++i) {
            const UWORD inform = static_cast<UWORD>(kInform + 2 + i);
            rig.runtime.Subscribe(*rig.selector, selectedValues[i], rig.probe, inform);
            rig.Post(selectedValues[i], { 9 });
            QCOMPARE(rig.probe.Count(inform), 0);
            rig.Post(selectedValues[i], { 0x90, 9 });
            QCOMPARE(LastPayload(rig.probe, inform), (std::vector<UBYTE> { 0x90, 9 }));
        }
        QCOMPARE(rig.selector->GetMirrorValue(0x16F0), QByteArray(2, '\0'));
    }

    // A value is taken as it comes on either side, with no report: on the selected side it is kept,
    // sent to the selected channel's processing object and passed on as written (a trim past the
    // control's range, a flag of 5, a compressor ratio or type past the last); on the channel side
    // it is mirrored and shown on the selected parameter, and told to none of the channel-side
    // parameter's own subscribers.
    void valuesAreTakenAsTheyCome_data()
    {
        QTest::addColumn<bool>("channelSide");
        QTest::addColumn<int>("selected"); // the selected parameter
        QTest::addColumn<int>("channel");  // input 1's channel-side parameter
        QTest::addColumn<QByteArray>("written");
        const auto row = [](const char* name, bool channelSide, UWORD selected, UWORD channel, const QByteArray& written) {
            QTest::newRow(name) << channelSide << int(selected) << int(channel) << written;
        };
        using cs = cChannelSelector;
        for (const bool channelSide : { false, true }) {
            const char* const side = channelSide ? "channel side: " : "selected: ";
            row(qPrintable(QString::fromLatin1(side) + "trim 0xFFFF"), channelSide, cs::kTrim, cs::kInputTrim,
                QByteArray::fromHex("ffff"));
            row(qPrintable(QString::fromLatin1(side) + "preamp gain 0"), channelSide, cs::kPreAmpGain, cs::kInputPreAmpGain,
                QByteArray::fromHex("0000"));
            row(qPrintable(QString::fromLatin1(side) + "pad 5"), channelSide, cs::kPad, cs::kInputPad,
                QByteArray::fromHex("05"));
            row(qPrintable(QString::fromLatin1(side) + "gate threshold 0xFFFF"), channelSide, cs::kGateThreshold,
                cs::kInputGateThreshold, QByteArray::fromHex("ffff"));
            row(qPrintable(QString::fromLatin1(side) + "compressor ratio 0xFFFF"), channelSide, cs::kCompRatio,
                cs::kInputCompRatio, QByteArray::fromHex("ffff"));
            row(qPrintable(QString::fromLatin1(side) + "compressor type 9"), channelSide, cs::kCompType,
                cs::kInputCompType, QByteArray::fromHex("09"));
        }
    }
    void valuesAreTakenAsTheyCome()
    {
        QFETCH(bool, channelSide);
        QFETCH(int, selected);
        QFETCH(int, channel);
        QFETCH(QByteArray, written);
        sRig rig;
        rig.Build();
        rig.Select(STRIP_INPUT, 0, 0);
        cRecordingProbe follower("Channel Side Follower", 1);
        rig.runtime.Subscribe(*rig.selector, UWORD(selected), rig.probe, kInform);
        rig.runtime.Subscribe(*rig.selector, UWORD(channel), follower, kInform);
        rig.probe.Clear();
        follower.Clear();
        cReportCapture reports;
        const std::vector<UBYTE> payload(written.begin(), written.end());
        rig.Post(UWORD(channelSide ? channel : selected), payload);
        QCOMPARE(rig.selector->GetMirrorValue(UWORD(channel)), written);
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('|')));
        // The selected parameter's subscribers see it as written.
        QCOMPARE(LastPayload(rig.probe, kInform), payload);
        // The channel's processing object is sent a selected value; a channel-side one is told to
        // none of its subscribers.
        if (channelSide)
            QCOMPARE(follower.Count(kInform), 0);
        else
            QCOMPARE(LastPayload(follower, kInform), payload);
    }

    // A value set through the selection after the processing object changed it on the channel
    // side reaches the processing object, even when it is the value set through the selection
    // before (the channel side told nobody in between).
    void aValueSetAgainAfterTheChannelSideChangedItGoesOut()
    {
        sRig rig;
        rig.Build();
        rig.Select(STRIP_INPUT, 0, 0);
        cRecordingProbe object("Trim Object", 1);
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kInputTrim, object, kInform);
        object.Clear();
        rig.Post(cChannelSelector::kTrim, { 0x80, 0x00 });
        QCOMPARE(object.Count(kInform), 1);
        rig.Post(cChannelSelector::kInputTrim, { 0x70, 0x00 }, object.GetHandle());
        QCOMPARE(object.Count(kInform), 1);
        rig.Post(cChannelSelector::kTrim, { 0x80, 0x00 });
        QCOMPARE(object.Count(kInform), 2);
        QCOMPARE(LastPayload(object, kInform), (std::vector<UBYTE> { 0x80, 0x00 }));
    }

    // The gain select switch takes any byte but 0 as touched (taken as 1), as every other switch.
    void theGainSelectSwitchTakesAnyByteButZero_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("told");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("0xFF") << 0xFF << 1;
        QTest::newRow("0") << 0 << 0;
    }
    void theGainSelectSwitchTakesAnyByteButZero()
    {
        QFETCH(int, written);
        QFETCH(int, told);
        sRig rig;
        // Input 1 on a stage-box preamp: the analogue gain is selected.
        rig.sources.mInputs[0] = { SOURCE_REMOTE_INPUTS, 0 };
        rig.Build();
        rig.Select(STRIP_INPUT, 0, 0);
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kGainSelected, rig.probe, kInform);
        rig.probe.Clear();
        // From 1 first, so that a 0 changes what the switch tells.
        if (written == 0)
            rig.Post(cChannelSelector::kGainSelectSwitch, { 1 });
        cReportCapture reports;
        rig.Post(cChannelSelector::kGainSelectSwitch, { UBYTE(written) });
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('|')));
        QCOMPARE(LastPayload(rig.probe, kInform), std::vector<UBYTE> { UBYTE(told) });
    }

    // Every channel-side parameter of every family and channel type keeps what arrives on it in its
    // own mirrored value: a value that landed on another channel or another value of the family
    // would leave this one as it was.
    void everyChannelValueIsMirroredAtItsOwnParameter()
    {
        sRig rig;
        rig.Build();
        cReportCapture reports;
        int checked = 0;
        QStringList unchanged;
        for (const cChannelSelector::sFamilyExtent& family : cChannelSelector::FamilyExtents()) {
            for (int type = 0; type < 3; ++type) {
                const UWORD base = family.mBase[type];
                if (base == 0)
                    continue;
                const int channels = type == 0 ? cChannelSelector::kNumberOfInputs
                                     : type == 1 ? cChannelSelector::kNumberOfFXReturns
                                                 : cChannelSelector::kNumberOfMixes;
                for (int method = base; method < base + channels * family.mValues; ++method) {
                    const QByteArray before = rig.selector->GetMirrorValue(UWORD(method));
                    QList<QByteArray> seen { before };
                    for (UBYTE fill : { UBYTE(0x00), UBYTE(0x01), UBYTE(0xFF) }) {
                        rig.Post(UWORD(method), std::vector<UBYTE>(std::size_t(before.size()), fill));
                        const QByteArray now = rig.selector->GetMirrorValue(UWORD(method));
                        if (!seen.contains(now))
                            seen << now;
                    }
                    if (seen.size() < 2)
                        unchanged << QString::number(method, 16);
                    ++checked;
                }
            }
        }
        QCOMPARE(unchanged.join(' '), QString());
        QVERIFY(checked > 3000);
    }

    // A compressor whose type a recall set tells it with a second byte (type, 1); the selector keeps
    // and shows the type without a report, for inputs (input 40 here) and mixes alike. A longer
    // payload is still cut with its report; a type past the last is kept as it comes.
    void aRecalledCompressorTypeIsTakenWhole()
    {
        sRig rig;
        cFakeModelObject input("Compressor, Input Channel 40 - Intermediate", 12);
        cFakeModelObject mix("Compressor, Mix Channel 01 - Intermediate", 12);
        rig.Build();
        rig.Select(STRIP_INPUT, 39, 39);
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kCompType, rig.probe, kInform);
        rig.probe.Clear();
        cReportCapture reports;
        input.Send(0x1008, { 2, 1 });
        rig.runtime.Drain(kLinkRounds);
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kInputCompType + 39), QByteArray(1, '\2'));
        QCOMPARE(LastPayload(rig.probe, kInform), std::vector<UBYTE> { 2 });
        mix.Send(0x1008, { 1, 1 });
        rig.runtime.Drain(kLinkRounds);
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kMixCompType), QByteArray(1, '\1'));
        QCOMPARE(rig.probe.Count(kInform), 1);
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('\n')));

        input.Send(0x1008, { 1, 1, 0 });
        rig.runtime.Drain(kLinkRounds);
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kInputCompType + 39), QByteArray(1, '\1'));
        input.Send(0x1008, { 9, 1 });
        rig.runtime.Drain(kLinkRounds);
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kInputCompType + 39), QByteArray(1, '\t'));
        QCOMPARE(reports.Errors().size(), 1);
        QVERIFY(reports.HasError("parameter 0x1B9B takes 2 bytes, got 3; cut"));
    }

    void selectPFLAndTheKeptFlag()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("Selector SRAM");
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[0] = 1;
        {
            sRig rig;
            cBatteryBackedSRAMManager sram(file, 0x100, false);
            rig.Build(inputs, &sram);
            QVERIFY(!rig.selector->IsPFLOnSelectDisabled());
            rig.Select(STRIP_INPUT, 0, 0);
            rig.Post(0x1FF6, { 1 });
            QCOMPARE(LastPayload(rig.monitor, 0x1000), (std::vector<UBYTE> { 1, 0, 0, 1 }));
            rig.Post(0x1FF6, { 0 });
            QCOMPARE(LastPayload(rig.monitor, 0x1000), std::vector<UBYTE> { 0 });
            // A new selection while a control is held moves the listen point with it.
            rig.Post(0x2032, { 1 });
            rig.Select(STRIP_MONO_AUX, 1, 1);
            QCOMPARE(LastPayload(rig.monitor, 0x1000), (std::vector<UBYTE> { 9, 2, 1, 1 }));
            // A wedge never listens by select.
            rig.Select(STRIP_MONO_WEDGE, 0, 3);
            QCOMPARE(LastPayload(rig.monitor, 0x1000), std::vector<UBYTE> { 0 });
            rig.Post(cChannelSelector::kPFLOnSelectDisabled, { 1 });
        }
        {
            sRig rig;
            cBatteryBackedSRAMManager sram(file, 0x100, false);
            rig.Build(inputs, &sram);
            QVERIFY(rig.selector->IsPFLOnSelectDisabled());
            rig.Select(STRIP_INPUT, 0, 0);
            rig.Post(0x1FF6, { 1 });
            QCOMPARE(LastPayload(rig.monitor, 0x1000), std::vector<UBYTE> { 0 });
        }
    }

    void linkedPairPreampsAndReconfiguration()
    {
        sRig rig;
        rig.sources.mInputs[0] = { SOURCE_REMOTE_INPUTS, 0 };
        rig.sources.mInputs[1] = { SOURCE_REMOTE_INPUTS, 1 };
        cFakeModelObject left("Remote Quorl Analogue Input, Number 01", 4);
        cFakeModelObject right("Remote Quorl Analogue Input, Number 02", 4);
        cFakeModelObject hpf("Highpass Filter Input Channel 01 - Intermediate", 4);
        cFakeModelObject trim("Digital Attenuator Input Channel 01", 2);
        cFakeModelObject rightHPF("Highpass Filter Input Channel 02 - Intermediate", 4);
        cFakeModelObject rightTrim("Digital Attenuator Input Channel 02", 2);
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[0] = 1;
        rig.Build(inputs);
        const cChannelSelector& selector = *rig.selector;

        // Input 1: its preamp both ways; input 2: its preamp driven one way from input 1's values.
        QVERIFY(Subscribed(left, 0x1001, selector, cChannelSelector::kInputPreAmpGain));
        QVERIFY(Subscribed(selector, cChannelSelector::kInputPreAmpGain, left, 0x1001));
        QVERIFY(Subscribed(selector, cChannelSelector::kInputPreAmpGain, right, 0x1001));
        QVERIFY(Subscribed(selector, cChannelSelector::kInputPad, right, 0x1003));
        QCOMPARE(Subscriptions(right, 0x1001), 0);
        QCOMPARE(Subscriptions(selector, cChannelSelector::kInputPreAmpGain + 1), 0);
        QCOMPARE(Subscriptions(hpf, 0x1002), 1);
        QCOMPARE(Subscriptions(trim, 0x1000), 1);
        QCOMPARE(Subscriptions(rightHPF, 0x1002), 0);
        QCOMPARE(Subscriptions(rightTrim, 0x1000), 0);

        // Unlinked: input 2 gets its own preamp; only preamp and attenuator links were touched.
        rig.selector->SetInputConfiguration(sInputConfigurationSettings {});
        rig.runtime.Drain(kLinkRounds);
        QVERIFY(!Subscribed(selector, cChannelSelector::kInputPreAmpGain, right, 0x1001));
        QVERIFY(Subscribed(right, 0x1001, selector, cChannelSelector::kInputPreAmpGain + 1));
        QVERIFY(Subscribed(left, 0x1001, selector, cChannelSelector::kInputPreAmpGain));
        QCOMPARE(Subscriptions(left, 0x1001), 1);
        QCOMPARE(Subscriptions(hpf, 0x1002), 1);
        QCOMPARE(Subscriptions(trim, 0x1000), 1);
        // Input 2 is a channel of its own now; input 1's processing links were not removed, and
        // linking them again added no second subscription.
        QCOMPARE(Subscriptions(rightHPF, 0x1002), 1);
        QCOMPARE(Subscriptions(rightTrim, 0x1000), 1);
    }

    // Every processing link of a channel: source object and parameter, the selector's parameter, the
    // direction and the current-value option, in the order the tables give them.
    void processingLinksFollowTheTables_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        const struct
        {
            const char* mKind;
            int mIndex;
        } rows[] = {
            { "input hpf", 0 },        { "input hpf", 47 },    { "input gate", 0 },       { "input gate", 47 },
            { "input insert", 0 },     { "input insert", 47 }, { "input peq", 0 },        { "input peq", 47 },
            { "fx return peq", 0 },    { "fx return peq", 7 }, { "input compressor", 0 }, { "input compressor", 47 },
            { "input attenuator", 5 }, { "mix peq", 0 },       { "mix peq", 2 },          { "mix compressor", 1 },
            { "mix compressor", 2 },   { "mix geq", 0 },       { "mix geq", 2 },          { "mix insert", 1 },
            { "mix insert", 2 },
        };
        for (const auto& row : rows)
            QTest::addRow("%s %d", row.mKind, row.mIndex) << QString::fromLatin1(row.mKind) << row.mIndex;
    }
    void processingLinksFollowTheTables()
    {
        QFETCH(QString, kind);
        QFETCH(int, index);
        sRig rig;
        rig.BuildQueued(sRig::DefaultMixer());
        const std::vector<sLink> expected = ExpectedProcessingLinks(kind, index);
        QVERIFY(!expected.empty());
        const std::vector<sLink> queued = QueuedLinksOf(ObjectsOf(expected));
        QVERIFY2(queued == expected, qPrintable("queued:\n" + Describe(queued) + "\nexpected:\n" + Describe(expected)));
    }

    // The mix channels follow the buses: no main channel in main mode 0, one of two buses in mode 1,
    // two of two buses each otherwise; the matrix after them takes the next bus.
    void mainModesGiveTheirMixChannels_data()
    {
        QTest::addColumn<int>("mainMode");
        QTest::addColumn<QList<int>>("mixes");
        QTest::newRow("mode 0") << 0 << QList<int> { 0, 1, 2 };
        QTest::newRow("mode 1") << 1 << QList<int> { 0, 1, 2, 4 };
        QTest::newRow("mode 2") << 2 << QList<int> { 0, 1, 2, 4, 6 };
    }
    void mainModesGiveTheirMixChannels()
    {
        QFETCH(int, mainMode);
        QFETCH(QList<int>, mixes);
        sRig rig;
        rig.BuildQueued(vxtest::MakeMixerConfiguration(0, 0, 0, 0, 2, 0, UBYTE(mainMode), 0, 1));
        std::set<std::string> peqObjects;
        for (int m = 0; m < cChannelSelector::kNumberOfMixes; ++m)
            peqObjects.insert(Named("Parametric EQ, Mix Channel %02d - Intermediate", m + 1));
        std::vector<sLink> expected;
        for (int m : mixes)
            for (const sLink& link : ExpectedProcessingLinks(QStringLiteral("mix peq"), m))
                expected.push_back(link);
        const std::vector<sLink> queued = QueuedLinksOf(peqObjects);
        QVERIFY2(queued == expected, qPrintable("queued:\n" + Describe(queued) + "\nexpected:\n" + Describe(expected)));
        // The graphic EQ and the insert go with the same channels.
        for (const char* kind : { "mix geq", "mix insert", "mix compressor" })
            for (int m : mixes) {
                const std::vector<sLink> channel = ExpectedProcessingLinks(QString::fromLatin1(kind), m);
                QVERIFY2(QueuedLinksOf(ObjectsOf(channel)) == channel, kind);
            }
    }

    // The preamp of an input's source drives its direct output's gain; the right input of a linked
    // pair is driven from the left's values and still drives its own direct output.
    void preampsDriveTheDirectOutputGain_data()
    {
        QTest::addColumn<bool>("linkedPair");
        QTest::newRow("mono inputs") << false;
        QTest::newRow("linked pair") << true;
    }
    void preampsDriveTheDirectOutputGain()
    {
        QFETCH(bool, linkedPair);
        sRig rig;
        rig.sources.mInputs[2] = { SOURCE_REMOTE_INPUTS, 5 };
        rig.sources.mInputs[3] = { SOURCE_REMOTE_INPUTS, 8 };
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[1] = linkedPair ? 1 : 0;
        rig.BuildQueued(sRig::DefaultMixer(), inputs);
        const std::string left = Named("Remote Quorl Analogue Input, Number %02d", 6);
        const std::string right = Named("Remote Quorl Analogue Input, Number %02d", 9);
        QCOMPARE(QueuedLinksOf({ left }), ExpectedInputPreampLinks(2, 5, false));
        std::vector<sLink> expected = ExpectedInputPreampLinks(3, 8, false);
        if (linkedPair)
            expected = { { kSelector, 0x1090 + 2, right, 0x1001, false, false, false },
                         { kSelector, 0x10C0 + 2, right, 0x1002, false, false, false },
                         { kSelector, 0x1150 + 2, right, 0x1003, false, false, false },
                         { right, 0x1001, "Direct Output, Input Channel 04", 0x102, false, true, false } };
        const std::vector<sLink> queued = QueuedLinksOf({ right });
        QVERIFY2(queued == expected, qPrintable("queued:\n" + Describe(queued) + "\nexpected:\n" + Describe(expected)));
    }

    // Re-patching an input's source removes the old preamp's links, the direct-output gain link
    // with them, then makes the new ones; nothing else is touched.
    void repatchingMovesTheDirectOutputGainLink()
    {
        sRig rig;
        rig.sources.mInputs[4] = { SOURCE_REMOTE_INPUTS, 0 };
        rig.Build();
        const std::string oldPreamp = Named("Remote Quorl Analogue Input, Number %02d", 1);
        const std::string newPreamp = Named("Remote Quorl Analogue Input, Number %02d", 12);
        const std::size_t before = GetSystemBuilder()->GetQueuedCommands().size();
        rig.selector->CreateInputPreAmpAssignments(4, 0xFF);
        rig.sources.mInputs[4] = { SOURCE_REMOTE_INPUTS, 11 };
        rig.selector->CreateInputPreAmpAssignments(4, 0);
        QCOMPARE(GetSystemBuilder()->GetQueuedCommands().size(), before + 8);
        QCOMPARE(QueuedLinksOf({ oldPreamp }), ExpectedInputPreampLinks(4, 0, true));
        QCOMPARE(QueuedLinksOf({ newPreamp }), ExpectedInputPreampLinks(4, 11, false));
    }

    void sharedSocketValues()
    {
        sRig rig;
        rig.sources.mInputs[0] = { SOURCE_REMOTE_INPUTS, 4 };
        rig.sources.mInputs[7] = { SOURCE_REMOTE_INPUTS, 4 };
        rig.sources.mMixes[1] = { SOURCE_REMOTE_INPUTS, 4 };
        rig.Build();
        rig.Select(STRIP_INPUT, 0, 0);
        rig.Post(cChannelSelector::kPhantomPower, { 1 });
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kInputPhantomPower), QByteArray(1, '\1'));
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kInputPhantomPower + 7), QByteArray(1, '\1'));
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kMixPhantomPower + 1), QByteArray(1, '\1'));
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kInputPhantomPower + 1), QByteArray(1, '\0'));
    }
};

VX_TEST_CLASS(tst_channelselector)
} // namespace tst_channelselector
#include "tst_channelselector.moc"
