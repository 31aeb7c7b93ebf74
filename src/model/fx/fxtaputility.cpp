/*
 * Converts between tempo, note length, milliseconds and samples, and finds the parameters behind
 * the two delays of a tap-delay program with their link, BPM mode and global lock. The program
 * queries take the program's row from kFXTapPrograms and ask cFXProgramDefine for the slot, range
 * or format of the type named there. A program without a row gets a neutral answer instead of an
 * error. Slot functions return a bare slot index, while the parameter functions add
 * kFirstValueParameter through SlotParameter. The tables are constant and no state is kept, so
 * calls may come in any order.
 */
#include "model/fx/fxtaputility.h"

#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/errorreport.h"

#include <cmath>

namespace {

// The triplet factor as the console has it (ten sixes), not two thirds.
constexpr double kFXTapTriplet = 0.6666666666;

// A note lasts mA * mB quarter notes: { 1.5, 0.25 } is 0.375 of one.
struct sFXNoteFactors
{
    double mA;
    double mB;
};

// The index is the note number. Entries have to rise in length, here from 0.167 to 6 quarter
// notes, because GetMaxNoteForTempo returns a highest index and notes are shortened by comparing
// indexes.
constexpr sFXNoteFactors kFXNoteFactors[FX_TAP_NOTE_LONGEST + 1] = {
    { kFXTapTriplet, 0.25 }, { 1.0, 0.25 }, { kFXTapTriplet, 0.5 }, { 1.5, 0.25 }, { 1.0, 0.5 },
    { kFXTapTriplet, 1.0 },  { 1.5, 0.5 },  { 1.0, 1.0 },           { kFXTapTriplet, 2.0 }, { 1.5, 1.0 },
    { 1.0, 2.0 },            { kFXTapTriplet, 4.0 }, { 1.5, 2.0 }, { 1.0, 4.0 },          { 1.5, 4.0 },
};

// The parameters of one tap-delay program (type 0: the program has none).
struct sFXTapProgram
{
    ULONG mProgramType;
    // Both taps may share a type, as in IFX_DELAY; the subtype then tells them apart.
    ULONG mFirstType;
    ULONG mFirstSubType;
    ULONG mSecondType;
    ULONG mSecondSubType;
    ULONG mLinkType;
    ULONG mBPMModeType;
    ULONG mLockType;
};

constexpr sFXTapProgram kFXTapPrograms[] = {
    { IFX_TWO_TAP_DELAY, IFX_PARAM_DELAY_LEFT, 0, IFX_PARAM_DELAY_RIGHT, 0, IFX_PARAM_DLY_LINK, 0, 0 },
    { IFX_TWO_TAP_DELAY_SUB_TS, IFX_PARAM_SUB_TS_DELAY_LEFT, 0, IFX_PARAM_SUB_TS_DELAY_RIGHT, 0, IFX_PARAM_DLY_LINK,
      0, 0 },
    { IFX_STEREO_DELAY, IFX_PARAM_STEREO_DELAY_LEFT, 0, IFX_PARAM_STEREO_DELAY_RIGHT, 0, IFX_PARAM_DLY_LINK, 0, 0 },
    { IFX_BUCKET_BRIGADE, IFX_PARAM_DELAY_V1, IFX_SUB_BB_TAP_1, IFX_PARAM_DELAY_V1, IFX_SUB_BB_TAP_2,
      IFX_PARAM_DLY_LINK_V1, IFX_PARAM_BPM_MS_MODE_V1, IFX_PARAM_LOCK_GLOBAL },
    { IFX_DELAY, IFX_PARAM_DELAY, IFX_SUB_DELAY_TAP_1, IFX_PARAM_DELAY, IFX_SUB_DELAY_TAP_2, IFX_PARAM_DLY_LINK_V2,
      IFX_PARAM_BPM_MS_MODE, IFX_PARAM_LOCK_GLOBAL },
};

const sFXTapProgram* FindTapProgram(ULONG programType)
{
    for (const sFXTapProgram& program : kFXTapPrograms)
        if (program.mProgramType == programType)
            return &program;
    return nullptr;
}

// The unit is checked and reported but does not enter the returned parameter number, which is the
// same for all eight.
bool IsValidUnit(UBYTE unit)
{
    if (unit < 8)
        return true;
    VX_REPORT_ERROR("FXUnit %d is not valid", unit);
    return false;
}

// The FX manager's value parameter of the slot of (type, subtype), or 0 without such a parameter.
UWORD SlotParameter(ULONG programType, ULONG type, ULONG subType)
{
    // Type 0 ends here before any lookup, and the index is asked for only once the parameter is
    // known to exist.
    if (type == 0 || !cFXProgramDefine::HasParameter(programType, type, subType))
        return 0;
    return static_cast<UWORD>(cFXManagerNetObject::kFirstValueParameter
                              + cFXProgramDefine::GetParameterIndex(programType, type, subType));
}

// The parameter type row of a tap's delay.
sIFXDSPParameterType TapDelayType(const sFXTapProgram& program, bool firstTap)
{
    return cFXProgramDefine::GetParameterType(firstTap ? program.mFirstType : program.mSecondType);
}

// Whether a value differs from the minimum of a type (type 0: false).
bool IsOn(ULONG type, UWORD value)
{
    return type != 0 && value != cFXProgramDefine::GetParameterType(type).mMinimum;
}

} // namespace

// A quarter note at 120 BPM is 60000 / 120 = 500 ms, and note 3 is 1.5 * 0.25 * 500 = 187.5 ms. A
// note beyond the table is reported and treated as a quarter; tempo 0 gives 0 ms instead of a
// division by zero.
double cFXTapUtility::BPMToMs(UWORD tempo, UBYTE note)
{
    if (note > FX_TAP_NOTE_LONGEST) {
        VX_REPORT_ERROR("Unhandled Note: %d", note);
        note = FX_TAP_NOTE_QUARTER;
    }
    if (tempo == 0) {
        VX_REPORT_ERROR("Unhandled tempo: 0");
        return 0.0;
    }
    const sFXNoteFactors& factors = kFXNoteFactors[note];
    return factors.mA * (factors.mB * (60000.0 / tempo));
}

ULONG cFXTapUtility::BPMNoteToSamples(UWORD tempo, UBYTE note)
{
    return MsToSamples(BPMToMs(tempo, note));
}

// Takes 48 samples per millisecond and truncates: a triplet quarter at 120 BPM is 333.3333333 ms
// and gives 15999, not 16000. Negative input and NaN give 0, and values too large for ULONG give
// its maximum, since converting them directly is undefined.
ULONG cFXTapUtility::MsToSamples(double milliseconds)
{
    const double samples = std::trunc(milliseconds * 48.0);
    if (!(samples > 0.0))
        return 0;
    if (samples >= 4294967295.0)
        return 0xFFFFFFFFu;
    return static_cast<ULONG>(samples);
}

// Works both ways, since 60000 / x turns BPM into milliseconds and back: 120 gives 500 and 500
// gives 120. Fractions are cut off, and both directions share the same limits.
UWORD cFXTapUtility::TempoToPeriodMs(double value)
{
    // A tempo or period of zero (or less) has no counterpart: the shortest value stands for it.
    if (!(value > 0.0))
        return kMinTempo;
    const double result = std::trunc(60000.0 / value);
    if (result < kMinTempo)
        return kMinTempo;
    if (result > kMaxTempo)
        return kMaxTempo;
    return static_cast<UWORD>(result);
}

bool cFXTapUtility::IsTapDelayProgram(ULONG programType)
{
    return FindTapProgram(programType) != nullptr;
}

// The programs named here must have a row in kFXTapPrograms: the slot and range functions below
// use the result of FindTapProgram unchecked once this is true.
bool cFXTapUtility::HasGlobalTempoLock(ULONG programType)
{
    return programType == IFX_BUCKET_BRIGADE || programType == IFX_DELAY;
}

// Slot 0 can also be a real index, so a caller has to ask HasGlobalTempoLock to tell the two
// apart.
UBYTE cFXTapUtility::GetFirstTapSlot(ULONG programType)
{
    if (!HasGlobalTempoLock(programType))
        return 0;
    const sFXTapProgram* program = FindTapProgram(programType);
    return cFXProgramDefine::GetParameterIndex(programType, program->mFirstType, program->mFirstSubType);
}

UBYTE cFXTapUtility::GetSecondTapSlot(ULONG programType)
{
    if (!HasGlobalTempoLock(programType))
        return 0;
    const sFXTapProgram* program = FindTapProgram(programType);
    return cFXProgramDefine::GetParameterIndex(programType, program->mSecondType, program->mSecondSubType);
}

// One limit serves both taps, because the rows of these programs name the same type for first and
// second.
UWORD cFXTapUtility::GetLockedTapDelayMin(ULONG programType)
{
    if (!HasGlobalTempoLock(programType))
        return 0;
    return cFXProgramDefine::GetParameterType(FindTapProgram(programType)->mFirstType).mMinimum;
}

UWORD cFXTapUtility::GetLockedTapDelayMax(ULONG programType)
{
    if (!HasGlobalTempoLock(programType))
        return 0;
    return cFXProgramDefine::GetParameterType(FindTapProgram(programType)->mFirstType).mMaximum;
}

UWORD cFXTapUtility::GetTapDelayMin(ULONG programType, bool firstTap)
{
    const sFXTapProgram* program = FindTapProgram(programType);
    return program ? TapDelayType(*program, firstTap).mMinimum : 0;
}

UWORD cFXTapUtility::GetTapDelayMax(ULONG programType, bool firstTap)
{
    const sFXTapProgram* program = FindTapProgram(programType);
    return program ? TapDelayType(*program, firstTap).mMaximum : 0;
}

// Without a row the format is 1, not 0 as in the range functions.
ULONG cFXTapUtility::GetTapDelayFormat(ULONG programType, bool firstTap)
{
    const sFXTapProgram* program = FindTapProgram(programType);
    return program ? TapDelayType(*program, firstTap).mFormat : 1;
}

bool cFXTapUtility::IsBPMMode(ULONG programType, UWORD value)
{
    const sFXTapProgram* program = FindTapProgram(programType);
    return program && IsOn(program->mBPMModeType, value);
}

bool cFXTapUtility::IsLockedToGlobal(ULONG programType, UWORD value)
{
    const sFXTapProgram* program = FindTapProgram(programType);
    return program && IsOn(program->mLockType, value);
}

bool cFXTapUtility::IsTapLinked(ULONG programType, UWORD value)
{
    const sFXTapProgram* program = FindTapProgram(programType);
    return program && IsOn(program->mLinkType, value);
}

// From 30 BPM up the thresholds keep the returned note under 2700 ms. Note 13 is four quarters:
// 2696.6 ms at 89 BPM, but 2727.3 ms at 88, where 12 is returned instead.
UBYTE cFXTapUtility::GetMaxNoteForTempo(UWORD tempo)
{
    if (tempo < 30)
        return 7;
    if (tempo < 34)
        return 8;
    if (tempo < 45)
        return 9;
    if (tempo < 60)
        return 10;
    if (tempo < 67)
        return 11;
    if (tempo < 89)
        return 12;
    if (tempo < 134)
        return 13;
    return 14;
}

UWORD cFXTapUtility::GetFXProgramTypeParameter(UBYTE unit)
{
    return IsValidUnit(unit) ? cFXManagerNetObject::kProgramTypeParameter : 0;
}

UWORD cFXTapUtility::GetTapDelayParameter(ULONG programType, UBYTE unit, bool firstTap)
{
    const sFXTapProgram* program = FindTapProgram(programType);
    // Testing the unit first means a bad one is reported even for a program without taps.
    if (!IsValidUnit(unit) || !program)
        return 0;
    return firstTap ? SlotParameter(programType, program->mFirstType, program->mFirstSubType)
                    : SlotParameter(programType, program->mSecondType, program->mSecondSubType);
}

UWORD cFXTapUtility::GetTapDelayLinkedParameter(ULONG programType, UBYTE unit)
{
    const sFXTapProgram* program = FindTapProgram(programType);
    if (!IsValidUnit(unit) || !program)
        return 0;
    return SlotParameter(programType, program->mLinkType, 0);
}

UWORD cFXTapUtility::GetTapDelayLockedToGlobalParameter(ULONG programType, UBYTE unit)
{
    const sFXTapProgram* program = FindTapProgram(programType);
    if (!IsValidUnit(unit) || !program)
        return 0;
    // Gives 0 for the programs whose row has lock type 0.
    return SlotParameter(programType, program->mLockType, 0);
}

UWORD cFXTapUtility::GetTapDelayBPMModeParameter(ULONG programType, UBYTE unit)
{
    const sFXTapProgram* program = FindTapProgram(programType);
    if (!IsValidUnit(unit) || !program)
        return 0;
    return SlotParameter(programType, program->mBPMModeType, 0);
}
