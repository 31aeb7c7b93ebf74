// The grid of assign switches that the signal generator and talkback pages show: one panel
// ("Mains" or "Mixes") with a channel strip per active mix channel of the panel's kind, eight to a
// row, each with a switch tied both ways to the channel mapper's parameter for that mix bus. A
// press while the logged-in user lacks "Audio Settings" is refused with the permission popup.
//
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QString>

class QBoxLayout;
class cFormBase;
class cStyledPanel;

struct sAssignSwitchGrid
{
    const char* mNameFormat = nullptr; // "%s %d": the channel's short type name and number
    UWORD mFirstMethod = 0;            // the channel mapper's method of mix bus 0
};

// Builds the panel as a child of `page`, adds it to `layout` with stretch 2 and returns it. With
// `mains` it holds the main mix channels, otherwise every other mix channel.
cStyledPanel* CreateAssignSwitchPanel(cFormBase* page, QBoxLayout* layout, bool mains, const QString& title,
                                      const sAssignSwitchGrid& grid);
