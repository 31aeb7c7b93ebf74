// The network name and the selected parameters of "Channel Selector", the one place they are
// written. The selector (model/selection/channelselector.h) derives from this table; the surface,
// the processing and overview pages, the PAFL settings and the editor's surface simulation name the
// parameters from here. The numbers are the wire's. Links that take parameter indexes use
// IndexOf() (net/core/parameteraddress.h).
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

// Numbers every parameter of the selector in one unbroken range, from 0x1000 to 0x20FC. Two kinds
// share it: the selected parameters, a single number each, and the channel-side families, where
// the channel index is added to a base. The selected block, 0x1FF4 to 0x205C, lies in the middle
// of the families, with most of them below it and the mixes' preamp, trim, polarity, pad and
// insert families above. The families touch one another, so an index that is too large silently
// names a parameter of the next family. The spacing leaves room for 48 inputs, 8 FX returns and 20
// mixes.
struct sChannelSelectorParameters
{
    static constexpr char kObjectName[] = "Channel Selector";

    // Selected parameters: they always stand for the selected channel.
    // Preamp and high-pass filter.
    static constexpr cParameterMethod kHPFFrequency = cParameterMethod(0x1FF4);
    static constexpr cParameterMethod kHPFIn = cParameterMethod(0x1FF5);
    // The select switches exist only in the selected block; no channel-side family stands behind
    // them.
    static constexpr cParameterMethod kHPFSelectSwitch = cParameterMethod(0x1FF6);
    static constexpr cParameterMethod kHPFType = cParameterMethod(0x1FF7);
    static constexpr cParameterMethod kPreAmpGain = cParameterMethod(0x1FF8);
    // The selected values do not keep the order of the input families: trim comes before phantom
    // power here but after it there. A family's number therefore cannot be found by adding a fixed
    // offset to the selected one.
    static constexpr cParameterMethod kTrim = cParameterMethod(0x1FF9);
    static constexpr cParameterMethod kPhantomPower = cParameterMethod(0x1FFA);
    static constexpr cParameterMethod kPad = cParameterMethod(0x1FFB);
    static constexpr cParameterMethod kPolarity = cParameterMethod(0x1FFC);
    static constexpr cParameterMethod kGainSelectSwitch = cParameterMethod(0x1FFD);
    static constexpr cParameterMethod kAnalogueGainSelect = cParameterMethod(0x1FFE);
    static constexpr cParameterMethod kTrimSelect = cParameterMethod(0x1FFF);
    // Notifications of the gain select switches (sent when a gain, analogue gain or trim is selected).
    static constexpr cParameterMethod kGainSelected = cParameterMethod(0x2000);
    // The three notifications keep the order of the three selects before them, each 3 higher:
    // kAnalogueGainSelect at 0x1FFE has its notification at 0x2001.
    static constexpr cParameterMethod kAnalogueGainSelected = cParameterMethod(0x2001);
    static constexpr cParameterMethod kTrimSelected = cParameterMethod(0x2002);
    // Gate and its side chain.
    static constexpr cParameterMethod kGateSideChainHighPass = cParameterMethod(0x2003);
    // The gate values have channel-side families for inputs only; there is none for FX returns or
    // mixes.
    static constexpr cParameterMethod kGateSideChainLowPass = cParameterMethod(0x2004);
    static constexpr cParameterMethod kGateAttack = cParameterMethod(0x2005);
    static constexpr cParameterMethod kGateRelease = cParameterMethod(0x2006);
    static constexpr cParameterMethod kGateThreshold = cParameterMethod(0x2007);
    static constexpr cParameterMethod kGateDepth = cParameterMethod(0x2008);
    static constexpr cParameterMethod kGateHold = cParameterMethod(0x2009);
    static constexpr cParameterMethod kGateSideChainIn = cParameterMethod(0x200A);
    static constexpr cParameterMethod kGateSideChainSelectSwitch = cParameterMethod(0x200B);
    static constexpr cParameterMethod kGateIn = cParameterMethod(0x200C);
    static constexpr cParameterMethod kGateSelectSwitch = cParameterMethod(0x200D);
    // Insert.
    static constexpr cParameterMethod kInsertIn = cParameterMethod(0x200E);
    // Backed by input and mix families; FX returns have no insert values.
    static constexpr cParameterMethod kInsertBypass = cParameterMethod(0x200F);
    static constexpr cParameterMethod kInsertOperatingLevel = cParameterMethod(0x2010);
    // PEQ: width, frequency, gain and range of band b (0 LF to 3 HF) at kPEQFirst + 4b + 0..3.
    static constexpr cParameterMethod kPEQFirst = cParameterMethod(0x2011);
    // Also the stride used for the channel-side bands, so changing it would move the band values
    // of all channels. Four bands of 4 values fill the 16 numbers from 0x2011 to 0x2020.
    static constexpr UWORD kPEQValuesPerBand = 4;
    // The four offsets below set the order of the values within a band, both here and in the
    // input, FX return and mix families.
    static constexpr int kPEQWidth = 0;
    static constexpr int kPEQFrequency = 1;
    static constexpr int kPEQGain = 2;
    // The EQ reports this value; the channel links carry it from the EQ to the selector only.
    static constexpr int kPEQRange = 3;
    // Gives the number of one value of a selected band: the gain of band 3 is 0x2011 + (4 * 3 + 2)
    // = 0x201F. Nothing is checked, and band 4 would already give 0x2021, which is kPEQIn.
    static constexpr cParameterMethod PEQValue(int band, int value)
    {
        return kPEQFirst + (kPEQValuesPerBand * band + value);
    }
    static constexpr cParameterMethod kPEQIn = cParameterMethod(0x2021);
    static constexpr cParameterMethod kPEQSelectSwitch = cParameterMethod(0x2022);
    // Only the two outer bands have a type, so it is kept outside the four values that each band
    // has.
    static constexpr cParameterMethod kPEQLowBandType = cParameterMethod(0x2023);
    static constexpr cParameterMethod kPEQHighBandType = cParameterMethod(0x2024);
    // Compressor and its side chain.
    static constexpr cParameterMethod kCompSideChainHighPass = cParameterMethod(0x2025);
    static constexpr cParameterMethod kCompSideChainLowPass = cParameterMethod(0x2026);
    static constexpr cParameterMethod kCompAttack = cParameterMethod(0x2027);
    static constexpr cParameterMethod kCompRelease = cParameterMethod(0x2028);
    static constexpr cParameterMethod kCompSideChainIn = cParameterMethod(0x2029);
    static constexpr cParameterMethod kCompSideChainSelectSwitch = cParameterMethod(0x202A);
    static constexpr cParameterMethod kCompThreshold = cParameterMethod(0x202B);
    static constexpr cParameterMethod kCompKnee = cParameterMethod(0x202C);
    static constexpr cParameterMethod kCompRatio = cParameterMethod(0x202D);
    // Gain comes before its range here, while the input and mix families have the range first.
    static constexpr cParameterMethod kCompGain = cParameterMethod(0x202E);
    static constexpr cParameterMethod kCompGainRange = cParameterMethod(0x202F);
    static constexpr cParameterMethod kCompIn = cParameterMethod(0x2030);
    static constexpr cParameterMethod kCompType = cParameterMethod(0x2031);
    static constexpr cParameterMethod kCompSelectSwitch = cParameterMethod(0x2032);
    static constexpr cParameterMethod kCompParallel = cParameterMethod(0x2033);
    static constexpr cParameterMethod kCompDry = cParameterMethod(0x2034);
    static constexpr cParameterMethod kCompWet = cParameterMethod(0x2035);
    static constexpr cParameterMethod kRoutingSelectSwitch = cParameterMethod(0x2036);
    // GEQ (mixes only): band gains kGEQFirstBand + band (28 bands).
    static constexpr cParameterMethod kGEQFirstBand = cParameterMethod(0x2037);
    // Follows the 28 band gains directly: 0x2037 + 28 = 0x2053. Another band would need all later
    // numbers to move.
    static constexpr cParameterMethod kGEQIn = cParameterMethod(0x2053);
    static constexpr cParameterMethod kGEQType = cParameterMethod(0x2054);
    static constexpr cParameterMethod kGEQOption = cParameterMethod(0x2055);
    static constexpr cParameterMethod kGEQCurve = cParameterMethod(0x2056);
    // Mirrors the mixes' trigger family, which is linked to the graphic EQ's changed method
    // without sending a value at linking.
    static constexpr cParameterMethod kGEQTrigger = cParameterMethod(0x2057);
    // Selection: (strip type, strip number, channel index), selection changed, PFL on select.
    static constexpr cParameterMethod kChannelSelect = cParameterMethod(0x2058);
    static constexpr cParameterMethod kSelectionChanged = cParameterMethod(0x2059);
    static constexpr cParameterMethod kPFLOnSelectDisabled = cParameterMethod(0x205A);
    static constexpr cParameterMethod kSelectPFLPoint = cParameterMethod(0x205B);
    // The last number of the selected block. The next one, 0x205D, already belongs to the preamp
    // gain of mix 0, so a selected parameter cannot be added here without renumbering.
    static constexpr cParameterMethod kGEQSelectSwitch = cParameterMethod(0x205C);

    // Channel-side families (base + channel index; the PEQ bands 16 values and the GEQ bands 28 per
    // channel): the input, FX return and mix channels' values the selected ones mirror.
    static constexpr cParameterMethod kInputHPFIn = cParameterMethod(0x1030);
    // Input families with one value per channel are 48 (0x30) apart. Input 5 has its type at
    // 0x1065, and input 47 at 0x108F, just below the preamp gains at 0x1090.
    static constexpr cParameterMethod kInputHPFType = cParameterMethod(0x1060);
    // For a linked pair the trim of the left, even input is the one linked; the right input's
    // number has no attenuator link of its own.
    static constexpr cParameterMethod kInputTrim = cParameterMethod(0x10F0);
    static constexpr cParameterMethod kInputPolarity = cParameterMethod(0x1120);
    // First of the nine gate families, which run without a gap up to 0x132F.
    static constexpr cParameterMethod kInputGateSideChainHighPass = cParameterMethod(0x1180);
    static constexpr cParameterMethod kInputGateSideChainLowPass = cParameterMethod(0x11B0);
    static constexpr cParameterMethod kInputGateAttack = cParameterMethod(0x11E0);
    static constexpr cParameterMethod kInputGateRelease = cParameterMethod(0x1210);
    static constexpr cParameterMethod kInputGateThreshold = cParameterMethod(0x1240);
    static constexpr cParameterMethod kInputGateDepth = cParameterMethod(0x1270);
    static constexpr cParameterMethod kInputGateHold = cParameterMethod(0x12A0);
    static constexpr cParameterMethod kInputGateSideChainIn = cParameterMethod(0x12D0);
    static constexpr cParameterMethod kInputGateIn = cParameterMethod(0x1300);
    static constexpr cParameterMethod kInputInsertIn = cParameterMethod(0x1330);
    static constexpr cParameterMethod kInputInsertBypass = cParameterMethod(0x1360);
    static constexpr cParameterMethod kInputInsertOperatingLevel = cParameterMethod(0x1390);
    // 48 inputs of 16 values take 768 (0x300) numbers, so the family ends just below kInputPEQIn
    // at 0x16C0.
    static constexpr cParameterMethod kInputPEQFirst = cParameterMethod(0x13C0);
    static constexpr cParameterMethod kInputPEQIn = cParameterMethod(0x16C0);
    // 8 FX returns of 16 values take 128 (0x80) numbers, up to kFXReturnPEQIn at 0x1770.
    static constexpr cParameterMethod kFXReturnPEQFirst = cParameterMethod(0x16F0);
    static constexpr cParameterMethod kFXReturnPEQIn = cParameterMethod(0x1770);
    // 20 mixes of 16 values take 320 (0x140) numbers, up to kMixPEQIn at 0x18B8.
    static constexpr cParameterMethod kMixPEQFirst = cParameterMethod(0x1778);
    static constexpr cParameterMethod kMixPEQIn = cParameterMethod(0x18B8);
    // The six band type families hold one number per channel, so their spacing follows the channel
    // kind: 48 for inputs, 8 for FX returns and 20 for mixes.
    static constexpr cParameterMethod kInputPEQLowBandType = cParameterMethod(0x18CC);
    static constexpr cParameterMethod kInputPEQHighBandType = cParameterMethod(0x18FC);
    static constexpr cParameterMethod kFXReturnPEQLowBandType = cParameterMethod(0x192C);
    static constexpr cParameterMethod kFXReturnPEQHighBandType = cParameterMethod(0x1934);
    static constexpr cParameterMethod kMixPEQLowBandType = cParameterMethod(0x193C);
    static constexpr cParameterMethod kMixPEQHighBandType = cParameterMethod(0x1950);
    // The input compressor families are 48 apart and keep the same order as the mix ones that
    // follow them.
    static constexpr cParameterMethod kInputCompSideChainHighPass = cParameterMethod(0x1964);
    static constexpr cParameterMethod kInputCompSideChainLowPass = cParameterMethod(0x1994);
    static constexpr cParameterMethod kInputCompAttack = cParameterMethod(0x19C4);
    static constexpr cParameterMethod kInputCompRelease = cParameterMethod(0x19F4);
    static constexpr cParameterMethod kInputCompSideChainIn = cParameterMethod(0x1A24);
    // Linked with the compressor object's P_GAIN, while kInputCompGain is linked with its
    // P_THRESHOLD. The mix families are paired in the same way.
    static constexpr cParameterMethod kInputCompThreshold = cParameterMethod(0x1A54);
    static constexpr cParameterMethod kInputCompKnee = cParameterMethod(0x1A84);
    static constexpr cParameterMethod kInputCompRatio = cParameterMethod(0x1AB4);
    // Reported by the compressor and linked one way, as is the matching mix family.
    static constexpr cParameterMethod kInputCompGainRange = cParameterMethod(0x1AE4);
    static constexpr cParameterMethod kInputCompGain = cParameterMethod(0x1B14);
    static constexpr cParameterMethod kInputCompIn = cParameterMethod(0x1B44);
    static constexpr cParameterMethod kInputCompType = cParameterMethod(0x1B74);
    static constexpr cParameterMethod kInputCompParallel = cParameterMethod(0x1BA4);
    static constexpr cParameterMethod kInputCompDry = cParameterMethod(0x1BD4);
    static constexpr cParameterMethod kInputCompWet = cParameterMethod(0x1C04);
    // From here the spacing is 20 (0x14), one number per mix: mix 19 is at 0x1C47, just below the
    // next family.
    static constexpr cParameterMethod kMixCompSideChainHighPass = cParameterMethod(0x1C34);
    static constexpr cParameterMethod kMixCompSideChainLowPass = cParameterMethod(0x1C48);
    static constexpr cParameterMethod kMixCompAttack = cParameterMethod(0x1C5C);
    static constexpr cParameterMethod kMixCompRelease = cParameterMethod(0x1C70);
    static constexpr cParameterMethod kMixCompSideChainIn = cParameterMethod(0x1C84);
    static constexpr cParameterMethod kMixCompThreshold = cParameterMethod(0x1C98);
    static constexpr cParameterMethod kMixCompKnee = cParameterMethod(0x1CAC);
    static constexpr cParameterMethod kMixCompRatio = cParameterMethod(0x1CC0);
    static constexpr cParameterMethod kMixCompGainRange = cParameterMethod(0x1CD4);
    static constexpr cParameterMethod kMixCompGain = cParameterMethod(0x1CE8);
    static constexpr cParameterMethod kMixCompIn = cParameterMethod(0x1CFC);
    static constexpr cParameterMethod kMixCompType = cParameterMethod(0x1D10);
    static constexpr cParameterMethod kMixCompParallel = cParameterMethod(0x1D24);
    static constexpr cParameterMethod kMixCompDry = cParameterMethod(0x1D38);
    static constexpr cParameterMethod kMixCompWet = cParameterMethod(0x1D4C);
    // 20 mixes of 28 bands take 560 (0x230) numbers. The last band of mix 19 is at 0x1D60 + 28 *
    // 19 + 27 = 0x1F8F, just below kMixGEQIn.
    static constexpr cParameterMethod kMixGEQFirstBand = cParameterMethod(0x1D60);
    static constexpr cParameterMethod kMixGEQIn = cParameterMethod(0x1F90);
    static constexpr cParameterMethod kMixGEQType = cParameterMethod(0x1FA4);
    static constexpr cParameterMethod kMixGEQOption = cParameterMethod(0x1FB8);
    // This family lies above the selected block. From here on the declarations are not in the
    // order of their numbers, so the neighbours in the list do not show which numbers are free.
    static constexpr cParameterMethod kMixTrim = cParameterMethod(0x2085);
    static constexpr cParameterMethod kMixPolarity = cParameterMethod(0x2099);
    static constexpr cParameterMethod kMixInsertIn = cParameterMethod(0x20C1);
    static constexpr cParameterMethod kMixInsertBypass = cParameterMethod(0x20D5);
    // The lowest number of the table, and the start of the input families.
    static constexpr cParameterMethod kInputHPFFrequency = cParameterMethod(0x1000);
    static constexpr cParameterMethod kInputPreAmpGain = cParameterMethod(0x1090);
    static constexpr cParameterMethod kInputPhantomPower = cParameterMethod(0x10C0);
    // Fills the 48 numbers between the input polarities at 0x1120 and the gate families at 0x1180.
    static constexpr cParameterMethod kInputPad = cParameterMethod(0x1150);
    static constexpr cParameterMethod kMixGEQCurve = cParameterMethod(0x1FCC);
    // Its 20 numbers end at 0x1FF3, directly below the first selected parameter at 0x1FF4.
    static constexpr cParameterMethod kMixGEQTrigger = cParameterMethod(0x1FE0);
    // Starts directly after the selected block. For a stereo mix the value is kept at the pair's
    // first bus, and the right bus's preamp follows that number.
    static constexpr cParameterMethod kMixPreAmpGain = cParameterMethod(0x205D);
    static constexpr cParameterMethod kMixPhantomPower = cParameterMethod(0x2071);
    // Lies between the mix polarities at 0x2099 and the mix insert families at 0x20C1.
    static constexpr cParameterMethod kMixPad = cParameterMethod(0x20AD);
    // The last parameter (the mixes' insert operating level, + mix).
    static constexpr cParameterMethod kMixInsertOperatingLevel = cParameterMethod(0x20E9);
    // The operating level of mix 19, the last one: 0x20E9 + 19 = 0x20FC. It has to move with any
    // change to the number of mixes or any family added at the end.
    static constexpr cParameterMethod kLastMethod = cParameterMethod(0x20FC);
};
