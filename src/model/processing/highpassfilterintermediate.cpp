/*
 * Turns a high-pass filter's frequency, slope type and bypass into ten DSP coefficient words and
 * sends them on as one packed value. A changed single control is stored and runs through
 * Recompute, which designs both sections and informs the packed parameter that the blocks are
 * linked to. In the other direction a packed message from a block updates the three stored values,
 * without any new design, and tells listeners about those that differ. The stored values and the
 * packed state therefore describe the same filter from either side.
 */
#include "model/processing/highpassfilterintermediate.h"

#include "model/processing/filterdesign.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/systembuilder.h"

namespace {

constexpr double kHighPassType2QA = 0.541196100146;
constexpr double kHighPassType2QB = 1.306562964876;
constexpr double kHighPassType3DivisorA = 1.32267579991;
constexpr double kHighPassType3DivisorB = 1.44761713315;
constexpr double kHighPassType3QB = 0.691046625825;
constexpr double kHighPassNormalisation = 2.0;

enum eHighPassSection { kHighPassFlat, kHighPassFirstOrder, kHighPassSecondOrder };

// One section into words[0..4] in the DSP's order a2, a1, b2, b1, b0.
bool HighPassSectionWords(eHighPassSection kind, double f, double q, SLONG* words)
{
    // The q argument counts for the second order only: the flat section takes its own constant and
    // the first order has no q, which is why callers pass 0.0 for both.
    sFilterSection s;
    const double n = kHighPassNormalisation;
    switch (kind) {
    case kHighPassFlat: {
        const double gain = 0.0;
        const double flatQ = vxfilter::kFlatSectionQ;
        CalculateProportionalPeakingEQCoeffs(gain, f, flatQ, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        break;
    }
    case kHighPassFirstOrder: CalculateFirstOrderHighPassCoeffs(f, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2); break;
    case kHighPassSecondOrder: CalculateSecondOrderHighPassCoeffs(q, f, n, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2); break;
    }
    // Tested before the conversion, so that an infinite or undefined coefficient never becomes a
    // DSP word; on false these five words are left untouched.
    if (!IsFiniteSection(s.mB0, s.mB1, s.mB2, s.mA1, s.mA2))
        return false;
    words[0] = CoefficientToDSPWord(s.mA2);
    words[1] = CoefficientToDSPWord(s.mA1);
    words[2] = CoefficientToDSPWord(s.mB2);
    words[3] = CoefficientToDSPWord(s.mB1);
    words[4] = CoefficientToDSPWord(s.mB0);
    return true;
}

} // namespace

cHighPassFilterIntermediate::cHighPassFilterIntermediate(const char* name, const char* firstBlock,
                                                         const char* secondBlock)
    : cProcessingObject(name, kNumberOfParameters, false)
{
    // Linked both ways with the block's value sent at once, so the block's settings replace the
    // defaults held here. The partner below is linked one way and gets nothing at linking; it
    // follows with the next packed value informed.
    AddModelParameterLinkingCommand(firstBlock, MethodOf(cParameterIndex(0)), mObjectName, MethodOf(cParameterIndex(0)),
                                    true, 0, 1);
    if (secondBlock)
        AddModelParameterLinkingCommand(mObjectName, MethodOf(cParameterIndex(0)), secondBlock,
                                        MethodOf(cParameterIndex(0)), false, 0, 0);
}

cHighPassFilterIntermediate::~cHighPassFilterIntermediate()
{
    Unregister();
}

bool cHighPassFilterIntermediate::ComputeWords(UWORD frequency, ULONG type, bool bypass, SLONG words[10])
{
    // Comes before the bypass test, so an unknown type fails even when bypassed, although the flat
    // sections would not depend on it.
    if (type > kLastType) {
        VX_REPORT_ERROR("Unknown filter type!! (%lu)", static_cast<unsigned long>(type));
        return false;
    }
    const double f = UWORDToFrequency(frequency);
    bool computed = true;
    if (bypass) {
        // The && chains stop at the first section that fails. Section A may then already be
        // written while B is not, so the array may be used only when the result is true.
        computed = HighPassSectionWords(kHighPassFlat, f, 0.0, words)
                   && HighPassSectionWords(kHighPassFlat, f, 0.0, words + 5);
    } else {
        switch (type) {
        // Type 0 needs one second-order section; the flat one fills the other place, because ten
        // words are always delivered.
        case 0:
            computed = HighPassSectionWords(kHighPassSecondOrder, f, vxfilter::kButterworthQ, words)
                       && HighPassSectionWords(kHighPassFlat, f, 0.0, words + 5);
            break;
        case 1:
            computed = HighPassSectionWords(kHighPassFirstOrder, f, 0.0, words)
                       && HighPassSectionWords(kHighPassSecondOrder, f, 1.0, words + 5);
            break;
        case 2:
            computed = HighPassSectionWords(kHighPassSecondOrder, f, kHighPassType2QA, words)
                       && HighPassSectionWords(kHighPassSecondOrder, f, kHighPassType2QB, words + 5);
            break;
        // Only type 3 arrives here, since larger values were turned away above. Both sections are
        // tuned below the nominal frequency: for f = 1000, A is designed at about 756.0 and B at
        // about 690.8.
        default:
            computed = HighPassSectionWords(kHighPassFirstOrder, f / kHighPassType3DivisorA, 0.0, words)
                       && HighPassSectionWords(kHighPassSecondOrder, f / kHighPassType3DivisorB, kHighPassType3QB,
                                               words + 5);
            break;
        }
    }
    if (!computed)
        VX_REPORT_ERROR("High-pass filter at frequency code %u cannot be computed", frequency);
    return computed;
}

// Works from the members, so a caller stores the new value first. All ten words are sent whichever
// control moved, as each of the three can change both sections.
void cHighPassFilterIntermediate::Recompute()
{
    sHighPassFilterState state;
    if (!ComputeWords(mFrequency, mType, mBypass, state.mWords))
        return; // the blocks keep their words
    state.mFrequency = mFrequency;
    // Narrowing loses nothing here, because ComputeWords has just accepted the type as no greater
    // than kLastType.
    state.mType = static_cast<UBYTE>(mType);
    state.mBypass = BoolToUBYTE(mBypass);
    // The state is written straight into the prepared message, which InformPrepared then sends, so
    // the two calls belong together.
    state.ToMessage(PrepareInform(MethodOf(P_PACKED), sHighPassFilterState::kLength));
    InformPrepared();
}

// Takes over the settings of a packed value and leaves its words unread, since the sender already
// has them. Calling Recompute here would answer a block's own value with another packed message.
void cHighPassFilterIntermediate::PackedMessage(const cVXNetMessage& message)
{
    const sHighPassFilterState state = sHighPassFilterState::FromMessage(message);
    // Each value is compared first, so listeners hear only of real changes; a packed value equal
    // to the stored settings informs none of the three.
    if (state.mFrequency != mFrequency) {
        mFrequency = state.mFrequency;
        InformAllUWORD(MethodOf(P_FREQUENCY), mFrequency);
    }
    if (state.mType != mType) {
        mType = state.mType;
        InformAllUBYTE(MethodOf(P_TYPE), state.mType);
    }
    if ((state.mBypass != 0) != mBypass) {
        mBypass = state.mBypass != 0;
        InformAllUBYTE(MethodOf(P_BYPASS), BoolToUBYTE(mBypass));
    }
}

void cHighPassFilterIntermediate::EntrypointMessage(cVXNetMessage& message)
{
    switch (static_cast<int>(message.GetMethod()) - kFirstParameterMethod) {
    case P_PACKED:
        // The length and content check has to precede PackedMessage, which decodes the payload
        // without testing it.
        if (!sHighPassFilterState::CheckPayload(mObjectName, message))
            return;
        PackedMessage(message);
        break;
    case P_BYPASS: {
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Bool()))
            return;
        const bool bypass = message.GetUBYTE(0) != 0;
        // An unchanged value leaves the blocks' words as they are.
        if (bypass != mBypass) {
            mBypass = bypass;
            Recompute();
        }
        break;
    }
    case P_FREQUENCY:
        if (!CheckParameterPayload(mObjectName, message, kFrequencyRange))
            return;
        if (message.GetUWORD(0) != mFrequency) {
            mFrequency = message.GetUWORD(0);
            Recompute();
        }
        break;
    case P_TYPE:
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1)))
            return;
        if (message.GetUBYTE(0) != mType) {
            mType = message.GetUBYTE(0);
            Recompute();
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Reached by every accepted write, changed or not. For a packed value this is also what
    // carries the first block's state over the link to the partner's block.
    InformValue(message, &message);
}

// Gives a newly linked object the current value of the three single controls. The packed value has
// no case and goes to the base class, as no copy of the words is kept here.
void cHighPassFilterIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                                  cParameterMethod parameterMethod)
{
    switch (static_cast<int>(parameterMethod) - kFirstParameterMethod) {
    case P_BYPASS: SendUBYTE(connectionId, handle, informMethod, BoolToUBYTE(mBypass)); break;
    case P_FREQUENCY: SendUWORD(connectionId, handle, informMethod, mFrequency); break;
    case P_TYPE: SendUBYTE(connectionId, handle, informMethod, static_cast<UBYTE>(mType)); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod); break;
    }
}
