// The transport of the console's MIDI port: reads and transmits through the USB MIDI driver.
#pragma once

#include "model/midi/abstractmidisendreceiver.h"

class cMIDIDriver;

class cUSBMIDISendReceiver : public cAbstractMIDISendReceiver
{
public:
    explicit cUSBMIDISendReceiver(cMIDIDriver* driver);

    UWORD Read(UBYTE* buffer) override;
    void Send(const UBYTE* bytes, UWORD length) override;

    cMIDIDriver* GetDriver() const { return mDriver; }

private:
    cMIDIDriver* mDriver;
};
