/*
 * Turns soft-key settings into bytes and back, in two layouts: the packed form of network messages
 * and the stored form of a fixed-size slot. The factory looks at the first byte, the function id,
 * creates the matching blank setting and lets that object read from the id onward, so the id is
 * read twice. Readers and writers take a running offset by reference and leave it after the last
 * byte they handled. The message reader stops at the first missing byte, while the slot reader
 * yields 0 past the slot's end. Write order, read order and packed size of a form have to change
 * together.
 */
#include "model/surface/softsetting.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/vxnetmessage.h"

#include <cstring>
#include <memory>

namespace {

// The version written into the packed scene go and custom MIDI forms, and the highest one read.
// ReadVersion and PackedFormBytes both treat a higher byte as the end of the form, so a new layout
// has to be taught to both.
constexpr UBYTE kVersion = 1;

// Reads a packed form; a read past the payload is reported once and leaves the field unchanged.
class cPackedReader
{
public:
    cPackedReader(const cVXNetMessage& message, UWORD& offset)
        : mMessage(message)
        , mOffset(offset)
    {
    }
    // The offset moves only after a successful read; on failure it still points at the first byte
    // that could not be used.
    bool Byte(UBYTE& out)
    {
        if (!Available(1))
            return false;
        out = mMessage.GetUBYTE(mOffset);
        mOffset = UWORD(mOffset + 1);
        return true;
    }
    // All or nothing: with a length of 6 and an offset of 5, 5 + 2 = 7 exceeds 6, so the last byte
    // is not consumed and the offset stays 5.
    bool Word(UWORD& out)
    {
        if (!Available(2))
            return false;
        out = mMessage.GetUWORD(mOffset);
        mOffset = UWORD(mOffset + 2);
        return true;
    }
    // Widens one byte into an int or enum field without a range check. Byte 200 becomes value 200
    // even in an enum with three named values, so code that switches on such a field must expect
    // others.
    template <typename T>
    bool Value(T& out)
    {
        UBYTE byte;
        if (!Byte(byte))
            return false;
        out = static_cast<T>(byte);
        return true;
    }
    bool Bool(bool& out)
    {
        UBYTE byte;
        if (!Byte(byte))
            return false;
        out = UBYTEToBool(byte);
        return true;
    }
    // Both bytes go into locals before the key is touched, so a key never mixes a new type with an
    // old number. If only the number is missing, the offset has still moved past the type byte.
    bool Key(sChannelStripKey& key)
    {
        UBYTE type = 0, number = 0;
        if (!Byte(type) || !Byte(number))
            return false;
        key.mStripType = static_cast<eChannelStripType>(type);
        key.mStripNumber = number;
        return true;
    }
    bool Function(eSoftFunction& function) { return Value(function); }

private:
    // The reported flag belongs to the reader object, which is why an UnpackMessage builds one
    // reader and uses it for the whole form. A read that ends exactly at the payload's end passes:
    // offset 2, count 1, length 3.
    bool Available(UWORD count)
    {
        if (mOffset + count <= mMessage.GetLength())
            return true;
        if (!mReported)
            VX_REPORT_ERROR("Soft setting message too short: %d bytes, offset %d", mMessage.GetLength(), mOffset);
        mReported = true;
        return false;
    }

    const cVXNetMessage& mMessage;
    UWORD& mOffset;
    bool mReported = false;
};

// Keeps no state besides the offset and checks no length itself. That lets a derived PackMessage
// call its base version and simply carry on behind it, which the slot writer below does not allow.
void WriteUBYTE(cVXNetMessage& message, UWORD& offset, UBYTE value)
{
    message.SetUBYTE(value, offset);
    offset = UWORD(offset + 1);
}

void WriteUWORD(cVXNetMessage& message, UWORD& offset, UWORD value)
{
    message.SetUWORD(value, offset);
    offset = UWORD(offset + 2);
}

void WriteKey(cVXNetMessage& message, UWORD& offset, const sChannelStripKey& key)
{
    WriteUBYTE(message, offset, UBYTE(key.mStripType));
    WriteUBYTE(message, offset, key.mStripNumber);
}

// Writes a stored form into a slot of `length` bytes (cleared first); bytes past the slot are dropped.
class cSlotWriter
{
public:
    // The buffer must hold `offset + length` bytes, as the whole range is cleared at once. One
    // writer has to serve the whole setting: a second one built after 3 bytes of a 34-byte slot
    // would clear bytes 3 to 36, reaching past the slot.
    cSlotWriter(UBYTE* buffer, UWORD& offset, std::size_t length)
        : mBuffer(buffer)
        , mOffset(offset)
        , mEnd(offset + length)
    {
        std::memset(buffer + offset, 0, length);
    }
    // The offset advances for a dropped byte too, so it ends at the full size of the form and not
    // at the slot's end.
    void Byte(UBYTE value)
    {
        if (mOffset < mEnd)
            mBuffer[mOffset] = value;
        mOffset = UWORD(mOffset + 1);
    }
    // Low byte first: 500 is 0x01F4 and is stored as F4 01.
    void Word(UWORD value)
    {
        Byte(UBYTE(value & 0xFF));
        Byte(UBYTE(value >> 8));
    }
    void Key(const sChannelStripKey& key)
    {
        Byte(UBYTE(key.mStripType));
        Byte(key.mStripNumber);
    }

private:
    UBYTE* mBuffer;
    UWORD& mOffset;
    std::size_t mEnd;
};

// Reads back what cSlotWriter stores. The end is fixed at kSlotSize bytes after the starting
// offset, whatever length ReadFromBBSRAM was given, so the buffer must hold that many bytes from
// there. Reads beyond it give 0, still move the offset and report nothing.
class cSlotReader
{
public:
    cSlotReader(const UBYTE* buffer, UWORD& offset)
        : mBuffer(buffer)
        , mOffset(offset)
        , mEnd(offset + cSoftSetting::kSlotSize)
    {
    }
    UBYTE Byte()
    {
        const UBYTE value = mOffset < mEnd ? mBuffer[mOffset] : 0;
        mOffset = UWORD(mOffset + 1);
        return value;
    }
    UWORD Word()
    {
        // The low byte needs its own statement: C++ leaves the evaluation order of the operands of
        // | open, so two Byte() calls in one expression could swap the halves. F4 01 gives 0xF4 |
        // 0x0100 = 500.
        const UBYTE low = Byte();
        return UWORD(low | (Byte() << 8));
    }
    sChannelStripKey Key()
    {
        sChannelStripKey key;
        key.mStripType = static_cast<eChannelStripType>(Byte());
        key.mStripNumber = Byte();
        return key;
    }
    eSoftFunction Function() { return static_cast<eSoftFunction>(Byte()); }

private:
    const UBYTE* mBuffer;
    UWORD& mOffset;
    std::size_t mEnd;
};

// Reads a string of up to 15 bytes: false (reported) when the length is too long or the message ends.
bool ReadMIDIString(cPackedReader& reader, std::vector<UBYTE>& out, bool clearFirst)
{
    // Decides what a failed read leaves behind: an empty string when set, the earlier string when
    // not.
    if (clearFirst)
        out.clear();
    UBYTE length = 0;
    if (!reader.Byte(length))
        return false;
    // Refused before any string byte is read, so the offset has passed the length byte only.
    // PackedFormBytes counts on this when it gives such a string a size of 1.
    if (length > cSoftSetting::kMaxMIDILength) {
        VX_REPORT_ERROR("Length %d greater max allowed MIDI string length", length);
        return false;
    }
    // Collected aside so that a message ending inside the string cannot leave a partial one in
    // `out`: a length of 5 with 3 bytes left drops those 3 and returns false.
    std::vector<UBYTE> bytes;
    bytes.reserve(cSoftSetting::kMaxMIDILength);
    for (UBYTE i = 0; i < length; ++i) {
        UBYTE byte = 0;
        if (!reader.Byte(byte))
            return false;
        bytes.push_back(byte);
    }
    out = std::move(bytes);
    return true;
}

bool ReadVersion(cPackedReader& reader)
{
    UBYTE version = 0;
    if (!reader.Byte(version))
        return false;
    // Version 0 is accepted and read like version 1. A higher one makes the callers stop, leaving
    // the fields behind it as they were.
    if (version > kVersion) {
        VX_REPORT_ERROR("Invalid Version: %d", version);
        return false;
    }
    return true;
}

} // namespace

// The payload length comes from GetPackedSize, so each override of it must give exactly the number
// of bytes its PackMessage writes.
void cSoftSetting::Pack(cVXNetMessage& message) const
{
    message.SetLength(GetPackedSize());
    UWORD offset = 0;
    PackMessage(message, offset);
}

// Only reports. mFunction keeps the id that was read and the caller goes on reading, so a mismatch
// does not stop the decoding.
void cSoftSetting::CheckFunction(eSoftFunction expected) const
{
    if (mFunction != expected)
        VX_REPORT_ERROR("mFunction = %d", int(mFunction));
}

// Id-only settings.

void cIdOnlySoftSetting::PackMessage(cVXNetMessage& message, UWORD& offset) const
{
    WriteUBYTE(message, offset, UBYTE(mFunction));
}

void cIdOnlySoftSetting::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    // Saved first because the read overwrites mFunction. The expected id is the one the object was
    // built with, which lets this class serve both of its ids. If the byte is missing, the reader
    // has already reported it and the check is skipped.
    const eSoftFunction expected = mFunction;
    cPackedReader reader(message, offset);
    if (reader.Function(mFunction))
        CheckFunction(expected);
}

void cIdOnlySoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const
{
    cSlotWriter writer(buffer, offset, length);
    writer.Byte(UBYTE(mFunction));
}

void cIdOnlySoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t)
{
    const eSoftFunction expected = mFunction;
    cSlotReader reader(buffer, offset);
    mFunction = reader.Function();
    CheckFunction(expected);
}

// Channel-based settings.

void cChannelBasedSoftSetting::PackMessage(cVXNetMessage& message, UWORD& offset) const
{
    WriteUBYTE(message, offset, UBYTE(mFunction));
    WriteKey(message, offset, mChannel);
}

// There is no id check, as the class serves several functions and takes the id it finds. A message
// that ends after the id changes the function but keeps the old channel.
void cChannelBasedSoftSetting::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (reader.Function(mFunction))
        reader.Key(mChannel);
}

void cChannelBasedSoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const
{
    cSlotWriter writer(buffer, offset, length);
    writer.Byte(UBYTE(mFunction));
    writer.Key(mChannel);
}

void cChannelBasedSoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t)
{
    cSlotReader reader(buffer, offset);
    mFunction = reader.Function();
    mChannel = reader.Key();
}

bool cChannelBasedSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&other);
    return channel && channel->mFunction == mFunction && channel->mChannel == mChannel;
}

// Level settings.

void cLevelSoftSetting::PackMessage(cVXNetMessage& message, UWORD& offset) const
{
    cChannelBasedSoftSetting::PackMessage(message, offset);
    WriteUWORD(message, offset, mMinGain);
    WriteUWORD(message, offset, mMaxGain);
}

// Repeats the base class's reads instead of calling it, so that one reader sees the whole form and
// a shortage is reported once. Fields before the gap are already updated: 5 bytes bring a new
// function, channel and minimum, while the maximum stays.
void cLevelSoftSetting::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (reader.Function(mFunction) && reader.Key(mChannel) && reader.Word(mMinGain))
        reader.Word(mMaxGain);
}

// All 7 bytes go through one writer. Calling the base version first would need a second writer
// here, and its clearing would start 3 bytes into the slot and run past the end.
void cLevelSoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const
{
    cSlotWriter writer(buffer, offset, length);
    writer.Byte(UBYTE(mFunction));
    writer.Key(mChannel);
    writer.Word(mMinGain);
    writer.Word(mMaxGain);
}

void cLevelSoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t)
{
    cSlotReader reader(buffer, offset);
    mFunction = reader.Function();
    mChannel = reader.Key();
    mMinGain = reader.Word();
    mMaxGain = reader.Word();
}

bool cLevelSoftSetting::operator==(const cSoftSetting& other) const
{
    // The cast gives null for a setting of an unrelated class, which makes the comparison false.
    // The base comparison covers function and channel.
    const auto* level = dynamic_cast<const cLevelSoftSetting*>(&other);
    return level && cChannelBasedSoftSetting::operator==(other) && level->mMinGain == mMinGain &&
           level->mMaxGain == mMaxGain;
}

void cSendLevelSoftSetting::PackMessage(cVXNetMessage& message, UWORD& offset) const
{
    cLevelSoftSetting::PackMessage(message, offset);
    WriteKey(message, offset, mSendChannel);
}

// The send key comes last, so a message holding just the 7 bytes of a level form updates
// everything except mSendChannel.
void cSendLevelSoftSetting::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (reader.Function(mFunction) && reader.Key(mChannel) && reader.Word(mMinGain) && reader.Word(mMaxGain))
        reader.Key(mSendChannel);
}

void cSendLevelSoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const
{
    cSlotWriter writer(buffer, offset, length);
    writer.Byte(UBYTE(mFunction));
    writer.Key(mChannel);
    writer.Word(mMinGain);
    writer.Word(mMaxGain);
    writer.Key(mSendChannel);
}

void cSendLevelSoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length)
{
    // The base read leaves the offset behind the level part. For a slot starting at 0 that is 7,
    // so the send key comes from bytes 7 and 8 and the offset ends at 9.
    cLevelSoftSetting::ReadFromBBSRAM(buffer, offset, length);
    mSendChannel.mStripType = static_cast<eChannelStripType>(buffer[offset]);
    mSendChannel.mStripNumber = buffer[offset + 1];
    offset = UWORD(offset + 2);
}

bool cSendLevelSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(&other);
    return send && cLevelSoftSetting::operator==(other) && send->mSendChannel == mSendChannel;
}

// PAFL combination.

cPAFLComboSoftSetting::cPAFLComboSoftSetting(sChannelStripKey channel, ePAFLComboType comboType, UWORD scene)
    : cChannelBasedSoftSetting(SOFT_SEL_MIX_PAFL_SCENE, channel)
    , mComboType(comboType)
    , mScene(scene)
{
}

// kNoScene fills mScene but does not reach the packed or stored bytes while the id is
// SOFT_SEL_MIX_PAFL, as both writers add the scene word for the scene id only.
cPAFLComboSoftSetting::cPAFLComboSoftSetting(sChannelStripKey channel, ePAFLComboType comboType)
    : cChannelBasedSoftSetting(SOFT_SEL_MIX_PAFL, channel)
    , mComboType(comboType)
    , mScene(kNoScene)
{
}

// Always goes through the constructor with a scene. A copy of a setting without one carries
// kNoScene as its scene and packs to 6 bytes instead of 4, yet operator== still finds the two
// equal.
cSoftSetting* cPAFLComboSoftSetting::Clone() const
{
    return new cPAFLComboSoftSetting(mChannel, mComboType, mScene);
}

void cPAFLComboSoftSetting::PackMessage(cVXNetMessage& message, UWORD& offset) const
{
    cChannelBasedSoftSetting::PackMessage(message, offset);
    WriteUBYTE(message, offset, UBYTE(mComboType));
    // Has to agree with GetPackedSize: 1 id byte, 2 key bytes and 1 combo byte make 4, and the
    // scene word makes 6.
    if (mFunction == SOFT_SEL_MIX_PAFL_SCENE)
        WriteUWORD(message, offset, mScene);
}

void cPAFLComboSoftSetting::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    // The first read has just replaced mFunction, so the id in the message, not the one the object
    // had before, decides whether a scene word follows. Without one, mScene is left alone.
    if (reader.Function(mFunction) && reader.Key(mChannel) && reader.Value(mComboType) &&
        mFunction == SOFT_SEL_MIX_PAFL_SCENE)
        reader.Word(mScene);
}

void cPAFLComboSoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const
{
    cSlotWriter writer(buffer, offset, length);
    writer.Byte(UBYTE(mFunction));
    writer.Key(mChannel);
    writer.Byte(UBYTE(mComboType));
    if (mFunction == SOFT_SEL_MIX_PAFL_SCENE)
        writer.Word(mScene);
}

void cPAFLComboSoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t)
{
    cSlotReader reader(buffer, offset);
    mFunction = reader.Function();
    mChannel = reader.Key();
    mComboType = static_cast<ePAFLComboType>(reader.Byte());
    // A blank setting of the id without a scene was created with kNoScene and keeps it here.
    if (mFunction == SOFT_SEL_MIX_PAFL_SCENE)
        mScene = reader.Word();
}

bool cPAFLComboSoftSetting::operator==(const cSoftSetting& other) const
{
    // Either combination id is accepted and the two ids are not compared with each other. The
    // scene tells them apart instead: kNoScene against a real scene number makes the settings
    // differ.
    const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(&other);
    return combo && (combo->mFunction == SOFT_SEL_MIX_PAFL || combo->mFunction == SOFT_SEL_MIX_PAFL_SCENE) &&
           combo->mChannel == mChannel && combo->mComboType == mComboType && combo->mScene == mScene;
}

// Scene recall.

cSceneRecallSoftSetting::cSceneRecallSoftSetting(UWORD scene)
    : cSoftSetting(SOFT_SCENE_RECALL)
    , mScene(scene)
{
    // The limit is inclusive: 500 passes and 501 is reported.
    if (scene > kMaxScene)
        VX_REPORT_ERROR("Scene exceeds maximum");
}

void cSceneRecallSoftSetting::PackMessage(cVXNetMessage& message, UWORD& offset) const
{
    WriteUBYTE(message, offset, UBYTE(mFunction));
    WriteUWORD(message, offset, mScene);
}

void cSceneRecallSoftSetting::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (!reader.Function(mFunction))
        return;
    CheckFunction(SOFT_SCENE_RECALL);
    reader.Word(mScene);
}

void cSceneRecallSoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const
{
    cSlotWriter writer(buffer, offset, length);
    writer.Byte(UBYTE(mFunction));
    writer.Word(mScene);
}

void cSceneRecallSoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t)
{
    cSlotReader reader(buffer, offset);
    mFunction = reader.Function();
    CheckFunction(SOFT_SCENE_RECALL);
    mScene = reader.Word();
}

bool cSceneRecallSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(&other);
    return recall && recall->mFunction == mFunction && recall->mScene == mScene;
}

// Scene select.

void cSceneSelectSoftSetting::PackMessage(cVXNetMessage& message, UWORD& offset) const
{
    WriteUBYTE(message, offset, UBYTE(mFunction));
    // Only the low byte of the int is written. A direction of -1 goes out as 255 and comes back as
    // 255, still non-zero but no longer equal to -1, so values from 0 to 255 are the ones that
    // survive a round trip.
    WriteUBYTE(message, offset, UBYTE(mDirection));
}

void cSceneSelectSoftSetting::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (!reader.Function(mFunction))
        return;
    CheckFunction(SOFT_SCENE_SELECT);
    reader.Value(mDirection);
}

void cSceneSelectSoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const
{
    cSlotWriter writer(buffer, offset, length);
    writer.Byte(UBYTE(mFunction));
    writer.Byte(UBYTE(mDirection));
}

void cSceneSelectSoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t)
{
    cSlotReader reader(buffer, offset);
    mFunction = reader.Function();
    CheckFunction(SOFT_SCENE_SELECT);
    mDirection = reader.Byte();
}

bool cSceneSelectSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* select = dynamic_cast<const cSceneSelectSoftSetting*>(&other);
    return select && select->mFunction == mFunction && select->mDirection == mDirection;
}

// Scene go.

void cSceneGoSoftSetting::PackMessage(cVXNetMessage& message, UWORD& offset) const
{
    // Writes the constant and not mFunction, because the unversioned class inherits this method. A
    // setting read from the old layout is thereby packed in the current one, whose 3 bytes match
    // the inherited GetPackedSize.
    WriteUBYTE(message, offset, SOFT_SCENE_GO);
    WriteUBYTE(message, offset, kVersion);
    WriteUBYTE(message, offset, UBYTE(mIncrementMode));
}

void cSceneGoSoftSetting::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (!reader.Function(mFunction))
        return;
    CheckFunction(SOFT_SCENE_GO);
    if (ReadVersion(reader))
        reader.Value(mIncrementMode);
}

// The old layout has no version byte, so the byte after the id is the flag itself. A flag of 5
// gives INCREMENT_GO_THEN_ADVANCE, and INCREMENT_ADVANCE_THEN_GO cannot come from this layout.
void cSceneGoSoftSettingUnversioned::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (!reader.Function(mFunction))
        return;
    CheckFunction(SOFT_SCENE_GO_UNVERSIONED);
    UBYTE flag = 0;
    if (reader.Byte(flag))
        mIncrementMode = flag != 0 ? INCREMENT_GO_THEN_ADVANCE : INCREMENT_GO_ONLY;
}

// Without the version byte the mode sits at byte 1 of the slot, against byte 2 of the packed form.
void cSceneGoSoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const
{
    cSlotWriter writer(buffer, offset, length);
    writer.Byte(SOFT_SCENE_GO);
    writer.Byte(UBYTE(mIncrementMode));
}

void cSceneGoSoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t)
{
    cSlotReader reader(buffer, offset);
    mFunction = reader.Function();
    CheckFunction(SOFT_SCENE_GO);
    mIncrementMode = reader.Byte();
}

bool cSceneGoSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* go = dynamic_cast<const cSceneGoSoftSetting*>(&other);
    return go && go->mFunction == mFunction && go->mIncrementMode == mIncrementMode;
}

// Tap tempo.

void cTapTempoSoftSetting::PackMessage(cVXNetMessage& message, UWORD& offset) const
{
    // The constant id again converts old settings: the unversioned class inherits this method and
    // is written with the global byte its own layout lacks.
    WriteUBYTE(message, offset, SOFT_TAP_TEMPO);
    WriteUBYTE(message, offset, BoolToUBYTE(mGlobal));
    WriteUBYTE(message, offset, mFXUnit);
    WriteUBYTE(message, offset, BoolToUBYTE(mFirstDelay));
}

void cTapTempoSoftSetting::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (!reader.Function(mFunction))
        return;
    CheckFunction(SOFT_TAP_TEMPO);
    if (reader.Bool(mGlobal) && reader.Byte(mFXUnit))
        reader.Bool(mFirstDelay);
}

// The old layout carries no global byte, so mGlobal keeps the false set by the protected
// constructor. Old bytes 12, 3, 1 give FX unit 3 and are packed again as four bytes starting with
// 21.
void cTapTempoSoftSettingUnversioned::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (!reader.Function(mFunction))
        return;
    CheckFunction(SOFT_TAP_TEMPO_UNVERSIONED);
    if (reader.Byte(mFXUnit))
        reader.Bool(mFirstDelay);
}

void cTapTempoSoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const
{
    cSlotWriter writer(buffer, offset, length);
    writer.Byte(SOFT_TAP_TEMPO);
    writer.Byte(BoolToUBYTE(mGlobal));
    writer.Byte(mFXUnit);
    writer.Byte(BoolToUBYTE(mFirstDelay));
}

void cTapTempoSoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t)
{
    cSlotReader reader(buffer, offset);
    mFunction = reader.Function();
    CheckFunction(SOFT_TAP_TEMPO);
    mGlobal = UBYTEToBool(reader.Byte());
    mFXUnit = reader.Byte();
    mFirstDelay = UBYTEToBool(reader.Byte());
}

bool cTapTempoSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(&other);
    return tap && tap->mFunction == mFunction && tap->mGlobal == mGlobal && tap->mFXUnit == mFXUnit &&
           tap->mFirstDelay == mFirstDelay;
}

// Custom MIDI.

cCustomMIDISoftSetting::cCustomMIDISoftSetting()
    : cCustomMIDISoftSetting(SOFT_CUSTOM_MIDI)
{
}

cCustomMIDISoftSetting::cCustomMIDISoftSetting(eSoftFunction function)
    : cSoftSetting(function)
{
    // Reserves room for the longest permitted strings; both remain empty until they are filled.
    mPressMessage.reserve(kMaxMIDILength);
    mReleaseMessage.reserve(kMaxMIDILength);
}

cCustomMIDISoftSetting::cCustomMIDISoftSetting(const std::vector<UBYTE>& press, const std::vector<UBYTE>& release)
    : cCustomMIDISoftSetting(SOFT_CUSTOM_MIDI)
{
    if (press.size() > kMaxMIDILength) {
        VX_REPORT_ERROR("Press length %d greater max allowed MIDI string length", int(press.size()));
        return;
    }
    // Stored before the release string is checked, so a release string that is too long does not
    // cost the press string.
    mPressMessage = press;
    if (release.size() > kMaxMIDILength) {
        VX_REPORT_ERROR("Release length %d greater max allowed MIDI string length", int(release.size()));
        return;
    }
    mReleaseMessage = release;
}

cSoftSetting* cCustomMIDISoftSetting::Clone() const
{
    auto* copy = new cCustomMIDISoftSetting(mFunction);
    copy->mPressMessage = mPressMessage;
    copy->mReleaseMessage = mReleaseMessage;
    return copy;
}

void cCustomMIDISoftSetting::PackMessage(cVXNetMessage& message, UWORD& offset) const
{
    WriteUBYTE(message, offset, SOFT_CUSTOM_MIDI);
    WriteUBYTE(message, offset, kVersion);
    // The length travels in a single byte and the reading side refuses more than 15, so code that
    // fills the public vectors directly has to keep to that limit. Two full strings make 4 + 15 +
    // 15 = 34 packed bytes.
    WriteUBYTE(message, offset, UBYTE(mPressMessage.size()));
    for (UBYTE byte : mPressMessage)
        WriteUBYTE(message, offset, byte);
    WriteUBYTE(message, offset, UBYTE(mReleaseMessage.size()));
    for (UBYTE byte : mReleaseMessage)
        WriteUBYTE(message, offset, byte);
}

void cCustomMIDISoftSetting::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (!reader.Function(mFunction))
        return;
    CheckFunction(SOFT_CUSTOM_MIDI);
    // A bad version leaves both strings as they were. A bad press string leaves the press string
    // empty and stops before the release string, which keeps its earlier bytes.
    if (ReadVersion(reader) && ReadMIDIString(reader, mPressMessage, true))
        ReadMIDIString(reader, mReleaseMessage, true);
}

void cCustomMIDISoftSettingUnversioned::UnpackMessage(const cVXNetMessage& message, UWORD& offset)
{
    cPackedReader reader(message, offset);
    if (!reader.Function(mFunction))
        return;
    CheckFunction(SOFT_CUSTOM_MIDI_UNVERSIONED);
    // The press string is not cleared beforehand, so a failed read leaves both strings untouched.
    // Only a successful one clears the release string, for which the old layout has no place.
    if (ReadMIDIString(reader, mPressMessage, false))
        mReleaseMessage.clear();
}

void cCustomMIDISoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const
{
    cSlotWriter writer(buffer, offset, length);
    writer.Byte(SOFT_CUSTOM_MIDI);
    // The stored form has no version byte, so two full strings take 1 + 1 + 15 + 1 + 15 = 33 bytes
    // and fit into the slot of 34.
    writer.Byte(UBYTE(mPressMessage.size()));
    for (UBYTE byte : mPressMessage)
        writer.Byte(byte);
    writer.Byte(UBYTE(mReleaseMessage.size()));
    for (UBYTE byte : mReleaseMessage)
        writer.Byte(byte);
}

void cCustomMIDISoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t)
{
    cSlotReader reader(buffer, offset);
    mFunction = reader.Function();
    CheckFunction(SOFT_CUSTOM_MIDI);
    // Both strings are stored alike, length first, and must be read in this order, since the press
    // length determines where the release length lies. A press length above 15 ends the method
    // before the release string is cleared or read.
    for (std::vector<UBYTE>* text : { &mPressMessage, &mReleaseMessage }) {
        text->clear();
        const UBYTE length = reader.Byte();
        if (length > kMaxMIDILength) {
            VX_REPORT_ERROR("Length %d greater max allowed MIDI string length", length);
            return;
        }
        for (UBYTE i = 0; i < length; ++i)
            text->push_back(reader.Byte());
    }
}

bool cCustomMIDISoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(&other);
    return midi && midi->mFunction == mFunction && midi->mPressMessage == mPressMessage &&
           midi->mReleaseMessage == mReleaseMessage;
}

// Factory.

cSoftSetting* cSoftSettingFactory::CreateBlankSoftSetting(int function)
{
    // A default key for the blank settings. The values chosen in this method matter beyond
    // creation: a message that is too short leaves them in the fields it lacks.
    const sChannelStripKey none;
    switch (function) {
    case SOFT_UNUSED:
        return new cUnusedSoftSetting;
    case SOFT_ON:
    case SOFT_MUTE:
    case SOFT_SEL:
    case SOFT_MIX:
    case SOFT_PAFL:
    case SOFT_TALKBACK_ASSIGN:
        return new cChannelBasedSoftSetting(static_cast<eSoftFunction>(function), none);
    case SOFT_SEL_MIX_PAFL:
        return new cPAFLComboSoftSetting(none, PAFL_COMBO_SELECT_AND_MIX);
    case SOFT_LEVEL_UP:
    case SOFT_LEVEL_DOWN:
        return new cLevelSoftSetting(static_cast<eSoftFunction>(function), none, 0, 0);
    case SOFT_SEND_LEVEL_UP:
    case SOFT_SEND_LEVEL_DOWN:
        return new cSendLevelSoftSetting(static_cast<eSoftFunction>(function), none, none, 0, 0);
    case SOFT_TAP_TEMPO_UNVERSIONED:
        // The old ids get their own classes so that the virtual UnpackMessage picks the old
        // layout; the caller needs no case for it.
        return new cTapTempoSoftSettingUnversioned(0, true);
    case SOFT_SCENE_RECALL:
        return new cSceneRecallSoftSetting(0);
    case SOFT_CUSTOM_MIDI_UNVERSIONED:
        return new cCustomMIDISoftSettingUnversioned;
    case SOFT_PAFL_CLEAR:
        return new cPAFLClearSoftSetting;
    case SOFT_SCENE_GO_UNVERSIONED:
        return new cSceneGoSoftSettingUnversioned(INCREMENT_GO_ONLY);
    case SOFT_SCENE_SELECT:
        return new cSceneSelectSoftSetting(0);
    case SOFT_SEL_MIX_PAFL_SCENE:
        return new cPAFLComboSoftSetting(none, PAFL_COMBO_SELECT_AND_MIX, 0);
    case SOFT_SCENE_GO:
        return new cSceneGoSoftSetting(INCREMENT_GO_ONLY);
    case SOFT_CUSTOM_MIDI:
        return new cCustomMIDISoftSetting;
    case SOFT_TAP_TEMPO:
        return new cTapTempoSoftSetting(true, 0, true);
    default:
        // An unknown id still yields an object, so the result is never null and the callers below
        // use it without a test.
        VX_REPORT_ERROR("Unknown Softkey function: %d", function);
        return new cUnusedSoftSetting;
    }
}

cSoftSetting* cSoftSettingFactory::CreateSoftSettingFromMessage(const cVXNetMessage& message, UWORD& offset)
{
    if (offset >= message.GetLength()) {
        VX_REPORT_ERROR("Soft setting message without a function id, method 0x%X", message.GetMethod());
        return nullptr;
    }
    // The id is looked at without moving the offset, because UnpackMessage starts with that same
    // byte. A message that ends early still gives a setting, so a non-null result does not prove
    // that every field was read.
    cSoftSetting* setting = CreateBlankSoftSetting(message.GetUBYTE(offset));
    setting->UnpackMessage(message, offset);
    return setting;
}

cSoftSetting* cSoftSettingFactory::CreateSoftSettingFromMessage(const cVXNetMessage& message)
{
    UWORD offset = 0;
    return CreateSoftSettingFromMessage(message, offset);
}

// Byte 0 selects the class and is then read again as the id. The pointer must be non-null and lead
// to a full slot of kSlotSize bytes. The caller owns the result.
cSoftSetting* cSoftSettingFactory::CreateSoftSettingFromBBSRAM(const UBYTE* slot)
{
    cSoftSetting* setting = CreateBlankSoftSetting(slot[0]);
    UWORD offset = 0;
    setting->ReadFromBBSRAM(slot, offset, cSoftSetting::kSlotSize);
    return setting;
}

// The expected size is worked out from the message itself, from its id, version and string
// lengths. An empty payload has no id to go by, so one byte is demanded.
bool cSoftSettingFactory::CheckPackedSetting(const char* objectName, cVXNetMessage& message)
{
    // Every value is taken as it comes: the setting's readers give the reports and fallbacks of
    // their own (an unknown function becomes an unused setting, a scene above 500 is kept and
    // reported, a version above 1 or a MIDI string past 15 bytes ends the reading there). Only the
    // form's length is checked, so that no reader runs past the payload: a short form is refused,
    // a long one cut.
    return CheckRecordPayload(objectName, message, message.GetLength() < 1 ? 1 : PackedFormBytes(message, 0), {});
}

UWORD cSoftSettingFactory::PackedFormBytes(const cVXNetMessage& message, UWORD offset)
{
    // Ids above the last known one leave here with just the id byte. This also keeps
    // CreateBlankSoftSetting below from reporting an unknown function during a mere size
    // calculation.
    if (offset >= message.GetLength() || message.GetUBYTE(offset) > SOFT_TAP_TEMPO)
        return 1;
    // As far as the readers read: a string's length byte at `at` and its bytes, only the length
    // byte when it is past 15 (the reading ends there) or when the payload ends before it; the
    // version byte alone ends the reading when it is above 1.
    const auto byteAt = [&](int at) { return at < message.GetLength() ? int(message.GetUBYTE(UWORD(at))) : -1; };
    // Counts the length a string declares, even if the payload holds fewer bytes. The total then
    // exceeds the payload, which is how a message cut inside a string shows up as short.
    const auto string = [&](int at) {
        const int length = byteAt(at);
        return length >= 0 && length <= int(cSoftSetting::kMaxMIDILength) ? 1 + length : 1;
    };
    // True for a missing length byte too, which byteAt gives as -1 to keep it distinct from a
    // valid length of 0.
    const auto stringEnds = [&](int at) {
        const int length = byteAt(at);
        return length < 0 || length > int(cSoftSetting::kMaxMIDILength);
    };
    // A missing version byte gives -1 and does not count as an end, so a lone scene go id is still
    // measured as 3 bytes.
    const auto versionEnds = [&] { return byteAt(offset + 1) > int(kVersion); };
    switch (const UBYTE function = message.GetUBYTE(offset)) {
    case SOFT_TAP_TEMPO_UNVERSIONED:
        return 3;
    case SOFT_SCENE_GO_UNVERSIONED:
        return 2;
    case SOFT_SCENE_GO:
        return versionEnds() ? 2 : 3;
    case SOFT_CUSTOM_MIDI_UNVERSIONED:
        return UWORD(1 + string(offset + 1));
    case SOFT_CUSTOM_MIDI: {
        if (versionEnds())
            return 2;
        const int press = string(offset + 2);
        // Id, version and press length make the 3 bytes; the readers do not get as far as the
        // release string.
        if (stringEnds(offset + 2))
            return 3;
        // With 3 press and 2 release bytes, `press` is 1 + 3 = 4, the release length lies at
        // offset + 6, and the total is 2 + 4 + 3 = 9, the same as GetPackedSize gives.
        return UWORD(2 + press + string(offset + 2 + press));
    }
    // The remaining sizes depend on the id alone, so a temporary blank object can supply them. The
    // old ids need the cases above because their objects give the size of the current layout they
    // pack to: 4 for tap tempo, where the old form has 3.
    default:
        // The other forms have the size of their blank setting (the old combination form too).
        return std::unique_ptr<cSoftSetting>(CreateBlankSoftSetting(function))->GetPackedSize();
    }
}
