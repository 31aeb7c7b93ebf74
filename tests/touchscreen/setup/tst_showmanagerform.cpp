// The show manager page over the real show manager (shows in a temporary data tree, a USB folder
// plugged in by the file manager's probe): the two lists and the enabling of their buttons, the
// store, rename and info popups, stores started elsewhere said on the page, copies (also over an
// existing show, which is replaced only by a complete copy), a recall ending with "Show
// Recalled", recall failures ending busy, and a show that vanished before its answer.
#include "console/show/showtesthelpers.h"
#include "net/files/filemanager.h"
#include "support/artworkfonts.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/setup/setuptesthelpers.h"
#include "touchscreen/forms/setup/showmanagerform.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formholder.h"
#include "ui/framework/formhostinterface.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/rownametesthelpers.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui/widgets/styledpanel.h"
#include "ui_showmanagerform.h"

#include <QSignalSpy>
#include <QTest>
#include <optional>

namespace tst_showmanagerform {

using setuptest::cQuietHost;
using setuptest::PopupText;
using setuptest::Rows;

using vxshowtest::cShowFixture;
using vxshowtest::ReadAll;
using vxshowtest::WriteAll;

// Drives the real page by emitting its buttons' signals and reads the outcome from the popup on
// display, the lists and the files on disk. A test usually writes its show files first, builds the
// page with MakePage, picks a row with Select, emits Released on a button, then compares Displayed
// and clears the popup with Answer. Work that runs on after the click is waited for with QTRY
// checks or WaitFor, which must pass before files or lists are looked at. init and cleanup give
// every test its own data tree and host, so no show carries over.
class tst_ShowManagerForm : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cShowFixture> mFixture;
    // The recall tests read its mBusy flag to see when the page holds the screen busy and when it
    // lets go.
    std::unique_ptr<setuptest::cEditorTouchScreenHost> mHost;
    // Lives as long as the test object and is declared before mHolder, which takes its address, so
    // it is destroyed after it.
    cQuietHost mQuietHost;
    // Not deleted through this pointer: cleanup resets the holder and then sets it to null. It is
    // null until MakePage runs, so Ui, Select, Displayed and Answer may be called only after that.
    cShowManagerForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;

    cShowManager& Manager() { return cShowFixture::Manager(); }
    Ui::cShowManagerForm& Ui() { return *mPage->GetUi(); }
    // No separator is put between folder and name, so this relies on GetShowsFolder ending with a
    // slash. "Gig" gives the shows folder plus "Gig.tar.bz2"; the file need not exist.
    QString UnitFile(const QString& name) const { return GetShowsFolder() + name + ".tar.bz2"; }
    QString USBFolder() const { return mFixture->Path() + "/usb/"; }
    QString USBFile(const QString& name) const { return USBFolder() + "VessmarkDravo/Shows/" + name + ".tar.bz2"; }
    // Returns once the probe has reported the drive, waiting up to 5 seconds, and then runs the
    // pending events so that an already built page can react. Files may be put on the drive before
    // or after the call, as WriteAll works on the folder itself.
    void PlugInUSB()
    {
        QVERIFY(QDir().mkpath(USBFolder()));
        cFileManager::Instance()->SetUSBPaths(USBFolder(), USBFolder());
        QVERIFY(vxshowtest::WaitFor([] { return cFileManager::Instance()->IsUSBPresent(); }, 5000));
        QCoreApplication::processEvents();
    }
    // The manager reads the folders before the page is built, so shows written before this call
    // are in the lists from the start. The page must be in its holder before the form is
    // activated.
    void MakePage()
    {
        Manager().RefreshShowLists();
        mPage = new cShowManagerForm(nullptr, &Manager());
        mHolder = std::make_unique<cFormHolder>(&mQuietHost, mPage);
        mHolder->ActivateForm();
    }
    // A name that is not listed gives index -1, so the show has to be in the list by now. The
    // page's handler is then called directly, so the buttons and the remembered show follow the
    // new row before the next click.
    void Select(cListboxWidget* list, const QString& name)
    {
        list->SetSelectedIndex(static_cast<int>(Rows(list).indexOf(name)), true);
        mPage->ShowListSelectedItemChanged();
    }
    // The popup as "title / text", or "(none)" when no popup is up.
    QString Displayed() const { return PopupText(mPage->GetDisplayedPopup()); }
    // Result 0 accepts a question or closes a message; result 1 declines a question.
    void Answer(eMessageResult result) { setuptest::AnswerDisplayed(mPage, result); }
    // Sets the text and emits the keyboard's result itself instead of pressing keys. The check
    // comes first, so a keyboard that is missing or not open ends the helper before it is used.
    void TypeInto(cKeyboardForm* keyboard, const QString& text)
    {
        QVERIFY(keyboard && keyboard->IsOpen());
        keyboard->SetText(text);
        emit keyboard->KeyboardResult(keyboard, eMessageResult(0));
    }

private slots:
    void initTestCase() { cImageManager::Instance(); }
    void init()
    {
        mFixture = std::make_unique<cShowFixture>();
        QVERIFY(mFixture->IsValid());
        mHost = std::make_unique<setuptest::cEditorTouchScreenHost>();
    }
    // The order matters: the holder and its page go while the host and the manager's data tree
    // still exist, and the fixture, which owns the temporary folder, goes last.
    void cleanup()
    {
        mHolder.reset();
        mPage = nullptr;
        mHost.reset();
        // The file manager is a single instance shared by the tests, so a path left set would
        // still be there when the next test starts.
        cFileManager::Instance()->ClearUSBPaths();
        mFixture.reset();
    }

    void ListsFollowTheDrive()
    {
        // Plain text is enough here, as listing and copying a show do not unpack it. Only the
        // tests that recall successfully need a real archive.
        QVERIFY(WriteAll(UnitFile("Gig"), "gig"));
        QVERIFY(WriteAll(GetFactoryShowsFolder() + "Default.tar.bz2", "factory"));
        // Already in the folder before the drive is plugged in, so the empty USB list below shows
        // that the page waits for the probe and not just for the file.
        QVERIFY(WriteAll(USBFile("Stick"), "stick"));
        MakePage();
        // Factory and user shows share one list: "Default" comes from the factory folder and "Gig"
        // from the shows folder.
        QCOMPARE(Rows(Ui().mSBCShowsList), QStringList({ "Default", "Gig" }));
        QCOMPARE(Rows(Ui().mUSBShowsList), QStringList());
        QCOMPARE(Ui().mUSBShowsPanel->GetTitle(), QStringLiteral("USB - Unplugged"));
        QVERIFY(!Ui().mCopyToUSBButton->isEnabled());
        QVERIFY(!Ui().mCopyToSBCButton->isEnabled());
        QVERIFY(!Ui().mUSBRecallButton->isEnabled());
        // Storing a new show needs neither a drive nor a selected row.
        QVERIFY(Ui().mArchiveNewShowButton->isEnabled());
        QCOMPARE(Ui().mCopyToSBCButton->GetLabelText(), QStringLiteral("<< Copy To Editor"));

        PlugInUSB();
        QTRY_COMPARE(Rows(Ui().mUSBShowsList), QStringList({ "Stick" }));
        QCOMPARE(Ui().mUSBShowsPanel->GetTitle(), QStringLiteral("USB Shows"));
        // No row was selected by the test, so plugging in the drive is by itself enough to enable
        // the copy.
        QVERIFY(Ui().mCopyToUSBButton->isEnabled());
    }

    // On the page at its real size: a show named with the 16 characters the keyboard takes, of the
    // widest letter, and a longer name of a show file on the drive show whole; a short one as it is.
    void LongShowNamesShowWhole()
    {
        // Loaded before the page is built, because the checks below depend on how wide the text is
        // drawn.
        vxtest::LoadArtworkFonts();
        const QString widest(16, QChar(0xC6));
        // 28 characters, well past the 16 of the keyboard: such a name can only come from a file
        // put on the drive.
        const QString festival = QStringLiteral("FESTIVAL MAIN STAGE SATURDAY");
        QVERIFY(WriteAll(UnitFile(widest), "wide"));
        QVERIFY(WriteAll(UnitFile("Gig"), "gig"));
        QVERIFY(WriteAll(USBFile(festival), "long"));
        PlugInUSB();
        MakePage();
        // The name widths are measured against the laid out list, so the holder is sized and
        // really shown first.
        mHolder->resize(780, 460);
        mHolder->show();
        QVERIFY(QTest::qWaitForWindowExposed(mHolder.get()));
        QCOMPARE(Rows(Ui().mSBCShowsList), (QStringList { "Gig", widest }));
        QCOMPARE(Rows(Ui().mUSBShowsList), QStringList { festival });
        // Pins the room the names have: the limits below hold for a list of this width.
        QCOMPARE(Ui().mSBCShowsList->width(), 265);
        // Row 1, because "Gig" sorts before a name starting with U+00C6. The long names must come
        // out between 0 and 100, so narrowed yet whole, while the short one at row 0 must give
        // exactly 100.
        const int wide = liststest::WholeNameWidth(*Ui().mSBCShowsList, 1);
        const int drive = liststest::WholeNameWidth(*Ui().mUSBShowsList, 0);
        QVERIFY2(wide > 0 && wide < 100, qPrintable(QString::number(wide)));
        QVERIFY2(drive > 0 && drive < 100, qPrintable(QString::number(drive)));
        QCOMPARE(liststest::WholeNameWidth(*Ui().mSBCShowsList, 0), 100);
    }

    void FactoryShowRecallsAndCopiesOnly()
    {
        QVERIFY(WriteAll(GetFactoryShowsFolder() + "Default.tar.bz2", "factory"));
        PlugInUSB();
        MakePage();
        Select(Ui().mSBCShowsList, "Default");
        QVERIFY(Ui().mSBCRecallButton->isEnabled());
        QVERIFY(Ui().mSBCInfoButton->isEnabled());
        // The factory show cannot be changed in place, so the three buttons that would do so stay
        // off while recall, info and copy remain.
        for (QWidget* off : std::initializer_list<QWidget*> { Ui().mSBCDeleteButton, Ui().mSBCRenameButton,
                                                               Ui().mSBCUpdateButton })
            QVERIFY(!off->isEnabled());
        // isHidden is used because the holder is never shown in this test: isVisible would be
        // false for every widget and prove nothing.
        QVERIFY(Ui().mSBCDeleteIcon->isHidden());
        // Emitting the signal goes past the disabled button, so this checks that the handler
        // itself refuses a factory show and asks nothing.
        emit Ui().mSBCDeleteButton->Released();
        QCOMPARE(mPage->GetDisplayedPopup(), nullptr);

        emit Ui().mCopyToUSBButton->Released();
        // Read before the event loop runs again, so the popup must be up as soon as the click
        // returns.
        QCOMPARE(Displayed(), QStringLiteral("Copy / Copying show - do not remove USB"));
        QTRY_VERIFY(!mPage->IsCopying());
        QCOMPARE(ReadAll(USBFile("Default")), QByteArray("factory"));
        QTRY_COMPARE(Rows(Ui().mUSBShowsList), QStringList({ "Default" }));
        QCOMPARE(mPage->GetDisplayedPopup(), nullptr);
    }

    // Three rounds over the same pair of files: the question declined, the copy accepted but
    // failing, and the copy accepted and completed. The drive must hold "old gig" after the first
    // two and "new gig" only after the third.
    void CopyOverAShowReplacesItOnlyWhenComplete()
    {
        QVERIFY(WriteAll(UnitFile("Gig"), "new gig"));
        QVERIFY(WriteAll(USBFile("Gig"), "old gig"));
        PlugInUSB();
        MakePage();
        Select(Ui().mSBCShowsList, "Gig");
        emit Ui().mCopyToUSBButton->Released();
        // The question is put only after the first attempt has ended, so each round waits here
        // before answering and again after it.
        QTRY_VERIFY(!mPage->IsCopying());
        QCOMPARE(Displayed(), QStringLiteral("Overwrite? / Overwrite existing show.\nContinue?"));
        Answer(eMessageResult(1));
        QCOMPARE(ReadAll(USBFile("Gig")), QByteArray("old gig"));

        // A copy that fails leaves the old show as it was and says so.
        Select(Ui().mSBCShowsList, "Gig");
        emit Ui().mCopyToUSBButton->Released();
        QTRY_VERIFY(!mPage->IsCopying());
        // Puts a folder where the copy wants its ".part" file. The entry inside keeps it from
        // being removed as an empty folder. It is made after the question came up, so it is the
        // accepted copy that fails.
        QVERIFY(QDir().mkpath(USBFile("Gig") + ".part/blocker"));
        Answer(eMessageResult(0));
        QTRY_VERIFY(!mPage->IsCopying());
        QCOMPARE(Displayed(), QStringLiteral("Error / Error copying show"));
        QCOMPARE(ReadAll(USBFile("Gig")), QByteArray("old gig"));
        Answer(eMessageResult(0));

        // With the obstacle gone the same steps succeed, which shows that the failed round left
        // nothing behind that stops a later copy.
        QVERIFY(QDir(USBFile("Gig") + ".part").removeRecursively());
        Select(Ui().mSBCShowsList, "Gig");
        emit Ui().mCopyToUSBButton->Released();
        QTRY_VERIFY(!mPage->IsCopying());
        Answer(eMessageResult(0));
        QTRY_VERIFY(!mPage->IsCopying());
        QCOMPARE(ReadAll(USBFile("Gig")), QByteArray("new gig"));
        QCOMPARE(mPage->GetDisplayedPopup(), nullptr);
    }

    void StoreRenameAndInfoPopups()
    {
        // The size is chosen for the info popup at the end: 1536 / 1024 = 1.5, shown as "1.5KB".
        QVERIFY(WriteAll(UnitFile("Gig"), QByteArray(1536, 'x')));
        MakePage();
        emit Ui().mArchiveNewShowButton->Released();
        // Keyboard 2 is the one for storing a new show; keyboard 0, further down, is the one for
        // renaming.
        TypeInto(mPage->GetKeyboard(2), "Gig");
        QCOMPARE(Displayed(), QStringLiteral("Overwrite? / Overwrite existing show.\nContinue?"));
        Answer(eMessageResult(1));
        QCOMPARE(ReadAll(UnitFile("Gig")), QByteArray(1536, 'x'));

        emit Ui().mArchiveNewShowButton->Released();
        TypeInto(mPage->GetKeyboard(2), QString());
        QCOMPARE(Displayed(), QStringLiteral("Empty Name / Please enter a name"));
        Answer(eMessageResult(0));

        Select(Ui().mSBCShowsList, "Gig");
        emit Ui().mSBCRenameButton->Released();
        // Renaming a show to the name it already has is refused like any other name in use.
        TypeInto(mPage->GetKeyboard(0), "Gig");
        QCOMPARE(Displayed(), QStringLiteral("Error Renaming / Show already exists"));
        Answer(eMessageResult(0));

        Select(Ui().mSBCShowsList, "Gig");
        emit Ui().mSBCInfoButton->Released();
        const QString info = Displayed();
        // Only the start is compared, as the modification time that follows differs from run to
        // run.
        QVERIFY2(info.startsWith("User Show Info / Show Name: Gig\nShow Size: 1.5KB\nLast Modified: "), qPrintable(info));
    }

    void RefusedStoreEndsWithAnError()
    {
        MakePage();
        // Keeps the manager busy: nothing waits for this store to end, so the one typed in below
        // meets a running one and is refused.
        QVERIFY(Manager().ArchiveShow("Running", SHOW_LOCATION_UNIT));
        vxtest::cReportCapture reports;
        emit Ui().mArchiveNewShowButton->Released();
        TypeInto(mPage->GetKeyboard(2), "Second");
        QCOMPARE(Displayed(), QStringLiteral("Error / Show could not be stored"));
        // The first store has to end before cleanup removes the folder it writes to.
        QVERIFY(vxshowtest::WaitFor([&] { return !Manager().IsBusy(); }));
        QVERIFY(!QFile::exists(UnitFile("Second")));
    }

    // A save the page did not start (the show manager's own caller, another page) ends on it as
    // its own do: "Show Stored" for a show written whole, listed at once; "Error" for one that
    // failed, never "Show Stored".
    void StoresStartedElsewhereAreSaid_data()
    {
        // Both starters are crossed with both outcomes. The expected popup depends on diskFull
        // alone, not on who started the save.
        QTest::addColumn<bool>("fromAnotherPage");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("said");
        const QString stored = QStringLiteral("Show Stored / Store complete");
        const QString failed = QStringLiteral("Error / Show could not be stored");
        QTest::newRow("by the show manager's caller") << false << false << stored;
        QTest::newRow("by another page") << true << false << stored;
        QTest::newRow("by the show manager's caller, failed") << false << true << failed;
        QTest::newRow("by another page, failed") << true << true << failed;
    }
    void StoresStartedElsewhereAreSaid()
    {
        QFETCH(bool, fromAnotherPage);
        QFETCH(bool, diskFull);
        QFETCH(QString, said);
        // Built before the save starts, as it is the page that watches and has to hear of the end.
        MakePage();
        std::unique_ptr<cFormHolder> otherHolder;
        cShowManagerForm* other = nullptr;
        if (fromAnotherPage) {
            // A second page over the same manager, in its own holder, so that the first one sees a
            // store it did not ask for.
            other = new cShowManagerForm(nullptr, &Manager());
            otherHolder = std::make_unique<cFormHolder>(&mQuietHost, other);
            otherHolder->ActivateForm();
        }
        vxtest::cReportCapture reports;
        {
            // Small files are written: the save starts, and fails when the archive is packed.
            std::optional<vxtest::cFileSizeLimit> full;
            // The limit is in bytes and applies only to the failing rows. The optional is
            // destroyed with the block, so the limit is lifted before the files are checked.
            if (diskFull)
                full.emplace(rlim_t(100));
            if (other != nullptr) {
                emit other->GetUi()->mArchiveNewShowButton->Released();
                TypeInto(other->GetKeyboard(2), "Elsewhere");
                QCOMPARE(PopupText(other->GetDisplayedPopup()), QStringLiteral("Storing Show / Please wait..."));
            } else {
                QVERIFY(Manager().ArchiveShow("Elsewhere", SHOW_LOCATION_UNIT));
            }
            // While the save runs, only the page that started it shows a popup.
            QCOMPARE(mPage->GetDisplayedPopup(), nullptr);
            QTRY_COMPARE_WITH_TIMEOUT(Displayed(), said, 15000);
            // Waited for inside the block, so that the limit stays in force until the save has
            // really ended.
            QVERIFY(vxshowtest::WaitFor([&] { return !Manager().IsBusy(); }));
        }
        if (other != nullptr)
            QCOMPARE(PopupText(other->GetDisplayedPopup()), said);
        // A failed store must leave neither a file nor a row; a good one must be listed without a
        // refresh by the test.
        QCOMPARE(QFile::exists(UnitFile("Elsewhere")), !diskFull);
        QCOMPARE(Rows(Ui().mSBCShowsList).contains("Elsewhere"), !diskFull);
        Answer(eMessageResult(0));
        QCOMPARE(mPage->GetDisplayedPopup(), nullptr);
    }

    // Store Show over an existing show on a disk that takes no file past a size: the user is told
    // the show could not be stored, the old archive stays as it was, and it still recalls.
    void StoreOnAFullDiskKeepsTheOldShow_data()
    {
        // 0 and 100 are used as they are. -1 only marks the last row: the test replaces it with a
        // limit worked out from the stored show.
        QTest::addColumn<qint64>("limit");
        QTest::newRow("no byte") << qint64(0);
        QTest::newRow("small files only") << qint64(100);
        QTest::newRow("all but the archive") << qint64(-1);
    }
    void StoreOnAFullDiskKeepsTheOldShow()
    {
        QFETCH(qint64, limit);
        // A real store rather than a few written bytes, since this show has to recall at the end
        // of the test.
        QVERIFY(Manager().ArchiveShow("Gig", SHOW_LOCATION_UNIT));
        QVERIFY(vxshowtest::WaitFor([&] { return !Manager().IsBusy(); }));
        const QByteArray before = ReadAll(UnitFile("Gig"));
        QVERIFY(vxshowtest::ReadTestArchive(UnitFile("Gig")).mContents.contains("Show/Version.dat"));
        if (limit < 0) {
            // Room for the largest of the show's files but not for its archive. The archive's size
            // varies by a few bytes from one save to the next (its compression), so a limit just
            // below the old archive's size let a new one a little smaller be written.
            for (const QByteArray& content : vxshowtest::ReadTestArchive(UnitFile("Gig")).mContents)
                limit = std::max(limit, qint64(content.size()));
            // Demands a clear gap, so that small changes in compression cannot let the new archive
            // fit. With a largest file of 4000 bytes the limit is 4000 and the old archive must be
            // over 6000.
            QVERIFY2(limit * 3 / 2 < before.size(), "the archive should be well larger than any of its files");
        }
        MakePage();
        emit Ui().mArchiveNewShowButton->Released();
        TypeInto(mPage->GetKeyboard(2), "Gig");
        QCOMPARE(Displayed(), QStringLiteral("Overwrite? / Overwrite existing show.\nContinue?"));
        vxtest::cReportCapture reports;
        {
            // Set only once the question is up, so it bears on the accepted store and not on the
            // setup, and lifted before the recall, which has files to write.
            const vxtest::cFileSizeLimit full(static_cast<rlim_t>(limit));
            Answer(eMessageResult(0));
            QTRY_COMPARE_WITH_TIMEOUT(Displayed(), QStringLiteral("Error / Show could not be stored"), 15000);
            QVERIFY(vxshowtest::WaitFor([&] { return !Manager().IsBusy(); }));
        }
        QCOMPARE(ReadAll(UnitFile("Gig")), before);
        // Hidden files are listed too, so a temporary file left by the failed store would show up
        // here.
        QCOMPARE(QDir(GetShowsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({ "Gig.tar.bz2" }));
        Answer(eMessageResult(0));

        Select(Ui().mSBCShowsList, "Gig");
        emit Ui().mSBCRecallButton->Released();
        // Accepts the question whether to overwrite the current settings; the recall starts only
        // after that.
        Answer(eMessageResult(0));
        QTRY_COMPARE_WITH_TIMEOUT(Displayed(), QStringLiteral("Show Recalled / Recall complete"), 15000);
        Answer(eMessageResult(0));
        QVERIFY(vxshowtest::WaitFor([&] { return !Manager().IsBusy(); }));
        QCOMPARE(Manager().GetCurrentShow().GetName(), QStringLiteral("Gig"));
    }

    void RecallFailuresEndBusy()
    {
        // Listed like any show, as the list does not look inside the file; it fails only when it
        // is unpacked.
        QVERIFY(WriteAll(UnitFile("Broken"), "not an archive"));
        MakePage();
        Select(Ui().mSBCShowsList, "Broken");
        emit Ui().mSBCRecallButton->Released();
        QCOMPARE(Displayed(), QStringLiteral("Recall? / This will overwrite all current settings.\nContinue?"));
        vxtest::cReportCapture reports;
        Answer(eMessageResult(0));
        // Shown first; the recall itself starts from the event loop.
        QCOMPARE(Displayed(), QStringLiteral("Recalling Show / Please wait..."));
        // No unpacking error may have been reported yet, which proves that the progress popup came
        // before the work.
        QCOMPARE(reports.CountErrors("could not be unpacked"), 0);
        QTRY_COMPARE(Displayed(), QStringLiteral("Error / Failed to extract show file"));
        // After a failure the busy state is already over while the error is still displayed. After
        // a good recall it lasts until "Show Recalled" is answered.
        QVERIFY(!mHost->mBusy);
    }

    void RecallOfAStoredShowEndsWithShowRecalled()
    {
        QVERIFY(Manager().ArchiveShow("Gig", SHOW_LOCATION_UNIT));
        QVERIFY(vxshowtest::WaitFor([&] { return !Manager().IsBusy(); }));
        QVERIFY(QFile::exists(UnitFile("Gig")));
        MakePage();
        Select(Ui().mSBCShowsList, "Gig");
        emit Ui().mSBCRecallButton->Released();
        Answer(eMessageResult(0));
        QCOMPARE(Displayed(), QStringLiteral("Recalling Show / Please wait..."));
        // Busy from the recall's start until the show is in and its values linked; "OK" ends it.
        QTRY_COMPARE_WITH_TIMEOUT(Displayed(), QStringLiteral("Show Recalled / Recall complete"), 15000);
        QVERIFY(mHost->mBusy);
        Answer(eMessageResult(0));
        QVERIFY(!mHost->mBusy);
        // The host's busy state and the manager's are separate, so the manager is waited for
        // before its current show is read.
        QVERIFY(vxshowtest::WaitFor([&] { return !Manager().IsBusy(); }));
        QCOMPARE(Manager().GetCurrentShow().GetName(), QStringLiteral("Gig"));
    }

    // A show whose libraries are refused at its recall ends with an error that names them.
    void RecallSaysWhatWasNotRecalled()
    {
        // Two libraries with the same name "Vox" and type GATE, differing only in their value.
        // Written before the store, so that the archive carries both and the recall has to refuse
        // the second.
        QVERIFY(WriteAll(GetLibraryFile(), vxshowtest::VersionLine(1) + "[Library]\nVox\nGATE\n1,\n\n"
                                                                         "[Library]\nVox\nGATE\n2,\n\n"));
        QVERIFY(Manager().ArchiveShow("Gig", SHOW_LOCATION_UNIT));
        QVERIFY(vxshowtest::WaitFor([&] { return !Manager().IsBusy(); }));
        MakePage();
        Select(Ui().mSBCShowsList, "Gig");
        emit Ui().mSBCRecallButton->Released();
        Answer(eMessageResult(0));
        QTRY_COMPARE_WITH_TIMEOUT(Displayed(),
                                  QStringLiteral("Error / Show Gig not fully recalled. Not recalled:\n"
                                                 "library \"Vox\" (GATE): a second one of that name and type"),
                                  15000);
        QVERIFY(!mHost->mBusy);
    }

    void RecallOfAVanishedShowIsReported()
    {
        QVERIFY(WriteAll(UnitFile("Gig"), "gig"));
        MakePage();
        Select(Ui().mSBCShowsList, "Gig");
        emit Ui().mSBCRecallButton->Released();
        // Removed while the question is open: the page has accepted the selection, but the file is
        // gone before the answer.
        QVERIFY(QFile::remove(UnitFile("Gig")));
        // Re-read elsewhere (another page): the remembered show is looked up again.
        QSignalSpy changed(&Manager(), &cShowManager::ShowsChanged);
        // Drops "Gig" from the manager's lists while the question still stands, so the answer has
        // to look the show up again and cannot rely on the row or on an older entry.
        Manager().RefreshShowLists();
        // The page rebuilt its lists; the confirmation is still displayed.
        vxtest::cReportCapture reports;
        Answer(eMessageResult(0));
        QTRY_COMPARE(Displayed(), QStringLiteral("Error / Show no longer exists"));
        QVERIFY(reports.HasError("Show \"Gig\" is no longer listed"));
        QVERIFY(!mHost->mBusy);
    }
};

// Enters the class in the test registry. The .moc file is included at the end because a Q_OBJECT
// class defined in a source file needs its generated code in the same unit.
VX_TEST_CLASS(tst_ShowManagerForm)

} // namespace tst_showmanagerform

#include "tst_showmanagerform.moc"
