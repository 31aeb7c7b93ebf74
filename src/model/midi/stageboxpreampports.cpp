/*
 * Routes each preamp request to one of two analogue input drivers. Driver turns the preamp number
 * into a driver and a port on it, and the setters and getters go through that lookup before they
 * touch hardware settings. No setting is kept here, so a getter answers with whatever the driver
 * reports.
 */
#include "model/midi/stageboxpreampports.h"

#include "model/devices/analogueinput.h"

cStageBoxPreampPorts::cStageBoxPreampPorts(cAnalogueInputDriverBase* remote, cAnalogueInputDriverBase* local)
    : mRemote(remote)
    , mLocal(local)
{
}

cAnalogueInputDriverBase* cStageBoxPreampPorts::Driver(UBYTE preamp, UBYTE& port) const
{
    if (preamp < kNumberOfRemotePorts) {
        port = preamp;
        return mRemote;
    }
    if (preamp < kNumberOfRemotePorts + kNumberOfLocalPorts) {
        // Local ports count from 0 again: preamp 50 becomes port 50 - 48 = 2 of the local driver.
        port = static_cast<UBYTE>(preamp - kNumberOfRemotePorts);
        return mLocal;
    }
    // `port` stays untouched here, so callers must test the driver before they use it.
    return nullptr;
}

void cStageBoxPreampPorts::SetPreampGain(UBYTE preamp, SWORD gain)
{
    UBYTE port = 0;
    if (cAnalogueInputDriverBase* driver = Driver(preamp, port))
        driver->SetInputGain(port, gain);
}

bool cStageBoxPreampPorts::GetPad(UBYTE preamp) const
{
    UBYTE port = 0;
    const cAnalogueInputDriverBase* driver = Driver(preamp, port);
    // A null driver, whether not fitted or out of range, reads as false.
    return driver && driver->GetPad(port);
}

void cStageBoxPreampPorts::SetPad(UBYTE preamp, bool on)
{
    UBYTE port = 0;
    if (cAnalogueInputDriverBase* driver = Driver(preamp, port))
        driver->SetInputPad(port, on);
}

bool cStageBoxPreampPorts::GetPhantomPower(UBYTE preamp) const
{
    UBYTE port = 0;
    const cAnalogueInputDriverBase* driver = Driver(preamp, port);
    return driver && driver->GetPhantomPower(port);
}

void cStageBoxPreampPorts::SetPhantomPower(UBYTE preamp, bool on)
{
    UBYTE port = 0;
    if (cAnalogueInputDriverBase* driver = Driver(preamp, port))
        driver->SetInputPhantomPower(port, on);
}
