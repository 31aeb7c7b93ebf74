// The network names of surface controls that other objects link to by name, the one place they
// are written: the surface's USB drivers name their controls from here, the bank switchers, the
// surface root and the editor's surface controls link to them from here. The names are the wire's.
#pragma once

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
};
