// Message pools: every message posted locally is copied into a pooled message of a fixed-size
// pool, so posting never allocates. A pool allocates the room of all its messages and their
// payloads at once but writes a message (and so brings its memory pages in) only when it is first
// taken; a returned message is taken again first, so the memory in use follows the most messages
// ever in flight. Used only under the registry router's buffer lock.
#pragma once

#include "net/core/vxnetmessage.h"

class cVXNetMessPool;

// A message of a pool: the message, the pool it belongs to and the link of the free list.
struct sPooledVXNetMessage
{
    cVXNetMessage mMessage;
    cVXNetMessPool* mPool = nullptr;
    sPooledVXNetMessage* mNextFree = nullptr;
};

// One pool of equally sized messages with a last-in, first-out free list; a message taken for the
// first time is made with a payload of the pool's size.
class cVXNetMessPool
{
public:
    cVXNetMessPool(UWORD payloadSize, UWORD count);
    virtual ~cVXNetMessPool();
    cVXNetMessPool(const cVXNetMessPool&) = delete;
    cVXNetMessPool& operator=(const cVXNetMessPool&) = delete;

    sPooledVXNetMessage* TakeMessage();
    void PutMessage(sPooledVXNetMessage* message);

    UWORD GetPayloadSize() const { return mPayloadSize; }
    UWORD GetCount() const { return mCount; }
    UWORD GetFreeCount() const { return mFreeCount; }
    // Messages made so far (taken at least once).
    UWORD GetMadeCount() const { return mMade; }

private:
    UWORD mPayloadSize;
    UWORD mCount;
    // Room for mCount messages, the first mMade of them made, and their payloads of mPayloadSize.
    sPooledVXNetMessage* mMessages;
    UBYTE* mPayloads;
    UWORD mMade = 0;
    sPooledVXNetMessage* mFreeHead = nullptr;
    UWORD mFreeCount = 0;
};

// The pair of pools the registry router owns.
class cVXNetMessagePool
{
public:
    static constexpr UWORD kSmallPayload = 256;
    static constexpr UWORD kSmallCount = 50000;
    static constexpr UWORD kLargePayload = 15000;
    static constexpr UWORD kLargeCount = 50;
    static constexpr int kTotalCount = kSmallCount + kLargeCount;

    cVXNetMessagePool();
    virtual ~cVXNetMessagePool() = default;

    // A free pooled message able to hold `length` bytes, or nullptr: at most 256 bytes from the
    // small pool only, 257 to 15,000 from the large pool only; longer is reported.
    sPooledVXNetMessage* GetVXNetMessage(UWORD length);
    void ReturnVXNetMessage(sPooledVXNetMessage* message);

    const cVXNetMessPool& Small() const { return mSmall; }
    const cVXNetMessPool& Large() const { return mLarge; }

private:
    cVXNetMessPool mSmall;
    cVXNetMessPool mLarge;
};
