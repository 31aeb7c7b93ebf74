// The metering repeater on the real router: levels repeated on their points, signal indicators
// with their hold, the selected channel's mirrors, the banded frame, dropped frames when the
// buffer is backed up, short frames and the history rings.
#include "net/records/meteringutility.h"
#include "console/metering/ostranemeteringrepeater.h"
#include "net/identity/discovery.h"
#include "support/discoveredconfiguration.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <map>
#include <vector>

namespace tst_ostranemeteringrepeater {

using Repeater = cOstraneMeteringRepeater;

constexpr GAIN kQuiet = -20000;
// The console's default mix configuration: a stereo group, 8 mono FX sends, 6 mono and 3 stereo
// auxes, the LR main and a stereo matrix.
const sMixerConfigurationSettings kDefaultMixer = vxtest::MakeMixerConfiguration(0, 1, 8, 0, 6, 3, MAIN_MIX_LR, 1, 0);

// `count` big-endian levels, all `fill` but the ones given.
std::vector<UBYTE> Levels(int count, GAIN fill, const std::map<int, GAIN>& levels = {})
{
    std::vector<UBYTE> bytes;
    for (int i = 0; i < count; ++i) {
        const auto it = levels.find(i);
        const auto v = static_cast<UWORD>(it == levels.end() ? fill : it->second);
        bytes.push_back(UBYTE(v >> 8));
        bytes.push_back(UBYTE(v & 0xFF));
    }
    return bytes;
}

// The repeater with a meter that watches chosen points (each under its own method).
struct sRepeaterFixture
{
    sRepeaterFixture() { mRuntime.Drain(); }
    ~sRepeaterFixture() { cDiscovery::DestroyInstance(); }

    void Watch(UWORD point, UBYTE sendCurrent = 0) { mRuntime.Subscribe(mRepeater, point, mMeter, point, sendCurrent); }
    void Frame(UWORD method, const std::vector<UBYTE>& payload)
    {
        mRuntime.Post(vxtest::MakeMessage(mRepeater.GetHandle(), method, payload));
        mRuntime.Drain();
    }
    void BandedFrame() { Frame(Repeater::kBandedFrameMethod, Levels(127, kQuiet)); }
    void Select(eChannelStripType type, UBYTE index) { Frame(Repeater::kSelectionMethod, { UBYTE(type), 0, index }); }
    // A strip's selection record as the bank switcher manager sends it: type, number, its index.
    void SelectStrip(eChannelStripType type, UBYTE number, UBYTE index)
    {
        Frame(Repeater::kSelectionMethod, { UBYTE(type), number, index });
    }
    // The last message on a point.
    cVXNetMessage Last(UWORD point) const { return mMeter.ReceivedWithMethod(point).back(); }
    GAIN LastLevel(UWORD point) const { return Last(point).GetSWORD(0); }

    vxtest::cTestRuntime mRuntime;
    Repeater mRepeater;
    vxtest::cRecordingProbe mMeter { "Meter", Repeater::kNumberOfParameters };
};

class tst_OstraneMeteringRepeater : public QObject
{
    Q_OBJECT

private slots:
    // A 96-level input frame reaches the subscriber of its first point with state byte 0; the
    // point of a later value carries that value.
    void levelsReachTheirPoints()
    {
        sRepeaterFixture fixture;
        fixture.Watch(0x100D);
        fixture.Watch(0x100D + 95);
        fixture.Frame(0x1000, Levels(96, kQuiet, { { 0, -1234 }, { 95, 77 } }));
        QCOMPARE(fixture.mMeter.Count(0x100D), 1);
        const cVXNetMessage level = fixture.Last(0x100D);
        QCOMPARE(level.GetLength(), UWORD(3));
        QCOMPARE(level.GetSWORD(0), GAIN(-1234));
        QCOMPARE(level.GetUBYTE(2), UBYTE(0));
        QCOMPARE(fixture.LastLevel(0x100D + 95), GAIN(77));
        QCOMPARE(fixture.mRepeater.GetDroppedFrameCount(), ULONG(0));
    }

    // An input at the threshold lights its indicator on the next banded pass, which sends 1 once;
    // ten passes later it sends 0. Re-triggering while lit sends nothing. Each pass ends with the
    // two end-of-frame points.
    void indicatorHoldsForTenPasses()
    {
        sRepeaterFixture fixture;
        fixture.Watch(0x13FE);
        fixture.Watch(0x13FE + 1);
        fixture.Watch(Repeater::kEndOfFrameLevelMethod);
        fixture.Watch(Repeater::kEndOfFrameMethod);
        fixture.Frame(0x1000, Levels(96, kQuiet, { { 0, Repeater::kIndicatorThreshold }, { 1, -768 } }));
        QCOMPARE(fixture.mMeter.Count(0x13FE), 0);

        fixture.BandedFrame();
        QCOMPARE(fixture.mMeter.Count(0x13FE), 1);
        QCOMPARE(fixture.Last(0x13FE).GetUBYTE(0), UBYTE(1));
        QCOMPARE(fixture.mMeter.Count(0x13FE + 1), 0);
        QCOMPARE(fixture.LastLevel(Repeater::kEndOfFrameLevelMethod), GAIN(-32767));
        QCOMPARE(fixture.Last(Repeater::kEndOfFrameLevelMethod).GetUBYTE(2), UBYTE(1));
        QCOMPARE(fixture.Last(Repeater::kEndOfFrameMethod).GetLength(), UWORD(1));

        // Input 0 again (value 48 of the second input frame): the hold starts over, silently.
        fixture.Frame(0x1001, Levels(96, kQuiet, { { 48, 0 } }));
        for (int pass = 2; pass <= 10; ++pass)
            fixture.BandedFrame();
        QCOMPARE(fixture.mMeter.Count(0x13FE), 1);
        QVERIFY(fixture.mRepeater.IsIndicatorOn(0));
        fixture.BandedFrame();
        QCOMPARE(fixture.mMeter.Count(0x13FE), 2);
        QCOMPARE(fixture.Last(0x13FE).GetUBYTE(0), UBYTE(0));
        QVERIFY(!fixture.mRepeater.IsIndicatorOn(0));
    }

    // With more than 1,000 messages waiting behind it, a frame is dropped and counted; an 0x1007
    // frame is still passed on whole. A lit indicator answers a new subscriber at once.
    void backedUpFramesAreDropped()
    {
        sRepeaterFixture fixture;
        vxtest::cRecordingProbe sink("Sink", 1);
        fixture.Watch(0x100D);
        fixture.Watch(0x1007);
        const auto backlog = [&] {
            for (int i = 0; i <= Repeater::kMaxBufferedMessages; ++i)
                fixture.mRuntime.Post(vxtest::MakeMessage(sink.GetHandle(), 0x1000));
        };
        fixture.mRuntime.Post(vxtest::MakeMessage(fixture.mRepeater.GetHandle(), 0x1000, Levels(96, 0)));
        fixture.mRuntime.Post(vxtest::MakeMessage(fixture.mRepeater.GetHandle(), 0x1007, Levels(80, 0)));
        backlog();
        fixture.mRuntime.Drain();
        QCOMPARE(fixture.mRepeater.GetDroppedFrameCount(), ULONG(2));
        QCOMPARE(fixture.mMeter.Count(0x100D), 0);
        QVERIFY(!fixture.mRepeater.IsIndicatorOn(0));
        QCOMPARE(fixture.mMeter.Count(0x1007), 1);
        QCOMPARE(fixture.Last(0x1007).GetLength(), UWORD(160));

        fixture.Frame(0x1000, Levels(96, 0));
        QCOMPARE(fixture.mMeter.Count(0x100D), 1);
        fixture.Watch(0x13FE, 1);
        QCOMPARE(fixture.mMeter.Count(0x13FE), 1);
        QCOMPARE(fixture.Last(0x13FE).GetUBYTE(0), UBYTE(1));
    }

    // A short frame is dropped with one report, whatever follows; a short selection too.
    void shortFramesAreDropped()
    {
        sRepeaterFixture fixture;
        vxtest::cReportCapture capture;
        fixture.Watch(0x100D);
        fixture.Watch(Repeater::kEndOfFrameMethod);
        fixture.Frame(0x1000, Levels(95, 0));
        fixture.Frame(0x1000, Levels(95, 0));
        fixture.Frame(Repeater::kBandedFrameMethod, Levels(126, 0));
        fixture.Frame(Repeater::kSelectionMethod, { 1, 0 });
        QCOMPARE(fixture.mMeter.Count(0x100D), 0);
        QCOMPARE(fixture.mMeter.Count(Repeater::kEndOfFrameMethod), 0);
        QCOMPARE(capture.CountErrors("Metering frame 0x1000 of 190 bytes dropped"), 1);
        QCOMPARE(capture.CountErrors("Metering frame 0x100A of 252 bytes dropped"), 1);
        QVERIFY(capture.HasError("Selected channel of 2 bytes dropped"));
    }

    // A selected stereo input (pair 2) mirrors both sides and lights indicator A with the louder
    // side, and the partner's own indicator, not the selected input's; a mono mix output mirrors
    // its post-fader level. A selection resets the mirrors with state byte 1.
    void selectedChannelIsMirrored()
    {
        sRepeaterFixture fixture;
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[2] = 1;
        vxtest::SetDiscoveredConfiguration(fixture.mRuntime, sMixerConfigurationSettings {}, inputs);
        for (UWORD point = 0x13EE; point <= 0x13FC; ++point)
            fixture.Watch(point);

        fixture.Select(STRIP_INPUT, 4);
        QCOMPARE(fixture.LastLevel(0x13EE), GAIN(0));
        QCOMPARE(fixture.Last(0x13EE).GetUBYTE(2), UBYTE(1));
        QCOMPARE(fixture.LastLevel(0x13F2), GAIN(Repeater::kResetLevel));
        fixture.Frame(0x1000, Levels(96, kQuiet, { { 4, -800 }, { 5, -700 }, { 52, -30000 }, { 53, -100 } }));
        QCOMPARE(fixture.LastLevel(0x13F9), GAIN(-800));
        QCOMPARE(fixture.LastLevel(0x13FA), GAIN(-700));
        QCOMPARE(fixture.LastLevel(0x13F5), GAIN(-30000));
        QCOMPARE(fixture.LastLevel(0x13F6), GAIN(-100));
        QVERIFY(fixture.mRepeater.IsIndicatorOn(Repeater::kIndicatorA));
        QVERIFY(fixture.mRepeater.IsIndicatorOn(Repeater::kIndicatorA + 1));
        QVERIFY(fixture.mRepeater.IsIndicatorOn(5));
        QVERIFY(!fixture.mRepeater.IsIndicatorOn(4));

        fixture.Frame(0x1001, Levels(96, kQuiet, { { 4, -900 }, { 5, -600 } }));
        QCOMPARE(fixture.LastLevel(0x13F3), GAIN(-900));
        QCOMPARE(fixture.LastLevel(0x13F4), GAIN(-600));
        QCOMPARE(fixture.LastLevel(0x13F2), GAIN(-600));
        QVERIFY(fixture.mRepeater.IsIndicatorOn(Repeater::kIndicatorA + 2));

        // Mono aux 2 of the default configuration: mix channel 3 (its strip's index is its send bus, 11).
        vxtest::SetDiscoveredConfiguration(fixture.mRuntime, kDefaultMixer, inputs);
        fixture.SelectStrip(STRIP_MONO_AUX, 1, 11);
        fixture.Frame(0x1006, Levels(80, kQuiet, { { 43, -5 } }));
        QCOMPARE(fixture.LastLevel(0x13F3), GAIN(-5));
        QCOMPARE(fixture.LastLevel(0x13F2), GAIN(-5));
        fixture.Frame(0x1008, Levels(56, kQuiet, { { 3, -44 } }));
        QCOMPARE(fixture.LastLevel(0x13F0), GAIN(-44));
    }

    // A selected aux's mirrors read its own mix, at S, S + 20 and S + 40 of the second mix frame, S + 40
    // of the third and S of the fourth, with S its mix channel, whatever its strip's index (its send
    // bus, which counts the FX sends).
    void selectedAuxMirrorsItsOwnMix_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("sendBus");
        QTest::addColumn<int>("mix");
        QTest::newRow("mono aux 1") << int(STRIP_MONO_AUX) << 0 << 10 << 2;
        QTest::newRow("stereo aux 2") << int(STRIP_STEREO_AUX) << 1 << 18 << 10;
        QTest::newRow("stereo aux 3") << int(STRIP_STEREO_AUX) << 2 << 20 << 12;
    }
    void selectedAuxMirrorsItsOwnMix()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, sendBus);
        QFETCH(int, mix);
        sRepeaterFixture fixture;
        vxtest::SetDiscoveredConfiguration(fixture.mRuntime, kDefaultMixer, sInputConfigurationSettings {});
        const sMixerConfigurationSettings& c = kDefaultMixer;
        QCOMPARE(int(c.GetBusNumberForMix(eChannelStripType(type), UBYTE(number))), sendBus);
        for (UWORD point = 0x13EE; point <= 0x13FC; ++point)
            fixture.Watch(point);
        fixture.SelectStrip(eChannelStripType(type), UBYTE(number), UBYTE(sendBus));
        // Every value of a frame its own level: frame base - index.
        auto frame = [](int count, GAIN base) {
            std::map<int, GAIN> levels;
            for (int i = 0; i < count; ++i)
                levels[i] = GAIN(base - i);
            return Levels(count, kQuiet, levels);
        };
        fixture.Frame(0x1006, frame(80, -1000));
        fixture.Frame(0x1007, frame(80, -3000));
        fixture.Frame(0x1008, frame(56, -5000));
        const bool stereo = type == STRIP_STEREO_AUX;
        std::vector<std::pair<UWORD, GAIN>> expected = { { 0x13F5, GAIN(-1000 - mix) }, { 0x13F7, GAIN(-1000 - mix - 20) },
                                                         { 0x13F3, GAIN(-1000 - mix - 40) }, { 0x13F1, GAIN(-3000 - mix - 40) },
                                                         { 0x13F0, GAIN(-5000 - mix) } };
        if (stereo) {
            expected.insert(expected.end(), { { 0x13F6, GAIN(-1000 - mix - 1) }, { 0x13F8, GAIN(-1000 - mix - 21) },
                                              { 0x13F4, GAIN(-1000 - mix - 41) }, { 0x13F2, GAIN(-1000 - mix - 40) } });
        } else {
            expected.push_back({ 0x13F2, GAIN(-1000 - mix - 40) });
            for (UWORD point : { 0x13F6, 0x13F8, 0x13F4 })
                QCOMPARE(fixture.mMeter.Count(point), 0);
        }
        for (const auto& [point, level] : expected)
            QVERIFY2(fixture.LastLevel(point) == level && fixture.Last(point).GetUBYTE(2) == 0,
                     qPrintable(QStringLiteral("point 0x%1: %2").arg(point, 0, 16).arg(fixture.LastLevel(point))));
    }

    // A selection is a value: the one held, written again, leaves the mirrors as they are; another
    // channel resets them once.
    void selectionHeldAgainResetsNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("resets");
        QTest::newRow("the same input") << int(STRIP_INPUT) << 4 << 0;
        QTest::newRow("another input") << int(STRIP_INPUT) << 6 << 1;
        QTest::newRow("a mix of the same number") << int(STRIP_MONO_AUX) << 4 << 1;
    }
    void selectionHeldAgainResetsNothing()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(int, resets);
        sRepeaterFixture fixture;
        vxtest::SetDiscoveredConfiguration(fixture.mRuntime, sMixerConfigurationSettings {},
                                           sInputConfigurationSettings {});
        fixture.Watch(0x13EE);
        fixture.Watch(0x13F2);
        fixture.Select(STRIP_INPUT, 4);
        fixture.Frame(0x1000, Levels(96, kQuiet, { { 4, -800 } }));
        const int gate = fixture.mMeter.Count(0x13EE);
        const int maximum = fixture.mMeter.Count(0x13F2);
        QVERIFY(gate > 0);
        fixture.Select(static_cast<eChannelStripType>(type), static_cast<UBYTE>(index));
        QCOMPARE(fixture.mMeter.Count(0x13EE), gate + resets);
        QCOMPARE(fixture.mMeter.Count(0x13F2), maximum + resets);
    }

    // The banded frame: both band levels, the summary of band maxima with the loudest band (ties
    // keep the earlier one), the 64 effect meters and the last single point.
    void bandedFrame()
    {
        sRepeaterFixture fixture;
        for (UWORD point : { UWORD(0x136E), UWORD(0x138D + 30), UWORD(Repeater::kBandedSummaryMethod),
                             UWORD(Repeater::kLoudestBandMethod), UWORD(0x13AD + 63), UWORD(0x13ED) })
            fixture.Watch(point);
        std::map<int, GAIN> levels { { 0, -10 }, { 3, 500 }, { 31 + 7, 500 }, { 31 + 30, -3 }, { 62 + 63, 9 },
                                     { 126, 11 } };
        fixture.Frame(Repeater::kBandedFrameMethod, Levels(127, -32767, levels));
        QCOMPARE(fixture.Last(0x136E).GetLength(), UWORD(2));
        QCOMPARE(fixture.LastLevel(0x136E), GAIN(-10));
        QCOMPARE(fixture.LastLevel(0x138D + 30), GAIN(-3));
        QCOMPARE(fixture.Last(Repeater::kLoudestBandMethod).GetUBYTE(0), UBYTE(3));
        const cVXNetMessage summary = fixture.Last(Repeater::kBandedSummaryMethod);
        QCOMPARE(summary.GetLength(), UWORD(63));
        QCOMPARE(summary.GetSWORD(0), GAIN(-10));
        QCOMPARE(summary.GetSWORD(2 * 7), GAIN(500));
        QCOMPARE(summary.GetSWORD(2 * 30), GAIN(-3));
        QCOMPARE(summary.GetUBYTE(62), UBYTE(3));
        QCOMPARE(fixture.LastLevel(0x13AD + 63), GAIN(9));
        QCOMPARE(fixture.LastLevel(0x13ED), GAIN(11));
    }

    // The gain-reduction frames feed the history rings; a ring keeps the newest 300 levels.
    void historyRings()
    {
        sRepeaterFixture fixture;
        fixture.Frame(0x1004, Levels(96, kQuiet, { { 0, -1 }, { 95, -2 } }));
        fixture.Frame(0x1008, Levels(56, kQuiet, { { 19, -3 } }));
        QCOMPARE(fixture.mRepeater.GetMeteringCache(0x118D).Values(), std::vector<GAIN>({ -1 }));
        QCOMPARE(Repeater::GetMeteringCacheIndex(0x118D + 95), UWORD(95));
        QCOMPARE(fixture.mRepeater.GetMeteringCache(0x118D + 95).Values(), std::vector<GAIN>({ -2 }));
        QCOMPARE(Repeater::GetMeteringCacheIndex(0x12E5 + 19), UWORD(115));
        QCOMPARE(fixture.mRepeater.GetMeteringCache(0x12E5 + 19).Values(), std::vector<GAIN>({ -3 }));
        {
            vxtest::cReportCapture capture;
            QCOMPARE(Repeater::GetMeteringCacheIndex(0x100D), UWORD(0));
            QVERIFY(capture.HasError("Metering Cache does not exist for this MeterPoint!"));
        }

        Repeater::sMeteringHistory ring;
        for (int i = 0; i < 301; ++i)
            ring.Push(GAIN(i));
        const std::vector<GAIN> values = ring.Values();
        QCOMPARE(int(values.size()), 300);
        QCOMPARE(values.front(), GAIN(1));
        QCOMPARE(values.back(), GAIN(300));
    }
};

VX_TEST_CLASS(tst_OstraneMeteringRepeater)
} // namespace tst_ostranemeteringrepeater
#include "tst_ostranemeteringrepeater.moc"
