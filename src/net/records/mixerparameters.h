// The network names and parameter numbers of the three crosspoint mixers, the one place they are
// written. The mixers themselves (model/audio) take them by deriving from these tables; the channel
// rows, the channel selector, the routing manager, the surface, the FX page and the editor's links
// name them from here, since several of those sit below the mixers. The numbers are the wire's.
//
// Each base is the method of the first entry of a block: i = input (or mix record m), r = row,
// b = bus row, d = destination record or DCA as noted.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/stringutil.h"
#include "net/core/vxtypes.h"

#include <string>

// "Input Mixer": the 48 input channels.
struct sInputMixerParameters
{
    static constexpr char kObjectName[] = "Input Mixer";

    static constexpr cParameterMethod kCrosspointBase = cParameterMethod(0x1000);     // + 32i + r
    static constexpr cParameterMethod kFaderBase = cParameterMethod(0x1600);          // + i
    static constexpr cParameterMethod kMainAssignBase = cParameterMethod(0x1630);     // + i
    static constexpr cParameterMethod kMainMonoAssignBase = cParameterMethod(0x1660); // + i
    static constexpr cParameterMethod kMuteBase = cParameterMethod(0x1690);           // + i
    static constexpr cParameterMethod kMainPanBase = cParameterMethod(0x16C0);        // + i
    static constexpr cParameterMethod kListenBase = cParameterMethod(0x16F0);         // + i
    static constexpr cParameterMethod kBusAssignBase = cParameterMethod(0x1720);      // + 30i + b
    static constexpr cParameterMethod kSendOnBase = cParameterMethod(0x1CC0);         // + 30i + b
    static constexpr cParameterMethod kPreFadeBase = cParameterMethod(0x2260);        // + 30i + b
    static constexpr cParameterMethod kSendLevelBase = cParameterMethod(0x2800);      // + 30i + b
    static constexpr cParameterMethod kSendPanBase = cParameterMethod(0x2DA0);        // + 30i + b
    static constexpr cParameterMethod kDCAAssignBase = cParameterMethod(0x3340);      // + 16i + DCA
    static constexpr cParameterMethod kDCAMutedBase = cParameterMethod(0x3640);       // + i (read only)
    static constexpr cParameterMethod kMonitorFollow1Base = cParameterMethod(0x3670); // + i
    static constexpr cParameterMethod kMonitorFollow2Base = cParameterMethod(0x36A0); // + i
    static constexpr cParameterMethod kAllBusAssignBase = cParameterMethod(0x36D0);   // + b (every input)
    static constexpr cParameterMethod kAllSendOnBase = cParameterMethod(0x36EE);      // + b (every input)
    static constexpr cParameterMethod kAllPreFadeBase = cParameterMethod(0x370C);     // + b (every input)
    static constexpr cParameterMethod kTrimBase = cParameterMethod(0x372A);           // + i
};

// "FX Return Mixer 01" to "04": four FX return inputs each.
struct sFXReturnMixerParameters
{
    static constexpr char kObjectNameFormat[] = "FX Return Mixer %02d"; // 1 to 4
    static std::string ObjectName(int mixer) { return vx::NumberedName(kObjectNameFormat, mixer); }

    static constexpr cParameterMethod kCrosspointBase = cParameterMethod(0x1000);     // + 32i + r
    static constexpr cParameterMethod kFaderBase = cParameterMethod(0x1080);          // + i
    static constexpr cParameterMethod kMainAssignBase = cParameterMethod(0x1084);     // + i
    static constexpr cParameterMethod kMainMonoAssignBase = cParameterMethod(0x1088); // + i
    static constexpr cParameterMethod kMuteBase = cParameterMethod(0x108C);           // + i
    static constexpr cParameterMethod kMainPanBase = cParameterMethod(0x1090);        // + i
    static constexpr cParameterMethod kListenBase = cParameterMethod(0x1094);         // + i
    static constexpr cParameterMethod kBusAssignBase = cParameterMethod(0x1098);      // + 30i + b
    static constexpr cParameterMethod kSendOnBase = cParameterMethod(0x1110);         // + 30i + b
    static constexpr cParameterMethod kPreFadeBase = cParameterMethod(0x1188);        // + 30i + b
    static constexpr cParameterMethod kSendLevelBase = cParameterMethod(0x1200);      // + 30i + b
    static constexpr cParameterMethod kSendPanBase = cParameterMethod(0x1278);        // + 30i + b
    static constexpr cParameterMethod kDCAAssignBase = cParameterMethod(0x12F0);      // + 16i + DCA
    static constexpr cParameterMethod kDCAMutedBase = cParameterMethod(0x1330);       // + i (sent only)
    static constexpr cParameterMethod kFlagABase = cParameterMethod(0x1334);          // + i
    static constexpr cParameterMethod kFlagBBase = cParameterMethod(0x1338);          // + i
    static constexpr cParameterMethod kAllBusAssignBase = cParameterMethod(0x133C);   // + b (all four inputs)
    static constexpr cParameterMethod kAllSendOnBase = cParameterMethod(0x135A);      // + b (all four inputs)
    static constexpr cParameterMethod kAllPreFadeBase = cParameterMethod(0x1378);     // + b (all four inputs)
};

// "Mix Mixer": the 20 mix records (m = mix record, d = destination record, n = DCA, k = main 0-2).
struct sMixMixerParameters
{
    static constexpr char kObjectName[] = "Mix Mixer";

    static constexpr cParameterMethod kCrosspointBase = cParameterMethod(0x1000);       // + 32m + r
    static constexpr cParameterMethod kFaderBase = cParameterMethod(0x1280);            // + m
    static constexpr cParameterMethod kPhaseBase = cParameterMethod(0x1294);            // + m (not implemented)
    static constexpr cParameterMethod kMuteBase = cParameterMethod(0x12A8);             // + m
    static constexpr cParameterMethod kMainAssignBase = cParameterMethod(0x12BC);       // + m
    static constexpr cParameterMethod kMainMonoAssignBase = cParameterMethod(0x12D0);   // + m
    static constexpr cParameterMethod kMainPanBase = cParameterMethod(0x12E4);          // + m
    static constexpr cParameterMethod kGroupSendOnBase = cParameterMethod(0x12F8);      // + 20m + d
    static constexpr cParameterMethod kGroupPreFadeBase = cParameterMethod(0x1488);     // + 20m + d
    static constexpr cParameterMethod kGroupSendLevelBase = cParameterMethod(0x1618);   // + 20m + d
    static constexpr cParameterMethod kGroupSendPanBase = cParameterMethod(0x17A8);     // + 20m + d
    static constexpr cParameterMethod kMatrixSendOnBase = cParameterMethod(0x1938);     // + 20m + d
    static constexpr cParameterMethod kMatrixPreFadeBase = cParameterMethod(0x1AC8);    // + 20m + d
    static constexpr cParameterMethod kMatrixSendLevelBase = cParameterMethod(0x1C58);  // + 20m + d
    static constexpr cParameterMethod kMatrixSendPanBase = cParameterMethod(0x1DE8);    // + 20m + d
    static constexpr cParameterMethod kListenBase = cParameterMethod(0x1F78);           // + m
    static constexpr cParameterMethod kDCAAssignBase = cParameterMethod(0x1F8C);        // + 20n + m (DCA-major)
    static constexpr cParameterMethod kMainListenLeftBase = cParameterMethod(0x20CC);   // + k
    static constexpr cParameterMethod kMainListenRightBase = cParameterMethod(0x20CF);  // + k
    static constexpr cParameterMethod kDCAMutedBase = cParameterMethod(0x20D2);         // + m (read only)
    static constexpr cParameterMethod kMonitorFollow1Base = cParameterMethod(0x20E6);   // + m
    static constexpr cParameterMethod kMonitorFollow2Base = cParameterMethod(0x20FA);   // + m
    static constexpr cParameterMethod kAllGroupSendOnBase = cParameterMethod(0x210E);   // + d (write only)
    static constexpr cParameterMethod kAllMatrixSendOnBase = cParameterMethod(0x2122);  // + d (write only)
    static constexpr cParameterMethod kAllGroupPreFadeBase = cParameterMethod(0x2136);  // + d (write only)
    static constexpr cParameterMethod kAllMatrixPreFadeBase = cParameterMethod(0x214A); // + d (write only)
    static constexpr cParameterMethod kBalanceBase = cParameterMethod(0x215E);          // + m
};

// "FX Send Mixer 01" to "04": two FX sends each (s = send 0-1).
struct sFXSendMixerParameters
{
    static constexpr char kObjectNameFormat[] = "FX Send Mixer %02d"; // 1 to 4
    static std::string ObjectName(int mixer) { return vx::NumberedName(kObjectNameFormat, mixer); }

    static constexpr cParameterMethod kLevelParam = cParameterMethod(0x1000);    // + s
    static constexpr cParameterMethod kMuteParam = cParameterMethod(0x1002);     // + s
    static constexpr cParameterMethod kListenParam = cParameterMethod(0x1004);   // + s
    static constexpr cParameterMethod kDCAParam = cParameterMethod(0x1006);      // + 2 DCA + s
    static constexpr cParameterMethod kDCAMutedParam = cParameterMethod(0x1026); // + s (sent only)
    static constexpr cParameterMethod kOption1Param = cParameterMethod(0x1028);  // + s
    static constexpr cParameterMethod kOption2Param = cParameterMethod(0x102A);  // + s
};

// "DCA Levels and Mutes": the 16 DCAs (parameter indexes; the method is 0x1000 + index).
struct sDCALevelsAndMutesParameters
{
    static constexpr char kObjectName[] = "DCA Levels and Mutes";

    static constexpr cParameterIndex kLevelParam = cParameterIndex(0);   // + DCA
    static constexpr cParameterIndex kMuteParam = cParameterIndex(16);   // + DCA
    static constexpr cParameterIndex kListenParam = cParameterIndex(32); // + DCA
    static constexpr cParameterIndex kAdditiveParam = cParameterIndex(48);
    static constexpr cParameterIndex kListenStatusParam = cParameterIndex(49);
    static constexpr cParameterIndex kOutputListenParam = cParameterIndex(50);
    static constexpr cParameterIndex kAnyListenParam = cParameterIndex(51);
    static constexpr cParameterIndex kClearListensParam = cParameterIndex(52);
    static constexpr cParameterIndex kInputAFLParam = cParameterIndex(53);
    static constexpr cParameterIndex kOutputAFLParam = cParameterIndex(54);
    static constexpr cParameterIndex kFaderToZeroParam = cParameterIndex(55); // + DCA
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
