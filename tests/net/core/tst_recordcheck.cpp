// The payload check of a record parameter: the length is checked once, a field outside its range
// refuses the record or is clamped, and every message gets at most one report. The check of a name
// parameter: only printable Latin-1, kept to its field.
#include "net/core/parametercheck.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_recordcheck {

using vxtest::cReportCapture;

// A write of parameter 0 with the payload given in hex, and a payload back in hex.
cVXNetMessage MessageOf(const QByteArray& hex)
{
    // The message is sized to the decoded bytes, so the hex alone decides the length that the
    // checks see. An empty string makes a message of length 0, on which the row "empty" of the
    // name test depends.
    const QByteArray bytes = QByteArray::fromHex(hex);
    cVXNetMessage message(UWORD(bytes.size()));
    // The expected reports name this method as "parameter 0x1000"; another number here would fail
    // each row that expects a report.
    message.SetMethod(0x1000);
    for (int i = 0; i < bytes.size(); ++i)
        message.SetUBYTE(UBYTE(bytes[i]), UWORD(i));
    return message;
}

// The length is read when this is called, so after a check the text shows a payload that was cut
// or filled at its new length. toHex writes lower case, and so must the result columns.
QByteArray HexOf(const cVXNetMessage& message)
{
    QByteArray bytes;
    for (UWORD i = 0; i < message.GetLength(); ++i)
        bytes.append(char(message.GetUBYTE(i)));
    return bytes.toHex();
}

// The three tests share one plan: build the message, start the capture, run the check, then
// compare the answer, the number of reports, their text and the payload left behind. The capture
// has to exist before the check runs, or the report would not be in it.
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
        // The result stays empty in the rows that are refused, since the test compares the payload
        // of an accepted message alone.
        QTest::newRow("short") << QByteArray("0102ff") << false << QByteArray()
                               << QStringLiteral("Rig: parameter 0x1000 needs 4 bytes, got 3; dropped");
        // Too many bytes are no reason to refuse: the fifth byte, 77, is cut and the first four
        // stay as they were.
        QTest::newRow("long") << QByteArray("0102ffff77") << true << QByteArray("0102ffff")
                              << QStringLiteral("Rig: parameter 0x1000 takes 4 bytes, got 5; cut");
        // Byte 1 holds 4 where 0 to 3 is allowed. This field is a plain range, not a clamped one,
        // so the whole record is refused instead of the value being set to 3.
        QTest::newRow("choice past the last") << QByteArray("0104ffff") << false << QByteArray()
                                              << QStringLiteral("Rig: value 4 at byte 1 of parameter 0x1000 outside 0 to 3; dropped");
        // Two fields are wrong here: the flag is 2 and the word at byte 2 is 0, below its minimum
        // of 16. The one report names the flag and says nothing of a clamp.
        QTest::newRow("flag 2 refuses before a clamp") << QByteArray("02020000") << false << QByteArray()
                                                       << QStringLiteral("Rig: value 2 at byte 0 of parameter 0x1000 outside 0 to 1; dropped");
        // The word 0 is raised to 16, which is 0010 in the result with the high byte first. The
        // byte ee is cut as well, and both changes share a single report.
        QTest::newRow("word clamped, long") << QByteArray("01030000ee") << true << QByteArray("01030010")
                                            << QStringLiteral("Rig: value 0 at byte 2 of parameter 0x1000 outside 16 to 65535; set to 16 (long payload cut)");
    }
    void fieldsAreCheckedWithOneReport()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, result);
        QFETCH(QString, report);
        cVXNetMessage message = MessageOf(payload);
        cReportCapture reports;
        // The record is 4 bytes: a flag at byte 0, a choice at byte 1 and a word that takes bytes
        // 2 and 3.
        const bool taken = CheckRecordPayload("Rig", message, 4,
                                              { { 0, sParameterRange::Flag() },
                                                { 1, sParameterRange::Byte(0, 3) },
                                                { 2, sParameterRange::ClampedWord(16, 0xFFFF) } });
        QCOMPARE(taken, accepted);
        // The count is compared before the text, so a second report fails the row even when the
        // expected one is among them.
        QCOMPARE(reports.Errors().size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty())
            QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        if (accepted)
            QCOMPARE(HexOf(message), result);
    }

    // A flag read as on for any byte but 0 is taken as 1, alone or in a record; read as a bool, a
    // byte other than 0 or 1 is reported as the conversion reports it.
    void flagsAreOnForAnyByteButZero_data()
    {
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<bool>("inRecord");
        QTest::addColumn<QByteArray>("payload"); // hex
        QTest::addColumn<QByteArray>("result");  // hex
        QTest::addColumn<QString>("report");     // empty: none
        const QString bad = QStringLiteral("Bad conversion to boolean for UBYTE with value 0x");
        QTest::newRow("bool 0") << true << false << QByteArray("00") << QByteArray("00") << QString();
        QTest::newRow("bool 1") << true << false << QByteArray("01") << QByteArray("01") << QString();
        // The value is reported but still taken: the payload is accepted and its byte rewritten
        // from 02 to 01.
        QTest::newRow("bool 2") << true << false << QByteArray("02") << QByteArray("01") << bad + "2";
        // Two things are changed, ff to 01 and the length from 2 to 1, yet the report speaks of
        // the cut alone: turning ff into 01 is silent for this kind of flag.
        QTest::newRow("any flag 0xFF, long") << false << false << QByteArray("ff00") << QByteArray("01")
                                             << QStringLiteral("Rig: parameter 0x1000 takes 1 bytes, got 2; cut");
        QTest::newRow("any flag 5") << false << false << QByteArray("05") << QByteArray("01") << QString();
        QTest::newRow("record bool 2") << true << true << QByteArray("0200") << QByteArray("0100") << bad + "2";
        QTest::newRow("record any flag 0x80") << false << true << QByteArray("8003") << QByteArray("0103") << QString();
        // Byte 0 is fine as a flag, but byte 1 holds 4 and its range ends at 3. A field that can
        // be taken does not save the record.
        QTest::newRow("record flag taken, choice refused")
            << false << true << QByteArray("8004") << QByteArray()
            << QStringLiteral("Rig: value 4 at byte 1 of parameter 0x1000 outside 0 to 3; dropped");
    }
    void flagsAreOnForAnyByteButZero()
    {
        QFETCH(bool, asBool);
        QFETCH(bool, inRecord);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, result);
        QFETCH(QString, report);
        cVXNetMessage message = MessageOf(payload);
        cReportCapture reports;
        const sParameterRange flag = asBool ? sParameterRange::Bool() : sParameterRange::AnyFlag();
        // The same flag range goes through both entry points. In the record a second field follows
        // it, which shows that the flag changes its own byte and leaves the next one alone.
        const bool taken =
            inRecord ? CheckRecordPayload("Rig", message, 2, { { 0, flag }, { 1, sParameterRange::Byte(0, 3) } })
                     : CheckParameterPayload("Rig", message, flag);
        // This table has no column for acceptance: an empty result stands for a refused payload.
        QCOMPARE(taken, !result.isEmpty());
        QCOMPARE(reports.Errors().size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty())
            QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        if (taken)
            QCOMPARE(HexOf(message), result);
    }

    // A name cut to its field (eight bytes, or seven characters and the NUL) is marked clamped, so
    // that its writer is told the name kept; bytes past its NUL are cut without a mark.
    void namesArePrintableAndKeptToTheirField_data()
    {
        // The field is 8 bytes in all rows. With 8 characters a name may fill it without a NUL;
        // with 7 the last byte is kept for the NUL.
        QTest::addColumn<int>("characters");
        QTest::addColumn<QByteArray>("payload"); // hex
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("result"); // hex, when accepted
        QTest::addColumn<bool>("clamped");
        QTest::addColumn<QString>("report"); // empty: none
        QTest::newRow("whole field") << 8 << QByteArray("4b69636b00000000") << true << QByteArray("4b69636b00000000")
                                     << false << QString();
        // Three bytes come in and eight go out, the rest filled with zeros. Filling is neither
        // reported nor marked as a clamp.
        QTest::newRow("short, filled") << 8 << QByteArray("4b6900") << true << QByteArray("4b69000000000000") << false
                                       << QString();
        // The name ends at the NUL in byte 4, so the two bytes cut from the end were not part of
        // it: a report, but no clamp mark.
        QTest::newRow("long, cut") << 8 << QByteArray("4b69636b0000000000ff") << true << QByteArray("4b69636b00000000")
                                   << false << QStringLiteral("Rig: parameter 0x1000 takes 8 bytes, got 10; cut");
        QTest::newRow("latin-1 letters") << 8 << QByteArray("4368e9757200") << true << QByteArray("4368e97572000000")
                                         << false << QString();
        QTest::newRow("empty") << 8 << QByteArray() << false << QByteArray() << false
                               << QStringLiteral("Rig: empty name for parameter 0x1000; dropped");
        // The codes are taken from below 20, from 7f and from 80 to 9f. Each stands as the third
        // byte, before the NUL, and so inside the name.
        for (const char* control : { "01", "02", "0a", "0d", "1b", "7f", "85", "9f" })
            QTest::newRow(control) << 8 << (QByteArray("4b69") + control + "636b00") << false << QByteArray() << false
                                   << QStringLiteral(
                                          "Rig: name for parameter 0x1000 holds a control character; dropped");
        // Here 0a comes after the NUL. It is not part of the name, so it is accepted and even kept
        // in the filled field.
        QTest::newRow("control after the terminator")
            << 8 << QByteArray("4b69000a") << true << QByteArray("4b69000a00000000") << false << QString();
        // The control character is the ninth byte and falls to the cut, so the name is not refused
        // for it. It did belong to the name, as no NUL came before it, hence the clamp mark.
        QTest::newRow("control past the field")
            << 8 << QByteArray("4b69636b4b69636b0a") << true << QByteArray("4b69636b4b69636b") << true
            << QStringLiteral("Rig: parameter 0x1000 takes 8 bytes, got 9; cut");
        // The ninth byte is the NUL itself: the payload is cut and reported, but no character of
        // the name is lost.
        QTest::newRow("eight characters and the NUL")
            << 8 << QByteArray("4b69636b4b69636b00") << true << QByteArray("4b69636b4b69636b") << false
            << QStringLiteral("Rig: parameter 0x1000 takes 8 bytes, got 9; cut");
        QTest::newRow("name past the field")
            << 8 << QByteArray("4b69636b4b69636b4b00") << true << QByteArray("4b69636b4b69636b") << true
            << QStringLiteral("Rig: parameter 0x1000 takes 8 bytes, got 10; cut");
        QTest::newRow("with its NUL, seven characters")
            << 7 << QByteArray("4b69636b4b696300") << true << QByteArray("4b69636b4b696300") << false << QString();
        // The length is right, so nothing is cut from the payload. The eighth character is
        // overwritten with 00 instead, which needs its own report text.
        QTest::newRow("with its NUL, eight characters")
            << 7 << QByteArray("4b69636b4b69636b") << true << QByteArray("4b69636b4b696300") << true
            << QStringLiteral("Rig: name for parameter 0x1000 longer than 7 characters; cut");
        // Both limits are passed, 10 bytes for 8 and 9 characters for 7. The report of the length
        // stands for both.
        QTest::newRow("with its NUL, cut and long")
            << 7 << QByteArray("4b69636b4b69636b4b00") << true << QByteArray("4b69636b4b696300") << true
            << QStringLiteral("Rig: parameter 0x1000 takes 8 bytes, got 10; cut");
        // The eighth byte would be refused as a control character inside the name, but it is
        // replaced by the NUL and no longer counts.
        QTest::newRow("with its NUL, control cut off")
            << 7 << QByteArray("4b69636b4b69630a") << true << QByteArray("4b69636b4b696300") << true
            << QStringLiteral("Rig: name for parameter 0x1000 longer than 7 characters; cut");
    }
    void namesArePrintableAndKeptToTheirField()
    {
        QFETCH(int, characters);
        QFETCH(QByteArray, payload);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, result);
        QFETCH(bool, clamped);
        QFETCH(QString, report);
        cVXNetMessage message = MessageOf(payload);
        cReportCapture reports;
        QCOMPARE(CheckNamePayload("Rig", message, 8, UWORD(characters)), accepted);
        QCOMPARE(reports.Errors().size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty())
            QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        // The marks on the message are checked in all rows: a refused name is not marked clamped,
        // and an accepted one is not marked refused.
        QCOMPARE(message.WasClamped(), clamped);
        QCOMPARE(message.WasRefused(), !accepted);
        if (accepted)
            QCOMPARE(HexOf(message), result);
    }
};

VX_TEST_CLASS(tst_RecordCheck)

} // namespace tst_recordcheck

#include "tst_recordcheck.moc"
