// The preset libraries in shows: a saved show holds the internal library file byte for byte (first
// copy kept), recalling a show replaces the internal libraries only, and a show without the file
// empties the internal location.
#include "console/libraries/librarymanager.h"
#include "console/show/libraryarchiverrestorer.h"
#include "console/show/showtesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_showlibraries {

using vxshowtest::cShowFixture;
using vxshowtest::cTestShowServices;
using vxshowtest::ReadAll;
using vxshowtest::VersionLine;
using vxshowtest::WriteAll;

// Two libraries: a gate whose single row reads back as 1, 2 and 0xff, because the values are
// hexadecimal, and a compressor with no rows, so an empty library has to survive saving and
// recalling too.
const QByteArray kInternalFile = VersionLine(1) + "[Library]\nLead Vox\nGATE\n1,2,ff,\n\n[Library]\nEmpty\nCOMP\n\n";
const QByteArray kFactoryFile = VersionLine(1) + "[Library]\nFactory\nPEQ\n3,\n\n";

class tst_ShowLibraries : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The services are created last, once both library files are on disk, because no test here
        // asks the library manager to load them and the counts checked below come from these
        // files.
        mFixture = std::make_unique<cShowFixture>(false);
        QVERIFY(mFixture->IsValid());
        QVERIFY(WriteAll(GetLibraryFile(), kInternalFile));
        QVERIFY(WriteAll(GetFactoryLibraryFile(), kFactoryFile));
        cTestShowServices::Create();
    }
    void cleanup() { mFixture.reset(); }

    void savedShowHoldsTheInternalLibraryFile()
    {
        QVERIFY(mFixture->Save("Gig"));
        const vxshowtest::sReadArchive read = vxshowtest::ReadTestArchive(GetShowsFolder() + "Gig.tar.bz2");
        QVERIFY(read.mOpened);
        QCOMPARE(read.mContents.value("Show/Libraries/Library.dat"), ReadAll(GetLibraryFile()));
        // The comparison above would still pass if saving rewrote the file and archived the
        // rewritten form; comparing with the constant rules that out.
        QCOMPARE(read.mContents.value("Show/Libraries/Library.dat"), kInternalFile);

        // Archiving into a folder that already holds the file keeps the first copy.
        QTemporaryDir folder;
        // The seeded text differs from the real library file, so an overwrite would show.
        QVERIFY(WriteAll(folder.path() + "/Libraries/Library.dat", "first"));
        cLibraryArchiverRestorer member(nullptr);
        member.Archive(QDir(folder.path()));
        QCOMPARE(ReadAll(folder.path() + "/Libraries/Library.dat"), QByteArray("first"));
    }

    void recallReplacesOnlyTheInternalLibraries()
    {
        QVERIFY(mFixture->Save("Gig"));
        cLibraryManager& libraries = *cTestShowServices::Existing()->GetLibraryManager();
        // Leaves only "Empty" in the internal location, so the count of 2 after the recall can
        // only come from the show.
        libraries.DeleteLibrary(cLibraryManager::sLibraryKey("Lead Vox", LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_GATE));
        QCOMPARE(libraries.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), 1);

        // Created after the deletion, so that a signal sent by the deletion is not counted with
        // those of the recall.
        QSignalSpy changed(&libraries, &cLibraryManager::LibraryChangedSignal);
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Gig")), int(cShowManager::RECALL_STARTED));
        QCOMPARE(libraries.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), 2);
        QCOMPARE(libraries.GetNumberOfLibraries(LIBRARY_LOCATION_FACTORY), 1);
        QCOMPARE(ReadAll(GetLibraryFile()), kInternalFile);
        // One signal covers the whole location, although two libraries were loaded.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<eLibraryLocation>(), LIBRARY_LOCATION_INTERNAL);
    }

    void showWithoutLibrariesEmptiesTheInternalLocation()
    {
        QVERIFY(mFixture->Save("Gig"));
        const vxshowtest::sReadArchive read = vxshowtest::ReadTestArchive(GetShowsFolder() + "Gig.tar.bz2");
        std::vector<vxshowtest::sTestEntry> entries;
        for (const QString& path : read.mPaths) {
            // Folder paths end in a slash and are skipped, since each entry is written as a file;
            // the prefix test leaves out the libraries and keeps every other file of the show.
            if (!path.endsWith('/') && !path.startsWith("Show/Libraries"))
                entries.push_back(vxshowtest::FileEntry(path.toLatin1(), read.mContents.value(path)));
        }
        QVERIFY(vxshowtest::WriteTestArchive(GetShowsFolder() + "Bare.tar.bz2", entries));

        cLibraryManager& libraries = *cTestShowServices::Existing()->GetLibraryManager();
        QSignalSpy changed(&libraries, &cLibraryManager::LibraryChangedSignal);
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Bare")), int(cShowManager::RECALL_STARTED));
        QCOMPARE(libraries.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), 0);
        QCOMPARE(libraries.GetNumberOfLibraries(LIBRARY_LOCATION_FACTORY), 1);
        // The emptied location still has its file, holding just the version line.
        QCOMPARE(ReadAll(GetLibraryFile()), VersionLine(1));
        QCOMPARE(changed.count(), 1);
    }

    // Libraries of a show that are refused at its recall make it a failed recall, and the show
    // manager says which were not recalled; the others are in place.
    void refusedLibrariesAreNamedAndFailTheRecall()
    {
        QVERIFY(mFixture->Save("Gig"));
        const vxshowtest::sReadArchive read = vxshowtest::ReadTestArchive(GetShowsFolder() + "Gig.tar.bz2");
        // Appends three libraries to the two valid ones, each refused for a different reason: a
        // repeated name and type, a tab in the name, and a row that is not hexadecimal.
        const QByteArray refused = kInternalFile + "[Library]\nLead Vox\nGATE\n9,\n\n[Library]\nTab\tName\nGATE\n1,\n\n"
                                   "[Library]\nBroken\nGATE\nzz,\n\n";
        std::vector<vxshowtest::sTestEntry> entries;
        for (const QString& path : read.mPaths) {
            if (!path.endsWith('/'))
                entries.push_back(vxshowtest::FileEntry(
                    path.toLatin1(), path == "Show/Libraries/Library.dat" ? refused : read.mContents.value(path)));
        }
        QVERIFY(vxshowtest::WriteTestArchive(GetShowsFolder() + "Refused.tar.bz2", entries));

        cLibraryManager& libraries = *cTestShowServices::Existing()->GetLibraryManager();
        QSignalSpy failed(&mFixture->Manager(), &cShowManager::ShowRecallFailed);
        int recalled = 0;
        // The result is still RECALL_STARTED, because the libraries are refused only after the
        // recall is under way; the failure arrives through the signal.
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Refused"), &recalled), int(cShowManager::RECALL_STARTED));
        QCOMPARE(recalled, 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(mFixture->Manager().GetRecallProblem(),
                 QStringLiteral("library \"Lead Vox\" (GATE): a second one of that name and type\n"
                                "library \"Tab\\x09Name\" (GATE): a control character in its name or type\n"
                                "the library at line 21: unreadable"));
        QCOMPARE(libraries.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), 2);
        // The first "Lead Vox" wins: its row is 1, 2, 0xff and not the duplicate's 9.
        QCOMPARE(libraries.GetCopyOfLibraryDataList(
                     cLibraryManager::sLibraryKey("Lead Vox", LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_GATE)),
                 tLibraryRows({ tLibraryRow({ 1, 2, 0xff }) }));
        // A failed recall must not be remembered as the last one. The file may not exist at all,
        // so that is tested before reading it.
        QVERIFY(!QFileInfo::exists(GetLastShowRecalledFile()) || !ReadAll(GetLastShowRecalledFile()).contains("Refused"));
    }

private:
    std::unique_ptr<cShowFixture> mFixture;
};

VX_TEST_CLASS(tst_ShowLibraries)
} // namespace tst_showlibraries
#include "tst_showlibraries.moc"
