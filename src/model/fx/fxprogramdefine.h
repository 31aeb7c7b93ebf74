// The catalogue of the effect programs an effect unit can run: for each program its name, the
// effect DSP code image and constant initialisation it loads and its 48 parameter slots; for each
// parameter type its name, range and value format. Constant tables and static look-ups only.
//
// Slot N of a unit is parameter 0x1002 + N of its FX manager. Values are mostly step values,
// 0x8000 + 16 x step; frequencies, times and levels are 16-bit codes; the large types carry plain
// numbers (IsLargeParameterType).
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/fxunittype.h"

#include <array>

// Program types. Row 38 ("Mute") is the empty program an FX manager holds before its first load.
enum eIFXDSPProgType : ULONG
{
    IFX_EMPTY_RACK = 0,
    IFX_BYPASS = 1,
    IFX_CLASSIC = 2,
    IFX_HALL = 3,
    IFX_EMT = 4,
    IFX_ROOM = 5,
    IFX_TWO_TAP_DELAY = 6,
    IFX_FLANGER = 7,
    IFX_CHORUS = 8,
    IFX_DOUBLER = 9,
    IFX_TWO_TAP_DELAY_SUB_TS = 10,
    IFX_TREMOLO = 11,
    IFX_SYMPHONIC_CHORUS = 12,
    IFX_SUB_HARMONIC_SYNTH = 13,
    IFX_GATED_VERB = 14,
    IFX_GATED_RES = 15,
    IFX_PHASER = 16,
    IFX_SPKR_MATRIX = 17,
    IFX_FX_V3_RACK = 18,
    IFX_SDRAM_TEST = 19,
    IFX_STEREO_DELAY = 20,
    IFX_DEESSER = 21,
    IFX_SDRAM_TEST_V2 = 22,
    IFX_SDRAM_TEST_V3 = 23,
    IFX_SDRAM_TEST_V4 = 24,
    IFX_VOCAL_SHIFT = 25,
    IFX_PITCH_DOUBLER = 26,
    IFX_ROTATOR = 27,
    IFX_DYNAMIC_EQ4 = 28,
    IFX_MULTIBC_FOUR = 29,
    IFX_MULTIBC_THREE = 30,
    IFX_TRANSIENT = 31,
    IFX_OVERDRIVE = 32,
    IFX_DISTORTION = 33,
    IFX_BUCKET_BRIGADE = 34,
    IFX_DELAY = 35,
    IFX_ECHO = 36,
    IFX_DIMENSION_CHORUS = 37,
    IFX_MUTE = 38,
};

// The parameter types the engine itself names (0 to 215 exist; the table holds them all).
enum eIFXDSPParamType : ULONG
{
    IFX_PARAM_NULL = 0,
    IFX_PARAM_HF_DECAY = 3,
    IFX_PARAM_HF_CUT = 4,
    IFX_PARAM_LF_CUT = 5,
    IFX_PARAM_LF_XOVER = 15,
    IFX_PARAM_HF_SLOPE = 16,
    IFX_PARAM_COLOUR_FREQ = 17,
    IFX_PARAM_INPUT_ALIAS = 22,
    IFX_PARAM_DELAY_LEFT = 23,
    IFX_PARAM_DELAY_RIGHT = 24,
    IFX_PARAM_DELAY_IN_HPF = 28,
    IFX_PARAM_DELAY_IN_LPF = 29,
    IFX_PARAM_DLY_DAMP_FREQ = 30,
    IFX_PARAM_DLY_DAMP_SLOPE = 31,
    IFX_PARAM_DLY_LINK = 32,
    IFX_PARAM_SUB_TS_DELAY_LEFT = 45,
    IFX_PARAM_SUB_TS_DELAY_RIGHT = 46,
    IFX_PARAM_IP_BELL_GAIN = 48,
    IFX_PARAM_HARMONIC_FREQ = 49,
    IFX_PARAM_GV_ATTACK = 54,
    IFX_PARAM_GV_HOLD = 55,
    IFX_PARAM_GV_RELEASE = 56,
    IFX_PARAM_GV_HF_CUT = 59,
    IFX_PARAM_GV_LF_CUT = 60,
    IFX_PARAM_HPF_FREQ = 65,
    IFX_PARAM_LPF_FREQ = 66,
    IFX_PARAM_HPF_FREQ_LR = 71,
    IFX_PARAM_HPF_FREQ_SUB = 72,
    IFX_PARAM_LPF_FREQ_SUB = 73,
    IFX_PARAM_SPK_MAT_DLY = 74,
    IFX_PARAM_TEST_PARAM_LG = 90,
    IFX_PARAM_STEREO_DELAY_LEFT = 91,
    IFX_PARAM_STEREO_DELAY_RIGHT = 92,
    IFX_PARAM_XOVER_FREQ_0 = 126,
    IFX_PARAM_XOVER_FREQ_1 = 127,
    IFX_PARAM_XOVER_FREQ_2 = 128,
    IFX_PARAM_LOCK_GLOBAL = 180,
    IFX_PARAM_DELAY_V1 = 181,
    IFX_PARAM_DLY_LINK_V1 = 184,
    IFX_PARAM_NOTE_V1 = 189,
    IFX_PARAM_BPM_MS_MODE_V1 = 190,
    IFX_PARAM_DELAY = 194,
    IFX_PARAM_DLY_LINK_V2 = 202,
    IFX_PARAM_NOTE = 203,
    IFX_PARAM_BPM_MS_MODE = 204,
};

// Subtypes tell the instances of one type apart (numbers only); the ones the engine names.
enum eIFXDSPParamSubType : ULONG
{
    IFX_SUB_NONE = 0,
    IFX_SUB_BB_TAP_1 = 85,
    IFX_SUB_BB_TAP_2 = 86,
    IFX_SUB_DELAY_TAP_1 = 87,
    IFX_SUB_DELAY_TAP_2 = 88,
    // Given where no slot of the asked type exists.
    IFX_SUB_NOT_FOUND = 90,
};

inline constexpr UWORD kFXParameterSlots = 48;
inline constexpr UWORD kFXSlotsPerPage = 24;
inline constexpr ULONG kNumberOfFXProgramTypes = 38; // 0 to 37
inline constexpr ULONG kNumberOfFXProgramRows = 39;  // and the "Mute" row
inline constexpr ULONG kNumberOfFXParameterTypes = 216;
inline constexpr ULONG kNumberOfFXCodeImages = 31;
inline constexpr ULONG kNumberOfFXInitialisations = 31;

// Slot modes: fixed slots use their fixed value in place of the stored one; 0 and 2 (the reverbs)
// both use the stored value.
inline constexpr ULONG kFXSlotModeFixed = 1;

// One parameter slot, 16 bytes. An empty slot is all zero (type 0 "Null").
struct sIFXCCParameter
{
    ULONG mType = IFX_PARAM_NULL; // eIFXDSPParamType
    ULONG mSubType = IFX_SUB_NONE; // eIFXDSPParamSubType
    ULONG mMode = 0;
    ULONG mFixedValue = 0;

    bool IsEmpty() const { return mType == IFX_PARAM_NULL; }
    bool IsFixed() const { return mMode == kFXSlotModeFixed; }
    bool operator==(const sIFXCCParameter& other) const = default;
};

// One program, 416 bytes: slots 0 to 23 (24 to 47 are the extended page).
struct sIFXProgramDefinition
{
    ULONG mProgramType = 0;
    char mName[20] = {};
    ULONG mCodeIndex = 0;
    ULONG mInitIndex = 0;
    sIFXCCParameter mSlots[kFXSlotsPerPage] = {};
};

// One parameter type, 24 bytes.
struct sIFXDSPParameterType
{
    ULONG mType = 0;
    char mName[12] = {}; // may end in blanks; not unique
    UWORD mMinimum = 0;
    UWORD mMaximum = 0;
    ULONG mFormat = 0; // a value format of the user controls (0 to 23 used)
};

class cFXProgramDefine
{
public:
    cFXProgramDefine() = delete;

    // Program types above 38 and parameter types above 215 are reported; they give the empty
    // "Mute" program and the "Null" type.
    static sIFXProgramDefinition GetProgramDefinition(ULONG programType);
    static ULONG GetProgramCodeIndex(ULONG programType);
    static ULONG GetProgramInitIndex(ULONG programType);
    // The extended page (slots 24 to 47) of programs 18, 28, 29, 30 and 32; empty slots otherwise.
    static std::array<sIFXCCParameter, kFXSlotsPerPage> GetExtendedParameters(ULONG programType);
    // Slot 0 to 47; any other slot is empty.
    static sIFXCCParameter GetParameter(ULONG programType, UWORD slot);
    static sIFXDSPParameterType GetParameterType(ULONG parameterType);
    static sIFXDSPParameterType GetSlotParameterType(ULONG programType, UWORD slot);
    // The lowest slot whose type and subtype match; none is reported and gives 0.
    static UBYTE GetParameterIndex(ULONG programType, ULONG parameterType, ULONG subType);
    static bool HasParameter(ULONG programType, ULONG parameterType, ULONG subType);
    // The seven types carrying plain 16-bit numbers, which panels drive by delta.
    static bool IsLargeParameterType(ULONG parameterType);
    static bool IsLargeParameter(const sIFXCCParameter& parameter)
    {
        return IsLargeParameterType(parameter.mType);
    }
    // trunc((value - 32768) / 16) x 0.5: a step value in half decibels.
    static float ParameterValueToDB(UWORD value);
    // maximum above the maximum, else the value above the minimum, else the minimum.
    static UWORD LimitValue(long value, UWORD minimum, UWORD maximum);
    // The effect type row of the program (programs above 37 give "Empty Rack").
    static sFXUnitType GetFXUnitType(ULONG programType);
    // The program's name as text (at most 19 characters).
    static const char* GetProgramName(ULONG programType);
};
