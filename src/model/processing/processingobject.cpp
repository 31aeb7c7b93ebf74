/*
 * Builds the messages by which derived objects tell and answer values, and packs the words and
 * flags of their records. Telling takes two steps: PrepareInform sets up one shared message, the
 * caller fills its payload, and an InformPrepared variant tells it with the write that caused it.
 * That cause decides whether the writer hears the value. Replies to one subscriber take the same
 * two steps through a separate shared message, so a prepared inform and a prepared reply do not
 * disturb each other.
 */
#include "model/processing/processingobject.h"

#include "net/core/errorreport.h"

#include <cstring>

cProcessingObject::cProcessingObject(const char* name, UWORD numberOfParameters, bool inTickList)
    : cNetObject(name, numberOfParameters, inTickList, false)
{
    // Every parameter holds a value; a derived class marks its own events.
    MarkParameterKinds();
}

// The returned message is a member, reused by each call: fill and tell it before preparing the
// next, or the first value is lost.
cVXNetMessage& cProcessingObject::PrepareInform(cParameterMethod method, UWORD length)
{
    // The object's own message: InformValue tells it with this object as source.
    mValueMessage.SetConnectionId(kNoConnection);
    mValueMessage.SetSource(kNoHandle);
    mValueMessage.SetDestination(kNoHandle);
    mValueMessage.SetMethod(method);
    mValueMessage.SetLength(length);
    return mValueMessage;
}

void cProcessingObject::InformPrepared(const cVXNetMessage* cause)
{
    InformValue(mValueMessage, cause);
}

void cProcessingObject::InformPreparedPartOf(const cVXNetMessage* whole, UWORD offset)
{
    // A whole too short to contain the part cannot show what its writer wrote, so the value is
    // told as a change of the object's own. A two-byte part at offset 6 needs 8 bytes; a whole of
    // 7 takes this path.
    if (!whole || whole->GetLength() < offset + mValueMessage.GetLength()) {
        InformPrepared();
        return;
    }
    InformPreparedWrittenBy(*whole, whole->GetPayloadPointer(offset));
}

void cProcessingObject::InformPreparedKeptFrom(const cVXNetMessage* whole)
{
    if (!whole) {
        InformPrepared();
        return;
    }
    // The prepared payload stands in for the written bytes, so value and cause match by
    // construction and the writer counts as having been taken at its word.
    InformPreparedWrittenBy(*whole, mValueMessage.GetPayloadPointer(0));
}

void cProcessingObject::InformPreparedWrittenBy(const cVXNetMessage& whole, const UBYTE* written)
{
    // The part as its writer wrote it, a write of the prepared parameter from the whole's writer.
    const UWORD length = mValueMessage.GetLength();
    // The cause is built in a message of its own, because mValueMessage still holds the value to
    // tell and the two may differ.
    mPartMessage.SetConnectionId(whole.GetConnectionId());
    mPartMessage.SetSource(whole.GetSource());
    mPartMessage.SetDestination(whole.GetDestination());
    mPartMessage.SetMethod(mValueMessage.GetMethod());
    mPartMessage.SetLength(length);
    if (length)
        std::memcpy(mPartMessage.GetPayloadPointer(0), written, length);
    InformPrepared(&mPartMessage);
}

void cProcessingObject::InformAll(cParameterMethod method, const UBYTE* data, UWORD length, const cVXNetMessage* cause)
{
    InformValue(method, data, length, cause);
}

void cProcessingObject::InformAllUBYTE(cParameterMethod method, UBYTE value, const cVXNetMessage* cause)
{
    PrepareInform(method, 1).SetUBYTE(value, 0);
    InformPrepared(cause);
}

void cProcessingObject::InformAllUWORD(cParameterMethod method, UWORD value, const cVXNetMessage* cause)
{
    PrepareInform(method, 2).SetUWORD(value, 0);
    InformPrepared(cause);
}

// By now the message carries the stored word, so what the writer sent has to come in separately.
// If 5000 was written and 3840 kept, the cause is a copy of the message with 5000 put back, and
// the difference gets the writer told 3840.
void cProcessingObject::InformWrittenWord(const cVXNetMessage& message, UWORD written)
{
    if (message.GetLength() >= 2 && message.GetUWORD(0) == written) {
        InformValue(message, &message);
        return;
    }
    cVXNetMessage cause(message);
    cause.SetUWORD(written, 0);
    InformValue(message, &cause);
}

void cProcessingObject::SendValue(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* data, UWORD length)
{
    cVXNetMessage& message = PrepareReply(connectionId, handle, method, length);
    for (UWORD i = 0; i < length; ++i)
        message.SetUBYTE(data[i], i);
    SendNetMessage(message);
}

void cProcessingObject::SendUBYTE(UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    PrepareReply(connectionId, handle, method, 1).SetUBYTE(value, 0);
    SendNetMessage(mReplyMessage);
}

void cProcessingObject::SendUWORD(UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    PrepareReply(connectionId, handle, method, 2).SetUWORD(value, 0);
    SendNetMessage(mReplyMessage);
}

// The reply goes to the source handle of the request. Fill it and call SendPrepared before any
// other reply is prepared, as they share mReplyMessage.
cVXNetMessage& cProcessingObject::PrepareStatusReply(const cVXNetMessage& request, UWORD length)
{
    return PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, length);
}

void cProcessingObject::SendPrepared()
{
    SendNetMessage(mReplyMessage);
}

bool cProcessingObject::HasPayload(const cVXNetMessage& message, UWORD length) const
{
    // A longer message passes too; the extra bytes are left to the caller.
    if (message.GetLength() >= length)
        return true;
    VX_REPORT_ERROR("%s: method 0x%X needs %u bytes, got %u", mObjectName, message.GetMethod(),
                    static_cast<unsigned>(length), static_cast<unsigned>(message.GetLength()));
    return false;
}

// The length is not set here: the message must already have been prepared with kRangeLength bytes.
void WriteRange(cVXNetMessage& message, UWORD lower, UWORD upper)
{
    message.SetUWORD(lower, 0);
    message.SetUWORD(upper, 2);
    message.SetUBYTE(0, 4);
}

void SetDSPWord24(cVXNetMessage& message, SLONG word, UWORD offset)
{
    // The top byte is dropped, so a word survives the round trip only from -0x800000 to 0x7FFFFF.
    // For example, -2 is 0xFFFFFFFE and is stored as FF FF FE.
    const ULONG bits = static_cast<ULONG>(word);
    message.SetUBYTE(static_cast<UBYTE>(bits >> 16), offset);
    message.SetUBYTE(static_cast<UBYTE>(bits >> 8), static_cast<UWORD>(offset + 1));
    message.SetUBYTE(static_cast<UBYTE>(bits), static_cast<UWORD>(offset + 2));
}

SLONG GetDSPWord24(const cVXNetMessage& message, UWORD offset)
{
    ULONG bits = (static_cast<ULONG>(message.GetUBYTE(offset)) << 16)
                 | (static_cast<ULONG>(message.GetUBYTE(static_cast<UWORD>(offset + 1))) << 8)
                 | message.GetUBYTE(static_cast<UWORD>(offset + 2));
    // Bit 23 is the sign of a 24-bit word and is spread over the top byte: FF FF FE reads as
    // 0xFFFFFE, becomes 0xFFFFFFFE and returns -2, while 00 00 02 stays 2.
    if (bits & 0x800000)
        bits |= 0xFF000000u;
    return static_cast<SLONG>(bits);
}

UBYTE GetRecordFlag(const cVXNetMessage& message, UWORD offset)
{
    return message.GetUBYTE(offset) != 0 ? 1 : 0;
}
