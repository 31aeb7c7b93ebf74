// DSP memory as the processing drivers leave it, for tests.
//
// cDSPRecorder observes the commands queued on a cUSBDriverDSP and decodes them (bit 22 X, bit 19
// P, else Y; bit 21 read) into per-DSP X, Y and P shadow memories of 64K words and an ordered log
// of writes with the test's tick numbers. It emulates the coefficient mailbox: an address A
// written to X 0xB00 copies shadow X 0xB01-0xB05 to X A..A+4 (logged as mailbox writes), so tests
// assert words at their final addresses and never read the rings. cDSPLoopback (dsploopback.h)
// lets DSP reads return the shadow's words.
#pragma once

#include "net/core/vxtypes.h"

#include <QMetaType>
#include <QMutex>
#include <vector>

class cUSBDriverDSP;

namespace vxtest {

enum class eDSPMemory : UBYTE { X, Y, P };

struct sDSPWrite
{
    UBYTE mDSP;
    eDSPMemory mMemory;
    UWORD mAddress;
    ULONG mValue;
    ULONG mTick;
    bool mViaMailbox;
};

struct sDSPCommand
{
    UBYTE mDSP;
    ULONG mCommandWord;
    ULONG mDataWord;
    ULONG mTick;
};

// Memory of a command word.
eDSPMemory DSPMemoryOfCommand(ULONG commandWord);

class cDSPRecorder
{
public:
    static constexpr UWORD kMailboxAddress = 0xB00;
    static constexpr int kMemoryWords = 0x10000;

    cDSPRecorder();
    explicit cDSPRecorder(cUSBDriverDSP* driver);
    ~cDSPRecorder();
    cDSPRecorder(const cDSPRecorder&) = delete;
    cDSPRecorder& operator=(const cDSPRecorder&) = delete;

    // Observes the driver's queue (replacing any observer); Detach removes the observer again.
    void Attach(cUSBDriverDSP* driver);
    void Detach();

    // Decodes one queued command (what the observer calls).
    void Record(UBYTE dsp, ULONG commandWord, ULONG dataWord);

    ULONG Word(UBYTE dsp, eDSPMemory memory, ULONG address) const;
    ULONG X(UBYTE dsp, ULONG address) const { return Word(dsp, eDSPMemory::X, address); }
    ULONG Y(UBYTE dsp, ULONG address) const { return Word(dsp, eDSPMemory::Y, address); }
    ULONG P(UBYTE dsp, ULONG address) const { return Word(dsp, eDSPMemory::P, address); }
    std::vector<ULONG> Words(UBYTE dsp, eDSPMemory memory, ULONG address, int count) const;

    std::vector<sDSPWrite> Writes() const;
    std::vector<sDSPWrite> WritesOn(UBYTE dsp) const;
    // Values written to one address, in order (mailbox copies included).
    std::vector<ULONG> WritesTo(UBYTE dsp, eDSPMemory memory, ULONG address) const;
    std::vector<sDSPCommand> Commands() const;
    // Read commands of one DSP and address.
    int CountReads(UBYTE dsp, eDSPMemory memory, ULONG address) const;

    void SetTick(ULONG tick);
    void AdvanceTick();
    ULONG Tick() const;

    // Forgets the logs; ClearAll also zeroes the shadows.
    void ClearLog();
    void ClearAll();

private:
    ULONG& Cell(UBYTE dsp, eDSPMemory memory, ULONG address);

    mutable QMutex mMemoryLock;
    cUSBDriverDSP* mDriver = nullptr;
    std::vector<ULONG> mMemory;
    std::vector<sDSPWrite> mWrites;
    std::vector<sDSPCommand> mCommands;
    ULONG mTick = 0;
};

} // namespace vxtest

Q_DECLARE_METATYPE(vxtest::eDSPMemory)
