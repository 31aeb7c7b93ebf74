// What the stage-box MIDI manager reaches beyond the mixing model's mixers and DCA object: the
// preamps (their gain, pad and phantom power) by number: the remote-audio master node's 48
// stage-box ports (0-47) and the surface's four local inputs (48-51), cStageBoxPreampPorts.
#pragma once

#include "net/core/vxtypes.h"

class cStageBoxPreamps
{
public:
    static constexpr UBYTE kNumberOfPreamps = 52;

    virtual ~cStageBoxPreamps() = default;
    // Gains in 1/256 dB; `preamp` 0-51.
    virtual void SetPreampGain(UBYTE preamp, SWORD gain) = 0;
    virtual bool GetPad(UBYTE preamp) const = 0;
    virtual void SetPad(UBYTE preamp, bool on) = 0;
    virtual bool GetPhantomPower(UBYTE preamp) const = 0;
    virtual void SetPhantomPower(UBYTE preamp, bool on) = 0;
};
