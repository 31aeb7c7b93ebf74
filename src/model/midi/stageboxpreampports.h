// The preamps the stage-box MIDI protocol reaches by number: 0-47 the remote-audio master node's
// ports, 48-51 the surface's four local inputs. A preamp is set through its analogue input, which
// stores the setting, passes it to the hardware and informs the pages and the surface.
#pragma once

#include "model/midi/stageboxmiditargets.h"

class cAnalogueInputDriverBase;

class cStageBoxPreampPorts : public cStageBoxPreamps
{
public:
    static constexpr UBYTE kNumberOfRemotePorts = 48;
    static constexpr UBYTE kNumberOfLocalPorts = 4;

    // Either driver may be null (its preamps then answer "off" and take nothing).
    cStageBoxPreampPorts(cAnalogueInputDriverBase* remote, cAnalogueInputDriverBase* local);

    void SetPreampGain(UBYTE preamp, SWORD gain) override;
    bool GetPad(UBYTE preamp) const override;
    void SetPad(UBYTE preamp, bool on) override;
    bool GetPhantomPower(UBYTE preamp) const override;
    void SetPhantomPower(UBYTE preamp, bool on) override;

private:
    // The driver of `preamp` and its port there (null past 51).
    cAnalogueInputDriverBase* Driver(UBYTE preamp, UBYTE& port) const;

    cAnalogueInputDriverBase* mRemote;
    cAnalogueInputDriverBase* mLocal;
};
