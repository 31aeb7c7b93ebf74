// Small types of the control-surface model shared by the bank switchers, the strip controls and
// the user interface's mirrors of them.
#pragma once

#include <QMetaType>

// The two custom rotary functions of the strip rotaries.
enum eCustomRotaryId : int
{
    CUSTOM_ROTARY_1 = 0,
    CUSTOM_ROTARY_2 = 1,
};

// What a custom rotary controls; the strip controls give each mode its meaning.
enum eCustomRotaryMode : int
{
    CUSTOM_ROTARY_MODE_0 = 0,
    CUSTOM_ROTARY_MODE_1 = 1,
    CUSTOM_ROTARY_MODE_CHANNEL = 2, // addresses the channel strip of the setting (auxes and FX sends)
    CUSTOM_ROTARY_MODE_3 = 3,
    CUSTOM_ROTARY_MODE_4 = 4,
    CUSTOM_ROTARY_MODE_5 = 5,
};

Q_DECLARE_METATYPE(eCustomRotaryId)

// What the strip rotaries control.
enum eChannelRotaryFunction : int
{
    ROTARY_FUNCTION_GAIN = 0,
    ROTARY_FUNCTION_PAN = 1,
    ROTARY_FUNCTION_CUSTOM_1 = 2,
    ROTARY_FUNCTION_CUSTOM_2 = 3,
};

// The lower line of a strip display: blank, or a bar of style 1-5 (preamp gain, trim, pan, send
// level, compressor) with a value 0-14.
enum eLowerDisplayType : int
{
    LOWER_DISPLAY_BLANK = 0,
    LOWER_DISPLAY_PREAMP_GAIN = 1,
    LOWER_DISPLAY_TRIM = 2,
    LOWER_DISPLAY_PAN = 3,
    LOWER_DISPLAY_SEND_LEVEL = 4,
    LOWER_DISPLAY_COMPRESSOR = 5,
};
