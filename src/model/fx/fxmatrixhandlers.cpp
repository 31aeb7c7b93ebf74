// The speaker matrix and the delay-memory test programs.
#include "model/devices/ostranedsps.h"
#include "model/fx/fxeffecthandlers.h"
#include "net/core/errorreport.h"

namespace {

// The DSP equate of the first matrix output block; each unit of a DSP group takes four words.
constexpr UWORD kSpkrMatrixOutputEquate = 97;
// A crossover frequency code below this (about 15 Hz) leaves the high pass flat; above the other
// (about 20 kHz) the low pass.
constexpr UWORD kXoverHighPassFloor = 8788;
constexpr UWORD kXoverLowPassCeiling = 56621;

// These values are matched against parameter.mType and are also the keys under which the words
// object is asked for values.
enum eMatrixType : ULONG
{
    SM_SPK_INPUT = 69,
    SM_SPK_COEF = 70,
    SM_HPF_FREQ_LR = 71,
    SM_HPF_FREQ_SUB = 72,
    SM_LPF_FREQ_SUB = 73,
    SM_SPK_DELAY = 74,
    SM_SPK_MUTES = 75,
    SM_SPK_XOVER = 76,
    SM_XO_LR_ORDER = 77,
    SM_XO_SUB_HIGH_ORDER = 78,
    SM_XO_SUB_LOW_ORDER = 79,
};

constexpr UWORD kFlatFrequency = 36707;
// The argument order differs from the field order, which is gain, frequency, width, type. The gain
// word is fixed at 0x8000, and q counts in 1/256, so 256 means 1.0.
constexpr sFXPEQBand Band(ULONG type, UWORD q, UWORD frequency = kFlatFrequency)
{
    return { 0x8000, frequency, q, type };
}
constexpr sFXPEQBand kMatrixFlat = Band(9, 181);
constexpr sFXPEQBand kFlatTemplate[8] = { kMatrixFlat, kMatrixFlat, kMatrixFlat, kMatrixFlat, kMatrixFlat, kMatrixFlat, kMatrixFlat, kMatrixFlat };
// All eight entries are filled although a crossover section loads two or four, because LoadPEQBand
// picks the entry by absolute band number.
constexpr sFXPEQBand kFlatHighPass[8] = { Band(9, 181, 16791), Band(9, 181, 16791), Band(9, 181, 16791),
                                          Band(9, 181, 16791), Band(9, 181, 16791), Band(9, 181, 16791),
                                          Band(9, 181, 16791), Band(9, 181, 16791) };
constexpr sFXPEQBand kFlatLowPass[8] = { Band(9, 181, 52014), Band(9, 181, 52014), Band(9, 181, 52014),
                                         Band(9, 181, 52014), Band(9, 181, 52014), Band(9, 181, 52014),
                                         Band(9, 181, 52014), Band(9, 181, 52014) };
// The row is the order step; the columns are bands 0 to 3 (left/right high pass), 4 and 5 (sub
// high pass), 6 and 7 (sub low pass). Types 10 and 8 are first and second order high passes, 11
// and 12 the low passes. Rows 0 to 5 thus fall at 6, 12, 18, 24, 12 and 24 dB per octave. In row 3
// the widths 138 and 334 are Qs of 0.54 and 1.30, the pair of a fourth order Butterworth filter.
constexpr sFXPEQBand kOrders[6][8] = {
    { Band(10, 256), kMatrixFlat, kMatrixFlat, kMatrixFlat, Band(10, 256), kMatrixFlat, Band(11, 256), kMatrixFlat },
    { Band(8, 181), kMatrixFlat, kMatrixFlat, kMatrixFlat, Band(8, 181), kMatrixFlat, Band(12, 181), kMatrixFlat },
    { Band(10, 256), Band(8, 256), kMatrixFlat, kMatrixFlat, Band(10, 256), Band(8, 256), Band(11, 256), Band(12, 256) },
    { Band(8, 138), Band(8, 334), kMatrixFlat, kMatrixFlat, Band(8, 138), Band(8, 334), Band(12, 138), Band(12, 334) },
    { Band(10, 256), Band(10, 256), kMatrixFlat, kMatrixFlat, Band(10, 256), Band(10, 256), Band(11, 256), Band(11, 256) },
    { Band(8, 181), Band(8, 181), kMatrixFlat, kMatrixFlat, Band(8, 181), Band(8, 181), Band(12, 181), Band(12, 181) },
};

// Set 0 has full scale in words 0, 4 and 8 and zero elsewhere. The shorter sets are padded with
// zeros to 15 words, so a change of set leaves nothing behind from a longer one.
constexpr ULONG kCoefficientSets[3][15] = {
    { kFXWordFullScale, 0, 0, 0, kFXWordFullScale, 0, 0, 0, kFXWordFullScale, 0, 0, 0, 0, 0, 0 },
    { 0x771412, 0xEF65FE, 0x6BEE0, 0x2A6B51, 0x58F909, 0xED119D, 0xED119D, 0x58F909, 0x2A6B51, 0x6BEE0, 0xEF65FE,
      0x771412, 0, 0, 0 },
    { 0x6B9C0F, 0xEC5048, 0x7212D, 0x43E426, 0x2EB1C4, 0xF4985F, 0xFC6DC6, 0x6A0C4A, 0xFC6DC6, 0xF4985F, 0x2EB1C4,
      0x43E426, 0x7212D, 0xEC5048, 0x6B9C0F },
};

// The tables have eight entries and are read at the band's own index, so first + count must not
// exceed 8.
void LoadBands(cFXManagerNetObject& m, const sFXPEQBand table[8], UBYTE first, UBYTE count)
{
    for (UBYTE band = first; band < first + count; ++band)
        m.LoadPEQBand(table, band);
}

// One crossover section: `first` and `count` bands; the frequency goes into the first band (orders
// 0 and 1) or the first two (orders 2 to 5).
void Crossover(const cFXWords& w, ULONG frequencyType, ULONG orderType, UBYTE first, UBYTE count, bool lowPass)
{
    // Both values are taken before any branch, so the flat cases take the order too, although they
    // do not use it.
    const UWORD frequency = w.Take(frequencyType);
    const int order = w.TakeStep(orderType);
    cFXManagerNetObject& m = w.Manager();
    // Both limits are strict: a high pass code of 8788 still uses the order table, while 8787
    // loads the flat bands. As these tests precede the order check, an invalid order goes
    // unreported in the flat cases.
    if (!lowPass && frequency < kXoverHighPassFloor) {
        LoadBands(m, kFlatHighPass, first, count);
        return;
    }
    if (lowPass && frequency > kXoverLowPassCeiling) {
        LoadBands(m, kFlatLowPass, first, count);
        return;
    }
    // This guards the index into kOrders. The bands keep their settings after a bad order.
    if (order < 0 || order > 5) {
        VX_REPORT_ERROR("Xover not selectable type 0x%X", static_cast<unsigned>(order));
        return;
    }
    // The constant row is copied so that the frequency can be put into it. For order 3 with first
    // = 6, bands 6 and 7 both get the frequency; for order 1 band 7 stays flat at its own code.
    sFXPEQBand bands[8];
    for (int i = 0; i < 8; ++i)
        bands[i] = kOrders[order][i];
    bands[first].mFrequency = frequency;
    if (order >= 2)
        bands[first + 1].mFrequency = frequency;
    LoadBands(m, bands, first, count);
}

// At most two of the four bands do work, since columns 2 and 3 are flat in each row of kOrders;
// loading them clears whatever they held.
void XoverLeftRight(const cFXWords& w)
{
    Crossover(w, SM_HPF_FREQ_LR, SM_XO_LR_ORDER, 0, 4, false);
}

void XoverSubHighPass(const cFXWords& w)
{
    Crossover(w, SM_HPF_FREQ_SUB, SM_XO_SUB_HIGH_ORDER, 4, 2, false);
}

void XoverSubLowPass(const cFXWords& w)
{
    Crossover(w, SM_LPF_FREQ_SUB, SM_XO_SUB_LOW_ORDER, 6, 2, true);
}

// The zeros begin at T4, so a count of 5 clears T4 to T8.
void SDRAMTestHead(const cFXWords& w, ULONG base, ULONG zeros)
{
    w.ProgramFlag(0);
    w.T(0, w.Parity());
    w.T(1, 0);
    w.T(2, base);
    w.T(3, kFXWordFullScale);
    for (ULONG n = 0; n < zeros; ++n)
        w.T(4 + n, 0);
}

} // namespace

// The zeros written to C15 to C22 equal the muted state of SM_SPK_MUTES, and the matrix
// coefficients C0 to C14 are zero too. The outputs therefore stay closed until the coefficient and
// mute parameters arrive.
void SpkrMatrixConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(1);
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), w.Buffer(0), w.Buffer(1), w.Buffer(2), w.Buffer(3), w.Buffer(4), 0 });
    const UBYTE unit = driver.GetFXNum();
    // Units count within their group of four: unit 6 is the third of its group and gets the block
    // address plus 8. An invalid unit is reported and keeps the plain block address.
    ULONG outputs = cOstraneDSPs::GetEquateValue(kSpkrMatrixOutputEquate);
    if (unit < cFXManagerDriver::kNumberOfUnits)
        outputs += 4u * (unit % 4u);
    else
        VX_REPORT_ERROR("invalid fx num, %d", unit);
    w.T(8, outputs);
    w.PList(0, { 0, 0x7147AE, 0xF147AE, 0x39BDA5, 0x39BDA5, 0xF147AE, 0x7147AE });
    // P7 to P14 are the eight channel delays that SM_SPK_DELAY sets.
    for (ULONG n = 7; n <= 14; ++n)
        w.P(n, 0);
    for (ULONG n = 0; n <= 22; ++n)
        w.C(n, 0);
    LoadBands(w.Manager(), kFlatTemplate, 0, 8);
}

void SDRAMTestConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    SDRAMTestHead(w, 0x40000, 5);
    w.PList(0, { 1, 0 });
}

void SDRAMTestV2ConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    SDRAMTestHead(w, 0x40000, 4);
    w.PList(0, { 1, 0 });
}

void SDRAMTestV3ConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    SDRAMTestHead(w, 0x40000, 10);
    w.PList(0, { 1, 0, 0 });
}

// Unlike the other three tests, this one takes its base from the driver. T12 and T13 hold the
// first and last address of the range, inclusive: a base of 0x40000 gives 0x7FFFF as the end. The
// eight zeros of the head stop at T11, just below them.
void SDRAMTestV4ConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    const ULONG base = driver.GetSDRAMBase1();
    SDRAMTestHead(w, base, 8);
    w.T(12, base);
    w.T(13, base + 0x3FFFF);
    w.T(14, 0);
    w.PList(0, { 1, 0, 0, 0 });
}

// A frequency and its order lead to the same function, which rereads both, so either may change
// first. Steps out of range are reported and leave the words as they were.
void ProcessSpkrMatrixParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case SM_SPK_INPUT: {
        const int step = w.TakeStep(SM_SPK_INPUT);
        constexpr ULONG kInputs[3] = { 0, 0x2222222, 0x111111 };
        if (step >= 0 && step <= 2)
            w.P(0, kInputs[step]);
        else
            VX_REPORT_ERROR("Spkr Input Type not selectable type 0x%X", static_cast<unsigned>(step));
        break;
    }
    case SM_SPK_COEF: {
        const int step = w.TakeStep(SM_SPK_COEF);
        if (step >= 0 && step <= 2) {
            for (ULONG n = 0; n < 15; ++n)
                w.C(n, kCoefficientSets[step][n]);
        } else {
            VX_REPORT_ERROR("Spkr Matrix Coef Type not selectable type 0x%X", static_cast<unsigned>(step));
        }
        break;
    }
    case SM_HPF_FREQ_LR:
    case SM_XO_LR_ORDER:
        XoverLeftRight(w);
        break;
    case SM_HPF_FREQ_SUB:
    case SM_XO_SUB_HIGH_ORDER:
        XoverSubHighPass(w);
        break;
    case SM_LPF_FREQ_SUB:
    case SM_XO_SUB_LOW_ORDER:
        XoverSubLowPass(w);
        break;
    case SM_SPK_DELAY: {
        // The value is taken before the channel is checked. Subtypes 39 to 46 map to P7 to P14, so
        // 42 sets P10.
        const UWORD delay = w.Take(SM_SPK_DELAY, parameter.mSubType);
        if (parameter.mSubType >= 39 && parameter.mSubType <= 46)
            w.P(7 + parameter.mSubType - 39, delay);
        else
            VX_REPORT_ERROR("DelayChannel Type not selectable type 0x%X", parameter.mSubType);
        break;
    }
    case SM_SPK_MUTES: {
        // Subtypes 47 to 54 map to C15 to C22, so 50 sets C18. The word is a gain, hence zero for
        // muted.
        const bool muted = w.TakeSwitch(SM_SPK_MUTES, parameter.mSubType);
        if (parameter.mSubType >= 47 && parameter.mSubType <= 54)
            w.C(15 + parameter.mSubType - 47, muted ? 0 : kFXWordFullScale);
        else
            VX_REPORT_ERROR("MuteChannel Type not selectable type 0x%X", parameter.mSubType);
        break;
    }
    case SM_SPK_XOVER: {
        const int step = w.TakeStep(SM_SPK_XOVER);
        if (step == 0) {
            LoadBands(manager, kFlatTemplate, 0, 8);
        } else if (step == 1) {
            XoverLeftRight(w);
            XoverSubHighPass(w);
            XoverSubLowPass(w);
        } else {
            VX_REPORT_ERROR("Xover not selectable type 0x%X", static_cast<unsigned>(step));
        }
        break;
    }
    default:
        VX_REPORT_ERROR("no spkr matrix params handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}
