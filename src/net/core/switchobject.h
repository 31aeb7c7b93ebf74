// The network side of a switch: parameter 0x1000 is the switch state (one byte), 0x1001 a
// secondary value handed to the driver. The object polls its driver on every action tick and
// informs its subscribers when the state changes; a state written from the network is told the
// others by the bus rule (never back to its writer, nobody told a state they hold).
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"

class cSwitchBaseDriver;

enum eSwitchObjectMethod : UWORD {
    // UBYTE state (0 to 255)
    M_SWITCH_STATE = 0x1000,
    // SWORD secondary value, passed to the driver; nobody is informed
    M_SWITCH_SECONDARY_VALUE = 0x1001,
};

template <> inline constexpr bool kMethodEnumeration<eSwitchObjectMethod> = true;

inline constexpr UWORD kSwitchObjectParameters = 2;

class cSwitchObject : public cNetObject
{
public:
    cSwitchObject(const char* name, cSwitchBaseDriver* driver);
    ~cSwitchObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    // For 0x1000 a switch not yet polled reads its driver first, so the new subscriber gets the
    // switch's actual state.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    UBYTE GetState() const { return mState; }
    bool IsFirstTickPending() const { return mFirstTickPending; }

private:
    // Tells the state held by the bus rule; `cause` is the write that set it, or null.
    void InformState(const cVXNetMessage* cause);

    UBYTE mState = 0;
    cSwitchBaseDriver* mDriver;
    bool mFirstTickPending = true;
};
