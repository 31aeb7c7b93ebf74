/*
 * Turns preset libraries into the text lines of a library file and back, and cleans the texts that
 * go into a key. Rows go out through RowText and come in through ParseRow, while names and types
 * pass LibraryKeyText both when a key is built from texts and when it is written. Deserialise
 * works on an object its caller has made: it keeps that object's location, replaces the name and
 * type, and appends to the rows already there.
 */
#include "console/libraries/library.h"

#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/files/filemanager.h"

#include <QStringList>
#include <QTextStream>

QString LibraryKeyText(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString LibraryKeyText(const QString& text, int maxLength)
{
    // Each replacement swaps one character for one, so the text stays within maxLength after the
    // cut.
    return LibraryKeyText(text.left(maxLength));
}

bool IsLibraryKeyText(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QByteArray latin1 = text.toLatin1();
    return !latin1.contains('\0') && IsPrintableName(latin1.constData(), static_cast<std::size_t>(latin1.size()));
}

QByteArray PrintableKeyText(const QString& text)
{
    QByteArray shown;
    // An escaped byte takes two hexadecimal digits: byte 10 becomes \x0A, where rightJustified
    // supplies the leading zero.
    for (const char c : text.toLatin1()) {
        if (IsPrintableName(&c, 1) && c != '\0')
            shown += c;
        else
            shown += "\\x" + QByteArray::number(static_cast<unsigned char>(c), 16).toUpper().rightJustified(2, '0');
    }
    return shown;
}

sLibraryKey::sLibraryKey(const QString& name, eLibraryLocation location, const QString& type)
    : mName(LibraryKeyText(name, kMaxLibraryNameLength))
    , mLocation(location)
    , mType(LibraryKeyText(type, kMaxLibraryTypeLength))
{
}

QString sLibrary::RowText(const tLibraryRow& row)
{
    QString text;
    // A byte needs at most two digits and a comma, so this reserve covers the longest row.
    text.reserve(row.size() * 3);
    for (const UBYTE byte : row) {
        text += QString::number(byte, 16);
        text += QLatin1Char(',');
    }
    return text;
}

bool sLibrary::ParseRow(const QString& line, tLibraryRow& row)
{
    QStringList parts = line.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
    // RowText puts a comma after every byte, so "1,0," splits into "1", "0" and an empty part.
    // Left in, that empty part would fail toInt and with it the whole row.
    parts.removeLast();
    row.clear();
    row.reserve(parts.size());
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 16);
        if (!ok)
            return false;
        row.append(static_cast<UBYTE>(value & 0xFF));
    }
    return true;
}

bool sLibrary::Serialise(QTextStream& stream) const
{
    stream << LibraryKeyText(mKey.mName) << '\n' << LibraryKeyText(mKey.mType) << '\n';
    for (const tLibraryRow& row : mDataList)
        stream << RowText(row) << '\n';
    return true;
}

bool sLibrary::Deserialise(QTextStream& stream, int* droppedRows, int* linesRead)
{
    if (droppedRows)
        *droppedRows = 0;
    int lines = 0;
    const auto done = [&](bool result) {
        if (linesRead)
            *linesRead = lines;
        return result;
    };
    // Only what a key holds is read of the name and type lines, however long they are.
    const QString name = ReadBoundedLine(stream, kMaxLibraryNameLength);
    const QString type = ReadBoundedLine(stream, kMaxLibraryTypeLength);
    // A null text means the stream had already ended and counts as no line; an empty line does
    // count.
    lines += (name.isNull() ? 0 : 1) + (type.isNull() ? 0 : 1);
    mKey = sLibraryKey(name, mKey.mLocation, type);

    // A row line that ends the text without a line end still counts.
    bool tooLong = false;
    for (QString line = ReadBoundedLine(stream, kMaxRowLineLength, &tooLong); !line.isNull();
         line = ReadBoundedLine(stream, kMaxRowLineLength, &tooLong)) {
        ++lines;
        // An over-long line must not pass for the end of the section, whatever text came back for
        // it; it goes on to the failure below.
        if (line.isEmpty() && !tooLong)
            break;
        tLibraryRow row;
        // Rows read before a bad line stay in mDataList. The check comes before the row limit, so
        // a bad line fails the reading even where its row would have been dropped.
        if (tooLong || !ParseRow(line, row))
            return done(false);
        // Reading goes on past the limit so that the stream ends up behind this section: of 257
        // good rows, 255 are kept and 2 are counted as dropped.
        if (mDataList.size() >= kMaxLibraryRows) {
            if (droppedRows)
                ++*droppedRows;
            continue;
        }
        mDataList.append(row);
    }
    return done(true);
}
