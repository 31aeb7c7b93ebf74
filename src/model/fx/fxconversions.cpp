/*
 * Turns stored parameter values into effect DSP words. The functions keep no state, and limits are
 * applied before narrowing casts where a value could leave the range.
 */
#include "model/fx/fxconversions.h"

#include "model/fx/fxprogramdefine.h"
#include "model/processing/filterdesign.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"

#include <cmath>

namespace {

// 2 pi / 48000 as the effect DSP code was tuned with it.
constexpr double kFXTwoPiOverSampleRate = 0.00013089969391666666;
constexpr double kFXRatioTimeFactor = 5.996315346338659e-6;
constexpr double kFXExponentialStep = 1.0 / 12000.0;

ULONG WordOf(double value)
{
    return static_cast<ULONG>(CoefficientToDSPWord(value));
}

} // namespace

int FXStep(UWORD value)
{
    return (static_cast<int>(value) - 0x8000) / 16;
}

bool FXSwitchOn(UWORD value)
{
    return FXStep(value) != 0;
}

UWORD FXStepValue(int step)
{
    // Inverse of FXStep: step 3 gives 0x8030, which decodes to 3 again. Steps outside -2048 to
    // 2047 wrap around.
    return static_cast<UWORD>(0x8000 + 16 * step);
}

ULONG FXSecondsToSamples(double seconds)
{
    const double samples = std::trunc(seconds * 1000.0 * 48.0);
    // Written as a negated comparison so that NaN gives 0 as well; 0.5 seconds gives 24000.
    if (!(samples > 0.0))
        return 0;
    return samples >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<ULONG>(samples);
}

ULONG FXOscillatorCoefficient(double hertz)
{
    const float s = static_cast<float>(std::sin(hertz * kFXTwoPiOverSampleRate));
    return WordOf(s) - 1;
}

ULONG FXCompressorThresholdWord(int step)
{
    // Step 18 makes the exponent 0 and so the word 0; lower steps give negative words.
    const double x = std::log(std::pow(10.0, (256.0 * step - 4608.0) / 5120.0)) * 0.0625;
    return WordOf(x);
}

ULONG FXTrimCoefficient(UWORD value, int offset)
{
    const int level = static_cast<int>(std::trunc(cFXProgramDefine::ParameterValueToDB(value) * 256.0)) - offset;
    // The lower clamp keeps a large offset from wrapping in the cast to SWORD.
    return FXGainWord(static_cast<SWORD>(level < -32767 ? -32767 : level));
}

ULONG FXFractionWord(double value)
{
    // The negated test sends NaN to full scale too.
    if (!(value < 1.0))
        return kFXWordFullScale;
    return WordOf(value);
}

ULONG FXRatioTimeConstant(UWORD timeCode)
{
    const double t = UWORDToTime(timeCode);
    // A time of 0 passes 1.0, giving full scale without a division by zero.
    return FXFractionWord(t > 0.0 ? kFXRatioTimeFactor / t : 1.0);
}

ULONG FXExponentialTimeConstant(UWORD timeCode)
{
    const double t = UWORDToTime(timeCode);
    return FXFractionWord(t > 0.0 ? 1.0 - std::exp(-kFXExponentialStep / t) : 1.0);
}

ULONG FXGainWord(SWORD level)
{
    return static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(level));
}

UBYTE FXListenCode(std::initializer_list<bool> switches, UBYTE firstCode)
{
    // With the default first code, off, off, on returns 12; later switches are not looked at.
    UBYTE code = firstCode;
    for (bool on : switches) {
        if (on)
            return code;
        ++code;
    }
    return 0;
}
