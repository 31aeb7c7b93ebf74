#include "net/records/lcdbacklightcolours.h"

#include <array>

namespace {

constexpr std::array<QColor, kNumberOfLCDBacklightColours> kBacklightColours = {
    QColor(0, 0, 0),       // off: black, also for every unknown value
    QColor(255, 0, 0),     // red
    QColor(0, 255, 0),     // green
    QColor(255, 255, 0),   // yellow
    QColor(0, 0, 255),     // blue
    QColor(140, 0, 153),   // purple
    QColor(0, 102, 255),   // light blue
    QColor(255, 255, 255), // white
};

} // namespace

const QColor& LCDBacklightQColor(eLCDBacklightColours colour)
{
    if (colour < 0 || colour >= kNumberOfLCDBacklightColours)
        return kBacklightColours[LCD_BACKLIGHT_OFF];
    return kBacklightColours[colour];
}
