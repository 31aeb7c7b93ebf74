#include "net/services/fileeventlogger.h"

#include "net/core/errorreport.h"
#include "net/core/sleep.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringConverter>
#include <QTextStream>
#include <QThread>
#include <QTimerEvent>

namespace {

const QString kFileEventLoggerSeparator = QStringLiteral(" :: ");
const QString kFileEventLoggerDelim = QStringLiteral("&delim;");
const QString kFileEventLoggerAmp = QStringLiteral("&amp;");

struct sFileEventLoggerUSBHooks
{
    QMutex mHooksLock;
    cFileEventLogger::tUSBFolderProvider mUSBFolder;
    cFileEventLogger::tFolderArchiver mArchiver;
};

sFileEventLoggerUSBHooks& FileEventLoggerUSBHooks()
{
    static sFileEventLoggerUSBHooks hooks;
    return hooks;
}

} // namespace

cFileEventLogger::cFileEventLogger(const QDir& folder, const QString& fileName)
    : mFolder(folder)
    , mFileName(fileName)
    , mFilePath(folder.filePath(fileName))
{
    // Queued, so the slots run on the logger thread whichever thread emits.
    connect(this, &cFileEventLogger::RequestingCopyLogsToUSB, this, &cFileEventLogger::CopyLogsToUSB,
            Qt::QueuedConnection);
    connect(this, &cFileEventLogger::RequestingReleaseFiles, this, &cFileEventLogger::RleaseFile,
            Qt::QueuedConnection);
}

cFileEventLogger::~cFileEventLogger()
{
    // No report reaches this logger any more while it writes its last events.
    StopBeingRunningLogger();
    // Events logged just before the thread was told to quit may still wait in its queue (the
    // event loop can end before it gets to them): they are taken in, then written.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    RleaseFile();
    delete mFile;
}

void cFileEventLogger::InitOnThread()
{
    mFile = new QFile(mFilePath);
    cBaseEventLogger::InitOnThread();
    if (!mFolder.exists())
        mFolder.mkpath(QStringLiteral("."));
    RotateIfTooLarge();
    ReadLogFiles();
    SetStarted();
}

void cFileEventLogger::RequestCopyLogsToUSB()
{
    emit RequestingCopyLogsToUSB();
}

void cFileEventLogger::ReleaseFiles()
{
    if (QThread::currentThread() == thread() || !thread()->isRunning()) {
        RleaseFile();
        return;
    }
    emit RequestingReleaseFiles();
    while (!mReleased.load())
        SleepMilliseconds(1);
}

void cFileEventLogger::SetCopyLogsToUSBHooks(tUSBFolderProvider usbFolder, tFolderArchiver archiver)
{
    sFileEventLoggerUSBHooks& hooks = FileEventLoggerUSBHooks();
    QMutexLocker locker(&hooks.mHooksLock);
    hooks.mUSBFolder = std::move(usbFolder);
    hooks.mArchiver = std::move(archiver);
}

QString cFileEventLogger::BuildUSBArchivePath(const QString& usbFolder, const QDateTime& now)
{
    QString path = usbFolder;
    if (!path.isEmpty() && !path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path + GetUSBEventLogsFolder() + now.date().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-')
        + now.time().toString(QStringLiteral("hhmmss")) + QStringLiteral(".tar");
}

QString cFileEventLogger::EscapeEventText(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), kFileEventLoggerAmp);
    escaped.replace(kFileEventLoggerSeparator, kFileEventLoggerDelim);
    return escaped;
}

QString cFileEventLogger::UnescapeEventText(const QString& text)
{
    QString unescaped = text;
    unescaped.replace(kFileEventLoggerDelim, kFileEventLoggerSeparator);
    unescaped.replace(kFileEventLoggerAmp, QStringLiteral("&"));
    return unescaped;
}

void cFileEventLogger::PermanentlyRemoveAllLogsSlot()
{
    if (mFile && mFile->isOpen())
        mFile->close();
    for (const QFileInfo& entry : GetLogFileList())
        QFile::remove(entry.filePath());
    cBaseEventLogger::PermanentlyRemoveAllLogsSlot();
    if (mFile)
        ReadLogFiles();
}

void cFileEventLogger::CopyLogsToUSB()
{
    if (mNewEvents)
        Flush();

    tUSBFolderProvider usbFolder;
    tFolderArchiver archiver;
    {
        sFileEventLoggerUSBHooks& hooks = FileEventLoggerUSBHooks();
        QMutexLocker locker(&hooks.mHooksLock);
        usbFolder = hooks.mUSBFolder;
        archiver = hooks.mArchiver;
    }
    if (!usbFolder || !archiver) {
        VX_REPORT_ERROR("Copying event logs to USB is not available: no archive manager");
    } else {
        const QString archivePath = BuildUSBArchivePath(usbFolder(), QDateTime::currentDateTime());
        const QString folder = mFolder.absolutePath() + QDir::separator();
        if (!archiver(folder, archivePath))
            VX_REPORT_ERROR("Failed to copy event logs to %s", archivePath.toLocal8Bit().constData());
    }
    emit LogsFinishedCopyingToUSB();
}

void cFileEventLogger::RleaseFile()
{
    if (mReleased.load())
        return;
    if (mTimerId != 0) {
        killTimer(mTimerId);
        mTimerId = 0;
    }
    // On the logger thread: the last summaries are appended at once, to be written below.
    LogFinishedRepeats(true, true);
    if (mFile) {
        if (mNewEvents) {
            Flush();
            RotateIfTooLarge();
        }
        if (mFile->isOpen())
            mFile->close();
    }
    mReleased.store(true);
}

void cFileEventLogger::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mTimerId) {
        cBaseEventLogger::timerEvent(event);
        return;
    }
    LogFinishedRepeats(false);
    if (!mNewEvents)
        return;
    Flush();
    if (RotateIfTooLarge())
        ReadLogFiles();
}

bool cFileEventLogger::IsCurrentFileWritable() const
{
    return mFile && mFile->isOpen() && mFile->isWritable();
}

void cFileEventLogger::Flush()
{
    // While the file is not open for writing the events stay pending.
    if (!IsCurrentFileWritable())
        return;

    QTextStream stream(mFile);
    stream.setEncoding(QStringConverter::Latin1);
    bool rotated = false;
    while (mWrittenCount < static_cast<ULONG>(mEvents.size())) {
        WriteEvent(stream, mEvents.at(static_cast<qsizetype>(mWrittenCount)));
        if (mWrittenCount % 10 == 0 && RotateIfTooLarge()) {
            rotated = true;
            if (!OpenCurrentFileForAppending()) {
                // Written so far: this entry; the rest stays pending until the file opens again.
                ++mWrittenCount;
                break;
            }
            stream.setDevice(mFile);
        }
        ++mWrittenCount;
    }
    // Cleared unless the file could not be opened again after a rotation.
    mNewEvents = mWrittenCount < static_cast<ULONG>(mEvents.size());
    if (rotated)
        ReadLogFiles();
    if (mFile->isOpen())
        mFile->flush();
}

bool cFileEventLogger::RotateIfTooLarge()
{
    if (!mFile)
        return false;
    // Size of the open file (buffers included), else of the file on disk. What is no plain file
    // (a link, a folder, a FIFO) is never opened, and not rotated either: it is left for the user.
    qint64 size = 0;
    if (mFile->isOpen()) {
        size = mFile->size();
    } else {
        const QFileInfo info(mFilePath);
        size = info.isFile() && !info.isSymLink() ? info.size() : 0;
    }
    if (size <= kMaximumLogFileSize)
        return false;
    if (mFile->isOpen())
        mFile->close();
    RotateFile(0, kLastRotationIndex);
    return true;
}

QString cFileEventLogger::RotateFile(short index, short lastIndex)
{
    const QString path = index == 0 ? mFilePath : mFilePath + QLatin1Char('.') + QString::number(index);
    if (QFile::exists(path)) {
        if (index >= lastIndex) {
            QFile::remove(path);
        } else {
            const QString nextPath = RotateFile(static_cast<short>(index + 1), lastIndex);
            if (!QFile::rename(path, nextPath))
                VX_REPORT_ERROR("Failed to move file while rotating event logs");
        }
    }
    return path;
}

QFileInfoList cFileEventLogger::GetLogFileList() const
{
    return mFolder.entryInfoList(QStringList { mFileName + QLatin1Char('*') },
                                 QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive,
                                 QDir::Name | QDir::Reversed);
}

void cFileEventLogger::ReadLogFiles()
{
    if (mFile->isOpen())
        mFile->close();

    const QFileInfoList files = GetLogFileList();
    mEvents = QList<sTraceEvent>();
    // The last two of the descending order: EventLog.log.1, then EventLog.log (older first).
    for (qsizetype i = qMax<qsizetype>(0, files.size() - 2); i < files.size(); ++i) {
        // Only the tail a stored file can hold is read: a file grown far beyond its size (a
        // damaged or planted one) costs no more time or memory than a whole one.
        QByteArray content;
        if (!ReadOwnFileTail(files.at(i).filePath(), OwnFileLimits::kEventLogReadBack, &content)) {
            VX_REPORT_ERROR("Could not open file %s", files.at(i).fileName().toLocal8Bit().constData());
            continue;
        }
        QTextStream stream(content);
        stream.setEncoding(QStringConverter::Latin1);
        while (!stream.atEnd()) {
            sTraceEvent event;
            ReadEvent(stream, event);
            mEvents.append(event);
        }
    }

    mWrittenCount = static_cast<ULONG>(mEvents.size());
    if (mRecentCount > mWrittenCount)
        mRecentCount = mWrittenCount;
    OpenCurrentFileForAppending();
}

bool cFileEventLogger::OpenCurrentFileForAppending()
{
    // Never through a link, never a FIFO or a folder in its place; what is refused is said once.
    if (!OpenOwnFile(*mFile, mFilePath, eOwnFileAccess::Create, nullptr, QIODevice::Text)) {
        VX_REPORT_ERROR("Failed to open log file");
        return false;
    }
    mFile->seek(mFile->size());
    return true;
}

void cFileEventLogger::WriteEvent(QTextStream& stream, const sTraceEvent& event)
{
    // A line break inside the text would split the line: it is written as a blank.
    QString text = event.Text();
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    stream << event.mTime.toString(Qt::TextDate) << kFileEventLoggerSeparator << EscapeEventText(text)
           << Qt::endl;
}

void cFileEventLogger::ReadEvent(QTextStream& stream, sTraceEvent& event)
{
    const QString line = stream.readLine();
    const QStringList parts = line.split(kFileEventLoggerSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 2 || parts.size() > 4) {
        event.mTime = QDateTime();
        event.mText[0] = '\0';
        return;
    }
    event.mTime = QDateTime::fromString(parts.at(0), Qt::TextDate);
    event.SetText(UnescapeEventText(parts.at(1)));
}
