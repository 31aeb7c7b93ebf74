#include "net/records/charsetvalidator.h"
#include "net/records/keycharsets.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>

namespace tst_keycharsets {

// Every character a set can produce, sorted, without the space.
QString KeyCharSetsContent(eCharSet set)
{
    const cCharSetValidator validator(set, 100);
    QString allowed = validator.GetAllowedCharacters();
    allowed.remove(QLatin1Char(' '));
    std::sort(allowed.begin(), allowed.end());
    return allowed;
}

QString KeyCharSetsSorted(QString text)
{
    std::sort(text.begin(), text.end());
    return text;
}

QString KeyCharSetsPrintableAscii()
{
    QString text;
    for (char c = '!'; c <= '~'; ++c)
        text.append(QLatin1Char(c));
    return text;
}

const char* const kKeyCharSetsTestLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

class tst_KeyCharSets : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("positions"); // the four positions, '.' for none
        QTest::newRow("full q") << 0 << 1 << 0 << QByteArray(".qQQ");
        QTest::newRow("full grave") << 0 << 0 << 0 << QByteArray("~``~");
        QTest::newRow("full 2") << 0 << 0 << 2 << QByteArray("@22@");
        QTest::newRow("full slash") << 0 << 1 << 12 << QByteArray("?//?");
        QTest::newRow("full apostrophe") << 0 << 2 << 10 << QByteArray("\"''\"");
        QTest::newRow("full backslash") << 0 << 3 << 9 << QByteArray("|\\\\|");
        QTest::newRow("brackets minus") << 1 << 0 << 11 << QByteArray("_--_");
        QTest::newRow("brackets 1") << 1 << 0 << 1 << QByteArray(".11.");
        QTest::newRow("brackets left square") << 1 << 1 << 10 << QByteArray("{[[{");
        QTest::newRow("brackets comma") << 1 << 3 << 7 << QByteArray("....");
        QTest::newRow("alphanumeric equals") << 2 << 0 << 12 << QByteArray("....");
        QTest::newRow("alphanumeric m") << 2 << 3 << 6 << QByteArray(".mMM");
        QTest::newRow("name grave") << 3 << 0 << 0 << QByteArray(".`..");
        QTest::newRow("name 2") << 3 << 0 << 2 << QByteArray(".22.");
        QTest::newRow("name backslash") << 3 << 3 << 9 << QByteArray("|..|");
        QTest::newRow("numeric 7") << 4 << 1 << 2 << QByteArray(".77.");
        QTest::newRow("hex B") << 5 << 2 << 3 << QByteArray(".BBB");
        QTest::newRow("hex 3") << 5 << 0 << 3 << QByteArray(".33.");
    }

    void keys()
    {
        QFETCH(int, set);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(QByteArray, positions);
        for (int position = 0; position < 4; ++position) {
            const char c = cKeyCharSets::GetChar(eCharSet(set), UBYTE(row), UBYTE(key), UBYTE(position));
            QCOMPARE(c == 0 ? '.' : c, positions[position]);
        }
    }

    void shapes()
    {
        const int rows[] = {4, 4, 4, 4, 2, 4};
        const QList<QList<int>> lengths = {{13, 13, 11, 10}, {13, 13, 11, 10}, {13, 13, 11, 10},
                                           {13, 13, 11, 10}, {5, 5},           {4, 4, 4, 4}};
        for (int set = 0; set < 6; ++set) {
            const sCharSet* charSet = cKeyCharSets::GetCharSet(eCharSet(set));
            QCOMPARE(int(charSet->meCharSet), set);
            QCOMPARE(int(charSet->mNumberOfRows), rows[set]);
            for (int row = 0; row < rows[set]; ++row)
                QCOMPARE(int(charSet->mKeysInRow[row]), lengths[set][row]);
        }
    }

    void contents_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("expected");
        const QString letters = QString::fromLatin1(kKeyCharSetsTestLetters);
        const QString digits = QStringLiteral("0123456789");
        QString name = KeyCharSetsPrintableAscii();
        name.remove(QLatin1Char('~')).remove(QLatin1Char('@')).remove(QLatin1Char('\\'));
        QTest::newRow("full") << 0 << KeyCharSetsPrintableAscii();
        QTest::newRow("brackets") << 1 << KeyCharSetsSorted(letters + digits + QStringLiteral("-_=+[]{}"));
        QTest::newRow("alphanumeric") << 2 << KeyCharSetsSorted(letters + digits);
        QTest::newRow("name") << 3 << name;
        QTest::newRow("numeric") << 4 << digits;
        QTest::newRow("hex") << 5 << QStringLiteral("0123456789ABCDEF");
    }

    void contents()
    {
        QFETCH(int, set);
        QFETCH(QString, expected);
        QCOMPARE(KeyCharSetsContent(eCharSet(set)), expected);
    }

    void allowedCharactersInKeyOrder()
    {
        QCOMPARE(cCharSetValidator(CHARSET_HEX, 4).GetAllowedCharacters(), QStringLiteral(" 0123456789ABCDEF"));
        QVERIFY(cCharSetValidator(CHARSET_BRACKETS, 4)
                    .GetAllowedCharacters()
                    .startsWith(QStringLiteral(" 1234567890_-+=qQwWeE")));
    }

    void outOfRangeIsReported()
    {
        vxtest::cReportCapture capture;
        const sCharSet* fallback = cKeyCharSets::GetCharSet(eCharSet(9));
        QCOMPARE(fallback, cKeyCharSets::GetCharSet(CHARSET_ALPHANUMERIC));
        QVERIFY(capture.HasError("GetCharSet CharSet out of range: 9"));

        QCOMPARE(int(cKeyCharSets::GetChar(CHARSET_FULL, 4, 0, 1)), 0);
        QVERIFY(capture.HasError("GetChar Row out of range: 4"));
        QCOMPARE(int(cKeyCharSets::GetChar(CHARSET_FULL, 2, 11, 1)), 0);
        QVERIFY(capture.HasError("GetChar ButtonInRow out of range: 11"));
        QCOMPARE(int(cKeyCharSets::GetChar(CHARSET_NUMERIC, 1, 5, 1)), 0);
        QVERIFY(capture.HasError("GetChar ButtonInRow out of range: 5"));
        QCOMPARE(int(cKeyCharSets::GetChar(CHARSET_FULL, 0, 0, 4)), 0);
        QVERIFY(capture.HasError("GetChar CharPosition out of range: 4"));

        const UBYTE rows[] = {1};
        const sCharSet unknown(eCharSet(6), 1, rows);
        QCOMPARE(int(unknown.GetChar(0, 0, 1)), 0);
        QVERIFY(capture.HasError("GetChar meCharSet out of range: 6"));
    }

    void nameValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("mix name") << QStringLiteral("Mix_1+A") << int(QValidator::Acceptable);
        QTest::newRow("spaces and brackets") << QStringLiteral("Stage [L] {2}-=") << int(QValidator::Acceptable);
        QTest::newRow("16 characters") << QStringLiteral("ABCDEFGHIJKLMNOP") << int(QValidator::Acceptable);
        QTest::newRow("full stop") << QStringLiteral("a.b") << int(QValidator::Invalid);
        QTest::newRow("slash") << QStringLiteral("a/b") << int(QValidator::Invalid);
        QTest::newRow("17 characters") << QStringLiteral("ABCDEFGHIJKLMNOPQ") << int(QValidator::Invalid);
        QTest::newRow("non-Latin") << QStringLiteral("Mix\u00e9") << int(QValidator::Invalid);
        QTest::newRow("empty") << QString() << int(QValidator::Intermediate);
    }

    void nameValidator()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        const cCharSetValidator validator(CHARSET_BRACKETS, 16);
        int pos = 0;
        QCOMPARE(int(validator.validate(text, pos)), state);
        QCOMPARE(validator.IsAcceptable(text), state == QValidator::Acceptable);
    }

    void otherValidators()
    {
        const cCharSetValidator hex(CHARSET_HEX, 8);
        QVERIFY(hex.IsAcceptable(QStringLiteral("09AF")));
        QVERIFY(!hex.IsAcceptable(QStringLiteral("09af")));

        cCharSetValidator name(CHARSET_NAME, 8);
        QVERIFY(name.IsAcceptable(QStringLiteral("a|b `x")));
        QVERIFY(!name.IsAcceptable(QStringLiteral("a@b")));
        QVERIFY(!name.IsAcceptable(QStringLiteral("a~b")));
        QVERIFY(!name.IsAcceptable(QStringLiteral("a\\b")));
        QVERIFY(!name.IsAcceptable(QStringLiteral("abcdefghi")));
        name.SetMaxLength(9);
        QVERIFY(name.IsAcceptable(QStringLiteral("abcdefghi")));
    }
};

VX_TEST_CLASS(tst_KeyCharSets)

} // namespace tst_keycharsets

#include "tst_keycharsets.moc"
