/*
 * Turns times in seconds into ramp words and step counts for the DSP; a time that is zero,
 * negative or NaN yields the one-step word or a count of 0.
 */
#include "model/processing/ramps.h"

#include "model/processing/filterdesign.h"

#include <cmath>

namespace {

// A fraction below 1 as a word (truncated toward zero); kImmediate from 1 on.
SLONG RampFractionWord(double fraction)
{
    if (!(fraction < 1.0))
        return vxramp::kImmediate;
    return CoefficientToDSPWord(fraction);
}

} // namespace

SLONG ExponentialRampWord(double seconds, float step)
{
    if (!(seconds > 0.0))
        return vxramp::kImmediate;
    return RampFractionWord(1.0 - std::exp(-static_cast<double>(step) / seconds));
}

SLONG LinearReleaseSlopeWord(double seconds)
{
    if (!(seconds > 0.0))
        return vxramp::kImmediate;
    return RampFractionWord(static_cast<double>(vxramp::kCompressorLinearReleaseRate) / seconds);
}

ULONG RampStepCount(double seconds, float step)
{
    const double steps = std::trunc(seconds / static_cast<double>(step));
    if (!(steps > 0.0))
        return 0;
    // The limit is tested before the cast, since converting a double beyond the ULONG range is
    // undefined.
    return steps >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<ULONG>(steps);
}
