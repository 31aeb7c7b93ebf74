// Small file-system services of the show, library and file pages: removing a folder tree, the free
// space of the volume that holds a path, and a commit point after file changes.
#pragma once

#include <QString>
#include <QtGlobal>

// Deletes the folder tree at `path` (files, hidden entries, sub-folders), then each parent folder
// that the removal left empty, going up the path but never to `dataRoot` or above it; with an
// empty `dataRoot` no parent is removed. Symbolic links are deleted as links: the walk never
// follows one, so nothing outside the tree is touched. A file that cannot be deleted is reported
// ("Unable to remove file: %s") and the walk goes on; a folder that cannot be removed is reported
// ("Unable to remove directory: %s"). A path that does not exist reports nothing.
void RecursivelyRemoveDirectory(const QString& path, const QString& dataRoot);
// The same, stopping at the innermost data root of the program that holds the path: the data,
// persistent data, documents, temporary and application folders and the chosen USB drive folder.
// Outside all of them no parent is removed.
void RecursivelyRemoveDirectory(const QString& path);

// The bytes free for the calling user on the volume that holds the path; 0 when the query fails.
qint64 GetFreeDiskSpace(const QString& path);
// The bytes free for the calling user divided by the volume's size; 0 when the query fails.
float GetFreeDiskSpaceFraction(const QString& path);

// Called after files are written, copied or removed; has no effect (each save syncs its own files).
void SyncFileSystem();
