// The program's help set: every tag of its tag tree leads to a page of the help map and, for a
// tag with an anchor, to a section whose heading is words (not a code name) and whose text says
// something (a sentence, not a filler line).
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace tst_helpsettexts {

QString Read(const QString& name)
{
    QFile file(QDir(QStringLiteral(VX_HELP_SET_FOLDER)).filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every start element's attributes `first` and `second` of the file.
QList<QPair<QString, QString>> Pairs(const QString& name, const char* element, const char* first, const char* second)
{
    QList<QPair<QString, QString>> pairs;
    QXmlStreamReader xml(Read(name));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String(element))
            pairs.append({ xml.attributes().value(QLatin1String(first)).toString(),
                           xml.attributes().value(QLatin1String(second)).toString() });
    return pairs;
}

class TestHelpSetTexts : public QObject
{
    Q_OBJECT
private slots:
    void everyTagLeadsToAText()
    {
        QHash<QString, QString> pages;
        for (const auto& [target, url] : Pairs(QStringLiteral("map.xml"), "mapID", "target", "url"))
            pages.insert(target, url);
        QVERIFY(!pages.isEmpty());
        QString page;
        int sections = 0;
        for (const auto& [tag, target] : Pairs(QStringLiteral("tags.xml"), "node", "tag", "target")) {
            // "Page", "Page#anchor" or "#anchor" (an anchor of the page of the tag above it).
            const QString pageTarget = target.section(QLatin1Char('#'), 0, 0);
            if (!pageTarget.isEmpty()) {
                QVERIFY2(pages.contains(pageTarget), qPrintable(tag));
                page = pages.value(pageTarget);
            }
            const QString html = Read(page);
            QVERIFY2(!html.isEmpty(), qPrintable(tag + QStringLiteral(": ") + page));
            const QString anchor = target.section(QLatin1Char('#'), 1);
            if (anchor.isEmpty())
                continue;
            const QRegularExpression section(QStringLiteral("<a name=\"%1\">([^<]*)</a></h2>\\s*<p>([^<]*)")
                                                 .arg(QRegularExpression::escape(anchor)));
            const QRegularExpressionMatch match = section.match(html);
            QVERIFY2(match.hasMatch(), qPrintable(tag + QStringLiteral(": no section ") + anchor));
            const QString heading = match.captured(1);
            const QString text = match.captured(2).simplified();
            QVERIFY2(!heading.contains(QRegularExpression(QStringLiteral("[a-z][A-Z]"))), qPrintable(tag + ": " + heading));
            QVERIFY2(!text.startsWith(QLatin1String("Part of")) && text.endsWith(QLatin1Char('.'))
                         && text.split(QLatin1Char(' ')).size() >= 6,
                     qPrintable(tag + ": " + text));
            ++sections;
        }
        QVERIFY(sections > 20);
    }
};

VX_TEST_CLASS(TestHelpSetTexts)
} // namespace tst_helpsettexts
#include "tst_helpsettexts.moc"
