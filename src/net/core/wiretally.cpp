/*
 * Adds up frames and bytes in a single map guarded by gLock, while an atomic flag lets Count
 * return without the lock when counting is off. Rows works in two stages, first copying the map
 * under gLock and then looking up names under the registry lock, so it does not hold both at once.
 */
#include "net/core/wiretally.h"

#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <map>
#include <tuple>

namespace {

// A frame's header on the wire: connection id, destination, source, method and length words.
constexpr std::uint64_t kFrameHeaderBytes = 10;

// Connection, source, destination, method, UDP: two links of one object that carry the same method
// to different objects are two rows, not one parameter told twice.
using tKey = std::tuple<UWORD, UWORD, UWORD, UWORD, bool>;

struct sCount
{
    std::uint64_t mFrames = 0;
    std::uint64_t mBytes = 0;
};

std::atomic<bool> gCounting { false };
QMutex gLock;
// Built on first use; callers hold gLock for as long as they use the reference.
std::map<tKey, sCount>& Counts()
{
    static std::map<tKey, sCount> counts;
    return counts;
}

} // namespace

namespace vxwiretally {

void Start()
{
    // Cleared before the flag goes up, so that no message counted after the start is wiped.
    Clear();
    gCounting.store(true);
}

void Stop()
{
    // A Count already past its flag check on another thread may still add its message after this.
    gCounting.store(false);
}

bool IsCounting()
{
    return gCounting.load();
}

void Clear()
{
    QMutexLocker locker(&gLock);
    Counts().clear();
}

void Count(const cVXNetMessage& message, bool udp)
{
    // Relaxed order is enough: the flag only decides whether to count, and the map has its own
    // lock.
    if (!gCounting.load(std::memory_order_relaxed))
        return;
    QMutexLocker locker(&gLock);
    // A key seen for the first time gets a new entry starting at zero.
    sCount& count = Counts()[tKey { message.GetConnectionId(), message.GetSource(), message.GetDestination(),
                                      message.GetMethod(), udp }];
    ++count.mFrames;
    // A message with 6 payload bytes adds 16.
    count.mBytes += kFrameHeaderBytes + message.GetLength();
}

std::vector<sWireTallyRow> Rows()
{
    std::vector<sWireTallyRow> rows;
    {
        // The lock ends with this block, so senders wait only for the copying, and a thread that
        // counts while holding the registry lock cannot deadlock with the lookup below.
        QMutexLocker locker(&gLock);
        for (const auto& [key, count] : Counts()) {
            sWireTallyRow row;
            std::tie(row.mConnectionId, row.mSource, row.mDestination, row.mMethod, row.mUDP) = key;
            row.mFrames = count.mFrames;
            row.mBytes = count.mBytes;
            rows.push_back(row);
        }
    }
    if (cRegistryRouter* router = GetRegistryRouter()) {
        cRegistryLocker registry;
        for (sWireTallyRow& row : rows) {
            if (const cNetObject* object = router->ObjectForHandle(row.mSource))
                row.mObjectName = object->GetObjectName();
        }
    }
    // Being stable, the sort leaves rows with equal frame counts in the map's key order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const sWireTallyRow& a, const sWireTallyRow& b) { return a.mFrames > b.mFrames; });
    return rows;
}

sWireTotals Totals(bool udp)
{
    QMutexLocker locker(&gLock);
    sWireTotals totals;
    for (const auto& [key, count] : Counts()) {
        // Element 4 of the key is the UDP flag.
        if (std::get<4>(key) != udp)
            continue;
        totals.mFrames += count.mFrames;
        totals.mBytes += count.mBytes;
    }
    return totals;
}

} // namespace vxwiretally
