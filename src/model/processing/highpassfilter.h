// The high-pass filter of an input channel: two cascaded second-order sections. The block does
// not compute: its intermediate (cHighPassFilterIntermediate) turns frequency, slope type and
// bypass into the ten coefficient words and sends them, with the three values, as the one packed
// parameter; the block keeps them in battery-backed memory and has its driver load them.
//
// Packed value (parameter 0, 44 bytes, big-endian): ten SLONG words (section A then B, each a2,
// a1, b2, b1, b0), the frequency code (UWORD), the slope type (UBYTE, 0 to 3) and bypass (UBYTE,
// 1 = both sections flat; any byte but 0 is on, here and in a status record, and is kept as 1).
#pragma once

#include "model/processing/processingblock.h"
#include "model/processing/sramrecord.h"

class cBatteryBackedSRAMManager;
class cHighPassFilterDriver;

// The packed value of a high-pass filter.
struct sHighPassFilterState
{
    static constexpr int kWords = 10;
    static constexpr UWORD kLength = 44;
    static constexpr UWORD kBypassOffset = 43;

    SLONG mWords[kWords] {};
    UWORD mFrequency = 0;
    UBYTE mType = 0;
    UBYTE mBypass = 0;

    bool operator==(const sHighPassFilterState& other) const = default;
    static constexpr UBYTE kLastType = 3;

    // The payload check of a packed value from the network: a shorter one is refused, a longer one
    // cut; its fields are kept as they come, as a recalled record's are (the filter only stores
    // them; the intermediate reports a slope type it has no sections for), but for the bypass: on
    // for any byte but 0, kept and passed on as 1.
    static bool CheckPayload(const char* objectName, cVXNetMessage& message);
    // Reads a packed value (the caller checked the length) or writes one at offset 0.
    static sHighPassFilterState FromMessage(const cVXNetMessage& message);
    void ToMessage(cVXNetMessage& message) const;
};

class cHighPassFilter : public cProcessingBlock
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UWORD kFirstMarker = 0xB2B1;
    static constexpr UWORD kSecondMarker = 0xDCBA;
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UWORD kStatusLength = 35;
    static constexpr UWORD kVersion1Length = 25;

    cHighPassFilter(const char* name, cHighPassFilterDriver* driver, cBatteryBackedSRAMManager* sramManager);
    ~cHighPassFilter() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void LoadDefaults() override;

    sHighPassFilterState GetState() const;

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    void SetState(const sHighPassFilterState& state);
    void WriteWords();
    void InformState();

    cHighPassFilterDriver* mDriver;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMArray<SLONG> mWords;
    cSRAMValue<UWORD> mFrequency;
    cSRAMValue<UBYTE> mType;
    cSRAMValue<UBYTE> mBypass;
};
