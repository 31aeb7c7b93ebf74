/*
 * Brings the payload of a parameter write into the form its range allows, or refuses it. A single
 * value, a record of fields and a name each have their own check, which edits the message in
 * place. False goes with SetRefused and means the write must not be stored; true means the payload
 * now has the expected length and may differ from what was sent. SetClamped marks a changed number
 * or a shortened name, while a flag turned into 1 or surplus bytes cut off leave no mark.
 */
#include "net/core/parametercheck.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <cstring>
#include <vector>

namespace {

// A flag that is on for any byte but 0.
bool IsFlag(const sParameterRange& range)
{
    // FLAG is not among these: it is held to its range, and a value outside is refused instead of
    // being taken as on.
    return range.mKind == sParameterRange::BOOL || range.mKind == sParameterRange::ANY_FLAG;
}

// A flag's byte at `offset` taken as 0 or 1: any other byte is on. Read as a bool, it is reported
// as the conversion reports it.
void TakeFlag(cVXNetMessage& message, UWORD offset, const sParameterRange& range)
{
    const UBYTE value = message.GetUBYTE(offset);
    if (value <= 1)
        return;
    // Called for its report alone, the result is dropped. An ANY_FLAG byte of 5 becomes 1
    // silently, a BOOL one after that call.
    if (range.mKind == sParameterRange::BOOL)
        UBYTEToBool(value);
    message.SetUBYTE(1, offset);
}

} // namespace

bool CheckParameterPayload(const char* objectName, cVXNetMessage& message, const sParameterRange& range)
{
    const UWORD method = message.GetMethod();
    const unsigned length = message.GetLength();
    if (length < range.mBytes) {
        VX_REPORT_ERROR("%s: parameter 0x%X needs %u bytes, got %u; dropped", objectName, method, range.mBytes, length);
        message.SetRefused();
        return false;
    }
    // A long payload is cut; its report is the value's when that is out of range too.
    const bool cut = length > range.mBytes;
    // `length` keeps the size received, so the reports below can still name it after the cut.
    if (cut)
        message.SetLength(range.mBytes);
    if (IsFlag(range)) {
        if (cut)
            VX_REPORT_ERROR("%s: parameter 0x%X takes %u bytes, got %u; cut", objectName, method, range.mBytes, length);
        TakeFlag(message, 0, range);
        return true;
    }
    // Stays 0 for RAW, which passes below without a range test. The two flag kinds have returned
    // already and are listed to complete the switch.
    unsigned value = 0;
    switch (range.mKind) {
    case sParameterRange::RAW:
    case sParameterRange::BOOL:
    case sParameterRange::ANY_FLAG:
        break;
    case sParameterRange::FLAG:
    case sParameterRange::BYTE:
        value = message.GetUBYTE(0);
        break;
    case sParameterRange::WORD:
        value = message.GetUWORD(0);
        break;
    }
    if (range.mKind == sParameterRange::RAW || (value >= range.mLowest && value <= range.mHighest)) {
        if (cut)
            VX_REPORT_ERROR("%s: parameter 0x%X takes %u bytes, got %u; cut", objectName, method, range.mBytes, length);
        return true;
    }
    // A FLAG is refused even when its range asks for clamping.
    if (!range.mClamp || range.mKind == sParameterRange::FLAG) {
        VX_REPORT_ERROR("%s: value %u for parameter 0x%X outside %u to %u; dropped", objectName, value, method,
                        range.mLowest, range.mHighest);
        message.SetRefused();
        return false;
    }
    // With a range of 10 to 100, 5 becomes 10 and 200 becomes 100.
    const UWORD nearest = value < range.mLowest ? range.mLowest : range.mHighest;
    VX_REPORT_ERROR("%s: value %u for parameter 0x%X outside %u to %u; set to %u%s", objectName, value, method,
                    range.mLowest, range.mHighest, nearest, cut ? " (long payload cut)" : "");
    if (range.mKind == sParameterRange::WORD)
        message.SetUWORD(nearest, 0);
    else
        message.SetUBYTE(static_cast<UBYTE>(nearest), 0);
    message.SetClamped();
    return true;
}

// Only the total length is checked against the payload, so the caller must give fields that lie
// within `bytes`: a WORD at offset 6 needs `bytes` to be at least 8.
bool CheckRecordPayload(const char* objectName, cVXNetMessage& message, UWORD bytes,
                        std::initializer_list<sRecordField> fields)
{
    const UWORD method = message.GetMethod();
    const unsigned length = message.GetLength();
    if (length < bytes) {
        VX_REPORT_ERROR("%s: parameter 0x%X needs %u bytes, got %u; dropped", objectName, method, bytes, length);
        message.SetRefused();
        return false;
    }
    auto valueOf = [&](const sRecordField& field) -> unsigned {
        return field.mRange.mKind == sParameterRange::WORD ? message.GetUWORD(field.mOffset) : message.GetUBYTE(field.mOffset);
    };
    // Reads the message anew at each call, so after a clamp the same field is no longer outside.
    // RAW and flag fields never count as outside.
    auto outside = [&](const sRecordField& field) {
        const unsigned value = valueOf(field);
        return field.mRange.mKind != sParameterRange::RAW && !IsFlag(field.mRange)
               && (value < field.mRange.mLowest || value > field.mRange.mHighest);
    };
    // A value that is refused refuses the record; then the others are clamped and the flags taken.
    for (const sRecordField& field : fields) {
        // This pass runs to its end before anything is edited, so a refused record keeps its
        // payload and length as they came, with no field half corrected.
        if (outside(field) && (!field.mRange.mClamp || field.mRange.mKind == sParameterRange::FLAG)) {
            VX_REPORT_ERROR("%s: value %u at byte %u of parameter 0x%X outside %u to %u; dropped", objectName,
                            valueOf(field), field.mOffset, method, field.mRange.mLowest, field.mRange.mHighest);
            message.SetRefused();
            return false;
        }
    }
    const bool cut = length > bytes;
    if (cut)
        message.SetLength(bytes);
    // One report per record: the first clamped value is named, later ones are clamped silently,
    // and a cut is mentioned in that report or, when nothing was clamped, on its own after the
    // loop.
    bool reported = false;
    for (const sRecordField& field : fields) {
        if (IsFlag(field.mRange))
            TakeFlag(message, field.mOffset, field.mRange);
        if (!outside(field))
            continue;
        const sParameterRange& range = field.mRange;
        const unsigned value = valueOf(field);
        const UWORD nearest = value < range.mLowest ? range.mLowest : range.mHighest;
        if (!reported)
            VX_REPORT_ERROR("%s: value %u at byte %u of parameter 0x%X outside %u to %u; set to %u%s", objectName,
                            value, field.mOffset, method, range.mLowest, range.mHighest, nearest,
                            cut ? " (long payload cut)" : "");
        reported = true;
        if (range.mKind == sParameterRange::WORD)
            message.SetUWORD(nearest, field.mOffset);
        else
            message.SetUBYTE(static_cast<UBYTE>(nearest), field.mOffset);
        message.SetClamped();
    }
    if (cut && !reported)
        VX_REPORT_ERROR("%s: parameter 0x%X takes %u bytes, got %u; cut", objectName, method, bytes, length);
    return true;
}

// Stops at the first zero byte or at `length`, so an empty text passes. The cast to unsigned
// matters: where char is signed, 0xE9 would be negative and fail the test against 0x20.
bool IsPrintableName(const char* text, std::size_t length)
{
    for (std::size_t i = 0; i < length && text[i] != '\0'; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            return false;
    }
    return true;
}

// On success the payload is exactly `bytes` long, with zeros after a short or shortened name. The
// last byte is sure to be zero only when `characters` is less than `bytes`.
bool CheckNamePayload(const char* objectName, cVXNetMessage& message, UWORD bytes, UWORD characters)
{
    const UWORD method = message.GetMethod();
    const UWORD length = message.GetLength();
    if (length == 0) {
        VX_REPORT_ERROR("%s: empty name for parameter 0x%X; dropped", objectName, method);
        message.SetRefused();
        return false;
    }
    if (characters > bytes)
        characters = bytes;
    // A control character past what is kept goes with the cut.
    const auto* text = reinterpret_cast<const char*>(message.GetPayloadPointer(0));
    if (!IsPrintableName(text, length < characters ? length : characters)) {
        VX_REPORT_ERROR("%s: name for parameter 0x%X holds a control character; dropped", objectName, method);
        message.SetRefused();
        return false;
    }
    // Measured before the length changes. With 16 bytes and 15 characters, a 20-character name is
    // cut to 16 bytes, then byte 15 is zeroed and the message marked clamped; a 5-character name
    // in a 20-byte payload just loses the surplus.
    const bool nameCut = message.StringLength(0) > characters;
    if (length > bytes) {
        VX_REPORT_ERROR("%s: parameter 0x%X takes %u bytes, got %u; cut", objectName, method, bytes, length);
        message.SetLength(bytes);
    } else if (length < bytes) {
        // Growing may take a new buffer without the old bytes.
        std::vector<UBYTE> field(bytes, 0);
        std::memcpy(field.data(), message.GetPayloadPointer(0), length);
        message.SetLength(bytes);
        std::memcpy(message.GetPayloadPointer(0), field.data(), bytes);
    }
    if (nameCut) {
        // A payload longer than `bytes` has been reported above, so the name gets no second
        // report.
        if (length <= bytes)
            VX_REPORT_ERROR("%s: name for parameter 0x%X longer than %u characters; cut", objectName, method,
                            characters);
        std::memset(message.GetPayloadPointer(characters), 0, bytes - characters);
        message.SetClamped();
    }
    return true;
}
