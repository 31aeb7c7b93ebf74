#include "model/fx/fxeffecthandlers.h"
#include "model/fx/fxtesthelpers.h"
#include "model/processing/filterdesign.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

namespace tst_fxeffectprograms {

using namespace vxfxtest;
using vxtest::eDSPMemory;
using tManager = cFXManagerNetObject;

// Unit 0 (even) blocks; unit 5 (odd) pointer table.
constexpr ULONG kP = 512;
constexpr ULONG kC = 2048;
constexpr ULONG kT = 576;
constexpr ULONG kD = 1280;
constexpr ULONG kOddT = 624;
constexpr ULONG kRunFlags = 512;
constexpr ULONG kOutputGain = 1700;
constexpr ULONG kOn = 0x7FFFFF;

UWORD Step(int step)
{
    return FXStepValue(step);
}

ULONG Coefficient(SWORD level)
{
    return static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(level));
}

// A version-3 status: a program with the values of all 48 slots.
std::vector<UBYTE> FullStatus(UWORD program, const std::vector<UWORD>& values)
{
    return StatusPayload(3, program, "Test", values);
}

// One expected word: memory, address, value.
struct sExpectedWord
{
    eDSPMemory mMemory;
    ULONG mAddress;
    ULONG mValue;
};

// The values of a program's slots: {slot, value} over the clamped defaults.
std::vector<UWORD> Slots(std::initializer_list<std::pair<int, UWORD>> set)
{
    std::vector<UWORD> values(48, 0);
    for (const auto& [slot, value] : set)
        values[static_cast<std::size_t>(slot)] = value;
    return values;
}

// One equaliser band of the unit: its frequency is (or, with mEqual false, is not) the code.
struct sExpectedBand
{
    UBYTE mBand;
    UWORD mFrequency;
    bool mEqual = true;
};

struct sFamilyCase
{
    const char* mName;
    int mUnit;
    ULONG mProgram;
    std::vector<UWORD> mValues;
    std::vector<sExpectedWord> mExpected;
    std::vector<sExpectedBand> mBands {};
};

// A single-precision coefficient as its 24-bit word.
ULONG FloatWord(float value)
{
    return static_cast<ULONG>(static_cast<SLONG>(std::trunc(double(value) * 8388608.0)));
}

// The transient designer's gain map of a step.
float TransientGain(int step)
{
    return step >= 0 ? 0.125f + 0.038333334f * float(step) : 0.112201184f + 0.006415284f * float(step + 1);
}

// The crossover codes of the three-band compressor rows: Freq 0 at 100 Hz, Freq 1 at 2 kHz.
constexpr UWORD kFreq0 = 21398;
constexpr UWORD kFreq1 = 41314;

const std::vector<sFamilyCase>& FamilyCases()
{
    static const std::vector<sFamilyCase> kCases = {
        // Echo at Repeat Rate 100: heads at 60, 117 and 176 ms.
        { "echo repeat rate 100", 0, IFX_ECHO, Slots({ { 1, Step(100) } }),
          { { eDSPMemory::Y, kP + 0, 2880 }, { eDSPMemory::Y, kP + 3, 5616 }, { eDSPMemory::Y, kP + 6, 8448 },
            { eDSPMemory::Y, kP + 10, 479904 } } },
        // Room size 7 takes the fixed allpass set; size 6 still scales.
        { "room size 7", 0, IFX_ROOM, Slots({ { 7, Step(7) } }),
          { { eDSPMemory::Y, kP + 0, 635 }, { eDSPMemory::Y, kP + 35, 2229 } } },
        { "room size 6", 0, IFX_ROOM, Slots({ { 7, Step(6) } }),
          { { eDSPMemory::Y, kP + 0, 48 + 180 + 138 + 270 - 1 }, { eDSPMemory::Y, kP + 35, 684 + 822 + 723 } } },
        // Dynamic EQ with Bypass on (slot 32): every band word 0x100000, the output at -3082
        // whatever the trim (slot 33).
        { "dynamic eq bypass", 0, IFX_DYNAMIC_EQ4, Slots({ { 32, Step(1) }, { 24, Step(1) }, { 33, 0x8100 } }),
          { { eDSPMemory::Y, kD + 16, 0x100000 },
            { eDSPMemory::Y, kD + 21 + 16, 0x100000 },
            { eDSPMemory::Y, kD + 42 + 16, 0x100000 },
            { eDSPMemory::Y, kD + 63 + 16, 0x100000 },
            { eDSPMemory::Y, kC + 4, Coefficient(-3082) } } },
        // Dynamic EQ band 1 at Cut/Boost step 24 (slot 8), standard release (slot 20): the word
        // is 0 and counts as boost (release 0, boost row); the direction Above (slot 16 off).
        { "dynamic eq cut/boost 24 above", 0, IFX_DYNAMIC_EQ4,
          Slots({ { 8, Step(24) }, { 16, Step(0) }, { 20, Step(0) } }),
          { { eDSPMemory::Y, kD + 5, 0 },        { eDSPMemory::Y, kD + 6, kOn },
            { eDSPMemory::Y, kD + 7, 0 },        { eDSPMemory::Y, kD + 8, 0 },
            { eDSPMemory::Y, kD + 10, 0x200 },   { eDSPMemory::Y, kD + 11, 0x5000 },
            { eDSPMemory::Y, kD + 17, 32 },      { eDSPMemory::Y, kD + 12, 0 },
            { eDSPMemory::Y, kD + 15, 0 } } },
        // The same with Below (slot 16 on): the boost is inverted, so the cut row.
        { "dynamic eq cut/boost 24 below", 0, IFX_DYNAMIC_EQ4,
          Slots({ { 8, Step(24) }, { 16, Step(1) }, { 20, Step(0) } }),
          { { eDSPMemory::Y, kD + 5, 0x800000 }, { eDSPMemory::Y, kD + 6, 0 },
            { eDSPMemory::Y, kD + 7, 0 },        { eDSPMemory::Y, kD + 8, 0x400000 },
            { eDSPMemory::Y, kD + 10, 0x6000 },  { eDSPMemory::Y, kD + 11, 0x200 },
            { eDSPMemory::Y, kD + 17, 1 } } },
        // Three-band compressor: Freq 0 (slot 20) sets equaliser bands 0 to 3, Freq 1 (slot 21)
        // bands 4, 5, 10 and 11; bands 6 to 9 keep off it.
        { "three-band crossovers", 0, IFX_MULTIBC_THREE, Slots({ { 20, kFreq0 }, { 21, kFreq1 } }),
          {},
          { { 0, kFreq0 }, { 1, kFreq0 }, { 2, kFreq0 }, { 3, kFreq0 },
            { 4, kFreq1 }, { 5, kFreq1 }, { 10, kFreq1 }, { 11, kFreq1 },
            { 6, kFreq1, false }, { 7, kFreq1, false }, { 8, kFreq1, false }, { 9, kFreq1, false } } },
        // Three-band compressor with Soft Knee on (slot 26): the knee words of band blocks 0, 1
        // and 3; block 2, no band of this program, keeps the hard knee of the initialisation.
        { "three-band soft knee", 0, IFX_MULTIBC_THREE, Slots({ { 26, Step(1) } }),
          { { eDSPMemory::Y, kD + 4, 4855383 },       { eDSPMemory::Y, kD + 5, 441373 },
            { eDSPMemory::Y, kD + 6, 4416528 },       { eDSPMemory::Y, kD + 21 + 4, 4855383 },
            { eDSPMemory::Y, kD + 21 + 5, 441373 },   { eDSPMemory::Y, kD + 21 + 6, 4416528 },
            { eDSPMemory::Y, kD + 42 + 4, kOn },      { eDSPMemory::Y, kD + 42 + 5, 0 },
            { eDSPMemory::Y, kD + 42 + 6, 0 },        { eDSPMemory::Y, kD + 63 + 4, 4855383 },
            { eDSPMemory::Y, kD + 63 + 5, 441373 },   { eDSPMemory::Y, kD + 63 + 6, 4416528 } } },
        // Transient designer with Stereo Link on (slot 12): channel 2 (slots 6 to 11, set apart
        // from channel 1) writes channel 1's words at C+22..C+43, P+29 and P+31; P+0 and P+16 on.
        // Channel 1: Pre Gain 5, Attack 3, Sustain 10, Output Gain 2, In and Tran/Cont on.
        { "transient designer linked", 0, IFX_TRANSIENT,
          Slots({ { 0, Step(5) }, { 1, Step(3) }, { 2, Step(10) }, { 3, Step(2) }, { 4, Step(1) }, { 5, Step(1) },
                  { 6, Step(-2) }, { 7, Step(-4) }, { 8, Step(-5) }, { 9, Step(-1) }, { 10, Step(0) }, { 11, Step(0) },
                  { 12, Step(1) } }),
          { { eDSPMemory::Y, kC + 0, FloatWord(0.019254f) },
            { eDSPMemory::Y, kC + 22 + 0, FloatWord(0.019254f) },
            { eDSPMemory::Y, kC + 9, FloatWord(0.136f) },
            { eDSPMemory::Y, kC + 22 + 9, FloatWord(0.136f) },
            { eDSPMemory::Y, kC + 19, FloatWord(0.0625f) },
            { eDSPMemory::Y, kC + 22 + 19, FloatWord(0.0625f) },
            { eDSPMemory::Y, kC + 20, FloatWord(TransientGain(5)) },
            { eDSPMemory::Y, kC + 22 + 20, FloatWord(TransientGain(5)) },
            { eDSPMemory::Y, kC + 21, FloatWord(TransientGain(2)) },
            { eDSPMemory::Y, kC + 22 + 21, FloatWord(TransientGain(2)) },
            { eDSPMemory::Y, kP + 13, 291 },                       { eDSPMemory::Y, kP + 29, 291 },
            { eDSPMemory::Y, kP + 15, kOn },                       { eDSPMemory::Y, kP + 31, kOn },
            { eDSPMemory::Y, kP + 0, kOn },                        { eDSPMemory::Y, kP + 16, kOn } } },
        // Distortion Mode 2 on the first channel (slot 13, a plain number).
        { "distortion mode 2", 0, IFX_DISTORTION, Slots({ { 13, 2 } }),
          { { eDSPMemory::Y, kC + 136, 0 },
            { eDSPMemory::Y, kC + 137, 0 },
            { eDSPMemory::Y, kC + 138, 0xFFFFF },
            { eDSPMemory::Y, kC + 139, 0x7FFFF } } },
        // The distortion's interpolation table in Y and X (sin(b pi) / (b pi) with b = i / 4 - 17),
        // Distort off on both channels: Y C+0 and C+4 full, C+8 and C+12 0x80000 in Y and X; the
        // table stays in X at C+0 and C+4. Mode 0 on both channels.
        { "distortion table and distort off", 0, IFX_DISTORTION, Slots({}),
          { { eDSPMemory::Y, kC + 1, 112722 },      { eDSPMemory::X, kC + 1, 112722 },
            { eDSPMemory::Y, kC + 2, 161828 },      { eDSPMemory::X, kC + 2, 161828 },
            { eDSPMemory::Y, kC + 6, 0xFFFD5F13 },  { eDSPMemory::X, kC + 6, 0xFFFD5F13 },
            { eDSPMemory::Y, kC + 34, 314138 },     { eDSPMemory::X, kC + 66, 5340353 },
            { eDSPMemory::Y, kC + 67, 7552399 },    { eDSPMemory::Y, kC + 68, 0x7FFFFF },
            { eDSPMemory::X, kC + 68, 0x7FFFFF },   { eDSPMemory::Y, kC + 70, 5340353 },
            { eDSPMemory::Y, kC + 130, 0xFFFD5F13 }, { eDSPMemory::X, kC + 135, 112722 },
            { eDSPMemory::Y, kC + 0, kOn },         { eDSPMemory::X, kC + 0, 0 },
            { eDSPMemory::Y, kC + 8, 0x80000 },     { eDSPMemory::X, kC + 8, 0x80000 },
            { eDSPMemory::Y, kC + 4, kOn },         { eDSPMemory::X, kC + 4, 0 },
            { eDSPMemory::Y, kC + 12, 0x80000 },    { eDSPMemory::X, kC + 12, 0x80000 },
            { eDSPMemory::Y, kC + 136, kOn },       { eDSPMemory::Y, kC + 137, 0xFF800001 },
            { eDSPMemory::Y, kC + 138, 0xFFFFF },   { eDSPMemory::Y, kC + 139, 0x17FFFF },
            { eDSPMemory::Y, kC + 140, kOn },       { eDSPMemory::Y, kC + 143, 0x17FFFF } } },
        // Distort on for the first channel (slot 14): C+0 8191 in Y and X, Y C+8 0x400000 with the
        // table's 0 left in X; the second channel stays off.
        { "distortion distort on first channel", 0, IFX_DISTORTION, Slots({ { 14, 1 } }),
          { { eDSPMemory::Y, kC + 0, 8191 }, { eDSPMemory::X, kC + 0, 8191 },
            { eDSPMemory::Y, kC + 8, 0x400000 }, { eDSPMemory::X, kC + 8, 0 },
            { eDSPMemory::Y, kC + 4, kOn }, { eDSPMemory::Y, kC + 12, 0x80000 } } },
        // Distort on for the second channel (slot 20) at C+4 and C+12; Mode 3 there (slot 19).
        { "distortion distort on second channel", 0, IFX_DISTORTION, Slots({ { 20, 1 }, { 19, 3 } }),
          { { eDSPMemory::Y, kC + 4, 8191 }, { eDSPMemory::X, kC + 4, 8191 },
            { eDSPMemory::Y, kC + 12, 0x400000 }, { eDSPMemory::X, kC + 12, 0 },
            { eDSPMemory::Y, kC + 0, kOn }, { eDSPMemory::X, kC + 8, 0x80000 },
            { eDSPMemory::Y, kC + 140, 0 }, { eDSPMemory::Y, kC + 141, 0 },
            { eDSPMemory::Y, kC + 142, 0 }, { eDSPMemory::Y, kC + 143, 0x7FFFF },
            { eDSPMemory::Y, kC + 136, kOn } } },
        // Speaker matrix on unit 5: its output block is equate 97 (128) + 4; its flag word is 1.
        { "speaker matrix unit 5", 5, IFX_SPKR_MATRIX, Slots({}),
          { { eDSPMemory::X, kOddT + 8, 132 }, { eDSPMemory::X, 3, 1 } } },
        // Flanger with Manual LFO (slot 12, plain) 0 and 256.
        { "flanger manual lfo 0", 0, IFX_FLANGER, Slots({ { 12, 0 } }), { { eDSPMemory::Y, kC + 10, 8388607 } } },
        { "flanger manual lfo 256", 0, IFX_FLANGER, Slots({ { 12, 256 } }), { { eDSPMemory::Y, kC + 10, 0 } } },
        // Two-tap delay with DlyLink on: the right pointers follow the left, feedback from C+5.
        { "two-tap delay linked", 0, IFX_TWO_TAP_DELAY, Slots({ { 5, Step(100) }, { 6, Step(1) }, { 7, Step(300) } }),
          { { eDSPMemory::Y, kP + 0, 4800 },
            { eDSPMemory::Y, kP + 2, 4800 },
            { eDSPMemory::Y, kC + 4, 0 },
            { eDSPMemory::Y, kC + 5, kOn } } },
        // De-esser with Link on: both reductions from the first channel.
        { "de-esser linked", 0, IFX_DEESSER, Slots({ { 0, Step(10) }, { 3, Step(0) }, { 6, Step(1) } }),
          { { eDSPMemory::Y, kP + 39, ULONG(-1536.0 / 256 * 17476 + 720896) },
            { eDSPMemory::Y, kP + 49, ULONG(-1536.0 / 256 * 17476 + 720896) } } },
        // Rotary balance at the centre: both words full.
        { "rotary balance centre", 0, IFX_ROTATOR, Slots({ { 3, Step(20) } }),
          { { eDSPMemory::Y, kC + 26, kOn }, { eDSPMemory::Y, kC + 27, kOn } } },
        // Overdrive below -24 dB of drive: the half word stays 0x200000 with Bypass on.
        { "overdrive low drive", 0, IFX_OVERDRIVE, Slots({ { 0, 1 }, { 3, 0x6200 } }),
          { { eDSPMemory::Y, kC + 3, kOn }, { eDSPMemory::Y, kC + 4, 0x200000 } } },
    };
    return kCases;
}

// The five words of the peaking section of (gain dB, frequency code): last output first, each
// trunc(float(coefficient) x 2^23).
std::array<ULONG, 5> PeakingWords(double gain, UWORD frequency)
{
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    CalculatePeakingEQCoeffs(gain, UWORDToFrequency(frequency), 2.5, 8.0, b0, b1, b2, a1, a2);
    const double outputs[5] = { a2, a1, b2, b1, b0 };
    std::array<ULONG, 5> words {};
    for (std::size_t i = 0; i < 5; ++i)
        words[i] = static_cast<ULONG>(static_cast<SLONG>(std::trunc(double(float(outputs[i])) * 8388608.0)));
    return words;
}

// The five words at C+first of unit 0.
std::array<ULONG, 5> WordsAt(cFXRig& fx, ULONG first)
{
    std::array<ULONG, 5> words {};
    for (ULONG i = 0; i < 5; ++i)
        words[i] = fx.mRig.mRecorder.Word(static_cast<UBYTE>(UnitDSP(0)), eDSPMemory::Y, kC + first + i);
    return words;
}

class tst_FXEffectPrograms : public QObject
{
    Q_OBJECT
private slots:
    // One golden case per program family: a program loaded with chosen values on a unit and the
    // words it leaves in its effect DSP (and the frequencies of its equaliser bands).
    void familyWords_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(FamilyCases().size()); ++row)
            QTest::newRow(FamilyCases()[static_cast<std::size_t>(row)].mName) << row;
    }
    void familyWords()
    {
        QFETCH(int, row);
        const sFamilyCase& test = FamilyCases()[static_cast<std::size_t>(row)];
        cFXRig fx(true);
        cReportCapture reports;
        fx.Send(test.mUnit, tManager::kStatusParameter, FullStatus(static_cast<UWORD>(test.mProgram), test.mValues));
        QVERIFY(fx.Settle() > 0);
        for (const sExpectedWord& word : test.mExpected) {
            const ULONG actual =
                fx.mRig.mRecorder.Word(static_cast<UBYTE>(UnitDSP(test.mUnit)), word.mMemory, word.mAddress);
            QVERIFY2(actual == word.mValue, qPrintable(QStringLiteral("word %1: %2, expected %3")
                                                           .arg(word.mAddress)
                                                           .arg(actual)
                                                           .arg(word.mValue)));
        }
        for (const sExpectedBand& band : test.mBands) {
            const UWORD frequency = fx.Manager(test.mUnit).GetPEQBand(band.mBand).mFrequency;
            QVERIFY2((frequency == band.mFrequency) == band.mEqual,
                     qPrintable(QStringLiteral("band %1 at %2").arg(band.mBand).arg(frequency)));
        }
        QCOMPARE(reports.CountErrors(QStringLiteral("handled")), 0);
    }

    // The distortion's six emphasis bands (slots 0 to 11) and its two de-emphasis shelves (Shelf
    // Freq and Shelf Att. of each channel) set the equaliser bands 0 to 7.
    void distortionEmphasisBands()
    {
        std::vector<std::pair<int, UWORD>> values;
        for (int band = 0; band < 6; ++band) {
            values.push_back({ 2 * band, UWORD(0x6000 + 0x800 * band) });
            values.push_back({ 2 * band + 1, UWORD(0x7200 + 0x300 * band) });
        }
        values.insert(values.end(), { { 15, 0x9100 }, { 16, 0x7600 }, { 21, 0xA200 }, { 22, 0x7A00 } });
        std::vector<UWORD> status(48, 0);
        for (const auto& [slot, value] : values)
            status[static_cast<std::size_t>(slot)] = value;
        cFXRig fx(true);
        cReportCapture reports;
        fx.Send(0, tManager::kStatusParameter, FullStatus(IFX_DISTORTION, status));
        QVERIFY(fx.Settle() > 0);
        for (int band = 0; band < 6; ++band) {
            const sFXPEQBand peq = fx.Manager(0).GetPEQBand(UBYTE(band));
            QCOMPARE(peq.mFrequency, UWORD(0x6000 + 0x800 * band));
            QCOMPARE(peq.mGain, UWORD(0x7200 + 0x300 * band));
        }
        QCOMPARE(fx.Manager(0).GetPEQBand(6).mFrequency, UWORD(0x9100));
        QCOMPARE(fx.Manager(0).GetPEQBand(6).mGain, UWORD(0x7600));
        QCOMPARE(fx.Manager(0).GetPEQBand(7).mFrequency, UWORD(0xA200));
        QCOMPARE(fx.Manager(0).GetPEQBand(7).mGain, UWORD(0x7A00));
        QCOMPARE(reports.CountErrors(QStringLiteral("handled")), 0);
    }

    // The overdrive's emphasis points: 71 and 74 set their band and mirror it (the negated gain at
    // the same frequency) into band 7 or 5; 72 and 75 set their band and write the negated gain's
    // peaking section at C+16 or C+21.
    void overdriveEmphasisMirrors_data()
    {
        QTest::addColumn<int>("frequencySlot");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("mirrorBand");
        QTest::addColumn<int>("section");
        QTest::newRow("71") << 12 << 0 << 7 << -1;
        QTest::newRow("72") << 14 << 1 << -1 << 16;
        QTest::newRow("74") << 18 << 2 << 5 << -1;
        QTest::newRow("75") << 20 << 3 << -1 << 21;
    }
    void overdriveEmphasisMirrors()
    {
        QFETCH(int, frequencySlot);
        QFETCH(int, band);
        QFETCH(int, mirrorBand);
        QFETCH(int, section);
        constexpr UWORD kFrequency = 0x9400;
        constexpr UWORD kGain = 0x8600; // +6 dB
        cFXRig fx(true);
        cReportCapture reports;
        fx.Send(0, tManager::kStatusParameter,
                FullStatus(IFX_OVERDRIVE, Slots({ { frequencySlot, kFrequency }, { frequencySlot + 1, kGain } })));
        QVERIFY(fx.Settle() > 0);
        const sFXPEQBand peq = fx.Manager(0).GetPEQBand(UBYTE(band));
        QCOMPARE(peq.mFrequency, kFrequency);
        QCOMPARE(peq.mGain, kGain);
        if (mirrorBand >= 0) {
            const sFXPEQBand mirror = fx.Manager(0).GetPEQBand(UBYTE(mirrorBand));
            QCOMPARE(mirror.mFrequency, kFrequency);
            QCOMPARE(mirror.mGain, UWORD(0x7A00)); // -6 dB
        }
        if (section >= 0)
            QCOMPARE(WordsAt(fx, ULONG(section)), PeakingWords(-6.0, kFrequency));
        QCOMPARE(reports.CountErrors(QStringLiteral("handled")), 0);
        QCOMPARE(reports.CountErrors(QStringLiteral("not matched")), 0);
    }

    // The six filter points (Freq and Gain in slots 24 to 35, subtypes 71 to 76) each write the
    // peaking section of their own gain and frequency at their own five words.
    void overdriveFilterPoints_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("first");
        const int firsts[] = { 47, 52, 57, 32, 37, 42 };
        for (int point = 0; point < 6; ++point)
            QTest::addRow("subtype %d", 71 + point) << point << firsts[point];
    }
    void overdriveFilterPoints()
    {
        QFETCH(int, point);
        QFETCH(int, first);
        constexpr UWORD kFrequency = 0x8800;
        constexpr UWORD kGain = 0x7D00; // -3 dB
        cFXRig fx(true);
        cReportCapture reports;
        fx.Send(0, tManager::kStatusParameter,
                FullStatus(IFX_OVERDRIVE, Slots({ { 24 + 2 * point, kFrequency }, { 25 + 2 * point, kGain } })));
        QVERIFY(fx.Settle() > 0);
        QCOMPARE(WordsAt(fx, ULONG(first)), PeakingWords(-3.0, kFrequency));
        // The other points keep their own (lowest) values.
        const std::array<ULONG, 5> others = PeakingWords((0x7100 - 32768.0) / 256.0, 0x4DCB);
        for (int other : { 47, 52, 57, 32, 37, 42 })
            if (other != first)
                QCOMPARE(WordsAt(fx, ULONG(other)), others);
        QCOMPARE(reports.CountErrors(QStringLiteral("handled")), 0);
        QCOMPARE(reports.CountErrors(QStringLiteral("not matched")), 0);
    }

    // A room size change: the first tick mutes and waits, nothing is written for 160 ms, then the
    // unit is stopped, the network rewritten, restarted and unmuted in one tick.
    void reverbSizeWaits()
    {
        cFXRig fx(true);
        cDSPRecorder& recorder = fx.mRig.mRecorder;
        fx.Send(0, tManager::kStatusParameter, FullStatus(IFX_ROOM, Slots({ { 7, Step(3) } })));
        fx.Settle();
        QCOMPARE(recorder.Y(12, kOutputGain), kOn);
        QCOMPARE(recorder.X(12, kRunFlags) & 1u, 1u);
        recorder.ClearLog();

        fx.Send(0, tManager::kFirstValueParameter + 7, Word(Step(7)));
        fx.Tick();
        QCOMPARE(recorder.Y(12, kOutputGain), 0u);
        QCOMPARE(fx.Manager(0).GetParameterState(), tManager::PARAMETER_CHANGING);
        fx.Tick(100);
        fx.Tick(59); // 159 ms after the wait began
        QVERIFY(recorder.WritesTo(12, eDSPMemory::Y, kP + 0).empty());
        QVERIFY(recorder.WritesTo(12, eDSPMemory::X, kRunFlags).empty());
        fx.Tick(1);
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kP + 0), std::vector<ULONG> { 635 });
        const std::vector<ULONG> run = recorder.WritesTo(12, eDSPMemory::X, kRunFlags);
        QCOMPARE(run.size(), std::size_t(2));
        QCOMPARE(run[0] & 1u, 0u);
        QCOMPARE(run[1] & 1u, 1u);
        QCOMPARE(recorder.Y(12, kOutputGain), kOn);
        QCOMPARE(fx.Manager(0).GetParameterState(), tManager::IDLE);
        // The taps were written while stopped: the first tap's gain is the early gain of size 7.
        QCOMPARE(recorder.Y(12, kC + 3), ULONG(std::trunc(float(1.0 - 0.21) * 4194304.0)));
    }

    // The sub-sampled delay crossing 32640 samples: mute, stop for one tick with the factor and
    // routing switched and every pointer halved, then start and unmute.
    void subSamplingCrossing()
    {
        cFXRig fx(true);
        cDSPRecorder& recorder = fx.mRig.mRecorder;
        constexpr UWORD kShort = 33000;
        constexpr UWORD kLong = 36000;
        const ULONG shortSamples = FXSecondsToSamples(UWORDToTime(kShort));
        const ULONG longSamples = FXSecondsToSamples(UWORDToTime(kLong));
        QVERIFY(shortSamples <= 32640 && longSamples > 32640 && longSamples <= 65280);
        fx.Send(0, tManager::kStatusParameter,
                FullStatus(IFX_TWO_TAP_DELAY_SUB_TS, Slots({ { 5, kShort }, { 7, kShort } })));
        fx.Settle();
        QCOMPARE(recorder.Y(12, kP + 5), 1u);
        QCOMPARE(recorder.Y(12, kP + 0), shortSamples);
        recorder.ClearLog();

        fx.Send(0, tManager::kFirstValueParameter + 5, Word(kLong));
        fx.Tick();
        QCOMPARE(recorder.Y(12, kOutputGain), 0u);
        QVERIFY(recorder.WritesTo(12, eDSPMemory::Y, kP + 5).empty());
        fx.Tick();
        QCOMPARE(recorder.X(12, kRunFlags) & 1u, 0u);
        QCOMPARE(recorder.Y(12, kP + 5), 2u);
        QCOMPARE(recorder.Y(12, kC + 0), 0u);
        QCOMPARE(recorder.Y(12, kC + 1), kOn);
        QCOMPARE(recorder.Y(12, kP + 0), longSamples / 2);
        QCOMPARE(recorder.Y(12, kP + 1), longSamples / 2);
        QCOMPARE(recorder.Y(12, kP + 3), shortSamples / 2);
        QCOMPARE(recorder.Y(12, kOutputGain), 0u);
        fx.Tick();
        QCOMPARE(recorder.X(12, kRunFlags) & 1u, 1u);
        QCOMPARE(recorder.Y(12, kOutputGain), kOn);
        QCOMPARE(recorder.Y(12, kP + 6), longSamples / 2);
        QCOMPARE(recorder.Y(12, kP + 9), shortSamples / 2);
        QCOMPARE(fx.Manager(0).GetParameterState(), tManager::IDLE);
        QVERIFY(!fx.Manager(0).IsParameterPending(5));
    }

    // Every program loads on an even and an odd unit, and every slot of it is processed at its
    // lowest and highest value: no processor leaves a type unhandled or a slot pending.
    void sweepEveryProgram()
    {
        cFXRig fx(true);
        cReportCapture reports;
        for (UWORD program = 0; program <= IFX_MUTE; ++program) {
            for (int unit : { 2, 7 }) {
                fx.Send(unit, tManager::kStatusParameter, FullStatus(program, {}));
                QVERIFY(fx.Settle() > 0);
                const ULONG active = program < kNumberOfFXProgramTypes ? program : ULONG(IFX_EMPTY_RACK);
                for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
                    const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(active, slot);
                    if (parameter.IsEmpty() || parameter.IsFixed())
                        continue;
                    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
                    for (UWORD value : { type.mMaximum, type.mMinimum }) {
                        fx.Send(unit, static_cast<UWORD>(tManager::kFirstValueParameter + slot), Word(value));
                        QVERIFY2(fx.Settle() > 0, qPrintable(QStringLiteral("program %1 slot %2").arg(program).arg(slot)));
                    }
                }
            }
        }
        const QStringList errors = reports.Errors();
        for (const QString& error : errors)
            QVERIFY2(!error.contains(QStringLiteral("handled")) && !error.contains(QStringLiteral("invalidated")),
                     qPrintable(error));
    }

    // The gated-reverb reflection data: pattern 0 keeps its given start, bounds and zero counts;
    // pattern 1 the cycle; patterns 2 and 3 are the same.
    void gatedPatterns()
    {
        QCOMPARE(FXGatedPatternValue(0, 0, 0), 815199L);
        QCOMPARE(FXGatedPatternValue(0, 0, 4), -749971L);
        QCOMPARE(FXGatedPatternValue(0, 1, 5), -798062L);
        for (int array = 0; array < 2; ++array) {
            int zeros = 0;
            for (int i = 0; i < 128; ++i) {
                const long value = FXGatedPatternValue(0, array, i);
                if (value == 0) {
                    ++zeros;
                    continue;
                }
                QVERIFY(std::labs(value) >= 515164 && std::labs(value) <= 925474);
            }
            QCOMPARE(zeros, array == 0 ? 25 : 30);
        }
        QCOMPARE(FXGatedPatternValue(1, 0, 2), -811940L);
        QCOMPARE(FXGatedPatternValue(1, 0, 40), 0L);
        QCOMPARE(FXGatedPatternValue(1, 1, 40), 835199L);
        for (int i = 0; i < 128; ++i)
            QCOMPARE(FXGatedPatternValue(2, 1, i), FXGatedPatternValue(3, 1, i));
        QCOMPARE(FXGatedPatternValue(5, 0, 0), FXGatedPatternValue(0, 0, 0)); // another step: pattern 0
        QCOMPARE(FXGatedPatternValue(0, 2, 0), 0L);
    }

    // Gated resonance at GR Freq 0: spacing 20 from 10, capped at 8100 in the first group.
    void gatedResonanceTaps()
    {
        cFXRig fx(true);
        fx.Send(0, tManager::kStatusParameter, FullStatus(IFX_GATED_RES, Slots({ { 1, Step(0) } })));
        fx.Settle();
        const cDSPRecorder& recorder = fx.mRig.mRecorder;
        QCOMPARE(recorder.Y(12, kP + 14), 10u);
        QCOMPARE(recorder.Y(12, kP + 15), 30u);
        QCOMPARE(recorder.Y(12, kP + 55), 10u + 41u * 20u);
        QCOMPARE(recorder.Y(12, kP + 56), 10u);
    }

    // Listen switches of the dynamic EQ: the lowest band that is on wins.
    void dynamicEQListen()
    {
        cFXRig fx(true);
        fx.Send(0, tManager::kStatusParameter, FullStatus(IFX_DYNAMIC_EQ4, Slots({})));
        fx.Settle();
        fx.Monitor().Clear();
        fx.Send(0, tManager::kFirstValueParameter + 31, Word(Step(1))); // the fourth band's listen
        fx.Send(0, tManager::kFirstValueParameter + 30, Word(Step(1))); // the third band's
        fx.Settle();
        const std::vector<cVXNetMessage> messages = fx.Monitor().Received();
        QVERIFY(!messages.empty());
        QCOMPARE(messages.back().GetUBYTE(0), UBYTE(12));
        QCOMPARE(messages.back().GetUBYTE(1), UBYTE(0));
    }
};

VX_TEST_CLASS(tst_FXEffectPrograms)

} // namespace tst_fxeffectprograms

#include "tst_fxeffectprograms.moc"
