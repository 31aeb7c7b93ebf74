#include "support/devices/dsprecorder.h"

#include "model/devices/usbdriverdsp.h"

#include <QMutexLocker>
#include <algorithm>

namespace vxtest {

eDSPMemory DSPMemoryOfCommand(ULONG commandWord)
{
    if (commandWord & kDSPCommandXMemory)
        return eDSPMemory::X;
    if (commandWord & kDSPCommandPMemory)
        return eDSPMemory::P;
    return eDSPMemory::Y;
}

cDSPRecorder::cDSPRecorder()
    : mMemory(static_cast<std::size_t>(cUSBDriverDSP::kNumberOfDSPs) * 3 * kMemoryWords, 0)
{
}

cDSPRecorder::cDSPRecorder(cUSBDriverDSP* driver)
    : cDSPRecorder()
{
    Attach(driver);
}

cDSPRecorder::~cDSPRecorder()
{
    Detach();
}

void cDSPRecorder::Attach(cUSBDriverDSP* driver)
{
    Detach();
    mDriver = driver;
    if (mDriver)
        mDriver->SetCommandObserver([this](UBYTE dsp, ULONG command, ULONG data) { Record(dsp, command, data); });
}

void cDSPRecorder::Detach()
{
    if (mDriver)
        mDriver->SetCommandObserver(nullptr);
    mDriver = nullptr;
}

ULONG& cDSPRecorder::Cell(UBYTE dsp, eDSPMemory memory, ULONG address)
{
    const std::size_t index = (static_cast<std::size_t>(dsp) * 3 + static_cast<std::size_t>(memory)) * kMemoryWords
        + (address & 0xFFFF);
    return mMemory[index];
}

void cDSPRecorder::Record(UBYTE dsp, ULONG commandWord, ULONG dataWord)
{
    if (dsp >= cUSBDriverDSP::kNumberOfDSPs)
        return;
    QMutexLocker locker(&mMemoryLock);
    mCommands.push_back({ dsp, commandWord, dataWord, mTick });
    if (commandWord & kDSPCommandRead)
        return;
    const eDSPMemory memory = DSPMemoryOfCommand(commandWord);
    const UWORD address = static_cast<UWORD>(commandWord & kDSPCommandAddressMask);
    Cell(dsp, memory, address) = dataWord;
    mWrites.push_back({ dsp, memory, address, dataWord, mTick, false });

    if (memory == eDSPMemory::X && address == kMailboxAddress) {
        // The DSP program moves the five coefficient words behind the mailbox to the address
        // written into it.
        const ULONG target = dataWord & 0xFFFF;
        for (ULONG k = 0; k < 5 && target + k < kMemoryWords; ++k) {
            const ULONG value = Cell(dsp, eDSPMemory::X, kMailboxAddress + 1 + k);
            Cell(dsp, eDSPMemory::X, target + k) = value;
            mWrites.push_back({ dsp, eDSPMemory::X, static_cast<UWORD>(target + k), value, mTick, true });
        }
    }
}

ULONG cDSPRecorder::Word(UBYTE dsp, eDSPMemory memory, ULONG address) const
{
    if (dsp >= cUSBDriverDSP::kNumberOfDSPs || address >= kMemoryWords)
        return 0;
    QMutexLocker locker(&mMemoryLock);
    return const_cast<cDSPRecorder*>(this)->Cell(dsp, memory, address);
}

std::vector<ULONG> cDSPRecorder::Words(UBYTE dsp, eDSPMemory memory, ULONG address, int count) const
{
    std::vector<ULONG> words;
    for (int i = 0; i < count; ++i)
        words.push_back(Word(dsp, memory, address + static_cast<ULONG>(i)));
    return words;
}

std::vector<sDSPWrite> cDSPRecorder::Writes() const
{
    QMutexLocker locker(&mMemoryLock);
    return mWrites;
}

std::vector<sDSPWrite> cDSPRecorder::WritesOn(UBYTE dsp) const
{
    QMutexLocker locker(&mMemoryLock);
    std::vector<sDSPWrite> writes;
    for (const sDSPWrite& write : mWrites) {
        if (write.mDSP == dsp)
            writes.push_back(write);
    }
    return writes;
}

std::vector<ULONG> cDSPRecorder::WritesTo(UBYTE dsp, eDSPMemory memory, ULONG address) const
{
    QMutexLocker locker(&mMemoryLock);
    std::vector<ULONG> values;
    for (const sDSPWrite& write : mWrites) {
        if (write.mDSP == dsp && write.mMemory == memory && write.mAddress == address)
            values.push_back(write.mValue);
    }
    return values;
}

std::vector<sDSPCommand> cDSPRecorder::Commands() const
{
    QMutexLocker locker(&mMemoryLock);
    return mCommands;
}

int cDSPRecorder::CountReads(UBYTE dsp, eDSPMemory memory, ULONG address) const
{
    QMutexLocker locker(&mMemoryLock);
    int count = 0;
    for (const sDSPCommand& command : mCommands) {
        if (command.mDSP == dsp && (command.mCommandWord & kDSPCommandRead)
            && DSPMemoryOfCommand(command.mCommandWord) == memory
            && (command.mCommandWord & kDSPCommandAddressMask) == address)
            ++count;
    }
    return count;
}

void cDSPRecorder::SetTick(ULONG tick)
{
    QMutexLocker locker(&mMemoryLock);
    mTick = tick;
}

void cDSPRecorder::AdvanceTick()
{
    QMutexLocker locker(&mMemoryLock);
    ++mTick;
}

ULONG cDSPRecorder::Tick() const
{
    QMutexLocker locker(&mMemoryLock);
    return mTick;
}

void cDSPRecorder::ClearLog()
{
    QMutexLocker locker(&mMemoryLock);
    mWrites.clear();
    mCommands.clear();
}

void cDSPRecorder::ClearAll()
{
    QMutexLocker locker(&mMemoryLock);
    mWrites.clear();
    mCommands.clear();
    std::fill(mMemory.begin(), mMemory.end(), 0);
}

} // namespace vxtest
