// The scene play list manager on real files in the patches folder: the byte format both ways,
// corrupt files, named copies, names in the local 8-bit encoding (each its own file), the names
// the pages list, and names that could leave the folder.
#include "net/files/filestesthelpers.h"
#include "net/files/sceneplaylistmanager.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_sceneplaylistmanager {

// Leaves out empty slots and keeps the rest in order, so a list with entries in slots 0 and 2
// looks the same as one packed into slots 0 and 1. Tests that care about the position must look at
// GetPlaylist() itself.
QList<UWORD> Entries(const cScenePlaylistManager& manager)
{
    QList<UWORD> entries;
    for (UWORD entry : manager.GetPlaylist())
        if (entry != cScenePlaylistManager::kEmptyEntry)
            entries << entry;
    return entries;
}

class tst_ScenePlaylistManager : public QObject
{
    Q_OBJECT

private:
    // Built anew by init() and destroyed by cleanup(), which Qt Test calls around every test
    // function and every data row, so files written by one row cannot turn up in the next.
    std::unique_ptr<vxfilestest::cTemporaryDataTree> mTree;

private slots:
    void init()
    {
        mTree = std::make_unique<vxfilestest::cTemporaryDataTree>();
        QVERIFY(mTree->IsValid());
    }

    void cleanup() { mTree.reset(); }

    void savedBytesAndReadBack()
    {
        cScenePlaylistManager manager;
        QCOMPARE(Entries(manager), QList<UWORD> {});
        manager.GetPlaylist()[0] = 12;
        manager.GetPlaylist()[2] = 7;
        // The spy is attached after the slots are edited, so it counts one signal for the commit
        // and a second one for the reload further down.
        QSignalSpy changed(&manager, &cScenePlaylistManager::PlaylistChanged);
        manager.CommitPlaylist();
        QCOMPARE(changed.count(), 1);
        // The format is one byte 01, then each entry as 16 bits with the low byte first: 12
        // becomes 0c 00 and 7 becomes 07 00. Empty slot 1 leaves no trace in the file. The
        // explicit length 5 is needed because the data holds zero bytes, at which a plain C string
        // would end.
        QCOMPARE(vxfilestest::ReadAll(cScenePlaylistManager::GetCuelistFile()), QByteArray("\x01\x0c\x00\x07\x00", 5));

        // Read back packed to the front.
        manager.ReloadPlaylist();
        QCOMPARE(manager.GetPlaylist()[0], UWORD(12));
        // The 7 was written from slot 2 and comes back in slot 1: gaps in the list do not survive
        // a commit and reload.
        QCOMPARE(manager.GetPlaylist()[1], UWORD(7));
        QCOMPARE(Entries(manager), (QList<UWORD> { 12, 7 }));
        QCOMPARE(changed.count(), 2);
    }

    void readingFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<UWORD>>("entries");
        QTest::addColumn<bool>("corrupt");
        // Bytes f3 01 are 0x01f3 = 499, the highest index accepted; the next row, f4 01 = 500, is
        // the first one dropped. Dropping a value does not make the file corrupt.
        QTest::newRow("scene index 499") << QByteArray("\x01\xf3\x01", 3) << QList<UWORD> { 499 } << false;
        QTest::newRow("500 names no scene") << QByteArray("\x01\xf4\x01", 3) << QList<UWORD> {} << false;
        QTest::newRow("dropped value frees its place")
            << QByteArray("\x01\x02\x00\xff\xff\x03\x00", 7) << QList<UWORD> { 2, 3 } << false;
        // The format byte alone is a valid list without entries. A file of no bytes lacks even
        // that and counts as corrupt, as the "empty file" row shows.
        QTest::newRow("one byte") << QByteArray("\x01", 1) << QList<UWORD> {} << false;
        // 05 00 is a whole entry; the single 09 after it has no high byte and is ignored without
        // an error report.
        QTest::newRow("half an entry at the end") << QByteArray("\x01\x05\x00\x09", 4) << QList<UWORD> { 5 } << false;
        // Any entries behind a wrong first byte are not used: 05 00 would be scene 5, yet the list
        // stays empty.
        QTest::newRow("wrong format byte") << QByteArray("\x07\x05\x00", 3) << QList<UWORD> {} << true;
        QTest::newRow("empty file") << QByteArray() << QList<UWORD> {} << true;
        QByteArray full(1, '\x01');
        // Makes 1 + 600 * 2 = 1201 bytes, each entry being scene 1. The first 500 fill the list
        // and the remaining 100 are ignored without a corruption report.
        for (int i = 0; i < 600; ++i)
            full.append("\x01\x00", 2);
        QTest::newRow("beyond 500 entries") << full << QList<UWORD>(500, 1) << false;
    }

    void readingFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<UWORD>, entries);
        QFETCH(bool, corrupt);
        // The file has to be there before the manager is constructed, because the constructor does
        // the reading. The report capture must also come first, or it would miss an error raised
        // during construction.
        QVERIFY(vxfilestest::WriteAll(cScenePlaylistManager::GetCuelistFile(), content));
        vxtest::cReportCapture reports;
        cScenePlaylistManager manager;
        QCOMPARE(Entries(manager), entries);
        // Compared with the flag in both directions, so the rows marked false also prove that no
        // corruption is reported for them.
        QCOMPARE(reports.HasError(QStringLiteral("Play list file is corrupt")), corrupt);
    }

    void noFileGivesAnEmptyListAndStillSignals()
    {
        cScenePlaylistManager manager;
        // Attached after construction, so only the explicit reload is counted. Listeners get the
        // signal even when there was no file to read and the list did not change.
        QSignalSpy changed(&manager, &cScenePlaylistManager::PlaylistChanged);
        manager.ReloadPlaylist();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Entries(manager), QList<UWORD> {});
    }

    void namedCopies()
    {
        cScenePlaylistManager manager;
        manager.GetPlaylist()[0] = 3;
        // SavePlaylistAs copies the current list file, not the slots in memory, so each edit must
        // be committed before it can appear in a named copy.
        manager.CommitPlaylist();
        QVERIFY(manager.SavePlaylistAs("Act One"));
        QCOMPARE(manager.GetPlaylistName(), QStringLiteral("Act One"));
        QVERIFY(manager.DoesPlaylistExist(QStringLiteral("Act One")));
        const QString actOne = GetPatchesFolder() + QStringLiteral("Act One.cue");
        QCOMPARE(vxfilestest::ReadAll(actOne), QByteArray("\x01\x03\x00", 3));

        // Saving over an existing name replaces it.
        manager.GetPlaylist()[1] = 4;
        manager.CommitPlaylist();
        QVERIFY(manager.SavePlaylistAs("Act One"));
        // Five bytes, not the old three with something appended: the earlier content is gone
        // completely.
        QCOMPARE(vxfilestest::ReadAll(actOne), QByteArray("\x01\x03\x00\x04\x00", 5));

        // Loading makes the copy the current list.
        manager.GetPlaylist().fill(cScenePlaylistManager::kEmptyEntry);
        manager.CommitPlaylist();
        // Loading and deleting take the file name with its suffix, while saving takes the bare
        // name and adds ".cue" itself.
        QVERIFY(manager.LoadPlaylist("Act One.cue"));
        QCOMPARE(manager.GetPlaylistName(), QStringLiteral("Act One"));
        QCOMPARE(Entries(manager), (QList<UWORD> { 3, 4 }));
        // Loading also rewrites the current list file, so the loaded list is what a later reload
        // or SavePlaylistAs works from.
        QCOMPARE(vxfilestest::ReadAll(cScenePlaylistManager::GetCuelistFile()), QByteArray("\x01\x03\x00\x04\x00", 5));

        // Only a final lower-case ".cue" is taken off the name; a missing file changes only the name.
        QSignalSpy changed(&manager, &cScenePlaylistManager::PlaylistChanged);
        // The result is true although no such file exists, so a caller cannot take it as proof
        // that entries were loaded; the missing PlaylistChanged signal is what tells the
        // difference.
        QVERIFY(manager.LoadPlaylist("Other.CUE"));
        QCOMPARE(manager.GetPlaylistName(), QStringLiteral("Other.CUE"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Entries(manager), (QList<UWORD> { 3, 4 }));

        // Deleting the current list's file empties the name and keeps the entries.
        QVERIFY(manager.LoadPlaylist("Act One.cue"));
        QVERIFY(manager.DeletePlaylist("Act One.cue"));
        QVERIFY(!QFileInfo::exists(actOne));
        QVERIFY(manager.GetPlaylistName().isEmpty());
        QCOMPARE(Entries(manager), (QList<UWORD> { 3, 4 }));
    }

    void aFailedSaveKeepsTheNamedListAndTheName()
    {
        cScenePlaylistManager manager;
        manager.GetPlaylist()[0] = 3;
        manager.CommitPlaylist();
        QVERIFY(manager.SavePlaylistAs("Act One"));
        const QString actOne = GetPatchesFolder() + QStringLiteral("Act One.cue");

        // No current list file to copy: the stored list and the name stay.
        QVERIFY(QFile::remove(cScenePlaylistManager::GetCuelistFile()));
        vxtest::cReportCapture reports;
        QSignalSpy changed(&manager, &cScenePlaylistManager::PlaylistChanged);
        QVERIFY(!manager.SavePlaylistAs("Act One"));
        QVERIFY(reports.HasError(QStringLiteral("Could not read the current play list")));
        // The source is read before the target is touched, so a failed read leaves the three
        // stored bytes as they were.
        QCOMPARE(vxfilestest::ReadAll(actOne), QByteArray("\x01\x03\x00", 3));
        QCOMPARE(manager.GetPlaylistName(), QStringLiteral("Act One"));

        // A target that cannot be written (a folder stands there): nothing is named after it.
        manager.CommitPlaylist();
        QVERIFY(QDir(GetPatchesFolder()).mkdir(QStringLiteral("Blocked.cue")));
        QVERIFY(!manager.SavePlaylistAs("Blocked"));
        QVERIFY(reports.HasError(QStringLiteral("Could not write play list file")));
        QCOMPARE(manager.GetPlaylistName(), QStringLiteral("Act One"));
        QCOMPARE(changed.count(), 1);
    }

    // Names are handed over in the local 8-bit encoding: "Set€1" and "Set?1" (which a Latin-1
    // copy of "Set€1" would be) are two lists, each saved, loaded and deleted by its own file.
    void aNameIsItsOwnFileBesideItsLatin1Lookalike_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Both orders are run because a lossy conversion would make the second save overwrite the
        // first file, whichever of the two names came first.
        QTest::newRow("euro first") << QStringLiteral(u"Set€1") << QStringLiteral("Set?1");
        QTest::newRow("question mark first") << QStringLiteral("Set?1") << QStringLiteral(u"Set€1");
        QTest::newRow("greek letters") << QStringLiteral(u"Zugabe ΨΩ") << QStringLiteral("Zugabe ??");
    }
    void aNameIsItsOwnFileBesideItsLatin1Lookalike()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const auto file = [](const QString& name) { return GetPatchesFolder() + name + QStringLiteral(".cue"); };
        // Gives the 8-bit file name that loading and deleting expect, while the lambda above gives
        // the full path used to look at the disk directly.
        const auto local = [](const QString& name) { return QFile::encodeName(name + QStringLiteral(".cue")); };
        cScenePlaylistManager manager;
        manager.GetPlaylist()[0] = 1;
        manager.CommitPlaylist();
        // The temporary byte array from encodeName lives until the end of the whole statement, so
        // the pointer is valid for the call but must not be kept beyond it.
        QVERIFY(manager.SavePlaylistAs(QFile::encodeName(first).constData()));
        QCOMPARE(manager.GetPlaylistName(), first);
        manager.GetPlaylist()[0] = 2;
        manager.CommitPlaylist();
        QVERIFY(manager.SavePlaylistAs(QFile::encodeName(second).constData()));
        // The entries 1 and 2 tell the files apart: if both names led to one file, the first would
        // hold 2 by now.
        QCOMPARE(vxfilestest::ReadAll(file(first)), QByteArray("\x01\x01\x00", 3));
        QCOMPARE(vxfilestest::ReadAll(file(second)), QByteArray("\x01\x02\x00", 3));
        QVERIFY(manager.DoesPlaylistExist(first));

        QVERIFY(manager.LoadPlaylist(local(first).constData()));
        QCOMPARE(manager.GetPlaylistName(), first);
        QCOMPARE(Entries(manager), QList<UWORD> { 1 });
        QVERIFY(manager.LoadPlaylist(local(second).constData()));
        QCOMPARE(manager.GetPlaylistName(), second);
        QCOMPARE(Entries(manager), QList<UWORD> { 2 });

        // Deleting the other list keeps the current one's file and name.
        QVERIFY(manager.DeletePlaylist(local(first).constData()));
        QVERIFY(!QFileInfo::exists(file(first)));
        QCOMPARE(vxfilestest::ReadAll(file(second)), QByteArray("\x01\x02\x00", 3));
        QCOMPARE(manager.GetPlaylistName(), second);
        QVERIFY(manager.DeletePlaylist(local(second).constData()));
        QVERIFY(!QFileInfo::exists(file(second)));
        QCOMPARE(manager.GetPlaylistName(), QString());
    }

    // What the pages list: names the manager takes that lead back to their own file.
    void listedFileNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("listed");
        QTest::newRow("plain") << QStringLiteral("Set 1.cue") << true;
        QTest::newRow("euro") << QStringLiteral(u"Set€1.cue") << true;
        QTest::newRow("dots inside") << QStringLiteral("x..cue") << true;
        QTest::newRow("control character") << QStringLiteral("Set\x01" "1.cue") << false;
        QTest::newRow("C1 control character") << QStringLiteral(u"Set\u00851.cue") << false;
        QTest::newRow("backslash") << QStringLiteral("Set\\1.cue") << false;
        // A lone byte A4 is not valid UTF-8, so under that encoding the decoded name cannot be
        // turned back into the bytes on the disk, and a listed entry could not be opened.
        QTest::newRow("bytes the encoding cannot read") << QFile::decodeName("Set\xA4" "1.cue") << false;
    }
    void listedFileNames()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, listed);
        QCOMPARE(cScenePlaylistManager::IsPlaylistFileName(fileName), listed);
    }

    void namesThatCouldLeaveTheFolderAreRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("parent") << QByteArray("..");
        QTest::newRow("dot") << QByteArray(".");
        QTest::newRow("up and over") << QByteArray("../Preferences/Preferences.dat");
        QTest::newRow("slash") << QByteArray("a/b");
        QTest::newRow("backslash") << QByteArray("a\\b");
        QTest::newRow("absolute") << QByteArray("/etc/passwd");
        QTest::newRow("control character") << QByteArray("a\nb");
        // C2 85 is U+0085 in UTF-8. The literal is split because "b" is itself a hex digit.
        QTest::newRow("C1 control character") << QByteArray("a\xC2\x85" "b");
        // constData() of a default QByteArray points to an empty string and is not null, so this
        // row tests a name of no characters.
        QTest::newRow("empty") << QByteArray();
    }

    // Dots inside a name name no other folder: the list is saved under the name, dots and all.
    void dotsInsideANameAreKept_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("trailing dots") << QByteArray("Intro...");
        QTest::newRow("two dots inside") << QByteArray("Set 2..3");
        // Only "." and ".." have a special meaning as path parts; three dots are an ordinary file
        // name.
        QTest::newRow("three dots alone") << QByteArray("...");
        // Saved as "x..cue.cue". Loading takes off a single suffix, so the name comes back as
        // "x..cue" and not as "x.".
        QTest::newRow("ends like the suffix") << QByteArray("x..cue");
    }
    void dotsInsideANameAreKept()
    {
        QFETCH(QByteArray, name);
        cScenePlaylistManager manager;
        manager.GetPlaylist()[0] = 4;
        manager.CommitPlaylist();
        vxtest::cReportCapture reports;
        QVERIFY(manager.SavePlaylistAs(name.constData()));
        QCOMPARE(manager.GetPlaylistName(), QString::fromLatin1(name));
        const QString file = QString::fromLatin1(name) + QStringLiteral(".cue");
        QCOMPARE(vxfilestest::ReadAll(GetPatchesFolder() + file), QByteArray("\x01\x04\x00", 3));
        QVERIFY(manager.DoesPlaylistExist(QString::fromLatin1(name)));
        QCOMPARE(reports.Errors(), QStringList());

        manager.GetPlaylist().fill(cScenePlaylistManager::kEmptyEntry);
        manager.CommitPlaylist();
        QVERIFY(manager.LoadPlaylist(file.toLatin1().constData()));
        QCOMPARE(Entries(manager), QList<UWORD> { 4 });
        QCOMPARE(manager.GetPlaylistName(), QString::fromLatin1(name));
        // Deleting the current list's file takes its name, dots and all.
        QSignalSpy changed(&manager, &cScenePlaylistManager::PlaylistChanged);
        QVERIFY(manager.DeletePlaylist(file.toLatin1().constData()));
        QVERIFY(!manager.DoesPlaylistExist(QString::fromLatin1(name)));
        QCOMPARE(manager.GetPlaylistName(), QString());
        QCOMPARE(changed.count(), 1);
    }

    void namesThatCouldLeaveTheFolderAreRefused()
    {
        QFETCH(QByteArray, name);
        // A file the refused names could reach.
        const QString preferences = GetPreferencesFile();
        QVERIFY(vxfilestest::WriteAll(preferences, "keep"));
        cScenePlaylistManager manager;
        manager.GetPlaylist()[0] = 1;
        manager.CommitPlaylist();
        // A valid named list comes first, so the checks at the end can show that the refused calls
        // changed neither the name, the entries nor the files.
        QVERIFY(manager.SavePlaylistAs("Named"));

        vxtest::cReportCapture reports;
        QVERIFY(!manager.DeletePlaylist(name.constData()));
        QString reason;
        QVERIFY(!manager.SavePlaylistAs(name.constData(), &reason));
        QVERIFY2(reason.contains(QStringLiteral("cannot name a file")), qPrintable(reason));
        QVERIFY(!manager.LoadPlaylist(name.constData()));
        QVERIFY(!manager.DoesPlaylistExist(QString::fromLatin1(name)));
        // One report from each of the four calls: delete, save, load and the existence check.
        QCOMPARE(reports.CountErrors(QStringLiteral("Invalid play list name")), 4);

        QCOMPARE(manager.GetPlaylistName(), QStringLiteral("Named"));
        QCOMPARE(vxfilestest::ReadAll(preferences), QByteArray("keep"));
        // The exact listing proves that no refused save left a file behind and that no refused
        // delete removed one.
        QCOMPARE(QDir(GetPatchesFolder()).entryList(QDir::Files, QDir::Name),
                 (QStringList { QStringLiteral("Cuelist.dat"), QStringLiteral("Named.cue") }));
        QCOMPARE(Entries(manager), QList<UWORD> { 1 });
    }
};

VX_TEST_CLASS(tst_ScenePlaylistManager)

} // namespace tst_sceneplaylistmanager

#include "tst_sceneplaylistmanager.moc"
