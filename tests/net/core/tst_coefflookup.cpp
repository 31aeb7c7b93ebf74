/*
 * Checks how cCoeffLookup turns a level into a signed coefficient through a table of precomputed
 * entries. Levels count 1/256 dB, so -256 is -1 dB, and full scale is 0x7FFFFF. A level picks an
 * entry by its distance below 0 dB, and two polarities then decide the sign. Level -32767 means
 * off and gives 0 instead of an entry. The expected numbers depend on both the entry count and the
 * range, so changing either for the shared table changes most rows.
 */
#include "net/core/coefflookup.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <cmath>

namespace tst_coefflookup {

class tst_CoeffLookup : public QObject
{
    Q_OBJECT
private slots:
    void SharedTable();
    void Levels_data();
    void Levels();
    void LevelsFallAsTheyDrop();
    void Polarity_data();
    void Polarity();
    void OtherTables();
    void EmptyTableIsReported();
};

void tst_CoeffLookup::SharedTable()
{
    cCoeffLookup& shared = cCoeffLookup::Shared();
    QCOMPARE(&cCoeffLookup::Shared(), &shared);
    QCOMPARE(int(shared.GetEntryCount()), 1280);
    QCOMPARE(int(shared.GetRange()), -32768);
    // Entry i stands for -0.1 * i dB.
    QCOMPARE(shared.GetEntry(0), SLONG(0x7FFFFF));
    // 32768 / 1280 is 25.6 levels per entry. The value matches level -25, the step cut to a whole
    // number: 10^(-25/5120) * 8388608 - 1 is 8294821 after truncation.
    QCOMPARE(shared.GetEntry(1), SLONG(8294821));
    QCOMPARE(shared.GetEntry(10), SLONG(7476353));
    QCOMPARE(shared.GetEntry(1279), SLONG(2));
}

void tst_CoeffLookup::Levels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("coefficient");
    QTest::newRow("0 dB") << 0 << 0x7FFFFF;
    QTest::newRow("above 0 dB") << 6144 << 0x7FFFFF;
    QTest::newRow("largest level") << 32767 << 0x7FFFFF;
    // The entry number is rounded down: 25 / 25.6 is below 1 and stays at entry 0, while 26 / 25.6
    // reaches entry 1.
    QTest::newRow("-25 (under -0.1 dB)") << -25 << 0x7FFFFF;
    QTest::newRow("-26: entry 1") << -26 << 8294821;
    QTest::newRow("-1 dB: entry 10") << -256 << 7476353;
    QTest::newRow("-6 dB: entry 60") << -1536 << 4204262;
    QTest::newRow("-20 dB: entry 200") << -5120 << 838859;
    // 32768 / 25.6 is 1280, one past the last entry, so the lookup is held at entry 1279.
    QTest::newRow("-32768: last entry") << -32768 << 2;
    QTest::newRow("off (0x8001)") << -32767 << 0;
    QTest::newRow("just above off") << -32766 << 2;
}

void tst_CoeffLookup::Levels()
{
    QFETCH(int, level);
    QFETCH(int, coefficient);
    QCOMPARE(cCoeffLookup::Shared().GetCoefficient(static_cast<SWORD>(level)), SLONG(coefficient));
    // Equal polarities must give the same result as leaving them out, also when both are 1.
    QCOMPARE(cCoeffLookup::Shared().GetCoefficient(static_cast<SWORD>(level), 1, 1), SLONG(coefficient));
}

void tst_CoeffLookup::LevelsFallAsTheyDrop()
{
    const cCoeffLookup& shared = cCoeffLookup::Shared();
    SLONG previous = shared.GetCoefficient(0);
    // Ends at -32766 because -32767 is off and its 0 would fail the check for a positive value.
    // Neighbouring levels share an entry, so equal coefficients are allowed.
    for (int level = -1; level > -32767; --level) {
        const SLONG coefficient = shared.GetCoefficient(static_cast<SWORD>(level));
        QVERIFY(coefficient > 0);
        QVERIFY2(coefficient <= previous, qPrintable(QString::number(level)));
        previous = coefficient;
    }
}

void tst_CoeffLookup::Polarity_data()
{
    QTest::addColumn<int>("polarityA");
    QTest::addColumn<int>("polarityB");
    QTest::addColumn<int>("coefficient");
    QTest::newRow("0, 0") << 0 << 0 << 7476353;
    QTest::newRow("0, 1") << 0 << 1 << -7476353;
    QTest::newRow("1, 0") << 1 << 0 << -7476353;
    QTest::newRow("1, 1") << 1 << 1 << 7476353;
    // The polarities are compared with each other, not as true or false: 2 and 1 are both nonzero
    // and still invert.
    QTest::newRow("2, 1 differ") << 2 << 1 << -7476353;
}

void tst_CoeffLookup::Polarity()
{
    QFETCH(int, polarityA);
    QFETCH(int, polarityB);
    QFETCH(int, coefficient);
    const cCoeffLookup& shared = cCoeffLookup::Shared();
    QCOMPARE(shared.GetCoefficient(-256, static_cast<UBYTE>(polarityA), static_cast<UBYTE>(polarityB)),
             SLONG(coefficient));
    // Off stays 0 and full scale is negated like any other value.
    QCOMPARE(shared.GetCoefficient(-32767, static_cast<UBYTE>(polarityA), static_cast<UBYTE>(polarityB)), 0);
    QCOMPARE(std::abs(shared.GetCoefficient(0, static_cast<UBYTE>(polarityA), static_cast<UBYTE>(polarityB))),
             SLONG(0x7FFFFF));
}

void tst_CoeffLookup::OtherTables()
{
    // 10 entries down to -20 dB: entry i stands for -2 * i dB.
    cCoeffLookup table(10, -5120);
    QCOMPARE(table.GetEntry(0), SLONG(0x7FFFFF));
    // Entry 5 lies at 5 * -512 = -2560, which is -10 dB. Subtracting 1 keeps entry 0 at 0x7FFFFF
    // instead of 0x800000.
    QCOMPARE(table.GetEntry(5), SLONG(std::pow(10.0L, -2560 / 5120.0L) * 8388608.0L - 1.0L));
    QCOMPARE(table.GetCoefficient(-512), table.GetEntry(1));
    // One level short of the 512 step still reads entry 0; likewise 5119 / 512 rounds down to
    // entry 9.
    QCOMPARE(table.GetCoefficient(-511), SLONG(0x7FFFFF));
    QCOMPARE(table.GetCoefficient(-5119), table.GetEntry(9));
    // Below the end of the table: its last entry.
    QCOMPARE(table.GetCoefficient(-20000), table.GetEntry(9));
    // Reading an entry past the end gives 0, unlike a level past the end, which gets the last
    // entry.
    QCOMPARE(table.GetEntry(10), 0);
}

void tst_CoeffLookup::EmptyTableIsReported()
{
    // Must exist before the tables, since the two errors are counted before any lookup and so come
    // from the constructors.
    vxtest::cReportCapture reports;
    cCoeffLookup noEntries(0, -32768);
    cCoeffLookup noRange(16, 0);
    QCOMPARE(reports.Errors().size(), 2);
    // A table without entries or without a range stays usable and answers 0.
    QCOMPARE(noEntries.GetCoefficient(-256), 0);
    QCOMPARE(noRange.GetCoefficient(-256), 0);
}

VX_TEST_CLASS(tst_CoeffLookup)

} // namespace tst_coefflookup

#include "tst_coefflookup.moc"
