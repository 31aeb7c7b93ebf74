/*
 * Checks which processing controls a surface shows for a selected channel, and how the selector
 * lite shares one rotary between preamp gain and trim. The fixture brings up a discovered mixer
 * configuration, the channel mapper and the preamp options; a test then patches a source, sets an
 * option, and either calls the visibility manager directly or sends the lite a channel selection.
 * The manager's decisions end up as show calls in a recording actuator, whose text is compared in
 * order. What the lite publishes is read back from recording probes, after the runtime has been
 * drained.
 */
#include "model/surface/channelselectorlite.h"
#include "model/surface/processingsurfacevisibility.h"
#include "model/surface/surfacetestrig.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/identity/discovery.h"
#include "net/identity/identitytesthelpers.h"
#include "net/identity/preampoptiondiscovery.h"
#include "support/discoveredconfiguration.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>
#include <set>
#include <string>

namespace tst_processingsurfacevisibility {

using vxtest::cReportCapture;

// Records every show call as "name=0/1", in order.
class cRecordingActuator : public cProcessingSurfaceVisibilityActuatorInterface
{
public:
    // These short tags make up the expected strings of the tests, so a changed tag must be changed
    // in the rows as well.
    void ShowPEQSwitches(bool show) override { Add("PEQS", show); }
    void ShowPEQRotaries(bool show) override { Add("PEQR", show); }
    void ShowPEQLFWidth(bool show) override { Add("LFW", show); }
    void ShowPEQLFGain(bool show) override { Add("LFG", show); }
    void ShowPEQHFWidth(bool show) override { Add("HFW", show); }
    void ShowPEQHFGain(bool show) override { Add("HFG", show); }
    void Show48VControls(bool show) override { Add("48V", show); }
    void ShowPreAmpSwitches(bool show) override { Add("PAS", show); }
    void ShowPreAmpRotary(bool show) override { Add("PAR", show); }
    void ShowHPFSwitches(bool show) override { Add("HPS", show); }
    void ShowHPFRotary(bool show) override { Add("HPR", show); }
    void ShowGateSwitches(bool show) override { Add("GS", show); }
    void ShowGateRotary(bool show) override { Add("GR", show); }
    void ShowCompressorSwitches(bool show) override { Add("CS", show); }
    void ShowCompressorRotaries(bool show) override { Add("CR", show); }

    // Hands over the calls so far and starts afresh, so the next Take shows only what happened in
    // between. Trimming removes the blank that Add leaves after the last call.
    QByteArray Take()
    {
        const QByteArray calls = mCalls.trimmed();
        mCalls.clear();
        return calls;
    }

private:
    // Appends and never merges, so a call made twice stays visible as two entries.
    void Add(const char* name, bool show) { mCalls += QByteArray(name) + (show ? "=1 " : "=0 "); }
    QByteArray mCalls;
};

// MG 2, SG 1, MFx 1, SFx 1, MA 2, SA 1, LR+M, SM 1, MM 1: stereo group 1 on bus 2, the stereo main
// on bus 8.
struct sFixture
{
    sFixture()
    {
        // The counts 2 + 1 + 1 + 1 + 2 + 1 put eight mixes ahead of the mains, which gives bus 8;
        // the two mono groups likewise put the stereo group on bus 2. The configuration is drained
        // before the mapper and the options are created, so that they start with it in place.
        vxtest::SetDiscoveredConfiguration(mRuntime, vxtest::MakeMixerConfiguration(2, 1, 1, 1, 2, 1, MAIN_MIX_LR_M, 1, 1),
                                           sInputConfigurationSettings {});
        mRuntime.Drain(100000);
        mMapper = std::make_unique<cChannelMapperDiscovery>("Test Channel Mapper",
                                                            cDiscovery::Instance()->GetDiscoveryObject());
        mOptions = std::make_unique<cPreAmpOptionDiscovery>("", nullptr);
        mRuntime.Drain(); // the mapper's tables and the preamp options from the unit's
    }
    // Input n is parameter n of the preamp options. The message goes straight to the entry point
    // instead of through the queue, so the option is changed when this returns and no drain is
    // needed.
    void SetOption(UBYTE input, bool on)
    {
        cVXNetMessage message =
            vxtest::MakeMessage(mOptions->GetHandle(), UWORD(MethodOf(cParameterIndex(input))), { UBYTE(on ? 1 : 0) });
        mOptions->EntrypointMessage(message);
    }

    // Members are destroyed in reverse order: the mapper and the options go first, then the unit's
    // objects they talk to, then the runtime and last the data tree. Keep new members in an order
    // that preserves this.
    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    identitytest::cFakeChannelMapper mUnitMapper;
    vxtest::cRecordingProbe mUnitOptions { cPreAmpOptionDiscovery::kSourceName, cPreAmpOptionDiscovery::kNumberOfParameters };
    std::unique_ptr<cChannelMapperDiscovery> mMapper;
    std::unique_ptr<cPreAmpOptionDiscovery> mOptions;
};

// The calls for a permitted EQ with both band types 0. The closing blank lets the rows append the
// remaining calls directly.
constexpr char kEQOn[] = "PEQS=1 PEQR=1 LFW=1 LFG=1 HFW=1 HFG=1 ";

class tst_processingsurfacevisibility : public QObject
{
    Q_OBJECT

private slots:
    // The order of the calls is part of each expected result. Inputs, mixes, FX returns and DCAs
    // each have their own sequence, so a reordering in the manager fails here even when the same
    // controls end up visible.
    void updates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("table");   // mapper table patched (-1 none)
        QTest::addColumn<int>("entries"); // its size
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<bool>("option");
        QTest::addColumn<QList<int>>("denied");
        QTest::addColumn<int>("lf");
        QTest::addColumn<int>("hf");
        QTest::addColumn<QByteArray>("calls");
        const QList<int> none;
        // With nothing patched there is no preamp to control, so the three preamp calls are off
        // while filter, gate and compressor stay on.
        QTest::newRow("input without a source")
            << 1 << 4 << -1 << 0 << 0 << 0 << false << none << 0 << 0
            << QByteArray(kEQOn) + "48V=0 PAS=0 PAR=0 HPS=1 HPR=1 GS=1 CS=1 GR=1 CR=1";
        // The option hides only the 48V controls; the preamp switches and rotary stay. The next
        // row differs from this one in the option alone.
        QTest::newRow("input on local mic 2, preamp option set")
            << 1 << 4 << 0 << 48 << 4 << int(SOURCE_LOCAL_INPUTS) << true << none << 0 << 0
            << QByteArray(kEQOn) + "48V=0 PAS=1 PAR=1 HPS=1 HPR=1 GS=1 CS=1 GR=1 CR=1";
        QTest::newRow("input on local mic 2")
            << 1 << 4 << 0 << 48 << 4 << int(SOURCE_LOCAL_INPUTS) << false << none << 0 << 0
            << QByteArray(kEQOn) + "48V=1 PAS=1 PAR=1 HPS=1 HPR=1 GS=1 CS=1 GR=1 CR=1";
        // Refusing dynamics takes away gate and compressor together but leaves the high-pass
        // filter, so the filter does not hang on this permission.
        QTest::newRow("input without dynamics")
            << 1 << 4 << 0 << 48 << 4 << int(SOURCE_LOCAL_INPUTS) << false << QList<int> { PERMISSION_DYNAMICS } << 0
            << 0 << QByteArray(kEQOn) + "48V=1 PAS=1 PAR=1 HPS=1 HPR=1 GS=0 CS=0 GR=0 CR=0";
        // LF 4 and HF 3 hide both width and gain of their band. The EQ switches and rotaries as a
        // whole stay visible.
        QTest::newRow("input, LF 4 and HF 3")
            << 1 << 4 << -1 << 0 << 0 << 0 << false << none << 4 << 3
            << QByteArray("PEQS=1 PEQR=1 LFW=0 LFG=0 HFW=0 HFG=0 48V=0 PAS=0 PAR=0 HPS=1 HPR=1 GS=1 CS=1 GR=1 CR=1");
        // LF 1 and HF 2 hide the width but keep the gain. The numbers are not shared between the
        // bands: 2 is valid for HF, while badEQTypeAndNullParts shows it refused for LF.
        QTest::newRow("input, LF 1 and HF 2")
            << 1 << 4 << -1 << 0 << 0 << 0 << false << none << 1 << 2
            << QByteArray("PEQS=1 PEQR=1 LFW=0 LFG=1 HFW=0 HFG=1 48V=0 PAS=0 PAR=0 HPS=1 HPR=1 GS=1 CS=1 GR=1 CR=1");
        // With the EQ refused the four band calls are left out altogether, not made with 0, so the
        // string goes straight from PEQR to 48V.
        QTest::newRow("input, no permission at all")
            << 1 << 4 << 0 << 48 << 4 << int(SOURCE_LOCAL_INPUTS) << false
            << QList<int> { PERMISSION_PREAMP, PERMISSION_EQ, PERMISSION_DYNAMICS } << 0 << 0
            << QByteArray("PEQS=0 PEQR=0 48V=0 PAS=0 PAR=0 HPS=0 HPR=0 GS=0 CS=0 GR=0 CR=0");
        // The channel is the bus, 2, while the mapper entry counts within the stereo groups and is
        // 0. A mix has a compressor but neither filter nor gate, which are switched off after it.
        QTest::newRow("stereo group on a stage-box input")
            << 3 << 2 << 11 << 10 << 0 << int(SOURCE_REMOTE_INPUTS) << false << none << 0 << 0
            << QByteArray(kEQOn) + "48V=1 PAS=1 PAR=1 CS=1 CR=1 HPS=0 HPR=0 GS=0 GR=0";
        // Mixes ask for other permissions than inputs: PEQ and compressor here, where the input
        // rows use EQ and dynamics. The preamp controls stay on, as the external input is not
        // refused.
        QTest::newRow("main: PEQ, external input and compressor permissions")
            << 9 << 8 << 14 << 3 << 0 << int(SOURCE_REMOTE_INPUTS) << false
            << QList<int> { PERMISSION_PEQ, PERMISSION_COMPRESSOR } << 0 << 0
            << QByteArray("PEQS=0 PEQR=0 48V=1 PAS=1 PAR=1 CS=0 CR=0 HPS=0 HPR=0 GS=0 GR=0");
        // For a mix the external input permission governs all three preamp calls, although a
        // source is patched. EQ and compressor are unaffected.
        QTest::newRow("main without external input permission")
            << 9 << 8 << 14 << 3 << 0 << int(SOURCE_REMOTE_INPUTS) << false << QList<int> { PERMISSION_EXT_IP } << 0
            << 0 << QByteArray(kEQOn) + "48V=0 PAS=0 PAR=0 CS=1 CR=1 HPS=0 HPR=0 GS=0 GR=0";
        // An FX return keeps only its EQ. Here the switches are turned off first and the rotaries
        // after them, unlike the input and mix rows.
        QTest::newRow("FX return") << 12 << 0 << -1 << 0 << 0 << 0 << false << none << 0 << 0
                                   << QByteArray(kEQOn) + "48V=0 PAS=0 HPS=0 GS=0 CS=0 PAR=0 HPR=0 GR=0 CR=0";
        // A DCA has no processing at all. The second PEQR=0 comes among the rotaries, and as whole
        // strings are compared it has to be listed.
        QTest::newRow("DCA: PEQ rotaries off twice")
            << 13 << 0 << -1 << 0 << 0 << 0 << false << none << 0 << 0
            << QByteArray("PEQS=0 PEQR=0 48V=0 PAS=0 HPS=0 GS=0 CS=0 PAR=0 HPR=0 GR=0 PEQR=0 CR=0");
    }
    // Source and option must be in place before the update, because the manager looks them up
    // while it works. Only the calls of that single update are recorded.
    void updates()
    {
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(int, table);
        QFETCH(int, entries);
        QFETCH(int, entry);
        QFETCH(int, sourceType);
        QFETCH(bool, option);
        QFETCH(QList<int>, denied);
        QFETCH(int, lf);
        QFETCH(int, hf);
        QFETCH(QByteArray, calls);
        sFixture f;
        // A table of -1 leaves the mapper as the fixture made it, without a source for the
        // channel.
        if (table >= 0)
            vxsurfacetest::PatchSource(*f.mMapper, UBYTE(table), entries, entry, UBYTE(sourceType), 0);
        f.SetOption(UBYTE(channel), option);
        cRecordingActuator actuator;
        cProcessingSurfaceVisibilityManager manager(&actuator, f.mMapper.get(), f.mOptions.get());
        const std::set<int> refused(denied.begin(), denied.end());
        // The check holds a reference to the local set, so the manager may not call it once this
        // function has returned.
        manager.SetPermissionCheck([&](eUserPermissions p) { return !refused.count(p); });
        const int sourceClass = cChannelSelectorLite::SourceClassOf(eChannelStripType(type));
        manager.UpdateSurfaceControls(sourceClass, eChannelStripType(type), UBYTE(channel), UBYTE(lf), UBYTE(hf));
        QCOMPARE(actuator.Take(), calls);
    }

    void badEQTypeAndNullParts()
    {
        sFixture f;
        cRecordingActuator actuator;
        cProcessingSurfaceVisibilityManager manager(&actuator, f.mMapper.get(), f.mOptions.get());
        cReportCapture reports;
        manager.UpdateSurfaceControls(0, STRIP_INPUT, 4, 2, 0);
        QVERIFY(reports.HasError("Unsupported EQ type"));
        // The bad LF type drops only the two LF calls: HFW follows directly on PEQR, and the
        // update carries on with the remaining controls.
        QVERIFY(actuator.Take().startsWith("PEQS=1 PEQR=1 HFW=1 HFG=1 48V=0"));
        // A manager without a mapper is reported at construction and ignores updates.
        cProcessingSurfaceVisibilityManager broken(&actuator, nullptr, nullptr);
        QVERIFY(reports.HasError("NULL pointer in ProcessingSurface Visibility Manager"));
        broken.UpdateSurfaceControls(0, STRIP_INPUT, 4, 0, 0);
        // The same actuator was emptied by the Take above, so an empty result means the broken
        // manager made no call.
        QVERIFY(actuator.Take().isEmpty());
    }

    // Linked to the unit's "Channel Selector" by its parameter numbers: the selected channel and
    // the preamp gain reach the lite, and the gain the rotary sets goes back to the selector.
    void selectorLiteFollowsTheChannelSelector()
    {
        sFixture f;
        vxsurfacetest::PatchSource(*f.mMapper, 0, 48, 3, SOURCE_LOCAL_INPUTS, 0);
        f.SetOption(3, false);
        const std::string name =
            std::string(cDiscovery::Instance()->GetDiscoveryObject()->GetNamePrefix()) + "Channel Selector";
        // The probe takes the selector's full name, prefix included, and exists before the lite is
        // built. With 4185 parameters its highest index is 4184, the selected channel used below.
        vxtest::cRecordingProbe selector(name.c_str(), 4185, true);
        cReportCapture reports;
        cChannelSelectorLite lite("Test Selector Lite", std::make_unique<cRecordingActuator>(), f.mMapper.get(),
                                  f.mOptions.get());
        f.mRuntime.Drain(100000);
        // Posts to the selector and not to the lite, so a value can reach the lite only through
        // the link between the two.
        auto toSelector = [&](UWORD parameter, const std::vector<UBYTE>& payload) {
            f.mRuntime.Post(vxtest::MakeMessage(selector.GetHandle(), UWORD(MethodOf(cParameterIndex(parameter))), payload));
            f.mRuntime.Drain(100000);
        };
        toSelector(4088, { 0x90, 0x00 });
        // The payload is strip type, number within the type and channel index. Input 3 has a local
        // source and its option is off, hence the gain and not the trim.
        toSelector(4184, { STRIP_INPUT, 0, 3 });
        QCOMPARE(lite.GetGain(), UWORD(0x9000));
        QVERIFY(lite.UsesPreampGain());
        cVXNetMessage rotary =
            vxtest::MakeMessage(lite.GetHandle(), UWORD(MethodOf(cParameterIndex(cChannelSelectorLite::P_ROTARY))), { 0xA0, 0x00 });
        lite.EntrypointMessage(rotary);
        f.mRuntime.Drain(100000);
        const std::vector<cVXNetMessage> gains = selector.ReceivedWithMethod(UWORD(MethodOf(cParameterIndex(4088))));
        QVERIFY(!gains.empty());
        // The selector has also received the 0x9000 posted above under this method, so it is the
        // last message that shows what the rotary sent.
        QCOMPARE(gains.back().GetUWORD(0), UWORD(0xA000));
        // The selector took every subscription (the probe's one-word current value is short for the
        // channel, which the lite reports).
        QCOMPARE(reports.CountErrors(QStringLiteral("out of range")), 0);
    }

    // A selected aux's channel index is its send bus, which counts the FX sends (here one mono and
    // one stereo): the lite asks the mapper about the aux's own mix channel, so only the aux whose
    // external input is on a local preamp gets the gain range.
    void selectorLiteAsksAboutAnAuxByItsMixChannel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("preamp");
        // Rows one and two differ only in the number. If the lite looked up the send bus instead
        // of the aux number, the patched entry 0 would not be the one it finds.
        QTest::newRow("mono aux 1, on a preamp") << int(STRIP_MONO_AUX) << 0 << true;
        QTest::newRow("mono aux 2, nothing patched") << int(STRIP_MONO_AUX) << 1 << false;
        QTest::newRow("stereo aux 1, on a preamp") << int(STRIP_STEREO_AUX) << 0 << true;
        QTest::newRow("mono group 2, nothing patched") << int(STRIP_MONO_GROUP) << 1 << false;
    }
    void selectorLiteAsksAboutAnAuxByItsMixChannel()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(bool, preamp);
        sFixture f;
        // The external inputs of mono aux 1 and stereo aux 1 (mapper tables 12 and 13).
        vxsurfacetest::PatchSource(*f.mMapper, 12, 20, 0, SOURCE_LOCAL_INPUTS, 2);
        // Sources of both kinds, local and remote, count as a preamp, so stereo aux 1 expects the
        // gain range just as mono aux 1 does.
        vxsurfacetest::PatchSource(*f.mMapper, 13, 10, 0, SOURCE_REMOTE_INPUTS, 7);
        cChannelSelectorLite lite("Test Selector Lite", std::make_unique<cRecordingActuator>(), f.mMapper.get(),
                                  f.mOptions.get());
        const sMixerConfigurationSettings& configuration = f.mMapper->GetMixerConfiguration();
        // The bus number is taken from the configuration in use, so the selection carries the same
        // index as a real one and stays right if the fixture's counts change.
        const UBYTE index = configuration.GetBusNumberForMix(eChannelStripType(type), UBYTE(number));
        cVXNetMessage selection = vxtest::MakeMessage(lite.GetHandle(), UWORD(MethodOf(cParameterIndex(cChannelSelectorLite::P_CHANNEL))),
                                                      { UBYTE(type), UBYTE(number), index });
        lite.EntrypointMessage(selection);
        f.mRuntime.Drain();
        QCOMPARE(lite.GetSourceClass(), int(cProcessingSurfaceVisibilityManager::kSourceClassMix));
        QCOMPARE(lite.UsesPreampGain(), preamp);
    }

    void selectorLite()
    {
        sFixture f;
        vxsurfacetest::PatchSource(*f.mMapper, 0, 48, 3, SOURCE_LOCAL_INPUTS, 0);
        f.SetOption(3, false);
        auto owned = std::make_unique<cRecordingActuator>();
        // The reference is taken before the pointer is moved into the lite. The lite then owns the
        // actuator, so the reference holds as long as the lite lives.
        cRecordingActuator& actuator = *owned;
        cChannelSelectorLite lite("Test Selector Lite", std::move(owned), f.mMapper.get(), f.mOptions.get());
        vxtest::cRecordingProbe probe("Test Selector Probe", 3);
        // Each parameter is subscribed under its own number, so the probe can be asked with the
        // lite's parameter indexes.
        for (UWORD p : { cChannelSelectorLite::P_ROTARY, cChannelSelectorLite::P_RANGE, cChannelSelectorLite::P_TRIM_LED })
            f.mRuntime.Subscribe(lite, UWORD(MethodOf(cParameterIndex(p))), probe, UWORD(MethodOf(cParameterIndex(p))));
        // The lite handles the message at once; the drain afterwards carries what it published to
        // the probe.
        auto deliver = [&](UWORD index, const std::vector<UBYTE>& payload) {
            cVXNetMessage message = vxtest::MakeMessage(lite.GetHandle(), UWORD(MethodOf(cParameterIndex(index))), payload);
            lite.EntrypointMessage(message);
            f.mRuntime.Drain();
        };
        // Gives the latest value only. Without any message it returns a default-built one, so
        // tests that expect silence use Count instead.
        auto last = [&](UWORD index) {
            const std::vector<cVXNetMessage> got = probe.ReceivedWithMethod(UWORD(MethodOf(cParameterIndex(index))));
            return got.empty() ? cVXNetMessage() : got.back();
        };
        // Gain and trim are both stored before a channel is selected, with different values, so
        // the rotary value seen later tells which of them is in use.
        deliver(cChannelSelectorLite::P_GAIN, { 0x90, 0x00 });
        deliver(cChannelSelectorLite::P_TRIM, { 0x70, 0x00 });
        // Input 3 on a local preamp: the gain range and the trim LED off.
        probe.Clear();
        deliver(cChannelSelectorLite::P_CHANNEL, { STRIP_INPUT, 0, 3 });
        QCOMPARE(lite.GetSourceClass(), 0);
        // The range message holds the lower limit in bytes 0 and 1, the upper limit in bytes 2 and
        // 3 and a further byte at 4. The stored gain 0x9000 lies inside 0x8500 to 0xBC00.
        QCOMPARE(last(cChannelSelectorLite::P_RANGE).GetUWORD(0), UWORD(0x8500));
        QCOMPARE(last(cChannelSelectorLite::P_RANGE).GetUWORD(2), UWORD(0xBC00));
        QCOMPARE(last(cChannelSelectorLite::P_RANGE).GetUBYTE(4), UBYTE(0));
        QCOMPARE(last(cChannelSelectorLite::P_TRIM_LED).GetUBYTE(0), UBYTE(0));
        QCOMPARE(last(cChannelSelectorLite::P_ROTARY).GetUWORD(0), UWORD(0x9000));
        QVERIFY(actuator.Take().contains("48V=1 PAS=1 PAR=1"));
        // With its preamp option set, a refresh switches to the trim.
        f.SetOption(3, true);
        lite.InputSourceChanged(3);
        f.mRuntime.Drain();
        QCOMPARE(last(cChannelSelectorLite::P_RANGE).GetUWORD(0), UWORD(0x6800));
        QCOMPARE(last(cChannelSelectorLite::P_RANGE).GetUWORD(2), UWORD(0x9800));
        QCOMPARE(last(cChannelSelectorLite::P_TRIM_LED).GetUBYTE(0), UBYTE(1));
        // The rotary now shows the trim stored at the start, 0x7000, which lies inside the new
        // range of 0x6800 to 0x9800.
        QCOMPARE(last(cChannelSelectorLite::P_ROTARY).GetUWORD(0), UWORD(0x7000));
        // A gain arriving meanwhile is stored, not shown; the rotary moves the trim.
        probe.Clear();
        deliver(cChannelSelectorLite::P_GAIN, { 0xA0, 0x00 });
        QCOMPARE(lite.GetGain(), UWORD(0xA000));
        QCOMPARE(probe.Count(UWORD(MethodOf(cParameterIndex(cChannelSelectorLite::P_ROTARY)))), 0);
        deliver(cChannelSelectorLite::P_ROTARY, { 0x72, 0x00 });
        QCOMPARE(lite.GetTrim(), UWORD(0x7200));
        // The rotary writes only the value in use, so the gain that arrived meanwhile must survive
        // the trim's move.
        QCOMPARE(lite.GetGain(), UWORD(0xA000));
        {
            // A rotary value outside the range in use is taken as it comes, as the trim (0xFFFF) or,
            // with the option off again, as the gain (0x8000, below the gain's range): no report, and
            // the rotary that wrote it is not told it back.
            struct sCase
            {
                bool mOption;
                UWORD mWritten;
            };
            for (const sCase& c : { sCase { true, 0xFFFF }, sCase { false, 0x8000 } }) {
                f.SetOption(3, c.mOption);
                lite.InputSourceChanged(3);
                f.mRuntime.Drain();
                cReportCapture reports;
                probe.Clear();
                // The probe is named as the sender here, unlike in deliver, which is what lets the
                // lite leave it out when it publishes the new value.
                cVXNetMessage past = vxtest::MakeMessage(
                    lite.GetHandle(), UWORD(MethodOf(cParameterIndex(cChannelSelectorLite::P_ROTARY))),
                    { UBYTE(c.mWritten >> 8), UBYTE(c.mWritten) }, probe.GetHandle());
                lite.EntrypointMessage(past);
                f.mRuntime.Drain();
                QCOMPARE(c.mOption ? lite.GetTrim() : lite.GetGain(), c.mWritten);
                QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('|')));
                QCOMPARE(probe.Count(UWORD(MethodOf(cParameterIndex(cChannelSelectorLite::P_ROTARY)))), 0);
            }
            // The last case left the option off and the first one left the trim at 0xFFFF, so both
            // are put back for the steps that follow.
            f.SetOption(3, true);
            lite.InputSourceChanged(3);
            f.mRuntime.Drain();
            deliver(cChannelSelectorLite::P_ROTARY, { 0x72, 0x00 });
        }
        // Another input's change leaves it alone.
        probe.Clear();
        // Input 3 is still selected, so not even an unchanged value may be published for input 4.
        lite.InputSourceChanged(4);
        f.mRuntime.Drain();
        QCOMPARE(probe.Received().size(), std::size_t(0));

        // Channel 255, a DCA and an FX send give no source: the trim. The trim LED was lit already,
        // and a lit LED is told nobody again.
        for (const std::vector<UBYTE>& selection :
             { std::vector<UBYTE> { STRIP_INPUT, 0, 255 }, std::vector<UBYTE> { STRIP_DCA, 0, 1 },
               std::vector<UBYTE> { STRIP_MONO_FX_SEND, 0, 0 } }) {
            deliver(cChannelSelectorLite::P_CHANNEL, selection);
            QCOMPARE(lite.GetSourceClass(), cChannelSelectorLite::kNoSource);
            QVERIFY(!lite.UsesPreampGain());
            // The probe is not cleared inside the loop, so this covers the earlier selections too.
            QCOMPARE(probe.Count(UWORD(MethodOf(cParameterIndex(cChannelSelectorLite::P_TRIM_LED)))), 0);
        }
        // Short payloads are dropped.
        cReportCapture reports;
        // A selection needs three bytes and a rotary value two; each of these is one byte short
        // and must give exactly one error.
        deliver(cChannelSelectorLite::P_CHANNEL, { STRIP_INPUT, 0 });
        deliver(cChannelSelectorLite::P_ROTARY, { 1 });
        QCOMPARE(reports.Errors().size(), 2);
        // Had the short selection been taken, its strip type would have made the source class 0,
        // as for input 3 above.
        QCOMPARE(lite.GetSourceClass(), cChannelSelectorLite::kNoSource);
    }
};

VX_TEST_CLASS(tst_processingsurfacevisibility)
} // namespace tst_processingsurfacevisibility
#include "tst_processingsurfacevisibility.moc"
