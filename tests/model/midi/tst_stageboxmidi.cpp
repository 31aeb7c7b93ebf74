/*
 * Runs the stage-box MIDI manager against a real audio core, a fake MIDI port and fake preamps,
 * and checks both directions of its protocol. Incoming bytes enter through the port or as a
 * network message, and a tick applies the changes to the mixers; whatever the manager does not
 * take is passed on to a recording probe. In the other direction, mixer changes and selections are
 * compared byte by byte with what the port was given to send. A shared rig builds all of this for
 * the tests and can rebuild the engine on the same battery-backed file to check what is kept.
 */
#include "model/audio/audiocoredm.h"
#include "model/audio/audiotesthelpers.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/fxmixer.h"
#include "model/audio/fxsendmixer.h"
#include "model/audio/inputmixer.h"
#include "model/devices/analogueinput.h"
#include "model/devices/kivsurfacemicpredriver.h"
#include "model/devices/quorlmasternodedriver.h"
#include "model/devices/usbmanager.h"
#include "model/midi/mastermidistripmatcher.h"
#include "model/midi/miditesthelpers.h"
#include "model/midi/stageboxmidimanager.h"
#include "model/midi/stageboxmiditargets.h"
#include "model/midi/stageboxpreampports.h"
#include "net/core/convert.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/services/datafolders.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>
#include <map>
#include <memory>

namespace tst_stageboxmidi {

using vxmiditest::cFakeMIDITransport;
using vxmiditest::Payloads;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

// Callers often write the bytes as adjacent literals; the compiler joins them, so the splits just
// group the bytes for the reader.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The SysEx header of channel 0 with a command.
QByteArray SysEx(UBYTE command, const QByteArray& data)
{
    // Builds F0, the maker ID, four fixed bytes, the MIDI channel, the command, the data and F7.
    // Expected replies are built the same way, so a request and its answer differ in command and
    // data alone.
    QByteArray bytes(1, char(0xF0));
    for (UBYTE b : kStageBoxSysExMakerId)
        bytes.append(char(b));
    bytes.append(Hex("50100100"));
    bytes.append(char(0));
    bytes.append(char(command));
    bytes.append(data);
    bytes.append(char(0xF7));
    return bytes;
}

// Keeps what was written per preamp number. A number that was never written has no map entry, so a
// test can also see that a setting did not arrive.
class cFakePreamps : public cStageBoxPreamps
{
public:
    void SetPreampGain(UBYTE preamp, SWORD gain) override { mGains[preamp] = gain; }
    // A preamp never written reads as off. The count comes first because at() throws for a missing
    // key, and operator[] cannot be used in a const method.
    bool GetPad(UBYTE preamp) const override { return mPads.count(preamp) && mPads.at(preamp); }
    void SetPad(UBYTE preamp, bool on) override { mPads[preamp] = on; }
    bool GetPhantomPower(UBYTE preamp) const override { return mPhantom.count(preamp) && mPhantom.at(preamp); }
    void SetPhantomPower(UBYTE preamp, bool on) override { mPhantom[preamp] = on; }

    std::map<UBYTE, SWORD> mGains;
    std::map<UBYTE, bool> mPads;
    std::map<UBYTE, bool> mPhantom;
};

// The audio core with its mixers, the stage-box manager on a fake port, and a probe on the
// manager's MIDI data and selection parameters.
struct sStageBoxRig
{
    explicit sStageBoxRig(bool withMixMixer = true)
    {
        configuration = vxaudiotest::TestConfiguration();
        Build(withMixMixer);
    }
    // The manager goes before the core, because its targets are raw pointers to the core and its
    // mixers.
    ~sStageBoxRig()
    {
        manager.reset();
        core.reset();
    }
    // The engine built again on the same battery-backed file, as at the next start.
    void Restart()
    {
        // Torn down in reverse order of building, with the SRAM manager last so that it is gone
        // before Build opens the same file again. Transport, preamps and probe live on, so their
        // records from before the restart remain.
        manager.reset();
        core.reset();
        sram.reset();
        Build(true);
    }
    // Also makes the probe's subscriptions, as those to a former manager are of no use to the new
    // one. The core keeps working with the rig's own configuration and links, passed by address.
    void Build(bool withMixMixer)
    {
        sram = std::make_unique<cBatteryBackedSRAMManager>(GetAudioCoreSRAMFile(), 0x80000, false);
        {
            // The lock is held just while the core is built; it is released before the manager is
            // made.
            cRegistryLocker locker;
            core = std::make_unique<cAudioCoreDM>(rack.Manager(), sram.get(), nullptr, nullptr, &configuration, &links);
        }
        sStageBoxMIDITargets targets;
        targets.mInputMixer = core->GetInputMixer();
        // Null stands for an engine without a mix mixer, which the last test uses.
        targets.mMixMixer = withMixMixer ? core->GetMixMixer() : nullptr;
        targets.mDCAs = core->GetDCALevelsAndMutes();
        targets.mAudioCore = core.get();
        targets.mPreamps = &preamps;
        // A slot stays null where the configuration has no driver or mixer for it, so the manager
        // has to cope with empty slots.
        for (UBYTE i = 0; i < 4; ++i) {
            targets.mFXReturnMixers[i] = core->GetFXMixerDriver(i) ? core->GetFXMixerDriver(i)->GetFXMixer() : nullptr;
            targets.mFXSendMixers[i] = core->GetFXSendMixerDriver(i) ? core->GetFXSendMixerDriver(i)->GetMixer() : nullptr;
        }
        manager = std::make_unique<cStageBoxMIDIManager>(cStageBoxMIDIManager::kObjectName, targets, &transport,
                                                         sram.get());
        // What building has posted is delivered before the probe subscribes, so the records start
        // empty.
        runtime.Drain();
        // From here on probe method 0x1002 holds MIDI data passed on, 0x1004 selections and 0x1005
        // tempos. The tests read the probe by these numbers.
        runtime.Subscribe(*manager, cMIDIManager::kMIDIDataMethod, probe, 0x1002);
        runtime.Subscribe(*manager, cStageBoxMIDIManager::kSelectionMethod, probe, 0x1004);
        runtime.Subscribe(*manager, cStageBoxMIDIManager::kTempoMethod, probe, 0x1005);
    }

    // The bytes arrive at the port; one tick reads and applies them.
    void Receive(const QByteArray& bytes)
    {
        transport.Receive(bytes);
        runtime.TickPass();
    }
    void OffNode(const QByteArray& bytes)
    {
        // The message names the probe as its sender. It is drained but no tick follows: a test
        // that expects a fader to move has to call TickPass itself.
        runtime.Post(vxtest::MakeMessage(manager->GetHandle(), cMIDIManager::kMIDIDataMethod,
                                          vxmiditest::Vector(bytes), probe.GetHandle()));
        runtime.Drain();
    }
    // Joined into one string, so the tests compare the bytes passed on and not how they were split
    // into messages.
    QByteArray PassedOn() const { return Payloads(probe, 0x1002).join(); }
    SWORD InputLevel(UBYTE input) const { return core->GetInputMixer()->GetChannelLevel(input); }

    // The order of the members matters, since they are destroyed in reverse: the data tree
    // outlives everything that uses its files, and configuration and links outlive the core that
    // was given their addresses.
    vxtest::cTemporaryDataTree tree;
    vxtest::cTestRuntime runtime;
    vxaudiotest::cDSPRack rack;
    sMixerConfigurationSettings configuration;
    sInputConfigurationSettings links;
    std::unique_ptr<cBatteryBackedSRAMManager> sram;
    std::unique_ptr<cAudioCoreDM> core;
    cFakeMIDITransport transport;
    cFakePreamps preamps;
    cRecordingProbe probe { "Probe", 6 };
    std::unique_ptr<cStageBoxMIDIManager> manager;
};

// Channel codes used throughout, as the rows and expected bytes show: FX sends from 0, FX returns
// from 8, DCAs from 16 (10 hex), inputs from 32 (20 hex) and mixes from 96 (60 hex).
class tst_stageboxmidi : public QObject
{
    Q_OBJECT

private slots:
    // Preamps 0-47 are the stage box's, 48-51 the surface's four; each is set through its analogue
    // input, so the setting is kept and informed.
    void thePreampNumbersReachTheirAnalogueInputs()
    {
        vxtest::cTestRuntime runtime;
        cUSBManager usb("/dev/vx_usb_dsp");
        cQuorlMasterNodeDriver remote(&usb, nullptr);
        cKivSurfaceMicPreDriver local(nullptr, nullptr);
        cStageBoxPreampPorts preamps(&remote, &local);
        cRecordingProbe watcher("Watcher", 2);
        // Watches the gain of the surface's second input, which preamp 49 must reach: 49 - 48 = 1.
        runtime.Subscribe(*local.GetAnalogueInput(1), MethodOf(cParameterIndex(cAnalogueInput::P_GAIN)), watcher,
                          kFirstParameterMethod);

        preamps.SetPreampGain(49, 0x1000);
        preamps.SetPad(50, true);
        preamps.SetPhantomPower(10, true);
        preamps.SetPreampGain(52, 0x2000);
        runtime.Drain();
        QCOMPARE(local.GetAnalogueInput(1)->GetGain(), SWORD(0x1000));
        // One write, one message: the setting went through the input's parameter and its
        // subscribers heard of it.
        QCOMPARE(watcher.Count(kFirstParameterMethod), 1);
        QVERIFY(preamps.GetPad(50) && local.GetAnalogueInput(2)->GetPad());
        QVERIFY(preamps.GetPhantomPower(10) && remote.GetAnalogueInput(10)->GetPhantomPower());
        QVERIFY(remote.GetPhantomPower(10));
        // Preamp 52 is past the last number. Setting its gain above had no effect, and reading it
        // gives off.
        QVERIFY(!preamps.GetPad(52) && !preamps.GetPhantomPower(48));
        // The last stage-box input, just below the border at 48, keeps its default, so no write
        // for 49 or 52 ended up there.
        QCOMPARE(remote.GetAnalogueInput(47)->GetGain(), cAnalogueInput::kDefaultGain);
    }

    void anNRPNSetsAFaderAtTheNextTick_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Controller 63 hex carries the channel code (20, input 0), 62 the parameter (17, the
        // fader) and 06 the value 64. The second row leaves out the repeated b0 and must have the
        // same effect.
        QTest::newRow("explicit status") << Hex("b06320b06217b00664");
        QTest::newRow("running status") << Hex("b0632062170664");
    }

    void anNRPNSetsAFaderAtTheNextTick()
    {
        QFETCH(QByteArray, bytes);
        sStageBoxRig rig;
        const SWORD before = rig.InputLevel(0);
        rig.transport.Receive(bytes);
        QCOMPARE(rig.InputLevel(0), before); // nothing until the tick
        rig.runtime.TickPass();
        // The seven-bit value is scaled in steps of 129 from 4A00 hex: 18944 + 129 * 100 = 31844,
        // which is 7C64 hex.
        QCOMPARE(rig.InputLevel(0), UWORDToSWORD(0x7C64));
        // An NRPN that was taken is not passed on as well.
        QVERIFY(rig.PassedOn().isEmpty());
        QVERIFY(rig.transport.mSent.isEmpty()); // not transmitted back
        // The same from the network, with its own address registers.
        rig.OffNode(Hex("b06321b06217b0067f"));
        rig.runtime.TickPass();
        // The greatest value gives 18944 + 129 * 127 = 35327, one below 8A00 hex, the top of the
        // law.
        QCOMPARE(rig.InputLevel(1), UWORDToSWORD(0x4A00 + 129 * 127));
    }

    void levelsAreTransmittedInSevenBits_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("value");
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("just above off") << 0x49FF << 1;
        QTest::newRow("bottom of the law") << 0x4A00 << 0;
        // The scale used for receiving, turned round: 4A81 is 129 above 4A00 and so one step.
        QTest::newRow("one step") << 0x4A81 << 1;
        // 8A00 - 4A00 is 16384, and 16384 / 129 is a little over 127. Higher levels are held at
        // 127, as the value has to fit into seven bits.
        QTest::newRow("top") << 0x8A00 << 127;
        QTest::newRow("above the top") << 0xFFFF << 127;
    }

    void levelsAreTransmittedInSevenBits()
    {
        QFETCH(int, level);
        QFETCH(int, value);
        QCOMPARE(int(cStageBoxMIDIManager::LevelToMIDI(UWORD(level))), value);
    }

    void mixerChangesAreTransmittedToThePortAndTheNetwork()
    {
        sStageBoxRig rig;
        cInputMixer& inputs = *rig.core->GetInputMixer();
        // Levels travel high byte first, so this sets input 2 to 8A00, the top.
        rig.runtime.Post(vxtest::MakeMessage(inputs.GetHandle(), cInputMixer::kFaderBase + 2, { 0x8A, 0x00 }));
        rig.runtime.Post(vxtest::MakeMessage(inputs.GetHandle(), cInputMixer::kMuteBase + 2, { 1 }));
        rig.runtime.Drain();
        // The status byte is sent once per group and the rest relies on running status. A mute is
        // a pair of note ons for code 22 hex (32 + 2): velocity 7f for on, then velocity 0 as the
        // release.
        const QByteArray expected = Hex("b06322621706" "7f" "9022" "7f" "2200");
        QCOMPARE(rig.transport.mSent, expected);
        QCOMPARE(rig.PassedOn(), expected);
        rig.transport.mSent.clear();
        // Direct calls, so nothing needs draining. Unmuting sends velocity 3f instead of 7f, for
        // code 13 hex, which is 16 + 3.
        rig.manager->SendDCAMute(3, false);
        rig.manager->SendMixSendLevel(1, 4, 0);
        // The mix goes into controller 63 (60 + 1) and the row into 62 (20 + 4), both hex. b0 is
        // written again because the mute before it changed the running status.
        QCOMPARE(rig.transport.mSent, Hex("9013" "3f" "1300" "b06361622406" "00"));
    }

    void mutesComeAsNoteOn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("mutes");
        QTest::addColumn<QByteArray>("passedOn");
        // Code 25 hex is input 5. A velocity of 40 or more mutes and 1 to 3f unmutes.
        QTest::newRow("on") << Hex("902540") << 1 << QByteArray();
        // Velocity 0 is the release that follows a mute. It changes nothing, but belongs to the
        // protocol and so is not passed on.
        QTest::newRow("velocity 0 is consumed") << Hex("902500") << 0 << QByteArray();
        QTest::newRow("no channel") << Hex("90557f") << 0 << Hex("90557f");
        QTest::newRow("other MIDI channel") << Hex("912540") << 0 << Hex("912540");
    }

    void mutesComeAsNoteOn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, mutes);
        QFETCH(QByteArray, passedOn);
        sStageBoxRig rig;
        cInputMixer& inputs = *rig.core->GetInputMixer();
        cRecordingProbe page("Page");
        // Subscribed to the input mixer itself, so the count shows changes that arrived there and
        // not merely what the manager understood.
        rig.runtime.Subscribe(inputs, cInputMixer::kMuteBase + 5, page, 0x1000);
        rig.Receive(bytes);
        QCOMPARE(page.Count(0x1000), mutes);
        QCOMPARE(rig.PassedOn(), passedOn);
        if (mutes) {
            // The highest velocity that still unmutes. The second message proves a change, since
            // the input was muted just before.
            rig.Receive(Hex("90253f"));
            QCOMPARE(page.Count(0x1000), 2);
        }
    }

    void nrpnsTheTargetDoesNotTakeArePassedOn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("consumed");
        // Whether an NRPN is taken depends on target and parameter together: a DCA has neither a
        // main assignment nor a DCA membership, so those are passed on, while 40 hex and a DCA
        // number in the value is taken for an input.
        QTest::newRow("main assignment of a DCA") << Hex("b06310b06218b0067f") << false;
        QTest::newRow("DCA membership of a DCA") << Hex("b06310b06240b00645") << false;
        QTest::newRow("send row 30") << Hex("b06320b0623eb00640") << false;
        // A DCA number out of range does not make it foreign: the parameter exists for an input,
        // so it is consumed without being passed on.
        QTest::newRow("DCA membership beyond 16") << Hex("b06320b06240b0067f") << true;
        QTest::newRow("DCA membership 5") << Hex("b06320b06240b00645") << true;
        QTest::newRow("send level of a mix row 25") << Hex("b06360b06239b00640") << true;
    }

    void nrpnsTheTargetDoesNotTakeArePassedOn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, consumed);
        sStageBoxRig rig;
        rig.Receive(bytes);
        rig.runtime.TickPass();
        // Looks for the data entry part b0 06 alone; whether the address controllers before it
        // were passed on is left open.
        QCOMPARE(rig.PassedOn().contains(Hex("b006")), !consumed);
    }

    void pitchBendSetsPreampGains()
    {
        sStageBoxRig rig;
        // The first data byte is the preamp number and the second the gain, so this sets 51, then
        // 0, then tries 52.
        rig.Receive(Hex("e0337fe00040e0347f"));
        QCOMPARE(rig.preamps.mGains, (std::map<UBYTE, SWORD> { { 0, 8375 }, { 51, 15360 } }));
        QCOMPARE(rig.PassedOn(), Hex("e0347f"));
    }

    void polyPressureSelectsAChannelOnce()
    {
        sStageBoxRig rig;
        rig.Receive(Hex("a02001"));
        // Code 20 hex is the first input; the selection record is type 1, number 0, index 0.
        QCOMPARE(Payloads(rig.probe, 0x1004), QList<QByteArray> { Hex("010000") });
        rig.Receive(Hex("a02001"));
        // Selecting what is selected already informs nobody.
        QCOMPARE(Payloads(rig.probe, 0x1004).size(), 1);
        // Pressure 0: the main mix.
        rig.Receive(Hex("a02000"));
        QCOMPARE(Payloads(rig.probe, 0x1004).back(), Hex("090000"));
        // A page's selection is transmitted as Poly Pressure.
        rig.runtime.Post(vxtest::MakeMessage(rig.manager->GetHandle(), cStageBoxMIDIManager::kSelectionMethod,
                                             { STRIP_DCA, 2 }));
        rig.runtime.Drain();
        // Code 12 hex is DCA 2 (16 + 2), with pressure 1 for selected.
        QCOMPARE(rig.transport.mSent, Hex("a01201"));
        // The selection record is type, number, index: passed on with the index this manager
        // derives, also when the writer left it out.
        QCOMPARE(Payloads(rig.probe, 0x1004).back(), Hex("0d0202"));

        // The linked bank switcher manager writes its current mix, all three bytes: taken without a report.
        cReportCapture reports;
        rig.runtime.Post(vxtest::MakeMessage(rig.manager->GetHandle(), cStageBoxMIDIManager::kSelectionMethod,
                                             { STRIP_MAIN_LR, 0, 0 }));
        rig.runtime.Drain();
        QCOMPARE(rig.manager->GetSelection().mStripType, STRIP_MAIN_LR);
        QCOMPARE(Payloads(rig.probe, 0x1004).back(), Hex("090000"));
        QCOMPARE(reports.Errors(), QStringList());

        // A strip type outside the strip types is stored and passed on (its index is its number);
        // with no channel code it transmits nothing. Bytes past the record are cut and a written
        // index gives way to the derived one.
        const QByteArray sent = rig.transport.mSent;
        // The type 40 is 28 hex in the record informed below, followed by the number 7 and the
        // same 7 as index.
        rig.runtime.Post(vxtest::MakeMessage(rig.manager->GetHandle(), cStageBoxMIDIManager::kSelectionMethod, { 40, 7 }));
        rig.runtime.Drain();
        QCOMPARE(rig.transport.mSent, sent);
        QCOMPARE(int(rig.manager->GetSelection().mStripType), 40);
        QCOMPARE(Payloads(rig.probe, 0x1004).back(), Hex("280707"));
        QCOMPARE(reports.Errors(), QStringList());
        rig.runtime.Post(vxtest::MakeMessage(rig.manager->GetHandle(), cStageBoxMIDIManager::kSelectionMethod,
                                             { STRIP_DCA, 3, 0x77, 0xFF }));
        rig.runtime.Drain();
        // This time one message is sent, for DCA 3; the written index 77 hex has no influence on
        // it.
        QCOMPARE(rig.transport.mSent, sent + Hex("a01301"));
        QCOMPARE(Payloads(rig.probe, 0x1004).back(), Hex("0d0303"));
        QVERIFY(reports.HasError(QStringLiteral("MIDI Manager: parameter 0x1004 takes 3 bytes, got 4; cut")));
    }

    // The channel and the selection are values: written again as they are held, they are told to
    // nobody.
    void aValueWrittenAgainIsToldToNobody_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("channel") << int(cMIDIManager::kChannelMethod) << Hex("05");
        // Written with the index the manager would derive itself, so that what is told equals what
        // was written.
        QTest::newRow("selection") << int(cStageBoxMIDIManager::kSelectionMethod) << Hex("0d0202");
    }
    void aValueWrittenAgainIsToldToNobody()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        sStageBoxRig rig;
        // The selection is subscribed by the rig already. The probe is read below with the
        // manager's own method number, so its method for the channel has to be the same, 0x1001.
        rig.runtime.Subscribe(*rig.manager, cMIDIManager::kChannelMethod, rig.probe, 0x1001);
        // The sender 0x44 is not the probe: a writer is not told its own accepted value, so with
        // the probe as sender the first write would not show.
        const auto write = [&] {
            rig.runtime.Post(
                vxtest::MakeMessage(rig.manager->GetHandle(), UWORD(method), vxmiditest::Vector(written), 0x44));
            rig.runtime.Drain();
        };
        write();
        const QList<QByteArray> told = Payloads(rig.probe, UWORD(method));
        QVERIFY(!told.isEmpty());
        QCOMPARE(told.back(), written);
        write();
        // Compares the whole history, so the second write must have added nothing.
        QCOMPARE(Payloads(rig.probe, UWORD(method)), told);
    }

    void channelCodesFollowTheConfiguration()
    {
        const sMixerConfigurationSettings configuration = vxaudiotest::TestConfiguration();
        // 2 mono and 1 stereo FX send.
        QCOMPARE(cStageBoxMIDIManager::CodeToKey(1, configuration).mStripType, STRIP_MONO_FX_SEND);
        QCOMPARE(cStageBoxMIDIManager::CodeToKey(2, configuration).mStripType, STRIP_STEREO_FX_SEND);
        // Sends take the codes 0 to 2 here, mono ones first, so 3 has no strip.
        QCOMPARE(cStageBoxMIDIManager::CodeToKey(3, configuration).mStripType, STRIP_NONE);
        QCOMPARE(cStageBoxMIDIManager::CodeToKey(80, configuration).mStripType, STRIP_NONE);
        // A code from each group and from its borders: 79 is input 47 (32 + 47), the last before
        // the empty 80, and 96 is the first mix. Turning a code into a key and back must give the
        // same code.
        for (UBYTE code : { UBYTE(0), UBYTE(2), UBYTE(9), UBYTE(20), UBYTE(79), UBYTE(96), UBYTE(100) }) {
            const sChannelStripKey key = cStageBoxMIDIManager::CodeToKey(code, configuration);
            // Starts with a value that is none of the codes tried, so a result that was not
            // written would be noticed.
            UBYTE back = 0xFF;
            QVERIFY(cStageBoxMIDIManager::KeyToCode(key, configuration, back));
            QCOMPARE(back, code);
        }
        cReportCapture reports;
        UBYTE code = 0;
        // The index counts from 0, so 1 would be a second stereo send; the configuration has one.
        QVERIFY(!cStageBoxMIDIManager::KeyToCode({ STRIP_STEREO_FX_SEND, 1 }, configuration, code));
        QVERIFY(reports.HasError(QStringLiteral("Stereo FX Send Channel 1 does not exist")));
    }

    void sysExReadsAndWritesNamesAndPreamps()
    {
        sStageBoxRig rig;
        cReportCapture reports;
        rig.Receive(SysEx(3, QByteArray(1, char(32)) + "Kick"));
        // Names are filled with blanks to eight characters, and the reply below carries the blanks
        // too.
        QCOMPARE(QByteArray(rig.core->GetChannelName(STRIP_INPUT, 0)), QByteArray("Kick    "));
        rig.Receive(SysEx(1, QByteArray(1, char(32))));
        QCOMPARE(rig.transport.mSent, SysEx(2, QByteArray(1, char(32)) + "Kick    "));

        rig.transport.mSent.clear();
        // Four messages in one go, handled in order: set the pad of 5, set phantom power of 51,
        // ask for the pad of 5, ask for phantom power of 52. The answer can hold the new pad
        // because the setting comes first.
        rig.Receive(SysEx(9, Hex("0540")) + SysEx(12, Hex("337f")) + SysEx(7, Hex("05")) + SysEx(10, Hex("34")));
        QVERIFY(rig.preamps.GetPad(5));
        QVERIFY(rig.preamps.GetPhantomPower(51));
        // The one answer is for the pad, 7f for on. Setting is not answered, and the question
        // about 52 gets no reply.
        QCOMPARE(rig.transport.mSent, SysEx(8, Hex("057f")));
        QVERIFY(rig.PassedOn().endsWith(SysEx(10, Hex("34")))); // no preamp 52

        // Another channel, an invalid character: not taken.
        QByteArray otherChannel = SysEx(3, QByteArray(1, char(33)) + "Snare");
        // Index 8 is the channel byte: F0, three bytes of maker ID and four fixed bytes come
        // before it. The index would have to move if the header changed.
        otherChannel[8] = 1;
        rig.Receive(otherChannel);
        // The r ends the escape \x01; a letter from a to f in its place would be read as part of
        // it.
        rig.Receive(SysEx(3, QByteArray(1, char(33)) + "Sn\x01re"));
        QVERIFY(reports.HasError(QStringLiteral("Error in MIDI string: String contains invalid character '\x01'")));
        QCOMPARE(QByteArray(rig.core->GetChannelName(STRIP_INPUT, 1)), QByteArray("2")); // unchanged
    }

    // A MIDI channel above 15, written by a page or a peer, is reported with "MIDI Channel Out of
    // range" and stored as 0, also across a restart; 0 is told to the writer and the others. A
    // channel within 0 to 15 is kept as written and told the others only.
    void aChannelPastFifteenIsStoredAsZero_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("stored");
        QTest::newRow("16") << 16 << 0;
        QTest::newRow("255") << 255 << 0;
        QTest::newRow("15") << 15 << 15;
    }
    void aChannelPastFifteenIsStoredAsZero()
    {
        QFETCH(int, written);
        QFETCH(int, stored);
        sStageBoxRig rig;
        // Starts from 5 so that a stored 0 is a change: a value equal to the one held would be
        // told to nobody.
        rig.runtime.Post(vxtest::MakeMessage(rig.manager->GetHandle(), cMIDIManager::kChannelMethod, { 5 }));
        rig.runtime.Drain();
        // Made after the 5 was delivered, so both probes see nothing but the write under test.
        cRecordingProbe page("MIDI Page");
        cRecordingProbe writer("MIDI Writer");
        rig.runtime.Subscribe(*rig.manager, cMIDIManager::kChannelMethod, page, 0x1001);
        rig.runtime.Subscribe(*rig.manager, cMIDIManager::kChannelMethod, writer, 0x1001);
        cReportCapture reports;
        rig.runtime.Post(vxtest::MakeMessage(rig.manager->GetHandle(), cMIDIManager::kChannelMethod,
                                             { UBYTE(written) }, writer.GetHandle()));
        rig.runtime.Drain();
        QCOMPARE(int(rig.manager->GetMIDIChannel()), stored);
        const QByteArray told(1, char(stored));
        QCOMPARE(Payloads(page, 0x1001), QList<QByteArray> { told });
        // The writer hears of it just when the stored value differs from its own; otherwise it
        // would go on showing 16 or 255.
        QCOMPARE(Payloads(writer, 0x1001), written == stored ? QList<QByteArray> {} : QList<QByteArray> { told });
        QCOMPARE(reports.Errors().size(), written == stored ? 0 : 1);
        QCOMPARE(reports.HasError(QStringLiteral("MIDI Channel Out of range")), written != stored);
        // The rebuilt manager has nothing but the battery-backed file to take the channel from.
        rig.Restart();
        QCOMPARE(int(rig.manager->GetMIDIChannel()), stored);
    }

    void theChannelIsKeptAndCheckedAndTheMatcherSeesEveryByte()
    {
        sStageBoxRig rig;
        cReportCapture reports;
        rig.runtime.Post(vxtest::MakeMessage(rig.manager->GetHandle(), cMIDIManager::kChannelMethod, { 3 }));
        rig.runtime.Drain();
        QCOMPARE(rig.manager->GetMIDIChannel(), UBYTE(3));

        // Patterns B0 07 FF (1) and B0 07 10 (2): both fire on B0 07 10, only 1 on B0 07 11.
        cMasterMIDIStripMatcher& matcher = *rig.manager->GetStripMatcher();
        // Wide enough for the method numbers 0x1101 and 0x1102, which are 257 and 258 past 0x1000.
        cRecordingProbe surface("Surface", 512);
        rig.runtime.Post(vxtest::MakeMessage(matcher.GetHandle(), 0x1001, { 3, 0xB0, 0x07, 0xFF }));
        rig.runtime.Post(vxtest::MakeMessage(matcher.GetHandle(), 0x1002, { 3, 0xB0, 0x07, 0x10 }));
        rig.runtime.Drain();
        rig.runtime.Subscribe(matcher, 0x1101, surface, 0x1101);
        rig.runtime.Subscribe(matcher, 0x1102, surface, 0x1102);
        // These bytes are on MIDI channel 0 while the manager is set to 3: the matcher works on
        // the raw stream and is not bound to the manager's channel.
        rig.Receive(Hex("b00710"));
        rig.OffNode(Hex("b00711"));
        QCOMPARE(Payloads(surface, 0x1101), (QList<QByteArray> { Hex("10"), Hex("11") }));
        // Pattern 2 has no wildcard and fires for 10 alone.
        QCOMPARE(Payloads(surface, 0x1102).size(), 1);
    }

    void midiClockGivesTheTempo()
    {
        sStageBoxRig rig;
        ULONG now = 1000;
        // The test's own clock replaces the real one, so the intervals are exactly 25 ms whatever
        // the speed of the machine.
        rig.manager->SetClock([&now] { return now; });
        // Clocks 1 to 23 fall at 1000 to 1550 ms, and now stands at 1575 for the next one. There
        // are 24 clocks to a beat, and no tempo is given yet.
        for (int clock = 1; clock <= 23; ++clock, now += 25)
            rig.OffNode(Hex("f8"));
        QVERIFY(Payloads(rig.probe, 0x1005).isEmpty());
        rig.OffNode(Hex("f8")); // 23 intervals of 25 ms
        now += 25;
        rig.OffNode(Hex("f8")); // 24 intervals
        // The 24th clock gives 60000 / 575 ms = 104 (68 hex) from 23 intervals; the 25th has the
        // full beat of 600 ms and gives 100 (64 hex).
        QCOMPARE(Payloads(rig.probe, 0x1005), (QList<QByteArray> { Hex("0068"), Hex("0064") }));
        QCOMPARE(rig.manager->GetTempo(), UWORD(100));
    }

    void fxReturnsAndSendsAreReachedThroughTheirMixers()
    {
        sStageBoxRig rig;
        cFXMixer* returns = rig.core->GetFXMixerDriver(1) ? rig.core->GetFXMixerDriver(1)->GetFXMixer() : nullptr;
        cFXSendMixer* sends = rig.core->GetFXSendMixerDriver(1) ? rig.core->GetFXSendMixerDriver(1)->GetMixer() : nullptr;
        // Both mixers may be null by the lookups above, so this stops the test before they are
        // used.
        QVERIFY(returns && sends);
        // FX return 3 (code 11) is input 2 of FX return mixer 1; FX send 3 (code 3) is send 1 of FX
        // send mixer 1.
        rig.Receive(Hex("b0630bb06217b00664" "b06303b06217b00664"));
        // The value 64 hex goes through the same scale as for an input fader and gives 7C64 again.
        QCOMPARE(returns->GetChannelLevel(2), UWORDToSWORD(0x7C64));
        QCOMPARE(sends->GetLevel(1), UWORDToSWORD(0x7C64));
        // The mixers report their own changes back in the protocol.
        rig.transport.mSent.clear();
        rig.runtime.Post(vxtest::MakeMessage(returns->GetHandle(), cFXMixer::kMuteBase + 2, { 1 }));
        rig.runtime.Drain();
        // Input 2 of return mixer 1 is turned back into code 0b hex (11), and the mute is sent as
        // the usual pair of velocity 7f and 0.
        QCOMPARE(rig.transport.mSent, Hex("900b7f0b00"));
    }

    void withoutAMixMixerMixChangesAreDropped()
    {
        sStageBoxRig rig(false);
        // A fader and a mute for the first mix, code 60 hex. Both belong to the protocol, so they
        // are consumed although there is no mixer to take them.
        rig.Receive(Hex("b06360b06217b00640" "906040"));
        QVERIFY(rig.PassedOn().isEmpty());
        rig.runtime.TickPass();
    }
};

VX_TEST_CLASS(tst_stageboxmidi)

} // namespace tst_stageboxmidi

#include "tst_stageboxmidi.moc"
