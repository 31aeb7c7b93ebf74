// The network name and the parameters of "Metering Repeater", the one place they are written
// (besides the metering points of each meter type, which cMeteringUtility in
// net/records/meteringutility.h places). The repeater (console/metering) derives from this table;
// the surface strips, the meters, the processing pages and the editor's links sit below it or
// beside it, so the table lives with the shared records. Links that take parameter indexes use
// ParameterIndex() (net/core/netmethods.h). The numbers are the wire's.
#pragma once

#include "net/core/vxtypes.h"

struct sMeteringRepeaterParameters
{
    static constexpr char kObjectName[] = "Metering Repeater";

    // Source frames from the unit's "Metering Sources".
    static constexpr UWORD kFirstFrameMethod = 0x1000;
    static constexpr UWORD kBandedFrameMethod = 0x100A;
    static constexpr UWORD kNumberOfFrames = 11;
    // The banded summary (31 band maxima and the loudest band) and the loudest band.
    static constexpr UWORD kBandedSummaryMethod = 0x136D;
    static constexpr UWORD kLoudestBandMethod = 0x13AC;

    // Mirror points of the selected channel.
    static constexpr UWORD kMirrorGateGR = 0x13EE;
    static constexpr UWORD kMirrorPreFader = 0x13EF;
    static constexpr UWORD kMirrorCompGR = 0x13F0;
    static constexpr UWORD kMirrorPostFader = 0x13F1;
    static constexpr UWORD kMirrorPostFaderMax = 0x13F2;
    static constexpr UWORD kMirrorPostFaderLeft = 0x13F3;
    static constexpr UWORD kMirrorPostFaderRight = 0x13F4;
    static constexpr UWORD kMirrorSecondLeft = 0x13F5;
    static constexpr UWORD kMirrorSecondRight = 0x13F6;
    static constexpr UWORD kMirrorThirdLeft = 0x13F7;
    static constexpr UWORD kMirrorThirdRight = 0x13F8;
    static constexpr UWORD kMirrorFirstLeft = 0x13F9;
    static constexpr UWORD kMirrorFirstRight = 0x13FA;
    static constexpr UWORD kMirrorPreLeft = 0x13FB;
    static constexpr UWORD kMirrorPreRight = 0x13FC;

    // The selected channel (from "Bank Switcher Manager").
    static constexpr UWORD kSelectionMethod = 0x13FD;

    // Signal indicators: kFirstIndicatorMethod + one of the offsets below (+ channel).
    static constexpr UWORD kFirstIndicatorMethod = 0x13FE;
    static constexpr UWORD kNumberOfIndicators = 90;
    static constexpr UWORD kFirstInputIndicator = 0;        // + input (48)
    static constexpr UWORD kFirstMixIndicator = 48;         // + mix (20)
    static constexpr UWORD kIndicatorA = 68;                // selected channel A to F: + 0 to 5
    static constexpr UWORD kFirstEffectSendIndicator = 74;  // + FX send (8)
    static constexpr UWORD kFirstEffectReturnIndicator = 82; // + FX return (8)
    static constexpr UWORD Indicator(UWORD offset) { return static_cast<UWORD>(kFirstIndicatorMethod + offset); }

    // The end of a banded frame: a level and a byte.
    static constexpr UWORD kEndOfFrameLevelMethod = 0x1458;
    static constexpr UWORD kEndOfFrameMethod = 0x1459;
};
