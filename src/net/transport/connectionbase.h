// The framing layer shared by the TCP and UDP connections: object frames carry one network
// message, util frames the connection's own housekeeping (greeting, farewell, heartbeat).
//
// Object frame (words big-endian), N + 12 bytes:
//   0xF0, connection id, destination, source, method, payload length N, N payload bytes, 0xF7
// Util frame, N + 4 bytes:
//   0xE0, payload length N, N payload bytes, 0xE7
//
// Neither frame has a checksum: the start and end bytes are the only check. The parser trusts the
// length field; a frame whose end byte is wrong is dropped (reported) and the offending byte is
// examined again as a possible start byte. Bytes outside frames are dropped and only counted.
// Received bytes may be cut into pieces anywhere: the parser keeps its state between calls.
//
// This class has no Qt dependency, so that the parser can be fuzzed on its own.
#pragma once

#include "net/core/vxnetmessage.h"
#include "net/core/vxtypes.h"

#include <vector>

class cConnectionBase
{
public:
    static constexpr UBYTE kObjectFrameStart = 0xF0;
    static constexpr UBYTE kObjectFrameEnd = 0xF7;
    static constexpr UBYTE kUtilFrameStart = 0xE0;
    static constexpr UBYTE kUtilFrameEnd = 0xE7;
    static constexpr ULONG kObjectFrameOverhead = 12;
    static constexpr ULONG kUtilFrameOverhead = 4;

    enum eReceivingMessageType : ULONG {
        WAITING_FOR_START = 0,
        RECEIVING_OBJECT_FRAME = 1,
        RECEIVING_UTIL_FRAME = 2,
    };

    cConnectionBase();
    virtual ~cConnectionBase();
    cConnectionBase(const cConnectionBase&) = delete;
    cConnectionBase& operator=(const cConnectionBase&) = delete;

    // Sends one message on this connection.
    virtual void SendVXNetMessage(const cVXNetMessage& message) = 0;
    // Sends one util payload.
    virtual void SendUtilMessage(const UBYTE* payload, UWORD length) = 0;
    // A complete object frame has arrived; the message is the receive message, valid only during
    // the call.
    virtual void VXNetMessageReceived(cVXNetMessage& message) = 0;
    // Handles the contents of a util message.
    virtual void UtilMessageReceived(const UBYTE* payload, UWORD length) = 0;
    // A complete util frame has arrived.
    virtual void UtilFrameReceived(const UBYTE* payload, UWORD length) = 0;

    // Writes the object frame of the message into the send buffer; returns its size (N + 12).
    ULONG BuildVXNetFrame(const cVXNetMessage& message);
    const UBYTE* GetSendBuffer() const { return mSendBuffer.data(); }

    // Writes the object frame of the message to `destination`, which holds at least
    // message.GetLength() + 12 bytes; returns the frame size.
    static ULONG WriteVXNetFrame(const cVXNetMessage& message, UBYTE* destination);
    // Writes the util frame of a payload to `destination` (length + 4 bytes); returns its size.
    static ULONG WriteUtilFrame(const UBYTE* payload, UWORD length, UBYTE* destination);

    // Feeds received bytes to the parser: any number, any split.
    void MessageReceived(const UBYTE* data, ULONG count);

    UWORD GetConnectionId() const { return mConnectionId; }
    ULONG GetReceivedCount() const { return mReceivedCount; }
    UWORD GetDiscardedCount() const { return mDiscardedCount; }
    ULONG GetSentCount() const { return mSentCount; }
    ULONG GetReceivingMessageType() const { return mReceivingMessageType; }

protected:
    // The two frame states of the parser; each returns the number of bytes it consumed (0 when
    // the frame ended on a wrong end byte, which is then examined again in the waiting state).
    ULONG StoringVXNetMessage(const UBYTE* data, ULONG count);
    ULONG StoringUtilMessage(const UBYTE* data, ULONG count);
    // Makes the util buffer large enough for the util length; false when that failed.
    bool CreateSpaceForUtilMessData();

    ULONG mReceivingMessageType = WAITING_FOR_START;
    // Index of the next byte within the current frame, counted after the start byte. 32-bit: an
    // object frame with a payload of 65,535 bytes has positions up to 65,545.
    ULONG mPosition = 0;
    UWORD mObjectPayloadLength = 0;
    UBYTE mHeader[10] {};
    cVXNetMessage mReceiveMessage;
    std::vector<UBYTE> mSendBuffer;
    std::vector<UBYTE> mUtilBuffer;
    UWORD mUtilLength = 0;
    ULONG mReceivedCount = 0;
    UWORD mDiscardedCount = 0;
    UWORD mConnectionId = kNoConnection;

    // Used by the connections.
    ULONG mSentCount = 0;
    std::vector<UBYTE> mSecondBuffer;
    bool mClosing = false;
    bool mDisconnected = false;
    bool mLostCommsClose = false;
};
