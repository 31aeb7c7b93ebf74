// The values that choose what the touch screen shows: the TFT menu switch states (also the index
// of the dialog's menu handlers) and the screen states that make a page jump to one of its views.
#pragma once

#include <QMetaType>

enum eTFTSwitchStates : int
{
    TFT_PROCESSING = 0,
    TFT_METERS = 1,
    TFT_FX = 2,
    TFT_IO = 3,
    TFT_SCENES = 4,
    TFT_GANGING = 5,
    TFT_SETUP = 6,
};

inline constexpr int kNumberOfTFTSwitchStates = 7;

Q_DECLARE_METATYPE(eTFTSwitchStates)

// 0, 1, 2 and 5 go to the setup page (1: brightness, 2: diagnostics), 3 to the processing page,
// 4 to the outputs page.
enum eScreenState : int
{
    SCREEN_STATE_USB_AUDIO = 0,
    SCREEN_STATE_BRIGHTNESS = 1,
    SCREEN_STATE_DIAGNOSTICS = 2,
    SCREEN_STATE_PROCESSING_HOME = 3,
    SCREEN_STATE_USB_OUTPUTS = 4,
    SCREEN_STATE_AMM = 5,
};

Q_DECLARE_METATYPE(eScreenState)
