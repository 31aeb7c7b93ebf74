// A count of the object messages this program sends to its peers, by connection, sending object,
// receiving object (its handle on the peer) and method: what crosses the wire when nobody touches
// anything, which object echoes, how many bytes a change costs. Off until started; while on, every
// message SendNetMessage or SendNetMessageUDP hands to the network transport is counted (local
// messages are not).
//
// Threads: any. Counting takes a mutex of its own; the report names objects through the registry
// router and so takes the registry lock (never call it while holding a connection's send lock).
#pragma once

#include "net/core/vxtypes.h"

#include <cstdint>
#include <string>
#include <vector>

class cVXNetMessage;

struct sWireTallyRow
{
    UWORD mConnectionId = 0;
    UWORD mSource = 0;
    UWORD mDestination = 0;
    UWORD mMethod = 0;
    bool mUDP = false;
    std::uint64_t mFrames = 0;
    std::uint64_t mBytes = 0;
    // The sending object's name at the time of the report ("" when the handle is not registered).
    std::string mObjectName;
};

namespace vxwiretally {

// Starts counting afresh (clears what was counted) or stops; stopping keeps the counts.
void Start();
void Stop();
bool IsCounting();
void Clear();
// Counts one message about to be sent to a peer (a no-op unless counting).
void Count(const cVXNetMessage& message, bool udp);
// The counts so far, most frames first, each with its object's name.
std::vector<sWireTallyRow> Rows();
// Frames and bytes (headers included) counted so far over all rows of the kind given.
struct sWireTotals
{
    std::uint64_t mFrames = 0;
    std::uint64_t mBytes = 0;
};
sWireTotals Totals(bool udp);

} // namespace vxwiretally
