// Stores the user starts that the disk does not take (a full disk, a read-only folder): the
// preferences and a user profile each say so in plain words through the store notice, and the
// file keeps what it held. A store the disk takes says nothing.
#include "net/files/filestesthelpers.h"
#include "net/files/preferencesmanager.h"
#include "net/files/storenotice.h"
#include "net/files/userprofilemanager.h"
#include "support/nettesthelpers.h"
#include "support/nopermissionoverride.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_storenotice {

enum eDisk
{
    DISK_WRITABLE,
    DISK_FULL,
    DISK_READ_ONLY_FOLDER
};

// One store of each kind: the file it writes, and the store itself (run while the disk is as the
// row asks).
struct sStoreKind
{
    QString mFile;
    // The lambdas put here capture locals of the test by reference, so a store must not be run
    // after that test function has returned.
    std::function<void()> mStore;
};

class tst_StoreNotice : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<vxfilestest::cTemporaryDataTree> mTree;

private slots:
    void init()
    {
        mTree = std::make_unique<vxfilestest::cTemporaryDataTree>();
        QVERIFY(mTree->IsValid());
    }
    void cleanup() { mTree.reset(); }

    void aStoreTheDiskDoesNotTakeIsSaid_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("disk");
        QTest::addColumn<QString>("title"); // empty: nothing said
        for (const char* kind : { "preferences", "user profile" }) {
            // Wrapping the literal in a QByteArray compares the text; comparing two const char
            // pointers would compare addresses.
            const QString title = kind == QByteArray("preferences") ? QStringLiteral("Preferences Not Stored")
                                                                    : QStringLiteral("User Profile Not Stored");
            QTest::addRow("%s, written", kind) << kind << int(DISK_WRITABLE) << QString();
            QTest::addRow("%s, full disk", kind) << kind << int(DISK_FULL) << title;
            QTest::addRow("%s, read-only folder", kind) << kind << int(DISK_READ_ONLY_FOLDER) << title;
        }
    }
    void aStoreTheDiskDoesNotTakeIsSaid()
    {
        QFETCH(QString, kind);
        QFETCH(int, disk);
        QFETCH(QString, title);

        // Declared before the managers, so it is destroyed after them.
        vxtest::cTestRuntime runtime;
        cPreferencesManager preferences;
        cUserProfileManager profiles;
        sStoreKind store;
        if (kind == QLatin1String("preferences")) {
            store.mFile = GetPreferencesFile();
            // Flipping the flag guarantees that the new content differs from the stored one;
            // setting a fixed value might change nothing.
            store.mStore = [&] { preferences.SetShowRTAPeakBand(!preferences.GetShowRTAPeakBand()); };
        } else {
            store.mFile = cUserProfileManager::GetUserProfileFileName(3);
            // A profile is stored by sending its message to the manager's own handle. Drain
            // delivers it before the lambda returns, so the write happens while the disk is still
            // restricted.
            store.mStore = [&] {
                cUserProfile profile = profiles.GetUserProfile(3);
                profile.SetName("Monitor Eng");
                profile.SetComment(QByteArray(100, 'c').constData());
                cVXNetMessage message;
                profile.ToMessage(message);
                message.SetConnectionId(0);
                message.SetDestination(profiles.GetHandle());
                message.SetMethod(MethodOf(cParameterIndex(3)));
                runtime.Post(message);
                runtime.Drain();
            };
        }
        runtime.Drain();
        const QByteArray before = vxfilestest::ReadAll(store.mFile);
        // An empty file would make the limit below zero bytes and the later comparison with the
        // old content meaningless.
        QVERIFY(!before.isEmpty());
        const QString folder = QFileInfo(store.mFile).path();

        // Attached only after the start-up messages are drained, so the counts belong to the one
        // store under test.
        QSignalSpy said(&cStoreNotice::Instance(), &cStoreNotice::NotStored);
        vxtest::cReportCapture reports;
        {
            std::unique_ptr<vxtest::cFileSizeLimit> full;
            std::unique_ptr<vxtest::cNoPermissionOverride> obeyPermissions;
            // Half the present size lets a write of similar length start and then break off: with
            // a file of 200 bytes the limit is 100.
            if (disk == DISK_FULL)
                full = std::make_unique<vxtest::cFileSizeLimit>(before.size() / 2);
            if (disk == DISK_READ_ONLY_FOLDER) {
                // Without the owner's write permission files in the folder can still be read, but
                // none can be created, renamed or removed there.
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
                obeyPermissions = std::make_unique<vxtest::cNoPermissionOverride>();
            }
            store.mStore();
            obeyPermissions.reset();
            // Restored on every row, since a folder without write permission could not be emptied
            // when cleanup() removes the tree. The size limit ends with this block, before the
            // checks run.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }

        if (title.isEmpty()) {
            QCOMPARE(said.count(), 0);
            // The changed content proves that the store really ran, so the silence means success
            // and not that nothing was attempted.
            QVERIFY(vxfilestest::ReadAll(store.mFile) != before);
            return;
        }
        QCOMPARE(said.count(), 1);
        // The signal carries the title first and the explanation second.
        QCOMPARE(said.at(0).at(0).toString(), title);
        const QString text = said.at(0).at(1).toString();
        QVERIFY2(text.contains(QStringLiteral("could not be written to the disk (full or read only)")), qPrintable(text));
        // The old file is whole, with nothing beside it.
        QCOMPARE(vxfilestest::ReadAll(store.mFile), before);
        // Hidden files are included because a leftover temporary file may have a name that starts
        // with a dot.
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString& file : files)
            QVERIFY2(!file.contains(QLatin1Char('~')) && !file.endsWith(QLatin1String(".tmp")) && !file.contains(".XX"),
                     qPrintable(file));
        QVERIFY(reports.HasError(QStringLiteral("Cannot write: ") + store.mFile));
    }
};

VX_TEST_CLASS(tst_StoreNotice)

} // namespace tst_storenotice

#include "tst_storenotice.moc"
