// The DSP memory channel of the audio core's DSP device. One ring of commands per DSP of the mix
// rack (16 DSPs); each command is a command word (address and memory bits) and a data word. A
// device-backed transfer layer takes commands off the rings with BuildTransferFrame and hands the
// device's reply back with ParseTransferReply; without a device nothing drains the rings, so the
// queue is a sink and a full ring drops its oldest command (reported once).
//
// Commands may be queued from any thread: QueueCommand, the frame halves and the read values are
// guarded by the driver's own recursive mutex, taken after the USB manager's (lock order: registry
// lock -> USB manager -> DSP driver).
#pragma once

#include "model/devices/usbdriverbase.h"
#include "net/core/vxtypes.h"

#include <QRecursiveMutex>
#include <functional>
#include <memory>

// Bits of a DSP command word (24 bits are transferred); bits 0-15 are the memory address.
inline constexpr ULONG kDSPCommandAddressMask = 0x00FFFF;
inline constexpr ULONG kDSPCommandPMemory = 0x080000;
inline constexpr ULONG kDSPCommandValid = 0x100000;
inline constexpr ULONG kDSPCommandRead = 0x200000;
inline constexpr ULONG kDSPCommandXMemory = 0x400000;
inline constexpr ULONG kDSPWordMask = 0xFFFFFF;

class cUSBDriverDSP : public cUSBDriverBase
{
public:
    static constexpr int kNumberOfDSPs = 16;
    static constexpr int kRingSize = 4096;
    static constexpr int kFrameLength = 58;
    static constexpr int kSlotAreaOffset = 10;
    static constexpr int kSlotAreaLength = 48;
    static constexpr UBYTE kPriority = 16;
    static constexpr ULONG kShortWaitSteps = 2047;
    static constexpr ULONG kLongWaitSteps = 4095;

    // Called for every queued command, under the driver's mutex, in queue order. Must not take
    // the USB manager's mutex or the registry lock.
    using tCommandObserver = std::function<void(UBYTE dspNumber, ULONG commandWord, ULONG dataWord)>;

    explicit cUSBDriverDSP(cUSBManager* manager);
    ~cUSBDriverDSP() override;

    // Always false: commands reach a device only through the transfer halves below.
    bool USBSetup() override;
    // One step of the wait state.
    void Service() override;

    void QueueCommand(ULONG commandWord, ULONG dataWord, UBYTE dspNumber);
    ULONG GetLastReadValue(UBYTE dspNumber) const;

    // Fills the 58-byte frame from the rings; false when no DSP has a command (no frame to send).
    bool BuildTransferFrame(UBYTE* frame);
    // Takes one DSP's word of a reply; `replySlotArea` is the start of the reply's slot area.
    void ParseTransferReply(UBYTE dspNumber, const UBYTE* replySlotArea);
    // Offset of a DSP's 3-byte word within a slot area.
    static int SlotOffset(UBYTE dspNumber) { return (dspNumber / 2) * 6 + (dspNumber % 2) * 3; }

    void SetDSPControlLine();
    void ClearDSPControlLine();

    void SetWaitMode(bool longWait);
    bool IsWaiting() const;
    // Asks the USB manager to service its drivers.
    void RequestService();

    void SetCommandObserver(tCommandObserver observer);

    // Commands waiting in a DSP's ring, and commands dropped from it because it was full.
    int GetQueuedCommandCount(UBYTE dspNumber) const;
    ULONG GetDroppedCommandCount(UBYTE dspNumber) const;

private:
    struct sRingState
    {
        UWORD mWriteIndex = 0;
        UWORD mReadIndex = 0;
        UBYTE mInFrame = 0;
        UBYTE mAddressSent = 0;
        UBYTE mReadPending = 0;
        ULONG mLastReadValue = 0;
        ULONG mDropped = 0;
    };

    ULONG* Command(UBYTE dsp, int index) { return &mRings[(static_cast<std::size_t>(dsp) * kRingSize + index) * 2]; }
    int Count(const sRingState& ring) const;
    void DropOldest(UBYTE dsp, sRingState& ring);
    void FillSlot(UBYTE dsp, sRingState& ring, UBYTE* slot);
    static bool CheckDSPNumber(UBYTE dspNumber);

    mutable QRecursiveMutex mRingLock; // guards the command rings and their states
    std::unique_ptr<ULONG[]> mRings;
    sRingState mState[kNumberOfDSPs];
    UBYTE mAnyReadPending = 0;
    bool mOverflowReported = false;

    UBYTE mWaiting = 0;
    UBYTE mLongWait = 0;
    UBYTE mFirstLatch = 0;
    UBYTE mSecondLatch = 0;
    UWORD mWaitCount = 0;

    tCommandObserver mObserver;
};
