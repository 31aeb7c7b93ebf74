// The one way the program opens its own files: data files, the event log, the single-instance
// lock, libraries, scenes and shows.
//
// A file is opened only when it is a plain file reached through real folders:
//   - the file itself is never a link (O_NOFOLLOW), and no folder between the program's base
//     folder that holds it and the file is a link either (each folder is opened in turn without
//     following a link), so that nothing the program writes lands outside its folders;
//   - what is at the path must be a plain file: a folder, a FIFO, a device or a socket is refused;
//   - the open itself never blocks (O_NONBLOCK, cleared once the file is known to be plain), so a
//     FIFO planted in place of a file cannot hang the thread that opens it.
// The base folders are the program's own folders below the per-user data, documents and cache
// locations (their links are refused at the start) and the USB drive folder while one is set; a
// path below none of them has only its last folder and the file checked.
//
// What is refused is reported once per path and kept, so that the start of the program can tell
// the user (TakeOwnFileRefusals).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <optional>

class QFile;
class QProcess;

// Size limits of the kinds of the program's files, checked before a file is read.
namespace OwnFileLimits {
// One stored event-log file (rotated beyond 25,000 bytes, plus the lines written between two size
// checks): what is read back of each.
inline constexpr qint64 kEventLogReadBack = 64 * 1024;
} // namespace OwnFileLimits

enum class eOwnFileAccess
{
    // Read only; a missing file is not made.
    Read,
    // Read and write an existing file; a missing file is not made.
    ReadWrite,
    // Read and write, making the file (and its missing folders) when missing.
    Create,
    // Write only, emptied (and made with its missing folders when missing).
    Replace,
    // Write only, emptied (and made when missing) in a folder that must exist.
    ReplaceInFolder,
};

// Opens `path` as described above and returns the descriptor (blocking mode, close-on-exec), or
// -1 with the reason in plain words in `refusal` (and errno kept). `missing` tells a file that
// does not exist (for Read and ReadWrite), which is not reported.
int OpenOwnFileDescriptor(const QString& path, eOwnFileAccess access, QString* refusal = nullptr,
                          bool* missing = nullptr);
// The folder at `folder` reached as a file's folder is above (`create` makes missing folders): an
// O_PATH descriptor for the *at calls below, or -1 with the reason (errno kept; `missing` tells a
// folder that does not exist). What is made or renamed relative to it stays in that folder, even
// when a folder on the way is swapped for a link afterwards.
int OpenOwnFolderDescriptor(const QString& folder, bool create, QString* refusal = nullptr, bool* missing = nullptr);
// The file of `path`'s name inside the open folder, opened as OpenOwnFileDescriptor opens it (the
// path names it in the reasons); a missing folder is never made.
int OpenOwnFileAt(int folder, const QString& path, eOwnFileAccess access, QString* refusal = nullptr,
                  bool* missing = nullptr);
// An fsync of the open folder (a rename or a new file in it made durable).
bool SyncOwnFolderAt(int folder);

// Whether the errno an open above left tells a refusal (a link, a folder, a FIFO, a device or a
// socket in place of a file or folder), not a missing file or missing rights.
bool IsOwnFileRefusal(int error);

// The same on a QFile, which owns the descriptor (and, opened from it, names no file: rename or
// remove by the path). `extra` adds Text or Unbuffered to the access's own mode.
bool OpenOwnFile(QFile& file, const QString& path, eOwnFileAccess access, QString* refusal = nullptr,
                 QIODevice::OpenMode extra = QIODevice::NotOpen, bool* missing = nullptr);

// Whether the folder that would hold `path`, and every folder from the base folder down to it, is
// a real folder (missing folders count as real: they would be made). False, with the reason, when
// one is a link or not a folder.
bool OwnFolderPathIsReal(const QString& path, QString* refusal = nullptr);

// The whole content of the file at `path` when it holds at most `limit` bytes; otherwise false
// with the reason (too large, refused, missing) and nothing read.
bool ReadOwnFile(const QString& path, qint64 limit, QByteArray* content, QString* refusal = nullptr);
// At most the last `limit` bytes of the file at `path`; when the file is longer, what is read
// starts after the first line end of that tail (no line is read in part). False when the file
// cannot be opened (refused or missing).
bool ReadOwnFileTail(const QString& path, qint64 limit, QByteArray* content, QString* refusal = nullptr);

// Copies the file at `from` (at most `limit` bytes: a longer one is refused) to `to`, which is made
// or emptied; both are opened as above. A `durable` copy is synced to disk before it is closed (a
// working copy in the temporary folder needs no sync). False with the reason; a partial `to` is
// then left for the caller to remove.
enum class eOwnFileCopy
{
    Durable,
    Working,
};
bool CopyOwnFile(const QString& from, const QString& to, eOwnFileCopy kind = eOwnFileCopy::Durable,
                 QString* refusal = nullptr, qint64 limit = std::numeric_limits<qint64>::max());
// The same into the file of `to`'s name inside the open folder (made or emptied there), so that the
// copy stays in that folder whatever happens to the path meanwhile.
bool CopyOwnFileAt(const QString& from, int folder, const QString& to, eOwnFileCopy kind = eOwnFileCopy::Durable,
                   QString* refusal = nullptr, qint64 limit = std::numeric_limits<qint64>::max());

// Writes `bytes` as the whole new content of the file at `path`: a temporary file is written in
// the file's folder, synced, and renamed over the file, all relative to the folder as it was opened
// (its missing folders made), so that a folder swapped for a link meanwhile is not followed: the
// write stays in the folder that was checked. The file itself must be a plain file or missing; an
// existing file's permissions are kept. False with the reason (the old file stays as it was).
bool WriteOwnFileWhole(const QString& path, const QByteArray& bytes, QString* refusal = nullptr);

// Makes the rename or creation of a file inside `folder` durable: an fsync of that folder alone.
bool SyncOwnFolder(const QString& folder);

// Makes `folder` and its missing folders, each relative to the one above it as opened (none is
// followed where it is a link). False with the reason.
bool MakeOwnFolder(const QString& folder, QString* refusal = nullptr);
// Whether a name taken from a user, a file or a peer (a show's, a play list's) may name a file
// inside one of the program's folders: not empty, not "." or "..", and with no "/", "\\" or
// control character, so that it reaches no other folder. Paths are given to the system in the
// local 8-bit encoding (QFile::encodeName), the same both ways.
bool IsOwnFileName(const QString& name);

// Removes the entry at `path` from its folder as opened (a link is removed, never what it leads to).
// False with the reason; `missing` tells that there was nothing to remove.
bool RemoveOwnFile(const QString& path, QString* refusal = nullptr, bool* missing = nullptr);
// Renames the entry at `from` to `to`, each relative to its folder as opened. Without `replace` an
// entry already at `to` stays: false with `taken` set. False with the reason otherwise.
bool RenameOwnFile(const QString& from, const QString& to, bool replace, QString* refusal = nullptr,
                   bool* taken = nullptr);

// One entry of a folder listed by ListOwnFolder, as the entry itself is (a link is not followed).
struct sOwnFolderEntry
{
    enum class eKind
    {
        File,
        Folder,
        Link,
        // A FIFO, a device or a socket.
        Other,
    };
    QString mName;
    eKind mKind = eKind::Other;
    // Of a file.
    qint64 mSize = 0;
    QDateTime mModified;
};
// The entries of the folder at `folder`, reached as OpenOwnFolderDescriptor reaches it (never made),
// in the order of a directory listing: sorted by name ignoring case (names alike but for case in
// their own order); ".", ".." and hidden entries (a name beginning with a dot) are left out, and so
// is an entry whose name does not lead back to it (bytes the local 8-bit encoding cannot read, which
// would name another entry or none). False with the reason when the folder cannot be opened or
// read; `missing` tells a folder that does not exist (nothing to list). A look, not an open: a link
// met on the way is not noted as a refusal (the USB drive's probe says a linked drive folder).
bool ListOwnFolder(const QString& folder, QList<sOwnFolderEntry>* entries, QString* refusal = nullptr,
                   bool* missing = nullptr);
// What is at `path`, its folder reached as OpenOwnFolderDescriptor reaches it (a link there is
// not followed); none when nothing is there or the folder cannot be reached so (not noted).
std::optional<sOwnFolderEntry::eKind> OwnEntryKind(const QString& path);
// Removes the entry of `path`'s name from the open folder while it is still the file open as
// `file` (anything put in its place since stays). False when nothing was removed.
bool RemoveOwnFileAtIfSame(int folder, const QString& path, int file);

// A path that names the open file `file` itself, whatever becomes of the path it was opened by:
// opening it opens that same file. For a program the editor starts, after HandOwnFileToChild.
QString OwnFileDescriptorPath(int file);
// Lets the child that `process` starts keep the open file `file` (the program's own descriptors
// are closed for children), so that the child reaches it by OwnFileDescriptorPath. Only that
// child keeps it; the descriptor stays the caller's.
void HandOwnFileToChild(QProcess& process, int file);

// A refusal to tell the user: reported through the error reporter the first time it is noted and
// kept for TakeOwnFileRefusals; the same text again is neither reported nor kept twice.
void NoteOwnFileRefusal(const QString& text);
// The refusals noted since the last call (oldest first); each is handed out once.
QStringList TakeOwnFileRefusals();
// Forgets what was noted and handed out (tests).
void ResetOwnFileRefusals();

// Folders treated like the base folders as well (tests; a USB drive folder); an empty list goes
// back to the base folders alone.
void SetExtraOwnBaseFolders(const QStringList& folders);

// The USB drive folder while one is set (empty: none): a base folder like the program's own for
// everything below it, but the drive folder itself is taken as the user chose it (a link to the
// mount point is followed) and is never made, so that a drive that is not there is not created.
void SetOwnDriveFolder(const QString& folder);
// Forgets the refusals noted about paths at or below `folder` (those handed out too), so that each
// is said again when it is met again (a drive plugged in once more with the same link).
void ForgetOwnFileRefusalsAbout(const QString& folder);

// Called by WriteOwnFileWhole with the file's path once its folder chain is open and checked,
// before anything is written (tests: a folder swapped for a link at that moment); none by default.
void SetOwnFileWholeWriteHook(std::function<void(const QString& path)> hook);
