/*
 * Turns booleans, levels, times and frequencies into message codes and back. The time and
 * frequency encoders take a logarithm and share one clamping helper; their decoders are the
 * matching exponentials.
 */
#include "net/core/convert.h"

#include "net/core/errorreport.h"

#include <cmath>

namespace {

constexpr double kConvertMicrosecond = 0.000001;
// One step of the time code: 11/65536 of a decade.
constexpr double kConvertTimeStep = 11.0 / 65536.0;
constexpr double kConvertFrequencyBase = 4.0;
constexpr double kConvertStepsPerOctave = 4608.0;

// Cuts toward zero and keeps the result within the code range (NaN gives 0).
UWORD ConvertTruncateToUWORD(double value)
{
    // Written as a negation because every comparison with NaN is false. Casting a double outside
    // the UWORD range would be undefined, hence both bounds.
    if (!(value > 0.0))
        return 0;
    if (value >= 65535.0)
        return 0xFFFF;
    return static_cast<UWORD>(value);
}

} // namespace

UBYTE BoolToUBYTE(bool value)
{
    return value ? 1 : 0;
}

bool UBYTEToBool(UBYTE value)
{
    if (value == 0)
        return false;
    if (value != 1)
        VX_REPORT_ERROR("Bad conversion to boolean for UBYTE with value 0x%x", static_cast<unsigned>(value));
    return true;
}

SWORD UWORDToSWORD(UWORD code)
{
    // Plain subtraction would give -32768. Code 1 also decodes to -32767, so it comes back from
    // SWORDToUWORD as 0.
    if (code == 0)
        return -32767;
    return static_cast<SWORD>(static_cast<int>(code) - 0x8000);
}

UWORD SWORDToUWORD(SWORD value)
{
    if (value == -32767)
        return 0;
    return static_cast<UWORD>(static_cast<int>(value) + 0x8000);
}

UWORD TimeToUWORD(double seconds)
{
    if (seconds == 0.0)
        return 0;
    // The 1.0 reserves code 0 for zero seconds. For 1 ms, three decades are 17873.45 steps, giving
    // code 17874 after the cut.
    return ConvertTruncateToUWORD(std::log10(seconds / kConvertMicrosecond) / kConvertTimeStep + 1.0);
}

double UWORDToTime(UWORD code)
{
    if (code == 0)
        return 0.0;
    return std::pow(10.0, (static_cast<double>(code) - 1.0) * kConvertTimeStep) * kConvertMicrosecond;
}

UWORD FrequencyToUWORD(double hertz)
{
    // 8 Hz is one octave above the base and gives 4608. Zero yields minus infinity and a negative
    // frequency NaN; both end as code 0.
    return ConvertTruncateToUWORD(std::log10(hertz / kConvertFrequencyBase) / std::log10(2.0)
                                  * kConvertStepsPerOctave);
}

double UWORDToFrequency(UWORD code)
{
    return kConvertFrequencyBase * std::exp2(static_cast<double>(code) / kConvertStepsPerOctave);
}
