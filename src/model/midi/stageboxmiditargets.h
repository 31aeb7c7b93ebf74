// What the stage-box MIDI manager reaches beyond the mixing model's input mixer, mix mixer and DCA
// object: the preamps (their gain, pad and phantom power) and the FX return and FX send mixers.
//
// The preamps are the remote-audio master node's 48 stage-box ports (0-47) and the surface's four
// local inputs (48-51): cStageBoxPreampPorts. Seam: the FX return and FX send mixers implement cStageBoxFXMixers once they are built;
// until then the engine passes none and received FX changes are dropped.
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

// FX returns 0-7 (two to each FX return mixer) and FX sends 0-7 (two to each FX send mixer).
class cStageBoxFXMixers
{
public:
    virtual ~cStageBoxFXMixers() = default;
    virtual void SetFXReturnMuteFromRemote(UBYTE fxReturn, bool mute) = 0;
    virtual void SetFXReturnLevelFromRemote(UBYTE fxReturn, UWORD level) = 0;
    virtual void SetFXReturnDCAAssignmentFromRemote(UBYTE dca, UBYTE fxReturn, bool member) = 0;
    virtual void SetFXReturnMainAssignmentFromRemote(UBYTE fxReturn, bool assigned) = 0;
    virtual void SetFXReturnSendLevelFromRemote(UBYTE fxReturn, UBYTE row, UWORD level) = 0;
    virtual void SetFXSendMuteFromRemote(UBYTE fxSend, bool mute) = 0;
    virtual void SetFXSendLevelFromRemote(UBYTE fxSend, UWORD level) = 0;
    virtual void SetFXSendDCAAssignmentFromRemote(UBYTE dca, UBYTE fxSend, bool member) = 0;
};
