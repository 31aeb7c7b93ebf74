/*
 * Turns two CSV tables in the compiled-in Qt resources into lists of font files, font substitutes
 * and images. The three list functions share ArtworkCsvRows, which registers the resources before
 * opening a table, so they need no set-up call. Nothing is cached: each call parses its table
 * again. Rows with too few columns are skipped, and a table that cannot be opened gives an empty
 * list.
 */
#include "resources/artworkresources.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <mutex>

namespace {

QList<QStringList> ArtworkCsvRows(const QString& resourcePath)
{
    InitArtworkResources();
    QList<QStringList> rows;
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // There is no quoting, so a comma always separates. Empty fields are kept, which holds
        // later columns in place: "a,,b" gives three fields.
        QStringList fields = line.split(QLatin1Char(','));
        for (QString& field : fields)
            field = field.trimmed();
        rows.append(fields);
    }
    return rows;
}

// The match is exact and case-sensitive; any other text, including an empty column, gives no
// weight.
std::optional<QFont::Weight> ArtworkWeightFromName(const QString& name)
{
    if (name == QLatin1String("Light"))
        return QFont::Light;
    if (name == QLatin1String("Normal"))
        return QFont::Normal;
    if (name == QLatin1String("DemiBold"))
        return QFont::DemiBold;
    if (name == QLatin1String("Bold"))
        return QFont::Bold;
    return std::nullopt;
}

// A stretch column: a whole percentage in the range QFont::setStretch accepts, otherwise none.
std::optional<int> ArtworkStretchFromText(const QString& text)
{
    bool ok = false;
    const int stretch = text.toInt(&ok);
    // "100" is accepted, while "0", "4001", "87.5" and an empty text all give none.
    if (!ok || stretch < 1 || stretch > 4000)
        return std::nullopt;
    return stretch;
}

} // namespace

// Q_INIT_RESOURCE declares the registration function of the resource: outside any namespace.
static void ArtworkRegisterResources()
{
    Q_INIT_RESOURCE(artwork);
}

void InitArtworkResources()
{
    static std::once_flag once;
    // Concurrent first callers wait here until the registration is done; later calls do nothing.
    std::call_once(once, ArtworkRegisterResources);
}

QList<sArtworkFontFile> ArtworkFontFiles()
{
    QList<sArtworkFontFile> files;
    for (const QStringList& row : ArtworkCsvRows(QStringLiteral(":/FontTable.csv")))
        if (row.size() >= 4 && row[0] == QLatin1String("file"))
            files.append({ row[1], row[2], row[3] });
    return files;
}

QList<sArtworkFontSubstitute> ArtworkFontSubstitutes()
{
    QList<sArtworkFontSubstitute> substitutes;
    // Weight and stretch are optional columns: value() returns an empty string past the end of the
    // row, where row[3] would be out of range.
    for (const QStringList& row : ArtworkCsvRows(QStringLiteral(":/FontTable.csv")))
        if (row.size() >= 3 && row[0] == QLatin1String("family"))
            substitutes.append({ row[1], row[2], ArtworkWeightFromName(row.value(3)), ArtworkStretchFromText(row.value(4)) });
    return substitutes;
}

QList<sArtworkImage> ArtworkImages()
{
    QList<sArtworkImage> images;
    for (const QStringList& row : ArtworkCsvRows(QStringLiteral(":/ArtworkManifest.csv"))) {
        if (row.size() < 7)
            continue;
        const QSize size(row[1].toInt(), row[2].toInt());
        QStringList parts = row[5].split(QLatin1Char(';'));
        // Parts starting with "window@" or "display@" are left out of the words:
        // "red;window@2;knob" becomes "red knob".
        parts.removeIf([](const QString& part) {
            return part.startsWith(QLatin1String("window@")) || part.startsWith(QLatin1String("display@"));
        });
        const QString words = parts.join(QLatin1Char(' ')).trimmed();
        // A range expands to one image per number, both ends included: "knob%1.png" with "1..3"
        // gives :/knob1.png to :/knob3.png, all with the same size and words. A last column
        // without ".." gives a single image, and a range whose end is below its start gives none.
        const QStringList range = row[6].split(QLatin1String(".."));
        if (range.size() == 2) {
            for (int i = range[0].toInt(); i <= range[1].toInt(); ++i)
                images.append({ QStringLiteral(":/") + row[0].arg(i), size, row[3], words });
        } else {
            images.append({ QStringLiteral(":/") + row[0], size, row[3], words });
        }
    }
    return images;
}
