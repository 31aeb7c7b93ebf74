// The key that names a channel everywhere (pages, surface, routing): a channel strip type and a
// number within that type. The key {STRIP_NONE, 0} means no channel; it is what a slot gets that
// carries nothing in the current configuration. Copied by value; it travels in queued signals
// under the meta-type names "sChannelStripKey" and "QList<QList<sChannelStripKey> >", and is what
// a channel strip widget drags to another strip (MIME type kChannelStripKeyMimeType).
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstriptype.h"

#include <QMetaType>

inline constexpr char kChannelStripKeyMimeType[] = "application/x-channelstripkey";

struct sChannelStripKey
{
    eChannelStripType mStripType = STRIP_NONE;
    UBYTE mStripNumber = 0;

    bool operator==(const sChannelStripKey& other) const = default;
    bool IsEmpty() const { return mStripType == STRIP_NONE; }
};

Q_DECLARE_METATYPE(sChannelStripKey)

// Registers the key and the list of key lists for queued connections; once, at start-up.
void RegisterChannelStripKeyMetaTypes();
