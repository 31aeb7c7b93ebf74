/*
 * Finds network objects by name without blocking: Seek stores the name and sends a request, and
 * the answer comes back later on the pump through EntrypointMessage, which ends the search and
 * calls FoundObject. One search runs at a time, with mSeekName and mSeekPending as its state.
 * Names already found can be answered from a small cache, but as a posted message, so callers see
 * the same order of events either way. After CancelSeek, the next search is held back behind a
 * fence message until the old answer can no longer be mistaken for the new one.
 */
#include "net/core/seekobject.h"

#include "net/core/errorreport.h"
#include "net/core/networktransport.h"
#include "net/core/registryrouter.h"

#include <cstring>

namespace {

void CopyName(char* dest, const char* source)
{
    // Cuts at 127 characters plus the terminator: a name of 200 characters keeps its first 127. A
    // null source gives an empty name.
    const std::size_t length = std::min(std::strlen(source ? source : ""), std::size_t(cSeekNameCache::kNameSize - 1));
    std::memcpy(dest, source ? source : "", length);
    dest[length] = '\0';
}

} // namespace

bool FindAnswerComesFromTheSoughtPlace(const char* name, UWORD connectionId)
{
    if (connectionId == kLocalConnection)
        return true;
    const char* slash = std::strchr(name, '/');
    if (!slash)
        return false;
    cNetworkTransport* transport = GetNetworkTransport();
    char host[cSeekNameCache::kNameSize];
    if (!transport || !transport->GetHostNameOfConnection(connectionId, host, sizeof host))
        return true; // a connection without a name cannot be told apart
    // For "unit/obj" the host length is 4. Comparing lengths as well keeps a host "unit2" from
    // matching on its first 4 characters.
    const std::size_t hostLength = static_cast<std::size_t>(slash - name);
    return std::strlen(host) == hostLength && std::strncmp(host, name, hostLength) == 0;
}

cSeekNameCache::cSeekNameCache(UWORD size)
    : mEntries(size)
{
}

bool cSeekNameCache::Find(const char* name, UWORD& connectionId, UWORD& handle)
{
    const std::size_t count = mEntries.size();
    for (std::size_t step = 0; step < count; ++step) {
        // Starts at the last hit, so a repeated name is found at once: with 4 entries and mLastHit
        // 2 the order is 2, 3, 0, 1.
        const std::size_t i = (mLastHit + step) % count;
        const sEntry& entry = mEntries[i];
        if (entry.mValid && std::strcmp(entry.mName, name) == 0) {
            connectionId = entry.mConnectionId;
            handle = entry.mHandle;
            mLastHit = static_cast<UWORD>(i);
            return true;
        }
    }
    return false;
}

void cSeekNameCache::Add(const char* name, UWORD connectionId, UWORD handle)
{
    // A cache of size 0 has no slot to write, and the modulo below would divide by zero.
    if (mEntries.empty())
        return;
    sEntry& entry = mEntries[mInsertPosition];
    CopyName(entry.mName, name);
    entry.mConnectionId = connectionId;
    entry.mHandle = handle;
    entry.mValid = 10;
    mInsertPosition = static_cast<UWORD>((mInsertPosition + 1) % mEntries.size());
}

void cSeekNameCache::Forget(const char* name)
{
    // Goes through all entries, since Add overwrites slots in turn and can leave the same name in
    // several.
    for (sEntry& entry : mEntries)
        if (entry.mValid && std::strcmp(entry.mName, name) == 0)
            entry.mValid = 0;
}

void cSeekNameCache::Clear()
{
    for (sEntry& entry : mEntries)
        entry.mValid = 0;
}

cSeekObject::cSeekObject(const char* name, UWORD numberOfParameters, bool inTickList, UWORD cacheSize)
    : cNetObject(name, numberOfParameters, inTickList, false)
{
    if (cacheSize)
        mNameCache = new cSeekNameCache(cacheSize);
}

cSeekObject::~cSeekObject()
{
    Unregister();
    delete mNameCache;
}

bool cSeekObject::Seek(const char* name)
{
    if (mSeekPending)
        return true;
    CopyName(mSeekName, name);
    mSeekPending = true;
    if (mAnswerMayFollow) {
        // A given-up search's answer can still be in the router's ring, or its find still
        // waiting there for the router (which answers it behind whatever was posted before).
        // Two hops of a message to this object through the ring let both pass first.
        ++mFenceGeneration;
        // With the old find and then the fence in the ring, the router's answer lands behind the
        // fence. The first hop reposts the fence behind that answer, which is dropped because
        // mFenceHops is still 1; the second arrival sends the new search.
        mFenceHops = 2;
        PostFence();
        return false;
    }
    SendSeek();
    return false;
}

void cSeekObject::CancelSeek()
{
    if (mSeekPending)
        mAnswerMayFollow = true;
    mSeekPending = false;
    // With no hops left, a fence still in the ring has no effect when it arrives. mAnswerMayFollow
    // stays set, so the next Seek starts a new fence.
    mFenceHops = 0;
}

void cSeekObject::PostFence()
{
    mFenceMessage.SetConnectionId(kLocalConnection);
    mFenceMessage.SetDestination(GetHandle());
    mFenceMessage.SetSource(GetHandle());
    mFenceMessage.SetMethod(kFenceMethod);
    mFenceMessage.SetLength(2);
    // The number tells this fence from one of an earlier cancelled search still in the ring, which
    // would otherwise shorten the wait.
    mFenceMessage.SetUWORD(mFenceGeneration, 0);
    if (cRegistryRouter* router = GetRegistryRouter())
        router->PostNetMessage(mFenceMessage);
}

void cSeekObject::SendSeek()
{
    UWORD connectionId = kNoConnection;
    UWORD handle = kNoHandle;
    if (mNameCache && mNameCache->Find(mSeekName, connectionId, handle)) {
        // Answered from the cache, but still delivered by the pump, never inside Seek.
        mSeekMessage.SetConnectionId(connectionId);
        mSeekMessage.SetDestination(GetHandle());
        mSeekMessage.SetSource(0);
        mSeekMessage.SetMethod(M_REPLY_OK);
        // The length of 3 sets this reply apart: EntrypointMessage caches only replies of 2 bytes,
        // so a cached answer does not take another slot.
        mSeekMessage.SetLength(3);
        mSeekMessage.SetUWORD(handle, 0);
        mSeekMessage.SetUBYTE(0, 2);
        if (cRegistryRouter* router = GetRegistryRouter())
            router->PostNetMessage(mSeekMessage);
        return;
    }

    cVXNetMessage& request = PrepareReply(kLocalConnection, 0, M_REG_FIND_OBJECT,
                                          static_cast<UWORD>(std::strlen(mSeekName) + 1));
    request.SetString(mSeekName, 0);
    SendNetMessage(request);
}

void cSeekObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == kFenceMethod && message.GetConnectionId() == kLocalConnection && message.GetSource() == GetHandle()) {
        // A fence of a search given up since, or of an earlier object with this handle, is let go.
        if (mFenceHops > 0 && mSeekPending && message.GetLength() >= 2 && message.GetUWORD(0) == mFenceGeneration) {
            if (--mFenceHops > 0) {
                PostFence();
            } else {
                mAnswerMayFollow = false;
                SendSeek();
            }
        }
        return;
    }
    // While the fence is under way, no find of the pending search has gone out: an answer is the
    // given-up search's.
    if ((method == M_REPLY_OK || method == M_REPLY_FAIL) && mFenceHops > 0)
        return;
    if ((method == M_REPLY_OK || method == M_REPLY_FAIL) && mSeekPending
        && !FindAnswerComesFromTheSoughtPlace(mSeekName, message.GetConnectionId())) {
        VX_REPORT_ERROR("Find answer for \"%s\" from connection %u ignored", mSeekName, message.GetConnectionId());
        // The search stays pending, so the answer from the right place can still end it.
        return;
    }
    switch (method) {
    case M_REPLY_OK:
        if (mSeekPending) {
            // Cleared before FoundObject, since a Seek made from there would otherwise return true
            // and do nothing.
            mSeekPending = false;
            if (message.GetLength() < 2) {
                VX_REPORT_ERROR("Seek reply without handle for \"%s\"", mSeekName);
                FoundObject(mSeekName, kNoConnection, kNoHandle);
                return;
            }
            const UWORD handle = message.GetUWORD(0);
            if (mNameCache && message.GetLength() == 2)
                mNameCache->Add(mSeekName, message.GetConnectionId(), handle);
            FoundObject(mSeekName, message.GetConnectionId(), handle);
        }
        break;
    case M_REPLY_FAIL:
        if (mSeekPending) {
            mSeekPending = false;
            FoundObject(mSeekName, kNoConnection, kNoHandle);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSeekObject::RemoveConnection(UWORD connectionId)
{
    cNetObject::RemoveConnection(connectionId);
    // Handles of the closed connection must not be served again; entries of other connections go
    // too and are searched anew.
    ClearNameCache();
}

void cSeekObject::ClearNameCache()
{
    if (mNameCache)
        mNameCache->Clear();
}

void cSeekObject::ForgetCachedName(const char* name)
{
    if (mNameCache)
        mNameCache->Forget(name);
}
