// The switch side of a switch pair: what a hardware switch or a widget implements. The driver
// owns its cSwitchObject, which other objects link to. GetSwitchState is called on the message
// pump and must be safe against the switch changing on another thread. A derived destructor calls
// DestroyAudioObject() first.
#pragma once

#include "net/core/audiodriver.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

class cSwitchObject;

class cSwitchBaseDriver : public cAudioDriver
{
public:
    // Makes the cSwitchObject of that name when a name is given, none otherwise.
    explicit cSwitchBaseDriver(const char* name);
    ~cSwitchBaseDriver() override;

    // The switch's present state.
    virtual UBYTE GetSwitchState() = 0;
    // A state from the network.
    virtual void SetSwitchState(UBYTE state) = 0;
    // A secondary value from the network (parameter 0x1001); nothing in the base.
    virtual void NewSecondaryValue(SWORD value);

    // Queues a link from the source's parameter to the switch state (0x1000), in both directions.
    void LinkFrom(const char* sourcePath, cParameterMethod sourceMethod, UBYTE unlink, UBYTE sendCurrentValue);

    // The owned switch object, or nullptr.
    cSwitchObject* GetSwitchObject() const;
};
