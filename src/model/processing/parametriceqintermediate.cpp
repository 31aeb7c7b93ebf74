/*
 * Turns band values that are written one by one into the coefficient words the equaliser blocks
 * load, and tells the single values that come back from the blocks. A value write is stored in
 * mBandValues, then SendBand computes the band and informs it as a band set. In the other
 * direction band sets, all bands and the block bypass are taken over and told as single
 * parameters, without computing words again. Writes to the band values and the bypass are ignored
 * until a block bypass has arrived.
 */
#include "model/processing/parametriceqintermediate.h"

#include "model/processing/coefficienttables.h"
#include "model/processing/filterdesign.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <algorithm>
#include <cmath>

namespace {

// A low-pass band is never computed below 40 Hz.
constexpr double kPEQLowestLowPass = 40.0;
constexpr UWORD kPEQWidthUnit = 256;

struct sPEQRange
{
    UWORD mLower;
    UWORD mUpper;
};

constexpr sPEQRange kPEQRanges1[] = { { 10699, 41314 } };
constexpr sPEQRange kPEQRanges2[] = { { 10699, 47406 }, { 22611, 56622 } };
constexpr sPEQRange kPEQRanges4[] = { { 10699, 26007 }, { 14420, 36707 }, { 32098, 54709 }, { 41314, 56622 } };
constexpr sPEQRange kPEQRanges8[] = { { 10699, 30615 }, { 10699, 30615 }, { 19915, 39831 }, { 19915, 39831 },
                                      { 36707, 56622 }, { 36707, 56622 }, { 36707, 56622 }, { 36707, 56622 } };

// The range of a band; null for an unknown band count or a band beyond the table.
const sPEQRange* PEQRange(UBYTE bands, UBYTE band)
{
    switch (bands) {
    case 1: return band < 1 ? &kPEQRanges1[band] : nullptr;
    case 2: return band < 2 ? &kPEQRanges2[band] : nullptr;
    // Three bands use the first three rows of the four-band table, and six bands the first six of
    // the eight-band table. The row check uses the real band count, so band 3 of a three-band
    // object has no range.
    case 3:
    case 4: return band < bands ? &kPEQRanges4[band] : nullptr;
    case 6:
    case 8: return band < bands ? &kPEQRanges8[band] : nullptr;
    default: return nullptr;
    }
}

const sPEQRange* PEQRangeReported(UBYTE bands, UBYTE band)
{
    const sPEQRange* range = PEQRange(bands, band);
    if (!range)
        VX_REPORT_ERROR("Unknown number of bands (%d)", bands);
    return range;
}

} // namespace

// The first block's band sets, all bands and bypass are linked with this object. The second block,
// if there is one, is linked to this object's three parameters and not to the first block. Without
// an attributes object no full range link is made.
cParametricEqIntermediate::cParametricEqIntermediate(const char* name, UBYTE bands, const char* firstBlock,
                                                     const char* secondBlock, double normalisation,
                                                     bool allowFullRange, bool graphicStyleBells,
                                                     const char* attributes)
    : cProcessingObject(name, NumberOfParameters(bands), false)
    , mBands(bands)
    , mNormalisation(normalisation)
    , mAllowFullRange(allowFullRange)
    , mGraphicStyleBells(graphicStyleBells)
    , mBandValues(bands)
{
    // Events: the band sets and all bands it exchanges with the blocks, which hold the bands.
    MarkParameterKinds({ { IndexOf(cParameterMethod(M_BAND_SET)), 2 } });
    if (attributes)
        AddModelParameterLinkingCommand(attributes, MethodOf(cParameterIndex(0)), mObjectName, M_FULL_RANGE, false, 0,
                                        1);
    AddModelParameterLinkingCommand(firstBlock, cParameterMethod(M_BAND_SET), mObjectName, M_BAND_SET, true, 0, 0);
    AddModelParameterLinkingCommand(firstBlock, cParameterMethod(M_ALL_BANDS), mObjectName, M_ALL_BANDS, false, 0, 1);
    AddModelParameterLinkingCommand(firstBlock, cParameterMethod(M_BLOCK_BYPASS), mObjectName, M_BLOCK_BYPASS, true, 0,
                                    1);
    if (secondBlock) {
        for (UWORD method : { M_BAND_SET, M_ALL_BANDS, M_BLOCK_BYPASS })
            AddModelParameterLinkingCommand(mObjectName, cParameterMethod(method), secondBlock,
                                            cParameterMethod(method), false, 0, 0);
    }
}

cParametricEqIntermediate::~cParametricEqIntermediate()
{
    Unregister();
}

// A missing range is reported and gives 0, as in the getter of the upper end.
UWORD cParametricEqIntermediate::GetFrequencyRangesLower(UBYTE bands, UBYTE band)
{
    const sPEQRange* range = PEQRangeReported(bands, band);
    return range ? range->mLower : 0;
}

UWORD cParametricEqIntermediate::GetFrequencyRangesUpper(UBYTE bands, UBYTE band)
{
    const sPEQRange* range = PEQRangeReported(bands, band);
    return range ? range->mUpper : 0;
}

// The limits are width codes, 256 to one unit of width. An unknown type is reported, sets both
// limits to 0 and returns false, so the outputs are written on each path.
bool cParametricEqIntermediate::GetWidthRange(UBYTE type, bool graphicStyleBells, UWORD& lower, UWORD& upper)
{
    switch (type) {
    case PEQ_BELL:
        if (graphicStyleBells) {
            lower = 0;
            // The graphic-style design takes a whole-number index: 3968 / 256 is 15 after
            // truncation, so the indices run from 0 to 15.
            upper = 3968;
            return true;
        }
        [[fallthrough]];
    case PEQ_LOW_SHELF:
    case PEQ_HIGH_SHELF:
    case PEQ_LOW_PASS:
    case PEQ_HIGH_PASS:
        // Codes 128 to 1536 are widths of 0.5 to 6.0; bells without the graphic style get here
        // through the fall-through.
        lower = 128;
        upper = 1536;
        return true;
    case PEQ_NOTCH:
        lower = 0;
        upper = 896;
        return true;
    default:
        VX_REPORT_ERROR("Unknown filter type!! (%d)", type);
        lower = 0;
        upper = 0;
        return false;
    }
}

void cParametricEqIntermediate::FrequencyRange(UBYTE band, UWORD& lower, UWORD& upper) const
{
    if (mAllowFullRange) {
        lower = kFullRangeLower;
        upper = kFullRangeUpper;
        return;
    }
    lower = GetFrequencyRangesLower(mBands, band);
    upper = GetFrequencyRangesUpper(mBands, band);
}

// Picks the design by band type and returns a copy of `values` with the five words filled in, or
// nothing when the band cannot be computed. Bypass is made in the coefficients: bells and shelves
// are computed at gain 0, and pass filters and notches are replaced by a peaking section at gain
// 0.
std::optional<sPEQBand> cParametricEqIntermediate::ComputeBand(const sPEQBand& values, bool bypass) const
{
    // The gain code is in 1/256 dB: 1536 is 6 dB, -384 is -1.5 dB.
    const double gain = bypass ? 0.0 : values.mGain / 256.0;
    const double width = static_cast<double>(values.mWidth) / kPEQWidthUnit;
    // Integer division drops the fraction: code 640 is width 2.5 but index 2.
    const int widthIndex = values.mWidth / kPEQWidthUnit;
    const double f = UWORDToFrequency(values.mFrequency);
    const double n = mNormalisation;
    const double flatQ = vxfilter::kFlatSectionQ;
    const double zero = 0.0;
    sFilterSection s;
    switch (values.mType) {
    case PEQ_BELL:
        // The bell shape flag goes before the graphic style. In bypass the flag is ignored, and
        // the object's style alone picks the design.
        if (values.mBellShape && !bypass)
            CalculatePeakingEQCoeffs(gain, f, width, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        else if (mGraphicStyleBells)
            CalculateGraphicEQBandCoeffs(gain, f, widthIndex, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        else
            CalculateProportionalPeakingEQCoeffs(gain, f, width, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        break;
    case PEQ_LOW_SHELF: CalculateLowShelfCoeffs(gain, f, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2); break;
    case PEQ_HIGH_SHELF: CalculateHighShelfCoeffs(gain, f, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2); break;
    case PEQ_LOW_PASS:
    case PEQ_HIGH_PASS:
    case PEQ_NOTCH:
        // These designs are given no gain that could be set to 0, so bypass needs another one. It
        // is tested first, so a bypassed notch band still yields words while an active one is
        // refused.
        if (bypass) {
            CalculateProportionalPeakingEQCoeffs(zero, f, flatQ, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        } else if (values.mType == PEQ_LOW_PASS) {
            // A code for 25 Hz is computed as 40 Hz, but the frequency stored and sent stays the
            // code that was set.
            const double lowPass = std::max(f, kPEQLowestLowPass);
            CalculateSecondOrderLowPassCoeffs(vxfilter::kButterworthQ, lowPass, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        } else if (values.mType == PEQ_HIGH_PASS) {
            CalculateSecondOrderHighPassCoeffs(vxfilter::kButterworthQ, f, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        } else {
            VX_REPORT_ERROR("%s: notch filters are not implemented; band not sent", mObjectName);
            return std::nullopt;
        }
        break;
    default:
        VX_REPORT_ERROR("Unknown filter type!! (%d); band not sent", values.mType);
        return std::nullopt;
    }
    // Checked before the conversion, so that an infinite or not-a-number coefficient does not
    // become a DSP word.
    if (!IsFiniteSection(s.mB0, s.mB1, s.mB2, s.mA1, s.mA2)) {
        VX_REPORT_ERROR("%s: band at frequency code %u, width code %u cannot be computed; band not sent", mObjectName,
                        values.mFrequency, values.mWidth);
        return std::nullopt;
    }
    // The copy keeps the set gain, type and frequency even in bypass, where the words alone are
    // flat, so the blocks still hold the real settings.
    sPEQBand band = values;
    band.mWords[0] = CoefficientToDSPWord(s.mB0);
    band.mWords[1] = CoefficientToDSPWord(s.mB1);
    band.mWords[2] = CoefficientToDSPWord(s.mB2);
    band.mWords[3] = CoefficientToDSPWord(s.mA1);
    band.mWords[4] = CoefficientToDSPWord(s.mA2);
    return band;
}

// Computes from mBandValues and mBypass, so both must be updated before the call. The band set is
// the band number at byte 0 and the band from byte 1.
void cParametricEqIntermediate::SendBand(UBYTE band)
{
    const std::optional<sPEQBand> computed = ComputeBand(mBandValues[band], mBypass);
    if (!computed)
        return; // the blocks keep their words
    cVXNetMessage& message = PrepareInform(M_BAND_SET, cParametricEQ::kBandSetLength);
    message.SetUBYTE(band, 0);
    computed->Write(message, 1);
    InformPrepared();
}

// Tells one value of one band out of mBandValues, which must already hold the new value. `whole`
// is the band set or all-bands message the value came in with; callers that changed the value
// themselves leave it out.
void cParametricEqIntermediate::InformBandValue(eBandParameter parameter, UBYTE band, const cVXNetMessage* whole)
{
    const sPEQBand& values = mBandValues[band];
    const cParameterMethod method = BandMethod(parameter, band);
    switch (parameter) {
    case BAND_GAIN: PrepareInform(method, 2).SetUWORD(SWORDToUWORD(values.mGain), 0); break;
    case BAND_FREQUENCY: PrepareInform(method, 2).SetUWORD(values.mFrequency, 0); break;
    case BAND_WIDTH: PrepareInform(method, 2).SetUWORD(values.mWidth, 0); break;
    case BAND_TYPE: PrepareInform(method, 1).SetUBYTE(values.mType, 0); break;
    case BAND_BELL_SHAPE: PrepareInform(method, 1).SetUBYTE(values.mBellShape, 0); break;
    // The range is derived here and is no part of a received message, so it is informed without
    // `whole`.
    case BAND_FREQUENCY_RANGE: {
        UWORD lower = 0;
        UWORD upper = 0;
        FrequencyRange(band, lower, upper);
        WriteRange(PrepareInform(method, kRangeLength), lower, upper);
        InformPrepared();
        return;
    }
    default: return;
    }
    // A band value set by a band set or all bands is kept as written there.
    InformPreparedKeptFrom(whole);
}

// Takes over one band. Nothing is recomputed: the message already carries the words that go with
// its values, and it is passed on whole after the single values that differ.
void cParametricEqIntermediate::BandSetMessage(const cVXNetMessage& message)
{
    const UBYTE band = message.GetUBYTE(0);
    if (band >= mBands) {
        VX_REPORT_ERROR("Parametric EQ Band number out-of-range = %d", band);
        return;
    }
    const sPEQBand received = sPEQBand::Read(message, 1);
    sPEQBand& values = mBandValues[band];
    // Each value that differs is kept and informed on its own parameter.
    auto take = [&](auto& field, auto value, eBandParameter parameter) {
        if (value == field)
            return;
        // Assigned first, because InformBandValue reads the value back from mBandValues, which
        // `field` refers to.
        field = value;
        InformBandValue(parameter, band, &message);
    };
    take(values.mGain, received.mGain, BAND_GAIN);
    take(values.mFrequency, received.mFrequency, BAND_FREQUENCY);
    take(values.mWidth, received.mWidth, BAND_WIDTH);
    take(values.mType, received.mType, BAND_TYPE);
    take(values.mBellShape, received.mBellShape, BAND_BELL_SHAPE);
    InformValue(message, &message);
}

void cParametricEqIntermediate::AllBandsMessage(const cVXNetMessage& message)
{
    InformValue(message, &message);
    // The bands and the bypass are all stored before any single part is told. The words read here
    // are not used further, as ComputeBand replaces all five.
    for (UBYTE b = 0; b < mBands; ++b)
        mBandValues[b] = sPEQBand::Read(message, static_cast<UWORD>(sPEQBand::kLength * b));
    const UWORD bypassAt = static_cast<UWORD>(sPEQBand::kLength * mBands);
    mBypass = message.GetUBYTE(bypassAt) != 0;
    // The bypass and the band values are parts of the whole state, each told by the rule: the
    // whole's writer (the first block, a peer), who holds what it wrote, hears a part only when it
    // was not kept as written; a part left as it was is told nobody. The bypass goes to the pages
    // and, as the block bypass, to the blocks.
    for (const cParameterMethod method : { cParameterMethod(M_BYPASS), cParameterMethod(M_BLOCK_BYPASS) }) {
        PrepareInform(method, 1).SetUBYTE(BoolToUBYTE(mBypass), 0);
        InformPreparedPartOf(&message, bypassAt);
    }
    for (UBYTE b = 0; b < mBands; ++b)
        for (eBandParameter parameter : { BAND_TYPE, BAND_GAIN, BAND_FREQUENCY, BAND_WIDTH, BAND_BELL_SHAPE })
            InformBandValue(parameter, b, &message);
}

sParameterRange cParametricEqIntermediate::BandRange(eBandParameter parameter)
{
    switch (parameter) {
    case BAND_GAIN:
        return sParameterRange::ClampedWord(SWORDToUWORD(static_cast<SWORD>(-kGainLimit)), SWORDToUWORD(kGainLimit));
    case BAND_TYPE: return sParameterRange::Raw(1);
    // On for any byte but 0, kept and passed on as 1.
    case BAND_BELL_SHAPE: return sParameterRange::AnyFlag();
    default: return sParameterRange::Raw(2);
    }
}

void cParametricEqIntermediate::BandParameterMessage(cVXNetMessage& message, eBandParameter parameter, UBYTE band)
{
    if (!mInitialised)
        return; // the blocks' values have not arrived yet
    if (!CheckParameterPayload(mObjectName, message, BandRange(parameter)))
        return;
    // Passed on before it is stored: the check has already limited the gain and set the flag to 0
    // or 1 in the message, so what is told is what will be kept.
    InformValue(message, &message);
    sPEQBand& values = mBandValues[band];
    const sPEQBand before = values;
    switch (parameter) {
    case BAND_GAIN: values.mGain = UWORDToSWORD(message.GetUWORD(0)); break;
    case BAND_FREQUENCY: values.mFrequency = message.GetUWORD(0); break;
    case BAND_WIDTH: values.mWidth = message.GetUWORD(0); break;
    case BAND_TYPE: values.mType = message.GetUBYTE(0); break;
    case BAND_BELL_SHAPE: values.mBellShape = message.GetUBYTE(0); break;
    default: break;
    }
    // An unchanged value leaves the blocks' words as they are.
    if (values != before)
        SendBand(band);
}

// Turning full range on just tells the new ranges. Turning it off also moves each frequency
// outside its band's range to the nearest end, tells it and sends the band: band 0 at code 40000
// ends at 26007.
void cParametricEqIntermediate::FullRangeMessage(const cVXNetMessage& message)
{
    if (mBands != 4) {
        VX_REPORT_ERROR("Setting Full Freq Range for < 4 band PEQ");
        return;
    }
    mAllowFullRange = message.GetUBYTE(0) != 0;
    for (UBYTE b = 0; b < mBands; ++b) {
        InformBandValue(BAND_FREQUENCY_RANGE, b);
        if (mAllowFullRange)
            continue;
        UWORD lower = 0;
        UWORD upper = 0;
        FrequencyRange(b, lower, upper);
        sPEQBand& values = mBandValues[b];
        const UWORD clamped = std::clamp(values.mFrequency, lower, upper);
        if (clamped == values.mFrequency)
            continue;
        values.mFrequency = clamped;
        InformBandValue(BAND_FREQUENCY, b);
        // Before the blocks' values arrived there is nothing to recompute: the blocks hold
        // their own, clamped when they were set.
        if (mInitialised)
            SendBand(b);
    }
    InformValue(message, &message);
}

void cParametricEqIntermediate::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_BAND_SET:
        // Both are passed on as kept (a longer one is cut to its record), the bell shape flags and
        // the bypass of all bands taken as flags, 1 for any byte but 0, as the blocks keep them.
        if (HasPayload(message, cParametricEQ::kBandSetLength)
            && cParametricEQ::CheckBandSetPayload(mObjectName, message))
            BandSetMessage(message);
        return;
    case M_ALL_BANDS:
        if (HasPayload(message, static_cast<UWORD>(sPEQBand::kLength * mBands + 1))
            && cParametricEQ::CheckAllBandsPayload(mObjectName, message, mBands))
            AllBandsMessage(message);
        return;
    case M_BLOCK_BYPASS:
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Bool()))
            return;
        // The bypass is adopted without SendBand, unlike in M_BYPASS below: it tells the blocks'
        // state and asks for no new words.
        mBypass = message.GetUBYTE(0) != 0;
        InformAllUBYTE(M_BYPASS, BoolToUBYTE(mBypass));
        InformValue(message, &message);
        mInitialised = true;
        return;
    case M_BYPASS: {
        if (!mInitialised || !CheckParameterPayload(mObjectName, message, sParameterRange::Bool()))
            return;
        // An unchanged bypass leaves the blocks' words as they are.
        const bool bypass = message.GetUBYTE(0) != 0;
        if (bypass != mBypass) {
            // Set before the bands are sent, because SendBand computes with it. Each band is sent
            // again, with flat words when bypass goes on and with its real filter when it goes
            // off.
            mBypass = bypass;
            InformAllUBYTE(M_BLOCK_BYPASS, BoolToUBYTE(mBypass));
            for (UBYTE b = 0; b < mBands; ++b)
                SendBand(b);
        }
        InformValue(message, &message);
        return;
    }
    case M_FULL_RANGE:
        if (CheckParameterPayload(mObjectName, message, sParameterRange::Bool()))
            FullRangeMessage(message);
        return;
    default:
        break;
    }
    // Band parameters are numbered by kind first and band second: with four bands, index 6 is kind
    // 6 / 4 = 1 and band 6 % 4 = 2. The signed index makes a method below the first one negative
    // instead of a large number.
    const int index = static_cast<int>(method) - M_FIRST_BAND_PARAMETER;
    // The upper bound stops at the frequency range kind: ranges are derived, so a write to one
    // goes on to the base class.
    if (mBands > 0 && index >= 0 && index < BAND_FREQUENCY_RANGE * mBands) {
        BandParameterMessage(message, static_cast<eBandParameter>(index / mBands), static_cast<UBYTE>(index % mBands));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cParametricEqIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                                cParameterMethod parameterMethod)
{
    switch (parameterMethod) {
    case M_BAND_SET: VX_REPORT_ERROR("M_EQ_BAND_SET - Do not sysnc to this (illogical)"); return;
    case M_FULL_RANGE:
        VX_REPORT_ERROR("Don't sync to individual channel Full Range PEQ Settings.  Sync to the PEQAttr object");
        return;
    case M_BYPASS: SendUBYTE(connectionId, handle, informMethod, BoolToUBYTE(mBypass)); return;
    default: break;
    }
    const int index = static_cast<int>(parameterMethod) - M_FIRST_BAND_PARAMETER;
    // Here the bound takes in the range kinds too, which can be read but not written. A band count
    // of 0 leaves at this point, so the divisions below have a valid divisor.
    if (mBands == 0 || index < 0 || index >= kBandParameters * mBands) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const UBYTE band = static_cast<UBYTE>(index % mBands);
    const sPEQBand& values = mBandValues[band];
    UWORD lower = 0;
    UWORD upper = 0;
    switch (index / mBands) {
    case BAND_GAIN: SendUWORD(connectionId, handle, informMethod, SWORDToUWORD(values.mGain)); break;
    case BAND_FREQUENCY: SendUWORD(connectionId, handle, informMethod, values.mFrequency); break;
    case BAND_WIDTH: SendUWORD(connectionId, handle, informMethod, values.mWidth); break;
    case BAND_TYPE: SendUBYTE(connectionId, handle, informMethod, values.mType); break;
    case BAND_BELL_SHAPE: SendUBYTE(connectionId, handle, informMethod, values.mBellShape); break;
    case BAND_FREQUENCY_RANGE:
        FrequencyRange(band, lower, upper);
        WriteRange(PrepareReply(connectionId, handle, informMethod, kRangeLength), lower, upper);
        SendPrepared();
        break;
    default: // BAND_WIDTH_RANGE
        // The width range follows the band's current type, so it is worked out for each request;
        // an unknown type is answered with 0 to 0.
        GetWidthRange(values.mType, mGraphicStyleBells, lower, upper);
        WriteRange(PrepareReply(connectionId, handle, informMethod, kRangeLength), lower, upper);
        SendPrepared();
        break;
    }
}
