// The help viewer over a help set in a folder whose name holds "&" and "'": tag paths climbing to
// the deepest node with a target, anchors, the "Default" node, missing maps, map entries and links
// leaving the help set, the version text; finger scrolling, flings and taps on links.
#include "support/artworkfonts.h"
#include "support/manualclock.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/tabs/helpviewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

namespace tst_helpviewer {

using vxtest::cReportCapture;

// Each node covers one way to find a page: B names page and anchor, C an anchor alone, D and E
// nothing. Escape, Absolute and Remote name map entries whose urls leave the folder, and Unmapped
// names a target that the map lacks.
const char* const kTags =
    "<?xml version=\"1.0\"?>\n"
    "<DravoHelpTree>\n"
    "  <node tag=\"Default\" target=\"Home\"/>\n"
    "  <node tag=\"A\" target=\"T\">\n"
    "    <node tag=\"B\" target=\"T#X\"/>\n"
    "    <node tag=\"C\" target=\"#X\"/>\n"
    "    <node tag=\"D\"><node tag=\"E\"/></node>\n"
    "    <node tag=\"Quote's\" target=\"T#Y\"/>\n"
    "  </node>\n"
    "  <node tag=\"Escape\" target=\"Outside\"/>\n"
    "  <node tag=\"Absolute\" target=\"Root\"/>\n"
    "  <node tag=\"Remote\" target=\"Web\"/>\n"
    "  <node tag=\"Unmapped\" target=\"Nowhere\"/>\n"
    "</DravoHelpTree>\n";

// The urls are relative to the help folder. The last three point above it, to an absolute path and
// to a web address; the viewer has to treat them as if the target were not in the map.
const char* const kMap =
    "<?xml version=\"1.0\"?>\n"
    "<map>\n"
    "  <mapID target=\"T\" url=\"pages/p.html\"/>\n"
    "  <mapID target=\"Home\" url=\"home.html\"/>\n"
    "  <mapID target=\"Outside\" url=\"../outside.html\"/>\n"
    "  <mapID target=\"Root\" url=\"/etc/hostname\"/>\n"
    "  <mapID target=\"Web\" url=\"http://example.invalid/page.html\"/>\n"
    "</map>\n";

// A page tall enough to scroll, with anchors X and Y far down and links at the top.
QByteArray LongPage()
{
    // The large type gives FindAnchor() and the taps a big area to hit. Links resolve against the
    // page's own folder, pages/, so "../../outside.html" climbs past the help folder to the file
    // that sHelpSet puts beside it.
    QByteArray page = "<html><body><p style=\"font-size:40px\"><a href=\"q.html\">NEXTPAGE</a> "
                      "<a href=\"../../outside.html\">AWAY</a> <a href=\"http://example.invalid/\">WEB</a></p>";
    for (int line = 0; line < 200; ++line)
        page += "<p>Line " + QByteArray::number(line) + "</p>";
    page += "<p><a name=\"X\">Anchor X</a></p>";
    for (int line = 0; line < 200; ++line)
        page += "<p>More " + QByteArray::number(line) + "</p>";
    page += "<p><a name=\"Y\">Anchor Y</a></p></body></html>";
    return page;
}

// A fresh help set on disk for each test, so a test may delete or add files without affecting the
// next.
struct sHelpSet
{
    sHelpSet()
    {
        // The closing slash matters: Write() and Page() append names to this string directly.
        folder = dir.path() + QStringLiteral("/Help & Tom's/");
        QDir().mkpath(folder + QStringLiteral("pages"));
        Write(QStringLiteral("tags.xml"), kTags);
        Write(QStringLiteral("map.xml"), kMap);
        Write(QStringLiteral("home.html"), "<html><body><p>Home page</p></body></html>");
        Write(QStringLiteral("pages/p.html"), LongPage());
        Write(QStringLiteral("pages/q.html"), "<html><body><p>Second page</p></body></html>");
        // This file really exists, so a viewer that stays on its page does so because the link
        // leaves the help set and not because the file could not be found.
        QFile outside(dir.path() + QStringLiteral("/outside.html"));
        outside.open(QIODevice::WriteOnly);
        outside.write("<html><body>outside</body></html>");
    }
    void Write(const QString& name, const QByteArray& content) const
    {
        QFile file(folder + name);
        // On failure QVERIFY records it and returns from Write(), not from the test that called
        // it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QUrl Page(const QString& path, const QString& anchor = QString()) const
    {
        QUrl url = QUrl::fromLocalFile(folder + path);
        // Setting an empty, non-null fragment would leave a trailing "#" on the url, and it would
        // then differ from the source of a page shown without an anchor.
        if (!anchor.isEmpty())
            url.setFragment(anchor);
        return url;
    }

    // Deletes the folder when the set is destroyed. Tests declare the set before the viewer, so
    // the viewer goes first, while its files still exist.
    QTemporaryDir dir;
    QString folder;
};

class tst_HelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void pathsResolveToPagesAndAnchors_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("B's target T#X") << QStringList { "A", "B" } << "pages/p.html" << "X";
        // "#X" has no page part, so the page comes from A's target T, which the map turns into
        // pages/p.html, and X is kept as the anchor.
        QTest::newRow("C's anchor, A's page") << QStringList { "A", "C" } << "pages/p.html" << "X";
        QTest::newRow("no targets below: climbs two levels") << QStringList { "A", "D", "E" } << "pages/p.html" << "";
        // The path ends at the empty tag, so A alone is resolved and B's anchor X must not appear.
        QTest::newRow("empty tag cuts the path") << QStringList { "A", "", "B" } << "pages/p.html" << "";
        QTest::newRow("quote in a tag") << QStringList { "A", "Quote's" } << "pages/p.html" << "Y";
    }
    void pathsResolveToPagesAndAnchors()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, page);
        QFETCH(QString, anchor);
        sHelpSet set;
        cHelpViewer viewer(nullptr, set.folder);
        // At 300 pixels high the viewer shows a small part of the long page, so reaching X or Y
        // requires scrolling.
        viewer.resize(400, 300);
        viewer.show();
        cReportCapture reports;
        viewer.ShowHelpPath(path);
        QCOMPARE(reports.Errors(), QStringList());
        QCOMPARE(viewer.GetSource(), set.Page(page, anchor));
        if (!anchor.isEmpty())
            QVERIFY(viewer.GetBrowser()->verticalScrollBar()->value() > 0); // scrolled to the anchor
    }

    void anEmptyPathShowsTheDefault()
    {
        sHelpSet set;
        cHelpViewer viewer(nullptr, set.folder);
        cReportCapture reports;
        viewer.ShowHelpPath({});
        // Both happen: the error is reported, and the viewer still falls back to the "Default"
        // node, whose target Home maps to home.html.
        QVERIFY(reports.HasError(QStringLiteral("Reached end of tag path - no valid targets")));
        QCOMPARE(viewer.GetSource(), set.Page(QStringLiteral("home.html")));
    }

    void failuresKeepThePage_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<bool>("removeMap");
        QTest::addColumn<QString>("message");
        // Path A is valid in the tag tree, so the missing map is the sole reason for this failure.
        QTest::newRow("no map.xml") << QStringList { "A" } << true << "Help set maps not present";
        QTest::newRow("unmapped target") << QStringList { "Unmapped" } << false
                                         << "Failed to locate target 'Nowhere' in help map";
        QTest::newRow("map url leaves the folder") << QStringList { "Escape" } << false
                                                   << "Failed to locate target 'Outside' in help map";
        QTest::newRow("absolute map url") << QStringList { "Absolute" } << false
                                          << "Failed to locate target 'Root' in help map";
        QTest::newRow("remote map url") << QStringList { "Remote" } << false
                                        << "Failed to locate target 'Web' in help map";
    }
    void failuresKeepThePage()
    {
        QFETCH(QStringList, path);
        QFETCH(bool, removeMap);
        QFETCH(QString, message);
        sHelpSet set;
        cHelpViewer viewer(nullptr, set.folder);
        // Puts a known page on show first; otherwise "keeps the page" could not be told from
        // "shows nothing".
        viewer.ShowHelpPath({ QStringLiteral("Default") });
        const QUrl shown = viewer.GetSource();
        QCOMPARE(shown, set.Page(QStringLiteral("home.html")));
        // The map is deleted after the viewer has already used it, so the expected error also
        // requires that the map is read again for each request. A map kept in memory would lead to
        // pages/p.html.
        if (removeMap)
            QVERIFY(QFile::remove(set.folder + QStringLiteral("map.xml")));
        cReportCapture reports;
        viewer.ShowHelpPath(path);
        QVERIFY2(reports.HasError(message), qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        QCOMPARE(viewer.GetSource(), shown);
    }

    void theVersionIsTheFirstLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("expected");
        // The line break belongs to the result; the second line does not.
        QTest::newRow("with line break") << QByteArray("2.41\nbuild 7\n") << true << "2.41\n";
        QTest::newRow("empty") << QByteArray() << true << "";
        // The length 9 is passed explicitly because a plain C string would end at the zero byte
        // and the junk would never reach the file.
        QTest::newRow("zero byte") << QByteArray("1.0\0junk\n", 9) << true << "1.0";
        // No file gives the fallback text, while an empty file in the row above gives an empty
        // string.
        QTest::newRow("missing") << QByteArray() << false << "Help version unavailable";
        // A line without a break is cut at one character below the limit, as with a C buffer that
        // keeps room for its terminator. The row tests this as long as the limit is not above
        // 5000.
        QTest::newRow("bounded") << QByteArray(5000, 'v') << true << QString(cHelpViewer::kVersionLineLimit - 1, 'v');
    }
    void theVersionIsTheFirstLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        QFETCH(QString, expected);
        sHelpSet set;
        if (present)
            set.Write(QStringLiteral("Version.txt"), content);
        QCOMPARE(cHelpViewer::GetHelpVersion(set.folder), expected);
    }

    void tapsFollowLinksInsideTheHelpSetOnly()
    {
        sHelpSet set;
        // Time moves when a test advances this clock, so speeds do not depend on the machine. It
        // is declared before the viewer, which is given its address.
        vxtest::cManualClock clock;
        cHelpViewer viewer(nullptr, set.folder, &clock);
        viewer.resize(500, 300);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.ShowHelpPath({ QStringLiteral("A") });
        const QUrl page = set.Page(QStringLiteral("pages/p.html"));
        QCOMPARE(viewer.GetSource(), page);

        const QPoint next = FindAnchor(viewer, QStringLiteral("q.html"));
        const QPoint away = FindAnchor(viewer, QStringLiteral("../../outside.html"));
        const QPoint web = FindAnchor(viewer, QStringLiteral("http://example.invalid/"));
        // A link that was not found gives (-1, -1). Tapping there would change nothing, and the
        // checks that the page stays would pass without a link being touched.
        QVERIFY(next.x() >= 0 && away.x() >= 0 && web.x() >= 0);

        Tap(viewer, away);
        Tap(viewer, web);
        QCOMPARE(viewer.GetSource(), page);

        // During a fling a tap only stops it.
        QTest::mousePress(&viewer, Qt::LeftButton, {}, QPoint(250, 250));
        // The release lies 30 pixels above the press, which makes it a fling and not a tap.
        QTest::mouseRelease(&viewer, Qt::LeftButton, {}, QPoint(250, 220));
        QVERIFY(viewer.IsFlinging());
        Tap(viewer, next);
        QVERIFY(!viewer.IsFlinging());
        QCOMPARE(viewer.GetSource(), page);

        // The same point as the tap before; with the fling stopped, the link is followed this
        // time.
        Tap(viewer, next);
        QCOMPARE(viewer.GetSource(), set.Page(QStringLiteral("pages/q.html")));
    }

    void dragsScrollAndFlingsSlowDown()
    {
        sHelpSet set;
        vxtest::cManualClock clock;
        cHelpViewer viewer(nullptr, set.folder, &clock);
        viewer.resize(500, 300);
        viewer.show();
        viewer.ShowHelpPath({ QStringLiteral("A") });
        QScrollBar* vertical = viewer.GetBrowser()->verticalScrollBar();
        QCOMPARE(vertical->value(), 0);
        QTest::mousePress(&viewer, Qt::LeftButton, {}, QPoint(200, 250));
        QPoint point(200, 250);
        for (int move = 0; move < 4; ++move) {
            // The clock moves before each event, so every sample has its own time: four moves of
            // 20 pixels in 40 ms make 2 pixels per ms.
            clock.Advance(10);
            point += QPoint(0, -20);
            Move(viewer, point);
        }
        QCOMPARE(vertical->value(), 80); // pixel for pixel
        QTest::mouseRelease(&viewer, Qt::LeftButton, {}, point);
        QCOMPARE(viewer.GetVelocity(), QPointF(0, 80)); // 2 pixels per ms, 40 ms per tick
        // Calls the tick directly instead of waiting for a timer. The speed drops first, from 80
        // to 77, and the page then scrolls by the new value: 80 + 77 = 157.
        viewer.DecelerationTimeout();
        QCOMPARE(viewer.GetVelocity(), QPointF(0, 77));
        QCOMPARE(vertical->value(), 157);
        // The bound keeps a fling that does not end from hanging the test; the check after the
        // loop then fails instead.
        for (int tick = 0; tick < 100 && viewer.IsFlinging(); ++tick)
            viewer.DecelerationTimeout();
        QVERIFY(!viewer.IsFlinging());

        // A pause of more than 200 ms forgets the samples.
        QTest::mousePress(&viewer, Qt::LeftButton, {}, QPoint(200, 250));
        // 201 is the first whole millisecond past the limit. If the press still counted, 50 pixels
        // in 201 ms would give about 10 pixels per tick instead of 0.
        clock.Advance(201);
        Move(viewer, QPoint(200, 200));
        QTest::mouseRelease(&viewer, Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(viewer.GetVelocity(), QPointF(0, 0));
    }

    void theShippedHelpSetResolves_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("default") << QStringList {} << "overview.html" << "";
        QTest::newRow("a page") << QStringList { "Setup" } << "setup.html" << "";
        QTest::newRow("a sub-page anchor") << QStringList { "Processing", "PEQ" } << "processing.html" << "PEQ";
        // "Nothing" is not in the tree, so the viewer stays with the parent, Scenes, and reports
        // no error.
        QTest::newRow("an unknown sub-page") << QStringList { "Scenes", "Nothing" } << "scenes.html" << "";
    }
    void theShippedHelpSetResolves()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, page);
        QFETCH(QString, anchor);
        const QString folder = QStringLiteral(VX_HELP_SET_FOLDER);
        cHelpViewer viewer(nullptr, folder);
        cReportCapture reports;
        viewer.ShowHelpPath(path);
        // An empty path reports one error even though it ends on the default page; the other paths
        // must report none.
        QCOMPARE(reports.Errors().size(), path.isEmpty() ? 1 : 0);
        QCOMPARE(viewer.GetSource().fileName(), page);
        QCOMPARE(viewer.GetSource().fragment(), anchor);
        QCOMPARE(cHelpViewer::GetHelpVersion(folder), QStringLiteral("1.0\n"));
    }

private:
    static void Move(cHelpViewer& viewer, QPoint point)
    {
        // A move has no button that caused it, but the left button is given as held, which makes
        // it a drag. sendEvent() delivers it at once, before the caller advances the clock again.
        QMouseEvent move(QEvent::MouseMove, point, viewer.mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&viewer, &move);
    }
    static void Tap(cHelpViewer& viewer, QPoint point)
    {
        // Press and release at one point with no clock advance between them, so no distance or
        // speed arises that could count as a drag.
        QTest::mousePress(&viewer, Qt::LeftButton, {}, point);
        QTest::mouseRelease(&viewer, Qt::LeftButton, {}, point);
    }
    // Where in the viewer the link to `href` lies; (-1, -1) when it is not on screen.
    static QPoint FindAnchor(cHelpViewer& viewer, const QString& href)
    {
        // Scans row by row in steps of 3 pixels and stops at the first hit. anchorAt() expects
        // viewport coordinates, while the mouse events go to the viewer, hence the mapping of the
        // result. The scan covers what is visible, so the link must be scrolled into view
        // beforehand.
        QTextBrowser* browser = viewer.GetBrowser();
        for (int y = 0; y < browser->viewport()->height(); y += 3)
            for (int x = 0; x < browser->viewport()->width(); x += 3)
                if (browser->anchorAt(QPoint(x, y)) == href)
                    return browser->viewport()->mapTo(&viewer, QPoint(x, y));
        return QPoint(-1, -1);
    }
};

VX_TEST_CLASS(tst_HelpViewer)

} // namespace tst_helpviewer

#include "tst_helpviewer.moc"
