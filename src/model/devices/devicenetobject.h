// Base of the network objects of the device layer (clock, link status, option cards, remote
// audio, MIDI): checked payloads, and the ways such an object hands out what it holds: telling
// its subscribers a value by the bus rule, passing an event on to all of them, answering one
// subscriber, and answering a status request.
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

    // Tells the subscribers of `method` the value it now holds (the bytes) by the bus rule
    // (InformValue): `cause` is the write that led to it, null for a change of the object's own.
    void InformAll(cParameterMethod method, const UBYTE* bytes, UWORD length, const cVXNetMessage* cause = nullptr);
    void InformAll(cParameterMethod method, std::initializer_list<UBYTE> bytes, const cVXNetMessage* cause = nullptr);
    void InformWord(cParameterMethod method, UWORD value, const cVXNetMessage* cause = nullptr);
    // Passes an event (a MIDI message, a command) on to every subscriber of `method`, each time it
    // happens: the same bytes twice mean twice.
    using cNetObject::InformEvent;
    void InformEvent(cParameterMethod method, const UBYTE* bytes, UWORD length);
    void InformEvent(cParameterMethod method, std::initializer_list<UBYTE> bytes);
    // Sends the bytes to one subscriber under its method (UpdateNewObject).
    void SendTo(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* bytes, UWORD length);
    void SendTo(UWORD connectionId, UWORD handle, UWORD method, std::initializer_list<UBYTE> bytes);
    // Answers a request with M_REPLY_OK and the bytes (a status record).
    void ReplyOK(const cVXNetMessage& request, const UBYTE* bytes, UWORD length);
    void ReplyOK(const cVXNetMessage& request, std::initializer_list<UBYTE> bytes);

private:
    cVXNetMessage mValueMessage;
};
