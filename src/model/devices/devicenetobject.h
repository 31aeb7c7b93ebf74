// Base of the network objects of the device layer (clock, link status, option cards, remote
// audio, MIDI): checked payloads, and the three ways such an object hands out a value: informing
// every subscriber (nobody is skipped as the sender), answering one subscriber, and answering a
// status request.
#pragma once

#include "net/core/netobject.h"

#include <initializer_list>

class cDeviceNetObject : public cNetObject
{
public:
    cDeviceNetObject(const char* name, UWORD numberOfParameters, bool inTickList);

protected:
    // True when the message carries at least `length` bytes; otherwise reports it, and the caller
    // applies nothing.
    bool HasPayload(const cVXNetMessage& message, UWORD length) const;

    // Informs every subscriber of `method` with the bytes.
    void InformAll(UWORD method, const UBYTE* bytes, UWORD length);
    void InformAll(UWORD method, std::initializer_list<UBYTE> bytes);
    void InformWord(UWORD method, UWORD value);
    // Sends the bytes to one subscriber under its method (UpdateNewObject).
    void SendTo(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* bytes, UWORD length);
    void SendTo(UWORD connectionId, UWORD handle, UWORD method, std::initializer_list<UBYTE> bytes);
    // Answers a request with M_REPLY_OK and the bytes (a status record).
    void ReplyOK(const cVXNetMessage& request, const UBYTE* bytes, UWORD length);
    void ReplyOK(const cVXNetMessage& request, std::initializer_list<UBYTE> bytes);

private:
    cVXNetMessage mValueMessage;
};
