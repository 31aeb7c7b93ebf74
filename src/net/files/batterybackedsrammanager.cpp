#include "net/files/batterybackedsrammanager.h"

#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/services/ownfiles.h"

#include <cstdint>
#include <cstring>

cBatteryBackedSRAMManager::cBatteryBackedSRAMManager(const QString& fileName, ULONG size, bool clear)
    : mSizeOfSRAM(size)
    , mFileName(fileName)
{
    // Made with its missing folders; never through a link, never a FIFO or a folder in its place.
    mFile = std::make_unique<QFile>();
    QString refusal;
    if (!OpenOwnFile(*mFile, fileName, eOwnFileAccess::Create, &refusal)) {
        VX_REPORT_ERROR("Could not create SRAM File: %s\n%s", refusal.toLocal8Bit().constData(),
                        fileName.toLocal8Bit().constData());
        mFile.reset();
        UseMemoryFallback();
        if (!clear)
            ReadIntoMemory(fileName);
        return;
    }

    mFile->flush();
    const qint64 length = mFile->size();
    mStartedEmpty = clear || length == 0;
    if (length > static_cast<qint64>(size))
        VX_REPORT_ERROR("SRAM File too long (%lld of %lu bytes), only its first bytes are used: %s",
                        static_cast<long long>(length), static_cast<unsigned long>(size),
                        fileName.toLocal8Bit().constData());
    if (length == 0) {
        // A new file: the store's size of zeros.
        if (!mFile->resize(size))
            VX_REPORT_ERROR("Could not size SRAM File: %s\n%s", fileName.toLocal8Bit().constData(),
                            mFile->errorString().toLocal8Bit().constData());
        mFile->flush();
        clear = true;
    } else if (length < static_cast<qint64>(size)) {
        // Mapping past the end of a file faults on access: grow it, keeping what it holds.
        VX_REPORT_ERROR("SRAM File too short (%lld of %lu bytes), growing it: %s", static_cast<long long>(length),
                        static_cast<unsigned long>(size), fileName.toLocal8Bit().constData());
        if (!mFile->resize(size))
            VX_REPORT_ERROR("Could not size SRAM File: %s\n%s", fileName.toLocal8Bit().constData(),
                            mFile->errorString().toLocal8Bit().constData());
        mFile->flush();
    }

    UBYTE* mapped = nullptr;
    if (size != 0 && mFile->size() >= static_cast<qint64>(size))
        mapped = mFile->map(0, size);
    if (!mapped) {
        VX_REPORT_ERROR("SRAM Mapping Failed");
        mFile->close();
        mFile.reset();
        UseMemoryFallback();
        return;
    }

    mStartAddress = mapped;
    mNextFreeOffset = 0;
    mMapped = true;
    if (clear && size != 0)
        std::memset(mStartAddress, 0, size);
}

cBatteryBackedSRAMManager::~cBatteryBackedSRAMManager()
{
    if (mFile) {
        if (mMapped)
            mFile->unmap(mStartAddress);
        mFile->close();
    }
}

bool cBatteryBackedSRAMManager::ReadIntoMemory(const QString& fileName)
{
    QFile file;
    if (!OpenOwnFile(file, fileName, eOwnFileAccess::Read))
        return false;
    const QByteArray bytes = file.read(mSizeOfSRAM);
    std::memcpy(mFallback.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    mStartedEmpty = bytes.isEmpty();
    VX_REPORT_ERROR("SRAM File cannot be written, the saved settings are read from it: %s",
                    fileName.toLocal8Bit().constData());
    return true;
}

void cBatteryBackedSRAMManager::RecordsWereReset()
{
    if (mStartedEmpty || mResetReported)
        return;
    mResetReported = true;
    VX_REPORT_ERROR("The saved settings in %s are not valid: they are reset to their defaults",
                    mFileName.toLocal8Bit().constData());
}

void cBatteryBackedSRAMManager::UseMemoryFallback()
{
    VX_REPORT_ERROR("SRAM kept in memory only (%lu bytes): settings will not survive a restart",
                    static_cast<unsigned long>(mSizeOfSRAM));
    mFallback = std::make_unique<UBYTE[]>(mSizeOfSRAM == 0 ? 1 : mSizeOfSRAM);
    std::memset(mFallback.get(), 0, mSizeOfSRAM == 0 ? 1 : mSizeOfSRAM);
    mStartAddress = mFallback.get();
    mNextFreeOffset = 0;
    mMapped = false;
    mStartedEmpty = true;
}

void* cBatteryBackedSRAMManager::AllocateBBSRAM(std::size_t size)
{
    const std::size_t offset = mNextFreeOffset;
    mNextFreeOffset += size;
    if (mNextFreeOffset <= mSizeOfSRAM && mStartAddress)
        return mStartAddress + offset;

    VX_REPORT_ERROR("Alloccation out of range. Size = %d", static_cast<int>(size));
    VX_REPORT_ERROR("mNextFreeAddress = %llX, mStartAddress = %llX, mSizeOfSRAM = %X",
                    static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(mStartAddress) + mNextFreeOffset),
                    static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(mStartAddress)),
                    static_cast<unsigned>(mSizeOfSRAM));
    // Scratch memory the caller may write through; it lives as long as the store.
    const std::size_t scratchSize = size == 0 ? 1 : size;
    mScratchBlocks.push_back(std::make_unique<UBYTE[]>(scratchSize));
    std::memset(mScratchBlocks.back().get(), 0, scratchSize);
    return mScratchBlocks.back().get();
}

bool cBatteryBackedSRAMManager::Contains(const void* address) const
{
    if (!mStartAddress)
        return false;
    const auto* byte = static_cast<const UBYTE*>(address);
    return byte >= mStartAddress && byte < mStartAddress + mSizeOfSRAM;
}
