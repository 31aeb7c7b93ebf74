// What the input mixer and the DCA object report to the stage-box MIDI manager ("MIDI Manager"),
// which transmits every change the mixer makes in its MIDI remote-control protocol. The manager
// implements this and registers itself with each mixer when it is built; until then (and in an
// engine without one) the mixers report nothing. Called on the message pump.
//
// Seam: the stage-box MIDI manager is built with the MIDI objects of the engine.
#pragma once

#include "net/core/vxtypes.h"

class cMixerMIDIReporter
{
public:
    virtual ~cMixerMIDIReporter() = default;

    virtual void SendInputMute(UBYTE input, bool mute) = 0;
    // Levels as the offset-binary words received.
    virtual void SendInputLevel(UBYTE input, UWORD level) = 0;
    virtual void SendInputMainAssign(UBYTE input, bool assigned) = 0;
    virtual void SendInputDCAAssign(UBYTE input, UBYTE dca, bool member) = 0;
    virtual void SendInputSendLevel(UBYTE input, UBYTE row, UWORD level) = 0;
    // The mix mixer's mixes by record; the send level is a group send to aux record `row`.
    virtual void SendMixMute(UBYTE mix, bool mute) = 0;
    virtual void SendMixLevel(UBYTE mix, UWORD level) = 0;
    virtual void SendMixMainAssign(UBYTE mix, bool assigned) = 0;
    virtual void SendMixDCAAssign(UBYTE mix, UBYTE dca, bool member) = 0;
    virtual void SendMixSendLevel(UBYTE mix, UBYTE row, UWORD level) = 0;
    virtual void SendDCAMute(UBYTE dca, bool mute) = 0;
    virtual void SendDCALevel(UBYTE dca, UWORD level) = 0;
    // The FX sends (0 to 7) and the stereo FX returns (strips 0 to 7); nothing by default.
    virtual void SendFXSendLevel(UBYTE /*send*/, UWORD /*level*/) {}
    virtual void SendFXSendMute(UBYTE /*send*/, bool /*mute*/) {}
    virtual void SendFXSendDCAAssign(UBYTE /*send*/, UBYTE /*dca*/, bool /*member*/) {}
    virtual void SendFXReturnLevel(UBYTE /*strip*/, UWORD /*level*/) {}
    virtual void SendFXReturnMainAssign(UBYTE /*strip*/, bool /*assigned*/) {}
    virtual void SendFXReturnMute(UBYTE /*strip*/, bool /*mute*/) {}
    virtual void SendFXReturnSendLevel(UBYTE /*strip*/, UBYTE /*bus*/, UWORD /*level*/) {}
    virtual void SendFXReturnDCAAssign(UBYTE /*strip*/, UBYTE /*dca*/, bool /*member*/) {}
};
