// What the surface model needs of the strip hardware: the display driver of four strips (three
// text lines, six indicators, a DCA mute blink and a lower bar display per position 0-3) and the
// per-strip LEDs of the switch and LED driver (peak LED and LCD colour by surface-wide strip).
// The surface's drivers implement them; a strip without a driver simply shows nothing.
#pragma once

#include "model/surface/surfacetypes.h"
#include "net/core/vxtypes.h"

class cStripDisplayInterface
{
public:
    virtual ~cStripDisplayInterface() = default;

    // Line 0 (type label), 1 (name) or 2 (short mix label) of a position.
    virtual void SetText(UBYTE position, UBYTE line, const char* text) = 0;
    // Indicator 0-5 of a position (0 stereo, 1 safe, 2 in DCA group, 3 on, 4 pre).
    virtual void SetIndicator(UBYTE position, UBYTE indicator, bool on) = 0;
    // The DCA indicator flashes while set.
    virtual void SetDCAMute(UBYTE position, bool muted) = 0;
    virtual void ClearLowerDisplay(UBYTE position) = 0;
    // Bar style 1-5 with a value 0-14.
    virtual void DrawLowerDisplay(UBYTE position, eLowerDisplayType style, UBYTE value) = 0;
};

class cStripLEDInterface
{
public:
    virtual ~cStripLEDInterface() = default;

    virtual void SetStripPeakLED(UBYTE surfaceStrip, UBYTE on) = 0;
    // Colour 0 switches the LCD backlight off.
    virtual void SetStripColour(UBYTE surfaceStrip, UBYTE colour) = 0;
};
