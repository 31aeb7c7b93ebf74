// The effect programs' own layer: for every program family its constant initialisations (the fixed
// words written once the program's code is in) and its parameter processors (a changed slot routed
// to the handler that recomputes the slot's whole group). The handler table (fxprogramhandlers)
// wires them to the initialisation indexes and program types.
//
// Address names: P+n is word n of the unit's Y parameter block, C+n of its coefficient block (Y,
// and X where a table is said to go to both), T+n of its X pointer table, D+n of its dynamics band
// blocks. Everything runs on the message pump inside the FX manager's processing.
#pragma once

#include "model/fx/fxconversions.h"
#include "model/fx/fxmanagerdriver.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxprogramdefine.h"

#include <initializer_list>

// The words of one unit as its handlers write them.
class cFXWords
{
public:
    explicit cFXWords(cFXManagerDriver& driver)
        : mDriver(driver)
        , mManager(*driver.GetNetObject())
    {
    }
    explicit cFXWords(cFXManagerNetObject& manager)
        : mDriver(*manager.GetDriver())
        , mManager(manager)
    {
    }

    cFXManagerDriver& Driver() const { return mDriver; }
    cFXManagerNetObject& Manager() const { return mManager; }

    ULONG PAddr(ULONG n) const { return mDriver.GetYParamBase() + n; }
    ULONG CAddr(ULONG n) const { return mDriver.GetYCoeffBase() + n; }
    ULONG TAddr(ULONG n) const { return mDriver.GetXTableBase() + n; }
    ULONG DAddr(ULONG n) const { return mDriver.GetDynBandBase() + n; }

    void P(ULONG n, ULONG value) const { mDriver.WriteY(PAddr(n), value); }
    void C(ULONG n, ULONG value) const { mDriver.WriteY(CAddr(n), value); }
    void CX(ULONG n, ULONG value) const { mDriver.WriteX(CAddr(n), value); }
    // Y and X at C+n.
    void CYX(ULONG n, ULONG value) const
    {
        C(n, value);
        CX(n, value);
    }
    void T(ULONG n, ULONG value) const { mDriver.WriteX(TAddr(n), value); }
    void D(ULONG n, ULONG value) const { mDriver.WriteY(DAddr(n), value); }
    void Aux(ULONG n, ULONG value) const { mDriver.WriteY(mDriver.GetYAuxBase() + n, value); }
    // Consecutive Y words from P+first (C+first).
    void PList(ULONG first, std::initializer_list<ULONG> values) const;
    void CList(ULONG first, std::initializer_list<ULONG> values) const;
    void TList(ULONG first, std::initializer_list<ULONG> values) const;
    void ProgramFlag(ULONG value) const { mDriver.WriteX(mDriver.GetProgramFlagAddr(), value); }
    ULONG Parity() const { return mDriver.GetFXNum() & 1u; }
    ULONG Buffer(int index) const { return mDriver.GetBufferAddress(index); }

    // The stored value of (type, subtype), its pending flag cleared.
    UWORD Take(ULONG type, ULONG subType = 0) const
    {
        const UWORD value = mManager.GetParameterValue(type, subType);
        mManager.ClearParameterPending(type, subType);
        return value;
    }
    int TakeStep(ULONG type, ULONG subType = 0) const { return FXStep(Take(type, subType)); }
    bool TakeSwitch(ULONG type, ULONG subType = 0) const { return FXStep(Take(type, subType)) != 0; }
    // Whether the active program has a slot of (type, subtype).
    bool Has(ULONG type, ULONG subType = 0) const
    {
        return cFXProgramDefine::HasParameter(mManager.GetActiveProgramType(), type, subType);
    }
    // Takes the slot a processor did not route (so the manager does not report it again).
    void Drop(const sIFXCCParameter& parameter) const { mManager.ClearParameterPending(parameter.mType, parameter.mSubType); }

    // The run bit of the unit off or on again.
    void StopRunning() const { mDriver.SetRunFlags(mDriver.GetRunFlags() & ~mDriver.GetRunBit()); }
    void StartRunning() const { mDriver.SetRunFlags(mDriver.GetRunFlags() | mDriver.GetRunBit()); }

private:
    cFXManagerDriver& mDriver;
    cFXManagerNetObject& mManager;
};

// A table entry by step: the entry of `step`, or of the nearest end for a step outside the table.
template <typename tValue, std::size_t N>
tValue FXTableEntry(const tValue (&table)[N], int step)
{
    if (step < 0)
        return table[0];
    return table[static_cast<std::size_t>(step) < N ? static_cast<std::size_t>(step) : N - 1];
}

// pi as the effect DSP code's tables were made with it.
inline constexpr double kFXPi = 3.141592654;

// A signed value as a 32-bit DSP word (two's complement).
inline ULONG FXSignedWord(long value)
{
    return static_cast<ULONG>(static_cast<SLONG>(value));
}

// The pair of width levels (1/256 dB) of a width step (pair[step - 1]; step 0 uses the first).
void FXWidthPair(int step, SWORD& left, SWORD& right);
// The gain words of a width step at C+left and C+right.
void FXWriteWidth(const cFXWords& w, int step, ULONG left, ULONG right);
// A float truncated to a DSP word (x 2^23).
ULONG FXFloatWord(float value);

// Dynamics (de-esser, dynamic EQ, multiband compressors, transient designer).
void DeEsserConstIni(cFXManagerDriver& driver);
void DynEQConstIni(cFXManagerDriver& driver);
void MultiBCompConstIni(cFXManagerDriver& driver);
void TransientDesignerConstIni(cFXManagerDriver& driver);
void ProcessDeesserParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessDynamicEQ4Parameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessMultiBCompFourParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessMultiBCompThreeParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessTransientDesignerParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
// The transient designer's gain map (also the echo's input and output gains).
float FXTransientGainMap(int step);

// Modulation, sub-harmonic, pitch, rotary speaker, dimension chorus.
void ModulationConstIni(cFXManagerDriver& driver);
void TremoloConstIni(cFXManagerDriver& driver);
void PhaserConstIni(cFXManagerDriver& driver);
void SubHarmonicConstIni(cFXManagerDriver& driver);
void PitchShiftConstIni(cFXManagerDriver& driver);
void RotaryConstIni(cFXManagerDriver& driver);
void DimensionConstIni(cFXManagerDriver& driver);
void ProcessStdModParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessSubHarmonicSynthParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessPitchShiftParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessRotarySpeakerParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessDimensionParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);

// Delays and echo.
void StdDelayConstIni(cFXManagerDriver& driver);
void StdDelaySubTsConstIni(cFXManagerDriver& driver);
void StereoDelayConstIni(cFXManagerDriver& driver);
void BBDelayConstIni(cFXManagerDriver& driver);
void EchoConstIni(cFXManagerDriver& driver);
void ProcessStdDelayParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessStdDelaySubTsParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessStereoDelayParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessDelayParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessBBDelayParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessEchoParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);

// Reverbs and gated reverbs.
void ReverbConstIni(cFXManagerDriver& driver);
void GatedVerbConstIni(cFXManagerDriver& driver);
void GatedResConstIni(cFXManagerDriver& driver);
void ProcessReverbParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessGatedReverbParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
// Point `point` (0 to 127) of array `array` (0, 1) of gated-reverb reflection pattern `pattern`
// (the GV Ref Patt step); 0 outside.
long FXGatedPatternValue(int pattern, int array, int point);

// Distortion and overdrive.
void DistortionConstIni(cFXManagerDriver& driver);
void OverdriveConstIni(cFXManagerDriver& driver);
void ProcessDistortionParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
void ProcessOverdriveParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);

// Speaker matrix and memory tests.
void SpkrMatrixConstIni(cFXManagerDriver& driver);
void SDRAMTestConstIni(cFXManagerDriver& driver);
void SDRAMTestV2ConstIni(cFXManagerDriver& driver);
void SDRAMTestV3ConstIni(cFXManagerDriver& driver);
void SDRAMTestV4ConstIni(cFXManagerDriver& driver);
void ProcessSpkrMatrixParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);
