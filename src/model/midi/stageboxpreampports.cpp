#include "model/midi/stageboxpreampports.h"

#include "model/devices/quorlmasternodedriver.h"

cStageBoxPreampPorts::cStageBoxPreampPorts(cQuorlMasterNodeDriver* masterNode)
    : mMasterNode(masterNode)
{
}

cQuorlMasterNodeDriver* cStageBoxPreampPorts::RemoteDriver(UBYTE preamp) const
{
    return preamp < kNumberOfRemotePorts ? mMasterNode : nullptr;
}

void cStageBoxPreampPorts::SetPreampGain(UBYTE preamp, SWORD gain)
{
    if (cQuorlMasterNodeDriver* driver = RemoteDriver(preamp))
        driver->SetGain(preamp, gain);
}

bool cStageBoxPreampPorts::GetPad(UBYTE preamp) const
{
    const cQuorlMasterNodeDriver* driver = RemoteDriver(preamp);
    return driver && driver->GetPad(preamp);
}

void cStageBoxPreampPorts::SetPad(UBYTE preamp, bool on)
{
    if (cQuorlMasterNodeDriver* driver = RemoteDriver(preamp))
        driver->SetPad(preamp, on);
}

bool cStageBoxPreampPorts::GetPhantomPower(UBYTE preamp) const
{
    const cQuorlMasterNodeDriver* driver = RemoteDriver(preamp);
    return driver && driver->GetPhantomPower(preamp);
}

void cStageBoxPreampPorts::SetPhantomPower(UBYTE preamp, bool on)
{
    if (cQuorlMasterNodeDriver* driver = RemoteDriver(preamp))
        driver->SetPhantomPower(preamp, on);
}
