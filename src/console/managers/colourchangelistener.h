// Told when the strip colour of a channel changes. A listener registers itself per channel strip
// key with the UI name and colour manager and is called with the key and the new colour on the
// thread that made the change, after the manager's locks are released. (Name changes:
// cNameChangeListener.)
#pragma once

#include "net/records/channelstripkey.h"
#include "net/records/lcdbacklightcolours.h"

class cColourChangeListener
{
public:
    virtual void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) = 0;

protected:
    ~cColourChangeListener() = default;
};
