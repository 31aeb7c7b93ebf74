// Two editors on one unit, as a crew works them: editors A and B (each the whole editor program,
// dravo-driven-editor, with a home of its own) connected as slaves to the headless unit program.
// A scene stored, deleted or pasted on one editor, or brought by a show recall, is whole and listed
// alike on the other editor and the unit (scene files byte for byte, the Scenes page's rows with
// their ticks); a master connect and a show store take the whole scene; a recall of a scene that
// is not stored is no recall; a slave connect asks first only for a scene the editor stored offline.
#include "console/show/archivemanager.h"
#include "editor/remote/greetedpeer.h"
#include "editor/unit/driveneditorprocess.h"
#include "editor/unit/unitprocess.h"
#include "model/scenes/patch.h"
#include "net/services/datafolders.h"
#include "support/testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tst_twoeditorscenes {

using vxunittest::cDrivenEditorProcess;
using vxunittest::cUnitProcess;
using vxtest::WaitUntil;

// What a change may take to reach the other editor and the unit (a sanitizer build on a loaded machine).
constexpr int kFollowMs = 60000;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The path of a scene file in a show's scenes, extracted under `folder` ("" when the show has none).
QString InShow(const QString& folder, const QString& fileName)
{
    QDirIterator files(folder, { fileName }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).dir().dirName() == QStringLiteral("Patches"))
            return path;
    }
    return QString();
}

// The crossfade time a scene file holds (-1: none).
int CrossfadeOf(const QByteArray& file)
{
    constexpr int kOffset = 315;
    if (file.size() <= kOffset + 1)
        return -1;
    return static_cast<UBYTE>(file.at(kOffset)) << 8 | static_cast<UBYTE>(file.at(kOffset + 1));
}

QString PatchFileName(int scene)
{
    return QStringLiteral("Patch%1.dat").arg(scene);
}

// The unit and the two editors, connected as slaves.
class cCrew
{
public:
    // B too unless `withB` is false (then StartB brings it later).
    bool Start(bool withB = true)
    {
        if (!mRoot.isValid() || !mUnit.Start({ QStringLiteral("--data-dir"), mRoot.filePath(QStringLiteral("unit")) }))
            return Fail(QStringLiteral("the unit did not start"));
        if (!mA.Start(mUnit, mRoot.filePath(QStringLiteral("a")))
            || (withB && !mB.Start(mUnit, mRoot.filePath(QStringLiteral("b")))))
            return Fail(QStringLiteral("an editor did not start"));
        if (!mA.Connect(false) || (withB && !mB.Connect(false)))
            return Fail(QStringLiteral("an editor did not connect"));
        return true;
    }
    bool StartB()
    {
        if (!mB.Start(mUnit, mRoot.filePath(QStringLiteral("b"))))
            return Fail(QStringLiteral("B did not start"));
        if (!mB.Connect(false))
            return Fail(QStringLiteral("B did not connect"));
        return true;
    }

    // What went wrong, with the three programs' last lines.
    QString Report() const
    {
        // The queries' own lines left out, their last answers kept.
        auto tail = [](QStringList lines) {
            const QStringList scenes = lines.filter(QStringLiteral("SCENES"));
            lines.removeIf([](const QString& line) {
                return line.startsWith(QLatin1String("SCENES")) || line.startsWith(QLatin1String("CURRENT"))
                    || line == QLatin1String("DONE scenes") || line == QLatin1String("DONE current");
            });
            if (!scenes.isEmpty())
                lines << scenes.last();
            return lines.mid(std::max<qsizetype>(0, lines.size() - 60)).join('\n');
        };
        return mProblem + QStringLiteral("\n--- A:\n") + tail(mA.Lines()) + QStringLiteral("\n--- B:\n") + tail(mB.Lines())
            + QStringLiteral("\n--- unit:\n") + tail(mUnit.Lines());
    }

    // The scenes the unit's patch manager holds.
    QStringList UnitScenes()
    {
        const int before = mUnit.CountLines(QStringLiteral("SCENES"));
        mUnit.Command("scenes");
        if (!mUnit.WaitForLine(QStringLiteral("SCENES"), 10000, before + 1))
            return { QStringLiteral("no answer") };
        return mUnit.LinesWith(QStringLiteral("SCENES")).last().mid(7).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    QByteArray UnitFile(int scene) const
    {
        const QString ownPath = GetPatchesFolder() + PatchFileName(scene);
        const QString relative = QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))).relativeFilePath(ownPath);
        return ReadAll(mRoot.filePath(QStringLiteral("unit/data/")) + relative);
    }
    static QByteArray EditorFile(const cDrivenEditorProcess& editor, int scene)
    {
        return ReadAll(editor.OwnDataPath(GetPatchesFolder() + PatchFileName(scene)));
    }

    // Waits until the editor's Scenes page shows exactly these rows with a name or a tick; when it
    // does not, the report names what each side holds.
    bool ShowsRows(cDrivenEditorProcess& editor, const QStringList& rows)
    {
        if (WaitUntil([&] { return editor.Scenes() == rows; }, kFollowMs))
            return true;
        mProblem = QStringLiteral("%1 expected to show \"%2\"; A shows \"%3\", B \"%4\", the unit holds %5")
                       .arg(&editor == &mA ? QStringLiteral("A") : QStringLiteral("B"), rows.join(';'),
                            mA.Scenes().join(';'), mB.Scenes().join(';'), UnitScenes().join(','));
        return false;
    }
    // Waits until the unit and both editors hold the scene whole, the same file on all three.
    bool WholeEverywhere(int scene)
    {
        const bool same = WaitUntil(
            [&] {
                const QByteArray unit = UnitFile(scene);
                return unit.size() > cPatch::kFileHeaderSize && EditorFile(mA, scene) == unit && EditorFile(mB, scene) == unit;
            },
            kFollowMs);
        if (!same)
            mProblem = QStringLiteral("scene %1: unit %2 bytes, A %3, B %4")
                           .arg(scene)
                           .arg(UnitFile(scene).size())
                           .arg(EditorFile(mA, scene).size())
                           .arg(EditorFile(mB, scene).size());
        return same;
    }
    // Waits until no scene file of the number is left on the unit or either editor.
    bool GoneEverywhere(int scene)
    {
        return WaitUntil(
            [&] { return UnitFile(scene).isEmpty() && EditorFile(mA, scene).isEmpty() && EditorFile(mB, scene).isEmpty(); },
            kFollowMs);
    }

    QTemporaryDir mRoot;
    cUnitProcess mUnit;
    cDrivenEditorProcess mA;
    cDrivenEditorProcess mB;

private:
    bool Fail(const QString& problem)
    {
        mProblem = problem;
        return false;
    }
    QString mProblem;
};

// The question an editor asks before a slave connect replaces work of its own, as many times as
// the editor showed it (the driven editor answers it Yes).
int SlaveQuestions(const cDrivenEditorProcess& editor)
{
    return editor.CountLines(QStringLiteral("DIALOG Warning: All of the current settings in the Editor, including "
                                            "Scenes, Libraries, Routing & Processing, will be erased and replaced "
                                            "with your Dravo settings."));
}

QString Row(int scene, bool stored, const QString& name = QString())
{
    return QStringLiteral("%1)  %2|%3").arg(scene).arg(name.isEmpty() ? QStringLiteral("Scene %1").arg(scene) : name).arg(stored ? 1 : 0);
}

class tst_TwoEditorScenes : public QObject
{
    Q_OBJECT

private slots:
    // B stores scene 8: A lists it with its tick and holds the whole scene; A then connects as
    // master and the unit keeps it whole.
    void aSceneStoredOnOneEditorIsWholeOnTheOther()
    {
        cCrew crew;
        QVERIFY2(crew.Start(), qPrintable(crew.Report()));
        QVERIFY(crew.mB.Do("store 8"));
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(8, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.ShowsRows(crew.mA, { Row(8, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.WholeEverywhere(8), qPrintable(crew.Report()));
        const QByteArray stored = crew.UnitFile(8);

        QVERIFY(crew.mA.Disconnect());
        QVERIFY2(crew.mA.Connect(true), qPrintable(crew.Report()));
        QCOMPARE(crew.UnitScenes(), QStringList({ "8" }));
        QCOMPARE(crew.UnitFile(8), stored);
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(8, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.WholeEverywhere(8), qPrintable(crew.Report()));
    }

    // What the unit holds is no editor's own: B, started after A stored scene 4 on the unit,
    // connects as slave and is asked nothing, nor after A stored scene 6 while B was offline. A
    // scene B stores offline is its own: its next Connect asks first, and after Yes B holds the
    // unit's scenes.
    void aSlaveConnectAsksOnlyForTheEditorsOwnScenes()
    {
        cCrew crew;
        QVERIFY2(crew.Start(false), qPrintable(crew.Report()));
        QVERIFY(crew.mA.Do("store 4"));
        QVERIFY2(WaitUntil([&] { return crew.UnitScenes() == QStringList({ "4" }); }, kFollowMs), qPrintable(crew.Report()));
        QVERIFY2(crew.StartB(), qPrintable(crew.Report()));
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(4, true) }), qPrintable(crew.Report()));
        QVERIFY(crew.mB.Disconnect());
        QVERIFY(crew.mA.Do("store 6"));
        QVERIFY2(WaitUntil([&] { return crew.UnitScenes() == QStringList({ "4", "6" }); }, kFollowMs),
                 qPrintable(crew.Report()));
        QVERIFY2(crew.mB.Connect(false), qPrintable(crew.Report()));
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(4, true), Row(6, true) }), qPrintable(crew.Report()));
        QCOMPARE(SlaveQuestions(crew.mA), 0);
        QCOMPARE(SlaveQuestions(crew.mB), 0);

        QVERIFY(crew.mB.Disconnect());
        QVERIFY(crew.mB.Do("store 7"));
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(4, true), Row(6, true), Row(7, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.mB.Connect(false), qPrintable(crew.Report()));
        QCOMPARE(SlaveQuestions(crew.mB), 1);
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(4, true), Row(6, true) }), qPrintable(crew.Report()));
        QVERIFY(cCrew::EditorFile(crew.mB, 7).isEmpty());
        QCOMPARE(SlaveQuestions(crew.mA), 0);
    }

    // A scene's crossfade time changed on one editor, or on the unit's own pages, reaches the
    // scene on all three and the copy both editors' scene pages show.
    void aCrossfadeTimeChangedAnywhereIsShownEverywhere()
    {
        cCrew crew;
        QVERIFY2(crew.Start(), qPrintable(crew.Report()));
        QVERIFY(crew.mA.Do("store 3"));
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(3, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.WholeEverywhere(3), qPrintable(crew.Report()));
        const auto shownEverywhere = [&](int time) {
            return WaitUntil([&] { return crew.mA.CrossfadeTime(3) == time && crew.mB.CrossfadeTime(3) == time; },
                             kFollowMs)
                && crew.WholeEverywhere(3) && CrossfadeOf(crew.UnitFile(3)) == time;
        };

        QVERIFY(crew.mB.Do("crossfade 3 640"));
        QVERIFY2(shownEverywhere(640), qPrintable(crew.Report()));
        // The unit's own scene bar.
        crew.mUnit.Command("set Patch_Intermediate 100c 00030100");
        QVERIFY2(shownEverywhere(0x100), qPrintable(crew.Report()));
        QVERIFY(crew.mA.Do("crossfade 3 1280"));
        QVERIFY2(shownEverywhere(1280), qPrintable(crew.Report()));
    }

    // Both editors connect as master in turn, as a crew brings its show: B (master) stores 8 while
    // A is offline, A stores 2 offline and connects as master. The unit and B then hold A's
    // scenes, 8 gone from B too.
    void aSecondMasterConnectReplacesTheFirstMastersScenes()
    {
        cCrew crew;
        QVERIFY2(crew.Start(), qPrintable(crew.Report()));
        QVERIFY(crew.mB.Disconnect());
        QVERIFY2(crew.mB.Connect(true), qPrintable(crew.Report()));
        QVERIFY(crew.mB.Do("store 6"));
        QVERIFY2(crew.ShowsRows(crew.mA, { Row(6, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.WholeEverywhere(6), qPrintable(crew.Report()));

        QVERIFY(crew.mA.Disconnect());
        QVERIFY(crew.mB.Do("store 8"));
        QVERIFY2(WaitUntil([&] { return crew.UnitScenes() == QStringList({ "6", "8" }); }, kFollowMs),
                 qPrintable(crew.Report()));
        QVERIFY(crew.mA.Do("store 2"));
        QVERIFY2(crew.mA.Connect(true), qPrintable(crew.Report()));
        QVERIFY2(WaitUntil([&] { return crew.UnitScenes() == QStringList({ "2", "6" }); }, kFollowMs),
                 qPrintable(crew.Report()));
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(2, true), Row(6, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.WholeEverywhere(2), qPrintable(crew.Report()));
        QVERIFY2(crew.GoneEverywhere(8), qPrintable(crew.Report()));
    }

    // A scene stored on one editor and deleted on the other (the one that stored it having it
    // current, or not): gone from the unit and both editors, no file of it left anywhere.
    void aSceneDeletedOnOneEditorIsGoneEverywhere_data()
    {
        QTest::addColumn<bool>("storedOnB");
        QTest::addColumn<bool>("recalledFirst");
        QTest::newRow("B stores, A deletes") << true << false;
        QTest::newRow("A stores and recalls it, A deletes") << false << true;
    }
    void aSceneDeletedOnOneEditorIsGoneEverywhere()
    {
        QFETCH(bool, storedOnB);
        QFETCH(bool, recalledFirst);
        cCrew crew;
        QVERIFY2(crew.Start(), qPrintable(crew.Report()));
        cDrivenEditorProcess& storer = storedOnB ? crew.mB : crew.mA;
        QVERIFY(storer.Do("store 5"));
        QVERIFY2(crew.ShowsRows(crew.mA, { Row(5, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.WholeEverywhere(5), qPrintable(crew.Report()));
        if (recalledFirst) {
            QVERIFY(crew.mA.Do("recall 5"));
            QVERIFY2(WaitUntil([&] { return crew.mA.Current() == QStringLiteral("Current: 5 Scene 5"); }, kFollowMs),
                     qPrintable(crew.Report()));
        }
        QVERIFY(crew.mA.Do("delete 5"));
        QVERIFY2(crew.ShowsRows(crew.mA, {}), qPrintable(crew.Report()));
        QVERIFY2(crew.ShowsRows(crew.mB, {}), qPrintable(crew.Report()));
        QVERIFY2(WaitUntil([&] { return crew.UnitScenes().isEmpty(); }, kFollowMs), qPrintable(crew.Report()));
        QVERIFY2(crew.GoneEverywhere(5), qPrintable(crew.Report()));
    }

    // A stores scene 7; B copies it and pastes it into 9: 9 is whole and listed on all three.
    void aPastedSceneIsWholeEverywhere()
    {
        cCrew crew;
        QVERIFY2(crew.Start(), qPrintable(crew.Report()));
        QVERIFY(crew.mA.Do("store 7"));
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(7, true) }), qPrintable(crew.Report()));
        QVERIFY(crew.mB.Do("copy 7"));
        QVERIFY(crew.mB.Do("paste 9"));
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(7, true), Row(9, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.ShowsRows(crew.mA, { Row(7, true), Row(9, true) }), qPrintable(crew.Report()));
        QVERIFY2(WaitUntil([&] { return crew.UnitScenes() == QStringList({ "7", "9" }); }, kFollowMs),
                 qPrintable(crew.Report()));
        QVERIFY2(crew.WholeEverywhere(9), qPrintable(crew.Report()));
        // Scene 7's records under scene 9's header.
        QCOMPARE(crew.UnitFile(9).mid(cPatch::kFileHeaderSize), crew.UnitFile(7).mid(cPatch::kFileHeaderSize));
    }

    // B stores scene 4 and A stores a show: the show holds the whole scene. B then stores 6 (not
    // in the show) and A recalls the show (it restarts and connects as master): the unit and B hold
    // the show's scenes, 4 whole, 6 gone.
    void aShowTakesAndBringsWholeScenes()
    {
        cCrew crew;
        QVERIFY2(crew.Start(), qPrintable(crew.Report()));
        QVERIFY(crew.mB.Do("store 4"));
        QVERIFY2(crew.ShowsRows(crew.mA, { Row(4, true) }), qPrintable(crew.Report()));
        const int storedBefore = crew.mA.CountLines(QStringLiteral("SHOW STORED"));
        QVERIFY(crew.mA.Do("store-show GigA"));
        QVERIFY2(crew.mA.WaitForLine(QStringLiteral("SHOW STORED"), kFollowMs, storedBefore + 1), qPrintable(crew.Report()));
        const QString archive = crew.mA.LinesWith(QStringLiteral("SHOW STORED ")).last().mid(12);
        QTemporaryDir extracted;
        QVERIFY(cArchiveManager::Extract(archive, extracted.path()));
        const QByteArray inShow = ReadAll(InShow(extracted.path(), PatchFileName(4)));
        QCOMPARE(inShow, crew.UnitFile(4));

        QVERIFY(crew.mB.Do("store 6"));
        QVERIFY2(crew.ShowsRows(crew.mA, { Row(4, true), Row(6, true) }), qPrintable(crew.Report()));
        const int connectedBefore = crew.mA.CountExact(QStringLiteral("CONNECTED"));
        QVERIFY(crew.mA.Do("recall-show GigA"));
        QVERIFY2(crew.mA.WaitForConnected(connectedBefore + 1, 120000), qPrintable(crew.Report()));
        QVERIFY2(WaitUntil([&] { return crew.UnitScenes() == QStringList({ "4" }); }, kFollowMs), qPrintable(crew.Report()));
        QCOMPARE(crew.UnitFile(4), inShow);
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(4, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.ShowsRows(crew.mA, { Row(4, true) }), qPrintable(crew.Report()));
        QVERIFY2(crew.WholeEverywhere(4), qPrintable(crew.Report()));
        QVERIFY2(crew.GoneEverywhere(6), qPrintable(crew.Report()));
    }

    // B stores and recalls scene 3, and A's bar follows; a peer that never logged in then names
    // scene 7 current to A's patch intermediate and to the unit's: both refuse it with one report
    // each, and A's bar and the unit's still name scene 3.
    void aPeerWithoutALoginNamesNoSceneCurrent()
    {
        cCrew crew;
        QVERIFY2(crew.Start(), qPrintable(crew.Report()));
        QVERIFY(crew.mB.Do("store 3"));
        QVERIFY2(crew.ShowsRows(crew.mA, { Row(3, true) }), qPrintable(crew.Report()));
        QVERIFY(crew.mB.Do("recall 3"));
        const QString current = QStringLiteral("Current: 3 Scene 3");
        QVERIFY2(WaitUntil([&] { return crew.mA.Current() == current && crew.mUnit.CurrentScene() == 3; }, kFollowMs),
                 qPrintable(crew.Report()));

        const QString refusal = QStringLiteral("Patch Intermediate: message 0x1001 from connection ");
        const QString noLogin = QStringLiteral("refused: neither the unit's link nor logged in");
        for (vxtest::cChildProcess* program : std::initializer_list<vxtest::cChildProcess*> { &crew.mUnit, &crew.mA }) {
            const quint16 port = program == &crew.mA ? crew.mA.ServerPort() : crew.mUnit.Port();
            QVERIFY(port != 0);
            vxremotetest::cGreetedPeer stranger(port);
            const UWORD intermediate = stranger.Find("Patch Intermediate");
            QVERIFY(intermediate != 0);
            stranger.Send(intermediate, 0x1001, vxremotetest::Word(7));
            // A find answered after it: the write was handled.
            QVERIFY(stranger.Find("Patch Intermediate") != 0);
            QVERIFY2(program->WaitForLine(refusal, kFollowMs), qPrintable(crew.Report()));
            const QStringList refused = program->LinesWith(refusal);
            QCOMPARE(refused.size(), 1);
            QVERIFY2(refused.first().contains(noLogin), qPrintable(refused.first()));
        }
        QCOMPARE(crew.mA.Current(), current);
        QCOMPARE(crew.mB.Current(), current);
        QCOMPARE(crew.mUnit.CurrentScene(), 3);
    }

    // B stores scenes 3 and 4, A recalls 3; B deletes 4 and A's list drops it; A's recall of 4
    // then recalls nothing: the unit does not recall it and both bars still name scene 3, also
    // once a scene A stores after it has reached B.
    void aRecallOfASceneNotStoredIsNoRecall()
    {
        cCrew crew;
        QVERIFY2(crew.Start(), qPrintable(crew.Report()));
        QVERIFY(crew.mB.Do("store 3"));
        QVERIFY(crew.mB.Do("store 4"));
        QVERIFY2(crew.ShowsRows(crew.mA, { Row(3, true), Row(4, true) }), qPrintable(crew.Report()));
        QVERIFY(crew.mA.Do("recall 3"));
        QVERIFY2(crew.mUnit.WaitForLine(QStringLiteral("Scene Recall: 3"), kFollowMs), qPrintable(crew.Report()));
        const QString current = QStringLiteral("Current: 3 Scene 3");
        QVERIFY2(WaitUntil([&] { return crew.mA.Current() == current && crew.mB.Current() == current; }, kFollowMs),
                 qPrintable(crew.Report()));

        QVERIFY(crew.mB.Do("delete 4"));
        QVERIFY2(crew.ShowsRows(crew.mA, { Row(3, true) }), qPrintable(crew.Report()));
        QVERIFY(crew.mA.Do("recall 4"));
        // A store after it: once B lists the new scene, a recall of 4 would have reached the unit
        // and B before it.
        QVERIFY(crew.mA.Do("store 9"));
        QVERIFY2(crew.ShowsRows(crew.mB, { Row(3, true), Row(9, true) }), qPrintable(crew.Report()));
        QVERIFY2(!crew.mUnit.HasLine(QStringLiteral("Scene Recall: 4")), qPrintable(crew.Report()));
        QCOMPARE(crew.mA.Current(), current);
        QCOMPARE(crew.mB.Current(), current);
    }
};

VX_TEST_CLASS(tst_TwoEditorScenes)
} // namespace tst_twoeditorscenes
#include "tst_twoeditorscenes.moc"
