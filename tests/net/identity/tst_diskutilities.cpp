// Folder removal (whole trees, parents left empty up to the data root, links never followed,
// failures reported) and free disk space.
#include "net/identity/diskutilities.h"
#include "net/services/datafolders.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tst_diskutilities {

void WriteFile(const QString& path, const QByteArray& data = "data")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Makes a folder refuse the removal of its entries for the lifetime of the guard: the immutable
// flag where the file system and the privileges allow it, otherwise no write permission.
class cLockedFolder
{
public:
    explicit cLockedFolder(const QString& path)
        : mPath(QFile::encodeName(path))
    {
        const int fd = ::open(mPath.constData(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            int flags = 0;
            if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags |= FS_IMMUTABLE_FL;
                mImmutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            ::close(fd);
        }
        if (!mImmutable)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~cLockedFolder() { Unlock(); }

    void Unlock()
    {
        if (mImmutable) {
            const int fd = ::open(mPath.constData(), O_RDONLY | O_DIRECTORY);
            if (fd >= 0) {
                int flags = 0;
                if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                    flags &= ~FS_IMMUTABLE_FL;
                    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
                }
                ::close(fd);
            }
            mImmutable = false;
        }
        QFile::setPermissions(QString::fromLocal8Bit(mPath), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // True when an entry really cannot be created (or removed) inside.
    bool Holds() const
    {
        const QByteArray probe = mPath + "/.probe";
        const int fd = ::open(probe.constData(), O_CREAT | O_WRONLY, 0600);
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(probe.constData());
        return false;
    }

private:
    QByteArray mPath;
    bool mImmutable = false;
};

class tst_DiskUtilities : public QObject
{
    Q_OBJECT

private slots:
    // Files, hidden files and nested empty folders go; the parents left empty go too, but the
    // data root stays, and a parent that still holds something stays.
    void removesTreeAndEmptyParentsUpToTheRoot()
    {
        QTemporaryDir temporary;
        const QString root = temporary.path() + "/root";
        const QString tree = root + "/a/b/tree";
        WriteFile(tree + "/file.dat");
        WriteFile(tree + "/.hidden");
        WriteFile(tree + "/sub/deeper/file.txt");
        QVERIFY(QDir().mkpath(tree + "/empty/emptier"));
        WriteFile(root + "/keep.txt");
        vxtest::cReportCapture capture;

        RecursivelyRemoveDirectory(tree, root);
        QVERIFY(!QFileInfo::exists(tree));
        QVERIFY(!QFileInfo::exists(root + "/a"));
        QVERIFY(QFileInfo::exists(root + "/keep.txt"));

        // The root itself stays even when it ends up empty.
        QFile::remove(root + "/keep.txt");
        WriteFile(root + "/x/y/z.dat");
        RecursivelyRemoveDirectory(root + "/x/y", root + "/");
        QVERIFY(!QFileInfo::exists(root + "/x"));
        QVERIFY(QFileInfo(root).isDir());

        // A parent with other entries stays.
        WriteFile(root + "/p/q/file");
        WriteFile(root + "/p/other");
        RecursivelyRemoveDirectory(root + "/p/q", root);
        QVERIFY(!QFileInfo::exists(root + "/p/q"));
        QVERIFY(QFileInfo::exists(root + "/p/other"));

        // Without a root no parent goes.
        WriteFile(root + "/m/n/file");
        RecursivelyRemoveDirectory(root + "/m/n", QString());
        QVERIFY(!QFileInfo::exists(root + "/m/n"));
        QVERIFY(QFileInfo(root + "/m").isDir());

        RecursivelyRemoveDirectory(root + "/does/not/exist", root);
        QVERIFY(capture.Errors().isEmpty());
    }

    // Links in the tree are removed as links: their targets outside the tree stay untouched.
    void neverFollowsSymlinks()
    {
        QTemporaryDir temporary;
        const QString outside = temporary.path() + "/outside";
        WriteFile(outside + "/precious/file.dat");
        WriteFile(outside + "/single.dat");
        const QString tree = temporary.path() + "/root/tree";
        WriteFile(tree + "/own.dat");
        QVERIFY(QFile::link(outside + "/precious", tree + "/folder-link"));
        QVERIFY(QFile::link(outside + "/single.dat", tree + "/file-link"));
        QVERIFY(QFile::link(temporary.path() + "/missing", tree + "/broken-link"));
        QVERIFY(QFile::link(outside, temporary.path() + "/root/tree-link"));
        vxtest::cReportCapture capture;

        RecursivelyRemoveDirectory(tree, temporary.path() + "/root");
        QVERIFY(!QFileInfo::exists(tree));
        QVERIFY(!QFileInfo(tree + "/broken-link").isSymLink());
        QVERIFY(QFileInfo::exists(outside + "/precious/file.dat"));
        QVERIFY(QFileInfo::exists(outside + "/single.dat"));

        // The path itself is a link: only the link goes.
        RecursivelyRemoveDirectory(temporary.path() + "/root/tree-link", temporary.path() + "/root");
        QVERIFY(!QFileInfo(temporary.path() + "/root/tree-link").isSymLink());
        QVERIFY(QFileInfo::exists(outside + "/precious/file.dat"));
        QVERIFY(QFileInfo(temporary.path() + "/root").isDir());
        QVERIFY(capture.Errors().isEmpty());
    }

    // A file that cannot be removed is reported, the rest of the tree still goes, and each folder
    // that still holds something is reported.
    void failuresAreReportedAndTheWalkGoesOn()
    {
        QTemporaryDir temporary;
        const QString tree = temporary.path() + "/tree";
        WriteFile(tree + "/keep/locked.dat");
        WriteFile(tree + "/other.txt");
        WriteFile(tree + "/.hidden");
        QVERIFY(QDir().mkpath(tree + "/empty"));
        cLockedFolder lock(tree + "/keep");
        if (!lock.Holds())
            QSKIP("the file system lets this user remove anything");
        vxtest::cReportCapture capture;

        RecursivelyRemoveDirectory(tree, temporary.path());
        lock.Unlock();
        QCOMPARE(capture.CountErrors("Unable to remove file: " + tree + "/keep/locked.dat"), 1);
        QCOMPARE(capture.CountErrors("Unable to remove directory: " + tree + "/keep"), 1);
        QCOMPARE(capture.CountErrors("Unable to remove directory: " + tree + "\t"), 1);
        QCOMPARE(capture.Errors().size(), 3);
        QVERIFY(QFileInfo::exists(tree + "/keep/locked.dat"));
        QVERIFY(!QFileInfo::exists(tree + "/other.txt"));
        QVERIFY(!QFileInfo::exists(tree + "/.hidden"));
        QVERIFY(!QFileInfo::exists(tree + "/empty"));
    }

    // With one argument the walk up stops at the program's data folder.
    void stopsAtTheDataFolder()
    {
        const QString data = GetDataFolder();
        const QString library = data + "Libraries/Mine/Set";
        WriteFile(library + "/Library.dat");
        RecursivelyRemoveDirectory(library);
        QVERIFY(!QFileInfo::exists(data + "Libraries"));
        QVERIFY(QFileInfo(data).isDir());

        // Outside the program's folders nothing above the path goes.
        QTemporaryDir temporary;
        WriteFile(temporary.path() + "/one/two/file");
        RecursivelyRemoveDirectory(temporary.path() + "/one/two");
        QVERIFY(!QFileInfo::exists(temporary.path() + "/one/two"));
        QVERIFY(QFileInfo(temporary.path() + "/one").isDir());
    }

    void freeDiskSpace()
    {
        QTemporaryDir temporary;
        QVERIFY(GetFreeDiskSpace(temporary.path()) > 0);
        const float fraction = GetFreeDiskSpaceFraction(temporary.path());
        QVERIFY(fraction > 0.0f);
        QVERIFY(fraction <= 1.0f);
        QCOMPARE(GetFreeDiskSpace(QStringLiteral("/no/such/volume/anywhere")), qint64(0));
        QCOMPARE(GetFreeDiskSpaceFraction(QStringLiteral("/no/such/volume/anywhere")), 0.0f);
        SyncFileSystem();
    }
};

VX_TEST_CLASS(tst_DiskUtilities)

} // namespace tst_diskutilities

#include "tst_diskutilities.moc"
