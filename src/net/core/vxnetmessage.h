// A network message: header (connection id, destination and source handles, method) and an owned
// payload of up to 65,535 bytes. Words and longs in the payload are big-endian.
//
// A message also knows its writer: the connection whose write it carries (see GetWriterConnection).
//
// Payloads arrive from units over the network, so every accessor is bounds-checked against the
// payload length: a read past the end reports and yields 0, a write past the end reports and
// writes nothing, a string read stops at the payload end. Well-formed traffic is unaffected.
#pragma once

#include "net/core/vxtypes.h"

#include <cstddef>

class cVXNetMessage
{
public:
    cVXNetMessage() = default;
    explicit cVXNetMessage(UWORD length);
    cVXNetMessage(const cVXNetMessage& other);
    cVXNetMessage& operator=(const cVXNetMessage& other) { return CopyFrom(other); }
    ~cVXNetMessage();

    cVXNetMessage& CopyFrom(const cVXNetMessage& other);

    // Sets the payload length. Growing beyond the allocated buffer allocates a new buffer of
    // exactly that size and does not keep the old payload; shrinking keeps buffer and bytes.
    void SetLength(UWORD length);
    UWORD GetLength() const { return mLength; }
    UWORD GetAllocatedLength() const { return mAllocatedLength; }

    UWORD GetConnectionId() const { return mConnectionId; }
    void SetConnectionId(UWORD id) { mConnectionId = id; }
    UWORD GetDestination() const { return mDestination; }
    void SetDestination(UWORD handle) { mDestination = handle; }
    UWORD GetSource() const { return mSource; }
    void SetSource(UWORD handle) { mSource = handle; }
    UWORD GetMethod() const { return mMethod; }
    void SetMethod(UWORD method) { mMethod = method; }

    // The connection whose write this message carries: the connection a message came from, or
    // for a local message the writer the router gave it (see cWriterScope), kNoConnection for the
    // program's own. Not sent on the wire; copied with the message.
    UWORD GetWriterConnection() const
    {
        return mConnectionId != kLocalConnection && mConnectionId != kNoConnection ? mConnectionId : mWriter;
    }
    void SetWriterConnection(UWORD connectionId) { mWriter = connectionId; }
    // Whether a range check clamped a value of this message in place (parametercheck.h): a write
    // whose value was not taken as written. Not sent on the wire and not copied: a copy is a new
    // message.
    bool WasClamped() const { return mClamped; }
    void SetClamped(bool clamped = true) { mClamped = clamped; }
    // Whether a check refused this message (parametercheck.h): nothing of it was taken, so the
    // router has the object tell its writer the value it kept (cNetObject::AnswerRefusedWrite).
    // Not sent on the wire and not copied.
    bool WasRefused() const { return mRefused; }
    void SetRefused(bool refused = true) { mRefused = refused; }
    // Whether this message follows from such an answer: the answer itself, or what an object sent
    // on while it took one. A refusal of it is not answered again, so that objects whose checks
    // refuse each other's value do not answer each other without end. Given by the router to the
    // messages it posts; not sent on the wire and not copied.
    bool FollowsRefusalAnswer() const { return mFollowsRefusalAnswer; }
    void SetFollowsRefusalAnswer(bool follows = true) { mFollowsRefusalAnswer = follows; }

    UBYTE GetUBYTE(UWORD offset) const;
    void SetUBYTE(UBYTE value, UWORD offset);
    UWORD GetUWORD(UWORD offset) const;
    SWORD GetSWORD(UWORD offset) const { return static_cast<SWORD>(GetUWORD(offset)); }
    void SetUWORD(UWORD value, UWORD offset);
    void SetSWORD(SWORD value, UWORD offset) { SetUWORD(static_cast<UWORD>(value), offset); }
    ULONG GetULONG(UWORD offset) const;
    SLONG GetSLONG(UWORD offset) const { return static_cast<SLONG>(GetULONG(offset)); }
    void SetULONG(ULONG value, UWORD offset);
    void SetSLONG(SLONG value, UWORD offset) { SetULONG(static_cast<ULONG>(value), offset); }

    // Copies the text with its terminating zero; the length is not changed. A text that does not
    // fit before the payload end is reported and not written.
    void SetString(const char* text, UWORD offset);
    // Copies the NUL-terminated text at the offset into `dest` (at most size - 1 characters,
    // always terminated), stopping at the payload end. Returns the number of characters copied.
    std::size_t GetString(UWORD offset, char* dest, std::size_t size) const;
    // Number of characters before the terminator at the offset, or before the payload end when
    // there is no terminator.
    std::size_t StringLength(UWORD offset) const;

    // A pointer into the payload (offset up to the length; the end pointer for offset == length),
    // or nullptr past the end.
    UBYTE* GetPayloadPointer(UWORD offset);
    const UBYTE* GetPayloadPointer(UWORD offset) const;

    // True when `count` bytes from `offset` lie inside the payload.
    bool HasBytes(UWORD offset, std::size_t count) const
    {
        return static_cast<std::size_t>(offset) + count <= mLength;
    }

private:
    friend class cVXNetMessPool;
    // The payload lives in `buffer` (capacity bytes), which the caller owns and keeps for the
    // message's life; growing beyond it allocates a buffer of the message's own. Length 0.
    void UseBuffer(UBYTE* buffer, UWORD capacity);

    bool CheckRead(UWORD offset, std::size_t count) const;
    bool CheckWrite(UWORD offset, std::size_t count) const;

    UWORD mLength = 0;
    UWORD mAllocatedLength = 0;
    UBYTE* mData = nullptr;
    bool mOwnsData = true;
    bool mClamped = false;
    bool mRefused = false;
    bool mFollowsRefusalAnswer = false;
    UWORD mConnectionId = kNoConnection;
    UWORD mDestination = kNoHandle;
    UWORD mSource = 0;
    UWORD mMethod = 0;
    UWORD mWriter = kNoConnection;
};

// Whose write the calling thread is carrying out. While the pump delivers a message the router
// opens a scope with the message's writer, and gives that writer to every local message posted
// meanwhile: whatever an object sends on because of a write (an intermediate passing it on, a
// mirror, a link, a message it makes of it) is that writer's, and the rights of the console's own
// data are judged by it. Work done later on the writer's behalf (a queued command) opens a scope
// with the writer it kept. Scopes nest; each thread has its own.
class cWriterScope
{
public:
    explicit cWriterScope(UWORD writerConnection);
    ~cWriterScope();
    cWriterScope(const cWriterScope&) = delete;
    cWriterScope& operator=(const cWriterScope&) = delete;

    // The writer of the innermost scope on this thread; kNoConnection outside every scope.
    static UWORD Current();

private:
    UWORD mOuter;
};
