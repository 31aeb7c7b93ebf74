// The whole editor program as the connected tests and the bench scripts drive it
// (dravo-driven-editor, beside the unit program) says what arrives after a command's DONE as lines
// of its own: the touch screen's popup of a scene that could not be read, the end of a show recall
// whose archive could not be unpacked, and the restart notice of a show recalled while connected.
// (None of them showed on a line: a test or script read the DONE and nothing after it.)
#include "editor/unit/driveneditorprocess.h"
#include "editor/unit/unitprocess.h"
#include "support/testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace tst_drivenfailurelines {

using vxunittest::cDrivenEditorProcess;
using vxunittest::cUnitProcess;

// What a failure may take to arrive (a sanitizer build on a loaded machine).
constexpr int kArriveMs = 60000;

// Writes the bytes over the file, which must exist; false when it does not or cannot be written.
bool Overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return !path.isEmpty() && file.exists() && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// The editor's file of a scene, below its own home ("" when there is none).
QString SceneFileOf(const cDrivenEditorProcess& editor, int scene)
{
    QDirIterator files(editor.Home(), { QStringLiteral("Patch%1.dat").arg(scene) }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).dir().dirName() == QStringLiteral("Patches") && path.contains(QStringLiteral("/data/")))
            return path;
    }
    return {};
}

// The unit program and one editor beside it, started and ready (not connected).
class cBench
{
public:
    bool Start()
    {
        return mRoot.isValid() && mUnit.Start({ QStringLiteral("--data-dir"), mRoot.filePath(QStringLiteral("unit")) })
            && mEditor.Start(mUnit, mRoot.filePath(QStringLiteral("editor")));
    }
    QString Report() const { return mEditor.Lines().mid(std::max<qsizetype>(0, mEditor.Lines().size() - 60)).join('\n'); }

    QTemporaryDir mRoot;
    cUnitProcess mUnit;
    cDrivenEditorProcess mEditor;
};

class tst_DrivenFailureLines : public QObject
{
    Q_OBJECT

private slots:
    // Scenes 5 and 6 stored, then scene 5's file broken: the recall of 5 is DONE at the press, and
    // the patch manager's answer that it could not be read follows as the Scenes page's popup line.
    void aSceneThatCannotBeReadIsALine()
    {
        cBench bench;
        QVERIFY(bench.Start());
        cDrivenEditorProcess& editor = bench.mEditor;
        QVERIFY(editor.Do("store 5"));
        QVERIFY(editor.Do("store 6"));
        QVERIFY2(vxtest::WaitUntil([&] { return editor.Scenes().size() == 2; }, kArriveMs), qPrintable(bench.Report()));
        QVERIFY(Overwrite(SceneFileOf(editor, 5), QByteArray(1, 'x')));

        QVERIFY(editor.Do("recall 5"));
        const QString failure = QStringLiteral("POPUP Scene Not Recalled: Scene 5 could not be read");
        QVERIFY2(editor.WaitForLine(failure, kArriveMs), qPrintable(bench.Report()));
        QCOMPARE(editor.CountExact(failure), 1);
    }

    // A show stored, then its archive broken: the recall is DONE as it starts, and its failure
    // follows as a line with what the show manager page says of it; it never says recalled.
    void aShowThatCannotBeUnpackedIsALine()
    {
        cBench bench;
        QVERIFY(bench.Start());
        cDrivenEditorProcess& editor = bench.mEditor;
        QVERIFY(editor.Do("store-show Gig"));
        QVERIFY2(editor.WaitForLine(QStringLiteral("SHOW STORED "), kArriveMs), qPrintable(bench.Report()));
        const QString archive = editor.LinesWith(QStringLiteral("SHOW STORED ")).last().mid(12);
        QVERIFY(Overwrite(archive, QByteArray("not a show archive")));

        QVERIFY(editor.Do("recall-show Gig"));
        QVERIFY2(editor.WaitForLine(QStringLiteral("SHOW NOT RECALLED"), kArriveMs), qPrintable(bench.Report()));
        QCOMPARE(editor.LinesWith(QStringLiteral("SHOW NOT RECALLED")),
                 QStringList({ QStringLiteral("SHOW NOT RECALLED Failed to extract show file") }));
        QVERIFY(editor.LinesWith(QStringLiteral("SHOW RECALLED")).isEmpty());
    }

    // Connected, a show recalled: the editor restarts, recalls it and reconnects, and the restart's
    // notice is a line at each step, the last one once the editor is connected again.
    void theRestartsNoticeIsALine()
    {
        cBench bench;
        QVERIFY(bench.Start());
        cDrivenEditorProcess& editor = bench.mEditor;
        QVERIFY2(editor.Connect(false), qPrintable(bench.Report()));
        QVERIFY(editor.Do("store-show Gig"));
        QVERIFY2(editor.WaitForLine(QStringLiteral("SHOW STORED "), kArriveMs), qPrintable(bench.Report()));
        const int connected = editor.CountExact(QStringLiteral("CONNECTED"));
        QVERIFY(editor.Do("recall-show Gig"));
        QVERIFY2(editor.WaitForConnected(connected + 1, 120000), qPrintable(bench.Report()));
        const QString reconnected = QStringLiteral("NOTICE Show recalled, reconnected");
        QVERIFY2(editor.WaitForLine(reconnected, kArriveMs), qPrintable(bench.Report()));
        QCOMPARE(editor.LinesWith(QStringLiteral("NOTICE ")),
                 QStringList({ QStringLiteral("NOTICE Show recalled, reconnecting..."), reconnected }));
    }
};

VX_TEST_CLASS(tst_DrivenFailureLines)

} // namespace tst_drivenfailurelines

#include "tst_drivenfailurelines.moc"
