// The network side of an LED: parameter 0x1000 is the LED state (one byte), set only from the
// network. Subscribers hear of a change once, by the bus rule (the writer never hears its own
// state back); the driver gets every state received.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"

class cLEDBaseDriver;

enum eLEDObjectMethod : UWORD {
    // UBYTE LED state
    M_LED_STATE = 0x1000,
};

template <> inline constexpr bool kMethodEnumeration<eLEDObjectMethod> = true;

inline constexpr UWORD kLEDObjectParameters = 1;

class cLEDObject : public cNetObject
{
public:
    cLEDObject(const char* name, cLEDBaseDriver* driver);
    ~cLEDObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    UBYTE GetState() const { return mState; }

private:
    UBYTE mState = 0;
    cLEDBaseDriver* mDriver;
};
