// The graphic equaliser block of one mix channel half: 28 bands, each a gain and five coefficient
// words (sGraphicEQ24BitBandCoeffs) kept in battery-backed memory and loaded into the DSP, and the
// in state written as two path gains. It never computes a coefficient: its intermediate
// (cGraphicEqIntermediate) designs the bands and streams them here. Unlike the other blocks it
// keeps its scene-safe flag in its record.
//
// Parameters (n bands): 0x1000 in (one byte); 0x1002 the whole state, long form (in, type, then
// per band the gain (UWORD offset binary) and five SLONG words); 0x1003 GEQ type (one byte);
// 0x1007 + b band b (gain and five words, 22 bytes).
#pragma once

#include "net/core/parameteraddress.h"
#include "model/processing/coefficienttables.h"
#include "model/processing/processingblock.h"
#include "model/processing/sramrecord.h"

#include <vector>

class cBatteryBackedSRAMManager;
class cGraphicEqDriver;

class cGraphicEq : public cProcessingBlock
{
public:
    enum eMethod : UWORD {
        M_IN = 0x1000,
        M_LONG_FORM = 0x1002,
        M_TYPE = 0x1003,
        M_FIRST_BAND = 0x1007,
    };
    static constexpr UWORD kFirstMarker = 0x3571;
    static constexpr UWORD kSecondMarker = 0x2186;
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UWORD kBandRecordLength = 22;
    static constexpr UWORD kFlatGain = 0x8000;

    cGraphicEq(const char* name, cGraphicEqDriver* driver, UBYTE bands, cBatteryBackedSRAMManager* sramManager);
    ~cGraphicEq() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void SetSceneSafe(bool safe) override;
    bool IsSceneSafe() const override;
    // Method 12: the type stays.
    void LoadDefaults() override { LoadDefaults(false); }
    void LoadDefaults(bool includingType);

    UBYTE GetNumberOfBands() const { return mBands; }
    UWORD GetGain(UBYTE band) const { return mGains[band]; }
    sGraphicEQ24BitBandCoeffs GetCoefficients(UBYTE band) const;
    bool GetIn() const { return mIn != 0; }
    UBYTE GetType() const { return mType; }
    UWORD LongFormLength() const { return static_cast<UWORD>(2 + kBandRecordLength * mBands); }
    UWORD StatusLength() const { return static_cast<UWORD>(17 * mBands + 3); }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    void SetBand(UBYTE band, UWORD gain, const sGraphicEQ24BitBandCoeffs& words);
    void WriteBand(UBYTE band);
    void WriteAll();
    void WriteLongForm(cVXNetMessage& message) const;
    void InformLongForm();
    // Tells `told`, the long form prepared for the subscribers (to each but the writer of
    // `cause`), and keeps it as the long form last told.
    void TellLongForm(const cVXNetMessage& told, const cVXNetMessage* cause);
    // Tells the in switch, the type and every band as the block holds them, by the bus's rule (a
    // part left as it was told is told nobody): after a long form (`longForm`, whose writer hears
    // only a part not kept as written) or a recall (null) changed them at once, so that what their
    // subscribers were last told stays what the block holds.
    void InformParts(const cVXNetMessage* longForm);

    UBYTE mBands;
    cGraphicEqDriver* mDriver;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMArray<SLONG> mWords;
    cSRAMArray<UWORD> mGains;
    cSRAMValue<UBYTE> mIn;
    cSRAMValue<UBYTE> mType;
    cSRAMValue<UBYTE> mSceneSafe;
    // The long form last told to the subscribers (empty before the first).
    std::vector<UBYTE> mLongFormTold;
};

template <> inline constexpr bool kMethodEnumeration<cGraphicEq::eMethod> = true;
