/*
 * Moves MIDI bytes between two rings and the USB device. QueueBytes fills the transmit ring; a due
 * USBSetup takes the bytes off into mFrame and Service then writes that frame, so USBSetup has to
 * run before Service in a pass. Service also fills the receive ring, which ReadBytes empties.
 */
#include "model/midi/mididriver.h"

#include "model/devices/usbmanager.h"
#include "net/core/errorreport.h"

#include <QMutexLocker>
#include <algorithm>

cMIDIDriver::cMIDIDriver(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
    AddToManager(kPriority, kPollPeriod);
}

cMIDIDriver::~cMIDIDriver()
{
    RemoveFromManager();
    // Nobody may still wait for room once the driver goes.
    QMutexLocker locker(&mRoomLock);
    mRoomMade.wakeAll();
}

bool cMIDIDriver::USBSetup()
{
    if (!TakePollDue())
        return false;
    // Take the transmit ring off for this pass.
    mFrameLength = 0;
    UBYTE read = mTransmit.mRead.load();
    const UBYTE write = mTransmit.mWrite.load();
    while (read != write) {
        mFrame[static_cast<std::size_t>(mFrameLength++)] = mTransmit.mBytes[read];
        // The UBYTE index wraps from 255 to 0 by itself, which fits the 256 slots: with read at
        // 250 and write at 2 the loop takes 8 bytes.
        ++read;
    }
    mTransmit.mRead.store(read);
    {
        // WaitForRoom tests the ring under this mutex, so taking it here keeps the wake-up from
        // falling between that test and the wait.
        QMutexLocker locker(&mRoomLock);
        mRoomMade.wakeAll();
    }
    return true;
}

void cMIDIDriver::Service()
{
    if (!mUSBManager || !mUSBManager->IsDeviceOpen()) {
        mFrameLength = 0; // no device: the bytes have nowhere to go
        return;
    }
    if (mFrameLength > 0)
        mUSBManager->WriteBytes(mFrame.data(), static_cast<ULONG>(mFrameLength));
    mFrameLength = 0;

    // With 250 bytes waiting, the room is 256 - 1 - 250 = 5.
    const int room = kRingSize - 1 - mReceive.Count();
    if (room <= 0)
        return;
    std::array<UBYTE, kRingSize> received {};
    const ULONG count = std::min<ULONG>(mUSBManager->ReadBytes(received.data(), static_cast<ULONG>(room)),
                                        static_cast<ULONG>(room));
    UBYTE write = mReceive.mWrite.load();
    for (ULONG i = 0; i < count; ++i) {
        mReceive.mBytes[write] = received[i];
        ++write;
    }
    // Stored after the bytes are in place, so that ReadBytes does not reach slots that are still
    // unwritten.
    mReceive.mWrite.store(write);
}

bool cMIDIDriver::WaitForRoom()
{
    if (!mUSBManager || !mUSBManager->IsDeviceOpen())
        return false;
    QMutexLocker locker(&mRoomLock);
    if (!mTransmit.IsFull())
        return true;
    mRoomMade.wait(&mRoomLock, kFullWaitMs);
    // Tested again, since the wait can also end by its timeout with the ring still full.
    return !mTransmit.IsFull();
}

void cMIDIDriver::QueueBytes(const UBYTE* bytes, UWORD count)
{
    if (!bytes)
        return;
    for (UWORD i = 0; i < count; ++i) {
        if (mTransmit.IsFull() && !WaitForRoom()) {
            if (mUSBManager && mUSBManager->IsDeviceOpen())
                VX_REPORT_ERROR("MIDI transmit ring full: %u bytes dropped", unsigned(count - i));
            return;
        }
        const UBYTE write = mTransmit.mWrite.load();
        mTransmit.mBytes[write] = bytes[i];
        mTransmit.mWrite.store(static_cast<UBYTE>(write + 1));
    }
}

UWORD cMIDIDriver::ReadBytes(UBYTE* buffer)
{
    UWORD count = 0;
    UBYTE read = mReceive.mRead.load();
    const UBYTE write = mReceive.mWrite.load();
    while (read != write) {
        // A null buffer discards the bytes but still counts them.
        if (buffer)
            buffer[count] = mReceive.mBytes[read];
        ++count;
        ++read;
    }
    mReceive.mRead.store(read);
    return count;
}

int cMIDIDriver::PendingTransmitBytes() const
{
    return mTransmit.Count();
}

int cMIDIDriver::PendingReceiveBytes() const
{
    return mReceive.Count();
}
