// The payload check of a record parameter: the length is checked once, a field outside its range
// refuses the record or is clamped, and every message gets at most one report. The check of a name
// parameter: only printable Latin-1, kept to its field.
#include "net/core/parametercheck.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_recordcheck {

using vxtest::cReportCapture;

class tst_RecordCheck : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAreCheckedWithOneReport_data()
    {
        QTest::addColumn<QByteArray>("payload"); // hex
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("result");  // hex, when accepted
        QTest::addColumn<QString>("report");     // empty: none
        QTest::newRow("within every range") << QByteArray("0102ffff") << true << QByteArray("0102ffff") << QString();
        QTest::newRow("short") << QByteArray("0102ff") << false << QByteArray()
                               << QStringLiteral("Rig: parameter 0x1000 needs 4 bytes, got 3; dropped");
        QTest::newRow("long") << QByteArray("0102ffff77") << true << QByteArray("0102ffff")
                              << QStringLiteral("Rig: parameter 0x1000 takes 4 bytes, got 5; cut");
        QTest::newRow("choice past the last") << QByteArray("0104ffff") << false << QByteArray()
                                              << QStringLiteral("Rig: value 4 at byte 1 of parameter 0x1000 outside 0 to 3; dropped");
        QTest::newRow("flag 2 refuses before a clamp") << QByteArray("02020000") << false << QByteArray()
                                                       << QStringLiteral("Rig: value 2 at byte 0 of parameter 0x1000 outside 0 to 1; dropped");
        QTest::newRow("word clamped, long") << QByteArray("01030000ee") << true << QByteArray("01030010")
                                            << QStringLiteral("Rig: value 0 at byte 2 of parameter 0x1000 outside 16 to 65535; set to 16 (long payload cut)");
    }
    void fieldsAreCheckedWithOneReport()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, result);
        QFETCH(QString, report);
        const QByteArray bytes = QByteArray::fromHex(payload);
        cVXNetMessage message(UWORD(bytes.size()));
        message.SetMethod(0x1000);
        for (int i = 0; i < bytes.size(); ++i)
            message.SetUBYTE(UBYTE(bytes[i]), UWORD(i));
        cReportCapture reports;
        const bool taken = CheckRecordPayload("Rig", message, 4,
                                              { { 0, sParameterRange::Flag() },
                                                { 1, sParameterRange::Byte(0, 3) },
                                                { 2, sParameterRange::ClampedWord(16, 0xFFFF) } });
        QCOMPARE(taken, accepted);
        QCOMPARE(reports.Errors().size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty())
            QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        if (accepted) {
            QByteArray left;
            for (UWORD i = 0; i < message.GetLength(); ++i)
                left.append(char(message.GetUBYTE(i)));
            QCOMPARE(left.toHex(), result);
        }
    }

    void namesArePrintableAndKeptToTheirField_data()
    {
        QTest::addColumn<QByteArray>("payload"); // hex
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("result"); // hex, when accepted
        QTest::addColumn<QString>("report");    // empty: none
        QTest::newRow("whole field") << QByteArray("4b69636b00000000") << true << QByteArray("4b69636b00000000") << QString();
        QTest::newRow("short, filled") << QByteArray("4b6900") << true << QByteArray("4b69000000000000") << QString();
        QTest::newRow("long, cut") << QByteArray("4b69636b0000000000ff") << true << QByteArray("4b69636b00000000")
                                   << QStringLiteral("Rig: parameter 0x1000 takes 8 bytes, got 10; cut");
        QTest::newRow("latin-1 letters") << QByteArray("4368e9757200") << true << QByteArray("4368e97572000000") << QString();
        QTest::newRow("empty") << QByteArray() << false << QByteArray() << QStringLiteral("Rig: empty name for parameter 0x1000; dropped");
        for (const char* control : { "01", "02", "0a", "0d", "1b", "7f", "85", "9f" })
            QTest::newRow(control) << (QByteArray("4b69") + control + "636b00") << false << QByteArray()
                                   << QStringLiteral("Rig: name for parameter 0x1000 holds a control character; dropped");
        QTest::newRow("control after the terminator") << QByteArray("4b69000a") << true << QByteArray("4b69000a00000000") << QString();
        QTest::newRow("control past the field") << QByteArray("4b69636b4b69636b0a") << true << QByteArray("4b69636b4b69636b")
                                                << QStringLiteral("Rig: parameter 0x1000 takes 8 bytes, got 9; cut");
    }
    void namesArePrintableAndKeptToTheirField()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, result);
        QFETCH(QString, report);
        const QByteArray bytes = QByteArray::fromHex(payload);
        cVXNetMessage message(UWORD(bytes.size()));
        message.SetMethod(0x1000);
        for (int i = 0; i < bytes.size(); ++i)
            message.SetUBYTE(UBYTE(bytes[i]), UWORD(i));
        cReportCapture reports;
        QCOMPARE(CheckNamePayload("Rig", message, 8), accepted);
        QCOMPARE(reports.Errors().size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty())
            QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        if (accepted) {
            QByteArray left;
            for (UWORD i = 0; i < message.GetLength(); ++i)
                left.append(char(message.GetUBYTE(i)));
            QCOMPARE(left.toHex(), result);
        }
    }
};

VX_TEST_CLASS(tst_RecordCheck)

} // namespace tst_recordcheck

#include "tst_recordcheck.moc"
