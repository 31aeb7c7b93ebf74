// The folders and files in which the console code running inside the editor keeps its data.
// Folder paths end with the directory separator, file paths do not. None of these functions
// checks that a path exists; only the private temporary folder is made (mode 0700) when missing,
// since its files are written without further preparation. Callable from any thread.
//
// Bases:
//   temporary folder   the private per-user cache folder of this version + "Temp/"
//   documents folder   the documents location + "Vessmark/Dravo Editor/"
//   application folder the folder of the executable (or the folder set with SetApplicationFolder)
//   data folder        the per-user application data location of this version + "Data/"
//   persistent data    the per-user application data location of this version + "PersistentData/"
//   USB root           "VessmarkDravo/", relative: callers put the USB drive folder in front
#pragma once

#include <QString>
#include <QStringList>

class cFileEventLogger;

// Temporary folder and its working files.
QString GetTempFolder();
QString BuildTempFolder();
QString GetCopiedPatchFile();
QString GetCopiedPatchFilterFile();
QString GetTmpInterfacesFile();
QString GetInterfacesFile();
QString GetEthUpFile();
QString GetShutdownSuccessfulFile();
QString GetUpdateRequestedFile();

// Documents.
QString GetDocumentsFolder();
QString GetShowsFolder();

// Read-only files that come with the program.
QString GetApplicationFolder();
QString GetHelpFolder();
QString GetHelpFolderPath();
QString GetFactoryShowsFolder();
QString GetFactoryLibraryFile();
QString GetTranslationsFolder();
QString GetHelpManualFile();
// Replaces the folder of the executable as the application folder (a build tree or test data);
// an empty path goes back to the folder of the executable.
void SetApplicationFolder(const QString& folder);

// Data folder (the console's flash file system).
QString GetDataFolder();
QString BuildDataFolder();
QString GetUnitNameFile();
QString GetPreferencesFile();
QString GetQuickNameFolder();
QString GetMeteringViewsFolder();
QString GetSRAMFolder();
QString GetFXSRAMFile();
QString GetSurfaceSRAMFile();
QString GetAudioCoreSRAMFile();
QString GetLanguageFile();
QString GetLastShowRecalledFile();
QString GetLibraryFile();
QString GetPatchesFolder();
QString GetPatchMapFile();
// The file of the current settings (scene 0): in the patches folder, or, while that folder exists
// and cannot be written (a read-only data folder), in the private temporary folder, so that a show
// can still be stored with them.
QString GetPatchZeroFile();

// Persistent data folder.
QString GetPersistentDataFolder();
// The event-logs folder below the persistent data folder; when that folder (or the event-logs
// folder in it) exists and cannot be written, the fallback below.
QString GetEventLogsFolder();
// Where the event log is kept when the persistent data folder cannot be written: the per-user
// cache location of this version + "EventLogs/".
QString GetFallbackEventLogsFolder();
QString GetUserProfilesFolder();

// Home folder.
QString GetStackTraceWarnedFile();

// Relative to the chosen USB drive folder.
QString GetUSBRootFolderName();
QString GetUSBShowsFolder();
QString GetUSBLibraryFile();
QString GetUSBEventLogsFolder();
QString GetUSBRecordFolder();
QString GetUSBPlaybackFolder();
QString GetFactorySetupMarkerFile();

// The base folders this program keeps its data in that are symbolic links, each said in plain
// words: the data and persistent data folders (and the program's own folders above them), the
// libraries folder, the documents folder with the shows folder and the private temporary folder.
// The program does not follow such a link (a link to "/" would have it write across the system);
// empty when none is a link.
QStringList LinkedBaseFolders();
// The base folders that exist but cannot be written (a read-only disk or folder), each said in
// plain words with what it means: what they hold is read, changes are not kept.
QStringList ReadOnlyBaseFolders();
// The folders below a USB drive folder that are links, each said as above: the USB root and its
// shows, libraries, event-logs, recording and playback folders (the drive folder itself is the
// user's choice and is not looked at).
QStringList LinkedUSBFolders(const QString& usbDriveFolder);

// A new file event logger on the event-logs folder with the file name "EventLog.log"; the
// caller owns it.
cFileEventLogger* CreateEventLogger();
