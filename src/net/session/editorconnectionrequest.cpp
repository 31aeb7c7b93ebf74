/*
 * Turns an editor's connection request into message bytes and back. Writing and reading both check
 * the range before they change their target, so a failure leaves the message or the record as it
 * was. Both return the offset just past the record, from which a caller can go on. Zero can stand
 * for failure because even a record with two empty texts takes 6 bytes.
 */
#include "net/session/editorconnectionrequest.h"

#include "net/core/errorreport.h"
#include "net/core/vxnetmessage.h"

std::size_t sEditorConnectionRequest::GetMessageLength() const
{
    // Six is two zero bytes plus two 2-byte words: "Ed" and "pc1" give 2 + 3 + 6 = 11.
    return mEditorName.size() + mHostName.size() + 6;
}

UWORD sEditorConnectionRequest::WriteToMessage(cVXNetMessage& message, UWORD offset) const
{
    const std::size_t length = GetMessageLength();
    if (!message.HasBytes(offset, length)) {
        VX_REPORT_ERROR("Editor connection request of %zu bytes does not fit at offset %u of %u",
                        length, offset, message.GetLength());
        return 0;
    }
    // With "Ed" and "pc1" at offset 0, the host name goes to 3, the id to 7, the handle to 9, and
    // 11 is returned.
    UWORD position = offset;
    message.SetString(mEditorName.c_str(), position);
    position = static_cast<UWORD>(position + mEditorName.size() + 1);
    message.SetString(mHostName.c_str(), position);
    position = static_cast<UWORD>(position + mHostName.size() + 1);
    message.SetUWORD(mConnectionId, position);
    message.SetUWORD(mHandle, static_cast<UWORD>(position + 2));
    return static_cast<UWORD>(position + 4);
}

UWORD sEditorConnectionRequest::ReadFromMessage(const cVXNetMessage& message, UWORD offset)
{
    // Each text must end with its zero byte inside the payload.
    const std::size_t nameLength = message.StringLength(offset);
    if (!message.HasBytes(offset, nameLength + 1)) {
        VX_REPORT_ERROR("Editor connection request: editor name without terminator at offset %u", offset);
        return 0;
    }
    const std::size_t hostOffset = offset + nameLength + 1;
    const std::size_t hostLength = message.StringLength(static_cast<UWORD>(hostOffset));
    // The 1 is the host name's zero byte, the 4 the two words behind it, so one check covers the
    // rest of the record.
    if (!message.HasBytes(static_cast<UWORD>(hostOffset), hostLength + 1 + 4)) {
        VX_REPORT_ERROR("Editor connection request: short record at offset %u of %u", offset, message.GetLength());
        return 0;
    }
    const auto* name = reinterpret_cast<const char*>(message.GetPayloadPointer(offset));
    const auto* host = reinterpret_cast<const char*>(message.GetPayloadPointer(static_cast<UWORD>(hostOffset)));
    // The fields are assigned only now, after both checks, so that a short record cannot leave
    // them half changed.
    mEditorName.assign(name, nameLength);
    mHostName.assign(host, hostLength);
    const auto wordsOffset = static_cast<UWORD>(hostOffset + hostLength + 1);
    mConnectionId = message.GetUWORD(wordsOffset);
    mHandle = message.GetUWORD(static_cast<UWORD>(wordsOffset + 2));
    return static_cast<UWORD>(wordsOffset + 4);
}
