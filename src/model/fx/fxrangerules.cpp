// The rules between the parameters of an FX manager: each value set from the network or by the
// global tap tempo is first clamped into its type's range, then kept within the rules of its
// program (the gated reverb's total time, the crossover distances of the multiband compressors,
// the longest note of the tempo-driven delays). Works on the stored program type and values.
#include "model/fx/fxmanagernetobject.h"

#include "model/fx/fxconversions.h"
#include "model/fx/fxtaputility.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <algorithm>

namespace {

// The gated reverb's attack, hold and release (steps of 1 ms) share this total.
constexpr int kFXGatedVerbTotalMs = 500;
// Neighbouring crossovers keep at least this ratio.
constexpr double kFXCrossoverUp = 2.414;
// Slightly below 1 / 2.414 (0.41425), so a crossover taken up by one factor and back by the other
// ends a little lower: 1000 Hz gives 2414 Hz, then 999.4 Hz.
constexpr double kFXCrossoverDown = 0.414;
// The note a delay falls back to when it leaves BPM mode: the quarter note.
constexpr UWORD kFXQuarterNoteValue = 0x8070;

} // namespace

// Returns true when the changed slot itself had to be corrected; neighbours moved by a rule are
// announced by that rule. The range clamp runs first because the rules calculate with the stored
// values.
bool cFXManagerNetObject::ForceParameterIntoRange(UBYTE slot)
{
    // The rules index mValues with the slot and do not check it again, so an invalid one has to
    // stop here.
    if (slot >= kFXParameterSlots)
        return false;
    bool corrected = ClampToRange(slot);
    const ULONG program = mProgramType.Get();
    const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
    switch (program) {
    case IFX_GATED_VERB:
        if (parameter.mType == IFX_PARAM_GV_ATTACK || parameter.mType == IFX_PARAM_GV_HOLD
            || parameter.mType == IFX_PARAM_GV_RELEASE)
            corrected = GatedVerbTotal(slot) || corrected;
        break;
    case IFX_MULTIBC_FOUR:
    case IFX_MULTIBC_THREE:
        if (parameter.mType == IFX_PARAM_XOVER_FREQ_0 || parameter.mType == IFX_PARAM_XOVER_FREQ_1
            || parameter.mType == IFX_PARAM_XOVER_FREQ_2)
            corrected = Crossovers(slot, parameter.mType) || corrected;
        break;
    case IFX_BUCKET_BRIGADE:
    case IFX_DELAY:
        // The rule stands left of the || so that it still runs when the clamp has already set
        // corrected; the other way round, a clamped value would skip it.
        corrected = TapNotes(slot, parameter.mType, parameter.mSubType) || corrected;
        break;
    default:
        break;
    }
    return corrected;
}

// Shortens the length that was just changed and leaves the other two alone. With attack 200, hold
// 200 and a new release of 250 the excess is 150, so release ends at 100.
bool cFXManagerNetObject::GatedVerbTotal(UBYTE slot)
{
    const auto step = [this](ULONG type) {
        return FXStep(mValues[cFXProgramDefine::GetParameterIndex(IFX_GATED_VERB, type, 0)].Get());
    };
    const int attack = step(IFX_PARAM_GV_ATTACK);
    const int hold = step(IFX_PARAM_GV_HOLD);
    const int release = step(IFX_PARAM_GV_RELEASE);
    const int excess = attack + hold + release - kFXGatedVerbTotalMs;
    const int own = FXStep(mValues[slot].Get());
    // The changed length is smaller than the excess, so giving up all of it cannot absorb the
    // overrun: it goes to step 0 and the others stay.
    if (own < excess) {
        const sIFXDSPParameterType type = cFXProgramDefine::GetSlotParameterType(IFX_GATED_VERB, slot);
        VX_REPORT_ERROR("%s exceeding Gated Verb Total", type.mName);
        VX_REPORT_ERROR("(Atk=%d Hld=%d Rel=%d ) time of 500ms. Release and hold may have been truncated", attack,
                        hold, release);
        StoreValue(slot, FXStepValue(0));
        return true;
    }
    if (excess >= 1) {
        // One step is 16 codes, so the excess comes straight off the raw code. The changed length
        // is at least as long as the excess here, which keeps the result from falling below step
        // 0.
        StoreValue(slot, static_cast<UWORD>(mValues[slot].Get() - 16 * excess));
        return true;
    }
    return false;
}

// The changed crossover pushes its neighbours away first, then is itself held against the
// frequency where the neighbour ended. Neighbours are stored and announced here, while the return
// value speaks for the changed slot.
bool cFXManagerNetObject::Crossovers(UBYTE slot, ULONG type)
{
    const ULONG program = mProgramType.Get();
    const bool fourBands = cFXProgramDefine::HasParameter(program, IFX_PARAM_XOVER_FREQ_2, 0);
    const bool hasMiddle = cFXProgramDefine::HasParameter(program, IFX_PARAM_XOVER_FREQ_1, 0);
    const UBYTE lowSlot = cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_XOVER_FREQ_0, 0);
    // A missing crossover gets slot 0 as a placeholder, which is an ordinary slot too, so
    // hasMiddle and fourBands have to be asked before the slot is used.
    const UBYTE middleSlot = hasMiddle ? cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_XOVER_FREQ_1, 0) : 0;
    const UBYTE highSlot = fourBands ? cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_XOVER_FREQ_2, 0) : 0;
    // Reads the stored value anew on each call. The closing comparison with hertz(slot) can be
    // exact because own is the very number read here unless a max or min replaced it.
    const auto hertz = [this](UBYTE s) { return UWORDToFrequency(mValues[s].Get()); };
    const auto minimum = [](ULONG t) { return UWORDToFrequency(cFXProgramDefine::GetParameterType(t).mMinimum); };
    const auto maximum = [](ULONG t) { return UWORDToFrequency(cFXProgramDefine::GetParameterType(t).mMaximum); };
    // A neighbour whose code changes is stored and told.
    const auto moveNeighbour = [this](UBYTE s, double frequency) {
        if (StoreValue(s, FrequencyToUWORD(frequency)))
            InformSlotRangeAndValue(s);
    };

    double low = hertz(lowSlot);
    double middle = hasMiddle ? hertz(middleSlot) : 0.0;
    double high = fourBands ? hertz(highSlot) : 0.0;
    double own = 0.0;

    if (type == IFX_PARAM_XOVER_FREQ_1 && hasMiddle) {
        own = middle;
        // With the middle at 1000 Hz and low at 600 Hz, low goes down to 414 Hz. If its type ended
        // at 500 Hz, low would stop there and the middle would rise to 1207 Hz.
        if (low > kFXCrossoverDown * own) {
            low = std::max(minimum(IFX_PARAM_XOVER_FREQ_0), kFXCrossoverDown * own);
            moveNeighbour(lowSlot, low);
            own = std::max(own, kFXCrossoverUp * low);
        } else if (fourBands && high < kFXCrossoverUp * own) {
            high = std::min(maximum(IFX_PARAM_XOVER_FREQ_2), kFXCrossoverUp * own);
            moveNeighbour(highSlot, high);
            own = std::min(own, kFXCrossoverDown * high);
        } else {
            return false;
        }
    } else if (type == IFX_PARAM_XOVER_FREQ_0 && hasMiddle) {
        own = low;
        if (middle >= kFXCrossoverUp * own)
            return false;
        middle = std::min(maximum(IFX_PARAM_XOVER_FREQ_1), kFXCrossoverUp * own);
        // A raised middle can in turn crowd the high crossover, so high is settled first: if it
        // stops at its maximum, the middle has to come back down before it is stored.
        if (fourBands && high < kFXCrossoverUp * middle) {
            high = std::min(maximum(IFX_PARAM_XOVER_FREQ_2), kFXCrossoverUp * middle);
            moveNeighbour(highSlot, high);
            middle = std::min(middle, kFXCrossoverDown * high);
        }
        moveNeighbour(middleSlot, middle);
        own = std::min(own, kFXCrossoverDown * middle);
    } else if (type == IFX_PARAM_XOVER_FREQ_2 && fourBands) {
        // The low case turned downwards: the middle follows the high crossover down, low follows
        // the middle, and a low that stops at its minimum pushes the middle and then own back up.
        own = high;
        if (middle <= kFXCrossoverDown * own)
            return false;
        middle = std::max(minimum(IFX_PARAM_XOVER_FREQ_1), kFXCrossoverDown * own);
        if (low > kFXCrossoverDown * middle) {
            low = std::max(minimum(IFX_PARAM_XOVER_FREQ_0), kFXCrossoverDown * middle);
            moveNeighbour(lowSlot, low);
            middle = std::max(middle, kFXCrossoverUp * low);
        }
        moveNeighbour(middleSlot, middle);
        own = std::max(own, kFXCrossoverUp * middle);
    } else {
        return false;
    }
    // The changed crossover is rewritten only when its frequency had to move: its code taken to
    // hertz and back would come out a code lower for many values, a correction nobody asked for.
    if (own == hertz(slot))
        return false;
    return StoreValue(slot, FrequencyToUWORD(own));
}

// Returns true for a shortened note only, since there the changed slot itself moved. After a delay
// or mode change the notes are other slots, so they are announced here and the result is false.
bool cFXManagerNetObject::TapNotes(UBYTE slot, ULONG type, ULONG subType)
{
    const ULONG program = mProgramType.Get();
    const bool bucket = program == IFX_BUCKET_BRIGADE;
    const ULONG delayType = bucket ? IFX_PARAM_DELAY_V1 : IFX_PARAM_DELAY;
    const ULONG noteType = bucket ? IFX_PARAM_NOTE_V1 : IFX_PARAM_NOTE;
    const ULONG modeType = bucket ? IFX_PARAM_BPM_MS_MODE_V1 : IFX_PARAM_BPM_MS_MODE;
    const ULONG tap1 = bucket ? IFX_SUB_BB_TAP_1 : IFX_SUB_DELAY_TAP_1;
    const ULONG tap2 = bucket ? IFX_SUB_BB_TAP_2 : IFX_SUB_DELAY_TAP_2;
    const UBYTE noteSlots[2] = { cFXProgramDefine::GetParameterIndex(program, noteType, tap1),
                                 cFXProgramDefine::GetParameterIndex(program, noteType, tap2) };

    const UBYTE firstDelay = cFXProgramDefine::GetParameterIndex(program, delayType, tap1);
    // Both notes are measured against the first tap's delay, the second tap's note too. A delay of
    // 500 gives a tempo of 60000 / 500 = 120, for which note 13 is the longest.
    const UWORD tempo = cFXTapUtility::TempoToPeriodMs(mValues[firstDelay].Get());
    const int longest = cFXTapUtility::GetMaxNoteForTempo(tempo);
    const UWORD longestValue = FXStepValue(longest);

    if (type == delayType && subType == tap1) {
        for (UBYTE note : noteSlots)
            if (FXStep(mValues[note].Get()) > longest && StoreValue(note, longestValue))
                InformSlotRangeAndValue(note);
        return false;
    }
    if (type == noteType) {
        if (FXStep(mValues[slot].Get()) <= longest)
            return false;
        StoreValue(slot, longestValue);
        return true;
    }
    if (type == modeType && FXStep(mValues[slot].Get()) == 0) {
        for (UBYTE note : noteSlots)
            if (StoreValue(note, kFXQuarterNoteValue))
                InformSlotRangeAndValue(note);
    }
    return false;
}
