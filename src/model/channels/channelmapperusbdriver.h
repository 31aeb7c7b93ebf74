// The USB driver of the channel mapper: it owns the engine's "Channel Mapper" and takes the patch
// bay's pending entries off the list when the USB manager services it (priority 32, serviced only
// on request). On a desktop machine no routing hardware exists, so an entry is only taken off the
// list; nothing goes to a device.
#pragma once

#include "model/devices/usbdriverbase.h"

#include <memory>

class cBatteryBackedSRAMManager;
class cChannelMapper;
class cChannelMapperHost;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cChannelMapperUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kPriority = 32;

    cChannelMapperUSBDriver(cUSBManager* manager, cChannelMapperHost* host, cBatteryBackedSRAMManager* sram,
                            const sMixerConfigurationSettings* configuration,
                            const sInputConfigurationSettings* stereoLinks);
    ~cChannelMapperUSBDriver() override;

    // Marks the poll due and has the manager service its drivers now.
    void RequestService();
    // False while no poll is due; else takes the first pending entry (if any) and answers true.
    bool USBSetup() override;
    // The poll is over once no entry is pending.
    void Service() override;

    void MixerConfigurationChanged();
    void InputConfigurationChanged();

    cChannelMapper* GetChannelMapper() const { return mMapper.get(); }

private:
    std::unique_ptr<cChannelMapper> mMapper;
};
