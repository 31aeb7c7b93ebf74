// The transport under a MIDI manager: the console's MIDI port (cUSBMIDISendReceiver) or one MIDI
// over TCP connection (cSocketMIDISendReceiver). Both operations are called on the message pump.
#pragma once

#include "net/core/vxtypes.h"

class cAbstractMIDISendReceiver
{
public:
    static constexpr UWORD kReadBufferSize = 1024;

    virtual ~cAbstractMIDISendReceiver() = default;

    // Copies the bytes received since the last call into `buffer` (kReadBufferSize bytes; a
    // transport never returns more) and returns their count.
    virtual UWORD Read(UBYTE* buffer) = 0;
    // Transmits the bytes.
    virtual void Send(const UBYTE* bytes, UWORD length) = 0;
};
