#include "net/core/vxnetmessagepool.h"

#include "net/core/errorreport.h"

cVXNetMessPool::cVXNetMessPool(UWORD payloadSize, UWORD count)
    : mPayloadSize(payloadSize)
    , mCount(count)
    , mMessages(new sPooledVXNetMessage[count])
{
    for (UWORD i = 0; i < count; ++i) {
        sPooledVXNetMessage& pooled = mMessages[i];
        pooled.mMessage.SetLength(payloadSize);
        pooled.mPool = this;
        PutMessage(&pooled);
    }
}

cVXNetMessPool::~cVXNetMessPool()
{
    delete[] mMessages;
}

sPooledVXNetMessage* cVXNetMessPool::TakeMessage()
{
    sPooledVXNetMessage* message = mFreeHead;
    if (message) {
        mFreeHead = message->mNextFree;
        message->mNextFree = nullptr;
        --mFreeCount;
    }
    return message;
}

void cVXNetMessPool::PutMessage(sPooledVXNetMessage* message)
{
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
