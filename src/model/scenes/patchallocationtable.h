// The allocation table of the scene store, `PatchMap.dat`: exactly 500 records of 101 bytes, no
// header, record i for patch i + 1:
//
//   0   1   in use (0 free)
//   1   50  patch file name inside the Patches folder, NUL-terminated
//   51  50  recall filter file name inside the Patches folder, NUL-terminated
//
// The file is mapped into memory, so a record change goes straight to the file. A file of another
// size is resized to 50,500 bytes (the caller then rebuilds it). When the file cannot be mapped,
// the table works on a memory copy that Sync() writes back.
//
// The file arrives in shows, from USB drives and from other units, so the names in it are outside
// input: FileName/FilterFileName hand out only plain names (NUL-terminated, no separator, not "."
// or "..", printable); anything else reads as no name, which the patch manager treats as a
// corrupt record. Message pump only.
#pragma once

#include "net/core/vxtypes.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

struct sPatchMapEntry
{
    static constexpr int kNameSize = 50;

    UBYTE mInUse;
    char mPatchFileName[kNameSize];
    char mFilterFileName[kNameSize];
};

static_assert(sizeof(sPatchMapEntry) == 101, "a table record is 101 bytes");

class cPatchAllocationTable
{
public:
    static constexpr int kNumberOfPatches = 500;
    static constexpr qint64 kFileSize = kNumberOfPatches * qint64(sizeof(sPatchMapEntry));

    cPatchAllocationTable() = default;
    ~cPatchAllocationTable();
    cPatchAllocationTable(const cPatchAllocationTable&) = delete;
    cPatchAllocationTable& operator=(const cPatchAllocationTable&) = delete;

    // Opens (creating) and maps the file. A file that cannot be written is read into memory (its
    // records are used, changes are not kept). False when it cannot be opened ("Failed to open
    // patch allocation" reported; the table stays unavailable). `resized` tells whether the file had to
    // be brought to 50,500 bytes.
    bool Open(const QString& path, bool& resized);
    // Unmaps and closes the file; the table is unavailable until the next Open.
    void Close();
    bool IsAvailable() const { return mEntries != nullptr; }

    // Record of patch 1-500 (record patch - 1); null when unavailable or out of range.
    sPatchMapEntry* EntryForPatch(UWORD patch);
    const sPatchMapEntry* EntryForPatch(UWORD patch) const;
    bool IsInUse(UWORD patch) const;

    // The plain file names of a record, or an empty text when the field holds no acceptable name.
    QString FileName(UWORD patch) const;
    QString FilterFileName(UWORD patch) const;
    // Sets the names of a record (Latin-1, cut to 49 bytes); the in-use byte is not touched.
    void SetNames(UWORD patch, const QByteArray& fileName, const QByteArray& filterFileName);
    void SetInUse(UWORD patch, bool inUse);
    // Frees every record and clears its names.
    void ClearAll();

    // Makes the table durable: the mapped pages synced, or a memory copy written back and synced.
    void Sync();

    // Whether a name field holds a plain file name (see above).
    static bool IsPlainFileName(const char* field, int size);

private:
    // The table of a file that cannot be written: a copy in memory, the file closed.
    bool OpenReadOnly(std::unique_ptr<QFile> file, const QString& path, bool& resized);
    void ReadMemoryCopy(QFile& file);

    std::unique_ptr<QFile> mFile;
    sPatchMapEntry* mEntries = nullptr;
    std::unique_ptr<sPatchMapEntry[]> mMemoryCopy;
};
