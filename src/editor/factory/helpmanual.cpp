/*
 * Prints a folder of HTML help pages into one PDF. ReadMapPages turns the help map into an ordered
 * list of page files, and WriteHelpManual lays out each of them as a document of its own, painting
 * its sheets through one painter that stays open for the whole PDF. The first failure puts a
 * message into `error` and returns false, so the pages after it are not tried.
 */
#include "editor/factory/helpmanual.h"

#include "net/services/datafilenames.h"
#include "net/services/editorversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>
#include <QXmlStreamReader>

namespace {

// The pages of the help map in map order, each once (a target with an anchor names its page).
bool ReadMapPages(const QString& helpFolder, QStringList* pages, QString* error)
{
    QFile map(QDir(helpFolder).filePath(QLatin1String(DataFileNames::kHelpMap)));
    if (!map.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(map.fileName());
        return false;
    }
    QXmlStreamReader xml(&map);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("mapID"))
            continue;
        // "intro.html#setup" is cut to "intro.html", so a later "intro.html#start" adds nothing; a
        // bare "#top" leaves an empty name and is skipped.
        const QString page = xml.attributes().value(QLatin1String("url")).toString().section(QLatin1Char('#'), 0, 0);
        if (!page.isEmpty() && !pages->contains(page))
            pages->append(page);
    }
    // Malformed XML also ends the loop above, so the error has to be asked for here; the pages
    // found up to then stay in the list, but the caller gets false.
    if (xml.hasError() || pages->isEmpty()) {
        *error = QStringLiteral("%1: %2").arg(map.fileName(), xml.hasError() ? xml.errorString() : QStringLiteral("no pages"));
        return false;
    }
    return true;
}

} // namespace

bool WriteHelpManual(const QString& helpFolder, const QString& pdfPath, QString* error)
{
    QStringList pages;
    if (!ReadMapPages(helpFolder, &pages, error))
        return false;
    // Removes the PDF of an earlier run, so that the size check at the end judges what this run
    // wrote.
    QFile::remove(pdfPath);
    QPdfWriter pdf(pdfPath);
    pdf.setTitle(QLatin1String(kEditorProductName) + QStringLiteral(" Help"));
    pdf.setCreator(QLatin1String(kEditorProductName));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setResolution(300);
    QPainter painter;
    if (!painter.begin(&pdf)) {
        *error = QStringLiteral("cannot write %1").arg(pdfPath);
        return false;
    }
    // Width and height are the printable area in device pixels, so page size, margins and
    // resolution must be set before this: 210 mm less two margins of 20 mm is 170 mm, about 2008
    // pixels at 300 to the inch.
    const QRectF area(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    bool first = true;
    for (const QString& page : std::as_const(pages)) {
        QFile file(QDir(helpFolder).filePath(page));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(file.fileName());
            return false;
        }
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("Sans Serif"), 10));
        // A page of the text at print size: the painter draws in device pixels, 300 to the inch.
        document.setPageSize(area.size() / (pdf.resolution() / 72.0));
        document.setHtml(QString::fromUtf8(file.readAll()));
        const int pageCount = document.pageCount();
        for (int index = 0; index < pageCount; ++index) {
            // The writer starts with a page already open, so a new one before the very first sheet
            // would leave a blank page in front. The flag spans all help pages, which makes each
            // later one start on a new sheet.
            if (!first)
                pdf.newPage();
            first = false;
            painter.save();
            painter.scale(pdf.resolution() / 72.0, pdf.resolution() / 72.0);
            const QSizeF size = document.pageSize();
            // The document is one tall column of pages: sheet 2 starts two page heights down, so
            // the column is moved up by that much and the rectangle below limits drawing to that
            // one page.
            painter.translate(0, -index * size.height());
            document.drawContents(&painter, QRectF(QPointF(0, index * size.height()), size));
            painter.restore();
        }
    }
    // The PDF is completed when painting ends, so this has to come before its size is read; a
    // missing file also counts as size 0.
    painter.end();
    if (QFileInfo(pdfPath).size() == 0) {
        *error = QStringLiteral("%1 is empty").arg(pdfPath);
        return false;
    }
    return true;
}
