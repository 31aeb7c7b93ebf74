/*
 * Pins the conversion of linear gains to levels and the pan and balance laws to exact integers, so
 * that even a changed rounding shows. Levels count 256 to the dB, with -32767 for off, and
 * positions run from 0 to 74 with the centre at 37. The log table is tested first by itself, then
 * through its static reader, which finds the table through the global gLogLookupTable; that test
 * publishes a local table and withdraws it at the end of its block.
 */
#include "model/audio/loglookuptable.h"
#include "model/audio/panlookup.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_tables {

using vxtest::cReportCapture;

class tst_tables : public QObject
{
    Q_OBJECT

private slots:
    void logTableRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("level");
        QTest::newRow("0 is off") << 0 << -32767;
        QTest::newRow("1") << 1 << -21551;
        QTest::newRow("2") << 2 << -20038;
        QTest::newRow("7 (second piece)") << 7 << -17174;
        QTest::newRow("63 (third piece)") << 63 << -12333;
        QTest::newRow("511 (fourth piece)") << 511 << -7683;
        QTest::newRow("4095 (cubic piece)") << 4095 << -3068;
        // Half of full scale: -1531 / 256 is about -5.98 dB. The last entry, 14, lies about 0.05
        // dB above zero.
        QTest::newRow("8192 (-6 dB)") << 8192 << -1531;
        QTest::newRow("16383") << 16383 << 14;
    }
    void logTableRows()
    {
        QFETCH(int, index);
        QFETCH(int, level);
        const cLogLookupTable table;
        QCOMPARE(int(table.GetEntry(UWORD(index))), level);
    }

    void logTableRisesThroughoutAndTheReaderHalvesAndCaps()
    {
        {
            const cLogLookupTable table;
            // Starts at 2, so the jump from off to entry 1 is left to the rows above. Equal
            // neighbours pass.
            for (int i = 2; i < cLogLookupTable::kNumberOfEntries; ++i)
                QVERIFY2(table.GetEntry(UWORD(i)) >= table.GetEntry(UWORD(i - 1)), qPrintable(QString::number(i)));

            // Without a published table the reader gives off; with it, entry v / 2.
            QCOMPARE(cLogLookupTable::Lookup(1022), SWORD(-32767));
            // Lookup reads through this pointer, so the check for a missing table has to come
            // before the store.
            gLogLookupTable.store(table.GetEntries());
            QCOMPARE(cLogLookupTable::Lookup(0), SWORD(-32767));
            QCOMPARE(cLogLookupTable::Lookup(1), SWORD(-32767));
            QCOMPARE(cLogLookupTable::Lookup(2), SWORD(-21551));
            QCOMPARE(cLogLookupTable::Lookup(1022), SWORD(-7683));
            QCOMPARE(cLogLookupTable::Lookup(0x7FFF), SWORD(14));
            // From 0x8000 on the reader gives 0 instead of halving, so even 0xFFFFFFFF cannot
            // index past the table.
            QCOMPARE(cLogLookupTable::Lookup(0x8000), SWORD(0));
            QCOMPARE(cLogLookupTable::Lookup(0xFFFFFFFF), SWORD(0));
            QCOMPARE(GetLogTableValue(table.GetEntries(), 16385), SWORD(-1531));
            gLogLookupTable.store(nullptr);
        }
    }

    void panAndBalanceLaws_data()
    {
        QTest::addColumn<bool>("balance");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("pan hard left") << false << 0 << 0 << -32767;
        // The pan law is flat around the centre: 36, 37 and 38 all give -4 dB on both sides.
        QTest::newRow("pan 36") << false << 36 << -1024 << -1024;
        QTest::newRow("pan centre") << false << 37 << -1024 << -1024;
        QTest::newRow("pan 38") << false << 38 << -1024 << -1024;
        QTest::newRow("pan hard right") << false << 74 << -32767 << 0;
        QTest::newRow("balance centre") << true << 37 << 0 << 0;
        // Balance lowers only the side turned away from: three steps right of 37 take 85 off the
        // left.
        QTest::newRow("balance 40") << true << 40 << -85 << 0;
        QTest::newRow("balance 34") << true << 34 << 0 << -85;
        QTest::newRow("balance hard right") << true << 74 << -32767 << 0;
        QTest::newRow("balance hard left") << true << 0 << 0 << -32767;
    }
    void panAndBalanceLaws()
    {
        QFETCH(bool, balance);
        QFETCH(int, position);
        QFETCH(int, left);
        QFETCH(int, right);
        // No row expects 1, so a gain left unwritten fails.
        GAIN l = 1;
        GAIN r = 1;
        if (balance)
            cPanLookup::GetBalanceGains(l, r, UBYTE(position));
        else
            cPanLookup::GetPanGains(l, r, UBYTE(position));
        QCOMPARE(int(l), left);
        QCOMPARE(int(r), right);
    }

    void aPositionPastTheTableIsReportedAndChangesNothing()
    {
        cReportCapture reports;
        // Different start values also reveal swapped outputs.
        GAIN l = 5;
        GAIN r = 6;
        cPanLookup::GetPanGains(l, r, 75);
        cPanLookup::GetBalanceGains(l, r, 200);
        QCOMPARE(int(l), 5);
        QCOMPARE(int(r), 6);
        QCOMPARE(reports.CountErrors(QStringLiteral("Value Out of Range = 75")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("Value Out of Range = 200")), 1);
    }
};

VX_TEST_CLASS(tst_tables)

} // namespace tst_tables

#include "tst_tables.moc"
