/*
 * Holds one scene in fixed arrays and converts it to and from file images and network messages,
 * with big-endian numbers in both. A file goes through Deserialize into ParseFileImage; a message
 * transfer unpacks the header first, then adds data slices at an offset that the caller carries
 * from call to call. The record methods walk the data area with NextRecord, which checks a record
 * before describing it, and continue from its End() unless it was removed. Removals shift the
 * later bytes down, so a record view is valid only until the data area changes.
 */
#include "model/scenes/patch.h"

#include "net/core/errorreport.h"
#include "net/core/vxnetmessage.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace {

UWORD ReadWord(const UBYTE* bytes)
{
    return static_cast<UWORD>((bytes[0] << 8) | bytes[1]);
}

ULONG ReadLong(const UBYTE* bytes)
{
    // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return (ULONG(bytes[0]) << 24) | (ULONG(bytes[1]) << 16) | (ULONG(bytes[2]) << 8) | ULONG(bytes[3]);
}

void WriteWord(UBYTE* bytes, UWORD value)
{
    bytes[0] = static_cast<UBYTE>(value >> 8);
    bytes[1] = static_cast<UBYTE>(value);
}

void WriteLong(UBYTE* bytes, ULONG value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<UBYTE>(value >> (24 - 8 * i));
}

// Length of a text in a field that may have no NUL: the search stops after size bytes and a full
// field gives size itself, where strlen would read on into the next member.
std::size_t BoundedLength(const char* text, std::size_t size)
{
    const void* end = std::memchr(text, 0, size);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : size;
}

} // namespace

bool sPatchRecordView::HasName(const char* name) const
{
    return name && std::strlen(name) == mNameLength && std::memcmp(mName, name, mNameLength) == 0;
}

cPatch::cPatch()
{
    // The character arrays and the data area have no initialisers of their own, so they are zeroed
    // here.
    Clear();
}

void cPatch::Clear()
{
    std::memset(mName, 0, sizeof mName);
    std::memset(mDescription, 0, sizeof mDescription);
    mCrossfadeTime = 0;
    mDataLength = 0;
    std::memset(mData, 0, sizeof mData);
}

std::string cPatch::GetName() const
{
    return std::string(mName, BoundedLength(mName, kNameSize));
}

void cPatch::SetName(const char* name)
{
    // Zeroing first leaves no tail of a longer earlier name. A name of 14 bytes or more fills the
    // field and leaves no NUL, so reading it back needs BoundedLength.
    std::memset(mName, 0, sizeof mName);
    if (name)
        std::memcpy(mName, name, std::min(std::strlen(name), sizeof mName));
}

bool cPatch::NameIs(const char* name) const
{
    const std::size_t length = std::strlen(name);
    // The whole text must match: one longer than 14 bytes is never equal, even when its first 14
    // bytes are what SetName kept of it. Unlike SetName, this needs a non-null name.
    return length <= sizeof mName && BoundedLength(mName, kNameSize) == length
        && std::memcmp(mName, name, length) == 0;
}

void cPatch::SetDescription(const char* description)
{
    std::memset(mDescription, 0, sizeof mDescription);
    // One byte is held back for the NUL, so at most 299 characters are kept; a description
    // unpacked from a message or file can fill all 300 bytes.
    if (description)
        std::memcpy(mDescription, description, std::min(std::strlen(description), sizeof mDescription - 1));
}

// --- Messages -----------------------------------------------------------------------------------

void cPatch::PackHeaderIntoMessage(cVXNetMessage& message) const
{
    message.SetLength(kHeaderMessageSize);
    UBYTE* out = message.GetPayloadPointer(0);
    std::memcpy(out, mName, kNameSize);
    std::memcpy(out + 14, mDescription, kDescriptionSize);
    WriteWord(out + 314, mCrossfadeTime);
    WriteLong(out + 316, mDataLength);
}

bool cPatch::UnpackHeaderFromMessage(const cVXNetMessage& message)
{
    if (message.GetLength() != kHeaderMessageSize)
        return false;
    const UBYTE* in = message.GetPayloadPointer(0);
    std::memcpy(mName, in, kNameSize);
    std::memcpy(mDescription, in + 14, kDescriptionSize);
    mCrossfadeTime = ReadWord(in + 314);
    // The announced length is stored as received and may exceed the data area, which is why
    // PackDataIntoMessage, FileImage and NextRecord each take the minimum with kDataSize.
    mDataLength = ReadLong(in + 316);
    return true;
}

void cPatch::PackDataIntoMessage(cVXNetMessage& message, ULONG& offset) const
{
    const ULONG length = std::min(mDataLength, kDataSize);
    // With 40,000 data bytes and an offset starting at 0, successive calls give 15,000, 15,000 and
    // 10,000 bytes, then an empty message with the offset left at 40,000. Testing the offset first
    // keeps the unsigned subtraction from wrapping.
    const ULONG count = offset < length ? std::min<ULONG>(length - offset, kSliceSize) : 0;
    message.SetLength(static_cast<UWORD>(count));
    if (count)
        std::memcpy(message.GetPayloadPointer(0), mData + offset, count);
    offset += count;
}

bool cPatch::AppendDataFromMessage(const cVXNetMessage& message, ULONG& offset)
{
    const ULONG count = message.GetLength();
    // Compared with the room left rather than by adding, so that a large offset cannot wrap round
    // and pass. mDataLength is not touched here; it comes from the header.
    if (offset > kDataSize || count > kDataSize - offset)
        return false;
    if (count)
        std::memcpy(mData + offset, message.GetPayloadPointer(0), count);
    offset += count;
    return true;
}

// --- Files --------------------------------------------------------------------------------------

QByteArray cPatch::FileImage() const
{
    // The clamped length sizes the image and is also the one written into it, so the length field
    // agrees with the bytes that follow. Field positions are one higher than in the header message
    // because of the version byte.
    const ULONG length = std::min(mDataLength, kDataSize);
    QByteArray image(kFileHeaderSize + static_cast<qsizetype>(length), '\0');
    UBYTE* out = reinterpret_cast<UBYTE*>(image.data());
    out[0] = kFileVersion;
    std::memcpy(out + 1, mName, kNameSize);
    std::memcpy(out + 15, mDescription, kDescriptionSize);
    WriteWord(out + 315, mCrossfadeTime);
    WriteLong(out + 317, length);
    std::memcpy(out + kFileHeaderSize, mData, length);
    return image;
}

bool cPatch::Serialize(QIODevice& device) const
{
    const QByteArray image = FileImage();
    return device.write(image) == image.size();
}

void cPatch::Deserialize(QIODevice& device)
{
    ParseFileImage(device.readAll());
}

void cPatch::ParseFileImage(const QByteArray& image)
{
    if (image.isEmpty())
        return;
    const UBYTE version = static_cast<UBYTE>(image[0]);
    if (version == 0)
        return;
    if (version != 1 && version != 2) {
        VX_REPORT_ERROR("Unrecognised Version: %d", version);
        return;
    }
    // Byte positions past the end of what was read count as 0.
    const qsizetype present = image.size();
    auto byteAt = [&](qsizetype position) -> UBYTE {
        return position < present ? static_cast<UBYTE>(image[position]) : 0;
    };
    for (int i = 0; i < kNameSize; ++i)
        mName[i] = static_cast<char>(byteAt(1 + i));
    for (int i = 0; i < kDescriptionSize; ++i)
        mDescription[i] = static_cast<char>(byteAt(15 + i));
    const int lengthOffset = version == 1 ? 315 : 317;
    // Without the two crossfade bytes, version 1 has its length and data two bytes earlier, and
    // its crossfade time becomes 0.
    const int dataOffset = version == 1 ? kVersion1HeaderSize : kFileHeaderSize;
    mCrossfadeTime = version == 2 ? static_cast<UWORD>((byteAt(315) << 8) | byteAt(316)) : 0;
    ULONG length = 0;
    for (int i = 0; i < 4; ++i)
        length = (length << 8) | byteAt(lengthOffset + i);
    if (length > kDataSize) {
        VX_REPORT_ERROR("Patch data length %u exceeds the data area, cut to %u", length, kDataSize);
        length = kDataSize;
    }
    mDataLength = length;
    const qsizetype available = std::max<qsizetype>(0, present - dataOffset);
    // If 1,000 bytes are announced but only 400 follow the header, 400 are copied and the other
    // 600 are zeroed below, while mDataLength stays 1,000. Nothing of an earlier scene shows
    // within the length.
    const ULONG copied = static_cast<ULONG>(std::min<qsizetype>(available, length));
    if (copied)
        std::memcpy(mData, image.constData() + dataOffset, copied);
    std::memset(mData + copied, 0, length - copied);
}

bool cPatch::IsWholeFileImage(const QByteArray& image)
{
    if (image.isEmpty())
        return false;
    const UBYTE version = static_cast<UBYTE>(image[0]);
    if (version != 1 && version != 2)
        return false;
    const int lengthOffset = version == 1 ? 315 : 317;
    const qsizetype dataOffset = version == 1 ? kVersion1HeaderSize : kFileHeaderSize;
    if (image.size() < dataOffset)
        return false;
    ULONG length = 0;
    for (int i = 0; i < 4; ++i)
        length = (length << 8) | static_cast<UBYTE>(image[lengthOffset + i]);
    // A version 2 image announcing 1,000 bytes needs at least 1,321 in all; extra bytes at the end
    // are accepted. ParseFileImage is more lenient and fills gaps with zeros.
    return length <= kDataSize && image.size() - dataOffset >= qsizetype(length);
}

// --- Records ------------------------------------------------------------------------------------

bool cPatch::NextRecord(ULONG offset, sPatchRecordView& record) const
{
    const ULONG end = std::min(mDataLength, kDataSize);
    if (offset + 2 > end)
        return false;
    const UWORD length = ReadWord(mData + offset);
    // The smallest record has L = 2, an empty name's NUL and a key count of 0. The end of the data
    // makes the check above fail, which is how a walk ends normally.
    if (offset + 2 + length > end || length < 2)
        return false;
    const char* name = reinterpret_cast<const char*>(mData + offset + 2);
    // Without a NUL inside the record this returns the whole length, and the next check then
    // rejects the record.
    const std::size_t nameLength = BoundedLength(name, length);
    // The name, its NUL and the key count must fit, then the keys.
    if (nameLength + 2 > length)
        return false;
    const UBYTE keyCount = mData[offset + 2 + nameLength + 1];
    if (nameLength + 2 + keyCount > length)
        return false;
    // Filled only once every check has passed, so a failed call leaves the caller's view as it
    // was. The pointers lead into mData; nothing is copied.
    record.mOffset = offset;
    record.mLength = length;
    record.mName = name;
    record.mNameLength = nameLength;
    record.mKeyCount = keyCount;
    record.mKeys = mData + offset + 2 + nameLength + 2;
    record.mStatus = record.mKeys + keyCount;
    record.mStatusLength = static_cast<UWORD>(length - nameLength - 2 - keyCount);
    return true;
}

// Name "Fader" with 2 keys and 10 status bytes gives L = 5 + 2 + 2 + 10 = 19, so 21 bytes are
// used: the NUL lands at 7, the key count at 8, the keys at 9 and the status at 11.
bool cPatch::AppendRecord(const char* name, const UBYTE* keys, UBYTE keyCount, const UBYTE* status,
                          std::size_t statusLength)
{
    const std::size_t nameLength = std::strlen(name);
    const std::size_t length = nameLength + 2 + keyCount + statusLength;
    // The length must fit its 16-bit field, and mDataLength is checked before it is subtracted so
    // that the difference cannot wrap.
    if (length > 0xFFFF || mDataLength > kMaxRecordsEnd || 2 + length > kMaxRecordsEnd - mDataLength)
        return false;
    UBYTE* out = mData + mDataLength;
    WriteWord(out, static_cast<UWORD>(length));
    std::memcpy(out + 2, name, nameLength);
    out[2 + nameLength] = 0;
    out[3 + nameLength] = keyCount;
    if (keyCount)
        std::memcpy(out + 4 + nameLength, keys, keyCount);
    if (statusLength)
        std::memcpy(out + 4 + nameLength + keyCount, status, statusLength);
    mDataLength += static_cast<ULONG>(2 + length);
    return true;
}

// The range must lie inside the used data, or the unsigned count of bytes to move wraps. With 100
// bytes used, removing 30 at 20 moves bytes 50-99 down to 20, zeroes 70-99 and leaves a length of
// 70.
void cPatch::RemoveRange(ULONG offset, ULONG length)
{
    const ULONG end = std::min(mDataLength, kDataSize);
    std::memmove(mData + offset, mData + offset + length, end - offset - length);
    std::memset(mData + end - length, 0, length);
    mDataLength = end - length;
}

int cPatch::RemoveRecordsNamed(const char* name)
{
    int removed = 0;
    ULONG offset = 0;
    sPatchRecordView record;
    while (NextRecord(offset, record)) {
        if (record.HasName(name)) {
            // The offset stays put, because the following record has just moved down to it;
            // advancing would skip that one.
            RemoveRange(offset, 2 + record.mLength);
            ++removed;
        } else {
            offset = record.End();
        }
    }
    return removed;
}

void cPatch::KeepOnlyRecordsNamed(const char* name)
{
    ULONG offset = 0;
    sPatchRecordView record;
    while (NextRecord(offset, record)) {
        if (!record.HasName(name))
            RemoveRange(offset, 2 + record.mLength);
        else
            offset = record.End();
    }
    // Anything after the last readable record is not a record.
    if (offset < mDataLength)
        RemoveRange(offset, std::min(mDataLength, kDataSize) - offset);
}

int cPatch::CountRecordsNamed(const char* name) const
{
    int count = 0;
    ULONG offset = 0;
    sPatchRecordView record;
    while (NextRecord(offset, record)) {
        if (record.HasName(name))
            ++count;
        offset = record.End();
    }
    return count;
}

bool cPatch::RemoveRecordNamed(const char* name, int index)
{
    ULONG offset = 0;
    sPatchRecordView record;
    while (NextRecord(offset, record)) {
        // The index counts down only on a matching name, as && skips the decrement otherwise.
        // Index 1 passes over the first match and removes the second.
        if (record.HasName(name) && index-- == 0) {
            RemoveRange(offset, 2 + record.mLength);
            return true;
        }
        offset = record.End();
    }
    return false;
}

bool cPatch::FindRecord(const char* name, sPatchRecordView& found) const
{
    ULONG offset = 0;
    sPatchRecordView record;
    while (NextRecord(offset, record)) {
        if (record.HasName(name)) {
            found = record;
            return true;
        }
        offset = record.End();
    }
    return false;
}
