// A network object that finds other objects by name (locally, or "host/name" on a connected
// unit) and receives the answer asynchronously in FoundObject. An optional cache answers repeated
// searches for names already found without asking the router.
#pragma once

#include "net/core/netobject.h"

#include <vector>

// Whether an answer on `connectionId` can be the answer to a find of `name`. A local name is
// answered by this system's router (connection 0); a "unit/name" path by that unit's connection, or
// by the router when it could not reach the unit. Any other connection is a peer answering a find
// it was never asked, which would link objects to the peer's choice.
bool FindAnswerComesFromTheSoughtPlace(const char* name, UWORD connectionId);

class cSeekNameCache
{
public:
    static constexpr int kNameSize = 128;

    explicit cSeekNameCache(UWORD size);

    bool Find(const char* name, UWORD& connectionId, UWORD& handle);
    void Add(const char* name, UWORD connectionId, UWORD handle);
    // Forgets the answer kept for `name`, if any.
    void Forget(const char* name);
    void Clear();
    UWORD Size() const { return static_cast<UWORD>(mEntries.size()); }

private:
    struct sEntry
    {
        char mName[kNameSize] {};
        UWORD mConnectionId = kNoConnection;
        UWORD mHandle = kNoHandle;
        UBYTE mValid = 0; // 0 empty, 10 filled
    };
    std::vector<sEntry> mEntries;
    UWORD mInsertPosition = 0;
    UWORD mLastHit = 0;
};

class cSeekObject : public cNetObject
{
public:
    cSeekObject(const char* name, UWORD numberOfParameters, bool inTickList, UWORD cacheSize);
    ~cSeekObject() override;

    // True: a search is already pending and nothing was done. False: the search has started; the
    // answer arrives later on the pump in FoundObject.
    bool Seek(const char* name);

    void EntrypointMessage(cVXNetMessage& message) override;
    void RemoveConnection(UWORD connectionId) override;
    // The answer of a search; connection id and handle are 0xFFFF when nothing was found.
    virtual void FoundObject(const char* name, UWORD connectionId, UWORD handle) = 0;

    void ClearNameCache();
    // Forgets a cached answer for `name` (its object is gone, its handle is no longer its own).
    void ForgetCachedName(const char* name);
    bool IsSeekPending() const { return mSeekPending; }

    // The method of the message a seek object sends itself to let a given-up search's answer pass
    // (outside the generic methods and the objects' own ones; accepted only from itself).
    static constexpr UWORD kFenceMethod = 0x00FF;

protected:
    // Gives up the pending search. Its answer may still be on its way (a find the router has not
    // handled yet, a cached answer posted): the next search waits until anything already in the
    // router's ring has passed, so that answer is never taken for the next search's.
    void CancelSeek();
    const char* SeekName() const { return mSeekName; }

private:
    // Sends the find of mSeekName (or posts the cached answer).
    void SendSeek();
    void PostFence();

    cSeekNameCache* mNameCache = nullptr;
    cVXNetMessage mSeekMessage;
    cVXNetMessage mFenceMessage;
    char mSeekName[cSeekNameCache::kNameSize] {};
    bool mSeekPending = false;
    // A search was given up while pending: its answer may still arrive.
    bool mAnswerMayFollow = false;
    // Hops of the fence message left before the held-back search goes out (0: none under way).
    int mFenceHops = 0;
    UWORD mFenceGeneration = 0;
};
