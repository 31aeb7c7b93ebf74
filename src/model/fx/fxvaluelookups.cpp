#include "model/fx/fxvaluelookups.h"

#include "model/fx/fxeffecthandlers.h"

#include <cmath>
#include <cstdio>

namespace fxlookup {

namespace {

template <typename tValue, std::size_t N>
double Entry(const tValue (&table)[N], int step)
{
    if (step < 0)
        return double(table[0]);
    return double(table[static_cast<std::size_t>(step) < N ? static_cast<std::size_t>(step) : N - 1]);
}

template <const auto& kTable>
double EntryOf(int step)
{
    return Entry(kTable, step);
}

// The gain of the transient designer's and the echo's level steps against unity (0.125 in the
// handlers' map).
double TransientGain(int step)
{
    return double(FXTransientGainMap(step)) / double(FXTransientGainMap(0));
}

double DeEsserReduction(int step)
{
    return double(DeEsserReductionLevel(step));
}

// The equaliser gains the FX manager sets from a step: a dB a step, boosting (the sub-harmonic's
// input bell) or cutting (the delays' damping and the reverbs' high-frequency slope).
double StepBoost(int step)
{
    return double(step);
}
double StepCut(int step)
{
    return -double(step);
}

double EchoTone(int step)
{
    return Entry(kEchoToneGains, step) - 32768.0;
}
double EchoIntensity(int step)
{
    return Entry(kEchoIntensity, step) * 256.0;
}

template <ULONG kSubType>
double ModWidth(int step)
{
    return double(ModWidthSamples(kSubType, step));
}

// The multiband compressors' band gains and output trim: half a dB a step (in 1/256 dB).
double HalfDBStep(int step)
{
    return double(step) * 128.0;
}

// The dynamic equaliser's and the multiband compressors' threshold: a dB a step, 18 dB below the
// step.
double DynEQThreshold(int step)
{
    return double(step - 18);
}

// The dynamic equaliser's cut/boost: the ratio, negative for a cut; a step above 48 is step 0.
double DynEQCutBoost(int step)
{
    if (step < 0 || step > 48)
        step = 0;
    const int k = step - 24;
    return k < 0 ? -kDynEQCutBoostRatio[-k] : kDynEQCutBoostRatio[k];
}

std::string Number(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

sStepLookup FindStepLookup(ULONG type, ULONG subType)
{
    using U = eStepUnit;
    switch (type) {
    case 33: // the modulation LFO speed, by the program its sub-parameter names
        switch (subType) {
        case 19:
            return { &EntryOf<kFlangerRate>, U::HERTZ, 0 };
        case 20:
        case 21:
            return { &EntryOf<kChorusRate>, U::HERTZ, 0 };
        case 29:
            return { &EntryOf<kChorus12Rate>, U::HERTZ, 0 };
        case 38:
            return { &EntryOf<kPhaserRate>, U::HERTZ, 0 };
        default:
            return {};
        }
    case 36: // the pan speed
        return { &EntryOf<kPanRate>, U::HERTZ, 0 };
    case 39: // the modulation depth
        switch (subType) {
        case 16:
            return { &EntryOf<kFlangerDepth>, U::SAMPLES_AS_MS, 0 };
        case 17:
            return { &EntryOf<kChorusDepth>, U::SAMPLES_AS_MS, 0 };
        case 18:
            return { &EntryOf<kDoublerDepth>, U::SAMPLES_AS_MS, 0 };
        case 30:
            return { &EntryOf<kChorus12Depth>, U::SAMPLES_AS_MS, 0 };
        default:
            return {};
        }
    case 41: // the modulation width
        switch (subType) {
        case 25:
            return { &ModWidth<25>, U::SAMPLES_AS_MS, 0 };
        case 26:
            return { &ModWidth<26>, U::SAMPLES_AS_MS, 0 };
        case 27:
            return { &ModWidth<27>, U::SAMPLES_AS_MS, 0 };
        default:
            return { &ModWidth<0>, U::SAMPLES_AS_MS, 0 };
        }
    case 124: // the multiband compressors' band gain and output trim
    case 135:
        return { &HalfDBStep, U::GAIN_DB, -1000 };
    case 125: // the multiband compressors' ratio
        return { &EntryOf<kMultiBandRatio>, U::COMPRESSION, 0 };
    case 112: // the dynamic equaliser's cut/boost
        return { &DynEQCutBoost, U::RATIO, -1000 };
    case 113: // the dynamic equaliser's threshold
    case 121: // the multiband compressors' threshold
        return { &DynEQThreshold, U::WHOLE_DB, -1000 };
    case 40: // the doubler's predelay
        return subType == 24 ? sStepLookup { &EntryOf<kDoublerPredelay>, U::SAMPLES_AS_MS, 0 } : sStepLookup {};
    case 42: // the modulation regeneration
        return { &EntryOf<kModRegeneration>, U::GAIN_DB, 1 };
    case 50: // the sub-harmonic levels
        return { &EntryOf<kSubHarmonicLevel>, U::GAIN_DB, 1 };
    case 86: // the pitch shifters' LFO speed
        return { &EntryOf<kPitchRate>, U::HERTZ, 0 };
    case 98: // the rotor speed
        return { &EntryOf<kRotorRate>, U::HERTZ, 0 };
    case 48: // the sub-harmonic's input bell gain
        return { &StepBoost, U::WHOLE_DB, -1000 };
    case 16:  // the reverbs' high-frequency slope
    case 31:  // the delays' damping slope
    case 201:
        return { &StepCut, U::WHOLE_DB, -1000 };
    case 209: // the echo's intensity
        return { &EchoIntensity, U::GAIN_DB, 0 };
    case 210: // the echo's bass and treble
    case 211:
        return { &EchoTone, U::GAIN_DB, 0 };
    case 93: // the de-esser's reduction
        return { &DeEsserReduction, U::GAIN_DB, 0 };
    case 136: // the transient designer's pre gain and output gain
    case 139:
    case 206: // the echo's input gain and echo volume
    case 212:
        return { &TransientGain, U::GAIN_FACTOR, -1000 };
    case 26:  // the delays' regeneration
    case 182: // the bucket brigade's
    case 196: // the stereo tap delay's
        return { &EntryOf<kRegeneration>, U::GAIN_DB, 0 };
    default:
        return {};
    }
}

sStepTexts StepTexts(const sStepLookup& lookup, UWORD value)
{
    if (!lookup.IsValid())
        return {};
    int step = StepOf(value);
    if (step < lookup.mLowestStep)
        step = lookup.mLowestStep;
    const double entry = lookup.mEntry(step);
    switch (lookup.mUnit) {
    case eStepUnit::HERTZ:
        return { Number(entry, entry < 10 ? 2 : 1), " Hz" };
    case eStepUnit::SAMPLES_AS_MS:
        return { Number(entry / 48.0, 2), " ms" };
    case eStepUnit::GAIN_DB:
        if (entry <= -32767)
            return { "Off", "" };
        return { Number(entry / 256.0, 1), " dB" };
    case eStepUnit::WHOLE_DB:
        return { Number(entry, 0), " dB" };
    case eStepUnit::GAIN_FACTOR:
        if (entry <= 0)
            return { "Off", "" };
        return { Number(20.0 * std::log10(entry), 1), " dB" };
    case eStepUnit::COMPRESSION:
        return { Number(entry, entry < 10 ? 2 : 1), ":1" };
    case eStepUnit::RATIO: {
        const double ratio = std::fabs(entry);
        const std::string number = Number(ratio, ratio < 10 ? 2 : 1);
        if (ratio <= 1.0)
            return { number, ":1" };
        return { (entry < 0 ? "-" : "+") + number, ":1" };
    }
    }
    return {};
}

} // namespace fxlookup
