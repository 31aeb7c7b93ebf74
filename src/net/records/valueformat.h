// How a 16-bit controller value is turned into text: a display rule, the number of decimal places
// and whether the units follow the number without a space. Controls, value interpreters and the
// effect parameter tables all carry these formats, so the record and the 42 predefined formats
// live with the shared records. What each display type shows belongs to the value interpreter.
#pragma once

#include <QMetaType>

// The display rules, 0 to 39; any other value is shown like CC_DISPLAY_INTEGER.
enum eCCDisplayType : int
{
    CC_DISPLAY_INTEGER = 0,
    CC_DISPLAY_DB_MINUS_INF = 1,
    CC_DISPLAY_DB_WITH_OFFSET = 2,
    CC_DISPLAY_DB_FROM_INDEX = 3,
    CC_DISPLAY_DB_MINUS_INF_CLEAN_ZERO = 4,
    CC_DISPLAY_DB_MINUS_INF_BARE = 5,
    CC_DISPLAY_LOG_TIME_AUTO = 6,
    CC_DISPLAY_LOG_FREQUENCY = 7,
    CC_DISPLAY_SAMPLES = 8,
    CC_DISPLAY_SAMPLES_MS = 9,
    CC_DISPLAY_SAMPLES_FEET = 10,
    CC_DISPLAY_SAMPLES_METRES = 11,
    CC_DISPLAY_CELSIUS = 12,
    CC_DISPLAY_FAHRENHEIT = 13,
    CC_DISPLAY_DOUBLED = 14,
    CC_DISPLAY_NONE = 15,
    CC_DISPLAY_NULL = 16,
    CC_DISPLAY_SIXTEENTHS = 17,
    CC_DISPLAY_MS = 18,
    CC_DISPLAY_FOUR_DIGITS = 19,
    CC_DISPLAY_SIXTEENTHS_MS = 20,
    CC_DISPLAY_SIXTEENTHS_SIGNED = 21,
    CC_DISPLAY_OFFSET_SIGNED = 22,
    CC_DISPLAY_HALF_DB = 23,
    CC_DISPLAY_FIXED_SECONDS = 24,
    CC_DISPLAY_LOG_TIME_SECONDS = 25,
    CC_DISPLAY_LOG_TIME_MS_OR_SECONDS = 26,
    CC_DISPLAY_LOG_FREQUENCY_OFF_BELOW_15HZ = 27,
    CC_DISPLAY_LOG_FREQUENCY_OFF_BELOW_20HZ = 28,
    CC_DISPLAY_LOG_FREQUENCY_OFF_ABOVE_20KHZ = 29,
    CC_DISPLAY_LOG_FREQUENCY_KILO = 30,
    CC_DISPLAY_DB_OFF_AT_MINUS_40 = 31,
    CC_DISPLAY_NEGATED_DB_OFF_AT_MINUS_40 = 32,
    CC_DISPLAY_SQUARED_FRACTION = 33,
    CC_DISPLAY_SAMPLES_48K_MS = 34,
    CC_DISPLAY_SAMPLES_48K_MS_BARE = 35,
    CC_DISPLAY_TAP_TEMPO = 36,
    CC_DISPLAY_BPM_BARE = 37,
    CC_DISPLAY_BPM = 38,
    CC_DISPLAY_SECONDS_256THS = 39,
};

// A value format, copied and passed by value. Two formats are equal when all three fields are.
struct sVXCCFormat
{
    eCCDisplayType mDisplayType = CC_DISPLAY_INTEGER;
    int mDecimals = 0;
    bool mNoSpaceBeforeUnits = false; // true: "dB" after the number, false: " dB"

    constexpr bool operator==(const sVXCCFormat& other) const = default;
};

Q_DECLARE_METATYPE(sVXCCFormat)

// The predefined formats, named after display type, decimals and (COMPACT) the no-space flag.
inline constexpr sVXCCFormat CC_FORMAT_0_0 { CC_DISPLAY_INTEGER, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_15_0 { CC_DISPLAY_NONE, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_1_1 { CC_DISPLAY_DB_MINUS_INF, 1, false };
inline constexpr sVXCCFormat CC_FORMAT_1_0_COMPACT { CC_DISPLAY_DB_MINUS_INF, 0, true };
inline constexpr sVXCCFormat CC_FORMAT_2_0 { CC_DISPLAY_DB_WITH_OFFSET, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_3_1 { CC_DISPLAY_DB_FROM_INDEX, 1, false };
inline constexpr sVXCCFormat CC_FORMAT_4_1 { CC_DISPLAY_DB_MINUS_INF_CLEAN_ZERO, 1, false };
inline constexpr sVXCCFormat CC_FORMAT_5_1 { CC_DISPLAY_DB_MINUS_INF_BARE, 1, false };
inline constexpr sVXCCFormat CC_FORMAT_6_0 { CC_DISPLAY_LOG_TIME_AUTO, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_7_0 { CC_DISPLAY_LOG_FREQUENCY, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_8_2 { CC_DISPLAY_SAMPLES, 2, false };
inline constexpr sVXCCFormat CC_FORMAT_9_2 { CC_DISPLAY_SAMPLES_MS, 2, false };
inline constexpr sVXCCFormat CC_FORMAT_10_2 { CC_DISPLAY_SAMPLES_FEET, 2, false };
inline constexpr sVXCCFormat CC_FORMAT_11_2 { CC_DISPLAY_SAMPLES_METRES, 2, false };
inline constexpr sVXCCFormat CC_FORMAT_12_0 { CC_DISPLAY_CELSIUS, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_13_0 { CC_DISPLAY_FAHRENHEIT, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_14_0 { CC_DISPLAY_DOUBLED, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_16_0 { CC_DISPLAY_NULL, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_17_0 { CC_DISPLAY_SIXTEENTHS, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_17_1 { CC_DISPLAY_SIXTEENTHS, 1, false };
inline constexpr sVXCCFormat CC_FORMAT_20_0 { CC_DISPLAY_SIXTEENTHS_MS, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_21_0 { CC_DISPLAY_SIXTEENTHS_SIGNED, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_22_0 { CC_DISPLAY_OFFSET_SIGNED, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_23_1 { CC_DISPLAY_HALF_DB, 1, false };
inline constexpr sVXCCFormat CC_FORMAT_24_2 { CC_DISPLAY_FIXED_SECONDS, 2, false };
inline constexpr sVXCCFormat CC_FORMAT_25_2 { CC_DISPLAY_LOG_TIME_SECONDS, 2, false };
inline constexpr sVXCCFormat CC_FORMAT_26_0 { CC_DISPLAY_LOG_TIME_MS_OR_SECONDS, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_27_0 { CC_DISPLAY_LOG_FREQUENCY_OFF_BELOW_15HZ, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_28_0 { CC_DISPLAY_LOG_FREQUENCY_OFF_BELOW_20HZ, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_29_0 { CC_DISPLAY_LOG_FREQUENCY_OFF_ABOVE_20KHZ, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_30_2 { CC_DISPLAY_LOG_FREQUENCY_KILO, 2, false };
inline constexpr sVXCCFormat CC_FORMAT_31_1 { CC_DISPLAY_DB_OFF_AT_MINUS_40, 1, false };
inline constexpr sVXCCFormat CC_FORMAT_32_1 { CC_DISPLAY_NEGATED_DB_OFF_AT_MINUS_40, 1, false };
inline constexpr sVXCCFormat CC_FORMAT_33_1 { CC_DISPLAY_SQUARED_FRACTION, 1, false };
inline constexpr sVXCCFormat CC_FORMAT_34_2 { CC_DISPLAY_SAMPLES_48K_MS, 2, false };
inline constexpr sVXCCFormat CC_FORMAT_35_2 { CC_DISPLAY_SAMPLES_48K_MS_BARE, 2, false };
inline constexpr sVXCCFormat CC_FORMAT_39_1 { CC_DISPLAY_SECONDS_256THS, 1, false };
inline constexpr sVXCCFormat CC_FORMAT_36_3 { CC_DISPLAY_TAP_TEMPO, 3, false };
inline constexpr sVXCCFormat CC_FORMAT_37_0 { CC_DISPLAY_BPM_BARE, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_38_0 { CC_DISPLAY_BPM, 0, false };
inline constexpr sVXCCFormat CC_FORMAT_18_0_COMPACT { CC_DISPLAY_MS, 0, true };
inline constexpr sVXCCFormat CC_FORMAT_19_0 { CC_DISPLAY_FOUR_DIGITS, 0, false };

// The same 42 formats under the names the value interpreters use (one object per format).
inline constexpr const sVXCCFormat& kCCFormatInteger = CC_FORMAT_0_0;
inline constexpr const sVXCCFormat& kCCFormatNone = CC_FORMAT_15_0;
inline constexpr const sVXCCFormat& kCCFormatDbMinusInfOneDecimal = CC_FORMAT_1_1;
inline constexpr const sVXCCFormat& kCCFormatDbMinusInfCompact = CC_FORMAT_1_0_COMPACT;
inline constexpr const sVXCCFormat& kCCFormatDbWithOffset = CC_FORMAT_2_0;
inline constexpr const sVXCCFormat& kCCFormatDbFromIndex = CC_FORMAT_3_1;
inline constexpr const sVXCCFormat& kCCFormatDbMinusInfCleanZero = CC_FORMAT_4_1;
inline constexpr const sVXCCFormat& kCCFormatDbMinusInfBare = CC_FORMAT_5_1;
inline constexpr const sVXCCFormat& kCCFormatLogTime = CC_FORMAT_6_0;
inline constexpr const sVXCCFormat& kCCFormatLogFrequency = CC_FORMAT_7_0;
inline constexpr const sVXCCFormat& kCCFormatSamples = CC_FORMAT_8_2;
inline constexpr const sVXCCFormat& kCCFormatSamplesAsMilliseconds = CC_FORMAT_9_2;
inline constexpr const sVXCCFormat& kCCFormatSamplesAsFeet = CC_FORMAT_10_2;
inline constexpr const sVXCCFormat& kCCFormatSamplesAsMetres = CC_FORMAT_11_2;
inline constexpr const sVXCCFormat& kCCFormatCelsius = CC_FORMAT_12_0;
inline constexpr const sVXCCFormat& kCCFormatFahrenheit = CC_FORMAT_13_0;
inline constexpr const sVXCCFormat& kCCFormatDoubled = CC_FORMAT_14_0;
inline constexpr const sVXCCFormat& kCCFormatNull = CC_FORMAT_16_0;
inline constexpr const sVXCCFormat& kCCFormatSixteenths = CC_FORMAT_17_0;
inline constexpr const sVXCCFormat& kCCFormatSixteenthsOneDecimal = CC_FORMAT_17_1;
inline constexpr const sVXCCFormat& kCCFormatSixteenthsMilliseconds = CC_FORMAT_20_0;
inline constexpr const sVXCCFormat& kCCFormatSixteenthsSigned = CC_FORMAT_21_0;
inline constexpr const sVXCCFormat& kCCFormatOffsetSigned = CC_FORMAT_22_0;
inline constexpr const sVXCCFormat& kCCFormatHalfDb = CC_FORMAT_23_1;
inline constexpr const sVXCCFormat& kCCFormatFixedSeconds = CC_FORMAT_24_2;
inline constexpr const sVXCCFormat& kCCFormatLogTimeSeconds = CC_FORMAT_25_2;
inline constexpr const sVXCCFormat& kCCFormatLogTimeMsOrSeconds = CC_FORMAT_26_0;
inline constexpr const sVXCCFormat& kCCFormatLogFrequencyOffBelow15Hz = CC_FORMAT_27_0;
inline constexpr const sVXCCFormat& kCCFormatLogFrequencyOffBelow20Hz = CC_FORMAT_28_0;
inline constexpr const sVXCCFormat& kCCFormatLogFrequencyOffAbove20kHz = CC_FORMAT_29_0;
inline constexpr const sVXCCFormat& kCCFormatLogFrequencyKilo = CC_FORMAT_30_2;
inline constexpr const sVXCCFormat& kCCFormatDbOffAtMinus40 = CC_FORMAT_31_1;
inline constexpr const sVXCCFormat& kCCFormatNegatedDbOffAtMinus40 = CC_FORMAT_32_1;
inline constexpr const sVXCCFormat& kCCFormatSquaredFraction = CC_FORMAT_33_1;
inline constexpr const sVXCCFormat& kCCFormatSamples48kMilliseconds = CC_FORMAT_34_2;
inline constexpr const sVXCCFormat& kCCFormatSamples48kMillisecondsBare = CC_FORMAT_35_2;
inline constexpr const sVXCCFormat& kCCFormatSeconds256ths = CC_FORMAT_39_1;
inline constexpr const sVXCCFormat& kCCFormatTapTempo = CC_FORMAT_36_3;
inline constexpr const sVXCCFormat& kCCFormatBpmBare = CC_FORMAT_37_0;
inline constexpr const sVXCCFormat& kCCFormatBpm = CC_FORMAT_38_0;
inline constexpr const sVXCCFormat& kCCFormatMillisecondsCompact = CC_FORMAT_18_0_COMPACT;
inline constexpr const sVXCCFormat& kCCFormatFourDigits = CC_FORMAT_19_0;

// Every predefined format, in definition order (for tables and tests).
inline constexpr const sVXCCFormat* CC_FORMAT_TABLE[] = {
    &CC_FORMAT_0_0,  &CC_FORMAT_15_0, &CC_FORMAT_1_1,  &CC_FORMAT_1_0_COMPACT, &CC_FORMAT_2_0,
    &CC_FORMAT_3_1,  &CC_FORMAT_4_1,  &CC_FORMAT_5_1,  &CC_FORMAT_6_0,  &CC_FORMAT_7_0,
    &CC_FORMAT_8_2,  &CC_FORMAT_9_2,  &CC_FORMAT_10_2, &CC_FORMAT_11_2, &CC_FORMAT_12_0,
    &CC_FORMAT_13_0, &CC_FORMAT_14_0, &CC_FORMAT_16_0, &CC_FORMAT_17_0, &CC_FORMAT_17_1,
    &CC_FORMAT_20_0, &CC_FORMAT_21_0, &CC_FORMAT_22_0, &CC_FORMAT_23_1, &CC_FORMAT_24_2,
    &CC_FORMAT_25_2, &CC_FORMAT_26_0, &CC_FORMAT_27_0, &CC_FORMAT_28_0, &CC_FORMAT_29_0,
    &CC_FORMAT_30_2, &CC_FORMAT_31_1, &CC_FORMAT_32_1, &CC_FORMAT_33_1, &CC_FORMAT_34_2,
    &CC_FORMAT_35_2, &CC_FORMAT_39_1, &CC_FORMAT_36_3, &CC_FORMAT_37_0, &CC_FORMAT_38_0,
    &CC_FORMAT_18_0_COMPACT, &CC_FORMAT_19_0,
};

// The format of an effect parameter's format number (0 to 27, as the effect parameter types carry
// it); every other number, negative ones included, gives kCCFormatInteger.
constexpr sVXCCFormat GetCCFormat(int formatNumber)
{
    constexpr const sVXCCFormat* kNumberedFormats[] = {
        &kCCFormatNull,                     &kCCFormatInteger,
        &kCCFormatMillisecondsCompact,      &kCCFormatFourDigits,
        &kCCFormatSixteenths,               &kCCFormatSixteenthsOneDecimal,
        &kCCFormatSixteenthsMilliseconds,   &kCCFormatSixteenthsSigned,
        &kCCFormatOffsetSigned,             &kCCFormatHalfDb,
        &kCCFormatLogTimeSeconds,           &kCCFormatLogTimeMsOrSeconds,
        &kCCFormatLogTime,                  &kCCFormatLogFrequency,
        &kCCFormatLogFrequencyOffBelow15Hz, &kCCFormatLogFrequencyOffBelow20Hz,
        &kCCFormatLogFrequencyOffAbove20kHz, &kCCFormatLogFrequencyKilo,
        &kCCFormatDbMinusInfOneDecimal,     &kCCFormatDbOffAtMinus40,
        &kCCFormatNegatedDbOffAtMinus40,    &kCCFormatDbMinusInfBare,
        &kCCFormatSquaredFraction,          &kCCFormatSamples48kMilliseconds,
        &kCCFormatSamples48kMillisecondsBare, &kCCFormatTapTempo,
        &kCCFormatBpmBare,                  &kCCFormatBpm,
    };
    constexpr int kCount = static_cast<int>(sizeof(kNumberedFormats) / sizeof(kNumberedFormats[0]));
    if (formatNumber < 0 || formatNumber >= kCount)
        return kCCFormatInteger;
    return *kNumberedFormats[formatNumber];
}
