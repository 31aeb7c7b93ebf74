/*
 * Builds outgoing frames and cuts a received byte stream back into frames. MessageReceived is a
 * state machine: it hunts for a start byte, then hands the bytes to one of two storing methods
 * until that frame is complete or rejected. Both count mPosition from the byte after the start
 * byte and go back to the waiting state at the end byte. Complete frames leave through the virtual
 * methods VXNetMessageReceived and UtilFrameReceived, whose data sits in buffers that the next
 * frame reuses.
 */
#include "net/transport/connectionbase.h"

#include "net/core/errorreport.h"

#include <algorithm>
#include <cstring>
#include <new>

cConnectionBase::cConnectionBase() = default;

cConnectionBase::~cConnectionBase() = default;

ULONG cConnectionBase::WriteVXNetFrame(const cVXNetMessage& message, UBYTE* destination)
{
    const UWORD length = message.GetLength();
    // The order of these words is the wire order and must match the offsets 0, 2, 4, 6 and 8 that
    // StoringVXNetMessage reads.
    const UWORD words[5] = { message.GetConnectionId(), message.GetDestination(), message.GetSource(),
                             message.GetMethod(), length };
    UBYTE* out = destination;
    *out++ = kObjectFrameStart;
    for (UWORD word : words) {
        *out++ = static_cast<UBYTE>(word >> 8);
        *out++ = static_cast<UBYTE>(word & 0xFF);
    }
    if (length > 0)
        std::memcpy(out, message.GetPayloadPointer(0), length);
    out += length;
    *out = kObjectFrameEnd;
    // A payload of 3 bytes gives 1 start byte, 10 header bytes, 3 payload bytes and 1 end byte: 15
    // in all.
    return length + kObjectFrameOverhead;
}

ULONG cConnectionBase::WriteUtilFrame(const UBYTE* payload, UWORD length, UBYTE* destination)
{
    destination[0] = kUtilFrameStart;
    destination[1] = static_cast<UBYTE>(length >> 8);
    destination[2] = static_cast<UBYTE>(length & 0xFF);
    // An empty payload may come with a null pointer, which must not reach memcpy.
    if (length > 0)
        std::memcpy(destination + 3, payload, length);
    destination[3 + length] = kUtilFrameEnd;
    return length + kUtilFrameOverhead;
}

ULONG cConnectionBase::BuildVXNetFrame(const cVXNetMessage& message)
{
    const ULONG size = message.GetLength() + kObjectFrameOverhead;
    // The buffer may be longer than the current frame, so a sender must use the returned size, not
    // the buffer's. Growing it can move it, which invalidates a pointer taken earlier from
    // GetSendBuffer().
    if (size > mSendBuffer.size())
        mSendBuffer.resize(size); // never shrinks
    return WriteVXNetFrame(message, mSendBuffer.data());
}

void cConnectionBase::MessageReceived(const UBYTE* data, ULONG count)
{
    if (!data)
        return;
    ULONG index = 0;
    // A storing method may consume nothing when it meets a wrong end byte, but it has then
    // switched to the waiting state, which always consumes at least one byte or reaches the end.
    // So the loop cannot stall.
    while (index < count) {
        switch (mReceivingMessageType) {
        case WAITING_FOR_START: {
            // Skip everything up to the next start byte in one go.
            const UBYTE* start = data + index;
            const UBYTE* end = data + count;
            const UBYTE* found = std::find_if(start, end, [](UBYTE byte) {
                return byte == kObjectFrameStart || byte == kUtilFrameStart;
            });
            // The counter is 16 bits wide and wraps: 65,530 plus 10 skipped bytes gives 4.
            mDiscardedCount = static_cast<UWORD>(mDiscardedCount + (found - start));
            index = static_cast<ULONG>(found - data);
            if (found == end)
                break;
            mReceivingMessageType = *found == kObjectFrameStart ? RECEIVING_OBJECT_FRAME : RECEIVING_UTIL_FRAME;
            mPosition = 0;
            ++index;
            break;
        }
        case RECEIVING_OBJECT_FRAME:
            index += StoringVXNetMessage(data + index, count - index);
            break;
        case RECEIVING_UTIL_FRAME:
            index += StoringUtilMessage(data + index, count - index);
            break;
        default:
            VX_REPORT_ERROR("Invalid mReceivingMessageType");
            mReceivingMessageType = WAITING_FOR_START;
            ++index;
            break;
        }
    }
}

ULONG cConnectionBase::StoringVXNetMessage(const UBYTE* data, ULONG count)
{
    ULONG used = 0;
    // Header: connection id, destination, source, method, payload length.
    while (mPosition < 10 && used < count) {
        // The header is gathered byte by byte, since a call may end anywhere inside it. The
        // message is filled in once the tenth byte is there.
        mHeader[mPosition++] = data[used++];
        if (mPosition == 10) {
            auto word = [this](int at) { return static_cast<UWORD>((mHeader[at] << 8) | mHeader[at + 1]); };
            mReceiveMessage.SetConnectionId(word(0));
            mReceiveMessage.SetDestination(word(2));
            mReceiveMessage.SetSource(word(4));
            mReceiveMessage.SetMethod(word(6));
            mObjectPayloadLength = word(8);
            mReceiveMessage.SetLength(mObjectPayloadLength);
        }
    }
    if (mPosition < 10)
        return used;

    // Payload: positions 10 to N + 9.
    const ULONG payloadEnd = 10UL + mObjectPayloadLength;
    if (mPosition < payloadEnd && used < count) {
        // Takes what the frame still needs or what this call still has, whichever is less. With a
        // payload of 100, mPosition at 50 and 25 bytes left, it takes 25 and the next call
        // continues at 75.
        const ULONG take = std::min(payloadEnd - mPosition, count - used);
        UBYTE* payload = mReceiveMessage.GetPayloadPointer(0);
        // If the message did not take on the announced length nothing is copied, but the bytes are
        // still counted, so the parser keeps its place in the stream.
        if (payload && mReceiveMessage.GetLength() == mObjectPayloadLength)
            std::memcpy(payload + (mPosition - 10), data + used, take);
        mPosition += take;
        used += take;
    }
    // When the input ends just before the end byte, mPosition stays at payloadEnd and the next
    // call goes straight to the check below.
    if (mPosition < payloadEnd || used >= count)
        return used;

    // End byte at position N + 10.
    mReceivingMessageType = WAITING_FOR_START;
    mPosition = 0;
    if (data[used] != kObjectFrameEnd) {
        VX_REPORT_ERROR("ERROR - Invalid VXNetMessage Data Packet! - No message delimiter mConnectionId = %d",
                        mConnectionId);
        return used; // the offending byte is examined again as a possible start byte
    }
    ++used;
    ++mReceivedCount;
    VXNetMessageReceived(mReceiveMessage);
    return used;
}

bool cConnectionBase::CreateSpaceForUtilMessData()
{
    // The buffer only grows, so it may be longer than the current payload; mUtilLength tells how
    // much of it counts.
    if (mUtilLength > mUtilBuffer.size() || mUtilBuffer.empty()) {
        try {
            // At least one byte, so that the buffer always has an address.
            mUtilBuffer.assign(std::max<std::size_t>(mUtilLength, 1), 0);
        } catch (const std::bad_alloc&) {
            mUtilBuffer.clear();
            VX_REPORT_ERROR("Error - Out of Memory");
            return false;
        }
    }
    return true;
}

ULONG cConnectionBase::StoringUtilMessage(const UBYTE* data, ULONG count)
{
    ULONG used = 0;
    // Length: positions 0 and 1.
    while (mPosition < 2 && used < count) {
        const UBYTE byte = data[used++];
        if (mPosition == 0) {
            // High byte first: 0x01 then 0x2C gives 0x0100 | 0x2C = 300.
            mUtilLength = static_cast<UWORD>(byte << 8);
        } else {
            mUtilLength = static_cast<UWORD>(mUtilLength | byte);
            if (!CreateSpaceForUtilMessData()) {
                // Without a buffer the frame is given up here, and its remaining bytes are
                // searched for start bytes like any others.
                mReceivingMessageType = WAITING_FOR_START;
                mPosition = 0;
                return used;
            }
        }
        ++mPosition;
    }
    if (mPosition < 2)
        return used;

    // Payload: positions 2 to N + 1.
    const ULONG payloadEnd = 2UL + mUtilLength;
    if (mPosition < payloadEnd && used < count) {
        const ULONG take = std::min(payloadEnd - mPosition, count - used);
        std::memcpy(mUtilBuffer.data() + (mPosition - 2), data + used, take);
        mPosition += take;
        used += take;
    }
    if (mPosition < payloadEnd || used >= count)
        return used;

    // End byte at position N + 2.
    mReceivingMessageType = WAITING_FOR_START;
    mPosition = 0;
    // For N = 2 the length is at positions 0 and 1, the payload at 2 and 3, and this byte at 4. A
    // wrong byte is left out of the returned count, so the waiting state sees it next.
    if (data[used] != kUtilFrameEnd) {
        VX_REPORT_ERROR("ERROR - Invalid Util Data Packet! - No message delimiter, mConnectionId = %d",
                        mConnectionId);
        return used;
    }
    ++used;
    UtilFrameReceived(mUtilBuffer.data(), mUtilLength);
    return used;
}
