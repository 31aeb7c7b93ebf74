/*
 * Links the channel mapper to the USB manager's polling. RequestService marks a poll due, USBSetup
 * takes one entry from the mapper, and Service ends the poll once the mapper has none pending.
 */
#include "model/channels/channelmapperusbdriver.h"

#include "model/channels/channelmapper.h"

cChannelMapperUSBDriver::cChannelMapperUSBDriver(cUSBManager* manager, cChannelMapperHost* host,
                                                 cBatteryBackedSRAMManager* sram,
                                                 const sMixerConfigurationSettings* configuration,
                                                 const sInputConfigurationSettings* stereoLinks)
    : cUSBDriverBase(manager)
{
    // The mapper exists before the driver joins the manager, so the first service round already
    // finds it.
    mMapper = std::make_unique<cChannelMapper>(this, host, sram, configuration, stereoLinks);
    AddToManager(kPriority, 0);
    ServiceUSBManager();
}

cChannelMapperUSBDriver::~cChannelMapperUSBDriver()
{
    // Leaving the manager comes first, so that it cannot service a driver whose mapper is gone.
    RemoveFromManager();
    mMapper.reset();
}

void cChannelMapperUSBDriver::RequestService()
{
    SetPollDue();
    ServiceUSBManager();
}

bool cChannelMapperUSBDriver::USBSetup()
{
    if (!IsPollDue() || !mMapper)
        return false;
    mMapper->TakePendingEntry();
    return true;
}

void cChannelMapperUSBDriver::Service()
{
    // The poll stays due while entries remain: three entries need three setups.
    if (!mMapper || !mMapper->HasPendingEntry())
        mPollDue.store(0);
}

void cChannelMapperUSBDriver::MixerConfigurationChanged()
{
    if (mMapper)
        mMapper->MixerConfigurationChanged();
}

void cChannelMapperUSBDriver::InputConfigurationChanged()
{
    if (mMapper)
        mMapper->InputConfigurationChanged();
}
