/*
 * Passes MIDI bytes between the transport interface and the USB driver; without a driver, reads
 * return 0 and sends are dropped.
 */
#include "model/midi/usbmidisendreceiver.h"

#include "model/midi/mididriver.h"

cUSBMIDISendReceiver::cUSBMIDISendReceiver(cMIDIDriver* driver)
    : mDriver(driver)
{
}

UWORD cUSBMIDISendReceiver::Read(UBYTE* buffer)
{
    return mDriver ? mDriver->ReadBytes(buffer) : 0;
}

void cUSBMIDISendReceiver::Send(const UBYTE* bytes, UWORD length)
{
    if (mDriver)
        mDriver->QueueBytes(bytes, length);
}
