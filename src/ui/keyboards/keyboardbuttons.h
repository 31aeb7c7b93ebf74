// What the three on-screen keyboards share: the key looks, the result buttons built from a button
// set, the backspace key with its icon, and the key presses they type with.
#pragma once

#include "ui/constants/popupbuttons.h"
#include "ui/constants/switchstyle.h"

#include <QString>
#include <Qt>

class QHBoxLayout;
class QWidget;
class cImageWidget;
class cSwitchWidget;
struct sFontAndColour;

// The look of every key of the keyboards.
inline constexpr eSwitchStyle kKeyboardKeyStyle = GREY_GREEN_BUTTON_STYLE;
// Pixels kept above the upper and below the lower legend of a two-legend key.
inline constexpr int kKeyboardLegendMargin = 3;
inline constexpr int kKeyboardResultButtonHeight = 40;

const sFontAndColour* KeyboardLegendStyle();      // one legend
const sFontAndColour* KeyboardSmallLegendStyle(); // two legends, the VAR key
const sFontAndColour* KeyboardPromptStyle();

// Creates a switch for each of the three records of `buttons` up to the first no-button record,
// named "<label> Button <index>", fixed at the record's width by 40, right-aligned in `layout`,
// its Released() connected to the receiver's ReportPositiveAction(), ReportNegativeAction(),
// ReportNoAction() or ReportCustomAction() slot by the record's result. Returns the last button
// with the positive result, or null.
cSwitchWidget* AddKeyboardResultButtons(QWidget* form, QHBoxLayout* layout, const sPopupButtonDef* buttons);

// Styles a backspace key (one state) and puts the backspace picture on its icon, which lets mouse
// presses through to the key.
void SetupKeyboardBackspace(cSwitchWidget* backspace, cImageWidget* icon);

// Delivers a key press (no release, not auto-repeated) to `target` at once, as the keyboards type.
void SendKeyboardKeyPress(QWidget* target, int key, const QString& text,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
