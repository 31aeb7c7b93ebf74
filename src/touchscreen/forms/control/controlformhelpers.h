// What the control setup pages and the soft-key option panels share: driver object names made from
// a prefix, the test for a change the user makes on a field, and the labels of their buttons.
// GUI thread only.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;
class cSwitchWidget;
class cUserControl;

namespace controlforms {

// A caption above its component, two pixels apart.
inline constexpr int kComponentSpacing = 2;
inline constexpr int kLabelAbove = 0;
// The pages' outer panels and their title bands.
inline constexpr int kPanelStyle = 8;
inline constexpr unsigned char kTitleHeight = 32;
// A link whose source sends its present value at once.
inline constexpr unsigned char kSendCurrentValue = 0xFF;

// The prefix followed by the suffix, 8-bit, cut to the 63 characters of a network object name.
QByteArray DriverName(const QString& prefix, const char* suffix);

// Whether a value arriving at the field's interpreter is the user's: with an external controller
// available the field must be the widget attached to it, otherwise the field must be held by the
// mouse (its adjusting flag) or the value must be the one its last move by the user gave (it comes
// back after the release when the drag was quick).
bool IsUserChange(const cUserControl* field);

// Takes the field off the external controller if it is the attached widget.
void DisconnectIfConnected(QWidget* field);

// One label for both states in white (off), black (on) and grey (disabled), 12 pt.
void SetButtonLabel(cSwitchWidget* button, const QString& text);

} // namespace controlforms
