#include "model/processing/graphiceqintermediate.h"

#include "model/processing/filterdesign.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/systembuilder.h"

#include <cmath>

namespace {

constexpr UWORD kGraphicEqLongFormLength = 2 + 22 * kGraphicEQBands;
constexpr UWORD kGraphicEqBandRecordLength = 22;
constexpr UWORD kGraphicEqCoefficientsLength = 21;

// Per correction profile and pass: the neighbour range, the factor and the power of the error.
struct sGraphicEqPass
{
    UBYTE mRange;
    float mFactor;
    int mPower;
};

constexpr sGraphicEqPass kGraphicEqProfiles[4][3] = {
    { { 1, 0.00092f, 3 }, { 2, 0.00092f, 3 }, { 3, 0.00092f, 3 } },
    { { 1, 0.05f, 1 }, { 2, 0.05f, 1 }, { 3, 0.08f, 1 } },
    { { 1, 0.07f, 1 }, { 2, 0.2f, 1 }, { 3, 0.35f, 1 } },
    { { 1, 0.11f, 1 }, { 2, 0.0007f, 3 }, { 3, 0.0007f, 3 } },
};

// The proportional-Q bell narrows with its gain: B = bandwidth 1 / (0.0448 g^2 + 1.1).
constexpr double kGraphicEqProportionalWidth = 0.0448;
constexpr double kGraphicEqProportionalBase = 1.1;

// A corrected gain as it travels: offset binary of the gain in 1/256 dB, truncated; the model
// does not limit gains, so only the 16-bit range bounds it.
UWORD GraphicEqGainCode(float gain)
{
    const float steps = std::trunc(gain * 256.0f);
    if (!(steps > -32767.0f))
        return SWORDToUWORD(-32767);
    return SWORDToUWORD(steps >= 32767.0f ? SWORD(32767) : static_cast<SWORD>(steps));
}

float GraphicEqPower(float value, int power)
{
    float result = value;
    for (int i = 1; i < power; ++i)
        result *= value;
    return result;
}

} // namespace

cGraphicEqIntermediate::cGraphicEqIntermediate(const char* name, int bands, const char* firstBlock,
                                               const char* secondBlock)
    : cProcessingObject(name, static_cast<UWORD>(4 * kBands + 7), true)
{
    // Events: the flatten command, the long form and the band records it exchanges with the blocks
    // (what they write, not what it answers: the blocks hold the bands, changed by either), and the
    // change notification.
    MarkParameterKinds({ { IndexOf(M_FLATTEN), 2 }, { IndexOf(M_CHANGED) }, { IndexOf(kBandRecordMethod), kBands } });
    if (bands != kBands)
        VX_REPORT_ERROR("Unhandled number of bands (%d)", bands);
    for (UWORD b = 0; b < kBands; ++b)
        AddModelParameterLinkingCommand(firstBlock, cParameterMethod(M_FIRST_USER_GAIN + b), mObjectName,
                                        cParameterMethod(kBandRecordMethod + b), true, 0, 0);
    AddModelParameterLinkingCommand(firstBlock, M_IN, mObjectName, M_IN, true, 0, 0);
    AddModelParameterLinkingCommand(firstBlock, M_TYPE, mObjectName, M_TYPE, true, 0, 0);
    AddModelParameterLinkingCommand(firstBlock, M_LONG_FORM, mObjectName, M_LONG_FORM, true, 0, 1);
    if (secondBlock) {
        for (UWORD b = 0; b < kBands; ++b)
            AddModelParameterLinkingCommand(mObjectName, cParameterMethod(kBandRecordMethod + b), secondBlock,
                                            cParameterMethod(M_FIRST_USER_GAIN + b), true, 0, 0);
        AddModelParameterLinkingCommand(mObjectName, M_LONG_FORM, secondBlock, M_LONG_FORM, true, 0, 0);
        // The second block is answered the in switch and the type held here: its own subscription
        // to them leaves this object's value last told unknown otherwise, and an unchanged write
        // of either would then be told again.
        for (UWORD method : { M_IN, M_TYPE })
            AddModelParameterLinkingCommand(mObjectName, cParameterMethod(method), secondBlock,
                                            cParameterMethod(method), true, 0, 1);
    }
}

cGraphicEqIntermediate::~cGraphicEqIntermediate()
{
    Unregister();
}

void cGraphicEqIntermediate::ChooseBellTypes()
{
    for (sBand& band : mBands) {
        switch (mType) {
        case GEQ_CONSTANT_Q:
            band.mBellType = GEQ_BELL_CONSTANT_Q;
            band.mProfile = 0;
            break;
        case GEQ_PROPORTIONAL_Q:
            band.mBellType = GEQ_BELL_PROPORTIONAL_Q;
            band.mProfile = 1;
            break;
        case GEQ_DIGI:
            band.mBellType = GEQ_BELL_CONSTANT_Q;
            band.mProfile = 2;
            break;
        case GEQ_HYBRID:
            band.mBellType = band.mCut ? GEQ_BELL_CONSTANT_Q : GEQ_BELL_SPLIT;
            band.mProfile = band.mCut ? 0 : 3;
            break;
        default:
            band.mBellType = GEQ_BELL_CONSTANT_Q;
            band.mProfile = 0;
            break;
        }
    }
    if (mType > GEQ_HYBRID)
        VX_REPORT_ERROR("Unhandled GEQType(%d)", static_cast<int>(mType));
}

float cGraphicEqIntermediate::ApproxTotalBandError(UBYTE band, UBYTE range) const
{
    float total = 0.0f;
    for (int j = band - range; j <= band + range; ++j) {
        if (j == band || j < 0 || j >= kBands)
            continue;
        const UBYTE distance = static_cast<UBYTE>(j > band ? j - band : band - j);
        const sBand& neighbour = mBands[static_cast<std::size_t>(j)];
        total += ApproxBellError(neighbour.mBellType, distance, neighbour.mCorrected);
    }
    return total;
}

void cGraphicEqIntermediate::ModifyGainsForCombinationalGainReduction()
{
    for (sBand& band : mBands) {
        band.mCorrected = static_cast<float>(UWORDToSWORD(band.mUserGain)) / 256.0f;
        band.mCut = band.mCorrected < 0.0f;
    }
    ChooseBellTypes();
    // Three passes, forward, backward, forward; each band sees the values already changed in the
    // same pass.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < kBands; ++i) {
            const UBYTE b = static_cast<UBYTE>(pass == 1 ? kBands - 1 - i : i);
            const sGraphicEqPass& step = kGraphicEqProfiles[mBands[b].mProfile][pass];
            const float error = ApproxTotalBandError(b, step.mRange);
            mBands[b].mCorrected -= step.mFactor * GraphicEqPower(error, step.mPower);
        }
    }
    for (sBand& band : mBands) {
        band.mCorrected = std::trunc(band.mCorrected * 256.0f) / 256.0f;
        if (band.mCorrected != band.mLastSent) {
            band.mLastSent = band.mCorrected;
            band.mDirty = true;
            mChanged = true;
        }
    }
}

sGraphicEQ24BitBandCoeffs cGraphicEqIntermediate::Bell(double gain, UBYTE band) const
{
    const sGraphicEQBiquadCalculationConsts& consts = GraphicEQCalculationConsts();
    const double A = std::pow(10.0, gain / 20.0);
    const double m = (mNarrowCuts && mBands[band].mCut) ? 2.0 : 1.0;
    double numerator = 0.0;
    double denominator = 0.0;
    switch (mBands[band].mBellType) {
    case GEQ_BELL_CONSTANT_Q:
    case GEQ_BELL_PROPORTIONAL_Q: {
        double B = consts.mBandwidth0[band];
        if (mBands[band].mBellType == GEQ_BELL_PROPORTIONAL_Q)
            B = consts.mBandwidth1[band] / (kGraphicEqProportionalWidth * gain * gain + kGraphicEqProportionalBase);
        if (A >= 1.0) {
            numerator = A * B;
            denominator = B;
        } else {
            numerator = B / m;
            denominator = B / (A * m);
        }
        break;
    }
    case GEQ_BELL_SPLIT: {
        const double B = consts.mBandwidth2[band];
        const double r = (A - 1.0) / (A + 1.0);
        numerator = (1.0 + r) * B / m;
        denominator = (1.0 - r) * B / m;
        break;
    }
    }
    double b0 = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double fourth = 0.0;
    CalculateBilinearBellCoeffs(numerator, denominator, consts.mW[band], consts.mK[band], b0, b1, b2, fourth);
    return { { CoefficientToDSPWord(b0), CoefficientToDSPWord(b1), CoefficientToDSPWord(b2), CoefficientToDSPWord(-b1),
               CoefficientToDSPWord(fourth) } };
}

void cGraphicEqIntermediate::InformBand(cParameterMethod method, UBYTE band, UWORD leadingWord, bool withBandNumber,
                                        const sGraphicEQ24BitBandCoeffs& words)
{
    const UWORD start = withBandNumber ? 1 : 2;
    const UWORD length = withBandNumber ? kGraphicEqCoefficientsLength : kGraphicEqBandRecordLength;
    cVXNetMessage& message = PrepareInform(method, length);
    if (withBandNumber)
        message.SetUBYTE(band, 0);
    else
        message.SetUWORD(leadingWord, 0);
    for (int k = 0; k < 5; ++k)
        message.SetSLONG(words.mWords[k], static_cast<UWORD>(start + 4 * k));
    InformPrepared();
}

bool cGraphicEqIntermediate::SendDirtyBands(bool toBlocks)
{
    const UBYTE start = mCursor;
    int sent = 0;
    for (int i = 0; i < kBands; ++i) {
        const UBYTE b = static_cast<UBYTE>((start + i) % kBands);
        if (!mBands[b].mDirty)
            continue;
        if (sent == kBandsPerTick) {
            mCursor = b;
            return false;
        }
        mBands[b].mDirty = false;
        const sGraphicEQ24BitBandCoeffs words = Bell(mBands[b].mCorrected, b);
        InformBand(M_COEFFICIENTS, b, 0, true, words);
        if (toBlocks)
            InformBand(kBandRecordMethod + b, b, mBands[b].mUserGain, false, words);
        ++sent;
    }
    mCursor = start;
    return true;
}

void cGraphicEqIntermediate::InformCorrectedGains()
{
    for (UBYTE b = 0; b < kBands; ++b)
        InformAllUWORD(cParameterMethod(kCorrectedGainMethod) + b, GraphicEqGainCode(mBands[b].mCorrected));
}

void cGraphicEqIntermediate::InformChanged()
{
    // The change notification is an event, not a value: it is told each time a change has
    // reached the blocks, the same payload every time.
    cVXNetMessage& message = PrepareInform(M_CHANGED, 1);
    message.SetUBYTE(0, 0);
    InformEvent(message);
}

void cGraphicEqIntermediate::ActionTick()
{
    if (mRecompute) {
        mRecompute = false;
        ModifyGainsForCombinationalGainReduction();
        InformCorrectedGains();
    }
    const bool allSent = SendDirtyBands(true);
    if (allSent && mChanged) {
        InformChanged();
        mChanged = false;
    }
    if (allSent && mLongFormPending) {
        mLongFormPending = false;
        InformDesignedLongForm();
    }
}

void cGraphicEqIntermediate::InformDesignedLongForm()
{
    cVXNetMessage& longForm = PrepareInform(M_LONG_FORM, kGraphicEqLongFormLength);
    longForm.SetUBYTE(mIn, 0);
    longForm.SetUBYTE(static_cast<UBYTE>(mType), 1);
    for (UBYTE b = 0; b < kBands; ++b) {
        const UWORD at = static_cast<UWORD>(2 + kGraphicEqBandRecordLength * b);
        longForm.SetUWORD(mBands[b].mUserGain, at);
        const sGraphicEQ24BitBandCoeffs words = Bell(mBands[b].mCorrected, b);
        for (int k = 0; k < 5; ++k)
            longForm.SetSLONG(words.mWords[k], static_cast<UWORD>(at + 2 + 4 * k));
    }
    InformPrepared();
}

void cGraphicEqIntermediate::MarkDirty(bool (*which)(const sBand&))
{
    for (sBand& band : mBands)
        if (which(band))
            band.mDirty = true;
    mRecompute = true;
    mChanged = true;
}

void cGraphicEqIntermediate::BandRecordMessage(const cVXNetMessage& message, UBYTE band)
{
    sGraphicEQ24BitBandCoeffs words;
    for (int k = 0; k < 5; ++k)
        words.mWords[k] = message.GetSLONG(static_cast<UWORD>(2 + 4 * k));
    // A record of the gain and the words this band already has changes nothing, and nor does a
    // record of its gain while its design is still to be sent: the ticks send the band as designed
    // here, which replaces the record's words (the block tells every band of a long form it took,
    // with the long form's words, after the long form itself).
    if (message.GetUWORD(0) == mBands[band].mUserGain
        && (mBands[band].mDirty || words == Bell(mBands[band].mCorrected, band)))
        return;
    mBands[band].mUserGain = message.GetUWORD(0);
    InformAllUWORD(cParameterMethod(M_FIRST_USER_GAIN) + band, mBands[band].mUserGain);
    InformBand(M_COEFFICIENTS, band, 0, true, words);
    InformChanged();
}

void cGraphicEqIntermediate::LongFormMessage(const cVXNetMessage& message)
{
    mIn = message.GetUBYTE(0);
    InformAllUBYTE(M_IN, mIn);
    mType = message.GetUBYTE(1);
    InformAllUBYTE(M_TYPE, static_cast<UBYTE>(mType));
    for (UBYTE b = 0; b < kBands; ++b) {
        mBands[b].mUserGain = message.GetUWORD(static_cast<UWORD>(2 + kGraphicEqBandRecordLength * b));
        InformAllUWORD(cParameterMethod(M_FIRST_USER_GAIN) + b, mBands[b].mUserGain);
    }
    ModifyGainsForCombinationalGainReduction();
    // Every band goes to the blocks as designed here, five a tick: a long form's words may be
    // another design's (the blocks' own flat words), and a block left with them would hold other
    // words than the ones told as its coefficients. The change notice follows the last of them
    // (ActionTick): a graph redrawn now would draw the bands' coefficients from before the change.
    for (sBand& band : mBands)
        band.mDirty = true;
    mChanged = true;
    mLongFormPending = true;
    InformCorrectedGains();
}

void cGraphicEqIntermediate::Flatten()
{
    for (UBYTE b = 0; b < kBands; ++b) {
        sBand& band = mBands[b];
        band.mUserGain = 0x8000;
        band.mCorrected = 0.0f;
        band.mLastSent = 0.0f;
        band.mCut = false;
        InformAllUWORD(cParameterMethod(M_FIRST_USER_GAIN) + b, band.mUserGain);
        InformAllUWORD(cParameterMethod(kCorrectedGainMethod) + b, 0x8000);
    }
    cVXNetMessage& longForm = PrepareInform(M_LONG_FORM, kGraphicEqLongFormLength);
    longForm.SetUBYTE(mIn, 0);
    longForm.SetUBYTE(static_cast<UBYTE>(mType), 1);
    std::array<sGraphicEQ24BitBandCoeffs, kBands> flat;
    for (UBYTE b = 0; b < kBands; ++b) {
        flat[b] = Bell(0.0, b);
        const UWORD at = static_cast<UWORD>(2 + kGraphicEqBandRecordLength * b);
        longForm.SetUWORD(0x8000, at);
        for (int k = 0; k < 5; ++k)
            longForm.SetSLONG(flat[b].mWords[k], static_cast<UWORD>(at + 2 + 4 * k));
    }
    InformPrepared();
    for (UBYTE b = 0; b < kBands; ++b)
        InformBand(M_COEFFICIENTS, b, 0, true, flat[b]);
    InformChanged();
}

void cGraphicEqIntermediate::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= M_FIRST_USER_GAIN && method < kBandRecordMethod) {
        if (!CheckParameterPayload(mObjectName, message, kUserGainRange))
            return;
        const UBYTE band = static_cast<UBYTE>(method - M_FIRST_USER_GAIN);
        InformValue(message, &message);
        // An unchanged gain leaves the bands as they are; the next tick does the rest of a change.
        if (message.GetUWORD(0) != mBands[band].mUserGain) {
            mBands[band].mUserGain = message.GetUWORD(0);
            mBands[band].mDirty = true;
            mRecompute = true;
        }
        return;
    }
    if (method >= kBandRecordMethod && method < kCorrectedGainMethod) {
        if (!HasPayload(message, kGraphicEqBandRecordLength))
            return;
        CheckRecordPayload(mObjectName, message, kGraphicEqBandRecordLength, {}); // passed on as kept
        BandRecordMessage(message, static_cast<UBYTE>(method - kBandRecordMethod));
        InformValue(message, &message);
        return;
    }
    switch (method) {
    case M_IN:
        if (!CheckParameterPayload(mObjectName, message, kInRange))
            return;
        mIn = message.GetUBYTE(0);
        break;
    case M_FLATTEN:
        if (HasPayload(message, 1) && message.GetUBYTE(0) != 0)
            Flatten();
        return; // not informed
    case M_LONG_FORM:
        if (!HasPayload(message, kGraphicEqLongFormLength))
            return;
        CheckRecordPayload(mObjectName, message, kGraphicEqLongFormLength, {}); // passed on as kept
        LongFormMessage(message);
        break;
    case M_TYPE:
        // Any type is kept; one without a profile is reported at the next correction, which
        // treats it as Constant-Q.
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1)))
            return;
        if (message.GetUBYTE(0) != mType) {
            mType = message.GetUBYTE(0);
            MarkDirty([](const sBand& band) { return band.mCorrected != 0.0f; });
        }
        break;
    case M_NARROW_CUTS: {
        if (!CheckParameterPayload(mObjectName, message, kNarrowCutsRange))
            return;
        const bool narrow = UBYTEToBool(message.GetUBYTE(0));
        if (narrow != mNarrowCuts) {
            mNarrowCuts = narrow;
            MarkDirty([](const sBand& band) { return band.mCorrected < 0.0f; });
        }
        break;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    InformValue(message, &message);
}

void cGraphicEqIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                             cParameterMethod parameterMethod)
{
    if (parameterMethod >= M_FIRST_USER_GAIN && parameterMethod < kBandRecordMethod) {
        SendUWORD(connectionId, handle, informMethod, mBands[parameterMethod - M_FIRST_USER_GAIN].mUserGain);
        return;
    }
    if (parameterMethod >= kBandRecordMethod && parameterMethod < kCorrectedGainMethod) {
        VX_REPORT_ERROR("%s: band records (0x%X) are not sent to new subscribers", mObjectName, parameterMethod.Value());
        return;
    }
    if (parameterMethod >= kCorrectedGainMethod && parameterMethod < kCentreFrequencyMethod) {
        SendUWORD(connectionId, handle, informMethod,
                  GraphicEqGainCode(mBands[parameterMethod - kCorrectedGainMethod].mCorrected));
        return;
    }
    if (parameterMethod >= kCentreFrequencyMethod && parameterMethod < kCentreFrequencyMethod + kBands) {
        SendUWORD(connectionId, handle, informMethod,
                  FrequencyToUWORD(kGraphicEQBandFrequencies[parameterMethod - kCentreFrequencyMethod]));
        return;
    }
    switch (parameterMethod) {
    case M_IN: SendUBYTE(connectionId, handle, informMethod, mIn); break;
    case M_TYPE: SendUBYTE(connectionId, handle, informMethod, static_cast<UBYTE>(mType)); break;
    case M_NARROW_CUTS: SendUBYTE(connectionId, handle, informMethod, BoolToUBYTE(mNarrowCuts)); break;
    case M_COEFFICIENTS:
        for (UBYTE b = 0; b < kBands; ++b) {
            const sGraphicEQ24BitBandCoeffs words = Bell(mBands[b].mCorrected, b);
            cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kGraphicEqCoefficientsLength);
            reply.SetUBYTE(b, 0);
            for (int k = 0; k < 5; ++k)
                reply.SetSLONG(words.mWords[k], static_cast<UWORD>(1 + 4 * k));
            SendPrepared();
        }
        break;
    case M_CHANGED: SendUBYTE(connectionId, handle, informMethod, 0); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod); break;
    }
}
