// The program's help set: every tag of its tag tree leads to a page of the help map and, for a
// tag with an anchor, to a section whose heading is words (not a code name) and whose text says
// something (a sentence, not a filler line); links read as words and every section is reached.
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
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

struct sNode
{
    QString mTag;
    QString mTarget;
    QString mPage; // from the node's own target or its nearest ancestor's that names one
};

// Every node of the tag tree with the page its target leads to; a target naming a page missing
// from the map gives an empty page.
QList<sNode> Nodes(const QHash<QString, QString>& pages)
{
    QList<sNode> nodes;
    QStringList pageAtDepth { QString() };
    QXmlStreamReader xml(Read(QStringLiteral("tags.xml")));
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("node"))
            pageAtDepth.removeLast();
        if (token != QXmlStreamReader::StartElement || xml.name() != QLatin1String("node"))
            continue;
        const QString target = xml.attributes().value(QLatin1String("target")).toString();
        const QString pageTarget = target.section(QLatin1Char('#'), 0, 0);
        const QString page = pageTarget.isEmpty() ? pageAtDepth.last() : pages.value(pageTarget);
        pageAtDepth.append(page);
        nodes.append({ xml.attributes().value(QLatin1String("tag")).toString(), target, page });
    }
    return nodes;
}

class tst_HelpSetTexts : public QObject
{
    Q_OBJECT
private slots:
    void everyTagLeadsToAText()
    {
        QHash<QString, QString> pages;
        for (const auto& [target, url] : Pairs(QStringLiteral("map.xml"), "mapID", "target", "url"))
            pages.insert(target, url);
        QVERIFY(!pages.isEmpty());
        int sections = 0;
        for (const auto& [tag, target, page] : Nodes(pages)) {
            QVERIFY2(!page.isEmpty(), qPrintable(tag + QStringLiteral(": ") + target));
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

    // The Routing tab's help speaks of the channel kind whose page shows it: the monitor's grid
    // of what feeds it is not the input's routing.
    void routingHelpFollowsTheChannelKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("word");
        QTest::newRow("input") << QStringLiteral("InputChannelProcessing") << QStringLiteral("input channel");
        QTest::newRow("monitor") << QStringLiteral("MonitorProcessing") << QStringLiteral("monitor output");
    }
    void routingHelpFollowsTheChannelKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, word);
        const QString tags = Read(QStringLiteral("tags.xml"));
        const int start = tags.indexOf(QStringLiteral("<node tag=\"%1\">").arg(kind));
        QVERIFY(start >= 0);
        const QRegularExpression routing(QStringLiteral("<node tag=\"Routing\" target=\"#([A-Za-z]+)\"/>"));
        const QRegularExpressionMatch target = routing.match(tags.mid(start, tags.indexOf(QStringLiteral("</node>"), start) - start));
        QVERIFY(target.hasMatch());
        const QRegularExpression section(QStringLiteral("<a name=\"%1\">[^<]*</a></h2>\\s*<p>([^<]*)").arg(target.captured(1)));
        const QRegularExpressionMatch text = section.match(Read(QStringLiteral("processing.html")));
        QVERIFY(text.hasMatch());
        QVERIFY2(text.captured(1).contains(word), qPrintable(text.captured(1)));
    }

    // The effect front panel's help says what the panels show: their knobs and faders print no
    // value of their own, so it promises none.
    void fxFrontPanelPromisesNoValuesUnderKnobs()
    {
        const QRegularExpression section(QStringLiteral("<a name=\"FXFrontPanel\">[^<]*</a></h2>\\s*<p>([^<]*)"));
        const QRegularExpressionMatch text = section.match(Read(QStringLiteral("fx.html")));
        QVERIFY(text.hasMatch());
        const QRegularExpression promise(QStringLiteral("(rotaries|knobs|faders)[^.;]*values"),
                                         QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!promise.match(text.captured(1)).hasMatch(), qPrintable(text.captured(1)));
        QVERIFY2(text.captured(1).contains(QStringLiteral("rotaries")), qPrintable(text.captured(1)));
    }

    // Every page of the map links only to pages of the help set, with words a reader reads (not
    // the file's or the target's name), and every section is reached from a tag.
    void linksReadAsWordsAndEverySectionIsReached()
    {
        QSet<QString> reached;
        QHash<QString, QString> pages;
        for (const auto& [target, url] : Pairs(QStringLiteral("map.xml"), "mapID", "target", "url"))
            pages.insert(target, url);
        for (const auto& [tag, target, page] : Nodes(pages))
            reached.insert(page + QLatin1Char('#') + target.section(QLatin1Char('#'), 1));
        const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">([^<]*)</a>"));
        const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]*)\">"));
        int links = 0;
        for (const QString& page : pages) {
            const QString html = Read(page);
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const QString text = match.captured(2);
                QVERIFY2(pages.values().contains(match.captured(1).section(QLatin1Char('#'), 0, 0)),
                         qPrintable(page + QStringLiteral(": ") + match.captured(1)));
                QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[a-z][A-Z]|\\.html"))),
                         qPrintable(page + QStringLiteral(": ") + text));
                ++links;
            }
            for (auto it = anchor.globalMatch(html); it.hasNext();) {
                const QString section = page + QLatin1Char('#') + it.next().captured(1);
                QVERIFY2(reached.contains(section), qPrintable(section + QStringLiteral(" is reached from no tag")));
            }
        }
        QVERIFY(links >= pages.size());
    }
};

VX_TEST_CLASS(tst_HelpSetTexts)
} // namespace tst_helpsettexts
#include "tst_helpsettexts.moc"
