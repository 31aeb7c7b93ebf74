// Base of the network objects of the processing model (blocks, intermediates, settings): the
// ways they inform and answer values.
//
// Every value is told by the bus's rule (cNetObject::InformValue): never back to the writer of a
// value taken as written, never again to a subscriber that was last told the same. Every parameter
// is marked a value here; a derived class that has events (commands, notices, records of one of
// many bands) marks them in its own constructor.
#pragma once

#include "net/core/netobject.h"

class cProcessingObject : public cNetObject
{
public:
    cProcessingObject(const char* name, UWORD numberOfParameters, bool inTickList);

protected:
    // The message the Inform helpers tell: the caller fills its payload after PrepareInform.
    cVXNetMessage& PrepareInform(cParameterMethod method, UWORD length);
    // A parameter's index is not its method (MethodOf converts).
    cVXNetMessage& PrepareInform(cParameterIndex index, UWORD length) = delete;
    template <typename E>
        requires(std::is_enum_v<E> && !kMethodEnumeration<E>)
    cVXNetMessage& PrepareInform(E index, UWORD length) = delete;
    // Tell the value the object now holds by the bus's rule (cNetObject::InformValue): `cause` is
    // the write that led to it, or null for a change of the object's own (a recall, a recompute,
    // a value derived from another parameter). The writer hears it only when its value was not
    // taken as written (its control snaps back); nobody hears a value that is the one last told.
    void InformPrepared(const cVXNetMessage* cause = nullptr);
    // Tells the prepared value the same way as one part of `whole`, a write of many parameters at
    // once (the part at `offset` in its payload; null: a change of the object's own): the whole's
    // writer, who holds what it wrote, is told the part only when it was not kept as written.
    void InformPreparedPartOf(const cVXNetMessage* whole, UWORD offset);
    // The same for a part of `whole` kept as its writer wrote it, in the prepared parameter's own
    // form (which need not be the whole's bytes: a gain the whole carries signed and the parameter
    // in offset binary): the whole's writer is not told it.
    void InformPreparedKeptFrom(const cVXNetMessage* whole);
    void InformAll(cParameterMethod method, const UBYTE* data, UWORD length, const cVXNetMessage* cause = nullptr);
    void InformAllUBYTE(cParameterMethod method, UBYTE value, const cVXNetMessage* cause = nullptr);
    void InformAllUWORD(cParameterMethod method, UWORD value, const cVXNetMessage* cause = nullptr);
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
    // Tells the prepared value as a write of it from `whole`'s writer carrying `written`.
    void InformPreparedWrittenBy(const cVXNetMessage& whole, const UBYTE* written);

    cVXNetMessage mValueMessage;
    cVXNetMessage mPartMessage;
};

// The five-byte range of a value: lower and upper code (UWORD each) and a zero byte.
inline constexpr UWORD kRangeLength = 5;
void WriteRange(cVXNetMessage& message, UWORD lower, UWORD upper);

// Signed 24-bit words of the status records: three bytes, high byte first.
void SetDSPWord24(cVXNetMessage& message, SLONG word, UWORD offset);
SLONG GetDSPWord24(const cVXNetMessage& message, UWORD offset);
// A flag of a status record: on for any byte but 0, and kept and passed on as 1 (as a flag written
// as a parameter is, sParameterRange::AnyFlag).
UBYTE GetRecordFlag(const cVXNetMessage& message, UWORD offset);
