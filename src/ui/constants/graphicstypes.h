// The enumerations that select what the graphics factory draws, the fader styles of the
// graphic-EQ faders, and the level-to-pixel conversion of the meters.
//
// The values are fixed: widgets store them, and every cached picture is filed under them.
#pragma once

#include "net/core/errorreport.h"
#include "net/core/vxtypes.h"

#include <cmath>

enum eWidgetType : int
{
    LEVEL_METER = 0,           // red/yellow/green level meter, mono
    STEREO_LEVEL_METER = 1,    // the same meter as one half of a stereo pair
    BAND_METER = 2,            // three solid bands, yellow from +3 dB
    BAND_METER_ZERO_DB = 3,    // three solid bands, yellow from 0 dB
    GREEN_METER = 4,           // solid green bar
    RED_METER = 5,             // solid red bar
    RED_GRADIENT_METER = 6,    // dark red to red bar
    AMBER_GRADIENT_METER = 7,  // light orange to yellow bar
    PINK_GRADIENT_METER = 8,   // light red bar
    GREY_GRADIENT_METER = 9,   // grey bar
    GREY_GRADIENT_METER_B = 10, // grey bar; its scale has the label plates above the marks
    GREY_REDUCTION_METER = 11, // grey bar with a gain-reduction scale
    RED_REDUCTION_METER = 12,  // dark red to red bar with a gain-reduction scale
    FADER_CAP = 13,
    FADER_BODY = 14, // fader bodies of the fader styles and the default fader track
    VALUE_BOX = 16,
    TAB = 17,         // tab standing on the pane below it
    HANGING_TAB = 18, // tab hanging from the top edge
    RECT_FRAME = 19,
    LISTBOX_FRAME = 20,
    SCROLL_HANDLE = 21,
    LISTBOX_ROW = 22,
    LISTBOX_ITEM_OVERLAY = 23,
    SWITCH_FACE = 24,
    SWITCH_FACE_GREEN = 25,
    SWITCH_FACE_RED = 26,
    TAB_PANE = 27,
};

// The last meter type: types 0 to 12 are meters.
inline constexpr int kLastMeterWidgetType = RED_REDUCTION_METER;

enum eGraphicsType : int
{
    GRAPHICS_LIT = 0,          // lit meter; first look of tabs and list box overlays
    GRAPHICS_UNLIT = 1,        // unlit (dimmed) meter; second look of tabs and list box overlays
    GRAPHICS_BACKGROUND = 2,   // meter background
    GRAPHICS_HIGHLIGHT = 3,    // third overlay colour of list boxes
    GRAPHICS_SCALE_LABELLED = 4,
    GRAPHICS_SCALE_TICKS = 5,
    GRAPHICS_SCALED_LIT = 6,
    GRAPHICS_SCALED_LIT_TICKS = 7,
    GRAPHICS_SCALED_UNLIT = 8,
    GRAPHICS_SCALED_UNLIT_TICKS = 9,
};

enum eStereoMeterSubType : int
{
    LEFT_CHANNEL_METER = 1,
    RIGHT_CHANNEL_METER = 2,
};

// Which top corners of a standing tab are rounded.
enum eTabSubType : int
{
    TAB_MIDDLE = 0,
    TAB_FIRST = 1,
    TAB_LAST = 2,
    TAB_ONLY = 3,
};

// Which corners of a tab pane are rounded (none is drawn for TAB_PANE_NONE).
enum eTabPaneDrawStyle : int
{
    TAB_PANE_NONE = 0,
    TAB_PANE_JOINED = 1, // the two corners away from the tabs
    TAB_PANE_ROUNDED = 2,
    TAB_PANE_SQUARE = 3,
};

// The looks of the graphic-EQ faders; each has a cap image (the image manager's fader images) and
// a body drawn by the graphics factory.
enum eFaderStyle : int
{
    FADER_STYLE_GEQ_OVERVIEW = 0,
    FADER_STYLE_STUDIO_LARGE = 1,
    FADER_STYLE_STUDIO_SMALL = 2,
    FADER_STYLE_MODERN_LARGE = 3,
    FADER_STYLE_MODERN_MEDIUM = 4,
    FADER_STYLE_MODERN_SMALL = 5,
    FADER_STYLE_VINTAGE_LARGE = 6,
    FADER_STYLE_VINTAGE_MEDIUM = 7,
    FADER_STYLE_VINTAGE_SMALL = 8,
    FADER_STYLE_MINORITY_REPORT_LARGE = 9,
    FADER_STYLE_MINORITY_REPORT_MEDIUM = 10,
    FADER_STYLE_MINORITY_REPORT_SMALL = 11,
    FADER_STYLE_BAD_SCIENCE_LARGE = 12,
    FADER_STYLE_BAD_SCIENCE_MEDIUM = 13,
    FADER_STYLE_BAD_SCIENCE_SMALL = 14,
};

inline constexpr int kFaderStyleCount = 15;

// Pixels from the minimum end of a meter `length` pixels long for `value` between `minimum` and
// `maximum` (levels in 1/256 dB): floor(length / (maximum - minimum) * (value - minimum)), in
// floating point. A scale without range (minimum equal to maximum) is reported and gives 0.
inline int ScaleValueToPixels(int value, int minimum, int maximum, int length)
{
    if (maximum == minimum) {
        VX_REPORT_ERROR("Scale without range: minimum and maximum are both %d", minimum);
        return 0;
    }
    return static_cast<int>(std::floor(static_cast<double>(length) / (maximum - minimum) * (value - minimum)));
}

// Above the maximum: the length truncated to whole pixels; below the minimum: 0; otherwise
// pixelsPerUnit * (value - minimum), not rounded.
inline float ScaleValueToPixelsClipped(int value, float pixelsPerUnit, int minimum, int maximum, float length)
{
    if (value > maximum)
        return std::trunc(length);
    if (value < minimum)
        return 0.0f;
    return pixelsPerUnit * static_cast<float>(value - minimum);
}

// floor((value - minimum) * pixelsPerUnit).
inline int ScaleValueToPixelsByFactor(int value, float pixelsPerUnit, int minimum)
{
    return static_cast<int>(std::floor(static_cast<float>(value - minimum) * pixelsPerUnit));
}

// ceil(pixels / pixelsPerUnit) + minimum.
inline int ScalePixelsToValue(float pixels, float pixelsPerUnit, int minimum)
{
    return static_cast<int>(std::ceil(pixels / pixelsPerUnit) + static_cast<float>(minimum));
}
