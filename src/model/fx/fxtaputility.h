// Tempo and tap-delay operations of the effects engine: note values at a tempo, the delay limits,
// and the FX manager parameters of the tap-delay programs (two-tap, sub-sampled two-tap, stereo,
// bucket-brigade and tap-tempo delays). Static only.
//
// Parameter numbers are FX manager methods (0x1002 + slot); 0 means the program has no such
// parameter. Units are effect units 0 to 7.
#pragma once

#include "net/core/vxtypes.h"

// Note values, 0 to 14; 7 is the quarter note (one beat). Delay programs store a note as the step
// value 0x8000 + 16 x note.
enum eFXTapNote : UBYTE
{
    FX_TAP_NOTE_QUARTER = 7,
    FX_TAP_NOTE_LONGEST = 14,
};

class cFXTapUtility
{
public:
    cFXTapUtility() = delete;

    static constexpr UWORD kMinTempo = 23;
    static constexpr UWORD kMaxTempo = 12000;
    static constexpr UWORD kMinDelayMs = 5;
    static constexpr UWORD kMaxDelayMs = 2700;
    static constexpr SWORD kTapMeterThreshold = -1536; // -6 dB

    // a x (b x 60000 / tempo) ms by the note's factors; a note above 14 is reported and taken as 7.
    static double BPMToMs(UWORD tempo, UBYTE note);
    static ULONG BPMNoteToSamples(UWORD tempo, UBYTE note);
    // trunc(ms x 48): samples at 48 kHz.
    static ULONG MsToSamples(double milliseconds);
    // trunc(60000 / x) limited to 23..12000, both ways (tempo to period, period to tempo).
    static UWORD TempoToPeriodMs(double value);
    static UWORD GetMinTempoValue() { return kMinTempo; }
    static UWORD GetMaxTempoValue() { return kMaxTempo; }
    static UWORD GetMinDelayTime() { return kMinDelayMs; }
    static UWORD GetMaxDelayTime() { return kMaxDelayMs; }
    // The level at or below which a tap LED lights, whatever the program.
    static SWORD GetTapDelayMeterThreshold(ULONG /*programType*/ = 0) { return kTapMeterThreshold; }
    static SWORD GetGlobalTapLEDThreshold() { return kTapMeterThreshold; }

    static bool IsTapDelayProgram(ULONG programType);
    static bool IsTapTempoProgram(ULONG programType) { return IsTapDelayProgram(programType); }
    static bool HasGlobalTempoLock(ULONG programType);
    static bool FirstTapFollowsGlobal(ULONG programType) { return HasGlobalTempoLock(programType); }
    static bool SecondTapFollowsGlobal(ULONG programType) { return HasGlobalTempoLock(programType); }

    // Slots of the two tap delays of the tempo-locked programs (34, 35); 0 for the others.
    static UBYTE GetFirstTapSlot(ULONG programType);
    static UBYTE GetSecondTapSlot(ULONG programType);
    static UWORD GetLockedTapDelayMin(ULONG programType);
    static UWORD GetLockedTapDelayMax(ULONG programType);
    // Range and value format of a tap's delay type; 0, 0 and format 1 for other programs.
    static UWORD GetTapDelayMin(ULONG programType, bool firstTap);
    static UWORD GetTapDelayMax(ULONG programType, bool firstTap);
    static ULONG GetTapDelayFormat(ULONG programType, bool firstTap);

    // Whether a value of the program's BPM/ms mode, lock or link parameter is on (differs from
    // the type's minimum); false for programs without that parameter.
    static bool IsBPMMode(ULONG programType, UWORD value);
    static bool IsLockedToGlobal(ULONG programType, UWORD value);
    static bool IsTapLinked(ULONG programType, UWORD value);

    // The longest note whose delay stays within 2700 ms at the tempo.
    static UBYTE GetMaxNoteForTempo(UWORD tempo);

    static UWORD GetFXProgramTypeParameter(UBYTE unit);
    static UWORD GetTapDelayParameter(ULONG programType, UBYTE unit, bool firstTap);
    static UWORD GetTapDelayLinkedParameter(ULONG programType, UBYTE unit);
    static UWORD GetTapDelayLockedToGlobalParameter(ULONG programType, UBYTE unit);
    static UWORD GetTapDelayBPMModeParameter(ULONG programType, UBYTE unit);
};
