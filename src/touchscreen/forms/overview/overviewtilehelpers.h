// What the tiles of the overview pages share: the framed panel with its title band, the network
// names filled with the page type, and the names of the model objects behind the local unit's
// prefix.
#pragma once

#include "net/core/vxtypes.h"

#include <QByteArray>
#include <QString>

class QWidget;
class cStyledPanel;

namespace overviewtile {

inline constexpr int kPanelStyle = 8;
inline constexpr UBYTE kTitleHeight = 32;
// The meter levels of the output meters (1/256 dB): bottom, top, attack and release steps.
inline constexpr GAIN kOutputMeterBottom = -12288;
inline constexpr GAIN kOutputMeterTop = 0;
inline constexpr GAIN kMeterAttack = 0x7FFF;
inline constexpr GAIN kMeterRelease = -768;
// The parameter of a meter's network object that carries its state.
inline constexpr UWORD kMeterState = 0x101;

// Style 8 with a 32-pixel, horizontal, centred title band holding `title`.
void SetUpPanel(cStyledPanel* panel, const QString& title);
// Replaces the title, keeping the band.
void SetTitle(cStyledPanel* panel, const QString& title);

// `format` (one "%s") filled with the page type's local 8-bit text.
QByteArray Named(const char* format, const QString& pageType);
// The local unit's name prefix (empty in the editor) followed by `name`.
QByteArray ModelName(const char* name);
// "Channel Selector" behind the prefix.
QByteArray ChannelSelector();

// A text translated in the context cUICommonTr.
QString CommonText(const char* text, const char* comment = nullptr);

// Lets presses on `widget` reach the widget under it.
void PassPresses(QWidget* widget);

} // namespace overviewtile
