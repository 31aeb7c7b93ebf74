/*
 * Keeps byte values under text keys in one hash and carries that hash to and from text and binary
 * streams. The getters insert what they miss, so a mere lookup can add an entry to the next write.
 * Both readers merge into the present contents, and a repeated key ends up with its last value.
 */
#include "net/files/keyvaluestore.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>
#include <QTextStream>

const char cKeyValueStore::kSeparator[] = " ::= ";

QByteArray cKeyValueStore::GetValue(const QString& key)
{
    auto it = mValues.find(key);
    if (it == mValues.end())
        it = mValues.insert(key, QByteArray(""));
    return it.value();
}

QString cKeyValueStore::GetString(const QString& key)
{
    const QByteArray value = GetValue(key);
    // The bytes "ab", zero, "cd" give "ab"; without a zero byte the whole value is used.
    const qsizetype zero = value.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? value : value.left(zero));
}

void cKeyValueStore::SetValue(const QString& key, const QByteArray& value)
{
    mValues.insert(key, value);
}

void cKeyValueStore::SetString(const QString& key, const QString& value)
{
    mValues.insert(key, value.toLatin1());
}

void cKeyValueStore::SetString(const char* key, const char* value)
{
    SetString(QString::fromLatin1(key ? key : ""), QString::fromLatin1(value ? value : ""));
}

void cKeyValueStore::WriteText(QTextStream& stream) const
{
    for (auto it = mValues.cbegin(); it != mValues.cend(); ++it) {
        stream << it.key() << QLatin1String(kSeparator) << QString::fromLatin1(it.value()) << Qt::endl;
    }
}

void cKeyValueStore::ReadText(QTextStream& stream)
{
    const QString separator = QLatin1String(kSeparator);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        const QStringList parts = line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        // "a ::= " passes as two parts with an empty value, while a blank line (one part) or "a
        // ::= b ::= c" (three) ends the reading.
        if (parts.size() != 2)
            return;
        mValues.insert(parts.at(0), parts.at(1).toLatin1());
    }
}

void cKeyValueStore::WriteBinary(QDataStream& stream) const
{
    for (auto it = mValues.cbegin(); it != mValues.cend(); ++it)
        stream << it.key() << it.value();
}

void cKeyValueStore::ReadBinary(QDataStream& stream)
{
    QIODevice* device = stream.device();
    if (!device)
        return;
    // No count is stored, so only the device's end tells that the records are over.
    while (!device->atEnd()) {
        QString key;
        QByteArray value;
        stream >> key;
        if (stream.status() == QDataStream::Ok)
            stream >> value;
        if (stream.status() != QDataStream::Ok) {
            // A record cut short: what could be read makes the entry, the rest stays empty.
            mValues.insert(key, value);
            return;
        }
        mValues.insert(key, value);
    }
}
