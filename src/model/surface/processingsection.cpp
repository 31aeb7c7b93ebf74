#include "model/surface/processingsection.h"

cProcessingSection::cProcessingSection(const cKivSurfaceHardwareDiscoveryBase& hardware,
                                       cUSBManager* processingDevice, cSwitchLEDUSBDriver* switches,
                                       const cChannelMapperDiscovery* mapper, const cPreAmpOptionDiscovery* options)
    : mRotaries(std::make_unique<cRotaryUSBDriver>(hardware, processingDevice, switches))
    , mSelector(std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::kObjectName, switches, mRotaries.get(),
                                                       mapper, options))
{
}

cProcessingSection::~cProcessingSection()
{
    // The selector's actuator reaches the rotary driver: it goes first.
    mSelector.reset();
    mRotaries.reset();
}
