// The network name and the parameters of "Metering Repeater", the one place they are written
// (besides the metering points of each meter type, which cMeteringUtility in
// net/records/meteringutility.h places). The repeater (console/metering) derives from this table;
// the surface strips, the meters, the processing pages and the editor's links sit below it or
// beside it, so the table lives with the shared records. Links that take parameter indexes use
// IndexOf() (net/core/parameteraddress.h). The numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sMeteringRepeaterParameters
{
    static constexpr char kObjectName[] = "Metering Repeater";

    // Source frames from the unit's "Metering Sources".
    static constexpr cParameterMethod kFirstFrameMethod = cParameterMethod(0x1000);
    static constexpr cParameterMethod kBandedFrameMethod = cParameterMethod(0x100A);
    static constexpr UWORD kNumberOfFrames = 11;
    // The banded summary (31 band maxima and the loudest band) and the loudest band.
    static constexpr cParameterMethod kBandedSummaryMethod = cParameterMethod(0x136D);
    static constexpr cParameterMethod kLoudestBandMethod = cParameterMethod(0x13AC);

    // Mirror points of the selected channel.
    static constexpr cParameterMethod kMirrorGateGR = cParameterMethod(0x13EE);
    static constexpr cParameterMethod kMirrorPreFader = cParameterMethod(0x13EF);
    static constexpr cParameterMethod kMirrorCompGR = cParameterMethod(0x13F0);
    static constexpr cParameterMethod kMirrorPostFader = cParameterMethod(0x13F1);
    static constexpr cParameterMethod kMirrorPostFaderMax = cParameterMethod(0x13F2);
    static constexpr cParameterMethod kMirrorPostFaderLeft = cParameterMethod(0x13F3);
    static constexpr cParameterMethod kMirrorPostFaderRight = cParameterMethod(0x13F4);
    static constexpr cParameterMethod kMirrorSecondLeft = cParameterMethod(0x13F5);
    static constexpr cParameterMethod kMirrorSecondRight = cParameterMethod(0x13F6);
    static constexpr cParameterMethod kMirrorThirdLeft = cParameterMethod(0x13F7);
    static constexpr cParameterMethod kMirrorThirdRight = cParameterMethod(0x13F8);
    static constexpr cParameterMethod kMirrorFirstLeft = cParameterMethod(0x13F9);
    static constexpr cParameterMethod kMirrorFirstRight = cParameterMethod(0x13FA);
    static constexpr cParameterMethod kMirrorPreLeft = cParameterMethod(0x13FB);
    static constexpr cParameterMethod kMirrorPreRight = cParameterMethod(0x13FC);

    // The selected channel (from "Bank Switcher Manager").
    static constexpr cParameterMethod kSelectionMethod = cParameterMethod(0x13FD);

    // Signal indicators: kFirstIndicatorMethod + one of the offsets below (+ channel).
    static constexpr cParameterMethod kFirstIndicatorMethod = cParameterMethod(0x13FE);
    static constexpr UWORD kNumberOfIndicators = 90;
    static constexpr UWORD kFirstInputIndicator = 0;        // + input (48)
    static constexpr UWORD kFirstMixIndicator = 48;         // + mix (20)
    static constexpr UWORD kIndicatorA = 68;                // selected channel A to F: + 0 to 5
    static constexpr UWORD kFirstEffectSendIndicator = 74;  // + FX send (8)
    static constexpr UWORD kFirstEffectReturnIndicator = 82; // + FX return (8)
    static constexpr cParameterMethod Indicator(UWORD offset) { return kFirstIndicatorMethod + offset; }

    // The end of a banded frame: a level and a byte.
    static constexpr cParameterMethod kEndOfFrameLevelMethod = cParameterMethod(0x1458);
    static constexpr cParameterMethod kEndOfFrameMethod = cParameterMethod(0x1459);
};
