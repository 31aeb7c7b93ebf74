// The golden file of the link kinds: for each kind (the ganging kind first, then the manager's
// order, served and waiting kinds alike), as queued by CreateLinks("192.168.1.1/", false) on a
// 50-strip console model with no stereo-linked inputs: the number of commands, the first and the
// last command, and a checksum of all of them (see GoldenLine in linkkindfixture.h).
// Configuration 0: MG 2, SG 1, main mode 1 (LR), nothing else. Configuration 1: main mode 2
// (LR+Msum) and one mono matrix, nothing else.
//
// Made from the code (tst_parameterlinkkinds, VX_LINK_GOLDEN=<file>), then checked by hand against
// the link tables: every count was worked out from the tables (for instance the mix mixer
// 4 x 25 = 100 in configuration 0 and 3 x 25 + 2 x 4 = 83 in configuration 1, the mix processing
// 2 x 56 + 57 + 57 = 226 and 57 + 2 x 56 + 55 = 224, the input mixer 48 x 159, the input
// processing 48 x 38, the scene safes 624 + 48 + 112 + 240 + 64 + 26 + 96 + 52 = 1262, the automatic
// mic mixer 12 + 1 + 48 x 4, the FX return mixers 384 fixed plus 4 x 4 x 3 sends in configuration 0
// and none in configuration 1), and the first and last methods of each line were compared with
// the first and last entries of its table (0x36CF = 0x36A0 + 47 for input 48, 0x2162 = 0x215E + 4
// for the main at position 4, 0x10F6 = 0x10C7 + 47, 0x1004 = 0x1003 + 1 for the second main PAFL
// gain). The checksums are the code's; the tests beside them check the orders inside the lines.
#pragma once

#include <QStringList>

namespace vxlinktest {

// Gives the expected lines for one of two mixer configurations, in the format GoldenLine builds:
// kind, count, first command, last command and checksum, separated by bars. Each list has 33 lines
// with the kinds in the same order, so a line's position identifies its kind in both, and a kind
// added or moved has to change in both. The command texts come from Describe, so a change to its
// wording alters the visible ends and also the checksums, even when the links stay the same. A
// command that changes in the middle of a line shows only in the count or the checksum.
inline QStringList LinkKindsGolden(int configuration)
{
    // The source before the arrow carries the prefix given to CreateLinks and the destination does
    // not; only the metering line joins two different object names. Methods are hexadecimal. Where
    // they run without gaps the ends confirm the count: softkeys 1015 to 1028 are 19 + 1 = 20, and
    // output polarity 1000 to 1097 is 151 + 1 = 152. This does not hold for each kind: the channel
    // mapper spans 101 numbers with 98 commands, and the DCA line has 65 commands though its ends
    // span 49. First and last mean queue order, and a single command, as for the monitor manager,
    // appears twice.
    static const QStringList kConfiguration0 {
        QStringLiteral("cChannelGangingRemoteParameterLink | 8 | 192.168.1.1/Channel Ganging:1000 -> Channel Ganging:1000 s1 u0 p0 b1 | 192.168.1.1/Channel Ganging:1007 -> Channel Ganging:1007 s1 u0 p0 b1 | 58e980cd"),
        QStringLiteral("cPEQAttributesRemoteParameterLink | 2 | 192.168.1.1/Input Type PEQ Attributes:1000 -> Input Type PEQ Attributes:1000 s1 u0 p0 b1 | 192.168.1.1/Mix Type PEQ Attributes:1000 -> Mix Type PEQ Attributes:1000 s1 u0 p0 b1 | e92cb3b1"),
        QStringLiteral("cMixMixerRemoteParameterLink | 100 | 192.168.1.1/Mix Mixer:1280 -> Mix Mixer:1280 s1 u0 p0 b1 | 192.168.1.1/Mix Mixer:2162 -> Mix Mixer:2162 s1 u0 p0 b1 | e72f577c"),
        QStringLiteral("cInputMixerRemoteParameterLink | 7632 | 192.168.1.1/Input Mixer:1600 -> Input Mixer:1600 s1 u0 p0 b1 | 192.168.1.1/Input Mixer:36cf -> Input Mixer:36cf s1 u0 p0 b1 | 44fffd3b"),
        QStringLiteral("cMixProcessingRemoteParameterLink | 226 | 192.168.1.1/Digital Attenuator, Mono Group Channel 01 :1000 -> Digital Attenuator, Mono Group Channel 01 :1000 s1 u0 p0 b1 | 192.168.1.1/Send Source Select, Main 01 Right:1000 -> Send Source Select, Main 01 Right:1000 s1 u0 p0 b1 | 76fead9d"),
        QStringLiteral("cMeteringRemoteParameterLink | 11 | 192.168.1.1/Metering Sources:1000 -> Metering Repeater:1000 s0 u0 p255 b0 | 192.168.1.1/Metering Sources:100a -> Metering Repeater:100a s0 u0 p255 b0 | 2c4cdc05"),
        QStringLiteral("cNameAndColourRemoteParameterLink | 490 | 192.168.1.1/Input Channel Name Colour Manager:1000 -> Input Channel Name Colour Manager:1000 s1 u0 p0 b1 | 192.168.1.1/MIDI Strip Name Colour Manager:103f -> MIDI Strip Name Colour Manager:103f s1 u0 p0 b1 | 347f9723"),
        QStringLiteral("cBankSwitcherRemoteParameterLink | 10 | 192.168.1.1/Channel Left Bank Switcher:1001 -> Channel Left Bank Switcher:1001 s1 u0 p0 b1 | 192.168.1.1/Bank Switcher Manager:1011 -> Bank Switcher Manager:1011 s1 u0 p0 b1 | c6224087"),
        QStringLiteral("cChannelMapperRemoteParameterLink | 98 | 192.168.1.1/Channel Mapper:1000 -> Channel Mapper:1000 s1 u0 p0 b1 | 192.168.1.1/Channel Mapper:1064 -> Channel Mapper:1064 s1 u0 p0 b1 | f733fbef"),
        QStringLiteral("cFXManagerRemoteParameterLink | 409 | 192.168.1.1/FX Manager 01:1064 -> FX Manager 01:1064 s1 u0 p0 b1 | 192.168.1.1/FX Global Tap Tempo:1000 -> FX Global Tap Tempo:1000 s1 u0 p0 b1 | 13bfc77d"),
        QStringLiteral("cInputProcessingRemoteParameterLink | 1824 | 192.168.1.1/Digital Attenuator Input Channel 01:1000 -> Digital Attenuator Input Channel 01:1000 s1 u0 p0 b1 | 192.168.1.1/Delay, Input Channel 48:1001 -> Delay, Input Channel 48:1001 s1 u0 p0 b1 | 4e96cded"),
        QStringLiteral("cFXSendMixerRemoteParameterLink | 168 | 192.168.1.1/FX Send Mixer 01:1000 -> FX Send Mixer 01:1000 s1 u0 p0 b1 | 192.168.1.1/FX Send Mixer 04:102b -> FX Send Mixer 04:102b s1 u0 p0 b1 | 18862976"),
        QStringLiteral("cFXReturnMixerRemoteParameterLink | 432 | 192.168.1.1/FX Return Mixer 01:1080 -> FX Return Mixer 01:1080 s1 u0 p0 b1 | 192.168.1.1/FX Return Mixer 04:10f4 -> FX Return Mixer 04:10f4 s1 u0 p0 b1 | 61f127ae"),
        QStringLiteral("cFXReturnPEQRemoteParameterLink | 48 | 192.168.1.1/Parametric EQ, FX Return 01 Left:1000 -> Parametric EQ, FX Return 01 Left:1000 s0 u0 p0 b1 | 192.168.1.1/Parametric EQ, FX Return 08 Right:1002 -> Parametric EQ, FX Return 08 Right:1002 s1 u0 p0 b1 | 93e76cf6"),
        QStringLiteral("cSoftkeyRemoteParameterLink | 20 | 192.168.1.1/Surface Soft Controls:1015 -> Surface Soft Controls:1015 s1 u0 p0 b1 | 192.168.1.1/Surface Soft Controls:1028 -> Surface Soft Controls:1028 s1 u0 p0 b1 | cc7ff3a2"),
        QStringLiteral("cOutputPolarityRemoteParameterLink | 152 | 192.168.1.1/Output Socket Polarity:1000 -> Output Socket Polarity:1000 s1 u0 p0 b1 | 192.168.1.1/Output Socket Polarity:1097 -> Output Socket Polarity:1097 s1 u0 p0 b1 | e5e49fbe"),
        QStringLiteral("cPreampRemoteParameterLink | 156 | 192.168.1.1/Surface Analogue Input, Number 01:1001 -> Surface Analogue Input, Number 01:1001 s1 u0 p0 b1 | 192.168.1.1/Remote Quorl Analogue Input, Number 48:1003 -> Remote Quorl Analogue Input, Number 48:1003 s1 u0 p0 b1 | 10961ece"),
        QStringLiteral("cQuorlMasterNodeRemoteParameterLink | 4 | 192.168.1.1/Quorl Master Node:1000 -> Quorl Master Node:1000 s1 u0 p0 b1 | 192.168.1.1/Quorl Master Node:1003 -> Quorl Master Node:1003 s1 u0 p0 b1 | b742ddb6"),
        QStringLiteral("cDCALevelsAndMutesRemoteParameterLink | 65 | 192.168.1.1/DCA Levels and Mutes:1000 -> DCA Levels and Mutes:1000 s1 u0 p0 b1 | 192.168.1.1/DCA Levels and Mutes:1030 -> DCA Levels and Mutes:1030 s1 u0 p0 b1 | 0a4ea047"),
        QStringLiteral("cDirectOutputRemoteParameterLink | 4 | 192.168.1.1/Global Direct Outputs:1000 -> Global Direct Outputs:1000 s1 u0 p0 b1 | 192.168.1.1/Global Direct Outputs:1003 -> Global Direct Outputs:1003 s1 u0 p0 b1 | dba51a4c"),
        QStringLiteral("cSignalGenRemoteParameterLink | 4 | 192.168.1.1/Signal Generator Manager:1000 -> Signal Generator Manager:1000 s1 u0 p0 b1 | 192.168.1.1/Signal Generator Manager:1003 -> Signal Generator Manager:1003 s1 u0 p0 b1 | c4537931"),
        QStringLiteral("cAudioClockSourceRemoteParameterLink | 2 | 192.168.1.1/Audio Clock Source:1000 -> Audio Clock Source:1000 s1 u0 p0 b1 | 192.168.1.1/PLL Locked Source:1000 -> PLL Locked Source:1000 s1 u0 p0 b1 | 33953d3d"),
        QStringLiteral("cPAFLSettingsRemoteParameterLink | 11 | 192.168.1.1/Channel Selector:205a -> Channel Selector:205a s1 u0 p0 b1 | 192.168.1.1/Main PAFL Gains:1004 -> Main PAFL Gains:1004 s1 u0 p0 b1 | e2420b05"),
        QStringLiteral("cMonitorMixerRemoteParameterLink | 6 | 192.168.1.1/Monitor Mixer:1000 -> Monitor Mixer:1000 s1 u0 p0 b1 | 192.168.1.1/Monitor Mixer:1005 -> Monitor Mixer:1005 s1 u0 p0 b1 | b5f5c444"),
        QStringLiteral("cTalkbackSettingsRemoteParameterLink | 5 | 192.168.1.1/Talkback Digital Attenuator:1000 -> Talkback Digital Attenuator:1000 s1 u0 p0 b1 | 192.168.1.1/Talkback Highpass Filter:1002 -> Talkback Highpass Filter:1002 s1 u0 p0 b1 | 945adadc"),
        QStringLiteral("cMIDISettingsRemoteParameterLink | 7 | 192.168.1.1/MIDI Manager:1001 -> MIDI Manager:1001 s1 u0 p0 b1 | 192.168.1.1/MIDI MMC Mediator:1005 -> MIDI MMC Mediator:1005 s0 u0 p0 b1 | 297bc1a1"),
        QStringLiteral("cCustomMeteringManagerRemoteParameterLink | 4 | 192.168.1.1/Custom Metering Manager Name 0:1000 -> Custom Metering Manager Name 0:1000 s1 u0 p0 b1 | 192.168.1.1/Custom Metering Manager Name 3:1000 -> Custom Metering Manager Name 3:1000 s1 u0 p0 b1 | f11f6f51"),
        QStringLiteral("cSceneSafeManagerRemoteParameterLink | 1262 | 192.168.1.1/Scene safe manager:1030 -> Scene safe manager:1030 s1 u0 p0 b1 | 192.168.1.1/Scene safe manager:1559 -> Scene safe manager:1559 s1 u0 p0 b1 | cfab6dc4"),
        QStringLiteral("cLibraryManagerRemoteParameterLink | 5 | 192.168.1.1/Library Manager:1000 -> Library Manager:1000 s0 u0 p0 b1 | 192.168.1.1/Library Manager:1004 -> Library Manager:1004 s1 u0 p0 b0 | cabc4947"),
        QStringLiteral("cMonitorManagerRemoteParameterLink | 1 | 192.168.1.1/Monitor Manager:1000 -> Monitor Manager:1000 s0 u0 p0 b1 | 192.168.1.1/Monitor Manager:1000 -> Monitor Manager:1000 s0 u0 p0 b1 | f18ec294"),
        QStringLiteral("cMIDIStripRemoteParameterLink | 704 | 192.168.1.1/Surface Strip, MIDI 01:1023 -> Surface Strip, MIDI 01:1023 s1 u0 p0 b1 | 192.168.1.1/Surface Strip, MIDI 32:1040 -> Surface Strip, MIDI 32:1040 s0 u0 p0 b1 | 4aae9831"),
        QStringLiteral("cQuorlDeviceRemoteParameterLink | 4 | 192.168.1.1/Quorl Device Status Repeater:1000 -> Quorl Device Status Repeater:1000 s1 u0 p0 b1 | 192.168.1.1/Quorl Device Status Repeater:1003 -> Quorl Device Status Repeater:1003 s1 u0 p0 b1 | a0921297"),
        QStringLiteral("cAMMRemoteParameterLink | 205 | 192.168.1.1/AutoMicMixer:1061 -> AutoMicMixer:1061 s1 u0 p0 b1 | 192.168.1.1/AutoMicMixer:10f6 -> AutoMicMixer:10f6 s1 u0 p0 b1 | fa87e13a"),
    };
    // Only four lines differ from the list above: the mix mixer (100 to 83), the mix processing
    // (226 to 224), the FX return mixers (432 to 384) and the PAFL settings (11 to 13). The other
    // 29 match it exactly, checksums included, so a change to one of those kinds has to be made in
    // both lists. The FX return line shows why the last command matters: without the 4 x 4 x 3 =
    // 48 sends queued at the end, it moves from method 10f4 to 133b, while the first command stays
    // the same.
    static const QStringList kConfiguration1 {
        QStringLiteral("cChannelGangingRemoteParameterLink | 8 | 192.168.1.1/Channel Ganging:1000 -> Channel Ganging:1000 s1 u0 p0 b1 | 192.168.1.1/Channel Ganging:1007 -> Channel Ganging:1007 s1 u0 p0 b1 | 58e980cd"),
        QStringLiteral("cPEQAttributesRemoteParameterLink | 2 | 192.168.1.1/Input Type PEQ Attributes:1000 -> Input Type PEQ Attributes:1000 s1 u0 p0 b1 | 192.168.1.1/Mix Type PEQ Attributes:1000 -> Mix Type PEQ Attributes:1000 s1 u0 p0 b1 | e92cb3b1"),
        QStringLiteral("cMixMixerRemoteParameterLink | 83 | 192.168.1.1/Mix Mixer:1280 -> Mix Mixer:1280 s1 u0 p0 b1 | 192.168.1.1/Mix Mixer:1e14 -> Mix Mixer:1e14 s1 u0 p0 b1 | 571bb394"),
        QStringLiteral("cInputMixerRemoteParameterLink | 7632 | 192.168.1.1/Input Mixer:1600 -> Input Mixer:1600 s1 u0 p0 b1 | 192.168.1.1/Input Mixer:36cf -> Input Mixer:36cf s1 u0 p0 b1 | 44fffd3b"),
        QStringLiteral("cMixProcessingRemoteParameterLink | 224 | 192.168.1.1/Digital Attenuator, Main Channel 01 Left:1000 -> Digital Attenuator, Main Channel 01 Left:1000 s1 u0 p0 b1 | 192.168.1.1/Insert, Mono Matrix Channel 01 :1002 -> Insert, Mono Matrix Channel 01 :1002 s1 u0 p0 b1 | 7effd251"),
        QStringLiteral("cMeteringRemoteParameterLink | 11 | 192.168.1.1/Metering Sources:1000 -> Metering Repeater:1000 s0 u0 p255 b0 | 192.168.1.1/Metering Sources:100a -> Metering Repeater:100a s0 u0 p255 b0 | 2c4cdc05"),
        QStringLiteral("cNameAndColourRemoteParameterLink | 490 | 192.168.1.1/Input Channel Name Colour Manager:1000 -> Input Channel Name Colour Manager:1000 s1 u0 p0 b1 | 192.168.1.1/MIDI Strip Name Colour Manager:103f -> MIDI Strip Name Colour Manager:103f s1 u0 p0 b1 | 347f9723"),
        QStringLiteral("cBankSwitcherRemoteParameterLink | 10 | 192.168.1.1/Channel Left Bank Switcher:1001 -> Channel Left Bank Switcher:1001 s1 u0 p0 b1 | 192.168.1.1/Bank Switcher Manager:1011 -> Bank Switcher Manager:1011 s1 u0 p0 b1 | c6224087"),
        QStringLiteral("cChannelMapperRemoteParameterLink | 98 | 192.168.1.1/Channel Mapper:1000 -> Channel Mapper:1000 s1 u0 p0 b1 | 192.168.1.1/Channel Mapper:1064 -> Channel Mapper:1064 s1 u0 p0 b1 | f733fbef"),
        QStringLiteral("cFXManagerRemoteParameterLink | 409 | 192.168.1.1/FX Manager 01:1064 -> FX Manager 01:1064 s1 u0 p0 b1 | 192.168.1.1/FX Global Tap Tempo:1000 -> FX Global Tap Tempo:1000 s1 u0 p0 b1 | 13bfc77d"),
        QStringLiteral("cInputProcessingRemoteParameterLink | 1824 | 192.168.1.1/Digital Attenuator Input Channel 01:1000 -> Digital Attenuator Input Channel 01:1000 s1 u0 p0 b1 | 192.168.1.1/Delay, Input Channel 48:1001 -> Delay, Input Channel 48:1001 s1 u0 p0 b1 | 4e96cded"),
        QStringLiteral("cFXSendMixerRemoteParameterLink | 168 | 192.168.1.1/FX Send Mixer 01:1000 -> FX Send Mixer 01:1000 s1 u0 p0 b1 | 192.168.1.1/FX Send Mixer 04:102b -> FX Send Mixer 04:102b s1 u0 p0 b1 | 18862976"),
        QStringLiteral("cFXReturnMixerRemoteParameterLink | 384 | 192.168.1.1/FX Return Mixer 01:1080 -> FX Return Mixer 01:1080 s1 u0 p0 b1 | 192.168.1.1/FX Return Mixer 04:133b -> FX Return Mixer 04:133b s1 u0 p0 b1 | ca8114a6"),
        QStringLiteral("cFXReturnPEQRemoteParameterLink | 48 | 192.168.1.1/Parametric EQ, FX Return 01 Left:1000 -> Parametric EQ, FX Return 01 Left:1000 s0 u0 p0 b1 | 192.168.1.1/Parametric EQ, FX Return 08 Right:1002 -> Parametric EQ, FX Return 08 Right:1002 s1 u0 p0 b1 | 93e76cf6"),
        QStringLiteral("cSoftkeyRemoteParameterLink | 20 | 192.168.1.1/Surface Soft Controls:1015 -> Surface Soft Controls:1015 s1 u0 p0 b1 | 192.168.1.1/Surface Soft Controls:1028 -> Surface Soft Controls:1028 s1 u0 p0 b1 | cc7ff3a2"),
        QStringLiteral("cOutputPolarityRemoteParameterLink | 152 | 192.168.1.1/Output Socket Polarity:1000 -> Output Socket Polarity:1000 s1 u0 p0 b1 | 192.168.1.1/Output Socket Polarity:1097 -> Output Socket Polarity:1097 s1 u0 p0 b1 | e5e49fbe"),
        QStringLiteral("cPreampRemoteParameterLink | 156 | 192.168.1.1/Surface Analogue Input, Number 01:1001 -> Surface Analogue Input, Number 01:1001 s1 u0 p0 b1 | 192.168.1.1/Remote Quorl Analogue Input, Number 48:1003 -> Remote Quorl Analogue Input, Number 48:1003 s1 u0 p0 b1 | 10961ece"),
        QStringLiteral("cQuorlMasterNodeRemoteParameterLink | 4 | 192.168.1.1/Quorl Master Node:1000 -> Quorl Master Node:1000 s1 u0 p0 b1 | 192.168.1.1/Quorl Master Node:1003 -> Quorl Master Node:1003 s1 u0 p0 b1 | b742ddb6"),
        QStringLiteral("cDCALevelsAndMutesRemoteParameterLink | 65 | 192.168.1.1/DCA Levels and Mutes:1000 -> DCA Levels and Mutes:1000 s1 u0 p0 b1 | 192.168.1.1/DCA Levels and Mutes:1030 -> DCA Levels and Mutes:1030 s1 u0 p0 b1 | 0a4ea047"),
        QStringLiteral("cDirectOutputRemoteParameterLink | 4 | 192.168.1.1/Global Direct Outputs:1000 -> Global Direct Outputs:1000 s1 u0 p0 b1 | 192.168.1.1/Global Direct Outputs:1003 -> Global Direct Outputs:1003 s1 u0 p0 b1 | dba51a4c"),
        QStringLiteral("cSignalGenRemoteParameterLink | 4 | 192.168.1.1/Signal Generator Manager:1000 -> Signal Generator Manager:1000 s1 u0 p0 b1 | 192.168.1.1/Signal Generator Manager:1003 -> Signal Generator Manager:1003 s1 u0 p0 b1 | c4537931"),
        QStringLiteral("cAudioClockSourceRemoteParameterLink | 2 | 192.168.1.1/Audio Clock Source:1000 -> Audio Clock Source:1000 s1 u0 p0 b1 | 192.168.1.1/PLL Locked Source:1000 -> PLL Locked Source:1000 s1 u0 p0 b1 | 33953d3d"),
        QStringLiteral("cPAFLSettingsRemoteParameterLink | 13 | 192.168.1.1/Channel Selector:205a -> Channel Selector:205a s1 u0 p0 b1 | 192.168.1.1/Main PAFL Gains:1005 -> Main PAFL Gains:1005 s1 u0 p0 b1 | aef0d2b3"),
        QStringLiteral("cMonitorMixerRemoteParameterLink | 6 | 192.168.1.1/Monitor Mixer:1000 -> Monitor Mixer:1000 s1 u0 p0 b1 | 192.168.1.1/Monitor Mixer:1005 -> Monitor Mixer:1005 s1 u0 p0 b1 | b5f5c444"),
        QStringLiteral("cTalkbackSettingsRemoteParameterLink | 5 | 192.168.1.1/Talkback Digital Attenuator:1000 -> Talkback Digital Attenuator:1000 s1 u0 p0 b1 | 192.168.1.1/Talkback Highpass Filter:1002 -> Talkback Highpass Filter:1002 s1 u0 p0 b1 | 945adadc"),
        QStringLiteral("cMIDISettingsRemoteParameterLink | 7 | 192.168.1.1/MIDI Manager:1001 -> MIDI Manager:1001 s1 u0 p0 b1 | 192.168.1.1/MIDI MMC Mediator:1005 -> MIDI MMC Mediator:1005 s0 u0 p0 b1 | 297bc1a1"),
        QStringLiteral("cCustomMeteringManagerRemoteParameterLink | 4 | 192.168.1.1/Custom Metering Manager Name 0:1000 -> Custom Metering Manager Name 0:1000 s1 u0 p0 b1 | 192.168.1.1/Custom Metering Manager Name 3:1000 -> Custom Metering Manager Name 3:1000 s1 u0 p0 b1 | f11f6f51"),
        QStringLiteral("cSceneSafeManagerRemoteParameterLink | 1262 | 192.168.1.1/Scene safe manager:1030 -> Scene safe manager:1030 s1 u0 p0 b1 | 192.168.1.1/Scene safe manager:1559 -> Scene safe manager:1559 s1 u0 p0 b1 | cfab6dc4"),
        QStringLiteral("cLibraryManagerRemoteParameterLink | 5 | 192.168.1.1/Library Manager:1000 -> Library Manager:1000 s0 u0 p0 b1 | 192.168.1.1/Library Manager:1004 -> Library Manager:1004 s1 u0 p0 b0 | cabc4947"),
        QStringLiteral("cMonitorManagerRemoteParameterLink | 1 | 192.168.1.1/Monitor Manager:1000 -> Monitor Manager:1000 s0 u0 p0 b1 | 192.168.1.1/Monitor Manager:1000 -> Monitor Manager:1000 s0 u0 p0 b1 | f18ec294"),
        QStringLiteral("cMIDIStripRemoteParameterLink | 704 | 192.168.1.1/Surface Strip, MIDI 01:1023 -> Surface Strip, MIDI 01:1023 s1 u0 p0 b1 | 192.168.1.1/Surface Strip, MIDI 32:1040 -> Surface Strip, MIDI 32:1040 s0 u0 p0 b1 | 4aae9831"),
        QStringLiteral("cQuorlDeviceRemoteParameterLink | 4 | 192.168.1.1/Quorl Device Status Repeater:1000 -> Quorl Device Status Repeater:1000 s1 u0 p0 b1 | 192.168.1.1/Quorl Device Status Repeater:1003 -> Quorl Device Status Repeater:1003 s1 u0 p0 b1 | a0921297"),
        QStringLiteral("cAMMRemoteParameterLink | 205 | 192.168.1.1/AutoMicMixer:1061 -> AutoMicMixer:1061 s1 u0 p0 b1 | 192.168.1.1/AutoMicMixer:10f6 -> AutoMicMixer:10f6 s1 u0 p0 b1 | fa87e13a"),
    };
    // Zero picks the first list and any other number the second, so a wrong number is not
    // reported. Both lists are static: they are built on the first call, whichever one is asked
    // for, and kept until the program ends. The function is inline, so the files that include this
    // header share one pair. The result is returned by value, but QStringList shares its data
    // until someone writes to it, so the call copies no strings and a caller that changes its list
    // leaves the stored one as it was.
    return configuration == 0 ? kConfiguration0 : kConfiguration1;
}

} // namespace vxlinktest
