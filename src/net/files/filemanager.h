// The data files of the console code, handed out by path to one requester at a time.
//
// A requester describes a file with an sFileDef and asks the file manager for it with its own
// address as the requester; it uses the cFile only while it holds it and gives it back with
// ReleaseFile, which closes and deletes the file. Another requester gets null until then; the
// holder may ask again and gets the same object. A missing file is created, with its missing
// folders, when it is first asked for.
//
// Every text file is 8-bit text: its stream reads and writes Latin-1, writes LF line ends and
// accepts LF and CR LF on reading. Versioned files begin with the version line
// "{START_VX_VERSION}<decimal>{END_VX_VERSION}".
//
// Calling order of a requester:
//   reading:   GetFile; stop on null; Exists; ReadVersion for a versioned file; read through
//              GetTextStream; ReleaseFile.
//   rewriting: GetFile; WriteVersion (rewinds) or Rewind; write, ending with a stream flush;
//              Flush; Truncate; ReleaseFile. A file that is written whole at once may instead
//              use ReplaceContent, which writes a temporary file and renames it over the old
//              one, so that a crash mid-save leaves the old file.
//
// The manager also probes the USB drive folder once a second and announces every change of its
// presence with USBHotplugChanged(bool). A drive whose own folders ("VessmarkDravo" and the
// folders in it) are links is not used: it counts as absent, and the user is told once. While a
// drive folder is set, it is a base folder of the program's own files (see ownfiles.h), so that
// nothing below it is reached through a link that appears between two probes.
#pragma once

#include "net/core/vxtypes.h"
#include "net/files/keyvaluestore.h"

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTextStream>
#include <atomic>

// Size limits of the kinds of data file, checked before a file is read.
namespace DataFileLimits {
// One version line, or a file of a few short lines (a name, a number).
inline constexpr qint64 kLineFile = 4 * 1024;
// A file of settings or names, a few hundred lines.
inline constexpr qint64 kSettingsFile = 1024 * 1024;
// The longest line of a file the program reads line by line: longer ones are not a line of it.
inline constexpr qsizetype kMaxLineLength = 64 * 1024;
} // namespace DataFileLimits

struct sFileDef
{
    // The full path, with "/" or "\\" separators.
    QString mPath;
    // False: a text file (text mode, key/value records in text form). Every file of the system is
    // requested as a text file.
    bool mBinary = false;
    // A file larger than this when it is opened reads as empty (reported): its holder finds no
    // content and may write a new one. Writing is not limited.
    qint64 mMaxReadSize = DataFileLimits::kSettingsFile;
    // Only read (a file that comes with the program): opened read-only, never created or written.
    bool mReadOnly = false;
};

// Makes the folder that will hold `path` (with all missing parents) when it does not exist;
// true when the folder exists afterwards.
bool CreateFolderForFile(const QString& path);

// Whether `path` names a regular file itself: not a link (wherever it leads), a folder, a FIFO,
// a device or a socket. Data files, shows and libraries are opened only when this holds, so that
// nothing read from a folder another person filled can block a read or lead out of the folder.
bool IsPlainFile(const QString& path);
// Whether nothing but a plain file is at `path` (nothing at all also counts).
bool IsPlainFileOrMissing(const QString& path);
// Writes `bytes` as the whole new content of `path` through a temporary file that replaces it only
// when written whole (the old file stays otherwise); false with the system's reason in `reason`
// (a full disk, a read-only folder). A plain file that already holds exactly `bytes` is not
// written again (true at once).
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// The next line of `stream`, at most `maxLength` characters: of a longer line the first
// `maxLength` characters, with `tooLong` set; the rest of it is skipped in pieces, so that no line
// costs more memory than that. Null at the end of the text.
QString ReadBoundedLine(QTextStream& stream, qsizetype maxLength, bool* tooLong = nullptr);


class cFile
{
public:
    static const char kVersionStart[];
    static const char kVersionEnd[];
    // The markers and a number of up to 20 digits.
    static constexpr qsizetype kMaxVersionLineLength = 64;

    explicit cFile(const sFileDef& definition);
    virtual ~cFile();
    cFile(const cFile&) = delete;
    cFile& operator=(const cFile&) = delete;

    // For use while the file is held.
    QTextStream& GetTextStream() { return mTextStream; }
    QDataStream& GetDataStream() { return mDataStream; }

    // Whether the file is on disk (true after a successful open, which creates a missing file).
    // False also for a path that is not a plain file (a link, a FIFO, a device): such a file is
    // never opened.
    bool Exists() const { return mExists; }
    bool IsOpen() const { return mFile.isOpen(); }
    // Open for reading only (asked for, or the file cannot be written).
    bool IsOpenedReadOnly() const { return mOpenedReadOnly; }
    bool IsBinary() const { return mBinary; }
    // The path exactly as the definition gave it.
    const QString& GetFileName() const { return mFileName; }

    // Reads the first line as a version line. True with the version when the line starts with the
    // start marker and ends with the end marker (text between them that is no number reads as
    // 0); the stream is then just behind the line. Otherwise false, the stream goes back to where
    // it was and the argument is unchanged. The byte form gives versions above 255 as 255 (newer
    // than any reader knows), never their low byte.
    bool ReadVersion(ULONG& version);
    bool ReadVersion(UBYTE& version);
    // Rewinds and writes the version line; the stream is left just behind it.
    void WriteVersion(UBYTE version);
    // The version line without its line end.
    static QString VersionLine(ULONG version);

    // Seeks the text stream (writing out what it holds, dropping what it read ahead) and the
    // file to position 0.
    void Rewind();
    // Cuts the file at the current position of the file (after the streams are flushed).
    void Truncate();
    void Flush();
    // Ends a rewrite: flushes the text stream and the file, then truncates. False, reported with
    // the system's reason, when the disk did not take all of it (a full disk): the holder's piece
    // is then not written.
    bool FinishRewrite();
    qint64 Size() const;
    // True when the file may be read whole: it is open and holds at most `limit` bytes. A larger
    // file is reported (with its path and size) and is not to be read.
    bool CheckReadSize(qint64 limit) const;
    // ReadBoundedLine on the file's text stream; null when the file is not open.
    QString ReadBoundedLine(qsizetype maxLength, bool* tooLong = nullptr);

    // Replaces the whole content at once: writes a temporary file beside the file and renames it
    // over the old one, then opens the new content (the streams are at position 0). False, with a
    // report, when the file could not be written (the system's reason in `reason`: a full or
    // read-only disk, a link on the way); the old content then stays.
    bool ReplaceContent(const QByteArray& content, QString* reason = nullptr);

    // Moves the content to `newPath`; the cFile goes on under its own path with a new, empty file.
    void Move(const QString& newPath);
    // Copies the file to `newPath`. The copy closes the file; the holder's next GetFile opens it.
    void Copy(const QString& newPath);
    // Clears the binary flag: key/value records use the text form at once, the open mode changes
    // at the next open.
    void SetTextMode();

    // The file's key/value records at the current position, in the form the binary flag selects.
    cKeyValueStore& KeyValues() { return mKeyValues; }
    void ReadKeyValues();
    void WriteKeyValues();

private:
    friend class cFileManager;

    void Open();
    bool Acquire(void* requester);
    bool Release(void* requester);

    cKeyValueStore mKeyValues;
    QFile mFile;
    QDataStream mDataStream;
    QTextStream mTextStream;
    QString mFileName;
    bool mBinary = false;
    bool mExists = false;
    qint64 mMaxReadSize = DataFileLimits::kSettingsFile;
    // Asked for read-only, or opened so because the file or its folder cannot be written (its
    // content is still read; writing it fails with a report).
    bool mReadOnly = false;
    // The path normalised to "/" separators (the QFile is opened from a descriptor: it names no
    // file).
    QString mPath;
    bool mOpenedReadOnly = false;
    // The file was larger than mMaxReadSize when opened: it reads as empty until it is rewritten.
    bool mTooLarge = false;
    void* mRequester = nullptr;
};

class cFileManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kUSBProbeIntervalMs = 1000;

    // The manager, created on first use; callable from any thread. The manager lives on the
    // application's main thread, where its probe timer runs.
    static cFileManager* Instance();
    // Deletes the manager; the next Instance call creates a new one.
    static void DestroyInstance();

    // The file of the definition for `requester`, or null when another requester holds it.
    // Callable from any thread.
    cFile* GetFile(sFileDef definition, void* requester);
    // Gives the file back; when `requester` holds it, it is closed and deleted.
    void ReleaseFile(cFile* file, void* requester);
    // Number of files handed out and not yet released.
    int GetNumberOfFiles() const;

    // Sets the USB probe path and folder (a trailing separator is added to a non-empty folder),
    // reports the drive absent and starts the probe.
    void SetUSBPaths(const QString& probePath, QString usbFolder);
    void ClearUSBPaths();
    bool IsUSBPresent() const { return mUSBPresent.load(); }
    QString GetUSBFolder() const;

signals:
    void USBHotplugChanged(bool present);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    cFileManager();
    ~cFileManager() override;

    static QString KeyForPath(const QString& path);
    // Kills the running probe timer and starts a new one (on the manager's thread).
    void RestartProbeTimer();

    mutable QMutex mFilesLock; // guards mFiles
    QHash<QString, cFile*> mFiles;
    QFile mUSBProbeFile;
    std::atomic<bool> mUSBPresent { false };
    bool mProbeTimerActive = false;
    int mProbeTimerId = 0;
    mutable QMutex mUSBLock; // guards the USB folder, the probe file and the probe timer
    QString mUSBFolder;
    // The last probe found a folder of the drive that is a link (the drive is then not used).
    bool mUSBLinked = false;
};
