/*
 * Checks the conversions between 16-bit or 8-bit codes and the values they carry, namely booleans,
 * levels, times and frequencies, and that the sleep call waits long enough. A method ending in
 * _data fills a table, and Qt Test runs the method of the same name without the suffix once per
 * row, handing over the columns by name through QFETCH. Error reports are caught by a
 * cReportCapture living in the test's scope. Several expected codes are computed from the scale's
 * formula, so the tables document the scales too.
 */
#include "net/core/convert.h"
#include "net/core/sleep.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTest>
#include <cmath>

namespace tst_convert {

class tst_Convert : public QObject
{
    Q_OBJECT
private slots:
    void BoolBytes();
    void BadBoolByteIsReportedAndTrue_data();
    void BadBoolByteIsReportedAndTrue();
    void SignedLevels_data();
    void SignedLevels();
    void SignedRoundTripKeepsEveryCodeButOff();
    void Times_data();
    void Times();
    void TimeCodesOutsideTheRange_data();
    void TimeCodesOutsideTheRange();
    void Frequencies_data();
    void Frequencies();
    void FrequencyCodes();
    void FrequencyRoundTrip();
    void SleepWaitsAtLeastTheTime();
    void FrequenciesOutsideTheRange_data();
    void FrequenciesOutsideTheRange();
};

void tst_Convert::BoolBytes()
{
    // Has to exist before the conversions, so that a report made for 0 or 1 would be seen; these
    // two bytes must convert silently.
    vxtest::cReportCapture reports;
    QCOMPARE(BoolToUBYTE(true), UBYTE(1));
    QCOMPARE(BoolToUBYTE(false), UBYTE(0));
    QCOMPARE(UBYTEToBool(0), false);
    QCOMPARE(UBYTEToBool(1), true);
    QVERIFY(reports.Errors().isEmpty());
}

void tst_Convert::BadBoolByteIsReportedAndTrue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("report");
    QTest::newRow("2") << 2 << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2");
    QTest::newRow("0xFF") << 0xFF << QStringLiteral("Bad conversion to boolean for UBYTE with value 0xff");
}

void tst_Convert::BadBoolByteIsReportedAndTrue()
{
    QFETCH(int, value);
    QFETCH(QString, report);
    vxtest::cReportCapture reports;
    QCOMPARE(UBYTEToBool(static_cast<UBYTE>(value)), true);
    // Size and count together mean that one error was reported and that it carries this text; a
    // second report of any wording fails the test.
    QCOMPARE(reports.Errors().size(), 1);
    QCOMPARE(reports.CountErrors(report), 1);
}

void tst_Convert::SignedLevels_data()
{
    // A level is the code minus 0x8000, with 256 steps to a dB: 0x7F00 is 32512, and 32512 - 32768
    // = -256, or -1 dB. Code 0 would give -32768 by that sum, but it has to read as -32767 like
    // code 1.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("codeBack");
    // Off travels as 0; code 1 also reads as off but off is always sent as 0.
    QTest::newRow("0 is off") << 0 << -32767 << 0;
    QTest::newRow("1 reads as off") << 1 << -32767 << 0;
    QTest::newRow("2") << 2 << -32766 << 2;
    QTest::newRow("0x8000 is 0 dB") << 0x8000 << 0 << 0x8000;
    QTest::newRow("0x7F00 is -1 dB") << 0x7F00 << -256 << 0x7F00;
    QTest::newRow("0xFFFF is the top") << 0xFFFF << 32767 << 0xFFFF;
}

void tst_Convert::SignedLevels()
{
    QFETCH(int, code);
    QFETCH(int, level);
    QFETCH(int, codeBack);
    QCOMPARE(int(UWORDToSWORD(static_cast<UWORD>(code))), level);
    QCOMPARE(int(SWORDToUWORD(static_cast<SWORD>(level))), codeBack);
}

void tst_Convert::SignedRoundTripKeepsEveryCodeButOff()
{
    // -32768 has no code of its own: it wraps to 0, which is read back as off.
    QCOMPARE(int(SWORDToUWORD(-32768)), 0);
    QCOMPARE(int(SWORDToUWORD(-32767)), 0);
    // Starts at 2 because code 1 comes back as 0. The counter is an int, since a 16-bit one would
    // wrap from 0xFFFF to 0 and the loop would not end.
    for (int code = 2; code <= 0xFFFF; ++code)
        QCOMPARE(int(SWORDToUWORD(UWORDToSWORD(static_cast<UWORD>(code)))), code);
}

void tst_Convert::Times_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("code");
    QTest::newRow("0 s") << 0.0 << 0;
    QTest::newRow("1 us") << 0.000001 << 1;
    // One decade per 65536/11 codes: 1 ms is three decades above 1 us.
    QTest::newRow("1 ms") << 0.001 << int(3.0 * 65536.0 / 11.0 + 1.0);
    // The added 1 leaves code 0 to a time of zero. One second is six decades above 1 us: 6 *
    // 5957.82 + 1 = 35747.9, cut to 35747.
    QTest::newRow("1 s") << 1.0 << int(6.0 * 65536.0 / 11.0 + 1.0);
}

void tst_Convert::Times()
{
    QFETCH(double, seconds);
    QFETCH(int, code);
    QCOMPARE(int(TimeToUWORD(seconds)), code);
    // Back from the code: within one step (11/65536 of a decade) below the time.
    const double back = UWORDToTime(static_cast<UWORD>(code));
    // Zero needs its own branch, as the strict lower bound below would ask for 0 > 0.
    if (seconds == 0.0) {
        QCOMPARE(back, 0.0);
    } else {
        QVERIFY2(back <= seconds * (1.0 + 1e-12), qPrintable(QString::number(back, 'g', 17)));
        // Cutting the code to an integer loses less than one step, a factor of about 1.000387. The
        // 1e-12 leaves room for floating-point rounding.
        QVERIFY(back > seconds / std::pow(10.0, 11.0 / 65536.0) * (1.0 - 1e-12));
    }
    if (code == 1)
        QCOMPARE(back, 0.000001);
}

void tst_Convert::TimeCodesOutsideTheRange_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("code");
    QTest::newRow("below 1 us") << 0.0000005 << 0;
    QTest::newRow("negative") << -1.0 << 0;
    // NaN compares false with every number, so a plain "less than 1 us" check does not catch it,
    // and converting it to an integer is undefined.
    QTest::newRow("NaN") << std::nan("") << 0;
    // 18 decades above 1 us, while the codes span 11, so the result has to stop at the top code
    // instead of wrapping.
    QTest::newRow("beyond the last code") << 1e12 << 0xFFFF;
    QTest::newRow("infinite") << HUGE_VAL << 0xFFFF;
}

void tst_Convert::TimeCodesOutsideTheRange()
{
    QFETCH(double, seconds);
    QFETCH(int, code);
    QCOMPARE(int(TimeToUWORD(seconds)), code);
}

void tst_Convert::Frequencies_data()
{
    QTest::addColumn<double>("hertz");
    QTest::addColumn<int>("code");
    // The scale starts at 4 Hz and has 4608 codes per octave, so each doubling adds 4608.
    QTest::newRow("4 Hz") << 4.0 << 0;
    QTest::newRow("8 Hz") << 8.0 << 4608;
    QTest::newRow("16 Hz") << 16.0 << 9216;
    QTest::newRow("1 kHz") << 1000.0 << int(4608.0 * std::log2(1000.0 / 4.0));
    QTest::newRow("16384 Hz") << 16384.0 << 4608 * 12;
}

void tst_Convert::Frequencies()
{
    QFETCH(double, hertz);
    QFETCH(int, code);
    QCOMPARE(int(FrequencyToUWORD(hertz)), code);
}

void tst_Convert::FrequencyCodes()
{
    QCOMPARE(UWORDToFrequency(0), 4.0);
    QCOMPARE(UWORDToFrequency(4608), 8.0);
    QCOMPARE(UWORDToFrequency(9216), 16.0);
    // 2304 is half an octave, a factor of sqrt(2). QCOMPARE allows doubles a small relative
    // difference, so the last bits need not agree.
    QCOMPARE(UWORDToFrequency(2304), 4.0 * std::sqrt(2.0));
}

void tst_Convert::FrequencyRoundTrip()
{
    // Every code comes back within one step of itself (truncation may lose the last step).
    for (int code = 0; code <= 0xFFFF; ++code) {
        const int back = FrequencyToUWORD(UWORDToFrequency(static_cast<UWORD>(code)));
        QVERIFY2(back == code || back == code - 1, qPrintable(QStringLiteral("%1 -> %2").arg(code).arg(back)));
    }
}

void tst_Convert::FrequenciesOutsideTheRange_data()
{
    QTest::addColumn<double>("hertz");
    QTest::addColumn<int>("code");
    QTest::newRow("below 4 Hz") << 2.0 << 0;
    QTest::newRow("0 Hz") << 0.0 << 0;
    QTest::newRow("negative") << -100.0 << 0;
    // log2(200000 / 4) * 4608 is about 71900, past 65535; the top code stands for roughly 76 kHz.
    QTest::newRow("above the last code") << 200000.0 << 0xFFFF;
}

void tst_Convert::FrequenciesOutsideTheRange()
{
    QFETCH(double, hertz);
    QFETCH(int, code);
    QCOMPARE(int(FrequencyToUWORD(hertz)), code);
}

void tst_Convert::SleepWaitsAtLeastTheTime()
{
    QElapsedTimer timer;
    timer.start();
    SleepMilliseconds(30);
    // No upper bound is checked, because the system may wake the thread late.
    QVERIFY(timer.elapsed() >= 30);
}

VX_TEST_CLASS(tst_Convert)

} // namespace tst_convert

#include "tst_convert.moc"
