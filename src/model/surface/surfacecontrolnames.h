// The network names of surface controls that other objects link to by name, the one place they
// are written: the surface's USB drivers name their controls from here, the bank switchers, the
// surface root and the editor's surface controls link to them from here. The names are the wire's.
#pragma once

#include "net/core/stringutil.h"

#include <cstdio>
#include <string>

struct sSurfaceControlNames
{
    // The rotary beside the touch screen.
    static constexpr char kTFTRotary[] = "Control Surface TFT Rotary";
    // The selected channel's preamp gain rotary and its trim LED.
    static constexpr char kPreampGainRotary[] = "Control Surface Preamp Gain Rotary";
    static constexpr char kTrimLED[] = "Control Surface Trim LED";
    // Per fader bank (from 1): the radio manager of its four layer switches, and per layer (from 1)
    // the layer's peak LED.
    static constexpr char kRadioSwitchManagerFormat[] = "Control Surface Fader Bank %02d Radio Switch Manager";
    static constexpr char kLayerPeakLEDFormat[] = "Control Surface Fader Bank %02d Layer %02d Peak LED";

    // Per channel strip (from 1): its keys, its DCA mute LED, its four-function rotary, its fader
    // and its meter.
    static constexpr char kChannelSelectSwitchFormat[] = "Control Surface Channel %02d Select Switch";
    static constexpr char kChannelPAFLSwitchFormat[] = "Control Surface Channel %02d PAFL Switch";
    static constexpr char kChannelMuteSwitchFormat[] = "Control Surface Channel %02d Mute Switch";
    static constexpr char kChannelMixSwitchFormat[] = "Control Surface Channel %02d Mix Switch";
    static constexpr char kChannelDCAMuteLEDFormat[] = "Control Surface Channel %02d DCA Mute LED";
    static constexpr char kChannelRotaryFormat[] = "Control Surface Channel Rotary %02d";
    static constexpr char kMotorFaderFormat[] = "Control Surface Motor Fader %02d";
    static constexpr char kChannelMeterFormat[] = "Control Surface Channel Meter %02d";
    // A rotary with several functions: one child object per function, from 1.
    static constexpr char kRotaryChildFormat[] = "%s - Child %02d";
    // The encoder function keys (from 1) of the left section and their radio manager.
    static constexpr char kLeftEncoderFunctionSwitchFormat[] = "Control Surface Left Encoder Function %02d Switch";
    static constexpr char kEncoderFunctionSwitchManager[] = "Control Surface Encoder Function Switch Manager";
    // The user keys and their LEDs (from 1).
    static constexpr char kUserSwitchFormat[] = "Control Surface User %02d Switch";
    static constexpr char kUserLEDFormat[] = "Control Surface User %02d LED";
    // The selected channel's PEQ controls per band ("LF", "LM", "HM", "HF"): the gain rotary, the
    // frequency and width rotary (two children) and the key that shifts it.
    static constexpr char kPEQGainRotaryFormat[] = "Control Surface PEQ %s Gain Rotary";
    static constexpr char kPEQFreqWidthRotaryFormat[] = "Control Surface PEQ %s Freq Width Rotary";
    static constexpr char kPEQShiftSwitchFormat[] = "PEQ %s Shift Switch";
    // The selected channel's compressor ratio and gain rotary (two children) and its shift key.
    static constexpr char kCompRatioGainRotary[] = "Control Surface Comp Ratio Gain Rotary";
    static constexpr char kCompRatioGainShiftSwitch[] = "Control Surface Comp Ratio Gain Shift Switch";
    // Copy, paste and reset keys, and the GEQ fader flip key.
    static constexpr char kCopySwitch[] = "Control Surface Copy Switch";
    static constexpr char kPasteSwitch[] = "Control Surface Paste Switch";
    static constexpr char kResetSwitch[] = "Control Surface Reset Switch";
    static constexpr char kGEQFaderFlipSwitch[] = "Control Surface GEQ Fader Flip Switch";

    // The selected channel's processing section: the in and select keys of a section ("HPF", "Gate",
    // "PEQ", "Compressor"), its fixed keys, LEDs, rotaries and meters.
    static constexpr char kInSwitchFormat[] = "Control Surface %s In Switch";
    static constexpr char kSelectSwitchFormat[] = "Control Surface %s Select Switch";
    static constexpr char k48VLED[] = "Control Surface 48V LED";
    static constexpr char kPolarityLED[] = "Control Surface Polarity LED";
    static constexpr char kDeAttenPeakLED[] = "Control Surface DeAtten Peak LED";
    static constexpr char kPadSwitch[] = "Control Surface Pad Switch";
    static constexpr char kHPFRotary[] = "Control Surface HPF Rotary";
    static constexpr char kGateThresholdRotary[] = "Control Surface Gate Threshold Rotary";
    static constexpr char kCompThresholdRotary[] = "Control Surface Comp Threshold Rotary";
    static constexpr char kPEQPeakLED[] = "Control Surface PEQ Peak LED";
    static constexpr char kCompressorPeakLED[] = "Control Surface Compressor Peak LED";
    static constexpr char kPAFLLED[] = "Control Surface PAFL LED";
    static constexpr char kPAFLLeftPeakLED[] = "Control Surface PAFL Left Peak LED";
    static constexpr char kPAFLRightPeakLED[] = "Control Surface PAFL Right Peak LED";
    static constexpr char kPAFLMonoPeakLED[] = "Control Surface PAFL Mono Peak LED";
    static constexpr char kMainMeterLeft[] = "Control Surface Main Meter Left";
    static constexpr char kMainMeterRight[] = "Control Surface Main Meter Right";
    static constexpr char kMainMeterMono[] = "Control Surface Main Meter Mono";
    static constexpr char kGateThresholdMeter[] = "Control Surface Gate Threshold Meter";
    static constexpr char kGateGRMeter[] = "Control Surface Gate GR Meter";
    static constexpr char kCompThresholdMeter[] = "Control Surface Comp Threshold Meter";
    static constexpr char kCompressorGRMeter[] = "Control Surface Compressor GR Meter";
    // The touch screen's LED, and the keys of the fader banks and the send sections.
    static constexpr char kTFTLED[] = "Control Surface TFT LED";
    static constexpr char kSafesSwitch[] = "Control Surface Safes Switch";
    static constexpr char kFreezeInLayersSwitch[] = "Control Surface Freeze In Layers Switch";
    static constexpr char kAltViewSwitch[] = "Control Surface Alt View Switch";
    static constexpr char kLeftAssignSwitch[] = "Control Surface Left Assign Switch";
    static constexpr char kLeftPrePostSwitch[] = "Control Surface Left Pre Post Switch";
    static constexpr char kMiddleAssignSwitch[] = "Control Surface Middle Assign Switch";
    static constexpr char kMiddlePrePostSwitch[] = "Control Surface Middle Pre Post Switch";

    // A name from one of the numbered formats above.
    static std::string Numbered(const char* format, int number) { return vx::NumberedName(format, number); }

    // A name from one of the formats above that take a word (a PEQ band, a section).
    static std::string Worded(const char* format, const char* word)
    {
        char name[96];
        std::snprintf(name, sizeof name, format, word);
        return name;
    }

    static std::string RotaryChild(const char* rotary, int child)
    {
        char name[96];
        std::snprintf(name, sizeof name, kRotaryChildFormat, rotary, child);
        return name;
    }
};
