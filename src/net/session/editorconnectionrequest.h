// One editor's request to be accepted by a unit: the name the editor gave, the host name of the
// connection it came on, the connection id and the handle of the object that asked (the one the
// answer goes to).
//
// Message form: the editor name and a zero byte, the host name and a zero byte, then the
// connection id and the handle as big-endian words; its length is both text lengths + 6.
#pragma once

#include "net/core/vxtypes.h"

#include <string>

class cVXNetMessage;

struct sEditorConnectionRequest
{
    std::string mEditorName;
    std::string mHostName;
    UWORD mConnectionId = kNoConnection;
    UWORD mHandle = kNoHandle;

    bool operator==(const sEditorConnectionRequest& other) const = default;

    // Bytes of the message form.
    std::size_t GetMessageLength() const;
    // Writes the message form at `offset`; returns the offset after it, or 0 (reported, nothing
    // written) when it does not fit before the payload end.
    UWORD WriteToMessage(cVXNetMessage& message, UWORD offset) const;
    // Reads the message form at `offset`: both texts up to their zero bytes, then the two words.
    // Returns the offset after the record, or 0 (reported, the record unchanged) when a text has
    // no zero byte or the words lie past the payload end.
    UWORD ReadFromMessage(const cVXNetMessage& message, UWORD offset);
};
