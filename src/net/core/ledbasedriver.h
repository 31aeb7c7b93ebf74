// The lamp side of an LED pair: what a hardware LED or a widget implements. The driver owns its
// cLEDObject, which other objects link to. A derived destructor calls DestroyAudioObject() first.
#pragma once

#include "net/core/audiodriver.h"
#include "net/core/vxtypes.h"

class cLEDObject;

class cLEDBaseDriver : public cAudioDriver
{
public:
    // Always makes its cLEDObject with that name.
    explicit cLEDBaseDriver(const char* name);
    ~cLEDBaseDriver() override;

    // The state to show (called on the message pump).
    virtual void NewLEDState(UBYTE state) = 0;

    cLEDObject* GetLEDObject() const;
};
