/*
 * Keeps four version texts in fixed-size fields and serves them as parameters of a net object. The
 * constructor fills them: index 0 from the editor's own constant, 1 and 3 from the surface, 2 from
 * the engine box, with a fallback word where a source is absent or reports an error. Later writes
 * arrive through EntrypointMessage, which stores them with NewVersionReceived and announces the
 * result with InformText; UpdateNewObject answers with the current text. Payloads carry the whole
 * field, so the bytes behind a text must stay zero.
 */
#include "net/files/firmwareversionsmaster.h"

#include "net/core/errorreport.h"
#include "net/services/editorversion.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kFirmwareVersionsUnavailable[] = "Unavailable";

} // namespace

cFirmwareVersionsMaster::cFirmwareVersionsMaster(const cEngineBoxVersionSource* engineBox,
                                                 const cSurfaceVersionSource* surface)
    : cNetObject(kObjectName, kNumberOfVersions, false, false)
{
    // The four version texts are values: no events.
    MarkParameterKinds();
    CopyText(mVersions[0], kEditorVersionAndRevisionText, kMaxTextLength);

    // One error code decides for both surface boards: a nonzero code makes 1 and 3 unavailable
    // together.
    if (surface && surface->GetDeviceErrorCode() == 0) {
        CopyText(mVersions[1], surface->GetProcessingBoardVersionString(), kDeviceVersionLength);
        CopyText(mVersions[3], surface->GetMotorBoardVersionString(), kDeviceVersionLength);
    } else {
        CopyText(mVersions[1], kFirmwareVersionsUnavailable, kMaxTextLength);
        CopyText(mVersions[3], kFirmwareVersionsUnavailable, kMaxTextLength);
    }

    if (engineBox && !engineBox->HasDeviceError())
        CopyText(mVersions[2], engineBox->GetUSBVersionString(), kDeviceVersionLength);
    else
        CopyText(mVersions[2], kFirmwareVersionsUnavailable, kMaxTextLength);
}

cFirmwareVersionsMaster::~cFirmwareVersionsMaster()
{
    // Done here because the text fields and the inform message are gone by the time the base
    // destructor runs.
    Unregister();
}

void cFirmwareVersionsMaster::CopyText(char* text, const char* source, int maxLength)
{
    // Clears the whole field, not just the copied part, so a null source leaves an empty text and
    // a shorter one is followed by zeros.
    std::memset(text, 0, kTextSize);
    if (!source)
        return;
    // The source needs no NUL within maxLength bytes: "1.2" copies 3 bytes, a longer text exactly
    // maxLength.
    const int length = static_cast<int>(strnlen(source, static_cast<std::size_t>(maxLength)));
    std::memcpy(text, source, static_cast<std::size_t>(length));
}

const char* cFirmwareVersionsMaster::GetVersionText(UWORD index) const
{
    // Null for an index past the last text, so callers have to check.
    return index < kNumberOfVersions ? mVersions[index] : nullptr;
}

void cFirmwareVersionsMaster::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == M_UI_FIRMWARE_VERSION) {
        VX_REPORT_ERROR("M_UI_FIRMWARE_VERSION not implemented");
        // A writer of another text learns the one this editor runs.
        InformText(IndexOf(M_UI_FIRMWARE_VERSION), &message);
        return;
    }
    if (method > M_UI_FIRMWARE_VERSION && method < MethodOf(cParameterIndex(kNumberOfVersions))) {
        // Dropped before the store is touched: the last known text stays and no inform goes out.
        if (message.GetLength() == 0) {
            VX_REPORT_ERROR("Empty version message for parameter 0x%X dropped", static_cast<unsigned>(method));
            return;
        }
        const cParameterIndex index = IndexOf(cParameterMethod(method));
        // A shortened text skips this block, so the cause passed to InformText still holds what
        // the writer sent.
        if (NewVersionReceived(message, mVersions[index])) {
            // Taken as written: the text as stored, in its field of 30 bytes, is the write.
            message.SetLength(kTextSize);
            std::memcpy(message.GetPayloadPointer(0), mVersions[index], kTextSize);
        }
        InformText(index, &message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cFirmwareVersionsMaster::InformText(cParameterIndex index, const cVXNetMessage* cause)
{
    PrepareInform(mTextMessage, MethodOf(index), kTextSize);
    std::memcpy(mTextMessage.GetPayloadPointer(0), mVersions[index], kTextSize);
    InformValue(mTextMessage, cause);
}

bool cFirmwareVersionsMaster::NewVersionReceived(const cVXNetMessage& message, char* text)
{
    // The text ends at its NUL or at the payload end; bytes after the NUL do not count.
    const std::size_t length = message.StringLength(0);
    if (length > static_cast<std::size_t>(kMaxTextLength))
        VX_REPORT_ERROR("Incoming version string is too long - it will be truncated.");
    const std::size_t copied = std::min(length, static_cast<std::size_t>(kMaxTextLength));
    std::memset(text, 0, kMaxTextLength);
    if (copied > 0)
        std::memcpy(text, message.GetPayloadPointer(0), copied);
    // False when the text was cut: one of kMaxTextLength + 1 characters loses its last.
    return copied == length;
}

void cFirmwareVersionsMaster::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                              cParameterMethod parameterMethod)
{
    // Checked before the method becomes an array index; an undefined one gets no reply.
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(kNumberOfVersions))) {
        VX_REPORT_ERROR("UpdateNewObject method undefined");
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kTextSize);
    std::memcpy(reply.GetPayloadPointer(0), mVersions[IndexOf(cParameterMethod(parameterMethod))], kTextSize);
    SendNetMessage(reply);
}
