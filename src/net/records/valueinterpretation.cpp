/*
 * Turns 16-bit codes and frequencies into display text. InterpretCCValue picks one case per
 * display type, and each converts the code to a number, trims it to the wanted places and has
 * Fixed print it. Trimming comes before printing, by truncation in some cases and by rounding in
 * others, so the choice of helper decides the last digit shown. The time and frequency helpers
 * also pick the unit and places by range. No state is kept between calls.
 */
#include "net/records/valueinterpretation.h"

#include "net/core/convert.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Indexed by the number of decimals; KnowsDecimals guards the index, so its upper limit and this
// array must change together.
constexpr double kPowersOfTen[] = { 1.0, 10.0, 100.0, 1000.0 };
constexpr double kSampleRate = 48000.0;

bool KnowsDecimals(int decimals) { return decimals >= 0 && decimals <= 3; }

QString Fixed(double x, int decimals) { return QString::number(x, 'f', decimals); }

QString Separator(bool noSpaceBeforeUnits) { return noSpaceBeforeUnits ? QString() : QStringLiteral(" "); }

// The unit words, each with the comment that tells it apart for a translator.
QString Units(const char* source, const char* comment)
{
    // Context, source text and comment together form the lookup key, so altering one of them loses
    // the existing translation.
    return QCoreApplication::translate("cValueInterpreterUnitsTr", source, comment);
}
QString Decibels() { return Units("dB", "Units: Decibels"); }
// Differs from Decibels only in the case of the comment, which is enough to make it a separate
// translation entry.
QString DecibelsLower() { return Units("dB", "Units: decibels"); }
QString Seconds() { return Units("s", "Units: seconds"); }
QString Milliseconds() { return Units("ms", "Units: milliseconds"); }
QString MinusInfinity() { return Units("-Inf", nullptr); }
QString Off() { return Units("Off", "Button label"); }

// A gain code has 256 steps per dB, so the result is a multiple of 1/256 and exact in a double.
double GainOfCode(UWORD value) { return UWORDToSWORD(value) / 256.0; }

// Sixteenths around 0x8000, truncated toward zero.
int WholeSixteenths(UWORD value) { return (static_cast<int>(value) - 0x8000) / 16; }

// Zero gets no sign: 5 gives "+5", 0 gives "0", -5 gives "-5".
QString Signed(int number) { return number > 0 ? QStringLiteral("+%1").arg(number) : QString::number(number); }

// A time code with its unit and places chosen by the decade the code lies in.
sValueAndUnitsText InterpretAutoTime(UWORD value, const QString& separator)
{
    struct sDecade
    {
        UWORD mLastCode;
        int mUnit; // 0 microseconds, 1 milliseconds, 2 seconds
        int mDecimals;
    };
    // Rows must ascend by last code, as the search stops at the first row that is not below the
    // value. Code 5957 still falls in the first row (microseconds, 2 places), 5958 in the second
    // (1 place). The last row ends at the highest 16-bit code, so the loop finds a row for every
    // value.
    static constexpr sDecade kDecades[] = {
        { 5957, 0, 2 },  { 11915, 0, 1 }, { 17873, 0, 0 }, { 23831, 1, 2 }, { 29789, 1, 1 },
        { 35746, 1, 0 }, { 41704, 2, 2 }, { 47662, 2, 1 }, { 65535, 2, 0 },
    };
    const double seconds = UWORDToTime(value);
    for (const sDecade& decade : kDecades) {
        if (value > decade.mLastCode)
            continue;
        static constexpr double kScales[] = { 1000000.0, 1000.0, 1.0 };
        const QString unit = decade.mUnit == 0   ? Units("\xC2\xB5s", "Units: microseconds")
                             : decade.mUnit == 1 ? Milliseconds()
                                                 : Seconds();
        return { Fixed(RoundToDecimals(decade.mDecimals, seconds * kScales[decade.mUnit]), decade.mDecimals),
                 separator + unit };
    }
    return {};
}

// Samples at 48 kHz in seconds, held in single precision as the console's engine holds them.
float SamplesToSeconds(UWORD value) { return static_cast<float>(value) / static_cast<float>(kSampleRate); }

} // namespace

double TruncateToDecimals(int decimals, double x)
{
    if (!KnowsDecimals(decimals))
        return x;
    const double scale = kPowersOfTen[decimals];
    return std::trunc(x * scale) / scale;
}

double RoundToDecimals(int decimals, double x)
{
    if (!KnowsDecimals(decimals))
        return x;
    const double scale = kPowersOfTen[decimals];
    double y = x * scale;
    // Moves half a unit away from zero, then cuts back toward it: -2.25 to 1 place becomes -22.5,
    // then -23.0, then -2.3. Doing this here keeps ties independent of how QString::number treats
    // them.
    y = y < 0.0 ? std::ceil(y - 0.5) : std::floor(y + 0.5);
    return y / scale;
}

// The range is chosen from the unrounded frequency, so 999.6 is shown as "1000" Hz and not as
// "1.00" kHz.
sValueAndUnitsText InterpretFrequency(double hertz, bool noSpaceBeforeUnits)
{
    const QString separator = Separator(noSpaceBeforeUnits);
    if (hertz >= 1000.0)
        return { Fixed(RoundToDecimals(2, hertz / 1000.0), 2), separator + Units("kHz", "Units: kilohertz") };
    const QString hz = separator + Units("Hz", "Units: Hertz");
    if (hertz >= 100.0)
        return { Fixed(RoundToDecimals(0, hertz), 0), hz };
    return { Fixed(RoundToDecimals(1, hertz), 1), hz };
}

int PeriodMsToTempo(UWORD value)
{
    // Must come before the division, which zero would break.
    if (value == 0)
        return 23;
    const int tempo = 60000 / value;
    // 500 ms gives 120. Periods of 5 ms or less reach the upper limit, and from 2609 ms on the
    // quotient drops below 23 and is raised to it.
    return tempo < 23 ? 23 : tempo > 12000 ? 12000 : tempo;
}

sValueAndUnitsText InterpretCCValue(UWORD value, eCCDisplayType displayType, int decimals, bool noSpaceBeforeUnits,
                                    double exponent)
{
    const QString sep = Separator(noSpaceBeforeUnits);
    // Kept as an int because the cases below need results outside 16 unsigned bits: v - 37 can be
    // negative and 2 * v reaches 131070.
    const int v = value;
    switch (displayType) {
    case CC_DISPLAY_DB_MINUS_INF:
    case CC_DISPLAY_DB_MINUS_INF_BARE: {
        const QString units = displayType == CC_DISPLAY_DB_MINUS_INF ? sep + Decibels() : QString();
        // Code 0 means off and is caught before the conversion, which would turn it into an
        // ordinary finite level.
        if (value == 0)
            return { MinusInfinity(), units };
        return { Fixed(TruncateToDecimals(decimals, GainOfCode(value)), decimals), units };
    }
    case CC_DISPLAY_DB_WITH_OFFSET:
        // Only the gain is truncated; the offset is added afterwards. A gain of 3.17 at 1 place
        // with an exponent of -5120 gives 3.1 - 20 = "-16.9".
        return { Fixed(TruncateToDecimals(decimals, GainOfCode(value)) + exponent / 256.0, decimals),
                 sep + Decibels() };
    case CC_DISPLAY_DB_FROM_INDEX:
        // Index 37 is 0 dB, with one dB per step: 0 gives "-37" and 40 gives "3".
        return { QString::number(v - 37), sep + Decibels() };
    case CC_DISPLAY_DB_MINUS_INF_CLEAN_ZERO: {
        if (value == 0)
            return { MinusInfinity(), sep + Decibels() };
        double x = TruncateToDecimals(decimals, GainOfCode(value));
        // Tested after truncation, so at 1 place -0.1 and 0.1 become 0.0 while -0.2 stays. The
        // assignment also turns a negative zero into a plain one.
        if (x > -0.2 && x <= 0.1)
            x = 0.0;
        return { Fixed(x, decimals), sep + Decibels() };
    }
    case CC_DISPLAY_LOG_TIME_AUTO:
        // The decade table sets the places here; the format's decimals have no effect.
        return InterpretAutoTime(value, sep);
    case CC_DISPLAY_LOG_FREQUENCY:
        return InterpretFrequency(UWORDToFrequency(value), noSpaceBeforeUnits);
    case CC_DISPLAY_SAMPLES:
        return { QString::number(v), sep + Units("S", "Units: samples") };
    case CC_DISPLAY_SAMPLES_MS: {
        // Both steps stay in single precision on purpose of the result: 480 samples give exactly
        // 10 ms, whereas multiplying the same float in double precision lands just below 10 and
        // would truncate to 9.9.
        const float milliseconds = SamplesToSeconds(value) * 1000.0f;
        return { Fixed(TruncateToDecimals(decimals, milliseconds), decimals), sep + Milliseconds() };
    }
    case CC_DISPLAY_SAMPLES_FEET: {
        // With an exponent of 340, 4800 samples are 0.1 s, hence 34 metres or about 111.5 feet.
        const double feet = SamplesToSeconds(value) * exponent * 3.28f;
        return { Fixed(TruncateToDecimals(decimals, feet), decimals), sep + Units("ft", "Units: feet") };
    }
    case CC_DISPLAY_SAMPLES_METRES: {
        const double metres = SamplesToSeconds(value) * exponent;
        return { Fixed(TruncateToDecimals(decimals, metres), decimals), sep + Units("m", "Units: meters") };
    }
    case CC_DISPLAY_CELSIUS:
        // Code 32768 is zero degrees with 256 codes per degree, so 38272 gives 21.5. The unit
        // literal is split because C, like F below, is a hex digit and would otherwise be read as
        // part of the escape.
        return { Fixed(TruncateToDecimals(decimals, (v - 32768) / 256.0), decimals),
                 sep + Units("\xC2\xB0" "C", "Units: degrees Celsius") };
    case CC_DISPLAY_FAHRENHEIT: {
        // The narrowing to float happens before 32 is added; moving it can change which digit the
        // truncation leaves.
        const float scaled = static_cast<float>((v - 32768) / 256.0 * 1.8);
        return { Fixed(TruncateToDecimals(decimals, scaled + 32.0), decimals),
                 sep + Units("\xC2\xB0" "F", "Units: degrees Fahrenheit") };
    }
    case CC_DISPLAY_DOUBLED:
        return { QString::number(2 * v), QString() };
    case CC_DISPLAY_NULL:
        return { QStringLiteral("Null"), QString() };
    case CC_DISPLAY_SIXTEENTHS:
        // The integer path truncates where Fixed would round: 32792 is 1.5 and gives "1" at 0
        // places, but "1.50" at 2.
        if (decimals == 0)
            return { QString::number(WholeSixteenths(value)), QString() };
        return { Fixed((v - 32768) / 16.0, decimals), QString() };
    case CC_DISPLAY_MS:
        return { QString::number(v), sep + Milliseconds() };
    case CC_DISPLAY_FOUR_DIGITS:
        // Four is a minimum width: 42 gives "0042", while 12345 keeps its five digits.
        return { QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0')), QString() };
    case CC_DISPLAY_SIXTEENTHS_MS:
        return { QString::number(WholeSixteenths(value)), sep + Milliseconds() };
    case CC_DISPLAY_SIXTEENTHS_SIGNED: {
        if (decimals == 0)
            return { Signed(WholeSixteenths(value)), QString() };
        const double x = (v - 32768) / 16.0;
        return { x > 0.0 ? QStringLiteral("+") + Fixed(x, decimals) : Fixed(x, decimals), QString() };
    }
    case CC_DISPLAY_OFFSET_SIGNED:
        return { Signed(v - 32768), QString() };
    case CC_DISPLAY_HALF_DB: {
        const int halves = WholeSixteenths(value);
        // The fraction travels in the units text and the value text holds only the whole part:
        // 32720 is -3 halves, shown as "-1" and ".5 dB". The remainder of a negative number is -1,
        // hence the test against 0 and not against 1. The space flag has no effect here.
        const QString units = (halves % 2 != 0 ? QStringLiteral(".5 ") : QStringLiteral(".0 ")) + Decibels();
        // -1 / 2 is 0 in integer arithmetic, which would lose the minus sign of -0.5.
        if (halves == -1)
            return { QStringLiteral("-0"), units };
        return { QString::number(halves / 2), units };
    }
    case CC_DISPLAY_FIXED_SECONDS:
        // The value counts units of the last decimal place: 125 is "125", "12.5", "1.25" or
        // "0.125" seconds.
        switch (decimals) {
        case 0: return { QString::number(v), sep + Seconds() };
        case 1: return { Fixed(v * 0.1, 1), sep + Seconds() };
        case 2: return { Fixed(v * 0.01, 2), sep + Seconds() };
        case 3: return { Fixed(v * 0.001, 3), sep + Seconds() };
        default: return {};
        }
    case CC_DISPLAY_LOG_TIME_SECONDS:
        return { Fixed(RoundToDecimals(decimals, UWORDToTime(value)), decimals), sep + Seconds() };
    case CC_DISPLAY_LOG_TIME_MS_OR_SECONDS: {
        const double seconds = UWORDToTime(value);
        // From one second on the places are fixed at 2; the format's decimals apply only to the
        // milliseconds below that.
        if (seconds >= 1.0)
            return { Fixed(RoundToDecimals(2, seconds), 2), sep + Seconds() };
        return { Fixed(RoundToDecimals(decimals, seconds * 1000.0), decimals), sep + Milliseconds() };
    }
    case CC_DISPLAY_LOG_FREQUENCY_OFF_BELOW_15HZ:
    case CC_DISPLAY_LOG_FREQUENCY_OFF_BELOW_20HZ:
    case CC_DISPLAY_LOG_FREQUENCY_OFF_ABOVE_20KHZ: {
        // Decided on the raw code, before any conversion. The two lower limits are themselves off,
        // but the upper one is not: 8787 is off and 8788 is shown, 56621 is shown and 56622 is
        // off.
        const bool off = displayType == CC_DISPLAY_LOG_FREQUENCY_OFF_BELOW_15HZ   ? value <= 8787
                         : displayType == CC_DISPLAY_LOG_FREQUENCY_OFF_BELOW_20HZ ? value <= 10698
                                                                                  : value > 56621;
        if (off)
            return { Off(), QString() };
        return InterpretFrequency(UWORDToFrequency(value), noSpaceBeforeUnits);
    }
    case CC_DISPLAY_LOG_FREQUENCY_KILO:
        return { Fixed(RoundToDecimals(decimals, UWORDToFrequency(value) / 1000.0), decimals),
                 sep + Units("k", "Units: kilo (Hertz)") };
    case CC_DISPLAY_DB_OFF_AT_MINUS_40:
    case CC_DISPLAY_NEGATED_DB_OFF_AT_MINUS_40: {
        const double gain = GainOfCode(value);
        const double x = displayType == CC_DISPLAY_DB_OFF_AT_MINUS_40 ? gain : -gain - 20.0;
        // The exact comparison works because both forms are multiples of 1/256. It sees the
        // unrounded number, so one code above -40 is still a level, printed as "-40.0" at 1 place.
        // The negated form reaches -40 at a gain of 20.
        if (x == -40.0)
            return { Off(), QString() };
        return { Fixed(RoundToDecimals(decimals, x), decimals), sep + DecibelsLower() };
    }
    case CC_DISPLAY_SQUARED_FRACTION: {
        // 0 gives 1, 128 gives 0.25 and 256 gives 0; above 256 the square rises again.
        const double fraction = 1.0 - v / 256.0;
        return { Fixed(RoundToDecimals(decimals, fraction * fraction), decimals), QString() };
    }
    case CC_DISPLAY_SAMPLES_48K_MS:
    case CC_DISPLAY_SAMPLES_48K_MS_BARE: {
        // Taking off half of a hundredth makes rounding to 2 places act like truncation: 7 samples
        // are 0.1458 ms and show "0.14". The float literal lies slightly under 0.005, so 48
        // samples still show "1.00". Zero is kept apart, as it would go negative.
        const double milliseconds = value == 0 ? 0.0 : v / 48.0 - 0.005f;
        return { Fixed(RoundToDecimals(decimals, milliseconds), decimals),
                 displayType == CC_DISPLAY_SAMPLES_48K_MS ? sep + Milliseconds() : QString() };
    }
    case CC_DISPLAY_TAP_TEMPO: {
        // Both texts use this padded frame, and the units text carries the tempo: 1500 at 1 place
        // gives "1.5 s" beside "40 BPM". The space flag is ignored.
        const QString frame = QStringLiteral("  %1 %2  ");
        const QString period = v <= 1000 ? frame.arg(QString::number(v), Milliseconds())
                                         : frame.arg(Fixed(RoundToDecimals(decimals, v * 0.001), decimals), Seconds());
        return { period, frame.arg(QString::number(PeriodMsToTempo(value)), Units("BPM", "Units: beats per minute")) };
    }
    case CC_DISPLAY_BPM_BARE:
        return { QString::number(PeriodMsToTempo(value)), QString() };
    case CC_DISPLAY_BPM:
        return { QString::number(PeriodMsToTempo(value)), sep + Units("BPM", "Units: beats per minute") };
    case CC_DISPLAY_SECONDS_256THS:
        return { Fixed(TruncateToDecimals(decimals, v / 256.0), decimals), sep + Seconds() };
    case CC_DISPLAY_INTEGER:
    case CC_DISPLAY_NONE:
    default:
        return { QString::number(v), QString() };
    }
}

QString GetSignedGainText(UWORD gainCode, float scale)
{
    // Narrowed once, so that the printed digits and the sign test below see the same number.
    const float gain = static_cast<float>(GainOfCode(gainCode) * scale);
    const QString text = QString::number(gain, 'f', 0);
    return gain > 0.0f ? QStringLiteral("+") + text : text;
}

// Uses the ranges of InterpretFrequency, but joins the "k" to the number and leaves out "Hz". The
// flag changes nothing from 100 Hz up to 1000 Hz, where no places are shown anyway.
QString GetShortFrequencyText(double hertz, bool fewerDecimals)
{
    if (hertz >= 1000.0) {
        const int decimals = fewerDecimals ? 0 : 2;
        return QStringLiteral("%1k").arg(Fixed(RoundToDecimals(decimals, hertz / 1000.0), decimals));
    }
    if (hertz >= 100.0)
        return Fixed(RoundToDecimals(0, hertz), 0);
    const int decimals = fewerDecimals ? 0 : 1;
    return Fixed(RoundToDecimals(decimals, hertz), decimals);
}
