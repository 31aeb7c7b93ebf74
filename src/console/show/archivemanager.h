// Packs folders into tar archives (POSIX ustar, optionally compressed with bzip2), lists the entries
// of an archive and unpacks an archive into a folder. Static operations only, no state between
// calls; everything is done by libarchive in the calling thread.
//
// Writing never replaces a good file with a broken one: the archive is written to
// "<output>.part" and renamed over the output only when every step succeeded; any failure is
// reported, the part file is removed and the result is false. Only regular files and folders are
// packed.
//
// Archives come from USB drives and other people, so unpacking trusts nothing in them: it never
// changes the working directory; it accepts only tar archives (any compression) and only regular
// files and folders whose paths stay inside the output folder (no absolute paths, no "..", nothing
// written through a symbolic link, no links, devices or FIFOs); it restores no owner, permission,
// ACL or flag (the umask applies); and it stops past a limit of entries and of unpacked bytes. Any
// refused entry fails the whole extraction with a report; entries unpacked before stay on disk.
// An entry whose name is in bytes the local 8-bit encoding cannot read (a Latin-1 name from
// elsewhere), which the program could only name as another entry, is left out with a report.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>

class cArchiveProgressListener
{
public:
    virtual ~cArchiveProgressListener() = default;
    // Bytes of file contents written so far, and the total of all files.
    virtual void ArchiveProgress(qint64 written, qint64 total) = 0;
    virtual void ArchiveFinished() = 0;
};

class cArchiveManager
{
public:
    enum eCompressionType { COMPRESSION_NONE = 0, COMPRESSION_BZIP2 = 1 };

    static constexpr char kTarSuffix[] = "tar";
    static constexpr char kBZip2Suffix[] = "bz2";
    static constexpr char kPartSuffix[] = ".part";
    // Contents are copied in pieces of this size; no file is read whole.
    static constexpr int kCopyPieceSize = 8192;
    static constexpr int kBlockSize = 10240;

    // What an extraction accepts.
    struct sExtractLimits
    {
        // When not empty, every entry's path must begin with this folder name (for example "Show").
        QString mRequiredTopFolder;
        // Unpacked bytes of all files together.
        qint64 mMaximumBytes = qint64(256) * 1024 * 1024;
        int mMaximumEntries = 10000;
        // When set (from another thread), the extraction ends before its next entry, as a failure.
        const std::atomic<bool>* mCancel = nullptr;
    };

    // The path names of all entries of an archive, in archive order; empty (reported) when the
    // archive cannot be opened.
    static QStringList GetFileList(const QString& archiveFile);

    // Packs the folder: every file and sub-folder inside it (not hidden ones), each stored under a
    // path that begins with the folder's own name. The output name gets the compression's suffix
    // (see GetArchiveFileName). False, reported, when nothing was written.
    static bool Archive(const QString& inputFolder, const QString& outputFile, eCompressionType compression,
                        cArchiveProgressListener* listener = nullptr);
    // Packs the inputs, the one at each position under the archive path at the same position,
    // into exactly `outputFile`. `totalSize` is the sum of the input files' sizes (for progress).
    static bool Archive(const QStringList& inputPaths, qint64 totalSize, const QStringList& archivePaths,
                        const QString& outputFile, eCompressionType compression,
                        cArchiveProgressListener* listener = nullptr);
    // Packs the folder into exactly `outputFile`, whatever its name ends with.
    static bool ArchiveFolderTo(const QString& inputFolder, const QString& outputFile, eCompressionType compression,
                                cArchiveProgressListener* listener = nullptr);

    // Unpacks the archive under `outputFolder` (made with its parents when missing).
    static bool Extract(const QString& archiveFile, const QString& outputFolder);
    static bool Extract(const QString& archiveFile, const QString& outputFolder, const sExtractLimits& limits);

    // "tar", "tar.bz2", or empty for an unknown compression.
    static QString GetCompressionSuffix(eCompressionType compression);
    // The output name with the compression's suffix in place of its complete suffix (the text
    // after the first dot of the file name), and "\\" turned into "/": Gig -> Gig.tar.bz2,
    // Gig.old -> Gig.tar.bz2, Gig.tar -> Gig.tar.bz2 with bzip2.
    static QString GetArchiveFileName(const QString& outputFile, eCompressionType compression);

    // Tar mode type bits of a path: 0x8000 regular file (also anything unknown), 0xA000 symbolic
    // link, 0x4000 folder.
    static int GetFileType(const QString& path);
    // The nine permission bits (user 0700, group 0070, others 0007) of a path.
    static int GetFilePermissions(const QString& path);
    // Every file and folder below the folder (not hidden ones), in walk order; adds the sizes of
    // the regular files to `totalSize`.
    static QStringList GetDirectoryFileList(const QString& folder, qint64& totalSize);
    // The paths without the base folder in front (a "/" is appended to the base first).
    static QStringList MakeRelativePaths(const QStringList& paths, QString baseFolder);
};
