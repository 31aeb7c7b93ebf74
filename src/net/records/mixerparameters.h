// The network names and parameter numbers of the three crosspoint mixers, the one place they are
// written. The mixers themselves (model/audio) take them by deriving from these tables; the channel
// rows, the channel selector, the routing manager, the surface, the FX page and the editor's links
// name them from here, since several of those sit below the mixers. The numbers are the wire's.
//
// Each base is the method of the first entry of a block: i = input (or mix record m), r = row,
// b = bus row, d = destination record or DCA as noted.
#pragma once

#include "net/core/stringutil.h"
#include "net/core/vxtypes.h"

#include <string>

// "Input Mixer": the 48 input channels.
struct sInputMixerParameters
{
    static constexpr char kObjectName[] = "Input Mixer";

    static constexpr UWORD kCrosspointBase = 0x1000;     // + 32i + r
    static constexpr UWORD kFaderBase = 0x1600;          // + i
    static constexpr UWORD kMainAssignBase = 0x1630;     // + i
    static constexpr UWORD kMainMonoAssignBase = 0x1660; // + i
    static constexpr UWORD kMuteBase = 0x1690;           // + i
    static constexpr UWORD kMainPanBase = 0x16C0;        // + i
    static constexpr UWORD kListenBase = 0x16F0;         // + i
    static constexpr UWORD kBusAssignBase = 0x1720;      // + 30i + b
    static constexpr UWORD kSendOnBase = 0x1CC0;         // + 30i + b
    static constexpr UWORD kPreFadeBase = 0x2260;        // + 30i + b
    static constexpr UWORD kSendLevelBase = 0x2800;      // + 30i + b
    static constexpr UWORD kSendPanBase = 0x2DA0;        // + 30i + b
    static constexpr UWORD kDCAAssignBase = 0x3340;      // + 16i + DCA
    static constexpr UWORD kDCAMutedBase = 0x3640;       // + i (read only)
    static constexpr UWORD kMonitorFollow1Base = 0x3670; // + i
    static constexpr UWORD kMonitorFollow2Base = 0x36A0; // + i
    static constexpr UWORD kAllBusAssignBase = 0x36D0;   // + b (every input)
    static constexpr UWORD kAllSendOnBase = 0x36EE;      // + b (every input)
    static constexpr UWORD kAllPreFadeBase = 0x370C;     // + b (every input)
    static constexpr UWORD kTrimBase = 0x372A;           // + i
};

// "FX Return Mixer 01" to "04": four FX return inputs each.
struct sFXReturnMixerParameters
{
    static constexpr char kObjectNameFormat[] = "FX Return Mixer %02d"; // 1 to 4
    static std::string ObjectName(int mixer) { return vx::NumberedName(kObjectNameFormat, mixer); }

    static constexpr UWORD kCrosspointBase = 0x1000;     // + 32i + r
    static constexpr UWORD kFaderBase = 0x1080;          // + i
    static constexpr UWORD kMainAssignBase = 0x1084;     // + i
    static constexpr UWORD kMainMonoAssignBase = 0x1088; // + i
    static constexpr UWORD kMuteBase = 0x108C;           // + i
    static constexpr UWORD kMainPanBase = 0x1090;        // + i
    static constexpr UWORD kListenBase = 0x1094;         // + i
    static constexpr UWORD kBusAssignBase = 0x1098;      // + 30i + b
    static constexpr UWORD kSendOnBase = 0x1110;         // + 30i + b
    static constexpr UWORD kPreFadeBase = 0x1188;        // + 30i + b
    static constexpr UWORD kSendLevelBase = 0x1200;      // + 30i + b
    static constexpr UWORD kSendPanBase = 0x1278;        // + 30i + b
    static constexpr UWORD kDCAAssignBase = 0x12F0;      // + 16i + DCA
    static constexpr UWORD kDCAMutedBase = 0x1330;       // + i (sent only)
    static constexpr UWORD kFlagABase = 0x1334;          // + i
    static constexpr UWORD kFlagBBase = 0x1338;          // + i
    static constexpr UWORD kAllBusAssignBase = 0x133C;   // + b (all four inputs)
    static constexpr UWORD kAllSendOnBase = 0x135A;      // + b (all four inputs)
    static constexpr UWORD kAllPreFadeBase = 0x1378;     // + b (all four inputs)
};

// "Mix Mixer": the 20 mix records (m = mix record, d = destination record, n = DCA, k = main 0-2).
struct sMixMixerParameters
{
    static constexpr char kObjectName[] = "Mix Mixer";

    static constexpr UWORD kCrosspointBase = 0x1000;       // + 32m + r
    static constexpr UWORD kFaderBase = 0x1280;            // + m
    static constexpr UWORD kPhaseBase = 0x1294;            // + m (not implemented)
    static constexpr UWORD kMuteBase = 0x12A8;             // + m
    static constexpr UWORD kMainAssignBase = 0x12BC;       // + m
    static constexpr UWORD kMainMonoAssignBase = 0x12D0;   // + m
    static constexpr UWORD kMainPanBase = 0x12E4;          // + m
    static constexpr UWORD kGroupSendOnBase = 0x12F8;      // + 20m + d
    static constexpr UWORD kGroupPreFadeBase = 0x1488;     // + 20m + d
    static constexpr UWORD kGroupSendLevelBase = 0x1618;   // + 20m + d
    static constexpr UWORD kGroupSendPanBase = 0x17A8;     // + 20m + d
    static constexpr UWORD kMatrixSendOnBase = 0x1938;     // + 20m + d
    static constexpr UWORD kMatrixPreFadeBase = 0x1AC8;    // + 20m + d
    static constexpr UWORD kMatrixSendLevelBase = 0x1C58;  // + 20m + d
    static constexpr UWORD kMatrixSendPanBase = 0x1DE8;    // + 20m + d
    static constexpr UWORD kListenBase = 0x1F78;           // + m
    static constexpr UWORD kDCAAssignBase = 0x1F8C;        // + 20n + m (DCA-major)
    static constexpr UWORD kMainListenLeftBase = 0x20CC;   // + k
    static constexpr UWORD kMainListenRightBase = 0x20CF;  // + k
    static constexpr UWORD kDCAMutedBase = 0x20D2;         // + m (read only)
    static constexpr UWORD kMonitorFollow1Base = 0x20E6;   // + m
    static constexpr UWORD kMonitorFollow2Base = 0x20FA;   // + m
    static constexpr UWORD kAllGroupSendOnBase = 0x210E;   // + d (write only)
    static constexpr UWORD kAllMatrixSendOnBase = 0x2122;  // + d (write only)
    static constexpr UWORD kAllGroupPreFadeBase = 0x2136;  // + d (write only)
    static constexpr UWORD kAllMatrixPreFadeBase = 0x214A; // + d (write only)
    static constexpr UWORD kBalanceBase = 0x215E;          // + m
};

// "FX Send Mixer 01" to "04": two FX sends each (s = send 0-1).
struct sFXSendMixerParameters
{
    static constexpr char kObjectNameFormat[] = "FX Send Mixer %02d"; // 1 to 4
    static std::string ObjectName(int mixer) { return vx::NumberedName(kObjectNameFormat, mixer); }

    static constexpr UWORD kLevelParam = 0x1000;    // + s
    static constexpr UWORD kMuteParam = 0x1002;     // + s
    static constexpr UWORD kListenParam = 0x1004;   // + s
    static constexpr UWORD kDCAParam = 0x1006;      // + 2 DCA + s
    static constexpr UWORD kDCAMutedParam = 0x1026; // + s (sent only)
    static constexpr UWORD kOption1Param = 0x1028;  // + s
    static constexpr UWORD kOption2Param = 0x102A;  // + s
};

// "DCA Levels and Mutes": the 16 DCAs (parameter indexes; the method is 0x1000 + index).
struct sDCALevelsAndMutesParameters
{
    static constexpr char kObjectName[] = "DCA Levels and Mutes";

    static constexpr UWORD kLevelParam = 0;        // + DCA
    static constexpr UWORD kMuteParam = 16;        // + DCA
    static constexpr UWORD kListenParam = 32;      // + DCA
    static constexpr UWORD kAdditiveParam = 48;
    static constexpr UWORD kListenStatusParam = 49;
    static constexpr UWORD kOutputListenParam = 50;
    static constexpr UWORD kAnyListenParam = 51;
    static constexpr UWORD kClearListensParam = 52;
    static constexpr UWORD kInputAFLParam = 53;
    static constexpr UWORD kOutputAFLParam = 54;
    static constexpr UWORD kFaderToZeroParam = 55; // + DCA
};

// "Monitor Mixer": the two monitor outputs (parameter indexes; the method is 0x1000 + index).
struct sMonitorMixerParameters
{
    static constexpr char kObjectName[] = "Monitor Mixer";

    enum eParameter : UBYTE {
        MONITOR_1_LEVEL = 0,
        MONITOR_1_MUTE,
        MONITOR_2_LEVEL,
        MONITOR_2_MUTE,
        PFL_TRIM,
        DIM_ON_TALKBACK,
        TALKBACK_ACTIVE,
    };
};
