// The eight FX units of the effects rack, made with their numbers and names ("FX Unit 01" to "FX
// Unit 08"), linked to the effects engine under one name prefix, and handed to whoever asks for a
// rack position. The UI manager holder owns the one rack.
#pragma once

#include "net/core/vxtypes.h"

#include <array>

class cAudioSendRecievePointManager;
class cFXUnit;

class cFXRack
{
public:
    explicit cFXRack(cAudioSendRecievePointManager* manager);
    virtual ~cFXRack();
    cFXRack(const cFXRack&) = delete;
    cFXRack& operator=(const cFXRack&) = delete;

    // The unit at rack position 0 to 7; a position from 8 is reported and gives null.
    cFXUnit* GetFXUnit(UBYTE position) const;
    // Links units 0 to 7 in that order.
    void LinkUnits(const char* prefix);

private:
    std::array<cFXUnit*, 8> mUnits {};
};
