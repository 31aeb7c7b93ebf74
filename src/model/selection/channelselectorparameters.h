// The network name and the selected parameters of "Channel Selector", the one place they are
// written. The selector (model/selection/channelselector.h) derives from this table; the surface,
// the processing and overview pages, the PAFL settings and the editor's surface simulation name the
// parameters from here. The numbers are the wire's. Links that take parameter indexes use
// ParameterIndex() (net/core/netmethods.h).
#pragma once

#include "net/core/vxtypes.h"

struct sChannelSelectorParameters
{
    static constexpr char kObjectName[] = "Channel Selector";

    // Selected parameters: they always stand for the selected channel.
    // Preamp and high-pass filter.
    static constexpr UWORD kHPFFrequency = 0x1FF4;
    static constexpr UWORD kHPFIn = 0x1FF5;
    static constexpr UWORD kHPFSelectSwitch = 0x1FF6;
    static constexpr UWORD kHPFType = 0x1FF7;
    static constexpr UWORD kPreAmpGain = 0x1FF8;
    static constexpr UWORD kTrim = 0x1FF9;
    static constexpr UWORD kPhantomPower = 0x1FFA;
    static constexpr UWORD kPad = 0x1FFB;
    static constexpr UWORD kPolarity = 0x1FFC;
    static constexpr UWORD kGainSelectSwitch = 0x1FFD;
    static constexpr UWORD kAnalogueGainSelect = 0x1FFE;
    static constexpr UWORD kTrimSelect = 0x1FFF;
    // Notifications of the gain select switches (sent when a gain, analogue gain or trim is selected).
    static constexpr UWORD kGainSelected = 0x2000;
    static constexpr UWORD kAnalogueGainSelected = 0x2001;
    static constexpr UWORD kTrimSelected = 0x2002;
    // Gate and its side chain.
    static constexpr UWORD kGateSideChainHighPass = 0x2003;
    static constexpr UWORD kGateSideChainLowPass = 0x2004;
    static constexpr UWORD kGateAttack = 0x2005;
    static constexpr UWORD kGateRelease = 0x2006;
    static constexpr UWORD kGateThreshold = 0x2007;
    static constexpr UWORD kGateDepth = 0x2008;
    static constexpr UWORD kGateHold = 0x2009;
    static constexpr UWORD kGateSideChainIn = 0x200A;
    static constexpr UWORD kGateSideChainSelectSwitch = 0x200B;
    static constexpr UWORD kGateIn = 0x200C;
    static constexpr UWORD kGateSelectSwitch = 0x200D;
    // Insert.
    static constexpr UWORD kInsertIn = 0x200E;
    static constexpr UWORD kInsertBypass = 0x200F;
    static constexpr UWORD kInsertOperatingLevel = 0x2010;
    // PEQ: width, frequency, gain and range of band b (0 LF to 3 HF) at kPEQFirst + 4b + 0..3.
    static constexpr UWORD kPEQFirst = 0x2011;
    static constexpr UWORD kPEQValuesPerBand = 4;
    static constexpr int kPEQWidth = 0;
    static constexpr int kPEQFrequency = 1;
    static constexpr int kPEQGain = 2;
    static constexpr int kPEQRange = 3;
    static constexpr UWORD PEQValue(int band, int value)
    {
        return static_cast<UWORD>(kPEQFirst + kPEQValuesPerBand * band + value);
    }
    static constexpr UWORD kPEQIn = 0x2021;
    static constexpr UWORD kPEQSelectSwitch = 0x2022;
    static constexpr UWORD kPEQLowBandType = 0x2023;
    static constexpr UWORD kPEQHighBandType = 0x2024;
    // Compressor and its side chain.
    static constexpr UWORD kCompSideChainHighPass = 0x2025;
    static constexpr UWORD kCompSideChainLowPass = 0x2026;
    static constexpr UWORD kCompAttack = 0x2027;
    static constexpr UWORD kCompRelease = 0x2028;
    static constexpr UWORD kCompSideChainIn = 0x2029;
    static constexpr UWORD kCompSideChainSelectSwitch = 0x202A;
    static constexpr UWORD kCompThreshold = 0x202B;
    static constexpr UWORD kCompKnee = 0x202C;
    static constexpr UWORD kCompRatio = 0x202D;
    static constexpr UWORD kCompGain = 0x202E;
    static constexpr UWORD kCompGainRange = 0x202F;
    static constexpr UWORD kCompIn = 0x2030;
    static constexpr UWORD kCompType = 0x2031;
    static constexpr UWORD kCompSelectSwitch = 0x2032;
    static constexpr UWORD kCompParallel = 0x2033;
    static constexpr UWORD kCompDry = 0x2034;
    static constexpr UWORD kCompWet = 0x2035;
    static constexpr UWORD kRoutingSelectSwitch = 0x2036;
    // GEQ (mixes only): band gains kGEQFirstBand + band (28 bands).
    static constexpr UWORD kGEQFirstBand = 0x2037;
    static constexpr UWORD kGEQIn = 0x2053;
    static constexpr UWORD kGEQType = 0x2054;
    static constexpr UWORD kGEQOption = 0x2055;
    static constexpr UWORD kGEQCurve = 0x2056;
    static constexpr UWORD kGEQTrigger = 0x2057;
    // Selection: (strip type, strip number, channel index), selection changed, PFL on select.
    static constexpr UWORD kChannelSelect = 0x2058;
    static constexpr UWORD kSelectionChanged = 0x2059;
    static constexpr UWORD kPFLOnSelectDisabled = 0x205A;
    static constexpr UWORD kSelectPFLPoint = 0x205B;
    static constexpr UWORD kGEQSelectSwitch = 0x205C;

    // Channel-side families named elsewhere (base + channel index).
    static constexpr UWORD kInputHPFFrequency = 0x1000;
    static constexpr UWORD kInputPreAmpGain = 0x1090;
    static constexpr UWORD kInputPhantomPower = 0x10C0;
    static constexpr UWORD kInputPad = 0x1150;
    static constexpr UWORD kMixGEQCurve = 0x1FCC;
    static constexpr UWORD kMixGEQTrigger = 0x1FE0;
    static constexpr UWORD kMixPreAmpGain = 0x205D;
    static constexpr UWORD kMixPhantomPower = 0x2071;
    static constexpr UWORD kMixPad = 0x20AD;
    // The last parameter (the mixes' insert operating level, + mix).
    static constexpr UWORD kMixInsertOperatingLevel = 0x20E9;
    static constexpr UWORD kLastMethod = 0x20FC;
};
