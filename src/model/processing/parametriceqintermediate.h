// The face of a parametric equaliser for pages and parameter links, and the part that computes
// it: every band value is a parameter of its own; a change designs the band's section with the
// filter functions and sends it as a band set to the EQ block of the channel and of the stereo
// partner. It also offers the frequency and width ranges the pages show.
//
// Parameters (N bands, b = 0 to N - 1):
//   0x1000 band set (from and to the blocks)      0x1001 all bands (from the first block)
//   0x1002 bypass (from and to the blocks)        0x1003 bypass (for pages)
//   0x1005 allow full frequency range (from the PEQ attributes object)
//   0x1006 + b gain (offset binary, +-15 dB)      0x1006 + N + b frequency code
//   0x1006 + 2N + b width code                     0x1006 + 3N + b type
//   0x1006 + 4N + b bell shape flag                0x1006 + 5N + b frequency range (read only)
//   0x1006 + 6N + b width range (read only)
// From the network the bypass and full-range bytes are on for any byte but 0 (taken as 1); a band's
// gain is held within +-15 dB, its other values are taken as they come (BandRange). Band values arriving before the first block's bypass (which initialises the
// intermediate) are dropped. Nothing is kept across a restart: the blocks fill the intermediate through the links.
#pragma once

#include "model/processing/parametriceq.h"
#include "model/processing/parametriceqparameters.h"
#include "model/processing/processingobject.h"
#include "net/core/parametercheck.h"

#include <optional>
#include <vector>

class cParametricEqIntermediate : public cProcessingObject, public sParametricEqIntermediateParameters
{
public:
    static constexpr SWORD kGainLimit = 3840; // 15 dB
    static constexpr UWORD kFullRangeLower = 10699; // 20 Hz
    static constexpr UWORD kFullRangeUpper = 56622; // 20 kHz

    // `secondBlock` and `attributes` (the PEQ attributes object) may be null.
    cParametricEqIntermediate(const char* name, UBYTE bands, const char* firstBlock, const char* secondBlock,
                              double normalisation, bool allowFullRange, bool graphicStyleBells,
                              const char* attributes);
    ~cParametricEqIntermediate() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // The method of a band parameter.
    cParameterMethod BandMethod(eBandParameter parameter, UBYTE band) const
    {
        return cParameterMethod(sParametricEqIntermediateParameters::BandMethod(mBands, parameter, band));
    }

    // The frequency range of a band when the full range is not allowed; an unknown band count
    // is reported and gives 0 for both.
    static UWORD GetFrequencyRangesLower(UBYTE bands, UBYTE band);
    static UWORD GetFrequencyRangesUpper(UBYTE bands, UBYTE band);
    // The width range of a band type; an unknown type is reported and gives 0 for both.
    static bool GetWidthRange(UBYTE type, bool graphicStyleBells, UWORD& lower, UWORD& upper);

    // The words b0, b1, b2, a1, a2 of a band (flat when bypassed); none (reported) for a notch,
    // an unknown type or a section that cannot be computed.
    std::optional<sPEQBand> ComputeBand(const sPEQBand& values, bool bypass) const;

    const sPEQBand& GetBand(UBYTE band) const { return mBandValues[band]; }
    bool IsInitialised() const { return mInitialised; }
    bool GetBypass() const { return mBypass; }
    bool GetAllowFullRange() const { return mAllowFullRange; }

private:
    void BandSetMessage(const cVXNetMessage& message);
    void AllBandsMessage(const cVXNetMessage& message);
    void BandParameterMessage(cVXNetMessage& message, eBandParameter parameter, UBYTE band);
    // What a band parameter takes from the network: the gain within +-15 dB (clamped); the
    // frequency, width, type and bell shape byte as they come (the pages offer the ranges; a type
    // or a width the filters have no section for is reported when the band is computed, and the
    // band is not sent).
    static sParameterRange BandRange(eBandParameter parameter);
    void FullRangeMessage(const cVXNetMessage& message);
    void SendBand(UBYTE band);
    // Tells a band value by the rule; `whole`, a band set or all bands that set it (null: a change
    // of this object's own), has its writer told it only when it was not kept as written.
    void InformBandValue(eBandParameter parameter, UBYTE band, const cVXNetMessage* whole = nullptr);
    void FrequencyRange(UBYTE band, UWORD& lower, UWORD& upper) const;

    UBYTE mBands;
    double mNormalisation;
    bool mAllowFullRange;
    bool mGraphicStyleBells;
    bool mBypass = false;
    bool mInitialised = false;
    std::vector<sPEQBand> mBandValues; // the coefficient words are not kept
};
