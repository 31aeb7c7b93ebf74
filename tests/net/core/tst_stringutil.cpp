#include "net/core/stringutil.h"
#include "support/testregistry.h"

#include <QTest>
#include <cstring>

namespace tst_stringutil {

class tst_StringUtil : public QObject
{
    Q_OBJECT
private slots:
    void Copy_data();
    void Copy();
    void CopyIntoNothing();
    void Append_data();
    void Append();
    void AppendToUnterminatedBuffer();
};

void tst_StringUtil::Copy_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("10 chars into 4 bytes") << QByteArray("0123456789") << 4 << QByteArray("012");
    QTest::newRow("fits exactly") << QByteArray("abc") << 4 << QByteArray("abc");
    QTest::newRow("room to spare") << QByteArray("ab") << 8 << QByteArray("ab");
    QTest::newRow("one byte") << QByteArray("abc") << 1 << QByteArray("");
    QTest::newRow("empty source") << QByteArray("") << 4 << QByteArray("");
}

void tst_StringUtil::Copy()
{
    QFETCH(QByteArray, source);
    QFETCH(int, size);
    QFETCH(QByteArray, stored);
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    QCOMPARE(vx::strlcpy(buffer, source.constData(), static_cast<std::size_t>(size)),
             static_cast<std::size_t>(source.size()));
    QCOMPARE(QByteArray(buffer), stored);
    // Nothing past the destination's size is touched.
    for (int i = size; i < int(sizeof buffer); ++i)
        QCOMPARE(buffer[i], 'x');
}

void tst_StringUtil::CopyIntoNothing()
{
    char buffer[4] = { 'x', 'x', 'x', 'x' };
    QCOMPARE(vx::strlcpy(buffer, "abc", 0), std::size_t(3));
    QCOMPARE(buffer[0], 'x');
    QCOMPARE(vx::strlcpy(buffer, nullptr, sizeof buffer), std::size_t(0));
    QCOMPARE(buffer[0], '\0');
}

void tst_StringUtil::Append_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("result");
    QTest::newRow("fits") << QByteArray("ab") << QByteArray("cd") << 8 << QByteArray("abcd") << 4;
    QTest::newRow("fits exactly") << QByteArray("ab") << QByteArray("cd") << 5 << QByteArray("abcd") << 4;
    QTest::newRow("cut") << QByteArray("ab") << QByteArray("cdefgh") << 5 << QByteArray("abcd") << 8;
    QTest::newRow("full already") << QByteArray("abc") << QByteArray("de") << 4 << QByteArray("abc") << 5;
    QTest::newRow("empty destination") << QByteArray("") << QByteArray("0123456789") << 4
                                       << QByteArray("012") << 10;
}

void tst_StringUtil::Append()
{
    QFETCH(QByteArray, existing);
    QFETCH(QByteArray, source);
    QFETCH(int, size);
    QFETCH(QByteArray, stored);
    QFETCH(int, result);
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    std::memcpy(buffer, existing.constData(), static_cast<std::size_t>(existing.size()) + 1);
    QCOMPARE(vx::strlcat(buffer, source.constData(), static_cast<std::size_t>(size)),
             static_cast<std::size_t>(result));
    QCOMPARE(QByteArray(buffer), stored);
    for (int i = size; i < int(sizeof buffer); ++i)
        QCOMPARE(buffer[i], 'x');
}

void tst_StringUtil::AppendToUnterminatedBuffer()
{
    // No terminator within the size: nothing is written, the result is size + source length.
    char buffer[8] = { 'a', 'b', 'c', 'd', 'x', 'x', 'x', '\0' };
    QCOMPARE(vx::strlcat(buffer, "ef", 4), std::size_t(6));
    QCOMPARE(QByteArray(buffer, 4), QByteArray("abcd"));
    QCOMPARE(buffer[4], 'x');
}

VX_TEST_CLASS(tst_StringUtil)

} // namespace tst_stringutil

#include "tst_stringutil.moc"
