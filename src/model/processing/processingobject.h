// Base of the network objects of the processing model (blocks, intermediates, settings): the
// ways they inform and answer values.
//
// Informing "every subscriber" includes the object that sent a change (a control whose value was
// clamped snaps back); informing a received message skips its sender.
#pragma once

#include "net/core/netobject.h"

class cProcessingObject : public cNetObject
{
public:
    cProcessingObject(const char* name, UWORD numberOfParameters, bool inTickList);

protected:
    // The message informed by InformAll: the caller fills its payload after PrepareInform.
    cVXNetMessage& PrepareInform(UWORD method, UWORD length);
    // A parameter's index is not its method (MethodOf converts).
    cVXNetMessage& PrepareInform(cParameterIndex index, UWORD length) = delete;
    template <typename E>
        requires(std::is_enum_v<E> && !kMethodEnumeration<E>)
    cVXNetMessage& PrepareInform(E index, UWORD length) = delete;
    // Informs the prepared message to every subscriber of its parameter.
    void InformPrepared();
    void InformAll(UWORD method, const UBYTE* data, UWORD length);
    void InformAllUBYTE(UWORD method, UBYTE value);
    void InformAllUWORD(UWORD method, UWORD value);
    // Tells the subscribers a value the object holds in answer to the write `cause`, by the bus's
    // rule (cNetObject::InformValue): the writer only when its value was not taken as written (its
    // control snaps back), the others only when the value is not the one last told.
    void InformStored(UWORD method, const UBYTE* data, UWORD length, const cVXNetMessage* cause);
    void InformStoredUWORD(UWORD method, UWORD value, const cVXNetMessage* cause);
    // Tells a word parameter written as `written` and stored as `message` carries it now (clamped
    // by the payload check or a rule), by the bus's rule: the writer too when it was not taken as
    // written.
    void InformWrittenWord(const cVXNetMessage& message, UWORD written);

    // Sends a value to one subscriber (UpdateNewObject).
    void SendValue(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* data, UWORD length);
    void SendUBYTE(UWORD connectionId, UWORD handle, UWORD method, UBYTE value);
    void SendUWORD(UWORD connectionId, UWORD handle, UWORD method, UWORD value);
    // Answers a status request with M_REPLY_OK to its sender; the caller fills the payload of the
    // returned message and sends it with SendPrepared.
    cVXNetMessage& PrepareStatusReply(const cVXNetMessage& request, UWORD length);
    void SendPrepared();

    // True when the message carries at least `length` bytes; otherwise reports and is false, and
    // the caller applies nothing.
    bool HasPayload(const cVXNetMessage& message, UWORD length) const;

private:
    cVXNetMessage mValueMessage;
};

// The five-byte range of a value: lower and upper code (UWORD each) and a zero byte.
inline constexpr UWORD kRangeLength = 5;
void WriteRange(cVXNetMessage& message, UWORD lower, UWORD upper);

// Signed 24-bit words of the status records: three bytes, high byte first.
void SetDSPWord24(cVXNetMessage& message, SLONG word, UWORD offset);
SLONG GetDSPWord24(const cVXNetMessage& message, UWORD offset);
