// Battery-backed state: a data file of fixed size mapped into memory, from which model objects
// take consecutive regions while they are constructed (in call order, back to back, no
// alignment). Values written into a region reach the file through the mapping and are found in
// the same region on the next run when the same requests are made in the same order.
//
// A new or empty file starts out all zeros; a shorter file is grown to the store's size, keeping
// its bytes; a longer one is mapped for its first `size` bytes and left untouched (said). When the
// file cannot be opened or mapped, the store works on a memory buffer of the same size (and says
// so), so that start-up goes on without persistence: zeroed, or holding what a file that can be
// read but not written holds. A request that does not fit is served
// from a zeroed scratch block of its own: the caller never gets an address outside a buffer.
//
// No lock: all requests come from the constructors of the owner's model, on one thread.
#pragma once

#include "net/core/vxtypes.h"

#include <QFile>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

class cBatteryBackedSRAMManager
{
public:
    cBatteryBackedSRAMManager(const QString& fileName, ULONG size, bool clear);
    virtual ~cBatteryBackedSRAMManager();
    cBatteryBackedSRAMManager(const cBatteryBackedSRAMManager&) = delete;
    cBatteryBackedSRAMManager& operator=(const cBatteryBackedSRAMManager&) = delete;

    // The next `size` bytes of the store. Once a request has not fitted, every later one is
    // served from scratch memory as well (the regions after it would be misplaced anyway).
    void* AllocateBBSRAM(std::size_t size);

    ULONG GetSizeOfSRAM() const { return mSizeOfSRAM; }
    // True while the store is backed by its file (false on the memory fallback).
    bool IsMapped() const { return mMapped; }
    // Bytes handed out so far (may exceed the size once a request did not fit).
    std::size_t GetAllocatedSize() const { return mNextFreeOffset; }
    // Moves the allocation position. An owner that rebuilds part of its model over the same
    // regions keeps the position, sets it back to where that part started, makes the same
    // requests again and then restores the kept position.
    void SetAllocatedSize(std::size_t offset) { mNextFreeOffset = offset; }
    // True when `address` lies inside the store (for tests and diagnostics).
    bool Contains(const void* address) const;
    // An owner found its records not valid in a store that held saved state (a damaged or foreign
    // file) and starts them afresh: said once per store, naming the file.
    void RecordsWereReset();
    // The store began without saved state (a new or cleared file, or memory only).
    bool StartedEmpty() const { return mStartedEmpty; }

private:
    void UseMemoryFallback();
    // The file cannot be written: what it holds is read into the memory buffer.
    bool ReadIntoMemory(const QString& fileName);

    ULONG mSizeOfSRAM = 0;
    UBYTE* mStartAddress = nullptr;
    std::size_t mNextFreeOffset = 0;
    bool mMapped = false;
    bool mStartedEmpty = true;
    bool mResetReported = false;
    QString mFileName;
    std::unique_ptr<QFile> mFile;
    std::unique_ptr<UBYTE[]> mFallback;
    std::vector<std::unique_ptr<UBYTE[]>> mScratchBlocks;
};
