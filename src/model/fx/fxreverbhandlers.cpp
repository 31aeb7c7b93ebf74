// The reverbs (Classic, Hall, EMT, Room: one set of words, four reflection networks) and the gated
// reverb and gated resonance.
#include "model/fx/fxeffecthandlers.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// The longest reflection offset the network holds.
constexpr ULONG kMaxTapOffset = 8189;

enum eReverbType : ULONG
{
    RV_PREDELAY = 1,
    RV_DECAY_TIME = 2,
    RV_DIFFUSION_IN = 6,
    RV_SIZE = 7,
    RV_SHAPE = 8,
    RV_REF_DETAIL = 9,
    RV_DIFFUSION = 10,
    RV_LEVEL = 11,
    RV_ECHO_TIME = 12,
    RV_LF_DECAY = 13,
    RV_COLOUR = 14,
    RV_MOD_DEPTH = 18,
    RV_MOD_SPEED = 19,
    RV_DECAY_DELAY = 20,
    RV_EMT_DECAY_TIME = 21,
    RV_GV_PREDELAY = 52,
    RV_GV_PATTERN = 53,
    RV_GV_ATTACK = 54,
    RV_GV_HOLD = 55,
    RV_GV_RELEASE = 56,
    RV_GV_WIDTH = 57,
    RV_GV_DIFFUSION = 58,
    RV_GR_FREQ = 61,
};

// Chosen by the subtype of the changed parameter, not by the program type; see
// ProcessReverbParameters.
enum eReverbAlgorithm
{
    RV_REVERB_CLASSIC,
    RV_REVERB_HALL,
    RV_REVERB_EMT,
    RV_REVERB_ROOM,
};

constexpr int kModDepth[21] = { 0, 3, 5, 7, 10, 14, 18, 22, 27, 32, 40, 50, 60, 70, 80, 90, 110, 130, 150, 180, 220 };
constexpr double kModRate[21] = { 0,   0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1,
                                  1.2, 1.4,  1.6, 1.8,  2,   2.2, 2.4, 2.6, 2.9, 3.2 };
// One row for each shape step from 1 to 20. Each of its three gains goes to a pair of words in
// ReverbShapeChange.
constexpr SWORD kShapes[20][3] = {
    { 0, -2560, -32767 },    { -179, -1152, -32767 }, { -332, -1024, -5632 }, { -512, -947, -4608 },
    { -768, -768, -3072 },   { -1280, -384, -2560 },  { -2048, -512, -1536 }, { -2304, -768, -768 },
    { -2304, -1024, -512 },  { -2048, -1536, -256 },  { -1792, -1792, -512 }, { -1536, -2304, -512 },
    { -1024, -3072, -640 },  { -768, -4096, -768 },   { -640, -4352, -819 },  { -512, -4608, -896 },
    { -435, -5120, -972 },   { -384, -5632, -1024 },  { -307, -6400, -1152 }, { -256, -7168, -1280 },
};

// Words of the 28 taps (1 to 28): offsets at P+7 to P+34; gains in three runs, C+3 to C+14,
// C+17 to C+26 and C+29 to C+34.
constexpr ULONG TapOffsetWord(int tap)
{
    return ULONG(6 + tap);
}
constexpr ULONG TapGainWord(int tap)
{
    // The words skipped between the runs, C+15, C+16, C+27 and C+28, and C+35 and C+36 after the
    // last run belong to ReverbShapeChange. Tap 13 therefore lands on C+17, not C+15.
    return tap <= 12 ? ULONG(2 + tap) : (tap <= 22 ? ULONG(4 + tap) : ULONG(6 + tap));
}

struct sTap
{
    // Counts 48 to a predelay step and may lie outside the network until SetTap has checked it.
    long mOffset;
    long mGain;
};


long Trunc(double value)
{
    return static_cast<long>(std::trunc(value));
}

// A tap outside 0 to 8189 is written as offset 0 with gain 0, so a long predelay silences the late
// taps rather than piling them up at the end.
void SetTap(const cFXWords& w, int tap, const sTap& value)
{
    const bool fits = value.mOffset >= 0 && value.mOffset <= static_cast<long>(kMaxTapOffset);
    w.P(TapOffsetWord(tap), fits ? FXSignedWord(value.mOffset) : 0);
    w.C(TapGainWord(tap), fits ? FXSignedWord(value.mGain) : 0);
}

void WriteTaps(const cFXWords& w, const std::array<sTap, 28>& taps, bool emt)
{
    for (int tap = 1; tap <= 28; ++tap)
        SetTap(w, tap, taps[static_cast<std::size_t>(tap - 1)]);
    // Taps 1, 13 and 23 open the three runs of taps. Past the end they keep the gain 0 from SetTap
    // but get the last offset instead of 0, so this loop has to follow the one above. With EMT,
    // tap 23 is a fixed filler.
    for (int anchor : { 1, 13, 23 }) {
        if (emt && anchor == 23)
            continue;
        if (taps[static_cast<std::size_t>(anchor - 1)].mOffset > static_cast<long>(kMaxTapOffset))
            w.P(TapOffsetWord(anchor), kMaxTapOffset);
    }
}

// The word before each group of four lengths holds their sum less one: four lengths of 1 give 3.
// The sum must not be 0, as the unsigned subtraction would wrap.
void WriteAllpass(const cFXWords& w, const std::array<ULONG, 4>& first, const std::array<ULONG, 4>& second)
{
    ULONG sum = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        w.P(1 + i, first[i]);
        sum += first[i];
    }
    w.P(0, sum - 1);
    sum = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        w.P(36 + i, second[i]);
        sum += second[i];
    }
    w.P(35, sum - 1);
}

void RoomHallAllpass(const cFXWords& w, int g)
{
    // Sizes above 6 keep the lengths of size 6: 8 * 6 = 48, 30 * 6 = 180, 23 * 6 = 138 and 45 * 6
    // = 270, with a sum less one of 635.
    if (g > 6) {
        w.PList(0, { 635, 48, 180, 138, 270 });
        w.PList(35, { 2229, 416, 308, 684, 822 });
        return;
    }
    const ULONG a = ULONG(8 * g), b = ULONG(30 * g), c = ULONG(23 * g), e = ULONG(45 * g);
    const ULONG v = ULONG(114 * g), x = ULONG(137 * g);
    w.PList(0, { a + b + c + e - 1, a, b, c, e });
    // 723 is 416 + 308 - 1, from the two lengths that do not grow with the size.
    w.PList(35, { v + x + 723, 416, 308, v, x });
}

// Twelve early taps count from the predelay h, sixteen late ones from r. A larger size spreads the
// early taps and lowers their gain, and raises that of the late ones. At size 1, l is 1.0 and r is
// h + 800.
std::array<sTap, 28> RoomTaps(int g, long h)
{
    const float o = static_cast<float>(0.045 * g + 0.7);
    const float l = static_cast<float>(0.14 * g + 0.86);
    const long r = h + Trunc(800.0 * l);
    // The rounding to float is part of the result: at size 1 it gives 4068475, where double would
    // truncate to 4068474.
    const long A = Trunc(static_cast<float>(1.0 - 0.03 * g) * 4194304.0);
    const long B = Trunc(l * static_cast<double>(0x60000));
    constexpr double kEarlyOffsets[12] = { 2, 144, 480, 624, 864, 1104, 16, 240, 480, 768, 912, 1136 };
    constexpr double kEarlyGains[12] = { 1, 0.9, -0.8, 0.65, 0.7, -0.5, -1, -0.9, 0.8, -0.65, -0.7, 0.5 };
    constexpr long kLateOffsets[16] = { 0, 169, 385, 626, 841, 32, 329, 528, 752, 921, 1065, 1209, 1440, 1040, 1264, 1392 };
    constexpr double kLateGains[16] = { 1, 3.5, 3.2, 3.2, 3, -1, 3.5, 3.3, -3.1, 3, 2.7, 2.5, 1.8, 2.6, -1.9, 1.3 };
    std::array<sTap, 28> taps {};
    for (std::size_t i = 0; i < 12; ++i)
        taps[i] = { h + Trunc(kEarlyOffsets[i] * o), Trunc(kEarlyGains[i] * A) };
    for (std::size_t i = 0; i < 16; ++i) {
        // The first late tap comes before r and ignores its table entry. At size 1 it is r - 770,
        // or h + 30; at size 0 it is h - 12, which SetTap mutes when there is no predelay.
        const long offset = i == 0 ? r - Trunc(70.0 * g + 700.0) : r + kLateOffsets[i];
        taps[12 + i] = { offset, Trunc(kLateGains[i] * B) };
    }
    return taps;
}

// The early taps keep their distance from h at every size, while the late group moves out and
// gains level. Size 1 makes m and t 1.0, so the late tables hold its values as they stand.
std::array<sTap, 28> HallTaps(int g, long h)
{
    const float m = static_cast<float>(0.1 * g + 0.9);
    const float t = static_cast<float>(0.02 * g + 0.98);
    const long k = h + Trunc(230.0 * g + 2800.0);
    constexpr long kEarlyOffsets[12] = { 1, 192, 464, 1289, 1936, 2569, 96, 289, 505, 1383, 2192, 2928 };
    constexpr long kEarlyGains[12] = { 0xC0000, 0xF0000, 0, 720371, 655097, 0, 0xF0000, 0xC0000, 0x60000, 655097, 720371, 0x30000 };
    constexpr double kLateOffsets[16] = { 0, 169, 385, 626, 841, 32, 329, 528, 752, 921, 1065, 1209, 1440, 1040, 1264, 1392 };
    constexpr double kLateGains[16] = { 0x80000,  0x1A0000, 0x1C0000, 0x1B0000, 0x1A0000, -0x80000, 0x1B0000, 0x1A0000,
                                        0x1C0000, 0x1B0000, 0x1B0000, 0x180000, 0xA0000,  0x1A0000, -0x70000, 0x90000 };
    std::array<sTap, 28> taps {};
    for (std::size_t i = 0; i < 12; ++i)
        taps[i] = { h + kEarlyOffsets[i], kEarlyGains[i] };
    for (std::size_t i = 0; i < 16; ++i) {
        const long offset = i == 0 ? k - Trunc(80.0 * g + 800.0) : k + Trunc(kLateOffsets[i] * t);
        taps[12 + i] = { offset, Trunc(kLateGains[i] * m) };
    }
    return taps;
}

// x stretches the distances within each group and those of e and f from h. At x = 1 tap 14, row {
// 1, 313 }, lies at h + 624 + 313 = h + 937.
std::array<sTap, 28> ClassicTaps(float x, long h)
{
    const long e = h + Trunc(624.0 * x);
    const long f = h + Trunc(1538.0 * x);
    // Offsets relative to their base (-1: the fixed 1365), gains.
    struct sRow
    {
        int mBase; // 0 h, 1 e, 2 f, -1 fixed
        double mFactor;
        long mGain;
    };
    constexpr sRow kRows[28] = {
        { 0, 1, 0x220000 },   { 0, 121, 0x170000 }, { 0, 321, 0 },        { -1, 0, 0 },       { -1, 0, 0 },
        { -1, 0, 0 },         { 0, 33, 0x190000 },  { 0, 160, 0 },        { 0, 361, 0x230000 }, { -1, 0, 0 },
        { -1, 0, 0 },         { -1, 0, 0 },         { 1, 0, 0x190000 },   { 1, 313, 0x220000 }, { 1, 672, 0 },
        { -1, 0, 0 },         { -1, 0, 0 },         { 1, 64, 0 },         { 1, 406, 0x210000 }, { 1, 628, 0x140000 },
        { -1, 0, 0 },         { -1, 0, 0 },         { 2, 0, 0x210000 },   { 2, 359, 0 },      { 2, 548, 0x160000 },
        { 2, 32, 0x230000 },  { 2, 313, 0x130000 }, { 2, 659, 0 },
    };
    std::array<sTap, 28> taps {};
    for (std::size_t i = 0; i < 28; ++i) {
        const sRow& row = kRows[i];
        const long base = row.mBase == 0 ? h : (row.mBase == 1 ? e : f);
        // A row with base -1 has gain 0 and stays at 1365, whatever the predelay and size; the
        // base picked for it above goes unused.
        taps[i] = { row.mBase < 0 ? 1365 : base + Trunc(row.mFactor * x), row.mGain };
    }
    return taps;
}

// The twelve early taps keep fixed distances from a. The decay delay moves tap 13 alone, by 48 per
// step, and as its gain is 0 only its offset counts: 10 steps give a + 1440.
std::array<sTap, 28> EMTTaps(long a, int decayDelay)
{
    constexpr long kOffsets[12] = { 480, 1344, 1872, 2048, 3008, 3337, 16, 782, 1152, 1296, 3088, 3728 };
    constexpr long kGains[12] = { 0x200000, 0, 0x100000, 2097, 2097, 2097, 0, 1258291, 0, 0x80000, 2097, 2097 };
    std::array<sTap, 28> taps {};
    for (std::size_t i = 0; i < 12; ++i)
        taps[i] = { a + kOffsets[i], kGains[i] };
    taps[12] = { a + static_cast<long>(decayDelay) * 48 + 960, 0 };
    for (std::size_t i = 13; i < 28; ++i)
        taps[i] = { 16, 0 };
    return taps;
}

// The reflection network of one algorithm, rebuilt while the unit is stopped.
void ReverbSizeChange(const cFXWords& w, eReverbAlgorithm algorithm, ULONG predelaySubType, ULONG sizeType,
                      ULONG sizeSubType)
{
    cFXManagerDriver& driver = w.Driver();
    // The wait is tested before the first TakeStep, so a call that has to return leaves both
    // parameters for the next tick.
    if (driver.ParameterStateMachineIsWaiting())
        return; // muted; the manager calls again next tick
    const int predelay = std::max(0, w.TakeStep(RV_PREDELAY, predelaySubType));
    const int size = std::max(0, w.TakeStep(sizeType, sizeSubType));
    // Lengths, offsets and gains belong together, so the unit stands still from here until
    // StartRunning at the end; if it ran on, it would mix old and new taps.
    w.StopRunning();
    for (ULONG n = 9; n <= 12; ++n)
        w.T(n, 0);
    const long h = static_cast<long>(predelay) * 48;
    switch (algorithm) {
    case RV_REVERB_ROOM:
        RoomHallAllpass(w, size);
        WriteTaps(w, RoomTaps(size, h), false);
        break;
    case RV_REVERB_HALL:
        RoomHallAllpass(w, size);
        WriteTaps(w, HallTaps(size, h), false);
        break;
    case RV_REVERB_CLASSIC: {
        // Size 1 gives 1.0 and size 4 gives 2.0002, so three steps about double the lengths.
        const float x = static_cast<float>((size - 1) * 0.3334 + 1.0);
        WriteAllpass(w, { ULONG(Trunc(8.0 * x)), ULONG(Trunc(30.0 * x)), ULONG(Trunc(23.0 * x)), ULONG(Trunc(45.0 * x)) },
                     { ULONG(Trunc(416.0 * x)), ULONG(Trunc(308.0 * x)), ULONG(Trunc(105.0 * x)),
                       ULONG(Trunc(132.0 * x)) });
        WriteTaps(w, ClassicTaps(x, h), false);
        break;
    }
    case RV_REVERB_EMT:
        WriteAllpass(w, { 1, 1, 1, 1 }, { 1, 1, 1, 1 });
        // size holds the decay delay step here, because the EMT calls pass RV_DECAY_DELAY as the
        // size type.
        WriteTaps(w, EMTTaps(h, size), true);
        break;
    }
    w.C(37, 0);
    w.Manager().EndParameterChange();
    w.StartRunning();
}

// Scales by 2^23 and takes one off, so 1.0 becomes 8388607 and stays positive in 24 bits; 0
// becomes -1. The cast goes through SLONG because a negative double has no defined conversion to
// unsigned.
ULONG DiffusionWord(double value)
{
    return static_cast<ULONG>(static_cast<SLONG>(std::trunc(static_cast<double>(static_cast<float>(value)) * 8388608.0)) - 1);
}

// The decay time t sets the factor base = 10^(-1.383 / t), its loss f in dB and its fourth root e.
// With t = 2, f is 13.83 and e about 0.672. The filter gains are worked out in the same call
// because f limits them.
void ReverbDecayChange(const cFXWords& w)
{
    cFXManagerNetObject& m = w.Manager();
    const ULONG decayType = w.Has(RV_DECAY_TIME) ? RV_DECAY_TIME : RV_EMT_DECAY_TIME;
    double t = UWORDToTime(w.Take(decayType));
    // Also catches NaN. At 1e-6 the power underflows to 0 and f becomes infinite, so neither gain
    // limit applies and the word is -1.
    if (!(t > 0.0))
        t = 1e-6;
    const double base = std::pow(10.0, -1.383 / t);
    const double e = std::pow(base, 0.25);
    const double f = -20.0 * std::log10(base);
    double g = w.TakeStep(RV_LF_DECAY);
    double k = w.TakeStep(RV_COLOUR);
    // A boost may take up to a quarter of the loss f: with f = 13.83, step 4 is reduced to 3.4575,
    // which goes out below as 885. Negative steps and 0 pass unchanged.
    if (g > 0 && 4 * g >= f)
        g = f / 4;
    if (k > 0 && 4 * k >= f)
        k = f / 4;
    m.SetPEQGain(0, SWORDToUWORD(static_cast<SWORD>(Trunc(256.0 * g))));
    m.SetPEQGain(1, SWORDToUWORD(static_cast<SWORD>(Trunc(256.0 * k))));
    const SLONG word = static_cast<SLONG>(std::trunc(e * 8388608.0)) - 1;
    w.C(49, static_cast<ULONG>(word));
    w.C(50, static_cast<ULONG>(-word));
}

void ReverbShapeChange(const cFXWords& w)
{
    const int step = w.TakeStep(RV_SHAPE);
    // Step 0 and anything below use the first row, anything above 20 the last.
    const SWORD* triple = kShapes[std::clamp(step, 1, 20) - 1];
    w.C(15, FXGainWord(triple[0]));
    w.C(16, FXGainWord(triple[0]));
    w.C(27, FXGainWord(triple[1]));
    w.C(28, FXGainWord(triple[1]));
    w.C(35, FXGainWord(triple[2]));
    w.C(36, FXGainWord(triple[2]));
}

// A change of one level rewrites every level the program has. kWords gives the word for subtypes 1
// to 4, and the word of a subtype the program lacks is not touched.
void ReverbLevelChange(const cFXWords& w)
{
    constexpr ULONG kWords[4] = { 40, 1, 2, 58 };
    for (ULONG subType = 1; subType <= 4; ++subType) {
        if (!w.Has(RV_LEVEL, subType))
            continue;
        const SWORD level = UWORDToSWORD(w.Take(RV_LEVEL, subType));
        w.C(kWords[subType - 1], FXGainWord(level));
    }
}

// --- Gated reverb -------------------------------------------------------------------------------

constexpr int kPatternPoints = 128;
using tPattern = std::array<std::array<long, kPatternPoints>, 2>;

// Pattern 0: tuning data of the given structure (magnitudes 515164 to 925474, 25 zeros in the
// first array and 30 in the second), generated from a fixed seed.
tPattern TuningPattern()
{
    tPattern pattern {};
    constexpr long kFirst[6] = { 815199, 0, 811940, 810070, -749971, 0 };
    constexpr long kSecond[6] = { 815199, 813367, 0, 810070, -749971, -798062 };
    constexpr long kLow = 515164;
    constexpr long kHigh = 925474;
    std::uint32_t seed = 0x2F6E2B1u;
    auto next = [&seed]() {
        // Relies on unsigned arithmetic wrapping at 2^32. The low 8 bits are dropped because they
        // repeat soonest in such a generator.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int a = 0; a < 2; ++a) {
        const long* head = a == 0 ? kFirst : kSecond;
        const int zeros = a == 0 ? 25 : 30;
        // Zeros already in the fixed head count towards the total, leaving 23 for the first array
        // and 29 for the second.
        int zerosLeft = zeros - static_cast<int>(std::count(head, head + 6, 0L));
        for (int i = 0; i < kPatternPoints; ++i) {
            long& value = pattern[a][static_cast<std::size_t>(i)];
            if (i < 6) {
                value = head[i];
                continue;
            }
            const int pointsLeft = kPatternPoints - i;
            // A point becomes zero with chance zerosLeft / pointsLeft, which reaches exactly the
            // wanted number by the last point. The number and order of next() calls shape all
            // later values, so an added or moved draw gives other data.
            if (zerosLeft > 0 && (next() % static_cast<std::uint32_t>(pointsLeft)) < static_cast<std::uint32_t>(zerosLeft)) {
                value = 0;
                --zerosLeft;
                continue;
            }
            const long magnitude = kLow + static_cast<long>(next() % static_cast<std::uint32_t>(kHigh - kLow + 1));
            value = (next() & 1u) ? -magnitude : magnitude;
        }
        // Both bounds occur.
        pattern[a][6] = pattern[a][6] == 0 ? 0 : kHigh;
        // A zero drawn at point 6 or 7 stays, so the number of zeros holds.
        pattern[a][7] = pattern[a][7] == 0 ? 0 : -kLow;
    }
    return pattern;
}

// The arrays take turns in blocks of 32 points while the other one stays 0: point 40 is in array 1
// with kCycle[0].
tPattern CyclePattern()
{
    constexpr long kCycle[8] = { 835199, 662734, -811940, 860070, -749971, 799971, -766018, -824360 };
    tPattern pattern {};
    for (int i = 0; i < kPatternPoints; ++i) {
        const bool firstHalf = (i / 32) % 2 == 0; // 0..31 and 64..95
        pattern[firstHalf ? 0 : 1][static_cast<std::size_t>(i)] = kCycle[i % 8];
    }
    return pattern;
}

// Of every four points the first array has values at 0 and 2, the second at 0, 2 and 3.
tPattern PulsePattern()
{
    tPattern pattern {};
    for (int i = 0; i < kPatternPoints; ++i) {
        pattern[0][static_cast<std::size_t>(i)] = i % 2 == 0 ? 912347 : 0;
        pattern[1][static_cast<std::size_t>(i)] = i % 4 == 1 ? 0 : 912347;
    }
    return pattern;
}

// The three patterns are built on the first call and kept, so the reference stays valid. Steps 2
// and 3 share the pulses; an unknown step gets the tuning pattern.
const tPattern& GatedPattern(int step)
{
    static const tPattern kPatterns[3] = { TuningPattern(), CyclePattern(), PulsePattern() };
    return kPatterns[step == 1 ? 1 : (step == 2 || step == 3 ? 2 : 0)];
}

// Multiplies the 128 pattern points by an attack, hold and release curve and writes both arrays in
// full, since a change of one length moves the later parts of the curve too.
void GatedEnvelopeChange(const cFXWords& w)
{
    const int patternStep = w.TakeStep(RV_GV_PATTERN);
    long attack = std::clamp(w.TakeStep(RV_GV_ATTACK), 0, 500);
    long hold = std::clamp(w.TakeStep(RV_GV_HOLD), 0, 500);
    long release = std::clamp(w.TakeStep(RV_GV_RELEASE), 0, 500);
    long excess = attack + hold + release - 500;
    // The cut is taken from release first, then hold, then attack: 300, 200 and 100 are 100 too
    // long together, so release falls to 0.
    for (long* length : { &release, &hold, &attack }) {
        if (excess <= 0)
            break;
        const long taken = std::min(excess, *length);
        *length -= taken;
        excess -= taken;
    }
    // Turns the steps into table positions of 1024 per point: 500 gives 131071, just inside the
    // 128 * 1024 of the table.
    const std::int64_t A = attack * 268435 / 1024;
    const std::int64_t H = A + hold * 268435 / 1024;
    const std::int64_t R = release * 268435 / 1024;
    // Gain per point in 1/1024. An attack of 250 gives A = 65535 and a slope of 16, so point 32
    // gets 512 / 1024, half its value. A length of 0 gets slope 0 instead of a division by zero,
    // and its branch below never applies.
    const std::int64_t attackSlope = A ? 0x100000 / A : 0;
    const std::int64_t releaseSlope = R ? 0x100000 / R : 0;
    const tPattern& pattern = GatedPattern(patternStep);
    for (int i = 0; i < kPatternPoints; ++i) {
        const std::int64_t position = 1024LL * i;
        for (int a = 0; a < 2; ++a) {
            const std::int64_t value = pattern[a][static_cast<std::size_t>(i)];
            std::int64_t out = 0;
            // Since position is below A, i * attackSlope stays under 1024, and the release factor
            // stays above 0 in the same way, so the curve neither overshoots nor changes the sign
            // of a value.
            if (position < A)
                out = value * (i * attackSlope) / 1024;
            else if (position < H)
                out = value;
            else if (position < H + R)
                out = value * (1024 - ((position - H) / 1024) * releaseSlope) / 1024;
            const ULONG word = static_cast<ULONG>(static_cast<SLONG>(out));
            // The first array fills C+5 to C+132, between the diffusion words 0 to 4 and the width
            // words 133 and 134; the second goes to Aux 15 to 142.
            if (a == 0)
                w.C(5 + static_cast<ULONG>(i), word);
            else
                w.Aux(15 + static_cast<ULONG>(i), word);
        }
    }
}

// Words 133 and 134 are set as a pair. A step outside 0 to 2 leaves both unchanged.
void GatedWidthChange(const cFXWords& w)
{
    switch (w.TakeStep(RV_GV_WIDTH)) {
    case 0:
        w.C(133, 4996776);
        w.C(134, 4996776);
        break;
    case 1:
        w.C(133, kFXWordFullScale);
        w.C(134, 0);
        break;
    case 2:
        w.C(133, 0x7A0000);
        w.C(134, 0xD80000);
        break;
    default:
        break;
    }
}

// Five coefficients follow one step: at step 10 b is 1.0 and words 0 and 1 become 4194303.
void GatedDiffusionChange(const cFXWords& w)
{
    const float b = static_cast<float>(0.1 * w.TakeStep(RV_GV_DIFFUSION));
    const auto word = [](double value) {
        return static_cast<ULONG>(static_cast<SLONG>(std::trunc(value * 8388608.0)) - 1);
    };
    w.C(0, word(0.5 * b));
    w.C(1, word(0.5 * b));
    w.C(2, word(static_cast<float>(0.273 * b)));
    w.C(3, word(static_cast<float>(-0.203 * b)));
    w.C(4, word(-0.5 * b));
}

void GatedResonanceChange(const cFXWords& w)
{
    const int s = std::clamp(w.TakeStep(RV_GR_FREQ), 0, 100);
    // Three straight pieces rising by 1, 2 and 3 per step that meet without a jump: step 34 gives
    // 54 and step 68 gives 122 by either formula. The range is 20 to 218.
    const ULONG c = ULONG(s <= 34 ? s + 20 : (s <= 68 ? 2 * s - 14 : 3 * s - 82));
    const ULONG d = c / 2;
    // Writes d, d + c, d + 2c and so on up to cap, then cap for the rest. At step 100 c is 218 and
    // d is 109: in the first run the 37th word is 7957 and those after it are 8100.
    const auto progression = [&w, c, d](ULONG first, ULONG count, ULONG cap) {
        ULONG value = d;
        for (ULONG n = 0; n < count; ++n) {
            if (value > cap)
                value = cap;
            w.P(first + n, value);
            if (value < cap)
                value += c;
        }
    };
    progression(14, 42, 8100);
    progression(56, 86, 16300);
}

// Two rising runs, 42 entries up to 8149 and 86 entries from 1 to 15383, split like the two
// progressions above, which write the same 128 words.
constexpr ULONG kGatedTaps[128] = {
    98,    181,   268,   598,   937,   1189,  1333,  1356,  1733,  1969,  2098,  2207,  2320,  2474,  2542,  2725,
    2974,  3062,  3425,  3694,  3890,  4108,  4572,  4928,  5085,  5292,  5596,  5984,  6108,  6336,  6720,  6940,
    7033,  7036,  7380,  7575,  7644,  7664,  7850,  8073,  8114,  8149,  1,     147,   665,   882,   1088,  1197,
    1315,  1464,  1519,  1836,  2091,  2175,  2247,  2287,  2328,  2380,  2402,  2461,  2590,  2896,  2923,  2979,
    3010,  3285,  3448,  3606,  3916,  4207,  4509,  4621,  4804,  4958,  4996,  4999,  5530,  5824,  5919,  6012,
    6191,  6366,  6432,  6446,  6523,  6539,  6625,  6730,  6760,  6772,  6826,  6915,  7045,  7267,  7404,  7531,
    7844,  8044,  8180,  8247,  8804,  9094,  9143,  9409,  9798,  9979,  10387, 10508, 10635, 10828, 10852, 10982,
    11291, 11566, 12259, 12708, 13070, 13475, 13828, 14439, 14566, 14586, 14935, 14954, 15000, 15115, 15314, 15383,
};

} // namespace

// Exposed for the tests of the generated reflection data.
long FXGatedPatternValue(int pattern, int array, int point)
{
    // The pattern number needs no check, as GatedPattern maps an unknown one to pattern 0.
    if (array < 0 || array > 1 || point < 0 || point >= kPatternPoints)
        return 0;
    return GatedPattern(pattern)[static_cast<std::size_t>(array)][static_cast<std::size_t>(point)];
}

void ReverbConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    driver.WriteStandardPointerTable();
    // Starting values of the two echo times; RV_ECHO_TIME subtypes 5 and 6 later write these same
    // words.
    w.P(5, 256);
    w.P(6, 512);
    // P+0 to P+4 and P+7 to P+39 are left out, since ReverbSizeChange writes them with the
    // network.
    w.PList(40, { 0, kFXWordFullScale, 0x400000, 8046, kFXWordFullScale, 2012, 0, 673, 0, 1801, 0, 909, 0 });
    w.PList(53, { 86,   183,   252,  324,   528,  638,  672,  1800, 908,   2656, 15552, 4453, 3720, 4217, 3163,
                  2673, 11664, 1856, 8464, 3266, 15504, 5760, 12389, 2863, 9416, 4296, 6134, 6707, 13157 });
    w.CList(0, { 0, 0, 0 });
    w.C(15, kFXWordFullScale);
    w.C(16, 0);
    w.C(27, kFXWordFullScale);
    w.C(28, kFXWordFullScale);
    w.C(35, kFXWordFullScale);
    w.CList(36, { 0, 0, 0, 0 });
    driver.StartOscillator(w.CAddr(41), 2048);
    // C+58 is left out between the two lists because it is the level word of subtype 4.
    w.CList(51, { 0x400000, 0xC10000, 0x3E0000, 0xC40000, 0xBF0000, 0x3F0000, 0x3D0000 });
    w.CList(59, { 0xC00000, 0xC30000, 0x390000, 0xBC0000, 0x410000, 0x3D0000, 0xC80000 });
}

void GatedVerbConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    driver.WriteStandardPointerTable();
    w.PList(0, { 16, 502, 49, 80, 138, 236, 4000, 16, 173, 67, 297, 48, 614, 617 });
    for (ULONG i = 0; i < 128; ++i)
        w.P(14 + i, kGatedTaps[i]);
}

void GatedResConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    driver.WriteStandardPointerTable();
    // The words from 14 on get their values from GatedResonanceChange when the frequency is
    // handled.
    w.PList(0, { 16, 379, 25, 80, 200, 75, 4000, 16, 41, 64, 144, 48, 248, 599 });
}

// A case that breaks goes on to Drop at the end, one that returns does not. Predelay and size of
// one algorithm have subtypes of their own, and either of them rebuilds the whole network, because
// the offsets depend on both.
void ProcessReverbParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case RV_PREDELAY:
    case RV_SIZE:
        switch (parameter.mSubType) {
        case 9:
        case 10:
            ReverbSizeChange(w, RV_REVERB_CLASSIC, 9, RV_SIZE, 10);
            return;
        case 11:
        case 12:
            ReverbSizeChange(w, RV_REVERB_HALL, 11, RV_SIZE, 12);
            return;
        case 13:
            ReverbSizeChange(w, RV_REVERB_EMT, 13, RV_DECAY_DELAY, 0);
            return;
        case 14:
        case 15:
            ReverbSizeChange(w, RV_REVERB_ROOM, 14, RV_SIZE, 15);
            return;
        default:
            break;
        }
        break;
    case RV_DECAY_DELAY:
        ReverbSizeChange(w, RV_REVERB_EMT, 13, RV_DECAY_DELAY, 0);
        return;
    // These four share one handler because the decay time limits the filter gains.
    case RV_DECAY_TIME:
    case RV_LF_DECAY:
    case RV_COLOUR:
    case RV_EMT_DECAY_TIME:
        ReverbDecayChange(w);
        return;
    case RV_DIFFUSION_IN:
        w.C(0, DiffusionWord(0.028 * w.TakeStep(RV_DIFFUSION_IN)));
        return;
    case RV_SHAPE:
        ReverbShapeChange(w);
        return;
    case RV_REF_DETAIL: {
        const int step = w.TakeStep(RV_REF_DETAIL);
        w.C(38, DiffusionWord(-0.03 * step));
        w.C(39, DiffusionWord(0.02 * step));
        return;
    }
    case RV_DIFFUSION: {
        const int c = w.TakeStep(RV_DIFFUSION, 7);
        const int d = w.TakeStep(RV_DIFFUSION, 8);
        w.C(44, DiffusionWord(-0.035 * c));
        w.C(45, DiffusionWord(0.035 * c));
        w.C(46, DiffusionWord(0.025 * c));
        w.C(47, DiffusionWord(-0.03 * d));
        w.C(48, DiffusionWord(0.03 * d));
        return;
    }
    case RV_LEVEL:
        ReverbLevelChange(w);
        return;
    case RV_ECHO_TIME:
        // The subtype doubles as the word index, so other values must not get through: they could
        // overwrite allpass or tap words.
        if (parameter.mSubType == 5 || parameter.mSubType == 6)
            w.P(parameter.mSubType, ULONG(std::max(0, w.TakeStep(RV_ECHO_TIME, parameter.mSubType))) * 48);
        break;
    case RV_MOD_DEPTH:
    case RV_MOD_SPEED:
        w.C(42, FXOscillatorCoefficient(FXTableEntry(kModRate, w.TakeStep(RV_MOD_SPEED))));
        w.C(43, ULONG(FXTableEntry(kModDepth, w.TakeStep(RV_MOD_DEPTH))));
        return;
    default:
        break;
    }
    w.Drop(parameter); // the equaliser types are the manager's; others are not used
}

// Serves the gated reverb and the gated resonance alike. The pattern and the three lengths lead to
// the same full rebuild, and a predelay of 10 becomes 480.
void ProcessGatedReverbParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case RV_GV_PREDELAY:
        w.P(0, ULONG(std::max(0, w.TakeStep(RV_GV_PREDELAY))) * 48);
        return;
    case RV_GV_PATTERN:
    case RV_GV_ATTACK:
    case RV_GV_HOLD:
    case RV_GV_RELEASE:
        GatedEnvelopeChange(w);
        return;
    case RV_GV_WIDTH:
        GatedWidthChange(w);
        return;
    case RV_GV_DIFFUSION:
        GatedDiffusionChange(w);
        return;
    case RV_GR_FREQ:
        GatedResonanceChange(w);
        return;
    default:
        w.Drop(parameter);
        return;
    }
}
