// The show lists and the operations on show files: which files are listed and in what order, the
// USB drive's shows after a hot-plug, case-sensitive finds, renames and copies that never replace
// a show, and removal; names that do not lead back to their file; the descriptor's name and order.
#include "console/show/showtesthelpers.h"
#include "net/files/filemanager.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tst_showlists {

using vxshowtest::cShowFixture;
using vxshowtest::ReadAll;
using vxshowtest::WriteAll;

QStringList Names(const QList<cShow*>& shows)
{
    QStringList names;
    for (const cShow* show : shows)
        names << QStringLiteral("%1:%2").arg(show->GetLocation()).arg(show->GetName());
    return names;
}

class tst_ShowLists : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cShowFixture> mFixture;

    cShowManager& Manager() { return cShowFixture::Manager(); }
    QString UnitFile(const QString& name) const { return GetShowsFolder() + name; }
    QString USBFolder() const { return mFixture->Path() + "/usb/"; }
    // Points the file manager at a USB folder and waits until the drive is seen.
    void PlugInUSB()
    {
        QVERIFY(QDir().mkpath(USBFolder()));
        QSignalSpy changed(&Manager(), &cShowManager::ShowsChanged);
        cFileManager::Instance()->SetUSBPaths(USBFolder(), USBFolder());
        QVERIFY(vxshowtest::WaitFor([] { return cFileManager::Instance()->IsUSBPresent(); }, 5000));
        QVERIFY(vxshowtest::WaitFor([&] { return changed.count() > 0; }, 5000));
    }

private slots:
    void init()
    {
        mFixture = std::make_unique<cShowFixture>();
        QVERIFY(mFixture->IsValid());
    }
    void cleanup() { mFixture.reset(); }

    void showFilesAreListedByNameIgnoringCase()
    {
        for (const char* name : { "b.tar.bz2", "A.tar.bz2", "c.tar.bz2", "d.tar", "notes.txt", ".hidden.tar.bz2",
                                  "Deeper.tar.bz2/e.tar.bz2" })
            QVERIFY(WriteAll(UnitFile(name), "x"));
        QVERIFY(WriteAll(GetFactoryShowsFolder() + "Factory.tar.bz2", "x"));
        QSignalSpy changed(&Manager(), &cShowManager::ShowsChanged);
        Manager().RefreshShowLists();
        QCOMPARE(changed.count(), 1);
        // Factory shows first; a folder named like a show is searched.
        QCOMPARE(Names(Manager().GetShows()), QStringList({ "0:Factory", "1:A", "1:b", "1:c", "1:e" }));
    }

    void usbShowsFollowAfterAHotPlug()
    {
        QVERIFY(WriteAll(UnitFile("Unit.tar.bz2"), "x"));
        QVERIFY(WriteAll(USBFolder() + "VessmarkDravo/Shows/Stick.tar.bz2", "x"));
        Manager().RefreshShowLists();
        QCOMPARE(Names(Manager().GetShows()), QStringList({ "1:Unit" }));
        PlugInUSB();
        QCOMPARE(Names(Manager().GetShows()), QStringList({ "1:Unit", "2:Stick" }));
    }

    void findIsCaseSensitive()
    {
        QVERIFY(WriteAll(UnitFile("Gig.tar.bz2"), "x"));
        Manager().RefreshShowLists();
        QVERIFY(Manager().FindShow(SHOW_LOCATION_UNIT, "Gig"));
        QVERIFY(!Manager().FindShow(SHOW_LOCATION_UNIT, "gig"));
        QVERIFY(!Manager().FindShow(SHOW_LOCATION_USB, "Gig"));
        QVERIFY(!Manager().IsShowNameFree(*Manager().FindShow(SHOW_LOCATION_UNIT, "Gig"), SHOW_LOCATION_UNIT));
    }

    void renameNeverReplacesAShow()
    {
        QVERIFY(WriteAll(UnitFile("Gig.tar.bz2"), "gig"));
        QVERIFY(WriteAll(UnitFile("Other.tar.bz2"), "other"));
        Manager().RefreshShowLists();
        cShow* gig = Manager().FindShow(SHOW_LOCATION_UNIT, "Gig");
        QCOMPARE(Manager().RenameShow(gig, "Other"), int(cShowManager::RENAME_NAME_EXISTS));
        QCOMPARE(Manager().RenameShow(gig, "../Other"), int(cShowManager::RENAME_REFUSED));
        cShow stray(QFileInfo(UnitFile("Gig.tar.bz2")), SHOW_LOCATION_UNIT);
        QCOMPARE(Manager().RenameShow(&stray, "New"), int(cShowManager::RENAME_NOT_LISTED));
        QCOMPARE(ReadAll(UnitFile("Gig.tar.bz2")), QByteArray("gig"));
        QCOMPARE(ReadAll(UnitFile("Other.tar.bz2")), QByteArray("other"));

        QCOMPARE(Manager().RenameShow(gig, "New"), int(cShowManager::RENAME_DONE));
        QCOMPARE(ReadAll(UnitFile("New.tar.bz2")), QByteArray("gig"));
        QVERIFY(!QFile::exists(UnitFile("Gig.tar.bz2")));
        QCOMPARE(Names(Manager().GetShows()), QStringList({ "1:New", "1:Other" }));

        // A file that cannot be renamed (gone underneath) is a failure, not a rename.
        cShow* renamed = Manager().FindShow(SHOW_LOCATION_UNIT, "New");
        QVERIFY(QFile::remove(UnitFile("New.tar.bz2")));
        vxtest::cReportCapture reports;
        QCOMPARE(Manager().RenameShow(renamed, "Again"), int(cShowManager::RENAME_FAILED));
        QVERIFY(reports.HasError(QStringLiteral("Show \"New\" could not be renamed")));
        QVERIFY(!QFile::exists(UnitFile("Again.tar.bz2")));
    }

    void unfinishedSavesAreRemovedAtTheNextStart()
    {
        // What a run that ended during a save leaves, beside a finished show and other files.
        const QStringList kept { "Gig.tar.bz2", "Notes.part", "Gig.tar.part" };
        for (const QString& name : kept + QStringList { "Gig.tar.bz2.part", "Late.tar.bz2.part" })
            QVERIFY(WriteAll(UnitFile(name), "x"));
        QVERIFY(WriteAll(USBFolder() + "VessmarkDravo/Shows/Stick.tar.bz2.part", "x"));
        PlugInUSB();
        vxshowtest::cTestShowServices::Destroy();
        vxshowtest::cTestShowServices::Create();
        QStringList left = QDir(GetShowsFolder()).entryList(QDir::Files);
        left.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(left, expected);
        QVERIFY(!QFile::exists(USBFolder() + "VessmarkDravo/Shows/Stick.tar.bz2.part"));
        QCOMPARE(Names(Manager().GetShows()), QStringList({ "1:Gig" }));
    }

    // The show page copies on a pool thread; the lists are rebuilt on the GUI thread afterwards.
    void copyToTheUSBDriveFromAPoolThread()
    {
        QVERIFY(WriteAll(UnitFile("Gig.tar.bz2"), "gig"));
        PlugInUSB();
        cShow* gig = Manager().FindShow(SHOW_LOCATION_UNIT, "Gig");
        QSignalSpy changed(&Manager(), &cShowManager::ShowsChanged);
        int result = -1;
        std::unique_ptr<QThread> pool(QThread::create([&] { result = Manager().CopyShow(gig, SHOW_LOCATION_USB); }));
        pool->start();
        QVERIFY(pool->wait(10000));
        QCOMPARE(result, int(cShowManager::SHOW_COPY_SUCCESS));
        const QString copy = USBFolder() + "VessmarkDravo/Shows/Gig.tar.bz2";
        QCOMPARE(ReadAll(copy), QByteArray("gig"));
        QVERIFY(vxshowtest::WaitFor([&] { return changed.count() > 0; }));
        QCOMPARE(Names(Manager().GetShows()), QStringList({ "1:Gig", "2:Gig" }));

        // Copying again finds the name taken and copies nothing.
        QVERIFY(WriteAll(UnitFile("Gig.tar.bz2"), "changed"));
        Manager().RefreshShowLists();
        QCOMPARE(Manager().CopyShow(Manager().FindShow(SHOW_LOCATION_UNIT, "Gig"), SHOW_LOCATION_USB),
                 cShowManager::SHOW_COPY_NAME_EXISTS);
        QCOMPARE(ReadAll(copy), QByteArray("gig"));
        QCOMPARE(QDir(USBFolder() + "VessmarkDravo/Shows").entryList(QDir::Files), QStringList({ "Gig.tar.bz2" }));
    }

    // The drive's shows folder swapped for a link between the copy and its rename: the copy is put
    // in place in the folder it was made in, and nothing where the link leads is renamed.
    void aCopyStaysInTheFolderItWasMadeIn()
    {
        QVERIFY(WriteAll(UnitFile("Gig.tar.bz2"), "gig"));
        const QString elsewhere = mFixture->Path() + "/elsewhere";
        QVERIFY(WriteAll(elsewhere + "/Gig.tar.bz2.part", "someone else's file"));
        PlugInUSB();
        const QString shows = USBFolder() + "VessmarkDravo/Shows";
        QVERIFY(QDir().mkpath(shows));
        int swaps = 0;
        cShowManager::SetCopyRenameHook([&](const QString&) {
            ++swaps;
            QVERIFY(QFile::rename(shows, shows + ".moved"));
            QVERIFY(QFile::link(elsewhere, shows));
        });
        const auto result = Manager().CopyShow(Manager().FindShow(SHOW_LOCATION_UNIT, "Gig"), SHOW_LOCATION_USB);
        cShowManager::SetCopyRenameHook(nullptr);
        QCOMPARE(swaps, 1);
        QVERIFY(QFileInfo(shows).isSymLink());
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList({ "Gig.tar.bz2.part" }));
        QCOMPARE(ReadAll(elsewhere + "/Gig.tar.bz2.part"), QByteArray("someone else's file"));
        QCOMPARE(result, cShowManager::SHOW_COPY_SUCCESS);
        QCOMPARE(QDir(shows + ".moved").entryList(QDir::Files | QDir::Hidden), QStringList({ "Gig.tar.bz2" }));
        QCOMPARE(ReadAll(shows + ".moved/Gig.tar.bz2"), QByteArray("gig"));
    }

    // A show of that name made at the destination between the check and the rename (another copy,
    // a peer): a copy that was not to replace a show leaves it and says the name is taken.
    void aCopyNeverReplacesAShowMadeMeanwhile()
    {
        QVERIFY(WriteAll(UnitFile("Gig.tar.bz2"), "gig"));
        PlugInUSB();
        const QString shows = USBFolder() + "VessmarkDravo/Shows";
        cShowManager::SetCopyRenameHook([&](const QString& target) { QVERIFY(WriteAll(target, "other gig")); });
        const auto result = Manager().CopyShow(Manager().FindShow(SHOW_LOCATION_UNIT, "Gig"), SHOW_LOCATION_USB);
        cShowManager::SetCopyRenameHook(nullptr);
        QCOMPARE(ReadAll(shows + "/Gig.tar.bz2"), QByteArray("other gig"));
        QCOMPARE(QDir(shows).entryList(QDir::Files | QDir::Hidden), QStringList({ "Gig.tar.bz2" }));
        QCOMPARE(result, cShowManager::SHOW_COPY_NAME_EXISTS);
    }

    void removeOfAShowWhoseFileIsGone()
    {
        QVERIFY(WriteAll(UnitFile("Gig.tar.bz2"), "x"));
        QVERIFY(WriteAll(UnitFile("Keep.tar.bz2"), "x"));
        Manager().RefreshShowLists();
        QVERIFY(QFile::remove(UnitFile("Gig.tar.bz2")));
        QSignalSpy changed(&Manager(), &cShowManager::ShowsChanged);
        vxtest::cReportCapture reports;
        Manager().RemoveShow(Manager().FindShow(SHOW_LOCATION_UNIT, "Gig"));
        QCOMPARE(changed.count(), 1);
        const QStringList errors = vxshowtest::ErrorsBesidesSeeks(reports);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(Names(Manager().GetShows()), QStringList({ "1:Keep" }));
        Manager().RemoveShow(Manager().FindShow(SHOW_LOCATION_UNIT, "Keep"));
        QVERIFY(!QFile::exists(UnitFile("Keep.tar.bz2")));
        QCOMPARE(Names(Manager().GetShows()), QStringList());
    }

    // A show file whose name is in bytes the local 8-bit encoding cannot read ("Gig\xA4", a
    // Latin-1 name from elsewhere) reads back as "Gig\uFFFD", the name of another show's file: it is
    // not listed, so that no recall, removal, overwrite or copy of it reaches that other show, and
    // it stays on disk as it is.
    void aShowWhoseNameDoesNotLeadBackToItsFileIsNotListed()
    {
        const QString lookalike = QStringLiteral(u"Gig\uFFFD");
        QVERIFY(WriteAll(UnitFile(lookalike + ".tar.bz2"), "lookalike"));
        QVERIFY(WriteAll(UnitFile("Plain.tar.bz2"), "plain"));
        const QByteArray unreadable = QFile::encodeName(GetShowsFolder()) + QByteArray("Gig\xA4.tar.bz2");
        {
            const int descriptor = ::open(unreadable.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(descriptor >= 0);
            QCOMPARE(::write(descriptor, "latin", 5), ssize_t(5));
            ::close(descriptor);
        }
        Manager().RefreshShowLists();
        QCOMPARE(Names(Manager().GetShows()), QStringList({ "1:" + lookalike, "1:Plain" }));

        Manager().RemoveShow(Manager().FindShow(SHOW_LOCATION_UNIT, lookalike));
        QVERIFY(!QFile::exists(UnitFile(lookalike + ".tar.bz2")));
        QCOMPARE(Names(Manager().GetShows()), QStringList({ "1:Plain" }));
        struct stat status {};
        QCOMPARE(::stat(unreadable.constData(), &status), 0);
        QCOMPARE(qint64(status.st_size), qint64(5));
        // The fixture's folder is removed by names read back, which cannot reach this one.
        QCOMPARE(::unlink(unreadable.constData()), 0);
    }

    void descriptorsAreNamedAfterTheirFileAndSortIgnoringCase()
    {
        QCOMPARE(cShow(QFileInfo("/a.b.c/Gig.tar.bz2"), SHOW_LOCATION_UNIT).GetName(), QString("Gig"));
        std::vector<cShow> shows { cShow(QFileInfo("/s/beta.tar.bz2"), SHOW_LOCATION_UNIT),
                                   cShow(QFileInfo("/s/Alpha.tar.bz2"), SHOW_LOCATION_UNIT),
                                   cShow(QFileInfo("/s/gamma.tar.bz2"), SHOW_LOCATION_UNIT) };
        std::sort(shows.begin(), shows.end());
        QCOMPARE(shows[0].GetName() + shows[1].GetName() + shows[2].GetName(), QString("Alphabetagamma"));
    }
};

VX_TEST_CLASS(tst_ShowLists)

} // namespace tst_showlists

#include "tst_showlists.moc"
