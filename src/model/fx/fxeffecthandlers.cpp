/*
 * Writes runs of consecutive words into a unit's parameter, coefficient and pointer blocks, and
 * converts width steps and floats to DSP words.
 */
#include "model/fx/fxeffecthandlers.h"

#include <cmath>

namespace {

// (left, right) levels in 1/256 dB of width steps 1 to 20.
constexpr SWORD kFXWidthPairs[20][2] = {
    { -1536, -1536 }, { -1459, -1638 }, { -1356, -1740 }, { -1280, -1843 }, { -1203, -1920 },
    { -1100, -2048 }, { -1024, -2304 }, { -947, -2560 },  { -844, -2816 },  { -768, -3072 },
    { -691, -3584 },  { -588, -4096 },  { -512, -4608 },  { -435, -5120 },  { -332, -6400 },
    { -256, -7680 },  { -179, -8960 },  { -76, -10240 },  { -25, -12800 },  { 0, -32767 },
};

} // namespace

void cFXWords::PList(ULONG first, std::initializer_list<ULONG> values) const
{
    for (ULONG value : values)
        P(first++, value);
}

// Reaches Y memory only; a coefficient that X needs too goes through CYX.
void cFXWords::CList(ULONG first, std::initializer_list<ULONG> values) const
{
    for (ULONG value : values)
        C(first++, value);
}

void cFXWords::TList(ULONG first, std::initializer_list<ULONG> values) const
{
    for (ULONG value : values)
        T(first++, value);
}

void FXWidthPair(int step, SWORD& left, SWORD& right)
{
    // Steps count from 1, so step 7 reads row 6 (-1024, -2304); anything below 1 takes the first
    // row, anything above 20 the last.
    const int index = step < 1 ? 0 : (step > 20 ? 19 : step - 1);
    left = kFXWidthPairs[index][0];
    right = kFXWidthPairs[index][1];
}

void FXWriteWidth(const cFXWords& w, int step, ULONG left, ULONG right)
{
    SWORD a = 0;
    SWORD b = 0;
    FXWidthPair(step, a, b);
    w.C(left, FXGainWord(a));
    w.C(right, FXGainWord(b));
}

ULONG FXFloatWord(float value)
{
    // Signed first, since converting a negative double straight to unsigned is undefined: -0.5
    // gives -4194304, then 0xFFC00000. Magnitudes of 256 and up overflow SLONG, except -256
    // itself.
    return static_cast<ULONG>(static_cast<SLONG>(std::trunc(static_cast<double>(value) * 8388608.0)));
}
