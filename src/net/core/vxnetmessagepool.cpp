/*
 * Picks a pool by payload length and takes messages back through the pool pointer they carry. A
 * pool serves its free list first, then makes the next message in its raw room, and yields nullptr
 * when both are used up. Messages are made in slot order and stay made until the pool goes, so
 * mMade alone tells which slots hold objects.
 */
#include "net/core/vxnetmessagepool.h"

#include "net/core/errorreport.h"

#include <cstddef>
#include <new>

cVXNetMessPool::cVXNetMessPool(UWORD payloadSize, UWORD count)
    : mPayloadSize(payloadSize)
    , mCount(count)
    // Raw room, not written here: the pages of messages never taken stay untouched.
    , mMessages(static_cast<sPooledVXNetMessage*>(::operator new(sizeof(sPooledVXNetMessage) * count)))
    , mPayloads(new UBYTE[std::size_t(payloadSize) * count])
    , mFreeCount(count)
{
}

cVXNetMessPool::~cVXNetMessPool()
{
    // Only the slots below mMade hold objects, and freeing raw room runs no destructors, so they
    // are destroyed by hand. A payload grown beyond its lent buffer is freed here too.
    for (UWORD i = 0; i < mMade; ++i)
        mMessages[i].~sPooledVXNetMessage();
    ::operator delete(mMessages);
    delete[] mPayloads;
}

sPooledVXNetMessage* cVXNetMessPool::TakeMessage()
{
    sPooledVXNetMessage* message = mFreeHead;
    if (message) {
        // A reused message still has the length, header and flags of its last use; only a newly
        // made one starts with the full payload length.
        mFreeHead = message->mNextFree;
        message->mNextFree = nullptr;
    } else if (mMade < mCount) {
        message = new (&mMessages[mMade]) sPooledVXNetMessage;
        // Slot and payload share an index: with 256-byte payloads, message 3 gets bytes 768 to
        // 1,023.
        message->mMessage.UseBuffer(mPayloads + std::size_t(mPayloadSize) * mMade, mPayloadSize);
        message->mMessage.SetLength(mPayloadSize);
        message->mPool = this;
        ++mMade;
    } else {
        return nullptr;
    }
    --mFreeCount;
    return message;
}

void cVXNetMessPool::PutMessage(sPooledVXNetMessage* message)
{
    // A message may be put back only once per take: a second put in a row would link it to itself,
    // and it would be handed out repeatedly.
    message->mNextFree = mFreeHead;
    mFreeHead = message;
    ++mFreeCount;
}

cVXNetMessagePool::cVXNetMessagePool()
    : mSmall(kSmallPayload, kSmallCount)
    , mLarge(kLargePayload, kLargeCount)
{
}

sPooledVXNetMessage* cVXNetMessagePool::GetVXNetMessage(UWORD length)
{
    if (length <= kSmallPayload)
        return mSmall.TakeMessage();
    if (length <= kLargePayload)
        return mLarge.TakeMessage();
    VX_REPORT_ERROR("Message too big for pools %d\r\n", length);
    return nullptr;
}

void cVXNetMessagePool::ReturnVXNetMessage(sPooledVXNetMessage* message)
{
    if (message && message->mPool)
        message->mPool->PutMessage(message);
}
