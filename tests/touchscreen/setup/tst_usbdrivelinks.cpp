// A USB drive whose folders become links while the editor runs, over the real show and library
// manager pages, their managers and the file manager's probe: a folder swapped for a link to an
// outside folder between the plug and "Copy To USB >>" takes no show and no library there (the
// pages say the copy failed), and once the probe sees the link the drive is not used and the user
// is told once.
#include "console/show/showtesthelpers.h"
#include "net/files/filemanager.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"
#include "support/testregistry.h"
#include "touchscreen/setup/setuptesthelpers.h"
#include "touchscreen/forms/setup/librarymanagerform.h"
#include "touchscreen/forms/setup/showmanagerform.h"
#include "ui/framework/formholder.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_librarymanagerform.h"
#include "ui_showmanagerform.h"

#include <QTest>

namespace tst_usbdrivelinks {

using setuptest::cQuietHost;
using setuptest::PopupText;
using setuptest::Rows;

using vxshowtest::cShowFixture;
using vxshowtest::ReadAll;
using vxshowtest::SnapshotTree;
using vxshowtest::WriteAll;

class tst_USBDriveLinks : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cShowFixture> mFixture;
    std::unique_ptr<setuptest::cEditorTouchScreenHost> mHost;
    cQuietHost mShowsScreen;
    cQuietHost mLibrariesScreen;
    cShowManagerForm* mShowsPage = nullptr;
    cLibraryManagerForm* mLibrariesPage = nullptr;
    std::unique_ptr<cFormHolder> mShowsHolder;
    std::unique_ptr<cFormHolder> mLibrariesHolder;

    QString Drive() const { return mFixture->Path() + QStringLiteral("/usb"); }
    QString Outside() const { return mFixture->Path() + QStringLiteral("/outside"); }
    Ui::cShowManagerForm& Shows() { return *mShowsPage->GetUi(); }
    Ui::cLibraryManagerForm& Libraries() { return *mLibrariesPage->GetUi(); }

private slots:
    void initTestCase() { cImageManager::Instance(); }
    void init()
    {
        ResetOwnFileRefusals();
        mFixture = std::make_unique<cShowFixture>(false);
        QVERIFY(mFixture->IsValid());
        QVERIFY(WriteAll(GetLibraryFile(), cFile::VersionLine(1).toLatin1() + "\n[Library]\namp\nGATE\n1,2,\n\n"));
        QVERIFY(WriteAll(GetShowsFolder() + QStringLiteral("Gig.tar.bz2"), "gig"));
        vxshowtest::cTestShowServices::Create();
        mHost = std::make_unique<setuptest::cEditorTouchScreenHost>();
    }
    void cleanup()
    {
        mShowsHolder.reset();
        mLibrariesHolder.reset();
        mShowsPage = nullptr;
        mLibrariesPage = nullptr;
        cFileManager::Instance()->ClearUSBPaths();
        mHost.reset();
        mFixture.reset();
        ResetOwnFileRefusals();
    }

    void aFolderSwappedForALinkBetweenPlugAndCopyTakesNothingThere_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<bool>("libraries");
        QTest::newRow("the drive's own folder") << "VessmarkDravo" << true << true;
        QTest::newRow("its shows folder") << "VessmarkDravo/Shows" << true << false;
        QTest::newRow("its libraries folder") << "VessmarkDravo/Libraries" << false << true;
    }
    void aFolderSwappedForALinkBetweenPlugAndCopyTakesNothingThere()
    {
        QFETCH(QString, folder);
        QFETCH(bool, shows);
        QFETCH(bool, libraries);
        // The drive as it is plugged in: its folders real, its library file made by the editor.
        QVERIFY(QDir().mkpath(Drive() + QStringLiteral("/VessmarkDravo/Shows")));
        QVERIFY(QDir().mkpath(Drive() + QStringLiteral("/VessmarkDravo/Libraries")));
        cFileManager::Instance()->SetUSBPaths(Drive(), Drive());
        QVERIFY(vxshowtest::WaitFor([] { return cFileManager::Instance()->IsUSBPresent(); }, 5000));
        QVERIFY(QFile::exists(Drive() + QLatin1Char('/') + GetUSBLibraryFile()));
        cShowManager& showManager = cShowFixture::Manager();
        cLibraryManager* libraryManager = vxshowtest::cTestShowServices::Existing()->GetLibraryManager();
        showManager.RefreshShowLists();
        mShowsPage = new cShowManagerForm(nullptr, &showManager);
        mShowsHolder = std::make_unique<cFormHolder>(&mShowsScreen, mShowsPage);
        mShowsHolder->ActivateForm();
        mLibrariesPage = new cLibraryManagerForm(nullptr, libraryManager);
        mLibrariesHolder = std::make_unique<cFormHolder>(&mLibrariesScreen, mLibrariesPage);
        mLibrariesHolder->ActivateForm();
        QCOMPARE(Shows().mUSBShowsPanel->GetTitle(), QStringLiteral("USB Shows"));
        QCOMPARE(Libraries().mUSBLibrariesPanel->GetTitle(), QStringLiteral("USB Libraries"));

        // The folder becomes a link to an outside folder that looks the same, before the next probe.
        const QString linked = Drive() + QLatin1Char('/') + folder;
        QVERIFY(QDir().mkpath(Outside()));
        if (folder == QLatin1String("VessmarkDravo")) {
            QVERIFY(QDir().mkpath(Outside() + QStringLiteral("/Shows")));
            QVERIFY(QDir().mkpath(Outside() + QStringLiteral("/Libraries")));
            QVERIFY(QFile::copy(Drive() + QLatin1Char('/') + GetUSBLibraryFile(), Outside() + "/Libraries/Library.dat"));
        } else if (folder.endsWith(QLatin1String("Libraries"))) {
            QVERIFY(QFile::copy(Drive() + QLatin1Char('/') + GetUSBLibraryFile(), Outside() + "/Library.dat"));
        }
        const QMap<QString, QByteArray> outsideBefore = SnapshotTree(Outside());
        QVERIFY(QFile::rename(linked, linked + QStringLiteral(".real")));
        QVERIFY(QFile::link(Outside(), linked));

        // Copy To USB >> on the library manager page (it returns once the file is written).
        Libraries().mSBCLibrariesList->SetSelectedIndex(0, true);
        mLibrariesPage->LibraryListSelectedItemChanged();
        emit Libraries().mCopyToUSBButton->Released();
        const QString libraryPopup = PopupText(mLibrariesPage->GetDisplayedPopup());
        if (libraries) {
            // With the reason: the link.
            QVERIFY2(libraryPopup.startsWith(QStringLiteral("Library Not Stored / The libraries could not be written:")),
                     qPrintable(libraryPopup));
            QVERIFY2(libraryPopup.contains(QStringLiteral("is a link to")), qPrintable(libraryPopup));
            QCOMPARE(Rows(Libraries().mUSBLibrariesList), QStringList());
            setuptest::AnswerDisplayed(mLibrariesPage, eMessageResult(0));
        } else {
            QCOMPARE(libraryPopup, QStringLiteral("(none)"));
            QCOMPARE(Rows(Libraries().mUSBLibrariesList), QStringList({ "amp" }));
        }

        // Copy To USB >> on the show manager page (it copies on a worker).
        Shows().mSBCShowsList->SetSelectedIndex(static_cast<int>(Rows(Shows().mSBCShowsList).indexOf("Gig")), true);
        mShowsPage->ShowListSelectedItemChanged();
        emit Shows().mCopyToUSBButton->Released();
        QTRY_VERIFY(!mShowsPage->IsCopying());
        const QString showPopup = PopupText(mShowsPage->GetDisplayedPopup());
        if (shows) {
            QCOMPARE(showPopup, QStringLiteral("Error / Error copying show"));
            setuptest::AnswerDisplayed(mShowsPage, eMessageResult(0));
        } else {
            QCOMPARE(showPopup, QStringLiteral("(none)"));
            QCOMPARE(ReadAll(Drive() + QLatin1Char('/') + GetUSBShowsFolder() + QStringLiteral("Gig.tar.bz2")),
                     QByteArray("gig"));
        }
        QCOMPARE(SnapshotTree(Outside()), outsideBefore);

        // The probe sees the link: the drive is not used, and that is said once.
        QTRY_COMPARE_WITH_TIMEOUT(Shows().mUSBShowsPanel->GetTitle(), QStringLiteral("USB - Unplugged"),
                                  10 * cFileManager::kUSBProbeIntervalMs);
        QCOMPARE(Libraries().mUSBLibrariesPanel->GetTitle(), QStringLiteral("USB - Unplugged"));
        QTest::qWait(2 * cFileManager::kUSBProbeIntervalMs);
        const QString said = QStringLiteral("The USB folder ") + linked + QStringLiteral(" is a link to ") + Outside();
        QCOMPARE(TakeOwnFileRefusals().filter(said).size(), 1);
        QCOMPARE(SnapshotTree(Outside()), outsideBefore);
    }

    // The shows folder swapped for a link after the plug: the USB list read again before the probe
    // looks (a store, a rename or a copy reads it) lists no show from where the link leads.
    void aShowsFolderSwappedForALinkListsNothingFromThere()
    {
        QVERIFY(WriteAll(Drive() + QStringLiteral("/VessmarkDravo/Shows/Own.tar.bz2"), "own"));
        cFileManager::Instance()->SetUSBPaths(Drive(), Drive());
        QVERIFY(vxshowtest::WaitFor([] { return cFileManager::Instance()->IsUSBPresent(); }, 5000));
        cShowManager& showManager = cShowFixture::Manager();
        showManager.RefreshShowLists();
        mShowsPage = new cShowManagerForm(nullptr, &showManager);
        mShowsHolder = std::make_unique<cFormHolder>(&mShowsScreen, mShowsPage);
        mShowsHolder->ActivateForm();
        QCOMPARE(Rows(Shows().mUSBShowsList), QStringList({ "Own" }));

        QVERIFY(WriteAll(Outside() + QStringLiteral("/Elsewhere.tar.bz2"), "elsewhere"));
        const QString linked = Drive() + QStringLiteral("/VessmarkDravo/Shows");
        QVERIFY(QFile::rename(linked, linked + QStringLiteral(".real")));
        QVERIFY(QFile::link(Outside(), linked));
        showManager.RefreshShowLists();
        QCOMPARE(Rows(Shows().mUSBShowsList), QStringList());
        // A list read says nothing of the link: the probe says it, once.
        QCOMPARE(TakeOwnFileRefusals(), QStringList());
    }
};

VX_TEST_CLASS(tst_USBDriveLinks)

} // namespace tst_usbdrivelinks

#include "tst_usbdrivelinks.moc"
