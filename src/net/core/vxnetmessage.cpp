/*
 * Keeps a message's payload in one byte buffer, either allocated by the message or lent to it
 * through UseBuffer, and codes words and longs in it byte by byte. The checks compare with the
 * current length and not with the buffer's capacity, so the length has to be set before anything
 * is written. The writer scopes work as a stack kept in one thread-local value: a scope saves the
 * value it replaces and puts it back at its end.
 */
#include "net/core/vxnetmessage.h"

#include "net/core/errorreport.h"

#include <cstring>

namespace {

thread_local UWORD tWriterConnection = kNoConnection;

} // namespace

cWriterScope::cWriterScope(UWORD writerConnection)
    : mOuter(tWriterConnection)
{
    tWriterConnection = writerConnection;
}

cWriterScope::~cWriterScope()
{
    // Scopes must end in the reverse order of their making, as local variables do; otherwise an
    // outer writer would come back while an inner scope is still open.
    tWriterConnection = mOuter;
}

UWORD cWriterScope::Current()
{
    return tWriterConnection;
}

cVXNetMessage::cVXNetMessage(UWORD length)
{
    mConnectionId = kNoConnection;
    mDestination = kNoHandle;
    // The payload bytes are not cleared, so whoever fills the message has to write every byte that
    // will be read.
    SetLength(length);
}

cVXNetMessage::cVXNetMessage(const cVXNetMessage& other)
{
    CopyFrom(other);
}

cVXNetMessage::~cVXNetMessage()
{
    if (mOwnsData)
        delete[] mData;
}

cVXNetMessage& cVXNetMessage::CopyFrom(const cVXNetMessage& other)
{
    // Without this a self-copy would clear the three flags below and hand memcpy overlapping
    // ranges.
    if (this == &other)
        return *this;
    mConnectionId = other.mConnectionId;
    mDestination = other.mDestination;
    mSource = other.mSource;
    mMethod = other.mMethod;
    mWriter = other.mWriter;
    mClamped = false;
    mRefused = false;
    mFollowsRefusalAnswer = false;
    // Makes room before the bytes are copied. A lent buffer that is large enough stays in use: 100
    // bytes copied into a message with a 256-byte buffer allocate nothing.
    SetLength(other.mLength);
    // With length 0 either data pointer may be null, which memcpy does not allow even for no
    // bytes.
    if (other.mLength)
        std::memcpy(mData, other.mData, other.mLength);
    return *this;
}

void cVXNetMessage::SetLength(UWORD length)
{
    mLength = length;
    if (length > mAllocatedLength) {
        if (mOwnsData)
            delete[] mData;
        mData = new UBYTE[length];
        mOwnsData = true;
        mAllocatedLength = length;
    }
}

void cVXNetMessage::UseBuffer(UBYTE* buffer, UWORD capacity)
{
    // mOwnsData starts out true with a null mData; delete[] accepts that, so a fresh message needs
    // no case of its own.
    if (mOwnsData)
        delete[] mData;
    mData = buffer;
    mOwnsData = false;
    mAllocatedLength = capacity;
    mLength = 0;
}

bool cVXNetMessage::CheckRead(UWORD offset, std::size_t count) const
{
    // HasBytes adds in size_t, so offset 65,535 with 2 bytes gives 65,537 and fails instead of
    // wrapping round to a small number.
    if (HasBytes(offset, count))
        return true;
    VX_REPORT_ERROR("Message read past payload: offset %u, size %u, length %u, method 0x%X",
                    offset, static_cast<unsigned>(count), mLength, mMethod);
    return false;
}

bool cVXNetMessage::CheckWrite(UWORD offset, std::size_t count) const
{
    if (HasBytes(offset, count))
        return true;
    VX_REPORT_ERROR("Message write past payload: offset %u, size %u, length %u, method 0x%X",
                    offset, static_cast<unsigned>(count), mLength, mMethod);
    return false;
}

UBYTE cVXNetMessage::GetUBYTE(UWORD offset) const
{
    return CheckRead(offset, 1) ? mData[offset] : 0;
}

void cVXNetMessage::SetUBYTE(UBYTE value, UWORD offset)
{
    if (CheckWrite(offset, 1))
        mData[offset] = value;
}

UWORD cVXNetMessage::GetUWORD(UWORD offset) const
{
    if (!CheckRead(offset, 2))
        return 0;
    // Bytes 0x12, 0x34 give 0x1234 whatever the byte order of the host.
    return static_cast<UWORD>((mData[offset] << 8) | mData[offset + 1]);
}

void cVXNetMessage::SetUWORD(UWORD value, UWORD offset)
{
    if (!CheckWrite(offset, 2))
        return;
    mData[offset] = static_cast<UBYTE>(value >> 8);
    mData[offset + 1] = static_cast<UBYTE>(value);
}

ULONG cVXNetMessage::GetULONG(UWORD offset) const
{
    if (!CheckRead(offset, 4))
        return 0;
    // Each byte is widened before its shift: as a plain int, a first byte of 0x80 or more shifted
    // by 24 would run into the sign bit.
    return (static_cast<ULONG>(mData[offset]) << 24) | (static_cast<ULONG>(mData[offset + 1]) << 16)
        | (static_cast<ULONG>(mData[offset + 2]) << 8) | static_cast<ULONG>(mData[offset + 3]);
}

void cVXNetMessage::SetULONG(ULONG value, UWORD offset)
{
    if (!CheckWrite(offset, 4))
        return;
    mData[offset] = static_cast<UBYTE>(value >> 24);
    mData[offset + 1] = static_cast<UBYTE>(value >> 16);
    mData[offset + 2] = static_cast<UBYTE>(value >> 8);
    mData[offset + 3] = static_cast<UBYTE>(value);
}

void cVXNetMessage::SetString(const char* text, UWORD offset)
{
    // The terminator counts towards the size, so "abc" needs 4 bytes; a null text is written as an
    // empty one, a single zero byte.
    const std::size_t size = std::strlen(text ? text : "") + 1;
    if (CheckWrite(offset, size))
        std::memcpy(mData + offset, text ? text : "", size);
}

std::size_t cVXNetMessage::StringLength(UWORD offset) const
{
    if (offset >= mLength)
        return 0;
    const void* end = std::memchr(mData + offset, 0, mLength - offset);
    return end ? static_cast<std::size_t>(static_cast<const UBYTE*>(end) - (mData + offset))
               : static_cast<std::size_t>(mLength - offset);
}

std::size_t cVXNetMessage::GetString(UWORD offset, char* dest, std::size_t size) const
{
    if (!dest || size == 0)
        return 0;
    std::size_t count = StringLength(offset);
    // One byte is kept for the terminator: "hello" into a `dest` of 4 becomes "hel" and 3 is
    // returned.
    if (count > size - 1)
        count = size - 1;
    // An offset at or past the end gives a count of 0 and perhaps no buffer at all; `dest` then
    // just becomes an empty string.
    if (count)
        std::memcpy(dest, mData + offset, count);
    dest[count] = '\0';
    return count;
}

UBYTE* cVXNetMessage::GetPayloadPointer(UWORD offset)
{
    // A message without a buffer yields nullptr even for offset 0, so callers must check the
    // pointer for empty messages too.
    return offset <= mLength && mData ? mData + offset : nullptr;
}

const UBYTE* cVXNetMessage::GetPayloadPointer(UWORD offset) const
{
    return offset <= mLength && mData ? mData + offset : nullptr;
}
