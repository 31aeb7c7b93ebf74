// What the channel badges of the toolbars share: the frame's look (preset 7 with a 6-pixel corner
// radius and a border in the channel's colour, transparent without one) and the channel's short
// type text in its stereo form ("Ip", "StAux", "Main", ...).
#pragma once

#include <QColor>
#include <QString>

class cChannel;
class cStyledPanel;

namespace channelbadge {

// The name line shows this many characters of the name.
constexpr int kNameLength = 5;

void StyleFrame(cStyledPanel* frame, const QColor& border = QColor(0, 0, 0, 0));
QString ShortTypeText(const cChannel* channel);
// Strip types 8 and 9.
bool IsMain(const cChannel* channel);

} // namespace channelbadge
