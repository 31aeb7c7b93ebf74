/*
 * Gives access to the scene table through one pointer, mEntries, which leads either into the
 * mapped file or into a copy in memory. Open chooses between them, and the other methods reach the
 * records through that pointer, mostly by way of EntryForPatch, which checks the patch number.
 * SetNames, SetInUse and ClearAll change the records in place and then call Sync. Whether
 * mMemoryCopy is set tells Sync and Close which kind of table they have, and a null mFile marks
 * one that is not written back.
 */
#include "model/scenes/patchallocationtable.h"

#include "net/core/errorreport.h"
#include "net/services/ownfiles.h"

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

cPatchAllocationTable::~cPatchAllocationTable()
{
    Close();
}

bool cPatchAllocationTable::Open(const QString& path, bool& resized)
{
    Close();
    resized = false;
    auto file = std::make_unique<QFile>();
    // Never through a link, never a FIFO or a folder in its place.
    if (!OpenOwnFile(*file, path, eOwnFileAccess::Create)) {
        const int error = errno;
        // A table that is there but cannot be written (a read-only data folder) is still read: the
        // stored scenes are listed and recalled, and changes to the table stay in memory.
        if ((error == EACCES || error == EROFS || error == EPERM) && OpenOwnFile(*file, path, eOwnFileAccess::Read))
            return OpenReadOnly(std::move(file), path, resized);
        VX_REPORT_ERROR("Failed to open patch allocation");
        return false;
    }
    // A file just created is empty, so it also takes this path and reports resized.
    if (file->size() != kFileSize) {
        // Shorter: grown with zeros (a mapping past the end would fault); longer: cut.
        if (!file->resize(kFileSize)) {
            VX_REPORT_ERROR("Failed to open patch allocation");
            return false;
        }
        resized = true;
        // Reopened, so that the mapping sees the new size.
        file->close();
        if (!OpenOwnFile(*file, path, eOwnFileAccess::ReadWrite)) {
            VX_REPORT_ERROR("Failed to open patch allocation");
            return false;
        }
    }
    if (UBYTE* mapped = file->map(0, kFileSize)) {
        mEntries = reinterpret_cast<sPatchMapEntry*>(mapped);
    } else {
        VX_REPORT_ERROR("Patch allocation table could not be mapped, working on a copy");
        ReadMemoryCopy(*file);
    }
    // Handed over only on success: after a failed Open, mFile and mEntries are both null and the
    // local pointer closes the file. With a memory copy the file stays open too, since Sync writes
    // to it.
    mFile = std::move(file);
    return true;
}

void cPatchAllocationTable::ReadMemoryCopy(QFile& file)
{
    mMemoryCopy = std::make_unique<sPatchMapEntry[]>(kNumberOfPatches);
    // Zeroed first, so records that a short file does not reach read as free. The read is limited
    // to kFileSize, which keeps a longer file from overrunning the copy.
    std::memset(static_cast<void*>(mMemoryCopy.get()), 0, static_cast<std::size_t>(kFileSize));
    file.seek(0);
    const QByteArray bytes = file.read(kFileSize);
    std::memcpy(mMemoryCopy.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    mEntries = mMemoryCopy.get();
}

bool cPatchAllocationTable::OpenReadOnly(std::unique_ptr<QFile> file, const QString& path, bool& resized)
{
    VX_REPORT_ERROR("Patch allocation table cannot be written, the stored scenes are read from it: %s",
                    path.toLocal8Bit().constData());
    // A table of another size is rebuilt from the folder's files, in memory.
    resized = file->size() != kFileSize;
    // The file is passed in but not stored in mFile, so Sync returns at its first check and later
    // changes reach only the copy.
    ReadMemoryCopy(*file);
    file->close();
    return true;
}

void cPatchAllocationTable::Close()
{
    if (mFile) {
        // The sync has to come before the unmapping, while mEntries still points at the pages. On
        // a table that was never opened only empty members are reset, so Open and the destructor
        // can call this without checking.
        Sync();
        if (!mMemoryCopy && mFile->isOpen())
            mFile->unmap(reinterpret_cast<UBYTE*>(mEntries));
        mFile->close();
    }
    mFile.reset();
    mMemoryCopy.reset();
    mEntries = nullptr;
}

void cPatchAllocationTable::Sync()
{
    // Nothing can be written to a read-only table.
    if (!mFile || !mFile->isOpen())
        return;
    // The mapped table goes to disk by itself; a change is made durable with the table's own
    // pages, nothing else of the machine.
    if (!mMemoryCopy) {
        // MS_SYNC waits until the pages are written. The mapping starts at file offset 0, which
        // gives msync the page-aligned address it requires.
        if (mEntries && ::msync(mEntries, static_cast<std::size_t>(kFileSize), MS_SYNC) != 0)
            VX_REPORT_ERROR("Patch allocation table could not be synced to disk");
        return;
    }
    // The whole copy is rewritten from the start of the file. The flush must precede the fsync,
    // which cannot see bytes still held in QFile's own buffer.
    mFile->seek(0);
    mFile->write(reinterpret_cast<const char*>(mMemoryCopy.get()), kFileSize);
    mFile->flush();
    ::fsync(mFile->handle());
}

sPatchMapEntry* cPatchAllocationTable::EntryForPatch(UWORD patch)
{
    // Patches count from 1, so 0 would index before the table and 500 is the last one, at index
    // 499.
    if (!mEntries || patch < 1 || patch > kNumberOfPatches)
        return nullptr;
    return &mEntries[patch - 1];
}

const sPatchMapEntry* cPatchAllocationTable::EntryForPatch(UWORD patch) const
{
    if (!mEntries || patch < 1 || patch > kNumberOfPatches)
        return nullptr;
    return &mEntries[patch - 1];
}

bool cPatchAllocationTable::IsInUse(UWORD patch) const
{
    const sPatchMapEntry* entry = EntryForPatch(patch);
    return entry && entry->mInUse != 0;
}

bool cPatchAllocationTable::IsPlainFileName(const char* field, int size)
{
    const void* nul = std::memchr(field, 0, static_cast<std::size_t>(size));
    // A field filled to its last byte has no NUL and is refused, so text functions never run on
    // into the next field.
    if (!nul)
        return false;
    const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(nul) - field);
    if (length == 0 || (length == 1 && field[0] == '.') || (length == 2 && field[0] == '.' && field[1] == '.'))
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        // Taken as unsigned, since with a signed char the bytes from 0x80 up would be negative and
        // fall under the 0x20 test. Latin-1 letters from 0xA0 up pass; both control ranges and DEL
        // do not.
        const UBYTE c = static_cast<UBYTE>(field[i]);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            return false;
    }
    return true;
}

QString cPatchAllocationTable::FileName(UWORD patch) const
{
    const sPatchMapEntry* entry = EntryForPatch(patch);
    if (!entry || !IsPlainFileName(entry->mPatchFileName, sPatchMapEntry::kNameSize))
        return QString();
    // Reads up to the NUL, which the check above has shown to lie inside the field.
    return QString::fromLatin1(entry->mPatchFileName);
}

QString cPatchAllocationTable::FilterFileName(UWORD patch) const
{
    const sPatchMapEntry* entry = EntryForPatch(patch);
    if (!entry || !IsPlainFileName(entry->mFilterFileName, sPatchMapEntry::kNameSize))
        return QString();
    return QString::fromLatin1(entry->mFilterFileName);
}

void cPatchAllocationTable::SetNames(UWORD patch, const QByteArray& fileName, const QByteArray& filterFileName)
{
    sPatchMapEntry* entry = EntryForPatch(patch);
    if (!entry)
        return;
    // Both fields are cleared so that a shorter name leaves no tail of the old one. As at most 49
    // bytes are copied, the last byte stays 0: a 60-byte name keeps its first 49. The names are
    // not checked here but when they are read back.
    std::memset(entry->mPatchFileName, 0, sizeof entry->mPatchFileName);
    std::memset(entry->mFilterFileName, 0, sizeof entry->mFilterFileName);
    std::memcpy(entry->mPatchFileName, fileName.constData(),
                std::min<std::size_t>(static_cast<std::size_t>(fileName.size()), sPatchMapEntry::kNameSize - 1));
    std::memcpy(entry->mFilterFileName, filterFileName.constData(),
                std::min<std::size_t>(static_cast<std::size_t>(filterFileName.size()), sPatchMapEntry::kNameSize - 1));
    Sync();
}

void cPatchAllocationTable::SetInUse(UWORD patch, bool inUse)
{
    if (sPatchMapEntry* entry = EntryForPatch(patch)) {
        entry->mInUse = inUse ? 1 : 0;
        Sync();
    }
}

void cPatchAllocationTable::ClearAll()
{
    if (!mEntries)
        return;
    // Clears all 500 records at once, with a single sync instead of one for each record.
    std::memset(static_cast<void*>(mEntries), 0, static_cast<std::size_t>(kFileSize));
    Sync();
}
