// Told when the user name of a channel changes. A listener registers itself per channel strip key
// with the UI name and colour manager (cChannelNameSource here) and is called with the key and the
// new name on the thread that made the change, after the manager's locks are released.
#pragma once

#include "net/records/channelstripkey.h"

#include <QString>

class cNameChangeListener
{
public:
    virtual void NameChanged(sChannelStripKey key, QString name) = 0;

protected:
    ~cNameChangeListener() = default;
};
