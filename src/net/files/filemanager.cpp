#include "net/files/filemanager.h"

#include "net/core/errorreport.h"
#include "net/core/processinstance.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QStringConverter>
#include <QThread>
#include <QTimerEvent>
#include <cerrno>
#include <limits>
#include <utility>
#include <sys/stat.h>

namespace {

vx::cProcessInstance<cFileManager> gFileManager;

// Paths are built by the program, sometimes with "\\": on this platform that is a separator too,
// never part of a name.
QString FileManagerNormalisedPath(const QString& path)
{
    QString normalised = QDir::fromNativeSeparators(path);
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normalised;
}

} // namespace

bool CreateFolderForFile(const QString& path)
{
    const QString folder = QFileInfo(path).path();
    if (QDir(folder).exists())
        return true;
    return QDir().mkpath(folder);
}

bool IsPlainFile(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(FileManagerNormalisedPath(path)).constData(), &status) == 0
        && S_ISREG(status.st_mode);
}

bool IsPlainFileOrMissing(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(FileManagerNormalisedPath(path)).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

namespace {

// Whether `path` is a plain file (not a link) whose whole content is `bytes`.
bool FileHoldsExactly(const QString& path, const QByteArray& bytes)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(FileManagerNormalisedPath(path)).constData(), &status) != 0
        || !S_ISREG(status.st_mode) || status.st_size != bytes.size())
        return false;
    // A file that grew past the expected end since the check is not read, and does not match.
    QByteArray content;
    return ReadOwnFile(path, bytes.size(), &content) && content == bytes;
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    // A file that already holds these bytes is left as it is: no temporary file, no sync to disk,
    // and nothing to fail on a full or read-only disk.
    if (FileHoldsExactly(path, bytes))
        return true;
    // Written beside the file and renamed over it relative to its folder as opened: neither the
    // file nor a folder on the way to it is followed where it is a link, or becomes one meanwhile.
    return WriteOwnFileWhole(FileManagerNormalisedPath(path), bytes, reason);
}

QString ReadBoundedLine(QTextStream& stream, qsizetype maxLength, bool* tooLong)
{
    if (tooLong)
        *tooLong = false;
    QString line = stream.readLine(maxLength + 1);
    if (line.size() <= maxLength)
        return line;
    line.truncate(maxLength);
    // readLine(n) leaves the rest of a longer line, its line end included, for the next call: a
    // piece shorter than asked for is the last one.
    constexpr qsizetype kPiece = 16 * 1024;
    for (QString piece = stream.readLine(kPiece); piece.size() == kPiece; piece = stream.readLine(kPiece)) {
    }
    if (tooLong)
        *tooLong = true;
    return line;
}

// ---------------------------------------------------------------------------------------------
// cFile

const char cFile::kVersionStart[] = "{START_VX_VERSION}";
const char cFile::kVersionEnd[] = "{END_VX_VERSION}";

cFile::cFile(const sFileDef& definition)
    : mFileName(definition.mPath)
    , mBinary(definition.mBinary)
    , mMaxReadSize(definition.mMaxReadSize)
    , mReadOnly(definition.mReadOnly)
    , mPath(FileManagerNormalisedPath(definition.mPath))
{
    mExists = QFileInfo::exists(mPath);
    Open();
}

cFile::~cFile()
{
    mTextStream.setDevice(nullptr);
    mDataStream.setDevice(nullptr);
    if (mFile.isOpen())
        mFile.close();
}

void cFile::Open()
{
    // A link, FIFO or device in place of a data file, or a link among its folders: opening could
    // block, or read or create a file elsewhere. The open itself refuses each of them.
    const QString& path = mPath;
    const QIODevice::OpenMode text = mBinary ? QIODevice::NotOpen : QIODevice::Text;
    mOpenedReadOnly = mReadOnly;
    QString refusal;
    bool opened = false;
    int error = 0;
    if (mReadOnly) {
        opened = OpenOwnFile(mFile, path, eOwnFileAccess::Read, &refusal, text);
        error = errno;
    } else {
        opened = OpenOwnFile(mFile, path, eOwnFileAccess::Create, &refusal, text);
        error = errno;
        // A file that is there but cannot be written (a read-only data folder) is still read.
        if (!opened && (error == EACCES || error == EROFS || error == EPERM) && IsPlainFile(path)) {
            opened = OpenOwnFile(mFile, path, eOwnFileAccess::Read, &refusal, text);
            mOpenedReadOnly = opened;
            if (opened)
                VX_REPORT_ERROR("Cannot write %s: it is read only", path.toLocal8Bit().constData());
        }
    }
    if (!opened) {
        if (IsOwnFileRefusal(error))
            VX_REPORT_ERROR("Not a plain file, not opened: %s", path.toLocal8Bit().constData());
        else
            VX_REPORT_ERROR("Cannot open: %s - %s", path.toLocal8Bit().constData(), refusal.toLocal8Bit().constData());
        mExists = false;
        mTextStream.setDevice(nullptr);
        mDataStream.setDevice(nullptr);
        return;
    }

    mExists = true;
    mTextStream.setDevice(&mFile);
    mTextStream.setEncoding(QStringConverter::Latin1);
    mTextStream.setGenerateByteOrderMark(false);
    mDataStream.setDevice(&mFile);
    mDataStream.setVersion(QDataStream::Qt_4_6);

    mTooLarge = mFile.isOpen() && mFile.size() > mMaxReadSize;
    if (mTooLarge) {
        VX_REPORT_ERROR("File %s not read: %lld bytes, at most %lld expected", mFileName.toLocal8Bit().constData(),
                        static_cast<long long>(mFile.size()), static_cast<long long>(mMaxReadSize));
        // Its readers find the end at once.
        mFile.seek(mFile.size());
        mTextStream.seek(mFile.size());
    }
}

bool cFile::Acquire(void* requester)
{
    if (mRequester && mRequester != requester)
        return false;
    mRequester = requester;
    if (!mFile.isOpen())
        Open();
    return true;
}

bool cFile::Release(void* requester)
{
    if (requester != mRequester)
        return false;
    mRequester = nullptr;
    if (mFile.isOpen()) {
        mTextStream.flush();
        mFile.close();
    }
    return true;
}

QString cFile::VersionLine(ULONG version)
{
    return QLatin1String(kVersionStart) + QString::number(version) + QLatin1String(kVersionEnd);
}

bool cFile::ReadVersion(ULONG& version)
{
    if (!mFile.isOpen()) {
        VX_REPORT_ERROR("Cannot read version from unopened file");
        return false;
    }
    if (mTooLarge)
        return false;
    const qint64 position = mTextStream.pos();
    if (position != 0)
        Rewind();

    // A version line is short: a longer first line is none, and is not read whole.
    const QString line = mTextStream.readLine(kMaxVersionLineLength + 1);
    const QLatin1String start(kVersionStart);
    const QLatin1String end(kVersionEnd);
    if (line.size() <= kMaxVersionLineLength && line.startsWith(start, Qt::CaseSensitive)
        && line.endsWith(end, Qt::CaseSensitive)) {
        QString number = line;
        number.remove(start, Qt::CaseSensitive);
        number.remove(end, Qt::CaseSensitive);
        bool ok = false;
        const qulonglong value = number.toULongLong(&ok);
        if (!ok)
            version = 0;
        else if (value > std::numeric_limits<ULONG>::max())
            version = std::numeric_limits<ULONG>::max();
        else
            version = static_cast<ULONG>(value);
        return true;
    }

    mTextStream.seek(position < 0 ? 0 : position);
    return false;
}

bool cFile::ReadVersion(UBYTE& version)
{
    ULONG wide = 0;
    if (!ReadVersion(wide))
        return false;
    version = wide > 0xFF ? UBYTE(0xFF) : static_cast<UBYTE>(wide);
    return true;
}

void cFile::WriteVersion(UBYTE version)
{
    if (!mFile.isOpen()) {
        VX_REPORT_ERROR("Cannot write version to unopened file");
        return;
    }
    Rewind();
    mTextStream << VersionLine(version) << Qt::endl;
}

void cFile::Rewind()
{
    mTextStream.seek(0);
    mFile.seek(0);
}

void cFile::Truncate()
{
    mFile.resize(mFile.pos());
    mTooLarge = mFile.size() > mMaxReadSize;
}

void cFile::Flush()
{
    mFile.flush();
}

bool cFile::FinishRewrite()
{
    mTextStream.flush();
    // The text stream hands its text to the file's buffer: only the file's flush tells whether
    // the disk took it.
    bool written = mFile.isOpen() && mTextStream.status() == QTextStream::Ok && mFile.flush();
    written = written && mFile.resize(mFile.pos());
    mTooLarge = mFile.size() > mMaxReadSize;
    if (!written)
        VX_REPORT_ERROR("Cannot write: %s - %s", mFileName.toLocal8Bit().constData(),
                        mFile.errorString().toLocal8Bit().constData());
    return written;
}

qint64 cFile::Size() const
{
    return mFile.size();
}

bool cFile::CheckReadSize(qint64 limit) const
{
    if (!mFile.isOpen() || mTooLarge)
        return false;
    const qint64 size = mFile.size();
    if (size <= limit)
        return true;
    VX_REPORT_ERROR("File %s not read: %lld bytes, at most %lld expected", mFileName.toLocal8Bit().constData(),
                    static_cast<long long>(size), static_cast<long long>(limit));
    return false;
}

QString cFile::ReadBoundedLine(qsizetype maxLength, bool* tooLong)
{
    if (tooLong)
        *tooLong = false;
    if (!mFile.isOpen())
        return QString();
    return ::ReadBoundedLine(mTextStream, maxLength, tooLong);
}

bool cFile::ReplaceContent(const QByteArray& content, QString* why)
{
    const QString& path = mPath;
    if (mReadOnly) {
        VX_REPORT_ERROR("Read-only file, not written: %s", path.toLocal8Bit().constData());
        if (why)
            *why = QStringLiteral("%1 is read only").arg(path);
        return false;
    }
    QString reason;
    if (!WriteWholeFile(path, content, &reason)) {
        VX_REPORT_ERROR("Cannot write: %s - %s", path.toLocal8Bit().constData(), reason.toLocal8Bit().constData());
        if (why)
            *why = reason;
        return false;
    }

    // The old descriptor still names the replaced file: open the new one.
    mTextStream.setDevice(nullptr);
    mDataStream.setDevice(nullptr);
    if (mFile.isOpen())
        mFile.close();
    mExists = true;
    Open();
    return true;
}

// Both go relative to the folders as opened: neither follows a link on the way to the new path.
void cFile::Move(const QString& newPath)
{
    QString reason;
    bool missing = false;
    if (!RemoveOwnFile(newPath, &reason, &missing) && !missing) {
        VX_REPORT_ERROR("Could not remove file: %s", newPath.toLocal8Bit().constData());
        return;
    }
    MakeOwnFolder(QFileInfo(FileManagerNormalisedPath(newPath)).path());

    mTextStream.flush();
    if (mFile.isOpen())
        mFile.close();
    if (RenameOwnFile(mPath, newPath, true, &reason)) {
        mExists = false;
        Open();
    } else {
        VX_REPORT_ERROR("Error renaming file: %s\n%s", mPath.toLocal8Bit().constData(), reason.toLocal8Bit().constData());
        Open();
    }
}

void cFile::Copy(const QString& newPath)
{
    QString reason;
    bool missing = false;
    if (!RemoveOwnFile(newPath, &reason, &missing) && !missing) {
        VX_REPORT_ERROR("Could not remove file: %s", newPath.toLocal8Bit().constData());
        return;
    }
    MakeOwnFolder(QFileInfo(FileManagerNormalisedPath(newPath)).path());

    mTextStream.flush();
    if (mFile.isOpen())
        mFile.close();
    if (!CopyOwnFile(mPath, newPath, eOwnFileCopy::Durable, &reason))
        VX_REPORT_ERROR("Error copying file: %s\n%s", mPath.toLocal8Bit().constData(), reason.toLocal8Bit().constData());
}

void cFile::SetTextMode()
{
    mBinary = false;
}

void cFile::ReadKeyValues()
{
    if (mBinary) {
        mKeyValues.ReadBinary(mDataStream);
    } else {
        mKeyValues.ReadText(mTextStream);
        mTextStream.seek(0);
    }
    mFile.seek(0);
}

void cFile::WriteKeyValues()
{
    if (mBinary) {
        mKeyValues.WriteBinary(mDataStream);
    } else {
        mKeyValues.WriteText(mTextStream);
        mTextStream.seek(0);
    }
    mFile.seek(0);
    mFile.flush();
}

// ---------------------------------------------------------------------------------------------
// cFileManager

cFileManager* cFileManager::Instance()
{
    return gFileManager.Instance([] { return new cFileManager; });
}

void cFileManager::DestroyInstance()
{
    delete gFileManager.Take();
}

cFileManager::cFileManager()
{
    // The probe timer needs an event loop: keep the manager on the application's main thread,
    // also when a data file is first asked for from another thread.
    QCoreApplication* application = QCoreApplication::instance();
    if (application && thread() != application->thread())
        moveToThread(application->thread());
}

cFileManager::~cFileManager()
{
    if (mProbeTimerActive && thread() == QThread::currentThread()) {
        killTimer(mProbeTimerId);
        mProbeTimerActive = false;
    }
    // The drive folder is a base folder while this manager has it.
    if (!mUSBFolder.isEmpty())
        SetOwnDriveFolder(QString());

    QMutexLocker locker(&mFilesLock);
    for (auto it = mFiles.begin(); it != mFiles.end(); ++it) {
        cFile* file = it.value();
        if (file->IsOpen()) {
            VX_REPORT_ERROR("File not Closed %s", file->GetFileName().toLocal8Bit().constData());
            file->Release(nullptr);
        }
        delete file;
    }
    mFiles.clear();
}

QString cFileManager::KeyForPath(const QString& path)
{
    // Both separators name one file; letter case counts.
    return FileManagerNormalisedPath(path);
}

cFile* cFileManager::GetFile(sFileDef definition, void* requester)
{
    const QString key = KeyForPath(definition.mPath);
    QMutexLocker locker(&mFilesLock);

    auto it = mFiles.constFind(key);
    if (it != mFiles.constEnd()) {
        cFile* file = it.value();
        return file->Acquire(requester) ? file : nullptr;
    }

    cFile* file = new cFile(definition);
    if (requester)
        file->Acquire(requester);
    else
        VX_REPORT_ERROR("No Requester Provided");
    mFiles.insert(key, file);
    return file;
}

void cFileManager::ReleaseFile(cFile* file, void* requester)
{
    if (!file) {
        VX_REPORT_ERROR("Attempt to Release a NULL File");
        return;
    }
    cFile* released = nullptr;
    {
        QMutexLocker locker(&mFilesLock);
        // Found by address, so a stale pointer of a file released before is never dereferenced.
        auto it = mFiles.begin();
        while (it != mFiles.end() && it.value() != file)
            ++it;
        if (it == mFiles.end())
            return;
        if (!it.value()->Release(requester))
            return;
        released = it.value();
        mFiles.erase(it);
    }
    delete released;
}

int cFileManager::GetNumberOfFiles() const
{
    QMutexLocker locker(&mFilesLock);
    return static_cast<int>(mFiles.size());
}

void cFileManager::SetUSBPaths(const QString& probePath, QString usbFolder)
{
    bool wasPresent = false;
    {
        QMutexLocker locker(&mUSBLock);
        wasPresent = mUSBPresent.exchange(false);
        const QString separator = QString(QDir::separator());
        if (!usbFolder.isEmpty() && !usbFolder.endsWith(separator))
            usbFolder += separator;
        if (!mUSBFolder.isEmpty())
            ForgetOwnFileRefusalsAbout(mUSBFolder);
        mUSBFolder = usbFolder;
        mUSBProbeFile.setFileName(probePath);
        mUSBLinked = false;
        // Everything made, copied, renamed or removed below the drive is walked from it, never
        // through a link, however soon after the probe a link appears.
        SetOwnDriveFolder(usbFolder);
    }
    // Signals go out with no lock held, so that a receiver may ask for the paths again.
    if (wasPresent)
        emit USBHotplugChanged(false);

    if (QThread::currentThread() == thread())
        RestartProbeTimer();
    else
        QMetaObject::invokeMethod(this, [this] { RestartProbeTimer(); }, Qt::QueuedConnection);
}

void cFileManager::ClearUSBPaths()
{
    SetUSBPaths(QString(), QString());
}

QString cFileManager::GetUSBFolder() const
{
    QMutexLocker locker(&mUSBLock);
    return mUSBFolder;
}

void cFileManager::RestartProbeTimer()
{
    QMutexLocker locker(&mUSBLock);
    if (mProbeTimerActive) {
        killTimer(mProbeTimerId);
        mProbeTimerActive = false;
    }
    mProbeTimerId = startTimer(kUSBProbeIntervalMs);
    mProbeTimerActive = mProbeTimerId != 0;
}

void cFileManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mProbeTimerId) {
        QObject::timerEvent(event);
        return;
    }
    QString probePath;
    QString folder;
    {
        QMutexLocker locker(&mUSBLock);
        probePath = mUSBProbeFile.fileName();
        folder = mUSBFolder;
    }
    const bool there = !probePath.isEmpty() && QFile::exists(probePath);
    // A drive whose folders lead elsewhere through a link is not used: the pages would list and
    // write what lies where the link points. Said once for as long as the link is there.
    const QStringList linked = there && !folder.isEmpty() ? LinkedUSBFolders(folder) : QStringList();
    const bool present = there && linked.isEmpty();
    bool wasLinked = false;
    {
        QMutexLocker locker(&mUSBLock);
        // The paths changed meanwhile: the next probe looks at the new ones.
        if (folder != mUSBFolder || probePath != mUSBProbeFile.fileName())
            return;
        wasLinked = std::exchange(mUSBLinked, !linked.isEmpty());
    }
    for (const QString& line : linked)
        NoteOwnFileRefusal(line + QStringLiteral(" The USB drive %1 is not used until then.")
                                      .arg(QDir::toNativeSeparators(folder)));
    const bool wasPresent = mUSBPresent.load();
    // A drive taken away or freed of its link is told again when it comes back with one.
    if ((wasLinked && linked.isEmpty()) || (wasPresent && !there))
        ForgetOwnFileRefusalsAbout(folder);
    if (present == wasPresent)
        return;
    mUSBPresent.store(present);
    emit USBHotplugChanged(present);
}
