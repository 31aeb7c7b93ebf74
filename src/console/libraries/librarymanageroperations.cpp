// The operations of the library manager that the pages call: lists and rows, storing and
// recalling (queued), copy, rename, move and delete (at once), and the USB drive.
#include "console/libraries/librarymanager.h"

#include "console/libraries/librarymanagerlock.h"
#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/identity/diskutilities.h"
#include "net/services/datafolders.h"

namespace {

// At most 255 commands per call: row indexes are bytes.
constexpr int kMaxObjectsPerCall = 255;

} // namespace

// --- Lists and data --------------------------------------------------------------------------

void cLibraryManager::GetLibraryKeys(QList<sLibraryKey>* keys, eLibraryLocation location)
{
    cOperationLock lock(this);
    const QList<sLibrary*>* list = GetLibraryList(location);
    if (!keys || !list)
        return;
    // Keys are appended, so what the caller's list already holds stays. They are copies taken
    // under the lock: a library may be gone by the time its key is used, and the operations below
    // look each key up again.
    for (const sLibrary* library : *list)
        keys->append(library->mKey);
}

void cLibraryManager::GetLibraryKeysOfType(QList<sLibraryKey>* keys, eLibraryLocation location, const QString& type)
{
    cOperationLock lock(this);
    const QList<sLibrary*>* list = GetLibraryList(location);
    if (!keys || !list)
        return;
    for (const sLibrary* library : *list) {
        if (library->mKey.mType == type)
            keys->append(library->mKey);
    }
}

// A key that is not found gives an empty list, just as a library without rows does; only the
// report tells the two apart. The rows are copied into the result while the lock is still held, so
// later changes to the library do not reach the caller.
tLibraryRows cLibraryManager::GetCopyOfLibraryDataList(sLibraryKey key)
{
    cOperationLock lock(this);
    if (const sLibrary* library = FindLibrary(key))
        return library->mDataList;
    ReportLibraryNotFound(key);
    return {};
}

// The lock is held only while the libraries are counted, so the answer can be out of date by the
// time the caller acts on it.
bool cLibraryManager::IsLibrarySpaceAvailable()
{
    return GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL) < kMaxInternalLibraries;
}

float cLibraryManager::GetLibrarySpaceUsed()
{
    // Both counts become floats before the division: as integers, a quarter-full location would
    // give 0 instead of 0.25, and so would every count below the limit.
    return static_cast<float>(GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL)) / static_cast<float>(kMaxInternalLibraries);
}

int cLibraryManager::GetNumberOfLibraries(eLibraryLocation location)
{
    cOperationLock lock(this);
    const QList<sLibrary*>* list = GetLibraryList(location);
    return list ? static_cast<int>(list->size()) : 0;
}

// --- Storing and recalling -------------------------------------------------------------------

void cLibraryManager::CreateLibrary(sLibraryKey key, QList<QString> objectNames, const QList<cPatchFlags>* flags)
{
    cOperationLock lock(this);
    key = sLibraryKey(key.mName, key.mLocation, key.mType);
    auto library = std::make_unique<sLibrary>(key);
    // The list gets the raw pointer while the unique_ptr still owns the library, so a refused key
    // frees it on return. Ownership passes with release() once the list has accepted it; releasing
    // earlier would leak the refused one.
    if (!AddLibraryToList(library.get())) {
        ReportLibraryNotUnique(key);
        return;
    }
    library.release();
    if (key.mLocation == LIBRARY_LOCATION_INTERNAL)
        QueueLibraryAdded(key);
    std::list<std::unique_ptr<sLibraryCommand>> commands;
    for (int i = 0; i < objectNames.size() && i < kMaxObjectsPerCall; ++i)
        commands.push_back(std::make_unique<sLibraryStoreCommand>(key, objectNames.at(i), nullptr));
    Q_UNUSED(flags);
    // The library is listed without rows and its file is not written here: the store commands are
    // still to be queued. The store is noted as unwritten until UpdateLibraryFile succeeds for the
    // location. Null stands for the earlier rows, as a new library has none.
    if (!commands.empty())
        NoteUnwrittenStore(key, nullptr);
    AppendCommands(commands);
}

void cLibraryManager::UpdateLibrary(sLibraryKey key, QList<QString> objectNames, const QList<cPatchFlags>* flags)
{
    cOperationLock lock(this);
    sLibrary* library = FindLibrary(key);
    if (!library) {
        ReportLibraryNotFound(key);
        return;
    }
    // The rows are copied before they are cleared below, since afterwards nothing else here could
    // give them back. One constant copy is shared by every store command of this call and by the
    // unwritten-store note, so 200 objects do not mean 200 copies of the list.
    const auto rowsBefore = std::make_shared<const tLibraryRows>(library->mDataList);
    std::list<std::unique_ptr<sLibraryCommand>> commands;
    for (int i = 0; i < objectNames.size() && i < kMaxObjectsPerCall; ++i) {
        commands.push_back(std::make_unique<sLibraryStoreCommand>(library->mKey, objectNames.at(i), nullptr));
        commands.back()->mRowsBeforeUpdate = rowsBefore;
    }
    Q_UNUSED(flags);
    if (!commands.empty())
        NoteUnwrittenStore(library->mKey, rowsBefore);
    library->mDataList.clear();
    AppendCommands(commands);
}

void cLibraryManager::RecallObjectsFromLibrary(sLibraryKey key, QList<QString> objectNames,
                                               const QList<cPatchFlags>* flags)
{
    cOperationLock lock(this);
    if (!FindLibrary(key)) {
        ReportLibraryNotFound(key);
        return;
    }
    std::list<std::unique_ptr<sLibraryCommand>> commands;
    for (int i = 0; i < objectNames.size() && i < kMaxObjectsPerCall; ++i) {
        // Flags are matched to names by position and the list may be shorter: with three names and
        // two entries, the third object gets null. The index passed on is the position too, at
        // most 254, so the cast to a byte loses nothing.
        const cPatchFlags* objectFlags = flags && i < flags->size() ? &flags->at(i) : nullptr;
        commands.push_back(std::make_unique<sLibraryRecallCommand>(key, objectNames.at(i), static_cast<UBYTE>(i), objectFlags));
    }
    AppendCommands(commands);
}

void cLibraryManager::RecallObjectFromLibrary(sLibraryKey key, const QString& objectName, UBYTE index,
                                              const cPatchFlags* flags)
{
    cOperationLock lock(this);
    if (!FindLibrary(key)) {
        ReportLibraryNotFound(key);
        return;
    }
    std::list<std::unique_ptr<sLibraryCommand>> commands;
    commands.push_back(std::make_unique<sLibraryRecallCommand>(key, objectName, index, flags));
    AppendCommands(commands);
}

// --- Changes ---------------------------------------------------------------------------------

cLibraryManager::eLibraryCopyResult cLibraryManager::CopyLibrary(sLibraryKey key, eLibraryLocation destination)
{
    cOperationLock lock(this);
    const sLibrary* library = FindLibrary(key);
    if (!library) {
        ReportLibraryNotFound(key);
        return LIBRARY_COPY_NOT_FOUND;
    }
    const sLibraryKey newKey(key.mName, destination, key.mType);
    if (!IsLibraryLocationValid(destination) || !IsKeyUnique(newKey))
        return LIBRARY_COPY_NOT_UNIQUE;
    auto copy = std::make_unique<sLibrary>(newKey);
    copy->mDataList = library->mDataList;
    sLibrary* added = copy.get();
    // The copy has to be in the list before the file is written, because UpdateLibraryFile builds
    // the whole file from the location's list. The list owns it from here; if the write fails, for
    // instance because no USB file is open, it is taken out again and deleted, so that list and
    // file still agree.
    AddLibraryToList(copy.release());
    if (!UpdateLibraryFile(destination)) {
        TakeLibraryFromList(added);
        delete added;
        ReportLibraryNotWritten(newKey);
        return LIBRARY_COPY_NOT_WRITTEN;
    }
    if (destination == LIBRARY_LOCATION_INTERNAL)
        QueueLibraryAdded(newKey);
    if (destination == LIBRARY_LOCATION_USB)
        SyncFileSystem();
    // Emitted with the operation lock still held, so a directly connected slot runs inside it.
    emit LibraryChangedSignal(destination);
    return LIBRARY_COPY_DONE;
}

cLibraryManager::eLibraryCopyResult cLibraryManager::RenameLibrary(const sLibraryKey& key, const QString& newName)
{
    cOperationLock lock(this);
    sLibrary* library = FindLibrary(key);
    if (!library)
        return LIBRARY_COPY_NOT_FOUND;
    // Copied before the library's key is overwritten: the old key is needed to undo a failed
    // write, and to tell the queue which library was renamed.
    const sLibraryKey oldKey = library->mKey;
    const sLibraryKey newKey(newName, oldKey.mLocation, oldKey.mType);
    if (!IsKeyUnique(newKey))
        return LIBRARY_COPY_NOT_UNIQUE;
    library->mKey = newKey;
    if (!UpdateLibraryFile(oldKey.mLocation)) {
        library->mKey = oldKey;
        ReportLibraryNotWritten(newKey);
        return LIBRARY_COPY_NOT_WRITTEN;
    }
    QueueLibraryRenamed(oldKey, newKey);
    emit LibraryChangedSignal(oldKey.mLocation);
    return LIBRARY_COPY_DONE;
}

cLibraryManager::eLibraryCopyResult cLibraryManager::MoveLibrary(const sLibraryKey& key, eLibraryLocation newLocation)
{
    cOperationLock lock(this);
    sLibrary* library = FindLibrary(key);
    if (!library)
        return LIBRARY_COPY_NOT_FOUND;
    const sLibraryKey oldKey = library->mKey;
    const sLibraryKey newKey(oldKey.mName, newLocation, oldKey.mType);
    if (!IsLibraryLocationValid(newLocation) || !IsKeyUnique(newKey))
        return LIBRARY_COPY_NOT_UNIQUE;
    QList<sLibrary*>& oldList = mLibraries[oldKey.mLocation];
    // The index is kept so that a failed write can put the library back in its old place: taken
    // from index 2 of five, it is inserted at 2 again and the order is as before.
    const qsizetype oldIndex = oldList.indexOf(library);
    oldList.removeAt(oldIndex);
    library->mKey = newKey;
    mLibraries[newLocation].append(library);
    // The library stays where it was unless the new location's file holds it.
    if (!UpdateLibraryFile(newLocation)) {
        mLibraries[newLocation].removeOne(library);
        library->mKey = oldKey;
        oldList.insert(oldIndex, library);
        ReportLibraryNotWritten(newKey);
        return LIBRARY_COPY_NOT_WRITTEN;
    }
    // The old location's file is rewritten only after the new one holds the library. Between the
    // two writes it is in both files; the other order would leave a moment when it is in neither,
    // and an interruption then would lose it.
    UpdateLibraryFile(oldKey.mLocation);
    if (oldKey.mLocation == LIBRARY_LOCATION_INTERNAL)
        QueueLibraryRemoved(oldKey);
    if (newLocation == LIBRARY_LOCATION_INTERNAL)
        QueueLibraryAdded(newKey);
    if (oldKey.mLocation == LIBRARY_LOCATION_USB || newLocation == LIBRARY_LOCATION_USB)
        SyncFileSystem();
    emit LibraryChangedSignal(newLocation);
    emit LibraryChangedSignal(oldKey.mLocation);
    return LIBRARY_COPY_DONE;
}

// The key is taken by value, so it can still be used for the queue and the signal after the
// library, and the key inside it, have been deleted.
void cLibraryManager::DeleteLibrary(sLibraryKey key)
{
    cOperationLock lock(this);
    sLibrary* library = FindLibrary(key);
    if (!library) {
        ReportLibraryNotFound(key);
        return;
    }
    QList<sLibrary*>& list = mLibraries[key.mLocation];
    const qsizetype index = list.indexOf(library);
    list.removeAt(index);
    // The library stays, at its place, unless the location's file no longer holds it: a restart
    // would bring it back.
    if (!UpdateLibraryFile(key.mLocation)) {
        list.insert(index, library);
        ReportLibraryNotWritten(key);
        return;
    }
    delete library;
    if (key.mLocation == LIBRARY_LOCATION_INTERNAL)
        QueueLibraryRemoved(key);
    LocationWritten(key.mLocation);
}

// --- USB drive -------------------------------------------------------------------------------

void cLibraryManager::USBHotplugChanged(bool present)
{
    cOperationLock lock(this);
    ClearLibraries(LIBRARY_LOCATION_USB);
    // A reference to the member, so that clearing and reopening change what the other methods see.
    // With no drive it stays null, and UpdateLibraryFile then refuses to write that location. A
    // drive that is reported present again is released and read afresh, not added to the old list.
    cFile*& file = mLibraryFiles[LIBRARY_LOCATION_USB];
    if (file) {
        cFileManager::Instance()->ReleaseFile(file, this);
        file = nullptr;
    }
    if (present) {
        cFileManager* files = cFileManager::Instance();
        file = AcquireLibraryFile(files->GetUSBFolder() + GetUSBLibraryFile());
        if (!file || !file->Exists())
            VX_REPORT_ERROR("Failed to Aquire USB File");
        else
            ReadLibraryFile(file, LIBRARY_LOCATION_USB);
    }
    // Whatever was marked as unsaved belonged to the list cleared above.
    mLibraryFileDirty[LIBRARY_LOCATION_USB] = false;
    emit LibraryChangedSignal(LIBRARY_LOCATION_USB);
}
