// Controller values as text: InterpretCCValue turns a 16-bit controller value into the value text
// and the units text that a control shows, by the display rule, decimal places and space flag of a
// value format (valueformat.h) and one extra number, the exponent, which three display types use:
// CC_DISPLAY_DB_WITH_OFFSET adds exponent / 256 dB (a pad), the two distance types multiply by it
// as the speed of sound in metres per second. Every other type ignores it.
//
// No input is refused: a display type outside 0 to 39 is shown as a plain integer; decimal places
// outside 0 to 3 leave the rounding rules without effect (CC_DISPLAY_FIXED_SECONDS then gives two
// empty texts). Unit words, "-Inf" and "Off" are translated in the context
// "cValueInterpreterUnitsTr". Everything here is a pure function, safe on any thread.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/valueformat.h"

#include <QString>

// The two texts of one value. "Units" usually begin with a space (the format's no-space flag off).
struct sValueAndUnitsText
{
    QString mValueText;
    QString mUnitsText;

    bool operator==(const sValueAndUnitsText& other) const = default;
};

sValueAndUnitsText InterpretCCValue(UWORD value, eCCDisplayType displayType, int decimals, bool noSpaceBeforeUnits,
                                    double exponent);
inline sValueAndUnitsText InterpretCCValue(UWORD value, const sVXCCFormat& format, double exponent)
{
    return InterpretCCValue(value, format.mDisplayType, format.mDecimals, format.mNoSpaceBeforeUnits, exponent);
}

// The rounding rules, for 0 to 3 decimal places; any other count returns x unchanged.
// Truncate: toward zero (-3.99 to 1 place is -3.9). Round: halves away from zero (2.25 is 2.3,
// -2.25 is -2.3).
double TruncateToDecimals(int decimals, double x);
double RoundToDecimals(int decimals, double x);

// A frequency's two texts: from 1000 Hz in kHz with 2 places, from 100 Hz in whole Hz, below that
// in Hz with 1 place.
sValueAndUnitsText InterpretFrequency(double hertz, bool noSpaceBeforeUnits);

// Labels of the equaliser graphs: the gain of a gain code times the scale in whole dB, "+" before
// a positive one ("+3", "0", "-6"); a frequency as "2.50k" (from 1000 Hz) or "250" or "50.5",
// with fewer places ("3k", "51") when asked.
QString GetSignedGainText(UWORD gainCode, float scale);
QString GetShortFrequencyText(double hertz, bool fewerDecimals);

// The tempo in BPM of a period in milliseconds (or the period of a tempo): 60000 / value,
// truncated, limited to 23 to 12000; 0 gives 23.
int PeriodMsToTempo(UWORD value);
