// The colour of a channel's LCD scribble strip backlight, stored per channel as a 32-bit value,
// and the colour that paints each value on screen.
#pragma once

#include <QColor>

enum eLCDBacklightColours : int
{
    LCD_BACKLIGHT_OFF = 0,
    LCD_BACKLIGHT_RED = 1,
    LCD_BACKLIGHT_GREEN = 2,
    LCD_BACKLIGHT_YELLOW = 3,
    LCD_BACKLIGHT_BLUE = 4,
    LCD_BACKLIGHT_PURPLE = 5,
    LCD_BACKLIGHT_LIGHT_BLUE = 6,
    LCD_BACKLIGHT_WHITE = 7,
};

inline constexpr int kNumberOfLCDBacklightColours = 8;

// Red, green, yellow, blue, purple (140, 0, 153), light blue (0, 102, 255) or white; black for 0
// and every value outside 1 to 7. Any thread.
const QColor& LCDBacklightQColor(eLCDBacklightColours colour);
