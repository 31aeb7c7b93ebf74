// The quick names and their show member on a real "ChannelQuickName.dat": a first start writes 15
// empty names, only real changes are written and announced, unusable files are rewritten from the
// names held, and a show restore announces its changes once.
#include "console/show/quicknamearchiverrestorer.h"
#include "console/show/quicknamemanager.h"
#include "model/audio/namecolourmanager.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_quicknames {

using vxtest::ReadAll;
using vxtest::WriteAll;

// Drives the quick name manager through its single instance and compares its data file byte for
// byte with the text built here: a version line, then one Latin-1 name on each line. Every test
// has its own data tree, and cleanup destroys the manager, so the next first call of Instance()
// starts from the file then on disk. A test that needs a prepared file therefore writes it before
// that call. The show member is checked through the same file, saved into a show and brought back.
QByteArray QuickNameFile(const QStringList& names, int version = 1)
{
    QByteArray text = "{START_VX_VERSION}" + QByteArray::number(version) + "{END_VX_VERSION}\n";
    for (const QString& name : names)
        text += name.toLatin1() + "\n";
    return text;
}

QStringList EmptyNames(int count = cQuickNameManager::kNumberOfQuickNames)
{
    return QStringList(count, QString());
}

class tst_QuickNames : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<vxtest::cTemporaryDataTree> mTree;

    // Asked for anew at each call, because the folder belongs to the tree of the running test.
    QString DataFile() const { return GetQuickNameFolder() + "ChannelQuickName.dat"; }

private slots:
    void init()
    {
        mTree = std::make_unique<vxtest::cTemporaryDataTree>();
        QVERIFY(mTree->IsValid());
    }
    void cleanup()
    {
        // The manager goes first, while the folder that holds its file still exists.
        cQuickNameManager::DestroyInstance();
        mTree.reset();
    }

    void firstStartWritesFifteenEmptyNames()
    {
        cQuickNameManager* manager = cQuickNameManager::Instance();
        QCOMPARE(manager->GetQuickNames(QUICK_NAME_CHANNEL), EmptyNames());
        QCOMPARE(ReadAll(DataFile()), QuickNameFile(EmptyNames()));
        QCOMPARE(cQuickNameManager::Instance(), manager);
    }

    void onlyChangesAreWrittenAndAnnounced()
    {
        cQuickNameManager* manager = cQuickNameManager::Instance();
        QSignalSpy changed(manager, &cQuickNameManager::QuickNamesChanged);
        // Index 14 is the last of the 15 names, and 15, used further down, is the first one out of
        // range.
        manager->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "Vox", 14);
        QCOMPARE(changed.count(), 1);
        QStringList names = EmptyNames();
        names[14] = "Vox";
        QCOMPARE(ReadAll(DataFile()), QuickNameFile(names));

        // The file is changed behind the manager's back, so any write would replace this text.
        // Setting the name already held must leave it alone.
        QVERIFY(WriteAll(DataFile(), "untouched"));
        manager->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "Vox", 14);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(ReadAll(DataFile()), QByteArray("untouched"));

        vxtest::cReportCapture reports;
        manager->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "Gtr", 15);
        QCOMPARE(manager->GetQuickNameAtIndex(QUICK_NAME_CHANNEL, 15), QString());
        // One report comes from the refused set and one from the get just above, which answers
        // with an empty name.
        QCOMPARE(reports.CountErrors("Invalid quick name index"), 2);
        manager->SetQuickNameAtIndex(static_cast<eQuickNameType>(1), "Gtr", 0);
        QVERIFY(reports.HasError("Unknown Quick Name type"));
        QCOMPARE(changed.count(), 1);
        // An unknown type is still answered with a list of the full length.
        QCOMPARE(manager->GetQuickNames(static_cast<eQuickNameType>(1)).size(), 15);
    }

    void unusableFilesAreRewrittenFromTheNamesHeld_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The counts 14 and 16 lie on either side of the valid 15. The names are all x, so a
        // single one taken over from a refused file would differ from the empty names expected.
        QTest::newRow("14 lines") << QuickNameFile(QStringList(14, "x"));
        QTest::newRow("16 lines") << QuickNameFile(QStringList(16, "x"));
        // The number of lines is right here, so only the version can be the reason for the
        // refusal.
        QTest::newRow("version 2") << QuickNameFile(QStringList(15, "x"), 2);
        QTest::newRow("no version line") << QByteArray("x\n").repeated(15);
    }
    void unusableFilesAreRewrittenFromTheNamesHeld()
    {
        QFETCH(QByteArray, file);
        QVERIFY(WriteAll(DataFile(), file));
        cQuickNameManager* manager = cQuickNameManager::Instance();
        QCOMPARE(manager->GetQuickNames(QUICK_NAME_CHANNEL), EmptyNames());
        QCOMPARE(ReadAll(DataFile()), QuickNameFile(EmptyNames()));
    }

    // A quick name names a channel: a longer line gives the channel name's characters only.
    // Hostile name files: names longer than a channel name are cut to its eight (Latin-1)
    // characters with one report for the file; the other names are read as they are.
    void namesLongerThanAChannelNameAreCut_data()
    {
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<int>("reports");
        QStringList huge = EmptyNames();
        huge[3] = QString(1000000, 'Q');
        // The name after the huge one shows that the rest of the long line is skipped and not read
        // as further names.
        huge[4] = QStringLiteral("Kick");
        QStringList expected = huge;
        expected[3] = QString(cNameColourManager::kNameLength, 'Q');
        QTest::newRow("a name of a million characters") << huge << expected << 1;
        QStringList many = EmptyNames();
        QStringList cut = EmptyNames();
        // The even indexes 0 to 14 give eight long names, yet one report is expected for the whole
        // file.
        for (int i = 0; i < cQuickNameManager::kNumberOfQuickNames; i += 2) {
            many[i] = QStringLiteral("Gr\u00fcn-Kan\u00e4le %1").arg(i);
            // For index 0 the 13 characters of "Grün-Kanäle 0" become "Grün-Kan". The limit counts
            // characters: counted in UTF-8 bytes, the two-byte ü would cost one letter more.
            cut[i] = many[i].left(cNameColourManager::kNameLength);
        }
        many[1] = QStringLiteral("\u00c9tage");
        cut[1] = many[1];
        QTest::newRow("every other name too long, Latin-1") << many << cut << 1;
        QStringList exact = EmptyNames();
        // Eight characters are still allowed, so no report is due; 0xFF is the highest Latin-1
        // character.
        exact[0] = QString(cNameColourManager::kNameLength, QChar(0xFF));
        QTest::newRow("names of exactly eight characters") << exact << exact << 0;
    }
    void namesLongerThanAChannelNameAreCut()
    {
        QFETCH(QStringList, written);
        QFETCH(QStringList, read);
        QFETCH(int, reports);
        // Capturing starts before the first call of Instance(), since the file is read, and its
        // long names reported, during that call.
        vxtest::cReportCapture capture;
        QVERIFY(WriteAll(DataFile(), QuickNameFile(written)));
        QCOMPARE(cQuickNameManager::Instance()->GetQuickNames(QUICK_NAME_CHANNEL), read);
        QCOMPARE(capture.CountErrors(QStringLiteral("Quick names: ")), reports);
        // The total equals the count of quick name reports, so no other error came with them.
        QCOMPARE(capture.Errors().size(), reports);
    }

    void showRoundTripAnnouncesItsChangesOnce()
    {
        cQuickNameManager* manager = cQuickNameManager::Instance();
        manager->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "Kick", 0);
        QTemporaryDir show;
        cQuickNameArchiverRestorer member(nullptr);
        member.Archive(QDir(show.path()));
        QCOMPARE(ReadAll(show.filePath("QuickName/ChannelQuickName.dat")), ReadAll(DataFile()));

        QSignalSpy changed(manager, &cQuickNameManager::QuickNamesChanged);
        manager->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "Snare", 0);
        manager->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "Hat", 1);
        manager->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "Tom", 2);
        // The three changes made after the save have told their own signals; clearing them leaves
        // the restore's alone to be counted.
        changed.clear();
        member.Restore(QDir(show.path()), 8);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(manager->GetQuickNameAtIndex(QUICK_NAME_CHANNEL, 0), QString("Kick"));
        // This name was empty when the show was saved, so the restore has to clear it: the show's
        // names replace those held and are not merged with them.
        QCOMPARE(manager->GetQuickNameAtIndex(QUICK_NAME_CHANNEL, 1), QString());
        QCOMPARE(ReadAll(DataFile()), ReadAll(show.filePath("QuickName/ChannelQuickName.dat")));

        // A show without the section keeps the names.
        QTemporaryDir empty;
        member.Restore(QDir(empty.path()), 8);
        // The count is still the one from the first restore, so a show without names announces
        // nothing.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(manager->GetQuickNameAtIndex(QUICK_NAME_CHANNEL, 0), QString("Kick"));
    }
};

VX_TEST_CLASS(tst_QuickNames)

} // namespace tst_quicknames

#include "tst_quicknames.moc"
