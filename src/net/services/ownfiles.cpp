/*
 * Opens, reads, writes, copies, renames, removes and lists files by walking the folder path one
 * part at a time from a known base folder, so that a link below the base is refused and not
 * followed. The walk in OwnFilesOpenFolder ends in a folder descriptor, and opening, renaming and
 * removing then act relative to it, so the folder that was checked is the one used. Failures come
 * back as -1 or false with the reason in an optional text. Refusals of a wrong kind of entry are
 * also noted, each text once, in one mutex-guarded state until they are taken. That state also
 * holds the extra base folders, the drive folder and the write hook.
 */
#include "net/services/ownfiles.h"

#include "net/core/errorreport.h"
#include "net/services/editorversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <utility>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The one state shared by all threads. Code that reads or changes a member holds mLock while it
// does so. The lock is not recursive, so nothing that may come back here can be called while it is
// held.
struct sOwnFilesState
{
    QMutex mLock;
    // Kept as they were given and cleaned at each use in OwnFilesBases, whereas mDriveBase is
    // stored already cleaned.
    QStringList mExtraBases;
    QString mDriveBase;
    std::function<void(const QString&)> mWholeWriteHook;
    // Texts that were reported before. They stay here after TakeOwnFileRefusals, so a repeated
    // refusal is silent until it is forgotten or reset.
    QSet<QString> mNoted;
    // Texts noted but not yet taken, in the order they came.
    QStringList mPending;
};

sOwnFilesState& OwnFilesState()
{
    // Made at the first call, which C++ guards against two threads arriving together, so it also
    // works from the start-up code of other static objects.
    static sOwnFilesState state;
    return state;
}

// Paths are built by the program, sometimes with "\\": on this platform that is a separator too.
QString OwnFilesCleanPath(const QString& path)
{
    // fromNativeSeparators leaves "\\" alone where "/" is the native separator, so the next line
    // replaces it in any case.
    QString clean = QDir::fromNativeSeparators(path);
    clean.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A relative path is completed from the current folder, and ".." is resolved by text alone:
    // "/a/b/../c" becomes "/a/c" without a look at the disk. The comparisons with the base folders
    // rely on this form.
    return QDir::cleanPath(QFileInfo(clean).absoluteFilePath());
}

// A base folder: where the walk below starts.
struct sOwnFilesBase
{
    QString mPath;
    // The USB drive folder: taken as the user chose it (a link to the mount point is followed) and
    // never made (a drive that is not there is not created); only what is below it is walked.
    bool mDrive = false;
};

// Built anew at each call, so a change of the extra bases or of the drive folder counts from the
// next open on. It takes the state's lock, so it must not be called with that lock held.
QList<sOwnFilesBase> OwnFilesBases()
{
    const QString organisation = QLatin1Char('/') + QString::fromLatin1(kEditorOrganisationName);
    QList<sOwnFilesBase> bases;
    for (const auto location : { QStandardPaths::GenericDataLocation, QStandardPaths::DocumentsLocation,
                                 QStandardPaths::GenericCacheLocation })
        bases.append({ OwnFilesCleanPath(QStandardPaths::writableLocation(location) + organisation) });
    sOwnFilesState& state = OwnFilesState();
    QMutexLocker locker(&state.mLock);
    for (const QString& extra : state.mExtraBases)
        bases.append({ OwnFilesCleanPath(extra) });
    if (!state.mDriveBase.isEmpty())
        bases.append({ state.mDriveBase, true });
    return bases;
}

bool OwnFilesIsAtOrBelow(const QString& path, const QString& folder)
{
    // The added "/" keeps the comparison to whole folder names: "/data/app2" is not below
    // "/data/app". A folder that already ends with "/", such as the root, is used as it is.
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + '/');
}

// The base folder that holds `folder` (the longest one), or none (an empty path).
sOwnFilesBase OwnFilesBaseFor(const QString& folder)
{
    sOwnFilesBase best;
    for (const sOwnFilesBase& base : OwnFilesBases()) {
        // The strict comparison keeps the first of two equal paths. The drive folder is last in
        // the list, so when it equals another base, that base wins and the stricter rules for it
        // apply.
        if (OwnFilesIsAtOrBelow(folder, base.mPath) && base.mPath.size() > best.mPath.size())
            best = base;
    }
    return best;
}

QString OwnFilesLinkTarget(int folder, const QByteArray& name)
{
    char target[4096];
    // readlinkat writes no terminating zero, so the text is built from the returned length. A
    // target longer than the buffer is cut, which affects only the message.
    const ssize_t length = ::readlinkat(folder, name.constData(), target, sizeof(target) - 1);
    return length < 0 ? QStringLiteral("somewhere else") : QFile::decodeName(QByteArray(target, length));
}

// What an entry of this mode is, as the refusals name it.
const char* OwnFilesKindText(mode_t mode)
{
    if (S_ISREG(mode))
        return "a file";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a link";
}

// "<path> is not a <what> (<what is there> is there): it is not opened."; without the status
// (gone before it could be looked at), only what it is not.
QString OwnFilesNotA(const QString& path, const char* what, const struct stat* status)
{
    if (status == nullptr)
        return QStringLiteral("%1 is not a %2: it is not opened.").arg(path, QLatin1String(what));
    return QStringLiteral("%1 is not a %2 (%3 is there): it is not opened.")
        .arg(path, QLatin1String(what), QLatin1String(OwnFilesKindText(status->st_mode)));
}

// Why the entry `name` of the open folder `folder`, at `path`, cannot be used as `what` (after an
// open that failed with ELOOP, ENOTDIR, EISDIR or ENXIO, or found the wrong type).
QString OwnFilesWrongType(int folder, const QByteArray& name, const QString& path, const char* what)
{
    struct stat status {};
    // The failed open gave only an error number, so the entry itself is looked at again, without
    // following it. It may have gone since, and then the text says only what the entry is not.
    const bool looked = ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (looked && S_ISLNK(status.st_mode))
        return QStringLiteral("%1 is a link to %2. Links are not followed for the program's own files: "
                              "replace the link with a %3.")
            .arg(path, OwnFilesLinkTarget(folder, name), QLatin1String(what));
    return OwnFilesNotA(path, what, looked ? &status : nullptr);
}

// Callers that do not want the reason pass null. An earlier text in `refusal` is overwritten.
void OwnFilesSay(QString* refusal, const QString& text)
{
    if (refusal)
        *refusal = text;
}

// An O_PATH descriptor of `folder`, reached from its base folder without following a link; -1
// with the reason otherwise. `create` makes missing folders.
int OwnFilesOpenFolder(const QString& folder, bool create, QString* refusal, bool* missing)
{
    const sOwnFilesBase base = OwnFilesBaseFor(folder);
    // Without a base the whole folder is opened in one step, and the loop further down has no
    // parts left to walk.
    const QString top = base.mPath.isEmpty() ? folder : base.mPath;
    // O_PATH needs no read permission on the folder itself and is enough for the calls that take a
    // folder descriptor. It does not serve for fsync or for reading entries, so those open "."
    // again below it.
    constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    // A path outside the base folders is taken as it is given up to its last folder, and so is the
    // drive folder.
    const int topFlags = kFolderFlags | (base.mPath.isEmpty() || base.mDrive ? 0 : O_NOFOLLOW);
    int current = ::open(QFile::encodeName(top).constData(), topFlags);
    if (current < 0 && errno == ENOENT && create && !base.mDrive) {
        // The result of mkpath is not needed: the second open tells whether the folder is there
        // now, and applies the same flags to it.
        QDir().mkpath(top);
        current = ::open(QFile::encodeName(top).constData(), topFlags);
    }
    if (current < 0) {
        // Saved at once, because the calls that build the text may change errno. It is set again
        // before returning, since callers choose by it whether to note the refusal.
        const int error = errno;
        if (error == ENOENT) {
            if (missing)
                *missing = true;
            OwnFilesSay(refusal, QStringLiteral("The folder %1 does not exist.").arg(top));
        } else if (error == ELOOP || error == ENOTDIR) {
            const QFileInfo info(top);
            struct stat status {};
            const bool looked = ::lstat(QFile::encodeName(top).constData(), &status) == 0;
            OwnFilesSay(refusal, info.isSymLink()
                            ? QStringLiteral("%1 is a link to %2. Links are not followed for the program's own "
                                             "files: replace the link with a folder.")
                                  .arg(top, info.symLinkTarget())
                            : OwnFilesNotA(top, "folder", looked ? &status : nullptr));
        } else {
            OwnFilesSay(refusal, QStringLiteral("The folder %1 cannot be opened: %2").arg(top, qt_error_string(error)));
        }
        errno = error;
        return -1;
    }
    QString path = top;
    // Only the part below the base is walked. For the base "/data/app" and the folder
    // "/data/app/logs/old", mid() leaves "/logs/old" and the parts are "logs" and "old".
    for (const QString& part : folder.mid(top.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QByteArray name = QFile::encodeName(part);
        path += QLatin1Char('/') + part;
        int next = ::openat(current, name.constData(), kFolderFlags | O_NOFOLLOW);
        if (next < 0 && errno == ENOENT && create) {
            // EEXIST means that someone else made the entry since the open. It is then opened like
            // one made here, and the flags still refuse it if it is a link or a file.
            if (::mkdirat(current, name.constData(), 0777) == 0 || errno == EEXIST)
                next = ::openat(current, name.constData(), kFolderFlags | O_NOFOLLOW);
        }
        if (next < 0) {
            const int error = errno;
            if (error == ENOENT) {
                if (missing)
                    *missing = true;
                OwnFilesSay(refusal, QStringLiteral("The folder %1 does not exist.").arg(path));
            } else if (error == ELOOP || error == ENOTDIR) {
                // This must come before `current` is closed, because the entry is looked up in
                // that folder.
                OwnFilesSay(refusal, OwnFilesWrongType(current, name, path, "folder"));
            } else {
                OwnFilesSay(refusal,
                            QStringLiteral("The folder %1 cannot be opened: %2").arg(path, qt_error_string(error)));
            }
            ::close(current);
            errno = error;
            return -1;
        }
        ::close(current);
        // The parent is closed once its child is open, so one descriptor is left at the end. It
        // belongs to the caller, who must close it.
        current = next;
    }
    return current;
}

// Reads up to `limit` bytes from `file` at its position; the buffer grows with what is read.
QByteArray OwnFilesReadAtMost(int file, qint64 limit)
{
    constexpr qint64 kFirstPiece = 64 * 1024;
    QByteArray bytes;
    qint64 count = 0;
    while (count < limit) {
        // The buffer starts at 64 KiB and doubles, but never passes the limit: with a limit of
        // 100,000 it has 65,536 bytes, then 100,000. A small file therefore costs little memory
        // even under a large limit.
        if (count == bytes.size())
            bytes.resize(static_cast<qsizetype>(qMin(limit, qMax(kFirstPiece, 2 * count))));
        const ssize_t step = ::read(file, bytes.data() + count, static_cast<size_t>(bytes.size() - count));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            break;
        // One read may give less than was asked for, so the loop goes on from here and does not
        // take a short piece for the end.
        count += step;
    }
    bytes.truncate(static_cast<qsizetype>(count));
    return bytes;
}

} // namespace

namespace {

// The file at `path` opened for reading when it holds at most `limit` bytes; -1 otherwise, with
// the reason ("<path> is not <what>: ...").
int OwnFilesOpenWithin(const QString& path, qint64 limit, const char* what, QString* refusal)
{
    // The size is taken from the open descriptor and not from the path, so it belongs to the very
    // file the caller goes on to read.
    const int file = OpenOwnFileDescriptor(path, eOwnFileAccess::Read, refusal);
    if (file < 0)
        return -1;
    struct stat status {};
    ::fstat(file, &status);
    // A file of exactly `limit` bytes is accepted.
    if (status.st_size <= limit)
        return file;
    OwnFilesSay(refusal, QStringLiteral("%1 is not %2: %3 bytes, at most %4 expected")
                             .arg(path, QLatin1String(what))
                             .arg(static_cast<qint64>(status.st_size))
                             .arg(limit));
    ::close(file);
    return -1;
}

} // namespace

bool IsOwnFileRefusal(int error)
{
    // Errors that mean another kind of entry is in the way. ENXIO comes from opening a FIFO for
    // writing that nobody reads, or a socket, and EINVAL is what OpenOwnFileAt sets for a wrong
    // type found after the open. A missing file or a lack of permission is not among them, so it
    // is told to the caller but not noted.
    return error == ELOOP || error == ENOTDIR || error == EISDIR || error == ENXIO || error == EWOULDBLOCK
        || error == EINVAL;
}

// Wraps the walk with what outside callers need: the path is cleaned, and a refusal is noted. A
// missing folder is only flagged in `missing`, as that is an ordinary case. The caller closes the
// returned descriptor.
int OpenOwnFolderDescriptor(const QString& folder, bool create, QString* refusal, bool* missing)
{
    if (missing)
        *missing = false;
    QString reason;
    bool folderMissing = false;
    const int descriptor = OwnFilesOpenFolder(OwnFilesCleanPath(folder), create, &reason, &folderMissing);
    if (descriptor < 0) {
        const int error = errno;
        if (folderMissing) {
            if (missing)
                *missing = true;
        } else if (IsOwnFileRefusal(error)) {
            NoteOwnFileRefusal(reason);
        }
        OwnFilesSay(refusal, reason);
        // Noting and copying the text may have changed errno, and OpenOwnFileDescriptor passes
        // this value on to its own caller.
        errno = error;
    }
    return descriptor;
}

// Opens the last name of `path` inside the open `folder`. The rest of the path serves only the
// messages, so the caller must make sure that the two belong together. `folder` stays open and
// remains the caller's.
int OpenOwnFileAt(int folder, const QString& path, eOwnFileAccess access, QString* refusal, bool* missing)
{
    if (missing)
        *missing = false;
    const QString clean = OwnFilesCleanPath(path);
    const bool create = access == eOwnFileAccess::Create || access == eOwnFileAccess::Replace
        || access == eOwnFileAccess::ReplaceInFolder;
    // O_NOFOLLOW makes the open fail when the name is a link. O_NONBLOCK keeps the open of a FIFO
    // from waiting for its other end, and is taken off again once the file is known to be a plain
    // one.
    int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    switch (access) {
    case eOwnFileAccess::Read:
        flags |= O_RDONLY;
        break;
    case eOwnFileAccess::ReadWrite:
        flags |= O_RDWR;
        break;
    case eOwnFileAccess::Create:
        // Create keeps the content of a file that is already there; only the two Replace kinds
        // empty it.
        flags |= O_RDWR | O_CREAT;
        break;
    case eOwnFileAccess::Replace:
    case eOwnFileAccess::ReplaceInFolder:
        // Emptied below, once it is known to be a plain file.
        flags |= O_WRONLY | O_CREAT;
        break;
    }
    QString reason;
    const QByteArray name = QFile::encodeName(QFileInfo(clean).fileName());
    const int file = ::openat(folder, name.constData(), flags, 0666);
    int error = errno;
    if (file < 0) {
        // ENOENT on an open that may create the file does not mean that the file is missing, so it
        // is reported as a failed open instead.
        if (error == ENOENT && !create) {
            if (missing)
                *missing = true;
            reason = QStringLiteral("%1 does not exist.").arg(clean);
        } else if (IsOwnFileRefusal(error)) {
            reason = OwnFilesWrongType(folder, name, clean, "plain file");
            NoteOwnFileRefusal(reason);
        } else {
            reason = QStringLiteral("%1 cannot be opened: %2").arg(clean, qt_error_string(error));
        }
        OwnFilesSay(refusal, reason);
        errno = error;
        return -1;
    }

    struct stat status {};
    // Some devices and FIFOs open without an error, so the type is checked on the descriptor.
    // Nothing can be exchanged between this check and the use, as both concern the same open file.
    const bool looked = ::fstat(file, &status) == 0;
    if (!looked || !S_ISREG(status.st_mode)) {
        reason = OwnFilesNotA(clean, "plain file", looked ? &status : nullptr);
        NoteOwnFileRefusal(reason);
        ::close(file);
        OwnFilesSay(refusal, reason);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
    const bool empty = access == eOwnFileAccess::Replace || access == eOwnFileAccess::ReplaceInFolder;
    // A file that is already empty, including one just created, needs no truncation.
    if (empty && status.st_size != 0 && ::ftruncate(file, 0) != 0) {
        error = errno;
        OwnFilesSay(refusal, QStringLiteral("%1 cannot be emptied: %2").arg(clean, qt_error_string(error)));
        ::close(file);
        errno = error;
        return -1;
    }
    return file;
}

int OpenOwnFileDescriptor(const QString& path, eOwnFileAccess access, QString* refusal, bool* missing)
{
    const QString clean = OwnFilesCleanPath(path);
    // The other kinds need the folder to exist. ReplaceInFolder creates the file, but never the
    // folders above it.
    const bool makeFolders = access == eOwnFileAccess::Create || access == eOwnFileAccess::Replace;
    const int folder = OpenOwnFolderDescriptor(QFileInfo(clean).path(), makeFolders, refusal, missing);
    if (folder < 0)
        return -1;
    const int file = OpenOwnFileAt(folder, clean, access, refusal, missing);
    // Closing the folder may change errno, so the value left by OpenOwnFileAt is kept across it.
    const int error = errno;
    ::close(folder);
    errno = error;
    return file;
}

bool SyncOwnFolderAt(int folder)
{
    // The folder descriptors here come from O_PATH, which fsync refuses. Opening "." relative to
    // one gives a readable descriptor of the same folder, even if its path has been renamed
    // meanwhile.
    const int descriptor = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool OpenOwnFile(QFile& file, const QString& path, eOwnFileAccess access, QString* refusal,
                 QIODevice::OpenMode extra, bool* missing)
{
    // QFile refuses to open twice, so a file object in use is closed first. It stays closed when
    // the new open fails.
    if (file.isOpen())
        file.close();
    const int descriptor = OpenOwnFileDescriptor(path, access, refusal, missing);
    if (descriptor < 0)
        return false;
    // `extra` adds flags such as QIODevice::Text; the read and write flags follow from `access`
    // and match those of the descriptor.
    QIODevice::OpenMode mode = extra;
    switch (access) {
    case eOwnFileAccess::Read:
        mode |= QIODevice::ReadOnly;
        break;
    case eOwnFileAccess::ReadWrite:
    case eOwnFileAccess::Create:
        mode |= QIODevice::ReadWrite;
        break;
    case eOwnFileAccess::Replace:
    case eOwnFileAccess::ReplaceInFolder:
        mode |= QIODevice::WriteOnly;
        break;
    }
    // From success on, the QFile owns the descriptor and closes it. After a failure it does not,
    // so the descriptor is closed here.
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        OwnFilesSay(refusal, QStringLiteral("%1 cannot be opened: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// Checks the folder that holds `path`, not the last name itself. Nothing is created and nothing is
// noted.
bool OwnFolderPathIsReal(const QString& path, QString* refusal)
{
    QString reason;
    bool missing = false;
    const int folder = OwnFilesOpenFolder(QFileInfo(OwnFilesCleanPath(path)).path(), false, &reason, &missing);
    if (folder >= 0) {
        ::close(folder);
        return true;
    }
    // A folder that does not exist yet counts as real: the walk met no link before the point where
    // it ended.
    if (missing)
        return true;
    OwnFilesSay(refusal, reason);
    return false;
}

bool ReadOwnFile(const QString& path, qint64 limit, QByteArray* content, QString* refusal)
{
    // The word "read" completes the message "<path> is not read: ...". On failure `content` is
    // left as it was.
    const int file = OwnFilesOpenWithin(path, limit, "read", refusal);
    if (file < 0)
        return false;
    // A file that grows meanwhile is read up to the limit, never past it.
    const QByteArray bytes = OwnFilesReadAtMost(file, limit);
    ::close(file);
    if (content)
        *content = bytes;
    return true;
}

bool ReadOwnFileTail(const QString& path, qint64 limit, QByteArray* content, QString* refusal)
{
    const int file = OpenOwnFileDescriptor(path, eOwnFileAccess::Read, refusal);
    if (file < 0)
        return false;
    struct stat status {};
    ::fstat(file, &status);
    const bool cut = status.st_size > limit;
    // With 1,000 bytes and a limit of 300, reading starts at byte 700. A file within the limit is
    // read from its start and keeps its first line.
    if (cut)
        ::lseek(file, static_cast<off_t>(status.st_size - limit), SEEK_SET);
    QByteArray bytes = OwnFilesReadAtMost(file, limit);
    ::close(file);
    if (cut) {
        // The tail begins inside a line: that line is not read.
        const qsizetype end = bytes.indexOf('\n');
        // A tail "ef\ngh\n" gives "gh\n". A tail without a line end lies wholly inside one line
        // and gives nothing.
        bytes = end < 0 ? QByteArray() : bytes.mid(end + 1);
    }
    if (content)
        *content = bytes;
    return true;
}

namespace {

// Copies the file at `from` into the file `openTarget` opens (-1 with the reason when it cannot),
// which is opened once the source is.
bool OwnFilesCopy(const QString& from, const QString& to, const std::function<int()>& openTarget, eOwnFileCopy kind,
                  QString* refusal, qint64 limit)
{
    // The order matters: opening the target empties it, so a source that is missing, too large or
    // refused must fail before that.
    const int source = OwnFilesOpenWithin(from, limit, "copied", refusal);
    if (source < 0)
        return false;
    // `openTarget` fills in the reason itself, so only the source is left to close here.
    const int target = openTarget();
    if (target < 0) {
        ::close(source);
        return false;
    }
    bool ok = true;
    qint64 copied = 0;
    char piece[64 * 1024];
    while (ok) {
        const ssize_t count = ::read(source, piece, sizeof piece);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        copied += count;
        // The size was checked at the open, but the source may grow during the copy. The piece
        // that passes the limit is not written.
        if (copied > limit) {
            ok = false;
            break;
        }
        // A write may take only part of the piece; `done` moves on by what was taken and the rest
        // follows.
        for (ssize_t done = 0; ok && done < count;) {
            const ssize_t step = ::write(target, piece + done, static_cast<size_t>(count - done));
            if (step < 0 && errno == EINTR)
                continue;
            ok = step > 0;
            done += ok ? step : 0;
        }
    }
    const int error = errno;
    // A Working copy succeeds once all of it is written. Any other kind must also have reached the
    // disk, which takes longer.
    ok = ok && (kind == eOwnFileCopy::Working || ::fsync(target) == 0);
    if (!ok)
        OwnFilesSay(refusal, QStringLiteral("%1 could not be copied to %2: %3").arg(from, to, qt_error_string(error)));
    ::close(target);
    ::close(source);
    return ok;
}

} // namespace

bool CopyOwnFile(const QString& from, const QString& to, eOwnFileCopy kind, QString* refusal, qint64 limit)
{
    // The target is opened by its path, and Replace makes the folders that are missing above it.
    return OwnFilesCopy(
        from, to, [&] { return OpenOwnFileDescriptor(to, eOwnFileAccess::Replace, refusal); }, kind, refusal, limit);
}

bool CopyOwnFileAt(const QString& from, int folder, const QString& to, eOwnFileCopy kind, QString* refusal,
                   qint64 limit)
{
    // For a caller that already holds the target folder open: only the last name of `to` is used
    // to open the file, and no folder is made.
    return OwnFilesCopy(
        from, to, [&] { return OpenOwnFileAt(folder, to, eOwnFileAccess::ReplaceInFolder, refusal); }, kind, refusal,
        limit);
}

namespace {

// Writes all of `bytes` to `file`; false with the reason (a write the disk takes only in part is
// tried again, so that the one that fails names why: a full disk, a file size limit).
bool OwnFilesWriteAll(int file, const QByteArray& bytes, QString* reason)
{
    qint64 count = 0;
    // Empty content needs no write and counts as written.
    while (count < bytes.size()) {
        const ssize_t step = ::write(file, bytes.constData() + count, static_cast<size_t>(bytes.size() - count));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0) {
            *reason = step < 0 ? qt_error_string(errno)
                               : QStringLiteral("the disk took %1 of %2 bytes").arg(count).arg(bytes.size());
            return false;
        }
        count += step;
    }
    return true;
}

// A name for a temporary file beside `name` in the open folder, made there (O_EXCL): its
// descriptor and name, or -1 with errno.
int OwnFilesMakeTemporary(int folder, const QByteArray& name, mode_t mode, QByteArray* temporary)
{
    // Shared by all threads, so that two writers of the same file get different names. The random
    // number sets names apart from those an earlier process with the same number may have left
    // behind.
    static std::atomic<unsigned> counter { 0 };
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = '.' + name + '.' + QByteArray::number(::getpid()) + '-'
            + QByteArray::number(counter.fetch_add(1) + unsigned(QRandomGenerator::global()->generate()), 36);
        const int file = ::openat(folder, temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                  mode);
        // Only a name that is already taken is worth another try. Any other error would come
        // again, so it goes back at once with errno as it is.
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

// Replaces a file as a whole: the bytes go to a temporary file in the same folder, which then
// takes the name by a rename. A reader sees either the old content or the new, and a failure on
// the way leaves the old file as it was.
bool WriteOwnFileWhole(const QString& path, const QByteArray& bytes, QString* refusal)
{
    const QString clean = OwnFilesCleanPath(path);
    const QFileInfo info(clean);
    QString reason;
    const int folder = OpenOwnFolderDescriptor(info.path(), true, refusal);
    if (folder < 0)
        return false;
    const QByteArray name = QFile::encodeName(info.fileName());
    struct stat status {};
    mode_t mode = 0666;
    bool existed = false;
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        existed = true;
        // The rename would quietly replace a link or another special entry, so such an entry is
        // refused before anything is written.
        if (!S_ISREG(status.st_mode)) {
            reason = OwnFilesWrongType(folder, name, clean, "plain file");
            NoteOwnFileRefusal(reason);
            ::close(folder);
            OwnFilesSay(refusal, reason);
            return false;
        }
        // The permission bits are carried over, because the rename puts a new file in the place of
        // the old one.
        mode = status.st_mode & 07777;
    }
    std::function<void(const QString&)> hook;
    {
        sOwnFilesState& state = OwnFilesState();
        QMutexLocker locker(&state.mLock);
        // Copied under the lock and called after it is released, so the hook may itself use
        // functions that take the lock.
        hook = state.mWholeWriteHook;
    }
    if (hook)
        hook(clean);

    QByteArray temporary;
    const int file = OwnFilesMakeTemporary(folder, name, mode, &temporary);
    if (file < 0) {
        OwnFilesSay(refusal, QStringLiteral("No file can be made beside %1: %2").arg(clean, qt_error_string(errno)));
        ::close(folder);
        return false;
    }
    // The mode an existing file had, whatever the umask takes from a new one.
    if (existed)
        ::fchmod(file, mode);
    bool written = OwnFilesWriteAll(file, bytes, &reason);
    // The content must be on the disk before the rename. Otherwise a power loss could leave the
    // name leading to a file whose bytes never arrived.
    if (written && ::fsync(file) != 0) {
        reason = qt_error_string(errno);
        written = false;
    }
    // Closing can bring up a late write error. It counts as a failure, but a reason found earlier
    // is kept.
    if (::close(file) != 0 && written) {
        reason = qt_error_string(errno);
        written = false;
    }
    // Both names are in the same folder, so the rename does not cross file systems and takes
    // effect in one step.
    if (written && ::renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
        reason = qt_error_string(errno);
        written = false;
    }
    if (!written) {
        ::unlinkat(folder, temporary.constData(), 0);
        ::close(folder);
        OwnFilesSay(refusal, reason);
        return false;
    }
    // The rename survives a power loss once the folder itself is synced.
    SyncOwnFolderAt(folder);
    ::close(folder);
    return true;
}

// A folder that is already there counts as success. Missing folders above it are made as well,
// except the drive folder.
bool MakeOwnFolder(const QString& folder, QString* refusal)
{
    const int descriptor = OpenOwnFolderDescriptor(folder, true, refusal);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

bool IsOwnFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // The backslash is refused along with "/", because OwnFilesCleanPath turns it into a
    // separator: "a\\b" would become the file "b" in the folder "a". Control characters such as a
    // line break are refused too.
    for (const QChar character : name) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\') || character.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// A missing file gives false as well, so a caller content with its absence must look at `missing`,
// which is set whether the file or its folder is absent. Folders are not removed by this call.
bool RemoveOwnFile(const QString& path, QString* refusal, bool* missing)
{
    if (missing)
        *missing = false;
    const QString clean = OwnFilesCleanPath(path);
    const int folder = OpenOwnFolderDescriptor(QFileInfo(clean).path(), false, refusal, missing);
    if (folder < 0)
        return false;
    // The entry itself goes: a link is removed, never what it leads to.
    const bool removed = ::unlinkat(folder, QFile::encodeName(QFileInfo(clean).fileName()).constData(), 0) == 0;
    const int error = errno;
    if (!removed) {
        if (error == ENOENT && missing)
            *missing = true;
        OwnFilesSay(refusal, QStringLiteral("%1 cannot be removed: %2").arg(clean, qt_error_string(error)));
    } else {
        SyncOwnFolderAt(folder);
    }
    ::close(folder);
    errno = error;
    return removed;
}

// Both folders must exist already; none is made. A link at `from` is itself renamed. With
// `replace` false an existing target is kept, and `taken` tells that case from other failures.
bool RenameOwnFile(const QString& from, const QString& to, bool replace, QString* refusal, bool* taken)
{
    if (taken)
        *taken = false;
    const QString cleanFrom = OwnFilesCleanPath(from);
    const QString cleanTo = OwnFilesCleanPath(to);
    const int fromFolder = OpenOwnFolderDescriptor(QFileInfo(cleanFrom).path(), false, refusal);
    if (fromFolder < 0)
        return false;
    const int toFolder = OpenOwnFolderDescriptor(QFileInfo(cleanTo).path(), false, refusal);
    if (toFolder < 0) {
        ::close(fromFolder);
        return false;
    }
    const QByteArray fromName = QFile::encodeName(QFileInfo(cleanFrom).fileName());
    const QByteArray toName = QFile::encodeName(QFileInfo(cleanTo).fileName());
    // With RENAME_NOREPLACE the kernel checks for the target and renames in one step, so a file
    // that appears at the last moment is not overwritten.
    int renamed = replace ? ::renameat(fromFolder, fromName.constData(), toFolder, toName.constData())
                          : ::renameat2(fromFolder, fromName.constData(), toFolder, toName.constData(),
                                        RENAME_NOREPLACE);
    // A file system that cannot tell (no RENAME_NOREPLACE): looked at first, then renamed.
    if (renamed != 0 && !replace && errno == EINVAL) {
        struct stat status {};
        if (::fstatat(toFolder, toName.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            errno = EEXIST;
        else
            renamed = ::renameat(fromFolder, fromName.constData(), toFolder, toName.constData());
    }
    const int error = errno;
    if (renamed != 0) {
        if (error == EEXIST && taken)
            *taken = true;
        OwnFilesSay(refusal, QStringLiteral("%1 cannot be renamed to %2: %3")
                                 .arg(cleanFrom, cleanTo, qt_error_string(error)));
    } else {
        // A move changes the entries of the folder it goes to and of the one it leaves, so both
        // are synced.
        SyncOwnFolderAt(toFolder);
        if (toFolder != fromFolder)
            SyncOwnFolderAt(fromFolder);
    }
    ::close(toFolder);
    ::close(fromFolder);
    errno = error;
    return renamed == 0;
}

bool SyncOwnFolder(const QString& folder)
{
    // Opened for reading because fsync needs a descriptor that is not O_PATH. A folder that cannot
    // be opened gives false without a reason.
    const int descriptor = ::open(QFile::encodeName(OwnFilesCleanPath(folder)).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

namespace {

sOwnFolderEntry::eKind OwnFilesKindOf(const struct stat& status)
{
    // The status must come from a call that does not follow links, or Link could never be the
    // answer. FIFOs, devices and sockets are Other.
    if (S_ISREG(status.st_mode))
        return sOwnFolderEntry::eKind::File;
    if (S_ISDIR(status.st_mode))
        return sOwnFolderEntry::eKind::Folder;
    if (S_ISLNK(status.st_mode))
        return sOwnFolderEntry::eKind::Link;
    return sOwnFolderEntry::eKind::Other;
}

} // namespace

bool ListOwnFolder(const QString& folder, QList<sOwnFolderEntry>* entries, QString* refusal, bool* missing)
{
    if (entries)
        entries->clear();
    if (missing)
        *missing = false;
    // A look, not an open the user asked for: a refusal is the caller's to tell, not noted.
    const int descriptor = OwnFilesOpenFolder(OwnFilesCleanPath(folder), false, refusal, missing);
    if (descriptor < 0)
        return false;
    // The folder as it was reached, opened for reading its entries.
    const int readable = ::openat(descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // On success the listing owns `readable`, and closedir closes it. If fdopendir fails it is
    // still ours, which is why the error branch closes it by hand.
    DIR* listing = readable < 0 ? nullptr : ::fdopendir(readable);
    if (listing == nullptr) {
        const int error = errno;
        if (readable >= 0)
            ::close(readable);
        ::close(descriptor);
        OwnFilesSay(refusal, QStringLiteral("The folder %1 cannot be read: %2").arg(folder, qt_error_string(error)));
        errno = error;
        return false;
    }
    QList<sOwnFolderEntry> found;
    while (const dirent* entry = ::readdir(listing)) {
        // Leaves out ".", ".." and all hidden names, and with them the temporary files of
        // OwnFilesMakeTemporary, whose names begin with a dot.
        if (entry->d_name[0] == '.')
            continue;
        struct stat status {};
        // An entry removed since readdir returned it is skipped and does not fail the whole
        // listing.
        if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        sOwnFolderEntry item;
        item.mName = QFile::decodeName(entry->d_name);
        // A name in bytes the local encoding cannot read comes back with U+FFFD in their place:
        // it names another entry, or none, so it is not listed.
        if (QFile::encodeName(item.mName) != entry->d_name)
            continue;
        item.mKind = OwnFilesKindOf(status);
        if (item.mKind == sOwnFolderEntry::eKind::File)
            item.mSize = static_cast<qint64>(status.st_size);
        // Seconds and nanoseconds become milliseconds: 12 s and 345,678,900 ns give 12,345.
        item.mModified = QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000
                                                        + status.st_mtim.tv_nsec / 1000000);
        found.append(item);
    }
    ::closedir(listing);
    ::close(descriptor);
    std::sort(found.begin(), found.end(), [](const sOwnFolderEntry& a, const sOwnFolderEntry& b) {
        // Names are ordered without regard to case. Those that differ only in case are then
        // compared exactly, so "A.txt" comes before "a.txt" and the order is the same at each
        // call.
        const int folded = a.mName.toLower().compare(b.mName.toLower());
        return folded != 0 ? folded < 0 : a.mName < b.mName;
    });
    if (entries)
        *entries = found;
    return true;
}

// Gives no value when the entry is absent and also when its folder is missing or refused. A link
// is reported as a Link even if it leads nowhere.
std::optional<sOwnFolderEntry::eKind> OwnEntryKind(const QString& path)
{
    const QString clean = OwnFilesCleanPath(path);
    // A look: a folder that cannot be reached is not noted.
    const int folder = OwnFilesOpenFolder(QFileInfo(clean).path(), false, nullptr, nullptr);
    if (folder < 0)
        return std::nullopt;
    struct stat status {};
    const bool there =
        ::fstatat(folder, QFile::encodeName(QFileInfo(clean).fileName()).constData(), &status, AT_SYMLINK_NOFOLLOW)
        == 0;
    ::close(folder);
    if (!there)
        return std::nullopt;
    return OwnFilesKindOf(status);
}

// Removes the name only while it still belongs to the open `file`. Device and inode number
// together identify a file, so another file that has since been put under the same name is left
// alone.
bool RemoveOwnFileAtIfSame(int folder, const QString& path, int file)
{
    const QByteArray name = QFile::encodeName(QFileInfo(OwnFilesCleanPath(path)).fileName());
    struct stat entry {};
    struct stat open {};
    if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0 || ::fstat(file, &open) != 0
        || entry.st_dev != open.st_dev || entry.st_ino != open.st_ino)
        return false;
    if (::unlinkat(folder, name.constData(), 0) != 0)
        return false;
    SyncOwnFolderAt(folder);
    return true;
}

// Gives a program that wants a path the file that is already open. "self" is the process that uses
// the path, so a child must have inherited the descriptor under the same number, as
// HandOwnFileToChild arranges.
QString OwnFileDescriptorPath(int file)
{
    return QStringLiteral("/proc/self/fd/%1").arg(file);
}

// Must be called before the process is started, with `file` kept open until then. It takes the
// place of a modifier set earlier on the same process.
void HandOwnFileToChild(QProcess& process, int file)
{
    // Runs in the child between fork and exec: only the child's copy loses its close-on-exec flag.
    process.setChildProcessModifier([file] { ::fcntl(file, F_SETFD, 0); });
}

void NoteOwnFileRefusal(const QString& text)
{
    if (text.isEmpty())
        return;
    {
        sOwnFilesState& state = OwnFilesState();
        QMutexLocker locker(&state.mLock);
        // The whole text is the key, so the same path refused for another reason is reported
        // again.
        if (state.mNoted.contains(text))
            return;
        state.mNoted.insert(text);
        state.mPending << text;
    }
    // Reported after the lock is released, so whatever the report sets off may call these
    // functions again.
    VX_REPORT_ERROR("%s", text.toLocal8Bit().constData());
}

QStringList TakeOwnFileRefusals()
{
    sOwnFilesState& state = OwnFilesState();
    QMutexLocker locker(&state.mLock);
    // Handed over and emptied in one step under the lock, so two callers never get the same text.
    return std::exchange(state.mPending, QStringList());
}

void ResetOwnFileRefusals()
{
    sOwnFilesState& state = OwnFilesState();
    QMutexLocker locker(&state.mLock);
    // Once both are cleared, texts not yet taken are lost and a refusal seen before is reported
    // anew.
    state.mNoted.clear();
    state.mPending.clear();
}

void SetExtraOwnBaseFolders(const QStringList& folders)
{
    sOwnFilesState& state = OwnFilesState();
    QMutexLocker locker(&state.mLock);
    // Replaces the earlier list, so an empty list removes all extra bases.
    state.mExtraBases = folders;
}

void SetOwnDriveFolder(const QString& folder)
{
    // An empty text means that there is no drive, and OwnFilesBases then leaves it out.
    const QString clean = folder.isEmpty() ? QString() : OwnFilesCleanPath(folder);
    sOwnFilesState& state = OwnFilesState();
    QMutexLocker locker(&state.mLock);
    state.mDriveBase = clean;
}

void ForgetOwnFileRefusalsAbout(const QString& folder)
{
    const QString clean = OwnFilesCleanPath(folder);
    sOwnFilesState& state = OwnFilesState();
    QMutexLocker locker(&state.mLock);
    for (auto it = state.mNoted.begin(); it != state.mNoted.end();) {
        // Any text that contains the path matches, so forgetting "/media/usb" also forgets what
        // was said of "/media/usb2". Texts still waiting in mPending stay there.
        if (it->contains(clean))
            it = state.mNoted.erase(it);
        else
            ++it;
    }
}

void SetOwnFileWholeWriteHook(std::function<void(const QString& path)> hook)
{
    sOwnFilesState& state = OwnFilesState();
    QMutexLocker locker(&state.mLock);
    // One hook at a time: a new one replaces the old, and an empty function switches it off, as
    // WriteOwnFileWhole tests for that.
    state.mWholeWriteHook = std::move(hook);
}
