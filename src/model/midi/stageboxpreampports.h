// The preamps the stage-box MIDI protocol reaches by number: 0-47 the remote-audio master node's
// ports, 48-51 the surface's four local inputs.
//
// Seam: the surface's mic-pre driver and the analogue inputs of both drivers belong to the
// channel-rows work. Until they are built the remote ports are set on the master node driver
// directly and the four local inputs answer "off" and take nothing.
#pragma once

#include "model/midi/stageboxmiditargets.h"

class cQuorlMasterNodeDriver;

class cStageBoxPreampPorts : public cStageBoxPreamps
{
public:
    static constexpr UBYTE kNumberOfRemotePorts = 48;

    explicit cStageBoxPreampPorts(cQuorlMasterNodeDriver* masterNode);

    void SetPreampGain(UBYTE preamp, SWORD gain) override;
    bool GetPad(UBYTE preamp) const override;
    void SetPad(UBYTE preamp, bool on) override;
    bool GetPhantomPower(UBYTE preamp) const override;
    void SetPhantomPower(UBYTE preamp, bool on) override;

private:
    // The master node driver when `preamp` is one of its ports.
    cQuorlMasterNodeDriver* RemoteDriver(UBYTE preamp) const;

    cQuorlMasterNodeDriver* mMasterNode;
};
