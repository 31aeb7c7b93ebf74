// The distortion and overdrive programs.
#include "model/fx/fxeffecthandlers.h"
#include "model/processing/filterdesign.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <cmath>

namespace {


// The subtypes that go with these types appear as plain numbers below: 69 to 76 for the overdrive
// and 77 to 84 for the distortion. Each function accepts only its own part of that range and
// reports the rest.
enum eDriveType : ULONG
{
    DR_DIST_MODE = 145,
    DR_DIST_EM_FREQ = 147,
    DR_DIST_EM_GAIN = 148,
    DR_DIST_DISTORT = 150,
    DR_DIST_SHELF_FREQ = 151,
    DR_DIST_SHELF_ATT = 152,
    DR_OD_DRIVE = 153,
    DR_OD_BIAS = 154,
    DR_OD_ASYM = 155,
    DR_OD_BYPASS = 156,
    DR_OD_EM_FREQ = 157,
    DR_OD_EM_GAIN = 158,
    DR_OD_FILTER_FREQ = 159,
    DR_OD_FILTER_GAIN = 160,
};


void UnhandledSubType(ULONG subType)
{
    VX_REPORT_ERROR("Unhandled ParameterSubType: %d", static_cast<int>(subType));
}

// The peaking section of (gain dB, frequency Hz) at C+first.. (last output first).
void WritePeaking(const cFXWords& w, ULONG first, double gain, double frequency)
{
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    CalculatePeakingEQCoeffs(gain, frequency, 2.5, 8.0, b0, b1, b2, a1, a2);
    const double outputs[5] = { a2, a1, b2, b1, b0 };
    for (ULONG i = 0; i < 5; ++i)
        w.C(first + i, static_cast<ULONG>(CoefficientToDSPWord(static_cast<float>(outputs[i]))));
}

void DistortionDriveChange(const cFXWords& w, ULONG subType)
{
    // The value is taken before the subtype is checked, so a parameter with an unknown subtype is
    // consumed as well as reported. The other change functions here keep the same order.
    const UWORD mode = w.Take(DR_DIST_MODE, subType);
    if (subType != 77 && subType != 78) {
        UnhandledSubType(subType);
        return;
    }
    constexpr ULONG kModes[4][4] = {
        { kFXWordFullScale, 0xFF800001, 0xFFFFF, 0x17FFFF },
        { kFXWordFullScale, 0xFF800001, 0, 0x17FFFF },
        { 0, 0, 0xFFFFF, 0x7FFFF },
        { 0, 0, 0, 0x7FFFF },
    };
    // A mode above 3 uses the row of mode 0, which keeps the index inside the table.
    const ULONG* words = kModes[mode <= 3 ? mode : 0];
    // Each subtype has four words, 136 to 139 or 140 to 143. They begin right after the 136-word
    // curve that DistortionConstIni loads, and that function puts both start addresses into the
    // pointer table.
    const ULONG first = subType == 77 ? 136 : 140;
    for (ULONG i = 0; i < 4; ++i)
        w.C(first + i, words[i]);
}

void DistortionEmphasisChange(const cFXWords& w, ULONG subType)
{
    const UWORD frequency = w.Take(DR_DIST_EM_FREQ, subType);
    const UWORD gain = w.Take(DR_DIST_EM_GAIN, subType);
    if (subType < 79 || subType > 84) {
        UnhandledSubType(subType);
        return;
    }
    // Subtypes 79 to 84 map to equaliser bands 0 to 5. Bands 6 and 7 belong to
    // DistortionDeEmphasisChange.
    const UBYTE band = static_cast<UBYTE>(subType - 79);
    w.Manager().SetPEQFreq(band, frequency);
    w.Manager().SetPEQGain(band, gain);
}

void DistortionDeEmphasisChange(const cFXWords& w, ULONG subType)
{
    const UWORD frequency = w.Take(DR_DIST_SHELF_FREQ, subType);
    const UWORD gain = w.Take(DR_DIST_SHELF_ATT, subType);
    if (subType != 77 && subType != 78) {
        UnhandledSubType(subType);
        return;
    }
    const UBYTE band = subType == 77 ? 6 : 7;
    w.Manager().SetPEQFreq(band, frequency);
    w.Manager().SetPEQGain(band, gain);
}

void DistortionDistortSwitch(const cFXWords& w, ULONG subType)
{
    const bool on = w.Take(DR_DIST_DISTORT, subType) != 0;
    if (subType != 77 && subType != 78) {
        UnhandledSubType(subType);
        return;
    }
    const ULONG table = subType == 77 ? 0 : 4;
    const ULONG gain = subType == 77 ? 8 : 12;
    // The two words move in opposite directions: on takes the first to 8191, about a thousandth of
    // full scale, and the second to one half; off puts the first at full scale and the second at
    // one sixteenth. Which of them goes through C and which through CYX also swaps.
    if (on) {
        w.CYX(table, 8191);
        w.C(gain, 0x400000);
    } else {
        w.C(table, kFXWordFullScale);
        w.CYX(gain, 0x80000);
    }
}

// Halves the drive in dB, at 256 units per dB: 3072 (+12 dB) becomes 1536 (+6 dB). Results below
// -3072, or -12 dB, are held at 0x200000, a quarter of full scale, which is about that same level.
ULONG HalfDriveWord(SWORD drive)
{
    const UWORD offset = SWORDToUWORD(drive);
    const float half = (static_cast<float>(offset) - 32768.0f) * 0.5f;
    const SWORD level = static_cast<SWORD>(static_cast<int>(std::trunc(half)));
    if (level < -3072)
        return 0x200000;
    return FXGainWord(level);
}

void OverdriveMultiplierChange(const cFXWords& w, ULONG subType)
{
    const SWORD drive = UWORDToSWORD(w.Take(DR_OD_DRIVE, subType));
    const bool bypass = w.Take(DR_OD_BYPASS, subType) != 0;
    if (subType != 69 && subType != 70) {
        UnhandledSubType(subType);
        return;
    }
    // Each subtype owns five consecutive words: drive, bias, asymmetry, the bypass switch and a
    // level. ProcessOverdriveParameters relies on this layout when it writes bias to 1 or 6 and
    // asymmetry to 2 or 7.
    const ULONG base = subType == 69 ? 0 : 5;
    w.C(base, FXGainWord(drive));
    w.C(base + 3, bypass ? kFXWordFullScale : 0);
    // The level follows half the drive only while bypass is on; otherwise it rests at the fixed
    // quarter of full scale. A drive change therefore has to rewrite it too.
    w.C(base + 4, bypass ? HalfDriveWord(drive) : 0x200000);
}

void OverdriveEmphasisChange(const cFXWords& w, ULONG subType)
{
    const UWORD f = w.Take(DR_OD_EM_FREQ, subType);
    const UWORD g = w.Take(DR_OD_EM_GAIN, subType);
    cFXManagerNetObject& m = w.Manager();
    // The opposite gain is needed in two forms, in dB for WritePeaking and as a parameter word for
    // SetPEQGain. With g = 0x8600, which is +6 dB, they are -6.0 and the word for -1536.
    const double negatedDB = -(static_cast<double>(g) - 32768.0) / 256.0;
    const UWORD negated = SWORDToUWORD(static_cast<SWORD>(-(static_cast<int>(g) - 0x8000)));
    auto band = [&m, f](UBYTE index, UWORD gain) {
        m.SetPEQFreq(index, f);
        m.SetPEQGain(index, gain);
    };
    // Each working subtype sets one section with the gain and a second one with the opposite gain
    // at the same frequency. For 71 and 74 the second is equaliser band 7 or 5; for 72 and 75 it
    // is written as coefficients at words 16 or 21. Subtypes 73 and 76 are valid but have no
    // section, so their values are just consumed.
    switch (subType) {
    case 71:
        band(0, g);
        band(7, negated);
        break;
    case 74:
        band(2, g);
        band(5, negated);
        break;
    case 72:
        band(1, g);
        WritePeaking(w, 16, negatedDB, UWORDToFrequency(f));
        break;
    case 75:
        band(3, g);
        WritePeaking(w, 21, negatedDB, UWORDToFrequency(f));
        break;
    case 73:
    case 76:
        break;
    default:
        UnhandledSubType(subType);
        break;
    }
}

void OverdriveFiltersChange(const cFXWords& w, ULONG subType)
{
    const UWORD f = w.Take(DR_OD_FILTER_FREQ, subType);
    const UWORD g = w.Take(DR_OD_FILTER_GAIN, subType);
    // Start words for subtypes 71 to 76. Every section takes five words, so together the six fill
    // 32 to 61 without gaps, with 74 to 76 placed before 71 to 73.
    constexpr ULONG kWords[6] = { 47, 52, 57, 32, 37, 42 };
    if (subType < 71 || subType > 76) {
        UnhandledSubType(subType);
        return;
    }
    WritePeaking(w, kWords[subType - 71], (static_cast<double>(g) - 32768.0) / 256.0, UWORDToFrequency(f));
}

} // namespace

void DistortionConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), w.Buffer(2), w.Buffer(5), w.Buffer(2) + 1024, w.Buffer(3),
                 w.Buffer(4), w.CAddr(136), w.CAddr(140), w.Buffer(2) + 2048, w.Buffer(2) + 4096,
                 w.Buffer(5) + 512, w.Buffer(2) + 5120 });
    // Loads sin(pi b) / (pi b) at four points per unit, for b from -17 to 16.75. At i = 68, b is
    // exactly 0 and the quotient would be 0 / 0, so its limit, full scale, is written instead. The
    // exact comparison works because multiples of 0.25 have no rounding error.
    for (ULONG i = 0; i < 136; ++i) {
        const double b = 0.25 * i - 17.0;
        const ULONG word = b == 0.0 ? kFXWordFullScale
                                    : static_cast<ULONG>(static_cast<SLONG>(
                                          std::trunc(std::sin(b * kFXPi) / (b * kFXPi) * 8388607.0)));
        w.CYX(i, word);
    }
}

void OverdriveConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(0);
    // The table points at C words 16 and 32, the starts of the coefficient areas that
    // OverdriveEmphasisChange and OverdriveFiltersChange fill. Moving either area means changing
    // both places.
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), w.CAddr(16), w.CAddr(32), 0, w.Buffer(3), w.Buffer(4) });
}

void ProcessDistortionParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case DR_DIST_MODE:
        DistortionDriveChange(w, parameter.mSubType);
        break;
    // Frequency and gain share one handler, which takes both, so a change of either sets the band
    // from a complete pair.
    case DR_DIST_EM_FREQ:
    case DR_DIST_EM_GAIN:
        DistortionEmphasisChange(w, parameter.mSubType);
        break;
    case DR_DIST_DISTORT:
        DistortionDistortSwitch(w, parameter.mSubType);
        break;
    case DR_DIST_SHELF_FREQ:
    case DR_DIST_SHELF_ATT:
        DistortionDeEmphasisChange(w, parameter.mSubType);
        break;
    default:
        VX_REPORT_ERROR("No distortion parameters handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}

void ProcessOverdriveParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case DR_OD_DRIVE:
    case DR_OD_BYPASS:
        OverdriveMultiplierChange(w, parameter.mSubType);
        break;
    case DR_OD_BIAS: {
        const SWORD bias = UWORDToSWORD(w.Take(DR_OD_BIAS, parameter.mSubType));
        if (parameter.mSubType == 69 || parameter.mSubType == 70)
            w.C(parameter.mSubType == 69 ? 1 : 6, FXGainWord(bias));
        else
            UnhandledSubType(parameter.mSubType);
        break;
    }
    case DR_OD_ASYM: {
        // The asymmetry goes out as the raw parameter value, without the gain conversion that
        // drive and bias pass through.
        const UWORD asym = w.Take(DR_OD_ASYM, parameter.mSubType);
        if (parameter.mSubType == 69 || parameter.mSubType == 70)
            w.C(parameter.mSubType == 69 ? 2 : 7, asym);
        else
            UnhandledSubType(parameter.mSubType);
        break;
    }
    case DR_OD_EM_FREQ:
    case DR_OD_EM_GAIN:
        OverdriveEmphasisChange(w, parameter.mSubType);
        break;
    case DR_OD_FILTER_FREQ:
    case DR_OD_FILTER_GAIN:
        OverdriveFiltersChange(w, parameter.mSubType);
        break;
    default:
        VX_REPORT_ERROR("No Overdrive parameters handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}
