// Message pools: every message posted locally is copied into a pooled message made once at
// start-up, so posting never allocates. Used only under the registry router's buffer lock.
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

// One pool of equally sized messages with a last-in, first-out free list.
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

private:
    UWORD mPayloadSize;
    UWORD mCount;
    sPooledVXNetMessage* mMessages;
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
