// The colour of a channel's LCD scribble strip backlight, stored per channel as a 32-bit value.
// The model only stores it; what each value looks like belongs to the user interface.
#pragma once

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
