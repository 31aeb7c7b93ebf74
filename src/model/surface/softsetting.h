// The setting of one soft key or soft LED: its soft-key function (eSoftFunction) and the data that
// function needs. A setting is a small value object with two persistent forms:
// - the packed form of network messages (function id first, words big-endian), and
// - the stored form of its 34-byte slot in the surface store (words little-endian, no version
//   byte; the rest of the slot is 0).
//
// | class (ids)                      | packed form                                 | stored form        |
// | unused (0), PAFL clear (15)      | id                                          | as packed          |
// | channel-based (1-5, 11)          | id, channel type, channel number            | as packed          |
// | level (7, 8)                     | + minimum word, maximum word                | words little-endian|
// | send level (9, 10)               | level + send channel type, number           | words little-endian|
// | PAFL combination 6 / 18          | channel-based + combo type (/ + scene word) | word little-endian |
// | scene recall (13)                | id, scene word                              | word little-endian |
// | scene select (17)                | id, direction                               | as packed          |
// | scene go (19)                    | 19, version 1, increment mode               | 19, mode           |
// | tap tempo (21)                   | 21, global, FX unit, first delay            | as packed          |
// | custom MIDI (20)                 | 20, version 1, P, press bytes, R, release   | 20, P, press, R, release |
//
// Old forms read by the unversioned classes: 12 (FX unit, first delay), 14 (one string, the press
// string), 16 (a flag: non-zero is mode 2). Packing and copies of those give the current ids; an
// id 6 combination copies as id 18. A message shorter than its form is reported and the fields it
// lacks keep their values.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"
#include "net/records/softfunction.h"

#include <cstddef>
#include <vector>

class cVXNetMessage;

class cSoftSetting
{
public:
    static constexpr std::size_t kSlotSize = 34;
    static constexpr std::size_t kMaxMIDILength = 15;

    explicit cSoftSetting(eSoftFunction function)
        : mFunction(function)
    {
    }
    virtual ~cSoftSetting() = default;

    eSoftFunction GetFunction() const { return mFunction; }

    // Bytes of the packed form.
    virtual UWORD GetPackedSize() const { return 1; }
    // A new copy, owned by the caller.
    virtual cSoftSetting* Clone() const = 0;
    // Sets the payload length to the packed size and packs at offset 0.
    void Pack(cVXNetMessage& message) const;
    // Writes the packed form at `offset` and advances it.
    virtual void PackMessage(cVXNetMessage& message, UWORD& offset) const = 0;
    // Reads a packed form, id included, at `offset` and advances it.
    virtual void UnpackMessage(const cVXNetMessage& message, UWORD& offset) = 0;
    // Clears `length` bytes at `offset`, writes the stored form there and advances `offset` by its size.
    virtual void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const = 0;
    virtual void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) = 0;
    virtual bool operator==(const cSoftSetting& other) const { return other.mFunction == mFunction; }
    bool operator!=(const cSoftSetting& other) const { return !(*this == other); }

protected:
    cSoftSetting(const cSoftSetting&) = default;
    cSoftSetting& operator=(const cSoftSetting&) = default;
    // Reports a read id other than `expected`.
    void CheckFunction(eSoftFunction expected) const;

    eSoftFunction mFunction;
};

// A setting made only of its id: unused (0) and PAFL clear (15).
class cIdOnlySoftSetting : public cSoftSetting
{
public:
    using cSoftSetting::cSoftSetting;
    void PackMessage(cVXNetMessage& message, UWORD& offset) const override;
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
    void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const override;
    void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) override;
};

class cUnusedSoftSetting : public cIdOnlySoftSetting
{
public:
    cUnusedSoftSetting()
        : cIdOnlySoftSetting(SOFT_UNUSED)
    {
    }
    cSoftSetting* Clone() const override { return new cUnusedSoftSetting(*this); }
};

class cPAFLClearSoftSetting : public cIdOnlySoftSetting
{
public:
    cPAFLClearSoftSetting()
        : cIdOnlySoftSetting(SOFT_PAFL_CLEAR)
    {
    }
    cSoftSetting* Clone() const override { return new cPAFLClearSoftSetting(*this); }
};

class cChannelBasedSoftSetting : public cSoftSetting
{
public:
    cChannelBasedSoftSetting(eSoftFunction function, sChannelStripKey channel)
        : cSoftSetting(function)
        , mChannel(channel)
    {
    }
    UWORD GetPackedSize() const override { return 3; }
    cSoftSetting* Clone() const override { return new cChannelBasedSoftSetting(*this); }
    void PackMessage(cVXNetMessage& message, UWORD& offset) const override;
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
    void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const override;
    void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) override;
    bool operator==(const cSoftSetting& other) const override;

    sChannelStripKey mChannel;
};

class cLevelSoftSetting : public cChannelBasedSoftSetting
{
public:
    cLevelSoftSetting(eSoftFunction function, sChannelStripKey channel, UWORD minGain, UWORD maxGain)
        : cChannelBasedSoftSetting(function, channel)
        , mMinGain(minGain)
        , mMaxGain(maxGain)
    {
    }
    UWORD GetPackedSize() const override { return 7; }
    cSoftSetting* Clone() const override { return new cLevelSoftSetting(*this); }
    void PackMessage(cVXNetMessage& message, UWORD& offset) const override;
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
    void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const override;
    void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) override;
    bool operator==(const cSoftSetting& other) const override;

    UWORD mMinGain;
    UWORD mMaxGain;
};

class cSendLevelSoftSetting : public cLevelSoftSetting
{
public:
    cSendLevelSoftSetting(eSoftFunction function, sChannelStripKey channel, sChannelStripKey sendChannel, UWORD minGain,
                          UWORD maxGain)
        : cLevelSoftSetting(function, channel, minGain, maxGain)
        , mSendChannel(sendChannel)
    {
    }
    UWORD GetPackedSize() const override { return 9; }
    cSoftSetting* Clone() const override { return new cSendLevelSoftSetting(*this); }
    void PackMessage(cVXNetMessage& message, UWORD& offset) const override;
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
    void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const override;
    void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) override;
    bool operator==(const cSoftSetting& other) const override;

    sChannelStripKey mSendChannel;
};

enum ePAFLComboType : int
{
    PAFL_COMBO_SELECT_AND_MIX = 0,
    PAFL_COMBO_MIX_ONLY = 1,
    PAFL_COMBO_SELECT_ONLY = 2,
};

class cPAFLComboSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UWORD kNoScene = 0xFFFF;

    // Id 18 with a scene.
    cPAFLComboSoftSetting(sChannelStripKey channel, ePAFLComboType comboType, UWORD scene);
    // Id 6, without a scene.
    cPAFLComboSoftSetting(sChannelStripKey channel, ePAFLComboType comboType);
    UWORD GetPackedSize() const override { return mFunction == SOFT_SEL_MIX_PAFL_SCENE ? 6 : 4; }
    cSoftSetting* Clone() const override;
    void PackMessage(cVXNetMessage& message, UWORD& offset) const override;
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
    void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const override;
    void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) override;
    bool operator==(const cSoftSetting& other) const override;

    ePAFLComboType mComboType;
    UWORD mScene;
};

class cSceneRecallSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD kMaxScene = 500;
    // A scene above 500 is reported and kept.
    explicit cSceneRecallSoftSetting(UWORD scene);
    UWORD GetPackedSize() const override { return 3; }
    cSoftSetting* Clone() const override { return new cSceneRecallSoftSetting(mScene); }
    void PackMessage(cVXNetMessage& message, UWORD& offset) const override;
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
    void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const override;
    void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) override;
    bool operator==(const cSoftSetting& other) const override;

    UWORD mScene;
};

class cSceneSelectSoftSetting : public cSoftSetting
{
public:
    // 0 next scene, another value the previous one.
    explicit cSceneSelectSoftSetting(int direction)
        : cSoftSetting(SOFT_SCENE_SELECT)
        , mDirection(direction)
    {
    }
    UWORD GetPackedSize() const override { return 2; }
    cSoftSetting* Clone() const override { return new cSceneSelectSoftSetting(*this); }
    void PackMessage(cVXNetMessage& message, UWORD& offset) const override;
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
    void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const override;
    void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) override;
    bool operator==(const cSoftSetting& other) const override;

    int mDirection;
};

enum eIncrementMode : int
{
    INCREMENT_GO_ONLY = 0,
    INCREMENT_ADVANCE_THEN_GO = 1,
    INCREMENT_GO_THEN_ADVANCE = 2,
};

class cSceneGoSoftSetting : public cSoftSetting
{
public:
    explicit cSceneGoSoftSetting(int incrementMode)
        : cSoftSetting(SOFT_SCENE_GO)
        , mIncrementMode(incrementMode)
    {
    }
    UWORD GetPackedSize() const override { return 3; }
    cSoftSetting* Clone() const override { return new cSceneGoSoftSetting(mIncrementMode); }
    void PackMessage(cVXNetMessage& message, UWORD& offset) const override;
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
    void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const override;
    void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) override;
    bool operator==(const cSoftSetting& other) const override;

    int mIncrementMode;

protected:
    cSceneGoSoftSetting(eSoftFunction function, int incrementMode)
        : cSoftSetting(function)
        , mIncrementMode(incrementMode)
    {
    }
};

class cSceneGoSoftSettingUnversioned : public cSceneGoSoftSetting
{
public:
    explicit cSceneGoSoftSettingUnversioned(int incrementMode)
        : cSceneGoSoftSetting(SOFT_SCENE_GO_UNVERSIONED, incrementMode)
    {
    }
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
};

class cTapTempoSoftSetting : public cSoftSetting
{
public:
    cTapTempoSoftSetting(bool global, UBYTE fxUnit, bool firstDelay)
        : cSoftSetting(SOFT_TAP_TEMPO)
        , mGlobal(global)
        , mFXUnit(fxUnit)
        , mFirstDelay(firstDelay)
    {
    }
    UWORD GetPackedSize() const override { return 4; }
    cSoftSetting* Clone() const override { return new cTapTempoSoftSetting(mGlobal, mFXUnit, mFirstDelay); }
    void PackMessage(cVXNetMessage& message, UWORD& offset) const override;
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
    void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const override;
    void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) override;
    bool operator==(const cSoftSetting& other) const override;

    bool mGlobal;
    UBYTE mFXUnit;
    bool mFirstDelay;

protected:
    cTapTempoSoftSetting(eSoftFunction function, UBYTE fxUnit, bool firstDelay)
        : cSoftSetting(function)
        , mGlobal(false)
        , mFXUnit(fxUnit)
        , mFirstDelay(firstDelay)
    {
    }
};

class cTapTempoSoftSettingUnversioned : public cTapTempoSoftSetting
{
public:
    cTapTempoSoftSettingUnversioned(UBYTE fxUnit, bool firstDelay)
        : cTapTempoSoftSetting(SOFT_TAP_TEMPO_UNVERSIONED, fxUnit, firstDelay)
    {
    }
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
};

class cCustomMIDISoftSetting : public cSoftSetting
{
public:
    cCustomMIDISoftSetting();
    // A string of 16 bytes or more is reported and left empty (a long press string empties both).
    cCustomMIDISoftSetting(const std::vector<UBYTE>& press, const std::vector<UBYTE>& release);
    UWORD GetPackedSize() const override { return UWORD(4 + mPressMessage.size() + mReleaseMessage.size()); }
    cSoftSetting* Clone() const override;
    void PackMessage(cVXNetMessage& message, UWORD& offset) const override;
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
    void WriteToBBSRAM(UBYTE* buffer, UWORD& offset, std::size_t length) const override;
    void ReadFromBBSRAM(const UBYTE* buffer, UWORD& offset, std::size_t length) override;
    bool operator==(const cSoftSetting& other) const override;

    std::vector<UBYTE> mPressMessage;
    std::vector<UBYTE> mReleaseMessage;

protected:
    explicit cCustomMIDISoftSetting(eSoftFunction function);
};

class cCustomMIDISoftSettingUnversioned : public cCustomMIDISoftSetting
{
public:
    cCustomMIDISoftSettingUnversioned()
        : cCustomMIDISoftSetting(SOFT_CUSTOM_MIDI_UNVERSIONED)
    {
    }
    void UnpackMessage(const cVXNetMessage& message, UWORD& offset) override;
};

class cSoftSettingFactory
{
public:
    cSoftSettingFactory() = delete;

    // A blank setting of the id, owned by the caller; ids of 22 and more are reported and give an
    // unused setting.
    static cSoftSetting* CreateBlankSoftSetting(int function);
    // Reads the setting at `offset` (advanced past it). An offset at or past the payload's end is
    // reported and gives null.
    static cSoftSetting* CreateSoftSettingFromMessage(const cVXNetMessage& message, UWORD& offset);
    static cSoftSetting* CreateSoftSettingFromMessage(const cVXNetMessage& message);
    // Reads a 34-byte slot.
    static cSoftSetting* CreateSoftSettingFromBBSRAM(const UBYTE* slot);
    // The check of a packed setting a peer writes (the whole payload): the bytes of its form only
    // (a short form is refused, reported once with the object's name; a long payload is cut to the
    // form). Every value is taken as it comes, the readers giving their own reports.
    static bool CheckPackedSetting(const char* objectName, cVXNetMessage& message);
    // The bytes of the packed form (current or old layout) that starts at `offset`, as far as its
    // readers read it (a version above 1 or a MIDI string longer than 15 bytes ends the form
    // there); 1 for an unknown id.
    static UWORD PackedFormBytes(const cVXNetMessage& message, UWORD offset);
};

// A new setting, owned by the caller, read from payload offset 0; an empty payload is reported and
// gives null.
inline cSoftSetting* CreateSoftSettingFromMessage(const cVXNetMessage& message)
{
    return cSoftSettingFactory::CreateSoftSettingFromMessage(message);
}
