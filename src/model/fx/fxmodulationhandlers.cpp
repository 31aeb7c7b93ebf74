// The modulation programs (flanger, choruses, doubler, tremolo, phaser), the sub-harmonic
// synthesiser, the pitch shifters, the rotary speaker and the dimension chorus.
#include "model/fx/fxeffecthandlers.h"
#include "model/fx/fxvaluelookups.h"
#include "model/processing/filterdesign.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <algorithm>
#include <cmath>

namespace {


// One list serves all programs here, but each processor accepts its own part and drops the rest.
enum eModulationType : ULONG
{
    MD_MOD_LFO_SPEED = 33,
    MD_MOD_LFO_SELECT = 34,
    MD_MOD_LFO_PHASE = 35,
    MD_MOD_PAN_SPEED = 36,
    MD_MOD_PAN_DEPTH = 37,
    MD_MOD_MULTI_VOICE = 38,
    MD_MOD_DEPTH = 39,
    MD_MOD_PREDELAY = 40,
    MD_MOD_WIDTH = 41,
    MD_MOD_REGEN = 42,
    MD_MOD_MODE = 43,
    MD_MOD_TYPE = 44,
    MD_MANUAL_LFO = 47,
    MD_SUB_HARM_LEVEL = 50,
    MD_SUB_HARM_PHASE = 51,
    MD_PHASER_FILTERS = 62,
    MD_PHASER_DEPTH = 63,
    MD_PHASER_OFFSET = 64,
    MD_DISTORT_GAIN = 67,
    MD_PHASER_LFO_SELECT = 68,
    MD_PITCH_CENTS = 80,
    MD_PITCH_SEMITONES = 81,
    MD_PITCH_OCTAVE = 82,
    MD_PITCH_DELAY = 83,
    MD_PITCH_LEVEL = 84,
    MD_PITCH_WIDTH = 85,
    MD_PITCH_LFO_SPEED = 86,
    MD_PITCH_LFO_DEPTH = 87,
    MD_PITCH_LINK = 88,
    MD_PITCH_MOD_ON = 89,
    MD_ROT_SPEED = 98,
    MD_ROT_MAINS_FREQ = 99,
    MD_ROT_MAINS_DEPTH = 100,
    MD_ROT_BALANCE = 101,
    MD_ROT_BACK_PANEL = 102,
    MD_ROT_WIDTH = 103,
    MD_ROT_DEFLECTORS = 104,
    MD_ROT_MICROPHONES = 105,
    MD_ROT_MIC_SEP = 106,
    MD_ROT_MOTOR_STOP = 107,
    MD_ROT_DRIVE = 108,
    MD_ROT_DRIVE_BY = 109,
    MD_DIM_MODE = 214,
    MD_DIM_INSERT = 215,
};

// The step tables (rates, depths, predelays, levels) are shared with the panels.
using namespace fxlookup;



// The words just after these two start addresses are the ones changed later: C1 by the LFO speed
// and C3 by the pan speed.
void OscillatorPairs(const cFXWords& w)
{
    w.Driver().StartOscillator(w.CAddr(0), 2048);
    w.Driver().StartOscillator(w.CAddr(2), 512);
}

// --- Modulation ------------------------------------------------------------------------------------

void StdModLFOSpeed(const cFXWords& w)
{
    // The subtype stored with the parameter tells which program's rate table applies; the value is
    // then taken under that same subtype.
    const ULONG subType = w.Manager().GetParameterSubType(MD_MOD_LFO_SPEED);
    const int step = w.TakeStep(MD_MOD_LFO_SPEED, subType);
    const double* table = nullptr;
    switch (subType) {
    case 19:
        table = kFlangerRate;
        break;
    case 20:
    case 21:
        table = kChorusRate;
        break;
    case 29:
        table = kChorus12Rate;
        break;
    case 38:
        table = kPhaserRate;
        break;
    case 0:
        // The tremolo fixes its speed slot without a variant: it runs at the standard rate
        // below, which is no fault, so nothing is reported.
        w.C(1, 53);
        // 17 is what the formula at the end of this function gives for a rate of 0.05.
        w.P(4, 17);
        return;
    default:
        VX_REPORT_ERROR("no Speed type selected 0x%X", subType);
        w.C(1, 53);
        w.P(4, 17);
        return;
    }
    // The clamp keeps the index within 21 entries, so each table must have at least that many.
    const double f = table[std::clamp(step, 0, 20)];
    w.C(1, FXOscillatorCoefficient(f));
    // 0.000020833333 is 1/48000, so P4 is the rate's share of 2^24 in 1/48000 second steps: a rate
    // of 1.0 gives 349. C1 and P4 express the same rate in two forms and must change together.
    w.P(4, static_cast<ULONG>(std::trunc(f * 2.0 * 8388608.0 * 0.000020833333)));
}

// C5 to C9 form a selection with at most one word open. All five are cleared first, so a bad step
// selects none, while step 2 opens C7. The type is passed in because the phaser has its own
// parameter for this.
void StdModLFOSelector(const cFXWords& w, ULONG type)
{
    const int step = w.TakeStep(type);
    for (ULONG n = 5; n <= 9; ++n)
        w.C(n, 0);
    if (step >= 0 && step <= 4)
        w.C(5 + static_cast<ULONG>(step), kFXWordFullScale);
    else
        VX_REPORT_ERROR("not a LFO selectable type 0x%X", static_cast<unsigned>(step));
}

// Step 0 opens C11 and step 1 opens C12; any other step leaves both closed.
void StdModLFOPhaseSplit(const cFXWords& w)
{
    const int step = w.TakeStep(MD_MOD_LFO_PHASE);
    w.C(11, 0);
    w.C(12, 0);
    if (step == 0 || step == 1)
        w.C(step == 0 ? 11 : 12, kFXWordFullScale);
    else
        VX_REPORT_ERROR("LFO phase split mode not selectable type 0x%X", static_cast<unsigned>(step));
}

// The control works backwards and on a square curve: 0 gives full scale, 128 gives a quarter
// (2097151) and 256 gives zero. Larger words are cut to 256, since the square would otherwise rise
// again.
void StdModManualLFOChange(const cFXWords& w)
{
    const double v = std::min<UWORD>(w.Take(MD_MANUAL_LFO), 256);
    const double x = 1.0 - v / 256.0;
    w.C(10, static_cast<ULONG>(std::trunc(x * x * 8388607.0)));
}

void StdModPanChange(const cFXWords& w)
{
    const int rate = w.TakeStep(MD_MOD_PAN_SPEED);
    const SWORD depth = UWORDToSWORD(w.Take(MD_MOD_PAN_DEPTH));
    w.C(3, FXOscillatorCoefficient(FXTableEntry(kPanRate, rate)));
    // The depth is negated before the gain conversion, and the result taken from full scale. A
    // depth of -32768 is raised to -32767 first, because its negation would not fit a signed
    // 16-bit word.
    w.C(4, kFXWordFullScale - FXGainWord(static_cast<SWORD>(-std::max<int>(depth, -32767))));
}

// C14 to C17 are written as a group. 0x600000 is 0.75 of full scale.
void StdModMultiVoice(const cFXWords& w)
{
    const int mode = w.TakeStep(MD_MOD_MULTI_VOICE);
    switch (mode) {
    case 0:
        w.CList(14, { kFXWordFullScale, 0, kFXWordFullScale, 0 });
        break;
    case 1:
        w.CList(14, { 0x600000, 0x600000, 0x600000, 0x600000 });
        break;
    default:
        VX_REPORT_ERROR("not a voice mode type 0x%X", static_cast<unsigned>(mode));
        break;
    }
}

// Band 0 becomes a low shelf and band 1 a high shelf. The types are set before the gains so that a
// new gain does not act through the previous filter type. The width is left alone, as shelves do
// not use it.
void FlangerBands(cFXManagerNetObject& m, UWORD gain0, UWORD frequency0, UWORD gain1)
{
    m.SetPEQType(0, 1);
    m.SetPEQGain(0, gain0);
    m.SetPEQFreq(0, frequency0);
    m.SetPEQType(1, 2);
    m.SetPEQGain(1, gain1);
    m.SetPEQFreq(1, 47406);
}

// Depth, predelay and width are reread together whichever of them changed, because the pointers at
// the end are sums of all three.
void StdModDelayPtrs(const cFXWords& w)
{
    cFXManagerNetObject& m = w.Manager();
    const ULONG depthSub = m.GetParameterSubType(MD_MOD_DEPTH);
    const ULONG predelaySub = m.GetParameterSubType(MD_MOD_PREDELAY);
    const ULONG widthSub = m.GetParameterSubType(MD_MOD_WIDTH);
    const int depthStep = w.TakeStep(MD_MOD_DEPTH, depthSub);
    const int predelayStep = w.TakeStep(MD_MOD_PREDELAY, predelaySub);
    const int widthStep = w.TakeStep(MD_MOD_WIDTH, widthSub);

    // This depth stands if the subtype is unknown, so the pointers below still get defined values.
    ULONG d = 14;
    switch (depthSub) {
    case 16:
        d = FXTableEntry(kFlangerDepth, depthStep);
        break;
    case 17:
        d = FXTableEntry(kChorusDepth, depthStep);
        break;
    case 18:
        d = FXTableEntry(kDoublerDepth, depthStep);
        break;
    case 30:
        d = FXTableEntry(kChorus12Depth, depthStep);
        break;
    default:
        VX_REPORT_ERROR("no depth type selected 0x%X", depthSub);
        break;
    }
    const ULONG c = d / 2;
    w.C(13, d);

    // These starting values remain for an unknown predelay subtype. Subtype 28 is the one case
    // that also changes f and g.
    ULONG b = 480, f = 480, g = 520;
    switch (predelaySub) {
    case 22:
        // The flanger's steps count from 1, and each valid one also sets the two shelves. Any
        // other step reports, uses 19 and leaves the shelves alone.
        switch (predelayStep) {
        case 1:
            b = 12;
            FlangerBands(m, 0x7600, 42798, 0x8000);
            break;
        case 2:
            b = 8;
            FlangerBands(m, 0x7600, 26007, 0x7600);
            break;
        case 3:
            b = 7;
            FlangerBands(m, 0x8000, 32098, 0x8000);
            break;
        default:
            VX_REPORT_ERROR("no flanger predelay defined for Param = %d", predelayStep);
            b = 19;
            break;
        }
        break;
    case 23:
        b = 384;
        break;
    case 24:
        b = FXTableEntry(kDoublerPredelay, predelayStep);
        break;
    case 28:
        b = 72;
        f = 48;
        g = 72;
        break;
    default:
        VX_REPORT_ERROR("no pre delay type selected 0x%X", predelaySub);
        break;
    }

    const ULONG u = fxlookup::ModWidthSamples(widthSub, widthStep);
    // With predelay subtype 23 (b = 384), a depth of 14 (c = 7) and a width of 10 samples, P9 is
    // 384, P17 is 391, P13 is 394 and P18 is 401. So P17 and P18 lie half a depth beyond P9 and
    // P13.
    w.P(9, b);
    w.P(11, f);
    w.P(17, b + c);
    w.P(13, b + u);
    w.P(15, g);
    w.P(18, b + u + c);
}

void StdModRegenChange(const cFXWords& w)
{
    const ULONG subType = w.Manager().GetParameterSubType(MD_MOD_REGEN);
    const int step = w.TakeStep(MD_MOD_REGEN, subType);
    // Subtype 33 keeps its regeneration in C17, the others in C20. Steps below 1 use entry 1, so
    // entry 0 is not reached.
    w.C(subType == 33 ? 17 : 20, FXGainWord(FXTableEntry(kModRegeneration, std::max(step, 1))));
}

void StdModModeType(const cFXWords& w)
{
    const int mode = w.TakeStep(MD_MOD_MODE);
    // The type has no effect on the words; it is taken if present and its value ignored.
    if (w.Has(MD_MOD_TYPE))
        w.Take(MD_MOD_TYPE);
    switch (mode) {
    case 0:
        // C20 is skipped here, so the regeneration that StdModRegenChange may have put there
        // survives. Modes 1 and 2 set it to zero. 0x5A8279 is full scale divided by the square
        // root of 2.
        w.C(18, kFXWordFullScale);
        w.C(19, 0);
        w.C(21, 0x5A8279);
        break;
    case 1:
        w.CList(18, { 0, kFXWordFullScale, 0, kFXWordFullScale });
        break;
    case 2:
        w.CList(18, { 0, kFXWordFullScale, 0, 0x5A8279, 0x5A8279 });
        break;
    default:
        VX_REPORT_ERROR("not a mod mode type 0x%X", static_cast<unsigned>(mode));
        break;
    }
}

// Depth and offset share one range: e + 2|f| should not pass 512. Any excess is split evenly, half
// taken from e and a quarter from f, which counts double. With depth 400 and offset 156, f is 100
// and the sum 600; the excess of 88 lowers f to 78 and e to 356, and 356 + 156 is 512 again.
void PhaserDepthChange(const cFXWords& w)
{
    float e = static_cast<float>(w.TakeStep(MD_PHASER_DEPTH));
    float f = 256.0f - static_cast<float>(w.TakeStep(MD_PHASER_OFFSET));
    float s = e + 2.0f * std::fabs(f);
    if (s > 512.0f) {
        s -= 512.0f;
        // The sign follows f, so a negative offset is also moved towards zero.
        f -= 0.25f * (f < 0 ? -s : s);
        e -= static_cast<float>(static_cast<SWORD>(static_cast<int>(std::trunc(s * 0.5f))));
    }
    // Both scales reach 2^23 at their limits: 512 * 16384 for e and 256 * 32768 for f. That is why
    // f counts twice in the sum above.
    w.C(13, FXSignedWord(static_cast<long>(std::trunc(e * 16384.0f))));
    w.C(14, FXSignedWord(static_cast<long>(std::trunc(f * 32768.0f))));
}

// --- Pitch ---------------------------------------------------------------------------------------------

constexpr ULONG kVoices[2] = { 55, 56 };

// The word is the pitch ratio less one, in units of 1/8192: 0 cents gives 0, 1200 cents gives 8192
// and -1200 cents gives -4096.
ULONG PitchWord(double cents)
{
    return FXSignedWord(static_cast<long>(std::trunc((std::pow(2.0, cents / 1200.0) - 1.0) * 8192.0)));
}

// Both voices are computed on each change, because the link lets voice 55 determine the ratio of
// voice 56 as well.
void PitchShiftPitchChange(const cFXWords& w)
{
    ULONG ratio[2];
    ULONG modulation[2];
    for (int v = 0; v < 2; ++v) {
        const ULONG voice = kVoices[v];
        // The cents word is centred on 0x8000, so 0x8032 means +50. With octave 1 and 3 semitones
        // the total is 1200 + 300 + 50 = 1550 cents.
        const int cents = static_cast<int>(w.Take(MD_PITCH_CENTS, voice)) - 0x8000;
        const int n = static_cast<SWORD>(1200 * w.TakeStep(MD_PITCH_OCTAVE, voice) + 100 * w.TakeStep(MD_PITCH_SEMITONES, voice)
                                         + cents);
        ratio[v] = PitchWord(n);
        const int depth = w.TakeStep(MD_PITCH_LFO_DEPTH, voice);
        // The depth is a percentage of the fine cents alone, not of octave or semitones: 50 cents
        // at depth 40 gives 20. With modulation off the word is 0, since PitchWord(0) is 0.
        const int m = w.TakeSwitch(MD_PITCH_MOD_ON, voice) ? cents * depth / 100 : 0;
        modulation[v] = PitchWord(m);
    }
    const bool link = w.TakeSwitch(MD_PITCH_LINK);
    w.P(50, ratio[0]);
    // The link copies the ratio only; each voice keeps its own modulation word.
    w.P(51, link ? ratio[0] : ratio[1]);
    w.C(70, modulation[0]);
    w.C(73, modulation[1]);
}

// Subtypes 55 and 56 become 0 and 1. On -1 the callers still take the parameter's value but write
// nothing.
int VoiceIndex(ULONG subType)
{
    if (subType == 55 || subType == 56)
        return static_cast<int>(subType - 55);
    VX_REPORT_ERROR("unhandled ParameterSubType: %d", static_cast<int>(subType));
    return -1;
}

// --- Rotary speaker --------------------------------------------------------------------------------------

void WriteFilter(const cFXWords& w, ULONG first, const double outputs[5], bool single)
{
    // The order is reversed, c5 first and c1 last, as in the transfer of the equaliser bands.
    for (int i = 0; i < 5; ++i) {
        // With single set, the value is rounded to float first, which can change the lowest bits
        // of the resulting word.
        const double value = single ? static_cast<double>(static_cast<float>(outputs[4 - i])) : outputs[4 - i];
        w.CYX(first + static_cast<ULONG>(i), static_cast<ULONG>(CoefficientToDSPWord(value)));
    }
}

// Five filters of five words each lie end to end: the three all-passes at 119, 124 and 129, the
// first order one at 134 and the shelf at 139. RotaryConstIni hands the DSP the address of word
// 119, so moving a block means changing that pointer as well.
void RotaryFilters(const cFXWords& w)
{
    double c[5];
    ULONG first = 119;
    for (double frequency : { 1500.0, 2000.0, 3000.0 }) {
        CalculateSecondOrderAllPassCoeffs(9.0, frequency, c[0], c[1], c[2], c[3], c[4]);
        WriteFilter(w, first, c, true);
        first += 5;
    }
    CalculateFirstOrderAllPassCoeffs(3500.0, c[0], c[1], c[2], c[3], c[4]);
    WriteFilter(w, 134, c, false);
    CalculateHighShelfCoeffs(-15.0, 5500.0, 8.0, c[0], c[1], c[2], c[3], c[4]);
    WriteFilter(w, 139, c, false);
}

void RotarySpeedChange(const cFXWords& w)
{
    const double rate = FXTableEntry(kRotorRate, w.TakeStep(MD_ROT_SPEED));
    const bool stopped = w.TakeSwitch(MD_ROT_MOTOR_STOP);
    // The factor is 2 pi / 48000, so this is the sine of the angle turned in one of 48000 steps
    // per second.
    const float s = static_cast<float>(std::sin(rate * 0.00013089969391666666));
    // A rate of 1.0 gives 1124418. The rate is written even when the motor is stopped; P0 alone
    // says whether it runs.
    w.P(1, static_cast<ULONG>(static_cast<long long>(std::trunc(static_cast<double>(s) * 1024.0 * 8388608.0)) - 1));
    w.P(0, stopped ? 0 : 1);
    if (!stopped) {
        // 112440 is what the formula above gives for a rate of 0.1. Stopping leaves P2 and P5 as
        // they are.
        w.P(2, 112440);
        w.P(5, 112440);
    }
}

// Step 20 is the centre with both sides at full scale; moving away lowers one side and keeps the
// other full. Step 5 gives C26 a quarter (2097152), and step 30 gives C27 a half, since 40 - 30 =
// 10 and 10 * 0.05 = 0.5.
void RotaryBalanceChange(const cFXWords& w)
{
    const int step = std::clamp(w.TakeStep(MD_ROT_BALANCE), 0, 40);
    const auto balance = [](int index) {
        // At the ends the quieter side gets 0.01 (83886) and not zero, so it is still faintly
        // present.
        const double v = index == 0 ? 0.01 : 0.05 * index;
        return static_cast<ULONG>(std::trunc(v * 8388608.0));
    };
    if (step < 20) {
        w.C(26, balance(step));
        w.C(27, kFXWordFullScale);
    } else if (step > 20) {
        w.C(26, kFXWordFullScale);
        w.C(27, balance(40 - step));
    } else {
        w.C(26, kFXWordFullScale);
        w.C(27, kFXWordFullScale);
    }
}

void RotaryDriveChange(const cFXWords& w)
{
    const int drive = w.TakeStep(MD_ROT_DRIVE);
    // Any step but 1 selects the undriven set: a single first word and six zeros, which clear what
    // an earlier drive setting left in C31 to C36.
    if (w.TakeStep(MD_ROT_DRIVE_BY) != 1) {
        w.CList(30, { 0xC0000, 0, 0, 0, 0, 0, 0 });
        return;
    }
    // The weights are powers of two that grow with the drive. They multiply the coefficients of
    // Chebyshev polynomials: r goes with 4x^3 - 3x, u with 16x^5 - 20x^3 + 5x, m with 2x^2 - 1 and
    // t with 8x^4 - 8x^2 + 1. Changing one factor in the list below breaks that pattern.
    const float l = static_cast<float>(drive) / 100.0f;
    const double m = std::pow(2.0, 4.0 * l - 42.0);
    const double r = std::pow(2.0, 2.0 * l - 22.0);
    const double t = std::pow(2.0, 6.0 * l - 62.0);
    const double u = std::pow(2.0, 2.0 * l - 23.0);
    const auto word = [](double value) {
        // The factor 0.125 leaves room for coefficients up to eight times 1.0: a value of 1.0
        // becomes 0x100000. On that scale the undriven 0xC0000 is 0.75.
        return FXSignedWord(static_cast<long>(std::trunc(value * 0.125 * 8388608.0)));
    };
    w.CList(30, { word(1.0 - 3.0 * r + 5.0 * u), word(2.0 * m - 8.0 * t), word(4.0 * r - 20.0 * u), word(8.0 * t),
                  word(16.0 * u), 0, word(m - t) });
}

} // namespace

// --- Constant initialisations ----------------------------------------------------------------------------

void ModulationConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    driver.WriteStandardPointerTable();
    w.PList(0, { 0, kFXWordFullScale, 0, kFXWordFullScale, 512, 0x400000, 512, 0, 512, 256, 0, 48, 0, 336, 0, 48, 0, 0, 0 });
    OscillatorPairs(w);
    // These defaults match handler settings: C5 open is LFO selector step 0, C12 open is phase
    // split step 1, C14 to C17 are voice mode 0, and C18 to C20 are those of mode 2.
    w.CList(4, { 0x10000, kFXWordFullScale, 0, 0, 0, 0, 0, 0, kFXWordFullScale, 0, kFXWordFullScale, 0, kFXWordFullScale, 0, 0, kFXWordFullScale, 0, 5931584, 5931584, 0 });
}

// The list ends at C11, and with C10 at full scale it starts like a manual LFO value of 0. C5 open
// means LFO selector step 0.
void TremoloConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    driver.WriteStandardPointerTable();
    w.PList(0, { 0, kFXWordFullScale, 0, kFXWordFullScale, 512, 0x400000, 512, 0, 512 });
    OscillatorPairs(w);
    w.CList(4, { 0x10000, kFXWordFullScale, 0, 0, 0, 0, kFXWordFullScale, 0 });
}

// The phaser starts with C8 open, which is LFO selector step 3, and with C13 and C14 at zero until
// PhaserDepthChange writes them. P9 and P10 are the two gains of MD_DISTORT_GAIN, P11 and P12 the
// two filter words.
void PhaserConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    driver.WriteStandardPointerTable();
    w.PList(0, { 0, kFXWordFullScale, 0, kFXWordFullScale, 512, 0x400000, 512, 0, 512, 0x100000, kFXWordFullScale, 16, 16, 0, 0, 0, 0, 0, 0 });
    OscillatorPairs(w);
    w.CList(4, { 0x10000, 0, 0, 0, kFXWordFullScale, 0, 0, 0, kFXWordFullScale, 0, 0, 0x7D8000, 0, 0x400000, 0, 0, 0, 0, 0, 0 });
}

// C0 starts as in phase 0: 0x800000 is -1.0 as a 24-bit fraction. Both levels, C2 and C3, are zero
// until a parameter is processed.
void SubHarmonicConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), 0, 0, w.Buffer(3), w.Buffer(4), 0, 0 });
    w.PList(0, { 0, 0, 0, 0 });
    w.CList(0, { 0x800000, 0xC50000, 0, 0 });
}

// The two voices have parallel words: P2 and P26 for the delay, C64 and C65 for the level, and
// oscillators at C68 and C71. The words after each oscillator start take its speed (C69, C72) and
// its modulation depth (C70, C73).
void PitchShiftConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), w.Buffer(5), w.Buffer(1), w.Buffer(3), w.Buffer(4), w.Buffer(2),
                 w.Buffer(2) + 8192, w.Buffer(6), w.Buffer(6) + 2048 });
    const ULONG minusOne = static_cast<ULONG>(-1);
    w.PList(2, { 0, minusOne, 256 });
    w.C(64, kFXWordFullScale);
    w.PList(26, { 0, minusOne, 256 });
    w.C(65, kFXWordFullScale);
    for (ULONG n : { 11u, 35u, 12u, 13u, 36u, 37u })
        w.P(n, 0);
    w.C(66, kFXWordFullScale);
    w.C(67, 0);
    w.P(48, 0);
    w.P(49, kFXWordFullScale);
    driver.StartOscillator(w.CAddr(68), 2048);
    w.P(52, 0);
    w.P(53, kFXWordFullScale);
    driver.StartOscillator(w.CAddr(71), 2048);
    // This is the rising half of a raised cosine. Dividing by 65 keeps the last entry (i = 63) at
    // about 0.998; a value of 1.0 would become 0x800000, which reads as -1.0 in 24 bits. The 64
    // words end just below the level at C64.
    for (ULONG i = 0; i < 64; ++i)
        w.CYX(i, static_cast<ULONG>(std::trunc((1.0 - std::cos(i * kFXPi / 65.0)) / 2.0 * 8388608.0)));
}

void RotaryConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), w.CAddr(119), w.Buffer(1), w.Buffer(2), w.Buffer(3), w.Buffer(4),
                 w.Buffer(5), w.Buffer(2) + 8192, w.Buffer(2) + 8256, w.Buffer(6), w.Buffer(6) + 2048, w.PAddr(29) });
    // P0 = 0 is the stopped motor, P15 and P16 are microphone step 1, P17 is the back panel on,
    // and P18 = 0 is the deflectors on, which agrees with the 29 in C17 below. A change to one
    // default should keep such pairs in step.
    w.PList(0, { 0, 2048, 2048, 896, 2048, 2048, 128, 2048, 0, kFXWordFullScale, 0, kFXWordFullScale, 0, kFXWordFullScale, 0, kFXWordFullScale, 0, kFXWordFullScale, 0, 256, 0, 256, 0,
                 448, 0, 48, 0, 0, 0 });
    driver.StartOscillator(w.CAddr(0), 2048);
    driver.StartOscillator(w.CAddr(2), 2048);
    w.C(4, kFXWordFullScale);
    driver.StartOscillator(w.CAddr(5), 2048);
    // C26 and C27 at full scale are the centred balance. The drive words C30 to C36 are not part
    // of this list.
    w.CList(7, { 0x2CCCCC, 0x266666, kFXWordFullScale, 0, 0, 0, 0, 0, kFXWordFullScale, 0, 29, 29, 0, kFXWordFullScale, 0, 0, kFXWordFullScale, 0, 0x5A8240, kFXWordFullScale, kFXWordFullScale,
                 kFXWordFullScale, 0 });
    w.C(37, 0);
    RotaryFilters(w);
}

void DimensionConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), w.Buffer(6), w.Buffer(1), w.Buffer(2), w.Buffer(3), w.Buffer(4),
                 w.Buffer(5), 0, 0, 0, 0, 0 });
    w.PList(0, { 279, 0, 279, 0x800000, 279, 384, 17, 384, 17, 2465202, static_cast<ULONG>(-8), 8, 0xFFD730E8,
                 0x100000, 466033, 2941255, static_cast<ULONG>(-8), 8, 4001890 });
    // C3 at full scale is the state that MD_DIM_INSERT gives when switched off.
    w.CList(0, { 240, 2726297, 2726297, kFXWordFullScale, 0xFFC66667, 3774873, 0, 0 });
}

// --- Processors ---------------------------------------------------------------------------------------------

void ProcessStdModParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case MD_MOD_LFO_SPEED:
        StdModLFOSpeed(w);
        break;
    case MD_MOD_LFO_SELECT:
    case MD_PHASER_LFO_SELECT:
        StdModLFOSelector(w, parameter.mType);
        break;
    case MD_MOD_LFO_PHASE:
        StdModLFOPhaseSplit(w);
        break;
    case MD_MANUAL_LFO:
        StdModManualLFOChange(w);
        // The phase split is refreshed along with the manual LFO, but only if that parameter is
        // present, so nothing missing is taken.
        if (w.Has(MD_MOD_LFO_PHASE))
            StdModLFOPhaseSplit(w);
        break;
    case MD_MOD_PAN_SPEED:
    case MD_MOD_PAN_DEPTH:
        StdModPanChange(w);
        break;
    case MD_MOD_MULTI_VOICE:
        StdModMultiVoice(w);
        break;
    case MD_MOD_DEPTH:
    case MD_MOD_PREDELAY:
    case MD_MOD_WIDTH:
        StdModDelayPtrs(w);
        break;
    case MD_MOD_REGEN:
        StdModRegenChange(w);
        break;
    case MD_MOD_MODE:
    case MD_MOD_TYPE:
        // A type that arrives without a mode has nothing to act on, so it is dropped instead of
        // entering StdModModeType, which takes a mode.
        if (w.Has(MD_MOD_MODE))
            StdModModeType(w);
        else
            w.Drop(parameter);
        break;
    case MD_PHASER_FILTERS: {
        const int step = w.TakeStep(MD_PHASER_FILTERS, parameter.mSubType);
        // The step becomes an odd number: 4 gives 7. Subtype 34 sets P11 and 35 sets P12; another
        // subtype has its value taken without any write or report.
        const ULONG word = static_cast<UWORD>(2 * step - 1);
        if (parameter.mSubType == 34 || parameter.mSubType == 35)
            w.P(parameter.mSubType == 34 ? 11 : 12, word);
        break;
    }
    case MD_PHASER_DEPTH:
    case MD_PHASER_OFFSET:
        PhaserDepthChange(w);
        break;
    case MD_DISTORT_GAIN: {
        // Subtype 36 sets P9 and 37 sets P10.
        const SWORD gain = UWORDToSWORD(w.Take(MD_DISTORT_GAIN, parameter.mSubType));
        if (parameter.mSubType == 36 || parameter.mSubType == 37)
            w.P(parameter.mSubType == 36 ? 9 : 10, FXGainWord(gain));
        break;
    }
    default:
        VX_REPORT_ERROR("no std mod params handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}

void ProcessSubHarmonicSynthParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    // The type is checked first because everything below rereads both levels and the phase,
    // whichever of them changed.
    if (parameter.mType != MD_SUB_HARM_LEVEL && parameter.mType != MD_SUB_HARM_PHASE) {
        VX_REPORT_ERROR("no sub harmonic params handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        return;
    }
    // Steps below 1 use entry 1, so entry 0 of the table is not used.
    SWORD a = FXTableEntry(kSubHarmonicLevel, std::max(1, w.TakeStep(MD_SUB_HARM_LEVEL, 31)));
    const SWORD b = FXTableEntry(kSubHarmonicLevel, std::max(1, w.TakeStep(MD_SUB_HARM_LEVEL, 32)));
    const int phase = w.TakeStep(MD_SUB_HARM_PHASE);
    if (phase == 0) {
        w.C(0, 0x800000);
        manager.SetPEQFreq(5, 14966);
    } else if (phase == 1) {
        w.C(0, kFXWordFullScale);
        manager.SetPEQFreq(5, 19028);
        // Phase 1 replaces level 31 with the lowest gain used here. The taken level has no effect
        // in this phase, but applies again once phase 0 is processed.
        a = -32767;
    } else {
        // An unknown phase leaves C0 and band 5 alone; the two levels are still written.
        VX_REPORT_ERROR("phase type not selectable type 0x%X", static_cast<unsigned>(phase));
    }
    w.C(2, FXGainWord(a));
    w.C(3, FXGainWord(b));
}

void ProcessPitchShiftParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    // These parameters return before VoiceIndex is called, because link and width belong to no
    // single voice and their subtype would be reported as unknown.
    switch (parameter.mType) {
    case MD_PITCH_CENTS:
    case MD_PITCH_SEMITONES:
    case MD_PITCH_OCTAVE:
    case MD_PITCH_LFO_DEPTH:
    case MD_PITCH_LINK:
    case MD_PITCH_MOD_ON:
        PitchShiftPitchChange(w);
        return;
    case MD_PITCH_WIDTH:
        FXWriteWidth(w, w.TakeStep(MD_PITCH_WIDTH), 66, 67);
        return;
    default:
        break;
    }
    const int voice = VoiceIndex(parameter.mSubType);
    switch (parameter.mType) {
    case MD_PITCH_DELAY: {
        const UWORD delay = w.Take(MD_PITCH_DELAY, parameter.mSubType);
        if (voice >= 0)
            w.P(voice == 0 ? 2 : 26, delay);
        break;
    }
    case MD_PITCH_LEVEL: {
        const SWORD level = UWORDToSWORD(w.Take(MD_PITCH_LEVEL, parameter.mSubType));
        if (voice >= 0)
            w.C(voice == 0 ? 64 : 65, FXGainWord(level));
        break;
    }
    case MD_PITCH_LFO_SPEED: {
        const int step = w.TakeStep(MD_PITCH_LFO_SPEED, parameter.mSubType);
        // The speed goes into the word after the oscillator's start: C69 for the first voice, C72
        // for the second.
        if (voice >= 0)
            w.C(voice == 0 ? 69 : 72, FXOscillatorCoefficient(FXTableEntry(kPitchRate, step)));
        break;
    }
    default:
        VX_REPORT_ERROR("No pitch shift parameters handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}

void ProcessRotarySpeakerParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case MD_ROT_SPEED:
    case MD_ROT_MOTOR_STOP:
        RotarySpeedChange(w);
        break;
    case MD_ROT_MAINS_FREQ:
        // Any step other than 1 means 50 Hz. C6 belongs to the third oscillator, which starts at
        // C5.
        w.C(6, FXOscillatorCoefficient(w.TakeStep(MD_ROT_MAINS_FREQ) == 1 ? 60.0 : 50.0));
        break;
    case MD_ROT_MAINS_DEPTH: {
        const int step = w.TakeStep(MD_ROT_MAINS_DEPTH);
        // As fractions of 2^23, 66270 is about 0.0079 and 20971 about 0.0025; other steps remove
        // the mains modulation.
        w.C(37, step == 1 ? 66270 : (step == 2 ? 20971 : 0));
        break;
    }
    case MD_ROT_BALANCE:
        RotaryBalanceChange(w);
        break;
    case MD_ROT_BACK_PANEL: {
        const bool on = w.TakeSwitch(MD_ROT_BACK_PANEL);
        // 0x8600 lies 0x600 above 0x8000, which is 1536 steps of 1/256 dB or 6 dB. The band gain
        // and P17 change together.
        manager.SetPEQGain(3, on ? 0x8600 : 0x8000);
        w.P(17, on ? kFXWordFullScale : 0);
        break;
    }
    case MD_ROT_WIDTH:
        FXWriteWidth(w, w.TakeStep(MD_ROT_WIDTH), 28, 29);
        break;
    case MD_ROT_DEFLECTORS: {
        const bool on = w.TakeSwitch(MD_ROT_DEFLECTORS);
        // P18 works in the opposite sense: full scale with the deflectors off. C17 must follow it.
        w.P(18, on ? 0 : kFXWordFullScale);
        w.C(17, on ? 29 : 19);
        break;
    }
    case MD_ROT_MICROPHONES:
        // Step 1 opens P15, step 3 opens P16 and step 2 opens both. Other steps keep the current
        // choice without a report.
        switch (w.TakeStep(MD_ROT_MICROPHONES)) {
        case 1:
            w.P(15, kFXWordFullScale);
            w.P(16, 0);
            break;
        case 2:
            w.P(15, kFXWordFullScale);
            w.P(16, kFXWordFullScale);
            break;
        case 3:
            w.P(15, 0);
            w.P(16, kFXWordFullScale);
            break;
        default:
            break;
        }
        break;
    case MD_ROT_MIC_SEP:
        // Negative steps become 0, as the cast to unsigned would turn them into a huge value.
        w.P(14, static_cast<ULONG>(std::max(0, w.TakeStep(MD_ROT_MIC_SEP))));
        break;
    case MD_ROT_DRIVE:
    case MD_ROT_DRIVE_BY:
        RotaryDriveChange(w);
        break;
    default:
        VX_REPORT_ERROR("No Rotary parameters handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}

void ProcessDimensionParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case MD_DIM_MODE: {
        const int mode = w.TakeStep(MD_DIM_MODE);
        // A row holds C0, P0, the value shared by P5 and P7, and C4; kFifth adds C5. Mode 3 thus
        // gives C0 = 1440, P0 = 244, P5 = P7 = 181, C4 = 0xFFC00001 and C5 = 0x399999.
        constexpr ULONG kModes[5][4] = {
            { 1200, 122, 320, 0xFFC00001 }, { 1680, 157, 181, 0xFFC00001 }, { 1440, 244, 181, 0xFFC00001 },
            { 960, 279, 197, 0xFFB33334 },  { 1440, 286, 320, 0xFF99999B },
        };
        constexpr ULONG kFifth[5] = { 0x399999, 0x399999, 0x399999, 0x4CCCCC, 0x666665 };
        // Mode 0 zeroes C4 and C5 and leaves P5 and P7 as the last mode set them. Modes outside 0
        // to 5 change nothing and are not reported.
        if (mode == 0) {
            w.C(0, 163);
            w.P(0, 104);
            w.C(4, 0);
            w.C(5, 0);
        } else if (mode >= 1 && mode <= 5) {
            const ULONG* row = kModes[mode - 1];
            w.C(0, row[0]);
            w.P(0, row[1]);
            w.P(5, row[2]);
            w.P(7, row[2]);
            w.C(4, row[3]);
            w.C(5, kFifth[mode - 1]);
        }
        break;
    }
    case MD_DIM_INSERT:
        // The sense is inverted: insert on writes zero, insert off full scale.
        w.C(3, w.TakeSwitch(MD_DIM_INSERT) ? 0 : kFXWordFullScale);
        break;
    default:
        VX_REPORT_ERROR("No Dimension parameters handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}
