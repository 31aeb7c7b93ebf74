// The USB driver of the console's MIDI port: a transmit ring filled by QueueBytes on the message
// pump and emptied by the service pass, and a receive ring filled by the service pass and emptied
// by ReadBytes. Each ring holds up to 255 bytes (empty when its indices are equal, full when the
// write index is one behind the read index); each side writes only its own index, and the indices
// are atomic, as the two sides run on different threads.
//
// Polled on every timer tick (priority 21, period 1). With a device open, a due pass writes the
// transmit ring to the device as one frame of raw MIDI bytes and reads what the device has
// received (up to the receive ring's room). Without a device (the desktop) the transmit bytes
// have nowhere to go and are dropped, and nothing is ever received.
//
// A full transmit ring: without a device the bytes that do not fit are dropped at once; with one,
// QueueBytes waits (never holding the manager's mutex) for a service pass to make room, at most
// kFullWaitMs per wait, and drops the rest of the bytes with a report when none comes, so that a
// stalled device or a teardown never hangs the pump.
#pragma once

#include "model/devices/usbdriverbase.h"

#include <QMutex>
#include <QWaitCondition>
#include <array>
#include <atomic>

class cMIDIDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kPriority = 21;
    static constexpr UBYTE kPollPeriod = 1;
    static constexpr int kRingSize = 256;
    static constexpr unsigned long kFullWaitMs = 100;

    explicit cMIDIDriver(cUSBManager* manager);
    ~cMIDIDriver() override;

    bool USBSetup() override;
    void Service() override;

    void QueueBytes(const UBYTE* bytes, UWORD count);
    // Copies every byte of the receive ring into `buffer` (room for kRingSize bytes) and empties
    // it; returns the count.
    UWORD ReadBytes(UBYTE* buffer);

    // Bytes waiting in each ring (tests).
    int PendingTransmitBytes() const;
    int PendingReceiveBytes() const;

private:
    struct sRing
    {
        std::array<UBYTE, kRingSize> mBytes {};
        std::atomic<UBYTE> mWrite { 0 };
        std::atomic<UBYTE> mRead { 0 };

        bool IsFull() const { return static_cast<UBYTE>(mWrite.load() + 1) == mRead.load(); }
        int Count() const { return static_cast<UBYTE>(mWrite.load() - mRead.load()); }
    };

    // Waits for room in the transmit ring; false when none came in time.
    bool WaitForRoom();

    sRing mTransmit;
    sRing mReceive;
    // The bytes a due pass took off the transmit ring for the device (service pass only).
    std::array<UBYTE, kRingSize> mFrame {};
    int mFrameLength = 0;
    // guards the wait of QueueBytes for room in the transmit ring
    QMutex mRoomLock;
    QWaitCondition mRoomMade;
};
