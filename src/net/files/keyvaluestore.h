// Key/value records that a data file can carry: a hash from text keys to uninterpreted bytes,
// written and read in a text form (one "key ::= value" line per entry) or in a binary form of
// data-stream records (format version 12, big-endian). Keys are case-sensitive; the store has no
// order of its own, so entries come out in the hash's iteration order.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class QDataStream;
class QTextStream;

class cKeyValueStore
{
public:
    // The separator between key and value in the text form: space, "::=", space.
    static const char kSeparator[];

    cKeyValueStore() = default;

    // The value of a key; a missing key is added with an empty value, which is returned.
    QByteArray GetValue(const QString& key);
    // The value's bytes up to the first zero byte, each byte the character of the same code.
    // A missing key is added with an empty value.
    QString GetString(const QString& key);
    void SetValue(const QString& key, const QByteArray& value);
    // Stored as 8-bit text (Latin-1, the encoding of every data file).
    void SetString(const QString& key, const QString& value);
    void SetString(const char* key, const char* value);

    // Text form: one line per entry, "key ::= value", nothing else. No escaping: a key or value
    // that holds the separator or a line end is written as it is.
    void WriteText(QTextStream& stream) const;
    // Reads lines until the end of the stream or the first line that does not split into exactly
    // two parts at the separator; entries read so far stay, entries not named are kept.
    void ReadText(QTextStream& stream);

    // Binary form: for each entry the key (QString) and the value (QByteArray) as data-stream
    // records; no header, no count.
    void WriteBinary(QDataStream& stream) const;
    // Reads records while the stream's device is not at its end; a record cut short still makes
    // an entry, with what could not be read empty.
    void ReadBinary(QDataStream& stream);

    int Count() const { return static_cast<int>(mValues.size()); }
    bool Contains(const QString& key) const { return mValues.contains(key); }
    const QHash<QString, QByteArray>& Values() const { return mValues; }

private:
    QHash<QString, QByteArray> mValues;
};
