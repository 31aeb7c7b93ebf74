// The dynamics programs: de-esser, four-band dynamic equaliser, multiband compressors (four and
// three bands) and the transient designer.
#include "model/fx/fxeffecthandlers.h"
#include "model/fx/fxvaluelookups.h"
#include "net/core/errorreport.h"

#include <algorithm>
#include <cmath>

namespace {

// The size of one band's block in D memory. The blocks follow each other without gaps, so
// WriteBandBlocks and BandWord must use the same size.
constexpr ULONG kBandBlockWords = 21;

// The transient group, 136 to 142, must stay contiguous, as its processor accepts it by first and
// last value.
enum eDynamicsType : ULONG
{
    DY_DE_REDUCTION = 93,
    DY_DE_LPF_FREQ = 94,
    DY_DE_RESPONSE = 95,
    DY_DE_LINK = 96,
    DY_DE_LISTEN = 97,
    DY_DEQ_WIDTH = 110,
    DY_DEQ_FREQUENCY = 111,
    DY_DEQ_CUT_BOOST = 112,
    DY_DEQ_THRESHOLD = 113,
    DY_DEQ_ABOVE_BELOW = 114,
    DY_DEQ_RELEASE = 115,
    DY_DEQ_BAND_IN = 116,
    DY_DEQ_BYPASS = 117,
    DY_DEQ_LISTEN = 118,
    DY_DEQ_TRIM = 119,
    DY_DEQ_SIDE_CHAIN = 120,
    DY_MBC_THRESHOLD = 121,
    DY_MBC_ATTACK = 122,
    DY_MBC_RELEASE = 123,
    DY_MBC_GAIN = 124,
    DY_MBC_RATIO = 125,
    DY_MBC_FREQ_0 = 126,
    DY_MBC_FREQ_1 = 127,
    DY_MBC_FREQ_2 = 128,
    DY_MBC_SLOPE = 129,
    DY_MBC_LISTEN = 130,
    DY_MBC_TYPE = 131,
    DY_MBC_SOFT_KNEE = 132,
    DY_MBC_BYPASS = 133,
    DY_MBC_BAND_IN = 134,
    DY_MBC_TRIM = 135,
    DY_TD_PRE_GAIN = 136,
    DY_TD_ATTACK = 137,
    DY_TD_SUSTAIN = 138,
    DY_TD_OUTPUT_GAIN = 139,
    DY_TD_IN = 140,
    DY_TD_TRAN_CONT = 141,
    DY_TD_STEREO_LINK = 142,
};

// The subtypes are listed in channel or band order, so the position in each array is the channel
// or band number. The two functions that derive a band from a subtype rely on the same consecutive
// numbering.
constexpr ULONG kDeEsserChannels[2] = { 57, 58 };
constexpr ULONG kDynEQBands[4] = { 59, 60, 61, 62 };
constexpr ULONG kMultiBandSubTypes[4] = { 63, 64, 65, 66 };
constexpr ULONG kTransientChannels[2] = { 67, 68 };

// --- Band blocks ----------------------------------------------------------------------------------

void WriteBandBlocks(const cFXWords& w, ULONG word4, ULONG word9, ULONG word13)
{
    // All four blocks are loaded, also for the three-band compressor, whose third block is then
    // left alone by the loops over its bands. Word 18 gives each band its own stretch of 64 words
    // in the buffer: band 2 starts at word 42 of D memory and points at offset 128.
    for (ULONG b = 0; b < 4; ++b) {
        const ULONG base = kBandBlockWords * b;
        const ULONG words[kBandBlockWords] = {
            0, 0, 60, 14362781, word4, 0, 0, 0x900000, 0, word9, 20480, 0, 128, word13, word13,
            0, 0x100000, 2, w.Buffer(1) + 64 * b, 0, 0,
        };
        for (ULONG i = 0; i < kBandBlockWords; ++i)
            w.D(base + i, words[i]);
    }
}

// The word number is relative to the band's block: word 7 of band 3 is D word 21 x 3 + 7 = 70.
void BandWord(const cFXWords& w, UBYTE band, ULONG word, ULONG value)
{
    w.D(kBandBlockWords * band + word, value);
}

// The band (0 to 3) of a dynamic-EQ subtype; another is reported and gives 0.
UBYTE DynEQGetBand(ULONG subType)
{
    if (subType >= 59 && subType <= 62)
        return static_cast<UBYTE>(subType - 59);
    VX_REPORT_ERROR("DynEQGetBand called for unhandled ParameterSubType: 0x%X", subType);
    return 0;
}

// An unknown subtype is reported and then treated as band 0, so the caller still writes to that
// band. Subtype 66 gives band 3 in the three-band program too, as the numbering keeps the gap.
UBYTE MultiBCompGetBand(ULONG subType)
{
    if (subType >= 63 && subType <= 66)
        return static_cast<UBYTE>(subType - 63);
    VX_REPORT_ERROR("MultiBCompGetBand called for unhandled ParameterSubType: 0x%X", subType);
    return 0;
}

// --- De-esser ---------------------------------------------------------------------------------------

constexpr double kDeEsserResponse[21] = { 0,     0.00390625, 0.0055, 0.0063, 0.0072, 0.0081, 0.009,
                                          0.0095, 0.01,     0.015625, 0.03125, 0.041, 0.05,  0.0625,
                                          0.075, 0.0875,    0.1,    0.125, 0.25,   0.375, 0.5 };

// Below -255 the word falls in a straight line by 17476 for each 256 units: a level of -2560 gives
// 720896 - 174760 = 546136. Levels from -255 upwards get one fixed word. Very low levels make the
// result negative, hence the conversion through SLONG.
ULONG DeEsserReductionWord(int step)
{
    const int level = fxlookup::DeEsserReductionLevel(step);
    if (level < -255)
        return static_cast<ULONG>(static_cast<SLONG>(std::trunc(level / 256.0 * 17476.0 + 720896.0)));
    return 0x150000;
}

void DeEsserSettingsChange(const cFXWords& w)
{
    int reduction[2];
    UWORD frequency[2];
    int response[2];
    // The second channel's values are taken even if the link then replaces them, so they do not
    // depend on the order in which the link and the settings arrive.
    for (int c = 0; c < 2; ++c) {
        reduction[c] = w.TakeStep(DY_DE_REDUCTION, kDeEsserChannels[c]);
        frequency[c] = w.Take(DY_DE_LPF_FREQ, kDeEsserChannels[c]);
        response[c] = w.TakeStep(DY_DE_RESPONSE, kDeEsserChannels[c]);
    }
    if (w.TakeSwitch(DY_DE_LINK)) {
        reduction[1] = reduction[0];
        frequency[1] = frequency[0];
        response[1] = response[0];
    }
    w.P(39, DeEsserReductionWord(reduction[0]));
    w.P(49, DeEsserReductionWord(reduction[1]));
    w.Manager().SetPEQFreq(0, frequency[0]);
    w.Manager().SetPEQFreq(2, frequency[1]);
    // The table value is scaled by 0.11 and then to 2^23: the last step, 0.5, gives 461373, and
    // step 0 gives 0.
    for (int c = 0; c < 2; ++c)
        w.C(static_cast<ULONG>(c),
            static_cast<ULONG>(std::trunc(8388608.0 * FXTableEntry(kDeEsserResponse, response[c]) * 0.11)));
}

// --- Dynamic equaliser -------------------------------------------------------------------------------

constexpr UWORD kDynEQQ[33] = { 148, 161, 179, 204, 230, 256, 281, 307, 320, 332, 345,  358,  371,  384,  396,  409, 422,
                                455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077 };
// Words +8, +10, +11, +17 by release (0, 1), boost (after inversion) and band.
constexpr ULONG kDynEQRelease[2][2][4][4] = {
    { { { 0x400000, 0x6000, 0x200, 1 }, { 0x300000, 0x8000, 0x240, 1 }, { 0x200000, 0x7400, 0x600, 1 },
        { 0x200000, 0x11000, 0x600, 1 } },
      { { 0, 0x200, 0x5000, 32 }, { 0, 0x800, 0x3000, 32 }, { 0, 0x600, 0x3000, 1 }, { 0, 0x500, 0x3000, 1 } } },
    { { { 0x400000, 0x6000, 0xD00, 1 }, { 0x300000, 0x8000, 0xD00, 1 }, { 0x200000, 0x7400, 0xE00, 1 },
        { 0x200000, 0x11000, 0xF00, 1 } },
      { { 0, 0x900, 0x2800, 1 }, { 0, 0x900, 0x4000, 1 }, { 0, 0x900, 0x6800, 1 }, { 0, 0x800, 0x6000, 1 } } },
};

// Gives the slope 1 - 1/ratio as a 24-bit fraction: 1 gives 0 and 2 gives 4194304, one half. It
// nears full scale for large ratios without reaching it. The ratio must not be 0.
SLONG RatioWord(double ratio)
{
    return static_cast<SLONG>(std::trunc((1.0 - 1.0 / ratio) * 8388608.0));
}

void DynEQSetCutBoostAndEQ(const cFXWords& w, ULONG subType)
{
    const UBYTE band = DynEQGetBand(subType);
    int f = w.TakeStep(DY_DEQ_CUT_BOOST, subType);
    // Steps run from 0 to 48 with 24 in the middle. Anything outside becomes step 0 and so stays
    // within the ratio table.
    if (f > 48 || f < 0)
        f = 0;
    bool boost = f >= 24;
    const bool above = w.TakeSwitch(DY_DEQ_ABOVE_BELOW, subType);
    BandWord(w, band, 5, above ? 0x800000 : 0);
    BandWord(w, band, 6, above ? 0 : kFXWordFullScale);
    // The flip only affects which release row is picked below. The sign of word 7 is decided by f
    // itself and does not change with the above/below switch.
    if (above)
        boost = !boost;
    // The table is used in both directions from the middle: step 30 takes entry 6 with a plus
    // sign, step 18 the same entry with a minus sign.
    const SLONG word = f >= 24 ? RatioWord(fxlookup::kDynEQCutBoostRatio[f - 24]) : -RatioWord(fxlookup::kDynEQCutBoostRatio[24 - f]);
    BandWord(w, band, 7, static_cast<ULONG>(word));
    const int release = w.TakeStep(DY_DEQ_RELEASE, subType);
    // Only two release settings have rows. Another one is reported and leaves the band's timing
    // words as they were, while frequency, Q and filter type are still set below.
    if (release == 0 || release == 1) {
        BandWord(w, band, 15, 0);
        BandWord(w, band, 12, 0);
        const ULONG* words = kDynEQRelease[release][boost ? 1 : 0][band];
        BandWord(w, band, 8, words[0]);
        BandWord(w, band, 10, words[1]);
        BandWord(w, band, 11, words[2]);
        BandWord(w, band, 17, words[3]);
    } else {
        VX_REPORT_ERROR("unhandled release option: %d", release);
    }
    cFXManagerNetObject& m = w.Manager();
    const int width = w.TakeStep(DY_DEQ_WIDTH, subType);
    m.SetPEQFreq(band, w.Take(DY_DEQ_FREQUENCY, subType));
    m.SetPEQQ(band, FXTableEntry(kDynEQQ, width));
    // At the first width step the two outer bands change to types of their own, 14 for band 0 and
    // 15 for band 3. The inner bands keep type 13 at every width.
    ULONG type = 13;
    if (width == 0 && band == 0)
        type = 14;
    else if (width == 0 && band == 3)
        type = 15;
    m.SetPEQType(band, type);
}

void DynEQBandInChange(const cFXWords& w)
{
    const bool bypass = w.TakeSwitch(DY_DEQ_BYPASS);
    for (UBYTE b = 0; b < 4; ++b) {
        // The switch is read into a variable first, so it is taken for each band even when bypass
        // makes it irrelevant. Word 16 is 0 for an active band and 0x100000 for one that is out,
        // the value it also starts with.
        const bool in = w.TakeSwitch(DY_DEQ_BAND_IN, kDynEQBands[b]);
        BandWord(w, b, 16, !bypass && in ? 0 : 0x100000);
    }
    const UWORD trim = w.Take(DY_DEQ_TRIM);
    // Bypass replaces the trim with a fixed gain, so this word depends on both parameters and is
    // rewritten when either changes.
    w.C(4, bypass ? FXGainWord(-kFXTrimOffset) : FXTrimCoefficient(trim));
}

void DynEQSideChainChange(const cFXWords& w)
{
    // P words 4 to 11 are four pairs, one for each band. With the side chain off they all read 16,
    // 17, as in DynEQConstIni; on, the first pair stays and the other three move to 27 to 32.
    if (w.TakeSwitch(DY_DEQ_SIDE_CHAIN))
        w.PList(4, { 16, 17, 27, 28, 29, 30, 31, 32 });
    else
        w.PList(4, { 16, 17, 16, 17, 16, 17, 16, 17 });
}

void ListenChange(const cFXWords& w, ULONG type, const ULONG* subTypes, const UBYTE* codes, int count)
{
    UBYTE code = 0;
    for (int i = 0; i < count; ++i) {
        // TakeSwitch stands before the test of code so that the remaining switches are still taken
        // after a hit. If several are on, the first in the list wins; if none is, 0 is sent.
        if (w.TakeSwitch(type, subTypes[i]) && code == 0)
            code = codes[i];
    }
    w.Manager().SendListenRequest(code);
}

// --- Multiband compressors -----------------------------------------------------------------------------

// The bands a program has: four, or three (no third band).
int MultiBandBands(bool four, UBYTE bands[4])
{
    // Without the third band the result is 0, 1, 3 with a count of 3. Callers must use the stored
    // numbers and not their position, as the last band keeps block 3.
    int n = 0;
    for (UBYTE b = 0; b < 4; ++b)
        if (four || b != 2)
            bands[n++] = b;
    return n;
}

void MultiBCompSetAttackReleaseType(const cFXWords& w, UBYTE band, int type)
{
    const ULONG subType = kMultiBandSubTypes[band];
    // Attack and release are taken for every type, but only types 0 and 1 use them; the others
    // have fixed timing.
    const UWORD attack = w.Take(DY_MBC_ATTACK, subType);
    const UWORD release = w.Take(DY_MBC_RELEASE, subType);
    constexpr ULONG kRows[6][4] = {
        { 0x600000, 0, 4, 9 },         { 0x100000, 0x100000, 36, 9 }, { 0x200000, 0x100000, 36, 9 },
        { 0x400000, 0x100000, 1, 9 }, { 0x400000, 0x100000, 1, 9 },  { 0x400000, 0x100000, 1, 9 },
    };
    // Checked before the table is indexed. A wrong type leaves all of the band's words as they
    // were.
    if (type < 0 || type > 5) {
        VX_REPORT_ERROR("Type out of range = %d", type);
        return;
    }
    ULONG w10 = 0, w11 = 0, w12 = 0;
    switch (type) {
    // Type 0 puts the release into word 12 as a ratio constant, while type 1 puts it into word 11
    // as an exponential one. The word that is not used is set to 0, so nothing from the previous
    // type stays active.
    case 0:
        w11 = 0;
        w12 = FXRatioTimeConstant(release);
        w10 = FXExponentialTimeConstant(attack);
        break;
    case 1:
        w12 = 0;
        w11 = FXExponentialTimeConstant(release);
        w10 = FXExponentialTimeConstant(attack);
        break;
    case 2:
        w11 = 0;
        w12 = 0x1500;
        w10 = 0x50000;
        break;
    case 3:
        w11 = 0x800;
        w12 = 0;
        w10 = 0x18800;
        break;
    default: {
        // Types 4 and 5 have fixed timing for each band, indexed by type - 4 and band. The
        // constants grow from band 0 to band 3, with the two middle bands alike.
        constexpr ULONG kFixed[2][4][2] = {
            { { 0x300, 0x8000 }, { 0x500, 0x10000 }, { 0x500, 0x10000 }, { 0x800, 0x18000 } },
            { { 0x800, 0x18000 }, { 0x1205, 0x28000 }, { 0x1205, 0x28000 }, { 0x1800, 0x40000 } },
        };
        if (band > 3) {
            VX_REPORT_ERROR("unhandled Band: %d", band);
            return;
        }
        w12 = 0;
        w11 = kFixed[type - 4][band][0];
        w10 = kFixed[type - 4][band][1];
        break;
    }
    }
    // The row supplies words 15, 8, 17 and 2. Types 3 to 5 have identical rows, so they differ
    // only in the timing words that follow.
    BandWord(w, band, 15, kRows[type][0]);
    BandWord(w, band, 8, kRows[type][1]);
    BandWord(w, band, 17, kRows[type][2]);
    BandWord(w, band, 2, kRows[type][3]);
    BandWord(w, band, 10, w10);
    BandWord(w, band, 11, w11);
    BandWord(w, band, 12, w12);
}

void MultiBCompGainChange(const cFXWords& w, ULONG subType)
{
    const UBYTE band = MultiBCompGetBand(subType);
    const UWORD gain = w.Take(DY_MBC_GAIN, subType);
    const bool in = w.TakeSwitch(DY_MBC_BAND_IN, subType);
    // Here 0 in word 16 takes the band out, since the word is the band's gain. This is the reverse
    // of the dynamic equaliser, where 0 means that the band is in.
    BandWord(w, band, 16, in ? FXTrimCoefficient(gain, kFXBandGainOffset) : 0);
}

void MultiBCompSetFrequency(const cFXWords& w, ULONG type, bool four)
{
    const UWORD frequency = w.Take(type);
    cFXManagerNetObject& m = w.Manager();
    auto set = [&m, frequency](std::initializer_list<UBYTE> bands) {
        for (UBYTE band : bands)
            m.SetPEQFreq(band, frequency);
    };
    // One crossover frequency drives four filter sections, which must stay equal. With three bands
    // the second frequency uses sections 10 and 11 in place of 6 and 7, and the third frequency
    // does not exist and is reported.
    if (type == DY_MBC_FREQ_0)
        set({ 0, 1, 2, 3 });
    else if (type == DY_MBC_FREQ_1)
        four ? set({ 4, 5, 6, 7 }) : set({ 4, 5, 10, 11 });
    else if (type == DY_MBC_FREQ_2 && four)
        set({ 8, 9, 10, 11 });
    else
        VX_REPORT_ERROR("unhandled ParameterType: %d", static_cast<int>(type));
}

void MultiBCompSlopeChange(const cFXWords& w)
{
    const int slope = w.TakeStep(DY_MBC_SLOPE);
    constexpr ULONG kTypes[3][4] = { { 11, 9, 10, 9 }, { 11, 12, 10, 8 }, { 12, 12, 8, 8 } };
    if (slope < 0 || slope > 2)
        return;
    cFXManagerNetObject& m = w.Manager();
    // The twelve sections are three groups of four, so band % 4 picks the column of the type
    // table. Slope 0 sets Q and a 0 dB gain on the odd sections, slope 1 only their Q, and slope 2
    // the Q of every section. The Q value 181 is 256 divided by the square root of 2.
    for (UBYTE band = 0; band < 12; ++band) {
        m.SetPEQType(band, kTypes[slope][band % 4]);
        const bool odd = band % 2 == 1;
        if (slope == 0 && odd) {
            m.SetPEQQ(band, 181);
            m.SetPEQGain(band, 0x8000);
        } else if (slope == 1 && odd) {
            m.SetPEQQ(band, 256);
        } else if (slope == 2) {
            m.SetPEQQ(band, 181);
        }
    }
}

void MultiBCompSoftKneeChange(const cFXWords& w, bool four)
{
    const bool soft = w.TakeSwitch(DY_MBC_SOFT_KNEE);
    UBYTE bands[4];
    const int n = MultiBandBands(four, bands);
    for (int i = 0; i < n; ++i) {
        // The three words belong together and are always replaced as a set. The hard-knee values
        // are the ones MultiBCompConstIni starts with.
        BandWord(w, bands[i], 4, soft ? 4855383 : kFXWordFullScale);
        BandWord(w, bands[i], 5, soft ? 441373 : 0);
        BandWord(w, bands[i], 6, soft ? 4416528 : 0);
    }
}

void ProcessMultiBComp(cFXManagerNetObject& manager, const sIFXCCParameter& parameter, bool four)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case DY_MBC_THRESHOLD:
        BandWord(w, MultiBCompGetBand(parameter.mSubType), 3,
                 FXCompressorThresholdWord(w.TakeStep(DY_MBC_THRESHOLD, parameter.mSubType)));
        break;
    case DY_MBC_ATTACK:
    case DY_MBC_RELEASE:
    case DY_MBC_TYPE: {
        // The type is common to all bands, so a change of one band's attack or release also goes
        // through the loop and rewrites each band the program has.
        const int type = w.TakeStep(DY_MBC_TYPE);
        UBYTE bands[4];
        const int n = MultiBandBands(four, bands);
        for (int i = 0; i < n; ++i)
            MultiBCompSetAttackReleaseType(w, bands[i], type);
        break;
    }
    case DY_MBC_GAIN:
    case DY_MBC_BAND_IN:
        MultiBCompGainChange(w, parameter.mSubType);
        break;
    case DY_MBC_RATIO: {
        const UBYTE band = MultiBCompGetBand(parameter.mSubType);
        const double ratio = FXTableEntry(fxlookup::kMultiBandRatio, w.TakeStep(DY_MBC_RATIO, parameter.mSubType));
        // The slope is stored negated, like the cut side of the dynamic equaliser: a ratio of 4
        // gives -0.75, or -6291456.
        BandWord(w, band, 7, static_cast<ULONG>(-RatioWord(ratio)));
        break;
    }
    case DY_MBC_FREQ_0:
    case DY_MBC_FREQ_1:
    case DY_MBC_FREQ_2:
        MultiBCompSetFrequency(w, parameter.mType, four);
        break;
    case DY_MBC_SLOPE:
        MultiBCompSlopeChange(w);
        break;
    case DY_MBC_LISTEN: {
        constexpr UBYTE kFourCodes[4] = { 10, 11, 12, 13 };
        constexpr ULONG kThreeSubTypes[3] = { 63, 64, 66 };
        // The three-band program leaves out code 12, so its last band, subtype 66, has the same
        // code 13 as with four bands.
        constexpr UBYTE kThreeCodes[3] = { 10, 11, 13 };
        if (four)
            ListenChange(w, DY_MBC_LISTEN, kMultiBandSubTypes, kFourCodes, 4);
        else
            ListenChange(w, DY_MBC_LISTEN, kThreeSubTypes, kThreeCodes, 3);
        break;
    }
    case DY_MBC_SOFT_KNEE:
        MultiBCompSoftKneeChange(w, four);
        break;
    case DY_MBC_BYPASS: {
        const bool bypass = w.TakeSwitch(DY_MBC_BYPASS);
        // The two words are complementary, and one is at full scale. Both are 0 after
        // MultiBCompConstIni, until the bypass parameter has been handled once.
        w.C(5, bypass ? kFXWordFullScale : 0);
        w.C(6, bypass ? 0 : kFXWordFullScale);
        break;
    }
    case DY_MBC_TRIM:
        w.C(4, FXTrimCoefficient(w.Take(DY_MBC_TRIM)));
        break;
    default:
        VX_REPORT_ERROR("no Multi B Compressor params handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}

// --- Transient designer --------------------------------------------------------------------------------

struct sTransientChannel
{
    // The fields are plain steps, not yet converted to levels. Keeping a channel in one struct
    // lets the stereo link copy all of its settings with a single assignment.
    int mPreGain;
    int mAttack;
    int mSustain;
    int mOutputGain;
    bool mIn;
    bool mTranCont;
};

// Fills 22 C words from c on: nine for attack, nine for sustain, then a pair derived from sustain,
// the input gain and the output gain. The three P word numbers are passed in because the P blocks
// are 16 words apart and the C blocks 22.
void WriteTransientChannel(const cFXWords& w, const sTransientChannel& ch, ULONG c, ULONG inFirst, ULONG inSecond,
                           ULONG tranCont)
{
    const int a = ch.mAttack;
    const float ga = FXTransientGainMap(a);
    // Both rows are computed, but only the one matching the sign is used. Entry 7 grows with the
    // distance from the start of the gain map, so it is 0 at step 0 and at step -1; step 10 gives
    // about 0.279.
    const float attackSet[2][9] = {
        { 0.019254f, 0.001963f, 0.094f, 0.007158f, 0.05f, 0.0670880377f, 0.00346620101f,
          static_cast<float>((ga - 0.125f) / 0.043f * 0.03125f), 0.125f },
        { 0.136f, 0.02932f, 0.993f, 0.02062f, 0.0184f, 0.0103626009f, 0.00041657986f,
          static_cast<float>((ga - 0.112201184f) / 0.043f * 0.0625f), 0.112201184f },
    };
    const float* attack = attackSet[a >= 0 ? 0 : 1];
    const int s = ch.mSustain;
    // This set serves negative sustain. It has the same first seven constants as non-negative
    // attack, so the two controls use the sets with opposite signs. Positive sustain replaces all
    // nine, and 0 only clears entry 7.
    float sustain[9] = { 0.019254f, 0.001963f, 0.094f, 0.007158f, 0.05f, 0.0670880377f, 0.00346620101f,
                         0.0835760012f, 0.125f };
    if (s > 0) {
        const float positive[9] = { 0.136f, 0.02932f, 0.993f, 0.02062f, 0.0184f, 0.0103626009f, 0.00041657986f,
                                    -0.0839210004f, 0.112200998f };
        std::copy(positive, positive + 9, sustain);
    } else if (s == 0) {
        sustain[7] = 0.0f;
    }
    // The negative side counts from s + 1, as FXTransientGainMap does, so -1 gives 0 just like
    // step 0. For a sustain of 10 the result is about 0.093.
    const float pair0 = s >= 0 ? static_cast<float>((s * 0.0390625f) / 0.131f * 0.03125f)
                               : static_cast<float>(((s + 1) * 0.0022504216f) / 0.131f * 0.03125f);
    const float pair1 = s >= 0 ? 0.0625f : 0.0557031818f;
    for (ULONG i = 0; i < 9; ++i) {
        w.C(c + i, FXFloatWord(attack[i]));
        w.C(c + 9 + i, FXFloatWord(sustain[i]));
    }
    w.C(c + 18, FXFloatWord(pair0));
    w.C(c + 19, FXFloatWord(pair1));
    w.C(c + 20, FXFloatWord(FXTransientGainMap(ch.mPreGain)));
    w.C(c + 21, FXFloatWord(FXTransientGainMap(ch.mOutputGain)));
    // Switching the channel out does not zero these words but loads a second set of constants.
    // TransientDesignerConstIni starts with the values for a channel that is in.
    w.P(inFirst, ch.mIn ? 29076 : 17458);
    w.P(inSecond, ch.mIn ? 291 : 145);
    w.P(tranCont, ch.mTranCont ? kFXWordFullScale : 0);
}

void TransientDesignerChange(const cFXWords& w)
{
    sTransientChannel channels[2];
    for (int c = 0; c < 2; ++c) {
        const ULONG sub = kTransientChannels[c];
        channels[c] = { w.TakeStep(DY_TD_PRE_GAIN, sub),    w.TakeStep(DY_TD_ATTACK, sub), w.TakeStep(DY_TD_SUSTAIN, sub),
                        w.TakeStep(DY_TD_OUTPUT_GAIN, sub), w.TakeSwitch(DY_TD_IN, sub),   w.TakeSwitch(DY_TD_TRAN_CONT, sub) };
    }
    const bool link = w.TakeSwitch(DY_TD_STEREO_LINK);
    // The copy comes after both channels have been taken and before either is written, so the
    // second channel's block is a full duplicate of the first.
    if (link)
        channels[1] = channels[0];
    // The first C word and the P word numbers follow the blocks laid out in
    // TransientDesignerConstIni: C at 0 and 22, P at 0 and 16.
    WriteTransientChannel(w, channels[0], 0, 12, 13, 15);
    WriteTransientChannel(w, channels[1], 22, 28, 29, 31);
    w.P(0, link ? kFXWordFullScale : 0);
    w.P(16, link ? kFXWordFullScale : 0);
}

} // namespace

float FXTransientGainMap(int step)
{
    // Two straight lines that do not meet: step 0 gives 0.125 and step -1 about 0.112, with a much
    // smaller slope below zero. The result stays positive down to step -18. The echo also uses
    // this map for its input gain and volume.
    if (step >= 0)
        return 0.125f + 0.038333334f * static_cast<float>(step);
    return 0.112201184f + 0.006415284f * static_cast<float>(step + 1);
}

// --- Constant initialisations ---------------------------------------------------------------------------

void DeEsserConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), w.PAddr(32), w.PAddr(41), w.PAddr(0), w.Buffer(3), w.Buffer(4),
                 w.PAddr(16), 0, 0 });
    w.PList(0, { 0, 0, 0, 0 });
    w.P(16, 0);
    w.P(17, 0);
    // The range covers words 39 and 49, so both reduction words are 0 until DeEsserSettingsChange
    // has run.
    for (ULONG n = 32; n <= 51; ++n)
        w.P(n, 0);
}

void DynEQConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), w.DAddr(20), w.PAddr(16), w.DAddr(0), w.Buffer(3), w.Buffer(4), 0,
                 0, 0, 0, 0, 0 });
    // Words 4 to 11 start with the routing for the side chain off, and must match the list in
    // DynEQSideChainChange.
    w.PList(0, { 0, 0, 0, 0, 16, 17, 16, 17, 16, 17, 16, 17, 0, 0, 0, 0, 0, 0, 0, 0 });
    // The output word stays at 0 until DynEQBandInChange writes the trim or the bypass gain.
    w.C(4, 0);
    WriteBandBlocks(w, 15687099, 0xC00000, 0xC00000);
}

void MultiBCompConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), w.DAddr(20), w.PAddr(0), w.DAddr(0), w.Buffer(2), w.Buffer(5), 0, 0,
                 0, 0, 0, 0 });
    w.PList(0, { 0, 0, 0, 0, 0, 0, 0, 0 });
    w.CList(0, { 0, 0, 0, 0, 0x200000, 0, 0 });
    WriteBandBlocks(w, kFXWordFullScale, 0, 0);
}

void TransientDesignerConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), driver.GetYAuxBase(), w.Buffer(2), w.Buffer(1), 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    // Each channel gets the same 16 P words, so the channels differ only by their base.
    for (ULONG base : { 0u, 16u })
        w.PList(base, { 0, 215633, 8733, 1577592, 8733, 42370, static_cast<ULONG>(-176160), 17456,
                        static_cast<ULONG>(-176160), 17456, 172954, 2912, 29076, 291, static_cast<ULONG>(-131910),
                        kFXWordFullScale });
    for (ULONG base : { 0u, 22u }) {
        // Attack and sustain start with the same nine coefficients, at offsets 0 and 9 of each
        // channel's block, followed by the four single words at offset 18.
        for (ULONG half : { 0u, 9u })
            w.CList(base + half, { 1140850, 245953, 8329887, 172973, 419430, 86927, 5823, 7012876, 0x100000 });
        w.CList(base + 18, { 1870659, 529285, 0x100000, 0x100000 });
    }
}

// --- Processors -------------------------------------------------------------------------------------------

void ProcessDeesserParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    // The four settings are handled together because the link decides whether channel 2 uses its
    // own values or those of channel 1.
    case DY_DE_REDUCTION:
    case DY_DE_LPF_FREQ:
    case DY_DE_RESPONSE:
    case DY_DE_LINK:
        DeEsserSettingsChange(w);
        break;
    case DY_DE_LISTEN: {
        constexpr UBYTE kCodes[2] = { 12, 13 };
        ListenChange(w, DY_DE_LISTEN, kDeEsserChannels, kCodes, 2);
        break;
    }
    default:
        VX_REPORT_ERROR("no de esser params handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}

void ProcessDynamicEQ4Parameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    // These five belong together: the release row depends on cut or boost and on above or below,
    // and the filter type depends on the width. Threshold is independent of them and has its own
    // case.
    case DY_DEQ_WIDTH:
    case DY_DEQ_FREQUENCY:
    case DY_DEQ_CUT_BOOST:
    case DY_DEQ_ABOVE_BELOW:
    case DY_DEQ_RELEASE:
        DynEQSetCutBoostAndEQ(w, parameter.mSubType);
        break;
    case DY_DEQ_THRESHOLD:
        BandWord(w, DynEQGetBand(parameter.mSubType), 3,
                 FXCompressorThresholdWord(w.TakeStep(DY_DEQ_THRESHOLD, parameter.mSubType)));
        break;
    case DY_DEQ_BAND_IN:
    case DY_DEQ_BYPASS:
    case DY_DEQ_TRIM:
        DynEQBandInChange(w);
        break;
    case DY_DEQ_LISTEN: {
        constexpr UBYTE kCodes[4] = { 10, 11, 12, 13 };
        ListenChange(w, DY_DEQ_LISTEN, kDynEQBands, kCodes, 4);
        break;
    }
    case DY_DEQ_SIDE_CHAIN:
        DynEQSideChainChange(w);
        break;
    default:
        VX_REPORT_ERROR("no Dynamic EQ 4 params handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}

void ProcessMultiBCompFourParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    ProcessMultiBComp(manager, parameter, true);
}

void ProcessMultiBCompThreeParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    ProcessMultiBComp(manager, parameter, false);
}

void ProcessTransientDesignerParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    // The subtype is not passed on, as any change rewrites both channels from the current
    // parameters.
    if (parameter.mType >= DY_TD_PRE_GAIN && parameter.mType <= DY_TD_STEREO_LINK) {
        TransientDesignerChange(w);
        return;
    }
    VX_REPORT_ERROR("No Transient parameters handled: param type 0x%X", parameter.mType);
    w.Drop(parameter);
}
