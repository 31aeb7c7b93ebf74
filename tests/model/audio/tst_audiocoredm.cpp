/*
 * Checks the audio core as a whole: how a mixer configuration becomes mix and send slots, how
 * building it divides the battery-backed file, and what survives a configuration change, a stereo
 * link change or a restart. Most tests build their own sCoreRig, so each has its own temporary
 * tree and state file; the slot planning and first-changed-bus tests call static functions and
 * need no rig. Control goes in by direct calls on the core or by messages posted to the router.
 * Posted messages act only when the runtime is drained, so each drain must come before the checks
 * that depend on it.
 */
#include "model/audio/audiocoredm.h"
#include "model/audio/audiotesthelpers.h"
#include "model/audio/coretesthelpers.h"
#include "model/audio/loglookuptable.h"
#include "model/audio/mainpaflgains.h"
#include "model/audio/namecolourmanager.h"
#include "model/devices/ostranemeteringdriver.h"
#include "model/devices/ostranemeteringsources.h"
#include "model/fx/fxmanagername.h"
#include "model/processing/channelprocessingnames.h"
#include "model/scenes/scenesafemanager.h"
#include "model/scenes/scenesafemanagerset.h"
#include "net/core/registryrouter.h"
#include "net/records/bustypewords.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/records/namecolourparameters.h"
#include "net/services/datafolders.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <cstring>
#include <QTest>

namespace tst_audiocoredm {

using vxaudiotest::cDSPRack;
using vxaudiotest::ExampleConfiguration;
using vxaudiotest::sCoreRig;
using vxaudiotest::Level;
using vxaudiotest::Word;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
// The arguments run: mono groups, stereo groups, mono FX, stereo FX, mono auxes, stereo auxes,
// main mode, stereo matrices, mono matrices. A stereo item takes two buses, which the slot numbers
// below rely on.
constexpr auto Configuration = &vxtest::MakeMixerConfiguration;

// The name and colour managers (213 channels, 10 bytes each and 4 marker bytes a manager), the main
// PAFL gains, the DCAs, the ganging, the input mixer, the four FX return mixers (4 inputs each) and
// the four FX send mixers, the mix mixer, the monitor mixer, the talk attenuator and filter, the
// signal generator (13) with the delay settings and PFL delays, the PEQ attributes, the 48 input
// channels (395 bytes each: the insert and the two key sources 7 bytes apiece, the processing blocks
// the rest) and the FX return equalisers.
constexpr std::size_t kNameColourBytes = 213 * 10 + 13 * 4;
// 20 mix records of 780 bytes between two 2-byte markers, 15604 bytes in all. The record count is
// that of the mix slots, so it does not depend on how the configuration divides them.
constexpr std::size_t kMixMixerBytes = 2 + 20 * 780 + 2;
// The return mixers hold 4 records of 624 bytes each, the same size as an input's record in the
// input mixer, between markers: 2500 bytes a mixer. The send mixers add 56 bytes each, which gives
// 10224.
constexpr std::size_t kFXMixerBytes = 4 * (2 + 4 * 624 + 2) + 4 * 56;
// Three 7-byte blocks take 21 of these bytes and leave 374 for the processing blocks.
constexpr std::size_t kInputChannelBytes = 395;
// Comes to 79306 bytes. The build test expects the core's saved file position to be exactly this,
// so a block on the input side that changes size must be changed here too.
constexpr std::size_t kInputSideBytes = kNameColourBytes + 16 + 151 + 228 + 2 + 48 * 624 + 2 + kFXMixerBytes
                                        + kMixMixerBytes + 13 + 9 + 33 + 48 + 10 + 48 * kInputChannelBytes + 1872;
// The mix channels (868 bytes each) and the 30 send source selects (9 each).
constexpr std::size_t kMixSideBytes = 20 * 868 + 30 * 9;
// The tap tempo and the eight FX managers (126 bytes each), the channel mapper (markers, 469 table
// entries of 8 bytes, 41 assignment and flag bytes) with its output polarity, the globals, the scene
// safe managers (four instances, the temporary one included), the talkback attenuator and the
// automatic mic mixer.
constexpr std::size_t kFXUnitBytes = 7 + 8 * 126;
// The last bracket is the output polarity with its own pair of markers; the whole is 3953 bytes.
constexpr std::size_t kMapperBytes = 2 + 469 * 8 + 41 + 2 + (2 + 152 + 2);
constexpr std::size_t kSelectorBytes = 2 + 1 + 2;
// Comes to 10354 bytes. With 79306 for the input side and 17630 for the mix side the core takes
// 107290 bytes, well inside the rig's default file of 0x80000.
constexpr std::size_t kAfterMixSideBytes =
    kFXUnitBytes + kMapperBytes + 75 + 4 * 1234 + 9 + (2 + 357 + 2) + kSelectorBytes;

// The number is the slot's own zero-based one. A mono slot has an empty half word, so its text
// ends in a space, as in "Mono Group 0 ", and the expected strings must keep that space.
QString MixSlotText(const cAudioCoreDM::sMixSlot& slot)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(slot.mTypeWord)).arg(slot.mNumber).arg(QLatin1String(slot.mHalfWord));
}

// Each private slot is run by Qt Test as a separate test, and a slot whose name ends in _data
// supplies the rows of the test it is named after.
class tst_audiocoredm : public QObject
{
    Q_OBJECT

private slots:
    // The mix list has 8 + 4 + 4 + 2 + 2 = 20 entries and the send list 8 + 4 + 4 + 8 + 4 + 2 =
    // 30. The send list has the FX sends, which are no mix buses, and lacks the matrices, which
    // have no send.
    void theExampleConfigurationNamesEveryMixAndSendSlot()
    {
        sCoreRig rig;
        QStringList mix;
        for (int slot = 0; slot < cAudioCoreDM::kNumberOfMixSlots; ++slot)
            mix << MixSlotText(rig.core->GetMixSlot(slot));
        QStringList expectedMix;
        for (int n = 0; n < 8; ++n)
            expectedMix << QStringLiteral("Mono Group %1 ").arg(n);
        for (int n = 0; n < 4; ++n)
            expectedMix << QStringLiteral("Mono Aux %1 ").arg(n);
        // Stereo items are listed as left then right on neighbouring slots, with both halves
        // sharing one number.
        expectedMix << "Stereo Aux 0 Left" << "Stereo Aux 0 Right" << "Stereo Aux 1 Left" << "Stereo Aux 1 Right"
                    << "Main 0 Left" << "Main 0 Right" << "Mono Matrix 0 " << "Mono Matrix 1 ";
        QCOMPARE(mix, expectedMix);

        QStringList send;
        for (int slot = 0; slot < cAudioCoreDM::kNumberOfSendSlots; ++slot) {
            QVERIFY(!rig.core->GetSendSlot(slot).mUnused);
            // Drops the 20 characters of "Send Source Select, " so that the list compares only the
            // bus part. The last check of this test compares one full name, which covers the
            // prefix.
            send << QString::fromLatin1(rig.core->GetSendSlot(slot).mName).mid(20);
        }
        QStringList expectedSend;
        // Send names count from 1 with two digits, while the mix slots above count from 0.
        for (int n = 1; n <= 8; ++n)
            expectedSend << QStringLiteral("Mono Group %1 ").arg(n, 2, 10, QLatin1Char('0'));
        for (int n = 1; n <= 4; ++n)
            expectedSend << QStringLiteral("Mono FX %1 ").arg(n, 2, 10, QLatin1Char('0'));
        for (int n = 1; n <= 4; ++n)
            expectedSend << QStringLiteral("Mono Aux %1 ").arg(n, 2, 10, QLatin1Char('0'));
        // The stereo FX sends come after the mono auxes, not next to the mono FX sends, so a bus
        // number cannot be worked out by adding up the counts in argument order.
        for (int n = 1; n <= 4; ++n)
            expectedSend << QStringLiteral("Stereo FX %1 Left").arg(n, 2, 10, QLatin1Char('0'))
                         << QStringLiteral("Stereo FX %1 Right").arg(n, 2, 10, QLatin1Char('0'));
        expectedSend << "Stereo Aux 01 Left" << "Stereo Aux 01 Right" << "Stereo Aux 02 Left" << "Stereo Aux 02 Right"
                     << "Main 01 Left" << "Main 01 Right";
        QCOMPARE(send, expectedSend);
        QCOMPARE(QByteArray(rig.core->GetSendSlot(0).mName), QByteArray("Send Source Select, Mono Group 01 "));
    }

    void unusedSlotsAndTheNameColourManagersOfStereoHalves()
    {
        // Fills slot 0 with the mono group, 1 and 2 with the stereo group, 3 and 4 with the stereo
        // aux, 5 to 8 with the four main records and 9 and 10 with the stereo matrix. Slot 11 is
        // the only one left over.
        const auto mix = cAudioCoreDM::PlanMixSlots(Configuration(1, 1, 0, 0, 0, 1, MAIN_MIX_LR_M, 1, 0));
        QCOMPARE(MixSlotText(mix[1]), QStringLiteral("Stereo Group 0 Left"));
        QCOMPARE(mix[1].mNameColour, cAudioCoreDM::NAME_COLOUR_STEREO_GROUP);
        // The right half of a stereo group has no name and colour manager of its own, unlike the
        // right half of a stereo aux. The stereo matrix's right half, slot 10, follows the group's
        // rule.
        QCOMPARE(mix[2].mNameColour, cAudioCoreDM::NAME_COLOUR_NONE);
        QCOMPARE(mix[4].mNameColour, cAudioCoreDM::NAME_COLOUR_STEREO_AUX); // a stereo aux's right half keeps it
        QCOMPARE(MixSlotText(mix[7]), QStringLiteral("Main 2 "));
        QCOMPARE(mix[7].mType, STRIP_MAIN_MC);
        QCOMPARE(MixSlotText(mix[8]), QStringLiteral("Main 3 "));
        QCOMPARE(mix[10].mNameColour, cAudioCoreDM::NAME_COLOUR_NONE);
        // An unused mix slot is numbered by its zero-based slot, whereas the unused send at index
        // 9 below is called "Unused 10".
        QCOMPARE(MixSlotText(mix[11]), QStringLiteral("Unused 11 "));
        QCOMPARE(mix[11].mType, STRIP_NONE);

        // Without FX sends the buses up to the mains fall on the same numbers as in the mix plan.
        // The matrix gets no send, so the unused sends begin at 9, directly after the fourth main.
        const auto send = cAudioCoreDM::PlanSendSlots(Configuration(1, 1, 0, 0, 0, 1, MAIN_MIX_LR_M, 1, 0));
        QCOMPARE(QByteArray(send[5].mName), QByteArray("Send Source Select, Main 01 Left"));
        QCOMPARE(QByteArray(send[7].mName), QByteArray("Send Source Select, Main 03 "));
        QCOMPARE(QByteArray(send[8].mName), QByteArray("Send Source Select, Main 04 "));
        QCOMPARE(QByteArray(send[9].mName), QByteArray("Send Source Select, Unused 10 "));
        QVERIFY(send[9].mUnused && !send[8].mUnused);
    }

    // Follows the file position through the build steps, then the objects on the router, and
    // finally checks that destroying the core takes both the objects and the published log table
    // away.
    void theModelIsBuiltInOrderWithTheInputSideFirst()
    {
        sCoreRig rig;
        std::size_t offset = 0;
        for (int i = 0; i < kNumberOfAudioCoreBuildSteps; ++i) {
            const auto step = eAudioCoreBuildStep(i);
            const cAudioCoreDM::sBuildStepRecord& record = rig.core->GetBuildStepRecord(step);
            QVERIFY2(record.mRan, cAudioCoreDM::GetBuildStepName(step));
            // Each step must start where the one before it ended. A step that is skipped, runs out
            // of order or allocates between two records breaks the chain here, and the step's
            // position identifies it.
            QCOMPARE(record.mSRAMStart, offset);
            offset = record.mSRAMEnd;
        }
        QCOMPARE(rig.core->GetBuildStepRecord(AUDIO_CORE_INPUT_MIXER).mSRAMEnd
                     - rig.core->GetBuildStepRecord(AUDIO_CORE_INPUT_MIXER).mSRAMStart,
                 std::size_t(2 + 48 * 624 + 2));
        // The saved position marks the end of the input side. A configuration change rebuilds from
        // there, so whatever lies before it keeps its bytes.
        QCOMPARE(rig.core->GetSavedSRAMPosition(), kInputSideBytes);
        QCOMPARE(rig.sram->GetAllocatedSize(), kInputSideBytes + kMixSideBytes + kAfterMixSideBytes);
        QVERIFY(rig.core->GetSceneSafeManagers());
        QVERIFY(QFileInfo::exists(GetDataFolder() + QStringLiteral("DefaultSceneFilter.def")));

        // The objects on the router, by their names.
        for (const char* name : { "Main PAFL Gains", "DCA Levels and Mutes", "Input Mixer", "Metering Sources",
                                  "Channel Mapper", "Mix Mixer", "Channel Ganging", "Monitor Mixer",
                                  "Monitor Manager", "Global Metering Sources", "Input Channel Name Colour Manager",
                                  "Monitor Channel Name Colour Manager", "FX Return Mixer 01", "FX Return Mixer 04",
                                  "FX Send Mixer 01", "FX Send Mixer 04", "FX Manager 01", "FX Manager 08",
                                  "FX Global Tap Tempo", "FX Channels Types Name" })
            QVERIFY2(GetRegistryRouter()->FindObject(name), name);
        // The log table is published, and the meters read through it.
        QCOMPARE(gLogLookupTable.load(), rig.core->GetLogLookupTable()->GetEntries());
        QCOMPARE(cLogLookupTable::Lookup(16384), SWORD(-1531));

        {
            // The core is destroyed with the registry locked, as it is built in the rig. The lock
            // is released at the end of this block, before the router is searched again.
            cRegistryLocker locker;
            rig.core.reset();
        }
        // The table belongs to the core, so the global pointer must be empty once the core is
        // gone; otherwise a later lookup would read freed memory.
        QVERIFY(!gLogLookupTable.load());
        for (const char* name : { "Main PAFL Gains", "DCA Levels and Mutes", "Input Mixer", "Channel Mapper",
                                  "Mix Mixer", "Channel Ganging", "Monitor Manager", "DCA Channel Name Colour Manager" })
            QVERIFY2(!GetRegistryRouter()->FindObject(name), name);
    }

    // Turning 8 mono groups into 6 mono and 1 stereo keeps 8 group buses. Only the types from bus
    // 6 on differ, while the values set on the input side beforehand must stay.
    void aConfigurationChangeRebuildsTheMixSideOverTheSameBytes()
    {
        sCoreRig rig;
        cRecordingProbe sender("Sender");
        rig.runtime.Post(vxtest::MakeMessage(rig.core->GetDCALevelsAndMutes()->GetHandle(), MethodOf(cParameterIndex(3)),
                                             Level(-1536), sender.GetHandle()));
        rig.runtime.Post(vxtest::MakeMessage(rig.core->GetMainPAFLGains()->GetHandle(), MethodOf(cParameterIndex(1)),
                                             Word(0x1234), sender.GetHandle()));
        rig.runtime.Drain();
        // The start of the file: what the next request would get, less what was handed out.
        const std::size_t position = rig.sram->GetAllocatedSize();
        // Asks for zero bytes to learn the address of the next free byte, then steps back by the
        // allocated size to reach the first byte of the file.
        const char* start = static_cast<const char*>(rig.sram->AllocateBBSRAM(0)) - position;
        // A copy of the first 167 bytes, taken after the drain so that the two posted values have
        // already been handled. The pointer itself stays in use, as the bytes are compared at the
        // same place after the rebuild.
        const QByteArray inputSide(start, int(16 + 151));

        // The core was given a pointer to the rig's configuration, so the edit below changes what
        // it sees at once. The former values must be copied first and passed in, or there would be
        // nothing left to compare with.
        const sMixerConfigurationSettings old = rig.configuration;
        rig.configuration.mNumberOfMonoGroups = 6;
        rig.configuration.mNumberOfStereoGroups = 1;
        rig.core->ApplyMixerConfigurationChange(old);
        rig.runtime.Drain();

        // The rebuild goes back to the saved position and allocates the same amount again. If it
        // carried on from the end instead, each configuration change would use up more of the
        // file.
        QCOMPARE(rig.sram->GetAllocatedSize(), position);
        QCOMPARE(QByteArray(start, int(16 + 151)), inputSide);
        QCOMPARE(rig.core->GetDCALevelsAndMutes()->GetLevel(3), SWORD(-1536));
        QCOMPARE(rig.core->GetMainPAFLGains()->GetGain(1), UWORD(0x1234));
        QCOMPARE(MixSlotText(rig.core->GetMixSlot(6)), QStringLiteral("Stereo Group 0 Left"));
        // Buses 0 to 5 are mono groups before and after. Bus 6 was a mono group and is now the
        // left of the stereo group, so the reset begins there.
        QCOMPARE(rig.core->GetLastResetMixBus(), UBYTE(6));
        QCOMPARE(rig.core->GetInputMixer()->GetConfiguration(), rig.configuration);
        QCOMPARE(rig.core->GetInputMixer()->GetBusType(6), cMixer::STEREO_GROUP_LEFT_BUS);
    }

    void theFirstChangedBusOfAConfigurationChange_data()
    {
        QTest::addColumn<sMixerConfigurationSettings>("old");
        QTest::addColumn<sMixerConfigurationSettings>("now");
        QTest::addColumn<int>("mixBus");
        QTest::addColumn<int>("sendBus");
        // On the mix side this gives mono groups 0 and 1, stereo group 2 and 3, mono auxes 4 and
        // 5, stereo aux 6 and 7, mains 8 and 9 and matrices 10 and 11. On the send side the FX
        // sends push the stereo aux to 10 and 11 and the mains to 12 and 13.
        const sMixerConfigurationSettings base = Configuration(2, 1, 2, 1, 2, 1, MAIN_MIX_LR, 0, 2);
        QTest::newRow("a stereo aux added: the buses before it are kept")
            << base << Configuration(2, 1, 2, 1, 2, 2, MAIN_MIX_LR, 0, 2) << 8 << 12;
        // The mix buses are the same in both configurations, yet the result is bus 0, so a change
        // of FX sends counts as a change from the first bus on.
        QTest::newRow("only FX sends changed") << base << Configuration(2, 1, 1, 1, 2, 1, MAIN_MIX_LR, 0, 2) << 0 << 0;
        // Bus 1 was the second mono group and becomes the left of the stereo group. It comes
        // before the FX sends, so its send bus has the same number.
        QTest::newRow("a mono group fewer") << base << Configuration(1, 1, 2, 1, 2, 1, MAIN_MIX_LR, 0, 2) << 1 << 1;
        // Mix bus 10 was the first matrix and becomes the third main. Its send follows the main
        // pair on 12 and 13, hence 14.
        QTest::newRow("mono mains added") << base << Configuration(2, 1, 2, 1, 2, 1, MAIN_MIX_LR_M, 0, 2) << 10 << 14;
        // The third matrix takes mix bus 12, which was unused. A matrix has no send, so the answer
        // is kNoBus and not a bus number.
        QTest::newRow("a matrix more") << base << Configuration(2, 1, 2, 1, 2, 1, MAIN_MIX_LR, 0, 3) << 12
                                       << int(cAudioCoreDM::kNoBus);
    }
    void theFirstChangedBusOfAConfigurationChange()
    {
        QFETCH(sMixerConfigurationSettings, old);
        QFETCH(sMixerConfigurationSettings, now);
        QFETCH(int, mixBus);
        QFETCH(int, sendBus);
        const UBYTE first = cAudioCoreDM::FirstChangedMixBus(old, now);
        QCOMPARE(int(first), mixBus);
        // The send bus is looked up in the new configuration, because the buses are rebuilt to
        // that layout.
        QCOMPARE(int(cAudioCoreDM::SendBusOfMixBus(now, first)), sendBus);
    }

    // Inputs 9 and 11 are made fully scene safe, then the pair of inputs 10 and 11 is linked.
    // Input 9 belongs to pair 4 and shows that only the changed pair loses its safes.
    void aStereoLinkChangeReachesTheInputMixerAndClearsThePairsSafes()
    {
        sCoreRig rig;
        cSceneSafeManager& safes = *rig.core->GetSceneSafeManagers()->GetSceneSafeManager();
        cRecordingProbe sender("Sender");
        for (UWORD input : { 9, 11 })
            rig.runtime.Post(vxtest::MakeMessage(safes.GetHandle(), UWORD(MethodOf(cParameterIndex(input))), { 1 },
                                                 sender.GetHandle()));
        rig.runtime.Drain();
        QVERIFY(safes.GetInputChannelFlags(11).IsFullySafe());

        const sInputConfigurationSettings old = rig.links;
        // Pair n covers the zero-based inputs 2n and 2n + 1, so entry 5 links inputs 10 and 11.
        // The old links are copied just before, as the core reads this same struct through a
        // pointer.
        rig.links.mStereoLinks[5] = 1;
        rig.core->ApplyStereoLinkChange(old);
        rig.runtime.Drain();
        QCOMPARE(int(rig.core->GetInputMixer()->GetInputAttributes(10).mStereo), 1);
        // Input 11 is the right half of the pair, so its left flag must be 0.
        QCOMPARE(int(rig.core->GetInputMixer()->GetInputAttributes(11).mLeft), 0);
        // The safes of the pair whose link changed are cleared; others stay.
        QVERIFY(!safes.GetInputChannelFlags(11).IsFullySafe());
        QVERIFY(safes.GetInputChannelFlags(9).IsFullySafe());
    }

    // Restarts the core on the same file to separate what is stored from what is set at each
    // start: the input name "Kick" comes back, while the monitor name "Stage" gives way to
    // "Wedge".
    void theNameAndColourManagersStartNumberedAndTheMonitorsNamedAtEveryStart()
    {
        sCoreRig rig;
        cNameColourManager* inputs = rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_INPUT);
        for (UBYTE input = 0; input < 48; ++input) {
            QCOMPARE(QByteArray(inputs->GetName(input)), QByteArray::number(input + 1));
            QCOMPARE(int(inputs->GetColour(input)), 2);
        }
        cNameColourManager* monitors = rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_MONITOR);
        QCOMPARE(QByteArray(monitors->GetName(0)), QByteArray("Wedge"));
        QCOMPARE(QByteArray(monitors->GetName(1)), QByteArray("IEM"));
        QCOMPARE(int(rig.core->GetChannelColour(STRIP_DCA, 15)), 1);
        monitors->SetName(0, "Stage");
        inputs->SetName(0, "Kick");
        {
            cRegistryLocker locker;
            rig.core.reset();
        }
        // The core goes first because it works in the manager's memory. The manager must then be
        // gone before a new one opens the same file, so that the second start reads what the first
        // one left.
        rig.sram.reset();
        rig.sram = std::make_unique<cBatteryBackedSRAMManager>(GetAudioCoreSRAMFile(), 0x80000, false);
        rig.Build();
        // The managers are fetched again from the new core; the pointers taken before the restart
        // refer to destroyed objects.
        QCOMPARE(QByteArray(rig.core->GetChannelName(STRIP_INPUT, 0)), QByteArray("Kick"));
        QCOMPARE(QByteArray(rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_MONITOR)->GetName(0)),
                 QByteArray("Wedge"));
    }

    // The declared names and counts are the managers the core builds, and a peer's write to a
    // declared name or colour parameter reaches that channel of the manager.
    void theChannelProcessingObjectsAreTheDeclaredOnes()
    {
        using names = sChannelProcessingNames;
        // Names count from 1 while the core's inputs and mix slots count from 0, hence the + 1 in
        // the name calls below.
        sCoreRig rig;
        const auto registered = [](const std::string& name) {
            return GetRegistryRouter()->FindObject(name.c_str()) != nullptr;
        };
        // Every input's objects, and its intermediates (no input pair is linked here).
        for (int input = 0; input < 48; ++input) {
            QVERIFY(rig.core->GetInputChannel(input));
            for (const char* format :
                 { names::kInputAttenuator, names::kInputHighpassFilter, names::kInputGateFilter, names::kInputGate,
                   names::kInputPEQ, names::kInputCompressorFilter, names::kInputCompressor, names::kInputDirectOutput,
                   names::kInputInsert, names::kInputGateKey, names::kInputCompressorKey, names::kInputDelay })
                QVERIFY2(registered(names::InputName(format, input + 1)), format);
            // The attenuator, the direct output and the two key sources are missing from this
            // list, so it is shorter than the one above.
            for (const char* format : { names::kInputHighpassFilter, names::kInputGateFilter, names::kInputGate,
                                        names::kInputPEQ, names::kInputCompressorFilter, names::kInputCompressor,
                                        names::kInputInsert, names::kInputDelay })
                QVERIFY2(registered(names::InputIntermediateName(format, input + 1)), format);
        }
        // The first index past the end gives a null pointer, and the matching name, number 49,
        // must not be on the router.
        QVERIFY(!rig.core->GetInputChannel(48));
        QVERIFY(!registered(names::InputName(names::kInputGate, 49)));

        // Every mix bus's objects by its type, number and side, and its send source select; the
        // intermediates at each bus, a stereo pair's at its left bus only.
        for (int slot = 0; slot < cAudioCoreDM::kNumberOfMixSlots; ++slot) {
            const cAudioCoreDM::sMixSlot& plan = rig.core->GetMixSlot(slot);
            for (const char* format : { names::kMixAttenuator, names::kMixPEQ, names::kMixGEQ,
                                        names::kMixCompressorFilter, names::kMixCompressor, names::kMixInsert,
                                        names::kMixDelay })
                QVERIFY2(registered(names::MixName(format, plan.mTypeWord, plan.mNumber + 1, plan.mHalfWord)), format);
            // The compressor key is named by its slot alone, not by bus type, number and side like
            // the other objects.
            QVERIFY(registered(names::Numbered(names::kMixCompressorKey, slot + 1)));
            const bool rightOfPair = std::strcmp(plan.mHalfWord, "Right") == 0;
            for (const char* kind : { names::kPEQKind, names::kCompressorFilterKind, names::kGEQKind,
                                      names::kCompressorKind, names::kInsertKind, names::kDelayKind })
                QCOMPARE(registered(names::MixIntermediateName(kind, slot + 1)), !rightOfPair);
        }
        // The buses' words are the declared ones (the example has mono groups, stereo auxes and mono
        // matrices).
        QCOMPARE(QByteArray(rig.core->GetMixSlot(0).mTypeWord), QByteArray(sBusTypeWords::kMonoGroup));
        QVERIFY(registered(names::MixName(names::kMixPEQ, sBusTypeWords::kStereoAux, 2, "Right")));
        QVERIFY(registered(names::MixName(names::kMixCompressor, sBusTypeWords::kMonoMatrix, 2, "")));
        QVERIFY(registered(names::MixName(names::kSendSourceSelect, sBusTypeWords::kMonoFX, 4, "")));
        QVERIFY(registered(names::MixName(names::kSendSourceSelect, sBusTypeWords::kStereoFX, 1, "Left")));
        QVERIFY(registered(names::MixName(names::kSendSourceSelect, "Main", 1, "Left")));
        QVERIFY(registered(names::MixName(names::kSendSourceSelect, "Mono Group", 8, "")));

        // The FX returns' equalisers, both sides and the intermediate.
        for (int fxReturn = 1; fxReturn <= 8; ++fxReturn) {
            QVERIFY(registered(names::FXReturnPEQName(fxReturn, "Left")));
            QVERIFY(registered(names::FXReturnPEQName(fxReturn, "Right")));
            QVERIFY(registered(names::FXReturnPEQIntermediateName(fxReturn)));
        }
        QVERIFY(!registered(names::FXReturnPEQIntermediateName(9)));

        // The shared delays and the PFL delays.
        QVERIFY(registered(names::kSharedInputDelay));
        QVERIFY(registered(names::kSharedMixDelay));
        QVERIFY(registered(names::Numbered(names::kPFLDelayFormat, 1)));
        QVERIFY(registered(names::Numbered(names::kPFLDelayFormat, 2)));
        QVERIFY(!registered(names::Numbered(names::kPFLDelayFormat, 3)));

        // The FX units' managers.
        for (int unit = 1; unit <= sFXManagerName::kNumberOfManagers; ++unit)
            QVERIFY(registered(sFXManagerName::ObjectName(unit)));
        QVERIFY(!registered(sFXManagerName::ObjectName(sFXManagerName::kNumberOfManagers + 1)));
    }

    // Writes to the first and last channel of each manager through the declared parameter numbers.
    // An offset or channel count that differs from the declaration would show at one of the two
    // ends.
    void theNameAndColourManagersAreTheDeclaredOnes()
    {
        sCoreRig rig;
        cRecordingProbe sender("Sender", 0x100);
        // The loop uses one index for both the declared table and the core's enumeration, so the
        // two must have the same length.
        static_assert(sNameColourManagerParameters::kNumberOfAudioCoreManagers
                      == cAudioCoreDM::kNumberOfNameColourManagers);
        for (int which = 0; which < cAudioCoreDM::kNumberOfNameColourManagers; ++which) {
            const sNameColourManagerName& declared = sNameColourManagerParameters::kAll[std::size_t(which)];
            cNameColourManager* manager =
                rig.core->GetNameColourManager(static_cast<cAudioCoreDM::eNameColourManager>(which));
            QVERIFY(manager);
            QCOMPARE(QByteArray(manager->GetObjectName()), QByteArray(declared.mObjectName));
            QCOMPARE(int(manager->GetNumberOfChannels()), int(declared.mChannels));
            for (const int channel : { 0, declared.mChannels - 1 }) {
                // Uses 7 for the first channel and 0 for the last. Neither is a colour the inputs
                // or DCAs start with, so a write that got lost there would be noticed.
                const auto colour = static_cast<UBYTE>(channel == 0 ? 7 : 0);
                rig.runtime.Post(vxtest::MakeMessage(manager->GetHandle(),
                                                     UWORD(MethodOf(cParameterIndex(declared.ColourParameter(channel)))),
                                                     { colour }, sender.GetHandle()));
                // The name is sent as text with a closing zero. Its digit is the manager's index
                // modulo 10, so managers 10 to 12 reuse the digits 0 to 2.
                rig.runtime.Post(vxtest::MakeMessage(manager->GetHandle(),
                                                     UWORD(MethodOf(cParameterIndex(declared.NameParameter(channel)))),
                                                     { 'N', 'a', 'm', UBYTE('0' + which % 10), 0 },
                                                     sender.GetHandle()));
                rig.runtime.Drain();
                QCOMPARE(int(manager->GetColour(UBYTE(channel))), int(colour));
                QCOMPARE(QByteArray(manager->GetName(UBYTE(channel))), QByteArray("Nam") + char('0' + which % 10));
            }
        }
    }

    void namesAndColoursByStripType()
    {
        sCoreRig rig;
        cRecordingProbe watcher("Watcher", 0x100);
        cNameColourManager* dcas = rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_DCA);
        // Parameter 16 + 2 is the colour of DCA channel 2, and the watcher is told under the same
        // method number it subscribes to.
        rig.runtime.Subscribe(*dcas, MethodOf(cParameterIndex(16)) + 2, watcher, MethodOf(cParameterIndex(16)) + 2);
        // Neither call may inform anyone: 8 is beyond the highest colour, 7, and 1 is the colour
        // the DCA already has.
        rig.core->SetChannelColour(STRIP_DCA, 2, 8);
        rig.core->SetChannelColour(STRIP_DCA, 2, 1);
        rig.runtime.Drain();
        QCOMPARE(watcher.Count(MethodOf(cParameterIndex(16)) + 2), 0);
        rig.core->SetChannelColour(STRIP_DCA, 2, 7);
        rig.runtime.Drain();
        QCOMPARE(watcher.Count(MethodOf(cParameterIndex(16)) + 2), 1);
        // FX sends below the mono count are the mono ones, the index passed on unchanged.
        rig.core->SetChannelName(STRIP_STEREO_FX_SEND, 2, "Verb");
        // The index decides here and not the strip type. With 4 mono FX sends, index 2 goes to the
        // mono manager although the strip says stereo, and index 5 goes to entry 5 of the stereo
        // manager, not to entry 1.
        rig.core->SetChannelName(STRIP_MONO_FX_SEND, 5, "Delay");
        QCOMPARE(QByteArray(rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_MONO_FX_SEND)->GetName(2)),
                 QByteArray("Verb"));
        QCOMPARE(QByteArray(rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_STEREO_FX_SEND)->GetName(5)),
                 QByteArray("Delay"));
        QCOMPARE(QByteArray(rig.core->GetChannelName(STRIP_MAIN_LR, 0)), QByteArray("1"));
        // A strip type without a name gives a null pointer and not an empty text, so callers must
        // check before they use it. The colour of such a strip is simply 0.
        QVERIFY(!rig.core->GetChannelName(STRIP_NONE, 0));
        QVERIFY(!rig.core->GetChannelName(STRIP_MONO_WEDGE, 0));
        QCOMPARE(int(rig.core->GetChannelColour(STRIP_MIDI, 0)), 0);
    }

    void aSceneSafeNameIsLeftByAConditionalRecallOnly()
    {
        sCoreRig rig;
        // Set directly, without telling the core of a link change. The recall filter call for
        // input 10 must still mark input 11, so the link is looked up at the time of that call.
        rig.links.mStereoLinks[5] = 1; // inputs 11 and 12
        sInputChannelSafeFlags safe;
        safe.mNameColour = 1;
        rig.core->InputChannelSceneSafeChanged(3, safe);
        rig.core->InputChannelRecallFilterChanged(10, safe);
        cNameColourManager* inputs = rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_INPUT);
        QVERIFY(inputs->IsSceneSafe(3));
        QVERIFY(inputs->IsRecallFiltered(10) && inputs->IsRecallFiltered(11));

        // One leading byte, then 48 names of 9 bytes and 48 further bytes, 481 in all. The zero
        // fill also ends each copied "Scene", which is stored without a terminator.
        std::vector<UBYTE> record(1 + 10 * 48, 0);
        record[0] = 2;
        for (int channel = 0; channel < 48; ++channel)
            std::memcpy(&record[std::size_t(1 + 9 * channel)], "Scene", 5);
        cRecordingProbe sender("Sender");
        rig.runtime.Post(vxtest::MakeMessage(inputs->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record,
                                             sender.GetHandle()));
        rig.runtime.Drain();
        // Channel 3 is held by its scene safe and channel 11 by the recall filter it shares with
        // its linked partner, so both keep their starting numbers. Channel 2 has neither and takes
        // the scene's name.
        QCOMPARE(QByteArray(inputs->GetName(3)), QByteArray("4"));
        QCOMPARE(QByteArray(inputs->GetName(11)), QByteArray("12"));
        QCOMPARE(QByteArray(inputs->GetName(2)), QByteArray("Scene"));
        rig.runtime.Post(vxtest::MakeMessage(inputs->GetHandle(), M_ALL_SET_CURRENT_STORE, record, sender.GetHandle()));
        rig.runtime.Drain();
        // The unconditional store overwrites the name of a safe channel but leaves the safe flag
        // set, so a later conditional recall would skip it again.
        QCOMPARE(QByteArray(inputs->GetName(3)), QByteArray("Scene"));
        QVERIFY(inputs->IsSceneSafe(3));

        // The other records reach their managers: a stereo aux's left bus (slot 12) names both halves'
        // channel, a DCA its entry, an even FX return half its return.
        sMixChannelSafeFlags mix;
        mix.mNameColour = 1;
        rig.core->MixChannelSceneSafeChanged(12, mix);
        QVERIFY(rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_STEREO_AUX)->IsSceneSafe(0));
        sDCASafeFlags dca;
        dca.mNameColour = 1;
        rig.core->DCARecallFilterChanged(9, dca);
        QVERIFY(rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_DCA)->IsRecallFiltered(9));
        sFXReturnSafeFlags fxReturn;
        fxReturn.mNameColour = 1;
        // Halves 2n and 2n + 1 belong to return n. Half 5 is the right of return 2 and is ignored,
        // while half 6 is the left of return 3 and marks it.
        rig.core->FXReturnSceneSafeChanged(5, fxReturn);
        rig.core->FXReturnSceneSafeChanged(6, fxReturn);
        QVERIFY(!rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_FX_RETURN)->IsSceneSafe(2));
        QVERIFY(rig.core->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_FX_RETURN)->IsSceneSafe(3));
        cReportCapture reports;
        rig.core->PreampSceneSafeChanged(52, true);
        QVERIFY(reports.HasError(QStringLiteral("Invalid preamp safe: 52")));
    }

    void aStateFileTooSmallGivesWorkingMemoryAfterAReport()
    {
        // Must exist before the rig, because the error is reported while the core is being built.
        cReportCapture reports;
        sCoreRig rig(ExampleConfiguration(), 1024);
        QVERIFY(reports.HasError(QStringLiteral("Alloccation out of range")));
        cRecordingProbe sender("Sender");
        rig.runtime.Post(vxtest::MakeMessage(rig.core->GetInputMixer()->GetHandle(), cInputMixer::kFaderBase + 2,
                                             Word(0x8000), sender.GetHandle()));
        rig.runtime.Drain();
        // Bus 28 follows 8 groups, 4 mono FX, 4 mono auxes, 8 stereo FX halves and 4 stereo aux
        // halves. The fader message still takes effect although the mixer's records found no room
        // in the file.
        QCOMPARE(rig.core->GetInputMixer()->GetCrosspoint(2, 28), SWORD(-1024)); // main left, centred
        // Shows that the records really lie outside the 1024-byte file, so the mixer is working in
        // ordinary memory.
        QVERIFY(!rig.sram->Contains(&rig.core->GetInputMixer()->GetInputAttributes(0)));
    }
};

VX_TEST_CLASS(tst_audiocoredm)

} // namespace tst_audiocoredm

#include "tst_audiocoredm.moc"
