// What the routing points need of the UI name and colour manager (cUINameColourManager, one of the
// UI managers): the user name of a channel and name-change listeners per channel strip key. The
// UI name and colour manager implements this interface; until it exists, whoever creates the
// point manager passes an implementation of its own (the tests pass a double).
//
// The name source must outlive the point manager: the points unregister in their destructors.
#pragma once

#include "console/routing/namechangelistener.h"
#include "net/records/channelstripkey.h"

#include <QString>

class cChannelNameSource
{
public:
    // The user name of the channel; any thread.
    virtual QString GetName(sChannelStripKey key) const = 0;
    // Adds the listener to the key's listeners unless it is there already.
    virtual void AddNameChangeListener(cNameChangeListener* listener, sChannelStripKey key) = 0;
    // Removes the listener from the key's listeners if it is there.
    virtual void RemoveNameChangeListener(cNameChangeListener* listener, sChannelStripKey key) = 0;

protected:
    ~cChannelNameSource() = default;
};
