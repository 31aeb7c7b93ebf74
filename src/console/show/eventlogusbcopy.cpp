/*
 * Gives the file event logger two hooks, one naming the USB folder and one packing the logs into
 * an archive, and withdraws both by setting them to null.
 */
#include "console/show/eventlogusbcopy.h"

#include "console/show/archivemanager.h"
#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/services/fileeventlogger.h"

#include <QFileInfo>

void InstallEventLogCopyToUSB()
{
    cFileEventLogger::SetCopyLogsToUSBHooks(
        [] { return cFileManager::Instance()->GetUSBFolder(); },
        [](const QString& folder, const QString& archivePath) {
            // An empty drive folder leaves a relative path: it would land in the working directory.
            if (QFileInfo(archivePath).isRelative()) {
                // Returning false here stops the copy before the archive manager is called.
                VX_REPORT_ERROR("No USB drive chosen: event logs not copied");
                return false;
            }
            return cArchiveManager::ArchiveFolderTo(folder, archivePath, cArchiveManager::COMPRESSION_BZIP2);
        });
}

void RemoveEventLogCopyToUSB()
{
    cFileEventLogger::SetCopyLogsToUSBHooks(nullptr, nullptr);
}
