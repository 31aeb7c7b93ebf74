// The event logger that the system runs: stores the events as lines "<date and time> :: <text>"
// in EventLog.log of the event-logs folder, writes new events once a second, rotates the file
// when it grows beyond 25,000 bytes (EventLog.log.1 the most recent older file up to
// EventLog.log.10), reads the last two stored files back at start-up, deletes all files when the
// log is cleared, and writes and closes the file for shutdown. All file work runs on the logger
// thread; RequestCopyLogsToUSB and ReleaseFiles are the only operations for other threads.
#pragma once

#include "net/services/baseeventlogger.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfoList>
#include <QString>
#include <atomic>
#include <functional>

class QFile;
class QTextStream;
class QTimerEvent;

class cFileEventLogger : public cBaseEventLogger
{
    Q_OBJECT
public:
    cFileEventLogger(const QDir& folder, const QString& fileName);
    ~cFileEventLogger() override;

    void InitOnThread() override;

    // From any thread: archives the event-logs folder to the USB drive on the logger thread;
    // LogsFinishedCopyingToUSB() follows.
    void RequestCopyLogsToUSB();
    // From any thread, for an orderly shutdown: writes every pending event and closes the file
    // before returning. Events logged afterwards stay in memory only.
    void ReleaseFiles();

    // The copy to a USB drive needs the file manager's USB folder and the archive manager's
    // bzip2-compressed tar writer, both of a higher layer, which installs them here. Without
    // them the copy is reported as unavailable. The archiver writes the whole `folder` into
    // `archivePath` and tells whether it succeeded. Called on the logger thread.
    using tUSBFolderProvider = std::function<QString()>;
    using tFolderArchiver = std::function<bool(const QString& folder, const QString& archivePath)>;
    static void SetCopyLogsToUSBHooks(tUSBFolderProvider usbFolder, tFolderArchiver archiver);

    // <USB folder>VessmarkDravo/EventLogs/<yyyyMMdd>-<hhmmss>.tar
    static QString BuildUSBArchivePath(const QString& usbFolder, const QDateTime& now);

    // "&" becomes "&amp;", then " :: " becomes "&delim;"; unescaping reverses both.
    static QString EscapeEventText(const QString& text);
    static QString UnescapeEventText(const QString& text);

    static constexpr qint64 kMaximumLogFileSize = 25000;
    static constexpr short kLastRotationIndex = 10;

signals:
    void LogsFinishedCopyingToUSB();
    void RequestingCopyLogsToUSB();
    void RequestingReleaseFiles();

public slots:
    void PermanentlyRemoveAllLogsSlot() override;
    void CopyLogsToUSB();
    void RleaseFile();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Flush();
    bool RotateIfTooLarge();
    QString RotateFile(short index, short lastIndex);
    QFileInfoList GetLogFileList() const;
    void ReadLogFiles();
    void WriteEvent(QTextStream& stream, const sTraceEvent& event);
    void ReadEvent(QTextStream& stream, sTraceEvent& event);
    bool OpenCurrentFileForAppending();
    bool IsCurrentFileWritable() const;

    QDir mFolder;
    QString mFileName;
    QString mFilePath;
    QFile* mFile = nullptr;
    ULONG mWrittenCount = 0;
    std::atomic<bool> mReleased { false };
};
