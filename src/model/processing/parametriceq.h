// The multi-band equaliser block of the channel EQs (4 bands), the side-chain filters of gate and
// compressor (2 bands) and the talkback high-pass filter (1 band). It holds each band's values
// and its ready coefficient words in battery-backed memory and has its driver load them; its
// intermediate (cParametricEqIntermediate) computes the words.
//
// Parameters: 0 band set (30 bytes: band number, then one band as below), 1 all bands (28 bytes
// per band, then the bypass byte), 2 bypass (one byte; 1 = every band flat, as the intermediate
// computes them: no DSP write here; any byte but 0 is on and is kept as 1, in all bands and in a
// status record too, as a band's bell shape flag is).
// A band: five SLONG words b0, b1, b2, a1, a2; gain (SWORD, 1/256 dB); frequency code (UWORD);
// width code (UWORD, value x 256); type (UBYTE, ePEQBandType); bell shape flag (UBYTE).
#pragma once

#include "model/processing/parametriceqparameters.h"
#include "model/processing/processingblock.h"
#include "model/processing/sramrecord.h"

#include <vector>

class cBatteryBackedSRAMManager;
class cParametricEQDriver;

struct sPEQBand
{
    static constexpr UWORD kLength = 28;
    static constexpr UWORD kStatusLength = 23;

    SLONG mWords[5] {};
    SWORD mGain = 0;
    UWORD mFrequency = 0;
    UWORD mWidth = 0;
    UBYTE mType = 0;
    UBYTE mBellShape = 0;

    // The bell shape flag's byte in the wire form, and in a status record's band.
    static constexpr UWORD kBellShapeOffset = 27;
    static constexpr UWORD kStatusBellShapeOffset = 22;

    bool operator==(const sPEQBand& other) const = default;
    // The 28-byte wire form at `offset` (the caller checked the length).
    static sPEQBand Read(const cVXNetMessage& message, UWORD offset);
    void Write(cVXNetMessage& message, UWORD offset) const;
};

class cParametricEQ : public cProcessingBlock, public sParametricEQParameters
{
public:
    static constexpr UWORD kFirstMarker = 0xBDB1;
    static constexpr UWORD kSecondMarker = 0xABCD;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kBandSetLength = 1 + sPEQBand::kLength;

    cParametricEQ(const char* name, UBYTE bands, cParametricEQDriver* driver, cBatteryBackedSRAMManager* sramManager);
    ~cParametricEQ() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void LoadDefaults() override;

    UBYTE GetNumberOfBands() const { return mBands; }
    sPEQBand GetBand(UBYTE band) const;
    UBYTE GetBypass() const { return mBypass; }
    UWORD AllBandsLength() const { return static_cast<UWORD>(sPEQBand::kLength * mBands + 1); }
    // The payload checks of a band set and of all bands of a block of `bands` bands, for the block
    // and its intermediate alike: a shorter payload is refused, a longer one cut; the band values
    // are kept as they come, and each bell shape flag and the bypass byte are on for any byte but
    // 0, taken as 1.
    static bool CheckBandSetPayload(const char* objectName, cVXNetMessage& message);
    static bool CheckAllBandsPayload(const char* objectName, cVXNetMessage& message, UBYTE bands);
    UWORD StatusLength() const { return static_cast<UWORD>(sPEQBand::kStatusLength * mBands + 2); }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    void StoreBand(UBYTE band, const sPEQBand& values);
    void LoadBand(UBYTE band);
    void WriteAllBands(cVXNetMessage& message) const;
    void InformBypassAndBands();

    UBYTE mBands;
    cParametricEQDriver* mDriver;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMArray<SLONG> mWords;
    cSRAMArray<SWORD> mGains;
    cSRAMArray<UWORD> mFrequencies;
    cSRAMArray<UWORD> mWidths;
    cSRAMArray<UBYTE> mTypes;
    cSRAMArray<UBYTE> mBellShapes;
    cSRAMValue<UBYTE> mBypass;
};
