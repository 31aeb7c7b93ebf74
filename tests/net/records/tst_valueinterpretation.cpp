// Controller values as text: every display type with its edges (minimum, maximum, off and -Inf,
// rounding and unit boundaries, exponents), the format numbers of the effect parameters, the
// rounding rules and the graph labels.
#include "net/records/valueformat.h"
#include "net/records/valueinterpretation.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_valueinterpretation {

// The characters are given as UTF-8 bytes, so the texts do not depend on the encoding the compiler
// assumes for the source. This one has no leading space: the rows add it, while the two
// temperature units carry their own.
const QString kMicro = QString::fromUtf8("\xC2\xB5s");
// The literal is split before the C because a hex escape swallows every hex digit after it:
// "\xB0C" would be read as one number. The F below needs the same split.
const QString kCelsius = QString::fromUtf8(" \xC2\xB0" "C");
const QString kFahrenheit = QString::fromUtf8(" \xC2\xB0" "F");

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// built there; slots without such a partner run once.
class tst_ValueInterpretation : public QObject
{
    Q_OBJECT

private slots:
    void interpret_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("noSpace");
        QTest::addColumn<double>("exponent");
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<QString>("unitsText");
        // The optional arguments come last here, but the values are streamed in the order of the
        // columns above, so exponent and noSpace change places. A new column needs its value at
        // the same position in this chain.
        const auto row = [](const char* name, int value, int type, int decimals, const char* valueText,
                            const QString& units, double exponent = 1.0, bool noSpace = false) {
            QTest::newRow(name) << value << type << decimals << noSpace << exponent << QString::fromUtf8(valueText)
                                << units;
        };
        // 0 and every type outside 0..39: the plain number.
        row("integer 0", 0, 0, 0, "0", "");
        // The code is unsigned, so the top one does not turn into -1, and the 3 decimals asked for
        // add no places to an integer.
        row("integer max", 65535, 0, 3, "65535", "");
        row("type 40 as integer", 123, 40, 1, "123", "");
        row("type -1 as integer", 123, -1, 1, "123", "");
        // 1: -Inf at 0, truncated toward zero.
        row("dB -Inf", 0, 1, 1, "-Inf", " dB");
        // 0x8000 is 0 dB and 256 codes make one dB: (1 - 32768) / 256 = -127.996, cut to -127.9.
        // Rounding would give -128.0.
        row("dB lowest", 1, 1, 1, "-127.9", " dB");
        row("dB zero", 0x8000, 1, 1, "0.0", " dB");
        row("dB highest", 65535, 1, 1, "127.9", " dB");
        // noSpace takes the blank out of the units, not out of the value: 6 * 256 codes above the
        // middle give "6" and "dB".
        row("dB compact", 0x8000 + 6 * 256, 1, 0, "6", "dB", 1.0, true);
        // 2: the exponent is an offset in 1/256 dB (a 20 dB pad is -5120).
        row("dB offset pad", 0x8000 + 30 * 256, 2, 0, "10", " dB", -5120.0);
        // The same code as in the row before, without the offset: 30 dB here, 30 - 5120 / 256 = 10
        // dB there.
        row("dB offset none", 0x8000 + 30 * 256, 2, 0, "30", " dB", 0.0);
        row("dB offset of 0 is no -Inf", 0, 2, 0, "-127", " dB", 0.0);
        // 3: index minus 37.
        row("dB index 37", 37, 3, 1, "0", " dB");
        row("dB index 0", 0, 3, 1, "-37", " dB");
        // 4: values just around zero read 0.
        row("clean -0.1", 0x8000 - 26, 4, 1, "0.0", " dB");
        // 26 / 256 is 0.102 and still reads 0.0, while 52 / 256 = 0.203 in the rows below is
        // shown. The negative rows also check that no "-0.0" appears.
        row("clean 0.1", 0x8000 + 26, 4, 1, "0.0", " dB");
        row("clean -0.2", 0x8000 - 52, 4, 1, "-0.2", " dB");
        row("clean 0.2", 0x8000 + 52, 4, 1, "0.2", " dB");
        row("clean -Inf", 0, 4, 1, "-Inf", " dB");
        // 5: no units, not even for -Inf.
        row("bare -Inf", 0, 5, 1, "-Inf", "");
        row("bare zero", 0x8000, 5, 1, "0.0", "");
        // 6: unit and places by the decade of the code.
        row("auto time 0", 0, 6, 0, "0.00", " " + kMicro);
        // About 5958 codes multiply the time by ten, starting from 1 microsecond. This code lies
        // just below the first decade, at about 9.997, and has to be cut to 9.99: rounded, it
        // would read 10.00 with a place too many.
        row("auto time 5957", 5957, 6, 0, "9.99", " " + kMicro);
        row("auto time 5958", 5958, 6, 0, "10.0", " " + kMicro);
        row("auto time 11915", 11915, 6, 0, "99.9", " " + kMicro);
        row("auto time 11916", 11916, 6, 0, "100", " " + kMicro);
        row("auto time 17873", 17873, 6, 0, "999", " " + kMicro);
        // Three decades up, 1000 microseconds become 1.00 ms and the places start again at two.
        // The same step from ms to s follows at code 35747.
        row("auto time 17874", 17874, 6, 0, "1.00", " ms");
        // The 3 decimals passed in have no effect, since this type picks its places itself: three
        // digits in all within each unit.
        row("auto time 20000", 20000, 6, 3, "2.27", " ms");
        row("auto time 32768", 32768, 6, 0, "316", " ms");
        row("auto time 35746", 35746, 6, 0, "999", " ms");
        row("auto time 35747", 35747, 6, 0, "1.00", " s");
        row("auto time 40000", 40000, 6, 0, "5.17", " s");
        // Eleven decades of microseconds are about 100000 s. Seconds are the largest unit, so the
        // number just grows, without places.
        row("auto time max", 65535, 6, 0, "99923", " s");
        // 7: Hz below 100 with one place, whole Hz, kHz from 1000.
        row("frequency 0", 0, 7, 0, "4.0", " Hz");
        // The rows fit 4 Hz doubled about every 4608 codes: 0xA000 is 40960, or 8.89 octaves,
        // which gives about 1896 Hz. In kHz this is rounded to 1.90, where cutting would give
        // 1.89.
        row("frequency 1896", 0xA000, 7, 0, "1.90", " kHz");
        row("frequency max", 65535, 7, 0, "76.44", " kHz");
        row("frequency compact", 0xA000, 7, 0, "1.90", "kHz", 1.0, true);
        // 8 to 11: samples at 48 kHz; the distances use the exponent as the speed of sound.
        row("samples", 48000, 8, 2, "48000", " S");
        row("samples ms 0", 0, 9, 2, "0.00", " ms");
        row("samples ms 480", 480, 9, 2, "10.00", " ms");
        // 48 samples are one millisecond, so 65535 / 48 = 1365.3125 is shown as 1365.31.
        row("samples ms max", 65535, 9, 2, "1365.31", " ms");
        // 48 samples last 1 ms, in which sound at 343 m/s travels 0.343 m, or 1.125 ft. The
        // exponent has to be given here, as the default of 1.0 would mean a speed of 1 m/s.
        row("samples feet", 48, 10, 2, "1.12", " ft", 343.0);
        row("samples metres", 48, 11, 2, "0.34", " m", 343.0);
        // 12, 13: temperatures in 1/256 degrees around 0x8000.
        row("celsius", 0x8000 + 6400, 12, 0, "25", kCelsius);
        // 6400 / 256 = 25 degrees Celsius, and 25 * 9 / 5 + 32 = 77.
        row("fahrenheit", 0x8000 + 6400, 13, 0, "77", kFahrenheit);
        row("doubled", 100, 14, 0, "200", "");
        row("none as integer", 7, 15, 0, "7", "");
        row("null", 1234, 16, 0, "Null", "");
        // 17: sixteenths truncated toward zero, or with places.
        row("sixteenths -17", 0x8000 - 17, 17, 0, "-1", "");
        // -15 / 16 = -0.94 is cut to 0 and must not keep a minus sign; rounding would give -1.
        row("sixteenths -15", 0x8000 - 15, 17, 0, "0", "");
        row("sixteenths 1.5", 0x8000 + 24, 17, 1, "1.5", "");
        row("ms", 250, 18, 0, "250", " ms");
        row("ms compact", 250, 18, 0, "250", "ms", 1.0, true);
        // Short numbers are filled with zeros to four digits; a longer one, as in the next row, is
        // not cut.
        row("four digits 42", 42, 19, 0, "0042", "");
        row("four digits 12345", 12345, 19, 0, "12345", "");
        row("sixteenths ms", 0x8000 + 160, 20, 3, "10", " ms");
        // 32 / 16 = 2 with a plus sign in front. The rows below show that zero gets no sign and
        // that a place can follow.
        row("sixteenths signed +2", 0x8000 + 32, 21, 0, "+2", "");
        row("sixteenths signed 0", 0x8000, 21, 0, "0", "");
        row("sixteenths signed -2", 0x8000 - 32, 21, 0, "-2", "");
        row("sixteenths signed +1.5", 0x8000 + 24, 21, 1, "+1.5", "");
        // This type takes the distance from 0x8000 as it is, with no division by 16 as in type 21.
        row("offset signed +5", 0x8000 + 5, 22, 0, "+5", "");
        row("offset signed 0", 0x8000, 22, 0, "0", "");
        row("offset signed -5", 0x8000 - 5, 22, 0, "-5", "");
        // 23: half dB steps; the units carry the half.
        row("half dB -0.5", 0x8000 - 16, 23, 1, "-0", ".5 dB");
        // 32 codes are one dB, so 8 codes below the middle are -0.25 dB, which goes to 0.0 and not
        // to -0.5.
        row("half dB 0", 0x8000 - 8, 23, 1, "0", ".0 dB");
        // -48 / 32 = -1.5 is split into "-1" and ".5 dB". The two texts make sense only side by
        // side, and for -0.5 the sign has to stay on the zero.
        row("half dB -1.5", 0x8000 - 48, 23, 1, "-1", ".5 dB");
        row("half dB 1.5", 0x8000 + 48, 23, 1, "1", ".5 dB");
        row("half dB 2", 0x8000 + 64, 23, 1, "2", ".0 dB");
        // 24: fixed point seconds; unknown places give nothing.
        row("fixed seconds 0 places", 150, 24, 0, "150", " s");
        // The decimals say where the point goes in the code: 150 with one place is 15.0, with
        // three it is 0.150.
        row("fixed seconds 1 place", 150, 24, 1, "15.0", " s");
        row("fixed seconds 2 places", 150, 24, 2, "1.50", " s");
        row("fixed seconds 3 places", 150, 24, 3, "0.150", " s");
        // Outside 0 to 3 places both texts are empty, the units too.
        row("fixed seconds 4 places", 150, 24, 4, "", "");
        row("fixed seconds -1 places", 150, 24, -1, "", "");
        row("log seconds", 35748, 25, 2, "1.00", " s");
        // 26: ms below one second, else seconds with two places.
        row("ms or s below", 35747, 26, 0, "1000", " ms");
        // The code before this one is a little under a second and stays in ms, rounded to 1000,
        // although type 6 shows 1.00 s for that same code.
        row("ms or s above", 35748, 26, 0, "1.00", " s");
        // 27 to 29: off below 15 Hz, below 20 Hz, above 20 kHz.
        row("off below 15", 8787, 27, 0, "Off", "");
        // Neighbouring codes pin each limit to the exact step, so a small change of the scale or
        // of the comparison shows up here.
        row("on above 15", 8788, 27, 0, "15.0", " Hz");
        row("off below 20", 10698, 28, 0, "Off", "");
        row("on above 20", 10699, 28, 0, "20.0", " Hz");
        // Type 29 is off at the upper end, so the lower code of the pair is the one that still
        // gives a number.
        row("on below 20k", 56621, 29, 0, "20.00", " kHz");
        row("off above 20k", 56622, 29, 0, "Off", "");
        row("kilo", 0xA000, 30, 2, "1.90", " k");
        // 31, 32: exactly -40 dB is off.
        row("off at -40", 0x8000 - 10240, 31, 1, "Off", "");
        // One code below -40 dB also prints as -40.0 but is not off: the test is for the exact
        // value, not for the text or for everything below.
        row("below -40", 0x8000 - 10241, 31, 1, "-40.0", " dB");
        // The rows fit -20 minus the value: 5120 / 256 = 20 gives -40, which is off, and 0 gives
        // -20.
        row("negated off", 0x8000 + 5120, 32, 1, "Off", "");
        row("negated zero", 0x8000, 32, 1, "-20.0", " dB");
        // Both rows fit (1 - value / 256) squared: 0.5 squared is 0.25, rounded to 0.3.
        row("squared 128", 128, 33, 1, "0.3", "");
        row("squared 0", 0, 33, 1, "1.0", "");
        row("48k ms 0", 0, 34, 2, "0.00", " ms");
        row("48k ms 48", 48, 34, 2, "1.00", " ms");
        row("48k ms bare", 48, 35, 2, "1.00", "");
        // 36: period and tempo, each framed by two spaces.
        row("tap 1000", 1000, 36, 3, "  1000 ms  ", "  60 BPM  ");
        // Above 1000 ms the period changes to seconds. The tempo is 60000 / 1001 = 59.94, cut to
        // 59.
        row("tap 1001", 1001, 36, 3, "  1.001 s  ", "  59 BPM  ");
        // A period of 0 must not end in a division by zero; it reads 23 BPM, the same as the
        // longest period.
        row("tap 0", 0, 36, 3, "  0 ms  ", "  23 BPM  ");
        row("bpm bare 500", 500, 37, 0, "120", "");
        row("bpm bare 0", 0, 37, 0, "23", "");
        // 60000 / 1 would be 60000, but very short periods are held at 12000 BPM, which fits a
        // shortest period of 5 ms.
        row("bpm bare 1", 1, 37, 0, "12000", "");
        row("bpm bare max", 65535, 37, 0, "23", "");
        row("bpm", 500, 38, 0, "120", " BPM");
        row("256ths", 384, 39, 1, "1.5", " s");
    }
    void interpret()
    {
        QFETCH(int, value);
        QFETCH(int, type);
        QFETCH(int, decimals);
        QFETCH(bool, noSpace);
        QFETCH(double, exponent);
        QFETCH(QString, valueText);
        QFETCH(QString, unitsText);
        const sValueAndUnitsText texts =
            InterpretCCValue(static_cast<UWORD>(value), static_cast<eCCDisplayType>(type), decimals, noSpace, exponent);
        // Value and units are compared apart, so a blank or a ".5" on the wrong side of the split
        // is found. A failing comparison leaves the function, and the units of that row then go
        // unchecked.
        QCOMPARE(texts.mValueText, valueText);
        QCOMPARE(texts.mUnitsText, unitsText);
    }

    // Format numbers of the effect parameters; every other number is the integer format.
    void formatNumbers()
    {
        QCOMPARE(GetCCFormat(0), kCCFormatNull);
        QCOMPARE(GetCCFormat(1), kCCFormatInteger);
        QCOMPARE(GetCCFormat(2), kCCFormatMillisecondsCompact);
        QCOMPARE(GetCCFormat(9), kCCFormatHalfDb);
        QCOMPARE(GetCCFormat(13), kCCFormatLogFrequency);
        QCOMPARE(GetCCFormat(21), kCCFormatDbMinusInfBare);
        QCOMPARE(GetCCFormat(25), kCCFormatTapTempo);
        QCOMPARE(GetCCFormat(27), kCCFormatBpm);
        // 28 is the first number past the last one with a format of its own. The parentheses in
        // the comparison keep the commas of the braced value from splitting the macro's arguments.
        for (int number : { 28, 1000, -1 })
            QCOMPARE(GetCCFormat(number), (sVXCCFormat { CC_DISPLAY_INTEGER, 0, false }));
        // Only number 2 drops the space before the units.
        for (int number = 0; number < 28; ++number)
            QCOMPARE(GetCCFormat(number).mNoSpaceBeforeUnits, number == 2);
        // This overload takes type, decimals and spacing from the format, so the dropped space has
        // to reach the text through it.
        const sValueAndUnitsText texts = InterpretCCValue(250, GetCCFormat(2), 1.0);
        QCOMPARE(texts.mUnitsText, QStringLiteral("ms"));
        // The delay units of the delay pages: samples and milliseconds of the same value.
        QCOMPARE(InterpretCCValue(480, kCCFormatSamples, 1.0).mValueText, QStringLiteral("480"));
        // 480 samples / 48 = 10 ms, with the two places of the format.
        QCOMPARE(InterpretCCValue(480, kCCFormatSamplesAsMilliseconds, 1.0).mValueText, QStringLiteral("10.00"));
    }

    // Each row gives both results for one number: truncation goes toward zero, rounding takes
    // halves away from zero, so -2.25 becomes -2.2 and -2.3. 2.25 is exact in binary and therefore
    // a true half.
    void rounding_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("truncated");
        QTest::addColumn<double>("rounded");
        QTest::newRow("-3.99 to 1") << 1 << -3.99 << -3.9 << -4.0;
        QTest::newRow("2.25 to 1") << 1 << 2.25 << 2.2 << 2.3;
        QTest::newRow("-2.25 to 1") << 1 << -2.25 << -2.2 << -2.3;
        QTest::newRow("0.5 to 0") << 0 << 0.5 << 0.0 << 1.0;
        QTest::newRow("1.2345 to 3") << 3 << 1.2345 << 1.234 << 1.235;
        // Places outside the supported range return the number as it came, instead of failing or
        // using the nearest allowed count.
        QTest::newRow("4 places unchanged") << 4 << 1.23456 << 1.23456 << 1.23456;
        QTest::newRow("-1 places unchanged") << -1 << 7.7 << 7.7 << 7.7;
    }
    void rounding()
    {
        QFETCH(int, decimals);
        QFETCH(double, x);
        QFETCH(double, truncated);
        QFETCH(double, rounded);
        // QCOMPARE allows doubles a small relative difference, so 1.234 need not match to the last
        // bit. Against an expected 0.0 that tolerance shrinks to nothing.
        QCOMPARE(TruncateToDecimals(decimals, x), truncated);
        QCOMPARE(RoundToDecimals(decimals, x), rounded);
    }

    void graphLabels()
    {
        // 102 / 256 = 0.4 dB rounds to 0 but keeps its plus sign, since the sign comes from the
        // gain before rounding. Exactly 0 has none.
        QCOMPARE(GetSignedGainText(0x8000 + 102, 1.0f), QStringLiteral("+0"));
        QCOMPARE(GetSignedGainText(0x8000, 1.0f), QStringLiteral("0"));
        QCOMPARE(GetSignedGainText(0x8000 + 3 * 256, 1.0f), QStringLiteral("+3"));
        // The second argument scales the gain: -3 dB * 2 = -6.
        QCOMPARE(GetSignedGainText(0x8000 - 3 * 256, 2.0f), QStringLiteral("-6"));
        QCOMPARE(GetShortFrequencyText(2500.0, false), QStringLiteral("2.50k"));
        // The short form drops the places, and 2.5 rounds up to 3.
        QCOMPARE(GetShortFrequencyText(2500.0, true), QStringLiteral("3k"));
        // The places are chosen before rounding: 99.95 is below 100, so it keeps one place and
        // becomes 100.0.
        QCOMPARE(GetShortFrequencyText(99.95, false), QStringLiteral("100.0"));
        QCOMPARE(GetShortFrequencyText(99.95, true), QStringLiteral("100"));
        QCOMPARE(GetShortFrequencyText(250.4, false), QStringLiteral("250"));
        // The limits belong to the upper range.
        QCOMPARE(InterpretFrequency(1000.0, false), (sValueAndUnitsText { "1.00", " kHz" }));
        QCOMPARE(InterpretFrequency(100.0, false), (sValueAndUnitsText { "100", " Hz" }));
        // Just under the limit one place remains, and the flag takes the space from the units.
        QCOMPARE(InterpretFrequency(99.94, true), (sValueAndUnitsText { "99.9", "Hz" }));
    }
};

// A class with Q_OBJECT inside a source file needs its generated moc code included at the end, or
// the link fails for lack of its meta-object.
VX_TEST_CLASS(tst_ValueInterpretation)
} // namespace tst_valueinterpretation
#include "tst_valueinterpretation.moc"
