#include "model/selection/channelselector.h"
#include "net/files/batterybackedsrammanager.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>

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
            sMixerConfigurationSettings mixer;
            mixer.mNumberOfMonoAuxes = 2;
            mixer.mMainMixMode = 1;
            selector = std::make_unique<cChannelSelector>(cChannelSelector::kObjectName, "", mixer, inputs, &sources,
                                                          [](UBYTE) { return UBYTE(0); }, sram);
            runtime.Drain(kLinkRounds);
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

    // A selected value outside the range of what it stands for is clamped or refused before it
    // is kept, sent to the channel and passed on: one report each.
    void selectedValuesTakeTheirRanges()
    {
        sRig rig;
        rig.Build();
        cReportCapture reports;
        rig.Select(STRIP_INPUT, 0, 0);
        const UWORD threshold = cChannelSelector::kGateThreshold;
        const UWORD pad = cChannelSelector::kPad;
        rig.runtime.Subscribe(*rig.selector, threshold, rig.probe, kInform);
        rig.runtime.Subscribe(*rig.selector, pad, rig.probe, kInform + 1);
        rig.Post(threshold, { 0xFF, 0xFF });
        QCOMPARE(LastPayload(rig.probe, kInform), (std::vector<UBYTE> { 0x8C, 0x00 }));
        QCOMPARE(rig.selector->GetMirrorValue(0x1240), QByteArray::fromHex("8c00"));
        rig.Post(pad, { 1 });
        rig.Post(pad, { 5 });
        QCOMPARE(rig.probe.Count(kInform + 1), 1);
        QCOMPARE(LastPayload(rig.probe, kInform + 1), std::vector<UBYTE> { 1 });
        QCOMPARE(reports.Errors().size(), 2);
        QVERIFY(reports.HasError("value 65535 for parameter 0x2007 outside 14336 to 35840; set to 35840"));
        QVERIFY(reports.HasError("value 5 for parameter 0x1FFB outside 0 to 1; dropped"));
    }

    // The same ranges hold for a value that arrives on a channel-side parameter: it is clamped or
    // refused before it is mirrored and shown on the selected parameter.
    void channelValuesTakeTheirRanges()
    {
        sRig rig;
        rig.Build();
        rig.Select(STRIP_INPUT, 0, 0);
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kGateThreshold, rig.probe, kInform);
        rig.runtime.Subscribe(*rig.selector, cChannelSelector::kPad, rig.probe, kInform + 1);
        rig.probe.Clear();
        cReportCapture reports;
        rig.Post(0x1240, { 0xFF, 0xFF });                     // input 1's gate threshold
        rig.Post(0x1240 + 5, { 0x00, 0x00 });                 // input 6's, not selected
        rig.Post(cChannelSelector::kInputPad, { 1 });
        rig.Post(cChannelSelector::kInputPad, { 5 });
        QCOMPARE(LastPayload(rig.probe, kInform), (std::vector<UBYTE> { 0x8C, 0x00 }));
        QCOMPARE(rig.selector->GetMirrorValue(0x1240), QByteArray::fromHex("8c00"));
        QCOMPARE(rig.selector->GetMirrorValue(0x1240 + 5), QByteArray::fromHex("3800"));
        QCOMPARE(rig.probe.Count(kInform + 1), 1);
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kInputPad), QByteArray::fromHex("01"));
        QCOMPARE(reports.Errors().size(), 3);
        QVERIFY(reports.HasError("value 65535 for parameter 0x1240 outside 14336 to 35840; set to 35840"));
        QVERIFY(reports.HasError("value 0 for parameter 0x1245 outside 14336 to 35840; set to 14336"));
        QVERIFY(reports.HasError("value 5 for parameter 0x1150 outside 0 to 1; dropped"));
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
    // payload is still cut with its report, and a type past the last still refused.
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
        input.Send(0x1008, { 9, 1 });
        rig.runtime.Drain(kLinkRounds);
        QCOMPARE(rig.selector->GetMirrorValue(cChannelSelector::kInputCompType + 39), QByteArray(1, '\1'));
        QCOMPARE(reports.Errors().size(), 2);
        QVERIFY(reports.HasError("parameter 0x1B9B takes 2 bytes, got 3; cut"));
        QVERIFY(reports.HasError("value 9 at byte 0 of parameter 0x1B9B outside 0 to"));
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
