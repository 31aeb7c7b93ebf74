/*
 * Packs folders into tar archives, plain or bzip2, and lists and extracts them again through
 * libarchive. Packing walks the folder into a list of absolute paths, derives the entry names from
 * it and writes everything to a part file, which takes the place of the old archive only after it
 * is complete and synced. Extraction reads entry by entry, tests type, path and limits before
 * anything of that entry is written, and stops at the first refusal. Helpers report their own
 * failure and return false, so callers only pass the false on.
 */
#include "console/show/archivemanager.h"

#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/services/ownfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file type bits of a POSIX mode. libarchive's AE_IFREG, AE_IFLNK and AE_IFDIR have the same
// values, so ArchiveWriteEntries hands the result of GetFileType straight to the entry.
constexpr int kArchiveTypeRegular = 0x8000;
constexpr int kArchiveTypeLink = 0xA000;
constexpr int kArchiveTypeFolder = 0x4000;

QByteArray ArchivePathBytes(const QString& path)
{
    // The file name bytes in the local encoding, for libarchive, system calls and reports alike.
    // The array is often a temporary, so its constData() must not be kept past the statement.
    return QFile::encodeName(path);
}

struct sArchiveWriterFree
{
    void operator()(struct archive* writer) const { archive_write_free(writer); }
};
// A reader reads from a descriptor it owns: the archive file, opened the one way (libarchive
// never closes a descriptor it was given).
struct sArchiveReaderFree
{
    // The default of -1 lets an empty tArchiveReader be returned on failure. The descriptor lives
    // in the deleter and so moves along with the reader.
    int mFile = -1;
    void operator()(struct archive* reader) const
    {
        // The reader goes first, so that the descriptor is still open for as long as libarchive
        // can use it.
        archive_read_free(reader);
        if (mFile >= 0)
            ::close(mFile);
    }
};
// For entries made with archive_entry_new only. The entry that archive_read_next_header gives out
// belongs to its reader and must not be freed here.
struct sArchiveEntryFree
{
    void operator()(struct archive_entry* entry) const { archive_entry_free(entry); }
};
using tArchiveWriter = std::unique_ptr<struct archive, sArchiveWriterFree>;
using tArchiveReader = std::unique_ptr<struct archive, sArchiveReaderFree>;
using tArchiveEntry = std::unique_ptr<struct archive_entry, sArchiveEntryFree>;

const char* ArchiveErrorText(struct archive* archive)
{
    // libarchive gives null when no error text is set, and a null must not reach a %s.
    const char* text = archive_error_string(archive);
    return text ? text : "unknown error";
}

// Only tar archives are read, with any compression: other formats that libarchive knows can refer
// to files on this machine or hold entry kinds a show never has.
tArchiveReader OpenArchiveForReading(const QString& archiveFile)
{
    // Only a plain file reached through real folders, opened at once (no check before an open by
    // name): a FIFO or device would block or never end, a link lead anywhere.
    QString refusal;
    bool missing = false;
    const int file = OpenOwnFileDescriptor(archiveFile, eOwnFileAccess::Read, &refusal, &missing);
    if (file < 0) {
        if (missing)
            VX_REPORT_ERROR("Could not open tar file %s", ArchivePathBytes(archiveFile).constData());
        else
            VX_REPORT_ERROR("Could not open tar file %s: %s", ArchivePathBytes(archiveFile).constData(),
                            refusal.toLocal8Bit().constData());
        return {};
    }
    // From here on the reader's deleter closes the descriptor, so the later failure path only
    // returns.
    tArchiveReader reader(archive_read_new(), sArchiveReaderFree { file });
    // A unique_ptr does not run its deleter for a null pointer, so this one case has to close the
    // descriptor by hand.
    if (!reader) {
        ::close(file);
        return {};
    }
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_tar(reader.get());
    if (archive_read_open_fd(reader.get(), file, cArchiveManager::kBlockSize) != ARCHIVE_OK) {
        VX_REPORT_ERROR("Could not open tar file %s", ArchivePathBytes(archiveFile).constData());
        return {};
    }
    return reader;
}

// The folder walk of the packer: files and folders, no hidden or system entries, no links;
// sorted by name so that equal folders give equal archives.
void ArchiveWalkFolder(const QString& folder, QStringList& list, qint64& totalSize)
{
    // Links are filtered out before isDir() is asked, so the recursion cannot leave the folder or
    // run in a circle through a link.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // A folder is listed before its contents, so its entry also comes before them in the
        // archive. The starting folder itself is not listed.
        list.append(entry.absoluteFilePath());
        if (entry.isDir())
            ArchiveWalkFolder(entry.absoluteFilePath(), list, totalSize);
        else
            totalSize += entry.size();
    }
}

qint64 ArchiveSeconds(const QDateTime& time)
{
    // An invalid time is stored as 0, the start of 1970, rather than failing the entry.
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

// Copies the file's contents into the current entry in pieces; false (reported) when the file
// cannot be read, the writer refuses data, or the file no longer has the size of its header.
bool ArchiveCopyContents(struct archive* writer, const QString& inputPath, qint64 expectedSize, qint64& written,
                         qint64 totalSize, cArchiveProgressListener* listener)
{
    QFile input;
    if (!OpenOwnFile(input, inputPath, eOwnFileAccess::Read)) {
        VX_REPORT_ERROR("Could not read %s", ArchivePathBytes(inputPath).constData());
        return false;
    }
    char piece[cArchiveManager::kCopyPieceSize];
    qint64 copied = 0;
    for (;;) {
        const qint64 count = input.read(piece, sizeof piece);
        if (count < 0) {
            VX_REPORT_ERROR("Could not read %s", ArchivePathBytes(inputPath).constData());
            return false;
        }
        if (count == 0)
            break;
        // The header with the size is already in the archive, so the contents must match it
        // exactly. With a header size of 10, a read that brings the total to 12 fails here, before
        // the extra bytes are handed to the writer.
        if (copied + count > expectedSize) {
            VX_REPORT_ERROR("%s grew while it was archived", ArchivePathBytes(inputPath).constData());
            return false;
        }
        // A negative result is an error, and a short count means the writer dropped bytes. Both
        // differ from count.
        const la_ssize_t result = archive_write_data(writer, piece, static_cast<size_t>(count));
        if (result != count) {
            VX_REPORT_ERROR("Could not write %s into the archive: %s", ArchivePathBytes(inputPath).constData(),
                            ArchiveErrorText(writer));
            return false;
        }
        copied += count;
        // `copied` counts this file against its header, while `written` runs on over all files and
        // is what the listener compares with the total.
        written += count;
        if (listener)
            listener->ArchiveProgress(written, totalSize);
    }
    if (copied != expectedSize) {
        VX_REPORT_ERROR("%s shrank while it was archived", ArchivePathBytes(inputPath).constData());
        return false;
    }
    return true;
}

// Writes one entry per path, inputPaths and archivePaths being paired by index. The first failure
// ends the run with false, and the caller then discards the part file.
bool ArchiveWriteEntries(struct archive* writer, const QStringList& inputPaths, qint64 totalSize,
                         const QStringList& archivePaths, cArchiveProgressListener* listener)
{
    qint64 written = 0;
    for (qsizetype index = 0; index < inputPaths.size(); ++index) {
        const QString& inputPath = inputPaths.at(index);
        const QFileInfo info(inputPath);
        const int type = cArchiveManager::GetFileType(inputPath);
        // GetFileType answers "regular" for whatever is neither link, file nor folder, so isFile()
        // is asked as well. A FIFO, for example, comes back as regular but is no file, and is
        // refused here before anything tries to read it.
        if (!info.exists() || type == kArchiveTypeLink || (type == kArchiveTypeRegular && !info.isFile())) {
            VX_REPORT_ERROR("Only files and folders are archived: %s left out", ArchivePathBytes(inputPath).constData());
            return false;
        }
        const bool folder = type == kArchiveTypeFolder;
        // A folder has a header but no data, so its size must be 0 whatever the file system says.
        const qint64 size = folder ? 0 : info.size();
        tArchiveEntry entry(archive_entry_new());
        if (!entry) {
            VX_REPORT_ERROR("Could not make an archive entry");
            return false;
        }
        // The copy_ setters take their own copy of the text, which is needed because the byte
        // arrays are gone at the end of the statement.
        archive_entry_copy_pathname(entry.get(), ArchivePathBytes(archivePaths.at(index)).constData());
        archive_entry_set_size(entry.get(), size);
        archive_entry_copy_uname(entry.get(), info.owner().toLocal8Bit().constData());
        archive_entry_copy_gname(entry.get(), info.group().toLocal8Bit().constData());
        // Not every file system records a birth time. The time of the last metadata change stands
        // in for it.
        QDateTime created = info.birthTime();
        if (!created.isValid())
            created = info.metadataChangeTime();
        archive_entry_set_atime(entry.get(), ArchiveSeconds(info.lastRead()), 0);
        archive_entry_set_birthtime(entry.get(), ArchiveSeconds(created), 0);
        archive_entry_set_ctime(entry.get(), ArchiveSeconds(created), 0);
        archive_entry_set_mtime(entry.get(), ArchiveSeconds(info.lastModified()), 0);
        archive_entry_set_filetype(entry.get(), static_cast<unsigned>(type));
        archive_entry_set_perm(entry.get(), static_cast<mode_t>(cArchiveManager::GetFilePermissions(inputPath)));
        // The header has to precede the data. Anything but ARCHIVE_OK fails the archive, for
        // example a path too long for the ustar format.
        if (archive_write_header(writer, entry.get()) != ARCHIVE_OK) {
            VX_REPORT_ERROR("Could not write the archive header of %s: %s",
                            ArchivePathBytes(archivePaths.at(index)).constData(), ArchiveErrorText(writer));
            return false;
        }
        if (!folder && !ArchiveCopyContents(writer, inputPath, size, written, totalSize, listener))
            return false;
    }
    return true;
}

// --- Extraction ------------------------------------------------------------------------------

// The components of an entry path, or false when the path is refused: empty, absolute, with a
// ".." component, or (with a required top folder) not below that folder. "." and empty
// components are dropped.
bool ExtractSplitPath(const QByteArray& path, const QByteArray& requiredTop, QList<QByteArray>& components)
{
    components.clear();
    if (path.isEmpty() || path.startsWith('/'))
        return false;
    // The path "./show//a" gives the components show and a, while "show/../a" is refused as a
    // whole rather than resolved.
    for (const QByteArray& component : path.split('/')) {
        if (component.isEmpty() || component == ".")
            continue;
        if (component == "..")
            return false;
        components.append(component);
    }
    // A path such as "." or "./" has nothing left here and would name the output folder itself.
    if (components.isEmpty())
        return false;
    // Whole components are compared, not text: with the top folder "show", "show/a" passes and
    // "showcase/a" does not.
    return requiredTop.isEmpty() || components.first() == requiredTop;
}

// Makes the folders of `components` below `root` (which exists), refusing anything on the way that
// is not a real folder (a link, a file); lstat never follows a link.
bool ExtractMakeFolders(const QByteArray& root, const QList<QByteArray>& components, qsizetype count)
{
    // The path grows by one component a turn and each level is tested before the next is added, so
    // a link in the middle is met before anything is made behind it.
    QByteArray path = root;
    for (qsizetype index = 0; index < count; ++index) {
        path += '/';
        path += components.at(index);
        struct stat status {};
        if (::lstat(path.constData(), &status) == 0) {
            if (!S_ISDIR(status.st_mode)) {
                VX_REPORT_ERROR("Refused to extract through %s: not a folder", path.constData());
                return false;
            }
            // A folder that is already there is fine: several entries share parents, and an
            // archive may be extracted over an earlier one.
            continue;
        }
        // Only "does not exist" leads to mkdir. Any other lstat error skips mkdir, so errno still
        // holds the cause that is reported. The mode 0777 is narrowed by the process's umask.
        if (errno != ENOENT || ::mkdir(path.constData(), 0777) != 0) {
            VX_REPORT_ERROR("Could not make folder %s: %s", path.constData(), std::strerror(errno));
            return false;
        }
    }
    return true;
}

bool ExtractRegularFile(struct archive* reader, struct archive_entry* entry, const QByteArray& path,
                        qint64& unpacked, qint64 maximumBytes)
{
    // Never through a link, never into a FIFO or a device that an earlier entry or another person
    // left at the path.
    QString refusal;
    const int file = OpenOwnFileDescriptor(QFile::decodeName(path), eOwnFileAccess::Replace, &refusal);
    if (file < 0) {
        VX_REPORT_ERROR("Could not create %s: %s", path.constData(), refusal.toLocal8Bit().constData());
        return false;
    }
    bool ok = true;
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t count = archive_read_data(reader, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            VX_REPORT_ERROR("Error reading data of %s: %s", path.constData(), ArchiveErrorText(reader));
            ok = false;
            break;
        }
        // `unpacked` runs on over all entries of the archive and counts the bytes really unpacked,
        // not the size a header claims. With a limit of 100000, the first 65536 bytes of a large
        // file are written, and the second piece raises the count to 131072 and is refused before
        // it is written.
        unpacked += count;
        if (unpacked > maximumBytes) {
            VX_REPORT_ERROR("Archive unpacks to more than %lld bytes: refused", static_cast<long long>(maximumBytes));
            ok = false;
            break;
        }
        const char* data = buffer;
        la_ssize_t left = count;
        while (left > 0) {
            // write may take less than it was given, so the loop goes on with the rest. A call
            // interrupted by a signal is repeated, and a result of 0 counts as a failure so that
            // the loop cannot spin.
            const ssize_t done = ::write(file, data, static_cast<size_t>(left));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0) {
                VX_REPORT_ERROR("Could not write %s: %s", path.constData(), std::strerror(errno));
                ok = false;
                break;
            }
            data += done;
            left -= done;
        }
        // The break above leaves only the inner loop. This one ends the reading.
        if (!ok)
            break;
    }
    // Done after the last write, since a write would set the modification time to now again.
    // UTIME_OMIT leaves the access time as it is.
    if (ok && archive_entry_mtime_is_set(entry)) {
        const struct timespec times[2] = { { 0, UTIME_OMIT }, { archive_entry_mtime(entry), 0 } };
        ::futimens(file, times);
    }
    // The descriptor is closed on every path, but a close error is reported only when nothing
    // failed before, so that the first cause is the one reported.
    if (::close(file) != 0 && ok) {
        VX_REPORT_ERROR("Could not write %s: %s", path.constData(), std::strerror(errno));
        ok = false;
    }
    return ok;
}

// One entry: only files and folders, only below the root.
bool ExtractEntry(struct archive* reader, struct archive_entry* entry, const QByteArray& root,
                  const QByteArray& requiredTop, qint64& unpacked, qint64 maximumBytes)
{
    const char* rawPath = archive_entry_pathname(entry);
    const QByteArray path = rawPath ? QByteArray(rawPath) : QByteArray();
    const unsigned type = archive_entry_filetype(entry);
    // A hard link in a tar archive can carry the type of a regular file, so the link targets are
    // asked for as well as the type.
    if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || (type != AE_IFREG && type != AE_IFDIR)) {
        VX_REPORT_ERROR("Refused archive entry %s: only files and folders are extracted", path.constData());
        return false;
    }
    QList<QByteArray> components;
    if (!ExtractSplitPath(path, requiredTop, components)) {
        if (requiredTop.isEmpty())
            VX_REPORT_ERROR("Refused archive entry %s: outside the output folder", path.constData());
        else
            VX_REPORT_ERROR("Refused archive entry %s: outside %s/", path.constData(), requiredTop.constData());
        return false;
    }
    // A name in bytes the local encoding cannot read comes back with U+FFFD in their place, the
    // name of another entry or none: the program could never name this one, and written under
    // the name read back it would take another's place. Left out, the rest is extracted.
    if (QFile::encodeName(QFile::decodeName(path)) != path) {
        VX_REPORT_ERROR("Archive entry %s not extracted: its name cannot be read in the local encoding",
                        path.constData());
        // True means "go on": the data left unread is skipped when the next header is read.
        return true;
    }
    // For a folder entry every component is a folder. For a file the last one is its name:
    // "show/a/b.txt" makes show and show/a, and b.txt is created afterwards. Parents need no
    // entries of their own.
    if (type == AE_IFDIR)
        return ExtractMakeFolders(root, components, components.size());
    if (!ExtractMakeFolders(root, components, components.size() - 1))
        return false;
    // The path is put together from the checked components, never from the raw entry path.
    return ExtractRegularFile(reader, entry, root + '/' + components.join('/'), unpacked, maximumBytes);
}

} // namespace

QStringList cArchiveManager::GetFileList(const QString& archiveFile)
{
    QStringList list;
    tArchiveReader reader = OpenArchiveForReading(archiveFile);
    if (!reader)
        return list;
    struct archive_entry* entry = nullptr;
    // The list ends at the first status other than ARCHIVE_OK and holds the names read until then.
    // An entry without a readable path still gets an empty string.
    while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
        const char* path = archive_entry_pathname(entry);
        list.append(path ? QFile::decodeName(path) : QString());
        archive_read_data_skip(reader.get());
    }
    if (archive_read_close(reader.get()) != ARCHIVE_OK)
        VX_REPORT_ERROR("Could not release tar file %s", ArchivePathBytes(archiveFile).constData());
    return list;
}

bool cArchiveManager::Archive(const QString& inputFolder, const QString& outputFile, eCompressionType compression,
                              cArchiveProgressListener* listener)
{
    // Only this form puts the compression's suffix on the name. ArchiveFolderTo writes to exactly
    // the file it is given.
    return ArchiveFolderTo(inputFolder, GetArchiveFileName(outputFile, compression), compression, listener);
}

bool cArchiveManager::ArchiveFolderTo(const QString& inputFolder, const QString& outputFile,
                                      eCompressionType compression, cArchiveProgressListener* listener)
{
    // cleanPath drops a trailing slash. Without that, absolutePath() below would give the folder
    // itself for "/data/show/" instead of its parent.
    const QFileInfo input(QDir::cleanPath(inputFolder));
    if (!input.isDir()) {
        VX_REPORT_ERROR("Input directory %s does not exist", ArchivePathBytes(input.absoluteFilePath()).constData());
        return false;
    }
    qint64 totalSize = 0;
    const QStringList inputPaths = GetDirectoryFileList(input.absoluteFilePath(), totalSize);
    // The names are taken relative to the parent, so the folder's own name leads each entry:
    // "/data/show/a.txt" becomes "show/a.txt". That leading name is what mRequiredTopFolder is
    // compared with on extraction.
    const QStringList archivePaths = MakeRelativePaths(inputPaths, input.absolutePath());
    return Archive(inputPaths, totalSize, archivePaths, outputFile, compression, listener);
}

bool cArchiveManager::Archive(const QStringList& inputPaths, qint64 totalSize, const QStringList& archivePaths,
                              const QString& outputFile, eCompressionType compression,
                              cArchiveProgressListener* listener)
{
    // The lists are read by the same index, so unequal lengths would give entries wrong names or
    // run past the end.
    if (inputPaths.size() != archivePaths.size()) {
        VX_REPORT_ERROR("InputFilePathList count %d does not match ArchiveFilePathList count %d",
                        static_cast<int>(inputPaths.size()), static_cast<int>(archivePaths.size()));
        return false;
    }
    const QString output = QString(outputFile).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString outputFolder = QFileInfo(output).absolutePath();
    // The part file lies beside the output: a rename works only within one file system.
    const QString part = output + QLatin1String(kPartSuffix);
    // The calls on the opened folder take bare file names, so the folder part is cut off here.
    const QByteArray partName = QFile::encodeName(QFileInfo(part).fileName());
    const QByteArray outputName = QFile::encodeName(QFileInfo(output).fileName());

    // The part file is the program's own: never written through a link or into a FIFO. It is made
    // and renamed relative to its folder as opened, so that the folder swapped for a link while
    // the archive is written does not take the rename elsewhere.
    QString refusal;
    const int folder = OpenOwnFolderDescriptor(outputFolder, true, &refusal);
    if (folder < 0) {
        VX_REPORT_ERROR("Could not make output directory %s: %s", ArchivePathBytes(outputFolder).constData(),
                        refusal.toLocal8Bit().constData());
        return false;
    }
    const int partFile = OpenOwnFileAt(folder, part, eOwnFileAccess::ReplaceInFolder, &refusal);
    if (partFile < 0) {
        VX_REPORT_ERROR("Could not open archive %s: %s", ArchivePathBytes(part).constData(),
                        refusal.toLocal8Bit().constData());
        ::close(folder);
        return false;
    }
    bool ok = false;
    {
        // The block frees the writer before the part file is synced and closed, so libarchive is
        // done with the descriptor by then. Closing the descriptor remains this method's task.
        tArchiveWriter writer(archive_write_new());
        if (!writer) {
            VX_REPORT_ERROR("Could not make an archive writer");
            ::close(partFile);
            ::unlinkat(folder, partName.constData(), 0);
            ::close(folder);
            return false;
        }
        // The filter comes before the tar format is opened on the file. Any value other than
        // COMPRESSION_BZIP2 writes an uncompressed archive.
        const int filter = compression == COMPRESSION_BZIP2 ? archive_write_add_filter_bzip2(writer.get())
                                                            : archive_write_add_filter_none(writer.get());
        if (filter != ARCHIVE_OK || archive_write_set_format_ustar(writer.get()) != ARCHIVE_OK
            || archive_write_open_fd(writer.get(), partFile) != ARCHIVE_OK) {
            VX_REPORT_ERROR("Could not open archive %s: %s", ArchivePathBytes(part).constData(),
                            ArchiveErrorText(writer.get()));
        } else {
            if (listener)
                listener->ArchiveProgress(0, totalSize);
            // The writer is closed after a failure too, but a close error is then not reported, as
            // the first failure has been.
            ok = ArchiveWriteEntries(writer.get(), inputPaths, totalSize, archivePaths, listener);
            // Closing writes the end blocks and the rest of the compressed stream.
            if (archive_write_close(writer.get()) != ARCHIVE_OK && ok) {
                VX_REPORT_ERROR("Could not finish archive %s: %s", ArchivePathBytes(part).constData(),
                                ArchiveErrorText(writer.get()));
                ok = false;
            }
        }
    }
    // The archive is on disk before it replaces the old one, and the rename is kept by a sync of
    // its folder: a crash right after the save still finds one whole file.
    if (ok && ::fsync(partFile) != 0) {
        VX_REPORT_ERROR("Could not write %s: %s", ArchivePathBytes(part).constData(), std::strerror(errno));
        ok = false;
    }
    ::close(partFile);
    // The rename swaps old for new in one step: whoever opens the output finds either the complete
    // old archive or the complete new one.
    if (ok && ::renameat(folder, partName.constData(), folder, outputName.constData()) != 0) {
        VX_REPORT_ERROR("Could not replace %s: %s", ArchivePathBytes(output).constData(), std::strerror(errno));
        ok = false;
    }
    // After any failure the part file is removed, and whatever stood under the output name is
    // untouched.
    if (ok)
        SyncOwnFolderAt(folder);
    else
        ::unlinkat(folder, partName.constData(), 0);
    ::close(folder);
    // Called after success and failure alike. The early returns above leave before the listener
    // has been told anything, and do not call it.
    if (listener)
        listener->ArchiveFinished();
    return ok;
}

bool cArchiveManager::Extract(const QString& archiveFile, const QString& outputFolder)
{
    return Extract(archiveFile, outputFolder, sExtractLimits());
}

bool cArchiveManager::Extract(const QString& archiveFile, const QString& outputFolder, const sExtractLimits& limits)
{
    const QString root = QFileInfo(outputFolder).absoluteFilePath();
    if (!QDir().mkpath(root)) {
        VX_REPORT_ERROR("Could not make output directory %s", ArchivePathBytes(root).constData());
        return false;
    }
    tArchiveReader reader = OpenArchiveForReading(archiveFile);
    if (!reader)
        return false;

    // Without a trailing slash, since ExtractMakeFolders and ExtractEntry put a '/' before each
    // component.
    const QByteArray rootBytes = ArchivePathBytes(QDir::cleanPath(root));
    // Empty when no top folder is required, which ExtractSplitPath takes as "any".
    const QByteArray requiredTop = ArchivePathBytes(limits.mRequiredTopFolder);
    // Both counters belong to the whole archive and are tested against the limits as it is read.
    // What was extracted before a refusal stays in the output folder.
    qint64 unpacked = 0;
    int entries = 0;
    for (;;) {
        struct archive_entry* entry = nullptr;
        const int status = archive_read_next_header(reader.get(), &entry);
        // The end of the archive is the only way to success.
        if (status == ARCHIVE_EOF)
            return true;
        // After ARCHIVE_WARN the entry is usable, so it is reported and extracted all the same.
        // Every other status ends the extraction.
        if (status != ARCHIVE_OK) {
            VX_REPORT_ERROR("Error reading header: %s", ArchiveErrorText(reader.get()));
            if (status != ARCHIVE_WARN) {
                VX_REPORT_ERROR("Fatal error");
                return false;
            }
        }
        // Asked once per entry, so a file being written is finished before the extraction gives
        // up.
        if (limits.mCancel && limits.mCancel->load()) {
            VX_REPORT_ERROR("Extraction of %s given up", ArchivePathBytes(archiveFile).constData());
            return false;
        }
        // Counts each header read, also of entries that are then left out for their name. With a
        // maximum of 2, the third header is refused and the first two entries are already
        // extracted.
        if (++entries > limits.mMaximumEntries) {
            VX_REPORT_ERROR("Archive has more than %d entries: refused", limits.mMaximumEntries);
            return false;
        }
        if (!ExtractEntry(reader.get(), entry, rootBytes, requiredTop, unpacked, limits.mMaximumBytes)) {
            VX_REPORT_ERROR("Fatal error");
            return false;
        }
    }
}

QString cArchiveManager::GetCompressionSuffix(eCompressionType compression)
{
    switch (compression) {
    case COMPRESSION_NONE:
        return QString::fromLatin1(kTarSuffix);
    case COMPRESSION_BZIP2:
        return QString::fromLatin1(kTarSuffix) + QLatin1Char('.') + QString::fromLatin1(kBZip2Suffix);
    }
    // Reached only by a value outside the enumeration. The switch has no default, so that a
    // compiler can warn about a new compression that is not handled.
    return QString();
}

QString cArchiveManager::GetArchiveFileName(const QString& outputFile, eCompressionType compression)
{
    QString name = outputFile;
    const QString suffix = GetCompressionSuffix(compression);
    const QFileInfo info(outputFile);
    // The complete suffix is everything after the first dot of the file name, which is needed to
    // match the two-part suffix of a bzip2 archive. A name with the right suffix is kept.
    const QString completeSuffix = info.completeSuffix();
    if (completeSuffix != suffix) {
        // "show.a.b" has the complete suffix "a.b" and is cut to "show.", which already ends in
        // the dot. "show" has none, loses nothing and gets its dot below.
        name.chop(completeSuffix.size());
        if (!name.endsWith(QLatin1Char('.')))
            name += QLatin1Char('.');
        name += suffix;
    }
    return name.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

int cArchiveManager::GetFileType(const QString& path)
{
    // The link has to be asked for first, because isFile() and isDir() follow a link and answer
    // for its target.
    const QFileInfo info(path);
    if (info.isSymLink())
        return kArchiveTypeLink;
    if (info.isFile())
        return kArchiveTypeRegular;
    if (info.isDir())
        return kArchiveTypeFolder;
    // Also the answer for a path that does not exist, so a caller has to test existence itself, as
    // ArchiveWriteEntries does.
    return kArchiveTypeRegular;
}

int cArchiveManager::GetFilePermissions(const QString& path)
{
    const QFile::Permissions flags = QFileInfo(path).permissions();
    // Each flag sets one bit of the usual octal mode: read and write for the user, read for group
    // and others give 0400 + 0200 + 0040 + 0004 = 0644. Set-user-ID and similar bits are not
    // carried over.
    int bits = 0;
    bits |= flags.testFlag(QFile::ReadUser) ? 0400 : 0;
    bits |= flags.testFlag(QFile::WriteUser) ? 0200 : 0;
    bits |= flags.testFlag(QFile::ExeUser) ? 0100 : 0;
    bits |= flags.testFlag(QFile::ReadGroup) ? 0040 : 0;
    bits |= flags.testFlag(QFile::WriteGroup) ? 0020 : 0;
    bits |= flags.testFlag(QFile::ExeGroup) ? 0010 : 0;
    bits |= flags.testFlag(QFile::ReadOther) ? 0004 : 0;
    bits |= flags.testFlag(QFile::WriteOther) ? 0002 : 0;
    bits |= flags.testFlag(QFile::ExeOther) ? 0001 : 0;
    return bits & 0777;
}

QStringList cArchiveManager::GetDirectoryFileList(const QString& folder, qint64& totalSize)
{
    QStringList list;
    // The walk only adds to the total, so it has to start from 0 whatever the caller passed in.
    totalSize = 0;
    ArchiveWalkFolder(QFileInfo(folder).absoluteFilePath(), list, totalSize);
    return list;
}

QStringList cArchiveManager::MakeRelativePaths(const QStringList& paths, QString baseFolder)
{
    // The closing slash keeps the match to whole folder names: with the base "/data/show/",
    // "/data/showcase/a" is not taken as lying below it.
    if (!baseFolder.endsWith(QLatin1Char('/')))
        baseFolder += QLatin1Char('/');
    QStringList relative;
    relative.reserve(paths.size());
    // A path outside the base stays as it is rather than being dropped, so the result has the same
    // length and order as the input, as the pairing in Archive requires.
    for (const QString& path : paths)
        relative.append(path.startsWith(baseFolder) ? path.mid(baseFolder.size()) : path);
    return relative;
}
