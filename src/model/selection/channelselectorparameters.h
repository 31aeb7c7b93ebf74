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

    // Channel-side families (base + channel index; the PEQ bands 16 values and the GEQ bands 28 per
    // channel): the input, FX return and mix channels' values the selected ones mirror.
    static constexpr UWORD kInputHPFIn = 0x1030;
    static constexpr UWORD kInputHPFType = 0x1060;
    static constexpr UWORD kInputTrim = 0x10F0;
    static constexpr UWORD kInputPolarity = 0x1120;
    static constexpr UWORD kInputGateSideChainHighPass = 0x1180;
    static constexpr UWORD kInputGateSideChainLowPass = 0x11B0;
    static constexpr UWORD kInputGateAttack = 0x11E0;
    static constexpr UWORD kInputGateRelease = 0x1210;
    static constexpr UWORD kInputGateThreshold = 0x1240;
    static constexpr UWORD kInputGateDepth = 0x1270;
    static constexpr UWORD kInputGateHold = 0x12A0;
    static constexpr UWORD kInputGateSideChainIn = 0x12D0;
    static constexpr UWORD kInputGateIn = 0x1300;
    static constexpr UWORD kInputInsertIn = 0x1330;
    static constexpr UWORD kInputInsertBypass = 0x1360;
    static constexpr UWORD kInputInsertOperatingLevel = 0x1390;
    static constexpr UWORD kInputPEQFirst = 0x13C0;
    static constexpr UWORD kInputPEQIn = 0x16C0;
    static constexpr UWORD kFXReturnPEQFirst = 0x16F0;
    static constexpr UWORD kFXReturnPEQIn = 0x1770;
    static constexpr UWORD kMixPEQFirst = 0x1778;
    static constexpr UWORD kMixPEQIn = 0x18B8;
    static constexpr UWORD kInputPEQLowBandType = 0x18CC;
    static constexpr UWORD kInputPEQHighBandType = 0x18FC;
    static constexpr UWORD kFXReturnPEQLowBandType = 0x192C;
    static constexpr UWORD kFXReturnPEQHighBandType = 0x1934;
    static constexpr UWORD kMixPEQLowBandType = 0x193C;
    static constexpr UWORD kMixPEQHighBandType = 0x1950;
    static constexpr UWORD kInputCompSideChainHighPass = 0x1964;
    static constexpr UWORD kInputCompSideChainLowPass = 0x1994;
    static constexpr UWORD kInputCompAttack = 0x19C4;
    static constexpr UWORD kInputCompRelease = 0x19F4;
    static constexpr UWORD kInputCompSideChainIn = 0x1A24;
    static constexpr UWORD kInputCompThreshold = 0x1A54;
    static constexpr UWORD kInputCompKnee = 0x1A84;
    static constexpr UWORD kInputCompRatio = 0x1AB4;
    static constexpr UWORD kInputCompGainRange = 0x1AE4;
    static constexpr UWORD kInputCompGain = 0x1B14;
    static constexpr UWORD kInputCompIn = 0x1B44;
    static constexpr UWORD kInputCompType = 0x1B74;
    static constexpr UWORD kInputCompParallel = 0x1BA4;
    static constexpr UWORD kInputCompDry = 0x1BD4;
    static constexpr UWORD kInputCompWet = 0x1C04;
    static constexpr UWORD kMixCompSideChainHighPass = 0x1C34;
    static constexpr UWORD kMixCompSideChainLowPass = 0x1C48;
    static constexpr UWORD kMixCompAttack = 0x1C5C;
    static constexpr UWORD kMixCompRelease = 0x1C70;
    static constexpr UWORD kMixCompSideChainIn = 0x1C84;
    static constexpr UWORD kMixCompThreshold = 0x1C98;
    static constexpr UWORD kMixCompKnee = 0x1CAC;
    static constexpr UWORD kMixCompRatio = 0x1CC0;
    static constexpr UWORD kMixCompGainRange = 0x1CD4;
    static constexpr UWORD kMixCompGain = 0x1CE8;
    static constexpr UWORD kMixCompIn = 0x1CFC;
    static constexpr UWORD kMixCompType = 0x1D10;
    static constexpr UWORD kMixCompParallel = 0x1D24;
    static constexpr UWORD kMixCompDry = 0x1D38;
    static constexpr UWORD kMixCompWet = 0x1D4C;
    static constexpr UWORD kMixGEQFirstBand = 0x1D60;
    static constexpr UWORD kMixGEQIn = 0x1F90;
    static constexpr UWORD kMixGEQType = 0x1FA4;
    static constexpr UWORD kMixGEQOption = 0x1FB8;
    static constexpr UWORD kMixTrim = 0x2085;
    static constexpr UWORD kMixPolarity = 0x2099;
    static constexpr UWORD kMixInsertIn = 0x20C1;
    static constexpr UWORD kMixInsertBypass = 0x20D5;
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
