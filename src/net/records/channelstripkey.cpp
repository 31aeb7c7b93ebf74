/*
 * Makes channel keys and nested key lists known to Qt's meta-type system.
 */
#include "net/records/channelstripkey.h"

#include <QList>

void RegisterChannelStripKeyMetaTypes()
{
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<QList<QList<sChannelStripKey>>>("QList<QList<sChannelStripKey> >");
}
