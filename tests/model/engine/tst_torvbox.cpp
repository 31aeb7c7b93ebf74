#include "model/audio/audiocoredm.h"
#include "model/audio/inputmixer.h"
#include "model/channels/channelmapper.h"
#include "model/channels/channelmapperusbdriver.h"
#include "model/devices/clocksourceselector.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ethernetlinkstatusdriver.h"
#include "model/devices/kivsurfacemicpredriver.h"
#include "model/devices/optioncardmanager.h"
#include "model/devices/quorlmasternodedriver.h"
#include "model/devices/ostranedsps.h"
#include "model/devices/usbdriverbase.h"
#include "model/devices/usbdriverdsp.h"
#include "model/devices/usbmanager.h"
#include "model/engine/dspdiagnosticmanager.h"
#include "model/fx/fxunitset.h"
#include "model/engine/enginetesthelpers.h"
#include "model/engine/torvbox.h"
#include "model/engine/torvidentification.h"
#include "model/midi/mididriver.h"
#include "model/midi/stageboxmidimanager.h"
#include "model/midi/tcpmidiserver.h"
#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/sceneenvironment.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/discovery/findme.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/files/userprofilemanager.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace tst_torvbox {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cScriptedUSBPort;

// Every process-wide pointer the container fills is empty again.
bool EngineGlobalsAreNull()
{
    if (gTorvIdentification || gOstraneDSPs)
        return false;
    for (cDSPM5637x* dsp : gDSPTable) {
        if (dsp)
            return false;
    }
    return true;
}

bool IsRegistered(const char* name)
{
    return GetRegistryRouter()->FindObject(name) != nullptr;
}

QByteArray Payload(const cVXNetMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
}

// A polled driver that counts its service steps (on whatever thread the manager runs them).
class cCountingDriver : public cUSBDriverBase
{
public:
    explicit cCountingDriver(cUSBManager* manager)
        : cUSBDriverBase(manager)
    {
        AddToManager(40, 1);
    }
    ~cCountingDriver() override { RemoveFromManager(); }
    bool USBSetup() override { return TakePollDue(); }
    void Service() override { mServices.fetch_add(1); }
    std::atomic<int> mServices { 0 };
};

// Runs the DSP-diagnostics read of `count` words and waits for its answer.
void ReadThroughDiagnostics(vxtest::cTestRuntime& runtime, cTorvBox& box, cRecordingProbe& requester, ULONG count)
{
    std::vector<UBYTE> payload { 11, 1, 0, 0, 0, 0 };
    for (int shift = 24; shift >= 0; shift -= 8)
        payload.push_back(UBYTE(count >> shift));
    runtime.Post(vxtest::MakeMessage(box.GetDspDiagnosticManager()->GetHandle(), 0x1000, payload,
                                     requester.GetHandle()));
}

class tst_torvbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<vxenginetest::cTemporaryDataTree> mTree;

private slots:
    void init()
    {
        mTree = std::make_unique<vxenginetest::cTemporaryDataTree>();
        QVERIFY(mTree->IsValid());
    }

    void cleanup()
    {
        QVERIFY(EngineGlobalsAreNull());
        mTree.reset();
    }

    void theEditorsEngineOpensNoPortAndLeavesNoGlobalBehind()
    {
        vxtest::cTestRuntime runtime;
        cReportCapture reports;
        auto box = std::make_unique<cTorvBox>(nullptr, cTorvBox::kEditorMode);

        QCOMPARE(box->GetConstructionStopped(), 0);
        QVERIFY(!box->HasDeviceError());
        QCOMPARE(QByteArray(box->GetUSBVersionString()), QByteArray("No Device"));
        QCOMPARE(reports.Events().filter(QStringLiteral("Program DSPs")).size(), 1);

        // The battery-backed state file, at its full size.
        const QFileInfo sram(GetAudioCoreSRAMFile());
        QVERIFY(sram.exists());
        QVERIFY(sram.absoluteFilePath().endsWith(QStringLiteral("/Data/SRAM/Audio Core SRAM")));
        QCOMPARE(sram.size(), qint64(524288));

        // What the editor's engine has built.
        QVERIFY(gTorvIdentification);
        QCOMPARE(gTorvIdentification, box->GetIdentification());
        QVERIFY(gOstraneDSPs);
        for (cDSPM5637x* dsp : gDSPTable)
            QVERIFY(dsp);
        QVERIFY(IsRegistered("Torv Box Identification"));
        QVERIFY(IsRegistered("DSP Diagnostic Manager"));
        QVERIFY(IsRegistered("User Profile Manager"));
        // The scene memory: the patch manager with its recall filters, the scene safes, and the
        // default recall filter written by the temporary instance (which is gone again).
        QVERIFY(IsRegistered("Patch Manager"));
        QCOMPARE(static_cast<void*>(gTorvIdentification->GetPatchManager()), static_cast<void*>(box->GetPatchManager()));
        QVERIFY(IsRegistered("Scene safe manager"));
        QVERIFY(IsRegistered("Recall Filter manager"));
        QVERIFY(IsRegistered("Scenes Page Recall Filter manager"));
        QVERIFY(!IsRegistered("TemporaryDefaultRecallFilterManager"));
        QCOMPARE(QFileInfo(GetDataFolder() + QStringLiteral("DefaultSceneFilter.def")).size(), qint64(1240));
        QVERIFY(QFileInfo::exists(GetPatchMapFile()));
        QCOMPARE(GetSceneEngine(), static_cast<cSceneEngineInterface*>(box.get()));
        QVERIFY(box->GetPatchManager()->GetRecallFilter());
        QVERIFY(box->GetUSBManager()->IsActive());
        QCOMPARE(QByteArray(gTorvIdentification->GetName()), QByteArray("Dravo Editor"));

        // No discovery answerer and no MIDI-over-TCP server: this process holds no listening TCP
        // socket (port 51325 or any other) and no UDP socket at all.
        QVERIFY(!box->GetFindMe());
        QVERIFY(!box->GetTCPMidiServerThread());
        QVERIFY(vxenginetest::OwnPorts("tcp", true).isEmpty());
        QVERIFY(vxenginetest::OwnPorts("tcp6", true).isEmpty());
        QVERIFY(vxenginetest::OwnPorts("udp", false).isEmpty());
        QVERIFY(vxenginetest::OwnPorts("udp6", false).isEmpty());
        box->StopTCPMidiServerThread();
        box->UpdateFindMeName();
        box->InitialiseSafes();

        box.reset();
        QVERIFY(EngineGlobalsAreNull());
        QVERIFY(!IsRegistered("Torv Box Identification"));
        QVERIFY(!IsRegistered("DSP Diagnostic Manager"));
        QVERIFY(!IsRegistered("User Profile Manager"));
        QVERIFY(!IsRegistered("Patch Manager"));
        QVERIFY(!IsRegistered("Scene safe manager"));
        QVERIFY(!GetSceneEngine());
        QCOMPARE(QFileInfo(GetAudioCoreSRAMFile()).size(), qint64(524288));
    }

    // The build order fixes where each object's battery-backed state sits. This table is the
    // order: every step's SRAM bytes, back to back from the start of the file. A later object
    // goes into its own step (and this table) and nowhere else.
    void sramRegionsFollowTheBuildOrder()
    {
        const std::map<eTorvBoxBuildStep, std::size_t> kStepBytes = {
            { BUILD_BOX_IDENTIFICATION, 37 }, // markers, mixer configuration, stereo links
            // The master node's markers, link mask and configuration; its 48 analogue inputs.
            { BUILD_REMOTE_AUDIO_MASTER_NODE, 2 + 3 + 1 + 2 + 48 * 8 },
            { BUILD_MIDI_MANAGER, 2 + 1 + 2 },           // markers and the MIDI channel
            { BUILD_OPTION_CARD_AND_CLOCK, 2 + 4 + 2 }, // markers and the clock source
            { BUILD_SURFACE_MIC_PRES, 4 * 8 }, // four analogue inputs: markers, gain, pad, phantom power
            // The audio core: the input side (its size is checked by the audio core's tests, from
            // the name and colour managers with the four FX return mixers 2 + 4 x 624 + 2 and FX send
            // mixers 56 to the FX return equalisers), the mix side of the engine's configuration
            // (8 mono groups, 6 mono and 3 stereo aux, main LR: 20 mix channels of 868 bytes, 30 send
            // source selects of 9) and what follows it (the tap tempo 7 and eight FX managers 126,
            // the channel mapper with its output polarity, the globals, four scene safe manager
            // instances, the talkback attenuator, the automatic mic mixer, the channel selector's
            // markers and flag).
            { BUILD_AUDIO_CORE,
              (213 * 10 + 13 * 4 + 16 + 151 + 228 + 2 + 48 * 624 + 2 + 4 * (2 + 4 * 624 + 2) + 4 * 56 + 2 + 20 * 780
               + 2 + 13 + 9 + 33 + 48 + 10 + 48 * 395 + 1872)
                  + (20 * 868 + 30 * 9)
                  + (7 + 8 * 126 + (2 + 469 * 8 + 41 + 2 + 156) + 75 + 4 * 1234 + 9 + (2 + 357 + 2) + (2 + 1 + 2)) },
        };
        vxtest::cTestRuntime runtime;
        cTorvBox box(nullptr, cTorvBox::kEditorMode);

        std::size_t offset = 0;
        for (int i = 0; i < kNumberOfTorvBoxBuildSteps; ++i) {
            const eTorvBoxBuildStep step = eTorvBoxBuildStep(i);
            const cTorvBox::sBuildStepRecord& record = box.GetBuildStepRecord(step);
            QVERIFY2(record.mRan, cTorvBox::GetBuildStepName(step));
            QCOMPARE(record.mSRAMStart, offset);
            const auto expected = kStepBytes.find(step);
            QCOMPARE(record.mSRAMEnd - record.mSRAMStart, expected == kStepBytes.end() ? 0 : expected->second);
            offset = record.mSRAMEnd;
        }
        QCOMPARE(box.GetSRAMManager()->GetAllocatedSize(), offset);
        // The identification's regions start the file.
        const UBYTE* configuration = reinterpret_cast<const UBYTE*>(&gTorvIdentification->GetMixerConfiguration());
        QVERIFY(box.GetSRAMManager()->Contains(configuration - 2));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(configuration), 9), QByteArray::fromHex("000108000603010100"));


        // The digital outputs of ports 12 and 13 hold two places in the USB manager while the box
        // is built and give them back at its end.
        const int before = box.GetBuildStepRecord(BUILD_SURFACE_MIC_PRES).mUSBDrivers;
        QCOMPARE(box.GetBuildStepRecord(BUILD_DIGITAL_OUTPUTS).mUSBDrivers, before + 2);
        const int beforeRelease = box.GetBuildStepRecord(BUILD_USER_PROFILE_MANAGER).mUSBDrivers;
        QCOMPARE(box.GetBuildStepRecord(BUILD_RELEASE_DIGITAL_OUTPUTS).mUSBDrivers, beforeRelease - 2);
        QCOMPARE(int(box.GetUSBManager()->GetDriverCount()), beforeRelease - 2);
    }

    // The remote-audio devices are told the names of the channels patched to the remote outputs;
    // the MIDI manager's clock reaches the tap tempo.
    void theEnginesDevicesAreGivenTheAudioCore()
    {
        vxtest::cTestRuntime runtime;
        cTorvBox box(nullptr, cTorvBox::kEditorMode);
        cAudioCoreDM& core = *box.GetAudioCoreDM();
        const cQuorlChannelNames* names = box.GetMasterNodeDriver()->WithDeviceManager(
            [](cQuorlDeviceManager& devices) { return devices.GetChannelNames(); });
        QVERIFY(names != nullptr);
        QVERIFY(box.GetMIDIManager()->GetTargets().mTapTempo != nullptr);
        QCOMPARE(box.GetMIDIManager()->GetTargets().mTapTempo, core.GetFXUnits()->GetTapTempo());

        // Remote output 21 (name index 1) carries input 5, output 22 nothing.
        cChannelMapper& mapper = *core.GetChannelMapper();
        const cAudioSourceTable& outputs = mapper.GetTable(MAPPER_REMOTE_OUTPUTS);
        std::vector<UBYTE> table;
        for (UBYTE k = 0; k < outputs.Size(); ++k) {
            sAudioSource source = outputs.Get(k);
            if (k == 21)
                source = { SOURCE_DIRECT_OUTPUTS, 4 };
            else if (k == 22)
                source = { SOURCE_MUTED_CHANNEL, 0 };
            table.push_back(static_cast<UBYTE>(source.mSourceType));
            table.push_back(source.mSourceNumber);
        }
        vxtest::cRecordingProbe sender("Sender");
        runtime.Post(vxtest::MakeMessage(mapper.GetHandle(), MethodOf(cParameterIndex(cChannelMapper::P_REMOTE_OUTPUTS)), table,
                                         sender.GetHandle()));
        runtime.Drain();
        core.SetChannelName(STRIP_INPUT, 4, "Kick Drum One");

        UBYTE name[8];
        UBYTE type = 0;
        UBYTE number = 0;
        names->GetChannelNameRecord(1, name, type, number);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(name), 8), QByteArray("Kick Dru"));
        QCOMPARE(int(type), int(SOURCE_DIRECT_OUTPUTS));
        QCOMPARE(int(number), 4);
        names->GetChannelNameRecord(2, name, type, number);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(name), 8), QByteArray(8, '\0'));
        QCOMPARE(int(type), int(SOURCE_MUTED_CHANNEL));
    }

    void theEnginesAudioCoreBuildsTheMixingModelAndLetsTheConnectionManagerLink()
    {
        vxtest::cTestRuntime runtime;
        sTorvBoxOptions options;
        cScriptedUSBPort* port = nullptr;
        {
            auto owned = std::make_unique<cScriptedUSBPort>(false);
            port = owned.get();
            options.mUSBPort = std::move(owned);
        }
        cTorvBox box(nullptr, cTorvBox::kEditorMode, std::move(options));
        QVERIFY(box.GetAudioCoreDM());
        QCOMPARE(static_cast<cAudioCoreDMInterface*>(box.GetAudioCoreDM()), gTorvIdentification->GetAudioCoreDM());
        for (const char* name : { "Input Mixer", "DCA Levels and Mutes", "Main PAFL Gains", "Channel Mapper",
                                  "Metering Sources", "Mix Mixer", "Monitor Mixer", "Channel Ganging",
                                  "FX Return Mixer 01", "FX Return Mixer 04", "FX Send Mixer 01", "FX Send Mixer 04",
                                  "FX Manager 01", "FX Manager 08", "FX Global Tap Tempo", "FX Channels Types Name" })
            QVERIFY2(IsRegistered(name), name);
        // The editor connection manager finds the channel mapper to link with.
        QVERIFY(box.GetEditorConnectionManager());
        // The audio core ends its build by raising the board's lines 14, 13 and 12.
        QCOMPARE(port->LastRegisterWrite(14), 1);
        QCOMPARE(port->LastRegisterWrite(13), 1);
        QCOMPARE(port->LastRegisterWrite(12), 1);
        // The audio core reads the identification's configuration.
        QCOMPARE(box.GetAudioCoreDM()->GetInputMixer()->GetConfiguration(), gTorvIdentification->GetMixerConfiguration());
    }

    void theUSBManagerHoldsOnlyTheDriversThatStay()
    {
        vxtest::cTestRuntime runtime;
        cTorvBox box(nullptr, cTorvBox::kEditorMode);
        cUSBManager* manager = box.GetUSBManager();
        // The DSP driver of the board first; then the remote-audio master node driver, the surface
        // mic-pre driver, the option card manager, the MIDI driver, the clock source driver and the
        // channel mapper's driver.
        QCOMPARE(int(manager->GetDriverCount()), 7);
        const sUSBDriverSlot slot = manager->GetSlot(0);
        QCOMPARE(slot.mDriver, static_cast<cUSBDriverBase*>(gOstraneDSPs->GetDSPDriver()));
        QCOMPARE(slot.mPriority, cUSBDriverDSP::kPriority);
        QCOMPARE(slot.mPollPeriod, UBYTE(0));
        QVERIFY(manager->HoldsDriver(box.GetMasterNodeDriver()));
        QVERIFY(manager->HoldsDriver(box.GetSurfaceMicPres()));
        QVERIFY(manager->HoldsDriver(box.GetOptionCardManager()));
        QVERIFY(manager->HoldsDriver(box.GetMIDIDriver()));
        QVERIFY(manager->HoldsDriver(box.GetClockSourceSelectorDriver()));
        QVERIFY(manager->HoldsDriver(box.GetAudioCoreDM()->GetChannelMapperDriver()));
    }

    void aSecondContainerReadsBackTheFirstsConfiguration()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe sender("Configuration Sender");
        cReportCapture reports;
        {
            cTorvBox first(nullptr, cTorvBox::kEditorMode);
            // 1 MG, 1 SG, 0 MFx, 0 SFx, 2 MA, 2 SA, 2 MM, 0 SM, main mode 1, flag 0.
            runtime.Post(vxtest::MakeMessage(first.GetIdentification()->GetHandle(),
                                             cTorvIdentification::M_SET_MIXER_CONFIGURATION,
                                             { 1, 1, 0, 0, 2, 2, 2, 0, 1, 0 }, sender.GetHandle()));
            runtime.Post(vxtest::MakeMessage(first.GetIdentification()->GetHandle(), cTorvIdentification::M_NAME,
                                             { 'F', 'O', 'H' }, sender.GetHandle()));
            runtime.Drain();
            QCOMPARE(reports.Events().filter(QStringLiteral("New Mixer Configuration")).size(), 1);
        }
        QVERIFY(EngineGlobalsAreNull());

        cTorvBox second(nullptr, cTorvBox::kEditorMode);
        const sMixerConfigurationSettings configuration = gTorvIdentification->GetMixerConfiguration();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&configuration), 9), QByteArray::fromHex("010100000202010002"));
        QCOMPARE(QByteArray(gTorvIdentification->GetName()), QByteArray("FOH"));
        QCOMPARE(QFileInfo(GetAudioCoreSRAMFile()).size(), qint64(524288));
    }

    void aUnitsEngineAnswersDiscoveryWithItsName()
    {
        vxtest::cTestRuntime runtime;
        sTorvBoxOptions options;
        options.mDiscoveryPort = 0; // a free port
        options.mMIDIOverTCPAddress = QHostAddress::LocalHost;
        options.mMIDIOverTCPPort = 0;
        auto box = std::make_unique<cTorvBox>(nullptr, cTorvBox::kUnitMode, std::move(options));
        // The unit's MIDI-over-TCP server listens (on loopback here).
        auto* midiServer = dynamic_cast<cTCPMidiServerThread*>(box->GetTCPMidiServerThread());
        QVERIFY(midiServer);
        const quint16 midiPort = midiServer->WaitForServerPort();
        QVERIFY(midiPort != 0);
        // A MIDI client is still connected when the engine shuts down (at the end).
        QTcpSocket midiClient;
        midiClient.connectToHost(QHostAddress::LocalHost, midiPort);
        QVERIFY(midiClient.waitForConnected(5000));
        QTRY_VERIFY((cRegistryLocker(), GetRegistryRouter()->FindObject("TCP MIDI Manager 00") != nullptr));
        cFindMe* answerer = box->GetFindMe();
        QVERIFY(answerer);
        QCOMPARE(answerer->GetFindText(), QStringLiteral("Dravo Find"));
        const quint16 port = answerer->GetLocalPort();
        QVERIFY(port != 0);
        QVERIFY(vxenginetest::OwnPorts("udp", false).contains(port)
                || vxenginetest::OwnPorts("udp6", false).contains(port));

        QUdpSocket finder;
        QVERIFY(finder.bind(QHostAddress::LocalHost, 0));
        const auto ask = [&]() -> QByteArray {
            finder.writeDatagram(QByteArray("Dravo Find"), QHostAddress::LocalHost, port);
            QElapsedTimer timer;
            timer.start();
            while (!finder.hasPendingDatagrams() && timer.elapsed() < 5000)
                QTest::qWait(10);
            if (!finder.hasPendingDatagrams())
                return QByteArray("no answer");
            QByteArray answer(int(finder.pendingDatagramSize()), '\0');
            finder.readDatagram(answer.data(), answer.size());
            return answer;
        };
        QCOMPARE(ask(), QByteArray("Dravo Editor", 13));

        // A new box name reaches the answerer.
        cRecordingProbe sender("Name Sender");
        runtime.Post(vxtest::MakeMessage(box->GetIdentification()->GetHandle(), cTorvIdentification::M_NAME,
                                         { 'S', 't', 'a', 'g', 'e', ' ', ' ' }, sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(ask(), QByteArray("Stage", 6));

        // The engine shuts down with the client connected: its manager goes with the server.
        box.reset();
        QVERIFY((cRegistryLocker(), GetRegistryRouter()->FindObject("TCP MIDI Manager 00") == nullptr));
    }

    void aDeviceThatFailsToOpenStopsTheBuild()
    {
        vxtest::cTestRuntime runtime;
        sTorvBoxOptions options;
        auto port = std::make_unique<cScriptedUSBPort>(false);
        port->SetOpenFailed(true);
        options.mUSBPort = std::move(port);
        cReportCapture reports;
        auto box = std::make_unique<cTorvBox>(nullptr, cTorvBox::kEditorMode, std::move(options));

        QCOMPARE(box->GetConstructionStopped(), 1);
        QVERIFY(box->HasDeviceError());
        QVERIFY(box->GetSRAMManager());
        QVERIFY(box->GetUSBManager());
        QVERIFY(gTorvIdentification);
        QVERIFY(!gOstraneDSPs);
        QVERIFY(!box->GetDspDiagnosticManager());
        QVERIFY(!box->GetUserProfileManager());
        QVERIFY(reports.Events().filter(QStringLiteral("Program DSPs")).isEmpty());
        QVERIFY(box->GetBuildStepRecord(BUILD_DEVICE_CHECK).mRan);
        QVERIFY(!box->GetBuildStepRecord(BUILD_DSP_BOARD).mRan);
        box->InitialiseSafes();
        box->TimerTick();

        // The identification reports the stopped build as its box type.
        cRecordingProbe requester("Box Type Requester");
        runtime.Post(vxtest::MakeMessage(gTorvIdentification->GetHandle(), cTorvIdentification::M_GET_BOX_TYPE, {},
                                         requester.GetHandle()));
        runtime.Drain();
        QCOMPARE(Payload(requester.ReceivedWithMethod(M_REPLY_OK).at(0)), QByteArray(1, 1));

        box.reset();
        QVERIFY(EngineGlobalsAreNull());
    }

    void theApplicationsBuildStatusAndVersionAreReported()
    {
        vxtest::cTestRuntime runtime;
        sTorvBoxOptions options;
        options.mBuildStatus = [] { return 1; };
        options.mVersionText = "V1.0 - Rev. 42";
        cTorvBox box(nullptr, cTorvBox::kEditorMode, std::move(options));
        cRecordingProbe requester("Status Requester");
        runtime.Post(vxtest::MakeMessage(gTorvIdentification->GetHandle(), cTorvIdentification::M_SEND_STATUS, {},
                                         requester.GetHandle()));
        runtime.Post(vxtest::MakeMessage(gTorvIdentification->GetHandle(), cTorvIdentification::M_GET_BOX_TYPE, {},
                                         requester.GetHandle()));
        runtime.Drain();
        const std::vector<cVXNetMessage> replies = requester.ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(int(replies.size()), 2);
        QCOMPARE(Payload(replies[0]), QByteArray("DravoStagebox V1.0 - Rev. 42", 29));
        QCOMPARE(Payload(replies[1]), QByteArray(1, 1));
    }

    void timerTicksAndPumpWorkRunSideBySide()
    {
        vxtest::cTestRuntime runtime;
        cTorvBox box(nullptr, cTorvBox::kEditorMode);
        cCountingDriver driver(box.GetUSBManager());
        cRecordingProbe requester("Diagnostics Requester");
        runtime.StartPump();

        std::atomic<bool> ticking { true };
        std::thread ticker([&] {
            while (ticking.load())
                box.TimerTick();
        });
        // DSP reads on the pump service the same USB manager that the tick thread services.
        for (int i = 0; i < 20; ++i)
            ReadThroughDiagnostics(runtime, box, requester, 200);
        QVERIFY(runtime.WaitUntilIdle(30000));
        QTRY_VERIFY(driver.mServices.load() > 10);
        ticking.store(false);
        ticker.join();
        runtime.StopPump();

        QCOMPARE(requester.Count(0x1001), 20);
        for (const cVXNetMessage& reply : requester.ReceivedWithMethod(0x1001))
            QCOMPARE(reply.GetLength(), UWORD(4 + 4 * 200));
    }

    void theMIDIManagerAndTheMMCMediatorAreLinkedOneWayEach()
    {
        vxtest::cTestRuntime runtime;
        cTorvBox box(nullptr, cTorvBox::kEditorMode);
        for (int round = 0; round < 50 && GetSystemBuilder()->IsBusy(); ++round)
            runtime.Drain();
        QVERIFY(!GetSystemBuilder()->IsBusy());
        cNetObject* manager = box.GetMIDIManager();
        cNetObject* mediator = nullptr;
        {
            cRegistryLocker locker;
            mediator = GetRegistryRouter()->FindObject("MIDI MMC Mediator");
        }
        QVERIFY(manager && mediator);
        QCOMPARE(QByteArray(manager->GetObjectName()), QByteArray("MIDI Manager"));

        // Mediator parameter 6 -> manager parameter 2; manager parameter 1 -> mediator parameter 7.
        const std::vector<sInformListEntry>* toManager = mediator->InformList(cParameterIndex(6));
        QVERIFY(toManager);
        QCOMPARE(int(toManager->size()), 1);
        QCOMPARE(toManager->front().mHandle, manager->GetHandle());
        QCOMPARE(toManager->front().mMethod, UWORD(0x1002));
        QCOMPARE(toManager->front().mUDP, UBYTE(0));
        const std::vector<sInformListEntry>* toMediator = manager->InformList(cParameterIndex(1));
        QVERIFY(toMediator);
        QCOMPARE(int(toMediator->size()), 1);
        QCOMPARE(toMediator->front().mHandle, mediator->GetHandle());
        QCOMPARE(toMediator->front().mMethod, UWORD(0x1007));
        // One way each: the mediator does not follow the manager's MIDI data.
        for (const sInformListEntry& entry : *manager->InformList(cParameterIndex(2)))
            QVERIFY(entry.mHandle != mediator->GetHandle());
    }

    void theDevicesOfTheEngineAnswerAsWithoutHardware()
    {
        vxtest::cTestRuntime runtime;
        cTorvBox box(nullptr, cTorvBox::kEditorMode);
        // No device: the option slot answers no card, the clock runs on the box's own clock, the
        // link is down while there is no marker file.
        QVERIFY(box.GetOptionCardManager());
        QCOMPARE(box.GetOptionCardManager()->GetOptionCardId(), UBYTE(0));
        QVERIFY(!box.GetOptionCardManager()->GetDriver());
        QCOMPARE(box.GetOptionCardNetObject()->GetCardId(), UBYTE(0));
        QCOMPARE(box.GetOptionCardObjectName(), std::string());
        QCOMPARE(box.GetClockSourceSelectorDriver()->GetHardwareClockCode(), UBYTE(0));
        QCOMPARE(box.GetEthernetLinkStatusDriver()->GetSwitchState(), UBYTE(0));
        // The editor opens no MIDI-over-TCP port.
        QVERIFY(!box.GetTCPMidiServerThread());
        QVERIFY(box.GetMIDIManager()->GetStripMatcher());
    }
};

VX_TEST_CLASS(tst_torvbox)

} // namespace tst_torvbox

#include "tst_torvbox.moc"
