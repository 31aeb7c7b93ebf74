#include "model/devices/analogueinputparameters.h"
#include "model/processing/digitalattenuatorparameters.h"
#include "model/surface/faderlaw.h"
#include "model/surface/kt3900channelmapperdiscovery.h"
#include "model/surface/mixstrip.h"
#include "model/surface/stripauxchannel.h"
#include "model/surface/stripinputchannel.h"
#include "model/surface/stripmidicontroller.h"
#include "model/surface/surfacechannels.h"
#include "model/surface/surfacetestrig.h"
#include "net/core/registryrouter.h"
#include "net/identity/identitytesthelpers.h"
#include "net/records/mixerparameters.h"
#include "net/records/surfacestripnames.h"
#include "support/fakemodelobject.h"
#include "support/mixerconfigurations.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_surfacechannels {

using vxtest::cFakeModelObject;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

// Method number under which the probes are told of a change. A test that watches two parameters
// with one probe uses this and the next number to tell them apart.
constexpr UWORD kInform = 0x0F00;

// Every configuration-dependent mix type once or twice; no input pair linked.
sMixerConfigurationSettings FullMixer(UBYTE mainMode = MAIN_MIX_LR_M)
{
    // With the default main mode this gives 12 mix strips and, beside them, one wedge and one IEM
    // strip. The counts and bus numbers expected in the tests rest on these values, so a change
    // here shifts them.
    return vxtest::MakeMixerConfiguration(2, 1, 1, 1, 2, 1, mainMode, 1, 1);
}

// A new input source reported after the change only, as the surface root reports it: the strip's
// gain is linked again for the source the mapper then holds.
class cSourceReportedAfter : public cSurfaceSourceStrips
{
public:
    // Called both before and after a change. Nothing is done on the first call, because the mapper
    // still holds the old source then and the gain would be linked to it again.
    void InputSourceChanged(UBYTE input, bool aboutToChange) override
    {
        if (!aboutToChange)
            mChannels->ReassignInputPreAmp(input);
    }
    void MixSourceChanged(UBYTE, bool) override {}
    void RefreshInputStripSources() override { mChannels->ReassignInputPreAmps(); }
    void RefreshMixStripSources() override {}

    // Not owned. The fixture sets it before it creates the mapper that reports here.
    cSurfaceChannels* mChannels = nullptr;
};

// The stand-ins of the model objects the strips link to, and the bank switcher manager of a
// 140-strip console built on the surface channels with the discovered configuration. The channel
// mapper discovery reports source changes to the manager, or to `sources` when one is given.
struct sStripsFixture
{
    explicit sStripsFixture(const sMixerConfigurationSettings& mixer = FullMixer(), bool withMapper = false,
                            cSourceReportedAfter* sources = nullptr)
    {
        // Set first, because the channels and the manager are built from the discovery object that
        // carries this configuration.
        vxtest::SetDiscoveredConfiguration(mRuntime, mixer, sInputConfigurationSettings {});
        for (const char* name : { "Input Mixer", "Mix Mixer", "FX Return Mixer 01", "FX Return Mixer 02",
                                  "FX Return Mixer 03", "FX Return Mixer 04", "FX Send Mixer 01", "DCA Levels and Mutes",
                                  "Monitor Mixer", "Input Channel Name Colour Manager", "Metering Repeater",
                                  "Scene safe manager", "MIDI Manager", "MIDI Strip Matcher" })
            mStubs.push_back(std::make_unique<cFakeModelObject>(name, 0x2700));
        mHardware.SetConsoleID(3);
        // All seven displays are the same recording object, so what is written to any of them is
        // recorded in one place.
        for (int d = 0; d < 7; ++d)
            mDisplays.push_back(&mStripHardware);
        mSRAM = std::make_unique<cBatteryBackedSRAMManager>(GetSurfaceSRAMFile(), 0x4000, false);
        mChannels = std::make_unique<cSurfaceChannels>(nullptr, Discovery(), mSRAM.get());
        mManager = std::make_unique<cBankSwitcherManager>(Discovery(), mHardware, &mStripHardware, mDisplays,
                                                          mSRAM.get(), *mChannels);
        // The set is looked up at each check, so a test can deny or give back a permission while
        // the fixture is running.
        mManager->SetPermissionCheck([this](eUserPermissions p) { return !mDenied.count(p); });
        // The manager needs the channels in its constructor, so the channels learn of the manager
        // afterwards, but still before any strip is created.
        mChannels->SetBankSwitcherManager(mManager.get());
        if (withMapper) {
            mUnitMapper = std::make_unique<identitytest::cFakeChannelMapper>();
            // Source changes go to the manager by default. A cSourceReportedAfter takes its place
            // and gets the channels it has to link again.
            cSurfaceSourceStrips* reports = mManager.get();
            if (sources) {
                sources->mChannels = mChannels.get();
                reports = sources;
            }
            mMapper = std::make_unique<cKT3900ChannelMapperDiscovery>(cKT3900ChannelMapperDiscovery::kObjectName,
                                                                      Discovery(), reports);
        }
        // The mapper is null when the fixture was made without one.
        mChannels->CreateStrips(mMapper.get());
        mManager->Initialise();
        // Creating the strips queues messages. They are delivered here, so a test starts with the
        // links made.
        mRuntime.Drain(1000000);
    }
    // Left to themselves the members would be destroyed in reverse order, the mapper first, while
    // the strips made with it still exist. Here the manager goes first, as it refers to the
    // channels, then the channels with their strips, then the mapper.
    ~sStripsFixture()
    {
        mManager.reset();
        mChannels.reset();
        mMapper.reset();
    }

    static cStageBoxDiscoveryObjectBase* Discovery() { return cDiscovery::Instance()->GetDiscoveryObject(); }
    cFakeModelObject& Stub(const char* name)
    {
        for (auto& stub : mStubs) {
            if (QByteArray(stub->GetObjectName()) == name)
                return *stub;
        }
        qFatal("no stub %s", name);
    }
    cBankSwitcher& Left() const { return *mManager->GetBankSwitcher(BANK_LEFT); }
    cChannelListener& Listener(int strip) const { return *Left().GetListener(UBYTE(strip)); }
    // Changes a parameter on the model side and lets the change travel.
    void ModelSends(const char* stub, UWORD method, const std::vector<UBYTE>& payload)
    {
        Stub(stub).Send(method, payload);
        mRuntime.Drain(100000);
    }
    // Posts straight to the object without naming a sender. Tests that care who wrote a value post
    // their own message with a probe's handle.
    void Deliver(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload)
    {
        mRuntime.Post(vxtest::MakeMessage(to.GetHandle(), method, payload));
        mRuntime.Drain(100000);
    }

    // The order of the members counts: the data tree and the runtime come first, so they exist
    // before the objects that use them and are destroyed after them.
    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    std::vector<std::unique_ptr<cFakeModelObject>> mStubs;
    cKivSurfaceHardwareDiscoveryBase mHardware;
    vxsurfacetest::cRecordingStripHardware mStripHardware;
    std::vector<cStripDisplayInterface*> mDisplays;
    std::unique_ptr<cBatteryBackedSRAMManager> mSRAM;
    std::unique_ptr<cSurfaceChannels> mChannels;
    std::unique_ptr<cBankSwitcherManager> mManager;
    std::unique_ptr<identitytest::cFakeChannelMapper> mUnitMapper;
    std::unique_ptr<cKT3900ChannelMapperDiscovery> mMapper;
    // Empty at the start, which grants every permission.
    std::set<eUserPermissions> mDenied;
};

class tst_surfacechannels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. The fixture, a local of the
    // test, is gone by then, and the next one starts with a new discovery instance.
    void cleanup() { cDiscovery::DestroyInstance(); }

    // Follows one source to two kinds of strip, then mutes the group's source to see the preamp
    // and the gain control go away again.
    void patchingReachesTheStrips()
    {
        sStripsFixture f(FullMixer(), true);
        auto* group = dynamic_cast<cMixStrip*>(f.mChannels->GetChannel(STRIP_MONO_GROUP, 1));
        auto* input = dynamic_cast<cStripInputChannel*>(f.mChannels->GetChannel(STRIP_INPUT, 3));
        QVERIFY(group && input);
        QVERIFY(!group->HasPreamp());
        // The unit patches local input 2 to mono group 2's external input and to input 4.
        vxsurfacetest::PatchSource(*f.mMapper, 10, 20, 1, SOURCE_LOCAL_INPUTS, 1);
        // Strips and sources count from 0 here: 3 is input 4, and the closing 1 is local input 2,
        // the same source the group has.
        vxsurfacetest::PatchSource(*f.mMapper, 0, 48, 3, SOURCE_LOCAL_INPUTS, 1);
        f.mRuntime.Drain(100000);
        QVERIFY(group->HasPreamp());
        QVERIFY(input->HasAnaloguePreamp());
        // No drain follows: the group has given up its preamp by the time PatchSource returns.
        vxsurfacetest::PatchSource(*f.mMapper, 10, 20, 1, SOURCE_MUTED_CHANNEL, 0);
        QVERIFY(!group->HasPreamp());
        QVERIFY(!group->HasGainControl());
    }

    // An input strip's gain is linked to the preamp of its source, or to its digital trim: after a
    // new source only to the new one, however the change is reported. A link left to the old
    // object would pass every gain between two objects of different ranges, each clamping what
    // the other holds.
    void gainLinksFollowTheSource_data()
    {
        QTest::addColumn<bool>("reportedAfter");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<int>("parameter");
        // Source number 3 counts from 0, so its preamp is Number 04. The trim is that of the
        // strip's own channel, input 4, whichever source without a preamp is patched.
        const QByteArray preamp = "Surface Analogue Input, Number 04";
        const QByteArray trim = "Digital Attenuator Input Channel 04";
        const int preampGain = sAnalogueInputParameters::P_GAIN;
        const int trimGain = sDigitalAttenuatorParameters::P_GAIN;
        for (const bool after : { false, true }) {
            const char* how = after ? "reported after" : "reported before and after";
            QTest::addRow("another preamp, %s", how) << after << int(SOURCE_LOCAL_INPUTS) << 3 << preamp << preampGain;
            QTest::addRow("no preamp, %s", how) << after << int(SOURCE_IO_PORT_INPUTS) << 0 << trim << trimGain;
        }
    }
    void gainLinksFollowTheSource()
    {
        QFETCH(bool, reportedAfter);
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QByteArray, object);
        QFETCH(int, parameter);
        // Declared before the fixture so that it outlives the mapper, which holds a pointer to it.
        cSourceReportedAfter after;
        sStripsFixture f(FullMixer(), true, reportedAfter ? &after : nullptr);
        const QByteArray prefix = sStripsFixture::Discovery()->GetNamePrefix();
        cFakeModelObject old("Surface Analogue Input, Number 02", 4);
        // The trim's full name starts with the discovery's name prefix, which is known once the
        // fixture is up, so it is added here and not in the data rows. The preamp names are used
        // as they are.
        cFakeModelObject fresh((object.startsWith("Digital") ? prefix + object : object).constData(), 4);
        const UWORD oldGain = MethodOf(sAnalogueInputParameters::P_GAIN);
        const UWORD freshGain = UWORD(MethodOf(cParameterIndex(parameter)));
        cChannelStripControl& strip = *f.mChannels->GetChannel(STRIP_INPUT, 3);
        // Patches and drains twice, so that a link to the old preamp really exists before the
        // second patch has to remove it.
        vxsurfacetest::PatchSource(*f.mMapper, 0, 48, 3, SOURCE_LOCAL_INPUTS, 1);
        f.mRuntime.Drain(100000);
        vxsurfacetest::PatchSource(*f.mMapper, 0, 48, 3, UBYTE(type), UBYTE(number));
        f.mRuntime.Drain(100000);
        // Drops what was received while linking; the counts below are then those of the gain
        // change alone.
        old.Clear();
        fresh.Clear();
        // The strip's gain goes to the new object alone ...
        f.Deliver(strip, MethodOf(cParameterIndex(cChannelStripControl::P_GAIN)), { 0x90, 0x00 });
        QCOMPARE(fresh.Count(freshGain), 1);
        QCOMPARE(old.Count(oldGain), 0);
        // ... and the old preamp's gain no longer reaches the strip, nor through it the new object.
        old.Send(oldGain, { 0xA0, 0x00 });
        f.mRuntime.Drain(100000);
        QCOMPARE(fresh.Count(freshGain), 1);
    }

    // Compares the strips registered by name with the tables of cSurfaceChannels, then checks what
    // a look-up gives for a number or a type that does not exist.
    void objectSetAndLookUps()
    {
        sStripsFixture f;
        cSurfaceChannels& channels = *f.mChannels;
        cRegistryRouter& router = f.mRuntime.Router();
        for (int i = 1; i <= 48; ++i)
            QVERIFY(router.FindObject(QByteArray("Surface Strip, Input Channel ") + QByteArray::number(i).rightJustified(2, '0')));
        for (int i = 1; i <= 32; ++i)
            QVERIFY(router.FindObject(QByteArray("Surface Strip, MIDI ") + QByteArray::number(i).rightJustified(2, '0')));
        for (const char* name : { "Surface Strip, Mix Channel Stereo Aux 01", "Surface Strip, FX Send Mono Channel 01",
                                  "Surface Strip, FX Send Stereo Channel 01", "Surface Strip, DCA Group 16",
                                  "Surface Strip, Mix Channel Stereo IEM 01", "Surface Strip, Mix Channel Mono Wedge 01",
                                  "Surface Strip, Mix Channel Mono Group 02", "Surface Strip, Mix Channel Main 01",
                                  "Surface Strip, Mix Channel Main 02", "Surface Strip, Mix Channel Mono Matrix 01",
                                  "Surface Strip, Mix Channel Stereo Matrix 01", "Surface Strip, FX Return Channel 08",
                                  "Surface Strip, Unused Channel" })
            QVERIFY2(router.FindObject(name), name);
        QVERIFY(!router.FindObject("Surface Strip, Mix Channel Mono Group 03"));
        // The strips are the declared ones.
        using names = sSurfaceStripNames;
        // For each numbered family the last strip must exist and the one after it must not, so
        // both a missing and a surplus strip are found.
        for (const auto& [format, last] : { std::pair { names::kInputFormat, 48 }, std::pair { names::kMIDIFormat, 32 },
                                             std::pair { names::kFXReturnFormat, 8 }, std::pair { names::kDCAFormat, 16 } }) {
            QVERIFY2(router.FindObject(names::Numbered(format, last).c_str()), format);
            QVERIFY2(!router.FindObject(names::Numbered(format, last + 1).c_str()), format);
        }
        for (const char* format : { names::kFXSendMonoFormat, names::kFXSendStereoFormat })
            QVERIFY2(router.FindObject(names::Numbered(format, 1).c_str()), format);
        QVERIFY(router.FindObject(names::Mix("Mono Group", 2).c_str()));
        QVERIFY(router.FindObject(names::kUnused));
        // Inputs, FX returns, DCAs, the mixes in creation order, wedge and IEM.
        QCOMPARE(channels.GetAllStrips().size(), std::size_t(48 + 8 + 16 + 12 + 2));
        // The order of the list is part of what is checked: 48 inputs, 8 FX returns and 16 DCAs
        // come first, so index 72 is the first mix, the mono FX send.
        QCOMPARE(channels.GetAllStrips()[48 + 8 + 16], channels.GetChannel(STRIP_MONO_FX_SEND, 0));
        // Asked for with number 0, the strip still gives 2 as its own number. Other tests find it
        // under number 2.
        QCOMPARE(channels.GetChannel(STRIP_MAIN_MC, 0)->GetStripNumber(), UBYTE(2));

        cReportCapture reports;
        // A number past the end is an ordinary answer of null without a report; the count of 0
        // errors is taken before the unknown type, which gives null and a report.
        QVERIFY(!channels.GetChannel(STRIP_MIDI, 32));
        QVERIFY(!channels.GetChannel(STRIP_INPUT, 48));
        QCOMPARE(reports.Errors().size(), 0);
        QVERIFY(!channels.GetChannel(eChannelStripType(17), 0));
        QVERIFY(reports.HasError("Unknown eChannelStripType 0x11"));
        // STRIP_NONE is a valid request: it gives the unused channel, not null.
        QCOMPARE(channels.GetChannel(STRIP_NONE, 0), channels.GetUnusedChannel());
        channels.SendOnRotariesChanged(STRIP_STEREO_GROUP, 0);
        QVERIFY(reports.HasError("Send on rotaries changed for invalid channel type"));
    }

    void stripFlagsAndPanTakeTheirRanges_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<std::vector<UBYTE>>("written");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<bool>("pafl");
        QTest::addColumn<int>("pan");
        QTest::addColumn<int>("reports");
        // A flag is read as a bool: 5 is on, reported as the conversion to bool reports it.
        QTest::newRow("mute 5") << int(cChannelStripControl::P_MUTE) << std::vector<UBYTE> { 5 } << true << false << 0 << 1;
        QTest::newRow("PAFL 2") << int(cChannelStripControl::P_PAFL) << std::vector<UBYTE> { 2 } << false << true << 0 << 1;
        // The extra byte 9 is reported once and otherwise ignored; the first byte still switches
        // PAFL on.
        QTest::newRow("PAFL long") << int(cChannelStripControl::P_PAFL) << std::vector<UBYTE> { 1, 9 } << false << true << 0
                                   << 1;
        // A pan is kept as it comes (the mixers keep 0 to 255).
        QTest::newRow("pan 200") << int(cChannelStripControl::P_PAN) << std::vector<UBYTE> { 0, 200 } << false << false << 200
                                 << 0;
        QTest::newRow("pan 0x1234") << int(cChannelStripControl::P_PAN) << std::vector<UBYTE> { 0x12, 0x34 } << false
                                    << false << 0x1234 << 0;
    }
    void stripFlagsAndPanTakeTheirRanges()
    {
        QFETCH(int, parameter);
        QFETCH(std::vector<UBYTE>, written);
        QFETCH(bool, muted);
        QFETCH(bool, pafl);
        QFETCH(int, pan);
        QFETCH(int, reports);
        sStripsFixture f;
        cChannelStripControl& strip = *f.mChannels->GetChannel(STRIP_INPUT, 4);
        // Brings the pan to 0, the value the flag rows expect to find untouched. It comes before
        // the capture, so its own reports are not counted.
        f.Deliver(strip, MethodOf(cParameterIndex(cChannelStripControl::P_PAN)), { 0, 0 });
        cReportCapture capture;
        f.Deliver(strip, UWORD(MethodOf(cParameterIndex(parameter))), written);
        QCOMPARE(strip.IsMuted(), muted);
        QCOMPARE(strip.IsPAFL(), pafl);
        QCOMPARE(int(strip.GetPan()), pan);
        QCOMPARE(int(capture.Errors().size()), reports);
    }

    // A send level is held as the input mixer holds it: as written it is passed on and told the
    // other subscribers once, above the top of the fader too; 1 is held as off, its writer alone
    // told the level kept.
    void stripSendLevelsAreHeldAsTheMixerHoldsThem_data()
    {
        QTest::addColumn<std::vector<UBYTE>>("written");
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("writerTold");
        QTest::addColumn<bool>("passedOn");
        QTest::newRow("as written") << std::vector<UBYTE> { 0x70, 0x00 } << 0x7000 << false << true;
        QTest::newRow("1 is off") << std::vector<UBYTE> { 0x00, 0x01 } << 0 << true << false;
        QTest::newRow("above the top") << std::vector<UBYTE> { 0x90, 0x00 } << 0x9000 << false << true;
    }
    void stripSendLevelsAreHeldAsTheMixerHoldsThem()
    {
        QFETCH(std::vector<UBYTE>, written);
        QFETCH(int, held);
        QFETCH(bool, writerTold);
        QFETCH(bool, passedOn);
        sStripsFixture f;
        auto* strip = dynamic_cast<cStripInputChannel*>(f.mChannels->GetChannel(STRIP_INPUT, 4));
        QVERIFY(strip);
        // Bus 4, the first send after the mono and stereo groups.
        constexpr UBYTE kBus = 4;
        const UWORD method = MethodOf(cParameterIndex(cSendBusStrip::P_SEND_LEVEL_FIRST + kBus));
        // The mixer's send levels run strip by strip, kNumberOfBuses to each, so the fifth strip
        // starts at 4 * kNumberOfBuses.
        const UWORD mixerMethod = sInputMixerParameters::kSendLevelBase + 4 * cSendBusStrip::kNumberOfBuses + kBus;
        cRecordingProbe writer("Writer Probe", 1);
        cRecordingProbe other("Other Probe", 1);
        f.mRuntime.Subscribe(*strip, method, writer, kInform, 1);
        f.mRuntime.Subscribe(*strip, method, other, kInform, 1);
        // Off, as the mixer tells it.
        f.ModelSends("Input Mixer", mixerMethod, { 0, 0 });
        writer.Clear();
        other.Clear();
        f.Stub("Input Mixer").Clear();
        // Carries the writer's handle as the sender, which is how the strip can answer the writer
        // alone or leave it out.
        f.mRuntime.Post(vxtest::MakeMessage(strip->GetHandle(), method, written, writer.GetHandle()));
        f.mRuntime.Drain(100000);
        QCOMPARE(int(strip->GetSendLevel(kBus)), held);
        // The level as a payload, high byte first: 0x9000 becomes 0x90, 0x00.
        const std::vector<UBYTE> kept { UBYTE(held >> 8), UBYTE(held) };
        QCOMPARE(writer.Count(kInform), writerTold ? 1 : 0);
        if (writerTold)
            QCOMPARE(vxtest::PayloadOf(writer.ReceivedWithMethod(kInform).back()), kept);
        const std::vector<cVXNetMessage> passed = f.Stub("Input Mixer").Received(mixerMethod);
        QCOMPARE(int(passed.size()), passedOn ? 1 : 0);
        QCOMPARE(other.Count(kInform), passedOn ? 1 : 0);
        if (passedOn) {
            QCOMPARE(vxtest::PayloadOf(passed.back()), kept);
            QCOMPARE(vxtest::PayloadOf(other.ReceivedWithMethod(kInform).back()), kept);
        }
    }

    // A MIDI strip's latching mix key pressed on a bank: the bank holds the key as the strip
    // latched it, tells the other subscribers once and its writer nothing.
    void aLatchedMIDIMixKeyIsHeldByTheBankThatPressedIt_data()
    {
        QTest::addColumn<int>("pressed");
        // The value of the second key message; the first is 1 in both rows. So the rows press 1, 1
        // and 1, 0.
        QTest::newRow("latched on") << 1;
        QTest::newRow("on, then off") << 0;
    }
    void aLatchedMIDIMixKeyIsHeldByTheBankThatPressedIt()
    {
        QFETCH(int, pressed);
        sStripsFixture f;
        cBankSwitcher& left = f.Left();
        cChannelStripControl& midi = *f.mChannels->GetChannel(STRIP_MIDI, 0);
        // Makes the mix key latching. The momentary mode would set the key back after each press.
        f.Deliver(midi, MethodOf(cParameterIndex(cStripMIDIController::P_KEY_MODE_FIRST + cStripMIDIController::K_MIX)),
                  { 1 });
        // Two bytes for each strip of each layer, the type and then the number. Setting the first
        // byte alone puts MIDI strip 1, number 0, on the first strip of the first layer.
        std::vector<UBYTE> assignments(2 * cBankSwitcher::kNumberOfLayers * left.GetNumberOfStrips(), 0); // every layer
        assignments[0] = STRIP_MIDI;
        f.Deliver(left, MethodOf(cParameterIndex(cBankSwitcher::P_ASSIGNMENTS)), assignments);
        QCOMPARE(left.GetVisibleControl(0), &midi);
        const UWORD mixKey = MethodOf(cParameterIndex(cBankSwitcher::P_MIX));
        cRecordingProbe writer("Writer Probe", 1);
        cRecordingProbe other("Other Probe", 1);
        f.mRuntime.Subscribe(left, mixKey, writer, kInform, 1);
        f.mRuntime.Subscribe(left, mixKey, other, kInform, 1);
        f.mRuntime.Drain(100000);
        writer.Clear();
        other.Clear();
        // In the first row the second message repeats a state already held, so the others are told
        // once. In the second row 1 and then 0 are two changes.
        for (const UBYTE key : { UBYTE(1), UBYTE(pressed) }) {
            f.mRuntime.Post(vxtest::MakeMessage(left.GetHandle(), mixKey, { key }, writer.GetHandle()));
            f.mRuntime.Drain(100000);
        }
        QCOMPARE(left.MixKeyOf(0), UBYTE(pressed));
        QCOMPARE(writer.Count(kInform), 0);
        const auto told = other.ReceivedWithMethod(kInform);
        QCOMPARE(told.size(), std::size_t(pressed ? 1 : 2));
        QCOMPARE(told.back().GetUBYTE(0), UBYTE(pressed));
    }

    // Connects two listeners of one bank to the same strip and checks the ways between them: from
    // one fader to the model and the other fader, from the model to both mute keys, and the gain
    // with its permission.
    void inputStripListenersAndModel()
    {
        sStripsFixture f;
        cChannelStripControl& strip = *f.mChannels->GetChannel(STRIP_INPUT, 4);
        QCOMPARE(QByteArray(strip.GetObjectName()), QByteArray("Surface Strip, Input Channel 05"));
        cChannelListener& a = f.Listener(0);
        cChannelListener& b = f.Listener(1);
        strip.Connect(&a);
        strip.Connect(&b);
        cRecordingProbe mutes("Mute Probe", 1);
        f.mRuntime.Subscribe(f.Left(), MethodOf(cParameterIndex(cBankSwitcher::P_MUTE)), mutes, kInform);
        // The mute keys of the bank follow one another, so the next method is the key of the strip
        // that listener b stands on.
        f.mRuntime.Subscribe(f.Left(), MethodOf(cParameterIndex(cBankSwitcher::P_MUTE)) + 1, mutes, kInform + 1);
        mutes.Clear();

        cFakeModelObject& inputMixer = f.Stub("Input Mixer");
        inputMixer.Clear();
        const UWORD before = a.GetFaderGain();
        const UWORD level = cFaderLaw::GainOfPosition(200);
        a.FaderMoved(level);
        f.mRuntime.Drain(100000);
        QCOMPARE(inputMixer.Count(0x1604), 1);
        QCOMPARE(inputMixer.Received(0x1604).back().GetUWORD(0), level);
        // The other listener follows the new level, while the one that was moved is not set again
        // and keeps the gain it had before.
        QCOMPARE(b.GetFaderGain(), level);
        QCOMPARE(a.GetFaderGain(), before);

        f.ModelSends("Input Mixer", 0x1694, { 1 });
        QVERIFY(strip.IsMuted());
        QCOMPARE(mutes.ReceivedWithMethod(kInform).back().GetUBYTE(0), UBYTE(1));
        QCOMPARE(mutes.ReceivedWithMethod(kInform + 1).back().GetUBYTE(0), UBYTE(1));

        // The gain needs the preamp permission; nothing travels without it.
        cRecordingProbe gains("Gain Probe", 1);
        f.mRuntime.Subscribe(strip, MethodOf(cParameterIndex(cChannelStripControl::P_GAIN)), gains, kInform);
        // Denying after the set-up works because the permission is asked for when the rotary
        // moves.
        f.mDenied.insert(PERMISSION_PREAMP);
        a.GainRotaryMoved(0x9000);
        f.mRuntime.Drain(100000);
        QCOMPARE(gains.Count(kInform), 0);
        f.mDenied.clear();
        // The same value as in the refused move, which is now told once.
        a.GainRotaryMoved(0x9000);
        f.mRuntime.Drain(100000);
        QCOMPARE(gains.Count(kInform), 1);
    }

    void linkingAPairDeletesAndUnlinkingRecreates()
    {
        sStripsFixture f;
        cSurfaceChannels& channels = *f.mChannels;
        cChannelStripControl* fifth = channels.GetChannel(STRIP_INPUT, 4);
        QCOMPARE(QByteArray(fifth->GetNumberText()), QByteArray("5"));

        sInputConfigurationSettings linked {};
        // Pairs count from 0: pair 2 is the channels with index 4 and 5, inputs 5 and 6.
        linked.mStereoLinks[2] = 1;
        vxtest::SetDiscoveredConfiguration(f.mRuntime, FullMixer(), linked);
        // The discovery already holds the new configuration, and NewInputConfiguration is handed
        // the previous one. Unlinking below does the same the other way round. The work runs as a
        // callback of the manager, which has the banks on the strips in hand.
        f.mManager->InputConfigurationChanged([&] { channels.NewInputConfiguration(sInputConfigurationSettings {}); });
        f.mRuntime.Drain(1000000);
        QVERIFY(!f.mRuntime.Router().FindObject("Surface Strip, Input Channel 06"));
        QVERIFY(!channels.GetChannel(STRIP_INPUT, 5));
        // The left strip of the pair stays the same object and changes its number text and its
        // stereo state, so pointers to it remain valid. A pointer to the right strip does not.
        QCOMPARE(channels.GetChannel(STRIP_INPUT, 4), fifth);
        QCOMPARE(QByteArray(fifth->GetNumberText()), QByteArray("5/6"));
        QVERIFY(fifth->IsStereo());
        QCOMPARE(channels.GetAllStrips().size(), std::size_t(47 + 8 + 16 + 12 + 2));
        // The right meter now comes from the partner's meter point.
        f.ModelSends("Metering Repeater", MethodOf(cParameterIndex(0x6D)) + 5, { 0x10, 0x00 });
        QCOMPARE(fifth->GetMeter(), SWORD(0x1000));

        vxtest::SetDiscoveredConfiguration(f.mRuntime, FullMixer(), sInputConfigurationSettings {});
        f.mManager->InputConfigurationChanged([&] { channels.NewInputConfiguration(linked); });
        f.mRuntime.Drain(1000000);
        // Looked up anew, since unlinking creates the strip again.
        cChannelStripControl* sixth = channels.GetChannel(STRIP_INPUT, 5);
        QVERIFY(sixth);
        QCOMPARE(QByteArray(sixth->GetObjectName()), QByteArray("Surface Strip, Input Channel 06"));
        QCOMPARE(QByteArray(fifth->GetNumberText()), QByteArray("5"));
        QVERIFY(!fifth->IsStereo());
    }

    void auxMasterKey_data()
    {
        QTest::addColumn<bool>("routing");
        QTest::newRow("with Channel Routing") << true;
        QTest::newRow("without") << false;
    }
    void auxMasterKey()
    {
        QFETCH(bool, routing);
        sStripsFixture f;
        auto* aux = static_cast<cStripAuxChannel*>(f.mChannels->GetChannel(STRIP_MONO_AUX, 0));
        const sMixerConfigurationSettings& c = sStripsFixture::Discovery()->GetMixerConfiguration();
        // Makes the aux the current mix before its master key is pressed, with the bus number the
        // configuration gives for it.
        f.mChannels->SetCurrentMix(STRIP_MONO_AUX, 0, c.GetBusNumberForMix(STRIP_MONO_AUX, 0));
        if (!routing)
            f.mDenied.insert(PERMISSION_CHANNEL_ROUTING);
        cFakeModelObject& inputs = f.Stub("Input Mixer");
        cFakeModelObject& mixes = f.Stub("Mix Mixer");
        cFakeModelObject& returns = f.Stub("FX Return Mixer 01");
        // The loop value is also the value expected: the first press switches every routing into
        // the aux off, the second on again.
        for (UBYTE press : { 0, 1 }) {
            inputs.Clear();
            mixes.Clear();
            returns.Clear();
            aux->MixSwitchPressed(&f.Listener(0));
            f.mRuntime.Drain(100000);
            const UWORD bus = aux->GetChannelIndex();
            int sent = 0;
            for (UWORD i = 0; i < 48; ++i) {
                // The routing switches lie 30 to an input, with the bus as the offset within them.
                // Input 3 (index 2) thus starts at 60.
                const auto received = inputs.Received(UWORD(MethodOf(cParameterIndex(0xCC0)) + 30 * i + bus));
                // Without the permission each input must have received nothing at all, not merely
                // an unchanged value.
                if (!routing) {
                    QVERIFY(received.empty());
                    continue;
                }
                QCOMPARE(received.size(), std::size_t(1));
                QCOMPARE(received.back().GetUBYTE(0), press);
                ++sent;
            }
            QCOMPARE(sent, routing ? 48 : 0);
            // FX return 1 (left channels 0 and 2 of mixer 01) and both groups (mono 0 and 1, stereo 2).
            QCOMPARE(returns.Count(UWORD(MethodOf(cParameterIndex(0x110)) + bus)), routing ? 1 : 0);
            // Channel 2 of the mixer, again 30 switches to a channel: 2 * 30 = 60.
            QCOMPARE(returns.Count(UWORD(MethodOf(cParameterIndex(0x110)) + 60 + bus)), routing ? 1 : 0);
            // The mix mixer counts by mix number, not by the bus used above, with 20 switches to a
            // source mix.
            const UWORD m = aux->GetMixNumber();
            for (UWORD g : { 0, 1, 2 })
                QCOMPARE(mixes.Count(UWORD(MethodOf(cParameterIndex(0x2F8)) + 20 * g + m)), routing ? 1 : 0);
        }
    }

    void midiStripSendsAndMatches()
    {
        sStripsFixture f;
        cStripMIDIController& midi = *f.mChannels->GetMIDIStrip(5);
        cFakeModelObject& out = f.Stub("MIDI Manager");
        cChannelListener& a = f.Listener(0);
        cChannelListener& b = f.Listener(1);
        midi.Connect(&a);
        midi.Connect(&b);
        cRecordingProbe mutes("Mute Probe", 1);
        f.mRuntime.Subscribe(f.Left(), MethodOf(cParameterIndex(cBankSwitcher::P_MUTE)), mutes, kInform);
        // Hands out the MIDI messages sent since the last call and clears the recorder, so each
        // comparison sees the messages of one step, in order.
        auto sent = [&] {
            std::vector<std::vector<UBYTE>> messages;
            for (const cVXNetMessage& m : out.Received(MethodOf(cParameterIndex(3))))
                messages.push_back(vxtest::PayloadOf(m));
            out.Clear();
            return messages;
        };
        out.Clear();
        a.FaderPositionMoved(200);
        f.mRuntime.Drain(100000);
        // A fader position has twice the range of the MIDI value: 200 goes out as 100. The second
        // byte 0x05 is the index of the strip.
        QCOMPARE(sent(), (std::vector<std::vector<UBYTE>> { { 0xB1, 0x05, 100 } }));

        // Momentary: every press sends 7F and the pressing strip's key is told its LED set back.
        for (int press = 0; press < 2; ++press) {
            mutes.Clear();
            // Posted with the probe as the sender, because it is the pressing side that has to be
            // told its key went back to 0.
            f.mRuntime.Post(vxtest::MakeMessage(f.Left().GetHandle(), MethodOf(cParameterIndex(cBankSwitcher::P_MUTE)),
                                                { 1 }, mutes.GetHandle()));
            f.mRuntime.Drain(100000);
            QCOMPARE(sent(), (std::vector<std::vector<UBYTE>> { { 0x91, 0x05, 0x7F } }));
            QCOMPARE(mutes.ReceivedWithMethod(kInform).back().GetUBYTE(0), UBYTE(0));
            QVERIFY(!midi.IsMuted());
        }
        // Latching: presses alternate 3F and 7F and the state follows.
        f.Deliver(midi, MethodOf(cParameterIndex(cStripMIDIController::P_KEY_MODE_FIRST)), { 1 });
        // Begins with 0, a state the key already has, and a message still goes out: 3F for off, 7F
        // for on.
        for (UBYTE state : { 0, 1, 0, 1 }) {
            a.MutePressed(state);
            f.mRuntime.Drain(100000);
            QCOMPARE(sent(), (std::vector<std::vector<UBYTE>> { { 0x91, 0x05, UBYTE(state ? 0x7F : 0x3F) } }));
            QCOMPARE(midi.IsMuted(), state != 0);
        }

        // A matched fader value within the hold-off is dropped and not passed on.
        cRecordingProbe positions("Position Probe", 1);
        f.mRuntime.Subscribe(midi, MethodOf(cParameterIndex(cStripMIDIController::P_FADER_POSITION)), positions, kInform);
        // Position 100 sets the value to 50 and starts the hold-off. After 13 ticks a received 90
        // is still dropped, and one tick later the same 90 is taken and told as position 180.
        a.FaderPositionMoved(100);
        for (int tick = 0; tick < 13; ++tick)
            midi.ActionTick();
        f.Deliver(midi, MethodOf(cParameterIndex(cStripMIDIController::P_RECEIVED_FIRST)), { 90 });
        QCOMPARE(midi.GetDefinition(cStripMIDIController::D_FADER).mValue, UBYTE(50));
        const int heard = positions.Count(kInform);
        midi.ActionTick();
        f.Deliver(midi, MethodOf(cParameterIndex(cStripMIDIController::P_RECEIVED_FIRST)), { 90 });
        QCOMPARE(midi.GetDefinition(cStripMIDIController::D_FADER).mValue, UBYTE(90));
        QCOMPARE(positions.Count(kInform), heard + 1);
        QCOMPARE(positions.ReceivedWithMethod(kInform).back().GetUWORD(0), UWORD(180));

        // Velocity 0 leaves the mute, 40 turns it off, 100 on.
        for (auto [velocity, muted] : { std::pair { 100, true }, { 0, true }, { 40, false } }) {
            f.Deliver(midi, MethodOf(cParameterIndex(cStripMIDIController::P_RECEIVED_FIRST)) + 5, { UBYTE(velocity) });
            QCOMPARE(midi.IsMuted(), muted);
        }
        // A reset sends every key off and the fader to 0; rotaries already at 0 send nothing.
        f.Deliver(midi, MethodOf(cParameterIndex(cStripMIDIController::P_MUTE_STATE)), { 1 });
        sent();
        f.Deliver(midi, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        QVERIFY(!midi.IsMuted());
        // The order is fixed: the three keys, then the fader. The fader stood at 90 and is sent as
        // 0. The key numbers are the strip index 5 alone, plus 64 for PAFL, and plus 32.
        QCOMPARE(sent(), (std::vector<std::vector<UBYTE>> {
                             { 0x91, 0x05, 0x3F }, { 0x91, 0x45, 0x3F }, { 0x91, 0x25, 0x3F }, { 0xB1, 0x05, 0 } }));
    }

    // A MIDI strip's safe is linked both ways to its all-items flag of the scene safe manager's MIDI
    // block (1222 + n), not to one of the items after the 32 strips.
    void midiStripSafeIsItsAllItemsFlag_data()
    {
        QTest::addColumn<int>("strip");
        // The two ends of the block: strip 0 is flag 1222 and strip 31 is flag 1253. A wrong base
        // or step shows at one of them.
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 31;
    }
    void midiStripSafeIsItsAllItemsFlag()
    {
        QFETCH(int, strip);
        sStripsFixture f;
        cStripMIDIController& midi = *f.mChannels->GetMIDIStrip(UBYTE(strip));
        cFakeModelObject& safes = f.Stub("Scene safe manager");
        const UWORD flag = UWORD(MethodOf(cParameterIndex(0x4C6 + strip)));
        // Setting the flag on the model side must light the strip's indication, which is the first
        // direction of the link.
        f.ModelSends("Scene safe manager", flag, { 1 });
        QVERIFY(midi.GetSafeIndication());
        safes.Clear();
        // The indication is on, so this press switches it off and sends 0 to the same flag. The
        // count over all methods shows that no other flag was written.
        midi.SafePressed(0, nullptr);
        f.mRuntime.Drain(100000);
        QCOMPARE(safes.Count(flag), 1);
        QCOMPARE(vxtest::PayloadOf(safes.Received(flag).back()), std::vector<UBYTE> { 0 });
        QCOMPARE(int(safes.Received().size()), 1);
    }

    // A value the MIDI strip matcher finds for a rotary or a key moves the strip's value; of the
    // state parameters only the gain and pan rotaries (as twice the MIDI value) and the mute key
    // (its state) are told, once. A custom rotary, the PAFL and the mix key tell nobody.
    void midiReceivedValuesAreToldAsHeld_data()
    {
        QTest::addColumn<int>("definition");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<std::vector<UBYTE>>("told");
        using M = cStripMIDIController;
        // The received value is 100 throughout; a rotary that is told gives 200, as two bytes.
        QTest::newRow("gain") << int(M::D_GAIN) << int(M::P_ROTARY_FIRST) << std::vector<UBYTE> { 0, 200 };
        QTest::newRow("pan") << int(M::D_PAN) << int(M::P_ROTARY_FIRST + 1) << std::vector<UBYTE> { 0, 200 };
        QTest::newRow("custom 1") << int(M::D_CUSTOM_1) << int(M::P_ROTARY_FIRST + 2) << std::vector<UBYTE> {};
        QTest::newRow("custom 2") << int(M::D_CUSTOM_2) << int(M::P_ROTARY_FIRST + 3) << std::vector<UBYTE> {};
        QTest::newRow("mute") << int(M::D_MUTE) << int(M::P_MUTE_STATE) << std::vector<UBYTE> { 1 };
        QTest::newRow("PAFL") << int(M::D_PAFL) << int(M::P_PAFL_STATE) << std::vector<UBYTE> {};
        QTest::newRow("mix") << int(M::D_MIX) << int(M::P_MIX_STATE) << std::vector<UBYTE> {};
    }
    void midiReceivedValuesAreToldAsHeld()
    {
        QFETCH(int, definition);
        QFETCH(int, parameter);
        QFETCH(std::vector<UBYTE>, told);
        sStripsFixture f;
        cStripMIDIController& midi = *f.mChannels->GetMIDIStrip(5);
        cRecordingProbe probe("Told Probe", 1);
        // Subscribed to the one state parameter of the row. The values arrive by another one, the
        // received parameter of the definition.
        f.mRuntime.Subscribe(midi, MethodOf(cParameterIndex(UWORD(parameter))), probe, kInform, 1);
        probe.Clear();
        const UWORD received = UWORD(MethodOf(cParameterIndex(cStripMIDIController::P_RECEIVED_FIRST)) + definition);
        f.Deliver(midi, received, { 100 });
        // The second, equal value changes nothing and must not be told again.
        f.Deliver(midi, received, { 100 });
        QCOMPARE(midi.GetDefinition(definition).mValue, UBYTE(100));
        // The definitions from D_MUTE on are the keys, in the order of eKey, so the difference is
        // the key. A velocity of 100 switches it on.
        if (definition >= cStripMIDIController::D_MUTE)
            QVERIFY(midi.GetKeyState(cStripMIDIController::eKey(definition - cStripMIDIController::D_MUTE)));
        QCOMPARE(probe.Count(kInform), told.empty() ? 0 : 1);
        if (!told.empty())
            QCOMPARE(vxtest::PayloadOf(probe.ReceivedWithMethod(kInform).back()), told);
    }

    // A key state written from the network is taken and told to the parameter's subscribers once.
    void midiKeyStatesFromTheNetwork_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("mute") << int(cStripMIDIController::K_MUTE);
        QTest::newRow("PAFL") << int(cStripMIDIController::K_PAFL);
        QTest::newRow("mix") << int(cStripMIDIController::K_MIX);
    }
    void midiKeyStatesFromTheNetwork()
    {
        QFETCH(int, key);
        sStripsFixture f;
        cStripMIDIController& midi = *f.mChannels->GetMIDIStrip(5);
        // The state parameters of the keys lie two apart.
        const UWORD method = UWORD(MethodOf(cParameterIndex(cStripMIDIController::P_MUTE_STATE)) + 2 * key);
        cRecordingProbe states("State Probe", 1);
        f.mRuntime.Subscribe(midi, method, states, kInform);
        states.Clear();
        // The keys start switched off, so 1 is a change and the 0 after it is one too.
        for (UBYTE state : { 1, 0 }) {
            states.Clear();
            f.Deliver(midi, method, { state });
            QCOMPARE(midi.GetKeyState(cStripMIDIController::eKey(key)), state != 0);
            QCOMPARE(states.Count(kInform), 1);
            QCOMPARE(vxtest::PayloadOf(states.ReceivedWithMethod(kInform).back()), std::vector<UBYTE> { state });
            // The same state written again changes nothing and tells nobody.
            f.Deliver(midi, method, { state });
            QCOMPARE(states.Count(kInform), 1);
        }
    }

    // Works on cSurfaceChannels alone, without manager, discovery or CreateStrips: the MIDI strips
    // are there from the constructor on. The channels are built twice over the same memory file,
    // to see that the definitions last.
    void midiDefinitionsAreCheckedAndKept()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        auto open = [&] {
            auto sram = std::make_unique<cBatteryBackedSRAMManager>(GetSurfaceSRAMFile(), 0x4000, false);
            auto channels = std::make_unique<cSurfaceChannels>(nullptr, nullptr, sram.get());
            // The channels use the memory manager through a plain pointer. A pair destroys its
            // second member first, so the channels go before it.
            return std::pair { std::move(sram), std::move(channels) };
        };
        {
            auto [sram, channels] = open();
            cStripMIDIController& midi = *channels->GetMIDIStrip(5);
            const UBYTE* bytes = midi.GetDefinition(cStripMIDIController::D_PAFL).mBytes;
            // The default a strip starts with is made from its index: the second byte for PAFL is
            // 5 + 64.
            QCOMPARE((std::vector<UBYTE>(bytes, bytes + 3)), (std::vector<UBYTE> { 0x91, 5 + 64, 0xFF }));
            cRecordingProbe reply("Reply Probe", 1);
            auto deliver = [&](UWORD method, const std::vector<UBYTE>& payload) {
                // The probe is named as the sender, so it receives the answer to the status
                // request further down.
                runtime.Post(vxtest::MakeMessage(midi.GetHandle(), method, payload, reply.GetHandle()));
                runtime.Drain(10000);
            };
            // A definition is written as its length and then that many bytes, so this one has
            // length 2. It is the value each refused write below must leave in place.
            deliver(MethodOf(cParameterIndex(cStripMIDIController::P_DEFINITION_FIRST)), { 2, 0xC0, 0xFF });
            cReportCapture reports;
            // Too long, and shorter than it says: refused, the definition kept.
            std::vector<UBYTE> tooLong(17, 0x90);
            tooLong[0] = 16;
            deliver(MethodOf(cParameterIndex(cStripMIDIController::P_DEFINITION_FIRST)), tooLong);
            deliver(MethodOf(cParameterIndex(cStripMIDIController::P_DEFINITION_FIRST)), { 5, 0x90 });
            QCOMPARE(reports.Errors().size(), 2);
            QCOMPARE(midi.GetDefinition(0).mLength, UBYTE(2));
            // A status with a definition longer than 15 or running past the payload changes nothing.
            deliver(M_ALL_SET_CURRENT_STORE, { 1, 16, 1, 2, 3 });
            deliver(M_ALL_SET_CURRENT_STORE, { 1, 0, 0, 0, 0, 0, 0, 0, 9, 1 });
            deliver(M_ALL_SET_CURRENT_STORE, { 2 });
            QVERIFY(reports.HasError("Mismatch version numbers"));
            QCOMPARE(midi.GetDefinition(0).mLength, UBYTE(2));
            // A whole status: empty definitions, key modes 1, 0, 1.
            deliver(M_ALL_SET_CURRENT_STORE, { 1, 0, 0, 0, 0, 0, 0, 0, 1, 0x99, 1, 0, 1 });
            QCOMPARE(midi.GetDefinition(0).mLength, UBYTE(0));
            QCOMPARE(midi.GetDefinition(7).mLength, UBYTE(1));
            QVERIFY(midi.IsLatching(cStripMIDIController::K_MUTE));
            QVERIFY(!midi.IsLatching(cStripMIDIController::K_PAFL));
            QVERIFY(midi.IsLatching(cStripMIDIController::K_MIX));
            deliver(M_ALL_GET_CURRENT_STORE, {});
            QCOMPARE(vxtest::PayloadOf(reply.ReceivedWithMethod(M_REPLY_OK).back()),
                     (std::vector<UBYTE> { 1, 0, 0, 0, 0, 0, 0, 0, 1, 0x99, 1, 0, 1 }));
            // Scene safe: a recall leaves it as it is.
            const UBYTE safe = 1;
            channels->SetMIDIStripSceneSafe(5, &safe, 1);
            // A whole and valid status with empty definitions. Had it been taken, the length of
            // definition 7 would be 0 and not 1.
            deliver(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
            QCOMPARE(midi.GetDefinition(7).mLength, UBYTE(1));
        }
        auto [sram, channels] = open();
        QCOMPARE(channels->GetMIDIStrip(5)->GetDefinition(7).mLength, UBYTE(1));
        QCOMPARE(channels->GetMIDIStrip(5)->GetDefinition(7).mBytes[0], UBYTE(0x99));
        QVERIFY(channels->GetMIDIStrip(5)->IsLatching(cStripMIDIController::K_MIX));
        // A strip that was not written to comes back with its default, made from its own index 6.
        QCOMPARE(channels->GetMIDIStrip(6)->GetDefinition(0).mBytes[1], UBYTE(6));
    }

    // Sends on rotaries for a matrix: the strips that send into it (groups, auxes, mains) are
    // told, and their faders show the level while it is on and the send into the matrix while it
    // is off; the FX sends and the matrices have no send into it and keep their level either way.
    void matrixSendsOnRotariesReachTheStripsThatSendIntoIt_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("told");
        QTest::newRow("mono group") << int(STRIP_MONO_GROUP) << 1 << true;
        QTest::newRow("stereo group") << int(STRIP_STEREO_GROUP) << 0 << true;
        QTest::newRow("mono aux") << int(STRIP_MONO_AUX) << 1 << true;
        QTest::newRow("stereo aux") << int(STRIP_STEREO_AUX) << 0 << true;
        QTest::newRow("main LR") << int(STRIP_MAIN_LR) << 0 << true;
        QTest::newRow("main C") << int(STRIP_MAIN_MC) << 2 << true;
        QTest::newRow("mono FX send") << int(STRIP_MONO_FX_SEND) << 0 << false;
        QTest::newRow("stereo FX send") << int(STRIP_STEREO_FX_SEND) << 0 << false;
        QTest::newRow("mono matrix") << int(STRIP_MONO_MATRIX) << 0 << false;
        QTest::newRow("the matrix itself") << int(STRIP_STEREO_MATRIX) << 0 << false;
    }
    void matrixSendsOnRotariesReachTheStripsThatSendIntoIt()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(bool, told);
        sStripsFixture f;
        // The matrix's place among the mix channels. It selects the send parameter in each strip
        // that has one and serves as the current bus.
        const UBYTE bus = sStripsFixture::Discovery()->GetMixerConfiguration().GetNumberOfMixChannel(STRIP_STEREO_MATRIX, 0);
        auto* strip = dynamic_cast<cMixStrip*>(f.mChannels->GetChannel(eChannelStripType(type), UBYTE(number)));
        QVERIFY(strip != nullptr);
        auto word = [](UWORD value) { return std::vector<UBYTE> { UBYTE(value >> 8), UBYTE(value & 0xFF) }; };
        // Level and send get different values, so the fader's gain shows which of the two it
        // stands for.
        f.Deliver(*strip, MethodOf(cParameterIndex(cChannelStripControl::P_LEVEL)), word(0x5000));
        f.Deliver(*strip, UWORD(MethodOf(cParameterIndex(cMixStrip::P_SEND_LEVEL_FIRST + bus))), word(0x7000));
        // (A matrix strip keeps no send into a matrix.)
        // A fader as the law shows a gain, measured on another strip.
        auto fader = [&f](UWORD gain) {
            f.Left().SetFaderPositionFromGain(10, gain);
            return f.Left().GetFaderGain(10);
        };
        // Declared after the fixture, so it is destroyed before the bank it refers to.
        cChannelListener listener(f.Left(), 11, 11, &f.mStripHardware, 50, nullptr);
        strip->Connect(&listener);
        f.mChannels->SetCurrentMix(STRIP_STEREO_MATRIX, 0, bus);
        const UWORD off = told ? UWORD(0x7000) : UWORD(0x5000);
        QCOMPARE(listener.GetFaderGain(), fader(off));

        // Stereo matrix 1's flag.
        auto sendsOnRotaries = [&f](bool on) {
            f.Deliver(f.mManager->GetSendOnRotariesManager(), UWORD(MethodOf(cParameterIndex(65))), { UBYTE(on ? 1 : 0) });
        };
        sendsOnRotaries(true);
        // While the flag is on, every row shows the level 0x5000, and moving the fader changes the
        // level, also for strips that have a send.
        QCOMPARE(listener.GetFaderGain(), fader(0x5000));
        listener.FaderMoved(0x4000);
        QCOMPARE(strip->GetLevel(), UWORD(0x4000));

        // Off again: the told strips' faders go back to the send, the others' stay where they are.
        const UWORD shown = listener.GetFaderGain();
        sendsOnRotaries(false);
        QCOMPARE(listener.GetFaderGain(), told ? fader(0x7000) : shown);
        listener.FaderMoved(0x6000);
        // Off again, the fader of a told strip writes the send: the level stays at 0x4000 and the
        // send becomes 0x6000. A strip without a send takes 0x6000 as its level.
        QCOMPARE(strip->GetLevel(), UWORD(told ? 0x4000 : 0x6000));
        if (told)
            QCOMPARE(strip->GetSendLevel(bus), UWORD(0x6000));
    }

    void mainModesAndConfigurationChange_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("mains");
        // Each mode gives as many main strips as its number: none, LR alone, or LR and the mono
        // main.
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("LR") << 1 << 1;
        QTest::newRow("LR+Msum") << 2 << 2;
    }
    void mainModesAndConfigurationChange()
    {
        QFETCH(int, mode);
        QFETCH(int, mains);
        sStripsFixture f(FullMixer(UBYTE(mode)));
        cSurfaceChannels& channels = *f.mChannels;
        // Adds up the two look-ups, each counting 1 when its strip exists.
        QCOMPARE(int(channels.GetChannel(STRIP_MAIN_LR, 0) != nullptr) + int(channels.GetChannel(STRIP_MAIN_MC, 2) != nullptr),
                 mains);
        // Ten mix strips do not depend on the main mode; the mains come on top.
        QCOMPARE(channels.GetMixStrips().size(), std::size_t(10 + mains));

        // A mixer-configuration change through the manager rebuilds the mixer strips: a state
        // that no link gives back marks the old objects.
        cChannelStripControl* midi = channels.GetChannel(STRIP_MIDI, 0);
        cChannelStripControl* unused = channels.GetUnusedChannel();
        // The DCA mute serves as the mark, set on an input strip that is rebuilt and on a MIDI
        // strip that stays. Comparing pointers would not do for the input, since a new strip may
        // be given the address of the deleted one.
        f.Deliver(*channels.GetChannel(STRIP_INPUT, 0), MethodOf(cParameterIndex(cChannelStripControl::P_DCA_MUTE)), { 1 });
        f.Deliver(*midi, MethodOf(cParameterIndex(cChannelStripControl::P_DCA_MUTE)), { 1 });
        QVERIFY(channels.GetChannel(STRIP_INPUT, 0)->IsDCAMuted());
        int rebuilds = 0;
        // The manager runs the rebuild as a callback, in which the strips must be deleted before
        // new ones are created under the same names. The counter checks that it runs once.
        f.mManager->MixerConfigurationChanged(false, [&] {
            channels.DeleteMixerStrips();
            channels.CreateMixerStrips();
            ++rebuilds;
        });
        f.mRuntime.Drain(1000000);
        QCOMPARE(rebuilds, 1);
        QVERIFY(!channels.GetChannel(STRIP_INPUT, 0)->IsDCAMuted());
        // The MIDI strips and the unused channel are not part of the rebuild: same objects, with
        // their state.
        QCOMPARE(channels.GetChannel(STRIP_MIDI, 0), midi);
        QVERIFY(midi->IsDCAMuted());
        QCOMPARE(channels.GetUnusedChannel(), unused);
        // The router must find the new strip under the old name, so the deleted one has left the
        // registry.
        QCOMPARE(f.mRuntime.Router().FindObject("Surface Strip, Input Channel 01"),
                 static_cast<cNetObject*>(channels.GetChannel(STRIP_INPUT, 0)));
    }
};

VX_TEST_CLASS(tst_surfacechannels)
} // namespace tst_surfacechannels
#include "tst_surfacechannels.moc"
