/*
 * Works out where the program's files lie: per-user data, cache and documents folders, the folder
 * beside the program, and names below a USB drive's root. The paths are put together anew on each
 * call from a base folder and fixed names; the only state kept is the application folder's
 * override, guarded by a mutex. Most functions just return a path, but GetTempFolder() also
 * creates its folder and narrows its permissions. Where a folder exists but cannot be written,
 * scene zero and the event log move to cache locations. The last functions report links and
 * unwritable folders as lines of text.
 */
#include "net/services/datafolders.h"

#include "net/services/datafilenames.h"
#include "net/services/editorversion.h"
#include "net/services/fileeventlogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

QString DataFoldersSeparator()
{
    return QString(QDir::separator());
}

// `base` must already end with a separator, and so does the result; that lets calls be nested and
// file names be put straight behind it.
QString DataFoldersFolder(const QString& base, const char* name)
{
    return base + QString::fromLatin1(name) + DataFoldersSeparator();
}

QString DataFoldersFile(const QString& base, const char* name)
{
    return base + QString::fromLatin1(name);
}

// The per-user location of this version below a generic location: the generic location, the
// organisation name and the application name, as the platform derives it for the application
// object that main names. Built from the same constants here, so the result does not depend on
// whether the application object was named yet.
QString DataFoldersVersionLocation(QStandardPaths::StandardLocation genericLocation)
{
    return QStandardPaths::writableLocation(genericLocation) + DataFoldersSeparator()
        + QString::fromLatin1(kEditorOrganisationName) + DataFoldersSeparator() + GetEditorApplicationName()
        + DataFoldersSeparator();
}

// Made on first use, so it is ready even for a call during static initialisation elsewhere.
QMutex& DataFoldersApplicationFolderLock()
{
    static QMutex lock;
    return lock;
}

// The reference leads to the shared string itself: hold DataFoldersApplicationFolderLock() for as
// long as it is used.
QString& DataFoldersApplicationFolderOverride()
{
    static QString folder;
    return folder;
}

constexpr char kDataFoldersUSBRoot[] = "VessmarkDravo";
constexpr char kDataFoldersFactorySetupMarker[] = "NightlyBenchPortMasks.cfg";

} // namespace

// Temporary folder: private to the user (mode 0700), never the shared /tmp, where another user
// could plant the fixed file names or links in their place.
QString GetTempFolder()
{
    // Asking for this path, or for a file in it, touches the disk each time. The path is returned
    // even if the folder could not be made.
    const QString folder = DataFoldersVersionLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("Temp") + DataFoldersSeparator();
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QDir dir(folder);
    if (!dir.exists()) {
        // The parents are made first, with default rights, because mkdir() makes just the last
        // folder. Giving it the rights directly leaves no moment in which the new folder is open
        // to others.
        QDir().mkpath(QDir::cleanPath(folder + QStringLiteral("..")));
        QDir().mkdir(folder, ownerOnly);
    } else {
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // An existing folder is changed only when group or others have some right to it, for
        // example 0755 becomes 0700; 0700 is left alone.
        if (QFile::permissions(folder) & others)
            QFile::setPermissions(folder, ownerOnly);
    }
    return folder;
}

// Creation is already part of GetTempFolder(), so the two are interchangeable.
QString BuildTempFolder()
{
    return GetTempFolder();
}

// The name is fixed, so a later copy uses the same file; its recall filter has a file of its own
// beside it.
QString GetCopiedPatchFile()
{
    return DataFoldersFile(GetTempFolder(), "CopiedPatch.dat");
}

QString GetCopiedPatchFilterFile()
{
    return DataFoldersFile(GetTempFolder(), "CopiedPatchFilter.dat");
}

QString GetTmpInterfacesFile()
{
    return DataFoldersFile(GetTempFolder(), "tmpinterfaces");
}

QString GetInterfacesFile()
{
    return DataFoldersFile(GetTempFolder(), "interfaces");
}

QString GetEthUpFile()
{
    return DataFoldersFile(GetTempFolder(), "eth_up");
}

QString GetShutdownSuccessfulFile()
{
    return DataFoldersFile(GetTempFolder(), "shutdown_successful");
}

QString GetUpdateRequestedFile()
{
    return DataFoldersFile(GetTempFolder(), "update_requested");
}

// Goes by the product name instead of GetEditorApplicationName(), so shows do not lie in the
// per-version location that the data folders use.
QString GetDocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + DataFoldersSeparator()
        + QString::fromLatin1(kEditorOrganisationName) + DataFoldersSeparator()
        + QString::fromLatin1(kEditorProductName) + DataFoldersSeparator();
}

QString GetShowsFolder()
{
    return DataFoldersFolder(GetDocumentsFolder(), DataFileNames::kShowsFolder);
}

// The override wins when it is set, with a separator added if it has none; an empty one means the
// folder of the executable. That second case needs the QCoreApplication object to exist.
QString GetApplicationFolder()
{
    {
        QMutexLocker locker(&DataFoldersApplicationFolderLock());
        // Only a reference, so the result is built while the lock is still held.
        const QString& folder = DataFoldersApplicationFolderOverride();
        if (!folder.isEmpty())
            return folder.endsWith(DataFoldersSeparator()) ? folder : folder + DataFoldersSeparator();
    }
    return QCoreApplication::applicationDirPath() + DataFoldersSeparator();
}

// An empty `folder` brings back the executable's folder. Paths fetched earlier do not change, so
// set it before the help, factory and translation paths are asked for.
void SetApplicationFolder(const QString& folder)
{
    QMutexLocker locker(&DataFoldersApplicationFolderLock());
    DataFoldersApplicationFolderOverride() = folder;
}

QString GetHelpFolder()
{
    return DataFoldersFolder(GetApplicationFolder(), "Help");
}

QString GetHelpFolderPath()
{
    return GetHelpFolder();
}

QString GetFactoryShowsFolder()
{
    return DataFoldersFolder(GetApplicationFolder(), "Factory Shows");
}

// Has the same file name as the user's library of GetLibraryFile(); only the folder tells them
// apart.
QString GetFactoryLibraryFile()
{
    return DataFoldersFile(DataFoldersFolder(GetApplicationFolder(), DataFileNames::kFactoryLibrariesFolder),
                           DataFileNames::kLibrary);
}

QString GetTranslationsFolder()
{
    return DataFoldersFolder(GetApplicationFolder(), "Translations");
}

// Lies directly beside the program, not in the help folder.
QString GetHelpManualFile()
{
    return DataFoldersFile(GetApplicationFolder(), DataFileNames::kHelpManual);
}

// Returns the path without creating the folder. It is a sibling of the persistent data folder, so
// removing one leaves the other in place.
QString GetDataFolder()
{
    return DataFoldersFolder(DataFoldersVersionLocation(QStandardPaths::GenericDataLocation), "Data");
}

// Creates nothing, unlike BuildTempFolder(): a caller that needs the folder on disk has to make
// it.
QString BuildDataFolder()
{
    return GetDataFolder();
}

QString GetUnitNameFile()
{
    return DataFoldersFile(GetDataFolder(), "UnitName.dat");
}

// Folder and file share a stem: <data folder>/Preferences/Preferences.dat.
QString GetPreferencesFile()
{
    return DataFoldersFile(DataFoldersFolder(GetDataFolder(), DataFileNames::kPreferencesFolder), DataFileNames::kPreferences);
}

QString GetQuickNameFolder()
{
    return DataFoldersFolder(GetDataFolder(), DataFileNames::kQuickNameFolder);
}

QString GetMeteringViewsFolder()
{
    return DataFoldersFolder(GetDataFolder(), DataFileNames::kMeteringViewsFolder);
}

QString GetSRAMFolder()
{
    return DataFoldersFolder(GetDataFolder(), "SRAM");
}

// The names of these memory files contain spaces and have no extension.
QString GetFXSRAMFile()
{
    return DataFoldersFile(GetSRAMFolder(), "FX SRAM");
}

QString GetSurfaceSRAMFile()
{
    return DataFoldersFile(GetSRAMFolder(), "Surface SRAM");
}

QString GetAudioCoreSRAMFile()
{
    return DataFoldersFile(GetSRAMFolder(), "Audio Core SRAM");
}

QString GetLanguageFile()
{
    return DataFoldersFile(GetDataFolder(), "Language.dat");
}

QString GetLastShowRecalledFile()
{
    return DataFoldersFile(GetDataFolder(), "LastShowRecalled.dat");
}

QString GetLibraryFile()
{
    return DataFoldersFile(DataFoldersFolder(GetDataFolder(), DataFileNames::kLibrariesFolder), DataFileNames::kLibrary);
}

QString GetPatchesFolder()
{
    return DataFoldersFolder(GetDataFolder(), DataFileNames::kPatchesFolder);
}

// Shares the folder with the stored scenes, so code that lists that folder meets this file as
// well.
QString GetPatchMapFile()
{
    return DataFoldersFile(GetPatchesFolder(), "PatchMap.dat");
}

QString GetPersistentDataFolder()
{
    return DataFoldersFolder(DataFoldersVersionLocation(QStandardPaths::GenericDataLocation), "PersistentData");
}

namespace {

// True when `folder` exists and cannot be written (asked of the system with the program's
// effective rights: a read-only file system or folder).
bool DataFoldersUnwritable(const QString& folder)
{
    // QDir::separator() is one character, so chopping one is enough.
    const QString path = folder.endsWith(QDir::separator()) ? folder.chopped(1) : folder;
    // A folder that does not exist counts as writable here, so callers keep its normal path and
    // can still create it. With AT_EACCESS the check uses the effective user and group; plain
    // access() would use the real ones.
    return QFileInfo(path).isDir() && ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0;
}

} // namespace

// The choice is made on every call, so the path can change when the patches folder's rights do. In
// the fallback case the temporary folder is created on the way.
QString GetPatchZeroFile()
{
    const QString patches = GetPatchesFolder();
    if (DataFoldersUnwritable(patches))
        return DataFoldersFile(GetTempFolder(), DataFileNames::kPatchZero);
    return DataFoldersFile(patches, DataFileNames::kPatchZero);
}

QString GetEventLogsFolder()
{
    const QString persistent = GetPersistentDataFolder();
    const QString folder = DataFoldersFolder(persistent, DataFileNames::kEventLogsFolder);
    // The parent is checked too: a missing event log folder passes its own check, yet could not be
    // created in a parent that is read-only.
    if (DataFoldersUnwritable(persistent) || DataFoldersUnwritable(folder))
        return GetFallbackEventLogsFolder();
    return folder;
}

// A cache location next to the temporary folder, not inside it. Unlike GetTempFolder() this only
// names the folder.
QString GetFallbackEventLogsFolder()
{
    return DataFoldersFolder(DataFoldersVersionLocation(QStandardPaths::GenericCacheLocation),
                             DataFileNames::kEventLogsFolder);
}

// Has no fallback for an unwritable persistent data folder; ReadOnlyBaseFolders() tells the user
// that profile changes are then not kept.
QString GetUserProfilesFolder()
{
    return DataFoldersFolder(GetPersistentDataFolder(), "UserProfiles");
}

// Lies directly in the home folder, so it is shared by all versions; the leading dot hides it in
// usual listings.
QString GetStackTraceWarnedFile()
{
    return QDir::homePath() + DataFoldersSeparator() + QStringLiteral(".stack_trace_user_warned");
}

// Relative, like all the USB paths built on it: the caller puts the drive's folder in front, as
// LinkedUSBFolders() does.
QString GetUSBRootFolderName()
{
    return QString::fromLatin1(kDataFoldersUSBRoot) + DataFoldersSeparator();
}

QString GetUSBShowsFolder()
{
    return DataFoldersFolder(GetUSBRootFolderName(), DataFileNames::kShowsFolder);
}

QString GetUSBLibraryFile()
{
    return DataFoldersFile(DataFoldersFolder(GetUSBRootFolderName(), DataFileNames::kLibrariesFolder), DataFileNames::kLibrary);
}

QString GetUSBEventLogsFolder()
{
    return DataFoldersFolder(GetUSBRootFolderName(), DataFileNames::kEventLogsFolder);
}

QString GetUSBRecordFolder()
{
    return DataFoldersFolder(GetUSBRootFolderName(), "USBRecord");
}

QString GetUSBPlaybackFolder()
{
    return DataFoldersFolder(GetUSBRootFolderName(), "USBPlayback");
}

// Relative to the drive as well, and directly in the USB root folder.
QString GetFactorySetupMarkerFile()
{
    return DataFoldersFile(GetUSBRootFolderName(), kDataFoldersFactorySetupMarker);
}

namespace {

// Takes off one separator at most; a path without one comes back unchanged.
QString DataFoldersWithoutSeparator(const QString& folder)
{
    return folder.endsWith(DataFoldersSeparator()) ? folder.left(folder.size() - 1) : folder;
}

// Adds a line for each folder from `top` down to `folder` (both included) that is a link.
void DataFoldersAddLinks(QStringList& lines, const QString& what, const QString& top, const QString& folder)
{
    // The steps carry no trailing separator, because on POSIX systems a link's name followed by
    // one is looked up as the link's target.
    const QString end = DataFoldersWithoutSeparator(folder);
    QString path = DataFoldersWithoutSeparator(top);
    // If `folder` does not begin with `top`, nothing is left to walk and `top` alone is checked.
    const QString rest = end.startsWith(path) ? end.mid(path.size()) : QString();
    QStringList steps { path };
    // `path` grows with each part: from /c/Org to /c/Org/App/Temp the steps are /c/Org, /c/Org/App
    // and /c/Org/App/Temp.
    for (const QString& part : rest.split(DataFoldersSeparator(), Qt::SkipEmptyParts))
        steps << (path += DataFoldersSeparator() + part);
    for (const QString& step : steps) {
        const QFileInfo info(step);
        if (info.isSymLink()) {
            lines << QStringLiteral("The %1 %2 is a link to %3. Links are not followed for the program's data: "
                                    "replace the link with a folder.")
                         .arg(what, step, info.symLinkTarget());
            // The first link from the top ends the walk, so a call adds one line at most; the
            // folders below it are reached through that link anyway.
            return;
        }
    }
}

} // namespace

// Only looks and changes nothing on disk. The walks begin at the organisation's folder, so a link
// above it, such as a linked home folder, is not reported.
QStringList LinkedBaseFolders()
{
    QStringList lines;
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + DataFoldersSeparator() + QString::fromLatin1(kEditorOrganisationName);
    DataFoldersAddLinks(lines, QStringLiteral("data folder"), dataLocation, GetDataFolder());
    // path() drops the file name. The folders above this one were covered by the data folder's
    // walk, so top and end are the same; that holds for the persistent data folder too.
    const QString libraries = QFileInfo(GetLibraryFile()).path();
    DataFoldersAddLinks(lines, QStringLiteral("libraries folder"), libraries, libraries);
    DataFoldersAddLinks(lines, QStringLiteral("persistent data folder"), GetPersistentDataFolder(),
                        GetPersistentDataFolder());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + DataFoldersSeparator() + QString::fromLatin1(kEditorOrganisationName);
    DataFoldersAddLinks(lines, QStringLiteral("shows folder"), documents, GetShowsFolder());
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + DataFoldersSeparator() + QString::fromLatin1(kEditorOrganisationName);
    // Put together here instead of calling GetTempFolder(), which would create the folder or
    // change its rights, possibly through the very link this is meant to report.
    const QString temp = DataFoldersVersionLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("Temp");
    DataFoldersAddLinks(lines, QStringLiteral("temporary folder"), cache, temp);
    DataFoldersAddLinks(lines, QStringLiteral("event log folder"), cache, GetFallbackEventLogsFolder());
    lines.removeDuplicates();
    return lines;
}

// A folder that does not exist yet gives no line.
QStringList ReadOnlyBaseFolders()
{
    QStringList lines;
    const std::pair<QString, QString> folders[] = {
        { QStringLiteral("The data folder %1 cannot be written: the saved settings, scenes and libraries are read "
                         "from it, but changes to them are not kept."),
          GetDataFolder() },
        { QStringLiteral("The persistent data folder %1 cannot be written: the event log is kept in %2 instead, "
                         "and user profile changes are not kept.")
              .arg(QStringLiteral("%1"), DataFoldersWithoutSeparator(GetFallbackEventLogsFolder())),
          GetPersistentDataFolder() },
        { QStringLiteral("The shows folder %1 cannot be written: shows can be recalled but not stored."),
          GetShowsFolder() },
    };
    for (const auto& [text, folder] : folders) {
        // Asked of the system rather than read from the permission bits: a read-only file system,
        // and the rights the program has (effective ones).
        if (DataFoldersUnwritable(folder))
            lines << text.arg(DataFoldersWithoutSeparator(folder));
    }
    return lines;
}

// `usbDriveFolder` may end with a separator or not. The root is checked once, then each folder in
// it by itself, so a linked root is not repeated for every folder.
QStringList LinkedUSBFolders(const QString& usbDriveFolder)
{
    QStringList lines;
    const QString drive = usbDriveFolder.endsWith(DataFoldersSeparator()) ? usbDriveFolder
                                                                          : usbDriveFolder + DataFoldersSeparator();
    const QString root = drive + GetUSBRootFolderName();
    DataFoldersAddLinks(lines, QStringLiteral("USB folder"), root, root);
    for (const QString& folder : { GetUSBShowsFolder(), QFileInfo(GetUSBLibraryFile()).path(), GetUSBEventLogsFolder(),
                                   GetUSBRecordFolder(), GetUSBPlaybackFolder() })
        DataFoldersAddLinks(lines, QStringLiteral("USB folder"), drive + folder, drive + folder);
    return lines;
}

// The folder is chosen at this moment, the fallback one if the normal place cannot be written. The
// caller gets a bare pointer to a new object; nothing here keeps or deletes it.
cFileEventLogger* CreateEventLogger()
{
    return new cFileEventLogger(QDir(GetEventLogsFolder()), QString::fromLatin1(DataFileNames::kEventLog));
}
