// Where the effect programs plug into the FX manager: per constant initialisation (0 to 30) its
// equaliser presets and the routine that writes the program's fixed words after its code is
// loaded, and per program type the parameter processor that turns a changed slot into DSP words.
// The families' own initialisations and processors are in fxeffecthandlers.h.
#pragma once

#include "net/core/vxtypes.h"

class cFXManagerDriver;
class cFXManagerNetObject;
struct sIFXCCParameter;

// One equaliser band setting: gain (offset binary, 1/256 dB), frequency code, width (1/256) and
// filter type (eFXBiquadType 0 to 16).
struct sFXPEQBand
{
    UWORD mGain = 0x8000;
    UWORD mFrequency = 0x8F63;
    UWORD mWidth = 256;
    ULONG mType = 0;

    bool operator==(const sFXPEQBand& other) const = default;
};

inline constexpr UBYTE kFXPresetBands = 8;

using tFXConstIni = void (*)(cFXManagerDriver& driver);
using tFXParameterProcessor = void (*)(cFXManagerNetObject& manager, const sIFXCCParameter& parameter);

struct sFXInitialisation
{
    const char* mName;
    // Eight preset bands loaded before the constant initialisation, or null.
    const sFXPEQBand* mPresets;
    // Only bands 0 and 1 of the presets are loaded (the gated reverbs).
    bool mTwoBandsOnly;
    tFXConstIni mConstIni;
};

// The initialisation `index` (0 to 30); null for any other.
const sFXInitialisation* FXInitialisation(ULONG index);

// The parameter processor of an active program type; null for the programs without one (0, 1, 18,
// 19, 22, 23, 24). `known` is false for types outside 0 to 37.
tFXParameterProcessor FXParameterProcessor(ULONG programType, bool& known);
