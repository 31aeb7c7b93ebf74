#include "console/libraries/library.h"

#include "net/core/errorreport.h"

#include <QStringList>
#include <QTextStream>

QString LibraryKeyText(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

sLibraryKey::sLibraryKey(const QString& name, eLibraryLocation location, const QString& type)
    : mName(LibraryKeyText(name))
    , mLocation(location)
    , mType(LibraryKeyText(type))
{
}

QString sLibrary::RowText(const tLibraryRow& row)
{
    QString text;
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

bool sLibrary::Deserialise(QTextStream& stream)
{
    const QString name = stream.readLine();
    const QString type = stream.readLine();
    mKey = sLibraryKey(name, mKey.mLocation, type);

    // A row line that ends the text without a line end still counts.
    for (QString line = stream.readLine(); !line.isNull(); line = stream.readLine()) {
        if (line.isEmpty())
            break;
        tLibraryRow row;
        if (!ParseRow(line, row))
            return false;
        if (mDataList.size() >= kMaxLibraryRows) {
            VX_REPORT_ERROR("Library \"%s\" has more than %d rows: row dropped", mKey.mName.toLocal8Bit().constData(),
                            kMaxLibraryRows);
            continue;
        }
        mDataList.append(row);
    }
    return true;
}
