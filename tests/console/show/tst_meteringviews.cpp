// The metering views member: the data folder's view files go into the show (sub-folders do not),
// and a recall ends once every custom metering manager has read its view, after the new mixer
// configuration when it changes.
#include "console/show/meteringviewsarchiverrestorer.h"
#include "console/show/showmemberservices.h"
#include "console/show/showtesthelpers.h"
#include "net/services/datafolders.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_meteringviews {

using vxshowtest::ReadAll;
using vxshowtest::WriteAll;

// A custom metering manager's recall: reads its file "Custom<n>.dat" when ready.
class cFakeRecaller : public cMeteringViewRecaller
{
    Q_OBJECT

public:
    // The index counts from 0 and the file names from 1: index 0 reads Custom1.dat and index 3
    // reads Custom4.dat.
    explicit cFakeRecaller(int index)
        : mFile(QStringLiteral("Custom%1.dat").arg(index + 1))
    {
    }
    // An unchanged configuration makes the fake ready at once; a changed one leaves it waiting for
    // ConfigurationArrived(). The folder flag is cleared so that a later recall cannot read from
    // the folder of an earlier one.
    void PrepareShowRecall(bool changed) override
    {
        mRecalling = true;
        mReady = !changed;
        mHaveFolder = false;
    }
    // The folder and the readiness may come in either order. Whichever comes second starts the
    // read, here or in ConfigurationArrived().
    void RestoreFromShow(QDir folder) override
    {
        mFolder = folder;
        mHaveFolder = true;
        if (mReady)
            Read();
    }
    bool IsRecallingShow() const override { return mRecalling; }
    void ConfigurationArrived()
    {
        mReady = true;
        if (mHaveFolder)
            Read();
    }

    // Empty until a read has taken place, and also after a read whose file was missing.
    QByteArray mRead;

private:
    // The flag falls before the signal goes out, so a listener that asks IsRecallingShow() in its
    // slot already finds this recaller finished.
    void Read()
    {
        mRead = ReadAll(mFolder.filePath(mFile));
        mRecalling = false;
        emit ShowRecalled();
    }

    QString mFile;
    QDir mFolder;
    bool mRecalling = false;
    bool mReady = false;
    bool mHaveFolder = false;
};

class tst_MeteringViews : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<vxtest::cTemporaryDataTree> mTree;
    std::unique_ptr<QTemporaryDir> mShow;
    std::vector<std::unique_ptr<cFakeRecaller>> mRecallers;

private slots:
    void init()
    {
        mTree = std::make_unique<vxtest::cTemporaryDataTree>();
        mShow = std::make_unique<QTemporaryDir>();
        QList<cMeteringViewRecaller*> recallers;
        for (int index = 0; index < 4; ++index) {
            mRecallers.push_back(std::make_unique<cFakeRecaller>(index));
            recallers << mRecallers.back().get();
        }
        cShowMemberServices::SetMeteringViewRecallers(recallers);
    }
    void cleanup()
    {
        // The services were given plain pointers to objects owned by mRecallers, so they are
        // handed an empty list before those objects are destroyed.
        cShowMemberServices::SetMeteringViewRecallers({});
        mRecallers.clear();
        mShow.reset();
        mTree.reset();
    }

    void viewsTravelWithTheShow_data()
    {
        QTest::addColumn<bool>("configurationChanged");
        QTest::newRow("same configuration") << false;
        QTest::newRow("changed configuration") << true;
    }
    void viewsTravelWithTheShow()
    {
        QFETCH(bool, configurationChanged);
        const QDir views(GetMeteringViewsFolder());
        QVERIFY(WriteAll(views.filePath("Custom1.dat"), "one"));
        QVERIFY(WriteAll(views.filePath("Custom3.dat"), "three"));
        // This fills the gap between Custom1 and Custom3 from a sub-folder, so a copy that went
        // into sub-folders, or flattened them, would show.
        QVERIFY(WriteAll(views.filePath("Old/Custom2.dat"), "old"));
        cMeteringViewsArchiverRestorer member(nullptr);
        member.Archive(QDir(mShow->path()));
        const QDir saved(mShow->path() + "/MeteringViews");
        // Folders are listed as well as files, so even an empty Old folder in the show would fail
        // the comparison.
        QCOMPARE(saved.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({ "Custom1.dat", "Custom3.dat" }));

        QSignalSpy complete(&member, &cArchiverRestorerBase::RestoreComplete);
        member.RestoreStarting(configurationChanged);
        QVERIFY(!member.WasRestoreSuccessful());
        member.Restore(QDir(mShow->path()), 8);
        // With an unchanged configuration all four fakes have already read their files inside
        // Restore(), yet the completion must not be told from within that call; it arrives later
        // through the event loop.
        QCOMPARE(complete.count(), 0);
        if (configurationChanged) {
            // Gives a completion that comes too early the time to show itself before the
            // configuration arrives.
            QTest::qWait(20);
            QCOMPARE(complete.count(), 0);
            QCOMPARE(mRecallers[0]->mRead, QByteArray());
            for (auto& recaller : mRecallers)
                recaller->ConfigurationArrived();
        }
        QVERIFY(complete.wait(2000));
        // One more turn of the event loop, to catch a completion told twice, for instance once for
        // each recaller.
        QTest::qWait(20);
        QCOMPARE(complete.count(), 1);
        QVERIFY(member.WasRestoreSuccessful());
        QCOMPARE(mRecallers[0]->mRead, QByteArray("one"));
        QCOMPARE(mRecallers[1]->mRead, QByteArray()); // its manager reports the missing file itself
        QCOMPARE(mRecallers[2]->mRead, QByteArray("three"));
    }

    // The view files are the program's own: one that is a link is not followed into the show, and
    // the save fails instead of lacking it; the plain files beside it are still copied.
    void aLinkedViewFailsTheSave()
    {
        const QDir views(GetMeteringViewsFolder());
        QVERIFY(WriteAll(views.filePath("Custom1.dat"), "one"));
        QTemporaryDir elsewhere;
        QVERIFY(WriteAll(elsewhere.filePath("Other.dat"), "someone else's file"));
        // The target is an ordinary readable file, so copying it would succeed if the link were
        // followed.
        QVERIFY(QFile::link(elsewhere.filePath("Other.dat"), views.filePath("Custom2.dat")));
        cMeteringViewsArchiverRestorer member(nullptr);
        vxtest::cReportCapture reports;
        member.Archive(QDir(mShow->path()));
        QVERIFY(member.HasArchiveFailed());
        QVERIFY(reports.HasError("Metering view Custom2.dat not saved with the show"));
        const QDir saved(mShow->path() + "/MeteringViews");
        QCOMPARE(ReadAll(saved.filePath("Custom1.dat")), QByteArray("one"));
        QVERIFY(!QFileInfo::exists(saved.filePath("Custom2.dat")));
    }

    void recallWithoutManagersEndsAtOnce()
    {
        cShowMemberServices::SetMeteringViewRecallers({});
        cMeteringViewsArchiverRestorer member(nullptr);
        member.RestoreStarting(false);
        member.Restore(QDir(mShow->path()), 8);
        // No recaller will ever signal here, so success has to be set by the time Restore()
        // returns, without an event loop.
        QVERIFY(member.WasRestoreSuccessful());
    }
};

VX_TEST_CLASS(tst_MeteringViews)
} // namespace tst_meteringviews
#include "tst_meteringviews.moc"
